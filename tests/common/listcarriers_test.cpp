// The residents who carry an entry of a lookup list: counted by the comparison the counts use
// (letter case aside, beyond ASCII too; titles exactly; a hamlet within its village), through an
// index of the register, never by reading the register whole.

#include "support/ResidentRow.h"
#include "support/TempOffice.h"
#include "common/Layouts.h"
#include "common/LayoutsLookup.h"
#include "common/ListCarriers.h"
#include "platform/db/Database.h"

#include <sqlite3.h>

namespace {

// Every SELECT on the register the connection runs (its schema aside), as the engine expands it.
class StatementLog {
public:
    explicit StatementLog(db::Database& d) : h_(d.handle()) {
        // The engine keeps this raw pointer until the trace is taken off, so the log must stay
        // where it was built. A connection holds one trace callback at a time: a second log on it
        // would replace the first.
        sqlite3_trace_v2(h_, SQLITE_TRACE_STMT, &StatementLog::onStatement, this);
    }
    // Without this the next statement on the connection would write to a log already destroyed.
    ~StatementLog() { sqlite3_trace_v2(h_, 0, nullptr, nullptr); }
    QStringList selects;

private:
    static int onStatement(unsigned, void* self, void* st, void*) {
        // The bound values are written into the text, so a logged statement can be run again
        // without binding anything. The engine allocates the string and may return null, hence the
        // empty text below, and it is released with sqlite3_free.
        char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(st));
        const QString text = QString::fromUtf8(sql ? sql : "");
        sqlite3_free(sql);
        // Index creation and EXPLAIN statements stay out of the log, as neither begins with
        // SELECT.
        if (text.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) &&
            text.contains(QLatin1String("PENDUDUK")) && !text.contains(QLatin1String("sqlite_master")))
            static_cast<StatementLog*>(self)->selects << text;
        return 0;
    }
    sqlite3* h_;
};

class ListCarriers : public OfficeTest {
protected:
    void SetUp() override {
        OfficeTest::SetUp();
        pdd = office->open(QString::fromUtf8(dbfile::Penduduk));
        set = office->open(QString::fromUtf8(dbfile::Setting));
        // The expected counts are exact numbers over the seven rows added here, so the register
        // starts empty.
        pdd->remove(QString::fromUtf8(Penduduk::Table), {});
        int n = 0;
        const auto add = [&](std::vector<std::pair<int, QVariant>> fields) {
            ResidentRow r(QString::number(++n));
            for (const auto& [f, v] : fields) r.set(f, v);
            r.insertInto(*pdd);
        };
        using namespace Penduduk;
        add({{Pekerjaan, "PETANI"}, {Dukuh, "KRAJAN"}, {Desa, "SUKAMAJU"}, {GelarDepan, "Dr."}});
        // Counts with row 1 for occupation, hamlet and village, where letter case is ignored; the
        // title DR. is not Dr. and stays out.
        add({{Pekerjaan, "petani"}, {Dukuh, "krajan"}, {Desa, "Sukamaju"}, {GelarDepan, "DR."}});
        // The trailing blank keeps this row out of the PETANI count, which stays at rows 1 and 2.
        // Its village keeps it out of KRAJAN in SUKAMAJU (2 residents) but not out of KRAJAN
        // without a village (rows 1 to 4).
        add({{Pekerjaan, "PETANI "}, {Dukuh, "KRAJAN"}, {Desa, "SUKAMULYA"}, {Suku, "SUNDA"}});
        add({{Pekerjaan, QString::fromUtf8("ÉTUDIANT")}, {Dukuh, "KRAJAN"}, {Suku, "sunda"}});
        add({{Pekerjaan, QString::fromUtf8("étudiant")}, {KelainanKhusus, "TUNA NETRA"}});
        add({{Pekerjaan, "BURUH"}});
        // No field is set here, and an entry without value must still count 0: missing values do
        // not match each other.
        add({});
    }

    // Builds a list row of the table's full width, null where no value is given, and asks about it
    // without storing it in the list. Field numbers index the row unchecked, so they must belong
    // to the same table.
    std::optional<listcarriers::Carriers> of(const char* table, std::vector<std::pair<int, QVariant>> fields) {
        std::vector<QVariant> entry(size_t(set->fieldCount(QString::fromUtf8(table))));
        for (const auto& [f, v] : fields) entry[size_t(f)] = v;
        return listcarriers::ofEntry(*pdd, *set, QString::fromUtf8(table), entry);
    }

    db::DatabasePtr pdd, set;
};

TEST_F(ListCarriers, EachListByTheComparisonItsCountsUse) {
    using namespace lookup;
    const struct Case {
        const char* what;
        const char* table;
        std::vector<std::pair<int, QVariant>> entry;
        long long residents;
        bool recap;
    } cases[] = {
        {"occupation, any letter case, nothing trimmed", Pekerjaan::Table, {{Pekerjaan::Nama, "Petani"}}, 2, true},
        {"occupation beyond ASCII", Pekerjaan::Table, {{Pekerjaan::Nama, QString::fromUtf8("Étudiant")}}, 2, true},
        {"an occupation no one has", Pekerjaan::Table, {{Pekerjaan::Nama, "NELAYAN"}}, 0, true},
        {"front title exactly", GelarDepan::Table, {{GelarDepan::Nama, "Dr."}}, 1, true},
        {"hamlet within its village", Dukuh::Table, {{Dukuh::Nama, "Krajan"}, {Dukuh::NamaDesa, "SUKAMAJU"}}, 2, false},
        {"hamlet of a list row without village", Dukuh::Table, {{Dukuh::Nama, "KRAJAN"}}, 4, false},
        {"ethnic group", Suku::Table, {{Suku::Nama, "SUNDA"}}, 2, false},
        {"special condition: counted, not in the recap", Kelainan::Table, {{Kelainan::Nama, "tuna netra"}}, 1, false},
        {"an entry without value", Pekerjaan::Table, {}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto got = of(c.table, c.entry);
        // Ends the whole test on an empty result, before got is dereferenced.
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->residents, c.residents);
        // The flag goes with the list, not the count: occupation has it at 2, at 0 and for an
        // empty entry.
        EXPECT_EQ(got->recap, c.recap);
        EXPECT_FALSE(got->keptByAnother);
    }
    // Lists the register does not carry.
    EXPECT_FALSE(of(LahirTempat::Table, {{LahirTempat::Nama, "RUMAH"}}).has_value());
    // An empty result is not a count of zero: NELAYAN above gives a value with 0 residents.
    EXPECT_FALSE(of(PindahAlasan::Table, {{PindahAlasan::Nama, "PEKERJAAN"}}).has_value());
}

TEST_F(ListCarriers, AnotherEntryOfTheSameValueKeepsThem) {
    // Whether another entry shares a value must depend on the three rows below alone.
    set->remove(QString::fromUtf8(lookup::Pekerjaan::Table), {});
    for (const char* v : {"PETANI", "Petani", "BURUH"}) {
        std::vector<QVariant> row(size_t(set->fieldCount(QString::fromUtf8(lookup::Pekerjaan::Table))));
        row[lookup::Pekerjaan::Nama] = QString::fromUtf8(v);
        set->insert(QString::fromUtf8(lookup::Pekerjaan::Table), row);
    }
    const auto petani = of(lookup::Pekerjaan::Table, {{lookup::Pekerjaan::Nama, "PETANI"}});
    ASSERT_TRUE(petani.has_value());
    EXPECT_EQ(petani->residents, 2);
    // PETANI and Petani are one value with letter case aside, so either entry still covers both
    // residents.
    EXPECT_TRUE(petani->keptByAnother);
    const auto buruh = of(lookup::Pekerjaan::Table, {{lookup::Pekerjaan::Nama, "BURUH"}});
    ASSERT_TRUE(buruh.has_value());
    // The single BURUH row is the entry itself and does not count as another.
    EXPECT_FALSE(buruh->keptByAnother);
}

// The count is one look-up in an index of the field (made on first use), not a read of every
// resident.
TEST_F(ListCarriers, TheCountReadsTheIndexNotTheRegister) {
    // The first tuple spells out its type because the bare braces after it give the compiler
    // nothing to deduce from.
    for (const auto& [table, field, value] :
         {std::tuple<const char*, int, QString>{lookup::Pekerjaan::Table, lookup::Pekerjaan::Nama, "PETANI"},
          {lookup::Pekerjaan::Table, lookup::Pekerjaan::Nama, QString::fromUtf8("Étudiant")},
          {lookup::GelarDepan::Table, lookup::GelarDepan::Nama, "Dr."},
          {lookup::Dukuh::Table, lookup::Dukuh::Nama, "KRAJAN"}}) {
        SCOPED_TRACE(value.toStdString());
        // A fresh log for each value, so the one entry expected belongs to the count just made.
        StatementLog log(*pdd);
        ASSERT_TRUE(of(table, {{field, value}}).has_value());
        ASSERT_EQ(log.selects.size(), 1) << log.selects.join('\n').toStdString();
        QStringList plan;
        for (const auto& row : pdd->query(QStringLiteral("EXPLAIN QUERY PLAN ") + log.selects[0]))
            plan << db::asText(row.back());
        // A single step means no further scan, subquery or sort beside the look-up.
        ASSERT_EQ(plan.size(), 1) << plan.join('\n').toStdString();
        // INDEX is looked for separately so that a COVERING INDEX passes too, while a search by
        // INTEGER PRIMARY KEY does not.
        EXPECT_TRUE(plan[0].startsWith(QLatin1String("SEARCH PENDUDUK USING")) &&
                    plan[0].contains(QLatin1String("INDEX")))
            << plan[0].toStdString();
    }
}

}  // namespace
