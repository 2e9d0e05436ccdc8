#pragma once
// The register of the other village system, table "Pend" of its Access file, into an empty
// resident register: each source row by column position into a new PENDUDUK row (number
// padded, NIK and family card number behind the village's prefixes, the position in the family
// looked up by name), its photo and signature copied from below the program folder into the
// photo folder under names made from the register number. The source file is only read.
//
// Every row is checked first (values that fit, numbers and NIKs not given twice); the accepted
// rows go in in one transaction, the pictures are removed again when it fails.

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "exchange/ImportWork.h"

namespace db { class Database; }

namespace simades {

inline constexpr const char SourceTable[] = "Pend";
inline constexpr int SourceFields = 55;   // positions 0-54 are read

// What the mapping takes from the settings.
struct Settings {
    std::optional<long long> width;   // Setingan 16
    QString nikPrefix;                // Setingan 25
    QString kkPrefix;                 // Setingan 24
    QString photoFolder;              // Setingan 19: where the copies go (field 49)
    std::vector<std::pair<long long, QString>> positions;   // "Posisi Dalam Keluarga": number, name
};
Settings readSettings(db::Database& setting);

// The register number of a source number: padded with at most twenty zeros to the width; an
// empty number gives zeros only; a missing one (null) stays null.
QVariant registerNumber(const QVariant& source, std::optional<long long> width);

// The position in the family of a source text: the number less one of the last entry whose
// name equals it (letter case ignored); -1 when none does.
long long position(const QString& source, const std::vector<std::pair<long long, QString>>& positions);

// A new PENDUDUK row (fields 0-55) of a source row (positions 0-54). Fields 50 and 54 carry the
// new picture names.
std::vector<QVariant> mapRow(const std::vector<QVariant>& source, const Settings& settings);

// Moves the rows of `sourceFile` into `penduduk`. The caller has found the register empty.
// Never throws: an unreadable file, one without "Pend" and its 55 columns, or a failed write is
// in Result::failure, and nothing is written then.
importwork::Result run(db::Database& penduduk, const QString& sourceFile, const QString& programFolder,
                       const Settings& settings, const std::function<void(int)>& progress = {});

}  // namespace simades
