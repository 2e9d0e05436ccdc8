/*
 * Drives the photo settings form against a temporary office and reads the results back from the
 * settings and the resident table. SetUp writes four residents, a stored folder and the stored
 * kinds before it opens the form, since the form shows what it finds on opening. A form test ticks
 * the boxes that say what is changed (folder, photo kind, signature kind), sets the folder or kind
 * list, and presses the button for the settings or the one that rewrites the residents. Dialogs
 * are scripted: an answer is pushed before the press that asks for it, and the boxes shown are
 * inspected afterwards.
 */
#include "register/Frm_Rubahfoto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include "platform/sys/Paths.h"
#include "platform/ui/Combo.h"
#include "platform/ui/FileLists.h"
#include "platform/ui/FormTestScope.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "register/ResidentPhoto.h"
#include "resb_fixture.h"
#include "support/TempOffice.h"

#include <gtest/gtest.h>

namespace {

class RubahfotoTest : public OfficeTest {
protected:
    void SetUp() override {
        OfficeTest::SetUp();
        penduduk = office->open(dbfile::Penduduk);
        setting = office->open(dbfile::Setting);
        resb::emptyTable(*penduduk, Penduduk::Table);
        kinds = residentphoto::fileKinds();
        // A fatal failure here ends SetUp, and gtest then skips the test body, so no test runs
        // with f still null. Two kinds are needed because the tests move the list from the stored
        // index 1 to index 0.
        ASSERT_GE(kinds.size(), 2);
        // The system names the folder as on Windows; the folder list shows where it lies here.
        folder = QStringLiteral("C:\\FOTO");
        machineFolder = QDir::cleanPath(office->driveC() + "/FOTO");
        QDir().mkpath(machineFolder);
        resb::setSeting(*setting, Setingan::FolderPhoto, folder);
        resb::setSeting(*setting, Setingan::ExistensiPhoto, 1);
        resb::setSeting(*setting, Setingan::ExistensiTTD, 1);
        // Four shapes of photo name: a three-letter kind, a four-letter kind, an empty text and no
        // value at all. The last two must come through a rewrite of the kind as they are.
        addPhoto("1", "FT0001.jpg");
        addPhoto("2", "FT0002.jpeg");
        addPhoto("3", "");
        addPhoto("4", QString());
        f = forms::get<Frm_Rubahfoto>();
        f->show();
    }
    // A null file leaves the photo field unset, while "" stores an empty text. The old folder
    // D:\LAMA and the signature file are the same in each row, so a test can see whether a rewrite
    // touched them.
    void addPhoto(const QString& induk, const QString& file) {
        auto r = resb::resident(induk);
        if (!file.isNull()) r[Penduduk::FilePhoto] = file;
        r[Penduduk::FolderPhotoDanTTD] = QStringLiteral("D:\\LAMA");
        r[Penduduk::FileTTD] = QStringLiteral("FT0001T.jpg");
        penduduk->insert(QString::fromLatin1(Penduduk::Table), r);
    }
    // One value per resident, in the order the select returns the rows. A null becomes "<null>",
    // so it cannot be mistaken for an empty text.
    QStringList column(int field) {
        QStringList out;
        for (const auto& row : penduduk->select(QString::fromLatin1(Penduduk::Table)))
            out << (row[field].isNull() ? QStringLiteral("<null>") : db::asText(row[field]));
        return out;
    }
    // setChecked() does not emit clicked(), so the click handler is called by hand. Check3 has no
    // handler here; the tests set it directly.
    void tick(QCheckBox* box) {
        box->setChecked(true);
        if (box == f->Check1) f->Check1_Click();
        if (box == f->Check2) f->Check2_Click();
    }

    ui::FormTestScope scope;
    db::DatabasePtr penduduk, setting;
    QStringList kinds;
    QString folder, machineFolder;
    Frm_Rubahfoto* f = nullptr;
};

TEST_F(RubahfotoTest, OpensOnTheStoredFolderAndKind) {
    EXPECT_EQ(f->Label3->text(), folder);
    EXPECT_EQ(f->dir1Path(), machineFolder);
    EXPECT_EQ(ui::listIndex(f->Combo1), 1);
    EXPECT_FALSE(f->c_simseting->isEnabled());
    EXPECT_FALSE(f->Simpan->isEnabled());
}

// Check3 alone leaves the buttons off. Clearing Check2 again, with Check1 never ticked, turns them
// off once more.
TEST_F(RubahfotoTest, OnlyTheFirstTwoBoxesEnableTheButtons) {
    f->Check3->setChecked(true);
    EXPECT_FALSE(f->c_simseting->isEnabled());
    tick(f->Check2);
    EXPECT_TRUE(f->c_simseting->isEnabled());
    EXPECT_TRUE(f->Simpan->isEnabled());
    f->Check2->setChecked(false);
    f->Check2_Click();
    EXPECT_FALSE(f->Simpan->isEnabled());
}

TEST_F(RubahfotoTest, StoresTheFolderAndTheSignatureKind) {
    // A folder chosen in the list on drive C:, on the office's drive D: or in the program folder
    // is stored and shown as the system names it, the way every other form reads it back.
    const struct { QString chosen; const char* stored; } cases[] = {
        {office->driveC() + "/FOTOBARU", "C:\\FOTOBARU"},
        {office->driveC() + "/FOTOBARU/2026", "C:\\FOTOBARU\\2026"},
        {office->dir() + "/drive_d/FOTO", "D:\\FOTO"},
        {office->programDir() + "/FOTOKU", "FOTOKU"},
    };
    // With Check3 ticked and Check2 clear, the chosen kind goes to the signature setting:
    // ExistensiTTD becomes 0, while ExistensiPhoto keeps the 1 from SetUp.
    ui::setListIndex(f->Combo1, 0);
    tick(f->Check1);
    f->Check3->setChecked(true);
    for (const auto& c : cases) {
        QDir().mkpath(c.chosen);
        f->setDir1Path(c.chosen);
        EXPECT_EQ(f->Label3->text(), c.stored);
        f->c_simseting_Click();
        EXPECT_EQ(resb::seting(*setting, Setingan::FolderPhoto), c.stored);
        // The stored name must lead back to the folder chosen: C:\FOTOBARU\2026 to FOTOBARU/2026
        // under driveC(), and the bare FOTOKU to the program folder.
        EXPECT_EQ(QDir::cleanPath(sys::mapPath(c.stored)), QDir::cleanPath(c.chosen));
    }
    EXPECT_EQ(resb::seting(*setting, Setingan::ExistensiTTD), "0");
    EXPECT_EQ(resb::seting(*setting, Setingan::ExistensiPhoto), "1");
}

// Pictures are read only inside the office (its drives or the program folder): a folder chosen
// elsewhere is refused at the choice, for the settings and for every resident, in the words the
// resident form uses, which name the office's drives; nothing is stored, and the form stays on
// the clerk's choice for another one. A kind alone is stored wherever the list stands.
TEST_F(RubahfotoTest, AFolderOutsideTheOfficeIsRefused) {
    const QString outside = QDir::cleanPath(office->dir() + "/luar/FOTO");
    QDir().mkpath(outside);
    // The folder list itself accepts the outside folder; the refusal comes only when a button is
    // pressed.
    ASSERT_TRUE(f->Dir1->setPath(outside));
    const QString shown = f->Label3->text();
    ASSERT_FALSE(shown.isEmpty());
    ui::setListIndex(f->Combo1, 0);
    tick(f->Check1);
    tick(f->Check2);
    auto& boxes = office->dialogs();
    // click() goes through the button itself and does nothing on a disabled one, so both buttons
    // must be enabled and connected for the box to appear. Clearing the boxes first makes the
    // count of one hold for each button alone.
    for (QPushButton* button : {f->c_simseting, f->Simpan}) {
        SCOPED_TRACE(button->objectName().toStdString());
        boxes.clear();
        button->click();
        ASSERT_EQ(boxes.boxes.size(), 1u) << boxes.describe().toStdString();
        EXPECT_EQ(boxes.last().text, "Folder foto " + shown + " harus berada di drive C:");
        EXPECT_EQ(boxes.last().title, "PERINGATAN");
        EXPECT_EQ(boxes.last().icon, ui::Critical);
        EXPECT_EQ(resb::seting(*setting, Setingan::FolderPhoto), folder);
        EXPECT_EQ(resb::seting(*setting, Setingan::ExistensiPhoto), "1") << "nothing of the press stored";
        EXPECT_EQ(column(Penduduk::FolderPhotoDanTTD), QStringList(4, "D:\\LAMA"));
        EXPECT_EQ(column(Penduduk::FilePhoto).first(), "FT0001.jpg");
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->Label3->text(), shown);
        EXPECT_EQ(f->dir1Path(), outside);
    }
    boxes.clear();
    // With the folder box cleared, the outside folder no longer matters. Check2 is still ticked,
    // so index 0 is stored in ExistensiPhoto and FolderPhoto stays.
    f->Check1->setChecked(false);
    f->Check1_Click();
    f->c_simseting_Click();
    EXPECT_TRUE(boxes.boxes.empty()) << boxes.describe().toStdString();
    EXPECT_EQ(resb::seting(*setting, Setingan::ExistensiPhoto), "0");
    EXPECT_EQ(resb::seting(*setting, Setingan::FolderPhoto), folder);
}

// Drive D: beside drive C: is the office's own, as the drive list shows it: its folder D:\FOTO is
// stored for the settings and for every resident.
TEST_F(RubahfotoTest, AFolderOnTheOfficesDriveDIsStoredForTheSettingsAndEveryResident) {
    const QString driveD = QDir::cleanPath(office->dir() + "/drive_d");
    ASSERT_TRUE(QDir().mkpath(driveD + "/FOTO"));
    // The form was opened in SetUp, before this test made sure of drive_d, so the drive list is
    // read again before D: is looked for in it.
    f->Drive1->refresh();
    ASSERT_TRUE(f->Drive1->drives().contains(driveD));
    ASSERT_TRUE(f->Drive1->setDrive(driveD));
    ASSERT_TRUE(f->Dir1->setPath(driveD + "/FOTO"));
    EXPECT_EQ(f->Label3->text(), "D:\\FOTO");
    tick(f->Check1);
    f->c_simseting->click();
    f->Simpan->click();
    EXPECT_TRUE(office->dialogs().boxes.empty()) << office->dialogs().describe().toStdString();
    EXPECT_EQ(resb::seting(*setting, Setingan::FolderPhoto), "D:\\FOTO");
    EXPECT_EQ(column(Penduduk::FolderPhotoDanTTD), QStringList(4, "D:\\FOTO"));
}

// Only Check2 is ticked, so folders and signature files stay. The new kind replaces what follows
// the dot whatever its length: FT0001.jpg and FT0002.jpeg both end in kinds[0], while the empty
// name and the null gain nothing.
TEST_F(RubahfotoTest, RewritesThePhotoKindAtTheLastDot) {
    ui::setListIndex(f->Combo1, 0);
    tick(f->Check2);
    f->Simpan_Click();
    const QString k = kinds[0];
    EXPECT_EQ(column(Penduduk::FilePhoto),
              (QStringList{"FT0001." + k, "FT0002." + k, "", "<null>"}));
    EXPECT_EQ(column(Penduduk::FolderPhotoDanTTD).first(), "D:\\LAMA");
    EXPECT_EQ(column(Penduduk::FileTTD).first(), "FT0001T.jpg");   // signatures untouched
}

// The folder goes into all four rows, including the two without a photo name; the names themselves
// stay.
TEST_F(RubahfotoTest, RewritesTheFolderOnly) {
    tick(f->Check1);
    f->Simpan_Click();
    EXPECT_EQ(column(Penduduk::FolderPhotoDanTTD), QStringList(4, folder));
    EXPECT_EQ(column(Penduduk::FilePhoto).first(), "FT0001.jpg");
}

// Only the part after the last dot is replaced, so a.b.jpg gives a.b.gif. A name without a dot
// gets the kind added, and an empty name stays empty, so that a resident without a photo does not
// gain one called ".gif".
TEST_F(RubahfotoTest, FileKindSplit) {
    EXPECT_EQ(Frm_Rubahfoto::withKind("foto.jpeg", "gif"), "foto.gif");
    EXPECT_EQ(Frm_Rubahfoto::withKind("a.b.jpg", "gif"), "a.b.gif");
    EXPECT_EQ(Frm_Rubahfoto::withKind("foto", "gif"), "foto.gif");
    EXPECT_EQ(Frm_Rubahfoto::withKind("", "gif"), "");
    // Too short to carry a name and a kind: left as it is.
    EXPECT_EQ(Frm_Rubahfoto::withKind("abc", "gif"), "abc");
    // The length decides here, not the dot: three characters are left alone although this name has
    // a dot, while the four of "foto" are enough.
    EXPECT_EQ(Frm_Rubahfoto::withKind("a.b", "gif"), "a.b");
}

TEST_F(RubahfotoTest, SystemPhotoFolderSwitch) {
    const QString desaSet = sys::mapPath(QString::fromLatin1(dbfile::DesaSet));
    // When the file is not there, a copy of the settings file supplies its tables. QFile::copy
    // makes no directories, so the path is made first.
    if (!QFile::exists(desaSet)) {
        QDir().mkpath(QFileInfo(desaSet).absolutePath());
        ASSERT_TRUE(QFile::copy(office->path(dbfile::Setting), desaSet));
    }
    office->dialogs().push(ui::Answer::Yes);
    f->Command1_Click();
    auto d = db::Database::open(desaSet);
    EXPECT_EQ(resb::seting(*d, Setingan::FolderPhotoPilihan), "1");
    EXPECT_EQ(resb::seting(*d, Setingan::FolderPhoto), folder);
    EXPECT_EQ(office->dialogs().last().text, "Folder foto akan terarah ke folder " + folder);

    // No clears the switch only: the folder stored by the Yes before it stays in the file.
    office->dialogs().push(ui::Answer::No);
    f->Command1_Click();
    EXPECT_EQ(resb::seting(*d, Setingan::FolderPhotoPilihan), "0");
    EXPECT_EQ(resb::seting(*d, Setingan::FolderPhoto), folder);
    EXPECT_EQ(office->dialogs().last().text, "system Folder foto telah tidak aktif");
}

}  // namespace
