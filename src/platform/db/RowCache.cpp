#include "platform/db/RowCache.h"

namespace db {

const std::vector<std::vector<QVariant>>& RowCache::rows(const QString& table, long long limit) {
    const long long stamp = db_->changeStamp();
    if (stamp != stamp_) {
        kept_.clear();
        stamp_ = stamp;
    }
    const auto key = std::make_pair(table.toLower(), limit < 0 ? -1LL : limit);
    auto it = kept_.find(key);
    if (it == kept_.end()) it = kept_.emplace(key, db_->select(table, {}, {}, limit)).first;
    return it->second;
}

}  // namespace db
