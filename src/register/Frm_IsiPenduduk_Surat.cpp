// The resident form's part in the letters: the resident block of the merge record (isiword,
// IsiDoc) and the producers, one per letter, over the common table of letters.
#include "register/Frm_IsiPenduduk.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "common/Layouts.h"
#include "common/LetterProducers.h"
#include "common/ResidentMerge.h"
#include "common/WordMerge.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "shell/MergeTerms.h"
#include "shell/Menu_Utama.h"

namespace {

// Looked up afresh on every call, so a change in the menu's terms reaches the next record that
// isiword() builds.
residentmerge::Terms termsOfMenu() {
    return shellterms::mergeTerms(Frm_IsiPenduduk::menu());
}

}  // namespace

// Drops what an earlier letter left behind: the shared record in hand, the three handed-over tags
// and the letter number. It has to run before a caller fills fields of its own, because it empties
// them too.
void Frm_IsiPenduduk::beginLetter() {
    residentmerge::inHand() = {};
    dt_darahTag.clear();
    dt_dukuhTag.clear();
    dt_fileTag = QStringLiteral("0");
    // produce() takes the letter number from this label, so an old number left here would go out
    // with the next letter.
    l_nosurat->clear();
}

// Gathers the resident from the boxes, lets residentmerge::isiword() turn it into numbered fields,
// lays those over the record in hand and writes the record to the database. Callers set their own
// fields first; the ones the block doesn't fill stay in the record.
void Frm_IsiPenduduk::isiword() {
    txt_KTP->setFocus();
    residentmerge::Resident r;
    r.nama = TXT_NAMA->text();
    r.gelarDepan = txt_gelardpn->currentText();
    r.gelarBelakang = txt_gelarblk->currentText();
    r.tempatLahir = txt_tempatlhr->currentText();
    r.tanggalLahir = txt_tgllhr->value();
    r.kelamin = txt_kelamin->currentText();
    r.agama = txt_agama->currentText();
    r.warga = txt_warga->currentText();
    r.pekerjaan = txt_pekerjaan->currentText();
    r.status = txt_status->currentText();
    r.alamat = TXT_ALAMAT->text();
    r.dukuh = txt_dukuh->currentText();
    r.rt = txt_rt->currentText();
    r.rw = txt_rw->currentText();
    r.ktp = txt_KTP->text();
    r.pendidikan = txt_pendidikan->currentText();
    // Stays empty when there is no settings database, no row in it, or an error while reading. The
    // letter is then built without the settings instead of being stopped.
    std::vector<QVariant> setingan;
    try {
        if (db::Database* s = setting()) {
            auto rows = s->select(QString::fromUtf8(Setingan::Table), {}, {}, 1);
            if (!rows.empty()) setingan = std::move(rows.front());
        }
    } catch (const db::Error&) {
    }
    // The tags go in as they stand now; after beginLetter() that means two empty ones and "0",
    // unless something has filled them since.
    const residentmerge::Slots handedOver{dt_darahTag, dt_dukuhTag, dt_fileTag};
    const residentmerge::Fields block =
        residentmerge::isiword(r, termsOfMenu(), handedOver, l_surset->text(), setingan, sys::today(),
                               residentmerge::hamletHead(r.dukuh));
    residentmerge::Fields& fields = residentmerge::inHand().fields;
    // Merged position by position, not assigned as a whole. With a record of {5: head} and a block
    // of {1: name}, both 1 and 5 remain; a position present in both takes the block's value.
    for (const auto& [pos, v] : block) fields[pos] = v;
    // The record as the letter stands now, for a letter whose template opens without a
    // producer; a producer writes it again with the number.
    try {
        auto d = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Keterangan)));
        // An error before the commit leaves the record uncommitted. The fields in hand are kept
        // all the same, so a producer can still work from them after the message.
        db::Transaction tx(*d);
        residentmerge::write(*d, {}, fields);
        tx.commit();
    } catch (const db::Error& e) {
        ui::msgBox(db::failureText({QStringLiteral("Data surat tidak dapat ditulis ke %1.\n")
                                        .arg(QString::fromUtf8(dbfile::Keterangan))},
                                   e),
                   ui::OK | ui::Critical, QStringLiteral("ERROR SYSTEM"));
    }
    // Reached after a failed write as well, so the menu is minimized either way.
    if (Menu_Utama* m = menu()) m->setFormState(ui::WindowState::Minimized);
}

// Starts an ordinary letter. Field 5 is set between the two calls because beginLetter() would wipe
// it and isiword() writes the record out.
void Frm_IsiPenduduk::IsiDoc() {
    beginLetter();
    residentmerge::inHand().fields[5] = seting(Setingan::KepalaDesa);
    isiword();
}

// Looks the producer up by name, hands it a copy of the record with name, KTP and number, and
// clears up only after success. On false the record in hand and the boxes are left alone, so the
// clerk can try again without typing everything anew.
bool Frm_IsiPenduduk::produce(const QString& name) {
    const letterproducers::Producer* p = letterproducers::find(name);
    if (!p) return false;
    letterproducers::Letter letter;
    letter.nama = TXT_NAMA->text();
    letter.ktp = txt_KTP->text();
    letter.nosurat = l_nosurat->text();
    letter.proposal = residentmerge::inHand().proposal;
    // Copied here, after the callers have put in their extra fields; what is added to the record
    // in hand later doesn't reach this letter.
    letter.fields = residentmerge::inHand().fields;
    if (!letterproducers::produce(*p, letter)) return false;
    residentmerge::inHand() = {};
    RESIK();
    return true;
}

// Adds the parents to the record and then produces the letter. It doesn't call isiword(), so the
// resident's own fields must already be in hand.
void Frm_IsiPenduduk::S_ketLair() {
    const letterproducers::Producer* p = letterproducers::find(QStringLiteral("S_ketLair"));
    // The template first: a missing template asks nothing and writes nothing.
    if (!common::templateReady(QString::fromUtf8(p->templ))) {
        ui::msgBox(QString::fromUtf8(p->missing), ui::OK | ui::Critical, QStringLiteral("ERROR SYSTEM"));
        return;
    }
    // Asked only while the box is empty, with the resident's own address as the proposal. Cancel
    // gives an empty text and the letter goes on without the address; the question returns next
    // time, since the box is still empty.
    if (txt_alamatbpk->text().isEmpty())
        txt_alamatbpk->setText(ui::inputBoxOrCancel(QStringLiteral("Isikan alamat Bapaknya"),
                                                    QStringLiteral("Tawaran"), TXT_ALAMAT->text())
                                   .value_or(QString()));
    if (txt_alamatibu->text().isEmpty())
        txt_alamatibu->setText(ui::inputBoxOrCancel(QStringLiteral("Isikan alamat Ibunya"),
                                                    QStringLiteral("Tawaran"), TXT_ALAMAT->text())
                                   .value_or(QString()));
    // A reference into the shared record, so these six fields are in place when produce() copies
    // it.
    residentmerge::Fields& f = residentmerge::inHand().fields;
    f[34] = txt_namabpk->text();
    f[35] = txt_ktpbpk->text();
    f[36] = txt_alamatbpk->text();
    f[37] = txt_namaibu->text();
    f[38] = txt_ktpibu->text();
    f[39] = txt_alamatibu->text();
    produce(QStringLiteral("S_ketLair"));
}

// These producers pass their own name as the key for the lookup and drop the result, so a caller
// can't tell from them whether the letter came out.
void Frm_IsiPenduduk::S_Penduduk() { produce(QStringLiteral("S_Penduduk")); }
void Frm_IsiPenduduk::S_pergiKwn() { produce(QStringLiteral("S_pergiKwn")); }
void Frm_IsiPenduduk::s_duplikatnikah() { produce(QStringLiteral("s_duplikatnikah")); }
void Frm_IsiPenduduk::S_JPS() { produce(QStringLiteral("S_JPS")); }
void Frm_IsiPenduduk::S_TMampu() { produce(QStringLiteral("S_TMampu")); }
void Frm_IsiPenduduk::S_IMUNISASI() { produce(QStringLiteral("S_IMUNISASI")); }
void Frm_IsiPenduduk::S_SKCK() { produce(QStringLiteral("S_SKCK")); }
void Frm_IsiPenduduk::S_KETERANGAN() { produce(QStringLiteral("S_KETERANGAN")); }
void Frm_IsiPenduduk::s_pergi() { produce(QStringLiteral("s_pergi")); }
void Frm_IsiPenduduk::S_ramai() { produce(QStringLiteral("S_ramai")); }
void Frm_IsiPenduduk::s_tauramai() { produce(QStringLiteral("s_tauramai")); }
void Frm_IsiPenduduk::S_Hilang() { produce(QStringLiteral("S_Hilang")); }
void Frm_IsiPenduduk::S_Usaha() { produce(QStringLiteral("S_Usaha")); }
void Frm_IsiPenduduk::s_ketwali() { produce(QStringLiteral("s_ketwali")); }
void Frm_IsiPenduduk::s_ketwalihakim() { produce(QStringLiteral("s_ketwalihakim")); }
void Frm_IsiPenduduk::s_ketsekolah() { produce(QStringLiteral("s_ketsekolah")); }

// Runs the whole letter from one button: checks, fresh record, index code, signer, resident block,
// producer. The checks come first, so a refusal leaves the previous record untouched.
void Frm_IsiPenduduk::sur1035a_Click() {
    if (txt_Induk->text().isEmpty() || TXT_NAMA->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Data belum diisikan"), ui::OK | ui::Critical, QStringLiteral("Kesalahan"));
        return;
    }
    const letterproducers::Producer* p = letterproducers::find(QStringLiteral("s_ketwalihakim"));
    if (!common::templateReady(QString::fromUtf8(p->templ))) {
        ui::msgBox(QString::fromUtf8(p->missing), ui::OK | ui::Critical, QStringLiteral("ERROR SYSTEM"));
        return;
    }
    beginLetter();
    const QString code = letterproducers::indexCode(p->type);
    // A null code means the type has none and the label keeps its text; an empty code that isn't
    // null would clear it. This comes before isiword(), which reads the label.
    if (!code.isNull()) l_surset->setText(code);
    // No dialog chooses a signer: the village head signs, as on the other letters he signs.
    residentmerge::Fields& f = residentmerge::inHand().fields;
    f[5] = seting(Setingan::KepalaDesa);
    f[71] = seting(Setingan::NIPKepalaDesa);
    f[29] = seting(Setingan::AwalanKepalaDesa);
    // Entered as an empty value, so position 30 exists in the record instead of being absent.
    f[30] = QString();
    isiword();
    s_ketwalihakim();
}
