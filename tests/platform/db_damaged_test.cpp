// Files that are no database or lack a table or a field the program expects: every positional
// access, and every statement of the program, says which file and what it lacks, and nothing
// reads past the end of a row.
#include "db_fixture.h"

#include "platform/db/RowReader.h"

#include <QFile>

#include <functional>
#include <tuple>

using namespace db;

namespace {

class DamagedDbTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // A register of an older or damaged file: two fields where the program knows six.
        pdd = Database::open(dir.filePath("penduduk.mdb"), true);
        pdd->createTable({"PENDUDUK", {{"Kode Rekam", FieldType::Text, 20}, {"No Induk", FieldType::Text, 20}}});
        pdd->insert("PENDUDUK", {"A", "000001"});
        auto log = Database::open(dir.filePath("desalog.dll"), true);
        log->createTable({"Log Surat", {{"Tanggal", FieldType::Date, 0}}});
    }
    // The program's own idea of the register: six fields.
    static TableLayout expected() {
        TableLayout l{"PENDUDUK", {}};
        for (const char* n : {"Kode Rekam", "No Induk", "NIK", "No KK", "Urut KK", "Nama"})
            l.fields.push_back({n, FieldType::Text, 20});
        return l;
    }
    QTemporaryDir dir;
    DatabasePtr pdd;
};

// Runs f and returns the DamagedFile it throws (file and what is missing), failing otherwise.
std::pair<QString, QString> damaged(const std::function<void()>& f) {
    try {
        f();
    } catch (const DamagedFile& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Berkas %1 rusak atau versi lama: %2").arg(e.file(), e.missing()));
        return {e.file(), e.missing()};
    } catch (const std::exception& e) {
        ADD_FAILURE() << "not a DamagedFile: " << e.what();
        return {};
    }
    ADD_FAILURE() << "nothing thrown";
    return {};
}

}  // namespace

TEST_F(DamagedDbTest, EveryPositionalAccessPastAShortTableNamesFileTableAndPosition) {
    const QString sixth = QStringLiteral("tabel \"PENDUDUK\" tidak punya field ke-6 (hanya 2 field)");
    const std::pair<QString, QString> want{"penduduk.mdb", sixth};
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"field", [&] { pdd->field("PENDUDUK", 5); }},
        {"layout().at", [&] { pdd->layout("PENDUDUK").at(5); }},
        {"select row", [&] { (void)pdd->select("PENDUDUK").at(0)[5]; }},
        {"recordset field", [&] { Recordset rs(pdd, "PENDUDUK"); rs.field(5); }},
        {"recordset setField", [&] { Recordset rs(pdd, "PENDUDUK"); rs.edit(); rs.setField(5, "X"); }},
        {"criteria", [&] { pdd->count("PENDUDUK", Criteria::eq(5, "X")); }},
        {"sort", [&] { pdd->select("PENDUDUK", {}, {{5, false}}); }},
        {"update", [&] { pdd->update("PENDUDUK", {}, {{5, "X"}}); }},
        {"insert", [&] { pdd->insert("PENDUDUK", {"B", "2", "3", "4", "5", "6"}); }},
        {"index", [&] { pdd->createIndex("PENDUDUK", 5); }},
        {"require", [&] { pdd->require(expected()); }},
    };
    for (const auto& [name, f] : cases) EXPECT_EQ(damaged(f), want) << name;
    // Nothing was written by the refused writes.
    EXPECT_EQ(pdd->count("PENDUDUK"), 1);
    EXPECT_EQ(pdd->select("PENDUDUK")[0][1].toString(), "000001");
    EXPECT_NO_THROW(pdd->field("PENDUDUK", 1));
    EXPECT_NO_THROW(pdd->require({"PENDUDUK", {{"Kode Rekam", FieldType::Text, 20}}}));
}

TEST_F(DamagedDbTest, AMissingTableIsADamagedFileToo) {
    const std::pair<QString, QString> want{"penduduk.mdb", "tabel \"Setingan\" tidak ada"};
    EXPECT_EQ(damaged([&] { pdd->layout("Setingan"); }), want);
    EXPECT_EQ(damaged([&] { pdd->select("Setingan"); }), want);
    EXPECT_EQ(damaged([&] { Recordset rs(pdd, "Setingan"); }), want);
    EXPECT_EQ(damaged([&] { pdd->require({"Setingan", {{"Desa", FieldType::Text, 20}}}); }), want);
}

TEST_F(DamagedDbTest, AnAttachedFileIsNamedByItsOwnName) {
    pdd->attach(dir.filePath("desalog.dll"), "log");
    EXPECT_EQ(damaged([&] { pdd->field("log.Log Surat", 2); }),
              std::make_pair(QString("desalog.dll"), QString("tabel \"Log Surat\" tidak punya field ke-3 (hanya 1 field)")));
    EXPECT_EQ(damaged([&] { pdd->select("log.Catatan"); }),
              std::make_pair(QString("desalog.dll"), QString("tabel \"Catatan\" tidak ada")));
}

TEST_F(DamagedDbTest, ABadPositionInTheProgramsOwnLayoutIsNoDamagedFile) {
    const TableLayout own = expected();
    EXPECT_NO_THROW(own.at(5));
    for (int pos : {6, -1}) {
        try {
            own.at(pos);
            ADD_FAILURE() << pos;
        } catch (const DamagedFile&) {
            ADD_FAILURE() << "the program's own layout is no file: " << pos;
        } catch (const Error&) {
        }
    }
    // A negative position is a fault of the program, even on a file's table.
    EXPECT_THROW(pdd->field("PENDUDUK", -1), Error);
    EXPECT_FALSE([&] { try { pdd->field("PENDUDUK", -1); } catch (const DamagedFile&) { return true; } catch (...) {} return false; }());
}

TEST_F(DamagedDbTest, ADoubleQuotedNameThatIsNoColumnIsAnError) {
    // Not read as the text "Nama": a missing column must never pass as its own name.
    EXPECT_THROW(pdd->query("SELECT \"Nama\" FROM \"PENDUDUK\""), Error);
    EXPECT_THROW(pdd->query("SELECT count(*) FROM \"PENDUDUK\" WHERE \"No Induk\" = \"000001\""), Error);
    EXPECT_THROW(pdd->exec("CREATE INDEX ix ON \"PENDUDUK\" (\"Nama\")"), Error);
    EXPECT_EQ(pdd->query("SELECT \"No Induk\" FROM \"PENDUDUK\" WHERE \"No Induk\" = '000001'").size(), 1u);
    // The same holds on a file attached to the connection.
    pdd->attach(dir.filePath("desalog.dll"), "log");
    EXPECT_THROW(pdd->query("SELECT \"Uraian\" FROM log.\"Log Surat\""), Error);
}

TEST_F(DamagedDbTest, AFileThatIsNoDatabaseIsADamagedFileAtOpenAndAtAttach) {
    for (const char* name : {"desa.msg", "Teks.mdb"}) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("Bukan database sama sekali.\n").repeated(50));
    }
    const std::pair<QString, QString> notADatabase{"desa.msg", "bukan berkas database"};
    EXPECT_EQ(damaged([&] { Database::open(dir.filePath("desa.msg")); }), notADatabase);
    // Attached to a sound file: named by its own name, and the connection stays usable.
    EXPECT_EQ(damaged([&] { pdd->attach(dir.filePath("Teks.mdb"), "teks"); }),
              std::make_pair(QString("Teks.mdb"), QString("bukan berkas database")));
    EXPECT_FALSE(pdd->isAttached("teks"));
    EXPECT_EQ(pdd->count("PENDUDUK"), 1);
    // A missing file is no damaged file: it is not there at all.
    try {
        Database::open(dir.filePath("tidak-ada.mdb"));
        ADD_FAILURE() << "opened";
    } catch (const DamagedFile&) {
        ADD_FAILURE() << "a missing file is no damaged file";
    } catch (const Error&) {
    }
}

TEST_F(DamagedDbTest, StatementsOfTheProgramNameTheFileNotTheEngine) {
    pdd->attach(dir.filePath("desalog.dll"), "log");
    const std::vector<std::tuple<const char*, std::function<void()>, QString, QString>> cases = {
        {"missing table", [&] { pdd->query("SELECT max(\"No Bukti\") FROM \"Jurnal\""); },
         "penduduk.mdb, desalog.dll", "tabel \"Jurnal\" tidak ada"},
        {"missing table of an attached file", [&] { pdd->query("SELECT * FROM log.\"Jurnal\""); },
         "desalog.dll", "tabel \"Jurnal\" tidak ada"},
        {"missing table, exec", [&] { pdd->exec("DELETE FROM \"Jurnal\""); },
         "penduduk.mdb, desalog.dll", "tabel \"Jurnal\" tidak ada"},
        {"missing field", [&] { pdd->query("SELECT \"Nama\" FROM \"PENDUDUK\""); },
         "penduduk.mdb, desalog.dll", "field \"Nama\" tidak ada"},
    };
    for (const auto& [name, f, file, missing] : cases) EXPECT_EQ(damaged(f), std::make_pair(file, missing)) << name;
    pdd->detach("log");
    EXPECT_EQ(damaged([&] { pdd->query("SELECT * FROM \"Jurnal\""); }),
              std::make_pair(QString("penduduk.mdb"), QString("tabel \"Jurnal\" tidak ada")));
    // Other failures keep the engine's words: they are no damaged file.
    try {
        pdd->exec("CREATE TABLE \"PENDUDUK\" (x)");
        ADD_FAILURE() << "created";
    } catch (const DamagedFile& e) {
        ADD_FAILURE() << e.what();
    } catch (const Error&) {
    }
}

TEST_F(DamagedDbTest, AFieldOfAShortRowAsTextIsADamagedFileNeverAnEmptyText) {
    const QString sixth = QStringLiteral("tabel \"PENDUDUK\" tidak punya field ke-6 (hanya 2 field)");
    const std::pair<QString, QString> want{"penduduk.mdb", sixth};
    EXPECT_EQ(damaged([&] { textAt(pdd->select("PENDUDUK").at(0), 5); }), want);
    EXPECT_EQ(damaged([&] { Recordset rs(pdd, "PENDUDUK"); textAt(rs.row(), 5); }), want);
    EXPECT_EQ(damaged([&] { textAt(pdd->first("PENDUDUK", {})->second, 5); }), want);
    // The fields the row has read as before; a row not read, and a row of the program's own, give
    // empty text.
    EXPECT_EQ(textAt(pdd->select("PENDUDUK").at(0), 1), "000001");
    Recordset rs(pdd, "PENDUDUK");
    EXPECT_EQ(textAt(rs.row(), 1), "000001");
    EXPECT_EQ(textAt(Row(), 5), "");
    EXPECT_EQ(textAt(std::vector<QVariant>{QString("a")}, 5), "");
}

namespace {

// A text where a number or a date belongs that does not read as one (written by another
// program, or by hand): every reading path says which file, table and field, never 0, false or
// no date; a null or blank field reads as before.
TEST_F(DamagedDbTest, ATextThatIsNotItsFieldsKindIsADamagedFileOnEveryReadingPath) {
    const TableLayout l{"Tagihan",
                        {{"Nama", FieldType::Text, 20},
                         {"Posisi", FieldType::Integer, 0},
                         {"Pajak", FieldType::Currency, 0},
                         {"Luas", FieldType::Double, 0},
                         {"Lunas", FieldType::Bool, 0},
                         {"Tanggal Lahir", FieldType::Date, 0},
                         {"Dibayar", FieldType::DateTime, 0}}};
    pdd->createTable(l);
    const std::vector<std::tuple<int, const char*, const char*>> cases = {
        {1, "abc", "angka"}, {2, "abc", "angka"}, {3, "1,5x", "angka"}, {4, "mungkin", "ya/tidak"},
        {5, "xyz", "tanggal"}, {6, "kemarin", "tanggal dan jam"}};
    for (const auto& [field, stored, kind] : cases) {
        SCOPED_TRACE(l.fields[size_t(field)].name.toStdString());
        pdd->exec("DELETE FROM \"Tagihan\"");
        // Another program's write: the text goes in as it is, past the program's own checks.
        pdd->exec(QStringLiteral("INSERT INTO \"Tagihan\" (\"Nama\", %1) VALUES ('BUDI', ?)")
                      .arg(quotedName(l.fields[size_t(field)].name)),
                  {QString::fromLatin1(stored)});
        const std::pair<QString, QString> want{
            "penduduk.mdb", QStringLiteral("tabel \"Tagihan\": isi field \"%1\" bukan %2")
                                .arg(l.fields[size_t(field)].name, QString::fromLatin1(kind))};
        EXPECT_EQ(damaged([&] { pdd->select("Tagihan"); }), want);
        EXPECT_EQ(damaged([&] { pdd->first("Tagihan", {}); }), want);
        EXPECT_EQ(damaged([&] { Recordset rs(pdd, "Tagihan"); rs.field(field); }), want);
        EXPECT_EQ(damaged([&] { Recordset rs(pdd, "Tagihan"); rs.number(field); }), want);
        EXPECT_EQ(damaged([&] { Recordset rs(pdd, "Tagihan"); rs.row(); }), want);
        EXPECT_EQ(damaged([&] { Recordset rs(pdd, "Tagihan"); rs.edit(); }), want) << "nothing saved from it";
        EXPECT_EQ(damaged([&] {
                      RowReader rows(*pdd, "Tagihan");
                      std::vector<QVariant> row;
                      while (rows.next(row)) {}
                  }),
                  want);
        // The other fields of the row still read.
        Recordset rs(pdd, "Tagihan");
        EXPECT_EQ(rs.text(0), "BUDI");
    }
    // A null and a blank read as 0, false and no date, as always; good values as their kind.
    pdd->exec("DELETE FROM \"Tagihan\"");
    pdd->insert("Tagihan", {"KOSONG"});
    pdd->exec("INSERT INTO \"Tagihan\" VALUES ('SPASI', ' ', '', ' ', '', '', ' ')");
    pdd->exec("INSERT INTO \"Tagihan\" VALUES ('ISI', '3', '1500.5', 2, 'True', '2026-03-02', "
              "'2026-03-02 10:00:00')");
    const Rows rows = pdd->select("Tagihan");
    ASSERT_EQ(rows.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(asInteger(rows[size_t(i)][1]), 0);
        EXPECT_EQ(asNumber(rows[size_t(i)][2]), 0);
        EXPECT_FALSE(rows[size_t(i)][5].toDate().isValid());
    }
    EXPECT_EQ(rows[2][1].toLongLong(), 3);
    EXPECT_EQ(rows[2][2].toDouble(), 1500.5);
    EXPECT_EQ(rows[2][4].toBool(), true);
    EXPECT_EQ(rows[2][5].toDate(), QDate(2026, 3, 2));
    EXPECT_EQ(rows[2][6].toDateTime(), QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
    Recordset rs(pdd, "Tagihan");
    rs.moveLast();
    EXPECT_EQ(rs.date(5), QDate(2026, 3, 2));
    EXPECT_EQ(rs.integer(1), 3);
}

}  // namespace
