/*
 * Builds the budget report in two phases: the books are read completely into memory, then a
 * workbook is filled from top to bottom. Journal sums are held in a hash by account number, and
 * each report category picks its accounts from the full list and looks up their sums there.
 * Category totals feed four running totals, split into receipts and expenditure, which the recap
 * at the end prints. A single row counter carries the position through the whole sheet, so the
 * order of the writes fixes the layout.
 */
#include "books/frm_lapbk.h"

#include <QHash>
#include <QProgressBar>
#include <QVBoxLayout>

#include "books/Books.h"
#include "common/ExcelTemplate.h"
#include "common/Layouts.h"
#include "common/LayoutsBooks.h"
#include "common/LayoutsSetting.h"
#include "common/WordMerge.h"
#include "platform/sys/Paths.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "shell/Menu_Utama.h"

using books::Money;

namespace {

constexpr char kTemplate[] = "BUKU.dll";

// A whole number of rupiah goes to the sheet as an integer, anything else as a fraction: 3 *
// kRupiah gives 3, half a kRupiah more gives 3.5. Sums are kept in Money and converted only when a
// cell is written, so no rounding adds up.
QVariant rupiah(Money units) {
    if (units % books::kRupiah == 0) return QVariant::fromValue<qint64>(units / books::kRupiah);
    return double(units) / double(books::kRupiah);
}

// SQL's SUM gives null when every value it meets is null, and a budget may be unset; both count as
// 0.
Money amount(const QVariant& v) { return v.isNull() ? 0 : v.toLongLong(); }
QString textOf(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// The zero defaults matter: an account without journal lines gets a default Sums from the hash and
// is reported with a realisation of 0.
struct Sums {
    Money debit = 0;
    Money credit = 0;
};

}  // namespace

frm_lapbk::frm_lapbk() {
    setObjectName(QStringLiteral("frm_lapbk"));
    setCaption(QStringLiteral("Proses Laporan Pembukuan"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar2 = new QProgressBar(this);
    ProgressBar2->setObjectName(QStringLiteral("ProgressBar2"));
    for (QProgressBar* b : {ProgressBar1, ProgressBar2}) {
        b->setRange(0, 100);
        b->setValue(0);
    }
    auto* top = new QVBoxLayout(this);
    top->addWidget(ProgressBar1);
    top->addWidget(ProgressBar2);
    resize(576, 100);
}

frm_lapbk::~frm_lapbk() = default;

// Each return path unloads the window. The checks run in the order books, template, settings; the
// first two stop the report, the last does not.
void frm_lapbk::Proses() {
    // Everything is read first: a missing file, table or field is named and nothing is made.
    std::vector<std::vector<QVariant>> categories, accounts;
    QHash<QString, Sums> journal;
    try {
        // Tested before opening, so that a missing file reaches the damaged-file report under its
        // own name.
        if (!sys::fileExists(QString::fromUtf8(dbfile::Pembukuan)))
            throw db::DamagedFile(QString::fromUtf8(dbfile::Pembukuan), QStringLiteral("berkas tidak ada"));
        db::DatabasePtr bk = books::openBooks();
        bk->require(layouts::perkiraan());
        bk->require(layouts::jurnal());
        bk->require(layouts::setAlokasi());
        // Rows of SELECT * are read by column position further down, so the table's columns must
        // stand in the order of the layout constants. The stored order of the rows becomes the
        // order in the report.
        categories = bk->query(QStringLiteral("SELECT * FROM \"Set Alokasi\" ORDER BY rowid"));
        accounts = bk->query(QStringLiteral("SELECT * FROM \"Perkiraan\" ORDER BY rowid"));
        // One pass over the journal: every line's amounts under its account number, exactly.
        const auto sums = bk->query(QStringLiteral(
            "SELECT \"Nomor\", SUM(\"Debet\"), SUM(\"Kredit\") FROM \"Jurnal\" "
            "WHERE \"Nomor\" IS NOT NULL GROUP BY \"Nomor\""));
        // The grouping gives one row per number, so a plain insert is enough. Lines without a
        // number are left out by the query; as empty text they would be credited to an account
        // that has no number either.
        for (const auto& s : sums) journal.insert(s[0].toString(), {amount(s[1]), amount(s[2])});
        ProgressBar2->setValue(100);
    } catch (const db::DamagedFile& e) {
        // Must stand before the general handler, which would otherwise take this exception too.
        ui::reportDamaged(e);
        unload();
        return;
    } catch (const std::exception& e) {
        ui::msgBox(QString::fromUtf8(e.what()), ui::OK | ui::Critical, QStringLiteral("PERINGATAN"));
        unload();
        return;
    }
    if (!common::templateReady(QString::fromLatin1(kTemplate))) {
        ui::msgBox(QStringLiteral("Berkas contoh lembar kerja %1 tidak ada di folder program; "
                                  "laporan tidak dibuat.").arg(QString::fromLatin1(kTemplate)),
                   ui::OK | ui::Critical, QStringLiteral("PERINGATAN"));
        unload();
        return;
    }

    // The region names of the heading, from the settings row.
    QString desa, kec, kab;
    // A failure here is not fatal: the names stay empty and the heading shows only the region
    // terms.
    try {
        auto setting = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Setting)));
        const db::Rows first = setting->select(QString::fromUtf8(Setingan::Table), {}, {}, 1);
        if (!first.empty()) {
            desa = db::asText(first[0][Setingan::Desa]);
            kec = db::asText(first[0][Setingan::Kecamatan]);
            kab = db::asText(first[0][Setingan::Kabupaten]);
        }
    } catch (const std::exception& e) {
        ui::reportIfDamaged(e);
    }
    // The terms for the three region levels come from the main window and the names from the
    // settings. Without a main window the usual terms are used.
    Menu_Utama* m = forms::find<Menu_Utama>();
    const QString termKab = m ? m->toolbar4(5) : QStringLiteral("Kabupaten");
    const QString termKec = m ? m->toolbar4(2) : QStringLiteral("Kecamatan");
    const QString termDesa = m ? m->panel(14) : QStringLiteral("Desa");

    common::LapExcel lap = common::lap_template(QString::fromLatin1(kTemplate), QStringLiteral("Laporan"),
                                                common::OpenMode::NewFromCopy, QStringLiteral("BUKU"));
    lap.write(1, 1, (QStringLiteral("PEMERINTAH ") + termKab + u' ' + kab).toUpper());
    lap.write(2, 1, (termKec + u' ' + kec).toUpper());
    lap.write(3, 1, (QStringLiteral("KANTOR ") + termDesa + u' ' + desa).toUpper());
    lap.bold(5, 1);
    lap.fontSize(5, 1, 20);
    lap.write(5, 1, QStringLiteral("LAPORAN KEUANGAN"));
    lap.merge(5, 1, 5, 6);
    lap.centre(5, 1, 5, 6);

    Money inBudget = 0, inReal = 0, outBudget = 0, outReal = 0;
    // The last row used. The first category heading lands on row 8, its column titles on 9 and its
    // accounts from 10; with two accounts the total is on 12 and the next heading on 14, after one
    // blank row.
    int row = 6;
    const int count = int(categories.size());
    for (int c = 0; c < count; ++c) {
        const auto& cat = categories[c];
        // Counts the categories finished before this one: four categories show 0, 25, 50 and 75,
        // and 100 is set after the loop.
        ProgressBar1->setValue(count ? c * 100 / count : 0);
        const QString name = textOf(cat.at(SetAlokasi::SetLap));
        const QVariant kode = cat.at(SetAlokasi::Kode);
        // An unset flag counts as expenditure.
        const bool receipts = !cat.at(SetAlokasi::Aktive).isNull() && cat.at(SetAlokasi::Aktive).toBool();
        row += 2;
        lap.bold(row, 1);
        lap.borderAround(row, 1, row, 6);
        lap.write(row, 1, name);
        ++row;
        lap.allBorders(row, 1, row, 6);
        lap.centre(row, 1, row, 6);
        const char* titles[] = {"NO", "NOMOR", "NAMA PERKIRAAN", "ANGGARAN", "REALISASI", "+/-"};
        for (int i = 0; i < 6; ++i) lap.write(row, i + 1, QString::fromLatin1(titles[i]));
        int counter = 0;
        Money catBudget = 0, catReal = 0;
        for (const auto& a : accounts) {
            const QVariant k = a.at(Perkiraan::KategoriLaporan);
            // Codes are compared as integers. An account without a category, or with one that no
            // category row carries, appears nowhere in the report; a category without accounts
            // still gets its titles and a total of 0.
            if (k.isNull() || kode.isNull() || k.toLongLong() != kode.toLongLong()) continue;
            ++counter;
            ++row;
            const QString nomor = textOf(a.at(Perkiraan::Nomor));
            const Sums s = journal.value(nomor);
            const Money budget = amount(a.at(Perkiraan::Rencana));
            // Credit 900 and debit 100 realise 800 on a receipts account; debit 500 and credit 50
            // realise 450 on an expenditure account.
            const Money real = receipts ? s.credit - s.debit : s.debit - s.credit;
            // In an account line a positive figure means more received or less spent than planned:
            // a budget of 500 with 450 spent gives 50.
            const Money diff = receipts ? real - budget : budget - real;
            lap.write(row, 1, counter);
            lap.write(row, 2, nomor);
            lap.write(row, 3, textOf(a.at(Perkiraan::Nama)));
            lap.write(row, 4, rupiah(budget));
            lap.write(row, 5, rupiah(real));
            lap.write(row, 6, rupiah(diff));
            catBudget += budget;
            catReal += real;
            lap.allBorders(row, 1, row, 6);
        }
        ++row;
        lap.write(row, 2, QStringLiteral("JUMLAH ") + name);
        lap.write(row, 4, rupiah(catBudget));
        lap.write(row, 5, rupiah(catReal));
        lap.write(row, 6, rupiah(catReal - catBudget));
        if (receipts) {
            inBudget += catBudget;
            inReal += catReal;
        } else {
            outBudget += catBudget;
            outReal += catReal;
        }
        lap.borderAround(row, 1, row, 3);
        lap.allBorders(row, 4, row, 6);
    }
    ProgressBar1->setValue(100);
    row += 2;
    lap.bold(row, 1);
    lap.borderAround(row, 1, row, 6);
    lap.write(row, 1, QStringLiteral("REKAPITULASI JUMLAH "));
    // The last entry is what remains after expenditure: 1000 planned in and 900 out give a budget
    // of 100, 950 received and 870 spent give a realisation of 80.
    const struct { const char* label; Money budget; Money real; } recap[] = {
        {"PENERIMAAN", inBudget, inReal},
        {"PENGELUARAN", outBudget, outReal},
        {"JUMLAH ", inBudget - outBudget, inReal - outReal},
    };
    for (int i = 0; i < 3; ++i) {
        const int r = row + 1 + i;
        lap.borderAround(r, 1, r, 3);
        lap.allBorders(r, 4, r, 6);
        lap.write(r, 2, QString::fromLatin1(recap[i].label));
        lap.write(r, 4, rupiah(recap[i].budget));
        lap.write(r, 5, rupiah(recap[i].real));
        lap.write(r, 6, rupiah(recap[i].real - recap[i].budget));
    }
    // The workbook could not be opened for viewing, so the user is told the path it was written
    // to.
    if (common::lap_tampil(lap) == common::Tampil::NotOpened)
        common::tellNotOpened(lap.writtenPath(), QStringLiteral("Laporan Keuangan"));
    unload();
}
