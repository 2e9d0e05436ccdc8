#pragma once
// The resident search window and resident picker: the register in a grid, searched by the
// column chosen from `Pencarian`; the detail panel of the current resident; the hand-over Agi
// by the picker mode in l_index ("Lihat PerKK" for the plain search); the export of the whole
// register ("Transfer Excel") and the word search into show.mdb ("Cari Kata").
//
// Callers write their mode into l_index before or after showing the window; the hand-over and
// every other way of closing unload it, so the next opening starts in the plain search.

#include <QString>

#include <functional>

#include "common/SearchableList.h"

class QLabel;
class QProgressBar;
class QPushButton;

class Frm_cari : public common::SearchableList {
    Q_OBJECT
public:
    Frm_cari();
    ~Frm_cari() override;

    QLabel* l_index = nullptr;         // picker mode (hidden)
    QPushButton* Masuk = nullptr;      // hand-over; caption names the mode
    QPushButton* Command3 = nullptr;   // "Cari Kata"
    QProgressBar* ProgressBar2 = nullptr;

    // Register number of the row last double-clicked in a picker mode ("" when none).
    QString dt_posisiTag;
    // Position of the current row, counted from 0; "-1" without one (kept by the timer).
    QString dt_pendudukTag = QStringLiteral("-1");
    // Marking of the current row: 4 highlighted row, 6 floating editor (after a double-click).
    // Read it here; setMarquee changes it together with the grid's look.
    int marqueeStyle = 4;

    // --- public procedures ---
    Q_INVOKABLE void Agi();            // hand the current resident over by the mode

    // --- event handlers (tests call them as the events would) ---
    void Masuk_Click() { Agi(); }
    void Command1_Click();             // "Transfer Excel"
    void Command3_Click();             // "Cari Kata"
    void DBGrid1_DblClick();
    void DBGrid1_KeyPress();           // any character typed on the grid

    // The word-search result browser is another form: it is opened through this hook, with the
    // mode to write into its l_index (nullptr: leave its mode as it is). Unset, the run tells
    // the number of rows found.
    // isOpen tells whether the browser is loaded: a search that finds it closed starts the
    // result table afresh (rows left there belong to no open browser).
    using BrowserOpener = std::function<void(const QString* mode)>;
    static void setBrowserOpener(BrowserOpener opener, std::function<bool()> isOpen = {});

    // The files the last export and word search wrote into (tests and messages).
    QString lastExport;
    int lastWordHits = 0;

protected:
    NextAnswer askNext(const QString& prefix) override;
    void handOver() override { Agi(); }
    void detailRule() override;
    void noCurrentRow() override;
    void closingSteps() override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    void wordSearch(bool prefixOnly);
    void setMarquee(int style);
};
