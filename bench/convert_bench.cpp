// The spreadsheet converter: a workbook of 10,000 residents (all 41 columns) added to a register of
// 100,000, beside bare SQLite statements doing the same checks and inserts (compare "_Rukama"
// with "_Sqlite"):
//   ConvertImport  every row judged (widths, identity numbers, dates and numbers read, duplicates
//                  in the sheet), then in one transaction each register number and NIK looked for
//                  in the register, the dead, the departed and the deleted, and the row inserted;
//                  the bare side judges and looks up the same
//   ConvertRead    the workbook's sheet read whole, as the import reads it before judging,
//                  beside "_Plain": the parts read by libzip and parsed whole by pugixml (the
//                  workbook's sheet list and relations, the shared strings, the styles' date
//                  formats, then the sheet), each cell made a text, number, truth value or date;
//                  both readings compared cell by cell (value and kind) before timing
// Each iteration starts from a fresh copy of the register (not timed); both sides are run once
// first and must add the same rows, every field with its storage kind.
#include "BareSqlite.h"
#include "CheckRun.h"
#include "Peers.h"
#include "RegisterFixture.h"
#include "RegisterPeers.h"

#include "common/Layouts.h"
#include "common/Numbering.h"
#include "platform/db/Database.h"
#include "platform/office/Workbook.h"
#include "tools/convert/Konversi.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QHash>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include <pugixml.hpp>
#include <zip.h>

namespace {

using bench::Statement;
namespace P = Penduduk;

const int kRegister = bench::sized(100000);
const int kImport = bench::sized(10000);

struct Files {
    QString register_;   // pristine copy of the register
    QString target;      // what an iteration works on
    QString workbook;
    convert::SheetData sheet;   // the workbook read once
};

QString pendCol(int f) { return db::quotedName(layouts::penduduk().fields[f].name); }

// A workbook of kImport residents after the register's numbers, every column filled.
void writeWorkbook(const QString& path) {
    office::Workbook book;
    office::Sheet* s = book.addSheet(QStringLiteral("Penduduk"));
    for (const convert::Column& c : convert::columns()) s->setText(1, c.column, QString::fromUtf8(c.label));
    const char* const hamlets[] = {"KRAJAN", "SIDOMULYO", "KARANGANYAR", "TEGALSARI"};
    for (int i = 1; i <= kImport; ++i) {
        const int r = i + 1;
        s->setText(r, 1, QStringLiteral("%1").arg(kRegister + i, 6, 10, QLatin1Char('0')));
        s->setText(r, 2, QStringLiteral("99%1").arg(i, 14, 10, QLatin1Char('0')));
        s->setText(r, 3, QStringLiteral("98%1").arg((i + 3) / 4, 14, 10, QLatin1Char('0')));
        s->setNumber(r, 4, (i - 1) % 4 + 1);
        s->setText(r, 5, QStringLiteral("WARGA BARU %1").arg(i));
        s->setText(r, 8, QStringLiteral("CILACAP"));
        s->setDate(r, 9, QDate(1950, 1, 1).addDays(i * 2));
        s->setText(r, 10, i % 2 ? QStringLiteral("L") : QStringLiteral("P"));
        s->setText(r, 11, QStringLiteral("O"));
        s->setText(r, 12, QStringLiteral("AKTE"));
        s->setText(r, 13, QStringLiteral("ISLAM"));
        s->setText(r, 14, QStringLiteral("KAWIN"));
        s->setText(r, 16, QStringLiteral("JL. MELATI %1").arg(i % 90));
        s->setText(r, 17, QStringLiteral("%1").arg(i % 12 + 1, 3, 10, QLatin1Char('0')));
        s->setText(r, 18, QStringLiteral("%1").arg(i % 4 + 1, 3, 10, QLatin1Char('0')));
        s->setText(r, 19, QString::fromLatin1(hamlets[i % 4]));
        for (int c = 20; c <= 23; ++c) s->setText(r, c, QStringLiteral("WILAYAH %1").arg(c));
        s->setText(r, 24, QStringLiteral("53262"));
        s->setText(r, 25, QStringLiteral("SLTA/SEDERAJAT"));
        s->setText(r, 27, QStringLiteral("PETANI"));
        s->setText(r, 29, QStringLiteral("WNI"));
        s->setText(r, 30, QStringLiteral("JAWA"));
        s->setText(r, 31, QStringLiteral("-"));
        s->setText(r, 32, QStringLiteral("BAPAK %1").arg(i));
        s->setText(r, 33, QStringLiteral("97%1").arg(i, 14, 10, QLatin1Char('0')));
        s->setText(r, 34, QStringLiteral("IBU %1").arg(i));
        s->setText(r, 35, QStringLiteral("96%1").arg(i, 14, 10, QLatin1Char('0')));
        s->setNumber(r, 36, (i - 1) % 4);
        s->setText(r, 37, QStringLiteral("foto"));
        s->setText(r, 38, QStringLiteral("F%1").arg(i));
        s->setText(r, 39, QStringLiteral("T%1").arg(i));
        s->setDate(r, 40, QDate(2010, 1, 1).addDays(i % 3000));
        s->setText(r, 41, QStringLiteral("%1").arg(i % 5 + 1));
    }
    if (!book.saveAs(path)) throw std::runtime_error("cannot write the workbook");
}

const Files& files() {
    static Files f;
    if (!f.register_.isEmpty()) return f;
    static QTemporaryDir side;
    const QString folder = bench::officeFolder(kRegister);
    const QDir dir(side.path());
    f.register_ = dir.filePath(QStringLiteral("penduduk.mdb"));
    f.target = dir.filePath(QStringLiteral("target.mdb"));
    f.workbook = dir.filePath(QStringLiteral("warga.xlsx"));
    QFile::copy(QDir(folder).filePath(QStringLiteral("penduduk.mdb")), f.register_);
    writeWorkbook(f.workbook);
    f.sheet = convert::readSheet(f.workbook, QStringLiteral("Penduduk"));
    if (!f.sheet.error.isEmpty() || int(f.sheet.rows.size()) != kImport + 1)
        throw std::runtime_error("the workbook reads back otherwise");
    return f;
}

void fresh() {
    const Files& f = files();
    QFile::remove(f.target);
    if (!QFile::copy(f.register_, f.target)) throw std::runtime_error("cannot copy");
}

// Ours: the import of the mapping form, on the sheet read already.
long long oursOnce(benchmark::State* state) {
    const Files& f = files();
    fresh();
    auto target = db::Database::open(f.target);
    if (state) state->ResumeTiming();
    const convert::Outcome o = convert::importRows(*target, f.sheet, 6);
    if (state) state->PauseTiming();
    if (!o.failure.isEmpty() || o.added != kImport) {
        if (state) state->SkipWithError("rows refused or failed");
        else std::fprintf(stderr, "import: %s\n", qPrintable(convert::report(o, 5)));
    }
    return target->count(QString::fromLatin1(P::Table));
}

// The register's fields as the file holds them, read once.
const db::TableLayout& registerLayout() {
    static const db::TableLayout l = db::Database::open(files().register_)->layout(QString::fromLatin1(P::Table));
    return l;
}

// A value as the bare side binds it: null, a whole number or a text.
struct BareValue {
    enum Kind { Null, Number, Text } kind = Null;
    long long number = 0;
    QByteArray text;
};

// Bare: every row judged first as the import judges it (the register number padded to the
// register's width, texts within their fields' widths, identity numbers not written as numbers of
// more than 15 digits, dates read from their cells, whole numbers from theirs, register numbers
// and NIKs not given twice in the sheet); then in one transaction each register number and NIK
// looked for in the register, the dead, the departed and the deleted (the number's and the
// NIK's indexes), and the row inserted by one prepared statement of the 37 columns' fields.
long long bareOnce(benchmark::State* state) {
    const Files& f = files();
    fresh();
    sqlite3* h = bench::openBare(f.target);
    const db::TableLayout& layout = registerLayout();
    std::vector<int> fields{P::KodeRekam};
    for (const convert::Column& c : convert::columns()) fields.push_back(c.field);
    QStringList cols, marks;
    for (int field : fields) {
        cols << pendCol(field);
        marks << QStringLiteral("?");
    }
    long long rows = 0;
    {
        std::vector<std::unique_ptr<Statement>> numberIn, nikIn;
        // Each register by its own field names: the moved-out ones name their fields their own way.
        for (const db::TableLayout* l : bench::registerpeers::numberRegisters()) {
            const std::string table = "main." + bench::quoted(l->name);
            const std::string number = bench::registerpeers::columnOf(*l, P::NoInduk), card = bench::registerpeers::columnOf(*l, P::KTP);
            numberIn.push_back(std::make_unique<Statement>(
                h, ("SELECT " + number + " FROM " + table + " WHERE CAST(trim(" + number + ") AS INTEGER) = ?1").c_str()));
            nikIn.push_back(std::make_unique<Statement>(
                h, ("SELECT 1 FROM " + table + " WHERE " + card + " = ?1 COLLATE NOCASE AND " + card + " = ?1 LIMIT 1").c_str()));
        }
        Statement insert(h, QStringLiteral("INSERT INTO main.\"PENDUDUK\" (%1) VALUES (%2)")
                                .arg(cols.join(u','), marks.join(u','))
                                .toUtf8()
                                .constData());
        if (state) state->ResumeTiming();
        // The judging: the values of every row, refused rows left out.
        std::vector<std::vector<BareValue>> accepted;
        QHash<long long, int> numbers;
        QHash<QString, int> niks;
        for (size_t i = 1; i < f.sheet.rows.size(); ++i) {
            const std::vector<QVariant>& cells = f.sheet.rows[i];
            if (cells.empty() || convert::cellText(cells[0]).isEmpty()) break;
            std::vector<BareValue> values(fields.size());
            bool refused = false;
            for (size_t k = 1; k < fields.size(); ++k) {
                const int column = convert::columns()[k - 1].column;
                const QVariant& v = column <= int(cells.size()) ? cells[size_t(column - 1)] : QVariant();
                if (!v.isValid() || (v.typeId() == QMetaType::QString && v.toString().isEmpty())) continue;
                const db::FieldDef& fd = layout.fields[size_t(fields[k])];
                BareValue& out = values[k];
                if (fd.type == db::FieldType::Date) {
                    if (v.typeId() == QMetaType::QDate) out = {BareValue::Text, 0, v.toDate().toString(Qt::ISODate).toUtf8()};
                } else if (fd.type == db::FieldType::Integer) {
                    if (v.typeId() == QMetaType::Double) out = {BareValue::Number, std::llround(v.toDouble()), {}};
                    else {
                        bool ok = false;
                        const long long n = convert::cellText(v).trimmed().toLongLong(&ok);
                        if (ok) out = {BareValue::Number, n, {}};
                    }
                } else {
                    const bool identity = fields[k] == P::KTP || fields[k] == P::NoKK || fields[k] == P::NoKTPBapak ||
                                          fields[k] == P::NIKIbu;
                    if (identity && v.typeId() == QMetaType::Double && std::fabs(v.toDouble()) >= 1e15) refused = true;
                    QString t = convert::cellText(v);
                    if (fields[k] == P::NoInduk) t = numbering::rubahNomor(t, 6);
                    if (t.size() > fd.width) refused = true;
                    out = {BareValue::Text, 0, t.toUtf8()};
                }
            }
            values[0] = values[1];
            if (values[0].text.size() > layout.fields[P::KodeRekam].width) refused = true;
            const long long number = numbering::leadingValue(QString::fromUtf8(values[1].text));
            const QString id = QString::fromUtf8(values[2].text).trimmed();
            if (number > 0 && numbers.contains(number)) refused = true;
            else if (!id.isEmpty() && niks.contains(id)) refused = true;
            else if (!refused) {
                if (number > 0) numbers.insert(number, int(i));
                if (!id.isEmpty()) niks.insert(id, int(i));
            }
            if (!refused) accepted.push_back(std::move(values));
        }
        long long found = 0;
        sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        bool ok = true;
        for (const std::vector<BareValue>& values : accepted) {
            if (!ok) break;
            const long long number = numbering::leadingValue(QString::fromUtf8(values[1].text));
            bool taken = false;
            for (auto& s : numberIn) {
                sqlite3_bind_int64(s->st(), 1, number);
                while (number != 0 && s->next()) taken = ++found > 0;
                s->reset();
            }
            for (auto& s : nikIn) {
                sqlite3_bind_text(s->st(), 1, values[2].text.constData(), int(values[2].text.size()), SQLITE_STATIC);
                while (!values[2].text.isEmpty() && s->next()) taken = ++found > 0;
                s->reset();
            }
            if (taken) continue;
            sqlite3_stmt* st = insert.st();
            for (size_t k = 0; k < values.size(); ++k) {
                const BareValue& v = values[k];
                const int place = int(k) + 1;
                if (v.kind == BareValue::Null) sqlite3_bind_null(st, place);
                else if (v.kind == BareValue::Number) sqlite3_bind_int64(st, place, v.number);
                else sqlite3_bind_text(st, place, v.text.constData(), int(v.text.size()), SQLITE_STATIC);
            }
            ok = insert.exec();
        }
        sqlite3_exec(h, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
        if (state) state->PauseTiming();
        if (!ok) throw std::runtime_error(insert.error());
        benchmark::DoNotOptimize(found);
        Statement count(h, "SELECT count(*) FROM main.\"PENDUDUK\"");
        count.next();
        rows = count.integer(0);
    }
    sqlite3_close(h);
    return rows;
}

// The rows an import added, every field with its storage kind, in table order.
QStringList addedRows(const QString& path) {
    QStringList out;
    bench::Connection h(path);
    Statement s(h.h, ("SELECT * FROM \"PENDUDUK\" WHERE rowid > (SELECT max(rowid) FROM \"PENDUDUK\") - " +
                      std::to_string(kImport) + " ORDER BY rowid").c_str());
    while (s.next()) {
        QStringList row;
        for (int c = 0; c < sqlite3_column_count(s.st()); ++c)
            row << QString::number(sqlite3_column_type(s.st(), c)) + u':' + bench::columnText(s.st(), c);
        out << row.join(u'|');
    }
    return out;
}

const QString& importsDiffer() {
    static const QString why = [] {
        const long long ours = oursOnce(nullptr);
        const QStringList ourRows = addedRows(files().target);
        const long long bare = bareOnce(nullptr);
        const QStringList bareRows = addedRows(files().target);
        std::fprintf(stderr, "converter import: ours %lld rows, bare %lld\n", ours, bare);
        if (ours != bare || ours != kRegister + kImport) return QStringLiteral("%1 rows against %2").arg(ours).arg(bare);
        for (qsizetype i = 0; i < ourRows.size(); ++i)
            if (ourRows[i] != bareRows.value(i))
                return QStringLiteral("added row %1: %2 against %3").arg(i + 1).arg(ourRows[i], bareRows.value(i));
        return ourRows.size() == kImport ? QString() : QStringLiteral("%1 rows added").arg(ourRows.size());
    }();
    return why;
}

void run(benchmark::State& state, bool ours) {
    bench::ensureApplication();
    if (bench::differs(state, QStringLiteral("the import and the bare one"), importsDiffer())) return;
    for (auto _ : state) {
        state.PauseTiming();
        const long long rows = ours ? oursOnce(&state) : bareOnce(&state);
        if (rows != kRegister + kImport) state.SkipWithError("counts differ");
        state.ResumeTiming();
    }
    state.counters["rows"] = kImport;
}

void BM_ConvertImport_Rukama(benchmark::State& s) { run(s, true); }
void BM_ConvertImport_Sqlite(benchmark::State& s) { run(s, false); }

// ---- the sheet read plainly, as a careful programmer reads an .xlsx: libzip for the parts,
// pugixml for each part whole, the shared strings and the date formats of the styles taken
// first, every cell made a text, number, truth value or date

std::string part(zip_t* z, const std::string& name) {
    zip_stat_t st;
    if (zip_stat(z, name.c_str(), 0, &st) != 0) return {};
    zip_file_t* f = zip_fopen(z, name.c_str(), 0);
    if (!f) return {};
    std::string out(size_t(st.size), '\0');
    const zip_int64_t n = zip_fread(f, out.data(), st.size);
    zip_fclose(f);
    if (n < 0) return {};
    out.resize(size_t(n));
    return out;
}

bool loadPart(zip_t* z, const std::string& name, pugi::xml_document& doc) {
    const std::string text = part(z, name);
    return !text.empty() && doc.load_buffer(text.data(), text.size());
}

// A format code that shows a date: d, m, y outside quotes and brackets (elapsed times aside).
bool dateCode(const char* code) {
    bool quoted = false;
    for (const char* c = code; *c; ++c) {
        if (*c == '"') quoted = !quoted;
        else if (quoted) continue;
        else if (*c == '\\' && c[1]) ++c;
        else if (*c == '[') {
            while (*c && *c != ']') ++c;
            if (!*c) break;
        } else if (std::strchr("dmyDMY", *c)) return true;
    }
    return false;
}

// "B12" -> column 2 (1-based); 0 when none.
int columnOf(const char* ref) {
    int col = 0;
    for (; *ref >= 'A' && *ref <= 'Z'; ++ref) col = col * 26 + (*ref - 'A' + 1);
    return col;
}

// Rows from row 1, each by column (index 0 column A), as convert::readSheet hands them.
std::vector<std::vector<QVariant>> plainRead(const QString& path, const QString& sheet) {
    std::vector<std::vector<QVariant>> rows;
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &err);
    if (!z) return rows;
    // The sheet's part through the workbook and its relations.
    pugi::xml_document book, rels;
    std::string target;
    if (loadPart(z, "xl/workbook.xml", book) && loadPart(z, "xl/_rels/workbook.xml.rels", rels)) {
        std::string rid;
        for (pugi::xml_node s : book.child("workbook").child("sheets").children("sheet"))
            if (QString::fromUtf8(s.attribute("name").value()).compare(sheet.trimmed(), Qt::CaseInsensitive) == 0)
                rid = s.attribute("r:id").value();
        for (pugi::xml_node r : rels.child("Relationships").children("Relationship"))
            if (!rid.empty() && rid == r.attribute("Id").value()) target = r.attribute("Target").value();
        if (!target.empty() && target[0] == '/') target = target.substr(1);
        else if (!target.empty()) target = "xl/" + target;
    }
    std::vector<QString> shared;
    {
        pugi::xml_document sst;
        if (loadPart(z, "xl/sharedStrings.xml", sst))
            for (pugi::xml_node si : sst.child("sst").children("si")) {
                QString t;
                if (pugi::xml_node plain = si.child("t")) t = QString::fromUtf8(plain.text().get());
                else
                    for (pugi::xml_node r : si.children("r")) t += QString::fromUtf8(r.child("t").text().get());
                shared.push_back(t);
            }
    }
    std::vector<bool> dateStyle;
    {
        pugi::xml_document styles;
        if (loadPart(z, "xl/styles.xml", styles)) {
            std::unordered_map<int, bool> custom;
            for (pugi::xml_node f : styles.child("styleSheet").child("numFmts").children("numFmt"))
                custom[f.attribute("numFmtId").as_int()] = dateCode(f.attribute("formatCode").value());
            for (pugi::xml_node x : styles.child("styleSheet").child("cellXfs").children("xf")) {
                const int id = x.attribute("numFmtId").as_int();
                const auto c = custom.find(id);
                dateStyle.push_back(c != custom.end() ? c->second : (id >= 14 && id <= 22) || (id >= 45 && id <= 47));
            }
        }
    }
    pugi::xml_document doc;
    if (target.empty() || !loadPart(z, target, doc)) {
        zip_close(z);
        return rows;
    }
    zip_close(z);
    const QDate epoch(1899, 12, 30);
    for (pugi::xml_node row : doc.child("worksheet").child("sheetData").children("row")) {
        const int r = row.attribute("r").as_int(int(rows.size()) + 1);
        // A row without any value: an empty header row is kept, an empty data row ends the data.
        bool ended = false;
        while (int(rows.size()) + 1 < r) {
            if (!rows.empty()) {
                ended = true;
                break;
            }
            rows.emplace_back();
        }
        if (ended) break;
        std::vector<QVariant> values;
        int next = 1;
        for (pugi::xml_node c : row.children("c")) {
            const int col = c.attribute("r") ? columnOf(c.attribute("r").value()) : next;
            next = col + 1;
            const std::string kind = c.attribute("t").value();
            const char* v = c.child("v").text().get();
            QVariant value;
            if (kind == "s") {
                const size_t i = size_t(std::strtoul(v, nullptr, 10));
                if (*v && i < shared.size()) value = shared[i];
            } else if (kind == "inlineStr") {
                value = QString::fromUtf8(c.child("is").child("t").text().get());
            } else if (kind == "str") {
                value = QString::fromUtf8(v);
            } else if (kind == "b") {
                if (*v) value = std::strcmp(v, "1") == 0;
            } else if (*v) {
                const double d = std::strtod(v, nullptr);
                const size_t style = size_t(c.attribute("s").as_int());
                if (style < dateStyle.size() && dateStyle[style]) {
                    const double day = std::floor(d);
                    const QDate date = epoch.addDays(qint64(day));
                    const qint64 ms = qint64(std::llround((d - day) * 86400000.0));
                    if (ms == 0) value = date;
                    else value = QDateTime(date, QTime(0, 0).addMSecs(int(ms)));
                } else {
                    value = d;
                }
            }
            if (col < 1) continue;
            if (int(values.size()) < col) values.resize(size_t(col));
            values[size_t(col - 1)] = value;
        }
        rows.push_back(std::move(values));
    }
    return rows;
}

// Both readings alike, an empty text counted as no value and the empty ends of rows left off.
bench::Cells normalised(std::vector<std::vector<QVariant>> rows) {
    for (auto& row : rows) {
        for (QVariant& v : row)
            if (v.typeId() == QMetaType::QString && v.toString().isEmpty()) v = QVariant();
        while (!row.empty() && !row.back().isValid()) row.pop_back();
    }
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
}

const QString& readsDiffer() {
    static const QString why = [] {
        bench::ensureApplication();
        const Files& f = files();
        const convert::SheetData ours = convert::readSheet(f.workbook, QStringLiteral("Penduduk"));
        if (!ours.error.isEmpty()) return ours.error;
        if (int(ours.rows.size()) != kImport + 1) return QStringLiteral("%1 rows read").arg(ours.rows.size());
        return bench::compareCells(normalised(ours.rows), normalised(plainRead(f.workbook, QStringLiteral("Penduduk"))));
    }();
    return why;
}

void BM_ConvertRead_Rukama(benchmark::State& state) {
    if (bench::differs(state, QStringLiteral("the sheet read and the plain reading"), readsDiffer())) return;
    const Files& f = files();
    for (auto _ : state) {
        const convert::SheetData d = convert::readSheet(f.workbook, QStringLiteral("Penduduk"));
        if (int(d.rows.size()) != kImport + 1) state.SkipWithError("rows differ");
        benchmark::DoNotOptimize(d.rows.data());
    }
    state.counters["rows"] = kImport;
}

void BM_ConvertRead_Plain(benchmark::State& state) {
    if (bench::differs(state, QStringLiteral("the sheet read and the plain reading"), readsDiffer())) return;
    const Files& f = files();
    for (auto _ : state) {
        const auto rows = plainRead(f.workbook, QStringLiteral("Penduduk"));
        if (int(rows.size()) != kImport + 1) state.SkipWithError("rows differ");
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["rows"] = kImport;
}

}  // namespace

BENCHMARK(BM_ConvertImport_Rukama)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ConvertImport_Sqlite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ConvertRead_Rukama)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ConvertRead_Plain)->Unit(benchmark::kMillisecond)->Iterations(3);
