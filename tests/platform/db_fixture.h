/*
 * Gives each test a fresh desalog.dll holding one empty table, and lets rows and criteria name its
 * columns by position through F.
 */
#pragma once
// A small table with every field type and names that need quoting, in a temporary folder.
#include "platform/db/Database.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dbtest {

namespace F {
// Same order as the fields in wargaLayout, since rows are indexed by these values: Catatan is 8,
// the ninth field there, and Count comes out as 11, the size of a full row.
enum : int { NoInduk = 0, Nama, GolDarah, TanggalLahir, JamMasuk, Umur, Iuran, Aktif, Catatan, Berat,
             Sebutan, Count };
}

inline db::TableLayout wargaLayout(const QString& name = QStringLiteral("Data yang dihapus")) {
    using db::FieldType;
    return {name,
            {{"No.Induk", FieldType::Text, 6},
             {"Nama", FieldType::Text, 10},
             {"Gol.Darah", FieldType::Text, 2},
             {"Tanggal Lahir", FieldType::Date, 0},
             {"Jam Masuk", FieldType::DateTime, 0},
             {"Umur", FieldType::Integer, 0},
             {"Iuran", FieldType::Currency, 0},
             {"Aktif", FieldType::Bool, 0},
             {"Catatan", FieldType::Memo, 0},
             {"Berat", FieldType::Double, 0},
             {"Sebut \"nama\"", FieldType::Text, 20}}};
}

class DbTest : public ::testing::Test {
protected:
    // An override has to call this first: until it has run, db is null and the table does not
    // exist.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        db = db::Database::open(path("desalog.dll"), true);
        db->createTable(wargaLayout());
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    // Rows: register number and name; the rest null.
    void add(std::initializer_list<std::pair<const char*, const char*>> rows) {
        for (const auto& [induk, nama] : rows) db->insert(table, {QString(induk), QString::fromUtf8(nama)});
    }
    // Declared before db so that it is destroyed after it: the fixture lets go of its connection
    // before the folder is removed.
    QTemporaryDir dir;
    db::DatabasePtr db;
    // Must equal the default name in wargaLayout, the table SetUp creates.
    const QString table = QStringLiteral("Data yang dihapus");
};

}  // namespace dbtest
