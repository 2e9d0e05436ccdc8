#pragma once
// "Perintah": the menu term and the command of the general administration program, kept in
// comapl.dll `Menu`. Only the first row of boxes is bound (Text1 the term, Text2 the command);
// the other boxes are there for later terms and keep "--Kosong--". An edit of a bound box is
// stored in the current row when the row is left or the form closes, only while the row holds
// still, in that field, what the box was filled with.
//
// The main window loads this form without showing it to read the caption of its letters item
// from the row the form stands on (menuCaption()).

#include <QString>

#include <array>
#include <memory>
#include <optional>

#include "platform/db/ShownRow.h"
#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace db {
class Recordset;
}

class frm_setcomapl : public ui::Form {
    Q_OBJECT
public:
    frm_setcomapl();
    ~frm_setcomapl() override;

    // --- Controls (system names) ---
    QLabel* Label1 = nullptr;                  // "Istilah MENU"
    QLabel* Label2 = nullptr;                  // "PERINTAH Pemanggilan Aplikasi"
    std::array<QLineEdit*, 23> Text{};         // Text[1] .. Text[22]; odd: terms, even: commands
    QLabel* l_data = nullptr;                  // caption of the data control: "Menu"
    QPushButton* cmd_first = nullptr;          // the data control's arrows
    QPushButton* cmd_prev = nullptr;
    QPushButton* cmd_next = nullptr;
    QPushButton* cmd_last = nullptr;

    // The data source on comapl.dll `Menu`; nullptr when the file could not be opened.
    db::Recordset* Data1() const { return data1_.get(); }

    // Field 26 (the menu term) of the current row; nullopt when there is no row or no value.
    std::optional<QString> menuCaption() const;

    // Reads the rows again (after writes by others), keeping the current row.
    void requery();

    // Stores the bound boxes in the current row when they differ from it. False (after telling
    // the user) when the row cannot hold them.
    bool saveBound();

    // Moves the data control (storing the bound boxes first).
    void moveFirst();
    void movePrevious();
    void moveNext();
    void moveLast();

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

private:
    void showRow();
    void move(void (frm_setcomapl::*step)());
    void stepFirst();
    void stepPrevious();
    void stepNext();
    void stepLast();
    std::unique_ptr<db::Recordset> data1_;
    QString loadFailure_;          // why comapl.dll could not be read at load
    QString shownTerm_, shownCommand_;   // what the two bound boxes held when last shown
    db::ShownRow shown_;                 // the current row as they were filled from it
};
