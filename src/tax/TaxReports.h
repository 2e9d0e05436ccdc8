#pragma once
// The figures of the tax reports, apart from their workbooks: the list reports of one payment
// group, the recap of every group and the dated payment report. Each reads `Master` (and the
// dated report `Bayar`) once, in table order, and sums in the exact money type.
//
//   auto bills = taxreports::readBills(*db, progress);
//   auto list  = taxreports::listReport(bills, "KELOMPOK I", taxreports::ListKind::Unpaid);
//   auto recap = taxreports::recap(bills, groupNames);

#include "platform/db/Database.h"
#include "platform/text/Money.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace taxreports {

// The sums outgrew the money type (never with real bills).
class TooLarge : public std::runtime_error {
public:
    TooLarge() : std::runtime_error("jumlah terlalu besar") {}
};

// A `Master` row as the reports read it.
struct Bill {
    QString nop, name, address;
    QVariant tarif;      // field 33 as stored (null: no amount)
    QVariant paidDate;   // field 36 as stored
    QVariant group;      // field 37 as stored
};

// The walk's position in percent (0-100), called whenever it changes.
using Progress = std::function<void(int percent)>;

// Every `Master` row in table order.
std::vector<Bill> readBills(db::Database& d, const Progress& progress = {});

// The bills a report of one group needs: those whose group is the name (Group) or begins with
// it (GroupPrefix), compared in capitals as the reports compare them. Only what is read is
// narrowed, by a condition every such bill passes; the reports still test each bill, so their
// figures are those of readBills over the whole table.
struct BillScope {
    enum class Kind { Group, GroupPrefix } kind = Kind::Group;
    QString group;
};
std::vector<Bill> readBills(db::Database& d, const BillScope& scope, const Progress& progress = {});

text::Money amountOf(const QVariant& tarif);
// Checked addition (TooLarge).
text::Money add(text::Money a, text::Money b);

// ---- the list reports of one group

enum class ListKind { Paid, Unpaid, All };

struct ListReport {
    std::vector<const Bill*> listed;   // in table order
    text::Money listedTotal, due, paid;
    text::Money unpaid() const;
};

// The group test: the bill's group and the name alike in capitals (a bill without a group is
// in no group).
bool inGroup(const Bill& b, const QString& group);

ListReport listReport(const std::vector<Bill>& bills, const QString& group, ListKind kind);

// ---- the recap of all groups

struct GroupFigures {
    QString name;
    text::Money baku, dibayar;
};

// One entry per group name, in the order given (a name given twice is two entries alike).
std::vector<GroupFigures> recap(const std::vector<Bill>& bills, const QStringList& groups);
// The same over every bill of the file, read in one pass of the three fields it sums by.
std::vector<GroupFigures> recap(db::Database& d, const QStringList& groups, const Progress& progress = {});

// ---- the dated payment report

// A stored name against a box: the name in capitals cut to the length of the box equals the
// box in capitals. An empty box matches every stored text; a null never matches.
bool prefixMatches(const QVariant& stored, const QString& box);

// A stored group against the dated report's group box: a group named there is that group, its
// whole name alike in capitals ("KELOMPOK I" takes no bill of "KELOMPOK II"); an empty box takes
// every group. A null never matches.
bool groupMatches(const QVariant& stored, const QString& box);

struct DatedQuery {
    QString group;               // the bill's group, whole (groupMatches); empty: every group
    QString payer;               // prefix of the payment's payer
    std::optional<QDate> date;   // none: every date
};

struct DatedReport {
    // The bills listed, when the report read them itself (listed points into them).
    std::shared_ptr<const std::vector<Bill>> bills;
    std::vector<const Bill*> listed;   // once per matching payment, in payment order
    text::Money listedTotal, due, paid;
    text::Money unpaid() const;
};

// bills: readBills of the same file (the whole table, or a scope that holds the group's bills); the payments
// are read from `Bayar` once, or, when few NOPs have bills paid that day, those NOPs' payments
// through the NOP's index.
DatedReport datedReport(db::Database& d, const std::vector<Bill>& bills, const DatedQuery& q,
                        const Progress& progress = {});
// The same report reading the bills of the group itself, in one pass that makes only the bills
// paid that day; its listed bills are its own.
DatedReport datedReport(db::Database& d, const DatedQuery& q, const Progress& progress = {});

// The payer list of a group: one name per run of payments by one payer (names compared in
// capitals), when the first payment of the run lies in the group (groupMatches); in payment
// order. A payment without a payer adds nothing.
QStringList payersOf(db::Database& d, const QString& group);

}  // namespace taxreports
