#pragma once
// The builds of the three ledger displays over pembukuan.mdb, apart from their windows: the day
// book (one account's posted lines with the running balance, into `tranharian`), the general
// ledger (the year of an account group by month, into `tranbesar`) and the subsidiary ledger
// (every account of a group with its months and totals, into `tranperk`).
//
// The day book and the account names take the whole number, exactly; a group is every account
// whose number begins with the entry, compared case-sensitively and untrimmed (an empty entry
// takes every account that has a number). Amounts are text::Money units, summed as integers;
// an empty amount counts as zero. Each build reads first, then, in one short transaction,
// replaces the rows its window shows (`shown`) in its own table: the same display open in
// another program on the office folder keeps its rows there, and none of them is read here.

#include <QDate>
#include <QString>
#include <QVariant>

#include <array>
#include <vector>

#include "books/Money.h"
#include "platform/db/Database.h"

namespace common { class WorkRows; }

namespace books::ledger {

// The display tables, made when an older file lacks them (they are scratch tables) and checked;
// a file without pembukuan.mdb's own tables is a db::DamagedFile naming what is missing.
void prepare(db::Database& books);

// The group rule: the first characters of `nomor`, as many as `entry` has, equal `entry`.
bool inGroup(const QString& nomor, const QString& entry);

// One account of the chart as the ledgers read it.
struct AccountMonths {
    QString nomor;
    QString nama;
    Money saldoAwal = 0;
    std::array<Money, 12> debit{};    // month 1 at [0]
    std::array<Money, 12> credit{};
};
// The accounts of a group in table order.
std::vector<AccountMonths> groupAccounts(const db::Database& books, const QString& entry);
// The name of the last account whose number equals `nomor`; found false when none.
struct NameLookup {
    bool found = false;
    QString nama;
    Money saldoAwal = 0;
};
NameLookup accountByNumber(const db::Database& books, const QString& nomor);

// --- Day book ---
struct DayBook {
    NameLookup account;
    Money closing = 0;    // opening balance plus debits minus credits (0 start when not found)
    int lines = 0;        // rows written
};
// "Debet 1.500", "Kredit 800" or "0": the side of an opening balance.
QString openingSideText(Money saldoAwal);
DayBook buildDayBook(db::Database& books, const QString& entry, common::WorkRows& shown);

// --- General ledger ---
struct GeneralLedger {
    int matched = 0;
    NameLookup account;
    Money dawal = 0;
    Money kawal = 0;
    std::array<Money, 12> debit{};
    std::array<Money, 12> credit{};
    Money nilai = 0;    // balance at the end of December
    Money tj_sd = 0;    // dawal + the month debits
    Money tj_sk = 0;    // kawal + the month credits
};
GeneralLedger buildGeneralLedger(db::Database& books, const QString& entry, common::WorkRows& shown);

// --- Subsidiary ledger ---
struct SubsidiaryLedger {
    int listed = 0;
    NameLookup account;
    Money dawal = 0;
    Money kawal = 0;
    std::array<Money, 12> debit{};
    std::array<Money, 12> credit{};
    Money tj_sd = 0;
    Money tj_sk = 0;
    Money djum = 0;     // the group's balance
};
SubsidiaryLedger buildSubsidiaryLedger(db::Database& books, const QString& entry,
                                       common::WorkRows& shown);

// The rows a window shows of its display table in the order they were written, every field raw.
std::vector<std::vector<QVariant>> displayRows(const db::Database& books, const common::WorkRows& shown);

// --- Amount patterns ---
QString rpSpace(Money v);     // "Rp #,#": "Rp 2.500", "Rp " for 0, "-Rp 2.500"
QString rpTight(Money v);     // "Rp#,#":  "Rp2.500", "Rp", "-Rp2.500"
QString grouped(Money v);     // "#,#":    "2.500", "" for 0, "-2.500"
// A general ledger total cell: what "##" makes of the total's "Rp#,#" label, taken from the
// amount itself: its whole rupiah as a number, "Rp" (the label of a zero total, which is no
// number) for 0, and empty when no ledger was built.
QVariant totalCell(bool built, Money v);
// An amount field as stored: units, empty as 0.
Money amountOf(const QVariant& stored);

}  // namespace books::ledger
