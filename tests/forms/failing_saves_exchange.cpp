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
    QString stored() override {
        return dump(*pdd, {Penduduk::Table}) + dumpFile(importwork::workPath(), {Penduduk::Table}) +
               filesOf(sys::mapPath(QStringLiteral("Foto")));
    }
    bool kept() override { return forms::find<frm_importshow>() == w; }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Exchange, FailingSave, ::testing::Values(row<ResidentImport>("ResidentImport")), nameOf);
