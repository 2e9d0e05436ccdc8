/*
 * Switches the photo and signature names between typed and rule-made ones and stores that choice.
 * The click handler may change the mode after a question, then opens or locks the boxes;
 * photoFileNames reads the mode left in the box and derives the names from it. The frame caption
 * passed in serves as a flag that holds back the question once.
 */
#include "events/PhotoFileMode.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "common/FormFiles.h"
#include "common/Layouts.h"
#include "events/EventStep.h"
#include "platform/db/Database.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "shell/Menu_Utama.h"

namespace events {

void photoFileModeClick(const PhotoFileBoxes& b, QString& frame1Caption, bool fromSetting,
                        db::DatabasePtr& setting) {
    const std::initializer_list<QWidget*> names{b.file, b.ttd, b.exe, b.ettd};
    if (b.mode->value() == 0) {
        for (QWidget* w : names) w->setEnabled(true);
    } else {
        if (frame1Caption != QLatin1String("1") && !fromSetting) {
            const ui::Answer a = ui::msgBox(
                QStringLiteral("File Photo berdasar \r\n") +
                    ui::explainButtons({{ui::Answer::Yes, QStringLiteral("Nomor KTP")},
                                        {ui::Answer::No, QStringLiteral("Nomor Induk")}}),
                ui::YesNo | ui::Information);
            // Setting the value would otherwise signal a change and could start this handler
            // again. The blocker ends with this block.
            const QSignalBlocker quiet(b.mode);
            b.mode->setValue(a == ui::Answer::Yes ? 2 : 1);
        }
        // Emptied after the test above, so the next switch-on finds no "1" and asks.
        frame1Caption.clear();
        for (QWidget* w : names) w->setEnabled(false);
        const auto s = formfiles::setinganRow(formfiles::openOnce(setting, dbfile::Setting));
        step([&] { ui::setListIndex(b.exe, int(db::asInteger(s.at(Setingan::ExistensiPhoto)))); });
        step([&] { ui::setListIndex(b.ettd, int(db::asInteger(s.at(Setingan::ExistensiTTD)))); });
    }
    // The mode outlives the form; the restricted role changes no setting.
    Menu_Utama* m = forms::find<Menu_Utama>();
    if (fromSetting || (m && m->residentOnly())) return;
    // The value is read from the box only now, so an answer given above is what gets stored.
    formfiles::storeSetting(setting, {{Setingan::FileOtomatis, b.mode->value()}}, QStringLiteral("Pilihan nama file photo"));
}

namespace {

// The name this rule last put into a box, kept on the box itself.
constexpr char kMadeName[] = "photoFileMadeName";

void putName(QLineEdit* box, const QString& name, bool open) {
    // If the rule made "123" and the box still shows it, a new NIK replaces it; a typed "foto1"
    // stays. Emptying the box lets it follow the rule again.
    if (open && !box->text().isEmpty() && box->text() != box->property(kMadeName).toString())
        return;   // typed by the clerk
    box->setText(name);
    // Must change together with the text: with an older name kept here, the next call would take
    // the rule's own text for typed input.
    box->setProperty(kMadeName, name);
}

}  // namespace

void photoFileNames(const PhotoFileBoxes& b, const QString& induk, const QString& nik) {
    const int mode = b.mode->value();
    const QString base = mode == 1 ? induk : nik;
    // Outside mode 0 the name is written on each call, whatever the box holds.
    putName(b.file, base, mode == 0);
    putName(b.ttd, base + QLatin1Char('T'), mode == 0);
}

}  // namespace events
