#include "support/TempOffice.h"

#include "common/Password.h"
#include "common/ResultGrid.h"
#include "common/WordSearch.h"
#include "common/WorkRows.h"
#include "install/Installer.h"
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
#include <QDir>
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

struct Template {
    QTemporaryDir dir;
    QString office;
    Template() {
        if (!dir.isValid()) throw std::runtime_error("no temporary folder for the office");
        office = dir.path() + QStringLiteral("/office");
        install::Options o;
        o.dir = office;
        o.first = {QString::fromUtf8(TempOffice::User), QString::fromUtf8(TempOffice::Operator),
                   QString::fromUtf8(TempOffice::Password), TempOffice::Iterations};
        o.binDir = TempOffice::buildDir();
        o.templatesDir = office::templatesDir();
        const install::Report r = install::createOffice(o);
        if (!r.created) throw std::runtime_error("the installer made no office folder");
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

TempOffice::TempOffice() : tmp_(std::make_unique<QTemporaryDir>()) {
    if (!tmp_->isValid()) throw std::runtime_error("no temporary folder for the office");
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
    office = std::make_unique<TempOffice>();
}
void OfficeTest::TearDown() { office.reset(); }
