#pragma once
// Small rules that the lists of persons share: where a person's photo is, and the prefix test
// of the incremental searches.

#include <QString>
#include <QVariant>

namespace common {

// The picture shown when a person has no readable photo: "Kosong.gbr" in the program folder.
QString placeholderPhoto();

// The file of a person's photo: the person's own folder, or defaultFolder when that is empty
// (the photo folder of the settings), joined with the file name. Empty when the file name is
// empty or not a plain file name (it must not lead out of its folder), the folder lies outside
// the office (photofolder::storedFolder), or the file is missing.
QString photoPath(const QString& folder, const QString& file, const QString& defaultFolder);

// The prefix test of the searches: the first n characters of the value (its text form) equal
// the typed text trimmed at both ends (n its length), letter case ignored. A missing value
// (null) never passes; a blank typed text passes every other value.
bool passesPrefix(const QVariant& value, const QString& typed);

}  // namespace common
