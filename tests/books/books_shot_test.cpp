// A look at the books' windows as a person sees them (written when RUKAMA_SHOTS names a folder).

#include "books_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <QFile>

#include "books/BookSettings.h"
#include "books/Receipt.h"
#include "books/Frm_IsiPerk.h"
#include "books/Frm_cariperk.h"
#include "books/isi_jornal.h"
#include "platform/ui/Combo.h"
#include "shell/Menu_Utama.h"

namespace {

using namespace bookstest;

// Fills a fresh office with three accounts, one posted voucher and one open line, then brings the
// books' windows up one after another and grabs each into a PNG. The windows share that database
// and stay loaded together until the fixture's TearDown unloads them. The run ends by printing the
// open entry and copying the resulting document beside the pictures.
class BooksShots : public Office {};

TEST_F(BooksShots, ScreenshotsOfTheBooks) {
    // The folder must already exist: saving a picture does not create it, and each save would then
    // fail its check.
    const QString dir = qEnvironmentVariable("RUKAMA_SHOTS");
    if (dir.isEmpty()) GTEST_SKIP() << "RUKAMA_SHOTS not set";
    account("1.1.01", "Kas Desa", -5000000 * Rp, 0);
    account("5.2.01", "Belanja Alat Tulis Kantor", 0, 2500000 * Rp);
    account("4.1.01", "Pendapatan Asli Desa", 0, 12000000 * Rp);
    posted("KK-000001", 1, QDate(2024, 3, 1), "5.2.01", 250000 * Rp, 0);
    posted("KK-000001", 1, QDate(2024, 3, 1), "1.1.01", 0, 250000 * Rp);
    // Stays open rather than posted, because the receipt at the end is printed from this same
    // entry.
    entry().add(*bk, {"5.2.01", "Beli kertas dan tinta", "KK-000002", 2, QDate(2024, 3, 5), true, 1500000 * Rp});
    auto* m = forms::get<Menu_Utama>();
    m->sys_desa = "SUKAMAJU";
    m->sys_kec = "CIKEMBAR";
    m->sys_kab = "SUKABUMI";
    auto* j = forms::get<isi_jornal>();
    j->l_ckun->setText("isijornal");
    // With the prefix KK below, this matches the open line's voucher KK-000002; number 1 is
    // already posted.
    j->txt_nombuk->setText("000002");
    j->l_cbuk->setText("KK");
    j->show();
    j->txt_perk->setText("1.1.01");
    j->Proses();
    j->txt_uraian->setText("Beli kertas dan tinta");
    ui::setComboText(j->txt_alokasi, "Kredit");
    j->txt_nilai->setText("1.500.000");
    // Called directly, so the picture does not depend on the timer having fired.
    j->Timer1_Timer();
    // A failed save is recorded without stopping the test, so the remaining windows still get
    // their pictures.
    EXPECT_TRUE(j->grab().save(dir + "/journal.png"));
    auto* p = forms::get<Frm_cariperk>();
    p->show();
    EXPECT_TRUE(p->grab().save(dir + "/account_search.png"));
    auto* e = forms::get<Frm_IsiPerk>();
    e->show();
    EXPECT_TRUE(e->grab().save(dir + "/account_entry.png"));
    auto* r = forms::get<frm_rencbk>();
    r->show();
    EXPECT_TRUE(r->grab().save(dir + "/budget.png"));
    auto* s = forms::get<Frm_Saldokas>();
    s->show();
    s->Text2->setText("-2.500.000");
    s->Timer1_Timer();
    EXPECT_TRUE(s->grab().save(dir + "/remainder.png"));
    auto* x = forms::get<frm_perkreset>();
    x->show();
    EXPECT_TRUE(x->grab().save(dir + "/reset.png"));
    auto* c = forms::get<frm_setaperk>();
    c->show();
    EXPECT_TRUE(c->grab().save(dir + "/categories.png"));
    auto* d = forms::get<Frm_Setdigitbuku>();
    d->show();
    EXPECT_TRUE(d->grab().save(dir + "/digits.png"));
    // Changed only after the grab, so remainder.png keeps the dotted figure.
    s->Text2->setText("-2500000");
    // The receipt of the open entry, for a look through the word processor.
    const receipt::Outcome out = receipt::print("KK", entry());
    // Stops here on failure, since the copy below needs the printed document.
    ASSERT_TRUE(out.printed) << out.message.toStdString();
    // QFile::copy refuses to overwrite, so a receipt left by an earlier run has to go first; on a
    // first run there is none and the result is ignored.
    QFile::remove(dir + "/receipt.docx");
    EXPECT_TRUE(QFile::copy(out.document, dir + "/receipt.docx"));
}

}  // namespace
