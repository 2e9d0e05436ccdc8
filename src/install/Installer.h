#pragma once
// Makes an office folder: DIR/program with every database of the system (created from the one
// layout definition of each table, with the delivered rows), the empty resident database,
// the launchers and the templates; DIR/drive_c with the working copies the start-up keeps at
// fixed machine paths. An existing office folder is never touched.

#include "install/Delivered.h"

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace install {

class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

struct Options {
    QString dir;              // the office folder; made when missing
    FirstUser first;          // user name, operator name, password, verifier cost
    QString binDir;           // absolute folder of the companion executables (launchers)
    QString templatesDir;     // every file in it is copied into the program folder; may be absent
    bool demo = false;        // also fill the register with generated residents
    int demoResidents = 300;
};

struct Report {
    bool created = false;     // false: the office folder existed and nothing was changed
    QStringList lines;        // what the installer tells the user (Indonesian)
};

QString programDirOf(const QString& dir);   // DIR/program
QString driveCDirOf(const QString& dir);    // DIR/drive_c

// True when DIR already holds an office folder (its program or drive_c folder exists).
bool officeExists(const QString& dir);

// Makes the office folder. Everything is built in a staging folder inside DIR and moved into
// place at the end, so a failure leaves DIR as it was. Throws Error with the reason.
Report createOffice(const Options& options);

}  // namespace install
