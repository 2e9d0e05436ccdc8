#pragma once
// The start of every program of the office folder takes away the hidden files that copies cut
// off by a power cut or a killed program left (the dated copies of the export, the start-up
// backup, the tax file's copies, workbooks, letters and receipts), in every folder the programs
// write whole files into. A copy another running program is still writing stays.

namespace leftcopies {

void removeAtStart();

}  // namespace leftcopies
