#pragma once
// The look of every window of the programs: the desktop's widget style with the boxes and buttons
// as compact as an office form is, so that the long entry forms fit the common office laptop's
// screen (1366x768): a text box, list box, date box or button one line of text high with a thin
// frame, and rows a few pixels apart. Every program installs it before its first window; the tests
// too, so that they see what the office sees.
//
//   QApplication app(argc, argv);
//   ui::installOfficeStyle();

namespace ui {

void installOfficeStyle();

}  // namespace ui
