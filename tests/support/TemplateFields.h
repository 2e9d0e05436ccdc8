#pragma once
// The merge fields a letter template asks for (each «Fn» of its source in data/templates) and
// the fields of a one-row merge record that the last write set (a field left out is NULL), so
// that a test can see that a letter's producer writes every field its template prints.

#include <QString>
#include <QStringList>

#include <set>

namespace db { class Database; }

namespace templatefields {

// Field numbers of the «Fn» of the template source "<name>.xml" ("2007022131.des"); a source
// that cannot be read or asks for no field fails the test.
std::set<int> asked(const QString& templateName);
// Names of the template sources that ask for a merge field ("2007022131.des"), sorted.
QStringList withFields();
// Fields of the first row of `table` (Office_Address_List when empty) that are not NULL.
std::set<int> written(db::Database& merge, const QString& table = {});
// The asked fields not written, as "F5 F29"; empty when none.
QString missing(const std::set<int>& asked, const std::set<int>& written);

}  // namespace templatefields
