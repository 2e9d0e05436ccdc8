// Makes the benchmark registers (generated rows, then the indexes, timed on stderr) and the
// application the forms run in.
#include "RegisterFixture.h"

#include "CheckRun.h"

#include "common/LayoutsPenduduk.h"
#include "common/PhotoFolder.h"
#include "common/RegisterIndexes.h"
#include "install/Catalogue.h"
#include "install/Installer.h"
#include "install/RegisterGenerator.h"
#include "platform/db/Database.h"
#include "platform/office/Templates.h"
#include "platform/sys/Launcher.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "shell/Frm_Pasword.h"

#include <QApplication>
#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QLineEdit>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>

namespace bench {

namespace {
// A check run looks at fewer, as many as the largest sample a benchmark takes of them.
const int kSamples = checking() ? 200 : 1000;
}

// Each size is made once per process and kept in the map; later calls with the same rows return
// the same object. The reference stays good until the statics go at exit, since the map holds the
// register by pointer. The file is shared too: a change written to it would reach each office
// copied from it afterwards.
const Register& generatedRegister(int rows) {
    static QTemporaryDir dir;
    static std::map<int, std::unique_ptr<Register>> made;
    auto& slot = made[rows];
    if (slot) return *slot;
    if (!dir.isValid()) throw std::runtime_error("no temporary folder");

    auto r = std::make_unique<Register>();
    r->rows = rows;
    r->path = dir.filePath(QStringLiteral("penduduk-%1.mdb").arg(rows));
    QElapsedTimer timer;
    timer.start();
    auto database = db::Database::open(r->path, true);
    install::RegisterGenerator::fill(*database, rows);
    const qint64 filled = timer.elapsed();
    const QString table = QString::fromLatin1(Penduduk::Table);
    for (int field : install::pendudukIndexes()) database->createIndex(table, field);
    // The file's other tables (the dead, the departed, the deleted, the forms' lists), empty as in
    // a new office, so that what reads every register finds them all.
    for (const db::TableLayout* l : install::programDatabase(QStringLiteral("penduduk.mdb")).tables)
        if (!database->hasTable(l->name)) database->createTable(*l);
    registerindexes::ensure(*database);   // as the installer makes them
    // The handle is let go first because namePictures opens the same file by its path; it is
    // opened again below for the samples.
    database.reset();
    // An office that takes pictures: one resident in ten with a photo and a signature.
    namePictures(r->path, QStringLiteral("C:\\FOTO"));
    database = db::Database::open(r->path);
    std::fprintf(stderr, "register of %d rows: generated and written in %lld ms, indexed in %lld ms\n",
                 rows, (long long)filled, (long long)(timer.elapsed() - filled));

    // Residents picked at random for the finds, the same in every run.
    QRandomGenerator pickRow(7);
    // Numbers are drawn from 1 to rows inclusive and padded to six digits, so 42 looks for
    // "000042". Each must exist, as at(0) takes the first row found without a check. The same
    // resident may be drawn twice. The three lists grow together: entry i of each comes from one
    // resident.
    for (int i = 0; i < kSamples; ++i) {
        const auto row = database->select(table, db::Criteria::eq(Penduduk::NoInduk,
            QStringLiteral("%1").arg(pickRow.bounded(1, rows + 1), 6, 10, QLatin1Char('0'))));
        r->induk << row.at(0).at(Penduduk::NoInduk).toString();
        r->nikPrefix << row.at(0).at(Penduduk::KTP).toString().left(12);
        r->namePrefix << row.at(0).at(Penduduk::Nama).toString().left(3);
    }
    // Stored last, so an exception on the way leaves the slot empty and the next call starts again
    // instead of returning a half-made register.
    slot = std::move(r);
    return *slot;
}

namespace {
// One resident in 25 of those that name pictures has none on disk, as a picture deleted by hand.
constexpr int kMissingPictures = 25;

// The pictures of the generated register of that size, written once: each office links them.
QString picturesOf(int rows) {
    static QTemporaryDir dir;
    static std::map<int, QString> made;
    auto& folder = made[rows];
    if (folder.isEmpty()) {
        folder = dir.filePath(QStringLiteral("pictures-%1").arg(rows));
        writePictures(generatedRegister(rows).path, folder, kMissingPictures);
    }
    return folder;
}

// The drive_c of each program folder made.
std::map<QString, QString>& driveOf() {
    // Keyed by the program folder's text just as officeFolder returns it; enterOffice looks up
    // that same text, so another spelling of the path isn't found.
    static std::map<QString, QString> drives;
    return drives;
}
}  // namespace

// Installs an office once, then gives each call its own numbered copy with the generated register
// put in place of the installed one. The databases in a copy can be written to without touching
// the next. The copy is also entered, so the office made last is the current one until enterOffice
// is called for another.
QString officeFolder(int rows) {
    static QTemporaryDir dir;
    static QString installed;
    static int made = 0;
    if (!dir.isValid()) throw std::runtime_error("no temporary folder");
    if (installed.isEmpty()) {
        install::Options o;
        o.dir = dir.filePath(QStringLiteral("installed"));
        o.first = {QStringLiteral("admin"), QStringLiteral("Operator"), QStringLiteral("Rahasia-123"), 1000};
        // applicationDirPath needs an application object, so ensureApplication has to come before
        // the first office.
        o.binDir = QCoreApplication::applicationDirPath();
        o.templatesDir = office::templatesDir();
        if (!install::createOffice(o).created) throw std::runtime_error("no office folder");
        // Set only once the installation has succeeded; after a failure the next call tries it
        // again.
        installed = o.dir;
    }
    const QString office = dir.filePath(QStringLiteral("office-%1").arg(++made));
    std::error_code ec;
    std::filesystem::copy(installed.toStdString(), office.toStdString(),
                          std::filesystem::copy_options::recursive, ec);
    if (ec) throw std::runtime_error("cannot copy the office folder: " + ec.message());
    const QString program = install::programDirOf(office);
    const QString register_ = QDir(program).filePath(QStringLiteral("penduduk.mdb"));
    // QFile::copy won't overwrite an existing file, so the installed register has to go first.
    QFile::remove(register_);
    if (!QFile::copy(generatedRegister(rows).path, register_))
        throw std::runtime_error("cannot copy the register");
    {
        // The other tables of the resident database, as the installer makes them.
        auto pdd = db::Database::open(register_);
        for (const db::TableLayout* l : install::programDatabase(QStringLiteral("penduduk.mdb")).tables)
            if (!pdd->hasTable(l->name)) pdd->createTable(*l);
    }
    // Must be entered before enterOffice below, which throws for a program folder it doesn't find
    // here.
    driveOf()[program] = install::driveCDirOf(office);
    // The residents' pictures in the office's photo folder, as links to the files written once.
    const QString pictures = picturesOf(rows) + QStringLiteral("/FOTO");
    const QString photos = install::driveCDirOf(office) + QStringLiteral("/FOTO");
    QDir().mkpath(photos);
    for (const QString& name : QDir(pictures).entryList(QDir::Files)) {
        const QString from = pictures + u'/' + name, to = photos + u'/' + name;
        // A link shares its content with the file in the common folder: deleting a picture in one
        // office leaves the others alone, but writing into it in place would change it in all of
        // them. Where linking fails, as across two file systems, the picture is copied.
        std::filesystem::create_hard_link(from.toStdString(), to.toStdString(), ec);
        if (ec && !QFile::copy(from, to)) throw std::runtime_error("cannot put the pictures in the office");
    }
    enterOffice(program);
    return program;
}

// Both settings belong to the whole process: the environment variable and the current folder,
// against which relative paths are resolved. Two offices therefore can't be in use side by side;
// switch by calling this again.
void enterOffice(const QString& program) {
    const auto it = driveOf().find(program);
    if (it == driveOf().end()) throw std::runtime_error("not an office folder of the benchmarks");
    qputenv("RUKAMA_DRIVE_C", it->second.toLocal8Bit());
    QDir::setCurrent(program);
}

namespace {
QString fieldOf(int field) { return db::quotedName(layouts::penduduk().at(field).name); }
}  // namespace

// Gives every row the folder text but file names only to rows whose rowid is a multiple of
// `every`; with 10 these are rowids 10, 20, 30. The other rows keep the names they had.
long long namePictures(const QString& path, const QString& folderText, int every, const QString& table) {
    auto d = db::Database::open(path);
    db::Transaction tx(*d);
    d->exec(QStringLiteral("UPDATE %1 SET %2 = ?1").arg(db::quotedName(table), fieldOf(Penduduk::FolderPhotoDanTTD)),
            {folderText});
    // A KTP of 123 gives "123.jpg" and "123T.jpg"; pictureBytes tells a signature by that "T.". A
    // null KTP gives null names, as || with a null is null.
    d->exec(QStringLiteral("UPDATE %1 SET %2 = %4 || '.jpg', %3 = %4 || 'T.jpg' WHERE rowid % ?1 = 0")
                .arg(db::quotedName(table), fieldOf(Penduduk::FilePhoto), fieldOf(Penduduk::FileTTD), fieldOf(Penduduk::KTP)),
            {every});
    // Read after the second UPDATE, so it counts the rows given names, not all those given a
    // folder.
    const long long named = d->changes();
    tx.commit();
    return named;
}

QByteArray pictureBytes(const QString& name) {
    // A picture a form can show: a photo (or a smaller signature) in JPEG, made once, and the
    // name after its end, which a reader passes over, so that no two files hold the same bytes.
    const bool signature = name.contains(QStringLiteral("T."));
    static const QByteArray kinds[2] = {[] {
                                            QImage image(120, 160, QImage::Format_RGB32);
                                            image.fill(QColor(180, 160, 140));
                                            QByteArray b;
                                            QBuffer out(&b);
                                            // The buffer must be open before save writes to it,
                                            // and the format is named because a buffer has no file
                                            // ending to tell it.
                                            out.open(QIODevice::WriteOnly);
                                            image.save(&out, "JPG", 80);
                                            return b;
                                        }(),
                                        [] {
                                            QImage image(160, 60, QImage::Format_RGB32);
                                            image.fill(Qt::white);
                                            QByteArray b;
                                            QBuffer out(&b);
                                            out.open(QIODevice::WriteOnly);
                                            image.save(&out, "JPG", 80);
                                            return b;
                                        }()};
    return kinds[signature ? 1 : 0] + name.toUtf8();
}

// Returns the number of files written, up to two per resident. Rows are taken in rowid order, so
// the residents left without pictures are the same in every run.
long long writePictures(const QString& path, const QString& root, int missing, const QString& table, PictureLayout layout) {
    auto d = db::Database::open(path);
    const auto rows = d->query(QStringLiteral("SELECT %1, %2, %3 FROM %4 ORDER BY rowid")
                                   .arg(fieldOf(Penduduk::FolderPhotoDanTTD), fieldOf(Penduduk::FilePhoto),
                                        fieldOf(Penduduk::FileTTD), db::quotedName(table)));
    QSet<QString> made;
    long long written = 0, naming = 0;
    for (const auto& r : rows) {
        const QString name = db::asText(r[1]), signature = db::asText(r[2]);
        if (name.isEmpty() && signature.isEmpty()) continue;
        ++naming;
        // With missing = 25 the 13th, 38th and 63rd residents who name a picture are passed over,
        // photo and signature both. Zero leaves none out, and the test before it keeps the
        // remainder from dividing by zero.
        if (missing > 0 && (naming + missing / 2) % missing == 0) continue;
        const QString folder = db::asText(r[0]);
        if (folder.startsWith(u'/') || folder.startsWith(u'\\')) continue;   // a folder of another machine
        const photofolder::Folder judged = photofolder::judge(folder);
        // Inside and Exported place the folder under root. The remaining layout uses the judged
        // path itself, and root only when that is empty.
        const QString dir = layout == PictureLayout::Inside     ? photofolder::inside(root, folder)
                            : layout == PictureLayout::Exported ? photofolder::exported(root, judged)
                            : judged.isEmpty()                  ? root
                                                                : judged.path;
        if (dir.isEmpty()) continue;
        // Residents share folders, so each is made once instead of being asked for again for every
        // row.
        if (!made.contains(dir)) {
            if (!QDir().mkpath(dir)) throw std::runtime_error("cannot make a picture folder");
            made.insert(dir);
        }
        for (const QString& n : {name, signature}) {
            // A name that is empty or refused by isSafeFileName is skipped without an error and
            // isn't counted.
            if (n.isEmpty() || !sys::isSafeFileName(n)) continue;
            QFile f(dir + QLatin1Char('/') + n);
            if (!f.open(QIODevice::WriteOnly) || f.write(pictureBytes(n)) < 0) throw std::runtime_error("cannot write a picture");
            ++written;
        }
    }
    return written;
}

// One line per file, relative path then MD5, so two trees in different places can be compared as
// lists. Empty folders leave no line.
QStringList filesBelow(const QString& folder) {
    QStringList out;
    const QDir base(folder);
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile f(file);
        // Stays as it is when the file can't be opened, so the file still has its line in the
        // list.
        QByteArray digest = "unreadable";
        if (f.open(QIODevice::ReadOnly)) digest = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5).toHex();
        out << base.relativeFilePath(file) + QLatin1Char(' ') + QString::fromLatin1(digest);
    }
    // QDirIterator promises no order, so without sorting equal trees could give different lists.
    out.sort();
    return out;
}

void passGate() {
    auto* gate = forms::find<Frm_Pasword>();
    if (!gate) return;
    // Has to be the password officeFolder gives the first user; change both together.
    gate->txt_pasword->setText(QStringLiteral("Rahasia-123"));
    gate->keRja();
    ui::flushDeletedForms();
}

// Does nothing when an application exists already, so the scripted dialogs and the recording
// launcher are then not installed here either.
void ensureApplication() {
    if (QCoreApplication::instance()) return;
    // Set before the QApplication is constructed, since that is when Qt picks its platform; it
    // replaces a value already in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps a reference to argc and uses argv for as long as it lives, so these are
    // static and not locals.
    static int argc = 1;
    static char name[] = "rukama-bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    ui::ScriptedDialogs::install();
    sys::Launcher::install(std::make_unique<sys::RecordingLauncher>());
}

}  // namespace bench
