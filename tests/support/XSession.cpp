/*
 * Runs an X server of the process's own, with or without a window manager, as child processes, and
 * points the environment at it. startIfAsked learns the display number through a pipe and sets
 * DISPLAY before it starts the manager, which finds the server through that variable. Later calls
 * that stop or restart the manager or reserve a panel strip share the child pids and the success
 * flag set at the end of startup, and refuse to work without that flag. A fork proves nothing
 * about readiness, so the code polls properties on the root window, each wait having a limit.
 */
#include "support/XSession.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace xsession {

namespace {

// 0 means no such child; end() puts it back to 0, so stopping twice does nothing the second time.
pid_t server = 0;
pid_t manager = 0;
bool own = false;

// Starts a program with its output thrown away; it ends when this process does, even on a crash.
pid_t spawn(const std::vector<std::string>& args, int keepFd = -1) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    // The setting survives execvp. Linux ties it to the thread that forked, so a child started
    // from a short-lived thread would end with that thread.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    // Drops the inherited descriptors, such as the parent's X connection when the manager is
    // started; keepFd stays open under the same number, which is how Xvfb can be told it on its
    // command line.
    for (int fd = 3; fd < 1024; ++fd)
        if (fd != keepFd) close(fd);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // Not exit(): that would run the atexit handlers copied from the parent, and stop() there
    // would end the parent's X server.
    _exit(127);
}

void end(pid_t& pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    // Blocks until the child has ended and leaves no zombie behind.
    waitpid(pid, nullptr, 0);
    pid = 0;
}

void stop() {
    // The manager goes first, while the server it is connected to still runs.
    end(manager);
    end(server);
}

// The display number Xvfb writes once it accepts connections; -1 when it does not within 10 s.
int displayNumber(int fd) {
    std::string got;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < until) {
        pollfd p{fd, POLLIN, 0};
        // Waits in slices of 100 ms, so that the deadline is looked at between them.
        if (poll(&p, 1, 100) <= 0) continue;
        char buf[32];
        const ssize_t n = read(fd, buf, sizeof buf);
        // End of file: the child ended without writing a number, so there is no use in waiting out
        // the ten seconds.
        if (n <= 0) break;
        got.append(buf, size_t(n));
        // The number may come in pieces: "1" and then "02\n" must give 102, so nothing is parsed
        // before the newline.
        if (got.find('\n') != std::string::npos) return std::atoi(got.c_str());
    }
    return -1;
}

// Whether a window manager has announced itself on the display's root window: the window it names
// there names itself (a manager that ended leaves its name on the root window, its window gone).
::Window checkWindow(Display* d, ::Window of) {
    // True asks for an existing atom only; None means that no client has used the name on this
    // server yet.
    const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return 0;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    ::Window named = 0;
    // Xlib hands out 32-bit property items as longs, whatever their size on the wire, which is why
    // the data can be read as a ::Window.
    if (XGetWindowProperty(d, of, check, 0, 1, False, XA_WINDOW, &type, &format, &items, &after, &data) == Success &&
        type == XA_WINDOW && items == 1 && data)
        named = *reinterpret_cast<const ::Window*>(data);
    if (data) XFree(data);
    return named;
}

int ignoreErrors(Display*, XErrorEvent*) { return 0; }

bool managerRunning(Display* d) {
    const ::Window named = checkWindow(d, DefaultRootWindow(d));
    if (!named) return false;
    // Xlib's default handler would end the process on the BadWindow error.
    XErrorHandler before = XSetErrorHandler(ignoreErrors);   // the named window may be gone
    const bool there = checkWindow(d, named) == named;
    // Brings in any error still on its way before the old handler is back.
    XSync(d, False);
    XSetErrorHandler(before);
    return there;
}

// Starts the window manager and waits until it has announced itself (up to five seconds).
bool runManager(Display* d) {
    manager = spawn({"openbox", "--sm-disable"});
    for (int i = 0; i < 500; ++i) {
        if (managerRunning(d)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// The size RUKAMA_SCREEN asks for ("WIDTHxHEIGHT"); the default where it is unset or unreadable.
std::pair<int, int> askedSize() {
    const char* asked = std::getenv("RUKAMA_SCREEN");
    int w = 0, h = 0;
    // "800x600" is taken; "600x400" (too small) and "1366" (one number) fall back to the default.
    // The variable is read anew at each call, so it must not change once the server runs.
    if (asked && std::sscanf(asked, "%dx%d", &w, &h) == 2 && w >= 640 && h >= 480) return {w, h};
    return {ScreenWidth, ScreenHeight};
}

bool fail(const char* why) {
    std::fprintf(stderr, "own display: %s\n", why);
    stop();
    return false;
}

}  // namespace

bool startIfAsked(int argc, char** argv) {
    const char* asked = std::getenv("RUKAMA_OWN_DISPLAY");
    const bool withManager = asked && std::strcmp(asked, "1") == 0;
    if (!withManager && !(asked && std::strcmp(asked, "bare") == 0)) return true;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0) return true;   // no window needed
    // A road that hangs is stopped by ctest's timeout: what it printed up to there is kept.
    std::setvbuf(stdout, nullptr, _IONBF, 0);

    int pipeFds[2];
    if (pipe(pipeFds) != 0) return fail("no pipe");
    const std::string width = std::to_string(screenWidth()), height = std::to_string(screenHeight());
    server = spawn({"Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0",
                    width + "x" + height + "x24", "-dpi", "96", "-nolisten", "tcp", "-noreset"},
                   pipeFds[1]);
    // With the parent's copy closed, the child holds the last write end, and its death shows as
    // end of file in displayNumber.
    close(pipeFds[1]);
    const int number = displayNumber(pipeFds[0]);
    close(pipeFds[0]);
    if (number < 0) return fail("Xvfb did not start (is the package xvfb installed?)");
    const std::string name = ":" + std::to_string(number);
    setenv("DISPLAY", name.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    unsetenv("XAUTHORITY");

    Display* d = XOpenDisplay(name.c_str());
    if (!d) return fail("the X server does not accept a connection");
    if (!withManager) {
        XCloseDisplay(d);
        own = true;
        // Covers a normal exit; the death signal set in spawn covers a crash.
        std::atexit(stop);
        return true;
    }
    const bool managed = runManager(d);
    XCloseDisplay(d);
    if (!managed) return fail("the window manager did not start (is the package openbox installed?)");
    own = true;
    std::atexit(stop);
    return true;
}

bool running() { return own; }

bool stopManager() {
    if (!own || manager <= 0) return false;
    end(manager);
    Display* d = XOpenDisplay(nullptr);
    if (!d) return false;
    bool gone = false;
    // The process has ended, but the server may take a moment to drop its windows.
    for (int i = 0; i < 500 && !gone; ++i) {
        gone = !managerRunning(d);
        if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    XCloseDisplay(d);
    return gone;
}

bool startManager() {
    if (!own || manager > 0) return false;
    Display* d = XOpenDisplay(nullptr);
    if (!d) return false;
    const bool managed = runManager(d);
    XCloseDisplay(d);
    return managed;
}

int screenWidth() { return askedSize().first; }
int screenHeight() { return askedSize().second; }

namespace {

// Kept open while the panel stands: the server destroys a client's windows when its connection
// closes.
Display* panelDisplay = nullptr;
::Window panel = 0;

// The height of the work area the window manager announces on the root window (0: none).
long workAreaHeight(Display* d) {
    const Atom area = XInternAtom(d, "_NET_WORKAREA", True);
    if (area == None) return 0;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    long height = 0;
    if (XGetWindowProperty(d, DefaultRootWindow(d), area, 0, 4, False, XA_CARDINAL, &type, &format, &items,
                           &after, &data) == Success && items >= 4)
        height = reinterpret_cast<long*>(data)[3];
    if (data) XFree(data);
    return height;
}

}  // namespace

bool reservePanel(int height) {
    // A panel already standing counts as success and keeps its height, whatever is asked now.
    if (!own || panel) return panel != 0;
    panelDisplay = XOpenDisplay(nullptr);
    if (!panelDisplay) return false;
    Display* d = panelDisplay;
    const int top = screenHeight() - height;
    XSetWindowAttributes attrs{};
    attrs.background_pixel = 0x404040;
    panel = XCreateWindow(d, DefaultRootWindow(d), 0, top, unsigned(screenWidth()), unsigned(height), 0, CopyFromParent,
                          InputOutput, CopyFromParent, CWBackPixel, &attrs);
    const Atom cardinal = XA_CARDINAL;
    const long strut[4] = {0, 0, 0, height};
    XChangeProperty(d, panel, XInternAtom(d, "_NET_WM_STRUT", False), cardinal, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(strut), 4);
    // Index 3 is the bottom strip's height, the last two its first and last column: 0 and 1365 on
    // a screen 1366 wide.
    const long partial[12] = {0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, screenWidth() - 1};
    XChangeProperty(d, panel, XInternAtom(d, "_NET_WM_STRUT_PARTIAL", False), cardinal, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(partial), 12);
    const Atom dock = XInternAtom(d, "_NET_WM_WINDOW_TYPE_DOCK", False);
    XChangeProperty(d, panel, XInternAtom(d, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&dock), 1);
    // Where it stands is its own: the manager would otherwise place it like a window.
    XSizeHints hints{};
    hints.flags = USPosition | PPosition | PSize | PMinSize | PMaxSize;
    hints.x = 0;
    hints.y = top;
    hints.width = hints.min_width = hints.max_width = screenWidth();
    hints.height = hints.min_height = hints.max_height = height;
    XSetWMNormalHints(d, panel, &hints);
    // Mapped last, so that the manager finds type, strip and position already set when it first
    // sees the window.
    XMapWindow(d, panel);
    XFlush(d);
    for (int i = 0; i < 500; ++i) {
        // With a height of 40 on a screen of 768, the work area must shrink to 728.
        if (workAreaHeight(d) == top) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    removePanel();
    return false;
}

void removePanel() {
    if (!panelDisplay) return;
    if (panel) XDestroyWindow(panelDisplay, panel);
    panel = 0;
    XSync(panelDisplay, False);
    // Waits for the manager to give the strip back, so that the next step sees the full screen;
    // after about five seconds it goes on regardless.
    for (int i = 0; i < 500 && workAreaHeight(panelDisplay) != screenHeight(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    XCloseDisplay(panelDisplay);
    panelDisplay = nullptr;
}

}  // namespace xsession
