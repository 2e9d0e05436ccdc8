// The tax payment program's own saves in the table of saves on a failing disk
// (failing_saves.h): its users' grid and its receipt header.

#include <QLineEdit>
#include <QTableWidget>

#include "app/Wiring.h"
#include "common/Layouts.h"
#include "common/LayoutsNjop.h"
#include "common/Password.h"
#include "failing_saves.h"
#include "platform/ui/Keys.h"
#include "shell/TaxHost.h"
#include "taxprogram/Kunci.h"
#include "taxprogram/Menu_Utama.h"
#include "taxprogram/frm_seting.h"
#include "taxprogram/kunciganti.h"

namespace {

using namespace failingsaves;

// The tax program started on the office folder, its administrator logged in.
class TaxProgram : public OfficeTest {
protected:
    void SetUp() override {
        OfficeTest::SetUp();
        ui::clearProgramEnded();
        boxes = &office->dialogs();
        njop = office->open(QString::fromUtf8(dbfile::NjopSystem));
        previous = taxhost::install(nullptr);
        appwiring::startPbb();
        auto* k = forms::find<taxprogram::Kunci>();
        ASSERT_NE(k, nullptr);
        k->t_njop->setText(QString::fromUtf8(TempOffice::User));
        k->Text1->setText(QString::fromUtf8(TempOffice::Password));
        k->Command1->click();
        ui::flushDeletedForms();
        ASSERT_TRUE(forms::find<taxprogram::Menu_Utama>()->loggedIn()) << boxes->describe().toStdString();
    }
    void TearDown() override {
        forms::unloadAll();
        ui::clearProgramEnded();
        appwiring::wireProgram();   // the test runner's program again
        njop.reset();
        OfficeTest::TearDown();
    }
    ui::ScriptedDialogs* boxes = nullptr;
    db::DatabasePtr njop;
    std::unique_ptr<taxhost::Host> previous;
};

// A user's password typed into the users' grid: kept as its verifier.
struct ProgramUserPassword : On<TaxProgram> {
    taxprogram::kunciganti* g = nullptr;
    void prepare() override {
        std::vector<QVariant> row(NjopSystem::FieldCount);
        row[NjopSystem::User] = QStringLiteral("kedua");
        row[NjopSystem::Code] = password::makeVerifier(QStringLiteral("ab"));
        njop->insert(QString::fromUtf8(NjopSystem::Table), row);
        g = forms::get<taxprogram::kunciganti>();
        g->show();
    }
    void press() override { g->DBGrid1->item(1, 1)->setText(QStringLiteral("baru-sekali")); }
    QString stored() override {
        return dump(*njop, {NjopSystem::Table}, {QString::fromUtf8(TempOffice::Password), QStringLiteral("ab"),
                                                 QStringLiteral("baru-sekali")});
    }
    // The cell shows the mask whatever became of it; the user's row stays in the grid.
    bool kept() override {
        return forms::find<taxprogram::kunciganti>() == g && g->DBGrid1->rowCount() == 2 &&
               g->DBGrid1->item(1, 0)->text() == "kedua";
    }
};

// The receipt's header, written as its form closes; a failed write keeps it open.
struct ReceiptHeader : On<TaxProgram> {
    taxprogram::frm_seting* f = nullptr;
    void prepare() override {
        f = forms::get<taxprogram::frm_seting>();
        f->show();
        f->Text[0]->setText(QStringLiteral("PEMERINTAH KABUPATEN SUKABUMI"));
        f->Text[4]->setText(QStringLiteral("SITI"));
    }
    void press() override { f->unload(); }
    QString stored() override {
        return dumpFile(office->path(QString::fromUtf8(dbfile::KwitansiKasir)), {"Office Address List"});
    }
    bool kept() override {
        ui::flushDeletedForms();
        return forms::find<taxprogram::frm_seting>() == f && f->Text[4]->text() == "SITI";
    }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(TaxProgram, FailingSave,
                         ::testing::Values(row<ProgramUserPassword>("ProgramUserPassword"), row<ReceiptHeader>("ReceiptHeader")),
                         nameOf);
