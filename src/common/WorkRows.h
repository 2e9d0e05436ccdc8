#pragma once
// The rows one open form keeps in a working table of a data file that the same form of another
// program on the office folder keeps its rows in too (the followers of a departure, of an
// arrival). The form lists, shows, saves and deletes only the rows it added, known by their
// rowids; the rows of another program's form are never emptied, read or saved by it.
//
// Rows left by a program that ended without closing its form belong to no open form. They are
// removed when a form takes the table while no form of any program holds it, and when the last
// holder lets it go: they never pile up, and no form takes them for its own. Holding the table
// is a mark of use on a marker file beside the data file (sys::markInUse: an advisory lock of
// the operating system, gone with the program that held it), ".penduduk.mdb-template pindah.lock".
//
//   common::WorkRows followers(TemplatePindah::Table);   // a member of the form
//   followers.take(*penduduk);                          // opening
//   followers.add(*penduduk, row);                      // a follower listed
//   for (const auto& [id, row] : followers.rows(penduduk)) ...   // what the clerk sees
//   // the save, in its transaction:  followers.removeAll(*d);  after the commit: forgetAll()
//   followers.release(penduduk.get());                  // closing: its rows go

#include <QString>
#include <QVariant>

#include <memory>
#include <utility>
#include <vector>

namespace db {
class Database;
class Row;
using DatabasePtr = std::shared_ptr<Database>;
}  // namespace db

namespace common {

class WorkRows {
public:
    explicit WorkRows(QString table);
    ~WorkRows();   // lets go of the mark (the rows stay: see release)
    WorkRows(const WorkRows&) = delete;
    WorkRows& operator=(const WorkRows&) = delete;

    const QString& table() const { return table_; }

    // Takes the table for this form (its opening): marks it in use, first removing the rows left
    // behind when no form of any program holds it. Taking it again does nothing. db::Error when
    // the left rows cannot be removed (the mark is taken all the same).
    void take(db::Database& d);
    bool taken() const { return mark_ != nullptr; }

    // Appends a row (values by position) as one of this form's; returns its rowid.
    long long add(db::Database& d, const std::vector<QVariant>& values);
    // A row another step of this program appended for this form (the resident form parking a
    // follower of an arrival).
    void own(long long rowId);
    bool owns(long long rowId) const;
    long long count() const { return (long long)ids_.size(); }

    // This form's rows as they stand, in the order they were added, each with its rowid; a row
    // that is gone (the file replaced meanwhile) is no longer this form's.
    std::vector<std::pair<long long, db::Row>> rows(const db::DatabasePtr& d);
    std::vector<std::vector<QVariant>> values(const db::DatabasePtr& d);

    // Deletes one of this form's rows (nothing when it is not one of them).
    void remove(db::Database& d, long long rowId);
    // Deletes every row of this form, in the caller's transaction when one is open; the rows
    // are still counted as this form's until forgetAll() (so a rolled-back save keeps them).
    void removeAll(db::Database& d);
    void forgetAll() { ids_.clear(); }

    // Lets the table go (closing): deletes this form's rows and drops the mark; when no form of
    // any program holds the table afterwards, the rows left behind go too. Failures are passed
    // over (the rows left are removed by a later opening). d may be null: only the mark goes.
    void release(db::Database* d);

private:
    QString markerOf(const db::Database& d) const;
    // Removes every row of the table when no form holds it; whether it was free.
    bool sweepWhenFree(db::Database& d, const QString& marker);

    QString table_;
    QString marker_;
    std::shared_ptr<void> mark_;
    std::vector<long long> ids_;
};

}  // namespace common
