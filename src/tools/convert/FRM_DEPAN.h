#pragma once
// The converter's workbook choice "Konventer Rukama": drive, folder and file lists (the
// workbooks, .xls and .xlsx), the sheet name (preset "Penduduk"), "Blanko Excel" showing the
// reference layout and "Proses" reading the header row and opening the mapping form. It stays
// open for the whole run; closing it ends the converter.

#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class DriveList;
class FolderList;
class FileList;
}  // namespace ui

namespace convert {

class FRM_DEPAN : public ui::Form {
    Q_OBJECT
public:
    FRM_DEPAN();
    ~FRM_DEPAN() override;

    QLabel* Label1 = nullptr;          // "PILIH FILE EXCEL YANG AKAN DIAMBIL DATANYA"
    ui::DriveList* Drive1 = nullptr;
    ui::FolderList* Dir1 = nullptr;
    ui::FileList* File1 = nullptr;
    QLineEdit* Text1 = nullptr;        // sheet name
    QPushButton* Command2 = nullptr;   // "Blanko Excel"
    QPushButton* Command1 = nullptr;   // "Proses"

    // The pattern of the file list: the workbooks of either kind, any case.
    static constexpr const char Pattern[] = "*.xls;*.xlsx";

    void Command1_Click();
    void Command2_Click();
    // Copies the work database (unless "excel.cde" is there), reads the chosen sheet's header
    // row into the header list and shows the mapping form for that workbook and sheet. A
    // workbook or sheet that cannot be read is said, and the mapping form is not shown.
    void proses();

    // The chosen workbook: the folder of Dir1 and the file selected in File1.
    QString chosenFile() const;

protected:
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
};

}  // namespace convert
