// The import preview: the renumbering after the target's highest number, the labels, the
// photo of the current row, the prefix search and Esc.
#include "exchange_fixture.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Timer.h"

#include <QComboBox>
#include <QImage>

using namespace exch;

namespace {

// Each test here builds its own source rows and opens the preview through the real chooser, so the
// window always works on a freshly copied work file.
class Preview : public ExchangeTest {
protected:
    // Writes the rows to x.dsa, replacing the one from an earlier call, and hands it over in
    // resident mode. The result is null when no preview window opened, so callers assert on it
    // before using it.
    frm_importshow* open(const std::vector<ResidentRow>& work) {
        exportFile(folder + "/x.dsa", work);
        return handOver<frm_importshow>("x.dsa");
    }
};

// The target's highest number 120 (also among the dead), widths 3, 10 and 15, an empty target,
// and a row without a number.
TEST_F(Preview, RenumbersAfterTheHighestNumberOnce) {
    struct Case {
        const char* what;
        int width;
        std::vector<const char*> living, dead;
        std::vector<const char*> source;
        QStringList expected;
        // The number the window proposes next, as plain text without padding: 121, not 0000000121.
        const char* next;
    };
    // The target's highest number is added to each source number: with 120 present, 5 becomes 125
    // and is padded to 0000000125. The width only pads and never cuts, so 1234 + 120 gives 1354 at
    // width 3, while width 15 still yields eleven characters. Duplicates in the source stay
    // duplicates. Rows with an empty or non-numeric number come after the highest renumbered one,
    // in row order: 2 and 4 become 122 and 124, then "" and "abc" get 125 and 126.
    const Case cases[] = {
        {"width 10", 10, {"0000000120", "0000000007"}, {}, {"0000000001", "0000000002", "0000000005"},
         {"0000000121", "0000000122", "0000000125"}, "121"},
        {"width 3", 3, {"120"}, {}, {"1", "0001234"}, {"121", "1354"}, "121"},
        {"width 15", 15, {}, {}, {"7"}, {"00000000007"}, "1"},
        {"empty target", 10, {}, {}, {"0000000003", "0000000003"}, {"0000000003", "0000000003"}, "1"},
        {"dead count", 10, {"0000000100"}, {"0000000130"}, {"1"}, {"0000000131"}, "131"},
        {"no number", 10, {"0000000120"}, {}, {"0000000002", "", "abc", "0000000004"},
         {"0000000122", "0000000125", "0000000126", "0000000124"}, "121"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The cases share one register, so both tables are emptied first; a number left among the
        // living or the dead would raise the next case's start.
        pdd->remove(QString::fromUtf8(Penduduk::Table), {});
        pdd->remove(QString::fromUtf8(Meninggal::Table), {});
        // The width and the target rows must be in place before the window opens, because the
        // numbers are checked right after opening with no further step.
        seting(Setingan::DigitInduk, k.width);
        for (const char* n : k.living) ResidentRow(n).insertInto(*pdd);
        for (const char* n : k.dead) ResidentRow(n).insertInto(*pdd, QString::fromUtf8(Meninggal::Table));
        std::vector<ResidentRow> work;
        for (const char* n : k.source) work.push_back(ResidentRow(n));
        auto* w = open(work);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(workColumn(Penduduk::NoInduk), k.expected);
        EXPECT_EQ(workColumn(Penduduk::KodeRekam), k.expected);
        EXPECT_EQ(w->txt_induk->text(), k.next);
        // This label holds the highest number in use, one below the proposed one, and 0 for an
        // empty target.
        EXPECT_EQ(w->l_ina->text(), QString::number(QString(k.next).toLongLong() - 1));
        EXPECT_EQ(w->l_jmldata->text(), QString::number(k.source.size()));
        EXPECT_EQ(w->Progres1->value(), 0);
        EXPECT_EQ(w->DBGrid1->cellText(0, 0), k.expected[0]);
        // Coming back to the window renumbers nothing again.
        auto* menu = forms::get<Menu_Utama>();
        // Showing the menu and activating the preview again plays a user who switches windows. A
        // second renumbering would show up at once: 0000000121 would become 0000000241.
        menu->show();
        w->activate();
        EXPECT_EQ(workColumn(Penduduk::NoInduk), k.expected);
        // The preview must be closed before the next round, since a hand-over is refused while an
        // import window holds the work file.
        w->Command4->click();
        EXPECT_EQ(forms::find<frm_importshow>(), nullptr);
    }
}

// Pins column positions as well as titles, because cells are read by index: a column inserted in
// the middle would shift the values checked here.
TEST_F(Preview, GridColumnsOfBothWindows) {
    auto* w = open({ResidentRow("1").set(Penduduk::NoKK, "KK1").set(Penduduk::GolDarah, "O")});
    ASSERT_NE(w, nullptr);
    auto* m = w->DBGrid1->model();
    ASSERT_EQ(m->columnCount(), 51);
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), "INDUK");
    EXPECT_EQ(m->headerData(50, Qt::Horizontal).toString(), "jam rekam");
    EXPECT_EQ(w->DBGrid1->cellText(0, 2), "KK1");
    EXPECT_EQ(w->DBGrid1->cellText(0, 11), "O");
    // Releases the work file so that the voter file can be handed over next.
    w->Command4->click();

    // The row helper takes voter list fields here because voterFile creates the table in the voter
    // layout. The age goes in as a number and is read back from the grid as text.
    voterFile(folder + "/v.mdb", {ResidentRow("1").set(Dpt::TPS, "07").set(Dpt::Umur, 40)});
    auto* v = handOver<Frm_importdpt>("v.mdb", "*.mdb", "DPT");
    ASSERT_NE(v, nullptr);
    auto* vm = v->DBGrid1->model();
    ASSERT_EQ(vm->columnCount(), 49);
    EXPECT_EQ(vm->headerData(0, Qt::Horizontal).toString(), "Tempat tPS");
    EXPECT_EQ(v->DBGrid1->cellText(0, 0), "07");
    EXPECT_EQ(vm->headerData(6, Qt::Horizontal).toString(), "Tempat Lahir");
    EXPECT_EQ(vm->headerData(7, Qt::Horizontal).toString(), "Usia (dlm Tahun)");
    EXPECT_EQ(v->DBGrid1->cellText(0, 7), "40");
    EXPECT_EQ(v->Command1->text(), "Memasukkan");
    EXPECT_FALSE(v->Check1->isChecked());
}

// The photo of the current row below the chosen folder; a missing one leaves the box empty and
// the path shown, one separator between its parts; a row without photo shows no path.
TEST_F(Preview, ShowsThePhotoOfTheCurrentRow) {
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::red);
    // QImage::save does not create folders, so the photo folder has to exist first.
    QDir().mkpath(folder + "/FOTO");
    ASSERT_TRUE(img.save(folder + "/FOTO/a.jpg", "JPG"));
    // Four ways a row can store its photo: a folder with a drive, which is looked up below the
    // chosen folder without the "C:"; a relative folder whose file is missing; a file name without
    // a folder; and a folder without a file name.
    auto* w = open({ResidentRow("1").set(Penduduk::FolderPhotoDanTTD, "C:\\FOTO").set(Penduduk::FilePhoto, "a.jpg"),
                    ResidentRow("2").set(Penduduk::FolderPhotoDanTTD, "FOTO").set(Penduduk::FilePhoto, "b.jpg"),
                    ResidentRow("3").set(Penduduk::FilePhoto, "c.jpg"),
                    ResidentRow("4").set(Penduduk::FolderPhotoDanTTD, "FOTO\\")});
    ASSERT_NE(w, nullptr);
    w->DBGrid1->setCurrentRowIndex(0);
    // The tick is fired by hand, so the test doesn't wait for the timer to update the picture and
    // path.
    w->Timer1->tick();
    EXPECT_TRUE(w->Image1->hasPicture());
    EXPECT_EQ(w->l_chek->text(), folder + "/FOTO/a.jpg");
    // Moving from a row with a picture to one whose file is missing also shows that the previous
    // picture doesn't linger.
    w->DBGrid1->setCurrentRowIndex(1);
    w->Timer1->tick();
    EXPECT_FALSE(w->Image1->hasPicture());
    EXPECT_EQ(w->l_chek->text(), folder + "/FOTO/b.jpg");
    w->DBGrid1->setCurrentRowIndex(2);
    w->Timer1->tick();
    EXPECT_EQ(w->l_chek->text(), folder + "/c.jpg");
    w->DBGrid1->setCurrentRowIndex(3);
    w->Timer1->tick();
    EXPECT_FALSE(w->Image1->hasPicture());
    EXPECT_EQ(w->l_chek->text(), "");
}

// a, then ab: the first row beginning with A, then with AB, without a question; Enter asks, Yes
// goes on to the next AB row, No stays; past the last there is no current row. Esc closes.
TEST_F(Preview, PrefixSearch) {
    // Mixed case on purpose: "ab" has to match both Abdul in row 1 and abu in row 3, with budi
    // between them as a row to skip.
    auto* w = open({ResidentRow("1").set(Penduduk::Nama, "Ani"), ResidentRow("2").set(Penduduk::Nama, "Abdul"),
                    ResidentRow("3").set(Penduduk::Nama, "budi"), ResidentRow("4").set(Penduduk::Nama, "abu")});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Combo1->currentText(), "Nama");
    w->Txt_cari->setText("a");
    // Setting the text alone doesn't stand for typing, so the key handler is called directly after
    // it.
    w->Txt_cari_KeyUp(Qt::Key_A);
    EXPECT_EQ(w->DBGrid1->currentRowIndex(), 0);
    w->Txt_cari->setText("ab");
    w->Txt_cari_KeyUp(Qt::Key_B);
    EXPECT_EQ(w->DBGrid1->currentRowIndex(), 1);
    EXPECT_TRUE(boxes->boxes.empty());

    // Answers are queued before the key, as the question is asked and answered inside the handler.
    boxes->push(ui::Answer::No);
    w->Txt_cari_KeyUp(Qt::Key_Return);
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].text, "Ingin lihat yang Nama dgn huruf depan AB\r\n pada data berikutnya");
    EXPECT_EQ(boxes->boxes[0].title, "Pertanyaan");
    EXPECT_EQ(w->DBGrid1->currentRowIndex(), 1);

    // One Enter can ask repeatedly: Yes moves from row 1 to row 3, and No to the following
    // question stays there.
    boxes->push(ui::Answer::Yes);
    boxes->push(ui::Answer::No);
    w->Txt_cari_KeyUp(Qt::Key_Return);
    EXPECT_EQ(w->DBGrid1->currentRowIndex(), 3);
    // With Yes throughout, the search runs past row 3, the last match, and the index becomes -1.
    boxes->push(ui::Answer::Yes);
    boxes->push(ui::Answer::Yes);
    w->Txt_cari_KeyUp(Qt::Key_Return);
    EXPECT_EQ(w->DBGrid1->currentRowIndex(), -1);

    // Another column: the register number.
    w->Combo1->setCurrentIndex(1);
    w->Combo1_Click();
    // The row built as "3" carries this number because the target is empty and the width is 10, so
    // renumbering only pads it. The search finds it although no row was current before.
    w->Txt_cari->setText("0000000003");
    w->Txt_cari_KeyUp(Qt::Key_3);
    EXPECT_EQ(w->DBGrid1->currentRowIndex(), 2);

    w->Txt_cari_KeyUp(Qt::Key_Escape);
    EXPECT_EQ(forms::find<frm_importshow>(), nullptr);
}

}  // namespace
