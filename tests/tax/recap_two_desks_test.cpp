// Two desks zero their batches within one second, each with a recap of several payments: each
// recap is a file of its own, named by that second, and each desk prints its own.
#include "tax/Isi_BayarNJOP.h"
#include "tax_fixture.h"

#include <QComboBox>
#include <QDir>

#include <memory>

#include "platform/office/Workbook.h"

namespace {

class RecapTwoDesks : public TaxOffice {
protected:
    void SetUp() override {
        TaxOffice::SetUp();
        addGroup(1, s("KELOMPOK I"));
        addBill(s("N1"), s("AMIN"), 1000000);
        addBill(s("N2"), s("BUDI"), 525000);
        addBill(s("N3"), s("CICI"), 75000);
        addBill(s("N4"), s("DEDI"), 20000);
    }
    static void pay(Isi_BayarNJOP* f, const QString& nop) {
        f->t_njop->setText(nop);
        f->Proses();
        f->cmd_simpan_Click();
    }
    // The recaps handed to the printer, in order.
    QStringList printedRecaps() const {
        QStringList out;
        for (const auto& st : office->launcher().starts)
            if (st.kind == sys::RecordingLauncher::Start::Print && st.target.endsWith(s(".xlsx"))) out << st.target;
        return out;
    }
    // The NOPs a recap lists.
    static QStringList nopsOf(const QString& recap) {
        office::Workbook book;
        if (!book.open(recap)) return {s("<unreadable>")};
        QStringList out;
        for (int row = 6; !txt(book.sheet(0)->value(row, 2)).isEmpty(); ++row) out << txt(book.sheet(0)->value(row, 2));
        return out;
    }
};

TEST_F(RecapTwoDesks, EachDeskPrintsItsOwnRecapOfTheSameSecond) {
    auto* a = forms::get<Isi_BayarNJOP>();
    a->show();
    auto other = std::make_unique<Isi_BayarNJOP>();
    Isi_BayarNJOP* b = other.get();
    b->show();
    a->t_stor->setEditText(s("Amin"));
    b->t_stor->setEditText(s("Budi"));
    pay(a, s("N1"));
    pay(b, s("N2"));
    pay(a, s("N3"));
    pay(b, s("N4"));
    a->Command1_Click();
    b->Command1_Click();
    EXPECT_TRUE(boxes->boxes.empty()) << shown().toStdString();
    const QStringList printed = printedRecaps();
    ASSERT_EQ(printed.size(), 2);
    EXPECT_NE(printed[0], printed[1]);
    EXPECT_EQ(nopsOf(printed[0]), (QStringList{s("N1"), s("N3")}));
    EXPECT_EQ(nopsOf(printed[1]), (QStringList{s("N2"), s("N4")}));
    QStringList names{QFileInfo(printed[0]).fileName(), QFileInfo(printed[1]).fileName()};
    names.sort();
    EXPECT_EQ(QDir(office->path(s("DataLaporan"))).entryList({s("Rekap PBB *.xlsx")}, QDir::Files, QDir::Name), names);
    EXPECT_TRUE(QFileInfo(printed[0]).fileName().startsWith(s("Rekap PBB 20260309-")));
    b->close();
    other.reset();
}

}  // namespace
