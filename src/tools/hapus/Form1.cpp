#include "tools/hapus/Form1.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

#include "common/BackupSet.h"
#include "platform/sys/Links.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FileLists.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Timer.h"

namespace hapus {
namespace {

// The real path of an existing folder; empty when there is none.
QString realFolder(const QString& path) {
    const QFileInfo fi(path);
    if (!fi.isDir()) return {};
    return fi.canonicalFilePath();
}

// The backup names in the order they are deleted.
QStringList backupNames() {
    QStringList names;
    for (const backupset::File& f : backupset::files()) names << QString::fromUtf8(f.backup);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

}  // namespace

Form1::Form1() {
    setObjectName(QStringLiteral("Form1"));
    setCaption(QStringLiteral("Menghapus File Backup Rukama"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 128, 0));
    setPalette(pal);

    // The folder list shows only the sub-folders: the folder it is in is written above it, so
    // the user sees which folder "HAPUS" would empty.
    l_folder = new QLabel(this);
    l_folder->setObjectName(QStringLiteral("l_folder"));
    l_folder->setWordWrap(true);
    QPalette white = l_folder->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    l_folder->setPalette(white);
    QFont bold = l_folder->font();
    bold.setBold(true);
    l_folder->setFont(bold);
    Dir1 = new ui::FolderList(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setMinimumHeight(240);
    connect(Dir1, &ui::FolderList::changed, this,
            [this](const QString& folder) { l_folder->setText(QDir::toNativeSeparators(folder)); });
    Command1 = new QPushButton(QStringLiteral("HAPUS"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setMinimumHeight(64);
    QFont big = Command1->font();
    big.setPointSize(16);
    big.setBold(true);
    Command1->setFont(big);
    Command1->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    Command1->setIconSize(QSize(40, 40));
    Command1->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(l_folder);
    layout->addWidget(Dir1, 1);
    layout->addWidget(Command1);
    setFixedSize(420, 380);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    Timer1 = new ui::Timer(this, [this] { Timer1_Timer(); }, 150);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

Form1::~Form1() = default;

QString Form1::backupFolder() {
    return QDir(sys::programDir()).filePath(QString::fromUtf8(backupset::Folder));
}

bool Form1::mayDeleteIn(const QString& folder) {
    // Real paths: a link, "..", or another spelling of the program folder or of "Backup" is
    // that folder.
    const QString program = realFolder(sys::programDir());
    const QString real = realFolder(folder);
    if (program.isEmpty() || real.isEmpty() || real == realFolder(backupFolder())) return false;
    return real.size() > program.size();
}

int Form1::deleteBackup(const QString& folder, QStringList* links) {
    // A folder that is a link (or lies behind one) is no backup of the office's: it stays whole.
    if (const QString link = sys::linkOnWay(folder); !link.isEmpty()) {
        if (links) *links << link;
        return 0;
    }
    // The names hold no wildcard: each matches itself, in any case.
    const QFileInfoList present = sys::walk(folder, QDir::Files | QDir::Hidden, false, backupNames(), links);
    int deleted = 0;
    for (const QString& name : backupNames()) {
        for (const QFileInfo& file : present)
            if (file.fileName().compare(name, Qt::CaseInsensitive) == 0 && QFile::remove(file.filePath())) ++deleted;
    }
    // Removed only when nothing else is left in it.
    QDir().rmdir(folder);
    return deleted;
}

void Form1::Form_Load() {
    const QString backup = backupFolder();
    if (!QFileInfo(backup).isDir()) {
        Dir1->setPath(sys::programDir());
        ui::msgBox(QStringLiteral("Folder Backup belum ada pada ") + sys::shownPath(sys::programDir()) +
                       QStringLiteral(": belum ada backupan yang dapat dihapus"),
                   ui::Information, QStringLiteral("Menghapus File Backup Rukama"));
        return;
    }
    Dir1->setPath(backup);
}

void Form1::Form_Unload(int&) { ui::endProgram(); }

void Form1::Timer1_Timer() { Command1->setEnabled(mayDeleteIn(Dir1->path())); }

void Form1::Command1_Click() {
    const QString folder = Dir1->path();
    // The check is made again at the click: the folder shown may have changed since the tick.
    if (!mayDeleteIn(folder)) {
        ui::msgBox(QStringLiteral("Mana yang akan kamu hapus"), ui::OK);
        return;
    }
    // A folder that is a link is no backup of the office's: nothing behind it is deleted.
    if (const QString link = sys::linkOnWay(folder); !link.isEmpty()) {
        ui::msgBox(QStringLiteral("Folder ") + sys::linkLeft(link, QStringLiteral("dihapus")), ui::Exclamation,
                   QStringLiteral("Menghapus File Backup Rukama"));
        return;
    }
    if (ui::msgBox(QStringLiteral("Yakin file pada ") + sys::shownPath(folder).toUpper() +
                       QStringLiteral(" akan dihapus?"),
                   ui::YesNo, QStringLiteral("Penentuan")) != ui::Answer::Yes)
        return;
    QStringList links;
    deleteBackup(folder, &links);
    Dir1->setPath(backupFolder());
    Timer1_Timer();
    if (links.isEmpty()) return;
    QStringList told;
    for (const QString& link : links) told << sys::linkLeft(link, QStringLiteral("dihapus"));
    ui::msgBox(told.join(QStringLiteral("\r\n")), ui::Exclamation, QStringLiteral("Menghapus File Backup Rukama"));
}

}  // namespace hapus
