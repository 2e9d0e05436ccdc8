#pragma once
// A row added under a key that must stay one row's (an account's number, a bill's NOP): the look
// for a row holding the key and the insert are one transaction (the outermost one is BEGIN
// IMMEDIATE, a savepoint of the caller's otherwise), so two programs adding one key at once take
// turns and the second finds the first one's row. A look before it (the clerk's Enter finding
// the key free) is no more than a hint: another program may add the key after it.
//
//   if (auto holder = db::insertUnless(d, table, row, [&] { return findHolder(d, key); }))
//       tell(*holder);   // nothing written; the clerk's boxes stay as typed

#include "platform/db/Database.h"

#include <QString>
#include <QVariant>

#include <vector>

namespace db {

// `holder` looks for the row holding the key and returns what the caller tells of it (anything
// that tests true when found: an optional, a pointer), empty when none holds it; only then is the
// row inserted. Returns what holder found (nothing written) or an empty value once the row is
// added; `added` gets its rowid. Error when the write fails (nothing written).
template <class Look>
auto insertUnless(Database& d, const QString& table, const std::vector<QVariant>& values, Look&& holder,
                  long long* added = nullptr) -> decltype(holder()) {
    Transaction tx(d);
    if (auto found = holder()) return found;   // rolled back: nothing written
    const long long id = d.insert(table, values);
    tx.commit();
    if (added) *added = id;
    return {};
}

}  // namespace db
