// Parts of a zip package read into memory: the size an archive declares is not trusted.
#include "platform/office/Package.h"
#include "support/FileModes.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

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

// A letter or workbook written is an ordinary file, as a plainly created one (the umask respected).
TEST_F(PackageTest, APackageWrittenHasTheModeOfAPlainlyCreatedFile) {
    for (unsigned mask : {022u, 002u, 027u}) {
        const support::Umask set(mask);
        Package p;
        p.set("word/document.xml", QByteArray("<w/>"));
        const QString letter = path("surat.docx");
        ASSERT_TRUE(p.write(letter));
        EXPECT_EQ(support::modeOf(letter), 0666u & ~mask) << "umask " << std::oct << mask;
    }
}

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

// A part packed while it was written, in pieces larger than the packer takes at a time, goes
// into the package as it stands and unpacks to every byte handed over, whichever way it is read.
TEST_F(PackageTest, APartPackedWhileWrittenUnpacksWhole) {
    QByteArray expected;
    office::detail::DeflatedFile packed;
    ASSERT_TRUE(packed.open());
    std::string piece;
    for (int i = 0; i < 60000; ++i) {
        const std::string row = "<row r=\"" + std::to_string(i + 1) + "\"><c><is><t>Nama " +
                                std::to_string(i * 7919 % 100003) + " \xC3\xA9</t></is></c></row>";
        piece += row;
        expected.append(row.data(), qsizetype(row.size()));
        if (piece.size() > 300000) {
            packed.write(piece);
            ASSERT_TRUE(piece.empty());   // an empty buffer comes back to fill next
        }
    }
    packed.write(piece);
    ASSERT_TRUE(packed.finish());
    EXPECT_EQ(packed.size(), quint64(expected.size()));

    Package p;
    p.set("xl/workbook.xml", "<workbook/>");
    p.setDeflatedFile("xl/worksheets/sheet1.xml", packed.fileName(), packed.crc(), packed.size());
    EXPECT_EQ(p.get("xl/worksheets/sheet1.xml"), expected);
    ASSERT_TRUE(p.write(path("paket.xlsx")));
    QByteArray back;
    QString error;
    ASSERT_TRUE(office::detail::zipRead(path("paket.xlsx"), "xl/worksheets/sheet1.xml", &back, &error))
        << error.toStdString();
    EXPECT_EQ(back, expected);
    Package again;
    ASSERT_TRUE(again.read(path("paket.xlsx")));
    EXPECT_EQ(again.get("xl/workbook.xml"), QByteArray("<workbook/>"));

    // A wrong crc is caught when the part is read back: the data is not taken on trust.
    p.setDeflatedFile("xl/worksheets/sheet1.xml", packed.fileName(), packed.crc() ^ 1u, packed.size());
    ASSERT_TRUE(p.write(path("salah.xlsx")));
    EXPECT_FALSE(office::detail::zipRead(path("salah.xlsx"), "xl/worksheets/sheet1.xml", &back, &error));
}
