// The engine's selections by several criteria: each test kind with its edge cases, on one
// small register, counted by the engine's condition.
#include "reports_fixture.h"

using namespace rpt;

namespace {

class Criteria : public ReportTest {
protected:
    // The register numbers the criteria select, in register order.
    QStringList found(const counting::Criteria& c) {
        const counting::Filter f = counting::filterOf(c);
        QStringList out;
        for (const auto& r : pdd->query(QStringLiteral("SELECT \"No.Induk\" FROM PENDUDUK WHERE %1 ORDER BY rowid")
                                            .arg(f.where),
                                        f.params))
            out << db::asText(r[0]);
        EXPECT_EQ(counting::countWhere(*pdd, f), out.size());
        return out;
    }
    static counting::Criteria prefix(int field, const QString& text) {
        counting::Criteria c;
        c.prefixes.push_back({field, text});
        return c;
    }
};

}  // namespace

TEST_F(Criteria, PrefixAndFirstLetterTests) {
    person({{Penduduk::Agama, "islam"}, {Penduduk::RT, "1"}, {Penduduk::JenisKelamin, "l"}});     // 00001
    person({{Penduduk::Agama, "ISLAM "}, {Penduduk::RT, "10"}, {Penduduk::JenisKelamin, "LAKI"}}); // 00002
    person({{Penduduk::Agama, "ISKA"}, {Penduduk::RT, "2"}, {Penduduk::JenisKelamin, "P"}});       // 00003
    person({{Penduduk::Agama, QVariant()}, {Penduduk::RT, QVariant()},
            {Penduduk::JenisKelamin, QVariant()}});                                                // 00004
    person({{Penduduk::Agama, "10%_x"}, {Penduduk::RT, "11"}, {Penduduk::JenisKelamin, ""}});      // 00005
    const struct {
        counting::Criteria c;
        QStringList expected;
    } cases[] = {
        {{}, {"00001", "00002", "00003", "00004", "00005"}},               // nothing set
        {prefix(Penduduk::Agama, "Is"), {"00001", "00002", "00003"}},     // any letter case
        {prefix(Penduduk::Agama, "ISLAM "), {"00002"}},                    // the blank counts
        {prefix(Penduduk::Agama, "ISLAMIC"), {}},                          // longer than the field
        {prefix(Penduduk::Agama, "10%"), {"00005"}},                       // "%" is plain
        {prefix(Penduduk::Agama, "1_%"), {}},                              // "_" is plain
        {prefix(Penduduk::RT, "1"), {"00001", "00002", "00005"}},         // 1, 10, 11
        {prefix(Penduduk::Agama, ""), {"00001", "00002", "00003", "00004", "00005"}},
    };
    for (const auto& k : cases) EXPECT_EQ(found(k.c), k.expected);
    counting::Criteria sex;
    sex.sexLetter = "laki-laki";
    EXPECT_EQ(found(sex), QStringList({"00001", "00002"}));
    sex.sexLetter = "P";
    EXPECT_EQ(found(sex), QStringList({"00003"}));
    // Two tests at once: both must hold.
    counting::Criteria both = prefix(Penduduk::Agama, "IS");
    both.sexLetter = "L";
    both.prefixes.push_back({Penduduk::RT, "1"});
    EXPECT_EQ(found(both), QStringList({"00001", "00002"}));
}

// Both sides of a test are turned to the same upper case, letters beyond ASCII included.
TEST_F(Criteria, AccentedLettersCompareInEitherCase) {
    person({{Penduduk::Dukuh, QString::fromUtf8("Émile")}, {Penduduk::JenisKelamin, QString::fromUtf8("é")}});  // 00001
    person({{Penduduk::Dukuh, QString::fromUtf8("émile")}, {Penduduk::JenisKelamin, QString::fromUtf8("É")}});  // 00002
    person({{Penduduk::Dukuh, QString::fromUtf8("EMILE")}, {Penduduk::JenisKelamin, "e"}});                     // 00003
    EXPECT_EQ(found(prefix(Penduduk::Dukuh, QString::fromUtf8("ém"))), QStringList({"00001", "00002"}));
    EXPECT_EQ(found(prefix(Penduduk::Dukuh, QString::fromUtf8("ÉMILE"))), QStringList({"00001", "00002"}));
    EXPECT_EQ(found(prefix(Penduduk::Dukuh, QString::fromUtf8("em"))), QStringList({"00003"}));
    counting::Criteria sex;
    sex.sexLetter = QString::fromUtf8("éa");
    EXPECT_EQ(found(sex), QStringList({"00001", "00002"}));
}

TEST_F(Criteria, PositionAgeAndRegistrationTests) {
    const QDate report(2010, 6, 15);
    person({{Penduduk::TanggalLahir, QDate(1993, 6, 15)}, {Penduduk::PosisiDalamKK, 0},
            {Penduduk::TglMasukDs, QDate(2010, 6, 15)}});                       // 00001
    person({{Penduduk::TanggalLahir, QDate(1993, 6, 16)}, {Penduduk::PosisiDalamKK, 2},
            {Penduduk::TglMasukDs, QDate(2010, 6, 16)}});                       // 00002
    person({{Penduduk::TanggalLahir, QDate(1989, 12, 1)}, {Penduduk::PosisiDalamKK, -1},
            {Penduduk::TglMasukDs, QDate(2000, 1, 1)}});                        // 00003
    person({{Penduduk::TanggalLahir, QDate(1990, 1, 1)}, {Penduduk::PosisiDalamKK, QVariant()},
            {Penduduk::TglMasukDs, QVariant()}});                               // 00004
    person({{Penduduk::TanggalLahir, QVariant()}, {Penduduk::PosisiDalamKK, 0},
            {Penduduk::TglMasukDs, QVariant()}});                               // 00005
    // A registration date that is no date, as a damaged or foreign file may hold.
    pdd->exec(QStringLiteral("UPDATE PENDUDUK SET \"Tgl Masuk Ds\" = 'kemarin' WHERE \"No.Induk\" = '00005'"));
    const auto position = [](int p) {
        counting::Criteria c;
        c.position = p;
        return c;
    };
    EXPECT_EQ(found(position(0)), QStringList({"00001", "00005"}));
    EXPECT_EQ(found(position(-1)), QStringList({"00003"}));
    EXPECT_EQ(found({}).size(), 5);   // no position chosen: also the one without a position

    EXPECT_EQ(found(position(2)), QStringList({"00002"}));
    const auto age = [&](int low, int high, bool byDate) {
        counting::Criteria c;
        c.age = counting::AgeRange{low, high, byDate};
        c.ageDate = report;
        return c;
    };
    // By year: born 1990 to 1993, whatever the birthday; no birth date, not found.
    EXPECT_EQ(found(age(17, 20, false)), QStringList({"00001", "00002", "00004"}));
    // By birth date: 17 reached on the day itself, not the day after; born 1 December 1989
    // is 20 on the report date and found (both bounds take the age at the report date).
    EXPECT_EQ(found(age(17, 20, true)), QStringList({"00001", "00003", "00004"}));
    EXPECT_EQ(found(age(21, 21, false)), QStringList({"00003"}));
    // Registration on or before the report date; none, or no date, is not.
    counting::Criteria reg;
    reg.reportDate = report;
    EXPECT_EQ(found(reg), QStringList({"00001", "00003"}));
    counting::Criteria all = age(17, 20, true);
    all.ageDate = QDate();
    all.reportDate = report;   // the ages at the report date too
    EXPECT_EQ(found(all), QStringList({"00001", "00003"}));
    // A mark: exact, or none (null or empty).
    pdd->update(QString::fromUtf8(Penduduk::Table), db::Criteria::eq(Penduduk::NoInduk, "00001"),
                {{Penduduk::TandaCek, "V"}});
    pdd->update(QString::fromUtf8(Penduduk::Table), db::Criteria::eq(Penduduk::NoInduk, "00002"),
                {{Penduduk::TandaCek, ""}});
    counting::Criteria mark;
    mark.mark = QStringLiteral("V");
    EXPECT_EQ(found(mark), QStringList({"00001"}));
    mark.mark = QString();
    EXPECT_EQ(found(mark), QStringList({"00002", "00003", "00004", "00005"}));
}
