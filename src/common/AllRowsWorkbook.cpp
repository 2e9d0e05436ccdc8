/*
 * Writes person records to a worksheet, with headings and cell order chosen by the kind of listing
 * the report title names. The kind from kindOf goes into fill, which takes the headings from
 * columns and passes each record that nextRow delivers through cells before appending it to a
 * stream. columns and cells have to agree position by position, because a value meets its heading
 * only through its place in the list. Both start from the 52 resident columns and then overwrite
 * or append for the other kinds.
 */
#include "common/AllRowsWorkbook.h"

#include "platform/db/Database.h"
#include "platform/office/Workbook.h"
#include "platform/text/Numbers.h"

namespace allrows {

namespace {

QString s(const char* c) { return QString::fromUtf8(c); }

// Resident column set: titles and widths of columns 1 to 52 (0: default width).
struct Plain {
    const char* title;
    double width;
};
// The order is tied to cells(), which appends its values in the same sequence. The five untitled
// entries at indexes 20 to 24 are filled by columns() with the region terms, so an entry inserted
// before them shifts those indexes too.
const Plain kResident[52] = {
    {"No", 4}, {"Induk", 8}, {"KTP", 17}, {"No.KK", 20}, {"Urut KK", 3}, {"Gelar Depan", 6},
    {"Nama", 30}, {"Gelar Belakang", 8}, {"Usia", 4}, {"Tempat Lahir", 9}, {"Tanggal Lahir", 10},
    {"No. Akte Kelahiran", 0}, {"L / P", 2}, {"Gol.Darah", 6}, {"Agama", 8}, {"Status", 12},
    {"No.Status", 19}, {"Alamat", 20}, {"RT", 3}, {"RW", 3}, {"", 15}, {"", 12}, {"", 12},
    {"", 15}, {"", 20}, {"Kode POS", 6}, {"Pendidikan", 20}, {"Sekolah Terakhir", 15},
    {"Pekerjaan", 20}, {"Tempat Kerja", 15}, {"Warga Negara", 6}, {"Suku", 6},
    {"No. SBKRI", 0}, {"SK Ganti Nama", 0}, {"Nama Lama", 0}, {"No. SKPPT", 0},
    {"No.Induk Asing", 0}, {"No. Paspor", 0}, {"Kelainan Khusus", 15}, {"Tinggal sekarang", 30},
    {"Nama Bapak", 25}, {"No.Induk Bapak", 8}, {"No.KTP Bapak", 17}, {"Alamat Bapak", 20},
    {"Nama Ibu", 25}, {"No.Induk Ibu", 8}, {"No.KTP Ibu", 17}, {"Alamat Ibu", 20},
    {"Posisi dalam KK", 12}, {"Folder Photo dan TTD", 10}, {"File Photo", 22}, {"File TTD", 22}};
// Birth column set, columns 33 to 53.
const Plain kBirth[21] = {
    {"Berat Bayi", 6}, {"Tempat Lahir", 25}, {"Penolong", 12}, {"Kelainan", 15},
    {"Induk Bapak", 8}, {"NIK Bapak", 17}, {"Nama Bapak", 20}, {"Tempat lahir Bapak", 15},
    {"Tgl. Lahir Bapak", 10}, {"Alamat Bapak", 25}, {"Induk Ibu", 8}, {"NIK Ibu", 17},
    {"Nama Ibu", 20}, {"Kewargaan Ibu", 6}, {"Tempat lahir Ibu", 15}, {"Tgl. Lahir Ibu", 10},
    {"Posisi dlm KK", 12}, {"Anak ke", 3}, {"Kelahiran", 10}, {"Pelapor", 20}, {"Tgl Lapor", 10}};
// Columns 53 to 56 of arrivals, departures and deaths.
const Plain kArrival[4] = {{"Tgl Datang", 10}, {"No.Surat Pergi Datang", 25}, {"Alasan", 25},
                           {"Alamat asal", 50}};
const Plain kDeparture[4] = {{"Tgl Pindah", 10}, {"No.Surat Pergi Datang", 25},
                             {"Alasan Pindah", 25}, {"Alamat yang di tuju", 50}};
const Plain kDeath[4] = {{"Tgl Wafat", 10}, {"Tempat Wafat", 25}, {"Sebab Wafat", 25},
                         {"Pelapor", 15}};

// Gives an invalid QDate when no date can be read, which dmyOf turns into an empty cell. Of a text
// the first ten characters are tried first, so "2001-05-17 10:30:00" gives 17 May 2001.
QDate dateOf(const QVariant& v) {
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    // Stored dates are ISO text; anything else is read as a date field reads it.
    const QDate iso = QDate::fromString(db::asText(v).left(10), Qt::ISODate);
    // A null value leaves here with the invalid date and never reaches the field reader below.
    if (iso.isValid() || v.isNull()) return iso;
    const QVariant d = db::fromStored(v, db::FieldType::Date);
    return d.typeId() == QMetaType::QDate ? d.toDate() : QDate();
}

// "dd-MM-yyyy"; empty for no date.
QString dmyOf(const QDate& d) {
    if (!d.isValid()) return {};
    const int y = d.year();
    // The buffer below holds exactly ten characters, so it serves four-digit years and leaves the
    // others to Qt's formatter. 7 March 1985 is split into 0 7, 0 3 and 1 9 8 5, giving
    // "07-03-1985".
    if (y < 1000 || y > 9999) return d.toString(QStringLiteral("dd-MM-yyyy"));
    const int day = d.day(), month = d.month();
    const char16_t t[10] = {char16_t(u'0' + day / 10), char16_t(u'0' + day % 10), u'-',
                            char16_t(u'0' + month / 10), char16_t(u'0' + month % 10), u'-',
                            char16_t(u'0' + y / 1000), char16_t(u'0' + y / 100 % 10),
                            char16_t(u'0' + y / 10 % 10), char16_t(u'0' + y % 10)};
    // The length is passed because the array has no terminating zero; QString copies the
    // characters, so the array may end with the function.
    return QString(reinterpret_cast<const QChar*>(t), 10);
}

QString dmy(const QVariant& v) { return dmyOf(dateOf(v)); }

bool endsInBaru(const QVariant& noKK) { return db::asText(noKK).right(4).toUpper() == QLatin1String("BARU"); }

// Used to reserve space in cells(); a new column also has to be added in columns() and cells()
// themselves.
int lastColumn(Kind k) {
    switch (k) {
    case Kind::Residents: return 52;
    case Kind::Births:
    case Kind::Stillbirths: return 53;
    default: return 56;
    }
}

}  // namespace

// Each length must equal that of its literal (19 for PINDAH, 23 for LAHIR MATI), or the comparison
// can never match. Letter case counts, and a title matching none of them is listed as residents.
Kind kindOf(const QString& title) {
    if (title.left(22) == QLatin1String("LAPORAN DATA KELAHIRAN")) return Kind::Births;
    if (title.left(22) == QLatin1String("LAPORAN DATA PENDATANG")) return Kind::Arrivals;
    if (title.left(19) == QLatin1String("LAPORAN DATA PINDAH")) return Kind::Departures;
    if (title.left(22) == QLatin1String("LAPORAN DATA MENINGGAL")) return Kind::Deaths;
    if (title.left(23) == QLatin1String("LAPORAN DATA LAHIR MATI")) return Kind::Stillbirths;
    return Kind::Residents;
}

std::vector<Column> columns(Kind kind, const Terms& t) {
    std::vector<Column> c;
    for (const Plain& p : kResident) c.push_back({s(p.title), p.width});
    c[20].title = t.hamlet;
    c[21].title = t.village;
    c[22].title = t.district;
    c[23].title = t.regency;
    c[24].title = t.province;
    if (kind == Kind::Births || kind == Kind::Stillbirths) {
        // One entry more than the resident set, since the loop writes indexes 32 to 52, which are
        // columns 33 to 53.
        c.resize(53);
        for (int i = 0; i < 21; ++i) c[size_t(32 + i)] = {s(kBirth[i].title), kBirth[i].width};
        if (kind == Kind::Stillbirths) {
            c[1].title = QStringLiteral("Lama dikandungan");
            c[2].title = QStringLiteral("Cara Penguburan");
        }
    } else if (kind != Kind::Residents) {
        const Plain* add = kind == Kind::Arrivals ? kArrival : kind == Kind::Departures ? kDeparture : kDeath;
        for (int i = 0; i < 4; ++i) c.push_back({s(add[i].title), add[i].width});
    }
    return c;
}

QStringList cells(Kind kind, const std::vector<QVariant>& d, const QStringList& positions,
                  long long number, const QDate& today) {
    // A position past the end of a short record reads as empty text, or as a null value through v,
    // so the row still gets all its cells.
    const auto f = [&d](int pos) { return pos < int(d.size()) ? db::asText(d[size_t(pos)]) : QString(); };
    const auto v = [&d](int pos) { return pos < int(d.size()) ? d[size_t(pos)] : QVariant(); };
    QStringList c;
    c.reserve(lastColumn(kind));
    c << text::groupedWhole(number);
    // Field 6 goes before field 5 because the column of the leading title stands before that of
    // the name.
    c << f(1) << f(2) << f(3) << f(4) << f(6) << f(5) << f(7);
    const QDate born = dateOf(v(9));
    // The age is the difference of calendar years alone: born in 1980 and listed in 2024 gives 44.
    // Without a birth date an empty cell is still appended, or all later values would move one
    // column to the left.
    c << (born.isValid() ? QString::number(today.year() - born.year()) : QString());
    c << f(8) << dmyOf(born) << f(12) << f(10) << f(11);
    for (int field = 13; field <= 37; ++field) c << f(field);   // columns 15 to 39
    for (int field = 39; field <= 44; ++field) c << f(field);   // columns 40 to 45
    c << f(46) << f(45) << f(47);
    // The name of the position at the place field 48 gives; none for no place or beyond.
    QString pos;
    if (!v(48).isNull() && !f(48).isEmpty()) {
        // Places count from zero, so "2" picks the third name.
        const long long place = text::wholeNumber(f(48));
        if (place >= 0 && place < positions.size()) pos = positions[int(place)];
    }
    c << pos << f(49) << f(50) << f(54);
    // Takes column numbers from 1, and the column must exist already: the 52 common cells are
    // replaced this way, while columns from 53 on are appended.
    const auto set = [&c](int column, const QString& value) { c[column - 1] = value; };
    switch (kind) {
    case Kind::Residents: break;
    case Kind::Births:
    case Kind::Stillbirths:
        // A stillbirth shows field 1 as a number of months in column 2 and keeps field 2 in column
        // 3, matching the two headings columns() replaces; a birth leaves column 3 blank.
        if (kind == Kind::Stillbirths) set(2, f(1) + QStringLiteral(" bulan"));
        else set(3, QString());
        if (endsInBaru(v(3))) set(4, QString());
        set(6, QString());
        set(8, QString());
        // Column 33 already holds field 31 from the common part, so a birth only adds the unit:
        // "3.2" becomes "3.2 kg".
        if (kind == Kind::Births) set(33, f(31) + QStringLiteral(" kg"));
        set(42, f(59));
        set(46, f(45));
        set(47, f(46));
        if (kind == Kind::Stillbirths) set(50, f(58));
        set(51, f(6));
        set(52, f(57));
        c << dmy(v(52));
        break;
    case Kind::Arrivals:
        // Arrivals lose both the family card number and the sequence number in column 5, where
        // births and stillbirths lose the card number alone.
        if (endsInBaru(v(3))) {
            set(4, QString());
            set(5, QString());
        }
        // Field 60 comes before field 59 to put the reason ahead of the address, as the headings
        // do; deaths take 59 and 60 in plain order.
        c << dmy(v(57)) << f(58) << f(60) << f(59);
        break;
    case Kind::Departures:
        c << dmy(v(57)) << f(58) << f(60) << f(59);
        break;
    case Kind::Deaths:
        c << dmy(v(55)) << f(58) << f(59) << f(60);
        break;
    }
    return c;
}

bool fill(office::Workbook& book, office::Sheet* sheet, const Titles& titles, const Terms& terms,
          Kind kind, const std::function<bool(std::vector<QVariant>&)>& nextRow, long long rowCount,
          const QStringList& positions, const QDate& today,
          const std::function<void(int)>& progress) {
    if (!sheet) return false;
    const std::vector<Column> cols = columns(kind, terms);
    for (size_t i = 0; i < cols.size(); ++i)
        if (cols[i].width > 0) sheet->setColumnWidth(int(i) + 1, cols[i].width);
    sheet->setText(1, 1, titles.title);
    sheet->setFontSize(office::Range(1, 1), 14);
    sheet->setText(2, 1, titles.criteria.toUpper());
    sheet->setText(3, 1, titles.region.toUpper());
    sheet->setText(4, 1, titles.count);
    for (size_t i = 0; i < cols.size(); ++i) sheet->setText(6, int(i) + 1, cols[i].title);
    office::CellStyle head;
    head.borders = true;
    head.wrap = true;
    head.hAlign = office::HAlign::Center;
    head.vAlign = office::VAlign::Center;
    sheet->setStyle(office::Range(6, 1, 6, int(cols.size())), head);
    // Records start at row 7, directly under the header in row 6; row 5 stays empty.
    office::SheetStream* stream = book.streamSheet(sheet->name(), 7);
    if (!stream) return false;
    office::CellStyle bordered;
    bordered.borders = true;
    // Registered once ahead of the loop, so the rows share one style number.
    const int style = book.style(bordered);
    std::vector<QVariant> detail;
    long long n = 0;
    while (nextRow(detail)) {
        ++n;
        // Whole-number percentage: record 3 of 8 reports 37. The cap holds it at 100 if nextRow
        // gives more records than rowCount announced, and a rowCount of zero is skipped because it
        // would be a divisor.
        if (progress && rowCount > 0) progress(int(std::min<long long>(100, 100 * n / rowCount)));
        if (!stream->appendTextRow(cells(kind, detail, positions, n, today), style)) return false;
    }
    if (progress) progress(0);
    // Reaching the last record is not enough for success; the stream's own failure state has the
    // final word.
    return !stream->failed();
}

}  // namespace allrows
