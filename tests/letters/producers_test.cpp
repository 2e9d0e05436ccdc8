// The letter producers: number, log row, merge record and the letter, for every resident letter
// and the divorce application; the template before the number; one transaction.

#include "letters_fixture.h"

#include "letters/frm_datacerai.h"

#include <map>
#include <set>

namespace letters_test {
namespace {

// Runs the letter producers against a test office and compares the traces a letter leaves: the
// counter, the log row, the merge record and the text of the document handed to the launcher. A
// test sets a counter, shows the resident, calls beginLetter, fills in what the letter needs and
// then starts the producer by name, directly or through its dialog. The resident is looked up
// again before each letter, because a finished letter clears the form. The failure tests check
// which of these traces stay as they were and which message box was recorded.
class ProducerTest : public LetterTest {};

// The producer is the name of a method that can be invoked on the resident form. The type is a
// letter type, not a counter position; counterOfType turns one into the other, and several types
// may share a position.
struct Row {
    const char* producer;
    int type;
    const char* log;   // exact log text for Budi Santoso, NIK 3202100101850001
};

// Sets the counter to 41 before each row, so the same 42 must turn up in the counter, the log row,
// merge field 6 and the printed text. A producer that worked out its number separately for one of
// these would show up here.
TEST_F(ProducerTest, EveryProducerTakesItsNumberLogsItAndShowsItsLetter) {
    const QString nik = QStringLiteral(" NIK.3202100101850001");
    const Row table[] = {
        {"S_Penduduk", 9, "Surat Keterangan Penduduk Budi Santoso"},
        {"S_pergiKwn", 8, "Surat Pergi KawinBudi Santoso"},
        {"s_duplikatnikah", 17, "Permohonan Duplikat Nikah Budi Santoso"},
        {"S_ketLair", 6, "Surat Keterangan Kelahiran Budi Santoso"},
        {"S_JPS", 10, "Surat Keterangan JPS Budi Santoso"},
        {"S_TMampu", 11, "Surat Keterangan Tidak Mampu Budi Santoso"},
        {"S_IMUNISASI", 19, "Pengantar Imunisasi Budi Santoso"},
        {"S_SKCK", 18, "Pengantar SKCK Budi Santoso"},
        {"S_KETERANGAN", 5, "Surat Keterangan Budi Santoso"},
        {"s_pergi", 7, "Surat Keterangan BepergianBudi Santoso"},
        {"S_ramai", 20, "Pengantar Izin Keramaian Budi Santoso"},
        {"s_tauramai", 20, "Surat Pemberitahuan Keramaian Budi Santoso"},
        {"S_Hilang", 21, "Pengantar Laporan Kehilangan Budi Santoso"},
        {"S_Usaha", 12, "Surat Keterangan Usaha Budi Santoso"},
        {"s_ketwali", 15, "Surat Keterangan WaliBudi Santoso"},
        {"s_ketwalihakim", 16, "Surat Keterangan Wali HakimBudi Santoso"},
        {"s_ketsekolah", 14, "Surat Keringanan Sekolah Budi Santoso untuk RARA"},
    };
    for (const Row& r : table) {
        SCOPED_TRACE(r.producer);
        log->remove(QString::fromUtf8(LogSurat::Table), {});
        // S_ramai and s_tauramai both have type 20 and so draw on one counter. Setting it back to
        // 41 in each pass keeps the expected number at 42 whatever the row before took.
        const int c = counterOfType(r.type);
        setCounter(c, 41);
        office->launcher().starts.clear();
        Frm_IsiPenduduk* f = shown();
        // The birth letter asks for a parent's address that is empty. Both are filled in here,
        // because the loop expects no box from any row.
        f->txt_alamatbpk->setText(QStringLiteral("KRAJAN"));
        f->txt_alamatibu->setText(QStringLiteral("KRAJAN"));
        f->beginLetter();
        // Only the school letter's log text needs this name: its row in the table ends with "untuk
        // RARA".
        residentmerge::inHand().fields[22] = QStringLiteral("RARA");
        f->l_surset->setText(QStringLiteral("474"));
        f->isiword();
        // The method is found by its name at run time and runs before the call returns. The result
        // tells only that such a method exists and could be called; whether a letter came out is
        // checked by the lines below.
        ASSERT_TRUE(QMetaObject::invokeMethod(f, r.producer, Qt::DirectConnection));
        EXPECT_TRUE(boxes->boxes.empty()) << boxes->last().text.toStdString();
        EXPECT_EQ(counter(c), 42);
        const auto rows = letterLog();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(db::asText(rows[0][LogSurat::Nomor]), "42");
        // The school letter's log text ends with the name from field 22, so no NIK is appended for
        // it.
        const QString expected = QString::fromUtf8(r.log) +
                                 (QString::fromUtf8(r.producer) == "s_ketsekolah" ? QString() : nik);
        EXPECT_EQ(db::asText(rows[0][LogSurat::Uraian]), expected);
        // The log row stores the counter position, not the letter type, so the two types that
        // share a counter also share this value.
        EXPECT_EQ(db::asInteger(rows[0][LogSurat::Kelompok]), c);
        EXPECT_EQ(merge(6), "42");
        const QString text = lastLetter();
        EXPECT_TRUE(text.contains("Budi Santoso")) << text.toStdString();
        // The parts are the index code typed into l_surset, the number taken, the KodeSurat 2002
        // set by the fixture, and the month and year of the test's date, March 2026.
        EXPECT_TRUE(text.contains("474/42/2002/03/2026")) << text.toStdString();
        EXPECT_TRUE(f->TXT_NAMA->text().isEmpty()) << "a made letter clears the form";
    }
}

// On a new office the letter types of one index code draw one sequence: every letter of the
// menus gets a number that no other letter of the register carries, read off the paper.
TEST_F(ProducerTest, LettersOfOneIndexCodeOnANewOfficeTakeOneSequence) {
    // The expected numbers below are counted from one, which is right only if all the counters
    // start at zero.
    for (int c = 1; c <= JenisSurat::Count; ++c) EXPECT_EQ(counter(c), 0) << "a new office";
    std::map<QString, int> taken;   // index code -> letters made under it
    std::set<QString> printed;
    for (const letterproducers::Producer& p : letterproducers::all()) {
        SCOPED_TRACE(p.name);
        office->launcher().starts.clear();
        Frm_IsiPenduduk* f = shown();
        f->txt_alamatbpk->setText(QStringLiteral("KRAJAN"));
        f->txt_alamatibu->setText(QStringLiteral("KRAJAN"));
        f->beginLetter();
        const QString code = letterproducers::indexCode(p.type);
        ASSERT_FALSE(code.isEmpty());
        f->l_surset->setText(code);   // as the letter menu does
        f->isiword();
        // The proposal is kept in the letter in hand and also put in the number box. With both
        // equal, the producer treats the number as untouched and prints the one it takes.
        residentmerge::inHand().proposal = letterproducers::proposal(p.type);
        f->l_nosurat->setText(residentmerge::inHand().proposal);
        // The divorce application needs the other spouse's name, so it is made through its own
        // dialog instead of being invoked on the resident form.
        if (QString::fromUtf8(p.name) == "s_cerai") {
            frm_datacerai::sur5001_Click(*f);
            auto* c = forms::find<frm_datacerai>();
            ASSERT_NE(c, nullptr);
            c->txt_nama2->setText(QStringLiteral("SITI AMINAH"));
            c->Command1_Click();
        } else {
            ASSERT_TRUE(QMetaObject::invokeMethod(f, p.name, Qt::DirectConnection));
        }
        ASSERT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
        // A code met for the first time starts at 0 in the map, so its first letter expects 1. The
        // fifth letter under 474.2 expects 5 and must print 474.2/5/2002/03/2026, though its
        // letter type differs from the four before it.
        const int n = ++taken[code];
        const auto rows = letterLog();
        ASSERT_FALSE(rows.empty());
        // The log is not emptied between producers here, so the newest letter is read from the
        // last row.
        EXPECT_EQ(db::asText(rows.back()[LogSurat::Nomor]), QString::number(n)) << code.toStdString();
        const QString number = QStringLiteral("%1/%2/2002/03/2026").arg(code).arg(n);
        const QString text = lastLetter();
        EXPECT_TRUE(text.contains(number)) << number.toStdString() << "\n" << text.toStdString();
        // The insertion reports false when the same full number was printed before, even if the
        // two letters came from different types.
        EXPECT_TRUE(printed.insert(number).second) << number.toStdString() << " twice";
    }
    // These totals show that codes really were shared. If each type had a code of its own, all the
    // numbers would be 1 and the checks in the loop would prove nothing about a common sequence.
    EXPECT_EQ(taken[QStringLiteral("474.2")], 5) << "Pergi Kawin, Duplikat Nikah, Wali, Wali Hakim, Cerai";
    EXPECT_EQ(taken[QStringLiteral("470")], 3);
}

// Letter type 23 stands at 7, so the dialog proposes 8 and the letter must take 8. Typing 99 in
// the box must change neither the counter nor the merge record.
TEST_F(ProducerTest, DivorceApplicationIsNumberedAsLain2AndNamesBothSpouses) {
    setCounter(counterOfType(23), 7);
    Frm_IsiPenduduk* f = shown();
    frm_datacerai::sur5001_Click(*f);
    auto* c = forms::find<frm_datacerai>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->txt_nama1->text(), "Budi Santoso");
    EXPECT_EQ(c->txt_nosurat->text(), "8");
    c->txt_nama2->setText(QStringLiteral("SITI AMINAH"));
    c->TXT_NIK2->setText(QStringLiteral("3202104101870002"));
    c->Text1->setText(QStringLiteral("Sering bertengkar"));
    c->txt_nosurat->setText(QStringLiteral("99"));   // shown only: never printed
    c->Command1_Click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->last().text.toStdString();
    EXPECT_EQ(counter(counterOfType(23)), 8);
    const auto rows = letterLog();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(db::asText(rows[0][LogSurat::Uraian]), "Permohonan Cerai  Budi Santoso + SITI AMINAH");
    EXPECT_EQ(db::asInteger(rows[0][LogSurat::Kelompok]), counterOfType(23));
    EXPECT_EQ(merge(6), "8");
    // The record holds the written-out word, while the resident's row holds the code "L".
    EXPECT_EQ(merge(10), "Laki-laki");
    // Fields 5 and 71 carry the village head's name and staff number from the settings, as this
    // dialog was given no other signer.
    EXPECT_EQ(merge(5), "H. ENDANG");
    EXPECT_EQ(merge(71), "19650101");
    const QString text = lastLetter();
    for (const char* part : {"Budi Santoso", "SITI AMINAH", "3202104101870002", "Sering bertengkar"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
    EXPECT_EQ(forms::find<frm_datacerai>(), nullptr) << "the form closes after its letter";
}

// A template of zero length must be refused just like one that is not there, before the counter,
// the log or the merge record is touched.
TEST_F(ProducerTest, MissingOrEmptyTemplateWritesNothingAndKeepsTheResident) {
    for (bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "empty" : "missing");
        removeTemplate("2007022107.des");
        if (empty) {
            // Opening for writing creates the file again with no content. It is closed when the
            // block ends, before the producer looks at it.
            QFile t(office->path("2007022107.des"));
            ASSERT_TRUE(t.open(QIODevice::WriteOnly));
        }
        setCounter(counterOfType(9), 41);
        boxes->clear();
        Frm_IsiPenduduk* f = shown();
        f->beginLetter();
        residentmerge::inHand().fields[8] = QStringLiteral("dari surat ini");
        EXPECT_FALSE(f->produce(QStringLiteral("S_Penduduk")));
        ASSERT_EQ(boxes->boxes.size(), 1u);
        EXPECT_EQ(boxes->last().text, "Pendukung Surat Keterangan Penduduk belum ketemu");
        EXPECT_EQ(boxes->last().title, "ERROR SYSTEM");
        EXPECT_EQ(boxes->last().icon, ui::Critical);
        EXPECT_EQ(counter(counterOfType(9)), 41);
        EXPECT_TRUE(letterLog().empty());
        // The value was put into the letter in hand just before. Its absence from the stored
        // record shows that the merge record was not written; what the record holds instead does
        // not matter here.
        EXPECT_NE(merge(8), "dari surat ini");
        EXPECT_EQ(f->TXT_NAMA->text(), "Budi Santoso");
        EXPECT_TRUE(opened().empty());
    }
}

// Two numbers are kept apart: the log gets the one drawn from the counter, and the letter prints
// what the clerk typed if that begins with a number. With " 7/A" typed the log says 42 and the
// letter 474/7/2002, while "A/7" has no leading number and prints 42.
TEST_F(ProducerTest, PrintedNumberIsTheTakenOneUnlessTheUserChangedTheProposal) {
    struct Case { const char* producer; int type; const char* typed; const char* printed; };
    const Case cases[] = {
        {"S_Penduduk", 9, "42", "42"},      // untouched proposal
        {"S_Penduduk", 9, "50", "50"},      // typed
        {"S_Penduduk", 9, "", "42"},        // emptied: the next number, as in the log
        {"S_Penduduk", 9, "   ", "42"},     // blanks only
        {"S_Penduduk", 9, "A/7", "42"},     // no number typed
        {"S_Penduduk", 9, " 7/A", "7"},     // leading number
        {"S_IMUNISASI", 19, "50", "42"},    // prints what it takes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.producer) + " typed '" + c.typed + "'");
        log->remove(QString::fromUtf8(LogSurat::Table), {});
        office->launcher().starts.clear();
        const int counterPos = counterOfType(c.type);
        setCounter(counterPos, 41);
        Frm_IsiPenduduk* f = shown();
        f->beginLetter();
        f->l_surset->setText(QStringLiteral("474"));
        f->isiword();
        // This is the number the counter at 41 would give next. The typed text is compared with it
        // to tell a change by the clerk from an untouched proposal.
        residentmerge::inHand().proposal = QStringLiteral("42");
        f->l_nosurat->setText(QString::fromUtf8(c.typed));
        ASSERT_TRUE(f->produce(QString::fromUtf8(c.producer)));
        EXPECT_EQ(counter(counterPos), 42);
        const auto rows = letterLog();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(db::asText(rows[0][LogSurat::Nomor]), "42") << "the log holds the counter";
        EXPECT_EQ(merge(6), QString::fromUtf8(c.printed));
        const QString text = lastLetter();
        EXPECT_TRUE(text.contains(QStringLiteral("474/%1/2002/").arg(QString::fromUtf8(c.printed))))
            << text.toStdString();
    }
}

// The box still says 42, equal to the proposal, so it does not count as typed. The counter has
// moved to 42 in the meantime, and the letter must therefore take and print 43.
TEST_F(ProducerTest, AnotherLettersNumberIsNeverPrintedForAnUntouchedProposal) {
    setCounter(counterOfType(9), 41);
    Frm_IsiPenduduk* f = shown();
    f->beginLetter();
    residentmerge::inHand().proposal = QStringLiteral("42");
    f->l_nosurat->setText(QStringLiteral("42"));
    setCounter(counterOfType(9), 42);   // another program took 42 meanwhile
    ASSERT_TRUE(f->produce(QStringLiteral("S_Penduduk")));
    EXPECT_EQ(counter(counterOfType(9)), 43);
    EXPECT_EQ(merge(6), "43");
}

TEST_F(ProducerTest, ASetingThatNamesNoCounterIsRefusedBeforeAnythingIsWritten) {
    // Choice 0 points letter type 11 at no counter position. The refusal has to name the letter
    // type, so that the clerk knows which setting to correct.
    setChoice(11, 0);
    Frm_IsiPenduduk* f = shown();
    f->beginLetter();
    EXPECT_FALSE(f->produce(QStringLiteral("S_TMampu")));
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_TRUE(boxes->last().text.contains("\"Tidak Mampu\"")) << boxes->last().text.toStdString();
    EXPECT_TRUE(letterLog().empty());
    EXPECT_EQ(f->TXT_NAMA->text(), "Budi Santoso");
}

TEST_F(ProducerTest, AFailingLogWriteLeavesCounterLogAndRecordWithAMessage) {
    // The trigger makes the insertion of the log row fail while other tables can still be written.
    // The abort undoes only the failing statement, so a counter raised earlier in the transaction
    // returns to 41 only if the producer rolls the whole transaction back.
    log->exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON log BEGIN "
                             "SELECT RAISE(ABORT, 'attempt to write a readonly database'); END"));
    setCounter(counterOfType(9), 41);
    Frm_IsiPenduduk* f = shown();
    f->beginLetter();
    residentmerge::inHand().fields[8] = QStringLiteral("BARU");
    EXPECT_FALSE(f->produce(QStringLiteral("S_Penduduk")));
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().icon, ui::Critical);
    EXPECT_EQ(counter(counterOfType(9)), 41);
    EXPECT_NE(merge(8), "BARU");
    EXPECT_EQ(f->TXT_NAMA->text(), "Budi Santoso");
}

TEST_F(ProducerTest, ALetterThatCannotBeOpenedIsReportedAndTheResidentStays) {
    office->launcher().succeed = false;
    setCounter(counterOfType(9), 41);
    Frm_IsiPenduduk* f = shown();
    f->beginLetter();
    // False does not mean here that nothing was written. The document, the number and the log row
    // all exist, and only the opening failed, so the counter stays at 42 and is not taken back.
    EXPECT_FALSE(f->produce(QStringLiteral("S_Penduduk")));
    ASSERT_EQ(boxes->boxes.size(), 1u);
    // Told as a workbook that no program opens is told: under the name of what was made, with
    // the information icon, never as a system error.
    EXPECT_EQ(boxes->last().title, "Surat");
    EXPECT_EQ(boxes->last().icon, ui::Information);
    EXPECT_TRUE(boxes->last().text.startsWith("Dokumen sudah dibuat di ")) << boxes->last().text.toStdString();
    EXPECT_TRUE(boxes->last().text.endsWith(", tetapi tidak ada program di komputer ini yang dapat membukanya."));
    EXPECT_EQ(counter(counterOfType(9)), 42) << "the number is taken with its log row";
    EXPECT_EQ(f->TXT_NAMA->text(), "Budi Santoso");
}

TEST_F(ProducerTest, BirthLetterAsksForEmptyParentAddressesAndWritesTheParents) {
    setCounter(counterOfType(6), 3);
    Frm_IsiPenduduk* f = shown();
    f->txt_namabpk->setText(QStringLiteral("AHMAD"));
    f->txt_ktpbpk->setText(QStringLiteral("111"));
    f->txt_alamatbpk->clear();
    f->txt_namaibu->setText(QStringLiteral("AMINAH"));
    f->txt_ktpibu->setText(QStringLiteral("222"));
    f->txt_alamatibu->clear();
    f->beginLetter();
    // The answers are used in the order they are pushed: the first goes to the father's address,
    // the second to the mother's.
    boxes->pushText(QStringLiteral("DUSUN KRAJAN"));
    boxes->pushCancel();
    f->S_ketLair();
    ASSERT_EQ(boxes->boxes.size(), 2u) << "two questions, no message";
    EXPECT_EQ(boxes->boxes[0].title, "Tawaran");
    EXPECT_EQ(boxes->boxes[0].text, "Isikan alamat Bapaknya");
    EXPECT_EQ(merge(34), "AHMAD");
    EXPECT_EQ(merge(35), "111");
    EXPECT_EQ(merge(36), "DUSUN KRAJAN");
    EXPECT_EQ(merge(37), "AMINAH");
    EXPECT_EQ(merge(38), "222");
    EXPECT_EQ(merge(39), "") << "a cancelled question leaves the address empty";
    // The cancelled question did not stop the letter, since its number was still taken, from 3 to
    // 4.
    EXPECT_EQ(counter(counterOfType(6)), 4);
}

}  // namespace
}  // namespace letters_test
