// Office folders with a damaged or older data file: a register whose PENDUDUK has two fields,
// a settings file without Setingan, and truncated templates. The resident form, the search,
// the quick search and the settings form each say which file lacks what, never end the
// program, and leave every file of the folder as it was.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>

#include <functional>
#include <map>

#include "common/Layouts.h"
#include "folder_snapshot.h"
#include "common/WordMerge.h"
#include "platform/db/Database.h"
#include "platform/sys/Launcher.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "register/Frm_IsiPenduduk.h"
#include "register/Frm_cari.h"
#include "register/frm_Caricepat.h"
#include "settings/frm_setsystem.h"
#include "support/TempOffice.h"

namespace {

using foldersnapshot::Snapshot;
using foldersnapshot::expectUnchanged;

class DamagedFiles : public OfficeTest {
protected:
    void SetUp() override {
        OfficeTest::SetUp();
        boxes = &office->dialogs();
        boxes->onUnexpected = [](const ui::ScriptedDialogs::Box& b) {
            ADD_FAILURE() << "unexpected box: " << b.text.toStdString();
        };
        ui::clearProgramEnded();
        auto pdd = office->open(QString::fromLatin1(dbfile::Penduduk));
        std::vector<QVariant> r(Penduduk::FieldCount);
        r[Penduduk::KodeRekam] = r[Penduduk::NoInduk] = QStringLiteral("000001");
        r[Penduduk::KTP] = QStringLiteral("3202101508850007");
        r[Penduduk::NoKK] = QStringLiteral("3202100001");
        r[Penduduk::Nama] = QStringLiteral("BUDI");
        pdd->insert(QString::fromLatin1(Penduduk::Table), r);
    }
    void TearDown() override {
        forms::unloadAll();
        ui::flushDeletedForms();
        ui::clearProgramEnded();
        OfficeTest::TearDown();
    }

    // PENDUDUK of an older or damaged file: its first two fields only, one row.
    void shortPenduduk() {
        auto pdd = office->open(QString::fromLatin1(dbfile::Penduduk));
        const QString t = QString::fromLatin1(Penduduk::Table);
        pdd->dropTable(t);
        db::TableLayout l = layouts::penduduk();
        l.fields.resize(2);
        pdd->createTable(l);
        pdd->insert(t, {QStringLiteral("000001"), QStringLiteral("000001")});
    }
    void noSetingan() {
        office->open(QString::fromLatin1(dbfile::Setting))->dropTable(QString::fromLatin1(Setingan::Table));
        settingsDamaged = true;
    }
    // Every template of the program folder cut to half its length.
    void truncatedTemplates() {
        for (const char* name : {"2007022131.des", "2000080200.dll"}) {
            QFile f(office->path(QString::fromLatin1(name)));
            ASSERT_TRUE(f.exists()) << name;
            ASSERT_TRUE(f.resize(f.size() / 2)) << name;
        }
    }

    Snapshot snapshot() const { return foldersnapshot::of(office->dir()); }

    // The forms as the user opens them, with their first action.
    void openResidentForm() {
        auto* f = forms::get<Frm_IsiPenduduk>();
        f->show();
        f->activate();
        f->txt_Induk->setText(QStringLiteral("000001"));
        f->txt_KTP->setText(QStringLiteral("320210"));
        f->Proses();
        QCoreApplication::processEvents();   // back in the event loop: the next action
        f->txt_nokk->setText(QStringLiteral("3202100001"));
        f->AUTOURUTKK();   // the next place in the family card
    }
    void openSearch() {
        auto* f = forms::get<Frm_cari>();
        f->show();
        f->activate();
        f->Txt_cari->setText(QStringLiteral("BU"));
        f->cariAwal();
        f->Timer1_Timer();
    }
    void openQuickSearch() {
        auto* f = forms::get<frm_Caricepat>();
        f->show();
        f->activate();
        f->Text1->setText(QStringLiteral("BU"));
        f->Text1_KeyUp(Qt::Key_Return);
        if (f->rowCount() > 0) f->DBGrid1_KeyPress();   // opens the first in the resident form
    }
    void openSettings() {
        auto* f = forms::get<frm_setsystem>();
        f->show();
        f->activate();
        // Closing writes what was typed back: never into a damaged file (a sound one takes it).
        if (settingsDamaged) f->Text5->setText(QStringLiteral("diketik"));
        f->unload();
        EXPECT_EQ(forms::find<frm_setsystem>(), nullptr) << "the form closes";
    }

    // Runs each form in turn, as the first thing of its own turn, and checks that it shows
    // exactly the boxes expected of it (each begins with the text given, in order), leaves the
    // program running and every file of the office folder as it was.
    void runForms(const std::vector<std::pair<const char*, QStringList>>& expect) {
        const std::map<std::string, std::function<void()>> forms_ = {
            {"resident", [&] { openResidentForm(); }},
            {"search", [&] { openSearch(); }},
            {"quick search", [&] { openQuickSearch(); }},
            {"settings", [&] { openSettings(); }},
        };
        for (const auto& [name, expected] : expect) {
            SCOPED_TRACE(name);
            boxes->clear();
            for (qsizetype i = 0; i < expected.size(); ++i) boxes->push(ui::Answer::Ok);
            ui::forgetReportedDamage();
            const Snapshot before = snapshot();
            forms_.at(name)();
            forms::unloadAll();
            ui::flushDeletedForms();
            EXPECT_FALSE(ui::programEnded());
            EXPECT_EQ(boxes->pending(), 0u) << boxes->describe().toStdString();
            ASSERT_EQ(boxes->boxes.size(), size_t(expected.size())) << boxes->describe().toStdString();
            for (qsizetype i = 0; i < expected.size(); ++i)
                EXPECT_TRUE(boxes->boxes[size_t(i)].text.startsWith(expected[i]))
                    << boxes->describe().toStdString();
            expectUnchanged(before, snapshot());
        }
    }

    ui::ScriptedDialogs* boxes = nullptr;
    bool settingsDamaged = false;
};

TEST_F(DamagedFiles, ATruncatedLetterTemplateIsToldBeforeAnythingIsWritten) {
    truncatedTemplates();
    const Snapshot before = snapshot();
    EXPECT_FALSE(common::wordMerge(QStringLiteral("2007022131.des"), QStringLiteral("Keterangan.mdb"),
                                   QStringLiteral("Template tidak ada")));
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_TRUE(boxes->last().text.startsWith("Berkas 2007022131.des rusak atau versi lama: "))
        << boxes->last().text.toStdString();
    EXPECT_TRUE(office->launcher().starts.empty());
    EXPECT_EQ(snapshot(), before);
}

TEST_F(DamagedFiles, AShortResidentTableIsToldByEveryFormAndNothingIsWritten) {
    shortPenduduk();
    const Snapshot before = snapshot();
    const QString told = QStringLiteral("Berkas penduduk.mdb rusak atau versi lama: tabel \"PENDUDUK\" tidak punya field ke-");
    runForms({{"resident", {told, told}},   // the look-up, then the next place in the card
              {"search", {told}},
              {"quick search", {told}},
              {"settings", {}}});
    expectUnchanged(before, snapshot());
}

TEST_F(DamagedFiles, SettingsWithoutTheirTableAreToldByEveryFormAndNothingIsWritten) {
    noSetingan();
    const Snapshot before = snapshot();
    const QString told = QStringLiteral("Berkas setting.mdb rusak atau versi lama: tabel \"Setingan\" tidak ada");
    runForms({{"resident", {told}},
              {"search", {told}},
              {"quick search", {told}},   // at the hand-over of the resident found
              // What was typed cannot be kept: said at closing, and the form closes.
              {"settings", {told, QStringLiteral("Maaf, seting tidak tersimpan:\n") + told}}});
    expectUnchanged(before, snapshot());
}

TEST_F(DamagedFiles, TruncatedTemplatesLeaveTheFormsWorkingAndUnchanged) {
    truncatedTemplates();
    const Snapshot before = snapshot();
    runForms({{"resident", {}}, {"search", {}}, {"quick search", {}}, {"settings", {}}});
    expectUnchanged(before, snapshot());
}

}  // namespace
