// The family card view's saves in the table of saves on a failing disk (failing_saves.h): a
// print of the card goes out with its row in the letter log, or not at all.

#include <QLabel>

#include "failing_saves.h"
#include "family/family_fixture.h"

namespace {

using namespace failingsaves;

// "Cetak KK": the card's workbook written, its log row, then the workbook shown.
struct FamilyCardPrint : On<fam::FamilyTest> {
    Frm_RincianKK* v = nullptr;
    void prepare() override {
        addMember(QStringLiteral("000001"), QStringLiteral("3202100000000001"), 1, QStringLiteral("KEPALA"), 0);
        addMember(QStringLiteral("000002"), QStringLiteral("3202100000000001"), 2, QStringLiteral("ANAK"), 2);
        v = openCard(QStringLiteral("3202100000000001"));
    }
    void press() override { v->c_kk_Click(); }
    QString stored() override { return dump(*log, {LogSurat::Table}); }
    bool kept() override { return forms::find<Frm_RincianKK>() == v && v->L_NOKK->text() == "3202100000000001"; }
    // The workbook is written beside the databases.
    QString fileFolder() override { return office->programDir(); }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Family, FailingSave, ::testing::Values(row<FamilyCardPrint>("FamilyCardPrint")), nameOf);
