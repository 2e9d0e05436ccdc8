#pragma once
// The travel certificate ("Surat Keterangan Bepergian") of the resident shown on the resident
// form: purpose, destination, days of validity, the signing official and up to five companions
// of the traveller's own family card.
//
// Entry (skb_st of the resident form, before the dialog is shown): the dynamic property
// "dt_pendudukTag" holds the traveller's family-card number and l_index the letter key "Pergi".
// A companion is handed over by the resident picker in mode "Pergi": it writes the register
// number into the property "dt_tempTag", calls prosesIkut() and shows the dialog.
//
// The companion list is the dialog's own (in memory, empty at every opening and gone at
// closing), edited and pruned in its grid. keRja() refuses more than five companions and a
// missing template before anything is written; then the merge fields, the resident block and
// the letter number are written in one transaction by the resident form's s_pergi, which prints
// the number it takes.

#include "platform/ui/Form.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui { class BoundGrid; }
namespace db {
class Database;
using DatabasePtr = std::shared_ptr<Database>;
}

class frm_datapergi : public ui::Form {
    Q_OBJECT
    Q_PROPERTY(QString dt_pendudukTag MEMBER dt_pendudukTag)
    Q_PROPERTY(QString dt_tempTag MEMBER dt_tempTag)
public:
    frm_datapergi();
    ~frm_datapergi() override;

    QLineEdit *txt_keperluan = nullptr, *txt_catatan = nullptr, *txt_hari = nullptr;
    QLabel *l_awal = nullptr, *l_akir = nullptr, *Label4 = nullptr, *l_index = nullptr;
    QComboBox *Combo2 = nullptr, *Combo1 = nullptr, *Combo3 = nullptr;   // position, name, NIP
    QPushButton *Command8 = nullptr, *Command2 = nullptr, *Command1 = nullptr;
    ui::BoundGrid* DBGrid1 = nullptr;   // the companions

    QString dt_pendudukTag;   // the traveller's family-card number
    QString dt_tempTag;       // register number of the resident just handed over

    // Companion rows carry the register's field order: 0 "a" + register number, 1-10 and 13-30
    // as registered, 12 the age text ("N Th"), 47 the name of the position in the family.
    enum : int { CompanionFields = 48, Usia = 12, Hubungan = 47 };
    long long companionCount() const;
    std::vector<QVariant> companion(long long row) const;

    Q_INVOKABLE void keRja();
    Q_INVOKABLE void prosesIkut();

    void Combo2_Click();
    void Command1_Click();   // "Berlanjut"
    void Command2_Click();   // "Kembali"
    void Command8_Click();   // "Masukkan data pengikut"
    void txt_hari_KeyUp();   // the end date follows the day count

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

private:
    void clearCompanions();
    bool opened_ = false;   // the first activation of this opening has proposed the defaults
    // The register and the names of the positions in the family, read at the first hand-over
    // and kept while the dialog is open (one opening of the register costs more than the
    // look-up itself).
    db::DatabasePtr register_;
    QStringList positions_;
    bool positionsRead_ = false;
    void showCount();
};
