/*
 * Fills two Excel workbooks from the voter database: the voters of a polling station and a recap
 * per station. Both writers follow one path: check the template, make the working copy, fill the
 * cells, then hand the workbook to shown(). Each stage that fails returns early through refused(),
 * so a caller only has to look at the Result. The station list is streamed row by row while the
 * voters are read, which is why its heading cells are set before the stream is opened; the recap
 * reads its totals first and sets cells directly.
 */
#include "voters/VoterWorkbooks.h"

#include <QDir>

#include "common/Layouts.h"
#include "common/Voters.h"
#include "platform/db/Database.h"
#include "platform/db/RowReader.h"
#include "platform/office/Workbook.h"
#include "platform/sys/Paths.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"

namespace voters {

namespace P = Penduduk;

namespace {

const QString kWarning = QStringLiteral("PERINGATAN....!!!");

// Only the message and its title are set; tampil keeps NotWritten, path stays empty and rows stays
// 0, so a refusal never looks like a written workbook.
Result refused(const QString& message, const QString& title) {
    Result r;
    r.message = message;
    r.title = title;
    return r;
}

Result missingTemplate(const QString& name) {
    return refused(QStringLiteral("Maaf, File ") + name + QStringLiteral(" tidak kami temukan "),
                   kWarning);
}

// Shows the workbook; a workbook that cannot be written is said.
Result shown(common::LapExcel& lap, long long rows, const QString& title) {
    Result r;
    r.rows = rows;
    r.tampil = common::lap_tampil(lap);
    r.path = lap.writtenPath();
    // When the LapExcel reports that the failure has already been told, the message stays empty so
    // that the user does not see it twice; tampil still says NotWritten.
    if (r.tampil == common::Tampil::NotWritten && !lap.failureTold()) {
        r.message = QStringLiteral("Lembar kerja tidak dapat disimpan di ") +
                    sys::shownPath(sys::programDir()) + QStringLiteral(":\n") +
                    lap.workbook()->errorString();
        r.title = title;
    }
    return r;
}

// A birth date may arrive as a date, a date with time or plain text. The time part is dropped, and
// a text value passes through as it is stored.
QString dateText(const QVariant& v) {
    if (v.typeId() == QMetaType::QDate) return text::shortDate(v.toDate());
    if (v.typeId() == QMetaType::QDateTime) return text::shortDate(v.toDateTime().date());
    return db::asText(v);
}

}  // namespace

// The two choices give four files: one birth column with a joined address takes the name without a
// letter, with a split address "a"; two birth columns take "b" for a split address and "c" for a
// joined one. The columns written below must match the file chosen here.
QString stationTemplate(bool birthOneColumn, bool addressSplit) {
    if (birthOneColumn) return addressSplit ? QStringLiteral("TPS20070221001a.dll")
                                            : QStringLiteral("TPS20070221001.dll");
    return addressSplit ? QStringLiteral("TPS20070221001b.dll") : QStringLiteral("TPS20070221001c.dll");
}

Result writeStationList(db::Database& dpt, const StationList& list,
                        const std::function<void(int)>& progress) {
    const QString title = QStringLiteral("Transfer Excel");
    const QString name = stationTemplate(list.birthOneColumn, list.addressSplit);
    // A length of 0 or less covers both a missing and an empty template.
    if (sys::length(name) <= 0) return missingTemplate(name);
    common::LapExcel lap = common::lap_template(name, QStringLiteral("CTPS"),
                                                common::OpenMode::NewFromCopy, QStringLiteral("TPS"));
    office::Sheet* sheet = lap.sheet();
    if (!lap.workbook() || !sheet)
        return refused(QStringLiteral("Lembar kerja \"TPS\" tidak ada pada file ") + name, kWarning);
    sheet->setText(7, 3, QStringLiteral(": ") + list.typed);
    sheet->setText(8, 3, QStringLiteral(": ") + list.desa.toUpper());
    sheet->setText(9, 3, QStringLiteral(": ") + list.kecamatan.toUpper());

    office::Workbook* book = lap.workbook();
    office::CellStyle ruled;
    ruled.borders = true;
    // "@" is Excel's text format: long identity numbers and leading zeros stay as written instead
    // of being turned into numbers.
    ruled.numberFormat = QStringLiteral("@");
    const int rowStyle = book->style(ruled);
    office::CellStyle strong;
    strong.bold = true;
    const int boldStyle = book->style(strong);
    // The stream appends from row 16 downwards, so everything above it, such as rows 7 to 9, has
    // to be set beforehand.
    office::SheetStream* out = book->streamSheet(sheet->name(), 16);
    if (!out) return refused(book->errorString(), title);

    const bool all = list.typed.toUpper() == QLatin1String("SEMUA");
    const db::Criteria filter = all ? db::Criteria{} : db::Criteria::eq(Dpt::TPS, list.typed);
    long long counts[3] = {0, 0, 0};
    long long men = 0, women = 0, n = 0;
    try {
        const QString table = QString::fromLatin1(Dpt::Table);
        const long long total = dpt.count(table, filter);
        db::RowReader rows(dpt, table, filter, {{Dpt::Kunci}});
        std::vector<QVariant> v;
        QStringList cells;
        // Starts at -1 so that the first percentage is reported even when it is 0. After that only
        // a change is passed on: with 250 voters, rows 1 and 2 both give 0 and call progress once,
        // row 3 gives 1 and calls it again.
        int shown = -1;
        while (rows.next(v)) {
            const auto t = [&](int f) { return f < int(v.size()) ? db::asText(v[f]) : QString(); };
            ++n;
            cells.clear();
            cells << text::formatNumber(double(n), QStringLiteral("#,#")) << t(P::KTP)
                  << nameLine(t(P::Nama).toUpper(), t(P::GelarDepan), t(P::GelarBelakang));
            const QString place = t(P::TempatLahir).toUpper();
            const QString born = dateText(v[P::TanggalLahir]);
            if (list.birthOneColumn)
                cells << place + QLatin1Char(',') + born;
            else
                cells << place << born;
            cells << t(Dpt::Umur);
            const MaritalLetter m = maritalLetter(t(P::Status));
            cells << m.letter;
            // A status without a group (negative) is not counted, so the marital total in the
            // notes can be lower than the number of voters.
            if (m.group >= 0) ++counts[m.group];
            const QString sex = t(P::JenisKelamin);
            if (sex == QLatin1String("L")) {
                cells << sex.toUpper() << QString();
                ++men;
            } else {
                cells << QString() << sex.toUpper();
                ++women;
            }
            if (list.addressSplit)
                cells << t(P::Dukuh).toUpper() << t(P::RT) << t(P::RW);
            else
                cells << (list.istilahDukuh + QLatin1Char(' ') + t(P::Dukuh) + QStringLiteral(", RT") +
                          t(P::RT) + QStringLiteral(" RW") + t(P::RW))
                             .toUpper();
            // A row that cannot be appended ends the loop; out->failed() after the notes turns
            // this into a message instead of showing a partial list.
            if (!out->appendTextRow(cells, rowStyle)) break;
            const int percent = total > 0 ? int(n * 100 / total) : 0;
            if (percent != shown && progress) progress(shown = percent);
        }
    } catch (const db::Error& e) {
        return refused(QStringLiteral("Daftar pemilih tidak dapat dibaca:\n") + e.message(), title);
    }
    // The notes four rows under the last voter (row 20 + n), with no ruling between.
    out->skipRows(4);
    // With 3 voters in rows 16 to 18, the skipped rows are 19 to 22 and this line lands in row 23.
    out->appendTextRow({QStringLiteral("Catatan :")});
    out->appendRow({QStringLiteral("Status Perkawinan")}, {boldStyle});
    const long long marital = counts[0] + counts[1] + counts[2];
    out->appendTextRow({QString(), QStringLiteral("B = Belum Nikah "), countCell(counts[0])});
    out->appendTextRow({QString(), QStringLiteral("S = Sudah Nikah "), countCell(counts[1])});
    out->appendTextRow({QString(), QStringLiteral("P = Pernah Nikah "), countCell(counts[2])});
    out->appendTextRow({QString(), QStringLiteral("JUMLAH"), countCell(marital)});
    out->appendRow({QStringLiteral("Jenis Kelamin")}, {boldStyle});
    out->appendTextRow({QString(), QStringLiteral("L = Laki - laki"), countCell(men)});
    out->appendTextRow({QString(), QStringLiteral("P = Perempuan"), countCell(women)});
    out->appendTextRow({QString(), QStringLiteral("JUMLAH"), countCell(men + women)});
    if (progress) progress(0);
    if (out->failed()) return refused(book->errorString(), title);
    return shown(lap, n, title);
}

Result writeRecap(db::Database& dpt, const RecapTerms& terms,
                  const std::function<void(int)>& progress) {
    const QString title = QStringLiteral("Rekapitulasi Pemilih");
    const QString name = QString::fromLatin1(kRecapTemplate);
    if (sys::length(name) <= 0) return missingTemplate(name);
    std::vector<RecapRun> runs;
    try {
        // The totals are read before the working copy is made, so an unreadable voter list ends
        // here without touching a workbook.
        runs = recapRuns(dpt);
    } catch (const db::Error& e) {
        return refused(QStringLiteral("Daftar pemilih tidak dapat dibaca:\n") + e.message(), title);
    }
    common::LapExcel lap = common::lap_template(name, QStringLiteral("RTPS"),
                                                common::OpenMode::NewFromCopy, QStringLiteral("REKAP"));
    office::Sheet* s = lap.sheet();
    if (!lap.workbook() || !s)
        return refused(QStringLiteral("Lembar kerja \"REKAP\" tidak ada pada file ") + name, kWarning);
    s->setText(1, 1, QStringLiteral("REKAPITULASI DAFTAR PEMILIH"));
    s->setText(2, 1, terms.istilahDesa.toUpper() + QLatin1Char(' ') + terms.desa.toUpper());
    s->setText(3, 1, (terms.istilahKecamatan + QLatin1Char(' ') + terms.kecamatan).toUpper());
    const QStringList head = {QStringLiteral("NO"), QStringLiteral("TPS"), QStringLiteral("LAKI-LAKI"),
                              QStringLiteral("PEREMPUAN"), QStringLiteral("JUMLAH")};
    for (int c = 0; c < head.size(); ++c) s->setText(6, c + 1, head[c]);
    office::CellStyle header;
    header.borders = true;
    header.wrap = true;
    header.bold = true;
    header.hAlign = office::HAlign::Center;
    header.vAlign = office::VAlign::Center;
    s->setStyle({6, 1, 6, 5}, header);
    office::CellStyle ruled;
    ruled.borders = true;
    ruled.wrap = true;
    // Station rows start under the heading in row 6. Twelve stations fill rows 7 to 18 and the
    // total goes to row 19; without stations the total stands in row 7 with zero counts.
    int row = 7;
    long long men = 0, women = 0, number = 1;
    for (size_t i = 0; i < runs.size(); ++i) {
        const RecapRun& r = runs[i];
        s->setNumber(row, 1, double(number++));
        s->setText(row, 2, r.station);
        s->setText(row, 3, countCell(r.men));
        s->setText(row, 4, countCell(r.women));
        s->setText(row, 5, countCell(r.men + r.women));
        s->setStyle({row, 1, row, 5}, ruled);
        men += r.men;
        women += r.women;
        ++row;
        // The division is reached only inside the loop, so runs.size() is at least 1; with 4
        // stations the steps are 25, 50, 75 and 100.
        if (progress) progress(int((i + 1) * 100 / runs.size()));
    }
    s->setText(row, 2, QStringLiteral("JUMLAH"));
    s->setText(row, 3, countCell(men));
    s->setText(row, 4, countCell(women));
    s->setText(row, 5, countCell(men + women));
    office::CellStyle total = ruled;
    total.bold = true;
    s->setStyle({row, 1, row, 5}, total);
    if (progress) progress(0);
    return shown(lap, (long long)runs.size(), title);
}

}  // namespace voters
