// A look at the voter forms as a person sees them (written when RUKAMA_SHOTS names a folder).

#include "voter_fixture.h"

#include "voters/FRM_CARITPS.h"
#include "voters/frm_hapusdpt.h"

namespace {

using voterform::VoterForm;

// The pictures go straight into the named folder, which the test doesn't create: if it is missing,
// save() returns false and the expectations fail.
TEST_F(VoterForm, ScreenshotOfATakenResident) {
    const QString dir = qEnvironmentVariable("RUKAMA_SHOTS");
    if (dir.isEmpty()) GTEST_SKIP() << "RUKAMA_SHOTS not set";
    addResident("0005", "3202104506900001", "ANI LESTARI", QDate(1990, 6, 5));
    dll->insert(QString::fromUtf8(Pengecualian::Table), {QStringLiteral("TNI")});
    Menu_Utama* m = mainMenu();
    m->setPanel(4, QStringLiteral("Senin"));
    m->setPanel(5, QStringLiteral("Pahing"));
    frm_isiDPT* f = form();
    take(f, QStringLiteral("3202104506900001"));
    // The timer handler is called directly, so that the picture doesn't depend on a timer firing
    // in an event loop.
    f->Timer1_Timer();
    f->resize(1200, 820);
    EXPECT_TRUE(f->grab().save(dir + QStringLiteral("/voter_entry.png")));
    // The number is padded to two digits, which completes a NIK of 16: i = 1 gives
    // "3202104506900001", the same NIK as the resident taken above, and i = 5 gives
    // "3202104506900005".
    for (int i = 1; i <= 5; ++i) addVoter("1", QStringLiteral("000%1").arg(i), QStringLiteral("32021045069000%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("PEMILIH %1").arg(i));
    auto* list = forms::get<FRM_CARITPS>();
    list->show();
    list->activate();
    list->moveTo(1);
    list->Timer1_Timer();
    list->resize(1200, 700);
    EXPECT_TRUE(list->grab().save(dir + QStringLiteral("/voter_list.png")));
    list->unload();
    auto* h = forms::get<frm_hapusdpt>();
    h->show();
    EXPECT_TRUE(h->grab().save(dir + QStringLiteral("/voter_delete.png")));
}

}  // namespace
