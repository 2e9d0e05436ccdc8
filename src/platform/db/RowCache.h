#pragma once
// Rows of small tables of one file (settings, lists) read once and kept while the file is
// unchanged: a use asks the file's change stamp (one short query) and reads the rows again
// when anything was written since, by this program or another one. A form that shows many
// records one after another reads its settings this way instead of once per record.
//
// The rows are checked once, when they are read: the file must hold the table with at least
// the fields of the program's layout (a DamagedFile otherwise, and nothing is kept), so every
// kept row has each field the layout names and readers index it by the layout's constants
// without checking its length again.

#include "platform/db/Database.h"

#include <map>
#include <utility>

namespace db {

class RowCache {
public:
    explicit RowCache(DatabasePtr db) : db_(std::move(db)) {}

    // The first `limit` rows of the table of `expected` (all when negative), in the order of
    // addition; each holds at least expected's fields. DamagedFile when the file lacks the
    // table or one of those fields; Error as select. The reference holds until the next call.
    const Rows& rows(const TableLayout& expected, long long limit = -1);
    // The first row, or nullptr when the table is empty; checked as rows().
    const Row* first(const TableLayout& expected);
    Database& database() const { return *db_; }

    // One step of a form (showing one record) reads the same settings many times. While a
    // Hold lives, the file's change stamp is asked at the first read only, and every read of
    // the step sees that one state of the file. Holds nest; the step must not write the file
    // through another connection meanwhile (its own writes through this cache's connection
    // are not seen either until the hold ends).
    class Hold {
    public:
        explicit Hold(RowCache& cache) : cache_(cache) { ++cache_.holds_; }
        ~Hold() {
            if (--cache_.holds_ == 0) cache_.checkedInHold_ = false;
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    private:
        RowCache& cache_;
    };

private:
    DatabasePtr db_;
    long long stamp_ = -1;
    int holds_ = 0;
    bool checkedInHold_ = false;
    struct Kept {
        Rows rows;
        size_t checkedFields = 0;   // the most fields a reader was promised
    };
    std::map<std::pair<QString, long long>, Kept> kept_;
};

}  // namespace db
