#pragma once
// lap_excel: the recap workbook of the criteria reports. It prints the counters of the run it
// recaps (those the calling form's run wrote; else the ones the last run left in the lookup
// lists of setting.mdb, counting::countedLists, the first nine: another program's run may have
// written them since), block by block, into sheet "Penduduk" of a copy of "2000080200.dll", under
// the village's letterhead, the criteria line, a date and the number found; then shows the
// workbook. It changes no list and no control of its caller, so it can be made again.
//
//   common::RecapMember kreting{"LapGlobal", true, txt_tgllap->value()};
//   common::lap_excel(kreting, {l_jml->text(), l_dc->text(), menu->toolbar4(5),
//                               menu->toolbar4(2), menu->panel(14), windowTitle()});
//
// A missing template is said ("Maaf, pendukung 2000080200.dll tidak kami temukan ") and no
// workbook is made, so a working copy of an earlier run is never shown as this one.

#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

#include "common/CountEngine.h"
#include "common/ExcelTemplate.h"

namespace common {

inline constexpr const char kRecapTemplate[] = "2000080200.dll";
inline constexpr const char kRecapLogo[] = "logopemkab.set";

// What tells the recaps of the reports apart.
struct RecapMember {
    QString workingCopy;   // "LapGlobal" (multi-criteria), "Laporan.xls" (period reports)
    bool logo = false;     // "logopemkab.set", when it is there, replaces the template's picture
    QVariant dateCell;     // A9: the report date (a QDate) or the text of the period's start
};

// What the calling form shows when the recap is made.
struct RecapInput {
    QString count;      // the found count's caption (l_jml): its leading number
    QString criteria;   // the criteria caption (l_dc), line break included
    QString regencyTerm, districtTerm, villageTerm;   // the main window's level terms
    QString title;      // the caller's caption, for the messages
    // The counters of the run recapped, as it wrote them; none: the counters the lists hold.
    const std::vector<counting::ListCount>* counts = nullptr;
};

struct RecapResult {
    Tampil shown = Tampil::NotWritten;
    QString path;   // the workbook written; empty when none
};

RecapResult lap_excel(const RecapMember& member, const RecapInput& in);

// The found count as the recap reads it: the number its caption begins with; none when the
// caption begins with no digit (then no block gets a difference line).
std::optional<long long> recapCount(const QString& caption);

}  // namespace common
