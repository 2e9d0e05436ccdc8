#pragma once
// The death certificate form ("Surat Keterangan Meninggal"): the deceased (looked up in the
// living register, or handed over by the deaths list), the date, place and cause of death, two
// witnesses (the resident picker, modes "SAKSIMATI1" / "SAKSIMATI2") and the purpose; "Mencetak"
// makes the numbered certificate "Surat Keterangan Kematian" (letter type 13).
//
// Opening: an opener reaches the form by name (menutargets::get("Frm_meninggalket")), shows it
// and then writes its return flag, the property "dt_agamaTag": "penduduk" (the resident form) or
// "mati" (the death form). The witness and search buttons minimise the form so named; the letter
// restores it. The form reads the flag only when a button is pressed.
//
// The certificate: the template is checked first; the counter, its log row and the merge record
// of Keterangan.mdb (cleared first) are one transaction; then the form closes and the letter
// opens. A failure shows a message, opens no letter and keeps the form as it is.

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

namespace db {
class Database;
using DatabasePtr = std::shared_ptr<Database>;
}  // namespace db
namespace office { class MergeRecord; }
namespace ui { class DatePicker; }

class Frm_meninggalket : public ui::Form {
    Q_OBJECT
    Q_PROPERTY(QString dt_agamaTag MEMBER dt_agamaTag)
public:
    Frm_meninggalket();
    ~Frm_meninggalket() override;

    // --- The deceased ---
    QLineEdit* txt_Induk = nullptr;
    QLineEdit* txt_KTP = nullptr;
    QLineEdit* TXT_NAMA = nullptr;
    QComboBox* txt_tempatlhr = nullptr;
    ui::DatePicker* txt_tgllhr = nullptr;
    QComboBox* txt_dukuh = nullptr;
    QLineEdit* txt_rt = nullptr;
    QLineEdit* txt_rw = nullptr;
    QComboBox* txt_kelamin = nullptr;
    QComboBox* txt_pekerjaan = nullptr;
    QComboBox* txt_agama = nullptr;
    QComboBox* txt_pendidikan = nullptr;
    QLabel* Label35 = nullptr;   // hamlet terms
    QLabel* Label7 = nullptr;
    QLabel* Label13 = nullptr;

    // --- The death ---
    ui::DatePicker* txt_tglmati = nullptr;
    QComboBox* txt_tempatmati = nullptr;
    QLineEdit* txt_Sebabmati = nullptr;

    // --- The witnesses (1 and 2) ---
    QLineEdit* txt_nama1 = nullptr;
    QLineEdit* TXT_NIK1 = nullptr;
    QComboBox* txt_tempat1 = nullptr;
    ui::DatePicker* txt_tgl1 = nullptr;
    QComboBox* txt_dukuh1 = nullptr;
    QLineEdit* txt_rt1 = nullptr;
    QLineEdit* txt_rw1 = nullptr;
    QComboBox* txt_pekerjaan1 = nullptr;
    QLineEdit* txt_nama2 = nullptr;
    QLineEdit* TXT_NIK2 = nullptr;
    QComboBox* txt_tempat2 = nullptr;
    ui::DatePicker* txt_tgl2 = nullptr;
    QComboBox* txt_dukuh2 = nullptr;
    QLineEdit* txt_rt2 = nullptr;
    QLineEdit* txt_rw2 = nullptr;
    QComboBox* txt_pekerjaan2 = nullptr;

    QLineEdit* TXT_KEPERLUAN = nullptr;

    QPushButton* CAri = nullptr;       // the deaths list: offered once that list is built
    QPushButton* Command1 = nullptr;   // first witness
    QPushButton* Command2 = nullptr;   // second witness
    QPushButton* Command3 = nullptr;   // "Mencetak"

    QString dt_agamaTag;               // return flag: "penduduk" or "mati"

    Q_INVOKABLE void Proses();
    Q_INVOKABLE void ctk_Word();

    // Hand-over of the resident picker: the chosen PENDUDUK row as witness 1 or 2.
    void serahSaksi(int which, const std::vector<QVariant>& row);

    void CAri_Click();
    void Command1_Click();
    void Command2_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void buildControls();
    void wireKeys();
    void minimiseCaller();
    void restoreCaller(const QString& flag);
    void openPicker(const QString& mode, QWidget* focusAfter);
    void dateEnter(ui::DatePicker* box, QWidget* next);
    void moveFocus(QWidget* target);
    db::Database* setting();
    // The register, opened at the first look-up and kept for the next ones.
    const db::DatabasePtr& penduduk();
    std::vector<QVariant> setingRow();
    // The letter's rows in one transaction; *letter holds the merge record as written. False
    // with *failure the whole message for the clerk (what became of the number included).
    bool writeLetter(QString* failure, office::MergeRecord* letter, long long* number);

    db::DatabasePtr setting_, penduduk_;
    formfiles::SettingRows settingRows_;   // the lists a look-up reads, read again when changed
    bool datesSet_ = false;   // the pickers took today once in this loading
};
