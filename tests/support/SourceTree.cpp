#include "support/SourceTree.h"

#include <QDir>

namespace support {

// The data folder is the one folder of the checkout the build names to the tests.
QString sourceRoot() { return QDir::cleanPath(QStringLiteral(RUKAMA_SOURCE_DATA "/..")); }

}  // namespace support
