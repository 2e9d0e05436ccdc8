// The cash-out receipt: its merge record, the printed document read back, and the cases in which
// nothing is printed.

#include "books_fixture.h"
#include "support/NoPrinter.h"
#include "support/PerhapsWritten.h"
#include "support/TemplateFields.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>

#include "books/Receipt.h"
#include "books/isi_jornal.h"
#include "common/Layouts.h"
#include "common/AmountInWords.h"
#include "platform/office/Letter.h"
#include "platform/sys/Launcher.h"
#include "platform/sys/Paths.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Forms.h"

namespace {

using namespace bookstest;

// Fixture for the receipt tests. It adds to the base office the village settings a receipt draws
// on, a ready two-line entry, and two readers for what a receipt leaves behind: the merge record
// and the print jobs handed to the recording launcher.
class Receipt : public Office {
protected:
    // The base SetUp must run first, since the settings are written through the office it
    // prepares. The mixed-case values matter: the tests check which of them reach the receipt in
    // capitals and which unchanged.
    void SetUp() override {
        Office::SetUp();
        auto setting = office->open(QString::fromUtf8(dbfile::Setting));
        setting->update(QString::fromUtf8(Setingan::Table), {},
                        {{Setingan::Desa, "Sukamaju"}, {Setingan::KepalaDesa, "H. Ahmad"},
                         {Setingan::KabagKeuangan, "Siti Aminah"}, {Setingan::KodePos, "43161"},
                         {Setingan::DesaKop4, "Jl. Raya Sukamaju 1"}, {Setingan::AlamatDesa, "telp 123"}});
    }
    // A cash-out entry of two lines in the journal's open entry.
    void kkEntry() {
        // The order of the two lines counts. The receipt takes its account from the first, so
        // swapping them would put 1.1.01 in field 11 where the tests expect 5.2.01.
        entry().add(*bk, {"5.2.01", "Beli kertas", "KK-000012", 12, QDate(2024, 3, 4), true, 1500000 * Rp});
        entry().add(*bk, {"1.1.01", "Beli kertas", "KK-000012", 12, QDate(2024, 3, 4), false, 1500000 * Rp});
    }
    // Opens the merge file afresh on every call, so it shows what the latest receipt wrote. Values
    // are reached by column position, counted from 0, which is also the number in the template's
    // field names: r[13] is F13.
    std::vector<QVariant> record() const {
        auto r = db::Database::open(sys::mapPath("C:\\Intel\\Kwitansi.mdb"));
        return r->select(QStringLiteral("Office_Address_List")).at(0);
    }
    // Keeps the launcher's order and drops starts of other kinds, so the second receipt of a test
    // is prints()[1].
    std::vector<sys::RecordingLauncher::Start> prints() const {
        std::vector<sys::RecordingLauncher::Start> p;
        for (const auto& s : office->launcher().starts)
            if (s.kind == sys::RecordingLauncher::Start::Print) p.push_back(s);
        return p;
    }
};

TEST_F(Receipt, TheFirstLineIsPrintedWithItsAmountInWords) {
    kkEntry();
    const receipt::Outcome out = receipt::print("KK", entry());
    ASSERT_TRUE(out.printed) << out.message.toStdString();
    // The outcome carries the bare amount with a leading blank and no separators, while field 12
    // of the record holds the same amount grouped as 1.500.000.
    EXPECT_EQ(out.amountText, " 1500000");
    const auto r = record();
    EXPECT_EQ(db::asText(r[0]), "SUKABUMI");
    // Sukamaju is stored in capitals here but keeps its case inside field 8, where it follows
    // "Kepala Desa". Likewise field 4 turns "telp 123" into capitals, while the address in field 3
    // stays as entered.
    EXPECT_EQ(db::asText(r[2]), "SUKAMAJU");
    EXPECT_EQ(db::asText(r[3]), "Jl. Raya Sukamaju 1");
    EXPECT_EQ(db::asText(r[4]), "TELP 123");
    EXPECT_EQ(db::asText(r[5]), "43161");
    EXPECT_EQ(db::asText(r[6]), "H. Ahmad");
    EXPECT_EQ(db::asText(r[7]), "Siti Aminah");
    EXPECT_EQ(db::asText(r[8]), "Kepala Desa Sukamaju");
    EXPECT_EQ(db::asText(r[9]), "04-03-2024");
    EXPECT_EQ(db::asText(r[10]), "KK-000012");
    EXPECT_EQ(db::asText(r[11]), "5.2.01");
    EXPECT_EQ(db::asText(r[12]), "1.500.000");
    // The expected words come from the same etung() call, so this checks that the right amount is
    // put into words and leaves the wording itself aside.
    EXPECT_EQ(db::asText(r[13]), common::etung(text::Money::fromUnits(1500000 * Rp)));
    EXPECT_EQ(db::asText(r[14]), "Beli kertas");
    EXPECT_EQ(db::asText(r[16]), "_________________");

    ASSERT_EQ(prints().size(), 1u);
    office::Letter printed;
    // The print job's target is the path of the merged document, so it can be opened and read like
    // any other letter.
    ASSERT_TRUE(printed.open(prints()[0].target));
    const QString t = printed.text();
    EXPECT_TRUE(t.contains("DESA SUKAMAJU"));
    EXPECT_TRUE(t.contains("Kepala Desa Sukamaju"));
    EXPECT_TRUE(t.contains("Rp 1.500.000"));
    EXPECT_TRUE(t.contains(db::asText(r[13]).trimmed()));
    EXPECT_TRUE(t.contains("_________________"));
    // No merge field may remain in what goes to the printer: each has been replaced by its value.
    EXPECT_EQ(printed.mergeFieldCount(), 0);
    // The working copy keeps its merge fields for the next receipt.
    office::Letter copy;
    ASSERT_TRUE(copy.open(office->path("Kwitansi")));
    EXPECT_GT(copy.mergeFieldCount(), 10);
}

TEST_F(Receipt, EveryFieldTheReceiptPrintsIsWrittenByIt) {
    kkEntry();
    // The first receipt makes the merge file and its row, which the block below then needs to
    // overwrite.
    ASSERT_TRUE(receipt::print("KK", entry()).printed);
    // What an earlier receipt left in every field: none of it may be printed again.
    {
        auto r = db::Database::open(sys::mapPath("C:\\Intel\\Kwitansi.mdb"));
        const QString table = QStringLiteral("Office_Address_List");
        std::vector<std::pair<int, QVariant>> set;
        // Fills every column, whatever its number, so a field the second receipt fails to write
        // still reads "keep" and gives itself away.
        for (int f = 0; f < r->fieldCount(table); ++f) set.push_back({f, QStringLiteral("keep")});
        r->update(table, {}, set);
    }
    ASSERT_TRUE(receipt::print("KK", entry()).printed);
    const auto r = record();
    QStringList left;
    // Goes by the fields the template asks for, not by the columns of the table. A number beyond
    // the end of the record counts as unwritten too, and is tested first so that r is not read out
    // of range.
    for (int n : templatefields::asked(QString::fromUtf8(receipt::Template)))
        if (n >= int(r.size()) || db::asText(r[size_t(n)]) == "keep") left << QStringLiteral("F%1").arg(n);
    // Joining the names makes a failure list all the stale fields at once, for example "F1 F15".
    EXPECT_EQ(left.join(u' '), "");
}

TEST_F(Receipt, NothingIsPrintedWithoutAKKEntryOrATemplate) {
    // Another type: no receipt and no message, but the merge file is made.
    kkEntry();
    // Shows that the file is absent beforehand, so finding it after the call proves that the call
    // made it.
    EXPECT_FALSE(QFile::exists(sys::mapPath("C:\\Intel\\Kwitansi.mdb")));
    // The type is compared with its case: "kk" is not "KK" and counts as another type, even with a
    // valid entry waiting.
    auto out = receipt::print("kk", entry());
    EXPECT_FALSE(out.printed);
    EXPECT_TRUE(out.message.isEmpty());
    EXPECT_TRUE(QFile::exists(sys::mapPath("C:\\Intel\\Kwitansi.mdb")));
    // No lines.
    entry().clear(*bk);
    out = receipt::print("KK", entry());
    EXPECT_FALSE(out.printed);
    EXPECT_TRUE(out.message.contains("belum ada baris")) << out.message.toStdString();
    // Neither the template nor the working copy.
    kkEntry();
    QFile::remove(office->path("Kwitansi Kasdesa.doc"));
    // Both have to go, because a working copy alone is enough to print from.
    QFile::remove(office->path("Kwitansi"));
    out = receipt::print("KK", entry());
    EXPECT_FALSE(out.printed);
    EXPECT_TRUE(out.message.contains("Kwitansi Kasdesa.doc"));
    // Covers all three calls above, as the launcher's list runs through the whole test.
    EXPECT_TRUE(prints().empty());
}

TEST_F(Receipt, AWorkingCopyLeftServesWhenTheTemplateIsGone) {
    kkEntry();
    ASSERT_TRUE(receipt::print("KK", entry()).printed);
    QFile::remove(office->path("Kwitansi Kasdesa.doc"));
    // Changes the stored lines between the two receipts, so "Beli tinta" can appear only if the
    // record and the document are both made anew.
    bk->update(QString::fromUtf8(Transaksi::Table), {}, {{JurnalLine::Uraian, "Beli tinta"}});
    const auto out = receipt::print("KK", entry());
    ASSERT_TRUE(out.printed) << out.message.toStdString();
    EXPECT_EQ(db::asText(record()[14]), "Beli tinta");
    ASSERT_EQ(prints().size(), 2u);
    office::Letter printed;
    ASSERT_TRUE(printed.open(prints()[1].target));
    EXPECT_TRUE(printed.text().contains("Beli tinta"));
}

TEST_F(Receipt, AZeroLineReadsNull) {
    // A zero amount does not stop the receipt. The figure is left empty and the words read NULL.
    entry().add(*bk, {"5.2.01", "nol", "KK-000001", 1, QDate(2024, 3, 4), true, 0});
    const auto out = receipt::print("KK", entry());
    ASSERT_TRUE(out.printed);
    EXPECT_EQ(db::asText(record()[12]), "");
    EXPECT_EQ(db::asText(record()[13]), "NULL");
}

TEST_F(Receipt, PostingAKKEntryAsksForTheReceiptFirst) {
    account("5.2.01", "Belanja");
    account("1.1.01", "Kas");
    kkEntry();
    leaveEntry();   // the journal's lines, left by its earlier close
    auto* j = forms::get<isi_jornal>();
    j->l_ckun->setText("isijornal");
    j->show();
    // The receipt question depends on the KK type, so the test stops here if the form opened with
    // another. Together with the number typed below it gives KK-000012, the number on the entry's
    // lines.
    ASSERT_EQ(j->Txt_bukti->currentText(), "KK");
    j->txt_nombuk->setText("000012");
    // Save() asks while it runs, so the answer has to be queued before the call.
    boxes->push(ui::Answer::Yes);
    j->Save();
    EXPECT_EQ(boxes->boxes.at(0).text, "APAKAH BUKTI KWITANSI DI CETAK");
    EXPECT_EQ(boxes->boxes.at(0).title, "CETAK BUKTI");
    EXPECT_EQ(prints().size(), 1u);
    EXPECT_EQ(rows(Jurnal::Table).size(), 2u);
    EXPECT_EQ(db::asText(record()[11]), "5.2.01");   // read before the lines left
    ui::flushDeletedForms();
    // No: posted without a receipt.
    ASSERT_NE(forms::find<isi_jornal>(), nullptr);
    // A journal form is still there after posting. It is unloaded and flushed so that the next
    // get() starts from a new form that loads the second entry; the old j must not be used past
    // this point.
    forms::find<isi_jornal>()->unload();
    ui::flushDeletedForms();
    kkEntry();
    leaveEntry();
    // kkEntry() always writes KK-000012, which has just been posted, so the second entry is given
    // a number of its own.
    bk->update(QString::fromUtf8(Transaksi::Table), {}, {{JurnalLine::Bukti, "KK-000013"}});
    j = forms::get<isi_jornal>();
    j->l_ckun->setText("isijornal");
    j->show();
    ASSERT_EQ(j->DBGrid1->rowCount(), 2);
    boxes->push(ui::Answer::No);
    j->Save();
    // Both counts run over the whole test: still the one receipt from the Yes run, and two journal
    // rows from each posting, four in all.
    EXPECT_EQ(prints().size(), 1u);
    EXPECT_EQ(rows(Jurnal::Table).size(), 4u);
}

// No printer on the desk: the receipt is written, nothing is handed to the word processor
// (which would say it had printed), and the clerk is told so and where the receipt lies.
TEST_F(Receipt, AReceiptWithNoPrinterIsToldWithWhereItLies) {
    account("5.2.01", "Belanja");
    account("1.1.01", "Kas");
    kkEntry();
    leaveEntry();
    // Set up before the form and kept to the end of the test, so the desk has no printer while
    // Save() runs.
    support::NoPrinter desk;
    auto* j = forms::get<isi_jornal>();
    j->l_ckun->setText("isijornal");
    j->show();
    j->txt_nombuk->setText("000012");
    boxes->push(ui::Answer::Yes);
    j->Save();
    // The first box is the question whether to print, the second the message about the missing
    // printer.
    ASSERT_EQ(boxes->boxes.size(), 2u) << boxes->describe().toStdString();
    const QString told = boxes->boxes[1].text;
    const QString lead = "Kwitansi tidak dapat dicetak: tidak ada printer atau printer menolak pekerjaan ini.\n"
                         "Hasil cetakan disimpan di ";
    ASSERT_TRUE(told.startsWith(lead)) << told.toStdString();
    // What follows the lead must be the path and nothing else, since the rest of the text is
    // opened as a file name. It is shown with native separators and turned back for Qt.
    const QString saved = QDir::fromNativeSeparators(told.mid(lead.size()));
    office::Letter receipt;
    ASSERT_TRUE(receipt.open(saved)) << saved.toStdString();
    EXPECT_TRUE(receipt.text().contains("Rp 1.500.000"));
    EXPECT_FALSE(desk.handedToWordProcessor());
    EXPECT_EQ(rows(Jurnal::Table).size(), 2u) << "the entry is posted all the same";
}

// A receipt record whose file cannot be read back after a failed write: the receipt is not
// printed, and the journal says so after the data layer's words, never under "Kwitansi tidak
// dapat dicetak" before them.
TEST_F(Receipt, ARecordPerhapsWrittenIsToldInTheDataLayersWordsAndNothingPrinted) {
    kkEntry();
    // Declared after kkEntry(), so the entry's own lines are written before the disk is made to
    // fail.
    FailingWrites disk;
    // Set from inside the lambda. If print() leaves by an exception the assignment is skipped and
    // it stays false.
    bool printed = false;
    const QString told = support::toldWhenPerhapsWritten(disk, *boxes, [&] {
        const receipt::Outcome out = receipt::print("KK", entry());
        printed = out.printed;
        if (!out.message.isEmpty()) ui::msgBox(out.message, ui::OKOnly | ui::Exclamation, QStringLiteral("CETAK BUKTI"));
    });
    EXPECT_TRUE(told.startsWith("Data mungkin sudah tersimpan")) << told.toStdString();
    // The start and the end are checked apart: the data layer's words come first and the receipt's
    // sentence closes the same message on a line of its own.
    EXPECT_TRUE(told.endsWith("\nKwitansi tidak dicetak.")) << told.toStdString();
    EXPECT_FALSE(told.contains("tidak dapat dicetak")) << told.toStdString();
    EXPECT_FALSE(printed);
}

}  // namespace
