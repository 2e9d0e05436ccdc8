// The member panel, the grid's events and the incremental search of the family card view.

#include "family/family_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>

#include "common/PersonRules.h"

namespace fam {
namespace {

// Drives the family card view by calling its handlers directly and reading its widgets back. A
// test sets up members, opens the card, moves the cursor with setCurrentIndex and then calls
// Timer1_Timer itself, so no real timer has to elapse before the panel is read. The search tests
// derive from the panel tests and use the same four rows, sending text and key codes to the search
// box. Answers to questions are queued in boxes before the handler that asks them runs.
class Panel : public FamilyTest {
protected:
    // The first member has a full set of values and the other three almost none, so one card shows
    // both a full panel and the separators left around empty values. The search tests rely on the
    // names and their order: BUDI, BUDIMAN, ANI, BUDI in rows 0 to 3.
    Frm_RincianKK* card() {
        addMember("000001", "KK1", "1", "BUDI", 0,
                  {{Penduduk::GelarDepan, "DR."}, {Penduduk::GelarBelakang, "SH"},
                   {Penduduk::TanggalLahir, QDate(2000, 12, 31)}, {Penduduk::TempatLahir, "SUKABUMI"},
                   {Penduduk::Agama, "ISLAM"}, {Penduduk::Pekerjaan, "PETANI"},
                   {Penduduk::TempatKerja, "SAWAH"}, {Penduduk::RT, "001"}, {Penduduk::RW, "002"},
                   {Penduduk::Dukuh, "KRAJAN"}, {Penduduk::NamaBapak, "AYAH"},
                   {Penduduk::NamaIbu, "IBU"}, {Penduduk::Pendidikan, "SLTA"},
                   {Penduduk::Status, "KAWIN"}, {Penduduk::GolDarah, "O"},
                   {Penduduk::JenisKelamin, "L"}, {Penduduk::TandaCek, "V"}});
        // This title is two blanks, not an empty text. The panel adds one separator blank after
        // it, hence the three blanks before BUDIMAN in the expected name.
        addMember("000002", "KK1", "2", "BUDIMAN", 2, {{Penduduk::GelarDepan, "  "}});
        addMember("000003", "KK1", "3", "ANI", 2, {{Penduduk::GelarBelakang, "S.Pd"}});
        addMember("000004", "KK1", "4", "BUDI", 2);
        return openCard("KK1");
    }
};

TEST_F(Panel, FollowsTheCurrentRow) {
    // The age depends on the clock, so it is fixed before the view opens: 2010 - 2000 gives 10,
    // although the birthday on 31 December is still ahead and the completed years would be 9.
    office->clock().set(QDateTime(QDate(2010, 1, 1), QTime(8, 0)));
    auto* v = card();
    v->Timer1_Timer();
    EXPECT_EQ(v->l_nama->text(), "DR. BUDI, SH");
    // This label carries the sixteen-digit number; the sex, given as L, is read from Text4 below.
    EXPECT_EQ(v->l_kelamin->text(), "3202100101800001");
    EXPECT_EQ(v->Text6->text(), "000001");
    EXPECT_EQ(v->Text5->text(), "SUKABUMI");
    EXPECT_EQ(v->l_usia->text(), "31-12-2000 / 10 Tahun");   // the plain difference of years
    EXPECT_EQ(v->l_agama->text(), "ISLAM");
    EXPECT_EQ(v->l_kerja->text(), "PETANI SAWAH");
    EXPECT_EQ(v->l_alamat->text(), "001/002 KRAJAN");
    EXPECT_EQ(v->l_ortu->text(), "AYAH + IBU");
    EXPECT_EQ(v->Text1->text(), "SLTA");
    EXPECT_EQ(v->Text2->text(), "KAWIN");
    EXPECT_EQ(v->Text3->text(), "O");
    EXPECT_EQ(v->Text4->text(), "L");
    EXPECT_EQ(v->Text7->text(), "V");
    EXPECT_EQ(v->L_NOKK->text(), "KK1");

    // With no birth date the fixed parts of the age text remain: " / ", an empty age and " Tahun"
    // give two blanks in the middle. The address likewise shrinks to its slash and blank.
    const struct { int row; const char* nama; const char* usia; const char* alamat; } cases[] = {
        {1, "   BUDIMAN", " /  Tahun", "/ "},   // a title of blanks still adds its separator
        {2, "ANI, S.Pd", " /  Tahun", "/ "},
        {3, "BUDI", " /  Tahun", "/ "},
    };
    for (const auto& c : cases) {
        v->setCurrentIndex(c.row);
        v->Timer1_Timer();
        EXPECT_EQ(v->l_nama->text(), QString::fromUtf8(c.nama)) << c.row;
        EXPECT_EQ(v->l_usia->text(), QString::fromUtf8(c.usia)) << c.row;
        EXPECT_EQ(v->l_alamat->text(), QString::fromUtf8(c.alamat)) << c.row;
        EXPECT_EQ(v->l_ortu->text(), " + ") << c.row;
    }
    // Past the last row the boxes keep the member shown last and the photo is the placeholder.
    v->setCurrentIndex(-1);
    v->Timer1_Timer();
    // The loop above ended on row 3, whose name has no titles. Row 0 would read "DR. BUDI, SH", so
    // this text tells the two members called BUDI apart.
    EXPECT_EQ(v->l_nama->text(), "BUDI");
    EXPECT_EQ(v->Image1->path(), common::placeholderPhoto());
}

TEST_F(Panel, PhotoFromTheMembersFolderOrTheSettingsFolder) {
    // Each folder gets its own colour, so a single pixel tells which folder the photo came from.
    // PNG is lossless, which allows an exact comparison.
    picture(office->driveC() + "/FOTO/budi.png", Qt::green);
    picture(office->driveC() + "/own/ani.png", Qt::blue);
    addMember("000001", "KK1", "1", "BUDI", 0, {{Penduduk::FilePhoto, "budi.png"}});
    addMember("000002", "KK1", "2", "ANI", 2,
              {{Penduduk::FolderPhotoDanTTD, office->driveC() + "/own"}, {Penduduk::FilePhoto, "ani.png"}});
    // No file of this name is created, so the third member must fall back to the placeholder.
    addMember("000003", "KK1", "3", "NONE", 2, {{Penduduk::FilePhoto, "none.png"}});
    auto* v = openCard("KK1");
    const QColor expected[] = {Qt::green, Qt::blue};
    for (int i = 0; i < 2; ++i) {
        v->setCurrentIndex(i);
        v->Timer1_Timer();
        ASSERT_TRUE(v->Image1->hasPicture());
        EXPECT_EQ(v->Image1->picture().pixelColor(1, 1), expected[i]) << i;
    }
    v->setCurrentIndex(2);
    v->Timer1_Timer();
    EXPECT_EQ(v->Image1->path(), common::placeholderPhoto());
    // A click puts the picture on the clipboard.
    v->setCurrentIndex(1);
    // The panel still holds the placeholder of row 2; this refresh brings in the blue picture
    // before the click copies it.
    v->Timer1_Timer();
    v->Image1_Click();
    EXPECT_EQ(QApplication::clipboard()->image().pixelColor(1, 1), QColor(Qt::blue));
}

TEST_F(Panel, ResponsiblePersonFollowsTheTickBox) {
    auto* v = card();
    // Just the value 1 counts as ticked; a test for non-zero would wrongly accept 2. The second 1
    // at the end shows that the list is enabled again after 0.
    for (int value : {1, 2, 0, 1}) {
        v->Check1->setValue(value);
        v->Timer1_Timer();
        EXPECT_EQ(v->Combo4->isEnabled(), value == 1) << value;
    }
    // The card number shown follows l_inde, not the number the card was opened with.
    v->l_inde->setText("OTHER");
    v->Timer1_Timer();
    EXPECT_EQ(v->L_NOKK->text(), "OTHER");
}

TEST_F(Panel, GridClickEnablesTheMemberButtonsAndDoubleClickChecksTheCard) {
    auto* v = card();
    EXPECT_FALSE(v->Command2->isEnabled());
    EXPECT_FALSE(v->Command3->isEnabled());
    v->DBGrid1_Click();
    EXPECT_TRUE(v->Command2->isEnabled());
    EXPECT_TRUE(v->Command3->isEnabled());
    // No answer is queued for the box the double click brings up, so the handler for unexpected
    // boxes is removed first.
    boxes->onUnexpected = nullptr;
    v->DBGrid1_DblClick();
    EXPECT_TRUE(boxes->last().text.startsWith("Data pengajuan KTP belum kami temukan"));
}

// --- Search ---------------------------------------------------------------------------------

class Search : public Panel {
protected:
    Frm_RincianKK* searching(const char* column = "Nama") {
        auto* v = card();
        const int i = v->Combo1->findText(QString::fromUtf8(column));
        // A fatal ASSERT needs a function that returns void, so a missing column is recorded as a
        // failure here and the helper goes on.
        EXPECT_GE(i, 0) << column;
        v->Combo1->setCurrentIndex(i);
        return v;
    }
    // The text goes in before the key handler runs. Key 0 stands for ordinary typing and is sent
    // as 'X'; callers pass 13 for Enter and 27 for Esc.
    void type(Frm_RincianKK* v, const QString& text, int key = 0) {
        v->Txt_cari->setText(text);
        v->Txt_cari_KeyUp(key ? key : 'X');
    }
};

TEST_F(Search, LettersMoveToTheFirstMemberThatBeginsWithThem) {
    auto* v = searching();
    EXPECT_EQ(v->Combo2->currentIndex(), v->Combo1->currentIndex());
    // Case and outer blanks do not count, so " ani " finds ANI. "budim" passes over BUDI and stops
    // at row 1, while "budimanx" is longer than the name and finds nothing. Blanks alone give row
    // 0, unlike an empty box.
    const struct { const char* typed; long long row; } cases[] = {
        {"b", 0}, {"bud", 0}, {"budim", 1}, {" ani ", 2}, {"an", 2}, {"x", -1},
        {"budimanx", -1}, {"   ", 0},
    };
    for (const auto& c : cases) {
        // Starting on row 3 shows that the search begins at the top, and since no case expects 3,
        // a cursor that never moved fails too.
        v->setCurrentIndex(3);
        type(v, QString::fromUtf8(c.typed));
        EXPECT_EQ(v->currentIndex(), c.row) << c.typed;
    }
    // An empty box leaves the cursor where it stands.
    v->setCurrentIndex(3);
    type(v, "");
    EXPECT_EQ(v->currentIndex(), 3);
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_F(Search, EnterAsksAtEveryHit) {
    auto* v = searching();
    boxes->push(ui::Answer::Yes);
    boxes->push(ui::Answer::No);
    type(v, "bud", 13);
    ASSERT_EQ(boxes->boxes.size(), 2u);
    // The typed word appears in capitals and directly after "depan", without a blank.
    EXPECT_EQ(boxes->boxes[0].text, "Ingin lihat yang Nama dgn huruf depanBUD\r\n pada data berikutnya");
    EXPECT_EQ(boxes->boxes[0].title, "Pertanyaan");
    EXPECT_EQ(boxes->boxes[0].icon, ui::Information);
    EXPECT_EQ(v->currentIndex(), 1);   // No at the second hit: it stays there
    boxes->clear();
    // "BUD" begins rows 0, 1 and 3, so three answers are needed; ANI in row 2 is passed without a
    // question.
    boxes->push(ui::Answer::Yes);
    boxes->push(ui::Answer::Yes);
    boxes->push(ui::Answer::Yes);
    type(v, "bud", 13);
    EXPECT_EQ(boxes->boxes.size(), 3u);
    EXPECT_EQ(v->currentIndex(), -1);   // Yes at the last hit: past the last row
}

TEST_F(Search, EscClosesTheViewEvenWithAnEmptyBox) {
    auto* v = searching();
    menu()->L_SETAKTIVE = QStringLiteral("PENDUDUK");
    type(v, "", 27);
    // Closed forms are removed here, before the lookup. From this point v must not be used.
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<Frm_RincianKK>(), nullptr);
    EXPECT_EQ(menu()->L_SETAKTIVE, "PENDUDUK");
}

}  // namespace
}  // namespace fam

namespace fam {
namespace {

// A picture of the view with a card, its head's photo and a member chosen, saved beside the
// build for a person to look at.
TEST_F(Panel, PictureOfTheView) {
    picture(office->driveC() + "/FOTO/budi.png", QColor(90, 130, 200));
    auto* v = card();
    pdd->update(Penduduk::Table, db::Criteria::eq(Penduduk::NoInduk, "000001"),
                {{Penduduk::FilePhoto, "budi.png"}});
    // The photo's name was written after the card had been opened, so the card is loaded again
    // before the cursor goes to the head.
    v->RinciKK();
    v->setCurrentIndex(0);
    v->Timer1_Timer();
    EXPECT_TRUE(v->Image1->hasPicture());
    QCoreApplication::sendPostedEvents();
    const QImage image = v->grab().toImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_GE(image.width(), 900);
    // QImage::save does not create folders, so the directory is made first; mkpath also succeeds
    // when it already exists.
    const QString dir = TempOffice::buildDir() + QStringLiteral("/screens");
    QDir().mkpath(dir);
    EXPECT_TRUE(image.save(dir + QStringLiteral("/Frm_RincianKK.png")));
}

}  // namespace
}  // namespace fam
