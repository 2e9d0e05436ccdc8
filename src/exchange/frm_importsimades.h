#pragma once
// "Data Simades": fills an empty register from the other village system's Access file. The
// chooser writes the file's path into `l_file` and presses "Masukkan Data" at once. A register
// that still holds residents is refused: the window closes, the empty resident database is
// copied over "Penduduk.des" and the register export opens, so that the user moves the present
// register out first. After a run the window closes with its closing message when every row
// went in with its pictures; otherwise it stays open and lists every row with its verdict in
// `DBGrid1`.

#include <QString>

#include "exchange/ImportWork.h"
#include "platform/ui/Form.h"

class QLabel;
class QProgressBar;
class QPushButton;
namespace ui { class BoundGrid; }

class frm_importsimades : public ui::Form {
    Q_OBJECT
public:
    frm_importsimades();
    ~frm_importsimades() override;

    QPushButton* Command1 = nullptr;   // "Masukkan Data"
    QLabel* l_file = nullptr;          // the source file
    QLabel* l_folder = nullptr;        // the program folder: source pictures lie below it
    QProgressBar* Progres1 = nullptr;
    ui::BoundGrid* DBGrid1 = nullptr;  // the verdict of every row
    QLabel* l_hasil = nullptr;         // counts of the run

    void Command1_Click();
    const importwork::Result& lastResult() const { return last_; }

protected:
    void Form_Activate() override;

private:
    void refuse();
    importwork::Result last_;
};
