/*
 * Gathers the resident's part of a letter's merge record in memory and passes finished fields on
 * to be written. isiword builds a map keyed by field position from its arguments alone; the hamlet
 * head, read from a separate file by hamletHead, is passed in by the caller. The letter in hand is
 * one object shared through inHand, which isiword does not touch. write turns whatever map it is
 * given into the list the letter number code takes.
 */
#include "common/ResidentMerge.h"

#include "common/Layouts.h"
#include "common/LetterNumber.h"
#include "platform/office/MergeRecord.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"
#include "platform/ui/DamagedFiles.h"

#include <cmath>

namespace residentmerge {

namespace {

// A row that is empty or too short gives a null value, so a letter can be made without readable
// settings.
QVariant seting(const std::vector<QVariant>& row, int field) {
    return field >= 0 && field < int(row.size()) ? row[field] : QVariant();
}

}  // namespace

QString fullName(const Resident& r) {
    QString name = r.nama;
    if (!r.gelarDepan.isEmpty()) name = r.gelarDepan + QLatin1Char(' ') + name;
    if (!r.gelarBelakang.isEmpty()) name += QLatin1Char(' ') + r.gelarBelakang;
    return name;
}

// "JL. MAWAR 5", term "Dukuh", hamlet "KRAJAN", RT 01 and RW 02 give "JL. MAWAR 5 Dukuh KRAJAN
// RT01 RW02". Empty parts leave their blanks and labels standing.
QString addressLine(const Resident& r, const Terms& t) {
    return r.alamat + QLatin1Char(' ') + t.istilahDukuh + QLatin1Char(' ') + r.dukuh +
           QStringLiteral(" RT") + r.rt + QStringLiteral(" RW") + r.rw;
}

std::optional<QDate> validUntil(const QDate& today, const QString& hari) {
    // Fractions go down, not towards zero: "2.5" counts 2 days, "-0.5" counts -1.
    const double days = std::floor(text::val(hari));
    // This test must come before the cast, since converting a non-finite or far too large double
    // to an integer is undefined. 3.0e6 days are some 8200 years, so for a present-day date the
    // limit cuts off no end that the year test below would accept.
    if (!std::isfinite(days) || std::fabs(days) > 3.0e6) return std::nullopt;
    const QDate end = today.addDays((qint64)days);
    if (!end.isValid() || end.year() < 100 || end.year() > 9999) return std::nullopt;
    return end;
}

// Positions not set here, such as 5, 6 and 22 to 30, are absent from the map, not empty, so it can
// be joined with fields set elsewhere.
Fields isiword(const Resident& r, const Terms& t, const Slots& given, const QString& indexCode,
               const std::vector<QVariant>& setingan, const QDate& today,
               const std::optional<QString>& hamletHead) {
    Fields f;
    f[0] = t.kabupaten;
    f[1] = t.kecamatan;
    f[2] = t.desa;
    f[3] = seting(setingan, Setingan::DesaKop4);
    f[4] = seting(setingan, Setingan::AlamatDesa);
    f[7] = text::format(today, QStringLiteral(" dd mmmm yyyy"));
    f[8] = fullName(r);
    f[9] = r.tempatLahir + QStringLiteral(", ") +
           text::format(r.tanggalLahir, QStringLiteral("DD MMMM YYYY"));
    f[10] = r.kelamin;
    f[11] = r.agama;
    f[12] = r.warga;
    f[13] = r.pekerjaan;
    f[14] = r.status;
    f[15] = addressLine(r, t);
    f[16] = given.keperluan;
    f[17] = given.catatan;
    f[18] = text::format(today, QStringLiteral("MM"));
    f[19] = today.year();
    f[20] = text::format(today, QStringLiteral("dddd, dd mmMM YYYY"));
    const std::optional<QDate> end = validUntil(today, given.hari);
    // The dash stands only for an end outside the calendar; a day count of "0" prints today's
    // date.
    f[21] = end ? text::format(*end, QStringLiteral("dddd, dd mmmm yyyy")) : QStringLiteral("-");
    f[31] = r.ktp;
    f[32] = r.pendidikan;
    f[33] = seting(setingan, Setingan::KodeSurat);
    f[70] = indexCode;
    f[72] = seting(setingan, Setingan::KodePos);
    f[73] = seting(setingan, Setingan::Telepon);
    f[81] = r.dukuh;
    f[166] = t.judulKepalaDukuh;
    f[167] = t.judulCamat;
    f[168] = t.judulBupati;
    f[169] = t.istilahKecamatan;
    f[170] = t.istilahKabupaten;
    f[171] = t.istilahPropinsi;
    // No hamlet head known: written empty, never what an earlier letter left there.
    f[172] = hamletHead ? *hamletHead : QString();
    f[173] = t.istilahDukuh;
    f[174] = t.istilahDesa;
    f[175] = t.judulKepalaDesa;
    return f;
}

std::optional<QString> hamletHead(const QString& dukuh) {
    try {
        const QString file = sys::mapPath(QString::fromUtf8(dbfile::Perangkat));
        // Tested before opening, so that a missing file never reaches the error report below.
        if (!sys::fileExists(QString::fromUtf8(dbfile::Perangkat))) return std::nullopt;
        auto d = db::Database::open(file);
        const auto rows = d->select(QString::fromUtf8(Perangkat::Table));
        if (rows.empty()) return std::nullopt;
        std::optional<QString> found;
        for (const auto& row : rows) {
            // The code is compared as trimmed text, so "02" does not match; the hamlet is compared
            // untrimmed, with blanks and case counting.
            const QString code = db::asText(row[Perangkat::KodeJabatan]).trimmed();
            if (code != QString::number(Perangkat::KepalaDukuh)) continue;
            if (db::asText(row[Perangkat::Dukuh]) != dukuh) continue;
            found = db::asText(row[Perangkat::Nama]);   // the last match counts
        }
        // Dots mean that officials were read but none matched. isiword prints them as they are,
        // while nullopt becomes an empty field.
        return found ? found : std::optional<QString>(kNoHamletHead);
    } catch (const db::Error& e) {
        // A damaged file is named before the letter is made without its hamlet head; a file
        // that is not there is no fault.
        ui::reportIfDamaged(e);
        return std::nullopt;
    }
}

InHand& inHand() {
    // Created at the first call and kept until the program ends, so fields stay from one letter to
    // the next until someone empties them.
    static InHand h;
    return h;
}

office::MergeRecord write(db::Database& db, const QString& alias, const Fields& fields) {
    // A map gives its entries by ascending key, so each position comes once and in order.
    std::vector<std::pair<int, QVariant>> list(fields.begin(), fields.end());
    return letternumber::writeMergeRecord(db, alias, list);
}

}  // namespace residentmerge
