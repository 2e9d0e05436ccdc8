#include "register/DtPenDatang.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStringList>

#include <tuple>

#include "common/IdNumbers.h"
#include "common/Layouts.h"
#include "common/LayoutsLookup.h"
#include "common/PictureTarget.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "register/Frm_IsiPenduduk.h"
#include "shell/MenuTargets.h"
#include "shell/Menu_Utama.h"

namespace residentarrival {
namespace {

db::DatabasePtr open(const char* file) {
    return db::Database::open(sys::mapPath(QString::fromLatin1(file)));
}

// Field 2 of the last "Jenis Kelamin" row whose field 0 equals the chosen place; null when none.
QVariant sexCode(int place) {
    QVariant code;
    try {
        auto setting = open(dbfile::Setting);
        for (const auto& row : setting->select(QString::fromLatin1(lookup::JenisKelamin::Table)))
            if (!row[lookup::JenisKelamin::Nomor].isNull() &&
                db::asText(row[lookup::JenisKelamin::Nomor]) == QString::number(place))
                code = row[lookup::JenisKelamin::Kode];
    } catch (const std::exception& e) {
        ui::reportIfDamaged(e);
    }
    return code;
}

QString text(const QLineEdit* box) { return box ? box->text() : QString(); }
QString text(const QComboBox* box) { return box ? box->currentText() : QString(); }

// What a number box holds once the region prefix proposed for it (Setingan field 24 for the
// family card, 25 for a NIK) is no number: that prefix alone is stored empty.
QString number(const QLineEdit* box, int prefixField) {
    QString prefix;
    try {
        const auto rows = open(dbfile::Setting)->select(QString::fromLatin1(Setingan::Table), {}, {}, 1);
        if (!rows.empty()) prefix = db::textAt(rows.front(), prefixField);
    } catch (const std::exception& e) {
        ui::reportIfDamaged(e);
    }
    return common::typedNumber(text(box), prefix);
}

}  // namespace

std::vector<QVariant> followerRow(Frm_IsiPenduduk& f) {
    using namespace Penduduk;
    std::vector<QVariant> r(Pendatang::FieldCount);
    r[KodeRekam] = text(f.txt_Induk);
    r[NoInduk] = text(f.txt_Induk);
    r[KTP] = text(f.txt_KTP);
    r[NoKK] = number(f.txt_nokk, Setingan::AwalanKK);
    r[UrutKK] = text(f.txt_urutkk);
    r[Nama] = text(f.TXT_NAMA).toUpper();
    r[GelarDepan] = text(f.txt_gelardpn);
    r[GelarBelakang] = text(f.txt_gelarblk);
    r[TempatLahir] = text(f.txt_tempatlhr);
    if (f.txt_tgllhr && f.txt_tgllhr->value().isValid()) r[TanggalLahir] = f.txt_tgllhr->value();
    r[JenisKelamin] = sexCode(ui::listIndex(f.txt_kelamin));
    r[GolDarah] = text(f.txt_darah);
    r[NoAkteKelahiran] = text(f.txt_noakte);
    r[Agama] = text(f.txt_agama);
    r[Status] = text(f.txt_status);
    r[NoStatus] = text(f.txt_nostatus);
    r[Alamat] = text(f.TXT_ALAMAT);
    r[RT] = text(f.txt_rt);
    r[RW] = text(f.txt_rw);
    r[Dukuh] = text(f.txt_dukuh);
    r[Desa] = text(f.txt_desa);
    r[Kecamatan] = text(f.txt_kecamatan);
    r[Kabupaten] = text(f.txt_kabupaten);
    r[Propinsi] = text(f.txt_propinsi);
    r[KodePOS] = text(f.txt_kodepos);
    r[Pendidikan] = text(f.txt_pendidikan);
    r[SekolahTerakhir] = text(f.txt_tempatdidik);
    r[Pekerjaan] = text(f.txt_pekerjaan);
    r[TempatKerja] = text(f.txt_tempatkerja);
    r[Kewargaan] = text(f.txt_warga);
    r[Suku] = text(f.txt_suku);
    r[NoSBKRI] = text(f.txt_nosbkri);
    // 32, 33, 36, 38 and 39 are not carried by a follower.
    r[NoSKPPT] = text(f.txt_skppt);
    r[NoIndukAsing] = text(f.txt_NIOasing);
    r[KelainanKhusus] = text(f.txt_kelainan);
    r[NamaBapak] = text(f.txt_namabpk).toUpper();
    r[NoIndukBapak] = text(f.txt_indukbpk);
    r[NoKTPBapak] = number(f.txt_ktpbpk, Setingan::AwalanNIK);
    r[AlamatBapak] = text(f.txt_alamatbpk);
    r[NamaIbu] = text(f.txt_namaibu).toUpper();
    r[NIKIbu] = number(f.txt_ktpibu, Setingan::AwalanNIK);
    r[NoIndukIbu] = text(f.txt_indukibu);
    r[AlamatIbu] = text(f.txt_alamatibu);
    r[PosisiDalamKK] = ui::listIndex(f.txt_posisi);
    r[FolderPhotoDanTTD] = text(f.txt_folder);
    r[FilePhoto] = residentphoto::storedName(text(f.txt_file), text(f.txt_exe));
    const QDateTime now = sys::now();
    r[TglMasukDs] = now.date();
    r[JamMasuk] = now;
    if (Menu_Utama* menu = forms::find<Menu_Utama>()) r[Pencatat] = menu->panel(3);
    else r[Pencatat] = QString();
    r[FileTTD] = residentphoto::storedName(text(f.txt_ttd), text(f.txt_ettd));
    r[Keterangan] = text(f.txt_ket1);
    return r;
}

bool DtPenDatang(Frm_IsiPenduduk& f) {
    // The arrival form the resident form goes back to: the follower is one of its own, and an
    // arrival open in another program never takes it.
    ui::Form* arrival = menutargets::get(QStringLiteral("Frm_Pendatang"));
    long long rowId = -1;
    try {
        auto penduduk = open(dbfile::Penduduk);
        rowId = penduduk->insert(QString::fromLatin1(TemplatePendatang::Table), followerRow(f));
    } catch (const std::exception& e) {
        ui::msgBox(db::failureText({QStringLiteral("Data pengikut tidak dapat disimpan:\n")}, e), ui::Critical,
                   QStringLiteral("KESALAHAN !"));
        return false;
    }
    // A picture name that is a path is not stored with the follower (followerRow): the clerk
    // hears it, in the words the resident form tells its own.
    QStringList unnamed;
    for (const auto& [what, name, kind] :
         {std::tuple{QStringLiteral("foto"), text(f.txt_file), text(f.txt_exe)},
          std::tuple{QStringLiteral("tanda tangan"), text(f.txt_ttd), text(f.txt_ettd)}})
        if (residentphoto::storedName(name, kind).isEmpty())
            if (const QString why = residentphoto::nameRefusal(name, kind); !why.isEmpty()) unnamed << what + u' ' + why;
    residentphoto::tellUnstoredNames(unnamed);
    if (arrival)
        QMetaObject::invokeMethod(arrival, "takeFollower", Qt::DirectConnection, Q_ARG(qlonglong, rowId));
    f.unload();
    return true;
}

}  // namespace residentarrival
