// The yearly letter-number reset: first login, same year, a new year (Yes / No), a clock set
// back, the archived logs, the change-log limit and the photo folder of status panel 11.

#include <QLabel>

#include "shell/Menu_Utama.h"
#include "shell/prolog.h"
#include "shella_office.h"
#include "support/PerhapsWritten.h"

namespace shella {
namespace {

// Fixture for prolog(): fixed clock, counted settings openers and a known text in panel and label.
// The helpers go to the log database on each call, so a test reads what was stored and not a copy
// in memory.
class Prolog : public Office {
protected:
    void SetUp() override {
        Office::SetUp();
        // The date makes 2026 the current year for every test that does not move the clock: a
        // stored 2025 is a new year, 2027 a clock set back.
        clock->set(QDateTime(QDate(2026, 1, 5), QTime(8, 0)));
        setSurat = setSystem = 0;
        // Both openers are replaced by counters, so a test can tell how often each settings form
        // was asked for without opening one.
        yearlyreset::frmSetSuratOpener() = [this] { ++setSurat; };
        yearlyreset::frmSetsystemOpener() = [this] { ++setSystem; };
        menu = forms::get<Menu_Utama>();
        // A recognisable old text: tests that expect no photo step look for exactly this word in
        // panel 11.
        menu->setPanel(11, QStringLiteral("sebelumnya"));
        label3 = new QLabel(QStringLiteral("x"));
    }
    void TearDown() override {
        delete label3;
        // The openers outlive the fixture and their lambdas capture this, so they are emptied
        // before the object goes away; a later call would otherwise write into a destroyed
        // fixture.
        yearlyreset::frmSetSuratOpener() = {};
        yearlyreset::frmSetsystemOpener() = {};
        Office::TearDown();
    }

    // Stores the year and gives all counters the same value. Types count from 1 to
    // JenisSurat::Count inclusive, and the update carries no condition.
    void setNumbering(int year, int counter) const {
        std::vector<std::pair<int, QVariant>> set{{NomorSurat::Tahun, year}};
        for (int t = 1; t <= JenisSurat::Count; ++t) set.push_back({NomorSurat::counter(t), counter});
        open(dbfile::Desalog)->update(QString::fromUtf8(NomorSurat::Table), {}, set);
    }
    std::vector<QVariant> numbering() const {
        // at(0) throws on an empty table, so a lost numbering row fails the test instead of
        // reading out of range.
        return open(dbfile::Desalog)->select(QString::fromUtf8(NomorSurat::Table)).at(0);
    }
    void fill(const char* table, int rows) const {
        auto d = open(dbfile::Desalog);
        // One transaction around all inserts: the change-log tests add about 4000 rows, which
        // would otherwise be written one by one.
        db::Transaction tx(*d);
        // The second column differs by table: the program log takes a time there, while the other
        // logs filled here get the row number as text.
        const bool program = QString::fromUtf8(table) == QString::fromUtf8(LogProgram::Table);
        for (int i = 0; i < rows; ++i)
            d->insert(QString::fromUtf8(table),
                      {QDate(2025, 6, 1), program ? QVariant(QTime(8, 0)) : QVariant(QString::number(i)),
                       QStringLiteral("baris %1").arg(i)});
        tx.commit();
    }
    long long count(const QString& table) const { return open(dbfile::Desalog)->count(table); }
    void setPhotoFolder(int on, const QString& folder) const {
        db::Database::open(real(QString::fromUtf8(dbfile::DesaSet)))
            ->update(QString::fromUtf8(Setingan::Table), {},
                     {{Setingan::FolderPhotoPilihan, on}, {Setingan::FolderPhoto, folder}});
    }

    Menu_Utama* menu = nullptr;
    QLabel* label3 = nullptr;
    int setSurat = 0, setSystem = 0;
};

// Stored year and clock agree, so there is no question and no reset; what remains of prolog() is
// the photo folder shown in panel 11.
TEST_F(Prolog, TheSameYearChangesNothingAndShowsThePhotoFolder) {
    setNumbering(2026, 7);
    fill(LogSurat::Table, 3);
    fill(LogProgram::Table, 2);
    setPhotoFolder(1, QStringLiteral("D:\\FOTO DESA"));
    prolog(label3);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(db::asInteger(numbering()[NomorSurat::counter(5)]), 7);
    EXPECT_EQ(count(QString::fromUtf8(LogSurat::Table)), 3);
    EXPECT_EQ(count(QString::fromUtf8(LogProgram::Table)), 2);
    EXPECT_EQ(menu->panel(11), QStringLiteral("D:\\FOTO DESA"));
    EXPECT_EQ(setSurat + setSystem, 0);
}

TEST_F(Prolog, ThePhotoFolderSwitchedOffOrMissingLeavesThePanel) {
    setNumbering(2026, 0);
    setPhotoFolder(0, QStringLiteral("D:\\FOTO DESA"));
    prolog(label3);
    EXPECT_EQ(menu->panel(11), QStringLiteral("sebelumnya"));
    // The second half removes the settings file itself: prolog() must get through without it and
    // leave the panel as it was.
    QFile::remove(real(QString::fromUtf8(dbfile::DesaSet)));
    prolog(label3);
    EXPECT_EQ(menu->panel(11), QStringLiteral("sebelumnya"));
}

TEST_F(Prolog, TheFirstLoginRecordsTheYearAndOpensTheSettings) {
    // Year 0 means that none has been recorded yet. The counter of 4 shows that this path stores
    // the year without zeroing the numbers.
    setNumbering(0, 4);
    setPhotoFolder(1, QStringLiteral("D:\\FOTO"));
    prolog(label3);
    EXPECT_TRUE(boxes->boxes.empty());
    EXPECT_EQ(db::asInteger(numbering()[NomorSurat::Tahun]), 2026);
    EXPECT_EQ(db::asInteger(numbering()[NomorSurat::counter(1)]), 4) << "counters kept";
    EXPECT_EQ(setSurat, 1);
    EXPECT_EQ(setSystem, 1);
    EXPECT_EQ(menu->panel(11), QStringLiteral("sebelumnya")) << "no photo step at this login";
}

// A first login confined to the resident form records the year, opens no settings form, and the
// forms wait: the next login of another role opens them once, after its own yearly question.
TEST_F(Prolog, AResidentOnlyFirstLoginLeavesTheSettingsWaiting) {
    setNumbering(0, 4);
    setPhotoFolder(1, QStringLiteral("C:\\FOTO"));
    menu->L_SETAKTIVE = QStringLiteral("PENDUDUK");
    prolog(label3);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(db::asInteger(numbering()[NomorSurat::Tahun]), 2026);
    EXPECT_EQ(setSurat + setSystem, 0);
    EXPECT_EQ(menu->panel(11), QStringLiteral("sebelumnya")) << "no photo step at the first login";
    // The year is now recorded, so this call takes the same-year path and shows the photo folder,
    // yet the settings forms still wait for another role.
    prolog(label3);   // the same role again
    EXPECT_EQ(setSurat + setSystem, 0);
    EXPECT_EQ(menu->panel(11), QStringLiteral("C:\\FOTO"));

    // A new year, another role: the question first, then the settings forms.
    clock->set(QDateTime(QDate(2027, 1, 4), QTime(8, 0)));
    menu->L_SETAKTIVE = QStringLiteral("SEMUA");
    // Starts at -1, so a callback that never ran cannot be mistaken for the expected 0.
    int openedBeforeTheQuestion = -1;
    boxes->whileOpen = [&](const ui::ScriptedDialogs::Box&) { openedBeforeTheQuestion = setSurat + setSystem; };
    boxes->push(ui::Answer::Yes);
    prolog(label3);
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, QStringLiteral("Yakinkah semua registrasi nomor surat dimulai dari 0 lagi?"));
    EXPECT_EQ(openedBeforeTheQuestion, 0);
    EXPECT_EQ(db::asInteger(numbering()[NomorSurat::Tahun]), 2027);
    EXPECT_EQ(setSurat, 1);
    EXPECT_EQ(setSystem, 1);
    // The waiting mark has to be cleared by the opening above; otherwise each login would open
    // both forms again and the sum would reach 4.
    prolog(label3);
    EXPECT_EQ(setSurat + setSystem, 2) << "once";
}

TEST_F(Prolog, ANewYearAnsweredYesZeroesTheCountersAndArchivesTheLogs) {
    setNumbering(2025, 9);
    fill(LogSurat::Table, 3);
    fill(LogProgram::Table, 2);
    // One row above the 4000 that the limit test keeps, so the change log is emptied here along
    // with the other two.
    fill(LogData::Table, 4001);
    boxes->push(ui::Answer::Yes);
    QString duringReset;
    // Reads the label while the question is open; it must still hold "x" from SetUp.
    boxes->whileOpen = [&](const ui::ScriptedDialogs::Box&) { duringReset = label3->text(); };
    prolog(label3);

    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, QStringLiteral("Yakinkah semua registrasi nomor surat dimulai dari 0 lagi?"));
    EXPECT_EQ(boxes->last().title, QStringLiteral("PENENTUAN NOMOR SURAT"));
    EXPECT_EQ(boxes->last().buttons, int(ui::YesNo));
    EXPECT_EQ(boxes->last().icon, int(ui::Information));
    const auto row = numbering();
    EXPECT_EQ(db::asInteger(row[NomorSurat::Tahun]), 2026);
    for (int t = 1; t <= JenisSurat::Count; ++t) EXPECT_EQ(db::asInteger(row[NomorSurat::counter(t)]), 0) << t;
    EXPECT_EQ(count(QString::fromUtf8(LogSurat::Table)), 0);
    EXPECT_EQ(count(QString::fromUtf8(LogProgram::Table)), 0);
    EXPECT_EQ(count(QString::fromUtf8(LogData::Table)), 0);
    // The removed rows are kept, whole.
    auto d = open(dbfile::Desalog);
    const auto kept = d->select(QString::fromUtf8(ArsipLog::SuratTable));
    ASSERT_EQ(kept.size(), 3u);
    // The text of the last of three rows proves that contents were carried over and not just the
    // number of rows.
    EXPECT_EQ(db::asText(kept[2][LogSurat::Uraian]), QStringLiteral("baris 2"));
    EXPECT_EQ(d->count(QString::fromUtf8(ArsipLog::ProgramTable)), 2);
    EXPECT_TRUE(label3->text().isEmpty());
    EXPECT_EQ(duringReset, QStringLiteral("x")) << "the question comes before the wait message";
}

// A reset whose file cannot be read back after a failed write: perhaps done, told in the data
// layer's words, never under "nomor surat gagal dimulai dari 0".
TEST_F(Prolog, AResetPerhapsDoneIsToldInTheDataLayersWords) {
    fill(LogSurat::Table, 3);
    // Opened before the failing disk is set up, so this handle starts from a readable file.
    const db::DatabasePtr log = open(dbfile::Desalog);   // on the disk as it was
    FailingWrites disk;
    const QString told = support::toldWhenPerhapsWritten(disk, *boxes, [&] {
        log->update(QString::fromUtf8(NomorSurat::Table), {}, {{NomorSurat::Tahun, 2025}});
        boxes->push(ui::Answer::Yes);
        prolog(label3);
    });
    // Both checks are needed: the wording for an uncertain write must appear, and the one claiming
    // a failed reset must not, since the counters may already be at 0.
    EXPECT_TRUE(told.startsWith("Data mungkin sudah tersimpan")) << told.toStdString();
    EXPECT_FALSE(told.contains("gagal dimulai")) << told.toStdString();
}

TEST_F(Prolog, TheChangeLogIsKeptUpToItsLimit) {
    setNumbering(2025, 1);
    // Exactly at the limit: 4000 rows stay although the year changes, while the 4001 of the test
    // above are removed.
    fill(LogData::Table, 4000);
    boxes->push(ui::Answer::Yes);
    prolog(label3);
    EXPECT_EQ(count(QString::fromUtf8(LogData::Table)), 4000);
    EXPECT_EQ(db::asInteger(numbering()[NomorSurat::Tahun]), 2026);
}

TEST_F(Prolog, ArchiveTablesMissingFromAnOldFileAreMade) {
    auto d = open(dbfile::Desalog);
    d->dropTable(QString::fromUtf8(ArsipLog::SuratTable));
    d->dropTable(QString::fromUtf8(ArsipLog::ProgramTable));
    // Lets go of this handle before the helpers open the file again, so the tables are already
    // gone when prolog() runs.
    d.reset();
    setNumbering(2025, 1);
    fill(LogProgram::Table, 1);
    boxes->push(ui::Answer::Yes);
    prolog(label3);
    EXPECT_EQ(count(QString::fromUtf8(ArsipLog::ProgramTable)), 1);
    // The letter log was empty, yet its archive table has to exist with 0 rows.
    EXPECT_EQ(count(QString::fromUtf8(ArsipLog::SuratTable)), 0);
    EXPECT_EQ(count(QString::fromUtf8(LogProgram::Table)), 0);
}

// After No the stored year stays at 2025, so the next login again finds a new year and has to ask
// again. The photo step is skipped as well.
TEST_F(Prolog, ANewYearAnsweredNoChangesNothingAndAsksAgain) {
    setNumbering(2025, 9);
    fill(LogSurat::Table, 2);
    setPhotoFolder(1, QStringLiteral("D:\\FOTO"));
    boxes->push(ui::Answer::No);
    prolog(label3);
    EXPECT_EQ(db::asInteger(numbering()[NomorSurat::Tahun]), 2025);
    EXPECT_EQ(db::asInteger(numbering()[NomorSurat::counter(3)]), 9);
    EXPECT_EQ(count(QString::fromUtf8(LogSurat::Table)), 2);
    EXPECT_EQ(menu->panel(11), QStringLiteral("sebelumnya"));
    boxes->push(ui::Answer::No);
    prolog(label3);
    // The box list keeps growing over both calls, so 2 means one question for each login.
    EXPECT_EQ(boxes->boxes.size(), 2u);
}

TEST_F(Prolog, AClockSetBackResetsNothingAndSaysSo) {
    setNumbering(2027, 9);
    fill(LogSurat::Table, 2);
    fill(LogProgram::Table, 2);
    prolog(label3);
    ASSERT_EQ(boxes->boxes.size(), 1u);
    // No answer was pushed here: the test expects a plain notice with OK, which names the stored
    // year, and not a Yes or No question.
    EXPECT_FALSE(boxes->last().unexpected);
    EXPECT_EQ(boxes->last().buttons, int(ui::OK));
    EXPECT_EQ(boxes->last().title, QStringLiteral("PENENTUAN NOMOR SURAT"));
    EXPECT_TRUE(boxes->last().text.contains(QStringLiteral("2027")));
    // The later year stays stored; writing 2026 here would make the next true 2027 login look like
    // a new year and offer the reset a second time.
    EXPECT_EQ(db::asInteger(numbering()[NomorSurat::Tahun]), 2027);
    EXPECT_EQ(db::asInteger(numbering()[NomorSurat::counter(1)]), 9);
    EXPECT_EQ(count(QString::fromUtf8(LogSurat::Table)), 2);
    EXPECT_EQ(count(QString::fromUtf8(LogProgram::Table)), 2);
}

}  // namespace
}  // namespace shella
