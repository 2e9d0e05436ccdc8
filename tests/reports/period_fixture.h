#pragma once
// Fixture of the period report tests: the report fixture plus rows of the five event
// registers (departures, deaths, arrivals, births in penduduk.mdb; stillbirths in
// Lahirmati.mdb) and a reader of the detail rows in C:\intel\penduduk.prn.

#include "reports_fixture.h"

#include "common/LayoutsEvents.h"
#include "platform/sys/Paths.h"

namespace rpt {

class PeriodTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        lm = office->open(QString::fromUtf8(dbfile::Lahirmati));
        for (const char* t : {Pindah::Table, Meninggal::Table, Pendatang::Table, Kelahiran::Table})
            pdd->remove(QString::fromUtf8(t), {});
        lm->remove(QString::fromUtf8(Lahirmati::Table), {});
    }

    db::Database& dbOf(const QString& table) {
        return table == QLatin1String(Lahirmati::Table) ? *lm : *pdd;
    }

    // An event row of hamlet KRAJAN, RW 01, RT 02, born 1 January 1980, sex "L", position 0,
    // recorded and happened on 15 June 2010 (every date field of the register), unless the
    // fields say else.
    void event(const char* table, Fields fields) {
        const QString t = QString::fromUtf8(table);
        db::Database& d = dbOf(t);
        const int n = d.fieldCount(t);
        std::vector<QVariant> row(n);
        ++serial;
        const bool birth = t == QLatin1String(Kelahiran::Table) || t == QLatin1String(Lahirmati::Table);
        row[Penduduk::NoInduk] = QString::number(serial).rightJustified(5, QLatin1Char('0'));
        row[Penduduk::NoKK] = QStringLiteral("KK") + QString::number(serial);
        row[Penduduk::Nama] = QStringLiteral("ORANG ") + QString::number(serial);
        row[Penduduk::Dukuh] = QStringLiteral("KRAJAN");
        row[Penduduk::RW] = QStringLiteral("01");
        row[Penduduk::RT] = QStringLiteral("02");
        row[Penduduk::JenisKelamin] = QStringLiteral("L");
        row[Penduduk::TanggalLahir] = QDate(1980, 1, 1);
        const QDate on(2010, 6, 15);
        if (birth) {
            row[Kelahiran::PosisiDalamKK] = 0;
            row[Kelahiran::TglRekam] = on;
            row[Kelahiran::JamRekam] = QDateTime(on, QTime(10, 20, 30));
        } else {
            row[Penduduk::PosisiDalamKK] = 0;
            row[Penduduk::TglMasukDs] = on;
            row[Penduduk::JamMasuk] = QDateTime(on, QTime(10, 20, 30));
        }
        if (t == QLatin1String(Pindah::Table)) row[Pindah::TglPindah] = on;
        if (t == QLatin1String(Meninggal::Table)) row[Meninggal::TanggalMeninggal] = on;
        if (t == QLatin1String(Pendatang::Table)) row[Pendatang::TglSuratPindah] = on;
        for (const auto& [f, v] : fields) row[f] = v;
        d.insert(t, row);
    }

    // The detail rows of the scratch database, by ascending key as the grid lists them.
    std::vector<std::vector<QVariant>> detailRows() {
        auto prn = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::PendudukPrn)));
        const QString t = QString::fromUtf8(TemplatePenduduk::Table);
        std::vector<std::vector<QVariant>> out;
        for (const auto& r : prn->query(QStringLiteral("SELECT * FROM \"%1\" ORDER BY 1, rowid").arg(t)))
            out.push_back(r);
        return out;
    }
    long long detailCount() { return static_cast<long long>(detailRows().size()); }

    // The three counters of a list row, as "male/female/other".
    QString counters(const char* list, int row, int lakiField) {
        const auto rows = set->select(QString::fromUtf8(list));
        if (row >= int(rows.size())) return QStringLiteral("no row");
        const auto n = [](const QVariant& v) { return v.isNull() ? QStringLiteral("-") : v.toString(); };
        return n(rows[row][lakiField]) + u'/' + n(rows[row][lakiField + 1]) + u'/' +
               n(rows[row][lakiField + 2]);
    }

    db::DatabasePtr lm;
};

}  // namespace rpt
