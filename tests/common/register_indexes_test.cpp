// The look-ups that compare register numbers by value or lists by hamlet find their rows through
// indexes of penduduk.mdb, not by reading the whole register; an older file gets the indexes at
// start-up, and a damaged one is passed over untouched.

#include "support/ResidentRow.h"
#include "support/TempOffice.h"
#include "common/Layouts.h"
#include "common/RegisterIds.h"
#include "common/RegisterIndexes.h"
#include "common/RwRtLists.h"
#include "events/OrangTua.h"
#include "platform/db/Database.h"

#include <QCryptographicHash>
#include <QFile>

#include <sqlite3.h>

namespace {

// Every SELECT statement the connection runs, as the engine expands it (values included).
class StatementLog {
public:
    explicit StatementLog(db::Database& d) : h_(d.handle()) {
        sqlite3_trace_v2(h_, SQLITE_TRACE_STMT, &StatementLog::onStatement, this);
    }
    ~StatementLog() { sqlite3_trace_v2(h_, 0, nullptr, nullptr); }
    QStringList selects;

private:
    static int onStatement(unsigned, void* self, void* st, void*) {
        char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(st));
        const QString text = QString::fromUtf8(sql ? sql : "");
        sqlite3_free(sql);
        if (text.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) &&
            !text.contains(QLatin1String("sqlite_master")) && !text.contains(QLatin1String("pragma_")))
            static_cast<StatementLog*>(self)->selects << text;
        return 0;
    }
    sqlite3* h_;
};

// The tables a statement reads by scanning them whole (EXPLAIN QUERY PLAN's "SCAN <table>"; the
// rows of its own subquery are no table).
QStringList scans(db::Database& d, const QString& sql) {
    QStringList out;
    for (const auto& row : d.query(QStringLiteral("EXPLAIN QUERY PLAN ") + sql)) {
        const QString detail = db::asText(row.back());
        if (detail.startsWith(QLatin1String("SCAN ")) && !detail.contains(QLatin1String("USING")) &&
            !detail.startsWith(QLatin1String("SCAN (subquery")))
            out << detail;
    }
    return out;
}

class RegisterIndexesTest : public OfficeTest {
protected:
    void SetUp() override {
        OfficeTest::SetUp();
        pdd = office->open(QString::fromUtf8(dbfile::Penduduk));
        ResidentRow("000012").set(Penduduk::KTP, "3202100101900001").set(Penduduk::Nama, "AYAH")
            .set("Dukuh", "Krajan").set("RW", "01").set("RT", "003").insertInto(*pdd);
        ResidentRow(" 0031").set(Penduduk::Nama, "PERGI").insertInto(*pdd, QString::fromUtf8(Pindah::Table));
    }

    // Runs the look-ups and returns every whole-table read among their statements.
    QStringList lookUpScans() {
        StatementLog log(*pdd);
        EXPECT_EQ(orangtua::find(*pdd, true, "12").size(), 1u);
        EXPECT_EQ(registerids::whyTaken(*pdd, "31", ""), "No. Induk 31 sudah dipakai oleh PERGI (pindah)");
        EXPECT_EQ(registerids::whyTaken(*pdd, "77", "3299999999999999"), "");
        EXPECT_EQ(rwrt::rwOf(*pdd, "KRAJAN"), QStringList{"01"});
        EXPECT_EQ(rwrt::rtOf(*pdd, "krajan", "01"), QStringList{"003"});
        QStringList out;
        for (const QString& sql : log.selects)
            for (const QString& s : scans(*pdd, sql)) out << s + QStringLiteral(" in: ") + sql;
        EXPECT_GE(log.selects.size(), 5);
        return out;
    }

    db::DatabasePtr pdd;
};

TEST_F(RegisterIndexesTest, LookUpsByNumberValueAndHamletReadNoTableWhole) {
    const QStringList s = lookUpScans();
    EXPECT_TRUE(s.isEmpty()) << s.join('\n').toStdString();
}

TEST_F(RegisterIndexesTest, RwAndRtListsOfferEachValueOnceInTheOrderItFirstAppears) {
    // Stored order unlike sorted order, a value again later, a hamlet in other letter case,
    // rows without a value (null and the empty text add nothing), other hamlets and RWs.
    const struct { const char* dukuh; QVariant rw; QVariant rt; } rows[] = {
        {"Sawah", "03", "009"},  {"krajan", "07", "002"}, {"Krajan", "02", "005"},
        {"KRAJAN", "07", "001"}, {"Krajan", QVariant(), "004"}, {"Krajan", "", "003"},
        {"Krajan ", "09", "001"}, {"Krajan", "02", "005"}, {"Krajan", "07", QVariant()},
        {"Krajan", "07", "002"}, {"Krajan", "10", "008"}};
    int n = 100;
    for (const auto& r : rows)
        ResidentRow(QString::number(++n)).set("Dukuh", r.dukuh).set("RW", r.rw).set("RT", r.rt)
            .insertInto(*pdd);
    // The fixture's first row: Krajan, RW 01, RT 003.
    EXPECT_EQ(rwrt::rwOf(*pdd, "krajan"), QStringList({"01", "07", "02", "10"}));
    EXPECT_EQ(rwrt::rtOf(*pdd, "Krajan", "07"), QStringList({"002", "001"}));
    EXPECT_EQ(rwrt::rtOf(*pdd, "KRAJAN", "02"), QStringList({"005"}));
    EXPECT_EQ(rwrt::rtOf(*pdd, "Krajan", ""), QStringList({"003"}));
    EXPECT_EQ(rwrt::rwOf(*pdd, "Krajan "), QStringList({"09"}));
    EXPECT_TRUE(rwrt::rwOf(*pdd, "Sungai").isEmpty());
    EXPECT_TRUE(rwrt::rtOf(*pdd, "Krajan", "7").isEmpty());
}

// A hamlet written with letters beyond ASCII is found in either case.
TEST_F(RegisterIndexesTest, AnAccentedHamletIsFoundInEitherCase) {
    ResidentRow("201").set("Dukuh", QString::fromUtf8("émile")).set("RW", "04").set("RT", "001").insertInto(*pdd);
    ResidentRow("202").set("Dukuh", QString::fromUtf8("ÉMILE")).set("RW", "05").set("RT", "002").insertInto(*pdd);
    ResidentRow("203").set("Dukuh", QString::fromUtf8("Émile")).set("RW", "04").set("RT", "003").insertInto(*pdd);
    EXPECT_EQ(rwrt::rwOf(*pdd, QString::fromUtf8("Émile")), QStringList({"04", "05"}));
    EXPECT_EQ(rwrt::rtOf(*pdd, QString::fromUtf8("ÉMILE"), "04"), QStringList({"001", "003"}));
}

// The indexes use only the engine's own functions: a program with a plain connection (no
// function of ours) still writes the register.
TEST_F(RegisterIndexesTest, APlainConnectionStillWritesTheRegister) {
    ResidentRow("301").set("Dukuh", QString::fromUtf8("émile")).set("RW", "04").insertInto(*pdd);
    sqlite3* plain = nullptr;
    ASSERT_EQ(sqlite3_open(pdd->path().toUtf8().constData(), &plain), SQLITE_OK);
    char* err = nullptr;
    EXPECT_EQ(sqlite3_exec(plain,
                           "INSERT INTO \"PENDUDUK\" (\"No.Induk\", \"Dukuh\", \"RW\") VALUES ('302', 'Ünal', '05');"
                           "UPDATE \"PENDUDUK\" SET \"Dukuh\" = 'ÉMILE' WHERE \"No.Induk\" = '301';"
                           "DELETE FROM \"PENDUDUK\" WHERE \"No.Induk\" = '302';",
                           nullptr, nullptr, &err),
              SQLITE_OK)
        << (err ? err : "");
    sqlite3_free(err);
    sqlite3_close(plain);
    EXPECT_EQ(rwrt::rwOf(*pdd, QString::fromUtf8("émile")), QStringList{"04"});
}

TEST_F(RegisterIndexesTest, AnOlderFileGetsTheIndexesOnceAndTheLookUpsUseThem) {
    // A file of an older version: the indexes on expressions are not there.
    for (const auto& row : pdd->query("SELECT name FROM sqlite_master WHERE type = 'index' AND "
                                      "(sql LIKE '%(%(%' OR (tbl_name <> 'PENDUDUK' AND name LIKE 'ix %'))"))
        pdd->exec("DROP INDEX " + db::quotedName(db::asText(row[0])));
    EXPECT_FALSE(lookUpScans().isEmpty());   // without them the register is read whole

    registerindexes::ensure(*pdd);
    EXPECT_TRUE(lookUpScans().isEmpty());
    const auto count = [&] { return pdd->query("SELECT count(*) FROM sqlite_master WHERE type = 'index'")[0][0]; };
    const QVariant before = count();
    registerindexes::ensure(*pdd);   // a second time changes nothing
    EXPECT_EQ(count(), before);
}

TEST_F(RegisterIndexesTest, AShortRegisterIsPassedOverAndLeftAsItWas) {
    const QString path = office->path("pendek.mdb");
    {
        auto d = db::Database::open(path, true);
        d->createTable({"PENDUDUK", {{"Kode Rekam", db::FieldType::Text, 20}, {"No.Induk", db::FieldType::Text, 20}}});
        d->insert("PENDUDUK", {"1", "000001"});
    }
    const auto hash = [&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    };
    const QByteArray before = hash();
    {
        // The register number is there, the rest is not: a file the program finds damaged is
        // written nothing, not even the index its register number could have.
        auto d = db::Database::open(path);
        EXPECT_NO_THROW(registerindexes::ensure(*d));
    }
    EXPECT_EQ(hash(), before);
}

}  // namespace
