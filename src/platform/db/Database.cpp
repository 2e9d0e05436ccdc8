// A database file on one SQLite connection: tables by layout, rows by criteria, attached
// files, nested transactions and whole-file copies.
#include "platform/db/Database.h"
#include "platform/db/CopyInto.h"
#include "platform/db/Sql.h"
#include "platform/sys/Links.h"
#include "platform/sys/Paths.h"
#include "platform/sys/TakenFile.h"
#include "platform/sys/WholeFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryFile>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <typeinfo>

namespace db {

using sql::quoted;
using namespace Qt::StringLiterals;

namespace {

// Open connections of this program, so that a copy is refused while one of them is writing
// the file inside a transaction.
std::mutex& registryMutex() { static std::mutex m; return m; }
std::vector<Database*>& registry() { static std::vector<Database*> r; return r; }

QString canonicalOf(const QString& path) {
    const QFileInfo fi(path);
    if (fi.exists()) return fi.canonicalFilePath();
    const QString dir = QFileInfo(fi.absolutePath()).canonicalFilePath();
    return dir.isEmpty() ? fi.absoluteFilePath() : dir + u'/' + fi.fileName();
}

constexpr size_t kStatementCacheLimit = 256;

// A double-quoted name is always a name: a missing column is an error, never read as a text
// of its own name (the engine's old leniency, switched off on every connection).
void strictQuotes(sqlite3* h) {
    sqlite3_db_config(h, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(h, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
}

// ucase(x): see upperText. Plain ASCII, by far the most common text, is turned without
// leaving the engine's bytes.
void ucase(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto* text = sqlite3_value_text(argv[0]);
    const int n = sqlite3_value_bytes(argv[0]);
    if (!text) {
        sqlite3_result_null(ctx);
        return;
    }
    bool ascii = true;
    for (int i = 0; i < n && ascii; ++i) ascii = text[i] < 0x80;
    if (ascii) {
        QByteArray out(reinterpret_cast<const char*>(text), n);
        for (char& c : out)
            if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        sqlite3_result_text(ctx, out.constData(), int(out.size()), SQLITE_TRANSIENT);
        return;
    }
    const QByteArray out = upperText(QString::fromUtf8(reinterpret_cast<const char*>(text), n)).toUtf8();
    sqlite3_result_text(ctx, out.constData(), int(out.size()), SQLITE_TRANSIENT);
}

// The change counter of a file's header (4 bytes at offset 24), which every commit that writes
// the file raises, read from the file as it lies on disk (through the engine's file, without
// its lock); -1 when it cannot be read.
long long headerCounter(sqlite3* h, const char* schema) {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(h, schema, SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
        !file->pMethods)
        return -1;
    unsigned char b[4] = {0, 0, 0, 0};
    if (file->pMethods->xRead(file, b, 4, 24) != SQLITE_OK) return -1;
    return (static_cast<long long>(b[0]) << 24) | (static_cast<long long>(b[1]) << 16) |
           (static_cast<long long>(b[2]) << 8) | b[3];
}

const char kLost[] = "Transaksi sudah dibatalkan oleh database; tidak ada yang tersimpan";

// Whether the journal beside a database file is one the engine plays back before the file is
// read again (as the engine judges it): there, not emptied, and either of one file or naming a
// super-journal that is still there. A journal whose super-journal is gone belongs to a
// transaction over several files that passed its commit point: the file stands as written.
bool journalToPlayBack(const QString& file) {
    QFile j(file + QStringLiteral("-journal"));
    if (!j.open(QIODevice::ReadOnly)) return false;
    const qint64 size = j.size();
    const QByteArray first = j.read(1);
    if (first.isEmpty() || first[0] == 0) return false;
    // The super-journal's name closes the journal: the name, its length and checksum (4 bytes
    // each, big-endian), then the journal's magic.
    static const unsigned char magic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
    if (size < 16 || !j.seek(size - 16)) return true;
    const QByteArray tail = j.read(16);
    if (tail.size() != 16 || std::memcmp(tail.constData() + 8, magic, 8) != 0) return true;
    const auto be32 = [&](int at) {
        const auto* b = reinterpret_cast<const unsigned char*>(tail.constData() + at);
        return (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]);
    };
    const quint32 length = be32(0);
    quint32 sum = be32(4);
    if (length == 0 || length > size - 16 || !j.seek(size - 16 - length)) return true;
    const QByteArray name = j.read(length);
    if (name.size() != int(length)) return true;
    for (const char c : name) sum -= quint32(static_cast<signed char>(c));
    if (sum != 0) return true;   // no name after all (the engine reads it so too)
    return QFileInfo::exists(QFile::decodeName(name));
}

}  // namespace

QString upperText(const QString& s) { return s.toUpper(); }

CommitUnknown::CommitUnknown(const QString& reason)
    : Error(QStringLiteral("Data mungkin sudah tersimpan, tetapi penyimpanannya gagal di akhir (%1). "
                           "Periksa dulu apakah data itu sudah ada sebelum memasukkannya lagi.")
                .arg(reason)),
      reason_(reason) {}

QString failureText(const QString& lead, const std::exception& e) { return failureText(FailureWords{lead}, e); }

QString failureText(const FailureWords& words, const std::exception& e) {
    if (const auto* unsure = dynamic_cast<const CommitUnknown*>(&e)) return unsure->message() + words.unsure;
    return words.lead + QString::fromUtf8(e.what()) + words.tail;
}

QString failureText(const FailureWords& words, const std::exception_ptr& failure) {
    try {
        if (failure) std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return failureText(words, e);
    } catch (...) {
    }
    return words.lead + words.tail;
}

bool mayHaveWritten(const std::exception& e) { return dynamic_cast<const CommitUnknown*>(&e) != nullptr; }

std::function<bool(const QString&)> copyWriter(const QString& from, std::exception_ptr& failed) {
    return [from, &failed](const QString& path) {
        try {
            Database::copyFile(from, path, true);
            return true;
        } catch (...) {
            failed = std::current_exception();
            return false;
        }
    };
}

void throwCopyFailure(const std::exception_ptr& failed, const sys::TakenFile& made) {
    try {
        std::rethrow_exception(failed);
    } catch (const Error& e) {
        // A file in use, damaged or unreadable is the source, named already as the clerk knows it.
        if (typeid(e) != typeid(Error)) throw;
        throw Error(made.named(QString::fromUtf8(e.what())));
    }
}

struct Database::Private {
    // The change counter of each file of the connection as the outermost transaction began
    // (the files locked already): a failed commit is told by what it left in them.
    std::vector<std::pair<QByteArray, long long>> counters;
    QHash<QString, sqlite3_stmt*> statements;      // by SQL text, reset between uses
    // By lower-case "schema.table"; shared with the rows read from the table.
    std::map<QString, std::shared_ptr<const TableLayout>> layouts;
    std::map<QString, QString> columnLists;        // quoted fields, as layouts
    std::map<QString, QString> attached;           // lower-case alias -> canonical path
    QHash<QString, Target> targets;                // table name as asked -> its target
    QHash<QString, QString> inserts;               // "schema.table#fields" -> INSERT text
    QString canonical;

    void clearStatements() {
        for (sqlite3_stmt* st : std::as_const(statements)) sqlite3_finalize(st);
        statements.clear();
    }
};

Database::Database(const QString& path) : path_(path), d_(std::make_unique<Private>()) {}

Database::~Database() {
    {
        std::lock_guard lock(registryMutex());
        auto& r = registry();
        r.erase(std::remove(r.begin(), r.end(), this), r.end());
    }
    d_->clearStatements();
    if (db_) sqlite3_close_v2(db_);
}

namespace {
std::atomic<int> busyWait{Database::busyTimeoutMs};
}  // namespace

int Database::busyTimeout() { return busyWait.load(); }
void Database::setBusyTimeout(int ms) {
    busyWait.store(ms < 0 ? 0 : ms);
    std::lock_guard lock(registryMutex());
    for (Database* d : registry()) sqlite3_busy_timeout(d->db_, busyWait.load());
}

DatabasePtr Database::open(const QString& path, bool create) {
    const QFileInfo fi(path);
    if (fi.exists() && !fi.isFile())
        throw Error(QStringLiteral("Bukan berkas database: %1").arg(path));
    if (!create && !fi.exists())
        throw Error(QStringLiteral("Berkas database tidak ditemukan: %1").arg(sys::shownPath(path)));
    DatabasePtr d(new Database(path));
    // One connection serves one thread: no locking of the connection on every call.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &d->db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        // The header the engine reads as it opens, refused by the disk.
        if (sql::readFailed(d->db_ ? sqlite3_extended_errcode(d->db_) : rc)) throw Unreadable(fi.fileName());
        const QString msg = d->db_ ? QString::fromUtf8(sqlite3_errmsg(d->db_))
                                   : QString::fromUtf8(sqlite3_errstr(rc));
        throw Error(QStringLiteral("%1: %2").arg(path, msg));
    }
    sqlite3_busy_timeout(d->db_, busyTimeout());
    strictQuotes(d->db_);
    sqlite3_create_function_v2(d->db_, "ucase", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                               nullptr, &ucase, nullptr, nullptr, nullptr);
    try {
        d->execPlain("PRAGMA journal_mode=DELETE");
        // A register of 100,000 residents is some 60 MB: a larger page cache than the
        // default 2 MB keeps its indexes in memory.
        d->execPlain("PRAGMA cache_size=-16000");
        // Reads the header now, so that a file that is no database fails at open.
        d->execPlain("SELECT count(*) FROM sqlite_master");
    } catch (const FileInUse&) {
        throw FileInUse(fi.fileName());
    } catch (const DamagedFile& e) {
        throw DamagedFile(fi.fileName(), e.missing());   // no database: told as a damaged file
    } catch (const Unreadable&) {
        throw;   // names the file already
    } catch (const Error& e) {
        throw Error(QStringLiteral("%1: %2").arg(path, e.message()));
    }
    d->d_->canonical = canonicalOf(path);
    std::lock_guard lock(registryMutex());
    registry().push_back(d.get());
    return d;
}

bool Database::transactionLost() const { return txDepth_ > 0 && sqlite3_get_autocommit(db_); }

void Database::refuseWhenLost() const {
    if (transactionLost()) throw Error(QString::fromUtf8(kLost));
}

void Database::execPlain(const char* text) {
    refuseWhenLost();
    sql::wrote();
    char* err = nullptr;
    if (const int rc = sqlite3_exec(db_, text, nullptr, nullptr, &err); rc != SQLITE_OK) {
        const QString msg = QString::fromUtf8(err ? err : sqlite3_errmsg(db_));
        sqlite3_free(err);
        sql::failWith(db_, sqlite3_extended_errcode(db_), msg);
    }
}

sqlite3_stmt* Database::statement(const QString& text) const {
    refuseWhenLost();
    if (sqlite3_stmt* st = d_->statements.value(text)) return st;
    if (size_t(d_->statements.size()) >= kStatementCacheLimit) d_->clearStatements();
    const QByteArray utf8 = text.toUtf8();
    sqlite3_stmt* st = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v3(db_, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT,
                           &st, &tail) != SQLITE_OK)
        sql::fail(db_);
    if (!st) throw Error(QStringLiteral("perintah SQL kosong"));
    if (tail && !QByteArray(tail).trimmed().isEmpty()) {
        sqlite3_finalize(st);
        throw Error(QStringLiteral("satu perintah SQL saja bila memakai parameter"));
    }
    d_->statements.insert(text, st);
    return st;
}

Database::Target Database::target(const QString& table) const {
    // Asked several times by every read: worked out once per name (attaching and detaching
    // change what an "alias.table" name means, and forget them).
    if (const auto it = d_->targets.constFind(table); it != d_->targets.cend()) return *it;
    Target t;
    t.schema = QStringLiteral("main");
    t.table = table;
    const qsizetype dot = table.indexOf(u'.');
    if (dot > 0) {
        const QString prefix = table.left(dot).toLower();
        if (prefix == u"main" || prefix == u"temp" || d_->attached.count(prefix)) {
            t.schema = table.left(dot);
            t.table = table.mid(dot + 1);
        }
    }
    t.from = quoted(t.schema) + u'.' + quoted(t.table);
    t.key = t.schema.toLower() + u'.' + t.table.toLower();
    if (d_->targets.size() > 4096) d_->targets.clear();   // names made up by callers stay few
    d_->targets.insert(table, t);
    return t;
}

QString Database::fileOf(const QString& schema) const {
    const QString key = schema.toLower();
    if (key == u"main") return path_;
    const auto it = d_->attached.find(key);
    return it != d_->attached.end() ? it->second : schema;
}

const TableLayout& Database::cachedLayout(const QString& table) const {
    return *sharedLayout(table);
}

std::shared_ptr<const TableLayout> Database::sharedLayout(const QString& table) const {
    const Target t = target(table);
    auto it = d_->layouts.find(t.key);
    if (it != d_->layouts.end()) return it->second;
    TableLayout layout;
    layout.name = t.table;
    {
        sql::Use use(statement(QStringLiteral("SELECT name, type FROM pragma_table_info(?, ?) ORDER BY cid")));
        sql::bindAll(db_, use.get(), {t.table, t.schema});
        while (sql::step(db_, use.get()))
            layout.fields.push_back(sql::parseDeclared(sql::column(use.get(), 0).toString(),
                                                       sql::column(use.get(), 1).toString()));
    }
    layout.file = fileOf(t.schema);
    if (layout.fields.empty())
        throw DamagedFile(QFileInfo(layout.file).fileName(),
                          QStringLiteral("tabel \"%1\" tidak ada").arg(t.table));
    return d_->layouts.emplace(t.key, std::make_shared<const TableLayout>(std::move(layout)))
        .first->second;
}

const QString& Database::columnList(const QString& table) const {
    const TableLayout& l = cachedLayout(table);
    const QString key = target(table).key;
    auto it = d_->columnLists.find(key);
    if (it != d_->columnLists.end()) return it->second;
    QStringList cols;
    for (const FieldDef& f : l.fields) cols << quoted(f.name);
    return d_->columnLists.emplace(key, cols.join(u',')).first->second;
}

bool Database::hasTable(const QString& table) const {
    const Target t = target(table);
    sql::Use use(statement(QStringLiteral("SELECT 1 FROM %1.sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE")
                               .arg(quoted(t.schema))));
    sql::bindAll(db_, use.get(), {t.table});
    return sql::step(db_, use.get());
}

QStringList Database::tables(const QString& alias) const {
    const QString schema = alias.isEmpty() ? QStringLiteral("main") : alias;
    sql::Use use(statement(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' "
                                          "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid")
                               .arg(quoted(schema))));
    QStringList names;
    while (sql::step(db_, use.get())) names << sql::column(use.get(), 0).toString();
    return names;
}

namespace {

// A field as CREATE TABLE and ADD COLUMN declare it: its type, and for text its width as a
// CHECK, so that any program writing the file is held to it.
QString columnDefinition(const TableLayout& layout, const FieldDef& f) {
    if (f.name.trimmed().isEmpty())
        throw Error(QStringLiteral("Tabel \"%1\": nama field kosong").arg(layout.name));
    QString col = quoted(f.name) + u' ' + sql::declaredType(f);
    if (f.type == FieldType::Text) {
        if (f.width < 1)
            throw Error(QStringLiteral("Isian \"%1\": lebar teks harus 1 atau lebih").arg(f.name));
        col += QStringLiteral(" CHECK (length(%1) <= %2)").arg(quoted(f.name)).arg(f.width);
    }
    return col;
}

}  // namespace

void Database::createTable(const TableLayout& layout) {
    if (layout.fields.empty())
        throw Error(QStringLiteral("Tabel \"%1\" tanpa field").arg(layout.name));
    const Target t = target(layout.name);
    QStringList cols;
    for (const FieldDef& f : layout.fields) cols << columnDefinition(layout, f);
    const QString text = QStringLiteral("CREATE TABLE %1 (%2)").arg(t.from, cols.join(QStringLiteral(", ")));
    d_->layouts.erase(t.key);
    d_->columnLists.erase(t.key);
    d_->inserts.clear();
    execPlain(text.toUtf8().constData());
}

void Database::addMissingFields(const TableLayout& expected) {
    const size_t have = cachedLayout(expected.name).fields.size();
    if (have >= expected.fields.size()) return;
    const Target t = target(expected.name);
    const auto forget = [this, &t] {
        d_->layouts.erase(t.key);
        d_->columnLists.erase(t.key);
        d_->inserts.clear();
        d_->clearStatements();
    };
    begin();
    try {
        for (size_t i = have; i < expected.fields.size(); ++i) {
            const QString text = QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
                                     .arg(t.from, columnDefinition(expected, expected.fields[i]));
            execPlain(text.toUtf8().constData());
        }
        commit();
    } catch (...) {
        rollback();
        forget();
        throw;
    }
    forget();
}

void Database::dropTable(const QString& table) {
    const Target t = target(table);
    d_->layouts.erase(t.key);
    d_->columnLists.erase(t.key);
    d_->inserts.clear();
    d_->clearStatements();
    execPlain(QStringLiteral("DROP TABLE %1").arg(t.from).toUtf8().constData());
}

TableLayout Database::layout(const QString& table) const { return cachedLayout(table); }

int Database::fieldCount(const QString& table) const {
    return int(cachedLayout(table).fields.size());
}

FieldDef Database::field(const QString& table, int pos) const { return cachedLayout(table).at(pos); }

void Database::require(const TableLayout& expected) const {
    const TableLayout& l = cachedLayout(expected.name);
    if (!expected.fields.empty()) l.at(int(expected.fields.size()) - 1);
}

void Database::createIndex(const QString& table, int field, bool unique) {
    const Target t = target(table);
    const FieldDef f = cachedLayout(table).at(field);
    const bool textual = f.type == FieldType::Text || f.type == FieldType::Memo;
    const QString name = QStringLiteral("ix %1 %2").arg(t.table, f.name);
    {
        // There already (the commonest case): asked without compiling a statement that writes.
        sql::Use use(statement(
            QStringLiteral("SELECT 1 FROM %1.sqlite_master WHERE type = 'index' AND name = ?").arg(quoted(t.schema))));
        sql::bindAll(db_, use.get(), {name});
        if (sql::step(db_, use.get())) return;
    }
    const QString text = QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2.%3 ON %4 (%5%6)")
                             .arg(unique ? QStringLiteral("UNIQUE ") : QString(), quoted(t.schema),
                                  quoted(name), quoted(t.table), quoted(f.name),
                                  textual ? QStringLiteral(" COLLATE NOCASE") : QString());
    execPlain(text.toUtf8().constData());
}

long long Database::count(const QString& table, const Criteria& where) const {
    const TableLayout& l = cachedLayout(table);
    std::vector<QVariant> params;
    const QString w = sql::where(l, where, params);
    QString text = QStringLiteral("SELECT count(*) FROM ") + target(table).from;
    if (!w.isEmpty()) text += QStringLiteral(" WHERE ") + w;
    sql::Use use(statement(text));
    sql::bindAll(db_, use.get(), params);
    sql::step(db_, use.get());
    return sqlite3_column_int64(use.get(), 0);
}

bool Database::holdsEveryRow(const QString& table, const Criteria& c) const {
    if (!c.all.empty() || !c.rows || c.rows->runs().size() != 1) return false;
    const auto [first, last] = c.rows->runs().front();
    const QString from = target(table).from;
    // Apart: the engine looks up one end of the key for a bare min() or max() only.
    const auto end = [&](const char* what, long long& out) {
        sql::Use use(statement(QStringLiteral("SELECT %1(rowid) FROM ").arg(QLatin1String(what)) + from));
        if (!sql::step(db_, use.get()) || sqlite3_column_type(use.get(), 0) == SQLITE_NULL) return false;
        out = sqlite3_column_int64(use.get(), 0);
        return true;
    };
    long long lowest = 0, highest = 0;
    return end("min", lowest) && end("max", highest) && lowest >= first && highest <= last;
}

Rows Database::select(const QString& table, const Criteria& where, const Sort& order,
                      long long limit) const {
    const auto shared = sharedLayout(table);
    const TableLayout& l = *shared;
    std::vector<QVariant> params;
    const QString w = sql::where(l, where, params);
    QString text = QStringLiteral("SELECT %1 FROM %2").arg(columnList(table), target(table).from);
    if (!w.isEmpty()) text += QStringLiteral(" WHERE ") + w;
    text += QStringLiteral(" ORDER BY ") + sql::orderBy(l, order);
    if (limit >= 0) {
        text += QStringLiteral(" LIMIT ?");
        params.push_back(qlonglong(limit));
    }
    sql::Use use(statement(text));
    sql::bindAll(db_, use.get(), params);
    Rows rows;
    const int n = int(l.fields.size());
    while (sql::step(db_, use.get())) {
        std::vector<QVariant> row(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) row[size_t(i)] = sql::typedColumn(use.get(), i, l, i);
        rows.push_back(Row(std::move(row), shared));
    }
    return rows;
}

std::optional<std::pair<long long, Row>> Database::first(const QString& table, const Criteria& where,
                                                         const Sort& order) const {
    const auto shared = sharedLayout(table);
    const TableLayout& l = *shared;
    std::vector<QVariant> params;
    const QString w = sql::where(l, where, params);
    const QString& cols = columnList(table);
    const QString from = target(table).from;
    const QString by = sql::orderBy(l, order);
    QString text;
    text.reserve(cols.size() + from.size() + w.size() + by.size() + 48);
    text += u"SELECT rowid, "_s + cols + u" FROM "_s + from;
    if (!w.isEmpty()) text += u" WHERE "_s + w;
    text += u" ORDER BY "_s + by + u" LIMIT 1"_s;
    sql::Use use(statement(text));
    sql::bindAll(db_, use.get(), params);
    if (!sql::step(db_, use.get())) return std::nullopt;
    const int n = int(l.fields.size());
    std::vector<QVariant> row(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        row[size_t(i)] = sql::typedColumn(use.get(), i + 1, l, i);
    return std::make_pair((long long)sqlite3_column_int64(use.get(), 0), Row(std::move(row), shared));
}

long long Database::insert(const QString& table, const std::vector<QVariant>& values) {
    const TableLayout& l = cachedLayout(table);
    if (!values.empty() && !l.file.isEmpty()) l.at(int(values.size()) - 1);  // a shorter table: damaged
    if (values.size() > l.fields.size())
        throw Error(QStringLiteral("Tabel \"%1\" punya %2 field, diberi %3 nilai")
                        .arg(table).arg(l.fields.size()).arg(values.size()));
    std::vector<QVariant> params;
    params.reserve(values.size());
    for (size_t i = 0; i < values.size(); ++i) params.push_back(sql::storedFor(l.fields[i], values[i]));
    // The statement text is made once per table and number of values: imports add many rows.
    const Target t = target(table);
    const QString key = t.key + u'#' + QString::number(values.size());
    QString text = d_->inserts.value(key);
    if (text.isEmpty()) {
        QStringList cols, marks;
        for (size_t i = 0; i < values.size(); ++i) {
            cols << quoted(l.fields[i].name);
            marks << QStringLiteral("?");
        }
        text = values.empty()
            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(t.from)
            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(t.from, cols.join(u','), marks.join(u','));
        d_->inserts.insert(key, text);
    }
    sql::wrote();
    sql::Use use(statement(text));
    sql::bindAll(db_, use.get(), params);
    sql::step(db_, use.get());
    return sqlite3_last_insert_rowid(db_);
}

long long Database::update(const QString& table, const Criteria& where,
                           const std::vector<std::pair<int, QVariant>>& set) {
    if (set.empty()) return 0;
    const TableLayout& l = cachedLayout(table);
    std::vector<QVariant> params;
    QStringList assigns;
    for (const auto& [pos, value] : set) {
        const FieldDef& f = l.at(pos);
        assigns << quoted(f.name) + QStringLiteral(" = ?");
        params.push_back(sql::storedFor(f, value));
    }
    const QString w = sql::where(l, where, params);
    QString text = QStringLiteral("UPDATE %1 SET %2").arg(target(table).from, assigns.join(u','));
    if (!w.isEmpty()) text += QStringLiteral(" WHERE ") + w;
    sql::wrote();
    sql::Use use(statement(text));
    sql::bindAll(db_, use.get(), params);
    sql::step(db_, use.get());
    return sqlite3_changes64(db_);
}

long long Database::remove(const QString& table, const Criteria& where) {
    const TableLayout& l = cachedLayout(table);
    std::vector<QVariant> params;
    const QString w = sql::where(l, where, params);
    QString text = QStringLiteral("DELETE FROM ") + target(table).from;
    if (!w.isEmpty()) text += QStringLiteral(" WHERE ") + w;
    sql::wrote();
    sql::Use use(statement(text));
    sql::bindAll(db_, use.get(), params);
    sql::step(db_, use.get());
    return sqlite3_changes64(db_);
}

void Database::exec(const QString& text, const std::vector<QVariant>& params) {
    // Code-written SQL may change tables: layouts are read again.
    d_->layouts.clear();
    d_->columnLists.clear();
    d_->inserts.clear();
    sql::wrote();
    if (params.empty()) {
        refuseWhenLost();
        const QByteArray utf8 = text.toUtf8();
        const char* rest = utf8.constData();
        while (rest && *rest) {
            sqlite3_stmt* st = nullptr;
            const char* tail = nullptr;
            if (sqlite3_prepare_v2(db_, rest, -1, &st, &tail) != SQLITE_OK) sql::fail(db_);
            if (!st) break;  // only spaces or comments left
            int rc;
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) {}
            if (rc != SQLITE_DONE) {
                const QString msg = QString::fromUtf8(sqlite3_errmsg(db_));
                const int code = sqlite3_extended_errcode(db_);
                sqlite3_finalize(st);
                sql::failWith(db_, code, msg);
            }
            sqlite3_finalize(st);
            rest = tail;
        }
        return;
    }
    sql::wrote();
    sql::Use use(statement(text));
    sql::bindAll(db_, use.get(), params);
    while (sql::step(db_, use.get())) {}
}

std::vector<std::vector<QVariant>> Database::query(const QString& text,
                                                   const std::vector<QVariant>& params) const {
    sql::Use use(statement(text));
    if (!sqlite3_stmt_readonly(use.get())) sql::wrote();
    sql::bindAll(db_, use.get(), params);
    std::vector<std::vector<QVariant>> rows;
    const int n = sqlite3_column_count(use.get());
    while (sql::step(db_, use.get())) {
        std::vector<QVariant> row(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) row[size_t(i)] = sql::column(use.get(), i);
        rows.push_back(std::move(row));
    }
    return rows;
}

long long Database::sameRows(const QString& left, const std::vector<QVariant>& leftParams,
                             const QString& right, const std::vector<QVariant>& rightParams) const {
    sql::Use a(statement(left));
    sql::Use b(statement(right));
    sql::bindAll(db_, a.get(), leftParams);
    sql::bindAll(db_, b.get(), rightParams);
    sqlite3_stmt* x = a.get();
    sqlite3_stmt* y = b.get();
    const int n = sqlite3_column_count(x);
    if (n != sqlite3_column_count(y)) return -1;
    long long rows = 0;
    for (;;) {
        const bool more = sql::step(db_, x);
        if (more != sql::step(db_, y)) return -1;
        if (!more) return rows;
        for (int i = 0; i < n; ++i) {
            const int kind = sqlite3_column_type(x, i);
            const int other = sqlite3_column_type(y, i);
            if (kind != other) {
                // A whole number kept as a real (or the other way round) is the same number.
                const auto numeric = [](int k) { return k == SQLITE_INTEGER || k == SQLITE_FLOAT; };
                if (numeric(kind) && numeric(other) &&
                    sqlite3_column_double(x, i) == sqlite3_column_double(y, i))
                    continue;
                return -1;
            }
            switch (kind) {
            case SQLITE_INTEGER:
                if (sqlite3_column_int64(x, i) != sqlite3_column_int64(y, i)) return -1;
                break;
            case SQLITE_FLOAT:
                if (sqlite3_column_double(x, i) != sqlite3_column_double(y, i)) return -1;
                break;
            case SQLITE_TEXT:
            case SQLITE_BLOB: {
                const void* p = kind == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(x, i))
                                                    : sqlite3_column_blob(x, i);
                const int bytes = sqlite3_column_bytes(x, i);
                const void* q = kind == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(y, i))
                                                    : sqlite3_column_blob(y, i);
                if (bytes != sqlite3_column_bytes(y, i) || (bytes > 0 && std::memcmp(p, q, size_t(bytes)) != 0))
                    return -1;
                break;
            }
            default:
                break;   // both empty
            }
        }
        ++rows;
    }
}

long long Database::changes() const { return sqlite3_changes64(db_); }

long long Database::changeStamp() const {
    // The file change counter of the header (4 bytes at offset 24), which every commit to the
    // file raises, whichever connection or program made it. It is read straight from the file,
    // without taking the file's lock as a statement would: a form asks it at every record it
    // shows. A counter read while another program is writing only makes the reader read its
    // rows (under the lock) once more. With it the write generation of this program.
    if (const long long counter = headerCounter(db_, "main"); counter >= 0)
        return sql::writeGeneration() * 4294967296LL + counter;
    // A file not yet holding a header: data_version changes when another connection (of any
    // program) committed to the file.
    sql::Use use(statement(QStringLiteral("PRAGMA main.data_version")));
    sql::step(db_, use.get());
    return -(sql::writeGeneration() * 4294967296LL + sqlite3_column_int64(use.get(), 0)) - 1;
}

void Database::attach(const QString& path, const QString& alias) {
    if (alias.trimmed().isEmpty()) throw Error(QStringLiteral("Nama alias kosong"));
    const QFileInfo fi(path);
    if (!fi.isFile()) throw Error(QStringLiteral("Berkas database tidak ditemukan: %1").arg(sys::shownPath(path)));
    refuseWhenLost();
    {
        sqlite3_stmt* st = nullptr;
        const QByteArray text = QStringLiteral("ATTACH DATABASE ? AS %1").arg(quoted(alias)).toUtf8();
        if (sqlite3_prepare_v2(db_, text.constData(), -1, &st, nullptr) != SQLITE_OK) sql::fail(db_);
        const QByteArray p = path.toUtf8();
        sqlite3_bind_text(st, 1, p.constData(), int(p.size()), SQLITE_TRANSIENT);
        const int rc = sqlite3_step(st);
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) {
            const int code = sqlite3_extended_errcode(db_);
            const QString msg = QString::fromUtf8(sqlite3_errmsg(db_));
            const int primary = code & 0xFF;
            if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) throw FileInUse(fi.fileName());
            if (sql::readFailed(code)) throw Unreadable(fi.fileName());
            if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) sql::failOnFile(path, code);
            throw Error(QStringLiteral("%1: %2").arg(path, msg));
        }
    }
    try {
        execPlain(QStringLiteral("PRAGMA %1.journal_mode=DELETE").arg(quoted(alias)).toUtf8().constData());
        execPlain(QStringLiteral("SELECT count(*) FROM %1.sqlite_master").arg(quoted(alias)).toUtf8().constData());
    } catch (const Error& e) {
        try { execPlain(QStringLiteral("DETACH DATABASE %1").arg(quoted(alias)).toUtf8().constData()); } catch (...) {}
        // No database, or locked by another program: told by its own name.
        if (dynamic_cast<const FileInUse*>(&e)) throw FileInUse(fi.fileName());
        if (dynamic_cast<const Unreadable*>(&e)) throw;
        if (const auto* damaged = dynamic_cast<const DamagedFile*>(&e))
            throw DamagedFile(fi.fileName(), damaged->missing());
        throw Error(QStringLiteral("%1: %2").arg(path, e.message()));
    }
    d_->attached[alias.toLower()] = canonicalOf(path);
    d_->targets.clear();
    d_->layouts.clear();
    d_->columnLists.clear();
    d_->inserts.clear();
}

void Database::detach(const QString& alias) {
    d_->clearStatements();  // none may keep the file in use
    execPlain(QStringLiteral("DETACH DATABASE %1").arg(quoted(alias)).toUtf8().constData());
    d_->attached.erase(alias.toLower());
    d_->targets.clear();
    d_->layouts.clear();
    d_->columnLists.clear();
    d_->inserts.clear();
}

bool Database::isAttached(const QString& alias) const { return d_->attached.count(alias.toLower()) > 0; }

void Database::begin() {
    if (txDepth_ == 0) {
        execPlain("BEGIN IMMEDIATE");
        // Every file is locked now, each journal left by another program played back: what the
        // files hold is what this transaction starts from.
        d_->counters.clear();
        for (int i = 0; const char* schema = sqlite3_db_name(db_, i); ++i) {
            const char* file = sqlite3_db_filename(db_, schema);
            if (i == 1 || !file || !*file) continue;   // temp, or a database in memory
            d_->counters.emplace_back(QByteArray(schema), headerCounter(db_, schema));
        }
    } else {
        execPlain(QStringLiteral("SAVEPOINT rk%1").arg(txDepth_).toUtf8().constData());
    }
    ++txDepth_;
}

bool Database::wroteSinceBegin() {
    // Under one read of every file (which plays back a journal the failed commit left to be
    // played back), each counter against the one at begin. A counter that moved may be another
    // program's commit made since the failure: told as unknown, never as nothing written.
    bool wrote = false;
    try {
        execPlain("BEGIN");
        for (const auto& [schema, before] : d_->counters) {
            execPlain(("SELECT 1 FROM " + quoted(QString::fromUtf8(schema)).toUtf8() + ".sqlite_master LIMIT 1")
                          .constData());
            const long long now = headerCounter(db_, schema.constData());
            wrote = wrote || now != before;   // -1 before: a file still empty at begin
        }
        execPlain("COMMIT");
    } catch (const Error&) {
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        // Not read back: the disk refuses to play back the journal the commit left, say. While
        // that journal waits beside its file, and no program holds the file to write it (whose
        // journal it would be), nothing of the transaction stands in any of its files: a commit
        // over several files passed its point only once its super-journal was gone.
        for (const auto& entry : d_->counters) {
            const char* file = sqlite3_db_filename(db_, entry.first.constData());
            if (!file || !*file || !journalToPlayBack(QString::fromUtf8(file))) continue;
            sqlite3_file* handle = nullptr;
            int held = 1;
            if (sqlite3_file_control(db_, entry.first.constData(), SQLITE_FCNTL_FILE_POINTER, &handle) ==
                    SQLITE_OK &&
                handle && handle->pMethods)
                handle->pMethods->xCheckReservedLock(handle, &held);
            if (!held) return false;
        }
        return true;
    }
    return wrote;
}

void Database::commit() {
    if (txDepth_ == 0) throw Error(QStringLiteral("Tidak ada transaksi yang terbuka"));
    if (txDepth_ == 1) {
        if (sqlite3_get_autocommit(db_)) {
            // The engine ended the transaction itself after an error: nothing was written.
            txDepth_ = 0;
            throw Error(QString::fromUtf8(kLost));
        }
        try {
            execPlain("COMMIT");
        } catch (const Error& e) {
            // Still open (busy): nothing written, the caller rolls back. Ended by the engine:
            // the files say whether it got as far as writing the rows.
            if (!sqlite3_get_autocommit(db_)) throw;
            txDepth_ = 0;
            // Why, in the office's words: what kept the disk from writing, else the message.
            const sys::WriteFault fault = sql::writeFault(sqlite3_extended_errcode(db_), sqlite3_system_errno(db_));
            const QString reason = fault == sys::WriteFault::None ? e.message()
                                                                  : sys::WriteFailure{fault, path()}.reason();
            if (wroteSinceBegin()) throw CommitUnknown(reason);
            throw;
        }
    } else {
        execPlain(QStringLiteral("RELEASE rk%1").arg(txDepth_ - 1).toUtf8().constData());
    }
    --txDepth_;
}

void Database::rollback() {
    if (txDepth_ == 0) return;
    if (txDepth_ == 1) {
        txDepth_ = 0;
        if (!sqlite3_get_autocommit(db_)) execPlain("ROLLBACK");
        return;
    }
    --txDepth_;
    if (sqlite3_get_autocommit(db_)) { txDepth_ = 0; return; }
    const QByteArray name = QStringLiteral("rk%1").arg(txDepth_).toUtf8();
    execPlain(("ROLLBACK TO " + name + "; RELEASE " + name).constData());
}

void Database::copyFile(const QString& from, const QString& to, bool overwrite, sys::WriteFailure* refused) {
    // Never from or through a link (sys/Links.h).
    if (const sys::WriteFailure link = sys::linkInCopy(from, to)) {
        if (refused) *refused = link;
        throw Error(link.reason());
    }
    const QFileInfo fi(from);
    if (!fi.isFile()) throw Error(QStringLiteral("Berkas database tidak ditemukan: %1").arg(sys::shownPath(from)));
    const QString src = canonicalOf(from);
    const QString dst = canonicalOf(to);
    if (src == dst) throw Error(QStringLiteral("Berkas tidak dapat disalin ke dirinya sendiri: %1").arg(sys::shownPath(from)));
    const QFileInfo ti(to);
    if (ti.exists() && !overwrite) throw Error(QStringLiteral("Berkas tujuan sudah ada: %1").arg(sys::shownPath(to)));
    if (ti.exists() && !ti.isFile()) throw Error(QStringLiteral("Tujuan bukan berkas: %1").arg(sys::shownPath(to)));
    {
        std::lock_guard lock(registryMutex());
        for (const Database* d : registry()) {
            if (d->txDepth_ == 0 && sqlite3_get_autocommit(d->db_)) continue;
            bool involved = d->d_->canonical == src || d->d_->canonical == dst;
            for (const auto& [alias, p] : d->d_->attached) involved = involved || p == src || p == dst;
            if (involved)
                throw Error(QStringLiteral("Berkas sedang dipakai dalam transaksi, tidak dapat disalin: %1")
                                .arg(d->d_->canonical == src ? from : to));
        }
    }
    if (!QFileInfo(ti.absolutePath()).isDir())
        throw Error(QStringLiteral("Folder tujuan tidak ada: %1").arg(sys::shownPath(ti.absolutePath())));

    // The copy is written beside the target and renamed over it once whole and on disk.
    // What the disk or the folder refused, in the office's words, with the message.
    const auto refusedBy = [&](const sys::WriteFailure& f, const QString& message) {
        if (!f) return message;
        if (refused) *refused = f;
        return message + QStringLiteral(": ") + f.reason();
    };
    sys::FileBeside part(ti.absoluteFilePath());
    if (!part.ok())
        throw Error(refusedBy(part.failure(), QStringLiteral("Tidak dapat menulis di %1").arg(sys::shownPath(ti.absolutePath()))));
    const QString partPath = part.path();
    sqlite3* s = nullptr;
    sqlite3* d = nullptr;
    QString failure;
    int code = 0;                 // the engine's extended code of the failure
    sys::WriteFailure written;    // a write of the copy the disk or the folder refused
    bool inUse = false;   // another program held the source locked past the busy timeout
    if (sqlite3_open_v2(from.toUtf8().constData(), &s, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        failure = QString::fromUtf8(s ? sqlite3_errmsg(s) : "open");
        code = s ? sqlite3_extended_errcode(s) : 0;
    } else if (sqlite3_open_v2(partPath.toUtf8().constData(), &d, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        failure = QString::fromUtf8(d ? sqlite3_errmsg(d) : "open");
        code = d ? sqlite3_extended_errcode(d) : 0;
    } else {
        sqlite3_busy_timeout(s, busyTimeout());
        sqlite3_busy_timeout(d, busyTimeout());
        strictQuotes(s);
        strictQuotes(d);
        sqlite3_backup* b = sqlite3_backup_init(d, "main", s, "main");
        if (!b) {
            failure = QString::fromUtf8(sqlite3_errmsg(d));
            code = sqlite3_extended_errcode(d);
        } else {
            QElapsedTimer waited;
            waited.start();
            int rc;
            while (true) {
                rc = sqlite3_backup_step(b, -1);
                if ((rc == SQLITE_BUSY || rc == SQLITE_LOCKED) && waited.elapsed() < busyTimeout()) {
                    sqlite3_sleep(50);
                    continue;
                }
                break;
            }
            sqlite3_backup_finish(b);
            inUse = rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
            if (rc != SQLITE_DONE) {
                failure = QString::fromUtf8(inUse ? sqlite3_errstr(rc) : sqlite3_errmsg(d));
                code = sqlite3_extended_errcode(d);
                if ((code & 0xFF) != (rc & 0xFF)) code = rc;
                written = {sql::writeFault(code, sqlite3_system_errno(d)), to};
            }
        }
    }
    if (failure.isEmpty() && s) {
        // The source must have been a database, not an empty or foreign file.
        if (sqlite3_exec(s, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
            failure = QString::fromUtf8(sqlite3_errmsg(s));
            code = sqlite3_extended_errcode(s);
        }
    }
    // A read the disk failed, on either side, is told as the source that cannot be read now.
    const bool unread = sql::readFailed(code) || (s && sql::readFailed(sqlite3_extended_errcode(s))) ||
                        (d && sql::readFailed(sqlite3_extended_errcode(d)));
    if (d) sqlite3_close_v2(d);
    if (s) sqlite3_close_v2(s);
    if (!failure.isEmpty()) {
        if (inUse) throw FileInUse(fi.fileName());
        // The copy's own writes failing (a full disk, a disk that fails) name the copy and why.
        if (written.fault != sys::WriteFault::None) {
            if (refused) *refused = written;
            throw Error(QStringLiteral("%1 tidak dapat ditulis: %2").arg(sys::shownPath(to), written.reason()));
        }
        if (unread) throw Unreadable(fi.fileName());
        // A source that is no database, or a damaged one, is told so once it is found so.
        if ((code & 0xFF) == SQLITE_NOTADB || (code & 0xFF) == SQLITE_CORRUPT) sql::failOnFile(fi.absoluteFilePath(), code);
        throw Error(QStringLiteral("%1: %2").arg(sys::shownPath(from), failure));
    }
    // A journal left beside the old target belongs to the old file and must never be played
    // into the copy.
    QFile::remove(ti.absoluteFilePath() + QStringLiteral("-journal"));
    QFile::setPermissions(partPath, fi.permissions());
    QString why;
    sys::WriteFailure placing;
    if (!part.putInPlace(&why, &placing)) throw Error(refusedBy(placing, why));
}

void copyInto(const QString& from, const QString& to) {
    if (const sys::WriteFailure link = sys::linkInCopy(from, to)) throw Error(link.reason());
    if (!QFileInfo(from).isFile()) throw Error(QStringLiteral("Berkas database tidak ditemukan: %1").arg(sys::shownPath(from)));
    if (!QFileInfo(to).isFile()) throw Error(QStringLiteral("Berkas database tidak ditemukan: %1").arg(sys::shownPath(to)));
    if (canonicalOf(from) == canonicalOf(to))
        throw Error(QStringLiteral("Berkas tidak dapat disalin ke dirinya sendiri: %1").arg(sys::shownPath(from)));
    sqlite3* s = nullptr;
    sqlite3* d = nullptr;
    QString failure;
    bool inUse = false;   // the target (a shared file) held locked past the busy timeout
    sys::WriteFault written = sys::WriteFault::None;   // what kept the target from being written
    if (sqlite3_open_v2(from.toUtf8().constData(), &s, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        failure = QString::fromUtf8(s ? sqlite3_errmsg(s) : "open");
    } else if (sqlite3_exec(s, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
        failure = QString::fromUtf8(sqlite3_errmsg(s));   // no database
    } else if (sqlite3_open_v2(to.toUtf8().constData(), &d, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        failure = QString::fromUtf8(d ? sqlite3_errmsg(d) : "open");
    } else {
        sqlite3_busy_timeout(s, Database::busyTimeout());
        sqlite3_busy_timeout(d, Database::busyTimeout());
        sqlite3_backup* b = sqlite3_backup_init(d, "main", s, "main");
        if (!b) {
            failure = QString::fromUtf8(sqlite3_errmsg(d));
        } else {
            // One step over every page: the target is written in one transaction.
            QElapsedTimer waited;
            waited.start();
            int rc;
            while (true) {
                rc = sqlite3_backup_step(b, -1);
                if ((rc == SQLITE_BUSY || rc == SQLITE_LOCKED) && waited.elapsed() < Database::busyTimeout()) {
                    sqlite3_sleep(50);
                    continue;
                }
                break;
            }
            sqlite3_backup_finish(b);
            inUse = rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
            if (rc != SQLITE_DONE) {
                failure = QString::fromUtf8(inUse ? sqlite3_errstr(rc) : sqlite3_errmsg(d));
                const int code = sqlite3_extended_errcode(d);
                written = sql::writeFault((code & 0xFF) == (rc & 0xFF) ? code : rc, sqlite3_system_errno(d));
            }
        }
    }
    if (d) sqlite3_close_v2(d);
    if (s) sqlite3_close_v2(s);
    if (inUse) throw FileInUse(QFileInfo(to).fileName());
    // The target's own writes failing (a full disk, a disk that fails) name it and why.
    if (written != sys::WriteFault::None)
        throw Error(QStringLiteral("%1 tidak dapat ditulis: %2").arg(sys::shownPath(to), sys::WriteFailure{written, to}.reason()));
    if (!failure.isEmpty()) throw Error(QStringLiteral("%1: %2").arg(sys::shownPath(from), failure));
}

}  // namespace db
