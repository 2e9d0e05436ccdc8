#pragma once
// Reading a password for the installer: from the terminal with echo off, or, when standard
// input is not a terminal, from its next line. Never from the command line.

#include <QString>

#include <optional>

namespace install {

bool stdinIsTerminal();

// Asks once on the terminal (prompt on stderr, echo off) or reads the next line of stdin
// (without its line end). nullopt at the end of input.
std::optional<QString> readSecret(const QString& prompt);

// Asks twice on a terminal and insists on the same answer (up to three tries); from a pipe
// reads one line. nullopt when the input ends or the answers never agree.
std::optional<QString> readNewSecret(const QString& prompt, const QString& again);

}  // namespace install
