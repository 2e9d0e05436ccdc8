// The backup-deletion tool: which folders enable "HAPUS" (the backup folder, a dated folder, a
// deeper one, the program folder and the folders above it, folders outside with a path longer or
// not longer than the program folder's, links), the question, Yes and No, a foreign file kept,
// names of any case, a backup kept outside "Backup", another office's live folder, a missing
// "Backup", a dated folder or a copy's name that is a link.

#include "support/BackupNames.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include "common/BackupSet.h"
#include "platform/sys/Launcher.h"
#include "platform/ui/FileLists.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TempOffice.h"
#include "tools/hapus/Form1.h"

namespace {

using hapus::Form1;

using support::kBackupNames;

class Hapus : public OfficeTest {
protected:
    QString backup() const { return office->path(QStringLiteral("Backup")); }

    // A folder holding a whole backup's copies (and any extra names).
    QString dated(const QString& path, const QStringList& extra = {}) const {
        EXPECT_TRUE(QDir().mkpath(path));
        for (const QString& name : kBackupNames) touch(path + u'/' + name);
        for (const QString& e : extra) touch(path + u'/' + e);
        return path;
    }
    static void touch(const QString& path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    Form1* open() {
        auto* f = forms::get<Form1>();
        f->show();
        return f;
    }
    bool enabledAt(Form1* f, const QString& folder) {
        EXPECT_TRUE(f->Dir1->setPath(folder) || f->Dir1->path() == QDir::cleanPath(folder)) << folder.toStdString();
        f->Timer1_Timer();
        return f->Command1->isEnabled();
    }
};

// "HAPUS" is for any folder but "Backup" itself whose real path is longer than the program
// folder's: never the program folder, a folder above it or one with a path no longer than it.
TEST_F(Hapus, AnyFolderWithALongerPathThanTheProgramFolderButBackupEnablesTheButton) {
    const QString day = dated(backup() + QStringLiteral("/2010-05-01-101500"));
    QDir().mkpath(day + QStringLiteral("/lebih"));
    const QString outside = dated(office->dir() + QStringLiteral("/lain/folder-yang-panjang-sekali"));
    ASSERT_TRUE(QFile::link(outside, backup() + QStringLiteral("/tautan")));
    // Beside the program folder ("program"): a name as long, and a shorter one.
    const QString asLong = office->dir() + QStringLiteral("/salinan");
    const QString shorter = office->dir() + QStringLiteral("/bak");
    for (const QString& d : {asLong, shorter}) ASSERT_TRUE(QDir().mkpath(d));
    ASSERT_EQ(QFileInfo(asLong).fileName().size(), QFileInfo(office->programDir()).fileName().size());
    // Longer spellings of the program folder and of "Backup" are those folders.
    const QString toProgram = backup() + QStringLiteral("/ke-folder-program");
    const QString toBackup = office->dir() + QStringLiteral("/lain/tautan-ke-folder-backup");
    ASSERT_TRUE(QFile::link(office->programDir(), toProgram));
    ASSERT_TRUE(QFile::link(backup(), toBackup));

    Form1* f = open();
    EXPECT_EQ(f->caption(), "Menghapus File Backup Rukama");
    EXPECT_EQ(QFileInfo(f->Dir1->path()).canonicalFilePath(), QFileInfo(backup()).canonicalFilePath());
    EXPECT_FALSE(f->Command1->isEnabled()) << "disabled when the form opens";

    const struct {
        QString folder;
        bool enabled;
    } cases[] = {
        {backup(), false},
        {day, true},
        {day + QStringLiteral("/lebih"), true},
        {office->programDir(), false},
        {office->dir(), false},
        {QStringLiteral("/"), false},
        {outside, true},
        {backup() + QStringLiteral("/tautan"), true},
        {asLong, false},
        {shorter, false},
        {toProgram, false},
        {toBackup, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(enabledAt(f, c.folder), c.enabled) << c.folder.toStdString();

    // A click acts only on a folder the button is for, whatever its state.
    for (const QString& folder : {backup(), office->programDir()}) {
        office->dialogs().clear();
        f->Dir1->setPath(folder);
        f->Command1_Click();
        ASSERT_EQ(office->dialogs().boxes.size(), 1u) << folder.toStdString();
        EXPECT_EQ(office->dialogs().last().text, "Mana yang akan kamu hapus");
    }
    EXPECT_EQ(QDir(day).entryList(QDir::Files).size(), kBackupNames.size()) << "nothing deleted";
}

// A backup copied outside "Backup" is deleted like a dated one: only the backup names, the
// folder once it is empty. Another office's program folder inside this office's folder keeps
// every file: no data file bears a backup name.
TEST_F(Hapus, ABackupKeptElsewhereIsDeletedAndALiveOfficeFolderLosesNothing) {
    const QString kept = dated(office->dir() + QStringLiteral("/simpanan/backup-lama"));
    const QString extra = dated(office->dir() + QStringLiteral("/simpanan/backup-dengan-catatan"),
                                {QStringLiteral("catatan.txt")});
    const QString live = office->programDir() + QStringLiteral("/kantor-kedua");
    ASSERT_TRUE(QDir().mkpath(live));
    // Every file of an installed program folder, and every data file the backup copies (some
    // are made only later, as the identity-card applications).
    QStringList liveFiles = QDir(office->programDir()).entryList(QDir::Files);
    for (const backupset::File& b : backupset::files())
        if (!liveFiles.contains(QString::fromUtf8(b.source), Qt::CaseInsensitive)) liveFiles << QString::fromUtf8(b.source);
    for (const QString& name : liveFiles) touch(live + u'/' + name);
    liveFiles.sort(Qt::CaseInsensitive);

    Form1* f = open();
    auto& boxes = office->dialogs();
    // Named as the office names them: a folder of the program folder by its name there, one
    // outside the office as this machine names it.
    const std::pair<QString, QString> folders[] = {
        {kept, kept.toUpper()}, {extra, extra.toUpper()}, {live, QStringLiteral("KANTOR-KEDUA")}};
    for (const auto& [folder, shown] : folders) {
        ASSERT_TRUE(enabledAt(f, folder)) << folder.toStdString();
        boxes.push(ui::Answer::Yes);
        f->Command1_Click();
        EXPECT_EQ(boxes.last().text, "Yakin file pada " + shown + " akan dihapus?");
    }
    EXPECT_FALSE(QFileInfo::exists(kept)) << "the copies and the folder are gone";
    EXPECT_EQ(QDir(extra).entryList(QDir::Files), QStringList{"catatan.txt"}) << "the other file and the folder stay";
    QStringList left = QDir(live).entryList(QDir::Files);
    left.sort(Qt::CaseInsensitive);
    EXPECT_EQ(left, liveFiles) << "the live data files stay";
    EXPECT_TRUE(boxes.unanswered().empty()) << boxes.describe().toStdString();
}

TEST_F(Hapus, YesDeletesEveryCopyAndTheEmptyFolderNoDeletesNothing) {
    const QString day = dated(backup() + QStringLiteral("/2010-05-01-101500"));
    const QString other = dated(backup() + QStringLiteral("/2010-05-02"), {QStringLiteral("catatan.txt")});
    // A copy's name in other letters is still a backup name.
    QFile::rename(other + QStringLiteral("/DataDesap.dbd"), other + QStringLiteral("/DATADESAP.DBD"));

    Form1* f = open();
    auto& boxes = office->dialogs();
    f->Dir1->setPath(day);
    f->Timer1_Timer();
    ASSERT_TRUE(f->Command1->isEnabled());
    boxes.push(ui::Answer::No);
    f->Command1->click();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.last().text, "Yakin file pada BACKUP\\2010-05-01-101500 akan dihapus?");
    EXPECT_EQ(boxes.last().title, "Penentuan");
    EXPECT_EQ(boxes.last().buttons, ui::YesNo);
    EXPECT_EQ(QDir(day).entryList(QDir::Files).size(), kBackupNames.size()) << "No deletes nothing";

    boxes.push(ui::Answer::Yes);
    f->Command1->click();
    EXPECT_FALSE(QFileInfo::exists(day)) << "the copies and the folder are gone";
    EXPECT_EQ(QFileInfo(f->Dir1->path()).canonicalFilePath(), QFileInfo(backup()).canonicalFilePath());
    f->Timer1_Timer();
    EXPECT_FALSE(f->Command1->isEnabled());

    f->Dir1->setPath(other);
    boxes.push(ui::Answer::Yes);
    f->Command1_Click();
    EXPECT_EQ(QDir(other).entryList(QDir::Files), QStringList{"catatan.txt"})
        << "the other file and the folder stay";

    // On the backup folder itself.
    f->Dir1->setPath(backup());
    f->Command1_Click();
    EXPECT_EQ(boxes.last().text, "Mana yang akan kamu hapus");
    EXPECT_TRUE(QFileInfo(other).isDir());
    EXPECT_TRUE(boxes.unanswered().empty()) << boxes.describe().toStdString();
}

// A dated folder that is a link (or lies behind one) leads out of the office: "HAPUS" deletes
// nothing behind it and says why, without the question. A copy's name that is a link in a real
// dated folder stays, with what it leads to, and is named after the others have gone.
TEST_F(Hapus, ALinkIsNeverDeletedNorFollowedAndTheClerkIsToldWhichItIs) {
    const QString outside = dated(office->dir() + QStringLiteral("/lain/folder-yang-panjang-sekali"));
    const QString linked = backup() + QStringLiteral("/2010-05-03");
    ASSERT_TRUE(QFile::link(outside, linked));
    const QString day = dated(backup() + QStringLiteral("/2010-05-01-101500"));
    ASSERT_TRUE(QFile::remove(day + QStringLiteral("/DataDesap.dbd")));
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/DataDesap.dbd"), day + QStringLiteral("/DataDesap.dbd")));

    Form1* f = open();
    auto& boxes = office->dialogs();
    for (const QString& folder : {linked, linked + QStringLiteral("/lebih")}) {
        QDir().mkpath(folder);
        ASSERT_TRUE(enabledAt(f, folder)) << folder.toStdString();
        boxes.clear();
        f->Command1_Click();
        ASSERT_EQ(boxes.boxes.size(), 1u) << boxes.describe().toStdString();
        EXPECT_EQ(boxes.last().text, "Folder Backup\\2010-05-03 adalah tautan, tidak dihapus");
        EXPECT_EQ(boxes.last().title, "Menghapus File Backup Rukama");
    }
    EXPECT_EQ(QDir(outside).entryList(QDir::Files).size(), kBackupNames.size()) << "nothing behind the link deleted";

    ASSERT_TRUE(enabledAt(f, day));
    boxes.clear();
    boxes.push(ui::Answer::Yes);
    f->Command1_Click();
    ASSERT_EQ(boxes.boxes.size(), 2u) << boxes.describe().toStdString();
    EXPECT_EQ(boxes.last().text, "Backup\\2010-05-01-101500\\DataDesap.dbd adalah tautan, tidak dihapus");
    EXPECT_EQ(QDir(day).entryList(QDir::Files | QDir::System), QStringList{"DataDesap.dbd"}) << "only the link is left";
    EXPECT_TRUE(QFileInfo(day + QStringLiteral("/DataDesap.dbd")).isSymLink());
    EXPECT_EQ(QDir(outside).entryList(QDir::Files).size(), kBackupNames.size());
    EXPECT_TRUE(boxes.unanswered().empty()) << boxes.describe().toStdString();
}

TEST_F(Hapus, AMissingBackupFolderIsSaidAndTheButtonStaysDisabled) {
    QDir(backup()).removeRecursively();
    Form1* f = open();
    ASSERT_EQ(office->dialogs().boxes.size(), 1u) << "expected: the missing folder is said";
    EXPECT_TRUE(office->dialogs().last().text.startsWith("Folder Backup belum ada"));
    f->Timer1_Timer();
    EXPECT_FALSE(f->Command1->isEnabled());
    f->Dir1->setPath(office->dir());
    f->Timer1_Timer();
    EXPECT_FALSE(f->Command1->isEnabled());

    // Closing the window ends the tool.
    f->close();
    EXPECT_TRUE(office->launcher().ended());
}

}  // namespace
