#pragma once
// "Melihat data berdasar Kreteria": counts the residents of the village or of one hamlet per
// value of one criterion (or of all eleven, "Semua"), split by sex, up to a report date, and
// hands the count result rows with their title line to the result window FRM_LaporanShow.
//
// A caller shows the form (not modal) and may call keRja() at once: the first activation has set
// the defaults by then (village entry, "Semua", today, ages "0" to "0", "Tahun"); a caller that
// wants them whatever the clerk chose since calls setDefaults() first. Coming back to the form
// keeps what the clerk chose.

#include <QString>

#include "common/CountEngine.h"
#include "platform/db/Database.h"
#include "platform/ui/Form.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class Menu_Utama;
namespace ui {
class DatePicker;
class Timer;
}

class frm_kreteria : public ui::Form {
    Q_OBJECT
public:
    frm_kreteria();
    ~frm_kreteria() override;

    QLabel* Label4 = nullptr;
    ui::DatePicker* txt_tgllap = nullptr;   // report date
    QLabel* Label2 = nullptr;               // scope heading; each tally writes its own word
    QComboBox* c_dukuh = nullptr;           // scope: the village entry, then the hamlets
    QLabel* Label3 = nullptr;
    QComboBox* c_ria = nullptr;             // criterion
    QComboBox* tawal = nullptr;             // first age
    QComboBox* takir = nullptr;             // last age
    QLabel* Label5 = nullptr;
    QRadioButton* Option1 = nullptr;        // "Tahun"
    QRadioButton* Option2 = nullptr;        // "Tanggal"
    QPushButton* Command2 = nullptr;        // "Info Jumlah Penduduk"
    QPushButton* C_RIN = nullptr;           // "Rinci"
    QPushButton* Command1 = nullptr;        // "Hitung"
    QLabel* l_JumlahRec = nullptr;          // scope count, decimal digits
    QLabel* l_inde = nullptr;               // "Semua" while all criteria are counted
    QProgressBar* ProgressBar2 = nullptr;   // within a pass
    QProgressBar* ProgressBar1 = nullptr;   // over a list or an age range
    ui::Timer* Timer1 = nullptr;

    // The scope flag: empty for the village entry, else the scope text (a hamlet).
    QString scopeFlag() const { return scopeFlag_; }
    // "NO" after "Hitung", "YES" after "Rinci" (both count alike).
    QString kelaminFlag() const { return kelaminFlag_; }
    // The village entry: "Desa " and the village name.
    QString villageEntry() const;
    // Height of the form in the design's twips.
    int heightTwips() const { return heightTwips_; }
    // The rows of the last count, in the order written.
    const counting::CountRows& rows() const { return rows_; }

    Q_INVOKABLE void keRja();
    // The scope, criterion, report date and age defaults, over whatever the boxes hold.
    void setDefaults();
    void semUa();
    void Satu();
    void Jrec();
    void LISUMUR();
    // The tallies.
    void Status();
    void pekerjaan();
    void Pendidikan();
    void LP();
    void darah();
    void Agama();
    void posisi();
    void GELARBLK();
    void gelardpn();
    void umur();

    void c_dukuh_Click();
    void c_ria_Click();
    void Command1_Click();
    void C_RIN_Click();
    void Command2_Click();
    void Timer1_Timer();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool opened_ = false;   // the defaults have been set once
    Menu_Utama* menu() const;
    void setHeightTwips(int twips);
    void member(counting::Member m);
    void append(counting::CountRows more);
    counting::Input input() const;
    void setScopeFlag(const QString& scopeText);
    bool ready() const { return penduduk_ && setting_; }

    db::DatabasePtr penduduk_, setting_;
    QString scopeFlag_;
    QString kelaminFlag_;
    int heightTwips_ = 3270;
    counting::CountRows rows_;
};
