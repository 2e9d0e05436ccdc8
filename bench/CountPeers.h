#pragma once
// The bare side of the runs that count a selection of a register into the counters of the
// lookup lists (the multi-criteria report, the validation-mark report, the period reports), as a
// careful programmer writes it: one pass over the selected rows (one statement reading the sex
// and the lists' fields), the rows counted by each list's value in hash maps, the values folded
// into the lists' keys (letter case aside, the first letter, the place plus one, as each list
// compares), then in one transaction every row of every list given its three counters and, for
// a detailed run, the selected rows copied with their keys into the detail table. As the system
// does, the register is only read, and read outside the write transaction (which would lock
// every file attached to it): it has a connection of its own for the pass, and a detailed run
// stages its rows in a temporary table first, the register attached for that alone.

#include <QString>

#include <memory>
#include <string>
#include <vector>

#include "common/CountedLists.h"
#include "common/LayoutsPenduduk.h"

struct sqlite3;
namespace db { struct TableLayout; }

namespace bench {

class Statement;

// What is counted: the rows of `table` of a register file that pass `where`, a condition written
// out by hand over the table's fields.
struct CountedSelection {
    QString registerPath;
    QString table = QStringLiteral("PENDUDUK");
    const db::TableLayout* layout = nullptr;   // none: PENDUDUK's
    QString where = QStringLiteral("1");
    int sexField = Penduduk::JenisKelamin;
    int positionField = Penduduk::PosisiDalamKK;
    int lists = counting::kRecapBlocks;
    // A detailed run: the statement that makes temp.stage from the register attached as "reg"
    // (CREATE TEMP TABLE stage AS SELECT ...), run before the pass; the detail statements then
    // copy from temp.stage. passOverStage: the pass reads the staged rows (which keep the
    // register's fields at their places) instead of the register.
    std::string stageSql;
    bool passOverStage = false;
};

class BareCounters {
public:
    // settingPath: the settings file holding the lists. detailSql: for a detailed run, the
    // statements that empty the detail table and copy the staged rows into it (the detail file
    // attached as "prn"), run inside the transaction; empty: no detail rows.
    BareCounters(const QString& settingPath, const CountedSelection& s, const QString& prnPath = {},
                 const std::vector<std::string>& detailSql = {});
    ~BareCounters();
    BareCounters(const BareCounters&) = delete;
    BareCounters& operator=(const BareCounters&) = delete;

    // The rows found.
    long long run();

private:
    struct List;
    CountedSelection s_;
    sqlite3* h_ = nullptr;     // the settings file, the detail file attached
    sqlite3* reg_ = nullptr;   // the register, for the pass
    std::string passSql_;
    std::vector<std::string> detailSql_;
    std::unique_ptr<Statement> pass_, begin_, commit_;
    std::vector<std::unique_ptr<List>> lists_;
};

// Every row of a table in stored order, each as a digest of its fields (storage kind and bytes):
// the detail rows of two runs compared in full without holding them.
std::vector<unsigned long long> rowDigests(const QString& path, const QString& table);
// The first row where two lists of digests differ ("" when they agree).
QString compareDigests(const std::vector<unsigned long long>& ours, const std::vector<unsigned long long>& theirs);

// The counters of the first `lists` lists as they stand: every row's three counters.
QString counterState(const QString& settingPath, int lists = counting::kRecapBlocks);
// Every counter of those lists set to zero (so that a run that writes nothing shows).
void zeroCounters(const QString& settingPath, int lists = counting::kRecapBlocks);

}  // namespace bench
