#pragma once
// The NIK match list: the residents a partial NIK found (kept in "Template Meninggal"), from
// which the user hands one over to the form that searched: the resident form (l_inde
// "penduduk") or the voter entry (l_inde "KTP", compared in upper case). An opener that only
// shows the numbers sets the flag "mati" and leaves "Masukkan" disabled.
//
// Closing, by any means, enables the form that searched again and empties the candidates.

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

    Q_INVOKABLE void masukPdk();       // hands the current row over to the form that searched

    // Events (tests call them as clicks and keys would).
    void Command5_Click();
    void Command4_Click();
    void DBGrid1_Click();
    void DBGrid1_KeyPress();
    // Reads the candidates again (an opener that wrote them after loading the list).
    Q_INVOKABLE void refresh();

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool voterMode() const;
    ui::Form* target() const;   // the form that searched, when it is loaded
};
