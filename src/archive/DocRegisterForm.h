#pragma once
// The document register form: one design for the fifteen forms that keep the groups of the
// document archive (doc.dll). Each lists its group's registered files (the identity text
// alone), carries "Membuka", "Hapus", "Pembetulan" and "Keluar", and, to the right of the narrow
// window, a file chooser (drive, folder, pattern, files) that the toggle ">" / "<" reveals.
// A double-click on a file registers it; correcting and deleting pass through the password
// gate, which calls benerKe / hapUs back; Mbuka opens the current entry by the family's road.
//
// Each form is one member of the table in DocMembers.cpp (group table, name field of `Seting`,
// family, widths, gate codes) and a one-line subclass named as the system names the form
// (DocRegisterForms.h), so each has its own instance.
//
// Opening: the form is created and shown modeless with nothing written into it first; it
// neither disables nor enables any other window.

#include <QString>

#include <memory>
#include <vector>

#include "platform/ui/Form.h"

class QComboBox;
class QPushButton;

namespace db {
class Database;
class Recordset;
}  // namespace db
namespace ui {
class BoundGrid;
class Timer;
class DriveList;
class FileList;
class FolderList;
}  // namespace ui

namespace archive {

using ui::DriveList;
using ui::FileList;
using ui::FolderList;

// The four families: what the pattern box offers and how an entry is opened.
enum class Family {
    Word,          // word-processor documents
    Spreadsheet,   // workbooks; no pattern box, always "*.xl*"
    Mixed,         // both, each entry with its kind (`Jenis`)
    Program,       // program files, started
};

struct DocMember {
    const char* form;          // the system's name of the form
    Family family;
    const char* table;         // group table of doc.dll
    int nameField;             // `Seting` field of the group's display name; -1: none
    int narrowTwips;           // outer widths of the two states
    int wideTwips;
    int clientWidthTwips;      // the design client area
    int clientHeightTwips;
    const char* editCode;      // gate codes of correction and deletion
    const char* deleteCode;
    int chooserLeftTwips = 6960;   // left of the chooser panel
};

// Every member, in the order of the main menu's "&Dokumentasi", the launcher last.
const std::vector<DocMember>& docMembers();
const DocMember& docMember(const QString& form);   // throws std::out_of_range

// The pattern box of a family, in order, and the item chosen when the box is empty (-1: none).
QStringList familyPatterns(Family family);
int familyDefaultPattern(Family family);

class DocRegisterForm : public ui::Form {
    Q_OBJECT
public:
    explicit DocRegisterForm(const DocMember& member);
    ~DocRegisterForm() override;

    const DocMember& member() const { return member_; }

    // --- Controls (system names) ---
    QPushButton* Command1 = nullptr;   // "Pembetulan" ("Membuka" in the mixed family)
    QPushButton* Command2 = nullptr;   // "Hapus"
    QPushButton* Command3 = nullptr;   // "Membuka" ("Pembetulan" in the mixed family)
    QPushButton* Command4 = nullptr;   // "Keluar"
    QPushButton* Command5 = nullptr;   // width toggle: ">" narrow, "<" wide
    ui::BoundGrid* DBGrid1 = nullptr;  // the group's entries, one column (`Uraian`)
    DriveList* Drive1 = nullptr;
    FolderList* Dir1 = nullptr;
    QComboBox* Combo1 = nullptr;       // file patterns; none in the spreadsheet family
    FileList* File1 = nullptr;
    ui::Timer* Timer1 = nullptr;       // 150 ms: the file list follows folder and pattern

    // The button captioned "Membuka" / "Pembetulan" (their control names swap in the mixed
    // family).
    QPushButton* openButton() const;
    QPushButton* editButton() const;

    // The record set behind the list (Data1); its current row is the list's.
    db::Recordset* Data1() const { return dt_.get(); }

    // --- Public procedures (called back by the password gate, and by the form itself) ---
    Q_INVOKABLE void benerKe();   // correct the current entry's identity text
    Q_INVOKABLE void hapUs();     // delete the current entry
    Q_INVOKABLE void Mbuka();     // open the current entry

    // --- Events ---
    void Membuka_Click();        // Command3 (Command1 in the mixed family)
    void Pembetulan_Click();     // Command1 (Command3 in the mixed family): the gate
    void Command2_Click();       // "Hapus": the gate
    void Command4_Click();       // "Keluar"
    void Command5_Click();       // width toggle
    void DBGrid1_DblClick();
    void File1_DblClick();       // registers the selected file
    void Dir1_Change();          // mixed family: the file list follows at once
    void Drive1_Change();
    void Timer1_Timer();

    // Width of the window in twips as the toggle sets it (outer width of the design).
    int widthTwips() const;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

private:
    void build();
    void buildChooser(int leftPx);
    void setWide(bool wide);
    void openData();
    void refreshList(bool keepCurrent);
    void gridRowSelected(long long index);
    void askGate(const char* code);
    QString pattern() const;   // what the file list is given
    QString field(int pos) const;   // of the current row; "" when none or unreadable

    // The three roads of opening; `lokasi` as stored, `path` the file on this machine.
    void openAsDocument(const QString& lokasi, const QString& path);
    void openAsWorkbook(const QString& lokasi, const QString& path, const QString& lembar);
    void startAsProgram(const QString& path);
    // The common head: the file of the current entry, or the not-found message and "".
    QString existingFile(const QString& lokasi);

    const DocMember& member_;
    std::shared_ptr<db::Database> db_;
    std::unique_ptr<db::Recordset> dt_;
    bool syncing_ = false;         // the grid follows the record set, not the other way
    bool deleteAsked_ = false;     // "Hapus" was pressed on this instance
};

}  // namespace archive
