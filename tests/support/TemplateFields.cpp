/*
 * Collects the field numbers a template source asks for and the columns filled in a merge table's
 * first row, both as sets of ints that missing compares. The two match by position: column 5 of
 * the row stands for F5.
 */
#include "support/TemplateFields.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include "common/LayoutsSmall.h"
#include "platform/db/Database.h"

#include <gtest/gtest.h>

namespace templatefields {

std::set<int> asked(const QString& templateName) {
    QFile f(QStringLiteral(RUKAMA_SOURCE_DATA "/templates/") + templateName + QStringLiteral(".xml"));
    std::set<int> out;
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no template source " << f.fileName().toStdString();
        return out;
    }
    // A field with switches («F3 \f " "») is asked as well.
    const QRegularExpression field(QString::fromUtf8("\u00ABF([0-9]+)(?:\\s[^\u00BB]*)?\u00BB"));
    // A number used several times is kept once; «F3 \f " "» gives 3.
    for (auto it = field.globalMatch(QString::fromUtf8(f.readAll())); it.hasNext();)
        out.insert(it.next().captured(1).toInt());
    if (out.empty()) ADD_FAILURE() << "no merge field in " << f.fileName().toStdString();
    return out;
}

QStringList withFields() {
    const QDir dir(QStringLiteral(RUKAMA_SOURCE_DATA "/templates"));
    QStringList out;
    // Only the last four characters go, so "2007022131.des.xml" is listed as "2007022131.des", the
    // form asked takes.
    for (const QString& e : dir.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(e));
        if (f.open(QIODevice::ReadOnly) && QString::fromUtf8(f.readAll()).contains(QString::fromUtf8("\u00ABF")))
            out << e.chopped(4);
    }
    return out;
}

std::set<int> written(db::Database& merge, const QString& table) {
    std::set<int> out;
    const auto rows = merge.select(table.isEmpty() ? QString::fromUtf8(OfficeAddressList::Table) : table);
    // With no row nothing counts as written, and missing then names each asked field.
    if (rows.empty()) return out;
    for (int i = 0; i < int(rows[0].size()); ++i)
        if (rows[0][size_t(i)].isValid() && !rows[0][size_t(i)].isNull()) out.insert(i);
    return out;
}

QString missing(const std::set<int>& asked, const std::set<int>& written) {
    QStringList out;
    // The set runs in number order, so F5 comes before F29.
    for (int n : asked)
        if (!written.count(n)) out << QStringLiteral("F%1").arg(n);
    return out.join(u' ');
}

}  // namespace templatefields
