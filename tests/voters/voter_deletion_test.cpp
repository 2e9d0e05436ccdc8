// The voter list deletion: the gate, all voters gone in one transaction, a failure changing
// nothing.

#include "voter_fixture.h"

#include <QDir>
#include <QFile>

#include "platform/sys/WholeFile.h"
#include "platform/ui/BoundGrid.h"
#include "support/PerhapsWritten.h"
#include "voters/frm_hapusdpt.h"

namespace {

using voterform::VoterForm;

TEST_F(VoterForm, DeletionAsksThePasswordAndEmptiesTheListAtOnce) {
    for (int i = 1; i <= 500; ++i) addVoter("1", QString::number(i));
    mainMenu();
    auto* f = forms::get<frm_hapusdpt>();
    f->show();
    EXPECT_EQ(f->DBGrid1->rowCount(), 500);
    f->Command1_Click();
    EXPECT_FALSE(f->isEnabled());
    auto* gate = forms::find<Frm_Pasword>();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->l_index->text(), "HapusDPT");
    // Wrong (also in another letter case), then cancel: nothing deleted, window enabled.
    gate->txt_pasword->setText(QStringLiteral("PEND123"));
    gate->keRja();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Pengisian kata kunci salah tuh");
    gate->tutup();
    ui::flushDeletedForms();
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(voters().size(), 500u);
    // The population password: every voter gone, no message.
    f->Command1_Click();
    gate = forms::find<Frm_Pasword>();
    gate->txt_pasword->setText(QStringLiteral("pend123"));
    gate->keRja();
    ui::flushDeletedForms();
    EXPECT_TRUE(voters().empty());
    EXPECT_TRUE(f->isEnabled());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->DBGrid1->rowCount(), 0);
    EXPECT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
}

TEST_F(VoterForm, ADeletionThatFailsChangesNothingAndSaysSo) {
    for (int i = 1; i <= 3; ++i) addVoter("1", QString::number(i));
    dpt->exec(QStringLiteral("CREATE TRIGGER kunci BEFORE DELETE ON \"PENDUDUK\" WHEN OLD.\"No.Induk\" = '3' "
                             "BEGIN SELECT RAISE(ABORT, 'terkunci'); END"));
    auto* f = forms::get<frm_hapusdpt>();
    f->show();
    f->hapusdpt();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_TRUE(boxes->last().text.startsWith("Data pemilih gagal dihapus"));
    EXPECT_EQ(voters().size(), 3u);
}

TEST_F(VoterForm, DeletionKeepsADatedCopyOfTheListFirst) {
    for (int i = 1; i <= 3; ++i) addVoter("1", QString::number(i));
    auto* f = forms::get<frm_hapusdpt>();
    f->show();
    f->hapusdpt();
    f->hapusdpt();   // a second deletion in the same second keeps a copy of its own
    EXPECT_TRUE(voters().empty());
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    const QString first = office->path(QStringLiteral("Backup/dpt-20240701-100000.mdb"));
    const QString second = office->path(QStringLiteral("Backup/dpt-20240701-100000-2.mdb"));
    ASSERT_TRUE(QFile::exists(first));
    ASSERT_TRUE(QFile::exists(second));
    EXPECT_EQ(db::Database::open(first)->count(QString::fromUtf8(Dpt::Table)), 3);
    EXPECT_EQ(db::Database::open(second)->count(QString::fromUtf8(Dpt::Table)), 0);
}

TEST_F(VoterForm, ADeletionWithoutItsCopyDeletesNothing) {
    for (int i = 1; i <= 3; ++i) addVoter("1", QString::number(i));
    // A file where the Backup folder should be: no copy can be made.
    QFile blocker(office->path(QStringLiteral("Backup")));
    QDir(office->path(QStringLiteral("Backup"))).removeRecursively();
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto* f = forms::get<frm_hapusdpt>();
    f->show();
    f->hapusdpt();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_TRUE(boxes->last().text.startsWith("Salinan DPT.mdb tidak dapat dibuat, data pemilih tidak dihapus"))
        << boxes->last().text.toStdString();
    EXPECT_EQ(voters().size(), 3u);
}

// A deletion whose file cannot be read back after a failed write: perhaps done, told in the
// data layer's words, never under "gagal dihapus, tidak ada yang berubah"; the list all there or
// all gone.
TEST_F(VoterForm, ADeletionPerhapsDoneIsNeverToldAsNothingChanged) {
    FailingWrites disk;   // before the window opens the list
    auto* f = forms::get<frm_hapusdpt>();
    f->show();
    size_t left = 0;
    const QString told = support::toldWhenPerhapsWritten(disk, *boxes, [&] {
        if (voters().empty())
            for (int i = 1; i <= 3; ++i) addVoter("1", QString::number(i));
        try {
            f->hapusdpt();
        } catch (const db::Error&) {
            // The list shown again after the message cannot be read on this disk either.
        }
        left = voters().size();
    });
    EXPECT_TRUE(told.startsWith("Data mungkin sudah tersimpan")) << told.toStdString();
    EXPECT_FALSE(told.contains("gagal dihapus")) << told.toStdString();
    EXPECT_TRUE(left == 0 || left == 3) << left;
}

}  // namespace

namespace {

// Two programs delete the list within one second: while this program's copy is being written,
// the other's deletion runs whole. Each deletion is told a copy of its own, and each copy holds
// the list as it was.
TEST_F(VoterForm, TwoProgramsDeletingAtOnceEachKeepACopyOfTheirOwn) {
    for (int i = 1; i <= 3; ++i) addVoter("1", QString::number(i));
    bool ran = false;
    sys::setStepHook([&](const char* step) {
        const QStringList writing = QDir(office->path(QStringLiteral("Backup")))
                                        .entryList({QStringLiteral(".dpt-20240701-100000.mdb.*")}, QDir::Files | QDir::Hidden);
        if (ran || QByteArray(step) != "copy written" || writing.isEmpty()) return;
        ran = true;
        auto* theirs = new frm_hapusdpt();   // the other program's
        theirs->show();
        theirs->hapusdpt();
        theirs->unload();
    });
    auto* f = forms::get<frm_hapusdpt>();
    f->show();
    f->hapusdpt();
    sys::setStepHook({});
    ui::flushDeletedForms();
    ASSERT_TRUE(ran);
    EXPECT_TRUE(voters().empty());
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    const QStringList copies =
        QDir(office->path(QStringLiteral("Backup"))).entryList({QStringLiteral("dpt-*.mdb")}, QDir::Files, QDir::Name);
    EXPECT_EQ(copies, (QStringList{"dpt-20240701-100000-2.mdb", "dpt-20240701-100000.mdb"}));
    for (const QString& c : copies)
        EXPECT_EQ(db::Database::open(office->path(QStringLiteral("Backup/") + c))->count(QString::fromUtf8(Dpt::Table)), 3)
            << c.toStdString();
}

}  // namespace
