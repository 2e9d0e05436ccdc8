/*
 * Turns the rows of a workbook's sheet into records of the resident register and words the result
 * for the user. readSheet fills a SheetData whose rows[n-1] is sheet row n; importRows has judge
 * convert the data rows to field values with a refusal or notes, and only then opens the
 * transaction that inserts the accepted ones. The Outcome goes to report, which cuts its lists
 * through listed. The table in columns() ties sheet columns to register fields, and the judging,
 * the header comparison and the labels in messages follow it. Nothing is kept between calls but
 * constant tables and patterns.
 */
#include "tools/convert/Konversi.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QRegularExpression>

#include <cmath>

#include "common/IdNumbers.h"
#include "common/Layouts.h"
#include "common/Numbering.h"
#include "common/PhotoFolder.h"
#include "common/RegisterIds.h"
#include "platform/db/Database.h"
#include "platform/office/SpreadsheetReader.h"

namespace convert {
namespace {

namespace P = Penduduk;

// The largest whole number a cell keeps every digit of: 15 significant digits.
constexpr double kExactDigits = 1e15;

// Text does not count as a number here, not even "12": number cells and typed digits take
// different paths in judge, cellDate and cellText.
bool isNumber(const QVariant& v) {
    const int t = v.typeId();
    return t == QMetaType::Double || t == QMetaType::Float || t == QMetaType::Int ||
           t == QMetaType::LongLong || t == QMetaType::UInt || t == QMetaType::ULongLong;
}

// A string of blanks is not empty: " " in column A does not end the data, and in a date field it
// earns a note instead of being skipped.
bool isEmptyCell(const QVariant& v) {
    return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

// Takes the column number counted from 1. Rows may be shorter than the layout, so a column past
// the end gives an invalid QVariant, which isEmptyCell counts as empty.
QVariant cellAt(const std::vector<QVariant>& row, int column) {
    return column >= 1 && column <= int(row.size()) ? row[column - 1] : QVariant();
}

// Identity numbers: a number cell of more than 15 digits has lost its last ones.
bool isIdentityField(int field) {
    return field == P::KTP || field == P::NoKK || field == P::NoKTPBapak || field == P::NIKIbu;
}

// KodeRekam has no entry in columns(), because judge copies it from NoInduk, so it borrows the
// label of column A. Another field without an entry is named by its number.
QString labelOf(int field) {
    if (field == P::KodeRekam) return QStringLiteral("No.Induk Desa");
    for (const Column& c : columns())
        if (c.field == field) return QString::fromUtf8(c.label).trimmed();
    return QString::number(field);
}

// Indonesian and English month names, as dates are typed in the office's sheets.
int monthOf(const QString& name) {
    static const QHash<QString, int> months = [] {
        QHash<QString, int> m;
        const char* const id[] = {"januari", "februari", "maret", "april", "mei", "juni", "juli",
                                  "agustus", "september", "oktober", "nopember", "desember"};
        const char* const en[] = {"january", "february", "march", "april", "may", "june", "july",
                                  "august", "september", "october", "november", "december"};
        for (int i = 0; i < 12; ++i) {
            m.insert(QString::fromLatin1(id[i]), i + 1);
            m.insert(QString::fromLatin1(en[i]), i + 1);
            // Abbreviations are the first three letters in both languages, so "okt" and "oct" both
            // give 10. Where the two languages shorten alike, as in "apr", the month is the same
            // and the second insert changes nothing.
            m.insert(QString::fromLatin1(id[i]).left(3), i + 1);
            m.insert(QString::fromLatin1(en[i]).left(3), i + 1);
        }
        m.insert(QStringLiteral("november"), 11);
        // The spellings with P are not in the lists above, so the short form needs its own entry
        // too.
        m.insert(QStringLiteral("peb"), 2);
        m.insert(QStringLiteral("pebruari"), 2);
        m.insert(QStringLiteral("agu"), 8);
        return m;
    }();
    // The keys are lower case, hence the conversion. 0 means no month, and a form such as "sept",
    // neither the full name nor three letters, gives it as well.
    return months.value(name.toLower(), 0);
}

// A date typed as text: day first ("17-08-1980", "17/8/1980", "17.08.1980", "17 Agustus 1980"),
// or year first ("1980-08-17"). Invalid when it reads as none.
QDate textDate(const QString& typed) {
    const QString t = typed.trimmed();
    // The pattern accepts one to four digits at either end and leaves it to the lengths of the two
    // parts to tell the year from the day.
    static const QRegularExpression numeric(
        QStringLiteral("^(\\d{1,4})[-/.](\\d{1,2})[-/.](\\d{1,4})$"));
    static const QRegularExpression named(QStringLiteral("^(\\d{1,2})[- ]+([A-Za-z]+)[- ]+(\\d{4})$"));
    QRegularExpressionMatch m = numeric.match(t);
    if (m.hasMatch()) {
        const QString a = m.captured(1), c = m.captured(3);
        const int b = m.captured(2).toInt();
        if (a.size() == 4 && c.size() <= 2) return QDate(a.toInt(), b, c.toInt());
        if (c.size() == 4 && a.size() <= 2) return QDate(c.toInt(), b, a.toInt());
        // Two short ends, as in "17-08-80", are not read as a date, since nothing in them gives
        // the century.
        return {};
    }
    m = named.match(t);
    if (m.hasMatch()) {
        const int month = monthOf(m.captured(2));
        // QDate is invalid for a day the month lacks, such as "31 April 1980", so judge notes it
        // like any unreadable text.
        if (month) return QDate(m.captured(3).toInt(), month, m.captured(1).toInt());
    }
    return {};
}

// A cell for a date field: a date cell, a date typed as text, or a day number of the
// spreadsheet's calendar. Invalid when it reads as none.
QDate cellDate(const QVariant& v) {
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    if (isNumber(v)) {
        const double d = v.toDouble();
        // Day 1 is 31 December 1899, and 29450.75 gives 17 August 1980, the fraction being the
        // time of day. The test drops 0, negative numbers and NaN, and its upper bound makes 31
        // December 9999 the last day.
        if (d >= 1 && d < 2958466) return QDate(1899, 12, 30).addDays(qint64(std::floor(d)));
        return {};
    }
    // Digits typed as text are not taken as a day number: "29450" matches neither pattern and
    // stays invalid.
    return textDate(v.toString());
}

// One data row converted to the register's fields; refusal or notes when it has any.
struct Judged {
    int row = 0;
    QString induk;
    std::vector<QVariant> values;
    QString refusal;
    QStringList notes;
};

// Works through the columns without touching the database. A refusal does not stop the loop, and a
// value that cannot be read leaves its field null. The layout must be that of the table written
// to, since types and widths are taken from it and the values are indexed by field number.
Judged judge(int sheetRow, const std::vector<QVariant>& cells, const db::TableLayout& layout,
             std::optional<long long> width) {
    Judged j;
    j.row = sheetRow;
    j.induk = cellText(cellAt(cells, 1));
    // Sized to the whole table, so fields that no column feeds go to the insert as null values.
    j.values.assign(layout.fields.size(), QVariant());
    auto refuse = [&](const QString& why) {
        // The first reason stays and later ones are dropped, so a refused row is reported with one
        // reason.
        if (j.refusal.isEmpty()) j.refusal = why;
    };
    int folderNote = -1;   // the note of a picture folder not stored
    for (const Column& c : columns()) {
        const QVariant cell = cellAt(cells, c.column);
        if (isEmptyCell(cell)) continue;
        const db::FieldDef& f = layout.at(c.field);
        const QString label = QString::fromUtf8(c.label).trimmed();
        QVariant value;
        switch (f.type) {
        case db::FieldType::Date:
        case db::FieldType::DateTime: {
            const QDate d = cellDate(cell);
            if (d.isValid()) value = d;
            else j.notes << QStringLiteral("%1 \"%2\" tidak terbaca sebagai tanggal, dikosongkan")
                                .arg(label, cellText(cell));
            break;
        }
        case db::FieldType::Integer: {
            bool ok = false;
            long long n = 0;
            if (isNumber(cell)) {
                const double d = cell.toDouble();
                // Below this bound a double still holds every whole number exactly and the
                // rounding fits a long long. Infinity and NaN fail as well.
                ok = std::isfinite(d) && std::fabs(d) < 9e15;
                // A number cell of 2.6 is stored as 3, whereas the text "2.6" fails to parse in
                // the other branch and is noted.
                if (ok) n = std::llround(d);
            } else {
                n = cellText(cell).trimmed().toLongLong(&ok);
            }
            if (ok) value = n;
            else j.notes << QStringLiteral("%1 \"%2\" bukan angka, dikosongkan").arg(label, cellText(cell));
            break;
        }
        default: {
            // The test needs the cell itself, because cellText prints 3.2E+15 as sixteen plain
            // digits that look complete.
            if (isIdentityField(c.field) && isNumber(cell) && std::fabs(cell.toDouble()) >= kExactDigits)
                refuse(QStringLiteral("%1 ditulis sebagai angka lebih dari 15 digit (digit terakhir "
                                      "hilang); tulis sebagai teks")
                           .arg(label));
            QString text = cellText(cell);
            // A NIK or family-card number is digits: a name or a word in its column means the
            // columns are not where the layout has them.
            if ((c.field == P::KTP || c.field == P::NoKK) && !common::isIdNumber(text.trimmed()))
                refuse(common::idNumberRefusal(label) + QStringLiteral(" (tertulis \"%1\")").arg(text));
            // Padding comes before the length check below, so the padded form is what gets
            // measured. With width 6, a cell holding 1 becomes "000001".
            if (c.field == P::NoInduk && width) text = numbering::rubahNomor(text, *width);
            // A picture folder outside the office, or a picture name that is a path, is not
            // stored (as the data import keeps them out); the report says so.
            const QString outside = c.field == P::FolderPhotoDanTTD ? photofolder::folderRefusal(text)
                                    : c.field == P::FilePhoto || c.field == P::FileTTD
                                        ? photofolder::nameRefusal(text)
                                        : QString();
            if (!outside.isEmpty()) {
                // Index of the note about to be added, so that the picture names dropped after the
                // loop can be written into the same line.
                if (c.field == P::FolderPhotoDanTTD) folderNote = int(j.notes.size());
                j.notes << QStringLiteral("%1: %2, dikosongkan").arg(label, outside);
                // Leaves the switch with value still null: the field is stored empty and the row
                // is not refused for it.
                break;
            }
            // Too long a text refuses the row instead of being cut. Only Text fields are measured
            // against the width.
            if (f.type == db::FieldType::Text && text.size() > f.width)
                refuse(QStringLiteral("%1 terlalu panjang (%2 huruf, paling banyak %3)")
                           .arg(label)
                           .arg(text.size())
                           .arg(f.width));
            value = text;
            break;
        }
        }
        j.values[c.field] = value;
    }
    // The pictures go with a folder not stored: a name without its folder would point into the
    // photo folder of the settings.
    if (folderNote >= 0) {
        // With "a.jpg" and "b.png" in the row, the folder's note ends in " bersama File Photo
        // a.jpg dan File TTd b.png". Running after the loop, this works wherever the folder's
        // column stands in the table.
        QStringList gone;
        for (const int field : {int(P::FilePhoto), int(P::FileTTD)}) {
            if (j.values[field].isNull()) continue;
            gone << labelOf(field) + u' ' + j.values[field].toString();
            j.values[field] = QVariant();
        }
        if (!gone.isEmpty()) j.notes[folderNote] += QStringLiteral(" bersama ") + gone.join(QStringLiteral(" dan "));
    }
    // Column A is the record code as well.
    j.values[P::KodeRekam] = j.values[P::NoInduk];
    // The copy is made after padding, so both fields hold the same text. The loop measured it
    // against the width of NoInduk only, and KodeRekam has a width of its own.
    if (j.values[P::KodeRekam].toString().size() > layout.at(P::KodeRekam).width)
        refuse(QStringLiteral("%1 terlalu panjang").arg(labelOf(P::KodeRekam)));
    return j;
}

// The rest is counted, not listed: 30 verdicts with maxLines 25 give 25 lines and "... dan 5 baris
// lagi", while exactly 25 give no such line.
QString listed(const std::vector<Verdict>& verdicts, int maxLines) {
    QString s;
    int shown = 0;
    for (const Verdict& v : verdicts) {
        if (shown == maxLines) {
            s += QStringLiteral("\n... dan %1 baris lagi").arg(verdicts.size() - shown);
            break;
        }
        s += QStringLiteral("\nBaris %1 (%2): %3").arg(v.row).arg(v.induk, v.reason);
        ++shown;
    }
    return s;
}

}  // namespace

// frm_pilihan1 pairs the entries with its boxes by position and starts its right-hand side after
// the 22nd, "Kode Pos", so an entry added before that one shifts the break. The blank at the end
// of "Kabupaten " is trimmed wherever the label goes into a message or a comparison.
const std::vector<Column>& columns() {
    static const std::vector<Column> c = {
        {1, P::NoInduk, "No.Induk Desa"},       {2, P::KTP, "NIK/No.KTP"},
        {3, P::NoKK, "No. KK"},                 {4, P::UrutKK, "Urutan di KK"},
        {5, P::Nama, "Nama"},                   {6, P::GelarDepan, "Gelar Depan"},
        {7, P::GelarBelakang, "Gelar Belakang"}, {8, P::TempatLahir, "Tempat Lahir"},
        {9, P::TanggalLahir, "Tanggal Lahir"},  {10, P::JenisKelamin, "Jenis Kelamin"},
        {11, P::GolDarah, "Gol Darah"},         {13, P::Agama, "Agama"},
        {14, P::Status, "Status"},              {16, P::Alamat, "Alamat"},
        {17, P::RT, "RT"},                      {18, P::RW, "RW"},
        {19, P::Dukuh, "Dukuh"},                {20, P::Desa, "Desa"},
        {21, P::Kecamatan, "Kecamatan"},        {22, P::Kabupaten, "Kabupaten "},
        {23, P::Propinsi, "Propinsi"},          {24, P::KodePOS, "Kode Pos"},
        {25, P::Pendidikan, "Pendidikan"},      {27, P::Pekerjaan, "Pekerjaan"},
        {29, P::Kewargaan, "Kewargaan"},        {30, P::Suku, "Suku"},
        {31, P::KelainanKhusus, "Kelainan"},    {32, P::NamaBapak, "Nama Bapak"},
        {33, P::NoKTPBapak, "NIK Bapak"},       {34, P::NamaIbu, "Nama Ibu"},
        {35, P::NIKIbu, "NIK Ibu"},             {36, P::PosisiDalamKK, "Posisi dlm KK"},
        {37, P::FolderPhotoDanTTD, "Folder Foto"}, {38, P::FilePhoto, "File Photo"},
        {39, P::FileTTD, "File TTd"},           {40, P::TglMasukDs, "Tgl Masuk Ds"},
        {41, P::AnakYangKe, "Anak yang ke"},
    };
    return c;
}

// simplified() only trims the ends and shrinks runs of blanks, so "no.  kk" matches "No. KK" but
// "No.KK" does not. A sheet without rows gives no mismatch.
QStringList headerMismatches(const SheetData& data) {
    QStringList out;
    const std::vector<QVariant> row1 = data.rows.empty() ? std::vector<QVariant>() : data.rows.front();
    const auto plain = [](const QString& s) { return s.simplified().toUpper(); };
    for (const Column& c : columns()) {
        const QString found = cellText(cellAt(row1, c.column)).simplified();
        const QString expected = QString::fromUtf8(c.label).trimmed();
        if (found.isEmpty() || plain(found) == plain(expected)) continue;
        out << QStringLiteral("Kolom %1: \"%2\", seharusnya \"%3\"")
                   .arg(columnLetter(c.column), found, expected);
    }
    return out;
}

// Letters count from A = 1 with no zero digit, hence the column - 1 in both steps. For 28, 27 % 26
// = 1 gives B and 27 / 26 = 1 is left, which puts A in front. For 26 the remainder 25 gives Z and
// nothing is left. 0 or less gives an empty string.
QString columnLetter(int column) {
    QString s;
    while (column > 0) {
        const int r = (column - 1) % 26;
        s.prepend(QChar(u'A' + r));
        column = (column - 1) / 26;
    }
    return s;
}

QString cellText(const QVariant& cell) {
    if (!cell.isValid() || cell.isNull()) return {};
    if (isNumber(cell)) {
        const double d = cell.toDouble();
        // The bound keeps the cast to qint64 in range, and printing through the integer avoids an
        // exponent: 3.2E+15 becomes "3200000000000000".
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e18)
            return QString::number(qint64(d));
        // Fifteen significant digits hide binary rounding: 0.1 + 0.2 prints as "0.3".
        return QString::number(d, 'g', 15);
    }
    if (cell.typeId() == QMetaType::QDate) return cell.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (cell.typeId() == QMetaType::QDateTime) {
        const QDateTime t = cell.toDateTime();
        // Midnight is taken as no time given, so a plain date held as a date and time prints
        // without 00:00:00.
        return t.time() == QTime(0, 0) ? t.date().toString(QStringLiteral("dd/MM/yyyy"))
                                       : t.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    if (cell.typeId() == QMetaType::Bool) return cell.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    return cell.toString();
}

SheetData readSheet(const QString& path, const QString& sheet, bool headerOnly) {
    SheetData data;
    office::SpreadsheetReader reader;
    if (!reader.open(path)) {
        data.error = QStringLiteral("File %1 tidak dapat dibaca sebagai file Excel").arg(path);
        const QString why = reader.errorString();
        if (!why.isEmpty()) data.error += QStringLiteral(" (") + why + QLatin1Char(')');
        return data;
    }
    const QString wanted = sheet.trimmed();
    for (const QString& name : reader.sheetNames())
        if (name.compare(wanted, Qt::CaseInsensitive) == 0) data.sheet = name;
    // The loop above fills the name only on a match, so an empty one means there was none.
    if (data.sheet.isEmpty()) {
        data.error = QStringLiteral("Sheet '%1' tidak ada pada file %2").arg(wanted, path);
        return data;
    }
    const bool ok = reader.readSheet(data.sheet, [&](int row, const std::vector<QVariant>& values) {
        if (headerOnly && row > 1) return false;
        // Keeps rows[n-1] equal to sheet row n, on which the row numbers in the report rest. If
        // row 2 is the first with values, one empty row goes in for the header. If row 3 is the
        // first, the second pass finds the header already there and the data ends.
        while (int(data.rows.size()) + 1 < row) {
            // A row without any value: an empty header row is kept, an empty data row ends
            // the data (its column A is empty).
            if (!data.rows.empty()) return false;
            data.rows.emplace_back();
        }
        data.rows.push_back(values);
        return !headerOnly;
    });
    if (!ok) {
        // Rows delivered before the failure are dropped, so a half-read sheet is not imported as
        // if it were whole.
        data.rows.clear();
        data.error = QStringLiteral("Sheet '%1' pada file %2 tidak dapat dibaca").arg(data.sheet, path);
        const QString why = reader.errorString();
        if (!why.isEmpty()) data.error += QStringLiteral(" (") + why + QLatin1Char(')');
    }
    return data;
}

QStringList headerTexts(const SheetData& data) {
    QStringList headers;
    if (data.rows.empty()) return headers;
    for (const QVariant& cell : data.rows.front()) {
        if (isEmptyCell(cell)) break;
        headers << cellText(cell);
    }
    return headers;
}

void writeHeaderList(db::Database& penduduk, const QStringList& headers, const QString& hhmmss) {
    const QString table = QString::fromLatin1(TemplateKelahiran::Table);
    if (!penduduk.hasTable(table)) penduduk.createTable(layouts::templateKelahiran());
    db::Transaction tx(penduduk);
    for (int i = 0; i < headers.size(); ++i) {
        std::vector<QVariant> row(TemplateKelahiran::FieldCount);
        // The time "101530" and column 1 give the key "1015300000001". A second call with the same
        // time would build the same keys again.
        row[TemplateKelahiran::Kunci] = hhmmss + QString::number(i + 1).rightJustified(7, u'0');
        row[TemplateKelahiran::Kop] = headers[i];
        penduduk.insert(table, row);
    }
    tx.commit();
}

void clearHeaderList(db::Database& penduduk) {
    const QString table = QString::fromLatin1(TemplateKelahiran::Table);
    // A file without the table has nothing to clear, and the table is not made for it.
    if (penduduk.hasTable(table)) penduduk.remove(table, {});
}

// Works in two passes: the first judges the rows and finds numbers repeated within the sheet, the
// second checks against the register and inserts. The count and both lists reach the outcome only
// after the commit, so a failure returns without them.
Outcome importRows(db::Database& penduduk, const SheetData& data, std::optional<long long> width) {
    Outcome out;
    if (!data.error.isEmpty()) {
        out.failure = data.error;
        return out;
    }
    const QString table = QString::fromLatin1(P::Table);
    db::TableLayout layout;
    try {
        // The widths come from the file's own table, so judge measures against what this register
        // can hold. An error from either call ends the import before a row is judged.
        layout = penduduk.layout(table);
        penduduk.require(layouts::penduduk());
    } catch (const db::Error& e) {
        out.failure = e.message();
        return out;
    }

    // Judged whole before anything is written.
    std::vector<Judged> rows;
    QHash<long long, int> indukRows;   // register number value -> sheet row
    QHash<QString, int> nikRows;
    // Index 0 is the header, and rows[i] is sheet row i + 1, the number judge is given.
    for (size_t i = 1; i < data.rows.size(); ++i) {
        const std::vector<QVariant>& cells = data.rows[i];
        if (isEmptyCell(cellAt(cells, 1))) break;
        Judged j = judge(int(i) + 1, cells, layout, width);
        ++out.read;
        // A refused row does not claim its numbers, so a later row with the same number can still
        // go in.
        if (j.refusal.isEmpty()) {
            // Compared by value, so "1" and "000001" clash even when no width is given and nothing
            // was padded. Values of 0 or less are not compared.
            const long long value = numbering::leadingValue(j.values[P::NoInduk].toString());
            const QString nik = j.values[P::KTP].toString().trimmed();
            if (value > 0 && indukRows.contains(value))
                j.refusal = QStringLiteral("No. Induk %1 sama dengan baris %2")
                                .arg(j.values[P::NoInduk].toString())
                                .arg(indukRows.value(value));
            else if (!nik.isEmpty() && nikRows.contains(nik))
                j.refusal = QStringLiteral("NIK %1 sama dengan baris %2").arg(nik).arg(nikRows.value(nik));
            else {
                if (value > 0) indukRows.insert(value, j.row);
                if (!nik.isEmpty()) nikRows.insert(nik, j.row);
            }
        }
        // Refused rows are kept as well, which leaves the report in sheet order.
        rows.push_back(std::move(j));
    }

    std::vector<Verdict> refused, notes;
    int added = 0;
    try {
        db::Transaction tx(penduduk);
        // Created inside the transaction, so the numbers in use are looked up while the register
        // is already held for the writing.
        const registerids::Checker taken(penduduk);
        for (Judged& j : rows) {
            if (j.refusal.isEmpty()) {
                // Numbers another program (or an earlier import) gave already.
                j.refusal = taken.whyTaken(j.values[P::NoInduk].toString(), j.values[P::KTP].toString());
            }
            if (j.refusal.isEmpty()) {
                try {
                    penduduk.insert(table, j.values);
                    ++added;
                } catch (const db::Error& e) {
                    // A row the file refuses is that row's; a failure that ended the
                    // transaction (a full or failing disk) ends the import: nothing is added.
                    if (penduduk.transactionLost()) throw;
                    // The row joins the refused ones and the loop goes on, so the other rows can
                    // still be added.
                    j.refusal = e.message();
                }
            }
            // The notes of a refused row are left out, since nothing of it was stored.
            if (!j.refusal.isEmpty()) refused.push_back({j.row, j.induk, j.refusal});
            else if (!j.notes.isEmpty())
                notes.push_back({j.row, j.induk, j.notes.join(QStringLiteral("; "))});
        }
        tx.commit();
    } catch (const db::Error& e) {
        // added is declared outside the try so that this message can still name how many inserts
        // had succeeded.
        out.failure = db::failureText(
            {QStringLiteral("Data penduduk tidak dapat ditulis: "), {},
             QStringLiteral("\n%1 data penduduk mungkin sudah ditambahkan ke data Rukama; bila diimpor lagi, "
                            "yang sudah ada ditolak karena nomornya sudah dipakai.")
                 .arg(added)},
            e);
        // report reads this flag to decide whether it may say that nothing was added.
        out.mayBeAdded = db::mayHaveWritten(e);
        return out;
    }
    out.added = added;
    out.refused = std::move(refused);
    out.notes = std::move(notes);
    return out;
}

// A failure is reported alone, without counts or lists. Otherwise the headings give the full
// number of rows even where the list under them is cut.
QString report(const Outcome& outcome, int maxLines) {
    if (!outcome.failure.isEmpty())
        return outcome.mayBeAdded ? outcome.failure
                                  : outcome.failure + QStringLiteral("\nTidak ada data yang ditambahkan ke data Rukama.");
    QString s = QStringLiteral("%1 data penduduk ditambahkan ke data Rukama dari %2 baris.")
                    .arg(outcome.added)
                    .arg(outcome.read);
    if (!outcome.refused.empty())
        s += QStringLiteral("\n\nTidak dimasukkan (%1 baris):").arg(outcome.refused.size()) +
             listed(outcome.refused, maxLines);
    if (!outcome.notes.empty())
        s += QStringLiteral("\n\nDimasukkan dengan catatan (%1 baris):").arg(outcome.notes.size()) +
             listed(outcome.notes, maxLines);
    return s;
}

}  // namespace convert
