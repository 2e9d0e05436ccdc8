// Identity-card application: validity rule, register, check, block and hand-over.

#include "family/family_fixture.h"
#include "support/PerhapsWritten.h"

#include <QFile>
#include <QFileInfo>

#include <set>

#include "common/KtpApplication.h"
#include "platform/office/Package.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Combo.h"
#include "register/Frm_IsiPenduduk.h"
#include "register/ResidentMenus.h"
#include "support/DiskRefusal.h"
#include "support/LateCommit.h"

namespace fam {
namespace {

// Checks the identity-card application from its rules up to the finished letter. The first two
// tests call the validity rule and the choice of marks directly; the Ktp tests run record and
// check against the register file, and the KtpForm tests trigger the resident form's command,
// which records the application, writes the merge block and then starts the tool or opens the
// blank. Each fixture test starts without a register file and with the clock at 2 March 2026, on
// which the validity of earlier applications depends. Dialog answers must be queued before the
// call that asks for them.
TEST(KtpValidity, ComparesYearsMonthsAndDaysInThatOrder) {
    // Y, M and D are plain differences of the date parts. An application holds while Y is below 5,
    // or Y is 5 and M is negative, or M is 0 and D is at most 0. From 2 March 2020 to 28 February
    // 2025 gives Y=5, M=-1, D=26 and is valid; 1 April 2025 gives M=1 and is not, although D is
    // -1. A null date is never valid.
    const struct { QDate applied, today; bool valid; } cases[] = {
        {QDate(2020, 12, 31), QDate(2021, 1, 1), true},    // Y=1, M=-11, D=-30
        {QDate(2020, 3, 2), QDate(2025, 3, 2), true},      // the anniversary day itself
        {QDate(2020, 3, 2), QDate(2025, 3, 3), false},     // the day after
        {QDate(2020, 3, 2), QDate(2025, 2, 28), true},
        {QDate(2020, 3, 2), QDate(2025, 4, 1), false},
        {QDate(2020, 2, 29), QDate(2025, 2, 28), true},    // 29 February: the numbers decide
        {QDate(2020, 2, 29), QDate(2025, 3, 1), false},
        {QDate(2020, 6, 15), QDate(2026, 1, 1), false},    // Y=6
        {QDate(2026, 3, 2), QDate(2026, 3, 2), true},
        {QDate(), QDate(2026, 3, 2), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ktp::stillValid(c.applied, c.today), c.valid)
            << c.applied.toString(Qt::ISODate).toStdString() << " on "
            << c.today.toString(Qt::ISODate).toStdString();
}

// Sex and religion fall back to a mark of their own, 21 and 45, when the text is empty or unknown.
// Blood group and status then get no mark at all.
TEST(KtpMarks, OneSexOneReligionAtMostOneBloodGroupAndStatus) {
    using M = std::set<int>;
    // Case is ignored. "L", "B", "KAWIN SIRI", "BUDHA" gives 20, 23 and 44: KAWIN has to stand
    // alone to earn 35, so no status is marked, whereas "Belum" and "belum kawin lagi" both give
    // 34. "A+" is likewise no blood group. Two spellings are accepted for 42 and for 44.
    const struct { const char *sex, *blood, *status, *religion; M x; } cases[] = {
        {"LAKI-LAKI", "AB", "belum kawin lagi", "islam", {20, 24, 34, 40}},
        {"laki-laki", "ab", "KAWIN", "Kristen", {21, 35, 41}},
        {"", "", "", "", {21, 45}},
        {"PEREMPUAN", "A+", "Cerai Hidup", "KATHOLIK", {21, 36, 42}},
        {"L", "O", "cerai mati", "katolik", {20, 25, 37, 42}},
        {"L", "B", "KAWIN SIRI", "BUDHA", {20, 23, 44}},
        {"L", "A", "Belum", "Buda", {20, 22, 34, 44}},
        {"P", "", "", "HINDU", {21, 43}},
        {"P", "", "", "KRISTEN PROTESTAN", {21, 45}},
    };
    for (const auto& c : cases) {
        M got;
        for (const auto& [field, value] : ktp::marks(c.sex, c.blood, c.status, c.religion)) {
            EXPECT_EQ(value, "X");
            got.insert(field);
        }
        EXPECT_EQ(got, c.x) << c.sex << "/" << c.blood << "/" << c.status << "/" << c.religion;
    }
}

class Ktp : public FamilyTest {
protected:
    void SetUp() override {
        FamilyTest::SetUp();
        // Messages are the expected outcome in these tests, so each test inspects them itself
        // instead of failing through the base fixture's handler.
        boxes->onUnexpected = nullptr;
        QFile::remove(registerPath());
    }
    QString registerPath() const { return office->path(QString::fromUtf8(ktp::RegisterFile)); }

    // The values are in mixed case and not padded, as a clerk might type them, so that the tests
    // can see what is stored as given and what is converted.
    ktp::Applicant applicant(const QString& induk = QStringLiteral("000007")) {
        ktp::Applicant a;
        a.induk = induk;
        a.nik = "3202105503800007";
        a.noKK = "3202100000000001";
        a.nama = "Siti Aminah";
        a.tempatLahir = "Sukabumi";
        a.tanggalLahir = QDate(1980, 3, 5);
        a.kelamin = "PEREMPUAN";
        a.darah = "AB";
        a.agama = "Islam";
        a.status = "Kawin";
        a.alamat = "Jl. Mawar";
        a.rt = "5";
        a.rw = "12";
        a.dukuh = "Krajan";
        a.pendidikan = "Slta";
        a.pekerjaan = "Petani";
        return a;
    }
    // Opens the register by path on each call. Tests that expect no register check for the file
    // instead of calling this.
    std::vector<std::vector<QVariant>> registerRows() {
        return db::Database::open(registerPath())->select(QStringLiteral("PENDUDUK"));
    }
    void applied(const QString& induk, const QDate& on, const QString& reg = "OLD") {
        // The copy is made only once, so repeated calls stack rows in the same register, and the
        // order of the calls is the order of the rows.
        if (!QFileInfo::exists(registerPath()))
            db::Database::copyFile(office->path(QString::fromUtf8(dbfile::PendudukKosong)), registerPath());
        auto d = db::Database::open(registerPath());
        // The row is as wide as the table; the columns not set below stay null.
        std::vector<QVariant> r(d->fieldCount("PENDUDUK"));
        r[Penduduk::NoInduk] = induk;
        r[Penduduk::Nama] = QStringLiteral("EARLIER");
        // The register has the layout of the population table: the entry date column holds the day
        // of the application and the remarks column its registration number.
        r[Penduduk::TglMasukDs] = on;
        r[Penduduk::Keterangan] = reg;
        d->insert("PENDUDUK", r);
    }
};

// The empty register number is refused before the clerk is asked for anything and before the
// register is created, hence a single box.
TEST_F(Ktp, WithoutAResidentNothingIsCreated) {
    EXPECT_FALSE(ktp::record(applicant("")));
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Maaf, nasabah belum terpanggil");
    EXPECT_EQ(boxes->last().title, "Err.Data");
    EXPECT_FALSE(QFileInfo::exists(registerPath()));
}

TEST_F(Ktp, CancelledNumberLeavesTheNewRegisterEmpty) {
    boxes->pushCancel();
    EXPECT_FALSE(ktp::record(applicant()));
    EXPECT_EQ(boxes->boxes[0].text, "Isikan nomor Registrasi permohonan KTP");
    EXPECT_EQ(boxes->boxes[0].title, "REG.KTP");
    EXPECT_EQ(boxes->last().text, "Mohon diulangi\r\nNomor registri kosong");
    EXPECT_EQ(boxes->last().icon, ui::Critical);
    // The register is created before the number is asked for, so a cancelled prompt leaves the
    // file behind without a row.
    ASSERT_TRUE(QFileInfo::exists(registerPath()));
    EXPECT_TRUE(registerRows().empty());
}

TEST_F(Ktp, FirstApplicationAddsTheRowAsShown) {
    // Blanks count as a number: only an empty answer is refused, and the text is stored untrimmed.
    boxes->pushText("   ");
    EXPECT_TRUE(ktp::record(applicant()));
    const auto rows = registerRows();
    ASSERT_EQ(rows.size(), 1u);
    const auto& r = rows[0];
    // The key is the register number followed by the identity number: 000007 and 3202105503800007.
    EXPECT_EQ(r[Penduduk::KodeRekam].toString(), "0000073202105503800007");
    EXPECT_EQ(r[Penduduk::JenisKelamin].toString(), "P");
    EXPECT_EQ(r[Penduduk::Nama].toString(), "Siti Aminah");
    EXPECT_EQ(r[Penduduk::TanggalLahir].toDate(), QDate(1980, 3, 5));
    EXPECT_EQ(r[Penduduk::TglMasukDs].toDate(), QDate(2026, 3, 2));
    EXPECT_EQ(r[Penduduk::Keterangan].toString(), "   ");
    // Checked both ways: the listed columns must hold a value and the others must be null. A
    // column newly written by record has to be added here.
    const std::set<int> filled = {0, 1, 2, 5, 8, 9, 10, 11, 13, 14, 16, 17, 18, 19, 25, 27, 51, 55};
    for (int f = 0; f < int(r.size()); ++f)
        EXPECT_EQ(!r[size_t(f)].isNull(), filled.count(f) == 1) << f;
}

// Another program records the same resident's first application while this one records it: the
// other's commit comes while this program waits for the register, after its look found none. One
// application stays, and the clerk is told his was not added.
TEST_F(Ktp, AnApplicationRecordedElsewhereMeanwhileIsNotAddedTwice) {
    applied("000009", QDate(2026, 1, 1));   // the register is there, with another resident
    boxes->pushText("REG-1");
    {
        // The scope ends the other program's part before the register is read back below.
        support::LateCommit other(registerPath(),
                                  QStringLiteral("INSERT INTO \"PENDUDUK\" (\"No.Induk\", \"Nama\") "
                                                 "VALUES ('000007', 'DARI KOMPUTER LAIN')"));
        ASSERT_TRUE(other.written());
        // The first look found no application, so record has to look again once it has the
        // register; trusting the first look would add a second row.
        EXPECT_FALSE(ktp::record(applicant()));
    }
    std::vector<std::vector<QVariant>> mine;
    for (const auto& r : registerRows())
        if (r[Penduduk::NoInduk].toString() == "000007") mine.push_back(r);
    // Resident 000009 is also in the register, so only the rows of 000007 are counted.
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0][Penduduk::Nama].toString(), "DARI KOMPUTER LAIN");
    EXPECT_EQ(boxes->last().text,
              "Permohonan KTP Siti Aminah baru saja dicatat dari komputer lain: tidak ada yang ditambahkan.");
}

TEST_F(Ktp, EarlierApplicationsAreRenewedOrKept) {
    // Against 2 March 2026, the application of 1 January 2024 has Y=2 and is valid. That of 1
    // March 2021 has Y=5, M=0, D=1 and lapsed one day ago.
    const struct { QDate earlier; std::optional<ui::Answer> answer; bool stored; } cases[] = {
        {QDate(2024, 1, 1), ui::Answer::Yes, false},   // still valid: Yes leaves
        {QDate(2024, 1, 1), ui::Answer::No, true},     // No applies again
        {QDate(2021, 3, 1), std::nullopt, true},       // lapsed: renewed without a question
    };
    for (const auto& c : cases) {
        QFile::remove(registerPath());
        applied("000007", c.earlier);
        applied("000007", QDate(2026, 1, 1), "SECOND");   // never looked at
        boxes->clear();
        // The number is asked for before the question, so it must be queued first. After a Yes the
        // typed number is dropped and the row keeps OLD.
        boxes->pushText("REG-2");
        if (c.answer) boxes->push(*c.answer);
        EXPECT_EQ(ktp::record(applicant()), c.stored);
        if (c.answer) {
            EXPECT_EQ(boxes->last().title, "Permohonan KTP");
            EXPECT_EQ(boxes->last().text,
                      "Maaf, Identitas ini telah mengajukan KTP pada Senin, 01 Januari 2024\r\n"
                      "Saat ini seharusnya KTP masih berlaku\r\n\r\nYakin data telah benar ?\r\n"
                      "Y=Keluar, N=Pengajuan Kembali");
            EXPECT_EQ(boxes->last().buttons, ui::YesNo);
        } else {
            EXPECT_EQ(boxes->boxes.size(), 1u);   // only the number
        }
        const auto rows = registerRows();
        // A renewal rewrites the first row's date and number in place and adds nothing. The second
        // row is still valid in the lapsed case too, yet it raises no question.
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0][Penduduk::TglMasukDs].toDate(), c.stored ? QDate(2026, 3, 2) : c.earlier);
        EXPECT_EQ(rows[0][Penduduk::Keterangan].toString(), c.stored ? "REG-2" : "OLD");
        EXPECT_EQ(rows[0][Penduduk::Nama].toString(), "EARLIER");   // personal data stay
        EXPECT_EQ(rows[1][Penduduk::Keterangan].toString(), "SECOND");
    }
}

TEST_F(Ktp, CheckReportsAStillValidApplicationOnly) {
    ktp::check("000007");   // no register: not created
    EXPECT_TRUE(boxes->last().text.startsWith("Data pengajuan KTP belum kami temukan\r\nSilahkan cek"));
    EXPECT_EQ(boxes->last().icon, ui::Information);
    EXPECT_FALSE(QFileInfo::exists(registerPath()));
    // Seven years old, so it is reported just like a missing application.
    applied("000007", QDate(2019, 1, 1));
    ktp::check("000007");
    EXPECT_TRUE(boxes->last().text.startsWith("Data pengajuan KTP belum kami temukan"));
    applied("000007", QDate(2025, 6, 2));
    // The lapsed row still comes first, but the valid one behind it is found: check is not bound
    // to the first row as record is.
    ktp::check("000007");
    EXPECT_EQ(boxes->last().text, "Maaf, Identitas ini telah mengajukan KTP pada Senin, 02 Juni 2025"
                                  "\r\nSaat ini seharusnya KTP masih berlaku");
    EXPECT_EQ(boxes->last().title, "Info Permohonan KTP");
    EXPECT_EQ(registerRows().size(), 2u);
}

// --- From the resident form: register, block and hand-over ------------------------------------

class KtpForm : public Ktp {
protected:
    void SetUp() override {
        Ktp::SetUp();
        ket = office->open(QString::fromUtf8(dbfile::Keterangan));
        // What the last letter left in the merge record.
        std::vector<std::pair<int, QVariant>> set;
        for (int f = 0; f < OfficeAddressList::FieldCount; ++f) set.push_back({f, QStringLiteral("keep")});
        // The update below changes only rows that exist, so an empty table first needs one blank
        // row.
        if (ket->count(OfficeAddressList::Table) == 0)
            ket->insert(OfficeAddressList::Table, std::vector<QVariant>(OfficeAddressList::FieldCount));
        ket->update(OfficeAddressList::Table, {}, set);
        auto* m = menu();
        m->sys_kab = "SUKABUMI";
        m->sys_kec = "CIKEMBAR";
        m->sys_desa = "SUKAMAJU";
        form = forms::get<Frm_IsiPenduduk>();
        form->show();
        // The population table is empty here, so what reaches the register and the block can only
        // come from these boxes.
        form->txt_Induk->setText("000007");
        form->txt_KTP->setText("3202105503800007");
        form->txt_nokk->setText("3202100000000001");
        form->TXT_NAMA->setText("Siti Aminah");
        form->txt_tempatlhr->setEditText("Sukabumi");
        form->txt_tgllhr->setValue(QDate(1980, 3, 5));
        form->txt_darah->setEditText("AB");
        form->txt_agama->setEditText("Islam");
        form->txt_status->setEditText("Kawin");
        form->txt_pendidikan->setEditText("Slta");
        form->txt_pekerjaan->setEditText("Petani");
        form->txt_dukuh->setEditText("Krajan");
        form->txt_rt->setEditText("5");
        form->txt_rw->setEditText("12");
        // Set last, after the forms are shown, so that a test can tell whether the command itself
        // minimized the main menu.
        menu()->setFormState(ui::WindowState::Maximized);
    }
    // Needs the one merge row to exist. It is read afresh on each call, so it shows what is stored
    // now.
    std::vector<QVariant> block() { return ket->select(OfficeAddressList::Table).front(); }
    QString f(int n) { return db::asText(block()[size_t(n)]); }

    db::DatabasePtr ket;
    Frm_IsiPenduduk* form = nullptr;
};

TEST_F(KtpForm, ApplicationWritesTheBlockAndStartsTheTool) {
    // The presence of this file decides the route: with it the tool starts, without it the blank
    // opens in the word processor.
    ASSERT_GT(sys::length("Blangkoktp.dll"), 0) << "the installer delivers the launcher";
    boxes->pushText("REG-1");
    form->surkp1->trigger();
    EXPECT_EQ(registerRows().size(), 1u);
    const auto b = block();
    EXPECT_EQ(f(0), "SUKABUMI");
    EXPECT_EQ(f(2), "SUKAMAJU");
    EXPECT_EQ(f(5), "H. ASEP SUPRIATNA");
    EXPECT_EQ(f(7), " 02 Maret 2026");
    // Names and places go into the block in capitals, while the register keeps them as typed.
    EXPECT_EQ(f(8), "SITI AMINAH");
    EXPECT_EQ(f(9), "SUKABUMI");
    // The birth date 5 March 1980 is split over three fields, with day and month padded to two
    // digits; the RT in field 16 stays unpadded.
    EXPECT_EQ(f(10), "05");
    EXPECT_EQ(f(11), "03");
    EXPECT_EQ(f(19), "1980");
    EXPECT_EQ(f(12), "SLTA");
    // The education is written twice, to fields 12 and 32.
    EXPECT_EQ(f(32), "SLTA");
    EXPECT_EQ(f(16), "5");
    EXPECT_EQ(f(31), "3202105503800007");
    EXPECT_EQ(f(47), "3202100000000001");
    // The numbers given by ktp::marks are positions in this block: 24 for AB, 35 for Kawin, 40 for
    // Islam.
    EXPECT_EQ(f(24), "X");
    EXPECT_EQ(f(35), "X");
    EXPECT_EQ(f(40), "X");
    // These fields must be emptied, or marks and texts of the previous letter would show on this
    // card. Those in the next loop are not the application's to write and must survive.
    for (int n : {28, 29, 30, 38, 39, 46, 48, 63, 65, 69, 72, 80}) EXPECT_EQ(f(n), "") << n;
    for (int n : {18, 26, 27, 64, 81, 199}) EXPECT_EQ(f(n), "keep") << n;
    // The tool starts; no document opens and the main menu keeps its state.
    const auto& starts = office->launcher().starts;
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].kind, sys::RecordingLauncher::Start::Program);
    EXPECT_TRUE(starts[0].target.endsWith("Blangkoktp.dll"));
    // The tool gets no arguments, so the block must already be written when it starts.
    EXPECT_TRUE(starts[0].args.isEmpty());
    EXPECT_EQ(menu()->formState(), ui::WindowState::Maximized);
}

TEST_F(KtpForm, WithoutTheToolTheBlankFormOpens) {
    QFile::remove(office->path("Blangkoktp.dll"));
    const QString font = sys::mapPath(QString::fromUtf8(ktp::BlankFont));
    // The case without the template has to come last, because the loop deletes the template and
    // never puts it back.
    const struct { bool font; bool templ; bool opens; } cases[] = {
        {true, true, true}, {false, true, true}, {true, false, false}};
    for (const auto& c : cases) {
        QFile::remove(font);
        // Without this the second pass would find the first one's application still valid and ask
        // about it.
        QFile::remove(registerPath());
        if (c.font) {
            QDir().mkpath(QFileInfo(font).absolutePath());
            QFile ff(font);
            ASSERT_TRUE(ff.open(QIODevice::WriteOnly));
            // The content does not matter; these four bytes are enough for the font to count as
            // installed.
            ff.write("font");
        }
        if (!c.templ) QFile::remove(office->path(QString::fromUtf8(ktp::BlankTemplate)));
        office->launcher().starts.clear();
        menu()->setFormState(ui::WindowState::Maximized);
        boxes->clear();
        boxes->pushText("REG-1");
        form->surkp1->trigger();
        // The prompt for the number is also recorded as a box, so only plain messages are
        // compared.
        QStringList messages;
        for (const auto& b : boxes->boxes)
            if (b.kind == ui::BoxKind::Message) messages << b.text;
        QStringList expected;
        // A missing font is only a warning and the blank still opens; a missing template ends the
        // command with no document and the main menu left as it was.
        if (!c.font) expected << "Silahkan Install huruf KEYSTROK.TTF";
        if (!c.templ) expected << "Blanko belum ketemu";
        EXPECT_EQ(messages, expected);
        EXPECT_EQ(lastDocument().isEmpty(), !c.opens);
        EXPECT_EQ(menu()->formState(),
                  c.opens ? ui::WindowState::Minimized : ui::WindowState::Maximized);
        if (c.opens) {
            QByteArray xml;
            // A .docx file is a zip archive whose body text is in word/document.xml.
            ASSERT_TRUE(office::detail::zipRead(lastDocument(), "word/document.xml", &xml));
            const QString text = QString::fromUtf8(xml);
            for (const char* part : {"SITI AMINAH", "3202100000000001", "3202105503800007", "SUKAMAJU"})
                EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
            // Character 0xAB is the opening guillemet that Word puts around merge fields, so
            // finding none means that no placeholder was left unfilled.
            EXPECT_FALSE(text.contains(QChar(0xAB)));
            // Every field the blank prints comes from this resident, none left by a letter.
            EXPECT_FALSE(text.contains(QStringLiteral("keep"))) << "a field of the blank not written";
        }
    }
}

TEST_F(KtpForm, BlockThatCannotBeWrittenStartsNothing) {
    // With the merge row gone there is nothing to update. The application is recorded before the
    // block is written, so it stays although the blank fails.
    ket->remove(OfficeAddressList::Table, {});
    boxes->pushText("REG-1");
    form->surkp1->trigger();
    EXPECT_EQ(registerRows().size(), 1u);   // the application itself is recorded
    EXPECT_TRUE(boxes->last().text.startsWith("Data blanko KTP tidak dapat ditulis"));
    EXPECT_TRUE(office->launcher().starts.empty());
}

// The blank's letter number and the village's settings, when the disk cannot read their files:
// no blank goes out with an empty number and no village; the block is not written, the clerk is
// told why once, and no tool starts. With the files read, the blank takes the counter's number.
TEST_F(KtpForm, ABlankWhoseNumberCannotBeReadIsNotWritten) {
    log->update(QString::fromUtf8(NomorSurat::Table), {}, {{NomorSurat::counter(3), 41}});
    for (const char* file : {dbfile::Desalog, dbfile::Setting}) {
        SCOPED_TRACE(file);
        boxes->clear();
        // The application is recorded before the block fails, so each pass needs a new register to
        // avoid the question about a valid one.
        QFile::remove(registerPath());
        {
            // The refusal to read lasts for this scope only; the last run of the test needs both
            // files readable again.
            FailingWrites disk;
            disk.failReadsOf({QString::fromUtf8(file)});
            boxes->pushText("REG-1");
            form->surkp1->trigger();
        }
        QStringList told;
        for (const auto& b : boxes->boxes)
            if (b.text.startsWith("Data blanko KTP tidak dapat ditulis")) told << b.text;
        ASSERT_EQ(told.size(), 1) << boxes->describe().toStdString();
        // The message must carry the data layer's own text for the file that failed, so the two
        // passes give different reasons.
        EXPECT_TRUE(told[0].contains(db::Unreadable(QString::fromUtf8(file)).message())) << told[0].toStdString();
        EXPECT_EQ(f(6), "keep") << "the block as the last letter left it";
        EXPECT_EQ(f(8), "keep");
        EXPECT_TRUE(office->launcher().starts.empty());
    }
    boxes->clear();
    QFile::remove(registerPath());
    boxes->pushText("REG-1");
    form->surkp1->trigger();
    EXPECT_EQ(f(6), "41");
    EXPECT_EQ(office->launcher().starts.size(), 1u);
}

// An application or its blank whose file cannot be read back after a failed write: perhaps
// written, told in the data layer's words, never under "tidak dapat dipakai" or "tidak dapat
// ditulis"; no tool started for a blank that may not stand.
TEST_F(KtpForm, AnApplicationPerhapsWrittenIsToldInTheDataLayersWords) {
    FailingWrites disk;
    // The helper may run this action several times, so each run clears the earlier starts and
    // queues its own answers.
    const QString told = support::toldWhenPerhapsWritten(disk, *boxes, [&] {
        office->launcher().starts.clear();
        boxes->pushText("REG-1");
        boxes->push(ui::Answer::No);   // a still-valid application is applied for again
        form->surkp1->trigger();
        // A run that finds no earlier application never uses the No; left in the queue, it would
        // answer a box of the next run.
        boxes->clearQueue();
    });
    EXPECT_TRUE(told.startsWith("Data mungkin sudah tersimpan")) << told.toStdString();
    EXPECT_FALSE(told.contains("tidak dapat")) << told.toStdString();
    EXPECT_TRUE(office->launcher().starts.empty());
}

TEST_F(KtpForm, StillValidAnsweredYesTouchesNothing) {
    applied("000007", QDate(2025, 1, 1));
    boxes->pushText("REG-1");
    boxes->push(ui::Answer::Yes);
    form->surkp1->trigger();
    // A Yes makes record return false, and the command stops there: neither the block nor the tool
    // is reached.
    EXPECT_EQ(f(8), "keep");
    EXPECT_TRUE(office->launcher().starts.empty());
}

}  // namespace
}  // namespace fam
