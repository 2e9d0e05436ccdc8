/*
 * Shows the residents a partial NIK found and hands the chosen one back to the form that asked.
 * showFor notes the opener and the mode, refresh copies the candidates into the grid, and masukPdk
 * writes the chosen number into the opener's txt_KTP, closes the list and calls the opener's
 * Proses by name. Form_Unload enables the waiting form again and clears the scratch table. The
 * opener is held by a guarded pointer, so it may disappear while the list is open.
 */
#include "register/frm_isipendudukktp.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QHBoxLayout>

#include "common/Layouts.h"
#include "common/NikSearch.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"

namespace {

// Gives nullptr instead of throwing, so closing the list goes on when the register cannot be
// opened.
db::DatabasePtr openPenduduk() {
    try {
        return db::Database::open(sys::mapPath(QString::fromLatin1(dbfile::Penduduk)));
    } catch (const std::exception& e) {
        ui::reportIfDamaged(e);
        return nullptr;
    }
}

}  // namespace

frm_isipendudukktp::frm_isipendudukktp() {
    setObjectName(QStringLiteral("frm_isipendudukktp"));
    setCaption(QString());
    DBGrid1 = new ui::BoundGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    Command5 = new QPushButton(QStringLiteral("Masukkan"), this);
    Command5->setObjectName(QStringLiteral("Command5"));
    Command5->setEnabled(false);
    Command4 = new QPushButton(QStringLiteral("Keluar"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    l_inde = new QLabel(QStringLiteral("penduduk"), this);
    l_inde->setObjectName(QStringLiteral("l_inde"));
    l_inde->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command5);
    buttons->addWidget(Command4);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1);
    layout->addLayout(buttons);
    resize(520, 300);

    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(DBGrid1, &QAbstractItemView::clicked, this, [this] { DBGrid1_Click(); });
    DBGrid1->installEventFilter(this);
}

frm_isipendudukktp::~frm_isipendudukktp() = default;

void frm_isipendudukktp::Form_Load() { refresh(); }

void frm_isipendudukktp::refresh() {
    // The candidates this program's look-up wrote, kept in memory: the scratch table is shared
    // with the other look-ups, of this program and of the others on the folder.
    std::vector<std::vector<QVariant>> rows;
    for (const nik::Candidate& c : nik::writtenCandidates()) {
        // The slots follow the register's field numbers, so masukPdk can ask the grid for
        // Penduduk::KTP. Nama sets the row's size and must stay the highest number used here.
        std::vector<QVariant> r(Penduduk::Nama + 1);
        r[0] = c.ktp + c.nama;
        r[Penduduk::NoInduk] = c.induk;
        r[Penduduk::KTP] = c.ktp;
        r[Penduduk::Nama] = c.nama;
        rows.push_back(std::move(r));
    }
    DBGrid1->bindRows(std::move(rows), {{Penduduk::NoInduk, QStringLiteral("INDUK"), 110},
                                        {Penduduk::KTP, QStringLiteral("NO KTP"), 150},
                                        {Penduduk::Nama, QStringLiteral("NAMA"), 220}});
    if (DBGrid1->rowCount() > 0) DBGrid1->setCurrentRowIndex(0);
}

void frm_isipendudukktp::showFor(QWidget* opener, const QString& mode) {
    // The form that was waiting for the list has its look-up ended: it is its own again.
    if (isVisible())
        if (QWidget* before = target(); before && before != opener) before->setEnabled(true);
    opener_ = opener;
    const bool viewOnly = mode == QLatin1String("mati");
    // The view-only mode goes into the tag and leaves l_inde as it was. Any other mode clears the
    // tag, so a list last used for viewing can hand over again.
    dt_tempKTPTag = viewOnly ? mode : QString();
    if (!viewOnly) l_inde->setText(mode);
    Command5->setEnabled(false);
    refresh();
    show();
}

bool frm_isipendudukktp::voterMode() const {
    return l_inde->text().toUpper() == QLatin1String("KTP");
}

QWidget* frm_isipendudukktp::target() const {
    if (opener_) return opener_;
    // Reached when no opener was given or it has been destroyed. The result can still be null,
    // which the callers test.
    return forms::findNamed(voterMode() ? "frm_isiDPT" : "Frm_IsiPenduduk");
}

void frm_isipendudukktp::Command5_Click() { masukPdk(); }

void frm_isipendudukktp::Command4_Click() { unload(); }

void frm_isipendudukktp::DBGrid1_Click() {
    if (dt_tempKTPTag != QLatin1String("mati")) Command5->setEnabled(true);
}

// Needs no click first: refresh makes the first row current, so a key can hand it over while
// Command5 is still disabled.
void frm_isipendudukktp::DBGrid1_KeyPress() {
    if (dt_tempKTPTag != QLatin1String("mati")) masukPdk();
}

bool frm_isipendudukktp::eventFilter(QObject* watched, QEvent* event) {
    // Arrow keys carry no text and pass on to the grid, so the current row can still be moved. In
    // "mati" a character key is swallowed too, though nothing is handed over.
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
        // Any key that produces a character hands the row over; the key itself is not read.
        if (!static_cast<QKeyEvent*>(event)->text().isEmpty()) {
            DBGrid1_KeyPress();
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

void frm_isipendudukktp::masukPdk() {
    // The NIK is read before the list closes: closing empties the candidates.
    const QString nik = db::asText(DBGrid1->currentValue(Penduduk::KTP));
    // Mode and form are kept in locals, so nothing after unload() reads this form's members. The
    // pointer is guarded because the form it names may be destroyed before the last use.
    const bool voter = voterMode();
    QPointer<QWidget> form = target();
    if (form)
        if (auto* box = form->findChild<QLineEdit*>(QStringLiteral("txt_KTP"))) box->setText(nik);
    unload();
    if (!form) return;
    QMetaObject::invokeMethod(form, "Proses", Qt::DirectConnection);
    if (voter && form) form->setEnabled(true);
}

void frm_isipendudukktp::Form_Unload(int& cancel) {
    if (QWidget* form = target()) form->setEnabled(true);
    DBGrid1->unbind();
    if (db::DatabasePtr d = openPenduduk()) {
        try {
            nik::clearCandidates(*d);
        } catch (const std::exception&) {
            // The next search empties what is left.
        }
    }
}
