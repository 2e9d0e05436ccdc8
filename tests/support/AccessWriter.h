#pragma once
// A minimal writer of Access (Jet 4) database files for tests: one user table with text,
// whole-number, floating-point and date columns, nulls allowed, as the other village system
// delivers its register. The reader under test (libmdb) cannot create files, so the tests make
// their small fixtures with this; nothing else uses it.
//
//   accesswriter::write(path, "Pend", {{"NoInduk", accesswriter::Text}, {"Lahir", accesswriter::Date}},
//                       {{"12", QDate(1990, 1, 2)}, {QVariant(), QVariant()}});

#include <QString>
#include <QVariant>

#include <vector>

namespace accesswriter {

enum Type { Text, Long, Double, Date };

struct Column {
    QString name;
    Type type = Text;
};

// Writes the file (replacing it). Values by column position: null, text, number, QDate or
// QDateTime. Throws std::runtime_error when a row does not fit a page.
void write(const QString& path, const QString& table, const std::vector<Column>& columns,
           const std::vector<std::vector<QVariant>>& rows);

}  // namespace accesswriter
