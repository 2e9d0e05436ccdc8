// The look-ups of the birth form over 10,000 and 100,000 residents, each beside the bare SQLite
// statements that do the same reading (compare "_Rukama" with "_Sqlite" of the same size),
// checked equal before either is timed (and the bare statements' plans: none reads a table
// whole):
//   NikSerial         highest serial given to a region prefix and birth part (indekKTP), in
//                     each register that holds NIKs, by one statement
//   FamilyOrder       next order in a family card (AUTOURUTKK)
//   BirthRwList       RW values of a hamlet, each once in order of first appearance (ruDukuh)
//   BirthParentInduk  a parent by register number, compared by value (12 finds 000012)
//   BirthParentNik    a parent by NIK
//   BirthParentLookUp the form's look-up of the father by his number typed without its zeros
//                     (Enter in the box): the parent found and his boxes filled; "_Widgets": the
//                     bare statement and the boxes written by the widgets' own setters with what
//                     the form showed for the same parent, the least this look-up costs
//   StillFree         the save's check that the register number and NIK are still free, in the
//                     four registers, through the indexes of the number's value and of the NIK
//                     (one statement for the number, one for the NIK)
//   LetterSearches    the birth letter's searches: the head of the family card and both parents
//   BirthSave         one birth on a full office folder: the still-free check, the change-log
//                     row, the birth register row, the witness row, the newborn's resident row,
//                     the letter number with its code and log row, the letter's searches and its
//                     merge record, in one transaction; both sides open and attach the files for
//                     each save, as the form does (the merged document that follows the save is
//                     not timed on either side)
#include "BareSqlite.h"
#include "CheckRun.h"
#include "Peers.h"
#include "RegisterFixture.h"
#include "RegisterPeers.h"

#include "common/Layouts.h"
#include "common/NikSearch.h"
#include "common/Numbering.h"
#include "common/RegisterIds.h"
#include "common/RegisterIndexes.h"
#include "common/RwRtLists.h"
#include "common/WordMerge.h"
#include "events/Frm_Kelahiran.h"
#include "events/OrangTua.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keys.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using bench::Statement;
namespace P = Penduduk;

std::string column(int field) {
    return "\"" + layouts::penduduk().fields[field].name.toStdString() + "\"";
}

struct Samples {
    QStringList induk, nik, kk, nikFront;
    QStringList fullInduk;   // register numbers as stored
};

// Numbers, NIKs, cards and NIK fronts of the residents the fixture picked at random.
const Samples& samples(const bench::Register& r) {
    static std::map<int, Samples> made;
    Samples& s = made[r.rows];
    if (!s.induk.isEmpty()) return s;
    auto d = db::Database::open(r.path);
    for (int i = 0; i < 200 && i < r.induk.size(); ++i) {
        const auto rows = d->select(QString::fromLatin1(P::Table), db::Criteria::eq(P::NoInduk, r.induk[i]), {}, 1);
        if (rows.empty()) continue;
        s.induk << QString::number(numbering::leadingValue(r.induk[i]));   // typed without zeros
        s.nik << db::asText(rows[0][P::KTP]);
        s.kk << db::asText(rows[0][P::NoKK]);
        s.nikFront << r.nikPrefix[i];
        s.fullInduk << r.induk[i];
    }
    return s;
}

const QStringList kDukuh = {QStringLiteral("KRAJAN"), QStringLiteral("KARANGANYAR"),
                            QStringLiteral("SIDAMULYA"), QStringLiteral("PAGERAJI")};

// A pair of one step: ours and the bare side on sample i, compared on the first fifty samples
// before either is timed, after the bare statements' plans (none reads a table whole).
template <class Ours, class Bare>
QString compareSamples(const bench::Register& r, Ours ours, Bare& bare) {
    if (const QString scans = bare.scans(); !scans.isEmpty()) return scans;
    const Samples& s = samples(r);
    auto d = db::Database::open(r.path);
    for (int i = 0; i < 50 && i < s.induk.size(); ++i) {
        const QString a = ours(*d, s, i), b = bare.run(s, i);
        if (a != b) return QStringLiteral("sample %1: %2 against %3").arg(i).arg(a, b);
    }
    return {};
}

template <class Ours, class Bare>
void runOurs(benchmark::State& state, Ours ours) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    {
        Bare bare(r);
        if (bench::differs(state, QStringLiteral("our side and the bare statements"), compareSamples(r, ours, bare)))
            return;
    }
    const Samples& s = samples(r);
    auto d = db::Database::open(r.path);
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(ours(*d, s, i++));
}

template <class Ours, class Bare>
void runBare(benchmark::State& state, Ours ours) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    Bare bare(r);
    if (bench::differs(state, QStringLiteral("our side and the bare statements"), compareSamples(r, ours, bare))) return;
    const Samples& s = samples(r);
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(bare.run(s, i++));
}

// ---- the NIK serial

QString serialOurs(db::Database& d, const Samples& s, int i) {
    return QString::number(nik::highestSerial(d, s.nikFront[i % s.nikFront.size()]));
}

// The highest serial of the front in the registers the file holds, by one statement over the
// NIK index of each.
struct BareSerial {
    explicit BareSerial(const bench::Register& r) : b(r.path, sql().c_str()) {}
    static std::string sql() {
        std::string parts;
        for (const db::TableLayout* l : bench::registerpeers::numberRegisters()) {
            const std::string k = bench::registerpeers::columnOf(*l, P::KTP);
            parts += (parts.empty() ? "" : " UNION ALL ") + ("SELECT CAST(substr(" + k + ", -4) AS INTEGER) AS v FROM " +
                                                             bench::quoted(l->name) + " WHERE " + k +
                                                             " >= ?1 COLLATE NOCASE AND " + k + " < ?2 COLLATE NOCASE");
        }
        return "SELECT max(v) FROM (" + parts + ")";
    }
    QString run(const Samples& s, int i) {
        b.bindPrefix(s.nikFront[i % s.nikFront.size()]);
        const long long best = b.next() ? std::max(0LL, b.integer(0)) : 0;
        b.reset();
        return QString::number(best);
    }
    QString scans() const { return bench::wholeScans({&b}); }
    Statement b;
};

void BM_NikSerial_Rukama(benchmark::State& state) { runOurs<decltype(&serialOurs), BareSerial>(state, &serialOurs); }
void BM_NikSerial_Sqlite(benchmark::State& state) { runBare<decltype(&serialOurs), BareSerial>(state, &serialOurs); }

// ---- the next order in a family card

QString orderOurs(db::Database& d, const Samples& s, int i) {
    return QString::number(numbering::nextUrutKK(d, s.kk[i % s.kk.size()]));
}

struct BareOrder {
    explicit BareOrder(const bench::Register& r)
        : b(r.path, bench::registerpeers::highestOrder().c_str()) {}
    QString run(const Samples& s, int i) {
        b.bindText(1, s.kk[i % s.kk.size()]);
        const long long n = b.next() ? std::max<long long>(1, b.integer(0) + 1) : 1;
        b.reset();
        return QString::number(n);
    }
    QString scans() const { return bench::wholeScans({&b}); }
    Statement b;
};

void BM_FamilyOrder_Rukama(benchmark::State& state) { runOurs<decltype(&orderOurs), BareOrder>(state, &orderOurs); }
void BM_FamilyOrder_Sqlite(benchmark::State& state) { runBare<decltype(&orderOurs), BareOrder>(state, &orderOurs); }

// ---- the RW list of a hamlet

QString rwOurs(db::Database& d, const Samples&, int i) {
    return rwrt::rwOf(d, kDukuh[i % kDukuh.size()]).join(u',');
}

struct BareRwList {
    explicit BareRwList(const bench::Register& r) : b(r.path) {}
    QString run(const Samples&, int i) { return b.run(kDukuh[i % kDukuh.size()]).join(u','); }
    QString scans() const { return bench::wholeScans({&b.b}); }
    bench::BareRw b;
};

void BM_BirthRwList_Rukama(benchmark::State& state) { runOurs<decltype(&rwOurs), BareRwList>(state, &rwOurs); }
void BM_BirthRwList_Sqlite(benchmark::State& state) { runBare<decltype(&rwOurs), BareRwList>(state, &rwOurs); }

// ---- a parent by number and by NIK

QString parentNumbers(const std::vector<orangtua::Row>& rows) {
    QStringList out;
    for (const auto& r : rows) out << db::textAt(r, P::NoInduk);
    return out.join(u',');
}

QString parentByNumberOurs(db::Database& d, const Samples& s, int i) {
    return parentNumbers(orangtua::find(d, true, s.induk[i % s.induk.size()]));
}
QString parentByNikOurs(db::Database& d, const Samples& s, int i) {
    return parentNumbers(orangtua::find(d, false, s.nik[i % s.nik.size()]));
}

template <bool ByInduk>
struct BareParentOf {
    explicit BareParentOf(const bench::Register& r) : b(r.path) {}
    QString run(const Samples& s, int i) {
        return b.run(ByInduk, ByInduk ? s.induk[i % s.induk.size()] : s.nik[i % s.nik.size()]).join(u',');
    }
    QString scans() const { return bench::wholeScans({ByInduk ? &b.byValue : &b.byNik}); }
    bench::BareParent b;
};

void BM_BirthParentInduk_Rukama(benchmark::State& state) {
    runOurs<decltype(&parentByNumberOurs), BareParentOf<true>>(state, &parentByNumberOurs);
}
void BM_BirthParentInduk_Sqlite(benchmark::State& state) {
    runBare<decltype(&parentByNumberOurs), BareParentOf<true>>(state, &parentByNumberOurs);
}
void BM_BirthParentNik_Rukama(benchmark::State& state) {
    runOurs<decltype(&parentByNikOurs), BareParentOf<false>>(state, &parentByNikOurs);
}
void BM_BirthParentNik_Sqlite(benchmark::State& state) {
    runBare<decltype(&parentByNikOurs), BareParentOf<false>>(state, &parentByNikOurs);
}

// ---- the still-free check: a number and a NIK nobody holds (every register looked through),
// and for the check a sample's own

QString freeOurs(db::Database& d, const Samples& s, int i) {
    // Odd samples: a resident's own number and NIK (taken); even: ones nobody holds.
    const bool taken = i % 2 == 1;
    const QString why = registerids::whyTaken(d, taken ? s.induk[i % s.induk.size()] : QStringLiteral("9999999"),
                                              taken ? s.nik[i % s.nik.size()] : QStringLiteral("3299999999999999"));
    return why.isEmpty() ? QStringLiteral("free") : QStringLiteral("taken");
}

// The number by the index of its value and the NIK by its index, each in the four registers by
// one statement.
struct BareFree {
    explicit BareFree(const bench::Register& r)
        : c(r.path), numbers(c.h, sql(true).c_str()), niks(c.h, sql(false).c_str()) {}
    static std::string sql(bool byNumber) {
        std::string parts;
        for (const db::TableLayout* l : bench::registerpeers::numberRegisters()) {
            const std::string induk = bench::registerpeers::columnOf(*l, P::NoInduk);
            const std::string k = bench::registerpeers::columnOf(*l, P::KTP);
            const std::string value = registerindexes::noIndukValue(QString::fromStdString(induk)).toStdString();
            const std::string table = bench::quoted(l->name);
            parts += (parts.empty() ? "" : " UNION ALL ") +
                     (byNumber ? "SELECT " + induk + " FROM " + table + " WHERE " + value + " = ?1"
                               : "SELECT 1 FROM " + table + " WHERE " + k + " = ?1 COLLATE NOCASE AND " + k + " = ?1");
        }
        return parts;
    }
    QString run(const Samples& s, int i) {
        const bool taken = i % 2 == 1;
        const QString number = taken ? s.induk[i % s.induk.size()] : QStringLiteral("9999999");
        const QString id = taken ? s.nik[i % s.nik.size()] : QStringLiteral("3299999999999999");
        const long long value = numbering::leadingValue(number);
        sqlite3_bind_int64(numbers.st(), 1, value);
        bool found = false;
        while (!found && numbers.next()) found = numbering::leadingValue(bench::columnText(numbers.st(), 0)) == value;
        numbers.reset();
        if (found) return QStringLiteral("taken");
        niks.bindText(1, id);
        found = niks.next();
        niks.reset();
        return found ? QStringLiteral("taken") : QStringLiteral("free");
    }
    QString scans() const { return bench::wholeScans({&numbers, &niks}); }
    bench::Connection c;
    Statement numbers, niks;
};

void BM_StillFree_Rukama(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    {
        BareFree bare(r);
        if (bench::differs(state, QStringLiteral("the still-free check and the bare one"),
                           compareSamples(r, &freeOurs, bare)))
            return;
    }
    const Samples& s = samples(r);
    auto d = db::Database::open(r.path);
    for (auto _ : state) benchmark::DoNotOptimize(freeOurs(*d, s, 0));
}

void BM_StillFree_Sqlite(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    BareFree bare(r);
    if (bench::differs(state, QStringLiteral("the still-free check and the bare one"), compareSamples(r, &freeOurs, bare)))
        return;
    const Samples& s = samples(r);
    for (auto _ : state) benchmark::DoNotOptimize(bare.run(s, 0));
}

// ---- the letter's searches: the head of the card and both parents

QString lettersOurs(db::Database& d, const Samples& s, int i) {
    const int n = s.kk.size();
    return orangtua::kepalaKeluarga(d, s.kk[i % n], 0) + u'|' +
           db::textAt(orangtua::residentByInduk(d, s.fullInduk[i % n]), P::Nama) + u'|' +
           db::textAt(orangtua::residentByInduk(d, s.fullInduk[(i + 1) % n]), P::Nama);
}

struct BareLetters {
    explicit BareLetters(const bench::Register& r)
        : head(r.path, ("SELECT " + column(P::Nama) + ", " + column(P::PosisiDalamKK) + " FROM PENDUDUK WHERE " +
                        column(P::NoKK) + " = ?1 COLLATE NOCASE AND " + column(P::NoKK) + " = ?1 ORDER BY rowid").c_str()),
          parent(r.path, ("SELECT * FROM PENDUDUK WHERE " + column(P::NoInduk) + " = ?1 COLLATE NOCASE AND " +
                          column(P::NoInduk) + " = ?1 ORDER BY rowid LIMIT 1").c_str()) {}
    QString run(const Samples& s, int i) {
        const int n = s.kk.size();
        head.bindText(1, s.kk[i % n]);
        QString kepala;
        while (head.next())
            if (kepala.isEmpty() && sqlite3_column_type(head.st(), 1) != SQLITE_NULL && head.integer(1) == 0)
                kepala = bench::columnText(head.st(), 0);
        head.reset();
        QString out = kepala;
        for (int k : {i, i + 1}) {
            parent.bindText(1, s.fullInduk[k % n]);
            QString name;
            if (parent.next()) {
                bytes += parent.textBytes(0, P::FieldCount - 1);
                name = bench::columnText(parent.st(), P::Nama);
            }
            parent.reset();
            out += u'|' + name;
        }
        return out;
    }
    QString scans() const { return bench::wholeScans({&head, &parent}); }
    Statement head, parent;
    long long bytes = 0;
};

void BM_LetterSearches_Rukama(benchmark::State& state) {
    runOurs<decltype(&lettersOurs), BareLetters>(state, &lettersOurs);
}
void BM_LetterSearches_Sqlite(benchmark::State& state) {
    runBare<decltype(&lettersOurs), BareLetters>(state, &lettersOurs);
}

// ---- the form's look-up of the father

Frm_Kelahiran* birthForm(int rows) {
    bench::ensureApplication();
    forms::unloadAll();
    bench::officeFolder(rows);
    auto* f = forms::get<Frm_Kelahiran>();
    f->show();   // the first activation sets the form up behind the password gate
    f->activate();
    bench::passGate();
    f->setEnabled(true);   // what the gate's step does once it admits the form
    f->activate();
    return f;
}

// The office's card prefix: a child's card box holding it alone takes the father's card
// without a question.
QString cardPrefix() {
    Statement s(QDir::current().filePath(QStringLiteral("setting.mdb")),
                ("SELECT \"" + layouts::setingan().fields[Setingan::AwalanKK].name.toStdString() +
                 "\" FROM \"Setingan\" LIMIT 1").c_str());
    return s.next() ? bench::columnText(s.st(), 0) : QString();
}

void fatherOurs(Frm_Kelahiran* f, const QString& prefix, const QString& typed) {
    f->txt_nokk->setText(prefix);
    f->txt_indukbpk->setText(typed);
    f->txt_indukbpk->setFocus();
    ui::sendKey(Qt::Key_Return);
}

// The bare look-up: the father by value, every field of his row, then the next order of his
// family card (the child's box shows it); his plain name.
struct BareFather {
    explicit BareFather(const QString& path)
        : b(path),
          order(path, bench::registerpeers::highestOrder().c_str()) {}
    QString run(const QString& typed) {
        QString out;
        const QStringList found = b.run(true, typed);
        for (qsizetype k = 0; k < found.size(); ++k) {
            out = b.names[k];
            order.bindText(1, b.cards[k]);
            if (order.next()) benchmark::DoNotOptimize(order.integer(0));
            order.reset();
        }
        return out;
    }
    QString scans() const { return bench::wholeScans({&b.byValue, &order}); }
    bench::BareParent b;
    Statement order;
};

QString compareFather(Frm_Kelahiran* f, const bench::Register& r) {
    const Samples& s = samples(r);
    const QString prefix = cardPrefix();
    BareFather bare(r.path);
    if (const QString scans = bare.scans(); !scans.isEmpty()) return scans;
    for (int i = 0; i < 50; ++i) {
        fatherOurs(f, prefix, s.induk[i]);
        const QString theirs = bare.run(s.induk[i]);
        if (theirs.isEmpty() || !f->txt_namabpk->text().contains(theirs))
            return QStringLiteral("%1 shows \"%2\" against \"%3\"").arg(s.induk[i], f->txt_namabpk->text(), theirs);
    }
    return {};
}

void BM_BirthParentLookUp_Rukama(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const Samples& s = samples(r);
    Frm_Kelahiran* f = birthForm(r.rows);
    if (bench::differs(state, QStringLiteral("the look-up and the bare statement"), compareFather(f, r))) return;
    const QString prefix = cardPrefix();
    int i = 0;
    for (auto _ : state) {
        fatherOurs(f, prefix, s.induk[i++ % s.induk.size()]);
        if (f->txt_namabpk->text().isEmpty()) state.SkipWithError("not found");
    }
    forms::unloadAll();
}

void BM_BirthParentLookUp_Sqlite(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const Samples& s = samples(r);
    {
        const QString diff = compareFather(birthForm(r.rows), r);
        forms::unloadAll();
        if (bench::differs(state, QStringLiteral("the look-up and the bare statement"), diff)) return;
    }
    BareFather bare(r.path);
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(bare.run(s.induk[i++ % s.induk.size()]));
}

void BM_BirthParentLookUp_Widgets(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const Samples& s = samples(r);
    Frm_Kelahiran* f = birthForm(r.rows);
    const QString prefix = cardPrefix();
    bench::WidgetsFloor floor(f);
    BareFather bare(r.path);
    if (bench::differs(state, QStringLiteral("the bare statements"), bare.scans())) return;
    for (int k = 0; k < s.induk.size(); ++k) {
        fatherOurs(f, prefix, s.induk[k]);
        floor.capture();
        const QString theirs = bare.run(s.induk[k]);
        if (bench::differs(state, QStringLiteral("the form and the bare statement"),
                           !theirs.isEmpty() && floor.textOf(size_t(k), f->txt_namabpk).contains(theirs)))
            return;
    }
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bare.run(s.induk[i % s.induk.size()]));
        floor.show(size_t(i++ % s.induk.size()));
    }
    forms::unloadAll();
}

// ---- one birth saved on a full office: the still-free check, the change-log row, the birth
// register row, the witness row, the newborn's resident row, the letter number with its log row
// and the merge record with the letter's searches, in one transaction

// Ours: the newborn n typed in (not timed), then the rows saved.
void prepareBirth(Frm_Kelahiran* f, const Samples& s, int n) {
    f->txt_Induk->setText(QStringLiteral("9%1").arg(n, 7, 10, QLatin1Char('0')));
    f->txt_KTP->setText(QStringLiteral("329999%1").arg(n, 10, 10, QLatin1Char('0')));
    f->txt_nama->setText(QStringLiteral("Bayi %1").arg(n));
    f->txt_tgllhr->setValue(QDate(2026, 2, 27));
    f->tgl_nikah->setValue(QDate(2020, 6, 1));
    f->txt_nokk->setText(s.kk[n % s.kk.size()]);
    f->txt_indukibu->setText(s.fullInduk[n % s.kk.size()]);
    f->txt_indukbpk->setText(s.fullInduk[(n + 1) % s.kk.size()]);
    f->txt_dukuh->setEditText(QStringLiteral("KRAJAN"));
    f->txt_pelapor->setText(QStringLiteral("Pelapor"));
}

// The bare save, on a connection to the office's register with the other files attached, made
// for each save as the form opens and attaches them; the still-free check through the indexes
// of the number's value and of the NIK, in the four registers, one statement for each.
struct BareBirth {
    BareBirth(const QString& program, const Samples& samples) : s(samples) {
        c = bench::openBare(QDir(program).filePath(QStringLiteral("penduduk.mdb")));
        bench::attach(c, sys::mapPath(QString::fromUtf8(dbfile::Desalog)), "desalog");
        bench::attach(c, sys::mapPath(QString::fromUtf8(dbfile::Saksi)), "saksi");
        common::ensureMergeFile(QString::fromUtf8(dbfile::Lair));
        bench::attach(c, sys::mapPath(QString::fromUtf8(dbfile::Lair)), "merge");
        const auto values = [](int count) {
            std::string v;
            for (int i = 1; i <= count; ++i) v += (i > 1 ? ", ?" : "?") + std::to_string(i);
            return v;
        };
        const std::string induk = column(P::NoInduk), kk = column(P::NoKK);
        mergeFields = int(layouts::officeAddressList().fields.size());
        const std::string counter =
            "\"" + layouts::nomorSurat().fields[NomorSurat::counter(JenisSurat::Kelahiran)].name.toStdString() + "\"";
        const auto make = [&](const std::string& sql) { return std::make_unique<Statement>(c, sql.c_str()); };
        std::string numbers, niks;
        for (const db::TableLayout* l : bench::registerpeers::numberRegisters()) {
            const std::string table = "main." + bench::quoted(l->name);
            const std::string number = bench::registerpeers::columnOf(*l, P::NoInduk);
            const std::string k = bench::registerpeers::columnOf(*l, P::KTP);
            const std::string value = registerindexes::noIndukValue(QString::fromStdString(number)).toStdString();
            const std::string all = numbers.empty() ? "" : " UNION ALL ";
            numbers += all + "SELECT " + number + " FROM " + table + " WHERE " + value + " = ?1";
            niks += all + "SELECT 1 FROM " + table + " WHERE " + k + " = ?1 COLLATE NOCASE AND " + k + " = ?1";
        }
        freeNumber.push_back(make(numbers));
        freeNik.push_back(make(niks));
        code = make("SELECT \"" +
                    layouts::setingSurat().fields[SetingSurat::indexCode(JenisSurat::Kelahiran)].name.toStdString() +
                    "\" FROM desalog.\"" + std::string(SetingSurat::Table) + "\" LIMIT 1");
        change = make("INSERT INTO desalog.Data VALUES (?1, ?2, ?3, NULL, ?4)");
        birth = make("INSERT INTO main.Kelahiran VALUES (" + values(Kelahiran::FieldCount) + ")");
        witness = make("INSERT INTO saksi.Lahir VALUES (" + values(SaksiLahir::FieldCount) + ")");
        resident = make("INSERT INTO main.PENDUDUK VALUES (" + values(P::FieldCount) + ")");
        raise = make("UPDATE desalog.Nomorsurat SET " + counter + " = " + counter + " + 1");
        number = make("SELECT " + counter + " FROM desalog.Nomorsurat LIMIT 1");
        logRow = make("INSERT INTO desalog.log VALUES (?1, ?2, ?3, ?4, ?5)");
        head = make("SELECT " + column(P::Nama) + ", " + column(P::PosisiDalamKK) + " FROM PENDUDUK WHERE " + kk +
                    " = ?1 COLLATE NOCASE AND " + kk + " = ?1");
        parent = make("SELECT * FROM PENDUDUK WHERE " + induk + " = ?1 COLLATE NOCASE AND " + induk + " = ?1 LIMIT 1");
        clear = make("DELETE FROM merge.Office_Address_List");
        merge = make("INSERT INTO merge.Office_Address_List VALUES (" + values(mergeFields) + ")");
        begin = make("BEGIN IMMEDIATE");
        commit = make("COMMIT");
    }
    ~BareBirth() {
        freeNumber.clear();
        freeNik.clear();
        for (auto* p : {&change, &birth, &witness, &resident, &raise, &number, &code, &logRow, &head, &parent, &clear,
                        &merge, &begin, &commit})
            p->reset();
        sqlite3_close(c);
    }
    static void text(Statement& st, int i, const QString& v) {
        const QByteArray b = v.toUtf8();
        sqlite3_bind_text(st.st(), i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    // The newborn with this number and NIK saved; the failure, empty when saved.
    QString run(int n, const QString& in, const QString& ni) {
        begin->exec();
        QString failure;
        for (auto& f : freeNumber) {
            sqlite3_bind_int64(f->st(), 1, in.toLongLong());
            while (f->next())
                if (numbering::leadingValue(bench::columnText(f->st(), 0)) == in.toLongLong())
                    failure = QStringLiteral("number taken");
            f->reset();
        }
        for (auto& f : freeNik) {
            text(*f, 1, ni);
            if (f->next()) failure = QStringLiteral("NIK taken");
            f->reset();
        }
        text(*change, 1, QStringLiteral("2026-03-02"));
        text(*change, 2, in + ni);
        text(*change, 3, QStringLiteral("Penambahan kelahiran BAYI"));
        text(*change, 4, QStringLiteral("09:30:00"));
        change->exec();
        for (Statement* st : {birth.get(), resident.get()}) {
            // Every field as the form writes it, then the keys.
            for (int i = 1; i <= sqlite3_bind_parameter_count(st->st()); ++i) text(*st, i, QStringLiteral("nilai"));
            text(*st, P::KodeRekam + 1, in);
            text(*st, P::NoInduk + 1, in);
            text(*st, P::KTP + 1, ni);
            text(*st, P::Nama + 1, QStringLiteral("BAYI %1").arg(n));
            if (!st->exec()) failure = QString::fromUtf8(st->error());
            sqlite3_clear_bindings(st->st());
        }
        text(*witness, 1, in);
        text(*witness, 2, QStringLiteral("BAYI"));
        witness->exec();
        raise->exec();
        number->next();
        const long long nomor = number->integer(0);
        number->reset();
        text(*logRow, 1, QStringLiteral("2026-03-02"));
        text(*logRow, 2, QString::number(nomor));
        text(*logRow, 3, QStringLiteral("Surat kelahiran BAYI"));
        text(*logRow, 4, QStringLiteral("1"));
        text(*logRow, 5, QStringLiteral("09:30:00"));
        logRow->exec();
        const QString indexCode = code->next() ? bench::columnText(code->st(), 0) : QString();
        code->reset();
        head->bindText(1, s.kk[n % s.kk.size()]);
        benchmark::DoNotOptimize(head->readAll(0, 1, bytes));
        for (int p : {n, n + 1}) {
            parent->bindText(1, s.fullInduk[p % s.kk.size()]);
            benchmark::DoNotOptimize(parent->readAll(0, P::FieldCount - 1, bytes));
        }
        clear->exec();
        for (int i = 1; i <= mergeFields; ++i) text(*merge, i, QStringLiteral("nilai %1").arg(i));
        text(*merge, 71, indexCode);
        merge->exec();
        if (!commit->exec()) failure = QString::fromUtf8(commit->error());
        return failure;
    }
    QString scans() const {
        return bench::wholeScans({freeNumber[0].get(), freeNik[0].get(), head.get(), parent.get()});
    }
    const Samples& s;
    sqlite3* c = nullptr;
    int mergeFields = 0;
    long long bytes = 0;
    std::vector<std::unique_ptr<Statement>> freeNumber, freeNik;
    std::unique_ptr<Statement> change, birth, witness, resident, raise, number, code, logRow, head, parent, clear,
        merge, begin, commit;
};

// What a save left in the office of the current folder: the rows of the register, the births,
// the witnesses, the change log and the letter log, the letter counter.
QString savedBirths() {
    sqlite3* h = bench::openBare(QDir::current().filePath(QStringLiteral("penduduk.mdb")));
    bench::attach(h, sys::mapPath(QString::fromUtf8(dbfile::Desalog)), "desalog");
    bench::attach(h, sys::mapPath(QString::fromUtf8(dbfile::Saksi)), "saksi");
    const std::string counter =
        "\"" + layouts::nomorSurat().fields[NomorSurat::counter(JenisSurat::Kelahiran)].name.toStdString() + "\"";
    QString out;
    for (const std::string& sql : {std::string("SELECT count(*) FROM PENDUDUK"), std::string("SELECT count(*) FROM Kelahiran"),
                                   std::string("SELECT count(*) FROM saksi.Lahir"), std::string("SELECT count(*) FROM desalog.Data"),
                                   std::string("SELECT count(*) FROM desalog.log"),
                                   "SELECT " + counter + " FROM desalog.Nomorsurat LIMIT 1"}) {
        Statement st(h, sql.c_str());
        out += (st.next() ? bench::columnText(st.st(), 0) : QStringLiteral("-")) + u'|';
    }
    sqlite3_close(h);
    return out;
}

// One save on each side, on office folders of their own: the same rows written.
QString compareBirth(int rows, const Samples& s) {
    QString ours;
    {
        Frm_Kelahiran* f = birthForm(rows);
        prepareBirth(f, s, 1);
        QString failure;
        if (!f->saveRows(&failure)) return QStringLiteral("ours not saved: ") + failure;
        forms::unloadAll();
        ours = savedBirths();
    }
    QString failure;
    {
        BareBirth bare(bench::officeFolder(rows), s);
        if (const QString scans = bare.scans(); !scans.isEmpty()) return scans;
        failure = bare.run(1, QStringLiteral("80000001"), QStringLiteral("3299980000000001"));
    }
    if (!failure.isEmpty()) return QStringLiteral("the bare save failed: ") + failure;
    const QString theirs = savedBirths();
    return ours == theirs ? QString() : ours + QStringLiteral(" against ") + theirs;
}

void BM_BirthSave_Rukama(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const Samples& s = samples(r);
    if (bench::differs(state, QStringLiteral("the save and the bare one"), compareBirth(r.rows, s))) return;
    Frm_Kelahiran* f = birthForm(r.rows);
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        prepareBirth(f, s, ++n);
        QString failure;
        state.ResumeTiming();
        if (!f->saveRows(&failure)) state.SkipWithError(failure.toStdString().c_str());
    }
    forms::unloadAll();
}

void BM_BirthSave_Sqlite(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const Samples& s = samples(r);
    if (bench::differs(state, QStringLiteral("the save and the bare one"), compareBirth(r.rows, s))) return;
    const QString program = bench::officeFolder(r.rows);
    int n = 0;
    for (auto _ : state) {
        ++n;
        const QString in = QStringLiteral("8%1").arg(n, 7, 10, QLatin1Char('0'));
        const QString ni = QStringLiteral("329998%1").arg(n, 10, 10, QLatin1Char('0'));
        BareBirth bare(program, s);
        if (!bare.run(n, in, ni).isEmpty()) state.SkipWithError("not saved");
    }
}

}  // namespace

#define BIRTH_SIZES(fn) BENCHMARK(fn)->ArgsProduct({bench::registerSizes()})->Unit(benchmark::kMicrosecond)
BIRTH_SIZES(BM_NikSerial_Rukama);
BIRTH_SIZES(BM_NikSerial_Sqlite);
BIRTH_SIZES(BM_FamilyOrder_Rukama);
BIRTH_SIZES(BM_FamilyOrder_Sqlite);
BIRTH_SIZES(BM_BirthRwList_Rukama);
BIRTH_SIZES(BM_BirthRwList_Sqlite);
BIRTH_SIZES(BM_BirthParentInduk_Rukama);
BIRTH_SIZES(BM_BirthParentInduk_Sqlite);
BIRTH_SIZES(BM_BirthParentNik_Rukama);
BIRTH_SIZES(BM_BirthParentNik_Sqlite);
BIRTH_SIZES(BM_BirthParentLookUp_Rukama);
BIRTH_SIZES(BM_BirthParentLookUp_Sqlite);
BIRTH_SIZES(BM_BirthParentLookUp_Widgets);
BIRTH_SIZES(BM_StillFree_Rukama);
BIRTH_SIZES(BM_StillFree_Sqlite);
BIRTH_SIZES(BM_LetterSearches_Rukama);
BIRTH_SIZES(BM_LetterSearches_Sqlite);
BIRTH_SIZES(BM_BirthSave_Rukama);
BIRTH_SIZES(BM_BirthSave_Sqlite);
