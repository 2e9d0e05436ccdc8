// The count engine over the event registers: the period, ages at each event's own date or at
// the period's end, the tallies into the nine lists and the detail rows of each register.
#include "period_fixture.h"

#include "common/ResultGrid.h"
#include "common/WorkRows.h"

using namespace rpt;

namespace {

class PeriodEngine : public PeriodTest {
protected:
    // The departures of 2010 counted into the lists' counters.
    void countDeparturesOf2010() {
        counting::Criteria c;
        c.layout = &layouts::pindah();
        c.period = counting::Criteria::Period{Pindah::TglPindah, QDate(2010, 1, 1), QDate(2010, 12, 31)};
        db::Transaction tx(*set);
        counting::writeListCounts(*set, counting::listCounts(*pdd, *set, QString::fromUtf8(Pindah::Table), c));
        tx.commit();
    }
    // The register numbers the criteria select in a table, in register order.
    QStringList found(const QString& table, const counting::Criteria& c) {
        db::Database& d = dbOf(table);
        const counting::Filter f = counting::filterOf(c);
        QStringList out;
        for (const auto& r : d.query(QStringLiteral("SELECT * FROM \"%1\" WHERE %2 ORDER BY rowid")
                                         .arg(table, f.where),
                                     f.params))
            out << db::asText(r[Penduduk::NoInduk]);
        EXPECT_EQ(counting::countWhere(d, f, table), out.size());
        return out;
    }
    static counting::Criteria departures(QDate from, QDate to) {
        counting::Criteria c;
        c.layout = &layouts::pindah();
        c.period = counting::Criteria::Period{Pindah::TglPindah, from, to};
        return c;
    }
};

}  // namespace

TEST_F(PeriodEngine, PeriodBoundsAreInclusiveAndAStartAfterTheEndFindsNoOne) {
    const QString t = QString::fromUtf8(Pindah::Table);
    event(Pindah::Table, {{Pindah::TglPindah, QDate(2010, 1, 1)}});    // 00001 on the start
    event(Pindah::Table, {{Pindah::TglPindah, QDate(2010, 12, 31)}});  // 00002 on the end
    event(Pindah::Table, {{Pindah::TglPindah, QDate(2009, 12, 31)}});  // 00003 the day before
    event(Pindah::Table, {{Pindah::TglPindah, QDate(2011, 1, 1)}});    // 00004 the day after
    event(Pindah::Table, {{Pindah::TglPindah, QVariant()}});           // 00005 no date
    event(Pindah::Table, {{Pindah::TglPindah, QDate(2010, 5, 5)}, {Penduduk::TanggalLahir, QVariant()},
                          {Penduduk::PosisiDalamKK, QVariant()}});    // 00006 no birth date, no place
    pdd->exec(QStringLiteral("UPDATE Pindah SET TGL_PINDAH = '2010-13-45' WHERE INDUK = '00005'"));
    const QDate a(2010, 1, 1), b(2010, 12, 31);
    // Without an age or place choice a row lacking a birth date or a place counts.
    EXPECT_EQ(found(t, departures(a, b)), QStringList({"00001", "00002", "00006"}));
    EXPECT_EQ(found(t, departures(b, b)), QStringList({"00002"}));
    EXPECT_EQ(found(t, departures(b, a)), QStringList());
}

TEST_F(PeriodEngine, AgesAtTheEventsOwnDateOnBothBases) {
    const QString t = QString::fromUtf8(Pindah::Table);
    const QDate born(2000, 6, 10);
    event(Pindah::Table, {{Penduduk::TanggalLahir, born}, {Pindah::TglPindah, QDate(2017, 3, 1)}});   // 00001
    event(Pindah::Table, {{Penduduk::TanggalLahir, born}, {Pindah::TglPindah, QDate(2017, 6, 10)}});  // 00002
    event(Pindah::Table, {{Penduduk::TanggalLahir, born}, {Pindah::TglPindah, QDate(2018, 3, 1)}});   // 00003
    event(Pindah::Table, {{Penduduk::TanggalLahir, QVariant()}, {Pindah::TglPindah, QDate(2017, 3, 1)}});  // 00004
    event(Pindah::Table, {{Penduduk::TanggalLahir, born}, {Pindah::TglPindah, QVariant()}});          // 00005
    const struct {
        int low, high;
        bool byDate;
        QStringList expected;
    } cases[] = {
        {17, 17, false, {"00001", "00002"}},          // year difference 17, whatever the day
        {17, 20, true, {"00002", "00003"}},           // 16 on 1 March 2017; 17 on the birthday
        {17, 17, true, {"00002", "00003"}},           // exact age 17 on 1 March 2018 counts
        {18, 18, false, {"00003"}},
        {0, 200, false, {"00001", "00002", "00003"}}, // no birth date or no event date: not met
    };
    for (const auto& k : cases) {
        counting::Criteria c;
        c.layout = &layouts::pindah();
        c.ageDateField = Pindah::TglPindah;
        c.age = counting::AgeRange{k.low, k.high, k.byDate};
        EXPECT_EQ(found(t, c), k.expected) << k.low << "-" << k.high << " " << k.byDate;
    }
}

TEST_F(PeriodEngine, BirthAgesAtThePeriodEndAndPlaceInTheirOwnField) {
    const QString t = QString::fromUtf8(Kelahiran::Table);
    event(Kelahiran::Table, {{Kelahiran::TanggalLahir, QDate(2023, 12, 31)}, {Kelahiran::PosisiDalamKK, 2}}); // 00001
    event(Kelahiran::Table, {{Kelahiran::TanggalLahir, QDate(2024, 1, 1)}, {Kelahiran::PosisiDalamKK, -1}});  // 00002
    event(Kelahiran::Table, {{Kelahiran::TanggalLahir, QDate(2023, 1, 10)}, {Kelahiran::PosisiDalamKK, 0}});  // 00003
    event(Kelahiran::Table, {{Kelahiran::TanggalLahir, QDate(2023, 1, 5)}, {Kelahiran::PosisiDalamKK, 0}});   // 00004
    const auto births = [](int low, int high, bool byDate) {
        counting::Criteria c;
        c.layout = &layouts::kelahiran();
        c.positionField = Kelahiran::PosisiDalamKK;
        c.ageDate = QDate(2024, 1, 5);
        c.age = counting::AgeRange{low, high, byDate};
        return c;
    };
    EXPECT_EQ(found(t, births(0, 0, false)), QStringList({"00002"}));
    // On the birth date both bounds take the exact age: five days old is 0.
    EXPECT_EQ(found(t, births(0, 0, true)), QStringList({"00001", "00002", "00003"}));
    EXPECT_EQ(found(t, births(1, 5, true)), QStringList({"00004"}));
    EXPECT_EQ(found(t, births(1, 5, false)), QStringList({"00001", "00003", "00004"}));
    counting::Criteria place = births(0, 0, false);
    place.age.reset();
    place.position = 2;
    EXPECT_EQ(found(t, place), QStringList({"00001"}));
    place.position = -1;
    EXPECT_EQ(found(t, place), QStringList({"00002"}));
}

TEST_F(PeriodEngine, ListCountsKeepTheMatchRulesAndCountThePlaceInItsOwnRow) {
    list(lookup::JenisKelamin::Table, {{0, "LAKI-LAKI", "L"}, {1, "PEREMPUAN", "P"}, {2, "laki", "l"}});
    list(lookup::Agama::Table, {{"ISLAM"}, {"KRISTEN"}, {"ISLAM"}});
    event(Pindah::Table, {{Penduduk::Agama, "islam"}, {Penduduk::PosisiDalamKK, 0}});               // L
    event(Pindah::Table, {{Penduduk::Agama, "ISLAM "}, {Penduduk::JenisKelamin, "P"},
                          {Penduduk::PosisiDalamKK, 2}});                                          // P
    event(Pindah::Table, {{Penduduk::Agama, "KRISTEN"}, {Penduduk::JenisKelamin, "l"},
                          {Penduduk::GelarDepan, "Dr"}, {Penduduk::PosisiDalamKK, 1}});             // other
    event(Pindah::Table, {{Penduduk::Agama, "KRISTEN"}, {Penduduk::JenisKelamin, QVariant()},
                          {Penduduk::GelarDepan, "DR"}, {Penduduk::PosisiDalamKK, QVariant()}});    // other
    event(Pindah::Table, {{Pindah::TglPindah, QDate(2009, 1, 1)}});                                 // outside
    countDeparturesOf2010();
    using namespace lookup;
    // The codes "L" and "l" both collect every sex beginning with L, in any case.
    EXPECT_EQ(counters(JenisKelamin::Table, 0, JenisKelamin::Laki), "1/0/1");
    EXPECT_EQ(counters(JenisKelamin::Table, 1, JenisKelamin::Laki), "0/1/0");
    EXPECT_EQ(counters(JenisKelamin::Table, 2, JenisKelamin::Laki), "1/0/1");
    // Any case, nothing trimmed, a value listed twice counts in both rows.
    EXPECT_EQ(counters(Agama::Table, 0, Agama::Laki), "1/0/0");
    EXPECT_EQ(counters(Agama::Table, 1, Agama::Laki), "0/0/2");
    EXPECT_EQ(counters(Agama::Table, 2, Agama::Laki), "1/0/0");
    // Titles exactly; every row gets 0, not empty.
    EXPECT_EQ(counters(GelarDepan::Table, 0, GelarDepan::Laki), "0/0/1");
    EXPECT_EQ(counters(GelarDepan::Table, 1, GelarDepan::Laki), "0/0/0");
    EXPECT_EQ(counters(Status::Table, 0, Status::Laki), "0/0/0");
    // Place 0 is the first row (number 1), place 2 the third.
    EXPECT_EQ(counters(PosisiDalamKeluarga::Table, 0, PosisiDalamKeluarga::Laki), "1/0/0");
    EXPECT_EQ(counters(PosisiDalamKeluarga::Table, 1, PosisiDalamKeluarga::Laki), "0/0/1");
    EXPECT_EQ(counters(PosisiDalamKeluarga::Table, 2, PosisiDalamKeluarga::Laki), "0/1/0");
}

// The values as the file holds them: a sex held as a blob is no "L" however it reads, letters
// beyond ASCII match in any case, and the pass tells how many rows it read.
TEST_F(PeriodEngine, ListCountsReadEachStoredKindAndTellTheRowsFound) {
    list(lookup::Pekerjaan::Table, {{"PÉDAGANG"}, {"GURU"}});
    event(Pindah::Table, {{Penduduk::Pekerjaan, QString::fromUtf8("pédagang")}});
    event(Pindah::Table, {{Penduduk::Pekerjaan, QString::fromUtf8("PÉDAGANG")}, {Penduduk::JenisKelamin, "P"}});
    event(Pindah::Table, {{Penduduk::Pekerjaan, "GURU"}, {Penduduk::NoInduk, "BLOB"}});
    const db::TableLayout& l = layouts::pindah();
    pdd->exec(QStringLiteral("UPDATE Pindah SET %1 = X'4C' WHERE %2 = 'BLOB'")
                  .arg(db::quotedName(l.at(Penduduk::JenisKelamin).name), db::quotedName(l.at(Penduduk::NoInduk).name)));
    event(Pindah::Table, {{Pindah::TglPindah, QDate(2009, 1, 1)}});   // outside
    counting::Criteria c;
    c.layout = &layouts::pindah();
    c.period = counting::Criteria::Period{Pindah::TglPindah, QDate(2010, 1, 1), QDate(2010, 12, 31)};
    long long found = -1;
    const auto counts = counting::listCounts(*pdd, *set, QString::fromUtf8(Pindah::Table), c, {},
                                             counting::kRecapBlocks, &found);
    EXPECT_EQ(found, 3);
    db::Transaction tx(*set);
    counting::writeListCounts(*set, counts);
    tx.commit();
    EXPECT_EQ(counters(lookup::Pekerjaan::Table, 0, lookup::Pekerjaan::Laki), "1/1/0");
    EXPECT_EQ(counters(lookup::Pekerjaan::Table, 1, lookup::Pekerjaan::Laki), "0/0/1");
}

// An empty sex code matches an empty sex (both first letters are empty), not a missing one.
TEST_F(PeriodEngine, AnEmptySexCodeCountsTheEmptySex) {
    list(lookup::JenisKelamin::Table, {{0, "LAKI-LAKI", "L"}, {1, "PEREMPUAN", "P"}, {2, "KOSONG", ""}});
    event(Pindah::Table, {{Penduduk::JenisKelamin, ""}});
    event(Pindah::Table, {{Penduduk::JenisKelamin, QVariant()}});
    countDeparturesOf2010();
    using namespace lookup;
    EXPECT_EQ(counters(JenisKelamin::Table, 2, JenisKelamin::Laki), "0/0/1");
    EXPECT_EQ(counters(JenisKelamin::Table, 0, JenisKelamin::Laki), "0/0/0");
}

TEST_F(PeriodEngine, DetailRowsOfEachRegisterCarryTheirKeyAndCuts) {
    const QString longText = QString(60, u'x');
    event(Pindah::Table, {{Penduduk::NoInduk, "00045"}, {Penduduk::NoKK, "3301"}, {Penduduk::UrutKK, "2"},
                          {Pindah::TglPindah, QDate(2010, 3, 5)}, {Pindah::NoSuratPindah, "474/12"},
                          {Pindah::Tujuan, longText}, {Pindah::AlasanPindah, QString(50, u'y')}});
    event(Pindah::Table, {{Penduduk::NoInduk, "00046"}, {Penduduk::NoKK, QVariant()}, {Penduduk::UrutKK, "10"},
                          {Pindah::TglPindah, QDate(2010, 3, 5)}});
    const auto stage = [&](const QString& table, const counting::DetailColumns& d,
                           const db::TableLayout& l) {
        resultgrid::DetailStage s(*set, dbOf(table).path(), table, counting::detailExpressions(l, d),
                                  QStringLiteral("1"), {});
        // As a report of this program writes them: in place of its grid's earlier rows.
        const auto owner = resultgrid::detailRows();
        resultgrid::takeDetailTable(*owner, sys::mapPath(QString::fromUtf8(dbfile::PendudukPrn)));
        set->attach(sys::mapPath(QString::fromUtf8(dbfile::PendudukPrn)), QStringLiteral("prn"));
        resultgrid::DetailStage::adopt(*owner, s.replace(QStringLiteral("prn.Template Penduduk"), *owner));
        set->detach(QStringLiteral("prn"));
        return s.rows();
    };
    counting::DetailColumns pindah;
    pindah.key = counting::DetailColumns::Key::DatedFamily;
    pindah.keyDate = Pindah::TglPindah;
    for (int f = 1; f <= 55; ++f) pindah.copies.push_back({f, f});
    pindah.copies.push_back({57, Pindah::TglPindah});
    pindah.copies.push_back({58, Pindah::NoSuratPindah});
    pindah.copies.push_back({59, Pindah::Tujuan, 50});
    pindah.copies.push_back({60, Pindah::AlasanPindah, 50});
    EXPECT_EQ(stage(QString::fromUtf8(Pindah::Table), pindah, layouts::pindah()), 2);
    auto rows = detailRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0].toString(), "201003051000046");
    EXPECT_EQ(rows[1][0].toString(), "201003053301200045");
    EXPECT_EQ(rows[1][Penduduk::Nama].toString(), "ORANG 1");
    EXPECT_TRUE(rows[1][56].isNull());
    EXPECT_EQ(rows[1][57].toString(), "2010-03-05");
    EXPECT_EQ(rows[1][58].toString(), "474/12");
    EXPECT_EQ(rows[1][59].toString(), QString(50, u'x'));
    EXPECT_EQ(rows[1][60].toString(), QString(50, u'y'));

    // Deaths: recording date and time, then the register number.
    event(Meninggal::Table, {{Penduduk::NoInduk, "00077"}, {Meninggal::TglRekam, QDate(2010, 6, 1)},
                             {Meninggal::JamRekam, QDateTime(QDate(2010, 6, 1), QTime(7, 5, 9))}});
    counting::DetailColumns mati;
    mati.key = counting::DetailColumns::Key::Stamped;
    mati.keyDate = Meninggal::TglRekam;
    mati.keyTime = Meninggal::JamRekam;
    EXPECT_EQ(stage(QString::fromUtf8(Meninggal::Table), mati, layouts::meninggal()), 1);
    rows = detailRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].toString(), "2010060107050900077");

    // Arrivals and births: the running number of the run.
    for (int i = 0; i < 12; ++i) event(Pendatang::Table, {});
    counting::DetailColumns running;
    EXPECT_EQ(stage(QString::fromUtf8(Pendatang::Table), running, layouts::pendatang()), 12);
    rows = detailRows();
    EXPECT_EQ(rows.front()[0].toString(), "000001");
    EXPECT_EQ(rows.back()[0].toString(), "000012");
}
