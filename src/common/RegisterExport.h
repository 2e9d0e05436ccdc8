#pragma once
// The export of a register in the resident layout ("Transfer Excel"): a heading, the region
// line, 52 column titles and one row per record with its running number. One plan serves the
// resident search window, the event list views and the word-search result browser; they differ
// only in the title of column 25 and in the table they read (fixed positions 1-37, 39-50, 54).

#include <QString>
#include <QStringList>

#include "common/SearchableList.h"

namespace common {

// The region terms and names of the main window at the moment of the export.
struct ExportTerms {
    QString istilahDukuh, istilahDesa, istilahKecamatan, istilahKabupaten;
    QString judulPropinsi = QStringLiteral("Propinsi");   // title of column 25
    QString desa, kecamatan, kabupaten;
};

// The names of "Posisi Dalam Keluarga" (setting.mdb) in stored order; empty when unreadable.
QStringList positionNames();

// The plan: heading rows 1-3, titles in row 4, then the records. Every value is a text cell.
// Column 49 is the name of the position whose place is the number field 48 begins with
// (empty for a null field or a place outside the list).
ExportPlan registerExportPlan(const ExportTerms& terms, const QString& sheetName);

}  // namespace common
