// The multi-criteria report: its criteria tests, caption, counters of the ten lists, report
// kinds, the mailbox roads, the region and age lists, and what a failed write leaves.
#include "reports_fixture.h"
#include "support/SharedRows.h"

#include <QFile>
#include <QImage>
#include <QProgressBar>

#include <algorithm>
#include <functional>

#include "common/ResultGrid.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Controls.h"
#include "reports/FRM_KRETING.h"
#include "reports/FRM_LaporanShow.h"
#include "reports/frm_kreteria.h"
#include "reports/frm_laporan.h"

using namespace rpt;

namespace {

class Kreting : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        prn = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::PendudukPrn)));
        prn->remove(QString::fromUtf8(TemplatePenduduk::Table), {});
        list(lookup::Kelainan::Table, {{"1", "TIDAK ADA"}, {"2", "TUNA NETRA"}});
    }
    // A resident registered on 1 January 2000 unless the fields say else.
    void resident(Fields fields) {
        std::vector<std::pair<int, QVariant>> all = {{Penduduk::TglMasukDs, QDate(2000, 1, 1)}};
        all.insert(all.end(), fields.begin(), fields.end());
        std::vector<QVariant> row(Penduduk::FieldCount);
        row[Penduduk::NoInduk] = QString::number(++serial).rightJustified(5, QLatin1Char('0'));
        row[Penduduk::NoKK] = QStringLiteral("KK") + QString::number(serial);
        row[Penduduk::Nama] = QStringLiteral("ORANG ") + QString::number(serial);
        row[Penduduk::Dukuh] = QStringLiteral("KRAJAN");
        row[Penduduk::JenisKelamin] = QStringLiteral("L");
        row[Penduduk::TanggalLahir] = QDate(1980, 1, 1);
        row[Penduduk::PosisiDalamKK] = -1;
        for (const auto& [f, v] : all) row[size_t(f)] = v;
        pdd->insert(QString::fromUtf8(Penduduk::Table), row);
    }
    // The window as the menu opens it: set up by its fresh activation.
    FRM_KRETING* open() {
        menu()->L_BANTU = "1";
        forms::get<FRM_KRETING>()->show();
        ui::flushDeletedForms();
        return forms::find<FRM_KRETING>();
    }
    // A "Global" run answered "No": the number found.
    long long global(FRM_KRETING* f) {
        ui::setComboText(f->txt_laporan, "Global");
        boxes->push(ui::Answer::No);
        f->Command1->click();
        EXPECT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
        if (!boxes->boxes.empty()) {
            EXPECT_EQ(boxes->boxes.back().title, "Penawaran");
        }
        boxes->boxes.clear();
        return f->l_jml->text().toLongLong();
    }
    QString counters(const char* table, int row, int first) {
        const auto rows = set->select(QString::fromUtf8(table));
        const auto& r = rows.at(size_t(row));
        return QStringLiteral("%1/%2/%3").arg(db::asText(r[size_t(first)]), db::asText(r[size_t(first) + 1]),
                                              db::asText(r[size_t(first) + 2]));
    }
    long long detailRows() { return prn->count(QString::fromUtf8(TemplatePenduduk::Table)); }
    db::DatabasePtr prn;
};

using Q = QVariant;

}  // namespace

// Each test kind with its edge cases: the boxes of one case, then who is found.
TEST_F(Kreting, CriteriaTests) {
    resident({{Penduduk::Nama, "A"}, {Penduduk::Agama, "ISLAM"}, {Penduduk::RT, "1"}, {Penduduk::PosisiDalamKK, 0}});
    resident({{Penduduk::Nama, "B"}, {Penduduk::Agama, "islam x"}, {Penduduk::RT, "10"}, {Penduduk::JenisKelamin, "l"}});
    resident({{Penduduk::Nama, "C"}, {Penduduk::Agama, "ISLAM "}, {Penduduk::RT, "2"}, {Penduduk::JenisKelamin, "P"},
              {Penduduk::PosisiDalamKK, 1}});
    resident({{Penduduk::Nama, "D"}, {Penduduk::Agama, "%AB"}, {Penduduk::JenisKelamin, Q()},
              {Penduduk::TanggalLahir, Q()}, {Penduduk::PosisiDalamKK, Q()}});   // nulls
    resident({{Penduduk::Nama, "E"}, {Penduduk::Agama, "XAB"}, {Penduduk::TglMasukDs, QDate(2010, 6, 15)}});
    resident({{Penduduk::Nama, "F"}, {Penduduk::TglMasukDs, QDate(2010, 6, 16)}});   // after the date
    resident({{Penduduk::Nama, "G"}, {Penduduk::TglMasukDs, Q()}});                  // unknown: not met
    resident({{Penduduk::Nama, "H"}, {Penduduk::TanggalLahir, QDate(1993, 6, 15)}});
    resident({{Penduduk::Nama, "I"}, {Penduduk::TanggalLahir, QDate(1993, 6, 16)}});
    resident({{Penduduk::Nama, "J"}, {Penduduk::TanggalLahir, QDate(1989, 12, 1)}});
    resident({{Penduduk::Nama, "K"}, {Penduduk::TanggalLahir, QDate(1990, 1, 1)}});

    struct Case {
        const char* what;
        std::function<void(FRM_KRETING*)> boxes;
        QStringList found;
    };
    const auto names = [this](FRM_KRETING* f) {
        // The residents found, from the detail rows of a "Rinci" run of the same boxes.
        Q_UNUSED(f);
        QStringList out;
        for (const auto& r : prn->select(QString::fromUtf8(TemplatePenduduk::Table)))
            out << db::asText(r[Penduduk::Nama]);
        out.sort();
        return out;
    };
    const std::vector<Case> cases = {
        {"nothing set: unknown sex, birth date and position are found",
         [](FRM_KRETING*) {}, {"A", "B", "C", "D", "E", "H", "I", "J", "K"}},
        {"prefix in any case", [](FRM_KRETING* f) { f->txt_agama->setEditText("Isl"); }, {"A", "B", "C"}},
        {"trailing blank", [](FRM_KRETING* f) { f->txt_agama->setEditText("ISLAM "); }, {"B", "C"}},
        {"percent is a plain character", [](FRM_KRETING* f) { f->txt_agama->setEditText("%"); }, {"D"}},
        {"underscore is a plain character", [](FRM_KRETING* f) { f->txt_agama->setEditText("_AB"); }, {}},
        {"RT 1 finds 1 and 10", [](FRM_KRETING* f) { f->txt_rt->setEditText("1"); }, {"A", "B"}},
        {"small l", [](FRM_KRETING* f) { f->txt_kelamin->setEditText("laki"); }, {"A", "B", "E", "H", "I", "J", "K"}},
        {"position picked", [](FRM_KRETING* f) { ui::setListIndex(f->txt_kk, 1); }, {"C"}},
        {"position typed: -1", [](FRM_KRETING* f) { f->txt_kk->setEditText("TAMU"); },
         {"B", "E", "H", "I", "J", "K"}},
        // Both bounds take the age at the report date: born 1 December 1989 is 20.
        {"17 to 20 by birth date",
         [](FRM_KRETING* f) {
             f->txt_awAL->setEditText("17");
             f->txt_AKIR->setEditText("20");
             f->Option2->setChecked(true);
         },
         {"H", "J", "K"}},
        {"17 to 20 by year",
         [](FRM_KRETING* f) {
             f->txt_awAL->setEditText("17");
             f->txt_AKIR->setEditText("20");
             f->Option1->setChecked(true);
         },
         {"H", "I", "K"}},
        {"semua in small letters", [](FRM_KRETING* f) { f->txt_awAL->setEditText("semua"); },
         {"A", "B", "C", "D", "E", "H", "I", "J", "K"}},
        // Bounds with a decimal point are read as written, not cut to whole years.
        {"17.5 to 20.5 by year",
         [](FRM_KRETING* f) {
             f->txt_awAL->setEditText("17.5");
             f->txt_AKIR->setEditText("20.5");
             f->Option1->setChecked(true);
         },
         {"K"}},
        {"20.5 to 30 by year",
         [](FRM_KRETING* f) {
             f->txt_awAL->setEditText("20.5");
             f->txt_AKIR->setEditText("30");
             f->Option1->setChecked(true);
         },
         {"A", "B", "C", "E", "J"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FRM_KRETING* f = open();
        ASSERT_NE(f, nullptr);
        c.boxes(f);
        const long long n = global(f);
        c.boxes(f);
        ui::setComboText(f->txt_laporan, "Rinci");
        f->Command1->click();
        EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
        EXPECT_EQ(names(f), c.found);
        EXPECT_EQ(n, c.found.size());
        auto* grid = forms::find<frm_laporan>();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->jumlah(), QString::number(c.found.size()));
        EXPECT_EQ(grid->DBGrid1->rowCount(), c.found.size());
        grid->Command4->click();   // empties the detail rows
        ui::flushDeletedForms();
        EXPECT_EQ(detailRows(), 0);
    }
}

// An age range whose upper bound is no number is refused before anything is written.
TEST_F(Kreting, AgeRangeWithoutUpperBoundIsRefused) {
    resident({});
    FRM_KRETING* f = open();
    f->txt_awAL->setEditText("17");
    f->txt_AKIR->setEditText("");
    ui::setComboText(f->txt_laporan, "Rinci");
    boxes->push(ui::Answer::Ok);
    f->Command1->click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].text, "Isikan batas umur dengan angka");
    EXPECT_EQ(boxes->boxes[0].title, "PERINGATAN !");
    EXPECT_EQ(forms::find<FRM_KRETING>(), f);
    EXPECT_EQ(f->l_dc->text(), "");
    EXPECT_EQ(detailRows(), 0);
}

// The caption: pieces in order, titles joined, "Semua" in any case, one break after 55.
TEST_F(Kreting, Caption) {
    FRM_KRETING* f = open();
    struct Case {
        std::function<void()> set;
        QString caption;
    };
    const auto clear = [f] {
        for (QComboBox* b : {f->txt_rt, f->txt_rw, f->txt_dukuh, f->txt_kelamin, f->txt_darah,
                             f->txt_depan, f->txt_belakang})
            b->setEditText("");
        f->txt_awAL->setEditText("Semua");
    };
    const std::vector<Case> cases = {
        {[] {}, "Usianya Semua"},
        {[f] { f->txt_awAL->setEditText("semua"); }, "Usianya Semua"},
        {[f] { f->txt_awAL->setEditText("17"); f->txt_AKIR->setEditText("60"); }, "Usianya 17-60"},
        {[f] { f->txt_depan->setEditText("DR"); f->txt_belakang->setEditText("SH"); }, "Usianya Semua, DRSH"},
        {[f] {
             f->txt_rt->setEditText("003");
             f->txt_rw->setEditText("001");
             f->txt_dukuh->setEditText("KRAJAN");
             f->txt_kelamin->setEditText("L");
             f->txt_darah->setEditText("O");
         },
         "RT003  RW001  Dusun KRAJAN, Usianya Semua, L, Gol.Darah O"},
    };
    for (const Case& c : cases) {
        clear();
        c.set();
        EXPECT_EQ(f->criteriaLine(), c.caption);
    }
    const QString line57 = f->criteriaLine();
    ASSERT_EQ(line57.size(), 57);
    EXPECT_EQ(FRM_KRETING::withBreak(line57), line57.left(55) + "\r\n" + " O");
    EXPECT_EQ(FRM_KRETING::withBreak(QString(55, 'x')), QString(55, 'x'));
    EXPECT_EQ(FRM_KRETING::withBreak(QString(120, 'x')).count("\r\n"), 1);
}

// Counters of the ten lists: exact sex for men and women, the first letter for the sex row,
// religion in any case, titles exactly, positions by place, a value listed twice.
TEST_F(Kreting, CountersAreExactAndEqualForGlobalAndRinci) {
    list(lookup::Agama::Table, {{"ISLAM"}, {"KRISTEN"}, {"ISLAM"}});
    resident({{Penduduk::JenisKelamin, "L"}, {Penduduk::Agama, "islam"}, {Penduduk::GelarDepan, "DR"},
              {Penduduk::PosisiDalamKK, 0}, {Penduduk::KelainanKhusus, "tuna netra"}});
    resident({{Penduduk::JenisKelamin, "P"}, {Penduduk::Agama, "KRISTEN"}, {Penduduk::GelarDepan, "Dr"},
              {Penduduk::PosisiDalamKK, 2}});
    resident({{Penduduk::JenisKelamin, "l"}, {Penduduk::Agama, "ISLAM"}, {Penduduk::GelarDepan, "dr"}});
    resident({{Penduduk::JenisKelamin, Q()}, {Penduduk::Agama, Q()}});
    const auto check = [this] {
        using namespace lookup;
        EXPECT_EQ(counters(JenisKelamin::Table, 0, JenisKelamin::Laki), "1/0/1");   // "l" is other
        EXPECT_EQ(counters(JenisKelamin::Table, 1, JenisKelamin::Laki), "0/1/0");
        EXPECT_EQ(counters(Agama::Table, 0, Agama::Laki), "1/0/1");
        EXPECT_EQ(counters(Agama::Table, 1, Agama::Laki), "0/1/0");
        EXPECT_EQ(counters(Agama::Table, 2, Agama::Laki), "1/0/1");               // listed twice
        EXPECT_EQ(counters(GelarDepan::Table, 0, GelarDepan::Laki), "1/0/0");      // "DR" only
        EXPECT_EQ(counters(GelarDepan::Table, 1, GelarDepan::Laki), "0/0/1");      // "dr"
        EXPECT_EQ(counters(PosisiDalamKeluarga::Table, 0, PosisiDalamKeluarga::Laki), "1/0/0");
        EXPECT_EQ(counters(PosisiDalamKeluarga::Table, 1, PosisiDalamKeluarga::Laki), "0/0/0");
        EXPECT_EQ(counters(PosisiDalamKeluarga::Table, 2, PosisiDalamKeluarga::Laki), "0/1/0");
        EXPECT_EQ(counters(Kelainan::Table, 1, Kelainan::Laki), "1/0/0");
        EXPECT_EQ(counters(Kelainan::Table, 0, Kelainan::Laki), "0/0/0");
    };
    FRM_KRETING* f = open();
    EXPECT_EQ(global(f), 4);
    check();
    EXPECT_EQ(detailRows(), 0);   // a count writes no detail rows
    ui::setComboText(f->txt_laporan, "Rinci");
    f->Command1->click();
    check();
    EXPECT_EQ(detailRows(), 4);
}

// An empty sex code in the list counts the residents whose sex is empty too (their first
// letters, both empty, are equal); a null sex counts nowhere.
TEST_F(Kreting, AnEmptySexCodeCountsTheEmptySex) {
    list(lookup::JenisKelamin::Table, {{0, "LAKI-LAKI", "L"}, {1, "PEREMPUAN", "P"}, {2, "TIDAK DIISI", ""}});
    resident({{Penduduk::JenisKelamin, ""}});
    resident({{Penduduk::JenisKelamin, ""}});
    resident({{Penduduk::JenisKelamin, Q()}});
    resident({{Penduduk::JenisKelamin, "L"}});
    FRM_KRETING* f = open();
    EXPECT_EQ(global(f), 4);
    using namespace lookup;
    EXPECT_EQ(counters(JenisKelamin::Table, 2, JenisKelamin::Laki), "0/0/2");
    EXPECT_EQ(counters(JenisKelamin::Table, 0, JenisKelamin::Laki), "1/0/0");
}

// The report kind: empty is refused with its message and the focus; "rinci" in small letters
// counts and asks, writing no detail rows; "Rinci" hands over and closes.
TEST_F(Kreting, ReportKinds) {
    resident({{Penduduk::NoKK, "123"}, {Penduduk::UrutKK, Q()}, {Penduduk::NoInduk, "9"}});
    FRM_KRETING* f = open();
    EXPECT_EQ(global(f), 1);
    const QString counted = counters(lookup::JenisKelamin::Table, 0, lookup::JenisKelamin::Laki);
    f->txt_agama->setEditText("TIDAK ADA");
    f->txt_laporan->setEditText("");
    boxes->push(ui::Answer::Ok);
    f->Command1->click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].text, "Pilih Dulu jenis Laporan yang disajikan\r\nGLOBAL = Hanya melihat "
                                    "jumlahnya\r\nRINCI  = Melihat data secara rinci");
    EXPECT_EQ(boxes->boxes[0].icon, ui::Critical);
    EXPECT_EQ(f->l_jml->text(), "1");
    EXPECT_EQ(counters(lookup::JenisKelamin::Table, 0, lookup::JenisKelamin::Laki), counted);
    boxes->boxes.clear();

    f->txt_agama->setEditText("");
    f->txt_laporan->setEditText("rinci");
    boxes->push(ui::Answer::No);
    f->Command1->click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].text, "Data diketemu sebanyak 1 orang\r\nApa pingin menampilkan laporan?");
    EXPECT_EQ(boxes->boxes[0].title, "Penawaran");
    EXPECT_EQ(detailRows(), 0);
    EXPECT_EQ(forms::find<FRM_KRETING>(), f);
    EXPECT_EQ(f->txt_laporan->currentText(), "rinci");   // the closing box re-runs nothing
    boxes->boxes.clear();

    ui::setComboText(f->txt_laporan, "Rinci");
    f->Command1->click();
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<FRM_KRETING>(), nullptr);
    auto* grid = forms::find<frm_laporan>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->jumlah(), "1");
    EXPECT_EQ(grid->l_dc->text(), "Usianya Semua");
    const auto rows = prn->select(QString::fromUtf8(TemplatePenduduk::Table));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(db::asText(rows[0][0]), "1230009");   // no family order: 000
}

// Nobody found: "Penawaran" shows no digit, and "Yes" makes the recap with its count cell empty.
TEST_F(Kreting, NobodyFoundAndTheRecap) {
    resident({{Penduduk::Agama, "ISLAM"}});
    FRM_KRETING* f = open();
    f->txt_agama->setEditText("BUDHA");
    ui::setComboText(f->txt_laporan, "Global");
    boxes->push(ui::Answer::No);
    f->Command1->click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].text, "Data diketemu sebanyak  orang\r\nApa pingin menampilkan laporan?");
    EXPECT_EQ(f->l_jml->text(), "0");
    boxes->boxes.clear();
    f->txt_agama->setEditText("ISL");
    boxes->push(ui::Answer::Yes);
    f->Command1->click();
    office::Workbook book;
    ASSERT_TRUE(book.open(lastDocument())) << lastDocument().toStdString();
    EXPECT_TRUE(lastDocument().endsWith("/LapGlobal.xlsx"));
    office::Sheet* s = book.sheet("Penduduk");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(db::asText(s->value(8, 1)), "Usianya Semua, ISL");
    EXPECT_EQ(s->value(9, 1).toDate(), QDate(2010, 6, 15));
    EXPECT_EQ(db::asText(s->value(12, 6)), "1");
    EXPECT_EQ(db::asText(s->value(18, 1)), "Agama");   // after the sex block's two lines
    EXPECT_EQ(db::asText(s->value(18, 2)), "ISLAM");
}

// The result grid's "Global" on a window loaded unshown: the run's report date and the logo.
TEST_F(Kreting, GlobalFromTheResultGrid) {
    QImage logo(40, 40, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(office->path("logopemkab.set"), "PNG"));
    resident({});
    FRM_KRETING* f = open();
    f->txt_tgllap->setValue(QDate(2010, 1, 31));
    ui::setComboText(f->txt_laporan, "Rinci");
    f->Command1->click();
    ui::flushDeletedForms();
    auto* grid = forms::find<frm_laporan>();
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->Command2->isEnabled());
    grid->Command2->click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    office::Workbook book;
    ASSERT_TRUE(book.open(lastDocument())) << lastDocument().toStdString();
    office::Sheet* s = book.sheet("Penduduk");
    EXPECT_EQ(s->value(9, 1).toDate(), QDate(2010, 1, 31));
    EXPECT_EQ(db::asText(s->value(12, 6)), "1");
    EXPECT_EQ(db::asText(s->value(14, 2)), "L");
    EXPECT_EQ(s->pictureCount(), 1);
}

// Another program's run writes the lists' counters while this window's recap is still to come
// (its question open, or its grid shown): the recap prints this run's counters.
TEST_F(Kreting, TheRecapPrintsItsOwnRunsCountersWhateverAnotherRunWroteSince) {
    resident({});
    const auto anotherRun = [&] {
        set->update(QString::fromUtf8(lookup::JenisKelamin::Table), {},
                    {{lookup::JenisKelamin::Laki, 7}, {lookup::JenisKelamin::Perempuan, 5},
                     {lookup::JenisKelamin::Lain, 0}});
    };
    struct Case {
        const char* what;
        std::function<void(FRM_KRETING*)> recap;
    };
    const Case cases[] = {
        {"offered by the run's question",
         [&](FRM_KRETING* f) {
             ui::setComboText(f->txt_laporan, "Global");
             boxes->whileOpen = [&](const ui::ScriptedDialogs::Box&) { anotherRun(); };
             boxes->push(ui::Answer::Yes);
             f->Command1->click();
             boxes->whileOpen = nullptr;
         }},
        {"from the result grid",
         [&](FRM_KRETING* f) {
             ui::setComboText(f->txt_laporan, "Rinci");
             f->Command1->click();
             ui::flushDeletedForms();
             anotherRun();
             auto* grid = forms::find<frm_laporan>();
             ASSERT_NE(grid, nullptr);
             grid->Command2->click();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes->clear();
        c.recap(open());
        office::Workbook book;
        ASSERT_TRUE(book.open(lastDocument())) << lastDocument().toStdString();
        office::Sheet* s = book.sheet("Penduduk");
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(db::asText(s->value(14, 2)), "L");
        EXPECT_EQ(db::asText(s->value(14, 3)), "1") << "this run's one man";
        EXPECT_EQ(db::asText(s->value(15, 2)), "JUMLAH") << "no line for the other run's women";
        forms::unloadAll();
        ui::flushDeletedForms();
    }
}

// The mailbox roads.
TEST_F(Kreting, MailboxRoads) {
    for (const char* box : {"1", "", "kreting"}) {
        SCOPED_TRACE(box);
        menu()->L_BANTU = box;
        forms::get<FRM_KRETING>()->show();
        ui::flushDeletedForms();
        FRM_KRETING* f = forms::find<FRM_KRETING>();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(menu()->L_BANTU, "1");
        EXPECT_EQ(f->txt_laporan->currentText(), "Rinci");
        EXPECT_EQ(f->txt_awAL->currentText(), "Semua");
        EXPECT_FALSE(f->txt_AKIR->isEnabled());
        EXPECT_TRUE(f->Option1->isChecked());
        EXPECT_EQ(f->txt_tgllap->value(), QDate(2010, 6, 15));
        EXPECT_EQ(f->Label3->text(), "Dusun");
        EXPECT_FALSE(menu()->isEnabled());
        f->unload();
        ui::flushDeletedForms();
        EXPECT_TRUE(menu()->isEnabled());
    }
    menu()->L_BANTU = "KRETERIA";
    forms::get<FRM_KRETING>()->show();
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<FRM_KRETING>(), nullptr);
    ASSERT_NE(forms::find<frm_kreteria>(), nullptr);
    EXPECT_TRUE(forms::find<frm_kreteria>()->isVisible());
    EXPECT_EQ(menu()->L_BANTU, "1");
    EXPECT_FALSE(menu()->isEnabled());
}

// "Jml Semua" counts the whole register by the one-criterion count, whatever this window holds.
TEST_F(Kreting, JmlSemua) {
    resident({});
    FRM_KRETING* f = open();
    f->txt_laporan->setEditText("");
    f->txt_awAL->setEditText("17");
    f->Command2->click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    ASSERT_NE(forms::find<FRM_LaporanShow>(), nullptr);
    EXPECT_FALSE(forms::find<FRM_LaporanShow>()->rows().empty());
    EXPECT_EQ(forms::find<FRM_KRETING>(), f);
}

// Region cascade and age lists.
TEST_F(Kreting, RegionAndAgeLists) {
    {
        FRM_KRETING* f = open();   // an empty register
        EXPECT_EQ(f->txt_awAL->count(), 2);
        EXPECT_EQ(f->txt_awAL->itemText(1), "0");
        EXPECT_EQ(f->txt_AKIR->count(), 1);
        EXPECT_EQ(f->txt_dukuh->count(), 0);
        EXPECT_EQ(f->txt_rw->count(), 0);
        f->unload();
        ui::flushDeletedForms();
    }
    resident({{Penduduk::TanggalLahir, QDate(1917, 12, 31)}, {Penduduk::RW, "01"}, {Penduduk::RT, "3"}});
    resident({{Penduduk::TanggalLahir, QDate(2011, 1, 1)}, {Penduduk::Dukuh, "krajan"}, {Penduduk::RW, "1"},
              {Penduduk::RT, "4"}});
    resident({{Penduduk::Dukuh, "LOR"}, {Penduduk::RW, "2"}});
    resident({{Penduduk::Dukuh, ""}, {Penduduk::RW, "01"}, {Penduduk::RT, "5"}});
    resident({{Penduduk::RW, "01"}, {Penduduk::RT, "3"}});
    FRM_KRETING* f = open();
    EXPECT_EQ(f->txt_awAL->count(), 95);   // "Semua", 0 to 93
    EXPECT_EQ(f->txt_AKIR->count(), 94);
    EXPECT_EQ(f->txt_AKIR->itemText(93), "93");
    QStringList hamlets;
    for (int i = 0; i < f->txt_dukuh->count(); ++i) hamlets << f->txt_dukuh->itemText(i);
    EXPECT_EQ(hamlets, QStringList({"KRAJAN", "krajan", "LOR"}));
    ui::setListIndex(f->txt_dukuh, 0);
    QStringList rws;
    for (int i = 0; i < f->txt_rw->count(); ++i) rws << f->txt_rw->itemText(i);
    EXPECT_EQ(rws, QStringList({"01", "1"}));   // hamlets alike in any case; RWs exactly
    EXPECT_EQ(f->txt_rw->currentText(), "");
    ui::setListIndex(f->txt_rw, 0);
    QStringList rts;
    for (int i = 0; i < f->txt_rt->count(); ++i) rts << f->txt_rt->itemText(i);
    EXPECT_EQ(rts, QStringList({"3"}));
    // A start age enables the highest age; "semua" typed in any case disables it.
    ui::setListIndex(f->txt_awAL, 5);
    EXPECT_TRUE(f->txt_AKIR->isEnabled());
    f->txt_awAL->setEditText("sEMUAnya");
    EXPECT_FALSE(f->txt_AKIR->isEnabled());
}

// A locked settings file: the run says so and leaves counters and detail rows as they were.
TEST_F(Kreting, LockedSettingsWriteNothing) {
    resident({});
    FRM_KRETING* f = open();
    EXPECT_EQ(global(f), 1);
    // The detail row of this program's earlier run.
    support::appendOwned(*resultgrid::detailRows(), *prn, QString::fromUtf8(TemplatePenduduk::Table),
                         {QString("KEEP")});
    auto other = db::Database::open(office->path(QString::fromUtf8(dbfile::Setting)));
    other->exec("PRAGMA busy_timeout = 0");
    other->begin();
    other->exec("UPDATE \"Agama\" SET \"Keterangan\" = 'kunci'");
    ui::setComboText(f->txt_laporan, "Rinci");
    boxes->push(ui::Answer::Ok);
    f->Command1->click();
    other->rollback();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    // In the office's words, naming the files of the run (the engine does not say which of them
    // it found locked), never the engine's "database is locked".
    EXPECT_EQ(boxes->boxes[0].text, "Berkas setting.mdb, penduduk.prn sedang dipakai program lain: tunggu sampai "
                                    "program itu selesai, lalu ulangi");
    EXPECT_EQ(counters(lookup::JenisKelamin::Table, 0, lookup::JenisKelamin::Laki), "1/0/0");
    EXPECT_EQ(detailRows(), 1);
    EXPECT_EQ(forms::find<frm_laporan>(), nullptr);
    EXPECT_EQ(forms::find<FRM_KRETING>(), f);
}

// A settings file of an older version whose special conditions have no counters: the run adds
// them and counts into them, instead of calling the file damaged; the rows stay.
TEST_F(Kreting, OlderSettingsGetTheSpecialConditionCounters) {
    const QString table = QString::fromUtf8(lookup::Kelainan::Table);
    set->dropTable(table);
    set->exec("CREATE TABLE \"Perangkat\" (\"Nomor\" TEXT, \"Nama\" TEXT)");
    set->exec("INSERT INTO \"Perangkat\" VALUES ('1', 'TIDAK ADA'), ('2', 'TUNA NETRA')");
    resident({{Penduduk::KelainanKhusus, "Tuna Netra"}});
    resident({{Penduduk::JenisKelamin, "P"}, {Penduduk::KelainanKhusus, "TUNA NETRA"}});
    FRM_KRETING* f = open();
    EXPECT_EQ(global(f), 2);
    auto fresh = db::Database::open(office->path(QString::fromUtf8(dbfile::Setting)));
    EXPECT_EQ(fresh->fieldCount(table), lookup::Kelainan::FieldCount);
    EXPECT_EQ(fresh->field(table, lookup::Kelainan::Lain).name,
              layouts::lookupList(lookup::Kelainan::Table).at(lookup::Kelainan::Lain).name);
    const auto rows = fresh->select(table);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(db::asText(rows[0][lookup::Kelainan::Nama]), "TIDAK ADA");
    EXPECT_EQ(counters(lookup::Kelainan::Table, 0, lookup::Kelainan::Laki), "0/0/0");
    EXPECT_EQ(counters(lookup::Kelainan::Table, 1, lookup::Kelainan::Laki), "1/1/0");
    // A second run finds the file as it left it.
    EXPECT_EQ(global(f), 2);
    EXPECT_EQ(counters(lookup::Kelainan::Table, 1, lookup::Kelainan::Laki), "1/1/0");
}

// Both bars follow the share of the register done, one chunk of rowids after the other,
// move together, and stand at 0 when the run ends; a detail run too.
TEST_F(Kreting, ProgressBarsFollowTheShareDone) {
    for (int i = 0; i < 4; ++i) resident({});
    // One resident in each of four chunks of the pass.
    const auto ids = pdd->query("SELECT rowid FROM PENDUDUK ORDER BY rowid DESC");
    ASSERT_EQ(ids.size(), 4u);
    for (size_t i = 0; i < ids.size(); ++i)
        pdd->exec("UPDATE PENDUDUK SET rowid = ? WHERE rowid = ?",
                  {1 + (3 - (long long)i) * counting::kPassChunk, ids[i][0]});
    FRM_KRETING* f = open();
    std::vector<int> seen;
    QObject::connect(f->ProgressBar2, &QProgressBar::valueChanged, f, [&seen, f](int v) {
        EXPECT_EQ(f->ProgressBar1->value(), v);
        seen.push_back(v);
    });
    EXPECT_EQ(global(f), 4);
    // The share of the rowids read after each chunk: 20,000, 40,000, 60,000 and 60,001 of 60,001.
    EXPECT_EQ(seen, std::vector<int>({33, 66, 99, 100, 0}));
    seen.clear();
    ui::setComboText(f->txt_laporan, "Rinci");
    f->Command1->click();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 0);
    EXPECT_NE(std::find(seen.begin(), seen.end(), 100), seen.end());
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end() - 1));
    EXPECT_EQ(detailRows(), 4);
}
