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
// The same open, name search and export over the arrivals (`Pendatang`, stored order) and the
// departures (`Pindah`, by its key), and the departures' key rebuild; each pair run once and its
// results compared before timing. The word-search browser over 100,000 hits in show.mdb
// "Template Penduduk": its unload (the result table emptied in one delete).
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
#include "views/Frm_Carikata.h"
#include "views/frm_lihatPendatang.h"
#include "views/frm_lihatmati.h"
#include "views/frm_lihatpindah.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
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
std::string colIn(const db::TableLayout& l, int field) {
    return "\"" + l.fields[size_t(field)].name.toStdString() + "\"";
}

// An office folder whose death, arrival and departure registers hold the generated residents
// (the deaths and departures keyed by register number and NIK as their registrations key them,
// the arrivals with the register's own field 0); made once per size.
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
    db::Transaction tx(*d);
    for (const char* table : {Meninggal::Table, Pindah::Table, Pendatang::Table}) {
        const db::TableLayout ev = d->layout(QString::fromLatin1(table));
        const bool keyed = QLatin1String(table) != QLatin1String(Pendatang::Table);
        QStringList to{db::quotedName(ev.at(0).name)}, from;
        if (keyed)
            from << QStringLiteral("substr(coalesce(%1, '') || coalesce(%2, ''), 1, 50)")
                        .arg(db::quotedName(pen.at(Penduduk::NoInduk).name), db::quotedName(pen.at(Penduduk::KTP).name));
        else
            from << db::quotedName(pen.at(0).name);
        for (int i = Penduduk::NoInduk; i <= Penduduk::FilePhoto; ++i) {
            to << db::quotedName(ev.at(i).name);
            from << db::quotedName(pen.at(i).name);
        }
        if (QLatin1String(table) == QLatin1String(Pindah::Table)) {   // a reason to order by
            to << db::quotedName(ev.at(Pindah::AlasanPindah).name);
            from << db::quotedName(pen.at(Penduduk::Pekerjaan).name);
        }
        d->exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                    .arg(db::quotedName(ev.name), to.join(QLatin1Char(',')), from.join(QLatin1Char(',')),
                         db::quotedName(pen.name)));
    }
    tx.commit();
    made[rows] = folder;
    return folder;
}

frm_lihatmati* openView() {
    auto* v = forms::get<frm_lihatmati>();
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
                    ("SELECT rowid, * FROM Meninggal ORDER BY " + col(0) + " COLLATE NOCASE LIMIT 40").c_str());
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
                    " < ?2 COLLATE NOCASE ORDER BY +" + col(0) + " COLLATE NOCASE LIMIT 1")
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
                    " < ?2 COLLATE NOCASE AND " + col(0) + " > ?3 ORDER BY +" + col(0) + " COLLATE NOCASE LIMIT 1")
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
        Statement id(h, ("SELECT rowid FROM Meninggal ORDER BY " + col(0) + " COLLATE NOCASE LIMIT 1 OFFSET 1000").c_str());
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
                  ("SELECT * FROM Meninggal ORDER BY " + col(0) + " COLLATE NOCASE").c_str());
    for (auto _ : state) {
        long long n = 0;
        while (all.next()) ++n;
        all.reset();
        benchmark::DoNotOptimize(n);
    }
}


// ---- arrivals and departures

// A view's table, what its grid is ordered by (stored order for the arrivals) and its name.
template <class View>
struct Kind;
template <>
struct Kind<frm_lihatPendatang> {
    static constexpr const char* table = Pendatang::Table;
    static constexpr const char* form = "frm_lihatPendatang";
    static const db::TableLayout& layout() { return layouts::pendatang(); }
    static std::string order() { return "rowid"; }
};
template <>
struct Kind<frm_lihatpindah> {
    static constexpr const char* table = Pindah::Table;
    static constexpr const char* form = "frm_lihatpindah";
    static const db::TableLayout& layout() { return layouts::pindah(); }
    static std::string order() { return colIn(layout(), 0) + " COLLATE NOCASE"; }
};

template <class View>
View* openEventView() {
    auto* v = forms::get<View>();
    v->show();
    v->activate();
    return v;
}

template <class View>
QString firstInduk(View* v) {
    return v->hasCurrent() ? v->dt_penduduk()->text(Penduduk::NoInduk) : QString();
}

std::string tableSql(const char* table) { return std::string("\"") + table + "\""; }

// The bare reading of an opened view: the rows counted, the first screen read in the grid's
// order; the first row's register number.
template <class View>
struct BareOpen {
    BareOpen()
        : count(QDir::current().filePath(QStringLiteral("penduduk.mdb")),
                ("SELECT count(*) FROM " + tableSql(Kind<View>::table)).c_str()),
          first(QDir::current().filePath(QStringLiteral("penduduk.mdb")),
                ("SELECT rowid, * FROM " + tableSql(Kind<View>::table) + " ORDER BY " + Kind<View>::order() +
                 " LIMIT 40")
                    .c_str()) {}
    std::pair<long long, QString> run() {
        count.next();
        const long long n = count.integer(0);
        count.reset();
        QString induk;
        bool top = true;
        while (first.next()) {
            if (top) {
                const auto* t = sqlite3_column_text(first.st(), 1 + Penduduk::NoInduk);
                induk = t ? QString::fromUtf8(reinterpret_cast<const char*>(t)) : QString();
                top = false;
            }
        }
        first.reset();
        return {n, induk};
    }
    Statement count, first;
};

template <class View>
void eventOpenOurs(benchmark::State& state) {
    Session s(state);
    {
        BareOpen<View> bare;
        const auto expected = bare.run();
        View* v = openEventView<View>();
        if (v->DBGrid1->model()->rowCount() != expected.first || firstInduk(v) != expected.second) {
            state.SkipWithError("the view and the bare select differ");
            return;
        }
        v->unload();
        ui::flushDeletedForms();
    }
    for (auto _ : state) {
        View* v = openEventView<View>();
        benchmark::DoNotOptimize(v->DBGrid1->model()->rowCount());
        state.PauseTiming();
        v->unload();
        ui::flushDeletedForms();
        state.ResumeTiming();
    }
}

template <class View>
void eventOpenBare(benchmark::State& state) {
    Session s(state);
    BareOpen<View> bare;
    for (auto _ : state) benchmark::DoNotOptimize(bare.run());
}

template <class View>
void chooseEventColumn(View* v, int field) {
    for (int i = 0; i < v->Combo2->count(); ++i)
        if (v->Combo2->itemText(i) == QString::number(field)) {
            ui::setListIndex(v->Combo1, i);
            v->Combo1_Click();
            return;
        }
}

// The bare name search: the first row of the grid's order whose name begins with the prefix.
template <class View>
struct BareSearch {
    BareSearch()
        : find(QDir::current().filePath(QStringLiteral("penduduk.mdb")),
               ("SELECT " + colIn(Kind<View>::layout(), Penduduk::NoInduk) + " FROM " +
                tableSql(Kind<View>::table) + " WHERE " + colIn(Kind<View>::layout(), Penduduk::Nama) +
                " >= ?1 COLLATE NOCASE AND " + colIn(Kind<View>::layout(), Penduduk::Nama) +
                " < ?2 COLLATE NOCASE ORDER BY +" + Kind<View>::order() + " LIMIT 1")
                   .c_str()) {}
    QString run(const QString& prefix) {
        find.bindPrefix(prefix);
        QString induk;
        if (find.next()) {
            const auto* t = sqlite3_column_text(find.st(), 0);
            induk = t ? QString::fromUtf8(reinterpret_cast<const char*>(t)) : QString();
        }
        find.reset();
        return induk;
    }
    Statement find;
};

template <class View>
void eventSearchOurs(benchmark::State& state) {
    Session s(state);
    View* v = openEventView<View>();
    chooseEventColumn(v, Penduduk::Nama);
    const QStringList& keys = s.reg->namePrefix;
    {
        // The first ten prefixes: the same row on both sides (the view's index made first).
        v->Txt_cari->setText(keys[0]);
        v->cariAwal();
        BareSearch<View> bare;
        for (int i = 0; i < 10; ++i) {
            v->Txt_cari->setText(keys[i]);
            v->cariAwal();
            if (firstInduk(v) != bare.run(keys[i])) {
                state.SkipWithError(("the search and the bare select differ for " + keys[i].toStdString()).c_str());
                return;
            }
        }
    }
    int i = 0;
    for (auto _ : state) {
        v->Txt_cari->setText(keys[i++ % keys.size()]);
        v->cariAwal();
        if (!v->hasCurrent()) state.SkipWithError("no match");
    }
}

template <class View>
void eventSearchBare(benchmark::State& state) {
    Session s(state);
    BareSearch<View> bare;
    const QStringList& keys = s.reg->namePrefix;
    int i = 0;
    for (auto _ : state)
        if (bare.run(keys[i++ % keys.size()]).isNull()) state.SkipWithError("no match");
}

template <class View>
void eventExportOurs(benchmark::State& state) {
    Session s(state);
    View* v = openEventView<View>();
    for (auto _ : state) {
        v->Command1_Click();
        if (v->lastExport.isEmpty()) state.SkipWithError("no workbook");
        state.PauseTiming();
        QFile::remove(v->lastExport);
        state.ResumeTiming();
    }
}

template <class View>
void eventExportBare(benchmark::State& state) {
    Session s(state);
    Statement all(QDir::current().filePath(QStringLiteral("penduduk.mdb")),
                  ("SELECT * FROM " + tableSql(Kind<View>::table) + " ORDER BY " + Kind<View>::order()).c_str());
    for (auto _ : state) {
        long long n = 0;
        while (all.next()) ++n;
        all.reset();
        benchmark::DoNotOptimize(n);
    }
}

void BM_ArrivalsOpen_Rukama(benchmark::State& state) { eventOpenOurs<frm_lihatPendatang>(state); }
void BM_ArrivalsOpen_Sqlite(benchmark::State& state) { eventOpenBare<frm_lihatPendatang>(state); }
void BM_DeparturesOpen_Rukama(benchmark::State& state) { eventOpenOurs<frm_lihatpindah>(state); }
void BM_DeparturesOpen_Sqlite(benchmark::State& state) { eventOpenBare<frm_lihatpindah>(state); }
void BM_ArrivalsSearchName_Rukama(benchmark::State& state) { eventSearchOurs<frm_lihatPendatang>(state); }
void BM_ArrivalsSearchName_Sqlite(benchmark::State& state) { eventSearchBare<frm_lihatPendatang>(state); }
void BM_DeparturesSearchName_Rukama(benchmark::State& state) { eventSearchOurs<frm_lihatpindah>(state); }
void BM_DeparturesSearchName_Sqlite(benchmark::State& state) { eventSearchBare<frm_lihatpindah>(state); }
void BM_ArrivalsExport_Rukama(benchmark::State& state) { eventExportOurs<frm_lihatPendatang>(state); }
void BM_ArrivalsExport_Sqlite(benchmark::State& state) { eventExportBare<frm_lihatPendatang>(state); }
void BM_DeparturesExport_Rukama(benchmark::State& state) { eventExportOurs<frm_lihatpindah>(state); }
void BM_DeparturesExport_Sqlite(benchmark::State& state) { eventExportBare<frm_lihatpindah>(state); }

// The departures' key for "Alasan" (choice 3) and back to "Induk", through the view's chooser;
// the bare side writes the same keys, compared first.
QStringList departureKeys() {
    Statement keys(QDir::current().filePath(QStringLiteral("penduduk.mdb")),
                   ("SELECT " + colIn(layouts::pindah(), 0) + " FROM Pindah ORDER BY rowid LIMIT 1000").c_str());
    QStringList out;
    while (keys.next()) {
        const auto* t = sqlite3_column_text(keys.st(), 0);
        out << (t ? QString::fromUtf8(reinterpret_cast<const char*>(t)) : QString());
    }
    return out;
}

struct BareDepartureRebuild {
    explicit BareDepartureRebuild(sqlite3* h)
        : byInduk(h, ("UPDATE Pindah SET " + colIn(layouts::pindah(), 0) + " = " + induk()).c_str()),
          byReason(h, ("UPDATE Pindah SET " + colIn(layouts::pindah(), 0) + " = substr(coalesce(" +
                       colIn(layouts::pindah(), Pindah::AlasanPindah) + ", ''), 1, 50 - length(" + induk() +
                       ")) || " + induk())
                          .c_str()),
          begin(h, "BEGIN IMMEDIATE"), commit(h, "COMMIT") {}
    static std::string induk() { return "coalesce(" + colIn(layouts::pindah(), Penduduk::NoInduk) + ", '')"; }
    void run(int choice) {
        begin.exec();
        (choice == 3 ? byReason : byInduk).exec();
        commit.exec();
    }
    Statement byInduk, byReason, begin, commit;
};

void BM_DeparturesRebuild_Rukama(benchmark::State& state) {
    Session s(state);
    auto* v = openEventView<frm_lihatpindah>();
    sqlite3* h = bench::openBare(QDir::current().filePath(QStringLiteral("penduduk.mdb")));
    {
        BareDepartureRebuild bare(h);
        bare.run(3);
        const QStringList expected = departureKeys();
        bare.run(0);
        ui::setListIndex(v->Combo3, 3);
        if (departureKeys() != expected) {
            state.SkipWithError("the rebuilt keys and the bare keys differ");
        } else {
            int choice = 0;
            for (auto _ : state) ui::setListIndex(v->Combo3, (choice++ % 2) ? 3 : 0);
        }
    }
    sqlite3_close(h);
}

void BM_DeparturesRebuild_Sqlite(benchmark::State& state) {
    Session s(state);
    sqlite3* h = bench::openBare(QDir::current().filePath(QStringLiteral("penduduk.mdb")));
    {
        BareDepartureRebuild bare(h);
        int choice = 0;
        for (auto _ : state) bare.run((choice++ % 2) ? 3 : 0);
    }
    sqlite3_close(h);
}

// ---- the word-search browser

// show.mdb "Template Penduduk" filled with the register's rows, as a word search over every
// resident leaves it.
void fillHits(sqlite3* h) {
    auto d = db::Database::open(QDir::current().filePath(QString::fromLatin1(dbfile::Show)));
    const db::TableLayout tp = d->layout(QString::fromLatin1(TemplatePenduduk::Table));
    const db::TableLayout pen = layouts::penduduk();
    QStringList to, from;
    for (int i = 0; i <= Penduduk::FilePhoto; ++i) {
        to << db::quotedName(tp.at(i).name);
        from << db::quotedName(pen.at(i).name);
    }
    const std::string sql = QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM p.%4")
                                .arg(db::quotedName(tp.name), to.join(QLatin1Char(',')),
                                     from.join(QLatin1Char(',')), db::quotedName(pen.name))
                                .toStdString();
    Statement begin(h, "BEGIN IMMEDIATE"), commit(h, "COMMIT");
    Statement fill(h, sql.c_str());
    begin.exec();
    if (!fill.exec()) throw std::runtime_error(fill.error());
    commit.exec();
}

long long hits(sqlite3* h) {
    Statement n(h, "SELECT count(*) FROM \"Template Penduduk\"");
    n.next();
    return n.integer(0);
}

sqlite3* openShow() {
    sqlite3* h = bench::openBare(QDir::current().filePath(QString::fromLatin1(dbfile::Show)));
    const std::string attach =
        "ATTACH '" + QDir::current().filePath(QStringLiteral("penduduk.mdb")).toStdString() + "' AS p";
    sqlite3_exec(h, attach.c_str(), nullptr, nullptr, nullptr);
    return h;
}

void BM_BrowserUnload_Rukama(benchmark::State& state) {
    Session s(state);
    sqlite3* h = openShow();
    for (auto _ : state) {
        state.PauseTiming();
        fillHits(h);
        const long long before = hits(h);
        auto* b = forms::get<Frm_Carikata>();
        b->show();
        b->activate();
        b->l_index->setText(QStringLiteral("Lihat PerKK"));
        if (b->DBGrid1->model()->rowCount() != before || before != s.rows)
            state.SkipWithError("the browser does not list the hits");
        state.ResumeTiming();
        b->unload();
        ui::flushDeletedForms();
        state.PauseTiming();
        if (hits(h) != 0) state.SkipWithError("hits left after the unload");
        state.ResumeTiming();
    }
    sqlite3_close(h);
}

void BM_BrowserUnload_Sqlite(benchmark::State& state) {
    Session s(state);
    sqlite3* h = openShow();
    {
        Statement begin(h, "BEGIN IMMEDIATE"), empty(h, "DELETE FROM \"Template Penduduk\""), commit(h, "COMMIT");
        for (auto _ : state) {
            state.PauseTiming();
            fillHits(h);
            state.ResumeTiming();
            begin.exec();
            empty.exec();
            commit.exec();
            state.PauseTiming();
            if (hits(h) != 0) state.SkipWithError("hits left after the delete");
            state.ResumeTiming();
        }
    }
    sqlite3_close(h);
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
VIEW_SIZES(BM_ArrivalsOpen_Rukama);
VIEW_SIZES(BM_ArrivalsOpen_Sqlite);
VIEW_SIZES(BM_DeparturesOpen_Rukama);
VIEW_SIZES(BM_DeparturesOpen_Sqlite);
VIEW_SIZES(BM_ArrivalsSearchName_Rukama);
VIEW_SIZES(BM_ArrivalsSearchName_Sqlite);
VIEW_SIZES(BM_DeparturesSearchName_Rukama);
VIEW_SIZES(BM_DeparturesSearchName_Sqlite);
BENCHMARK(BM_DeparturesRebuild_Rukama)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeparturesRebuild_Sqlite)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArrivalsExport_Rukama)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArrivalsExport_Sqlite)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeparturesExport_Rukama)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeparturesExport_Sqlite)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrowserUnload_Rukama)->Arg(100000)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrowserUnload_Sqlite)->Arg(100000)->Iterations(5)->Unit(benchmark::kMillisecond);
