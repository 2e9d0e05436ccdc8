// The counts of the monthly report: the event list (keys, letters, flags, periods), the
// register's tallies with their differing sex and citizenship rules, and the moves by level.
#include "monthly_fixture.h"

namespace rpt {
namespace {

using mutasi::Period;

// The class adds nothing to its base: the tests store rows through the inherited pdd, person,
// event and list, then call the mutasi functions on them directly, so a wrong count shows at its
// source and not through a finished workbook.
class MonthlyEngine : public MonthlyTest {};

// The default time of ten o'clock reappears in expected keys: at(2010, 3, 8) gives the digits
// 20100308100000. Other defaults would break those cases.
QDateTime at(int y, int m, int d, int h = 10, int mi = 0, int s = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, mi, s));
}

// A key is the stamp's date, its time, one digit for the register (1 births, 2 deaths, 3 arrivals,
// 4 departures) and the register number. So 7 March 2010, 09:05:03, birth 000123 becomes 20100307
// 090503 1 000123, written without the blanks.
TEST_F(MonthlyEngine, EventRowsCarryKeyLetterAndOneFlag) {
    struct Case {
        const char* table;
        QString induk, sex;
        QDateTime when;
        QString key;
        QString letter;
        // Index of the one flag field that is set: 57 to 60 for a man's birth, death, arrival and
        // departure, 61 to 64 for a woman's in the same order. A man's flag needs exactly "L";
        // "l", " L" and an empty sex get the woman's.
        int flag;
    };
    const QString thirty = QString(30, u'7');   // the longest register number the registers hold
    // Row i of the result is compared with case i, so the cases must stand in the order of the
    // registers: a new death goes among the deaths, not at the end.
    const Case cases[] = {
        {Kelahiran::Table, "000123", "L", at(2010, 3, 7, 9, 5, 3), "201003070905031000123", "L", 57},
        {Kelahiran::Table, "000124", "P", at(2010, 3, 7, 9, 5, 3), "201003070905031000124", "L", 61},
        {Kelahiran::Table, "000125", "l", at(2010, 3, 8), "201003081000001000125", "L", 61},
        {Kelahiran::Table, "000126", " L", at(2010, 3, 8), "201003081000001000126", "L", 61},
        {Kelahiran::Table, "000127", "", at(2010, 3, 8), "201003081000001000127", "L", 61},
        {Meninggal::Table, "000123", "L", at(2010, 3, 2, 14, 5, 9), "201003021405092000123", "M", 58},
        {Meninggal::Table, "000130", "l", at(2010, 3, 2, 14, 5, 9), "201003021405092000130", "M", 62},
        {Pendatang::Table, "00123", "L", at(2010, 3, 5, 9, 7, 3), "20100305090703300123", "D", 59},
        {Pendatang::Table, "00124", "P", at(2010, 3, 5, 9, 7, 3), "20100305090703300124", "D", 63},
        {Pindah::Table, thirty, "L", at(2010, 3, 9, 8, 1, 2), "20100309080102" + QString("4") + thirty, "P", 60},
        {Pindah::Table, "000140", "P", QDateTime(), "201003104000140", "P", 64},
    };
    for (const Case& c : cases) {
        // These positions are the resident layout's, yet they are used for the birth register too:
        // number and sex must sit at the same index in both tables.
        Fields f = {{Penduduk::NoInduk, c.induk}, {Penduduk::JenisKelamin, c.sex}};
        // Births keep their recording date and time in columns of their own; the other three
        // registers use the resident layout's TglMasukDs and JamMasuk.
        const bool birth = QString::fromUtf8(c.table) == QLatin1String(Kelahiran::Table);
        const int date = birth ? int(Kelahiran::TglRekam) : int(Penduduk::TglMasukDs);
        const int time = birth ? int(Kelahiran::JamRekam) : int(Penduduk::JamMasuk);
        std::vector<std::pair<int, QVariant>> all(f);
        // The case without a time still needs a date inside March to be selected. It gets 10 March
        // and a null time, and its key is 20100310 4 000140: the time digits are left out, not
        // filled with zeros.
        all.push_back({date, c.when.isValid() ? c.when.date() : QDate(2010, 3, 10)});
        all.push_back({time, c.when.isValid() ? QVariant(c.when) : QVariant()});
        // The remark and the level of a move stay out of the row.
        if (QString::fromUtf8(c.table) == QLatin1String(Pendatang::Table) ||
            QString::fromUtf8(c.table) == QLatin1String(Pindah::Table))
            all.push_back({55, QStringLiteral("CATATAN")});
        if (QString::fromUtf8(c.table) == QLatin1String(Pindah::Table)) all.push_back({Pindah::TingkatPindah, 3});
        const QString t = QString::fromUtf8(c.table);
        // The row has the full width of its table, and whatever is not set below stays null.
        std::vector<QVariant> row(size_t(pdd->fieldCount(t)));
        row[Penduduk::NoKK] = QStringLiteral("KK1");
        for (const auto& [k, v] : all) row[size_t(k)] = v;
        pdd->insert(t, row);
    }
    const auto rows = mutasi::eventList(*pdd, Period{3, 2010});
    ASSERT_EQ(rows.size(), std::size(cases));
    // Births, deaths, arrivals, departures, each register in its own order.
    for (size_t i = 0; i < rows.size(); ++i) {
        const Case& c = cases[i];
        const auto& r = rows[i];
        SCOPED_TRACE(c.key.toStdString());
        EXPECT_EQ(db::asText(r[MutasiEvent::Kunci]), c.key);
        EXPECT_EQ(db::asText(r[MutasiEvent::Kejadian]), c.letter);
        EXPECT_EQ(db::asText(r[MutasiEvent::JenisKelamin]), c.sex);
        // The seven other flags must be null, not 0, so a check for null tells which flag was set.
        for (int flag = MutasiEvent::LahirL; flag <= MutasiEvent::PindahP; ++flag)
            EXPECT_EQ(r[size_t(flag)].isNull(), flag != c.flag) << flag;
        EXPECT_EQ(db::asInteger(r[size_t(c.flag)]), 1);
        // The field just before the flags stays empty, also for the moves that were stored with a
        // remark and a level.
        EXPECT_TRUE(r[56].isNull());
    }
}

TEST_F(MonthlyEngine, OnlyADeparturesKeyIsCutToFiftyCharacters) {
    // Forty digits are more than a register holds, so rowKey is called directly. Date and time
    // take 14 characters and the register digit 1, which makes 55; the limit of 50 drops the last
    // five digits of the number. With the thirty digits a register can hold, the key has 45 and is
    // not cut.
    const QString longest = QString(40, u'9');
    EXPECT_EQ(mutasi::rowKey(QDate(2010, 3, 9), QDateTime(QDate(2010, 3, 9), QTime(8, 1, 2)), u'4', longest, 50),
              ("20100309080102" + QString("4") + longest).left(50));
    // Without the last argument there is no cut. Date and time may also come as text, and a null
    // time adds nothing: 20100309, 2 and 7 give 2010030927.
    EXPECT_EQ(mutasi::rowKey(QDate(2010, 3, 9), QStringLiteral("2010-03-09 08:01:02"), u'3', longest).size(), 55);
    EXPECT_EQ(mutasi::rowKey(QStringLiteral("2010-03-09"), QVariant(), u'2', QStringLiteral("7")), "2010030927");
}

TEST_F(MonthlyEngine, BirthRowTakesItsFieldsFromTheBirthRegister) {
    // The birth register has its own layout. The fields are set by that layout's names and read
    // back below at the event row's positions, so a column copied to the wrong place shows up.
    std::vector<QVariant> b(Kelahiran::FieldCount);
    b[Kelahiran::NoInduk] = QStringLiteral("000200");
    b[Kelahiran::NoKK] = QStringLiteral("KK9");
    b[Kelahiran::Nama] = QStringLiteral("BAYI");
    b[Kelahiran::JenisLahir] = QStringLiteral("TUNGGAL");
    b[Kelahiran::TanggalLahir] = QDate(2010, 2, 20);   // born in February
    b[Kelahiran::JenisKelamin] = QStringLiteral("L");
    b[Kelahiran::Kewargaan] = QStringLiteral("WNI");
    b[Kelahiran::TempatBersalin] = QStringLiteral("PUSKESMAS");
    b[Kelahiran::NamaIbu] = QStringLiteral("SITI");
    b[Kelahiran::PosisiDalamKK] = 3;
    b[Kelahiran::TglRekam] = QDate(2010, 3, 1);         // recorded in March
    b[Kelahiran::JamRekam] = at(2010, 3, 1, 8, 0, 0);
    b[Kelahiran::Pencatat] = QStringLiteral("ADMIN");
    b[Kelahiran::FileTTD] = QStringLiteral("ttd.jpg");
    pdd->insert(QString::fromUtf8(Kelahiran::Table), b);
    // The birth date lies in February but the recording in March: February must find nothing and
    // March the one row.
    EXPECT_TRUE(mutasi::eventList(*pdd, Period{2, 2010}).empty());
    const auto rows = mutasi::eventList(*pdd, Period{3, 2010});
    ASSERT_EQ(rows.size(), 1u);
    const auto& r = rows.front();
    EXPECT_EQ(db::asText(r[Penduduk::Nama]), "BAYI");
    // JenisLahir and TempatBersalin arrive at the bare positions 6 and 32 of the event row.
    EXPECT_EQ(db::asText(r[6]), "TUNGGAL");
    EXPECT_EQ(db::asText(r[32]), "PUSKESMAS");
    EXPECT_EQ(db::asText(r[Penduduk::NamaIbu]), "SITI");
    EXPECT_EQ(db::asInteger(r[MutasiEvent::PosisiDalamKK]), 3);
    EXPECT_EQ(r[MutasiEvent::TglRekam].toDate(), QDate(2010, 3, 1));
    EXPECT_EQ(db::asText(r[MutasiEvent::Pencatat]), "ADMIN");
    EXPECT_EQ(db::asText(r[MutasiEvent::FileTTD]), "ttd.jpg");
}

TEST_F(MonthlyEngine, PeriodsGoByTheRegistrationStamp) {
    struct Case {
        // 0 stands for the whole year, 1 to 12 for a month.
        int index;
        QDate stamp;
        bool selected;
    };
    // Both ends of a period belong to it: 1 January and 31 December for the year, 1 and 31 March
    // for the month. The same month of another year is left out, and so is a row without a stamp.
    const Case cases[] = {
        {0, QDate(2010, 12, 31), true}, {0, QDate(2011, 1, 1), false}, {0, QDate(2010, 1, 1), true},
        {0, QDate(2009, 12, 31), false}, {3, QDate(2010, 3, 31), true}, {3, QDate(2009, 3, 15), false},
        {3, QDate(2010, 4, 1), false},  {3, QDate(2010, 3, 1), true},  {3, QDate(), false},
    };
    for (const Case& c : cases) {
        // With the register emptied first, the size of the list is 1 or 0 and answers the case
        // alone.
        pdd->remove(QString::fromUtf8(Pindah::Table), {});
        // Moved in January, recorded as the case says.
        event(Pindah::Table, {{Penduduk::TglMasukDs, c.stamp.isValid() ? QVariant(c.stamp) : QVariant()},
                              {Pindah::TglPindah, QDate(2010, 1, 28)}});
        EXPECT_EQ(mutasi::eventList(*pdd, Period{c.index, 2010}).size(), c.selected ? 1u : 0u)
            << c.index << " " << c.stamp.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(MonthlyEngine, AYearOfFourDigitsAndAChosenPeriodAreNeeded) {
    struct Case {
        int index;
        const char* year;
        int expectYear;   // 0: refused
    };
    // Blanks around the year are dropped, but a letter among or after the digits refuses it.
    // "0000" is refused although it has four digits. The index must lie between 0 and 12.
    const Case cases[] = {{3, "2010", 2010}, {3, " 2010 ", 2010}, {0, "2010", 2010}, {3, "10", 0},
                          {3, "", 0},        {3, "20l0", 0},      {3, "2010a", 0},  {-1, "2010", 0},
                          {13, "2010", 0},   {3, "0000", 0}};
    for (const Case& c : cases) {
        QString why;
        const auto p = mutasi::periodOf(c.index, QString::fromUtf8(c.year), &why);
        // 0 can stand for a refusal because the year "0000" is not accepted. The reason is filled
        // exactly when no period is returned.
        EXPECT_EQ(p ? p->year : 0, c.expectYear) << c.year << " " << c.index;
        EXPECT_EQ(why.isEmpty(), c.expectYear != 0);
    }
    // The last day follows the calendar: February of the leap year 2012 ends on the 29th.
    EXPECT_EQ(Period({2, 2012}).last(), QDate(2012, 2, 29));
    EXPECT_EQ(Period({0, 2012}).first(), QDate(2012, 1, 1));
    EXPECT_EQ(Period({0, 2012}).last(), QDate(2012, 12, 31));
}

TEST_F(MonthlyEngine, AgeBandsAndAgeGroups) {
    // The bands are uneven: 5 and 6 share band 2, 7 to 13 band 3, and 46 starts band 7. A negative
    // age, from a birth year after the report's, falls in the first band, an unknown age in the
    // last.
    const std::pair<std::optional<int>, int> bands[] = {
        {4, 1}, {5, 2}, {6, 2}, {7, 3}, {13, 3}, {14, 4}, {18, 5}, {22, 6}, {45, 6}, {46, 7},
        {-1, 1}, {std::nullopt, 7}};
    for (const auto& [age, band] : bands) EXPECT_EQ(mutasi::ageBand(age), band) << age.value_or(-99);
    // The groups go by steps of five years, age / 5 + 1, and stop at 15: 64 gives 13, 69 gives 14,
    // and both 70 and 99 give 15. An unknown age shares the last group with the oldest.
    const std::pair<std::optional<int>, int> groups[] = {
        {0, 1}, {4, 1}, {5, 2}, {9, 2}, {10, 3}, {64, 13}, {65, 14}, {69, 14}, {70, 15}, {99, 15},
        {-3, 1}, {std::nullopt, 15}};
    for (const auto& [age, group] : groups) EXPECT_EQ(mutasi::ageGroup(age), group) << age.value_or(-99);
}

// Each resident alone in the register, counted with report year 2010 in 2010.
TEST_F(MonthlyEngine, EachTallyKeepsItsOwnSexAndGroupRules) {
    struct Case {
        const char* sex;
        const char* warga;
        const char* kerja;
        const char* agama;
        const char* didik;
        // The date is 31 December of this year, and 1980 still counts as 30 in 2010: the day
        // within the year does not lower the age.
        int born;                 // 0: no birth date
        // The field is a block of ten plus the age band. For occupations the blocks are 0 for WNI
        // men, 20 for other men and 30 for other women: GURU:37 is a woman, not WNI, in band 7.
        // Case is ignored in sex, citizenship and occupation, but a blank is not trimmed, so "
        // GURU" counts nowhere.
        const char* pekerjaan;    // "value:field" counted, "" none
        // Religion is trimmed, so " islam " counts, but its blocks are chosen by another rule than
        // the occupation's: "l" with "WNI" is PETANI:1 and yet ISLAM:21, and "L" with "wni" is
        // GURU:2 and yet ISLAM:22. Do not merge the two.
        const char* religion;
        const char* education;    // "SD:men" / "S1:women" / ""
        // Men have the odd fields and women the even ones, two for each age group: a man of 30 is
        // in group 7, field 13. A man must be exactly "L" here, so "l" at age 4 lands in field 2
        // and "Laki" at 70 in field 30, though both are grouped as men in the register.
        int lain;                 // field of `Lain`
        int group;                // register group
    };
    const Case cases[] = {
        {"L", "WNI", "PETANI", "ISLAM", "SMP", 1980, "PETANI:6", "ISLAM:6", "SMP:men", 13, mutasi::WniL},
        {"l", "WNI", "petani", " islam ", "SD", 2006, "PETANI:1", "ISLAM:21", "SD:men", 2, mutasi::WniL},
        {"Laki", "wni-x", " GURU", "ISLAM", "", 1940, "", "ISLAM:27", "", 30, mutasi::LainL},
        {"P", "WNA", "GURU", "HINDU", "S1", 0, "GURU:37", "HINDU:17", "S1:women", 30, mutasi::LainP},
        {"", "", "PETANI", "KRISTEN", "SD", 2011, "PETANI:31", "KRISTEN:31", "SD:women", 2, mutasi::LainP},
        {"L", "wni", "GURU", "ISLAM", "sd", 2005, "GURU:2", "ISLAM:22", "SD:men", 3, mutasi::WniL},
    };
    // Lists the fields that are not zero as name:field, so a count in a wrong or additional field
    // changes the text, and an empty text means that no row counted the resident.
    const auto found = [](const std::vector<mutasi::Tally>& rows) {
        QStringList out;
        for (const auto& r : rows)
            for (int f = 1; f < 58; ++f)
                if (r.n[size_t(f)]) out << QStringLiteral("%1:%2").arg(r.name).arg(f);
        return out.join(u',');
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sex) + "/" + c.warga + "/" + c.kerja);
        pdd->remove(QString::fromUtf8(Penduduk::Table), {});
        person({{Penduduk::JenisKelamin, c.sex}, {Penduduk::Kewargaan, c.warga},
                {Penduduk::Pekerjaan, c.kerja}, {Penduduk::Agama, c.agama},
                {Penduduk::Pendidikan, c.didik},
                {Penduduk::TanggalLahir, c.born ? QVariant(QDate(c.born, 12, 31)) : QVariant()}});
        const auto reg = mutasi::countRegister(*pdd, mutasi::listsOf(*set), 2010, 2010);
        EXPECT_EQ(found(reg.pekerjaan), QString::fromUtf8(c.pekerjaan));
        EXPECT_EQ(found(reg.agama), QString::fromUtf8(c.religion));
        QStringList edu;
        for (const auto& e : reg.sekolah) {
            if (e.men) edu << e.name + QStringLiteral(":men");
            if (e.women) edu << e.name + QStringLiteral(":women");
        }
        EXPECT_EQ(edu.join(u','), QString::fromUtf8(c.education));
        for (int f = 1; f <= 30; ++f) EXPECT_EQ(reg.lain[size_t(f)], f == c.lain ? 1 : 0) << f;
        for (int g = 0; g < 4; ++g) EXPECT_EQ(reg.groups[size_t(g)], g == c.group ? 1 : 0) << g;
        // The resident counts even when the occupation or education matches no row.
        EXPECT_EQ(reg.residents, 1);
    }
}

TEST_F(MonthlyEngine, ValuesTheListHoldsTwiceCountInBothRowsAndHeadsComeByFamilyCard) {
    // The two rows differ in case only, and occupations are compared without case, so one resident
    // counts in both.
    list(lookup::Pekerjaan::Table, {{"GURU"}, {"guru"}});
    person({{Penduduk::Pekerjaan, "GURU"}, {Penduduk::NoKK, "A"}, {Penduduk::PosisiDalamKK, 2},
            {Penduduk::Nama, "ISTRI A"}});
    person({{Penduduk::NoKK, "A"}, {Penduduk::PosisiDalamKK, 0}, {Penduduk::Nama, "KEPALA A"}});
    person({{Penduduk::NoKK, "A"}, {Penduduk::PosisiDalamKK, 0}, {Penduduk::Nama, "KEPALA LAIN"}});
    person({{Penduduk::NoKK, ""}, {Penduduk::PosisiDalamKK, 0}, {Penduduk::Nama, "TANPA KK"}});
    const auto reg = mutasi::countRegister(*pdd, mutasi::listsOf(*set), 2010, 2010);
    ASSERT_EQ(reg.pekerjaan.size(), 2u);
    // A man of 30 without a citizenship: band 6 of the second group.
    EXPECT_EQ(reg.pekerjaan[0].n[26], 1);
    EXPECT_EQ(reg.pekerjaan[1].n[26], 1);
    // The head is the first resident on the card with position 0: the wife stored earlier has
    // position 2, and the second head does not replace the first. A resident without a card number
    // gives no head but is among the four counted.
    EXPECT_EQ(reg.heads.value(QStringLiteral("A")), "KEPALA A");
    EXPECT_FALSE(reg.heads.contains(QString()));
    EXPECT_EQ(reg.residents, 4);
}

// Birth dates as the file may hold them, each resident alone: only a date at the start of the
// text (blanks around it allowed, a time after it) gives an age; the man's age group of 2010.
TEST_F(MonthlyEngine, BirthDatesOfEveryStoredShape) {
    // The number is the expected field of a man: born in 1990 he is 20, in group 5, field 9; born
    // in 2008 he is 2, field 1. Field 29 is group 15, where a date that cannot be read ends, such
    // as 29 February 2009.
    const std::pair<const char*, int> cases[] = {
        {"1990-05-01", 9},  {" 1990-05-01 ", 9}, {"1990-05-01 08:00:00", 9}, {"1990-05-01x", 9},
        {"2008-02-29", 1},  {"2009-02-29", 29},  {"1990-13-01", 29},         {"19900501", 29},
        {"1990-5-1", 29},   {"abc", 29},         {"", 29},                   {"+990-05-01", 29},
    };
    for (const auto& [stored, field] : cases) {
        SCOPED_TRACE(stored);
        pdd->remove(QString::fromUtf8(Penduduk::Table), {});
        person({{Penduduk::TanggalLahir, QVariant()}});
        // Plain SQL puts the text into the column as it is, past the typed value of the helper. No
        // condition is needed, as the table holds one resident.
        pdd->exec(QStringLiteral("UPDATE PENDUDUK SET \"Tanggal Lahir\" = ?"), {QString::fromUtf8(stored)});
        const auto reg = mutasi::countRegister(*pdd, mutasi::listsOf(*set), 2010, 2010);
        for (int f = 1; f <= 30; ++f) EXPECT_EQ(reg.lain[size_t(f)], f == field ? 1 : 0) << f;
    }
}

// Many residents sharing a few values: each text counts by its own meaning, whichever rows met
// it first, letters beyond ASCII turned to upper case as the program turns them.
TEST_F(MonthlyEngine, RepeatedValuesCountByTheirOwnMeaning) {
    list(lookup::Pekerjaan::Table, {{"PÉDAGANG"}, {"GURU"}});
    // Texts repeat with another case, sex or citizenship in between, so a result remembered for
    // one text must not leak to a similar one: "GURU " must stay uncounted after "guru" has
    // matched.
    const struct {
        const char* kerja;
        const char* sex;
        const char* warga;
    } rows[] = {{"pédagang", "L", "WNI"}, {"PÉDAGANG", "l", "wni"}, {"Pédagang", "P", "WNA"},
                {"guru", "L", "WNI"},     {"GURU ", "L", "WNI"},     {"pédagang", "L", "WNI"}};
    for (const auto& r : rows)
        person({{Penduduk::Pekerjaan, QString::fromUtf8(r.kerja)}, {Penduduk::JenisKelamin, r.sex},
                {Penduduk::Kewargaan, r.warga}});
    const auto reg = mutasi::countRegister(*pdd, mutasi::listsOf(*set), 2010, 2010);
    ASSERT_EQ(reg.pekerjaan.size(), 2u);
    // Age 30: band 6; men of the first group in field 6, women of the second in field 36.
    EXPECT_EQ(reg.pekerjaan[0].n[6], 3);
    EXPECT_EQ(reg.pekerjaan[0].n[36], 1);
    EXPECT_EQ(reg.pekerjaan[1].n[6], 1);   // "GURU " is no occupation of the list
    // The sum over all fields shows that nothing was counted elsewhere: four traders and one
    // teacher, 5 of the 6 residents.
    long long counted = 0;
    for (const auto& t : reg.pekerjaan)
        for (long long n : t.n) counted += n;
    EXPECT_EQ(counted, 5);
    // The resident with "GURU " is missing from the occupations but still belongs to a group.
    EXPECT_EQ(reg.groups[mutasi::WniL], 5);
    EXPECT_EQ(reg.groups[mutasi::LainP], 1);
    EXPECT_EQ(reg.residents, 6);
}

TEST_F(MonthlyEngine, MovesCountByLevelCitizenshipAndExactSex) {
    struct Case {
        const char* table;
        const char* sex;
        const char* warga;
        QVariant level;
        // The index is level * 4 plus 0 for WNI men, 1 for WNI women, 2 for other men and 3 for
        // other women: level 5, "L", "WNA" gives 22. Levels 0 to 5 fill the 24 places; a null or
        // negative level has none. Sex and citizenship are compared exactly, so "l" at level 1
        // gives 5 and "wni" without a sex at level 2 gives 11.
        int index;   // -1: counted nowhere
    };
    const Case cases[] = {
        {Pindah::Table, "L", "WNI", 0, 0},    {Pindah::Table, "P", "WNI", 0, 1},
        {Pindah::Table, "L", "WNI", 5, 20},   {Pindah::Table, "L", "WNA", 5, 22},
        {Pindah::Table, "l", "WNI", 1, 5},    {Pindah::Table, "", "wni", 2, 11},
        {Pindah::Table, "L", "WNI", QVariant(), -1}, {Pindah::Table, "L", "WNI", -1, -1},
        {Pendatang::Table, "P", "", 3, 15},   {Pendatang::Table, "L", "WNI", 4, 16},
    };
    for (const Case& c : cases) {
        const bool out = QString::fromUtf8(c.table) == QLatin1String(Pindah::Table);
        pdd->remove(QString::fromUtf8(c.table), {});
        // The level is written at the departure register's position for arrivals too, so both
        // tables must keep it at the same index.
        event(c.table, {{Penduduk::JenisKelamin, c.sex}, {Penduduk::Kewargaan, c.warga},
                        {Pindah::TingkatPindah, c.level}, {Penduduk::TglMasukDs, QDate(2012, 3, 2)}});
        const auto m = mutasi::moves(*pdd, Period{0, 2012});
        const auto& n = out ? m.pindah : m.datang;
        for (int i = 0; i < 24; ++i)
            EXPECT_EQ(n[size_t(i)], i == c.index ? 1 : 0) << c.sex << "/" << c.warga << " at " << i;
        // Not in another year.
        EXPECT_EQ(mutasi::moves(*pdd, Period{0, 2011}).pindah[size_t(std::max(0, c.index))], 0);
    }
}

TEST_F(MonthlyEngine, LaporGroupsAnEventOfANonWniWithSexLowerLAsAManWithoutItsFlag) {
    // A WNI's "l" is a woman on both sides; another's "l" is grouped a man, but its flag is a
    // woman's: it counts in the totals and in no group.
    mutasi::EventRow wni(MutasiEvent::FieldCount), wna(MutasiEvent::FieldCount);
    wni[MutasiEvent::JenisKelamin] = QStringLiteral("l");
    // Lower case still counts as WNI for an event's group, unlike in the moves, where "wni" falls
    // among the others.
    wni[MutasiEvent::Kewargaan] = QStringLiteral("wni");
    wni[MutasiEvent::LahirP] = 1;
    wna[MutasiEvent::JenisKelamin] = QStringLiteral("l");
    wna[MutasiEvent::Kewargaan] = QStringLiteral("WNA");
    wna[MutasiEvent::MatiP] = 1;
    mutasi::EventSums s;
    s.add(wni);
    s.add(wna);
    EXPECT_EQ(mutasi::eventGroup(wni), mutasi::WniP);
    EXPECT_EQ(mutasi::eventGroup(wna), mutasi::LainL);
    EXPECT_EQ(s.group[0][mutasi::WniP], 1);
    // The death is missing from both groups of the others while female[1] below holds it, so the
    // totals cannot be rebuilt by adding up the groups.
    EXPECT_EQ(s.group[1][mutasi::LainL] + s.group[1][mutasi::LainP], 0);
    EXPECT_EQ(s.female[0], 1);
    EXPECT_EQ(s.female[1], 1);
}

}  // namespace
}  // namespace rpt
