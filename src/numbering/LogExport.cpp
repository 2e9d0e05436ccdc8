/*
 * Fills a copy of the template with the rows of one log table and shows the workbook. The run goes
 * in a fixed order: check the template, replace the working copy, read the rows, write title,
 * region and headings, then stream the data rows below them. What the columns hold is decided by
 * the caller's function in the sheet description; the date and time helpers here serve those
 * functions. A step that fails ends the run with one message and an empty path.
 */
#include "numbering/LogExport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/ExcelTemplate.h"
#include "common/Layouts.h"
#include "platform/db/Database.h"
#include "platform/office/Workbook.h"
#include "platform/sys/Paths.h"
#include "platform/sys/WriteFault.h"
#include "platform/text/Dates.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "shell/Menu_Utama.h"

namespace logexport {

namespace {

const QString kTemplate = QStringLiteral("desalog1.dll");
const QString kWorking = QStringLiteral("Log.xls");
const QString kSheet = QStringLiteral("Log");
const QString kTitle = QStringLiteral("Transfer Excel");

// The empty string it returns lets run() tell the user and leave in one statement.
QString fail(const QString& why) {
    ui::msgBox(QStringLiteral("Data tidak dapat dipindahkan ke lembar kerja:\n") + why,
               ui::OKOnly | ui::Critical, kTitle);
    return {};
}

// Text is not parsed: a date stored as text comes back invalid, and dateOnly() then passes it on
// as it stands.
QDate dateOf(const QVariant& v) {
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    return QDate();
}

}  // namespace

QString dateOnly(const QVariant& date) {
    const QDate d = dateOf(date);
    return d.isValid() ? text::format(d, QStringLiteral("dd mmm yyyy")) : db::asText(date);
}

QString timeOnly(const QVariant& time) {
    if (time.typeId() == QMetaType::QDateTime) return text::timeText(time.toDateTime().time());
    if (time.typeId() == QMetaType::QTime) return text::timeText(time.toTime());
    return db::asText(time);
}

QString dateAndTime(const QVariant& date, const QVariant& time) {
    return dateOnly(date) + QStringLiteral("  ") + timeOnly(time);
}

// Without an open main window the names are empty but the fixed words stay, so the line still
// reads DESA, KECAMATAN, KABUPATEN.
QString regionLine() {
    const Menu_Utama* m = forms::find<Menu_Utama>();
    const QString desa = m ? m->sys_desa : QString();
    const QString kec = m ? m->sys_kec : QString();
    const QString kab = m ? m->sys_kab : QString();
    return (QStringLiteral("DESA ") + desa + QStringLiteral(" KECAMATAN ") + kec +
            QStringLiteral(" KABUPATEN ") + kab)
        .toUpper();
}

QString run(const LogSheet& sheet) {
    const QString templ = sys::mapPath(kTemplate);
    // A template of zero bytes counts as missing, since copying it would give no usable workbook.
    if (!QFileInfo(templ).isFile() || QFileInfo(templ).size() <= 0)
        return fail(QStringLiteral("templat ") + kTemplate + QStringLiteral(" tidak ada"));
    // The working copy is replaced first: an export never shows an earlier one.
    sys::WriteFailure why;
    if (!sys::copyFile(kTemplate, kWorking, true, &why))
        return fail(kWorking + (why ? QStringLiteral(" tidak dapat diganti: ") + why.reason()
                                    : QStringLiteral(" tidak dapat diganti; tutup dulu lembar kerja yang masih terbuka")));
    std::vector<db::Row> rows;
    try {
        auto d = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Desalog)));
        rows = d->select(sheet.table, sheet.rows);
    } catch (const db::Error& e) {
        // A damaged file has been reported by the first call, so fail() runs only for other errors
        // and the user sees one message.
        if (!ui::reportIfDamaged(e)) fail(e.message());
        return {};
    }
    common::LapExcel lap = common::lap_template(kTemplate, kWorking, common::OpenMode::CopyItself, kSheet);
    if (!lap.sheet()) return fail(QStringLiteral("lembar \"Log\" tidak ada di ") + kTemplate);
    lap.write(1, 1, sheet.title);
    lap.write(2, 1, regionLine());
    for (int c = 0; c < 3; ++c) lap.write(4, c + 1, sheet.headings[size_t(c)]);
    office::SheetStream* out = lap.workbook()->streamSheet(kSheet, 5);
    if (!out) return fail(lap.workbook()->errorString());
    // Clamping comes before the cast, as a negative index would turn into a huge unsigned one.
    // With firstRow 3 and 10 rows, indices 3 to 9 are written to sheet rows 5 to 11; a firstRow
    // past the end writes no data row.
    for (size_t i = size_t(std::max<long long>(0, sheet.firstRow)); i < rows.size(); ++i) {
        const auto cells = sheet.columns(rows[i].values());
        // The loop only stops here; the failed() test after it gives the message.
        if (!out->appendTextRow({cells[0], cells[1], cells[2]})) break;
    }
    if (out->failed()) return fail(lap.workbook()->errorString());
    // A workbook that was written but could not be opened still counts as a result, so its path is
    // returned. NotWritten leaves the switch for the general message unless the cause was told
    // already.
    switch (common::lap_tampil(lap)) {
    case common::Tampil::Opened: return lap.shownPath();
    case common::Tampil::NotOpened:
        common::tellNotOpened(lap.writtenPath(), kTitle);
        return lap.writtenPath();
    case common::Tampil::NotWritten:
        if (lap.failureTold()) return {};
        break;
    }
    return fail(QStringLiteral("lembar kerja tidak dapat ditulis di ") + sys::shownPath(sys::programDir()));
}

}  // namespace logexport
