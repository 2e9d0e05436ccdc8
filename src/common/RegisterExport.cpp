/*
 * Builds the plan of a register's export: heading rows, then columns that each pair a title with a
 * function giving the cell's text for a record. No record is read here; the functions run later,
 * on the recordset handed to them. What they need beyond the record travels inside them: the list
 * of positions, read once while the plan is built, and a running number shared by the copies of
 * its function. The order of the add calls is the order of the columns.
 */
#include "common/RegisterExport.h"

#include <QDate>

#include <memory>

#include "common/Layouts.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"
#include "platform/ui/DamagedFiles.h"

namespace common {

namespace P = Penduduk;

// A name's index in the result is the place that the position column looks up, so a row with an
// empty name still takes its place; skipping it would shift the names after it.
QStringList positionNames() {
    QStringList names;
    try {
        auto setting = db::Database::open(sys::mapPath(QString::fromLatin1(dbfile::Setting)));
        for (const auto& row :
             setting->select(QString::fromLatin1(lookup::PosisiDalamKeluarga::Table)))
            names << db::asText(row[lookup::PosisiDalamKeluarga::Nama]);
    } catch (const db::Error& e) {
        // No list of positions: the position column stays empty.
        ui::reportIfDamaged(e);
        // Names gathered before the error are dropped too, so the result is the whole list or
        // nothing.
        names.clear();
    }
    return names;
}

namespace {

// Takes a date or date-time value as it is and reads anything else as text. A database error on
// the field gives an invalid date instead of ending the export, and the age column then stays
// empty.
QDate birthDate(const db::Recordset& rs) {
    try {
        const QVariant v = rs.field(P::TanggalLahir);
        if (v.typeId() == QMetaType::QDate) return v.toDate();
        if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
        return text::readDate(db::asText(v));
    } catch (const db::Error&) {
        return {};
    }
}

}  // namespace

ExportPlan registerExportPlan(const ExportTerms& t, const QString& sheetName) {
    const QChar b = QLatin1Char(' ');
    ExportPlan plan;
    plan.sheetName = sheetName;
    plan.headRows.push_back({QStringLiteral("DATA KEPENDUDUKAN ")});
    plan.headRows.push_back({(t.istilahDesa + b + t.desa + b + t.istilahKecamatan + b +
                              t.kecamatan + b + t.istilahKabupaten + b + t.kabupaten)
                                 .toUpper()});
    // An empty row keeps the third heading line blank and the column titles in row 4.
    plan.headRows.push_back({});

    const QStringList posisi = positionNames();
    // On the heap and shared, because std::function copies what it holds: with a plain number
    // inside, each copy of the plan would count on its own. The count is not reset, so a plan used
    // for a second pass goes on from the last number.
    auto counter = std::make_shared<long long>(0);
    const auto field = [](int f) {
        // Holds f by value, since the function runs long after this call has returned.
        return [f](const db::Recordset& rs) { return rs.text(f); };
    };
    const auto add = [&plan](const QString& title,
                             std::function<QString(const db::Recordset&)> fn) {
        plan.columns.push_back({title, std::move(fn)});
    };
    const auto s = [](const char* text) { return QString::fromUtf8(text); };
    // Counts calls, not records: it must be called once per record, in row order. The increment
    // comes first, so the first record gets 1.
    add(s("Nomor"), [counter](const db::Recordset&) {
        return text::formatNumber(double(++*counter), QStringLiteral("#,#"));
    });
    add(s("No.Induk"), field(P::NoInduk));
    add(s("KTP"), field(P::KTP));
    add(s("No.KK"), field(P::NoKK));
    add(s("Urut KK"), field(P::UrutKK));
    add(s("Gelar Depan"), field(P::GelarDepan));
    add(s("Nama"), field(P::Nama));
    add(s("Gelar Belakang"), field(P::GelarBelakang));
    add(s("Usia"), [](const db::Recordset& rs) {
        const QDate born = birthDate(rs);
        return born.isValid() ? QString::number(sys::today().year() - born.year()) : QString();
    });
    add(s("Tempat Lahir"), field(P::TempatLahir));
    add(s("Tanggal Lahir"), [](const db::Recordset& rs) {
        return text::format(birthDate(rs), QStringLiteral("dd mmmm yyyy"));
    });
    add(s("No. Akte Kelahiran"), field(P::NoAkteKelahiran));
    add(s("Jenis Kelamin"), field(P::JenisKelamin));
    add(s("Gol.Darah"), field(P::GolDarah));
    add(s("Agama"), field(P::Agama));
    add(s("Status"), field(P::Status));
    add(s("No.Status"), field(P::NoStatus));
    add(s("Alamat"), field(P::Alamat));
    add(s("RT"), field(P::RT));
    add(s("RW"), field(P::RW));
    // From here to the province the titles come from the caller's terms, while the fields stay
    // fixed; changing a term renames a column and never moves it.
    add(t.istilahDukuh, field(P::Dukuh));
    add(t.istilahDesa, field(P::Desa));
    add(t.istilahKecamatan, field(P::Kecamatan));
    add(t.istilahKabupaten, field(P::Kabupaten));
    add(t.judulPropinsi, field(P::Propinsi));
    add(s("Kode POS"), field(P::KodePOS));
    add(s("Pendidikan"), field(P::Pendidikan));
    add(s("Sekolah Terakhir"), field(P::SekolahTerakhir));
    add(s("Pekerjaan"), field(P::Pekerjaan));
    add(s("Tempat Kerja"), field(P::TempatKerja));
    add(s("Wargaegara"), field(P::Kewargaan));
    add(s("Suku"), field(P::Suku));
    add(s("No. SBKRI"), field(P::NoSBKRI));
    add(s("SK Ganti Nama"), field(P::SKGantiNama));
    add(s("Nama Lama"), field(P::NamaLama));
    add(s("No. SKPPT"), field(P::NoSKPPT));
    add(s("No.Induk Asing"), field(P::NoIndukAsing));
    add(s("No.Paspor"), field(P::NoPaspor));
    add(s("Kelainan Khusus"), field(P::KelainanKhusus));
    add(s("Tinggal sekarang"), field(P::TinggalSekarang));
    add(s("Nama Bapak"), field(P::NamaBapak));
    add(s("No.Induk Bapak"), field(P::NoIndukBapak));
    add(s("No.KTP Bapak"), field(P::NoKTPBapak));
    add(s("Alamat Bapak"), field(P::AlamatBapak));
    add(s("Nama Ibu"), field(P::NamaIbu));
    add(s("No.Induk Ibu"), field(P::NoIndukIbu));
    add(s("No.KTP Ibu"), field(P::NIKIbu));
    add(s("Alamat Ibu"), field(P::AlamatIbu));
    // Field 48 is a number in the resident layouts and the mother's address in the birth
    // layouts: its place is the number the text begins with.
    add(s("Posisi dalam KK"), [posisi](const db::Recordset& rs) {
        // Tested before the text is read as a number, so a null field cannot be taken for place 0,
        // the first position.
        if (rs.isNull(P::PosisiDalamKK)) return QString();
        const double place = text::val(rs.text(P::PosisiDalamKK));
        // Places count from 0: a field beginning with 2 gives the third name. The comparison is
        // made in double, so 2.5 matches no place instead of being cut to 2, and a negative or too
        // large number falls through to the empty text.
        for (int i = 0; i < posisi.size(); ++i)
            if (double(i) == place) return posisi[i];
        return QString();
    });
    add(s("Folder Photo dan TTD"), field(P::FolderPhotoDanTTD));
    add(s("File Photo"), field(P::FilePhoto));
    add(s("File TTD"), field(P::FileTTD));
    return plan;
}

}  // namespace common
