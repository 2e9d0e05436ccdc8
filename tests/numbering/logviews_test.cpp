// The log views: the letter log with its group copy and group view, the program log and the
// change log, and the workbook each exports, read back cell by cell.

#include "numbering_fixture.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>

#include "numbering/LogViews.h"
#include "platform/office/SpreadsheetReader.h"
#include "platform/office/Workbook.h"
#include "platform/sys/Paths.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Timer.h"
#include "support/PerhapsWritten.h"

namespace {

using numberingtest::Office;

// Starts each test with four empty log tables and offers helpers to fill the letter log, open a
// view and read its export back. The tests call the click and timer handlers directly, so none
// waits for a real timer.
class LogViews : public Office {
protected:
    void SetUp() override {
        Office::SetUp();
        // Whatever the base set-up put in the logs is removed, so the exact row counts in the
        // tests count only rows they add themselves.
        log->remove(QString::fromUtf8(LogSurat::Table), {});
        log->remove(QString::fromUtf8(LogSurat::ShowTable), {});
        log->remove(QString::fromUtf8(LogProgram::Table), {});
        log->remove(QString::fromUtf8(LogData::Table), {});
    }
    template <class T>
    T* openView() {
        // Views closed earlier are deleted first, so the lookup below does not meet a form that is
        // still waiting for deletion.
        ui::flushDeletedForms();
        T* v = forms::get<T>();
        v->show();
        return v;
    }
    // The letter log of the tests: groups 9, 5, 9, 1.
    void fillLetters() {
        // Grid rows follow this order: rows 0 and 2 share group 9, row 1 is alone in group 5 and
        // row 3 alone in group 1. Tests choose rows by these indexes.
        addLog(QDate(2026, 1, 5), "1", "Surat Keterangan Penduduk ANI NIK.3202", "9", QTime(8, 5, 0));
        addLog(QDate(2026, 1, 6), "1", "Surat Keterangan BUDI NIK.3203", "5", QTime(9, 0, 1));
        addLog(QDate(2026, 2, 7), "2", "Surat Keterangan Penduduk CICI NIK.3204", "9", QTime(10, 30, 0));
        addLog(QDate(2026, 3, 1), "4", "Surat kelahiran DODI", "1", QTime(11, 0, 59));
    }
    // The exported sheet, every row; A1 is rows[0][0].
    std::vector<std::vector<QVariant>> exported() {
        QString path;
        // Later starts overwrite earlier ones, so the path ends as the last document opened. Call
        // this right after an export that succeeded: if nothing new was launched, it would read
        // the previous workbook again.
        for (const auto& s : office->launcher().starts)
            if (s.kind == sys::RecordingLauncher::Start::Document) path = s.target;
        EXPECT_FALSE(path.isEmpty());
        office::SpreadsheetReader r;
        EXPECT_TRUE(r.open(path)) << path.toStdString();
        return r.readAll(QStringLiteral("Log"));
    }
    // Row and column count from 1 as in a spreadsheet, so cell(rows, 5, 3) reads rows[4][2].
    static QString cell(const std::vector<std::vector<QVariant>>& rows, int row, int col) {
        // A place outside the sheet reads as an empty string, just like a blank cell. Tests
        // therefore check rows.size() as well, to tell a missing row from an empty one.
        if (row - 1 >= int(rows.size()) || col - 1 >= int(rows[size_t(row - 1)].size())) return QString();
        const QVariant& v = rows[size_t(row - 1)][size_t(col - 1)];
        // A cell with content must be text. A number would fail here even if it printed the same,
        // because numeric cells drop leading zeros and long digit runs.
        EXPECT_TRUE(!v.isValid() || v.typeId() == QMetaType::QString) << row << "," << col << " is no text cell";
        return v.toString();
    }
    // Checks the four rows above the data, which starts at row 5. Only the title and the heading
    // of the second column differ between the logs.
    static void checkHead(const std::vector<std::vector<QVariant>>& rows, const char* title,
                          const char* b4) {
        EXPECT_EQ(cell(rows, 1, 1), QString::fromUtf8(title));
        EXPECT_EQ(cell(rows, 2, 1), "DESA SUKAMAJU KECAMATAN CIKEMBAR KABUPATEN SUKABUMI");
        EXPECT_EQ(cell(rows, 3, 1), "");
        EXPECT_EQ(cell(rows, 4, 1), "Tanggal");
        EXPECT_EQ(cell(rows, 4, 2), QString::fromUtf8(b4));
        EXPECT_EQ(cell(rows, 4, 3), "Uraian");
    }
    long long showCount() const { return log->count(QString::fromUtf8(LogSurat::ShowTable)); }
};

TEST_F(LogViews, LetterLogExportsFromTheLastRowUntilARowIsChosen) {
    fillLetters();
    auto* v = openView<frm_log>();
    EXPECT_EQ(v->caption(), "Daftar Laporan Surat Menyurat");
    // Asserted rather than expected, since the cell lookups below need the rows to exist.
    ASSERT_EQ(v->DBGrid1->rowCount(), 4);
    EXPECT_EQ(v->DBGrid1->currentRowIndex(), 3) << "activation moves to the last row";
    EXPECT_EQ(v->DBGrid1->cellText(0, 0), "05-01-2026");
    EXPECT_EQ(v->DBGrid1->cellText(0, 1), "08:05:00");
    EXPECT_FALSE(v->Command5->isEnabled());
    // The current row is still the last one, so the export holds the four head rows and one
    // letter: five rows.
    v->Command1_Click();
    auto rows = exported();
    checkHead(rows, "DAFTAR SURAT MENYURAT ", "No");
    // The export joins date and time in one cell with two blanks between, while the grid shows
    // them in two columns and writes the month as a number.
    EXPECT_EQ(cell(rows, 5, 1), "01 Mar 2026  11:00:59");
    EXPECT_EQ(cell(rows, 5, 2), "4");
    EXPECT_EQ(cell(rows, 5, 3), "Surat kelahiran DODI");
    EXPECT_EQ(rows.size(), 5u);
    // The first row chosen: the whole log.
    v->DBGrid1->setCurrentRowIndex(0);
    v->Command1_Click();
    rows = exported();
    // Four head rows and all four letters.
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(cell(rows, 5, 1), "05 Jan 2026  08:05:00");
    EXPECT_EQ(cell(rows, 6, 3), "Surat Keterangan BUDI NIK.3203");
    EXPECT_EQ(cell(rows, 8, 2), "4");
    // Only the file name is compared, as the folder before the last slash differs from run to run.
    EXPECT_EQ(office->launcher().starts.back().target.section('/', -1), "Log.xlsx");
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

// An edit in the group view whose file cannot be read back after a failed write: perhaps
// written, told in the data layer's words, never under "Perubahan tidak dapat disimpan".
TEST_F(LogViews, AGroupViewEditPerhapsWrittenIsToldInTheDataLayersWords) {
    fillLetters();
    FailingWrites disk;   // before the views open their files
    auto* v = openView<frm_log>();
    v->DBGrid1->setCurrentRowIndex(0);
    // The steps to a group view: the click enables Command5, the timer puts the row's group into
    // l_index, and Command5 copies that group and opens the view.
    v->DBGrid1_Click();
    v->Timer1_Timer();
    v->Command5_Click();
    auto* k = forms::find<frm_logkusus>();
    ASSERT_NE(k, nullptr);
    ASSERT_GT(k->DBGrid1->rowCount(), 0);
    int n = 0;
    // The edit may be run more than once, so each run writes a new text (1a, then 2a) and is a
    // real change each time.
    const QString told = support::toldWhenPerhapsWritten(
        disk, *boxes, [&] { k->DBGrid1->setCellText(0, 2, QStringLiteral("%1a").arg(++n)); });
    EXPECT_TRUE(told.startsWith("Data mungkin sudah tersimpan")) << told.toStdString();
    EXPECT_FALSE(told.contains("tidak dapat disimpan")) << told.toStdString();
}

TEST_F(LogViews, EmptyLogShowsAnEmptyGridAndExportsTheHeadOnly) {
    auto* v = openView<frm_log>();
    EXPECT_EQ(v->DBGrid1->rowCount(), 0);
    // Click and timer run with no row to stand on; the group label must simply stay empty.
    v->DBGrid1_Click();
    v->Timer1_Timer();
    EXPECT_EQ(v->l_index->text(), "");
    v->Command1_Click();
    const auto rows = exported();
    checkHead(rows, "DAFTAR SURAT MENYURAT ", "No");
    // Only the four head rows, with no blank data row after them.
    EXPECT_EQ(rows.size(), 4u);
}

TEST_F(LogViews, GroupCopyReplacesTheGroupAndTheGroupViewEditsOnlyItsCopy) {
    fillLetters();
    auto* v = openView<frm_log>();
    v->Timer1_Timer();
    EXPECT_EQ(v->l_index->text(), "") << "the label follows only after a click";
    v->DBGrid1->setCurrentRowIndex(0);
    v->DBGrid1_Click();
    EXPECT_TRUE(v->Command5->isEnabled());
    v->Timer1_Timer();
    EXPECT_EQ(v->l_index->text(), "9");
    v->Command5_Click();
    // Copying disables the button again; it takes another click on the grid to enable it.
    EXPECT_FALSE(v->Command5->isEnabled());
    // Two of the four letters belong to group 9.
    EXPECT_EQ(showCount(), 2);
    auto* k = forms::find<frm_logkusus>();
    ASSERT_NE(k, nullptr);
    ASSERT_EQ(k->DBGrid1->rowCount(), 2);
    EXPECT_EQ(k->DBGrid1->cellText(1, 3), "Surat Keterangan Penduduk CICI NIK.3204");
    // An edit in the group view changes its copy, not the log.
    EXPECT_TRUE(k->DBGrid1->setCellText(1, 2, QStringLiteral("2a")));
    EXPECT_EQ(db::asText(log->select(QString::fromUtf8(LogSurat::ShowTable))[1][LogSurat::Nomor]), "2a");
    // The same letter (CICI) is row 1 of the copy but row 2 of the log, and there its number is
    // still 2.
    EXPECT_EQ(db::asText(log->select(QString::fromUtf8(LogSurat::Table))[2][LogSurat::Nomor]), "2");
    k->DBGrid1->setCurrentRowIndex(1);
    k->Command1_Click();   // from the first row, wherever the current row stands
    auto rows = exported();
    checkHead(rows, "DAFTAR SURAT MENYURAT ", "No");
    // Four head rows and both letters. Starting from the current row, as the letter log does,
    // would give only five.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(cell(rows, 5, 2), "1");
    EXPECT_EQ(cell(rows, 6, 2), "2a");
    // A second group while the group view is open: it shows only the new group.
    v->DBGrid1->setCurrentRowIndex(1);
    v->DBGrid1_Click();
    v->Timer1_Timer();
    EXPECT_EQ(v->l_index->text(), "5");
    v->Command5_Click();
    // The count falls from 2 to 1: the new group replaces the old copy instead of being added to
    // it.
    EXPECT_EQ(showCount(), 1);
    // The open view is used again, so k stays valid for the checks that follow.
    EXPECT_EQ(forms::find<frm_logkusus>(), k);
    ASSERT_EQ(k->DBGrid1->rowCount(), 1);
    EXPECT_EQ(k->DBGrid1->cellText(0, 3), "Surat Keterangan BUDI NIK.3203");
    // Closing the group view empties the copy; the log keeps all its rows.
    k->unload(ui::UnloadMode::ControlMenu);
    EXPECT_EQ(showCount(), 0);
    EXPECT_EQ(log->count(QString::fromUtf8(LogSurat::Table)), 4);
    // A one-row log: its group copy holds that row.
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

TEST_F(LogViews, GroupCopyComparesTheGroupExactly) {
    // The two groups differ only in the case of one letter. A comparison that ignored case would
    // copy both rows.
    addLog(QDate(2026, 1, 5), "CKK", "Cetak KK 1 an. A", "4a", QTime(8, 0));
    addLog(QDate(2026, 1, 5), "MKK", "Permohonan KK 1 an. A", "4A", QTime(8, 1));
    // Rows left in the copy by a program that ended with the group view open.
    addLog(QDate(2025, 1, 1), "9", "sisa", "9", QTime(7, 0), LogSurat::ShowTable);
    auto* v = openView<frm_log>();
    v->DBGrid1->setCurrentRowIndex(0);
    v->DBGrid1_Click();
    v->Timer1_Timer();
    v->Command5_Click();
    const auto copy = log->select(QString::fromUtf8(LogSurat::ShowTable));
    // Fails if the 4A row was copied too, or if the leftover row of group 9 survived the copying.
    ASSERT_EQ(copy.size(), 1u);
    EXPECT_EQ(db::asText(copy[0][LogSurat::Nomor]), "CKK");
}

TEST_F(LogViews, ProgramLogAndChangeLogExportEveryRow) {
    // The time is stored as a date-time on 30 December 1899, day zero of OLE dates, so only its
    // time of day counts; the grid shows it as 07:59:01.
    log->insert(QString::fromUtf8(LogProgram::Table),
                {QDate(2026, 3, 1), QDateTime(QDate(1899, 12, 30), QTime(7, 59, 1)), "Membuka dengan pasword salah"});
    log->insert(QString::fromUtf8(LogProgram::Table),
                {QDate(2026, 3, 2), QDateTime(QDate(1899, 12, 30), QTime(16, 0, 0)), "Program sukses ditutup dengan menu"});
    auto* p = openView<frm_logp>();
    EXPECT_EQ(p->caption(), "Daftar Catatan Program");
    // The view opens on its last row, yet the export below holds both entries: four head rows and
    // two make six. Unlike the letter log, it does not start at the current row.
    EXPECT_EQ(p->DBGrid1->currentRowIndex(), 1);
    EXPECT_EQ(p->DBGrid1->cellText(0, 0), "01-03-2026");
    EXPECT_EQ(p->DBGrid1->cellText(0, 1), "07:59:01");
    p->Command1_Click();
    auto rows = exported();
    checkHead(rows, "DAFTAR CATATAN PROGRAM ", "Jam");
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(cell(rows, 5, 1), "01 Mar 2026");
    EXPECT_EQ(cell(rows, 5, 2), "07:59:01");
    EXPECT_EQ(cell(rows, 6, 3), "Program sukses ditutup dengan menu");

    // This identity has 22 digits and leading zeros. Stored as a number it would lose the zeros
    // and, beyond about 15 digits, its exact value.
    addLog(QDate(2026, 2, 1), "0001233202100101800001", "Perubahan data ANI", "", QTime(9, 0), LogData::Table);
    addLog(QDate(2026, 2, 2), "000124", "Perubahan data BUDI", "", QTime(9, 5), LogData::Table);
    auto* d = openView<frm_logdata>();
    EXPECT_EQ(d->caption(), "Tampilan Catatan Data");
    // With the last row chosen, an export starting there would have five rows; six are expected.
    d->DBGrid1->setCurrentRowIndex(1);
    d->Command1_Click();
    rows = exported();
    checkHead(rows, "DAFTAR CATATAN DATA ", "Pengenal");
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(cell(rows, 5, 1), "01 Feb 2026");
    EXPECT_EQ(cell(rows, 5, 2), "0001233202100101800001") << "an identity keeps every digit";
    EXPECT_EQ(cell(rows, 6, 2), "000124");
    EXPECT_EQ(cell(rows, 6, 3), "Perubahan data BUDI");
}

TEST_F(LogViews, ProgramLogGridFollowsTheFormWhileItHasRoom) {
    auto* p = openView<frm_logp>();
    p->resize(900, 600);
    p->Timer1_Timer();
    // At 15 twips to the pixel, 300 twips are 20 pixels and 2000 are 133, rounded down. A form of
    // 900 by 600 thus gives a grid of 880 by 467.
    const QSize sized(p->width() - 20, p->height() - 133);   // 300 and 2000 twips less
    EXPECT_EQ(p->DBGrid1->size(), sized);
    p->setFormState(ui::WindowState::Minimized);
    // The same sum would now give -5 by -33, so the timer must leave the grid at its last size.
    p->resize(15, 100);
    p->Timer1_Timer();
    EXPECT_EQ(p->DBGrid1->size(), sized);
}

TEST_F(LogViews, ExportWithoutTemplateOrWithoutItsSheetGivesAMessageAndNoWorkbook) {
    fillLetters();
    auto* v = openView<frm_log>();
    QFile::remove(sys::mapPath(QStringLiteral("desalog1.dll")));
    // The answer is queued before the export runs, because the box is shown and answered inside
    // that call.
    boxes->push(ui::Answer::Ok);
    v->Command1_Click();
    EXPECT_TRUE(boxes->last().text.contains("desalog1.dll tidak ada")) << boxes->last().text.toStdString();
    // No document was started, so no export reached the spreadsheet program.
    EXPECT_TRUE(office->launcher().starts.empty());
    // A template without the sheet "Log".
    office::Workbook other;
    other.addSheet(QStringLiteral("Lain"));
    // Despite its suffix the template is a workbook. This one opens properly but lacks the sheet
    // the export fills, so the message must name the sheet and not the file.
    ASSERT_TRUE(other.saveAs(sys::mapPath(QStringLiteral("desalog1.dll"))));
    boxes->push(ui::Answer::Ok);
    v->Command1_Click();
    EXPECT_TRUE(boxes->last().text.contains("lembar \"Log\" tidak ada")) << boxes->last().text.toStdString();
    EXPECT_TRUE(office->launcher().starts.empty());
}

TEST_F(LogViews, WithoutASpreadsheetProgramTheWrittenExportIsTold) {
    fillLetters();
    auto* v = openView<frm_log>();
    // Starting the document now fails. The user is told with an information box that names the
    // file, since the workbook itself was written.
    office->launcher().succeed = false;
    boxes->push(ui::Answer::Ok);
    v->Command1_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().icon, ui::Information);
    EXPECT_TRUE(boxes->last().text.contains("Log.xlsx"));
}

}  // namespace

namespace {

// Whatever the group view of another program on the same office folder does meanwhile (a group
// copied, an edit, its closing), this group view lists, edits and exports its own copy, and its
// closing takes only that; rows a killed program left go once no group view is open.
TEST_F(LogViews, TheGroupViewOfAnotherProgramKeepsToItsOwnCopy) {
    fillLetters();
    // One thing another program may do while this group view is open, with the rows it should
    // leave behind.
    struct Case {
        const char* what;
        // Takes the pointer by reference, so a case can hand its view back to the loop, or leave
        // it null when no view remains to be closed.
        std::function<void(frm_logkusus*& other)> meanwhile;
        QStringList othersLeft;   // `showlog` once this group view is closed
    };
    const auto otherView = [](const QString& group) {
        // Created directly, so it is a second view beside the one under test and not that same one
        // again.
        auto* o = new frm_logkusus();   // another program's view, on connections of its own
        o->show();
        EXPECT_TRUE(o->copyGroup(group));
        return o;
    };
    const Case cases[] = {
        {"it copies a group",
         [&](frm_logkusus*& o) {
             o = otherView(QStringLiteral("5"));
             EXPECT_EQ(o->DBGrid1->rowCount(), 1);
         },
         {"Surat Keterangan BUDI NIK.3203"}},
        {"it copies a second group and edits its copy",
         [&](frm_logkusus*& o) {
             o = otherView(QStringLiteral("5"));
             // The second group replaces the first within this view's own copy, so one row is
             // left, and after the edit its text is all that remains in the table.
             EXPECT_TRUE(o->copyGroup(QStringLiteral("1")));
             ASSERT_EQ(o->DBGrid1->rowCount(), 1);
             EXPECT_TRUE(o->DBGrid1->setCellText(0, 3, QStringLiteral("diubah")));
         },
         {"diubah"}},
        {"it closes",
         [&](frm_logkusus*& o) {
             o = otherView(QStringLiteral("9"));
             o->unload(ui::UnloadMode::ControlMenu);
             ui::flushDeletedForms();
             // The flush has deleted the form; the null keeps the end of the loop from closing it
             // again.
             o = nullptr;
         },
         {}},
        {"a killed program's rows",
         [&](frm_logkusus*&) { addLog(QDate(2025, 1, 1), "7", "sisa", "7", QTime(7, 0), LogSurat::ShowTable); },
         {}},
    };
    for (const Case& c : cases) {
        // Names the running case in any failure message, as all cases share the checks below.
        SCOPED_TRACE(c.what);
        // Each case starts from an empty copy table, so what is left at the end comes from this
        // case alone.
        log->remove(QString::fromUtf8(LogSurat::ShowTable), {});
        auto* v = openView<frm_log>();
        v->DBGrid1->setCurrentRowIndex(0);
        v->DBGrid1_Click();
        v->Timer1_Timer();
        v->Command5_Click();   // group 9: two letters
        auto* k = forms::find<frm_logkusus>();
        ASSERT_NE(k, nullptr);
        frm_logkusus* other = nullptr;
        c.meanwhile(other);
        // The grid is read again after the other program's work; without this it would show its
        // earlier rows and prove nothing.
        k->reload();
        EXPECT_EQ(k->DBGrid1->rowCount(), 2);
        EXPECT_EQ(k->DBGrid1->cellText(0, 3), "Surat Keterangan Penduduk ANI NIK.3202");
        EXPECT_EQ(k->DBGrid1->cellText(1, 3), "Surat Keterangan Penduduk CICI NIK.3204");
        // The edit is made while the table may also hold the other view's rows, so it must reach
        // the second row of this copy and not the second row of the table.
        EXPECT_TRUE(k->DBGrid1->setCellText(1, 2, QStringLiteral("2a")));
        k->Command1_Click();
        const auto rows = exported();
        // Four head rows and two letters; rows of the other view would raise the count.
        EXPECT_EQ(rows.size(), 6u) << "the head and its two rows";
        EXPECT_EQ(cell(rows, 5, 3), "Surat Keterangan Penduduk ANI NIK.3202");
        EXPECT_EQ(cell(rows, 6, 2), "2a");
        // Closed while the other view, if there is one, is still open: its rows must survive. In
        // the last case no other view is open, so the leftover row must go as well.
        k->unload(ui::UnloadMode::ControlMenu);
        ui::flushDeletedForms();
        QStringList left;
        for (const auto& r : log->select(QString::fromUtf8(LogSurat::ShowTable))) left << db::textAt(r, LogSurat::Uraian);
        // Comparing the whole list checks the texts, their number and their order at once.
        EXPECT_EQ(left, c.othersLeft);
        // Closed only after the comparison, because its closing removes the rows just compared.
        if (other) other->unload(ui::UnloadMode::ControlMenu);
        ui::flushDeletedForms();
        v->unload();
        ui::flushDeletedForms();
    }
    // With every view closed, none of the cases has left a row in the copy table, and the log
    // itself still has its four letters.
    EXPECT_EQ(showCount(), 0);
    EXPECT_EQ(log->count(QString::fromUtf8(LogSurat::Table)), 4);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

}  // namespace
