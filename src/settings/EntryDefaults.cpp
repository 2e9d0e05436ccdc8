#include "settings/EntryDefaults.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "common/Layouts.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Combo.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/Forms.h"
#include "shell/Menu_Utama.h"

namespace entrydefaults {

QString ownVillage() {
    // The settings row, as the resident form reads it: the main window's copy is taken at login
    // and goes stale when the system settings rename the village in the meantime, and then the
    // two forms would number the hamlets of different villages.
    try {
        auto setting = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Setting)));
        const auto rows = setting->select(QString::fromUtf8(Setingan::Table), {}, {}, 1);
        if (!rows.empty()) return db::asText(rows.front()[Setingan::Desa]);
    } catch (const std::exception&) {
    }
    if (Menu_Utama* menu = forms::find<Menu_Utama>()) return menu->sys_desa;
    return {};
}

void setMainMenuEnabled(bool enabled) {
    if (Menu_Utama* menu = forms::find<Menu_Utama>()) menu->setEnabled(enabled);
}

// A default is kept as the place of its entry in the list, not as the text shown.
QComboBox* combo(QWidget* parent, const char* name) {
    auto* box = ui::notStored(new QComboBox(parent));
    box->setObjectName(QString::fromUtf8(name));
    ui::prepareCombo(box, ui::ComboStyle::Dropdown);
    box->setMinimumWidth(200);
    return box;
}

void addRow(QGridLayout* grid, int row, int column, const QString& label, QWidget* box) {
    grid->addWidget(new QLabel(label, box->parentWidget()), row, column);
    grid->addWidget(box, row, column + 1);
}

}  // namespace entrydefaults
