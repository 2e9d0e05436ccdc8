#pragma once
// "Seting": the village identity in the settings row (region names and codes, letterhead
// lines, address, postcode, telephone, letter code, district code, the seven officials and
// their staff numbers), edited through bound boxes that are written back when the user leaves
// the form for another window of the program and when the form closes (or saveBound() is
// called): the boxes he changed, while their fields hold what the boxes showed
// (common::BoundRow). The region names are picked in a cascade province -> regency ->
// district -> village from the shipped region tables; a code typed beside a level and
// confirmed with Enter fills that level's name.

#include "common/BoundRow.h"
#include "platform/ui/Form.h"

#include <utility>
#include <vector>

#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace db { class Row; }

class frm_setsystem : public ui::Form {
    Q_OBJECT
public:
    frm_setsystem();
    ~frm_setsystem() override;

    // --- Region rows: term label, code box, pick list, bound box ---
    QLabel *Label1, *Label2, *Label3, *Label4;
    QLineEdit *l_kprop, *l_kkab, *l_kkec, *l_kdes;
    QComboBox *Combo4, *Combo5, *Combo6, *Combo7;
    QLineEdit *Text1, *Text2, *Text3, *Text4;   // Propinsi, Kabupaten, Kecamatan, Desa
    // --- Other bound boxes ---
    QLineEdit *Text5, *Text6, *Text7, *Text24, *Text15, *Text23;
    QLineEdit *Text8, *Text9, *Text10, *Text11, *Text12, *Text13, *Text14;   // officials
    QLineEdit *Text16, *Text17, *Text18, *Text19, *Text20, *Text21, *Text22;  // staff numbers
    QComboBox* Combo2;        // `IKET6`: two blanks or "Pj"
    QLabel *Label8, *Label17;
    QComboBox *Combo1, *Combo3;   // region terms in use (kept by the region-terms tool)
    QPushButton *Command1, *Command2, *Command3, *Command4, *Command5;

    // Derives the codes from the names and refreshes the lists.
    Q_INVOKABLE void KodLok();

    void Combo4_Click();
    void Combo5_Click();
    void Combo6_Click();
    void Combo7_Click();
    void kodeEnter(QLineEdit* box);   // Enter in one of the four code boxes
    void istilahDiubah(QComboBox* box);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();

    // Writes the bound boxes the user changed into the settings row. False (after telling the
    // user) when the row cannot hold them, or another program changed one of their fields since
    // it was shown (the row is then shown again, his typing kept).
    bool saveBound();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Unload(int& cancel) override;

private:
    bool codesShown_ = false;   // KodLok has given the codes of the names shown
    std::vector<std::pair<QWidget*, int>> bound() const;
    bool haveKodeWilayah() const;
    std::vector<db::Row> kodeWilayah(int fields) const;
    common::BoundRow row_;           // the settings row as the bound boxes show it
    QString loadFailure_;            // why the settings row could not be read at load
    bool damaged_ = false;           // the settings file lacks the row's table or fields
};
