/*
 * Shows the phone table in a grid and lets the clerk search, correct, delete, print and export it.
 * Form_Load opens the database and binds the grid; a null db_ afterwards marks the file as
 * unusable, and the actions that need it check for that. Searching moves the grid's current row,
 * and correction and deletion then work on that row. Both keep the row as it was shown and have
 * the database compare it before writing, then read the grid again. The full printout and the
 * workbook read the table itself, not the grid.
 */
#include "accessories/Telpon.h"

#include "accessories/Telpon_isi.h"
#include "common/NotOpened.h"
#include "common/PrintJob.h"
#include "common/LayoutsSmall.h"
#include "common/Layouts.h"
#include "platform/db/Database.h"
#include "platform/office/LinePrinter.h"
#include "platform/office/Workbook.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Launcher.h"
#include "platform/sys/Paths.h"
#include "common/TimedWorkbook.h"
#include "platform/text/Dates.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keys.h"
#include "shell/Menu_Utama.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString table() { return QString::fromUtf8(Telepon::Table); }

// Runs one piece of work and drops whatever it throws, so the pieces after it still run. Callers
// see no sign of a failure: a variable filled inside keeps the value it had.
template <class F>
void step(F&& f) {
    try {
        f();
    } catch (...) {
    }
}

// The row of the grid, by its rowid (statements of the program; values bound).
void updateRow(db::Database& d, long long id, const std::vector<std::pair<int, QVariant>>& set) {
    // Placeholders and parameters are built in the same order, and the rowid is bound last because
    // its placeholder stands last. Two fields give two assignments and three parameters. The list
    // must not be empty, or nothing would follow SET.
    QStringList parts;
    std::vector<QVariant> params;
    for (const auto& [field, value] : set) {
        // The field number is an index into the layout, so the Telepon constants and the order of
        // the layout's fields must agree.
        parts << db::quotedName(layouts::telepon().fields[size_t(field)].name) + QStringLiteral(" = ?");
        params.push_back(value);
    }
    params.push_back(id);
    // Both texts go in through a single arg call, so a percent sign with a digit inside a name is
    // not taken for a placeholder.
    d.exec(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(db::quotedName(table()), parts.join(QStringLiteral(", "))),
           params);
}

}  // namespace

Telpon::Telpon() {
    setObjectName(QStringLiteral("Telpon"));
    setCaption(QStringLiteral("Daftar Nomor Telepon"));

    auto* label1 = new QLabel(QStringLiteral("Obyek yang dicari"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    auto* label2 = new QLabel(QStringLiteral("Kata yang dicari"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    Txt_cari = ui::notStored(new QLineEdit(this));   // the text sought
    Txt_cari->setObjectName(QStringLiteral("Txt_cari"));
    DBGrid1 = new ui::BoundGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromUtf8(name));
        return b;
    };
    Command3 = button("Command3", QStringLiteral("Tambah Data"));
    Command2 = button("Command2", QStringLiteral("Membetuli"));
    Command1 = button("Command1", QStringLiteral("Hapus"));
    Picture1 = button("Picture1", QStringLiteral("Cetak"));
    Picture1->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    Picture2 = button("Picture2", QStringLiteral("transfer"));
    Picture2->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    Command4 = button("Command4", QStringLiteral("Keluar"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    panel7 = new QLabel(this);
    panel7->setObjectName(QStringLiteral("panel7"));
    StatusBar1->addPermanentWidget(panel7, 1);

    auto* g = new QGridLayout(this);
    g->addWidget(label1, 0, 0);
    g->addWidget(Combo1, 0, 1);
    g->addWidget(label2, 0, 2);
    g->addWidget(Txt_cari, 0, 3);
    g->setColumnStretch(3, 1);
    g->addWidget(DBGrid1, 1, 0, 1, 4);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command3, Command2, Command1, Picture1, Picture2}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(Command4);
    g->addLayout(buttons, 2, 0, 1, 4);
    g->addWidget(ProgressBar1, 3, 0, 1, 4);
    g->addWidget(StatusBar1, 4, 0, 1, 4);
    resize(760, 520);
    // Centres the window, which needs the size set just above. On a free area of 1920 by 1040 at
    // the origin the centres are (959, 519) and (379, 259), so the window goes to (580, 260).
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // The form watches the keys of both boxes itself; eventFilter sorts out which box a released
    // key belongs to.
    Combo1->installEventFilter(this);
    Txt_cari->installEventFilter(this);
    // activated is sent for a choice made by the user, not for setCurrentIndex, so the default set
    // in Form_Activate does not come through here.
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this] { Txt_cari->setFocus(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Picture1, &QPushButton::clicked, this, [this] { Picture1_Click(); });
    connect(Picture2, &QPushButton::clicked, this, [this] { Picture2_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { unload(); });
}

Telpon::~Telpon() = default;

void Telpon::Form_Load() {
    try {
        // Opening, checking the layout and binding stand in one try: if one of them fails, the
        // database is given up as a whole. The key field Kunci is not among the grid's columns.
        db_ = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Telepon)));
        db_->require(layouts::telepon());
        DBGrid1->bindTable(db_, table(),
                           {{Telepon::Nomor, QStringLiteral("Nomor"), ui::widthForChars(18)},
                            {Telepon::Nama, QStringLiteral("Nama"), ui::widthForChars(26)},
                            {Telepon::Alamat, QStringLiteral("Alamat"), ui::widthForChars(30)},
                            {Telepon::Keterangan, QStringLiteral("Keterangan"), ui::widthForChars(30)}});
    } catch (...) {
        if (!ui::reportIfDamaged())
            ui::msgBox(QStringLiteral("Berkas %1 tidak dapat dibuka").arg(QString::fromUtf8(dbfile::Telepon)),
                       ui::OK | ui::Critical);
        // The null pointer is what the later methods test, and the buttons below are disabled by
        // it.
        db_.reset();
    }
    // Without its file the window lists nothing and changes nothing.
    for (QPushButton* b : {Command3, Command2, Command1, Picture1, Picture2}) b->setEnabled(db_ != nullptr);
}

void Telpon::Form_Activate() {
    // Runs at each activation, in three separate steps, so a failure in one still leaves the focus
    // or the date line to the others.
    step([this] {
        const QStringList objects = {QStringLiteral("Nomor"), QStringLiteral("Nama"), QStringLiteral("Alamat")};
        // Filled when the three entries are not there yet. Refilling at each activation would lose
        // the search field the clerk has chosen.
        if (Combo1->count() != 3) {
            Combo1->clear();
            Combo1->addItems(objects);
        }
        // "Nama" when the book comes up; a search field chosen since stays when the clerk comes
        // back to the book.
        if (!opened_ || Combo1->currentIndex() < 0) Combo1->setCurrentIndex(1);
        opened_ = true;
    });
    step([this] { Txt_cari->setFocus(); });
    step([this] {
        // The date is taken anew at each activation. The middle part comes from the main window
        // and is empty when that window is not found.
        const QDate today = sys::today();
        const Menu_Utama* m = forms::find<Menu_Utama>();
        panel7->setText(text::format(today, QStringLiteral("dddd")) + QLatin1Char(' ') +
                        (m ? m->panel(5) : QString()) + QStringLiteral(", ") +
                        text::format(today, QStringLiteral("dd mmmm yyyy")));
    });
}

bool Telpon::eventFilter(QObject* watched, QEvent* event) {
    // Acts on key releases, when the box already holds the new text. The event is passed on to the
    // base form in each case, so nothing is swallowed here.
    if (event->type() == QEvent::KeyRelease && (watched == Txt_cari || watched == Combo1)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // A key that went down elsewhere (Enter that saved the entry form) is not this box's.
        if (!ui::pressedIn(static_cast<QWidget*>(watched), key)) return ui::Form::eventFilter(watched, event);
        if (watched == Txt_cari) {
            Txt_cari_KeyUp(key);
        } else if (key == Qt::Key_Escape) {
            // Escape closes the book from either box; Enter in the field list moves on to the
            // search text.
            unload();
        } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Txt_cari->setFocus();
        }
    }
    return ui::Form::eventFilter(watched, event);
}

void Telpon::refreshAfterAdd() {
    DBGrid1->refresh();
    // The new entry is expected at the end of the list. An empty list is left without a current
    // row.
    if (DBGrid1->rowCount() > 0) DBGrid1->setCurrentRowIndex(DBGrid1->rowCount() - 1);
}

// ---- search ------------------------------------------------------------------------------

void Telpon::Txt_cari_KeyUp(int key) {
    if (key == Qt::Key_Escape) {
        unload();
        return;
    }
    if (!db_) return;
    // The sought text is trimmed and put in capitals, and its length n decides how much of each
    // stored value is compared. The search starts at the first row again with each key.
    const QString wanted = Txt_cari->text().trimmed().toUpper();
    const int n = int(wanted.size());
    const int object = Combo1->currentIndex();
    // Follows the order of the entries in Combo1: 0 number, 1 name, 2 address. questions is
    // indexed by the same number, so the three must be changed together.
    const int field = object == 0 ? Telepon::Nomor : object == 1 ? Telepon::Nama : object == 2 ? Telepon::Alamat : -1;
    static const char* const questions[] = {"Ingin melihat yang nomor telponnya ",
                                            "Ingin lihat yang Nama Pemilik Telponnya depannya ",
                                            "Ingin lihat yang Alamat Pemilik telponnya depannya "};
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const long long rows = DBGrid1->rowCount();
    for (long long i = 0; i < rows; ++i) {
        // The start of the stored value, as stored (not trimmed), compared in capitals.
        QString start;
        if (field >= 0) {
            // The row is fetched from the grid, so its values are indexed by field number. A row
            // too short for the field leaves start empty.
            const std::vector<QVariant> row = DBGrid1->row(i);
            if (int(row.size()) > field) start = db::asText(row[field]).left(n).toUpper();
        }
        // A match is a common beginning, not a text found inside: "mel" with n = 3 finds "Melati
        // 5" but not "Jalan Melati". An empty search box matches the first row, since both sides
        // are then empty.
        if (field < 0 ? n != 0 : start != wanted) continue;
        // While typing, the first match becomes current and the search ends.
        if (!enter) {
            DBGrid1->setCurrentRowIndex(i);
            return;
        }
        DBGrid1->setCurrentRowIndex(i);
        // Enter walks through the matches: the row is made current before the question, Yes goes
        // on to the next one, and another answer leaves the clerk on this row.
        const ui::Answer a = ui::msgBox(QString::fromUtf8(questions[object]) + start + kCrLf +
                                            QStringLiteral(" pada data berikutnya"),
                                        ui::YesNo | ui::Information, QStringLiteral("Pertanyaan"));
        if (a != ui::Answer::Yes) return;
    }
    // Reached when no row matched, or when the clerk answered Yes at the last match.
    DBGrid1->setCurrentRowIndex(-1);   // past the last row
}

// ---- correction and deletion -------------------------------------------------------------

// The row comes back as it is stored now, for the clerk to see it again after a refusal.
void Telpon::showAgain(long long at) {
    DBGrid1->refresh();
    // The position is held within the list, which may have become shorter. With ten rows and the
    // last one deleted, at is 9 and the nine left end at index 8, so 8 becomes current.
    if (DBGrid1->rowCount() > 0) DBGrid1->setCurrentRowIndex(std::min(at, DBGrid1->rowCount() - 1));
}

void Telpon::Command2_Click() {
    // The row as the grid shows it: its answers are offered, and it is written back only while
    // it holds them still (another clerk may have corrected or deleted it meanwhile).
    const long long at = DBGrid1->currentRowIndex();
    const db::ShownRow shown = DBGrid1->shownRow(at);
    if (!db_ || shown.empty()) {
        // A row chosen that the disk cannot give back is told by the list read again, never as
        // none chosen.
        if (db_ && at >= 0 && !DBGrid1->refresh()) return;
        ui::msgBox(QStringLiteral("Manakah yang akan dibetuli"), ui::OK);
        return;
    }
    const std::vector<QVariant>& row = shown.values;
    // Offers the shown value for correction. Cancel gives an empty text, the same as a cleared
    // box, and does not stop the prompts that follow.
    auto ask = [&](const QString& prompt, const QString& title, int field) {
        return ui::inputBoxOrCancel(prompt, title, db::textAt(row, field)).value_or(QString());
    };
    const QString nomor = ask(QStringLiteral("Betulkan Nomor Telponnya"), QStringLiteral("NOMOR"), Telepon::Nomor);
    // The name is put in capitals; the other three answers stay as typed.
    const QString nama =
        ask(QStringLiteral("Betulkan Nama Pemilik Telpon"), QStringLiteral("Nama"), Telepon::Nama).toUpper();
    const QString alamat =
        ask(QStringLiteral("Betulkan Alamat Pemilik Telpon"), QStringLiteral("Alamat"), Telepon::Alamat);
    const QString ket =
        ask(QStringLiteral("Betulkan Keterangan atau catatan khusus mengenai nomor telpon ") + nomor +
                QStringLiteral(" ini"),
            QStringLiteral("KETERANGAN"), Telepon::Keterangan);
    std::vector<std::pair<int, QVariant>> set;
    const std::pair<int, QString> answers[] = {
        {Telepon::Nomor, nomor}, {Telepon::Nama, nama}, {Telepon::Alamat, alamat}, {Telepon::Keterangan, ket}};
    // An empty answer leaves its field out of the update, so the stored value stays. A field can
    // therefore be replaced here but not emptied.
    for (const auto& [field, value] : answers)
        if (!value.isEmpty()) set.push_back({field, value});
    // The key joins name and number, name first: "TOKO" and "123" give "TOKO123". It is added
    // after the empty answers are dropped, so the update has at least this one field to set.
    set.push_back({Telepon::Kunci, nama + nomor});
    try {
        // The comparison with the shown row and the write stand in one transaction, and the check
        // must come first. An exception from either leaves before the commit.
        db::Transaction tx(*db_);
        db_->requireShown(table(), shown);
        updateRow(*db_, shown.rowid, set);
        tx.commit();
    } catch (const db::RowChanged& e) {
        // The row was changed or removed while the prompts were open. The answers are not written,
        // and the grid shows what is stored now.
        ui::msgBox(e.message(), ui::OK | ui::Critical, QStringLiteral("PERINGATAN"));
        showAgain(at);
        return;
    } catch (const db::Error& e) {
        // A value the field refuses, or a disk that refuses the write: the entry keeps what it
        // held, and the clerk reads why.
        ui::msgBox(db::failureText(QStringLiteral("Data telepon tidak tersimpan:\n"), e), ui::OK | ui::Critical,
                   QStringLiteral("PERINGATAN"));
        showAgain(at);
        return;
    } catch (...) {
        ui::msgBox(QStringLiteral("Manakah yang akan dibetuli"), ui::OK);
        return;
    }
    // The rows are read again before the position is set, so the clerk sees the corrected values
    // on the same row.
    DBGrid1->refresh();
    DBGrid1->setCurrentRowIndex(at);
}

void Telpon::Command1_Click() {
    const long long at = DBGrid1->currentRowIndex();
    // Taken before the question, so the deletion is checked against the very values the clerk is
    // shown in it.
    const db::ShownRow shown = DBGrid1->shownRow(at);
    if (!db_ || shown.empty()) {
        // No current row: nothing to delete. One the disk cannot give back: the list read again
        // says so.
        if (db_ && at >= 0) DBGrid1->refresh();
        return;
    }
    const std::vector<QVariant>& row = shown.values;
    const ui::Answer a = ui::msgBox(
        QStringLiteral("Yakin data ") + db::textAt(row, Telepon::Nomor) + kCrLf + QStringLiteral("Nama ") +
            db::textAt(row, Telepon::Nama) + kCrLf + QStringLiteral("Benar akan dihapus"),
        ui::YesNo | ui::Critical, QStringLiteral("PERINGATAN"));
    if (a == ui::Answer::No) return;
    // Only the entry the clerk was asked about goes: a rowid given meanwhile to a new entry
    // deletes nothing.
    try {
        db_->removeShown(table(), shown);
    } catch (const db::RowChanged& e) {
        ui::msgBox(e.message(), ui::OK | ui::Critical, QStringLiteral("PERINGATAN"));
    } catch (const db::Error& e) {
        ui::msgBox(db::failureText(QStringLiteral("Data telepon tidak terhapus:\n"), e), ui::OK | ui::Critical,
                   QStringLiteral("PERINGATAN"));
    } catch (...) {
    }
    // Runs after a deletion and after a failed one alike, so the grid matches the table in both
    // cases. The row that followed the deleted one becomes current.
    showAgain(at);
}

void Telpon::Command3_Click() {
    // Nothing is read back here: the new row reaches the grid through refreshAfterAdd.
    auto* f = forms::get<Telpon_isi>();
    f->show();
    f->raise();
    f->activate();
}

// ---- printout and spreadsheet copy --------------------------------------------------------

namespace {

// Hands the printout over as one job, from a file of its own under DataLaporan.
void printed(office::LinePrinter& p, const QString& file) { common::printJob(p, file); }

// The columns here are those of the rows in Picture1_Click and must move with them. Continuation
// pages leave out the number heading, though their rows still carry the number.
void columnsHeading(office::LinePrinter& p, bool withNumber) {
    if (withNumber) p.at(1, QStringLiteral("No.Urut"));
    p.at(10, QStringLiteral("Nomor Telepon"));
    p.at(36, QStringLiteral("Nama Yang dituju"));
    p.at(67, QStringLiteral("Alamat yang dituju"));
    p.endLine();
}

}  // namespace

void Telpon::Picture1_Click() {
    const ui::Answer a = ui::msgBox(
        QStringLiteral("Apakah ingin mencetak data pada record saja ? ") + kCrLf + kCrLf +
            QStringLiteral("Anda Klik/Jawab") + kCrLf +
            ui::explainButtons({{ui::Answer::Yes, QStringLiteral("mencetak data record pada posisi cursor/sorot")},
                                {ui::Answer::No, QStringLiteral("mencetak semua data yang ada")},
                                {ui::Answer::Cancel, QStringLiteral("membatalkan perintah pencetakan")}}) +
            kCrLf + kCrLf,
        ui::YesNoCancel | ui::Question, QStringLiteral("PERHATIAN"));
    if (a == ui::Answer::Yes) {
        // The single entry comes from the grid as it stands, without a new read of the table.
        const std::vector<QVariant> row = DBGrid1->currentRow();
        if (row.empty()) return;   // no current row: nothing to print
        office::LinePrinter p;
        p.setSize(20);
        p.text(QStringLiteral("Data Nomor Telepon Pribadi"));
        p.endLine();
        p.endLine();
        p.setSize(10);
        // The values are indexed by field number. The remark is not printed, neither here nor in
        // the full list.
        for (int f : {int(Telepon::Nomor), int(Telepon::Nama), int(Telepon::Alamat)}) {
            p.text(db::asText(row[size_t(f)]));
            p.endLine();
        }
        p.endLine();
        printed(p, QStringLiteral("telepon.pdf"));
        return;
    }
    if (a != ui::Answer::No || !db_) return;
    std::vector<db::Row> rows;
    // If the read fails, rows stays empty and the printout holds the headings alone.
    step([&] { rows = db_->select(table()); });
    office::LinePrinter p;
    p.setSize(20);
    p.endLine();
    p.text(QStringLiteral("Data Nomor Telpon"));
    p.endLine();
    p.setSize(12);
    p.endLine();
    columnsHeading(p, true);
    p.text(QString(81, QLatin1Char('=')));
    p.endLine();
    p.endLine();
    // lines starts at 5 for the heading and is raised before the test, so the 71st row of a page
    // brings it to 76 and starts a new page. number is not reset there and runs through the whole
    // list.
    int lines = 5, number = 0;
    for (const db::Row& r : rows) {
        ++lines;
        ++number;
        p.at(1, QString::number(number));
        // Cut to fit its column: 25 characters from 10 end at 34, before the name at 36. The
        // name's 30 characters end at 65, before the address at 67. The address is last and is not
        // cut.
        p.at(10, db::asText(r[Telepon::Nomor]).left(25));
        p.at(36, db::asText(r[Telepon::Nama]).left(30));
        p.at(67, db::asText(r[Telepon::Alamat]));
        p.endLine();
        if (lines > 75) {
            // The continuation heading on a new page, in 10-point type from here on.
            p.newPage();
            p.setSize(20);
            p.endLine();
            p.text(QStringLiteral("Data Nomor Telpon"));
            p.endLine();
            p.setSize(10);
            p.endLine();
            columnsHeading(p, false);
            p.text(QString(102, QLatin1Char('=')));
            p.endLine();
            p.endLine();
            lines = 5;
        }
    }
    p.endLine();
    printed(p, QStringLiteral("telepon.pdf"));
    // The full printout leaves the grid without a current row, so one must be chosen again before
    // a correction or deletion.
    DBGrid1->setCurrentRowIndex(-1);
}

QString Telpon::Picture2_Click() {
    if (!db_) return {};
    office::Workbook book;
    office::Sheet* s = book.addSheet();
    if (!s) return {};
    office::PageSetup page;
    page.landscape = true;
    page.paper = office::PageSetup::Folio;
    page.marginLeft = page.marginRight = page.marginTop = page.marginBottom = 1.0 / 72;   // 1 point
    s->setPageSetup(page);
    // The sheet has its title in row 1 and the headings in row 4; the entries follow from row 5.
    // Sheet columns count from 1 while the arrays heads and fields count from 0, hence c - 1
    // below.
    s->setText(1, 1, QStringLiteral("CATATAN NOMOR - NOMOR TELPON"));
    s->setFontSize(QStringLiteral("A1"), 20);
    s->setBold(QStringLiteral("A1"));
    s->setHorizontalAlignment(QStringLiteral("A1:D1"), office::HAlign::Center);
    s->merge(QStringLiteral("A1:D1"));
    const char* heads[] = {"NOMOR", "NAMA", "ALAMAT", "KETERANGAN"};
    for (int c = 1; c <= 4; ++c) s->setText(4, c, QString::fromUtf8(heads[c - 1]));
    s->setHorizontalAlignment(QStringLiteral("A4:D4"), office::HAlign::Center);
    s->allBorders(QStringLiteral("A4:D4"));
    s->setBold(QStringLiteral("A4:D4"));
    s->setColumnWidth(1, 20);
    s->setColumnWidth(2, 4, 25);
    std::vector<db::Row> rows;
    // A failed read leaves rows empty, and the workbook is still saved with its headings.
    step([&] { rows = db_->select(table()); });
    int r = 5;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Whole percent of the rows done before this one: with 8 rows the bar goes 0, 12, 25 and
        // so on to 87. The loop is not entered for an empty list, so the division never meets a
        // zero.
        ProgressBar1->setValue(int(i * 100 / rows.size()));
        const int fields[] = {Telepon::Nomor, Telepon::Nama, Telepon::Alamat, Telepon::Keterangan};
        for (int c = 1; c <= 4; ++c) s->setText(r, c, db::asText(rows[i][fields[c - 1]]));
        // One arg call fills both places of %1: row 5 gives "A5:D5".
        s->allBorders(QStringLiteral("A%1:D%1").arg(r));
        ++r;
    }
    s->rename(QStringLiteral("No.Telp"));
    // The bar returns to its start before the file is written, so it shows the filling of the
    // sheet, not the saving.
    ProgressBar1->setValue(0);
    DBGrid1->setCurrentRowIndex(-1);
    // A name of its own: two programs' lists of one second are two files.
    sys::WriteFailure why;
    const QString path = common::saveTimedWorkbook(book, QStringLiteral("No.Telp"), &why);
    // As no path came back, nothing is opened. Without a reason in why the method ends with no
    // message of its own.
    if (path.isEmpty()) {
        // A workbook the disk refused is told with its reason.
        if (why) common::tellNotWritten(QStringLiteral("Lembar kerja"), why.path, why.reason(), QStringLiteral("Telepon"));
        return {};
    }
    // The path is returned once the workbook is also open. One saved but not opened is reported to
    // the clerk and gives an empty result.
    if (common::openMade(path, QStringLiteral("Telepon"))) return path;
    common::tellNotOpened(path, QStringLiteral("Telepon"));
    return {};
}
