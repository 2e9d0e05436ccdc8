#pragma once
// What the birth form and the stillbirth form share: the controls of the child's birth and
// address, the parents, the family card and the reporter's name, the data files they read, and
// the steps that work alike on both (hamlet lists, focus moves, picker calls, the parents' date
// boxes, the birthday labels, the closing). Each form builds and lays out these controls itself
// with its own captions; the members here are only created by the derived form's constructor.

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

#include "common/FormFiles.h"
#include "events/OrangTua.h"
#include "platform/office/MergeRecord.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Menu_Utama;

namespace db {
class Database;
using DatabasePtr = std::shared_ptr<Database>;
}  // namespace db
namespace ui {
class DatePicker;
class PictureBox;
class Timer;
}  // namespace ui

namespace events {

class BirthFormBase : public ui::Form {
    Q_OBJECT
public:
    ~BirthFormBase() override;

    // --- State and captions ---
    QLabel* l_kode = nullptr;       // "New", "OK" (gate up), "UNLOAD" (lists and defaults applied), "NoSave"
    QLabel* l_nam = nullptr;        // the child's name
    QLabel* l_pasaran = nullptr;    // market day of the birth date for the letter ("" unticked)
    QLabel* Label50 = nullptr;      // "Lahir pada hari" / weekday and market day / date
    QLabel* Label35 = nullptr;      // region terms: hamlet, province, regency, district, village
    QLabel* Label31 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label37 = nullptr;
    QGroupBox* Frame2 = nullptr;    // family card; holds the parent's card during the offer

    // --- The child's birth and address ---
    QComboBox* txt_tempatlhr = nullptr;
    ui::DatePicker* txt_tgllhr = nullptr;
    QComboBox* txt_kelamin = nullptr;
    QComboBox* c_kelahiran = nullptr;      // kind of birth
    QComboBox* c_anakke = nullptr;         // order within the birth
    QComboBox* c_bersalin = nullptr;       // place of delivery
    QComboBox* c_penolong = nullptr;       // birth attendant
    QComboBox* txt_anak = nullptr;         // which child of the family
    QComboBox* txt_rt = nullptr;
    QComboBox* txt_rw = nullptr;
    QComboBox* txt_dukuh = nullptr;
    QLineEdit* txt_desa = nullptr;
    QLineEdit* txt_kecamatan = nullptr;
    QLineEdit* txt_kabupaten = nullptr;
    QLineEdit* txt_propinsi = nullptr;
    QLineEdit* txt_kodepos = nullptr;

    // --- Family card ---
    QLineEdit* txt_nokk = nullptr;
    QComboBox* txt_urutkk = nullptr;
    QComboBox* txt_posisi = nullptr;

    // --- Parents ---
    QLineEdit* txt_indukbpk = nullptr;
    QLineEdit* txt_ktpbpk = nullptr;
    QLineEdit* txt_namabpk = nullptr;
    QComboBox* txt_wargabpk = nullptr;
    QComboBox* txt_tempatbpk = nullptr;
    QLineEdit* txt_tanggalbpk = nullptr;
    QLineEdit* txt_alamatbpk = nullptr;
    QLineEdit* txt_indukibu = nullptr;
    QLineEdit* txt_ktpibu = nullptr;
    QLineEdit* txt_namaibu = nullptr;
    QComboBox* txt_wargaibu = nullptr;
    QComboBox* txt_tempatibu = nullptr;
    QLineEdit* txt_tanggalibu = nullptr;
    QLineEdit* txt_alamatibu = nullptr;
    ui::PictureBox* Image1 = nullptr;      // father's photo
    ui::PictureBox* Image2 = nullptr;      // mother's photo

    // --- Reporter ---
    QLineEdit* txt_pelapor = nullptr;
    QComboBox* txt_hubpelapor = nullptr;

    QPushButton* Simpan = nullptr;
    QPushButton* Command4 = nullptr;   // "Keluar"
    QPushButton* Command6 = nullptr;   // "Automatis" (order in the family card)
    QPushButton* Command1 = nullptr;   // "Data Ayah"
    QPushButton* Command2 = nullptr;   // "Data Ibu"
    QCheckBox* Check1 = nullptr;       // market day in the letter
    ui::Timer* Timer1 = nullptr;       // 150 ms

    // RW list of the hamlet, then RT list of the hamlet and RW (rwrt: each value once, in the
    // order of first appearance); the first entry is chosen and the focus moves on.
    Q_INVOKABLE void ruDukuh();
    Q_INVOKABLE void ruRw();

    // The entry defaults of "Set Kelahiran" into the form's boxes, then the birth number.
    Q_INVOKABLE virtual void proSesawal() = 0;
    // The letter after a save, from the record just written.
    virtual void ctk_Word() = 0;

    // The picker's hand-over of a parent (the chosen PENDUDUK row and the picker's address
    // line): the parent's boxes, the offer of the parent's family card when the row has one,
    // the form shown, then the form's own step (parentHandedOver).
    void serahOrangTua(bool bapak, const std::vector<QVariant>& row, const QString& addressLine);

    void Command4_Click();
    static Menu_Utama* menu();

protected:
    BirthFormBase() = default;
    // The main window is enabled and maximised again.
    void Form_Unload(int& cancel) override;

    // --- Activation ---
    // The start of every activation: the region terms into the address captions, and the main
    // window waits behind the form, disabled and minimised.
    void mainWindowWaits(Menu_Utama* m);
    // At the first activation of an opening (state "New"): the password gate with the action
    // code goes up over the disabled form, the given lists are emptied (they are filled once the
    // gate has admitted the form) and the state becomes "OK". True when the gate went up: the
    // activation ends there.
    bool putGateUp(const QString& code, std::initializer_list<QComboBox*> emptied);
    // At the first activation after the gate (state "OK"): the entry defaults (proSesawal) and
    // the state "UNLOAD". True when they were applied now.
    bool applyDefaultsOnce();
    // The single row of "Set Kelahiran" (empty when unreadable).
    std::vector<QVariant> setKelahiranRow();

    // --- Save and letter ---
    // The end of a save both forms share: the restricted role changes nothing; no number is
    // taken for a letter whose template is missing (its message, nothing written); the rows of
    // the save and of the numbered letter (saveRows) are written together, a failure is shown
    // after failedText (unless its reason is empty) and the form stays as it is (a commit that
    // may have written the rows, which saveRows lets through, is told as such, no letter); then
    // the state "NoSave", Simpan off, and the letter (ctk_Word).
    void saveAndPrint(const char* templ, const char* missing, const QString& failedText);
    virtual bool saveRows(QString* failure) = 0;
    // The merged letter opens: the main window minimised, this form closed. The numbered letter
    // of a save is merged from the record that save wrote (letter_), never from the merge file,
    // which another program may have written since; without one (a reprint) the merge file
    // gives the record, as the last numbered letter left it.
    void openLetter(const char* templ, const char* mergeFile, const char* missing);

    // --- Parents ---
    // Releasing a search key (Enter, Up, Down, Page Up, Page Down) in a parent's number or NIK
    // box looks the parent up (parentLookup); wired once by the derived form.
    void wireParentKeys();
    // The look-up of a parent by register number (the box's digits compared by value) or NIK:
    // the focus moves on from the box; every register row found is written into the parent's
    // boxes, the form's own step follows (parentFound), the parent's card is offered and the
    // focus goes on to the mother's NIK (father) or the family card (mother).
    void parentLookup(QLineEdit* box);
    // Every value of a parent into the parent's boxes, an empty field as an empty box, so that
    // nothing of an earlier parent stays: `name` (with titles) into the name box, the NIK only
    // when rewriteKtp, the father's name also as the reporter when asReporter; the photo; then
    // parentWritten.
    void writeParent(bool bapak, const std::vector<QVariant>& row, const QString& name,
                     const QString& addressLine, bool rewriteKtp, bool asReporter);
    // The offer of a parent's family card for the child (orangtua::offerKK).
    virtual void offerParentKK(bool bapak, const QString& parentKK,
                               orangtua::KKOffer from = orangtua::KKOffer::LookUp);
    // A parent's address line as the look-up writes it.
    virtual QString parentAddress(const std::vector<QVariant>& row) const { return orangtua::addressLine(row); }
    // A parent's name with titles as the picker's hand-over writes it.
    virtual QString handedOverName(bool bapak, const std::vector<QVariant>& row) const {
        return orangtua::fullName(row);
    }
    virtual void parentWritten(bool bapak, const std::vector<QVariant>& row) {}
    virtual void parentFound(bool bapak) {}
    virtual void parentHandedOver() {}

    // The data files, opened at first use; nullptr when a file cannot be opened.
    db::Database* penduduk();
    db::Database* setting();
    // The first row of Setingan (empty when unreadable) and one of its fields as text.
    std::vector<QVariant> setingRow();
    QString seting(int field);

    // Focus into target when it can take it.
    void moveFocus(QWidget* target);
    // The resident picker in the given mode; the focus goes to focusAfter meanwhile.
    void openPicker(const QString& mode, QWidget* focusAfter);
    // Enter in a parent's date box: a readable date is written "DD-MM-YYYY" and the focus moves
    // on; otherwise the user is told and the box keeps what was typed.
    void parentDateEnter(QLineEdit* box, QWidget* next);
    // The region terms of the main window into the address captions.
    void showRegionTerms(Menu_Utama* m);
    // Weekday, market day and date of the birth date (Label50), and the market day for the
    // letter when Check1 is ticked (l_pasaran).
    void showBirthDay();
    // The fields the birth register and the stillbirth register hold at the same positions:
    // family card, kind and order of birth, place and date of birth, address, delivery, both
    // parents, the place in the whole position list (posisi), the registration stamp (now, the
    // operator of the main window), the reporter's relation and which child of the family.
    void writeSharedFields(std::vector<QVariant>& row, int posisi, const QDateTime& now);
    // A parent's NIK as stored: the region prefix alone proposed in the box is no NIK.
    QString parentNik(const QLineEdit* box);

    db::DatabasePtr penduduk_, setting_;
    formfiles::SettingRows settingRows_;   // Setingan, read again when the file changed
    bool listsFilled_ = false;
    // The merge record as the save's transaction wrote it (saveRows sets it), until its letter
    // opens; empty after a save that failed.
    std::optional<office::MergeRecord> letter_;
    // The letter number the save's transaction took (saveRows sets it before the commit): a
    // commit of unknown outcome says where that number shows.
    long long takenNumber_ = 0;
};

}  // namespace events
