// The older list chooser of the voter entry form: the drive list (the office's drive C among
// this machine's drives), the folder list walked by double-clicks, the file list of the
// "calon*.mdb" files of the folder, and the chosen file forgotten on every change of drive or
// folder.

#include "voter_fixture.h"

#include <QDir>
#include <QFileInfo>

#include "platform/sys/Paths.h"
#include "platform/ui/FileLists.h"

namespace {

using voterform::VoterForm;

class OlderList : public VoterForm {
protected:
    // An older list file with its table "Data" and the NIKs in field 1.
    static void olderList(const QString& path, const QStringList& niks) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        auto c = db::Database::open(path, true);
        c->createTable({QStringLiteral("Data"), {{QStringLiteral("No")}, {QStringLiteral("NIK")}}});
        int no = 0;
        for (const QString& nik : niks) c->insert(QStringLiteral("Data"), {QString::number(++no), nik});
    }
    static void touch(const QString& path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    }
    // A double-click (or Enter) on an entry of the folder list.
    static bool open(ui::FolderList* dir, const QString& name) {
        const auto items = dir->findItems(name, Qt::MatchExactly);
        if (items.isEmpty()) return false;
        emit dir->itemActivated(items.front());
        return true;
    }
    // A click on a file of the file list.
    static bool clickFile(frm_isiDPT* f, const QString& name) {
        if (!f->File1->setFileName(name)) return false;
        emit f->File1->clicked(f->File1->fileName());
        return true;
    }
    static QString clean(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }
};

TEST_F(OlderList, ListsStartAtTheProgramFolderAndListOnlyTheOlderListFiles) {
    for (const char* name : {"calonDPT.mdb", "CALON2019.MDB", "calon.txt", "lama-calon.mdb", "calon"})
        touch(office->path(QString::fromUtf8(name)));
    frm_isiDPT* f = form();
    const QString c = clean(sys::driveC());
    EXPECT_TRUE(f->Drive1->drives().contains(c)) << f->Drive1->drives().join(", ").toStdString();
    EXPECT_EQ(f->Drive1->drive(), f->Drive1->driveOf(office->programDir()));
    EXPECT_EQ(f->Dir1->path(), clean(office->programDir()));
    EXPECT_EQ(f->File1->path(), clean(office->programDir()));
    EXPECT_EQ(f->File1->fileNames(), QStringList({"CALON2019.MDB", "calonDPT.mdb"}));
    EXPECT_EQ(f->Dir1->toolTip(), "File yang terlihat adalah yang huruf depannya CALON");
    EXPECT_EQ(f->File1->pattern(), "calon*.mdb");
    EXPECT_EQ(f->File1->toolTip(),
              "Pilih File dbase (Calon DPT.mdb) [untuk masukkan data tekan + di No.KTP'/klik proses]");
    EXPECT_TRUE(f->l_file->text().isEmpty());
    EXPECT_TRUE(f->Drive1->isVisibleTo(f) && f->Dir1->isVisibleTo(f) && f->File1->isVisibleTo(f));
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

TEST_F(OlderList, DriveAndFoldersChosenTheFileOfTheFolderIsTakenAndForgottenOnEveryChange) {
    const QString c = clean(sys::driveC());
    olderList(office->path(QStringLiteral("calonDPT.mdb")), {QStringLiteral("3202104506900001")});
    olderList(c + QStringLiteral("/calonAKAR.mdb"), {QStringLiteral("3202104506900001"), QStringLiteral("3202104506900002")});
    olderList(c + QStringLiteral("/PEMILU/2019/calon2019.mdb"), {QStringLiteral("3202104506900003")});
    touch(c + QStringLiteral("/PEMILU/catatan.mdb"));
    frm_isiDPT* f = form();
    ASSERT_TRUE(clickFile(f, QStringLiteral("calonDPT.mdb")));
    ASSERT_FALSE(f->l_file->text().isEmpty());

    // Drive C: the folder list at its root, the chosen file forgotten.
    ASSERT_TRUE(f->Drive1->setDrive(c));
    EXPECT_TRUE(f->l_file->text().isEmpty());
    EXPECT_EQ(f->Dir1->path(), c);
    EXPECT_EQ(f->Dir1->top(), c);
    EXPECT_EQ(f->File1->fileNames(), QStringList{"calonAKAR.mdb"});
    ASSERT_TRUE(f->Dir1->findItems(QStringLiteral(".."), Qt::MatchExactly).isEmpty()) << "the drive's root";
    // A file at the root: the root and the name, one separator between them.
    boxes->clear();
    ASSERT_TRUE(clickFile(f, QStringLiteral("calonAKAR.mdb")));
    EXPECT_EQ(f->l_file->text(), c + QStringLiteral("/calonAKAR.mdb"));
    EXPECT_EQ(f->Label25->text(), "Terdapat data sebanyak 2");
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().title, "Pemberitahuan");
    EXPECT_TRUE(boxes->last().text.contains(c + QStringLiteral("/calonAKAR.mdb"))) << boxes->last().text.toStdString();

    // Down two folders by double-clicks; each change forgets the chosen file.
    ASSERT_TRUE(open(f->Dir1, QStringLiteral("PEMILU")));
    EXPECT_EQ(f->Dir1->path(), c + QStringLiteral("/PEMILU"));
    EXPECT_TRUE(f->l_file->text().isEmpty());
    EXPECT_TRUE(f->File1->fileNames().isEmpty()) << "no older list file here";
    ASSERT_TRUE(open(f->Dir1, QStringLiteral("2019")));
    EXPECT_EQ(f->File1->fileNames(), QStringList{"calon2019.mdb"});
    ASSERT_TRUE(clickFile(f, QStringLiteral("calon2019.mdb")));
    EXPECT_EQ(f->l_file->text(), c + QStringLiteral("/PEMILU/2019/calon2019.mdb"));
    // Up again: forgotten, and a feed now acts as with no file chosen.
    ASSERT_TRUE(open(f->Dir1, QStringLiteral("..")));
    EXPECT_EQ(f->Dir1->path(), c + QStringLiteral("/PEMILU"));
    EXPECT_TRUE(f->l_file->text().isEmpty());
    boxes->clear();
    f->txt_KTP->setText(QStringLiteral("320210"));
    f->feed(false);
    EXPECT_TRUE(f->txt_KTP->text().isEmpty());
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    auto older = db::Database::open(c + QStringLiteral("/PEMILU/2019/calon2019.mdb"));
    EXPECT_EQ(older->count(QStringLiteral("Data")), 1) << "nothing read from the forgotten file";
}

}  // namespace
