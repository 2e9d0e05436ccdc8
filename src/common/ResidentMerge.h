#pragma once
// The resident block of a letter's merge record (Keterangan.mdb `Office_Address_List`): the
// resident on the resident form, the village's identity and letterhead from Setingan, today's
// date in the forms the templates print, the letter's purpose, note and end of validity, the
// region terms and titles of the main window, and the head of the resident's hamlet.
//
// The fields are gathered in memory and written with the rest of the letter in one write, so
// that a letter never carries what an earlier letter left in the record.

#include <QDate>
#include <QString>
#include <QVariant>

#include <map>
#include <optional>
#include <vector>

#include "platform/office/MergeRecord.h"

namespace db { class Database; }

namespace residentmerge {

// Merge fields by position.
using Fields = std::map<int, QVariant>;

// What the resident form shows of the resident.
struct Resident {
    QString nama, gelarDepan, gelarBelakang, tempatLahir;
    QDate tanggalLahir;
    QString kelamin, agama, warga, pekerjaan, status, alamat, dukuh, rt, rw, ktp, pendidikan;
};

// The main window's names and terms at the moment the letter is made.
struct Terms {
    QString kabupaten, kecamatan, desa;     // hidden labels sys_kab, sys_kec, sys_desa
    QString istilahDukuh, istilahDesa, judulKepalaDesa;   // status-bar panels 13, 14, 15
    QString judulKepalaDukuh, judulCamat, judulBupati;    // Toolbar4 buttons 9, 4, 10
    QString istilahKecamatan, istilahKabupaten, istilahPropinsi;   // Toolbar4 buttons 2, 5, 7
};

// The letter's own inputs handed to the resident form (the dialog's purpose, note and day count).
struct Slots {
    QString keperluan, catatan;
    QString hari = QStringLiteral("0");
};

// Front title and blank, name, blank and back title; a title box holding only blanks counts.
QString fullName(const Resident& r);
// Address, blank, hamlet term, blank, hamlet, " RT", RT, " RW", RW.
QString addressLine(const Resident& r, const Terms& t);
// Today plus the leading number of the day count (0 when it has none). An end beyond the
// calendar gives nullopt.
std::optional<QDate> validUntil(const QDate& today, const QString& hari);

// The fields `isiword` writes. setingan is the first row of Setingan (empty when unreadable);
// hamletHead is the result of hamletHead() (nullopt: field 172 is written empty).
Fields isiword(const Resident& r, const Terms& t, const Slots& given, const QString& indexCode,
               const std::vector<QVariant>& setingan, const QDate& today,
               const std::optional<QString>& hamletHead);

// Name of the last official in Perangkat.mdb whose position code is 2 and whose hamlet equals
// dukuh exactly; 28 dots when the table has rows but none matches; nullopt when the file is
// missing, the table is empty or cannot be read. A damaged file is told (ui::reportDamaged).
std::optional<QString> hamletHead(const QString& dukuh);
inline const QString kNoHamletHead = QStringLiteral("............................");

// The letter being prepared (one at a time): a letter dialog puts its own fields and the number
// it proposed here, isiword adds the resident block, and the producer writes them all with the
// number and empties it. A letter started without a dialog empties it first.
struct InHand {
    Fields fields;
    QString proposal;
};
InHand& inHand();

// Writes the record: every field emptied, then the given fields set, in one statement, within
// the caller's transaction if one is open. `alias` names the attached Keterangan.mdb ("" when
// it is the connection's own file). Returns the record as written, for the letter to be merged
// from (letternumber::writeMergeRecord). Throws db::Error.
office::MergeRecord write(db::Database& db, const QString& alias, const Fields& fields);

}  // namespace residentmerge
