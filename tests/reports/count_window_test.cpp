// The count result window's workbook and its residents of a counted value.
#include "reports_fixture.h"

#include <QFile>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QStyle>

#include "platform/sys/Paths.h"
#include "reports/FRM_LaporanShow.h"
#include "reports/frm_kreteria.h"
#include "support/GridSight.h"

using namespace rpt;

namespace {

// Runs a count the way a clerk does, through the criteria form, and hands the tests the result
// window that it opens.
class CountWindow : public ReportTest {
protected:
    // Selects hamlet and criterion, presses the count button and looks up the result window. The
    // result is null when no such window is open, so callers assert it before use.
    FRM_LaporanShow* countInto(const QString& criterion, const QString& scope = {}) {
        auto* f = forms::get<frm_kreteria>();
        f->show();
        // With no scope given the hamlet box keeps the form's own choice, which the village test
        // relies on.
        if (!scope.isEmpty()) ui::setListIndex(f->c_dukuh, f->c_dukuh->findText(scope));
        ui::setListIndex(f->c_ria, f->c_ria->findText(criterion));
        // Only the age criterion needs a last age; 90 leaves room for the 30-year-olds looked for
        // below.
        if (criterion == "Usia") f->takir->setEditText("90");
        f->Command1->click();
        return forms::find<FRM_LaporanShow>();
    }
    void setting(int field, const QVariant& v) {
        set->update(QString::fromUtf8(Setingan::Table), {}, {{field, v}});
    }
    // Cells are compared as text, so a count of 1200 reads "1200" and an empty cell reads "".
    static QString v(office::Sheet* s, int row, int col) { return db::asText(s->value(row, col)); }
};

}  // namespace

TEST_F(CountWindow, WorkbookHoldsLetterheadTitleRowsAndLogo) {
    // Stored in mixed case on purpose: the letterhead prints these three names in capitals, while
    // the address lines below come out as stored.
    setting(Setingan::Desa, "Sukamaju");
    setting(Setingan::Kecamatan, "Cikembar");
    setting(Setingan::Kabupaten, "Sukabumi");
    setting(Setingan::KodePos, "43157");
    setting(Setingan::DesaKop4, "Jl. Raya 1");
    setting(Setingan::AlamatDesa, "Telp 123");
    QImage logo(40, 40, QImage::Format_RGB32);
    logo.fill(Qt::red);
    // The format is named because the extension .set tells QImage nothing about which one to
    // write.
    ASSERT_TRUE(logo.save(office->path("logopemkab.set"), "PNG"));
    people(1200, {{Penduduk::Status, "KAWIN"}, {Penduduk::JenisKelamin, "P"}});
    auto* w = countInto("Status");
    ASSERT_NE(w, nullptr);
    w->Command1->click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    office::Workbook book;
    ASSERT_TRUE(book.open(lastDocument())) << lastDocument().toStdString();
    office::Sheet* s = book.sheet("Penduduk");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(v(s, 1, 2), "PEMERINTAH KABUPATEN SUKABUMI");
    EXPECT_EQ(v(s, 2, 2), "KECAMATAN CIKEMBAR");
    EXPECT_EQ(v(s, 3, 2), "KANTOR DESA SUKAMAJU");
    EXPECT_EQ(v(s, 4, 2), "Jl. Raya 1");
    EXPECT_EQ(v(s, 5, 2), "Telp 123");
    EXPECT_EQ(v(s, 5, 3), "43157");
    EXPECT_EQ(v(s, 7, 1), "REKAPITULASI LAPORAN  ");
    EXPECT_EQ(v(s, 8, 1), w->Label1->text());
    // Rows in the grid's order: the blank row, the value row, the sum row.
    EXPECT_EQ(v(s, 11, 1), "");
    // Read by key with letter case ignored, "Status" comes before "status0" and "statusxxxxx";
    // hence the blank row at 11, KAWIN at 12 and the sum at 13.
    EXPECT_EQ(v(s, 12, 1), "Status");
    EXPECT_EQ(v(s, 12, 2), "KAWIN");
    EXPECT_EQ(v(s, 12, 3), "");        // no men: an empty cell
    EXPECT_EQ(v(s, 12, 4), "1200");
    EXPECT_EQ(v(s, 12, 6), "1200");
    EXPECT_EQ(v(s, 13, 2), "JUMLAH");
    EXPECT_EQ(s->pictureCount(), 1);   // the logo in place of the place-holder
}

TEST_F(CountWindow, MissingTemplateIsSaidAndNothingMade) {
    person({});
    auto* w = countInto("Status");
    // Removed only after the count is done: counting works without the template, and just the
    // export button asks for it.
    ASSERT_TRUE(QFile::remove(office->path("2000080200.dll")));
    boxes->push(ui::Answer::Ok);
    w->Command1->click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].text, "Maaf, pendukung 2000080200.dll tidak kami temukan ");
    EXPECT_EQ(lastDocument(), QString());
}

// L_Rinci copies the residents behind the current row into show.mdb "Penduduk".
TEST_F(CountWindow, ResidentsOfACountedValue) {
    // Five residents, two of whom belong to the row KAWIN of KRAJAN. This one matches although the
    // status is in lower case.
    person({{Penduduk::Dukuh, "KRAJAN"}, {Penduduk::Status, "kawin"}, {Penduduk::NoKK, "123"},
            {Penduduk::Nama, "ADI"}});
    // Matches too: the hamlet only has to begin with the scope, and here letter case does not
    // matter, whereas the tally's scope count does heed it. The missing card number tests the
    // joined first column.
    person({{Penduduk::Dukuh, "krajan lor"}, {Penduduk::Status, "KAWIN"}, {Penduduk::NoKK, QVariant()},
            {Penduduk::Nama, "BUDI"}});
    // The remaining three each fail on one point: another hamlet, no hamlet at all, and a status
    // that merely begins with KAWIN.
    person({{Penduduk::Dukuh, "KULON"}, {Penduduk::Status, "KAWIN"}});
    person({{Penduduk::Dukuh, QVariant()}, {Penduduk::Status, "KAWIN"}});
    person({{Penduduk::Dukuh, "KRAJAN"}, {Penduduk::Status, "KAWIN X"}});
    auto* w = countInto("Status", "KRAJAN");
    ASSERT_NE(w, nullptr);
    auto show = office->open(QString::fromUtf8(dbfile::Show));
    const QString table = QString::fromUtf8(ShowPenduduk::Table);
    // Stays -1 if no row carries the value, so the assertion stops the test before a wrong row is
    // made current.
    long long at = -1;
    for (size_t i = 0; i < w->rows().size(); ++i)
        if (w->rows()[i].value == "KAWIN") at = (long long)i;
    ASSERT_GE(at, 0);
    w->DBGrid1->setCurrentRowIndex(at);
    w->L_Rinci();
    auto rows = show->select(table);
    ASSERT_EQ(rows.size(), 2u);
    // The first column joins card number and name, "123" and "ADI"; with a null card number the
    // name stands alone.
    EXPECT_EQ(db::asText(rows[0][0]), "123ADI");
    EXPECT_EQ(db::asText(rows[1][0]), "BUDI");
    EXPECT_EQ(db::asText(rows[0][Penduduk::Status]), "kawin");
    // A second run appends again; a row of no criterion copies nothing.
    w->L_Rinci();
    // Row 0 is the blank row, which sorts first. Two runs on KAWIN gave 2 + 2 residents and this
    // one adds none, so 4 remain.
    w->DBGrid1->setCurrentRowIndex(0);
    w->L_Rinci();
    EXPECT_EQ(show->count(table), 4);
}

// Village rows select every hamlet but no resident without one; age rows take the year
// difference to today.
TEST_F(CountWindow, VillageAgeRow) {
    // Born on the last day of 1980 and still 30 throughout 2010, because only the years are
    // subtracted: 2010 - 1980. The resident of 1981 comes to 29 and the one without a hamlet is
    // left out, which leaves two.
    person({{Penduduk::TanggalLahir, QDate(1980, 12, 31)}});
    person({{Penduduk::TanggalLahir, QDate(1980, 1, 1)}, {Penduduk::Dukuh, "LOR"}});
    person({{Penduduk::TanggalLahir, QDate(1980, 1, 1)}, {Penduduk::Dukuh, QVariant()}});
    person({{Penduduk::TanggalLahir, QDate(1981, 1, 1)}});
    auto* w = countInto("Usia");
    ASSERT_NE(w, nullptr);
    long long at = -1;
    for (size_t i = 0; i < w->rows().size(); ++i)
        if (w->rows()[i].value == "30 Tahun") at = (long long)i;
    ASSERT_GE(at, 0);
    w->DBGrid1->setCurrentRowIndex(at);
    w->L_Rinci();
    auto show = office->open(QString::fromUtf8(dbfile::Show));
    EXPECT_EQ(show->count(QString::fromUtf8(ShowPenduduk::Table)), 2);
}

// The headings stand in their own small type above the large cells, each whole over its column.
TEST_F(CountWindow, HeadingsSmallAndWholeOverTheirColumns) {
    person({{Penduduk::Status, "KAWIN"}});
    auto* w = countInto("Status");
    ASSERT_NE(w, nullptr);
    w->show();
    // Lets the pending layout and resize events run, so that the widths measured below are those
    // of the shown window.
    QApplication::processEvents();
    QHeaderView* h = w->DBGrid1->horizontalHeader();
    EXPECT_DOUBLE_EQ(h->font().pointSizeF(), 8.25);
    EXPECT_EQ(w->DBGrid1->font().pointSize(), 12);
    ASSERT_EQ(w->DBGrid1->model()->columnCount(), 6);
    for (int c = 0; c < 6; ++c) {
        const QString heading = w->DBGrid1->model()->headerData(c, Qt::Horizontal).toString();
        // The heading's text and the section's own margins.
        const int needed = QFontMetrics(h->font()).horizontalAdvance(heading) +
                           2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        EXPECT_GE(w->DBGrid1->columnWidth(c), needed) << heading.toStdString();
    }
}

// The counted values, the empty ones' line and the totals stand whole in their columns, however
// long a job's name.
TEST_F(CountWindow, TheCountedValuesStandWholeInTheirColumns) {
    list(lookup::Pekerjaan::Table, {{"KARYAWAN SWASTA", true}, {"PETANI/PEKEBUN", true}, {"BURUH HARIAN LEPAS", true}});
    person({{Penduduk::Pekerjaan, "KARYAWAN SWASTA"}});
    person({{Penduduk::Pekerjaan, "PETANI/PEKEBUN"}});
    person({{Penduduk::Pekerjaan, "BURUH HARIAN LEPAS"}});
    // A resident without a job brings in the line for incomplete data and the data total, whose
    // long labels must fit as well.
    person({{Penduduk::Pekerjaan, QVariant()}});
    auto* w = countInto("Pekerjaan");
    ASSERT_NE(w, nullptr);
    w->show();
    QApplication::processEvents();
    // More rows than the three jobs, so the check below is known to cover closing rows too.
    ASSERT_GT(w->DBGrid1->rowCount(), 3);
    // Lists the texts that are cut off; an empty list passes, and otherwise the failure message
    // names them.
    const QStringList cut = support::cutInSight(w->DBGrid1);
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
}
