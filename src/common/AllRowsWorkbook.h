#pragma once
// The all-rows workbook of the result grid: the report's title block, a header row in the
// column set of its listing kind (residents, or the rows of one of the five period reports)
// and one row per detail row, every value a text cell. Written as a stream, so a whole
// register takes no more memory than a few rows.
//
// The listing kind comes from the report title's first words, compared exactly.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

namespace office {
class Workbook;
class Sheet;
}

namespace allrows {

enum class Kind { Residents, Births, Arrivals, Departures, Deaths, Stillbirths };
Kind kindOf(const QString& title);

struct Column {
    QString title;
    double width = 0;   // characters; 0 keeps the default width
};
// The region terms that title columns 21 to 25: hamlet, village, district, regency, province.
struct Terms {
    QString hamlet, village, district, regency, province;
};
// Every column of the kind, from column 1.
std::vector<Column> columns(Kind kind, const Terms& terms);

// The cells of one detail row (61 values by position) in the kind's columns. positions: the
// names of "Posisi Dalam Keluarga" in their order; today: the date ages are taken at.
QStringList cells(Kind kind, const std::vector<QVariant>& detail, const QStringList& positions,
                  long long runningNumber, const QDate& today);

struct Titles {
    QString title;      // row 1
    QString criteria;   // row 2, upper-cased here
    QString region;     // row 3, upper-cased here
    QString count;      // row 4
};

// Fills the sheet (the only one of a new workbook): title block, header row and, streamed,
// one row per detail row that nextRow gives (in the grid's order); progress 0..100. False
// when the rows cannot be written.
bool fill(office::Workbook& book, office::Sheet* sheet, const Titles& titles, const Terms& terms,
          Kind kind, const std::function<bool(std::vector<QVariant>&)>& nextRow, long long rowCount,
          const QStringList& positions, const QDate& today,
          const std::function<void(int)>& progress = {});

}  // namespace allrows
