/*
 * Looks up the fortunes that fit the day and zodiac sign standing in the labels, and lists, copies
 * or prints them. The first activation starts lookUp, so the labels must be filled by then.
 * Matching rows are copied from two source tables into the scratch table through shown_, and
 * fortunes() reads them back from there for the grid, the workbook and the printout alike. Closing
 * gives those rows up and enables the calendar again. A null db_ means the file could not be used,
 * and the list is then empty.
 */
#include "accessories/Frm_ramalan.h"

#include "accessories/tanggalan.h"
#include "common/NotOpened.h"
#include "common/PrintJob.h"
#include "common/LayoutsAccessories.h"
#include "common/LayoutsRegion.h"
#include "platform/db/Database.h"
#include "platform/office/LinePrinter.h"
#include "platform/office/Workbook.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Launcher.h"
#include "platform/sys/Paths.h"
#include "common/TimedWorkbook.h"
#include "platform/text/Dates.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/GridKeys.h"

#include <QDir>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>

namespace {

QString showTable() { return QString::fromUtf8(RamalanShow::Table); }

// Does nothing when no calendar window is found, so callers need not check for one.
void setCalendarEnabled(bool on) {
    if (tanggalan* t = forms::find<tanggalan>()) t->setEnabled(on);
}

}  // namespace

Frm_ramalan::Frm_ramalan() : shown_(showTable()) {
    setObjectName(QStringLiteral("Frm_ramalan"));
    setCaption(QStringLiteral("Ramalan"));
    auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromUtf8(name));
        return l;
    };
    l_hari = label("l_hari");
    l_tgl = label("l_tgl");
    l_wuku = label("l_wuku");
    l_bintang = label("l_bintang");
    QFont bold = l_hari->font();
    bold.setBold(true);
    for (QLabel* l : {l_hari, l_tgl, l_wuku, l_bintang}) l->setFont(bold);
    DBGrid1 = new QTableWidget(0, 1, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    ui::tabLeavesView(DBGrid1);
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Ramalan")});
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setWordWrap(true);
    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    Command1->setToolTip(QStringLiteral("Salin ke lembar kerja"));
    Command2 = new QPushButton(this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    Command2->setToolTip(QStringLiteral("Cetak"));

    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Hari"), this), 0, 0);
    g->addWidget(l_hari, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Tanggal"), this), 1, 0);
    g->addWidget(l_tgl, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Wuku"), this), 0, 2);
    g->addWidget(l_wuku, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Bintang"), this), 1, 2);
    g->addWidget(l_bintang, 1, 3);
    g->addWidget(DBGrid1, 2, 0, 1, 4);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    g->addLayout(buttons, 3, 0, 1, 4);
    resize(560, 420);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

Frm_ramalan::~Frm_ramalan() = default;

void Frm_ramalan::Form_Activate() {
    if (lookedUp_) return;   // once per opening
    // Set before the lookup, not after it: lookUp can show message boxes, and an activation that
    // arrives meanwhile must not fill the scratch table a second time.
    lookedUp_ = true;
    lookUp();
}

void Frm_ramalan::lookUp() {
    // Without a day there is nothing to compare, so the window closes before the database is
    // opened and before the calendar is disabled.
    if (l_hari->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Maaf, ramalan tidak kami temukan"), ui::OK | ui::Information,
                   QStringLiteral("PEMBERITAHUAN"));
        unload();
        return;
    }
    try {
        db_ = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Settatik)));
        for (const auto* l : {&layouts::ramalan(), &layouts::ramalanBintang(), &layouts::ramalanShow()})
            db_->require(*l);
    } catch (...) {
        if (!ui::reportIfDamaged())
            ui::msgBox(QStringLiteral("Berkas %1 tidak dapat dibuka").arg(QString::fromUtf8(dbfile::Settatik)),
                       ui::OK | ui::Critical);
        // A file that opened but lacks a required table is dropped as well. Both searches are then
        // skipped, count stays 0, and the window closes at the end of this method.
        db_.reset();
    }
    int count = 0;
    // Taken once, so the rows of one lookup share the same date and time behind their key.
    const QString stamp = text::shortDate(sys::today()) + text::timeText(sys::now().time());
    // A row that cannot be stored is passed over and the rest go on. count rises after the store
    // has succeeded, so it tells stored rows, not matches.
    auto add = [&](const QVariant& key, const QVariant& fortune) {
        try {
            shown_.add(*db_, {db::asText(key) + stamp, fortune});
            ++count;
        } catch (...) {
        }
    };
    if (db_) {
        try {
            // The day key exactly as the calendar builds it.
            for (const auto& r : db_->select(QString::fromUtf8(Ramalan::Table)))
                if (db::asText(r[Ramalan::Hari]) == l_hari->text()) add(r[Ramalan::Hari], r[Ramalan::Teks]);
        } catch (...) {
        }
    }
    setCalendarEnabled(false);
    if (db_) {
        try {
            // The sign is compared in capitals on both sides, unlike the day above, which must
            // match letter for letter.
            const QString sign = l_bintang->text().toUpper();
            for (const auto& r : db_->select(QString::fromUtf8(RamalanBintang::Table)))
                if (db::asText(r[RamalanBintang::Bintang]).toUpper() == sign)
                    add(r[RamalanBintang::Bintang], r[RamalanBintang::Teks]);
        } catch (...) {
        }
    }
    showRows();
    if (count == 0) {
        ui::msgBox(QStringLiteral("Maaf, ramalan tidak kami temukan"), ui::OK | ui::Information,
                   QStringLiteral("PEMBERITAHUAN"));
        unload();
    }
}

void Frm_ramalan::showRows() {
    const QStringList list = fortunes();
    // The row count comes first because QTableWidget places no item in a row that does not exist
    // yet. Heights are fitted last, when the wrapped texts are in. The table owns the items.
    DBGrid1->setRowCount(int(list.size()));
    for (int i = 0; i < list.size(); ++i) DBGrid1->setItem(i, 0, new QTableWidgetItem(list[i]));
    DBGrid1->resizeRowsToContents();
}

QStringList Frm_ramalan::fortunes() const {
    QStringList out;
    // Reads the scratch table anew at each call. A read that fails part way returns the fortunes
    // gathered up to then.
    if (!db_) return out;
    try {
        // This window's rows: a fortune table open in another program lists its own.
        for (const auto& r : shown_.values(db_)) out << db::textAt(r, RamalanShow::Ramalan);
    } catch (...) {
    }
    return out;
}

QString Frm_ramalan::Command1_Click() {
    office::Workbook book;
    office::Sheet* s = book.addSheet();
    if (!s) return {};
    // Row 1 stays blank: three fortunes land in A2, A3 and A4.
    int row = 2;
    for (const QString& f : fortunes()) s->setText(row++, 1, f);
    s->setColumnWidth(1, 100);
    // A name of its own: two programs' lists of one second are two files.
    sys::WriteFailure why;
    const QString path = common::saveTimedWorkbook(book, QStringLiteral("Ramalan"), &why);
    // An empty path without a reason in why ends here with no message from this method.
    if (path.isEmpty()) {
        // A workbook the disk refused is told with its reason.
        if (why) common::tellNotWritten(QStringLiteral("Lembar kerja"), why.path, why.reason(), QStringLiteral("Ramalan"));
        return {};
    }
    // The path is returned once the workbook has also been opened; one saved but not opened gives
    // an empty result too.
    if (common::openMade(path, QStringLiteral("Ramalan"))) return path;
    common::tellNotOpened(path, QStringLiteral("Ramalan"));
    return {};
}

void Frm_ramalan::Command2_Click() {
    office::LinePrinter p;
    p.setSize(20);
    p.text(QStringLiteral("RAMALAN"));
    p.endLine();
    p.text(l_tgl->text() + QStringLiteral(", ") + l_hari->text());
    p.endLine();
    p.setSize(12);
    // The list is read from the database again, not from the grid; the date and weekday above come
    // from the labels.
    for (const QString& f : fortunes()) {
        p.text(f);
        p.endLine();
    }
    common::printJob(p, QStringLiteral("ramalan.pdf"));
}

void Frm_ramalan::Form_Unload(int&) {
    // Needs db_ still held, since the rows to remove lie in that database; it is null when the
    // file could not be opened.
    shown_.release(db_.get());
    setCalendarEnabled(true);
}
