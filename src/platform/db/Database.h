#pragma once
// Databases as files: one SQLite file per database, whatever its extension. Tables are opened
// by name and their fields are read and written by position, as the forms expect.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <stdexcept>
#include <vector>

struct sqlite3;

namespace db {

// Every failure of the engine or of a layout rule (width, unknown table, no current row).
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

enum class FieldType {
    Text,      // width in characters (1..255)
    Memo,      // long text, no width
    Integer,   // whole number (64 bit)
    Double,    // floating point
    Currency,  // money, kept as a floating point number
    Bool,      // 0 / 1
    Date,      // stored as "YYYY-MM-DD", read back as QDate
    DateTime,  // stored as "YYYY-MM-DD HH:MM:SS", read back as QDateTime
};

struct FieldDef {
    QString name;
    FieldType type = FieldType::Text;
    int width = 50;  // only for Text
};

// A table's fields in their order; defined once per table, in the code that owns it.
struct TableLayout {
    QString name;
    std::vector<FieldDef> fields;
};

// One condition on one field, by position. Values are always bound parameters.
enum class Op { Eq, Ne, Lt, Le, Gt, Ge, Prefix, Contains, IsNull, NotNull, EqNoCase };
struct Cond {
    int field = 0;
    Op op = Op::Eq;
    QVariant value;
};
// All conditions must hold (AND). An empty criterion matches every row.
struct Criteria {
    std::vector<Cond> all;
    Criteria() = default;
    Criteria(std::initializer_list<Cond> c) : all(c) {}
    static Criteria eq(int field, const QVariant& v) { return {{field, Op::Eq, v}}; }
    static Criteria prefix(int field, const QString& v) { return {{field, Op::Prefix, v}}; }
    Criteria& and_(int field, Op op, const QVariant& v = {}) { all.push_back({field, op, v}); return *this; }
};

struct SortKey {
    int field = 0;
    bool descending = false;
};
using Sort = std::vector<SortKey>;

class Database;
using DatabasePtr = std::shared_ptr<Database>;

class Database : public std::enable_shared_from_this<Database> {
public:
    // Opens an existing database file (Error when it does not exist), or creates it when
    // create is true. Rollback journal and a busy timeout so that two programs can share it.
    static DatabasePtr open(const QString& path, bool create = false);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    QString path() const { return path_; }
    sqlite3* handle() const { return db_; }

    // Tables and their layouts.
    bool hasTable(const QString& table) const;
    QStringList tables() const;
    void createTable(const TableLayout& layout);  // Error when it exists already
    void dropTable(const QString& table);
    TableLayout layout(const QString& table) const;  // as created (names, types, widths)
    int fieldCount(const QString& table) const;

    // Reads and counts without a cursor.
    long long count(const QString& table, const Criteria& where = {}) const;
    // Rows of a table (all fields, by position) matching a criterion, in the given order
    // (order of addition when empty); limit < 0 means all.
    std::vector<std::vector<QVariant>> select(const QString& table, const Criteria& where = {},
                                              const Sort& order = {}, long long limit = -1) const;
    // Appends one row (values by position; missing trailing fields stay null). Returns rowid.
    long long insert(const QString& table, const std::vector<QVariant>& values);
    // Sets the given fields of every row matching the criterion; returns rows changed.
    long long update(const QString& table, const Criteria& where,
                     const std::vector<std::pair<int, QVariant>>& set);
    long long remove(const QString& table, const Criteria& where);

    // SQL written by the program itself (never built from typed or stored text); values bound.
    void exec(const QString& sql, const std::vector<QVariant>& params = {});
    std::vector<std::vector<QVariant>> query(const QString& sql,
                                             const std::vector<QVariant>& params = {}) const;

    // Other database files on this connection, so one transaction spans several files.
    // Tables of an attached file are named "alias.table" everywhere in this API.
    void attach(const QString& path, const QString& alias);
    void detach(const QString& alias);

    // Transactions nest: only the outermost begin/commit reaches the engine.
    void begin();
    void commit();
    void rollback();

    // Copies a whole database file (the rollback journal keeps the file whole).
    static void copyFile(const QString& from, const QString& to, bool overwrite = true);

private:
    explicit Database(const QString& path);
    QString path_;
    sqlite3* db_ = nullptr;
    int txDepth_ = 0;
    friend class Recordset;
};

// Commits on commit(); rolls back when it goes out of scope uncommitted.
class Transaction {
public:
    explicit Transaction(Database& db) : db_(db) { db_.begin(); }
    ~Transaction() { if (!done_) { try { db_.rollback(); } catch (...) {} } }
    void commit() { db_.commit(); done_ = true; }
private:
    Database& db_;
    bool done_ = false;
};

// Value conversions shared by the cursor and the callers.
QVariant toStored(const QVariant& v, FieldType type);     // QDate -> ISO text, bool -> 0/1 ...
QVariant fromStored(const QVariant& v, FieldType type);   // ISO text -> QDate/QDateTime ...
QString asText(const QVariant& v);    // null -> ""; numbers without a trailing ".0"; dates ISO
double asNumber(const QVariant& v);   // null or non-numeric -> 0
long long asInteger(const QVariant& v);

// A cursor over a table, as the forms' recordsets: rows in order of addition unless sorted,
// optionally filtered; a current row; an edit buffer for add/edit then update.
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
    bool empty() const { return ids_.empty(); }
    long long recordCount() const { return (long long)ids_.size(); }
    long long position() const { return pos_; }     // 0-based; -1 before first, count after last
    void moveTo(long long position);
    void requery();  // reloads the rows (after writes by others); keeps position when possible

    // Fields of the current row (or of the edit buffer while adding/editing).
    QVariant field(int pos) const;
    QString text(int pos) const { return asText(field(pos)); }
    double number(int pos) const { return asNumber(field(pos)); }
    long long integer(int pos) const { return asInteger(field(pos)); }
    QDate date(int pos) const;
    bool isNull(int pos) const { return field(pos).isNull(); }

    // Writing: addNew() or edit(), setField()..., update(); cancelUpdate() drops the buffer.
    void addNew();
    void edit();
    void setField(int pos, const QVariant& value);   // Error when too wide for a text field
    void update();                                    // Error from the engine; buffer kept
    void cancelUpdate();
    bool editing() const { return mode_ != Mode::None; }
    void deleteCurrent();   // the cursor stays on no row until moved

    // Finds in cursor order; on no match the position is unchanged and noMatch() is true.
    bool findFirst(const Criteria& c);
    bool findNext(const Criteria& c);
    bool findPrevious(const Criteria& c);
    bool findLast(const Criteria& c);
    bool noMatch() const { return noMatch_; }

private:
    enum class Mode { None, Adding, Editing };
    void load();
    void fetchCurrent() const;
    bool findFrom(const Criteria& c, long long start, int step);

    DatabasePtr db_;
    QString table_;
    Criteria filter_;
    Sort order_;
    TableLayout layout_;
    std::vector<long long> ids_;   // rowids in cursor order
    long long pos_ = -1;
    mutable long long cachedId_ = -1;
    mutable std::vector<QVariant> row_;
    std::vector<QVariant> buffer_;
    std::vector<bool> dirty_;
    Mode mode_ = Mode::None;
    bool noMatch_ = false;
};

}  // namespace db
