#pragma once
// The files of a folder by the hash of their bytes, to show that a form wrote nothing: a
// failure names the file that was changed, removed or added.

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

#include <map>

namespace foldersnapshot {

using Snapshot = std::map<QString, QByteArray>;   // file -> hash of its bytes

inline Snapshot of(const QString& dir) {
    Snapshot s;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        s[f.fileName()] = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }
    return s;
}

inline void expectUnchanged(const Snapshot& before, const Snapshot& after) {
    for (const auto& [file, hash] : before) {
        auto it = after.find(file);
        if (it == after.end()) ADD_FAILURE() << "removed: " << file.toStdString();
        else if (it->second != hash) ADD_FAILURE() << "changed: " << file.toStdString();
    }
    for (const auto& [file, hash] : after)
        if (!before.count(file)) ADD_FAILURE() << "added: " << file.toStdString();
}

}  // namespace foldersnapshot
