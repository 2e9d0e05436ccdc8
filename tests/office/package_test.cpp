// Parts of a zip package read into memory: the size an archive declares is not trusted.
#include "platform/office/Package.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using office::detail::Package;

// Sets the uncompressed size that the archive declares for every part (local headers and
// central directory) to `size`, as a damaged or crafted archive may.
QByteArray withDeclaredSize(QByteArray zip, quint32 size) {
    auto put = [&](qsizetype at) {
        for (int i = 0; i < 4; ++i) zip[at + i] = char((size >> (8 * i)) & 0xFF);
    };
    for (qsizetype at = zip.indexOf("PK\x03\x04"); at >= 0; at = zip.indexOf("PK\x03\x04", at + 4)) put(at + 22);
    for (qsizetype at = zip.indexOf("PK\x01\x02"); at >= 0; at = zip.indexOf("PK\x01\x02", at + 4)) put(at + 24);
    return zip;
}

class PackageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        Package p;
        p.set("word/document.xml", QByteArray(2000, 'a'));
        ASSERT_TRUE(p.write(path("asli.docx")));
        QFile f(path("asli.docx"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        zip = f.readAll();
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    void save(const char* name, const QByteArray& data) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    QTemporaryDir dir;
    QByteArray zip;
};

}  // namespace

TEST_F(PackageTest, APartDeclaredLargerThanTheLimitIsRefusedWithItsName) {
    Package whole;
    ASSERT_TRUE(whole.readData(zip));
    EXPECT_EQ(whole.get("word/document.xml").size(), 2000);

    // 3.75 GB declared for a part of 2,000 bytes: refused before any memory is taken for it.
    const QByteArray crafted = withDeclaredSize(zip, 0xF0000000u);
    save("rusak.docx", crafted);
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        QString error;
        QByteArray part;
        Package p;
        const bool ok = way == 0   ? p.readData(crafted, &error)
                        : way == 1 ? p.read(path("rusak.docx"), &error)
                                   : office::detail::zipRead(path("rusak.docx"), "word/document.xml", &part, &error);
        EXPECT_FALSE(ok);
        EXPECT_TRUE(error.contains("word/document.xml")) << error.toStdString();
        EXPECT_TRUE(error.contains("terlalu besar")) << error.toStdString();
        EXPECT_TRUE(part.isEmpty());
    }
}
