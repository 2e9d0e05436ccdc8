// The road of the ledgers and the financial reports from the menu: after the login a person
// opens the day book, types an account and Enter, prints and exports it; the general ledger
// and the subsidiary ledger the same way (their windows open afresh on Enter); then both
// reports from the menu.

#include "road_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "books/Books.h"
#include "books/LedgerDisplay.h"
#include "books/frm_lapbk.h"
#include "books/frm_lapkas.h"
#include "common/LayoutsBooks.h"
#include "platform/office/LinePrinter.h"
#include "platform/sys/Launcher.h"
#include "platform/ui/BoundGrid.h"
#include "support/RoadDialogs.h"
#include "support/XInput.h"

namespace {

using road::Road;

class LedgersRoad : public Road {
protected:
    void SetUp() override {
        Road::SetUp();
        office::LinePrinter::resetRun();
        bk = office->open(QString::fromUtf8(dbfile::Pembukuan));
        std::vector<QVariant> v(Perkiraan::FieldCount, QVariant(0));
        v[Perkiraan::Nomor] = QStringLiteral("1.1.01");
        v[Perkiraan::Nama] = QStringLiteral("Kas Desa");
        v[Perkiraan::SaldoAwal] = 5000000 * books::kRupiah;
        v[Perkiraan::debitOf(3)] = 1750000 * books::kRupiah;
        bk->insert(QString::fromUtf8(Perkiraan::Table), v);
        std::vector<QVariant> j(JurnalLine::FieldCount);
        j[JurnalLine::KodeJurnal] = QStringLiteral("2026030410:00:001.1.01");
        j[JurnalLine::Nomor] = QStringLiteral("1.1.01");
        j[JurnalLine::Uraian] = QStringLiteral("Dana desa");
        j[JurnalLine::Bukti] = QStringLiteral("KM-000001");
        j[JurnalLine::NoBukti] = 1;
        j[JurnalLine::Tanggal] = QDate(2026, 3, 4);
        j[JurnalLine::Debet] = 1750000 * books::kRupiah;
        j[JurnalLine::Kredit] = 0;
        bk->insert(QString::fromUtf8(Jurnal::Table), j);
    }
    void TearDown() override {
        office::LinePrinter::resetRun();
        Road::TearDown();
    }
    int count(sys::RecordingLauncher::Start::Kind kind) const {
        int n = 0;
        for (const auto& s : office->launcher().starts) n += s.kind == kind;
        return n;
    }
    // The general ledger from the menu, an account typed and Enter: the window opened afresh
    // with it (null when none is there).
    Frm_Dispbkbesar* generalLedger(Menu_Utama* m, const char* account) {
        chooseWithMouse(m, {"uang1000", "uang1003", "Uang100302"});
        auto* g = forms::find<Frm_Dispbkbesar>();
        if (!g || !g->isVisible()) return nullptr;
        click(g->txt_perk);
        enter(QString::fromUtf8(account));
        ui::flushDeletedForms();
        return forms::find<Frm_Dispbkbesar>();
    }
    db::DatabasePtr bk;
};

TEST_F(LedgersRoad, EachLedgerBuiltPrintedAndExportedAndBothReportsRun) {
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    using K = sys::RecordingLauncher::Start;

    chooseWithMouse(m, {"uang1000", "uang1003", "uang100300"});
    auto* d = forms::find<Frm_Dispbkharian>();
    ASSERT_TRUE(d && d->isVisible());
    // The day book comes to the front by itself a moment after it is shown; a person waits for it.
    EXPECT_TRUE(road::waitFor([d] { return QApplication::activeWindow() == d; }))
        << "the day book is not the window the keyboard reaches";
    EXPECT_EQ(focused(), "txt_perk");
    enter("1.1.01");
    EXPECT_EQ(d->lbl_disin->text(), "Kas Desa dengan saldo awal Debet 5.000.000");
    EXPECT_EQ(d->DBGrid1->rowCount(), 1);
    click(d->C_ctk);
    click(d->Command1);
    EXPECT_EQ(count(K::Print), 1);
    EXPECT_EQ(count(K::Document), 1);
    shot(d, "ledgers-daybook");
    click(d->keluar);
    ui::flushDeletedForms();

    auto* g = generalLedger(m, "1.1");
    ASSERT_TRUE(g && g->isVisible());
    EXPECT_EQ(g->txt_perk->text(), "1.1");
    EXPECT_EQ(g->lbl_jt->text(), "Rp6.750.000");
    click(g->C_ctk);
    click(g->Command1);
    EXPECT_EQ(count(K::Print), 2);
    EXPECT_EQ(count(K::Document), 2);
    shot(g, "ledgers-general");

    chooseWithMouse(m, {"uang1000", "uang1003", "Uang100301"});
    auto* s = forms::find<Frm_Dispbkbantu>();
    ASSERT_TRUE(s && s->isVisible());
    click(s->txt_perk);
    enter("1");
    ui::flushDeletedForms();
    s = forms::find<Frm_Dispbkbantu>();
    ASSERT_TRUE(s && s->isVisible());
    EXPECT_TRUE(s->C_ctk->isEnabled());
    click(s->C_ctk);
    click(s->Command1);
    EXPECT_EQ(count(K::Print), 3);
    EXPECT_EQ(count(K::Document), 3);
    shot(s, "ledgers-subsidiary");

    chooseWithMouse(m, {"uang1000", "uang1003", "Uang1006"});
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<frm_lapbk>(), nullptr);
    EXPECT_EQ(count(K::Document), 4);
    boxes->push(ui::Answer::Ignore);
    chooseWithMouse(m, {"uang1000", "uang1003", "Uang1006a"});
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<frm_lapkas>(), nullptr);
    // The button pressed for the running numbering is the one its explanation names.
    bool explained = false;
    for (const auto& b : boxes->boxes)
        if (b.title == "Tentukan Penomoran")
            explained = b.text.contains("\r\n" + ui::answerText(ui::Answer::Ignore) +
                                        " = Bukti diganti dengan bukti baru dengan berkelanjutan");
    EXPECT_TRUE(explained) << boxes->describe().toStdString();
    EXPECT_EQ(count(K::Document), 5);
    EXPECT_EQ(boxes->pending(), 0u);
}

// A desktop where nothing opens workbooks: the export of a ledger display tells where its
// workbook was made, in a notice that stands over the display; after its OK the display, still
// open, is the window in front and takes the keys, not the main window behind it.
TEST_F(LedgersRoad, TheNoticeOfAWorkbookNobodyOpensStandsOverTheDisplayWhichKeepsTheKeys) {
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    auto* g = generalLedger(m, "1.1");
    ASSERT_TRUE(g && road::waitFor([g] { return QApplication::activeWindow() == g; }));
    office->launcher().succeed = false;
    boxes->push(ui::Answer::Ok);
    click(g->Command1);
    ASSERT_FALSE(boxes->boxes.empty());
    EXPECT_TRUE(boxes->last().text.startsWith("Lembar kerja sudah dibuat di ")) << boxes->describe().toStdString();
    auto* keys = dynamic_cast<road::RoadDialogs*>(boxes);
    ASSERT_NE(keys, nullptr) << "the boxes are not answered from the keyboard";
    EXPECT_TRUE(keys->lastCoveredBy().isEmpty())
        << "the notice stood behind " << keys->lastCoveredBy().join(", ").toStdString();
    EXPECT_TRUE(road::waitFor([g] { return QApplication::activeWindow() == g; }))
        << "the keyboard went to " << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "nobody");
    road::settle(300);   // what the desktop does once the notice is gone
    EXPECT_EQ(QApplication::activeWindow(), g);
    EXPECT_TRUE(xinput::standsAbove(g, m)) << "the main window came in front of the display";
    key(Qt::Key_Tab);
    ASSERT_NE(road::focus(), nullptr);
    EXPECT_EQ(road::focus()->window(), g) << "a key typed reached " << focused().toStdString();
}

}  // namespace
