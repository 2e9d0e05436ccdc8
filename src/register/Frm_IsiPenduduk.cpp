// Temporary: the procedures are filled in step by step.
#include "register/Frm_IsiPenduduk.h"

#include "shell/Menu_Utama.h"
#include "platform/ui/Forms.h"

Frm_IsiPenduduk::Frm_IsiPenduduk() {}
Frm_IsiPenduduk::~Frm_IsiPenduduk() = default;
Menu_Utama* Frm_IsiPenduduk::menu() { return forms::find<Menu_Utama>(); }
void Frm_IsiPenduduk::Form_Load() {}
void Frm_IsiPenduduk::Form_Activate() {}
void Frm_IsiPenduduk::Form_Unload(int&) {}
void Frm_IsiPenduduk::Proses() {}
void Frm_IsiPenduduk::DEFASET() {}
void Frm_IsiPenduduk::bersih() {}
void Frm_IsiPenduduk::RESIK() {}
void Frm_IsiPenduduk::LAIR() {}
void Frm_IsiPenduduk::MENUSIMPAN() {}
void Frm_IsiPenduduk::Simpandata() {}
void Frm_IsiPenduduk::hAPUSDATA() {}
void Frm_IsiPenduduk::indukAkir() {}
void Frm_IsiPenduduk::RubahNomor() {}
void Frm_IsiPenduduk::AUTOURUTKK() {}
void Frm_IsiPenduduk::cariData() {}
void Frm_IsiPenduduk::CARI_BAPAK() {}
void Frm_IsiPenduduk::CARI_IBU() {}
void Frm_IsiPenduduk::ruDukuh() {}
void Frm_IsiPenduduk::ruRw() {}
void Frm_IsiPenduduk::RecSurat() {}
void Frm_IsiPenduduk::RecData() {}
void Frm_IsiPenduduk::indekKTP() {}
void Frm_IsiPenduduk::Command3_Click() {}
void Frm_IsiPenduduk::da2_Click() {}
void Frm_IsiPenduduk::Command4_Click() {}
void Frm_IsiPenduduk::C_hapus_Click() {}
void Frm_IsiPenduduk::da6_Click() {}
void Frm_IsiPenduduk::da101_Click() {}
void Frm_IsiPenduduk::da8_Click() {}
void Frm_IsiPenduduk::da10_Click() {}
void Frm_IsiPenduduk::da9_Click() {}
void Frm_IsiPenduduk::metu1_Click() {}
void Frm_IsiPenduduk::Timer1_Timer() {}
