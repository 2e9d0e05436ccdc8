#pragma once
// The shared steps of every spreadsheet report: lap_template copies the template over the
// report's working copy and makes the workbook with the named sheet; the report fills cells
// through the handles; lap_tampil shows the workbook in the spreadsheet program and lets go.
//
//   common::LapExcel lap = common::lap_template("BUKU.dll", "Laporan",
//                                               common::OpenMode::NewFromCopy, "BUKU");
//   lap.write(6, 1, "PENERIMAAN");  lap.bold(6, 1);  lap.allBorders(6, 1, 20, 6);
//   common::lap_tampil(lap);
//
// As in the spreadsheet program's automation, a step that fails is passed over: a missing
// template leaves the working copy of an earlier run in use, a missing sheet leaves every
// cell operation without effect, and nothing is reported. A file that cannot be written (the
// template's copy, the workbook) is told once, here, with its reason: "Lembar kerja tidak
// dapat ditulis ke <file>: disk penuh." (or that the folder takes no writing, or that another
// program holds the file); the caller then tells nothing more of it (failureTold).

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

#include "common/NotOpened.h"   // tellNotOpened, for the reports that show a workbook

namespace office {
class Workbook;
class Sheet;
}

namespace common {

enum class OpenMode {
    NewFromCopy,   // a new, unsaved workbook based on the working copy
    CopyItself,    // the working copy itself, under its own name
};

// What lap_tampil achieved. A workbook written but not opened (no spreadsheet program on the
// desktop) is a finished report: the caller logs what it logs for it and tells the user where
// the file is (tellNotOpened), never that the report failed.
enum class Tampil {
    Opened,       // written and handed to the spreadsheet program
    NotOpened,    // written (writtenPath), but no program opened it
    NotWritten,   // nothing written
};

class LapExcel {
public:
    LapExcel();
    ~LapExcel();
    LapExcel(LapExcel&&) noexcept;
    LapExcel& operator=(LapExcel&&) noexcept;

    office::Workbook* workbook() const { return book_.get(); }
    office::Sheet* sheet() const { return sheet_; }

    // The cell operations of the reports; rows and columns from 1.
    void write(int row, int col, const QVariant& value);   // text stays text
    void bold(int row, int col);
    void fontSize(int row, int col, double points);
    void merge(int row1, int col1, int row2, int col2);
    // A merge that keeps a label written into another cell of the range than its first: it
    // moves to the first cell, so the merged cell shows it.
    void mergeLabel(int row1, int col1, int row2, int col2);
    void centre(int row1, int col1, int row2, int col2);
    void borderAround(int row1, int col1, int row2, int col2);
    void allBorders(int row1, int col1, int row2, int col2);
    // A formula made from numbers ("=900+250") with the value it gives (1150).
    void formula(int row, int col, const QString& text, double value);
    void pageBreakAbove(int row);
    // Names the sheet added to a workbook made without a template.
    void nameSheet(const QString& name);

    // The file lap_tampil wrote and opened; empty before, and empty when no spreadsheet
    // program opened it.
    QString shownPath() const { return shown_; }
    // The file lap_tampil wrote, whether or not it could be opened; empty when nothing was
    // written.
    QString writtenPath() const { return written_; }
    // Whether lap_template replaced the working copy with the template. A caller that must
    // never show an earlier run's working copy stops when it is false.
    bool templateCopied() const { return copied_; }
    // Whether a file of this report could not be written, or its template could not be read from
    // the disk, and the clerk has been told so (the template's copy or the workbook). A caller's
    // own message for a report not written is for the other cases.
    bool failureTold() const { return told_; }

private:
    friend LapExcel lap_template(const QString&, const QString&, OpenMode, const QString&);
    friend LapExcel lap_template();
    friend Tampil lap_tampil(LapExcel&, const std::function<bool()>&);
    friend void tellNotWritten(LapExcel&, const QString&, const QString&);
    std::unique_ptr<office::Workbook> book_;
    office::Sheet* sheet_ = nullptr;
    QString oldWorkbook_;   // a working copy in the old .xls form, shown as it is
    OpenMode mode_ = OpenMode::NewFromCopy;
    QString workingName_;
    QString shown_;
    QString written_;
    bool copied_ = false;
    bool told_ = false;
};

// templateFile: a name in the program folder ("BUKU.dll") or a full path (an archived file).
// workingName: the working copy in the program folder ("Laporan", "Laporan.xls").
LapExcel lap_template(const QString& templateFile, const QString& workingName, OpenMode mode,
                      const QString& sheetName);
// Without a template: an empty workbook with one added sheet.
LapExcel lap_template();

// An old .xls opened as the copy itself (an archived workbook) cannot be filled: it has no
// sheet handle, and lap_tampil opens the working copy as it is.
//
// Writes the workbook and opens it in the desktop's spreadsheet program, then lets go of it.
// It is written under the working name as a workbook ("Laporan.xlsx" for "Laporan" or
// "Laporan.xls"), overwriting the one of the run before (office::workingCopy: a numbered name
// only while that one is still open, or another running program's report has it); a workbook
// without a template under its sheet's name.
// The copy itself replaces the template's copy under the old kind's name.
Tampil lap_tampil(LapExcel& lap);
// The same with a step that must go with the workbook shown (the log row of a print): it runs
// once the workbook is written, before it is opened. When it fails (false; it told why) nothing
// is shown, the workbook written for it goes again, and the result is NotWritten with the
// failure told.
Tampil lap_tampil(LapExcel& lap, const std::function<bool()>& beforeOpening);

// The password of every workbook sheet the system protects: Setingan field 48 of setting.mdb
// (delivered "q7"). The delivered value when the setting cannot be read. The protection only
// guards against slips.
QString sheetPassword();

}  // namespace common
