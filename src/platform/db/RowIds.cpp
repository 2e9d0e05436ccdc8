// A form's own rowids of a shared table, as runs of consecutive rowids.
#include "platform/db/Database.h"

#include <algorithm>

namespace db {

namespace {
using Run = std::pair<long long, long long>;
// Whether a run ending at `end` stops short of the rowid before `id` (leaves a gap before it);
// written without `id - 1`, which the highest rowid would not survive.
bool endsBefore(long long end, long long id) { return end < id && id - end > 1; }
}

void RowIds::add(long long first, long long last) {
    if (last < first) return;
    // The first run that ends at or after the rowid before `first`: it may touch or overlap.
    auto it = std::lower_bound(runs_.begin(), runs_.end(), first,
                               [](const Run& r, long long v) { return endsBefore(r.second, v); });
    // Appending after the last run (rows are added in rowid order) costs no shift.
    if (it == runs_.end() || endsBefore(last, it->first)) {
        runs_.insert(it, {first, last});
        count_ += last - first + 1;
        return;
    }
    // Merge every run the new one touches into the first of them.
    auto end = it;
    long long lo = std::min(it->first, first), hi = last;
    while (end != runs_.end() && !endsBefore(last, end->first)) {
        hi = std::max(hi, end->second);
        count_ -= end->second - end->first + 1;
        ++end;
    }
    *it = {lo, hi};
    runs_.erase(it + 1, end);
    count_ += hi - lo + 1;
}

void RowIds::add(const RowIds& other) {
    if (&other == this) return;
    for (const Run& r : other.runs_) add(r.first, r.second);
}

void RowIds::remove(long long id) {
    auto it = std::lower_bound(runs_.begin(), runs_.end(), id,
                               [](const Run& r, long long v) { return r.second < v; });
    if (it == runs_.end() || it->first > id) return;
    --count_;
    if (it->first == it->second) {
        runs_.erase(it);
    } else if (id == it->first) {
        ++it->first;
    } else if (id == it->second) {
        --it->second;
    } else {
        const Run after{id + 1, it->second};
        it->second = id - 1;
        runs_.insert(it + 1, after);
    }
}

void RowIds::clear() {
    runs_.clear();
    count_ = 0;
}

bool RowIds::contains(long long id) const {
    const auto it = std::lower_bound(runs_.begin(), runs_.end(), id,
                                     [](const Run& r, long long v) { return r.second < v; });
    return it != runs_.end() && it->first <= id;
}

}  // namespace db
