// Identifier quoting, binding and criteria for the database files of this folder.
#include "platform/db/Sql.h"

#include "platform/sys/WriteFault.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <vector>

namespace db {

QString quotedName(const QString& name) {
    QString s = name;
    s.replace(u'"', QStringLiteral("\"\""));
    return u'"' + s + u'"';
}

}  // namespace db

namespace db::sql {

QString quoted(const QString& name) { return quotedName(name); }

namespace {

QString fileNameOf(sqlite3* db, const char* schema) {
    const char* f = sqlite3_db_filename(db, schema);
    return f && *f ? QFileInfo(QString::fromUtf8(f)).fileName() : QString();
}

// The files of the connection (main first, then the attached ones), for an error of the engine
// that does not say which of them it met.
QString filesOf(sqlite3* db) {
    QStringList names;
    for (int i = 0; const char* schema = sqlite3_db_name(db, i); ++i) {
        if (i == 1) continue;   // temp: no file of the office
        const QString name = fileNameOf(db, schema);
        if (!name.isEmpty() && !names.contains(name)) names << name;
    }
    return names.join(QStringLiteral(", "));
}

// The file holding a table the engine did not find ("alias.table" or a bare name): the named
// schema's file, or every file of the connection when the name was bare and several are open.
QString fileOfMissingTable(sqlite3* db, const QString& name, QString& table) {
    table = name;
    const qsizetype dot = name.indexOf(u'.');
    if (dot > 0) {
        const QByteArray schema = name.left(dot).toUtf8();
        const QString file = fileNameOf(db, schema.constData());
        if (!file.isEmpty()) {
            table = name.mid(dot + 1);
            return file;
        }
    }
    return filesOf(db);
}

// What a file the engine called damaged really is. The engine calls a page malformed when the
// system failed to read it (a disk error is turned into "database disk image is malformed"), and
// after an I/O error a connection may say so of a file that is whole: so the file is read whole
// through the engine's own file layer (which never takes a lock of the program's connections from
// them), then checked by a connection of its own.
enum class FileState { Whole, Unreadable, Damaged, Unknown };

FileState readsThrough(const char* path) {
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    if (!vfs) return FileState::Unknown;
    std::vector<std::max_align_t> space(size_t(vfs->szOsFile) / sizeof(std::max_align_t) + 1);
    auto* file = reinterpret_cast<sqlite3_file*>(space.data());
    int opened = 0;
    int rc = vfs->xOpen(vfs, path, file, SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_DB, &opened);
    if (rc != SQLITE_OK) {
        if (file->pMethods) file->pMethods->xClose(file);
        return FileState::Unreadable;
    }
    sqlite3_int64 size = 0;
    rc = file->pMethods->xFileSize(file, &size);
    std::vector<char> buffer(1 << 16);
    for (sqlite3_int64 at = 0; rc == SQLITE_OK && at < size; at += sqlite3_int64(buffer.size())) {
        const int amount = int(std::min<sqlite3_int64>(sqlite3_int64(buffer.size()), size - at));
        rc = file->pMethods->xRead(file, buffer.data(), amount, at);
        if (rc == SQLITE_IOERR_SHORT_READ) rc = SQLITE_OK;   // the file shrank meanwhile
    }
    file->pMethods->xClose(file);
    return rc == SQLITE_OK ? FileState::Whole : FileState::Unreadable;
}

FileState checked(const char* path) {
    if (readsThrough(path) == FileState::Unreadable) return FileState::Unreadable;
    sqlite3* c = nullptr;
    if (sqlite3_open_v2(path, &c, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(c);
        return FileState::Unknown;
    }
    // A connection of this program holding the file for a write makes it wait: no telling then.
    sqlite3_busy_timeout(c, 0);
    sqlite3_stmt* st = nullptr;
    FileState state = FileState::Unknown;
    int rc = sqlite3_prepare_v2(c, "PRAGMA quick_check(1)", -1, &st, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        state = text && std::strcmp(text, "ok") == 0 ? FileState::Whole : FileState::Damaged;
    } else {
        const int primary = sqlite3_extended_errcode(c) & 0xFF;
        if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) state = FileState::Damaged;
        else if (primary == SQLITE_IOERR) state = FileState::Unreadable;
    }
    sqlite3_finalize(st);
    sqlite3_close(c);
    return state;
}

// What is wrong with a file the engine found damaged (SQLITE_NOTADB or SQLITE_CORRUPT), in the
// office's words.
QString damage(int rc) {
    return (rc & 0xFF) == SQLITE_NOTADB ? QStringLiteral("bukan berkas database") : QStringLiteral("isi berkas rusak");
}

}  // namespace

void failOnFile(const QString& path, int rc) {
    const QByteArray p = path.toUtf8();
    const QString name = QFileInfo(path).fileName();
    if (checked(p.constData()) != FileState::Damaged) throw Unreadable(name);
    throw DamagedFile(name, damage(rc));
}

bool readFailed(int rc) {
    switch (rc) {
    case SQLITE_IOERR_READ:
    case SQLITE_IOERR_SHORT_READ:
    case SQLITE_IOERR_CORRUPTFS:
    case SQLITE_IOERR_FSTAT:
    case SQLITE_IOERR_RDLOCK:
        return true;
    default:
        return false;
    }
}

sys::WriteFault writeFault(int rc, int systemErrno) {
    switch (rc & 0xFF) {
    case SQLITE_FULL: return sys::WriteFault::DiskFull;
    case SQLITE_READONLY: return sys::WriteFault::NotWritable;
    case SQLITE_IOERR: {
        if (readFailed(rc) || rc == SQLITE_IOERR_NOMEM) return sys::WriteFault::None;
        const sys::WriteFault fault = sys::faultOf(systemErrno);
        return fault == sys::WriteFault::None ? sys::WriteFault::Other : fault;
    }
    default: return sys::WriteFault::None;
    }
}

void failWith(sqlite3* db, int rc, const QString& message, const QString& context) {
    // A file that is no database, a damaged one, one that lacks a table or field the program's
    // statements name, or one held locked by another program, is told as a damaged file in the
    // office's words.
    if (db) {
        const int primary = rc & 0xFF;
        // Still locked after the busy timeout: another program is writing the file. The engine
        // does not say which of the connection's files it met.
        if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
            const QString file = filesOf(db);
            if (!file.isEmpty()) throw FileInUse(file);
        }
        // A read the disk failed: the file may well be whole, and is never told as damaged.
        if (readFailed(rc)) {
            const QString file = filesOf(db);
            if (!file.isEmpty()) throw Unreadable(file);
        }
        if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) {
            // Damaged only when a file of the connection is found so; the index or sequence the
            // engine names as damaged is so without a look.
            QStringList damaged, unreadable;
            const bool named = rc == SQLITE_CORRUPT_INDEX || rc == SQLITE_CORRUPT_SEQUENCE;
            for (int i = 0; const char* schema = sqlite3_db_name(db, i); ++i) {
                if (i == 1) continue;   // temp: no file of the office
                const char* path = sqlite3_db_filename(db, schema);
                if (!path || !*path) continue;
                const QString name = QFileInfo(QString::fromUtf8(path)).fileName();
                if (damaged.contains(name) || unreadable.contains(name)) continue;
                const FileState state = named ? FileState::Damaged : checked(path);
                if (state == FileState::Damaged) damaged << name;
                else if (state != FileState::Whole) unreadable << name;
            }
            if (!damaged.isEmpty()) throw DamagedFile(damaged.join(QStringLiteral(", ")), damage(rc));
            // Whole, or not to be read now: what the engine met was the disk's.
            const QString file = unreadable.isEmpty() ? filesOf(db) : unreadable.join(QStringLiteral(", "));
            if (!file.isEmpty()) throw Unreadable(file);
        }
        // A write the disk or the folder refused, or the disk failed: its reason in the office's
        // words, never the engine's ("database or disk is full", "disk I/O error").
        const sys::WriteFault fault = writeFault(rc, sqlite3_system_errno(db));
        if (fault != sys::WriteFault::None) {
            const char* main = sqlite3_db_filename(db, "main");
            const sys::WriteFailure why{fault, main ? QString::fromUtf8(main) : QString()};
            const QString file = filesOf(db);
            throw Error(QStringLiteral("Berkas %1 tidak dapat ditulis: %2").arg(file, why.reason()));
        }
        static const QLatin1String noTable("no such table: "), noColumn("no such column: ");
        if (message.startsWith(noTable)) {
            QString table;
            const QString file = fileOfMissingTable(db, message.mid(noTable.size()).trimmed(), table);
            if (!file.isEmpty()) throw DamagedFile(file, QStringLiteral("tabel \"%1\" tidak ada").arg(table));
        }
        if (message.startsWith(noColumn)) {
            const QString file = filesOf(db);
            if (!file.isEmpty())
                throw DamagedFile(file, QStringLiteral("field \"%1\" tidak ada")
                                            .arg(message.mid(noColumn.size()).trimmed()));
        }
    }
    QString msg = message;
    if (!context.isEmpty()) msg = context + QStringLiteral(": ") + msg;
    throw Error(msg);
}

void fail(sqlite3* db, const QString& context) {
    if (!db) throw Error(QStringLiteral("database tidak terbuka"));
    failWith(db, sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)), context);
}

void check(sqlite3* db, int rc, const QString& context) {
    if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE) fail(db, context);
}

void bind(sqlite3* db, sqlite3_stmt* st, int index, const QVariant& v) {
    int rc = SQLITE_OK;
    if (!v.isValid() || v.isNull()) {
        rc = sqlite3_bind_null(st, index);
    } else {
        switch (v.typeId()) {
        case QMetaType::Bool:
            rc = sqlite3_bind_int64(st, index, v.toBool() ? 1 : 0);
            break;
        case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong:
        case QMetaType::ULongLong: case QMetaType::Short: case QMetaType::UShort:
        case QMetaType::Long: case QMetaType::ULong: case QMetaType::Char:
        case QMetaType::SChar: case QMetaType::UChar:
            rc = sqlite3_bind_int64(st, index, v.toLongLong());
            break;
        case QMetaType::Double: case QMetaType::Float:
            rc = sqlite3_bind_double(st, index, v.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            rc = sqlite3_bind_blob64(st, index, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            // Dates and times go in as the same ISO text the tables hold.
            const QByteArray t = asText(v).toUtf8();
            rc = sqlite3_bind_text64(st, index, t.constData(), sqlite3_uint64(t.size()),
                                     SQLITE_TRANSIENT, SQLITE_UTF8);
        }
        }
    }
    check(db, rc);
}

void bindAll(sqlite3* db, sqlite3_stmt* st, const std::vector<QVariant>& values) {
    const int wanted = sqlite3_bind_parameter_count(st);
    if (wanted != int(values.size()))
        throw Error(QStringLiteral("jumlah nilai (%1) tidak sama dengan jumlah parameter (%2)")
                        .arg(values.size()).arg(wanted));
    for (size_t i = 0; i < values.size(); ++i) bind(db, st, int(i) + 1, values[i]);
}

QVariant column(sqlite3_stmt* st, int col) {
    switch (sqlite3_column_type(st, col)) {
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_column_int64(st, col));
    case SQLITE_FLOAT:
        return sqlite3_column_double(st, col);
    case SQLITE_TEXT: {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
        return QString::fromUtf8(p, sqlite3_column_bytes(st, col));
    }
    case SQLITE_BLOB: {
        const auto* p = static_cast<const char*>(sqlite3_column_blob(st, col));
        return QByteArray(p, sqlite3_column_bytes(st, col));
    }
    default:
        return {};
    }
}

QVariant typedColumn(sqlite3_stmt* st, int col, const TableLayout& layout, int pos) {
    const FieldType type = layout.fields[size_t(pos)].type;
    const int kind = sqlite3_column_type(st, col);
    if (kind == SQLITE_NULL) return {};
    if (kind == SQLITE_TEXT && (type == FieldType::Text || type == FieldType::Memo)) {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
        return QString::fromUtf8(p, sqlite3_column_bytes(st, col));
    }
    if (kind == SQLITE_INTEGER && type == FieldType::Integer)
        return qlonglong(sqlite3_column_int64(st, col));
    return fromStoredIn(column(st, col), layout, pos);
}

namespace {
std::atomic<long long> generation{0};
}

long long writeGeneration() { return generation.load(std::memory_order_relaxed); }
void wrote() { generation.fetch_add(1, std::memory_order_relaxed); }

bool step(sqlite3* db, sqlite3_stmt* st) {
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    fail(db);
}

namespace {

QString likePattern(const QVariant& v, bool anywhere) {
    QString s = asText(v);
    s.replace(u'\\', QStringLiteral("\\\\"));
    s.replace(u'%', QStringLiteral("\\%"));
    s.replace(u'_', QStringLiteral("\\_"));
    return (anywhere ? QStringLiteral("%") : QString()) + s + u'%';
}

bool isTextual(FieldType t) { return t == FieldType::Text || t == FieldType::Memo; }


QVariant compared(const FieldDef& f, const QVariant& v) {
    try {
        return toStored(v, f.type);
    } catch (const Error& e) {
        throw Error(QStringLiteral("Isian \"%1\": %2").arg(f.name, e.message()));
    }
}

// Runs of rowids written into the statement as ranges of the key; beyond this many, every rowid
// goes in one bound list (an OR of that many terms would reach the engine's limits).
constexpr size_t kRunsInline = 64;

QString rowidsWhere(const RowIds& ids, std::vector<QVariant>& params) {
    const auto& runs = ids.runs();
    if (runs.empty()) return QStringLiteral("0");
    if (runs.size() <= kRunsInline) {
        QStringList terms;
        for (const auto& [first, last] : runs) {
            if (first == last) {
                terms << QStringLiteral("rowid = ?");
                params.push_back(qlonglong(first));
            } else {
                terms << QStringLiteral("rowid BETWEEN ? AND ?");
                params.push_back(qlonglong(first));
                params.push_back(qlonglong(last));
            }
        }
        return terms.size() == 1 ? terms.front()
                                 : u'(' + terms.join(QStringLiteral(" OR ")) + u')';
    }
    QByteArray list;
    list.reserve(qsizetype(ids.count()) * 8 + 2);
    list += '[';
    for (const auto& [first, last] : runs)
        for (long long id = first;; ++id) {   // no id past last: the highest rowid ends a run
            if (list.size() > 1) list += ',';
            list += QByteArray::number(id);
            if (id == last) break;
        }
    list += ']';
    params.push_back(QString::fromLatin1(list));
    return QStringLiteral("rowid IN (SELECT value FROM json_each(?))");
}

}  // namespace

QString where(const TableLayout& layout, const Criteria& c, std::vector<QVariant>& params) {
    QStringList parts;
    if (c.rows) parts << rowidsWhere(*c.rows, params);
    for (const Cond& cond : c.all) {
        const FieldDef& f = layout.at(cond.field);
        const QString col = quoted(f.name);
        const bool isNull = !cond.value.isValid() || cond.value.isNull();
        switch (cond.op) {
        case Op::Eq:
            if (isNull) {
                parts << col + QStringLiteral(" IS NULL");
            } else if (isTextual(f.type)) {
                // The first term lets a case-blind index find the candidates, the second keeps
                // the comparison exact.
                parts << QStringLiteral("(%1 = ? COLLATE NOCASE AND %1 = ?)").arg(col);
                params.push_back(compared(f, cond.value));
                params.push_back(compared(f, cond.value));
            } else {
                parts << col + QStringLiteral(" = ?");
                params.push_back(compared(f, cond.value));
            }
            break;
        case Op::Ne:
            if (isNull) {
                parts << col + QStringLiteral(" IS NOT NULL");
            } else {
                parts << col + QStringLiteral(" <> ?");
                params.push_back(compared(f, cond.value));
            }
            break;
        case Op::Lt: case Op::Le: case Op::Gt: case Op::Ge: {
            static const char* const ops[] = {"<", "<=", ">", ">="};
            parts << col + u' ' + QLatin1String(ops[int(cond.op) - int(Op::Lt)]) + QStringLiteral(" ?");
            params.push_back(compared(f, cond.value));
            break;
        }
        case Op::Prefix:
            if (isTextual(f.type)) {
                // A range in the case-blind order: served by the field's index, and unlike a
                // bound LIKE it does not make the engine prepare the query again on each use.
                // The case-blind order folds ASCII letters only: a prefix with other letters
                // ("ñoño") takes its range from its ASCII head and is matched by the one
                // upper-case rule (ucase) that the counts use, so "ñoño" finds "ÑOÑO".
                static const QString highest = QString::fromUcs4(U"\U0010FFFF", 1);
                const QString p = asText(cond.value);
                qsizetype head = 0;
                while (head < p.size() && p[head].unicode() < 0x80) ++head;
                parts << QStringLiteral("(%1 >= ? COLLATE NOCASE AND %1 < ? COLLATE NOCASE)").arg(col);
                params.push_back(p.left(head));
                params.push_back(p.left(head) + highest);
                if (head < p.size()) {
                    parts << QStringLiteral("ucase(substr(%1, 1, ?)) = ucase(?)").arg(col);
                    params.push_back(qlonglong(p.toUcs4().size()));
                    params.push_back(p);
                }
                break;
            }
            [[fallthrough]];
        case Op::Contains:
            parts << col + QStringLiteral(" LIKE ? ESCAPE '\\'");
            params.push_back(likePattern(cond.value, cond.op == Op::Contains));
            break;
        case Op::IsNull:
            parts << col + QStringLiteral(" IS NULL");
            break;
        case Op::NotNull:
            parts << col + QStringLiteral(" IS NOT NULL");
            break;
        case Op::EqNoCase:
            if (isNull) {
                parts << col + QStringLiteral(" IS NULL");
            } else {
                parts << col + QStringLiteral(" = ? COLLATE NOCASE");
                params.push_back(compared(f, cond.value));
            }
            break;
        }
    }
    return parts.join(QStringLiteral(" AND "));
}

QString orderBy(const TableLayout& layout, const Sort& order, bool reversed) {
    QStringList parts;
    for (const SortKey& k : order) {
        const FieldDef& f = layout.at(k.field);
        QString term = quoted(f.name);
        if (isTextual(f.type)) term += QStringLiteral(" COLLATE NOCASE");
        if (k.descending != reversed) term += QStringLiteral(" DESC");
        parts << term;
    }
    parts << (reversed ? QStringLiteral("rowid DESC") : QStringLiteral("rowid"));
    return parts.join(QStringLiteral(", "));
}

QVariant storedFor(const FieldDef& f, const QVariant& v) {
    const QVariant s = compared(f, v);
    if (f.type == FieldType::Text && s.typeId() == QMetaType::QString && s.toString().size() > f.width) {
        // Width in characters, as the engine's length() counts them (no more than the text's
        // UTF-16 units, so a text of no more units than the width fits without counting).
        const qsizetype n = s.toString().toUcs4().size();
        if (n > f.width)
            throw Error(QStringLiteral("Isian \"%1\" terlalu panjang: %2 karakter, paling banyak %3.")
                            .arg(f.name).arg(n).arg(f.width));
    }
    return s;
}

QString declaredType(const FieldDef& f) {
    switch (f.type) {
    case FieldType::Text: return QStringLiteral("TEXT(%1)").arg(f.width);
    case FieldType::Memo: return QStringLiteral("LONGTEXT");
    case FieldType::Integer: return QStringLiteral("INTEGER");
    case FieldType::Double: return QStringLiteral("DOUBLE");
    case FieldType::Currency: return QStringLiteral("CURRENCY");
    case FieldType::Bool: return QStringLiteral("BOOLEAN");
    case FieldType::Date: return QStringLiteral("DATE");
    case FieldType::DateTime: return QStringLiteral("DATETIME");
    }
    return QStringLiteral("LONGTEXT");
}

FieldDef parseDeclared(const QString& name, const QString& declared) {
    static const QRegularExpression re(QStringLiteral("^\\s*([A-Za-z_]+)\\s*(?:\\(\\s*(\\d+)\\s*(?:,\\s*\\d+\\s*)?\\))?"));
    FieldDef f;
    f.name = name;
    f.width = 0;
    const auto m = re.match(declared);
    const QString t = m.hasMatch() ? m.captured(1).toUpper() : QString();
    const int width = m.hasMatch() && m.hasCaptured(2) ? m.captured(2).toInt() : 0;
    if ((t == u"TEXT" || t == u"VARCHAR" || t == u"CHAR" || t == u"NVARCHAR" || t == u"NCHAR") && width > 0) {
        f.type = FieldType::Text;
        f.width = width;
    } else if (t == u"INTEGER" || t == u"INT" || t == u"LONG" || t == u"BIGINT" || t == u"SMALLINT"
               || t == u"BYTE" || t == u"COUNTER" || t == u"AUTOINCREMENT") {
        f.type = FieldType::Integer;
    } else if (t == u"DOUBLE" || t == u"REAL" || t == u"FLOAT" || t == u"SINGLE" || t == u"NUMERIC"
               || t == u"DECIMAL") {
        f.type = FieldType::Double;
    } else if (t == u"CURRENCY" || t == u"MONEY") {
        f.type = FieldType::Currency;
    } else if (t == u"BOOLEAN" || t == u"BOOL" || t == u"BIT" || t == u"YESNO") {
        f.type = FieldType::Bool;
    } else if (t == u"DATE") {
        f.type = FieldType::Date;
    } else if (t == u"DATETIME" || t == u"TIMESTAMP") {
        f.type = FieldType::DateTime;
    } else {
        f.type = FieldType::Memo;  // LONGTEXT, MEMO, TEXT without width, or no type at all
    }
    return f;
}

}  // namespace db::sql
