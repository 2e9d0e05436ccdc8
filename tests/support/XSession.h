#pragma once
// A display of the test program's own: an X server in memory (Xvfb) the size of the common office
// laptop's screen, 1366x768, with a light window manager (openbox) as an office desktop has one.
// Started before the application when RUKAMA_OWN_DISPLAY=1 (RUKAMA_OWN_DISPLAY=bare: the X server
// alone, a desktop without a window manager) and ended with the process, so that
// tests run side by side never share a keyboard focus. The road tests run this way (ctest sets the
// variable for them); the other tests stay offscreen.
//
//   int main(int argc, char** argv) {
//       if (!xsession::startIfAsked(argc, argv)) return 1;   // before the QApplication
//       QApplication app(argc, argv);

namespace xsession {

inline constexpr int ScreenWidth = 1366;
inline constexpr int ScreenHeight = 768;

// The size of the screen the X server is started with: 1366x768, or the size RUKAMA_SCREEN gives
// ("1366x728": the same laptop's screen with the task bar's strip cut off), for roads that measure
// windows on another screen.
int screenWidth();
int screenHeight();

// Starts the X server and the window manager and points DISPLAY and QT_QPA_PLATFORM (xcb) at
// them, when RUKAMA_OWN_DISPLAY is 1 or bare and the program is not only listing its tests. false (with
// the reason on standard error) when they could not be started; true otherwise.
bool startIfAsked(int argc, char** argv);

// Whether this process runs on a display of its own.
bool running();

// The window manager ended (the windows stay on the screen, without frames) and started again: a
// desktop whose manager frames the program's windows only after they are shown, as at the start of
// a desktop session or when the manager is restarted. Each returns once the manager is gone or has
// announced itself; false when there is no display of our own with a manager, or it did not.
bool stopManager();
bool startManager();

// A desktop panel (a task bar) along the bottom of the screen, `height` pixels high: a dock
// window that reserves its strip (_NET_WM_STRUT), so the window manager's work area, and the
// screen's available geometry in Qt, end above it. Gone again with removePanel() or the process.
// false when there is no display of our own or the manager does not take the strip in time.
bool reservePanel(int height);
void removePanel();

}  // namespace xsession
