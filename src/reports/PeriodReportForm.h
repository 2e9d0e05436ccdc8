#pragma once
// The period report of vital events: one design for the five forms that count and list a
// period's departures, deaths, arrivals, births and stillbirths by address, age and personal
// criteria. Each form is one member of the table in PeriodMembers.cpp (caption, register, the
// dates the period and the ages are taken at, the detail columns, the list view and the grid's
// title) and a small subclass named as the system names the form (PeriodReportForms.h).
//
// "Hitung" (keRja) checks its inputs before it writes anything, counts the selected events by
// the count engine, then in one transaction resets and fills the counters of the nine counted
// lookup lists and, for the kind "Rinci", replaces the detail rows of "Template Penduduk";
// a failing write changes nothing and says so. "Rinci" hands the count, the criteria line and
// the title to the result grid and closes the form; any other kind shows the count and offers
// the recap workbook.
//
// While open the form disables and minimises the main menu; it enables and maximises it again
// when it unloads.

#include <QDate>
#include <QString>

#include <optional>

#include "common/CountEngine.h"
#include "platform/db/Database.h"
#include "platform/ui/Form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class Menu_Utama;

namespace reports {

struct PeriodMember {
    const char* form;            // the system's name of the form
    const char* caption;
    const char* file;            // database of the register
    const char* table;           // the event register
    const db::TableLayout& (*layout)();
    int periodField;             // the date tested against the period
    int ageField;                // the date ages are taken at; -1: the period's end
    int positionField;           // the place in the family
    counting::DetailColumns detail;
    const char* listView;        // opened by Command2
    const char* listCaption;     // Command2's caption
    const char* ageBand;         // Label4
    const char* title;           // the result grid's title, before the period
    bool startRebuildsAges;      // a new first day rebuilds the age lists
};

const std::vector<PeriodMember>& periodMembers();
const PeriodMember& periodMember(const QString& form);   // throws std::out_of_range

class PeriodReportForm : public ui::Form {
    Q_OBJECT
public:
    explicit PeriodReportForm(const PeriodMember& member);
    ~PeriodReportForm() override;

    const PeriodMember& member() const { return member_; }

    // --- Controls (system names) ---
    QLineEdit* txt_tgllap = nullptr;     // first day of the period, "dd mmmm yyyy"
    QLineEdit* tglakir = nullptr;        // last day
    QLabel* Label3 = nullptr;            // the hamlet-level term
    QComboBox* txt_dukuh = nullptr;
    QComboBox* txt_rw = nullptr;
    QComboBox* txt_rt = nullptr;
    QLabel* Label4 = nullptr;            // age band
    QComboBox* txt_awAL = nullptr;       // "Semua" or the lowest age
    QComboBox* txt_AKIR = nullptr;       // the highest age
    QRadioButton* Option1 = nullptr;     // "Tahun"
    QRadioButton* Option2 = nullptr;     // "Tanggal lahir"
    QComboBox* txt_kelamin = nullptr;
    QComboBox* TXT_JK = nullptr;         // the sex codes, kept on txt_kelamin's entry
    QComboBox* txt_agama = nullptr;
    QComboBox* txt_pendidikan = nullptr;
    QComboBox* txt_pekerjaan = nullptr;
    QComboBox* txt_status = nullptr;
    QComboBox* txt_darah = nullptr;
    QComboBox* txt_depan = nullptr;
    QComboBox* txt_belakang = nullptr;
    QComboBox* txt_kk = nullptr;         // position in the family
    QComboBox* txt_laporan = nullptr;    // "Global" or "Rinci"
    QPushButton* Command2 = nullptr;     // the register's list view
    QPushButton* Command1 = nullptr;     // "Hitung"
    QProgressBar* ProgressBar1 = nullptr;
    QProgressBar* ProgressBar2 = nullptr;
    QLabel* l_jml = nullptr;             // found count, decimal digits
    QLabel* l_dc = nullptr;              // criteria line

    // --- Public procedures ---
    Q_INVOKABLE void keRja();
    Q_INVOKABLE void LISUMUR();
    Q_INVOKABLE void lap_excel();

    // --- Events ---
    void txt_tgllap_Click();
    void tglakir_Click();
    void txt_awAL_Click();
    void txt_dukuh_Click();
    void txt_rw_Click();
    void txt_kelamin_Click();
    void TXT_JK_Click();
    void Command1_Click();
    void Command2_Click();

    // The criteria line of the boxes as they stand (also written by keRja).
    QString criteriaLine() const;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool opened_ = false;   // the lists and defaults have been set once
    void build();
    Menu_Utama* menu() const;
    bool ready() const { return events_ && setting_; }
    void setBars(int percent);
    void dateError();
    // The boxes as the engine's criteria; nullopt (after its message) when they cannot run.
    std::optional<counting::Criteria> criteria();
    bool allAges() const;

    const PeriodMember& member_;
    db::DatabasePtr events_, setting_;
    // The counters this window's last run wrote, for its recap.
    std::vector<counting::ListCount> counts_;
};

}  // namespace reports
