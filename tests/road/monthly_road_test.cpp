// The roads of the monthly population report: "Rekapitulasi Mutasi" from the report menu, the
// month picked from its list, the year typed, "Laporan Mutasi" pressed; the bars move, the
// month warning is read, the workbook and the covering letter open, the form closes. And
// "Laporan Bulanan" from the report launcher: this month's report made unattended.

#include "road_fixture.h"

#include <QProgressBar>
#include <QToolButton>

#include "common/LayoutsSetting.h"
#include "platform/ui/Controls.h"
#include "platform/office/SpreadsheetReader.h"
#include "platform/office/Workbook.h"
#include "platform/text/Dates.h"
#include "reports/frm_lapshow.h"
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
    ASSERT_TRUE(road::waitFor([&] { return f->isVisible(); }));
    EXPECT_EQ(f->Combo1->currentText(), "Maret");
    EXPECT_EQ(f->txt_tahun->text(), "2026");
    // The month before: the list opened and closed, then one step up with the arrow key.
    click(f->Combo1);
    if (f->Combo1->view()->isVisible()) key(Qt::Key_Escape);
    EXPECT_EQ(focused(), "Combo1");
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

namespace {

// Watches the monthly report from the moment it is shown: the stages of its second bar and a
// picture of it halfway.
class RunWatcher : public QObject {
public:
    std::vector<int> stages;
    bool pictured = false;

    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->objectName() == QLatin1String("frm_mutasi") && !watched_) {
            auto* f = static_cast<frm_mutasi*>(o);
            watched_ = true;
            QObject::connect(f->ProgressBar2, &QProgressBar::valueChanged, f, [this, f](int v) {
                stages.push_back(v);
                if (v == 40) {
                    const QString dir = TempOffice::buildDir() + QStringLiteral("/screens");
                    QDir().mkpath(dir);
                    pictured = f->grab().save(dir + QStringLiteral("/road_lapshow_bulanan_run.png"));
                }
            });
        }
        return false;
    }

private:
    bool watched_ = false;
};

class MonthlyLauncherRoad : public Road {
protected:
    void SetUp() override {
        Road::SetUp();
        set->update(QString::fromUtf8(Setingan::Table), {},
                    {{Setingan::DesaKop4, "Sekretariat Balai Desa"}, {Setingan::AlamatDesa, "Jl. Raya Sukamaju 7"},
                     {Setingan::KodePos, "43157"}, {Setingan::Telepon, "(0266) 123456"}});
        // March so far: a boy born into card ...0009 and registered, a WNI woman who left for
        // another province; February's departure is not March's.
        addResident("000004", "", "JAKA",
                    {{Penduduk::NoKK, "3202000000000009"}, {Penduduk::PosisiDalamKK, 3},
                     {Penduduk::JenisKelamin, "L"}, {Penduduk::Kewargaan, "WNI"},
                     {Penduduk::TanggalLahir, QDate(2026, 2, 27)}, {Penduduk::Dukuh, "KRAJAN"}});
        Row b(pdd->fieldCount(QString::fromUtf8(Kelahiran::Table)));
        b[Kelahiran::NoInduk] = QStringLiteral("000004");
        b[Kelahiran::NoKK] = QStringLiteral("3202000000000009");
        b[Kelahiran::Nama] = QStringLiteral("JAKA");
        b[Kelahiran::JenisKelamin] = QStringLiteral("L");
        b[Kelahiran::Kewargaan] = QStringLiteral("WNI");
        b[Kelahiran::TanggalLahir] = QDate(2026, 2, 27);
        b[Kelahiran::Dukuh] = QStringLiteral("KRAJAN");
        b[Kelahiran::PosisiDalamKK] = 3;
        b[Kelahiran::TglRekam] = QDate(2026, 3, 1);
        b[Kelahiran::JamRekam] = QDateTime(QDate(2026, 3, 1), QTime(8, 5, 0));
        pdd->insert(QString::fromUtf8(Kelahiran::Table), b);
        Row r(pdd->fieldCount(QString::fromUtf8(Pindah::Table)));
        r[Penduduk::NoInduk] = QStringLiteral("000401");
        r[Penduduk::NoKK] = QStringLiteral("3202000000000003");
        r[Penduduk::Nama] = QStringLiteral("WATI");
        r[Penduduk::JenisKelamin] = QStringLiteral("P");
        r[Penduduk::Kewargaan] = QStringLiteral("WNI");
        r[Penduduk::TglMasukDs] = QDate(2026, 3, 2);
        r[Pindah::TingkatPindah] = 4;
        pdd->insert(QString::fromUtf8(Pindah::Table), r);
        r[Penduduk::NoInduk] = QStringLiteral("000402");
        r[Penduduk::Nama] = QStringLiteral("PERGI FEBRUARI");
        r[Penduduk::TglMasukDs] = QDate(2026, 2, 27);
        pdd->insert(QString::fromUtf8(Pindah::Table), r);
    }

    // The report launcher from the desktop's popup menu: a right click on the picture, then
    // "Laporan".
    frm_lapshow* launcherFromPopup(Menu_Utama* m) {
        road::rightClick(m->Image1);
        EXPECT_TRUE(road::waitFor([&] { return m->Pop->isVisible(); })) << "no popup menu";
        QAction* item = m->menuItem(QStringLiteral("Pop80"));
        EXPECT_NE(item, nullptr);
        if (!item || !m->Pop->isVisible()) return nullptr;
        EXPECT_EQ(item->text(), "Laporan");
        shot(m->Pop, QStringLiteral("road_lapshow_popup"));
        road::clickItem(m->Pop, item);
        auto* l = forms::find<frm_lapshow>();
        EXPECT_NE(l, nullptr) << "the popup showed no launcher";
        if (l) {
            EXPECT_TRUE(road::waitFor([&] { return l->isVisible(); }));
        }
        return l;
    }

    // A sheet read back from the file, cell texts by row and column (from 1); numbers as
    // whole numbers, empty cells "".
    static QString at(const std::vector<std::vector<QVariant>>& rows, int row, int col) {
        if (row < 1 || row > int(rows.size()) || col < 1 || col > int(rows[size_t(row - 1)].size())) return {};
        const QVariant& v = rows[size_t(row - 1)][size_t(col - 1)];
        if (v.typeId() == QMetaType::Double) return QString::number(qRound64(v.toDouble()));
        return v.toString();
    }
    static long long number(const std::vector<std::vector<QVariant>>& rows, int row, int col) {
        return at(rows, row, col).toLongLong();
    }
};

}  // namespace

TEST_F(MonthlyLauncherRoad, LaporanBulananFromTheLauncherMakesThisMonthsReport) {
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    frm_lapshow* l = launcherFromPopup(m);
    ASSERT_NE(l, nullptr);
    QToolButton* bulanan = l->button(QStringLiteral("Command7"));
    ASSERT_NE(bulanan, nullptr);
    EXPECT_EQ(bulanan->text(), "Laporan Bulanan");
    shot(l, QStringLiteral("road_lapshow_bulanan"));

    RunWatcher watcher;
    qApp->installEventFilter(&watcher);
    click(bulanan);
    qApp->removeEventFilter(&watcher);
    ui::flushDeletedForms();

    // Unattended: no warning, no question; the bars went through every stage while it ran,
    // and the report, the waiting window and the launcher are gone.
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(watcher.stages, std::vector<int>({5, 20, 30, 40, 80}));
    EXPECT_TRUE(watcher.pictured);
    EXPECT_EQ(forms::find<frm_mutasi>(), nullptr);
    EXPECT_EQ(forms::find<frm_lapshow>(), nullptr);
    EXPECT_TRUE(m->isVisible() && m->isEnabled());

    // This month's workbook and the covering letter, saved and opened.
    const QString saved = office->path(QStringLiteral("DataLaporan/Laporan Maret 2026.xlsx"));
    const QString letter = office->path(QStringLiteral("DataLaporan/Pengantar Lapor bulan.doc"));
    const QStringList opened = documentsOpened();
    ASSERT_EQ(opened.size(), 2) << opened.join(u',').toStdString();
    EXPECT_EQ(QFileInfo(opened[0]).canonicalFilePath(), QFileInfo(saved).canonicalFilePath());
    EXPECT_EQ(QFileInfo(opened[1]).fileName(), QFileInfo(letter).fileName());
    ASSERT_TRUE(QFileInfo::exists(letter));

    office::SpreadsheetReader book;
    ASSERT_TRUE(book.open(saved)) << book.errorString().toStdString();
    EXPECT_EQ(book.sheetNames(), QStringList({"Mutasi", "Lapor", "LapBln", "Pekerjaan", "Umur",
                                              "Pendidikan", "KEL.UMUR"}));

    // "Mutasi": March's two events, numbered, with the head of each family, then the total.
    const auto mutasi = book.readAll(QStringLiteral("Mutasi"));
    EXPECT_EQ(at(mutasi, 2, 1), "KEADAAN BULAN MARET 2026");
    EXPECT_EQ(at(mutasi, 3, 3), ": JAWA BARAT");
    EXPECT_EQ(at(mutasi, 4, 10), ": SUKAMAJU");
    const QStringList firstRow = {at(mutasi, 9, 1), at(mutasi, 9, 2), at(mutasi, 9, 3), at(mutasi, 9, 4),
                                  at(mutasi, 9, 5), at(mutasi, 9, 6)};
    EXPECT_EQ(firstRow.join(u'|'), "1|01-03-2026|JAKA|WNI|AHMAD|3202000000000009");
    EXPECT_EQ(at(mutasi, 10, 3), "WATI");
    EXPECT_EQ(at(mutasi, 10, 5), "KARTA");
    EXPECT_EQ(at(mutasi, 11, 2), "JUMLAH");
    EXPECT_EQ(number(mutasi, 11, 10), 1);   // a boy born
    EXPECT_EQ(number(mutasi, 11, 17), 1);   // a woman left
    for (int c = 1; c <= 21; ++c) EXPECT_EQ(at(mutasi, 12, c), "") << "after the total, column " << c;

    // "Lapor": the balance holds per column, the month's events are in their rows and the end
    // is today's register (four residents: three WNI, one whose citizenship is not WNI).
    const auto lapor = book.readAll(QStringLiteral("Lapor"));
    EXPECT_EQ(at(lapor, 2, 1), "KEADAAN BULAN MARET 2026");
    for (int c = 4; c <= 12; ++c)
        EXPECT_EQ(number(lapor, 9, c) + number(lapor, 10, c) + number(lapor, 12, c) - number(lapor, 11, c) -
                      number(lapor, 13, c),
                  number(lapor, 14, c))
            << "column " << c;
    EXPECT_EQ(number(lapor, 10, 4), 1);    // births, WNI men
    EXPECT_EQ(number(lapor, 13, 5), 1);    // departures, WNI women
    EXPECT_EQ(number(lapor, 14, 6), 3);    // WNI
    EXPECT_EQ(number(lapor, 14, 9), 1);    // the others
    EXPECT_EQ(number(lapor, 14, 12), pdd->count(QString::fromUtf8(Penduduk::Table)));
    EXPECT_EQ(number(lapor, 9, 12), 4);    // before March: three, and WATI

    // "LapBln": the one move of the month, a WNI woman leaving at level 4, in the departures'
    // block (rows 21-25 levels 1-5; WNI men, WNI women, other men, other women).
    const auto lapbln = book.readAll(QStringLiteral("LapBln"));
    QStringList moves;
    for (int k = 1; k <= 5; ++k)
        for (int c : {4, 5, 6, 8, 17, 18, 20, 21}) moves << QString::number(number(lapbln, 20 + k, c));
    QStringList expected(40, QStringLiteral("0"));
    expected[3 * 8 + 1] = QStringLiteral("1");
    EXPECT_EQ(moves.join(u','), expected.join(u','));

    // The covering letter: the heading from the village's settings and the main window's terms.
    const QString text = letterText(letter);
    EXPECT_TRUE(text.contains(QStringLiteral("PEMERINTAH ") + m->toolbar4(5) + u' ' + m->sys_kab + u'\n'))
        << text.toStdString();
    EXPECT_TRUE(text.contains(m->panel(14) + u' ' + m->sys_desa + u'\n'));
    EXPECT_TRUE(text.contains(QStringLiteral("\nSekretariat Balai Desa Jl. Raya Sukamaju 7 43157\n(0266) 123456\n")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("SUKAMAJU, 02 Maret 2026")));
    EXPECT_TRUE(text.contains(QStringLiteral("Nomor : 470/ .......... /03/2026")));
    EXPECT_TRUE(text.contains(QStringLiteral("Yth. Bapak Camat CIREUNGHAS")));

    // The next picture: the main window after the run.
    shot(m, QStringLiteral("road_lapshow_bulanan_done"));
}
