// The death form and the death certificate over 10,000 and 100,000 residents, each beside the
// bare SQLite statements that do the same reading and writing (compare "_Rukama" with "_Sqlite"
// of the same size), checked equal before either is timed (the look-ups on the number, NIK and
// name shown, the bare statements on their plans: none reads the register whole). The look-ups
// have a second peer,
// "_Widgets": the bare statements and the form's boxes written by the widgets' own setters with
// what the form showed for the same resident, the least a look-up shown in these boxes costs.
//   DeathByNumber      the deceased looked up by register number (Proses: zero fill, entry
//                      defaults, the first row with that number, the person boxes filled)
//   DeathByNik         the same by a whole NIK (the number box empty)
//   DeathPartialNik    a NIK without its last digit (LisKTP: the residents whose NIK begins with
//                      it, the box completed, then Proses)
//   Reporter           the reporter found by NIK with the address line
//   DeathRecord        one death recorded on a full office folder: the head of the family, the
//                      row found again by its rowid, the change-log row, the Meninggal row, the
//                      row leaving PENDUDUK, the witness row, the letter number with its log row
//                      and the merge record, in one transaction; both sides open and attach the
//                      files for each recording, as the form does (the letter merged after the
//                      commit is not timed on either side)
//   CertificateProses  the death certificate's look-up: the last row with the number and the
//                      last with the NIK, the boxes filled
#include "BareSqlite.h"
#include "CheckRun.h"
#include "Peers.h"
#include "RegisterFixture.h"

#include "common/Layouts.h"
#include "common/WordMerge.h"
#include "events/Frm_Meninggal.h"
#include "letters/Frm_meninggalket.h"
#include "platform/db/Database.h"
#include "platform/office/MergeRecord.h"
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

#include <algorithm>
#include <map>
#include <memory>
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

enum class By { Number, Nik, PartialNik };

// Our look-up of sample n.
void lookUpOurs(Frm_Meninggal* f, const People& p, By by, int n) {
    switch (by) {
    case By::Number:
        f->txt_Induk->setText(typed(p.induk[n % p.induk.size()]));
        f->Proses();
        break;
    case By::Nik:
        f->txt_Induk->clear();
        f->txt_KTP->setText(p.nik[n % p.nik.size()]);
        f->Proses();
        break;
    case By::PartialNik:
        f->txt_Induk->clear();
        f->txt_KTP->setText(p.partial[n % p.partial.size()]);
        f->LisKTP();
        break;
    }
}

// The bare look-up of sample n: the first row with the number, or with the NIK when the number
// is empty (a partial NIK completed by the one resident it begins). Every field read; the
// register number, NIK and name of the row found ("" when none).
struct BareDeathLookUp {
    BareDeathLookUp(const bench::Register& r, const People& p)
        : p(p), number(r.path, sql(P::NoInduk, "").c_str()), nik(r.path, sql(P::KTP, "").c_str()),
          begins(r.path, ("SELECT " + column(P::NoInduk) + ", " + column(P::KTP) + " FROM PENDUDUK WHERE " +
                          column(P::KTP) + " >= ?1 COLLATE NOCASE AND " + column(P::KTP) +
                          " < ?2 COLLATE NOCASE ORDER BY rowid").c_str()) {}
    static std::string sql(int field, const char* desc) {
        const std::string c = column(field);
        return "SELECT rowid, * FROM PENDUDUK WHERE " + c + " = ?1 COLLATE NOCASE AND " + c + " = ?1 ORDER BY rowid " +
               desc + " LIMIT 1";
    }
    // Every row's fields read; the number, NIK and name of the one found.
    QString read(Statement& s) {
        QString found;
        while (s.next()) {
            bytes += s.textBytes(0, P::FieldCount);
            found = shown(s.st(), 1);
        }
        s.reset();
        return found;
    }
    // The number, NIK and name of a row whose fields begin at column first.
    static QString shown(sqlite3_stmt* st, int first) {
        return bench::columnText(st, first + P::NoInduk) + u'|' + bench::columnText(st, first + P::KTP) + u'|' +
               bench::columnText(st, first + P::Nama);
    }
    // A statement that would read the register whole instead of through its index.
    QString scans() const { return bench::wholeScans({&number, &nik, &begins}); }
    QString run(By by, int n) {
        if (by == By::Number) {
            number.bindText(1, p.induk[n % p.induk.size()]);
            return read(number);
        }
        QString whole = p.nik[n % p.nik.size()];
        if (by == By::PartialNik) {
            begins.bindPrefix(p.partial[n % p.partial.size()]);
            if (begins.next()) whole = bench::columnText(begins.st(), 1);
            begins.reset();
        }
        number.bindText(1, QString());
        const QString byNumber = read(number);
        nik.bindText(1, whole);
        const QString byNik = read(nik);
        return byNumber.isEmpty() ? byNik : byNumber;
    }
    const People& p;
    Statement number, nik, begins;
    long long bytes = 0;
};

int samplesOf(const People& p, By by) {
    return int(by == By::PartialNik ? p.partial.size() : p.induk.size());
}

// The number, NIK and name the form shows.
QString shownDeath(Frm_Meninggal* f) {
    return f->txt_Induk->text() + u'|' + f->txt_KTP->text() + u'|' + f->TXT_NAMA->text();
}

// The first fifty samples: the form shows the resident the bare statements read.
QString compareDeathLookUp(Frm_Meninggal* f, const bench::Register& r, const People& p, By by) {
    BareDeathLookUp bare(r, p);
    if (const QString s = bare.scans(); !s.isEmpty()) return s;
    for (int n = 0; n < 50 && n < samplesOf(p, by); ++n) {
        lookUpOurs(f, p, by, n);
        const QString theirs = bare.run(by, n);
        if (!f->c_edit->isEnabled() || shownDeath(f) != theirs || theirs.isEmpty())
            return QStringLiteral("sample %1 shows \"%2\" against \"%3\"").arg(n).arg(shownDeath(f), theirs);
    }
    return {};
}

void deathLookUpOurs(benchmark::State& state, By by) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const People& p = people(r);
    Frm_Meninggal* f = deathForm(r.rows);
    if (bench::differs(state, QStringLiteral("the look-up and the bare statements"), compareDeathLookUp(f, r, p, by)))
        return;
    int i = 0;
    for (auto _ : state) {
        lookUpOurs(f, p, by, i++);
        lookedUp(state, f);
    }
    forms::unloadAll();
}

void deathLookUpBare(benchmark::State& state, By by) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const People& p = people(r);
    {
        const QString diff = compareDeathLookUp(deathForm(r.rows), r, p, by);
        forms::unloadAll();
        if (bench::differs(state, QStringLiteral("the look-up and the bare statements"), diff)) return;
    }
    BareDeathLookUp bare(r, p);
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(bare.run(by, i++));
}

// The floor: the bare statements, then the boxes written with what the form showed for the
// same resident (taken from the form for the first samples, each checked against the bare read).
void deathLookUpWidgets(benchmark::State& state, By by) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const People& p = people(r);
    Frm_Meninggal* f = deathForm(r.rows);
    bench::WidgetsFloor floor(f);
    BareDeathLookUp bare(r, p);
    if (bench::differs(state, QStringLiteral("the bare statements"), bare.scans())) return;
    const int samples = std::min(200, samplesOf(p, by));
    for (int n = 0; n < samples; ++n) {
        lookUpOurs(f, p, by, n);
        floor.capture();
        const QString theirs = bare.run(by, n);
        const QString shown = floor.textOf(size_t(n), f->txt_Induk) + u'|' + floor.textOf(size_t(n), f->txt_KTP) + u'|' +
                              floor.textOf(size_t(n), f->TXT_NAMA);
        if (bench::differs(state, QStringLiteral("the form and the bare statements"),
                           f->c_edit->isEnabled() && shown == theirs && !theirs.isEmpty()))
            return;
    }
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bare.run(by, i % samples));
        floor.show(size_t(i % samples));
        ++i;
    }
    forms::unloadAll();
}

void BM_DeathByNumber_Rukama(benchmark::State& state) { deathLookUpOurs(state, By::Number); }
void BM_DeathByNumber_Sqlite(benchmark::State& state) { deathLookUpBare(state, By::Number); }
void BM_DeathByNumber_Widgets(benchmark::State& state) { deathLookUpWidgets(state, By::Number); }
void BM_DeathByNik_Rukama(benchmark::State& state) { deathLookUpOurs(state, By::Nik); }
void BM_DeathByNik_Sqlite(benchmark::State& state) { deathLookUpBare(state, By::Nik); }
void BM_DeathByNik_Widgets(benchmark::State& state) { deathLookUpWidgets(state, By::Nik); }
void BM_DeathPartialNik_Rukama(benchmark::State& state) { deathLookUpOurs(state, By::PartialNik); }
void BM_DeathPartialNik_Sqlite(benchmark::State& state) { deathLookUpBare(state, By::PartialNik); }
void BM_DeathPartialNik_Widgets(benchmark::State& state) { deathLookUpWidgets(state, By::PartialNik); }

// ---- the reporter

struct BareReporter {
    explicit BareReporter(const bench::Register& r)
        : b(r.path, ("SELECT * FROM PENDUDUK WHERE " + column(P::KTP) + " = ?1 COLLATE NOCASE AND " + column(P::KTP) +
                     " = ?1 LIMIT 1").c_str()) {}
    // Every field read; the NIK, name, place of birth and work of the reporter ("" when none).
    QString run(const QString& nik) {
        b.bindText(1, nik);
        QString found;
        while (b.next()) {
            bytes += b.textBytes(0, P::FieldCount - 1);
            found = bench::columnText(b.st(), P::KTP) + u'|' + bench::columnText(b.st(), P::Nama) + u'|' +
                    bench::columnText(b.st(), P::TempatLahir) + u'|' + bench::columnText(b.st(), P::Pekerjaan);
        }
        b.reset();
        return found;
    }
    Statement b;
    long long bytes = 0;
};

// What the form shows of the reporter, as the bare side reads it.
QString shownReporter(Frm_Meninggal* f) {
    return f->txt_nikpelapor->text() + u'|' + f->txt_pelapor->text() + u'|' + f->txt_tmplap->text() + u'|' +
           f->txt_kerjalap->text();
}

void reporterOurs(Frm_Meninggal* f, const People& p, int n) {
    f->txt_nikpelapor->setText(p.nik[n % p.nik.size()]);
    f->reporterLookup();
}

QString compareReporter(Frm_Meninggal* f, const bench::Register& r, const People& p) {
    BareReporter bare(r);
    if (const QString s = bench::wholeScans({&bare.b}); !s.isEmpty()) return s;
    for (int n = 0; n < 50; ++n) {
        reporterOurs(f, p, n);
        const QString theirs = bare.run(p.nik[n % p.nik.size()]);
        if (shownReporter(f) != theirs || theirs.isEmpty() || f->txt_almlap->text().isEmpty())
            return QStringLiteral("sample %1: \"%2\" against \"%3\"").arg(n).arg(shownReporter(f), theirs);
        f->txt_almlap->clear();
    }
    return {};
}

void BM_Reporter_Rukama(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const People& p = people(r);
    Frm_Meninggal* f = deathForm(r.rows);
    if (bench::differs(state, QStringLiteral("the reporter and the bare statement"), compareReporter(f, r, p))) return;
    int i = 0;
    for (auto _ : state) {
        reporterOurs(f, p, i++);
        if (f->txt_almlap->text().isEmpty()) state.SkipWithError("no reporter");
        f->txt_almlap->clear();
    }
    forms::unloadAll();
}

void BM_Reporter_Sqlite(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const People& p = people(r);
    {
        const QString diff = compareReporter(deathForm(r.rows), r, p);
        forms::unloadAll();
        if (bench::differs(state, QStringLiteral("the reporter and the bare statement"), diff)) return;
    }
    BareReporter bare(r);
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(bare.run(p.nik[i++ % p.nik.size()]));
}

void BM_Reporter_Widgets(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const People& p = people(r);
    Frm_Meninggal* f = deathForm(r.rows);
    bench::WidgetsFloor floor(f);
    BareReporter bare(r);
    if (bench::differs(state, QStringLiteral("the bare statement"), bench::wholeScans({&bare.b}))) return;
    const int samples = std::min<int>(200, int(p.nik.size()));
    for (int n = 0; n < samples; ++n) {
        reporterOurs(f, p, n);
        floor.capture();
        const QString shown = floor.textOf(size_t(n), f->txt_nikpelapor) + u'|' + floor.textOf(size_t(n), f->txt_pelapor) +
                              u'|' + floor.textOf(size_t(n), f->txt_tmplap) + u'|' +
                              floor.textOf(size_t(n), f->txt_kerjalap);
        const QString theirs = bare.run(p.nik[n]);
        if (bench::differs(state, QStringLiteral("the form and the bare statement"), shown == theirs && !theirs.isEmpty()))
            return;
    }
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bare.run(p.nik[i % samples]));
        floor.show(size_t(i % samples));
        ++i;
    }
    forms::unloadAll();
}

// Each recording moves another resident; a run records at most this many.
const int kRecordings = bench::sized(200);

// One recording of ours: the deceased of sample n looked up and the form filled (not timed),
// then the rows saved.
void prepareRecord(Frm_Meninggal* f, const People& p, int n) {
    f->txt_KTP->clear();
    f->txt_Induk->setText(p.induk[n % p.induk.size()]);
    f->Proses();
    f->txt_tglmati->setValue(QDate(2026, 2, 28));
    f->txt_jammati->setText(QStringLiteral("04:15"));
    for (QComboBox* c : {f->txt_ninggal, f->txt_sebab, f->txt_penentu, f->txt_kubur})
        if (c->count() > 0) ui::setListIndex(c, 0);
    f->txt_nikpelapor->setText(p.nik[(n + 1) % p.nik.size()]);
    f->txt_pelapor->setText(QStringLiteral("PELAPOR"));
    f->txt_niksaksi1->setText(QStringLiteral("N1"));
    f->txt_namasaksi1->setText(QStringLiteral("Saksi Satu"));
}

// The bare recording, on a connection to the office's register with the other files attached,
// made for each recording as the form opens and attaches them for each save.
struct BareRecord {
    BareRecord(const QString& program, const People& people) : p(people) {
        c = bench::openBare(QDir(program).filePath(QStringLiteral("penduduk.mdb")));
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
        mergeFields = int(layouts::officeAddressList().fields.size());
        const std::string counter =
            "\"" + layouts::nomorSurat().fields[NomorSurat::counter(JenisSurat::Kematian)].name.toStdString() + "\"";
        const auto make = [&](const std::string& sql) { return std::make_unique<Statement>(c, sql.c_str()); };
        head = make("SELECT " + column(P::Nama) + ", " + column(P::PosisiDalamKK) + " FROM PENDUDUK WHERE " + kk +
                    " = ?1 COLLATE NOCASE AND " + kk + " = ?1");
        find = make("SELECT rowid FROM PENDUDUK WHERE " + induk + " = ?1 COLLATE NOCASE AND " + induk + " = ?1 AND " + k +
                    " = ?2 COLLATE NOCASE AND " + k + " = ?2");
        change = make("INSERT INTO desalog.Data VALUES (?1, ?2, ?3, NULL, ?4)");
        dead = make("INSERT INTO main.Meninggal SELECT substr(" + induk + " || " + k + ", 1, 50)" + moved + ", " +
                    values(1, 3) + ", " + column(P::FileTTD) + ", " + values(4, 8) + " FROM PENDUDUK WHERE rowid = ?12");
        gone = make("DELETE FROM PENDUDUK WHERE rowid = ?1");
        witness = make("INSERT INTO saksi.mati VALUES (" + values(1, SaksiMati::FieldCount) + ")");
        raise = make("UPDATE desalog.Nomorsurat SET " + counter + " = " + counter + " + 1");
        number = make("SELECT " + counter + " FROM desalog.Nomorsurat LIMIT 1");
        code = make("SELECT \"" +
                    layouts::setingSurat().fields[SetingSurat::indexCode(JenisSurat::Kematian)].name.toStdString() +
                    "\" FROM desalog.\"" + std::string(SetingSurat::Table) + "\" LIMIT 1");
        logRow = make("INSERT INTO desalog.log VALUES (?1, ?2, ?3, ?4, ?5)");
        clear = make("DELETE FROM merge.Office_Address_List");
        merge = make("INSERT INTO merge.Office_Address_List VALUES (" + values(1, mergeFields) + ")");
        begin = make("BEGIN IMMEDIATE");
        commit = make("COMMIT");
    }
    ~BareRecord() {
        for (auto* s : {&head, &find, &change, &dead, &gone, &witness, &raise, &number, &code, &logRow, &clear, &merge,
                        &begin, &commit})
            s->reset();
        sqlite3_close(c);
    }
    static void text(Statement& st, int i, const QString& v) {
        const QByteArray b = v.toUtf8();
        sqlite3_bind_text(st.st(), i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    // Records sample n; the failure, empty when recorded.
    QString run(int n) {
        const int who = n % p.induk.size();
        begin->exec();
        head->bindText(1, p.kk[who]);
        benchmark::DoNotOptimize(head->readAll(0, 1, bytes));
        find->bindText(1, p.induk[who]);
        find->bindText(2, p.nik[who]);
        if (!find->next()) {
            find->reset();
            sqlite3_exec(c, "ROLLBACK", nullptr, nullptr, nullptr);
            return QStringLiteral("nobody found");
        }
        const long long rowid = find->integer(0);
        find->reset();
        text(*change, 1, QStringLiteral("2026-03-02"));
        text(*change, 2, p.induk[who] + p.nik[who]);
        text(*change, 3, QStringLiteral("Pengurangan data, meninggalnya NAMA RT001/002 Dukuh KRAJAN"));
        text(*change, 4, QStringLiteral("09:30:00"));
        change->exec();
        for (int i = 1; i <= 11; ++i) text(*dead, i, QStringLiteral("nilai %1").arg(i));
        sqlite3_bind_int64(dead->st(), 12, rowid);
        QString failure;
        if (!dead->exec()) failure = QString::fromUtf8(dead->error());
        sqlite3_bind_int64(gone->st(), 1, rowid);
        gone->exec();
        for (int i = 1; i <= SaksiMati::FieldCount; ++i) text(*witness, i, QStringLiteral("saksi %1").arg(i));
        if (!witness->exec()) failure = QString::fromUtf8(witness->error());
        raise->exec();
        number->next();
        const long long nomor = number->integer(0);
        number->reset();
        text(*logRow, 1, QStringLiteral("2026-03-02"));
        text(*logRow, 2, QString::number(nomor));
        text(*logRow, 3, QStringLiteral("Surat Kematian NAMA"));
        text(*logRow, 4, QString::number(JenisSurat::Kematian));
        text(*logRow, 5, QStringLiteral("09:30:00"));
        logRow->exec();
        const QString indexCode = code->next() ? bench::columnText(code->st(), 0) : QString();
        code->reset();
        clear->exec();
        for (int i = 1; i <= mergeFields; ++i) text(*merge, i, QStringLiteral("nilai %1").arg(i));
        text(*merge, 71, indexCode);
        merge->exec();
        if (!commit->exec()) failure = QString::fromUtf8(commit->error());
        return failure;
    }
    const People& p;
    sqlite3* c = nullptr;
    int mergeFields = 0;
    long long bytes = 0;
    std::unique_ptr<Statement> head, find, change, dead, gone, witness, raise, number, code, logRow, clear, merge,
        begin, commit;
};

// What a recording left in the office of the current folder: the rows of the register, the
// death register, the witnesses, the change log and the letter log, the letter counter, and
// the register number of the newest death.
QString recordedState() {
    sqlite3* h = bench::openBare(sys::mapPath(QString::fromUtf8(dbfile::Penduduk)));
    bench::attach(h, sys::mapPath(QString::fromUtf8(dbfile::Desalog)), "desalog");
    bench::attach(h, sys::mapPath(QString::fromUtf8(dbfile::Saksi)), "saksi");
    const std::string counter =
        "\"" + layouts::nomorSurat().fields[NomorSurat::counter(JenisSurat::Kematian)].name.toStdString() + "\"";
    QString out;
    for (const std::string& sql : {std::string("SELECT count(*) FROM PENDUDUK"), std::string("SELECT count(*) FROM Meninggal"),
                                   std::string("SELECT count(*) FROM saksi.mati"), std::string("SELECT count(*) FROM desalog.Data"),
                                   std::string("SELECT count(*) FROM desalog.log"),
                                   "SELECT " + counter + " FROM desalog.Nomorsurat LIMIT 1",
                                   "SELECT " + bench::quoted(layouts::meninggal().fields[P::NoInduk].name) +
                                       " FROM Meninggal ORDER BY rowid DESC LIMIT 1"}) {
        Statement s(h, sql.c_str());
        out += (s.next() ? bench::columnText(s.st(), 0) : QStringLiteral("-")) + u'|';
    }
    sqlite3_close(h);
    return out;
}

// One recording on each side, on office folders of their own: the same rows written.
QString compareRecord(int rows, const People& p) {
    Frm_Meninggal* f = deathForm(rows);
    prepareRecord(f, p, 0);
    QString failure;
    bool head = false;
    office::MergeRecord letter;
    if (!f->saveRows(&failure, &head, &letter)) return QStringLiteral("ours not recorded: ") + failure;
    forms::unloadAll();
    const QString ours = recordedState();
    const QString program = bench::officeFolder(rows);
    {
        BareRecord bare(program, p);
        failure = bare.run(0);
    }
    if (!failure.isEmpty()) return QStringLiteral("bare not recorded: ") + failure;
    const QString theirs = recordedState();
    return ours == theirs ? QString() : ours + QStringLiteral(" against ") + theirs;
}

void BM_DeathRecord_Rukama(benchmark::State& state) {
    const People& p = people(bench::generatedRegister(int(state.range(0))));
    if (bench::differs(state, QStringLiteral("the recording and the bare one"), compareRecord(int(state.range(0)), p)))
        return;
    Frm_Meninggal* f = deathForm(int(state.range(0)));
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        prepareRecord(f, p, n++);
        lookedUp(state, f);
        QString failure;
        bool head = false;
        office::MergeRecord letter;
        state.ResumeTiming();
        if (!f->saveRows(&failure, &head, &letter)) state.SkipWithError(failure.toStdString().c_str());
    }
    forms::unloadAll();
}

void BM_DeathRecord_Sqlite(benchmark::State& state) {
    const People& p = people(bench::generatedRegister(int(state.range(0))));
    if (bench::differs(state, QStringLiteral("the recording and the bare one"), compareRecord(int(state.range(0)), p)))
        return;
    const QString program = bench::officeFolder(int(state.range(0)));
    int n = 0;
    for (auto _ : state) {
        BareRecord bare(program, p);
        if (!bare.run(n++).isEmpty()) state.SkipWithError("not recorded");
    }
}

// ---- the death certificate's look-up

Frm_meninggalket* certificateForm(int rows) {
    bench::ensureApplication();
    forms::unloadAll();
    bench::officeFolder(rows);
    auto* f = forms::get<Frm_meninggalket>();
    f->show();
    return f;
}

// Ours: the number and NIK typed and the look-up run (the name box emptied first when checked,
// so that a look-up that finds nobody shows).
void certificateOurs(Frm_meninggalket* f, const People& p, int n, bool checked = false) {
    f->txt_Induk->setText(p.induk[n % p.induk.size()]);
    f->txt_KTP->setText(p.nik[n % p.nik.size()]);
    if (checked) f->TXT_NAMA->clear();
    f->Proses();
}

// The bare look-up: the last row with the number and the last with the NIK, all their fields;
// the number, NIK and name of the later one.
struct BareCertificate {
    BareCertificate(const bench::Register& r, const People& p)
        : p(p), number(r.path, BareDeathLookUp::sql(P::NoInduk, "DESC").c_str()),
          nik(r.path, BareDeathLookUp::sql(P::KTP, "DESC").c_str()) {}
    QString run(int n) {
        number.bindText(1, p.induk[n % p.induk.size()]);
        long long a = -1, b = -1;
        QString byNumber, byNik;
        while (number.next()) {
            bytes += number.textBytes(0, P::FieldCount);
            a = number.integer(0);
            byNumber = BareDeathLookUp::shown(number.st(), 1);
        }
        number.reset();
        nik.bindText(1, p.nik[n % p.nik.size()]);
        while (nik.next()) {
            bytes += nik.textBytes(0, P::FieldCount);
            b = nik.integer(0);
            byNik = BareDeathLookUp::shown(nik.st(), 1);
        }
        nik.reset();
        return b > a ? byNik : byNumber;
    }
    QString scans() const { return bench::wholeScans({&number, &nik}); }
    const People& p;
    Statement number, nik;
    long long bytes = 0;
};

QString shownCertificate(Frm_meninggalket* f) {
    return f->txt_Induk->text() + u'|' + f->txt_KTP->text() + u'|' + f->TXT_NAMA->text();
}

QString compareCertificate(Frm_meninggalket* f, const bench::Register& r, const People& p) {
    BareCertificate bare(r, p);
    if (const QString s = bare.scans(); !s.isEmpty()) return s;
    for (int n = 0; n < 50; ++n) {
        certificateOurs(f, p, n, true);
        const QString theirs = bare.run(n);
        if (shownCertificate(f) != theirs || theirs.isEmpty())
            return QStringLiteral("sample %1 shows \"%2\" against \"%3\"").arg(n).arg(shownCertificate(f), theirs);
    }
    return {};
}

void BM_CertificateProses_Rukama(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const People& p = people(r);
    Frm_meninggalket* f = certificateForm(r.rows);
    if (bench::differs(state, QStringLiteral("the look-up and the bare statements"), compareCertificate(f, r, p))) return;
    int i = 0;
    for (auto _ : state) {
        certificateOurs(f, p, i++);
        if (f->TXT_NAMA->text().isEmpty()) state.SkipWithError("nobody found");
    }
    forms::unloadAll();
}

void BM_CertificateProses_Sqlite(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const People& p = people(r);
    {
        const QString diff = compareCertificate(certificateForm(r.rows), r, p);
        forms::unloadAll();
        if (bench::differs(state, QStringLiteral("the look-up and the bare statements"), diff)) return;
    }
    BareCertificate bare(r, p);
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(bare.run(i++));
}

void BM_CertificateProses_Widgets(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const People& p = people(r);
    Frm_meninggalket* f = certificateForm(r.rows);
    bench::WidgetsFloor floor(f);
    BareCertificate bare(r, p);
    if (bench::differs(state, QStringLiteral("the bare statements"), bare.scans())) return;
    const int samples = std::min<int>(200, int(p.induk.size()));
    for (int n = 0; n < samples; ++n) {
        certificateOurs(f, p, n, true);
        floor.capture();
        const QString theirs = bare.run(n);
        const QString shown = floor.textOf(size_t(n), f->txt_Induk) + u'|' + floor.textOf(size_t(n), f->txt_KTP) + u'|' +
                              floor.textOf(size_t(n), f->TXT_NAMA);
        if (bench::differs(state, QStringLiteral("the form and the bare statements"), shown == theirs && !theirs.isEmpty()))
            return;
    }
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bare.run(i % samples));
        floor.show(size_t(i % samples));
        ++i;
    }
    forms::unloadAll();
}

}  // namespace

#define DEATH_SIZES(fn) BENCHMARK(fn)->ArgsProduct({bench::registerSizes()})->Unit(benchmark::kMicrosecond)
DEATH_SIZES(BM_DeathByNumber_Rukama);
DEATH_SIZES(BM_DeathByNumber_Sqlite);
DEATH_SIZES(BM_DeathByNumber_Widgets);
DEATH_SIZES(BM_DeathByNik_Rukama);
DEATH_SIZES(BM_DeathByNik_Sqlite);
DEATH_SIZES(BM_DeathByNik_Widgets);
DEATH_SIZES(BM_DeathPartialNik_Rukama);
DEATH_SIZES(BM_DeathPartialNik_Sqlite);
DEATH_SIZES(BM_DeathPartialNik_Widgets);
DEATH_SIZES(BM_Reporter_Rukama);
DEATH_SIZES(BM_Reporter_Sqlite);
DEATH_SIZES(BM_Reporter_Widgets);
DEATH_SIZES(BM_DeathRecord_Rukama)->Iterations(kRecordings);
DEATH_SIZES(BM_DeathRecord_Sqlite)->Iterations(kRecordings);
DEATH_SIZES(BM_CertificateProses_Rukama);
DEATH_SIZES(BM_CertificateProses_Sqlite);
DEATH_SIZES(BM_CertificateProses_Widgets);
