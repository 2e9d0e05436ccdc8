// The departure form over 10,000 and 100,000 residents, beside the bare SQLite statements that
// do the same reading and writing (compare "_Rukama" with "_Sqlite" of the same size), checked
// equal before either is timed:
//   PindahProses  the leaving resident looked up by register number, the form filled, and the
//                 head of the family card found (nKK); "_Widgets": the bare statements and the
//                 form's boxes written by the widgets' own setters with what the form showed for
//                 the same resident, the least a look-up shown in these boxes costs
//   ProsesIkut    a follower checked and listed in "Template Pindah" (the list emptied again)
//                 and the followers' grid shown again; "_Widgets": the bare statements, then the
//                 listed rows read bare and written into a plain Qt table of the grid's size by
//                 its own setters ("_Sqlite" has no grid: information only)
//   NextUrutKK    the next order in a family card
//   Commit        a departure out of the village with three followers, on a full office folder:
//                 the leaving resident and the listed followers found again, the four register
//                 rows moved to `Pindah` with the change-log row, the copy in Pendpid.mdb, both
//                 letter counters with their codes, two letter-log rows and the whole merge
//                 record in one transaction; both sides open and attach the files for each
//                 departure, as the form does. What the click on "Simpan" does after the commit
//                 (the departure letter merged into a .docx, the form closed) is timed on
//                 neither side.
#include "BareSqlite.h"
#include "CheckRun.h"
#include "Peers.h"
#include "RegisterFixture.h"
#include "RegisterPeers.h"

#include "common/Layouts.h"
#include "common/Numbering.h"
#include "events/Frm_pindah.h"
#include "platform/db/Database.h"
#include "platform/office/MergeRecord.h"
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

#include <array>
#include <memory>
#include <vector>

namespace {

using bench::quoted;
using bench::Statement;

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

QString commitOffice(int rows);

// The departure form on an office folder with the register of that size.
Frm_pindah* departureForm(const bench::Register& r) {
    bench::ensureApplication();
    forms::unloadAll();
    commitOffice(r.rows);
    return forms::get<Frm_pindah>();
}

// The bare look-up: the resident's row by register number, then the members of the card whose
// position is the head's; the resident's number, NIK and name and the head's name.
struct BarePindah {
    explicit BarePindah(sqlite3* c)
        : one(c, "SELECT rowid, * FROM PENDUDUK WHERE \"No.Induk\" = ?1 COLLATE NOCASE AND \"No.Induk\" = ?1 "
                 "ORDER BY rowid LIMIT 1"),
          head(c, "SELECT \"KTP\", \"Nama\" FROM PENDUDUK WHERE \"No.KK\" = ?1 COLLATE NOCASE AND \"No.KK\" = ?1 "
                  "AND \"Posisi dalam KK\" = 0") {}
    QString run(const std::pair<QString, QString>& p) {
        one.bindText(1, p.first);
        QString name;
        if (one.next()) {
            bytes += one.textBytes(1, Penduduk::FieldCount);
            name = bench::columnText(one.st(), 1 + Penduduk::NoInduk) + u'|' + bench::columnText(one.st(), 1 + Penduduk::KTP) +
                   u'|' + bench::columnText(one.st(), 1 + Penduduk::Nama);
        }
        one.reset();
        head.bindText(1, p.second);
        QString kepala;
        while (head.next()) {
            bytes += head.textBytes(0, 1);
            kepala = bench::columnText(head.st(), 1);
        }
        head.reset();
        return name + u'|' + kepala;
    }
    QString scans() const { return bench::wholeScans({&one, &head}); }
    Statement one, head;
    long long bytes = 0;
};

QString shownPindah(Frm_pindah* f) {
    return f->txt_Induk->text() + u'|' + f->txt_KTP->text() + u'|' + f->TXT_NAMA->text() + u'|' + f->txt_NamaKK->text();
}

void pindahOurs(Frm_pindah* f, const std::pair<QString, QString>& p) {
    f->txt_Induk->setText(p.first);
    f->Proses();
}

// The first fifty residents: the form shows the resident and the head the bare statements read.
QString comparePindah(Frm_pindah* f, const std::vector<std::pair<QString, QString>>& who, const bench::Register& r) {
    sqlite3* c = bench::openBare(r.path);
    QString diff;
    {
        BarePindah bare(c);
        diff = bare.scans();
        for (size_t i = 0; i < 50 && i < who.size() && diff.isEmpty(); ++i) {
            pindahOurs(f, who[i]);
            const QString theirs = bare.run(who[i]);
            if (!f->hasFoundResident() || shownPindah(f) != theirs || theirs.startsWith(u'|') || theirs.endsWith(u'|'))
                diff = QStringLiteral("%1 shows %2 against %3").arg(who[i].first, shownPindah(f), theirs);
        }
    }
    sqlite3_close(c);
    return diff;
}

void BM_PindahProses_Rukama(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const auto who = people(r);
    Frm_pindah* f = departureForm(r);
    if (bench::differs(state, QStringLiteral("the look-up and the bare statements"), comparePindah(f, who, r))) return;
    int i = 0;
    for (auto _ : state) {
        pindahOurs(f, who[i++ % who.size()]);
        if (!f->hasFoundResident()) state.SkipWithError("not found");
    }
    forms::unloadAll();
}

void BM_PindahProses_Sqlite(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const auto who = people(r);
    {
        const QString diff = comparePindah(departureForm(r), who, r);
        forms::unloadAll();
        if (bench::differs(state, QStringLiteral("the look-up and the bare statements"), diff)) return;
    }
    sqlite3* c = bench::openBare(r.path);
    {
        BarePindah bare(c);
        int i = 0;
        for (auto _ : state) benchmark::DoNotOptimize(bare.run(who[i++ % who.size()]));
    }
    sqlite3_close(c);
}

void BM_PindahProses_Widgets(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const auto who = people(r);
    Frm_pindah* f = departureForm(r);
    bench::WidgetsFloor floor(f);
    sqlite3* c = bench::openBare(r.path);
    {
        BarePindah bare(c);
        bool same = bare.scans().isEmpty();
        for (size_t k = 0; k < who.size() && same; ++k) {
            pindahOurs(f, who[k]);
            floor.capture();
            same = f->hasFoundResident() &&
                   floor.textOf(k, f->txt_Induk) + u'|' + floor.textOf(k, f->txt_KTP) + u'|' + floor.textOf(k, f->TXT_NAMA) +
                           u'|' + floor.textOf(k, f->txt_NamaKK) ==
                       bare.run(who[k]);
        }
        if (!bench::differs(state, QStringLiteral("the form and the bare statements"), same)) {
            size_t i = 0;
            for (auto _ : state) {
                benchmark::DoNotOptimize(bare.run(who[i % who.size()]));
                floor.show(i++);
            }
        }
    }
    sqlite3_close(c);
    forms::unloadAll();
}

// The follower listed: the bare side finds the resident, looks whether he is listed and lists
// him; what "Template Pindah" holds afterwards.
QString listedFollowers(const QString& path) {
    Statement all(path, "SELECT group_concat(\"INDUK\", ',') FROM (SELECT \"INDUK\" FROM \"Template Pindah\" ORDER BY rowid)");
    return all.next() ? bench::columnText(all.st(), 0) : QString();
}

struct BareIkut {
    explicit BareIkut(sqlite3* c)
        : one(c, "SELECT rowid, * FROM PENDUDUK WHERE \"No.Induk\" = ?1 COLLATE NOCASE AND \"No.Induk\" = ?1 "
                 "ORDER BY rowid LIMIT 1"),
          listed(c, "SELECT count(*) FROM \"Template Pindah\" WHERE \"INDUK\" = ?1"),
          add(c, "INSERT INTO \"Template Pindah\" SELECT * FROM PENDUDUK WHERE \"No.Induk\" = ?1 COLLATE NOCASE "
                 "AND \"No.Induk\" = ?1 LIMIT 1"),
          clear(c, "DELETE FROM \"Template Pindah\"") {}
    void run(const QString& induk) {
        one.bindText(1, induk);
        one.next();
        benchmark::DoNotOptimize(one.textBytes(1, Penduduk::FieldCount));
        one.reset();
        listed.bindText(1, induk);
        listed.next();
        listed.reset();
        add.bindText(1, induk);
        add.exec();
    }
    Statement one, listed, add, clear;
};

void ikutOurs(Frm_pindah* f, const std::pair<QString, QString>& p) {
    f->txt_nokk->setText(p.second);
    f->txt_Induk->setText(QStringLiteral("-"));
    f->l_idikut->setText(p.first);
    f->prosesIkut();
}

// A copy of the register with the followers' table, for the bare side.
QString bareRegisterCopy(const bench::Register& r, QTemporaryDir& d) {
    const QString path = d.filePath(QStringLiteral("penduduk.mdb"));
    QFile::copy(r.path, path);
    auto pdd = db::Database::open(path);
    if (!pdd->hasTable(QString::fromUtf8(TemplatePindah::Table))) pdd->createTable(layouts::templatePindah());
    return path;
}

// The first ten followers listed by each side: the same register numbers listed.
QString compareIkut(Frm_pindah* f, const std::vector<std::pair<QString, QString>>& who, const QString& barePath) {
    auto pdd = db::Database::open(QStringLiteral("penduduk.mdb"));
    sqlite3* c = bench::openBare(barePath);
    QString diff;
    {
        BareIkut bare(c);
        for (size_t i = 0; i < 10 && diff.isEmpty(); ++i) {
            ikutOurs(f, who[i]);
            bare.run(who[i].first);
            const QString ours = listedFollowers(QDir::current().filePath(QStringLiteral("penduduk.mdb")));
            const QString theirs = listedFollowers(barePath);
            if (ours != theirs || ours != who[i].first) diff = ours + QStringLiteral(" against ") + theirs;
            pdd->remove(QString::fromUtf8(TemplatePindah::Table), {});
            bare.clear.exec();
        }
    }
    sqlite3_close(c);
    return diff;
}

void BM_ProsesIkut_Rukama(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const auto who = people(r);
    Frm_pindah* f = departureForm(r);
    f->show();   // its grid shows the followers, as the floor's table does
    QTemporaryDir d;
    if (bench::differs(state, QStringLiteral("the follower listed and the bare insert"),
                       compareIkut(f, who, bareRegisterCopy(r, d))))
        return;
    auto pdd = db::Database::open(QStringLiteral("penduduk.mdb"));
    int i = 0;
    for (auto _ : state) {
        ikutOurs(f, who[i++ % who.size()]);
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
    const QString path = bareRegisterCopy(r, d);
    {
        const QString diff = compareIkut(departureForm(r), who, path);
        forms::unloadAll();
        if (bench::differs(state, QStringLiteral("the follower listed and the bare insert"), diff)) return;
    }
    sqlite3* c = bench::openBare(path);
    {
        BareIkut bare(c);
        int i = 0;
        for (auto _ : state) {
            bare.run(who[i++ % who.size()].first);
            state.PauseTiming();
            bare.clear.exec();
            state.ResumeTiming();
        }
    }
    sqlite3_close(c);
}

// The fields the followers' grid shows, in its order.
constexpr int kFollowerColumns[] = {
    Penduduk::UrutKK, Penduduk::NoInduk, Penduduk::KTP, Penduduk::GelarDepan, Penduduk::Nama,
    Penduduk::GelarBelakang, Penduduk::TempatLahir, Penduduk::TanggalLahir, Penduduk::NoAkteKelahiran,
    Penduduk::JenisKelamin, Penduduk::GolDarah, Penduduk::Agama, Penduduk::Status, Penduduk::NoStatus,
    Penduduk::Alamat, Penduduk::RT, Penduduk::RW, Penduduk::Dukuh, Penduduk::Desa, Penduduk::Kecamatan,
    Penduduk::Propinsi, Penduduk::KodePOS, Penduduk::Pendidikan, Penduduk::SekolahTerakhir, Penduduk::Pekerjaan,
    Penduduk::TempatKerja, Penduduk::Suku, Penduduk::Kewargaan, Penduduk::NoSBKRI, Penduduk::SKGantiNama,
    Penduduk::NamaLama, Penduduk::NoSKPPT, Penduduk::NoIndukAsing, Penduduk::KelainanKhusus,
    Penduduk::StatusTinggal, Penduduk::TinggalSekarang, Penduduk::NamaBapak, Penduduk::NoIndukBapak,
    Penduduk::NoKTPBapak, Penduduk::AlamatBapak, Penduduk::NamaIbu, Penduduk::NIKIbu, Penduduk::NoIndukIbu,
    Penduduk::AlamatIbu, Penduduk::PosisiDalamKK, Penduduk::FolderPhotoDanTTD, Penduduk::FilePhoto};

// The listed followers as the grid shows them, read bare.
struct BareListed {
    explicit BareListed(sqlite3* c) : b(c, sql().c_str()) {}
    static std::string sql() {
        const auto& f = layouts::templatePindah().fields;
        std::string columns;
        for (int field : kFollowerColumns) columns += (columns.empty() ? "" : ", ") + quoted(f[size_t(field)].name);
        return "SELECT " + columns + " FROM \"Template Pindah\" ORDER BY rowid";
    }
    std::vector<QStringList> run() {
        const auto& f = layouts::templatePindah().fields;
        std::vector<QStringList> rows;
        while (b.next()) {
            QStringList row;
            for (int c = 0; c < int(std::size(kFollowerColumns)); ++c)
                row << bench::gridText(b.st(), c, int(f[size_t(kFollowerColumns[c])].type));
            rows.push_back(row);
        }
        b.reset();
        return rows;
    }
    Statement b;
};

// The floor of a follower listed: the bare statements, then the listed rows read bare and written
// into a plain table of the grid's size and columns by its own setters; checked on the first ten
// followers against the rows our grid shows.
void BM_ProsesIkut_Widgets(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const auto who = people(r);
    QTemporaryDir d;
    const QString path = bareRegisterCopy(r, d);
    Frm_pindah* f = departureForm(r);
    f->show();
    auto pdd = db::Database::open(QStringLiteral("penduduk.mdb"));
    sqlite3* c = bench::openBare(path);
    {
        BareIkut bare(c);
        BareListed listed(c);
        bench::ShownRows shape;
        QString diff = bench::wholeScans({&bare.one, &bare.add});
        for (size_t i = 0; i < 10 && diff.isEmpty(); ++i) {
            ikutOurs(f, who[i]);
            shape = bench::shownRows(f->DBGrid1);
            bare.run(who[i].first);
            diff = bench::compareRows(shape.rows, listed.run());
            pdd->remove(QString::fromUtf8(TemplatePindah::Table), {});
            bare.clear.exec();
        }
        if (!bench::differs(state, QStringLiteral("the grid and the bare rows"), diff)) {
            bench::TableFloor table(shape.captions, shape.widths, shape.size);
            int i = 0;
            for (auto _ : state) {
                bare.run(who[i++ % who.size()].first);
                table.fill(listed.run());
                state.PauseTiming();
                bare.clear.exec();
                state.ResumeTiming();
            }
        }
    }
    sqlite3_close(c);
    forms::unloadAll();
}

struct BareUrut {
    explicit BareUrut(const bench::Register& r)
        : b(r.path, bench::registerpeers::highestOrder().c_str()) {}
    long long run(const QString& kk) {
        b.bindText(1, kk);
        const long long n = b.next() ? b.integer(0) + 1 : 1;
        b.reset();
        return n;
    }
    Statement b;
};

QString compareUrut(const bench::Register& r, const std::vector<std::pair<QString, QString>>& who) {
    auto d = db::Database::open(r.path);
    BareUrut bare(r);
    if (const QString s = bench::wholeScans({&bare.b}); !s.isEmpty()) return s;
    for (const auto& p : who) {
        const long long ours = numbering::nextUrutKK(*d, p.second), theirs = bare.run(p.second);
        if (ours != theirs) return QStringLiteral("card %1: %2 against %3").arg(p.second).arg(ours).arg(theirs);
    }
    return {};
}

void BM_NextUrutKK_Rukama(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const auto who = people(r);
    if (bench::differs(state, QStringLiteral("the next order and the bare one"), compareUrut(r, who))) return;
    auto d = db::Database::open(r.path);
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(numbering::nextUrutKK(*d, who[i++ % who.size()].second));
}

void BM_NextUrutKK_Sqlite(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const auto who = people(r);
    if (bench::differs(state, QStringLiteral("the next order and the bare one"), compareUrut(r, who))) return;
    BareUrut bare(r);
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(bare.run(who[i++ % who.size()].second));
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

// The followers of the family listed in "Template Pindah" as the form lists them, for the bare
// side (not timed).
void listFollowers(db::Database& pdd, const Family& fam) {
    for (int i = 1; i < 4; ++i) {
        std::vector<QVariant> r(Penduduk::FieldCount);
        const auto found = pdd.select(QString::fromUtf8(Penduduk::Table), db::Criteria::eq(Penduduk::NoInduk, fam.induk[i]), {}, 1);
        for (int k = 0; k <= Penduduk::FilePhoto; ++k) r[k] = found.front()[k];
        pdd.insert(QString::fromUtf8(TemplatePindah::Table), r);
    }
}

// One commit of ours: the family's leaver looked up, the followers listed and the destination
// typed (not timed), then "Simpan".
Frm_pindah* prepareCommit(const Family& fam) {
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
    return f;
}

// The bare commit, on a connection to the office's register with the other files attached,
// made for each departure as the form opens and attaches them.
struct BareCommit {
    explicit BareCommit(const QString& program) {
        c = bench::openBare(QDir(program).filePath(QStringLiteral("penduduk.mdb")));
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
        const auto make = [&](const std::string& sql) { return std::make_unique<Statement>(c, sql.c_str()); };
        const auto& tf = layouts::templatePindah().fields;
        followers = make("SELECT " + quoted(tf[Penduduk::NoInduk].name) + ", " + quoted(tf[Penduduk::KTP].name) +
                         " FROM \"Template Pindah\" ORDER BY rowid");
        const auto& ss = layouts::setingSurat().fields;
        codes = make("SELECT " + quoted(ss[SetingSurat::indexCode(JenisSurat::Pindah)].name) + ", " +
                     quoted(ss[SetingSurat::indexCode(JenisSurat::SKCK)].name) + ", " +
                     quoted(ss[SetingSurat::counterChoice(JenisSurat::SKCK)].name) + " FROM desalog." +
                     quoted(QString::fromUtf8(SetingSurat::Table)) + " LIMIT 1");
        find = make("SELECT rowid FROM PENDUDUK WHERE " + induk + " = ?1 COLLATE NOCASE AND " + induk + " = ?1 AND " + nik +
                    " = ?2 COLLATE NOCASE AND " + nik + " = ?2 AND " + kk + " = ?3 COLLATE NOCASE AND " + kk + " = ?3");
        copy = make("INSERT INTO main.Pindah SELECT " + copied + extra + " FROM PENDUDUK WHERE rowid = ?1");
        drop = make("DELETE FROM PENDUDUK WHERE rowid = ?1");
        change = make("INSERT INTO desalog.Data VALUES (?1, ?2, ?3, NULL, ?4)");
        counters = make("UPDATE desalog.Nomorsurat SET " + pindahN + " = " + pindahN + " + 1, " + skckN + " = " + skckN +
                        " + 1");
        number = make("SELECT " + pindahN + ", " + skckN + " FROM desalog.Nomorsurat");
        letter = make("INSERT INTO desalog.log VALUES (?1, ?2, ?3, ?4, ?5)");
        const auto& pid = layouts::pindah().fields;   // the departure table names its columns for the grid
        std::string shortColumns, shortValues;
        for (int i = 0; i < int(kShort.size()); ++i) {
            shortColumns += (i ? ", " : "") + quoted(pid[kShort[size_t(i)]].name);
            shortValues += (i ? ", ?" : "?") + std::to_string(i + 1);
        }
        short_ = make("INSERT INTO pendpid.Pindah (" + shortColumns + ") VALUES (" + shortValues + ")");
        const auto& of = layouts::officeAddressList().fields;
        std::string set;
        for (int i = 0; i < int(of.size()); ++i) set += (i ? ", " : "") + quoted(of[size_t(i)].name) + " = ?" + std::to_string(i + 1);
        mergeFields = int(of.size());
        mergeRow = make("UPDATE merge.Office_Address_List SET " + set);
        mergeAdd = make("INSERT INTO merge.Office_Address_List (F6) SELECT NULL WHERE NOT EXISTS "
                        "(SELECT 1 FROM merge.Office_Address_List)");
        begin = make("BEGIN IMMEDIATE");
        commit = make("COMMIT");
    }
    ~BareCommit() {
        for (auto* s : {&followers, &codes, &find, &copy, &drop, &change, &counters, &number, &letter, &short_,
                        &mergeRow, &mergeAdd, &begin, &commit})
            s->reset();
        sqlite3_close(c);
    }
    static void text(Statement& s, int i, const QString& v) {
        const QByteArray b = v.toUtf8();
        sqlite3_bind_text(s.st(), i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    // The fields of the short copy in Pendpid.mdb.
    static constexpr std::array<int, 14> kShort = {Penduduk::KodeRekam, Penduduk::NoInduk, Penduduk::KTP,
                                                   Penduduk::Nama, Penduduk::Alamat, Penduduk::RT,
                                                   Penduduk::RW, Penduduk::Dukuh, Penduduk::Desa,
                                                   Penduduk::Kecamatan, Penduduk::Kabupaten, Penduduk::Propinsi,
                                                   Penduduk::KodePOS, Penduduk::NoIndukAsing};
    // The family moved (the leaver, then the followers the list holds); the failure, empty when
    // committed.
    QString run(const Family& fam) {
        begin->exec();
        QStringList induk{fam.induk[0]}, nik{fam.nik[0]};
        while (followers->next()) {
            induk << bench::columnText(followers->st(), 0);
            nik << bench::columnText(followers->st(), 1);
        }
        followers->reset();
        QString failure;
        if (induk.size() != 4) failure = QStringLiteral("%1 followers listed").arg(induk.size() - 1);
        for (int i = 0; i < induk.size(); ++i) {
            text(*find, 1, induk[i]);
            text(*find, 2, nik[i]);
            text(*find, 3, fam.kk);
            if (!find->next()) failure = QStringLiteral("not found");
            const long long row = find->integer(0);
            find->reset();
            sqlite3_bind_int64(copy->st(), 1, row);
            text(*copy, Pindah::TglPindah + 1, QStringLiteral("2026-03-02"));
            text(*copy, Pindah::NoSuratPindah + 1, QStringLiteral("474.2/42/512.71/2026"));
            text(*copy, Pindah::Tujuan + 1, QStringLiteral("Ds.AYAH Kec. KROYA Kab. CILACAP JAWA TENGAH Indonesia"));
            sqlite3_bind_int64(copy->st(), Pindah::TingkatPindah + 1, TingkatPindah::AntarPropinsi);
            if (!copy->exec()) failure = QString::fromUtf8(copy->error());
            sqlite3_bind_int64(drop->st(), 1, row);
            drop->exec();
        }
        text(*change, 1, QStringLiteral("2026-03-02"));
        text(*change, 2, fam.induk[0] + fam.nik[0]);
        text(*change, 3, QStringLiteral("Pindahnya ") + fam.induk[0]);
        text(*change, 4, QStringLiteral("09:30:00"));
        change->exec();
        counters->exec();
        number->next();
        const long long nomor = number->integer(0), skck = number->integer(1);
        number->reset();
        codes->next();
        const QString code = bench::columnText(codes->st(), 0), codeSkck = bench::columnText(codes->st(), 1),
                      kelompok = bench::columnText(codes->st(), 2);
        codes->reset();
        const struct { long long no; const char* what; QString kelompok; } letters[] = {
            {nomor, "Surat Pindah Tempat ", QStringLiteral("3")}, {skck, "SKCK Pindah tempat ", kelompok}};
        for (const auto& l : letters) {
            text(*letter, 1, QStringLiteral("2026-03-02"));
            text(*letter, 2, QString::number(l.no));
            text(*letter, 3, QString::fromUtf8(l.what));
            text(*letter, 4, l.kelompok);
            text(*letter, 5, QStringLiteral("09:30:00"));
            letter->exec();
        }
        for (int i = 1; i <= int(kShort.size()); ++i) text(*short_, i, QStringLiteral("nilai %1").arg(i));
        text(*short_, 2, fam.induk[0]);
        text(*short_, 3, fam.nik[0]);
        short_->exec();
        mergeAdd->exec();
        for (int i = 1; i <= mergeFields; ++i) text(*mergeRow, i, QStringLiteral("nilai %1").arg(i));
        text(*mergeRow, 7, QString::number(nomor));
        text(*mergeRow, 71, code);
        text(*mergeRow, 69, codeSkck);
        text(*mergeRow, 70, QString::number(skck));
        mergeRow->exec();
        if (!commit->exec()) failure = QString::fromUtf8(commit->error());
        return failure;
    }
    QString scans() const { return bench::wholeScans({find.get(), copy.get(), drop.get()}); }
    sqlite3* c = nullptr;
    int mergeFields = 0;
    std::unique_ptr<Statement> followers, codes, find, copy, drop, change, counters, number, letter, short_, mergeRow,
        mergeAdd, begin, commit;
};

// Ours: the rows of the departure saved, as "Simpan" does once its checks pass.
QString commitOurs(Frm_pindah* f) {
    QString refusal, title;
    office::MergeRecord letter;
    if (!f->saveRows(&refusal, &title, &letter)) return refusal.isEmpty() ? QStringLiteral("not saved") : refusal;
    return {};
}

// What a commit left in the office of the current folder: the rows of the register, the
// departures, the short copy, the change log and the letter log, both letter counters.
QString committedState() {
    sqlite3* h = bench::openBare(QDir::current().filePath(QStringLiteral("penduduk.mdb")));
    bench::attach(h, sys::mapPath(QString::fromUtf8(dbfile::Desalog)), "desalog");
    bench::attach(h, QDir::current().filePath(QString::fromUtf8(dbfile::Pendpid)), "pendpid");
    const auto& ns = layouts::nomorSurat().fields;
    const std::string counters = "SELECT " + quoted(ns[NomorSurat::counter(JenisSurat::Pindah)].name) + " || '/' || " +
                                 quoted(ns[NomorSurat::counter(JenisSurat::SKCK)].name) + " FROM desalog.Nomorsurat";
    QString out;
    for (const std::string& sql : {std::string("SELECT count(*) FROM PENDUDUK"), std::string("SELECT count(*) FROM main.Pindah"),
                                   std::string("SELECT count(*) FROM pendpid.Pindah"), std::string("SELECT count(*) FROM desalog.Data"),
                                   std::string("SELECT count(*) FROM desalog.log"), counters}) {
        Statement st(h, sql.c_str());
        out += (st.next() ? bench::columnText(st.st(), 0) : QStringLiteral("-")) + u'|';
    }
    sqlite3_close(h);
    return out;
}

// One commit on each side, on office folders of their own: the same rows moved and written.
QString compareCommit(int rows) {
    bench::ensureApplication();
    forms::unloadAll();
    commitOffice(rows);
    QString ours;
    {
        auto pdd = db::Database::open(QStringLiteral("penduduk.mdb"));
        const Family fam = addFamily(*pdd, 1);
        if (const QString failure = commitOurs(prepareCommit(fam)); !failure.isEmpty())
            return QStringLiteral("ours: ") + failure;
        ui::flushDeletedForms();
        forms::unloadAll();
        ours = committedState();
    }
    const QString program = commitOffice(rows);
    QString failure;
    {
        auto pdd = db::Database::open(QStringLiteral("penduduk.mdb"));
        const Family fam = addFamily(*pdd, 1);
        listFollowers(*pdd, fam);
        BareCommit bare(program);
        if (const QString s = bare.scans(); !s.isEmpty()) return s;
        failure = bare.run(fam);
    }
    if (!failure.isEmpty()) return QStringLiteral("the bare commit failed: ") + failure;
    const QString theirs = committedState();
    return ours == theirs ? QString() : ours + QStringLiteral(" against ") + theirs;
}

void BM_Commit_Rukama(benchmark::State& state) {
    if (bench::differs(state, QStringLiteral("the commit and the bare one"), compareCommit(int(state.range(0))))) return;
    bench::ensureApplication();
    forms::unloadAll();
    commitOffice(int(state.range(0)));
    auto pdd = db::Database::open(QStringLiteral("penduduk.mdb"));
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const Family fam = addFamily(*pdd, ++n);
        Frm_pindah* f = prepareCommit(fam);
        if (!f->hasFoundResident()) state.SkipWithError("not found");
        state.ResumeTiming();
        if (const QString failure = commitOurs(f); !failure.isEmpty()) state.SkipWithError(failure.toStdString().c_str());
        state.PauseTiming();
        // The form closes after a departure, emptying the followers' list.
        forms::unloadAll();
        ui::flushDeletedForms();
        if (pdd->count(QString::fromUtf8(Penduduk::Table), db::Criteria::eq(Penduduk::NoKK, fam.kk)) != 0)
            state.SkipWithError("not moved");
        state.ResumeTiming();
    }
    forms::unloadAll();
}

void BM_Commit_Sqlite(benchmark::State& state) {
    if (bench::differs(state, QStringLiteral("the commit and the bare one"), compareCommit(int(state.range(0))))) return;
    const QString program = commitOffice(int(state.range(0)));
    auto pdd = db::Database::open(QStringLiteral("penduduk.mdb"));
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const Family fam = addFamily(*pdd, ++n);
        listFollowers(*pdd, fam);
        state.ResumeTiming();
        {
            BareCommit bare(program);
            if (const QString failure = bare.run(fam); !failure.isEmpty())
                state.SkipWithError(failure.toStdString().c_str());
        }
        state.PauseTiming();
        pdd->remove(QString::fromUtf8(TemplatePindah::Table), {});
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_PindahProses_Rukama)->ArgsProduct({bench::registerSizes()})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PindahProses_Sqlite)->ArgsProduct({bench::registerSizes()})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PindahProses_Widgets)->ArgsProduct({bench::registerSizes()})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProsesIkut_Rukama)->ArgsProduct({bench::registerSizes()})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProsesIkut_Sqlite)->ArgsProduct({bench::registerSizes()})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProsesIkut_Widgets)->ArgsProduct({bench::registerSizes()})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NextUrutKK_Rukama)->ArgsProduct({bench::registerSizes()})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NextUrutKK_Sqlite)->ArgsProduct({bench::registerSizes()})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Commit_Rukama)->ArgsProduct({bench::registerSizes()})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Commit_Sqlite)->ArgsProduct({bench::registerSizes()})->Unit(benchmark::kMillisecond);
