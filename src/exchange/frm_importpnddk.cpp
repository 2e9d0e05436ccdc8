/*
 * Lets the user pick a drive, a folder and a file, and passes that file to one of three import
 * windows. The text of l_file is the shared state: the list handlers rewrite it, and going on
 * requires it to equal the current folder text plus the selected file name. The hidden l_index,
 * read when Command1 is clicked, chooses the route. The main menu is disabled from load to unload,
 * and a refused file leaves the chooser open for another try.
 */
#include "exchange/frm_importpnddk.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "exchange/ImportWindow.h"
#include "exchange/ImportWork.h"
#include "exchange/frm_importsimades.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FileLists.h"
#include "platform/ui/Forms.h"
#include "shell/Menu_Utama.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

frm_importpnddk::frm_importpnddk() {
    setObjectName(QStringLiteral("frm_importpnddk"));
    setCaption(QStringLiteral("Import Converter Data Penduduk"));
    Drive1 = new ui::DriveList(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Dir1 = new ui::FolderList(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    File1 = new ui::FileList(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setPattern(QStringLiteral("*.dsa"));
    l_file = new QLabel(this);
    l_file->setObjectName(QStringLiteral("l_file"));
    l_file->setFrameShape(QFrame::Panel);
    l_file->setFrameShadow(QFrame::Sunken);
    l_file->setMinimumHeight(24);
    // Carries the mode, letter case ignored: "SIMADES" and "DPT" have their own routes, and other
    // text, empty included, means the resident import.
    l_index = new QLabel(this);
    l_index->setObjectName(QStringLiteral("l_index"));
    l_index->hide();
    L_NOMOR = new QLabel(QStringLiteral("1"), this);
    L_NOMOR->setObjectName(QStringLiteral("L_NOMOR"));
    L_NOMOR->hide();
    Command1 = new QPushButton(QStringLiteral("Berlanjut"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Kembali"), this);
    Command2->setObjectName(QStringLiteral("Command2"));

    auto* g = new QGridLayout(this);
    g->addWidget(Drive1, 0, 0);
    g->addWidget(Dir1, 1, 0);
    g->addWidget(File1, 0, 1, 2, 1);
    g->addWidget(l_file, 2, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    g->addLayout(buttons, 3, 0, 1, 2);
    g->setRowStretch(1, 1);
    resize(620, 380);

    // The folder list follows the drive and the file list the folder; then this form's steps.
    ui::linkLists(Drive1, Dir1, File1, sys::programDir());
    // Connected after linkLists, since Qt calls slots in the order of connection: the lists have
    // followed a change before these handlers read the folder.
    connect(Drive1, &ui::DriveList::changed, this, [this] { Drive1_Change(); });
    connect(Dir1, &ui::FolderList::changed, this, [this] { Dir1_Change(); });
    connect(File1, &ui::FileList::clicked, this, [this] { File1_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

frm_importpnddk::~frm_importpnddk() = default;

// Joined with an empty name to get the form a file name can be appended to directly, as
// File1_Click and the checks do. chosenFolder gives the bare path instead.
QString frm_importpnddk::folderText() const { return ui::joinPath(Dir1->path(), QString()); }

QString frm_importpnddk::chosenFolder() const { return Dir1->path(); }

QString frm_importpnddk::failureText() {
    return QStringLiteral("Maaf, data yang mau di transfer belum kepilih") + kCrLf +
           QStringLiteral("Atau") + kCrLf + QStringLiteral("masih dalam pemakaian") + kCrLf +
           QStringLiteral("Silahkan chek ulang");
}

// The menu may not be open, hence the null test; Form_Unload gives back what is disabled here.
void frm_importpnddk::Form_Load() {
    if (Menu_Utama* menu = forms::find<Menu_Utama>()) menu->setEnabled(false);
}

// Puts the folder alone in the label, which takes back an earlier file click: the file has to be
// clicked again before Command1 accepts it.
void frm_importpnddk::Form_Activate() { l_file->setText(folderText()); }

void frm_importpnddk::Form_Unload(int&) {
    if (Menu_Utama* menu = forms::find<Menu_Utama>()) menu->setEnabled(true);
}

void frm_importpnddk::Drive1_Change() { l_file->clear(); }

void frm_importpnddk::Dir1_Change() { l_file->setText(folderText()); }

// The one handler that makes the label name a file; the others reset it to the folder or to
// nothing.
void frm_importpnddk::File1_Click() { l_file->setText(folderText() + File1->fileName()); }

void frm_importpnddk::Command2_Click() { unload(); }

void frm_importpnddk::Command1_Click() {
    const QString mode = l_index->text().toUpper();
    if (mode == QLatin1String("SIMADES")) {
        const QString name = File1->fileName();
        if (name.isEmpty() || l_file->text() != folderText() + name || !QFileInfo(l_file->text()).isFile()) {
            ui::msgBox(failureText(), ui::Critical, QStringLiteral("PERINGATAN"));
            return;
        }
        auto* s = forms::get<frm_importsimades>();
        s->show();
        s->l_file->setText(l_file->text());
        // The path was passed on before this. From here only the local s is used, no member of
        // this form, which is going away.
        unload();
        s->Command1_Click();
        return;
    }
    if (handOverFile(mode == QLatin1String("DPT"))) unload();
}

// Returns false after telling the user why, with no import window opened; Command1_Click then
// keeps the chooser.
bool frm_importpnddk::handOverFile(bool voters) {
    const QString name = File1->fileName();
    const QString chosen = l_file->text();
    // Only the folder text followed by a clicked file names a file; an import window still on
    // the work file keeps it.
    if (name.isEmpty() || chosen != folderText() + name || !QFileInfo(chosen).isFile() ||
        forms::find<frm_importshow>() || forms::find<Frm_importdpt>()) {
        ui::msgBox(failureText(), ui::Critical, QStringLiteral("PERINGATAN"));
        return false;
    }
    try {
        // Has to succeed before the window is shown, since that window's first activation already
        // works on the rows of the new work file.
        importwork::replaceWorkFile(chosen);
    } catch (const db::Error& e) {
        ui::msgBox(e.message(), ui::Critical, QStringLiteral("PERINGATAN"));
        return false;
    }
    // Read before show(), which can close this chooser; after it only the locals are used.
    const QString folder = chosenFolder();
    // The casts give both branches one pointer type, which the conditional needs.
    ImportWindow* w = voters ? static_cast<ImportWindow*>(forms::get<Frm_importdpt>())
                             : static_cast<ImportWindow*>(forms::get<frm_importshow>());
    w->show();   // its first activation renumbers the rows and closes this chooser
    w->setFolder(folder);
    return true;
}
