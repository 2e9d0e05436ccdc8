/*
 * Shows and stores how often the start-up backup is made, as one number in the key row of
 * desa.msg. Form_Activate reads that row once and sets the list from it, Combo1_Click shows a
 * sample folder name for the chosen mode, and the two option buttons free or lock the list.
 * Nothing is written until Simpan_Click, which passes shown_ along as the state the choice started
 * from and then replaces it with the saved row.
 */
#include "settings/frm_Setbackupfile.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "common/Layouts.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Dialogs.h"
#include "shell/frmSplash.h"

namespace {
// desa.msg by its bare name, as the splash reads it: both resolve in the program folder.
db::DatabasePtr openDesaMsg() {
    return db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::DesaMsg)));
}
}  // namespace

frm_Setbackupfile::frm_Setbackupfile() {
    setObjectName(QStringLiteral("frm_Setbackupfile"));
    setCaption(QStringLiteral("Seting "));

    Label1 = new QLabel(QStringLiteral("Backup File Rukama"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont bold = Label1->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    Label1->setFont(bold);
    Option1 = new QRadioButton(QStringLiteral("Hidup"), this);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2 = new QRadioButton(QStringLiteral("Mati"), this);
    Option2->setObjectName(QStringLiteral("Option2"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    ui::prepareCombo(Combo1, ui::ComboStyle::DropdownList);
    // The order of these entries is the stored format: index 0 means no backup, 1 at each opening,
    // then 2 minute, 3 hour, 4 day, 5 month and 6 year. Moving or inserting an entry would change
    // the meaning of modes already stored.
    ui::setComboItems(Combo1, {QStringLiteral("Tidak melakukan Backup file"),
                               QStringLiteral("Backup tiap buka"), QStringLiteral("Backup tiap menit"),
                               QStringLiteral("Backup tiap Jam"), QStringLiteral("Backup tiap Hari"),
                               QStringLiteral("Backup tiap Bulan"), QStringLiteral("Backup tiap Tahun")});
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Simpan = new QPushButton(QStringLiteral("Simpan"), this);
    Simpan->setObjectName(QStringLiteral("Simpan"));
    Simpan->setToolTip(QStringLiteral("Simpan data yang tampil"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0, 1, 3);
    grid->addWidget(Option1, 1, 0);
    grid->addWidget(Option2, 1, 1);
    grid->addWidget(Combo1, 2, 0, 1, 3);
    grid->addWidget(Label2, 3, 0);
    grid->addWidget(Label3, 3, 1, 1, 2);
    grid->addWidget(Simpan, 4, 2);

    ui::onComboClick(Combo1, [this] { Combo1_Click(); });
    // clicked comes from the user's action and not from setChecked, so checking an option in code
    // would not run its handler.
    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(Simpan, &QPushButton::clicked, this, [this] { Simpan_Click(); });
}

frm_Setbackupfile::~frm_Setbackupfile() = default;

void frm_Setbackupfile::Form_Activate() {
    // The stored mode when the form opens; a mode chosen since stays when the clerk comes back.
    if (opened_) return;
    // Set before the read, so a failed read isn't tried again at the next activation.
    opened_ = true;
    // Unreadable file or a value outside the list: the list stays as it was.
    try {
        shown_ = openDesaMsg()->shownFirst(QString::fromUtf8(DesaKey::Table));
        if (shown_.empty()) return;
        const QVariant v = shown_.values.at(DesaKey::Backup);
        bool ok = false;
        // The flag ok is needed because toInt gives 0 for text that is no number, and 0 is a real
        // mode. So " 3 " selects the hourly backup, while "x", an empty field or 9 select nothing.
        const int mode = db::asText(v).trimmed().toInt(&ok);
        if (ok && mode >= 0 && mode < Combo1->count()) ui::setListIndex(Combo1, mode);
    } catch (const std::exception&) {
    }
}

void frm_Setbackupfile::Combo1_Click() {
    // The same names the splash gives the backup folder.
    const int mode = ui::listIndex(Combo1);
    // Mode 0 has no folder, and without a selection there is no mode, so both empty the sample.
    Label3->setText(mode >= 1 ? frmSplash::backupFolderName(mode, sys::now()) : QString());
}

void frm_Setbackupfile::Option1_Click() {
    Combo1->setEnabled(true);
    Label2->setText(QStringLiteral("Contoh"));
}

// Switching off goes back to mode 0 and locks the list there. The stored mode changes only when
// Simpan is pressed afterwards.
void frm_Setbackupfile::Option2_Click() {
    ui::setListIndex(Combo1, 0);
    Combo1->setEnabled(false);
    Label2->setText(QString());
}

void frm_Setbackupfile::Simpan_Click() {
    // A failed write is said; the form stays as it is, with the choice still shown.
    QString failure;
    try {
        auto d = openDesaMsg();
        // Without a key row there is nothing to write the mode into; this is told by file and
        // table name instead of being passed over.
        if (d->count(QString::fromUtf8(DesaKey::Table)) == 0) {
            failure = QStringLiteral("Maaf, seting backup tidak tersimpan:\n") + QString::fromUtf8(dbfile::DesaMsg) +
                      QStringLiteral(": tabel ") +
                      QString::fromUtf8(DesaKey::Table) + QStringLiteral(" kosong");
        } else {
            // The returned row becomes the new reference, so a second save in the same session
            // compares with what the first one wrote. If saveShown throws, shown_ keeps its
            // earlier value.
            shown_ = d->saveShown(QString::fromUtf8(DesaKey::Table), shown_, {{DesaKey::Backup, ui::listIndex(Combo1)}});
        }
    } catch (const std::exception& e) {
        failure = db::failureText({QStringLiteral("Maaf, seting backup tidak tersimpan:\n")}, e);
    }
    // Both kinds of failure meet here, after the database handle has gone out of scope; a
    // successful save gives no message.
    if (!failure.isEmpty()) ui::msgBox(failure, ui::OKOnly | ui::Critical, QStringLiteral("PERINGATAN"));
}
