// Opening the current entry of a register form: the common head (the file must be there and
// not empty), then the family's road: a new document in the word processor, a working copy in
// the spreadsheet program, or the file started as a program. The mixed family chooses the road
// by the entry's kind. The registered file itself is never written.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "archive/DocRegisterForm.h"
#include "common/ExcelTemplate.h"
#include "common/Layouts.h"
#include "common/WordMerge.h"
#include "platform/db/Database.h"
#include "platform/office/WorkingCopy.h"
#include "platform/sys/Launcher.h"
#include "platform/sys/Paths.h"
#include "platform/sys/TakenFile.h"
#include "platform/sys/WriteFault.h"
#include "platform/ui/Dialogs.h"

namespace archive {

namespace {

const QString kErrorTitle = QStringLiteral("ERROR SYSTEM");

// The working copy of the spreadsheet entries, shared with the period-report recaps.
const QString kWorkingCopy = QStringLiteral("Laporan.xls");

// A document the word processor cannot merge is opened as a copy in the program folder, so
// that what the user changes never reaches the registered file: one working copy per kind
// ("Dokumen.rtf"), overwritten at every opening (a numbered one while it is still open, or
// while another running program has it for its own opening).
QString copyBesideLetters(const QString& path, sys::WriteFailure* why) {
    const QString suffix = QFileInfo(path).suffix();
    const QString copy = office::workingCopy(sys::programDir(), QStringLiteral("Dokumen"), suffix);
    if (copy.isEmpty()) {
        *why = {sys::WriteFault::Held, QDir(sys::programDir()).filePath(QStringLiteral("Dokumen.") + suffix)};
        return {};
    }
    if (!sys::copyFile(path, copy, true, why)) {
        sys::giveBack(copy);
        return {};
    }
    return copy;
}

}  // namespace

void DocRegisterForm::Mbuka() {
    QString lokasi;
    if (member_.family == Family::Mixed) {
        // The kind alone chooses the road: "Word" exactly, anything else is a workbook.
        const bool word = !dt_ || !dt_->hasCurrent() || field(DocGroup::Jenis) == QLatin1String("Word");
        lokasi = field(DocGroup::Lokasi);
        const QString path = existingFile(lokasi);
        if (path.isEmpty()) return;
        if (word) openAsDocument(lokasi, path);
        else openAsWorkbook(lokasi, path, field(DocGroup::Lembar));
        return;
    }
    lokasi = field(DocGroup::Lokasi);
    const QString lembar = member_.family == Family::Spreadsheet ? field(DocGroup::Lembar) : QString();
    const QString path = existingFile(lokasi);
    if (path.isEmpty()) return;
    switch (member_.family) {
    case Family::Word: openAsDocument(lokasi, path); break;
    case Family::Spreadsheet: openAsWorkbook(lokasi, path, lembar); break;
    case Family::Program: startAsProgram(path); break;
    case Family::Mixed: break;
    }
}

QString DocRegisterForm::existingFile(const QString& lokasi) {
    // A path as the system names it ("C:\Surat\x.docx", "D:\Arsip\x.doc", "Arsip\x.doc" in the
    // program folder) is read through the drive mapping, wherever the office's folder stands now;
    // an absolute path of this machine, as older entries hold, is read as it stands.
    const QString path = lokasi.isEmpty() ? QString() : sys::mapPath(lokasi);
    if (!path.isEmpty() && sys::fileExists(path) && sys::length(path) > 0) return path;
    ui::msgBox(QStringLiteral("Pendukung ") + lokasi + QStringLiteral(" belum ketemu"),
               ui::OK | ui::Critical, kErrorTitle);
    return {};
}

void DocRegisterForm::openAsDocument(const QString& lokasi, const QString& path) {
    if (QFileInfo(path).suffix().compare(QStringLiteral("docx"), Qt::CaseInsensitive) == 0) {
        // A new document from the registered file, with the resident merge record as its data;
        // the registered file is only read.
        common::wordMerge(path, QString::fromUtf8(dbfile::Keterangan),
                          QStringLiteral("Pendukung ") + lokasi + QStringLiteral(" belum ketemu"),
                          {}, true, kErrorTitle);
        return;
    }
    // Other kinds (.doc, .rtf, .txt) cannot be merged here: a copy is opened as it is.
    sys::WriteFailure why;
    const QString copy = copyBesideLetters(path, &why);
    if (copy.isEmpty()) {
        ui::msgBox(QStringLiteral("Dokumen tidak dapat disalin ke folder program:\n") +
                       sys::shownPath(path) + (why ? QStringLiteral("\n") + why.reason() : QString()),
                   ui::OK | ui::Critical, kErrorTitle);
        return;
    }
    if (!common::openMade(copy, kErrorTitle)) common::tellNotOpened(copy, kErrorTitle);
}

void DocRegisterForm::openAsWorkbook(const QString& lokasi, const QString& path,
                                     const QString& lembar) {
    common::LapExcel lap =
        common::lap_template(path, kWorkingCopy, common::OpenMode::CopyItself, lembar);
    if (!lap.templateCopied()) {
        // Showing the working copy would show another file than the one chosen. A copy the
        // disk or the folder refused has been told with its reason; otherwise the working copy
        // is held (still open).
        if (lap.failureTold()) return;
        ui::msgBox(QStringLiteral("Lembar kerja ") + lokasi +
                       QStringLiteral(" tidak dapat disalin ke ") + kWorkingCopy +
                       QStringLiteral(".\nTutup dulu lembar kerja yang masih terbuka, lalu ulangi."),
                   ui::OK | ui::Critical, kErrorTitle);
        return;
    }
    switch (common::lap_tampil(lap)) {
    case common::Tampil::Opened: break;
    case common::Tampil::NotOpened: common::tellNotOpened(lap.writtenPath(), kErrorTitle); break;
    case common::Tampil::NotWritten:
        if (lap.failureTold()) break;
        ui::msgBox(QStringLiteral("Lembar kerja ") + lokasi + QStringLiteral(" tidak dapat dibuka."),
                   ui::OK | ui::Critical, kErrorTitle);
        break;
    }
}

void DocRegisterForm::startAsProgram(const QString& path) {
    // The file itself with no arguments, never through a shell; a start that fails is passed
    // over and the form stays as it was.
    sys::Launcher::instance().startProgram(path, {}, sys::WindowStyle::Normal);
}

}  // namespace archive
