#pragma once
// The NIK match list: the residents a partial NIK found, from which the user hands one over to
// the form that searched: the resident form (mode "penduduk") or the voter entry ("KTP",
// compared in upper case). An opener that only shows the numbers (the death and departure
// forms) opens it in the mode "mati" and "Masukkan" stays disabled.
//
// The opener writes its candidates into "Template Meninggal" and calls showFor: the list shows
// the candidates this program wrote (nik::writtenCandidates), so what a look-up of another
// program on the folder writes there, or a later look-up, changes nothing here. The list
// serves one opener at a time: a look-up by another form takes it over, and the form that was
// waiting for it is enabled again (its look-up has ended). Closing, by any means, enables the
// form that opened the list and empties the scratch table.

#include <QPointer>
#include <QString>

#include "platform/ui/Form.h"

class QLabel;
class QPushButton;
namespace ui { class BoundGrid; }

class frm_isipendudukktp : public ui::Form {
    Q_OBJECT
    Q_PROPERTY(QString dt_tempKTPTag MEMBER dt_tempKTPTag)
public:
    frm_isipendudukktp();
    ~frm_isipendudukktp() override;

    ui::BoundGrid* DBGrid1 = nullptr;  // INDUK, NO KTP, NAMA of "Template Meninggal"
    QPushButton* Command5 = nullptr;   // "Masukkan": disabled until a row is clicked
    QPushButton* Command4 = nullptr;   // "Keluar"
    QLabel* l_inde = nullptr;          // "penduduk" or "KTP"
    QString dt_tempKTPTag;             // "mati": view only

    // Shows the candidates now in "Template Meninggal" for `opener` (nullptr: the form named by
    // l_inde) in `mode` ("penduduk", "KTP" or "mati").
    Q_INVOKABLE void showFor(QWidget* opener, const QString& mode);
    Q_INVOKABLE void masukPdk();       // hands the current row over to the form that searched

    // Events (tests call them as clicks and keys would).
    void Command5_Click();
    void Command4_Click();
    void DBGrid1_Click();
    void DBGrid1_KeyPress();
    // Takes a copy of the candidates now in "Template Meninggal".
    Q_INVOKABLE void refresh();

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool voterMode() const;
    QWidget* target() const;    // the form that searched, when it is loaded
    QPointer<QWidget> opener_;  // the form that opened the list; none: by l_inde
};
