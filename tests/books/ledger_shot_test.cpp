// Screenshots of the ledger windows after a build, and a page of each printout as a picture,
// for a look by eye (RUKAMA_SHOTS names the folder; skipped without it).

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "books/LedgerDisplay.h"
#include "books/frm_lapbk.h"
#include "books/frm_lapkas.h"
#include "platform/sys/Launcher.h"
#include "books_fixture.h"
#include "platform/office/LinePrinter.h"
#include "shell/Menu_Utama.h"

namespace {

using bookstest::Rp;

class LedgerShots : public bookstest::Office {};

TEST_F(LedgerShots, WindowsAndPrintouts) {
    // An unset variable and an empty one both skip the test, so an ordinary run writes no
    // pictures.
    const QString dir = qEnvironmentVariable("RUKAMA_SHOTS");
    if (dir.isEmpty()) GTEST_SKIP() << "RUKAMA_SHOTS not set";
    auto* m = forms::get<Menu_Utama>();
    // Region names as long as they come: the heading shows them whole.
    m->sys_desa = "BUAY PEMATANG RIBU RANAU TENGAH";
    m->sys_kec = "BUAY PEMATANG RIBU RANAU TENGAH";
    m->sys_kab = "OGAN KOMERING ULU SELATAN";
    account("1.1.01", "Kas Desa", 5000000 * Rp);
    account("1.1.02", "Bank Desa", 12500000 * Rp);
    account("5.2.01", "Belanja Alat Tulis Kantor", 0);
    // These lines feed the day book only. The other two ledgers read the month columns of
    // Perkiraan, so the update below enters the same March sums for 1.1.01: 1,750,000 debit and
    // 250,000 credit.
    posted("KK-000001", 1, QDate(2024, 3, 1), "5.2.01", 250000 * Rp, 0);
    posted("KK-000001", 1, QDate(2024, 3, 1), "1.1.01", 0, 250000 * Rp);
    posted("KM-000001", 1, QDate(2024, 3, 4), "1.1.01", 1750000 * Rp, 0);
    bk->update(QString::fromUtf8(Perkiraan::Table), db::Criteria::eq(Perkiraan::Nomor, "1.1.01"),
               {{Perkiraan::debitOf(3), 1750000 * Rp}, {Perkiraan::creditOf(3), 250000 * Rp}});
    auto save = [&](QWidget* w, const QString& name) { EXPECT_TRUE(w->grab().save(dir + "/" + name + ".png")); };
    auto* d = forms::get<Frm_Dispbkharian>();
    d->show();
    d->txt_perk->setText("1.1.01");
    d->txt_perk_Enter();
    save(d, "ledger_daybook");
    d->C_ctk->click();
    // QFile::copy does not overwrite, so a picture left by an earlier run has to go first.
    QFile::remove(dir + "/ledger_daybook.pdf");
    QFile::copy(office->launcher().starts.back().target, dir + "/ledger_daybook.pdf");
    auto* g = forms::get<Frm_Dispbkbesar>();
    g->show();
    g->txt_perk->setText("1.1");
    g->txt_perk_Enter();
    // Enter answers with a fresh window; the old pointer must not be used for the picture or the
    // printout.
    g = forms::find<Frm_Dispbkbesar>();
    save(g, "ledger_general");
    g->C_ctk->click();
    QFile::remove(dir + "/ledger_general.pdf");
    QFile::copy(office->launcher().starts.back().target, dir + "/ledger_general.pdf");
    auto* s = forms::get<Frm_Dispbkbantu>();
    s->show();
    s->txt_perk->setText("1.1");
    s->txt_perk_Enter();
    s = forms::find<Frm_Dispbkbantu>();
    save(s, "ledger_subsidiary");
    s->C_ctk->click();
    QFile::remove(dir + "/ledger_subsidiary.pdf");
    QFile::copy(office->launcher().starts.back().target, dir + "/ledger_subsidiary.pdf");

    // The workbooks: the three exports and both reports, copied under names of their own.
    auto keep = [&](const QString& name) {
        // Takes the last document started, copies it and leaves the starts empty, so the next call
        // can't pick up this workbook. A click must therefore be followed by its keep before the
        // next click.
        QString file;
        for (const auto& st : office->launcher().starts)
            if (st.kind == sys::RecordingLauncher::Start::Document) file = st.target;
        office->launcher().starts.clear();
        ASSERT_FALSE(file.isEmpty()) << name.toStdString();
        QFile::remove(dir + "/" + name + ".xlsx");
        EXPECT_TRUE(QFile::copy(file, dir + "/" + name + ".xlsx")) << name.toStdString();
    };
    // Drops the printouts' starts, so the workbooks begin with an empty list.
    office->launcher().starts.clear();
    d = forms::find<Frm_Dispbkharian>();
    d->Command1->click();
    keep("ledger_daybook");
    g->Command1->click();
    keep("ledger_general");
    s->Command1->click();
    keep("ledger_subsidiary");
    // The expenditure account gets its report category and a plan of 3,000,000 before the budget
    // report is built, beside the 250,000 posted to it in March.
    bk->update(QString::fromUtf8(Perkiraan::Table), db::Criteria::eq(Perkiraan::Nomor, "5.2.01"),
               {{Perkiraan::KategoriLaporan, 0}, {Perkiraan::Rencana, 3000000 * Rp}});
    auto* b = forms::get<frm_lapbk>();
    b->show();
    b->Proses();
    keep("report_budget");
    // The cash report's question is answered in advance; Proses runs without a user.
    boxes->push(ui::Answer::Abort);
    auto* k = forms::get<frm_lapkas>();
    k->show();
    k->Proses();
    keep("report_cash");
}

}  // namespace
