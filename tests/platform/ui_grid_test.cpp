// Bound grid over a table, a query and memory rows.
#include "platform/ui/BoundGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QFontMetrics>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QTemporaryDir>
#include <QScreen>
#include <gtest/gtest.h>

#include "platform/ui/ScriptedDialogs.h"
#include "support/GridSight.h"

namespace {

namespace Warga {
enum : int { NoInduk = 0, Nama, Lahir, Umur };
}

class GridUi : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        db = db::Database::open(dir.filePath("penduduk.mdb"), true);
        db->createTable({"WARGA",
                         {{"NoInduk", db::FieldType::Text, 6},
                          {"Nama", db::FieldType::Text, 30},
                          {"Lahir", db::FieldType::Date, 0},
                          {"Umur", db::FieldType::Integer, 0}}});
        ids.push_back(db->insert("WARGA", {"000003", "Citra", QDate(1990, 3, 4), 34}));
        ids.push_back(db->insert("WARGA", {"000001", "Adi", QDate(1985, 12, 1), 39}));
        ids.push_back(db->insert("WARGA", {"000002", "Budi", QVariant(), 5}));
    }
    QTemporaryDir dir;
    db::DatabasePtr db;
    std::vector<long long> ids;
    ui::BoundGrid grid;
};

TEST_F(GridUi, ShowsChosenColumnsOfATableAndItsCurrentRow) {
    QSignalSpy selected(&grid, &ui::BoundGrid::rowSelected);
    grid.bindTable(db, "WARGA", {{Warga::Nama, "Nama"}, {Warga::Lahir, "Tgl Lahir"}});
    ASSERT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.model()->columnCount(), 2);
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), "Tgl Lahir");
    EXPECT_EQ(grid.cellText(0, 0), "Citra");
    EXPECT_EQ(grid.cellText(1, 1), "01-12-1985");
    EXPECT_EQ(grid.cellText(2, 1), "");

    // Bound on the first row; the row holds every field of the table, by position.
    EXPECT_EQ(grid.currentRowIndex(), 0);
    ASSERT_EQ(selected.count(), 1);
    grid.setCurrentRowIndex(1);
    EXPECT_EQ(selected.last().at(0).toLongLong(), 1);
    EXPECT_EQ(db::asText(grid.currentValue(Warga::NoInduk)), "000001");
    EXPECT_EQ(grid.currentRow().size(), 4u);
    EXPECT_EQ(db::asInteger(grid.currentRow()[Warga::Umur]), 39);
    EXPECT_EQ(grid.currentRowId(), ids[1]);
    EXPECT_EQ(grid.rowId(7), -1);
    EXPECT_TRUE(grid.row(7).empty());
}

TEST_F(GridUi, AColumnPastTheFieldsOfAShortTableIsADamagedFileAndNoRowIsShown) {
    // An older or damaged file: WARGA without Lahir and Umur, its rows still there.
    db->dropTable("WARGA");
    db->createTable({"WARGA", {{"NoInduk", db::FieldType::Text, 6}, {"Nama", db::FieldType::Text, 30}}});
    db->insert("WARGA", {"000001", "Adi"});
    grid.bindTable(db, "WARGA", {{Warga::Nama, "Nama"}});
    ASSERT_EQ(grid.rowCount(), 1);
    try {
        grid.bindTable(db, "WARGA", {{Warga::Nama, "Nama"}, {Warga::Umur, "Umur"}});
        ADD_FAILURE() << "a column of blanks was bound";
    } catch (const db::DamagedFile& e) {
        EXPECT_EQ(e.file(), "penduduk.mdb");
        EXPECT_EQ(e.missing(), "tabel \"WARGA\" tidak punya field ke-4 (hanya 2 field)");
    }
    // Neither the rows before nor blanks: the grid shows nothing and writes nothing.
    EXPECT_EQ(grid.rowCount(), 0);
    EXPECT_EQ(grid.model()->columnCount(), 0);
    EXPECT_FALSE(grid.addRow({"X"}));
    EXPECT_EQ(db->count("WARGA"), 1);
}

TEST_F(GridUi, FilterSortAndRefresh) {
    grid.bindTable(db, "WARGA", {{Warga::NoInduk, "No"}, {Warga::Nama, "Nama"}},
                   {{Warga::Umur, db::Op::Gt, 10}}, {{Warga::NoInduk, false}});
    ASSERT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.cellText(0, 1), "Adi");
    EXPECT_EQ(grid.cellText(1, 1), "Citra");
    grid.setCurrentRowIndex(1);

    db->insert("WARGA", {"000000", "Dewi", QVariant(), 20});
    EXPECT_EQ(grid.rowCount(), 2);   // read again only on refresh
    grid.refresh();
    ASSERT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.cellText(0, 1), "Dewi");
    EXPECT_EQ(grid.currentRowIndex(), 1);

    QSignalSpy selected(&grid, &ui::BoundGrid::rowSelected);
    db->remove("WARGA", {});
    grid.refresh();
    EXPECT_EQ(grid.rowCount(), 0);
    EXPECT_EQ(grid.currentRowIndex(), -1);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.last().at(0).toLongLong(), -1);
    EXPECT_FALSE(grid.currentValue(Warga::Nama).isValid());
}

// Rows that cannot be read again are thrown into no handler: the grid shows none under its
// columns, paints why across its empty rows, and tells it once; read again, it shows them.
TEST_F(GridUi, ARefreshThatCannotReadShowsNoRowsAndSaysWhy) {
    auto& boxes = ui::ScriptedDialogs::install();
    grid.resize(400, 200);
    grid.bindTable(db, "WARGA", {{Warga::NoInduk, "No"}, {Warga::Nama, "Nama"}});
    grid.show();
    const QImage plainEmpty = [&] {
        ui::BoundGrid empty;
        empty.resize(grid.size());
        empty.bindTable(db, "WARGA", {{Warga::NoInduk, "No"}, {Warga::Nama, "Nama"}}, {{Warga::Umur, db::Op::Gt, 100}});
        empty.show();
        return empty.viewport()->grab().toImage();
    }();
    QSignalSpy selected(&grid, &ui::BoundGrid::rowSelected);
    db->exec("ALTER TABLE \"WARGA\" RENAME TO \"WARGA_LAMA\"");
    EXPECT_FALSE(grid.refresh());
    ASSERT_EQ(boxes.boxes.size(), 1u) << boxes.describe().toStdString();
    EXPECT_EQ(boxes.last().text, "Berkas penduduk.mdb rusak atau versi lama: tabel \"WARGA\" tidak ada");
    EXPECT_EQ(grid.rowCount(), 0);
    EXPECT_EQ(grid.model()->columnCount(), 2);
    EXPECT_EQ(grid.currentRowIndex(), -1);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.last().at(0).toLongLong(), -1);
    EXPECT_EQ(grid.readFailure(), boxes.last().text);
    EXPECT_NE(grid.viewport()->grab().toImage(), plainEmpty) << "the empty rows say why";

    db->exec("ALTER TABLE \"WARGA_LAMA\" RENAME TO \"WARGA\"");
    EXPECT_TRUE(grid.refresh());
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_TRUE(grid.readFailure().isEmpty());
    EXPECT_EQ(boxes.boxes.size(), 1u) << boxes.describe().toStdString();
}

TEST_F(GridUi, AllFieldsWhenNoColumnsAreGiven) {
    grid.bindTable(db, "WARGA");
    ASSERT_EQ(grid.model()->columnCount(), 4);
    EXPECT_EQ(grid.model()->headerData(3, Qt::Horizontal).toString(), "Umur");
    EXPECT_EQ(grid.cellText(2, 3), "5");
}

TEST_F(GridUi, QueryWithBoundValuesAndMemoryRows) {
    grid.bindQuery(db, "SELECT Nama, Umur FROM WARGA WHERE Umur >= ? ORDER BY Nama;", {30},
                   {{0, "Nama"}, {1, "Umur", 60, [](const QVariant& v) { return db::asText(v) + " th"; }}});
    ASSERT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.cellText(0, 0), "Adi");
    EXPECT_EQ(grid.cellText(1, 1), "34 th");
    EXPECT_EQ(grid.columnWidth(1), 60);
    EXPECT_EQ(grid.currentRowId(), -1);

    grid.bindRows({{"x", 1, QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9))},
                   {"y", 2, QDateTime(QDate(2026, 3, 6), QTime(0, 0))}},
                  {{1, "Angka"}, {2, "Dicatat"}});
    ASSERT_EQ(grid.rowCount(), 2);
    grid.setCurrentRowIndex(1);
    EXPECT_EQ(grid.currentValue(0).toString(), "y");
    EXPECT_EQ(grid.cellText(0, 0), "1");
    // Dates in the grid form of the office: "dd-mm-yyyy", the time when there is one.
    EXPECT_EQ(grid.cellText(0, 1), "05-03-2026 14:07:09");
    EXPECT_EQ(grid.cellText(1, 1), "06-03-2026");
}

TEST_F(GridUi, RowsInMemoryReplacedUnderTheSameColumns) {
    grid.resize(400, 300);
    grid.show();
    grid.bindRows({{"x", 1}, {"y", 2}, {"z", 3}}, {{0, "Kode"}, {1, "Angka", 70}});
    grid.setColumnWidth(0, 123);   // as the user widens a column
    grid.setCurrentRowIndex(2);
    QSignalSpy reset(grid.model(), &QAbstractItemModel::modelReset);
    QSignalSpy headerChanged(grid.model(), &QAbstractItemModel::headerDataChanged);

    grid.replaceRows({{"p", 10}, {"q", 20}});
    // The rows are the new ones, the first current; the columns, their captions and widths stay
    // (the header is not laid out anew for each set of rows).
    ASSERT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.cellText(1, 0), "q");
    EXPECT_EQ(grid.cellText(0, 1), "10");
    EXPECT_EQ(grid.currentRowIndex(), 0);
    EXPECT_EQ(grid.currentValue(0).toString(), "p");
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), "Angka");
    EXPECT_EQ(grid.columnWidth(0), 123);
    EXPECT_EQ(grid.columnWidth(1), 70);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(headerChanged.count(), 0);

    // No rows: no current row, told once.
    QSignalSpy selected(&grid, &ui::BoundGrid::rowSelected);
    grid.replaceRows({});
    EXPECT_EQ(grid.rowCount(), 0);
    EXPECT_EQ(grid.currentRowIndex(), -1);
    ASSERT_GE(selected.count(), 1);
    EXPECT_EQ(selected.last().at(0).toLongLong(), -1);
    grid.replaceRows({{"r", 5}});
    EXPECT_EQ(grid.currentRowIndex(), 0);
    EXPECT_EQ(selected.last().at(0).toLongLong(), 0);
}

TEST_F(GridUi, RowsReplacedOnAGridOfATableAreBoundUnderItsColumns) {
    grid.bindTable(db, "WARGA", {{Warga::Nama, "Nama"}});
    grid.replaceRows({{"a", "Eka"}});
    ASSERT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal).toString(), "Nama");
    EXPECT_EQ(grid.cellText(0, 0), "Eka");
    EXPECT_EQ(grid.currentRowId(), -1);   // rows in memory now
}

// A short list reads the rows in sight, then the rest of a block as it is scrolled to, every
// row once and in its place.
TEST_F(GridUi, AShortListReadsWhatItShowsThenTheRestOfItsBlock) {
    db->begin();
    for (int i = 0; i < 300; ++i) {   // the list's rows apart in the table
        db->insert("WARGA", {QString::number(i).rightJustified(6, '0'), QString("N%1").arg(i), QVariant(), i});
        db->insert("WARGA", {"x", "X", QVariant(), i});
    }
    db->commit();
    grid.resize(300, 8 * grid.verticalHeader()->defaultSectionSize());
    grid.bindTable(db, "WARGA", {{Warga::NoInduk, "No"}}, db::Criteria::prefix(Warga::Nama, "N"));
    ASSERT_EQ(grid.rowCount(), 300);
    const long long block = ui::BoundGrid::BlockRows;
    EXPECT_EQ(grid.cellText(0, 0), "000000");
    const long long first = grid.rowsRead();
    EXPECT_GE(first, 8);
    EXPECT_LT(first, block / 2) << "a list just bound reads what it shows";
    for (long long r = 0; r < 2 * block; ++r)
        ASSERT_EQ(grid.cellText(r, 0), QString::number(r).rightJustified(6, '0')) << r;
    EXPECT_EQ(grid.rowsRead(), 2 * block) << "every row read once";
    // Far down the list, and back to a row read before.
    EXPECT_EQ(grid.cellText(250, 0), "000250");
    EXPECT_EQ(grid.cellText(5, 0), "000005");
    EXPECT_LE(grid.rowsRead(), 2 * block + block);
}

TEST_F(GridUi, ManyRowsAreReadInBlocksAnywhere) {
    db->begin();
    for (int i = 0; i < 5000; ++i)
        db->insert("WARGA", {QString::number(i).rightJustified(6, '0'), QString("N%1").arg(i), QVariant(), i});
    db->commit();
    grid.bindTable(db, "WARGA", {{Warga::NoInduk, "No"}});
    ASSERT_EQ(grid.rowCount(), 5003);
    const long long block = ui::BoundGrid::BlockRows;
    EXPECT_LE(grid.rowsRead(), block) << "binding reads the first block at most";

    // Each read of a row not held reads its whole block, once.
    auto readsOf = [&](long long row, const char* expected) {
        const long long before = grid.rowsRead();
        EXPECT_EQ(grid.cellText(row, 0), expected) << row;
        return grid.rowsRead() - before;
    };
    readsOf(3, "000000");
    EXPECT_EQ(readsOf(5002, "004999"), 5003 % block) << "the last block is short";
    EXPECT_EQ(readsOf(2600, "002597"), block);
    EXPECT_EQ(readsOf(2600 / block * block, "002557"), 0) << "same block";
    EXPECT_EQ(readsOf(3, "000000"), 0) << "the first block is still held";

    // Blocks used last are kept: after BlocksKept others, the first block is read again (from
    // its first row to a screen past the row asked for).
    for (int b = 1; b <= ui::BoundGrid::BlocksKept; ++b) grid.cellText(b * block, 0);
    const long long again = readsOf(3, "000000");
    EXPECT_GE(again, 4);
    EXPECT_LE(again, block);
    EXPECT_LE(grid.rowsRead(), block * (ui::BoundGrid::BlocksKept + 4)) << "never the whole table";

    grid.setCurrentRowIndex(4000);
    EXPECT_EQ(db::asInteger(grid.currentValue(Warga::Umur)), 3997);
}

}  // namespace

namespace {

TEST_F(GridUi, EditableTableWritesEachEditDeletesAndAddsRows) {
    QSignalSpy failed(&grid, &ui::BoundGrid::writeFailed);
    grid.bindTable(db, "WARGA", {{Warga::NoInduk, "No"}, {Warga::Nama, "Nama"}, {Warga::Lahir, "Lahir"}});
    EXPECT_FALSE(grid.setCellText(0, 1, "Citra Dewi")) << "read-only until made editable";
    EXPECT_FALSE(grid.model()->flags(grid.model()->index(0, 1)) & Qt::ItemIsEditable);
    grid.setEditable(true);
    EXPECT_TRUE(grid.model()->flags(grid.model()->index(0, 1)) & Qt::ItemIsEditable);
    // Through the view's editor path as a user's edit goes.
    EXPECT_TRUE(grid.model()->setData(grid.model()->index(0, 1), "Citra Dewi", Qt::EditRole));
    EXPECT_EQ(db::asText(db->select("WARGA")[0][Warga::Nama]), "Citra Dewi");
    EXPECT_EQ(grid.cellText(0, 1), "Citra Dewi");
    EXPECT_TRUE(grid.setCellText(2, 2, "17-08-1995"));
    EXPECT_EQ(db->select("WARGA")[2][Warga::Lahir].toDate(), QDate(1995, 8, 17));
    EXPECT_TRUE(grid.setCellText(2, 2, ""));
    EXPECT_TRUE(db->select("WARGA")[2][Warga::Lahir].isNull());
    // Refused: too wide, and no date. Nothing changes and the grid says why.
    EXPECT_FALSE(grid.setCellText(1, 0, "1234567"));
    EXPECT_FALSE(grid.setCellText(1, 2, "kemarin"));
    EXPECT_EQ(failed.count(), 2);
    EXPECT_EQ(db::asText(db->select("WARGA")[1][Warga::NoInduk]), "000001");
    EXPECT_EQ(grid.cellText(1, 0), "000001");
    // Delete and add.
    grid.setCurrentRowIndex(1);
    EXPECT_TRUE(grid.deleteCurrentRow());
    ASSERT_EQ(db->count("WARGA"), 2);
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.cellText(1, 1), "Budi");
    EXPECT_TRUE(grid.addRow({"000009", "Eka"}));
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.currentRowIndex(), 2);
    EXPECT_EQ(db::asText(db->select("WARGA")[2][Warga::Nama]), "Eka");
    EXPECT_FALSE(grid.addRow({"terlalu panjang"}));
    EXPECT_EQ(failed.count(), 3);
    EXPECT_EQ(db->count("WARGA"), 3);
}

// Another program changes or deletes rows the grid shows: an edit or a deletion of such a row
// is refused (nothing written, the grid says why) and the grid shows the row as stored again.
TEST_F(GridUi, EditsOfARowChangedOrDeletedElsewhereAreRefused) {
    QSignalSpy failed(&grid, &ui::BoundGrid::writeFailed);
    QSignalSpy refused(&grid, &ui::BoundGrid::editRefused);
    grid.bindTable(db, "WARGA", {{Warga::NoInduk, "No"}, {Warga::Nama, "Nama"}, {Warga::Lahir, "Lahir"}});
    grid.setEditable(true);
    EXPECT_EQ(grid.cellText(0, 1), "Citra");
    EXPECT_EQ(grid.shownRow(0).rowid, ids[0]);
    EXPECT_EQ(grid.shownRow(0).fields, (std::vector<int>{Warga::NoInduk, Warga::Nama, Warga::Lahir}));
    auto elsewhere = db::Database::open(dir.filePath("penduduk.mdb"));

    // An edit of another cell of a row corrected elsewhere.
    elsewhere->update("WARGA", db::Criteria::eq(Warga::NoInduk, "000003"), {{Warga::Nama, "Citra Ayu"}});
    EXPECT_FALSE(grid.setCellText(0, 2, "17-08-1995"));
    ASSERT_EQ(failed.count(), 1);
    EXPECT_TRUE(failed.last().at(0).toString().contains("sudah diubah atau dihapus dari komputer lain"));
    EXPECT_TRUE(db->select("WARGA")[0][Warga::Lahir].toDate() == QDate(1990, 3, 4));
    EXPECT_EQ(grid.cellText(0, 1), "Citra Ayu");   // shown again
    EXPECT_TRUE(grid.setCellText(0, 2, "17-08-1995"));   // and now written
    EXPECT_EQ(db->select("WARGA")[0][Warga::Lahir].toDate(), QDate(1995, 8, 17));

    // A change of a field no column shows is no change of what was shown.
    elsewhere->update("WARGA", db::Criteria::eq(Warga::NoInduk, "000001"), {{Warga::Umur, 40}});
    EXPECT_TRUE(grid.setCellText(1, 1, "Adi Putra"));
    EXPECT_EQ(db->select("WARGA")[1][Warga::Umur].toInt(), 40);

    // The row opened for editing, committed after it was corrected elsewhere.
    grid.setCurrentRowIndex(1);
    EXPECT_EQ(grid.cellText(1, 1), "Adi Putra");   // what the row shows
    ASSERT_TRUE(grid.beginRowEdit());
    grid.model()->setData(grid.model()->index(1, 1), "Adi Saja", Qt::EditRole);
    elsewhere->update("WARGA", db::Criteria::eq(Warga::NoInduk, "000001"), {{Warga::Nama, "Adi Baru"}});
    EXPECT_FALSE(grid.commitRowEdit());
    EXPECT_EQ(refused.count(), 1);
    EXPECT_EQ(db::asText(db->select("WARGA")[1][Warga::Nama]), "Adi Baru");
    grid.endRowEdit();

    // The last row deleted and its rowid given to a new row: neither edited nor deleted.
    EXPECT_EQ(grid.cellText(2, 1), "Budi");
    elsewhere->remove("WARGA", db::Criteria::eq(Warga::NoInduk, "000002"));
    ASSERT_EQ(elsewhere->insert("WARGA", {"000009", "Eka"}), ids[2]);
    EXPECT_FALSE(grid.setCellText(2, 1, "Budi Santoso"));
    grid.refresh();
    EXPECT_EQ(grid.cellText(2, 1), "Eka");
    elsewhere->update("WARGA", db::Criteria::eq(Warga::NoInduk, "000009"), {{Warga::Nama, "Eka Putri"}});
    grid.setCurrentRowIndex(2);
    EXPECT_FALSE(grid.deleteCurrentRow());
    EXPECT_EQ(db->count("WARGA"), 3);
    EXPECT_EQ(grid.cellText(2, 1), "Eka Putri");   // shown again
    EXPECT_TRUE(grid.deleteCurrentRow());
    EXPECT_EQ(db->count("WARGA"), 2);
}

TEST_F(GridUi, EditableMemoryRowsChangeInPlace) {
    grid.bindRows({{"a", "Adi"}, {"b", "Budi"}}, {{0, "Kode"}, {1, "Nama"}});
    grid.setEditable(true);
    EXPECT_TRUE(grid.setCellText(1, 1, "Budiman"));
    EXPECT_EQ(grid.row(1)[1].toString(), "Budiman");
    grid.setCurrentRowIndex(0);
    EXPECT_TRUE(grid.deleteCurrentRow());
    ASSERT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.cellText(0, 1), "Budiman");
    EXPECT_TRUE(grid.addRow({"c", "Citra"}));
    EXPECT_EQ(grid.rowCount(), 2);
    grid.refresh();   // reading again keeps what was changed
    EXPECT_EQ(grid.cellText(1, 1), "Citra");
}

}  // namespace

// Each column shows the widest value of the rows in sight whole, the rows out of sight unread and
// unmeasured; a row scrolled into sight widens its column, which does not narrow again when the
// wide row goes, nor when the rows are read again.
TEST_F(GridUi, ColumnsGrowToTheWidestValueInSightAsRowsComeIntoSight) {
    const QString nearName = QStringLiteral("SITI AMINAH BINTI ABDULLAH");
    const QString farName = QStringLiteral("MUHAMMAD RIZKY PRATAMA WIBOWO");
    db->begin();
    for (int i = 0; i < 2000; ++i)
        db->insert("WARGA", {QString::number(10 + i).rightJustified(6, '0'),
                             i == 1 ? nearName : i == 1500 ? farName : QString("N%1").arg(i), QVariant(), i});
    db->commit();
    grid.resize(400, 10 * grid.verticalHeader()->defaultSectionSize());
    grid.show();
    // The name column is given a width far too small for the names; the number column none.
    grid.bindTable(db, "WARGA", {{Warga::NoInduk, "No"}, {Warga::Nama, "Nama", ui::widthForChars(3)}},
                   {}, {{Warga::Umur}});
    QApplication::processEvents();
    ASSERT_EQ(grid.rowCount(), 2003);
    EXPECT_TRUE(support::cutInSight(&grid).isEmpty()) << support::cutInSight(&grid).join('\n').toStdString();
    EXPECT_GE(grid.columnWidth(1), support::wholeWidth(&grid, nearName));
    EXPECT_LT(grid.columnWidth(1), support::wholeWidth(&grid, farName)) << "a row out of sight was measured";
    EXPECT_LE(grid.rowsRead(), ui::BoundGrid::BlockRows) << "only the rows in sight are read";

    // Far down the register: the wide name comes into sight and its column takes it whole.
    const long long before = grid.rowsRead();
    grid.setCurrentRowIndex(1500 + 3);
    QApplication::processEvents();
    EXPECT_EQ(grid.cellText(1503, 1), farName);
    EXPECT_TRUE(support::cutInSight(&grid).isEmpty()) << support::cutInSight(&grid).join('\n').toStdString();
    EXPECT_GE(grid.columnWidth(1), support::wholeWidth(&grid, farName));
    EXPECT_LE(grid.rowsRead() - before, 2 * ui::BoundGrid::BlockRows) << "the register was walked to measure it";

    // Back at the top, and the rows read again: the column stays as wide.
    const int wide = grid.columnWidth(1);
    grid.setCurrentRowIndex(0);
    QApplication::processEvents();
    EXPECT_EQ(grid.columnWidth(1), wide);
    grid.refresh();
    QApplication::processEvents();
    EXPECT_EQ(grid.columnWidth(1), wide) << "reading the rows again narrowed the column";
}

// A width the user drags a column to on the header stays whatever comes into sight; a width a
// form sets is only the least its values start from. No column grows past the screen's width.
TEST_F(GridUi, AWidthTheUserDragsStaysAndNoColumnIsWiderThanTheScreen) {
    grid.resize(500, 300);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    const QString endless(3000, QLatin1Char('W'));
    grid.bindRows({{"a", endless, "b"}, {"c", "d", "e"}}, {{0, "Satu"}, {1, "Dua"}, {2, "Tiga"}});
    QApplication::processEvents();
    const int screen = grid.screen()->availableGeometry().width();
    EXPECT_LE(grid.columnWidth(1), screen);
    EXPECT_GT(grid.columnWidth(1), screen / 2) << "the long value was not measured";

    // The user drags the first column's right edge to the left, to 40 pixels.
    QHeaderView* header = grid.horizontalHeader();
    const int edge = header->sectionViewportPosition(0) + header->sectionSize(0) - 1;
    const int y = header->height() / 2;
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(edge, y));
    QMouseEvent move(QEvent::MouseMove, QPointF(edge - (header->sectionSize(0) - 40), y),
                     header->viewport()->mapToGlobal(QPointF(edge - (header->sectionSize(0) - 40), y)),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(header->viewport(), &move);
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(edge - (header->sectionSize(0) - 40), y));
    QApplication::processEvents();
    ASSERT_EQ(grid.columnWidth(0), 40) << "the drag did not size the column";
    // A form sets the third column narrower than its values.
    grid.setColumnWidth(2, 20);
    grid.replaceRows({{QString(200, QLatin1Char('X')), "d", QString(100, QLatin1Char('Y'))}});
    QApplication::processEvents();
    EXPECT_EQ(grid.columnWidth(0), 40) << "the user's width was undone";
    EXPECT_GE(grid.columnWidth(2), support::wholeWidth(&grid, QString(100, QLatin1Char('Y'))))
        << "the width the form set kept the value cut";
}

// A value is painted whole when its column starts just short of what painting it takes: a few
// pixels short, one short, or not short at all; a line of narrow letters, whose rounded advances
// sum to less than it takes, too. Left and right aligned, in the type of the platform.
TEST_F(GridUi, AValueAFewPixelsWiderThanItsColumnIsPaintedWhole) {
    grid.resize(900, 200);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    const QString values[] = {"KARYAWAN SWASTA",   "232/KUA/V/1992", "SARIMAN WIRYO DIHARJO",
                              "3302-LT-18081996-0175", QString(24, QLatin1Char('i')), "Ill.1l.1Il.1 lil",
                              "WWWWWWWWWWWW",      "Rp1.500.000,25"};
    for (const QString& value : values)
        for (Qt::Alignment align : {Qt::Alignment(), Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter)})
            for (int shortBy : {0, 1, 2, 4, 6, 8}) {
                SCOPED_TRACE(QStringLiteral("\"%1\" %2 px short%3")
                                 .arg(value)
                                 .arg(shortBy)
                                 .arg(align ? QStringLiteral(", right") : QString())
                                 .toStdString());
                const int least = support::wholeWidth(&grid, value) - shortBy;
                ui::GridColumn column{0, "Nilai", least};
                column.align = align;
                grid.bindRows({{value}, {QStringLiteral("-")}}, {column});
                QApplication::processEvents();
                EXPECT_GE(grid.columnWidth(0), least);
                const QStringList cut = support::cutInSight(&grid);
                EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
            }
}

// A list emptied before it is searched again keeps its header; the search's rows come under
// it without a new model, and other columns still make a new one.
TEST_F(GridUi, AnEmptiedListKeepsItsHeaderForTheNextRowsOfTheSameColumns) {
    const std::vector<ui::GridColumn> columns{{Warga::Nama, "Nama", 120}, {Warga::NoInduk, "No", 60}};
    grid.bindTable(db, "WARGA", columns, db::Criteria::prefix(Warga::Nama, "a"));
    ASSERT_EQ(grid.rowCount(), 1);
    QSignalSpy selected(&grid, &ui::BoundGrid::rowSelected);
    QSignalSpy resets(grid.model(), &QAbstractItemModel::modelReset);

    grid.emptyRows();
    EXPECT_EQ(grid.rowCount(), 0);
    EXPECT_EQ(grid.currentRowIndex(), -1);
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.last().at(0).toLongLong(), -1);
    EXPECT_EQ(grid.model()->columnCount(), 2);
    EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal).toString(), "Nama");

    grid.bindTable(db, "WARGA", columns, db::Criteria::prefix(Warga::Nama, "b"));
    EXPECT_EQ(resets.size(), 0) << "the header was made again";
    ASSERT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.cellText(0, 0), "Budi");
    EXPECT_EQ(grid.cellText(0, 1), "000002");
    EXPECT_EQ(grid.currentRowIndex(), 0);
    EXPECT_EQ(grid.columnWidth(0), 120);

    grid.emptyRows();
    grid.bindTable(db, "WARGA", {{Warga::NoInduk, "No"}});
    EXPECT_EQ(resets.size(), 1) << "other columns, another header";
    EXPECT_EQ(grid.model()->columnCount(), 1);
    EXPECT_EQ(grid.rowCount(), 3);
}

namespace {

// Tab, Shift+Tab, Ctrl+Tab and Ctrl+Shift+Tab leave a grid for the controls beside it; the
// current cell stays where it was.
TEST(GridKeys, TabLeavesTheGridForTheNextControl) {
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* before = new QLineEdit(&form);
    auto* grid = new ui::BoundGrid(&form);
    auto* after = new QPushButton(QStringLiteral("Hapus"), &form);
    for (QWidget* w : {static_cast<QWidget*>(before), static_cast<QWidget*>(grid), static_cast<QWidget*>(after)})
        layout->addWidget(w);
    grid->bindRows({{"1", "A"}, {"2", "B"}}, {{0, "No"}, {1, "Nama"}});
    form.show();
    QApplication::setActiveWindow(&form);
    const struct { Qt::KeyboardModifiers mods; QWidget* to; } cases[] = {
        {Qt::NoModifier, after}, {Qt::ShiftModifier, before},
        {Qt::ControlModifier, after}, {Qt::ControlModifier | Qt::ShiftModifier, before}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mods));
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, 0));
        ASSERT_EQ(QApplication::focusWidget(), grid);
        QTest::keyClick(grid, Qt::Key_Tab, c.mods);
        EXPECT_EQ(QApplication::focusWidget(), c.to);
        EXPECT_EQ(grid->currentIndex(), grid->model()->index(0, 0));
    }
}

}  // namespace

// A column left at the default width still shows its whole caption, in the header's own type.
TEST(GridHeadings, DefaultColumnsHoldTheirWholeCaption) {
    ui::BoundGrid grid;
    QFont big = grid.font();
    big.setPointSize(20);
    grid.horizontalHeader()->setFont(big);
    grid.bindRows({{"a", "b"}}, {{0, "Jumlah Kreteria Seluruhnya"}, {1, "Nama", 60}});
    EXPECT_GE(grid.columnWidth(0), QFontMetrics(big).horizontalAdvance("Jumlah Kreteria Seluruhnya"));
    EXPECT_EQ(grid.columnWidth(1), 60);
}
