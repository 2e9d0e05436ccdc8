// The look-ups of the birth form over 10,000 and 100,000 residents, each beside the bare SQLite
// statement that does the same reading (compare "_Rukama" with "_Sqlite" of the same size):
//   NikSerial    highest serial given to a region prefix and birth part (indekKTP)
//   FamilyOrder  next order in a family card (AUTOURUTKK)
//   RwList       RW values of a hamlet, each once in order of first appearance (ruDukuh)
//   ParentInduk  a parent by register number, compared by value (12 finds 000012)
//   ParentNik    a parent by NIK
//   StillFree    the save's check that the register number and NIK are still free
//   LetterSearches  the birth letter's searches: the head of the family card and both parents
//   BirthSave    one birth on a full office folder: the still-free check, the change-log row,
//                the birth register row, the witness row, the newborn's resident row, the
//                letter number with its log row, the letter's searches and its merge record,
//                in one transaction ("_Rukama" opens and attaches the files as the form does;
//                the merged document that follows the save is not timed on either side)
#include "BareSqlite.h"
#include "RegisterFixture.h"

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

#include <QComboBox>
#include <QDir>
#include <QLineEdit>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <map>
#include <stdexcept>
#include <string>

namespace {

using bench::Statement;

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
        const auto rows = d->select(QString::fromLatin1(Penduduk::Table),
                                    db::Criteria::eq(Penduduk::NoInduk, r.induk[i]), {}, 1);
        if (rows.empty()) continue;
        s.induk << QString::number(numbering::leadingValue(r.induk[i]));   // typed without zeros
        s.nik << db::asText(rows[0][Penduduk::KTP]);
        s.kk << db::asText(rows[0][Penduduk::NoKK]);
        s.nikFront << r.nikPrefix[i];
        s.fullInduk << r.induk[i];
    }
    return s;
}

const QStringList kDukuh = {QStringLiteral("KRAJAN"), QStringLiteral("KARANGANYAR"),
                            QStringLiteral("SIDAMULYA"), QStringLiteral("PAGERAJI")};

template <class F>
void runOurs(benchmark::State& state, F&& f) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const Samples& s = samples(r);
    auto d = db::Database::open(r.path);
    int i = 0;
    for (auto _ : state) f(*d, s, i++);
}

void BM_NikSerial_Rukama(benchmark::State& state) {
    runOurs(state, [](db::Database& d, const Samples& s, int i) {
        benchmark::DoNotOptimize(nik::highestSerial(d, s.nikFront[i % s.nikFront.size()]));
    });
}

void BM_NikSerial_Sqlite(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const Samples& s = samples(r);
    const std::string k = column(Penduduk::KTP);
    Statement b(r.path, ("SELECT max(CAST(substr(" + k + ", -4) AS INTEGER)) FROM PENDUDUK WHERE " + k +
                         " >= ?1 COLLATE NOCASE AND " + k + " < ?2 COLLATE NOCASE")
                            .c_str());
    int i = 0;
    for (auto _ : state) {
        b.bindPrefix(s.nikFront[i++ % s.nikFront.size()]);
        if (b.next()) benchmark::DoNotOptimize(b.integer(0));
        b.reset();
    }
}

void BM_FamilyOrder_Rukama(benchmark::State& state) {
    runOurs(state, [](db::Database& d, const Samples& s, int i) {
        benchmark::DoNotOptimize(numbering::nextUrutKK(d, s.kk[i % s.kk.size()]));
    });
}

void BM_FamilyOrder_Sqlite(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const Samples& s = samples(r);
    const std::string kk = column(Penduduk::NoKK), urut = column(Penduduk::UrutKK);
    Statement b(r.path, ("SELECT max(CAST(" + urut + " AS INTEGER)) FROM PENDUDUK WHERE " + kk +
                         " = ?1 COLLATE NOCASE AND " + kk + " = ?1")
                            .c_str());
    int i = 0;
    for (auto _ : state) {
        b.bindText(1, s.kk[i++ % s.kk.size()]);
        if (b.next()) benchmark::DoNotOptimize(b.integer(0));
        b.reset();
    }
}

void BM_RwList_Rukama(benchmark::State& state) {
    runOurs(state, [](db::Database& d, const Samples&, int i) {
        benchmark::DoNotOptimize(rwrt::rwOf(d, kDukuh[i % kDukuh.size()]));
    });
}

void BM_RwList_Sqlite(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const std::string rw = column(Penduduk::RW), dukuh = column(Penduduk::Dukuh);
    Statement b(r.path, ("SELECT DISTINCT " + rw + " FROM PENDUDUK WHERE upper(" + dukuh + ") = ?1").c_str());
    int i = 0;
    long long bytes = 0;
    for (auto _ : state) {
        b.bindText(1, kDukuh[i++ % kDukuh.size()]);
        benchmark::DoNotOptimize(b.readAll(0, 0, bytes));
    }
}

void BM_ParentInduk_Rukama(benchmark::State& state) {
    runOurs(state, [](db::Database& d, const Samples& s, int i) {
        const auto found = orangtua::find(d, true, s.induk[i % s.induk.size()]);
        if (found.empty()) throw std::runtime_error("parent not found");
        benchmark::DoNotOptimize(found.size());
    });
}

void BM_ParentInduk_Sqlite(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const Samples& s = samples(r);
    const std::string induk = column(Penduduk::NoInduk);
    Statement b(r.path, ("SELECT * FROM PENDUDUK WHERE CAST(" + induk + " AS INTEGER) = CAST(?1 AS INTEGER)"
                         " AND " + induk + " >= '0' COLLATE NOCASE AND " + induk + " < ':' COLLATE NOCASE")
                            .c_str());
    int i = 0;
    long long bytes = 0;
    for (auto _ : state) {
        b.bindText(1, s.induk[i++ % s.induk.size()]);
        benchmark::DoNotOptimize(b.readAll(0, Penduduk::FieldCount - 1, bytes));
    }
}

void BM_ParentNik_Rukama(benchmark::State& state) {
    runOurs(state, [](db::Database& d, const Samples& s, int i) {
        benchmark::DoNotOptimize(orangtua::find(d, false, s.nik[i % s.nik.size()]).size());
    });
}

void BM_ParentNik_Sqlite(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const Samples& s = samples(r);
    const std::string k = column(Penduduk::KTP);
    Statement b(r.path, ("SELECT * FROM PENDUDUK WHERE " + k + " = ?1 COLLATE NOCASE AND " + k + " = ?1").c_str());
    int i = 0;
    long long bytes = 0;
    for (auto _ : state) {
        b.bindText(1, s.nik[i++ % s.nik.size()]);
        benchmark::DoNotOptimize(b.readAll(0, Penduduk::FieldCount - 1, bytes));
    }
}

// A number and a NIK nobody holds: every table is looked through.
void BM_StillFree_Rukama(benchmark::State& state) {
    runOurs(state, [](db::Database& d, const Samples&, int) {
        benchmark::DoNotOptimize(registerids::whyTaken(d, QStringLiteral("9999999"),
                                                       QStringLiteral("3299999999999999")));
    });
}

void BM_StillFree_Sqlite(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const std::string induk = column(Penduduk::NoInduk), k = column(Penduduk::KTP);
    Statement n(r.path, ("SELECT 1 FROM PENDUDUK WHERE CAST(ltrim(" + induk + ", ' ') AS INTEGER) = ?1").c_str());
    Statement t(r.path, ("SELECT 1 FROM PENDUDUK WHERE " + k + " = ?1 COLLATE NOCASE AND " + k + " = ?1").c_str());
    for (auto _ : state) {
        n.bindText(1, QStringLiteral("9999999"));
        benchmark::DoNotOptimize(n.next());
        n.reset();
        t.bindText(1, QStringLiteral("3299999999999999"));
        benchmark::DoNotOptimize(t.next());
        t.reset();
    }
}

// ---- the letter's searches and the save with its letter rows

// The head of the card and both parents, as the birth letter looks them up.
void BM_LetterSearches_Rukama(benchmark::State& state) {
    runOurs(state, [](db::Database& d, const Samples& s, int i) {
        const int n = s.kk.size();
        benchmark::DoNotOptimize(orangtua::kepalaKeluarga(d, s.kk[i % n], 0));
        benchmark::DoNotOptimize(orangtua::residentByInduk(d, s.fullInduk[i % n]).size());
        benchmark::DoNotOptimize(orangtua::residentByInduk(d, s.fullInduk[(i + 1) % n]).size());
    });
}

void BM_LetterSearches_Sqlite(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const Samples& s = samples(r);
    const std::string kk = column(Penduduk::NoKK), induk = column(Penduduk::NoInduk);
    Statement head(r.path, ("SELECT " + column(Penduduk::Nama) + ", " + column(Penduduk::PosisiDalamKK) +
                            " FROM PENDUDUK WHERE " + kk + " = ?1 COLLATE NOCASE AND " + kk + " = ?1")
                               .c_str());
    Statement parent(r.path, ("SELECT * FROM PENDUDUK WHERE " + induk + " = ?1 COLLATE NOCASE AND " + induk +
                              " = ?1 LIMIT 1")
                                 .c_str());
    int i = 0;
    long long bytes = 0;
    for (auto _ : state) {
        const int n = s.kk.size();
        head.bindText(1, s.kk[i % n]);
        benchmark::DoNotOptimize(head.readAll(0, 1, bytes));
        for (int k : {i, i + 1}) {
            parent.bindText(1, s.fullInduk[k % n]);
            benchmark::DoNotOptimize(parent.readAll(0, Penduduk::FieldCount - 1, bytes));
        }
        ++i;
    }
}

// One birth saved on a full office: the still-free check, the change-log row, the birth register
// row, the witness row, the newborn's resident row, the letter number with its log row and the
// merge record with the letter's searches, in one transaction.
void BM_BirthSave_Rukama(benchmark::State& state) {
    bench::ensureApplication();
    forms::unloadAll();
    bench::officeFolder(int(state.range(0)));
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const Samples& s = samples(r);
    auto* f = forms::get<Frm_Kelahiran>();
    f->show();            // the first activation sets the form up behind the password gate
    f->setEnabled(true);  // as the gate does once it admits the form
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++n;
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
        QString failure;
        state.ResumeTiming();
        if (!f->saveRows(&failure)) state.SkipWithError(failure.toStdString().c_str());
    }
    forms::unloadAll();
}

void BM_BirthSave_Sqlite(benchmark::State& state) {
    const QString program = bench::officeFolder(int(state.range(0)));
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const Samples& s = samples(r);
    sqlite3* c = bench::openBare(QDir(program).filePath(QStringLiteral("penduduk.mdb")));
    bench::attach(c, sys::mapPath(QString::fromUtf8(dbfile::Desalog)), "desalog");
    bench::attach(c, sys::mapPath(QString::fromUtf8(dbfile::Saksi)), "saksi");
    common::ensureMergeFile(QString::fromUtf8(dbfile::Lair));
    bench::attach(c, sys::mapPath(QString::fromUtf8(dbfile::Lair)), "merge");
    const auto values = [](int count) {
        std::string v;
        for (int i = 1; i <= count; ++i) v += (i > 1 ? ", ?" : "?") + std::to_string(i);
        return v;
    };
    const std::string induk = column(Penduduk::NoInduk), k = column(Penduduk::KTP), kk = column(Penduduk::NoKK);
    const int mergeFields = int(layouts::officeAddressList().fields.size());
    const std::string counter = "\"" + layouts::nomorSurat().fields[NomorSurat::counter(JenisSurat::Kelahiran)]
                                           .name.toStdString() + "\"";
    // The still-free check by the value of the number, through the register's own index on it.
    Statement freeNumber(c, ("SELECT 1 FROM PENDUDUK WHERE " +
                             registerindexes::noIndukValue(QString::fromStdString(induk)).toStdString() + " = ?1")
                                .c_str());
    Statement freeNik(c, ("SELECT 1 FROM PENDUDUK WHERE " + k + " = ?1 COLLATE NOCASE AND " + k + " = ?1").c_str());
    Statement change(c, "INSERT INTO desalog.Data VALUES (?1, ?2, ?3, NULL, ?4)");
    Statement birth(c, ("INSERT INTO main.Kelahiran VALUES (" + values(Kelahiran::FieldCount) + ")").c_str());
    Statement witness(c, ("INSERT INTO saksi.Lahir VALUES (" + values(SaksiLahir::FieldCount) + ")").c_str());
    Statement resident(c, ("INSERT INTO main.PENDUDUK VALUES (" + values(Penduduk::FieldCount) + ")").c_str());
    Statement raise(c, ("UPDATE desalog.Nomorsurat SET " + counter + " = " + counter + " + 1").c_str());
    Statement number(c, ("SELECT " + counter + " FROM desalog.Nomorsurat LIMIT 1").c_str());
    Statement logRow(c, "INSERT INTO desalog.log VALUES (?1, ?2, ?3, ?4, ?5)");
    Statement head(c, ("SELECT " + column(Penduduk::Nama) + ", " + column(Penduduk::PosisiDalamKK) +
                       " FROM PENDUDUK WHERE " + kk + " = ?1 COLLATE NOCASE AND " + kk + " = ?1").c_str());
    Statement parent(c, ("SELECT * FROM PENDUDUK WHERE " + induk + " = ?1 COLLATE NOCASE AND " + induk +
                         " = ?1 LIMIT 1").c_str());
    Statement clear(c, "DELETE FROM merge.Office_Address_List");
    Statement merge(c, ("INSERT INTO merge.Office_Address_List VALUES (" + values(mergeFields) + ")").c_str());
    Statement begin(c, "BEGIN IMMEDIATE"), commit(c, "COMMIT");
    const auto text = [](Statement& st, int i, const QString& v) {
        const QByteArray b = v.toUtf8();
        sqlite3_bind_text(st.st(), i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    };
    int n = 0;
    long long bytes = 0;
    for (auto _ : state) {
        ++n;
        const QString in = QStringLiteral("8%1").arg(n, 7, 10, QLatin1Char('0'));
        const QString ni = QStringLiteral("329998%1").arg(n, 10, 10, QLatin1Char('0'));
        begin.exec();
        sqlite3_bind_int64(freeNumber.st(), 1, in.toLongLong());
        if (freeNumber.next()) state.SkipWithError("number taken");
        freeNumber.reset();
        text(freeNik, 1, ni);
        if (freeNik.next()) state.SkipWithError("NIK taken");
        freeNik.reset();
        text(change, 1, QStringLiteral("2026-03-02"));
        text(change, 2, in + ni);
        text(change, 3, QStringLiteral("Penambahan kelahiran BAYI"));
        text(change, 4, QStringLiteral("09:30:00"));
        change.exec();
        for (Statement* st : {&birth, &resident}) {
            // Every field as the form writes it, then the keys.
            for (int i = 1; i <= sqlite3_bind_parameter_count(st->st()); ++i) text(*st, i, QStringLiteral("nilai"));
            text(*st, Penduduk::KodeRekam + 1, in);
            text(*st, Penduduk::NoInduk + 1, in);
            text(*st, Penduduk::KTP + 1, ni);
            text(*st, Penduduk::Nama + 1, QStringLiteral("BAYI %1").arg(n));
            if (!st->exec()) state.SkipWithError(st->error());
            sqlite3_clear_bindings(st->st());
        }
        text(witness, 1, in);
        text(witness, 2, QStringLiteral("BAYI"));
        witness.exec();
        raise.exec();
        number.next();
        const long long nomor = number.integer(0);
        number.reset();
        text(logRow, 1, QStringLiteral("2026-03-02"));
        text(logRow, 2, QString::number(nomor));
        text(logRow, 3, QStringLiteral("Surat kelahiran BAYI"));
        text(logRow, 4, QStringLiteral("1"));
        text(logRow, 5, QStringLiteral("09:30:00"));
        logRow.exec();
        head.bindText(1, s.kk[n % s.kk.size()]);
        benchmark::DoNotOptimize(head.readAll(0, 1, bytes));
        for (int p : {n, n + 1}) {
            parent.bindText(1, s.fullInduk[p % s.kk.size()]);
            benchmark::DoNotOptimize(parent.readAll(0, Penduduk::FieldCount - 1, bytes));
        }
        clear.exec();
        for (int i = 1; i <= mergeFields; ++i) text(merge, i, QStringLiteral("nilai %1").arg(i));
        merge.exec();
        if (!commit.exec()) state.SkipWithError(commit.error());
    }
    sqlite3_close(c);
}

}  // namespace

BENCHMARK(BM_NikSerial_Rukama)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NikSerial_Sqlite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FamilyOrder_Rukama)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FamilyOrder_Sqlite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RwList_Rukama)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RwList_Sqlite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParentInduk_Rukama)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParentInduk_Sqlite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParentNik_Rukama)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParentNik_Sqlite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StillFree_Rukama)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StillFree_Sqlite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LetterSearches_Rukama)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LetterSearches_Sqlite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BirthSave_Rukama)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BirthSave_Sqlite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
