#include "tax/frm_dialogcopi.h"

#include "common/LayoutsSppt.h"
#include "platform/db/CopyInto.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileUse.h"
#include "platform/sys/Links.h"
#include "platform/sys/Paths.h"
#include "platform/sys/WholeFile.h"
#include "platform/sys/WriteFault.h"
#include "platform/text/Dates.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/FileLists.h"
#include "platform/ui/FormBuilder.h"
#include "tax/SpptData.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QScrollBar>
#include <QTreeView>
#include <QVBoxLayout>

#include <sys/stat.h>

#include <cerrno>

namespace {

const QString kIn = QStringLiteral("masuk pbb");
const QString kOut = QStringLiteral("keluar pbb");
const QString kFile = QStringLiteral("SPPT.mdb");

// The tax file of a folder, whatever the letter case of its name; empty when there is none. One
// that is a link is no file of the other office's: it goes into *link.
QString taxFileIn(const QString& folder, QString* link) {
    QStringList links;
    for (const QFileInfo& f : sys::walk(folder, QDir::Files, false, {kFile}, &links))
        if (f.fileName().compare(kFile, Qt::CaseInsensitive) == 0) return f.filePath();
    if (!links.isEmpty()) *link = links.front();
    return {};
}

}  // namespace

frm_dialogcopi::frm_dialogcopi() {
    setObjectName(QStringLiteral("frm_dialogcopi"));
    setCaption(QStringLiteral("Dialog Koi File"));
    ui::FormBuilder make(this);
    Label1 = make.label("Label1");
    QFont f = Label1->font();
    f.setBold(true);
    Label1->setFont(f);
    Label1->setWordWrap(true);
    // The office's drives, C: first, as every drive list of the system shows them.
    Drive1 = new ui::DriveList(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    model_ = new QFileSystemModel(this);
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    Dir1 = new QTreeView(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setModel(model_);
    for (int c = 1; c < model_->columnCount(); ++c) Dir1->hideColumn(c);
    Dir1->header()->hide();
    Label2 = make.label("Label2", QStringLiteral("Folder Baru"));
    Text3 = ui::notStored(make.line("Text3", 1024));   // a folder name
    C_simpan = make.button("C_simpan", QString());
    C_simpan->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    Command7 = make.button("Command7", QStringLiteral("Keluar"));
    Command7->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    l_indek = make.label("l_indek");
    l_indek->hide();

    auto* frame = new QGroupBox(this);
    auto* g = new QGridLayout(frame);
    g->addWidget(Drive1, 0, 0, 1, 2);
    g->addWidget(Dir1, 1, 0, 1, 2);
    g->addWidget(Label2, 2, 0);
    g->addWidget(Text3, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(C_simpan);
    buttons->addWidget(Command7);
    g->addLayout(buttons, 3, 0, 1, 2);
    g->setColumnStretch(1, 1);
    auto* all = new QVBoxLayout(this);
    all->addWidget(Label1);
    all->addWidget(frame, 1);
    all->addWidget(l_indek);
    resize(520, 440);

    // The lists start at the office's first drive: the program folder lies on none of them.
    showDrive(Drive1->drive());
    Dir1->setCurrentIndex(Dir1->rootIndex());
    // The folders are read in the background after the tree first shows, and each folder read
    // or sorted on the way moves the current one: it is kept in sight as they come in, so that
    // it can be clicked, until the person scrolls the tree.
    const auto keepInSight = [this] {
        if (followCurrent_) Dir1->scrollTo(Dir1->currentIndex());
    };
    connect(model_, &QFileSystemModel::directoryLoaded, this, keepInSight);
    connect(model_, &QAbstractItemModel::layoutChanged, this, keepInSight);
    connect(model_, &QAbstractItemModel::rowsInserted, this, keepInSight);
    connect(Dir1->verticalScrollBar(), &QAbstractSlider::actionTriggered, this, [this] { followCurrent_ = false; });

    // After the list's own step, which keeps a drive that cannot be read from being chosen.
    connect(Drive1, &QComboBox::activated, this, [this] { Drive1_Change(); });
    ui::tellUnreadable(Drive1);
    connect(Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { Dir1_Change(); });
    connect(C_simpan, &QPushButton::clicked, this, [this] { C_simpan_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
}

QString frm_dialogcopi::stamp() const {
    return text::format(sys::now(), QStringLiteral("yyyymmdd")) +
           text::format(sys::now(), QStringLiteral("hhnnss"));
}

QString frm_dialogcopi::dirPath() const {
    const QModelIndex at = Dir1->currentIndex().isValid() ? Dir1->currentIndex() : Dir1->rootIndex();
    return QDir::toNativeSeparators(sys::systemPath(model_->filePath(at)));
}

void frm_dialogcopi::showDrive(const QString& root) {
    if (root.isEmpty()) return;
    model_->setRootPath(root);
    Dir1->setRootIndex(model_->index(root));
}

bool frm_dialogcopi::setDirPath(const QString& path) {
    // A folder as the office names it ("D:\PBB") or as this machine does, on one of its drives.
    const QString folder = QDir::cleanPath(sys::mapPath(path));
    const QString root = Drive1->driveOf(folder);
    if (root.isEmpty() || !QFileInfo(folder).isDir()) return false;
    if (root != Drive1->drive()) Drive1->setDrive(folder);
    if (QDir::cleanPath(model_->rootPath()) != root) showDrive(root);
    const QModelIndex i = model_->index(folder);
    if (!i.isValid()) return false;
    if (i == Dir1->currentIndex()) {
        Dir1_Change();
        return true;
    }
    Dir1->setCurrentIndex(i);   // runs Dir1_Change
    Dir1->scrollTo(i);
    return true;
}

void frm_dialogcopi::Form_Activate() {
    Dir1->scrollTo(Dir1->currentIndex());
    // The dated name is proposed into an empty box; a folder the clerk typed or chose stays when
    // he comes back to the dialog.
    if (Text3->text().isEmpty()) Text3->setText(stamp());
    const QString mode = l_indek->text();
    if (mode == kIn) {
        C_simpan->setText(QStringLiteral("Masukan File"));
        Label2->setText(QStringLiteral("Folder yang dipanggil"));
        Label1->setText(QStringLiteral("Mengkopi file PBB untuk dimasukkan ke program rukama"));
    } else if (mode == kOut) {
        C_simpan->setText(QStringLiteral("Mengkopi File"));
        Label2->setText(QStringLiteral("Folder yang dituju"));
        Label1->setText(QStringLiteral("Mengkopi file PBB Program Rukama ke folder tujuan"));
    }
}

void frm_dialogcopi::Dir1_Change() {
    // The folder as the office names it; at a drive's root ("D:\") no second backslash.
    const QString path = dirPath();
    if (l_indek->text() == kOut)
        Text3->setText(path + (path.endsWith(QLatin1Char('\\')) ? QString() : QStringLiteral("\\")) + stamp());
    else
        Text3->setText(path);
}

void frm_dialogcopi::Drive1_Change() {
    setDirPath(Drive1->drive());
    Dir1_Change();
}

void frm_dialogcopi::C_simpan_Click() {
    const QString mode = l_indek->text();
    if (mode != kIn && mode != kOut) return;
    // The typed path is mapped as every path of the system is ("C:\PBB2026" on the folder that
    // stands for drive C:); a drive that is not there has been told.
    const QString typed = Text3->text();
    const QString place = ui::typedPath(typed);
    if (!typed.isEmpty() && place.isEmpty()) return;
    QString why;
    if (mode == kIn) {
        if (copyIn(place, &why)) {
            ui::msgBox(QStringLiteral("File PBB telah berhasil diganti"), ui::OKOnly | ui::Exclamation);
            return;
        }
    } else if (copyOut(place, &why)) {
        ui::msgBox(QStringLiteral("Mengkopi File PBB ke ") + typed + QStringLiteral(" telah berhasil"),
                   ui::OKOnly | ui::Information);
        return;
    }
    // The clerk is told why between the two lines, so that he knows what to check.
    ui::msgBox(QStringLiteral("Maaf, perintah tidak berhasil dilakukan.\r\n") +
                   (why.isEmpty() ? QString() : why + QStringLiteral("\r\n")) + QStringLiteral("Silahkan cek ulang"),
               ui::OKOnly | ui::Critical);
}

namespace {

// A folder or file as the system names it ("C:\PBB2026"), for the clerk.
using sys::shownPath;

// Why a copy failed: what the disk or the folder refused, a file another program holds, a file
// that is no tax file; otherwise the data layer's words.
QString copyRefused(const std::exception& e, const sys::WriteFailure& refused, const QString& copy) {
    if (refused.fault != sys::WriteFault::None)
        return QStringLiteral("%1 tidak dapat ditulis: %2").arg(copy, refused.reason());
    return QString::fromUtf8(e.what());
}

}  // namespace

bool frm_dialogcopi::copyIn(const QString& folder, QString* why) {
    QString link;
    const QString source = folder.isEmpty() ? QString() : taxFileIn(folder, &link);
    const QString target = sys::mapPath(QString::fromUtf8(dbfile::Sppt));
    if (!link.isEmpty()) {
        *why = sys::linkLeft(link, QStringLiteral("disalin"));
        return false;
    }
    if (source.isEmpty()) {
        if (!folder.isEmpty()) *why = QStringLiteral("Tidak ada file %1 di folder %2").arg(kFile, shownPath(folder));
        return false;
    }
    if (QFileInfo::exists(target) && !QFileInfo(target).isFile()) {
        *why = QStringLiteral("%1 bukan sebuah file").arg(shownPath(target));
        return false;
    }
    // A snapshot of the chosen file beside ours, checked to be a whole tax file: the program's
    // hidden file, gone when this ends and swept at the next start when the program is killed.
    sys::FileBeside snapshot(target);
    if (!snapshot.ok()) {
        *why = snapshot.failure() ? QStringLiteral("Salinan %1 tidak dapat dibuat: %2").arg(kFile, snapshot.failure().reason())
                                  : QStringLiteral("Salinan %1 tidak dapat dibuat").arg(kFile);
        return false;
    }
    const QString part = snapshot.path();
    sys::WriteFailure refused;
    try {
        try {
            db::Database::copyFile(source, part, true, &refused);
            snapshot.markAgain();   // the copy was renamed over it
            auto check = db::Database::open(part);
            for (const db::TableLayout* l : sppt::requiredTables()) check->require(*l);
        } catch (const db::FileInUse&) {
            throw;
        } catch (const db::DamagedFile& e) {
            // Named as the clerk chose it, not as the snapshot beside ours.
            *why = QStringLiteral("%1 bukan file PBB yang utuh (%2)").arg(shownPath(source), e.missing());
            return false;
        }
        if (QFileInfo(target).isFile()) {
            // Only while nobody works on the tax file; the mark is held until it is written.
            const std::shared_ptr<void> alone = sys::takeAlone(target);
            if (!alone) {
                *why = QStringLiteral("File PBB sedang dibuka di program ini atau program lain: tutup dulu "
                                      "form PBB yang masih terbuka");
                return false;
            }
            db::copyInto(part, target);
        } else {
            // Ours is missing (lost, or deleted by hand): nobody can have it open, so the checked
            // copy is put in its place whole, written beside it and renamed.
            db::Database::copyFile(part, target, false, &refused);
        }
    } catch (const std::exception& e) {
        *why = copyRefused(e, refused, shownPath(target));
        return false;
    }
    return true;
}

bool frm_dialogcopi::copyOut(const QString& folder, QString* why) {
    if (folder.isEmpty()) return false;
    if (QFileInfo::exists(folder)) {
        *why = QStringLiteral("Folder %1 sudah ada").arg(shownPath(folder));
        return false;
    }
    // One level: its parent must exist.
    const QString parent = QFileInfo(folder).absolutePath();
    if (!QFileInfo(parent).isDir()) {
        *why = QStringLiteral("Folder %1 tidak ada").arg(shownPath(parent));
        return false;
    }
    if (::mkdir(QFile::encodeName(folder).constData(), 0777) != 0) {
        const sys::WriteFailure f = sys::writeFailure(errno, folder);
        *why = QStringLiteral("Folder %1 tidak dapat dibuat").arg(shownPath(folder)) +
               (f ? QStringLiteral(": ") + f.reason() : QString());
        return false;
    }
    const QString target = folder + QLatin1Char('/') + kFile;
    sys::WriteFailure refused;
    try {
        db::Database::copyFile(sys::mapPath(QString::fromUtf8(dbfile::Sppt)), target, false, &refused);
        auto check = db::Database::open(target);
        for (const db::TableLayout* l : sppt::requiredTables()) check->require(*l);
    } catch (const std::exception& e) {
        *why = copyRefused(e, refused, shownPath(target));
        // Nothing half made stays: the copy, when there is one, and the dated folder made for it.
        QFile::remove(target);
        QFile::remove(target + QStringLiteral("-journal"));
        QDir().rmdir(folder);
        return false;
    }
    return true;
}

void frm_dialogcopi::Command7_Click() { unload(); }
