// The population events' saves in the table of saves on a failing disk (failing_saves.h):
// each writes the register, the event's table, the logs, the letter number and the merge record
// of its letter in one transaction over several files, then makes the letter.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "events/Frm_Kelahiran.h"
#include "events/Frm_Meninggal.h"
#include "events/Frm_Pendatang.h"
#include "events/Frm_pindah.h"
#include "events/arrival_fixture.h"
#include "events/birth_fixture.h"
#include "events/depart_fixture.h"
#include "events/frm_Kelahiranmati.h"
#include "failing_saves.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Combo.h"
#include "shell/Frm_Pasword.h"

namespace {

using namespace failingsaves;

QString mergeOf(const char* file) { return dumpFile(sys::mapPath(QString::fromUtf8(file)), {OfficeAddressList::Table}); }

template <class Fixture>
struct Event : On<Fixture> {
    QString registers(std::initializer_list<const char*> tables) {
        return dump(*this->pdd, tables) + dump(*this->log, {LogData::Table, LogSurat::Table, NomorSurat::Table});
    }
    // Letters are written beside the databases.
    QString fileFolder() override { return this->office->programDir(); }
    // The family card shown after the save (its head gone, its members moved) is a step of its
    // own, which reads the register again.
    QStringList toldOfAFurtherStep() override { return {QStringLiteral("Maaf data tidak kami temukan")}; }
};

// A birth: the newborn, the birth register, the witnesses, the logs, the number, the letter.
struct Birth : Event<birth::BirthForm> {
    Frm_Kelahiran* f = nullptr;
    void prepare() override {
        addResident("000010", "3202100101800001", "KEPALA", {{Penduduk::NoKK, "3202000000000009"}, {Penduduk::PosisiDalamKK, 0}});
        addResident("000011", "3202105511950002", "SITI", {{Penduduk::Pekerjaan, "PETANI"}, {Penduduk::Desa, "SUKAMAJU"}});
        f = form();
        fill(f);
        f->txt_indukibu->setText("000011");
    }
    void press() override { f->Simpan_Click(); }
    QString stored() override {
        return registers({Penduduk::Table, Kelahiran::Table}) + dump(*saksi, {SaksiLahir::Table}) + mergeOf(dbfile::Lair);
    }
    bool kept() override { return forms::find<Frm_Kelahiran>() == f && f->txt_nama->text() == "Ayu Lestari"; }
};

// A stillbirth: its register, the log and the letter's number.
struct Stillbirth : Event<birth::BirthForm> {
    frm_Kelahiranmati* f = nullptr;
    db::DatabasePtr mati;
    void prepare() override {
        list(lookup::MeninggalAlasan::Table, {{1, "SAKIT"}, {2, "LAINNYA"}});
        list(lookup::MeninggalPenentu::Table, {{1, "BIDAN"}});
        list(lookup::Penguburan::Table, {{1, "DIKUBUR"}});
        mati = office->open(QString::fromUtf8(dbfile::Lahirmati));
        mati->remove(QString::fromUtf8(Lahirmati::Table), {});
        mainMenu();
        f = forms::get<frm_Kelahiranmati>();
        f->show();
        f->activate();
        passGate(QStringLiteral("pend123"));
        f->TXT_NAMA->setText("Bayi Ny. Siti");
        f->txt_tgllhr->setValue(QDate(2026, 2, 27));
        f->txt_kelamin->setEditText("Laki - Laki");
        f->txt_namabpk->setText("Budi");
        f->txt_namaibu->setText("Siti");
        f->txt_rt->setEditText("003");
        f->txt_rw->setEditText("001");
        f->txt_dukuh->setEditText("Kulon");
        f->TXT_ALAMAT->setText("Jl. Mawar");
        f->txt_pelapor->setText("Budi");
        f->txt_sebab->setEditText("SAKIT");
        f->txt_lamamati->setEditText("07");
        ui::setListIndex(f->txt_posisi, 1);
        f->Timer1_Timer();
    }
    void press() override { f->Simpan->click(); }
    QString stored() override { return registers({}) + dump(*mati, {Lahirmati::Table}) + mergeOf(dbfile::Lair); }
    bool kept() override { return forms::find<frm_Kelahiranmati>() == f && f->TXT_NAMA->text() == "Bayi Ny. Siti"; }
};

// A death: the resident moved into the death register with the witnesses, logs and number.
struct Death : Event<birth::BirthForm> {
    Frm_Meninggal* f = nullptr;
    void prepare() override {
        list(lookup::MeninggalTempat::Table, {{1, "RUMAH"}, {2, "RUMAH SAKIT"}});
        list(lookup::MeninggalAlasan::Table, {{1, "SAKIT"}, {2, "TUA"}});
        list(lookup::MeninggalPenentu::Table, {{1, "DOKTER"}, {2, "KELUARGA"}});
        list(lookup::Penguburan::Table, {{1, "DIKUBUR"}});
        log->update(QString::fromUtf8(NomorSurat::Table), {}, {{NomorSurat::counter(2), 7}});
        log->update(QString::fromUtf8(SetingSurat::Table), {}, {{SetingSurat::indexCode(2), "474.3"}});
        setSeting(Setingan::PosisiKepalaKeluarga, 5);   // nobody heads a family: no card opens
        mainMenu()->setPanel(14, QStringLiteral("Desa"));
        using namespace Penduduk;
        addResident("000010", "3202100101700001", "BAPAK TUA",
                    {{NoKK, "3202000000000009"}, {PosisiDalamKK, 0}, {TempatLahir, "SUKABUMI"},
                     {TanggalLahir, QDate(1966, 3, 3)}, {JenisKelamin, "L"}, {RT, "003"}, {RW, "001"},
                     {Dukuh, "KRAJAN"}, {Desa, "SUKAMAJU"}});
        mainMenu();
        f = forms::get<Frm_Meninggal>();
        f->show();
        f->activate();
        passGate(QStringLiteral("pend123"));
        f->txt_Induk->setText("10");
        f->Proses();
        f->txt_tglmati->setValue(QDate(2026, 2, 28));
        f->txt_jammati->setText("04:15");
        ui::setListIndex(f->txt_ninggal, 0);
        ui::setListIndex(f->txt_sebab, 1);
        ui::setListIndex(f->txt_penentu, 0);
        ui::setListIndex(f->txt_kubur, 0);
        f->txt_nikpelapor->setText("3202104505750002");
        f->txt_pelapor->setText("Siti Istri");
        ui::setComboText(f->txt_hubungan, "ISTRI");
        f->txt_tmplap->setText("CIANJUR");
        f->txt_tgllap->setText("05-05-1975");
        f->txt_kerjalap->setText("DAGANG");
        f->txt_almlap->setText("Dukuh KRAJAN RT003 RW001");
        f->txt_niksaksi1->setText("N1");
        f->txt_namasaksi1->setText("Saksi Satu");
        f->Timer1_Timer();
    }
    void press() override { f->Simpan->click(); }
    QString stored() override {
        return registers({Penduduk::Table, Meninggal::Table}) + dump(*saksi, {SaksiMati::Table}) + mergeOf(dbfile::Mati);
    }
    bool kept() override { return forms::find<Frm_Meninggal>() == f && f->txt_Induk->text() == "000010"; }
};

// A departure of the head with a follower: both moved into the departures with the letter.
struct Departure : Event<depart::DepartForm> {
    Frm_pindah* f = nullptr;
    void prepare() override {
        f = leaving();
        follow(f, "000011");
    }
    void press() override { f->Simpan_Click(); }
    QString stored() override { return registers({Penduduk::Table, Pindah::Table}) + mergeOf(dbfile::PindahMerge); }
    bool kept() override { return forms::find<Frm_pindah>() == f && f->txt_Induk->text() == "000010"; }
};

// A move inside the village: the residents' rows edited in place, the old card asked for.
struct MoveInsideTheVillage : Event<depart::DepartForm> {
    Frm_pindah* f = nullptr;
    void prepare() override {
        f = leaving("000012");
        follow(f, "000013");
        destination(f, "jawa barat", "Sukabumi", "CIREUNGHAS", "SUKAMAJU");
        f->t_dukuh7->setEditText("KRAJAN");
        f->t_al7->setText("Gg. Baru 7");
        boxes->pushText(depart::KKLain);
    }
    void press() override { f->Simpan_Click(); }
    QString stored() override { return registers({Penduduk::Table, Pindah::Table}); }
    bool kept() override { return forms::find<Frm_pindah>() == f && f->t_al7->text() == "Gg. Baru 7"; }
    QString fileFolder() override { return {}; }   // no letter
};

// A family card split: the resident and a follower move inside the village onto a card of their
// own, which nobody holds yet (its first order numbers), their old card asked for.
struct FamilyCardSplit : Event<depart::DepartForm> {
    Frm_pindah* f = nullptr;
    void prepare() override {
        f = leaving("000012");
        follow(f, "000013");
        destination(f, "jawa barat", "Sukabumi", "CIREUNGHAS", "SUKAMAJU");
        f->t_dukuh7->setEditText("KRAJAN");
        f->t_al7->setText("Gg. Pisah 3");
        boxes->pushText(QStringLiteral("3202000000000077"));
    }
    void press() override { f->Simpan_Click(); }
    QString stored() override { return registers({Penduduk::Table, Pindah::Table}); }
    bool kept() override { return forms::find<Frm_pindah>() == f && f->t_al7->text() == "Gg. Pisah 3"; }
    QString fileFolder() override { return {}; }   // no letter
};

// An arrival: the newcomer into the register, the arrivals and the arrivals' copy file.
struct Arrival : Event<arrival::ArrivalForm> {
    Frm_Pendatang* f = nullptr;
    void prepare() override {
        f = arrivalForm();
        fillArrival(f);
    }
    void press() override { f->Simpan->click(); }
    QString stored() override {
        return registers({Penduduk::Table, Pendatang::Table, TemplatePendatang::Table}) +
               dumpFile(office->path(QString::fromUtf8(dbfile::Pendpid)), {Pendatang::Table});
    }
    bool kept() override { return forms::find<Frm_Pendatang>() == f && f->TXT_NAMA->text() == "Budi Santoso"; }
};

// The arrival form's naming of photo files switched on: the mode stored for the next entries.
struct ArrivalNamingMode : Event<arrival::ArrivalForm> {
    Frm_Pendatang* f = nullptr;
    void prepare() override {
        setSeting(Setingan::FileOtomatis, 0);
        f = arrivalForm();
    }
    void press() override { f->c_utofile->setValue(1); }
    QString stored() override { return dump(*set, {Setingan::Table}); }
    // The form names its files so for this entry, stored or not.
    bool kept() override { return forms::find<Frm_Pendatang>() == f && f->c_utofile->value() == 1; }
    QString fileFolder() override { return {}; }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Events, FailingSave,
                         ::testing::Values(row<Birth>("Birth"), row<Stillbirth>("Stillbirth"), row<Death>("Death"),
                                           row<Departure>("Departure"), row<MoveInsideTheVillage>("MoveInsideTheVillage"),
                                           row<FamilyCardSplit>("FamilyCardSplit"), row<Arrival>("Arrival"),
                                           row<ArrivalNamingMode>("ArrivalNamingMode")),
                         nameOf);
