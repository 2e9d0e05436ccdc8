#pragma once
// "Transaksi memasukkan journal": the journal entry form. Lines of one entry (date, voucher
// type and number, account, description, side, amount) are added to the open entry
// (pembukuan.mdb `Transaksi`) and posted together into `Jurnal` and the month columns of their
// accounts by "Simpan"; a receipt can be printed for a cash-out ("KK") entry; the second grid
// lists the posted lines of the voucher type (its own rows of the display copy Pembkshow.mdb,
// beside those of the journals of other programs).
//
// The form works on its own lines only (books::OpenEntry): lines of a journal of another program
// still open are left alone and told once at the opening; lines left by a journal whose program
// ended can be taken over or removed, or left (not asked about again in the journal opened
// afresh after a posting). A voucher number those lines hold is never proposed.
//
// Entry: the menu only shows the form; its activation sends the user through the password gate
// (code "isijornal") unless `l_ckun` holds the gate's mark, which the gate (and posting, before
// it shows the form again) writes before showing it.

#include "platform/ui/Form.h"

#include <memory>
#include <set>

#include "books/Money.h"
#include "platform/db/Database.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace books {
class OpenEntry;
}
namespace common {
class WorkRows;
}
namespace ui {
class BoundGrid;
class DatePicker;
class Timer;
}  // namespace ui

class isi_jornal : public ui::Form {
    Q_OBJECT
public:
    isi_jornal();
    ~isi_jornal() override;

    // --- Entry fields ---
    ui::DatePicker* Txt_tgl;   // date of the entry ("dd-mm-yyyy")
    QComboBox* Txt_bukti;      // voucher type (list from "Bukti Pembukuan", or typed)
    QComboBox* Combo1;         // disabled: the side letter of each voucher type
    QLineEdit* txt_nombuk;     // voucher number
    QLineEdit* txt_perk;       // account number of the line
    QLineEdit* txt_uraian;     // description
    QComboBox* txt_alokasi;    // side: "Debet" / "Kredit"
    QLineEdit* txt_nilai;      // amount
    // --- Display labels ---
    QLabel* Label10;           // the amount as typed, grouped
    QLabel* Lbl_nmperk;        // name of the last account looked up
    QLabel* lbl_saldoD;        // its debit total, plain
    QLabel* Lbl_dispDebet;     // the same, "#,#"
    QLabel* lbl_saldoK;        // its credit total, plain
    QLabel* lbl_dispkredit;    // the same, "#,#"
    QLabel* Jdebet;            // debit total of the open entry, plain
    QLabel* JKredit;           // credit total of the open entry, plain
    QLabel* lbl_kop1;
    QLabel* Lbl_Kop2;
    QLabel* l_cbuk;            // hidden: the voucher type last chosen from the list
    QLabel* l_ckun;            // hidden: the gate's mark
    QLabel* dsr_etung;         // hidden: the receipt's amount
    QLabel* e_tung;            // hidden: the receipt's amount in words
    QCheckBox* Check1;         // "Tampil perBulan"
    ui::BoundGrid* DBGrid1;    // the open entry
    ui::BoundGrid* DBGrid2;    // the voucher view (display copy)
    // --- Buttons ---
    QPushButton* baru;
    QPushButton* CAri;
    QPushButton* cmd_benar;
    QPushButton* Simpan;
    QPushButton* Com_cetak;
    QPushButton* Batal;
    QPushButton* keluar;
    ui::Timer* Timer1;

    // --- Public procedures ---
    Q_INVOKABLE void Proses();       // account look-up of txt_perk
    Q_INVOKABLE void is_Benar();     // adds the typed line to the open entry
    Q_INVOKABLE void Runom();        // zero-fills the voucher number
    Q_INVOKABLE void ProsesBukti();  // rebuilds the voucher view
    Q_INVOKABLE void Save();         // posts the open entry
    Q_INVOKABLE void kWitansi();     // prints the receipt of the open entry

    // Handlers, public for tests.
    void Timer1_Timer();
    void Txt_bukti_Click();
    void Check1_Click();
    void Batal_Click();
    void keluar_Click();
    void baru_Click();
    void CAri_Click();
    void DBGrid1_AfterUpdate();

    // The running totals of the open entry (what Jdebet / JKredit show; nothing while they
    // cannot be counted).
    books::Money totalDebit() const { return debit_; }
    books::Money totalCredit() const { return credit_; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void wireKeys();
    void dateEnter();
    void typedVoucherType();
    void nombukEnter();
    bool voucherTaken(bool fromAccountBox);
    void sideCheck();
    void leaveWithEsc();
    void openPicker();
    void refreshTotals();
    void showTotals();
    bool checkedBeforePosting();
    void tellNothingToPost();
    void tellLinesGone(long long gone);
    books::OpenEntry& entry();
    void otherLines();
    void continueVoucher();
    QString ownMark() const;
    db::DatabasePtr books();
    db::DatabasePtr showDb();

    db::DatabasePtr books_;
    db::DatabasePtr show_;
    std::unique_ptr<books::OpenEntry> entry_;   // from the first opening past the gate
    std::unique_ptr<common::WorkRows> view_;    // its rows of the voucher view (Pembkshow.mdb)
    bool othersTold_ = false;      // the other journals' lines are looked at once per opening
    long long knownOpen_ = 0;      // lines of other open journals the clerk was told of
    std::set<std::pair<qint64, QString>> leftAlone_;   // left lines the clerk left (Batal): rowid, mark
    books::Money debit_ = 0;
    books::Money credit_ = 0;
    bool totalsKnown_ = true;      // false: too large, or the lines could not be read
    bool totalsTooLarge_ = false;  // a side's sum is past what an amount holds
    bool viewRefused_ = false;     // the last rebuild of the voucher view failed, and was told
    bool justPosted_ = false;      // opened again by a posting, until its activation is done
    bool viewHeld_ = false;        // a refused rebuild is told by the activation's last one
};
