#pragma once
// The resident letters' producers as data: each letter's type (the Seting field of its counter),
// its log text, its template and the message when the template is missing, and which number it
// prints. One routine makes any of them:
//
//   1. the template test (a missing or empty template: the letter's message, nothing written);
//   2. the counter of the type (a Seting field that names no counter: refused, nothing written);
//   3. one transaction on desalog.dll with Keterangan.mdb attached: the counter raised by one
//      from its stored value, the log row, the whole merge record (cleared, then the letter's
//      fields with the number in field 6); a failing write leaves all three as they were;
//   4. the letter merged and shown (a letter that cannot be made is reported).
//
// Printed number (field 6): the number taken, unless the user changed the proposed number in
// the letter dialog to another number: then the leading number of what was typed. A box
// emptied, or holding no number at its start, takes the next number as an untouched one does.

#include <QString>

#include <vector>

#include "common/ResidentMerge.h"

namespace letterproducers {

enum class Number { Typed, Taken };   // Typed: as handed over by the dialog, when changed

struct Producer {
    const char* name;         // procedure of the resident form ("S_Penduduk")
    int type;                 // Seting field holding the counter's position
    const char* logTitle;     // start of the log text, followed by the name
    const char* templ;        // template in the program folder
    const char* missing;      // message when the template is missing or empty
    Number number;
    bool pupilInLog;          // log ends with " untuk " + merge field 22, not " NIK." + NIK
};

// The 17 producers and the divorce application letter ("s_cerai", type 23).
const std::vector<Producer>& all();
const Producer* find(const QString& name);

// The letter log text of a producer.
QString logText(const Producer& p, const QString& nama, const QString& ktp,
                const QString& field22);

struct Letter {
    QString nama, ktp;                 // resident form TXT_NAMA, txt_KTP
    QString nosurat;                   // the number handed over (l_nosurat)
    QString proposal;                  // what the dialog proposed; equal to nosurat = untouched
    residentmerge::Fields fields;      // every other field of the merge record
    QString logText;                   // empty: the producer's own (logText above)
};

// Makes the letter as described above. True when the letter was made and shown; false after a
// message (missing template, refused type, a write or the letter failing).
bool produce(const Producer& p, const Letter& letter);

// The number a letter dialog proposes for a type: the counter + 1 as text; empty when the type
// names no counter, or when the numbering cannot be read (which is told).
QString proposal(int type);
// The index code of a type (Seting field 30 + type); empty when unreadable.
QString indexCode(int type);

}  // namespace letterproducers
