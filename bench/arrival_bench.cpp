// The arrival form's register reads over 10,000 and 100,000 residents, each beside the bare
// SQLite query that reads the same rows (compare "_Rukama" with "_Sqlite" of the same size):
//   RwList        the RW values of a hamlet (its choice offers them)
//   ParentInduk   a parent found by register number, compared by value
//   ParentNik     a parent found by the whole NIK
//   SaveFamily    the save of a newcomer with four followers (a family of five) on a full office
//                 folder: for each person the still-free check of the register number (by value,
//                 in the four registers) and of the NIK, the register row and the arrival row,
//                 then the change-log row, the counter, the copy in Pendpid.mdb and the emptied
//                 followers' table, in one transaction. "_Rukama" is the click on "Simpan" and
//                 includes what follows the commit (the arrival certificate workbook, the form
//                 cleared); "_Sqlite" is the bare transaction only.
#include "BareSqlite.h"
#include "RegisterFixture.h"

#include "common/Layouts.h"
#include "common/RwRtLists.h"
#include "events/OrangTua.h"
#include "events/Frm_Pendatang.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

namespace {

using bench::generatedRegister;
using bench::quoted;
using bench::rowsCounter;
using bench::Statement;

// Hamlets of residents picked at random.
QStringList hamlets(const bench::Register& r) {
    auto d = db::Database::open(r.path);
    QStringList out;
    for (int i = 0; i < 50 && i < r.induk.size(); ++i) {
        const auto rows = d->select(QString::fromLatin1(Penduduk::Table),
                                    db::Criteria::eq(Penduduk::NoInduk, r.induk[i]), {}, 1);
        if (!rows.empty()) out << db::asText(rows.front()[Penduduk::Dukuh]);
    }
    return out;
}

void BM_RwList_Rukama(benchmark::State& state) {
    const auto& r = generatedRegister(int(state.range(0)));
    const QStringList h = hamlets(r);
    auto database = db::Database::open(r.path);
    int i = 0;
    long long found = 0;
    for (auto _ : state) {
        const QStringList rw = rwrt::rwOf(*database, h[i++ % h.size()]);
        if (rw.isEmpty()) state.SkipWithError("no RW");
        found += rw.size();
    }
    rowsCounter(state, found);
}

void BM_RwList_Sqlite(benchmark::State& state) {
    const auto& r = generatedRegister(int(state.range(0)));
    const QStringList h = hamlets(r);
    Statement b(r.path, "SELECT \"RW\" FROM PENDUDUK WHERE \"Dukuh\" = ?1 COLLATE NOCASE ORDER BY rowid");
    int i = 0;
    long long found = 0;
    for (auto _ : state) {
        b.bindText(1, h[i++ % h.size()]);
        long long bytes = 0;
        const long long n = b.readAll(0, 0, bytes);
        if (n == 0) state.SkipWithError("no rows");
        found += n;
        benchmark::DoNotOptimize(bytes);
    }
    rowsCounter(state, found);
}

void BM_ParentInduk_Rukama(benchmark::State& state) {
    const auto& r = generatedRegister(int(state.range(0)));
    auto database = db::Database::open(r.path);
    int i = 0;
    for (auto _ : state) {
        // Typed without its leading zeros: compared by value.
        const QString typed = QString::number(r.induk[i++ % r.induk.size()].toLongLong());
        const auto rows = orangtua::find(*database, true, typed);
        if (rows.empty()) state.SkipWithError("not found");
        benchmark::DoNotOptimize(rows.size());
    }
}

void BM_ParentInduk_Sqlite(benchmark::State& state) {
    const auto& r = generatedRegister(int(state.range(0)));
    Statement b(r.path, "SELECT * FROM PENDUDUK WHERE \"No.Induk\" = ?1 COLLATE NOCASE AND \"No.Induk\" = ?1 ORDER BY rowid");
    int i = 0;
    for (auto _ : state) {
        b.bindText(1, r.induk[i++ % r.induk.size()]);
        long long bytes = 0;
        if (b.readAll(0, 55, bytes) == 0) state.SkipWithError("not found");
        benchmark::DoNotOptimize(bytes);
    }
}

void BM_ParentNik_Rukama(benchmark::State& state) {
    const auto& r = generatedRegister(int(state.range(0)));
    auto database = db::Database::open(r.path);
    QStringList niks;
    for (int i = 0; i < 200; ++i) {
        const auto rows = database->select(QString::fromLatin1(Penduduk::Table),
                                           db::Criteria::eq(Penduduk::NoInduk, r.induk[i]), {}, 1);
        niks << db::asText(rows.front()[Penduduk::KTP]);
    }
    int i = 0;
    for (auto _ : state) {
        const auto rows = orangtua::find(*database, false, niks[i++ % niks.size()]);
        if (rows.empty()) state.SkipWithError("not found");
        benchmark::DoNotOptimize(rows.size());
    }
}

void BM_ParentNik_Sqlite(benchmark::State& state) {
    const auto& r = generatedRegister(int(state.range(0)));
    QStringList niks;
    {
        auto database = db::Database::open(r.path);
        for (int i = 0; i < 200; ++i) {
            const auto rows = database->select(QString::fromLatin1(Penduduk::Table),
                                               db::Criteria::eq(Penduduk::NoInduk, r.induk[i]), {}, 1);
            niks << db::asText(rows.front()[Penduduk::KTP]);
        }
    }
    Statement b(r.path, "SELECT * FROM PENDUDUK WHERE \"KTP\" = ?1 COLLATE NOCASE AND \"KTP\" = ?1 ORDER BY rowid");
    int i = 0;
    for (auto _ : state) {
        b.bindText(1, niks[i++ % niks.size()]);
        long long bytes = 0;
        if (b.readAll(0, 55, bytes) == 0) state.SkipWithError("not found");
        benchmark::DoNotOptimize(bytes);
    }
}

// --- The save of a family of five ---

QString saveOffice(int rows) {
    const QString program = bench::officeFolder(rows);
    auto set = db::Database::open(QDir(program).filePath(QStringLiteral("setting.mdb")));
    set->update(QString::fromUtf8(Setingan::Table), {},
                {{Setingan::Desa, QStringLiteral("SUKAMAJU")},
                 {Setingan::Kecamatan, QStringLiteral("CIREUNGHAS")},
                 {Setingan::Kabupaten, QStringLiteral("SUKABUMI")},
                 {Setingan::Propinsi, QStringLiteral("JAWA BARAT")},
                 {Setingan::PanjangNIK, 16},
                 {Setingan::DigitInduk, 6},
                 {Setingan::AwalanNIK, QStringLiteral("320210")},
                 {Setingan::AwalanKK, QStringLiteral("3202")},
                 {Setingan::TandaCek, QStringLiteral("V")},
                 {Setingan::KodeSurat, QStringLiteral("05")}});
    return program;
}

// Register numbers and NIKs of a family no generated resident holds: the head first.
QStringList familyInduk(int n) {
    QStringList out;
    for (int i = 0; i < 5; ++i) out << QStringLiteral("8%1%2").arg(n, 6, 10, QLatin1Char('0')).arg(i);
    return out;
}
QStringList familyNik(int n) {
    QStringList out;
    for (int i = 0; i < 5; ++i) out << QStringLiteral("320310%1%2").arg(n, 9, 10, QLatin1Char('0')).arg(i);
    return out;
}

// The four followers waiting in "Template Pendatang", as the resident form parks them.
void parkFollowers(db::Database& pdd, int n) {
    const QStringList induk = familyInduk(n), nik = familyNik(n);
    for (int i = 1; i < 5; ++i) {
        std::vector<QVariant> r(pdd.fieldCount(QString::fromUtf8(TemplatePendatang::Table)));
        r[Penduduk::KodeRekam] = induk[i];
        r[Penduduk::NoInduk] = induk[i];
        r[Penduduk::KTP] = nik[i];
        r[Penduduk::Nama] = QStringLiteral("PENGIKUT %1 %2").arg(n).arg(i);
        r[Penduduk::UrutKK] = QString::number(i + 1);
        r[Penduduk::TanggalLahir] = QDate(2000 + i, 1, 1);
        pdd.insert(QString::fromUtf8(TemplatePendatang::Table), r);
    }
}

void BM_SaveFamily_Rukama(benchmark::State& state) {
    bench::ensureApplication();
    forms::unloadAll();
    saveOffice(int(state.range(0)));
    auto pdd = db::Database::open(QStringLiteral("penduduk.mdb"));
    auto* f = forms::get<Frm_Pendatang>();
    f->show();            // the first activation sets the form up behind the password gate
    f->setEnabled(true);  // as the gate does once it admits the form
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++n;
        parkFollowers(*pdd, n);
        const QStringList induk = familyInduk(n), nik = familyNik(n);
        f->txt_Induk->setText(induk[0]);
        f->txt_KTP->setText(nik[0]);
        f->TXT_NAMA->setText(QStringLiteral("Kepala %1").arg(n));
        f->txt_tgllhr->setValue(QDate(1980, 3, 5));
        ui::setListIndex(f->txt_kelamin, 0);
        f->txt_nokk->setText(QStringLiteral("3202880%1").arg(n, 9, 10, QLatin1Char('0')));
        f->txt_urutkk->setEditText(QStringLiteral("1"));
        f->txt_dukuh->setEditText(QStringLiteral("KRAJAN"));
        f->txt_rw->setEditText(QStringLiteral("001"));
        f->txt_rt->setEditText(QStringLiteral("002"));
        f->TXT_ALAMAT->setText(QStringLiteral("Jl. Mawar 5"));
        f->txt_nosurat->setText(QStringLiteral("470/88/2026"));
        f->txt_alasan->setEditText(QStringLiteral("PEKERJAAN"));
        f->t_prop7->setEditText(QStringLiteral("JAWA BARAT"));
        f->t_kab7->setEditText(QStringLiteral("CIANJUR"));
        f->t_kec7->setEditText(QStringLiteral("PACET"));
        f->t_desa7->setEditText(QStringLiteral("CIPANAS"));
        f->Timer1_Timer();
        state.ResumeTiming();
        f->Simpan_Click();
        state.PauseTiming();
        if (pdd->count(QString::fromUtf8(Penduduk::Table), db::Criteria::eq(Penduduk::KTP, nik[4])) != 1)
            state.SkipWithError("not saved");
        state.ResumeTiming();
    }
    forms::unloadAll();
}

void BM_SaveFamily_Sqlite(benchmark::State& state) {
    const QString program = saveOffice(int(state.range(0)));
    auto pdd = db::Database::open(QStringLiteral("penduduk.mdb"));
    sqlite3* c = bench::openBare(QDir(program).filePath(QStringLiteral("penduduk.mdb")));
    bench::attach(c, sys::mapPath(QString::fromUtf8(dbfile::Desalog)), "desalog");
    bench::attach(c, QDir(program).filePath(QString::fromUtf8(dbfile::Pendpid)), "pendpid");
    const auto& pf = layouts::penduduk().fields;
    const std::string induk = quoted(pf[Penduduk::NoInduk].name), nik = quoted(pf[Penduduk::KTP].name);
    const std::string counter = quoted(layouts::nomorSurat().fields[NomorSurat::counter(JenisSurat::Pendatang)].name);
    const auto values = [](int count) {
        std::string v;
        for (int i = 1; i <= count; ++i) v += (i > 1 ? ", ?" : "?") + std::to_string(i);
        return v;
    };
    Statement followers(c, "SELECT * FROM \"Template Pendatang\"");
    std::vector<std::unique_ptr<Statement>> byNumber, byNik;
    for (const char* t : {Penduduk::Table, Meninggal::Table, Pindah::Table, DataYangDihapus::Table}) {
        const std::string table = quoted(QString::fromUtf8(t));
        byNumber.push_back(std::make_unique<Statement>(
            c, ("SELECT " + induk + " FROM " + table + " WHERE CAST(ltrim(" + induk + ", ' ') AS INTEGER) = ?1").c_str()));
        byNik.push_back(std::make_unique<Statement>(
            c, ("SELECT 1 FROM " + table + " WHERE " + nik + " = ?1 COLLATE NOCASE AND " + nik + " = ?1").c_str()));
    }
    Statement resident(c, ("INSERT INTO main.PENDUDUK VALUES (" + values(Penduduk::FieldCount) + ")").c_str());
    Statement arrival(c, ("INSERT INTO main.Pendatang VALUES (" + values(Pendatang::FieldCount) + ")").c_str());
    Statement copy(c, ("INSERT INTO pendpid.Pendatang VALUES (" + values(Pendatang::FieldCount) + ")").c_str());
    Statement change(c, "INSERT INTO desalog.Data VALUES (?1, ?2, ?3, NULL, ?4)");
    Statement raise(c, ("UPDATE desalog.Nomorsurat SET " + counter + " = " + counter + " + 1").c_str());
    Statement empty(c, "DELETE FROM \"Template Pendatang\"");
    Statement begin(c, "BEGIN IMMEDIATE"), commit(c, "COMMIT");
    const auto text = [](Statement& s, int i, const QString& v) {
        const QByteArray b = v.toUtf8();
        sqlite3_bind_text(s.st(), i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    };
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++n;
        parkFollowers(*pdd, n);
        const QStringList in = familyInduk(n), ni = familyNik(n);
        state.ResumeTiming();
        followers.countAll();
        begin.exec();
        for (int i = 0; i < 5; ++i) {
            for (auto& s : byNumber) {
                sqlite3_bind_int64(s->st(), 1, in[i].toLongLong());
                if (s->next()) state.SkipWithError("number taken");
                s->reset();
            }
            for (auto& s : byNik) {
                text(*s, 1, ni[i]);
                if (s->next()) state.SkipWithError("NIK taken");
                s->reset();
            }
            for (Statement* s : {&resident, &arrival, &copy}) {
                text(*s, Penduduk::KodeRekam + 1, in[i]);
                text(*s, Penduduk::NoInduk + 1, in[i]);
                text(*s, Penduduk::KTP + 1, ni[i]);
                text(*s, Penduduk::Nama + 1, QStringLiteral("ANGGOTA %1").arg(i));
                text(*s, Penduduk::Dukuh + 1, QStringLiteral("KRAJAN"));
                if (s != &resident) {
                    text(*s, Pendatang::NoSuratDatang + 1, QStringLiteral("DT/7/05/2026"));
                    sqlite3_bind_int64(s->st(), Pendatang::TingkatPindah + 1, TingkatPindah::AntarKabupaten);
                }
                if (!s->exec()) state.SkipWithError(s->error());
                sqlite3_clear_bindings(s->st());
            }
        }
        text(change, 1, QStringLiteral("2026-03-02"));
        text(change, 2, in[0] + ni[0]);
        text(change, 3, QStringLiteral("Pendatang KEPALA"));
        text(change, 4, QStringLiteral("09:30:00"));
        change.exec();
        raise.exec();
        empty.exec();
        if (!commit.exec()) state.SkipWithError(commit.error());
    }
    sqlite3_close(c);
}

}  // namespace

#define ARRIVAL_SIZES(fn) BENCHMARK(fn)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond)
ARRIVAL_SIZES(BM_RwList_Rukama);
ARRIVAL_SIZES(BM_RwList_Sqlite);
ARRIVAL_SIZES(BM_ParentInduk_Rukama);
ARRIVAL_SIZES(BM_ParentInduk_Sqlite);
ARRIVAL_SIZES(BM_ParentNik_Rukama);
ARRIVAL_SIZES(BM_ParentNik_Sqlite);
BENCHMARK(BM_SaveFamily_Rukama)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveFamily_Sqlite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
