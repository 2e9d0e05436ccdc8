#include "shell/PictureBrowser.h"

#include <QAction>
#include <QLabel>

#include "platform/ui/Form.h"
#include "shell/MenuTargets.h"

namespace picturebrowser {

bool open(const QString& mode, const QString& target) {
    ui::Form* browser = menutargets::get(QStringLiteral("frm_picture"));
    if (!browser) return false;
    if (auto* index = browser->findChild<QLabel*>(QStringLiteral("l_index"))) index->setText(mode);
    if (auto* file = browser->findChild<QLabel*>(QStringLiteral("l_file"))) file->setText(target);
    if (auto* setAwal = browser->findChild<QAction*>(QStringLiteral("aset_a1")))
        setAwal->setEnabled(false);
    browser->show();
    browser->raise();
    browser->activate();
    return true;
}

}  // namespace picturebrowser
