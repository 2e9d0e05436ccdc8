// The installation check CARIFILE: the required files with their step numbers, the leftover
// workbook, the stored options of the games and applications toolbars, and a desa.msg held by
// another program at that moment (no installation fault).
#include <QFile>
#include <QToolBar>

#include <functional>

#include "platform/ui/DamagedFiles.h"
#include "support/HeldLock.h"

#include "menu_office.h"
#include "shell/Toolbars.h"

namespace menutest {
namespace {

// Tests hide or damage a file, run CARIFILE and read the outcome from two recorders inherited from
// Office: boxes holds the messages shown, launcher tells whether the program was ended. Both keep
// their entries, so a test that loops over failures clears them before the next run.
class MenuCarifile : public Office {
protected:
    // Moves a required file out of the way (its name as the system writes it).
    QString hide(const QString& systemName) {
        // The returned path is the mapped one, because restore puts the file back by that path and
        // not by the system's name.
        const QString path = sys::mapPath(systemName);
        // A fatal ASSERT needs a function that returns void; this one returns the path, so a
        // failure is recorded and the test runs on.
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
        EXPECT_TRUE(QFile::rename(path, path + QStringLiteral(".weg")));
        return path;
    }
    // QFile::rename does not overwrite, so this fails if something has created the file again in
    // the meantime. The ASSERT leaves only this helper, not the calling test.
    void restore(const QString& path) { ASSERT_TRUE(QFile::rename(path + QStringLiteral(".weg"), path)); }

    void expectEndedAt(int step) {
        // Stops here when no message was shown, since last() would have no box to return.
        ASSERT_FALSE(boxes->boxes.empty());
        const auto& box = boxes->last();
        // The step number is part of the title: step 11 gives "KESALAHAN SYSTEM 11". The text is
        // the same for every step.
        EXPECT_EQ(box.title, QStringLiteral("KESALAHAN SYSTEM ") + QString::number(step));
        EXPECT_EQ(box.text,
                  "Install Program belum komplit\r\nSilahkan hubungi Programer\r\nPamulo ");
        EXPECT_EQ(box.icon, ui::Critical);
        EXPECT_EQ(box.buttons, ui::OKOnly);
        EXPECT_TRUE(launcher->ended());
    }
};

TEST_F(MenuCarifile, ACompleteInstallationPasses) {
    // The workbook has to exist beforehand; only then does its absence further down show that
    // CARIFILE removed it.
    writeFile(QStringLiteral("LAPORAN.XLS"), "old workbook");
    Menu_Utama* m = menu();
    EXPECT_TRUE(m->CARIFILE());
    EXPECT_TRUE(boxes->boxes.empty());
    EXPECT_FALSE(launcher->ended());
    EXPECT_FALSE(QFile::exists(office->path(QStringLiteral("LAPORAN.XLS"))));
    // The calendar is the program's own: no calendar control file is needed.
    EXPECT_FALSE(sys::exists(QStringLiteral("C:\\windows\\system32\\mscal.ocx")));
    // A second run finds nothing to remove and passes again.
    EXPECT_TRUE(m->CARIFILE());
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_F(MenuCarifile, EachMissingFileEndsTheProgramWithItsStep) {
    // The step numbers have gaps (12 is followed by 14, 16 by 20), so they are listed beside the
    // names and cannot be derived from the position.
    const std::pair<int, const char*> required[] = {
        {10, "PENDUDUK.MDB"}, {11, "SETTING.MDB"}, {12, "Desa.msg"},
        {14, "Telepon.mdb"},  {16, "SHOW.MDB"},    {20, "C:\\WINDOWS\\KETERANGAN.MDB"},
    };
    for (const auto& [step, file] : required) {
        SCOPED_TRACE(file);
        Menu_Utama* m = menu();
        const QString moved = hide(QString::fromUtf8(file));
        // Without this clearing, the message and the program end of the previous round could
        // satisfy expectEndedAt.
        boxes->clear();
        launcher->starts.clear();
        EXPECT_FALSE(m->CARIFILE());
        expectEndedAt(step);
        // One file at a time may be missing: if SETTING.MDB stayed hidden, the round for Desa.msg
        // would end at step 11 instead of 12.
        restore(moved);
        ui::clearProgramEnded();
    }
}

TEST_F(MenuCarifile, TheFirstMissingFileInTheTableDecides) {
    // The files are hidden against the order of their steps, 14 before 11, so the expected 11
    // shows that the table's order counts and not the order in which they vanished.
    hide(QStringLiteral("Telepon.mdb"));
    hide(QStringLiteral("SETTING.MDB"));
    EXPECT_FALSE(menu()->CARIFILE());
    expectEndedAt(11);
}

TEST_F(MenuCarifile, AnEmptyRequiredFileCountsAsPresent) {
    QFile show(sys::mapPath(QStringLiteral("SHOW.MDB")));
    // Truncate leaves a file of zero bytes, which satisfies a check for presence.
    ASSERT_TRUE(show.open(QIODevice::WriteOnly | QIODevice::Truncate));
    show.close();
    EXPECT_TRUE(menu()->CARIFILE());
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_F(MenuCarifile, StoredToolbarOptionsAreApplied) {
    // The first four members are the raw values stored in desa.msg, a default QVariant standing
    // for an empty field; the others are the expected visibility and position.
    struct Case {
        QVariant gamesShown, gamesAt, appsShown, appsAt;
        bool games, apps;
        int gamesAlign, appsAlign;
    };
    // The third case stores null and 2 as the shown flags: both toolbars stay hidden, yet
    // positions "4" and "2" are still applied as Right and Bottom.
    const Case cases[] = {
        {1, QStringLiteral("3"), 0, QVariant(), true, false, toolbars::Left, toolbars::Default},
        {0, QVariant(), 1, QStringLiteral("1"), false, true, toolbars::Default, toolbars::Top},
        {QVariant(), QStringLiteral("4"), 2, QStringLiteral("2"), false, false, toolbars::Right,
         toolbars::Bottom},
        // A position outside 0-4 is not applied and does not stop the program.
        {1, QStringLiteral("9"), 1, QStringLiteral("abc"), true, true, toolbars::Default,
         toolbars::Default},
    };
    for (const Case& c : cases) {
        // The window has to be built anew, or the Right and Bottom of the third case could remain
        // in the fourth, which expects Default.
        forms::unloadAll();
        setFirstRow(dbfile::DesaMsg, DesaKey::Table,
                    {{DesaKey::HiburanTampil, c.gamesShown},
                     {DesaKey::HiburanLetak, c.gamesAt},
                     {DesaKey::AplikasiTampil, c.appsShown},
                     {DesaKey::AplikasiLetak, c.appsAt}});
        Menu_Utama* m = menu();
        ASSERT_TRUE(m->CARIFILE());
        // isHidden reports the toolbar's own state, whereas isVisible would also depend on the
        // main window being shown.
        EXPECT_EQ(!m->Toolbar2->isHidden(), c.games);
        EXPECT_EQ(m->menuItem(QStringLiteral("aplbarhib"))->isChecked(), c.games);
        EXPECT_EQ(!m->Toolbar3->isHidden(), c.apps);
        EXPECT_EQ(m->menuItem(QStringLiteral("aplbar_apl"))->isChecked(), c.apps);
        EXPECT_EQ(m->toolbarAlign(2), c.gamesAlign);
        EXPECT_EQ(m->toolbarAlign(3), c.appsAlign);
    }
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_F(MenuCarifile, ADamagedDesaMsgIsNamedBeforeTheProgramEnds) {
    struct Case { const char* name; std::function<void()> damage; QString told; };
    const std::vector<Case> cases = {
        {"no database",
         [&] {
             QFile f(sys::mapPath(QStringLiteral("Desa.msg")));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write(QByteArray("bukan database\n").repeated(100));
         },
         QStringLiteral("Berkas desa.msg rusak atau versi lama: bukan berkas database")},
        {"no Key", [&] { open(dbfile::DesaMsg)->dropTable(QString::fromUtf8(DesaKey::Table)); },
         QStringLiteral("Berkas desa.msg rusak atau versi lama: tabel \"Key\" tidak ada")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = sys::mapPath(QStringLiteral("Desa.msg"));
        // QFile::copy refuses an existing target, so a copy left behind has to go first.
        QFile::remove(path + QStringLiteral(".sehat"));
        ASSERT_TRUE(QFile::copy(path, path + QStringLiteral(".sehat")));
        c.damage();
        boxes->clear();
        launcher->starts.clear();
        // Both cases damage the same file; the record of reported damage is dropped so that the
        // second is told as well.
        ui::forgetReportedDamage();
        EXPECT_FALSE(menu()->CARIFILE());
        // Two boxes in a fixed order: first the cause, then the step 12 message that ends the
        // program.
        ASSERT_EQ(boxes->boxes.size(), 2u) << boxes->describe().toStdString();
        EXPECT_EQ(boxes->boxes[0].text, c.told);
        expectEndedAt(12);
        forms::unloadAll();
        ui::clearProgramEnded();
        // The damaged file makes way for the rename, and the second case needs a sound database to
        // drop its table from.
        QFile::remove(path);
        ASSERT_TRUE(QFile::rename(path + QStringLiteral(".sehat"), path));
    }
}

// Another program writes desa.msg at the moment of the check: the clerk hears that it is in use
// and tries again once it is free (the options are then read), or goes on without them; the
// program never ends for it.
TEST_F(MenuCarifile, ADesaMsgHeldForAMomentIsWaitedForAndTheProgramGoesOn) {
    setFirstRow(dbfile::DesaMsg, DesaKey::Table,
                {{DesaKey::HiburanTampil, 0}, {DesaKey::AplikasiTampil, 0}});   // both hidden
    const QString inUse = QStringLiteral(
        "Berkas desa.msg sedang dipakai program lain: tunggu sampai program itu selesai, lalu ulangi");
    const struct {
        const char* what;
        std::vector<ui::Answer> answers;
        bool optionsRead;
    } cases[] = {
        {"retried once it is free", {ui::Answer::Retry}, true},
        {"retried while still held, then once it is free", {ui::Answer::Retry, ui::Answer::Retry}, true},
        {"the clerk goes on without the options", {ui::Answer::Cancel}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forms::unloadAll();
        ui::clearProgramEnded();
        Menu_Utama* m = menu();
        // Read before the check runs, as this is the state that remains when the options are not
        // read.
        const bool gamesAsDesigned = !m->Toolbar2->isHidden(), appsAsDesigned = !m->Toolbar3->isHidden();
        boxes->clear();
        launcher->starts.clear();
        ui::forgetReportedDamage();
        auto lock = std::make_unique<HeldLock>(sys::mapPath(QStringLiteral("Desa.msg")));
        ASSERT_TRUE(lock->held());
        for (ui::Answer a : c.answers) boxes->push(a);
        // The other program is done while the last message is open.
        size_t shown = 0;
        // The lock goes when the last scripted box opens. With two Retry answers the first retry
        // still meets the lock and brings the second box; the second retry succeeds.
        boxes->whileOpen = [&](const ui::ScriptedDialogs::Box&) {
            if (++shown == c.answers.size()) lock->release();
        };
        EXPECT_TRUE(m->CARIFILE());
        // The callback refers to locals of this round, so it is removed before they go out of
        // scope.
        boxes->whileOpen = {};
        lock.reset();
        EXPECT_FALSE(launcher->ended()) << boxes->describe().toStdString();
        ASSERT_EQ(boxes->boxes.size(), c.answers.size()) << boxes->describe().toStdString();
        for (const auto& box : boxes->boxes) {
            EXPECT_EQ(box.text, inUse);
            EXPECT_EQ(box.buttons, ui::RetryCancel);
            EXPECT_EQ(box.icon, ui::Critical);
            EXPECT_FALSE(box.title.startsWith("KESALAHAN SYSTEM"));
        }
        // The stored options hide both toolbars; only because the design shows them does a hidden
        // toolbar prove that the options were read.
        ASSERT_TRUE(gamesAsDesigned && appsAsDesigned) << "both toolbars are shown by design";
        EXPECT_EQ(m->Toolbar2->isHidden(), c.optionsRead);
        EXPECT_EQ(m->Toolbar3->isHidden(), c.optionsRead);
    }
}

TEST_F(MenuCarifile, OptionsThatCannotBeReadEndTheProgram) {
    // An empty condition removes every row. The file and its table remain, but there is no first
    // row to read, and the step is the same 12 as for a missing file.
    open(dbfile::DesaMsg)->remove(QString::fromUtf8(DesaKey::Table), {});
    EXPECT_FALSE(menu()->CARIFILE());
    expectEndedAt(12);
}

}  // namespace
}  // namespace menutest
