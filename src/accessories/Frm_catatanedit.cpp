/*
 * Shows the notes table in an editable grid with a button that deletes the current row. The
 * constructor builds the widgets and connects their signals; Form_Load then opens the database and
 * binds the grid to it. Until that has succeeded db_ is empty and deleting does nothing.
 */
#include "accessories/Frm_catatanedit.h"

#include "common/LayoutsAccessories.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"

#include <QPushButton>
#include <QVBoxLayout>

Frm_catatanedit::Frm_catatanedit() {
    setObjectName(QStringLiteral("Frm_catatanedit"));
    setCaption(QStringLiteral("Daftar Catatan"));
    DBGrid1 = new ui::BoundGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    C_hapus = new QPushButton(QStringLiteral("Hapus"), this);
    C_hapus->setObjectName(QStringLiteral("C_hapus"));
    // The form is the parent of the grid, button and layout, so Qt deletes them with it.
    auto* v = new QVBoxLayout(this);
    v->addWidget(DBGrid1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(C_hapus);
    v->addLayout(buttons);
    resize(720, 420);
    connect(C_hapus, &QPushButton::clicked, this, [this] { C_hapus_Click(); });
    // Failed writes arrive as a signal, outside the try block in Form_Load, and need their own
    // message.
    connect(DBGrid1, &ui::BoundGrid::writeFailed, this,
            [](const QString& why) { ui::msgBox(why, ui::OK | ui::Critical); });
}

Frm_catatanedit::~Frm_catatanedit() = default;

void Frm_catatanedit::Form_Load() {
    try {
        db_ = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Catatan)));
        db_->require(layouts::catatan());
        DBGrid1->bindTable(db_, QString::fromUtf8(Catatan::Table),
                           {{Catatan::Tanggal, QStringLiteral("tanggal Kejadian"), ui::widthForChars(12)},
                            {Catatan::Jam, QStringLiteral("Jam Kejadian"), ui::widthForChars(10)},
                            {Catatan::NoInduk, QStringLiteral("No Induk Penduduk"), ui::widthForChars(18)},
                            {Catatan::Teks, QStringLiteral("Catatan"), ui::widthForChars(50)}});
        DBGrid1->setEditable(true);
    } catch (...) {
        // The general message appears only if reportIfDamaged returns false, so the user sees one
        // report.
        if (!ui::reportIfDamaged())
            ui::msgBox(QStringLiteral("Berkas %1 tidak dapat dibuka").arg(QString::fromUtf8(dbfile::Catatan)),
                       ui::OK | ui::Critical);
        // An exception after open leaves db_ already set; clearing it keeps C_hapus_Click from
        // acting on a half-loaded form.
        db_.reset();
        C_hapus->setEnabled(false);
    }
}

void Frm_catatanedit::C_hapus_Click() {
    // No current note: nothing to delete.
    if (db_ && DBGrid1->currentRowIndex() >= 0) DBGrid1->deleteCurrentRow();
}
