// The settings rows a form's look-ups read: kept while the file is unchanged, read again after
// any write (this program's or another's), one state of the file for the reads of one look-up,
// an older file's short table read as it is, a missing table read as none.

#include "common/FormFiles.h"
#include "common/Layouts.h"
#include "platform/db/Database.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// How many statements the connection ran on a table.
class Reads {
public:
    Reads(db::Database& d, QString table) : h_(d.handle()), table_(std::move(table)) {
        sqlite3_trace_v2(h_, SQLITE_TRACE_STMT, &Reads::onStatement, this);
    }
    ~Reads() { sqlite3_trace_v2(h_, 0, nullptr, nullptr); }
    int count = 0;

private:
    static int onStatement(unsigned, void* self, void* st, void*) {
        auto* r = static_cast<Reads*>(self);
        const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(st));
        if (sql && QString::fromUtf8(sql).contains(r->table_) && QString::fromUtf8(sql).startsWith(QLatin1String("SELECT")))
            ++r->count;
        return 0;
    }
    sqlite3* h_;
    QString table_;
};

class SettingRows : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("setting.mdb");
        set = db::Database::open(path, true);
        set->createTable(layouts::setingan());
        std::vector<QVariant> row(Setingan::FieldCount);
        row[Setingan::Desa] = QStringLiteral("SUKAMAJU");
        set->insert(QString::fromUtf8(Setingan::Table), row);
    }
    QTemporaryDir dir;
    QString path;
    db::DatabasePtr set;
    formfiles::SettingRows rows;
};

TEST_F(SettingRows, KeptWhileTheFileIsUnchangedAndReadAgainAfterAWrite) {
    Reads reads(*set, QStringLiteral("Setingan"));
    EXPECT_EQ(db::textAt(rows.setingan(set), Setingan::Desa), "SUKAMAJU");
    const int first = reads.count;
    EXPECT_GE(first, 1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(db::textAt(rows.setingan(set), Setingan::Desa), "SUKAMAJU");
    EXPECT_EQ(reads.count, first) << "an unchanged file is not read again";

    // Another program (another connection) writes: the next read sees it.
    {
        auto other = db::Database::open(path);
        other->update(QString::fromUtf8(Setingan::Table), {}, {{Setingan::Desa, QStringLiteral("MEKARSARI")}});
    }
    EXPECT_EQ(db::textAt(rows.setingan(set), Setingan::Desa), "MEKARSARI");
    // This program through the same connection.
    set->update(QString::fromUtf8(Setingan::Table), {}, {{Setingan::Desa, QStringLiteral("CIBODAS")}});
    EXPECT_EQ(db::textAt(rows.setingan(set), Setingan::Desa), "CIBODAS");
}

TEST_F(SettingRows, OneLookUpSeesOneStateOfTheFile) {
    std::optional<db::RowCache::Hold> hold;
    rows.hold(set, hold);
    EXPECT_EQ(db::textAt(rows.setingan(set), Setingan::Desa), "SUKAMAJU");
    {
        auto other = db::Database::open(path);
        other->update(QString::fromUtf8(Setingan::Table), {}, {{Setingan::Desa, QStringLiteral("MEKARSARI")}});
    }
    EXPECT_EQ(db::textAt(rows.setingan(set), Setingan::Desa), "SUKAMAJU") << "held: the look-up's state";
    hold.reset();
    EXPECT_EQ(db::textAt(rows.setingan(set), Setingan::Desa), "MEKARSARI");
}

TEST_F(SettingRows, ShortTableReadAsItIsAndMissingTableAsNone) {
    // An older file whose entry defaults lack the later fields, and no sex list at all.
    set->exec(QStringLiteral("CREATE TABLE \"%1\" (\"%2\" TEXT(50))")
                  .arg(QString::fromUtf8(SetPenduduk::Table), layouts::setPenduduk().fields.front().name));
    set->exec(QStringLiteral("INSERT INTO \"%1\" VALUES ('ISLAM')").arg(QString::fromUtf8(SetPenduduk::Table)));
    const auto defaults = rows.rows(set, layouts::setPenduduk(), 1);
    ASSERT_EQ(defaults.size(), 1u);
    EXPECT_EQ(defaults.front().size(), 1u);
    EXPECT_EQ(db::textAt(defaults.front(), 0), "ISLAM");
    EXPECT_TRUE(rows.rows(set, layouts::lookupList(lookup::JenisKelamin::Table)).empty());
    // No file open: nothing, and nothing held.
    std::optional<db::RowCache::Hold> hold;
    rows.hold(nullptr, hold);
    EXPECT_FALSE(hold.has_value());
    EXPECT_TRUE(rows.setingan(nullptr).empty());
}

}  // namespace
