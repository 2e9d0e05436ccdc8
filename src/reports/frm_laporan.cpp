/*
 * Lists the resident rows a report run has left in the template table as a grid and turns the same
 * rows into workbooks. A run passes its title, criteria text and row set to serahkan(), which
 * works before or after the form is loaded: Form_Load() opens the database and binds the grid,
 * Form_Activate() writes the count. Grid, count and both workbooks read through rows_->criteria(),
 * so they cover the same residents. A change stamp taken at binding tells whether the grid still
 * matches the table. While the form is active the main window is minimized and disabled, and
 * Form_Unload() brings it back.
 */
#include "reports/frm_laporan.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "common/AllRowsWorkbook.h"
#include "common/ExcelTemplate.h"
#include "common/WorkRows.h"
#include "reports/FRM_KRETING.h"
#include "reports/ShowWorkbook.h"
#include "common/Layouts.h"
#include "common/LayoutsLookup.h"
#include "platform/db/RowReader.h"
#include "platform/office/Workbook.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/text/Numbers.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Timer.h"
#include "shell/MenuTargets.h"
#include "shell/Menu_Utama.h"
#include "common/Tunggu_Sebentar.h"

namespace {

// Template workbook of the per-card list. Command3_Click() tests its length first, then opens a
// new workbook from a copy of it.
const char kPerKK[] = "2000080203.dll";

QString table() { return QString::fromUtf8(TemplatePenduduk::Table); }

QString grouped(long long n) { return text::groupedWhole(n); }

// The waiting window for as long as a workbook is made.
struct Waiting {
    Waiting() { forms::get<Tunggu_Sebentar>()->show(); }
    ~Waiting() { forms::unload<Tunggu_Sebentar>(); }
};

}  // namespace

// rows_ starts with the shared detail rows, so the form can be loaded and bound before anything is
// handed over. The other methods use rows_ without a null test; serahkan() keeps that possible by
// replacing a null row set.
frm_laporan::frm_laporan() : rows_(resultgrid::detailRows()) {
    setObjectName(QStringLiteral("frm_laporan"));
    setCaption(QStringLiteral("Rincian data Katergori bertingkat"));
    Label1 = new QLabel(QString::fromUtf8(resultgrid::kDesignTitle), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    l_dc = new QLabel(this);
    l_dc->setObjectName(QStringLiteral("l_dc"));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    DBGrid1 = new ui::BoundGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setOrientation(Qt::Vertical);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();
    const auto button = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    Command2 = button("Command2", "Global");
    Command3 = button("Command3", "Per KK");
    Command1 = button("Command1", "Semua Data");
    Command4 = button("Command4", "Keluar");

    auto* g = new QGridLayout(this);
    g->addWidget(Label1, 0, 0);
    g->addWidget(l_dc, 1, 0);
    g->addWidget(Label2, 2, 0);
    auto* buttons = new QHBoxLayout();
    for (QPushButton* b : {Command2, Command3, Command1, Command4}) buttons->addWidget(b);
    g->addLayout(buttons, 0, 1, 3, 2);
    // The grid takes the whole width; the progress bar beside it only while a workbook is made.
    g->addWidget(DBGrid1, 3, 0, 1, 3);
    g->addWidget(ProgressBar1, 3, 3);
    g->setRowStretch(3, 1);
    // The design size is in twips, 15 to a pixel: 12000 by 9000 twips gives 800 by 600 pixels.
    resize(12000 / 15, 9000 / 15);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    Timer1 = new ui::Timer(this, [this] { Timer1_Timer(); }, 150);
}

frm_laporan::~frm_laporan() = default;

// Null when the main window is not there, so callers test the result before using it.
Menu_Utama* frm_laporan::menu() const { return forms::find<Menu_Utama>(); }

// --- Loading ----------------------------------------------------------------------------

void frm_laporan::Form_Load() {
    // The recap belongs to the multi-criteria report: offered only when it is part of the program.
    Command2->setEnabled(menutargets::isWired(QStringLiteral("FRM_KRETING")));
    try {
        prn_ = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::PendudukPrn)));
        prn_->require(layouts::templatePenduduk());
    } catch (const std::exception& e) {
        ui::reportIfDamaged(e);
        // A null prn_ is the mark for "no table": bind() leaves the grid alone, rowCount() answers
        // 0, stamp() answers -1 and the workbooks get no resident rows.
        prn_.reset();
    }
    bind();
}

void frm_laporan::bind() {
    if (!prn_) return;
    std::vector<ui::GridColumn> cols;
    const db::TableLayout& l = layouts::templatePenduduk();
    // Field 0 and the fields after Keterangan stay out of the grid. The field number also picks
    // the heading from the layout, so both follow the same numbering.
    for (int f = 1; f <= Penduduk::Keterangan; ++f) cols.push_back({f, l.at(f).name});
    try {
        // The stamp is taken before the rows are read. A write that falls between the two then
        // makes the stamps differ and the grid is read again, whereas a stamp taken afterwards
        // would hide that write.
        boundStamp_ = stamp();
        DBGrid1->bindTable(prn_, table(), cols, rows_->criteria(), {{TemplatePenduduk::Kunci}});
    } catch (const std::exception& e) {
        // With -1 here gridCurrent() is false, so rowCount() asks the table instead of a grid that
        // was not filled.
        boundStamp_ = -1;
        ui::reportIfDamaged(e);
    }
}

long long frm_laporan::stamp() const {
    try {
        return prn_ ? prn_->changeStamp() : -1;
    } catch (const std::exception&) {
        return -1;
    }
}

// The test for >= 0 matters when the stamp cannot be read: both sides would then be -1 and equal,
// and an unread grid would pass as current.
bool frm_laporan::gridCurrent() const { return boundStamp_ >= 0 && stamp() == boundStamp_; }

long long frm_laporan::rowCount() const {
    try {
        if (!prn_) return 0;
        // The grid counted the rows when it read them; nothing written since, that count holds.
        return gridCurrent() ? DBGrid1->rowCount() : prn_->count(table(), rows_->criteria());
    } catch (const std::exception&) {
        return 0;
    }
}

void frm_laporan::serahkan(const resultgrid::HandOver& h) {
    // Kept as text because Command2_Click() puts it straight into a label of the recap form.
    count_ = QString::number(h.count);
    l_dc->setText(h.criteria);
    Label1->setText(h.title.isEmpty() ? QString::fromUtf8(resultgrid::kDesignTitle) : h.title);
    Command3->setEnabled(h.perKK);
    reportDate_ = h.reportDate;
    counts_ = h.counts;
    const std::shared_ptr<common::WorkRows> rows = h.rows ? h.rows : resultgrid::detailRows();
    // Compares the pointers, not the contents: the same row set handed over again skips the new
    // binding and is dealt with by the stamp test below.
    if (rows != rows_) {
        // Rows of another owner: the grid lists those from now on.
        rows_ = rows;
        // Before loading there is no open database to bind. Form_Load() binds whatever rows_ holds
        // by then, so storing it is enough.
        if (isLoaded()) bind();
    }
    // After a new binding the stamp is fresh and the refresh is normally skipped. With the same
    // row set, a run that has written since, say from stamp 7 to 8, makes gridCurrent() false and
    // the grid is read again. An unloaded form gets its count text from Form_Activate().
    if (isLoaded()) {
        // Rows handed over to an open grid are read again; a grid loaded just now has them.
        if (!gridCurrent()) {
            boundStamp_ = stamp();
            DBGrid1->refresh();
        }
        Label2->setText(QStringLiteral("Data ditemukan sebanyak ") + QString::number(rowCount()) +
                        QStringLiteral(" Orang"));
    }
}

void frm_laporan::Form_Activate() {
    Label2->setText(QStringLiteral("Data ditemukan sebanyak ") + QString::number(rowCount()) +
                    QStringLiteral(" Orang"));
    setGridTwips(11880);
    // Form_Unload() must undo both steps, or the main window would stay minimized and disabled
    // after this form has closed.
    if (Menu_Utama* m = menu()) {
        m->setFormState(ui::WindowState::Minimized);
        m->setEnabled(false);
    }
}

void frm_laporan::Form_Unload(int&) {
    // Stopped first, so that no later tick calls show() on a form that is closing.
    Timer1->setEnabled(false);
    if (Menu_Utama* m = menu()) {
        m->setEnabled(true);
        m->setFormState(ui::WindowState::Maximized);
    }
    // The grid lets go of the table before release() deletes the rows it lists.
    DBGrid1->unbind();
    // Its rows go; rows that cannot be deleted go with a later opening that finds the table free.
    rows_->release(prn_.get());
}

// --- Events -----------------------------------------------------------------------------

void frm_laporan::Timer1_Timer() {
    // In front of the main window only: never over a window the user turned to.
    ui::Form* active = ui::ActiveForm::current();
    // When none of the program's forms is active, current() is null and the form is still shown.
    if (active && active != this && active != menu()) return;
    show();
}

void frm_laporan::Command4_Click() { unload(); }

// The number is stored and switches the progress bar: 11400 shows it while a workbook is made,
// 11880 hides it. The real width of the grid comes from the layout.
void frm_laporan::setGridTwips(int twips) {
    gridTwips_ = twips;
    ProgressBar1->setVisible(twips < 11880);
}

void frm_laporan::Command2_Click() {
    ui::Form* f = menutargets::get(QStringLiteral("FRM_KRETING"));
    if (!f) return;
    // The recap's controls are looked up by object name. A name that is not found is passed over
    // without a message, so these names must match those set in that form.
    if (auto* l = f->findChild<QLabel*>(QStringLiteral("l_jml"))) l->setText(count_);
    if (auto* l = f->findChild<QLabel*>(QStringLiteral("l_dc"))) l->setText(l_dc->text());
    // The recap is dated by the run it recaps, else today.
    if (auto* d = f->findChild<ui::DatePicker*>(QStringLiteral("txt_tgllap")))
        d->setValue(reportDate_.isValid() ? reportDate_ : sys::today());
    // The counters of the run this grid lists, not what another program's run wrote since.
    if (auto* k = qobject_cast<FRM_KRETING*>(f)) k->setRecapCounts(counts_);
    // Called by name and run directly, so it has finished when this line returns. It comes last
    // because the labels, date and counters above must already be in place.
    QMetaObject::invokeMethod(f, "lap_excel", Qt::DirectConnection);
}

// The place in this list is the code: a resident's stored position number 0 takes the first name
// read, 1 the second. Sorting or filtering the list would change the names shown.
QStringList frm_laporan::positions() const {
    QStringList out;
    try {
        auto set = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Setting)));
        for (const auto& r : set->select(QString::fromUtf8(lookup::PosisiDalamKeluarga::Table)))
            out << db::asText(r[lookup::PosisiDalamKeluarga::Nama]);
    } catch (const std::exception&) {
        // An unreadable list leaves the position column empty.
    }
    return out;
}

QString frm_laporan::regionLine() const {
    Menu_Utama* m = menu();
    // Five spaces are what the join below gives for six empty parts, so the line has the same form
    // without a main window.
    if (!m) return QStringLiteral("     ");
    return QStringList({m->panel(14), m->sys_desa, m->toolbar4(2), m->sys_kec, m->toolbar4(5),
                        m->sys_kab})
        .join(QLatin1Char(' '));
}

void frm_laporan::Command1_Click() {
    Waiting waiting;
    setGridTwips(11400);
    Menu_Utama* m = menu();
    allrows::Terms terms;
    if (m) terms = {m->panel(13), m->panel(14), m->toolbar4(2), m->toolbar4(5), m->toolbar4(7)};
    const allrows::Titles titles{Label1->text(), l_dc->text(), regionLine(), Label2->text()};
    common::LapExcel lap = common::lap_template();
    bool written = false;
    if (prn_ && lap.workbook()) {
        try {
            // One statement read front to back: a whole register streams through.
            const long long total = prn_->count(table(), rows_->criteria());
            // The cells are text: the values as stored, dates as ISO text.
            db::RowReader rows(*prn_, table(), rows_->criteria(), {{TemplatePenduduk::Kunci}},
                               db::RowReader::Values::Stored);
            // Holds the reader by reference, so it may be called only inside this try block, while
            // the reader exists.
            const auto next = [&rows](std::vector<QVariant>& row) { return rows.next(row); };
            written = allrows::fill(*lap.workbook(), lap.sheet(), titles, terms,
                                    allrows::kindOf(Label1->text()), next, total,
                                    positions(), sys::today(),
                                    [this](int p) { ProgressBar1->setValue(p); });
        } catch (const std::exception& e) {
            ui::reportIfDamaged(e);
        }
    }
    ProgressBar1->setValue(0);
    // A read that throws leaves written false and no workbook is shown. The per-card list differs:
    // it shows the blocks written before the failure.
    if (written) {
        reports::showWorkbook(lap, lastWorkbook_, QStringLiteral("Rincian data Katergori bertingkat"));
    }
    setGridTwips(11880);
}

void frm_laporan::Command3_Click() {
    Waiting* waiting = new Waiting;
    setGridTwips(11400);
    const QString tpl = QString::fromUtf8(kPerKK);
    if (sys::length(tpl) <= 0) {
        ui::msgBox(QStringLiteral("Maaf, pendukung ") + tpl + QStringLiteral(" tidak kami temukan "),
                   ui::Critical, QStringLiteral("PERINGATAN....!!!"));
        // This object is on the heap, so the early way out has to close the waiting window itself,
        // before the form is unloaded.
        delete waiting;
        unload();
        return;
    }
    common::LapExcel lap = common::lap_template(tpl, QStringLiteral("RKK"),
                                                common::OpenMode::NewFromCopy, QStringLiteral("Lap"));
    Menu_Utama* m = menu();
    lap.write(1, 1, Label1->text());
    lap.fontSize(1, 1, 14);
    lap.write(2, 1, l_dc->text().toUpper());
    lap.write(3, 1, regionLine().toUpper());
    lap.write(4, 1, Label2->text());
    static const char* titles[15] = {"No", "No.Induk", "NIK", "N a m a", "L/P", "Tempat lair",
                                     "Tgl Lahir", "Kewargaan", "Agama", "Status", "Pendidikan",
                                     "Pekerjaan", "Nama Ayah", "Nama Ibu", "Posisi dlm KK"};
    for (int c = 0; c < 15; ++c) lap.write(6, c + 1, QString::fromUtf8(titles[c]));
    // The blocks stream below the title block: a whole register is never held cell by cell.
    office::SheetStream* stream =
        lap.sheet() ? lap.workbook()->streamSheet(lap.sheet()->name(), 7) : nullptr;
    // False only when there is a sheet but no stream for it. Once a stream exists, its failed()
    // state decides below between showing the workbook and the message.
    bool written = !lap.sheet() || stream;
    if (stream) {
        FamilyTotals t;
        try {
            familyRows(*lap.workbook(), *stream, m ? m->panel(13) : QString(), t);
        } catch (const std::exception& e) {
            // The blocks end at a row that cannot be read; the totals count what was written.
            ui::reportIfDamaged(e);
        }
        const QString none;
        // Leaves two empty rows under the last member: with lastRow 23 the first totals row is 26.
        // The distance is taken from nextRow(), since the stream moves by a number of rows and not
        // to a row.
        stream->skipRows(t.lastRow + 3 - stream->nextRow());
        stream->appendTextRow({QStringLiteral("JUMLAH KK"), none, none, grouped(t.blocks)});
        stream->appendTextRow({QStringLiteral("PENDUDUK"), none, QStringLiteral("Laki - Laki"), grouped(t.men)});
        stream->appendTextRow({none, none, QStringLiteral("Perempuan"), grouped(t.women)});
        stream->appendTextRow({none, none, QStringLiteral("Lainnya"), grouped(t.others)});
        stream->appendTextRow({none, none, QStringLiteral("JUMLAH"), grouped(t.men + t.women + t.others)});
        written = !stream->failed();
    }
    ProgressBar1->setValue(0);
    setGridTwips(11880);
    if (written)
        reports::showWorkbook(lap, lastWorkbook_, QStringLiteral("Rincian data Katergori bertingkat"));
    else
        ui::msgBox(QStringLiteral("Lembar kerja tidak dapat ditulis"), ui::Critical,
                   QStringLiteral("Rincian data Katergori bertingkat"));
    delete waiting;
}

void frm_laporan::familyRows(office::Workbook& book, office::SheetStream& stream,
                             const QString& hamletTerm, FamilyTotals& t) {
    // The looks are made once: a header row outlined in three parts (card number, name,
    // address), a member row bordered cell by cell.
    const auto edged = [&book](int edges) {
        office::CellStyle s;
        s.edges = edges;
        return book.style(s);
    };
    using E = office::Sheet;
    const int open = edged(E::Left | E::Top | E::Bottom), middle = edged(E::Top | E::Bottom),
              close = edged(E::Right | E::Top | E::Bottom);
    // Sixteen columns in three outlined parts: 1 to 3 card number, 4 and 5 name, 6 to 16 address.
    // The resize fills columns 7 to 15 with the middle look and the last entry closes column 16.
    // The head row below needs the same sixteen places.
    std::vector<int> headStyles = {open, middle, close, open, close, open};
    headStyles.resize(15, middle);
    headStyles.push_back(close);
    office::CellStyle bordered;
    bordered.borders = true;
    const int memberStyle = book.style(bordered);
    // The stream is written front to back, so the row asked for must not lie before nextRow().
    // When it is the next row, the skip is 0.
    const auto moveTo = [&stream](int row) { stream.skipRows(row - stream.nextRow()); };

    const QStringList pos = positions();
    // A reference into the caller's totals: when reading stops early, Command3_Click() still knows
    // where the blocks ended and puts the sums below them.
    int& row = t.lastRow;
    QString previous;
    bool firstCard = true;
    long long member = 1;
    if (!prn_) return;
    const long long total = prn_->count(table(), rows_->criteria());
    const db::TableLayout& layout = layouts::templatePenduduk();
    db::RowReader rows(*prn_, table(), rows_->criteria(), {{TemplatePenduduk::Kunci}},
                       db::RowReader::Values::Stored);
    std::vector<QVariant> r;
    std::vector<QVariant> head(16);
    QStringList cells;
    int shown = -1;
    for (long long at = 0; rows.next(r); ++at) {
        // Values as the layout reads them; text fields need no conversion.
        const auto f = [&r, &layout](int p) {
            const db::FieldType t = layout.at(p).type;
            if (t == db::FieldType::Text || t == db::FieldType::Memo) return db::asText(r[size_t(p)]);
            return db::asText(db::fromStored(r[size_t(p)], t));
        };
        // A card without a number is a card of its own kind: its rows still form blocks.
        if (firstCard || f(Penduduk::NoKK) != previous) {
            firstCard = false;
            // One empty row parts the blocks: after a member on row 20 the next header is on row
            // 22 and its first member on row 23.
            row += 2;
            previous = f(Penduduk::NoKK);
            moveTo(row);
            head.assign(16, QString());
            head[0] = previous;
            head[3] = f(Penduduk::Nama);
            head[5] = hamletTerm + QStringLiteral(" ") + f(Penduduk::Dukuh) + QStringLiteral(" RT") +
                      f(Penduduk::RT) + QStringLiteral(" RW") + f(Penduduk::RW) +
                      QStringLiteral(" Desa ") + f(Penduduk::Desa) + QStringLiteral(" Kec.") +
                      f(Penduduk::Kecamatan) + QStringLiteral(" Kab.") + f(Penduduk::Kabupaten) +
                      QStringLiteral(" ") + f(Penduduk::Propinsi) + QStringLiteral(" Kode Pos ") +
                      f(Penduduk::KodePOS);
            // A failed write ends the listing without an exception; the caller learns of it from
            // stream->failed(). The block is counted only after its header is written.
            if (!stream.appendRow(head, headStyles)) return;
            ++t.blocks;
        }
        ++row;
        moveTo(row);
        // Whole percent of the rows already done: the row with at = 3 of 200 gives 300 / 200 = 1.
        // The maximum with 1 prevents a division by zero if the count was 0. The bar is set only
        // when the number changes, not for each resident.
        const int percent = int(100 * at / std::max<long long>(1, total));
        if (percent != shown) ProgressBar1->setValue(shown = percent);
        // A stored value that does not convert to a date leaves born invalid, and the cell stays
        // empty.
        const QVariant bornValue = db::fromStored(r[Penduduk::TanggalLahir], db::FieldType::Date);
        const QDate born = bornValue.typeId() == QMetaType::QDate ? bornValue.toDate() : QDate();
        QString place;
        if (!r[Penduduk::PosisiDalamKK].isNull()) {
            const long long p = text::wholeNumber(f(Penduduk::PosisiDalamKK));
            // A number outside the list, or a list that could not be read, leaves the position
            // empty instead of indexing past the end.
            if (p >= 0 && p < pos.size()) place = pos[int(p)];
        }
        const QString sex = f(Penduduk::JenisKelamin);
        cells = {grouped(member), f(Penduduk::NoInduk), f(Penduduk::KTP), f(Penduduk::Nama), sex,
                 f(Penduduk::TempatLahir),
                 born.isValid() ? born.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
                 f(Penduduk::Kewargaan), f(Penduduk::Agama), f(Penduduk::Status),
                 f(Penduduk::Pendidikan), f(Penduduk::Pekerjaan), f(Penduduk::NamaBapak),
                 f(Penduduk::NamaIbu), place, f(Penduduk::GolDarah)};
        if (!stream.appendTextRow(cells, memberStyle)) return;
        // Only the first letter counts, in either case: "L" and "laki-laki" are both men. An empty
        // or different value goes to the others, so the three sums add up to the members written.
        const QString first = sex.left(1).toUpper();
        if (first == QLatin1String("L")) ++t.men;
        else if (first == QLatin1String("P")) ++t.women;
        else ++t.others;
        ++member;
    }
}
