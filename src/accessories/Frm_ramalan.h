#pragma once
// The fortune table (objectName "Frm_ramalan", caption "Ramalan"): the fortunes stored for the
// calendar's chosen day (weekday and market day) and for its zodiac sign, listed through the
// scratch table "Ramalan Show" of settatik.mdb, which it fills at its first activation and
// empties of its own rows when it closes (the fortune table of another program on the same
// folder keeps its rows there too). The calendar opens it and then writes the four labels;
// while it is open the calendar is disabled.

#include "common/WorkRows.h"
#include "platform/ui/Form.h"

#include <memory>

class QLabel;
class QPushButton;
class QTableWidget;

namespace db { class Database; }

class Frm_ramalan : public ui::Form {
    Q_OBJECT
public:
    Frm_ramalan();
    ~Frm_ramalan() override;

    QLabel* l_hari = nullptr;
    QLabel* l_tgl = nullptr;
    QLabel* l_wuku = nullptr;
    QLabel* l_bintang = nullptr;
    QTableWidget* DBGrid1 = nullptr;   // column "Ramalan" over "Ramalan Show"
    QPushButton* Command1 = nullptr;   // copy into a new workbook
    QPushButton* Command2 = nullptr;   // print

    // The listed fortunes, first to last.
    QStringList fortunes() const;
    // Copies the list into column A of a new workbook from row 2 and opens it; the file
    // written (in "DataLaporan"), empty when it could not be written.
    QString Command1_Click();
    void Command2_Click();

protected:
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

private:
    void lookUp();
    void showRows();
    std::shared_ptr<db::Database> db_;
    mutable common::WorkRows shown_;   // this window's rows of "Ramalan Show"
    bool lookedUp_ = false;
};
