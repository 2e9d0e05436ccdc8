/*
 * Describes the five period reports that share one form: for each register its window texts, the
 * fields that date and place its rows, and how a row is copied into the detail table. The builder
 * functions make the copy lists, periodMembers() assembles the table on its first call, and
 * periodMember() picks an entry by the name of its form.
 */
#include "reports/PeriodReportForm.h"

#include "common/Layouts.h"
#include "common/LayoutsEvents.h"

#include <stdexcept>

namespace reports {

namespace {

using Copy = counting::DetailColumns::Copy;
using Key = counting::DetailColumns::Key;

// Fields from..to copied to the same place.
void same(std::vector<Copy>& c, int from, int to) {
    // Both ends are included: 42 to 47 gives six pairs.
    for (int f = from; f <= to; ++f) c.push_back({f, f});
}

// The key rests on the date of the move and not on a registration stamp. The register's own fields
// follow the common ones from 57 on; none of the builders here fills 56.
counting::DetailColumns pindahRows() {
    counting::DetailColumns d;
    d.key = Key::DatedFamily;
    d.keyDate = Pindah::TglPindah;
    same(d.copies, 1, 55);
    d.copies.push_back({57, Pindah::TglPindah});
    d.copies.push_back({58, Pindah::NoSuratPindah});
    d.copies.push_back({59, Pindah::Tujuan, 50});
    d.copies.push_back({60, Pindah::AlasanPindah, 50});
    return d;
}

// This key takes both the date and the time of the registration stamp. Field 57 receives no copy.
counting::DetailColumns matiRows() {
    counting::DetailColumns d;
    d.key = Key::Stamped;
    d.keyDate = Meninggal::TglRekam;
    d.keyTime = Meninggal::JamRekam;
    same(d.copies, 1, 55);
    d.copies.push_back({58, Meninggal::TempatMeninggal, 50});
    d.copies.push_back({59, Meninggal::SebabMeninggal, 50});
    d.copies.push_back({60, Meninggal::Pelapor, 50});
    return d;
}

// A running key is set without a date or time field, so keyDate and keyTime keep their defaults.
counting::DetailColumns datangRows() {
    counting::DetailColumns d;
    d.key = Key::Running;
    same(d.copies, 1, 55);
    d.copies.push_back({57, Pendatang::TglSuratPindah});
    d.copies.push_back({58, Pendatang::NoSuratPindah, 30});
    d.copies.push_back({59, Pendatang::AlamatAsal, 50});
    d.copies.push_back({60, Pendatang::AlasanDatang, 50});
    return d;
}

// Births and stillbirths keep their own fields from 31 on: the position, the child's order
// (births) or the mother's address (stillbirths), the reporter and the father's address move.
counting::DetailColumns lairRows(bool stillbirth) {
    counting::DetailColumns d;
    d.key = Key::Running;
    // Field 41 is left out of the copies; for stillbirths it is listed as empty text below. The
    // second range stops at 47 because 48 and 49 are filled from other fields.
    same(d.copies, 1, 40);
    same(d.copies, 42, 47);
    d.copies.push_back({48, Kelahiran::PosisiDalamKK});
    // The casts give both arms of the conditional the same type.
    d.copies.push_back({49, stillbirth ? int(Lahirmati::AlamatIbu) : int(Kelahiran::AnakKe)});
    same(d.copies, 50, 55);
    d.copies.push_back({57, Kelahiran::Pelapor, stillbirth ? 0 : 30});
    if (stillbirth) d.copies.push_back({58, Lahirmati::AnakKe});
    d.copies.push_back({59, Kelahiran::AlamatBapak, 50});
    if (stillbirth) d.emptyText.push_back(41);
    return d;
}

}  // namespace

const std::vector<PeriodMember>& periodMembers() {
    // Built once and kept until the program ends, so references to its entries stay valid. The two
    // birth registers give -1 as age field: they have no date to measure an age at, and the form
    // then uses the period's last day.
    static const std::vector<PeriodMember> m = {
        {"frm_lappindah", "Laporan data Penduduk Pindah", dbfile::Penduduk, Pindah::Table,
         &layouts::pindah, Pindah::TglPindah, Pindah::TglPindah, Penduduk::PosisiDalamKK,
         pindahRows(), "frm_lihatpindah", "Lihat data Penduduk Pindah Tempat", "  Umur",
         "LAPORAN DATA PINDAH ", false},
        {"frm_lapmati", "Laporan orang meninggal", dbfile::Penduduk, Meninggal::Table,
         &layouts::meninggal, Meninggal::TglRekam, Meninggal::TanggalMeninggal,
         Penduduk::PosisiDalamKK, matiRows(), "frm_lihatmati", "Lihat data Meninggal", "Umur",
         "LAPORAN DATA MENINGGAL ", false},
        {"frm_lapdatang", "Frm_Laporan Penduduk datang", dbfile::Penduduk, Pendatang::Table,
         &layouts::pendatang, Pendatang::TglRekam, Pendatang::TglSuratPindah,
         Penduduk::PosisiDalamKK, datangRows(), "frm_lihatPendatang", "Lihat data Penduduk Datang",
         "  Umur", "LAPORAN DATA PENDATANG ", false},
        {"frm_LapLair", "Laporan data Kelahiran", dbfile::Penduduk, Kelahiran::Table,
         &layouts::kelahiran, Kelahiran::TglRekam, -1, Kelahiran::PosisiDalamKK, lairRows(false),
         "Frm_lihatkelahiran", "Lihat data Kelahiran", "  Umur", "LAPORAN DATA KELAHIRAN ", true},
        {"frm_laplairmati", "Form1", dbfile::Lahirmati, Lahirmati::Table, &layouts::lahirmati,
         Lahirmati::TglRekam, -1, Lahirmati::PosisiDalamKK, lairRows(true), "frm_lihatlahirmati",
         "Lihat data Kelahiran Meninggal", "Umur", "LAPORAN DATA LAHIR MATI ", true},
    };
    return m;
}

// The name must match exactly, upper and lower case included: "frm_LapLair" is found,
// "frm_laplair" is not.
const PeriodMember& periodMember(const QString& form) {
    for (const PeriodMember& m : periodMembers())
        if (QString::fromUtf8(m.form) == form) return m;
    // An unknown name throws instead of falling back to some entry, which would count the wrong
    // register.
    throw std::out_of_range("no period report form " + form.toStdString());
}

}  // namespace reports
