/*
 * Drives the monthly report form through its widgets and reads back what it leaves. SetUp seeds
 * the settings and opens two databases. A test then calls run(), which presses the button, checks
 * for the warning and records in lastSaved whether the report's file is there. The readers turn
 * cells, rows and file names into plain strings or counts, so that one comparison covers a whole
 * range.
 */
#pragma once
// Fixture of the monthly report tests: the period fixture (registers and event rows) plus the
// form, the files a run writes and readers of its workbook.

#include "period_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>

#include "common/LayoutsMonthly.h"
#include "platform/office/Package.h"
#include "reports/MutasiCount.h"
#include "reports/frm_mutasi.h"

namespace rpt {

class MonthlyTest : public PeriodTest {
protected:
    void SetUp() override {
        PeriodTest::SetUp();
        set->update(QString::fromUtf8(Setingan::Table), {},
                    {{Setingan::Desa, QStringLiteral("Sukamaju")},
                     {Setingan::Kecamatan, QStringLiteral("Cilongok")},
                     {Setingan::Kabupaten, QStringLiteral("Banyumas")},
                     {Setingan::Propinsi, QStringLiteral("Jawa Tengah")},
                     {Setingan::KepalaDesa, QStringLiteral("H. Slamet")},
                     {Setingan::PosisiKepalaKeluarga, 0}});
        menu()->setPanel(15, QStringLiteral("Kepala Desa"));
        menu()->sys_kec = QStringLiteral("CILONGOK");
        vz = office->open(QString::fromUtf8(dbfile::VeziZode));
        lb = office->open(QString::fromUtf8(dbfile::LaporBulan));
    }

    // The form as the menu opens it: shown and activated.
    frm_mutasi* open() {
        auto* f = forms::get<frm_mutasi>();
        f->show();
        // Activation changes data: in January it zeroes Lapmutasi, so rows filled before run()
        // survive it only in other months.
        f->activate();
        return f;
    }

    // A run of the user's: period position and year typed, then "Laporan Mutasi".
    void run(int index, const QString& year, bool expectWarning) {
        frm_mutasi* f = open();
        ui::setListIndex(f->Combo1, index);
        f->txt_tahun->setText(year);
        // Counted after open(), so b[before] is the first box the click itself raises. With 0
        // boxes before and a warning followed by an error, b[0] is the warning; a warning that
        // came second would not count.
        const size_t before = boxes->boxes.size();
        f->Command1->click();
        const auto& b = boxes->boxes;
        const bool warned = b.size() > before && b[before].title == QLatin1String("ASAL TAU");
        EXPECT_EQ(warned, expectWarning) << boxes->describe().toStdString();
        // Tells only that the file exists, so a file kept from an earlier run of the same period
        // counts too.
        lastSaved = QFileInfo(reportPath(index, year)).exists() ? reportPath(index, year) : QString();
    }

    // The index is not checked and must be a position in periodNames(): 6 with "2010" gives
    // "DataLaporan/Laporan Juni 2010.xlsx".
    QString reportPath(int index, const QString& year) const {
        return office->path(QStringLiteral("DataLaporan/Laporan ") + mutasi::periodNames()[index] +
                            u' ' + year.trimmed() + QStringLiteral(".xlsx"));
    }

    // A cell of a sheet of a workbook file: text, number, or "" when empty.
    static QString cell(office::Workbook& book, const char* sheet, int row, int col) {
        office::Sheet* s = book.sheet(QString::fromUtf8(sheet));
        if (!s) return QStringLiteral("<no sheet>");
        return db::asText(s->value(row, col));
    }
    // Both columns are included, and an empty cell keeps its place, as in "1|SD|1||1".
    static QString cells(office::Workbook& book, const char* sheet, int row, int col1, int col2) {
        QStringList out;
        for (int c = col1; c <= col2; ++c) out << cell(book, sheet, row, c);
        return out.join(u'|');
    }

    // A Lapmutasi row's fields from..to, "|"-joined.
    QString lapmutasi(int month, int from, int to) {
        const auto rows = vz->select(QString::fromUtf8(Lapmutasi::Table),
                                     db::Criteria::eq(Lapmutasi::Bulan, QString::number(month)));
        if (rows.empty()) return QStringLiteral("no row");
        QStringList out;
        for (int f = from; f <= to; ++f) out << db::asText(rows.front()[f]);
        return out.join(u'|');
    }

    // Counts cannot cancel out, so 0 means that all six tables are empty. TemplatePendatang is
    // counted in Pendpid only; rows of the same table in pdd are left out.
    long long scratchRows() {
        long long n = 0;
        for (const char* t : {MutasiEvent::Table, MutasiTally::Pekerjaan, MutasiTally::Agama, MutasiLain::Table})
            n += lb->count(QString::fromUtf8(t));
        auto pid = office->open(QString::fromUtf8(dbfile::Pendpid));
        n += pid->count(QString::fromUtf8(TemplatePindah::Table));
        n += pid->count(QString::fromUtf8(TemplatePendatang::Table));
        return n;
    }

    // Sorted by name, so it can be compared with a literal list; a missing folder gives an empty
    // one.
    QStringList dataLaporan() const {
        return QDir(office->path(QStringLiteral("DataLaporan"))).entryList(QDir::Files, QDir::Name);
    }

    db::DatabasePtr vz, lb;
    QString lastSaved;
};

}  // namespace rpt
