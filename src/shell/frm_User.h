#pragma once
// The user list ("Seting User"): adds, changes and deletes the users of desa.msg `system`,
// with their password, desktop picture, identity display, operator name, role and title
// colour. It stays closed to input until the password gate admits "USER"; the gate then
// shows it and enables Command2, Command1, Command3 and Command4 (in this order), and on a
// refusal or cancel unloads it.

#include <QString>

#include <memory>
#include <vector>

#include "platform/db/ShownRow.h"
#include "platform/ui/Form.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class UserStore;

namespace ui {
class BoundGrid;
}

class frm_User : public ui::Form {
    Q_OBJECT
public:
    frm_User();
    ~frm_User() override;

    // --- Controls (system names) ---
    ui::BoundGrid* DBGrid1 = nullptr;    // the users: fields 0, 11, 3, 4 and 6 (never 2)
    QFrame* panel = nullptr;             // light green panel of the entry boxes
    QLineEdit* txt_user = nullptr;       // user name (masked)
    QLineEdit* Txt_old = nullptr;        // old password (a change)
    QLabel* Label28 = nullptr;           // "Old Password"
    QLineEdit* txt_new = nullptr;        // new password
    QLineEdit* txt_kunci = nullptr;      // new password again
    QLineEdit* txt_file = nullptr;       // desktop picture
    QPushButton* Command5 = nullptr;     // "...": choose the desktop picture
    QComboBox* c_pil = nullptr;          // identity display: "Ya", "Tidak"
    QLineEdit* txt_kasir = nullptr;      // operator name
    QComboBox* txt_aktiv = nullptr;      // role: "Semua", "Penduduk"
    QPushButton* C_OK = nullptr;         // "OK"
    QPushButton* c_batal = nullptr;      // "Batal"
    QPushButton* Command1 = nullptr;     // "Tambah baru"
    QPushButton* Command4 = nullptr;     // "Pembetulan"
    QPushButton* Command3 = nullptr;     // "Hapus"
    QPushButton* Command2 = nullptr;     // "Keluar"; enabled = admitted by the gate
    QPushButton* Command6 = nullptr;     // "Kata Kunci perbagian"
    QPushButton* cmd_kirim = nullptr;    // "Ganti warna huruf Tampilan di Menu Utama"
    QLabel* l_w = nullptr;               // chosen colour as decimal text (hidden)
    QLabel* L_BSO = nullptr;             // "BSO"; "MATI" once a desktop picture was chosen

    // --- Public procedures ---
    void new_PAS();    // save
    void edit_pas();   // check the old password of a change
    void bersih();     // empty the entry

    // --- Event handlers ---
    void Command1_Click();   // Tambah baru
    void Command4_Click();   // Pembetulan
    void Command3_Click();   // Hapus
    void Command2_Click();   // Keluar
    void Command5_Click();   // ...
    void Command6_Click();   // Kata Kunci perbagian
    void cmd_kirim_Click();  // title colour
    void C_OK_Click();
    void c_batal_Click();

    bool admitted() const;
    // The file chooser's filter as the form gives it (parts separated by "|").
    static QString pictureFilter();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildUi();
    void refreshGrid();
    void showError(const QString& what, const std::exception& e);
    std::unique_ptr<UserStore> store_;
    QString lastPicture_;          // the path last chosen in the picture dialog
    bool rowLoaded_ = false;       // edit_pas filled the boxes from the user's row
    // The user's rows as edit_pas showed them: the change writes them only while they hold that.
    std::vector<db::ShownRow> shownUsers_;
};
