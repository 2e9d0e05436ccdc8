#pragma once
// The word search of the searchable lists: every row of a table in the resident layout whose
// text in one field holds a word at a start position is copied, position for position, into
// the word-search result table show.mdb "Template Penduduk", which the result browser shows.
//
// One pass tries one start position p: the characters from p on, as many as the typed text
// has (blanks included), in capitals, equal the typed text without its outer blanks in
// capitals. A field without a value never matches. The caller chooses the passes and holds the
// transaction on the result table:
//
//   common::WordSearch w(register, layouts::penduduk(), field, typed, common::WordSearch::ByRowid);
//   db::Transaction tx(*results);
//   for (int p = 1; p <= last; ++p) hits += w.pass(*results, p);
//   tx.commit();
//
// The searched table is only read, a block of rows at a time, so a second program writing it
// while the passes run is never locked out.
//
// The result table is shared by the word searches and browsers of every program on the office
// folder: the hits of this program's searches are the rows its browser lists, and nothing else
// (wordHits). A search appends its hits through appendHits, which makes them the browser's:
//
//   const int hits = common::appendHits(*common::wordHits(), browserOpen,
//                                       [&](db::Database& results) { return passes(results); });

#include <QString>

#include <functional>
#include <memory>

#include "platform/db/Database.h"

namespace common {

class WorkRows;

// The rows of show.mdb "Template Penduduk" that the result browser of this program lists: the
// hits of this program's word searches since the browser last closed. A search or browser of
// another program keeps its own; the browser's closing lets them go.
std::shared_ptr<WorkRows> wordHits();

// Opens show.mdb (a result table that is missing fails the run, whatever is found), takes the
// result table for `hits` and runs `passes`, which appends the hits to the result table on the
// connection given and returns their number, in one transaction; the rows appended become
// `hits`' once it is committed. Without a browser open (browserOpen false) the hits of earlier
// searches are no longer listed anywhere: they go first. Returns the number of hits; db::Error
// (nothing appended, the earlier hits kept) when a step fails.
int appendHits(WorkRows& hits, bool browserOpen,
               const std::function<int(db::Database& results)>& passes);

class WordSearch {
public:
    // The order in which the hits of one pass are appended.
    enum Order {
        ByRowid,        // order of addition
        ByKeyThenRowid, // field 0 (letter case ignored), then order of addition
    };
    WordSearch(db::DatabasePtr source, const db::TableLayout& layout, int field,
               const QString& typed, Order order);

    // Whether the field exists in the layout (otherwise every pass finds nothing).
    bool searchable() const { return searchable_; }
    // The length of the typed text, blanks included.
    int typedLength() const { return int(typed_.size()); }
    // The length of the longest text of a field of the table (0 when empty or not a field).
    int longest(int field) const;
    // Appends the hits at start position p to the result table; returns their number.
    int pass(db::Database& results, int p) const;

private:
    db::DatabasePtr source_;
    const db::TableLayout& layout_;
    int field_;
    QString typed_;
    QString word_;
    Order order_;
    bool searchable_ = false;
    QString select_;
    QString insert_;
};

}  // namespace common
