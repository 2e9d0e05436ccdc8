#pragma once
// The sheets of the monthly population report, filled from what the counts left in the
// report's scratch tables. Every value is written as a plain value, every total computed
// here; the template gives headings, labels, widths and print settings.

#include <QDate>
#include <QString>

#include <array>
#include <vector>

#include "reports/MutasiCount.h"

namespace office {
class Sheet;
class Workbook;
}

namespace mutasi {

// Who signs and where: the village's identity (Setingan 1-5) and the main menu's terms.
struct Head {
    QString desa, kecamatan, kabupaten, propinsi, kepalaDesa;
    QString judulKepalaDesa;    // status panel 15
    QString istilahDesa;        // status panel 14
    QString istilahKecamatan;   // Toolbar4 button 2
    QString istilahKabupaten;   // Toolbar4 button 5
    QString sysDesa, sysKec;    // the main menu's village and district names
    QString headPosition;       // Setingan 26
    QDate today;
};

// "Mutasi" and "Lapor": the event rows with their total, and the balance. Returns the sums
// of the period's events. Rows whose head of family is not the person take the name from
// `heads`.
EventSums fillMutasiLapor(office::Sheet* mutasi, office::Sheet* lapor, const Head& h,
                          const QString& title, const std::vector<EventRow>& events,
                          const RegisterCounts& reg, const Progress& progress = {});

// The period title of "Mutasi" and "Lapor".
QString periodTitle(int index, const QString& periodText, const QString& yearText);

// "Pekerjaan" (occupations) and "Umur" (religions); clearFrame: A6:Q20 without lines first.
void fillTally(office::Sheet* sheet, const Head& h, const std::vector<Tally>& rows, bool clearFrame,
               const Progress& progress = {});

// The added sheets "Pendidikan" and "KEL.UMUR".
void fillPendidikan(office::Workbook& book, const Head& h, const std::vector<Education>& levels,
                    long long residents);
void fillKelompokUmur(office::Workbook& book, const Head& h, const std::array<long long, 31>& lain);

// "LapBln": the moves of levels 1-5 (departures left, arrivals right), its head cells and its
// protection.
void fillLapBln(office::Sheet* sheet, const Head& h, const std::array<long long, 24>& pindah,
                const std::array<long long, 24>& datang, const QString& password);

}  // namespace mutasi
