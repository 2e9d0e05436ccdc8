#include "tax/Frm_SPPT_bayar.h"

#include "common/AmountInWords.h"
#include "common/LayoutsSppt.h"
#include "platform/sys/Clock.h"
#include "platform/text/Dates.h"
#include "platform/text/Money.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Timer.h"
#include "shell/Frm_Pasword.h"
#include "shell/TaxHost.h"
#include "tax/SpptData.h"
#include "platform/ui/Fit.h"
#include "tax/SpptRecordPanel.h"
#include "tax/TaxForms.h"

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
const QString kWarning = QStringLiteral("PERINGATAN...!!!!!");

}  // namespace

Frm_SPPT_bayar::Frm_SPPT_bayar() {
    setObjectName(QStringLiteral("Frm_SPPT_bayar"));
    setCaption(QStringLiteral("Pembayaran"));
    ui::FormBuilder make(this);
    rec = new SpptRecordPanel(this);
    t_bayar = make.line("t_bayar", layouts::spptBayar(), SpptBayar::UangBayar, 30);   // the cash
    t_pembayar = make.line("t_pembayar", layouts::spptBayar(), SpptBayar::Penyetor);
    Combo1 = ui::notStored(make.combo("Combo1"));   // picks the group whose manager pays
    t_tugas = make.line("t_tugas", layouts::spptBayar(), SpptBayar::PetugasBayar);
    t_tgl = make.line("t_tgl", layouts::spptBayar(), SpptBayar::TglBayar);
    l_jam = make.clock("l_jam");
    // The big display keeps a room of its own, for the largest amount the cash box is made for:
    // a bill, the cash or the change of any size never widens the desk (which would move it on
    // the screen), and a larger one is drawn whole in a smaller type.
    {
        auto* said = new ui::ShrinkLabel(this);
        said->setObjectName(QStringLiteral("l_Ketbyr"));
        QFont f(QStringLiteral("Arial"));
        f.setPointSize(20);
        f.setBold(true);
        said->setFont(f);
        said->setRoom(QStringLiteral("Tagihan Pajak"));
        l_Ketbyr = said;
        auto* shown = new ui::ShrinkLabel(this);
        shown->setObjectName(QStringLiteral("l_layar"));
        QFont g(QStringLiteral("Arial Narrow"));
        g.setPointSize(30);
        shown->setFont(g);
        shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        shown->setRoom(QStringLiteral("999.999.999.999"));
        l_layar = shown;
    }
    l_jalan = make.label("l_jalan");
    e_tung = make.line("e_tung", layouts::kwitansiKasir(), KwitansiKasir::Terbilang);   // the receipt's words
    e_tung->setReadOnly(true);
    Command1 = make.button("Command1", QStringLiteral("Simpan"));
    Command2 = make.button("Command2", QStringLiteral("mem 0"));
    L_DATA = make.label("L_DATA", QStringLiteral("BARU"));
    l_ckun = make.label("l_ckun");
    l_ckun->hide();

    auto* below = new QGridLayout(rec->extra);
    below->setContentsMargins(0, 0, 0, 0);
    const std::pair<const char*, QWidget*> left[] = {
        {"Pembayaran Pajak", t_bayar}, {"Yang bayar", t_pembayar},
        {"Kunci klompok bayar", Combo1}, {"Petugas", t_tugas}, {"Tanggal", t_tgl}};
    int r = 0;
    for (const auto& [caption, box] : left) {
        below->addWidget(make.caption(QString::fromUtf8(caption)), r, 0);
        below->addWidget(box, r++, 1);
    }
    auto* display = new QGroupBox(rec->extra);
    {
        auto* d = new QVBoxLayout(display);
        d->addWidget(l_Ketbyr);
        d->addWidget(l_layar);
    }
    below->addWidget(display, 0, 2, 3, 2);
    below->addWidget(make.caption(QStringLiteral("JUMLAH JALAN")), 3, 2);
    below->addWidget(l_jalan, 3, 3);
    below->addWidget(Command2, 4, 3);
    below->addWidget(e_tung, r++, 0, 1, 4);
    below->addWidget(L_DATA, r, 0);
    below->addWidget(l_jam, r, 1);
    below->addWidget(Command1, r, 3);
    // Beside the record the boxes share the room with the display: the date and the amount show
    // whole, the payer's name takes what is left.
    below->setColumnStretch(1, 2);
    below->setColumnStretch(2, 1);
    ui::fitWidthForText(t_tgl, QStringLiteral("00-00-0000"));
    ui::fitWidthForText(t_bayar, QStringLiteral("000.000.000.000"));
    rec->putExtraBeside();   // below the record the form would stand taller than the screen
    (new QVBoxLayout(this))->addWidget(rec);

    ui::KeyHandlers::of(rec->txt_nosppt)->onKeyDown([this](int& key, int) {
        if (isEnter(key)) Proses();
    });
    ui::KeyHandlers::of(t_bayar)->onKeyDown([this](int& key, int) {
        if (isEnter(key)) t_bayar_Enter();
    });
    ui::KeyHandlers::of(t_bayar)->onKeyUp([this](int& key, int) { t_bayar_KeyUp(key); });
    ui::KeyHandlers::of(t_pembayar)->onKeyDown([this](int& key, int) {
        if (isEnter(key)) taxforms::focus(Command1);
    });
    ui::onComboClick(rec->c_kelompok, [this] { c_kelompok_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    Timer1 = new ui::Timer(this, [this] { Timer1_Timer(); }, 150);
}

void Frm_SPPT_bayar::Form_Load() {
    try {
        db_ = sppt::open();
        share_.take(*db_);
    } catch (const std::exception& e) {
        taxforms::reportFailure(e, false);
    }
    // The lists first, before the desk is shown: each list box is as wide as its longest entry,
    // so the desk is placed in the middle at the width it keeps, not widened past the screen's
    // edge once its activation fills them.
    rec->fillLists(db_.get(), true);
    hamletsFilled_ = true;
    if (db_) {
        try {
            ui::refillCombo(Combo1, sppt::groupNames(*db_));
        } catch (const std::exception&) {
        }
    }
}

void Frm_SPPT_bayar::Form_Activate() {
    const bool admitted = !l_ckun->text().isEmpty();
    // Coming back to the desk changes nothing the clerk typed or the bill shows: the NOP prefix
    // and today's date go only into empty boxes, the lists are renewed keeping their texts.
    if (db_) {
        try {
            const auto seting = db_->select(SpptSeting::Table, {}, {}, 1);
            if (!seting.empty()) {
                // The desk's own running figure: neither the payments waiting at the transaction
                // desks for their receipt nor another desk's figure are its.
                l_jalan->setText(QString::number(share_.amount().wholeRupiah()));
                if (rec->txt_nosppt->text().isEmpty())
                    rec->txt_nosppt->setText(db::asText(seting.front()[SpptSeting::KodeWilayah]));
            }
        } catch (const std::exception&) {
        }
    }
    if (t_tgl->text().isEmpty()) t_tgl->setText(text::shortDate(sys::today()));
    rec->fillLists(db_.get(), !hamletsFilled_);
    hamletsFilled_ = true;
    if (db_) {
        try {
            ui::refillCombo(Combo1, sppt::groupNames(*db_));
        } catch (const std::exception&) {
        }
    }
    if (admitted && firstBoxNext_) {
        // Shown by the gate: the clerk begins with the tax number, whichever box had the focus
        // when the form stepped aside.
        firstBoxNext_ = false;
        taxforms::focus(rec->txt_nosppt);
    }
    if (!admitted) {
        // Every fresh opening asks the tax password first; the gate shows the form.
        firstBoxNext_ = true;
        hide();
        auto* gate = forms::get<Frm_Pasword>();
        gate->show();
        gate->l_index->setText(QStringLiteral("byrsppt"));
    }
}

void Frm_SPPT_bayar::bersih() {
    t_bayar->clear();
    rec->t_pajak->clear();
    rec->txt_nosppt->clear();
    rec->t_namawp->clear();
}

void Frm_SPPT_bayar::Proses() {
    L_DATA->setText(QStringLiteral("BARU"));
    const QString nop = rec->txt_nosppt->text();
    if (db_) {
        try {
            const auto ids = sppt::rowsOfNop(*db_, nop);
            if (!ids.empty()) {
                const auto row = sppt::masterRow(*db_, ids.front());
                if (sppt::isPaid(row[SpptMaster::TglBayar])) {
                    ui::msgBox(QStringLiteral("Pajak NOP ") + db::asText(row[SpptMaster::No_SPPT]) +
                                   QStringLiteral(" AN. ") + db::asText(row[SpptMaster::Nama]) +
                                   QStringLiteral(" sebesar Rp ") +
                                   text::groupedRupiah(sppt::moneyOf(row[SpptMaster::TarifPajak])) +
                                   QStringLiteral(" telah dibayar pada tanggal ") +
                                   db::asText(row[SpptMaster::TglBayar]),
                               ui::OKOnly | ui::Critical, QStringLiteral("PERINGATAN"));
                    bersih();
                    return;
                }
                taxforms::focus(t_bayar);
                L_DATA->setText(QStringLiteral("EDIT"));
                rec->showRecord(row);
            }
        } catch (const std::exception& e) {
            // A bill that cannot be read is told, never shown as Rp 0 nor said to be missing.
            taxforms::reportFailure(e, false);
            rec->t_pajak->clear();
            rec->t_namawp->clear();
            L_DATA->setText(QString());
            return;
        }
    }
    const QString key = Combo1->currentText();
    if (!key.isEmpty() && key != rec->c_kelompok->currentText()) {
        if (ui::msgBox(QStringLiteral("Maaf, kelompok dan kunci kelompok tidak sama\r\nApa pingin mengulang?"),
                       ui::YesNo | ui::Critical | ui::NoGoesOn, kWarning) == ui::Answer::Yes) {
            bersih();
            taxforms::focus(rec->txt_nosppt);
            return;
        }
    }
    if (L_DATA->text() == QLatin1String("BARU")) {
        ui::msgBox(QStringLiteral("Maaf, Data belum ada"), ui::OKOnly | ui::Critical, kWarning);
        bersih();
    }
}

void Frm_SPPT_bayar::c_kelompok_Click() {
    if (!db_) return;
    try {
        const auto rows = db_->select(SpptKelompok::Table,
                                      db::Criteria::eq(SpptKelompok::NamaKelompok,
                                                       rec->c_kelompok->currentText()), {}, 1);
        if (!rows.empty()) t_pembayar->setText(db::asText(rows.front()[SpptKelompok::Pengelola]));
    } catch (const std::exception&) {
    }
}

void Frm_SPPT_bayar::t_bayar_KeyUp(int) {
    const auto cash = text::readAmount(t_bayar->text());
    if (cash && !cash->isZero()) {
        l_layar->setText(text::groupedRupiah(*cash));
        l_Ketbyr->setText(QStringLiteral("Pembayaran"));
    } else {
        const auto bill = text::readAmount(rec->t_pajak->text());
        l_layar->setText(bill ? text::groupedRupiah(*bill) : QString());
        l_Ketbyr->setText(QStringLiteral("Tagihan Pajak"));
    }
}

void Frm_SPPT_bayar::t_bayar_Enter() {
    if (t_bayar->text().isEmpty()) t_bayar->setText(rec->t_pajak->text());
    const auto cash = text::readAmount(t_bayar->text());
    const auto bill = text::readAmount(rec->t_pajak->text());
    if (!cash) {
        ui::msgBox(text::amountRefusedMessage(t_bayar->text()), ui::OKOnly | ui::Critical);
        return;
    }
    const auto change = text::checkedSub(*cash, bill.value_or(text::Money()));
    l_layar->setText(change ? text::groupedRupiah(*change) : QString());
    l_Ketbyr->setText(QStringLiteral("Kembalian"));
    Command1->setEnabled(true);
    taxforms::focus(Command1);
}

void Frm_SPPT_bayar::Command1_Click() {
    // Simpan holds the focus and is disabled here: a refusal gives the keyboard back to the box
    // at fault (Qt would hand it on to the bill's amount).
    Command1->setEnabled(false);
    const QDate d = text::readDate(t_tgl->text());
    if (!d.isValid()) {
        ui::msgBox(QStringLiteral(" Pengisian data tanggal salah"), ui::OKOnly,
                   taxhost::current().programTitle());
        ui::backTo(t_tgl);
        return;
    }
    t_tgl->setText(text::shortDate(d));
    const sppt::TaxAmount bill = sppt::readTaxAmount(rec->t_pajak->text());
    if (!bill.value) {
        ui::msgBox(bill.refusal, ui::OKOnly | ui::Critical);
        ui::backTo(rec->t_pajak);
        return;
    }
    const auto cash = text::readAmount(t_bayar->text());
    if (!cash) {
        ui::msgBox(text::amountRefusedMessage(t_bayar->text()), ui::OKOnly | ui::Critical);
        ui::backTo(t_bayar);
        return;
    }
    if (!db_) return;
    sppt::Payment p;
    p.nop = rec->txt_nosppt->text();
    p.date = t_tgl->text();
    p.time = text::timeText(sys::now().time());
    p.amount = *bill.value;
    p.payer = t_pembayar->text();
    p.officer = t_tugas->text();
    p.group = rec->c_kelompok->currentText();
    p.cash = *cash;
    sppt::PayResult r;
    try {
        r = sppt::pay(*db_, p);
    } catch (const std::exception& e) {
        taxforms::reportFailure(e, true);
        Timer1_Timer();   // Simpan as the boxes stand, for another try
        ui::backTo(Command1);
        return;
    }
    switch (r.outcome) {
    case sppt::PayOutcome::AlreadyPaid:
        ui::msgBox(QStringLiteral("Pajak NOP ") + p.nop + QStringLiteral(" AN. ") +
                       db::asText(r.firstRow[SpptMaster::Nama]) + QStringLiteral(" sebesar Rp ") +
                       text::groupedRupiah(sppt::moneyOf(r.firstRow[SpptMaster::TarifPajak])) +
                       QStringLiteral(" telah dibayar pada tanggal ") + r.paidDate,
                   ui::OKOnly | ui::Critical, QStringLiteral("PERINGATAN"));
        bersih();
        ui::backTo(rec->txt_nosppt);
        return;
    case sppt::PayOutcome::TotalOverflow:
        ui::msgBox(QStringLiteral("Jumlah jalan terlalu besar: nolkan dulu (mem 0)"),
                   ui::OKOnly | ui::Critical);
        ui::backTo(Command2);
        return;
    case sppt::PayOutcome::Paid:
        break;
    }
    if (r.hasTotal) {
        share_.paid(p.amount);
        l_jalan->setText(QString::number(share_.amount().wholeRupiah()));
    }
    // The paid bill goes from the desk whole, its payer's address and group too: nothing of it
    // is offered with the next bill. The payer, the officer, the date and the group key stay.
    rec->clearRecord();
    bersih();
    taxforms::focus(rec->txt_nosppt);
}

void Frm_SPPT_bayar::Command2_Click() {
    if (!db_) return;
    try {
        // Zeroes this desk's payments only: the batches waiting at the transaction desks for
        // their receipt and the other desks' figures stay in the running total.
        share_.zero(*db_);
        l_jalan->setText(QStringLiteral("0"));
    } catch (const std::exception& e) {
        taxforms::reportFailure(e, true);
    }
}

void Frm_SPPT_bayar::etung() {
    // A desk without a bill has no amount to write out.
    const auto bill = text::readAmount(rec->t_pajak->text(), /*allowSign=*/true);
    ui::setText(e_tung, bill && !bill->isZero() ? common::etung(*bill) : QString());
}

void Frm_SPPT_bayar::Timer1_Timer() {
    l_jam->setText(text::timeText(sys::now().time()));
    const auto bill = text::readAmount(rec->t_pajak->text());
    Command1->setEnabled(bill && bill->units() > 0 && !t_bayar->text().isEmpty());
    if (rec->txt_nosppt->text().isEmpty()) bersih();
    etung();
}
