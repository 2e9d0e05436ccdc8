// The deaths list view over a death register of 100,000 rows (the generated residents copied
// into `Meninggal`), each beside the bare SQLite statement that does the same reading or writing
// (compare "_Rukama" with "_Sqlite"):
//   Open        the view shown and activated: rows counted in key order, first screen, chooser
//   SearchName  a name prefix typed into the search box (first match made current)
//   SearchInduk a register-number prefix typed into the search box
//   FindNext    one step of the find-next, answered "next"
//   Rebuild     the display-order key rewritten for "Nama" (one statement, one transaction)
//   Correction  one row corrected in the grid after the password, written on leaving the row
//   Export      the whole register into a workbook (one run)
#include "BareSqlite.h"
#include "RegisterFixture.h"

#include "common/Layouts.h"
#include "platform/db/Database.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/Timer.h"
#include "shell/MenuTargets.h"
#include "views/DisplayOrder.h"
#include "views/frm_lihatmati.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <map>
#include <string>

namespace {

using bench::Statement;

std::string col(int field) {
    return "\"" + layouts::meninggal().fields[field].name.toStdString() + "\"";
}

// An office folder whose death register holds the generated residents, keyed as the death
// registration keys them (register number and NIK); made once per size.
QString deathsFolder(int rows) {
    static std::map<int, QString> made;
    auto it = made.find(rows);
    if (it != made.end()) {
        QDir::setCurrent(it->second);
        return it->second;
    }
    const QString folder = bench::officeFolder(rows);
    auto d = db::Database::open(folder + QStringLiteral("/penduduk.mdb"));
    const db::TableLayout pen = d->layout(QString::fromLatin1(Penduduk::Table));
    const db::TableLayout mat = d->layout(QString::fromLatin1(Meninggal::Table));
    QStringList to{db::quotedName(mat.at(0).name)}, from;
    from << QStringLiteral("substr(coalesce(%1, '') || coalesce(%2, ''), 1, 50)")
                .arg(db::quotedName(pen.at(Penduduk::NoInduk).name), db::quotedName(pen.at(Penduduk::KTP).name));
    for (int i = Penduduk::NoInduk; i <= Penduduk::FilePhoto; ++i) {
        to << db::quotedName(mat.at(i).name);
        from << db::quotedName(pen.at(i).name);
    }
    db::Transaction tx(*d);
    d->exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                .arg(db::quotedName(mat.name), to.join(QLatin1Char(',')), from.join(QLatin1Char(',')),
                     db::quotedName(pen.name)));
    tx.commit();
    made[rows] = folder;
    return folder;
}

frm_lihatmati* openView() {
    auto* v = static_cast<frm_lihatmati*>(menutargets::get(QStringLiteral("frm_lihatmati")));
    v->show();
    v->activate();
    return v;
}

void chooseColumn(frm_lihatmati* v, int field) {
    for (int i = 0; i < v->Combo2->count(); ++i)
        if (v->Combo2->itemText(i) == QString::number(field)) {
            ui::setListIndex(v->Combo1, i);
            v->Combo1_Click();
            return;
        }
}

struct Session {
    explicit Session(benchmark::State& state) : rows(int(state.range(0))) {
        bench::ensureApplication();
        forms::unloadAll();
        ui::flushDeletedForms();
        deathsFolder(rows);
        reg = &bench::generatedRegister(rows);
    }
    ~Session() {
        forms::unloadAll();
        ui::flushDeletedForms();
    }
    int rows;
    const bench::Register* reg = nullptr;
};

void BM_DeathsOpen_Rukama(benchmark::State& state) {
    Session s(state);
    for (auto _ : state) {
        frm_lihatmati* v = openView();
        benchmark::DoNotOptimize(v->DBGrid1->model()->rowCount());
        state.PauseTiming();
        v->unload();
        ui::flushDeletedForms();
        state.ResumeTiming();
    }
}

void BM_DeathsOpen_Sqlite(benchmark::State& state) {
    Session s(state);
    Statement count(QDir::current().filePath(QStringLiteral("penduduk.mdb")),
                    "SELECT count(*) FROM Meninggal");
    Statement first(QDir::current().filePath(QStringLiteral("penduduk.mdb")),
                    ("SELECT rowid, * FROM Meninggal ORDER BY " + col(0) + " LIMIT 40").c_str());
    for (auto _ : state) {
        count.next();
        count.reset();
        while (first.next()) {}
        first.reset();
    }
}

template <int Field>
void searchOurs(benchmark::State& state) {
    Session s(state);
    frm_lihatmati* v = openView();
    chooseColumn(v, Field);
    const QStringList& keys = Field == Penduduk::Nama ? s.reg->namePrefix : s.reg->induk;
    int i = 0;
    for (auto _ : state) {
        v->Txt_cari->setText(keys[i++ % keys.size()].left(Field == Penduduk::Nama ? 4 : 5));
        v->cariAwal();
        if (!v->hasCurrent()) state.SkipWithError("no match");
    }
}

template <int Field>
void searchBare(benchmark::State& state) {
    Session s(state);
    const QStringList& keys = Field == Penduduk::Nama ? s.reg->namePrefix : s.reg->induk;
    const std::string c = col(Field);
    Statement find(QDir::current().filePath(QStringLiteral("penduduk.mdb")),
                   ("SELECT rowid FROM Meninggal WHERE " + c + " >= ?1 COLLATE NOCASE AND " + c +
                    " < ?2 COLLATE NOCASE ORDER BY " + col(0) + " LIMIT 1")
                       .c_str());
    int i = 0;
    for (auto _ : state) {
        find.bindPrefix(keys[i++ % keys.size()].left(Field == Penduduk::Nama ? 4 : 5));
        if (!find.next()) state.SkipWithError("no match");
        find.reset();
    }
}

void BM_DeathsSearchName_Rukama(benchmark::State& state) { searchOurs<Penduduk::Nama>(state); }
void BM_DeathsSearchName_Sqlite(benchmark::State& state) { searchBare<Penduduk::Nama>(state); }
void BM_DeathsSearchInduk_Rukama(benchmark::State& state) { searchOurs<Penduduk::NoInduk>(state); }
void BM_DeathsSearchInduk_Sqlite(benchmark::State& state) { searchBare<Penduduk::NoInduk>(state); }

void BM_DeathsFindNext_Rukama(benchmark::State& state) {
    Session s(state);
    frm_lihatmati* v = openView();
    chooseColumn(v, Penduduk::Nama);
    auto& boxes = static_cast<ui::ScriptedDialogs&>(ui::Dialogs::instance());
    const QString prefix = s.reg->namePrefix[0].left(2);
    v->Txt_cari->setText(prefix);
    v->cariAwal();
    for (auto _ : state) {
        state.PauseTiming();
        if (!v->hasCurrent()) v->cariAwal();
        boxes.clear();
        boxes.push(ui::Answer::Yes);   // the next match, then the question is left open
        boxes.push(ui::Answer::No);
        state.ResumeTiming();
        v->LanJut();
    }
}

void BM_DeathsFindNext_Sqlite(benchmark::State& state) {
    Session s(state);
    const std::string c = col(Penduduk::Nama);
    Statement next(QDir::current().filePath(QStringLiteral("penduduk.mdb")),
                   ("SELECT rowid, " + c + " FROM Meninggal WHERE " + c + " >= ?1 COLLATE NOCASE AND " + c +
                    " < ?2 COLLATE NOCASE AND " + col(0) + " > ?3 ORDER BY " + col(0) + " LIMIT 1")
                       .c_str());
    for (auto _ : state) {
        next.bindPrefix(s.reg->namePrefix[0].left(2));
        next.bindText(3, QString());
        next.next();
        next.reset();
    }
}

void BM_DeathsRebuild_Rukama(benchmark::State& state) {
    Session s(state);
    auto d = db::Database::open(QDir::current().filePath(QStringLiteral("penduduk.mdb")));
    int choice = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(displayorder::rebuild(*d, QString::fromLatin1(Meninggal::Table),
                                                       (choice++ % 2) ? 1 : 0,
                                                       {Meninggal::TglRekam, Meninggal::SebabMeninggal}));
}

void BM_DeathsRebuild_Sqlite(benchmark::State& state) {
    Session s(state);
    const std::string k = col(0), induk = "coalesce(" + col(Penduduk::NoInduk) + ", '')";
    sqlite3* h = bench::openBare(QDir::current().filePath(QStringLiteral("penduduk.mdb")));
    {
        Statement byInduk(h, ("UPDATE Meninggal SET " + k + " = " + induk).c_str());
        Statement byName(h, ("UPDATE Meninggal SET " + k + " = substr(coalesce(" + col(Penduduk::Nama) +
                             ", ''), 1, 50 - length(" + induk + ")) || " + induk)
                                .c_str());
        Statement begin(h, "BEGIN IMMEDIATE"), commit(h, "COMMIT");
        int choice = 0;
        for (auto _ : state) {
            begin.exec();
            ((choice++ % 2) ? byName : byInduk).exec();
            commit.exec();
        }
    }
    sqlite3_close(h);
}

void BM_DeathsCorrection_Rukama(benchmark::State& state) {
    Session s(state);
    frm_lihatmati* v = openView();
    auto* m = v->DBGrid1->model();
    int nameColumn = -1;
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal).toString() == QLatin1String("NAMA")) nameColumn = c;
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        v->moveTo(1000 + (i % 2));
        state.ResumeTiming();
        v->editMati();
        m->setData(m->index(int(v->DBGrid1->currentRowIndex()), nameColumn),
                   QStringLiteral("NAMA %1").arg(i++), Qt::EditRole);
        v->moveTo(0);
        v->Timer1->tick();   // leaving the row writes it
        if (v->correcting()) state.SkipWithError("still correcting");
    }
}

void BM_DeathsCorrection_Sqlite(benchmark::State& state) {
    Session s(state);
    sqlite3* h = bench::openBare(QDir::current().filePath(QStringLiteral("penduduk.mdb")));
    {
        Statement id(h, ("SELECT rowid FROM Meninggal ORDER BY " + col(0) + " LIMIT 1 OFFSET 1000").c_str());
        id.next();
        const long long rowid = sqlite3_column_int64(id.st(), 0);
        Statement update(h, ("UPDATE Meninggal SET " + col(Penduduk::Nama) + " = ?1 WHERE rowid = ?2").c_str());
        Statement begin(h, "BEGIN IMMEDIATE"), commit(h, "COMMIT");
        int i = 0;
        for (auto _ : state) {
            begin.exec();
            update.bindText(1, QStringLiteral("NAMA %1").arg(i++));
            sqlite3_bind_int64(update.st(), 2, rowid);
            update.exec();
            commit.exec();
        }
    }
    sqlite3_close(h);
}

void BM_DeathsExport_Rukama(benchmark::State& state) {
    Session s(state);
    frm_lihatmati* v = openView();
    for (auto _ : state) {
        v->Command1_Click();
        if (v->lastExport.isEmpty()) state.SkipWithError("no workbook");
        state.PauseTiming();
        QFile::remove(v->lastExport);
        state.ResumeTiming();
    }
}

void BM_DeathsExport_Sqlite(benchmark::State& state) {
    Session s(state);
    Statement all(QDir::current().filePath(QStringLiteral("penduduk.mdb")),
                  ("SELECT * FROM Meninggal ORDER BY " + col(0)).c_str());
    for (auto _ : state) {
        long long n = 0;
        while (all.next()) ++n;
        all.reset();
        benchmark::DoNotOptimize(n);
    }
}

}  // namespace

#define VIEW_SIZES(fn) BENCHMARK(fn)->Arg(100000)->Unit(benchmark::kMicrosecond)
VIEW_SIZES(BM_DeathsOpen_Rukama);
VIEW_SIZES(BM_DeathsOpen_Sqlite);
VIEW_SIZES(BM_DeathsSearchName_Rukama);
VIEW_SIZES(BM_DeathsSearchName_Sqlite);
VIEW_SIZES(BM_DeathsSearchInduk_Rukama);
VIEW_SIZES(BM_DeathsSearchInduk_Sqlite);
VIEW_SIZES(BM_DeathsFindNext_Rukama);
VIEW_SIZES(BM_DeathsFindNext_Sqlite);
VIEW_SIZES(BM_DeathsRebuild_Rukama);
VIEW_SIZES(BM_DeathsRebuild_Sqlite);
VIEW_SIZES(BM_DeathsCorrection_Rukama);
VIEW_SIZES(BM_DeathsCorrection_Sqlite);
BENCHMARK(BM_DeathsExport_Rukama)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeathsExport_Sqlite)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
