// The voter list over a register of 100,000 residents, each beside a peer that does the same
// reading or writing, checked equal before either is timed (compare "_Rukama" with its peer):
//   TakeOver     the automatic take-over of the register into an empty voter list (the rules
//                and the duplicate check in memory, then every voter in one transaction),
//                beside the same rules and questions over the register read bare and one
//                prepared INSERT, and the closing message of how many were taken; every field
//                of every voter compared, and every box shown
//   IndukAkir    the next voter number of the current station
//   CekData      the duplicate check of one entry (NIK; name, place and birth date)
//   ListOpen     the voter list window shown and activated (key order, the last voter shown),
//                beside "_QTable": the rows counted and the last rows read bare into a plain
//                Qt table of the grid's size and columns
//   Prefix       a name prefix typed into the list's search box, beside the rowids of the
//                prefix's range read from the name's index alone and the one first in the
//                key's order taken (each voter's place read once when the list opens)
//   Word         "Cari Kata" for a four-letter word in the names (twelve passes)
//   Sort         the list re-ordered by "Urut TPS+NIK" (one transaction)
//   Semua        the workbook of every station, beside "_Xlsxwriter": the same cells written
//                by libxlsxwriter from the list read bare
//   Recap        the recap per station into its workbook, beside "_Xlsxwriter"
//   Delete       the whole list deleted
// The voter list of the list benchmarks is the register copied once, 5,000 voters a station.
#include "BareSqlite.h"
#include "CheckRun.h"
#include "PeakMemory.h"
#include "Peers.h"
#include "RegisterFixture.h"

#include "common/Layouts.h"
#include "common/Numbering.h"
#include "common/PictureTarget.h"
#include "common/Voters.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/text/Dates.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "shell/Menu_Utama.h"
#include "voters/FRM_CARITPS.h"
#include "voters/VoterWorkbooks.h"
#include "voters/frm_hapusdpt.h"
#include "voters/frm_isiDPT.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QSet>

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <unordered_map>
#include <sqlite3.h>
#include <xlsxwriter.h>

#include <array>
#include <climits>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace {

using bench::Statement;
namespace P = Penduduk;

std::string col(int field) {
    return "\"" + layouts::dpt().fields[field].name.toStdString() + "\"";
}

QString dptPath() { return QDir::current().filePath(QStringLiteral("dpt.mdb")); }

// The register copied into the voter list, 5,000 voters a station in register order: the
// station, the number, the key of the hand entry (station followed by the number).
const int kPerStation = bench::sized(5000);
void fillVoters(db::Database& dpt) {
    const QString reg = QDir::current().filePath(QStringLiteral("penduduk.mdb"));
    dpt.attach(reg, QStringLiteral("reg"));
    const auto& f = layouts::dpt().fields;
    QStringList to, from;
    for (int i = P::NoInduk; i <= P::TandaCek; ++i) {
        if (i == Dpt::NoDaftar || i == Dpt::TPS) continue;
        to << db::quotedName(f[i].name);
        from << db::quotedName(f[i].name);
    }
    const QString tps = QStringLiteral("CAST((rowid - 1) / %1 + 1 AS TEXT)").arg(kPerStation);
    const QString no = QStringLiteral("substr('000000' || rowid, -6, 6)");
    db::Transaction tx(dpt);
    dpt.remove(QString::fromLatin1(Dpt::Table), {});
    dpt.exec(QStringLiteral("INSERT INTO main.\"PENDUDUK\" (%1, %2, %3, %4) SELECT %5 || %6, %6, %5, %7 "
                            "FROM reg.\"PENDUDUK\"")
                 .arg(db::quotedName(f[Dpt::Kunci].name), db::quotedName(f[Dpt::NoDaftar].name),
                      db::quotedName(f[Dpt::TPS].name), to.join(QLatin1Char(',')), tps, no,
                      from.join(QLatin1Char(','))));
    tx.commit();
    dpt.detach(QStringLiteral("reg"));
}

// The register of the take-over meets every path of the run, in a check run's hundred residents
// as in a hundred thousand: beside the generated residents (voters and the under-age), residents
// registered on or after the entry limit, of an occupation the list excludes (written there in
// lower case), without a birth date, of a sex code the list lacks, with an empty RT; photo and
// signature names (every tenth resident's in the photo folder, as every register of the bench
// has them, and names that name no file or a path); and residents who look like an earlier one: by name, birth place and birth date (one
// of them in other letter case), by NIK, by both, and like two earlier ones at once.
void shapeTakeOver(const QString& folder) {
    const QString path = folder + QStringLiteral("/penduduk.mdb");
    auto reg = db::Database::open(path);
    const auto q = [](int f) { return db::quotedName(layouts::penduduk().at(f).name); };
    QList<long long> c;
    for (const auto& r : reg->query(QStringLiteral("SELECT rowid FROM \"PENDUDUK\" WHERE %1 < '1990-01-01' AND %2 < "
                                                   "'2023-01-01' AND %3 IN ('L', 'P') AND %4 <> 'TUKANG BATU' ORDER BY rowid")
                                        .arg(q(P::TanggalLahir), q(P::TglMasukDs), q(P::JenisKelamin), q(P::Pekerjaan))))
        c << r[0].toLongLong();
    if (c.size() < 20) throw std::runtime_error("too few grown residents for the take-over's cases");
    // Resident `to` made the same person as `from`, but for the fields kept.
    const auto copy = [&](long long from, long long to, std::initializer_list<int> keep) {
        QStringList sets;
        for (int f = P::KTP; f < P::FieldCount; ++f)
            if (std::find(keep.begin(), keep.end(), f) == keep.end())
                sets << QStringLiteral("%1 = (SELECT %1 FROM \"PENDUDUK\" WHERE rowid = ?1)").arg(q(f));
        reg->exec(QStringLiteral("UPDATE \"PENDUDUK\" SET %1 WHERE rowid = ?2").arg(sets.join(QStringLiteral(", "))), {from, to});
    };
    const auto set = [&](long long row, int f, const QString& value) {
        reg->exec(QStringLiteral("UPDATE \"PENDUDUK\" SET %1 = ?1 WHERE rowid = ?2").arg(q(f)),
                  {value.isNull() ? QVariant() : QVariant(value), row});
    };
    const qsizetype n = c.size();
    copy(c[0], c[n - 5], {P::KTP});                         // by name, place and birth date
    copy(c[1], c[n - 4], {P::Nama});                        // by NIK
    copy(c[2], c[n - 3], {P::KTP});                         // by name, in small letters
    reg->exec(QStringLiteral("UPDATE \"PENDUDUK\" SET %1 = lower(%1), %2 = lower(%2) WHERE rowid = ?1").arg(q(P::Nama), q(P::TempatLahir)),
              {c[n - 3]});
    copy(c[0], c[n - 2], {});                               // by both, like the first and its look-alike
    copy(c[3], c[n - 1], {P::KTP});                         // like one by name and another by NIK
    reg->exec(QStringLiteral("UPDATE \"PENDUDUK\" SET %1 = (SELECT %1 FROM \"PENDUDUK\" WHERE rowid = ?1) WHERE rowid = ?2").arg(q(P::KTP)),
              {c[1], c[n - 1]});
    set(c[5], P::TanggalLahir, QString());
    set(c[6], P::JenisKelamin, QStringLiteral("X"));
    set(c[7], P::RT, QStringLiteral(""));
    set(c[8], P::FilePhoto, QStringLiteral("tanpatitik"));
    set(c[8], P::FileTTD, QStringLiteral(".jpg"));
    set(c[9], P::FilePhoto, QStringLiteral("3202T."));
    set(c[9], P::FileTTD, QStringLiteral("..\\x.jpg"));
    set(c[10], P::FilePhoto, QStringLiteral("ab.c"));
    auto dll = db::Database::open(folder + QStringLiteral("/setting.dll"));
    dll->insert(QString::fromLatin1(Pengecualian::Table), {QStringLiteral("tukang batu")});
}

// An office folder per size whose voter list is filled, and one whose list is empty (the
// take-over's: its register shaped by shapeTakeOver, residents registered since 2024 past the
// entry limit).
QString votersFolder(int rows, bool filled) {
    static std::map<std::pair<int, bool>, QString> made;
    auto it = made.find({rows, filled});
    if (it != made.end()) {
        bench::enterOffice(it->second);
        return it->second;
    }
    const QString folder = bench::officeFolder(rows);
    auto set = db::Database::open(folder + QStringLiteral("/setting.mdb"));
    set->update(QString::fromLatin1(Setingan::Table), {},
                {{Setingan::UsiaPemilih, QStringLiteral("17")},
                 {Setingan::TPS, QStringLiteral("7")},
                 {Setingan::TanggalSampai, QDate(2024, 7, 15)},
                 {Setingan::TanggalDPT, filled ? QDate(2100, 1, 1) : QDate(2024, 1, 1)}});
    if (filled) fillVoters(*db::Database::open(folder + QStringLiteral("/dpt.mdb")));
    else shapeTakeOver(folder);
    made[{rows, filled}] = folder;
    return folder;
}

struct Session {
    Session(benchmark::State& state, bool filled) : rows(int(state.range(0))) {
        bench::ensureApplication();
        forms::unloadAll();
        ui::flushDeletedForms();
        votersFolder(rows, filled);
        reg = &bench::generatedRegister(rows);
        boxes().clear();
        boxes().clearQueue();   // no answer left by an earlier benchmark
    }
    ~Session() {
        forms::unloadAll();
        ui::flushDeletedForms();
    }
    static ui::ScriptedDialogs& boxes() {
        return static_cast<ui::ScriptedDialogs&>(ui::Dialogs::instance());
    }
    int rows;
    const bench::Register* reg = nullptr;
};

frm_isiDPT* entryForm() {
    forms::get<Menu_Utama>();
    auto* f = forms::get<frm_isiDPT>();
    // Past its gate, as after the population password.
    f->l_kode->setText(QStringLiteral("OK"));
    f->admit();
    f->show();
    return f;
}

// ---- take-over

// Every field of every voter, in stored order, with its kind (to compare both sides' lists).
std::vector<QString> voterRows() {
    bench::Connection c(dptPath());
    return bench::storedRows(c.h, "SELECT * FROM \"PENDUDUK\" ORDER BY rowid");
}

// What the take-over reads from the form and the main window: the voting age, the reference
// date and the entry limit as the boxes show them, the recorder and the hamlet's term.
struct TakeOverInputs {
    QString usia, reference, limit, pencatat, term;
};

TakeOverInputs takeOverInputs(frm_isiDPT* f) {
    const Menu_Utama* m = forms::find<Menu_Utama>();
    return {f->txt_uspat->text(), f->TXT_TGLSET->text(), f->txt_btgl->text(), m ? m->panel(3) : QString(),
            m ? m->panel(13) : QString()};
}

// The take-over as a careful programmer writes it: the settings and the lists read once (the
// NIK prefix and the number's width of Setingan, the excluded occupations, the sex codes), the
// register read by one statement in register order, each resident put through the same rules
// (a birth date, the voting age at the reference date, the entry limit, the occupation, the sex
// code, a NIK longer than the prefix, the required fields) and the duplicate question for the
// voters of the run that look the same (the NIK, or the name and birth place in capitals and
// the birth date, kept in hash maps), the voter's fields made as text; then every voter
// written by one prepared INSERT in one transaction that finds the list still empty, and the
// closing message: how many were taken, and how many each rule left out.
struct BareTakeOver {
    static constexpr int N = P::FieldCount;
    struct Voter {
        std::array<QString, N> text;
        std::array<bool, N> null{};
        long long posisi = -1;
        QDate born;
    };
    explicit BareTakeOver(const TakeOverInputs& in) : in(in) {}

    static std::string marks() {
        std::string m;
        for (int i = 0; i < N; ++i) m += i ? ",?" : "?";
        return m;
    }
    // The voters written; -1 when the list was not empty.
    long long run() {
        const QDateTime now = sys::now();
        const QString today = now.date().toString(Qt::ISODate), stamp = now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const int referenceAge = int(numbering::leadingValue(in.usia));
        const QDate reference = text::readDate(in.reference.trimmed()), limit = text::readDate(in.limit.trimmed());
        counter = noBirthDate = underAge = pastLimit = excludedJob = incomplete = declinedSame = 0;
        // Settings and lists.
        bool hasPrefix = false;
        QString prefix;
        std::optional<long long> width;
        {
            bench::Connection set(QDir::current().filePath(QStringLiteral("setting.mdb")));
            Statement first(set.h, "SELECT * FROM \"Setingan\" LIMIT 1");
            if (first.next()) {
                hasPrefix = sqlite3_column_type(first.st(), Setingan::AwalanNIK) != SQLITE_NULL;
                prefix = bench::columnText(first.st(), Setingan::AwalanNIK);
                if (sqlite3_column_type(first.st(), Setingan::DigitInduk) != SQLITE_NULL)
                    width = numbering::leadingValue(bench::columnText(first.st(), Setingan::DigitInduk));
            }
            // The sex list: a stored code's position is the number of the last row of that
            // code, the code written the code of the last row of that number.
            Statement list(set.h, "SELECT * FROM \"Jenis Kelamin\" ORDER BY rowid");
            sexes.clear();
            while (list.next()) {
                Sex r;
                r.numbered = sqlite3_column_type(list.st(), lookup::JenisKelamin::Nomor) != SQLITE_NULL;
                r.nomor = sqlite3_column_int64(list.st(), lookup::JenisKelamin::Nomor);
                r.coded = sqlite3_column_type(list.st(), lookup::JenisKelamin::Kode) != SQLITE_NULL;
                r.kode = bench::columnText(list.st(), lookup::JenisKelamin::Kode);
                sexes.push_back(r);
            }
            sexOf.clear();
        }
        QSet<QString> excluded;
        {
            bench::Connection dll(QDir::current().filePath(QStringLiteral("setting.dll")));
            Statement all(dll.h, "SELECT * FROM \"Pekerjaan\" ORDER BY rowid");
            while (all.next())
                if (sqlite3_column_type(all.st(), 0) != SQLITE_NULL) excluded.insert(bench::columnText(all.st(), 0).toUpper());
        }
        // The register, through the rules.
        std::vector<Voter> accepted;
        QHash<QString, std::vector<size_t>> byNik, byName;
        {
            bench::Connection reg(QDir::current().filePath(QStringLiteral("penduduk.mdb")));
            Statement rows(reg.h, "SELECT * FROM \"PENDUDUK\" ORDER BY rowid");
            const auto empty = [](sqlite3_stmt* st, int f) { return sqlite3_column_type(st, f) == SQLITE_NULL; };
            while (rows.next()) {
                sqlite3_stmt* st = rows.st();
                ++counter;
                QString number = QString::number(counter);
                if (width) number = numbering::rubahNomor(number, *width);
                const auto t = [&](int f) { return bench::columnText(st, f); };
                const QDate born = QDate::fromString(t(P::TanggalLahir).left(10), Qt::ISODate);
                if (!born.isValid()) {
                    ++noBirthDate;
                    continue;
                }
                const voters::Age age = voters::ageAt(born, reference, referenceAge);
                if (age.underAge) {
                    ++underAge;
                    continue;
                }
                const QDate registered = QDate::fromString(t(P::TglMasukDs).left(10), Qt::ISODate);
                if (!registered.isValid() || !limit.isValid() || limit <= registered) {
                    ++pastLimit;
                    continue;
                }
                if (excluded.contains(t(P::Pekerjaan).toUpper())) {
                    ++excludedJob;
                    continue;
                }
                const QString code = sexCode(t(P::JenisKelamin));
                const QString nik = t(P::KTP);
                bool complete = hasPrefix && nik.size() > prefix.size() && !code.isEmpty();
                for (int f : {P::Nama, P::TempatLahir, P::Status, P::RT, P::RW, P::Dukuh})
                    if (t(f).isEmpty()) complete = false;
                if (!complete) {
                    ++incomplete;
                    continue;
                }

                Voter v;
                v.null.fill(true);
                for (int f = P::KTP; f <= P::TinggalSekarang; ++f) {
                    v.text[size_t(f)] = t(f);
                    v.null[size_t(f)] = false;
                }
                v.null[P::NoPaspor] = true;
                const auto put = [&](int f, const QString& value) {
                    v.text[size_t(f)] = value;
                    v.null[size_t(f)] = false;
                };
                put(Dpt::Kunci, voters::autoOrderKey(t(P::Dukuh), t(P::RW), t(P::RT), number));
                put(Dpt::NoDaftar, number);
                put(P::TanggalLahir, born.toString(Qt::ISODate));
                put(P::JenisKelamin, code);
                put(Dpt::Umur, age.years ? QString::number(*age.years) : QString());
                put(Dpt::TPS, QStringLiteral("1"));
                v.posisi = empty(st, P::PosisiDalamKK) ? -1 : sqlite3_column_int64(st, P::PosisiDalamKK);
                put(P::FolderPhotoDanTTD, t(P::FolderPhotoDanTTD));
                // A picture is named by its name and its kind after the last dot; without either
                // it is no picture, and no name is stored.
                const auto file = [](const QString& stored) {
                    const qsizetype dot = stored.lastIndexOf(u'.');
                    return dot < 0 ? QString() : residentphoto::storedName(stored.left(dot), stored.mid(dot + 1));
                };
                put(P::FilePhoto, file(t(P::FilePhoto)));
                put(P::FileTTD, file(t(P::FileTTD)));
                put(P::Keterangan, t(P::Keterangan));
                put(P::TglMasukDs, today);
                put(P::JamMasuk, stamp);
                put(P::Pencatat, in.pencatat);
                v.born = born;

                std::vector<size_t> same;
                if (const auto it = byNik.constFind(nik); it != byNik.cend()) same = *it;
                const QString key = t(P::Nama).toUpper() + QChar(0x1f) + t(P::TempatLahir).toUpper() + QChar(0x1f) +
                                    born.toString(Qt::ISODate);
                if (const auto it = byName.constFind(key); it != byName.cend()) same.insert(same.end(), it->begin(), it->end());
                std::sort(same.begin(), same.end());
                same.erase(std::unique(same.begin(), same.end()), same.end());
                bool declined = false;
                for (size_t i : same)
                    if (ask(accepted[i], v, number) == ui::Answer::Yes) declined = true;
                if (declined) {
                    ++declinedSame;
                    continue;
                }
                byNik[nik].push_back(accepted.size());
                byName[key].push_back(accepted.size());
                accepted.push_back(std::move(v));
            }
        }
        // One transaction: the list must still be empty.
        bench::Connection dpt(dptPath());
        Statement begin(dpt.h, "BEGIN IMMEDIATE"), count(dpt.h, "SELECT count(*) FROM \"PENDUDUK\""),
            insert(dpt.h, ("INSERT INTO \"PENDUDUK\" VALUES (" + marks() + ")").c_str()), commit(dpt.h, "COMMIT"),
            rollback(dpt.h, "ROLLBACK");
        begin.exec();
        count.next();
        const bool emptyList = count.integer(0) == 0;
        count.reset();
        if (!emptyList) {
            rollback.exec();
            return -1;
        }
        for (const Voter& v : accepted) {
            for (int f = 0; f < N; ++f) {
                if (f == P::PosisiDalamKK) sqlite3_bind_int64(insert.st(), f + 1, v.posisi);
                else if (v.null[size_t(f)]) sqlite3_bind_null(insert.st(), f + 1);
                else insert.bindText(f + 1, v.text[size_t(f)]);
            }
            insert.exec();
        }
        commit.exec();
        tell((long long)accepted.size());
        return (long long)accepted.size();
    }
    // How many were taken, and why the others were not, as the form tells it.
    void tell(long long taken) const {
        const QString crlf = QStringLiteral("\r\n");
        QString text = QStringLiteral("Pengambilan otomatis selesai: %1 dari %2 penduduk diambil sebagai pemilih.")
                           .arg(taken)
                           .arg(counter);
        const std::pair<long long, QString> reasons[] = {
            {underAge, QStringLiteral("belum cukup umur pada tanggal ") + in.reference.trimmed()},
            {pastLimit, QStringLiteral("tercatat masuk desa pada atau sesudah Batas Tgl Adm ") + in.limit.trimmed()},
            {excludedJob, QStringLiteral("pekerjaannya dikecualikan")},
            {noBirthDate, QStringLiteral("tanggal lahirnya belum diisi")},
            {incomplete, QStringLiteral("datanya belum lengkap (NIK, nama, tempat lahir, jenis kelamin, status, RT, RW atau ") +
                             (in.term.isEmpty() ? QStringLiteral("Dukuh") : in.term) + u')'},
            {declinedSame, QStringLiteral("tidak direkam karena sama dengan pemilih lain")},
        };
        QString why;
        for (const auto& [n, what] : reasons)
            if (n > 0) why += crlf + QStringLiteral("- ") + QString::number(n) + u' ' + what;
        if (!why.isEmpty()) text += crlf + crlf + QStringLiteral("Tidak diambil:") + why;
        ui::msgBox(text, taken == 0 ? ui::Exclamation : ui::Information, QStringLiteral("Pemberitahuan"));
    }
    // The duplicate question, worded as the entry form asks it.
    ui::Answer ask(const Voter& o, const Voter& v, const QString& number) const {
        const QString crlf = QStringLiteral("\r\n");
        const auto& a = o.text;
        const auto& b = v.text;
        return ui::msgBox(
            QStringLiteral("Maaf, data anda kok sama ya ...  ") + crlf + QStringLiteral("TPS ") + a[Dpt::TPS] +
                QStringLiteral(", ") + a[Dpt::NoDaftar] + QStringLiteral(" yakni ") + a[P::KTP] + QStringLiteral(" , ") +
                a[P::Nama] + QStringLiteral(" , ") + a[P::TempatLahir] + QStringLiteral(", ") + text::shortDate(o.born) +
                QStringLiteral(" Alamat ") + in.term + u' ' + a[P::Dukuh] + QStringLiteral(" RT") + a[P::RT] +
                QStringLiteral(" RW") + a[P::RW] + crlf + crlf + QStringLiteral("Sama dengan ") + crlf + crlf +
                QStringLiteral("TPS 1, ") + number + QStringLiteral(" yakni ") + b[P::KTP] + QStringLiteral(", ") + b[P::Nama] +
                QStringLiteral(", ") + b[P::TempatLahir] + QStringLiteral(", ") + text::shortDate(v.born) +
                QStringLiteral(" Alamat ") + in.term + u' ' + b[P::Dukuh] + QStringLiteral(" RT") + b[P::RT] +
                QStringLiteral(" RW") + b[P::RW] + crlf + crlf + crlf + QStringLiteral("Apa pingin mengulangi?") + crlf +
                QStringLiteral("Ya = tidak kerekam dan mengulang isi data lagi") + crlf +
                QStringLiteral("Tidak = Memaksa untuk di rekam"),
            ui::YesNo | ui::Critical | ui::NoGoesOn, QStringLiteral("PERINGATAN"));
    }
    // The code written for a stored code, each stored code worked out once.
    QString sexCode(const QString& stored) {
        if (const auto it = sexOf.constFind(stored); it != sexOf.cend()) return *it;
        long long position = -1;
        for (const Sex& r : sexes)
            if (r.coded && r.kode == stored && r.numbered) position = r.nomor;
        QString code;
        if (position >= 0)
            for (const Sex& r : sexes)
                if (r.numbered && r.nomor == position) code = r.kode;
        sexOf.insert(stored, code);
        return code;
    }
    struct Sex {
        bool numbered = false, coded = false;
        long long nomor = 0;
        QString kode;
    };
    TakeOverInputs in;
    // The residents read, and why those not taken were left out.
    long long counter = 0;
    long long noBirthDate = 0, underAge = 0, pastLimit = 0, excludedJob = 0, incomplete = 0, declinedSame = 0;
    std::vector<Sex> sexes;
    QHash<QString, QString> sexOf;   // stored code -> the code written
};

// Dialogs that answer the duplicate questions in turn, "Tidak" (recorded all the same) and then
// "Ya" (left out), so that a check meets both answers and the voters a forced record adds to the
// later questions; every other box is answered as the bench's dialogs answer it.
class TurnAnswers : public ui::ScriptedDialogs {
public:
    ui::Answer message(const QString& text, int style, const QString& title) override {
        if (ui::buttonsOf(style) == ui::YesNo) pushFirst(asked_++ % 2 == 0 ? ui::Answer::No : ui::Answer::Yes);
        return ScriptedDialogs::message(text, style, title);
    }

private:
    long long asked_ = 0;
};

// Both sides take over on an empty list, at the same moment of a fixed clock, the duplicate
// questions left unanswered (closed, as the timed runs close them) and then answered in turn: the
// same voters in the same order, every field the same in value and kind, the same boxes shown
// (text, title, buttons, icon, default, what Escape answers) and the same answers taken. The
// register asks two questions at least, or the check would miss the question's paths.
QString compareTakeOver(frm_isiDPT* f, db::Database& dpt) {
    sys::Clock::install(std::make_unique<sys::TestClock>(QDateTime(QDate(2024, 7, 1), QTime(10, 20, 30))));
    QString why;
    for (const bool inTurn : {false, true}) {
        const auto side = [&](const std::function<void()>& run, std::vector<QString>& rows, QStringList& boxes) {
            dpt.remove(QString::fromLatin1(Dpt::Table), {});
            if (inTurn) ui::Dialogs::install(std::make_unique<TurnAnswers>());
            Session::boxes().clear();
            Session::boxes().clearQueue();
            Session::boxes().expectUnanswered(1000000);
            run();
            rows = voterRows();
            boxes = bench::boxesShown();
            if (inTurn) ui::ScriptedDialogs::install();
        };
        std::vector<QString> ours, theirs;
        QStringList oursShown, theirsShown;
        side([&] { f->C_hapus_Click(); }, ours, oursShown);
        BareTakeOver bare(takeOverInputs(f));
        side([&] { bare.run(); }, theirs, theirsShown);
        const QString answers = inTurn ? QStringLiteral("answered in turn: ") : QStringLiteral("left unanswered: ");
        // Two questions at least (one of each answer when they are answered in turn), and the
        // closing message.
        if (oursShown.size() < 3) why = QStringLiteral("the register asks fewer than two duplicate questions");
        if (why.isEmpty()) why = bench::compareBoxes(oursShown, theirsShown);
        if (why.isEmpty()) why = bench::compareStored(ours, theirs);
        if (!why.isEmpty()) {
            why = answers + why;
            break;
        }
    }
    Session::boxes().clear();
    sys::Clock::install(nullptr);
    return why;
}

void BM_VotersTakeOver_Rukama(benchmark::State& state) {
    Session s(state, false);
    frm_isiDPT* f = entryForm();
    auto dpt = db::Database::open(dptPath());
    if (bench::differs(state, QStringLiteral("the take-over and the bare one"), compareTakeOver(f, *dpt))) return;
    long long written = 0;
    const bench::PeakMemory peak;
    for (auto _ : state) {
        state.PauseTiming();
        dpt->remove(QString::fromLatin1(Dpt::Table), {});
        s.boxes().clear();
        s.boxes().expectUnanswered(1000000);
        state.ResumeTiming();
        f->C_hapus_Click();
        state.PauseTiming();
        written = dpt->count(QString::fromLatin1(Dpt::Table));
        state.ResumeTiming();
    }
    state.counters["voters"] = double(written);
    peak.report(state);
}

void BM_VotersTakeOver_Sqlite(benchmark::State& state) {
    Session s(state, false);
    TakeOverInputs in;
    {
        frm_isiDPT* f = entryForm();
        in = takeOverInputs(f);
        auto dpt = db::Database::open(dptPath());
        const QString diff = compareTakeOver(f, *dpt);
        forms::unloadAll();
        ui::flushDeletedForms();
        if (bench::differs(state, QStringLiteral("the take-over and the bare one"), diff)) return;
    }
    BareTakeOver bare(in);
    auto dpt = db::Database::open(dptPath());
    long long written = 0;
    const bench::PeakMemory peak;
    for (auto _ : state) {
        state.PauseTiming();
        dpt->remove(QString::fromLatin1(Dpt::Table), {});
        s.boxes().clear();
        s.boxes().expectUnanswered(1000000);
        state.ResumeTiming();
        written = bare.run();
    }
    state.counters["voters"] = double(written);
    peak.report(state);
}

// ---- the entry form's look-ups over a full list

struct BareIndukAkir {
    BareIndukAkir()
        : q(dptPath(), ("SELECT max(CAST(" + col(Dpt::NoDaftar) + " AS INTEGER)) FROM \"PENDUDUK\" WHERE " +
                        col(Dpt::TPS) + " = ?1").c_str()) {}
    long long run() {
        q.bindText(1, QStringLiteral("7"));
        q.next();
        const long long n = q.integer(0) + 1;
        q.reset();
        return n;
    }
    Statement q;
};

QString compareIndukAkir(frm_isiDPT* f) {
    f->indukAkir();
    BareIndukAkir bare;
    const long long ours = f->txt_Induk->text().toLongLong(), theirs = bare.run();
    return ours == theirs && ours > 1 ? QString() : QStringLiteral("%1 against %2").arg(ours).arg(theirs);
}

void BM_VotersIndukAkir_Rukama(benchmark::State& state) {
    Session s(state, true);
    frm_isiDPT* f = entryForm();
    if (bench::differs(state, QStringLiteral("the next number and the bare one"), compareIndukAkir(f))) return;
    for (auto _ : state) {
        f->indukAkir();
        benchmark::DoNotOptimize(f->txt_Induk->text());
    }
}

void BM_VotersIndukAkir_Sqlite(benchmark::State& state) {
    Session s(state, true);
    if (bench::differs(state, QStringLiteral("the next number and the bare one"), compareIndukAkir(entryForm())))
        return;
    forms::unloadAll();
    ui::flushDeletedForms();
    BareIndukAkir bare;
    for (auto _ : state) benchmark::DoNotOptimize(bare.run());
}

// The duplicate check, bare: the voters of the NIK through its case-blind index (the exact
// comparison deciding), and with a birth date the voters born that day of the same name and
// place; the rows found.
struct BareCekData {
    BareCekData()
        : nik(dptPath(), ("SELECT rowid FROM \"PENDUDUK\" WHERE " + col(P::KTP) + " = ?1 COLLATE NOCASE AND " +
                          col(P::KTP) + " = ?1").c_str()),
          born(dptPath(), ("SELECT rowid FROM \"PENDUDUK\" WHERE " + col(P::TanggalLahir) + " = ?1 AND upper(" +
                           col(P::Nama) + ") = upper(?2) AND upper(" + col(P::TempatLahir) + ") = upper(?3)").c_str()) {}
    long long run(const QString& id, const QString& name, const QString& place, const QDate& date) {
        nik.bindText(1, id);
        long long n = nik.countAll();
        if (date.isValid()) {
            born.bindText(1, date.toString(Qt::ISODate));
            born.bindText(2, name);
            born.bindText(3, place);
            n += born.countAll();
        }
        return n;
    }
    Statement nik, born;
};

const QString kAbsentNik = QStringLiteral("3202109999999999");

// The entry of the bench (a NIK no voter holds) and one that a voter holds: ours tells as many
// duplicates as the bare statements find.
QString compareCekData(frm_isiDPT* f) {
    BareCekData bare;
    Statement first(dptPath(), ("SELECT " + col(P::KTP) + " FROM \"PENDUDUK\" ORDER BY rowid LIMIT 1").c_str());
    first.next();
    for (const QString& nik : {kAbsentNik, bench::columnText(first.st(), 0)}) {
        f->txt_KTP->setText(nik);
        f->TXT_NAMA->setText(QStringLiteral("TIDAK ADA"));
        Session::boxes().clear();
        Session::boxes().expectUnanswered(100);
        f->CEK_DATA();
        const long long ours = (long long)Session::boxes().boxes.size();
        const long long theirs = bare.run(nik, f->TXT_NAMA->text(), f->txt_tempatlhr->currentText(), f->txt_tgllhr->value());
        if (ours != theirs) return QStringLiteral("NIK %1: %2 told against %3 found").arg(nik).arg(ours).arg(theirs);
    }
    Session::boxes().clear();
    f->txt_KTP->setText(kAbsentNik);
    return {};
}

void BM_VotersCekData_Rukama(benchmark::State& state) {
    Session s(state, true);
    frm_isiDPT* f = entryForm();
    if (bench::differs(state, QStringLiteral("the duplicate check and the bare look-ups"), compareCekData(f))) return;
    for (auto _ : state) f->CEK_DATA();
}

void BM_VotersCekData_Sqlite(benchmark::State& state) {
    Session s(state, true);
    frm_isiDPT* f = entryForm();
    if (bench::differs(state, QStringLiteral("the duplicate check and the bare look-ups"), compareCekData(f))) return;
    const QString name = f->TXT_NAMA->text(), place = f->txt_tempatlhr->currentText();
    const QDate date = f->txt_tgllhr->value();
    forms::unloadAll();
    ui::flushDeletedForms();
    BareCekData bare;
    for (auto _ : state) benchmark::DoNotOptimize(bare.run(kAbsentNik, name, place, date));
}

// ---- the list window

FRM_CARITPS* openList() {
    forms::get<Menu_Utama>();
    auto* w = forms::get<FRM_CARITPS>();
    w->show();
    w->activate();
    return w;
}

// The list's grid columns by field, as the window shows them (the time of "jam rekam" alone).
const int kListFields[] = {Dpt::TPS, Dpt::NoDaftar, P::KTP, P::Nama, P::TempatLahir, P::TanggalLahir, Dpt::Umur,
                           P::JenisKelamin, P::Agama, P::Status, P::Alamat, P::RT, P::RW, P::Dukuh, P::Desa,
                           P::Kecamatan, P::Propinsi, P::KodePOS, P::Pendidikan, P::SekolahTerakhir, P::Pekerjaan,
                           P::TempatKerja, P::Suku, P::Kewargaan, P::NoSBKRI, P::SKGantiNama, P::NamaLama,
                           P::NoSKPPT, P::NoIndukAsing, P::KelainanKhusus, P::StatusTinggal, P::TinggalSekarang,
                           P::NamaBapak, P::NoIndukBapak, P::NoKTPBapak, P::AlamatBapak, P::NamaIbu, P::NIKIbu,
                           P::NoIndukIbu, P::AlamatIbu, P::PosisiDalamKK, P::FolderPhotoDanTTD, P::FilePhoto,
                           P::Pencatat, P::TglMasukDs, P::JamMasuk};

// The bare opening: the file opened (as the list opens it), the voters counted and the last
// `shown` of the key's order read as the grid shows them.
struct BareListOpen {
    explicit BareListOpen(long long shown)
        : file(dptPath()), count(file.h, "SELECT count(*) FROM \"PENDUDUK\""), last(file.h, sql(shown).c_str()) {}
    static std::string sql(long long shown) {
        std::string cols;
        for (int f : kListFields) cols += (cols.empty() ? "" : ", ") + col(f);
        return "SELECT " + cols + " FROM \"PENDUDUK\" ORDER BY " + col(Dpt::Kunci) + " COLLATE NOCASE DESC, rowid DESC LIMIT " +
               std::to_string(shown);
    }
    std::vector<QStringList> read(long long* rows) {
        count.next();
        *rows = count.integer(0);
        count.reset();
        std::vector<QStringList> out;
        while (last.next()) {
            QStringList r;
            for (size_t c = 0; c < std::size(kListFields); ++c) {
                const int f = kListFields[c];
                QString t = bench::gridText(last.st(), int(c), int(layouts::dpt().fields[size_t(f)].type));
                if (f == P::JamMasuk) {
                    const QString stored = bench::columnText(last.st(), int(c));
                    if (stored.size() >= 19) t = stored.mid(11, 8);
                }
                r << t;
            }
            out.insert(out.begin(), r);
        }
        last.reset();
        return out;
    }
    bench::Connection file;
    Statement count, last;
};

struct ListShown {
    bench::ShownRows rows;
    long long count = 0;
};

ListShown shownByList() {
    FRM_CARITPS* w = openList();
    ListShown s{bench::shownRows(w->DBGrid1), w->DBGrid1->rowCount()};
    w->unload();
    ui::flushDeletedForms();
    return s;
}

QString compareListOpen(const ListShown& ours) {
    BareListOpen bare((long long)ours.rows.rows.size());
    bench::PlainTable table(ours.rows.captions, ours.rows.widths, ours.rows.size);
    long long n = 0;
    table.open(bare.read(&n), QString::number(n));
    if (n != ours.count) return QStringLiteral("%1 voters counted against %2").arg(ours.count).arg(n);
    return bench::compareRows(ours.rows.rows, table.cells());
}

void BM_VotersListOpen_Rukama(benchmark::State& state) {
    Session s(state, true);
    sys::removeFile(FRM_CARITPS::markerFile());
    if (bench::differs(state, QStringLiteral("the list and the plain table"), compareListOpen(shownByList()))) return;
    for (auto _ : state) {
        FRM_CARITPS* w = openList();
        benchmark::DoNotOptimize(w->DBGrid1->rowCount());
        state.PauseTiming();
        w->unload();
        ui::flushDeletedForms();
        state.ResumeTiming();
    }
}

void BM_VotersListOpen_QTable(benchmark::State& state) {
    Session s(state, true);
    sys::removeFile(FRM_CARITPS::markerFile());
    const ListShown ours = shownByList();
    if (bench::differs(state, QStringLiteral("the list and the plain table"), compareListOpen(ours))) return;
    forms::unloadAll();
    ui::flushDeletedForms();
    for (auto _ : state) {
        bench::PlainTable table(ours.rows.captions, ours.rows.widths, ours.rows.size);
        auto bare = std::make_unique<BareListOpen>((long long)ours.rows.rows.size());
        long long n = 0;
        const auto rows = bare->read(&n);
        table.open(rows, QString::number(n));
        state.PauseTiming();
        table.close();
        bare.reset();   // closed with the window, as the list closes its file
        state.ResumeTiming();
    }
}

// The bare prefix search as a careful programmer does it over a list shown in the key's order:
// each voter's place in that order read once when the list opens (the list's cursor holds the
// same), the voters whose name begins with the prefix read from the name's index alone (their
// rowids), the one with the lowest place shown.
struct BarePrefix {
    BarePrefix()
        : c(dptPath()),
          hits(c.h, ("SELECT rowid FROM \"PENDUDUK\" WHERE " + col(P::Nama) + " >= ?1 COLLATE NOCASE AND " +
                     col(P::Nama) + " < ?2 COLLATE NOCASE").c_str()),
          row(c.h, ("SELECT " + col(P::KTP) + " FROM \"PENDUDUK\" WHERE rowid = ?1").c_str()) {
        Statement order(c.h, ("SELECT rowid FROM \"PENDUDUK\" ORDER BY " + col(Dpt::Kunci) + " COLLATE NOCASE, rowid").c_str());
        long long place = 0;
        while (order.next()) {
            const long long rowid = order.integer(0);
            if (rowid < 0) continue;
            if (size_t(rowid) >= placeOf.size()) placeOf.resize(size_t(rowid) + 1, -1);
            placeOf[size_t(rowid)] = place++;
        }
    }
    QString run(const QString& prefix) {
        long long best = -1, bestRow = 0;
        hits.bindPrefix(prefix);
        while (hits.next()) {
            const long long rowid = hits.integer(0);
            const long long place = rowid >= 0 && size_t(rowid) < placeOf.size() ? placeOf[size_t(rowid)] : -1;
            if (place >= 0 && (best < 0 || place < best)) {
                best = place;
                bestRow = rowid;
            }
        }
        hits.reset();
        if (best < 0) return {};
        sqlite3_bind_int64(row.st(), 1, bestRow);
        const QString nik = row.next() ? bench::columnText(row.st(), 0) : QString();
        row.reset();
        return nik;
    }
    bench::Connection c;
    Statement hits, row;
    std::vector<long long> placeOf;   // by rowid; -1 for none
};

QString comparePrefix(FRM_CARITPS* w, const Session& s) {
    BarePrefix bare;
    for (int i = 0; i < 20; ++i) {
        const QString prefix = s.reg->namePrefix[i].left(4);
        w->Txt_cari->setText(prefix);
        w->cariAwal();
        const QString ours = w->hasCurrent() ? w->dt_penduduk()->text(P::KTP) : QString();
        const QString theirs = bare.run(prefix);
        if (ours != theirs || ours.isEmpty()) return QStringLiteral("\"%1\" finds %2 against %3").arg(prefix, ours, theirs);
    }
    return {};
}

void BM_VotersPrefix_Rukama(benchmark::State& state) {
    Session s(state, true);
    FRM_CARITPS* w = openList();   // default column: the name
    if (bench::differs(state, QStringLiteral("the search and the bare range"), comparePrefix(w, s))) return;
    int i = 0;
    for (auto _ : state) {
        w->Txt_cari->setText(s.reg->namePrefix[i++ % s.reg->namePrefix.size()].left(4));
        w->cariAwal();
        if (!w->hasCurrent()) state.SkipWithError("no match");
    }
}

void BM_VotersPrefix_Sqlite(benchmark::State& state) {
    Session s(state, true);
    if (bench::differs(state, QStringLiteral("the search and the bare range"), comparePrefix(openList(), s))) return;
    forms::unloadAll();
    ui::flushDeletedForms();
    BarePrefix bare;
    int i = 0;
    for (auto _ : state)
        if (bare.run(s.reg->namePrefix[i++ % s.reg->namePrefix.size()].left(4)).isEmpty())
            state.SkipWithError("no match");
}

// What the word search left in show.mdb: the NIKs in stored order.
QStringList wordHits() {
    Statement all(QDir::current().filePath(QStringLiteral("show.mdb")),
                  ("SELECT " + col(P::KTP) + " FROM \"Template Penduduk\" ORDER BY rowid").c_str());
    QStringList out;
    while (all.next()) out << bench::columnText(all.st(), 0);
    return out;
}

// The bare word search: twelve passes, each reading the voters whose name holds the word at
// that place in the list's order and writing them into show.mdb, in one transaction.
struct BareWord {
    explicit BareWord(const QString& typed) : typed(typed), word(typed.trimmed().toUpper()) {
        const std::string c = "CAST(" + col(P::Nama) + " AS TEXT)";
        h = bench::openBare(QDir::current().filePath(QStringLiteral("show.mdb")));
        sqlite3_exec(h, ("ATTACH DATABASE '" + dptPath().toStdString() + "' AS dpt").c_str(), nullptr, nullptr, nullptr);
        std::string marks;
        for (int i = 0; i <= P::TandaCek; ++i) marks += i ? ",?" : "?";
        pass = std::make_unique<Statement>(h, ("SELECT * FROM dpt.\"PENDUDUK\" WHERE " + c + " IS NOT NULL AND upper(substr(" +
                                               c + ", ?1, ?2)) = ?3 ORDER BY " + col(Dpt::Kunci) + " COLLATE NOCASE, rowid")
                                                  .c_str());
        write = std::make_unique<Statement>(h, ("INSERT INTO main.\"Template Penduduk\" VALUES (" + marks + ")").c_str());
    }
    ~BareWord() {
        pass.reset();
        write.reset();
        sqlite3_close(h);
    }
    long long run() {
        sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
        long long hits = 0;
        for (int p = 1; p <= 12; ++p) {
            sqlite3_bind_int(pass->st(), 1, p);
            sqlite3_bind_int(pass->st(), 2, int(typed.size()));
            pass->bindText(3, word);
            while (pass->next()) {
                for (int i = 0; i <= P::TandaCek; ++i)
                    sqlite3_bind_value(write->st(), i + 1, sqlite3_column_value(pass->st(), i));
                write->exec();
                ++hits;
            }
            pass->reset();
        }
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
        return hits;
    }
    void empty() { sqlite3_exec(h, "DELETE FROM main.\"Template Penduduk\"", nullptr, nullptr, nullptr); }
    QString typed, word;
    sqlite3* h = nullptr;
    std::unique_ptr<Statement> pass, write;
};

void wordOurs(const QString& word) {
    FRM_CARITPS* w = openList();
    w->Txt_cari->setText(word);
    w->Command3_Click();
}

void closeWord() {
    forms::unload<FRM_CARITPS>();
    if (ui::Form* b = forms::findNamed("Frm_Carikata")) b->unload();
    ui::flushDeletedForms();
}

// Both sides leave the same voters in show.mdb, in the same order.
QString compareWord(const QString& word) {
    auto show = db::Database::open(QDir::current().filePath(QStringLiteral("show.mdb")));
    show->remove(QString::fromLatin1(TemplatePenduduk::Table), {});
    wordOurs(word);
    const QStringList ours = wordHits();
    closeWord();
    show->remove(QString::fromLatin1(TemplatePenduduk::Table), {});
    BareWord bare(word);
    bare.run();
    const QStringList theirs = wordHits();
    bare.empty();
    if (ours.isEmpty()) return QStringLiteral("no hit");
    return ours == theirs ? QString() : QStringLiteral("%1 hits against %2").arg(ours.size()).arg(theirs.size());
}

void BM_VotersWord_Rukama(benchmark::State& state) {
    Session s(state, true);
    const QString word = s.reg->namePrefix[0].left(4);
    if (bench::differs(state, QStringLiteral("the word search and the bare passes"), compareWord(word))) return;
    FRM_CARITPS* w = openList();
    auto show = db::Database::open(QDir::current().filePath(QStringLiteral("show.mdb")));
    long long hits = 0;
    for (auto _ : state) {
        w->Txt_cari->setText(word);
        w->Command3_Click();
        state.PauseTiming();
        hits = w->lastWordHits;
        closeWord();
        show->remove(QString::fromLatin1(TemplatePenduduk::Table), {});
        w = openList();
        state.ResumeTiming();
    }
    state.counters["hits"] = double(hits);
}

void BM_VotersWord_Sqlite(benchmark::State& state) {
    Session s(state, true);
    const QString word = s.reg->namePrefix[0].left(4);
    if (bench::differs(state, QStringLiteral("the word search and the bare passes"), compareWord(word))) return;
    BareWord bare(word);
    long long hits = 0;
    for (auto _ : state) {
        hits = bare.run();
        state.PauseTiming();
        bare.empty();
        state.ResumeTiming();
    }
    state.counters["hits"] = double(hits);
}

// ---- re-order, workbooks, deletion

// The keys of every voter in stored order.
QStringList listKeys() {
    Statement keys(dptPath(), ("SELECT " + col(Dpt::Kunci) + " FROM \"PENDUDUK\" ORDER BY rowid").c_str());
    QStringList out;
    while (keys.next()) out << bench::columnText(keys.st(), 0);
    return out;
}

struct BareSort {
    BareSort()
        : update(dptPath(), ("UPDATE \"PENDUDUK\" SET " + col(Dpt::Kunci) + " = substr(coalesce(" + col(Dpt::TPS) +
                             ", '') || coalesce(" + col(P::KTP) + ", '') || coalesce(" + col(Dpt::NoDaftar) +
                             ", ''), 1, 50)").c_str()) {}
    void run() {
        sqlite3* h = sqlite3_db_handle(update.st());
        sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
        update.exec();
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    }
    Statement update;
};

// Both sides write the same keys for "Urut TPS+NIK"; the list's own keys are written back.
QString compareSort(db::Database& dpt) {
    const QStringList before = listKeys();
    voters::rewriteListKeys(dpt, 1);
    const QStringList ours = listKeys();
    {
        BareSort bare;
        bare.run();
    }
    const QStringList theirs = listKeys();
    fillVoters(dpt);
    if (listKeys() != before) return QStringLiteral("the list's keys were not written back");
    return ours == theirs ? QString() : QStringLiteral("the keys differ");
}

void BM_VotersSort_Rukama(benchmark::State& state) {
    Session s(state, true);
    auto dpt = db::Database::open(dptPath());
    if (bench::differs(state, QStringLiteral("the re-order and the bare update"), compareSort(*dpt))) return;
    for (auto _ : state) benchmark::DoNotOptimize(voters::rewriteListKeys(*dpt, 1));
    fillVoters(*dpt);
}

void BM_VotersSort_Sqlite(benchmark::State& state) {
    Session s(state, true);
    auto dpt = db::Database::open(dptPath());
    if (bench::differs(state, QStringLiteral("the re-order and the bare update"), compareSort(*dpt))) return;
    {
        BareSort bare;
        for (auto _ : state) bare.run();
    }
    fillVoters(*dpt);
}

// "1.234": a whole number grouped by dots, nothing for 0 (the list's "#,#").
std::string grouped(long long n) {
    if (n == 0) return {};
    std::string digits = std::to_string(n), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += '.';
        out += digits[i];
    }
    return out;
}

// A workbook made by libxlsxwriter in its constant-memory mode, its first sheet named.
struct Book {
    Book(const QString& path, const QString& tmpdir, const char* sheetName)
        : tmp(QFile::encodeName(tmpdir)), file(QFile::encodeName(path)) {
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        options.tmpdir = const_cast<char*>(tmp.constData());
        book = workbook_new_opt(file.constData(), &options);
        sheet = workbook_add_worksheet(book, sheetName);
        ruled = workbook_add_format(book);
        format_set_border(ruled, LXW_BORDER_THIN);
        format_set_num_format(ruled, "@");
        bold = workbook_add_format(book);
        format_set_bold(bold);
    }
    // The rows above the data as our workbook holds them.
    void head(const bench::Cells& rows) {
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c)
                if (rows[r][c].isValid())
                    worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c), rows[r][c].toString().toUtf8().constData(),
                                           nullptr);
    }
    void text(lxw_row_t r, lxw_col_t c, const std::string& t, lxw_format* f = nullptr) {
        if (!t.empty()) worksheet_write_string(sheet, r, c, t.c_str(), f);
        else if (f) worksheet_write_blank(sheet, r, c, f);
    }
    bool close() { return workbook_close(book) == LXW_NO_ERROR; }
    QByteArray tmp, file;
    lxw_workbook* book;
    lxw_worksheet* sheet;
    lxw_format *ruled, *bold;
};

// The list of every station, bare: the voters in the key's order read by one statement and
// written from row 16 (number, NIK, name with titles, place and birth date, age, marital letter,
// sex in the L or P column, the address line), then the notes block with the counts.
struct BareSemua {
    BareSemua()
        : rows(dptPath(), ("SELECT " + col(P::KTP) + ", " + col(P::Nama) + ", " + col(P::GelarDepan) + ", " +
                           col(P::GelarBelakang) + ", " + col(P::TempatLahir) + ", " + col(P::TanggalLahir) + ", " +
                           col(Dpt::Umur) + ", " + col(P::Status) + ", " + col(P::JenisKelamin) + ", " + col(P::Dukuh) +
                           ", " + col(P::RT) + ", " + col(P::RW) + " FROM \"PENDUDUK\" ORDER BY " + col(Dpt::Kunci) +
                           " COLLATE NOCASE, rowid").c_str()) {}
    long long run(const bench::Cells& head, const QString& term, const QString& path, const QString& tmpdir) {
        Book b(path, tmpdir, "TPS");
        b.head(head);
        const std::string dukuh = term.toStdString();
        long long n = 0, counts[3] = {0, 0, 0}, men = 0, women = 0;
        lxw_row_t r = 15;
        const auto t = [&](int c) {
            const char* v = reinterpret_cast<const char*>(sqlite3_column_text(rows.st(), c));
            return std::string(v ? v : "");
        };
        const auto upper = [](std::string s) {
            for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
            return s;
        };
        while (rows.next()) {
            ++n;
            b.text(r, 0, grouped(n), b.ruled);
            b.text(r, 1, t(0), b.ruled);
            std::string name = upper(t(1));
            if (!t(3).empty()) name += ", " + t(3);
            if (!t(2).empty()) name = t(2) + " " + name;
            b.text(r, 2, name, b.ruled);
            std::string born = t(5);
            if (born.size() >= 10 && born[4] == '-' && born[7] == '-')
                born = born.substr(8, 2) + "-" + born.substr(5, 2) + "-" + born.substr(0, 4);
            b.text(r, 3, upper(t(4)) + "," + born, b.ruled);
            b.text(r, 4, t(6), b.ruled);
            const std::string status = t(7);
            std::string letter;
            if (!status.empty()) {
                const char c = char(std::toupper(static_cast<unsigned char>(status[0])));
                letter = c == 'K' ? "S" : c == 'C' || c == 'J' || c == 'D' ? "P" : std::string(1, c);
                const int group = c == 'B' ? 0 : c == 'K' || c == 'S' ? 1 : c == 'C' || c == 'J' || c == 'D' || c == 'P' ? 2 : -1;
                if (group >= 0) ++counts[group];
            }
            b.text(r, 5, letter, b.ruled);
            const std::string sex = t(8);
            if (sex == "L") {
                b.text(r, 6, sex, b.ruled);
                b.text(r, 7, {}, b.ruled);
                ++men;
            } else {
                b.text(r, 6, {}, b.ruled);
                b.text(r, 7, upper(sex), b.ruled);
                ++women;
            }
            b.text(r, 8, upper(dukuh + " " + t(9) + ", RT" + t(10) + " RW" + t(11)), b.ruled);
            ++r;
        }
        rows.reset();
        r += 4;
        const auto count = [&](long long v) { return grouped(v) + " orang"; };
        b.text(r++, 0, "Catatan :");
        b.text(r++, 0, "Status Perkawinan", b.bold);
        b.text(r, 1, "B = Belum Nikah ");
        b.text(r++, 2, count(counts[0]));
        b.text(r, 1, "S = Sudah Nikah ");
        b.text(r++, 2, count(counts[1]));
        b.text(r, 1, "P = Pernah Nikah ");
        b.text(r++, 2, count(counts[2]));
        b.text(r, 1, "JUMLAH");
        b.text(r++, 2, count(counts[0] + counts[1] + counts[2]));
        b.text(r++, 0, "Jenis Kelamin", b.bold);
        b.text(r, 1, "L = Laki - laki");
        b.text(r++, 2, count(men));
        b.text(r, 1, "P = Perempuan");
        b.text(r++, 2, count(women));
        b.text(r, 1, "JUMLAH");
        b.text(r++, 2, count(men + women));
        return b.close() ? n : -1;
    }
    Statement rows;
};

voters::StationList everyStation() {
    voters::StationList list;
    list.typed = QStringLiteral("SEMUA");
    list.istilahDukuh = QStringLiteral("Dukuh");
    return list;
}

// Our workbook and the bare one, each written once and read back: every cell the same. `head`
// gets our rows above the data.
QString compareSemua(db::Database& dpt, const QString& barePath, const QString& tmp, bench::Cells* head) {
    const voters::Result r = voters::writeStationList(dpt, everyStation());
    if (!r.message.isEmpty()) return r.message;
    const bench::Cells ours = bench::sheetCells(r.path, QStringLiteral("TPS"));
    QFile::remove(r.path);
    if (ours.size() < 16) return QStringLiteral("our workbook has %1 rows").arg(ours.size());
    head->assign(ours.begin(), ours.begin() + 15);
    BareSemua bare;
    bare.run(*head, everyStation().istilahDukuh, barePath, tmp);
    return bench::compareCells(ours, bench::sheetCells(barePath, QStringLiteral("TPS")));
}

void BM_VotersSemua_Rukama(benchmark::State& state) {
    Session s(state, true);
    auto dpt = db::Database::open(dptPath());
    {
        QTemporaryDir dir;
        bench::Cells head;
        if (bench::differs(state, QStringLiteral("the workbook and the bare one"),
                           compareSemua(*dpt, dir.filePath(QStringLiteral("bare.xlsx")), dir.path(), &head)))
            return;
    }
    for (auto _ : state) {
        const voters::Result r = voters::writeStationList(*dpt, everyStation());
        if (!r.message.isEmpty()) state.SkipWithError(r.message.toStdString().c_str());
        state.PauseTiming();
        QFile::remove(r.path);
        state.ResumeTiming();
    }
}

void BM_VotersSemua_Xlsxwriter(benchmark::State& state) {
    Session s(state, true);
    auto dpt = db::Database::open(dptPath());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bare.xlsx"));
    bench::Cells head;
    if (bench::differs(state, QStringLiteral("the workbook and the bare one"), compareSemua(*dpt, path, dir.path(), &head)))
        return;
    BareSemua bare;
    for (auto _ : state)
        if (bare.run(head, everyStation().istilahDukuh, path, dir.path()) != s.rows) state.SkipWithError("rows differ");
}

// The recap, bare: the stations and sexes read in stored order by one statement, counted per
// run of a station, written under the heading with their running numbers and the total row.
struct BareRecap {
    BareRecap()
        : rows(dptPath(), ("SELECT " + col(Dpt::TPS) + ", " + col(P::JenisKelamin) +
                           " FROM \"PENDUDUK\" ORDER BY rowid").c_str()) {}
    long long run(const bench::Cells& head, const QString& path, const QString& tmpdir) {
        struct Run {
            std::string station;
            long long men = 0, women = 0;
        };
        std::vector<Run> runs;
        while (rows.next()) {
            const char* t = reinterpret_cast<const char*>(sqlite3_column_text(rows.st(), 0));
            const std::string station = t ? t : "";
            if (runs.empty() || runs.back().station != station) runs.push_back({station});
            const char* sex = reinterpret_cast<const char*>(sqlite3_column_text(rows.st(), 1));
            if (sex && std::string(sex) == "L") ++runs.back().men;
            else ++runs.back().women;
        }
        rows.reset();
        if (runs.empty()) runs.push_back({});
        Book b(path, tmpdir, "REKAP");
        b.head(head);
        const char* heads[] = {"NO", "TPS", "LAKI-LAKI", "PEREMPUAN", "JUMLAH"};
        for (lxw_col_t c = 0; c < 5; ++c) b.text(5, c, heads[c], b.ruled);
        const auto count = [&](long long v) { return grouped(v) + " orang"; };
        lxw_row_t r = 6;
        long long men = 0, women = 0;
        for (size_t i = 0; i < runs.size(); ++i, ++r) {
            worksheet_write_number(b.sheet, r, 0, double(i + 1), b.ruled);
            b.text(r, 1, runs[i].station, b.ruled);
            b.text(r, 2, count(runs[i].men), b.ruled);
            b.text(r, 3, count(runs[i].women), b.ruled);
            b.text(r, 4, count(runs[i].men + runs[i].women), b.ruled);
            men += runs[i].men;
            women += runs[i].women;
        }
        b.text(r, 0, {}, b.ruled);
        b.text(r, 1, "JUMLAH", b.ruled);
        b.text(r, 2, count(men), b.ruled);
        b.text(r, 3, count(women), b.ruled);
        b.text(r, 4, count(men + women), b.ruled);
        return b.close() ? (long long)runs.size() : -1;
    }
    Statement rows;
};

QString compareRecap(db::Database& dpt, const QString& barePath, const QString& tmp, bench::Cells* head) {
    const voters::Result r = voters::writeRecap(dpt, {});
    if (!r.message.isEmpty()) return r.message;
    const bench::Cells ours = bench::sheetCells(r.path, QStringLiteral("REKAP"));
    QFile::remove(r.path);
    if (ours.size() < 7) return QStringLiteral("our workbook has %1 rows").arg(ours.size());
    head->assign(ours.begin(), ours.begin() + 5);
    BareRecap bare;
    bare.run(*head, barePath, tmp);
    return bench::compareCells(ours, bench::sheetCells(barePath, QStringLiteral("REKAP")));
}

void BM_VotersRecap_Rukama(benchmark::State& state) {
    Session s(state, true);
    auto dpt = db::Database::open(dptPath());
    {
        QTemporaryDir dir;
        bench::Cells head;
        if (bench::differs(state, QStringLiteral("the recap and the bare one"),
                           compareRecap(*dpt, dir.filePath(QStringLiteral("bare.xlsx")), dir.path(), &head)))
            return;
    }
    for (auto _ : state) {
        const voters::Result r = voters::writeRecap(*dpt, {});
        if (!r.message.isEmpty()) state.SkipWithError(r.message.toStdString().c_str());
        state.PauseTiming();
        QFile::remove(r.path);
        state.ResumeTiming();
    }
}

void BM_VotersRecap_Xlsxwriter(benchmark::State& state) {
    Session s(state, true);
    auto dpt = db::Database::open(dptPath());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bare.xlsx"));
    bench::Cells head;
    if (bench::differs(state, QStringLiteral("the recap and the bare one"), compareRecap(*dpt, path, dir.path(), &head)))
        return;
    BareRecap bare;
    for (auto _ : state)
        if (bare.run(head, path, dir.path()) < 1) state.SkipWithError("not written");
}

// Both sides leave the list empty.
QString compareDelete(db::Database& dpt) {
    auto* h = forms::get<frm_hapusdpt>();
    h->hapusdpt();
    h->unload();
    ui::flushDeletedForms();
    const long long ours = dpt.count(QString::fromLatin1(Dpt::Table));
    fillVoters(dpt);
    sqlite3* b = bench::openBare(dptPath());
    sqlite3_exec(b, "BEGIN; DELETE FROM \"PENDUDUK\"; COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(b);
    const long long theirs = dpt.count(QString::fromLatin1(Dpt::Table));
    fillVoters(dpt);
    return ours == 0 && theirs == 0 ? QString() : QStringLiteral("%1 voters left against %2").arg(ours).arg(theirs);
}

void BM_VotersDelete_Rukama(benchmark::State& state) {
    Session s(state, true);
    auto dpt = db::Database::open(dptPath());
    if (bench::differs(state, QStringLiteral("the deletion and the bare delete"), compareDelete(*dpt))) return;
    for (auto _ : state) {
        state.PauseTiming();
        if (dpt->count(QString::fromLatin1(Dpt::Table)) == 0) fillVoters(*dpt);
        auto* h = forms::get<frm_hapusdpt>();
        state.ResumeTiming();
        h->hapusdpt();
        state.PauseTiming();
        h->unload();
        ui::flushDeletedForms();
        state.ResumeTiming();
    }
    fillVoters(*dpt);
}

void BM_VotersDelete_Sqlite(benchmark::State& state) {
    Session s(state, true);
    auto dpt = db::Database::open(dptPath());
    if (bench::differs(state, QStringLiteral("the deletion and the bare delete"), compareDelete(*dpt))) return;
    sqlite3* h = bench::openBare(dptPath());
    for (auto _ : state) {
        state.PauseTiming();
        if (dpt->count(QString::fromLatin1(Dpt::Table)) == 0) fillVoters(*dpt);
        state.ResumeTiming();
        sqlite3_exec(h, "BEGIN; DELETE FROM \"PENDUDUK\"; COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_close(h);
    fillVoters(*dpt);
}

}  // namespace

#define VOTERS_ONCE(fn) BENCHMARK(fn)->Arg(bench::sized(100000))->Iterations(3)->Unit(benchmark::kMillisecond)
#define VOTERS_MANY(fn) BENCHMARK(fn)->Arg(bench::sized(100000))->Unit(benchmark::kMicrosecond)
VOTERS_ONCE(BM_VotersTakeOver_Rukama);
VOTERS_ONCE(BM_VotersTakeOver_Sqlite);
VOTERS_MANY(BM_VotersIndukAkir_Rukama);
VOTERS_MANY(BM_VotersIndukAkir_Sqlite);
VOTERS_MANY(BM_VotersCekData_Rukama);
VOTERS_MANY(BM_VotersCekData_Sqlite);
VOTERS_MANY(BM_VotersListOpen_Rukama);
VOTERS_MANY(BM_VotersListOpen_QTable);
VOTERS_MANY(BM_VotersPrefix_Rukama);
VOTERS_MANY(BM_VotersPrefix_Sqlite);
VOTERS_ONCE(BM_VotersWord_Rukama);
VOTERS_ONCE(BM_VotersWord_Sqlite);
VOTERS_ONCE(BM_VotersSort_Rukama);
VOTERS_ONCE(BM_VotersSort_Sqlite);
VOTERS_ONCE(BM_VotersSemua_Rukama);
VOTERS_ONCE(BM_VotersSemua_Xlsxwriter);
VOTERS_ONCE(BM_VotersRecap_Rukama);
VOTERS_ONCE(BM_VotersRecap_Xlsxwriter);
VOTERS_ONCE(BM_VotersDelete_Rukama);
VOTERS_ONCE(BM_VotersDelete_Sqlite);
