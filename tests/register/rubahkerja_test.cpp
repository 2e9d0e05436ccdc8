/*
 * Drives the form that replaces one value of a chosen resident field by another throughout the
 * register. A test picks the field in Combo3, which fills the value lists, puts the old value into
 * Combo1 and the new one into Combo2, and calls Command1_Click; it then checks the column,
 * lastCount() and the box shown. The pick has to come first, since the form has no column to work
 * on without it. Some tests make the write fail and expect all matching rows changed or none;
 * another lets a foreign commit in between.
 */
#include "register/Frm_rubahkerja.h"

#include <QComboBox>
#include <QLabel>

#include "platform/ui/Combo.h"
#include "platform/ui/FormTestScope.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "resb_fixture.h"
#include "support/LateCommit.h"
#include "support/PerhapsWritten.h"
#include "support/TempOffice.h"

#include <gtest/gtest.h>

namespace {

// The entries of the list in order; a text typed into the edit line is not among them.
QStringList items(QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
}

// Five residents chosen so that near misses show: two occupations differ only in case, one only by
// a trailing blank, and one is missing. RT 01 falls on residents 1, 3 and 4, and position 1 on
// residents 2, 3 and 5; the expected columns below follow this order.
class RubahKerjaTest : public OfficeTest {
protected:
    void SetUp() override {
        OfficeTest::SetUp();
        penduduk = office->open(dbfile::Penduduk);
        resb::emptyTable(*penduduk, Penduduk::Table);
        add("1", "PETANI", "01", 0);
        add("2", "petani", "02", 1);
        add("3", "GURU", "01", 1);
        add("4", "PETANI ", "01", 2);   // trailing blank: another value
        add("5", QString(), "03", 1);    // no value
        form = forms::get<Frm_rubahkerja>();
        form->show();
    }
    // A null kerja leaves the field unset, so resident 5 has no occupation rather than an empty
    // one.
    void add(const QString& induk, const QString& kerja, const QString& rt, int posisi) {
        auto r = resb::resident(induk);
        if (!kerja.isNull()) r[Penduduk::Pekerjaan] = kerja;
        r[Penduduk::RT] = rt;
        r[Penduduk::PosisiDalamKK] = posisi;
        penduduk->insert(QString::fromLatin1(Penduduk::Table), r);
    }
    // Nulls are written out as "<null>", so a replacement that filled a missing value would show
    // in the comparison.
    QStringList column(int field) {
        QStringList out;
        for (const auto& row : penduduk->select(QString::fromLatin1(Penduduk::Table)))
            out << (row[field].isNull() ? QStringLiteral("<null>") : db::asText(row[field]));
        return out;
    }
    // The field is chosen through the list index, because text typed into Combo3 does not change
    // it.
    void pick(int choice) { ui::setListIndex(form->Combo3, choice); }

    ui::FormTestScope scope;
    db::DatabasePtr penduduk;
    Frm_rubahkerja* form = nullptr;
};

// The list tells values apart exactly: PETANI, petani and PETANI with a blank each get an entry,
// and the missing value of resident 5 gets none.
TEST_F(RubahKerjaTest, PickingAFieldListsItsValuesOnceInRegisterOrder) {
    pick(3);   // "Pekerjaan"
    EXPECT_EQ(form->l_index->text(), "27");
    EXPECT_EQ(form->Label1->text(), "Pekerjaan yang dirubah");
    EXPECT_EQ(form->Label2->text(), "Pekerjaan yang baru");
    EXPECT_EQ(items(form->Combo1), (QStringList{"PETANI", "petani", "GURU", "PETANI "}));
    EXPECT_GT(form->Combo2->count(), 0);   // the occupations list
}

// The replacement ignores case, unlike the list: "Petani" finds PETANI and petani, but not the one
// with the trailing blank. Two rows are written, and the count says 2.
TEST_F(RubahKerjaTest, ReplacesWithoutRegardToCaseAndCountsTheRowsWritten) {
    pick(3);
    form->Combo1->setEditText("Petani");
    form->Combo2->setEditText("WIRASWASTA");
    form->Command1_Click();
    EXPECT_EQ(column(Penduduk::Pekerjaan),
              (QStringList{"WIRASWASTA", "WIRASWASTA", "GURU", "PETANI ", "<null>"}));
    EXPECT_EQ(form->lastCount(), 2);
    const auto& box = office->dialogs().last();
    EXPECT_EQ(box.title, "PROSES TELAH SELESAI");
    EXPECT_EQ(box.text, "Data Pekerjaan dari Petani dirubah menjadi WIRASWASTA sebanyak 2");
    EXPECT_EQ(box.icon, ui::Information);
    // The lists are built again: the replaced value is gone.
    EXPECT_EQ(items(form->Combo1), (QStringList{"WIRASWASTA", "GURU", "PETANI "}));
}

// With no row changed, the message ends after "sebanyak " without a number, while lastCount() is
// 0.
TEST_F(RubahKerjaTest, NoMatchWritesNothing) {
    pick(3);
    form->Combo1->setEditText("NELAYAN");
    form->Combo2->setEditText("GURU");
    form->Command1_Click();
    EXPECT_EQ(form->lastCount(), 0);
    EXPECT_EQ(office->dialogs().last().text, "Data Pekerjaan dari NELAYAN dirubah menjadi GURU sebanyak ");
}

// Three residents hold RT 01, and none may change when the new value of eleven characters is
// refused. lastCount() is 0 here just as when nothing matches, so the box is what tells the two
// apart.
TEST_F(RubahKerjaTest, AFailedWriteIsReportedAndNothingIsWritten) {
    pick(9);   // "RT": values of the register on both sides
    EXPECT_EQ(items(form->Combo2), (QStringList{"01", "02", "03"}));
    form->Combo1->setEditText("01");
    form->Combo2->setEditText("12345678901");   // wider than the field
    form->Command1_Click();
    EXPECT_EQ(column(Penduduk::RT), (QStringList{"01", "02", "01", "01", "03"}));
    EXPECT_EQ(form->lastCount(), 0);
    const auto& box = office->dialogs().last();
    EXPECT_EQ(box.title, "PROSES GAGAL");
    EXPECT_EQ(box.icon, ui::Critical);
    EXPECT_TRUE(box.text.startsWith("Data RT tidak dirubah")) << box.text.toStdString();
}

TEST_F(RubahKerjaTest, AWriteThatFailsPartWayLeavesEveryRowAsItWas) {
    // The last of the three rows of RT 01 refuses its write, after the two before it were
    // written: all of them stay as they were.
    const QString table = db::quotedName(QString::fromLatin1(Penduduk::Table));
    // The column name is taken from the layout by field number, so the SQL below does not depend
    // on its spelling.
    const QString rt = db::quotedName(penduduk->layout(QString::fromLatin1(Penduduk::Table)).fields[Penduduk::RT].name);
    const auto ids = penduduk->query(QStringLiteral("SELECT rowid FROM %1 WHERE %2 = '01' ORDER BY rowid").arg(table, rt));
    // Residents 1, 3 and 4. The trigger is aimed at the last of them, so that in rowid order the
    // other two are reached first.
    ASSERT_EQ(ids.size(), 3u);
    // In SQLite, RAISE(ABORT) undoes only the statement that met it and leaves an open transaction
    // as it is. Rows changed by earlier statements go back only if the whole transaction is rolled
    // back.
    penduduk->exec(QStringLiteral("CREATE TRIGGER tolak BEFORE UPDATE ON %1 WHEN old.rowid = %2 "
                                  "BEGIN SELECT RAISE(ABORT, 'baris dikunci'); END")
                       .arg(table)
                       .arg(ids.back()[0].toLongLong()));
    pick(9);
    form->Combo1->setEditText("01");
    form->Combo2->setEditText("09");
    form->Command1_Click();
    EXPECT_EQ(column(Penduduk::RT), (QStringList{"01", "02", "01", "01", "03"}));
    EXPECT_EQ(form->lastCount(), 0);
    const auto& box = office->dialogs().last();
    EXPECT_EQ(box.title, "PROSES GAGAL");
    // The database's own reason must reach the clerk, not just the fact of a failure.
    EXPECT_TRUE(box.text.contains("baris dikunci")) << box.text.toStdString();
}

// A change whose register cannot be read back after a failed write: perhaps written, told in
// the data layer's words, never under "tidak dirubah, penulisan gagal"; every row of the value
// changed, or none.
TEST_F(RubahKerjaTest, AChangePerhapsWrittenIsNeverToldAsNotMade) {
    FailingWrites disk;
    pick(9);   // "RT"
    const QString told = support::toldWhenPerhapsWritten(disk, office->dialogs(), [&] {
        // The direction is read from the register, so the action has rows to change even if it
        // runs again after taking effect: 01 becomes 09, then 09 becomes 01. Nobody starts with RT
        // 09, so the way back reaches exactly the same three residents.
        const bool before = column(Penduduk::RT).contains(QStringLiteral("01"));
        form->Combo1->setEditText(before ? "01" : "09");
        form->Combo2->setEditText(before ? "09" : "01");
        form->Command1_Click();
    });
    EXPECT_TRUE(told.startsWith("Data mungkin sudah tersimpan")) << told.toStdString();
    EXPECT_FALSE(told.contains("tidak dirubah")) << told.toStdString();
    const QStringList rt = column(Penduduk::RT);
    // Whether the change was stored is left open, but it must be whole: residents 1, 3 and 4 all
    // hold 01 or all hold 09, never a mixture.
    EXPECT_TRUE(rt == (QStringList{"01", "02", "01", "01", "03"}) || rt == (QStringList{"09", "02", "09", "09", "03"}))
        << rt.join(u',').toStdString();
}

// The list shows number, blanks and name, while the register holds the number alone. Old value 1
// matches residents 2, 3 and 5, which become 2; resident 4 held 2 already and is not counted, so
// the count is 3.
TEST_F(RubahKerjaTest, PositionInTheFamilyComparesTheNumberBeforeTheBlanks) {
    pick(11);
    EXPECT_EQ(form->l_index->text(), "48");
    // Entries 1 and 2 are used below, and itemText() gives an empty text for an entry that does
    // not exist.
    ASSERT_GT(form->Combo2->count(), 2);
    EXPECT_TRUE(form->Combo2->itemText(1).startsWith("1    "));
    ui::setListIndex(form->Combo1, 0);
    form->Combo1->setEditText(form->Combo2->itemText(1));   // "1    <name>"
    form->Combo2->setEditText(form->Combo2->itemText(2));   // "2    <name>"
    form->Command1_Click();
    EXPECT_EQ(column(Penduduk::PosisiDalamKK), (QStringList{"0", "2", "2", "2", "2"}));
    EXPECT_EQ(form->lastCount(), 3);
}

// After "Agama" is typed, the change still runs on the field picked last: GURU becomes DOSEN in
// Pekerjaan, and the message names that field.
TEST_F(RubahKerjaTest, TypingIntoTheFieldChoiceChangesNothing) {
    pick(3);
    form->Combo3->setEditText("Agama");
    EXPECT_EQ(form->l_index->text(), "27");
    form->Combo1->setEditText("GURU");
    form->Combo2->setEditText("DOSEN");
    form->Command1_Click();
    EXPECT_EQ(column(Penduduk::Pekerjaan),
              (QStringList{"PETANI", "petani", "DOSEN", "PETANI ", "<null>"}));
    EXPECT_EQ(office->dialogs().last().text,
              "Data Pekerjaan dari GURU dirubah menjadi DOSEN sebanyak 1");
}

TEST_F(RubahKerjaTest, ProsesBeforeAFieldIsPickedAsksForOne) {
    form->Command1_Click();
    EXPECT_EQ(office->dialogs().last().text, "Pilih dulu data yang dirubah");
    EXPECT_EQ(column(Penduduk::Pekerjaan),
              (QStringList{"PETANI", "petani", "GURU", "PETANI ", "<null>"}));
}

// Another program corrects a resident's RT while the change of every RT 01 begins: its commit
// comes while this program waits for the register, after this program could have read the RTs.
// The correction stays; only the rows holding 01 when the change writes are changed.
TEST_F(RubahKerjaTest, AValueCorrectedElsewhereMeanwhileIsNotWrittenOver) {
    const QString table = db::quotedName(QString::fromLatin1(Penduduk::Table));
    const QString rt = db::quotedName(penduduk->layout(QString::fromLatin1(Penduduk::Table)).fields[Penduduk::RT].name);
    // The lowest rowid belongs to resident 1, one of the three with RT 01, so the other program
    // corrects a row that the change is looking for too.
    const auto first = penduduk->query(QStringLiteral("SELECT min(rowid) FROM %1").arg(table));
    pick(9);
    form->Combo1->setEditText("01");
    form->Combo2->setEditText("09");
    {
        // The object lives until the end of this block, so it spans the whole change and is gone
        // before the column is read.
        support::LateCommit other(office->path(dbfile::Penduduk),
                                  QStringLiteral("UPDATE %1 SET %2 = '05' WHERE rowid = %3")
                                      .arg(table, rt)
                                      .arg(first.front().front().toLongLong()));
        // Without the competing write the column below would differ for another reason, so the
        // test stops here.
        ASSERT_TRUE(other.written());
        form->Command1_Click();
    }
    // Resident 1 keeps the corrected 05, while residents 3 and 4 still held 01 and become 09. The
    // count is the two rows really written, not the three that held 01 before the press.
    EXPECT_EQ(column(Penduduk::RT), (QStringList{"05", "02", "09", "09", "03"}));
    EXPECT_EQ(form->lastCount(), 2);
}

}  // namespace
