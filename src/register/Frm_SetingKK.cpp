/*
 * Edits one small group of settings in a form shared by three modes, told apart by the last two
 * letters of its title label. The opener sets that title; Form_Activate() then loads the fields of
 * the mode, and Simpan_Click() writes the same fields back. The settings row read on loading is
 * kept in shown_ and handed over on saving, so the two steps belong together. A timer holds the
 * text length and the window state within their limits, and the main menu is disabled while the
 * form is loaded.
 */
#include "register/Frm_SetingKK.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/Layouts.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Timer.h"
#include "shell/Menu_Utama.h"

namespace {

const QColor kYellow(255, 255, 0);

db::DatabasePtr openSetting() {
    return db::Database::open(sys::mapPath(QString::fromLatin1(dbfile::Setting)));
}

// Does nothing when no menu is open, so the form also works without one.
void enableMenu(bool enabled) {
    if (Menu_Utama* menu = forms::find<Menu_Utama>()) menu->setEnabled(enabled);
}

// Compares with the characters 0 to 9 instead of asking Qt for digits, which would also accept
// those of other scripts. "16" passes; an empty text, "1 6" and "-5" don't.
bool allDigits(const QString& s) {
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9') return false;
    return true;
}

}  // namespace

Frm_SetingKK::Frm_SetingKK() {
    setObjectName(QStringLiteral("Frm_SetingKK"));
    setCaption(QStringLiteral("Setingan"));
    // Without a frame there is no title bar to close the form by, which leaves that to the Keluar
    // button.
    setWindowFlag(Qt::FramelessWindowHint, true);
    QPalette p = palette();
    p.setColor(QPalette::Window, kYellow);
    setPalette(p);
    setAutoFillBackground(true);

    l_defa = new QLabel(this);
    l_defa->setObjectName(QStringLiteral("l_defa"));
    QFont title = l_defa->font();
    title.setBold(true);
    title.setPointSize(title.pointSize() + 2);
    l_defa->setFont(title);
    // Bound to the KK field only as a start; Form_Activate() binds the box again to the field of
    // the actual mode.
    txt_defa = ui::bindField(new QLineEdit(this), layouts::setingan(), Setingan::AwalanKK);   // by mode
    txt_defa->setObjectName(QStringLiteral("txt_defa"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1 = ui::bindField(new QLineEdit(this), layouts::setingan(), Setingan::PanjangNIK);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setEnabled(false);
    Text1->setFrame(false);
    QPalette white = Text1->palette();
    white.setColor(QPalette::Base, Qt::white);
    Text1->setPalette(white);
    Simpan = new QPushButton(QStringLiteral("Simpan"), this);
    Simpan->setObjectName(QStringLiteral("Simpan"));
    Command4 = new QPushButton(QStringLiteral("Keluar"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    Image1 = new ui::PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(l_defa, 0, 0, 1, 3);
    grid->addWidget(txt_defa, 1, 0, 1, 3);
    grid->addWidget(Label1, 2, 0, 1, 2);
    grid->addWidget(Text1, 2, 2);
    grid->addWidget(Simpan, 3, 1);
    grid->addWidget(Command4, 3, 2);
    resize(340, 150);

    connect(Simpan, &QPushButton::clicked, this, [this] { Simpan_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    Timer1 = new ui::Timer(this, [this] { Timer1_Timer(); }, 150);
}

Frm_SetingKK::~Frm_SetingKK() = default;

// Takes the mode from the title's ending: a title ending in "KK" gives "KK". Case counts, and
// another ending gives an empty mode, for which nothing is loaded or saved. Changing the wording
// of the title can therefore change what the form edits.
QString Frm_SetingKK::mode() const {
    const QString m = l_defa->text().right(2);
    if (m == QLatin1String("KK") || m == QLatin1String("TP") || m == QLatin1String("TA")) return m;
    return {};
}

// Paired with Form_Unload(), which enables the menu again.
void Frm_SetingKK::Form_Load() { enableMenu(false); }

void Frm_SetingKK::Form_Unload(int&) { enableMenu(true); }

// Loads once per mode: a second activation with the same title keeps the typed text, while a
// changed title loads the new mode's fields.
void Frm_SetingKK::Form_Activate() {
    const QString m = mode();
    // The stored values of the mode the menu asked for; coming back to the form keeps what the
    // clerk typed since.
    if (loaded_ == m) {
        // Applied on this early way out too, so the colour is set on every activation.
        setSeeThroughColor(kYellow);
        return;
    }
    // Noted before the reading, so a failed read isn't repeated over the clerk's typing at the
    // next activation.
    loaded_ = m;
    try {
        shown_ = openSetting()->shownFirst(QString::fromLatin1(Setingan::Table));
        if (!shown_.empty()) {
            const auto& row = shown_.values;
            // A field without a value leaves its box as the opener prepared it. The box holds as
            // much as the field its mode edits.
            auto load = [&row](QLineEdit* box, int field) {
                // Bound before the text goes in, so the text arrives under the limits of its own
                // field.
                ui::bindField(box, layouts::setingan(), field);
                if (!row[field].isNull()) box->setText(db::asText(row[field]));
            };
            if (m == QLatin1String("KK")) {
                load(txt_defa, Setingan::AwalanKK);
            } else if (m == QLatin1String("TP")) {
                // The only mode that uses both boxes.
                load(txt_defa, Setingan::AwalanNIK);
                load(Text1, Setingan::PanjangNIK);
            } else if (m == QLatin1String("TA")) {
                load(txt_defa, Setingan::TandaCek);
            }
        }
    } catch (const std::exception&) {
        // Unreadable settings leave the boxes as they are.
    }
    setSeeThroughColor(kYellow);
}

// Picks the fields by mode, checks them, and writes them against the row that was shown. The early
// returns leave the settings untouched.
void Frm_SetingKK::Simpan_Click() {
    const QString m = mode();
    std::vector<std::pair<int, QVariant>> set;
    if (m == QLatin1String("KK")) {
        set = {{Setingan::AwalanKK, txt_defa->text()}};
    } else if (m == QLatin1String("TP")) {
        // The NIK length is a number the searches and the checks rely on: refuse anything else.
        if (!allDigits(Text1->text())) {
            ui::msgBox(QStringLiteral("Banyak karakter NO.KTP harus diisi dengan angka"),
                       ui::Critical, QStringLiteral("PERINGATAN"));
            return;
        }
        set = {{Setingan::AwalanNIK, txt_defa->text()}, {Setingan::PanjangNIK, Text1->text()}};
    } else if (m == QLatin1String("TA")) {
        set = {{Setingan::TandaCek, txt_defa->text()}};
    } else {
        return;
    }
    try {
        // No settings row to write into (none was shown and there is none): nothing to do.
        auto d = openSetting();
        // The count is asked only when no row was shown. The returned row replaces shown_, so a
        // second save starts from the first one's result; if saving throws, shown_ stays as it was
        // and the clerk can try again.
        if (!shown_.empty() || d->count(QString::fromLatin1(Setingan::Table)) > 0)
            shown_ = d->saveShown(QString::fromLatin1(Setingan::Table), shown_, set);
    } catch (const std::exception& e) {
        ui::msgBox(db::failureText(QStringLiteral("Setingan tidak dapat disimpan:\n"), e),
                   ui::Critical, QStringLiteral("PERINGATAN"));
    }
}

void Frm_SetingKK::Command4_Click() { unload(); }

// In mode TA the text is cut to two characters, so "ABC" becomes "AB". The length test matters:
// setting the text on every tick would keep moving the cursor while the clerk types.
void Frm_SetingKK::Timer1_Timer() {
    if (mode() == QLatin1String("TA") && txt_defa->text().size() > 2)
        txt_defa->setText(txt_defa->text().left(2));
    // Brings a minimized or maximized form back to normal; a hidden one is left alone.
    if (isVisible() && formState() != ui::WindowState::Normal) setFormState(ui::WindowState::Normal);
}
