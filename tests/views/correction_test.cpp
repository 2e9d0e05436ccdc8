// Correction of one row in the grid of a list view after the population password: the gate's
// answers, the row the correction belongs to, what is written and what is refused.
#include <QAbstractItemModel>

#include "views/Frm_lihatkelahiran.h"
#include "views_fixture.h"
#include "support/PerhapsWritten.h"

namespace viewstest {
namespace {

namespace K = Kelahiran;

class Correction : public ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        addBirth({{K::NoInduk, "000001"}, {K::Nama, "ANDI"}, {K::TanggalLahir, QDate(2025, 1, 2)}});
        addBirth({{K::NoInduk, "000002"}, {K::Nama, "BUDI"}});
        addBirth({{K::NoInduk, ""}, {K::Nama, "TANPA INDUK 1"}});
        addBirth({{K::NoInduk, ""}, {K::Nama, "TANPA INDUK 2"}});
        v = openView<Frm_lihatkelahiran>("Frm_lihatkelahiran");
    }

    // Column of the grid that shows a field.
    int columnOf(const char* caption) const {
        auto* m = v->DBGrid1->model();
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == QLatin1String(caption)) return c;
        return -1;
    }
    // Types into a cell of the current row, as the floating editor commits it.
    bool type(const char* caption, const QString& text) {
        auto* m = v->DBGrid1->model();
        return m->setData(m->index(int(v->DBGrid1->currentRowIndex()), columnOf(caption)), text,
                          Qt::EditRole);
    }
    std::vector<std::vector<QVariant>> births() {
        std::vector<std::vector<QVariant>> out;
        for (const auto& r : penduduk->select(QString::fromLatin1(K::Table))) out.push_back(r.values());
        return out;
    }
    void startCorrection() {
        v->Command3->click();
        answerGate(kPopulationPassword);
    }

    Frm_lihatkelahiran* v = nullptr;
};

TEST_F(Correction, GateWrongCancelRight) {
    v->moveTo(1);
    v->Command3->click();
    EXPECT_FALSE(v->Timer1->isEnabled());
    auto* gate = forms::find<Frm_Pasword>();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->l_index->text(), "Edlair");

    // A wrong password: the gate says so and stays; cancel brings back the timer.
    answerGate(QStringLiteral("salah"));
    EXPECT_EQ(boxes->last().text, "Pengisian kata kunci salah tuh");
    answerGate(QString());
    EXPECT_TRUE(v->Timer1->isEnabled());
    EXPECT_FALSE(v->correcting());
    EXPECT_FALSE(v->DBGrid1->rowEditing());

    // The right one opens the current row; the column the clerk chose stays.
    ui::setListIndex(v->Combo1, ColInduk);
    startCorrection();
    EXPECT_TRUE(v->correcting());
    EXPECT_TRUE(v->DBGrid1->rowEditing());
    EXPECT_TRUE(v->Timer1->isEnabled());
    EXPECT_EQ(v->dt_posisi->text(), "000002");
    EXPECT_EQ(v->l_info->text(), "Silahkan betuli No Induk000002\r\nJika cursor dipindah ke data "
                                 "lain fasilitas untuk pembetulan akan mati");
    EXPECT_EQ(v->Combo1->currentIndex(), ColInduk);
    EXPECT_EQ(v->DBGrid1->editRowIndex(), 1);
    v->Timer1->tick();
    EXPECT_TRUE(v->correcting());
}

TEST_F(Correction, MovingAwayWritesOnlyThatRow) {
    const auto before = births();
    v->moveTo(1);
    startCorrection();
    EXPECT_TRUE(type("NAMA", QStringLiteral("BUDIMAN")));
    EXPECT_TRUE(type("Tanggal Lahir", QStringLiteral("05-03-2024")));
    // Nothing is written while the row is open.
    EXPECT_EQ(births(), before);
    // Another row by the navigation bar: the next tick ends the correction and writes.
    v->navNext->click();
    v->Timer1->tick();
    EXPECT_FALSE(v->correcting());
    EXPECT_FALSE(v->DBGrid1->rowEditing());
    EXPECT_EQ(v->l_info->text(), "");
    EXPECT_EQ(v->dt_posisi->text(), "");
    auto after = births();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(db::asText(after[1][K::Nama]), "BUDIMAN");
    EXPECT_EQ(after[1][K::TanggalLahir].toDate(), QDate(2024, 3, 5));
    after[1][K::Nama] = before[1][K::Nama];
    after[1][K::TanggalLahir] = before[1][K::TanggalLahir];
    EXPECT_EQ(after, before);
    EXPECT_EQ(v->DBGrid1->cellText(1, columnOf("NAMA")), "BUDIMAN");
}

// Rows without a register number are told apart: the correction belongs to its row.
TEST_F(Correction, EqualNumbersAreStillAnotherRow) {
    v->moveTo(2);
    startCorrection();
    ASSERT_TRUE(v->correcting());
    type("NAMA", QStringLiteral("DIUBAH"));
    // The grid itself: leaving the row ends the edit state at once.
    v->DBGrid1->setCurrentRowIndex(3);
    EXPECT_FALSE(v->DBGrid1->rowEditing());
    v->Timer1->tick();
    EXPECT_FALSE(v->correcting());
    EXPECT_EQ(db::asText(births()[2][K::Nama]), "DIUBAH");
    EXPECT_EQ(db::asText(births()[3][K::Nama]), "TANPA INDUK 2");
    // Back to the first row: the correction does not start again.
    v->moveTo(2);
    v->Timer1->tick();
    EXPECT_FALSE(v->DBGrid1->rowEditing());
}

TEST_F(Correction, RefusedWriteChangesNothing) {
    const auto before = births();
    v->moveTo(0);
    startCorrection();
    type("NAMA", QStringLiteral("ANDIKA"));
    type("Tanggal Lahir", QStringLiteral("31-02-2024"));
    v->moveTo(1);
    v->Timer1->tick();
    ASSERT_FALSE(boxes->boxes.empty());
    EXPECT_EQ(boxes->last().title, "Pembetulan");
    EXPECT_TRUE(boxes->last().text.contains("bukan tanggal")) << boxes->last().text.toStdString();
    EXPECT_EQ(births(), before);
    EXPECT_EQ(v->DBGrid1->cellText(0, columnOf("NAMA")), "ANDI");

    // Too wide for its field: refused as well, on closing.
    v->moveTo(0);
    startCorrection();
    type("RT", QString(40, QLatin1Char('9')));
    v->Command4->click();
    EXPECT_EQ(boxes->last().title, "Pembetulan");
    EXPECT_EQ(births(), before);
}

// A correction whose register cannot be read back after a failed write: perhaps written, told in
// the data layer's words, never under "Pembetulan tidak dapat disimpan".
TEST_F(Correction, ACorrectionPerhapsWrittenIsToldInTheDataLayersWords) {
    v->unload();
    ui::flushDeletedForms();
    FailingWrites disk;   // the view again, on the failing disk
    v = openView<Frm_lihatkelahiran>("Frm_lihatkelahiran");
    ASSERT_NE(v, nullptr);
    int n = 0;
    const QString told = support::toldWhenPerhapsWritten(disk, *boxes, [&] {
        v->moveTo(0);
        startCorrection();
        type("NAMA", QStringLiteral("ANDI %1").arg(++n));
        v->moveTo(1);
        v->Timer1->tick();
    });
    EXPECT_TRUE(told.startsWith("Data mungkin sudah tersimpan")) << told.toStdString();
    EXPECT_FALSE(told.contains("tidak dapat disimpan")) << told.toStdString();
}

TEST_F(Correction, RestrictedRoleAndNoRowAskNothing) {
    menu()->L_SETAKTIVE = QStringLiteral("PENDUDUK");
    v->Command3->click();
    EXPECT_EQ(boxes->last().text, "Maaf, perubahan data tidak kami izinkan");
    EXPECT_EQ(boxes->last().title, "PERINGATAN");
    EXPECT_EQ(forms::find<Frm_Pasword>(), nullptr);
    EXPECT_TRUE(v->Timer1->isEnabled());

    menu()->L_SETAKTIVE = QStringLiteral("SEMUA");
    v->moveAfterLast();
    v->Command3->click();
    EXPECT_EQ(boxes->last().text, "Pilih Record/Data yang akan dibetuli dulu");
    EXPECT_EQ(forms::find<Frm_Pasword>(), nullptr);
    EXPECT_TRUE(v->Timer1->isEnabled());
}

}  // namespace
}  // namespace viewstest
