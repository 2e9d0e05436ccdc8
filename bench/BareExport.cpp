/*
 * Writes a register table to an .xlsx workbook, one row of text cells per record, with SQLite's
 * and libxlsxwriter's C interfaces. The constructor prepares the SELECT, and run() steps through
 * it, turning each record into a running number followed by the cells that kColumns lists. The
 * names from positionNames() are handed in beforehand, and a record's position field picks one by
 * its place in that list.
 */
#include "BareExport.h"

#include "BareSqlite.h"

#include "common/Layouts.h"

#include <QDate>
#include <QFile>

#include <sqlite3.h>
#include <xlsxwriter.h>

#include <stdexcept>

namespace bench {

namespace P = Penduduk;

namespace {

const char* const kMonths[] = {"Januari", "Februari", "Maret",     "April",   "Mei",      "Juni",
                               "Juli",    "Agustus",  "September", "Oktober", "November", "Desember"};

// The fields of columns 2 to 52 in order; -1 the age, -2 the birth date, -3 the position.
constexpr int kColumns[] = {P::NoInduk, P::KTP, P::NoKK, P::UrutKK, P::GelarDepan, P::Nama, P::GelarBelakang,
                            -1, P::TempatLahir, -2, P::NoAkteKelahiran, P::JenisKelamin, P::GolDarah, P::Agama,
                            P::Status, P::NoStatus, P::Alamat, P::RT, P::RW, P::Dukuh, P::Desa, P::Kecamatan,
                            P::Kabupaten, P::Propinsi, P::KodePOS, P::Pendidikan, P::SekolahTerakhir,
                            P::Pekerjaan, P::TempatKerja, P::Kewargaan, P::Suku, P::NoSBKRI, P::SKGantiNama,
                            P::NamaLama, P::NoSKPPT, P::NoIndukAsing, P::NoPaspor, P::KelainanKhusus,
                            P::TinggalSekarang, P::NamaBapak, P::NoIndukBapak, P::NoKTPBapak, P::AlamatBapak,
                            P::NamaIbu, P::NoIndukIbu, P::NIKIbu, P::AlamatIbu, -3, P::FolderPhotoDanTTD,
                            P::FilePhoto, P::FileTTD};

// "1.234.567"
std::string grouped(long long n) {
    std::string digits = std::to_string(n), out;
    // A dot goes in wherever a multiple of three digits is still to come: for 1234567 that is at i
    // = 1 (six left) and i = 4 (three left). run() passes counts from 1, so there is no sign to
    // handle.
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += '.';
        out += digits[i];
    }
    return out;
}

// A date stored as ISO text ("yyyy-mm-dd", a time may follow).
bool isoDate(const char* t, int& y, int& m, int& d) {
    // sscanf stops after the day, so a time behind it is ignored, and QDate then rejects days such
    // as 2023-02-30. This also keeps m within 1 to 12 for the lookup in kMonths.
    return t && std::sscanf(t, "%4d-%2d-%2d", &y, &m, &d) == 3 && QDate(y, m, d).isValid();
}

}  // namespace

QStringList positionNames(const QString& settingPath) {
    Statement all(settingPath, (std::string("SELECT * FROM \"") + lookup::PosisiDalamKeluarga::Table +
                                "\" ORDER BY rowid").c_str());
    QStringList names;
    while (all.next()) names << columnText(all.st(), lookup::PosisiDalamKeluarga::Nama);
    return names;
}

BareRegisterExport::BareRegisterExport(sqlite3* h, const QString& table, QStringList positions, const QString& order,
                                       bool digitDates, bool bordered)
    : positions_(std::move(positions)), digitDates_(digitDates), bordered_(bordered) {
    // The order is pasted in unquoted, so it has to be valid ORDER BY terms. Both values go in by
    // one arg() call, so a percent mark in the table name is not taken for a placeholder.
    const QByteArray sql =
        QStringLiteral("SELECT * FROM \"%1\" ORDER BY %2").arg(table, order.isEmpty() ? QStringLiteral("rowid") : order).toUtf8();
    if (sqlite3_prepare_v2(h, sql.constData(), -1, &st_, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(h));
}

// Has to run before the connection is closed, as sqlite3_close() refuses while a statement is
// left.
BareRegisterExport::~BareRegisterExport() { sqlite3_finalize(st_); }

long long BareRegisterExport::run(const Cells& head, const QString& sheetName, const QString& path,
                                  const QString& tmpdir) {
    const QByteArray tmp = QFile::encodeName(tmpdir), file = QFile::encodeName(path);
    lxw_workbook_options options{};
    // In this mode a row goes to a scratch file once a later one is begun and can't be changed
    // after that, hence the heading first and then the records in sequence.
    options.constant_memory = LXW_TRUE;
    options.tmpdir = const_cast<char*>(tmp.constData());
    lxw_workbook* book = workbook_new_opt(file.constData(), &options);
    lxw_worksheet* sheet = workbook_add_worksheet(book, sheetName.toUtf8().constData());
    lxw_format* frame = nullptr;
    if (bordered_) {
        frame = workbook_add_format(book);
        format_set_border(frame, LXW_BORDER_THIN);
    }
    for (size_t r = 0; r < head.size(); ++r)
        for (size_t c = 0; c < head[r].size(); ++c)
            if (head[r][c].isValid())
                worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c), head[r][c].toString().toUtf8().constData(),
                                       nullptr);
    std::vector<QByteArray> names;
    for (const QString& p : positions_) names.push_back(p.toUtf8());
    const int thisYear = QDate::currentDate().year();
    lxw_row_t r = lxw_row_t(head.size());
    long long n = 0;
    char text[64];
    while (sqlite3_step(st_) == SQLITE_ROW) {
        ++n;
        worksheet_write_string(sheet, r, 0, grouped(n).c_str(), frame);
        lxw_col_t c = 1;
        for (int f : kColumns) {
            const char* value = nullptr;
            if (f >= 0) {
                value = reinterpret_cast<const char*>(sqlite3_column_text(st_, f));
            } else if (f == -3) {
                if (sqlite3_column_type(st_, P::PosisiDalamKK) != SQLITE_NULL) {
                    const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st_, P::PosisiDalamKK));
                    char* end = nullptr;
                    const double place = t ? std::strtod(t, &end) : -1;
                    // Only a whole place inside the list counts: "2" or "2.0" gives the third
                    // name, while "2.5", "-1" or a place past the end gives none. The range is
                    // tested before the cast to long, which a huge number would overflow.
                    if (t && end != t && place >= 0 && place < double(names.size()) && place == double(long(place)))
                        value = names[size_t(place)].constData();
                }
            } else {
                int y = 0, m = 0, d = 0;
                if (isoDate(reinterpret_cast<const char*>(sqlite3_column_text(st_, P::TanggalLahir)), y, m, d)) {
                    // Calendar years only: for a birth on 2000-12-31 the age is 25 throughout
                    // 2025.
                    if (f == -1) std::snprintf(text, sizeof text, "%d", thisYear - y);
                    else if (digitDates_) std::snprintf(text, sizeof text, "%02d-%02d-%04d", d, m, y);
                    else std::snprintf(text, sizeof text, "%02d %s %04d", d, kMonths[m - 1], y);
                    value = text;
                }
            }
            if (value && *value) worksheet_write_string(sheet, r, c, value, frame);
            else if (frame) worksheet_write_blank(sheet, r, c, frame);
            // Counts the cells left out too, or later fields would slide to the left.
            ++c;
        }
        ++r;
    }
    sqlite3_reset(st_);
    // Closing assembles the file and frees the workbook; -1 keeps a failure apart from the 0 of an
    // empty table.
    if (workbook_close(book) != LXW_NO_ERROR) return -1;
    return n;
}

}  // namespace bench
