#pragma once
// The small windows of the books: the digit settings (Frm_Setdigitbuku), the report categories
// (frm_setaperk), the budget plan (frm_rencbk), last year's remainder with the book year
// (Frm_Saldokas) and the year-end resets (frm_perkreset).

#include "platform/ui/Form.h"

#include "platform/db/Database.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class BoundGrid;
class Timer;
}  // namespace ui

// "Seting Digit Pembukuan": `setting` fields 1 and 2, kept as typed.
class Frm_Setdigitbuku : public ui::Form {
    Q_OBJECT
public:
    Frm_Setdigitbuku();
    QLineEdit* Text1;        // "Digit Laporan Global"
    QLineEdit* Text2;        // "Digit Laporan Bagian"
    QPushButton* Command1;   // "Simpan"
    void Command1_Click();

protected:
    void Form_Activate() override;

private:
    bool opened_ = false;
    db::ShownRow shown_;   // the settings row as the boxes were filled from it (or as last saved)
};

// "Seting Perkiraan": the categories of "Set Alokasi" in a grid, edited in place.
class frm_setaperk : public ui::Form {
    Q_OBJECT
public:
    frm_setaperk();
    ui::BoundGrid* DBGrid1;

protected:
    void Form_Load() override;

private:
    db::DatabasePtr books_;
};

// "Perencanaan Anggaran": number, name and budget of every account, edited in place.
class frm_rencbk : public ui::Form {
    Q_OBJECT
public:
    frm_rencbk();
    ui::BoundGrid* DBGrid1;
    ui::Timer* Timer1;
    void Timer1_Timer();

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

private:
    db::DatabasePtr books_;
};

// "Seting Saldo Tahun Lalu": the book year and last year's remainder of `setting`.
class Frm_Saldokas : public ui::Form {
    Q_OBJECT
public:
    Frm_Saldokas();
    QLabel* Label1;       // "Tahun Buku"
    QLineEdit* Text1;     // `Tahun Buku`
    QLabel* l_utext2;     // names the remainder
    QLineEdit* Text2;     // `User`, the remainder
    QLabel* l_text2;      // the remainder grouped
    ui::Timer* Timer1;
    void Timer1_Timer();
    // Writes both boxes back; false (with a message) when refused.
    bool writeBack();

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

private:
    QString storedYear_;   // the boxes as last shown or saved
    QString storedUser_;
    db::ShownRow shown_;   // the settings row as the boxes were filled from it (or as last saved)
};

// "Reset Perkiraan": the three resets of the year end, each behind a question and a dated copy.
class frm_perkreset : public ui::Form {
    Q_OBJECT
public:
    frm_perkreset();
    QPushButton* Command1;   // "Menghapus semua Perkiraan"
    QPushButton* Command2;   // "Mengosongkan semua nilai Anggaran Perkiraan"
    QPushButton* Command3;   // "Mengosongkan semua Saldo dan transaksi Perkiraan harian"
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

private:
    void run(QPushButton* button, void (*reset)(db::Database&));
};
