/*
 * Fills the sheets of the report from counts that are already made, writing plain numbers and
 * text. The event filler walks the list once: each row is written and added to the sums in the
 * same step, and those sums then feed the balance sheet and are returned. The other fillers take
 * finished tallies, write their rows and totals, and place the signature relative to the table or
 * at fixed rows. Two of them add their own sheet to the book and name it at the end, the rest work
 * on sheets the caller hands in. No state is kept between calls.
 */
#include "reports/MutasiSheets.h"

#include "common/LayoutsMonthly.h"
#include "platform/db/Database.h"
#include "platform/office/Workbook.h"
#include "platform/text/Dates.h"

namespace mutasi {

namespace {

using office::Range;
using office::Sheet;

// A double holds whole numbers exactly up to 2^53, so a count loses no digit in the conversion.
void number(Sheet* s, int row, int col, long long n) { s->setNumber(row, col, double(n)); }

void centre(Sheet* s, const Range& r) { s->setHorizontalAlignment(r, office::HAlign::Center); }

// Three lines under a table: place and date, title, and the village head's name three rows
// below the title, each merged across the columns and centred.
void signature(Sheet* s, int placeRow, int nameRow, int col1, int col2, const QString& placeLine,
               const Head& h) {
    // Each text goes into the leftmost cell of its merged range, the cell whose content a merged
    // range shows. The rows between title and name stay empty for the signature itself.
    s->merge(Range(placeRow, col1, placeRow, col2));
    s->setText(placeRow, col1, placeLine);
    s->merge(Range(placeRow + 1, col1, placeRow + 1, col2));
    s->setText(placeRow + 1, col1, h.judulKepalaDesa + QStringLiteral(" ") + h.desa);
    s->merge(Range(nameRow, col1, nameRow, col2));
    s->setText(nameRow, col1, h.kepalaDesa);
    s->setBold(Range(nameRow, col1));
    s->setUnderline(Range(nameRow, col1));
    centre(s, Range(placeRow, col1, nameRow, col2));
}

// The caller chooses the separator: the balance sheet passes a bare comma, the other callers a
// comma and a blank.
QString longPlace(const Head& h, const QString& joint) {
    return h.desa + joint + text::format(h.today, QStringLiteral("dd mmmm yyyy"));
}

// Both event sheets carry these cells in the same places, so a change of position here moves them
// on "Mutasi" and "Lapor" alike.
void regionCells(Sheet* s, const Head& h, const QString& title) {
    s->setText(2, 1, title);
    s->setText(3, 3, QStringLiteral(": ") + h.propinsi);
    s->setText(3, 10, QStringLiteral(": ") + h.kecamatan);
    s->setText(4, 3, QStringLiteral(": ") + h.kabupaten);
    s->setText(4, 10, QStringLiteral(": ") + h.desa);
}

// The two title rows of an added sheet, high enough for their 20-point text (a row keeps the
// default height of the normal font unless it is given one, and the titles would overlap).
void titleRows(Sheet* s) {
    s->setRowHeight(1, 26);
    s->setRowHeight(2, 26);
}

// One balance row of "Lapor", columns 4-12, from the four groups.
void balanceRow(Sheet* s, int row, const std::array<long long, 4>& g) {
    // Three triples of men, women and sum: WNI, other citizenship, then both together. Groups of
    // 10, 12, 1 and 2 give 10 12 22, 1 2 3 and 11 14 25. The order of the array is the order of
    // the columns.
    const long long v[9] = {g[WniL], g[WniP], g[WniL] + g[WniP], g[LainL], g[LainP],
                            g[LainL] + g[LainP], g[WniL] + g[LainL], g[WniP] + g[LainP],
                            g[WniL] + g[WniP] + g[LainL] + g[LainP]};
    for (int c = 0; c < 9; ++c) number(s, row, 4 + c, v[c]);
}

}  // namespace

// Index 0 is the whole year and leaves periodText unused. Index 3 with "Maret" and "2024" gives
// "KEADAAN BULAN MARET 2024"; the year goes in as passed, without trimming.
QString periodTitle(int index, const QString& periodText, const QString& yearText) {
    if (index == 0) return QStringLiteral("KEADAAN DALAM TAHUN ") + yearText;
    return QStringLiteral("KEADAAN BULAN ") + periodText.toUpper() + QStringLiteral(" ") + yearText;
}

// The opening balance is worked out backwards from reg, so reg and events have to be read from the
// same state of the registers. An event registered between the two readings would shift row 9 of
// "Lapor".
EventSums fillMutasiLapor(Sheet* mutasi, Sheet* lapor, const Head& h, const QString& title,
                          const std::vector<EventRow>& events, const RegisterCounts& reg,
                          const Progress& progress) {
    EventSums sums;
    regionCells(mutasi, h, title);
    // The row is raised before an event is written, so the first one lands in row 9. With no
    // events it stays 8 and the total takes row 9.
    int row = 8;
    long long done = 0;
    for (const EventRow& e : events) {
        if (progress) progress(int(++done * 100 / (long long)events.size()));
        ++row;
        const auto t = [&](int f) { return db::asText(e[size_t(f)]); };
        mutasi->setNumber(row, 1, double(done));
        const QVariant stamp = e[MutasiEvent::TglRekam];
        // A stamp that is not a QDate is read through its text, whose first ten characters must be
        // an ISO date: "2024-03-05 08:10:00" is shown as 05-03-2024. A stamp that cannot be read
        // leaves the cell blank.
        const QDate d = stamp.typeId() == QMetaType::QDate ? stamp.toDate()
                                                           : QDate::fromString(t(MutasiEvent::TglRekam).left(10), Qt::ISODate);
        mutasi->setText(row, 2, d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : QString());
        mutasi->setText(row, 3, t(MutasiEvent::Nama));
        mutasi->setText(row, 4, t(MutasiEvent::Kewargaan));
        sums.add(e);
        // The head of the person's family: the person, or the first head of the same card.
        const QString position = t(MutasiEvent::PosisiDalamKK);
        // An empty headPosition must not take part in the comparison, or each person without a
        // position would be named as head of the family. When the card is not in heads either,
        // column 5 is not written.
        if (!h.headPosition.isEmpty() && position == h.headPosition)
            mutasi->setText(row, 5, t(MutasiEvent::Nama));
        else if (const auto it = reg.heads.constFind(t(MutasiEvent::NoKK)); it != reg.heads.constEnd())
            mutasi->setText(row, 5, *it);
        mutasi->setText(row, 6, t(MutasiEvent::NoKK));
        mutasi->setText(row, 7, t(MutasiEvent::Dukuh));
        mutasi->setText(row, 8, t(MutasiEvent::RT));
        mutasi->setText(row, 9, t(MutasiEvent::RW));
        for (int k = 0; k < 4; ++k) {
            for (int sexOffset : {0, 4}) {
                // The four men's flags stand first and the women's four places later, each in the
                // order of the event kinds. A woman's death has k 1 and offset 4: flag LahirL + 5,
                // shown in column 15 and again in column 19.
                const QVariant& flag = e[size_t(MutasiEvent::LahirL + sexOffset + k)];
                if (flag.isNull()) continue;
                mutasi->setValue(row, 10 + sexOffset + k, flag);
                // Only a 1 reaches the joint column. The women's flag is visited second, so
                // without this test a stored 0 there would replace the man's 1.
                if (db::asText(flag) == QLatin1String("1")) mutasi->setValue(row, 18 + k, flag);
            }
        }
    }
    const int j = row + 1;
    mutasi->setText(j, 2, QStringLiteral("JUMLAH"));
    for (int k = 0; k < 4; ++k) {
        number(mutasi, j, 10 + k, sums.male[size_t(k)]);
        number(mutasi, j, 14 + k, sums.female[size_t(k)]);
        number(mutasi, j, 18 + k, sums.male[size_t(k)] + sums.female[size_t(k)]);
    }
    // The clearing begins at the total row itself, so the frame has to be drawn after it. In the
    // other order the total would lose its lines.
    mutasi->removeBorders(Range(j, 1, j + 51, 21));
    mutasi->allBorders(Range(j - 4, 1, j, 21));
    signature(mutasi, j + 2, j + 6, 13, 21,
              h.desa + QStringLiteral(", ") + text::format(h.today, QStringLiteral("dd mmm yyyy")), h);

    regionCells(lapor, h, title);
    // Rows 10-13 the period's events, 14 today's register, 9 the register before the period.
    for (int k = 0; k < 4; ++k) balanceRow(lapor, 10 + k, sums.group[size_t(k)]);
    balanceRow(lapor, 14, reg.groups);
    // Taking the period's events back out of today's register: 100 residents now with 3 births, 2
    // deaths, 4 arrivals and 1 departure give 100 - 3 - 4 + 2 + 1 = 96. Rows 9 to 13 therefore add
    // up to row 14 in each group.
    std::array<long long, 4> start{};
    for (size_t g = 0; g < 4; ++g)
        start[g] = reg.groups[g] - sums.group[0][g] - sums.group[2][g] + sums.group[1][g] + sums.group[3][g];
    balanceRow(lapor, 9, start);
    // Row 14 holds the register as it was just read, so its label bears today's date whichever
    // period was chosen.
    lapor->setText(14, 2, QStringLiteral("Jumlah penduduk s/d ") + text::shortDate(h.today));
    signature(lapor, 16, 20, 9, 12, longPlace(h, QStringLiteral(",")), h);
    return sums;
}

void fillTally(Sheet* s, const Head& h, const std::vector<Tally>& rows, bool clearFrame,
               const Progress& progress) {
    // Has to come before the blocks, which draw their own lines in the same rows.
    if (clearFrame) s->removeBorders(Range(6, 1, 20, 17));
    int t = 6;
    // Writes one sex, a row per name, from row t on. t is shared by both calls and the totals:
    // with 5 names the men take rows 6-10, the women 11-15 and the total row 16. Progress runs
    // from 0 to 100 once for each block.
    const auto block = [&](const char* label, bool female) {
        s->setText(t, 1, QString::fromUtf8(label));
        long long done = 0;
        for (const Tally& r : rows) {
            s->allBorders(Range(t, 1, t, 17));
            if (progress) progress(int(++done * 100 / (long long)rows.size()));
            s->setText(t, 2, r.name);
            long long sum = 0;
            for (int b = 1; b <= 7; ++b) {
                const long long first = r.n[size_t(MutasiTally::field(b, female, false))];
                const long long second = r.n[size_t(MutasiTally::field(b, female, true))];
                // Each band has two neighbouring columns: band 1 uses 3 and 4, band 7 uses 15 and
                // 16, which leaves 17 for the row's sum.
                number(s, t, 2 * b + 1, first);
                number(s, t, 2 * b + 2, second);
                sum += first + second;
            }
            number(s, t, 17, sum);
            ++t;
        }
    };
    block("Laki-laki", false);
    block("Perempuan", true);
    s->setText(t, 1, QStringLiteral("JUMLAH"));
    std::array<long long, 17> col{};
    for (const Tally& r : rows)
        for (int b = 1; b <= 7; ++b) {
            // The totals read the array by offset and not through field(), so a change of its
            // layout has to be repeated here. For band 2, column 5 adds fields 2, 12 and 42, and
            // column 6 adds fields 22, 32 and 52. The index into col is the sheet column less 3.
            col[size_t(2 * b + 1 - 3)] += r.n[size_t(b)] + r.n[size_t(b + 10)] + r.n[size_t(b + 40)];
            col[size_t(2 * b + 2 - 3)] += r.n[size_t(b + 20)] + r.n[size_t(b + 30)] + r.n[size_t(b + 50)];
        }
    long long total = 0;
    for (int c = 3; c <= 16; ++c) {
        number(s, t, c, col[size_t(c - 3)]);
        total += col[size_t(c - 3)];
    }
    number(s, t, 17, total);
    s->allBorders(Range(t, 1, t, 17));
    s->merge(Range(t, 1, t, 2));
    centre(s, Range(t, 1, t, 2));
    s->setBold(Range(t, 1, t, 17));
    signature(s, t + 2, t + 6, 13, 17, longPlace(h, QStringLiteral(", ")), h);
}

void fillPendidikan(office::Workbook& book, const Head& h, const std::vector<Education>& levels,
                    long long residents) {
    Sheet* s = book.addSheet();
    s->setText(1, 1, QStringLiteral("LAPORAN PENDUDUK"));
    s->setText(2, 1, QStringLiteral("BERDASAR PENDIDIKAN"));
    s->setBold(Range(1, 1, 2, 5));
    s->merge(Range(1, 1, 1, 5));
    s->merge(Range(2, 1, 2, 5));
    s->setFontSize(Range(1, 1), 20);
    s->setFontSize(Range(2, 1), 20);
    titleRows(s);
    // One page wide: the five columns just fit a portrait page, and a viewer whose font runs
    // a little wider would put the totals on a page of their own.
    office::PageSetup page;
    page.fitToWidth = 1;
    s->setPageSetup(page);
    const char* headings[] = {"NO", "PENDIDIKAN", "Laki-laki", "Perempuan", "Jumlah"};
    for (int c = 0; c < 5; ++c) s->setText(4, c + 1, QString::fromUtf8(headings[c]));
    s->setBold(Range(4, 1, 4, 5));
    s->allBorders(Range(4, 1, 4, 5));
    centre(s, Range(1, 1, 4, 5));
    const double widths[] = {4, 37, 15, 15, 15};
    for (int c = 0; c < 5; ++c) s->setColumnWidth(c + 1, widths[c]);
    int row = 5;
    long long number_ = 0, men = 0, women = 0;
    for (const Education& e : levels) {
        // A level that nobody holds gets neither a row nor a number, so the numbering on the sheet
        // has no gaps.
        if (e.men <= 0 && e.women <= 0) continue;
        ++number_;
        s->allBorders(Range(row, 1, row, 5));
        number(s, row, 1, number_);
        s->setText(row, 2, e.name);
        // A sex with no one at this level leaves its cell blank instead of showing 0; the sum in
        // column 5 is written regardless.
        if (e.men > 0) {
            number(s, row, 3, e.men);
            men += e.men;
        }
        if (e.women > 0) {
            number(s, row, 4, e.women);
            women += e.women;
        }
        number(s, row, 5, e.men + e.women);
        ++row;
    }
    // Residents counted at no listed level. With 500 residents, 240 men and 250 women the row
    // shows 10, without a split by sex. The test is for inequality, so a surplus would appear as a
    // negative number.
    if (residents != men + women) {
        number(s, row, 1, number_ + 1);
        s->setText(row, 2, QStringLiteral("Data kosong / tidak lengkap"));
        number(s, row, 5, residents - women - men);
        s->allBorders(Range(row, 1, row, 5));
    }
    // The row before the total is reserved for the incomplete data and stays blank when there is
    // none. Three levels fill rows 5-7, so row 8 is that place and the total stands in row 9.
    const int total = row + 1;
    s->allBorders(Range(total, 1, total, 5));
    s->merge(Range(total, 1, total, 2));
    centre(s, Range(total, 1, total, 2));
    s->setBold(Range(total, 1, total, 5));
    s->setText(total, 1, QStringLiteral("JUMLAH"));
    number(s, total, 3, men);
    number(s, total, 4, women);
    // The total is the register's own count, so columns 3 and 4 fall short of it by the residents
    // of the row above.
    number(s, total, 5, residents);
    row += 2;
    signature(s, row + 1, row + 5, 3, 5, longPlace(h, QStringLiteral(", ")), h);
    s->rename(QStringLiteral("Pendidikan"));
}

void fillKelompokUmur(office::Workbook& book, const Head& h, const std::array<long long, 31>& lain) {
    Sheet* s = book.addSheet();
    office::PageSetup page;
    page.paper = office::PageSetup::Folio;
    page.landscape = true;
    // Half a point on either side (the page set-up counts inches).
    page.marginLeft = page.marginRight = 0.5 / 72.0;
    s->setPageSetup(page);
    s->setText(1, 1, QStringLiteral("JUMLAH PENDUDUK BERDASARKAN KELOMPOK UMUR"));
    s->setText(2, 1, (h.istilahDesa + u' ' + h.sysDesa + u' ' + h.istilahKecamatan + u' ' + h.sysKec).toUpper());
    s->merge(Range(1, 1, 1, 32));
    s->merge(Range(2, 1, 2, 32));
    centre(s, Range(1, 1, 2, 32));
    s->setFontSize(Range(1, 1), 20);
    s->setFontSize(Range(2, 1), 20);
    titleRows(s);
    s->setBold(Range(1, 1, 2, 32));
    const char* labels[] = {"'00-04", "'05-09", "'10-14", "'15-19", "'20-24", "'25-29", "'30-34", "'35-39",
                            "'40-44", "'45-49", "'50-54", "'55-59", "'60-64", "'65-69", "'>70"};
    // The leading apostrophe marks a cell as text in a spreadsheet; typed without it, a label such
    // as 05-09 would be taken for a date.
    for (int g = 0; g < 15; ++g) s->setTypedText(4, 2 * g + 1, QString::fromUtf8(labels[g]));
    s->setText(4, 31, QStringLiteral("JUMLAH"));
    for (int c = 1; c <= 31; c += 2) s->merge(Range(4, c, 4, c + 1));
    s->allBorders(Range(4, 1, 5, 32));
    centre(s, Range(4, 1, 5, 32));
    s->setBold(Range(4, 1, 5, 32));
    s->setColumnWidth(1, 30, 4);
    s->setColumnWidth(31, 32, 7);
    for (int c = 1; c <= 32; ++c) s->setText(5, c, c % 2 ? QStringLiteral("L") : QStringLiteral("P"));
    // The field number is also the column: odd ones are men, even ones women, as the L and P
    // headings of row 5 say. Group 3 (10-14) is fields 5 and 6.
    long long men = 0, women = 0;
    for (int k = 1; k <= 30; ++k) {
        number(s, 6, k, lain[size_t(k)]);
        (k % 2 ? men : women) += lain[size_t(k)];
    }
    number(s, 6, 31, men);
    number(s, 6, 32, women);
    s->allBorders(Range(6, 1, 6, 32));
    s->setRowHeight(6, 252);
    s->setVerticalAlignment(Range(6, 1, 6, 32), office::VAlign::Center);
    signature(s, 9, 13, 24, 32, longPlace(h, QStringLiteral(", ")), h);
    s->rename(QStringLiteral("KEL.UMUR"));
}

void fillLapBln(Sheet* s, const Head& h, const std::array<long long, 24>& pindah,
                const std::array<long long, 24>& datang, const QString& password) {
    // The target columns are not contiguous: 7 and 19 are left alone. Departures of level 2 by
    // women of other citizenship are element 4 * 2 + 3 = 11 and go to row 22, column 8. Level 0 is
    // not written to this sheet.
    const int left[4] = {4, 5, 6, 8}, right[4] = {17, 18, 20, 21};
    for (int k = 1; k <= 5; ++k)
        for (int j = 0; j < 4; ++j) number(s, 20 + k, left[j], pindah[size_t(4 * k + j)]);
    for (int k = 1; k <= 5; ++k)
        for (int j = 0; j < 4; ++j) number(s, 20 + k, right[j], datang[size_t(4 * k + j)]);
    s->setText(4, 14, h.desa.toUpper());
    s->setText(5, 14, h.kecamatan.toUpper());
    s->setText(1, 1, QStringLiteral("PEMERINTAH ") + (h.istilahKabupaten + u' ' + h.kabupaten).toUpper());
    s->setText(33, 17, h.kepalaDesa);
    // Protection goes on after the cells are filled; keep further writes above it.
    s->protect(password);
}

}  // namespace mutasi
