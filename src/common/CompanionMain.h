#pragma once
// The start of a companion program (backup deletion, title look, region terms, identity-card
// blank, spreadsheet converter): the desktop's dialogs, clock and program starter, then the
// tool's start form, then the event loop until the tool calls ui::endProgram() (its start form
// closing, or the end of its run). The launcher has made the program folder the current folder.
//
//   int main(int argc, char** argv) {
//       QApplication app(argc, argv);
//       return companion::run(app, "Rukama", [] { forms::get<hapus::Form1>()->show(); });
//   }

#include <QString>

#include <functional>

class QApplication;

namespace companion {

int run(QApplication& app, const QString& title, const std::function<void()>& start);

}  // namespace companion
