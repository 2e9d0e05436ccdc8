/*
 * Lets the clerk choose a photo folder and a file kind, and stores them in up to three places: the
 * office settings, the resident rows and this machine's system settings. The first activation
 * proposes the stored values; after that the check boxes decide which of them a save writes. The
 * folder list drives the label through its change signal, while the combo gives its position to
 * the settings and its text to the resident file names. The main menu is minimized and disabled
 * while the form is open and comes back when it unloads. Database errors are caught in the
 * handlers and shown to the clerk, except for a few cases that are passed over on purpose.
 */
#include "register/Frm_Rubahfoto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "common/Layouts.h"
#include "common/Lists.h"
#include "common/PhotoFolder.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Combo.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/FileLists.h"
#include "platform/ui/Forms.h"
#include "shell/Menu_Utama.h"

namespace {

// Maps the stored form of the path to its place on this machine first. Opening can throw, so the
// callers here do it inside a try.
db::DatabasePtr open(const QString& file) { return db::Database::open(sys::mapPath(file)); }

}  // namespace

Frm_Rubahfoto::Frm_Rubahfoto() {
    setObjectName(QStringLiteral("Frm_Rubahfoto"));
    setCaption(QStringLiteral("Perubahan Folder dan Existensi semua Foto"));
    Check1 = new QCheckBox(QStringLiteral("Merubah folder poto"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check2 = new QCheckBox(QStringLiteral("Merubah existensi  foto"), this);
    Check2->setObjectName(QStringLiteral("Check2"));
    Check3 = new QCheckBox(QStringLiteral("Merubah Existensi Tanda tangan"), this);
    Check3->setObjectName(QStringLiteral("Check3"));
    Drive1 = new ui::DriveList(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Dir1 = new ui::FolderList(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFrameShape(QFrame::Panel);
    Label3->setFrameShadow(QFrame::Sunken);
    Label3->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Label3->setMinimumHeight(24);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    ui::prepareCombo(Combo1, ui::ComboStyle::Dropdown);
    ui::bindField(Combo1, layouts::penduduk(), Penduduk::FilePhoto);   // the kind after the name
    c_simseting = new QPushButton(QStringLiteral("Simpan Setingan"), this);
    c_simseting->setObjectName(QStringLiteral("c_simseting"));
    // Both save buttons start disabled because no box is ticked yet; buttonRule() turns them on.
    c_simseting->setEnabled(false);
    Simpan = new QPushButton(QStringLiteral("Ganti Semua Simpan di master penduduk"), this);
    Simpan->setObjectName(QStringLiteral("Simpan"));
    Simpan->setEnabled(false);
    Command1 = new QPushButton(QStringLiteral("FOLDER FOTO DI SETING SYSTEM"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command4 = new QPushButton(QStringLiteral("Keluar"), this);
    Command4->setObjectName(QStringLiteral("Command4"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(Check1, 0, 0);
    grid->addWidget(Check2, 1, 0);
    grid->addWidget(Check3, 2, 0);
    grid->addWidget(Combo1, 3, 0);
    grid->addWidget(Drive1, 0, 1);
    grid->addWidget(Dir1, 1, 1, 4, 1);
    grid->setRowStretch(4, 1);
    grid->addWidget(Label3, 5, 0, 1, 2);
    grid->addWidget(c_simseting, 6, 0);
    grid->addWidget(Simpan, 6, 1);
    grid->addWidget(Command1, 7, 0);
    grid->addWidget(Command4, 7, 1);
    resize(560, 360);

    // The clicked signal comes from the user's click, not from setChecked(). Code that ticks a box
    // itself must call buttonRule() afterwards.
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    connect(Check2, &QCheckBox::clicked, this, [this] { Check2_Click(); });
    connect(c_simseting, &QPushButton::clicked, this, [this] { c_simseting_Click(); });
    connect(Simpan, &QPushButton::clicked, this, [this] { Simpan_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    // No file list takes part, hence the null: the clerk picks a folder, not a picture.
    ui::linkLists(Drive1, Dir1, nullptr);
    connect(Dir1, &ui::FolderList::changed, this, [this] { Dir1_Change(); });
}

Frm_Rubahfoto::~Frm_Rubahfoto() = default;

QString Frm_Rubahfoto::dir1Path() const { return Dir1->path(); }

void Frm_Rubahfoto::setDir1Path(const QString& path) { Dir1->setPath(path); }

// The folder list follows the drive through the linked lists; the label follows the folder, in
// the form the system stores and shows ("C:\FOTO"), not as this machine places it.
void Frm_Rubahfoto::Dir1_Change() { Label3->setText(sys::systemPath(Dir1->path())); }

// The menu is minimized and disabled on every activation, but the settings are read only on the
// first.
void Frm_Rubahfoto::Form_Activate() {
    if (Menu_Utama* menu = forms::find<Menu_Utama>()) {
        menu->setFormState(ui::WindowState::Minimized);
        menu->setEnabled(false);
    }
    // The photo kind and folder of the settings when the form opens; coming back to it keeps
    // the kind and the folder the clerk chose since.
    if (opened_) return;
    // Set before the reading, so settings that can't be read are not tried again each time the
    // form comes to the front.
    opened_ = true;
    try {
        auto setting = open(QString::fromLatin1(dbfile::Setting));
        // The list must be filled before a position in it can be selected below.
        ui::fillCombo(Combo1, *setting, lists::existensiFile());
        const auto rows = setting->select(QString::fromLatin1(Setingan::Table), {}, {}, 1);
        if (!rows.empty()) {
            const auto& row = rows[0];
            // Without a stored kind the combo keeps the state that filling left it in.
            if (!row[Setingan::ExistensiPhoto].isNull())
                ui::setListIndex(Combo1, int(db::asInteger(row[Setingan::ExistensiPhoto])));
            const QString folder = db::asText(row[Setingan::FolderPhoto]);
            // Shown as stored to begin with, so a folder this machine doesn't have is still
            // visible to the clerk.
            Label3->setText(folder);
            // The folder list follows the stored folder when it exists; Label3 then shows the
            // path the list took.
            if (!folder.isEmpty() && Dir1->setPath(sys::mapPath(folder)))
                Label3->setText(sys::systemPath(Dir1->path()));
        }
    } catch (const std::exception& e) {
        // An unreadable settings file leaves the form as it is; a damaged one is told.
        ui::reportIfDamaged(e);
    }
    // The list took no folder, so it starts at the program folder. That move fires Dir1_Change(),
    // which overwrites the label; the text is therefore kept aside and put back. With "D:\FOTO"
    // stored but absent here, the list shows the program folder and the label still says
    // "D:\FOTO".
    if (Dir1->path().isEmpty()) {
        const QString label = Label3->text();
        setDir1Path(sys::programDir());
        Label3->setText(label);
    }
}

// Undoes what Form_Activate() did to the menu; without it the menu would stay disabled after the
// form is gone.
void Frm_Rubahfoto::Form_Unload(int&) {
    if (Menu_Utama* menu = forms::find<Menu_Utama>()) {
        menu->setEnabled(true);
        menu->setFormState(ui::WindowState::Maximized);
    }
}

// One tick of the two is enough for both buttons. Which values are then written is decided again
// inside each handler.
void Frm_Rubahfoto::buttonRule() {
    const bool on = Check1->isChecked() || Check2->isChecked();
    c_simseting->setEnabled(on);
    Simpan->setEnabled(on);
}

void Frm_Rubahfoto::Check1_Click() { buttonRule(); }

void Frm_Rubahfoto::Check2_Click() { buttonRule(); }

// Pictures are read only inside the office: a folder elsewhere is refused when it would be
// stored, and the form stays on the choice for another one.
bool Frm_Rubahfoto::folderRefused(const QString& folder) {
    // An empty answer means the folder is accepted; otherwise the text is the reason shown to the
    // clerk.
    const QString why = photofolder::choiceRefusal(folder);
    if (why.isEmpty()) return false;
    ui::msgBox(why, ui::Critical, QStringLiteral("PERINGATAN"));
    return true;
}

// Collects the ticked settings and writes them in a single update. The folder is checked only when
// it is going to be stored, and before it is created on disk.
void Frm_Rubahfoto::c_simseting_Click() {
    if (Check1->isChecked() && folderRefused(Label3->text())) return;
    std::vector<std::pair<int, QVariant>> set;
    if (Check1->isChecked()) {
        sys::makeDir(Label3->text());   // an existing folder stays; a failure is passed over
        set.push_back({Setingan::FolderPhoto, Label3->text()});
    }
    // The kind is stored as its position in the list, and Form_Activate() selects by that number.
    // Reordering the list would change what the stored settings mean. One combo serves both photos
    // and signatures: with Check1 and Check3 ticked and position 2 chosen, the folder is stored
    // and ExistensiTTD becomes 2, while ExistensiPhoto keeps its value.
    const int kind = ui::listIndex(Combo1);
    if (Check2->isChecked()) set.push_back({Setingan::ExistensiPhoto, kind});
    if (Check3->isChecked()) set.push_back({Setingan::ExistensiTTD, kind});
    if (set.empty()) return;
    try {
        // The empty condition addresses the table without picking a row. The database is held only
        // for this one statement.
        open(QString::fromLatin1(dbfile::Setting))
            ->update(QString::fromLatin1(Setingan::Table), {}, set);
    } catch (const std::exception& e) {
        ui::msgBox(db::failureText(QStringLiteral("Setingan tidak dapat disimpan:\n"), e),
                   ui::Critical, QStringLiteral("PERINGATAN"));
    }
}

// Cuts at the last dot, so "a.b.jpg" with "gif" gives "a.b.gif", and "foto" gives "foto.gif".
// "a.b" has three characters and comes back unchanged.
QString Frm_Rubahfoto::withKind(const QString& file, const QString& kind) {
    if (file.size() < 4) return file;
    const int dot = file.lastIndexOf(u'.');
    return (dot < 0 ? file : file.left(dot)) + u'.' + kind;
}

// Writes the folder, the kind or both into the resident table within one transaction.
void Frm_Rubahfoto::Simpan_Click() {
    const bool folder = Check1->isChecked(), kind = Check2->isChecked();
    if (!folder && !kind) return;
    // Taken from the folder list and not from the label, which can still show a stored folder that
    // the list could not open. It is turned into the stored form, so the rows don't carry this
    // machine's own placement.
    const QString path = sys::systemPath(Dir1->path());
    if (folder && folderRefused(path)) return;
    // The text and not the position as in the settings, because it becomes the ending of the file
    // names.
    const QString chosen = Combo1->currentText();
    try {
        auto penduduk = open(QString::fromLatin1(dbfile::Penduduk));
        const QString table = QString::fromLatin1(Penduduk::Table);
        // The column name is looked up by field number and quoted, since names can't be bound as
        // parameters and have to stand in the SQL text. The values themselves are bound.
        const QString photo = db::quotedName(penduduk->field(table, Penduduk::FilePhoto).name);
        // Every resident at once: a row that cannot be written leaves all of them as they were.
        db::Transaction tx(*penduduk);
        // The same folder for everyone, so one update does it.
        if (folder) penduduk->update(table, {}, {{Penduduk::FolderPhotoDanTTD, path}});
        if (kind) {
            // Residents without a photo name are left out; there is no ending to change. The rowid
            // leads each new name back to the row it came from.
            const auto rows = penduduk->query(
                QStringLiteral("SELECT rowid, %1 FROM %2 WHERE %1 IS NOT NULL AND %1 <> ''")
                    .arg(photo, db::quotedName(table)));
            // Row by row, because each new name depends on the old one.
            for (const auto& row : rows)
                penduduk->exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?")
                                   .arg(db::quotedName(table), photo),
                               {withKind(db::asText(row[1]), chosen), row[0]});
        }
        // An exception above skips this line, which is what keeps a half-done change out of the
        // table.
        tx.commit();
    } catch (const std::exception& e) {
        ui::msgBox(db::failureText(QStringLiteral("Data penduduk tidak dirubah:\n"), e),
                   ui::Critical, QStringLiteral("PERINGATAN"));
    }
}

// Switches the system photo folder on or off. An answer other than Yes switches it off; it doesn't
// cancel the command.
void Frm_Rubahfoto::Command1_Click() {
    const bool on = ui::msgBox(QStringLiteral("Pakah System folder diaktifkan?"), ui::YesNo,
                               QStringLiteral("Pertanyaan")) == ui::Answer::Yes;
    // Opened in a try of its own, because a missing file is handled differently from a failed
    // write further down.
    db::DatabasePtr desaSet;
    try {
        desaSet = open(QString::fromLatin1(dbfile::DesaSet));
    } catch (const std::exception& e) {
        // No system settings file on this machine: nothing to switch. One that is there but
        // cannot be opened now is told.
        if (!sys::fileExists(QString::fromLatin1(dbfile::DesaSet))) return;
        // reportIfDamaged() returns true once it has told the clerk, so only one message appears.
        if (!ui::reportIfDamaged(e))
            ui::msgBox(db::failureText(QStringLiteral("Pilihan folder foto tidak tersimpan:\n"), e),
                       ui::Critical, QStringLiteral("PERINGATAN"));
        return;
    }
    const QString table = QStringLiteral("setingan");
    Menu_Utama* menu = forms::find<Menu_Utama>();
    try {
        if (on) {
            desaSet->update(table, {}, {{Setingan::FolderPhotoPilihan, 1},
                                        {Setingan::FolderPhoto, Label3->text()}});
            // Read back after the write, so the panel and the message show what the file now
            // holds. Without a row the label's text stands in.
            const auto rows = desaSet->select(table, {}, {}, 1);
            const QString folder = rows.empty() ? Label3->text()
                                                : db::asText(rows[0][Setingan::FolderPhoto]);
            if (menu) menu->setPanel(11, folder);
            ui::msgBox(QStringLiteral("Folder foto akan terarah ke folder ") + folder);
        } else {
            // Only the switch goes to 0; the stored folder remains in the file. The empty panel
            // text shows that it is off.
            desaSet->update(table, {}, {{Setingan::FolderPhotoPilihan, 0}});
            if (menu) menu->setPanel(11, QString());
            ui::msgBox(QStringLiteral("system Folder foto telah tidak aktif"));
        }
    } catch (const std::exception& e) {
        // A file without the settings row is passed over, as a missing one (nothing to write);
        // a damaged one is told, and so is a write the disk refused.
        if (!ui::reportIfDamaged(e))
            ui::msgBox(db::failureText(QStringLiteral("Pilihan folder foto tidak tersimpan:\n"), e),
                       ui::Critical, QStringLiteral("PERINGATAN"));
    }
}

void Frm_Rubahfoto::Command4_Click() { unload(); }
