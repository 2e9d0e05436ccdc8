#pragma once
// The lookup list form: one design for the 25 forms that keep the lookup lists of setting.mdb.
// A read-only grid shows the whole list; four buttons add a row, correct the current row,
// delete it (after asking) and close. Every typed value comes from an input box titled
// "Pertanyaan ". Each form is one member of the table in LookupMembers.cpp (caption, table,
// prompts, fields written, grid columns, running-number rule) and a small subclass named as
// the system names the form (LookupListForms.h), so each has its own instance.
//
// While open the form disables the main menu (except the regency list) and enables it again
// when it unloads; a timer keeps its window in the normal state.

#include <QString>

#include <memory>
#include <vector>

#include "platform/db/ShownRow.h"
#include "platform/ui/Form.h"

class QPushButton;

namespace db {
class Database;
class Recordset;
}  // namespace db
namespace ui {
class BoundGrid;
class Timer;
}  // namespace ui

namespace settings {

// How a form adds and corrects: most lists ask one value; the others have their own steps.
enum class LookupKind { OneValue, Dukuh, Desa, Kecamatan, Kabupaten, Lahiran, Posisi };

// Field 0 of a new row in a numbered list: one more than field 0 of the last row, found by
// moving to the last row (Last) or by stepping from the current row to the end (Stepping);
// "text + 1" reads the number at the start of the text, "value + 1" adds to the stored value.
enum class Numbering { None, LastText, LastValue, SteppingText, SteppingValue };

struct LookupColumn {
    const char* heading;
    const char* field;      // bound by name
    bool yesNo = false;     // a flag shown as "Ya" / "Tidak"
    int width = 0;          // pixels; 0: the value column gets the room
};

struct LookupMember {
    const char* form;                  // the system's name of the form
    const char* caption;
    const char* table;                 // in setting.mdb
    const char* dataSource;            // name of the data source control
    std::vector<LookupColumn> grid;
    LookupKind kind = LookupKind::OneValue;
    // OneValue: the two prompts, the value field, the running number and the flag written.
    const char* addPrompt = "";
    const char* editPrompt = "";
    int valueField = 1;
    Numbering numbering = Numbering::None;
    int flagField = -1;                // -1: no flag
    bool flagIsZero = false;           // the schooling list writes 0 (a number) instead of true
    bool canDelete = true;
    bool disablesMenu = true;
};

// Every member, in the order of the main menu's submenu.
const std::vector<LookupMember>& lookupMembers();
const LookupMember& lookupMember(const QString& form);   // throws std::out_of_range

// Running number of a new row (exposed for tests): `rs` stands on the grid's current row.
double nextRunningNumber(db::Recordset& rs, Numbering rule);

class LookupListForm : public ui::Form {
    Q_OBJECT
public:
    explicit LookupListForm(const LookupMember& member);
    ~LookupListForm() override;

    const LookupMember& member() const { return member_; }

    // --- Controls (system names) ---
    ui::BoundGrid* DBGrid1 = nullptr;
    QPushButton* cmd_tambah = nullptr;   // "Menambah"
    QPushButton* cmd_betul = nullptr;    // "Pembetulan"
    QPushButton* cmd_hapus = nullptr;    // "Menghapus"; none on the positions list
    QPushButton* Cmd_Keluar = nullptr;   // "Keluar"
    ui::Timer* Timer1 = nullptr;         // 150 ms: the window stays in the normal state

    // The data source: the list's rows; its current row is the grid's.
    db::Recordset* dt() const { return dt_.get(); }

    // --- Events ---
    void cmd_tambah_Click();
    void cmd_betul_Click();
    void cmd_hapus_Click();
    void Cmd_Keluar_Click();
    void Timer1_Timer();

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

private:
    void build();
    void openData();
    void refreshGrid();
    void gridRowSelected(long long index);
    QString current(int field) const;   // field of the current row, "" when none
    bool hasCurrent() const;

    // Writes a new row (adding) or the current row with the given fields; on a refused value
    // nothing is written and the error is shown.
    void write(bool adding, const std::vector<std::pair<int, QVariant>>& fields);

    void addOneValue();
    void editOneValue();
    void addDukuh();
    void editDukuh();
    void addDesa();
    void editDesa();
    void addKecamatan();
    void editKecamatan();
    void kabupaten(bool adding);
    void addLahiran();
    void editLahiran();
    void addPosisi();
    void editPosisi();

    QString carriersNote(const QString& value) const;
    static QString ask(const QString& prompt, const QString& defaultText = {});
    QString dusunTerm() const;

    const LookupMember& member_;
    std::shared_ptr<db::Database> db_;
    std::unique_ptr<db::Recordset> dt_;
    bool syncing_ = false;   // the grid follows the data source, not the other way
    // The row a correction's questions were offered from: it is written back only while it
    // holds that still.
    db::ShownRow shown_;
};

}  // namespace settings
