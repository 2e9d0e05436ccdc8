// Office folders with a damaged or older data file: a register whose PENDUDUK has two fields,
// a settings file without Setingan, and truncated templates. The resident form, the search,
// the quick search and the settings form each say which file lacks what, never end the
// program, and leave every file of the folder as it was.
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>

#include <functional>
#include <map>

#include "common/Layouts.h"
#include "common/WordMerge.h"
#include "platform/db/Database.h"
#include "platform/sys/Launcher.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "register/Frm_IsiPenduduk.h"
#include "register/Frm_cari.h"
#include "register/frm_Caricepat.h"
#include "settings/frm_setsystem.h"
#include "support/TempOffice.h"

namespace {

using Snapshot = std::map<QString, QByteArray>;   // file -> hash of its bytes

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
    }
    // Every template of the program folder cut to half its length.
    void truncatedTemplates() {
        for (const char* name : {"2007022131.des", "2000080200.dll"}) {
            QFile f(office->path(QString::fromLatin1(name)));
            ASSERT_TRUE(f.exists()) << name;
            ASSERT_TRUE(f.resize(f.size() / 2)) << name;
        }
    }

    Snapshot snapshot() const {
        Snapshot s;
        QDirIterator it(office->dir(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
            s[f.fileName()] = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
        }
        return s;
    }

    // The forms as the user opens them, with their first action.
    void openResidentForm() {
        auto* f = forms::get<Frm_IsiPenduduk>();
        f->show();
        f->activate();
        f->txt_Induk->setText(QStringLiteral("1"));
        f->txt_KTP->setText(QStringLiteral("320210"));
        f->Proses();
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
    }
    void openSettings() {
        auto* f = forms::get<frm_setsystem>();
        f->show();
        f->activate();
        f->Text5->setText(QStringLiteral("diketik"));
        f->unload();   // closing writes the bound boxes back: never into a damaged file
    }

    // Runs each form in turn and checks its messages: the damaged-file message when expected,
    // no other box, the program still running.
    void runForms(const QString& message, const std::vector<std::pair<const char*, bool>>& expect) {
        const std::map<std::string, std::function<void()>> forms_ = {
            {"resident", [&] { openResidentForm(); }},
            {"search", [&] { openSearch(); }},
            {"quick search", [&] { openQuickSearch(); }},
            {"settings", [&] { openSettings(); }},
        };
        for (const auto& [name, told] : expect) {
            SCOPED_TRACE(name);
            boxes->clear();
            forms_.at(name)();
            forms::unloadAll();
            ui::flushDeletedForms();
            EXPECT_FALSE(ui::programEnded());
            int shown = 0;
            for (const auto& b : boxes->boxes) {
                if (b.text.startsWith(message)) ++shown;
                else ADD_FAILURE() << "another box: " << b.text.toStdString();
            }
            if (told) EXPECT_GE(shown, 1) << boxes->describe().toStdString();
            else EXPECT_EQ(shown, 0) << boxes->describe().toStdString();
        }
    }

    ui::ScriptedDialogs* boxes = nullptr;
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

}  // namespace
