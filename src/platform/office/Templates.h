#pragma once
// Where the generated letter and workbook templates are: the build writes them into one
// folder, and the installer copies every file of it into an office's program folder.

#include <QString>

namespace office {

// RUKAMA_TEMPLATES when set; else "templates" beside the running program; else the folder the
// build wrote them to. Empty when none of these exists.
QString templatesDir();

}  // namespace office
