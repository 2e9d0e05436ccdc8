#pragma once
// The quick name search: every resident whose name begins with the typed text, listed for the
// user to open one in the resident form. The list is a bound query on the register (an index
// range on the name) held by the grid alone: no scratch table is written, so an arrival that is
// collecting its followers in "Template Pendatang" is never touched.
//
// Callers that run the search at once show the window, write the name into Text1 and call
// prosesCari(); the birth form also writes "mati" into Data1Tag, which makes the list look-only.

#include <QString>

#include <memory>

#include "platform/ui/Form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace db {
class Database;
using DatabasePtr = std::shared_ptr<Database>;
}  // namespace db
namespace ui {
class BoundGrid;
}

class frm_Caricepat : public ui::Form {
    Q_OBJECT
    // Other subsystems' forms set the mode flag by name.
    Q_PROPERTY(QString Data1Tag MEMBER Data1Tag)
public:
    frm_Caricepat();
    ~frm_Caricepat() override;

    QLineEdit* Text1 = nullptr;
    QCheckBox* Check1 = nullptr;     // "Atomatis lihat setiap > 3 huruf"
    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr; // "Masukkan ke rincian Penduduk"
    ui::BoundGrid* DBGrid1 = nullptr;

    // Mode flag: "mati" = look only (opened from the birth form); anything else = normal.
    QString Data1Tag;

    // --- public procedures ---
    Q_INVOKABLE void prosesCari();   // list the residents whose name begins with Text1
    Q_INVOKABLE void bersih();       // empty the list
    Q_INVOKABLE void isiP();         // open the current row in the resident form

    // --- event handlers (tests call them as the events would) ---
    void Text1_KeyUp(int key);
    void Text1_Change();
    void Check1_Click();
    void DBGrid1_Click();
    void DBGrid1_KeyPress();
    void Command1_Click() { isiP(); }

    // Rows listed now.
    long long rowCount() const;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

private:
    db::DatabasePtr penduduk_;   // the register, opened at the first search
};
