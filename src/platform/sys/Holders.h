#pragma once
// The holders of something the programs of the office folder share (a journal's open lines, a
// payment desk's batch or its running figure): one lock file per holder, "<name>.lck" in a folder
// of their own, held by the holder's program for as long as the holder lives. A holder's file
// found free belongs to a program that ended, killed or not (the system lets go of a killed
// program's locks), or to a holder that let it go: what it held belongs to nobody now and may be
// taken at once, whoever else still holds something.
//
// A holder may leave a note beside its lock, "<name>.note" (what it holds: rowids, an amount),
// written whole at each writing (sys::FileBeside), so that whoever reads it finds it as it was
// or as it is, never half written.
//
//   auto me = sys::Holder::hold(folder, name);        // the holder's opening
//   me->writeNote(what);                              // after each change it made
//   for (sys::LeftHolder& left : sys::leftHolders(folder)) { take(left.note); left.remove(); }
//   me->drop();                                       // nothing left to hand on

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace sys {

class Holder {
public:
    // Makes the holder `name` (letters, digits, "-", "_") in `folder`, made when missing, and holds
    // it: nullptr when it cannot be made or held. Its lock file bears the name only once held,
    // so another program never finds it free while it lives.
    static std::unique_ptr<Holder> hold(const QString& folder, const QString& name);
    ~Holder();   // lets go: the lock file and the note stay for whoever takes them
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

    const QString& name() const { return name_; }
    // Writes its note, replacing the one before; false when it cannot be written (the one
    // before stays).
    bool writeNote(const QByteArray& note);
    // Removes its note and its lock file while still holding them, then lets go: it leaves
    // nothing for anyone to take. The holder holds nothing afterwards.
    void drop();

private:
    Holder() = default;
    QString folder_;
    QString name_;
    std::shared_ptr<void> lock_;
};

// Whether the holder `name` of `folder` lives: its lock file is there and held (a file that
// cannot be opened counts as held: left alone). One found free is removed with its note; its name
// never comes back.
bool holderLives(const QString& folder, const QString& name);

// A holder that no longer lives, taken alone for as long as this lives (no other program takes it
// meanwhile), with the note it left (empty when none).
struct LeftHolder {
    QString folder;
    QString name;
    QByteArray note;
    std::shared_ptr<void> alone;
    // Removes its note, then its lock file: done with once what it held is taken.
    void remove();
};
// The holders of `folder` that no longer live, in the order of their names.
std::vector<LeftHolder> leftHolders(const QString& folder);
// Whether a holder of `folder` lives other than those named in `except` (the caller's own, and
// the left ones it holds alone).
bool othersLive(const QString& folder, const QStringList& except);
// The notes of the holders of `folder` that live, other than those named in `except`.
std::vector<QByteArray> livingNotes(const QString& folder, const QStringList& except);
// The names of holders, for `except`.
QStringList namesOf(const std::vector<LeftHolder>& left);

}  // namespace sys
