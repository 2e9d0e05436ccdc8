// Where a window is put to stand whole in the screen's work area, title bar and frame included:
// moved in from the edges it stands past, shrunk to the room its frame leaves, and while the window
// manager has not framed it yet, with the frame this desktop draws reserved.
#include "uitest_fixture.h"

#include "platform/ui/Placement.h"

namespace {

// The office laptop's screen of 1366x768 above a task bar of 40 px.
const QRect kRoom(0, 0, 1366, 728);
// The frame of the window manager of the tests: a title bar of 20 px, borders of 1 and 5.
const QMargins kFrame(1, 20, 1, 5);
const QMargins kNone;
const QMargins kReserve(4, 30, 4, 4);

struct Case {
    const char* what;
    QRect room;
    QRect client;
    QSize minimum;
    QMargins frame;
    bool frameKnown;
    QRect placed;
};

TEST(Placement, AWindowIsPutWholeInTheWorkAreaWithItsFrame) {
    const Case cases[] = {
        {"whole already: left where it stands", kRoom, {100, 100, 640, 400}, {}, kFrame, true, {100, 100, 640, 400}},
        {"its frame's bottom on the work area's bottom", kRoom, {725, 128, 640, 635}, {}, kFrame, true,
         {725, 88, 640, 635}},
        {"flush with the bottom without its frame: up by the frame's bottom", kRoom, {725, 93, 640, 635}, {}, kFrame,
         true, {725, 88, 640, 635}},
        {"not framed yet: in by the frame reserved", kRoom, {725, 300, 640, 635}, {}, kNone, false,
         {722, 89, 640, 635}},
        {"not framed yet, flush with the bottom: up by the reserved frame", kRoom, {100, 93, 640, 635}, {}, kNone,
         false, {100, 89, 640, 635}},
        {"a side already read counts where it is larger than the reserve", kRoom, {100, 93, 640, 635}, {},
         QMargins(1, 40, 1, 0), false, {100, 89, 640, 635}},
        {"framed with less than the reserve: the frame it has counts", kRoom, {0, 20, 640, 700}, {}, kFrame, true,
         {1, 20, 640, 700}},
        {"nothing frames it (no window manager): the whole work area is its", kRoom, {0, 0, 640, 728}, {}, kNone, true,
         {0, 0, 640, 728}},
        {"taller than the room: shrunk to what its frame leaves, at the top", kRoom, {0, 0, 1180, 780}, {}, kFrame, true,
         {1, 20, 1180, 703}},
        {"wider and taller than the room: shrunk both ways", kRoom, {300, 40, 1500, 900}, {}, kFrame, true,
         {1, 20, 1364, 703}},
        {"never below its least size: at the top left", kRoom, {200, 200, 1500, 900}, {1400, 800}, kFrame, true,
         {1, 20, 1400, 800}},
        {"above and left of the work area: moved in", kRoom, {-50, -10, 400, 300}, {}, kFrame, true, {1, 20, 400, 300}},
        {"past the right edge: moved in", kRoom, {1200, 100, 400, 300}, {}, kFrame, true, {965, 100, 400, 300}},
        {"a panel along the top: below it", QRect(0, 30, 1366, 738), {10, 30, 400, 300}, {}, kFrame, true,
         {10, 50, 400, 300}},
    };
    for (const Case& c : cases) {
        const QRect placed = ui::placeInWorkArea(c.room, c.client, c.minimum, c.frame, c.frameKnown, kReserve);
        EXPECT_EQ(placed, c.placed) << c.what;
        const QMargins f = c.frameKnown ? c.frame
                                        : QMargins(std::max(c.frame.left(), kReserve.left()),
                                                   std::max(c.frame.top(), kReserve.top()),
                                                   std::max(c.frame.right(), kReserve.right()),
                                                   std::max(c.frame.bottom(), kReserve.bottom()));
        const QRect outer = placed.adjusted(-f.left(), -f.top(), f.right(), f.bottom());
        if (c.minimum.isEmpty()) EXPECT_TRUE(c.room.contains(outer)) << c.what << ": stands past the work area";
    }
}

// A window placed anew: its frame in the middle of the work area, as far from the panel as from the
// screen's top; one taller than the room moves up only as far as it must.
TEST(Placement, AWindowPlacedAnewStandsInTheMiddleOfTheWorkArea) {
    struct Anew {
        const char* what;
        QRect room;
        QSize client;
        QSize minimum;
        QMargins frame;
        bool frameKnown;
        QRect placed;
    };
    const Anew cases[] = {
        {"room around it: its frame in the middle", kRoom, {640, 620}, {}, kFrame, true, {363, 61, 640, 620}},
        {"an odd pixel left over: beside it on the right and below", kRoom, {641, 620}, {}, kFrame, true,
         {362, 61, 641, 620}},
        {"not framed yet: the frame reserved counts", kRoom, {640, 620}, {}, kNone, false, {363, 67, 640, 620}},
        {"no window manager: no frame", kRoom, {640, 620}, {}, kNone, true, {363, 54, 640, 620}},
        {"as tall as the room: its frame from the top to the panel", kRoom, {640, 703}, {}, kFrame, true,
         {363, 20, 640, 703}},
        {"taller than the room: shrunk, from the top to the panel", kRoom, {640, 780}, {}, kFrame, true,
         {363, 20, 640, 703}},
        {"never below its least size: at the top left", kRoom, {1400, 800}, {1400, 800}, kFrame, true,
         {1, 20, 1400, 800}},
        {"a panel along the top: in the middle below it", QRect(0, 30, 1366, 738), {400, 300}, {}, kFrame, true,
         {483, 256, 400, 300}},
    };
    for (const Anew& c : cases) {
        const QRect placed = ui::centreInWorkArea(c.room, c.client, c.minimum, c.frame, c.frameKnown, kReserve);
        EXPECT_EQ(placed, c.placed) << c.what;
    }
}

TEST(Placement, TheFrameReservedIsTheLargestSeen) {
    ui::forgetFrames();
    // Before any window was framed: a title bar and a border all the same.
    const QMargins first = ui::frameReserve();
    EXPECT_GE(first.top(), 24);
    EXPECT_GT(first.left(), 0);
    EXPECT_GT(first.bottom(), 0);
    ui::noteFrame(QMargins(1, 20, 1, 5));
    EXPECT_EQ(ui::frameReserve(), QMargins(1, 20, 1, 5)) << "the frame of this desktop, once seen";
    ui::noteFrame(QMargins(5, 18, 5, 4));
    EXPECT_EQ(ui::frameReserve(), QMargins(5, 20, 5, 5)) << "each side the largest seen";
    ui::noteFrame(QMargins());
    EXPECT_EQ(ui::frameReserve(), QMargins(5, 20, 5, 5)) << "a window without a frame reserves no less";
    ui::forgetFrames();
}

}  // namespace
