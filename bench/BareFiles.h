#pragma once
// The peers' files brought into the office in a run, as a careful programmer keeps them whole:
// each written under a hidden name beside its own and then given its name by a second link, so
// that no file of that name is ever replaced nor seen half written; all of them, and their
// folders, synced once before the rows that name them are committed (as our side does, so that
// the pair keeps the same promise).

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

namespace bench {

class BareNewFiles {
public:
    BareNewFiles();
    // False when it could not be written, or a file of that name is there (left as it is).
    bool write(const QString& target, const QByteArray& bytes);
    // A file there already that the run takes: synced with the others.
    void keep(const QString& path);
    bool sync();

private:
    unsigned mode_;
    QStringList files_;
    QSet<QString> folders_;
};

}  // namespace bench
