// The tax file copy: out into a new dated folder, in from a chosen folder; never half a file,
// never a foreign file, never while a form of either program has the tax file open.
#include "tax/Isi_NJOP.h"
#include "tax/frm_dialogcopi.h"
#include "tax_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <cerrno>
#include <iostream>
#include <memory>

#include "platform/sys/Paths.h"
#include "platform/ui/FileLists.h"
#include "support/DiskRefusal.h"

namespace {

class TaxCopy : public TaxOffice {
protected:
    void SetUp() override {
        TaxOffice::SetUp();
        addBill(s("N1"), s("AMIN"));
        ASSERT_TRUE(elsewhere.isValid());
    }
    frm_dialogcopi* open(const char* mode) {
        auto* f = forms::get<frm_dialogcopi>();
        f->l_indek->setText(s(mode));
        f->show();
        return f;
    }
    QString taxFile() const { return sys::mapPath(QString::fromUtf8(dbfile::Sppt)); }
    QByteArray bytes(const QString& path) const {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList namesIn(const QString& nop) const {
        QStringList out;
        for (const auto& r : billsOf(nop)) out << txt(r[SpptMaster::Nama]);
        return out;
    }
    // The failure's two lines with the reason between them.
    static QString failure(const QString& why) {
        return s("Maaf, perintah tidak berhasil dilakukan.\r\n") + why + s("\r\nSilahkan cek ulang");
    }
    static QString named(const QString& path) { return QDir::toNativeSeparators(path); }
    QTemporaryDir elsewhere;
};

TEST_F(TaxCopy, OutMakesADatedFolderWithAWholeCopyOnceASecond) {
    ASSERT_TRUE(QDir().mkpath(office->dir() + s("/drive_d/KIRIM")));
    auto* f = open("keluar pbb");
    EXPECT_EQ(f->C_simpan->text(), "Mengkopi File");
    EXPECT_EQ(f->Label2->text(), "Folder yang dituju");
    EXPECT_EQ(f->Label1->text(), "Mengkopi file PBB Program Rukama ke folder tujuan");
    EXPECT_EQ(f->Text3->text(), "20260309101500") << "activation: the stamp alone";
    ASSERT_TRUE(f->setDirPath(s("D:\\KIRIM")));
    const QString folder = office->dir() + s("/drive_d/KIRIM/20260309101500");
    EXPECT_EQ(f->Text3->text(), "D:\\KIRIM\\20260309101500") << "the folder as the office names it";
    f->C_simpan_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u) << shown().toStdString();
    EXPECT_EQ(boxes->last().text, "Mengkopi File PBB ke D:\\KIRIM\\20260309101500 telah berhasil");
    EXPECT_EQ(boxes->last().icon, ui::Information);
    auto copy = db::Database::open(folder + s("/SPPT.mdb"));
    EXPECT_EQ(copy->select(SpptMaster::Table).size(), 1u);
    // The same second again: the folder is there already.
    f->C_simpan_Click();
    EXPECT_EQ(boxes->last().text, failure(s("Folder D:\\KIRIM\\20260309101500 sudah ada")));
    EXPECT_EQ(boxes->last().icon, ui::Critical);
    // A parent that does not exist.
    f->Text3->setText(elsewhere.path() + s("/tidak-ada/20260309101500"));
    f->C_simpan_Click();
    EXPECT_EQ(boxes->last().text, failure(s("Folder ") + named(elsewhere.path() + s("/tidak-ada")) + s(" tidak ada")));
    EXPECT_FALSE(QFileInfo::exists(elsewhere.path() + s("/tidak-ada")));
}

// A copy the disk or the folder refuses says why; nothing half made stays: no dated folder out,
// our tax file as it was in.
TEST_F(TaxCopy, ACopyTheDiskRefusesSaysWhyAndLeavesNothingHalfMade) {
    const qint64 size = QFileInfo(taxFile()).size();
    ASSERT_GT(size, 8192);
    auto* f = open("keluar pbb");
    const QString folder = elsewhere.path() + s("/20260309101500");
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "disk full" : "folder not writable");
        boxes->clear();
        f->Text3->setText(named(folder));
        {
            DiskRefusal refusal(full, size / 2, elsewhere.path());
            ASSERT_TRUE(refusal.refuses());
            f->C_simpan_Click();
        }
        ASSERT_EQ(boxes->boxes.size(), 1u) << shown().toStdString();
        EXPECT_EQ(boxes->last().text,
                  full ? failure(named(folder + s("/SPPT.mdb")) + s(" tidak dapat ditulis: disk penuh"))
                       : failure(s("Folder ") + named(folder) + s(" tidak dapat dibuat: folder ") +
                                 named(elsewhere.path()) + s(" tidak dapat ditulisi")));
        EXPECT_EQ(boxes->last().icon, ui::Critical);
        EXPECT_TRUE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    }
    forms::unload<frm_dialogcopi>();
    ui::flushDeletedForms();

    // In: the chosen file cannot be copied beside ours.
    const QString theirs = elsewhere.path() + s("/SPPT.mdb");
    db::Database::copyFile(taxFile(), theirs);
    const QByteArray before = bytes(taxFile());
    f = open("masuk pbb");
    boxes->clear();
    f->Text3->setText(named(elsewhere.path()));
    {
        FileSizeLimit full(size / 2);
        f->C_simpan_Click();
    }
    ASSERT_EQ(boxes->boxes.size(), 1u) << shown().toStdString();
    EXPECT_EQ(boxes->last().text, failure(s("sppt.mdb tidak dapat ditulis: disk penuh")));
    EXPECT_EQ(bytes(taxFile()), before);
    EXPECT_TRUE(QDir(office->programDir()).entryList({s(".*sppt*")}, QDir::Hidden | QDir::Files).isEmpty());
}

// A drive that is really full (a small drive D:, or a disk the engine finds full): the copy is
// told as one the full disk could not take, named as the clerk typed it, never as the office's
// own tax file in the engine's words; nothing of it stays on the drive.
TEST_F(TaxCopy, ACopyOntoAFullDriveIsToldAsAFullDisk) {
    const qint64 size = QFileInfo(taxFile()).size();
    ASSERT_GT(size, 16384);
    const QString driveD = office->dir() + s("/drive_d");
    auto* f = open("keluar pbb");
    const struct {
        const char* what;
        bool real;   // a file system of its own on drive D:, else the engine's file layer
    } cases[] = {{"a small drive D: filled up", true}, {"a disk the engine finds full", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boxes->clear();
        f->Text3->setText(s("D:\PBB2026"));
        std::unique_ptr<SmallDisk> small;
        std::unique_ptr<FailingWrites> disk;
        if (c.real) {
            small = std::make_unique<SmallDisk>(driveD, 8192);
            if (!small->available()) {
                std::cout << "no file system can be mounted here: the small drive is not tried\n";
                continue;
            }
        } else {
            ASSERT_TRUE(QDir().mkpath(driveD));
            disk = std::make_unique<FailingWrites>();
            disk->failWritesFrom(1, ENOSPC);
        }
        f->C_simpan_Click();
        disk.reset();
        ASSERT_EQ(boxes->boxes.size(), 1u) << shown().toStdString();
        EXPECT_EQ(boxes->last().text, failure(s("D:\\PBB2026\\SPPT.mdb tidak dapat ditulis: disk penuh")));
        EXPECT_EQ(boxes->last().icon, ui::Critical);
        EXPECT_TRUE(QDir(driveD).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    }
}

// A Windows path typed into the box goes where the system's paths go (drive C: is the folder
// that stands for it); a drive that is not there is told and nothing is written anywhere.
TEST_F(TaxCopy, OutToATypedWindowsPathGoesToThatDriveAndAMissingDriveIsTold) {
    auto* f = open("keluar pbb");
    const QStringList programBefore = QDir(office->programDir()).entryList(QDir::AllEntries | QDir::Hidden);
    f->Text3->setText(s("C:\\PBB2026"));
    f->C_simpan_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u) << shown().toStdString();
    EXPECT_EQ(boxes->last().text, "Mengkopi File PBB ke C:\\PBB2026 telah berhasil");
    auto copy = db::Database::open(office->driveC() + s("/PBB2026/SPPT.mdb"));
    EXPECT_EQ(copy->select(SpptMaster::Table).size(), 1u);
    EXPECT_EQ(QDir(office->programDir()).entryList(QDir::AllEntries | QDir::Hidden), programBefore)
        << "nothing new in the program folder";

    const QStringList officeBefore = QDir(office->dir()).entryList(QDir::AllEntries | QDir::Hidden);
    boxes->clear();
    boxes->push(ui::Answer::Ok);
    f->Text3->setText(s("D:\\PBB2026"));
    f->C_simpan_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u) << shown().toStdString();
    EXPECT_EQ(boxes->last().text, "Drive D: tidak ada di komputer ini:\r\nD:\\PBB2026");
    EXPECT_EQ(boxes->last().title, "PERINGATAN");
    EXPECT_EQ(QDir(office->dir()).entryList(QDir::AllEntries | QDir::Hidden), officeBefore)
        << "no drive folder made for it";
    EXPECT_EQ(QDir(office->programDir()).entryList(QDir::AllEntries | QDir::Hidden), programBefore);

    // A drive the office has (its folder beside drive C:) takes the copy.
    ASSERT_TRUE(QDir().mkpath(office->dir() + s("/drive_d")));
    boxes->clear();
    f->C_simpan_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u) << shown().toStdString();
    EXPECT_EQ(boxes->last().text, "Mengkopi File PBB ke D:\\PBB2026 telah berhasil");
    EXPECT_TRUE(QFileInfo(office->dir() + s("/drive_d/PBB2026/SPPT.mdb")).isFile());
}

TEST_F(TaxCopy, InFromATypedWindowsPathTakesThatFolderAndAMissingDriveIsTold) {
    const QString theirs = office->driveC() + s("/KIRIMAN/SPPT.mdb");
    ASSERT_TRUE(QDir().mkpath(office->driveC() + s("/KIRIMAN")));
    db::Database::copyFile(taxFile(), theirs);
    db::Database::open(theirs)->update(SpptMaster::Table, {}, {{SpptMaster::Nama, s("DARI C")}});
    auto* f = open("masuk pbb");
    boxes->push(ui::Answer::Ok);
    f->Text3->setText(s("E:\\KIRIMAN"));
    f->C_simpan_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u) << shown().toStdString();
    EXPECT_EQ(boxes->last().text, "Drive E: tidak ada di komputer ini:\r\nE:\\KIRIMAN");
    EXPECT_EQ(namesIn(s("N1")), QStringList{"AMIN"});
    boxes->clear();
    f->Text3->setText(s("c:\\kiriman"));
    f->C_simpan_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u) << shown().toStdString();
    EXPECT_EQ(boxes->last().text, "File PBB telah berhasil diganti");
    EXPECT_EQ(namesIn(s("N1")), QStringList{"DARI C"});
}

TEST_F(TaxCopy, InReplacesTheTaxFileWithAChosenTaxFile) {
    // A tax file of another office, its name in other letter case.
    const QString theirs = elsewhere.path() + s("/sppt.MDB");
    db::Database::copyFile(taxFile(), theirs);
    {
        auto d = db::Database::open(theirs);
        d->update(SpptMaster::Table, {}, {{SpptMaster::Nama, s("DARI LUAR")}});
    }
    auto* f = open("masuk pbb");
    EXPECT_EQ(f->C_simpan->text(), "Masukan File");
    EXPECT_EQ(f->Label2->text(), "Folder yang dipanggil");
    EXPECT_EQ(f->Label1->text(), "Mengkopi file PBB untuk dimasukkan ke program rukama");
    f->Text3->setText(QDir::toNativeSeparators(elsewhere.path()));
    f->C_simpan_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u) << shown().toStdString();
    EXPECT_EQ(boxes->last().text, "File PBB telah berhasil diganti");
    EXPECT_EQ(boxes->last().icon, ui::Exclamation);
    EXPECT_EQ(namesIn(s("N1")), QStringList{"DARI LUAR"}) << "our open connection sees the new content";
    EXPECT_TRUE(QDir(office->path(s(""))).entryList({s(".sppt*")}, QDir::Hidden | QDir::Files).isEmpty());
}

TEST_F(TaxCopy, InRefusesMissingForeignAndIncompleteFilesLeavingOursAsItWas) {
    auto* f = open("masuk pbb");
    const QByteArray before = bytes(taxFile());
    const auto refused = [&](const char* why, const QString& said) {
        boxes->clear();
        f->Text3->setText(elsewhere.path());
        f->C_simpan_Click();
        ASSERT_EQ(boxes->boxes.size(), 1u) << why;
        EXPECT_EQ(boxes->last().text, failure(said)) << why;
        EXPECT_EQ(bytes(taxFile()), before) << why;
    };
    refused("no SPPT.mdb in the folder", s("Tidak ada file SPPT.mdb di folder ") + named(elsewhere.path()));
    {
        QFile foreign(elsewhere.path() + s("/SPPT.mdb"));
        ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
        foreign.write("Standard Jet DB, bukan database ini");
    }
    refused("a foreign file",
            named(elsewhere.path() + s("/SPPT.mdb")) + s(" bukan file PBB yang utuh (bukan berkas database)"));
    QFile::remove(elsewhere.path() + s("/SPPT.mdb"));
    {
        auto other = db::Database::open(elsewhere.path() + s("/SPPT.mdb"), true);
        other->createTable(layouts::spptMaster());
    }
    refused("a database without the tax tables",
            named(elsewhere.path() + s("/SPPT.mdb")) + s(" bukan file PBB yang utuh (tabel \"Bayar\" tidak ada)"));
}

// The office that lost its tax file brings its copy back: the chosen file is put in place
// whole; a file that is no tax file is refused and nothing is put there.
TEST_F(TaxCopy, InBringsTheTaxFileBackWhenOursIsMissing) {
    const QString theirs = elsewhere.path() + s("/SPPT.mdb");
    db::Database::copyFile(taxFile(), theirs);
    {
        auto d = db::Database::open(theirs);
        d->update(SpptMaster::Table, {}, {{SpptMaster::Nama, s("DARI SALINAN")}});
    }
    sppt.reset();
    ASSERT_TRUE(QFile::remove(taxFile()));
    const auto nothingLeftBeside = [&] {
        return QDir(office->programDir()).entryList({s(".*sppt*")}, QDir::Hidden | QDir::Files).isEmpty();
    };
    auto* f = open("masuk pbb");

    // Not tax files: told, and still no tax file.
    const QString damaged = elsewhere.path() + s("/rusak");
    ASSERT_TRUE(QDir().mkpath(damaged));
    {
        QFile foreign(damaged + s("/SPPT.mdb"));
        ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
        foreign.write("Standard Jet DB, bukan database ini");
    }
    const QString incomplete = elsewhere.path() + s("/kurang");
    ASSERT_TRUE(QDir().mkpath(incomplete));
    db::Database::open(incomplete + s("/SPPT.mdb"), true)->createTable(layouts::spptMaster());
    const QString empty = elsewhere.path() + s("/kosong");
    ASSERT_TRUE(QDir().mkpath(empty));
    for (const QString& folder : {damaged, incomplete, empty}) {
        boxes->clear();
        f->Text3->setText(folder);
        f->C_simpan_Click();
        ASSERT_EQ(boxes->boxes.size(), 1u) << folder.toStdString();
        EXPECT_TRUE(boxes->last().text.startsWith(failure(named(folder)).section(named(folder), 0, 0)) &&
                    boxes->last().text.contains(named(folder)) && boxes->last().text.endsWith(s("Silahkan cek ulang")))
            << boxes->last().text.toStdString();
        EXPECT_FALSE(QFileInfo::exists(taxFile())) << folder.toStdString();
        EXPECT_TRUE(nothingLeftBeside()) << folder.toStdString();
    }

    // The office's own copy.
    boxes->clear();
    f->Text3->setText(elsewhere.path());
    f->C_simpan_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u) << shown().toStdString();
    EXPECT_EQ(boxes->last().text, "File PBB telah berhasil diganti");
    EXPECT_EQ(boxes->last().icon, ui::Exclamation);
    ASSERT_TRUE(QFileInfo(taxFile()).isFile());
    sppt = office->open(QString::fromUtf8(dbfile::Sppt));
    EXPECT_EQ(namesIn(s("N1")), QStringList{"DARI SALINAN"});
    EXPECT_TRUE(nothingLeftBeside());
}

TEST_F(TaxCopy, InIsRefusedWhileAFormOfEitherProgramHasTheTaxFileOpen) {
    const QString theirs = elsewhere.path() + s("/SPPT.mdb");
    db::Database::copyFile(taxFile(), theirs);
    {
        auto d = db::Database::open(theirs);
        d->update(SpptMaster::Table, {}, {{SpptMaster::Nama, s("DARI LUAR")}});
    }
    auto* f = open("masuk pbb");
    const QString inUse = s("File PBB sedang dibuka di program ini atau program lain: tutup dulu form PBB yang masih terbuka");
    // A form of this program.
    forms::get<Isi_NJOP>()->show();
    f->Text3->setText(elsewhere.path());
    f->C_simpan_Click();
    EXPECT_EQ(boxes->last().text, failure(inUse));
    EXPECT_EQ(namesIn(s("N1")), QStringList{"AMIN"});
    forms::unload<Isi_NJOP>();
    ui::flushDeletedForms();
    EXPECT_EQ(f->Text3->text(), elsewhere.path()) << "the dialog active again: the folder typed stays";
    f->Text3->setText(elsewhere.path());
    // The other program, a process of its own holding the file open.
    QProcess other;
    other.start(s("flock"), {s("--shared"), s("--close"), taxFile(), s("sleep"), s("10")});
    ASSERT_TRUE(other.waitForStarted());
    QTest::qWait(300);
    boxes->clear();
    f->C_simpan_Click();
    EXPECT_EQ(boxes->last().text, failure(inUse));
    EXPECT_EQ(namesIn(s("N1")), QStringList{"AMIN"});
    other.kill();
    other.waitForFinished();
    // Nobody any more.
    boxes->clear();
    f->C_simpan_Click();
    EXPECT_EQ(boxes->last().text, "File PBB telah berhasil diganti") << shown().toStdString();
    EXPECT_EQ(namesIn(s("N1")), QStringList{"DARI LUAR"});
}


// The drive list is the office's drives, as every drive list of the system shows them, C: first;
// the folder tree is the chosen drive's. A copy out to D: lands on the folder that stands for it.
TEST_F(TaxCopy, TheDrivesAreTheOfficesAndACopyToDLandsOnDriveD) {
    ASSERT_TRUE(QDir().mkpath(office->dir() + s("/drive_d/ARSIP")));
    auto* f = open("keluar pbb");
    QStringList names;
    for (int i = 0; i < f->Drive1->count(); ++i) names << f->Drive1->itemText(i);
    QStringList drives;
    for (const QChar d : sys::officeDrives()) drives << QString(d) + u':';
    EXPECT_EQ(names, drives);
    EXPECT_EQ(names, (QStringList{"C:", "D:"}));
    EXPECT_EQ(f->Drive1->drives(), (QStringList{QDir::cleanPath(office->driveC()), QDir::cleanPath(office->dir() + s("/drive_d"))}));
    EXPECT_EQ(f->Drive1->currentText(), "C:") << "the lists start on drive C:";
    EXPECT_EQ(f->dirPath(), "C:\\");
    // The clerk picks D:.
    f->Drive1->setCurrentIndex(1);
    emit f->Drive1->activated(1);
    EXPECT_EQ(f->Text3->text(), "D:\\20260309101500");
    EXPECT_EQ(QDir::cleanPath(f->Dir1->model()->data(f->Dir1->rootIndex(), QFileSystemModel::FilePathRole).toString()),
              QDir::cleanPath(office->dir() + s("/drive_d")))
        << "the tree shows drive D:'s folders";
    f->C_simpan_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u) << shown().toStdString();
    EXPECT_EQ(boxes->last().text, "Mengkopi File PBB ke D:\\20260309101500 telah berhasil");
    EXPECT_TRUE(QFileInfo(office->dir() + s("/drive_d/20260309101500/SPPT.mdb")).isFile());
    EXPECT_FALSE(QFileInfo::exists(office->driveC() + s("/20260309101500")));
    // A folder of the tree, named as the office names it.
    QFileSystemModel* model = qobject_cast<QFileSystemModel*>(f->Dir1->model());
    ASSERT_NE(model, nullptr);
    f->Dir1->setCurrentIndex(model->index(office->dir() + s("/drive_d/ARSIP")));
    EXPECT_EQ(f->Text3->text(), "D:\\ARSIP\\20260309101500");
    // A folder of this machine outside the office is in no drive's tree.
    EXPECT_FALSE(f->setDirPath(elsewhere.path()));
}

}  // namespace
