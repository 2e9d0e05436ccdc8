#include "support/TempOffice.h"

#include "common/Password.h"
#include "common/ResultGrid.h"
#include "common/WordSearch.h"
#include "common/WorkRows.h"
#include "install/Installer.h"
#include "install/Regions.h"
#include "platform/db/Database.h"
#include "platform/office/Templates.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Launcher.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/RoadDialogs.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace {

// A plain copy (no sync to disk): the folder lives only as long as one test.
void copyTree(const QString& from, const QString& to) {
    std::error_code ec;
    std::filesystem::copy(from.toStdString(), to.toStdString(),
                          std::filesystem::copy_options::recursive, ec);
    if (ec) throw std::runtime_error("cannot copy the office folder: " + ec.message());
}

// What the made office folder depends on: the test program (the installer and its delivered rows
// are linked into it), the templates and region data it copies, the companions' folder its
// launchers name; no date, for it makes no demo residents. Sizes and times of change, not
// contents: a file rebuilt or edited gives another key.
QString templateKey(const QString& binDir, const QString& templates) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const auto add = [&](const QFileInfo& f) {
        hash.addData(f.absoluteFilePath().toUtf8());
        hash.addData(QByteArray::number(f.size()) + ' ' +
                     QByteArray::number(f.lastModified().toMSecsSinceEpoch()) + '\n');
    };
    add(QFileInfo(QCoreApplication::applicationFilePath()));
    for (const QString& dir : {templates, install::regionsDir()}) {
        if (dir.isEmpty()) continue;
        QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        QStringList files;
        while (it.hasNext()) files << it.next();
        files.sort();
        for (const QString& f : files) add(QFileInfo(f));
    }
    hash.addData(binDir.toUtf8());
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName() + QLatin1Char('-') +
           QString::fromLatin1(hash.result().toHex().left(16));
}

// The office every test starts from. Making it takes the region data and every database
// through the installer, the larger part of a short test; ctest runs each test in a process
// of its own, so the folder is made once for the build (in build/test-offices) and kept for
// the processes after. It is made beside its place and moved there in one rename: a process
// never sees half a folder, and of two that made it at once the first one's stands. Tests only
// copy from it.
struct Template {
    std::unique_ptr<QTemporaryDir> dir;   // when the build folder takes nothing
    QString office;
    Template() {
        install::Options o;
        o.first = {QString::fromUtf8(TempOffice::User), QString::fromUtf8(TempOffice::Operator),
                   QString::fromUtf8(TempOffice::Password), TempOffice::Iterations};
        o.binDir = TempOffice::buildDir();
        o.templatesDir = office::templatesDir();
        const QString key = templateKey(o.binDir, o.templatesDir);
        const QString cache = o.binDir + QStringLiteral("/test-offices");
        const QString kept = cache + QLatin1Char('/') + key;
        if (QFileInfo(kept + QStringLiteral("/office/program")).isDir()) {
            office = kept + QStringLiteral("/office");
            return;
        }
        if (QDir().mkpath(cache)) {
            QTemporaryDir staging(cache + QStringLiteral("/.making-XXXXXX"));
            if (staging.isValid()) {
                o.dir = staging.path() + QStringLiteral("/office");
                if (!install::createOffice(o).created) throw std::runtime_error("the installer made no office folder");
                if (QDir().rename(staging.path(), kept)) {
                    staging.setAutoRemove(false);
                    forgetOlder(cache, key);
                }
                if (QFileInfo(kept + QStringLiteral("/office/program")).isDir()) {
                    office = kept + QStringLiteral("/office");
                    return;
                }
            }
        }
        dir = std::make_unique<QTemporaryDir>();
        if (!dir->isValid()) throw std::runtime_error("no temporary folder for the office");
        o.dir = office = dir->path() + QStringLiteral("/office");
        if (!install::createOffice(o).created) throw std::runtime_error("the installer made no office folder");
    }
    // The folders this test program made before it was built again.
    static void forgetOlder(const QString& cache, const QString& key) {
        const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName() + QLatin1Char('-');
        for (const QString& name : QDir(cache).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (name.startsWith(program) && name != key && name.size() == key.size())
                QDir(cache + QLatin1Char('/') + name).removeRecursively();
    }
};

const Template& theTemplate() {
    static Template t;   // once per test process
    return t;
}

}  // namespace

QString TempOffice::buildDir() {
    const QByteArray env = qgetenv("RUKAMA_BUILD_DIR");
    if (!env.isEmpty()) return QDir(QString::fromLocal8Bit(env)).absolutePath();
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath();
}

QString TempOffice::templateOffice() { return theTemplate().office; }

TempOffice::TempOffice(const QString& home) {
    if (home.isEmpty())
        tmp_ = std::make_unique<QTemporaryDir>();
    else if (QDir().mkpath(home))
        tmp_ = std::make_unique<QTemporaryDir>(home + QStringLiteral("/office-XXXXXX"));
    if (!tmp_ || !tmp_->isValid()) throw std::runtime_error("no temporary folder for the office");
    copyTree(templateOffice(), dir());

    previousDir_ = QDir::currentPath();
    hadDriveC_ = qEnvironmentVariableIsSet("RUKAMA_DRIVE_C");
    previousDriveC_ = qgetenv("RUKAMA_DRIVE_C");
    QDir::setCurrent(programDir());
    qputenv("RUKAMA_DRIVE_C", driveC().toLocal8Bit());

    previousIterations_ = password::defaultIterations();
    password::setDefaultIterations(Iterations);

    auto clock = std::make_unique<sys::TestClock>();
    clock_ = clock.get();
    sys::Clock::install(std::move(clock));
    auto launcher = std::make_unique<sys::RecordingLauncher>();
    launcher_ = launcher.get();
    sys::Launcher::install(std::move(launcher));
    dialogs_ = &installTestDialogs();
}

TempOffice::~TempOffice() {
    forms::unloadAll();
    ui::Dialogs::install(nullptr);
    sys::Launcher::install(nullptr);
    sys::Clock::install(nullptr);
    password::setDefaultIterations(previousIterations_);
    if (hadDriveC_)
        qputenv("RUKAMA_DRIVE_C", previousDriveC_);
    else
        qunsetenv("RUKAMA_DRIVE_C");
    QDir::setCurrent(previousDir_);
}

QString TempOffice::dir() const { return tmp_->path() + QStringLiteral("/office"); }
QString TempOffice::programDir() const { return dir() + QStringLiteral("/program"); }
QString TempOffice::driveC() const { return dir() + QStringLiteral("/drive_c"); }
QString TempOffice::path(const QString& name) const {
    return programDir() + QLatin1Char('/') + name;
}

db::DatabasePtr TempOffice::open(const QString& file) const { return db::Database::open(path(file)); }

sys::TestClock& TempOffice::clock() const { return *clock_; }
sys::RecordingLauncher& TempOffice::launcher() const { return *launcher_; }
ui::ScriptedDialogs& TempOffice::dialogs() const { return *dialogs_; }

void OfficeTest::SetUp() {
    // Each test is an action of its own: damage told by the one before (no event loop ran
    // between them) is told again.
    ui::forgetReportedDamage();
    // The program's own rows of the shared scratch tables belong to the office folder they were
    // written in: a test's fresh office starts with none.
    common::wordHits()->release(nullptr);
    resultgrid::detailRows()->release(nullptr);
    office = std::make_unique<TempOffice>(officeHome());
}
void OfficeTest::TearDown() { office.reset(); }
