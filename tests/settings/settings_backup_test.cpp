// The start-up backup mode: desa.msg `Key` field 17 as frm_Setbackupfile shows and writes it,
// and as the splash reads it.

#include "settings_office.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>

#include "platform/ui/Combo.h"
#include "settings/frm_Setbackupfile.h"
#include "shell/frmSplash.h"
#include "support/PerhapsWritten.h"

namespace {

using settingstest::Office;

class BackupSettings : public Office {
protected:
    frm_Setbackupfile* openForm() {
        ui::flushDeletedForms();
        auto* f = forms::get<frm_Setbackupfile>();
        f->show();
        return f;
    }
    void setMode(const QVariant& mode) const {
        open(dbfile::DesaMsg)->update(QString::fromUtf8(DesaKey::Table), {}, {{DesaKey::Backup, mode}});
    }
    QString storedMode() const { return db::asText(firstRow(dbfile::DesaMsg, DesaKey::Table).at(DesaKey::Backup)); }
};

TEST_F(BackupSettings, ActivationShowsTheStoredModeAndItsExample) {
    struct Case { int mode; const char* entry; const char* example; };
    const Case cases[] = {
        {0, "Tidak melakukan Backup file", ""},
        {1, "Backup tiap buka", "2024-03-05-140530"},
        {2, "Backup tiap menit", "2024-03-05-1405"},
        {3, "Backup tiap Jam", "2024-03-05-14"},
        {4, "Backup tiap Hari", "2024-03-05"},
        {5, "Backup tiap Bulan", "2024-03"},
        {6, "Backup tiap Tahun", "2024"},
    };
    for (const Case& c : cases) {
        forms::unloadAll();
        setMode(c.mode);
        auto* f = openForm();
        EXPECT_EQ(f->caption(), "Seting ");
        EXPECT_EQ(f->Combo1->currentText(), QString::fromUtf8(c.entry));
        EXPECT_EQ(f->Label3->text(), QString::fromUtf8(c.example)) << c.mode;
    }
}

TEST_F(BackupSettings, MatiThenSimpanStoresNoBackup) {
    setMode(4);
    auto* f = openForm();
    f->Option2->click();
    EXPECT_FALSE(f->Combo1->isEnabled());
    EXPECT_EQ(f->Label3->text(), "");
    EXPECT_EQ(f->Label2->text(), "");
    f->Simpan->click();
    EXPECT_EQ(storedMode(), "0");
}

TEST_F(BackupSettings, AValueOutsideTheListLeavesNoSelectionAndSavesMinusOne) {
    setMode(9);
    auto* f = openForm();
    EXPECT_EQ(ui::listIndex(f->Combo1), -1);
    f->Simpan_Click();
    EXPECT_EQ(storedMode(), "-1");
}

TEST_F(BackupSettings, AnUnsavedChoiceStaysWhenTheClerkComesBack) {
    setMode(2);
    auto* f = openForm();
    EXPECT_EQ(ui::listIndex(f->Combo1), 2);
    ui::setListIndex(f->Combo1, 6);
    ui::ActiveForm::activate(nullptr);   // another window of the program, and back
    f->activate();
    EXPECT_EQ(ui::listIndex(f->Combo1), 6);
    f->Simpan_Click();
    EXPECT_EQ(storedMode(), "6");
}

TEST_F(BackupSettings, TheModeWrittenHereIsTheOneTheSplashReads) {
    auto* f = openForm();
    f->Option1->click();
    EXPECT_EQ(f->Label2->text(), "Contoh");
    ui::setListIndex(f->Combo1, 5);   // "Backup tiap Bulan"
    EXPECT_EQ(f->Label3->text(), "2024-03");
    f->Simpan->click();
    EXPECT_EQ(storedMode(), "5");
    f->unload();

    // The splash of the next start makes its backup in the folder of that mode.
    QFile desalog(office->path(QString::fromUtf8(dbfile::Desalog)));
    ASSERT_TRUE(desalog.open(QIODevice::ReadWrite));
    ASSERT_TRUE(desalog.setFileTime(QDateTime(QDate(2024, 3, 4), QTime(17, 0)),
                                    QFileDevice::FileModificationTime));
    desalog.close();
    frmSplash::loginOpener() = [] {};
    ui::flushDeletedForms();
    forms::get<frmSplash>()->show();
    frmSplash::loginOpener() = [] {};
    const QStringList made = QDir(office->path(QStringLiteral("Backup")))
                                 .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    EXPECT_EQ(made, QStringList{QStringLiteral("2024-03")});
}

// Two clerks on one office folder with the form open (a second instance stands for the other
// program): a save writes the mode only when its clerk changed it, and not over a mode the other
// saved meanwhile, which is told instead.
TEST_F(BackupSettings, ASaveNeverWritesItsStaleModeOverAnotherClerksSave) {
    setMode(2);
    auto* a = openForm();
    QPointer<frm_Setbackupfile> b = new frm_Setbackupfile();
    b->show();
    ui::setListIndex(b->Combo1, 4);
    b->Simpan_Click();
    ASSERT_EQ(storedMode(), "4");

    a->Simpan_Click();   // shown 2, unchanged
    EXPECT_EQ(storedMode(), "4");
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();

    ui::setListIndex(a->Combo1, 6);
    a->Simpan_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Maaf, seting backup tidak tersimpan:\n" + db::RowChanged().message());
    EXPECT_EQ(storedMode(), "4");
    EXPECT_EQ(ui::listIndex(a->Combo1), 6);
    if (b) b->unload();
}

// A write that fails is said, nothing is written, and the form stays open with the choice.
TEST_F(BackupSettings, AFailedWriteIsSaidAndTheChoiceStays) {
    setMode(2);
    auto* f = openForm();
    // The engine refuses every change of the row, as a damaged or locked file would.
    open(dbfile::DesaMsg)->exec(QStringLiteral("CREATE TRIGGER tolak BEFORE UPDATE ON \"Key\" "
                                               "BEGIN SELECT RAISE(ABORT, 'ditolak'); END"));
    ui::setListIndex(f->Combo1, 5);
    f->Simpan_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, QStringLiteral("Maaf, seting backup tidak tersimpan:\nditolak"));
    EXPECT_EQ(storedMode(), "2");
    EXPECT_EQ(forms::find<frm_Setbackupfile>(), f);
    EXPECT_EQ(ui::listIndex(f->Combo1), 5);

    // No row to write into is a failure too.
    open(dbfile::DesaMsg)->remove(QString::fromUtf8(DesaKey::Table), {});
    f->Simpan_Click();
    ASSERT_EQ(boxes->boxes.size(), 2u);
    EXPECT_EQ(boxes->last().text, QStringLiteral("Maaf, seting backup tidak tersimpan:\ndesa.msg: tabel Key kosong"));
}

// A save whose file cannot be read back after a failed write: perhaps stored, told in the data
// layer's words, never under "seting backup tidak tersimpan".
TEST_F(BackupSettings, ASavePerhapsStoredIsToldInTheDataLayersWords) {
    setMode(2);
    FailingWrites disk;   // before the form opens its file
    auto* f = openForm();
    int choice = 2;
    const QString told = support::toldWhenPerhapsWritten(disk, *boxes, [&] {
        choice = choice == 5 ? 3 : 5;
        ui::setListIndex(f->Combo1, choice);
        f->Simpan_Click();
    });
    EXPECT_TRUE(told.startsWith("Data mungkin sudah tersimpan")) << told.toStdString();
    EXPECT_FALSE(told.contains("tidak tersimpan")) << told.toStdString();
}

}  // namespace
