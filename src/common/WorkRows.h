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
//
// A list over a whole table of such rows (a word search's hits, a report's detail rows) reads
// them through criteria(), the rowid filter of the form's rows, and takes the rows a step
// appended in one go:
//
//   hits.take(*show);
//   db::Transaction tx(*show);
//   const db::RowIds added = common::WorkRows::appended(*show, table, [&] { return search(); });
//   tx.commit();
//   hits.own(added);                                     // only once they are committed
//   grid->bindTable(show, table, columns, hits.criteria());
//
// A batch that outlives its form (the payment desk's payments until the receipt) is kept with
// Left::TakenOver: a form's rows stay in the file when it closes, and the rows of a form no longer
// open (closed, or its program killed) are taken over by the next form that takes the table,
// whoever else holds it. Each such form is a holder (sys::Holder) beside the marker,
// ".sppt.mdb-show.lock.holders/<name>.lck", whose note lists the rowids it owns; the note never lists a row the
// form does not own (rows are noted once their commit is done and unnoted before their delete is
// committed), so the rows a left note lists are that form's still. Rows no note lists (a program
// killed between a commit and its note, an older version) go to the next form that takes the
// table while no form of any program holds it.

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/db/Database.h"

namespace sys { class Holder; }

namespace common {

class WorkRows {
public:
    // What becomes of the rows of forms no longer open, once a form takes the table while no
    // form of any program holds it.
    enum class Left {
        Removed,     // working rows: removed (and a form's own rows go when it closes)
        TakenOver,   // a batch: the next form takes them as its own (a form's rows stay when it
                     // closes), those of a form no longer open at once
    };
    explicit WorkRows(QString table, Left left = Left::Removed);
    ~WorkRows();   // lets go of the mark (the rows stay: see release)
    WorkRows(const WorkRows&) = delete;
    WorkRows& operator=(const WorkRows&) = delete;

    const QString& table() const { return table_; }

    // Takes the table for this form (its opening): marks it in use, first removing (or taking
    // over) the rows left behind when no form of any program holds it; with Left::TakenOver it
    // then takes over the rows of the forms no longer open. Taking it again does nothing; taking the
    // table of another file (another office folder) lets the first one go, its rows no longer
    // this form's. db::Error when the left rows cannot be removed (the mark is taken all the
    // same).
    void take(db::Database& d);
    bool taken() const { return mark_ != nullptr; }

    // Appends a row (values by position) as one of this form's; returns its rowid.
    long long add(db::Database& d, const std::vector<QVariant>& values);
    // A row another step of this program appended for this form (the resident form parking a
    // follower of an arrival).
    void own(long long rowId);
    // Rows a step appended for this form (appended), once their transaction is committed.
    void own(const db::RowIds& rowIds);
    bool owns(long long rowId) const;
    long long count() const { return (long long)ids_.size(); }

    // The rowid filter of this form's rows, as they stand whenever the rows are read (a grid or
    // cursor bound with it reads the rows owned since at its refresh or requery): no row of
    // another program's form ever passes it. Combine it with conditions through its `all`.
    db::Criteria criteria() const { return db::Criteria::ofRows(set_); }

    // Runs `append`, which appends rows to `table` (its name on d, "alias.table" for an
    // attached file) and returns how many, and gives the rowids of the rows it appended. It
    // runs in a transaction of its own or a savepoint of the caller's, whose write lock keeps
    // every other program from appending meanwhile; own the rows only once that transaction is
    // committed (a rowid of a row rolled back may be given to another program's row).
    // `append` only appends.
    static db::RowIds appended(db::Database& d, const QString& table,
                               const std::function<long long()>& append);
    // Deletes the rows a form's criteria() lets through from `table` (its name on d), in the
    // caller's transaction or one of its own; a table that holds no other row is emptied in one
    // step, which costs a fraction of deleting its rows one by one.
    static void removeRows(db::Database& d, const QString& table, const db::Criteria& mine);

    // A display's rows built afresh: takes the table, then deletes this form's rows and runs
    // `fill` (as appended) in one transaction; the rows fill appended are this form's once it is
    // committed. On a failure nothing changes, and the form keeps the rows it had.
    void replace(db::Database& d, const std::function<long long()>& fill);

    // This form's rows as they stand, in the order they were added, each with its rowid; a row
    // that is gone (the file replaced meanwhile) is no longer this form's.
    std::vector<std::pair<long long, db::Row>> rows(const db::DatabasePtr& d);
    std::vector<std::vector<QVariant>> values(const db::DatabasePtr& d);

    // Deletes one of this form's rows (nothing when it is not one of them).
    void remove(db::Database& d, long long rowId);
    // Deletes every row of this form (one statement), in the caller's transaction when one is
    // open; the rows are still counted as this form's until forgetAll() (so a rolled-back save
    // keeps them).
    void removeAll(db::Database& d);
    void forgetAll();

    // Lets the table go (closing): deletes this form's rows and drops the mark; when no form of
    // any program holds the table afterwards, the rows left behind go too (the whole table
    // emptied at once). Failures are passed over (the rows left are removed by a later opening
    // that finds the table free); failure, when given, gets the reason this form's rows could
    // not be deleted. d may be null: only the mark goes. The rows are no longer this form's
    // either way. With Left::TakenOver only the mark goes: the rows stay, noted, for the next
    // form that takes the table.
    void release(db::Database* d, QString* failure = nullptr);

private:
    QString markerOf(const db::Database& d) const;
    QString holdersOf(const QString& marker) const;
    // Removes (or takes over) every row of the table when no form holds it; whether it was free.
    bool sweepWhenFree(db::Database& d, const QString& marker);
    // Left::TakenOver: the rows of the forms no longer open, as their notes list them, become
    // this form's; those holders go once this form's note lists them.
    void takeLeft(db::Database& d);
    void adopt(long long rowId);
    // This form's note: the rows it owns, less `without` (a row about to be deleted).
    void writeNote(long long without = -1);
    void letGoOfHolder();   // the note stays for the next form, or goes with no rows to hand on

    QString table_;
    Left left_;
    QString marker_;
    std::shared_ptr<void> mark_;
    std::unique_ptr<sys::Holder> holder_;   // Left::TakenOver, while the table is taken
    bool noteBehind_ = false;   // the note lists fewer rows than the form owns (a delete undone)
    std::vector<long long> ids_;   // in the order they became this form's
    std::shared_ptr<db::RowIds> set_ = std::make_shared<db::RowIds>();   // the same, as runs
};

}  // namespace common
