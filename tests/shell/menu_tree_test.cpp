// The menu tree: every item with its caption, level, shortcut and visibility in stored order,
// built into the main window; an item is offered exactly when its target is part of the program.
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "menu_office.h"
#include "shell/GateActions.h"
#include "shell/MenuTree.h"

namespace menutest {
namespace {

// One expected row of the menu table. The table test compares it with the stored data and the
// window test with the built QAction, so a change to a caption, level or key has to be made both
// here and in the stored table.
struct Expected {
    // Doubles as the object name of the QAction and as the lookup key for menuItem() and
    // parentOf(). The comparison is case-sensitive, so mixed spellings such as "Pop10" beside
    // "pop11" must stay exactly as they are.
    const char* name;
    // UTF-8 text in which an ampersand marks the Qt mnemonic and a lone "-" stands for a
    // separator. An empty caption still belongs to a real item, and blanks count: "Cari Namanya
    // &Warga " ends in a space that must match.
    const char* caption;
    // Depth in the tree, 0 for a top-level entry. Rows name no parent, so position matters:
    // au3102_st at level 3 belongs to au3100_st, the nearest row above it at level 2. Moving a row
    // can therefore move it to another menu.
    int level;
    // Shortcut as QKeySequence text, for example "Ctrl+F4". The empty string gives an empty
    // sequence, which equals the shortcut of an action that has none.
    const char* key;
    // The flag of this row alone, not passed down the tree: Pop is hidden while Pop10 below it is
    // not, and au3100_st is hidden while au3102_st is not.
    bool hidden;
};

// Every item of the main window, in stored order.
const Expected kTree[] = {
    {"Pop", "Pop", 0, "", true},
    {"Pop10", "Cari Data Warga", 1, "", false},
    {"pop11", "Penduduk", 1, "", false},
    {"pop16", "Input Daftar Pemilih", 1, "", false},
    {"pop20", "Pengarsipan", 1, "", false},
    {"pop21", "Aparatur", 1, "", false},
    {"Pop23", "KIB", 1, "", false},
    {"pop30", "Journal", 1, "", false},
    {"Pop31", "PBB", 1, "", false},
    {"Pop8", "-", 1, "", false},
    {"Pop80", "Laporan", 1, "", false},
    {"pop9", "-", 1, "", false},
    {"Pop90", "Kalkulator", 1, "", false},
    {"pop91", "Ganti Pengguna", 1, "", false},
    {"menu_progliane", "&Program lain", 1, "", false},
    {"Md00100", "&Dokumentasi", 0, "", false},
    {"Md00111", "", 1, "", false},
    {"Md00112", "", 1, "", false},
    {"Md00113", "", 1, "", false},
    {"Md00114", "", 1, "", false},
    {"Md00115", "", 1, "", false},
    {"Md00120", "l", 1, "", false},
    {"mn_batas1c", "-", 1, "", false},
    {"Md00101", "", 1, "", false},
    {"Md00102", "", 1, "", false},
    {"Md00103", "", 1, "", false},
    {"Md00104", "", 1, "", false},
    {"Md00105", "", 1, "", false},
    {"Md00106", "Ket", 1, "", false},
    {"Md00107", "", 1, "", false},
    {"mn_batas1a", "-", 1, "", false},
    {"Md00108", "", 1, "", false},
    {"Md00109", "", 1, "", false},
    {"pndk1", "&Kependudukan", 0, "", false},
    {"mskdt_st", "&Masukan Data", 1, "", false},
    {"pda_st", "Data Awal", 2, "", false},
    {"pndk10", "Pendudu&k", 2, "F3", false},
    {"pndk11", "Ke&lahiran", 2, "F4", false},
    {"pndk11a", "Lahir Mati", 2, "", false},
    {"mati00", "Me&ninggal", 2, "F5", false},
    {"pndk12", "Pen&datang", 2, "F6", false},
    {"pndk13", "&Pindah", 2, "F7", false},
    {"cw", "&Cari Warga", 1, "F1", false},
    {"cw1", "Cari Namanya &Warga ", 1, "", false},
    {"lrkk_st", "&Lihat Rincian  KK", 1, "F2", false},
    {"tamp1", "&Tampilan", 1, "", false},
    {"tam4_st", "Data ke&lahiran", 2, "Ctrl+F4", false},
    {"tam4a_st", "Data Lahir Mati", 2, "", false},
    {"tam3_st", "Data Ke&matian", 2, "Ctrl+F5", false},
    {"tam5_st", "Data yang &Pindah", 2, "Ctrl+F6", false},
    {"tam6_st", "Data Pen&datang", 2, "Ctrl+F7", false},
    {"tam1", "&Laporan", 1, "", false},
    {"tamp1_st", "Laporan Berdasar &Kreteria", 2, "", false},
    {"tam2_st", "Laporan Kreteria &Bertingkat / Bersyarat", 2, "Ctrl+L", false},
    {"mlap003_st", "Laporan Penduduk &Lahir", 2, "", false},
    {"mlap003a_st", "Laporan Penduduk La&hir Mati", 2, "", false},
    {"mlap004_st", "Laporan Penduduk &Datang", 2, "", false},
    {"mlap005_st", "Laporan  Penduduk &Meninggal", 2, "", false},
    {"mlap006_st", "Laporan Penduduk &Pindah", 2, "", false},
    {"mlap007_st", "Rekapitulasi Mutasi", 2, "Ctrl+P", false},
    {"pend16", "&Import", 1, "", false},
    {"pend161", "Data Pendudu&k", 2, "", false},
    {"pend162", "Data dari &Aplikasi lain", 2, "", false},
    {"pend163", "Data &Simades", 2, "", false},
    {"pen17", "&Eksport", 1, "", false},
    {"pend171", "Data Pendudu&k", 2, "", false},
    {"pend181", "Merubah &Rekaman Data", 1, "", false},
    {"au0000_st", "Administra&si", 0, "", false},
    {"au1000_st", "&Surat Menyurat", 1, "", false},
    {"au2000_st", "&KIB ", 1, "", false},
    {"au2001_st", "Kartu &Inventaris", 2, "", false},
    {"au2002_st", "KIB &Bangunan", 2, "", false},
    {"au2003_st", "KIB& Prasarana", 2, "", false},
    {"au2004_st", "KIB &Tanah", 2, "", false},
    {"au2005_st", "KIB &Milik Pemkab", 2, "", false},
    {"au3000_st", "Daftar &Aparatur Desa", 1, "", false},
    {"au3101_st", "&Aparatur, RT, RW, Kemitraan", 2, "", false},
    {"au3105_st", "&Karang Taruna", 2, "", false},
    {"au3103_st", "&Linmas", 2, "", false},
    {"au3100_st", "Olah &Data", 2, "", true},
    {"au3102_st", "&RT dan RW", 3, "", false},
    {"au3104_st", "Lembaga Ke&masyarakatan", 3, "", false},
    {"au3106_st", "K&emitraan Pemdes", 3, "", false},
    {"au3200_st", "&Laporan", 2, "", true},
    {"au3201_st", "&Perangkat", 3, "", false},
    {"au3202_st", "&RT dan RW", 3, "", false},
    {"au3203_st", "&Linmas", 3, "", false},
    {"au3204_st", "Lembaga Ke&masyarakatan", 3, "", false},
    {"au3205_st", "&Karang Taruna", 3, "", false},
    {"au3206_st", "K&emitraan Pemdes", 3, "", false},
    {"au4000_st", "Keluarga Tidak mampu", 1, "", false},
    {"au4100_st", "Olah &Data", 2, "", false},
    {"au4101_st", "&JPS", 3, "", false},
    {"au4102_st", "&Raskin", 3, "", false},
    {"au4200_st", "&Laporan", 2, "", false},
    {"au4201_st", "&JPS", 3, "", false},
    {"au4202_st", "&Raskin", 3, "", false},
    {"uang1000", "Ke&uangan", 0, "", false},
    {"uang10010", "&Masukkan Data", 1, "", false},
    {"uang1001", "&Transaksi Harian", 2, "F9", false},
    {"uang1002", "Master Pos &Perkiraan", 2, "", false},
    {"uang1004", "Memasukkan Pe&rencanaan", 2, "", false},
    {"uang1102", "&Cari Perkiraan", 1, "", false},
    {"uang1003", "&Laporan", 1, "", false},
    {"uang100300", "Buku &Harian", 2, "", false},
    {"Uang100301", "Buku &Pembantu", 2, "", false},
    {"Uang100302", "Buku &Besar", 2, "", false},
    {"Uang1006", "&Laporan Realisasi", 2, "", false},
    {"Uang1006a", "Laporan &Kas", 2, "", false},
    {"uang1005", "Tutup Anggaran / Pengosongan", 1, "", false},
    {"pbb00", "P&BB", 0, "", false},
    {"pbb3_st", "Pem&bayaran PBB", 1, "F8", false},
    {"pbb1m_st", "&Olah master", 1, "", false},
    {"PBB2_st", "Pengisian &Tarif PBB ", 2, "", false},
    {"pbb5_st", "Peng&osongan tarif PBB", 2, "", false},
    {"PBb1_st", "&Master PBB", 2, "", false},
    {"pbb04_st", "Melihat &Daftar Wajib Pajak", 1, "", false},
    {"pbb4_st", "&Laporan", 1, "", false},
    {"apl7_st", "&Import data PBB", 1, "", false},
    {"apl7_st1", "&Transaksi Pembayaran", 2, "", false},
    {"apl7_st_2", "&Masukkan file PBB", 2, "", false},
    {"apl8_st", "&Eksport data PBB", 1, "", false},
    {"apl8_st1", "&Transaksi Pembayaran", 2, "", false},
    {"apl8_st2", "Meng&kopi file PBB", 2, "", false},
    {"tnh00", "P&ertanahan", 0, "", true},
    {"tanah1_st", "&Memasukkan data Pertanahan", 1, "", false},
    {"tanah2_st", "Men&cari data Pertanahan", 1, "", false},
    {"tanah3_st", "Pem&bagian Warisan", 1, "", false},
    {"tanah4_st", "Laporan &Sertifikat Tanah", 1, "", false},
    {"tanah5_st", "Laporan Per&tanahan", 1, "", false},
    {"tanah6_st", "&Pecah Pipil Pajak", 1, "", false},
    {"tanah8_st", "&Laporan Pipil Pajak", 1, "", false},
    {"atr1", "&Pengaturan", 0, "", false},
    {"set_st", "Pengaturan &Daftar Pilihan", 1, "", false},
    {"kab_st", "Daftar &Kabupaten", 2, "", false},
    {"kec_st", "Daftar Ke&camatan", 2, "", false},
    {"desa_st", "Daftar &Desa", 2, "", false},
    {"dukuh_st", "Daftar Duku&h", 2, "", false},
    {"dpn_st", "Daftar &Gelar Depan", 2, "", false},
    {"blk_st", "Daftar G&elar Belakang", 2, "", false},
    {"ada_st", "Daftar &Masa Keberadaan", 2, "", false},
    {"tmp_st", "Daftar &Tempat melahirkan", 2, "", false},
    {"pnlg_st", "Daftar &Penolong Kelahiran", 2, "", false},
    {"ank_st", "Daftar Ke&lahiran anak", 2, "", false},
    {"status_st", "Daftar &Status", 2, "", false},
    {"agm_st", "Daftar &Agama", 2, "", false},
    {"drh_st", "Daftar G&olongan Darah", 2, "", false},
    {"kerj_st", "Daftar Peke&rjaan", 2, "", false},
    {"skl_st", "Daftar Pe&ndidikan", 2, "", false},
    {"kwg_st", "Daftar K&ewarganegaraan", 2, "", false},
    {"md_laink", "Daftar Kelainan Khusus", 2, "", false},
    {"sk_st", "Daftar S&uku", 2, "", false},
    {"pss_st", "Daftar Pos&isi dalam Keluarga", 2, "", false},
    {"exe_st", "Daftar E&xistensi File Foto", 2, "", false},
    {"kubur2_st", "Da&ftar Tempat Meninggal", 2, "", false},
    {"kubur3_st", "Daftar Se&bab Meninggal", 2, "", false},
    {"kubur1_st", "Daftar Ca&ra Penguburan", 2, "", false},
    {"set11", "Daftar Penentu Meninggal", 2, "", false},
    {"set12", "Daftar Alasan Pindah", 2, "", false},
    {"atr_st", "Pengaturan &Kependudukan", 1, "", false},
    {"sdik_st", "Pengaturan Dialog Ke&pendudukan", 2, "", false},
    {"sdk_st", "Pengaturan Dialog Ke&lahiran", 2, "", false},
    {"digit_st", "Pengaturan Diget Nomor &Induk", 2, "", false},
    {"KTP_st", "Pengaturan default Nomor &KTP", 2, "", false},
    {"AKK1", "Pengaturan default Nomor K&artu Keluarga", 2, "", false},
    {"folpot", "Pengaturan &Folder Photo", 2, "", false},
    {"klm_st", "Pengaturan Penandaan  &Chek Data", 2, "", false},
    {"atur1_st", "&Administrasi", 1, "", false},
    {"atur4_st", "Ke&uangan", 1, "", false},
    {"atur4001_st", "Seting Perkiraan Kas", 2, "", false},
    {"atur4001a_st", "Seting Alokasi Perkiraan", 2, "", false},
    {"atur4001b_st", "Saldo Kas Awal Tahun", 2, "", false},
    {"atur2_st", "&PBB", 1, "", false},
    {"setpbb00", "Daftar &Kelompok Pengelola", 2, "", false},
    {"setpbb01", "Seting &Wilayah", 2, "", false},
    {"atur3_st", "Per&tanahan", 1, "", false},
    {"asys_0a", "Pengaturan Surat Menyurat", 1, "", false},
    {"set627st", "Penunjuk Kantor pada &Surat", 2, "", false},
    {"asys_sm", "Pengaturan Alokasi Index Surat &Menyurat", 2, "", false},
    {"doc1_st", "Pembetulan master S&urat menyurat", 2, "", false},
    {"mnutamabatasatur1", "-", 1, "", false},
    {"asys_00", "Pengaturan Menu dan Perintah", 1, "", false},
    {"asys_dd", "Pengaturan M&enu Daftar Dokumentasi", 1, "", false},
    {"asys_st", "Pengaturan &System", 1, "", false},
    {"aplbar", "Menampilkan T&olbar", 1, "", false},
    {"aplbar_apl", "Tolbar Aplikasi", 2, "", false},
    {"aplbarhib", "Tollbar &Hiburan", 2, "", false},
    {"menu1000_st", "Pe&milih", 0, "", false},
    {"menu1001_st", "Mengisikan &Daftar Pemilih", 1, "", false},
    {"menu1002_st", "&Melihat Data Pemilih", 1, "", false},
    {"menu1003_st", "&Rekapitulasi Daftar Pemilih", 1, "", false},
    {"menu1004_st", "Meng&osongkan daftar pemilih", 1, "", false},
    {"apl503", "&Import Daftar Pemilih", 1, "", false},
    {"apl504", "&Ekport Daftar Pemilih", 1, "", false},
    {"aptam_st", "&Tambahan", 0, "", false},
    {"apl_st", "&Aplikasi ", 1, "", false},
    {"apl1_st", "&Buku Telepon", 2, "F11", false},
    {"apl2_st", "&Set Gambar", 2, "", false},
    {"apl3_st", "&Tanggalan", 2, "F12", false},
    {"apl6_st", "&Explorer", 2, "", false},
    {"apl4_st", "&Calculator", 2, "", false},
    {"apl5_st", "&Keyboard", 2, "", false},
    {"liyo1_st", "&Hapus Backupan Rukama", 2, "", false},
    {"liyo2_st", "&Program Laine", 2, "", false},
    {"reg_st", "P&emakai", 1, "", false},
    {"guser_st", "&Ganti Pemakai", 2, "", false},
    {"user_st", "Daftar &Pemakai", 2, "", false},
    {"reg1_5_st", "&Kunci hak pengolahan data", 2, "", false},
    {"info1", "&Informasi  Program", 2, "Ctrl+F1", false},
    {"mp11000", "&Log", 1, "", false},
    {"mp11001", "&Surat - menyurat", 2, "", false},
    {"mp11002", "&Pengguna", 2, "", false},
    {"mp11003", "&Data", 2, "", false},
    {"ntek", "&Selesai", 0, "", false},
};

// Walks both tables by index, so a row that is inserted, dropped or moved shows up as a mismatch
// at its place even when every single row is still present somewhere.
TEST(MenuTree, TableHoldsEveryItemInStoredOrder) {
    const auto& items = menutree::items();
    // This has to stop the test on a mismatch: the loop below runs to items.size() and would read
    // past the end of kTree if the stored table were longer.
    ASSERT_EQ(items.size(), std::size(kTree));
    for (size_t i = 0; i < items.size(); ++i) {
        // Adds the expected item name to each failure message of this pass, since an index alone
        // would not tell which row differs.
        SCOPED_TRACE(kTree[i].name);
        EXPECT_STREQ(items[i].name, kTree[i].name);
        // Both sides are decoded as UTF-8 before the comparison. A null caption would decode to a
        // null QString, which equals an empty one, so this line does not tell the two apart.
        EXPECT_EQ(QString::fromUtf8(items[i].caption), QString::fromUtf8(kTree[i].caption));
        EXPECT_EQ(items[i].level, kTree[i].level);
        // Unlike the caption check, this one separates null from empty: EXPECT_STREQ fails for a
        // null pointer against "", so a row without a shortcut has to store an empty string.
        EXPECT_STREQ(items[i].shortcut, kTree[i].key);
        EXPECT_EQ(items[i].hidden, kTree[i].hidden);
    }
}

// Checks what is derived from levels and flags rather than stored: the list of bar entries and the
// parent of an item.
TEST(MenuTree, ParentsAndMenuBar) {
    // Of the eleven level 0 rows, the hidden Pop and tnh00 are left out, which leaves these nine
    // in stored order. Unhiding one of the two would lengthen this list.
    EXPECT_EQ(menutree::menuBar(),
              QStringList({"Md00100", "pndk1", "au0000_st", "uang1000", "pbb00", "atr1",
                           "menu1000_st", "aptam_st", "ntek"}));
    // Samples chosen at the turns of the tree. set12 still finds set_st after a long run of
    // siblings, atr_st drops back from level 2 to level 1 and so belongs to atr1, tanah8_st
    // reports its parent although that is hidden, and ntek at level 0 has the empty string for a
    // parent.
    const std::pair<const char*, const char*> parents[] = {
        {"Pop10", "Pop"},        {"pda_st", "mskdt_st"}, {"mskdt_st", "pndk1"},
        {"kab_st", "set_st"},    {"set12", "set_st"},    {"atr_st", "atr1"},
        {"au3102_st", "au3100_st"}, {"au4202_st", "au4200_st"}, {"ntek", ""},
        {"tanah8_st", "tnh00"},  {"aplbarhib", "aplbar"}, {"mp11003", "mp11000"},
    };
    // EXPECT rather than ASSERT lets the remaining pairs run after a mismatch, and the streamed
    // child names the pair that failed.
    for (const auto& [child, parent] : parents)
        EXPECT_EQ(menutree::parentOf(QString::fromLatin1(child)), QString::fromLatin1(parent))
            << child;
}

// The code ties a menu row to the command the password gate performs. The enabling test further
// down hands the same codes of the same fourteen items to gate::isWired(), so a misspelt code
// would also change which items are offered.
TEST(MenuTree, ActionCodesOfTheGateItems) {
    const std::pair<const char*, const char*> codes[] = {
        {"pda_st", "DataAwal"},   {"pend181", "rubahkrj"},  {"uang1002", "isiperk"},
        {"uang1004", "renbk"},    {"PBB2_st", "Isinjop"},   {"PBb1_st", "mastersppt"},
        {"atur4001b_st", "saldokas"}, {"asys_sm", "setsrt"}, {"asys_dd", "setdoc"},
        {"asys_st", "setsys"},    {"reg1_5_st", "Aturkunci1"}, {"uang1005", "Anggarnol"},
        {"pbb5_st", "resetsppt"}, {"doc1_st", "Suntingsurat"},
    };
    for (const auto& [item, code] : codes) {
        const menutree::Item* it = menutree::find(QString::fromLatin1(item));
        // Must end the test when the name is not in the table, because the next line reads through
        // the pointer.
        ASSERT_NE(it, nullptr) << item;
        // Codes are compared with their case, so "Isinjop" and "isinjop" would count as different
        // commands.
        EXPECT_STREQ(it->code, code) << item;
    }
    // The role check comes first on exactly these items.
    QStringList roleChecked;
    // Collects the names in stored order over the whole table, so an item that gains the RoleGate
    // act by mistake is found as well as one that loses it.
    for (const auto& it : menutree::items())
        if (it.act == menutree::Act::RoleGate) roleChecked << QString::fromLatin1(it.name);
    // Only these four of the fourteen gate items above are marked RoleGate. The list comparison
    // includes order, so moving one of the rows past another in the table also fails here.
    EXPECT_EQ(roleChecked, QStringList({"pend181", "asys_sm", "asys_dd", "asys_st"}));
}

// Adds nothing to Office except a suite name of its own. GoogleTest does not allow TEST and TEST_F
// in one suite, so the tests that need the window cannot share the name MenuTree with the plain
// table tests above.
class MenuTreeForm : public Office {};

// Follows each row from the table into the live window: the action is found by name, then its
// text, key, visibility and place are compared. What concerns the whole menu, such as the bar and
// the check marks, is checked after the loop.
TEST_F(MenuTreeForm, BuiltIntoTheWindowWithCaptionsShortcutsAndVisibility) {
    Menu_Utama* m = menu();
    for (const Expected& e : kTree) {
        SCOPED_TRACE(e.name);
        QAction* a = m->menuItem(QString::fromLatin1(e.name));
        // Guards the uses of the pointer below; a missing action ends the test here, with the item
        // named by the trace.
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->objectName(), QString::fromLatin1(e.name));
        // A "-" row has to become a true separator and not an item that shows a dash. Its text is
        // left unchecked, while key, visibility and parent are still compared for it like for
        // other rows.
        if (QString::fromUtf8(e.caption) == QLatin1String("-")) {
            EXPECT_TRUE(a->isSeparator());
        } else {
            EXPECT_EQ(a->text(), QString::fromUtf8(e.caption));
        }
        // For a row without a key both sides are empty sequences, so this also catches a shortcut
        // that was given to an item which should have none.
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(e.key)));
        // A QAction's visible flag is its own and does not depend on the menu it sits in, so Pop10
        // is expected to be visible although its parent Pop is hidden.
        EXPECT_EQ(a->isVisible(), !e.hidden);
        // The item sits in its parent's menu.
        const QString parent = menutree::parentOf(QString::fromLatin1(e.name));
        // Level 0 rows have no parent menu to look in; the visible ones are covered by the bar
        // comparison after the loop.
        if (!parent.isEmpty()) {
            // A row that has children must own a sub-menu under its own name; the check comes
            // first because the next line calls into that menu.
            ASSERT_NE(m->subMenu(parent), nullptr);
            EXPECT_TRUE(m->subMenu(parent)->actions().contains(a));
        }
    }
    // The menu bar shows the visible top-level menus, left to right; "&Selesai" is an item of
    // the bar itself.
    QStringList bar;
    // QWidget::actions() also lists invisible actions. For the comparison to hold, Pop and tnh00
    // must not be on the bar at all; hiding them there would not be enough.
    for (QAction* a : m->MenuBar->actions()) bar << a->objectName();
    EXPECT_EQ(bar, menutree::menuBar());
    // ntek has an action, as the loop has shown, but no menu behind it: a click on the bar runs it
    // directly instead of opening an empty list.
    EXPECT_EQ(m->subMenu(QStringLiteral("ntek")), nullptr);
    // The public member and the menu found by name must be one object; otherwise code that uses
    // Pop would show a different menu from the one filled out of the table.
    EXPECT_EQ(m->Pop, m->subMenu(QStringLiteral("Pop")));
    // Only the two toolbar options carry check marks.
    for (const Expected& e : kTree) {
        // Computed for each row, so the loop proves both directions: the two options are checkable
        // and every other row, separators and sub-menus included, is not.
        const bool option = QLatin1String(e.name) == QLatin1String("aplbar_apl") ||
                            QLatin1String(e.name) == QLatin1String("aplbarhib");
        EXPECT_EQ(m->menuItem(QString::fromLatin1(e.name))->isCheckable(), option) << e.name;
    }
}

// Items offered now: their targets are part of the program.
TEST_F(MenuTreeForm, EnabledExactlyWhenTheTargetIsBuilt) {
    Menu_Utama* m = menu();
    // The enabled states are read after activate(), as in the wiring test below, which calls it
    // again after each change to the targets.
    activate();
    // Being enabled is separate from being visible: pop91 and pop20 are listed here although the
    // menu Pop that holds them is hidden. The names must be spelled as in the table, since the
    // returned action is used without a check. Add an item here when its target gets built.
    const QStringList reachable = {
        // change user, users, menu command settings, program starts, toolbar options, end
        "pop91", "guser_st", "user_st", "asys_00", "digit_st",
        "pop20", "pop21", "Pop90", "pend162", "au1000_st", "au2001_st", "au2002_st",
        "au2003_st", "au2004_st", "au2005_st", "au3101_st", "au3105_st", "au3103_st",
        "au4101_st", "au4102_st", "au4201_st", "au4202_st", "apl6_st", "apl4_st", "apl5_st",
        "liyo1_st", "aplbar_apl", "aplbarhib", "ntek",
        // the entry defaults
        "sdik_st", "sdk_st",
        // the search windows
        "Pop10", "cw", "cw1",
        // the lookup lists
        "kab_st", "agm_st", "pss_st", "set12",
        // default numbers dialog and photo folder
        "KTP_st", "AKK1", "klm_st", "folpot",
        // the resident form
        "pop11", "Md00106", "pndk10",
        // the birth form
        "pndk11", "pndk11a",
        // the arrival form
        "pndk12",
        // the death form
        "mati00",
        // the family card view
        "lrkk_st",
        // the departure form
        "pndk13",
        // the register export
        "pend171",
        // the event list views
        "tam4_st", "tam4a_st", "tam3_st", "tam5_st", "tam6_st",
        // the voter entry form
        "pop16", "menu1001_st", "menu1002_st", "menu1003_st", "menu1004_st",
        // the letterhead settings and the log views
        "set627st", "mp11001", "mp11002", "mp11003",
        // the journal and the account search
        "pop30", "uang1001", "uang1102", "atur4001_st", "atur4001a_st",
        // the land and building tax
        "Pop31", "pbb3_st", "pbb04_st", "setpbb00", "setpbb01",
        // the period reports of the event registers
        "mlap003_st", "mlap003a_st", "mlap004_st", "mlap005_st", "mlap006_st",
        // the tax reports and the tax file copy
        "pbb4_st", "apl7_st_2", "apl8_st2",
        // the multi-criteria report
        "tamp1_st", "tam2_st",
        // the data import
        "pend161", "pend163", "apl503",
        // the monthly population report
        "mlap007_st",
        // the ledger displays and the budget-against-actual report
        "uang100300", "Uang100301", "Uang100302", "Uang1006", "Uang1006a",
        // the report launcher
        "Pop80",
        // the accessories
        "apl1_st", "apl2_st", "apl3_st", "info1",
        // the document archive
        "menu_progliane", "liyo2_st", "Md00111", "Md00120", "Md00101", "Md00109",
    };
    // Forms of later subsystems that the menu opens directly: offered only once wired.
    const QStringList waiting = {};
    // The name is streamed as a std::string because a QString has no stream operator for test
    // messages.
    for (const QString& n : reachable) EXPECT_TRUE(m->menuItem(n)->isEnabled()) << n.toStdString();
    for (const QString& n : waiting) EXPECT_FALSE(m->menuItem(n)->isEnabled()) << n.toStdString();
    // Items of the password gate are offered when the gate performs their code.
    for (const char* n : {"pda_st", "pend181", "uang1002", "uang1004", "PBB2_st", "PBb1_st",
                          "atur4001b_st", "asys_sm", "asys_dd", "asys_st", "reg1_5_st",
                          "uang1005", "pbb5_st", "doc1_st"}) {
        // The code is taken from the table rather than repeated here, so menu and gate are
        // compared by the very string that links them.
        const menutree::Item* it = menutree::find(QString::fromLatin1(n));
        // Compares for equality, so both errors fail: an item offered though the gate does not
        // perform its code, and one kept disabled though it does. The list needs no edit when the
        // gate learns another code.
        EXPECT_EQ(m->menuItem(QString::fromLatin1(n))->isEnabled(),
                  gate::isWired(QString::fromLatin1(it->code)))
            << n;
    }
    // The loop above would also pass with nothing wired, since false equals false. This line and
    // the next pin two codes that have to be wired.
    EXPECT_TRUE(m->menuItem(QStringLiteral("reg1_5_st"))->isEnabled());
    EXPECT_TRUE(m->menuItem(QStringLiteral("asys_st"))->isEnabled());   // system settings
    // Items without an action, separators and sub-menus are always there.
    for (const char* n : {"Pop23", "apl504", "atur1_st", "mskdt_st", "Pop8", "aplbar"})
        EXPECT_TRUE(m->menuItem(QString::fromLatin1(n))->isEnabled()) << n;
}

// Shows that items follow their target form and not a fixed list: wiring one form enables its
// items in several menus and its toolbar button, and leaves those of the other form alone.
TEST_F(MenuTreeForm, WiringAFormOffersEveryItemThatOpensIt) {
    // Two forms are taken out but only one is brought back later; the birth form stays out as the
    // control for the last two checks.
    menutargets::unwire(QStringLiteral("Frm_IsiPenduduk"));   // as before they were built
    menutargets::unwire(QStringLiteral("Frm_Kelahiran"));
    Menu_Utama* m = menu();
    activate();
    // The starting state has to be proved first, or the later EXPECT_TRUE could pass without the
    // wiring having had any effect.
    EXPECT_FALSE(m->menuItem(QStringLiteral("pndk10"))->isEnabled());
    // Registers a form under the same target name; the activate() that follows lets the window
    // take up the change before the states are read.
    fake(QStringLiteral("Frm_IsiPenduduk"));
    activate();
    // Three rows from three different menus lead to this one form, so they have to change
    // together.
    for (const char* n : {"pndk10", "pop11", "Md00106"})
        EXPECT_TRUE(m->menuItem(QString::fromLatin1(n))->isEnabled()) << n;
    EXPECT_TRUE(m->toolbarButton(1, QStringLiteral("Master"))->isEnabled());
    // Frm_Kelahiran is still unwired, so its menu item and its toolbar button must not come along
    // with the resident form.
    EXPECT_FALSE(m->menuItem(QStringLiteral("pndk11"))->isEnabled());
    EXPECT_FALSE(m->toolbarButton(1, QStringLiteral("lair_mst"))->isEnabled());
}

// Chooses the same item twice and follows one form object through both, then checks that the
// item's key can be reached from the main window.
TEST_F(MenuTreeForm, OpeningTwiceShowsTheSameWindowAndShortcutsReachIt) {
    Menu_Utama* m = menu();
    // Keeps the pointer, so the later checks compare the active form with this very object and not
    // just with some form of the same name.
    FakeForm* f = fake(QStringLiteral("Frm_IsiPenduduk"));
    activate();
    m->chooseItem(QStringLiteral("pndk10"));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(ui::ActiveForm::current(), f);
    // Returns to the main window first, so the second choice is again made from the menu and has
    // to bring the form forward anew.
    activate();
    m->chooseItem(QStringLiteral("pndk10"));
    EXPECT_EQ(ui::ActiveForm::current(), f);
    // Two choices give two activations of one object. A second window would have left this count
    // at 1, and a second choice that did nothing would have done the same.
    EXPECT_EQ(f->activations, 2);
    // The shortcut key is registered on the main window itself.
    EXPECT_TRUE(m->actions().contains(m->menuItem(QStringLiteral("pndk10"))));
    // The table stores the text "F3"; comparing with the key constant proves that the text was
    // parsed into the real key and not kept as an unknown sequence.
    EXPECT_EQ(m->menuItem(QStringLiteral("pndk10"))->shortcut(), QKeySequence(Qt::Key_F3));
}

// These rows stay enabled, as the test above shows for Pop23, apl504 and atur1_st, so a click can
// reach the handler and must pass through it without effect.
TEST_F(MenuTreeForm, ItemsWithoutActionDoNothing) {
    Menu_Utama* m = menu();
    activate();
    // atur1_st and atur3_st read like headings, yet the row after each is on the same level, so
    // they are leaves without a sub-menu and a click arrives at mnu_Click().
    for (const char* n : {"Pop23", "apl7_st1", "apl8_st1", "atur1_st", "atur3_st", "apl504",
                          "au3102_st", "tanah1_st"})
        m->mnu_Click(QString::fromLatin1(n));
    // Together with the three lines below this covers what a click could leave behind: a message
    // box, a started program, a log row or another active form. All clicks are done by then, so a
    // failure does not tell which item caused it.
    EXPECT_TRUE(boxes->boxes.empty());
    EXPECT_TRUE(launcher->starts.empty());
    EXPECT_TRUE(programLog().isEmpty());
    // activate() made the main window the current form before the clicks, so any form opened by
    // one of them would show up here.
    EXPECT_EQ(ui::ActiveForm::current(), m);
}

}  // namespace
}  // namespace menutest
