// The budget-against-actual report frm_lapbk: categories, accounts, realisation by side,
// totals and the recap, read back from its workbook; reached from the main menu by name.

#include <QFile>

#include <map>

#include "books/frm_lapbk.h"
#include "books_fixture.h"
#include "platform/office/SpreadsheetReader.h"
#include "platform/sys/Launcher.h"
#include "shell/Menu_Utama.h"

namespace {

using bookstest::Rp;

class LapBk : public bookstest::Office {
protected:
    void category(const QString& name, int kode, QVariant aktive) {
        bk->insert(QString::fromUtf8(SetAlokasi::Table), {kode, name, kode, aktive});
    }
    std::vector<std::vector<QVariant>> run() {
        if (bk->hasTable("Set Alokasi")) {
            bk->exec("DELETE FROM \"Set Alokasi\"");
            for (const auto& c : cats) category(c.name, c.kode, c.aktive);
        }
        office->launcher().starts.clear();
        auto* f = forms::get<frm_lapbk>();
        f->show();
        f->Proses();
        ui::flushDeletedForms();
        EXPECT_EQ(forms::find<frm_lapbk>(), nullptr);   // the run unloads its window
        QString file;
        for (const auto& s : office->launcher().starts)
            if (s.kind == sys::RecordingLauncher::Start::Document) file = s.target;
        office::SpreadsheetReader reader;
        if (file.isEmpty() || !reader.open(file)) return {};
        return reader.readAll(QStringLiteral("BUKU"));
    }
    static QVariant at(const std::vector<std::vector<QVariant>>& s, int row, int col) {
        if (row - 1 >= int(s.size())) return {};
        const auto& r = s[row - 1];
        return col - 1 < int(r.size()) ? r[col - 1] : QVariant();
    }
    struct Cat { QString name; int kode; QVariant aktive; };
    std::vector<Cat> cats;
};

TEST_F(LapBk, CategoriesAccountsAndRecap) {
    cats = {{"PENDAPATAN", 0, true}, {"KOSONG", 1, false}, {"BELANJA", 2, QVariant()}};
    account("4.1", "Pajak", 0, 1000 * Rp, 0);
    account("5.1", "Alat tulis", 0, 300 * Rp, 2);
    account("5.2", "Honor", 0, 200 * Rp, 2);
    account("9.9", "Tanpa kategori", 0, 50 * Rp, 7);
    posted("KM-000001", 1, QDate(2023, 12, 30), "4.1", 0, 700 * Rp);   // every date counts
    posted("KM-000002", 2, QDate(2024, 1, 3), "4.1", 100 * Rp, 500 * Rp);
    posted("KK-000001", 1, QDate(2024, 2, 3), "5.1", 350 * Rp, 0);
    posted("KK-000002", 2, QDate(2024, 2, 4), "5.1 ", 999 * Rp, 0);    // another number
    posted("KK-000003", 3, QDate(2024, 2, 5), "5.2", 80 * Rp, 30 * Rp);
    const auto s = run();
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(at(s, 5, 1).toString(), "LAPORAN KEUANGAN");
    EXPECT_EQ(at(s, 3, 1).toString().left(12), "KANTOR DESA ");
    // The first category: title 8, column titles 9, its account 10, its total 11.
    EXPECT_EQ(at(s, 8, 1).toString(), "PENDAPATAN");
    EXPECT_EQ(at(s, 9, 3).toString(), "NAMA PERKIRAAN");
    EXPECT_EQ(at(s, 10, 2).toString(), "4.1");
    EXPECT_EQ(at(s, 10, 2).typeId(), QMetaType::QString);
    EXPECT_EQ(at(s, 10, 4).toDouble(), 1000);
    EXPECT_EQ(at(s, 10, 5).toDouble(), 1100);    // credit minus debit
    EXPECT_EQ(at(s, 10, 6).toDouble(), 100);     // realisation minus budget
    EXPECT_EQ(at(s, 11, 2).toString(), "JUMLAH PENDAPATAN");
    EXPECT_EQ(at(s, 11, 6).toDouble(), 100);
    // A category without accounts: title, column titles, total of zeros.
    EXPECT_EQ(at(s, 13, 1).toString(), "KOSONG");
    EXPECT_EQ(at(s, 15, 2).toString(), "JUMLAH KOSONG");
    EXPECT_EQ(at(s, 15, 5).toDouble(), 0);
    // An empty Aktive is expenditure: debit minus credit, budget minus realisation.
    EXPECT_EQ(at(s, 17, 1).toString(), "BELANJA");
    EXPECT_EQ(at(s, 19, 5).toDouble(), 350);
    EXPECT_EQ(at(s, 19, 6).toDouble(), -50);
    EXPECT_EQ(at(s, 20, 5).toDouble(), 50);
    EXPECT_EQ(at(s, 20, 6).toDouble(), 150);
    EXPECT_EQ(at(s, 21, 4).toDouble(), 500);
    EXPECT_EQ(at(s, 21, 5).toDouble(), 400);
    EXPECT_EQ(at(s, 21, 6).toDouble(), -100);    // the total row: realisation minus budget
    // Recap.
    EXPECT_EQ(at(s, 23, 1).toString(), "REKAPITULASI JUMLAH ");
    EXPECT_EQ(at(s, 24, 2).toString(), "PENERIMAAN");
    EXPECT_EQ(at(s, 24, 5).toDouble(), 1100);
    EXPECT_EQ(at(s, 25, 2).toString(), "PENGELUARAN");
    EXPECT_EQ(at(s, 25, 4).toDouble(), 500);
    EXPECT_EQ(at(s, 26, 4).toDouble(), 500);
    EXPECT_EQ(at(s, 26, 5).toDouble(), 700);
    EXPECT_EQ(at(s, 26, 6).toDouble(), 200);
    EXPECT_EQ(s.size(), 26u);   // the uncategorised account is nowhere
}

// The vouchers as a treasurer keeps them, each of one line and none on the cash account: every
// account's realisation is its own posted lines (credits less debits for receipts, debits less
// credits for expenditure), and the cash account's category realises nothing.
TEST_F(LapBk, OneSidedVouchersAreRealisedOnTheirOwnAccounts) {
    cats = {{"PENDAPATAN", 0, true}, {"BELANJA", 1, false}, {"KAS DAN BANK", 2, false}};
    ASSERT_TRUE(postTreasurersVouchers());
    std::map<QString, books::Money> realised;   // by account, read past the report
    for (const auto& r : bk->query("SELECT \"Nomor\", sum(\"Debet\"), sum(\"Kredit\") FROM \"Jurnal\" GROUP BY \"Nomor\""))
        realised[r[0].toString()] = r[0].toString().startsWith("4.") ? r[2].toLongLong() - r[1].toLongLong()
                                                                     : r[1].toLongLong() - r[2].toLongLong();
    EXPECT_EQ(realised.count("1.1.01"), 0u) << "a line on the cash account";
    const auto s = run();
    ASSERT_FALSE(s.empty());
    std::map<QString, double> shown, totals;
    for (int r = 1; r <= int(s.size()); ++r) {
        const QString b = at(s, r, 2).toString();
        if (b.startsWith("JUMLAH ")) totals[b] = at(s, r, 5).toDouble();
        else if (!b.isEmpty() && b != "NOMOR") shown[b] = at(s, r, 5).toDouble();
    }
    for (const char* a : {"1.1.01", "4.1.01", "4.1.02", "5.1.01", "5.2.01", "5.2.02"}) {
        SCOPED_TRACE(a);
        ASSERT_TRUE(shown.count(a));
        EXPECT_EQ(shown[a], realised[a] / double(Rp));
    }
    EXPECT_EQ(totals["JUMLAH PENDAPATAN"], 10575500);
    EXPECT_EQ(totals["JUMLAH BELANJA"], 4450500);
    EXPECT_EQ(totals["JUMLAH KAS DAN BANK"], 0);
    // The recap: receipts, expenditure and what is left of them.
    EXPECT_EQ(shown["PENERIMAAN"], 10575500);
    EXPECT_EQ(shown["PENGELUARAN"], 4450500);
    EXPECT_EQ(totals["JUMLAH "], 6125000);
}

TEST_F(LapBk, NoCategoriesAndMissingParts) {
    const auto s = run();
    EXPECT_EQ(at(s, 8, 1).toString(), "REKAPITULASI JUMLAH ");
    EXPECT_EQ(at(s, 11, 2).toString(), "JUMLAH ");
    EXPECT_EQ(at(s, 11, 5).toDouble(), 0);
    // Without its template or its table nothing is made and the file is named.
    QFile::remove(office->path("BUKU.dll"));
    EXPECT_TRUE(run().empty());
    EXPECT_TRUE(boxes->last().text.contains("BUKU.dll"));
    bk->dropTable("Set Alokasi");
    EXPECT_TRUE(run().empty());
    EXPECT_TRUE(boxes->last().text.contains("Set Alokasi")) << boxes->describe().toStdString();
}

TEST_F(LapBk, MenuItemShowsTheWindowAndRunsIt) {
    auto* m = forms::get<Menu_Utama>();
    m->mnu_Click(QStringLiteral("Uang1006"));
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<frm_lapbk>(), nullptr);
    bool shown = false;
    for (const auto& st : office->launcher().starts)
        shown |= st.kind == sys::RecordingLauncher::Start::Document && st.target.contains("Laporan");
    EXPECT_TRUE(shown);
}

}  // namespace
