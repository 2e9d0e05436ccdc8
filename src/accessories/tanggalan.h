#pragma once
// The calendar (objectName "tanggalan", caption "Tanggalan"): for the chosen date its weekday
// and market day, wuku, zodiac sign and the age or the days ahead; "Proses" moves the date by a
// number of days, "Ramalan" opens the day's fortunes. Today's panel shows today and a clock.
// It writes no database; it reads settatik.mdb `Wukon`.

#include "platform/ui/Form.h"

#include <memory>

class QCalendarWidget;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace db { class Database; }
namespace ui {
class PictureBox;
class Timer;
}  // namespace ui

class tanggalan : public ui::Form {
    Q_OBJECT
public:
    tanggalan();
    ~tanggalan() override;

    QCalendarWidget* Calendar1 = nullptr;
    QLineEdit* Text1 = nullptr;     // the chosen date, "dd-mm-yyyy"
    QLineEdit* Text2 = nullptr;     // days to move
    QComboBox* Combo1 = nullptr;    // "Maju" / "Mundur"
    QPushButton* Command2 = nullptr;   // "Proses"
    QPushButton* Command1 = nullptr;   // "Ramalan"
    QPushButton* keluar = nullptr;
    QLabel* Label1 = nullptr;       // the chosen date in long form
    QLabel* Label3 = nullptr;       // weekday and market day of the chosen date
    QLabel* Label5 = nullptr;       // age line or days-ahead line
    QLabel* l_wuku = nullptr;
    QLabel* l_bintang = nullptr;
    QLabel* l_hari = nullptr;       // today's weekday and market day
    QLabel* l_tgl = nullptr;        // today in long form
    QLabel* l_jam = nullptr;
    QLabel* lbl_statusbar = nullptr;
    ui::PictureBox* Image1 = nullptr;
    ui::Timer* Timer1 = nullptr;

    Q_INVOKABLE void RamaL();
    Q_INVOKABLE void BINTANG();

    void Command2_Click();   // "Proses"
    void Command1_Click();   // "Ramalan"
    void Timer1_Timer();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QDate chosenDate() const;   // the date box read as a date; invalid when it reads as none
    void syncCalendar();
    std::shared_ptr<db::Database> settatik_;
};
