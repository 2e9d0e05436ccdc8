#pragma once
// Menus of the resident form that reach beyond the entry: the recent letters and register changes
// ("Berkas Surat - Menyurat", "Berkas Data"), the family-card number correction, the notes items,
// the change of user and the phone book, the family card of the resident shown and the
// identity-card application. Items whose windows belong to parts of the program not built yet
// (event lists, archive groups, other letters) stay disabled until they are.
//
// Frm_IsiPenduduk calls wire() once its menus exist, and its RecSurat / RecData call the two
// procedures of the same names here.

#include <QString>

#include <functional>

class Frm_IsiPenduduk;
namespace db { class Database; }

namespace residentmenu {

// The letters of the "&Surat Menyurat" menu live above the register (src/app): the program
// installs one step that connects and enables their items on every new resident form.
void setLetterWiring(std::function<void(Frm_IsiPenduduk&)> wiring);

// Connects the items handled here and sets which items are offered.
void wire(Frm_IsiPenduduk& form);
// Disables the items that lead to windows not part of the program (again after a step of the
// form that enables whole menus).
void applyAvailability(Frm_IsiPenduduk& form);

// Texts of the five newest rows of the letter log into mnp_rec1a..e (newest first); an item
// without a row, or whose row holds no text, keeps its caption. The log is read through the
// connection given (the form keeps one open), else through one opened for the call.
void RecSurat(Frm_IsiPenduduk& form, db::Database* desalog = nullptr);
// The same for the register's change log into mnp_rec2a..e; the first missing text ends it.
void RecData(Frm_IsiPenduduk& form, db::Database* desalog = nullptr);

// An archive item of "Pengelompokan Pen&yimpanan Surat": the resident on screen into the merge
// record (IsiDoc), then the group's register form shown modeless.
void openArchiveGroup(Frm_IsiPenduduk& form, const QString& registerForm);

// The companion program for other letters, a program file of the program folder.
inline constexpr const char kSuratLainProgram[] = "SuratLain.exe";
// "Surat Menyurat Lainnya": the resident into the merge record (IsiDoc), then the companion
// program; a missing program file is reported and nothing is written.
void Mpdk509_Click(Frm_IsiPenduduk& form);
void pnd202_Click(Frm_IsiPenduduk& form);   // "Pembetulan Nomor &KK"
void pnd203_Click(Frm_IsiPenduduk& form);   // "Pembetulan data &lainnya"
void Mpdk700_Click(Frm_IsiPenduduk& form);  // "&Isi Catatan": the gate "iCatatan"
void Mpdk701_Click(Frm_IsiPenduduk& form);  // "&Perintah Menampilkan Catatan"
void Mpdk51_Click(Frm_IsiPenduduk& form);   // "Ganti &Pemakai"
void Mpdk52_Click(Frm_IsiPenduduk& form);   // "&Buku Telpon"

// "Melihat data ke&lahiran", "Pen&datang", "&pindah" (Mpdk23-25): the view is shown and then
// told to return to the resident form (return flag "pdk"); "Me&ninggal" (Mpdk26): the deaths
// view is shown with its hand-over to the death certificate form enabled.
void openEventView(const QString& view);

// "Melihat Rincian Daftar &KK": the family card of the resident shown.
void lihatKk(Frm_IsiPenduduk& form);
// "Permohonan KTP": records the identity-card application of the resident shown, writes its
// block and hands the printing to the application form tool or the blank form.
void surkp1_Click(Frm_IsiPenduduk& form);

}  // namespace residentmenu
