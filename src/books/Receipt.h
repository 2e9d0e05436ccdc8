#pragma once
// The cash-out receipt of a journal entry: the merge record C:\Intel\Kwitansi.mdb (a copy of
// the shipped Kwitansi.mdb, made when missing) gets the village's identity, the signatories and
// the first line of the journal's own open entry with its amount in figures and in words; the template
// "Kwitansi Kasdesa.doc" is copied over its working copy `Kwitansi`, merged into a new
// document and printed. Only the voucher type "KK" has a receipt.

#include <QString>

namespace books { class OpenEntry; }

namespace receipt {

inline constexpr const char Template[] = "Kwitansi Kasdesa.doc";
inline constexpr const char WorkingCopy[] = "Kwitansi";

struct Outcome {
    bool printed = false;
    QString message;      // what the user is told when no receipt was printed; empty otherwise
    QString amountText;   // the amount as plain digits, led by a blank or "-"
    QString words;        // the amount in words
    QString document;     // the printed document, or the one written but not printed
};

// `type`: the voucher type of the entry (compared exactly with "KK"); `entry`: the journal's
// lines (never another journal's).
Outcome print(const QString& type, const books::OpenEntry& entry);

}  // namespace receipt
