// The arrival form's register reads over 10,000 and 100,000 residents, each beside the bare
// SQLite statements that do the same work (compare "_Rukama" with "_Sqlite" of the same size),
// checked equal before either is timed:
//   ArrivalRwList        the RW values of a hamlet (its choice offers them), each once in the order
//                        of its first resident, read from the hamlet's index
//   ArrivalParentInduk   a parent found by register number, compared by value, through the
//                        index of the number's value
//   ArrivalParentNik     a parent found by the whole NIK
//   ArrivalParentLookUp  the form's look-up of the father by his register number typed without
//                        its zeros (Enter in the box): the parent found, his boxes, the family
//                        card and its next order filled; "_Widgets": the bare statements and the
//                        boxes written by the widgets' own setters with what the form showed for
//                        the same parent, the least this look-up costs
//   SaveFamily           the save of a newcomer with four followers (a family of five) on a full
//                        office folder: the arrival's own followers read (those it was handed,
//                        never another clerk's), then for each person the still-free check of
//                        the register number (by value, in the four registers) and of the NIK,
//                        the register row and the arrival row, then the letter number's code,
//                        the change-log row, the counter, the copy in Pendpid.mdb and its
//                        followers deleted from their table, in one transaction; both sides open
//                        and attach the files for each save, as the form does. What the click on
//                        "Simpan" does after the commit (the arrival certificate workbook, the
//                        form cleared) is timed on neither side.
#include "BareSqlite.h"
#include "CheckRun.h"
#include "Peers.h"
#include "RegisterFixture.h"
#include "RegisterPeers.h"

#include "common/Layouts.h"
#include "common/Numbering.h"
#include "common/RegisterIndexes.h"
#include "common/RwRtLists.h"
#include "events/OrangTua.h"
#include "events/Frm_Pendatang.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keys.h"
#include "platform/ui/ScriptedDialogs.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using bench::generatedRegister;
using bench::quoted;
using bench::rowsCounter;
using bench::Statement;
using bench::BareRw;
using bench::BareParent;
namespace P = Penduduk;

std::string column(int field) { return quoted(layouts::penduduk().fields[field].name); }

// Hamlets of residents picked at random.
QStringList hamlets(const bench::Register& r) {
    auto d = db::Database::open(r.path);
    QStringList out;
    for (int i = 0; i < 50 && i < r.induk.size(); ++i) {
        const auto rows = d->select(QString::fromLatin1(P::Table), db::Criteria::eq(P::NoInduk, r.induk[i]), {}, 1);
        if (!rows.empty()) out << db::asText(rows.front()[P::Dukuh]);
    }
    return out;
}

QString compareRw(const bench::Register& r, const QStringList& h) {
    auto d = db::Database::open(r.path);
    BareRw bare(r.path);
    if (const QString s = bench::wholeScans({&bare.b}); !s.isEmpty()) return s;
    for (const QString& dukuh : h) {
        const QStringList ours = rwrt::rwOf(*d, dukuh), theirs = bare.run(dukuh);
        if (ours != theirs || ours.isEmpty())
            return QStringLiteral("%1: %2 against %3").arg(dukuh, ours.join(u','), theirs.join(u','));
    }
    return {};
}

void BM_ArrivalRwList_Rukama(benchmark::State& state) {
    const auto& r = generatedRegister(int(state.range(0)));
    const QStringList h = hamlets(r);
    if (bench::differs(state, QStringLiteral("the RW list and the bare one"), compareRw(r, h))) return;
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

void BM_ArrivalRwList_Sqlite(benchmark::State& state) {
    const auto& r = generatedRegister(int(state.range(0)));
    const QStringList h = hamlets(r);
    if (bench::differs(state, QStringLiteral("the RW list and the bare one"), compareRw(r, h))) return;
    BareRw bare(r.path);
    int i = 0;
    long long found = 0;
    for (auto _ : state) {
        const QStringList rw = bare.run(h[i++ % h.size()]);
        if (rw.isEmpty()) state.SkipWithError("no RW");
        found += rw.size();
    }
    rowsCounter(state, found);
}

// The keys of the parent benches: register numbers typed without their zeros, whole NIKs.
QStringList parentKeys(const bench::Register& r, bool byInduk) {
    QStringList keys;
    auto database = db::Database::open(r.path);
    for (int i = 0; i < 200; ++i) {
        if (byInduk) {
            keys << QString::number(r.induk[i].toLongLong());
            continue;
        }
        const auto rows = database->select(QString::fromLatin1(P::Table), db::Criteria::eq(P::NoInduk, r.induk[i]), {}, 1);
        keys << db::asText(rows.front()[P::KTP]);
    }
    return keys;
}

QString compareParent(const bench::Register& r, bool byInduk, const QStringList& keys) {
    auto d = db::Database::open(r.path);
    BareParent bare(r.path);
    if (const QString s = bench::wholeScans({&bare.byValue, &bare.byNik}); !s.isEmpty()) return s;
    for (const QString& k : keys) {
        QStringList ours;
        for (const auto& row : orangtua::find(*d, byInduk, k)) ours << db::textAt(row, P::NoInduk);
        const QStringList theirs = bare.run(byInduk, k);
        if (ours != theirs || ours.isEmpty())
            return QStringLiteral("%1: %2 against %3").arg(k, ours.join(u','), theirs.join(u','));
    }
    return {};
}

void parentOurs(benchmark::State& state, bool byInduk) {
    const auto& r = generatedRegister(int(state.range(0)));
    const QStringList keys = parentKeys(r, byInduk);
    if (bench::differs(state, QStringLiteral("the parent found and the bare rows"), compareParent(r, byInduk, keys)))
        return;
    auto database = db::Database::open(r.path);
    int i = 0;
    for (auto _ : state) {
        const auto rows = orangtua::find(*database, byInduk, keys[i++ % keys.size()]);
        if (rows.empty()) state.SkipWithError("not found");
        benchmark::DoNotOptimize(rows.size());
    }
}

void parentBare(benchmark::State& state, bool byInduk) {
    const auto& r = generatedRegister(int(state.range(0)));
    const QStringList keys = parentKeys(r, byInduk);
    if (bench::differs(state, QStringLiteral("the parent found and the bare rows"), compareParent(r, byInduk, keys)))
        return;
    BareParent bare(r.path);
    int i = 0;
    for (auto _ : state)
        if (bare.run(byInduk, keys[i++ % keys.size()]).isEmpty()) state.SkipWithError("not found");
}

void BM_ArrivalParentInduk_Rukama(benchmark::State& state) { parentOurs(state, true); }
void BM_ArrivalParentInduk_Sqlite(benchmark::State& state) { parentBare(state, true); }
void BM_ArrivalParentNik_Rukama(benchmark::State& state) { parentOurs(state, false); }
void BM_ArrivalParentNik_Sqlite(benchmark::State& state) { parentBare(state, false); }

// ---- the form's look-up of the father

QString saveOffice(int rows);

Frm_Pendatang* arrivalForm(int rows) {
    bench::ensureApplication();
    forms::unloadAll();
    saveOffice(rows);
    auto* f = forms::get<Frm_Pendatang>();
    f->show();   // the first activation sets the form up behind the password gate
    f->activate();
    bench::passGate();
    f->setEnabled(true);   // what the gate's step does once it admits the form
    f->activate();
    return f;
}

// Ours: the number typed into the father's box and Enter pressed there.
void fatherOurs(Frm_Pendatang* f, const QString& typed) {
    f->txt_indukbpk->setText(typed);
    f->txt_indukbpk->setFocus();
    ui::sendKey(Qt::Key_Return);
}

// The bare look-up: the parent by value (his row read whole), then the next order of his
// family card.
struct BareFather {
    explicit BareFather(const QString& path)
        : parent(path),
          order(path, bench::registerpeers::highestOrder().c_str()) {}
    // The father's name and the next order of his card.
    QString run(const QString& typed) {
        QString name, next;
        const QStringList found = parent.run(true, typed);
        for (qsizetype k = 0; k < found.size(); ++k) {
            name = parent.names[k];
            order.bindText(1, parent.cards[k]);
            next = QString::number(order.next() ? std::max<long long>(1, order.integer(0) + 1) : 1);
            order.reset();
        }
        return name + u'|' + next;
    }
    BareParent parent;
    Statement order;
};

QString shownFather(Frm_Pendatang* f) {
    // The name box shows the titles too: the bare side reads the plain name.
    return f->txt_namabpk->text() + u'|' + f->txt_urutkk->currentText();
}

bool sameFather(const QString& ours, const QString& theirs) {
    const QString name = theirs.section(u'|', 0, 0), order = theirs.section(u'|', 1);
    return !name.isEmpty() && ours.section(u'|', 0, 0).contains(name) && ours.section(u'|', 1) == order;
}

QString compareFather(Frm_Pendatang* f, const bench::Register& r, const QStringList& keys) {
    BareFather bare(r.path);
    if (const QString s = bench::wholeScans({&bare.parent.byValue, &bare.order}); !s.isEmpty()) return s;
    for (int i = 0; i < 50; ++i) {
        fatherOurs(f, keys[i]);
        const QString ours = shownFather(f), theirs = bare.run(keys[i]);
        if (!sameFather(ours, theirs)) return QStringLiteral("%1 shows %2 against %3").arg(keys[i], ours, theirs);
    }
    return {};
}

void BM_ArrivalParentLookUp_Rukama(benchmark::State& state) {
    const auto& r = generatedRegister(int(state.range(0)));
    const QStringList keys = parentKeys(r, true);
    Frm_Pendatang* f = arrivalForm(r.rows);
    if (bench::differs(state, QStringLiteral("the look-up and the bare statements"), compareFather(f, r, keys))) return;
    int i = 0;
    for (auto _ : state) {
        fatherOurs(f, keys[i++ % keys.size()]);
        if (f->txt_namabpk->text().isEmpty()) state.SkipWithError("not found");
    }
    forms::unloadAll();
}

void BM_ArrivalParentLookUp_Sqlite(benchmark::State& state) {
    const auto& r = generatedRegister(int(state.range(0)));
    const QStringList keys = parentKeys(r, true);
    {
        const QString diff = compareFather(arrivalForm(r.rows), r, keys);
        forms::unloadAll();
        if (bench::differs(state, QStringLiteral("the look-up and the bare statements"), diff)) return;
    }
    BareFather bare(r.path);
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(bare.run(keys[i++ % keys.size()]));
}

void BM_ArrivalParentLookUp_Widgets(benchmark::State& state) {
    const auto& r = generatedRegister(int(state.range(0)));
    const QStringList keys = parentKeys(r, true);
    Frm_Pendatang* f = arrivalForm(r.rows);
    bench::WidgetsFloor floor(f);
    BareFather bare(r.path);
    if (bench::differs(state, QStringLiteral("the bare statements"), bench::wholeScans({&bare.parent.byValue, &bare.order})))
        return;
    for (int k = 0; k < keys.size(); ++k) {
        fatherOurs(f, keys[k]);
        floor.capture();
        if (bench::differs(state, QStringLiteral("the form and the bare statements"),
                           sameFather(floor.textOf(size_t(k), f->txt_namabpk) + u'|' + f->txt_urutkk->currentText(),
                                      bare.run(keys[k]))))
            return;
    }
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bare.run(keys[i % keys.size()]));
        floor.show(size_t(i++ % keys.size()));
    }
    forms::unloadAll();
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

// The four followers waiting in "Template Pendatang", as the resident form parks them: their
// rowids, in the order parked.
std::vector<long long> parkFollowers(db::Database& pdd, int n) {
    const QStringList induk = familyInduk(n), nik = familyNik(n);
    std::vector<long long> ids;
    for (int i = 1; i < 5; ++i) {
        std::vector<QVariant> r(pdd.fieldCount(QString::fromUtf8(TemplatePendatang::Table)));
        r[Penduduk::KodeRekam] = induk[i];
        r[Penduduk::NoInduk] = induk[i];
        r[Penduduk::KTP] = nik[i];
        r[Penduduk::Nama] = QStringLiteral("PENGIKUT %1 %2").arg(n).arg(i);
        r[Penduduk::UrutKK] = QString::number(i + 1);
        r[Penduduk::TanggalLahir] = QDate(2000 + i, 1, 1);
        ids.push_back(pdd.insert(QString::fromUtf8(TemplatePendatang::Table), r));
    }
    return ids;
}

// Ours: the head typed in with the destination and "Simpan" clicked after the followers were
// parked (not timed), each handed to the form as the resident form hands it: the form saves and
// deletes only its own followers.
void prepareSave(Frm_Pendatang* f, db::Database& pdd, int n) {
    for (long long id : parkFollowers(pdd, n)) f->takeFollower(id);
    const QStringList induk = familyInduk(n), nik = familyNik(n);
    // The birth date and the sex propose a NIK; the typed one comes after them.
    f->txt_tgllhr->setValue(QDate(1980, 3, 5));
    ui::setListIndex(f->txt_kelamin, 0);
    f->txt_Induk->setText(induk[0]);
    f->txt_KTP->setText(nik[0]);
    f->TXT_NAMA->setText(QStringLiteral("Kepala %1").arg(n));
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
}

// The bare save, on a connection to the office's register with the other files attached, made
// for each save as the form opens and attaches them: the still-free check of each number through
// the index of the number's value in the four registers and of each NIK through its index in the
// living register; the head's copy in the move file. Like the form, it reads and deletes only the
// followers it parked (one run of rowids), never those another clerk's arrival waits with.
struct BareSave {
    explicit BareSave(const QString& program) {
        c = bench::openBare(QDir(program).filePath(QStringLiteral("penduduk.mdb")));
        bench::attach(c, sys::mapPath(QString::fromUtf8(dbfile::Desalog)), "desalog");
        bench::attach(c, QDir(program).filePath(QString::fromUtf8(dbfile::Pendpid)), "pendpid");
        const std::string nik = column(P::KTP);
        const std::string counter =
            quoted(layouts::nomorSurat().fields[NomorSurat::counter(JenisSurat::Pendatang)].name);
        const auto values = [](int count) {
            std::string v;
            for (int i = 1; i <= count; ++i) v += (i > 1 ? ", ?" : "?") + std::to_string(i);
            return v;
        };
        const auto make = [&](const std::string& sql) { return std::make_unique<Statement>(c, sql.c_str()); };
        followers = make("SELECT * FROM \"Template Pendatang\" WHERE rowid BETWEEN ?1 AND ?2 ORDER BY rowid");
        code = make("SELECT " + quoted(layouts::setingSurat().fields[SetingSurat::indexCode(JenisSurat::Pendatang)].name) +
                    " FROM desalog." + quoted(QString::fromUtf8(SetingSurat::Table)) + " LIMIT 1");
        for (const db::TableLayout* l : bench::registerpeers::numberRegisters()) {
            const std::string induk = bench::registerpeers::columnOf(*l, P::NoInduk);
            const std::string value = registerindexes::noIndukValue(QString::fromStdString(induk)).toStdString();
            byNumber.push_back(make("SELECT " + induk + " FROM " + quoted(l->name) + " WHERE " + value + " = ?1"));
        }
        byNik.push_back(make("SELECT 1 FROM PENDUDUK WHERE " + nik + " = ?1 COLLATE NOCASE AND " + nik + " = ?1"));
        resident = make("INSERT INTO main.PENDUDUK VALUES (" + values(P::FieldCount) + ")");
        arrival = make("INSERT INTO main.Pendatang VALUES (" + values(Pendatang::FieldCount) + ")");
        copy = make("INSERT INTO pendpid.Pendatang VALUES (" + values(Pendatang::FieldCount) + ")");
        change = make("INSERT INTO desalog.Data VALUES (?1, ?2, ?3, NULL, ?4)");
        raise = make("UPDATE desalog.Nomorsurat SET " + counter + " = " + counter + " + 1");
        empty = make("DELETE FROM \"Template Pendatang\" WHERE rowid BETWEEN ?1 AND ?2");
        begin = make("BEGIN IMMEDIATE");
        commit = make("COMMIT");
    }
    ~BareSave() {
        byNumber.clear();
        byNik.clear();
        for (auto* s : {&followers, &code, &resident, &arrival, &copy, &change, &raise, &empty, &begin, &commit})
            s->reset();
        sqlite3_close(c);
    }
    static void text(Statement& s, int i, const QString& v) {
        const QByteArray b = v.toUtf8();
        sqlite3_bind_text(s.st(), i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    // The family of n saved, its followers parked as the rows `parked`; the failure, empty when
    // saved.
    QString run(int n, const std::vector<long long>& parked) {
        const QStringList in = familyInduk(n), ni = familyNik(n);
        const auto [first, last] = std::minmax_element(parked.begin(), parked.end());
        for (Statement* s : {followers.get(), empty.get()}) {
            sqlite3_bind_int64(s->st(), 1, *first);
            sqlite3_bind_int64(s->st(), 2, *last);
        }
        long long bytes = 0;
        followers->readAll(0, sqlite3_column_count(followers->st()) - 1, bytes);
        begin->exec();
        const QString indexCode = code->next() ? bench::columnText(code->st(), 0) : QString();
        code->reset();
        QString failure;
        for (int i = 0; i < 5; ++i) {
            for (auto& s : byNumber) {
                sqlite3_bind_int64(s->st(), 1, numbering::leadingValue(in[i]));
                while (s->next())
                    if (numbering::leadingValue(bench::columnText(s->st(), 0)) == numbering::leadingValue(in[i]))
                        failure = QStringLiteral("number taken");
                s->reset();
            }
            for (auto& s : byNik) {
                text(*s, 1, ni[i]);
                if (s->next()) failure = QStringLiteral("NIK taken");
                s->reset();
            }
            for (Statement* s : {resident.get(), arrival.get(), copy.get()}) {
                if (s == copy.get() && i > 0) continue;   // the head's copy only
                text(*s, P::KodeRekam + 1, in[i]);
                text(*s, P::NoInduk + 1, in[i]);
                text(*s, P::KTP + 1, ni[i]);
                text(*s, P::Nama + 1, QStringLiteral("ANGGOTA %1").arg(i));
                text(*s, P::Dukuh + 1, QStringLiteral("KRAJAN"));
                if (s != resident.get()) {
                    text(*s, Pendatang::NoSuratDatang + 1, indexCode + QStringLiteral("/7/05/2026"));
                    sqlite3_bind_int64(s->st(), Pendatang::TingkatPindah + 1, TingkatPindah::AntarKabupaten);
                }
                if (!s->exec()) failure = QString::fromUtf8(s->error());
                sqlite3_clear_bindings(s->st());
            }
        }
        text(*change, 1, QStringLiteral("2026-03-02"));
        text(*change, 2, in[0] + ni[0]);
        text(*change, 3, QStringLiteral("Pendatang KEPALA"));
        text(*change, 4, QStringLiteral("09:30:00"));
        change->exec();
        raise->exec();
        empty->exec();
        if (!commit->exec()) failure = QString::fromUtf8(commit->error());
        return failure;
    }
    sqlite3* c = nullptr;
    std::vector<std::unique_ptr<Statement>> byNumber, byNik;
    std::unique_ptr<Statement> followers, code, resident, arrival, copy, change, raise, empty, begin, commit;
};

// Ours: the form's followers read and the rows saved, as "Simpan" does once its checks pass.
QString saveOurs(Frm_Pendatang* f) {
    QString failure;
    if (!f->saveRows(f->followers(), &failure) && failure.isEmpty())
        failure = QStringLiteral("not saved");
    return failure;
}

// What a save left in the office of the current folder: the rows of the register, the arrivals,
// their copy, the change log and the followers' table, the counter, and the NIKs of family n in
// the register.
QString savedState(int n) {
    sqlite3* h = bench::openBare(QDir::current().filePath(QStringLiteral("penduduk.mdb")));
    bench::attach(h, sys::mapPath(QString::fromUtf8(dbfile::Desalog)), "desalog");
    bench::attach(h, QDir::current().filePath(QString::fromUtf8(dbfile::Pendpid)), "pendpid");
    const std::string counter = quoted(layouts::nomorSurat().fields[NomorSurat::counter(JenisSurat::Pendatang)].name);
    const QStringList nik = familyNik(n);
    QString out;
    for (const std::string& sql :
         {std::string("SELECT count(*) FROM PENDUDUK"), std::string("SELECT count(*) FROM main.Pendatang"),
          std::string("SELECT count(*) FROM pendpid.Pendatang"), std::string("SELECT count(*) FROM desalog.Data"),
          std::string("SELECT count(*) FROM \"Template Pendatang\""), "SELECT " + counter + " FROM desalog.Nomorsurat",
          "SELECT count(*) FROM PENDUDUK WHERE " + column(P::KTP) + " IN ('" + nik.join(QStringLiteral("','")).toStdString() +
              "')"}) {
        Statement st(h, sql.c_str());
        out += (st.next() ? bench::columnText(st.st(), 0) : QStringLiteral("-")) + u'|';
    }
    sqlite3_close(h);
    return out;
}

// One save on each side, on office folders of their own: the same rows written.
QString compareSave(int rows) {
    QString ours;
    {
        Frm_Pendatang* f = arrivalForm(rows);
        auto pdd = db::Database::open(QStringLiteral("penduduk.mdb"));
        prepareSave(f, *pdd, 1);
        if (const QString failure = saveOurs(f); !failure.isEmpty()) return QStringLiteral("ours: ") + failure;
        forms::unloadAll();
        ours = savedState(1);
    }
    const QString program = saveOffice(rows);
    QString failure;
    {
        auto pdd = db::Database::open(QStringLiteral("penduduk.mdb"));
        const std::vector<long long> parked = parkFollowers(*pdd, 1);
        BareSave bare(program);
        for (const auto* checks : {&bare.byNumber, &bare.byNik})
            for (const auto& st : *checks)
                if (const QString s = bench::wholeScans({st.get()}); !s.isEmpty()) return s;
        failure = bare.run(1, parked);
    }
    if (!failure.isEmpty()) return QStringLiteral("the bare save failed: ") + failure;
    const QString theirs = savedState(1);
    return ours == theirs ? QString() : ours + QStringLiteral(" against ") + theirs;
}

void BM_SaveFamily_Rukama(benchmark::State& state) {
    if (bench::differs(state, QStringLiteral("the save and the bare one"), compareSave(int(state.range(0))))) return;
    Frm_Pendatang* f = arrivalForm(int(state.range(0)));
    auto pdd = db::Database::open(QStringLiteral("penduduk.mdb"));
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        prepareSave(f, *pdd, ++n);
        state.ResumeTiming();
        if (const QString failure = saveOurs(f); !failure.isEmpty())
            state.SkipWithError(failure.toStdString().c_str());
        state.PauseTiming();
        if (pdd->count(QString::fromUtf8(P::Table), db::Criteria::eq(P::KTP, familyNik(n)[4])) != 1)
            state.SkipWithError("not saved");
        state.ResumeTiming();
    }
    forms::unloadAll();
}

void BM_SaveFamily_Sqlite(benchmark::State& state) {
    if (bench::differs(state, QStringLiteral("the save and the bare one"), compareSave(int(state.range(0))))) return;
    const QString program = saveOffice(int(state.range(0)));
    auto pdd = db::Database::open(QStringLiteral("penduduk.mdb"));
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::vector<long long> parked = parkFollowers(*pdd, ++n);
        state.ResumeTiming();
        BareSave bare(program);
        if (!bare.run(n, parked).isEmpty()) state.SkipWithError("not saved");
    }
}

}  // namespace

#define ARRIVAL_SIZES(fn) BENCHMARK(fn)->ArgsProduct({bench::registerSizes()})->Unit(benchmark::kMicrosecond)
ARRIVAL_SIZES(BM_ArrivalRwList_Rukama);
ARRIVAL_SIZES(BM_ArrivalRwList_Sqlite);
ARRIVAL_SIZES(BM_ArrivalParentInduk_Rukama);
ARRIVAL_SIZES(BM_ArrivalParentInduk_Sqlite);
ARRIVAL_SIZES(BM_ArrivalParentNik_Rukama);
ARRIVAL_SIZES(BM_ArrivalParentNik_Sqlite);
ARRIVAL_SIZES(BM_ArrivalParentLookUp_Rukama);
ARRIVAL_SIZES(BM_ArrivalParentLookUp_Sqlite);
ARRIVAL_SIZES(BM_ArrivalParentLookUp_Widgets);
BENCHMARK(BM_SaveFamily_Rukama)->ArgsProduct({bench::registerSizes()})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveFamily_Sqlite)->ArgsProduct({bench::registerSizes()})->Unit(benchmark::kMillisecond);
