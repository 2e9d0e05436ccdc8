#pragma once
// A workbook kept in DataLaporan under its title and the second it was made ("No.Telp
// 20261229-101500.xlsx"). The name is taken for this program alone: two programs' workbooks of
// one second are two files ("...-2.xlsx"), each told its own.
#include <QString>

#include "platform/sys/WriteFault.h"

namespace office {
class Workbook;
}

namespace common {

// The path written, empty when no name could be had or the workbook could not be written (no
// empty file is left behind then); what the disk said then goes into `failure`, of the name the
// workbook was to have.
QString saveTimedWorkbook(office::Workbook& book, const QString& title, sys::WriteFailure* failure = nullptr);

}  // namespace common
