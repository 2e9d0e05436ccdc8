#pragma once
// The voter list window "DAFTAR DPT": the voter list (dpt.mdb PENDUDUK) in ascending order of
// its list key (field 0, then order of addition), in a grid that edits, adds (Insert) and
// deletes (Delete) voters straight into the table; searched by the start of a value in a
// column of `Pencarian` ("Nomor Induk" is offered as "Nomor Daftar"), stepped from match to
// match with a question; the details and photo of the current voter; the family card of the
// current voter; the re-ordering of the list by one of seven keys (Combo3); the workbook of one
// polling station or of all ("Transfer Excel"); the word search into the result browser.
//
// Opening: a caller shows the window; the voter entry form writes "DPT" into l_index (before
// or after showing it), and the window then gives that form back, restored with the focus in
// its NIK box, when it closes. The mode goes on to the result browser of the word search.
// Every activation selects the default search column again and shows the last voter.
//
// The marker file "dirlistdpt" (a copy of "amd.bat") says that the sort chooser has had its
// first selection since the window opened: that first one (the activation's) re-orders
// nothing; the window deletes the marker when it closes.

#include <QString>

#include "common/SearchableList.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

class FRM_CARITPS : public common::SearchableList {
    Q_OBJECT
public:
    FRM_CARITPS();
    ~FRM_CARITPS() override;

    QLabel* l_index = nullptr;         // mode: "" or "DPT" (hidden)
    QPushButton* Masuk = nullptr;      // the family card of the current voter
    QPushButton* Command3 = nullptr;   // "Cari Kata"
    QComboBox* Combo3 = nullptr;       // sort order
    QLabel* Label8 = nullptr;
    QProgressBar* ProgressBar2 = nullptr;
    // Position of the current voter, counted from 0; "-1" without one (kept by the timer).
    QString dt_pendudukTag = QStringLiteral("-1");
    // What the last export wrote and the last word search found (tests and messages).
    QString lastExport;
    int lastWordHits = 0;

    // --- public procedures ---
    Q_INVOKABLE void Agi();            // family card of the current voter

    // --- event handlers (tests call them as the events would) ---
    void Masuk_Click() { Agi(); }
    void Command1_Click();             // "Transfer Excel": workbook of one station or all
    void Command3_Click();             // "Cari Kata"
    void Combo3_Click();               // sort order chosen
    void Combo1_Click() override;      // search column chosen
    void l_nama_Click();
    void l_kelamin_Click();
    void l_usia_Click();
    // The grid's Insert and Delete keys: a new empty voter (current afterwards), or the current
    // voter deleted. False when the table refused (the user is told).
    bool addVoter();
    bool deleteVoter();

    // The marker file's name in the program folder.
    static QString markerFile();

protected:
    NextAnswer askNext(const QString& prefix) override;
    void detailRule() override;
    void noCurrentRow() override;
    void closingSteps() override;
    void Form_Load() override;
    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void afterGridChange(long long position);
};
