#include "install/DeliveredSetting.h"

#include "common/Layouts.h"
#include "platform/db/Database.h"

#include <QVariant>

namespace install {
namespace {

// The columns the searchable lists offer, the name first (Setingan field 27 starts at 0).
const std::pair<const char*, int> kSearchColumns[] = {
    {"Nama", Penduduk::Nama},
    {"Nomor Induk", Penduduk::NoInduk},
    {"NIK", Penduduk::KTP},
    {"Nomor KK", Penduduk::NoKK},
    {"Tempat Lahir", Penduduk::TempatLahir},
    {"Alamat", Penduduk::Alamat},
    {"RT", Penduduk::RT},
    {"RW", Penduduk::RW},
    {"Dukuh", Penduduk::Dukuh},
    {"Agama", Penduduk::Agama},
    {"Pendidikan", Penduduk::Pendidikan},
    {"Pekerjaan", Penduduk::Pekerjaan},
    {"Nama Bapak", Penduduk::NamaBapak},
    {"Nama Ibu", Penduduk::NamaIbu},
    {"No. Akte Kelahiran", Penduduk::NoAkteKelahiran},
};

void deliverSetting(db::Database& d) {
    for (const auto& [name, field] : kSearchColumns)
        d.insert(QString::fromUtf8(Pencarian::Table), {QString::fromUtf8(name), field});
    // One row each, no default chosen yet: the entry forms start with empty boxes.
    std::vector<QVariant> penduduk(SetPenduduk::FieldCount, QString());
    penduduk[0] = QStringLiteral("1");
    d.insert(QString::fromUtf8(SetPenduduk::Table), penduduk);
    std::vector<QVariant> kelahiran(SetKelahiran::FieldCount, QString());
    kelahiran[0] = QStringLiteral("1");
    d.insert(QString::fromUtf8(SetKelahiran::Table), kelahiran);
}

}  // namespace

void deliverSettingRows(const QString& file, db::Database& database) {
    if (file.compare(QString::fromUtf8(dbfile::Setting), Qt::CaseInsensitive) == 0)
        deliverSetting(database);
}

}  // namespace install
