// The roads of the resident form: "Data Awal" from the main menu, a newcomer to the register typed
// from the NIK to the remark with Enter from box to box, saved; found again by number; deleted; a
// correction from the family card that tells the picture names it did not store.

#include "road_fixture.h"

#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"
#include "family/Frm_RincianKK.h"
#include "register/Frm_IsiPenduduk.h"
#include "shell/Frm_Pasword.h"

namespace {

using road::at;
using road::Road;

using ResidentRoad = Road;

TEST_F(ResidentRoad, DataAwalANewResidentByEnterFromBoxToBoxSavedFoundAndDeleted) {
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    chooseWithMouse(m, {"pndk1", "mskdt_st", "pda_st"});   // "Kependudukan" > "Masukan Data" > "Data Awal"
    passGate("DataAwal");
    auto* f = forms::find<Frm_IsiPenduduk>();
    ASSERT_NE(f, nullptr) << "the gate opened no resident form";
    ASSERT_TRUE(road::waitFor([f] { return QApplication::activeWindow() == f; }));
    EXPECT_EQ(f->l_kode->text(), "DataAwal");
    EXPECT_FALSE(f->txt_Induk->isEnabled()) << "the number is proposed, not typed";
    road::shot(f, "resident-1-opened");
    EXPECT_EQ(focused(), "txt_KTP");

    // The NIK: the region prefix stands in the box; the rest typed, Enter proposes the number.
    click(f->txt_KTP);
    key(Qt::Key_End);
    enter(QStringLiteral("1505950007"));
    EXPECT_EQ(f->txt_KTP->text(), "3202101505950007");
    EXPECT_EQ(f->txt_Induk->text(), "000004");
    std::cerr << "focus " << focused().toStdString() << "\n";

    road::shot(f, "resident-1b-nik");
    // The name: the form is not blank (a number stands), so it asks about the quick search; No.
    click(f->TXT_NAMA);
    boxes->push(ui::Answer::No);
    enter(QStringLiteral("Dewi Kartika"));
    EXPECT_EQ(boxes->last().text, "Apakah pingin mencari yang nama depannya Dewi Kartika?");
    EXPECT_EQ(f->TXT_NAMA->text(), "DEWI KARTIKA");
    EXPECT_EQ(focused(), "txt_gelardpn");
    enter();
    EXPECT_EQ(focused(), "txt_gelarblk");
    enter();
    EXPECT_EQ(focused(), "txt_tempatlhr");
    enter(QStringLiteral("SUKABUMI"));
    EXPECT_EQ(focused(), "txt_tgllhr");
    road::date(QStringLiteral("15051995"));
    enter();
    EXPECT_EQ(f->txt_tgllhr->value(), QDate(1995, 5, 15));
    EXPECT_EQ(focused(), "txt_dukuh");
    enter(QStringLiteral("KRAJAN"));
    EXPECT_EQ(focused(), "txt_rw");
    enter();
    EXPECT_EQ(focused(), "txt_rt");
    enter();
    EXPECT_EQ(focused(), "TXT_ALAMAT");
    enter(QStringLiteral("Jl. Melati 3"));
    EXPECT_EQ(focused(), "txt_darah");
    enter();
    EXPECT_EQ(focused(), "txt_pekerjaan");
    enter(QStringLiteral("PEDAGANG"));
    EXPECT_EQ(focused(), "txt_tempatkerja");
    enter();
    EXPECT_EQ(focused(), "txt_status");
    enter(QStringLiteral("BELUM KAWIN"));
    EXPECT_EQ(focused(), "txt_nostatus");
    enter();
    EXPECT_EQ(focused(), "txt_pendidikan");
    enter(QStringLiteral("SLTA"));
    EXPECT_EQ(focused(), "txt_tempatdidik");
    enter();
    EXPECT_EQ(focused(), "txt_agama");
    enter(QStringLiteral("ISLAM"));
    EXPECT_EQ(focused(), "txt_suku");
    enter(QStringLiteral("SUNDA"));
    EXPECT_EQ(focused(), "txt_kelamin");
    enter(QStringLiteral("PEREMPUAN"));
    EXPECT_EQ(focused(), "txt_warga");
    enter(QStringLiteral("WNI"));
    EXPECT_EQ(focused(), "txt_nosbkri");
    for (const char* next : {"txt_skgantinama", "txt_namalama", "txt_skppt", "txt_NIOasing", "txt_tmptinggal",
                             "txt_tempatskrg", "txt_indukbpk"}) {
        enter();
        EXPECT_EQ(focused(), next);
    }
    // The parents by register number: the father's card becomes hers.
    enter(QStringLiteral("3"));
    EXPECT_EQ(f->txt_namabpk->text(), "KARTA");
    EXPECT_EQ(f->txt_nokk->text(), "3202000000000003");
    EXPECT_EQ(focused(), "txt_ktpibu");
    click(f->txt_indukibu);
    enter(QStringLiteral("2"));
    EXPECT_EQ(f->txt_namaibu->text(), "SITI");
    EXPECT_EQ(focused(), "txt_nokk");
    retype(f->txt_nokk, QStringLiteral("3202000000000003"));
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), "txt_urutkk");
    EXPECT_EQ(f->txt_urutkk->currentText(), "2");
    enter();
    EXPECT_EQ(focused(), "txt_posisi");
    // The card's order proposed the head's place; the child's is chosen from the list.
    pick(f->txt_posisi, QStringLiteral("ANAK"));
    EXPECT_EQ(focused(), "txt_posisi");
    enter();
    EXPECT_EQ(focused(), "txt_kelainan");
    enter();
    EXPECT_EQ(focused(), "txt_ket1");
    road::shot(f, "resident-2-filled");
    ASSERT_TRUE(road::waitFor([f] { return f->Simpan->isEnabled(); })) << "the entry is not complete";
    enter(QStringLiteral("Data awal"));
    EXPECT_EQ(focused(), "Simpan");
    key(Qt::Key_Space);
    const auto pend = rows();
    ASSERT_EQ(pend.size(), 4u);
    EXPECT_EQ(at(pend[3], Penduduk::NoInduk), "000004");
    EXPECT_EQ(at(pend[3], Penduduk::KTP), "3202101505950007");
    EXPECT_EQ(at(pend[3], Penduduk::Nama), "DEWI KARTIKA");
    EXPECT_EQ(at(pend[3], Penduduk::TempatLahir), "SUKABUMI");
    EXPECT_EQ(pend[3][Penduduk::TanggalLahir].toDate(), QDate(1995, 5, 15));
    EXPECT_EQ(at(pend[3], Penduduk::Dukuh), "KRAJAN");
    EXPECT_EQ(at(pend[3], Penduduk::Alamat), "Jl. Melati 3");
    EXPECT_EQ(at(pend[3], Penduduk::NamaBapak), "KARTA");
    EXPECT_EQ(at(pend[3], Penduduk::NamaIbu), "SITI");
    EXPECT_EQ(at(pend[3], Penduduk::NoKK), "3202000000000003");
    EXPECT_EQ(at(pend[3], Penduduk::UrutKK), "2");
    road::shot(f, "resident-3-saved");

    // Found again by her NIK.
    boxes->clear();
    retype(f->txt_KTP, QStringLiteral("3202101505950007"));
    key(Qt::Key_Return);
    EXPECT_EQ(f->TXT_NAMA->text(), "DEWI KARTIKA");
    EXPECT_EQ(f->txt_Induk->text(), "000004");
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    road::shot(f, "resident-4-found");

    // Deleted: the population password followed by her number, then the question.
    ASSERT_TRUE(road::waitFor([f] { return f->C_hapus->isEnabled(); }));
    click(f->C_hapus);
    boxes->push(ui::Answer::Yes);
    auto* gate = forms::find<Frm_Pasword>();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->l_index->text(), "PaswordPenduduk");
    ASSERT_TRUE(road::waitFor([gate] { return QApplication::activeWindow() == gate; }));
    enter(QString::fromUtf8(TempOffice::Password) + QStringLiteral("000004"));
    ui::flushDeletedForms();
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().text, "Apakah yakin data DEWI KARTIKA akan dihapus");
    EXPECT_EQ(rows().size(), 3u);
    const auto gone = rows(DataYangDihapus::Table);
    ASSERT_EQ(gone.size(), 1u);
    EXPECT_EQ(at(gone[0], Penduduk::NoInduk), "000004");
    EXPECT_EQ(at(gone[0], Penduduk::Nama), "DEWI KARTIKA");
}

// A correction in "Data Awal": the resident found by NIK, her address changed, Simpan; the gate
// closed with Alt+F4 (the window manager's close) gives the form back with the change in it, and
// the next Simpan through the gate saves it.
TEST_F(ResidentRoad, AGateClosedWithAltF4GivesTheCorrectionBack) {
    using namespace Penduduk;
    addResident("000004", "3202104512920004", "RATNA",
                {{NoKK, "3202000000000004"}, {UrutKK, "1"}, {PosisiDalamKK, 0},
                 {JenisKelamin, "P"}, {TempatLahir, "SUKABUMI"}, {TanggalLahir, QDate(1992, 12, 5)},
                 {Kewargaan, "WNI"}, {Pekerjaan, "PEDAGANG"}, {Status, "KAWIN"}, {Pendidikan, "SLTA"},
                 {NamaBapak, "DARMA"}, {NamaIbu, "ENTIN"}, {RT, "003"}, {RW, "001"},
                 {Dukuh, "KRAJAN"}, {Desa, "SUKAMAJU"}, {Kecamatan, "CIREUNGHAS"},
                 {Kabupaten, "SUKABUMI"}, {Propinsi, "JAWA BARAT"}, {Suku, "SUNDA"}});
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    chooseWithMouse(m, {"pndk1", "mskdt_st", "pda_st"});   // "Kependudukan" > "Masukan Data" > "Data Awal"
    passGate("DataAwal");
    auto* f = forms::find<Frm_IsiPenduduk>();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(road::waitFor([f] { return QApplication::activeWindow() == f; }));
    retype(f->txt_KTP, QStringLiteral("3202104512920004"));
    key(Qt::Key_Return);
    ASSERT_EQ(f->TXT_NAMA->text(), "RATNA");
    retype(f->TXT_ALAMAT, QStringLiteral("Jl. Kenanga 7"));
    ASSERT_TRUE(road::waitFor([f] { return f->Simpan->isEnabled(); }));
    boxes->clear();
    click(f->Simpan);

    QPointer<Frm_Pasword> gate = forms::find<Frm_Pasword>();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->l_index->text(), "savePenduduk");
    ASSERT_TRUE(road::waitFor([gate] { return gate && QApplication::activeWindow() == gate; }));
    EXPECT_FALSE(f->isEnabled());
    key(Qt::Key_F4, Qt::AltModifier);
    ASSERT_TRUE(road::waitFor([gate] { return !gate || !gate->isVisible(); })) << "Alt+F4 left the gate";
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<Frm_Pasword>(), nullptr);
    ASSERT_TRUE(road::waitFor([f] { return f->isEnabled(); })) << "the resident form stays grey";
    EXPECT_EQ(f->TXT_ALAMAT->text(), "Jl. Kenanga 7");
    EXPECT_EQ(at(rows()[3], Alamat), "") << "nothing saved without the gate";
    EXPECT_EQ(forms::find<Menu_Utama>(), m);

    // Simpan again: the gate, the population password and her number.
    click(f->Simpan);
    gate = forms::find<Frm_Pasword>();
    ASSERT_NE(gate, nullptr);
    ASSERT_TRUE(road::waitFor([gate] { return gate && QApplication::activeWindow() == gate; }));
    enter(QString::fromUtf8(TempOffice::Password) + QStringLiteral("000004"));
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<Frm_Pasword>(), nullptr);
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(at(rows()[3], Alamat), "Jl. Kenanga 7") << boxes->describe().toStdString();
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
}

// A resident whose NIK another program stored as a path, corrected from her family card: the
// photo and signature names that follow the NIK are no file names, so the save stores none, and
// the clerk reads which once the row is saved.
TEST_F(ResidentRoad, ACorrectionTellsThePictureNamesItDidNotStore) {
    using namespace Penduduk;
    const QString nik = QStringLiteral("3202/../../x");
    addResident("000005", nik, "RATNA",
                {{NoKK, "3202000000000005"}, {UrutKK, "1"}, {PosisiDalamKK, 0},
                 {JenisKelamin, "P"}, {TempatLahir, "SUKABUMI"}, {TanggalLahir, QDate(1992, 12, 5)},
                 {Kewargaan, "WNI"}, {Pekerjaan, "PEDAGANG"}, {Status, "KAWIN"}, {Pendidikan, "SLTA"},
                 {NamaBapak, "DARMA"}, {NamaIbu, "ENTIN"}, {RT, "003"}, {RW, "001"},
                 {Dukuh, "KRAJAN"}, {Desa, "SUKAMAJU"}, {Kecamatan, "CIREUNGHAS"},
                 {Kabupaten, "SUKABUMI"}, {Propinsi, "JAWA BARAT"}, {Suku, "SUNDA"},
                 {FilePhoto, "foto.jpg"}, {FileTTD, "fotoT.jpg"}});
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    boxes->pushText(QStringLiteral("3202000000000005"));   // the card the view asks for
    auto* card = forms::get<Frm_RincianKK>();
    card->show();
    ASSERT_TRUE(road::waitFor([card] { return card->isVisible() && QTest::qWaitForWindowExposed(card, 50); }))
        << boxes->describe().toStdString();
    ASSERT_TRUE(road::clickCell(card->DBGrid1, 0, 0));   // her row
    ASSERT_TRUE(road::waitFor([card] { return card->Command2->isEnabled(); }));
    click(card->Command2);   // "Pembetulan Data"
    auto* gate = forms::find<Frm_Pasword>();
    ASSERT_NE(gate, nullptr) << "no password gate";
    ASSERT_TRUE(road::waitFor([gate] { return QApplication::activeWindow() == gate; }));
    click(gate->txt_pasword);
    enter(QString::fromUtf8(TempOffice::Password));
    ui::flushDeletedForms();
    auto* f = forms::find<Frm_IsiPenduduk>();
    ASSERT_NE(f, nullptr) << boxes->describe().toStdString();
    ASSERT_TRUE(road::waitFor([f] { return QApplication::activeWindow() == f; }));
    ASSERT_EQ(f->TXT_NAMA->text(), "RATNA");
    // The form names the pictures after the NIK at its next moment, as the person sees it.
    ASSERT_TRUE(road::waitFor([&] { return f->txt_file->text() == nik; })) << f->txt_file->text().toStdString();
    retype(f->TXT_ALAMAT, QStringLiteral("Jl. Kenanga 7"));
    ASSERT_TRUE(road::waitFor([f] { return f->Simpan->isEnabled(); }));
    boxes->clear();
    boxes->push(ui::Answer::Ok);
    boxes->pushText(QStringLiteral("3202000000000005"));   // the family card view, back, asks again
    click(f->Simpan);
    ui::flushDeletedForms();
    const auto all = rows();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(at(all[3], Alamat), "Jl. Kenanga 7") << boxes->describe().toStdString();
    EXPECT_EQ(at(all[3], FilePhoto), "");
    EXPECT_EQ(at(all[3], FileTTD), "");
    const auto told = boxes->ofKind(ui::BoxKind::Message);
    ASSERT_EQ(told.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(told[0].text, "Data tersimpan, tetapi nama file foto dan tanda tangan berikut tidak disimpan:\r\n"
                            "foto nama " + nik + ".jpg bukan nama berkas\r\n"
                            "tanda tangan nama " + nik + "T.jpg bukan nama berkas");
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
}

// A resident called up from the main window (F3, the form's mode "New") and her name retyped: the
// question about the quick search answered from the keyboard, Enter goes on through the titles,
// the birth place and the birth date to the hamlet, and nothing typed lands where it should not.
TEST_F(ResidentRoad, AfterTheNameQuestionEnterGoesOnFromTheBirthPlace) {
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    shortcut(m, Qt::Key_F3);
    auto* f = forms::find<Frm_IsiPenduduk>();
    ASSERT_NE(f, nullptr) << "F3 opened no resident form";
    EXPECT_EQ(f->l_kode->text(), "New");
    click(f->txt_Induk);
    enter(QStringLiteral("2"));
    ASSERT_EQ(f->TXT_NAMA->text(), "SITI");

    // Her full name; Enter asks about the quick search, No from the keyboard.
    click(f->TXT_NAMA);
    key(Qt::Key_End);
    boxes->push(ui::Answer::No);
    enter(QStringLiteral(" Aminah"));
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().title, "Informasi");
    EXPECT_EQ(f->TXT_NAMA->text(), "SITI AMINAH");
    EXPECT_EQ(focused(), "txt_gelardpn");
    enter();
    EXPECT_EQ(focused(), "txt_gelarblk");
    enter();
    EXPECT_EQ(focused(), "txt_tempatlhr");
    EXPECT_EQ(f->txt_tempatlhr->currentText(), "CIANJUR");
    enter();
    EXPECT_EQ(focused(), "txt_tgllhr") << "Enter in the birth place moves on";
    road::date(QStringLiteral("16081990"));
    enter();
    EXPECT_EQ(f->txt_tgllhr->value(), QDate(1990, 8, 16));
    EXPECT_EQ(focused(), "txt_dukuh") << "Enter after the birth date moves on";
    enter();
    EXPECT_EQ(focused(), "txt_rw");
    EXPECT_EQ(f->txt_tempatlhr->currentText(), "CIANJUR") << "nothing typed lands in the birth place";
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
}

// An entry typed into a list box and the box left with a click or Shift+Tab: the entry is taken
// and what hangs on it follows (the hamlet fills its RW list), but the keys go where the clerk put
// the focus, not to the box that a pick from the list moves on to.
TEST_F(ResidentRoad, AListEntryTypedAndTheBoxLeftTheKeysGoWhereTheClerkWent) {
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    shortcut(m, Qt::Key_F3);
    auto* f = forms::find<Frm_IsiPenduduk>();
    ASSERT_NE(f, nullptr) << "F3 opened no resident form";
    click(f->txt_Induk);
    enter(QStringLiteral("2"));
    ASSERT_EQ(f->TXT_NAMA->text(), "SITI");
    const QString noStatus = f->txt_nostatus->text(), schooling = f->txt_tempatdidik->text();
    // A click into the address, the keys typed at its end.
    const auto intoAddress = [f](const QString& keys) {
        click(f->TXT_ALAMAT);
        key(Qt::Key_End);
        type(keys);
    };

    // Status typed, then a click into the address and a few keys.
    ASSERT_GE(f->txt_status->findText(QStringLiteral("BELUM KAWIN")), 0);
    retype(f->txt_status, QStringLiteral("BELUM KAWIN"));
    intoAddress(QStringLiteral(" 7"));
    EXPECT_EQ(focused(), "TXT_ALAMAT");
    EXPECT_TRUE(f->TXT_ALAMAT->text().endsWith(" 7")) << f->TXT_ALAMAT->text().toStdString();
    EXPECT_EQ(f->txt_nostatus->text(), noStatus) << "the keys went to the marriage letter number";
    EXPECT_EQ(ui::listIndex(f->txt_status), f->txt_status->findText(QStringLiteral("BELUM KAWIN")))
        << "the entry typed is the choice";

    // Status typed again, Shift+Tab back to the religion, typed over.
    retype(f->txt_status, QStringLiteral("KAWIN"));
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), "txt_agama");
    type(QStringLiteral("KRISTEN"));
    EXPECT_EQ(f->txt_agama->currentText(), "KRISTEN");
    EXPECT_EQ(f->txt_nostatus->text(), noStatus);

    // The schooling typed, then a click into the address.
    retype(f->txt_pendidikan, QStringLiteral("SLTA/SEDERAJAT"));
    intoAddress(QStringLiteral("8"));
    EXPECT_EQ(focused(), "TXT_ALAMAT");
    EXPECT_EQ(f->txt_tempatdidik->text(), schooling) << "the keys went to the school";

    // The hamlet typed into an emptied address and left: its RW list is filled all the same.
    ASSERT_GE(f->txt_dukuh->findText(QStringLiteral("KRAJAN")), 0);
    for (QComboBox* c : {f->txt_rt, f->txt_rw, f->txt_dukuh}) ui::clearCombo(c);
    retype(f->txt_dukuh, QStringLiteral("KRAJAN"));
    intoAddress(QStringLiteral("9"));
    EXPECT_EQ(focused(), "TXT_ALAMAT");
    EXPECT_TRUE(f->TXT_ALAMAT->text().endsWith("89")) << f->TXT_ALAMAT->text().toStdString();
    EXPECT_EQ(f->txt_rw->currentText(), "001") << "the hamlet's RW list";
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
}

}  // namespace
