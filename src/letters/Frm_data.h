#pragma once
// The letter-data dialog: the purpose, note, validity, number and signer of a resident letter,
// and up to six values of the letter's own (a second person can be taken from the resident
// picker). A letter menu item of the resident form opens it, writes the letter key into
// l_index, the caption, the prompts and rows, and the proposed number (LetterMenu.h).
//
// "Berlanjut" runs keRja: the letter's template is tested first (a missing one gives the
// letter's message and writes nothing); the number and the three texts are handed to the
// resident form (l_nosurat, its purpose / note / day-count slots), the dialog's fields become
// the letter in hand (residentmerge::inHand), the resident form's isiword adds the resident
// block and the producer of the key takes the number and shows the letter; the dialog closes.
//
// The resident form is disabled while the dialog is loaded. Every activation (first showing,
// return from the picker) resets the signer to the village head and the day count to its
// default.

#include <QDate>
#include <QString>
#include <QStringList>

#include "platform/ui/Form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QPlainTextEdit;
class QPushButton;
class QWidget;

class Frm_data : public ui::Form {
    Q_OBJECT
public:
    Frm_data();
    ~Frm_data() override;

    QLabel* Label1 = nullptr;            // "Keperluan"
    QPlainTextEdit* txt_keperluan = nullptr;
    QLabel* Label2 = nullptr;            // "Catatan"
    QPlainTextEdit* txt_catatan = nullptr;
    QPushButton* Command2 = nullptr;     // "Kembali"
    QPushButton* Command1 = nullptr;     // "Berlanjut"
    QLabel* Label3 = nullptr;            // validity prompt; the day box and l_awal over its blanks
    QLineEdit* txt_hari = nullptr;       // days of validity
    QLabel* l_awal = nullptr;            // first day (today, fixed at load)
    QLabel* Label6 = nullptr;            // "s.d"
    QLabel* l_akir = nullptr;            // last day
    QLabel* Label13 = nullptr;           // "No.Surat"
    QLineEdit* txt_nosurat = nullptr;    // letter number
    QLabel* Label12 = nullptr;           // "Penanggung jawab"
    QComboBox* Combo2 = nullptr;         // signer's position
    QComboBox* Combo1 = nullptr;         // signer's name (follows Combo2)
    QComboBox* Combo3 = nullptr;         // signer's staff number (follows Combo2)
    QWidget* personSection = nullptr;    // heading and the six rows
    QLabel* Label10 = nullptr;           // "Data calon Suami/Istri"
    QLabel* Label5 = nullptr, *Label11 = nullptr, *Label4 = nullptr, *Label8 = nullptr,
          *Label7 = nullptr, *Label9 = nullptr;   // prompts of rows 1 to 6
    QLineEdit* tpas1 = nullptr, *tpas2 = nullptr, *tpas3 = nullptr, *tpas4 = nullptr,
             *tpas5 = nullptr, *tpas6 = nullptr;
    QPushButton* CAri = nullptr;         // "Mencari" beside row 1
    QPushButton* Command3 = nullptr;     // "Mencari" beside row 3
    QLabel* l_index = nullptr;           // letter key (hidden)

    // The number the letter menu proposed; the letter prints the number taken unless the user
    // changed this one.
    QString proposedNumber;

    // Rows of the person section the letter shows (0: none; the section is hidden).
    void setPersonRows(int rows);
    int personRows() const { return personRows_; }

    Q_INVOKABLE void keRja();
    void Command1_Click();   // "Berlanjut": the day-count check, then keRja
    void Command2_Click();   // "Kembali"
    void CAri_Click();
    void Command3_Click();
    void Combo2_Click();
    void updateEnd();        // l_akir from txt_hari

    // The fifteen letter keys and the producer each calls, in the order they are tested.
    static const QStringList& keys();
    static QString producerOf(const QString& key);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The purpose and notes boxes stand over places of the layout 495 twips high; while the
    // user works in one it is 1500 twips high, over the rows below it.
    void placeBox(QPlainTextEdit* box, bool grown);
    // A press on the grown part of a box, over a box it covers (`at` in the dialog): that box,
    // else none. The grown box gives way to it and hands it the press.
    QWidget* coveredTaker(QPlainTextEdit* box, QPoint at);
    bool giveWay(QPlainTextEdit* box, QWidget* pressed, QMouseEvent* press);
    // The day box and the first day stand over the blanks of the validity prompt.
    void placeValidity();
    void enterIn(QWidget* box);
    bool dayCountGiven();
    void openPicker(const char* mode);
    QLineEdit* row(int n) const;
    int personRows_ = 0;
    bool opened_ = false;   // the first activation of this opening has proposed the defaults
    QDate start_;
    QWidget* keperluanPlace_ = nullptr;
    QWidget* catatanPlace_ = nullptr;
};
