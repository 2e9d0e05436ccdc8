#pragma once
// The residents selected by their validation mark (PENDUDUK field 56), counted by sex into the
// counters of nine lookup lists of setting.mdb, and their detail rows for the result grid.
// The register is read first, by GROUP BY; the counters and the detail rows are then written
// in one transaction, so a run that fails leaves the previous counters and rows as they were.

#include <QString>
#include <QVariant>

#include <vector>

namespace db { class Database; }

namespace markcount {

// One chosen mark (exact, case-sensitive), or the residents without one (null or empty text).
struct Selection {
    bool withoutMark = false;
    QString mark;
};

struct Result {
    long long count = 0;
};

// Reads the register: the number selected.
Result select(const db::Database& penduduk, const Selection& s);

// Counts the selected residents into the lists' counters (every counter reset first) and,
// when `detail`, replaces the detail rows of the scratch database's "Template Penduduk" (copied
// by the engine, in register order); one transaction over setting.mdb and the attached scratch
// file, the register read before it. Throws db::Error (nothing
// written) when a step fails.
Result run(const db::Database& penduduk, db::Database& setting, const QString& prnPath,
           const Selection& s, bool detail);

}  // namespace markcount
