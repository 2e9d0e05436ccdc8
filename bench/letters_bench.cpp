// One resident letter over the 100,000-resident register:
//   Letter      "Berlanjut" of the letter-data dialog for the resident certificate: the
//               resident block, the number taken with its log row and the merge record in one
//               transaction, and the merged letter written as a .docx (the launcher only
//               records it); beside "_Plain": the same number, log row and merge record in one
//               transaction by bare statements, and the template merged with libzip and pugixml
//               into the same letter. Before timing ten letters are made on both sides from
//               fresh folders at one moment of a fixed clock and compared: counters and log
//               rows, every field of the merge record, every part of the letter (the main
//               part paragraph by paragraph)
//   TakeNumber  the numbering step alone: the counter of the type raised and its log row
//               appended in one transaction (letternumber::take), beside "_Sqlite": the
//               counter raised and read and the log row appended in one transaction; both take
//               two numbers on fresh files first and must leave the same counters and log rows
#include "BareSqlite.h"
#include "CheckRun.h"
#include "Peers.h"
#include "RegisterFixture.h"

#include "common/Layouts.h"
#include "common/LetterNumber.h"
#include "install/Catalogue.h"
#include "install/DeliveredLookup.h"
#include "install/DeliveredSetting.h"
#include "letters/Frm_data.h"
#include "letters/LetterMenu.h"
#include "platform/db/Database.h"
#include "platform/office/Templates.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Launcher.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "register/Frm_IsiPenduduk.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>
#include <sqlite3.h>
#include <zip.h>

#include <cstdlib>
#include <cstring>

#include <memory>
#include <vector>

namespace {

using bench::Statement;

constexpr int kType = 9;   // resident certificate

// A program folder with the generated register, the settings row, the letter numbering, the
// merge record and the letter's template.
QString letterFolder(int rows) {
    static std::vector<std::unique_ptr<QTemporaryDir>> dirs;
    dirs.push_back(std::make_unique<QTemporaryDir>());
    QTemporaryDir& d = *dirs.back();
    QFile::copy(bench::generatedRegister(rows).path, d.filePath(QStringLiteral("penduduk.mdb")));
    QFile::copy(office::templatesDir() + QStringLiteral("/2007022107.des"),
                d.filePath(QStringLiteral("2007022107.des")));
    auto set = db::Database::open(d.filePath(QStringLiteral("setting.mdb")), true);
    set->createTable(layouts::setingan());
    // The file's other tables as the installer delivers them (the resident form's entry
    // defaults, the lists): a letter is made in an office whose settings are whole.
    for (const db::TableLayout* l : install::programDatabase(QStringLiteral("setting.mdb")).tables)
        if (!set->hasTable(l->name)) set->createTable(*l);
    install::deliverLookupRows(QStringLiteral("setting.mdb"), *set);
    install::deliverSettingRows(QStringLiteral("setting.mdb"), *set);
    std::vector<QVariant> s(Setingan::FieldCount);
    s[Setingan::Desa] = QStringLiteral("SUKAMAJU");
    s[Setingan::PanjangNIK] = 16;
    s[Setingan::DigitInduk] = 6;
    s[Setingan::KepalaDesa] = QStringLiteral("H. ENDANG");
    s[Setingan::MasaBerlakuSurat] = 30;
    set->insert(QString::fromUtf8(Setingan::Table), s);
    auto log = db::Database::open(d.filePath(QStringLiteral("desalog.dll")), true);
    for (const db::TableLayout* l : {&layouts::nomorSurat(), &layouts::setingSurat(),
                                     &layouts::logSurat(), &layouts::logData(), &layouts::logProgram()})
        log->createTable(*l);
    std::vector<QVariant> nomor(NomorSurat::FieldCount, 0);
    log->insert(QString::fromUtf8(NomorSurat::Table), nomor);
    std::vector<QVariant> seting(SetingSurat::FieldCount);
    for (int t = 1; t <= JenisSurat::Count; ++t) {
        seting[SetingSurat::counterChoice(t)] = t;
        seting[SetingSurat::indexCode(t)] = QStringLiteral("474");
    }
    log->insert(QString::fromUtf8(SetingSurat::Table), seting);
    auto ket = db::Database::open(d.filePath(QStringLiteral("Keterangan.mdb")), true);
    ket->createTable(layouts::officeAddressList());
    ket->insert(QString::fromUtf8(OfficeAddressList::Table),
                std::vector<QVariant>(OfficeAddressList::FieldCount));
    return d.path();
}

// ---- the whole letter

QString numberingState(const QString& folder);

// The resident form on resident `induk` with the letter-data dialog of the resident certificate
// open on it, as the user has them before "Berlanjut".
Frm_data* dialogFor(Frm_IsiPenduduk* f, const QString& induk) {
    f->txt_Induk->setText(induk);
    f->txt_KTP->setText(QStringLiteral("320210"));
    f->Proses();
    static_cast<ui::ScriptedDialogs&>(ui::Dialogs::instance()).clear();
    Frm_data* d = lettermenu::open(*f, QStringLiteral("skp_st"));
    if (d) d->activate();
    return d;
}

// The texts of a letter written: every part's name; the main part's paragraphs (their text
// runs joined, a break as a line end, a tab as a tab); every other part's bytes.
QStringList letterContents(const QString& path) {
    QStringList out;
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!z) return {QStringLiteral("no letter at ") + path};
    const zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* name = zip_get_name(z, zip_uint64_t(i), 0);
        zip_stat_t st;
        zip_stat_index(z, zip_uint64_t(i), 0, &st);
        QByteArray bytes(qsizetype(st.size), '\0');
        zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0);
        if (f) {
            zip_fread(f, bytes.data(), st.size);
            zip_fclose(f);
        }
        out << QString::fromUtf8(name);
        if (std::strcmp(name, "word/document.xml") != 0) {
            out << QString::fromLatin1(bytes.toBase64());
            continue;
        }
        pugi::xml_document doc;
        doc.load_buffer(bytes.constData(), size_t(bytes.size()));
        struct Paragraphs : pugi::xml_tree_walker {
            QStringList* out;
            bool for_each(pugi::xml_node& node) override {
                if (std::strcmp(node.name(), "w:p") != 0) return true;
                QString text;
                for (pugi::xml_node r : node.children("w:r"))
                    for (pugi::xml_node c : r.children()) {
                        if (std::strcmp(c.name(), "w:t") == 0) text += QString::fromUtf8(c.text().get());
                        else if (std::strcmp(c.name(), "w:br") == 0) text += u'\n';
                        else if (std::strcmp(c.name(), "w:tab") == 0) text += u'\t';
                    }
                *out << text;
                return true;
            }
        } walker;
        walker.out = &out;
        doc.traverse(walker);
    }
    zip_close(z);
    return out;
}

// The merge record as the file holds it: every field with its kind.
std::vector<QString> mergeRecord(const QString& folder) {
    bench::Connection c(folder + QStringLiteral("/Keterangan.mdb"));
    return bench::storedRows(c.h, "SELECT * FROM \"Office_Address_List\"");
}

// What a letter's inputs are beside its files: the merge record's values as our letter wrote
// them (field 6, the number, the peer takes itself) and the description of its log row.
struct LetterInput {
    std::vector<std::pair<int, QString>> values;   // (storage kind, text) by field
    QString uraian;
};

LetterInput inputOf(const QString& folder) {
    LetterInput in;
    bench::Connection c(folder + QStringLiteral("/Keterangan.mdb"));
    Statement record(c.h, "SELECT * FROM \"Office_Address_List\"");
    if (record.next())
        for (int i = 0; i < sqlite3_column_count(record.st()); ++i)
            in.values.emplace_back(sqlite3_column_type(record.st(), i), bench::columnText(record.st(), i));
    bench::Connection log(folder + QStringLiteral("/desalog.dll"));
    Statement last(log.h, "SELECT \"Uraian\" FROM log ORDER BY rowid DESC LIMIT 1");
    if (last.next()) in.uraian = bench::columnText(last.st(), 0);
    return in;
}

// The letter as a careful programmer makes it from the same inputs: the numbering file opened
// with the merge file attached (as each letter opens them), the type's counter read from its
// setting; in one transaction the counter raised (guarded by the value read), the log row
// appended and the merge record written in one statement (every field, the number in field 6);
// then the template read by libzip, its main part parsed by pugixml and each merge field (begin,
// instruction, separator, shown result, end) replaced by one run of the result's look holding
// the value, written with the template's other parts as "<template>-<n>.docx" (the first free
// n) and handed to the word processor.
struct BareLetter {
    explicit BareLetter(const QString& folder) : folder(folder) {
        std::string set;
        for (int i = 0; i < OfficeAddressList::FieldCount; ++i) set += (i ? ", " : "") + std::string("\"F") + std::to_string(i) + "\" = ?";
        updateRecord = "UPDATE merge.\"Office_Address_List\" SET " + set;
    }
    // The path of the letter written; empty when it failed.
    QString run(const LetterInput& in) {
        const QDateTime now = sys::now();
        long long number = -1;
        {
            bench::Connection c(folder + QStringLiteral("/desalog.dll"));
            bench::attach(c.h, folder + QStringLiteral("/Keterangan.mdb"), "merge");
            Statement seting(c.h, "SELECT * FROM \"Seting\" LIMIT 1");
            if (!seting.next()) return {};
            const int counter = int(seting.integer(SetingSurat::counterChoice(kType)));
            seting.reset();
            const std::string column = bench::quoted(layouts::nomorSurat().fields[size_t(NomorSurat::counter(counter))].name);
            Statement begin(c.h, "BEGIN IMMEDIATE"), read(c.h, ("SELECT " + column + " FROM Nomorsurat").c_str()),
                raise(c.h, ("UPDATE Nomorsurat SET " + column + " = ?1 WHERE " + column + " = ?2").c_str()),
                logRow(c.h, "INSERT INTO log VALUES (?1, ?2, ?3, ?4, ?5)"), record(c.h, updateRecord.c_str()),
                commit(c.h, "COMMIT");
            begin.exec();
            read.next();
            const long long current = read.integer(0);
            read.reset();
            number = current + 1;
            sqlite3_bind_int64(raise.st(), 1, number);
            sqlite3_bind_int64(raise.st(), 2, current);
            raise.exec();
            logRow.bindText(1, now.date().toString(Qt::ISODate));
            logRow.bindText(2, QString::number(number));
            logRow.bindText(3, in.uraian);
            sqlite3_bind_int(logRow.st(), 4, counter);
            logRow.bindText(5, QStringLiteral("1899-12-30 ") + now.time().toString(QStringLiteral("HH:mm:ss")));
            logRow.exec();
            for (int i = 0; i < int(in.values.size()); ++i) {
                const auto& [kind, value] = in.values[size_t(i)];
                if (i == 6) record.bindText(i + 1, QString::number(number));
                else if (kind == SQLITE_NULL) sqlite3_bind_null(record.st(), i + 1);
                else if (kind == SQLITE_INTEGER) sqlite3_bind_int64(record.st(), i + 1, value.toLongLong());
                else record.bindText(i + 1, value);
            }
            if (!record.exec()) return {};
            commit.exec();
            values.clear();
            for (int i = 0; i < int(in.values.size()); ++i)
                values.push_back(i == 6 ? QString::number(number).toStdString() : in.values[size_t(i)].second.toStdString());
        }
        return merge();
    }
    QString merge() {
        const QByteArray templ = QFile::encodeName(folder + QStringLiteral("/2007022107.des"));
        int error = 0;
        zip_t* src = zip_open(templ.constData(), ZIP_RDONLY, &error);
        if (!src) return {};
        const zip_int64_t main = zip_name_locate(src, "word/document.xml", 0);
        zip_stat_t st;
        zip_stat_index(src, zip_uint64_t(main), 0, &st);
        std::string xml(size_t(st.size), '\0');
        zip_file_t* f = zip_fopen_index(src, zip_uint64_t(main), 0);
        zip_fread(f, xml.data(), st.size);
        zip_fclose(f);
        pugi::xml_document doc;
        doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_declaration);
        for (pugi::xml_node p : doc.document_element().child("w:body").children()) mergeIn(p);
        struct Out : pugi::xml_writer {
            std::string text;
            void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
        } out;
        doc.save(out, "", pugi::format_raw, pugi::encoding_utf8);
        // The first free name.
        QString path;
        for (int n = 1; path.isEmpty(); ++n) {
            const QString candidate = folder + QStringLiteral("/2007022107-%1.docx").arg(n);
            QFile claim(candidate);
            if (claim.open(QIODevice::WriteOnly | QIODevice::NewOnly)) path = candidate;
        }
        zip_t* dst = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        const zip_int64_t entries = zip_get_num_entries(src, 0);
        for (zip_int64_t i = 0; i < entries; ++i) {
            zip_source_t* part = i == main ? zip_source_buffer(dst, out.text.data(), out.text.size(), 0)
                                           : zip_source_zip(dst, src, zip_uint64_t(i), 0, 0, -1);
            zip_file_add(dst, zip_get_name(src, zip_uint64_t(i), 0), part, ZIP_FL_ENC_UTF_8);
        }
        const bool written = zip_close(dst) == 0;
        zip_close(src);
        if (!written || sys::Launcher::instance().openDocument(path) == sys::Opening::NotOpened) return {};
        return path;
    }
    // The merge fields of a paragraph (and of the tables' paragraphs) replaced by their values.
    void mergeIn(pugi::xml_node n) {
        if (std::strcmp(n.name(), "w:tbl") == 0 || std::strcmp(n.name(), "w:tr") == 0 || std::strcmp(n.name(), "w:tc") == 0) {
            for (pugi::xml_node c : n.children()) mergeIn(c);
            return;
        }
        if (std::strcmp(n.name(), "w:p") != 0) return;
        for (pugi::xml_node r = n.child("w:r"); r;) {
            pugi::xml_node fld = r.child("w:fldChar");
            if (!fld || std::strcmp(fld.attribute("w:fldCharType").value(), "begin") != 0) {
                r = r.next_sibling("w:r");
                continue;
            }
            // begin, instruction, separate, the shown result, end
            std::vector<pugi::xml_node> runs{r};
            std::string instr;
            pugi::xml_node look;
            for (pugi::xml_node k = r.next_sibling("w:r"); k; k = k.next_sibling("w:r")) {
                runs.push_back(k);
                if (pugi::xml_node i = k.child("w:instrText")) instr += i.text().get();
                if (!look && k.child("w:t")) look = k;
                pugi::xml_node c = k.child("w:fldChar");
                if (c && std::strcmp(c.attribute("w:fldCharType").value(), "end") == 0) break;
            }
            const size_t at = instr.find("MERGEFIELD F");
            const int field = at == std::string::npos ? -1 : std::atoi(instr.c_str() + at + 12);
            pugi::xml_node value = n.insert_child_before("w:r", r);
            if (pugi::xml_node rPr = (look ? look : r).child("w:rPr")) value.append_copy(rPr);
            if (field >= 0 && size_t(field) < values.size() && !values[size_t(field)].empty()) {
                pugi::xml_node t = value.append_child("w:t");
                t.append_attribute("xml:space") = "preserve";
                t.text().set(values[size_t(field)].c_str());
            }
            r = runs.back().next_sibling("w:r");
            for (pugi::xml_node k : runs) n.remove_child(k);
        }
    }
    QString folder;
    std::string updateRecord;
    std::vector<std::string> values;
};

// The letters of the first ten residents on both sides from fresh folders at one moment of a
// fixed clock: the same counters and log rows, the same merge record and the same letter;
// `inputs` gets what the peer is handed for each.
QString compareLetters(Frm_IsiPenduduk* f, const bench::Register& r, const QString& ours, std::vector<LetterInput>* inputs) {
    auto& launcher = static_cast<sys::RecordingLauncher&>(sys::Launcher::instance());
    sys::Clock::install(std::make_unique<sys::TestClock>(QDateTime(QDate(2026, 3, 2), QTime(9, 30, 15))));
    const QString theirs = letterFolder(r.rows);
    BareLetter bare(theirs);
    QString why;
    for (int i = 0; i < 10 && why.isEmpty(); ++i) {
        Frm_data* d = dialogFor(f, r.induk[i]);
        if (!d) {
            why = QStringLiteral("no dialog");
            break;
        }
        launcher.starts.clear();
        d->Command1_Click();
        ui::flushDeletedForms();
        const QString describe = static_cast<ui::ScriptedDialogs&>(ui::Dialogs::instance()).describe();
        if (!describe.isEmpty() || launcher.starts.empty()) {
            why = QStringLiteral("our letter: ") + describe;
            break;
        }
        const QString ourLetter = launcher.starts.back().target;
        inputs->push_back(inputOf(ours));
        const QString theirLetter = bare.run(inputs->back());
        if (theirLetter.isEmpty()) why = QStringLiteral("the bare letter failed");
        else if (numberingState(ours) != numberingState(theirs))
            why = QStringLiteral("numbering: ") + numberingState(ours) + QStringLiteral(" against ") + numberingState(theirs);
        else if (!(why = bench::compareStored(mergeRecord(ours), mergeRecord(theirs))).isEmpty())
            why = QStringLiteral("merge record: ") + why;
        else if (letterContents(ourLetter) != letterContents(theirLetter)) {
            const QStringList a = letterContents(ourLetter), b = letterContents(theirLetter);
            for (qsizetype k = 0; k < std::max(a.size(), b.size()) && why.isEmpty(); ++k)
                if (a.value(k) != b.value(k)) why = QStringLiteral("letter, line %1: %2 against %3").arg(k + 1).arg(a.value(k), b.value(k));
        }
        for (const QString& folder : {ours, theirs})
            for (const QString& file : QDir(folder).entryList({QStringLiteral("*.docx")}, QDir::Files))
                QFile::remove(QDir(folder).filePath(file));
    }
    sys::Clock::install(nullptr);
    return why;
}

struct LetterSession {
    explicit LetterSession(benchmark::State& state) : r(bench::generatedRegister(int(state.range(0)))) {
        bench::ensureApplication();
        forms::unloadAll();
        folder = letterFolder(r.rows);
        QDir::setCurrent(folder);
        f = forms::get<Frm_IsiPenduduk>();
        f->l_kode->setText(QStringLiteral("New"));
    }
    ~LetterSession() { forms::unloadAll(); }
    const bench::Register& r;
    QString folder;
    Frm_IsiPenduduk* f = nullptr;
};

void BM_Letter_Rukama(benchmark::State& state) {
    LetterSession s(state);
    std::vector<LetterInput> inputs;
    if (bench::differs(state, QStringLiteral("the letter and the bare one"), compareLetters(s.f, s.r, s.folder, &inputs)))
        return;
    auto& boxes = static_cast<ui::ScriptedDialogs&>(ui::Dialogs::instance());
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Frm_data* d = dialogFor(s.f, s.r.induk[i++ % s.r.induk.size()]);
        if (!d) {
            state.SkipWithError("no dialog");
            break;
        }
        state.ResumeTiming();
        d->Command1_Click();
        if (bench::differs(state, QStringLiteral("the letter"), boxes.describe())) break;
        state.PauseTiming();
        ui::flushDeletedForms();
        for (const QString& file : QDir::current().entryList({QStringLiteral("*.docx")}, QDir::Files))
            QFile::remove(file);   // the letters written so far
        state.ResumeTiming();
    }
}

void BM_Letter_Plain(benchmark::State& state) {
    LetterSession s(state);
    std::vector<LetterInput> inputs;
    if (bench::differs(state, QStringLiteral("the letter and the bare one"), compareLetters(s.f, s.r, s.folder, &inputs)))
        return;
    forms::unloadAll();
    ui::flushDeletedForms();
    const QString folder = letterFolder(s.r.rows);
    BareLetter bare(folder);
    size_t i = 0;
    for (auto _ : state) {
        if (bare.run(inputs[i++ % inputs.size()]).isEmpty()) {
            state.SkipWithError("the bare letter failed");
            break;
        }
        state.PauseTiming();
        for (const QString& file : QDir(folder).entryList({QStringLiteral("*.docx")}, QDir::Files))
            QFile::remove(QDir(folder).filePath(file));
        state.ResumeTiming();
    }
}

const QDateTime kNow(QDate(2026, 3, 2), QTime(9, 30, 15));
const QString kUraian = QStringLiteral("Surat Keterangan Penduduk WARGA NIK.3202101508000001");

// Ours: the type's counter raised and its log row appended (letternumber::take).
long long takeOurs(db::Database& log, int counter) {
    db::Transaction tx(log);
    const long long n = letternumber::take(log, QString(), counter, kUraian, kType, kNow);
    tx.commit();
    return n;
}

// The bare side: the counter raised and read, the log row appended, in one transaction.
struct BareTake {
    explicit BareTake(const QString& folder)
        : c(folder + QStringLiteral("/desalog.dll")),
          begin(c.h, "BEGIN IMMEDIATE"),
          raise(c.h, "UPDATE Nomorsurat SET \"Penduduk\" = \"Penduduk\" + 1"),
          read(c.h, "SELECT \"Penduduk\" FROM Nomorsurat"),
          logRow(c.h, "INSERT INTO log VALUES (?1, ?2, ?3, 9, ?4)"),
          commit(c.h, "COMMIT") {}
    // The number taken; -1 when the log row was refused.
    long long once() {
        begin.exec();
        raise.exec();
        read.next();
        const long long n = sqlite3_column_int64(read.st(), 0);
        read.reset();
        logRow.bindText(1, QStringLiteral("2026-03-02"));
        logRow.bindText(2, QString::number(n));
        logRow.bindText(3, kUraian);
        logRow.bindText(4, QStringLiteral("1899-12-30 09:30:15"));
        const bool ok = logRow.exec();
        commit.exec();
        return ok ? n : -1;
    }
    bench::Connection c;
    Statement begin, raise, read, logRow, commit;
};

// The counters' row and the log of a numbering file, every field as text with its kind.
QString numberingState(const QString& folder) {
    Statement counters(folder + QStringLiteral("/desalog.dll"), "SELECT * FROM Nomorsurat");
    Statement log(folder + QStringLiteral("/desalog.dll"), "SELECT * FROM log ORDER BY rowid");
    QStringList out;
    for (Statement* s : {&counters, &log})
        while (s->next()) {
            QStringList cells;
            for (int i = 0; i < sqlite3_column_count(s->st()); ++i)
                cells << QString::number(sqlite3_column_type(s->st(), i)) + u':' + bench::columnText(s->st(), i);
            out << cells.join(u'|');
        }
    return out.join(u'\n');
}

// Both sides take two numbers on fresh files: the same numbers, counters and log rows.
const QString& takeDiffers() {
    static const QString why = [] {
        const auto& r = bench::generatedRegister(bench::sized(100000));
        const QString oursFolder = letterFolder(r.rows), bareFolder = letterFolder(r.rows);
        long long ours = 0, bare = 0;
        {
            auto log = db::Database::open(oursFolder + QStringLiteral("/desalog.dll"));
            const int counter = letternumber::counterOf(*log, QString(), kType);
            for (int i = 0; i < 2; ++i) ours = takeOurs(*log, counter);
        }
        {
            BareTake b(bareFolder);
            for (int i = 0; i < 2; ++i) bare = b.once();
        }
        if (ours != 2 || bare != 2) return QStringLiteral("numbers taken: ours %1, the peer %2").arg(ours).arg(bare);
        const QString a = numberingState(oursFolder), b = numberingState(bareFolder);
        return a == b ? QString() : QStringLiteral("ours\n%1\nagainst\n%2").arg(a, b);
    }();
    return why;
}

void BM_TakeNumber_Rukama(benchmark::State& state) {
    if (bench::differs(state, QStringLiteral("the numbering and the bare one"), takeDiffers())) return;
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const QString folder = letterFolder(r.rows);
    auto log = db::Database::open(folder + QStringLiteral("/desalog.dll"));
    const int counter = letternumber::counterOf(*log, QString(), kType);
    for (auto _ : state) benchmark::DoNotOptimize(takeOurs(*log, counter));
}

void BM_TakeNumber_Sqlite(benchmark::State& state) {
    if (bench::differs(state, QStringLiteral("the numbering and the bare one"), takeDiffers())) return;
    const auto& r = bench::generatedRegister(int(state.range(0)));
    BareTake b(letterFolder(r.rows));
    for (auto _ : state)
        if (b.once() < 0) state.SkipWithError("the log row refused");
}

}  // namespace

BENCHMARK(BM_Letter_Rukama)->Arg(bench::sized(100000))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Letter_Plain)->Arg(bench::sized(100000))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TakeNumber_Rukama)->Arg(bench::sized(100000))->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TakeNumber_Sqlite)->Arg(bench::sized(100000))->Unit(benchmark::kMicrosecond);
