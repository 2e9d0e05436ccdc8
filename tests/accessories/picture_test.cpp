// The picture browser: its modes, the preview's size rule, the resident's photo and signature
// through it (copy, backup of the original, failures), "Simpan", and the logged-in user's
// desktop picture.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "accessories/frm_picture.h"
#include "common/Layouts.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/sys/TakenFile.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FileLists.h"
#include "platform/ui/Forms.h"
#include "platform/ui/PictureClipboard.h"
#include "platform/ui/ScriptedDialogs.h"
#include "register/Frm_IsiPenduduk.h"
#include "register/ResidentPhoto.h"
#include "shell/Menu_Utama.h"
#include "shell/MenuTargets.h"
#include "shell/PictureBrowser.h"
#include "shell/UserStore.h"
#include "support/TempOffice.h"

namespace {

class PictureBrowser : public OfficeTest {
protected:
    void SetUp() override {
        OfficeTest::SetUp();
        boxes = &office->dialogs();
        clipboard = &ui::MemoryPictureClipboard::install();
        pictures = office->dir() + "/gambar";
        QDir().mkpath(pictures);
        photos = office->path("FOTO");
        QDir().mkpath(photos);
    }
    void TearDown() override {
        forms::unloadAll();
        ui::PictureClipboard::install(nullptr);
        OfficeTest::TearDown();
    }
    QString picture(const QString& name, int w, int h, QColor colour = Qt::red) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(colour);
        const QString path = pictures + "/" + name;
        EXPECT_TRUE(img.save(path, "PNG"));
        return path;
    }
    static QByteArray bytes(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // What a file holds, by its content ("jpeg", "png", "bmp").
    static QByteArray kindOf(const QString& path) { return QImageReader::imageFormat(path); }
    // The browser as the main menu shows it, or as a caller with a mode does.
    frm_picture* fromMenu() {
        auto* b = static_cast<frm_picture*>(menutargets::get("frm_picture"));
        b->show();
        return b;
    }
    frm_picture* withMode(const QString& mode, const QString& target = {}) {
        EXPECT_TRUE(picturebrowser::open(mode, target));
        return forms::find<frm_picture>();
    }
    // The user walks to the pictures folder and clicks a file.
    static void clickFile(frm_picture* b, const QString& path) {
        const QFileInfo fi(path);
        b->Dir1->setPath(fi.absolutePath());
        b->setKind("*.*");
        b->File1->refresh();   // files made after the folder was listed
        ASSERT_TRUE(b->File1->setFileName(fi.fileName())) << path.toStdString();
        b->File1_Click();
    }
    static std::vector<bool> toolbar(frm_picture* b) {
        std::vector<bool> on;
        for (int i : {1, 2, 3, 4, 6, 7}) on.push_back(b->button(i)->isEnabled());
        return on;
    }
    // The resident form with a resident whose photo files are named by the register number.
    Frm_IsiPenduduk* resident() {
        auto* f = forms::get<Frm_IsiPenduduk>();
        f->l_kode->setText("New");
        f->dt_catatanTag = "1";
        f->TXT_NAMA->setText("BUDI");
        f->txt_Induk->setText("000123");
        f->txt_KTP->setText("3202101508850007");
        f->txt_folder->setText(photos);
        f->txt_file->setText("000123");
        f->txt_ttd->setText("000123T");
        const QString kind = residentphoto::fileKinds().value(0);
        for (QComboBox* c : {f->txt_exe, f->txt_ettd}) {
            ui::setComboText(c, kind);
            c->setEditText(kind);
        }
        return f;
    }
    QString target(const QString& name) {
        return photos + "/" + name + "." + residentphoto::fileKinds().value(0);
    }
    QString desktopPicture(long long userId) {
        for (const auto& u : UserStore::open().users())
            if (u.id == userId) return u.text(DesaSystem::Gambar);
        return "<none>";
    }

    ui::ScriptedDialogs* boxes = nullptr;
    ui::MemoryPictureClipboard* clipboard = nullptr;
    QString pictures, photos;
};

TEST_F(PictureBrowser, OpensFreshWithItsKindsToolbarAndBuiltInPicture) {
    frm_picture* b = fromMenu();
    EXPECT_EQ(b->windowTitle(), "Beground Desktop");
    EXPECT_EQ(b->windowIconText(), "Beground Desktop");   // its name when minimised
    EXPECT_EQ(b->Combo1->currentText(), "*.jpg");
    EXPECT_EQ(b->File1->pattern(), "*.jpg");
    ASSERT_EQ(b->Combo1->count(), 13);
    EXPECT_EQ(b->Combo1->itemText(0), "*.bmp");
    EXPECT_EQ(b->Combo1->itemText(12), "*.*");
    EXPECT_EQ(toolbar(b), (std::vector<bool>{true, false, false, false, true, false}));
    EXPECT_EQ(b->aset_a7->toolTip(), "Simpan Tepelan sebagai Gambar ");
    EXPECT_FALSE(b->Cmd_Hidup->isEnabled());
    EXPECT_TRUE(b->Image1->hasPicture());
    EXPECT_TRUE(b->Image1->stretch());
    EXPECT_EQ(b->mode(), frm_picture::Mode::Desktop);
    EXPECT_EQ(b->Text1->text(), b->Dir1->path());   // activation
    EXPECT_EQ(QFileInfo(b->Dir1->path()).canonicalFilePath(),
              QFileInfo(sys::programDir()).canonicalFilePath());
}

TEST_F(PictureBrowser, AClickedFileEnablesTheButtonOfTheMode) {
    const QString file = picture("a.png", 40, 30);
    struct Case { const char* mode; frm_picture::Mode m; std::vector<bool> toolbar; };
    const Case cases[] = {
        {"", frm_picture::Mode::Desktop, {true, true, false, false, true, false}},
        {"foto", frm_picture::Mode::ResidentPhoto, {false, false, true, false, true, false}},
        {"foto1", frm_picture::Mode::ResidentPhoto, {false, false, true, false, true, false}},
        {"ttd", frm_picture::Mode::ResidentSignature, {false, false, false, true, true, false}},
        {"ftdatang", frm_picture::Mode::ArrivalPhoto, {false, false, true, false, true, false}},
        {"ttadatang", frm_picture::Mode::ArrivalSignature, {false, false, false, true, true, false}},
        {"ftdatang2", frm_picture::Mode::Other, {false, false, false, false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        forms::unloadAll();
        frm_picture* b = *c.mode ? withMode(c.mode, target("x")) : fromMenu();
        b->aset_a7->setEnabled(true);   // a clipboard picture was taken before the click
        EXPECT_EQ(b->mode(), c.m);
        clickFile(b, file);
        EXPECT_EQ(toolbar(b), c.toolbar);
        EXPECT_EQ(b->Text1->text(), file);
        EXPECT_TRUE(b->Cmd_tutup->isEnabled());
        EXPECT_FALSE(b->Cmd_Hidup->isEnabled());
    }
}

TEST_F(PictureBrowser, APictureReachingTheRoomIsScaledSideBySide) {
    frm_picture* b = fromMenu();
    const int maxW = (b->windowWidthTwips() - 2500) / 15, maxH = (b->windowHeightTwips() - 1000) / 15;
    struct Case { int w, h; int shownW, shownH; bool stretch; };
    const Case cases[] = {
        {100, 80, 100, 80, false},
        {maxW - 1, maxH - 1, maxW - 1, maxH - 1, false},
        {maxW, 50, maxW, 50, true},
        {maxW + 400, 60, maxW, 60, true},
        {70, maxH + 300, 70, maxH, true},
        {maxW * 2, maxH * 2, maxW, maxH, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        clickFile(b, picture(QString("p%1.png").arg(n++), c.w, c.h));
        EXPECT_EQ(b->Image1->size(), QSize(c.shownW, c.shownH));
        EXPECT_EQ(b->Image1->stretch(), c.stretch);
        EXPECT_EQ(b->Image1->picture().size(), QSize(c.w, c.h));
    }
    // "Sembunyi" empties the preview, "Tampil" shows the selected file again.
    b->Cmd_tutup->click();
    EXPECT_FALSE(b->Image1->hasPicture());
    EXPECT_TRUE(b->Cmd_Hidup->isEnabled());
    b->Cmd_Hidup->click();
    EXPECT_TRUE(b->Image1->hasPicture());
    EXPECT_FALSE(b->Cmd_Hidup->isEnabled());
}

TEST_F(PictureBrowser, AFileThatIsNoPictureTurnsTheButtonsOff) {
    QFile bad(pictures + "/rusak.jpg");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("bukan gambar");
    bad.close();
    frm_picture* b = fromMenu();
    clickFile(b, picture("baik.png", 20, 20));
    ASSERT_TRUE(b->aset_a2->isEnabled());
    clickFile(b, pictures + "/rusak.jpg");
    EXPECT_FALSE(b->aset_a2->isEnabled());
    EXPECT_FALSE(b->Cmd_tutup->isEnabled());
    EXPECT_FALSE(b->Cmd_Hidup->isEnabled());
    EXPECT_EQ(b->Text1->text(), pictures + "/rusak.jpg");
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_F(PictureBrowser, KindsAndThePathBox) {
    picture("a.png", 5, 5);
    picture("b.bmp", 5, 5);
    frm_picture* b = fromMenu();
    b->Dir1->setPath(pictures);
    EXPECT_EQ(b->Text1->text(), pictures + "/");
    EXPECT_TRUE(b->File1->fileNames().isEmpty());   // "*.jpg"
    ui::setComboText(b->Combo1, "*.png");
    b->Combo1_Click();
    EXPECT_EQ(b->File1->fileNames(), QStringList{"a.png"});
    EXPECT_EQ(b->Dir1->path(), pictures);   // the folder stays on its drive

    // Enter on a folder and "*.*" lists everything there; on a file the split takes its name.
    b->Text1->setText(pictures + "/*.*");
    b->Text1_Enter();
    EXPECT_EQ(b->Combo1->currentText(), "*.*");
    EXPECT_EQ(b->File1->fileNames(), (QStringList{"a.png", "b.bmp"}));
    b->Dir1->setPath(sys::programDir());
    b->Text1->setText(pictures + "/b.bmp");
    b->Text1_Enter();
    EXPECT_EQ(b->Dir1->path(), pictures);
    EXPECT_EQ(b->Combo1->currentText(), "b.bmp");
    EXPECT_EQ(b->File1->fileNames(), QStringList{"b.bmp"});
    EXPECT_TRUE(b->aset_a2->isEnabled());   // Enter in the desktop mode offers the store

    // A typed kind that is no pattern is refused with the typing message.
    boxes->push(ui::Answer::Ok);
    b->setKind("x/y");
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "File atau directory tidak ada...Silahkan ulangi mengisikan lagi");
    EXPECT_EQ(boxes->last().title, "Kesalahan pengisian");
    EXPECT_FALSE(b->aset_a2->isEnabled());
    EXPECT_FALSE(b->Cmd_tutup->isEnabled());
}

// A Windows path typed into the path box is read as the system's paths are: C: is the folder
// that stands for drive C:; a drive that is not there is told and the lists stay where they are.
TEST_F(PictureBrowser, ATypedWindowsPathOpensThatFolderAndAMissingDriveIsTold) {
    const QString foto = office->driveC() + "/FOTO";
    ASSERT_TRUE(QDir().mkpath(foto));
    QImage img(5, 5, QImage::Format_RGB32);
    img.fill(Qt::green);
    ASSERT_TRUE(img.save(foto + "/a.png", "PNG"));
    frm_picture* b = fromMenu();
    b->Text1->setText("C:\\FOTO\\*.*");
    b->Text1_Enter();
    EXPECT_EQ(b->Dir1->path(), foto);
    EXPECT_EQ(b->File1->fileNames(), QStringList{"a.png"});
    b->Dir1->setPath(office->driveC());
    b->Text1->setText("c:\\foto\\a.png");
    b->Text1_Enter();
    EXPECT_EQ(b->Dir1->path(), foto);
    EXPECT_EQ(b->File1->fileNames(), QStringList{"a.png"});
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();

    b->Dir1->setPath(sys::programDir());
    boxes->push(ui::Answer::Ok);
    b->Text1->setText("D:\\FOTO\\*.*");
    b->Text1_Enter();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Drive D: tidak ada di komputer ini:\r\nD:\\FOTO\\*.*");
    EXPECT_EQ(boxes->last().title, "PERINGATAN");
    EXPECT_EQ(b->Dir1->path(), sys::programDir());
}

// --- The resident's photo and signature -----------------------------------------------------

TEST_F(PictureBrowser, TheResidentFormShowsTheBrowserWithItsModeAndTarget) {
    Frm_IsiPenduduk* f = resident();
    residentphoto::setpoto(*f);
    auto* b = forms::find<frm_picture>();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(b->l_index->text(), "foto");
    EXPECT_EQ(b->l_file->text(), target("000123"));
    EXPECT_FALSE(b->aset_a1->isEnabled());
    // Shown again from the signature, the open browser takes the new mode.
    residentphoto::Image2_Click(*f);
    EXPECT_EQ(forms::find<frm_picture>(), b);
    EXPECT_EQ(b->l_index->text(), "ttd");
    EXPECT_EQ(b->l_file->text(), target("000123T"));
    // The main menu shows it without touching the mode.
    fromMenu();
    EXPECT_EQ(b->l_index->text(), "ttd");
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_F(PictureBrowser, ResidentPhotoIsCopiedAndTheOriginalMovedOnlyOnYes) {
    struct Case { ui::Answer answer; bool moved; };
    for (const Case& c : {Case{ui::Answer::Yes, true}, Case{ui::Answer::No, false}}) {
        SCOPED_TRACE(c.moved ? "Yes" : "No");
        forms::unloadAll();
        QDir(office->path("Backupfoto")).removeRecursively();
        QFile::remove(target("000123"));
        const QString chosen = picture("budi.png", 30, 40, Qt::blue);
        const QByteArray content = bytes(chosen);
        Frm_IsiPenduduk* f = resident();
        residentphoto::setpoto(*f);
        frm_picture* b = forms::find<frm_picture>();
        clickFile(b, chosen);
        boxes->push(c.answer);
        b->aset_a3->trigger();
        ASSERT_EQ(boxes->boxes.size(), 1u);
        EXPECT_EQ(boxes->last().text, "Apakah File foto asli (" + chosen + ")dipindah ke folder " +
                                          ui::joinPath(sys::programDir(), "Backupfoto") + "?");
        EXPECT_EQ(boxes->last().title, "Tawaran Hapus File");
        EXPECT_EQ(boxes->last().icon, ui::Information);
        // The ".JPG" target holds the chosen picture as a JPEG; the backup is the original.
        EXPECT_EQ(kindOf(target("000123")), "jpeg");
        EXPECT_EQ(ui::PictureBox::readImage(target("000123")).size(), QSize(30, 40));
        EXPECT_TRUE(f->Image1->hasPicture());
        EXPECT_TRUE(QFileInfo(office->path("Backupfoto")).isDir());
        EXPECT_EQ(QFileInfo::exists(chosen), !c.moved);
        EXPECT_EQ(bytes(office->path("Backupfoto/budi.png")), c.moved ? content : QByteArray());
        EXPECT_EQ(forms::find<frm_picture>(), nullptr);   // closed on Yes and on No
        boxes->boxes.clear();
    }
}

// The resident's file is of the kind its name says, whatever the file chosen: a JPEG chosen
// for a ".PNG" name becomes a PNG; a file of that kind already, or of a kind nothing here
// writes (GIF), is copied byte for byte. The kind box's letter case does not matter.
TEST_F(PictureBrowser, TheResidentsFileIsOfTheKindItsNameSays) {
    struct Case { const char* chosen; const char* format; const char* kind; const char* holds; bool same; };
    const Case cases[] = {
        {"budi.jpg", "JPG", "PNG", "png", false},
        {"budi.png", "PNG", "JPG", "jpeg", false},
        {"budi.png", "PNG", "png", "png", true},
        {"budi.bmp", "BMP", "BMP", "bmp", true},
        {"budi.jpg", "JPG", "GIF", "jpeg", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.chosen) + " as " + c.kind);
        forms::unloadAll();
        QImage img(24, 18, QImage::Format_RGB32);
        img.fill(Qt::darkCyan);
        const QString chosen = pictures + "/" + c.chosen;
        ASSERT_TRUE(img.save(chosen, c.format));
        Frm_IsiPenduduk* f = resident();
        for (QComboBox* box : {f->txt_exe, f->txt_ettd}) box->setEditText(QString::fromLatin1(c.kind));
        residentphoto::setpoto(*f);
        frm_picture* b = forms::find<frm_picture>();
        ASSERT_NE(b, nullptr) << boxes->describe().toStdString();
        const QString stored = photos + "/000123." + c.kind;
        EXPECT_EQ(b->l_file->text(), stored);
        clickFile(b, chosen);
        boxes->push(ui::Answer::No);
        b->aset_a3->trigger();
        EXPECT_EQ(kindOf(stored), c.holds);
        EXPECT_EQ(ui::PictureBox::readImage(stored).size(), QSize(24, 18));
        if (c.same) {
            EXPECT_EQ(bytes(stored), bytes(chosen));
        }
        EXPECT_TRUE(QFileInfo::exists(chosen));   // No: the original stays
        QFile::remove(stored);
    }

    // A pasted picture saved for a ".PNG" name is a PNG.
    QImage pasted(10, 12, QImage::Format_RGB32);
    pasted.fill(Qt::magenta);
    clipboard->put(pasted);
    forms::unloadAll();
    Frm_IsiPenduduk* f = resident();
    f->txt_exe->setEditText("PNG");
    residentphoto::setpoto(*f);
    frm_picture* b = forms::find<frm_picture>();
    ASSERT_NE(b, nullptr);
    b->aset_a6->trigger();
    boxes->expectUnanswered(3);   // the register's own messages of Proses, if any
    b->aset_a7->trigger();
    EXPECT_EQ(kindOf(photos + "/000123.PNG"), "png");
    EXPECT_EQ(ui::PictureBox::readImage(photos + "/000123.PNG").size(), QSize(10, 12));
}

// A photo named by a Windows path typed into the path box is the file on drive C:.
TEST_F(PictureBrowser, AResidentPhotoTypedAsAWindowsPathIsCopied) {
    const QString foto = office->driveC() + "/FOTO";
    ASSERT_TRUE(QDir().mkpath(foto));
    QImage img(30, 40, QImage::Format_RGB32);
    img.fill(Qt::blue);
    ASSERT_TRUE(img.save(foto + "/budi.png", "PNG"));
    const QByteArray content = bytes(foto + "/budi.png");
    Frm_IsiPenduduk* f = resident();
    f->txt_exe->setEditText("PNG");   // the kind of the file typed: copied byte for byte
    residentphoto::setpoto(*f);
    frm_picture* b = forms::find<frm_picture>();
    ASSERT_NE(b, nullptr);
    // A picture clicked, then the path box typed over with the file meant.
    clickFile(b, picture("lain.png", 30, 40, Qt::red));
    ASSERT_TRUE(b->aset_a3->isEnabled());
    b->Text1->setText("C:\\FOTO\\budi.png");
    boxes->push(ui::Answer::No);
    b->aset_a3->trigger();
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().text, "Apakah File foto asli (C:\\FOTO\\budi.png)dipindah ke folder " +
                                      ui::joinPath(sys::programDir(), "Backupfoto") + "?");
    EXPECT_EQ(bytes(photos + "/000123.PNG"), content);
    EXPECT_TRUE(f->Image1->hasPicture());
}

TEST_F(PictureBrowser, AnEarlierBackupWhoseOriginalIsGoneKeepsItsName) {
    QDir().mkpath(office->path("Backupttd"));
    QImage earlier(9, 9, QImage::Format_RGB32);
    earlier.fill(Qt::green);
    ASSERT_TRUE(earlier.save(office->path("Backupttd/ttd.png"), "PNG"));
    const QByteArray kept = bytes(office->path("Backupttd/ttd.png"));
    const QString chosen = picture("ttd.png", 30, 12, Qt::black);
    const QByteArray content = bytes(chosen);

    Frm_IsiPenduduk* f = resident();
    residentphoto::setttd(*f);
    frm_picture* b = forms::find<frm_picture>();
    clickFile(b, chosen);
    boxes->push(ui::Answer::Yes);
    b->aset_a4->trigger();
    EXPECT_TRUE(boxes->last().text.startsWith("Apakah File tanda tangan asli ("));
    EXPECT_EQ(bytes(office->path("Backupttd/ttd.png")), kept);
    EXPECT_EQ(bytes(office->path("Backupttd/ttd_1.png")), content);
    EXPECT_FALSE(QFileInfo::exists(chosen));
    EXPECT_EQ(kindOf(target("000123T")), "jpeg");
    EXPECT_EQ(ui::PictureBox::readImage(target("000123T")).size(), QSize(30, 12));
    EXPECT_TRUE(f->Image2->hasPicture());
}

TEST_F(PictureBrowser, AFailedCopyIsSaidAndNothingMoves) {
    const QString chosen = picture("budi.png", 30, 40);
    Frm_IsiPenduduk* f = resident();
    residentphoto::setpoto(*f);
    frm_picture* b = forms::find<frm_picture>();
    QDir(photos).removeRecursively();   // the photo folder went away meanwhile
    clickFile(b, chosen);
    boxes->push(ui::Answer::Ok);
    b->aset_a3->trigger();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    // Named as the office names the file: in the program folder's photo folder.
    EXPECT_EQ(boxes->last().text, "File tidak dapat disalin ke FOTO\\000123." + residentphoto::fileKinds().value(0));
    EXPECT_EQ(boxes->last().icon, ui::Critical);
    EXPECT_FALSE(f->Image1->hasPicture());
    EXPECT_TRUE(QFileInfo::exists(chosen));
    EXPECT_FALSE(QFileInfo::exists(office->path("Backupfoto/budi.png")));
    EXPECT_EQ(forms::find<frm_picture>(), b);   // open for another try
}

TEST_F(PictureBrowser, TheResidentsOwnFileChosenAgainStaysWhereItIs) {
    Frm_IsiPenduduk* f = resident();
    QImage img(20, 20, QImage::Format_RGB32);
    img.fill(Qt::yellow);
    ASSERT_TRUE(img.save(target("000123"), "PNG"));
    const QByteArray content = bytes(target("000123"));
    residentphoto::setpoto(*f);
    frm_picture* b = forms::find<frm_picture>();
    clickFile(b, target("000123"));
    b->aset_a3->trigger();
    EXPECT_TRUE(boxes->boxes.empty());   // nothing to move, so nothing is asked
    EXPECT_EQ(bytes(target("000123")), content);
    EXPECT_TRUE(f->Image1->hasPicture());
}

TEST_F(PictureBrowser, SimpanWritesTheClipboardPictureInTheKindOfItsName) {
    QImage pasted(50, 60, QImage::Format_RGB32);
    pasted.fill(Qt::magenta);
    clipboard->put(pasted);

    // Resident photo: to the target, then the resident is shown again and the browser closes.
    Frm_IsiPenduduk* f = resident();
    residentphoto::setpoto(*f);
    frm_picture* b = forms::find<frm_picture>();
    b->aset_a6->trigger();
    EXPECT_EQ(b->Image1->size(), QSize(1695 / 15, 2175 / 15));
    ASSERT_TRUE(b->aset_a7->isEnabled());
    boxes->expectUnanswered(3);   // the register's own messages of Proses, if any
    b->aset_a7->trigger();
    EXPECT_EQ(kindOf(target("000123")), "jpeg");   // the ".JPG" target
    EXPECT_EQ(ui::PictureBox::readImage(target("000123")).size(), QSize(50, 60));
    EXPECT_EQ(forms::find<frm_picture>(), nullptr);
    for (const auto& box : boxes->boxes) EXPECT_FALSE(box.text.startsWith("Gambar tidak dapat"));
    boxes->boxes.clear();
    forms::unloadAll();

    // Desktop: under the date and time in the program folder; the same second replaces.
    office->clock().set(QDateTime(QDate(2026, 3, 4), QTime(13, 5, 9)));
    b = fromMenu();
    b->aset_a6->trigger();
    b->aset_a7->trigger();
    EXPECT_FALSE(b->aset_a7->isEnabled());
    const QString first = office->path("20260304130509.jpg");
    EXPECT_EQ(kindOf(first), "jpeg");
    b->aset_a6->trigger();
    b->aset_a7->trigger();
    office->clock().set(QDateTime(QDate(2026, 3, 4), QTime(13, 5, 10)));
    b->aset_a6->trigger();
    b->aset_a7->trigger();
    const QStringList saved = QDir(sys::programDir()).entryList({"2026030413*.jpg"}, QDir::Files);
    EXPECT_EQ(saved, (QStringList{"20260304130509.jpg", "20260304130510.jpg"}));
    EXPECT_EQ(forms::find<frm_picture>(), b);   // the desktop mode never closes itself

    // An empty clipboard gives nothing to save: said, and no file.
    clipboard->empty();
    office->clock().set(QDateTime(QDate(2026, 3, 4), QTime(13, 6, 0)));
    b->aset_a6->trigger();
    boxes->push(ui::Answer::Ok);
    b->aset_a7->trigger();
    EXPECT_TRUE(boxes->last().text.startsWith("Gambar tidak dapat disimpan"));
    EXPECT_FALSE(QFileInfo::exists(office->path("20260304130600.jpg")));
}

// --- The desktop picture of the logged-in user -----------------------------------------------

class DesktopPicture : public PictureBrowser {
protected:
    long long addUser(const QString& name, const QString& password) {
        auto d = office->open(QString::fromUtf8(dbfile::DesaMsg));
        std::vector<QVariant> row(DesaSystem::FieldCount);
        row[DesaSystem::NamaTampil] = name;
        row[DesaSystem::Pengguna] = name;
        row[DesaSystem::KataKunci] = UserStore::MakeVerifier(password);
        row[DesaSystem::Gambar] = " ";
        return d->insert(QString::fromUtf8(DesaSystem::Table), row);
    }
    void login(long long id, const QString& password) {
        Menu_Utama* m = forms::get<Menu_Utama>();
        m->l_userId = id;
        m->l_kunci = password;
    }
};

TEST_F(DesktopPicture, TheStoreWritesOnlyTheLoggedInUsersRow) {
    const long long first = UserStore::open().users().front().id;
    const long long ani = addUser("ani", "abc");
    const long long budi = addUser("budi", "abcdef");   // Ani's password is the start of Budi's
    const QString file = picture("d.png", 10, 10);
    ASSERT_LE(file.size(), 50) << "office folder path too long for this test";

    for (long long who : {ani, budi}) {
        SCOPED_TRACE(who);
        login(who, who == ani ? "abc" : "abcdef");
        frm_picture* b = fromMenu();
        clickFile(b, file);
        b->aset_a2->trigger();
        EXPECT_EQ(desktopPicture(who), file);
        EXPECT_EQ(desktopPicture(who == ani ? budi : ani), " ");
        EXPECT_EQ(desktopPicture(first).trimmed(), "");
        // "Set Awal" puts back the built-in picture, again on this user's row only.
        b->aset_a1->trigger();
        EXPECT_EQ(desktopPicture(who), " ");
        forms::unloadAll();
    }
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_F(DesktopPicture, FiftyCharactersAreStoredFiftyOneAreRefused) {
    const long long ani = addUser("ani", "abc");
    login(ani, "abc");
    frm_picture* b = fromMenu();
    const QString fifty = "/" + QString(49, 'x');
    b->Text1_Enter();   // offers the store even without a previewed file
    ASSERT_TRUE(b->aset_a2->isEnabled());
    b->Text1->setText(fifty);
    b->aset_a2->trigger();
    EXPECT_EQ(desktopPicture(ani), fifty);
    EXPECT_TRUE(boxes->boxes.empty());

    const QString fiftyOne = fifty + "y";
    b->Text1->setText(fiftyOne);
    boxes->push(ui::Answer::Ok);
    b->aset_a2->trigger();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().title, "ERROR");
    EXPECT_EQ(boxes->last().icon, ui::Critical);
    EXPECT_EQ(boxes->last().text, "Maaf, max 50 caracter. Copy saja ke " + b->Drive1->drive() +
                                      "\r\n\r\n" + fiftyOne + "\r\nSebanyak 51 caracter");
    EXPECT_EQ(desktopPicture(ani), fifty);
}

TEST_F(DesktopPicture, TheMainMenuReachesTheBrowser) {
    Menu_Utama* m = forms::get<Menu_Utama>();
    ASSERT_TRUE(m->menuItem("apl2_st")->isEnabled());
    m->menuItem("apl2_st")->trigger();
    auto* b = forms::find<frm_picture>();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isVisible());
    forms::unloadAll();
    // A double click on the picture or on the title shows it as well.
    for (QWidget* w : {static_cast<QWidget*>(forms::get<Menu_Utama>()->Image1),
                       static_cast<QWidget*>(forms::get<Menu_Utama>()->l_tdes)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        forms::unload<frm_picture>();
        ui::flushDeletedForms();
        ASSERT_EQ(forms::find<frm_picture>(), nullptr);
        QTest::mouseDClick(w, Qt::LeftButton);
        EXPECT_NE(forms::find<frm_picture>(), nullptr);
    }
}

}  // namespace

namespace {

// Two programs save a picture from their clipboards within one second: each clerk's picture is
// a file of its own; a program saving again in that second writes over its own only.
TEST_F(PictureBrowser, TwoProgramsSavingInOneSecondKeepEachTheirOwnPicture) {
    office->clock().set(QDateTime(QDate(2026, 3, 4), QTime(13, 5, 9)));
    const auto save = [&](frm_picture* b, QColor colour) {
        QImage pasted(40, 30, QImage::Format_RGB32);
        pasted.fill(colour);
        clipboard->put(pasted);
        b->aset_a6->trigger();
        b->aset_a7->trigger();
    };
    const auto colourOf = [](const QString& path) { return ui::PictureBox::readImage(path).pixelColor(20, 15); };
    frm_picture* mine = fromMenu();
    save(mine, Qt::blue);
    auto otherNames = std::make_unique<sys::NameHolder>();
    {
        const sys::NameHolder::ActingFor as(*otherNames);
        auto* theirs = new frm_picture();
        theirs->show();
        save(theirs, Qt::yellow);
        theirs->unload();
        ui::flushDeletedForms();
    }
    save(mine, Qt::green);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(QDir(sys::programDir()).entryList({"2026030413*.jpg"}, QDir::Files),
              (QStringList{"20260304130509-2.jpg", "20260304130509.jpg"}));
    // The kind keeps colours close, not exact.
    EXPECT_GT(colourOf(office->path("20260304130509.jpg")).green(), 200);
    EXPECT_LT(colourOf(office->path("20260304130509.jpg")).red(), 60);
    EXPECT_GT(colourOf(office->path("20260304130509-2.jpg")).red(), 200);
    EXPECT_GT(colourOf(office->path("20260304130509-2.jpg")).green(), 200);
}

}  // namespace
