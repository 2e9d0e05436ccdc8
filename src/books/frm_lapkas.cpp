/*
 * Turns the posted journal into a cash workbook with receipts and payments side by side. The dated
 * lines are loaded in date order and walked once: each goes to the side its amount belongs to, and
 * a new month or year first closes the block before it. The walk keeps the totals, voucher
 * counters and a row position for each side, while CashSheet does the writing. Names come from the
 * main window through cashNamesOfMenu and are completed from the settings.
 */
#include "books/frm_lapkas.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QVBoxLayout>

#include "books/Books.h"
#include "books/CashSheet.h"
#include "common/ExcelTemplate.h"
#include "common/Layouts.h"
#include "common/LayoutsBooks.h"
#include "common/LayoutsSetting.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/text/Money.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "shell/Menu_Utama.h"

using books::Money;

namespace {

QString textOf(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }
Money amount(const QVariant& v) { return v.isNull() ? 0 : v.toLongLong(); }

// The remainder as stored: a whole number of units as it is; a text through the amount reader
// (a sign allowed); empty, none or unreadable 0.
Money remainderOf(const QVariant& v) {
    if (v.isNull() || !v.isValid()) return 0;
    // An integer is already in units and is taken as it is; only text goes through the amount
    // reader, whose result is then converted to units.
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int) return v.toLongLong();
    const QString t = v.toString().trimmed();
    if (t.isEmpty()) return 0;
    const auto m = text::readAmount(t, true);
    return m ? m->units() : 0;
}

// The date at the start of a stored day ("2024-03-02", or with its time), read by hand: the
// report reads one for every line of the year. Invalid when the text holds no such date.
QDate lineDateOf(const QVariant& v) {
    if (v.isNull()) return {};
    const QString t = v.toString();
    // The positions are fixed: dashes at index 4 and 7, at least ten characters. "2024-03-02
    // 08:00" gives 2024, 3 and 2, and whatever follows the tenth character is ignored.
    if (t.size() < 10 || t[4] != u'-' || t[7] != u'-') return {};
    int part[3] = {0, 0, 0};
    const int from[3] = {0, 5, 8}, width[3] = {4, 2, 2};
    for (int k = 0; k < 3; ++k)
        for (int i = from[k]; i < from[k] + width[k]; ++i) {
            if (t[i] < u'0' || t[i] > u'9') return {};
            part[k] = part[k] * 10 + (t[i].unicode() - u'0');
        }
    // An impossible day such as 30 February makes an invalid QDate, so the caller counts that line
    // as undated too.
    return QDate(part[0], part[1], part[2]);
}

struct Line {
    QDate date;
    QString uraian, bukti;
    Money debit = 0, credit = 0;
};

}  // namespace

namespace books {

CashNames cashNamesOfMenu() {
    CashNames names;
    if (Menu_Utama* m = forms::find<Menu_Utama>()) {
        // These panel and toolbar positions are the ones frm_lapbk::Proses reads for its heading;
        // a change in the main window affects both reports.
        names.termDesa = m->panel(14);
        names.titleKades = m->panel(15);
        names.termKec = m->toolbar4(2);
        names.termKab = m->toolbar4(5);
        names.desa = m->sys_desa;
        names.kec = m->sys_kec;
        names.kab = m->sys_kab;
    }
    return names;
}

}  // namespace books

frm_lapkas::frm_lapkas() {
    setObjectName(QStringLiteral("frm_lapkas"));
    setCaption(QStringLiteral("Laporan Kas"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar2 = new QProgressBar(this);
    ProgressBar2->setObjectName(QStringLiteral("ProgressBar2"));
    for (QProgressBar* b : {ProgressBar1, ProgressBar2}) {
        b->setRange(0, 100);
        b->setValue(0);
    }
    // Holds the answer to the numbering question and is never shown by this class. It needs three
    // states because there are three ways of numbering.
    Check1 = new QCheckBox(QStringLiteral("Urutan Bukti Otomatis"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setTristate(true);
    Check1->hide();
    auto* top = new QVBoxLayout(this);
    top->addWidget(ProgressBar1);
    top->addWidget(ProgressBar2);
    resize(673, 77);
}

frm_lapkas::~frm_lapkas() = default;

// The numbering is asked first, then everything is read, and only then is the workbook begun. Each
// return path unloads the window.
void frm_lapkas::Proses() {
    const ui::Answer mode = ui::msgBox(
        QStringLiteral("Nomor Bukti apa pingin diganti otomatis\r\n\r\n") +
            ui::explainButtons(
                {{ui::Answer::Ignore, QStringLiteral("Bukti diganti dengan bukti baru dengan berkelanjutan secara otomatis ")},
                 {ui::Answer::Retry, QStringLiteral("Bukti diganti dengan bukti baru tiap bulan dengan otomatis ")},
                 {ui::Answer::Abort, QStringLiteral("Bukti sesuai dengan data yang kerekam ")}}),
        ui::AbortRetryIgnore, QStringLiteral("Tentukan Penomoran"));
    // An answer other than Ignore or Retry falls to unchecked, which keeps the voucher numbers as
    // recorded.
    Check1->setCheckState(mode == ui::Answer::Ignore  ? Qt::Checked
                          : mode == ui::Answer::Retry ? Qt::PartiallyChecked
                                                      : Qt::Unchecked);
    const int numbering = Check1->checkState() == Qt::Checked ? 1 : Check1->checkState() == Qt::PartiallyChecked ? 2 : 0;

    // Everything is read first: a missing file, table or field is named and nothing is made.
    Money remainder = 0;
    QString bookYear;
    std::vector<Line> lines;
    int undated = 0;
    try {
        if (!sys::fileExists(QString::fromUtf8(dbfile::Pembukuan)))
            throw db::DamagedFile(QString::fromUtf8(dbfile::Pembukuan), QStringLiteral("berkas tidak ada"));
        db::DatabasePtr bk = books::openBooks();
        bk->require(layouts::jurnal());
        bk->require(layouts::bukuSetting());
        const auto setting = bk->query(QStringLiteral("SELECT * FROM \"setting\" ORDER BY rowid LIMIT 1"));
        // Without a settings row the report starts from a remainder of 0 and an empty book year.
        if (!setting.empty()) {
            remainder = remainderOf(setting[0].at(BukuSetting::User));
            bookYear = textOf(setting[0].at(BukuSetting::TahunBuku));
        }
        // By line date, then stored order; field 0 is the posting day, not the line's date.
        const auto rows = bk->query(QStringLiteral(
            "SELECT \"Tanggal\", \"Uraian\", \"Bukti\", \"Debet\", \"Kredit\" FROM \"Jurnal\" "
            "ORDER BY \"Tanggal\", rowid"));
        // The month blocks below depend on this order: a line out of date order would open a
        // second block for a month already closed.
        for (const auto& r : rows) {
            const QDate d = lineDateOf(r[0]);
            if (!d.isValid()) {
                ++undated;
                continue;
            }
            lines.push_back({d, textOf(r[1]), textOf(r[2]), amount(r[3]), amount(r[4])});
        }
    } catch (const db::DamagedFile& e) {
        ui::reportDamaged(e);
        unload();
        return;
    } catch (const std::exception& e) {
        ui::msgBox(QString::fromUtf8(e.what()), ui::OK | ui::Critical, QStringLiteral("PERINGATAN"));
        unload();
        return;
    }

    books::CashNames names = books::cashNamesOfMenu();
    // The report goes on when the settings cannot be read; the three names taken from them then
    // stay as cashNamesOfMenu left them.
    try {
        auto setting = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Setting)));
        const db::Rows first = setting->select(QString::fromUtf8(Setingan::Table), {}, {}, 1);
        if (!first.empty()) {
            names.settingDesa = db::asText(first[0][Setingan::Desa]);
            names.kepalaDesa = db::asText(first[0][Setingan::KepalaDesa]);
            names.kabagKeuangan = db::asText(first[0][Setingan::KabagKeuangan]);
        }
    } catch (const std::exception& e) {
        ui::reportIfDamaged(e);
    }

    common::LapExcel lap = common::lap_template();
    books::CashSheet sheet(lap, names);
    sheet.prepare();
    ProgressBar1->setValue(0);
    ProgressBar2->setValue(0);
    // After each line the year's total equals closed plus month on both sides. The year totals run
    // on through every month change, the month totals start again at 0.
    Money monthIn = 0, monthOut = 0, closedIn = 0, closedOut = 0, yearIn = 0, yearOut = 0;
    int inCount = 0, outCount = 0;
    // Starting in January of the book year puts the opening remainder into that month. If the
    // first line is dated March, a January block holding just the remainder is closed first; with
    // a remainder of 0 there is nothing to close.
    int month = 1;
    int year = int(books::CashSheet::leadingNumber(bookYear));
    sheet.opening(bookYear, remainder);
    // A deficit is entered as a positive payment: -200 makes both monthOut and yearOut 200. A
    // remainder of 0 touches neither side.
    if (remainder > 0) monthIn = yearIn = remainder;
    else if (remainder < 0) monthOut = yearOut = -remainder;
    // The last row used on each side. Three receipts and one payment bring them to 10 and 8, and
    // the block is then closed from row 10 so that it clears the longer side.
    int inRow = 7, outRow = 7;
    const int total = int(lines.size());
    for (int n = 0; n < total; ++n) {
        const Line& l = lines[n];
        ProgressBar1->setValue(total ? n * 100 / total : 0);
        // The year is compared as well, so January of one year followed directly by January of the
        // next still makes two blocks.
        if (l.date.month() != month || l.date.year() != year) {
            if (monthIn != 0 || monthOut != 0) {
                inRow = outRow = std::max(inRow, outRow);
                // The totals handed over run from the start of the report up to and including this
                // month. When the book year gave no usable number, the year of the line that
                // caused the change stands in.
                const int carry = sheet.closeMonth(inRow, closedIn + monthIn, closedOut + monthOut, month,
                                                   year > 0 ? year : l.date.year(), l.date);
                // Added only after the call, which already sums both parts: with 300 closed and
                // 200 this month it receives 500, and closedIn then becomes 500. The other order
                // would count the month twice.
                closedIn += monthIn;
                closedOut += monthOut;
                inRow = outRow = carry;
            }
            monthIn = monthOut = 0;
            // Only numbering by month starts again at KM-1 and KK-1; running numbering keeps
            // counting.
            if (numbering == 2) inCount = outCount = 0;
            month = l.date.month();
            year = l.date.year();
            inRow = outRow = std::max(inRow, outRow);
            ProgressBar2->setValue(total ? n * 100 / total : 0);
        }
        // The two tests are independent: a line with amounts on both sides is written on both, and
        // one with neither is written nowhere.
        if (l.credit > 0) {
            ++inRow;
            monthIn += l.credit;
            yearIn += l.credit;
            ++inCount;
            // With automatic numbering the third receipt becomes KM-3, whatever the journal holds;
            // otherwise the recorded voucher is used.
            sheet.receipt(inRow, l.date, l.uraian, numbering ? QStringLiteral("KM-%1").arg(inCount) : l.bukti, l.credit);
        }
        if (l.debit > 0) {
            ++outRow;
            monthOut += l.debit;
            yearOut += l.debit;
            ++outCount;
            sheet.payment(outRow, l.date, l.uraian, numbering ? QStringLiteral("KK-%1").arg(outCount) : l.bukti, l.debit);
        }
    }
    ProgressBar1->setValue(100);
    ProgressBar2->setValue(100);
    inRow = outRow = std::max(inRow, outRow);
    // The last month is still open here, since a block is closed only when a later line arrives.
    // This call also ends a report without any lines, which then shows just the opening remainder
    // under month 1.
    sheet.closeYear(inRow, yearIn, yearOut, month, year > 0 ? year : sys::today().year(), sys::now());
    lap.nameSheet(QStringLiteral("LapKas"));
    if (common::lap_tampil(lap) == common::Tampil::NotOpened)
        common::tellNotOpened(lap.writtenPath(), QStringLiteral("Laporan Kas"));
    if (undated > 0)
        ui::msgBox(QStringLiteral("%1 baris jurnal tanpa tanggal tidak dimasukkan ke dalam laporan kas.").arg(undated),
                   ui::OK | ui::Information, QStringLiteral("Laporan Kas"));
    unload();
}
