#pragma once
// The word-search result browser: the hits this program's word searches appended to show.mdb
// "Template Penduduk" (common::wordHits), searched and stepped through as every searchable list,
// with the details and photo of the current resident, copies of the name, NIK and age to the
// clipboard, the export of the list, and the hand-over of the current row to the form that
// asked for a resident, by the picker mode in l_index. Unloading it deletes its hits. The hits
// of another program's searches, in the same table, are never listed, exported or handed over
// here, and that program's browser closing leaves these.
//
// Opening, as the word searches do it: append the hits, show the browser, then write the picker
// mode into its l_index (an empty mode becomes "Lihat PerKK" at activation). Hits appended while
// it is open are read in at the next tick.
//
// The hand-over itself belongs to the picker, above this folder: the program installs it with
// setHandOver (src/app), so that both windows hand a row over alike.

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

#include "common/SearchableList.h"

namespace common { class WorkRows; }

class QLabel;
class QPushButton;

class Frm_Carikata : public common::SearchableList {
    Q_OBJECT
public:
    // hits: the rows it lists, this program's word-search hits unless given.
    explicit Frm_Carikata(std::shared_ptr<common::WorkRows> hits = {});
    ~Frm_Carikata() override;

    QLabel* l_index = nullptr;        // picker mode (hidden)
    QPushButton* Masuk = nullptr;     // hand-over; caption names the mode
    QPushButton* Command3 = nullptr;  // "Reset / kembali"
    // Position of the current row, counted from 0; "-1" without one (kept by the timer).
    QString dt_pendudukTag = QStringLiteral("-1");
    // The workbook the last export wrote ("" when none).
    QString lastExport;

    // --- public procedures ---
    Q_INVOKABLE void Agi();           // hand the current row over by the mode

    // --- event handlers (tests call them as the events would) ---
    void Masuk_Click() { Agi(); }
    void Command1_Click();            // "Transfer Excel"
    void Command3_Click();            // "Reset / kembali"
    void l_nama_Click();              // clipboard copies
    void l_kelamin_Click();
    void l_usia_Click();

    // What the program does with a row (src/app): take hands it over by the mode (messages
    // included) and tells whether it did; restore gives the asking form back when the browser
    // closes in a mode; closePicker unloads the resident search window when it is loaded.
    struct HandOver {
        std::function<void(const QString& mode, const std::vector<QVariant>& row,
                           const std::vector<QVariant>& setingan)> take;
        std::function<void(const QString& mode)> restore;
        std::function<void()> closePicker;
    };
    static void setHandOver(HandOver handOver);

protected:
    NextAnswer askNext(const QString& prefix) override;
    void detailRule() override;
    void noCurrentRow() override;
    void closingSteps() override;
    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void readNewHits();
    std::shared_ptr<common::WorkRows> hits_;
    long long stamp_ = -1;
};
