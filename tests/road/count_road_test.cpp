// The roads of the counting reports: a count by criterion from the report menu into the count
// result window and its workbook, the validation-mark report into the result grid and both of
// its workbooks, and the register export from "&Eksport" with the photos of drive D: (whose
// question, answered with Enter alone, empties nothing). The report launcher that opens the
// mark report in the finished program is stood in here by the form it hands over to.

#include "road_fixture.h"

#include <QAbstractItemView>
#include <QFile>
#include <QToolBar>

#include "platform/office/Workbook.h"
#include "platform/sys/Paths.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Controls.h"
#include "reports/FRM_LaporanShow.h"
#include "reports/frm_LAPCHEK.h"
#include "reports/frm_exportshow.h"
#include "reports/frm_kreteria.h"
#include "reports/frm_laporan.h"
#include "shell/MenuTargets.h"
#include "support/RoadDialogs.h"

namespace {

using road::Road;

class CountRoad : public Road {
protected:
    void SetUp() override {
        Road::SetUp();
        // The report launcher's "Laporan Chek data" opens the mark report.
        menutargets::wire(QStringLiteral("frm_lapshow"),
                          [] { return static_cast<ui::Form*>(forms::get<frm_LAPCHEK>()); });
        // KARTA is marked as checked; the family of card ...0009 is not.
        pdd->update(QString::fromUtf8(Penduduk::Table), db::Criteria::eq(Penduduk::NoInduk, "000003"),
                    {{Penduduk::TandaCek, "V"}});
    }
    void TearDown() override {
        Road::TearDown();
        menutargets::reset();
    }
};

}  // namespace

TEST_F(CountRoad, ACountByCriterionIntoTheResultWindowAndItsWorkbook) {
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    chooseWithMouse(m, {"pndk1", "tam1", "tamp1_st"});
    auto* f = forms::find<frm_kreteria>();
    ASSERT_NE(f, nullptr) << "the report menu opened no criterion form";
    ASSERT_TRUE(road::waitFor([&] { return f->isVisible(); }));
    EXPECT_EQ(f->l_JumlahRec->text(), "3");
    pick(f->c_ria, QStringLiteral("Jenis Kelamin"));
    shot(f, QStringLiteral("road_frm_kreteria"));
    click(f->Command1);   // "Hitung"
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    auto* w = forms::find<FRM_LaporanShow>();
    ASSERT_NE(w, nullptr) << "no count result window";
    ASSERT_TRUE(road::waitFor([&] { return w->isVisible(); }));
    // Two men and one woman, then the sum row.
    QStringList shown;
    for (const auto& r : f->rows())
        if (!r.value.isEmpty()) shown << r.value + "=" + db::asText(r.total);
    EXPECT_TRUE(shown.contains("L=2")) << shown.join(", ").toStdString();
    EXPECT_TRUE(shown.contains("P=1")) << shown.join(", ").toStdString();
    shot(w, QStringLiteral("road_FRM_LaporanShow"));
    click(w->Command1);   // "Transfer Excel"
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    office::Workbook book;
    ASSERT_TRUE(book.open(lastWorkbook())) << lastWorkbook().toStdString();
    office::Sheet* s = book.sheet(QStringLiteral("Penduduk"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(cell(s, 3, 2), "KANTOR DESA SUKAMAJU");
    EXPECT_EQ(cell(s, 8, 1), w->Label1->text());
    // The value rows: value, men, women, ..., total.
    QStringList rows;
    for (int r = 9; r < 20; ++r)
        rows << cell(s, r, 2) + "/" + cell(s, r, 3) + "/" + cell(s, r, 4) + "/" + cell(s, r, 6);
    EXPECT_TRUE(rows.contains("L/2//2")) << rows.join(", ").toStdString();
    EXPECT_TRUE(rows.contains("P//1/1")) << rows.join(", ").toStdString();
    click(w->Command4);   // "Keluar"
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<FRM_LaporanShow>(), nullptr);
}

TEST_F(CountRoad, TheMarkReportIntoTheResultGridAndBothWorkbooks) {
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    QAction* launcher = m->toolbarButton(1, QStringLiteral("lap_bar"));
    ASSERT_NE(launcher, nullptr);
    click(m->toolbar(1)->widgetForAction(launcher));
    auto* f = forms::find<frm_LAPCHEK>();
    ASSERT_NE(f, nullptr) << "the report button opened no mark report";
    ASSERT_TRUE(road::waitFor([&] { return f->isVisible(); }));
    EXPECT_EQ(f->tchek->count(), 1);   // the one mark of the register
    EXPECT_EQ(f->txt_laporan->currentText(), "Rinci");
    shot(f, QStringLiteral("road_frm_LAPCHEK"));
    click(f->Command1);   // "Hitung" without a mark: the unmarked, in detail
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    ui::flushDeletedForms();
    auto* g = forms::find<frm_laporan>();
    ASSERT_NE(g, nullptr) << "no result grid";
    ASSERT_TRUE(road::waitFor([&] { return g->isVisible(); }));
    EXPECT_EQ(g->Label2->text(), "Data ditemukan sebanyak 2 Orang");
    EXPECT_EQ(g->DBGrid1->rowCount(), 2);
    shot(g, QStringLiteral("road_frm_laporan"));

    click(g->Command1);   // "Semua Data"
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    {
        office::Workbook book;
        ASSERT_TRUE(book.open(lastWorkbook())) << lastWorkbook().toStdString();
        office::Sheet* s = book.sheet(0);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(cell(s, 4, 1), "Data ditemukan sebanyak 2 Orang");
        EXPECT_EQ(cell(s, 7, 7), "AHMAD");   // the head first: ordered by card and place
        EXPECT_EQ(cell(s, 8, 7), "SITI");
        EXPECT_EQ(cell(s, 7, 3), "3202101508850003");
        EXPECT_EQ(cell(s, 7, 11), "15-08-1985");
    }
    click(g->Command3);   // "Per KK"
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    {
        office::Workbook book;
        ASSERT_TRUE(book.open(lastWorkbook())) << lastWorkbook().toStdString();
        office::Sheet* s = book.sheet(0);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(cell(s, 8, 1), "3202000000000009");   // one family block
        EXPECT_EQ(cell(s, 9, 4), "AHMAD");
        EXPECT_EQ(cell(s, 10, 4), "SITI");
    }
    click(g->Command4);   // "Keluar" empties the detail rows
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<frm_laporan>(), nullptr);
    auto prn = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::PendudukPrn)));
    EXPECT_EQ(prn->count(QString::fromUtf8(TemplatePenduduk::Table)), 0);
    EXPECT_TRUE(m->isEnabled());
}

TEST_F(CountRoad, TheRegisterExportedFromTheExportMenu) {
    // Photos on the office's drive D:, the photo folder of the settings, go with the export; a
    // photo in a folder elsewhere on the machine stays, and the clerk is told so.
    const QString driveD = QDir::cleanPath(sys::driveC() + QStringLiteral("/../drive_d"));
    const QString elsewhere = office->dir() + QStringLiteral("/luar");
    for (const QString& picture : {driveD + QStringLiteral("/FOTO/ahmad.jpg"), elsewhere + QStringLiteral("/siti.jpg")}) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(picture).absolutePath()));
        QFile f(picture);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("foto");
    }
    set->update(QString::fromUtf8(Setingan::Table), {}, {{Setingan::FolderPhoto, "D:\\FOTO"}});
    pdd->update(QString::fromUtf8(Penduduk::Table), db::Criteria::eq(Penduduk::NoInduk, "000001"),
                {{Penduduk::FolderPhotoDanTTD, "D:\\FOTO"}, {Penduduk::FilePhoto, "ahmad.jpg"}});
    pdd->update(QString::fromUtf8(Penduduk::Table), db::Criteria::eq(Penduduk::NoInduk, "000002"),
                {{Penduduk::FolderPhotoDanTTD, elsewhere}, {Penduduk::FilePhoto, "siti.jpg"}});
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    boxes->push(ui::Answer::Yes);   // "Yakinkah data akan di eksport ?"
    chooseWithMouse(m, {"pndk1", "pen17", "pend171"});
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_TRUE(boxes->boxes[0].text.endsWith("Yakinkah data akan di eksport ?"));
    auto* f = forms::find<frm_exportshow>();
    ASSERT_NE(f, nullptr) << "no export window";
    ASSERT_TRUE(road::waitFor([&] { return f->isVisible(); }));
    shot(f, QStringLiteral("road_frm_exportshow"));
    boxes->push(ui::Answer::Ok);   // the photo left behind
    click(f->Command1);   // "Transfer "
    ASSERT_EQ(boxes->boxes.size(), 2u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->boxes[1].text, "1 file foto dan tanda tangan tidak ikut dipindahkan, tetap di tempatnya:\r\n" +
                                        elsewhere + "\\siti.jpg (di luar folder kantor)");
    EXPECT_TRUE(QFile::exists(elsewhere + QStringLiteral("/siti.jpg")));
    EXPECT_FALSE(QFile::exists(driveD + QStringLiteral("/FOTO/ahmad.jpg")));
    EXPECT_TRUE(QFile::exists(office->path(f->l_folder->text() + QStringLiteral("/drive_d/FOTO/ahmad.jpg"))));
    EXPECT_EQ(pdd->count(QString::fromUtf8(Penduduk::Table)), 0);
    auto des = db::Database::open(office->path("Penduduk.des"));
    EXPECT_EQ(des->count(QString::fromUtf8(Penduduk::Table)), 3);
    ASSERT_FALSE(f->datedCopy().isEmpty());
    EXPECT_EQ(db::Database::open(office->path(f->datedCopy()))->count(QString::fromUtf8(Penduduk::Table)), 3);
    boxes->push(ui::Answer::Ok);   // where the export lies
    click(f->Command4);   // "Keluar"
    ASSERT_EQ(boxes->boxes.size(), 3u) << boxes->describe().toStdString();
    EXPECT_TRUE(boxes->boxes[2].text.startsWith("Data export berada pada "));
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<frm_exportshow>(), nullptr);
    EXPECT_TRUE(m->isEnabled());
}

// The question before the export empties the register: Enter alone answers "Tidak".
TEST_F(CountRoad, EnterAtTheExportQuestionEmptiesNothing) {
    auto* keys = dynamic_cast<road::RoadDialogs*>(boxes);
    ASSERT_NE(keys, nullptr) << "the road answers its boxes through the keyboard";
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    keys->closeWith(Qt::Key_Return);
    chooseWithMouse(m, {"pndk1", "pen17", "pend171"});
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_TRUE(boxes->boxes[0].text.endsWith("Yakinkah data akan di eksport ?"));
    EXPECT_EQ(boxes->boxes[0].answer, ui::Answer::No);
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<frm_exportshow>(), nullptr);
    EXPECT_EQ(pdd->count(QString::fromUtf8(Penduduk::Table)), 3);
    EXPECT_TRUE(m->isEnabled());
}
