/*
 * Takes tax payments one NOP at a time and keeps the running batch of this desk. Proses fills the
 * boxes from the bill and enables cmd_simpan, whose handler passes a payment to sppt::pay and
 * claims the returned row in batch_. From then on the row counts in showTotal, until
 * Command1_Click closes the batch, with or without a receipt. bersih sits between bills: it
 * empties the bill boxes and locks the pay button, so the next payment has to go through Proses
 * again.
 */
#include "tax/Isi_BayarNJOP.h"

#include "common/AmountInWords.h"
#include "common/IdBoxes.h"
#include "common/Layouts.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/text/Dates.h"
#include "platform/text/Money.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/Fit.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Timer.h"
#include "shell/TaxHost.h"
#include "tax/SpptData.h"
#include "tax/TaxForms.h"
#include "tax/frm_carisppt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

// Builds the boxes first, then the layout, then the handlers. The tax box t_nwp feeds both the
// payment and the large figure in Label7, which the timer keeps in step.
Isi_BayarNJOP::Isi_BayarNJOP() {
    setObjectName(QStringLiteral("Isi_BayarNJOP"));
    setCaption(QStringLiteral("Transaksi Pembayaran NJOP"));
    ui::FormBuilder make(this);
    const db::TableLayout& master = layouts::spptMaster();
    t_stor = make.combo("t_stor", layouts::spptBayar(), SpptBayar::Penyetor);
    Combo1 = ui::notStored(make.combo("Combo1"));   // picks the group to show
    t_tgl = make.line("t_tgl", layouts::spptBayar(), SpptBayar::TglBayar);
    t_njop = make.line("t_njop", master, SpptMaster::No_SPPT);
    idboxes::nop({t_njop});
    t_nama = make.line("t_nama", master, SpptMaster::Nama);
    t_alamat = make.line("t_alamat", master, SpptMaster::AlamatWP);
    t_kelompok = make.combo("t_kelompok", master, SpptMaster::Kelompok);
    t_nwp = make.line("t_nwp", master, SpptMaster::TarifPajak, 30);   // an amount
    cmd_cari = make.button("cmd_cari", QStringLiteral("Mencari"));
    cmd_simpan = make.button("cmd_simpan", QStringLiteral("Bayar"));
    Frame1 = new QGroupBox(QStringLiteral("Tagihan Pajak"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // The large figures keep a room of their own: a bill or a total of any size never moves the
    // boxes beside them, and one wider than its room is drawn whole in a smaller type.
    auto* bill = new ui::ShrinkLabel(this);
    bill->setObjectName(QStringLiteral("Label7"));
    QFont big(QStringLiteral("Arial Black"));
    big.setPointSize(72);
    bill->setFont(big);
    bill->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bill->setRoom(QStringLiteral("Rp 10.000.000"));
    Label7 = bill;
    (new QVBoxLayout(Frame1))->addWidget(Label7);
    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    c_kwi = make.check("c_kwi", QStringLiteral("Cetak Kwitansi"),
                       QStringLiteral("Seting Cetak Kwitansi saat Memory di kosongkan"));
    Command1 = make.button("Command1", QStringLiteral("Mengenolkan memory"));
    auto* total = new ui::ShrinkLabel(this);
    total->setObjectName(QStringLiteral("l_jalan"));
    QFont running(QStringLiteral("Arial"));
    running.setPointSize(48);
    running.setBold(true);
    total->setFont(running);
    total->setRoom(QStringLiteral("999.999.999"));
    l_jalan = total;
    l_jalan->setToolTip(QStringLiteral("Memori Jumlah jalan atas pembayaran "));
    e_tung = make.label("e_tung");
    e_tung->setWordWrap(true);
    {
        auto* g = new QGridLayout(Frame2);
        g->addWidget(make.label("Label8", QStringLiteral("Jumlah berjalan")), 0, 0);
        g->addWidget(l_jalan, 0, 1);
        g->addWidget(c_kwi, 1, 0);
        g->addWidget(Command1, 1, 1);
        g->addWidget(e_tung, 2, 0, 1, 2);
    }

    auto* boxes = new QGridLayout;
    int r = 0;
    // Caption and box share a grid row because r is raised only in the second addWidget.
    // "Tanggal", the third pair, lands in row 2.
    const std::pair<const char*, QWidget*> rows[] = {
        {"Nama yang stor", t_stor}, {"Kunci Kelompok", Combo1}, {"Tanggal", t_tgl},
        {"NOP", t_njop}, {"Nama", t_nama}, {"Alamat", t_alamat}, {"Kelompok", t_kelompok},
        {"Besar pajak", t_nwp}};
    for (const auto& [caption, box] : rows) {
        boxes->addWidget(make.caption(QString::fromUtf8(caption)), r, 0);
        boxes->addWidget(box, r++, 1);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmd_cari);
    buttons->addStretch();
    buttons->addWidget(cmd_simpan);
    auto* left = new QVBoxLayout;
    left->addLayout(boxes);
    left->addLayout(buttons);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(Frame1);
    right->addWidget(Frame2);
    auto* all = new QHBoxLayout(this);
    all->addLayout(left, 1);
    all->addLayout(right, 1);
    resize(1200, 380);   // the boxes get the room the large figures leave on the screen

    ui::KeyHandlers::of(t_stor)->onKeyDown([this](int& key, int) {
        if (isEnter(key)) taxforms::focus(t_njop);
    });
    // The lookup waits until a payer is named. cmd_simpan_Click tests this again, since the name
    // can be emptied between the lookup and the payment.
    ui::KeyHandlers::of(t_njop)->onKeyDown([this](int& key, int) {
        if (!isEnter(key)) return;
        if (t_stor->currentText().isEmpty()) {
            ui::msgBox(QStringLiteral("Mohon isikan dulu nama yang membayar"), ui::OKOnly | ui::Critical);
            taxforms::focus(t_stor);
            return;
        }
        Proses();
    });
    // Passes on other keys as well as Enter, because t_tgl_KeyDown also compares the groups.
    ui::KeyHandlers::of(t_tgl)->onKeyDown([this](int& key, int) { t_tgl_KeyDown(key); });
    connect(cmd_simpan, &QPushButton::clicked, this, [this] { cmd_simpan_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(cmd_cari, &QPushButton::clicked, this, [this] { cmd_cari_Click(); });
    connect(c_kwi, &QCheckBox::clicked, this, [this] { c_kwi_Click(); });
    // The large figure is refreshed by polling, so the methods that fill or clear t_nwp need not
    // touch Label7.
    Timer1 = new ui::Timer(this, [this] { Timer1_Timer(); }, 150);
}

void Isi_BayarNJOP::Form_Load() {
    try {
        db_ = sppt::open();
        // The payer list: one name per run of payments by one payer, as the journal holds them.
        QString last = QStringLiteral("0");
        // A name is compared with the previous one alone, ignoring case. Payments by Ani, ANI,
        // Budi, Ani give the list Ani, Budi, Ani. Rows without a payer are skipped and do not end
        // a run. Since the comparison starts from "0", a leading payer "0" is left out.
        for (const auto& row : db_->select(SpptBayar::Table)) {
            const QVariant& v = row[SpptBayar::Penyetor];
            if (v.isNull()) continue;
            const QString name = db::asText(v);
            if (name.toUpper() == last.toUpper()) continue;
            last = name;
            t_stor->addItem(name);
        }
        // Qt selects the first item added to an empty combo box. Undoing that makes the clerk name
        // the payer instead of taking over the first one listed.
        t_stor->setCurrentIndex(-1);
        batch_.take(*db_);
    } catch (const std::exception& e) {
        taxforms::reportFailure(e, false);
    }
}

// Drops the row ids and keeps the order, since the total and the payer suggestion in
// Command1_Click need just the contents.
std::vector<db::Row> Isi_BayarNJOP::batchRows() {
    std::vector<db::Row> out;
    for (auto& [id, row] : batch_.rows(db_)) out.push_back(std::move(row));
    return out;
}

// Returns the list entries, not a name that is still being typed; repeated names appear as often
// as they are listed.
QStringList Isi_BayarNJOP::payers() const {
    QStringList out;
    for (int i = 0; i < t_stor->count(); ++i) out << t_stor->itemText(i);
    return out;
}

void Isi_BayarNJOP::Form_Activate() {
    // Today's date for a desk that has none; a date typed stays when the clerk comes back.
    if (t_tgl->text().isEmpty()) t_tgl->setText(text::shortDate(sys::today()));
    taxhost::holdMainWindow();
    if (db_) {
        try {
            const QStringList groups = sppt::groupNames(*db_);
            // A box with text in it is left alone, so a chosen group key or the group of a loaded
            // bill survives a switch to another window. An empty box gets a fresh list with
            // nothing selected.
            for (QComboBox* box : {t_kelompok, Combo1}) {
                if (!box->currentText().isEmpty()) continue;
                box->clear();
                box->addItems(groups);
                box->setCurrentIndex(-1);
            }
            showTotal();
        } catch (const std::exception& e) {
            taxforms::reportFailure(e, false);
        }
    }
    // The receipt flag; a file that cannot be read leaves it ticked.
    bool flag = true;
    // A table without rows also leaves the flag ticked. When there is a row, 1 ticks the box and
    // other values untick it.
    try {
        auto njop = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::NjopSystem)));
        const auto rows = njop->select(NjopSystem::Table, {}, {}, 1);
        if (!rows.empty()) flag = rows.front()[NjopSystem::CetakKwitansi].toInt() == 1;
    } catch (const std::exception&) {
    }
    // setChecked does not emit clicked, so showing the stored flag does not run c_kwi_Click and
    // write it back.
    c_kwi->setChecked(flag);
}

// Gives back what loading and activation took: the desk's share of the batch and the hold on the
// main window. The pointer is null here if the database could not be opened.
void Isi_BayarNJOP::Form_Unload(int&) {
    batch_.release(db_.get());
    taxhost::releaseMainWindow();
}

// The running total serves as a condition only; the figure shown comes from this desk's rows. If
// either is absent the label goes blank. Exceptions are left to the callers, which report them.
void Isi_BayarNJOP::showTotal() {
    if (!db_) return;
    // The desk's own batch: the payments another desk takes are on that desk's total.
    const auto total = sppt::runningTotal(*db_) ? sppt::batchAmount(batchRows()) : std::nullopt;
    l_jalan->setText(total ? text::groupedRupiah(*total) : QString());
}

// Payer, date and both group boxes are kept, so one person can pay several bills in a row. Locking
// the pay button means that an emptied form cannot be paid from.
void Isi_BayarNJOP::bersih() {
    t_njop->clear();
    t_nama->clear();
    t_alamat->clear();
    t_nwp->clear();
    cmd_simpan->setEnabled(false);
    taxforms::focus(t_njop);
}

// An empty key turns the comparison off. With key "A" and a bill of group "B" the clerk is asked
// whether to start over: Yes clears the bill, any other answer leaves it ready to pay. Upper and
// lower case count as different.
void Isi_BayarNJOP::groupKeyCheck() {
    const QString key = Combo1->currentText();
    if (key.isEmpty() || key == t_kelompok->currentText()) return;
    if (ui::msgBox(QStringLiteral("Maaf, kelompok dan kunci kelompok tidak sama\r\nApa pingin mengulang?"),
                   ui::YesNo | ui::Critical | ui::NoGoesOn, QStringLiteral("PERINGATAN...!!!!!")) == ui::Answer::Yes)
        bersih();
}

// Enter with an invalid date returns before the group check. Enter with a valid date rewrites it
// in the short form, moves to the NOP box and then goes on to the check, as other keys do
// directly.
void Isi_BayarNJOP::t_tgl_KeyDown(int key) {
    if (isEnter(key)) {
        const QDate d = text::readDate(t_tgl->text());
        if (!d.isValid()) {
            ui::msgBox(QStringLiteral("Maaf seting tanggal anda salah"), ui::OKOnly | ui::Critical);
            return;
        }
        t_tgl->setText(text::shortDate(d));
        taxforms::focus(t_njop);
    }
    groupKeyCheck();
}

// Walks the rows that carry the NOP, each filling the same boxes, so with unpaid rows 3 and 8 the
// boxes end up showing row 8. The first paid row found ends the walk and clears the form, even if
// an unpaid one came before it.
void Isi_BayarNJOP::Proses() {
    taxforms::focus(t_njop);
    const QString nop = t_njop->text();
    bool found = false;
    // Keeps a failed read apart from a NOP without rows: the first has already been reported, and
    // the message below would be untrue for it.
    bool unreadable = false;
    if (db_) {
        try {
            for (long long id : sppt::rowsOfNop(*db_, nop)) {
                const auto row = sppt::masterRow(*db_, id);
                if (row.empty()) continue;
                found = true;
                t_nama->setText(db::asText(row[SpptMaster::Nama]));
                t_alamat->setText(db::asText(row[SpptMaster::AlamatWP]));
                t_nwp->setText(text::plainAmount(sppt::moneyOf(row[SpptMaster::TarifPajak])));
                // Sets the edit text and not an index, so a group that is missing from the list is
                // shown too.
                t_kelompok->setEditText(db::asText(row[SpptMaster::Kelompok]));
                if (sppt::isPaid(row[SpptMaster::TglBayar])) {
                    cmd_simpan->setEnabled(false);
                    const QString payer = sppt::firstPayerOf(*db_, nop);
                    ui::msgBox(QStringLiteral("Telah dibayar pada tanggal ") +
                                   db::asText(row[SpptMaster::TglBayar]) +
                                   QStringLiteral("\r\ndibayar oleh ") + payer.toUpper(),
                               ui::OKOnly);
                    bersih();
                    break;   // the NOP box is empty now: no later row matches it
                }
                // Reached for an unpaid row only. Moving the focus to the button lets the clerk
                // confirm from the keyboard.
                cmd_simpan->setEnabled(true);
                taxforms::focus(cmd_simpan);
            }
        } catch (const std::exception& e) {
            // A bill that cannot be read is neither shown nor "not found": nothing of it stays
            // in the boxes to be paid, and the NOP stays as typed.
            taxforms::reportFailure(e, false);
            unreadable = true;
            t_nama->clear();
            t_alamat->clear();
            t_nwp->clear();
            cmd_simpan->setEnabled(false);
        }
    }
    if (!found && !unreadable) {
        ui::msgBox(QStringLiteral("Maaf NOP ") + nop + QStringLiteral(" tidak ditemukan"),
                   ui::OKOnly | ui::Critical);
        bersih();
    }
    groupKeyCheck();
}

// Checks payer, date and amount in turn, sending the focus to the box at fault, before anything is
// written. After a recorded payment it claims the batch row, refreshes the total, extends the
// payer list and clears the bill.
void Isi_BayarNJOP::cmd_simpan_Click() {
    if (t_stor->currentText().isEmpty()) {
        ui::msgBox(QStringLiteral("Isikan nama yang membayarkan dulu deh..."), ui::OKOnly);
        taxforms::focus(t_stor);
        return;
    }
    // The date as Enter in the date box checks it.
    if (!text::readDate(t_tgl->text()).isValid()) {
        ui::msgBox(QStringLiteral("Maaf seting tanggal anda salah"), ui::OKOnly | ui::Critical);
        taxforms::focus(t_tgl);
        return;
    }
    // The amount comes from the box, so a figure the clerk changed after the lookup is the one
    // passed on.
    const sppt::TaxAmount amount = sppt::readTaxAmount(t_nwp->text());
    if (!amount.value) {
        ui::msgBox(amount.refusal, ui::OKOnly | ui::Critical);
        taxforms::focus(t_nwp);
        return;
    }
    if (!db_) return;
    sppt::Payment p;
    p.nop = t_njop->text();
    p.date = t_tgl->text();
    // The time is that of the click, while the date comes from the box: a payment entered under
    // yesterday's date carries the present time.
    p.time = text::timeText(sys::now().time());
    p.amount = *amount.value;
    p.payer = t_stor->currentText();
    p.group = t_kelompok->currentText();
    // Asks for a row in the running batch as well; its id comes back as r.batchRow and is needed
    // below to claim it for this desk.
    p.addToBatch = true;
    p.name = t_nama->text();
    p.address = t_alamat->text();
    sppt::PayResult r;
    try {
        // A failure leaves the boxes as they are, so the clerk can try again without another
        // lookup.
        r = sppt::pay(*db_, p);
    } catch (const std::exception& e) {
        taxforms::reportFailure(e, true);
        return;
    }
    // AlreadyPaid can occur although Proses found the bill open, because another desk may have
    // taken the payment in between; the form is then cleared. TotalOverflow keeps the bill in the
    // boxes, ready to be paid once the batch has been zeroed.
    switch (r.outcome) {
    case sppt::PayOutcome::AlreadyPaid:
        ui::msgBox(QStringLiteral("Telah dibayar pada tanggal ") + r.paidDate +
                       QStringLiteral("\r\ndibayar oleh ") + r.paidBy.toUpper(),
                   ui::OKOnly);
        bersih();
        return;
    case sppt::PayOutcome::TotalOverflow:
        ui::msgBox(QStringLiteral("Jumlah berjalan terlalu besar: nolkan memory dulu"),
                   ui::OKOnly | ui::Critical);
        return;
    case sppt::PayOutcome::Paid:
        break;
    }
    // Must come before showTotal, which adds up the rows batch_ knows as this desk's; otherwise
    // the new payment would be absent from the figure.
    batch_.own(r.batchRow);
    // Has its own handler because the payment is already recorded: a total that cannot be read is
    // reported, and the form is still cleared for the next bill.
    try {
        showTotal();
    } catch (const std::exception& e) {
        taxforms::reportFailure(e, false);
    }
    // The payer list grows with every new payer of the form's life.
    if (t_stor->findText(p.payer, Qt::MatchFixedString) < 0) {
        // Adding to an empty combo box selects the new item and can change the edit text, so the
        // typed name is put back. The search above ignores case: "ani" is not added beside "Ani".
        const QString typed = t_stor->currentText();
        t_stor->addItem(p.payer);
        t_stor->setEditText(typed);
    }
    bersih();
}

// Closes this desk's batch. The rows are read once at the start, and the same set serves the payer
// suggestion and the amount.
void Isi_BayarNJOP::Command1_Click() {
    if (!db_) return;
    try {
        const auto show = batchRows();
        if (t_stor->currentText().isEmpty()) {
            // Offers the payer of the batch's first row and stops there, so the clerk sees the
            // name and confirms it with a second click.
            if (!show.empty()) t_stor->setEditText(db::asText(show.front()[SpptShow::Penyetor]));
            ui::msgBox(QStringLiteral("Isikan Penyetornya dulu deh..."), ui::OKOnly);
            taxforms::focus(t_stor);
            return;
        }
        // Only this desk's batch is zeroed: what another desk took, zeroed or receipted meanwhile
        // neither empties it nor adds to it.
        const auto total = sppt::runningTotal(*db_) ? sppt::batchAmount(show) : std::nullopt;
        // With no total or a zero one there is nothing to close, so neither a receipt nor an empty
        // closing entry is made.
        if (!total || total->isZero()) {
            ui::msgBox(QStringLiteral("Beres"), ui::OKOnly);
            showTotal();
            return;
        }
        if (c_kwi->isChecked()) {
            kWitansi();   // zeroes the batch with the receipt, or refuses and zeroes nothing
        } else {
            // Recording the closed total and removing the rows succeed or fail together. forgetAll
            // waits for the commit: if that throws, the desk still knows its rows and they stay in
            // its total.
            db::Transaction tx(*db_);
            sppt::closeBatch(*db_, *total);
            batch_.removeAll(*db_);
            tx.commit();
            batch_.forgetAll();
        }
        showTotal();
    } catch (const std::exception& e) {
        taxforms::reportFailure(e, true);
    }
}

// Command2 of the search list is switched on after the list is shown, and again at each search
// started from here.
void Isi_BayarNJOP::cmd_cari_Click() {
    frm_carisppt* list = forms::get<frm_carisppt>();
    list->show();
    list->Command2->setEnabled(true);
}

// Stores the tick in the first row of the settings table, where Form_Activate reads it back. On an
// empty table min(rowid) is NULL, the condition matches nothing and no row is written. The
// database is opened for this one click and released at the end.
void Isi_BayarNJOP::c_kwi_Click() {
    try {
        auto njop = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::NjopSystem)));
        db::Transaction tx(*njop);
        njop->exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = (SELECT min(rowid) FROM %1)")
                       .arg(db::quotedName(QString::fromUtf8(NjopSystem::Table)),
                            db::quotedName(QStringLiteral("CetakKwitansi"))),
                   {c_kwi->isChecked() ? 1 : 0});
        tx.commit();
    } catch (const std::exception& e) {
        taxforms::reportFailure(e, true);
    }
}

// Text that does not read as an amount, such as the empty box after bersih, leaves the bare "Rp "
// on display.
void Isi_BayarNJOP::Timer1_Timer() {
    const auto m = text::readAmount(t_nwp->text());
    Label7->setText(m ? QStringLiteral("Rp ") + text::groupedRupiah(*m) : QStringLiteral("Rp "));
}

// The text is derived from the title of Frame2, which the constructor leaves empty, so the title
// has to be set before this call to have an effect.
void Isi_BayarNJOP::etung() { e_tung->setText(common::etungText(Frame2->title())); }
