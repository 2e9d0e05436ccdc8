// The spreadsheet converter on the road: the clerk fills a copy of the reference workbook
// "Convertxls.dll" (as "Blanko Excel" hands it out), starts the converter, picks the workbook in
// the file list with the mouse, types the sheet name, presses "Proses", looks at the mapping and
// starts the import; the residents are in the register and the converter has ended.
//
// The converter is a program of its own: the test opens its start form from its library as its
// main() does.

#include "road_fixture.h"

#include <QComboBox>
#include <QFile>
#include <QListWidget>

#include "common/ExcelTemplate.h"
#include "platform/ui/FileLists.h"
#include "tools/convert/FRM_DEPAN.h"
#include "tools/convert/frm_cekdt.h"
#include "tools/convert/frm_pilihan1.h"

namespace {

using road::Road;

class ConvertRoad : public Road {
protected:
    static void settle() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    // A click (or double-click) on the list's entry of that text; false when it is not listed.
    static bool clickEntry(QListWidget* list, const QString& text, bool twice = false) {
        return road::clickEntry(list, text, twice);
    }
};

TEST_F(ConvertRoad, AFilledReferenceWorkbookImportsThroughTheConverter) {
    // The reference workbook filled by the clerk: two residents under its headers.
    common::LapExcel lap = common::lap_template("Convertxls.dll", "Isian Warga",
                                                common::OpenMode::CopyItself, "Penduduk");
    ASSERT_TRUE(lap.templateCopied());
    lap.write(2, 1, "000101");
    lap.write(2, 2, "3202104101950001");
    lap.write(2, 3, "3202000000000101");
    lap.write(2, 5, "DEWI LESTARI");
    lap.write(2, 9, QDate(1995, 1, 1));
    lap.write(3, 1, "000102");
    lap.write(3, 5, "JAJANG");
    ASSERT_EQ(common::lap_tampil(lap), common::Tampil::Opened);
    const QString filled = QFileInfo(lap.writtenPath()).fileName();
    ASSERT_FALSE(filled.isEmpty());
    const size_t before = rows().size();

    // The converter starts as its program does: its first window shown.
    forms::get<convert::frm_cekdt>()->show();
    settle();
    auto* choice = forms::find<convert::FRM_DEPAN>();
    ASSERT_TRUE(choice && choice->isVisible());
    // Into the sub-folder "DataLaporan" and back up again, then the workbook.
    ASSERT_TRUE(clickEntry(choice->Dir1, "DataLaporan", true));
    EXPECT_TRUE(choice->Dir1->path().endsWith("/DataLaporan")) << choice->Dir1->path().toStdString();
    ASSERT_TRUE(clickEntry(choice->Dir1, "..", true));
    ASSERT_TRUE(clickEntry(choice->File1, filled)) << choice->File1->fileNames().join(", ").toStdString();
    EXPECT_EQ(choice->File1->fileName(), filled);
    retype(choice->Text1, " penduduk ");
    click(choice->Command1);
    settle();

    auto* mapping = forms::find<convert::frm_pilihan1>();
    ASSERT_TRUE(mapping && mapping->isVisible()) << boxes->describe().toStdString();
    EXPECT_EQ(mapping->Combo[0]->currentText(), "No.Induk Desa");
    EXPECT_EQ(mapping->Combo[4]->currentText(), "Nama");
    EXPECT_EQ(mapping->Combo[36]->currentText(), "Anak yang ke");
    click(mapping->Command1);
    settle();

    ASSERT_FALSE(boxes->boxes.empty());
    EXPECT_EQ(boxes->last().text, "2 data penduduk ditambahkan ke data Rukama dari 2 baris.");
    EXPECT_TRUE(ui::programEnded());
    const auto now = rows();
    ASSERT_EQ(now.size(), before + 2);
    EXPECT_EQ(road::at(now[before], Penduduk::NoInduk), "000101");
    EXPECT_EQ(road::at(now[before], Penduduk::Nama), "DEWI LESTARI");
    EXPECT_EQ(road::at(now[before], Penduduk::KTP), "3202104101950001");
    EXPECT_EQ(now[before][Penduduk::TanggalLahir].toDate(), QDate(1995, 1, 1));
    EXPECT_EQ(road::at(now[before + 1], Penduduk::Nama), "JAJANG");
}

}  // namespace
