/*
 * Shows the logs in grids and hands each view's rows to the workbook export. The shared base
 * builds the grid and button row, binds the table on load and moves to the last row on activation,
 * while the derived views supply columns, row filter and export. The letter log can pass its
 * selected group to the group view, which copies those rows into a table of its own. The row set
 * kept in group_ then limits what that view lists and exports, and is released when it closes.
 */
#include "numbering/LogViews.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Layouts.h"
#include "common/WorkRows.h"
#include "numbering/LogExport.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/text/Dates.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Timer.h"

namespace {

// The grid uses the short date form, unlike the export; a value that is neither date nor date-time
// appears as its stored text.
QString dateCell(const QVariant& v) {
    if (v.typeId() == QMetaType::QDate) return text::shortDate(v.toDate());
    if (v.typeId() == QMetaType::QDateTime) return text::shortDate(v.toDateTime().date());
    return db::asText(v);
}

QString timeCell(const QVariant& v) { return logexport::timeOnly(v); }

// A position outside the row gives a null variant instead of reading past the end, so a short row
// can still be exported.
QVariant value(const std::vector<QVariant>& row, int pos) {
    return pos >= 0 && pos < int(row.size()) ? row[size_t(pos)] : QVariant();
}

const QString kLetterTitle = QStringLiteral("DAFTAR SURAT MENYURAT ");

// The letter log and the group view: A date and time, B number, C description.
std::array<QString, 3> letterColumns(const std::vector<QVariant>& r) {
    return {logexport::dateAndTime(value(r, LogSurat::Tanggal), value(r, LogSurat::Jam)),
            db::textAt(r, LogSurat::Nomor), db::textAt(r, LogSurat::Uraian)};
}

// The change log uses this grid too, with another third heading, so its table has to keep date,
// time, identifier and description at these same positions.
std::vector<ui::GridColumn> letterGrid(const char* third) {
    return {{LogSurat::Tanggal, QStringLiteral("Tanggal"), 90, dateCell},
            {LogSurat::Jam, QStringLiteral("jam"), 70, timeCell},
            {LogSurat::Nomor, QString::fromUtf8(third), 90},
            {LogSurat::Uraian, QStringLiteral("Uraian Transaksasi"), 480}};
}

}  // namespace

// ---- LogView

LogView::LogView(const char* name, const QString& caption, const QString& table) : table_(table) {
    // The table is not bound here: columns() and rowsShown() belong to the derived class and
    // cannot be reached from a base constructor. Form_Load() does it, once the object is complete.
    setObjectName(QString::fromUtf8(name));
    setCaption(caption);
    resize(760, 480);
    DBGrid1 = new ui::BoundGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    Command1 = new QPushButton(QStringLiteral("Transfer Excel"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    layout_ = new QVBoxLayout(this);
    layout_->addWidget(DBGrid1, 1);
    buttons_ = new QWidget(this);
    auto* row = new QHBoxLayout(buttons_);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    row->addWidget(Command1);
    layout_->addWidget(buttons_);
}

void LogView::Form_Load() { reload(); }

// Opens the database anew on each call. On an error the grid is unbound, so it does not go on
// listing rows from an earlier read beside the message.
void LogView::reload() {
    try {
        db_ = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Desalog)));
        DBGrid1->bindTable(db_, table_, columns(), rowsShown());
    } catch (const db::Error& e) {
        DBGrid1->unbind();
        if (!ui::reportIfDamaged(e))
            ui::msgBox(QStringLiteral("Catatan tidak dapat dibaca:\n") + e.message(),
                       ui::OKOnly | ui::Critical, caption());
    }
}

// With 25 rows this selects index 24; an empty grid is left alone. In the letter log this also
// sets where the export begins, so straight after activation it holds just the last row.
void LogView::Form_Activate() {
    if (lastOnActivate_ && DBGrid1->rowCount() > 0) DBGrid1->setCurrentRowIndex(DBGrid1->rowCount() - 1);
}

// ---- frm_log

frm_log::frm_log() : LogView("frm_log", QStringLiteral("Daftar Laporan Surat Menyurat"),
                             QString::fromUtf8(LogSurat::Table)) {
    l_index = new QLabel(this);
    l_index->setObjectName(QStringLiteral("l_index"));
    Command5 = new QPushButton(QStringLiteral("Khusus Kelompok Surat Terpilih"), this);
    Command5->setObjectName(QStringLiteral("Command5"));
    Command5->setEnabled(false);
    // The cast relies on the base constructor having given buttons_ a QHBoxLayout. Index 0 puts
    // the label left of the stretch, and the new button goes after the export button.
    auto* row = static_cast<QHBoxLayout*>(buttons_->layout());
    row->insertWidget(0, l_index);
    row->addWidget(Command5);
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(DBGrid1, &QAbstractItemView::clicked, this, [this] { DBGrid1_Click(); });
    Timer1 = new ui::Timer(this, [this] { Timer1_Timer(); }, 150);
}

std::vector<ui::GridColumn> frm_log::columns() const { return letterGrid("Nomor"); }

void frm_log::DBGrid1_Click() { Command5->setEnabled(true); }

// Polling the current row, not the click, keeps the label right when the row is changed by
// keyboard. The button's enabled state doubles as the switch: until a row has been clicked the
// label is not touched.
void frm_log::Timer1_Timer() {
    if (!Command5->isEnabled()) return;
    const QVariant group = DBGrid1->currentValue(LogSurat::Kelompok);
    if (!group.isNull()) l_index->setText(db::asText(group));
}

void frm_log::Command1_Click() {
    logexport::LogSheet s;
    s.table = table_;
    s.title = kLetterTitle;
    s.headings = {QStringLiteral("Tanggal"), QStringLiteral("No"), QStringLiteral("Uraian")};
    // A grid without a current row gives a negative index, which becomes 0 and exports the whole
    // log. With index 7 current, rows 0 to 6 are left out.
    s.firstRow = std::max<long long>(0, DBGrid1->currentRowIndex());
    s.columns = letterColumns;
    logexport::run(s);
}

// The group is taken from the label, not from the grid. find() runs before get() to learn whether
// the view was open already: if the copy fails, only a view created here is unloaded, and one the
// user had open stays with its former group.
void frm_log::Command5_Click() {
    frm_logkusus* open = forms::find<frm_logkusus>();
    frm_logkusus* view = open ? open : forms::get<frm_logkusus>();
    if (!view->copyGroup(l_index->text())) {
        if (!open) view->unload();   // a view that has nothing to show does not open
        return;
    }
    DBGrid1->setCurrentRowIndex(0);
    view->show();
    if (open) open->activate();
    // Also stops the label from following the grid until the next click on a row.
    Command5->setEnabled(false);
}

// ---- frm_logkusus

frm_logkusus::frm_logkusus()
    : LogView("frm_logkusus", QStringLiteral("Daftar Laporan Surat Menyurat"),
              QString::fromUtf8(LogSurat::ShowTable)),
      group_(std::make_unique<common::WorkRows>(QString::fromUtf8(LogSurat::ShowTable))) {
    // Activation leaves the current row where it is, so returning to the view does not move the
    // user away from the row being edited.
    lastOnActivate_ = false;
    DBGrid1->setEditable(true);
    connect(DBGrid1, &ui::BoundGrid::writeFailed, this, [this] {
        ui::msgBox(DBGrid1->failureText({QStringLiteral("Perubahan tidak dapat disimpan:\n")}), ui::OKOnly | ui::Critical,
                   caption());
    });
}

// Defined here because the header only declares WorkRows, and the unique_ptr needs the complete
// type to delete it.
frm_logkusus::~frm_logkusus() = default;

std::vector<ui::GridColumn> frm_logkusus::columns() const { return letterGrid("Nomor"); }

db::Criteria frm_logkusus::rowsShown() const { return group_->criteria(); }

// Replaces the view's rows in one transaction: the source rows are read first, then the old copy
// is removed and the new one inserted. If a group of 5 is followed by one of 3, the view owns just
// the 3 new rows. An error before the commit leaves both the table and the known row set as they
// were. A group without rows is no error: it returns true and the view becomes empty.
bool frm_logkusus::copyGroup(const QString& group) {
    try {
        auto d = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Desalog)));
        const QString show = QString::fromUtf8(LogSurat::ShowTable);
        const auto rows = d->select(QString::fromUtf8(LogSurat::Table), db::Criteria::eq(LogSurat::Kelompok, group));
        group_->take(*d);
        db::Transaction tx(*d);
        group_->removeAll(*d);
        // Collects the ids of the rows the callback inserts; the callback returns how many there
        // were.
        const db::RowIds copied = common::WorkRows::appended(*d, show, [&] {
            for (const auto& r : rows) d->insert(show, r.values());
            return (long long)rows.size();
        });
        tx.commit();
        // The ids are exchanged only after the commit. Done earlier, a failed transaction would
        // leave group_ pointing at rows that do not exist and without those still in the table.
        group_->forgetAll();
        group_->own(copied);
    } catch (const db::Error& e) {
        if (!ui::reportIfDamaged(e))
            ui::msgBox(db::failureText(QStringLiteral("Kelompok surat tidak dapat disalin:\n"), e),
                       ui::OKOnly | ui::Critical, caption());
        return false;
    }
    // A view not yet loaded reads the rows in Form_Load(), when it is shown.
    if (isLoaded()) reload();
    return true;
}

void frm_logkusus::Command1_Click() {
    logexport::LogSheet s;
    s.table = table_;
    // The same criteria as the grid, so rows another program keeps in this table stay out of the
    // workbook. firstRow stays 0: the whole group is exported, whatever the current row.
    s.rows = group_->criteria();
    s.title = kLetterTitle;
    s.headings = {QStringLiteral("Tanggal"), QStringLiteral("No"), QStringLiteral("Uraian")};
    s.columns = letterColumns;
    logexport::run(s);
}

// The cancel argument is not used: a failed clean-up is reported but does not keep the view open.
void frm_logkusus::Form_Unload(int&) {
    // The copy serves this view only: nothing of it outlives the view. The group view of another
    // program keeps its copy.
    QString failure;
    try {
        auto d = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Desalog)));
        group_->release(d.get(), &failure);
    } catch (const db::Error& e) {
        // Without a usable database the row set is let go with a null one, so no further delete is
        // tried.
        group_->release(nullptr);
        if (ui::reportIfDamaged(e)) return;
        failure = e.message();
    }
    if (!failure.isEmpty())
        ui::msgBox(QStringLiteral("Salinan kelompok surat tidak dapat dikosongkan:\n") + failure,
                   ui::OKOnly | ui::Critical, caption());
}

// ---- frm_logp

frm_logp::frm_logp() : LogView("frm_logp", QStringLiteral("Daftar Catatan Program"),
                               QString::fromUtf8(LogProgram::Table)) {
    Timer1 = new ui::Timer(this, [this] { Timer1_Timer(); }, 150);
}

std::vector<ui::GridColumn> frm_logp::columns() const {
    return {{LogProgram::Tanggal, QStringLiteral("Tanggal"), 90, dateCell},
            {LogProgram::Jam, QStringLiteral("Jam"), 70, timeCell},
            {LogProgram::Uraian, QStringLiteral("Uraian Transaksasi"), 480}};
}

void frm_logp::Timer1_Timer() {
    // 300 and 2000 twips at 15 twips a pixel.
    const int w = width() - 20;
    // 2000 / 15 is 133.3, cut to 133. A form of 760 by 480 gives a grid of 740 by 347. A minimized
    // form, or one too small for a positive size, leaves the grid as it was.
    const int h = height() - 133;
    if (w > 0 && h > 0 && formState() != ui::WindowState::Minimized) DBGrid1->setFixedSize(w, h);
}

void frm_logp::Command1_Click() {
    logexport::LogSheet s;
    s.table = table_;
    s.title = QStringLiteral("DAFTAR CATATAN PROGRAM ");
    s.headings = {QStringLiteral("Tanggal"), QStringLiteral("Jam"), QStringLiteral("Uraian")};
    // Date and time go to separate columns here, while the letter log joins them in column A.
    s.columns = [](const std::vector<QVariant>& r) -> std::array<QString, 3> {
        return {logexport::dateOnly(value(r, LogProgram::Tanggal)),
                logexport::timeOnly(value(r, LogProgram::Jam)), db::textAt(r, LogProgram::Uraian)};
    };
    logexport::run(s);
}

// ---- frm_logdata

frm_logdata::frm_logdata() : LogView("frm_logdata", QStringLiteral("Tampilan Catatan Data"),
                                     QString::fromUtf8(LogData::Table)) {}

std::vector<ui::GridColumn> frm_logdata::columns() const { return letterGrid("Pengenal"); }

void frm_logdata::Command1_Click() {
    // Column B carries what the view shows under "Pengenal": register number and NIK.
    logexport::LogSheet s;
    s.table = table_;
    s.title = QStringLiteral("DAFTAR CATATAN DATA ");
    s.headings = {QStringLiteral("Tanggal"), QStringLiteral("Pengenal"), QStringLiteral("Uraian")};
    // The time shown in the grid is not exported: the three columns are taken by date, identifier
    // and description.
    s.columns = [](const std::vector<QVariant>& r) -> std::array<QString, 3> {
        return {logexport::dateOnly(value(r, LogData::Tanggal)), db::textAt(r, LogData::Pengenal),
                db::textAt(r, LogData::Uraian)};
    };
    logexport::run(s);
}
