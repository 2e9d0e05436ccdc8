#pragma once
// Helpers shared by the database files of this folder: identifier quoting, binding values,
// reading columns, statements that are always reset after use, criteria as SQL.

#include "platform/db/Database.h"

#include <sqlite3.h>

#include "platform/sys/WriteFault.h"

namespace db::sql {

// "name" with embedded quotes doubled: a name from a layout is always an identifier.
QString quoted(const QString& name);

// Throws the engine's last error of the connection. A file that is no database or is damaged,
// and a table or field missing from a file, are a DamagedFile naming the file, a file locked by
// another program past the busy timeout a FileInUse naming the connection's files, a read the
// disk failed an Unreadable (also where the engine calls a file malformed that a look of its own
// finds whole or cannot read); anything else an Error with the engine's words (after context,
// when given).
[[noreturn]] void fail(sqlite3* db, const QString& context = QString());
// The same for an error code and message of the engine already taken from the connection.
[[noreturn]] void failWith(sqlite3* db, int rc, const QString& message, const QString& context = QString());
void check(sqlite3* db, int rc, const QString& context = QString());
// Whether an extended code of the engine is a read the system failed (a read, the file's size, a
// lock to read): the file is one the disk cannot read now (Unreadable), whatever it holds.
bool readFailed(int rc);
// What kept the engine from writing, by its extended code and the system's error number: a full
// disk (SQLITE_FULL), a file or folder that takes no writing (SQLITE_READONLY), any other failure
// of the disk's writing (an I/O error that is no read: the error number's fault, else Other); None
// when the failure was no write.
sys::WriteFault writeFault(int rc, int systemErrno);
// The engine's word that one file is no database or is damaged (its extended code), looked at: a
// DamagedFile when the file is found so, an Unreadable when it reads whole or cannot be read.
[[noreturn]] void failOnFile(const QString& path, int rc);

void bind(sqlite3* db, sqlite3_stmt* st, int index, const QVariant& value);
void bindAll(sqlite3* db, sqlite3_stmt* st, const std::vector<QVariant>& values);
QVariant column(sqlite3_stmt* st, int col);
// A value of field pos of a table of a file, as fromStored gives it; a text that does not read
// as the field's kind (a number, yes/no, a date) is a DamagedFile naming the file, the table and
// the field (an Error when the layout is the program's own). A null or blank text reads as a
// null does.
QVariant fromStoredIn(const QVariant& v, const TableLayout& layout, int pos);
// A column converted for field pos of the layout: fromStoredIn(column(st, col), layout, pos),
// with texts of text fields and whole numbers of number fields taken over directly.
QVariant typedColumn(sqlite3_stmt* st, int col, const TableLayout& layout, int pos);

// Resets and clears a (cached) statement when it goes out of scope, so that no statement ever
// keeps a read lock on a file between calls.
class Use {
public:
    explicit Use(sqlite3_stmt* st) : st_(st) {}
    ~Use() { sqlite3_reset(st_); sqlite3_clear_bindings(st_); }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    sqlite3_stmt* get() const { return st_; }
private:
    sqlite3_stmt* st_;
};

// Writes of every connection of this program, counted so that a cursor knows when the rows
// it fetched may have changed under it. Bumped after every write.
long long writeGeneration();
void wrote();

// Steps once; true when a row came back, false when done; Error otherwise.
bool step(sqlite3* db, sqlite3_stmt* st);

// Criteria as a WHERE fragment ("" when empty) with its values appended to params.
QString where(const TableLayout& layout, const Criteria& c, std::vector<QVariant>& params);
// ORDER BY list (without the keywords) for a sort, ending with rowid.
// reversed: the same order backwards (each key and the closing rowid).
QString orderBy(const TableLayout& layout, const Sort& order, bool reversed = false);
// The value as it goes into the field: converted to the stored form, width checked; Error
// naming the field otherwise.
QVariant storedFor(const FieldDef& f, const QVariant& v);
// Declared type text of a field and back.
QString declaredType(const FieldDef& f);
FieldDef parseDeclared(const QString& name, const QString& declared);

}  // namespace db::sql
