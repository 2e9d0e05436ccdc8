// The printouts and workbooks of the ledger displays: each reads the window's header labels,
// its account box and its display table (the subsidiary ledger's printout reads the chart
// itself) at the moment of the click.

#include "books/LedgerDisplay.h"

#include <QLabel>
#include <QLineEdit>

#include <optional>

#include "common/ExcelTemplate.h"
#include "common/LayoutsBooks.h"
#include "common/PrintJob.h"
#include "common/WordMerge.h"
#include "platform/office/LinePrinter.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/text/Dates.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"

using books::Money;
namespace L = books::ledger;

namespace {

QString textOf(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// A stored date as the system's short date; other text as it stands.
QString dateText(const QVariant& v) {
    // Stored dates are parsed from their first ten characters, so "2024-03-05 00:00:00" is read as
    // "2024-03-05" and a time part behind it does no harm.
    const QDate d = QDate::fromString(textOf(v).left(10), Qt::ISODate);
    return d.isValid() ? text::shortDate(d) : textOf(v);
}

// A readable date goes into the sheet as a date value, not as text, so the workbook can sort and
// format it; text that does not parse is kept unchanged.
QVariant dateCell(const QVariant& v) {
    const QDate d = QDate::fromString(textOf(v).left(10), Qt::ISODate);
    return d.isValid() ? QVariant(d) : QVariant(textOf(v));
}

// An amount field as a workbook number (rupiah); empty stays empty.
QVariant amountCell(const QVariant& v) {
    // Null is kept apart from zero: a field the build left unset gives an empty cell, while a
    // stored 0 gives the number 0.
    if (v.isNull()) return QVariant();
    const qint64 units = v.toLongLong();
    // Amounts are stored in units of which kRupiah make one rupiah. Three times kRupiah is written
    // as the whole number 3; half a kRupiah more falls through to the division and gives 3.5.
    if (units % books::kRupiah == 0) return QVariant::fromValue<qint64>(units / books::kRupiah);
    return double(units) / double(books::kRupiah);
}

QString rule(int n, QChar c = u'_') { return QString(n, c); }

// Ends the printout as one job, from a file of its own under DataLaporan ("bukuharian-3.pdf").
void finish(office::LinePrinter& p, const LedgerMember& m) {
    common::printJob(p, QString::fromLatin1(m.printFile), QStringLiteral("Buku"));
}

// The heading lines carry the region's names, which may be long: each stands whole on its line,
// smaller where the page is too narrow for it.
void heading(office::LinePrinter& p, const QString& title, const QString& kop1, const QString& kop2) {
    // The title and the first header line are bold at size 14. The size and weight set last, 12
    // and not bold, stay in force for the body the caller prints next.
    p.setFont(QStringLiteral("Times New Roman"));
    p.setSize(14);
    p.setBold(true);
    p.wholeText(title);
    p.endLine();
    p.wholeText(kop1);
    p.endLine();
    p.setBold(false);
    p.setSize(12);
    p.wholeText(kop2);
    p.endLine();
    p.endLine();
}

// The template test of an export: missing, the user is told and nothing is made.
bool templateThere(const LedgerMember& m) {
    // Each export calls this before it reads any rows, so a missing template ends the click
    // without touching the books or leaving a half-filled working copy.
    const QString name = QString::fromLatin1(m.templateFile);
    if (common::templateReady(name)) return true;
    ui::msgBox(QStringLiteral("Berkas contoh lembar kerja %1 tidak ada di folder program; "
                              "lembar kerja tidak dibuat.").arg(name),
               ui::OK | ui::Critical, QStringLiteral("PERINGATAN"));
    return false;
}

// The working copy of the ledger's template, its sheet "BUKU" with the window's header lines and
// the account (number and name one below the other, from row perkRow in column perkCol).
common::LapExcel openBook(const LedgerMember& m, const QString& kop1, const QString& kop2,
                          const QString& number, const QString& name, int perkRow, int perkCol) {
    common::LapExcel lap = common::lap_template(QString::fromLatin1(m.templateFile),
                                                QString::fromLatin1(m.workingCopy),
                                                common::OpenMode::CopyItself, QStringLiteral("BUKU"));
    // Positions are row first, then column, both counted from 1. The day book passes perkRow 5 and
    // perkCol 3, so the account number lands in C5 and the name in C6.
    lap.write(1, 1, kop1);
    lap.write(2, 1, kop2);
    lap.write(perkRow, perkCol, number);
    lap.write(perkRow + 1, perkCol, name);
    return lap;
}

void showBook(common::LapExcel& lap) {
    // Only the NotOpened result is told to the user, with the path the workbook was written to;
    // other results pass without a message.
    if (common::lap_tampil(lap) == common::Tampil::NotOpened)
        common::tellNotOpened(lap.writtenPath(), QStringLiteral("Buku"));
}

}  // namespace

// There are three outcomes: the rows, an empty list (a printout without the books file) and
// nullopt. Callers must test for nullopt before dereferencing, because an empty list still means
// "go on".
std::optional<LedgerDisplay::Rows> LedgerDisplay::displayedRows(bool booksNeeded) {
    db::DatabasePtr bk = books();
    if (!bk) return booksNeeded ? std::nullopt : std::optional<Rows>(Rows{});
    try {
        return L::displayRows(*bk, shown_);
    } catch (const std::exception& e) {
        // An exception ends in nullopt for printouts too, so a table that could not be read is not
        // printed as if it were empty.
        ui::reportIfDamaged(e);
        return std::nullopt;
    }
}

// --- Day book ---

void LedgerDisplay::printDayBook() {
    // The rows are read before the printer object is made, so a failed read returns with no print
    // job begun.
    const auto read = displayedRows(false);
    if (!read) return;
    const Rows& rows = *read;
    office::LinePrinter p;
    p.setFont(QStringLiteral("Times New Roman"));
    // This page is wider than the general ledger's: its last column starts at 148 and its rules
    // are 155 characters long, against 90 and 109 there.
    p.setOrientation(office::Orientation::Landscape);
    heading(p, QStringLiteral("Buku Harian"), lbl_kop1->text(), Lbl_Kop2->text());
    p.text(QStringLiteral("Perkiraan  ") + txt_perk->text() + u' ' + lbl_disin->text());
    p.endLine();
    p.text(rule(155));
    p.endLine();
    // These start columns are repeated in the row loop below. Moving a heading means moving the
    // matching p.at call as well.
    const std::pair<int, const char*> heads[] = {{1, "No"},      {9, "Perkiraan"}, {25, "Uraian"},
                                                 {65, "Debet"},  {83, "Kredit"},   {101, "Nilai"},
                                                 {120, "Tanggal"}, {133, "Bukti"}, {148, "Catatan"}};
    for (const auto& [col, head] : heads) p.at(col, QString::fromLatin1(head));
    p.endLine();
    p.text(rule(155));
    p.endLine();
    int no = 0;
    for (const auto& r : rows) {
        const Money d = L::amountOf(r.at(JurnalLine::Debet));
        const Money k = L::amountOf(r.at(JurnalLine::Kredit));
        // Lines with nothing on either side are left out before the number is raised, so the
        // printed numbers have no gaps: if the third of four lines is empty, the others are
        // numbered 1, 2 and 3. The balance column loses nothing, since such a line does not change
        // it.
        if (d == 0 && k == 0) continue;
        ++no;
        p.at(1, u' ' + QString::number(no));
        p.at(9, textOf(r.at(JurnalLine::Nomor)));
        p.at(25, textOf(r.at(JurnalLine::Uraian)));
        p.at(65, L::rpSpace(d));
        p.at(83, L::rpSpace(k));
        p.at(101, L::rpSpace(L::amountOf(r.at(JurnalLine::Nilai))));
        p.at(120, dateText(r.at(JurnalLine::Tanggal)));
        p.at(133, textOf(r.at(JurnalLine::Bukti)));
        p.at(148, textOf(r.at(JurnalLine::Catatan)));
        p.endLine();
    }
    p.text(rule(155));
    p.endLine();
    // The clock is read once, so the printed date and time belong to the same moment even around
    // midnight.
    const QDateTime now = sys::now();
    p.text(QStringLiteral("Di cetak tanggal ") + text::shortDate(now.date()) + u' ' + text::timeText(now.time()));
    p.endLine();
    finish(p, member_);
}

void LedgerDisplay::exportDayBook() {
    if (!templateThere(member_)) return;
    const auto read = displayedRows(true);
    if (!read) return;
    const Rows& rows = *read;
    common::LapExcel lap = openBook(member_, lbl_kop1->text(), Lbl_Kop2->text(), txt_perk->text(),
                                    lbl_disin->text(), 5, 3);
    // The counter is raised before each write, so the first line goes to row 8. Unlike the
    // printout, the workbook also keeps lines that are zero on both sides.
    int row = 7;
    for (const auto& r : rows) {
        ++row;
        lap.allBorders(row, 1, row, 7);
        lap.write(row, 1, dateCell(r.at(JurnalLine::Tanggal)));
        lap.write(row, 2, textOf(r.at(JurnalLine::Bukti)));
        lap.write(row, 3, textOf(r.at(JurnalLine::Nomor)));
        lap.write(row, 4, textOf(r.at(JurnalLine::Uraian)));
        lap.write(row, 5, amountCell(r.at(JurnalLine::Debet)));
        lap.write(row, 6, amountCell(r.at(JurnalLine::Kredit)));
        lap.write(row, 7, amountCell(r.at(JurnalLine::Nilai)));
    }
    showBook(lap);
}

// --- General ledger ---

void LedgerDisplay::printGeneral() {
    const auto read = displayedRows(false);
    if (!read) return;
    const Rows& rows = *read;
    office::LinePrinter p;
    heading(p, QStringLiteral("Buku Besar"), lbl_kop1->text(), Lbl_Kop2->text());
    p.text(QStringLiteral("Perkiraan") + txt_perk->text() + u' ' + lbl_disin->text());
    p.endLine();
    p.text(rule(109));
    p.endLine();
    p.at(27, QStringLiteral("Uraian"));
    p.at(52, QStringLiteral("Debet"));
    p.at(70, QStringLiteral("Kredit"));
    p.at(90, QStringLiteral("Nilai"));
    p.endLine();
    p.text(rule(109));
    p.endLine();
    for (const auto& r : rows) {
        const Money d = L::amountOf(r.at(JurnalLine::Debet));
        const Money k = L::amountOf(r.at(JurnalLine::Kredit));
        // Months without movement are dropped, and so is the opening row when both its sides are
        // zero. The running balance in the next printed row is still right, as the build has
        // already carried it through the months left out.
        if (d == 0 && k == 0) continue;
        p.at(10, textOf(r.at(JurnalLine::Uraian)));
        p.at(52, L::rpSpace(d));
        p.at(70, L::grouped(k));
        p.at(90, L::grouped(L::amountOf(r.at(JurnalLine::Nilai))));
        p.endLine();
    }
    p.text(rule(109));
    p.endLine();
    p.at(27, QStringLiteral("Jumlah"));
    // The sums are taken from the window's labels and not added up from the rows above.
    p.at(52, lbl_jd->text());
    p.at(70, lbl_jk->text());
    p.at(90, lbl_jt->text());
    p.endLine();
    p.text(rule(109));
    p.endLine();
    finish(p, member_);
}

void LedgerDisplay::exportGeneral() {
    if (!templateThere(member_)) return;
    const auto read = displayedRows(true);
    if (!read) return;
    const Rows& rows = *read;
    common::LapExcel lap = openBook(member_, lbl_kop1->text(), Lbl_Kop2->text(), txt_perk->text(),
                                    lbl_disin->text(), 4, 2);
    int row = 7;
    for (const auto& r : rows) {
        ++row;
        lap.allBorders(row, 1, row, 4);
        lap.write(row, 1, textOf(r.at(JurnalLine::Uraian)));
        lap.write(row, 2, amountCell(r.at(JurnalLine::Debet)));
        lap.write(row, 3, amountCell(r.at(JurnalLine::Kredit)));
        lap.write(row, 4, amountCell(r.at(JurnalLine::Nilai)));
    }
    // The sums stand directly under the last row. With the thirteen rows of a full build in rows 8
    // to 20, JUMLAH goes to row 21.
    ++row;
    lap.allBorders(row, 1, row, 4);
    lap.write(row, 1, QStringLiteral("JUMLAH"));
    // The totals come from the figures kept from the last build, not from the rows just read. They
    // pass through totalCell, which rounds to whole rupiah, whereas the rows above keep fractions
    // through amountCell.
    lap.write(row, 2, L::totalCell(built(), general_.tj_sd));
    lap.write(row, 3, L::totalCell(built(), general_.tj_sk));
    // Debit less credit equals the balance of the December row, because the build starts both
    // totals from the opening amounts.
    lap.write(row, 4, L::totalCell(built(), general_.tj_sd - general_.tj_sk));
    showBook(lap);
}

// --- Subsidiary ledger ---

void LedgerDisplay::printSubsidiary() {
    db::DatabasePtr bk = books();
    // Without the books file there is no printout at all, unlike the other two ledgers, which
    // still print their headings.
    if (!bk) return;
    std::vector<L::AccountMonths> accounts;
    try {
        // The group is read again for the text now in the account box, so this follows the box and
        // the chart at the click, even if the window shows an earlier build.
        accounts = L::groupAccounts(*bk, txt_perk->text());
    } catch (const std::exception& e) {
        ui::reportIfDamaged(e);
        return;
    }
    office::LinePrinter p;
    heading(p, QStringLiteral("Buku Besar"), lbl_kop1->text(), Lbl_Kop2->text());
    p.text(QStringLiteral("Nomor Perkiraan Buku besar ") + txt_perk->text());
    p.endLine();
    p.text(QStringLiteral("Nama Perkiraan Buku Besar  ") + lbl_disin->text());
    p.endLine();
    p.text(rule(94));
    p.endLine();
    p.at(1, QStringLiteral("Bulan"));
    p.at(38, QStringLiteral("Debet"));
    p.at(56, QStringLiteral("Kredit"));
    p.at(75, QStringLiteral("Saldo"));
    p.endLine();
    p.text(rule(94));
    p.endLine();
    Money grandDebit = 0, grandCredit = 0;
    // The labels are reset first, so a group without accounts leaves 0 in them and not the totals
    // of an earlier printout.
    l_ld->setText(QStringLiteral("0"));
    L_lk->setText(QStringLiteral("0"));
    for (const L::AccountMonths& a : accounts) {
        Money dsum = 0, ksum = 0;
        p.at(1, a.nomor);
        p.at(15, a.nama);
        p.endLine();
        p.at(15, rule(130, u'-'));
        p.endLine();
        p.at(15, QStringLiteral("Saldo Awal"));
        // The opening balance goes to one side by its sign: 500 prints under Debet, -500 prints as
        // 500 under Kredit, and 0 leaves both columns blank while the balance column still shows
        // it.
        if (a.saldoAwal > 0) {
            p.at(38, L::rpSpace(a.saldoAwal));
            dsum += a.saldoAwal;
        } else if (a.saldoAwal < 0) {
            p.at(56, L::rpSpace(-a.saldoAwal));
            ksum += -a.saldoAwal;
        }
        Money running = dsum - ksum;
        p.at(75, L::rpSpace(running));
        p.endLine();
        for (int m = 1; m <= 12; ++m) {
            const Money d = a.debit[m - 1];
            const Money k = a.credit[m - 1];
            // A month takes a line when at least one side is above zero. With an opening of 1000
            // and a single debit of 300 in March, one Mutasi line follows with balance 1300, and
            // the subtotal shows 1300 debit and 0 credit.
            if (d <= 0 && k <= 0) continue;
            p.at(15, QStringLiteral("Mutasi ") + text::monthName(m));
            if (d > 0) {
                p.at(38, L::rpSpace(d));
                dsum += d;
            }
            if (k > 0) {
                p.at(56, L::rpSpace(k));
                ksum += k;
            }
            running += d - k;
            p.at(75, L::rpSpace(running));
            p.endLine();
        }
        p.at(15, u' ' + rule(130, u'-'));
        p.endLine();
        p.at(15, QStringLiteral("Subs Total "));
        p.at(38, L::rpSpace(dsum));
        p.at(56, L::rpSpace(ksum));
        p.at(75, L::rpSpace(dsum - ksum));
        p.endLine();
        p.text(rule(94));
        p.endLine();
        // dsum and ksum already contain the opening balance, so the grand totals do too.
        grandDebit += dsum;
        grandCredit += ksum;
        // The labels only mirror the totals; the adding is done in the Money variables, so label
        // formatting cannot affect the printed sums.
        l_ld->setText(books::plainAmount(grandDebit));
        L_lk->setText(books::plainAmount(grandCredit));
    }
    p.at(15, QStringLiteral("Jumlah Total "));
    p.at(38, L::rpSpace(grandDebit));
    p.at(56, L::rpSpace(grandCredit));
    p.at(75, L::rpSpace(grandDebit - grandCredit));
    p.endLine();
    p.text(rule(94));
    p.endLine();
    finish(p, member_);
}

void LedgerDisplay::exportSubsidiary() {
    if (!templateThere(member_)) return;
    const auto read = displayedRows(true);
    if (!read) return;
    const Rows& rows = *read;
    common::LapExcel lap = openBook(member_, lbl_kop1->text(), Lbl_Kop2->text(), txt_perk->text(),
                                    lbl_disin->text(), 4, 3);
    // The first account goes to row 9, one row lower than in the other two workbooks.
    int row = 8;
    for (const auto& r : rows) {
        ++row;
        lap.allBorders(row, 1, row, 31);
        lap.write(row, 1, textOf(r.at(Tranperk::Nomor)));
        lap.write(row, 2, textOf(r.at(Tranperk::Nama)));
        // The build fills just one of the two opening fields, chosen by sign, so one of these two
        // cells stays empty on an account's row.
        lap.write(row, 3, amountCell(r.at(Tranperk::SaldoAwal)));
        lap.write(row, 4, amountCell(r.at(Tranperk::sawal)));
        // Sheet columns count from 1 and row fields from 0, so column 5 takes field 4 and column
        // 28 takes field 27: the 24 month amounts in table order. A change to the field order of
        // the display table shifts these cells.
        for (int c = 5; c <= 28; ++c) lap.write(row, c, amountCell(r.at(c - 1)));
        lap.write(row, 29, amountCell(r.at(Tranperk::saldodebet)));
        lap.write(row, 30, amountCell(r.at(Tranperk::saldokredit)));
        lap.write(row, 31, amountCell(r.at(Tranperk::jumlah)));
    }
    // The row is not raised here on purpose of position: the last display row is already the
    // totals row, and this replaces its label. With three accounts in rows 9 to 11 and the arrow
    // row in 12, JUMLAH goes to A13.
    lap.write(row, 1, QStringLiteral("JUMLAH"));
    showBook(lap);
}
