// The resident form's RW and RT lists: each value the hamlet's residents hold, once, in the
// order of its first appearance in the register, built in memory.

#include "resa_fixture.h"

namespace {

using resa::ResidentForm;

QStringList items(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
}

TEST_F(ResidentForm, RwAndRtListsHoldEachValueOnceInOrderOfFirstAppearance) {
    using namespace Penduduk;
    addResident("1", "", "A", {{Dukuh, "KRAJAN"}, {RW, "01"}, {RT, "003"}});
    addResident("2", "", "B", {{Dukuh, "CIBODAS"}, {RW, "02"}, {RT, "001"}});
    addResident("3", "", "C", {{Dukuh, "krajan"}, {RW, "02"}, {RT, "001"}});
    addResident("4", "", "D", {{Dukuh, "KRAJAN"}, {RW, "01"}, {RT, "001"}});   // 01 again
    addResident("5", "", "E", {{Dukuh, "KRAJAN"}, {RW, QVariant()}});
    addResident("6", "", "F", {{Dukuh, "KRAJAN"}, {RW, "01"}, {RT, "003"}});
    pdd->remove(QString::fromUtf8(TemplatePenduduk::Table), {});
    auto* f = form();
    ui::setComboText(f->txt_dukuh, "KRAJAN");
    f->ruDukuh();
    EXPECT_EQ(items(f->txt_rw), QStringList({"01", "02"}));
    EXPECT_EQ(f->txt_rw->currentText(), "01");
    f->ruRw();
    EXPECT_EQ(items(f->txt_rt), QStringList({"003", "001"}));
    ui::setComboText(f->txt_rw, "02");
    f->ruRw();
    EXPECT_EQ(items(f->txt_rt), QStringList({"001"}));
    ui::setComboText(f->txt_dukuh, "PASIR");
    f->ruDukuh();
    EXPECT_TRUE(items(f->txt_rw).isEmpty());
    EXPECT_TRUE(items(f->txt_rt).isEmpty());
    // Nothing goes through the scratch table other features keep rows in.
    EXPECT_EQ(pdd->count(QString::fromUtf8(TemplatePenduduk::Table)), 0);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

}  // namespace
