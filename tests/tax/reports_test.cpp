// The tax report form: the list reports of a group, the recap of every group, the dated payment
// report and its payer list; each workbook read back cell by cell.
#include "tax/frm_lapnjop.h"
#include "tax/frm_lapnjop2.h"
#include "tax_fixture.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "office/xlsx_view.h"
#include "platform/office/Workbook.h"
#include "tax/TaxReports.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Combo.h"

namespace {

// Base of the report tests. A test stores bills and payments straight in the tables, opens the
// form, clicks a button, and reads back the workbook file the recording launcher was handed.
// Because the check goes through the saved file, it covers what a user would see, with amounts as
// formatted text. Sheet rows and columns count from 1.
class Reports : public TaxOffice {
protected:
    using TaxOffice::rowsOf;
    // A bill with every stored value as given (null where a QVariant() is given).
    void bill(const QString& nop, const QVariant& name, const QVariant& tarif, const QVariant& group,
              const QVariant& paid, const QString& address = s("RT 01")) {
        // A row has one slot per column, addressed by the field enum. Slots left unset stay an
        // invalid QVariant, which is stored as null, so a test can tell a null date or group from
        // an empty text.
        std::vector<QVariant> row(SpptMaster::FieldCount);
        row[SpptMaster::No_SPPT] = nop;
        row[SpptMaster::Nama] = name;
        row[SpptMaster::AlamatWP] = address;
        row[SpptMaster::TarifPajak] = tarif;
        row[SpptMaster::TglBayar] = paid;
        row[SpptMaster::Kelompok] = group;
        sppt->insert(SpptMaster::Table, row);
    }
    // Writes only the payment row. The bill's own TglBayar is left as it is, so a test that wants
    // the two to agree must give the date to both bill() and payment().
    void payment(const QString& nop, const QString& date, const QVariant& payer, const QString& group) {
        std::vector<QVariant> row(SpptBayar::FieldCount);
        row[SpptBayar::NOP] = nop;
        row[SpptBayar::TglBayar] = date;
        row[SpptBayar::Penyetor] = payer;
        row[SpptBayar::NamaKelompok] = group;
        sppt->insert(SpptBayar::Table, row);
    }
    // Showing the form runs its activation, which fills the group boxes. Groups and bills a test
    // needs in them must therefore be stored before this call, or the form hidden and shown again.
    frm_lapnjop* open() {
        auto* f = forms::get<frm_lapnjop>();
        f->show();
        return f;
    }
    // The match is exact in letter case, since a fixture may hold both "a" and "A" as separate
    // groups. The ASSERT leaves only this helper when the group is missing; the calling test runs
    // on with the box unchanged and is reported as failed.
    void choose(QComboBox* box, const QString& group) {
        const int i = box->findText(group, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        ASSERT_GE(i, 0) << group.toStdString();
        box->setCurrentIndex(i);
    }
    // The workbooks handed to the spreadsheet program, oldest first.
    QStringList shownBooks() const {
        QStringList out;
        // Only starts of kind Document count here. A file sent to the printer is recorded by the
        // same launcher with another kind.
        for (const auto& st : office->launcher().starts)
            if (st.kind == sys::RecordingLauncher::Start::Document) out << st.target;
        return out;
    }
    // The last shown workbook's sheet "Laporan", read back.
    struct Book {
        // sh points into wb, so it is good only as long as this Book lives. The two are kept
        // together and handed out through a unique_ptr for that reason.
        office::Workbook wb;
        office::Sheet* sh = nullptr;
        QString path;
        QString at(int r, int c) const { return txt(sh->value(r, c)); }
        // The stored type tells a text that looks like a number or a formula from a real one,
        // which at() cannot show because it turns every value into text.
        QMetaType::Type type(int r, int c) const { return QMetaType::Type(sh->value(r, c).typeId()); }
    };
    // Gives null when no workbook was shown, when the file does not open or when it has no sheet
    // "Laporan". Callers assert on the pointer before reading cells. The book is a snapshot of the
    // latest one, so it must be fetched again after each click.
    std::unique_ptr<Book> lastBook() const {
        const QStringList books = shownBooks();
        if (books.isEmpty()) return nullptr;
        auto b = std::make_unique<Book>();
        b->path = books.back();
        if (!b->wb.open(b->path)) return nullptr;
        b->sh = b->wb.sheet(QStringLiteral("Laporan"));
        if (!b->sh) return nullptr;
        return b;
    }
    // Every row of a sheet from `from` to `to` as "A|B|C|...".
    static QStringList rowsOf(const Book& b, int from, int to, int cols) {
        // Both ends of the range are included, and an empty cell gives an empty part, so a blank
        // row of six columns reads "|||||". This overload would hide the fixture's rowsOf for
        // tables; the using declaration at the top of the class keeps that one callable.
        QStringList out;
        for (int r = from; r <= to; ++r) {
            QStringList cells;
            for (int c = 1; c <= cols; ++c) cells << b.at(r, c);
            out << cells.join(u'|');
        }
        return out;
    }
};

// Groups "a" and "B"; bills of "A" in other letter cases, one more blank, no group, no amount,
// the payment dates " ", "" and null, a payer whose name reads like a formula.
class GroupReports : public Reports {
protected:
    // Group "a" owns N1, N2, N4 and N5: the letter case is ignored, but the trailing blank of N3
    // and the null group of N6 keep those out. Due is 100000 + 50000 + nothing + 100000 = 250000.
    // N5 counts as paid because its date is a blank and not empty, which makes 200000 paid.
    void SetUp() override {
        Reports::SetUp();
        addGroup(1, s("a"));
        addGroup(2, s("B"));
        bill(s("N1"), s("AMIN"), 100000, s("A"), s("01-03-2026"));
        bill(s("N2"), s("BUDI"), 50000, s("a"), s(""));
        bill(s("N3"), s("CICI"), 50000, s("A "), s(""));
        bill(s("N4"), s("DEDI"), QVariant(), s("A"), QVariant());
        bill(s("N5"), s("=1+1"), 100000, s("A"), s(" "));
        bill(s("N6"), s("EKO"), 70000, QVariant(), s(""));
    }
};

TEST_F(GroupReports, ActivationFillsBothGroupBoxesAndHoldsTheMainWindow) {
    auto* f = open();
    // The main window is held from activation until unload, which the last check of this test
    // confirms by finding it enabled again.
    EXPECT_FALSE(window->isEnabled());
    EXPECT_EQ(f->t_kelompok->count(), 2);
    EXPECT_EQ(f->t_kelompok->currentText(), "");
    EXPECT_EQ(f->groupCount(), 2);
    // find is used here, not get, so that the test itself does not create the second form: it must
    // already exist once the first one has been activated.
    auto* dated = forms::find<frm_lapnjop2>();
    ASSERT_NE(dated, nullptr);
    EXPECT_FALSE(dated->isVisible()) << "made, not shown";
    EXPECT_EQ(dated->t_kelompok->count(), 2);
    f->unload();
    EXPECT_TRUE(window->isEnabled());
}

// One form runs the three lists in turn, so the test also shows that nothing of an earlier list is
// left in the next. The three summary rows must be the same whichever list is above them, because
// they are taken from the whole group and not from the rows listed.
TEST_F(GroupReports, PaidUnpaidAndAllListsOfAGroup) {
    auto* f = open();
    choose(f->t_kelompok, s("a"));
    f->Command1_Click();
    EXPECT_TRUE(boxes->boxes.empty()) << shown().toStdString();
    auto b = lastBook();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->at(1, 1), "Laporan NJOP yang sudah bayar");
    EXPECT_EQ(b->at(2, 1), "Kelompok a");
    // Row 4 is the heading and the bills start at row 5. With two paid bills the total lands on
    // row 7, row 8 stays blank and the summary takes rows 9 to 11. The percentage keeps its
    // decimal comma even without decimals: 200000 of 250000 is "80,%".
    EXPECT_EQ(rowsOf(*b, 4, 11, 6),
              (QStringList{"No.|NO. NJOP|Nama|Alamat|NWP|Tgl. Bayar",
                           "1|N1|AMIN|RT 01|100.000|01-03-2026",
                           "2|N5|=1+1|RT 01|100.000| ",
                           "J U M L A H ||||200.000|",
                           "|||||",
                           "Jumlah kelompok a yang seharusnya dibayar||||250.000|",
                           "Jumlah kelompok a yang telah dibayar||||200.000|80,%",
                           "Jumlah kelompok a yang belum dibayar||||50.000|20,%"}));
    EXPECT_EQ(b->type(6, 3), QMetaType::QString) << "a name is never a formula";
    // The amount is held as text too, so "100.000" keeps its grouping dots whatever the settings
    // of the spreadsheet program.
    EXPECT_EQ(b->type(5, 5), QMetaType::QString);
    {
        XlsxView x(b->path);
        ASSERT_TRUE(x.ok);
        // Text alone does not show the layout, so the file is opened a second time for merges,
        // fonts, alignment and borders. The positions follow from the two listed bills: the total
        // is on row 7 and the first summary row on row 9.
        EXPECT_TRUE(x.merges().contains("A7:D7")) << x.merges().join(' ').toStdString();
        EXPECT_TRUE(x.bold("A7"));
        EXPECT_TRUE(x.bold("E7"));
        EXPECT_EQ(x.hAlign("E5"), "right");
        EXPECT_EQ(x.hAlign("F5"), "center");
        EXPECT_EQ(x.borders("F9").size(), 4);
    }

    f->Command2_Click();
    b = lastBook();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->at(1, 1), "Laporan NJOP yang belum bayar");
    // N2 has an empty date and N4 a null one, and both are unpaid. N4 is listed although it has no
    // amount; its cell stays empty and it adds nothing to the 50.000.
    EXPECT_EQ(rowsOf(*b, 5, 7, 6), (QStringList{"1|N2|BUDI|RT 01|50.000|", "2|N4|DEDI|RT 01||",
                                                "J U M L A H ||||50.000|"}));
    EXPECT_EQ(rowsOf(*b, 9, 11, 6).join('/'),
              "Jumlah kelompok a yang seharusnya dibayar||||250.000|/"
              "Jumlah kelompok a yang telah dibayar||||200.000|80,%/"
              "Jumlah kelompok a yang belum dibayar||||50.000|20,%");

    f->Command5_Click();
    b = lastBook();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->at(1, 1), "Laporan NJOP semua data kelompok");
    EXPECT_EQ(b->at(5, 2), "N1");
    // All four bills of the group come in table order, N1, N2, N4, N5, on rows 5 to 8. The total
    // is then on row 9 and the amount due on row 11.
    EXPECT_EQ(b->at(8, 2), "N5");
    EXPECT_EQ(b->at(9, 5), "250.000");
    EXPECT_EQ(b->at(9, 5), b->at(11, 5)) << "all listed: the total is what is due";
    EXPECT_EQ(shownBooks().size(), 3);
    EXPECT_EQ(f->ProgressBar1->value(), 0);
    EXPECT_TRUE(boxes->boxes.empty()) << shown().toStdString();
    // The display table must be empty after the reports, so no run can leave rows behind for a
    // later one.
    EXPECT_TRUE(rowsOf(SpptTampilBayar::Table).empty());
}

TEST_F(GroupReports, AGroupWithoutBillsGivesHeadingTotalAndSummaryOnly) {
    auto* f = open();
    choose(f->t_kelompok, s("B"));
    f->Command1_Click();
    auto b = lastBook();
    ASSERT_TRUE(b);
    // With no bill the total row moves up to row 5, directly under the heading. Zero amounts are
    // written as empty cells, and with nothing due there is no percentage either, so no division
    // by zero shows up as text.
    EXPECT_EQ(rowsOf(*b, 4, 9, 6),
              (QStringList{"No.|NO. NJOP|Nama|Alamat|NWP|Tgl. Bayar", "J U M L A H |||||", "|||||",
                           "Jumlah kelompok B yang seharusnya dibayar|||||",
                           "Jumlah kelompok B yang telah dibayar|||||",
                           "Jumlah kelompok B yang belum dibayar|||||"}));
}

TEST_F(GroupReports, RefusalsMakeNoWorkbook) {
    auto* f = open();
    f->Command1_Click();   // no group chosen
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Pilih kelompoknya dulu ya....");
    boxes->clear();
    // A missing template, for the lists and for the recap; an earlier working copy is not used.
    choose(f->t_kelompok, s("a"));
    // A successful list comes first on purpose: it puts a finished workbook on disk. The refusals
    // below then show that a missing template stops the report even though an earlier copy could
    // have been opened.
    f->Command1_Click();
    ASSERT_EQ(shownBooks().size(), 1);
    // The lists and the recap each have a template of their own, so both are removed and each
    // refusal must name the one it needs.
    for (const char* tpl : {"njop2009.dll", "njop2009t.dll"}) ASSERT_TRUE(QFile::remove(sys::mapPath(s(tpl))));
    f->Command2_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Maaf, pendukung njop2009.dll tidak kami temukan ");
    EXPECT_EQ(boxes->last().title, "PERINGATAN....!!!");
    f->Command3_Click();
    ASSERT_EQ(boxes->boxes.size(), 2u);
    EXPECT_EQ(boxes->last().text, "Maaf, pendukung njop2009t.dll tidak kami temukan ");
    EXPECT_EQ(shownBooks().size(), 1);
}

TEST_F(GroupReports, ListNumbersCarryTheGroupingSeparatorFromAThousand) {
    // The 1001 inserts go in as one transaction, which is much quicker than one for each row. It
    // is committed before the form opens.
    db::Transaction tx(*sppt);
    for (int i = 0; i < 1001; ++i) bill(QStringLiteral("B%1").arg(i), s("X"), 1000, s("b"), s(""));
    tx.commit();
    auto* f = open();
    choose(f->t_kelompok, s("B"));
    f->Command5_Click();
    auto b = lastBook();
    ASSERT_TRUE(b);
    // Bill number n is on row 4 + n, so number 1000 is on row 1004 and number 1001 on row 1005.
    // The total follows on row 1006, and after a blank row the summary takes rows 1008 to 1010.
    EXPECT_EQ(b->at(1004, 1), "1.000");
    EXPECT_EQ(b->at(1005, 1), "1.001");
    EXPECT_EQ(b->at(1006, 1), "J U M L A H ");
    EXPECT_EQ(b->at(1006, 5), "1.001.000");
    // A share of zero loses its leading digit as well and leaves only ",%".
    EXPECT_EQ(b->at(1009, 6), ",%") << "nothing paid";
    EXPECT_EQ(b->at(1010, 6), "100,%");
}

TEST_F(GroupReports, RecapOfEveryGroupWithTheVillageTotal) {
    // N7 gives group "B" one paid bill, stored under "b", so the recap has a fully paid group
    // beside the partly paid one. Its remainder of zero gives an empty cell.
    bill(s("N7"), s("FAJAR"), 40000, s("b"), s("02-03-2026"));
    auto* f = open();
    f->Command3_Click();
    EXPECT_TRUE(boxes->boxes.empty()) << shown().toStdString();
    auto b = lastBook();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->at(1, 1), "Laporan Rekapitulasi NJOP");
    // The total row follows the groups after one blank row. Its shares come from the summed
    // amounts, not from the shares above: 240.000 of 290.000 is 82,76% and the remaining 50.000 is
    // 17,24%. The recap rounds to two decimals.
    EXPECT_EQ(rowsOf(*b, 4, 8, 7),
              (QStringList{"Nomor|Kelompok|Baku|Dibayar|Sisa tagihan|%pembayaran|%Tagihan",
                           "1|a|250.000|200.000|50.000|80,%|20,%",
                           "2|B|40.000|40.000||100,%|,%",
                           "||||||",
                           "|Jumlah se-Desa|290.000|240.000|50.000|82,76%|17,24%"}));
    XlsxView x(b->path);
    EXPECT_EQ(x.hAlign("C5"), "right");
    // Row 13 lies below the last row of this recap, so the right alignment is not limited to the
    // rows filled in.
    EXPECT_EQ(x.hAlign("G13"), "right");
    EXPECT_EQ(x.borders("G8").size(), 4);
    EXPECT_EQ(f->t_kelompok->currentText(), "B") << "left on the last group";

    // A group named twice is two rows alike, both in the total.
    addGroup(3, s("A"));
    // Hiding and showing runs the activation a second time. It must take in the new group without
    // losing the text already chosen.
    f->hide();
    f->show();
    EXPECT_EQ(f->t_kelompok->currentText(), "B") << "coming back keeps the choice";
    EXPECT_EQ(f->t_kelompok->count(), 3) << "the group added since is offered";
    // The box is emptied first, and the recap still has all three groups, so its rows do not
    // depend on what the box offers at that moment.
    ui::clearCombo(f->t_kelompok);
    f->Command3_Click();
    b = lastBook();
    ASSERT_TRUE(b);
    // "a" and "A" each claim the same bills, because groups are compared without letter case. The
    // village total therefore counts them twice: 250.000 + 40.000 + 250.000 = 540.000.
    EXPECT_EQ(rowsOf(*b, 5, 9, 5),
              (QStringList{"1|a|250.000|200.000|50.000", "2|B|40.000|40.000|", "3|A|250.000|200.000|50.000",
                           "||||", "|Jumlah se-Desa|540.000|440.000|100.000"}));
}

TEST_F(GroupReports, RecapWithoutGroupsHasOnlyItsTotalRow) {
    // An empty condition removes every row of the table, so the form opens with no group at all.
    // The blank row and the total row are still written, now on rows 5 and 6.
    sppt->remove(SpptKelompok::Table, {});
    auto* f = open();
    f->Command3_Click();
    auto b = lastBook();
    ASSERT_TRUE(b);
    EXPECT_EQ(rowsOf(*b, 5, 6, 7), (QStringList{"||||||", "|Jumlah se-Desa|||||"}));
}

// Payments of groups "KEL 1", "KEL 10" and "KEL 2" on two days by several payers.
class DatedReport : public Reports {
protected:
    // "KEL 1" owns P1, P4 (stored as "kel 1") and P5: 100000 due, 50000 of it paid. P1 and P2 are
    // each paid twice on the 9th, and several payers begin with "bu" in different letter cases and
    // groups, so group, payer and day must all be applied to get the right rows.
    void SetUp() override {
        Reports::SetUp();
        for (const char* g : {"KEL 1", "KEL 10", "KEL 2"}) addGroup(1, s(g));
        bill(s("P1"), s("AMIN"), 10000, s("KEL 1"), s("09-03-2026"));
        bill(s("P2"), s("BUDI"), 20000, s("KEL 10"), s("09-03-2026"));
        bill(s("P3"), s("CICI"), 30000, s("KEL 2"), s("09-03-2026"));
        bill(s("P4"), s("DEDI"), 40000, s("kel 1"), s("08-03-2026"));
        bill(s("P5"), s("EKO"), 50000, s("KEL 1"), s(""));
        payment(s("P1"), s("09-03-2026"), s("BUDI"), s("KEL 1"));
        payment(s("P2"), s("09-03-2026"), s("Bunga"), s("KEL 10"));
        payment(s("P3"), s("09-03-2026"), s("BUDI"), s("KEL 2"));
        payment(s("P4"), s("08-03-2026"), s("BUDI"), s("KEL 1"));
        payment(s("P1"), s("09-03-2026"), s("budi"), s("KEL 1"));
        payment(s("P2"), s("09-03-2026"), s("ANI"), s("KEL 10"));
    }
    // Goes the way a user does: choose the group in the first form, then let Command4 hand it to
    // the second. Payer and date are typed after that, so nothing the handing over fills in can
    // replace them.
    frm_lapnjop2* dated(const QString& group, const QString& payer, const QString& date) {
        auto* r = open();
        choose(r->t_kelompok, group);
        r->Command4_Click();
        auto* f = forms::find<frm_lapnjop2>();
        EXPECT_TRUE(f && f->isVisible());
        f->t_pembayar->setEditText(payer);
        f->txt_tgl->setText(date);
        return f;
    }
};

TEST_F(DatedReport, HandOverListsTheGroupsPaymentsOfTheDayByThePayer) {
    auto* r = open();
    // The helper opens the same first form again, so r still points to the form whose minimized
    // state is checked below. The date is given without leading zeros to show that baYar writes it
    // back as 09-03-2026.
    auto* f = dated(s("KEL 1"), s("bu"), s("9-3-2026"));
    EXPECT_EQ(f->t_kelompok->currentText(), "KEL 1");
    EXPECT_EQ(r->formState(), ui::WindowState::Minimized);
    f->baYar();
    EXPECT_TRUE(boxes->boxes.empty()) << shown().toStdString();
    EXPECT_EQ(f->txt_tgl->text(), "09-03-2026");
    auto b = lastBook();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->at(1, 1), "Laporan NJOP yang sudah bayar oleh bu");
    EXPECT_EQ(b->at(2, 1), "Kelompok KEL 1");
    // "KEL 1" is that group, not "KEL 10" (P2); P1 paid twice on the day is listed twice.
    EXPECT_EQ(rowsOf(*b, 5, 11, 6),
              (QStringList{"1|P1|AMIN|RT 01|10.000|09-03-2026", "2|P1|AMIN|RT 01|10.000|09-03-2026",
                           "Jumlah kelompok KEL 1 dibayar oleh bu tanggal 09-03-2026||||20.000|",
                           "|||||",
                           "Jumlah kelompok KEL 1 yang seharusnya dibayar||||100.000|",
                           "Jumlah kelompok KEL 1 yang telah dibayar||||50.000|50,%",
                           "Jumlah kelompok KEL 1 yang belum dibayar||||50.000|50,%"}));
    XlsxView x(b->path);
    EXPECT_TRUE(x.merges().contains("A7:D7"));
    EXPECT_TRUE(x.bold("E7"));
    f->unload();
    // Unloading the second form brings the first back from its minimized state.
    EXPECT_EQ(r->formState(), ui::WindowState::Normal);
    EXPECT_TRUE(rowsOf(SpptTampilBayar::Table).empty());
}

TEST_F(DatedReport, DateQuestionAndRefusal) {
    auto* f = dated(s("KEL 1"), s(""), s(""));
    // Answers are queued before the call because baYar asks its question and goes on within the
    // same call.
    boxes->push(ui::Answer::Yes);   // fill in the date again
    f->baYar();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Pengisian tanggal kosong\r\nApa pingin mengulang mengisikan tanggal?\r\n"
                                  "Ya = Isi tanggal lagi\r\nTidak = Semua tanggal di tampilkan");
    EXPECT_TRUE(shownBooks().isEmpty());
    // Escape gives the answer Yes, the one that goes back to the date field. Only an explicit No
    // makes a report over all dates.
    boxes->pushEscape();   // Escape never goes on to every date
    f->baYar();
    EXPECT_EQ(boxes->last().answer, ui::Answer::Yes);
    EXPECT_TRUE(shownBooks().isEmpty());
    boxes->push(ui::Answer::No);    // every date
    f->baYar();
    auto b = lastBook();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->at(1, 1), "Laporan NJOP yang sudah bayar oleh ");
    // Every payer with a name, every day, the group's bills only: P1, P4, P1.
    EXPECT_EQ(rowsOf(*b, 5, 8, 2),
              (QStringList{"1|P1", "2|P4", "3|P1", "Jumlah kelompok KEL 1 dibayar  tanggal |"}));
    boxes->clear();
    // 31 February has the right form but is no day of the calendar. It is refused without a
    // workbook, so the count stays at the one made above.
    f->txt_tgl->setText(s("31-02-2026"));
    f->baYar();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Pengisian tanggal salah");
    EXPECT_EQ(boxes->last().title, "Error Tanggal");
    EXPECT_EQ(shownBooks().size(), 1);
}

TEST_F(DatedReport, PayerListFollowsTheGroupOnePerRunOfAPayer) {
    // The payments of SetUp are cleared because the list depends on the order of rows in the
    // table, and each row below is placed to show one rule.
    sppt->remove(SpptBayar::Table, {});
    payment(s("P1"), s("09-03-2026"), s("0"), s("KEL 1"));
    payment(s("P1"), s("09-03-2026"), s("Ani"), s("KEL 1"));
    payment(s("P1"), s("09-03-2026"), s("ANI"), s("KEL 1"));
    payment(s("P1"), s("09-03-2026"), QVariant(), s("KEL 1"));
    payment(s("P1"), s("09-03-2026"), s("Budi"), s("KEL 1"));
    payment(s("P1"), s("09-03-2026"), s("Ani"), s("KEL 1"));
    payment(s("P3"), s("09-03-2026"), s("Cici"), s("KEL 2"));
    payment(s("P1"), s("09-03-2026"), s("Cici"), s("KEL 1"));   // the run began in KEL 2
    auto* f = dated(s("KEL 1"), s(""), s("09-03-2026"));
    const auto items = [&] {
        QStringList out;
        for (int i = 0; i < f->t_pembayar->count(); ++i) out << f->t_pembayar->itemText(i);
        return out;
    };
    // "0" and null are no payers. "ANI" continues the run of "Ani", while the later "Ani" after
    // "Budi" starts a new one and is offered again. The last "Cici" is missing because runs are
    // followed over the whole table before the group is looked at, and hers began in KEL 2.
    EXPECT_EQ(items(), (QStringList{"Ani", "Budi", "Ani"}));
    f->t_kelompok->setEditText(s("KEL 2"));   // typing rebuilds the list
    EXPECT_EQ(items(), (QStringList{"Cici"}));
    f->t_kelompok->setEditText(s(""));
    // An empty group box offers the payers of every group, still one for each run, so the two
    // neighbouring rows of "Cici" give one entry.
    EXPECT_EQ(items(), (QStringList{"Ani", "Budi", "Ani", "Cici"}));
    EXPECT_TRUE(rowsOf(SpptTampilBayar::Table).empty()) << "the list is built in memory";
}

// A group chosen from the list is that group: "KELOMPOK I" takes no bill, no payment and no
// payer of "KELOMPOK II" or "KELOMPOK III", in the listing, the totals and the payer list.
TEST_F(Reports, TheDatedReportOfAGroupTakesThatGroupWhole) {
    // Each name is the beginning of the next, so a comparison by beginning would let the payments
    // and bills of the longer names into the report of "KELOMPOK I". K5 differs by a trailing
    // blank only and is a group of its own.
    for (const char* g : {"KELOMPOK I", "KELOMPOK II", "KELOMPOK III"}) addGroup(1, s(g));
    bill(s("K1"), s("AMIN"), 1000000, s("KELOMPOK I"), s("09-03-2026"));
    bill(s("K2"), s("BUDI"), 1268500, s("kelompok i"), s(""));
    bill(s("K3"), s("CICI"), 2000000, s("KELOMPOK II"), s("09-03-2026"));
    bill(s("K4"), s("DEDI"), 2400000, s("KELOMPOK III"), s("09-03-2026"));
    bill(s("K5"), s("EKO"), 100, s("KELOMPOK I "), s("09-03-2026"));
    payment(s("K1"), s("09-03-2026"), s("PAK RT I"), s("KELOMPOK I"));
    payment(s("K3"), s("09-03-2026"), s("PAK RT II"), s("KELOMPOK II"));
    payment(s("K4"), s("09-03-2026"), s("PAK RT III"), s("KELOMPOK III"));
    payment(s("K5"), s("09-03-2026"), s("PAK RT V"), s("KELOMPOK I "));
    auto* r = open();
    choose(r->t_kelompok, s("KELOMPOK I"));
    r->Command4_Click();
    auto* f = forms::find<frm_lapnjop2>();
    ASSERT_TRUE(f && f->isVisible());
    QStringList payers;
    for (int i = 0; i < f->t_pembayar->count(); ++i) payers << f->t_pembayar->itemText(i);
    EXPECT_EQ(payers, QStringList{"PAK RT I"});
    f->txt_tgl->setText(s("09-03-2026"));
    f->baYar();
    EXPECT_TRUE(boxes->boxes.empty()) << shown().toStdString();
    auto b = lastBook();
    ASSERT_TRUE(b);
    // Due is K1 and K2, 1.000.000 + 1.268.500 = 2.268.500, since the group in small letters is the
    // same one. The paid share is 44,082%, so this report shows up to three decimals where the
    // recap shows two.
    EXPECT_EQ(rowsOf(*b, 5, 10, 6),
              (QStringList{"1|K1|AMIN|RT 01|1.000.000|09-03-2026",
                           "Jumlah kelompok KELOMPOK I dibayar  tanggal 09-03-2026||||1.000.000|", "|||||",
                           "Jumlah kelompok KELOMPOK I yang seharusnya dibayar||||2.268.500|",
                           "Jumlah kelompok KELOMPOK I yang telah dibayar||||1.000.000|44,082%",
                           "Jumlah kelompok KELOMPOK I yang belum dibayar||||1.268.500|55,918%"}));
    // An empty group box still takes every group.
    f->t_kelompok->setEditText(s(""));
    f->baYar();
    b = lastBook();
    ASSERT_TRUE(b);
    // Four payments fill rows 5 to 8, the total is on row 9, and the amount due is two rows
    // further, on row 11. It is the sum of all five bills: 1.000.000 + 1.268.500 + 2.000.000 +
    // 2.400.000 + 100.
    EXPECT_EQ(b->at(5 + 4 + 2, 5), "6.668.600") << rowsOf(*b, 5, 14, 6).join('\n').toStdString();
}

// The group test of the dated report and its payer list.
TEST(DatedReportGroup, AGroupNamedIsThatGroupAnEmptyBoxEveryGroup) {
    // The stored value is a QVariant because null and empty differ: an empty text matches an empty
    // box, a null group matches nothing, not even the empty box. Letter case is ignored beyond
    // ASCII too, and a trailing blank makes another group.
    const struct {
        QVariant stored;
        const char* box;
        bool matches;
    } cases[] = {
        {s("KELOMPOK I"), "KELOMPOK I", true},     {s("kelompok i"), "KELOMPOK I", true},
        {s("KELOMPOK II"), "KELOMPOK I", false},   {s("KELOMPOK III"), "KELOMPOK I", false},
        {s("KELOMPOK I "), "KELOMPOK I", false},   {s("KELOMPOK"), "KELOMPOK I", false},
        {s("KEL 10"), "KEL 1", false},             {s("kelompok é"), "KELOMPOK É", true},
        {s("KELOMPOK II"), "", true},              {s(""), "", true},
        {s(""), "KELOMPOK I", false},              {QVariant(), "", false},
        {QVariant(), "KELOMPOK I", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(taxreports::groupMatches(c.stored, s(c.box)), c.matches)
            << txt(c.stored).toStdString() << " / " << c.box;
}

// The bills a group's report reads (readBills with its scope) give the figures of the whole
// table: groups in other letter cases, beyond ASCII, with spaces, empty, null, and prefixes.
class ReportScope : public Reports {
protected:
    // Thirteen groups get two bills each, S1 to S26. The odd ones are paid, the even ones are not,
    // and bill n is worth 1000 x n, so a wrongly included or missing bill changes the sums. For
    // example S1 to S4 belong to "A" and "a": 10000 due, 4000 paid.
    void SetUp() override {
        Reports::SetUp();
        int n = 0;
        for (const QVariant& g : {QVariant(s("A")), QVariant(s("a")), QVariant(s("A ")), QVariant(s("Ab")),
                                  QVariant(s("kelompok é")), QVariant(s("KELOMPOK É")), QVariant(s("KELOMPOK E")),
                                  QVariant(s("ſtraße")), QVariant(s("STRASSE")), QVariant(s("")), QVariant(),
                                  QVariant(s("b\tc")), QVariant(s("B\tC"))})
            for (const char* paid : {"01-03-2026", ""}) {
                ++n;
                bill(QStringLiteral("S%1").arg(n), s("X"), 1000 * n, g, s(paid));
            }
    }
    // Puts a report in one line: the listed NOPs in order, then listed total, due and paid. Two
    // reports compare equal only when rows, order and sums all agree. The listed entries are
    // pointers to bills, so the vector the report was made from must still exist.
    static QString figures(const taxreports::ListReport& r) {
        QStringList nops;
        for (const auto* b : r.listed) nops << b->nop;
        return QStringLiteral("%1 / %2 %3 %4")
            .arg(nops.join(u','))
            .arg(r.listedTotal.wholeRupiah())
            .arg(r.due.wholeRupiah())
            .arg(r.paid.wholeRupiah());
    }
    static QString figures(const taxreports::DatedReport& r) {
        QStringList nops;
        for (const auto* b : r.listed) nops << b->nop;
        return QStringLiteral("%1 / %2 %3 %4")
            .arg(nops.join(u','))
            .arg(r.listedTotal.wholeRupiah())
            .arg(r.due.wholeRupiah())
            .arg(r.paid.wholeRupiah());
    }
};

TEST_F(ReportScope, AGroupsBillsGiveTheListsOfTheWholeTable) {
    // The bills of the whole table are the reference. A scope may only reduce what is read, never
    // change a figure, and reading a few bills too many is allowed because listReport picks out
    // the group itself.
    const auto all = taxreports::readBills(*sppt);
    for (const QString& g : {s("A"), s("a"), s("A "), s("Kelompok É"), s("kelompok e"), s("STRASSE"), s("straße"),
                             s(""), s("b\tc"), s("nothing")}) {
        const auto scoped = taxreports::readBills(*sppt, {taxreports::BillScope::Kind::Group, g});
        for (auto kind : {taxreports::ListKind::Paid, taxreports::ListKind::Unpaid, taxreports::ListKind::All})
            EXPECT_EQ(figures(taxreports::listReport(scoped, g, kind)), figures(taxreports::listReport(all, g, kind)))
                << g.toStdString();
        EXPECT_LE(scoped.size(), all.size());
    }
    // Four bills are stored under "A" and "a". The other six are those of "kelompok é", "KELOMPOK
    // É" and "ſtraße", which are read along whenever the group asked for is plain ASCII. Bills
    // under "Ab" or "A " are not read.
    EXPECT_EQ(taxreports::readBills(*sppt, {taxreports::BillScope::Kind::Group, s("a")}).size(), 10u)
        << "an ASCII group reads its own bills and those beyond ASCII only";
}

TEST_F(ReportScope, AGroupHeldAsBytesIsReadForItsGroup) {
    // Another program may have written a group as bytes: the reports read it as its text.
    bill(s("B1"), s("X"), 700, s("A"), s("01-03-2026"));
    bill(s("B2"), s("X"), 900, s("kelompok ab"), s(""));
    payment(s("B1"), s("01-03-2026"), s("PAK A"), s("A"));
    // insert() stores a text, so the value is turned into bytes afterwards with SQL. SQLite keeps
    // such a value as a blob, and a blob never compares equal to a text, so a plain comparison in
    // a query would miss these rows.
    sppt->exec(QStringLiteral("UPDATE \"Master\" SET \"Kelompok\" = CAST(\"Kelompok\" AS BLOB) "
                              "WHERE \"No_SPPT\" IN ('B1', 'B2')"));
    // Makes sure both rows really hold bytes; otherwise the comparisons below would pass without
    // testing anything.
    ASSERT_EQ(sppt->query(QStringLiteral("SELECT count(*) FROM \"Master\" WHERE typeof(\"Kelompok\") = 'blob'"))[0][0], 2);
    const auto all = taxreports::readBills(*sppt);
    for (const QString& g : {s("a"), s("KELOMPOK AB")}) {
        const auto scoped = taxreports::readBills(*sppt, {taxreports::BillScope::Kind::Group, g});
        EXPECT_EQ(figures(taxreports::listReport(scoped, g, taxreports::ListKind::All)),
                  figures(taxreports::listReport(all, g, taxreports::ListKind::All)))
            << g.toStdString();
    }
    // Comparing two reports cannot show a fault both share, so one result is also checked by its
    // value: B2 is listed, 900 due and nothing paid.
    EXPECT_EQ(figures(taxreports::listReport(all, s("kelompok ab"), taxreports::ListKind::All)), "B2 / 900 900 0");
    for (const QString& g : {s("a"), s("kel")}) {
        const taxreports::DatedQuery q{g, s(""), QDate(2026, 3, 1)};
        const auto scoped = taxreports::readBills(*sppt, {taxreports::BillScope::Kind::GroupPrefix, g});
        EXPECT_EQ(figures(taxreports::datedReport(*sppt, scoped, q)), figures(taxreports::datedReport(*sppt, all, q)))
            << g.toStdString();
    }
}

TEST_F(ReportScope, AGroupPrefixsBillsGiveTheDatedReportOfTheWholeTable) {
    payment(s("S1"), s("01-03-2026"), s("PAK A"), s("A"));
    payment(s("S9"), s("01-03-2026"), s("pak b"), s("kelompok é"));
    payment(s("S3"), s("01-03-2026"), s("PAK C"), s("a"));
    payment(s("S1"), s("01-03-2026"), s("PAK A"), s("A"));
    const auto all = taxreports::readBills(*sppt);
    // Among the groups are mere beginnings such as "kel" and "STR", names with letters beyond
    // ASCII, the empty group and one ending in a tab. The wider prefix scope has to give the same
    // report as the whole table for each of them, with and without a payer.
    for (const QString& g : {s("A"), s("a"), s("kel"), s("KELOMPOK É"), s("STR"), s("ſt"), s(""), s("B\t")})
        for (const QString& payer : {s(""), s("pak")}) {
            const taxreports::DatedQuery q{g, payer, QDate(2026, 3, 1)};
            const auto scoped = taxreports::readBills(*sppt, {taxreports::BillScope::Kind::GroupPrefix, g});
            EXPECT_EQ(figures(taxreports::datedReport(*sppt, scoped, q)), figures(taxreports::datedReport(*sppt, all, q)))
                << g.toStdString() << " " << payer.toStdString();
        }
    // "a" is the group "A" in any letter case, not "A " nor "Ab".
    const taxreports::DatedQuery q{s("a"), s(""), QDate(2026, 3, 1)};
    // S1 is paid twice, so the listed total is 1000 + 3000 + 1000 = 5000. Paid counts each bill
    // once, S1 and S3, which gives 4000, and due is S1 to S4, 10000.
    EXPECT_EQ(figures(taxreports::datedReport(*sppt, all, q)), "S1,S3,S1 / 5000 10000 4000");
}

// Here the report is not given any bills and reads what it needs itself. The stored data is made
// awkward on purpose: dates written in several ways, a group held as bytes, and a payment for S21,
// whose bill has no group although the payment names one.
TEST_F(ReportScope, TheDatedReportReadingItsOwnBillsGivesTheReportOfTheWholeTable) {
    payment(s("S1"), s("01-03-2026"), s("PAK A"), s("A"));
    payment(s("S9"), s("1 Maret 2026"), s("pak b"), s("kelompok é"));
    payment(s("S3"), s("01-03-2026"), s("PAK C"), s("a"));
    payment(s("S1"), s("01-03-2026"), s("PAK A"), s("A"));
    payment(s("S21"), s("01-03-2026"), s("PAK D"), s("b\tc"));
    bill(s("S30"), s("Y"), 700, s("A"), s("1 Maret 2026"));
    bill(s("S31"), s("Y"), 800, s("kelompok e"), s("2026-03-01"));
    payment(s("S30"), s("01-03-2026"), s("PAK A"), s("A"));
    payment(s("S31"), s("01/03/2026"), s("PAK A"), s("A"));
    sppt->exec(QStringLiteral("UPDATE \"Master\" SET \"Kelompok\" = CAST(\"Kelompok\" AS BLOB) WHERE \"No_SPPT\" = 'S30'"));
    const auto all = taxreports::readBills(*sppt);
    int listed = 0;
    for (const QString& g : {s("A"), s("a"), s("kel"), s("KELOMPOK É"), s("STR"), s("ſt"), s(""), s("B\t")})
        for (const QString& payer : {s(""), s("pak"), s("PAK A")})
            for (const std::optional<QDate>& day : {std::optional<QDate>(QDate(2026, 3, 1)), std::optional<QDate>()}) {
                const taxreports::DatedQuery q{g, payer, day};
                const auto own = taxreports::datedReport(*sppt, q);
                EXPECT_EQ(figures(own), figures(taxreports::datedReport(*sppt, all, q)))
                    << g.toStdString() << " " << payer.toStdString() << " " << day.has_value();
                listed += int(own.listed.size());
            }
    // Two empty reports are equal too. Counting the listed rows proves that the comparisons above
    // had something to compare.
    EXPECT_GT(listed, 20);
}

TEST_F(ReportScope, TheRecapReadFromTheFileIsTheRecapOfItsBills) {
    bill(s("S40"), s("Y"), 700, s("A"), s("01-03-2026"));
    bill(s("S41"), s("Y"), QVariant(), s("KELOMPOK É"), s("01-03-2026"));
    bill(s("S42"), s("Y"), 1, s("ab"), s("x"));
    bill(s("S43"), s("Y"), 1, s("AB"), s(""));
    // Held otherwise by another program: a group as bytes, an amount as a word and as a fraction.
    sppt->exec(QStringLiteral("UPDATE \"Master\" SET \"Kelompok\" = CAST(\"Kelompok\" AS BLOB) WHERE \"No_SPPT\" = 'S40'"));
    // SQLite lets a column hold a value of another type, so a word or a fraction can stand where
    // an amount is expected. Both ways of making the recap must read it alike.
    sppt->exec(QStringLiteral("UPDATE \"Master\" SET \"Tarif Pajak\" = 'abc' WHERE \"No_SPPT\" = 'S42'"));
    sppt->exec(QStringLiteral("UPDATE \"Master\" SET \"Tarif Pajak\" = 2.5 WHERE \"No_SPPT\" = 'S43'"));
    const auto text = [](const std::vector<taxreports::GroupFigures>& figures) {
        QStringList out;
        for (const auto& f : figures)
            out << QStringLiteral("%1 %2 %3").arg(f.name).arg(f.baku.wholeRupiah()).arg(f.dibayar.wholeRupiah());
        return out.join(u'|');
    };
    // The group "a" stands at both ends of the list and must get its full figures both times.
    // "none" has no bills, and the empty group is asked for like any other name.
    const QStringList groups = {s("a"), s("A "), s("kelompok é"), s("KELOMPOK E"), s("STRASSE"), s(""), s("b\tc"),
                                s("AB"), s("none"), s("a")};
    std::vector<int> seen;
    const auto ours = taxreports::recap(*sppt, groups, [&](int pc) { seen.push_back(pc); });
    EXPECT_EQ(text(ours), text(taxreports::recap(taxreports::readBills(*sppt), groups)));
    // Group "a" has 10000 from S1 to S4 and 700 from S40, which is held as bytes. Paid is 4000 +
    // 700.
    EXPECT_EQ(text(ours).section(u'|', 0, 0), "a 10700 4700") << "the group held as bytes counts";
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 100);
    // Progress may repeat a value but not go back, and it has to end on exactly 100.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

TEST_F(ReportScope, ThePaymentsOfTheDaysNopsAreThoseOfTheNopExactly) {
    // A NOP with a quote and a backslash is looked up as it is; a payment whose NOP differs in
    // letter case only belongs to another object.
    const QString nop = QStringLiteral("Q\"1\\");
    bill(nop, s("X"), 100, s("QQ"), s("01-03-2026"));
    payment(nop, s("01-03-2026"), s("PAK"), s("QQ"));
    payment(nop.toLower(), s("01-03-2026"), s("PAK"), s("QQ"));
    const auto bills = taxreports::readBills(*sppt, {taxreports::BillScope::Kind::GroupPrefix, s("QQ")});
    // Only one of the two payments may be listed. If the NOP in small letters were taken as the
    // same object, the listed total would be 200 rather than 100.
    EXPECT_EQ(figures(taxreports::datedReport(*sppt, bills, {s("QQ"), s(""), QDate(2026, 3, 1)})),
              nop + QStringLiteral(" / 100 100 100"));
}

TEST_F(ReportScope, ManyNopsPaidOnTheDayListAsFewDo) {
    // More NOPs paid on the day than the report looks up one by one: the payments in table order.
    db::Transaction tx(*sppt);
    // The amounts are all alike, so the order has to be checked by NOP. The extra payment for M3
    // is stored last: a report that grouped payments by bill would put it beside the first M3,
    // while table order puts it at the end.
    for (int i = 0; i < 600; ++i) {
        const QString nop = QStringLiteral("M%1").arg(i);
        bill(nop, s("Y"), 100, s("MANY"), s("01-03-2026"));
        payment(nop, s("01-03-2026"), s("PAK"), s("MANY"));
    }
    payment(s("M3"), s("01-03-2026"), s("PAK"), s("MANY"));
    tx.commit();
    const auto all = taxreports::readBills(*sppt);
    const auto r = taxreports::datedReport(*sppt, all, {s("MANY"), s("PAK"), QDate(2026, 3, 1)});
    ASSERT_EQ(r.listed.size(), 601u);
    EXPECT_EQ(r.listed.front()->nop, "M0");
    EXPECT_EQ(r.listed.back()->nop, "M3");
    // 601 payments of 100 each: the second payment of M3 counts again in the listed total.
    EXPECT_EQ(r.listedTotal.wholeRupiah(), 60100);
}

}  // namespace
