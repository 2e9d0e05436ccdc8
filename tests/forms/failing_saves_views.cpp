// The event lists' saves in the table of saves on a failing disk (failing_saves.h): the display
// order of a register, every key rewritten in one statement.

#include <QComboBox>

#include "failing_saves.h"
#include "views/frm_lihatmati.h"
#include "views/views_fixture.h"

namespace {

using namespace failingsaves;

// The deaths listed by name: the key of every death rewritten from its own fields.
struct DisplayOrder : On<viewstest::ViewsTest> {
    frm_lihatmati* v = nullptr;
    void prepare() override {
        namespace P = Penduduk;
        addRow(*penduduk, QString::fromLatin1(Meninggal::Table), {{0, "a"}, {P::NoInduk, "0000123"}, {P::Nama, "BUDI"}});
        addRow(*penduduk, QString::fromLatin1(Meninggal::Table), {{0, "b"}, {P::NoInduk, "0000124"}, {P::Nama, "ANI"}});
        v = openView<frm_lihatmati>("frm_lihatmati");
    }
    void press() override { ui::setListIndex(v->Combo3, 1); }
    QString stored() override { return dump(*penduduk, {Meninggal::Table}); }
    bool kept() override { return forms::find<frm_lihatmati>() == v && listedAgain(*v->DBGrid1, 2, *boxes); }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Views, FailingSave, ::testing::Values(row<DisplayOrder>("DisplayOrder")), nameOf);
