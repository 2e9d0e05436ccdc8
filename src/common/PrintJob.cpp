/*
 * Writes a line printout to a numbered PDF under DataLaporan and hands that same file to the
 * printer. printJob returns false after either step fails, once the clerk has read why in a
 * message box. The two messages begin alike through cannotPrint, but only a refused print can name
 * a saved file, so that text is built by notPrintedText.
 */
#include "common/PrintJob.h"

#include <QDir>
#include <QFileInfo>

#include "platform/office/LinePrinter.h"
#include "platform/sys/NumberedFile.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Dialogs.h"

namespace common {

namespace {

QString cannotPrint(const QString& what) {
    return what.isEmpty() ? QStringLiteral("Tidak dapat dicetak") : what + QStringLiteral(" tidak dapat dicetak");
}

}  // namespace

bool printJob(office::LinePrinter& p, const QString& fileName, const QString& what) {
    // Used only to split the name: "buku.harian.pdf" gives "buku.harian" and "pdf", and a folder
    // in front would be dropped.
    const QFileInfo name(fileName);
    // The printout bears its number once whole; then it goes to the printer.
    const sys::NumberedFile file =
        sys::writeNumberedFile(sys::mapPath(QStringLiteral("DataLaporan")), name.completeBaseName(), name.suffix(),
                               [&](const QString& path) { return p.writePdf(path); });
    // An empty path means no file was made, so printing is not tried. The reason in brackets
    // appears only when a failure was recorded.
    if (file.path.isEmpty()) {
        // What the disk said of the printout's hidden file, said of the printout.
        const sys::WriteFailure why = file.failure ? file.failure : file.named(p.writeFailure());
        ui::msgBox(cannotPrint(what) + QStringLiteral(": berkas cetakan tidak dapat dibuat di folder DataLaporan") +
                       (why ? QStringLiteral(" (%1)").arg(why.reason()) : QString()),
                   ui::OK | ui::Critical, QStringLiteral("PERINGATAN"));
        return false;
    }
    if (p.print(file.path)) return true;
    ui::msgBox(notPrintedText(what, file.path), ui::OK | ui::Critical, QStringLiteral("PERINGATAN"));
    return false;
}

QString notPrintedText(const QString& what, const QString& savedPath) {
    return cannotPrint(what) + QStringLiteral(": tidak ada printer atau printer menolak pekerjaan ini.\n"
                                              "Hasil cetakan disimpan di ") +
           sys::shownPath(savedPath);
}

}  // namespace common
