// The departure form: opening behind the gate, the texts it composes, the look-up of the leaving
// resident and the followers.

#include "depart_fixture.h"

#include <functional>

#include "events/PindahText.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Keys.h"
#include "register/Agi.h"

namespace {

using depart::DepartForm;
using depart::Row;
using depart::at;
namespace P = Penduduk;

// --- Texts composed from the boxes ---

TEST(PindahText, DestinationLineFollowsTheFilledParts) {
    pindahtext::Tujuan t;
    t.jalan = "Jl. Mawar 5";
    t.dukuh = "Melati";
    t.rt = "003";
    t.rw = "001";
    t.ketDesa = "Ds.";
    t.desa = "Kenanga";
    t.kecamatan = "Tulip";
    t.kabupaten = "Anggrek";
    t.propinsi = "Flamboyan";
    t.negara = "Indonesia";
    t.istilahDukuh = "Dukuh";
    t.singkatKecamatan = "Kec.";
    t.singkatKabupaten = "Kab.";
    struct Case {
        QString jalan, dukuh, rt, rw, line;
    } cases[] = {
        {"Jl. Mawar 5", "Melati", "003", "001",
         "Jl. Mawar 5 Dukuh Melati 003/001 Ds.Kenanga Kec. Tulip Kab. Anggrek Flamboyan Indonesia"},
        {"Jl. Mawar 5", "Melati", "003", "", "Jl. Mawar 5 Dukuh Melati RT003 Ds.Kenanga Kec. Tulip Kab. Anggrek Flamboyan Indonesia"},
        {"Jl. Mawar 5", "Melati", "", "", "Jl. Mawar 5 Dukuh Melati Ds.Kenanga Kec. Tulip Kab. Anggrek Flamboyan Indonesia"},
        {"Jl. Mawar 5", "Melati", "", "001", "Jl. Mawar 5 Dukuh Melati /001 Ds.Kenanga Kec. Tulip Kab. Anggrek Flamboyan Indonesia"},
        {"Jl. Mawar 5", "", "", "", "Jl. Mawar 5  Ds.Kenanga Kec. Tulip Kab. Anggrek Flamboyan Indonesia"},
    };
    for (const Case& c : cases) {
        t.jalan = c.jalan;
        t.dukuh = c.dukuh;
        t.rt = c.rt;
        t.rw = c.rw;
        EXPECT_EQ(pindahtext::tujuanLine(t), c.line);
    }
    t.jalan = QString(120, 'x');
    EXPECT_EQ(pindahtext::tujuanLine(t).size(), 100);
}

TEST(PindahText, LetterLinesAndNumberParts) {
    pindahtext::Tujuan t;
    t.istilahDukuh = "Dukuh";
    EXPECT_EQ(pindahtext::jalanDukuh(t), "Dukuh ");   // no street, no hamlet
    t.dukuh = "PASIR";
    EXPECT_EQ(pindahtext::jalanDukuh(t), "Dukuh PASIR");
    t.jalan = "Jl. Mawar";
    EXPECT_EQ(pindahtext::jalanDukuh(t), "Jl. Mawar Dukuh PASIR");
    t.dukuh.clear();
    EXPECT_EQ(pindahtext::jalanDukuh(t), "Jl. Mawar");
    t.jalan = QString(250, 'j');
    EXPECT_EQ(pindahtext::alamatTujuan(t).size(), 200);

    const auto n = pindahtext::splitNomor("474/2/13/512.71/2026");
    EXPECT_EQ(n.kode, "474/2");
    EXPECT_EQ(n.nomor, "13");
    EXPECT_EQ(n.desa, "512.71");
    EXPECT_EQ(n.tahun, "2026");
    EXPECT_EQ(pindahtext::tingkatText(movelevel::AntarKecamatan), "Antar Kecamatan Dalam Satu Kabupaten");
    EXPECT_EQ(pindahtext::tingkatText(movelevel::SatuDesa), "Dalam Satu Desa");
}

// --- Opening, clearing, closing ---

TEST_F(DepartForm, OpensBehindTheGateWithTodayAndTheNextLetterNumber) {
    Frm_pindah* f = opened();
    EXPECT_FALSE(f->isEnabled());
    auto* gate = forms::find<Frm_Pasword>();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->l_index->text(), "Pindah");
    EXPECT_EQ(f->txt_tglpindah->value(), QDate(2026, 3, 2));
    EXPECT_EQ(f->L_Nosur->text(), "474.2/42/512.71/2026");
    EXPECT_EQ(f->txt_KTP->text(), "320210");
    EXPECT_EQ(f->txt_desa->text(), "SUKAMAJU");
    Menu_Utama* m = forms::find<Menu_Utama>();
    EXPECT_FALSE(m->isEnabled());
    admit();
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(f->txt_sebab->count(), 2);
    EXPECT_EQ(f->txt_posisi->count(), 4);
    // A second "New" asks again and the lists still hold their rows once.
    f->l_kode->setText("New");
    ui::ActiveForm::activate(nullptr);   // back from another form
    f->activate();
    admit();
    EXPECT_EQ(f->txt_posisi->count(), 4);
    EXPECT_EQ(f->txt_urutkk->count(), 4);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

TEST_F(DepartForm, ResidentFormHandsOverAWholeNikLookedUpAfterTheGate) {
    mainMenu();
    auto* f = forms::get<Frm_pindah>();
    f->l_kode->setText("New");
    f->txt_KTP->setText("3202104505850002");
    f->show();
    EXPECT_TRUE(f->TXT_NAMA->text().isEmpty());   // the gate is up: nothing looked up yet
    admit();
    EXPECT_EQ(f->TXT_NAMA->text(), "SITI ISTRI");
    EXPECT_EQ(f->txt_Induk->text(), "000011");
    EXPECT_TRUE(f->hasFoundResident());
}

TEST_F(DepartForm, ClearingKeepsTheMoveAndClosingEmptiesTheFollowers) {
    Frm_pindah* f = leaving();
    depart::DepartForm::follow(f, "000012");
    ASSERT_EQ(rows(TemplatePindah::Table).size(), 1u);
    f->Command5_Click();
    EXPECT_TRUE(f->txt_Induk->text().isEmpty());
    EXPECT_EQ(f->txt_KTP->text(), "320210");
    EXPECT_EQ(f->txt_nokk->text(), "3202");
    EXPECT_FALSE(f->hasFoundResident());
    EXPECT_EQ(f->t_kec7->currentText(), "CISAAT");
    EXPECT_EQ(f->L_Nosur->text(), "474.2/42/512.71/2026");
    EXPECT_EQ(rows(TemplatePindah::Table).size(), 1u);
    f->Command4_Click();
    EXPECT_TRUE(rows(TemplatePindah::Table).empty());
    Menu_Utama* m = forms::find<Menu_Utama>();
    EXPECT_TRUE(m->isEnabled());
    EXPECT_EQ(m->formState(), ui::WindowState::Maximized);
}

TEST_F(DepartForm, ADamagedDepartureTableIsToldAndTheRegisterIsLeftAsItWas) {
    struct Case { const char* name; std::function<void()> damage; QString told; };
    const std::vector<Case> cases = {
        {"Pindah missing", [&] { pdd->dropTable(QString::fromUtf8(Pindah::Table)); },
         QStringLiteral("Berkas penduduk.mdb rusak atau versi lama: tabel \"Pindah\" tidak ada")},
        {"Pindah cut short",
         [&] {
             db::TableLayout l = pdd->layout(QString::fromUtf8(Pindah::Table));
             pdd->dropTable(l.name);
             l.fields.resize(3);
             l.file.clear();
             pdd->createTable(l);
         },
         QStringLiteral("Berkas penduduk.mdb rusak atau versi lama: tabel \"Pindah\" tidak punya field ke-")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A follower left by an earlier run that ended without closing the form.
        Row earlier(pdd->fieldCount(QString::fromUtf8(TemplatePindah::Table)));
        earlier[P::NoInduk] = QStringLiteral("000012");
        earlier[P::Nama] = QStringLiteral("ANAK SATU");
        pdd->insert(QString::fromUtf8(TemplatePindah::Table), earlier);
        c.damage();
        boxes->clear();
        ui::forgetReportedDamage();
        Frm_pindah* f = leaving();
        follow(f, "000013");
        f->Command4_Click();
        ui::flushDeletedForms();
        ASSERT_FALSE(boxes->boxes.empty());
        for (const auto& b : boxes->boxes) EXPECT_TRUE(b.text.startsWith(c.told)) << b.text.toStdString();
        // Neither cleared at opening or closing nor added to: the table is as the run left it.
        const auto left = rows(TemplatePindah::Table);
        ASSERT_EQ(left.size(), 1u);
        EXPECT_EQ(at(left[0], P::NoInduk), "000012");
        EXPECT_EQ(rows().size(), 5u) << "nobody left the register";
        pdd->remove(QString::fromUtf8(TemplatePindah::Table), {});
        if (pdd->hasTable(QString::fromUtf8(Pindah::Table))) pdd->dropTable(QString::fromUtf8(Pindah::Table));
        pdd->createTable(layouts::pindah());
    }
}

TEST_F(DepartForm, TimerEnablesSaveOnlyWithNumberReasonAndDateInNormalMode) {
    Frm_pindah* f = form();
    f->Timer1_Timer();
    EXPECT_FALSE(f->Simpan->isEnabled());
    f->txt_Induk->setText("000010");
    f->Proses();
    f->Timer1_Timer();
    EXPECT_FALSE(f->Simpan->isEnabled());   // no reason yet
    f->txt_sebab->setEditText("PEKERJAAN");
    f->Timer1_Timer();
    EXPECT_TRUE(f->Simpan->isEnabled());
    EXPECT_TRUE(f->Command1->isEnabled());
    EXPECT_FALSE(f->Command2->isEnabled());   // a resident is shown
    f->Command6_Click();
    EXPECT_TRUE(f->TXT_NAMA->isEnabled());
    EXPECT_EQ(f->Command6->text(), "Matikan Kolom");
    f->Command6_Click();
    EXPECT_FALSE(f->txt_nokk->isEnabled());
}

// --- Keyboard ---

TEST_F(DepartForm, EnterWalksTheMoveAndTheDestinationToTheFollowersButton) {
    Frm_pindah* f = leaving();
    ASSERT_TRUE(f->Command1->isEnabled());
    const std::vector<std::pair<QWidget*, QWidget*>> order = {
        {f->txt_tglpindah, f->txt_sebab}, {f->txt_sebab, f->t_neg7}, {f->t_neg7, f->t_prop7},
        {f->t_prop7, f->t_kab7},          {f->t_kab7, f->t_kec7},    {f->t_kec7, f->t_desa7},
        {f->t_desa7, f->t_dukuh7},        {f->t_dukuh7, f->t_rt7},   {f->t_rt7, f->t_rw7},
        {f->t_rw7, f->t_al7},             {f->t_al7, f->Command1},   {f->t_pos7an, f->Command1},
    };
    for (const auto& [from, to] : order) {
        from->setFocus();
        ASSERT_EQ(ui::keyTarget(), from) << from->objectName().toStdString();
        ui::sendKey(Qt::Key_Return);
        EXPECT_EQ(ui::keyTarget(), to) << from->objectName().toStdString() << " -> "
                                       << (ui::keyTarget() ? ui::keyTarget()->objectName().toStdString() : "none");
    }
    // The street stays one line.
    EXPECT_EQ(f->t_al7->text(), "Jl. Mawar 5");
    // Without a reason the followers button is off: Enter in the street stays there.
    f->txt_sebab->setEditText(QString());
    f->Timer1_Timer();
    f->t_al7->setFocus();
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(ui::keyTarget(), f->t_al7);
    // Enter in the number box looks the resident up.
    f->bersih();
    f->txt_Induk->setFocus();
    ui::typeText("11");
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(f->TXT_NAMA->text(), "SITI ISTRI");
    EXPECT_EQ(f->txt_Induk->text(), "000011");
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

// --- Look-up ---

TEST_F(DepartForm, LooksUpByPaddedNumberWholeAndPartialNik) {
    Frm_pindah* f = form();
    struct Case {
        QString induk, ktp, expectName, expectInduk;
    } cases[] = {
        {"10", "320210", "BUDI KEPALA", "000010"},
        {"", "3202104505850002", "SITI ISTRI", "000011"},
    };
    for (const Case& c : cases) {
        f->txt_Induk->setText(c.induk);
        f->txt_KTP->setText(c.ktp);
        f->Proses();
        EXPECT_EQ(f->TXT_NAMA->text(), c.expectName);
        EXPECT_EQ(f->txt_Induk->text(), c.expectInduk);
        EXPECT_EQ(f->txt_nokk->text(), depart::KK);
        EXPECT_EQ(f->txt_NamaKK->text(), "BUDI KEPALA");
        EXPECT_EQ(f->NIK_KK->text(), "3202100101800001");
    }
    EXPECT_EQ(f->txt_kelamin->currentText(), "PEREMPUAN");
    EXPECT_EQ(f->txt_posisi->currentText(), "ISTRI");
    EXPECT_EQ(f->txt_tgllhr->text(), "05-05-1985");
    EXPECT_EQ(f->txt_ttd->text(), "3202104505850002T");
    EXPECT_EQ(f->txt_ettd->currentText(), "jpg");

    // A partial NIK with one candidate is completed and looked up (typed by the keys).
    f->txt_Induk->clear();
    f->txt_KTP->setText("3202100101");
    f->txt_KTP->setFocus();
    f->activate();
    ui::sendKey(Qt::Key_0);
    ui::sendKey(Qt::Key_3);
    EXPECT_TRUE(f->txt_Induk->text().isEmpty());   // a typed character empties the number
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(f->txt_KTP->text(), "3202100101030000");   // no candidate: four zeros
    // Nobody has that NIK: not found, the number box is left empty for the user.
    ASSERT_FALSE(boxes->boxes.empty());
    EXPECT_EQ(boxes->last().text, "Data tidak kami temukan");
    EXPECT_TRUE(f->txt_Induk->text().isEmpty());
    EXPECT_EQ(f->TXT_NAMA->text(), "SITI ISTRI");   // nothing cleared
    boxes->clear();

    f->txt_KTP->setText("010110320210");   // birth part first: the prefix moves to the front
    f->LisKTP();
    EXPECT_EQ(f->txt_KTP->text(), "3202100101100003");
    EXPECT_EQ(f->TXT_NAMA->text(), "ANAK SATU");
    EXPECT_TRUE(rows(TemplateMeninggal::Table).empty());
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

// The zero fill takes the width the settings hold when it runs, changed while the form is open
// too; at most ten zeros; no width, no zeros.
TEST_F(DepartForm, ZeroFillFollowsTheSettingsAsTheyStand) {
    Frm_pindah* f = form();
    const struct { QVariant width; const char* typed; const char* padded; } cases[] = {
        {6, "12", "000012"}, {14, "5", "00000000005"}, {6, "1234567", "1234567"}, {QVariant(), "12", "12"},
        {4, "7", "0007"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        setSeting(Setingan::DigitInduk, c.width);
        f->txt_Induk->setText(c.typed);
        f->RubahNomor();
        EXPECT_EQ(f->txt_Induk->text(), c.padded);
    }
}

TEST_F(DepartForm, TwoCandidatesAreOnlyShownAndNothingIsLookedUp) {
    addResident("000014", "3202100101100009", "ANAK KEMBAR", depart::KK, "5", 2, QDate(2010, 1, 1));
    Frm_pindah* f = form();
    f->txt_KTP->setText("320210010110");
    f->LisKTP();
    EXPECT_EQ(rows(TemplateMeninggal::Table).size(), 2u);
    ui::Form* list = forms::findNamed("frm_isipendudukktp");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->property("dt_tempKTPTag").toString(), "mati");
    EXPECT_FALSE(list->findChild<QPushButton*>("Command5")->isEnabled());
    EXPECT_TRUE(f->TXT_NAMA->text().isEmpty());
    EXPECT_FALSE(f->hasFoundResident());
}

TEST_F(DepartForm, RefusesAnEmptySearchAndFindsNoNumberZero) {
    Frm_pindah* f = form();
    f->txt_Induk->clear();
    f->Proses();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Maaf, Pokok pencarian data belum diisikan");
    EXPECT_EQ(boxes->last().title, "PERINGATAN !");
    boxes->clear();
    // A resident recorded with number 0 is never found by that number.
    addResident("000000", "3202100303030006", "TANPA NOMOR", depart::KK, "6", 2);
    f->txt_Induk->setText("0");
    f->txt_KTP->setText("320210999");
    f->Proses();
    EXPECT_EQ(boxes->last().text, "Data tidak kami temukan");
    EXPECT_FALSE(f->hasFoundResident());
}

// --- Followers ---

TEST_F(DepartForm, FollowersComeFromTheCardOnlyOnceAndNeverTheLeaver) {
    Frm_pindah* f = leaving();
    follow(f, "000020");   // another card
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Maaf, data yang anda pilih tidak terdapat dalam KK " + depart::KK);
    EXPECT_EQ(boxes->last().title, "KESALAHAN");
    follow(f, "000010");   // the leaver
    EXPECT_EQ(boxes->last().text, "Maaf, ini orang yang minta pindah");
    follow(f, "000012");
    follow(f, "000012");   // twice
    EXPECT_EQ(boxes->last().text, "Maaf, ANAK SATU sudah terdaftar sebagai pengikut");
    EXPECT_EQ(boxes->boxes.size(), 3u);
    const auto listed = rows(TemplatePindah::Table);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(at(listed[0], P::NoInduk), "000012");
    EXPECT_EQ(at(listed[0], P::KTP), "3202100101100003");
    EXPECT_EQ(at(listed[0], P::Pencatat), "OPERATOR UJI");
    EXPECT_EQ(f->DBGrid1->rowCount(), 1);
    EXPECT_EQ(f->DBGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);

    // "Hapus daftar pengikut" removes the selected one.
    f->DBGrid1->setCurrentRowIndex(0);
    f->DBGrid1_Click();
    ASSERT_TRUE(f->Command7->isEnabled());
    f->Command7_Click();
    EXPECT_TRUE(rows(TemplatePindah::Table).empty());
    EXPECT_FALSE(f->Command7->isEnabled());
}

TEST_F(DepartForm, PickerModesHandTheLeaverAndAFollowerOver) {
    Frm_pindah* f = form();
    const agi::Mode* pindah = agi::find("Pindah");
    const agi::Mode* ikut = agi::find("Pengikut");
    ASSERT_TRUE(pindah && pindah->branch && ikut && ikut->branch);
    const auto row = [&](const QString& induk) {
        return agi::residentOf(pdd->select(QString::fromUtf8(P::Table), db::Criteria::eq(P::NoInduk, induk))[0].values(), {});
    };
    pindah->branch(row("000013"));
    EXPECT_EQ(f->TXT_NAMA->text(), "ANAK DUA");
    ikut->branch(row("000011"));
    EXPECT_EQ(rows(TemplatePindah::Table).size(), 1u);
}

TEST_F(DepartForm, DestinationCascadeOffersTheRegionsBelowTheChoice) {
    Frm_pindah* f = form();
    // Districts of the whole regency name only ("SUKABUMI KOTA" is another regency).
    f->t_kab7->setEditText("SUKABUMI");
    f->t_kab7_Click();
    QStringList districts;
    for (int i = 0; i < f->t_kec7->count(); ++i) districts << f->t_kec7->itemText(i);
    EXPECT_EQ(districts, QStringList({"CIREUNGHAS", "CISAAT"}));
    f->t_kec7->setEditText("CISAAT");
    f->aDesa();
    EXPECT_EQ(f->t_desa7->count(), 2);
    f->t_desa7->setEditText("sukamanah");
    f->t_desa7_Click();
    EXPECT_EQ(f->t_dukuh7->count(), 1);
    EXPECT_EQ(f->t_dukuh7->itemText(0), "PASIR");
}

}  // namespace
