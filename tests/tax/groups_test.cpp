// The payment-group list: numbering a new group, deleting one, and the tax-rate form's group
// box refilled when the list closes after that form opened it.
#include "tax/Isi_NJOP.h"
#include "tax/frm_klmSPPT.h"
#include "tax_fixture.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "platform/ui/BoundGrid.h"
#include "support/PerhapsWritten.h"

namespace {

class Groups : public TaxOffice {
protected:
    void SetUp() override {
        TaxOffice::SetUp();
        menutargets::wire(s("frm_klmSPPT"), [] { return forms::get<frm_klmSPPT>(); });
    }
    frm_klmSPPT* openList() {
        auto* f = forms::get<frm_klmSPPT>();
        f->show();
        return f;
    }
    std::vector<long long> codes() const {
        std::vector<long long> out;
        for (const db::Row& r : rowsOf(SpptKelompok::Table)) out.push_back(r[SpptKelompok::Kode].toLongLong());
        return out;
    }
    QStringList items(QComboBox* box) const {
        QStringList out;
        for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
        return out;
    }
};

const char kHint[] = "Langsung isikan pada kolom kosong paling bawah pada tabel";

TEST_F(Groups, AddingNumbersAfterTheHighestGroupAndMovesToTheNewRow) {
    struct Case {
        std::vector<int> existing;
        long long next;
    };
    for (const Case& c : std::vector<Case>{{{}, 1}, {{1, 2, 7}, 8}, {{7, 2}, 8}, {{0}, 1}}) {
        sppt->exec(s("DELETE FROM \"Kelompok\""));
        for (int k : c.existing) addGroup(k, s("G%1").arg(k));
        frm_klmSPPT* f = openList();
        boxes->push(ui::Answer::Ok);
        f->cmd_tambah->click();
        EXPECT_EQ(boxes->last().text, kHint);
        std::vector<long long> want(c.existing.begin(), c.existing.end());
        want.push_back(c.next);
        EXPECT_EQ(codes(), want) << "groups before: " << c.existing.size();
        EXPECT_EQ(f->DBGrid1->rowCount(), static_cast<long long>(want.size()));
        EXPECT_EQ(f->DBGrid1->currentRowIndex(), f->DBGrid1->rowCount() - 1);
        const db::Row added = rowsOf(SpptKelompok::Table).back();
        EXPECT_TRUE(added[SpptKelompok::NamaKelompok].isNull() || txt(added[SpptKelompok::NamaKelompok]).isEmpty());
        f->unload();
    }
}

TEST_F(Groups, DeletingTheHighestGivesItsNumberBackAndAFailedAddAddsNothingAndSaysSo) {
    for (int k : {1, 2, 7}) addGroup(k, s("G%1").arg(k));
    frm_klmSPPT* f = openList();
    boxes->push(ui::Answer::Ok);
    f->cmd_tambah->click();
    ASSERT_EQ(codes(), (std::vector<long long>{1, 2, 7, 8}));
    // "Menghapus" waits for a click in the grid, then deletes the current row without asking.
    EXPECT_FALSE(f->cmd_hapus->isEnabled());
    const QRect cell = f->DBGrid1->visualRect(f->DBGrid1->model()->index(3, 1));
    QTest::mouseClick(f->DBGrid1->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_TRUE(f->cmd_hapus->isEnabled());
    f->DBGrid1->setCurrentRowIndex(3);
    f->cmd_hapus->click();
    EXPECT_EQ(codes(), (std::vector<long long>{1, 2, 7}));
    boxes->push(ui::Answer::Ok);
    f->cmd_tambah->click();
    EXPECT_EQ(codes(), (std::vector<long long>{1, 2, 7, 8}));
    // The table refuses the new row: no row, and after the hint the failure is told.
    sppt->exec(s("CREATE TRIGGER gagal BEFORE INSERT ON \"Kelompok\" BEGIN SELECT RAISE(ABORT, 'disk penuh'); END"));
    const size_t before = boxes->boxes.size();
    boxes->push(ui::Answer::Ok);
    f->cmd_tambah->click();
    ASSERT_EQ(boxes->boxes.size(), before + 2) << shown().toStdString();
    EXPECT_EQ(boxes->last().text, s("Data pajak tidak tersimpan: disk penuh")) << shown().toStdString();
    EXPECT_EQ(codes(), (std::vector<long long>{1, 2, 7, 8}));
    EXPECT_EQ(f->DBGrid1->rowCount(), 4);
}

TEST_F(Groups, ClosingRefillsTheRateFormWhenItAskedAndLeavesAClosedOneAlone) {
    addGroup(1, s("KELOMPOK I"));
    auto* entry = forms::get<Isi_NJOP>();
    entry->show();
    ASSERT_EQ(items(entry->t_kelompok), QStringList{s("KELOMPOK I")});

    // Opened from the menu the flag stays "Data1".
    frm_klmSPPT* f = openList();
    EXPECT_EQ(f->property("ReturnFlag").toString(), "Data1");
    addGroup(2, s("KELOMPOK II"));
    f->cmd_keluar->click();
    EXPECT_EQ(forms::find<frm_klmSPPT>(), nullptr);

    // Opened by the rate form's "+" button: closing refills its group box in table order.
    entry->cmd_tambah->click();
    f = forms::find<frm_klmSPPT>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->property("ReturnFlag").toString(), "IsiNJOP");
    addGroup(3, s("KELOMPOK III"));
    f->close();
    EXPECT_EQ(forms::find<frm_klmSPPT>(), nullptr);
    EXPECT_EQ(items(entry->t_kelompok), (QStringList{s("KELOMPOK I"), s("KELOMPOK II"), s("KELOMPOK III")}));

    // The flag is back to "Data1" at the next load; with the rate form closed nothing is touched.
    entry->cmd_tambah->click();
    f = forms::find<frm_klmSPPT>();
    entry->unload();
    sppt->exec(s("DELETE FROM \"Kelompok\""));
    f->cmd_keluar->click();
    EXPECT_EQ(forms::find<frm_klmSPPT>(), nullptr);
    EXPECT_TRUE(boxes->boxes.empty()) << shown().toStdString();
}

// A group's name edited in the grid, whose file cannot be read back after a failed write:
// perhaps written, told in the data layer's words, never under "Data kelompok tidak tersimpan".
TEST_F(Groups, AnEditPerhapsWrittenIsToldInTheDataLayersWords) {
    addGroup(1, s("G1"));
    FailingWrites disk;   // before the list opens its file
    frm_klmSPPT* f = openList();
    int n = 0;
    const QString told = support::toldWhenPerhapsWritten(
        disk, *boxes, [&] { f->DBGrid1->setCellText(0, 1, s("NAMA %1").arg(++n)); });
    EXPECT_TRUE(told.startsWith(s("Data mungkin sudah tersimpan"))) << told.toStdString();
    EXPECT_FALSE(told.contains(s("tidak tersimpan"))) << told.toStdString();
}

}  // namespace
