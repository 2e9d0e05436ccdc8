#pragma once
// A line printout handed to the printer as one job, from a file of its own under DataLaporan
// ("telepon-3.pdf" for "telepon.pdf"): the same printout made at once by another program on the
// office folder never overwrites it before the printer has it. A file that cannot be made, or a
// printer that refuses the job, is said: "<what> tidak dapat dicetak: ...", the PDF kept.

#include <QString>

namespace office {
class LinePrinter;
}

namespace common {

// `fileName` names the printout ("bukuharian.pdf"); `what` starts the message ("Buku", or empty
// for a plain "Tidak dapat dicetak"). Returns whether the printer took the job.
bool printJob(office::LinePrinter& p, const QString& fileName, const QString& what = {});

// What the clerk is told of a document written but not printed (no printer, or the printer
// refused it), with where it was saved; every document sent to print says it so.
QString notPrintedText(const QString& what, const QString& savedPath);

}  // namespace common
