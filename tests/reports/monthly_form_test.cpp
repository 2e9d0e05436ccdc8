// The monthly report form and its run: activation, "Batal", refusals, the workbook read back
// sheet by sheet, the month's counts in Lapmutasi, the saved files, the letter, the bars.
#include "monthly_fixture.h"
#include "support/DiskRefusal.h"
#include "support/TemplateFields.h"

#include "platform/office/Letter.h"
#include "platform/text/Dates.h"
#include "common/Tunggu_Sebentar.h"

namespace rpt {
namespace {

class MonthlyForm : public MonthlyTest {
protected:
    void fillLapmutasi(int value) {
        std::vector<std::pair<int, QVariant>> all;
        for (int f = 1; f < Lapmutasi::FieldCount; ++f) all.push_back({f, value});
        vz->update(QString::fromUtf8(Lapmutasi::Table), {}, all);
    }
    QByteArray bytes(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The register and June's events of the worked example.
    void example() {
        person({{Penduduk::NoKK, "KK-A"}, {Penduduk::PosisiDalamKK, 0}, {Penduduk::Nama, "KEPALA A"},
                {Penduduk::Kewargaan, "WNI"}, {Penduduk::Pekerjaan, "PETANI"}, {Penduduk::Agama, "ISLAM"},
                {Penduduk::Pendidikan, "SD"}, {Penduduk::TanggalLahir, QDate(1980, 5, 1)}});
        person({{Penduduk::NoKK, "KK-A"}, {Penduduk::PosisiDalamKK, 2}, {Penduduk::Nama, "ISTRI A"},
                {Penduduk::JenisKelamin, "P"}, {Penduduk::Kewargaan, "WNI"}, {Penduduk::Pekerjaan, "GURU"},
                {Penduduk::Agama, "ISLAM"}, {Penduduk::Pendidikan, "SMP"}, {Penduduk::TanggalLahir, QDate(1985, 5, 1)}});
        person({{Penduduk::NoKK, "KK-B"}, {Penduduk::PosisiDalamKK, 0}, {Penduduk::Nama, "JOHN"},
                {Penduduk::Kewargaan, "WNA"}, {Penduduk::Pekerjaan, "PETANI"}, {Penduduk::Agama, "KRISTEN"},
                {Penduduk::Pendidikan, "S1"}, {Penduduk::TanggalLahir, QDate(2008, 5, 1)}});
        event(Kelahiran::Table, {{Penduduk::NoKK, "KK-A"}, {Kelahiran::PosisiDalamKK, 3},
                                 {Penduduk::Nama, "BAYI A"}, {Penduduk::JenisKelamin, "P"},
                                 {Penduduk::Kewargaan, "WNI"}});
        event(Meninggal::Table, {{Penduduk::NoKK, "KK-C"}, {Penduduk::Nama, "ALMARHUM"},
                                 {Penduduk::Kewargaan, "WNI"}});
        event(Pendatang::Table, {{Penduduk::NoKK, "KK-B"}, {Penduduk::PosisiDalamKK, 2},
                                 {Penduduk::Nama, "PENDATANG"}, {Penduduk::Kewargaan, "WNA"},
                                 {Pendatang::TingkatPindah, 2}});
        event(Pindah::Table, {{Penduduk::NoKK, ""}, {Penduduk::PosisiDalamKK, 3}, {Penduduk::Nama, "PERGI"},
                              {Penduduk::JenisKelamin, "P"}, {Penduduk::Kewargaan, "WNI"},
                              {Pindah::TingkatPindah, 5}});
        // Recorded in May: not June's.
        event(Pindah::Table, {{Penduduk::TglMasukDs, QDate(2010, 5, 31)}, {Pindah::TingkatPindah, 1},
                              {Penduduk::Kewargaan, "WNI"}});
    }
};

TEST_F(MonthlyForm, ActivationSetsTodayAndClearsLapmutasiOnlyInJanuary) {
    fillLapmutasi(7);
    frm_mutasi* f = open();
    EXPECT_EQ(f->windowTitle(), "Form1");
    EXPECT_EQ(f->Combo1->count(), 13);
    EXPECT_EQ(f->Combo1->itemText(11), "Nopember");
    EXPECT_EQ(ui::listIndex(f->Combo1), 6);
    EXPECT_EQ(f->txt_tahun->text(), "2010");
    EXPECT_EQ(lapmutasi(3, 1, 3), "7|7|7");
    f->unload();
    office->clock().set(QDateTime(QDate(2011, 1, 10), QTime(8, 0)));
    f = open();
    EXPECT_EQ(ui::listIndex(f->Combo1), 1);
    EXPECT_EQ(f->txt_tahun->text(), "2011");
    EXPECT_EQ(lapmutasi(3, 1, 3), "0|0|0");
    EXPECT_EQ(lapmutasi(12, 54, 56), "0|0|0");
    // Every activation in January, also on coming back from another window, which keeps the
    // period and year the clerk set.
    fillLapmutasi(7);
    ui::setListIndex(f->Combo1, 12);
    f->txt_tahun->setText(QStringLiteral("2010"));
    menu()->activate();
    f->activate();
    EXPECT_EQ(lapmutasi(5, 20, 20), "0");
    EXPECT_EQ(ui::listIndex(f->Combo1), 12);
    EXPECT_EQ(f->txt_tahun->text(), "2010");
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

TEST_F(MonthlyForm, BatalEmptiesOnlyTheReportsOwnScratch) {
    lb->insert(QString::fromUtf8(MutasiEvent::Table), {QStringLiteral("kunci")});
    lb->insert(QString::fromUtf8(MutasiTally::Pekerjaan), {QStringLiteral("PETANI"), 3});
    lb->insert(QString::fromUtf8(MutasiLain::Table), {QString(), 4});
    // The followers of an arrival in progress and the statistics' counters stay.
    pdd->insert(QString::fromUtf8(TemplatePendatang::Table), {QStringLiteral("PENGIKUT")});
    set->update(QString::fromUtf8(lookup::Sekolah::Table), {}, {{5, 9}, {6, 8}});
    frm_mutasi* f = open();
    f->Command2->click();
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<frm_mutasi>(), nullptr);
    EXPECT_EQ(scratchRows(), 0);
    EXPECT_EQ(pdd->count(QString::fromUtf8(TemplatePendatang::Table)), 1);
    EXPECT_EQ(db::asInteger(set->select(QString::fromUtf8(lookup::Sekolah::Table)).front()[5]), 9);
}

TEST_F(MonthlyForm, APeriodThatCannotBeCountedIsRefusedAndNothingIsWritten) {
    example();
    struct Case {
        int index;
        const char* year;
        const char* says;
    };
    const Case cases[] = {{-1, "2010", "Pilih dulu bulan"}, {6, "10", "empat angka"},
                          {6, "", "empat angka"},        {0, "20 10", "empat angka"}};
    for (const Case& c : cases) {
        boxes->clear();
        frm_mutasi* f = open();
        ui::setListIndex(f->Combo1, c.index);
        f->txt_tahun->setText(QString::fromUtf8(c.year));
        f->Command1->click();
        ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
        EXPECT_TRUE(boxes->last().text.contains(QString::fromUtf8(c.says))) << boxes->last().text.toStdString();
        EXPECT_EQ(boxes->last().icon, ui::Critical);
        EXPECT_EQ(forms::find<frm_mutasi>(), f);   // the user may mend the period
        EXPECT_FALSE(QFileInfo::exists(office->path(QStringLiteral("Laporan"))));
        EXPECT_TRUE(dataLaporan().isEmpty());
        EXPECT_EQ(scratchRows(), 0);
        EXPECT_EQ(lapmutasi(6, 1, 16), "0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0");
    }
}

TEST_F(MonthlyForm, AMonthsReportIsReadBackSheetBySheet) {
    example();
    run(6, QStringLiteral("2010"), true);
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<frm_mutasi>(), nullptr);
    EXPECT_EQ(forms::find<Tunggu_Sebentar>(), nullptr);
    EXPECT_EQ(scratchRows(), 0);
    const QString saved = reportPath(6, QStringLiteral("2010"));
    ASSERT_EQ(lastSaved, saved);
    EXPECT_EQ(dataLaporan(), QStringList({"Laporan Juni 2010.xlsx", "Pengantar Lapor bulan.doc"}));
    office::Workbook book;
    ASSERT_TRUE(book.open(saved));
    EXPECT_EQ(book.sheetNames(), QStringList({"Mutasi", "Lapor", "LapBln", "Pekerjaan", "Umur",
                                              "Pendidikan", "KEL.UMUR"}));

    // Mutasi: one row per event, births, deaths, arrivals, departures; then the total.
    EXPECT_EQ(cell(book, "Mutasi", 2, 1), "KEADAAN BULAN JUNI 2010");
    EXPECT_EQ(cells(book, "Mutasi", 3, 3, 3) + cells(book, "Mutasi", 3, 10, 10), ": Jawa Tengah: Cilongok");
    EXPECT_EQ(cells(book, "Mutasi", 4, 3, 3) + cells(book, "Mutasi", 4, 10, 10), ": Banyumas: Sukamaju");
    EXPECT_EQ(cells(book, "Mutasi", 9, 1, 9), "1|15-06-2010|BAYI A|WNI|KEPALA A|KK-A|KRAJAN|02|01");
    EXPECT_EQ(cells(book, "Mutasi", 9, 10, 21), "||||1||||1|||");
    EXPECT_EQ(cells(book, "Mutasi", 10, 1, 9), "2|15-06-2010|ALMARHUM|WNI|ALMARHUM|KK-C|KRAJAN|02|01");
    EXPECT_EQ(cells(book, "Mutasi", 10, 10, 21), "|1||||||||1||");
    EXPECT_EQ(cells(book, "Mutasi", 11, 1, 9), "3|15-06-2010|PENDATANG|WNA|JOHN|KK-B|KRAJAN|02|01");
    // An empty family card finds no head.
    EXPECT_EQ(cells(book, "Mutasi", 12, 1, 9), "4|15-06-2010|PERGI|WNI|||KRAJAN|02|01");
    EXPECT_EQ(cells(book, "Mutasi", 13, 1, 2), "|JUMLAH");
    EXPECT_EQ(cells(book, "Mutasi", 13, 10, 21), "0|1|1|0|1|0|0|1|1|1|1|1");
    EXPECT_EQ(cell(book, "Mutasi", 15, 13),
              "Sukamaju, " + text::format(QDate(2010, 6, 15), QStringLiteral("dd mmm yyyy")));
    EXPECT_EQ(cell(book, "Mutasi", 16, 13), "Kepala Desa Sukamaju");
    EXPECT_EQ(cell(book, "Mutasi", 19, 13), "H. Slamet");

    // Lapor: 9 the start, 10-13 the events, 14 today's register.
    EXPECT_EQ(cell(book, "Lapor", 2, 1), "KEADAAN BULAN JUNI 2010");
    EXPECT_EQ(cells(book, "Lapor", 9, 4, 12), "2|1|3|0|0|0|2|1|3");
    EXPECT_EQ(cells(book, "Lapor", 10, 4, 12), "0|1|1|0|0|0|0|1|1");
    EXPECT_EQ(cells(book, "Lapor", 11, 4, 12), "1|0|1|0|0|0|1|0|1");
    EXPECT_EQ(cells(book, "Lapor", 12, 4, 12), "0|0|0|1|0|1|1|0|1");
    EXPECT_EQ(cells(book, "Lapor", 13, 4, 12), "0|1|1|0|0|0|0|1|1");
    EXPECT_EQ(cells(book, "Lapor", 14, 4, 12), "1|1|2|1|0|1|2|1|3");
    EXPECT_EQ(cell(book, "Lapor", 14, 2), "Jumlah penduduk s/d " + text::shortDate(QDate(2010, 6, 15)));
    EXPECT_EQ(cell(book, "Lapor", 16, 9), "Sukamaju," + text::format(QDate(2010, 6, 15), QStringLiteral("dd mmmm yyyy")));
    EXPECT_EQ(cell(book, "Lapor", 20, 9), "H. Slamet");

    // LapBln: the moves by level, the head and the protection.
    EXPECT_EQ(cells(book, "LapBln", 25, 4, 8), "0|1|0||0");
    EXPECT_EQ(cells(book, "LapBln", 22, 17, 21), "0|0||1|0");
    EXPECT_EQ(cells(book, "LapBln", 21, 4, 8), "0|0|0||0");   // May's departure is not June's
    EXPECT_EQ(cell(book, "LapBln", 4, 14), "SUKAMAJU");
    EXPECT_EQ(cell(book, "LapBln", 5, 14), "CILONGOK");
    EXPECT_EQ(cell(book, "LapBln", 1, 1), "PEMERINTAH KABUPATEN BANYUMAS");
    EXPECT_EQ(cell(book, "LapBln", 33, 17), "H. Slamet");
    int protectedSheets = 0;
    for (const QString& e : office::detail::zipEntries(saved))
        if (e.startsWith("xl/worksheets/sheet")) {
            QByteArray xml;
            office::detail::zipRead(saved, e, &xml);
            if (xml.contains("sheetProtection")) {
                ++protectedSheets;
                EXPECT_TRUE(xml.contains("password=")) << e.toStdString();
                EXPECT_FALSE(xml.contains("q7"));
            }
        }
    EXPECT_EQ(protectedSheets, 1);

    // Lapmutasi: June's row holds the month's counts; the other months are untouched.
    EXPECT_EQ(lapmutasi(6, 1, 16), "0|1|0|0|1|0|0|0|0|0|1|0|0|1|0|0");
    EXPECT_EQ(lapmutasi(6, 23, 23) + lapmutasi(6, 54, 54), "11");
    EXPECT_EQ(lapmutasi(6, 17, 22), "0|0|0|0|0|0");
    EXPECT_EQ(lapmutasi(5, 1, 4), "0|0|0|0");

    // Occupations: two rows per block, then the total; religions likewise with three.
    EXPECT_EQ(cells(book, "Pekerjaan", 6, 1, 4), "Laki-laki|PETANI|0|1");
    EXPECT_EQ(cells(book, "Pekerjaan", 6, 13, 17), "1|0|0|0|2");
    EXPECT_EQ(cells(book, "Pekerjaan", 8, 1, 2) + cell(book, "Pekerjaan", 8, 17), "Perempuan|PETANI0");
    EXPECT_EQ(cells(book, "Pekerjaan", 9, 2, 2) + cell(book, "Pekerjaan", 9, 13) + cell(book, "Pekerjaan", 9, 17), "GURU11");
    EXPECT_EQ(cells(book, "Pekerjaan", 10, 1, 4) + cells(book, "Pekerjaan", 10, 13, 17), "JUMLAH||0|12|0|0|0|3");
    EXPECT_EQ(cell(book, "Pekerjaan", 12, 13), "Sukamaju, " + text::format(QDate(2010, 6, 15), QStringLiteral("dd mmmm yyyy")));
    EXPECT_EQ(cell(book, "Pekerjaan", 16, 13), "H. Slamet");
    EXPECT_EQ(cell(book, "Umur", 6, 1) + cell(book, "Umur", 9, 1) + cell(book, "Umur", 12, 1), "Laki-lakiPerempuanJUMLAH");
    EXPECT_EQ(cell(book, "Umur", 12, 17), "3");
    EXPECT_EQ(cell(book, "Umur", 18, 13), "H. Slamet");

    // Education: every level with residents; no incomplete row when all are counted.
    EXPECT_EQ(cells(book, "Pendidikan", 1, 1, 1) + cells(book, "Pendidikan", 2, 1, 1), "LAPORAN PENDUDUKBERDASAR PENDIDIKAN");
    EXPECT_EQ(cells(book, "Pendidikan", 4, 1, 5), "NO|PENDIDIKAN|Laki-laki|Perempuan|Jumlah");
    EXPECT_EQ(cells(book, "Pendidikan", 5, 1, 5), "1|SD|1||1");
    EXPECT_EQ(cells(book, "Pendidikan", 6, 1, 5), "2|SMP||1|1");
    EXPECT_EQ(cells(book, "Pendidikan", 7, 1, 5), "3|S1|1||1");
    EXPECT_EQ(cells(book, "Pendidikan", 8, 1, 5), "||||");
    EXPECT_EQ(cells(book, "Pendidikan", 9, 1, 5), "JUMLAH||2|1|3");
    EXPECT_EQ(cell(book, "Pendidikan", 15, 3), "H. Slamet");

    // Age groups against this year: 30 (men of 30-34), 25 (women of 25-29), 2 (men of 00-04).
    EXPECT_EQ(cell(book, "KEL.UMUR", 2, 1), "DESA SUKAMAJU KECAMATAN CILONGOK");
    EXPECT_EQ(cell(book, "KEL.UMUR", 4, 1), "00-04");
    EXPECT_EQ(cell(book, "KEL.UMUR", 4, 29), ">70");
    EXPECT_EQ(cells(book, "KEL.UMUR", 5, 1, 2), "L|P");
    EXPECT_EQ(cells(book, "KEL.UMUR", 6, 1, 2) + u'|' + cells(book, "KEL.UMUR", 6, 12, 13) + u'|' +
                  cells(book, "KEL.UMUR", 6, 31, 32),
              "1|0|1|1|2|1");
    EXPECT_EQ(cell(book, "KEL.UMUR", 13, 24), "H. Slamet");

    // The covering letter, merged.
    office::Letter letter;
    ASSERT_TRUE(letter.open(office->path(QStringLiteral("DataLaporan/Pengantar Lapor bulan.doc"))));
    EXPECT_TRUE(letter.text().contains("SUKAMAJU"));
    EXPECT_EQ(letter.mergeFieldCount(), 0);
    // The letterhead line carries the office's address once.
    EXPECT_EQ(letter.text().count(QStringLiteral("Jl. Raya Sukamaju No. 1")), 1) << letter.text().toStdString();
    EXPECT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();   // the warning only
}

TEST_F(MonthlyForm, TheCoveringLetterCarriesEachFieldFromItsSource) {
    // Every source told apart: the main window's names and terms, the letterhead lines of the
    // settings; an earlier resident letter left its resident in the merge record.
    Menu_Utama* m = menu();
    m->sys_kab = QStringLiteral("BANYUMAS");
    m->sys_kec = QStringLiteral("CILONGOK");
    m->sys_desa = QStringLiteral("KALISARI");
    m->setPanel(14, QStringLiteral("Kalurahan"));
    m->setPanel(15, QStringLiteral("Lurah"));
    m->setToolbar4(2, QStringLiteral("Kapanewon"));
    m->setToolbar4(5, QStringLiteral("Kabupaten"));
    m->setToolbar4(4, QStringLiteral("Panewu"));
    set->update(QString::fromUtf8(Setingan::Table), {},
                {{Setingan::DesaKop4, QStringLiteral("Sekretariat Balai Kalurahan")},
                 {Setingan::AlamatDesa, QStringLiteral("Jl. Kalisari 3")},
                 {Setingan::KodePos, QStringLiteral("53191")},
                 {Setingan::Telepon, QStringLiteral("(0281) 555")}});
    auto ket = office->open(QString::fromUtf8(dbfile::Keterangan));
    const QString record = QString::fromUtf8(OfficeAddressList::Table);
    ket->update(record, {}, {{8, QStringLiteral("BUDI SANTOSO")}, {31, QStringLiteral("3302100101850001")},
                             {16, QStringLiteral("MELAMAR KERJA")}});

    frm_mutasi* f = open();
    f->runMonth(6, 2010);
    ui::flushDeletedForms();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();

    // The merge record: each field the letter prints, from its source.
    const auto rows = ket->select(record);
    ASSERT_EQ(rows.size(), 1u);
    const auto field = [&](int n) { return db::asText(rows.front()[n]); };
    EXPECT_EQ(templatefields::missing(templatefields::asked("LapBlnPenduduk.doc"), templatefields::written(*ket)), "")
        << "every field the letter prints is written";
    struct Source {
        int field;
        const char* value;
        const char* from;
    };
    const Source sources[] = {
        {0, "BANYUMAS", "the main window's regency"},
        {1, "CILONGOK", "the main window's district"},
        {2, "KALISARI", "the main window's village"},
        {3, "Sekretariat Balai Kalurahan", "the bottom letterhead line of the settings"},
        {4, "Jl. Kalisari 3", "the office's address"},
        {72, "53191", "the office's postcode"},
        {73, "(0281) 555", "the office's telephone"},
        {7, " 15 Juni 2010", "today"},
        {18, "06", "this month"},
        {19, "2010", "this year"},
        {167, "Panewu", "the district head's title"},
        {169, "Kapanewon", "the district term"},
        {170, "Kabupaten", "the regency term"},
        {174, "Kalurahan", "the village term"},
        {175, "Lurah", "the village head's title"},
    };
    for (const Source& s : sources) EXPECT_EQ(field(s.field), QString::fromUtf8(s.value)) << "F" << s.field << ": " << s.from;
    // Nothing of the earlier letter's resident is left.
    for (int n : {8, 16, 31}) EXPECT_EQ(field(n), "") << "F" << n;

    // The letter, line by line: each field where the template puts it, the number and the
    // month reported left dotted for the clerk.
    office::Letter letter;
    ASSERT_TRUE(letter.open(office->path(QStringLiteral("DataLaporan/Pengantar Lapor bulan.doc"))));
    EXPECT_EQ(letter.mergeFieldCount(), 0);
    const QStringList lines = letter.text().split(u'\n');
    const char* expected[] = {
        "PEMERINTAH Kabupaten BANYUMAS",
        "Kapanewon CILONGOK",
        "Kalurahan KALISARI",
        "Sekretariat Balai Kalurahan Jl. Kalisari 3 53191",
        "(0281) 555",
        "KALISARI, 15 Juni 2010",
        "Nomor : 470/ .......... /06/2010",
        "Yth. Bapak Panewu CILONGOK",
        "di CILONGOK",
        "Bersama ini kami sampaikan laporan bulanan mutasi penduduk Kalurahan KALISARI bulan "
        ".................... tahun ............, yang memuat kelahiran, kematian, kedatangan dan "
        "kepindahan penduduk beserta keadaan penduduk menurut pekerjaan, agama, pendidikan dan "
        "kelompok umur.",
        "Lurah KALISARI",
    };
    for (const char* e : expected)
        EXPECT_TRUE(lines.contains(QString::fromUtf8(e))) << e << "\n--- the letter:\n" << letter.text().toStdString();
}

TEST_F(MonthlyForm, YearAndUnattendedRunsAndAPeriodsReportIsKept) {
    example();
    run(0, QStringLiteral("2010"), false);
    const QString year = reportPath(0, QStringLiteral("2010"));
    ASSERT_EQ(lastSaved, year);
    office::Workbook book;
    ASSERT_TRUE(book.open(year));
    EXPECT_EQ(cell(book, "Mutasi", 2, 1), "KEADAAN DALAM TAHUN 2010");
    EXPECT_EQ(cell(book, "Lapor", 2, 1), "KEADAAN DALAM TAHUN 2010");
    EXPECT_EQ(cells(book, "LapBln", 21, 4, 4), "1");   // May's departure is the year's
    // The counts go to the row of the month the report is made in.
    EXPECT_EQ(lapmutasi(6, 37, 37), "1");
    const QByteArray kept = bytes(year);
    const QByteArray letter = bytes(office->path(QStringLiteral("DataLaporan/Pengantar Lapor bulan.doc")));

    // Again: the saved report and letter stay; the new workbook is shown unsaved.
    run(0, QStringLiteral("2010"), false);
    EXPECT_EQ(bytes(year), kept);
    EXPECT_EQ(bytes(office->path(QStringLiteral("DataLaporan/Pengantar Lapor bulan.doc"))), letter);
    QStringList started;
    for (const auto& st : office->launcher().starts) started << QFileInfo(st.target).fileName();
    EXPECT_TRUE(started.contains(QStringLiteral("Laporan.xlsx"))) << started.join(u',').toStdString();

    // The launcher's unattended run: no warning, the month as listed in the name.
    boxes->clear();
    ui::Form* f = menutargets::get(QStringLiteral("frm_mutasi"));   // as the launcher reaches it
    ASSERT_NE(f, nullptr);
    f->show();
    f->activate();
    QMetaObject::invokeMethod(f, "runMonth", Qt::DirectConnection, Q_ARG(int, 11), Q_ARG(int, 2010));
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_TRUE(QFileInfo::exists(office->path(QStringLiteral("DataLaporan/Laporan Nopember 2010.xlsx"))));
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<frm_mutasi>(), nullptr);
    // The flag lived for that run only.
    EXPECT_EQ(forms::get<frm_mutasi>()->property("ReturnFlag").toString(), QString());
}

TEST_F(MonthlyForm, AMissingTemplateSheetOrTableWritesNothing) {
    example();
    fillLapmutasi(7);
    const auto refused = [&](const char* says, bool lapmutasiThere = true) {
        boxes->clear();
        run(6, QStringLiteral("2010"), true);
        ASSERT_EQ(boxes->boxes.size(), 2u) << boxes->describe().toStdString();
        EXPECT_TRUE(boxes->last().text.contains(QString::fromUtf8(says))) << boxes->last().text.toStdString();
        EXPECT_TRUE(dataLaporan().isEmpty());
        EXPECT_EQ(scratchRows(), 0);
        if (lapmutasiThere) {
            EXPECT_EQ(lapmutasi(6, 1, 2), "7|7");
        }
        ui::flushDeletedForms();
        EXPECT_EQ(forms::find<frm_mutasi>(), nullptr);
    };
    const QString tpl = office->path(QStringLiteral("Desa0904001.dll"));
    const QString copy = office->path(QStringLiteral("asli.dll"));
    ASSERT_TRUE(QFile::rename(tpl, copy));
    refused("Desa0904001.dll tidak ditemukan");
    {
        office::Workbook w;
        ASSERT_TRUE(w.open(copy));
        w.sheet(QStringLiteral("Umur"))->rename(QStringLiteral("Agama"));
        ASSERT_TRUE(w.saveAs(tpl));
    }
    refused("\"Umur\"");
    QFile::remove(tpl);
    ASSERT_TRUE(QFile::copy(copy, tpl));
    vz->dropTable(QString::fromUtf8(Lapmutasi::Table));
    refused("Lapmutasi", false);
}

// The working copy of the template refused by a full disk or a folder that takes no writing:
// the copy is named with its cause, and the template, which is whole, is not blamed.
TEST_F(MonthlyForm, AWorkingCopyTheDiskRefusesIsToldByItsCauseNotAsTheTemplate) {
    example();
    fillLapmutasi(7);
    const qint64 size = QFileInfo(office->path(QStringLiteral("Desa0904001.dll"))).size();
    ASSERT_GT(size, 4096);
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "disk full" : "folder not writable");
        boxes->clear();
        {
            DiskRefusal refusal(full, size / 2, office->programDir());
            ASSERT_TRUE(refusal.refuses());
            run(6, QStringLiteral("2010"), true);
        }
        ASSERT_EQ(boxes->boxes.size(), 2u) << boxes->describe().toStdString();
        const QString said = boxes->last().text;
        EXPECT_EQ(boxes->last().title, "ERROR FILE...");
        EXPECT_TRUE(said.startsWith(QStringLiteral("Salinan kerja Laporan tidak dapat dibuat dari Desa0904001.dll: ")))
            << said.toStdString();
        EXPECT_TRUE(said.endsWith(full ? QStringLiteral("disk penuh") : QStringLiteral("tidak dapat ditulisi")))
            << said.toStdString();
        EXPECT_FALSE(said.contains(QStringLiteral("lembar kerja"))) << said.toStdString();
        EXPECT_TRUE(dataLaporan().isEmpty());
        EXPECT_EQ(scratchRows(), 0);
        EXPECT_EQ(lapmutasi(6, 1, 2), "7|7");
        ui::flushDeletedForms();
    }
}

TEST_F(MonthlyForm, WithoutTheLetterTemplateTheWorkbookIsStillSaved) {
    ASSERT_TRUE(QFile::remove(office->path(QStringLiteral("LapBlnPenduduk.doc"))));
    run(6, QStringLiteral("2010"), true);
    ASSERT_EQ(boxes->boxes.size(), 2u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().title, "ERROR FILE...");
    EXPECT_EQ(boxes->last().text, "File LapBlnPenduduk.doc tidak ditemukan");
    EXPECT_EQ(dataLaporan(), QStringList({"Laporan Juni 2010.xlsx"}));
}

TEST_F(MonthlyForm, BarsMoveByStageAndBatalMidRunWaits) {
    example();
    frm_mutasi* f = open();
    // Left over from elsewhere: the run starts both bars at 0.
    f->ProgressBar1->setValue(60);
    f->ProgressBar2->setValue(60);
    std::vector<int> stages, reads;
    QObject::connect(f->ProgressBar1, &QProgressBar::valueChanged, [&](int v) { reads.push_back(v); });
    bool stillThere = false;
    QObject::connect(f->ProgressBar2, &QProgressBar::valueChanged, [&](int v) {
        stages.push_back(v);
        if (v == 40) {
            f->Command2->click();   // "Batal" while the run counts
            f->unload();
            stillThere = forms::find<frm_mutasi>() == f && f->running();
        }
    });
    f->runMonth(6, 2010);
    EXPECT_EQ(stages, std::vector<int>({0, 5, 20, 30, 40, 80}));
    // The table read: each table from 0 up to 100, set only when the percentage changes.
    ASSERT_FALSE(reads.empty());
    EXPECT_EQ(reads.front(), 0);
    EXPECT_NE(std::find(reads.begin(), reads.end(), 100), reads.end());
    for (size_t i = 1; i < reads.size(); ++i) {
        EXPECT_NE(reads[i], reads[i - 1]) << i;
        EXPECT_TRUE(reads[i] >= 0 && reads[i] <= 100) << reads[i];
    }
    EXPECT_TRUE(stillThere);
    EXPECT_TRUE(QFileInfo::exists(reportPath(6, QStringLiteral("2010"))));
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<frm_mutasi>(), nullptr);
}

TEST_F(MonthlyForm, APastMonthsReportStoresItsCountsInTodaysMonthRow) {
    example();   // June's events; today is 15 June 2010
    // March's report made in June: March's events fill June's row, March's row stays as it was.
    for (int day : {3, 4})
        event(Kelahiran::Table, {{Kelahiran::TglRekam, QDate(2010, 3, day)}, {Penduduk::JenisKelamin, "L"},
                                 {Penduduk::Kewargaan, "WNI"}});
    fillLapmutasi(7);
    run(3, QStringLiteral("2010"), true);
    EXPECT_EQ(lapmutasi(6, 1, 8), "2|0|0|0|0|0|0|0");
    EXPECT_EQ(lapmutasi(3, 1, 4), "7|7|7|7");
    office::Workbook book;
    ASSERT_TRUE(book.open(reportPath(3, QStringLiteral("2010"))));
    EXPECT_EQ(cell(book, "Lapor", 2, 1), "KEADAAN BULAN MARET 2010");
    EXPECT_EQ(cells(book, "Lapor", 10, 4, 6), "2|0|2");
}

// The month's counts stored, but the commit over the report's files fails past its point (the
// folder sync after the super-journal's deletion): the clerk reads the data layer's words and
// that a run again writes the month's figures again, never "Laporan tidak dapat dibuat" before
// them. As told, the run again makes the report with the same figures.
TEST_F(MonthlyForm, CountsPerhapsStoredAreToldInTheDataLayersWords) {
    example();
    {
        FailingWrites disk;
        disk.failFolderSyncAfterCommit();
        run(6, QStringLiteral("2010"), true);
        ASSERT_TRUE(disk.failed());
    }
    EXPECT_EQ(lapmutasi(6, 2, 2), "1") << "the month's counts are stored";
    ASSERT_FALSE(boxes->boxes.empty());
    EXPECT_EQ(boxes->last().text, db::CommitUnknown(QStringLiteral("disk gagal menulisnya")).message() +
                                      "\nLaporannya belum dibuat. Membuatnya sekali lagi menulis angka bulan ini lagi, "
                                      "tidak menambahkannya.");
    EXPECT_TRUE(lastSaved.isEmpty());

    boxes->clear();
    run(6, QStringLiteral("2010"), true);
    EXPECT_FALSE(lastSaved.isEmpty()) << boxes->describe().toStdString();
    EXPECT_EQ(lapmutasi(6, 2, 2), "1");
}

TEST_F(MonthlyForm, AFailedSaveIsSaidAndTheReportStillShown) {
    example();
    // "DataLaporan" is a file: neither the workbook nor the letter can be saved in it.
    QDir(office->path(QStringLiteral("DataLaporan"))).removeRecursively();
    QFile blocker(office->path(QStringLiteral("DataLaporan")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    run(6, QStringLiteral("2010"), true);
    ASSERT_EQ(boxes->boxes.size(), 3u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->boxes[1].title, "ERROR FILE...");
    EXPECT_TRUE(boxes->boxes[1].text.startsWith("Laporan tidak dapat disimpan di DataLaporan\\Laporan Juni 2010.xlsx: "))
        << boxes->boxes[1].text.toStdString();
    EXPECT_EQ(boxes->boxes[2].title, "ERROR FILE...");
    EXPECT_TRUE(boxes->boxes[2].text.startsWith("Surat pengantar tidak dapat disimpan di DataLaporan\\Pengantar Lapor bulan.doc: ")) << boxes->boxes[2].text.toStdString();
    EXPECT_TRUE(boxes->boxes[2].text.contains("Pengantar Lapor bulan.doc"));
    EXPECT_TRUE(lastSaved.isEmpty());
    // The report is still shown from a copy in the program folder; the month's counts are stored.
    QStringList started;
    for (const auto& st : office->launcher().starts) started << QFileInfo(st.target).fileName();
    EXPECT_TRUE(started.contains(QStringLiteral("Laporan.xlsx"))) << started.join(u',').toStdString();
    EXPECT_EQ(lapmutasi(6, 2, 2), "1");
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<frm_mutasi>(), nullptr);
    EXPECT_EQ(scratchRows(), 0);
}

// The office's "DataLaporan" a link to a folder outside it: the report and its covering letter
// are never written there; each is told with the link, and both are shown from the program folder.
TEST_F(MonthlyForm, ALetterIntoALinkedWorkingFolderIsNeverWrittenOutside) {
    example();
    const QString outside = office->path(QStringLiteral("../luar"));
    ASSERT_TRUE(QDir().mkpath(outside));
    QDir(office->path(QStringLiteral("DataLaporan"))).removeRecursively();
    ASSERT_TRUE(QFile::link(outside, office->path(QStringLiteral("DataLaporan"))));
    run(6, QStringLiteral("2010"), true);
    EXPECT_TRUE(QDir(outside).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    const QString link = QStringLiteral("DataLaporan adalah tautan, tidak disalin");
    QStringList refused;
    for (const auto& b : boxes->boxes)
        if (b.text.contains(link)) refused << b.text;
    ASSERT_EQ(refused.size(), 2) << boxes->describe().toStdString();
    EXPECT_TRUE(refused[0].startsWith("Laporan tidak dapat disimpan di DataLaporan\\Laporan Juni 2010.xlsx: ")) << refused[0];
    EXPECT_TRUE(refused[1].startsWith("Surat pengantar tidak dapat disimpan di DataLaporan\\Pengantar Lapor bulan.doc: "))
        << refused[1];
    QStringList started;
    for (const auto& st : office->launcher().starts) {
        EXPECT_EQ(QFileInfo(st.target).absolutePath(), office->programDir()) << st.target;
        started << QFileInfo(st.target).fileName();
    }
    EXPECT_EQ(started.size(), 2) << started.join(u',');
    EXPECT_TRUE(started.contains(QStringLiteral("Laporan.xlsx"))) << started.join(u',');
    EXPECT_EQ(lapmutasi(6, 2, 2), "1");
    EXPECT_TRUE(QFileInfo(office->path(QStringLiteral("DataLaporan"))).isSymLink());
}

}  // namespace
}  // namespace rpt

#include "office/xlsx_view.h"

namespace rpt {
namespace {

TEST_F(MonthlyForm, TwentyEventsFrameTheirTotalAndSignBelowIt) {
    for (int i = 0; i < 20; ++i) event(Kelahiran::Table, {{Penduduk::JenisKelamin, "P"}});
    frm_mutasi* f = open();
    f->runMonth(6, 2010);
    const QString saved = reportPath(6, QStringLiteral("2010"));
    XlsxView view(saved, "xl/worksheets/sheet1.xml");   // "Mutasi", the first sheet
    ASSERT_TRUE(view.ok);
    const auto text = [&](const char* ref) {
        office::Workbook book;
        book.open(saved);
        return db::asText(book.sheet(QStringLiteral("Mutasi"))->value(office::Range(QString::fromLatin1(ref)).row1,
                                                                      office::Range(QString::fromLatin1(ref)).col1));
    };
    EXPECT_EQ(text("A28"), "20");
    EXPECT_EQ(text("B29"), "JUMLAH");
    EXPECT_EQ(text("N29"), "20");
    EXPECT_EQ(view.borders("A24"), QStringList({"left", "right", "top", "bottom"}));   // the template's
    EXPECT_EQ(view.borders("A25"), QStringList({"left", "right", "top", "bottom"}));
    EXPECT_EQ(view.borders("U29"), QStringList({"left", "right", "top", "bottom"}));
    EXPECT_EQ(view.borders("A30"), QStringList());
    EXPECT_EQ(view.borders("U80"), QStringList());
    EXPECT_TRUE(view.merges().contains("M31:U31"));
    EXPECT_TRUE(view.merges().contains("M35:U35"));
    EXPECT_EQ(text("M35"), "H. Slamet");
    EXPECT_TRUE(view.bold("M35"));
    EXPECT_TRUE(view.font("M35").child("u"));
    EXPECT_EQ(view.hAlign("M32"), "center");
}

TEST_F(MonthlyForm, ThePrintedSheetsAreLaidOutWhole) {
    frm_mutasi* f = open();
    f->runMonth(6, 2010);
    const QString saved = reportPath(6, QStringLiteral("2010"));

    // "LapBln": two tables, each with its level names; the columns between them that the run
    // never writes are hidden, those it writes are shown.
    XlsxView lapbln(saved, "xl/worksheets/sheet3.xml");
    ASSERT_TRUE(lapbln.ok);
    const auto hidden = [&](int col) {
        for (pugi::xpath_node n : lapbln.sheet.select_nodes("//col"))
            if (col >= n.node().attribute("min").as_int() && col <= n.node().attribute("max").as_int())
                return n.node().attribute("hidden").as_bool();
        return false;
    };
    QString shown;
    for (int c = 1; c <= 21; ++c) shown += hidden(c) ? u'-' : QChar(u'A' + c - 1);
    EXPECT_EQ(shown, "AB-DEF-HI--LMN--QR-TU");
    office::Workbook book;
    ASSERT_TRUE(book.open(saved));
    EXPECT_EQ(cell(book, "LapBln", 18, 12), "TINGKAT PINDAH");
    EXPECT_EQ(cell(book, "LapBln", 21, 12), "1. Antar Desa");
    EXPECT_EQ(cell(book, "LapBln", 25, 12), "5. Luar Negeri");
    EXPECT_EQ(cell(book, "LapBln", 19, 20), "WNA");
    EXPECT_TRUE(lapbln.merges().contains("Q33:U33"));
    EXPECT_EQ(cell(book, "LapBln", 33, 17), "H. Slamet");
    EXPECT_EQ(lapbln.hAlign("Q33"), "center");

    // Long tables print their headings on every page.
    const QString names = QString::fromUtf8(partOf(saved, QStringLiteral("xl/workbook.xml")));
    for (const char* titles : {"'Mutasi'!$6:$8", "'Pekerjaan'!$3:$5", "'Umur'!$3:$5"})
        EXPECT_TRUE(names.contains(QString::fromUtf8(titles))) << titles << " in " << names.toStdString();

    // The added sheets: title rows high enough for their 20-point titles; "Pendidikan" one
    // page wide.
    for (const char* part : {"xl/worksheets/sheet6.xml", "xl/worksheets/sheet7.xml"}) {
        XlsxView v(saved, part);
        ASSERT_TRUE(v.ok) << part;
        for (const char* r : {"1", "2"}) {
            const pugi::xml_node row = v.sheet.select_node((std::string("//row[@r='") + r + "']").c_str()).node();
            EXPECT_GE(row.attribute("ht").as_double(), 26.0) << part << " row " << r;
        }
    }
    XlsxView pendidikan(saved, "xl/worksheets/sheet6.xml");
    EXPECT_EQ(cell(book, "Pendidikan", 2, 1), "BERDASAR PENDIDIKAN");
    EXPECT_EQ(pendidikan.sheet.select_node("//pageSetup").node().attribute("fitToWidth").as_int(), 1);
    EXPECT_TRUE(pendidikan.sheet.select_node("//sheetPr/pageSetUpPr[@fitToPage='1']").node());
}

// Neither the month's report nor, in its place, its working copy can be written (the folder of
// reports is taken by a file; the working copy's name leads into a folder that takes no new
// file): told once, with both causes; nothing is shown, and the month's counts stay stored.
TEST_F(MonthlyForm, AReportNeitherSavedNorShownIsToldOnceWithBothCauses) {
    example();
    fillLapmutasi(7);
    QDir(office->path(QStringLiteral("DataLaporan"))).removeRecursively();
    QFile blocker(office->path(QStringLiteral("DataLaporan")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString elsewhere = office->path(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_TRUE(QFile::link(elsewhere + QStringLiteral("/Laporan.xlsx"), office->path(QStringLiteral("Laporan.xlsx"))));
    {
        ReadOnlyFolder ro(elsewhere);
        ASSERT_TRUE(ro.refuses());
        run(6, QStringLiteral("2010"), true);
    }
    QStringList refused;
    for (const auto& b : boxes->boxes)
        if (b.text.contains(QStringLiteral("Laporan tidak dapat"))) refused << b.text;
    ASSERT_EQ(refused.size(), 1) << boxes->describe().toStdString();
    EXPECT_TRUE(refused[0].startsWith("Laporan tidak dapat disimpan di ")) << refused[0].toStdString();
    EXPECT_TRUE(refused[0].contains("Laporan tidak dapat ditampilkan, salinannya tidak dapat ditulis di "))
        << refused[0].toStdString();
    // The working copy's name a link: refused by the rule of links, never written through.
    EXPECT_TRUE(refused[0].endsWith("Laporan.xlsx adalah tautan, tidak disalin")) << refused[0].toStdString();
    for (const auto& st : office->launcher().starts)
        EXPECT_FALSE(QFileInfo(st.target).fileName().startsWith(QStringLiteral("Laporan"))) << st.target.toStdString();
    EXPECT_EQ(lapmutasi(6, 2, 2), "1");
    ui::flushDeletedForms();
}

}  // namespace
}  // namespace rpt
