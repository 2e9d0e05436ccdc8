#pragma once
// Rows of small tables of one file (settings, lists) read once and kept while the file is
// unchanged: every use asks the file's change stamp (one short query) and reads the rows again
// when anything was written since, by this program or another one. A form that shows many
// records one after another reads its settings this way instead of once per record.

#include "platform/db/Database.h"

#include <map>
#include <utility>

namespace db {

class RowCache {
public:
    explicit RowCache(DatabasePtr db) : db_(std::move(db)) {}

    // The first `limit` rows of the table (all when negative) in the order of addition, as
    // Database::select gives them; Error as select. The reference holds until the next call.
    const std::vector<std::vector<QVariant>>& rows(const QString& table, long long limit = -1);
    Database& database() const { return *db_; }

private:
    DatabasePtr db_;
    long long stamp_ = -1;
    std::map<std::pair<QString, long long>, std::vector<std::vector<QVariant>>> kept_;
};

}  // namespace db
