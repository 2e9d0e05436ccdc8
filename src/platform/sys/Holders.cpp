/*
 * Tracks living holders through exclusive locks on files in a shared folder. Holder::hold makes
 * and locks such a file; the functions that look at others list the names and try takeAlone on
 * each, where a refusal means the holder lives and success means it was left behind. Notes lie
 * beside the locks and are found only through a lock file's name.
 */
#include "platform/sys/Holders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/sys/FileUse.h"
#include "platform/sys/WholeFile.h"

namespace sys {

namespace {

const QString kLock = QStringLiteral(".lck");
const QString kNote = QStringLiteral(".note");

QString lockOf(const QString& folder, const QString& name) { return QDir(folder).filePath(name + kLock); }
QString noteOf(const QString& folder, const QString& name) { return QDir(folder).filePath(name + kNote); }

// A holder's name is checked before it names a path: it may come from a folder's listing.
bool plainName(const QString& name) {
    if (name.isEmpty() || name.size() > 64) return false;
    for (QChar c : name)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'-' && c != u'_') return false;
    return true;
}

QByteArray readNote(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// The names of the lock files of a folder.
QStringList holderNames(const QString& folder) {
    QStringList names;
    for (const QString& file : QDir(folder).entryList({QLatin1Char('*') + kLock}, QDir::Files, QDir::Name)) {
        const QString name = file.chopped(kLock.size());
        if (plainName(name)) names << name;
    }
    return names;
}

// Whether the lock file is held by its holder; one gone meanwhile (taken and removed) is not.
bool held(const QString& path) {
    // The mark taken by this probe is a temporary and is let go at once, so the answer is only a
    // look at the moment and reserves nothing.
    if (takeAlone(path)) return false;
    return QFileInfo::exists(path);
}

}  // namespace

std::unique_ptr<Holder> Holder::hold(const QString& folder, const QString& name) {
    if (!plainName(name) || !QDir().mkpath(folder)) return nullptr;
    const QString path = lockOf(folder, name);
    const QString part = QDir(folder).filePath(QLatin1Char('.') + name + QStringLiteral(".baru"));
    QFile f(part);
    // NewOnly fails when the file is already there, so two programs making the same name at once
    // cannot both go on with one file.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return nullptr;
    f.close();
    // Named as the holder only once it is held: nobody finds it free while its holder lives.
    auto lock = takeAlone(part);
    // The lock belongs to the open file, not to its name, so it stays held through the rename.
    // QFile::rename does not overwrite: when a lock file of this name exists, the new one is
    // removed and the caller gets nullptr.
    if (!lock || !QFile::rename(part, path)) {
        QFile::remove(part);
        return nullptr;
    }
    std::unique_ptr<Holder> h(new Holder);
    h->folder_ = folder;
    h->name_ = name;
    h->lock_ = std::move(lock);
    return h;
}

Holder::~Holder() = default;

bool Holder::writeNote(const QByteArray& note) {
    if (!lock_) return false;
    FileBeside part(noteOf(folder_, name_));
    if (!part.ok()) return false;
    {
        // The inner block closes the file, and so flushes it, before putInPlace gives it the
        // note's name.
        QFile f(part.path());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(note) != note.size()) return false;
    }
    return part.putInPlace();
}

void Holder::drop() {
    if (!lock_) return;
    // The note goes first: if the program stops between the two removals, the lock file is still
    // listed and can be cleared away, while a note alone would not be found.
    QFile::remove(noteOf(folder_, name_));
    QFile::remove(lockOf(folder_, name_));   // removed while held, then let go
    lock_.reset();
}

bool holderLives(const QString& folder, const QString& name) {
    if (!plainName(name)) return false;
    const QString path = lockOf(folder, name);
    if (!QFileInfo::exists(path)) return false;
    // Kept in a variable so that the lock lasts through both removals below.
    const auto probe = takeAlone(path);
    if (!probe) return true;
    QFile::remove(noteOf(folder, name));
    QFile::remove(path);
    return false;
}

void LeftHolder::remove() {
    if (!alone) return;
    QFile::remove(noteOf(folder, name));
    QFile::remove(lockOf(folder, name));
    alone.reset();
}

std::vector<LeftHolder> leftHolders(const QString& folder) {
    std::vector<LeftHolder> out;
    for (const QString& name : holderNames(folder)) {
        auto alone = takeAlone(lockOf(folder, name));
        if (!alone) continue;   // it lives, or another program is taking it now
        // The note is read with the lock already taken, so its holder can no longer be changing
        // it.
        out.push_back({folder, name, readNote(noteOf(folder, name)), std::move(alone)});
    }
    return out;
}

// Names in `except` are skipped before their locks are tried. A left holder the caller has taken
// alone would refuse the probe too, and would otherwise count as living.
bool othersLive(const QString& folder, const QStringList& except) {
    for (const QString& name : holderNames(folder))
        if (!except.contains(name) && held(lockOf(folder, name))) return true;
    return false;
}

std::vector<QByteArray> livingNotes(const QString& folder, const QStringList& except) {
    std::vector<QByteArray> out;
    for (const QString& name : holderNames(folder)) {
        if (except.contains(name) || !held(lockOf(folder, name))) continue;
        // A living holder that has written no note still adds an entry, an empty one.
        out.push_back(readNote(noteOf(folder, name)));
    }
    return out;
}

QStringList namesOf(const std::vector<LeftHolder>& left) {
    QStringList names;
    for (const LeftHolder& h : left) names << h.name;
    return names;
}

}  // namespace sys
