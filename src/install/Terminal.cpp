/*
 * Reads one line from standard input, hiding the typing when that input is a terminal. Each read
 * ends in readLine, which gives nullopt only if the input ends before a single character; an empty
 * line is an empty answer. Prompts and messages go to stderr, so stdout carries none of them.
 */
#include "install/Terminal.h"

#include <cstdio>
#include <string>

#include <termios.h>
#include <unistd.h>

namespace install {
namespace {

std::optional<QString> readLine() {
    std::string line;
    int c;
    bool any = false;
    while ((c = std::fgetc(stdin)) != EOF) {
        any = true;
        if (c == '\n') break;
        line.push_back(char(c));
    }
    if (!any) return std::nullopt;
    // Strips a carriage return, so "abc\r\n" gives "abc"; a last line without a newline still
    // counts.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return QString::fromStdString(line);
}

// Echo off while reading; restored afterwards even when the read ends the input.
std::optional<QString> readWithoutEcho(const QString& prompt) {
    std::fputs(prompt.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    termios old{};
    const bool haveTerm = tcgetattr(STDIN_FILENO, &old) == 0;
    if (haveTerm) {
        termios quiet = old;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        // With ECHO off, ECHONL still shows the newline of Enter.
        quiet.c_lflag |= ECHONL;
        // TCSAFLUSH drops terminal input not yet read, so keys pressed before the prompt stay out
        // of the answer.
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    std::optional<QString> line = readLine();
    if (haveTerm) tcsetattr(STDIN_FILENO, TCSAFLUSH, &old);
    if (!line) std::fputs("\n", stderr);
    return line;
}

}  // namespace

bool stdinIsTerminal() { return isatty(STDIN_FILENO) == 1; }

std::optional<QString> readSecret(const QString& prompt) {
    if (stdinIsTerminal()) return readWithoutEcho(prompt);
    return readLine();
}

std::optional<QString> readNewSecret(const QString& prompt, const QString& again) {
    if (!stdinIsTerminal()) return readLine();
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::optional<QString> first = readWithoutEcho(prompt);
        if (!first) return std::nullopt;
        std::optional<QString> second = readWithoutEcho(again);
        if (!second) return std::nullopt;
        if (*first == *second) return first;
        std::fputs("Kedua kata kunci berbeda, ulangi.\n", stderr);
    }
    return std::nullopt;
}

}  // namespace install
