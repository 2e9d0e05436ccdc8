// The death form and the death certificate over 10,000 and 100,000 residents, each beside the
// bare SQLite statements that do the same reading and writing (compare "_Rukama" with "_Sqlite"
// of the same size):
//   DeathByNumber      the deceased looked up by register number (Proses: zero fill, entry
//                      defaults, the first row with that number, the person boxes filled)
//   DeathByNik         the same by a whole NIK (the number box empty)
//   DeathPartialNik    a NIK without its last digit (LisKTP: the residents whose NIK begins with
//                      it, the box completed, then Proses)
//   Reporter           the reporter found by NIK with the address line
//   DeathRecord        one death recorded on a full office folder: the head of the family, the
//                      row found again by its rowid, the change-log row, the Meninggal row, the
//                      row leaving PENDUDUK, the witness row, the letter number with its log row
//                      and the merge record, in one transaction ("_Rukama" opens and attaches
//                      the files as the form does; the letter merged after the commit is not
//                      timed on either side)
//   CertificateProses  the death certificate's look-up: the last row with the number and the
//                      last with the NIK, the boxes filled
#include "BareSqlite.h"
#include "RegisterFixture.h"

#include "common/Layouts.h"
#include "common/WordMerge.h"
#include "events/Frm_Meninggal.h"
#include "letters/Frm_meninggalket.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <map>
#include <string>

namespace {

using bench::Statement;
namespace P = Penduduk;

std::string column(int field) { return "\"" + layouts::penduduk().fields[field].name.toStdString() + "\""; }

struct People {
    QStringList induk, nik, kk;   // as stored
    QStringList partial;          // NIKs less their last digit that begin no other resident's NIK
};

// The residents the fixture picked at random, with their NIK and family card.
const People& people(const bench::Register& r) {
    static std::map<int, People> made;
    People& p = made[r.rows];
    if (!p.induk.isEmpty()) return p;
    auto d = db::Database::open(r.path);
    for (const QString& induk : r.induk) {
        if (p.induk.contains(induk)) continue;
        const auto rows = d->select(QString::fromLatin1(P::Table), db::Criteria::eq(P::NoInduk, induk), {}, 1);
        if (rows.empty()) continue;
        p.induk << induk;
        p.nik << db::asText(rows[0][P::KTP]);
        p.kk << db::asText(rows[0][P::NoKK]);
    }
    const QString k = db::quotedName(layouts::penduduk().fields[P::KTP].name);
    for (const QString& nik : p.nik) {
        const QString front = nik.chopped(1);
        const auto n = d->query(QStringLiteral("SELECT count(*) FROM PENDUDUK WHERE %1 >= ?1 AND %1 <= ?2").arg(k),
                                {front + QLatin1Char('0'), front + QLatin1Char('9')});
        if (!n.empty() && db::asInteger(n[0][0]) == 1) p.partial << front;
    }
    return p;
}

// The death form on a fresh office folder with the register of that size, past the password.
Frm_Meninggal* deathForm(int rows) {
    bench::ensureApplication();
    forms::unloadAll();
    bench::officeFolder(rows);
    {
        // The office's NIK prefix is the generated register's region.
        auto st = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Setting)));
        st->update(QString::fromUtf8(Setingan::Table), {},
                   {{Setingan::AwalanNIK, bench::generatedRegister(rows).nikPrefix.value(0).left(6)}});
    }
    auto* f = forms::get<Frm_Meninggal>();
    f->gateAdmitted();
    return f;
}

// The register number as an office worker types it: without the zeros in front.
QString typed(const QString& induk) {
    int i = 0;
    while (i < induk.size() - 1 && induk.at(i) == QLatin1Char('0')) ++i;
    return induk.mid(i);
}

void lookedUp(benchmark::State& state, Frm_Meninggal* f) {
    if (!f->c_edit->isEnabled()) state.SkipWithError("nobody found");
}

void BM_DeathByNumber_Rukama(benchmark::State& state) {
    const People& p = people(bench::generatedRegister(int(state.range(0))));
    Frm_Meninggal* f = deathForm(int(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        f->txt_Induk->setText(typed(p.induk[i++ % p.induk.size()]));
        f->Proses();
        lookedUp(state, f);
    }
    forms::unloadAll();
}

void BM_DeathByNik_Rukama(benchmark::State& state) {
    const People& p = people(bench::generatedRegister(int(state.range(0))));
    Frm_Meninggal* f = deathForm(int(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        f->txt_Induk->clear();
        f->txt_KTP->setText(p.nik[i++ % p.nik.size()]);
        f->Proses();
        lookedUp(state, f);
    }
    forms::unloadAll();
}

void BM_DeathPartialNik_Rukama(benchmark::State& state) {
    const People& p = people(bench::generatedRegister(int(state.range(0))));
    Frm_Meninggal* f = deathForm(int(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        f->txt_Induk->clear();
        f->txt_KTP->setText(p.partial[i++ % p.partial.size()]);
        f->LisKTP();
        lookedUp(state, f);
    }
    forms::unloadAll();
}

// The first row with the number, or with the NIK when the number is empty: all its fields.
void BM_DeathLookUp_Sqlite(benchmark::State& state, bool byNumber, bool partial) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const People& p = people(r);
    const std::string induk = column(P::NoInduk), k = column(P::KTP);
    Statement number(r.path, ("SELECT rowid, * FROM PENDUDUK WHERE " + induk + " = ?1 COLLATE NOCASE AND " + induk +
                              " = ?1 ORDER BY rowid LIMIT 1").c_str());
    Statement nik(r.path, ("SELECT rowid, * FROM PENDUDUK WHERE " + k + " = ?1 COLLATE NOCASE AND " + k +
                           " = ?1 ORDER BY rowid LIMIT 1").c_str());
    Statement begins(r.path, ("SELECT " + induk + ", " + k + " FROM PENDUDUK WHERE " + k + " >= ?1 COLLATE NOCASE AND " +
                              k + " < ?2 COLLATE NOCASE ORDER BY rowid").c_str());
    int i = 0;
    long long bytes = 0;
    for (auto _ : state) {
        const int n = i++ % p.induk.size();
        if (byNumber) {
            number.bindText(1, p.induk[n]);
            benchmark::DoNotOptimize(number.readAll(0, P::FieldCount, bytes));
            continue;
        }
        QString whole = p.nik[n];
        if (partial) {
            begins.bindPrefix(p.partial[n % p.partial.size()]);
            if (begins.next()) whole = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(begins.st(), 1)));
            begins.reset();
        }
        number.bindText(1, QString());
        benchmark::DoNotOptimize(number.readAll(0, P::FieldCount, bytes));
        nik.bindText(1, whole);
        benchmark::DoNotOptimize(nik.readAll(0, P::FieldCount, bytes));
    }
}

void BM_DeathByNumber_Sqlite(benchmark::State& state) { BM_DeathLookUp_Sqlite(state, true, false); }
void BM_DeathByNik_Sqlite(benchmark::State& state) { BM_DeathLookUp_Sqlite(state, false, false); }
void BM_DeathPartialNik_Sqlite(benchmark::State& state) { BM_DeathLookUp_Sqlite(state, false, true); }

void BM_Reporter_Rukama(benchmark::State& state) {
    const People& p = people(bench::generatedRegister(int(state.range(0))));
    Frm_Meninggal* f = deathForm(int(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        f->txt_nikpelapor->setText(p.nik[i++ % p.nik.size()]);
        f->reporterLookup();
        if (f->txt_almlap->text().isEmpty()) state.SkipWithError("no reporter");
        f->txt_almlap->clear();
    }
    forms::unloadAll();
}

void BM_Reporter_Sqlite(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const People& p = people(r);
    const std::string k = column(P::KTP);
    Statement b(r.path, ("SELECT * FROM PENDUDUK WHERE " + k + " = ?1 COLLATE NOCASE AND " + k + " = ?1 LIMIT 1").c_str());
    int i = 0;
    long long bytes = 0;
    for (auto _ : state) {
        b.bindText(1, p.nik[i++ % p.nik.size()]);
        benchmark::DoNotOptimize(b.readAll(0, P::FieldCount - 1, bytes));
    }
}

// Each recording moves another resident; a run records at most this many.
constexpr int kRecordings = 200;

void BM_DeathRecord_Rukama(benchmark::State& state) {
    const People& p = people(bench::generatedRegister(int(state.range(0))));
    Frm_Meninggal* f = deathForm(int(state.range(0)));
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f->txt_KTP->clear();
        f->txt_Induk->setText(p.induk[n++ % p.induk.size()]);
        f->Proses();
        lookedUp(state, f);
        f->txt_tglmati->setValue(QDate(2026, 2, 28));
        f->txt_jammati->setText(QStringLiteral("04:15"));
        for (QComboBox* c : {f->txt_ninggal, f->txt_sebab, f->txt_penentu, f->txt_kubur})
            if (c->count() > 0) ui::setListIndex(c, 0);
        f->txt_nikpelapor->setText(p.nik[n % p.nik.size()]);
        f->txt_pelapor->setText(QStringLiteral("PELAPOR"));
        f->txt_niksaksi1->setText(QStringLiteral("N1"));
        f->txt_namasaksi1->setText(QStringLiteral("Saksi Satu"));
        QString failure;
        bool head = false;
        state.ResumeTiming();
        if (!f->saveRows(&failure, &head)) state.SkipWithError(failure.toStdString().c_str());
    }
    forms::unloadAll();
}

void BM_DeathRecord_Sqlite(benchmark::State& state) {
    const QString program = bench::officeFolder(int(state.range(0)));
    const People& p = people(bench::generatedRegister(int(state.range(0))));
    sqlite3* c = bench::openBare(QDir(program).filePath(QStringLiteral("penduduk.mdb")));
    bench::attach(c, sys::mapPath(QString::fromUtf8(dbfile::Desalog)), "desalog");
    bench::attach(c, sys::mapPath(QString::fromUtf8(dbfile::Saksi)), "saksi");
    common::ensureMergeFile(QString::fromUtf8(dbfile::Mati));
    bench::attach(c, sys::mapPath(QString::fromUtf8(dbfile::Mati)), "merge");
    const auto values = [](int from, int count) {
        std::string v;
        for (int i = from; i < from + count; ++i) v += (i > from ? ", ?" : "?") + std::to_string(i);
        return v;
    };
    const std::string induk = column(P::NoInduk), k = column(P::KTP), kk = column(P::NoKK);
    std::string moved;   // PENDUDUK 1-50 in the death register's places
    for (int i = P::NoInduk; i <= P::FilePhoto; ++i) moved += ", " + column(i);
    const int mergeFields = int(layouts::officeAddressList().fields.size());
    const std::string counter =
        "\"" + layouts::nomorSurat().fields[NomorSurat::counter(JenisSurat::Kematian)].name.toStdString() + "\"";
    Statement head(c, ("SELECT " + column(P::Nama) + ", " + column(P::PosisiDalamKK) + " FROM PENDUDUK WHERE " + kk +
                       " = ?1 COLLATE NOCASE AND " + kk + " = ?1").c_str());
    Statement find(c, ("SELECT rowid FROM PENDUDUK WHERE " + induk + " = ?1 COLLATE NOCASE AND " + induk + " = ?1 AND " +
                       k + " = ?2 COLLATE NOCASE AND " + k + " = ?2").c_str());
    Statement change(c, "INSERT INTO desalog.Data VALUES (?1, ?2, ?3, NULL, ?4)");
    Statement dead(c, ("INSERT INTO main.Meninggal SELECT substr(" + induk + " || " + k + ", 1, 50)" + moved + ", " +
                       values(1, 3) + ", " + column(P::FileTTD) + ", " + values(4, 8) +
                       " FROM PENDUDUK WHERE rowid = ?12").c_str());
    Statement gone(c, "DELETE FROM PENDUDUK WHERE rowid = ?1");
    Statement witness(c, ("INSERT INTO saksi.mati VALUES (" + values(1, SaksiMati::FieldCount) + ")").c_str());
    Statement raise(c, ("UPDATE desalog.Nomorsurat SET " + counter + " = " + counter + " + 1").c_str());
    Statement number(c, ("SELECT " + counter + " FROM desalog.Nomorsurat LIMIT 1").c_str());
    Statement logRow(c, "INSERT INTO desalog.log VALUES (?1, ?2, ?3, ?4, ?5)");
    Statement clear(c, "DELETE FROM merge.Office_Address_List");
    Statement merge(c, ("INSERT INTO merge.Office_Address_List VALUES (" + values(1, mergeFields) + ")").c_str());
    Statement begin(c, "BEGIN IMMEDIATE"), commit(c, "COMMIT");
    const auto text = [](Statement& st, int i, const QString& v) {
        const QByteArray b = v.toUtf8();
        sqlite3_bind_text(st.st(), i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    };
    int n = 0;
    long long bytes = 0;
    for (auto _ : state) {
        const int who = n++ % p.induk.size();
        begin.exec();
        head.bindText(1, p.kk[who]);
        benchmark::DoNotOptimize(head.readAll(0, 1, bytes));
        find.bindText(1, p.induk[who]);
        find.bindText(2, p.nik[who]);
        if (!find.next()) state.SkipWithError("nobody found");
        const long long rowid = find.integer(0);
        find.reset();
        text(change, 1, QStringLiteral("2026-03-02"));
        text(change, 2, p.induk[who] + p.nik[who]);
        text(change, 3, QStringLiteral("Pengurangan data, meninggalnya NAMA RT001/002 Dukuh KRAJAN"));
        text(change, 4, QStringLiteral("09:30:00"));
        change.exec();
        for (int i = 1; i <= 11; ++i) text(dead, i, QStringLiteral("nilai %1").arg(i));
        sqlite3_bind_int64(dead.st(), 12, rowid);
        if (!dead.exec()) state.SkipWithError(dead.error());
        sqlite3_bind_int64(gone.st(), 1, rowid);
        gone.exec();
        for (int i = 1; i <= SaksiMati::FieldCount; ++i) text(witness, i, QStringLiteral("saksi %1").arg(i));
        if (!witness.exec()) state.SkipWithError(witness.error());
        raise.exec();
        number.next();
        const long long nomor = number.integer(0);
        number.reset();
        text(logRow, 1, QStringLiteral("2026-03-02"));
        text(logRow, 2, QString::number(nomor));
        text(logRow, 3, QStringLiteral("Surat Kematian NAMA"));
        text(logRow, 4, QString::number(JenisSurat::Kematian));
        text(logRow, 5, QStringLiteral("09:30:00"));
        logRow.exec();
        clear.exec();
        for (int i = 1; i <= mergeFields; ++i) text(merge, i, QStringLiteral("nilai %1").arg(i));
        merge.exec();
        if (!commit.exec()) state.SkipWithError(commit.error());
    }
    sqlite3_close(c);
}

void BM_CertificateProses_Rukama(benchmark::State& state) {
    const People& p = people(bench::generatedRegister(int(state.range(0))));
    bench::ensureApplication();
    forms::unloadAll();
    bench::officeFolder(int(state.range(0)));
    auto* f = forms::get<Frm_meninggalket>();
    f->show();
    int i = 0;
    for (auto _ : state) {
        const int n = i++ % p.induk.size();
        f->txt_Induk->setText(p.induk[n]);
        f->txt_KTP->setText(p.nik[n]);
        f->TXT_NAMA->clear();
        f->Proses();
        if (f->TXT_NAMA->text().isEmpty()) state.SkipWithError("nobody found");
    }
    forms::unloadAll();
}

void BM_CertificateProses_Sqlite(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const People& p = people(r);
    const std::string induk = column(P::NoInduk), k = column(P::KTP);
    Statement number(r.path, ("SELECT rowid, * FROM PENDUDUK WHERE " + induk + " = ?1 COLLATE NOCASE AND " + induk +
                              " = ?1 ORDER BY rowid DESC LIMIT 1").c_str());
    Statement nik(r.path, ("SELECT rowid, * FROM PENDUDUK WHERE " + k + " = ?1 COLLATE NOCASE AND " + k +
                           " = ?1 ORDER BY rowid DESC LIMIT 1").c_str());
    int i = 0;
    long long bytes = 0;
    for (auto _ : state) {
        const int n = i++ % p.induk.size();
        number.bindText(1, p.induk[n]);
        benchmark::DoNotOptimize(number.readAll(0, P::FieldCount, bytes));
        nik.bindText(1, p.nik[n]);
        benchmark::DoNotOptimize(nik.readAll(0, P::FieldCount, bytes));
    }
}

}  // namespace

BENCHMARK(BM_DeathByNumber_Rukama)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeathByNumber_Sqlite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeathByNik_Rukama)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeathByNik_Sqlite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeathPartialNik_Rukama)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeathPartialNik_Sqlite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Reporter_Rukama)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Reporter_Sqlite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeathRecord_Rukama)->Arg(10000)->Arg(100000)->Iterations(kRecordings)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeathRecord_Sqlite)->Arg(10000)->Arg(100000)->Iterations(kRecordings)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CertificateProses_Rukama)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CertificateProses_Sqlite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
