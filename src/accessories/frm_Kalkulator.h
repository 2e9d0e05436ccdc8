#pragma once
// The calculator window (objectName "frm_Kalkulator", caption "Kalkulator"): twenty keys, the
// keyboard acting as those keys, immediate execution without precedence (2 + 3 X 4 = is 20).
// Numbers are exact decimals written as the office writes them ("1.234,5"); a shown result
// carries on by its full value. It reads and writes no file and shows no message.

#include "platform/ui/Form.h"

#include "accessories/ExactDecimal.h"

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui { class Timer; }

class frm_Kalkulator : public ui::Form {
    Q_OBJECT
public:
    frm_Kalkulator();
    ~frm_Kalkulator() override;

    QLineEdit* txt_play = nullptr;   // the entry, holding the keyboard focus
    QLineEdit* l_neh = nullptr;      // the display, a copy of the entry
    QLineEdit* l_tung = nullptr;     // the running total
    QLabel* l_oper = nullptr;        // the pending operator as its character code ("43" plus)
    QPushButton* Command[21] = {};   // Command1 .. Command20
    ui::Timer* Timer1 = nullptr;

    // The operation step: applies the pending operator to the total and the entry.
    Q_INVOKABLE void Proses();
    // A key of the keypad by its caption ("7", "00", ".", "+/-", "CE", "X", ":", "-", "+", "%",
    // "="), as a click on it.
    void press(const QString& caption);
    void Timer1_Timer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::optional<kalkulator::Decimal> entry() const;
    std::optional<kalkulator::Decimal> total() const;
    void setEntry(const QString& text);
    void result();
    // Shows a result in the entry, "#,###.###" without a final ",", keeping its full value.
    void showResult(const std::optional<kalkulator::Decimal>& value, const QString& unreadable);
    void append(const QString& text);
    std::optional<kalkulator::Decimal> shownValue_;   // the full value behind a shown result
    QString shownText_;
};
