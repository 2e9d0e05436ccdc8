#pragma once
// The payments one payment desk took since its last zeroing, in sppt.mdb `Show`, the table every
// desk of the office folder writes its batch to. A desk lists, sums, prints and zeroes only the
// rows of its own payments (known by their rowids), so the receipt of one desk never carries the
// payments another desk took meanwhile, and zeroing one desk leaves the other's batch whole.
//
// A batch outlives its desk: closing the form leaves its rows in the file, and the next desk
// opened while no desk holds the table takes over every row there (yesterday's batch, or the
// batch of a program that was killed). Holding the table is a mark of use on the marker file
// ".sppt.mdb-show.lock" beside the data file (an advisory lock, gone with its program).
//
//   sppt::PaymentBatch batch;
//   batch.take(*db);                 // opening
//   batch.add(paid.batchRow);        // after the payment's commit
//   for (const db::Row& r : batch.rows(db)) ...
//   // zeroing, in its transaction: batch.removeAll(*db);  after the commit: batch.forgetAll()

#include "platform/db/Database.h"

#include <memory>
#include <vector>

namespace sppt {

class PaymentBatch {
public:
    // Takes the table for this desk; takes over the rows there when no other desk holds it.
    // db::Error when the rows cannot be read.
    void take(db::Database& d);
    bool taken() const { return mark_ != nullptr; }

    void add(long long rowId);
    bool empty() const { return ids_.empty(); }
    long long count() const { return (long long)ids_.size(); }

    // This desk's payments as they stand, in the order they were taken; a row that is gone is
    // no longer this desk's.
    std::vector<db::Row> rows(const db::DatabasePtr& d);

    // Deletes this desk's rows, in the caller's transaction when one is open; they are still
    // this desk's until forgetAll() (a zeroing rolled back keeps its batch).
    void removeAll(db::Database& d);
    void forgetAll() { ids_.clear(); }

    // Closing: the mark goes, the rows stay for the next desk.
    void release() { mark_.reset(); }

private:
    std::shared_ptr<void> mark_;
    std::vector<long long> ids_;
};

}  // namespace sppt
