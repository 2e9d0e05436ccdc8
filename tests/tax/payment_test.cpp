// The payment transaction form: search, payment, zeroing with and without the receipt, the
// receipt record and its numbering, the recap, and every refusal that must zero nothing.
#include "tax/Frm_SPPT_bayar.h"
#include "tax/Isi_BayarNJOP.h"
#include "tax/SpptRecordPanel.h"
#include "tax/frm_carisppt.h"
#include "tax_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <functional>
#include <memory>

#include "platform/office/CellFit.h"
#include "platform/office/Letter.h"
#include "platform/office/Package.h"
#include "platform/office/Workbook.h"
#include "platform/sys/Paths.h"
#include "platform/ui/BoundGrid.h"
#include <QTest>
#include "platform/ui/Fit.h"
#include "platform/ui/Timer.h"
#include "support/AtLetter.h"
#include "support/DiskRefusal.h"
#include "support/NoPrinter.h"

#include <cerrno>

namespace {

class Payment : public TaxOffice {
protected:
    void SetUp() override {
        TaxOffice::SetUp();
        addGroup(1, s("KELOMPOK I"));
        addBill(s("N1"), s("AMIN"), 1000000, s("KELOMPOK I"), s(""), s("RT 01 RW 02"));
        addBill(s("N2"), s("BUDI"), 525000);
        addBill(s("N3"), s("CICI"), 75000);
    }
    Isi_BayarNJOP* open() {
        auto* f = forms::get<Isi_BayarNJOP>();
        f->show();
        return f;
    }
    void pay(Isi_BayarNJOP* f, const QString& nop) {
        f->t_njop->setText(nop);
        f->Proses();
        f->cmd_simpan_Click();
    }
    void setFlag(int v) {
        office->open(QString::fromUtf8(dbfile::NjopSystem))
            ->update(NjopSystem::Table, {}, {{NjopSystem::CetakKwitansi, v}});
    }
    int prints() const {
        int n = 0;
        for (const auto& st : office->launcher().starts)
            if (st.kind == sys::RecordingLauncher::Start::Print) ++n;
        return n;
    }
    QStringList recaps() const {
        return QDir(office->path(s("DataLaporan"))).entryList({s("Rekap PBB *.xlsx")});
    }
};

TEST_F(Payment, ActivationFillsDateGroupsTotalFlagAndHoldsTheMainWindow) {
    // A batch left in the file, and a payment of the main program's desk, which is in no batch.
    sppt->insert(SpptShow::Table, {s("N9"), s("KEMARIN")});
    sppt->update(SpptShow::Table, {}, {{SpptShow::Jumlah, 2500000}, {SpptShow::Penyetor, s("Wati")}});
    setTotal(2600000);
    setFlag(0);
    auto* f = open();
    EXPECT_EQ(f->t_tgl->text(), "09-03-2026");
    EXPECT_EQ(f->Combo1->count(), 1);
    EXPECT_EQ(f->t_kelompok->count(), 1);
    EXPECT_EQ(f->l_jalan->text(), "2.500.000");
    EXPECT_FALSE(f->c_kwi->isChecked());
    EXPECT_FALSE(window->isEnabled());
}

// No printer on the desk: the receipt and the recap are written, neither is handed to the word
// processor (which would say it had printed), and the clerk is told so and where each lies.
TEST_F(Payment, AReceiptAndRecapWithNoPrinterAreToldWithWhereTheyLie) {
    auto* f = open();
    ASSERT_TRUE(f->c_kwi->isChecked());
    f->t_stor->setEditText(s("Pak Lurah"));
    pay(f, s("N1"));
    pay(f, s("N2"));
    f->Timer1->tick();
    support::NoPrinter desk;
    f->Command1_Click();
    ASSERT_EQ(boxes->boxes.size(), 2u) << shown().toStdString();
    EXPECT_EQ(total(), 0) << "the zeroing stands";
    const struct {
        const char* what;
        const char* kind;
        const char* named;   // how the office names it: the program folder's file, DataLaporan's
    } told[] = {{"Kwitansi", ".docx", "Kwitansi-"}, {"Rekapitulasi", ".xlsx", "DataLaporan\\Rekap PBB "}};
    for (size_t i = 0; i < 2; ++i) {
        const QString lead = s(told[i].what) + s(" tidak dapat dicetak: tidak ada printer atau printer menolak "
                                                  "pekerjaan ini.\nHasil cetakan disimpan di ");
        const QString text = boxes->boxes[i].text;
        ASSERT_TRUE(text.startsWith(lead)) << text.toStdString();
        // Named as the office names it, and found there.
        const QString saved = sys::mapPath(text.mid(lead.size()));
        EXPECT_TRUE(text.mid(lead.size()).startsWith(s(told[i].named))) << text.toStdString();
        EXPECT_TRUE(saved.endsWith(s(told[i].kind))) << saved.toStdString();
        EXPECT_TRUE(QFileInfo(saved).isFile()) << saved.toStdString();
    }
    office::Letter kept;
    ASSERT_TRUE(kept.open(sys::mapPath(boxes->boxes[0].text.section(s("disimpan di "), 1))));
    EXPECT_TRUE(kept.text().contains(s("PAK LURAH")));
    EXPECT_FALSE(desk.handedToWordProcessor());
}

TEST_F(Payment, TwoPaymentsThenZeroingPrintsANumberedReceiptAndItsRecap) {
    auto* f = open();
    ASSERT_TRUE(f->c_kwi->isChecked());
    f->t_stor->setEditText(s("Pak Lurah"));
    pay(f, s("N1"));
    pay(f, s("N2"));
    EXPECT_TRUE(boxes->boxes.empty()) << shown().toStdString();
    EXPECT_EQ(total(), 1525000);
    EXPECT_EQ(f->l_jalan->text(), "1.525.000");
    EXPECT_EQ(rowsOf(SpptShow::Table).size(), 2u);
    EXPECT_EQ(rowsOf(SpptBayar::Table).size(), 2u);
    EXPECT_EQ(txt(billsOf(s("N1"))[0][SpptMaster::TglBayar]), "09-03-2026");
    f->Timer1->tick();

    f->Command1_Click();
    EXPECT_TRUE(boxes->boxes.empty()) << shown().toStdString();
    const db::Row r = receipt();
    EXPECT_EQ(txt(r[KwitansiKasir::Tanggal]), "9 Maret 2026");
    EXPECT_EQ(r[KwitansiKasir::NoBukti].toInt(), 0);
    EXPECT_EQ(txt(r[KwitansiKasir::Penyetor]), "PAK LURAH");
    EXPECT_EQ(txt(r[KwitansiKasir::Pembayar]), "PAK LURAH");
    EXPECT_EQ(txt(r[KwitansiKasir::Jumlah]), "Rp 1.525.000,-");
    EXPECT_EQ(txt(r[KwitansiKasir::Terbilang]), "  SATU JUTA LIMA RATUS DUA PULUH LIMA  RIBU RUPIAH");
    EXPECT_EQ(txt(r[KwitansiKasir::Keperluan]), "Pembayaran PBB Data sebagaimana terlampir");
    EXPECT_EQ(total(), 0);
    EXPECT_TRUE(rowsOf(SpptShow::Table).empty());
    EXPECT_EQ(f->l_jalan->text(), "");
    EXPECT_EQ(f->Frame2->title(), "");
    EXPECT_EQ(f->e_tung->text(), "") << "no amount in words beside a zeroed total";
    EXPECT_EQ(prints(), 2) << "the receipt and the recap";
    // The template itself is never saved over.
    EXPECT_EQ(office::Letter().open(office->path(s("kwitansi.doc"))), true);

    // The recap lists both payments, amounts as text cells, and their sum.
    ASSERT_EQ(recaps().size(), 1);
    office::Workbook book;
    ASSERT_TRUE(book.open(office->path(s("DataLaporan/") + recaps().front())));
    office::Sheet* sh = book.sheet(0);
    ASSERT_NE(sh, nullptr);
    EXPECT_EQ(txt(sh->value(1, 1)), "REKAPITULASI PEMBAYARAN PBB");
    EXPECT_EQ(txt(sh->value(2, 1)), "Pada hari Senin, 9 Maret 2026 No. Bukti 0");
    EXPECT_EQ(txt(sh->value(3, 1)), "yang dibayar oleh Sdr. Pak Lurah");
    EXPECT_EQ(txt(sh->value(6, 2)), "N1");
    EXPECT_EQ(txt(sh->value(6, 3)), "AMIN");
    EXPECT_EQ(txt(sh->value(6, 5)), "1.000.000");
    EXPECT_EQ(txt(sh->value(7, 5)), "525.000");
    EXPECT_EQ(sh->value(7, 5).typeId(), QMetaType::QString);
    EXPECT_EQ(txt(sh->value(8, 1)), "JUMLAH");
    EXPECT_EQ(txt(sh->value(8, 5)), "1.525.000");
}

// The recap is the paper that names the objects paid: each NOP stands whole on its line in the
// printed sheet, and a name or address longer than its column wraps onto a taller row.
TEST_F(Payment, TheRecapShowsEachNopWholeAndWrapsALongName) {
    const QString nop1 = s("32.02.100.006.001-0023.0"), nop2 = s("32.02.100.006.014-0107.7");
    const QString longName = s("HAJI MUHAMMAD ABDURRAHMAN SUPRIATNA");
    addBill(nop1, longName, 250000, s("KELOMPOK I"), s(""), s("KAMPUNG CIBODAS RT 01 RW 02 DUSUN KRAJAN"));
    addBill(nop2, s("ENENG"), 125000);
    auto* f = open();
    f->t_stor->setEditText(s("Pak Lurah"));
    pay(f, nop1);
    pay(f, nop2);
    f->Timer1->tick();
    f->Command1_Click();
    EXPECT_TRUE(boxes->boxes.empty()) << shown().toStdString();
    ASSERT_EQ(recaps().size(), 1);
    const QString path = office->path(s("DataLaporan/") + recaps().front());
    office::Workbook book;
    ASSERT_TRUE(book.open(path));
    office::Sheet* sh = book.sheet(0);
    ASSERT_NE(sh, nullptr);
    EXPECT_EQ(txt(sh->value(6, 2)), nop1);
    EXPECT_EQ(txt(sh->value(7, 2)), nop2);
    // The column as the spreadsheet program lays it out in the workbook's normal font.
    const office::detail::Face normal{s("Calibri"), 11};
    ASSERT_GT(office::detail::textWidth(nop1, normal), 0) << "fonts can be measured";
    for (const QString& nop : {nop1, nop2})
        EXPECT_LE(office::detail::textWidth(nop, normal), office::detail::textAreaOf(sh->columnWidth(2)))
            << nop.toStdString() << " in a column of " << sh->columnWidth(2);
    EXPECT_LE(sh->columnWidth(1) + sh->columnWidth(2) + sh->columnWidth(3) + sh->columnWidth(4) + sh->columnWidth(5), 90)
        << "the five columns still fit a page's width";
    // The long name's row is as tall as its wrapped lines, the short one's is not.
    office::detail::Package p;
    ASSERT_TRUE(p.read(path));
    QString sheet;
    for (const QString& n : p.names())
        if (n.startsWith(s("xl/worksheets/sheet")) && sheet.isEmpty()) sheet = QString::fromUtf8(p.get(n));
    ASSERT_FALSE(sheet.isEmpty());
    const auto height = [&](int row) {
        const QRegularExpression re(s("<row [^>]*r=\"%1\"[^>]*>").arg(row));
        const QString tag = re.match(sheet).captured(0);
        const QRegularExpression ht(s("ht=\"([0-9.]+)\""));
        return ht.match(tag).hasMatch() ? ht.match(tag).captured(1).toDouble() : 15.0;
    };
    EXPECT_GE(height(6), 30.0) << sheet.toStdString();
    EXPECT_LT(height(7), 30.0);
}

TEST_F(Payment, ReceiptNumbersRunPerDay) {
    auto* f = open();
    f->t_stor->setEditText(s("Budi"));
    const auto oneReceipt = [&](const char* nop) {
        pay(f, s(nop));
        f->Command1_Click();
        return receipt()[KwitansiKasir::NoBukti].toInt();
    };
    EXPECT_EQ(oneReceipt("N1"), 0);
    EXPECT_EQ(txt(receipt()[KwitansiKasir::Keperluan]), "Pembayaran PBB NJOPN1an. AMIN\r\nRT 01 RW 02");
    EXPECT_EQ(oneReceipt("N2"), 1);
    f->t_tgl->setText(s("10-03-2026"));
    EXPECT_EQ(oneReceipt("N3"), 0);
    EXPECT_EQ(txt(receipt()[KwitansiKasir::Tanggal]), "10 Maret 2026");
    EXPECT_TRUE(recaps().isEmpty()) << "one payment: no recap";
    EXPECT_TRUE(boxes->boxes.empty()) << shown().toStdString();
}

TEST_F(Payment, ZeroingWithoutTheFlagMakesNoReceipt) {
    setFlag(0);
    auto* f = open();
    f->t_stor->setEditText(s("Budi"));
    pay(f, s("N1"));
    const db::Row before = receipt();
    f->Command1_Click();
    EXPECT_EQ(total(), 0);
    EXPECT_TRUE(rowsOf(SpptShow::Table).empty());
    EXPECT_EQ(receipt(), before);
    EXPECT_EQ(prints(), 0);
    // Nothing left: "Beres".
    f->Command1_Click();
    EXPECT_EQ(boxes->last().text, "Beres");
}

TEST_F(Payment, RefusalsAtTheDesk) {
    addBill(s("LUNAS"), s("DEDI"), 1000, s("KELOMPOK I"), s("01-03-2026"));
    sppt->insert(SpptBayar::Table, {s("LUNAS"), s("01-03-2026"), s("08:00:00"), 1000, s("ibu dedi")});
    auto* f = open();
    // No payer: no search.
    f->t_njop->setText(s("N1"));
    QTest::keyClick(f->t_njop, Qt::Key_Return);
    EXPECT_EQ(boxes->last().text, "Mohon isikan dulu nama yang membayar");
    EXPECT_EQ(f->t_nama->text(), "");
    f->t_stor->setEditText(s("Budi"));
    // A paid bill.
    f->t_njop->setText(s("LUNAS"));
    f->Proses();
    EXPECT_EQ(boxes->last().text, "Telah dibayar pada tanggal 01-03-2026\r\ndibayar oleh IBU DEDI");
    EXPECT_FALSE(f->cmd_simpan->isEnabled());
    EXPECT_EQ(f->t_njop->text(), "");
    // An unknown NOP (letter case counts).
    f->t_njop->setText(s("n1"));
    f->Proses();
    EXPECT_EQ(boxes->last().text, "Maaf NOP n1 tidak ditemukan");
    // A date that is no date, an amount the reader refuses.
    f->t_njop->setText(s("N1"));
    f->Proses();
    f->t_tgl->setText(s("31-02-2026"));
    f->cmd_simpan_Click();
    EXPECT_EQ(boxes->last().text, "Maaf seting tanggal anda salah");
    f->t_tgl->setText(s("09-03-2026"));
    f->t_nwp->setText(s("1.5"));
    f->cmd_simpan_Click();
    EXPECT_EQ(boxes->last().icon, ui::Critical);
    EXPECT_TRUE(rowsOf(SpptBayar::Table).size() == 1u && rowsOf(SpptShow::Table).empty());
    EXPECT_EQ(total(), 0);
}

// A bill whose tax is a word (another program's write): the tax file is told, no bill of Rp 0 is
// shown or can be paid, and the NOP is not said to be missing.
TEST_F(Payment, ABillWhoseTaxIsNoNumberIsToldAsDamageNeverAsRpZero) {
    sppt->exec(QStringLiteral("UPDATE \"%1\" SET \"%2\" = 'abc' WHERE \"%3\" = 'N2'")
                   .arg(s(SpptMaster::Table), layouts::spptMaster().fields[SpptMaster::TarifPajak].name,
                        layouts::spptMaster().fields[SpptMaster::No_SPPT].name));
    auto* f = open();
    f->t_stor->setEditText(s("Budi"));
    boxes->clear();
    f->t_njop->setText(s("N2"));
    f->Proses();
    ASSERT_EQ(boxes->boxes.size(), 1u) << shown().toStdString();
    EXPECT_EQ(boxes->boxes[0].text,
              QStringLiteral("Berkas sppt.mdb rusak atau versi lama: tabel \"Master\": isi field \"%1\" bukan angka")
                  .arg(layouts::spptMaster().fields[SpptMaster::TarifPajak].name));
    EXPECT_EQ(f->t_nwp->text(), "");
    EXPECT_EQ(f->t_nama->text(), "");
    EXPECT_FALSE(f->cmd_simpan->isEnabled());
    EXPECT_EQ(f->t_njop->text(), "N2") << "what was typed stays";
    f->cmd_simpan_Click();
    EXPECT_TRUE(rowsOf(SpptBayar::Table).empty());
    EXPECT_EQ(total(), 0);
}

// The payment records what the boxes hold: a NOP edited after the search to one that is not in
// Master still gets its Bayar and Show rows and its amount; no Master row changes. A bill paid
// meanwhile at another desk is still refused.
TEST_F(Payment, APaymentRecordsWhatTheBoxesHold) {
    auto* f = open();
    f->t_stor->setEditText(s("Budi"));
    f->t_njop->setText(s("N1"));
    f->Proses();
    f->t_njop->setText(s("N9"));
    f->t_nama->setText(s("ORANG LAIN"));
    boxes->clear();
    f->cmd_simpan_Click();
    EXPECT_TRUE(boxes->boxes.empty()) << shown().toStdString();
    EXPECT_EQ(total(), 1000000);
    EXPECT_EQ(f->l_jalan->text(), "1.000.000");
    const auto bayar = rowsOf(SpptBayar::Table);
    ASSERT_EQ(bayar.size(), 1u);
    EXPECT_EQ(txt(bayar[0][SpptBayar::NOP]), "N9");
    EXPECT_EQ(bayar[0][SpptBayar::BesarBayar].toLongLong(), 1000000);
    EXPECT_EQ(txt(bayar[0][SpptBayar::Penyetor]), "Budi");
    const auto show = rowsOf(SpptShow::Table);
    ASSERT_EQ(show.size(), 1u);
    EXPECT_EQ(txt(show[0][SpptShow::NOP]), "N9");
    EXPECT_EQ(txt(show[0][SpptShow::Nama]), "ORANG LAIN");
    EXPECT_EQ(txt(billsOf(s("N1"))[0][SpptMaster::TglBayar]), "") << "Master is not touched";
    EXPECT_EQ(f->t_njop->text(), "");

    // Shown unpaid here, paid at another desk before "Bayar": refused, nothing recorded.
    f->t_njop->setText(s("N2"));
    f->Proses();
    sppt->update(SpptMaster::Table, db::Criteria::eq(SpptMaster::No_SPPT, s("N2")),
                 {{SpptMaster::TglBayar, s("08-03-2026")}});
    f->cmd_simpan_Click();
    EXPECT_EQ(boxes->last().text, "Telah dibayar pada tanggal 08-03-2026\r\ndibayar oleh ");
    EXPECT_EQ(rowsOf(SpptBayar::Table).size(), 1u);
    EXPECT_EQ(total(), 1000000);
}

// The large figures: the bill in 72 point, the running total in 48 point bold.
TEST_F(Payment, TheFiguresAreLarge) {
    auto* f = open();
    EXPECT_EQ(f->Label7->font().pointSize(), 72);
    EXPECT_EQ(f->l_jalan->font().pointSize(), 48);
    EXPECT_TRUE(f->l_jalan->font().bold());
    // The window still fits the screen with a bill of ten million and a large batch.
    f->t_nwp->setText(s("10.000.000"));
    f->Timer1->tick();
    f->t_stor->setEditText(s("Budi"));
    sppt->update(SpptMaster::Table, db::Criteria::eq(SpptMaster::No_SPPT, s("N1")),
                 {{SpptMaster::TarifPajak, 99999999}});
    pay(f, s("N1"));
    ASSERT_EQ(f->l_jalan->text(), "99.999.999");
    f->activate();
    EXPECT_LE(f->sizeHint().width(), 1366);
    EXPECT_LE(f->minimumSizeHint().width(), 1366);
}

TEST_F(Payment, ARefusedReceiptZeroesNothingAndTakesNoNumber) {
    auto* f = open();
    f->t_stor->setEditText(s("Budi"));
    pay(f, s("N1"));
    const db::Row before = receipt();
    // An empty header.
    office->open(QString::fromUtf8(dbfile::KwitansiKasir))
        ->update(KwitansiKasir::Table, {}, {{KwitansiKasir::Kabupaten, s("")}});
    f->Command1_Click();
    EXPECT_EQ(boxes->last().text, "Seting dulu baru cetak ulang");
    EXPECT_EQ(host->settingsShown, 1);
    EXPECT_EQ(total(), 1000000);
    EXPECT_EQ(rowsOf(SpptShow::Table).size(), 1u);
    // No receipt document.
    office->open(QString::fromUtf8(dbfile::KwitansiKasir))
        ->update(KwitansiKasir::Table, {}, {{KwitansiKasir::Kabupaten, s("KOP")}});
    ASSERT_TRUE(QFile::remove(office->path(s("kwitansi.doc"))));
    f->Command1_Click();
    EXPECT_TRUE(boxes->last().text.contains(s("kwitansi.doc")));
    EXPECT_EQ(total(), 1000000);
    EXPECT_EQ(rowsOf(SpptShow::Table).size(), 1u);
    EXPECT_EQ(receipt()[KwitansiKasir::NoBukti], before[KwitansiKasir::NoBukti]);
    EXPECT_EQ(prints(), 0);
}

// A receipt header the disk cannot read now is no header to set up again: the clerk is told why,
// nothing is zeroed, no number taken, the settings are not opened.
TEST_F(Payment, AReceiptHeaderThatCannotBeReadIsToldByItsCause) {
    auto* f = open();
    f->t_stor->setEditText(s("Budi"));
    pay(f, s("N1"));
    const db::Row before = receipt();
    boxes->clear();
    {
        FailingWrites disk;
        disk.failReadsOf({QString::fromUtf8(dbfile::KwitansiKasir)});
        boxes->push(ui::Answer::Ok);
        f->Command1_Click();
    }
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_TRUE(boxes->boxes[0].text.contains(db::Unreadable(QString::fromUtf8(dbfile::KwitansiKasir)).message()))
        << boxes->describe().toStdString();
    EXPECT_EQ(host->settingsShown, 0);
    EXPECT_EQ(total(), 1000000);
    EXPECT_EQ(rowsOf(SpptShow::Table).size(), 1u);
    EXPECT_EQ(receipt()[KwitansiKasir::NoBukti], before[KwitansiKasir::NoBukti]);
    EXPECT_EQ(prints(), 0);
}

// A zeroing with the receipt whose commit fails past its point (the folder sync after the
// super-journal's deletion): the record is written and the batch zeroed, so the clerk reads the
// data layer's words alone, never under "Data pajak tidak tersimpan", and where the receipt that
// was not printed lies (the recap of several payments too). Nothing is printed; the zeroing
// asked again finds the batch gone, as the message says it will.
TEST_F(Payment, AZeroingPerhapsStoredKeepsItsReceiptUnprintedAndSaysWhere) {
    const struct {
        std::vector<const char*> nops;
        const char* amount;
    } cases[] = {{{"N1"}, "Rp 1.000.000,-"}, {{"N2", "N3"}, "Rp 600.000,-"}};
    for (const auto& c : cases) {
        const bool several = c.nops.size() > 1;
        SCOPED_TRACE(several ? "two payments" : "one payment");
        FailingWrites disk;   // before the desk opens its files
        auto* f = open();
        ASSERT_TRUE(f->c_kwi->isChecked());
        f->t_stor->setEditText(s("Pak Lurah"));
        for (const char* nop : c.nops) pay(f, s(nop));
        boxes->clear();
        disk.failFolderSyncAfterCommit();
        f->Command1_Click();
        ASSERT_TRUE(disk.failed());
        disk.failWrite(0, 0);

        // What is stored: the receipt record, the batch zeroed.
        const db::Row r = receipt();
        EXPECT_EQ(txt(r[KwitansiKasir::Tanggal]), "9 Maret 2026");
        EXPECT_EQ(txt(r[KwitansiKasir::Penyetor]), "PAK LURAH");
        EXPECT_EQ(txt(r[KwitansiKasir::Jumlah]), c.amount);
        EXPECT_TRUE(rowsOf(SpptShow::Table).empty());
        EXPECT_EQ(total(), 0);
        EXPECT_EQ(prints(), 0) << "nothing printed for a payment that may not stand";

        // What the clerk is told: one box, in the data layer's words, and where the receipt is.
        ASSERT_EQ(boxes->boxes.size(), 1u) << shown().toStdString();
        const QString told = boxes->last().text;
        EXPECT_TRUE(told.startsWith(db::CommitUnknown(s("disk gagal menulisnya")).message())) << told.toStdString();
        EXPECT_FALSE(told.contains(s("tidak tersimpan"))) << told.toStdString();
        const QString lead = s("\r\nKwitansi belum dicetak; kwitansinya tersimpan di ");
        const qsizetype at = told.indexOf(lead);
        ASSERT_GE(at, 0) << told.toStdString();
        const QString kept = QDir::fromNativeSeparators(told.mid(at + lead.size()).section(s(".docx"), 0, 0) + s(".docx"));
        office::Letter letter;
        ASSERT_TRUE(letter.open(kept)) << kept.toStdString();
        EXPECT_TRUE(letter.text().contains(s("PAK LURAH"))) << letter.text().toStdString();
        EXPECT_EQ(told.contains(s("\r\nRekapitulasinya tersimpan di ")), several);
        if (several) {
            ASSERT_EQ(recaps().size(), 1);
            EXPECT_TRUE(told.contains(s("tersimpan di DataLaporan\\") + recaps().front() + s("."))) << told.toStdString();
        }
        EXPECT_TRUE(told.endsWith(s("Bila Mengenolkan memory sesudah ini menjawab \"Beres\", pembayaran ini sudah "
                                    "tercatat: cetaklah kwitansinya dari berkas itu.")))
            << told.toStdString();

        // As told: zeroing again finds nothing in memory.
        boxes->clear();
        f->Command1_Click();
        EXPECT_EQ(boxes->last().text, "Beres");
        EXPECT_EQ(prints(), 0);
        forms::unloadAll();
    }
}

TEST_F(Payment, ZeroingAsksForThePayerFromTheBatch) {
    sppt->insert(SpptShow::Table, {s("N1"), s("AMIN")});
    sppt->update(SpptShow::Table, {}, {{SpptShow::Penyetor, s("Wati")}});
    setTotal(1000);
    auto* f = open();
    f->Command1_Click();
    EXPECT_EQ(boxes->last().text, "Isikan Penyetornya dulu deh...");
    EXPECT_EQ(f->t_stor->currentText(), "Wati");
    EXPECT_EQ(total(), 1000);
}

// Two desks on one office folder, each a form of its own over its own connection: each
// desk's receipt and zeroing take only the payments it took, whatever the other took meanwhile.
TEST_F(Payment, TwoDesksEachReceiptCarriesOnlyItsOwnPayments) {
    auto* a = open();
    auto other = std::make_unique<Isi_BayarNJOP>();
    Isi_BayarNJOP* b = other.get();
    b->show();
    a->t_stor->setEditText(s("Amin"));
    b->t_stor->setEditText(s("Budi"));
    pay(a, s("N1"));
    pay(b, s("N2"));
    pay(a, s("N3"));
    ASSERT_EQ(rowsOf(SpptShow::Table).size(), 3u);

    a->Command1_Click();
    EXPECT_TRUE(boxes->boxes.empty()) << shown().toStdString();
    EXPECT_EQ(txt(receipt()[KwitansiKasir::Penyetor]), "AMIN");
    EXPECT_EQ(txt(receipt()[KwitansiKasir::Jumlah]), "Rp 1.075.000,-");
    ASSERT_EQ(recaps().size(), 1);
    {
        office::Workbook book;
        ASSERT_TRUE(book.open(office->path(s("DataLaporan/") + recaps().front())));
        EXPECT_EQ(txt(book.sheet(0)->value(6, 2)), "N1");
        EXPECT_EQ(txt(book.sheet(0)->value(7, 2)), "N3");
        EXPECT_EQ(txt(book.sheet(0)->value(8, 5)), "1.075.000");
    }
    // The other desk's payment is still its batch, on its own receipt.
    const auto left = rowsOf(SpptShow::Table);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(txt(left[0][SpptShow::NOP]), "N2");
    b->Command1_Click();
    EXPECT_TRUE(boxes->boxes.empty()) << shown().toStdString();
    EXPECT_EQ(txt(receipt()[KwitansiKasir::Penyetor]), "BUDI");
    EXPECT_EQ(txt(receipt()[KwitansiKasir::Jumlah]), "Rp 525.000,-");
    EXPECT_TRUE(txt(receipt()[KwitansiKasir::Keperluan]).startsWith(s("Pembayaran PBB NJOPN2an. BUDI")));
    EXPECT_TRUE(rowsOf(SpptShow::Table).empty());

    // Zeroing without the receipt leaves the other desk's batch too.
    setFlag(0);
    a->activate();
    b->activate();
    ASSERT_FALSE(a->c_kwi->isChecked());
    addBill(s("N4"), s("DEDI"), 1000);
    pay(b, s("N4"));
    addBill(s("N5"), s("EKO"), 2000);
    pay(a, s("N5"));
    a->Command1_Click();
    const auto kept = rowsOf(SpptShow::Table);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(txt(kept[0][SpptShow::NOP]), "N4");
    b->close();
    other.reset();
}

// A desk that took money shows, receipts and zeroes its own batch whatever another desk on the
// folder took and zeroed meanwhile: the main program's desk and its "mem 0", or a second
// transaction desk zeroing with or without its receipt. The stored running total is what still
// waits for its receipt.
TEST_F(Payment, ADeskKeepsItsOwnBatchWhateverAnotherDeskZeroes) {
    struct Case {
        const char* what;
        std::function<void()> other;
    };
    std::unique_ptr<Isi_BayarNJOP> second;
    const auto otherDesk = [&](bool receipt) {
        second = std::make_unique<Isi_BayarNJOP>();
        second->show();
        second->c_kwi->setChecked(receipt);
        second->t_stor->setEditText(s("Budi"));
        pay(second.get(), s("B50"));
        EXPECT_EQ(second->l_jalan->text(), "50.000");
        EXPECT_EQ(total(), 65000);
        second->Command1_Click();
        EXPECT_EQ(second->l_jalan->text(), "");
    };
    const Case cases[] = {
        {"the main program's desk pays and zeroes",
         [&] {
             auto* desk = forms::get<Frm_SPPT_bayar>();
             desk->l_ckun->setText(s("Bayar pajak"));
             desk->show();
             desk->rec->txt_nosppt->setText(s("B50"));
             desk->Proses();
             desk->t_bayar->setText(s("50.000"));
             desk->t_bayar_Enter();
             desk->Command1_Click();
             EXPECT_EQ(desk->l_jalan->text(), "50000") << "its own payments only";
             EXPECT_EQ(total(), 65000);
             desk->Command2_Click();
             EXPECT_EQ(desk->l_jalan->text(), "0");
             desk->activate();
             EXPECT_EQ(desk->l_jalan->text(), "0");
             desk->unload();
         }},
        {"a second desk pays and zeroes without its receipt", [&] { otherDesk(false); }},
        {"a second desk pays and zeroes with its receipt", [&] { otherDesk(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sppt->remove(SpptMaster::Table, {});
        sppt->remove(SpptBayar::Table, {});
        addBill(s("A15"), s("AMIN"), 15000);
        addBill(s("B50"), s("BUDI"), 50000);
        setTotal(0);
        auto* a = open();
        ASSERT_TRUE(a->c_kwi->isChecked());
        a->t_stor->setEditText(s("Amin"));
        pay(a, s("A15"));
        c.other();
        a->activate();
        EXPECT_EQ(a->l_jalan->text(), "15.000") << "the other desk's money is not this desk's";
        EXPECT_EQ(total(), 15000) << "what still waits for its receipt";
        boxes->clear();
        a->Command1_Click();
        EXPECT_TRUE(boxes->boxes.empty()) << shown().toStdString();
        EXPECT_EQ(txt(receipt()[KwitansiKasir::Penyetor]), "AMIN");
        EXPECT_EQ(txt(receipt()[KwitansiKasir::Jumlah]), "Rp 15.000,-");
        EXPECT_TRUE(rowsOf(SpptShow::Table).empty());
        EXPECT_EQ(total(), 0);
        EXPECT_EQ(a->l_jalan->text(), "");
        a->unload();
        if (second) second->unload();
        second.reset();
        ui::flushDeletedForms();
    }
}

// Two receipts at once: the other desk's receipt commits between this desk's commit and its
// receipt document. Each document prints the payer and the amount its own zeroing wrote.
TEST_F(Payment, TwoReceiptsAtOnceEachPrintsItsOwnRecord) {
    auto* a = open();
    auto other = std::make_unique<Isi_BayarNJOP>();
    Isi_BayarNJOP* b = other.get();
    b->show();
    a->t_stor->setEditText(s("Amin"));
    b->t_stor->setEditText(s("Siti"));
    pay(a, s("N3"));
    pay(b, s("N2"));
    support::AtLetter between([&] { return txt(receipt()[KwitansiKasir::Penyetor]) == s("AMIN"); },
                              [&] { b->Command1_Click(); });
    a->Command1_Click();
    ASSERT_TRUE(between.ran());
    EXPECT_TRUE(boxes->boxes.empty()) << shown().toStdString();

    QStringList texts;
    for (const auto& st : office->launcher().starts)
        if (st.kind == sys::RecordingLauncher::Start::Print && st.target.endsWith(s(".docx"))) {
            office::Letter letter;
            ASSERT_TRUE(letter.open(st.target)) << st.target.toStdString();
            texts << letter.text();
        }
    ASSERT_EQ(texts.size(), 2);
    const QString others = texts[0], own = texts[1];   // B's receipt came first
    EXPECT_TRUE(own.contains(s("AMIN"))) << own.toStdString();
    EXPECT_TRUE(own.contains(s("Rp 75.000,-"))) << own.toStdString();
    EXPECT_FALSE(own.contains(s("SITI")));
    EXPECT_TRUE(others.contains(s("SITI"))) << others.toStdString();
    EXPECT_TRUE(others.contains(s("Rp 525.000,-"))) << others.toStdString();
    b->close();
    other.reset();
}

// A batch outlives its desk: the next desk opened while no desk holds the table takes over the
// payments left there; a desk opened beside one still open takes none of that one's.
TEST_F(Payment, ABatchLeftInTheFileGoesToTheNextDeskOpenedAlone) {
    sppt->insert(SpptShow::Table, {s("N9"), s("KEMARIN")});
    sppt->update(SpptShow::Table, {}, {{SpptShow::Jumlah, 7000}, {SpptShow::Penyetor, s("Wati")}});
    setTotal(7000);
    auto* a = open();
    auto other = std::make_unique<Isi_BayarNJOP>();
    other->show();
    a->t_stor->setEditText(s("Wati"));
    other->t_stor->setEditText(s("Budi"));
    other->Command1_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u) << "the desk opened beside has nothing to receipt";
    EXPECT_EQ(boxes->last().text, "Beres") << "nothing of its own to zero";
    EXPECT_EQ(rowsOf(SpptShow::Table).size(), 1u) << "the desk opened beside took the left batch";
    a->Command1_Click();
    EXPECT_EQ(boxes->boxes.size(), 1u) << shown().toStdString();
    EXPECT_EQ(txt(receipt()[KwitansiKasir::Jumlah]), "Rp 7.000,-");
    EXPECT_TRUE(rowsOf(SpptShow::Table).empty());
    other->close();
    other.reset();
}

TEST_F(Payment, PayerListRunsOfOnePayerGiveOneName) {
    for (const char* p : {"Budi", "BUDI", "Wati", "Budi"})
        sppt->insert(SpptBayar::Table, {s("X"), s("01-01-2026"), s("08:00:00"), 1, s(p)});
    sppt->insert(SpptBayar::Table, {s("X"), s("01-01-2026"), s("08:00:00"), 1, QVariant()});
    auto* f = open();
    EXPECT_EQ(f->payers(), (QStringList{s("Budi"), s("Wati"), s("Budi")}));
    EXPECT_TRUE(rowsOf(SpptTampilBayar::Table).empty());
}

TEST_F(Payment, GroupKeyQuestionAndTheListsHandOver) {
    addBill(s("G2"), s("LAIN"), 1000, s("KELOMPOK II"));
    auto* f = open();
    f->t_stor->setEditText(s("Budi"));
    f->Combo1->setEditText(s("KELOMPOK I"));
    boxes->push(ui::Answer::Yes);
    f->t_njop->setText(s("G2"));
    f->Proses();
    EXPECT_EQ(boxes->last().title, "PERINGATAN...!!!!!");
    EXPECT_EQ(f->t_nama->text(), "");
    // The list hands a bill over.
    f->cmd_cari_Click();
    auto* list = forms::find<frm_carisppt>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->Command2->isEnabled());
    list->DBGrid1->setCurrentRowIndex(0);
    list->Command2_Click();
    EXPECT_EQ(f->t_njop->text(), "N1");
    EXPECT_EQ(f->t_nama->text(), "AMIN");
    EXPECT_TRUE(f->cmd_simpan->isEnabled());
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<frm_carisppt>(), nullptr);
}

}  // namespace

// The bill's figure never moves or squeezes the boxes: the NOP, the name, the address and the
// buttons stand where they stood whatever amount is shown, the NOP whole.
TEST_F(Payment, TheFigureNeverMovesTheBoxes) {
    auto* f = open();
    const QString nop = s("33.00.006.002-0062.0");
    f->t_njop->setText(nop);
    f->t_alamat->setText(s("JL. MELATI RT 001 RW 001"));
    auto where = [f] {
        QStringList at;
        for (QWidget* w : std::initializer_list<QWidget*>{f->t_njop, f->t_nama, f->t_alamat, f->t_nwp,
                                                           f->cmd_cari, f->cmd_simpan, f->Frame1}) {
            const QPoint p = w->mapTo(f, QPoint(0, 0));
            at << QStringLiteral("%1 %2,%3 %4x%5").arg(w->objectName()).arg(p.x()).arg(p.y()).arg(w->width()).arg(w->height());
        }
        return at.join(QStringLiteral("; ")).toStdString();
    };
    auto* figure = dynamic_cast<ui::ShrinkLabel*>(f->Label7);
    ASSERT_NE(figure, nullptr);
    auto show = [f](const char* amount) {
        f->t_nwp->setText(QString::fromLatin1(amount));
        f->Timer1->tick();
        QApplication::processEvents();
    };
    show("75.000");
    const std::string first = where();
    for (const char* amount : {"1.000.000", "25.000.000", "1.000.000.000", "", "150.000"}) {
        show(amount);
        EXPECT_EQ(where(), first) << amount;
        // The figure stands whole, in its large type while it fits.
        const QFont shown = figure->shownFont();
        EXPECT_LE(QFontMetrics(shown).horizontalAdvance(figure->text()), figure->contentsRect().width()) << amount;
        if (QFontMetrics(figure->font()).horizontalAdvance(figure->text()) <= figure->contentsRect().width()) {
            EXPECT_EQ(shown.pointSize(), 72) << amount;
        }
    }
    show("10.000.000");
    EXPECT_EQ(figure->shownFont().pointSize(), 72);
    show("1.000.000");
    EXPECT_GE(f->t_njop->width(), QFontMetrics(f->t_njop->font()).horizontalAdvance(nop));
    EXPECT_LE(f->width(), 1366);
}
