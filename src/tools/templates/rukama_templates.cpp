// rukama-templates SOURCE_DIR OUTPUT_DIR
// Builds every template source SOURCE_DIR/<name>.xml into OUTPUT_DIR/<name>: the letter and
// workbook files the office's program folder receives under their system names
// ("2007022131.des.xml" becomes "2007022131.des").

#include "platform/office/TemplateBuilder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: rukama-templates SOURCE_DIR OUTPUT_DIR\n");
        return 2;
    }
    QDir src(args[1]);
    QDir out(args[2]);
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "rukama-templates: cannot make %s\n", qPrintable(out.path()));
        return 1;
    }
    int failures = 0, built = 0;
    for (const QFileInfo& fi : src.entryInfoList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name)) {
        QString name = fi.fileName();
        name.chop(4);
        QString error;
        if (!office::buildTemplate(fi.absoluteFilePath(), out.filePath(name), &error)) {
            std::fprintf(stderr, "rukama-templates: %s\n", qPrintable(error));
            ++failures;
        } else {
            ++built;
        }
    }
    std::printf("rukama-templates: %d template(s) in %s\n", built, qPrintable(out.path()));
    return failures ? 1 : 0;
}
