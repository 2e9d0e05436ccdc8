// Ways of leaving the program from the main window: each writes exactly one program-log row of
// its own and ends the program at once.
#include "menu_office.h"

namespace menutest {
namespace {

// The outcome is read from three places: the program log, the launcher and the message boxes.
// Breaking the log shows which ways of leaving depend on their row.
class MenuClosing : public Office {
protected:
    // The program log can no longer take a row.
    void breakProgramLog() { open(dbfile::Desalog)->dropTable(QString::fromUtf8(LogProgram::Table)); }
};

TEST_F(MenuClosing, EachWayWritesItsOwnRowAndEnds) {
    struct Way {
        const char* name;
        std::function<void(Menu_Utama*)> close;
        const char* row;
    };
    // The expected rows are compared exactly, including the trailing space in the one for the
    // close box.
    const Way ways[] = {
        {"close box", [](Menu_Utama* m) { m->close(); }, "Program Menutup dengan control close "},
        {"Selesai", [](Menu_Utama* m) { m->chooseItem(QStringLiteral("ntek")); },
         "Program sukses ditutup dengan menu"},
        {"toolbar Keluar", [](Menu_Utama* m) { m->Toolbar1_ButtonClick(QStringLiteral("metu")); },
         "Program sukses ditutup dengan tolbar"},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        // The log is emptied in every round, so the comparison below with a one-element list also
        // proves that no second row was written.
        open(dbfile::Desalog)->remove(QString::fromUtf8(LogProgram::Table), {});
        launcher->starts.clear();
        ui::clearProgramEnded();
        // A second form is open while the program is left, so the ending is also tried with more
        // than the main window on screen.
        FakeForm* other = fake(QStringLiteral("frm_lapshow"));
        other->show();
        Menu_Utama* m = menu();
        activate();
        w.close(m);
        EXPECT_EQ(programLog(), QStringList{QString::fromUtf8(w.row)});
        EXPECT_TRUE(launcher->ended());
        EXPECT_TRUE(ui::programEnded());
        // Once ended, no closing handler writes another row.
        if (forms::find<Menu_Utama>()) forms::find<Menu_Utama>()->close();
        EXPECT_EQ(programLog().size(), 1);
        forms::unloadAll();
    }
    // The rows carry the date and time of the clock.
    const auto rows = open(dbfile::Desalog)->select(QString::fromUtf8(LogProgram::Table));
    // Just one row is left, that of the last way, because the rounds before it were wiped.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(db::asText(rows[0][LogProgram::Tanggal]), "2026-03-02");
    EXPECT_TRUE(db::asText(rows[0][LogProgram::Jam]).contains(QStringLiteral("08:30")));
}

TEST_F(MenuClosing, CloseBoxEndsEvenWhenTheLogCannotBeWritten) {
    Menu_Utama* m = menu();
    activate();
    // The table is dropped after the window is up, so only the writing of the closing row meets
    // the fault.
    breakProgramLog();
    m->close();
    EXPECT_TRUE(launcher->ended());
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_F(MenuClosing, ToolbarExitStaysWhenItsRowCannotBeWritten) {
    Menu_Utama* m = menu();
    activate();
    breakProgramLog();
    // Unlike the close box, this way needs its row: when writing fails, a message appears and the
    // program goes on.
    m->Toolbar1_ButtonClick(QStringLiteral("metu"));
    EXPECT_FALSE(launcher->ended());
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Pendukung belum ada");
    EXPECT_EQ(boxes->last().title, "Error File");
    EXPECT_EQ(boxes->last().icon, ui::Critical);
}

TEST_F(MenuClosing, ShutDownLogsAsksTheDesktopToPowerOffAndEnds) {
    launcher->installedTools = {sys::Tool::ShutDown};
    Menu_Utama* m = menu();
    activate();
    m->Toolbar3_ButtonClick(QStringLiteral("barshut"));
    EXPECT_EQ(programLog(), QStringList{"Sukses menutup langsung mematikan CPU"});
    // The order matters: the power-off is requested first and the program ends after it.
    EXPECT_EQ(starts(), QStringList({"tool:ShutDown", "end"}));
    EXPECT_EQ(launcher->starts[0].style, sys::WindowStyle::Minimized);
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_F(MenuClosing, ShutDownWithoutAWayToPowerOffSaysSoAndStays) {
    // No tool is installed here, so the click must leave no row behind for a shut-down that did
    // not happen.
    Menu_Utama* m = menu();
    activate();
    m->Toolbar3_ButtonClick(QStringLiteral("barshut"));
    EXPECT_TRUE(programLog().isEmpty());
    EXPECT_FALSE(launcher->ended());
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Maaf, Pendukung belum lengkap");
    EXPECT_EQ(boxes->last().title, "Info Error");

    // With the tool there but the log broken: the message, no shut-down, no end.
    launcher->installedTools = {sys::Tool::ShutDown};
    breakProgramLog();
    m->Toolbar3_ButtonClick(QStringLiteral("barshut"));
    // The tool is available but was not started, so a row that cannot be written holds back the
    // power-off too.
    EXPECT_TRUE(launcher->starts.empty());
    // The boxes were not cleared in between: one from the missing tool, one from the broken log.
    EXPECT_EQ(boxes->boxes.size(), 2u);
    EXPECT_EQ(boxes->last().text, "Maaf, Pendukung belum lengkap");
}

}  // namespace
}  // namespace menutest
