#pragma once
// The payment transaction form: the tax collector's desk of both programs. The clerk names the
// payer, calls up each bill by its NOP (`Proses`) and takes its payment ("Bayar"); the payments
// since the last zeroing form a batch (`Show`, the running total). A desk's batch holds only the
// payments it took, whatever another desk on the office folder takes meanwhile, and outlives the
// desk: the next desk opened while no other is open takes it over. "Mengenolkan memory" closes
// the batch: with the receipt flag set it prints the numbered receipt (`kWitansi`) first.
//
// Entry from the tax record list: write the NOP into `t_njop`, then call Proses().

#include "common/LayoutsSppt.h"
#include "common/WorkRows.h"
#include "platform/db/Database.h"
#include "platform/ui/Form.h"

#include <QStringList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace ui { class Timer; }

class Isi_BayarNJOP : public ui::Form {
    Q_OBJECT
public:
    Isi_BayarNJOP();

    QComboBox* t_stor = nullptr;      // payer of the batch
    QComboBox* Combo1 = nullptr;      // group key
    QLineEdit* t_tgl = nullptr;
    QLineEdit* t_njop = nullptr;
    QLineEdit* t_nama = nullptr;
    QLineEdit* t_alamat = nullptr;
    QComboBox* t_kelompok = nullptr;
    QLineEdit* t_nwp = nullptr;
    QPushButton* cmd_cari = nullptr;
    QPushButton* cmd_simpan = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label7 = nullptr;         // the bill in large figures
    QGroupBox* Frame2 = nullptr;      // its caption carries the amount to the words
    QCheckBox* c_kwi = nullptr;
    QPushButton* Command1 = nullptr;  // "Mengenolkan memory"
    QLabel* l_jalan = nullptr;        // the running total
    QLabel* e_tung = nullptr;         // the receipt's amount in words
    ui::Timer* Timer1 = nullptr;

    Q_INVOKABLE void Proses();
    Q_INVOKABLE void bersih();
    // The receipt of the batch. True when the receipt was made and the batch zeroed with it;
    // false when it was refused (nothing written, nothing zeroed).
    bool kWitansi();
    // The amount in words of Frame2's caption into e_tung.
    void etung();

    void cmd_simpan_Click();
    void Command1_Click();
    void cmd_cari_Click();
    void c_kwi_Click();
    void Timer1_Timer();
    void t_tgl_KeyDown(int key);

    // The payer list built at load from the payment journal.
    QStringList payers() const;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

private:
    void groupKeyCheck();
    void showTotal();
    db::DatabasePtr db_;
    // This desk's payments in `Show`.
    common::WorkRows batch_{QString::fromUtf8(SpptShow::Table), common::WorkRows::Left::TakenOver};
    std::vector<db::Row> batchRows();
};
