/*
 * Keeps one cursor over a table in step with a bound grid, and lets prefix searches, arrow
 * buttons, grid clicks and the find-next loop move that cursor. The constructor only builds the
 * controls; Form_Load opens the data, so before it, or after a failed open, the cursor is null and
 * the moving methods return early. The search text and the field number in the hidden second combo
 * together form the criterion. A timer redraws the find-next caption and the details from whatever
 * row is current at its tick. The export reads through a separate cursor.
 */
#include "common/SearchableList.h"

#include "common/PersonRules.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Layouts.h"
#include "common/ExcelTemplate.h"
#include "common/Voters.h"
#include "platform/office/Workbook.h"
#include "platform/sys/Paths.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Timer.h"

namespace common {

SearchableList::SearchableList(ListParams params, QWidget* parent)
    : ui::Form(parent), p_(std::move(params)) {
    // The parameters have been moved into p_, so the controls are built from p_. The handlers
    // connected there run later, when the derived class is complete and its askNext can be called.
    buildControls();
}

SearchableList::~SearchableList() = default;

void SearchableList::buildControls() {
    setCaption(p_.caption);
    auto* outer = new QVBoxLayout(this);
    buttonRow_ = new QHBoxLayout;
    outer->addLayout(buttonRow_);

    Command2 = new QPushButton(this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command1 = new QPushButton(QStringLiteral("Transfer Excel"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command4 = new QPushButton(QStringLiteral("Keluar"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    // The find-next caption runs over three lines.
    Command2->setMinimumSize(150, 54);
    buttonRow_->addWidget(Command2);
    // The navigation bar of the table: a caption and the four arrows.
    auto* nav = new QWidget(this);
    navBar_ = nav;
    nav->setObjectName(QStringLiteral("dt_penduduk"));
    auto* navLayout = new QHBoxLayout(nav);
    navLayout->setContentsMargins(0, 0, 0, 0);
    navLayout->setSpacing(0);
    // Each entry holds the address of a member pointer, so the loop creates the button and stores
    // it in the class at once. The arrows come in two groups because the caption label stands
    // between them.
    const struct { QPushButton** button; const char* text; const char* name; } arrows[] = {
        {&navFirst, "|<", "navFirst"}, {&navPrevious, "<", "navPrevious"}};
    for (const auto& a : arrows) {
        *a.button = new QPushButton(QString::fromLatin1(a.text), nav);
        (*a.button)->setObjectName(QString::fromLatin1(a.name));
        (*a.button)->setFixedWidth(28);
        navLayout->addWidget(*a.button);
    }
    navCaption = new QLabel(nav);
    navCaption->setObjectName(QStringLiteral("navCaption"));
    navCaption->setMinimumWidth(90);
    navCaption->setAlignment(Qt::AlignCenter);
    navLayout->addWidget(navCaption);
    const struct { QPushButton** button; const char* text; const char* name; } arrows2[] = {
        {&navNext, ">", "navNext"}, {&navLast, ">|", "navLast"}};
    for (const auto& a : arrows2) {
        *a.button = new QPushButton(QString::fromLatin1(a.text), nav);
        (*a.button)->setObjectName(QString::fromLatin1(a.name));
        (*a.button)->setFixedWidth(28);
        navLayout->addWidget(*a.button);
    }
    buttonRow_->addWidget(nav);
    buttonRow_->addStretch(1);
    buttonRow_->addWidget(Command1);
    buttonRow_->addWidget(Command4);

    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);
    // The left panel: column chooser, search box, photo and detail panel.
    auto* leftPanel = new QWidget(this);
    leftPanel_ = leftPanel;
    leftPanel->setFixedWidth(240);
    auto* left = new QVBoxLayout(leftPanel);
    left->setContentsMargins(0, 0, 0, 0);
    body->addWidget(leftPanel);

    const QString chooserTip =
        QStringLiteral("Pilih golongan yang dicari dengan klik anak panah disampingnya");
    auto* lblObyek = new QLabel(QStringLiteral("Obyek yang dicari"), this);
    lblObyek->setObjectName(QStringLiteral("Lbl_ocari"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setToolTip(chooserTip);
    ui::prepareCombo(Combo1, ui::ComboStyle::DropdownList);
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setToolTip(chooserTip);
    ui::prepareCombo(Combo2, ui::ComboStyle::DropdownList);
    Combo2->hide();
    auto* lblCari = new QLabel(QStringLiteral("Karacter yang dicari"), this);
    lblCari->setObjectName(QStringLiteral("lbl_cari"));
    Txt_cari = ui::notStored(new QLineEdit(this));   // the text sought
    Txt_cari->setObjectName(QStringLiteral("Txt_cari"));
    Txt_cari->setToolTip(
        QStringLiteral("Isikan yang akan dicari dan Tekan Enter untuk melihat data berikutnya"));
    left->addWidget(lblObyek);
    left->addWidget(Combo1);
    left->addWidget(Combo2);
    left->addWidget(lblCari);
    left->addWidget(Txt_cari);

    Image1 = new ui::PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setStretch(true);
    Image1->setFixedSize(120, 150);
    left->addWidget(Image1, 0, Qt::AlignHCenter);

    panelGrid_ = new QGridLayout;
    panelGrid_->setColumnStretch(1, 1);
    left->addLayout(panelGrid_);
    // The label names do not tell their contents: the NIK goes into l_kelamin and the family card
    // number into l_agama. Go by the caption beside the label.
    const struct { const char* caption; QLabel** box; const char* name; } rows[] = {
        {"Nama", &l_nama, "l_nama"},           {"N I K", &l_kelamin, "l_kelamin"},
        {"No KK", &l_agama, "l_agama"},        {"Usia", &l_usia, "l_usia"},
        {"Pekerjaan", &l_kerja, "l_kerja"},    {"Alamat", &l_alamat, "l_alamat"},
        {"Orang tua", &l_ortu, "l_ortu"},
    };
    int r = 0;
    for (const auto& row : rows) {
        *row.box = new QLabel(this);
        (*row.box)->setObjectName(QString::fromLatin1(row.name));
        (*row.box)->setWordWrap(true);
        panelCaptions_.push_back(new QLabel(QString::fromLatin1(row.caption), this));
        panelGrid_->addWidget(panelCaptions_.back(), r, 0, Qt::AlignTop);
        panelGrid_->addWidget(*row.box, r, 1);
        ++r;
    }
    left->addStretch(1);

    Progres1 = new QProgressBar(this);
    Progres1->setObjectName(QStringLiteral("Progres1"));
    // The range matches the 0 to 100 that exportTable hands to its progress callback.
    Progres1->setRange(0, 100);
    Progres1->setValue(0);

    auto* right = new QVBoxLayout;
    body->addLayout(right, 1);
    DBGrid1 = new ui::BoundGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    right->addWidget(DBGrid1, 1);
    right->addWidget(Progres1);

    Timer1 = new ui::Timer(this, [this] { Timer1_Timer(); }, 150);

    connect(Command2, &QPushButton::clicked, this, [this] { LanJut(); });
    // One lambda serves all four arrows, given the Recordset move as a member pointer. It looks at
    // rs_ at the click, because the cursor does not exist yet when these connections are made.
    const auto step = [this](void (db::Recordset::*move)()) {
        if (!rs_) return;
        try {
            (rs_.get()->*move)();
            // The arrows stop on the first and the last row, as a data control's do.
            if (rs_->eof() && !rs_->empty()) rs_->moveLast();
            // An empty list has no row to go back to, so both corrections are skipped and syncGrid
            // leaves the grid without a selection.
            if (rs_->bof() && !rs_->empty()) rs_->moveFirst();
        } catch (const db::Error&) {
        }
        syncGrid();
    };
    connect(navFirst, &QPushButton::clicked, this, [step] { step(&db::Recordset::moveFirst); });
    connect(navPrevious, &QPushButton::clicked, this,
            [step] { step(&db::Recordset::movePrevious); });
    connect(navNext, &QPushButton::clicked, this, [step] { step(&db::Recordset::moveNext); });
    connect(navLast, &QPushButton::clicked, this, [step] { step(&db::Recordset::moveLast); });
    connect(Command4, &QPushButton::clicked, this, [this] { unload(); });
    ui::onComboClick(Combo1, [this] { Combo1_Click(); });
    ui::KeyHandlers::of(Txt_cari)
        ->onKeyPress([this](QChar& ch) {
            if (ch == QLatin1Char('\r')) {
                ch = QChar(0);
                LanJut();
            }
        })
        ->onKeyUp([this](int& key, int) {
            if (key == Qt::Key_Escape) {
                // Return at once, so that no search runs after the window was told to close.
                unload();
                return;
            }
            // Enter belongs to the find-next: searching again from the first row on its release
            // would undo the row the find-next stopped at.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) return;
            // Any other key, the arrow keys included, searches again from the first row, even when
            // the text did not change.
            cariAwal();
        });
    connect(DBGrid1, &ui::BoundGrid::rowSelected, this, [this](long long index) {
        // syncing_ is set while syncGrid selects a row; without this test the cursor would be
        // moved by the echo of its own move. A negative index stands for no selection.
        if (syncing_ || !rs_ || index < 0) return;
        try {
            rs_->moveTo(index);
        } catch (const db::Error&) {
        }
    });
}

// The captions are deleted and made anew, but the seven value labels are only taken out of the
// grid and hidden: they stay valid, so showResidentLines can still write to a label that is not in
// the new layout.
void SearchableList::arrangePanel(const std::vector<std::pair<QString, QWidget*>>& rows) {
    for (QLabel* caption : panelCaptions_) delete caption;
    panelCaptions_.clear();
    for (QLabel* value : {l_nama, l_kelamin, l_agama, l_usia, l_kerja, l_alamat, l_ortu}) {
        panelGrid_->removeWidget(value);
        value->hide();
    }
    int r = 0;
    for (const auto& [caption, value] : rows) {
        panelCaptions_.push_back(new QLabel(caption, this));
        panelGrid_->addWidget(panelCaptions_.back(), r, 0, Qt::AlignTop);
        // A control that is not one of the seven labels was not taken out above, so a second call
        // would find it still in its old cell.
        panelGrid_->removeWidget(value);
        panelGrid_->addWidget(value, r, 1);
        value->show();
        ++r;
    }
}

void SearchableList::Form_Load() {
    // A member that overrides Form_Load must still call this one, or the cursor, the database and
    // the settings row stay empty.
    openSources();
    resize(1000, 640);
}

void SearchableList::openSources() {
    // The list and the settings are opened in separate try blocks, so a failure of the first does
    // not keep the settings from being read.
    try {
        const QString path = sys::mapPath(p_.databaseFile);
        db_ = db::Database::open(path);
        // Fields count from 0, so the last one needed is fieldCount - 1: with a fieldCount of 50,
        // field 49 must exist.
        if (p_.fieldCount > 0) db_->field(p_.table, p_.fieldCount - 1);   // checked: all there
        // The indexes are made before the cursor and the grid are opened in that order. The cursor
        // is still null at the first load, so ensureIndex cannot check the field against the field
        // count here.
        for (const db::SortKey& k : p_.order) ensureIndex(k.field);
        rs_ = std::make_unique<db::Recordset>(db_, p_.table, p_.filter, p_.order);
        // The grid gets the same table, filter and order as the cursor. The two exchange rows by
        // position alone, so a difference in any of these would make them point at different
        // residents.
        DBGrid1->bindTable(db_, p_.table, p_.columns, p_.filter, p_.order);
        syncGrid();
    } catch (const db::DamagedFile& e) {
        ui::reportDamaged(e);   // the window stays open without its list, reading nothing
        rs_.reset();
        db_.reset();
    } catch (const db::Error& e) {
        // The window stays open without its list, as a data control that failed to open.
        ui::msgBox(e.message(), ui::Critical, p_.databaseFile);
        // Only the cursor is dropped here; db_ stays set if the file itself did open.
        rs_.reset();
    }
    try {
        setting_ = db::Database::open(sys::mapPath(QString::fromLatin1(dbfile::Setting)));
        const auto rows = setting_->select(QString::fromLatin1(Setingan::Table), {}, {}, 1);
        if (!rows.empty()) setingan_ = rows.front();
    } catch (const db::Error& e) {
        ui::reportIfDamaged(e);
        setingan_.clear();
        // With setting_ empty, fillChooser tries to open the settings file again by itself.
        setting_.reset();
    }
}

QString SearchableList::setingText(int field) const {
    // A position outside the row gives an empty text, so settings that could not be read look to
    // the callers like blank fields.
    return field >= 0 && field < int(setingan_.size()) ? db::asText(setingan_[field]) : QString();
}

void SearchableList::Form_Unload(int& cancel) {
    // cancel is left as it came, so nothing here holds the window open.
    closingSteps();
}

// ---- column chooser

void SearchableList::fillChooser() {
    // Read before the lists are cleared, since clearing loses the current index. Until a default
    // was proposed there is no choice to keep, and -1 says so.
    chosenColumn_ = columnProposed_ ? Combo1->currentIndex() : -1;
    // Clearing and filling must not count as a choice, for Combo1_Click would take the focus and
    // create an index.
    const QSignalBlocker b1(Combo1), b2(Combo2);
    Combo1->clear();
    Combo2->clear();
    try {
        const db::DatabasePtr setting =
            setting_ ? setting_ : db::Database::open(sys::mapPath(QString::fromLatin1(dbfile::Setting)));
        // Both lists are filled by one call from the same table, so a name and its field number
        // share a position.
        ui::fillCombos(*setting, QString::fromLatin1(::Pencarian::Table),
                       {{Combo1, ::Pencarian::Nama}, {Combo2, ::Pencarian::Kolom}});
    } catch (const db::Error& e) {
        // No column list: both searches compare field 0.
        ui::reportIfDamaged(e);
    }
}

void SearchableList::selectDefaultColumn() {
    if (columnProposed_ && chosenColumn_ >= 0 && chosenColumn_ < Combo1->count()) {
        // Coming back: the column chosen stands again, as it stood; nothing of a choice runs
        // (no order question, the search text as typed).
        const QSignalBlocker b1(Combo1), b2(Combo2);
        Combo1->setCurrentIndex(chosenColumn_);
        if (chosenColumn_ < Combo2->count()) Combo2->setCurrentIndex(chosenColumn_);
        return;
    }
    // From now on fillChooser remembers the current column, and the next call takes the branch
    // above.
    columnProposed_ = true;
    const int pos = int(text::val(setingText(Setingan::KolomCari)));
    // val turns a blank text into 0, which is also the position of the first column, so a blank is
    // tested separately. In a list of 10, "0" selects the first name, while a blank or "12"
    // selects nothing.
    const bool inList = !setingText(Setingan::KolomCari).trimmed().isEmpty() && pos >= 0 &&
                        pos < Combo1->count();
    ui::setListIndex(Combo1, inList ? pos : -1);
    ui::setListIndex(Combo2, inList ? pos : -1);
}

void SearchableList::Combo1_Click() {
    Txt_cari->setFocus();
    ui::setListIndex(Combo2, Combo1->currentIndex());
    // This must follow the change of Combo2, because searchField reads the field number from
    // there.
    ensureIndex(searchField());
}

int SearchableList::searchField() const {
    // With no column chosen the text is empty and the result 0, so a search then runs on field 0
    // instead of being refused.
    return int(text::val(Combo2->currentText()));
}

// A prefix search is an index range only when the field has an index; the columns offered
// for searching get one the first time they are chosen (nothing happens when it exists).
void SearchableList::ensureIndex(int field) {
    // The field number comes from a table of settings and may not fit this table. With 50 fields
    // the last valid number is 49, so 50 is turned away.
    if (!db_ || field < 0 || (rs_ && field >= rs_->fieldCount())) return;
    try {
        db_->createIndex(p_.table, field);
    } catch (const db::Error&) {
        // Busy or read-only file: the search still works, only slower.
    }
}

// ---- searches

bool SearchableList::hasCurrent() const { return rs_ && rs_->hasCurrent(); }

void SearchableList::syncGrid() {
    if (!rs_) return;
    syncing_ = true;
    // The index -1 takes the selection away when the cursor stands before the first or after the
    // last row.
    DBGrid1->setCurrentRowIndex(rs_->hasCurrent() ? rs_->position() : -1);
    syncing_ = false;
}

void SearchableList::moveAfterLast() {
    if (!rs_) return;
    rs_->moveLast();
    // If moveLast already ends at eof, as on an empty list, there is no row to step over.
    if (!rs_->eof()) rs_->moveNext();
    syncGrid();
}

void SearchableList::requeryList() {
    if (!rs_) return;
    // Run from handlers of the form: a list that cannot be read again is told, never thrown.
    const bool read = ui::readAgain([&] { rs_->requery(); });
    // The grid is refreshed even when the cursor could not be read again; only the move to the
    // first row depends on that.
    DBGrid1->refresh();
    // The first row is current after the rebuild, once the grid has its rows.
    if (read) ui::readAgain([&] { rs_->moveFirst(); });
    syncGrid();
}

void SearchableList::moveTo(long long position) {
    if (!rs_) return;
    // Unlike the arrow handlers, this lets a database error through to the caller.
    rs_->moveTo(position);
    syncGrid();
}

db::Criteria SearchableList::prefixCriteria(const QString& typed) const {
    // Trimmed exactly as in passes: LanJut finds rows by this criterion and accepts them by that
    // test, so the two must agree or rows found would be passed over.
    const QString t = typed.trimmed();
    if (t.isEmpty()) return {};
    return db::Criteria::prefix(searchField(), t);
}

bool SearchableList::passes(const QString& typed) const {
    if (!hasCurrent()) return false;
    const QString t = typed.trimmed();
    if (t.isEmpty()) return true;
    const int field = searchField();
    // A field number outside the table matches no row, in line with cariAwal, which then goes past
    // the last row.
    if (field < 0 || field >= rs_->fieldCount()) return false;
    return passesPrefix(rs_->field(field), t);
}

void SearchableList::cariAwal() {
    // An empty box leaves the cursor where it is. A box holding only spaces gets further: its
    // criterion is empty, so the first row becomes current.
    if (!rs_ || Txt_cari->text().isEmpty()) return;
    try {
        const db::Criteria c = prefixCriteria(Txt_cari->text());
        if (c.empty()) {
            rs_->moveFirst();
        } else if (searchField() >= rs_->fieldCount() || !rs_->findFirst(c)) {
            // With no current row the next timer tick shows the empty panel, and a find-next
            // started from here ends at once.
            moveAfterLast();
            return;
        }
        syncGrid();
    } catch (const db::Error&) {
        moveAfterLast();
    }
}

// The current row itself is tested first, so a match found while typing is asked about before any
// move. With "Bu" typed and the rows Adi, Budi, Citra, Bunga, a start on Adi moves to Budi and
// asks; Next leads to Bunga and asks; another Next finds nothing and ends after the last row.
void SearchableList::LanJut() {
    if (!rs_) return;
    const QString typed = Txt_cari->text();
    const int n = int(typed.trimmed().size());
    const db::Criteria c = prefixCriteria(typed);
    try {
        while (true) {
            // The one exit when the rows run out: the branches below only move past the last row
            // and let the loop come back here.
            if (!rs_->hasCurrent()) {
                moveAfterLast();
                Txt_cari->setFocus();
                return;
            }
            if (!passes(typed)) {
                const bool found = c.empty() ? (rs_->moveNext(), rs_->hasCurrent())
                                             : rs_->findNext(c);
                if (!found) moveAfterLast();
                // The row found goes through passes again before the question is put.
                continue;
            }
            syncGrid();
            // Called directly so that the caption and details already show this row while the
            // question is open, without waiting for a tick.
            Timer1_Timer();
            // Typing " bud " gives n = 3, so the value "Budiman" is asked about as "BUD". A blank
            // text gives an empty prefix.
            const QString prefix = rs_->text(searchField()).left(n).toUpper();
            switch (askNext(prefix)) {
            case NextAnswer::Next: {
                // With an empty criterion every row matches, so the following row is the next
                // match. The comma expression moves first and then tells whether a row is there.
                const bool found = c.empty() ? (rs_->moveNext(), rs_->hasCurrent())
                                             : rs_->findNext(c);
                if (!found) moveAfterLast();
                syncGrid();
                break;
            }
            case NextAnswer::HandOver:
                // The row is still current here, so the override can read it from the cursor. The
                // return follows directly, as an override may close the window.
                handOver();
                return;
            case NextAnswer::Stop:
                return;
            }
        }
    } catch (const db::Error&) {
        // A read error ends the search the same way as no further match.
        moveAfterLast();
        Txt_cari->setFocus();
    }
}

// ---- timer

void SearchableList::Timer1_Timer() {
    // Built anew from both controls at each tick, so a changed column or text shows up without
    // their handlers doing anything.
    Command2->setText(Combo1->currentText() + QStringLiteral(" depan \n") + Txt_cari->text() +
                      QStringLiteral("\nselanjutnya"));
    try {
        if (hasCurrent())
            detailRule();
        else
            noCurrentRow();
    } catch (const db::Error&) {
        // A row that cannot be read is shown as no row, and the error does not leave the timer
        // handler.
        noCurrentRow();
    }
}

// Only for tables that keep these fields at the register's positions. l_agama and l_usia are not
// written here and are left to the caller.
void SearchableList::showResidentLines(const db::Recordset& rs) {
    namespace P = Penduduk;
    l_nama->setText(voters::nameLine(rs.text(P::Nama), rs.text(P::GelarDepan), rs.text(P::GelarBelakang)));
    l_kelamin->setText(rs.text(P::KTP));
    l_kerja->setText(rs.text(P::Pekerjaan) + QLatin1Char(' ') + rs.text(P::TempatKerja));
    // RT "02", RW "05" and hamlet "Krajan" read "02/05 Krajan". The separators are written even
    // when a part is blank.
    l_alamat->setText(rs.text(P::RT) + QLatin1Char('/') + rs.text(P::RW) + QLatin1Char(' ') +
                      rs.text(P::Dukuh));
    l_ortu->setText(rs.text(P::NamaBapak) + QStringLiteral(" + ") + rs.text(P::NamaIbu));
    showPhoto(rs.text(P::FolderPhotoDanTTD), rs.text(P::FilePhoto));
}

QDate SearchableList::birthDate(const db::Recordset& rs) {
    try {
        return rs.date(Penduduk::TanggalLahir);
    } catch (const db::Error&) {
        // Caught here so that one bad date does not cost the whole panel: thrown on from a detail
        // rule, it would make Timer1_Timer show the row as missing.
        return {};
    }
}

void SearchableList::showPhoto(const QString& folder, const QString& file) {
    const QString path = photoPath(folder, file, setingText(Setingan::FolderPhoto));
    // Three steps: the resident's own photo, then the placeholder, then an empty picture, so that
    // the photo of the previous row does not stay beside the new name.
    if (!path.isEmpty() && Image1->load(path)) return;
    if (!Image1->load(placeholderPhoto())) Image1->clearPicture();
}

// ---- export

QString SearchableList::exportTable(const ExportPlan& plan,
                                    const std::function<void(int)>& progress) {
    // Tells the reason and gives back the empty text that means failure, so each error exit is a
    // single return.
    const auto fail = [](const QString& why) {
        ui::msgBox(QStringLiteral("Data tidak dapat dipindahkan ke lembar kerja:\n") + why,
                   ui::Critical, QStringLiteral("Transfer Excel"));
        return QString();
    };
    if (!db_) return fail(p_.databaseFile);
    LapExcel lap = lap_template();
    lap.nameSheet(plan.sheetName);
    office::SheetStream* out = lap.workbook()->streamSheet(lap.sheet()->name(), 1);
    if (!out) return fail(lap.workbook()->errorString());
    // An empty list in headRows stands for a blank line above the titles.
    for (const QStringList& head : plan.headRows) {
        if (head.isEmpty())
            out->skipRows(1);
        else
            out->appendTextRow(head);
    }
    QStringList titles;
    // The titles and the cells of each row are taken from plan.columns in the same order, which
    // keeps every value under its title.
    for (const ExportColumn& c : plan.columns) titles << c.title;
    out->appendTextRow(titles);
    try {
        // A cursor of its own: the list keeps its current row.
        db::Recordset rows(db_, p_.table, p_.filter);
        // The cursor above gets the filter but no order, so rows are written in the order they
        // were added. The count is taken once and is the base of the percentage.
        const long long total = rows.recordCount();
        long long done = 0;
        // -1 equals no percentage, so the first row is reported even at 0. With 250 rows, row 1
        // reports 0, row 2 is still 0 and stays silent, and row 3 reports 1.
        int shown = -1;
        QStringList cells;
        for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
            cells.clear();
            for (const ExportColumn& c : plan.columns) cells << c.value(rows);
            // A failed write only ends the loop; the check of failed() below tells the user.
            if (!out->appendTextRow(cells)) break;
            ++done;
            const int percent = total > 0 ? int(done * 100 / total) : 0;
            if (percent != shown && progress) progress(shown = percent);
        }
    } catch (const db::Error& e) {
        // Returning here skips lap_tampil, so a sheet filled only in part is not shown.
        return fail(e.message());
    }
    if (out->failed()) return fail(lap.workbook()->errorString());
    switch (lap_tampil(lap)) {
    case Tampil::Opened:
        return lap.shownPath();
    case Tampil::NotOpened:
        // Written, but no spreadsheet program here: the export is done, the user is told where.
        tellNotOpened(lap.writtenPath(), QStringLiteral("Transfer Excel"));
        return lap.writtenPath();
    case Tampil::NotWritten:
        // The user already knows the reason, so a second message is spared. Otherwise the general
        // one below is given.
        if (lap.failureTold()) return {};
        break;
    }
    return fail(QStringLiteral("lembar kerja tidak dapat disimpan di ") + sys::shownPath(sys::programDir()));
}

}  // namespace common
