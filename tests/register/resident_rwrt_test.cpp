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

// Every look-up clears the form and chooses the default hamlet again: its RW and RT lists are
// read once and kept while the hamlet and the register stay as they were; another hamlet, or a
// resident added meanwhile, fills them anew.
TEST_F(ResidentForm, LookUpsKeepTheListsOfAnUnchangedDefaultHamlet) {
    using namespace Penduduk;
    addResident("000001", "3202101508850001", "A", {{Dukuh, "KRAJAN"}, {RW, "01"}, {RT, "003"}});
    addResident("000002", "3202101508850002", "B", {{Dukuh, "CIBODAS"}, {RW, "07"}, {RT, "001"}});
    set->update(QString::fromUtf8(SetPenduduk::Table), {}, {{SetPenduduk::Dukuh, "0"}});   // KRAJAN
    auto* f = form();
    f->RESIK();   // a cleared form: the default hamlet and its lists
    ASSERT_EQ(f->txt_dukuh->currentText(), "KRAJAN");
    ASSERT_EQ(items(f->txt_rw), QStringList({"01"}));
    ASSERT_EQ(items(f->txt_rt), QStringList({"003"}));
    int refills = 0;
    for (QComboBox* c : {f->txt_rw, f->txt_rt}) {
        QObject::connect(c->model(), &QAbstractItemModel::rowsInserted, f, [&refills] { ++refills; });
        QObject::connect(c->model(), &QAbstractItemModel::rowsRemoved, f, [&refills] { ++refills; });
    }
    for (const char* induk : {"1", "2", "1"}) {
        lookUp(f, induk);
        EXPECT_EQ(f->TXT_NAMA->text(), induk == QLatin1String("2") ? "B" : "A");
    }
    EXPECT_EQ(f->txt_dukuh->currentText(), "KRAJAN");   // the last one shown
    EXPECT_EQ(f->txt_rw->currentText(), "01");
    EXPECT_EQ(refills, 0);
    EXPECT_EQ(items(f->txt_rw), QStringList({"01"}));

    // A resident written meanwhile (another connection): the next look-up reads the lists again.
    addResident("000003", "3202101508850003", "C", {{Dukuh, "KRAJAN"}, {RW, "02"}, {RT, "004"}});
    lookUp(f, "2");
    EXPECT_GT(refills, 0);
    EXPECT_EQ(items(f->txt_rw), QStringList({"01", "02"}));
    EXPECT_EQ(f->txt_rw->currentText(), "07");   // B's own, shown over the list

    // Another hamlet chosen: its own lists.
    refills = 0;
    f->RESIK();
    EXPECT_EQ(refills, 0);
    ui::setComboText(f->txt_dukuh, "CIBODAS");
    f->ruDukuh();   // as choosing it does
    EXPECT_GT(refills, 0);
    EXPECT_EQ(items(f->txt_rw), QStringList({"07"}));
    EXPECT_EQ(items(f->txt_rt), QStringList({"001"}));
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

}  // namespace
