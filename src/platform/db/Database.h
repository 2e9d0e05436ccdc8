#pragma once
// Databases as files: one SQLite file per database, whatever its extension. Tables are opened
// by name and their fields are read and written by position, as the forms expect.
//
// One Database (one connection) belongs to one thread. Every value from outside reaches SQL as
// a bound parameter; table and field names come from the program's own layouts and are
// quoted as identifiers.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/db/ShownRow.h"
#include "platform/sys/WriteFault.h"

namespace sys {
struct TakenFile;
}

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

// Every failure of the engine or of a layout rule (width, unknown table, no current row).
// Messages of the engine are passed on as SQLite words them.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// A data file that is no database, is damaged, or lacks a table or a field the program expects
// (made by an older version of the program). Its message is what the user sees, in the office's
// words, never the engine's: "Berkas penduduk.mdb rusak atau versi lama: tabel \"PENDUDUK\"
// tidak punya field ke-31 (hanya 2 field)", "... : bukan berkas database", "... : tabel
// \"Jurnal\" tidak ada". Every read and write of the API throws it for such a file, statements
// written by the program (exec, query) included.
class DamagedFile : public Error {
public:
    DamagedFile(const QString& file, const QString& missing);
    const QString& file() const { return file_; }        // the file's name, without folders
    const QString& missing() const { return missing_; }  // what it lacks
protected:
    // A message of its own (a file in use is not damaged).
    DamagedFile(const QString& file, const QString& missing, const QString& message);
private:
    QString file_;
    QString missing_;
};

// A data file another program holds locked past the busy timeout (it is writing it): what was
// asked of the file could not be done now, and nothing of it was read or written. Told as a
// damaged file is (the same catch serves both, a login counts no attempt for it), in its own
// words: "Berkas desa.msg sedang dipakai program lain: tunggu sampai program itu selesai, lalu
// ulangi".
class FileInUse : public DamagedFile {
public:
    explicit FileInUse(const QString& file);
};

// A data file the disk cannot read now: the system failed a read of it, or the engine called it
// malformed while the file, read again, is whole or cannot be read at all (the engine turns a
// disk's read error into "malformed"). Nothing of it was read. Told in the office's words, never
// as a damaged file, which a clerk might put an old backup over: "Berkas dpt.mdb tidak dapat
// dibaca saat ini: disk tidak dapat membacanya. Periksa disknya, lalu ulangi".
class Unreadable : public Error {
public:
    explicit Unreadable(const QString& file);
    const QString& file() const { return file_; }   // the file's name (or names), without folders
private:
    QString file_;
};

// A row a form showed and is about to write back was changed or deleted elsewhere (another
// program, another computer, another window) since it was shown: nothing of the write was done.
// Its message says so in the office's words and asks for the row to be shown again.
class RowChanged : public Error {
public:
    RowChanged();
};

// A commit that failed although the files show what the transaction wrote (the engine had
// passed the point where a transaction over several files is written, a folder sync after it
// failed), or whose files could not be read back to tell: the rows may well be saved. Nothing
// may be undone on the strength of it (files copied or removed with the rows stay as the save
// left them), and the clerk is told to look before entering the data again. Its message says
// so in the office's words, with the engine's reason; reason() is that reason alone.
class CommitUnknown : public Error {
public:
    explicit CommitUnknown(const QString& reason);
    const QString& reason() const { return reason_; }
private:
    QString reason_;
};

// The message of a step that failed: `lead` ("Maaf, data tidak tersimpan:\n") and why. A commit
// whose rows may be in the files is told by its own words alone, which a lead saying that nothing
// was saved would contradict.
QString failureText(const QString& lead, const std::exception& e);

// The words a form has for a step of its that failed, for failureText to choose from by what the
// failure left in the files. Nothing written: lead, why, tail ("Maaf, data tidak tersimpan:\n",
// "\nTidak ada data yang ditambahkan."). Rows that may be in the files: the data layer's own
// words, then `unsure`, which says where the clerk finds what may have been stored and how to go
// on ("\nNomor surat yang mungkin terpakai ada di Log, Surat - menyurat."). Every message of a
// failed save is made so: a form never puts words of its own around a failure, which would
// contradict a commit that may have written its rows.
struct FailureWords {
    QString lead;
    QString tail = {};
    QString unsure = {};
};
QString failureText(const FailureWords& words, const std::exception& e);
// The same for a failure a step handed on rather than told (its outcome keeps it).
QString failureText(const FailureWords& words, const std::exception_ptr& failure);
// Whether the rows of a failed step may be in the files all the same (a CommitUnknown): nothing
// may then be undone or made again on the strength of the failure.
bool mayHaveWritten(const std::exception& e);

// A writer of a file kept beside others (sys::writeNewFile and its kin) that copies the database
// `from` to the path it is given (Database::copyFile). A copy that fails keeps its exception in
// `failed`, for the caller to throw once the writing has ended.
std::function<bool(const QString&)> copyWriter(const QString& from, std::exception_ptr& failed);
// That failure thrown as the kept file's own: a message naming the hidden file the copy was
// written as names the file's own name (made.named).
[[noreturn]] void throwCopyFailure(const std::exception_ptr& failed, const sys::TakenFile& made);

enum class FieldType {
    Text,      // width in characters (1..255); declared "TEXT(n)"
    Memo,      // long text, no width; declared "LONGTEXT" (text affinity: "007" stays "007")
    Integer,   // whole number (64 bit); declared "INTEGER"
    Double,    // floating point; declared "DOUBLE"
    Currency,  // money, kept as a floating point number; declared "CURRENCY"
    Bool,      // 0 / 1; declared "BOOLEAN"
    Date,      // stored as "YYYY-MM-DD", read back as QDate; declared "DATE"
    DateTime,  // stored as "YYYY-MM-DD HH:MM:SS", read back as QDateTime; declared "DATETIME"
};

struct FieldDef {
    QString name;
    FieldType type = FieldType::Text;
    int width = 50;  // only for Text
};

// A table's fields in their order; defined once per table, in the code that owns it.
// A layout read from a file (Database::layout, Recordset::layout) names that file.
struct TableLayout {
    QString name;
    std::vector<FieldDef> fields;
    QString file = {};   // path of the file it was read from; empty for the program's own layouts
    // Position of a field by name (case-insensitive), -1 when absent.
    int indexOf(const QString& field) const;
    // The field at a position, checked: the one way to reach a field by position. A position
    // past the fields of a layout read from a file is a DamagedFile naming the file, the table
    // and the position (the file is damaged or older); any other bad position is an Error.
    const FieldDef& at(int pos) const;
};

// One condition on one field, by position. Values are always bound parameters.
//  Eq, Ne, Lt..Ge  compare as SQL does (text case-sensitive); Eq with a null value is IsNull,
//                  Ne with a null value is NotNull; Ne never matches a null field.
//  Prefix          text begins with the value, letter case ignored (as LIKE 'x*'), letters
//                  beyond ASCII too (by upperText); "%", "_", "*", "?" and quotes in the
//                  value are plain characters.
//  Contains        text holds the value anywhere, letter case ignored, same escaping.
//  EqNoCase        equal, letter case ignored (ASCII letters, as SQLite's NOCASE).
// Date and DateTime values compare as their ISO text, so QDate values work with Lt..Ge.
enum class Op { Eq, Ne, Lt, Le, Gt, Ge, Prefix, Contains, IsNull, NotNull, EqNoCase };
struct Cond {
    int field = 0;
    Op op = Op::Eq;
    QVariant value;
};
// Rowids of one table, kept as runs of consecutive rowids (the rows one step appends come one
// after another, so a whole register of them is a run or a few): the rows one form keeps as its
// own in a table that the same form of other programs keeps rows in too.
class RowIds {
public:
    void add(long long id) { add(id, id); }
    void add(long long first, long long last);   // every rowid from first to last
    void add(const RowIds& other);
    void remove(long long id);
    void clear();
    bool contains(long long id) const;
    long long count() const { return count_; }
    bool empty() const { return count_ == 0; }
    // Ascending, apart from one another: (first, last) of each run.
    const std::vector<std::pair<long long, long long>>& runs() const { return runs_; }

private:
    std::vector<std::pair<long long, long long>> runs_;
    long long count_ = 0;
};

// All conditions must hold (AND). An empty criterion matches every row.
struct Criteria {
    std::vector<Cond> all;
    // When set, only the rows whose rowid the set holds, as it holds them whenever the rows are
    // read: a list over a form's own rows reads the rows added to the set since at its next
    // requery or refresh. An empty set matches no row.
    std::shared_ptr<const RowIds> rows;
    Criteria() = default;
    Criteria(std::initializer_list<Cond> c) : all(c) {}
    static Criteria eq(int field, const QVariant& v) { return {{field, Op::Eq, v}}; }
    static Criteria prefix(int field, const QString& v) { return {{field, Op::Prefix, v}}; }
    static Criteria ofRows(std::shared_ptr<const RowIds> ids) {
        Criteria c;
        c.rows = std::move(ids);
        return c;
    }
    Criteria& and_(int field, Op op, const QVariant& v = {}) { all.push_back({field, op, v}); return *this; }
    bool empty() const { return all.empty() && !rows; }
};

// Text fields sort without regard to letter case (as the office's tables always did); ties
// keep the order of addition.
struct SortKey {
    int field = 0;
    bool descending = false;
};
using Sort = std::vector<SortKey>;

// One row of Database::select: the values of the table's fields by position, as the file
// holds them. Reading a position the table does not have is a DamagedFile naming file, table
// and position (as TableLayout::at); a row of a damaged file never reads past its end.
class Row {
public:
    Row() = default;
    const QVariant& operator[](int pos) const;
    QVariant& operator[](int pos);
    const QVariant& at(int pos) const { return (*this)[pos]; }
    size_t size() const { return values_.size(); }
    bool empty() const { return values_.empty(); }
    std::vector<QVariant>::const_iterator begin() const { return values_.begin(); }
    std::vector<QVariant>::const_iterator end() const { return values_.end(); }
    const std::vector<QVariant>& values() const { return values_; }
    operator const std::vector<QVariant>&() const { return values_; }
    friend bool operator==(const Row& a, const Row& b) { return a.values_ == b.values_; }
    friend bool operator==(const Row& a, const std::vector<QVariant>& b) { return a.values_ == b; }

private:
    friend class Database;
    friend class Recordset;
    Row(std::vector<QVariant> values, std::shared_ptr<const TableLayout> layout)
        : values_(std::move(values)), layout_(std::move(layout)) {}
    std::vector<QVariant> values_;
    std::shared_ptr<const TableLayout> layout_;   // of the file, shared by the rows of a select
};

// The rows of a select. They convert to plain value rows for code that keeps rows apart from
// their file (which then checks positions itself).
class Rows : public std::vector<Row> {
public:
    using std::vector<Row>::vector;
    operator std::vector<std::vector<QVariant>>() const {
        std::vector<std::vector<QVariant>> out;
        out.reserve(size());
        for (const Row& r : *this) out.push_back(r.values());
        return out;
    }
};

class Database;
using DatabasePtr = std::shared_ptr<Database>;

class Database : public std::enable_shared_from_this<Database> {
public:
    // Opens an existing database file (Error when it does not exist; DamagedFile when it is no
    // database),
    // or creates it when create is true. Rollback journal (never WAL) and a busy timeout of
    // busyTimeout() so that two programs can share the file; a file still locked by another
    // program after it is a FileInUse, on every read and write of the API.
    static DatabasePtr open(const QString& path, bool create = false);
    static constexpr int busyTimeoutMs = 5000;
    // The wait for a file another program holds locked, of every connection of the program
    // (busyTimeoutMs unless set; tests that hold a file locked wait less). Set it from the
    // thread that uses the connections.
    static int busyTimeout();
    static void setBusyTimeout(int ms);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    QString path() const { return path_; }
    sqlite3* handle() const { return db_; }

    // Tables and their layouts. A table name may be "alias.table" for an attached file.
    bool hasTable(const QString& table) const;
    QStringList tables(const QString& alias = QString()) const;  // in order of creation
    // Creates the table with each field's declared type; a text field also gets a CHECK on
    // its width so that any program writing the file is held to it. Error when it exists.
    void createTable(const TableLayout& layout);
    void dropTable(const QString& table);
    // Brings a table of an older version up to the layout: the fields it lacks at its end are
    // added with their declared types (null in every row). A table with as many fields or more
    // is left as it is; a missing table is a DamagedFile. All fields or none (an Error when the
    // file cannot be written, a locked one too).
    void addMissingFields(const TableLayout& expected);
    // As the file holds it (names, types, widths); a missing table is a DamagedFile.
    TableLayout layout(const QString& table) const;
    int fieldCount(const QString& table) const;
    // The field at a position of a table as the file holds it (layout(table).at(pos)): a table
    // with fewer fields, or none, is a DamagedFile naming the file, the table and the position.
    FieldDef field(const QString& table, int pos) const;
    // Checks that the file holds the table of one of the program's layouts with at least its
    // fields (a form checks the files it works with once, before it reads or writes them):
    // a DamagedFile naming what is missing otherwise.
    void require(const TableLayout& expected) const;
    // An index on one field, named after table and field; text fields are indexed without
    // regard to letter case, which serves Eq, EqNoCase, Prefix and sorting alike. Does nothing
    // when the index exists already.
    void createIndex(const QString& table, int field, bool unique = false);

    // Reads and counts without a cursor.
    long long count(const QString& table, const Criteria& where = {}) const;
    // Whether the rows `c` lets through are every row of the table now: a bare rowid filter of
    // one run that holds the table's lowest and highest rowid (a form's own rows while nobody
    // else keeps rows there). Two looks at the ends of the key.
    bool holdsEveryRow(const QString& table, const Criteria& c) const;
    // Rows of a table (all fields, by position, converted as fromStored; a text in a number,
    // yes/no or date field that does not read as one is a DamagedFile naming file, table and
    // field, a null or blank one reads as a null) matching a criterion,
    // in the given order (order of addition when empty); limit < 0 means all.
    Rows select(const QString& table, const Criteria& where = {}, const Sort& order = {},
                long long limit = -1) const;
    // The first row matching a criterion in the given order (order of addition when empty)
    // with its rowid, read by one statement; nullopt when none matches.
    std::optional<std::pair<long long, Row>> first(const QString& table, const Criteria& where,
                                                   const Sort& order = {}) const;
    // Appends one row (values by position; missing trailing fields stay null). Returns rowid.
    // Error naming the field when a text is too wide or a value does not fit the field's type.
    long long insert(const QString& table, const std::vector<QVariant>& values);
    // Sets the given fields of every row matching the criterion; returns rows changed.
    long long update(const QString& table, const Criteria& where,
                     const std::vector<std::pair<int, QVariant>>& set);
    long long remove(const QString& table, const Criteria& where);

    // The write-back guard of every form that shows a row and writes it back. shownRow reads
    // the row with the rowid as select reads it (every field), for the form to show and keep;
    // an empty ShownRow when there is none. requireShown, called inside the transaction that
    // writes the row and before it writes it, throws RowChanged unless the row is still there
    // and holds the shown values in the shown fields (texts exactly, numbers by value, dates
    // by their day and time): so a change made elsewhere meanwhile is never written over, and
    // a row deleted meanwhile (its rowid perhaps given to a new row) is never written at all.
    ShownRow shownRow(const QString& table, long long rowid) const;
    void requireShown(const QString& table, const ShownRow& shown) const;
    // The first row of a table (order of addition) as shownRow reads it; empty when the table
    // has none. The one row of a settings table, as its form shows it.
    ShownRow shownFirst(const QString& table) const;
    // Deletes the row a form showed, only while it holds what was shown (requireShown, in one
    // transaction with the delete: a savepoint of the caller's): a row changed elsewhere, or
    // deleted and its rowid given to a new row, is a RowChanged and nothing is deleted.
    void removeShown(const QString& table, const ShownRow& shown);
    // The save of a form that shows one row in its boxes (a settings row): `boxes` holds every
    // field the form shows, as its boxes hold it now. Only the fields whose box differs from
    // what was shown (an empty box and an empty or null field are alike) are written, in one
    // transaction (a savepoint of the caller's), and only while the row holds still, in those
    // fields, what was shown: a field the clerk changed that another program changed meanwhile
    // is a RowChanged, nothing written; a field the clerk left alone keeps what another program
    // wrote. Nothing changed writes nothing. A form that showed no row (an empty table) adds
    // one holding its boxes, while the table is still empty (a RowChanged otherwise).
    // Returns the row as now shown, for the next save: keep it once the caller's transaction
    // has committed.
    ShownRow saveShown(const QString& table, const ShownRow& shown,
                       const std::vector<std::pair<int, QVariant>>& boxes);

    // SQL written by the program itself (never built from typed or stored text); values bound.
    // exec without parameters may hold several statements separated by ";".
    void exec(const QString& sql, const std::vector<QVariant>& params = {});
    std::vector<std::vector<QVariant>> query(const QString& sql,
                                             const std::vector<QVariant>& params = {}) const;
    // Steps two queries side by side and compares their rows value by value (numbers by
    // value, texts and blobs by their bytes; 1 and '1' differ): the number of rows when both give the same
    // rows in the same order, -1 at the first difference, a row more on either side included.
    long long sameRows(const QString& left, const std::vector<QVariant>& leftParams,
                       const QString& right, const std::vector<QVariant>& rightParams) const;
    long long changes() const;  // rows changed by the last write
    // A stamp that differs whenever rows of the file may have changed since it was taken: a
    // write through any connection of this program, or a commit by another program. One read
    // of the file's header, without its lock; what is kept from the file (settings, lists) is
    // read again when it differs.
    long long changeStamp() const;

    // Other database files on this connection, so one transaction spans several files.
    // Tables of an attached file are named "alias.table" everywhere in this API.
    // attach: Error when the file does not exist. Neither works inside a transaction.
    void attach(const QString& path, const QString& alias);
    void detach(const QString& alias);
    bool isAttached(const QString& alias) const;

    // Transactions nest: the outermost begin/commit/rollback is the engine's transaction
    // (BEGIN IMMEDIATE, so a second program waits at begin rather than failing midway); an
    // inner level is a savepoint, and its rollback undoes only what was written since its
    // begin. commit/rollback without an open transaction is an Error / does nothing.
    // A commit that fails tells what became of the rows: an Error when nothing of the
    // transaction is in the files (looked at after the failure), a CommitUnknown otherwise.
    void begin();
    void commit();
    void rollback();
    int transactionDepth() const { return txDepth_; }
    // Whether the engine ended the open transaction by itself (after an I/O error, a full disk,
    // lack of memory): nothing of it stays, and every statement on this connection is refused
    // with an Error until the caller rolls back, so that a caller that took the failure as one
    // row's refusal and went on writes nothing outside its transaction.
    bool transactionLost() const;
    void refuseWhenLost() const;   // that refusal, when transactionLost()

    // Copies a whole database file as a consistent snapshot, through the engine (so locks of
    // other connections are respected and a half-written file is never produced: the copy is
    // written beside the target and then renamed over it). Refused with an Error while a
    // connection of this program has a transaction open on either file. A copy the disk or the
    // folder refused (full, not writable) says so in its message and puts it into `failure`.
    static void copyFile(const QString& from, const QString& to, bool overwrite = true,
                         sys::WriteFailure* failure = nullptr);

private:
    explicit Database(const QString& path);
    struct Private;
    struct Target {
        QString schema;  // as used in SQL, unquoted ("main" or an alias)
        QString table;
        QString from;    // "schema"."table", quoted
        QString key;     // lower-case schema.table
    };
    Target target(const QString& table) const;
    QString fileOf(const QString& schema) const;
    const TableLayout& cachedLayout(const QString& table) const;
    std::shared_ptr<const TableLayout> sharedLayout(const QString& table) const;
    // Every field of the table, quoted and joined by commas, in the order of its layout.
    const QString& columnList(const QString& table) const;
    sqlite3_stmt* statement(const QString& sql) const;
    void execPlain(const char* sql);
    // Whether the files may hold anything the failed commit of the transaction wrote: each
    // file's change counter against the one it had at begin. Files that cannot be read back
    // hold nothing of it while its journal waits beside one of them to be played back (the
    // engine plays it back before anyone reads the file); otherwise there is no telling.
    bool wroteSinceBegin();

    QString path_;
    sqlite3* db_ = nullptr;
    int txDepth_ = 0;
    std::unique_ptr<Private> d_;
    friend class Recordset;
};

// A short wait for a file another program holds, in place of the busy timeout, while it lives
// (for every connection, and the copies made meanwhile; never longer than the wait in force): a
// step of the start-up that had rather pass over a held file, or say at once that it is held,
// than keep the clerk before a window that shows nothing. The wait in force comes back after.
class BriefWait {
public:
    static constexpr int defaultMs = 250;   // longer than another program's ordinary write
    explicit BriefWait(int ms = defaultMs) : previous_(Database::busyTimeout()) {
        if (ms < previous_) Database::setBusyTimeout(ms);
    }
    ~BriefWait() { Database::setBusyTimeout(previous_); }
    BriefWait(const BriefWait&) = delete;
    BriefWait& operator=(const BriefWait&) = delete;

private:
    int previous_;
};

// Commits on commit(); rolls back when it goes out of scope uncommitted.
class Transaction {
public:
    explicit Transaction(Database& db) : db_(db) { db_.begin(); }
    ~Transaction() { if (!done_) { try { db_.rollback(); } catch (...) {} } }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit() { db_.commit(); done_ = true; }
private:
    Database& db_;
    bool done_ = false;
};

// Value conversions shared by the cursor and the callers.
// toStored: QDate -> "YYYY-MM-DD", QDateTime -> "YYYY-MM-DD HH:MM:SS", bool -> 0/1, numbers
// typed as text -> numbers, "" -> null for non-text fields; Error when a value does not fit
// the type (e.g. "abc" for an Integer). Widths are checked by the writers, which know names.
QVariant toStored(const QVariant& v, FieldType type);
QVariant fromStored(const QVariant& v, FieldType type);   // ISO text -> QDate/QDateTime ...
QString asText(const QVariant& v);    // null -> ""; numbers without a trailing ".0"; dates ISO
// Field pos of a row as text (asText); empty past the row's end (a row of the program's own,
// short or not read).
QString textAt(const std::vector<QVariant>& row, int pos);
// The same for a row read from a file: a position past the fields of the file's table is a
// DamagedFile (as Row::operator[]), never an empty text shown as data; an empty row (none
// read) gives empty text.
QString textAt(const Row& row, int pos);
double asNumber(const QVariant& v);   // null or non-numeric -> 0
long long asInteger(const QVariant& v);  // rounded to the nearest whole number

// A table or field name as an SQL identifier ("name", embedded quotes doubled), for the
// statements written against query(): names come from layouts, never from outside input.
QString quotedName(const QString& name);

// Text in upper case as the program turns text to upper case: every letter ("é" -> "É"),
// where the engine's own upper() changes the ASCII letters only. Every connection has it as
// the SQL function ucase(x) (null stays null, a number is read as its text), so that a test
// "both sides in upper case" is written ucase(field) = ucase(?) and both sides agree.
QString upperText(const QString& s);

// A cursor over a table, as the forms' recordsets: rows in order of addition unless sorted,
// optionally filtered; a current row; an edit buffer for add/edit then update.
//
// Behaviour, as the forms rely on it:
//  - The cursor holds only the rowids of its rows; a field read fetches the current row once.
//    A whole table in an order (or a filter of a form's own rows that are every row of it) is
//    counted at open and its first rowids read (a list shows its
//    first rows), its last ones when first moved there; the others when a move, a find or a
//    write first needs them. Written in between, the cursor keeps the rows it counted: those
//    read first and last as they were, the others as they are now, cut to the count or ended
//    by rows read as deleted.
//    Rows read one after another are fetched in blocks (as the engine's dynasets cache them),
//    with the fields the cursor has been asked for so far; a write through any connection of
//    this program drops the fetched rows; writes of other programs show when rows are fetched
//    again or on requery().
//  - Opened on the first row; on an empty set both bof() and eof() are true.
//  - moveNext past the last row gives eof(), movePrevious before the first gives bof(); moving
//    further in that direction stays there. Moving while adding or editing drops the buffer.
//  - addNew + update appends the new row to the end of the cursor (even when sorted or when it
//    does not match the filter, until requery) and makes it the current row.
//  - edit + update keeps the row at its place; its fields read back as stored.
//  - deleteCurrent leaves no current row; moveNext goes to the row that followed it,
//    movePrevious to the one before it.
//  - Rows written by others appear on requery(). Reading a row deleted by others is an Error.
//  - Finds look at the rows of the cursor that match its filter, in cursor order.
class Recordset {
public:
    Recordset(DatabasePtr db, const QString& table, const Criteria& filter = {},
              const Sort& order = {});
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    const QString& table() const { return table_; }
    Database& database() const { return *db_; }
    const TableLayout& layout() const { return layout_; }
    int fieldCount() const { return int(layout_.fields.size()); }

    // Navigation.
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    bool bof() const;
    bool eof() const;
    bool empty() const { return count_ == 0; }
    long long recordCount() const { return count_; }
    long long position() const { return pos_; }     // 0-based; -1 before first, count after last
    void moveTo(long long position);
    void requery();  // reloads the rows (after writes by others); keeps position when possible
    bool hasCurrent() const;           // on a row (not bof/eof, not deleted)
    long long currentId() const;       // rowid of the current row; Error when none

    // Fields of the current row (or of the edit buffer while adding/editing), read as select
    // reads them: a field that does not read as its kind is a DamagedFile, never 0 or no date.
    QVariant field(int pos) const;
    QString text(int pos) const { return asText(field(pos)); }
    double number(int pos) const { return asNumber(field(pos)); }
    long long integer(int pos) const { return asInteger(field(pos)); }
    QDate date(int pos) const;
    bool isNull(int pos) const { return field(pos).isNull(); }
    // Every field of the current row, as a row of the file (a position past its table's
    // fields is a DamagedFile).
    Row row() const;
    // Fields the caller is about to read row after row (the columns of a grid): rows read in
    // order come in blocks holding all of them from the first read on.
    void expectFields(const std::vector<int>& fields);
    // The count rows from first (positions) read now, in one block with the fields expected,
    // as a grid reads the rows it is about to show: reading their fields then costs nothing.
    void readAhead(long long first, long long count) const;

    // Writing: addNew() or edit(), setField()..., update(); cancelUpdate() drops the buffer.
    // An edit's update is guarded (Database::requireShown, in one transaction with the write,
    // a savepoint of the caller's): edit() expects the fields it writes to hold still what the
    // cursor read of them at edit; edit(shown) expects the current row to hold still what a
    // form showed of it (its values are the buffer: fields it does not hold read empty). A row
    // changed or deleted meanwhile is a RowChanged: nothing written, the buffer kept.
    void addNew();
    void edit();
    void edit(const ShownRow& shown);
    // The current row as a form shows it (every field), for edit(shown) later.
    ShownRow shown() const;
    void setField(int pos, const QVariant& value);   // Error when too wide for a text field
    void update();                                    // Error from the engine; buffer kept
    void cancelUpdate();
    bool editing() const { return mode_ != Mode::None; }
    void deleteCurrent();   // the cursor stays on no row until moved
    // The current row deleted as a form showed it (Database::removeShown): a row changed or
    // deleted meanwhile, or shown from another place than the current one, is a RowChanged and
    // nothing is deleted. Every delete of a row the clerk was shown goes so; the bare one is for
    // a step that reads and deletes the row in one transaction of its own.
    void deleteCurrent(const ShownRow& shown);

    // Finds in cursor order; on no match the position is unchanged and noMatch() is true.
    // Each find is at most one query: findNext/findPrevious with the criterion of the
    // previous find reuse its matches while nothing was written.
    bool findFirst(const Criteria& c);
    bool findNext(const Criteria& c);
    bool findPrevious(const Criteria& c);
    bool findLast(const Criteria& c);
    bool noMatch() const { return noMatch_; }

private:
    enum class Mode { None, Adding, Editing };
    enum class FindFrom { First, After, Before, Last };
    // A fetched row as the engine gave it: the bytes of its fetched fields one after another,
    // decoded only when a field is read (a list reads a few of a register's 58 fields).
    struct Raw {
        QByteArray bytes;
        std::vector<quint32> ends;   // end of each field in bytes
        std::vector<quint8> types;   // SQLITE_INTEGER .. SQLITE_NULL
        bool missing() const { return ends.empty(); }
    };
    QVariant decode(const Raw& raw, int pos) const;
    void load();
    // The rowids of the cursor's order (the first `limit` ones when limit > 0).
    std::vector<long long> readIds(const QString& where, const std::vector<QVariant>& params,
                                   long long limit, bool reversed = false) const;
    void loadRest() const;   // every rowid of the cursor, when only the first or last are read
    long long idAt(long long position) const;
    long long stamp() const;     // this program's writes and the file's data version
    unsigned version() const;    // the file's data version as of this connection's last read
    // The current row holding the given field (every field when -1), fetched when needed.
    const Raw& current(int field) const;
    void fetchRows(long long first, long long count, bool allFields) const;
    // Whether the rowids of positions first.. (count of them) run without a gap.
    bool consecutive(long long first, long long count) const;
    // One read transaction around the reads of a step, when the connection has none: begun or
    // not, and its end.
    bool beginReads() const;
    void endReads(bool begun) const noexcept;
    struct ReadsTogether {
        explicit ReadsTogether(const Recordset& rs) : rs(rs), begun(rs.beginReads()) {}
        ~ReadsTogether() { rs.endReads(begun); }
        ReadsTogether(const ReadsTogether&) = delete;
        ReadsTogether& operator=(const ReadsTogether&) = delete;
        const Recordset& rs;
        const bool begun;
    };
    void dropFetched() const;
    bool find(const Criteria& c, FindFrom from);
    long long positionOf(long long rowid) const;
    void leaveEdit();
    void changed();
    void forgetCurrent();   // the current row was deleted: the rows after it move up

    DatabasePtr db_;
    QString table_;
    QByteArray schema_;            // the file holding the table, for its data version
    Criteria filter_;
    Sort order_;
    TableLayout layout_;
    std::shared_ptr<const TableLayout> sharedLayout_;   // the same, for the rows it hands out
    QString from_;                 // quoted "schema"."table"
    mutable std::vector<long long> ids_;   // rowids in cursor order (the first ones until complete_)
    mutable std::vector<long long> last_;  // until complete_: the last rowids when read, backwards
    mutable bool complete_ = true;
    long long count_ = 0;                  // rows of the cursor
    unsigned countVersion_ = 0;            // version() when counted
    bool idsAscending_ = true;
    mutable std::vector<std::pair<long long, long long>> byId_;  // (rowid, position), sorted
    mutable std::vector<long long> placeOf_;   // or the position of rowid placeFrom_ + i (-1: none)
    mutable long long placeFrom_ = 0;
    void forgetPlaces() const;
    long long pos_ = -1;
    bool onDeleted_ = false;
    // Fetched rows: positions fetchedFrom_.. of the cursor (an empty row: deleted by others),
    // valid while this program has written nothing since.
    mutable long long fetchedFrom_ = 0;
    mutable std::vector<Raw> fetched_;
    mutable long long fetchedChanges_ = -1;  // write generation when fetched
    mutable long long lastRead_ = -2;
    mutable long long forwardEnd_ = -1;   // where the last block read forwards ended
    mutable long long block_ = 64;        // rows of that block
    mutable std::vector<int> fetchedColumn_;   // field -> place in a Raw, -1 when not fetched
    mutable std::vector<bool> asked_;          // fields read so far through this cursor
    mutable sqlite3_stmt* fetchOne_ = nullptr;    // one row, every field
    std::vector<QVariant> buffer_;
    std::vector<bool> dirty_;
    ShownRow expected_;            // what the edited row must still hold at update
    bool expectShown_ = false;     // edit(shown): the shown fields; edit(): the fields written
    Mode mode_ = Mode::None;
    bool noMatch_ = false;
    // Result of the last find: its query and values, the write stamp it was taken at, and the
    // matching positions in cursor order.
    QString findKey_;
    long long findStamp_ = -1;
    std::vector<long long> findHits_;
    bool findSorted_ = true;
};

}  // namespace db
