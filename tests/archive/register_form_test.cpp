// The frame of a register form: width toggle, activation (caption, pattern box), the file list
// following folder and pattern, closing; and registering a file from the chooser.

#include <QPushButton>
#include <QTemporaryDir>

#include "archive/DocRegisterForm.h"
#include "archive_fixture.h"

namespace archivetest {
namespace {

class RegisterForm : public ArchiveTest {};

TEST_F(RegisterForm, ToggleWidensAndNarrowsKeepingHeightAndPlace) {
    archive::DocRegisterForm* f = open("Frm_DocKwitansi");
    const QRect before = f->geometry();
    EXPECT_EQ(f->Command5->text(), ">");
    EXPECT_EQ(f->widthTwips(), 6950);
    // Narrow: the chooser lies outside the window.
    EXPECT_GE(f->File1->x(), f->width());
    f->Command5_Click();
    EXPECT_EQ(f->Command5->text(), "<");
    EXPECT_EQ(f->widthTwips(), 9900);
    EXPECT_GT(f->width(), before.width());
    EXPECT_LE(f->File1->geometry().right(), f->width());
    EXPECT_EQ(f->height(), before.height());
    EXPECT_EQ(f->geometry().topLeft(), before.topLeft());
    f->Command5_Click();
    EXPECT_EQ(f->Command5->text(), ">");
    EXPECT_EQ(f->width(), before.width());
    // Closed and opened again, it starts narrow.
    f->Command5_Click();
    f->Command4_Click();
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<Frm_DocKwitansi>(), nullptr);
    EXPECT_EQ(open("Frm_DocKwitansi")->Command5->text(), ">");
}

TEST_F(RegisterForm, CaptionFollowsTheGroupNameAtEveryActivation) {
    archive::DocRegisterForm* f = open("frm_docpribadi3");
    EXPECT_EQ(f->caption(), "Data Dokumen Pribadi 3");
    setSeting(DocSeting::Pribadi3, QStringLiteral("Arsip Kades"));
    EXPECT_EQ(f->caption(), "Data Dokumen Pribadi 3");   // read at activation only
    ui::ActiveForm::activate(nullptr);
    f->activate();
    EXPECT_EQ(f->caption(), "Data Arsip Kades");
    setSeting(DocSeting::Pribadi3, QString());
    ui::ActiveForm::activate(nullptr);
    f->activate();
    EXPECT_EQ(f->caption(), "Data ");
    // The launcher keeps its own caption.
    EXPECT_EQ(open("Frm_bacaProgram")->caption(), "Memanggil File Program");
}

TEST_F(RegisterForm, PatternPickedByTheUserSurvivesAReturn) {
    archive::DocRegisterForm* f = open("frm_docund");
    EXPECT_EQ(f->Combo1->currentText(), "*.do*");
    f->Combo1->setCurrentIndex(2);
    open("frm_docusulan");   // another window becomes active
    f->activate();
    EXPECT_EQ(f->Combo1->currentText(), "*.txt");
}

TEST_F(RegisterForm, FileListFollowsFolderAndPatternAtTheNextTick) {
    file("a.doc");
    file("B.DOCX");
    file("c.DOT");
    file("d.txt");
    file("e.xls");
    archive::DocRegisterForm* f = open("frm_docund");
    const QString start = f->File1->path();
    f->Dir1->setPath(files);
    EXPECT_EQ(f->File1->path(), start);   // the Word family follows at the next tick
    f->Timer1_Timer();
    EXPECT_EQ(f->File1->path(), files);
    EXPECT_EQ(f->File1->fileNames(), (QStringList{"a.doc", "B.DOCX", "c.DOT"}));
    f->Combo1->setCurrentIndex(2);   // "*.txt"
    f->Timer1_Timer();
    EXPECT_EQ(f->File1->fileNames(), (QStringList{"d.txt"}));

    // The mixed family follows a folder change at once.
    archive::DocRegisterForm* m = open("Frm_doccam");
    m->Dir1->setPath(files);
    EXPECT_EQ(m->File1->path(), files);
    EXPECT_EQ(m->File1->fileNames(), (QStringList{"a.doc", "B.DOCX", "c.DOT"}));
    // The spreadsheet family lists workbooks only.
    archive::DocRegisterForm* x = open("frm_excelhadir");
    x->Dir1->setPath(files);
    x->Timer1_Timer();
    EXPECT_EQ(x->File1->fileNames(), (QStringList{"e.xls"}));
}

TEST_F(RegisterForm, ClosingStopsTheTimer) {
    for (bool byCloseBox : {false, true}) {
        archive::DocRegisterForm* f = open("frm_doclain");
        ui::Timer* t = f->Timer1;
        EXPECT_TRUE(t->isRunning());
        if (byCloseBox) f->close();
        else f->Command4_Click();
        EXPECT_FALSE(t->isRunning());
        ui::flushDeletedForms();
        EXPECT_EQ(forms::find<frm_doclain>(), nullptr);
    }
}

TEST_F(RegisterForm, RegistrationAsksForTheIdentityAndStoresEveryAnswer) {
    file("undangan rapat.docx");
    archive::DocRegisterForm* f = open("frm_docund");
    f->Dir1->setPath(files);
    const QString path = files + "/undangan rapat.docx";
    struct Case {
        const char* how;
        QString answer;   // null: Cancel
        const char* stored;
    };
    const Case cases[] = {
        {"default", QStringLiteral("undangan rapat.docx"), "undangan rapat.docx"},
        {"typed", QStringLiteral("  Rapat RT 03 "), "  Rapat RT 03 "},
        {"empty", QStringLiteral(""), ""},
        {"cancel", QString(), ""},
    };
    std::vector<Entry> want;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        registerFile(f, QStringLiteral("undangan rapat.docx"), c.answer);
        const auto& box = boxes->last();
        EXPECT_EQ(box.kind, ui::BoxKind::Input);
        EXPECT_EQ(box.text, "Isikan Identitas File");
        EXPECT_EQ(box.title, "PENGENAL...");
        EXPECT_EQ(box.defaultText, "undangan rapat.docx");
        want.push_back({"", QString::fromUtf8(c.stored), path, ""});
        // The same file again is a row of its own.
        EXPECT_EQ(entries("Undangan"), want);
    }
    EXPECT_EQ(f->DBGrid1->rowCount(), 4);
    EXPECT_EQ(f->DBGrid1->cellText(1, 0), "  Rapat RT 03 ");
    EXPECT_EQ(boxes->ofKind(ui::BoxKind::Message).size(), 0u);
}

TEST_F(RegisterForm, ARefusedRegistrationIsToldAndAddsNothing) {
    file("perdes.doc");
    add("Perdes", {"", "ada", "/x/ada.doc", ""});
    archive::DocRegisterForm* f = open("Frm_docperdes");
    f->Dir1->setPath(files);
    // An identity longer than the field takes.
    registerFile(f, QStringLiteral("perdes.doc"), QString(300, QLatin1Char('x')));
    EXPECT_EQ(boxes->last().title, "KESALAHAN");
    EXPECT_EQ(boxes->last().icon, ui::Critical);
    EXPECT_TRUE(boxes->last().text.startsWith("Data tidak dapat disimpan"));
    // A database that takes no writes.
    f->Data1()->database().exec(QStringLiteral("PRAGMA query_only = 1"));
    registerFile(f, QStringLiteral("perdes.doc"), QStringLiteral("Perdes 2026"));
    EXPECT_TRUE(boxes->last().text.startsWith("Data tidak dapat disimpan"));
    EXPECT_EQ(entries("Perdes"), (std::vector<Entry>{{"", "ada", "/x/ada.doc", ""}}));
    EXPECT_EQ(f->DBGrid1->rowCount(), 1);
    EXPECT_EQ(f->DBGrid1->currentRowIndex(), 0);
    EXPECT_TRUE(f->Data1()->hasCurrent());
}

TEST_F(RegisterForm, RegisteringKeepsTheChosenRowOfTheList) {
    add("Usulan", {"", "satu", "/x/1.doc", ""});
    add("Usulan", {"", "dua", "/x/2.doc", ""});
    file("tiga.rtf");
    archive::DocRegisterForm* f = open("frm_docusulan");
    choose(f, 1);
    f->Dir1->setPath(files);
    f->Combo1->setCurrentIndex(0);   // "*.rtf": the Word family registers these too
    registerFile(f, QStringLiteral("tiga.rtf"), QStringLiteral("tiga"));
    EXPECT_EQ(f->DBGrid1->rowCount(), 3);
    EXPECT_EQ(f->DBGrid1->currentRowIndex(), 1);
    EXPECT_EQ(f->Data1()->text(DocGroup::Uraian), "dua");
}

TEST_F(RegisterForm, LauncherRegistersAnyFileWithTheWidestPattern) {
    file("catatan.txt");
    archive::DocRegisterForm* f = open("Frm_bacaProgram");
    f->Dir1->setPath(files);
    f->Combo1->setCurrentIndex(4);   // "*.*"
    registerFile(f, QStringLiteral("catatan.txt"), QStringLiteral("Catatan"));
    EXPECT_EQ(entries("File_load"), (std::vector<Entry>{{"", "Catatan", files + "/catatan.txt", ""}}));
}

// A document of the office, on drive C: or in the program folder, is stored as the system names
// it, so that it still opens once the office folder has moved (or been restored into a fresh
// one); a file outside the office keeps its path on this machine. An older entry holding this
// machine's path of a document of the office opens where it stands.
TEST_F(RegisterForm, TheOfficesDocumentsAreStoredAsTheSystemNamesThemAndOpenOnceTheOfficeMoves) {
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
        f.write(bytes);
    };
    const auto bytes = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    write(office->driveC() + "/Surat/undangan.rtf", "{\\rtf1 C}");
    write(office->programDir() + "/Arsip/rapat.rtf", "{\\rtf1 P}");
    write(office->programDir() + "/Arsip/lama.rtf", "{\\rtf1 L}");
    write(elsewhere.path() + "/luar.rtf", "{\\rtf1 O}");
    const QString older = office->programDir() + "/Arsip/lama.rtf";
    add("Undangan", {"", "lama", older, ""});

    archive::DocRegisterForm* f = open("frm_docund");
    f->Combo1->setCurrentIndex(0);   // "*.rtf"
    const struct {
        QString folder;
        const char* name;
    } registered[] = {
        {office->driveC() + "/Surat", "undangan.rtf"},
        {office->programDir() + "/Arsip", "rapat.rtf"},
        {elsewhere.path(), "luar.rtf"},
    };
    for (const auto& r : registered) {
        ASSERT_TRUE(f->Dir1->setPath(r.folder)) << r.folder.toStdString();
        registerFile(f, QString::fromUtf8(r.name), QString::fromUtf8(r.name));
    }
    std::vector<QString> stored;
    for (const Entry& e : entries("Undangan")) stored.push_back(e.lokasi);
    EXPECT_EQ(stored, (std::vector<QString>{older, "C:\\Surat\\undangan.rtf", "Arsip\\rapat.rtf",
                                            elsewhere.path() + "/luar.rtf"}));
    const auto opens = [&](archive::DocRegisterForm* form, long long row) {
        const size_t before = opened().size();
        choose(form, row);
        form->openButton()->click();
        return opened().size() == before + 1 ? bytes(opened().back()) : QByteArray();
    };
    EXPECT_EQ(opens(f, 0), "{\\rtf1 L}") << "an older entry";

    // The whole office folder moves; the program starts in its new place.
    forms::unloadAll();
    ui::flushDeletedForms();
    doc.reset();
    const QString moved = QFileInfo(office->dir()).absolutePath() + "/kantor-pindahan";
    ASSERT_TRUE(QDir().rename(office->dir(), moved));
    struct Back {
        QString from, to, programDir, driveC;
        ~Back() {
            forms::unloadAll();
            ui::flushDeletedForms();
            QDir().rename(from, to);
            QDir::setCurrent(programDir);
            qputenv("RUKAMA_DRIVE_C", driveC.toLocal8Bit());
        }
    } back{moved, office->dir(), office->programDir(), office->driveC()};
    ASSERT_TRUE(QDir::setCurrent(moved + "/program"));
    qputenv("RUKAMA_DRIVE_C", (moved + "/drive_c").toLocal8Bit());
    f = open("frm_docund");
    EXPECT_EQ(opens(f, 1), "{\\rtf1 C}");
    EXPECT_EQ(opens(f, 2), "{\\rtf1 P}");
    EXPECT_EQ(opens(f, 3), "{\\rtf1 O}");
    EXPECT_TRUE(boxes->ofKind(ui::BoxKind::Message).empty()) << boxes->describe().toStdString();
}

}  // namespace
}  // namespace archivetest
