// The monthly report beside another program's reports on the same office folder: the tax
// program's list, which copies its own template under the same working name "Laporan" and is
// shown from the same working copy "Laporan.xlsx", and another program's monthly report of the
// same period. Each clerk's report is built from its own template and shown from a file of its
// own, and a period's report is kept once, by one of them.
#include "monthly_fixture.h"

#include <QPointer>

#include <functional>
#include <optional>

#include "common/ExcelTemplate.h"
#include "platform/office/Workbook.h"
#include "platform/sys/TakenFile.h"
#include "platform/sys/WholeFile.h"
#include "tax/TaxReportSheet.h"

namespace rpt {
namespace {

const QString kTaxTemplate = QStringLiteral("njop2009.dll");
const QString kMonthlyTemplate = QStringLiteral("Desa0904001.dll");

class MonthlyTwoPrograms : public MonthlyTest {
protected:
    void TearDown() override {
        sys::setStepHook({});
        if (other_) other_->unload();
        ui::flushDeletedForms();
        MonthlyTest::TearDown();
    }

    // A family and a birth of June.
    void example() {
        person({{Penduduk::NoKK, "KK-A"}, {Penduduk::PosisiDalamKK, 0}, {Penduduk::Nama, "KEPALA A"},
                {Penduduk::Kewargaan, "WNI"}, {Penduduk::Pekerjaan, "PETANI"}, {Penduduk::Agama, "ISLAM"},
                {Penduduk::Pendidikan, "SD"}, {Penduduk::TanggalLahir, QDate(1980, 5, 1)}});
        event(Kelahiran::Table, {{Penduduk::NoKK, "KK-A"}, {Kelahiran::PosisiDalamKK, 3},
                                 {Penduduk::Nama, "BAYI A"}, {Penduduk::JenisKelamin, "P"},
                                 {Penduduk::Kewargaan, "WNI"}});
    }
    // The tax program's list of a group, as its report form makes it: the template copied under
    // "Laporan", the list written into its sheet, the workbook shown. The file written.
    QString taxList(const QString& title) {
        std::optional<common::LapExcel> lap = taxsheet::open(kTaxTemplate);
        if (!lap) return {};
        lap->write(1, 1, title);
        common::lap_tampil(*lap);
        return lap->writtenPath();
    }
    // The workbooks handed to the spreadsheet program, oldest first (the covering letters left).
    QStringList shownBooks() const {
        QStringList out;
        for (const auto& st : office->launcher().starts)
            if (st.kind == sys::RecordingLauncher::Start::Document && st.target.endsWith(QStringLiteral(".xlsx")))
                out << st.target;
        return out;
    }
    static QString firstCell(const QString& path, const char* sheet) {
        office::Workbook book;
        if (!book.open(path)) return QStringLiteral("<unreadable>");
        return cell(book, sheet, 1, 1);
    }
    static bool hasSheet(const QString& path, const char* sheet) {
        office::Workbook book;
        return book.open(path) && book.sheet(QString::fromUtf8(sheet));
    }
    // The monthly report form of the other program, for a period.
    frm_mutasi* otherMonthly() {
        if (!other_) {
            other_ = new frm_mutasi();
            other_->show();
            other_->activate();
        }
        return other_;
    }

    QPointer<frm_mutasi> other_;
    std::unique_ptr<sys::NameHolder> otherNames = std::make_unique<sys::NameHolder>();
};

// The tax program shows its list while this program's monthly report of a kept period is shown
// unsaved: two working copies, each holding its own report; once the tax program has ended, the
// plain name is this program's again.
TEST_F(MonthlyTwoPrograms, TheTaxListAndTheMonthlyReportAreShownFromTwoFiles) {
    example();
    run(0, QStringLiteral("2010"), false);
    ASSERT_EQ(lastSaved, reportPath(0, QStringLiteral("2010")));
    QString tax;
    {
        const sys::NameHolder::ActingFor as(*otherNames);
        tax = taxList(QStringLiteral("DAFTAR PAJAK KELOMPOK A"));
    }
    EXPECT_EQ(QFileInfo(tax).fileName(), "Laporan.xlsx");
    run(0, QStringLiteral("2010"), false);   // shown unsaved
    const QString monthly = shownBooks().back();
    EXPECT_NE(monthly, tax);
    EXPECT_EQ(QFileInfo(monthly).fileName(), "Laporan1.xlsx");
    EXPECT_EQ(firstCell(tax, "Laporan"), "DAFTAR PAJAK KELOMPOK A");
    EXPECT_TRUE(hasSheet(monthly, "Mutasi"));
    EXPECT_FALSE(hasSheet(tax, "Mutasi"));

    otherNames.reset();
    run(0, QStringLiteral("2010"), false);
    EXPECT_EQ(QFileInfo(shownBooks().back()).fileName(), "Laporan.xlsx");
    EXPECT_TRUE(hasSheet(shownBooks().back(), "Mutasi"));
    EXPECT_FALSE(QFileInfo::exists(monthly)) << "the numbered copy nobody needs goes";
}

// Just after one report's template has been copied under "Laporan", the other program's report
// copies its own template there: each report is still built from its own template.
TEST_F(MonthlyTwoPrograms, AnotherTemplateCopiedUnderTheWorkingNameMeanwhileIsNotReadForThisReport) {
    example();
    // The moment this report's template is in place under the working name, another template
    // comes over it.
    const auto meanwhile = [](const QString& mine, const QString& theirs) {
        return [mine, theirs, done = false](const char* step) mutable {
            const QString copy = sys::mapPath(QStringLiteral("Laporan"));
            if (done || QByteArray(step) != "copy in place" || !sys::sameBytes(copy, sys::mapPath(mine))) return;
            done = true;
            ASSERT_TRUE(sys::copyFile(theirs, QStringLiteral("Laporan"), true));
        };
    };
    {
        SCOPED_TRACE("the monthly report, the tax list's template meanwhile");
        sys::setStepHook(meanwhile(kMonthlyTemplate, kTaxTemplate));
        run(0, QStringLiteral("2010"), false);
        sys::setStepHook({});
        ASSERT_EQ(lastSaved, reportPath(0, QStringLiteral("2010")));
        EXPECT_TRUE(hasSheet(lastSaved, "Mutasi"));
        EXPECT_TRUE(hasSheet(lastSaved, "LapBln"));
    }
    {
        SCOPED_TRACE("the tax list, the monthly report's template meanwhile");
        sys::setStepHook(meanwhile(kTaxTemplate, kMonthlyTemplate));
        const QString tax = taxList(QStringLiteral("DAFTAR PAJAK KELOMPOK A"));
        sys::setStepHook({});
        EXPECT_EQ(firstCell(tax, "Laporan"), "DAFTAR PAJAK KELOMPOK A");
        EXPECT_FALSE(hasSheet(tax, "Mutasi"));
    }
}

// Two programs make the monthly report of one period at once: one keeps it under the period's
// name, the other is shown its report from a working copy of its own; neither is told the
// other's file.
TEST_F(MonthlyTwoPrograms, APeriodsReportIsKeptByOneOfTwoProgramsAtOnce) {
    example();
    const QString kept = reportPath(0, QStringLiteral("2010"));
    // While this program writes the period's report, the other program runs the same period.
    struct Told {
        QString saved, shown;
    } mine, theirs;
    bool ran = false;
    const QString beside = u'.' + QFileInfo(kept).fileName() + u'*';
    sys::setStepHook([&](const char* step) {
        const QStringList writing =
            QDir(office->path(QStringLiteral("DataLaporan"))).entryList({beside}, QDir::Files | QDir::Hidden);
        if (ran || QByteArray(step) != "copy written" || writing.isEmpty()) return;
        ran = true;
        const sys::NameHolder::ActingFor as(*otherNames);
        frm_mutasi* b = otherMonthly();
        ui::setListIndex(b->Combo1, 0);
        b->txt_tahun->setText(QStringLiteral("2010"));
        b->Command1->click();
        theirs = {b->savedWorkbook(), b->shownWorkbook()};
    });
    frm_mutasi* a = open();
    ui::setListIndex(a->Combo1, 0);
    a->txt_tahun->setText(QStringLiteral("2010"));
    a->Command1->click();
    mine = {a->savedWorkbook(), a->shownWorkbook()};
    sys::setStepHook({});
    ASSERT_TRUE(ran);
    const QStringList saved = {mine.saved, theirs.saved};
    EXPECT_EQ(saved.count(kept), 1) << saved.join(u',').toStdString();
    EXPECT_EQ(saved.count(QString()), 1) << "the other is shown unsaved";
    EXPECT_NE(mine.shown, theirs.shown);
    EXPECT_TRUE(hasSheet(mine.shown, "Mutasi"));
    EXPECT_TRUE(hasSheet(theirs.shown, "Mutasi"));
    EXPECT_EQ(dataLaporan().filter(QStringLiteral("Laporan ")), QStringList{QFileInfo(kept).fileName()});
}

}  // namespace
}  // namespace rpt
