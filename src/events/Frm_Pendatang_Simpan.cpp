// The arrival form: the save. The change-log row, the arrival letter counter, the newcomer's and
// every follower's register and arrival rows, the copy in the move file and the emptying of the
// followers' table are one transaction over penduduk.mdb, desalog.dll and Pendpid.mdb: all are
// written or none, and the form keeps what was typed when they are not. The pictures are written
// after the commit, the certificate last.

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/IdNumbers.h"
#include "common/Layouts.h"
#include "common/LetterNumber.h"
#include "common/MoveLevel.h"
#include "common/Numbering.h"
#include "common/PictureTarget.h"
#include "common/RegisterIds.h"
#include "events/EventStep.h"
#include "events/Frm_Pendatang.h"
#include "events/SexCode.h"
#include "events/RowText.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/text/Dates.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "shell/Menu_Utama.h"

using events::step;
using events::attachedTable;

namespace {

namespace P = Penduduk;
namespace D = Pendatang;

const char kLog[] = "desalog";
const char kPid[] = "pendpid";
const QString kTempel = QStringLiteral("tempel");

// Writes a picture in the kind its name says, else as a bitmap.
bool writePicture(const QImage& image, const QString& path) {
    if (image.isNull()) return true;   // a mark without a picture writes no file
    if (!sys::makeDir(QFileInfo(path).absolutePath())) return false;
    return ui::PictureBox::writeImage(image, path);
}

}  // namespace

void Frm_Pendatang::Simpan_Click() {
    if (Menu_Utama* m = menu(); m && m->refusedForRole()) return;
    Simpandata();
}

void Frm_Pendatang::Simpandata() {
    Menu_Utama* m = menu();
    // 1. The hamlet of the new address.
    if (txt_dukuh->currentText().isEmpty()) {
        ui::msgBox(QStringLiteral("Maaf, ") + (m ? m->panel(13) : QString()) + QStringLiteral(" harus diisi"),
                   ui::Critical | ui::OKOnly, QStringLiteral("PERINGATAN!"));
        return;
    }
    // 2. A register number or a NIK beyond the region prefix.
    const QString prefix = seting(Setingan::AwalanNIK);
    if (txt_Induk->text().isEmpty() && txt_KTP->text().mid(prefix.size()).isEmpty()) {
        ui::msgBox(QStringLiteral("Dasar Pencarian data belum ditemukan"), ui::Critical | ui::OKOnly,
                   QStringLiteral("PERINGATAN !"));
        return;
    }
    // What the certificate needs is there before anything is written: an origin to name and
    // its template. A save that stored the arrival and then refused its certificate would leave
    // the clerk no way to make it.
    if (!originGiven()) return;
    if (!sys::fileExists(QStringLiteral("Lembra201005D.DLL"))) {
        ui::msgBox(QStringLiteral("Pendukung Lembra201005D.DLL belum ketemu"), ui::Critical | ui::OKOnly,
                   QStringLiteral("ERROR SYSTEM"));
        return;
    }
    // 4, 5. Picture files: a name that would leave the photo folder refuses the save.
    QString photoPath, ttdPath;
    {
        const QStringList kinds = residentphoto::fileKinds();
        QString why;
        if (tempelPhoto == kTempel) {
            photoPath = residentphoto::targetPath(txt_folder->text(), txt_file->text(),
                                                  txt_exe->currentText(), kinds, &why);
            if (photoPath.isEmpty()) {
                ui::msgBox(QStringLiteral("Maaf, photo tidak dapat disimpan:\r\n") + why,
                           ui::Critical | ui::OKOnly, QStringLiteral("PERINGATAN"));
                return;
            }
        }
        if (tempelTTD == kTempel) {
            ttdPath = residentphoto::targetPath(txt_folder->text(), txt_ttd->text(),
                                                txt_ettd->currentText(), kinds, &why);
            if (ttdPath.isEmpty()) {
                ui::msgBox(QStringLiteral("Maaf, tanda tangan tidak dapat disimpan:\r\n") + why,
                           ui::Critical | ui::OKOnly, QStringLiteral("PERINGATAN"));
                return;
            }
        }
    }
    // 3. The marriage letter: its date read and written as "dd-mm-yyyy".
    {
        const QDate d = text::readDate(txt_tglnikah->text());
        if (d.isValid()) txt_tglnikah->setText(text::format(d, QStringLiteral("dd-mm-yyyy")));
    }

    // The followers parked for this arrival, not those of an arrival open in another program.
    const std::vector<std::vector<QVariant>> followers = this->followers();
    QString failure;
    QString unsure;   // a commit that may have written the rows
    try {
        if (!saveRows(followers, &failure)) {
            if (!failure.isEmpty())
                ui::msgBox(QStringLiteral("Maaf, data tidak tersimpan:\r\n") + failure,
                           ui::Critical | ui::OKOnly, QStringLiteral("PERINGATAN !"));
            return;
        }
    } catch (const db::CommitUnknown& e) {
        unsure = db::failureText({{}, {}, letternumber::mayBeTaken(takenNumber_)}, e);
    }
    // The pictures, once the rows are there (or may be: rows saved name them).
    QStringList unsaved;
    if (!photoPath.isEmpty() && !writePicture(Image1->picture(), photoPath))
        unsaved << photoPath;
    if (!ttdPath.isEmpty() && !writePicture(Image2->picture(), ttdPath))
        unsaved << ttdPath;
    if (!unsure.isEmpty()) {
        // The form stays as typed for the clerk to look; saved again, it is refused by its
        // register number or NIK, which the register holds then.
        ui::msgBox(unsure, ui::Critical | ui::OKOnly, QStringLiteral("PERINGATAN !"));
        return;
    }
    if (!unsaved.isEmpty())
        ui::msgBox(QStringLiteral("Data tersimpan, tetapi gambar tidak dapat ditulis:\r\n") +
                       unsaved.join(QStringLiteral("\r\n")),
                   ui::Exclamation | ui::OKOnly, QStringLiteral("PERINGATAN"));
    // 12. The certificate lists the followers just written.
    fillCertificate(followers);
    // 13-15. Ready for the next arrival, with the next letter number.
    showFollowers();
    l_ud->setText(QString::number(numbering::leadingValue(l_ud->text()) + 1));
    proposedUd_ = l_ud->text();
    bersih();
    moveFocus(txt_tglSurat);
}

bool Frm_Pendatang::saveRows(const std::vector<std::vector<QVariant>>& followers, QString* failure) {
    Menu_Utama* m = menu();
    const QDateTime now = sys::now();
    const std::vector<QVariant> s = setingRow();
    const QString induk = txt_Induk->text();
    const QString prefix = db::textAt(s, Setingan::AwalanNIK);
    // The NIK box holding only the region prefix (as a key in "No. Induk" leaves it) holds no
    // NIK: the newcomer is recorded by the register number alone, as the parents' boxes are.
    const QString ktp = common::typedNumber(txt_KTP->text(), prefix);
    const QString dukuhTerm = m ? m->panel(13) : QString();
    const QString pencatat = m ? m->panel(3) : QString();
    const QString noStatus = txt_tglnikah->text() + QLatin1Char(' ') + txt_nostatus->text();
    const QString filePhoto = residentphoto::storedName(txt_file->text(), txt_exe->currentText());
    const QString fileTTD = residentphoto::storedName(txt_ttd->text(), txt_ettd->currentText());
    const int level = movelevel::tingkatPindah(
        {t_neg7->text(), t_prop7->currentText(), t_kab7->currentText(), t_kec7->currentText(),
         t_desa7->currentText()},
        {QString(), txt_propinsi->text(), txt_kabupaten->text(), txt_kecamatan->text(), txt_desa->text()});
    const QString tempatasal = txt_tempatasal->text();
    const QString kkAsal =
        (QStringLiteral("No.KK ") + t_kkasal->text() + QStringLiteral(" an.KK ") + t_nkkasal->text()).left(50);

    try {
        auto d = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Penduduk)));
        d->attach(sys::mapPath(QString::fromUtf8(dbfile::Desalog)), QString::fromUtf8(kLog));
        const bool pid = sys::fileExists(QString::fromUtf8(dbfile::Pendpid));
        if (pid) d->attach(sys::mapPath(QString::fromUtf8(dbfile::Pendpid)), QString::fromUtf8(kPid));
        db::Transaction tx(*d);

        // The letter number's parts, read in the transaction. The running number is the counter
        // as it stands now, unless the clerk typed one of their own: two arrivals saved by two
        // programs never get one number.
        const auto seting = d->select(attachedTable(kLog, SetingSurat::Table), {}, {}, 1);
        const QString indexCode =
            seting.empty() ? QString() : db::textAt(seting.front(), SetingSurat::indexCode(JenisSurat::Pendatang));
        QString nomor = l_ud->text();
        if (nomor == proposedUd_) {
            const auto counter = d->select(attachedTable(kLog, NomorSurat::Table), {}, {}, 1);
            if (counter.empty())
                throw db::Error(QStringLiteral("Tabel Nomorsurat pada ") + QString::fromUtf8(dbfile::Desalog) +
                                QStringLiteral(" tidak berisi baris"));
            nomor = db::textAt(counter.front(), NomorSurat::counter(JenisSurat::Pendatang));
        }
        const QString noSuratDatang = letternumber::numberText(indexCode, nomor,
                                                               db::textAt(s, Setingan::KodeSurat), now.date().year());

        // Nobody of the group may hold a number already given, in the register or in the group.
        {
            struct Person { QString nama, induk, nik; };
            std::vector<Person> group{{TXT_NAMA->text().toUpper(), induk, ktp}};
            for (const auto& f : followers)
                group.push_back({db::textAt(f, P::Nama), db::textAt(f, P::NoInduk), db::textAt(f, P::KTP)});
            const QString table = QString::fromUtf8(P::Table);
            for (size_t i = 0; i < group.size(); ++i) {
                const Person& p = group[i];
                const long long number = numbering::leadingValue(p.induk);
                const bool checkNik = p.nik.size() > prefix.size();
                for (size_t j = 0; j < i; ++j) {
                    if (number > 0 && numbering::leadingValue(group[j].induk) == number)
                        throw db::Error(QStringLiteral("Nomor Induk ") + p.induk + QStringLiteral(" (") + p.nama +
                                        QStringLiteral(") dipakai dua kali dalam rombongan"));
                    if (checkNik && group[j].nik == p.nik)
                        throw db::Error(QStringLiteral("NIK ") + p.nik + QStringLiteral(" (") + p.nama +
                                        QStringLiteral(") dipakai dua kali dalam rombongan"));
                }
                // A register number once given (living, dead, departed, deleted) is not given
                // again; a NIK stays with its person, so only the living register is asked.
                try {
                    registerids::ensureFree(*d, p.induk, QString());
                } catch (const db::Error& e) {
                    throw db::Error(p.nama + QStringLiteral(": ") + e.message());
                }
                if (checkNik) {
                    const auto taken = d->select(table, db::Criteria::eq(P::KTP, p.nik), {}, 1);
                    if (!taken.empty())
                        throw db::Error(QStringLiteral("NIK ") + p.nik + QStringLiteral(" (") + p.nama +
                                        QStringLiteral(") sudah dipakai oleh ") +
                                        db::textAt(taken.front(), P::Nama));
                }
            }
        }

        const std::optional<QString> kelamin = events::sexCodeOfPlace(setting(), ui::listIndex(txt_kelamin));

        // 6. Change log.
        d->insert(attachedTable(kLog, LogData::Table),
                  {now.date(), induk + ktp,
                   (QStringLiteral("Pendatang ") + TXT_NAMA->text() + QStringLiteral(" RT") +
                    txt_rt->currentText() + QLatin1Char('/') + txt_rw->currentText() + QLatin1Char(' ') +
                    dukuhTerm + QLatin1Char(' ') + txt_dukuh->currentText() + QStringLiteral(" dari ") +
                    tempatasal)
                       .left(150),
                   QVariant(), now.time()});
        // 7. The arrival letter counter.
        takenNumber_ = numbering::leadingValue(nomor);
        if (d->update(attachedTable(kLog, NomorSurat::Table), {},
                      {{NomorSurat::counter(JenisSurat::Pendatang), numbering::leadingValue(nomor) + 1}}) == 0)
            throw db::Error(QStringLiteral("Tabel Nomorsurat pada ") + QString::fromUtf8(dbfile::Desalog) +
                            QStringLiteral(" tidak berisi baris"));

        // 8, 9. The newcomer's register row and arrival row.
        std::vector<QVariant> r(D::FieldCount);
        r[P::KodeRekam] = induk;
        r[P::NoInduk] = induk;
        r[P::KTP] = ktp;
        r[P::NoKK] = txt_nokk->text();
        r[P::UrutKK] = txt_urutkk->currentText();
        r[P::Nama] = TXT_NAMA->text().toUpper();
        r[P::GelarDepan] = txt_gelardpn->currentText();
        r[P::GelarBelakang] = txt_gelarblk->currentText();
        r[P::TempatLahir] = txt_tempatlhr->currentText();
        r[P::TanggalLahir] = txt_tgllhr->value();
        if (kelamin) r[P::JenisKelamin] = *kelamin;
        r[P::GolDarah] = txt_darah->currentText();
        r[P::NoAkteKelahiran] = txt_noakte->text();
        r[P::Agama] = txt_agama->currentText();
        r[P::Status] = txt_status->currentText();
        r[P::NoStatus] = noStatus;
        r[P::Alamat] = TXT_ALAMAT->text();
        r[P::RT] = txt_rt->currentText();
        r[P::RW] = txt_rw->currentText();
        r[P::Dukuh] = txt_dukuh->currentText();
        r[P::Desa] = txt_desa->text();
        r[P::Kecamatan] = txt_kecamatan->text();
        r[P::Kabupaten] = txt_kabupaten->text();
        r[P::Propinsi] = txt_propinsi->text();
        r[P::KodePOS] = txt_kodepos->text();
        r[P::Pendidikan] = txt_pendidikan->currentText();
        r[P::SekolahTerakhir] = txt_tempatdidik->text();
        r[P::Pekerjaan] = txt_pekerjaan->currentText();
        r[P::TempatKerja] = txt_tempatkerja->text();
        r[P::Kewargaan] = txt_warga->currentText();
        r[P::Suku] = txt_suku->currentText();
        r[P::NoSBKRI] = txt_nosbkri->text();
        r[P::NoSKPPT] = txt_skppt->text();
        r[P::NoIndukAsing] = txt_NIOasing->text();
        r[P::KelainanKhusus] = txt_kelainan->currentText();
        r[P::StatusTinggal] = QStringLiteral("Asal");
        r[P::NamaBapak] = txt_namabpk->text().toUpper();
        r[P::NoIndukBapak] = txt_indukbpk->text();
        r[P::NoKTPBapak] = common::typedNumber(txt_ktpbpk->text(), prefix);
        r[P::AlamatBapak] = txt_alamatbpk->text();
        r[P::NamaIbu] = txt_namaibu->text().toUpper();
        r[P::NIKIbu] = common::typedNumber(txt_ktpibu->text(), prefix);
        r[P::NoIndukIbu] = txt_indukibu->text();
        r[P::AlamatIbu] = txt_alamatibu->text();
        r[P::PosisiDalamKK] = ui::listIndex(txt_posisi);
        r[P::FolderPhotoDanTTD] = txt_folder->text();
        r[P::FilePhoto] = filePhoto;
        r[P::TglMasukDs] = now.date();
        r[P::JamMasuk] = now.time();
        r[P::Pencatat] = pencatat;
        r[P::FileTTD] = fileTTD;
        r[P::Keterangan] = txt_ket1->text();
        {
            std::vector<QVariant> reg(r.begin(), r.begin() + P::FieldCount);
            reg[P::TinggalSekarang] = tempatasal.left(150);
            reg[P::TandaCek] = db::textAt(s, Setingan::TandaCek);
            reg[P::AnakYangKe] = QVariant();
            d->insert(QString::fromUtf8(P::Table), reg);
        }
        // The group's common part of an arrival row.
        const auto common = [&](std::vector<QVariant>& a) {
            a[P::NoKK] = txt_nokk->text();
            for (auto [f, v] : std::initializer_list<std::pair<int, QString>>{
                     {P::Alamat, TXT_ALAMAT->text()}, {P::RT, txt_rt->currentText()},
                     {P::RW, txt_rw->currentText()}, {P::Dukuh, txt_dukuh->currentText()},
                     {P::Desa, txt_desa->text()}, {P::Kecamatan, txt_kecamatan->text()},
                     {P::Kabupaten, txt_kabupaten->text()}, {P::Propinsi, txt_propinsi->text()},
                     {P::KodePOS, txt_kodepos->text()}})
                a[f] = v;
            a[P::StatusTinggal] = QStringLiteral("Asal");
            a[P::TinggalSekarang] = tempatasal;
            a[P::Keterangan] = txt_ket1->text();
            a[D::TglRekam] = sys::now().date();
            a[D::JamRekam] = sys::now().time();
            a[D::TglSuratPindah] = txt_tglSurat->value();
            a[D::NoSuratPindah] = txt_nosurat->text();
            a[D::TinggalDiRumah] = txt_rumah->text();
            a[D::AlamatAsal] = tempatasal.left(150);
            a[D::AlasanDatang] = txt_alasan->currentText();
            a[D::KKAsal] = kkAsal;
            a[D::NoSuratDatang] = noSuratDatang;
            // Followers carry the head's level too: the monthly report counts arrivals by it.
            a[D::TingkatPindah] = level;
        };
        common(r);
        d->insert(QString::fromUtf8(D::Table), r);

        // 10. Followers: the arrival row, then the register row, in the order entered.
        for (const auto& f : followers) {
            std::vector<QVariant> a(D::FieldCount);
            for (int i = 0; i < P::Keterangan && i < int(f.size()); ++i) a[i] = f[i];
            for (int i : {P::SKGantiNama, P::NamaLama, P::NoPaspor}) a[i] = QVariant();
            common(a);
            d->insert(QString::fromUtf8(D::Table), a);
            std::vector<QVariant> reg(a.begin(), a.begin() + P::FieldCount);
            reg[P::TandaCek] = db::textAt(s, Setingan::TandaCek);
            reg[P::AnakYangKe] = QVariant();
            d->insert(QString::fromUtf8(P::Table), reg);
        }

        // 11. The newcomer's copy in the move file, with the origin address.
        if (pid) {
            const QString t = attachedTable(kPid, D::Table);
            std::vector<QVariant> c(d->fieldCount(t));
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
            c[P::NoIndukAsing] = t_neg7->text();
            d->field(t, D::TingkatPindah);   // a copy table without the level is a damaged file
            c[D::TingkatPindah] = level;
            d->insert(t, c);
        }

        // 13. The followers are residents now: this arrival's list goes.
        followers_.removeAll(*d);
        tx.commit();
        followers_.forgetAll();
        // The form shows the number taken (the certificate prints it).
        l_ud->setText(nomor);
        return true;
    } catch (const db::CommitUnknown&) {
        throw;   // told by Simpandata: the rows may be in
    } catch (const db::Error& e) {
        *failure = e.message();
    } catch (const std::exception& e) {
        *failure = QString::fromUtf8(e.what());
    }
    return false;
}
