// The departure form over 10,000 and 100,000 residents, beside the bare SQLite statements that
// do the same reading and writing (compare "_Rukama" with "_Sqlite" of the same size):
//   PindahProses  the leaving resident looked up by register number, the form filled, and the
//                 head of the family card found (nKK)
//   ProsesIkut    a follower checked and listed in "Template Pindah" (the list emptied again)
//   NextUrutKK    the next order in a family card
//   Commit        a departure out of the village with three followers, on a full office folder:
//                 the four register rows moved to `Pindah` with the change-log row, the copy in
//                 Pendpid.mdb, both letter counters, two letter-log rows and the merge record in
//                 one transaction. "_Rukama" is the click on "Simpan" and includes what follows
//                 the commit (the departure letter merged into a .docx, the form closed);
//                 "_Sqlite" is the bare transaction only.
#include "BareSqlite.h"
#include "RegisterFixture.h"

#include "common/Layouts.h"
#include "common/Numbering.h"
#include "events/Frm_pindah.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Forms.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <vector>

namespace {

using bench::quoted;
using bench::Statement;

QString programFolder(int rows) {
    static std::vector<std::unique_ptr<QTemporaryDir>> dirs;
    dirs.push_back(std::make_unique<QTemporaryDir>());
    QTemporaryDir& d = *dirs.back();
    QFile::copy(bench::generatedRegister(rows).path, d.filePath(QStringLiteral("penduduk.mdb")));
    auto pdd = db::Database::open(d.filePath(QStringLiteral("penduduk.mdb")));
    if (!pdd->hasTable(QString::fromUtf8(TemplatePindah::Table))) pdd->createTable(layouts::templatePindah());
    auto set = db::Database::open(d.filePath(QStringLiteral("setting.mdb")), true);
    set->createTable(layouts::setingan());
    std::vector<QVariant> s(Setingan::FieldCount);
    s[Setingan::PosisiKepalaKeluarga] = 0;
    s[Setingan::PanjangNIK] = 16;
    s[Setingan::AwalanNIK] = QStringLiteral("320210");
    s[Setingan::FolderPhoto] = QStringLiteral("C:\\FOTO");
    set->insert(QString::fromUtf8(Setingan::Table), s);
    return d.path();
}

// Residents spread over the register: register number, family card.
std::vector<std::pair<QString, QString>> people(const bench::Register& r) {
    std::vector<std::pair<QString, QString>> out;
    auto d = db::Database::open(r.path);
    const auto& f = layouts::penduduk().fields;
    const auto rows = d->query(QStringLiteral("SELECT \"%1\", \"%2\" FROM PENDUDUK WHERE rowid % ?1 = 0 LIMIT 200")
                                   .arg(f[Penduduk::NoInduk].name, f[Penduduk::NoKK].name),
                               {qlonglong(std::max(1, r.rows / 200))});
    for (const auto& row : rows) out.emplace_back(db::asText(row[0]), db::asText(row[1]));
    return out;
}

Frm_pindah* departureForm(const bench::Register& r) {
    bench::ensureApplication();
    forms::unloadAll();
    QDir::setCurrent(programFolder(r.rows));
    return forms::get<Frm_pindah>();
}

void BM_PindahProses_Rukama(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const auto who = people(r);
    Frm_pindah* f = departureForm(r);
    int i = 0;
    for (auto _ : state) {
        f->txt_Induk->setText(who[i++ % who.size()].first);
        f->Proses();
        if (!f->hasFoundResident()) state.SkipWithError("not found");
    }
    forms::unloadAll();
}

void BM_PindahProses_Sqlite(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const auto who = people(r);
    sqlite3* c = bench::openBare(r.path);
    Statement one(c, "SELECT rowid, * FROM PENDUDUK WHERE \"No.Induk\" = ?1 COLLATE NOCASE AND \"No.Induk\" = ?1 "
                     "ORDER BY rowid LIMIT 1");
    Statement head(c, "SELECT \"KTP\", \"Nama\" FROM PENDUDUK WHERE \"No.KK\" = ?1 COLLATE NOCASE AND \"No.KK\" = ?1 "
                      "AND \"Posisi dalam KK\" = 0");
    int i = 0;
    for (auto _ : state) {
        const auto& p = who[i++ % who.size()];
        one.bindText(1, p.first);
        if (!one.next()) state.SkipWithError("not found");
        benchmark::DoNotOptimize(one.textBytes(1, Penduduk::FieldCount));
        one.reset();
        head.bindText(1, p.second);
        while (head.next()) benchmark::DoNotOptimize(head.textBytes(0, 2));
        head.reset();
    }
    sqlite3_close(c);
}

void BM_ProsesIkut_Rukama(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const auto who = people(r);
    Frm_pindah* f = departureForm(r);
    auto pdd = db::Database::open(QStringLiteral("penduduk.mdb"));
    int i = 0;
    for (auto _ : state) {
        const auto& p = who[i++ % who.size()];
        f->txt_nokk->setText(p.second);
        f->txt_Induk->setText(QStringLiteral("-"));
        f->l_idikut->setText(p.first);
        f->prosesIkut();
        state.PauseTiming();
        pdd->remove(QString::fromUtf8(TemplatePindah::Table), {});
        state.ResumeTiming();
    }
    forms::unloadAll();
}

void BM_ProsesIkut_Sqlite(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const auto who = people(r);
    QTemporaryDir d;
    const QString path = d.filePath(QStringLiteral("penduduk.mdb"));
    QFile::copy(r.path, path);
    {
        auto pdd = db::Database::open(path);
        if (!pdd->hasTable(QString::fromUtf8(TemplatePindah::Table))) pdd->createTable(layouts::templatePindah());
    }
    sqlite3* c = bench::openBare(path);
    Statement one(c, "SELECT rowid, * FROM PENDUDUK WHERE \"No.Induk\" = ?1 COLLATE NOCASE AND \"No.Induk\" = ?1 "
                     "ORDER BY rowid LIMIT 1");
    Statement listed(c, "SELECT count(*) FROM \"Template Pindah\" WHERE \"INDUK\" = ?1");
    Statement add(c, "INSERT INTO \"Template Pindah\" SELECT * FROM PENDUDUK WHERE \"No.Induk\" = ?1 COLLATE NOCASE "
                     "AND \"No.Induk\" = ?1 LIMIT 1");
    Statement clear(c, "DELETE FROM \"Template Pindah\"");
    int i = 0;
    for (auto _ : state) {
        const auto& p = who[i++ % who.size()];
        one.bindText(1, p.first);
        one.next();
        benchmark::DoNotOptimize(one.textBytes(1, Penduduk::FieldCount));
        one.reset();
        listed.bindText(1, p.first);
        listed.next();
        listed.reset();
        add.bindText(1, p.first);
        add.exec();
        state.PauseTiming();
        clear.exec();
        state.ResumeTiming();
    }
    sqlite3_close(c);
}

void BM_NextUrutKK_Rukama(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const auto who = people(r);
    auto d = db::Database::open(r.path);
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(numbering::nextUrutKK(*d, who[i++ % who.size()].second));
}

void BM_NextUrutKK_Sqlite(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const auto who = people(r);
    Statement b(r.path, "SELECT max(CAST(\"Urut KK\" AS INTEGER)) FROM PENDUDUK WHERE \"No.KK\" = ?1 COLLATE NOCASE "
                        "AND \"No.KK\" = ?1");
    int i = 0;
    for (auto _ : state) {
        b.bindText(1, who[i++ % who.size()].second);
        b.next();
        b.reset();
    }
}

// --- The commit with three followers ---

// A full office folder over the register with the settings the departure form reads.
QString commitOffice(int rows) {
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
                 {Setingan::PosisiKepalaKeluarga, 0},
                 {Setingan::KodeSurat, QStringLiteral("512.71")}});
    return program;
}

// A family of four on a card of its own, none of them the head: register numbers and NIKs no
// generated resident holds. Returns the numbers; the first is the one who leaves.
struct Family {
    QString kk;
    QStringList induk, nik;
};

Family addFamily(db::Database& pdd, int n) {
    Family f;
    f.kk = QStringLiteral("3202990%1").arg(n, 9, 10, QLatin1Char('0'));
    for (int i = 0; i < 4; ++i) {
        std::vector<QVariant> r(Penduduk::FieldCount);
        const QString induk = QStringLiteral("9%1%2").arg(n, 6, 10, QLatin1Char('0')).arg(i);
        const QString nik = QStringLiteral("320210%1%2").arg(n, 9, 10, QLatin1Char('0')).arg(i);
        r[Penduduk::KodeRekam] = induk;
        r[Penduduk::NoInduk] = induk;
        r[Penduduk::KTP] = nik;
        r[Penduduk::NoKK] = f.kk;
        r[Penduduk::UrutKK] = QString::number(i + 2);
        r[Penduduk::Nama] = QStringLiteral("PINDAH %1 %2").arg(n).arg(i);
        r[Penduduk::TanggalLahir] = QDate(1990, 1, 1);
        r[Penduduk::Alamat] = QStringLiteral("JL. MELATI 1");
        r[Penduduk::RT] = QStringLiteral("003");
        r[Penduduk::RW] = QStringLiteral("001");
        r[Penduduk::Dukuh] = QStringLiteral("KRAJAN");
        r[Penduduk::Desa] = QStringLiteral("SUKAMAJU");
        r[Penduduk::Kecamatan] = QStringLiteral("CIREUNGHAS");
        r[Penduduk::Kabupaten] = QStringLiteral("SUKABUMI");
        r[Penduduk::Propinsi] = QStringLiteral("JAWA BARAT");
        r[Penduduk::PosisiDalamKK] = 2;
        pdd.insert(QString::fromUtf8(Penduduk::Table), r);
        f.induk << induk;
        f.nik << nik;
    }
    return f;
}

void BM_Commit_Rukama(benchmark::State& state) {
    bench::ensureApplication();
    forms::unloadAll();
    commitOffice(int(state.range(0)));
    auto pdd = db::Database::open(QStringLiteral("penduduk.mdb"));
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const Family fam = addFamily(*pdd, ++n);
        auto* f = forms::get<Frm_pindah>();
        f->l_kode->setText(QStringLiteral("OK"));   // past the password gate
        f->show();
        f->txt_Induk->setText(fam.induk[0]);
        f->Proses();
        for (int i = 1; i < 4; ++i) {
            f->l_idikut->setText(fam.induk[i]);
            f->prosesIkut();
        }
        f->txt_sebab->setEditText(QStringLiteral("PEKERJAAN"));
        f->t_prop7->setEditText(QStringLiteral("JAWA TENGAH"));
        f->t_kab7->setEditText(QStringLiteral("CILACAP"));
        f->t_kec7->setEditText(QStringLiteral("KROYA"));
        f->t_desa7->setEditText(QStringLiteral("AYAH"));
        f->Timer1_Timer();
        if (!f->hasFoundResident()) state.SkipWithError("not found");
        state.ResumeTiming();
        f->Simpan_Click();
        state.PauseTiming();
        ui::flushDeletedForms();
        if (pdd->count(QString::fromUtf8(Penduduk::Table), db::Criteria::eq(Penduduk::NoKK, fam.kk)) != 0)
            state.SkipWithError("not moved");
        state.ResumeTiming();
    }
    forms::unloadAll();
}

void BM_Commit_Sqlite(benchmark::State& state) {
    const QString program = commitOffice(int(state.range(0)));
    auto pdd = db::Database::open(QStringLiteral("penduduk.mdb"));
    sqlite3* c = bench::openBare(QDir(program).filePath(QStringLiteral("penduduk.mdb")));
    bench::attach(c, sys::mapPath(QString::fromUtf8(dbfile::Desalog)), "desalog");
    bench::attach(c, QDir(program).filePath(QString::fromUtf8(dbfile::Pendpid)), "pendpid");
    {
        const QString merge = sys::mapPath(QString::fromUtf8(dbfile::PindahMerge));
        QDir().mkpath(QFileInfo(merge).path());
        auto m = db::Database::open(merge, true);
        if (!m->hasTable(QString::fromUtf8(OfficeAddressList::Table))) m->createTable(layouts::officeAddressList());
        bench::attach(c, merge, "merge");
    }
    const auto& pf = layouts::penduduk().fields;
    std::string copied;
    for (int i = 0; i <= Penduduk::FilePhoto; ++i) copied += (i ? ", " : "") + quoted(pf[i].name);
    std::string extra;
    for (int i = Penduduk::FilePhoto + 1; i < Pindah::FieldCount; ++i) extra += ", ?" + std::to_string(i + 1);
    const std::string nik = quoted(pf[Penduduk::KTP].name), induk = quoted(pf[Penduduk::NoInduk].name),
                      kk = quoted(pf[Penduduk::NoKK].name);
    const auto& ns = layouts::nomorSurat().fields;
    const std::string pindahN = quoted(ns[NomorSurat::counter(JenisSurat::Pindah)].name),
                      skckN = quoted(ns[NomorSurat::counter(JenisSurat::SKCK)].name);
    Statement followers(c, "SELECT * FROM \"Template Pindah\"");
    Statement find(c, ("SELECT rowid FROM PENDUDUK WHERE " + induk + " = ?1 COLLATE NOCASE AND " + induk + " = ?1 AND " +
                       nik + " = ?2 COLLATE NOCASE AND " + nik + " = ?2 AND " + kk + " = ?3 COLLATE NOCASE AND " + kk +
                       " = ?3").c_str());
    Statement copy(c, ("INSERT INTO main.Pindah SELECT " + copied + extra + " FROM PENDUDUK WHERE rowid = ?1").c_str());
    Statement drop(c, "DELETE FROM PENDUDUK WHERE rowid = ?1");
    Statement change(c, "INSERT INTO desalog.Data VALUES (?1, ?2, ?3, NULL, ?4)");
    Statement counters(c, ("UPDATE desalog.Nomorsurat SET " + pindahN + " = " + pindahN + " + 1, " + skckN + " = " +
                           skckN + " + 1").c_str());
    Statement number(c, ("SELECT " + pindahN + ", " + skckN + " FROM desalog.Nomorsurat").c_str());
    Statement letter(c, "INSERT INTO desalog.log VALUES (?1, ?2, ?3, ?4, ?5)");
    const auto& pid = layouts::pindah().fields;   // the departure table names its columns for the grid
    Statement short_(c, ("INSERT INTO pendpid.Pindah (" + quoted(pid[Penduduk::NoInduk].name) + ", " +
                         quoted(pid[Penduduk::KTP].name) + ", " + quoted(pid[Penduduk::Nama].name) +
                         ") VALUES (?1, ?2, ?3)").c_str());
    Statement mergeRow(c, "UPDATE merge.Office_Address_List SET F6 = ?1, F70 = ?2, F17 = ?3");
    Statement mergeAdd(c, "INSERT INTO merge.Office_Address_List (F6) SELECT NULL WHERE NOT EXISTS "
                          "(SELECT 1 FROM merge.Office_Address_List)");
    Statement begin(c, "BEGIN IMMEDIATE"), commit(c, "COMMIT");
    mergeAdd.exec();
    const auto text = [](Statement& s, int i, const QString& v) {
        const QByteArray b = v.toUtf8();
        sqlite3_bind_text(s.st(), i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    };
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const Family fam = addFamily(*pdd, ++n);
        state.ResumeTiming();
        followers.countAll();
        begin.exec();
        for (int i = 0; i < 4; ++i) {
            text(find, 1, fam.induk[i]);
            text(find, 2, fam.nik[i]);
            text(find, 3, fam.kk);
            if (!find.next()) state.SkipWithError("not found");
            const long long row = find.integer(0);
            find.reset();
            sqlite3_bind_int64(copy.st(), 1, row);
            text(copy, Pindah::TglPindah + 1, QStringLiteral("2026-03-02"));
            text(copy, Pindah::NoSuratPindah + 1, QStringLiteral("474.2/42/512.71/2026"));
            text(copy, Pindah::Tujuan + 1, QStringLiteral("Ds.AYAH Kec. KROYA Kab. CILACAP JAWA TENGAH Indonesia"));
            sqlite3_bind_int64(copy.st(), Pindah::TingkatPindah + 1, TingkatPindah::AntarPropinsi);
            if (!copy.exec()) state.SkipWithError(copy.error());
            sqlite3_bind_int64(drop.st(), 1, row);
            drop.exec();
        }
        text(change, 1, QStringLiteral("2026-03-02"));
        text(change, 2, fam.induk[0] + fam.nik[0]);
        text(change, 3, QStringLiteral("Pindahnya ") + fam.induk[0]);
        text(change, 4, QStringLiteral("09:30:00"));
        change.exec();
        counters.exec();
        number.next();
        const long long nomor = number.integer(0), skck = number.integer(1);
        number.reset();
        for (const auto& [no, what] : {std::pair{nomor, "Surat Pindah Tempat "}, {skck, "SKCK Pindah tempat "}}) {
            text(letter, 1, QStringLiteral("2026-03-02"));
            text(letter, 2, QString::number(no));
            text(letter, 3, QString::fromUtf8(what));
            text(letter, 4, QStringLiteral("3"));
            text(letter, 5, QStringLiteral("09:30:00"));
            letter.exec();
        }
        text(short_, 1, fam.induk[0]);
        text(short_, 2, fam.nik[0]);
        text(short_, 3, QStringLiteral("PINDAH"));
        short_.exec();
        text(mergeRow, 1, QString::number(nomor));
        text(mergeRow, 2, QStringLiteral("474.2"));
        text(mergeRow, 3, QStringLiteral("Ds.AYAH Kec. KROYA"));
        mergeRow.exec();
        if (!commit.exec()) state.SkipWithError(commit.error());
    }
    sqlite3_close(c);
}

}  // namespace

BENCHMARK(BM_PindahProses_Rukama)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PindahProses_Sqlite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProsesIkut_Rukama)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProsesIkut_Sqlite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NextUrutKK_Rukama)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NextUrutKK_Sqlite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Commit_Rukama)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Commit_Sqlite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
