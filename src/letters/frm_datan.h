#pragma once
// The marriage-requirement letter form ("Surat Model N"): four persons (the resident who is to
// marry, the resident's father and mother, the partner), the partner's parent, the day, date and
// time of the marriage and, for a resident married before, the former spouse. "Berlanjut" makes
// the numbered letter (letter type 22, template "2007022103.des") and closes the form; without
// the template it says so, takes no number and closes the form all the same.
//
// Opening (the resident form's "Surat &Nikah Model N"): the opener writes the resident block of
// the merge record (isiword), reaches the form by name, may enable txt_suami and caption Label29
// first, shows it, then fills group 1 and, for a man, the four frame captions. The first
// activation of a loading keeps the resident block then in hand; the letter writes it again
// with its own fields, so that nothing of another letter stays in the record.
//
// Groups 2 to 4 are filled by the resident picker (modes "Ayahmanten", "Ibumanten",
// "MantenPutra") through serahOrangTua, or typed.

#include <QString>
#include <QVariant>

#include <map>
#include <memory>
#include <vector>

#include "platform/ui/Form.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace db {
class Database;
using DatabasePtr = std::shared_ptr<Database>;
}  // namespace db
namespace office { class MergeRecord; }

class frm_datan : public ui::Form {
    Q_OBJECT
public:
    frm_datan();
    ~frm_datan() override;

    // Groups 1 to 4 (index 0 to 3): the resident, father, mother, partner.
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QLineEdit* txt_nama1 = nullptr, *txt_nama2 = nullptr, *txt_nama3 = nullptr, *txt_nama4 = nullptr;
    QLineEdit* txt_ttl1 = nullptr, *txt_ttl2 = nullptr, *txt_ttl3 = nullptr, *txt_ttl4 = nullptr;
    QComboBox* txt_agama1 = nullptr, *txt_agama2 = nullptr, *txt_agama3 = nullptr, *txt_agama4 = nullptr;
    QComboBox* txt_kerja1 = nullptr, *txt_kerja2 = nullptr, *txt_kerja3 = nullptr, *txt_kerja4 = nullptr;
    QLineEdit* txt_alamat1 = nullptr, *txt_alamat2 = nullptr, *txt_alamat3 = nullptr, *txt_alamat4 = nullptr;
    QLineEdit* txt_suami = nullptr;    // the former spouse; enabled by the opener
    QLabel* Label29 = nullptr;         // its caption
    QLineEdit* TXT_ORTU = nullptr;     // the partner's parent
    QLineEdit* Text2 = nullptr;        // date of the marriage
    QLineEdit* Text1 = nullptr;        // its weekday
    QLineEdit* Text3 = nullptr;        // its time
    QLabel* l_kodesurat = nullptr;     // index code of the letter type
    QLineEdit* txt_nosurat = nullptr;  // proposed number (a preview; the letter takes its own)
    QLabel* Label27 = nullptr;         // area code and year
    QPushButton* Command1 = nullptr;   // "Berlanjut"
    QPushButton* Command2 = nullptr;   // "Kembali"
    QPushButton* Command3 = nullptr;   // "Cari" father
    QPushButton* Command4 = nullptr;   // "Cari" mother
    QPushButton* Command5 = nullptr;   // "Cari" partner

    // Hand-over of the resident picker into group 2, 3 or 4: the chosen PENDUDUK row and its
    // address line.
    void serahOrangTua(int group, const std::vector<QVariant>& row, const QString& addressLine);

    void Command1_Click();   // the letter
    void Text2_Enter();      // the date check

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void buildControls();
    void wireKeys();
    void openPicker(const QString& mode);
    void moveFocus(QWidget* target);
    QLineEdit* nama(int group) const;
    QLineEdit* ttl(int group) const;
    QComboBox* agama(int group) const;
    QComboBox* kerja(int group) const;
    QLineEdit* alamat(int group) const;
    // The letter's rows in one transaction; *letter holds the merge record as written. False
    // with *failure the whole message for the clerk (what became of the number included).
    bool writeLetter(QString* failure, office::MergeRecord* letter, long long* number);

    std::map<int, QVariant> block_;   // the resident block in hand at the opening
    bool opened_ = false;
    bool listsFilled_ = false;
};
