// The road of the monthly population report: "Rekapitulasi Mutasi" from the report menu, the
// month picked from its list, the year typed, "Laporan Mutasi" pressed; the bars move, the
// month warning is read, the workbook and the covering letter open, the form closes.

#include "road_fixture.h"

#include <QProgressBar>

#include "platform/office/Workbook.h"
#include "reports/frm_mutasi.h"

namespace {

using road::Road;
using road::Row;

class MonthlyRoad : public Road {
protected:
    void SetUp() override {
        Road::SetUp();
        // A birth and a departure recorded in February, a departure of January.
        Row b(pdd->fieldCount(QString::fromUtf8(Kelahiran::Table)));
        b[Kelahiran::NoInduk] = QStringLiteral("000201");
        b[Kelahiran::NoKK] = QStringLiteral("3202000000000009");
        b[Kelahiran::Nama] = QStringLiteral("BAYI");
        b[Kelahiran::JenisKelamin] = QStringLiteral("P");
        b[Kelahiran::Kewargaan] = QStringLiteral("WNI");
        b[Kelahiran::TanggalLahir] = QDate(2026, 2, 20);
        b[Kelahiran::Dukuh] = QStringLiteral("KRAJAN");
        b[Kelahiran::PosisiDalamKK] = 3;
        b[Kelahiran::TglRekam] = QDate(2026, 2, 21);
        b[Kelahiran::JamRekam] = QDateTime(QDate(2026, 2, 21), QTime(10, 15, 0));
        pdd->insert(QString::fromUtf8(Kelahiran::Table), b);
        const auto departed = [&](const char* induk, const QDate& on) {
            Row r(pdd->fieldCount(QString::fromUtf8(Pindah::Table)));
            r[Penduduk::NoInduk] = QString::fromLatin1(induk);
            r[Penduduk::Nama] = QStringLiteral("PERGI ") + QString::fromLatin1(induk);
            r[Penduduk::JenisKelamin] = QStringLiteral("L");
            r[Penduduk::Kewargaan] = QStringLiteral("WNI");
            r[Penduduk::TglMasukDs] = on;
            r[Pindah::TingkatPindah] = 3;
            pdd->insert(QString::fromUtf8(Pindah::Table), r);
        };
        departed("000301", QDate(2026, 2, 3));
        departed("000302", QDate(2026, 1, 30));
    }
};

}  // namespace

TEST_F(MonthlyRoad, FebruarysReportFromTheMenuOpensItsWorkbookAndLetter) {
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    chooseWithMouse(m, {"pndk1", "tam1", "mlap007_st"});
    auto* f = forms::find<frm_mutasi>();
    ASSERT_NE(f, nullptr) << "the report menu opened no monthly report";
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->isVisible(); }, 2000));
    EXPECT_EQ(f->Combo1->currentText(), "Maret");
    EXPECT_EQ(f->txt_tahun->text(), "2026");
    // The month before: the list opened and closed, then one step up with the arrow key.
    click(f->Combo1);
    if (f->Combo1->view()->isVisible()) key(Qt::Key_Escape);
    f->Combo1->setFocus(Qt::MouseFocusReason);
    key(Qt::Key_Up);
    EXPECT_EQ(f->Combo1->currentText(), "Februari");
    retype(f->txt_tahun, QStringLiteral("2026"));
    shot(f, QStringLiteral("road_frm_mutasi"));
    std::vector<int> stages;
    QObject::connect(f->ProgressBar2, &QProgressBar::valueChanged, [&](int v) { stages.push_back(v); });
    const size_t before = boxes->boxes.size();
    click(f->Command1);
    ui::flushDeletedForms();

    // The warning said that the counts run to today, then the run went on.
    ASSERT_GT(boxes->boxes.size(), before);
    EXPECT_EQ(boxes->boxes[before].title, "ASAL TAU");
    EXPECT_EQ(boxes->boxes.size(), before + 1) << boxes->describe().toStdString();
    EXPECT_EQ(stages, std::vector<int>({5, 20, 30, 40, 80}));
    EXPECT_EQ(forms::find<frm_mutasi>(), nullptr);

    const QString saved = office->path(QStringLiteral("DataLaporan/Laporan Februari 2026.xlsx"));
    const QString letter = office->path(QStringLiteral("DataLaporan/Pengantar Lapor bulan.doc"));
    const QStringList opened = documentsOpened();
    ASSERT_EQ(opened.size(), 2) << opened.join(u',').toStdString();
    EXPECT_EQ(QFileInfo(opened[0]).canonicalFilePath(), QFileInfo(saved).canonicalFilePath());
    EXPECT_EQ(QFileInfo(opened[1]).fileName(), QFileInfo(letter).fileName());
    office::Workbook book;
    ASSERT_TRUE(book.open(saved));
    office::Sheet* mutasi = book.sheet(QStringLiteral("Mutasi"));
    EXPECT_EQ(db::asText(mutasi->value(2, 1)), "KEADAAN BULAN FEBRUARI 2026");
    EXPECT_EQ(db::asText(mutasi->value(9, 3)), "BAYI");
    EXPECT_EQ(db::asText(mutasi->value(9, 5)), "AHMAD");   // the head of her family
    EXPECT_EQ(db::asText(mutasi->value(10, 3)), "PERGI 000301");
    EXPECT_EQ(db::asText(mutasi->value(11, 2)), "JUMLAH");
    EXPECT_EQ(db::asText(book.sheet(QStringLiteral("LapBln"))->value(23, 4)), "1");   // another regency
    EXPECT_TRUE(letterText(letter).contains("mutasi penduduk")) << letterText(letter).toStdString();
    shot(m, QStringLiteral("road_frm_mutasi_done"));
}
