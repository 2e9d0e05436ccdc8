/*
 * Keeps the whole menu as one flat, constant table and answers questions about it by scanning that
 * table. Position and level together make the tree: an item's children follow it directly with a
 * higher level, so parentOf looks backwards and hasChildren looks at the next entry. The main
 * window walks items() to build its menus and comes back by name through find when an item is
 * chosen. isAvailable ties the table to the forms and gate codes that are wired in. Moving a line
 * can therefore change the tree, as parents are not recorded anywhere else.
 */
#include "shell/MenuTree.h"

#include "shell/GateActions.h"
#include "shell/MenuTargets.h"

namespace menutree {

namespace {

// Fills the hidden field of one item and says nothing about the items below it. tnh00 carries H
// while tanah1_st and the rest under it carry V; they are out of reach because the menu holding
// them is not shown. Hiding a whole branch therefore takes one H, on its top item.
constexpr bool H = true;    // stored hidden
constexpr bool V = false;   // visible

using A = Act;

// clang-format off
const std::vector<Item> kItems = {
    // The popup menu over the desktop; never shown in the menu bar.
    {"Pop", "Pop", 0, "", H, A::SubMenu, "", ""},
    {"Pop10", "Cari Data Warga", 1, "", V, A::Open, "Frm_cari", ""},
    {"pop11", "Penduduk", 1, "", V, A::Open, "Frm_IsiPenduduk", ""},
    {"pop16", "Input Daftar Pemilih", 1, "", V, A::Open, "frm_isiDPT", ""},
    {"pop20", "Pengarsipan", 1, "", V, A::Program, "", ""},
    {"pop21", "Aparatur", 1, "", V, A::Program, "", ""},
    {"Pop23", "KIB", 1, "", V, A::None, "", ""},
    {"pop30", "Journal", 1, "", V, A::Open, "isi_jornal", ""},
    {"Pop31", "PBB", 1, "", V, A::Open, "Frm_SPPT_bayar", ""},
    {"Pop8", "-", 1, "", V, A::Separator, "", ""},
    {"Pop80", "Laporan", 1, "", V, A::Open, "frm_lapshow", ""},
    {"pop9", "-", 1, "", V, A::Separator, "", ""},
    {"Pop90", "Kalkulator", 1, "", V, A::Program, "", ""},
    {"pop91", "Ganti Pengguna", 1, "", V, A::ChangeUser, "Wellcom", ""},
    {"menu_progliane", "&Program lain", 1, "", V, A::Open, "Frm_bacaProgram", ""},

    // The document archive; captions come from doc.dll `Seting` at every activation.
    {"Md00100", "&Dokumentasi", 0, "", V, A::SubMenu, "", ""},
    {"Md00111", "", 1, "", V, A::Open, "frm_docpribadi1", ""},
    {"Md00112", "", 1, "", V, A::Open, "frm_docpribadi2", ""},
    {"Md00113", "", 1, "", V, A::Open, "frm_docpribadi3", ""},
    {"Md00114", "", 1, "", V, A::Open, "frm_docpribadi4", ""},
    {"Md00115", "", 1, "", V, A::Open, "frm_docpribadi5", ""},
    {"Md00120", "l", 1, "", V, A::Open, "Frm_doccam", ""},
    {"mn_batas1c", "-", 1, "", V, A::Separator, "", ""},
    {"Md00101", "", 1, "", V, A::Open, "frm_docund", ""},
    {"Md00102", "", 1, "", V, A::Open, "Frm_DocKwitansi", ""},
    {"Md00103", "", 1, "", V, A::Open, "frm_docusulan", ""},
    {"Md00104", "", 1, "", V, A::Open, "Frm_docperdes", ""},
    {"Md00105", "", 1, "", V, A::Open, "frm_docPerijinan", ""},
    {"Md00106", "Ket", 1, "", V, A::Open, "Frm_IsiPenduduk", ""},
    {"Md00107", "", 1, "", V, A::Open, "frm_doclain", ""},
    {"mn_batas1a", "-", 1, "", V, A::Separator, "", ""},
    {"Md00108", "", 1, "", V, A::Open, "frm_excelhadir", ""},
    {"Md00109", "", 1, "", V, A::Open, "frm_excellain", ""},

    // The population register.
    {"pndk1", "&Kependudukan", 0, "", V, A::SubMenu, "", ""},
    {"mskdt_st", "&Masukan Data", 1, "", V, A::SubMenu, "", ""},
    {"pda_st", "Data Awal", 2, "", V, A::Gate, "", "DataAwal"},
    {"pndk10", "Pendudu&k", 2, "F3", V, A::Open, "Frm_IsiPenduduk", ""},
    {"pndk11", "Ke&lahiran", 2, "F4", V, A::Open, "Frm_Kelahiran", ""},
    {"pndk11a", "Lahir Mati", 2, "", V, A::Open, "frm_Kelahiranmati", ""},
    {"mati00", "Me&ninggal", 2, "F5", V, A::Open, "Frm_Meninggal", ""},
    {"pndk12", "Pen&datang", 2, "F6", V, A::Open, "Frm_Pendatang", ""},
    {"pndk13", "&Pindah", 2, "F7", V, A::Open, "Frm_pindah", ""},
    {"cw", "&Cari Warga", 1, "F1", V, A::Dialog, "Frm_cari", ""},
    {"cw1", "Cari Namanya &Warga ", 1, "", V, A::Open, "frm_Caricepat", ""},
    {"lrkk_st", "&Lihat Rincian  KK", 1, "F2", V, A::Open, "Frm_RincianKK", ""},
    {"tamp1", "&Tampilan", 1, "", V, A::SubMenu, "", ""},
    {"tam4_st", "Data ke&lahiran", 2, "Ctrl+F4", V, A::Open, "Frm_lihatkelahiran", ""},
    {"tam4a_st", "Data Lahir Mati", 2, "", V, A::Open, "frm_lihatlahirmati", ""},
    {"tam3_st", "Data Ke&matian", 2, "Ctrl+F5", V, A::Open, "frm_lihatmati", ""},
    {"tam5_st", "Data yang &Pindah", 2, "Ctrl+F6", V, A::Open, "frm_lihatpindah", ""},
    {"tam6_st", "Data Pen&datang", 2, "Ctrl+F7", V, A::Open, "frm_lihatPendatang", ""},
    {"tam1", "&Laporan", 1, "", V, A::SubMenu, "", ""},
    {"tamp1_st", "Laporan Berdasar &Kreteria", 2, "", V, A::Dialog, "FRM_KRETING", ""},
    {"tam2_st", "Laporan Kreteria &Bertingkat / Bersyarat", 2, "Ctrl+L", V, A::Open, "FRM_KRETING", ""},
    {"mlap003_st", "Laporan Penduduk &Lahir", 2, "", V, A::Open, "frm_LapLair", ""},
    {"mlap003a_st", "Laporan Penduduk La&hir Mati", 2, "", V, A::Open, "frm_laplairmati", ""},
    {"mlap004_st", "Laporan Penduduk &Datang", 2, "", V, A::Open, "frm_lapdatang", ""},
    {"mlap005_st", "Laporan  Penduduk &Meninggal", 2, "", V, A::Open, "frm_lapmati", ""},
    {"mlap006_st", "Laporan Penduduk &Pindah", 2, "", V, A::Open, "frm_lappindah", ""},
    {"mlap007_st", "Rekapitulasi Mutasi", 2, "Ctrl+P", V, A::Open, "frm_mutasi", ""},
    {"pend16", "&Import", 1, "", V, A::SubMenu, "", ""},
    {"pend161", "Data Pendudu&k", 2, "", V, A::Open, "frm_importpnddk", ""},
    {"pend162", "Data dari &Aplikasi lain", 2, "", V, A::Program, "", ""},
    {"pend163", "Data &Simades", 2, "", V, A::Dialog, "frm_importpnddk", ""},
    {"pen17", "&Eksport", 1, "", V, A::SubMenu, "", ""},
    {"pend171", "Data Pendudu&k", 2, "", V, A::Dialog, "frm_exportshow", ""},
    {"pend181", "Merubah &Rekaman Data", 1, "", V, A::RoleGate, "", "rubahkrj"},

    // Village administration programs.
    {"au0000_st", "Administra&si", 0, "", V, A::SubMenu, "", ""},
    {"au1000_st", "&Surat Menyurat", 1, "", V, A::Program, "", ""},
    {"au2000_st", "&KIB ", 1, "", V, A::SubMenu, "", ""},
    {"au2001_st", "Kartu &Inventaris", 2, "", V, A::Program, "", ""},
    {"au2002_st", "KIB &Bangunan", 2, "", V, A::Program, "", ""},
    {"au2003_st", "KIB& Prasarana", 2, "", V, A::Program, "", ""},
    {"au2004_st", "KIB &Tanah", 2, "", V, A::Program, "", ""},
    {"au2005_st", "KIB &Milik Pemkab", 2, "", V, A::Program, "", ""},
    {"au3000_st", "Daftar &Aparatur Desa", 1, "", V, A::SubMenu, "", ""},
    {"au3101_st", "&Aparatur, RT, RW, Kemitraan", 2, "", V, A::Program, "", ""},
    {"au3105_st", "&Karang Taruna", 2, "", V, A::Program, "", ""},
    {"au3103_st", "&Linmas", 2, "", V, A::Program, "", ""},
    {"au3100_st", "Olah &Data", 2, "", H, A::SubMenu, "", ""},
    {"au3102_st", "&RT dan RW", 3, "", V, A::None, "", ""},
    {"au3104_st", "Lembaga Ke&masyarakatan", 3, "", V, A::None, "", ""},
    {"au3106_st", "K&emitraan Pemdes", 3, "", V, A::None, "", ""},
    {"au3200_st", "&Laporan", 2, "", H, A::SubMenu, "", ""},
    {"au3201_st", "&Perangkat", 3, "", V, A::None, "", ""},
    {"au3202_st", "&RT dan RW", 3, "", V, A::None, "", ""},
    {"au3203_st", "&Linmas", 3, "", V, A::None, "", ""},
    {"au3204_st", "Lembaga Ke&masyarakatan", 3, "", V, A::None, "", ""},
    {"au3205_st", "&Karang Taruna", 3, "", V, A::None, "", ""},
    {"au3206_st", "K&emitraan Pemdes", 3, "", V, A::None, "", ""},
    {"au4000_st", "Keluarga Tidak mampu", 1, "", V, A::SubMenu, "", ""},
    {"au4100_st", "Olah &Data", 2, "", V, A::SubMenu, "", ""},
    {"au4101_st", "&JPS", 3, "", V, A::Program, "", ""},
    {"au4102_st", "&Raskin", 3, "", V, A::Program, "", ""},
    {"au4200_st", "&Laporan", 2, "", V, A::SubMenu, "", ""},
    {"au4201_st", "&JPS", 3, "", V, A::Program, "", ""},
    {"au4202_st", "&Raskin", 3, "", V, A::Program, "", ""},

    // Village bookkeeping.
    {"uang1000", "Ke&uangan", 0, "", V, A::SubMenu, "", ""},
    {"uang10010", "&Masukkan Data", 1, "", V, A::SubMenu, "", ""},
    {"uang1001", "&Transaksi Harian", 2, "F9", V, A::Open, "isi_jornal", ""},
    {"uang1002", "Master Pos &Perkiraan", 2, "", V, A::Gate, "", "isiperk"},
    {"uang1004", "Memasukkan Pe&rencanaan", 2, "", V, A::Gate, "", "renbk"},
    {"uang1102", "&Cari Perkiraan", 1, "", V, A::Open, "Frm_cariperk", ""},
    {"uang1003", "&Laporan", 1, "", V, A::SubMenu, "", ""},
    {"uang100300", "Buku &Harian", 2, "", V, A::Open, "Frm_Dispbkharian", ""},
    {"Uang100301", "Buku &Pembantu", 2, "", V, A::Open, "Frm_Dispbkbantu", ""},
    {"Uang100302", "Buku &Besar", 2, "", V, A::Open, "Frm_Dispbkbesar", ""},
    {"Uang1006", "&Laporan Realisasi", 2, "", V, A::Dialog, "frm_lapbk", ""},
    {"Uang1006a", "Laporan &Kas", 2, "", V, A::Dialog, "frm_lapkas", ""},
    {"uang1005", "Tutup Anggaran / Pengosongan", 1, "", V, A::Dialog, "", "Anggarnol"},

    // Land and building tax.
    {"pbb00", "P&BB", 0, "", V, A::SubMenu, "", ""},
    {"pbb3_st", "Pem&bayaran PBB", 1, "F8", V, A::Open, "Frm_SPPT_bayar", ""},
    {"pbb1m_st", "&Olah master", 1, "", V, A::SubMenu, "", ""},
    {"PBB2_st", "Pengisian &Tarif PBB ", 2, "", V, A::Gate, "", "Isinjop"},
    {"pbb5_st", "Peng&osongan tarif PBB", 2, "", V, A::Dialog, "", "resetsppt"},
    {"PBb1_st", "&Master PBB", 2, "", V, A::Gate, "", "mastersppt"},
    {"pbb04_st", "Melihat &Daftar Wajib Pajak", 1, "", V, A::Open, "frm_carisppt", ""},
    {"pbb4_st", "&Laporan", 1, "", V, A::Open, "frm_lapnjop", ""},
    {"apl7_st", "&Import data PBB", 1, "", V, A::SubMenu, "", ""},
    {"apl7_st1", "&Transaksi Pembayaran", 2, "", V, A::None, "", ""},
    {"apl7_st_2", "&Masukkan file PBB", 2, "", V, A::Dialog, "frm_dialogcopi", ""},
    {"apl8_st", "&Eksport data PBB", 1, "", V, A::SubMenu, "", ""},
    {"apl8_st1", "&Transaksi Pembayaran", 2, "", V, A::None, "", ""},
    {"apl8_st2", "Meng&kopi file PBB", 2, "", V, A::Dialog, "frm_dialogcopi", ""},

    // Land affairs: stored hidden, no item has an action.
    {"tnh00", "P&ertanahan", 0, "", H, A::SubMenu, "", ""},
    {"tanah1_st", "&Memasukkan data Pertanahan", 1, "", V, A::None, "", ""},
    {"tanah2_st", "Men&cari data Pertanahan", 1, "", V, A::None, "", ""},
    {"tanah3_st", "Pem&bagian Warisan", 1, "", V, A::None, "", ""},
    {"tanah4_st", "Laporan &Sertifikat Tanah", 1, "", V, A::None, "", ""},
    {"tanah5_st", "Laporan Per&tanahan", 1, "", V, A::None, "", ""},
    {"tanah6_st", "&Pecah Pipil Pajak", 1, "", V, A::None, "", ""},
    {"tanah8_st", "&Laporan Pipil Pajak", 1, "", V, A::None, "", ""},

    // Settings.
    {"atr1", "&Pengaturan", 0, "", V, A::SubMenu, "", ""},
    {"set_st", "Pengaturan &Daftar Pilihan", 1, "", V, A::SubMenu, "", ""},
    {"kab_st", "Daftar &Kabupaten", 2, "", V, A::Open, "Set_Kabupaten", ""},
    {"kec_st", "Daftar Ke&camatan", 2, "", V, A::Open, "set_Kecamatan", ""},
    {"desa_st", "Daftar &Desa", 2, "", V, A::Open, "Set_deSa", ""},
    {"dukuh_st", "Daftar Duku&h", 2, "", V, A::Open, "set_dukuh", ""},
    {"dpn_st", "Daftar &Gelar Depan", 2, "", V, A::Open, "Set_Gelardpn", ""},
    {"blk_st", "Daftar G&elar Belakang", 2, "", V, A::Open, "set_gelarblk", ""},
    {"ada_st", "Daftar &Masa Keberadaan", 2, "", V, A::Open, "set_keberadaan", ""},
    {"tmp_st", "Daftar &Tempat melahirkan", 2, "", V, A::Open, "set_Melahirkan", ""},
    {"pnlg_st", "Daftar &Penolong Kelahiran", 2, "", V, A::Open, "set_Penolong", ""},
    {"ank_st", "Daftar Ke&lahiran anak", 2, "", V, A::Open, "set_lahiran", ""},
    {"status_st", "Daftar &Status", 2, "", V, A::Open, "Set_Status", ""},
    {"agm_st", "Daftar &Agama", 2, "", V, A::Open, "set_agama", ""},
    {"drh_st", "Daftar G&olongan Darah", 2, "", V, A::Open, "set_darah", ""},
    {"kerj_st", "Daftar Peke&rjaan", 2, "", V, A::Open, "set_kerjaan", ""},
    {"skl_st", "Daftar Pe&ndidikan", 2, "", V, A::Open, "Set_sekolah", ""},
    {"kwg_st", "Daftar K&ewarganegaraan", 2, "", V, A::Open, "set_kewargaan", ""},
    {"md_laink", "Daftar Kelainan Khusus", 2, "", V, A::Open, "set_kelainan", ""},
    {"sk_st", "Daftar S&uku", 2, "", V, A::Open, "Set_Suku", ""},
    {"pss_st", "Daftar Pos&isi dalam Keluarga", 2, "", V, A::Open, "set_posisiku", ""},
    {"exe_st", "Daftar E&xistensi File Foto", 2, "", V, A::Open, "Set_Existensi", ""},
    {"kubur2_st", "Da&ftar Tempat Meninggal", 2, "", V, A::Open, "set_tempatmati", ""},
    {"kubur3_st", "Daftar Se&bab Meninggal", 2, "", V, A::Open, "Set_sebabmati", ""},
    {"kubur1_st", "Daftar Ca&ra Penguburan", 2, "", V, A::Open, "Set_Carakubur", ""},
    {"set11", "Daftar Penentu Meninggal", 2, "", V, A::Open, "set_penentumati", ""},
    {"set12", "Daftar Alasan Pindah", 2, "", V, A::Open, "set_alasanpindah", ""},
    {"atr_st", "Pengaturan &Kependudukan", 1, "", V, A::SubMenu, "", ""},
    {"sdik_st", "Pengaturan Dialog Ke&pendudukan", 2, "", V, A::Open, "SET_DefaPddk", ""},
    {"sdk_st", "Pengaturan Dialog Ke&lahiran", 2, "", V, A::Open, "Set_defaultlair", ""},
    {"digit_st", "Pengaturan Diget Nomor &Induk", 2, "", V, A::Dialog, "", ""},
    {"KTP_st", "Pengaturan default Nomor &KTP", 2, "", V, A::Dialog, "Frm_SetingKK", ""},
    {"AKK1", "Pengaturan default Nomor K&artu Keluarga", 2, "", V, A::Dialog, "Frm_SetingKK", ""},
    {"folpot", "Pengaturan &Folder Photo", 2, "", V, A::Open, "Frm_Rubahfoto", ""},
    {"klm_st", "Pengaturan Penandaan  &Chek Data", 2, "", V, A::Dialog, "Frm_SetingKK", ""},
    {"atur1_st", "&Administrasi", 1, "", V, A::None, "", ""},
    {"atur4_st", "Ke&uangan", 1, "", V, A::SubMenu, "", ""},
    {"atur4001_st", "Seting Perkiraan Kas", 2, "", V, A::Open, "Frm_Setdigitbuku", ""},
    {"atur4001a_st", "Seting Alokasi Perkiraan", 2, "", V, A::Open, "frm_setaperk", ""},
    {"atur4001b_st", "Saldo Kas Awal Tahun", 2, "", V, A::Gate, "", "saldokas"},
    {"atur2_st", "&PBB", 1, "", V, A::SubMenu, "", ""},
    {"setpbb00", "Daftar &Kelompok Pengelola", 2, "", V, A::Open, "frm_klmSPPT", ""},
    {"setpbb01", "Seting &Wilayah", 2, "", V, A::Dialog, "Frm_SPPT_bayar", ""},
    {"atur3_st", "Per&tanahan", 1, "", V, A::None, "", ""},
    {"asys_0a", "Pengaturan Surat Menyurat", 1, "", V, A::SubMenu, "", ""},
    {"set627st", "Penunjuk Kantor pada &Surat", 2, "", V, A::Open, "frm_atursurat", ""},
    {"asys_sm", "Pengaturan Alokasi Index Surat &Menyurat", 2, "", V, A::RoleGate, "", "setsrt"},
    {"doc1_st", "Pembetulan master S&urat menyurat", 2, "", V, A::Dialog, "", "Suntingsurat"},
    {"mnutamabatasatur1", "-", 1, "", V, A::Separator, "", ""},
    {"asys_00", "Pengaturan Menu dan Perintah", 1, "", V, A::Open, "frm_setcomapl", ""},
    {"asys_dd", "Pengaturan M&enu Daftar Dokumentasi", 1, "", V, A::RoleGate, "", "setdoc"},
    {"asys_st", "Pengaturan &System", 1, "", V, A::RoleGate, "", "setsys"},
    {"aplbar", "Menampilkan T&olbar", 1, "", V, A::SubMenu, "", ""},
    {"aplbar_apl", "Tolbar Aplikasi", 2, "", V, A::ToolbarOption, "", ""},
    {"aplbarhib", "Tollbar &Hiburan", 2, "", V, A::ToolbarOption, "", ""},

    // The voter list.
    {"menu1000_st", "Pe&milih", 0, "", V, A::SubMenu, "", ""},
    {"menu1001_st", "Mengisikan &Daftar Pemilih", 1, "", V, A::Open, "frm_isiDPT", ""},
    {"menu1002_st", "&Melihat Data Pemilih", 1, "", V, A::Open, "FRM_CARITPS", ""},
    {"menu1003_st", "&Rekapitulasi Daftar Pemilih", 1, "", V, A::Open, "FRM_ISIPENBAR", ""},
    {"menu1004_st", "Meng&osongkan daftar pemilih", 1, "", V, A::Dialog, "frm_hapusdpt", ""},
    {"apl503", "&Import Daftar Pemilih", 1, "", V, A::Dialog, "frm_importpnddk", ""},
    {"apl504", "&Ekport Daftar Pemilih", 1, "", V, A::None, "", ""},

    // Extras, users and logs.
    {"aptam_st", "&Tambahan", 0, "", V, A::SubMenu, "", ""},
    {"apl_st", "&Aplikasi ", 1, "", V, A::SubMenu, "", ""},
    {"apl1_st", "&Buku Telepon", 2, "F11", V, A::Open, "Telpon", ""},
    {"apl2_st", "&Set Gambar", 2, "", V, A::Open, "frm_picture", ""},
    {"apl3_st", "&Tanggalan", 2, "F12", V, A::Open, "tanggalan", ""},
    {"apl6_st", "&Explorer", 2, "", V, A::Program, "", ""},
    {"apl4_st", "&Calculator", 2, "", V, A::Program, "", ""},
    {"apl5_st", "&Keyboard", 2, "", V, A::Program, "", ""},
    {"liyo1_st", "&Hapus Backupan Rukama", 2, "", V, A::Program, "", ""},
    {"liyo2_st", "&Program Laine", 2, "", V, A::Open, "Frm_bacaProgram", ""},
    {"reg_st", "P&emakai", 1, "", V, A::SubMenu, "", ""},
    {"guser_st", "&Ganti Pemakai", 2, "", V, A::ChangeUser, "Wellcom", ""},
    {"user_st", "Daftar &Pemakai", 2, "", V, A::Open, "frm_User", ""},
    {"reg1_5_st", "&Kunci hak pengolahan data", 2, "", V, A::Gate, "", "Aturkunci1"},
    {"info1", "&Informasi  Program", 2, "Ctrl+F1", V, A::Open, "frmAbout", ""},
    {"mp11000", "&Log", 1, "", V, A::SubMenu, "", ""},
    {"mp11001", "&Surat - menyurat", 2, "", V, A::Open, "frm_log", ""},
    {"mp11002", "&Pengguna", 2, "", V, A::Open, "frm_logp", ""},
    {"mp11003", "&Data", 2, "", V, A::Open, "frm_logdata", ""},

    // Ends the program.
    {"ntek", "&Selesai", 0, "", V, A::End, "", ""},
};
// clang-format on

}  // namespace

// Hands out the table itself and no copy. The vector is constant and lives as long as the program,
// so references to it and the pointers from find stay valid. It is filled while the globals of
// this file are initialised, so a global in another file must not call in here from its own
// initialiser.
const std::vector<Item>& items() { return kItems; }

// Compares the full name with case, and the table mixes cases: Pop10 stands beside pop11, Uang1006
// beside uang1005. find("pop10") therefore gives nullptr, as does an empty name. The first match
// is returned, so names have to stay unique; a second item under the same name could not be
// reached.
const Item* find(const QString& name) {
    for (const Item& i : kItems)
        if (name == QLatin1String(i.name)) return &i;
    return nullptr;
}

// Finds the item, then walks back to the nearest earlier one whose level is exactly one lower. For
// pndk10 at level 2 the walk passes pda_st, also level 2, and stops at mskdt_st with level 1. For
// au3201_st at level 3 the entry directly before it, au3200_st at level 2, is already the parent.
QString parentOf(const QString& name) {
    for (size_t i = 0; i < kItems.size(); ++i) {
        if (name != QLatin1String(kItems[i].name)) continue;
        const int level = kItems[i].level;
        // j is unsigned, so the loop tests it before lowering it: the body sees i - 1 down to 0
        // and no wrapped index is used. For the first item, i = 0, the body does not run at all.
        for (size_t j = i; j-- > 0;)
            if (kItems[j].level == level - 1) return QString::fromLatin1(kItems[j].name);
        // A top-level item ends up here: it looks for level -1, which no item has. The result is
        // the empty string.
        return {};
    }
    // An unknown name gives the same empty string as a top-level item; a caller that must tell the
    // two apart asks find first.
    return {};
}

// Relies on children standing directly behind their parent, so one look at the next entry is
// enough. pen17 at level 1 is followed by pend171 at level 2, which gives true; pend171 is
// followed by pend181 at level 1, which gives false.
bool hasChildren(const QString& name) {
    // The bound i + 1 keeps the look at the next entry inside the table. Written this way it also
    // holds for an empty table, where size() - 1 would wrap to a huge number.
    for (size_t i = 0; i + 1 < kItems.size(); ++i)
        if (name == QLatin1String(kItems[i].name)) return kItems[i + 1].level > kItems[i].level;
    // The last item arrives here because the loop stops before it: ntek has nothing behind it and
    // so no children. An unknown name also gives false.
    return false;
}

// Filters by level and flag while keeping table order, which is the order on the bar. Of the level
// 0 items Pop and tnh00 drop out as hidden, leaving nine names from Md00100 to ntek, the last
// being an item without a sub-menu.
QStringList menuBar() {
    QStringList out;
    for (const Item& i : kItems)
        if (i.level == 0 && !i.hidden) out << QString::fromLatin1(i.name);
    return out;
}

// Decides from the kind of action which parts have to be wired, without opening a form. The main
// window enables or greys its items by this answer when it is built and again at each activation.
// The hidden flag plays no part, and the role of the user is not asked here; RoleGate items are
// refused when they are chosen.
bool isAvailable(const Item& item) {
    const QString target = QString::fromLatin1(item.target);
    const QString code = QString::fromLatin1(item.code);
    switch (item.act) {
    // Both kinds end in openForm with the target, so that form is the one thing needed. The login
    // form of ChangeUser is reached in the same way as the form of an Open item.
    case Act::Open:
    case Act::ChangeUser:
        return menutargets::isWired(target);
    case Act::Gate:
    case Act::RoleGate:
        // These items have no target of their own, for instance pda_st with the code DataAwal.
        // What they open first is the password form, and the code then has to lead somewhere, so
        // either one missing greys the item.
        return menutargets::isWired(QStringLiteral("Frm_Pasword")) && gate::isWired(code);
    case Act::Dialog: {
        // Dialog items come in three shapes, and the two tests add up. cw has a target and no
        // code, so Frm_cari decides; uang1005 has a code and no target, so it starts as true and
        // the gate decides; digit_st has neither and stays available, since it asks its question
        // without another form.
        bool ok = target.isEmpty() || menutargets::isWired(target);
        if (!code.isEmpty())
            ok = ok && menutargets::isWired(QStringLiteral("Frm_Pasword")) && gate::isWired(code);
        return ok;
    }
    // Nothing is tested for these kinds, so they stay enabled. For Program this means that whether
    // the program can be started shows when it is chosen, and for None that the item can be
    // clicked without effect.
    case Act::SubMenu:
    case Act::Separator:
    case Act::End:
    case Act::Program:
    case Act::ToolbarOption:
    case Act::None:
        return true;
    }
    // Reached by a value outside the listed kinds. Because the switch has no default branch, a
    // compiler that checks switches over enums can point out a new Act left unhandled here; until
    // it gets a case, such an item counts as available.
    return true;
}

// Pairs menu names with field numbers, since the two orders differ: Md00120 stands sixth in the
// menu but takes its caption from field 15, while Md00101, the next entry after the separator,
// takes field 6. The list runs by field, 1 to 15. An item added to the archive menu gets no
// caption from the settings until it has a pair here.
const std::vector<ArchiveItem>& archiveItems() {
    // Built at the first call and kept from then on, so the returned reference stays valid, and a
    // call during start-up finds the list filled.
    static const std::vector<ArchiveItem> list = {
        {"Md00111", 1}, {"Md00112", 2}, {"Md00113", 3}, {"Md00114", 4},  {"Md00115", 5},
        {"Md00101", 6}, {"Md00102", 7}, {"Md00103", 8}, {"Md00104", 9},  {"Md00105", 10},
        {"Md00106", 11}, {"Md00107", 12}, {"Md00108", 13}, {"Md00109", 14}, {"Md00120", 15},
    };
    return list;
}

}  // namespace menutree
