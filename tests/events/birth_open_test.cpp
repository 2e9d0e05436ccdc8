// The birth form: opening behind the gate, lists and defaults, the timer, the numbering aids,
// the NIK, the order in the family card, the RW/RT lists, the naming mode and the clearing.

#include "birth_fixture.h"

#include "common/NikSearch.h"
#include "common/RwRtLists.h"
#include "platform/ui/Keys.h"

namespace {

using birth::BirthForm;
using birth::Row;

QStringList items(const QComboBox* c) {
    QStringList out;
    for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
    return out;
}

TEST_F(BirthForm, FirstActivationPutsTheGateUpAndCancelClosesTheFormBackToTheMenu) {
    Frm_Kelahiran* f = opened();
    EXPECT_EQ(f->caption(), "Memasukkan data Kelahiran");
    auto* gate = forms::find<Frm_Pasword>();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->l_index->text(), "Lahir");
    EXPECT_FALSE(f->isEnabled());
    EXPECT_EQ(f->l_kode->text(), "OK");
    EXPECT_EQ(f->txt_kelamin->count(), 0);
    EXPECT_TRUE(f->txt_Induk->text().isEmpty());
    Menu_Utama* m = forms::find<Menu_Utama>();
    EXPECT_FALSE(m->isEnabled());

    // Cancelling the gate unloads the form: the menu comes back enabled and maximised.
    gate->tutup();
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<Frm_Kelahiran>(), nullptr);
    EXPECT_TRUE(m->isEnabled());
    EXPECT_EQ(m->formState(), ui::WindowState::Maximized);
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(rows(Kelahiran::Table).empty());
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

TEST_F(BirthForm, AdmittedFormFillsListsAndDefaultsOnceAndProposesTheNumbers) {
    addResident("000007", "3202100101800001", "A");
    addResident("12", "3202100101800002", "B");
    Frm_Kelahiran* f = form();
    EXPECT_EQ(forms::find<Frm_Pasword>(), nullptr);
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(f->l_kode->text(), "UNLOAD");
    EXPECT_EQ(items(f->txt_kelamin), QStringList({"LAKI-LAKI", "PEREMPUAN"}));
    EXPECT_EQ(items(f->txt_dukuh), QStringList({"KRAJAN", "CIBODAS"}));
    EXPECT_EQ(items(f->txt_posisi), QStringList({"KEPALA KELUARGA", "ANAK", "CUCU"}));
    EXPECT_EQ(items(f->txt_hubpelapor), QStringList({"KEPALA KELUARGA", "ISTRI", "ANAK", "CUCU"}));
    EXPECT_EQ(items(f->txt_kelainan), QStringList({"TIDAK ADA", "TUNA NETRA"}));
    // Defaults of "Set Kelahiran", and the birth number of the fixed kind TUNGGAL.
    EXPECT_EQ(f->txt_agama->currentText(), "ISLAM");
    EXPECT_EQ(f->txt_suku->currentText(), "JAWA");
    EXPECT_EQ(f->c_kelahiran->currentText(), "TUNGGAL");
    EXPECT_EQ(f->c_anakke->currentText(), "1");
    EXPECT_FALSE(f->c_anakke->isEnabled());
    // Settings: region, postcode, prefixes, extensions, citizenship.
    EXPECT_EQ(f->txt_desa->text(), "SUKAMAJU");
    EXPECT_EQ(f->txt_propinsi->text(), "JAWA BARAT");
    EXPECT_EQ(f->txt_kodepos->text(), "43193");
    EXPECT_EQ(f->txt_nokk->text(), "3202");
    EXPECT_EQ(f->txt_ktpibu->text(), "320210");
    EXPECT_EQ(f->txt_exe->currentText(), "jpg");
    EXPECT_EQ(f->txt_ettd->currentText(), "png");
    EXPECT_EQ(f->txt_warga->currentText(), "WNI");
    EXPECT_EQ(f->txt_tgllhr->value(), QDate(2026, 3, 2));
    EXPECT_EQ(f->txt_jamlair->text(), "09:30:15");
    {   // The birth time holds a time of day: nothing goes on after a whole time.
        f->txt_jamlair->end(false);
        f->txt_jamlair->setFocus();
        ui::typeText("04:15");
        EXPECT_EQ(f->txt_jamlair->text(), "09:30:15");
        f->txt_jamlair->setText("09:30:15");
        f->txt_Induk->setFocus();
    }
    // Register number 13, six wide, proposed in the box that holds the focus.
    EXPECT_EQ(f->txt_Induk->text(), "000013");
    EXPECT_EQ(ui::keyTarget(), f->txt_Induk);
    EXPECT_EQ(f->txt_Induk->selectedText(), "000013");

    // Returning three times: lists once each, defaults not re-applied, dates kept.
    f->txt_agama->setCurrentIndex(1);
    f->txt_tgllhr->setValue(QDate(2026, 2, 1));
    for (int i = 0; i < 3; ++i) {
        forms::get<Menu_Utama>()->activate();
        f->activate();
    }
    EXPECT_EQ(items(f->txt_kelamin).size(), 2);
    EXPECT_EQ(items(f->c_penolong), QStringList({"BIDAN", "DOKTER"}));
    EXPECT_EQ(items(f->txt_tempatlhr), QStringList({"SUKABUMI", "CIANJUR"}));
    EXPECT_EQ(f->txt_agama->currentText(), "KRISTEN");
    EXPECT_EQ(f->txt_tgllhr->value(), QDate(2026, 2, 1));
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

TEST_F(BirthForm, DefaultOutsideItsListCostsOnlyItsOwnBox) {
    set->update(QString::fromUtf8(SetKelahiran::Table), {},
                {{SetKelahiran::Agama, QVariant()}, {SetKelahiran::Dukuh, "9"},
                 {SetKelahiran::Status, "1"}});
    Frm_Kelahiran* f = form();
    EXPECT_EQ(f->txt_agama->currentText(), "");
    EXPECT_EQ(f->txt_dukuh->currentText(), "");
    EXPECT_EQ(f->txt_status->currentText(), "KAWIN");
    EXPECT_EQ(f->c_anakke->currentText(), "1");   // the birth number still follows
}

TEST_F(BirthForm, RegisterNumberProposal) {
    struct Case { std::vector<const char*> numbers; QVariant width; const char* want; };
    const Case cases[] = {
        {{}, 4, "0001"},
        {{"0007", "12", "0009"}, 4, "0013"},
        {{}, 0, "1"},
        {{"999"}, 3, "1000"},
        {{}, 12, "00000000001"},   // at most ten zeros
    };
    for (const Case& c : cases) {
        pdd->remove(QString::fromUtf8(Penduduk::Table), {});
        for (const char* n : c.numbers) addResident(n, "", "X");
        setSeting(Setingan::DigitInduk, c.width);
        Frm_Kelahiran* f = form();
        f->txt_Induk->setText("0042");
        f->autoInduk();
        EXPECT_EQ(f->txt_Induk->text(), c.want) << c.want;
        forms::unloadAll();
    }
    // A number once given to a resident who died is not proposed again.
    pdd->remove(QString::fromUtf8(Penduduk::Table), {});
    addResident("4", "", "X");
    addResident("5", "", "DEAD", {}, Meninggal::Table);
    setSeting(Setingan::DigitInduk, 0);
    Frm_Kelahiran* f = form();
    EXPECT_EQ(f->txt_Induk->text(), "6");
}

TEST_F(BirthForm, BirthNumberFollowsTheKindOfBirth) {
    Frm_Kelahiran* f = form();
    ui::setListIndex(f->c_kelahiran, 1);   // KEMBAR: chosen by the user
    EXPECT_TRUE(f->c_anakke->isEnabled());
    EXPECT_EQ(f->c_anakke->currentText(), "1");
    f->c_anakke->setEditText("2");
    ui::setListIndex(f->c_kelahiran, 0);   // TUNGGAL: fixed at 1
    EXPECT_FALSE(f->c_anakke->isEnabled());
    EXPECT_EQ(f->c_anakke->currentText(), "1");
    f->c_kelahiran->setEditText("tunggal");   // other letter case matches nothing
    f->AnaKe();
    EXPECT_TRUE(f->c_anakke->isEnabled());
}

TEST_F(BirthForm, NikBuilding) {
    addResident("1", "3202104503120001", "A");
    addResident("2", "3202104503120002", "B");
    addResident("3", "3202104503120007", "C", {}, Meninggal::Table);
    addResident("4", "320210450312ABCD", "D");
    struct Case { const char* prefix; QVariant length; QDate born; const char* sex; const char* want; };
    const Case cases[] = {
        {"320210", 16, QDate(2012, 3, 5), "LAKI-LAKI", "3202100503120001"},
        {"320210", 16, QDate(2012, 3, 5), "laki", "3202100503120001"},
        {"320210", 16, QDate(2012, 3, 5), "PEREMPUAN", "3202104503120008"},   // above the dead
        {"320210", 16, QDate(1912, 3, 5), "", "3202104503120008"},            // two-digit year
        {"320210", 16, QDate(2012, 3, 31), "P", "3202107103120001"},
        {"3202", 16, QDate(2012, 3, 1), "P", "32024103120001"},               // short prefix
        {"32021099", 16, QDate(2012, 3, 1), "L", "3202109901030001"},         // cut to 12
        {"", 16, QDate(2012, 3, 1), "L", "0103120001"},
        {"320210", 3, QDate(2012, 3, 1), "L", "320210010312"},                // no serial fits
    };
    for (const Case& c : cases) {
        setSeting(Setingan::AwalanNIK, c.prefix);
        setSeting(Setingan::PanjangNIK, c.length);
        Frm_Kelahiran* f = form();
        f->txt_tgllhr->setValue(c.born);
        f->txt_kelamin->setEditText(c.sex);
        f->indekKTP();
        EXPECT_EQ(f->txt_KTP->text(), c.want) << c.prefix << " " << c.sex;
        f->indekKTP();   // again: the same
        EXPECT_EQ(f->txt_KTP->text(), c.want);
        forms::unloadAll();
    }
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

TEST_F(BirthForm, NikWithoutDateOrPastTheLastSerialIsRefused) {
    addResident("1", "3202100503129999", "A");
    Frm_Kelahiran* f = form();
    f->txt_KTP->setText("typed");
    f->txt_tgllhr->setValue(QDate());
    f->indekKTP();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Isikan Tanggal kelahiran dengan benar lalu ENTER");
    EXPECT_EQ(boxes->last().title, "PERINGATAN");
    EXPECT_EQ(f->txt_KTP->text(), "typed");

    f->txt_tgllhr->setValue(QDate(2012, 3, 5));
    ui::setListIndex(f->txt_kelamin, 0);
    f->indekKTP();
    ASSERT_EQ(boxes->boxes.size(), 2u);
    EXPECT_TRUE(boxes->last().text.contains("9999")) << boxes->last().text.toStdString();
    EXPECT_EQ(f->txt_KTP->text(), "320210050312");   // no twenty zeros
}

TEST_F(BirthForm, OrderInTheFamilyCardAndTheHeadPosition) {
    addResident("1", "", "A", {{Penduduk::NoKK, "KK1"}, {Penduduk::UrutKK, "1"}});
    addResident("2", "", "B", {{Penduduk::NoKK, "KK1"}, {Penduduk::UrutKK, "05"}});
    addResident("3", "", "C", {{Penduduk::NoKK, "kk1"}, {Penduduk::UrutKK, "9"}});
    // The head's code 1 is its place in the whole list; the newborn's box offers it elsewhere.
    list(lookup::PosisiDalamKeluarga::Table, {{1, "ISTRI", false},
                                               {2, "KEPALA KELUARGA", true},
                                               {3, "ANAK", true}});
    setSeting(Setingan::PosisiKepalaKeluarga, 1);
    Frm_Kelahiran* f = form();
    ui::setListIndex(f->txt_posisi, 1);
    f->txt_nokk->setText("KK1");
    f->AUTOURUTKK();
    EXPECT_EQ(f->txt_urutkk->currentText(), "6");
    EXPECT_EQ(f->txt_posisi->currentText(), "ANAK");
    // The first member of a new card is the head: Setingan 26 is its place in the whole list.
    f->txt_nokk->setText("KK2");
    f->AUTOURUTKK();
    EXPECT_EQ(f->txt_urutkk->currentText(), "1");
    EXPECT_EQ(f->txt_posisi->currentText(), "KEPALA KELUARGA");
}

TEST_F(BirthForm, RwAndRtListsFromTheRegister) {
    using namespace Penduduk;
    addResident("1", "", "A", {{RW, "01"}, {Dukuh, "A"}, {RT, "001"}});
    addResident("2", "", "B", {{RW, "01"}, {Dukuh, "B"}, {RT, "001"}});
    addResident("3", "", "C", {{RW, "02"}, {Dukuh, "b"}, {RT, "004"}});
    addResident("4", "", "D", {{RW, QVariant()}, {Dukuh, "B"}});
    addResident("5", "", "E", {{RW, "01"}, {Dukuh, "B"}, {RT, "002"}});
    EXPECT_EQ(rwrt::rwOf(*pdd, "B"), QStringList({"01", "02"}));
    EXPECT_EQ(rwrt::rtOf(*pdd, "b", "01"), QStringList({"001", "002"}));
    EXPECT_TRUE(rwrt::rtOf(*pdd, "B", "1").isEmpty());
    EXPECT_TRUE(rwrt::rwOf(*pdd, "Z").isEmpty());

    Frm_Kelahiran* f = form();
    f->txt_dukuh->setEditText("b");
    f->ruDukuh();
    EXPECT_EQ(items(f->txt_rw), QStringList({"01", "02"}));
    EXPECT_EQ(f->txt_rw->currentText(), "01");
    EXPECT_EQ(items(f->txt_rt), QStringList({"001", "002"}));   // the cascade
    EXPECT_EQ(ui::keyTarget(), f->txt_rw);
    // Another hamlet: its own lists, nothing of the last one left.
    f->txt_dukuh->setEditText("A");
    f->ruDukuh();
    EXPECT_EQ(items(f->txt_rw), QStringList({"01"}));
    EXPECT_EQ(items(f->txt_rt), QStringList({"001"}));
    f->ruRw();
    EXPECT_EQ(f->txt_rt->currentText(), "001");
    EXPECT_EQ(ui::keyTarget(), f->txt_rt);
    // Nothing goes through the scratch table of other features.
    EXPECT_TRUE(rows(TemplatePenduduk::Table).empty());
}

// A resident without an RW or RT (an empty text) offers no empty entry, so the first entry
// chosen by itself is a real one.
TEST_F(BirthForm, ResidentsWithoutAnRwOrRtAddNoEntry) {
    using namespace Penduduk;
    addResident("1", "", "A", {{RW, ""}, {Dukuh, "B"}, {RT, "009"}});
    addResident("2", "", "B", {{RW, "03"}, {Dukuh, "B"}, {RT, ""}});
    addResident("3", "", "C", {{RW, "03"}, {Dukuh, "B"}, {RT, "002"}});
    Frm_Kelahiran* f = form();
    f->txt_dukuh->setEditText("B");
    f->ruDukuh();
    EXPECT_EQ(items(f->txt_rw), QStringList({"03"}));
    EXPECT_EQ(f->txt_rw->currentText(), "03");
    EXPECT_EQ(items(f->txt_rt), QStringList({"002"}));
    EXPECT_EQ(f->txt_rt->currentText(), "002");
}

TEST_F(BirthForm, TimerKeepsButtonsPrefixesNamesAndTheMarketDay) {
    Frm_Kelahiran* f = form();
    f->txt_nama->setText("Ayu");
    f->txt_namabpk->setText("B");
    f->txt_namaibu->setText("S");
    f->txt_tgllhr->setValue(QDate(1945, 8, 17));
    f->txt_KTP->clear();
    f->txt_Induk->setText("000123");
    f->Timer1_Timer();
    EXPECT_TRUE(f->Simpan->isEnabled());
    EXPECT_FALSE(f->Command9->isEnabled());
    EXPECT_TRUE(f->Command1->isEnabled());
    EXPECT_EQ(f->txt_KTP->text(), "320210");
    EXPECT_EQ(f->l_nam->text(), "Ayu");
    EXPECT_EQ(f->l_pasaran->text(), "Legi");
    EXPECT_EQ(f->Label50->text(), "Lahir pada hari\r\nJum'at Legi\r\n17 Agustus 1945");
    // Naming off: the name boxes are the clerk's, what was typed stays through the ticks.
    EXPECT_EQ(f->c_utofile->value(), 0);
    f->txt_file->setText("BAYI01");
    f->txt_ttd->setText("BAYI01TTD");
    f->Timer1_Timer();
    EXPECT_EQ(f->txt_file->text(), "BAYI01");
    EXPECT_EQ(f->txt_ttd->text(), "BAYI01TTD");
    // Names by NIK (the first switch-on asks nothing): the next tick makes them.
    f->c_utofile->setValue(2);
    f->txt_KTP->clear();
    f->Timer1_Timer();
    // The names follow the NIK box as the tick found it; the next tick sees the prefix.
    EXPECT_EQ(f->txt_ttd->text(), "T");
    f->Timer1_Timer();
    EXPECT_EQ(f->txt_file->text(), "320210");
    EXPECT_EQ(f->txt_ttd->text(), "320210T");

    f->Check1->setChecked(false);
    f->txt_namaibu->clear();
    f->txt_Induk->clear();
    f->Timer1_Timer();
    EXPECT_EQ(f->l_pasaran->text(), "");
    EXPECT_FALSE(f->Simpan->isEnabled());
    EXPECT_TRUE(f->Command9->isEnabled());
    EXPECT_FALSE(f->Command1->isEnabled());

    f->txt_namaibu->setText("S");
    f->l_kode->setText("NoSave");
    f->Timer1_Timer();
    EXPECT_FALSE(f->Simpan->isEnabled());
}

TEST_F(BirthForm, PhotoNamingMode) {
    // Stored mode 2: no question, locked boxes, names by NIK.
    setSeting(Setingan::FileOtomatis, 2);
    Frm_Kelahiran* f = form();
    EXPECT_EQ(f->c_utofile->value(), 2);
    EXPECT_FALSE(f->txt_file->isEnabled());
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    // Unticking unlocks and stores 0; ticking again asks; Yes is by NIK, No by number.
    f->c_utofile->setValue(0);
    EXPECT_TRUE(f->txt_exe->isEnabled());
    EXPECT_EQ(db::asInteger(set->select(QString::fromUtf8(Setingan::Table))[0][Setingan::FileOtomatis]), 0);
    // Kinds picked by hand give way to the stored ones when the mode is ticked again.
    ui::setListIndex(f->txt_exe, 1);
    ui::setListIndex(f->txt_ettd, 0);
    boxes->push(ui::Answer::No);
    f->c_utofile->setValue(1);
    EXPECT_EQ(f->c_utofile->value(), 1);
    EXPECT_EQ(f->txt_exe->currentText(), "jpg");
    EXPECT_EQ(f->txt_ettd->currentText(), "png");
    for (QWidget* w : std::initializer_list<QWidget*>{f->txt_file, f->txt_ttd, f->txt_exe, f->txt_ettd})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "File Photo berdasar \r\nYa = Nomor KTP\r\nTidak = Nomor Induk");
    EXPECT_EQ(db::asInteger(set->select(QString::fromUtf8(Setingan::Table))[0][Setingan::FileOtomatis]), 1);
    f->txt_Induk->setText("000123");
    f->Timer1_Timer();
    EXPECT_EQ(f->txt_file->text(), "000123");
    EXPECT_EQ(f->txt_ttd->text(), "000123T");
}

TEST_F(BirthForm, RestrictedRoleDoesNotChangeTheNamingSetting) {
    Frm_Kelahiran* f = form();
    forms::get<Menu_Utama>()->L_SETAKTIVE = "PENDUDUK";
    f->c_utofile->setValue(1);   // first switch-on: no question
    EXPECT_EQ(f->c_utofile->value(), 1);
    EXPECT_EQ(db::asInteger(set->select(QString::fromUtf8(Setingan::Table))[0][Setingan::FileOtomatis]), 0);
}

TEST_F(BirthForm, ClearingKeepsReporterAndBirthDetails) {
    Frm_Kelahiran* f = form();
    birth::BirthForm::fill(f);
    f->txt_nikpelapor->setText("111");
    f->bersih();
    EXPECT_EQ(f->txt_Induk->text(), "");
    EXPECT_EQ(f->txt_KTP->text(), "320210");
    EXPECT_EQ(f->txt_ktpbpk->text(), "320210");
    EXPECT_EQ(f->txt_nokk->text(), "3202");
    EXPECT_EQ(f->txt_namaibu->text(), "");
    EXPECT_EQ(f->txt_posisi->currentText(), "KEPALA KELUARGA");
    EXPECT_EQ(f->txt_nikpelapor->text(), "111");
    EXPECT_EQ(f->txt_pelapor->text(), "Budi");
    EXPECT_FALSE(f->Simpan->isEnabled());
    EXPECT_EQ(f->txt_agama->currentText(), "ISLAM");   // defaults again
}

}  // namespace
