// The journal's open entry shows its lines whole: a large amount, a long description and the
// account numbers stand in their columns as typed.

#include "books_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include "books/isi_jornal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Keys.h"
#include "shell/Frm_Pasword.h"
#include "shell/MenuTargets.h"
#include "shell/UserStore.h"
#include "support/GridSight.h"

namespace {

using namespace bookstest;

const QString kFinance = QStringLiteral("Uang#3");

class JournalGrid : public Office {
protected:
    void SetUp() override {
        Office::SetUp();
        UserStore::open().SetSectionPassword(UserStore::Finance, kFinance);
        account("1.1.01", "Kas Desa");
        account("5.2.01", "Belanja Modal Pembangunan Jalan Desa");
    }
    // The journal as the menu opens it, past the gate.
    isi_jornal* open() {
        ui::flushDeletedForms();
        return journalPast(kFinance);
    }
    void type(QLineEdit* box, const QString& t) {
        box->setFocus();
        box->clear();
        ui::typeText(t);
        ui::sendKey(Qt::Key_Return);
    }
    // A whole line from the keyboard, from the account box on.
    void line(isi_jornal* j, const QString& perk, const QString& uraian, const QString& side, const QString& amount) {
        type(j->txt_perk, perk);
        type(j->txt_uraian, uraian);
        j->txt_alokasi->setEditText(side);
        j->txt_alokasi->setFocus();
        ui::sendKey(Qt::Key_Return);
        type(j->txt_nilai, amount);
    }
};

TEST_F(JournalGrid, TheLinesOfTheOpenEntryStandWhole) {
    isi_jornal* j = open();
    ASSERT_NE(j, nullptr);
    j->Txt_tgl->setValue(QDate(2024, 3, 20));
    ui::setListIndex(j->Txt_bukti, 4);   // MM: no receipt question
    line(j, "5.2.01", "Pembangunan jalan desa tahap kedua", "d", "900.000.000.000");
    line(j, "1.1.01", "Pembangunan jalan desa tahap kedua", "k", "900.000.000.000");
    ASSERT_EQ(j->DBGrid1->rowCount(), 2) << boxes->describe().toStdString();
    EXPECT_TRUE(j->DBGrid1->cellText(0, 4).startsWith("900.000.000.000")) << j->DBGrid1->cellText(0, 4).toStdString();
    QApplication::processEvents();
    const QStringList cut = support::cutInSight(j->DBGrid1);
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
}

}  // namespace
