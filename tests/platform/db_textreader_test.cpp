// The row-by-row reader of texts: every column as asText gives it for the rows query() gives,
// nulls told from empty texts, and the file let go when the reader goes.
#include "db_fixture.h"

#include "platform/db/TextReader.h"

using namespace db;
using dbtest::DbTest;

namespace {
std::vector<std::vector<std::string>> readerTexts(const Database& db, const QString& sql,
                                                  const std::vector<QVariant>& params = {}) {
    std::vector<std::vector<std::string>> out;
    TextReader r(db, sql, params);
    while (r.next()) {
        std::vector<std::string> row;
        for (int c = 0; c < r.columns(); ++c) row.emplace_back(r.text(c));
        out.push_back(row);
    }
    EXPECT_FALSE(r.next());   // stays ended
    return out;
}
std::vector<std::vector<std::string>> queryTexts(const Database& db, const QString& sql,
                                                 const std::vector<QVariant>& params = {}) {
    std::vector<std::vector<std::string>> out;
    for (const auto& row : db.query(sql, params)) {
        std::vector<std::string> texts;
        for (const QVariant& v : row) texts.push_back(asText(v).toStdString());
        out.push_back(texts);
    }
    return out;
}
}  // namespace

TEST_F(DbTest, TextReaderReadsAsTextGivesIt) {
    db->exec("CREATE TABLE t (a, b)");
    db->exec("INSERT INTO t VALUES ('Budi', NULL), ('', 34), (2.5, 3.0), (-7, 1e20), "
             "(X'C3A9', 'Élan é'), (0.1, '007'), (NULL, 'x')");
    const QString sql = QStringLiteral("SELECT a, b FROM t ORDER BY rowid");
    const auto texts = readerTexts(*db, sql);
    EXPECT_EQ(texts, queryTexts(*db, sql));
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts[1][1], "34");
    EXPECT_EQ(texts[2][0], "2.5");
    EXPECT_EQ(texts[2][1], "3");         // a whole number kept as a real has no decimals
    EXPECT_EQ(texts[4][0], "\xC3\xA9");  // a blob as the text it holds
    EXPECT_EQ(texts[5][1], "007");       // a text of digits stays a text
    // Values bound, as query() binds them.
    const QString some = QStringLiteral("SELECT b FROM t WHERE rowid > ? AND rowid < ? ORDER BY rowid");
    EXPECT_EQ(readerTexts(*db, some, {1, 4}), queryTexts(*db, some, {1, 4}));
}

TEST_F(DbTest, TextReaderTellsNullsTextsAndOtherKindsApart) {
    db->exec("CREATE TABLE t (a)");
    db->exec("INSERT INTO t VALUES (NULL), (''), ('x')");
    db->exec("INSERT INTO t VALUES (7), (X'4C')");
    TextReader r(*db, QStringLiteral("SELECT a FROM t ORDER BY rowid"));
    struct Seen {
        bool null, text;
        std::string value;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    while (r.next()) seen.push_back({r.isNull(0), r.isText(0), std::string(r.text(0))});
    const std::vector<Seen> expected = {{true, false, ""}, {false, true, ""}, {false, true, "x"}, {false, false, "7"},
                                        {false, false, "L"}};
    EXPECT_EQ(seen, expected);
}

// A statement the engine refuses is an error; a reader not read to its end lets the file go
// when it is destroyed, so a write by another connection then succeeds.
TEST_F(DbTest, TextReaderFailsAndReleases) {
    EXPECT_THROW(TextReader(*db, QStringLiteral("SELECT nothing FROM nowhere")), Error);
    add({{"000001", "A"}, {"000002", "B"}});
    {
        TextReader r(*db, QStringLiteral("SELECT * FROM \"Data yang dihapus\""));
        ASSERT_TRUE(r.next());
    }
    auto writer = Database::open(path("desalog.dll"));
    writer->begin();
    EXPECT_NO_THROW(writer->insert(table, {"000003", "C"}));
    EXPECT_NO_THROW(writer->commit());
}
