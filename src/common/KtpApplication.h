#pragma once
// The identity-card (KTP) application: the office's register of applications (Penduduk.ktp,
// table PENDUDUK of the empty resident database), the validity rule, the check of a member of
// a family card, and the application block of the merge record that the application form
// tool "Blangkoktp.dll" (or else the blank form "20091020001.des") prints.
//
// The resident form records an application (record), then writes the block (writeBlock) and
// hands the printing over (handOver); the family card view checks a member (check).

#include <QDate>
#include <QString>

#include <map>

namespace office { class MergeRecord; }

namespace ktp {

// The register in the program folder.
inline constexpr const char RegisterFile[] = "Penduduk.ktp";
// The application form tool and the word-processor blank form, in the program folder.
inline constexpr const char ToolFile[] = "Blangkoktp.dll";
inline constexpr const char BlankTemplate[] = "20091020001.des";
inline constexpr const char BlankFont[] = "C:\\WINDOWS\\FONTS\\KEYSTROK.TTF";
// Years an identity card stays valid after its application.
inline constexpr int MasaBerlaku = 5;

// Still valid on `today` when (years, months, days) of today minus the application date,
// each a plain difference of the calendar numbers, is at most (years, 0, 0): valid up to and
// including the anniversary day. An invalid application date is never valid.
bool stillValid(const QDate& applied, const QDate& today, int years = MasaBerlaku);

// The resident as the resident form shows it at the click, saved or not.
struct Applicant {
    QString induk, nik, noKK, nama, tempatLahir;
    QDate tanggalLahir;
    QString kelamin, darah, agama, status, alamat, rt, rw, dukuh, pendidikan, pekerjaan;
};

// Records an application: asks for the registration number, adds the resident's row or renews
// an earlier one (asking first while the earlier one is still valid). True when a row was
// stored, so the block and the blank follow; every other outcome has told the user why.
bool record(const Applicant& a);

// "Chek KTP": reports whether the register holds a still-valid application of the register
// number. Never creates the register and never writes.
void check(const QString& induk);

// The marks of the block: the fields that get "X" (sex, blood group, marital status, religion).
std::map<int, QString> marks(const QString& kelamin, const QString& darah, const QString& status,
                             const QString& agama);

// Region names of the main window (regency, district, village).
struct Region {
    QString kab, kec, desa;
};

// Writes the application block into the merge record of Keterangan.mdb: the emptied fields and
// the written ones in one write. False, after telling the user, when there is no merge record
// or the write failed; then nothing was written. *written: the record as written, which the
// blank form is merged from.
bool writeBlock(const Applicant& a, const Region& region, office::MergeRecord* written);

enum class HandOver { Tool, BlankForm, NoTemplate };
// Starts the form tool when its file is present and not empty; else the blank form (after the
// font check) merged from `block` (writeBlock), unless its template is missing. The caller
// minimises the main window after BlankForm.
HandOver handOver(const office::MergeRecord& block);

}  // namespace ktp
