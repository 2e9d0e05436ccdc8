// The death form: recording a death and the death letter. The change-log row, the move of the
// resident's row from PENDUDUK to Meninggal, the row of the reporter and witnesses, the letter
// number with its log row and the letter's merge record are one transaction over the files
// involved: all are written or none.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/Layouts.h"
#include "common/LetterNumber.h"
#include "common/Numbering.h"
#include "common/WordMerge.h"
#include "events/EventStep.h"
#include "events/Frm_Meninggal.h"
#include "events/RowText.h"
#include "platform/db/Database.h"
#include "platform/office/MergeRecord.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/text/Dates.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "shell/MenuTargets.h"
#include "shell/Menu_Utama.h"

using events::step;
using events::attachedTable;

namespace {

namespace P = Penduduk;
namespace M = Meninggal;

const char kTemplate[] = "2007022133.des";
const char kMissing[] = "Pendukung Lampiran A-3 belum ketemu";
const char kLog[] = "desalog";
const char kSaksi[] = "saksi";
const char kMerge[] = "merge";

// The position code of a head of family (Setingan 26); none when the setting holds no number.
std::optional<long long> headCode(const std::vector<QVariant>& setingan) {
    const QString code = db::textAt(setingan, Setingan::PosisiKepalaKeluarga).trimmed();
    if (code.isEmpty() || !code.at(0).isDigit()) return std::nullopt;
    return numbering::leadingValue(code);
}

bool isHead(const QVariant& posisi, std::optional<long long> code) {
    return code && !posisi.isNull() && !db::asText(posisi).isEmpty() && db::asInteger(posisi) == *code;
}

// A refusal that ends the save: the rows are rolled back and the user is told why.
struct Refused : std::runtime_error {
    explicit Refused(const QString& why) : std::runtime_error(why.toStdString()) {}
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Recording

void Frm_Meninggal::Simpan_Click() {
    // 1. The restricted role changes nothing.
    if (Menu_Utama* m = menu(); m && m->refusedForRole()) return;
    Simpandata();
}

void Frm_Meninggal::Simpandata() {
    // 2, 3. A search basis and a resident found by it: nothing is recorded (and no number is
    // taken) for a form that shows nobody.
    const QString prefix = seting(Setingan::AwalanNIK);
    const bool noBasis = txt_Induk->text().isEmpty() && txt_KTP->text().size() <= prefix.size();
    if (noBasis || !c_edit->isEnabled() || !foundRowId_) {
        ui::msgBox(QStringLiteral("Dasar Pencarian data belum ditemukan"), ui::Critical | ui::OKOnly,
                   QStringLiteral("PERINGATAN !"));
        return;
    }
    // No number is taken for a letter that cannot be made.
    if (!common::templateReady(QString::fromUtf8(kTemplate))) {
        ui::msgBox(QString::fromUtf8(kMissing), ui::Critical | ui::OKOnly, QStringLiteral("ERROR SYSTEM"));
        return;
    }
    if (!common::templateUsable(QString::fromUtf8(kTemplate))) return;
    QString failure;
    bool head = false;
    office::MergeRecord letter;
    bool saved = false;
    takenNumber_ = 0;
    try {
        saved = saveRows(&failure, &head, &letter);
    } catch (const db::CommitUnknown& e) {
        // Perhaps recorded: no letter, and the form stays for the clerk to look.
        ui::msgBox(db::failureText({{}, {}, letternumber::mayBeTaken(takenNumber_)}, e), ui::Critical | ui::OKOnly,
                   QStringLiteral("PERINGATAN"));
        return;
    }
    if (!saved) {
        ui::msgBox(QStringLiteral("Maaf, data kematian tidak tersimpan:\r\n") + failure,
                   ui::Critical | ui::OKOnly, QStringLiteral("PERINGATAN"));
        return;
    }
    // 4. The letter, from the record the save wrote (another program may write the file since).
    // A letter the disk refuses, or a template damaged since the check above, is told with the
    // death recorded and how the letter is made.
    const bool made = common::wordMerge(
        QString::fromUtf8(kTemplate), letter, QString::fromUtf8(kMissing), false,
        QStringLiteral("\r\nKematian %1 sudah tercatat; suratnya dapat dibuat lagi dengan Cetak Ulang pada form "
                       "kematian.")
            .arg(TXT_NAMA->text()));
    if (Menu_Utama* mm = menu()) mm->setFormState(ui::WindowState::Minimized);
    // 5. A head of family died: the family card, to choose the new head.
    if (head) {
        ui::msgBox(QStringLiteral("Pilihlah siapa yang mewakili sebagai Kepala Keluarga?\r\n"
                                  "Pilih dengan Klik data yang akan dijadikan Kepala Keluarga, pilih add commond edit/double klik\r\n"
                                  "Isikan Pasword kependudukan\r\n"
                                  "di rincian penduduk rubah Posisi dalam KK dengan memilih Kepala Keluarga\r\n"
                                  "Simpan kemudian keluar"),
                   ui::Critical | ui::OKOnly, QStringLiteral("Penentuan Kepala Keluarga Baru"));
        const QString noKK = txt_nokk->text();
        ui::Form* kk = menutargets::get(QStringLiteral("Frm_RincianKK"));
        if (kk) {
            if (auto* l = kk->findChild<QLabel*>(QStringLiteral("l_inde"))) l->setText(noKK);
        }
        unload();
        if (kk) {
            kk->show();
            kk->setProperty("dt_keyTag", QStringLiteral("Noadm"));
            QMetaObject::invokeMethod(kk, "RinciKK", Qt::DirectConnection);
        }
        return;
    }
    // 6. Ready for the next death; a letter not made keeps the deceased shown for "Cetak Ulang".
    endFound();
    if (!made) {
        owedLetter_ = std::make_shared<office::MergeRecord>(letter);
        Timer1_Timer();
        return;
    }
    bersih();
    txt_KTP->setFocus();
}

// Writes every row of the recording and of the numbered letter in one transaction. False with
// the reason in *failure; *headOfFamily tells whether the deceased headed the family.
bool Frm_Meninggal::saveRows(QString* failure, bool* headOfFamily, office::MergeRecord* letter) {
    Menu_Utama* m = menu();
    const QDateTime now = sys::now();
    const QString dukuhTerm = m ? m->panel(13) : QString();
    const std::vector<QVariant> s = setingRow();
    const QString induk = txt_Induk->text();
    const QString ktp = txt_KTP->text();
    const QString nama = TXT_NAMA->text();
    const std::optional<long long> code = headCode(s);

    try {
        common::ensureMergeFile(QString::fromUtf8(dbfile::Mati));
        auto d = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Penduduk)));
        d->attach(sys::mapPath(QString::fromUtf8(dbfile::Desalog)), QString::fromUtf8(kLog));
        d->attach(sys::mapPath(QString::fromUtf8(dbfile::Saksi)), QString::fromUtf8(kSaksi));
        d->attach(sys::mapPath(QString::fromUtf8(dbfile::Mati)), QString::fromUtf8(kMerge));
        db::Transaction tx(*d);

        // The head of the family, looked up while the deceased is still in the register.
        QString kepala;
        if (code) {
            for (const auto& r : d->select(QString::fromUtf8(P::Table), db::Criteria::eq(P::NoKK, txt_nokk->text())))
                if (isHead(r[P::PosisiDalamKK], code)) {
                    kepala = db::asText(r[P::Nama]);
                    break;
                }
        }

        // The row the look-up showed, found again by its rowid.
        std::vector<QVariant> moved;
        {
            db::Recordset rs(d, QString::fromUtf8(P::Table),
                             db::Criteria{{P::NoInduk, db::Op::Eq, foundInduk_}, {P::KTP, db::Op::Eq, foundKtp_}});
            for (; !rs.eof(); rs.moveNext()) {
                if (rs.currentId() != *foundRowId_) continue;
                moved = rs.row();
                break;
            }
            if (moved.empty())
                throw Refused(QStringLiteral("data penduduk ") + nama +
                              QStringLiteral(" sudah tidak ada di register (diubah atau dihapus dari komputer lain)"));

            // Change log.
            d->insert(attachedTable(kLog, LogData::Table),
                      {now.date(), induk + ktp,
                       (QStringLiteral("Pengurangan data, meninggalnya ") + nama + QStringLiteral(" RT") +
                        txt_rt->text() + QLatin1Char('/') + txt_rw->text() + QLatin1Char(' ') + dukuhTerm +
                        QLatin1Char(' ') + txt_dukuh->currentText()).left(150),
                       QVariant(), now.time()});

            // The death register, then the row leaves the living register.
            std::vector<QVariant> r(M::FieldCount);
            r[M::Kunci] = (db::textAt(moved, P::NoInduk) + db::textAt(moved, P::KTP)).left(50);
            for (int i = P::NoInduk; i <= P::FilePhoto; ++i) r[i] = moved[i];
            r[M::TglRekam] = now.date();
            r[M::JamRekam] = now.time();
            r[M::Pencatat] = m ? m->panel(3) : QString();
            r[M::FileTTD] = moved[P::FileTTD];
            r[M::TanggalMeninggal] = txt_tglmati->value().isValid() ? QVariant(txt_tglmati->value()) : QVariant();
            r[M::TempatMeninggal] = txt_ninggal->currentText();
            r[M::SebabMeninggal] = txt_sebab->currentText();
            r[M::JamMeninggal] = txt_jammati->text();
            r[M::Pelapor] = txt_pelapor->text().toUpper();
            r[M::HubunganPelapor] = txt_hubungan->currentText();
            r[M::Penentu] = txt_penentu->currentText();
            r[M::Penguburan] = txt_kubur->currentText();
            d->insert(QString::fromUtf8(M::Table), r);
            rs.deleteCurrent();
        }
        *headOfFamily = isHead(moved[P::PosisiDalamKK], code);

        // Reporter and witnesses, as typed.
        d->insert(attachedTable(kSaksi, SaksiMati::Table),
                  {induk, txt_nikpelapor->text(), txt_pelapor->text(), txt_tmplap->text(),
                   txt_tgllap->text(), txt_kerjalap->text(), txt_almlap->text(),
                   txt_hubungan->currentText(), txt_niksaksi1->text(), txt_namasaksi1->text(),
                   txt_niksaksi2->text(), txt_namasaksi2->text()});

        // The letter's number (always the death-letter counter), its log row and its record.
        const QString logAlias = QString::fromUtf8(kLog);
        const long long nomor = letternumber::take(*d, logAlias, JenisSurat::Kematian,
                                                   QStringLiteral("Surat Kematian ") + nama,
                                                   JenisSurat::Kematian, now);
        takenNumber_ = nomor;
        const QString indexCode = letternumber::indexCode(*d, logAlias, JenisSurat::Kematian);

        const QDate died = txt_tglmati->value();
        const QDate born = text::readDate(txt_tgllhr->text());
        const QVariant age = died.isValid() && born.isValid() ? QVariant(died.year() - born.year()) : QVariant();
        const QDate reporterBorn = text::readDate(txt_tgllap->text());
        const QString reporterAge =
            reporterBorn.isValid() ? txt_tgllap->text() + QStringLiteral(" Umur ") +
                                         QString::number(now.date().year() - reporterBorn.year()) + QStringLiteral("th")
                                   : QString();
        const QChar b = QLatin1Char(' ');
        const std::vector<std::pair<int, QVariant>> f = {
            {0, m ? m->sys_kab : QString()},
            {1, m ? m->sys_kec : QString()},
            {2, m ? m->sys_desa : QString()},
            {3, db::textAt(s, Setingan::DesaKop4)},
            {4, db::textAt(s, Setingan::AlamatDesa)},
            {5, db::textAt(s, Setingan::KepalaDesa)},
            {6, QString::number(nomor)},
            {7, text::format(now.date(), QStringLiteral(" dd mmmm yyyy"))},
            {8, nama},
            {9, text::format(born, QStringLiteral("DD MMMM YYYY"))},
            {10, txt_kelamin->currentText()},
            {11, txt_agama->currentText()},
            {12, txt_warga->currentText()},
            {13, txt_pekerjaan->currentText()},
            {14, txt_status->currentText()},
            {15, TXT_ALAMAT->text() + b + dukuhTerm + b + txt_dukuh->currentText() + QStringLiteral(" RT") +
                     txt_rt->text() + QStringLiteral(" RW") + txt_rw->text()},
            {18, text::format(now.date(), QStringLiteral("MM"))},
            {19, now.date().year()},
            {20, text::format(now.date(), QStringLiteral("dddd, dd mmMM YYYY"))},
            {22, txt_suku->currentText()},
            {23, txt_tempatlhr->currentText()},
            {24, age},
            {25, db::textAt(s, Setingan::Propinsi)},
            {26, dt_saksiTag},
            {32, kepala},
            {33, db::textAt(s, Setingan::KodeSurat)},
            {34, text::format(died, QStringLiteral("DddD"))},
            {35, text::format(died, QStringLiteral("DD mmmm yyyy"))},
            {36, txt_jammati->text()},
            {37, txt_ninggal->currentText()},
            {38, txt_sebab->currentText()},
            {39, txt_penentu->currentText()},
            {40, txt_kubur->currentText()},
            {41, txt_pelapor->text()},
            {42, txt_hubungan->currentText()},
            {43, txt_nokk->text()},
            {44, age},
            {45, ktp},
            {46, txt_nikpelapor->text()},
            {47, txt_pelapor->text()},
            {48, txt_tmplap->text()},
            {49, reporterAge},
            {50, txt_kerjalap->text()},
            {51, txt_almlap->text()},
            {52, txt_hubungan->currentText()},
            {53, txt_niksaksi1->text()},
            {54, txt_namasaksi1->text()},
            {55, txt_niksaksi2->text()},
            {56, txt_namasaksi2->text()},
            {57, txt_ktpbpk->text()},
            {58, txt_namabpk->text()},
            {59, txt_alamatbpk->text()},
            {60, txt_ktpibu->text()},
            {61, txt_namaibu->text()},
            {62, txt_alamatibu->text()},
            {70, indexCode},
        };
        *letter = letternumber::writeMergeRecord(*d, QString::fromUtf8(kMerge), f);
        tx.commit();
        dt_posisiTag = db::textAt(moved, P::PosisiDalamKK);
        return true;
    } catch (const Refused& e) {
        *failure = QString::fromStdString(e.what());
    } catch (const db::CommitUnknown&) {
        throw;   // told by Simpandata: the rows may be in
    } catch (const db::Error& e) {
        *failure = e.message();
    } catch (const std::exception& e) {
        *failure = QString::fromUtf8(e.what());
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Letter

// "Cetak Ulang" (Command9 enabled): a blank-letter row in the log, then the letter over the merge
// record as the last numbered letter left it. A numbered letter is made by the save, whose
// transaction wrote its number and record; from here it is only opened again (the one the disk
// refused at the save from the record that save wrote, while the form shows its deceased).
void Frm_Meninggal::ctk_Word() {
    const QString templ = QString::fromUtf8(kTemplate);
    if (!common::templateReady(templ)) {
        ui::msgBox(QString::fromUtf8(kMissing), ui::Critical | ui::OKOnly, QStringLiteral("ERROR SYSTEM"));
        return;
    }
    if (Command9->isEnabled()) {
        try {
            auto log = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Desalog)));
            db::Transaction tx(*log);
            letternumber::logRow(*log, {}, QStringLiteral("\u00ee\u00ee\u00ee"),
                                 QStringLiteral("Cetak Blanko Surat Kematian "), QStringLiteral("2a"), sys::now());
            tx.commit();
        } catch (const db::Error& e) {
            ui::msgBox(db::failureText(QStringLiteral("Maaf, catatan surat tidak tersimpan:\r\n"), e),
                       ui::Critical | ui::OKOnly, QStringLiteral("PERINGATAN"));
            return;
        }
    }
    if (Menu_Utama* m = menu()) m->setFormState(ui::WindowState::Minimized);
    if (owedLetter_) {
        // The letter of the death the form shows, which its save could not write: from the record
        // that save wrote; once made, the form is ready for the next death as after a save.
        if (!common::wordMerge(templ, *owedLetter_, QString::fromUtf8(kMissing))) return;
        bersih();
        txt_KTP->setFocus();
        return;
    }
    step([&] { common::ensureMergeFile(QString::fromUtf8(dbfile::Mati)); });
    common::wordMerge(templ, QString::fromUtf8(dbfile::Mati), QString::fromUtf8(kMissing));
}
