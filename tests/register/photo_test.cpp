/*
 * Follows a resident's photo and signature from the click on the form to the file in the photo
 * folder. A click first decides whether the password form must be passed; after that the target is
 * built from folder, name and kind, and a refused target ends in a message. An accepted one opens
 * the picture browser, which writes the chosen picture to the target, and the form then shows it.
 * The path rules are also tested by themselves, without a form.
 */
#include "register/ResidentPhoto.h"

#include <QAction>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>

#include "accessories/frm_picture.h"
#include "common/PictureTarget.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Combo.h"
#include "platform/ui/FileLists.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormTestScope.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "register/Frm_IsiPenduduk.h"
#include "resb_fixture.h"
#include "shell/Frm_Pasword.h"
#include "shell/UserStore.h"

#include <QPushButton>
#include "support/TempOffice.h"

#include <gtest/gtest.h>

namespace {

class PhotoTest : public OfficeTest {
protected:
    // Leaves a form that can attach both pictures straight away: a new entry, not on file, with a
    // valid folder, names and kind. Tests then change the one thing they are about. The chosen
    // picture lies outside the photo folder, so whatever appears in that folder was written by the
    // program.
    void SetUp() override {
        OfficeTest::SetUp();
        penduduk = office->open(dbfile::Penduduk);
        resb::emptyTable(*penduduk, Penduduk::Table);
        kinds = residentphoto::fileKinds();
        ASSERT_FALSE(kinds.isEmpty());
        folder = office->path("FOTO");
        QDir().mkpath(folder);
        source = office->dir() + "/pilihan.png";
        // Small, but its size of 4 by 4 and its PNG format are what expectChosenPicture later uses
        // to recognise it and to see that it was converted.
        QImage img(4, 4, QImage::Format_RGB32);
        img.fill(Qt::red);
        ASSERT_TRUE(img.save(source));

        f = forms::get<Frm_IsiPenduduk>();
        f->l_kode->setText("New");
        f->dt_catatanTag = "1";
        f->TXT_NAMA->setText("BUDI");
        f->txt_Induk->setText("000123");
        f->txt_KTP->setText("3202101508850007");
        f->txt_folder->setText(folder);
        f->txt_file->setText("000123");
        f->txt_ttd->setText("000123T");
        ui::setComboText(f->txt_exe, kinds[0]);
        ui::setComboText(f->txt_ettd, kinds[0]);
        f->txt_exe->setEditText(kinds[0]);
        f->txt_ettd->setEditText(kinds[0]);
    }
    QString target(const QString& name) { return folder + "/" + name + "." + kinds[0]; }
    // The picture browser the click opened: the user picks the chosen file there and keeps
    // the original where it is.
    void takeInBrowser(bool photo) {
        auto* b = forms::find<frm_picture>();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->l_index->text(), photo ? "foto" : "ttd");
        b->Dir1->setPath(office->dir());
        b->setKind("*.png");
        ASSERT_TRUE(b->File1->setFileName("pilihan.png"));
        b->File1_Click();
        office->dialogs().push(ui::Answer::No);
        (photo ? b->aset_a3 : b->aset_a4)->trigger();
        EXPECT_EQ(forms::find<frm_picture>(), nullptr);
    }
    // The ".JPG" target holds the chosen picture, as a JPEG.
    void expectChosenPicture(const QString& path) {
        // imageFormat judges by the content and not by the ending, so a PNG merely copied under
        // the new name would fail here.
        EXPECT_EQ(QImageReader::imageFormat(path), "jpeg") << path.toStdString();
        EXPECT_EQ(ui::PictureBox::readImage(path).size(), QSize(4, 4));
    }
    QByteArray bytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    ui::FormTestScope scope;
    db::DatabasePtr penduduk;
    QStringList kinds;
    QString folder, source;
    Frm_IsiPenduduk* f = nullptr;
};

// The photo is finished, browser closed, before the signature is begun. No password form may
// appear, as this number is not in the register yet.
TEST_F(PhotoTest, NewEntryAttachesUnderTheResidentsName) {
    residentphoto::Image1_Click(*f);
    takeInBrowser(true);
    expectChosenPicture(target("000123"));
    EXPECT_TRUE(f->Image1->hasPicture());
    EXPECT_EQ(forms::find<Frm_Pasword>(), nullptr);

    residentphoto::Image2_Click(*f);
    takeInBrowser(false);
    expectChosenPicture(target("000123T"));
    EXPECT_TRUE(QFile::exists(source));
}

// A kind stored in lower case is the list's own: "jpg" is "JPG".
TEST_F(PhotoTest, AKindInLowerCaseIsTheListsOwn) {
    ASSERT_TRUE(kinds.contains("JPG"));
    f->txt_exe->setEditText("jpg");
    f->txt_ettd->setEditText("Png");
    // Calls the step behind the click directly, so the question of the password does not arise.
    // The kind is matched without regard to letter case, but the target keeps it as typed: ".jpg"
    // and ".Png".
    residentphoto::setpoto(*f);
    EXPECT_TRUE(office->dialogs().boxes.empty()) << office->dialogs().describe().toStdString();
    auto* b = forms::find<frm_picture>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->l_file->text(), folder + "/000123.jpg");
    // The browser is still open from the photo and is used again: the same label now names the
    // signature's target.
    residentphoto::setttd(*f);
    EXPECT_TRUE(office->dialogs().boxes.empty()) << office->dialogs().describe().toStdString();
    EXPECT_EQ(b->l_file->text(), folder + "/000123T.Png");
}

// Drive D: beside drive C: is the office's own: a photo folder D:\FOTO takes the resident's photo
// and signature under his number, as on drive C:.
TEST_F(PhotoTest, APhotoFolderOnTheOfficesDriveDTakesThePictures) {
    // Drive D: is a folder beside the one that stands for drive C:. It has to exist before the
    // click, and the target shown in the browser is this real folder, not the typed "D:\FOTO".
    const QString driveD = QDir::cleanPath(sys::driveC() + "/../drive_d");
    ASSERT_TRUE(QDir().mkpath(driveD + "/FOTO"));
    f->txt_folder->setText("D:\\FOTO");
    residentphoto::Image1_Click(*f);
    EXPECT_TRUE(office->dialogs().boxes.empty()) << office->dialogs().describe().toStdString();
    auto* b = forms::find<frm_picture>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->l_file->text(), driveD + "/FOTO/000123." + kinds[0]);
    takeInBrowser(true);
    expectChosenPicture(driveD + "/FOTO/000123." + kinds[0]);
    residentphoto::Image2_Click(*f);
    takeInBrowser(false);
    expectChosenPicture(driveD + "/FOTO/000123T." + kinds[0]);
    EXPECT_TRUE(f->Image1->hasPicture());
    EXPECT_TRUE(f->Image2->hasPicture());
}

TEST_F(PhotoTest, UnsafeNamesAreRefused) {
    // A null kind or folder stands for the valid one, so a case is wrong in a single part. An
    // empty text is not null: the case with "" really tests an empty folder.
    struct Case { const char* name; const char* kind; const char* folder; };
    const Case cases[] = {
        {"../../evil", nullptr, nullptr},
        {"a/b", nullptr, nullptr},
        {"000123.x", nullptr, nullptr},
        {"", nullptr, nullptr},
        {"000123", "exe", nullptr},
        {"000123", "JPG/../x", nullptr},
        {"000123", nullptr, ""},
        {"000123", nullptr, "..\\..\\etc"},   // out of the office's folders
        {"000123", nullptr, "/etc"},
        {"000123", nullptr, "E:\\FOTO"},    // a drive this office does not have
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f->txt_file->setText(QString::fromLatin1(c.name));
        if (c.kind) f->txt_exe->setEditText(QString::fromLatin1(c.kind));
        else f->txt_exe->setEditText(kinds[0]);
        f->txt_folder->setText(c.folder ? QString::fromLatin1(c.folder) : folder);
        // Boxes of earlier cases stay in the list, so the count is taken before the call and one
        // more is expected after it.
        const size_t before = office->dialogs().boxes.size();
        residentphoto::setpoto(*f);
        ASSERT_EQ(office->dialogs().boxes.size(), before + 1);
        const auto& box = office->dialogs().last();
        EXPECT_EQ(box.kind, ui::BoxKind::Message);   // refused before any file is chosen
        EXPECT_EQ(box.title, "Seting Photo");
        EXPECT_EQ(box.icon, ui::Critical);
        EXPECT_EQ(forms::find<frm_picture>(), nullptr);   // no browser for a refused target
    }
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(QFile::exists(office->dir() + "/evil." + kinds[0]));
}

// A missing name is enough to stop both calls, and the two messages differ, so the clerk can tell
// which picture was asked for.
TEST_F(PhotoTest, EmptyNameOrNumberAsksForTheResidentFirst) {
    f->TXT_NAMA->clear();
    residentphoto::setpoto(*f);
    EXPECT_EQ(office->dialogs().last().text, "Isikan data yang potonya akan dipanggil");
    residentphoto::setttd(*f);
    EXPECT_EQ(office->dialogs().last().text,
              "Isikan data yang tanda tangannyanya akan dipanggil");
}

// The form still says new entry, but the number is found in the register, and that decides. The
// label "foto1" tells the password form which picture is waiting, and nothing is written before
// the password is given.
TEST_F(PhotoTest, AResidentOnFileAsksTheGateEvenOnANewEntry) {
    resb::addResident(*penduduk, "000123", "3202101508850007", "BUDI");
    residentphoto::Image1_Click(*f);
    auto* gate = forms::find<Frm_Pasword>();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->l_index->text(), "foto1");
    EXPECT_FALSE(QFile::exists(target("000123")));
}

TEST_F(PhotoTest, ThePopulationPasswordAtTheGateAttachesThePhoto) {
    UserStore::open().SetSectionPassword(UserStore::Population, "kunci-pdk");
    // With "0" instead of "1" the form shows a resident and is no new entry, so the click leads to
    // the password form although the register is empty.
    f->dt_catatanTag = "0";
    residentphoto::Image1_Click(*f);
    auto* gate = forms::find<Frm_Pasword>();
    ASSERT_NE(gate, nullptr);
    gate->txt_pasword->setText("kunci-pdk");
    // The right password leads on to the browser by itself; the picture is not clicked a second
    // time.
    gate->C_OK->click();
    takeInBrowser(true);
    expectChosenPicture(target("000123"));
}

TEST_F(PhotoTest, ShownResidentAsksTheGateExceptInInitialEntry) {
    f->dt_catatanTag = "0";
    residentphoto::Image2_Click(*f);
    ASSERT_NE(forms::find<Frm_Pasword>(), nullptr);
    EXPECT_EQ(forms::find<Frm_Pasword>()->l_index->text(), "ttd1");
    // The password form is closed so that it does not stay open during the checks that follow,
    // which call withoutGate directly.
    forms::find<Frm_Pasword>()->unload();

    f->l_kode->setText("DataAwal");
    EXPECT_TRUE(residentphoto::withoutGate(*f));
    f->l_kode->setText("gantikk");
    // This mode passes without a password only for the member it was opened for: gantikkInduk must
    // equal the number on the form. "000999" against "000123" is refused, the same number passes.
    f->gantikkInduk = "000999";          // the family card opened another member
    EXPECT_FALSE(residentphoto::withoutGate(*f));
    f->gantikkInduk = "000123";
    EXPECT_TRUE(residentphoto::withoutGate(*f));
}

// The result is the cleaned path, or an empty text when a part is refused. A name of dots or with
// a blank is refused, and so is a kind that is not in the list given, as "PNG" is not in a list of
// "JPG". A kind in lower case matches and stays in lower case in the path.
TEST(PhotoPath, TargetInsideTheFolder) {
    QString why;
    const QString dir = QDir::currentPath() + "/rukama-foto";   // in the program folder
    EXPECT_EQ(residentphoto::targetPath(dir, "000123", "JPG", {"JPG", "BMP"}, &why),
              QDir::cleanPath(dir + "/000123.JPG"));
    EXPECT_TRUE(residentphoto::targetPath(dir, "..", "JPG", {"JPG"}, &why).isEmpty());
    EXPECT_TRUE(residentphoto::targetPath(dir, "a b", "JPG", {"JPG"}, &why).isEmpty());
    EXPECT_TRUE(residentphoto::targetPath(dir, "x", "PNG", {"JPG"}, &why).isEmpty());
    EXPECT_EQ(residentphoto::targetPath(dir, "000123", "jpg", {"JPG", "BMP"}, &why),
              QDir::cleanPath(dir + "/000123.jpg"));
}

TEST(PhotoPath, TheFolderStaysOnTheOfficesDrives) {
    QString why;
    // Climbing with ".." is refused, for saving and for showing, even where a drive would stop it
    // (as every reader of a folder text judges it); so are a folder elsewhere on the machine and a
    // drive the office does not have.
    for (const char* folder : {"..\\..\\etc", "../../etc", "/etc", "Q:\\FOTO", "C:\\..\\..\\FOTO"}) {
        SCOPED_TRACE(folder);
        // Cleared for each folder, so that the message checked below belongs to this case and is
        // not left from the one before.
        why.clear();
        EXPECT_TRUE(residentphoto::targetPath(folder, "000123", "JPG", {"JPG"}, &why).isEmpty());
        EXPECT_TRUE(why.startsWith("Folder foto ")) << why.toStdString();
        // Showing a picture follows the same rule as saving one, so a folder refused for writing
        // cannot be read from either.
        EXPECT_TRUE(residentphoto::shownPath(folder, "000123", "JPG").isEmpty());
    }
    // The counterpart to the refusals: a folder on drive C: is accepted and turned into the real
    // folder behind that drive.
    EXPECT_EQ(residentphoto::targetPath("C:\\FOTO", "000123", "JPG", {"JPG"}, &why),
              QDir::cleanPath(sys::driveC() + "/FOTO/000123.JPG"));
}

}  // namespace
