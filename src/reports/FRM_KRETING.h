#pragma once
// "Melihat data berdasar Kreteria Bertingkat": the residents who meet several criteria at once
// (hamlet, RW, RT, an age range by year or by birth date, sex, religion, schooling, occupation,
// marital status, blood group, titles, special condition, position in the family) and are
// registered by the report date. "Hitung" (keRja) counts them into the counters of the ten
// lookup lists and either offers the recap workbook ("Global") or hands them to the result
// grid ("Rinci"). "Jml Semua" runs the one-criterion count over the whole register.
//
// Opening goes through the main menu's mailbox L_BANTU: "KRETERIA" hands over to the
// one-criterion count form; any other value than "kreting" reloads the window, whose fresh
// activation sets it up (lists rebuilt, criteria empty, "Semua", "Rinci", "Tahun", today).
// The result grid's "Global" loads it unshown and calls lap_excel after writing l_jml, l_dc
// and txt_tgllap.

#include <QDate>
#include <QString>

#include <optional>

#include "common/CountEngine.h"
#include "platform/db/Database.h"
#include "platform/ui/Form.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class Menu_Utama;
namespace ui { class DatePicker; }

class FRM_KRETING : public ui::Form {
    Q_OBJECT
public:
    FRM_KRETING();
    ~FRM_KRETING() override;

    QLabel* Label16 = nullptr;
    ui::DatePicker* txt_tgllap = nullptr;   // report date
    QLabel* Label1 = nullptr;               // "Alamat"
    QLabel* Label3 = nullptr;               // the hamlet-level term
    QComboBox* txt_dukuh = nullptr;
    QLabel* Label2 = nullptr;               // "RW"
    QComboBox* txt_rw = nullptr;
    QComboBox* txt_rt = nullptr;
    QLabel* Label4 = nullptr;               // "Umur"
    QLabel* Label5 = nullptr;               // "Mulai"
    QComboBox* txt_awAL = nullptr;          // "Semua" or the lowest age
    QComboBox* txt_AKIR = nullptr;          // the highest age
    QLabel* Label17 = nullptr;
    QRadioButton* Option1 = nullptr;        // "Tahun"
    QRadioButton* Option2 = nullptr;        // "Tanggal lahir"
    QComboBox* txt_kelamin = nullptr;
    QComboBox* TXT_JK = nullptr;            // the sex codes (not read by the run)
    QComboBox* txt_agama = nullptr;
    QComboBox* txt_pendidikan = nullptr;
    QComboBox* txt_pekerjaan = nullptr;
    QComboBox* txt_status = nullptr;
    QComboBox* txt_darah = nullptr;
    QComboBox* txt_depan = nullptr;
    QComboBox* txt_belakang = nullptr;
    QComboBox* txt_kelainan = nullptr;
    QComboBox* txt_kk = nullptr;            // position in the family (its list index)
    QComboBox* txt_laporan = nullptr;       // "Global" or "Rinci"
    QPushButton* Command2 = nullptr;        // "Jml Semua"
    QPushButton* Command1 = nullptr;        // "Hitung"
    QProgressBar* ProgressBar1 = nullptr;
    QProgressBar* ProgressBar2 = nullptr;
    QLabel* l_jml = nullptr;                // found count, decimal digits
    QLabel* l_dc = nullptr;                 // criteria line
    QLabel* Image1 = nullptr;               // the regency logo

    // --- Public procedures ---
    Q_INVOKABLE void keRja();
    Q_INVOKABLE void lap_excel();
    // The counters of the run the next recap prints (the result grid's "Global" hands over
    // those of the run it lists).
    void setRecapCounts(std::vector<counting::ListCount> counts) { counts_ = std::move(counts); }

    // --- Events ---
    void txt_dukuh_Click();
    void txt_rw_Click();
    void txt_awAL_Click();
    void Command1_Click();
    void Command2_Click();

    // The criteria line the boxes give, before its break.
    QString criteriaLine() const;
    // The criteria line with its break after the 55th character.
    static QString withBreak(const QString& line);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool setUp_ = false;   // this instance set itself up as the search
    void LISUMUR();
    void setUp();
    void fillLists();
    void setBars(int percent);
    bool allAges() const;
    std::optional<counting::Criteria> criteria();
    Menu_Utama* menu() const;
    bool ready() const { return penduduk_ && setting_; }

    db::DatabasePtr penduduk_, setting_;
    // The counters this window's last run wrote: its recap prints these, not what another
    // program's run wrote into the lists since.
    std::vector<counting::ListCount> counts_;
};
