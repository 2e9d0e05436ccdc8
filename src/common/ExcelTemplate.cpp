#include "common/ExcelTemplate.h"

#include "common/Layouts.h"
#include "platform/db/Database.h"
#include "platform/office/Workbook.h"
#include "common/NotOpened.h"
#include "platform/office/WorkingCopy.h"
#include "platform/sys/Launcher.h"
#include "platform/sys/Paths.h"
#include "platform/sys/TakenFile.h"
#include "platform/sys/WriteFault.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace common {

LapExcel::LapExcel() = default;
LapExcel::~LapExcel() = default;
LapExcel::LapExcel(LapExcel&&) noexcept = default;
LapExcel& LapExcel::operator=(LapExcel&&) noexcept = default;

void LapExcel::write(int row, int col, const QVariant& value) {
    if (sheet_) sheet_->setValue(row, col, value);
}

void LapExcel::bold(int row, int col) {
    if (sheet_) sheet_->setBold(office::Range(row, col));
}

void LapExcel::fontSize(int row, int col, double points) {
    if (sheet_) sheet_->setFontSize(office::Range(row, col), points);
}

void LapExcel::merge(int row1, int col1, int row2, int col2) {
    if (sheet_) sheet_->merge(office::Range(row1, col1, row2, col2));
}

void LapExcel::mergeLabel(int row1, int col1, int row2, int col2) {
    if (!sheet_) return;
    const auto empty = [this](int r, int c) {
        const QVariant v = sheet_->value(r, c);
        return !v.isValid() || v.isNull() || v.toString().isEmpty();
    };
    if (empty(row1, col1)) {
        for (int r = row1; r <= row2; ++r) {
            for (int c = col1; c <= col2; ++c) {
                if ((r == row1 && c == col1) || empty(r, c)) continue;
                sheet_->setValue(row1, col1, sheet_->value(r, c));
                sheet_->clear(r, c);
                r = row2 + 1;
                break;
            }
        }
    }
    sheet_->merge(office::Range(row1, col1, row2, col2));
}

void LapExcel::formula(int row, int col, const QString& text, double value) {
    if (sheet_) sheet_->setFormula(row, col, text, value);
}

void LapExcel::pageBreakAbove(int row) {
    if (sheet_) sheet_->setPageBreakAbove(row);
}

void LapExcel::centre(int row1, int col1, int row2, int col2) {
    if (sheet_) sheet_->setHorizontalAlignment(office::Range(row1, col1, row2, col2), office::HAlign::Center);
}

void LapExcel::borderAround(int row1, int col1, int row2, int col2) {
    if (sheet_) sheet_->borderAround(office::Range(row1, col1, row2, col2));
}

void LapExcel::allBorders(int row1, int col1, int row2, int col2) {
    if (sheet_) sheet_->allBorders(office::Range(row1, col1, row2, col2));
}

void LapExcel::nameSheet(const QString& name) {
    if (sheet_ && !sheet_->rename(name)) qWarning() << "report: the sheet cannot be named" << name;
}

namespace {

// A workbook of the old kind: an OLE compound file.
bool isOldWorkbook(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.read(8) == QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
}

QString asWorkbookName(const QString& workingName) {
    QString path = sys::mapPath(workingName);
    QFileInfo fi(path);
    if (fi.suffix().compare(QStringLiteral("xlsx"), Qt::CaseInsensitive) == 0) return path;
    if (fi.suffix().compare(QStringLiteral("xls"), Qt::CaseInsensitive) == 0)
        return fi.dir().filePath(fi.completeBaseName() + QStringLiteral(".xlsx"));
    return path + QStringLiteral(".xlsx");
}

}  // namespace

// Once per report: a full disk that refused the template's copy refuses the workbook too.
void tellNotWritten(LapExcel& lap, const QString& path, const QString& reason) {
    if (lap.told_) return;
    lap.told_ = true;
    common::tellNotWritten(QStringLiteral("Lembar kerja"), path, reason, QStringLiteral("Lembar kerja"));
}

LapExcel lap_template(const QString& templateFile, const QString& workingName, OpenMode mode,
                      const QString& sheetName) {
    LapExcel lap;
    lap.mode_ = mode;
    lap.workingName_ = workingName;
    const QString source = sys::mapPath(templateFile);
    const QString plain = sys::mapPath(workingName);
    QString working = plain;
    // A workbook of the old kind opened as the copy itself is shown as that copy: one of this
    // program's own, which no other program's report replaces before it is shown.
    if (mode == OpenMode::CopyItself && isOldWorkbook(source)) {
        const QFileInfo w(plain);
        const QString own = office::workingCopy(w.absolutePath(), w.completeBaseName(), w.suffix());
        if (!own.isEmpty()) working = own;
    }
    // A failed copy leaves an earlier working copy in use, as the reports expect; one the disk
    // or the folder refused is told.
    sys::WriteFailure why;
    lap.copied_ = sys::copyFile(templateFile, working, true, &why);
    if (!lap.copied_) {
        qWarning() << "report: template" << templateFile << "not copied to" << working;
        if (why) tellNotWritten(lap, working, why.reason());
        if (working != plain) {
            sys::giveBack(working);
            working = plain;
        }
    }
    // The copy itself of an earlier run lives on as the workbook it was shown as.
    if (!lap.copied_ && mode == OpenMode::CopyItself && !QFileInfo::exists(working))
        working = asWorkbookName(workingName);
    // Read from the template itself once copied: the working name is shared by the reports of
    // every program, and another's copy may have come in its place meanwhile.
    const QString read = lap.copied_ ? source : working;
    auto book = std::make_unique<office::Workbook>();
    if (!book->open(read)) {
        if (mode == OpenMode::CopyItself && isOldWorkbook(read)) {
            lap.oldWorkbook_ = working;   // the copy, never the template itself
            return lap;
        }
        qWarning() << "report: no workbook from" << working << book->errorString();
        // A template (or the copy read in its place) the disk cannot read is told by that cause,
        // once for the report.
        QString unreadable = book->unreadable() ? (lap.copied_ ? templateFile : QFileInfo(read).fileName()) : QString();
        if (unreadable.isEmpty() && !lap.copied_) {
            office::Workbook templ;
            if (!templ.open(source) && templ.unreadable()) unreadable = templateFile;
        }
        if (!unreadable.isEmpty() && !lap.told_) {
            lap.told_ = true;
            ui::reportNotRead(QStringLiteral("Lembar kerja tidak dapat dibuat: "), db::Unreadable(unreadable),
                              QStringLiteral("Lembar kerja"));
        }
        return lap;
    }
    lap.book_ = std::move(book);
    lap.sheet_ = lap.book_->sheet(sheetName);
    if (!lap.sheet_) qWarning() << "report: no sheet" << sheetName << "in" << read;
    return lap;
}

LapExcel lap_template() {
    LapExcel lap;
    lap.mode_ = OpenMode::NewFromCopy;
    lap.book_ = std::make_unique<office::Workbook>();
    lap.sheet_ = lap.book_->addSheet();
    return lap;
}


Tampil lap_tampil(LapExcel& lap) { return lap_tampil(lap, {}); }

Tampil lap_tampil(LapExcel& lap, const std::function<bool()>& beforeOpening) {
    Tampil result = Tampil::NotWritten;
    if (!lap.book_ && !lap.oldWorkbook_.isEmpty()) {
        // The old workbook is on disk already: it counts as written (and stays, an earlier
        // run's, when the step with it fails).
        lap.written_ = lap.oldWorkbook_;
        if (beforeOpening && !beforeOpening()) {
            lap.written_.clear();
            lap.told_ = true;
        } else if (openMade(lap.oldWorkbook_, QStringLiteral("Lembar kerja"))) {
            lap.shown_ = lap.oldWorkbook_;
            result = Tampil::Opened;
        } else {
            qWarning() << "report: the workbook cannot be shown:" << lap.oldWorkbook_;
            result = Tampil::NotOpened;
        }
        lap.oldWorkbook_.clear();
    }
    if (lap.book_) {
        // One working copy of the report's name, overwritten each time ("CTPS.xlsx", "Laporan.xlsx"
        // for "Laporan.xls"); a numbered one only while the user still has it open.
        const QFileInfo named = !lap.workingName_.isEmpty()
                                    ? QFileInfo(asWorkbookName(lap.workingName_))
                                    : QFileInfo(QDir(sys::programDir()).filePath(
                                          (lap.sheet_ ? lap.sheet_->name() : QStringLiteral("Buku")) +
                                          QStringLiteral(".xlsx")));
        const sys::TakenFile taken = office::takeWorkingCopy(named.absolutePath(), named.completeBaseName(),
                                                             QStringLiteral("xlsx"));
        const QString& target = taken.path;
        // Written first, then opened: a desktop without a spreadsheet program still gets the file.
        if (target.isEmpty()) {
            // Every name of the working copy is held by another program, or none can be made.
            qWarning() << "report: no name free for the workbook" << named.filePath() << taken.error;
            tellNotWritten(lap, named.filePath(),
                           (taken.failure ? taken.failure
                                          : sys::WriteFailure{sys::WriteFault::Held, named.filePath()}).reason());
        } else if (!lap.book_->saveAs(target)) {
            qWarning() << "report: the workbook cannot be written:" << lap.book_->errorString();
            // The name taken for it goes back when nothing could be written there.
            sys::giveBack(target);
            tellNotWritten(lap, target, lap.book_->writeFailure().reason());
        } else {
            lap.written_ = lap.book_->path();
            // The copy itself is now the workbook shown: the template's copy under the old
            // kind's name ("Lapbkbsr.xls") would only lie beside it.
            if (lap.mode_ == OpenMode::CopyItself && !lap.workingName_.isEmpty()) {
                const QString copy = sys::mapPath(lap.workingName_);
                // Not one another program has just taken for a workbook of the old kind (still
                // empty) or shows (an old workbook).
                if (QFileInfo(copy).isFile() && QFileInfo(copy).absoluteFilePath() != QFileInfo(lap.written_).absoluteFilePath() &&
                    QFileInfo(copy).size() > 0 && !isOldWorkbook(copy))
                    QFile::remove(copy);
            }
            if (beforeOpening && !beforeOpening()) {
                // What the step goes with is not handed out without it.
                QFile::remove(lap.written_);
                sys::giveBack(lap.written_);
                lap.written_.clear();
                lap.told_ = true;
            } else if (openMade(lap.written_, QStringLiteral("Lembar kerja"))) {
                lap.shown_ = lap.written_;
                result = Tampil::Opened;
            } else {
                qWarning() << "report: no spreadsheet program opened" << lap.written_;
                result = Tampil::NotOpened;
            }
        }
    }
    // The report keeps no hold on the workbook once it is shown.
    lap.sheet_ = nullptr;
    lap.book_.reset();
    return result;
}

QString sheetPassword() {
    try {
        const auto db = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Setting)));
        const auto rows = db->select(QString::fromUtf8(Setingan::Table), {}, {}, 1);
        if (!rows.empty() && int(rows.front().size()) > Setingan::SandiLembar)
            return db::asText(rows.front()[Setingan::SandiLembar]);
    } catch (const db::Error& e) {
        qWarning() << "report: sheet password not readable:" << e.message();
        // The sheet is locked all the same, with the delivered password: the clerk learns why
        // his own does not open it (once in the action, as any read of that file is told).
        if (dynamic_cast<const db::Unreadable*>(&e))
            ui::reportNotRead(QStringLiteral("Sandi lembar kerja tidak dapat dibaca; lembar dikunci dengan sandi bawaan:\n"),
                              e, QStringLiteral("Lembar kerja"));
        else
            ui::reportIfDamaged(e);
    }
    return QString::fromUtf8(Setingan::SandiLembarAwal);
}

}  // namespace common
