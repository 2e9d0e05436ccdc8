// The import's save in the table of saves on a failing disk (failing_saves.h): the residents of
// an export file into the register with their pictures, in one transaction with the work file.

#include <QPushButton>

#include "exchange/ImportWork.h"
#include "exchange/exchange_fixture.h"
#include "exchange/ImportWindow.h"
#include "failing_saves.h"
#include "platform/sys/Paths.h"

namespace {

using namespace failingsaves;

struct ResidentImport : On<exch::ExchangeTest> {
    frm_importshow* w = nullptr;
    void prepare() override {
        seting(Setingan::DigitInduk, 7);
        bytes(folder + "/Foto/a.jpg", "foto a");
        exportFile(folder + "/x.dsa", {ResidentRow("1").set(Penduduk::Nama, "Budi").set(Penduduk::FolderPhotoDanTTD, "Foto")
                                           .set(Penduduk::FilePhoto, "a.jpg"),
                                       ResidentRow("2").set(Penduduk::Nama, "Ani")});
        w = handOver<frm_importshow>(QStringLiteral("x.dsa"));
        ASSERT_NE(w, nullptr);
        boxes->push(ui::Answer::Ok);
    }
    void press() override { w->Command1->click(); }
    QString stored() override { return dump(*pdd, {Penduduk::Table}) + dumpFile(importwork::workPath(), {Penduduk::Table}); }
    QString filesStored() override { return filesOf(sys::mapPath(QStringLiteral("Foto"))); }
    bool kept() override { return forms::find<frm_importshow>() == w; }
};

// The voter import: the voters of another installation's list onto the voter list, each under
// the next number of its station, in one transaction with the work file.
struct VoterImport : On<exch::ExchangeTest> {
    Frm_importdpt* w = nullptr;
    static ResidentRow voter(const char* number, const char* nik, const char* nama) {
        ResidentRow r(QString::fromUtf8(number));
        r.set(Dpt::Kunci, QStringLiteral("01") + number).set(Dpt::TPS, QStringLiteral("01"));
        r.set(Penduduk::KTP, QString::fromUtf8(nik)).set(Penduduk::Nama, QString::fromUtf8(nama));
        return r.set(Penduduk::TempatLahir, QStringLiteral("BANDUNG")).set(Penduduk::TanggalLahir, QDate(1990, 1, 1));
    }
    void prepare() override {
        voter("0000000001", "111", "SITI").insertInto(*dpt);
        voterFile(folder + "/v.mdb", {voter("1", "222", "ANI"), voter("2", "333", "BUDI")});
        w = handOver<Frm_importdpt>(QStringLiteral("v.mdb"), QStringLiteral("*.mdb"), QStringLiteral("DPT"));
        ASSERT_NE(w, nullptr);
        w->Check1->setChecked(false);
    }
    void press() override { w->Command1->click(); }
    QString stored() override { return dump(*dpt, {Penduduk::Table}) + dumpFile(importwork::workPath(), {Penduduk::Table}); }
    // The window stays on the file chosen, for the transfer to be run again.
    bool kept() override { return forms::find<Frm_importdpt>() == w && w->l_folder->text() == folder; }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Exchange, FailingSave,
                         ::testing::Values(row<ResidentImport>("ResidentImport"), row<VoterImport>("VoterImport")), nameOf);
