// The road of the document archive: a group opened from "&Dokumentasi", widened, a letter
// registered from the chooser, opened from the resident form's archive item with that resident
// merged; a program registered and started from "&Program lain"; an entry corrected and deleted
// behind the system password.

#include "road_fixture.h"

#include <QAction>
#include <QListWidget>

#include "archive/DocRegisterForms.h"
#include "platform/office/TemplateBuilder.h"
#include "platform/ui/BoundGrid.h"
#include "archive/Chooser.h"
#include "register/Frm_IsiPenduduk.h"
#include "shell/UserStore.h"

namespace {

using road::Road;

class ArchiveRoad : public Road {
protected:
    void SetUp() override {
        Road::SetUp();
        files = office->dir() + QStringLiteral("/drive_d/arsip");
        QDir().mkpath(files);
        // A receipt letter with the resident's name as a merge field, and a program file.
        QFile src(files + QStringLiteral("/kwitansi.xml"));
        ASSERT_TRUE(src.open(QIODevice::WriteOnly));
        src.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<letter title=\"Kwitansi\"><p>Telah terima dari «F8»</p></letter>\n")
                      .toUtf8());
        src.close();
        QString error;
        ASSERT_TRUE(office::buildTemplate(src.fileName(), files + QStringLiteral("/kwitansi.docx"), &error))
            << error.toStdString();
        QFile exe(files + QStringLiteral("/kalkulator.exe"));
        ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
        exe.write("MZ");
    }

    // A double-click on the entry of a list as the person does it.
    static void doubleClick(QListWidget* list, const QString& text) { road::clickEntry(list, text, true); }
    // From the program folder to the folder of the files: drive D: chosen, then into "arsip".
    static void walkToFiles(archive::DocRegisterForm* f) {
        ASSERT_TRUE(road::pick(f->Drive1, QStringLiteral("D:")));
        doubleClick(f->Dir1, QStringLiteral("arsip"));
    }

    QString files;
};

TEST_F(ArchiveRoad, RegisterOpenMergedCorrectDeleteAndStartAProgram) {
    UserStore::open().SetSectionPassword(UserStore::System, QString::fromUtf8(TempOffice::Password));
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);

    // "&Dokumentasi" > "Kwitansi": the group's window, narrow.
    chooseWithMouse(m, {"Md00100", "Md00102"});
    auto* f = forms::find<Frm_DocKwitansi>();
    ASSERT_NE(f, nullptr) << "the menu opened no register form";
    EXPECT_EQ(f->caption(), "Data Kwitansi");
    shot(f, QStringLiteral("road_Frm_DocKwitansi_narrow"));
    click(f->Command5);
    EXPECT_EQ(f->Command5->text(), "<");
    walkToFiles(f);
    // The file list follows the folder at the form's next tick.
    EXPECT_TRUE(road::waitFor([f] { return f->File1->fileNames() == QStringList{QStringLiteral("kwitansi.docx")}; }))
        << f->File1->fileNames().join(' ').toStdString();
    shot(f, QStringLiteral("road_Frm_DocKwitansi_wide"));
    boxes->pushText(QStringLiteral("Kwitansi iuran RT"));
    doubleClick(f->File1, QStringLiteral("kwitansi.docx"));
    ASSERT_EQ(f->DBGrid1->rowCount(), 1);
    EXPECT_EQ(f->DBGrid1->cellText(0, 0), "Kwitansi iuran RT");

    // The resident form: AHMAD by his number, then the group from its archive menu.
    shortcut(m, Qt::Key_F3);
    auto* p = forms::find<Frm_IsiPenduduk>();
    ASSERT_NE(p, nullptr);
    click(p->txt_Induk);
    enter(QStringLiteral("1"));
    ASSERT_EQ(p->TXT_NAMA->text(), "AHMAD");
    ASSERT_TRUE(p->Mpdk503->isEnabled());
    // "Surat Menyurat" > "Pengelompokan Penyimpanan Surat" > the group.
    road::choose(p->MenuBar, {p->sur1->menuAction(), p->Mpdk60->menuAction(), p->Mpdk503});
    EXPECT_EQ(forms::find<Frm_DocKwitansi>(), f);
    click(f->Command3);   // "Membuka"
    const QStringList docs = documentsOpened();
    ASSERT_EQ(docs.size(), 1);
    EXPECT_TRUE(letterText(docs[0]).contains("Telah terima dari AHMAD")) << letterText(docs[0]).toStdString();

    // Corrected and deleted behind the system password.
    click(f->Command1);   // "Pembetulan"
    boxes->pushText(QStringLiteral("Kwitansi iuran RT 03"));
    passGate("dockwitansiedit");
    EXPECT_EQ(f->DBGrid1->cellText(0, 0), "Kwitansi iuran RT 03");
    click(f->Command2);   // "Hapus"
    passGate("dockwitansihapus");
    EXPECT_EQ(f->DBGrid1->rowCount(), 0);
    EXPECT_TRUE(QFile::exists(files + QStringLiteral("/kwitansi.docx")));
    click(f->Command4);
    click(p->Command4);   // "Keluar": the main menu waits while the resident form is open
    ui::flushDeletedForms();

    // "&Program Laine": a program registered and started.
    m = forms::find<Menu_Utama>();
    chooseWithMouse(m, {"aptam_st", "apl_st", "liyo2_st"});   // "&Tambahan" > "&Aplikasi " > "&Program Laine"
    auto* l = forms::find<Frm_bacaProgram>();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->caption(), "Memanggil File Program");
    click(l->Command5);
    walkToFiles(l);
    EXPECT_TRUE(road::waitFor([l] { return l->File1->fileNames().contains(QStringLiteral("kalkulator.exe")); }));
    boxes->pushText(QStringLiteral("Kalkulator"));
    doubleClick(l->File1, QStringLiteral("kalkulator.exe"));
    shot(l, QStringLiteral("road_Frm_bacaProgram"));
    ASSERT_EQ(l->DBGrid1->rowCount(), 1);
    click(l->Command3);   // "Membuka"
    const auto& starts = office->launcher().starts;
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts.back().kind, sys::RecordingLauncher::Start::Program);
    EXPECT_EQ(starts.back().target, files + QStringLiteral("/kalkulator.exe"));
    EXPECT_TRUE(starts.back().args.isEmpty());
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
}

}  // namespace
