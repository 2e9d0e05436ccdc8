#pragma once
// The phone book (objectName "Telpon", caption "Daftar Nomor Telepon"): the list of
// telepon.mdb `Telepon` in a grid, found by number, name or address while the user types,
// corrected and deleted row by row, printed and copied into a new workbook. New rows come from
// the entry form Telpon_isi.

#include "platform/ui/Form.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;

namespace db { class Database; }
namespace ui { class BoundGrid; }

class Telpon : public ui::Form {
    Q_OBJECT
public:
    Telpon();
    ~Telpon() override;

    QComboBox* Combo1 = nullptr;      // "Nomor", "Nama", "Alamat"
    QLineEdit* Txt_cari = nullptr;
    ui::BoundGrid* DBGrid1 = nullptr;
    QPushButton* Command3 = nullptr;  // "Tambah Data"
    QPushButton* Command2 = nullptr;  // "Membetuli"
    QPushButton* Command1 = nullptr;  // "Hapus"
    QPushButton* Picture1 = nullptr;  // "Cetak"
    QPushButton* Picture2 = nullptr;  // "transfer"
    QPushButton* Command4 = nullptr;  // "Keluar"
    QProgressBar* ProgressBar1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* panel7 = nullptr;         // status panel 7: the date line

    // The database the grid shows; nullptr when telepon.mdb could not be opened.
    std::shared_ptr<db::Database> database() const { return db_; }
    // Reads the rows again and makes the last one current (after an entry was added).
    void refreshAfterAdd();

    // Search as a key is released in the search box (Enter: Qt::Key_Return).
    void Txt_cari_KeyUp(int key);
    void Command2_Click();   // correction
    void Command1_Click();   // deletion
    void Command3_Click();   // the entry form
    void Picture1_Click();   // printout
    // Copies the list into a new workbook (sheet "No.Telp") and opens it; the file written,
    // empty when it could not be written.
    QString Picture2_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showAgain(long long at);
    bool opened_ = false;   // the search field has been proposed once
    std::shared_ptr<db::Database> db_;
};
