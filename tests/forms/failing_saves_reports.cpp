// The reports' saves in the table of saves on a failing disk (failing_saves.h): a report stores
// its counts (the month's, or the lists' counters and the detail rows of a run) before it shows
// anything, then makes its workbook.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include "failing_saves.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Combo.h"
#include "reports/FRM_KRETING.h"
#include "reports/PeriodReportForms.h"
#include "reports/frm_exportshow.h"
#include "reports/frm_mutasi.h"
#include "reports/monthly_fixture.h"
#include "reports/period_fixture.h"

namespace {

using namespace failingsaves;

QString prnRows() {
    return dumpFile(sys::mapPath(QString::fromUtf8(dbfile::PendudukPrn)), {TemplatePenduduk::Table});
}

// The counters every count run writes into the lookup lists.
QString listCounters(db::Database& set) {
    using namespace lookup;
    return dump(set, {JenisKelamin::Table, Agama::Table, Status::Table, Pekerjaan::Table, Sekolah::Table,
                      GolonganDarah::Table, GelarDepan::Table, GelarBelakang::Table, PosisiDalamKeluarga::Table});
}

// The month's report: the month's counts stored (the scratch tables emptied again) in one
// transaction over three files, then its workbook in DataLaporan.
struct MonthlyReport : On<rpt::MonthlyTest> {
    frm_mutasi* f = nullptr;
    void prepare() override {
        person({{Penduduk::NoKK, "KK-A"}, {Penduduk::PosisiDalamKK, 0}, {Penduduk::Kewargaan, "WNI"},
                {Penduduk::Pekerjaan, "PETANI"}, {Penduduk::Agama, "ISLAM"}, {Penduduk::Pendidikan, "SD"}});
        event(Kelahiran::Table, {{Penduduk::NoKK, "KK-A"}, {Kelahiran::PosisiDalamKK, 3},
                                 {Penduduk::JenisKelamin, "P"}, {Penduduk::Kewargaan, "WNI"}});
        f = open();
        ui::setListIndex(f->Combo1, 6);
        f->txt_tahun->setText(QStringLiteral("2010"));
    }
    void press() override { f->Command1->click(); }
    QString stored() override {
        QString scratch;
        for (const char* t : {MutasiEvent::Table, MutasiTally::Pekerjaan, MutasiTally::Agama, MutasiLain::Table})
            scratch += QStringLiteral("%1: %2 rows\n").arg(QString::fromUtf8(t)).arg(lb->count(QString::fromUtf8(t)));
        return dump(*vz, {Lapmutasi::Table}) + scratch;
    }
    // Every run ends by closing the form (its period is chosen again): the run is over, its
    // waiting box gone, for the report to be started again.
    bool kept() override { return forms::find<frm_mutasi>() == nullptr && forms::findNamed("Tunggu_Sebentar") == nullptr; }
    QString fileFolder() override { return office->path(QStringLiteral("DataLaporan")); }
    // Its covering letter is written once the counts are stored and their workbook shown.
    bool furtherStepMayBeUnsure() override { return true; }
    // A period of the past is counted as the register stands today.
    QStringList toldBeforeWriting() override { return {QStringLiteral("penghitungan data sampai dengan transaksi terakir")}; }
    // The covering letter, made once the counts are stored.
    QStringList toldOfAFurtherStep() override { return {QStringLiteral("Surat pengantar tidak dapat")}; }
};

// A departures' report of a year with its detail rows for the result grid: the lists' counters
// and the rows of C:\intel\penduduk.prn in one transaction.
struct PeriodReportDetail : On<rpt::PeriodTest> {
    frm_lappindah* f = nullptr;
    void prepare() override {
        event(Pindah::Table, {{Pindah::TglPindah, QDate(2010, 3, 5)}});
        event(Pindah::Table, {{Pindah::TglPindah, QDate(2010, 4, 5)}, {Penduduk::JenisKelamin, "P"}});
        f = forms::get<frm_lappindah>();
        f->show();
        f->txt_tgllap->setText(QStringLiteral("01 Januari 2010"));
        f->tglakir->setText(QStringLiteral("31 Desember 2010"));
        f->txt_agama->setEditText(QString());
    }
    void press() override { f->Command1->click(); }
    QString stored() override { return listCounters(*set) + prnRows(); }
    bool kept() override {
        ui::flushDeletedForms();
        return forms::find<frm_lappindah>() == f && f->tglakir->text() == "31 Desember 2010";
    }
};

// A criteria count with its detail rows.
struct CriteriaCountDetail : On<rpt::ReportTest> {
    FRM_KRETING* f = nullptr;
    void prepare() override {
        person({{Penduduk::Agama, "ISLAM"}, {Penduduk::PosisiDalamKK, 0}, {Penduduk::TglMasukDs, QDate(2000, 1, 1)}});
        person({{Penduduk::Agama, "KRISTEN"}, {Penduduk::JenisKelamin, "P"}, {Penduduk::TglMasukDs, QDate(2000, 1, 1)}});
        menu()->L_BANTU = "1";
        forms::get<FRM_KRETING>()->show();
        ui::flushDeletedForms();
        f = forms::find<FRM_KRETING>();
        ui::setComboText(f->txt_laporan, "Rinci");
    }
    void press() override { f->Command1->click(); }
    QString stored() override { return listCounters(*set) + prnRows(); }
    bool kept() override {
        ui::flushDeletedForms();
        return forms::find<FRM_KRETING>() == f && f->txt_laporan->currentText() == "Rinci";
    }
};

// The register's export: the residents moved into the export file with their photos, the export
// file's dated copy kept in the month's folder.
struct RegisterExport : On<rpt::ReportTest> {
    frm_exportshow* f = nullptr;
    void prepare() override {
        set->update(QString::fromUtf8(Setingan::Table), {}, {{Setingan::FolderPhoto, "C:\\FOTO"}});
        QDir().mkpath(sys::mapPath("C:\\FOTO"));
        sys::copyFile(QString::fromUtf8(dbfile::PendudukKosong), "Penduduk.des", true);
        menu()->L_BANTU = QStringLiteral("1");
        QFile photo(sys::mapPath("C:\\FOTO\\a.jpg"));
        if (photo.open(QIODevice::WriteOnly)) photo.write("foto a");
        photo.close();
        person({{Penduduk::Nama, "ADI"}, {Penduduk::FolderPhotoDanTTD, "C:\\FOTO"}, {Penduduk::FilePhoto, "a.jpg"}});
        person({{Penduduk::Nama, "BUDI"}});
        f = forms::get<frm_exportshow>();
        f->show();
        boxes->push(ui::Answer::Ok);
    }
    void press() override { f->Command1->click(); }
    QString stored() override {
        // The photos, moved beside the rows, stay in both places after a commit that may have gone
        // through (nothing is undone on its strength): they are not read here.
        return dump(*pdd, {Penduduk::Table}) + dumpFile(office->path("Penduduk.des"), {Penduduk::Table});
    }
    // The month folder's dated copy of the export file and the photos moved with the rows.
    QString filesStored() override { return filesOf(office->path("Juni 2010")); }
    // Nothing typed: the form stays with the residents it would export, or says why it cannot
    // show them now.
    bool kept() override {
        return forms::find<frm_exportshow>() == f &&
               (f->DBGrid1->rowCount() == 2 || !f->DBGrid1->property("readFailure").toString().isEmpty());
    }
    QStringList toldOfAFurtherStep() override { return {QStringLiteral("foto tidak dipindahkan")}; }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Reports, FailingSave,
                         ::testing::Values(row<MonthlyReport>("MonthlyReport"), row<PeriodReportDetail>("PeriodReportDetail"),
                                           row<CriteriaCountDetail>("CriteriaCountDetail"), row<RegisterExport>("RegisterExport")),
                         nameOf);
