// A document the program made that no program opens (a letter, a workbook): told where it is,
// and the main window, which the letter or report took away for the program that shows it,
// comes back to the clerk once the action is over.

#include "office_fixture.h"

#include "common/NotOpened.h"
#include "platform/ui/Forms.h"

#include <QCoreApplication>

namespace {

// The main window of the program, as the shared steps reach it: by its name.
class MainWindow : public ui::Form {
public:
    MainWindow() { setObjectName(QStringLiteral("Menu_Utama")); }
};
class OtherForm : public ui::Form {
public:
    OtherForm() { setObjectName(QStringLiteral("Frm_IsiPenduduk")); }
};

class NotOpenedTest : public OfficeFolderTest {
protected:
    void TearDown() override {
        forms::unloadAll();
        OfficeFolderTest::TearDown();
    }
};

TEST_F(NotOpenedTest, TheMainWindowComesBackOnceTheActionIsOverUnlessAnotherFormIsThere) {
    const struct {
        const char* what;
        const char* file;
        bool otherForm;   // another form of the program still open for the clerk
        bool back;
    } cases[] = {
        {"a letter", "Surat-1.docx", false, true},
        {"a workbook", "Laporan.xlsx", false, true},
        {"a letter with the resident form open", "Surat-1.docx", true, false},
        {"a workbook with the resident form open", "Laporan.xlsx", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forms::unloadAll();
        dialogs->clear();
        auto* m = forms::get<MainWindow>();
        m->show();
        if (c.otherForm) forms::get<OtherForm>()->show();
        // The letter took the main window away for the word processor.
        m->setEnabled(false);
        m->setFormState(ui::WindowState::Minimized);
        common::tellNotOpened(inProgram(c.file), QStringLiteral("ERROR SYSTEM"));
        ASSERT_EQ(dialogs->boxes.size(), 1u);
        // What the action does after the message (the letter form minimises the main window
        // once more as it closes) comes before the main window is given back.
        m->setFormState(ui::WindowState::Minimized);
        EXPECT_EQ(m->formState(), ui::WindowState::Minimized) << "given back before the action is over";
        QCoreApplication::processEvents();
        if (c.back) {
            EXPECT_EQ(m->formState(), ui::WindowState::Maximized);
            EXPECT_TRUE(m->isEnabled());
            EXPECT_EQ(ui::ActiveForm::current(), m);
        } else {
            EXPECT_EQ(m->formState(), ui::WindowState::Minimized);
            EXPECT_FALSE(m->isEnabled()) << "the form that keeps it disabled decides";
        }
    }
    // Before the login the main window is loaded hidden: it stays hidden.
    forms::unloadAll();
    auto* hidden = forms::get<MainWindow>();
    common::tellNotOpened(inProgram("Surat-1.docx"), QStringLiteral("ERROR SYSTEM"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(hidden->isVisible());
}

}  // namespace
