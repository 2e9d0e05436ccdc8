#pragma once
// "Laporan Validasi": the residents by their validation mark. The mark box lists the marks
// found in the register; "Hitung" counts the residents carrying the chosen mark (keRja), or
// with the box empty those carrying none (keRja0), by sex into the lookup lists' counters, and
// tells the number ("Global") or lists them in the result grid ("Rinci").

#include <QString>

#include "platform/ui/Form.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class Menu_Utama;

class frm_LAPCHEK : public ui::Form {
    Q_OBJECT
public:
    frm_LAPCHEK();
    ~frm_LAPCHEK() override;

    QLabel* Label6 = nullptr;
    QComboBox* tchek = nullptr;        // the mark; empty: the residents without one
    QLabel* Label15 = nullptr;
    QComboBox* txt_laporan = nullptr;  // "Global" or "Rinci"
    QPushButton* Command1 = nullptr;   // "Hitung"
    QProgressBar* ProgressBar1 = nullptr;

    Q_INVOKABLE void keRja();
    Q_INVOKABLE void keRja0();
    void Command1_Click();

protected:
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

private:
    bool opened_ = false;
    Menu_Utama* menu() const;
    void run(bool withoutMark);
};
