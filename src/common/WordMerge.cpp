#include "common/WordMerge.h"

#include "common/NotOpened.h"
#include "common/Layouts.h"
#include "platform/office/Letter.h"
#include "platform/office/MergeRecord.h"
#include "platform/sys/Paths.h"
#include "platform/db/Database.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"

#include <QDebug>

namespace common {

void ensureMergeFile(const QString& mergeFile) {
    if (sys::fileExists(mergeFile) && sys::length(mergeFile) > 0) return;
    sys::makeDir(QString::fromUtf8(dbfile::Intel));
    db::Database::copyFile(sys::mapPath(QString::fromUtf8(dbfile::Keterangan)), sys::mapPath(mergeFile));
}

bool templateReady(const QString& templateName) {
    return sys::fileExists(templateName) && sys::length(templateName) > 0;
}

namespace {

// Why a template that is there could not be used: the disk failed its reads, or it is no
// document (cut short, damaged).
QString templateRefusal(const QString& templateName, const office::Letter& letter) {
    if (letter.unreadable()) return db::Unreadable(templateName).message();
    return db::DamagedFile(templateName, letter.errorString()).message();
}

}  // namespace

bool templateUsable(const QString& templateName) {
    office::Letter letter;
    if (letter.addFromTemplate(sys::mapPath(templateName))) return true;
    if (letter.unreadable()) ui::msgBox(templateRefusal(templateName, letter), ui::OK | ui::Critical, QStringLiteral("Berkas data"));
    else ui::reportDamaged(db::DamagedFile(templateName, letter.errorString()));
    return false;
}

namespace {

// The letter from the template with its data: the record's merged in, or the merge database's
// first record read; then shown.
bool merged(const QString& templateName, const office::MergeRecord* record, const QString& mergeDatabase,
            const QString& missingMessage, const QString& mergeTable, bool reportFailure,
            const QString& notOpenedTitle, const QString& notWrittenNote = {}) {
    if (!templateReady(templateName)) {
        ui::msgBox(missingMessage, ui::OK | ui::Critical, QStringLiteral("ERROR SYSTEM"));
        return false;
    }
    office::Letter letter;
    const auto failed = [&](const char* what) {
        qWarning() << "letter:" << templateName << what << letter.errorString();
        if (!reportFailure) return true;
        ui::msgBox(QStringLiteral("Surat tidak dapat dibuat atau dibuka:\n%1").arg(letter.errorString()),
                   ui::OK | ui::Critical, QStringLiteral("ERROR SYSTEM"));
        return false;
    };
    if (!letter.addFromTemplate(sys::mapPath(templateName))) {
        // A template that is there but is no document (cut short, damaged), or that the disk
        // cannot read, is always told, in the wording of every such file; nothing has been
        // written by this step.
        qWarning() << "letter:" << templateName << "template cannot be used:" << letter.errorString();
        if (notWrittenNote.isEmpty() && !letter.unreadable())
            ui::reportDamaged(db::DamagedFile(templateName, letter.errorString()));
        else
            ui::msgBox(templateRefusal(templateName, letter) + notWrittenNote, ui::OK | ui::Critical,
                       QStringLiteral("Berkas data"));
        return false;
    }
    if (record) {
        letter.merge(*record);
    } else if (!letter.openDataSource(sys::mapPath(mergeDatabase), mergeTable)) {
        if (reportFailure) return failed("merge data cannot be read:");
        qWarning() << "letter: merge data" << mergeDatabase << "cannot be read:" << letter.errorString();
    }
    if (!letter.show()) {
        // Made but not opened: the letter is there all the same, and the clerk is told where
        // it is, under the name of what was made as a workbook's notice is (no system error:
        // the letter stands written). A caller that asked for failures still hears it as one
        // and keeps its data.
        if (!letter.path().isEmpty() && sys::fileExists(letter.path())) {
            qWarning() << "letter:" << templateName << "not opened:" << letter.errorString();
            tellNotOpened(letter.path(), notOpenedTitle);
            return !reportFailure;
        }
        // Refused by the disk (a disk that fails as well as one that is full): told with its
        // reason whoever asked, for nothing was made.
        if (const sys::WriteFailure why = letter.writeFailure()) {
            qWarning() << "letter:" << templateName << "not written:" << letter.errorString();
            tellLetterNotWritten(why.path, why.reason(), notWrittenNote);
            return false;
        }
        return failed("cannot be shown:");
    }
    if (letter.opening() == sys::Opening::Unsure) tellWhereItLies(letter.path(), notOpenedTitle);
    return true;
}

}  // namespace

bool wordMerge(const QString& templateName, const QString& mergeDatabase,
               const QString& missingMessage, const QString& mergeTable, bool reportFailure,
               const QString& notOpenedTitle) {
    return merged(templateName, nullptr, mergeDatabase, missingMessage, mergeTable, reportFailure, notOpenedTitle);
}

bool wordMerge(const QString& templateName, const office::MergeRecord& record,
               const QString& missingMessage, bool reportFailure, const QString& notWrittenNote) {
    return merged(templateName, &record, {}, missingMessage, {}, reportFailure, QStringLiteral("Surat"),
                  notWrittenNote);
}

}  // namespace common
