// The family card view over 10,000 and 100,000 residents, beside the bare SQLite statement that
// does the same reading (compare "_Rukama" with "_Sqlite" of the same size), checked equal
// before either is timed (and the bare statement's plan: through the card's index):
//   RinciKK  one family card loaded: its members read from the register, sorted by their order
//            in the family, the head's header filled and the grid bound; "_Widgets": the bare
//            statement, the view's boxes written by the widgets' own setters with what the view
//            showed for the same card and a plain Qt table of the grid's size refilled with the
//            rows the grid showed, the least a card shown in these widgets costs
#include "BareSqlite.h"
#include "CheckRun.h"
#include "Peers.h"
#include "RegisterFixture.h"

#include "common/Layouts.h"
#include "family/Frm_RincianKK.h"
#include "platform/db/Database.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Forms.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <vector>

namespace {

using bench::Statement;

// An office folder with the register of that size; the head of a family is at place 0.
QString programFolder(int rows) {
    const QString program = bench::officeFolder(rows);
    auto set = db::Database::open(QDir(program).filePath(QStringLiteral("setting.mdb")));
    set->update(QString::fromUtf8(Setingan::Table), {}, {{Setingan::PosisiKepalaKeluarga, 0}});
    return program;
}

// Card numbers of residents spread over the register.
QStringList cards(const bench::Register& r) {
    QStringList out;
    auto d = db::Database::open(r.path);
    const auto rows = d->query(QStringLiteral("SELECT \"%1\" FROM PENDUDUK WHERE rowid % ?1 = 0 LIMIT 200")
                                   .arg(layouts::penduduk().fields[Penduduk::NoKK].name),
                               {qlonglong(std::max(1, r.rows / 200))});
    for (const auto& row : rows) out << db::asText(row[0]);
    return out;
}

// The view shown with a card, as the resident form opens it (shown bare, it asks for one).
Frm_RincianKK* cardView(int rows, const QString& card) {
    bench::ensureApplication();
    forms::unloadAll();
    programFolder(rows);
    auto* v = forms::get<Frm_RincianKK>();
    v->l_inde->setText(card);
    v->show();
    return v;
}

// The bare reading of a card: every member's fields in stored order; their register numbers.
struct BareCard {
    explicit BareCard(const bench::Register& r)
        : b(r.path, "SELECT rowid, * FROM PENDUDUK WHERE \"No.KK\" = ?1 COLLATE NOCASE "
                    "AND \"No.KK\" = ?1 ORDER BY rowid") {}
    QStringList run(const QString& kk) {
        b.bindText(1, kk);
        QStringList induk;
        while (b.next()) {
            bytes += b.textBytes(1, Penduduk::FieldCount);
            induk << bench::columnText(b.st(), 1 + Penduduk::NoInduk);
        }
        b.reset();
        return induk;
    }
    Statement b;
    long long bytes = 0;
};

QStringList shownMembers(Frm_RincianKK* v) {
    QStringList induk;
    for (const auto& row : v->familyRows()) induk << db::asText(row[Penduduk::NoInduk]);
    return induk;
}

// The first fifty cards: the view holds the members the bare statement reads.
QString compareCard(Frm_RincianKK* v, const QStringList& kk, const bench::Register& r) {
    BareCard bare(r);
    if (const QString s = bench::wholeScans({&bare.b}); !s.isEmpty()) return s;
    for (int i = 0; i < 50 && i < kk.size(); ++i) {
        v->l_inde->setText(kk[i]);
        v->RinciKK();
        QStringList ours = shownMembers(v), theirs = bare.run(kk[i]);
        ours.sort();
        theirs.sort();
        if (ours != theirs || ours.isEmpty())
            return QStringLiteral("card %1: %2 against %3").arg(kk[i], ours.join(u','), theirs.join(u','));
    }
    return {};
}

void BM_RinciKK_Rukama(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const QStringList kk = cards(r);
    auto* v = cardView(r.rows, kk[0]);
    if (bench::differs(state, QStringLiteral("the card and the bare statement"), compareCard(v, kk, r))) return;
    int i = 0;
    long long members = 0;
    for (auto _ : state) {
        v->l_inde->setText(kk[i++ % kk.size()]);
        v->RinciKK();
        members += (long long)v->familyRows().size();
        if (v->familyRows().empty()) state.SkipWithError("no members");
    }
    state.counters["members"] = benchmark::Counter(double(members), benchmark::Counter::kAvgIterations);
    forms::unloadAll();
}

void BM_RinciKK_Sqlite(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const QStringList kk = cards(r);
    {
        const QString diff = compareCard(cardView(r.rows, kk[0]), kk, r);
        forms::unloadAll();
        if (bench::differs(state, QStringLiteral("the card and the bare statement"), diff)) return;
    }
    BareCard bare(r);
    int i = 0;
    long long members = 0;
    for (auto _ : state) members += bare.run(kk[i++ % kk.size()]).size();
    state.counters["members"] = benchmark::Counter(double(members), benchmark::Counter::kAvgIterations);
}

void BM_RinciKK_Widgets(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const QStringList kk = cards(r);
    auto* v = cardView(r.rows, kk[0]);
    bench::WidgetsFloor floor(v);
    BareCard bare(r);
    if (bench::differs(state, QStringLiteral("the bare statement"), bench::wholeScans({&bare.b}))) return;
    std::vector<std::vector<QStringList>> grids;
    bench::ShownRows shape;
    for (int k = 0; k < kk.size(); ++k) {
        v->l_inde->setText(kk[k]);
        v->RinciKK();
        floor.capture();
        shape = bench::shownRows(v->DBGrid1);
        grids.push_back(shape.rows);
        QStringList ours = shownMembers(v), theirs = bare.run(kk[k]);
        ours.sort();
        theirs.sort();
        if (bench::differs(state, QStringLiteral("the view and the bare statement"), ours == theirs && !ours.isEmpty()))
            return;
    }
    bench::TableFloor table(shape.captions, shape.widths, shape.size);
    int i = 0;
    long long members = 0;
    for (auto _ : state) {
        const int k = i++ % kk.size();
        members += bare.run(kk[k]).size();
        floor.show(size_t(k));
        table.fill(grids[size_t(k)]);
    }
    state.counters["members"] = benchmark::Counter(double(members), benchmark::Counter::kAvgIterations);
    forms::unloadAll();
}

}  // namespace

BENCHMARK(BM_RinciKK_Rukama)->ArgsProduct({bench::registerSizes()})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RinciKK_Sqlite)->ArgsProduct({bench::registerSizes()})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RinciKK_Widgets)->ArgsProduct({bench::registerSizes()})->Unit(benchmark::kMicrosecond);
