#pragma once
// The family card view: one family card with the head of family above, its members in a grid,
// the chosen member's details and photo beside it, and the prints of the card.
//
// Entry with a card number (every caller that knows the card; another subsystem reaches the
// view by name through menutargets::get("Frm_RincianKK")):
//
//   ui::Form* kk = menutargets::get("Frm_RincianKK");         // the one instance, loaded
//   kk->findChild<QLabel*>("l_inde")->setText(noKK);          // 1. the card number
//   kk->setProperty("dt_keyTag", "Noadm");                    // 2. deaths and departures only
//   kk->show();                                               // 3. activation: no prompt
//   QMetaObject::invokeMethod(kk, "RinciKK");                 // 4. loads the card
//
// The number goes in before the view is shown, so the activation finds it and asks for none.
// "Noadm" lets the next change of head open the member without the population password; it is
// set only by code and lives as long as this instance (a closed view forgets it). RinciKK
// loads the card whatever the grid held before, so it may also be called on an open view.
// The bare opening (main menu) only shows the view: it then asks for a number itself.
//
// The family grid is the view's own: the members' rows are held in memory (the layout of
// "Template Penduduk", names as the grid binds them), in ascending order of the sort key in
// field 0, and read by every procedure below; nothing of this form writes the register.

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

#include "common/FormFiles.h"
#include "platform/ui/Form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Menu_Utama;

namespace db {
class Database;
}
namespace ui {
class BoundGrid;
class CheckBox3;
class PictureBox;
class Timer;
}  // namespace ui

class Frm_RincianKK : public ui::Form {
    Q_OBJECT
    Q_PROPERTY(QString dt_keyTag MEMBER dt_keyTag)
public:
    Frm_RincianKK();
    ~Frm_RincianKK() override;

    // --- Header ---
    QLabel* l_judul1 = nullptr;   // "DATABASE KARTU KELUARGA"; a click asks for another card
    QLabel* L_NOKK = nullptr;     // the card number shown; a click asks for another card
    QLabel* Label19 = nullptr, *l_namakk = nullptr;
    QLabel* Label12 = nullptr, *l_alamatkk = nullptr;
    QLabel* Label13 = nullptr, *l_desakk = nullptr;
    QLabel* Label14 = nullptr, *l_keckk = nullptr;
    QLabel* Label15 = nullptr, *l_kabkk = nullptr;
    QLabel* Label20 = nullptr, *l_prokk = nullptr;
    QLabel* Label21 = nullptr, *l_kodekk = nullptr;
    ui::PictureBox* Image2 = nullptr;   // the head's photo

    // --- Family grid ---
    ui::BoundGrid* DBGrid1 = nullptr;

    // --- Member panel ---
    QLineEdit* l_nama = nullptr;     // name with titles
    QLineEdit* l_kelamin = nullptr;  // NIK
    QLineEdit* l_usia = nullptr;     // birth date and age
    QLineEdit* l_agama = nullptr;
    QLineEdit* l_kerja = nullptr;
    QLineEdit* l_alamat = nullptr;
    QLineEdit* l_ortu = nullptr;
    QLineEdit* Text6 = nullptr;      // register number
    QLineEdit* Text5 = nullptr;      // place of birth
    QLineEdit* Text4 = nullptr;      // sex
    QLineEdit* Text3 = nullptr;      // blood group
    QLineEdit* Text2 = nullptr;      // marital status
    QLineEdit* Text1 = nullptr;      // education
    QLineEdit* Text7 = nullptr;      // validation mark of the current row
    ui::PictureBox* Image1 = nullptr;

    // --- Search ---
    QLineEdit* Txt_cari = nullptr;
    QComboBox* Combo1 = nullptr;     // names of the search columns
    QComboBox* Combo2 = nullptr;     // their field numbers, same positions

    // --- Output ---
    ui::CheckBox3* Check1 = nullptr; // the prints name a responsible person (0, 1, 2 greyed)
    QComboBox* Combo4 = nullptr;     // that person; enabled by the timer while Check1 is ticked

    // --- Buttons ---
    QPushButton* c_kk = nullptr;       // "Cetak KK"
    QPushButton* Command1 = nullptr;   // "Blanko Permohonan KK"
    QPushButton* Command2 = nullptr;   // "Pembetulan Data"
    QPushButton* Command3 = nullptr;   // "Profil Warga"
    QPushButton* Command5 = nullptr;   // "Chek KTP"
    QPushButton* Command4 = nullptr;   // "Keluar"

    // --- State ---
    QLabel* l_inde = nullptr;          // the card number requested (input of RinciKK)
    ui::Timer* Timer1 = nullptr;       // 150 ms: member panel, L_NOKK and Combo4
    QString dt_keyTag;                 // "Noadm": change of head without the password

    // --- Public procedures ---
    Q_INVOKABLE void RinciKK();    // loads the card of l_inde into the grid and the header
    Q_INVOKABLE void new_noKK();   // asks for another card and shows it
    Q_INVOKABLE void GantiKK();    // change of head: password gate, or direct after "Noadm"
    Q_INVOKABLE void proseskk();   // opens the current member in the resident form
    Q_INVOKABLE void PROFILe();    // biodata sheet of the current member

    // --- Event handlers (tests call them as clicks, keys and ticks would) ---
    void Timer1_Timer();
    void Command4_Click();         // "Keluar"
    void c_kk_Click();             // "Cetak KK"
    void Command1_Click();         // "Blanko Permohonan KK"
    void Command5_Click();         // "Chek KTP"
    void DBGrid1_Click();          // a click on a row
    void DBGrid1_DblClick();       // presses "Chek KTP"
    void DBGrid1_RowAction();      // a key typed on the row: "Pembetulan Data"
    void Txt_cari_KeyUp(int keyCode);   // 13 Enter, 27 Esc, anything else a plain release
    void Combo1_Click();
    void Image1_Click();           // the picture on the clipboard

    // --- The family grid, for the procedures and for tests ---
    const std::vector<std::vector<QVariant>>& familyRows() const { return rows_; }
    // The current row (-1 when the grid stands on none, e.g. past the last row after a search).
    long long currentIndex() const { return current_; }
    void setCurrentIndex(long long index);
    // The sort key of a member (field 0 of its row): order in the family, card, register number.
    static QString sortKey(const QVariant& urutKK, const QString& noKK, const QString& induk);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool opened_ = false;   // the search column and the signer have been proposed once
    void buildControls();
    void wireEvents();
    void bindGrid();
    void widenGridToTheName();
    void clearRows();
    void clearHeader();
    void showHead(const std::vector<QVariant>& row);
    // The placeholder photo in the head's box (cleared when there is none); read from its file
    // only when the box does not show that file as it is now.
    void showPlaceholder();
    // Panel and prints.
    const std::vector<QVariant>* currentRowData() const;
    bool requireCurrent();          // "Pilih Data Dulu" when there is no current row
    std::vector<QVariant> setingan() const;
    QString seting(int field) const;
    QStringList positionNames() const;
    static Menu_Utama* menu();
    // Log row of a print ("CKK", "MKK").
    bool writeLog(const QString& kind, const QString& text, int members);

    std::vector<std::vector<QVariant>> rows_;
    long long current_ = -1;
    bool syncing_ = false;
    QString lastPhoto_;             // the file Image1 shows, so the tick reloads only a change
    bool lastPhotoSet_ = false;
    QString photoFolder_;           // Setingan field 19, read at activation and at each card
    QDateTime placeholderTime_;     // the placeholder file's time when the box read it
    // Connections kept while the view is open (opened on first use; rows are read anew on
    // every use).
    std::shared_ptr<db::Database> penduduk_, setting_;
    mutable formfiles::SettingRows settingRows_;   // Setingan, read again when the file changed
    bool gridBound_ = false;                       // the grid holds the view's columns
    db::Database& openDb(std::shared_ptr<db::Database>& slot, const char* file) const;
};
