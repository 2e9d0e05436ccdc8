#pragma once
// The tax-rate entry form: the quick entry of a bill (NOP, payer, address, group, tax to pay).
// Enter in the NOP box loads the bill (`pCari`); "Simpan" writes the five values into every
// row of the loaded NOP (or adds a row), "Menghapus" deletes the rows of the loaded NOP. A NOP
// is one bill's: a new one, or a new number for the loaded bill, that another bill holds is told
// and nothing is written; a bill is deleted only as it was loaded.
//
// Entry from the tax record list: show() (its activation runs), write the NOP into `t_njop`,
// then call pCari().

#include "platform/db/Database.h"
#include "platform/ui/Form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace ui { class Timer; }

class Isi_NJOP : public ui::Form {
    Q_OBJECT
public:
    Isi_NJOP();

    QLineEdit* t_njop = nullptr;
    QLineEdit* t_nama = nullptr;
    QLineEdit* t_alamat = nullptr;
    QComboBox* t_kelompok = nullptr;
    QLineEdit* t_nwp = nullptr;
    QLabel* l_nop = nullptr;          // the loaded NOP (never shown)
    QPushButton* cmd_cari = nullptr;
    QPushButton* cmd_hps = nullptr;
    QPushButton* cmd_tambah = nullptr;
    QPushButton* cmd_simpan = nullptr;
    ui::Timer* Timer1 = nullptr;

    // "baru" (no bill loaded) or "ada".
    QString mode() const { return mode_; }

    Q_INVOKABLE void pCari();
    Q_INVOKABLE void bersih();

    void cmd_simpan_Click();
    void cmd_hps_Click();
    void cmd_cari_Click();
    void cmd_tambah_Click();
    void Timer1_Timer();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

private:
    db::DatabasePtr database();
    QString mode_ = QStringLiteral("baru");
    // The rows of the loaded NOP with the five values the form works on, as loaded: "Simpan"
    // writes these rows, and only while they hold those values still; "Menghapus" deletes them
    // only while every field holds what was loaded.
    std::vector<db::ShownRow> shown_;
    db::DatabasePtr db_;
};
