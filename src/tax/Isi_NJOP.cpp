/*
 * Loads, saves and deletes the bill of one NOP in the tax master table, through boxes the clerk
 * fills in. Enter in the NOP box runs `pCari`, which keeps the rows it read in `shown_`, their NOP
 * in `l_nop` and the state "ada" in `mode_`. Saving updates those rows in state "ada" and adds a
 * row in state "baru"; deleting needs the state "ada" and an unchanged NOP box. Both do their work
 * in the database before `bersih` returns the form to "baru", so a refused or failed action leaves
 * the clerk's entries in place.
 */
#include "tax/Isi_NJOP.h"

#include "common/IdBoxes.h"
#include "common/LayoutsSppt.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Timer.h"
#include "shell/MenuTargets.h"
#include "shell/TaxHost.h"
#include "tax/SpptData.h"
#include "tax/TaxForms.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Isi_NJOP::Isi_NJOP() {
    setObjectName(QStringLiteral("Isi_NJOP"));
    setCaption(QStringLiteral("Mengisi besarnya Wajib Pakak"));
    ui::FormBuilder make(this);
    const db::TableLayout& master = layouts::spptMaster();
    t_njop = make.line("t_njop", master, SpptMaster::No_SPPT);
    idboxes::nop({t_njop});
    t_nama = make.line("t_nama", master, SpptMaster::Nama);
    t_alamat = make.line("t_alamat", master, SpptMaster::AlamatWP);
    t_kelompok = make.combo("t_kelompok", master, SpptMaster::Kelompok);
    t_kelompok->setMinimumContentsLength(20);
    t_nwp = make.line("t_nwp", master, SpptMaster::TarifPajak, 30);   // an amount
    // Holds the NOP as loaded, while `t_njop` may be edited afterwards. Saving and deleting
    // compare the two to notice a changed number.
    l_nop = make.label("l_nop");
    l_nop->hide();
    cmd_cari = make.button("cmd_cari", QStringLiteral("Mencari"));
    cmd_hps = make.button("cmd_hps", QStringLiteral("Menghapus"));
    cmd_tambah = make.button("cmd_tambah", QStringLiteral("+"),
                             QStringLiteral("Menambah kelompok pengelola"));
    cmd_tambah->setFixedWidth(28);
    cmd_simpan = make.button("cmd_simpan", QStringLiteral("Simpan"));
    // Stays off until `Timer1_Timer` finds the name, address, amount and group filled.
    cmd_simpan->setEnabled(false);

    auto* grid = new QGridLayout;
    int r = 0;
    // `r` moves on with the second call of each pass, so caption and box share a row: NOP, name
    // and address take rows 0 to 2, the group row 3 and the amount row 4. The boxes span two
    // columns because the group row needs the third for its "+" button.
    for (auto [caption, box] : {std::pair<const char*, QWidget*>{"NOP", t_njop},
                                {"Nama", t_nama}, {"Alamat", t_alamat}}) {
        grid->addWidget(make.caption(QString::fromUtf8(caption)), r, 0);
        grid->addWidget(box, r++, 1, 1, 2);
    }
    grid->addWidget(make.caption(QStringLiteral("Kelompok")), r, 0);
    grid->addWidget(t_kelompok, r, 1);
    grid->addWidget(cmd_tambah, r++, 2);
    grid->addWidget(make.caption(QStringLiteral("Besar Pajak")), r, 0);
    grid->addWidget(t_nwp, r++, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmd_cari);
    buttons->addWidget(cmd_hps);
    buttons->addStretch();
    buttons->addWidget(cmd_simpan);
    auto* all = new QVBoxLayout(this);
    all->addLayout(grid);
    all->addWidget(l_nop);
    all->addLayout(buttons);
    resize(460, 210);

    ui::KeyHandlers::of(t_njop)->onKeyDown([this](int& key, int) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) pCari();
    });
    ui::KeyHandlers::of(t_nama)->onKeyDown([this](int& key, int) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) taxforms::focus(t_alamat);
    });
    ui::KeyHandlers::of(t_alamat)->onKeyDown([this](int& key, int) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) taxforms::focus(t_kelompok);
    });
    connect(cmd_simpan, &QPushButton::clicked, this, [this] { cmd_simpan_Click(); });
    connect(cmd_hps, &QPushButton::clicked, this, [this] { cmd_hps_Click(); });
    connect(cmd_cari, &QPushButton::clicked, this, [this] { cmd_cari_Click(); });
    connect(cmd_tambah, &QPushButton::clicked, this, [this] { cmd_tambah_Click(); });
    Timer1 = new ui::Timer(this, [this] { Timer1_Timer(); }, 150);
}

// Opens the database early, so a failure is told when the form loads. The result can be dropped
// because each user of the database asks for it again.
void Isi_NJOP::Form_Load() { database(); }

// Opens on first use and keeps the connection. After a failure `db_` stays null, so the next call
// tries again; callers must test for null.
db::DatabasePtr Isi_NJOP::database() {
    if (db_) return db_;
    try {
        db_ = sppt::open();
    } catch (const std::exception& e) {
        taxforms::reportFailure(e, false);
    }
    return db_;
}

void Isi_NJOP::Form_Activate() {
    taxhost::holdMainWindow();
    // Clearing and refilling the combo box also changes its edit text. The clerk's text is
    // therefore taken first and put back last, after the selection is dropped; it survives even
    // when the group list cannot be read.
    const QString kept = t_kelompok->currentText();
    t_kelompok->clear();
    if (db::DatabasePtr d = database()) {
        try {
            t_kelompok->addItems(sppt::groupNames(*d));
        } catch (const std::exception& e) {
            taxforms::reportFailure(e, false);
        }
    }
    t_kelompok->setCurrentIndex(-1);
    t_kelompok->setEditText(kept);
}

void Isi_NJOP::Form_Unload(int&) { taxhost::releaseMainWindow(); }

// `l_nop`, `mode_` and `shown_` describe one loaded bill and must be reset together. The group is
// not cleared, so the next bill starts with the group of the last one.
void Isi_NJOP::bersih() {
    t_njop->clear();
    t_nama->clear();
    t_alamat->clear();
    t_nwp->clear();
    l_nop->clear();
    mode_ = QStringLiteral("baru");
    shown_.clear();
    cmd_simpan->setEnabled(false);
    taxforms::focus(t_njop);
}

void Isi_NJOP::pCari() {
    // Taken before `bersih`, which empties the box. A NOP without rows thus stays typed in with
    // the state "baru", and saving then adds it as a new bill.
    const QString nop = t_njop->text();
    bersih();
    t_njop->setText(nop);
    db::DatabasePtr d = database();
    if (!d) return;
    try {
        // The last row of the NOP in table order is the one shown.
        const auto ids = sppt::rowsOfNop(*d, nop);
        if (ids.empty()) return;
        const auto row = sppt::masterRow(*d, ids.back());
        if (row.empty()) return;
        std::vector<db::ShownRow> shown;
        for (long long id : ids) {
            db::ShownRow r = d->shownRow(SpptMaster::Table, id);
            if (r.empty()) continue;
            // Limits the later comparison to the five fields this form writes, so a payment date
            // entered meanwhile does not block saving.
            r.fields = {SpptMaster::No_SPPT, SpptMaster::Nama, SpptMaster::AlamatWP, SpptMaster::TarifPajak,
                        SpptMaster::Kelompok};
            shown.push_back(std::move(r));
        }
        // Set only after the rows are read: a read that throws leaves the form in the cleared
        // state, not half loaded.
        shown_ = std::move(shown);
        l_nop->setText(db::asText(row[SpptMaster::No_SPPT]));
        mode_ = QStringLiteral("ada");
        t_nama->setText(db::asText(row[SpptMaster::Nama]));
        t_alamat->setText(db::asText(row[SpptMaster::AlamatWP]));
        const text::Money tarif = sppt::moneyOf(row[SpptMaster::TarifPajak]);
        // A zero amount shows as an empty box, which keeps "Simpan" disabled until an amount is
        // typed.
        t_nwp->setText(tarif.isZero() ? QString() : text::plainAmount(tarif));
        if (!row[SpptMaster::Kelompok].isNull())
            t_kelompok->setEditText(db::asText(row[SpptMaster::Kelompok]));
        taxforms::focus(t_nwp);
    } catch (const std::exception& e) {
        taxforms::reportFailure(e, false);
    }
}

void Isi_NJOP::cmd_simpan_Click() {
    const sppt::TaxAmount amount = sppt::readTaxAmount(t_nwp->text());
    if (!amount.value) {
        ui::msgBox(amount.refusal, ui::OKOnly | ui::Critical);
        taxforms::focus(t_nwp);
        return;
    }
    db::DatabasePtr d = database();
    if (!d) return;
    // One list serves both the update and the new row. On update each row of the NOP gets the same
    // five values, so a NOP with three rows ends with three equal names, addresses and amounts.
    const std::vector<std::pair<int, QVariant>> values = {
        {SpptMaster::No_SPPT, t_njop->text()},
        {SpptMaster::Nama, t_nama->text()},
        {SpptMaster::AlamatWP, t_alamat->text()},
        {SpptMaster::TarifPajak, sppt::storedOf(*amount.value)},
        {SpptMaster::Kelompok, t_kelompok->currentText()},
    };
    const QString nop = t_njop->text();
    try {
        if (mode_ == QLatin1String("ada")) {
            db::Transaction tx(*d);
            // Every row of the loaded NOP as it was loaded; the payment date and the other
            // fields stay. A bill changed or deleted elsewhere since is refused, never written
            // over or added again.
            if (shown_.empty()) throw db::RowChanged();
            // A bill renumbered takes its new NOP only while no other bill holds it.
            if (nop != l_nop->text()) {
                // The bill's own rows are passed along so that they do not count as another holder
                // of the number.
                if (const auto holder = sppt::billOf(*d, nop, sppt::rowidsOf(shown_))) {
                    ui::msgBox(sppt::nopTakenText(*holder), ui::OKOnly | ui::Critical);
                    taxforms::focus(t_njop);
                    return;
                }
            }
            for (const db::ShownRow& row : shown_) {
                // Check and update share the transaction, and the commit follows the last row: if
                // the second of three rows has changed, the first is not saved either.
                d->requireShown(SpptMaster::Table, row);
                QStringList set;
                std::vector<QVariant> params;
                // Placeholders and parameters must keep the same order: five values for the SET
                // list, then the rowid as the sixth for the WHERE.
                for (const auto& [field, value] : values) {
                    set << db::quotedName(layouts::spptMaster().fields[field].name) +
                               QStringLiteral(" = ?");
                    params.push_back(value);
                }
                params.push_back(row.rowid);
                d->exec(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                            .arg(db::quotedName(QString::fromUtf8(SpptMaster::Table)),
                                 set.join(QStringLiteral(", "))),
                        params);
            }
            tx.commit();
        } else {
            // Fields outside the five stay null in the new row.
            std::vector<QVariant> row(SpptMaster::FieldCount);
            for (const auto& [field, value] : values) row[field] = value;
            // A NOP another program entered since the clerk's Enter found it free is told; what
            // he typed stays.
            if (const auto holder = sppt::addBill(*d, row)) {
                ui::msgBox(sppt::nopTakenText(*holder), ui::OKOnly | ui::Critical);
                taxforms::focus(t_njop);
                return;
            }
        }
    } catch (const std::exception& e) {
        taxforms::reportFailure(e, true);
        return;
    }
    bersih();
}

void Isi_NJOP::cmd_hps_Click() {
    db::DatabasePtr d = database();
    if (!d) return;
    const QString nop = t_njop->text();
    try {
        db::Transaction tx(*d);
        const auto ids = sppt::rowsOfNop(*d, nop);
        if (!ids.empty()) {
            // Only a bill the form shows is deleted, and only as it showed it, every field of
            // every row: a bill paid, changed, deleted or given another row elsewhere since it
            // was loaded stays, and so does one typed without loading it.
            if (mode_ != QLatin1String("ada") || nop != l_nop->text()) {
                ui::msgBox(QStringLiteral("Data NOP %1 belum ditampilkan, jadi tidak ada yang dihapus.\r\n"
                                          "Tekan Enter pada kotak NOP untuk menampilkannya, lalu hapus.")
                               .arg(nop),
                           ui::OKOnly | ui::Critical);
                taxforms::focus(t_njop);
                return;
            }
            // Compares the whole list of rowids, so a row added under the NOP since loading is
            // noticed too: loaded 4 and 9, now 4, 9 and 12, and nothing is deleted.
            if (ids != sppt::rowidsOf(shown_)) throw db::RowChanged();
            for (const db::ShownRow& row : shown_) {
                db::ShownRow whole = row;
                // An empty field list makes the comparison cover the whole row. It is emptied on a
                // copy because `shown_` must keep its five fields for a save after a refused
                // delete.
                whole.fields.clear();
                d->removeShown(SpptMaster::Table, whole);
            }
        }
        tx.commit();
    } catch (const std::exception& e) {
        taxforms::reportDeleteFailure(e);
        return;
    }
    bersih();
}

void Isi_NJOP::cmd_cari_Click() {
    if (ui::Form* list = menutargets::get(QStringLiteral("frm_carisppt"))) list->show();
}

void Isi_NJOP::cmd_tambah_Click() {
    if (ui::Form* groups = menutargets::get(QStringLiteral("frm_klmSPPT"))) {
        groups->show();
        // The return flag of the list's data source: only the tax payment program reads it.
        groups->setProperty("ReturnFlag", QStringLiteral("IsiNJOP"));
    }
}

void Isi_NJOP::Timer1_Timer() {
    cmd_simpan->setEnabled(!t_nama->text().isEmpty() && !t_alamat->text().isEmpty() &&
                           !t_nwp->text().isEmpty() && !t_kelompok->currentText().isEmpty());
    cmd_hps->setEnabled(!t_njop->text().isEmpty());
}
