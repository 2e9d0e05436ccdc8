#pragma once
// The ledger displays: the day book Frm_Dispbkharian, the general ledger Frm_Dispbkbesar and
// the subsidiary ledger Frm_Dispbkbantu. One window design with a member table (display table,
// colours, grid columns, print-button rule, outputs); a subclass per system name.
//
// Opened modeless with nothing handed over. Enter in the account box builds the display: the
// day book in the open window; the general and subsidiary ledgers close and reopen their window
// first (every label back to its first caption), carry the entry across in the main window's
// status-bar panel 8 and run Proses on the new window. Each display has a table of its own in
// pembukuan.mdb (tranharian, tranbesar, tranperk), so the journal's open entry in Transaksi is
// never touched; in it the window keeps its own rows (common::WorkRows), so that the same display
// open in another program on the office folder builds, shows and empties its rows beside these.
// Closing the window deletes its rows. Working labels only show the amounts the build keeps as
// exact integers.

#include <QString>
#include <QVariant>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "books/Ledgers.h"
#include "common/WorkRows.h"
#include "platform/ui/Form.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class BoundGrid;
}

enum class LedgerKind { DayBook, General, Subsidiary };

struct LedgerMember {
    LedgerKind kind;
    const char* systemName;
    const char* caption;
    const char* table;            // the display table
    unsigned disinColour;         // background of lbl_disin, 0xRRGGBB
    bool printOffOnActivate;      // C_ctk disabled whenever the window becomes active
    bool reopensOnEnter;          // Enter closes and reopens the window, then runs Proses
    const char* templateFile;     // workbook template and its working copy
    const char* workingCopy;
    const char* printFile;        // the printout's PDF under DataLaporan
    bool centred;                 // opens centred on the screen; otherwise where a new window goes
    int widthTwips;               // fixed inner size, 1/1440 inch
    int heightTwips;
};
const LedgerMember& ledgerMember(LedgerKind kind);

class LedgerDisplay : public ui::Form {
    Q_OBJECT
public:
    explicit LedgerDisplay(LedgerKind kind);
    ~LedgerDisplay() override;

    const LedgerMember& member() const { return member_; }

    QLabel* lbl_kop1;
    QLabel* Lbl_Kop2;
    QPushButton* keluar;
    QLabel* Label3;
    QLineEdit* txt_perk;
    QPushButton* CAri;
    QLabel* lbl_disin;
    QPushButton* Command1;        // workbook
    QPushButton* C_ctk;           // "Cetak"
    ui::BoundGrid* DBGrid1;
    // General ledger sums row.
    QFrame* Frame1 = nullptr;
    QLabel* lbl_ket1 = nullptr;
    QLabel* lbl_jd = nullptr;
    QLabel* lbl_jk = nullptr;
    QLabel* lbl_jt = nullptr;
    // Working labels (shown amounts; never read back).
    QLabel* lbl_nilai;
    QLabel* lbl_dawal = nullptr;
    QLabel* lbl_kawal = nullptr;
    std::array<QLabel*, 12> lbl_d{};   // lbl_d1 .. lbl_d12
    std::array<QLabel*, 12> lbl_k{};
    QLabel* tj_sd = nullptr;
    QLabel* tj_sk = nullptr;
    QLabel* lbl_djum = nullptr;
    QLabel* lbl_kjum = nullptr;
    QLabel* l_ld = nullptr;
    QLabel* L_lk = nullptr;

    // Enter in the account box.
    void txt_perk_Enter();
    // Builds the general or subsidiary ledger for the text of txt_perk.
    void Proses();
    void CAri_Click();
    void Command1_Click();
    void C_ctk_Click();
    void keluar_Click();

    // What the last build found (tests and the outputs read these).
    bool built() const { return built_; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    // Closes this window and shows a fresh one of the same class (the Enter handling).
    virtual LedgerDisplay* reopen() = 0;

private:
    void buildDayBook();
    void writeHeader();
    void bindGrid();
    db::DatabasePtr books();   // opened and prepared; nullptr (told) when unusable
    void showAmounts();
    void printDayBook();
    void printGeneral();
    void printSubsidiary();
    void exportDayBook();
    void exportGeneral();
    void exportSubsidiary();
    using Rows = std::vector<std::vector<QVariant>>;
    // The display table's rows at the click; a damaged table is said and gives none. Without
    // the books file a printout gets no rows (it still prints its headings), a workbook
    // (booksNeeded) none at all.
    std::optional<Rows> displayedRows(bool booksNeeded);

    const LedgerMember& member_;
    db::DatabasePtr books_;
    common::WorkRows shown_;   // this window's rows of its display table
    bool built_ = false;
    books::ledger::DayBook day_;
    books::ledger::GeneralLedger general_;
    books::ledger::SubsidiaryLedger sub_;
};

class Frm_Dispbkharian : public LedgerDisplay {
    Q_OBJECT
public:
    Frm_Dispbkharian();
protected:
    LedgerDisplay* reopen() override;
};

class Frm_Dispbkbesar : public LedgerDisplay {
    Q_OBJECT
public:
    Frm_Dispbkbesar();
protected:
    LedgerDisplay* reopen() override;
};

class Frm_Dispbkbantu : public LedgerDisplay {
    Q_OBJECT
public:
    Frm_Dispbkbantu();
protected:
    LedgerDisplay* reopen() override;
};
