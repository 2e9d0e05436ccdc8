#include "reports/frm_exportshow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <sys/stat.h>

#include <algorithm>
#include <functional>

#include "common/ExportFile.h"
#include "common/Layouts.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Links.h"
#include "platform/sys/NewFiles.h"
#include "platform/sys/Paths.h"
#include "platform/sys/WholeFile.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Timer.h"
#include "shell/Menu_Utama.h"
#include "common/PhotoFolder.h"
#include "reports/RegisterTransfer.h"

namespace {

constexpr const char* kExport = exportfile::Name;

QString pendudukTable() { return db::quotedName(QString::fromUtf8(Penduduk::Table)); }

// A file as lstat finds it, enough to tell that it was changed or replaced since.
struct Seen {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = -1;
    long long modified = 0;   // nanoseconds
    bool operator==(const Seen&) const = default;
};

Seen seen(const QString& path) {
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return {};
    return {st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec};
}

// One photo or signature to move: where it is and where its copy goes.
struct Move {
    QString from, to;
    bool copied = false;   // this transfer made the copy (removed again when it fails)
    Seen original, copy;   // both as the copy left them
};

// A folder text of the register, looked at once for all the residents that name it: judged,
// where its pictures lie and where they go, the links on either way, the copies' folder made.
struct Way {
    photofolder::Folder own, from;   // the row's folder; where its pictures lie
    QString sourceLink, targetDir, targetLink;
    int made = 0;   // the target folder: 1 there, -1 could not be made, 0 not asked yet
};

// Whether a file is one of the office's databases or documents (a database's header, or the
// package of a letter or a workbook): never a picture, whatever a row names, so never moved.
bool isOfficeFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = f.read(16);
    return head == QByteArray("SQLite format 3\0", 16) || head.startsWith(QByteArray("PK\x03\x04", 4));
}

}  // namespace

frm_exportshow::frm_exportshow() {
    setObjectName(QStringLiteral("frm_exportshow"));
    setCaption(QStringLiteral("Penampilan data Expsort Penduduk"));
    Command4 = new QPushButton(QStringLiteral("Keluar"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command1 = new QPushButton(QStringLiteral("Transfer "), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Label1 = new QLabel(QStringLiteral("Jika anda pilih transfer maka semua data anda akan di "
                                       "convert/Eksport dan dikosongkan"),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    DBGrid1 = new ui::BoundGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    Progres1 = new QProgressBar(this);
    Progres1->setObjectName(QStringLiteral("Progres1"));
    Progres1->setOrientation(Qt::Vertical);
    Progres1->setRange(0, 100);
    Progres1->setValue(0);
    Progres1->setTextVisible(false);
    l_folder = new QLabel(this);
    l_folder->setObjectName(QStringLiteral("l_folder"));
    auto* g = new QGridLayout(this);
    g->addWidget(Command4, 0, 0);
    g->addWidget(Command1, 1, 0);
    g->addWidget(Label1, 2, 0);
    g->addWidget(DBGrid1, 0, 1, 4, 1);
    g->addWidget(Progres1, 0, 2, 4, 1);
    g->addWidget(l_folder, 4, 0, 1, 3);
    g->setColumnStretch(1, 1);
    g->setRowStretch(3, 1);
    resize(760, 480);
    connect(Command1, &QPushButton::clicked, this, [this] { Proses(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    Timer1 = new ui::Timer(this, [this] { Timer1_Timer(); }, 150);
}

frm_exportshow::~frm_exportshow() = default;

Menu_Utama* frm_exportshow::menu() const { return forms::find<Menu_Utama>(); }

QString frm_exportshow::monthFolder(const QDate& date) { return exportfile::monthFolder(date); }

void frm_exportshow::Form_Load() {
    if (Menu_Utama* m = menu()) m->setEnabled(false);
    try {
        penduduk_ = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Penduduk)));
        penduduk_->require(layouts::penduduk());
        DBGrid1->bindTable(penduduk_, QString::fromUtf8(Penduduk::Table),
                           {{Penduduk::NoInduk, QStringLiteral("No.Induk")},
                            {Penduduk::KTP, QStringLiteral("KTP")},
                            {Penduduk::NoKK, QStringLiteral("No.KK")},
                            {Penduduk::Nama, QStringLiteral("Nama")},
                            {Penduduk::Dukuh, QStringLiteral("Dukuh")}});
    } catch (const std::exception& e) {
        ui::reportIfDamaged(e);
        penduduk_.reset();
    }
}

void frm_exportshow::Timer1_Timer() {
    ui::Form* active = ui::ActiveForm::current();
    if (active && active != this && active != menu()) return;
    show();
}

void frm_exportshow::Command4_Click() { unload(); }

void frm_exportshow::Form_QueryUnload(int&, ui::UnloadMode) {}

void frm_exportshow::Form_Unload(int&) {
    // The export file is let go before it is copied.
    DBGrid1->unbind();
    penduduk_.reset();
    if (Menu_Utama* m = menu()) m->setEnabled(true);
    if (sys::length(QString::fromUtf8(kExport)) <= 0) return;
    // The copy first, so that the message names the folder that holds it (a failed copy tells
    // its own reason instead).
    if (!transferred_ && !writeDatedCopy()) return;
    ui::msgBox(QStringLiteral("Data export berada pada ") + sys::shownPath(QFileInfo(sys::mapPath(datedCopy_)).absolutePath()),
               ui::Critical, QStringLiteral("PEMBERITAHUAN"));
}

bool frm_exportshow::writeDatedCopy() {
    const QDateTime now = sys::now();
    const QString name = now.toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral(".dsa");
    try {
        // A byte-for-byte copy, on disk under its name before the main window may delete the
        // export file. A transfer's copy goes beside the photos it moved: the import looks for
        // them below the folder of the file it reads.
        datedCopy_ = exportfile::writeDatedCopy(now, copyFolder_);
        return true;
    } catch (const std::exception& e) {
        ui::msgBox(QStringLiteral("Salinan ") + name + QStringLiteral(" tidak dapat dibuat: ") +
                       QString::fromUtf8(e.what()),
                   ui::Critical, QStringLiteral("PEMBERITAHUAN"));
        return false;
    }
}

namespace {

// The folder and every folder in it; none when it is not there.
QStringList foldersIn(const QString& dir) {
    if (!QFileInfo(dir).isDir()) return {};
    QStringList out{dir};
    for (const QFileInfo& f : sys::walk(dir, QDir::Dirs | QDir::Hidden, true)) out << f.absoluteFilePath();
    return out;
}

}  // namespace

void frm_exportshow::Proses() {
    if (!penduduk_) return;
    leftBehind_.clear();
    missing_.clear();
    const QString folder = monthFolder(sys::today());
    l_folder->setText(folder);
    const QString monthDir = sys::mapPath(folder);
    // A month folder that is a link would take the pictures and the dated copy out of the office:
    // nothing is exported.
    if (const QString link = sys::linkOnWay(monthDir); !link.isEmpty()) {
        ui::msgBox(QStringLiteral("Data tidak dieksport, tidak ada yang berubah: folder ") + sys::linkLeft(link, QStringLiteral("dipakai")),
                   ui::Critical, QStringLiteral("PEMBERITAHUAN"));
        return;
    }
    // The folders an export that is refused made are taken away with its copies.
    const QStringList foldersBefore = foldersIn(monthDir);
    sys::makeDir(folder);
    Progres1->setValue(0);

    std::vector<Move> moves;
    const auto cleanUp = [&moves, &monthDir, &foldersBefore] {
        for (const Move& m : moves)
            if (m.copied) QFile::remove(m.to);
        QStringList made = foldersIn(monthDir);
        std::sort(made.begin(), made.end(), std::greater<QString>());   // the deepest first
        for (const QString& d : made)
            if (!foldersBefore.contains(d)) QDir().rmdir(d);   // only when empty
    };
    try {
        // The photo folder of the settings: where a resident without a folder of his own keeps
        // his pictures, as every reader finds them.
        QString photoDir;
        {
            auto set = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Setting)));
            const auto first = set->select(QString::fromUtf8(Setingan::Table), {}, {}, 1);
            if (!first.empty()) photoDir = db::asText(first[0][Setingan::FolderPhoto]);
        }
        const photofolder::Folder settings = photofolder::judge(photoDir);

        const QString exportPath = sys::mapPath(QString::fromUtf8(kExport));
        if (!QFileInfo::exists(exportPath))
            throw db::Error(QStringLiteral("file %1 tidak ada").arg(QString::fromUtf8(kExport)));
        penduduk_->attach(exportPath, QStringLiteral("des"));
        struct Detach {
            db::Database& d;
            ~Detach() { try { d.detach(QStringLiteral("des")); } catch (...) {} }
        } detach{*penduduk_};
        penduduk_->require(layouts::penduduk());

        // The files first: copied into the month folder, the originals left until the commit.
        // Every folder of the office the readers take is taken, under a level for its drive, so
        // that C:\FOTO and D:\FOTO stay apart (photofolder::exported).
        const auto files = penduduk_->query(
            QStringLiteral("SELECT %1, %2, %3 FROM %4 ORDER BY rowid")
                .arg(db::quotedName(layouts::penduduk().at(Penduduk::FolderPhotoDanTTD).name),
                     db::quotedName(layouts::penduduk().at(Penduduk::FilePhoto).name),
                     db::quotedName(layouts::penduduk().at(Penduduk::FileTTD).name), pendudukTable()));
        QHash<QString, Way> ways;   // residents mostly share a few folders
        sys::NewFiles copies;
        long long at = 0;
        for (const auto& row : files) {
            Progres1->setValue(int(50 * ++at / std::max<size_t>(1, files.size())));
            const QString folderText = db::asText(row[0]);
            auto found = ways.find(folderText);
            if (found == ways.end()) {
                Way w;
                w.own = photofolder::judge(folderText);
                w.from = w.own.isEmpty() ? settings : w.own;
                if (w.from.why.isEmpty() && !w.from.path.isEmpty()) w.sourceLink = sys::linkOnWay(w.from.path);
                w.targetDir = photofolder::exported(monthDir, w.own);
                w.targetLink = sys::linkOnWay(w.targetDir);
                found = ways.insert(folderText, w);
            }
            Way& way = *found;
            const photofolder::Folder& from = way.from;
            for (int k = 1; k <= 2; ++k) {
                const QString name = db::asText(row[size_t(k)]);
                if (name.isEmpty()) continue;
                // Named as the readers find it: a row without a folder's in the settings'.
                const QString named = (way.own.isEmpty() ? photoDir : folderText) + QStringLiteral("\\") + name;
                const auto leave = [&](const QString& why) { leftBehind_ << named + QStringLiteral(" (") + why + u')'; };
                const auto notThere = [&](const QString& why) {
                    missing_ << (why.isEmpty() ? named : named + QStringLiteral(" (") + why + u')');
                };
                if (!photofolder::isSingleName(name)) {
                    leave(QStringLiteral("bukan nama berkas"));
                    continue;
                }
                if (from.noDrive) {
                    notThere(from.why);
                    continue;
                }
                if (!from.why.isEmpty() || from.path.isEmpty()) {
                    leave(from.why.isEmpty() ? QStringLiteral("folder foto belum ditentukan") : from.why);
                    continue;
                }
                const QString source = from.path + u'/' + name;
                // A picture behind a link is no file of the office's: it stays, and is told.
                if (!way.sourceLink.isEmpty() || sys::isLink(source)) {
                    leave(sys::linkLeft(way.sourceLink.isEmpty() ? source : way.sourceLink, {}));
                    continue;
                }
                if (!QFileInfo(source).isFile()) {
                    notThere({});
                    continue;
                }
                // The office's own data files and documents are no pictures, whatever a row names.
                if (isOfficeFile(source)) {
                    leave(QStringLiteral("bukan file gambar"));
                    continue;
                }
                Move m;
                m.from = source;
                m.to = way.targetDir + u'/' + name;
                if (!way.targetLink.isEmpty() || sys::isLink(m.to)) {
                    leave(sys::linkLeft(way.targetLink.isEmpty() ? m.to : way.targetLink, {}));
                    continue;
                }
                if (way.made == 0) way.made = sys::makeDir(way.targetDir) ? 1 : -1;
                if (way.made < 0) {
                    leave(QStringLiteral("folder tujuan tidak dapat dibuat"));
                    continue;
                }
                if (QFileInfo::exists(m.to)) {
                    // A picture that lies where the export keeps it already is no picture to remove.
                    if (QFileInfo(m.from).canonicalFilePath() == QFileInfo(m.to).canonicalFilePath()) continue;
                    // An earlier export's file of that name is kept; the same file is fine.
                    if (!sys::sameBytes(m.from, m.to)) {
                        leave(QStringLiteral("file lain bernama sama sudah ada di ") + folder);
                        continue;
                    }
                    copies.keep(m.to);
                } else {
                    // Read once, named once whole; all of them put on disk before the commit.
                    QString why;
                    sys::WriteFailure fault;
                    if (!copies.copy(m.from, m.to, &why, &fault)) {
                        if (fault) throw db::Error(QStringLiteral("%1 tidak dapat disalin: %2").arg(name, fault.reason()));
                        throw db::Error(why.isEmpty() ? QStringLiteral("%1 tidak dapat disalin").arg(name) : why);
                    }
                    m.copied = true;
                    sys::reachedStep("photo copied");
                }
                m.original = seen(m.from);
                m.copy = seen(m.to);
                moves.push_back(m);
            }
        }
        if (QString why; !copies.sync(&why)) throw db::Error(why);

        // One transaction: copy every row, read the export back, delete exactly those rows.
        db::Transaction tx(*penduduk_);
        registerexport::transfer(*penduduk_, QString::fromUtf8(kExport));
        tx.commit();
        sys::reachedStep("export committed");
    } catch (const db::CommitUnknown& e) {
        // The residents may have left the register for the export file: the copies in the
        // month folder stay, and so do the originals; the export file gets its dated copy.
        Progres1->setValue(0);
        DBGrid1->refresh();
        if (Menu_Utama* mu = menu()) mu->L_BANTU = folder;
        copyFolder_ = folder;
        ui::msgBox(QStringLiteral("Data mungkin sudah dieksport, tetapi penyimpanannya gagal di akhir (") +
                       e.reason() +
                       QStringLiteral("). Periksa dulu data penduduk dan file export sebelum mengeksport lagi; "
                                      "foto tidak dipindahkan."),
                   ui::Critical, QStringLiteral("PEMBERITAHUAN"));
        transferred_ = writeDatedCopy();
        return;
    } catch (const std::exception& e) {
        cleanUp();
        Progres1->setValue(0);
        DBGrid1->refresh();
        if (!ui::reportIfDamaged(e))
            ui::msgBox(QStringLiteral("Data tidak dieksport, tidak ada yang berubah: ") +
                           QString::fromUtf8(e.what()),
                       ui::Critical, QStringLiteral("PEMBERITAHUAN"));
        return;
    }
    // The moves end now that the rows are in the export: each original goes while it and its
    // copy are as the copy left them (neither written again nor replaced since).
    for (const Move& m : moves)
        if (seen(m.from) == m.original && seen(m.to) == m.copy) {
            QFile::remove(m.from);
            sys::reachedStep("photo removed");
        }
    Progres1->setValue(0);
    DBGrid1->refresh();
    if (Menu_Utama* mu = menu()) mu->L_BANTU = folder;
    copyFolder_ = folder;
    transferred_ = writeDatedCopy();
    tellLeftBehind();
}

// The pictures the transfer could not take stay where they were, and those that were not there
// went nowhere: the clerk hears which, and why, so that none is thought to have gone with the
// export.
void frm_exportshow::tellLeftBehind() {
    if (leftBehind_.isEmpty() && missing_.isEmpty()) return;
    constexpr int kShown = 20;
    const auto listed = [](const QStringList& files) {
        QStringList lines = files.mid(0, kShown);
        if (files.size() > kShown) lines << QStringLiteral("... dan %1 lagi").arg(files.size() - kShown);
        return lines.join(QStringLiteral("\r\n"));
    };
    QStringList parts;
    if (!leftBehind_.isEmpty())
        parts << QStringLiteral("%1 file foto dan tanda tangan tidak ikut dipindahkan, tetap di tempatnya:\r\n")
                         .arg(leftBehind_.size()) +
                     listed(leftBehind_);
    if (!missing_.isEmpty())
        parts << QStringLiteral("%1 file foto dan tanda tangan tidak ada:\r\n").arg(missing_.size()) + listed(missing_);
    ui::msgBox(parts.join(QStringLiteral("\r\n\r\n")), ui::Exclamation, QStringLiteral("PEMBERITAHUAN"));
}
