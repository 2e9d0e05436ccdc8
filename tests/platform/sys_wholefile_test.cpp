// Files written whole: the hidden file beside the target, put in place or gone; the hidden
// files a killed copy leaves, removed at a start unless another copy is still writing them.
#include "platform/sys/NewFiles.h"
#include "platform/sys/WholeFile.h"
#include "support/FileModes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

void writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

QStringList hidden(const QString& dir) {
    return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

}  // namespace

TEST(WholeFile, CopyIsPutInPlaceOrLeavesNothing) {
    QTemporaryDir tmp;
    const QString dir = tmp.path();
    writeFile(dir + "/a.mdb", "new");
    writeFile(dir + "/b.mdb", "old");
    EXPECT_FALSE(sys::copyWhole(dir + "/a.mdb", dir + "/b.mdb", false));
    ASSERT_TRUE(sys::copyWhole(dir + "/a.mdb", dir + "/b.mdb", true));
    EXPECT_TRUE(sys::sameBytes(dir + "/a.mdb", dir + "/b.mdb"));
    // Cut off before the rename: the target keeps its old bytes and no hidden file stays.
    writeFile(dir + "/a.mdb", "newer");
    sys::setStepHook([](const char* step) {
        if (QByteArray(step) == "copy written") throw std::runtime_error("cut");
    });
    EXPECT_THROW(sys::copyWhole(dir + "/a.mdb", dir + "/b.mdb", true), std::runtime_error);
    sys::setStepHook({});
    QFile b(dir + "/b.mdb");
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_EQ(b.readAll(), "new");
    EXPECT_EQ(hidden(dir), (QStringList{"a.mdb", "b.mdb"}));
}

// Every file made beside its target (a photo, a letter, a backup) ends with the mode of a
// plainly created file, the umask respected, as the other desks of the office expect.
TEST(WholeFile, AFilePutInPlaceHasTheModeOfAPlainlyCreatedOne) {
    QTemporaryDir tmp;
    const QString dir = tmp.path();
    for (unsigned mask : {022u, 002u, 027u, 077u}) {
        const support::Umask set(mask);
        EXPECT_EQ(sys::plainFileMode(), 0666u & ~mask);
        const QString target = dir + QStringLiteral("/foto-%1.jpg").arg(mask, 0, 8);
        sys::FileBeside part(target);
        ASSERT_TRUE(part.ok());
        EXPECT_EQ(support::modeOf(part.path()), 0666u & ~mask) << "umask " << std::oct << mask;
        writeFile(part.path(), "foto");
        ASSERT_TRUE(part.putInPlace());
        EXPECT_EQ(support::modeOf(target), support::plainlyCreatedMode(dir + "/plain")) << "umask " << std::oct << mask;
    }
}

TEST(WholeFile, LeftCopiesGoUnlessStillBeingWritten) {
    QTemporaryDir tmp;
    const QString dir = tmp.path();
    for (const char* name : {".20261219101500.dsa.Ab12Cd", ".20261219101500.dsa.Ab12Cd-journal",
                             "Backup/2026-12-19/.DataDesal.dbd.x9Y8z7", "Backup/.sppt-20261219-101500.mdb.QwErTy",
                             ".config", "Penduduk.des", ".hidden.txt"})
        writeFile(dir + "/" + name, "x");
    sys::FileBeside busy(dir + "/Backup/dpt-20261219-101500.mdb");
    ASSERT_TRUE(busy.ok());
    EXPECT_TRUE(sys::isLeftCopy(QFileInfo(busy.path()).fileName()));
    // The archive library's own file beside a hidden file still being written stays with it;
    // beside a hidden file nobody writes any more it goes.
    writeFile(busy.path() + ".Zx98Yw", "x");
    writeFile(dir + "/Backup/.x.xlsx.Ab12Cd", "x");
    writeFile(dir + "/Backup/.x.xlsx.Ab12Cd.Zx98Yw", "x");
    EXPECT_EQ(sys::removeLeftCopies(dir, false), 2);
    EXPECT_EQ(hidden(dir), (QStringList{".config", ".hidden.txt", "Penduduk.des"}));
    EXPECT_EQ(sys::removeLeftCopies(dir + "/Backup", true), 4);
    EXPECT_EQ(hidden(dir + "/Backup"),
              (QStringList{QFileInfo(busy.path()).fileName(), QFileInfo(busy.path()).fileName() + ".Zx98Yw"}));
    EXPECT_EQ(hidden(dir + "/Backup/2026-12-19"), QStringList());
}

// A file brought into the office (an imported photo, a picture the clerk chose) ends with the
// mode of a file the program makes, whatever its source's; a copy of the office's own file
// keeps its source's. Without overwrite, a file another program puts there while the copy is
// written is left as it is.
TEST(WholeFile, AFileBroughtInGetsThePlainModeAndNeverReplacesOneThatCameMeanwhile) {
    QTemporaryDir tmp;
    const QString dir = tmp.path();
    const support::Umask set(022);
    writeFile(dir + "/kamera/foto.jpg", "foto");
    ASSERT_TRUE(QFile::setPermissions(dir + "/kamera/foto.jpg", QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    ASSERT_EQ(support::modeOf(dir + "/kamera/foto.jpg"), 0600u);
    ASSERT_TRUE(QDir().mkpath(dir + "/foto"));
    ASSERT_TRUE(sys::copyIn(dir + "/kamera/foto.jpg", dir + "/foto/000123.jpg", false));
    EXPECT_EQ(support::modeOf(dir + "/foto/000123.jpg"), support::plainlyCreatedMode(dir + "/plain"));
    EXPECT_TRUE(sys::sameBytes(dir + "/kamera/foto.jpg", dir + "/foto/000123.jpg"));
    EXPECT_FALSE(sys::copyIn(dir + "/kamera/foto.jpg", dir + "/foto/000123.jpg", false)) << "there already";
    ASSERT_TRUE(sys::copyWhole(dir + "/kamera/foto.jpg", dir + "/salinan.jpg", false));
    EXPECT_EQ(support::modeOf(dir + "/salinan.jpg"), 0600u);

    // Another program's photo of that name arrives while this copy is being written.
    for (const bool overwrite : {false, true}) {
        SCOPED_TRACE(overwrite ? "overwrite" : "no overwrite");
        const QString target = dir + (overwrite ? "/foto/000125.jpg" : "/foto/000124.jpg");
        sys::setStepHook([&](const char* step) {
            if (QByteArray(step) == "copy written") writeFile(target, "lain");
        });
        EXPECT_EQ(sys::copyIn(dir + "/kamera/foto.jpg", target, overwrite), overwrite);
        sys::setStepHook({});
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), overwrite ? "foto" : "lain");
    }
    EXPECT_EQ(hidden(dir + "/foto"), (QStringList{"000123.jpg", "000124.jpg", "000125.jpg"})) << "no hidden file left";
}

// A run's files brought in together: each named once whole, with the plain mode, never over a
// file of that name (another program's, or one put there while it was being written), no hidden
// file left whether it was named or cut off; the sync at the end fails, naming the file, when one
// of them was taken away since.
TEST(WholeFile, ARunsFilesAreEachNamedWholeAndSyncedTogether) {
    QTemporaryDir tmp;
    const QString dir = tmp.path();
    const support::Umask set(022);
    writeFile(dir + "/kamera/a.jpg", "foto a");
    writeFile(dir + "/kamera/b.jpg", "foto b");
    ASSERT_TRUE(QFile::setPermissions(dir + "/kamera/a.jpg", QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    writeFile(dir + "/foto/lain.jpg", "lain");
    sys::NewFiles files;
    ASSERT_TRUE(files.copy(dir + "/kamera/a.jpg", dir + "/foto/1.jpg"));
    EXPECT_TRUE(sys::sameBytes(dir + "/kamera/a.jpg", dir + "/foto/1.jpg"));
    EXPECT_EQ(support::modeOf(dir + "/foto/1.jpg"), support::plainlyCreatedMode(dir + "/plain"));
    QString why;
    EXPECT_FALSE(files.copy(dir + "/kamera/b.jpg", dir + "/foto/lain.jpg", &why));
    EXPECT_TRUE(why.contains("sudah ada")) << why.toStdString();
    EXPECT_FALSE(files.copy(dir + "/kamera/b.jpg", dir + "/foto/1.jpg")) << "not over its own copy either";
    sys::setStepHook([&](const char* step) {
        if (QByteArray(step) == "copy written") writeFile(dir + "/foto/2.jpg", "datang");
    });
    EXPECT_FALSE(files.copy(dir + "/kamera/b.jpg", dir + "/foto/2.jpg"));
    sys::setStepHook([](const char* step) {
        if (QByteArray(step) == "copy written") throw std::runtime_error("cut");
    });
    EXPECT_THROW(files.copy(dir + "/kamera/b.jpg", dir + "/foto/3.jpg"), std::runtime_error);
    sys::setStepHook({});
    for (const auto& [name, bytes] : {std::pair{"1.jpg", "foto a"}, {"2.jpg", "datang"}, {"lain.jpg", "lain"}}) {
        QFile f(dir + "/foto/" + name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        EXPECT_EQ(f.readAll(), bytes) << name;
    }
    EXPECT_EQ(hidden(dir + "/foto"), (QStringList{"1.jpg", "2.jpg", "lain.jpg"})) << "no hidden file left";
    EXPECT_TRUE(files.sync(&why)) << why.toStdString();

    ASSERT_TRUE(files.copy(dir + "/kamera/b.jpg", dir + "/foto/4.jpg"));
    ASSERT_TRUE(QFile::remove(dir + "/foto/4.jpg"));
    EXPECT_FALSE(files.sync(&why));
    EXPECT_TRUE(why.contains("4.jpg")) << why.toStdString();
}
