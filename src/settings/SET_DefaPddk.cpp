/*
 * Lets the clerk choose the starting entry for the boxes of a new resident, on top of the common
 * form EntryDefaultsForm. defaultBoxes names the stored boxes and fillLists gives them their
 * entries, while readMore, saveMore and savedMore carry the settings row, which lies in another
 * table. That row is held twice: seting_ is what the boxes were set from, setingSaved_ what a save
 * produced, and savedMore copies the second over the first. Choices are kept as list positions, so
 * a list has to be filled before a stored position can be selected in it.
 */
#include "settings/SET_DefaPddk.h"

#include <QComboBox>

#include "common/Layouts.h"
#include "common/Lists.h"
#include "platform/db/Database.h"
#include "platform/ui/Combo.h"
#include "settings/EntryDefaults.h"

using entrydefaults::combo;

// Creates the boxes peculiar to this form; txt_agama, txt_suku and the others used below without
// being created here are inherited. finishForm comes last because it receives the pointers by
// value, so a box created after it would be passed uninitialised.
SET_DefaPddk::SET_DefaPddk()
    : EntryDefaultsForm("SET_DefaPddk", QStringLiteral("Seting Default Kependudukan"),
                        SetPenduduk::Table) {
    txt_tmptinggal = combo(this, "txt_tmptinggal");
    txt_alasanpindah = combo(this, "txt_alasanpindah");
    txt_alasandatang = combo(this, "txt_alasandatang");
    txt_tmpmati = combo(this, "txt_tmpmati");
    txt_Sebabmati = combo(this, "txt_Sebabmati");
    txt_penentumati = combo(this, "txt_penentumati");
    txt_kubur = combo(this, "txt_kubur");
    txt_dkk = combo(this, "txt_dkk");
    txt_dcari = combo(this, "txt_dcari");
    txt_gelardpn = combo(this, "txt_gelardpn");
    txt_gelarblk = combo(this, "txt_gelarblk");
    txt_urutkk = combo(this, "txt_urutkk");
    // Disabling blocks the clerk's input but not a change made by code, so readMore can still show
    // the stored position.
    txt_dkk->setEnabled(false);
    // The two boxes of the settings row stand apart by their colour.
    for (QComboBox* b : {txt_dkk, txt_dcari}) b->setStyleSheet(QStringLiteral("background: #ffffc0;"));

    finishForm({{"Gelar Depan", txt_gelardpn}, {"Gelar Belakang", txt_gelarblk},
                {"A g a m a", txt_agama}, {"Suku", txt_suku}, {"Tempat lahir", txt_tempatlhr},
                {"warganegara", txt_warga}, {"Dukuh", txt_dukuh}, {"S t a t u s", txt_status},
                {"Pendidikan", txt_pendidikan}, {"Jenis Kelamin", txt_kelamin},
                {"Pekerjaan", txt_pekerjaan}, {"Gol Darah", txt_darah}},
               {{"Posisi dlm Kluarga", txt_posisi}, {"No Urut KK", txt_urutkk},
                {"Tempat Tinggal", txt_tmptinggal}, {"Alasan Pindah", txt_alasanpindah},
                {"Alasan Datang", txt_alasandatang}, {"Tempat Ninggal", txt_tmpmati},
                {"Sebab Ninggal", txt_Sebabmati}, {"Penentu Kematian", txt_penentumati},
                {"Cara Penguburan", txt_kubur}, {"Default Kepala Keluarga", txt_dkk},
                {"Default Pencarian", txt_dcari}});
}

SET_DefaPddk::~SET_DefaPddk() = default;

// Pairs the stored boxes with their fields of SetPenduduk. txt_dkk and txt_dcari are left out
// because their values lie in the settings row and go through readMore and saveMore.
std::vector<entrydefaults::Box> SET_DefaPddk::defaultBoxes() const {
    using namespace SetPenduduk;
    return {{txt_agama, Agama}, {txt_suku, Suku}, {txt_tempatlhr, TempatLahir},
            {txt_warga, Warga}, {txt_dukuh, Dukuh}, {txt_status, Status},
            {txt_pendidikan, Pendidikan}, {txt_kelamin, Kelamin}, {txt_pekerjaan, Pekerjaan},
            {txt_darah, Darah}, {txt_posisi, Posisi}, {txt_tmptinggal, TempatTinggal},
            {txt_alasanpindah, AlasanPindah}, {txt_alasandatang, AlasanDatang},
            {txt_tmpmati, TempatMati}, {txt_Sebabmati, SebabMati},
            {txt_penentumati, PenentuMati}, {txt_kubur, Kubur}};
}

void SET_DefaPddk::fillLists(const db::Database& d) {
    ui::fillCombo(txt_tempatlhr, d, lists::kabupaten());
    ui::fillCombo(txt_tmptinggal, d, lists::keberadaan());
    ui::fillCombo(txt_gelardpn, d, lists::gelarDepan());
    ui::fillCombo(txt_gelarblk, d, lists::gelarBelakang());
    ui::fillCombo(txt_kelamin, d, lists::jenisKelamin());
    ui::fillCombo(txt_dukuh, d, lists::dukuhOf(entrydefaults::ownVillage()));
    ui::fillCombo(txt_darah, d, lists::golonganDarah());
    ui::fillCombo(txt_pekerjaan, d, lists::pekerjaan());
    ui::fillCombo(txt_status, d, lists::status());
    ui::fillCombo(txt_posisi, d, lists::posisi());
    ui::fillCombo(txt_urutkk, d, lists::posisiNomor());
    // The same list as txt_posisi, so a position number means the same entry in both boxes.
    ui::fillCombo(txt_dkk, d, lists::posisi());
    ui::fillCombo(txt_pendidikan, d, lists::sekolah());
    ui::fillCombo(txt_agama, d, lists::agama());
    ui::fillCombo(txt_warga, d, lists::warganegara());
    ui::fillCombo(txt_suku, d, lists::suku());
    ui::fillCombo(txt_alasandatang, d, lists::pindahAlasan());
    ui::fillCombo(txt_alasanpindah, d, lists::pindahAlasan());
    ui::fillCombo(txt_tmpmati, d, lists::meninggalTempat());
    ui::fillCombo(txt_Sebabmati, d, lists::meninggalAlasan());
    ui::fillCombo(txt_penentumati, d, lists::meninggalPenentu());
    ui::fillCombo(txt_kubur, d, lists::penguburan());
    ui::fillCombo(txt_dcari, d, lists::pencarian());
}

// An empty row leaves both boxes as fillLists left them. Otherwise the stored number is itself the
// list index, counted from zero: a 2 in KolomCari asks for the third entry of txt_dcari.
void SET_DefaPddk::readMore(const db::Database& setting) {
    seting_ = setting.shownFirst(QString::fromUtf8(Setingan::Table));
    if (seting_.empty()) return;
    ui::setListIndex(txt_dkk, int(db::asInteger(seting_.values.at(Setingan::PosisiKepalaKeluarga))));
    ui::setListIndex(txt_dcari, int(db::asInteger(seting_.values.at(Setingan::KolomCari))));
}

void SET_DefaPddk::saveMore(const std::shared_ptr<db::Database>& setting) {
    // The settings row is written by several forms: only what was changed here goes into it.
    setingSaved_ = seting_;
    if (seting_.empty()) return;
    // Compares against seting_ and leaves the result in setingSaved_, so seting_ keeps the old
    // values until savedMore runs.
    setingSaved_ = setting->saveShown(QString::fromUtf8(Setingan::Table), seting_,
                                      {{Setingan::PosisiKepalaKeluarga, ui::listIndex(txt_dkk)},
                                       {Setingan::KolomCari, ui::listIndex(txt_dcari)}});
}
