// The departure form: the save (a departure out of the village, or a move inside it), the
// departure letters with their numbers and logs, and the reprint road.
//
// A save is one transaction over penduduk.mdb with desalog.dll, the letters' merge file and
// Pendpid.mdb attached: every row it moves or edits, the change-log row, the copy, the counters,
// the log rows and the merge record are written together or not at all. It moves (or edits)
// only the resident the look-up showed, found again by its row, and followers that still belong
// to the family card; anything else refuses the save before a number is taken.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <map>
#include <optional>
#include <set>

#include "common/Layouts.h"
#include "common/LayoutsLookup.h"
#include "common/LetterNumber.h"
#include "common/MoveLevel.h"
#include "common/Numbering.h"
#include "common/WordMerge.h"
#include "events/EventStep.h"
#include "events/Frm_pindah.h"
#include "events/PindahText.h"
#include "events/frm_lihatpindahed.h"
#include "events/RowText.h"
#include "platform/db/Database.h"
#include "platform/office/MergeRecord.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Launcher.h"
#include "platform/sys/Paths.h"
#include "platform/text/Dates.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "shell/MenuTargets.h"
#include "shell/Menu_Utama.h"

using events::step;
using events::attachedTable;

namespace {

namespace P = Penduduk;

// Picked by chosenTemplate() when the destination has the resident's own district and regency; the
// next name serves every other destination.
const char kDalamKecamatan[] = "2007022120.des";
const char kLuarKecamatan[] = "2007022121.des";
const char kMissing[] = "Pendukung belum ketemu";
// The names under which saveRows() and pindahDalamDesa() attach the other files. SQL reaches a
// table there as "desalog.<table>", so the name given to attach() and the one given to
// attachedTable() or letterRows() must be the same.
const char kLog[] = "desalog";
const char kMerge[] = "merge";
const char kPendpid[] = "pendpid";

// A save that must not go on: the message and its title; nothing has been written.
struct Refusal {
    // Thrown from inside the save's transaction and caught apart from db::Error, because it is not
    // one. The throw leaves the try block before commit(), and the catch only hands on the text.
    QString text, title;
};

// Returned for display by refuseWithoutResident() and thrown by movers(), so the user reads the
// same message whether the resident is missed before the save or inside it.
Refusal noBasis() {
    return {QStringLiteral("Dasar Pencarian data belum ditemukan"), QStringLiteral("PERINGATAN !")};
}

// A register row by its rowid, provided it still holds the register number and NIK given.
std::vector<QVariant> registerRow(const db::DatabasePtr& d, long long rowId, const QString& induk,
                                  const QString& ktp) {
    // The criteria narrow by number and NIK, and the loop then picks the one row with the wanted
    // id. If either value was changed in the register after the look-up, the row no longer matches
    // and the result is empty, which movers() turns into a refusal.
    db::Recordset rs(d, QString::fromUtf8(P::Table),
                     db::Criteria{{P::NoInduk, db::Op::Eq, induk}, {P::KTP, db::Op::Eq, ktp}});
    for (; !rs.eof(); rs.moveNext())
        if (rs.currentId() == rowId) return rs.row();
    return {};
}

// Deletes by rowid and not by register number, so another row that shares the number stays.
void removeRow(db::Database& d, long long rowId) {
    d.exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(db::quotedName(QString::fromUtf8(P::Table))),
           {rowId});
    // Anything but one deleted row means the register is not as it was read. The throw comes
    // before commit(), so the departure row inserted just before it is not kept.
    if (d.changes() != 1) throw db::Error(QStringLiteral("Baris penduduk tidak dapat dihapus"));
}

struct Person {
    // Stays at -1 until a register row is found; movers() takes a negative id as "no such
    // follower".
    long long rowId = -1;
    std::vector<QVariant> row;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Boxes read by the save and the letters

namespace {

// The order is country, province, regency, district, village. asalOf() fills the same order, and
// movelevel compares the two, so a change of order must be made in both.
movelevel::Region tujuanOf(const Frm_pindah& f) {
    return {f.t_neg7->text(), f.t_prop7->currentText(), f.t_kab7->currentText(),
            f.t_kec7->currentText(), f.t_desa7->currentText()};
}

// The origin has no country box, so its country is empty.
movelevel::Region asalOf(const Frm_pindah& f) {
    return {QString(), f.txt_propinsi->text(), f.txt_kabupaten->text(), f.txt_kecamatan->text(),
            f.txt_desa->text()};
}

// Gathers the destination boxes for the text helpers: saveRows(), pindahDalamDesa() and isiword()
// build the destination line from it, and mergeFields() takes the letter's address parts.
pindahtext::Tujuan boxesOf(const Frm_pindah& f) {
    pindahtext::Tujuan t;
    t.jalan = f.t_al7->text();
    t.dukuh = f.t_dukuh7->currentText();
    t.rt = f.t_rt7->text();
    t.rw = f.t_rw7->text();
    t.ketDesa = f.ket_desa7->currentText();
    t.desa = f.t_desa7->currentText();
    t.kecamatan = f.t_kec7->currentText();
    t.kabupaten = f.t_kab7->currentText();
    t.propinsi = f.t_prop7->currentText();
    t.negara = f.t_neg7->text();
    // The local word for a hamlet and the short forms for village, district and regency belong to
    // the main window; without it these members keep what Tujuan starts with.
    if (Menu_Utama* m = Frm_pindah::menu()) {
        t.istilahDukuh = m->panel(13);
        t.singkatDesa = m->toolbar4(1);
        t.singkatKecamatan = m->toolbar4(3);
        t.singkatKabupaten = m->toolbar4(6);
    }
    return t;
}

}  // namespace

QString Frm_pindah::chosenTemplate() const {
    // District and regency must both agree, because districts in different regencies can share a
    // name. Letter case is ignored, so "SLEMAN" and "Sleman" are equal; an extra space still makes
    // a difference.
    const bool sameDistrict = txt_kecamatan->text().toUpper() == t_kec7->currentText().toUpper() &&
                              txt_kabupaten->text().toUpper() == t_kab7->currentText().toUpper();
    return QString::fromUtf8(sameDistrict ? kDalamKecamatan : kLuarKecamatan);
}

// ---------------------------------------------------------------------------------------------
// Save request

void Frm_pindah::Simpan_Click() {
    // The role is asked before any box is read, so a refused user gets no further message and no
    // row changes.
    if (Menu_Utama* m = menu(); m && m->refusedForRole()) return;
    // letterRows() and mergeFields() read the same boxes again later, so the destination must not
    // be altered between this choice and the letter.
    if (movelevel::dalamSatuDesa(tujuanOf(*this), asalOf(*this)))
        pindahDalamDesa();
    else
        Simpandata();
}

// The save has no basis unless the look-up's resident is still the one in the boxes.
bool Frm_pindah::refuseWithoutResident() {
    const QString prefix = seting(Setingan::AwalanNIK);
    // A NIK box that holds no more than the prefix counts as not filled in: with a prefix of six
    // characters, seven is the least that passes.
    const bool boxes = !txt_Induk->text().isEmpty() && txt_KTP->text().size() > prefix.size();
    // foundRowId_ belongs to the number and NIK of the look-up. If either box was edited since
    // then, the id would point to one person and the boxes to another, so the save is refused.
    if (boxes && hasFoundResident() && foundInduk_ == txt_Induk->text() && foundKtp_ == txt_KTP->text())
        return false;
    const Refusal r = noBasis();
    ui::msgBox(r.text, ui::Critical | ui::OKOnly, r.title);
    return true;
}

namespace {

// The leaving resident and the followers this form listed, found again inside the save's
// transaction: a follower must still be in the register with the number and NIK listed, on the
// leaving resident's family card, and is never the leaving resident; each moves once.
std::vector<Person> movers(const db::DatabasePtr& d, long long leaverId, const QString& induk,
                           const QString& ktp, const QString& noKK,
                           const std::vector<std::vector<QVariant>>& followers) {
    std::vector<Person> out;
    // Reads the row again in the transaction, so the departure copies the register as it is now
    // and not as the look-up showed it.
    Person leaver{leaverId, registerRow(d, leaverId, induk, ktp)};
    if (leaver.row.empty()) throw noBasis();
    out.push_back(std::move(leaver));
    // The leaving resident's id is in the set from the start, so a list that also names that
    // person as a follower cannot move the same row twice.
    std::set<long long> taken{leaverId};
    for (const auto& f : followers) {
        const QString fInduk = db::textAt(f, P::NoInduk);
        const QString fKtp = db::textAt(f, P::KTP);
        Person p;
        // The family card is part of the search, so a follower who has since gone to another card
        // is not found even though number and NIK still match.
        db::Recordset rs(d, QString::fromUtf8(P::Table),
                         db::Criteria{{P::NoInduk, db::Op::Eq, fInduk}, {P::KTP, db::Op::Eq, fKtp},
                                      {P::NoKK, db::Op::Eq, noKK}});
        for (; !rs.eof(); rs.moveNext()) {
            // Two list entries with the same number and NIK take two different register rows. If
            // there is only one such row, the second entry finds none and the save is refused
            // below.
            if (taken.count(rs.currentId())) continue;
            p.rowId = rs.currentId();
            p.row = rs.row();
            break;
        }
        // One lost follower stops the whole save, not just that person's move. Both callers run
        // movers() before letterRows(), so no letter number has been taken yet.
        if (p.rowId < 0)
            throw Refusal{QStringLiteral("Maaf, pengikut ") + db::textAt(f, P::Nama) +
                              QStringLiteral(" (") + fInduk +
                              QStringLiteral(") tidak lagi terdapat dalam KK ") + noKK +
                              QStringLiteral(". Data tidak kami simpan."),
                          QStringLiteral("KESALAHAN")};
        taken.insert(p.rowId);
        out.push_back(std::move(p));
    }
    return out;
}

}  // namespace

// On success it returns true with *letter filled for showLetter(); on failure it returns false
// with *refusal and *title set for the caller to show. It shows no message itself.
bool Frm_pindah::saveRows(QString* refusal, QString* title, office::MergeRecord* letter) {
    Menu_Utama* m = menu();
    const QDateTime now = sys::now();
    const QString pencatat = m ? m->panel(3) : QString();
    const QString induk = txt_Induk->text();
    const QString ktp = txt_KTP->text();
    // Must come first: the change-log text, the departure rows and merge field 17 all read the
    // destination line back from this box.
    txt_tujuan->setText(pindahtext::tujuanLine(boxesOf(*this)));
    // This is the level stored in the rows. Merge field 79 works out its own with
    // Negara::Diabaikan, so do not assume that the stored level and the printed one are equal.
    const int level = movelevel::tingkatPindah(tujuanOf(*this), asalOf(*this));
    try {
        // The merge file has to be in place before it is attached. All attaching is done before
        // the transaction opens, so that the one transaction spans every file.
        common::ensureMergeFile(QString::fromUtf8(dbfile::PindahMerge));
        auto d = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Penduduk)));
        d->attach(sys::mapPath(QString::fromUtf8(dbfile::Desalog)), QString::fromUtf8(kLog));
        d->attach(sys::mapPath(QString::fromUtf8(dbfile::PindahMerge)), QString::fromUtf8(kMerge));
        // Pendpid.mdb is optional. The answer is kept in a variable so that the attach here and
        // the insert further down follow the same decision.
        const bool copy = sys::fileExists(QString::fromUtf8(dbfile::Pendpid));
        if (copy) d->attach(sys::mapPath(QString::fromUtf8(dbfile::Pendpid)), QString::fromUtf8(kPendpid));
        db::Transaction tx(*d);

        // Runs before anything is written: the people are checked and their rows are in memory, so
        // deleting the register rows later loses nothing that the departure needs.
        const std::vector<Person> people =
            movers(d, foundRowId_, induk, ktp, txt_nokk->text(), followers_.values(d));
        // The letter's number is taken here, so that the departure rows carry the number the
        // letter prints even when another program made a departure since this form opened.
        const QString nomorSurat = letterRows(*d, QString::fromUtf8(kLog), QString::fromUtf8(kMerge), now, letter);

        // Change log: one row, the leaving resident's.
        const QString uraian = QStringLiteral("Pindahnya ") + TXT_NAMA->text() + QStringLiteral(" RT") +
                               txt_rt->text() + QLatin1Char('/') + txt_rw->text() + QLatin1Char(' ') +
                               (m ? m->panel(13) : QString()) + QLatin1Char(' ') +
                               txt_dukuh->currentText() + QStringLiteral(" ke ") + txt_tujuan->text();
        // The key is register number and NIK joined without a separator, and the text is cut to
        // 150 characters. For Ani of RT 01, RW 02, in Krajan, with "Dusun" as the hamlet word, it
        // begins "Pindahnya Ani RT01/02 Dusun Krajan ke " and the destination follows.
        d->insert(attachedTable(kLog, LogData::Table), {now.date(), induk + ktp, uraian.left(150), QVariant(), now.time()});

        // Each leaving person: the departure row, then the register row it copies goes.
        for (const Person& p : people) {
            // Every column starts as null, so a column set neither by the copy nor by the lines
            // below is stored as null.
            std::vector<QVariant> r(Pindah::FieldCount);
            // Copies by position: this works because the departure table begins with the
            // register's columns in the same order. The second condition stops at the end of a row
            // shorter than expected. The departure's own fields are set after the loop, so they
            // win over copied values.
            for (int i = 0; i <= P::FilePhoto && i < int(p.row.size()); ++i) r[i] = p.row[i];
            r[Pindah::TglRekam] = now.date();
            r[Pindah::JamRekam] = now;
            r[Pindah::Pencatat] = pencatat;
            r[P::FileTTD] = db::textAt(p.row, P::FileTTD);
            r[Pindah::TglPindah] = txt_tglpindah->value();
            // The leaving resident and all followers share one letter, so each departure row
            // carries the same number.
            r[Pindah::NoSuratPindah] = nomorSurat;
            r[Pindah::Tujuan] = txt_tujuan->text();
            r[Pindah::AlasanPindah] = txt_sebab->currentText();
            // Followers carry the level too: the monthly report counts every departed person by
            // it, and a follower without one would stand among the month's departures but in no
            // move count, so the report's moves would not add up to its departures.
            r[Pindah::TingkatPindah] = level;
            d->insert(QString::fromUtf8(Pindah::Table), r);
            removeRow(*d, p.rowId);
        }

        // The short copy with the destination.
        if (copy) {
            const QString table = attachedTable(kPendpid, Pindah::Table);
            // The width is read from the file, because the insert needs a value for each column
            // that is really there. The check after it also keeps the positions used below inside
            // the vector.
            std::vector<QVariant> c(d->fieldCount(table));
            if (int(c.size()) < Pindah::FieldCount)
                throw db::Error(QStringLiteral("Berkas Pendpid.mdb rusak atau versi lama: tabel Pindah"));
            // One row for the leaving resident only; followers are not copied here. The address
            // columns hold the destination and not the old address, NoIndukAsing holds the
            // destination country, and KodeRekam repeats the register number.
            c[P::KodeRekam] = induk;
            c[P::NoInduk] = induk;
            c[P::KTP] = ktp;
            c[P::Nama] = TXT_NAMA->text();
            c[P::Alamat] = t_al7->text();
            c[P::RT] = t_rt7->text();
            c[P::RW] = t_rw7->text();
            c[P::Dukuh] = t_dukuh7->currentText();
            c[P::Desa] = t_desa7->currentText();
            c[P::Kecamatan] = t_kec7->currentText();
            c[P::Kabupaten] = t_kab7->currentText();
            c[P::Propinsi] = t_prop7->currentText();
            c[P::KodePOS] = t_pos7an->text();
            c[P::NoIndukAsing] = t_neg7->text();
            c[Pindah::TingkatPindah] = level;
            d->insert(table, c);
        }

        // The followers moved with the departure; their list goes with it.
        followers_.removeAll(*d);
        tx.commit();
        followers_.forgetAll();
        // Shown only after commit(), so a save that fails does not put a new number in the label.
        L_Nosur->setText(nomorSurat);
    } catch (const Refusal& r) {
        *refusal = r.text;
        *title = r.title;
        return false;
    } catch (const db::Error& e) {
        *refusal = db::failureText({QStringLiteral("Maaf, data pindah tidak tersimpan:\r\n"), {},
                                     letternumber::mayBeTaken(takenNumber_)},
                                    e);
        *title = QStringLiteral("PERINGATAN");
        return false;
    }
    return true;
}

// A departure out of the village.
void Frm_pindah::Simpandata() {
    saved_ = true;
    if (refuseWithoutResident()) return;
    const QString templ = chosenTemplate();
    // Checked before the save, because a missing template found afterwards would leave a letter
    // number used up with no letter to carry it.
    if (!common::templateReady(templ)) {
        ui::msgBox(QString::fromUtf8(kMissing), ui::Critical | ui::OKOnly, QStringLiteral("ERROR SYSTEM"));
        return;
    }
    Menu_Utama* m = menu();
    QString refusal, title;
    office::MergeRecord letter;
    // After a refusal the form stays open with its boxes as they were, so the user can correct
    // them and save again.
    if (!saveRows(&refusal, &title, &letter)) {
        ui::msgBox(refusal, ui::Critical | ui::OKOnly, title);
        return;
    }

    // The letters of the rows just written.
    showLetter(templ, &letter, takenNumber_);
    // A head of family leaves: the family card gets its new head without the password gate.
    const QString kepala = seting(Setingan::PosisiKepalaKeluarga).trimmed();
    // Read now because bersih() and unload() come before openFamilyCard(), which needs the number.
    const QString oldKK = txt_nokk->text();
    // The positions are compared by their leading number, not their wording: a setting of "0.
    // Kepala Keluarga" matches a stored 0. An empty setting or an unknown position counts as not
    // being the head.
    bool wasHead = !kepala.isEmpty() && !foundPosisi_.isNull() &&
                   db::asInteger(foundPosisi_) == numbering::leadingValue(kepala);
    // Only a card somebody stays on needs a new head: a whole family leaving leaves none.
    if (wasHead)
        step([&] {
            db::Database* d = penduduk();
            // Counted after the save, so the people who just left are no longer on the card. If
            // the register cannot be had, the answer stays yes and the user is still asked for a
            // new head.
            wasHead = !d || d->count(QString::fromUtf8(P::Table), db::Criteria::eq(P::NoKK, oldKK)) > 0;
        });
    if (wasHead)
        ui::msgBox(QStringLiteral("Pilihlah siapa yang mewakili sebagai Kepala Keluarga?\r\n"
                                  "Pilih dengan Klik data yang akan dijadikan Kepala Keluarga, pilih add commond edit/double klik\r\n"
                                  "Isikan Pasword kependudukan\r\n"
                                  "di rincian penduduk rubah Posisi dalam KK dengan memilih Kepala Keluarga\r\n"
                                  "Simpan kemudian keluar"),
                   ui::Critical | ui::OKOnly, QStringLiteral("Penentuan Kepala Keluarga Baru"));
    bersih();
    if (m) m->setFormState(ui::WindowState::Minimized);
    unload();
    // Comes last, so the family card opens over a finished departure. It works from the local copy
    // of the number, not from the box.
    if (wasHead) openFamilyCard(oldKK);
}

// A move inside the village: the people stay in the register with their new address and, when
// the user names another card, that card and the next order in it.
void Frm_pindah::pindahDalamDesa() {
    if (refuseWithoutResident()) return;
    const QString templ = chosenTemplate();
    if (!common::templateReady(templ)) {
        ui::msgBox(QString::fromUtf8(kMissing), ui::Critical | ui::OKOnly, QStringLiteral("ERROR SYSTEM"));
        return;
    }
    // The old card number is offered as the answer. Accepting it unchanged means that the people
    // stay on their card and only the address changes; cancelling or clearing it stops the move.
    const std::optional<QString> answer =
        ui::inputBoxOrCancel(QStringLiteral("Isikan Nomor KK yang dituju"), QStringLiteral("KK Tujuan"),
                             txt_nokk->text());
    // No card named: nothing is moved.
    if (!answer || answer->isEmpty()) return;
    const QString target = *answer;
    const QString oldKK = txt_nokk->text();
    // One moment serves the register rows, the log rows and the letter, so they cannot fall on
    // different dates when the save runs across midnight.
    const QDateTime now = sys::now();
    txt_tujuan->setText(pindahtext::tujuanLine(boxesOf(*this)));
    office::MergeRecord letter;
    QString nomorSurat;
    try {
        common::ensureMergeFile(QString::fromUtf8(dbfile::PindahMerge));
        auto d = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Penduduk)));
        d->attach(sys::mapPath(QString::fromUtf8(dbfile::Desalog)), QString::fromUtf8(kLog));
        d->attach(sys::mapPath(QString::fromUtf8(dbfile::PindahMerge)), QString::fromUtf8(kMerge));
        db::Transaction tx(*d);
        // The same check as for a departure: the followers must still be on the old card, even
        // when a new card was named.
        const std::vector<Person> people =
            movers(d, foundRowId_, txt_Induk->text(), txt_KTP->text(), oldKK, followers_.values(d));
        // One order number for everybody, worked out before any row changes.
        const long long urut = numbering::nextUrutKK(*d, target);
        // Only the address inside the village changes; village, district and the levels above stay
        // as they are. Every pair in this list is written to the leaving resident and to each
        // follower alike.
        std::vector<std::pair<int, QVariant>> set = {
            {P::Alamat, t_al7->text()}, {P::RT, t_rt7->text()}, {P::RW, t_rw7->text()},
            {P::Dukuh, t_dukuh7->currentText()}, {P::JamMasuk, now}};
        // When the card stays the same, both the card number and each person's order in it are
        // left alone, so the computed order goes unused.
        if (target != oldKK) {
            set.push_back({P::NoKK, target});
            set.push_back({P::UrutKK, QString::number(urut)});
        }
        for (const Person& p : people) {
            // A register number may stand on more than one row, so the search is by number and the
            // row id then decides which row to edit.
            db::Recordset rs(d, QString::fromUtf8(P::Table), db::Criteria::eq(P::NoInduk, db::textAt(p.row, P::NoInduk)));
            for (; !rs.eof(); rs.moveNext()) {
                if (rs.currentId() != p.rowId) continue;
                // The fields are set between edit() and update(), so the address, card and order
                // reach the row together.
                rs.edit();
                for (const auto& [f, v] : set) rs.setField(f, v);
                rs.update();
                break;
            }
        }
        // Here the letter rows can follow the edits, because no register row carries the letter's
        // number. saveRows() needs the number first, for its departure rows.
        nomorSurat = letterRows(*d, QString::fromUtf8(kLog), QString::fromUtf8(kMerge), now, &letter);
        followers_.removeAll(*d);
        tx.commit();
        followers_.forgetAll();
    } catch (const Refusal& r) {
        ui::msgBox(r.text, ui::Critical | ui::OKOnly, r.title);
        return;
    } catch (const db::Error& e) {
        ui::msgBox(db::failureText({QStringLiteral("Maaf, data pindah tidak tersimpan:\r\n"), {},
                                     letternumber::mayBeTaken(takenNumber_)},
                                    e),
                   ui::Critical | ui::OKOnly, QStringLiteral("PERINGATAN"));
        return;
    }
    // The number is shown once it is the departure's: a save that failed shows none.
    L_Nosur->setText(nomorSurat);
    ui::msgBox(QStringLiteral("Silahkan edit data ") + TXT_NAMA->text() +
                   QStringLiteral(" dan cek semua data \r\nSerta posisi dalam keluarga sekarang"),
               ui::Critical | ui::OKOnly, QStringLiteral("Pemberitahuan...!"));
    showLetter(templ, &letter, takenNumber_);
    unload();
    // It is the card the people came from that opens, not the one the user named.
    openFamilyCard(oldKK);
}

void Frm_pindah::openFamilyCard(const QString& noKK) {
    step([&] {
        // Form, label and method are found by name at run time. Renaming one of them still
        // compiles, but the card then does not open, or opens without its number or its details.
        ui::Form* kk = menutargets::get(QStringLiteral("Frm_RincianKK"));
        if (!kk) return;
        if (auto* l = kk->findChild<QLabel*>(QStringLiteral("l_inde"))) l->setText(noKK);
        kk->setProperty("dt_keyTag", QStringLiteral("Noadm"));
        kk->show();
        // A direct call, so the details are loaded before this function returns; the number and
        // the tag are set beforehand.
        QMetaObject::invokeMethod(kk, "RinciKK", Qt::DirectConnection);
    });
}

// ---------------------------------------------------------------------------------------------
// Letters

// The counters, log rows and merge record of a new letter, in the caller's transaction.
QString Frm_pindah::letterRows(db::Database& d, const QString& log, const QString& merge,
                              const QDateTime& now, office::MergeRecord* letter) {
    const QString nama = TXT_NAMA->text();
    // The number is taken in the caller's transaction, so counter, log row and merge record stand
    // or fall with the rest of the save.
    const long long nomor = letternumber::take(d, log, JenisSurat::Pindah,
                                               QStringLiteral("Surat Pindah Tempat ") + nama,
                                               QString::number(JenisSurat::Pindah), now);
    // Kept at once, so that if a later step throws, the failure message can name the number.
    takenNumber_ = nomor;
    long long skck = 0;
    if (movelevel::dalamSatuDesa(tujuanOf(*this), asalOf(*this))) {
        // A move inside the village only raises this counter; a departure takes a number with a
        // log title and a group, read from the settings table.
        skck = letternumber::raise(d, log, JenisSurat::SKCK);
    } else {
        // log is the attached name in the two saves, but empty in isiword(), where the log file is
        // itself the open database. The table is then "desalog.<table>" or just "<table>".
        const QString table = log.isEmpty() ? QString::fromUtf8(SetingSurat::Table)
                                            : log + QLatin1Char('.') + QString::fromUtf8(SetingSurat::Table);
        // This local hides the form's seting() until the block ends; the call further down is the
        // method again. An empty settings table gives an empty group.
        const auto seting = d.select(table, {}, {}, 1);
        const QString kelompok = seting.empty() ? QString()
                                                : db::asText(seting.front()[SetingSurat::counterChoice(JenisSurat::SKCK)]);
        skck = letternumber::take(d, log, JenisSurat::SKCK, QStringLiteral("SKCK Pindah tempat ") + nama,
                                  kelompok, now);
    }
    MergeNumbers n;
    n.kode = letternumber::indexCode(d, log, JenisSurat::Pindah);
    n.nomor = QString::number(nomor);
    n.desa = seting(Setingan::KodeSurat);
    n.tahun = QString::number(now.date().year());
    n.kodeSkck = letternumber::indexCode(d, log, JenisSurat::SKCK);
    n.nomorSkck = QString::number(skck);
    *letter = letternumber::writeMergeRecord(d, merge, mergeFields(n, now));
    // Built from the same code, number, village code and year as merge fields 70, 6, 33 and 19, so
    // the stored number and the printed one agree. isiword() splits this text again for a reprint.
    return letternumber::numberText(n.kode, nomor, n.desa, now.date().year());
}

// Gives each value the position of its column in the merge table, so a key may not be moved
// without changing whatever reads that column; isiword() reads 88 to 91 back. The numbers come in
// through n, which lets a new letter and a reprint share this method. Here nothing is written.
std::vector<std::pair<int, QVariant>> Frm_pindah::mergeFields(const MergeNumbers& n, const QDateTime& now) {
    Menu_Utama* m = menu();
    const auto s = setingRow();
    const auto set = [&](int f) { return db::textAt(s, f); };
    const QDate today = now.date();
    const pindahtext::Tujuan t = boxesOf(*this);
    QString lahir = txt_tgllhr->text();
    // A birth date that cannot be read is printed as it stands in the box instead of being
    // dropped.
    if (const QDate born = text::readDate(lahir); born.isValid())
        lahir = text::format(born, QStringLiteral("dd mmmm yyyy"));
    std::map<int, QVariant> f = {
        {0, m ? m->sys_kab : QString()},
        {1, m ? m->sys_kec : QString()},
        {2, m ? m->sys_desa : QString()},
        {3, set(Setingan::DesaKop4)},
        {4, set(Setingan::AlamatDesa)},
        {5, set(Setingan::KepalaDesa)},
        {6, n.nomor},
        {7, text::format(today, QStringLiteral(" dd mmmm yyyy"))},
        {8, TXT_NAMA->text()},
        {9, txt_tempatlhr->currentText() + QStringLiteral(", ") + lahir},
        {10, txt_kelamin->currentText()},
        {11, txt_agama->currentText()},
        {12, txt_warga->currentText()},
        {13, txt_pekerjaan->currentText()},
        {14, txt_status->currentText()},
        {15, TXT_ALAMAT->text() + QLatin1Char(' ') + t.istilahDukuh + QLatin1Char(' ') +
                 txt_dukuh->currentText() + QStringLiteral(" RT") + txt_rt->text() +
                 QStringLiteral(" RW") + txt_rw->text()},
        {16, txt_sebab->currentText()},
        {17, txt_tujuan->text()},
        {18, text::format(today, QStringLiteral("mm"))},
        {19, n.tahun},
        {20, text::format(today, QStringLiteral("dddd, dd mmmm yyyy"))},
        {21, QStringLiteral(" ")},
        {22, txt_nokk->text()},
        {23, txt_NamaKK->text()},
        {24, txt_posisi->currentText()},
        {25, NIK_KK->text()},
        {26, txt_kodepos->text()},
        {28, QString()},
        {29, QString()},
        {30, QString()},
        {31, txt_KTP->text()},
        {32, txt_pendidikan->currentText()},
        {33, n.desa},
        {68, n.kodeSkck},
        {69, n.nomorSkck},
        {70, n.kode},
        {71, set(Setingan::NIPKepalaDesa)},
        {72, set(Setingan::KodePos)},
        {73, set(Setingan::Telepon)},
        {76, pindahtext::jalanDukuh(t)},
        {77, t_rt7->text()},
        {78, t_rw7->text()},
        {79, pindahtext::tingkatText(movelevel::tingkatPindah(tujuanOf(*this), asalOf(*this),
                                                               movelevel::Negara::Diabaikan))},
        {81, txt_dukuh->currentText()},
        {82, TXT_ALAMAT->text()},
        {85, text::format(txt_tglpindah->value(), QStringLiteral("dd mmmm yyyy"))},
        {87, set(Setingan::PenunjukKantor)},
        {88, t_prop7->currentText()},
        {89, t_kab7->currentText()},
        {90, t_kec7->currentText()},
        {91, t_desa7->currentText()},
        {92, t_dukuh7->currentText()},
        {93, t_al7->text()},
        {94, t_pos7an->text()},
    };
    // Five follower slots of six fields; a slot without a follower keeps "-".
    for (int i = 34; i <= 63; ++i) f[i] = QStringLiteral("-");
    int count = 0;
    step([&] {
        db::Database* st = setting();
        // Without the register no followers can be listed: the slots keep "-" and the count stays
        // 0.
        if (!penduduk()) return;
        std::vector<std::vector<QVariant>> posisi;
        if (st) step([&] {
            for (const auto& r : st->select(QString::fromUtf8(lookup::PosisiDalamKeluarga::Table)))
                posisi.push_back(r.values());
        });
        // The followers this form listed.
        for (const auto& [id, r] : followers_.rows(penduduk_)) {
            if (count < 5) {
                // The first follower starts at 34 and the third, with count 2, at 46, filling 46
                // to 51. The fifth ends at 63, just before the totals that begin at 64.
                const int b = 34 + 6 * count;
                const QVariant bornV = r[P::TanggalLahir];
                // The birth date may arrive as a date or as text, so both are accepted; if it
                // cannot be read, the age prints as "-".
                const QDate born = bornV.typeId() == QMetaType::QDate ? bornV.toDate()
                                                                      : text::readDate(db::asText(bornV));
                QString place = QStringLiteral("-");
                // The register counts positions from one lower than the look-up table does: a
                // stored 1 is looked up as 2. With no match, the position prints as "-".
                const long long want = numbering::leadingValue(db::asText(r[P::PosisiDalamKK])) + 1;
                for (const auto& p : posisi)
                    if (numbering::leadingValue(db::textAt(p, lookup::PosisiDalamKeluarga::Nomor)) == want)
                        place = db::textAt(p, lookup::PosisiDalamKeluarga::Nama);
                const std::pair<int, QVariant> slot[] = {
                    {b, QString::number(count + 1)},
                    {b + 1, db::asText(r[P::KTP])},
                    {b + 2, db::asText(r[P::Nama])},
                    {b + 3, db::asText(r[P::JenisKelamin])},
                    {b + 4, born.isValid() ? QString::number(today.year() - born.year()) + QStringLiteral(" th")
                                           : QStringLiteral("-")},
                    {b + 5, place},
                };
                for (const auto& [pos, v] : slot) f[pos] = v;
            } else {
                // Shown once for each follower past the fifth. They are still counted: with seven
                // followers the message comes twice, field 65 says 7 and field 80 says 8, though
                // five are listed.
                ui::msgBox(QStringLiteral("Maaf, data yang mampu kami kelola cuman 5. Selebihnya mohon diisikan manual"),
                           ui::Critical | ui::OKOnly, QStringLiteral("INFORMASI"));
            }
            ++count;
        }
    });
    // The followers' destination is filled in only when there are followers; otherwise it stays
    // empty, and field 65 gets "- " in place of a zero.
    f[64] = count > 0 ? pindahtext::alamatTujuan(t) : QString();
    f[66] = count > 0 ? t_desa7->currentText() : QString();
    f[65] = count < 1 ? QStringLiteral("- ") : QString::number(count);
    // The followers plus the leaving resident, so a person who leaves alone gives 1.
    f[80] = QString::number(count + 1);
    return {f.begin(), f.end()};
}

// The departure letters of the form as it stands: a blank form without a register number, a
// reprint of the stored number in reprint mode, a new number otherwise.
void Frm_pindah::isiword() {
    txt_tujuan->setText(pindahtext::tujuanLine(boxesOf(*this)));
    const QString templ = chosenTemplate();
    const QDateTime now = sys::now();
    if (txt_Induk->text().isEmpty()) {
        // Blank form: the destination of the last letter, unless one is typed.
        const auto allEmpty = [this] {
            return t_prop7->currentText().isEmpty() && t_kab7->currentText().isEmpty() &&
                   t_kec7->currentText().isEmpty() && t_desa7->currentText().isEmpty();
        };
        // One filled box is enough to leave all four alone, so a typed destination is never mixed
        // with parts of the last letter's.
        if (allEmpty()) {
            step([&] {
                auto merge = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::PindahMerge)));
                const auto rows = merge->select(QString::fromUtf8(OfficeAddressList::Table), {}, {}, 1);
                if (rows.empty()) return;
                const auto& r = rows.front();
                // Columns 88 to 91 are where mergeFields() puts province, regency, district and
                // village.
                t_prop7->setEditText(db::asText(r[88]));
                t_kab7->setEditText(db::asText(r[89]));
                t_kec7->setEditText(db::asText(r[90]));
                t_desa7->setEditText(db::asText(r[91]));
            });
        }
        // Asked again because the merge file may be empty or hold no destination. It returns
        // before anything is logged, so an abandoned blank form leaves no log row.
        if (allEmpty()) {
            Menu_Utama* m = menu();
            ui::msgBox(QStringLiteral("Ulangi lagi\r\nSilahkan isi ") + (m ? m->toolbar4(7) : QString()) +
                           QStringLiteral(", ") + (m ? m->toolbar4(5) : QString()) + QStringLiteral(", ") +
                           (m ? m->toolbar4(2) : QString()) + QStringLiteral(", dan ") +
                           (m ? m->panel(14) : QString()) + QStringLiteral(" Tujuan dulu"),
                       ui::Critical | ui::OKOnly);
            return;
        }
    }
    if (!common::templateReady(templ)) {
        ui::msgBox(QString::fromUtf8(kMissing), ui::Critical | ui::OKOnly, QStringLiteral("ERROR SYSTEM"));
        return;
    }
    std::optional<office::MergeRecord> letter;   // none for the blank form
    try {
        // Here the log file is the main database and only the merge file is attached, the reverse
        // of the saves. That is why the calls below pass an empty schema name for the log.
        auto d = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Desalog)));
        const QString merge = QString::fromUtf8(kMerge);
        // A blank form writes no merge record, so it needs no merge file attached.
        if (!txt_Induk->text().isEmpty()) {
            common::ensureMergeFile(QString::fromUtf8(dbfile::PindahMerge));
            d->attach(sys::mapPath(QString::fromUtf8(dbfile::PindahMerge)), merge);
        }
        db::Transaction tx(*d);
        if (txt_Induk->text().isEmpty()) {
            // Blank forms and reprints only add a log row, with a fixed mark where a number would
            // stand and their own groups, "3a" and "3b". No letter number is taken.
            letternumber::logRow(*d, {}, QStringLiteral("\u00f4\u00f4\u00f4"),
                                 QStringLiteral("Cetak Blanko Pindah Tempat "), QStringLiteral("3a"), now);
        } else if (reprintMode_) {
            // The stored number is printed again; no counter moves.
            letternumber::logRow(*d, {}, QStringLiteral("\u00f4\u00f4\u00f4"),
                                 QStringLiteral("Cetak Ulang Pindah Tempat "), QStringLiteral("3b"), now);
            // Code, number, village code and year come from the stored text, so a reprint in a
            // later year keeps the number it was issued with. The SKCK number is not stored there
            // and stays empty.
            const pindahtext::NomorSurat stored = pindahtext::splitNomor(L_Nosur->text());
            MergeNumbers n;
            n.kode = stored.kode;
            n.nomor = stored.nomor;
            n.desa = stored.desa;
            n.tahun = stored.tahun;
            n.kodeSkck = letternumber::indexCode(*d, {}, JenisSurat::SKCK);
            letter = letternumber::writeMergeRecord(*d, merge, mergeFields(n, now));
        } else {
            // emplace() creates the record that letterRows() fills, so letter is set on this road
            // and the reprint road, and empty for a blank form.
            letterRows(*d, {}, merge, now, &letter.emplace());
        }
        tx.commit();
    } catch (const db::Error& e) {
        ui::msgBox(db::failureText({QStringLiteral("Maaf, surat pindah tidak dapat dibuat:\r\n"), {},
                                    takenNumber_ ? letternumber::mayBeTaken(takenNumber_) : QString()},
                                   e),
                   ui::Critical | ui::OKOnly, QStringLiteral("PERINGATAN"));
        return;
    }
    // A number is passed on only when this call took one; for a blank form or a reprint it is 0,
    // and showLetter() then has no used-up number to report.
    showLetter(templ, letter ? &*letter : nullptr, txt_Induk->text().isEmpty() || reprintMode_ ? 0 : takenNumber_);
}

// Called after the commit, so trouble while making the document cannot undo the save. With a
// record it merges that record; without one, as for a blank form, it merges from the merge file. A
// number other than 0 supplies the text to use if the letter is not made.
void Frm_pindah::showLetter(const QString& templ, const office::MergeRecord* letter, long long number) {
    Menu_Utama* m = menu();
    if (m) m->setFormState(ui::WindowState::Minimized);
    if (letter)
        common::wordMerge(templ, *letter, QString::fromUtf8(kMissing), false,
                          number ? letternumber::takenNotMade(number) : QString());
    else
        common::wordMerge(templ, QString::fromUtf8(dbfile::PindahMerge), QString::fromUtf8(kMissing));
    // The main window is asked for again after the merge instead of relying on the pointer fetched
    // before it.
    if ((m = menu())) m->setFormState(ui::WindowState::Minimized);
    startCompanion();
}

void Frm_pindah::startCompanion() {
    const QString program = QString::fromUtf8(kCompanionProgram);
    // The companion program is optional: if it is not there, the letter road ends quietly.
    if (!sys::fileExists(program)) return;
    sys::Launcher::instance().startProgram(program, {}, sys::WindowStyle::Normal);
}

// ---------------------------------------------------------------------------------------------
// Reprint road

void Frm_pindah::Command2_Click() {
    ui::Form* list = menutargets::get(QStringLiteral("frm_lihatpindah"));
    if (!list) return;
    list->show();
    // The list form is shared, so its button is relabelled for this use. It is looked up by object
    // name, and if it is missing the list still opens with its old caption.
    if (auto* b = list->findChild<QPushButton*>(QStringLiteral("Command5")))
        b->setText(QStringLiteral("Cetak Ulang Surat Pindah"));
    // Set on this form, so that isiword() prints the stored number and takes no new one.
    setReprintMode(true);
}

// Fills the form from a stored departure row. The register's positions fit that row because
// saveRows() copied those columns to the same places. Reprint mode is switched on before the boxes
// are filled.
void Frm_pindah::panggilRekaman(const std::vector<QVariant>& row) {
    auto* f = forms::get<Frm_pindah>();
    f->show();
    f->setReprintMode(true);
    const auto put = [&](QLineEdit* e, int pos) { e->setText(db::textAt(row, pos)); };
    // The text is set directly, so a stored value that is no longer among the choices still shows.
    const auto putC = [&](QComboBox* c, int pos) { c->setEditText(db::textAt(row, pos)); };
    put(f->txt_Induk, P::NoInduk);
    put(f->txt_KTP, P::KTP);
    put(f->txt_nokk, P::NoKK);
    put(f->TXT_NAMA, P::Nama);
    putC(f->txt_gelardpn, P::GelarDepan);
    putC(f->txt_gelarblk, P::GelarBelakang);
    putC(f->txt_tempatlhr, P::TempatLahir);
    {
        // The length is checked first because a short row would otherwise be read past its end. A
        // date that cannot be read is shown as it was stored.
        const QVariant born = P::TanggalLahir < int(row.size()) ? row[P::TanggalLahir] : QVariant();
        const QDate d = born.typeId() == QMetaType::QDate ? born.toDate() : text::readDate(db::asText(born));
        f->txt_tgllhr->setText(d.isValid() ? text::format(d, QStringLiteral("dd-mm-yyyy")) : db::asText(born));
    }
    // Only the first letter counts, in either case: "L", "laki-laki" and "Laki - Laki" all give
    // the same entry.
    const QString sex = db::textAt(row, P::JenisKelamin).left(1).toUpper();
    // A sex or a departure date missing from the row leaves nothing of an earlier departure.
    if (sex == QLatin1String("L")) f->txt_kelamin->setEditText(QStringLiteral("Laki - Laki"));
    else if (sex == QLatin1String("P")) f->txt_kelamin->setEditText(QStringLiteral("Perempuan"));
    else f->txt_kelamin->setEditText(QString());
    putC(f->txt_darah, P::GolDarah);
    put(f->txt_noakte, P::NoAkteKelahiran);
    putC(f->txt_agama, P::Agama);
    putC(f->txt_status, P::Status);
    put(f->TXT_ALAMAT, P::Alamat);
    put(f->txt_rt, P::RT);
    put(f->txt_rw, P::RW);
    putC(f->txt_dukuh, P::Dukuh);
    put(f->txt_desa, P::Desa);
    put(f->txt_kecamatan, P::Kecamatan);
    put(f->txt_kabupaten, P::Kabupaten);
    put(f->txt_propinsi, P::Propinsi);
    put(f->txt_kodepos, P::KodePOS);
    putC(f->txt_pendidikan, P::Pendidikan);
    putC(f->txt_pekerjaan, P::Pekerjaan);
    putC(f->txt_warga, P::Kewargaan);
    putC(f->txt_suku, P::Suku);
    put(f->txt_namabpk, P::NamaBapak);
    put(f->txt_namaibu, P::NamaIbu);
    {
        const QVariant d = Pindah::TglPindah < int(row.size()) ? row[Pindah::TglPindah] : QVariant();
        const QDate date = d.typeId() == QMetaType::QDate ? d.toDate() : text::readDate(db::asText(d));
        f->txt_tglpindah->setValue(date);
    }
    // isiword() reads the number for the reprint from this label, so it must be filled before the
    // letter is printed.
    f->L_Nosur->setText(db::textAt(row, Pindah::NoSuratPindah));
    putC(f->txt_sebab, Pindah::AlasanPindah);
    // The reprint dialog with the stored destination.
    step([&] {
        auto* dialog = forms::get<frm_lihatpindahed>();
        dialog->Label1->setText(db::textAt(row, Pindah::Tujuan));
        dialog->show();
        dialog->l_inde->setText(QStringLiteral("pindah"));
    });
}
