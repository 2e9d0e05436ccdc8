// Makes the benchmark registers (generated rows, then the indexes, timed on stderr) and the
// application the forms run in.
#include "RegisterFixture.h"

#include "CheckRun.h"

#include "common/LayoutsPenduduk.h"
#include "common/RegisterIndexes.h"
#include "install/Catalogue.h"
#include "install/Installer.h"
#include "install/RegisterGenerator.h"
#include "platform/db/Database.h"
#include "platform/office/Templates.h"
#include "platform/sys/Launcher.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "shell/Frm_Pasword.h"

#include <QApplication>
#include <QLineEdit>
#include <QDir>
#include <QFile>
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
    std::fprintf(stderr, "register of %d rows: generated and written in %lld ms, indexed in %lld ms\n",
                 rows, (long long)filled, (long long)(timer.elapsed() - filled));

    // Residents picked at random for the finds, the same in every run.
    QRandomGenerator pickRow(7);
    for (int i = 0; i < kSamples; ++i) {
        const auto row = database->select(table, db::Criteria::eq(Penduduk::NoInduk,
            QStringLiteral("%1").arg(pickRow.bounded(1, rows + 1), 6, 10, QLatin1Char('0'))));
        r->induk << row.at(0).at(Penduduk::NoInduk).toString();
        r->nikPrefix << row.at(0).at(Penduduk::KTP).toString().left(12);
        r->namePrefix << row.at(0).at(Penduduk::Nama).toString().left(3);
    }
    slot = std::move(r);
    return *slot;
}

QString officeFolder(int rows) {
    static QTemporaryDir dir;
    static QString installed;
    static int made = 0;
    if (!dir.isValid()) throw std::runtime_error("no temporary folder");
    if (installed.isEmpty()) {
        install::Options o;
        o.dir = dir.filePath(QStringLiteral("installed"));
        o.first = {QStringLiteral("admin"), QStringLiteral("Operator"), QStringLiteral("Rahasia-123"), 1000};
        o.binDir = QCoreApplication::applicationDirPath();
        o.templatesDir = office::templatesDir();
        if (!install::createOffice(o).created) throw std::runtime_error("no office folder");
        installed = o.dir;
    }
    const QString office = dir.filePath(QStringLiteral("office-%1").arg(++made));
    std::error_code ec;
    std::filesystem::copy(installed.toStdString(), office.toStdString(),
                          std::filesystem::copy_options::recursive, ec);
    if (ec) throw std::runtime_error("cannot copy the office folder: " + ec.message());
    const QString program = install::programDirOf(office);
    const QString register_ = QDir(program).filePath(QStringLiteral("penduduk.mdb"));
    QFile::remove(register_);
    if (!QFile::copy(generatedRegister(rows).path, register_))
        throw std::runtime_error("cannot copy the register");
    {
        // The other tables of the resident database, as the installer makes them.
        auto pdd = db::Database::open(register_);
        for (const db::TableLayout* l : install::programDatabase(QStringLiteral("penduduk.mdb")).tables)
            if (!pdd->hasTable(l->name)) pdd->createTable(*l);
    }
    qputenv("RUKAMA_DRIVE_C", install::driveCDirOf(office).toLocal8Bit());
    QDir::setCurrent(program);
    return program;
}

void passGate() {
    auto* gate = forms::find<Frm_Pasword>();
    if (!gate) return;
    gate->txt_pasword->setText(QStringLiteral("Rahasia-123"));
    gate->keRja();
    ui::flushDeletedForms();
}

void ensureApplication() {
    if (QCoreApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "rukama-bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    ui::ScriptedDialogs::install();
    sys::Launcher::install(std::make_unique<sys::RecordingLauncher>());
}

}  // namespace bench
