#pragma once
// A desktop with a word processor and no printer: the search path holds only a word processor
// that writes down each call and answers that it has printed (as a real one does with nothing
// to print on), no spooler; the real launcher is installed. The search path comes back when it
// goes; the launcher stays the real one.
//
//   support::NoPrinter desk;
//   ... print a receipt ...
//   EXPECT_FALSE(desk.handedToWordProcessor());

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

#include "platform/sys/Launcher.h"

namespace support {

class NoPrinter {
public:
    NoPrinter() : before_(qgetenv("PATH")) {
        QFile office(bin_.filePath(QStringLiteral("soffice")));
        if (office.open(QIODevice::WriteOnly)) {
            office.write(("#!/bin/sh\necho \"$@\" >> '" + calls() + "'\nexit 0\n").toLocal8Bit());
            office.close();
            office.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", QFile::encodeName(bin_.path()));
        sys::Launcher::install(std::make_unique<sys::Launcher>());
    }
    ~NoPrinter() { qputenv("PATH", before_); }
    NoPrinter(const NoPrinter&) = delete;
    NoPrinter& operator=(const NoPrinter&) = delete;

    bool handedToWordProcessor() const { return QFileInfo::exists(calls()); }

private:
    QString calls() const { return bin_.filePath(QStringLiteral("soffice.calls")); }
    QTemporaryDir bin_;
    QByteArray before_;
};

}  // namespace support
