#pragma once
// "Isi Perkiraan baru": adds an account to the chart of accounts (number, name, opening balance
// on its side, report category, budget) and deletes the accounts of a number. Opened from the
// menu past the finance password, by F2 in the journal's account box, and by the journal's
// "Perk. Baru", which puts it into the journal mode (setJournalMode): it then closes once an
// account is saved. A number another account holds is refused at saving with what was typed
// kept; the look-up and the insert are one transaction (books::addAccount).

#include "platform/ui/Form.h"

#include "platform/db/Database.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui { class Timer; }

class Frm_IsiPerk : public ui::Form {
    Q_OBJECT
public:
    Frm_IsiPerk();
    ~Frm_IsiPerk() override;

    QLabel* Label1;            // "Isi Perkiraan Baru"
    QLineEdit* txt_nomor;
    QPushButton* Command1;     // "Lihat Perk"
    QLineEdit* TXT_NAMA;
    QLineEdit* txt_saldo;
    QComboBox* txt_alokasi;    // "Debet" / "Kredit"
    QComboBox* txt_laporan;    // the categories of "Set Alokasi"
    QLineEdit* txt_rencana;
    QGroupBox* Frame1;         // its title "JOURNAL" marks the journal mode
    QPushButton* Command3;     // "Kembali"
    QPushButton* Batal;        // "Hapus Perk"
    QPushButton* Simpan;       // "Simpan Perk"
    ui::Timer* Timer1;

    // What the journal's "Perk. Baru" does right after showing it.
    void setJournalMode();
    bool journalMode() const;

    void Timer1_Timer();
    void Simpan_Click();
    void Batal_Click();

protected:
    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sideAsked();
    db::DatabasePtr books();
    bool numberTaken();
    db::DatabasePtr books_;
};
