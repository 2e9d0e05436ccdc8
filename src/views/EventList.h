#pragma once
// The event list views: one register of births, deaths, arrivals, departures or stillbirths in
// a searchable list (common::SearchableList) with the detail panel of its member, the export of
// the register in the resident layout, and, in four members, the correction of one row in the
// grid after the population password.
//
// Opening, as every opener does it: show the view, then write the return flag into the caption
// of its hidden label `dt_cari` ("pdk" from the resident form, "lapshow" from the report
// launcher, nothing otherwise). The flag is read only when the view closes.
//
//   ui::Form* v = menutargets::get("Frm_lihatkelahiran");
//   v->show();
//   v->findChild<QLabel*>("dt_cari")->setText("pdk");
//
// Correction: "Pembetulan" stops the timer and asks the password gate with the member's code;
// the gate calls the member's callback (editlair, editMati, editDatang, editPindah), which opens
// the current row of the grid for editing. The correction belongs to that row (its rowid): the
// first tick on any other row, or leaving the row in the grid, ends it and writes the row's
// edits in one update.

#include <QColor>
#include <QString>

#include <functional>
#include <initializer_list>
#include <vector>

#include "common/SearchableList.h"
#include "views/DisplayOrder.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace views {

// A grid column bound by the field's name in the member's table.
struct NamedColumn {
    const char* caption;
    const char* field;   // nullptr: the caption is the field's name
};

struct EventParams {
    QString formName;             // the system's name of the form
    QString caption;              // window caption
    QString databaseFile;         // in the program folder
    const db::TableLayout* layout = nullptr;
    std::vector<NamedColumn> columns;
    QString navCaption;           // design caption of the table's navigation bar
    QString gateCode;             // correction action code; empty: no correction
    QString notice;               // second line of the correction notice; empty: no l_info
    bool detailPanel = true;      // detail panel, photo and polling timer
    bool maximised = true;
    // A fixed border and no minimise or maximise button; `taskbar` false also keeps the window
    // out of the taskbar (a tool window).
    bool fixedBorder = false;
    bool taskbar = true;
    QColor background;            // invalid: the system's colour
    int sortField = -1;           // rows in ascending order of this field (-1: stored order)
};

// Columns by name resolved to positions of a layout; a name the layout lacks gives a column
// at position -1, which shows nothing (the tests check that every member's names resolve).
std::vector<ui::GridColumn> resolveColumns(const db::TableLayout& layout,
                                           const std::vector<NamedColumn>& columns);

// The column runs the registers share, in the order their grids show them.
// The resident's identity: register number to birth certificate ("INDUK" .. "No. Akte Kelahiran").
std::vector<NamedColumn> identityColumns();
// The resident's particulars: sex to citizenship papers ("Kelamin" .. "No. SBKRI").
std::vector<NamedColumn> particularsColumns();
// A whole resident row as the registers that copy one keep it (arrivals, departures, deaths):
// identity, particulars, then name change, foreigner, whereabouts and parents, to the position
// in the family ("Posisi di KK").
std::vector<NamedColumn> residentColumns();
// The parents as the birth registers keep them (births, stillbirths): "NIK_AYAH" .. "Alamat Ibu".
std::vector<NamedColumn> birthParentColumns();
// Photo and who recorded the row when ("Folder Photo" .. "jam rekam").
std::vector<NamedColumn> recordColumns();
// The runs one after another.
std::vector<NamedColumn> joinColumns(std::initializer_list<std::vector<NamedColumn>> runs);

class EventList : public common::SearchableList {
    Q_OBJECT
public:
    explicit EventList(EventParams params);
    ~EventList() override;

    const EventParams& params() const { return e_; }

    // --- controls beyond the family's ---
    QLabel* dt_cari = nullptr;       // caption: the return flag (hidden)
    QLabel* dt_posisi = nullptr;     // caption: register number of the row under correction
    QPushButton* Command3 = nullptr; // "Pembetulan"; nullptr in a member without correction
    QLabel* l_info = nullptr;        // correction notice; nullptr in members without one

    // "Pembetulan": asks the gate for the member's code.
    void Command3_Click();
    // The correction callback's body: opens the current row for editing.
    void koreksi();
    // Whether a correction is under way.
    bool correcting() const { return editRowId_ >= 0; }

    // The workbook the last export wrote ("" when none).
    QString lastExport;

protected:
    NextAnswer askNext(const QString& prefix) override;
    void detailRule() override;
    void noCurrentRow() override;
    void closingSteps() override;
    void Form_Load() override;
    void Form_Activate() override;

    // The member's detail panel from the current row.
    virtual void detail(const db::Recordset& rs) {}
    // What activation does to the main window (the family minimises it).
    virtual void activationMenu();
    // What closing gives back, by the return flag (the family's rule).
    virtual void closingMenu();
public:
    // "Transfer Excel": the register in the resident layout into a new workbook.
    void Command1_Click();

protected:

    // Shows the photo of folder and file (folder empty: the photo folder of the settings);
    // the picture stays empty when there is no such file.
    void showEventPhoto(const QString& folder, const QString& file);
    // Current year less the year of a date field, and " Tahun" (the number left out when the
    // field holds no date).
    static QString ageText(const db::Recordset& rs, int field);
    // A date field in the system's short form; "" when empty.
    static QString dateText(const db::Recordset& rs, int field);
    // Shows the report launcher again (it closed itself when it opened the view).
    static void showLauncher();
    // Writes a value into a control of another form, found by its name: a text box or a label
    // gets the text, a list box its text, a date picker the date (empty when the value is no
    // date). False when the form has no such control.
    static bool put(QWidget* form, const QString& control, const QVariant& value);
    // Tells the user that a form of another part of the program is not available.
    static void notAvailable(const QString& form);
    // Tells the user that no row is chosen; true when one is current.
    bool requireRow();

    // The display-order chooser of the registers keyed by field 0 (deaths, departures): the
    // label "Urutan tampilan" (Label8) and the list Combo3 with the six orders of
    // displayorder::rebuild, of which the fourth (a text field of the register) is the member's;
    // nothing chosen. Placed in the button row before "Transfer Excel", after the member's own
    // button. A click on an entry rebuilds the key with the list index; with typedRebuilds,
    // text typed in rebuilds too, with the index of the entry the text names (-1: none, which
    // writes nothing and reads the rows again).
    struct OrderChooser {
        QPushButton* ownButton = nullptr;
        QString fourthKey;
        displayorder::Fields fields;
        bool typedRebuilds = false;
    };
    QComboBox* addOrderChooser(const OrderChooser& c);
    // Rewrites the display-order key for the choice of the chooser and reads the rows again; a
    // key the register refuses is reported and changes nothing.
    void rebuildOrder();

private:
    void guard();
    void endCorrection();

    EventParams e_;
    long long editRowId_ = -1;
    QComboBox* orderBox_ = nullptr;
    OrderChooser order_;
};

}  // namespace views
