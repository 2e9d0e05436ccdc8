#pragma once
// Windows stand whole in their screen's work area (the room the desktop's panels leave), title bar
// and frame included.
//
// The window manager frames a window (title bar, borders) and places it after the program has
// shown it, each manager in its own time; until then the window's frame reads as nothing. So a
// window is placed in steps:
//   - as it is shown, before it reaches the screen, it is made small enough for the work area with
//     the frame this desktop draws reserved (the largest frame seen on it so far); a window placed
//     anew that is to stand in the middle is put there (the manager's own choice would be a free
//     corner, often flush with the bottom edge);
//   - once the manager has framed and placed it, it is moved (and shrunk) into the work area if it
//     stands past an edge, in one step, with its real frame; a window placed anew in the middle is
//     put in the middle again with its real frame and its size as it then is (a form that grows as
//     it opens stays in the middle rather than ending on the edge it grew past); a window shown
//     again (back from the task bar, or shown again by the program) is put back where it stood,
//     whatever place the manager reports on its way there;
//   - it is followed so while it is being placed: from its showing (or the program's own resizing
//     of it) until it has stood whole with its frame known for a moment. A window the clerk drags
//     partly off the screen afterwards stays where he put it.
// On a desktop without a window manager nothing frames a window: it is placed at once without a
// frame, and a manager that starts a moment later (a desktop session starting) is still followed.
// Offscreen (form tests) there is no screen to fit and nothing is done.
//
//   ui::keepPlacedOnScreen(form, [form](int height) { /* draw the rows closer */ });
//
// Forms (ui::Form) and the program's boxes and choosers (every top-level dialog) are kept so;
// forms are placed anew in the middle, boxes over the window they belong to (the toolkit's own
// place for them).

#include <QMargins>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

namespace ui {

// Where a window's client area (the window without its frame) is to stand to be whole in
// `workArea`: `client` as it stands, shrunk to the room its frame leaves (never below `minimum`)
// and moved in from the edges it stands past; a window larger than the room stands at its top
// left. `frame`: the margins the window manager draws around it; while they are not known yet
// (`frameKnown` false) each side counts at least as much as `reserve`.
QRect placeInWorkArea(const QRect& workArea, const QRect& client, const QSize& minimum, const QMargins& frame,
                      bool frameKnown, const QMargins& reserve);

// Where a window placed anew (at its first showing, when its form gives it no place of its own)
// is to stand: its frame in the middle of `workArea`, `client` shrunk as placeInWorkArea shrinks
// it; a window larger than the room moves up and left only as far as it must to stand whole,
// to the work area's top left at most.
QRect centreInWorkArea(const QRect& workArea, const QSize& client, const QSize& minimum, const QMargins& frame,
                       bool frameKnown, const QMargins& reserve);

// The frame reserved for a window not framed yet: the largest frame seen on this desktop, side by
// side; before any window was framed, a title bar of the program's font with a thin border.
QMargins frameReserve();
// A frame the window manager drew, taken into the reserve.
void noteFrame(const QMargins& frame);
// Forgets the frames seen (tests).
void forgetFrames();

// Where a window stands at its first showing when the program gives it no place (no move() or
// setGeometry() before it is shown): where the window manager puts it, or in the middle of the
// work area (see centreInWorkArea), whatever the manager would choose.
enum class FirstPlace { Manager, Centred };

// Keeps the top-level `window` placed whole on its screen while it is being placed (see above).
// `tighten(height)`, when given, is asked to bring the window's contents within `height` when the
// window needs more height than its work area leaves. Calling it again for a window does nothing.
void keepPlacedOnScreen(QWidget* window, std::function<void(int height)> tighten = {},
                        FirstPlace first = FirstPlace::Manager);

}  // namespace ui
