#include "common/NotOpened.h"

#include <QDir>
#include <QFileInfo>

#include "platform/sys/Launcher.h"
#include "platform/sys/Paths.h"
#include "platform/ui/AfterAction.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/Forms.h"

namespace common {

namespace {

// Whether a form other than the main window is there for the clerk to work in.
bool anotherFormInFront(const ui::Form* menu) {
    for (const ui::Form* f : forms::all())
        if (f != menu && f->isVisible() && f->isEnabled() && f->formState() != ui::WindowState::Minimized)
            return true;
    return false;
}

// A letter or a report takes the main window out of the way for the program that shows the
// file; with none to show it, the clerk would face an empty desktop. Once the action is over
// (the form that printed has closed and taken the main window away as it does), the main
// window comes back, unless another form of the program is still there to work in.
void bringBackMainWindow() {
    ui::afterAction([] {
        ui::Form* menu = forms::findNamed("Menu_Utama");
        if (!menu || !menu->isVisible() || ui::programEnded() || anotherFormInFront(menu)) return;
        menu->setEnabled(true);
        menu->setFormState(ui::WindowState::Maximized);
        menu->show();
        menu->activate();
    });
}

bool isWorkbook(const QString& path) {
    const QString kind = QFileInfo(path).suffix().toLower();
    return kind == QLatin1String("xlsx") || kind == QLatin1String("xls");
}

}  // namespace

void tellNotOpened(const QString& path, const QString& title) {
    const bool workbook = isWorkbook(path);
    const QString where = sys::shownPath(path);
    ui::msgBox(workbook ? QStringLiteral("Lembar kerja sudah dibuat di ") + where +
                              QStringLiteral(", tetapi tidak ada program lembar kerja yang dapat membukanya.")
                        : QStringLiteral("Dokumen sudah dibuat di ") + where +
                              QStringLiteral(", tetapi tidak ada program di komputer ini yang dapat membukanya."),
               ui::Information | ui::OKOnly, title);
    // The window that asked (a ledger display) keeps the keyboard once the notice is gone.
    ui::ActiveForm::keyboardBack();
    bringBackMainWindow();
}

void tellWhereItLies(const QString& path, const QString& title) {
    ui::msgBox((isWorkbook(path) ? QStringLiteral("Lembar kerja disimpan di ") : QStringLiteral("Dokumen disimpan di ")) +
                   sys::shownPath(path) + QStringLiteral(". Bila tidak tampil, bukalah dari sana."),
               ui::Information | ui::OKOnly, title);
    ui::ActiveForm::keyboardBack();
}

bool openMade(const QString& path, const QString& title) {
    switch (sys::Launcher::instance().openDocument(path)) {
    case sys::Opening::Opened: return true;
    case sys::Opening::NotOpened: return false;
    case sys::Opening::Unsure: break;
    }
    tellWhereItLies(path, title);
    return true;
}

void tellNotWritten(const QString& what, const QString& path, const QString& reason, const QString& title,
                    const QString& after) {
    QString text = what + QStringLiteral(" tidak dapat ditulis ke ") + sys::shownPath(path);
    if (!reason.isEmpty()) text += QStringLiteral(": ") + reason;
    ui::msgBox(text + QLatin1Char('.') + after, ui::Critical | ui::OKOnly, title);
    ui::ActiveForm::keyboardBack();
}

void tellLetterNotWritten(const QString& path, const QString& reason, const QString& after) {
    tellNotWritten(QStringLiteral("Surat"), path, reason, QStringLiteral("Surat"), after);
    bringBackMainWindow();
}

}  // namespace common
