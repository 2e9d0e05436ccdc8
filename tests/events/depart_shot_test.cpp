// A look at the departure form and its reprint dialog as a person sees them (written when
// RUKAMA_SHOTS names a folder).

#include "depart_fixture.h"

#include "events/frm_lihatpindahed.h"

namespace {

using depart::DepartForm;

TEST_F(DepartForm, ScreenshotOfAFilledForm) {
    const QString dir = qEnvironmentVariable("RUKAMA_SHOTS");
    if (dir.isEmpty()) GTEST_SKIP() << "RUKAMA_SHOTS not set";
    Frm_pindah* f = leaving();
    follow(f, "000012");
    follow(f, "000013");
    f->Timer1_Timer();
    EXPECT_TRUE(f->grab().save(dir + QStringLiteral("/departure.png")));
    auto* d = forms::get<frm_lihatpindahed>();
    d->Label1->setText(f->txt_tujuan->text());
    d->show();
    EXPECT_TRUE(d->grab().save(dir + QStringLiteral("/departure_reprint.png")));
}

}  // namespace
