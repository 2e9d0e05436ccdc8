// Where a stored picture folder and name lead: only inside the office (its drives, C: and D:
// beside it, or the program folder), for every form that shows, copies or names a resident's
// photo or signature.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include "common/PersonRules.h"
#include "common/PhotoFolder.h"
#include "support/TempOffice.h"

namespace {

class StoredPictures : public OfficeTest {
protected:
    void SetUp() override {
        OfficeTest::SetUp();
        // A picture in each kind of place: three of the office (drive D: is its own, as the drive
        // lists show it), two beside it.
        for (const QString& dir : {driveC("FOTO"), office->path("FOTO"), beside("luar"), beside("drive_d/FOTO"),
                                   beside("drive_d/Foto Warga"), beside("drive_c_lain")})
            picture(dir + "/x3.jpg");
    }
    QString driveC(const QString& rest) const { return office->driveC() + u'/' + rest; }
    QString beside(const QString& rest) const { return office->dir() + u'/' + rest; }
    static void picture(const QString& path) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::green);
        ASSERT_TRUE(image.save(path, "JPG"));
    }
    static QString clean(const QString& p) { return p.isEmpty() ? p : QDir::cleanPath(p); }
};

TEST_F(StoredPictures, AFolderOutsideTheOfficeNamesNoPicture) {
    struct Case {
        QString folder;
        QString found;   // empty: no picture
    };
    const Case cases[] = {
        {"C:\\FOTO", driveC("FOTO/x3.jpg")},
        {"c:\\foto", driveC("FOTO/x3.jpg")},                  // letter case as on Windows
        {"FOTO", office->path("FOTO/x3.jpg")},                // below the program folder
        {office->path("FOTO"), office->path("FOTO/x3.jpg")},  // the same, as this machine names it
        {"C:\\..\\..\\FOTO", ""},                             // climbing with "..", even where a drive stops it
        {beside("luar"), ""},                                  // an absolute folder elsewhere
        {"..\\luar", ""},                                      // climbing out of the program folder
        {"../luar", ""},
        {"D:\\FOTO", beside("drive_d/FOTO/x3.jpg")},            // the office's drive D:
        {"d:\\foto", beside("drive_d/FOTO/x3.jpg")},
        {beside("drive_d/FOTO"), beside("drive_d/FOTO/x3.jpg")},  // as this machine names it
        {"D:\\..\\..\\FOTO", ""},
        {"D:\\Foto Warga", beside("drive_d/Foto Warga/x3.jpg")},  // a blank in a folder's name
        {"E:\\FOTO", ""},                                      // a drive that is not there
        {beside("drive_e/FOTO"), ""},
        {beside("drive_c_lain"), ""},                          // a name that only begins like drive C
        {"", ""},
        {"   ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        EXPECT_EQ(clean(photofolder::storedFile(c.folder, "x3.jpg")), clean(c.found));
        // The lists and views: the resident's own folder, else the photo folder of the settings.
        EXPECT_EQ(clean(common::photoPath(c.folder, "x3.jpg", {})), clean(c.found));
        EXPECT_EQ(clean(common::photoPath({}, "x3.jpg", c.folder)), clean(c.found));
    }
    // A name that leads out of a folder of the office finds nothing either.
    EXPECT_EQ(photofolder::storedFile("C:\\FOTO", "..\\..\\luar\\x3.jpg"), "");
    EXPECT_EQ(common::photoPath("C:\\FOTO", "../../luar/x3.jpg", {}), "");
}

// A picture that is a link, or lies in a folder that is one, is shown by no form: a link to a
// picture elsewhere on the machine, a dangling one, and one that leads back into the photo folder
// alike. Chosen as the photo folder, a linked folder is refused by name.
TEST_F(StoredPictures, APictureThroughALinkIsNeverShown) {
    ASSERT_TRUE(QFile::link(beside("luar/x3.jpg"), driveC("FOTO/luar.jpg")));
    ASSERT_TRUE(QFile::link(beside("luar/hilang.jpg"), driveC("FOTO/hilang.jpg")));
    ASSERT_TRUE(QFile::link(driveC("FOTO/x3.jpg"), driveC("FOTO/sama.jpg")));
    ASSERT_TRUE(QFile::link(beside("luar"), driveC("FOTO/Tautan")));
    ASSERT_TRUE(QFile::link(beside("luar"), driveC("Lain")));
    const struct {
        QString folder, file;
    } cases[] = {
        {"C:\\FOTO", "luar.jpg"},
        {"C:\\FOTO", "hilang.jpg"},
        {"C:\\FOTO", "sama.jpg"},
        {"C:\\FOTO\\Tautan", "x3.jpg"},
        {"C:\\Lain", "x3.jpg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.folder + "\\" + c.file).toStdString());
        EXPECT_EQ(photofolder::storedFile(c.folder, c.file), "");
        EXPECT_EQ(common::photoPath(c.folder, c.file, {}), "");
        EXPECT_EQ(common::photoPath({}, c.file, c.folder), "");
    }
    EXPECT_EQ(clean(common::photoPath("C:\\FOTO", "x3.jpg", {})), clean(driveC("FOTO/x3.jpg")));
    EXPECT_EQ(photofolder::choiceRefusal("C:\\Lain"), "Folder foto C:\\Lain adalah tautan, tidak dipakai");
    EXPECT_EQ(photofolder::choiceRefusal("C:\\FOTO\\Tautan\\x"), "Folder foto C:\\FOTO\\Tautan adalah tautan, tidak dipakai");
    EXPECT_EQ(photofolder::choiceRefusal("C:\\FOTO"), "");
}

// One judge of a folder text for the forms, the export, the import and the converter: a folder of
// a drive of the office or of the program folder, spelled as the system or this machine names
// it, blanks in names as on Windows; refused when it climbs, lies elsewhere on the machine or on
// a drive that is not there. Where the export keeps its pictures (a level per drive) and where an
// export made before kept them (the text alone).
TEST_F(StoredPictures, OneJudgeOfAFolderText) {
    const QString root = beside("Maret 2026");
    struct Case {
        QString text;
        QString path;       // on this machine; empty: none
        QString drive;      // "" for the program folder
        QString refusal;    // folderRefusal
        QString exported;   // below the month folder; "-": none
        QString before;     // inside, an export made before; "-": none
    };
    const Case cases[] = {
        {"C:\\FOTO", driveC("FOTO"), "C", "", "drive_c/FOTO", "FOTO"},
        {"c:\\foto", driveC("FOTO"), "C", "", "drive_c/foto", "foto"},
        {"D:\\Foto Warga", beside("drive_d/Foto Warga"), "D", "", "drive_d/Foto Warga", "Foto Warga"},
        {"D:\\FOTO\\2026", beside("drive_d/FOTO/2026"), "D", "", "drive_d/FOTO/2026", "FOTO/2026"},
        {"FOTO", office->path("FOTO"), "", "", "FOTO", "FOTO"},
        {office->path("FOTO"), office->path("FOTO"), "", "", "FOTO", "-"},
        {beside("drive_d/FOTO"), beside("drive_d/FOTO"), "D", "", "drive_d/FOTO", "-"},
        {"", "", "", "", "", ""},
        {"E:\\FOTO", "", "E", "folder E:\\FOTO: drive E: tidak ada", "-", "FOTO"},
        {"D:\\..\\..\\etc", "", "", "folder D:\\..\\..\\etc di luar folder kantor", "-", "-"},
        {"..\\luar", "", "", "folder ..\\luar di luar folder kantor", "-", "-"},
        {"FOTO\\..\\..\\luar", "", "", "folder FOTO\\..\\..\\luar di luar folder kantor", "-", "-"},
        {beside("luar"), "", "", "folder " + beside("luar") + " di luar folder kantor", "-", "-"},
        {beside("drive_e/FOTO"), "", "", "folder " + beside("drive_e/FOTO") + " di luar folder kantor", "-", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const photofolder::Folder f = photofolder::judge(c.text);
        EXPECT_EQ(clean(f.path), clean(c.path));
        if (c.refusal.isEmpty()) EXPECT_EQ(f.drive.isNull() ? QString() : QString(f.drive), c.drive);
        EXPECT_EQ(photofolder::folderRefusal(c.text), c.refusal);
        EXPECT_EQ(photofolder::exported(root, f), c.exported == "-" ? QString() : c.exported.isEmpty() ? root : root + "/" + c.exported);
        EXPECT_EQ(photofolder::inside(root, c.text), c.before == "-" ? QString() : c.before.isEmpty() ? root : root + "/" + c.before);
        EXPECT_EQ(clean(photofolder::storedFolder(c.text)), clean(c.path)) << "the forms read the same folder";
    }
    // The export's own month folder tells its layout by a drive's level in it.
    ASSERT_TRUE(QDir().mkpath(root + "/FOTO"));
    EXPECT_FALSE(photofolder::hasDriveLevels(root));
    ASSERT_TRUE(QDir().mkpath(root + "/drive_d/FOTO"));
    EXPECT_TRUE(photofolder::hasDriveLevels(root));
}

// A folder chosen outside the office is refused in words that name the drives the clerk may
// choose from, as many as the office has.
TEST_F(StoredPictures, TheRefusalOfAChoiceNamesTheOfficesDrives) {
    EXPECT_EQ(photofolder::choiceRefusal("D:\\FOTO"), "");
    EXPECT_EQ(photofolder::choiceRefusal("E:\\FOTO"), "Folder foto E:\\FOTO harus berada di drive C: atau D:");
    ASSERT_TRUE(QDir().mkpath(beside("drive_f")));
    EXPECT_EQ(photofolder::choiceRefusal("..\\luar"), "Folder foto ..\\luar harus berada di drive C:, D: atau F:");
    ASSERT_TRUE(QDir(beside("drive_d")).removeRecursively());
    ASSERT_TRUE(QDir(beside("drive_f")).removeRecursively());
    EXPECT_EQ(photofolder::choiceRefusal("D:\\FOTO"), "Folder foto D:\\FOTO harus berada di drive C:");
}

TEST_F(StoredPictures, WhatAFileFromElsewhereMayNotStore) {
    struct Case {
        const char* text;
        const char* asName;     // nameRefusal
        const char* asFolder;   // folderRefusal
    };
    const Case cases[] = {
        {"x3.jpg", "", ""},
        {"foto budi.old.jpg", "", ""},   // blanks and dots, as offices typed them
        {"", "", ""},
        {"  ", "", ""},
        {"..\\..\\..\\x", "nama ..\\..\\..\\x bukan nama berkas", "folder ..\\..\\..\\x di luar folder kantor"},
        {"../x", "nama ../x bukan nama berkas", "folder ../x di luar folder kantor"},
        {"a:b", "nama a:b bukan nama berkas", "folder a:b: drive A: tidak ada"},
        {"..", "nama .. bukan nama berkas", "folder .. di luar folder kantor"},
        {"C:\\FOTO", "nama C:\\FOTO bukan nama berkas", ""},
        {"D:\\FOTO", "nama D:\\FOTO bukan nama berkas", ""},   // the office's drive D:
        {"E:\\FOTO", "nama E:\\FOTO bukan nama berkas", "folder E:\\FOTO: drive E: tidak ada"},
        {"/etc", "nama /etc bukan nama berkas", "folder /etc di luar folder kantor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(photofolder::nameRefusal(QString::fromUtf8(c.text)), QString::fromUtf8(c.asName));
        EXPECT_EQ(photofolder::folderRefusal(QString::fromUtf8(c.text)), QString::fromUtf8(c.asFolder));
    }
}

}  // namespace
