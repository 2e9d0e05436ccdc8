// The search window: activation and column chooser, the incremental prefix search by several
// columns, the find-next with its question, the detail panel and the ways of closing.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>

#include "platform/ui/Controls.h"
#include "register/Frm_IsiPenduduk.h"
#include "search_office.h"

namespace searchtest {
namespace {

// Register of six residents shared by the tests below. They go in as 000001 to 000006, so a
// resident's zero-based row is its number less one: moveTo(3) or grid row 3 is 000004. A row added
// here shifts the expectations about the last record, the find-next order and the match lists.
class SearchWindow : public SearchOffice {
protected:
    // The base SetUp comes first because it opens the register that addResident() writes to.
    void SetUp() override {
        SearchOffice::SetUp();
        // The one resident with titles, birth date, parents and work filled in; the detail panel
        // test reads its labels from this row.
        addResident({{P::NoInduk, "000001"}, {P::KTP, "3302151003800001"},
                     {P::NoKK, "3302150000000001"}, {P::Nama, "BUDI SANTOSO"},
                     {P::GelarDepan, "Drs."}, {P::GelarBelakang, "SH"},
                     {P::TanggalLahir, QDate(1980, 3, 10)}, {P::Alamat, "JL. MAWAR"},
                     {P::RT, "001"}, {P::RW, "002"}, {P::Dukuh, "KRAJAN"},
                     {P::Pekerjaan, "PETANI"}, {P::TempatKerja, "SAWAH"},
                     {P::NamaBapak, "KARSO"}, {P::NamaIbu, "SUMI"}});
        // The leading blank keeps this name out of a prefix search for "budi", so the matches for
        // that text are 000001, 000003 and 000005.
        addResident({{P::NoInduk, "000002"}, {P::KTP, "3302154505850002"}, {P::Nama, " BUDI"}});
        // The only NIK starting with 3301, so "3301" in the NIK column can lead nowhere else.
        addResident({{P::NoInduk, "000003"}, {P::KTP, "3301011111900003"}, {P::Nama, "BUDIMAN"}});
        // Decoy for the next row: if "%" or "_" worked as wildcards, "gang 50%" and "gang 50_"
        // would both stop here, as this row comes first.
        addResident({{P::NoInduk, "000004"}, {P::KTP, "3302150101010004"},
                     {P::Nama, "SITI AMINAH"}, {P::Alamat, "GANG 50XYA"}});
        addResident({{P::NoInduk, "000005"}, {P::KTP, "3302150202020005"},
                     {P::Nama, "BUDI SETIAWAN"}, {P::Alamat, "GANG 50%_A"}});
        // No name at all (null), and the last record of the register.
        addResident({{P::NoInduk, "000006"}, {P::KTP, "3302150303030006"}});
    }
};

TEST_F(SearchWindow, ActivationSetsThePlainSearchAndTheDefaultColumn) {
    Frm_cari* f = openCari();
    EXPECT_TRUE(f->caption().startsWith(
        "Mencari data Penduduk pada Program Kependudukan oleh PAMULO Versi "));
    EXPECT_EQ(f->l_index->text(), "Lihat PerKK");
    EXPECT_EQ(f->Masuk->text(), "Melihat Rincian KK");
    EXPECT_EQ(f->Command4->text(), "Keluar");
    ASSERT_EQ(f->Combo1->count(), 5);
    EXPECT_EQ(f->Combo1->itemText(2), "NIK");
    EXPECT_EQ(f->Combo2->itemText(2), "2");
    EXPECT_EQ(f->Combo1->currentText(), "Nama");
    EXPECT_EQ(f->searchField(), P::Nama);
    EXPECT_EQ(currentInduk(f), "000001");   // the register at its first record

    // The user's choice stays when he comes back to the window.
    ui::setListIndex(f->Combo1, ColNIK);
    EXPECT_EQ(f->searchField(), P::KTP);
    // Takes the active state away from the window, so that the activate() after it counts as a
    // return and not as the first opening.
    ui::ActiveForm::activate(nullptr);
    f->activate();
    EXPECT_EQ(f->Combo1->currentText(), "NIK");
    // Combo2 runs parallel to Combo1: the same index must stay selected in both.
    EXPECT_EQ(f->Combo2->currentIndex(), ColNIK);
    EXPECT_EQ(f->searchField(), P::KTP);
}

TEST_F(SearchWindow, ThePlainSearchKeepsItsButtonCaptionAtEveryActivation) {
    Frm_cari* f = openCari();
    ASSERT_EQ(f->Masuk->text(), "Melihat Rincian KK");
    // After the first activation l_index is no longer empty but holds "Lihat PerKK". A later
    // activation that took this for a picker mode would caption the button "Memasukkan ke \nLihat
    // PerKK".
    for (int again = 0; again < 2; ++again) {
        ui::ActiveForm::activate(nullptr);
        f->activate();
        EXPECT_EQ(f->l_index->text(), "Lihat PerKK");
        EXPECT_EQ(f->Masuk->text(), "Melihat Rincian KK") << again;
    }
}

TEST_F(SearchWindow, PickerModeCaptionsTheHandOverButton) {
    // openCari() writes the mode into l_index before showing the window, so the activation already
    // finds it there.
    Frm_cari* f = openCari(QStringLiteral("Data Bapak"));
    EXPECT_EQ(f->l_index->text(), "Data Bapak");
    EXPECT_EQ(f->Masuk->text(), "Memasukkan ke \nData Bapak");
}

TEST_F(SearchWindow, DefaultColumnOutsideTheListComparesFieldZero) {
    // Must be set before the window opens, where the default column is chosen. The list has
    // indexes 0 to 4, so 9 selects nothing.
    setSeting({{Setingan::KolomCari, 9}});
    Frm_cari* f = openCari();
    EXPECT_EQ(f->Combo1->currentIndex(), -1);
    EXPECT_EQ(f->searchField(), 0);
    typeSearch(f, QStringLiteral("000003"));   // field 0 holds the register number
    EXPECT_EQ(currentInduk(f), "000003");
}

TEST_F(SearchWindow, PrefixSearchByColumn) {
    // An empty third value means that no resident is expected, as currentInduk() gives an empty
    // text without a current one. Where several rows fit, the first in the register wins: "BUDI S"
    // fits 000001 and 000005 and gives 000001.
    const struct { int column; const char* typed; const char* induk; } cases[] = {
        {ColNama, "bud", "000001"},
        {ColNama, "BUDI S", "000001"},
        {ColNama, "budi", "000001"},        // " BUDI" (leading blank) does not begin with it
        {ColNama, "budim", "000003"},
        {ColNama, "   ", "000001"},         // blanks only: the first record
        {ColNama, "xyz", ""},               // no match: no current resident
        {ColNama, " budi ", "000001"},      // the typed text is trimmed
        {ColNIK, "3301", "000003"},
        {ColNIK, "33021545", "000002"},
        {ColInduk, "000004", "000004"},
        {ColAlamat, "gang 50%", "000005"},  // "%" is a plain character
        {ColAlamat, "gang 50_", ""},        // so is "_"
        {ColAlamat, "gang 50x", "000004"},
    };
    Frm_cari* f = openCari();
    // One window serves all the cases, so each also shows that the result does not depend on where
    // the case before it left the register, be it on a later row or past the end.
    for (const auto& c : cases) {
        ui::setListIndex(f->Combo1, c.column);
        typeSearch(f, QString::fromUtf8(c.typed));
        EXPECT_EQ(currentInduk(f), QString::fromUtf8(c.induk))
            << "column " << c.column << " text '" << c.typed << "'";
        // The grid selection and the register position must name the same row; after a search
        // without a match the register stands past its end.
        if (f->hasCurrent())
            EXPECT_EQ(f->DBGrid1->currentRowIndex(), f->dt_penduduk()->position());
        else
            EXPECT_TRUE(f->dt_penduduk()->eof());
    }
}

TEST_F(SearchWindow, NavigationArrowsMoveTheRegisterAndStopAtItsEnds) {
    Frm_cari* f = openCari();
    // Already on the first record: the step back must leave it there and not run before the start.
    f->navPrevious->click();
    EXPECT_EQ(currentInduk(f), "000001");
    f->navNext->click();
    EXPECT_EQ(currentInduk(f), "000002");
    EXPECT_EQ(f->DBGrid1->currentRowIndex(), 1);
    f->navLast->click();
    EXPECT_EQ(currentInduk(f), "000006");
    f->navNext->click();
    EXPECT_EQ(currentInduk(f), "000006");
    // The handler is called directly instead of waiting for the timer; the caption is read only
    // after it has run.
    f->Timer1_Timer();
    EXPECT_EQ(f->navCaption->text(), "000006");
    f->navFirst->click();
    EXPECT_EQ(currentInduk(f), "000001");
    // A user's click on a grid row makes it the current resident.
    f->DBGrid1->setCurrentRowIndex(3);
    EXPECT_EQ(currentInduk(f), "000004");
}

TEST_F(SearchWindow, EveryKeyReleaseSearchesFromTheFirstRecord) {
    Frm_cari* f = openCari();
    // This row itself begins with "budi", so a search that started from the current record would
    // stay on 000005 instead of going back to 000001.
    f->moveTo(4);   // BUDI SETIAWAN
    typeSearch(f, QStringLiteral("budi"));
    EXPECT_EQ(currentInduk(f), "000001");
    // An empty box changes nothing.
    f->moveTo(3);
    // An empty text differs from one of blanks only: the blanks lead to the first record, as the
    // prefix cases show, while this leaves the current one alone.
    typeSearch(f, QString());
    EXPECT_EQ(currentInduk(f), "000004");
}

TEST_F(SearchWindow, KeyReleasesInTheSearchBoxSearchAndEscCloses) {
    Frm_cari* f = openCari();
    // The keys go to the widget with the focus, so this test goes through the real key handling,
    // unlike typeSearch(), which calls cariAwal() itself.
    f->Txt_cari->setFocus();
    ui::typeText(QStringLiteral("sit"));
    EXPECT_EQ(f->Txt_cari->text(), "sit");
    EXPECT_EQ(currentInduk(f), "000004");
    ui::sendKey(Qt::Key_Escape);
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<Frm_cari>(), nullptr);
}

TEST_F(SearchWindow, FindNextAsksAboutEachMatchUntilThePastTheLast) {
    Frm_cari* f = openCari();
    typeSearch(f, QStringLiteral("budi"));
    // One answer for each match: 000001, 000003 and 000005. The third Yes finds nothing further
    // and runs past the end without a fourth question.
    boxes->push(ui::Answer::Yes);
    boxes->push(ui::Answer::Yes);
    boxes->push(ui::Answer::Yes);
    // Puts the focus elsewhere first; otherwise finding it in the search box afterwards would
    // prove nothing.
    f->DBGrid1->setFocus();
    f->LanJut();
    ASSERT_EQ(boxes->boxes.size(), 3u) << boxes->describe().toStdString();
    const auto& q = boxes->boxes[0];
    // Each choice under the word its button shows.
    EXPECT_EQ(q.text, "Ingin lihat Nama berikutnya dgn huruf depan BUDI\r\nYa = Cari lagi\r\n"
                      "Tidak = Masukkan ke Rincian Penduduk\r\nBatal = Batal lanjut");
    EXPECT_EQ(q.title, "Pertanyaan");
    EXPECT_EQ(q.buttons, ui::YesNoCancel);
    EXPECT_EQ(q.icon, ui::Information);
    // Past the last match: no current resident, the focus back in the search box.
    EXPECT_FALSE(f->hasCurrent());
    EXPECT_EQ(f->focusWidget(), f->Txt_cari);
    f->Timer1_Timer();
    // The tag holds the zero-based row of the current resident ("0" for the first), and "-1" when
    // there is none.
    EXPECT_EQ(f->dt_pendudukTag, "-1");
    // A find-next with no current resident asks nothing.
    f->LanJut();
    EXPECT_EQ(boxes->boxes.size(), 3u);
}

TEST_F(SearchWindow, FindNextVisitsTheMatchesInRegisterOrder) {
    Frm_cari* f = openCari();
    typeSearch(f, QStringLiteral("budi"));
    QStringList asked;
    // The hook runs while the question is open, so it records the resident being asked about,
    // before the answer moves the register.
    boxes->whileOpen = [&](const ui::ScriptedDialogs::Box&) { asked << currentInduk(f); };
    boxes->push(ui::Answer::Yes);
    boxes->push(ui::Answer::Cancel);
    f->LanJut();
    EXPECT_EQ(asked, (QStringList{"000001", "000003"}));
    // Cancel keeps the record asked about; the next Enter asks about it again.
    EXPECT_EQ(currentInduk(f), "000003");
    boxes->push(ui::Answer::Cancel);
    boxes->push(ui::Answer::Cancel);
    // The Return keys below go to the search box, where each one starts a find-next with a
    // question of its own; hence the two Cancel answers.
    f->Txt_cari->setFocus();
    ui::sendKey(Qt::Key_Return);
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(asked, (QStringList{"000001", "000003", "000003", "000003"}));
}

TEST_F(SearchWindow, FindNextWithAnEmptyBoxAsksAboutEveryRecord) {
    Frm_cari* f = openCari();
    QStringList asked;
    boxes->whileOpen = [&](const ui::ScriptedDialogs::Box&) { asked << currentInduk(f); };
    // One Yes for each resident, including 000006 without a name: an empty prefix fits a null name
    // here too. With fewer answers the next question would count as an unexpected box.
    for (int i = 0; i < 6; ++i) boxes->push(ui::Answer::Yes);
    f->LanJut();
    EXPECT_EQ(asked, (QStringList{"000001", "000002", "000003", "000004", "000005", "000006"}));
    EXPECT_FALSE(f->hasCurrent());
}

TEST_F(SearchWindow, FindNextNoHandsTheResidentOverAndCloses) {
    QStringList handed;
    // The receiver is registered under the same text that openCari() then sets as the mode; this
    // is how the window finds it.
    agi::wire(QStringLiteral("Pindah"),
              [&](const agi::Resident& r) { handed << r.text(P::NoInduk); });
    Frm_cari* f = openCari(QStringLiteral("Pindah"));
    typeSearch(f, QStringLiteral("budi"));
    // Yes passes over 000001 and moves to 000003; No then hands over the resident being asked
    // about, so 000001 must not show up in the list.
    boxes->push(ui::Answer::Yes);
    boxes->push(ui::Answer::No);
    f->LanJut();
    EXPECT_EQ(handed, QStringList{"000003"});
    EXPECT_EQ(boxes->boxes.size(), 2u);
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<Frm_cari>(), nullptr);
}

TEST_F(SearchWindow, DetailPanelShowsTheCurrentResident) {
    Frm_cari* f = openCari();
    f->Timer1_Timer();
    EXPECT_EQ(f->l_nama->text(), "Drs. BUDI SANTOSO, SH");
    // The label names do not tell their content: l_kelamin shows the NIK and l_agama the number
    // from NoKK.
    EXPECT_EQ(f->l_kelamin->text(), "3302151003800001");
    EXPECT_EQ(f->l_agama->text(), "3302150000000001");
    // The age is the difference of the years alone: the fixture's clock stands in 2012, and 2012 -
    // 1980 = 32.
    EXPECT_EQ(f->l_usia->text(), "10-03-1980 / 32 Tahun");
    EXPECT_EQ(f->l_kerja->text(), "PETANI SAWAH");
    // Made up of RT, RW and Dukuh; the street in Alamat ("JL. MAWAR") does not appear.
    EXPECT_EQ(f->l_alamat->text(), "001/002 KRAJAN");
    EXPECT_EQ(f->l_ortu->text(), "KARSO + SUMI");
    EXPECT_EQ(f->dt_pendudukTag, "0");
    // Before the birthday of the year the age is the same.
    office->clock().set(QDateTime(QDate(2012, 1, 2), QTime(8, 0)));
    f->Timer1_Timer();
    // On 2 January the birthday of 10 March is still to come, so full years would give 31; the
    // panel keeps to 2012 - 1980 = 32.
    EXPECT_EQ(f->l_usia->text(), "10-03-1980 / 32 Tahun");
    // Without titles the name stands alone.
    typeSearch(f, QStringLiteral("budim"));
    f->Timer1_Timer();
    EXPECT_EQ(f->l_nama->text(), "BUDIMAN");
    EXPECT_EQ(f->dt_pendudukTag, "2");
    f->Txt_cari->setText(QStringLiteral("budim"));
    f->Timer1_Timer();
    // The caption repeats the text as typed, in small letters, whereas the find-next question
    // shows it in capitals.
    EXPECT_EQ(f->Command2->text(), "Nama depan \nbudim\nselanjutnya");
}

TEST_F(SearchWindow, PhotoFromTheResidentsFolderOrTheVillageFolder) {
    const QString village = office->path(QStringLiteral("foto_desa"));
    const QString own = office->path(QStringLiteral("foto_sendiri"));
    QDir().mkpath(village);
    QDir().mkpath(own);
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(village + "/foto1.jpg", "JPG"));
    ASSERT_TRUE(picture.save(own + "/foto2.jpg", "JPG"));
    setSeting({{Setingan::FolderPhoto, village}});
    // This row names a file but no folder, so the folder from the settings applies; the next one
    // has its own folder, which goes before the settings.
    penduduk->update(QString::fromLatin1(P::Table), db::Criteria::eq(P::NoInduk, "000001"),
                     {{P::FilePhoto, "foto1.jpg"}});
    penduduk->update(QString::fromLatin1(P::Table), db::Criteria::eq(P::NoInduk, "000003"),
                     {{P::FolderPhotoDanTTD, own}, {P::FilePhoto, "foto2.jpg"}});
    // Seen from the village folder this path leads to a picture that does exist, so a missing file
    // cannot be the reason why it is not shown.
    penduduk->update(QString::fromLatin1(P::Table), db::Criteria::eq(P::NoInduk, "000004"),
                     {{P::FilePhoto, "../foto_sendiri/foto2.jpg"}});
    Frm_cari* f = openCari();
    f->Timer1_Timer();
    // Both sides are normalised, so that a different spelling of the same path does not fail the
    // test.
    EXPECT_EQ(QDir::cleanPath(f->Image1->path()), QDir::cleanPath(village + "/foto1.jpg"));
    typeSearch(f, QStringLiteral("budim"));
    f->Timer1_Timer();
    EXPECT_EQ(QDir::cleanPath(f->Image1->path()), QDir::cleanPath(own + "/foto2.jpg"));
    // A file name that leaves the photo folder shows no picture.
    typeSearch(f, QStringLiteral("siti"));
    f->Timer1_Timer();
    EXPECT_FALSE(f->Image1->path().endsWith("foto2.jpg"));
}

// A row from another program naming a folder of this machine outside the office: its picture
// there is not shown, the placeholder is; likewise a photo folder of the settings outside it.
TEST_F(SearchWindow, APictureOutsideTheOfficeFolderIsNotShown) {
    // Built from office->dir() and not with office->path(), which places it beside the office's
    // own files. The picture saved there is a real one, so only its location can keep it from
    // being shown.
    const QString outside = office->dir() + QStringLiteral("/luar");
    QDir().mkpath(outside);
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(outside + "/x3.jpg", "JPG"));
    // Each pass names the outside folder in one place and empties the other, so that the two
    // sources are tested separately.
    for (const bool ownFolder : {true, false}) {
        SCOPED_TRACE(ownFolder ? "the resident's folder" : "the settings' folder");
        setSeting({{Setingan::FolderPhoto, ownFolder ? QString() : outside}});
        penduduk->update(QString::fromLatin1(P::Table), db::Criteria::eq(P::NoInduk, "000001"),
                         {{P::FolderPhotoDanTTD, ownFolder ? outside : QString()}, {P::FilePhoto, "x3.jpg"}});
        Frm_cari* f = openCari();
        f->Timer1_Timer();
        // The picture was given to 000001 only; with another resident current the checks below
        // would pass for the wrong reason.
        ASSERT_EQ(currentInduk(f), "000001");
        EXPECT_FALSE(f->Image1->path().startsWith(outside)) << f->Image1->path().toStdString();
        EXPECT_EQ(QDir::cleanPath(f->Image1->path()), QDir::cleanPath(office->path("Kosong.gbr")));
        // The window is closed and disposed of so that the second pass starts with a new one under
        // the changed settings.
        f->unload();
        ui::flushDeletedForms();
    }
}

TEST_F(SearchWindow, DoubleClickInAPickerModeOnlyMarksTheRow) {
    int calls = 0;
    agi::wire(QStringLiteral("Pindah"), [&](const agi::Resident&) { ++calls; });
    Frm_cari* f = openCari(QStringLiteral("Pindah"));
    f->DBGrid1_DblClick();
    EXPECT_EQ(calls, 0);
    // The tag keeps the register number of the marked row, which lets the timer notice when the
    // current resident is another one.
    EXPECT_EQ(f->dt_posisiTag, "000001");
    EXPECT_EQ(f->marqueeStyle, 6);
    const QString marked = f->DBGrid1->styleSheet();
    EXPECT_FALSE(marked.isEmpty());   // the grid shows the other marking
    f->Timer1_Timer();
    EXPECT_EQ(f->marqueeStyle, 6);   // same row: the marking stays
    EXPECT_EQ(f->DBGrid1->styleSheet(), marked);
    // Moving alone does not remove the marking; the next timer run sees the other row, goes back
    // from style 6 to 4 and empties the tag.
    f->moveTo(1);
    f->Timer1_Timer();
    EXPECT_EQ(f->marqueeStyle, 4);
    EXPECT_TRUE(f->DBGrid1->styleSheet().isEmpty());
    EXPECT_EQ(f->dt_posisiTag, "");
    EXPECT_EQ(forms::find<Frm_cari>(), f);
    // A character typed on the grid hands over at once; a key that types nothing does not.
    f->DBGrid1->setFocus();
    // An arrow key carries no text, so it only moves on the grid; the letter sent after it is what
    // triggers the hand-over.
    ui::sendKey(Qt::Key_Down);
    EXPECT_EQ(calls, 0);
    ui::sendKey(Qt::Key_K);
    EXPECT_EQ(calls, 1);
}

TEST_F(SearchWindow, TabOnTheGridMovesOnAndHandsNothingOver) {
    int calls = 0;
    agi::wire(QStringLiteral("Pindah"), [&](const agi::Resident&) { ++calls; });
    Frm_cari* f = openCari(QStringLiteral("Pindah"));
    f->DBGrid1->setFocus();
    // If the key went to another widget, the zero calls below would say nothing about the grid.
    ASSERT_EQ(ui::keyTarget(), f->DBGrid1);
    ui::sendKey(Qt::Key_Tab);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(forms::find<Frm_cari>(), f);
    // Tab has taken the focus off the grid, so it must be put back before Enter can act there.
    f->DBGrid1->setFocus();
    ui::sendKey(Qt::Key_Return);   // Enter types a character: the row is handed over
    EXPECT_EQ(calls, 1);
}

TEST_F(SearchWindow, DoubleClickInThePlainSearchOpensTheResidentForm) {
    Frm_cari* f = openCari();
    // Moves off the first record, so that the form opened below must take the current resident and
    // not simply the first.
    typeSearch(f, QStringLiteral("siti"));
    f->DBGrid1_DblClick();
    Frm_IsiPenduduk* r = forms::find<Frm_IsiPenduduk>();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->isVisible());
    EXPECT_EQ(r->txt_Induk->text(), "000004");
    EXPECT_EQ(r->TXT_NAMA->text(), "SITI AMINAH");
    // The search window closes itself once the resident form is open; it is looked up only after
    // the pending deletions are done.
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<Frm_cari>(), nullptr);
}

TEST_F(SearchWindow, ClosingFromTheMenuMaximisesTheMainWindow) {
    Menu_Utama* m = menuWithTerms();
    // Starts from minimised, so that the maximised state can only come from the closing.
    m->setFormState(ui::WindowState::Minimized);
    Frm_cari* f = openCari();
    // The caption of Command4 doubles as the marker that the window was opened from the menu. It
    // is set after openCari(), because a newly opened window shows "Keluar".
    f->Command4->setText(QStringLiteral("Ke Menu"));
    f->Command4->click();
    EXPECT_EQ(m->formState(), ui::WindowState::Maximized);

    // Opened without the marker, closing leaves the main window as it is.
    m->setFormState(ui::WindowState::Minimized);
    // Disposes of the first window before the next is requested, so that the marker on its button
    // does not carry over.
    ui::flushDeletedForms();
    f = openCari();
    f->unload();
    EXPECT_EQ(m->formState(), ui::WindowState::Minimized);
}

TEST_F(SearchWindow, EachOpeningStartsInThePlainSearch) {
    // The mode and captions of this first window must be gone in the second: a leftover "DPT"
    // would turn a plain search into a picker.
    Frm_cari* f = openCari(QStringLiteral("DPT"));
    f->unload();
    ui::flushDeletedForms();
    f = openCari();
    EXPECT_EQ(f->l_index->text(), "Lihat PerKK");
    EXPECT_EQ(f->Command4->text(), "Keluar");
}

}  // namespace
}  // namespace searchtest
