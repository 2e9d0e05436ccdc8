#pragma once
// The checkout the tests were built from, for tests that read the program's own sources.
#include <QString>

namespace support {

QString sourceRoot();

}  // namespace support
