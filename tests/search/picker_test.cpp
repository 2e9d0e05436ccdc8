// The resident picker: the table of the 35 modes, the dispatch by the mode in l_index, the
// hand-overs into the resident form and its parent boxes, and what closing gives back.
#include <set>
#include <stdexcept>

#include "register/Frm_IsiPenduduk.h"
#include "search_office.h"

namespace searchtest {
namespace {

class Picker : public SearchOffice {
protected:
    void SetUp() override {
        SearchOffice::SetUp();
        menuWithTerms();
        addResident({{P::NoInduk, "000001"}, {P::KTP, "3302151003800001"},
                     {P::NoKK, "3302150000000001"}, {P::Nama, "BUDI SANTOSO"},
                     {P::GelarDepan, "Drs."}, {P::GelarBelakang, "SH"},
                     {P::TempatLahir, "BANYUMAS"}, {P::TanggalLahir, QDate(1980, 3, 10)},
                     {P::RT, "001"}, {P::RW, "002"}, {P::Dukuh, "KRAJAN"},
                     {P::Desa, "SUKAMAJU"}, {P::Kecamatan, "CILONGOK"},
                     {P::Kabupaten, "BANYUMAS"}, {P::Propinsi, "JAWA TENGAH"}});
        // A resident with nothing but a register number and a name.
        addResident({{P::NoInduk, "000002"}, {P::Nama, "SUMI"}});
    }

    // Opens the picker in a mode, moves to a register number and hands over.
    Frm_cari* handOver(const QString& mode, const QString& induk) {
        Frm_cari* f = openCari(mode);
        ui::setListIndex(f->Combo1, ColInduk);
        typeSearch(f, induk);
        EXPECT_TRUE(f->hasCurrent()) << induk.toStdString();
        f->Masuk->click();
        ui::flushDeletedForms();
        return f;
    }
};

const char* const kModes[] = {
    "Surketlaira", "Surketlairi", "CERAI1", "CERAI2", "SAKSI1 MATI", "SAKSI2 MATI",
    "PELAPOR MATI", "LAHIRLAPOR", "LAHIRSAKSI1", "LAHIRSAKSI2", "Ketsekolah", "imuniSasi",
    "WaliN", "Ayahmanten", "Ibumanten", "MantenPutra", "SAKSIMATI1", "SAKSIMATI2", "Pergi",
    "DPT", "Lihat PerKK", "Pindah", "Pengikut", "Master Kependudukan", "Data Bapak", "Data Ibu",
    "Data Lahir Mati Bapak", "Data Lahir Mati Ibu", "Data Lahir Bapak", "Data Lahir Ibu",
    "Kematian", "Pendatang", "Pendatangnokk", "Bapak Pendatang", "Ibu Pendatang"};

TEST_F(Picker, TheTableHoldsEveryModeInDispatchOrder) {
    const auto& modes = agi::modes();
    ASSERT_EQ(modes.size(), 35u);
    std::set<QString> distinct;
    for (size_t i = 0; i < modes.size(); ++i) {
        EXPECT_EQ(modes[i].text, QString::fromUtf8(kModes[i])) << i;
        EXPECT_FALSE(modes[i].target.isEmpty()) << i;
        distinct.insert(modes[i].text);
    }
    EXPECT_EQ(distinct.size(), 35u);
    // The targets and procedures of a few modes, as their callers rely on them.
    EXPECT_EQ(agi::find("Pergi")->procedure, "prosesIkut");
    EXPECT_EQ(agi::find("Lihat PerKK")->target, "Frm_RincianKK");
    EXPECT_FALSE(agi::find("LAHIRLAPOR")->shows);
    EXPECT_FALSE(agi::find("Pendatangnokk")->shows);
    EXPECT_EQ(agi::find("pindah"), nullptr);   // compared case-sensitively
}

TEST_F(Picker, OnlyTheModesOfBuiltFormsAreWired) {
    std::set<QString> wired;
    for (const auto& m : agi::modes())
        if (m.branch) wired.insert(m.text);
    EXPECT_EQ(wired, (std::set<QString>{"Master Kependudukan", "Data Bapak", "Data Ibu",
                                        "Surketlaira", "Surketlairi", "Ketsekolah", "imuniSasi",
                                        "WaliN", "CERAI1", "CERAI2", "Data Lahir Bapak",
                                        "Data Lahir Ibu", "LAHIRLAPOR", "LAHIRSAKSI1",
                                        "LAHIRSAKSI2", "Lihat PerKK", "Data Lahir Mati Bapak",
                                        "Data Lahir Mati Ibu", "Pendatang", "Pendatangnokk", "Kematian", "PELAPOR MATI",
                                        "SAKSI1 MATI", "SAKSI2 MATI",
                                        "Bapak Pendatang", "Ibu Pendatang", "Pindah", "Pengikut",
                                        "SAKSIMATI1", "SAKSIMATI2", "Ayahmanten", "Ibumanten",
                                        "MantenPutra", "DPT", "Pergi"}));
}

// Every mode reaches its own branch and no other, whether the caller writes the mode before
// or after showing the window.
TEST_F(Picker, DispatchRunsTheBranchOfTheModeOnly) {
    QStringList ran;
    for (const auto& m : agi::modes()) {
        const QString text = m.text;
        agi::wire(text, [&ran, text](const agi::Resident& r) {
            ran << text + QLatin1Char('=') + r.text(P::NoInduk);
        });
    }
    bool writeFirst = true;
    for (const char* mode : kModes) {
        ran.clear();
        Frm_cari* f = forms::get<Frm_cari>();
        if (writeFirst) f->l_index->setText(QString::fromUtf8(mode));
        f->show();
        f->activate();
        if (!writeFirst) f->l_index->setText(QString::fromUtf8(mode));
        f->moveTo(1);
        f->Agi();
        ui::flushDeletedForms();
        EXPECT_EQ(ran, QStringList{QString::fromUtf8(mode) + "=000002"}) << mode;
        EXPECT_EQ(forms::find<Frm_cari>(), nullptr) << mode;
        writeFirst = !writeFirst;
    }
}

TEST_F(Picker, AModeWithoutATargetYetOrAnUnknownModeCopiesNothingAndCloses) {
    // A mode whose form is not part of the program yet says so.
    const agi::Mode* unbuilt = nullptr;
    for (const auto& mode : agi::modes())
        if (!mode.branch && !unbuilt) unbuilt = &mode;
    Frm_cari* f = nullptr;
    if (unbuilt) {
        f = openCari(unbuilt->text);
        f->Agi();
        ui::flushDeletedForms();
        EXPECT_EQ(forms::find<Frm_cari>(), nullptr);
        ASSERT_EQ(boxes->boxes.size(), 1u);
        EXPECT_EQ(boxes->last().text, "Maaf, " + unbuilt->target + " belum tersedia");
        boxes->clear();
    }
    // Any other text is no mode: nothing is copied and nothing is said.
    f = openCari(QStringLiteral("Bukan mode"));
    f->Agi();
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<Frm_cari>(), nullptr);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

TEST_F(Picker, WithoutAResidentNothingIsHandedOverAndTheUserIsTold) {
    int calls = 0;
    agi::wire(QStringLiteral("Pindah"), [&](const agi::Resident&) { ++calls; });
    Frm_cari* f = openCari(QStringLiteral("Pindah"));
    typeSearch(f, QStringLiteral("tidak ada"));
    ASSERT_FALSE(f->hasCurrent());
    f->Masuk->click();
    EXPECT_EQ(calls, 0);
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Belum ada data penduduk yang dipilih");
    EXPECT_EQ(forms::find<Frm_cari>(), f);   // still open to choose one
}

// A target that fails while it takes the resident over is reported; the picker still closes.
TEST_F(Picker, AFailingBranchIsReportedAndThePickerCloses) {
    agi::wire(QStringLiteral("Pindah"),
              [](const agi::Resident&) { throw std::runtime_error("kotak penuh"); });
    handOver(QStringLiteral("Pindah"), QStringLiteral("000001"));
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "kotak penuh");
    EXPECT_EQ(boxes->last().icon, ui::Critical);
    EXPECT_EQ(forms::find<Frm_cari>(), nullptr);
}

TEST_F(Picker, CompositionsOfTheHandOver) {
    agi::Resident r;
    agi::wire(QStringLiteral("Pindah"), [&](const agi::Resident& x) { r = x; });
    handOver(QStringLiteral("Pindah"), QStringLiteral("000001"));
    EXPECT_EQ(r.nameWithTitles(), "Drs. BUDI SANTOSO, SH");
    EXPECT_EQ(r.birthLine(), "BANYUMAS, 10 Maret 1980");
    EXPECT_EQ(r.addressLine(),
              "Dusun KRAJAN RT001 RW002 Desa SUKAMAJU Kec. CILONGOK Kab. BANYUMAS JAWA TENGAH");
    EXPECT_EQ(r.seting(Setingan::AwalanNIK), "330215");

    handOver(QStringLiteral("Pindah"), QStringLiteral("000002"));
    EXPECT_EQ(r.nameWithTitles(), "SUMI");
    EXPECT_EQ(r.birthLine(), ", ");
    EXPECT_EQ(r.addressLine(), "Dusun  RT RW Desa  Kec.  Kab.  ");
}

TEST_F(Picker, DataBapakFillsTheFatherBoxesOfTheResidentForm) {
    Frm_IsiPenduduk* form = forms::get<Frm_IsiPenduduk>();
    form->txt_indukibu->setText(QStringLiteral("IBU LAMA"));
    form->setEnabled(false);
    form->setFormState(ui::WindowState::Minimized);
    handOver(QStringLiteral("Data Bapak"), QStringLiteral("000001"));
    EXPECT_EQ(form->txt_indukbpk->text(), "000001");
    EXPECT_EQ(form->txt_ktpbpk->text(), "3302151003800001");
    EXPECT_EQ(form->txt_namabpk->text(), "Drs. BUDI SANTOSO, SH");
    EXPECT_EQ(form->txt_alamatbpk->text(),
              "Dusun KRAJAN RT001 RW002 Desa SUKAMAJU Kec. CILONGOK Kab. BANYUMAS JAWA TENGAH");
    EXPECT_EQ(form->txt_indukibu->text(), "IBU LAMA");   // the mother's boxes untouched
    // The closing gives the resident form back.
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(form->formState(), ui::WindowState::Normal);

    // A second father without NIK or title: nothing of the first one stays behind.
    handOver(QStringLiteral("Data Bapak"), QStringLiteral("000002"));
    EXPECT_EQ(form->txt_indukbpk->text(), "000002");
    // Written empty; the resident form itself offers the region prefix in an empty NIK box.
    EXPECT_TRUE(form->txt_ktpbpk->text() == "" || form->txt_ktpbpk->text() == "330215")
        << form->txt_ktpbpk->text().toStdString();
    EXPECT_EQ(form->txt_namabpk->text(), "SUMI");
}

TEST_F(Picker, DataIbuFillsTheMotherBoxesOnly) {
    Frm_IsiPenduduk* form = forms::get<Frm_IsiPenduduk>();
    form->txt_namabpk->setText(QStringLiteral("BAPAK LAMA"));
    handOver(QStringLiteral("Data Ibu"), QStringLiteral("000002"));
    EXPECT_EQ(form->txt_indukibu->text(), "000002");
    EXPECT_TRUE(form->txt_ktpibu->text() == "" || form->txt_ktpibu->text() == "330215")
        << form->txt_ktpibu->text().toStdString();
    EXPECT_EQ(form->txt_namaibu->text(), "SUMI");
    EXPECT_EQ(form->txt_alamatibu->text(), "Dusun  RT RW Desa  Kec.  Kab.  ");
    EXPECT_EQ(form->txt_namabpk->text(), "BAPAK LAMA");
}

TEST_F(Picker, MasterKependudukanOpensTheResidentByRegisterNumber) {
    handOver(QStringLiteral("Master Kependudukan"), QStringLiteral("000001"));
    Frm_IsiPenduduk* form = forms::find<Frm_IsiPenduduk>();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->txt_Induk->text(), "000001");
    // The resident form found the resident by the register number and shows it.
    EXPECT_EQ(form->TXT_NAMA->text(), "BUDI SANTOSO");
    EXPECT_EQ(form->txt_KTP->text(), "3302151003800001");
}

TEST_F(Picker, ClosingWithoutAHandOverStillGivesTheResidentFormBack) {
    Frm_IsiPenduduk* form = forms::get<Frm_IsiPenduduk>();
    form->show();
    form->setFormState(ui::WindowState::Minimized);
    form->setEnabled(false);
    form->txt_namabpk->setText(QStringLiteral("TETAP"));
    Frm_cari* f = openCari(QStringLiteral("Data Bapak"));
    f->Command4->click();
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(form->formState(), ui::WindowState::Normal);
    EXPECT_EQ(form->txt_namabpk->text(), "TETAP");
}

// The whole road from the resident form: its own father button opens the picker, the user
// finds the father by name and hands him over; the resident form comes back usable.
TEST_F(Picker, ResidentFormPicksTheFatherThroughThePicker) {
    Frm_IsiPenduduk* form = forms::get<Frm_IsiPenduduk>();
    form->show();
    form->txt_Induk->setText(QStringLiteral("000002"));
    form->Proses();
    ASSERT_EQ(form->TXT_NAMA->text(), "SUMI");
    form->CARI_BAPAK();
    Frm_cari* f = forms::find<Frm_cari>();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(form->isEnabled());
    EXPECT_EQ(form->formState(), ui::WindowState::Minimized);
    f->activate();
    EXPECT_EQ(f->Masuk->text(), "Memasukkan ke \nData Bapak");
    typeSearch(f, QStringLiteral("budi"));
    f->Masuk_Click();
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<Frm_cari>(), nullptr);
    EXPECT_EQ(form->txt_indukbpk->text(), "000001");
    EXPECT_EQ(form->txt_namabpk->text(), "Drs. BUDI SANTOSO, SH");
    EXPECT_EQ(form->TXT_NAMA->text(), "SUMI");   // the resident on the form stays
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(form->formState(), ui::WindowState::Normal);

    // Its search button opens another resident through the picker.
    form->cariData();
    f = forms::find<Frm_cari>();
    ASSERT_NE(f, nullptr);
    f->activate();
    typeSearch(f, QStringLiteral("budi"));
    f->Masuk_Click();
    EXPECT_EQ(form->txt_Induk->text(), "000001");
    EXPECT_EQ(form->TXT_NAMA->text(), "BUDI SANTOSO");
    EXPECT_TRUE(form->isEnabled());
}

TEST_F(Picker, ClosingRunsTheRestoreOfAWiredMode) {
    int restored = 0;
    agi::wire(QStringLiteral("DPT"), [](const agi::Resident&) {}, [&] { ++restored; });
    openCari(QStringLiteral("DPT"))->unload();
    EXPECT_EQ(restored, 1);
    openCari(QStringLiteral("Pindah"))->unload();
    EXPECT_EQ(restored, 1);
}

}  // namespace
}  // namespace searchtest
