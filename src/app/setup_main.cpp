// rukama-setup: makes an office folder, or changes a master password of the password gate.
//
//   rukama-setup DIR --user NAME --operator NAME [--demo]
//   rukama-setup DIR --master-password KODE
//
// Passwords are read from the terminal with echo off (asked twice), or from the lines of
// standard input when it is not a terminal; never from the command line.
// Exit status: 0 done, 1 failure, 2 wrong usage, 3 the office folder exists already (nothing
// changed), 4 wrong system password (nothing changed).

#include "common/LayoutsDesaMsg.h"
#include "common/Password.h"
#include "install/Installer.h"
#include "install/MasterPasswords.h"
#include "install/Terminal.h"
#include "platform/office/Templates.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

namespace {

// Unscoped on purpose of use: the values convert to int, so both commands and main return them
// directly as the process status.
enum Exit { Ok = 0, Failed = 1, Usage = 2, Exists = 3, WrongPassword = 4 };

// One stream per channel, built at first use and shared by all writers here, so there is a single
// buffer for each. Messages end in Qt::endl, which flushes; without it a line could still sit in
// the buffer while a password is being asked.
QTextStream& out() {
    static QTextStream s(stdout);
    return s;
}
QTextStream& err() {
    static QTextStream s(stderr);
    return s;
}

// The existence check comes before the options and the password, so an existing folder gives
// status 3 even when --user is missing, and nobody types a secret for nothing.
int makeOffice(const QString& dir, const QCommandLineParser& args) {
    if (install::officeExists(dir)) {
        out() << QStringLiteral("Folder kantor %1 sudah ada: tidak ada yang diubah.")
                     .arg(QFileInfo(dir).absoluteFilePath()) << Qt::endl;
        return Exists;
    }
    const QString user = args.value(QStringLiteral("user"));
    const QString op = args.value(QStringLiteral("operator"));
    // value() gives an empty string for an option that was not set, so a missing --user and an
    // empty one end alike, with status 2.
    if (user.isEmpty() || op.isEmpty()) {
        err() << "Isikan --user NAMA dan --operator NAMA." << Qt::endl;
        return Usage;
    }
    std::optional<QString> pass = install::readNewSecret(
        QStringLiteral("Kata kunci pengguna %1: ").arg(user), QStringLiteral("Ulangi kata kunci: "));
    // No value means the secret could not be read; an empty value was read but is refused just
    // below. changeMaster keeps the same distinction but accepts the empty one.
    if (!pass) {
        err() << "Kata kunci tidak terbaca; folder kantor tidak dibuat." << Qt::endl;
        return Failed;
    }
    if (pass->isEmpty()) {
        err() << "Kata kunci tidak boleh kosong; folder kantor tidak dibuat." << Qt::endl;
        return Failed;
    }

    install::Options o;
    o.dir = dir;
    o.first = {user, op, *pass, 0};
    // applicationDirPath() needs the QCoreApplication that main creates first.
    o.binDir = QCoreApplication::applicationDirPath();
    o.templatesDir = office::templatesDir();
    o.demo = args.isSet(QStringLiteral("demo"));
    const install::Report report = install::createOffice(o);
    for (const QString& line : report.lines) out() << line << Qt::endl;
    // The report lines are printed in both cases; a report that is not marked created counts as an
    // existing folder, status 3. Failures arrive as exceptions and become status 1 in main.
    return report.created ? Ok : Exists;
}

// Checks run from cheap to costly: folder, then code, then system password, and only then the new
// secret. With piped input the lines are consumed in that order: system password, the login name
// for the LoginPbb code only, then the new password.
int changeMaster(const QString& dir, const QString& kode) {
    const QString program = install::programDirOf(dir);
    if (!QFileInfo(program).isDir()) {
        err() << QStringLiteral("Folder kantor %1 tidak ditemukan.").arg(dir) << Qt::endl;
        return Failed;
    }
    if (!install::masterCodes().contains(kode)) {
        err() << QStringLiteral("Kode kata kunci induk tidak dikenal: %1 (pilih %2).")
                     .arg(kode, install::masterCodes().join(QStringLiteral(", ")))
              << Qt::endl;
        return Usage;
    }
    std::optional<QString> system = install::readSecret(QStringLiteral("Kata kunci sistem: "));
    // A password that could not be read is treated like a wrong one, status 4. setMasterPassword
    // receives the same password again and can still answer WrongPassword itself.
    if (!system || !install::systemPasswordMatches(program, *system)) {
        err() << "Kata kunci sistem salah; tidak ada yang diubah." << Qt::endl;
        return WrongPassword;
    }
    // The tax program's master login is a name with its password, kept as one verifier.
    std::optional<QString> name;
    if (kode == QLatin1String(DesaMaster::LoginPbb)) {
        name = install::readSecret(QStringLiteral("Nama pemakai login induk PBB (kosong = tidak ada): "));
        // Stays unset for the other codes, which is how the step after the prompts knows whether a
        // name has to be joined in.
        if (!name) {
            err() << "Nama pemakai tidak terbaca; tidak ada yang diubah." << Qt::endl;
            return Failed;
        }
    }
    std::optional<QString> next = install::readNewSecret(
        QStringLiteral("Kata kunci induk %1 yang baru (kosong = tidak ada): ").arg(kode),
        QStringLiteral("Ulangi kata kunci induk: "));
    // Only an unreadable answer stops here; an empty one goes on, since empty stands for having no
    // master password.
    if (!next) {
        err() << "Kata kunci induk baru tidak terbaca; tidak ada yang diubah." << Qt::endl;
        return Failed;
    }
    // An empty name drops whatever password was typed: name "" with password "abc" passes an empty
    // string on, not a login without a name. With a name, both are joined by loginText into the
    // one text to be stored.
    if (name) next = name->isEmpty() ? QString() : DesaMaster::loginText(*name, *next);
    switch (install::setMasterPassword(program, kode, *system, *next)) {
    case install::MasterChange::Changed:
        out() << QStringLiteral("Kata kunci induk %1 diganti.").arg(kode) << Qt::endl;
        return Ok;
    case install::MasterChange::Cleared:
        out() << QStringLiteral("Kata kunci induk %1 dikosongkan: tidak berlaku lagi.").arg(kode)
              << Qt::endl;
        return Ok;
    case install::MasterChange::WrongPassword:
        err() << "Kata kunci sistem salah; tidak ada yang diubah." << Qt::endl;
        return WrongPassword;
    case install::MasterChange::UnknownCode:
        err() << "Kode kata kunci induk tidak dikenal." << Qt::endl;
        return Usage;
    // Leaves the switch for the message below it. The program folder was already found above, so
    // the message speaks of desa.msg and not of the folder.
    case install::MasterChange::NoOffice:
        break;
    }
    err() << "desa.msg tidak terbaca; tidak ada yang diubah." << Qt::endl;
    return Failed;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rukama-setup"));

    QCommandLineParser args;
    args.setApplicationDescription(QStringLiteral(
        "Membuat folder kantor Rukama (DIR/program dan DIR/drive_c), atau mengganti kata kunci "
        "induk gerbang. Kata kunci dibaca dari terminal, atau dari baris masukan standar."));
    args.addHelpOption();
    args.addPositionalArgument(QStringLiteral("DIR"), QStringLiteral("folder kantor"));
    args.addOption({QStringLiteral("user"), QStringLiteral("nama pengguna pertama"), QStringLiteral("NAMA")});
    args.addOption({QStringLiteral("operator"), QStringLiteral("nama operator pengguna pertama"), QStringLiteral("NAMA")});
    args.addOption({QStringLiteral("demo"), QStringLiteral("isi register dengan penduduk contoh")});
    args.addOption({QStringLiteral("master-password"),
                    QStringLiteral("ganti atau kosongkan kata kunci induk KODE (UMUM, USER1, USER2)"),
                    QStringLiteral("KODE")});
    // parse() only reports errors, whereas process() would end the program with its own status 1;
    // wrong usage has to give 2 here. The price is that --help must be handled by hand.
    if (!args.parse(QCoreApplication::arguments())) {
        err() << args.errorText() << Qt::endl;
        return Usage;
    }
    // showHelp() ends the process and does not return, so a call with --help never reaches the
    // check for DIR.
    if (args.isSet(QStringLiteral("help"))) args.showHelp(Ok);
    if (args.positionalArguments().size() != 1) {
        err() << "Pemakaian: rukama-setup DIR --user NAMA --operator NAMA [--demo]\n"
                 "           rukama-setup DIR --master-password KODE" << Qt::endl;
        return Usage;
    }
    const QString dir = args.positionalArguments().constFirst();
    try {
        // --master-password decides the command; --user, --operator and --demo given beside it are
        // not looked at.
        if (args.isSet(QStringLiteral("master-password")))
            return changeMaster(dir, args.value(QStringLiteral("master-password")));
        return makeOffice(dir, args);
    } catch (const install::Error& e) {
        err() << e.message() << Qt::endl;
    } catch (const password::RandomError& e) {
        err() << QString::fromUtf8(e.what()) << Qt::endl;
    } catch (const std::exception& e) {
        err() << QString::fromUtf8(e.what()) << Qt::endl;
    }
    // Reached only from the handlers above, each of which has printed its message.
    return Failed;
}
