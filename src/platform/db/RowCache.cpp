#include "platform/db/RowCache.h"

namespace db {

const Rows& RowCache::rows(const TableLayout& expected, long long limit) {
    if (holds_ == 0 || !checkedInHold_) {
        const long long stamp = db_->changeStamp();
        if (stamp != stamp_) {
            kept_.clear();
            stamp_ = stamp;
        }
        checkedInHold_ = holds_ > 0;
    }
    const auto key = std::make_pair(expected.name.toLower(), limit < 0 ? -1LL : limit);
    auto it = kept_.find(key);
    if (it == kept_.end()) {
        db_->require(expected);
        it = kept_.emplace(key, Kept{db_->select(expected.name, {}, {}, limit), expected.fields.size()})
                 .first;
    } else if (it->second.checkedFields < expected.fields.size()) {
        // Another reader of the table expects more of it.
        db_->require(expected);
        it->second.checkedFields = expected.fields.size();
    }
    return it->second.rows;
}

const Row* RowCache::first(const TableLayout& expected) {
    const Rows& r = rows(expected, 1);
    return r.empty() ? nullptr : &r.front();
}

}  // namespace db
