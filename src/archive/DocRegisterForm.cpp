#include "archive/DocRegisterForm.h"

#include <algorithm>

#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QPushButton>

#include "archive/Chooser.h"
#include "archive/DocStore.h"
#include "common/Layouts.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Timer.h"
#include "shell/Frm_Pasword.h"

namespace archive {

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// Twips of the design to pixels of the screen (15 twips a pixel at the usual 96 dpi).
int px(int twips) { return (twips + 7) / 15; }

QPushButton* bigButton(QWidget* parent, const char* name, const QString& caption, int left) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(u(name));
    QFont f = b->font();
    f.setBold(true);
    f.setPointSize(10);
    b->setFont(f);
    b->setGeometry(px(left), px(120), px(1455), px(855));
    return b;
}

}  // namespace

DocRegisterForm::DocRegisterForm(const DocMember& member) : member_(member) {
    setObjectName(u(member.form));
    build();
}

DocRegisterForm::~DocRegisterForm() = default;

// --- Controls ---

void DocRegisterForm::build() {
    const bool mixed = member_.family == Family::Mixed;
    // The buttons stand in one row, "Membuka", "Hapus", "Pembetulan", "Keluar"; the mixed
    // family names the first and the third the other way round.
    const QString membuka = QStringLiteral("Membuka");
    const QString pembetulan = QStringLiteral("Pembetulan");
    Command3 = bigButton(this, "Command3", mixed ? pembetulan : membuka, mixed ? 3360 : 0);
    Command2 = bigButton(this, "Command2", QStringLiteral("Hapus"), 1680);
    Command1 = bigButton(this, "Command1", mixed ? membuka : pembetulan, mixed ? 0 : 3360);
    Command4 = bigButton(this, "Command4", QStringLiteral("Keluar"), 5040);

    DBGrid1 = new ui::BoundGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->horizontalHeader()->setVisible(false);
    DBGrid1->verticalHeader()->setVisible(false);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setGeometry(0, px(1080), px(6495), px(7815));
    if (member_.family == Family::Program)
        DBGrid1->setStyleSheet(QStringLiteral("QTableView { background-color: rgb(255, 255, 0); }"));

    Command5 = new QPushButton(QStringLiteral(">"), this);
    Command5->setObjectName(QStringLiteral("Command5"));
    Command5->setGeometry(px(6600), px(3840), px(255), px(855));

    buildChooser(px(member_.chooserLeftTwips));

    if (member_.family == Family::Program) setCaption(QStringLiteral("Memanggil File Program"));
    setFixedHeight(px(member_.clientHeightTwips));
    // The lists end within the window: a design taller than the window would cut their bottom
    // rows and scroll bar off.
    for (QWidget* list : {static_cast<QWidget*>(DBGrid1), static_cast<QWidget*>(File1)})
        list->resize(list->width(), std::min(list->height(), height() - list->y()));
    setWide(false);
    // Opens centred on the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    connect(openButton(), &QPushButton::clicked, this, [this] { Membuka_Click(); });
    connect(editButton(), &QPushButton::clicked, this, [this] { Pembetulan_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(DBGrid1, &ui::BoundGrid::rowSelected, this, [this](long long i) { gridRowSelected(i); });
    connect(DBGrid1, &ui::BoundGrid::rowChosen, this, [this](long long) { DBGrid1_DblClick(); });
    Timer1 = new ui::Timer(this, [this] { Timer1_Timer(); }, 150);
}

void DocRegisterForm::buildChooser(int left) {
    const int width = px(2775);
    Drive1 = new DriveList(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setGeometry(left, px(120), width, px(315));
    Dir1 = new FolderList(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setGeometry(left, px(480), width, px(3015));
    int fileTop = 4080;
    if (member_.family != Family::Spreadsheet) {
        Combo1 = new QComboBox(this);
        Combo1->setObjectName(QStringLiteral("Combo1"));
        Combo1->addItems(familyPatterns(member_.family));
        Combo1->setCurrentIndex(-1);   // empty until the first activation chooses
        Combo1->setGeometry(left, px(3600), width, px(315));
    } else {
        fileTop = 3600;   // the file list takes the pattern box's place
    }
    File1 = new FileList(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setGeometry(left, px(fileTop), width, px(8850 - fileTop));

    connect(Drive1, &DriveList::changed, this, [this](const QString&) { Drive1_Change(); });
    ui::tellUnreadable(Drive1);
    connect(Dir1, &FolderList::changed, this, [this](const QString&) { Dir1_Change(); });
    connect(File1, &FileList::chosen, this, [this](const QString&) { File1_DblClick(); });
}

QPushButton* DocRegisterForm::openButton() const {
    return member_.family == Family::Mixed ? Command1 : Command3;
}

QPushButton* DocRegisterForm::editButton() const {
    return member_.family == Family::Mixed ? Command3 : Command1;
}

int DocRegisterForm::widthTwips() const {
    return Command5->text() == QLatin1String(">") ? member_.narrowTwips : member_.wideTwips;
}

// --- Loading ---

void DocRegisterForm::Form_Load() {
    openData();
    // The chooser starts at the program's working folder, which lies on no drive of the office:
    // the drive list shows none until one is chosen, and the walk stays in the program folder.
    const QString start = QDir::currentPath();
    if (!Drive1->setDrive(start)) Drive1->showNone();
    Dir1->setTop(ui::topOf(Drive1, start));
    Dir1->setPath(start);
    File1->setPattern(pattern());
    File1->setPath(Dir1->path());
}

void DocRegisterForm::openData() {
    const QString table = u(member_.table);
    try {
        db_ = db::Database::open(docFile());
        db_->require(layouts::docGroup(member_.table));
        dt_ = std::make_unique<db::Recordset>(db_, table);
    } catch (const db::Error& e) {
        dt_.reset();
        db_.reset();
        if (!ui::reportIfDamaged(e))
            ui::msgBox(e.message(), ui::OK | ui::Critical, QStringLiteral("KESALAHAN"));
        return;
    }
    syncing_ = true;
    DBGrid1->bindTable(db_, table, {{DocGroup::Uraian, QStringLiteral("Uraian")}});
    DBGrid1->setCurrentRowIndex(dt_->hasCurrent() ? dt_->position() : -1);
    syncing_ = false;
}

void DocRegisterForm::Form_Activate() {
    // 1. The group's display name from `Seting`; an unreadable row keeps the caption.
    if (member_.nameField >= 0) {
        try {
            const std::vector<QVariant> row = setingRow();
            if (!row.empty()) {
                const QVariant v = member_.nameField < int(row.size()) ? row[size_t(member_.nameField)]
                                                                       : QVariant();
                setCaption(QStringLiteral("Data ") + db::asText(v));
            }
        } catch (const db::Error& e) {
            ui::reportIfDamaged(e);
        }
    }
    // 2. The pattern box gets the family's default only while it is empty.
    if (Combo1 && Combo1->currentText().isEmpty())
        Combo1->setCurrentIndex(familyDefaultPattern(member_.family));
}

void DocRegisterForm::Form_Unload(int&) { Timer1->setEnabled(false); }

// --- The list and its record set ---

void DocRegisterForm::gridRowSelected(long long index) {
    if (syncing_ || !dt_ || index < 0) return;
    dt_->moveTo(index);
}

void DocRegisterForm::refreshList(bool keepCurrent) {
    if (!dt_) return;
    const long long at = DBGrid1->currentRowIndex();
    syncing_ = true;
    // Run after every write of the form: a list that cannot be read again is told, never thrown
    // out of the handler; it shows no entry chosen.
    const bool read = ui::readAgain([&] { dt_->requery(); });
    if (!DBGrid1->refresh() || !read) {
        DBGrid1->setCurrentRowIndex(-1);
        syncing_ = false;
        return;
    }
    if (keepCurrent && at >= 0 && at < dt_->recordCount()) {
        dt_->moveTo(at);
        DBGrid1->setCurrentRowIndex(at);
    } else {
        // No row is current (a deleted entry): the list shows none chosen either.
        if (!keepCurrent) dt_->moveTo(-1);
        DBGrid1->setCurrentRowIndex(dt_->hasCurrent() ? dt_->position() : -1);
    }
    syncing_ = false;
}

QString DocRegisterForm::field(int pos) const {
    if (!dt_ || !dt_->hasCurrent()) return {};
    try {
        return dt_->text(pos);
    } catch (const db::Error&) {
        return {};
    }
}

// --- Events ---

void DocRegisterForm::Membuka_Click() { Mbuka(); }

void DocRegisterForm::DBGrid1_DblClick() { Mbuka(); }

void DocRegisterForm::askGate(const char* code) {
    auto* gate = forms::get<Frm_Pasword>();
    gate->show();
    gate->l_index->setText(u(code));
}

void DocRegisterForm::Pembetulan_Click() { askGate(member_.editCode); }

void DocRegisterForm::Command2_Click() {
    deleteAsked_ = true;
    askGate(member_.deleteCode);
}

void DocRegisterForm::Command4_Click() { unload(); }

void DocRegisterForm::Command5_Click() {
    const bool widen = Command5->text() == QLatin1String(">");
    Command5->setText(widen ? QStringLiteral("<") : QStringLiteral(">"));
    setWide(widen);
}

void DocRegisterForm::setWide(bool wide) {
    // Narrow, the chooser is out of sight and out of the keyboard's way; the toggle button
    // stays whole.
    for (QWidget* w : {static_cast<QWidget*>(Drive1), static_cast<QWidget*>(Dir1),
                       static_cast<QWidget*>(Combo1), static_cast<QWidget*>(File1)})
        if (w) w->setVisible(wide);
    const int narrow = std::max(px(member_.narrowTwips), Command5->geometry().right() + 1);
    resize(wide ? px(member_.wideTwips) : narrow, height());
}

QString DocRegisterForm::pattern() const {
    if (!Combo1) return QStringLiteral("*.xl*");
    return Combo1->currentText();
}

void DocRegisterForm::Timer1_Timer() {
    // An unchanged folder and pattern are not read again (the file list keeps what it shows).
    File1->setPattern(pattern());
    File1->setPath(Dir1->path());
}

void DocRegisterForm::Drive1_Change() {
    const QString root = Drive1->drive();
    Dir1->setTop(root);
    Dir1->setPath(root);
}

void DocRegisterForm::Dir1_Change() {
    if (member_.family != Family::Mixed) return;   // the others follow at the next tick
    File1->setPattern(pattern());
    File1->setPath(Dir1->path());
}

// --- Registering a file ---

void DocRegisterForm::File1_DblClick() {
    const QString name = File1->fileName();
    if (name.isEmpty() || !dt_) return;
    // Every way of closing the question registers the file; Cancel gives an empty identity.
    const QString answer = ui::inputBox(QStringLiteral("Isikan Identitas File"),
                                        QStringLiteral("PENGENAL..."), name);
    // The kind follows the pattern box, not the file's extension.
    const QString jenis = Combo1 && Combo1->currentIndex() == 0 ? QStringLiteral("Excel")
                                                                : QStringLiteral("Word");
    try {
        dt_->addNew();
        if (member_.family == Family::Mixed) dt_->setField(DocGroup::Jenis, jenis);
        dt_->setField(DocGroup::Uraian, answer);
        // Stored as the system names paths ("C:\Surat\x.docx", "Arsip\x.xls" in the program
        // folder), so that the office's own documents still open once its folder is restored
        // elsewhere or moved; a file outside the office keeps its path on this machine.
        dt_->setField(DocGroup::Lokasi, sys::systemPath(joinPath(Dir1->path(), name)));
        dt_->update();
    } catch (const db::Error& e) {
        // A row that cannot be saved is dropped and the user told so; the table stays as it was.
        try {
            dt_->cancelUpdate();
        } catch (const db::Error&) {
        }
        ui::msgBox(db::failureText(QStringLiteral("Data tidak dapat disimpan: "), e),
                   ui::OK | ui::Critical, QStringLiteral("KESALAHAN"));
    }
    refreshList(true);
}

// --- Correcting an entry ---

void DocRegisterForm::benerKe() {
    if (!dt_ || !dt_->hasCurrent()) return;   // nothing to correct
    // The entry as the question offers it; it is written back only while it holds that still
    // (another computer may correct or delete it while the question waits).
    db::ShownRow shown;
    try {
        shown = dt_->shown();
    } catch (const db::Error&) {
    }
    const QString lokasi = field(DocGroup::Lokasi);
    const QString answer = ui::inputBox(QStringLiteral("Isikan Keterangan untuk panggil file ") + lokasi,
                                        QStringLiteral("Pengenal"), field(DocGroup::Uraian));
    if (answer.isEmpty()) return;
    try {
        dt_->edit(shown);
        dt_->setField(DocGroup::Uraian, answer);   // as typed: blanks and case kept
        dt_->update();
    } catch (const db::Error& e) {
        try {
            dt_->cancelUpdate();
        } catch (const db::Error&) {
        }
        ui::msgBox(db::failureText(QStringLiteral("Data tidak dapat disimpan: "), e),
                   ui::OK | ui::Critical, QStringLiteral("KESALAHAN"));
    }
    refreshList(true);
}

// --- Deleting an entry ---

void DocRegisterForm::hapUs() {
    const QString refused = QStringLiteral("Maaf, pilih dulu data yang dihapus");
    // A form the gate had to load again stands on its first row, which nobody chose.
    if (!deleteAsked_ || !dt_ || !dt_->hasCurrent()) {
        ui::msgBox(refused, ui::OK | ui::Critical);
        return;
    }
    // Only the entry as the list shows it goes: one changed or deleted elsewhere meanwhile (its
    // place perhaps taken by a new entry) is refused with the guard's word.
    try {
        dt_->deleteCurrent(DBGrid1->shownRow(dt_->position()));   // the file on disk stays
    } catch (const db::Error& e) {
        // Changed elsewhere, or refused by the disk: told with its reason, which "choose a row"
        // would hide from a clerk who chose one.
        ui::msgBox(db::failureText(QStringLiteral("Data tidak dapat dihapus: "), e), ui::OK | ui::Critical,
                   QStringLiteral("KESALAHAN"));
        refreshList(false);
        return;
    }
    refreshList(false);
}

}  // namespace archive
