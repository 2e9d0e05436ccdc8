// A look at the arrival form as a person sees it (written when RUKAMA_SHOTS names a folder).

#include "arrival_fixture.h"

namespace {

using arrival::ArrivalForm;

TEST_F(ArrivalForm, ScreenshotOfAFilledForm) {
    const QString dir = qEnvironmentVariable("RUKAMA_SHOTS");
    if (dir.isEmpty()) GTEST_SKIP() << "RUKAMA_SHOTS not set";
    Frm_Pendatang* f = arrivalForm();
    fillArrival(f);
    addFollower("000002", "3203100101900001", "ANI");
    f->Timer1_Timer();
    f->DBGrid1->refresh();
    f->resize(1280, 780);
    EXPECT_TRUE(f->grab().save(dir + QStringLiteral("/arrival.png")));
}

}  // namespace
