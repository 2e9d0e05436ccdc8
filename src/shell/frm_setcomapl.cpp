/*
 * Edits the menu table of comapl.dll one row at a time, in the first two of 22 text boxes.
 * Form_Load opens the table and showRow copies the current row into the boxes, remembering what it
 * put there. Both moving to another row and closing the window go through saveBound first, and a
 * failed save stops them, so typed text is not lost by leaving the row. data1_ may be null after a
 * failed load, and the methods called from outside allow for that.
 */
#include "shell/frm_setcomapl.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/LayoutsSmall.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"

namespace {
// Only the text a box starts with; saveBound does not treat it specially.
const QString kKosong = QStringLiteral("--Kosong--");
}

frm_setcomapl::frm_setcomapl() {
    setObjectName(QStringLiteral("frm_setcomapl"));
    setCaption(QStringLiteral("Perintah"));

    auto* root = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    Label1 = new QLabel(QStringLiteral("Istilah MENU"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("PERINTAH Pemanggilan Aplikasi"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label2->setFont(bold);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Label2, 0, 1);
    // Boxes count from 1 to match their names. Odd ones go left, even ones right, in row (i + 1) /
    // 2: boxes 1 and 2 land in row 1, boxes 21 and 22 in row 11. Row 0 holds the headings.
    for (int i = 1; i <= 22; ++i) {
        auto* box = new QLineEdit(kKosong, this);
        box->setObjectName(QStringLiteral("Text%1").arg(i));
        // The first pair edits the menu item shown; the other boxes are kept nowhere.
        if (i == 1) ui::bindField(box, layouts::comaplMenu(), ComaplMenu::Istilah);
        else if (i == 2) ui::bindField(box, layouts::comaplMenu(), ComaplMenu::Perintah);
        else ui::notStored(box);
        Text[i] = box;
        grid->addWidget(box, (i + 1) / 2, (i % 2) ? 0 : 1);
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 2);
    root->addLayout(grid);

    auto* bar = new QHBoxLayout;
    cmd_first = new QPushButton(QStringLiteral("|<"), this);
    cmd_prev = new QPushButton(QStringLiteral("<"), this);
    l_data = new QLabel(QStringLiteral("Menu"), this);
    l_data->setObjectName(QStringLiteral("Data1"));
    l_data->setAlignment(Qt::AlignCenter);
    l_data->setFrameShape(QFrame::Panel);
    l_data->setFrameShadow(QFrame::Sunken);
    cmd_next = new QPushButton(QStringLiteral(">"), this);
    cmd_last = new QPushButton(QStringLiteral(">|"), this);
    for (QPushButton* b : {cmd_first, cmd_prev, cmd_next, cmd_last}) b->setFixedWidth(32);
    bar->addWidget(cmd_first);
    bar->addWidget(cmd_prev);
    bar->addWidget(l_data, 1);
    bar->addWidget(cmd_next);
    bar->addWidget(cmd_last);
    root->addLayout(bar);

    connect(cmd_first, &QPushButton::clicked, this, [this] { moveFirst(); });
    connect(cmd_prev, &QPushButton::clicked, this, [this] { movePrevious(); });
    connect(cmd_next, &QPushButton::clicked, this, [this] { moveNext(); });
    connect(cmd_last, &QPushButton::clicked, this, [this] { moveLast(); });
    resize(640, 420);
}

frm_setcomapl::~frm_setcomapl() = default;

void frm_setcomapl::Form_Load() {
    loadFailure_.clear();
    try {
        auto database = db::Database::open(sys::mapPath(QStringLiteral("comapl.dll")));
        data1_ = std::make_unique<db::Recordset>(database, QString::fromUtf8(ComaplMenu::Table));
    } catch (const std::exception& e) {
        // A damaged file is named (the main window loads this form at login to read its
        // caption); a missing one leaves the form without rows, as it always did.
        ui::reportIfDamaged(e);
        data1_.reset();
        // Kept so that saveBound can give the real reason when something is typed into a form
        // without rows.
        loadFailure_ = QString::fromUtf8(e.what());
    }
    // Runs after a failure too: it then records the starting text as shown, so that an untouched
    // form can be closed.
    showRow();
}

// A failed write keeps the window open with what was typed.
void frm_setcomapl::Form_Unload(int& cancel) {
    // Setting cancel is what refuses the closing.
    if (!saveBound()) cancel = 1;
}

// Gives no value when there is no table, no current row, a null field or a failed read, so the
// caller needs its own caption for these cases.
std::optional<QString> frm_setcomapl::menuCaption() const {
    try {
        if (data1_ && data1_->hasCurrent() && !data1_->isNull(ComaplMenu::Istilah))
            return data1_->text(ComaplMenu::Istilah);
    } catch (const std::exception& e) {
        ui::reportIfDamaged(e);
    }
    return std::nullopt;
}

void frm_setcomapl::requery() {
    try {
        // Skipped while the recordset is in the middle of an edit. The boxes are not refilled
        // here.
        if (data1_ && !data1_->editing()) data1_->requery();
    } catch (const std::exception& e) {
        ui::reportIfDamaged(e);
    }
}

void frm_setcomapl::showRow() {
    // Until a row is bound the boxes keep their design text.
    if (data1_ && data1_->hasCurrent()) {
        try {
            Text[1]->setText(data1_->text(ComaplMenu::Istilah));
            Text[2]->setText(data1_->text(ComaplMenu::Perintah));
            // Taken together with the two texts: saveShown later compares the stored row with this
            // copy.
            shown_ = data1_->shown();
        } catch (const std::exception& e) {
            ui::reportIfDamaged(e);
        }
    }
    // Read back from the boxes, so they are right with or without a row. With none they hold the
    // starting text, and saveBound sees no change.
    shownTerm_ = Text[1]->text();
    shownCommand_ = Text[2]->text();
}

// Returns true when there is nothing left to save, which lets move and Form_Unload go on; false
// keeps the user on this row.
bool frm_setcomapl::saveBound() {
    if (!data1_ || !data1_->hasCurrent()) {
        if (Text[1]->text() == shownTerm_ && Text[2]->text() == shownCommand_) return true;
        // Typed with no row to take it: the user is told, the boxes keep it.
        const QString why = !loadFailure_.isEmpty()
                                ? loadFailure_
                                : QStringLiteral("comapl.dll: tabel ") +
                                      QString::fromUtf8(ComaplMenu::Table) + QStringLiteral(" kosong");
        ui::msgBox(QStringLiteral("Maaf, perintah tidak tersimpan:\n") + why, ui::Critical,
                   QStringLiteral("Kesalahan"));
        return false;
    }
    try {
        // Only a box the clerk changed is written, and only while its field holds still what the
        // box was filled with: what another program wrote meanwhile is never written over.
        shown_ = data1_->database().saveShown(data1_->table(), shown_,
                                              {{ComaplMenu::Istilah, Text[1]->text()},
                                               {ComaplMenu::Perintah, Text[2]->text()}});
        shownTerm_ = Text[1]->text();
        shownCommand_ = Text[2]->text();
        return true;
    } catch (const db::RowChanged& e) {
        // The row as it stands now, for the clerk to change again.
        ui::msgBox(e.message(), ui::Critical, QStringLiteral("Kesalahan"));
        // The user has been told already, so a second failure here stays silent. showRow then
        // replaces the typed text with the stored one.
        try {
            data1_->requery();
        } catch (const std::exception&) {
        }
        showRow();
        return false;
    } catch (const std::exception& e) {
        ui::msgBox(db::failureText(QStringLiteral("Maaf, perintah tidak tersimpan:\n"), e), ui::Critical,
                   QStringLiteral("Kesalahan"));
        // shown_ is unchanged and the boxes keep their text, so the save can simply be tried
        // again.
        return false;
    }
}

// The one way to the step methods. They use data1_ without testing it, so the null test here
// protects them, and the save must come before the step, while the row the boxes belong to is
// still current.
void frm_setcomapl::move(void (frm_setcomapl::*step)()) {
    if (!data1_ || !saveBound()) return;
    (this->*step)();
    showRow();
}

void frm_setcomapl::stepFirst() { data1_->moveFirst(); }
void frm_setcomapl::stepPrevious() {
    data1_->movePrevious();
    // Stepping back from the first row lands before it, where there is no row to show; this
    // returns to the first.
    if (data1_->bof()) data1_->moveFirst();
}
void frm_setcomapl::stepNext() {
    data1_->moveNext();
    // The same at the other end: from the last of three rows the step goes past it, and moveLast
    // brings it back to the third.
    if (data1_->eof()) data1_->moveLast();
}
void frm_setcomapl::stepLast() { data1_->moveLast(); }

void frm_setcomapl::moveFirst() { move(&frm_setcomapl::stepFirst); }
void frm_setcomapl::movePrevious() { move(&frm_setcomapl::stepPrevious); }
void frm_setcomapl::moveNext() { move(&frm_setcomapl::stepNext); }
void frm_setcomapl::moveLast() { move(&frm_setcomapl::stepLast); }
