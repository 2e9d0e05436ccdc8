#pragma once
// The converter's mapping form "Minimal Data yang harus ada": beside the label of every
// register field the import fills, the header the chosen sheet has in that field's column, so
// the user sees whether the sheet follows the layout; "Mulai Memasukan ke data Rukama" adds the
// sheet's rows to the register, reports the count and the refused rows, and ends the converter.
// Closing it empties the header list and goes back to the workbook choice.
//
// Entry: the workbook choice calls setSource(file, sheet) before it shows the form; every
// activation then reads that sheet's header row into the boxes.

#include <QString>

#include <vector>

#include "platform/ui/Form.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace convert {

class frm_pilihan1 : public ui::Form {
    Q_OBJECT
public:
    frm_pilihan1();
    ~frm_pilihan1() override;

    // Combo1 .. Combo37 in the order of the column map (display only), with their labels.
    std::vector<QComboBox*> Combo;
    std::vector<QLabel*> Labels;
    QPushButton* Command1 = nullptr;   // "Mulai Memasukan ke data Rukama"

    void setSource(const QString& file, const QString& sheet);
    QString file() const { return file_; }
    QString sheet() const { return sheet_; }

    void Command1_Click();

protected:
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

private:
    QString file_;
    QString sheet_;
};

}  // namespace convert
