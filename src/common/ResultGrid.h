#pragma once
// The result grid of the statistical reports (frm_laporan) and what leads into it.
//
// A report in its detailed mode writes its detail rows with replaceDetailRows (one
// transaction: the rows of this program's earlier run go, the new ones come), then hands over
// and shows the grid:
//
//   resultgrid::HandOver h;
//   h.count = found;                                     // the number found
//   h.criteria = "Data berdasarkan chek validasi " + mark;
//   resultgrid::show(h);                                 // the grid takes it, then shows
//
// The grid takes the hand-over before its activation runs; when it is open already it takes
// it at once and reads its rows again. The period reports give their title and switch "Per KK"
// off. The grid lists "Template Penduduk" of C:\intel\penduduk.prn by ascending field 0, the
// order the keys are made for (detailKey groups the members of a family card).
//
// The detail table is shared by the reports and grids of every program on the office folder:
// the rows a report of this program writes are this program's grid's (detailRows), and a run,
// an opening or a closing in another program never empties, fills or changes them.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "common/CountEngine.h"

#include <functional>
#include <memory>
#include <vector>

namespace db {
class Database;
class RowIds;
}  // namespace db
namespace common { class WorkRows; }

namespace resultgrid {

// The detail rows of this program's grid: the rows its reports last wrote (and hand over).
std::shared_ptr<common::WorkRows> detailRows();
// Takes the detail table of the scratch file at prnPath for rows before a report writes its
// detail rows (the rows left behind by a program that ended go when nobody holds the table).
// Throws db::Error when the file cannot be opened or the left rows cannot be removed.
void takeDetailTable(common::WorkRows& rows, const QString& prnPath);

// The grid's title as designed: the multi-criteria and validation-mark reports keep it.
inline constexpr const char kDesignTitle[] = "DATA LAPORAN PENDUDUK DENGAN KRETERIA BERSYARAT ";

struct HandOver {
    long long count = 0;   // residents found (the recap "Global" reads it)
    QString criteria;      // the criteria line
    QString title;         // empty: the designed title
    bool perKK = true;     // "Per KK" offered
    QDate reportDate;      // the recap's report date; invalid: today
    // The detail rows the grid lists; empty: this program's (detailRows).
    std::shared_ptr<common::WorkRows> rows = {};
    // The counters the run wrote, for the recap "Global" of this run.
    std::vector<counting::ListCount> counts = {};
};

// Installed once by the program's wiring: takes the hand-over into the grid and shows it.
using Opener = std::function<void(const HandOver&)>;
void setOpener(Opener opener);
// False when no grid is part of the program.
bool show(const HandOver& handOver);

// The key of a detail row: the family card number, the order within the card as at least
// three digits (an order that is no number, or none, is 000) and the register number.
QString detailKey(const QVariant& noKK, const QVariant& urutKK, const QVariant& noInduk);

// Replaces the detail rows of owner (this program's unless given) in "Template Penduduk" of
// the scratch database prn by these rows (each 61 values or fewer, by position), in one
// transaction; the rows of other programs stay. Throws db::Error and writes nothing when any
// row is refused.
void replaceDetailRows(db::Database& prn, const std::vector<std::vector<QVariant>>& rows,
                       common::WorkRows* owner = nullptr);

// detailKey as an SQL expression over three column expressions, for rows the engine copies.
QString detailKeySql(const QString& noKK, const QString& urutKK, const QString& noInduk);

// The detail rows of a large selection, copied by the engine rather than row by row: the
// residents of a register table that meet a condition (on its fields, with bound values) are
// read into the connection's temporary storage first, outside any transaction, so that the
// register is never locked by the write that follows:
//
//   resultgrid::DetailStage stage(*set, pendudukPath, "\"Tanda Cek\" = ?", {mark});
//   resultgrid::takeDetailTable(*rows, prnPath);
//   db::Transaction tx(*set);
//   ...                                     // the report's other writes
//   const db::RowIds written = stage.replace("prn.Template Penduduk", *rows);   // rows' old ones go
//   tx.commit();
//   stage.adopt(*rows, written);            // the staged ones are rows' now
//
// Each row: its key in field 0, the register's fields 1 to 55, in the register's order.
class DetailStage {
public:
    DetailStage(db::Database& connection, const QString& registerPath, const QString& where,
                const std::vector<QVariant>& params);
    // The rows of another register table: `fields` are the SQL expressions over its fields
    // (names from its layout) that give field 0, 1, 2, ... of each detail row.
    DetailStage(db::Database& connection, const QString& registerPath, const QString& table,
                const QStringList& fields, const QString& where,
                const std::vector<QVariant>& params);
    ~DetailStage();
    DetailStage(const DetailStage&) = delete;
    DetailStage& operator=(const DetailStage&) = delete;

    long long rows() const { return rows_; }
    // The staged rows' table on the connection (quoted), for reading them before they are
    // written; its fields carry the register's names.
    static QString table();
    // Replaces the rows of owner in the table by the staged rows and gives the rowids they
    // were written under; run it inside the caller's transaction, and adopt them once it is
    // committed. Throws db::Error when a row is refused.
    db::RowIds replace(const QString& table, const common::WorkRows& owner);
    // After the commit: the rows written are owner's, its earlier ones gone.
    static void adopt(common::WorkRows& owner, const db::RowIds& written);

private:
    void stage(const QString& registerPath, const QString& table, const QStringList& fields,
               const QString& where, const std::vector<QVariant>& params);

    db::Database& db_;
    long long rows_ = 0;
    int fields_ = 0;
};

}  // namespace resultgrid
