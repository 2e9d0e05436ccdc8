#include "reports/MutasiCount.h"

#include "common/Layouts.h"
#include "common/LayoutsLookup.h"
#include "common/LayoutsMonthly.h"
#include "platform/db/Database.h"
#include "platform/db/StatementReader.h"

#include <QDateTime>
#include <QTime>

#include <string>
#include <string_view>
#include <unordered_map>

namespace mutasi {

namespace {

const QString kL = QStringLiteral("L");
const QString kWni = QStringLiteral("WNI");

QString text(const QVariant& v) { return db::asText(v); }

bool firstIsL(const QString& sex) { return sex.left(1).toUpper() == kL; }

// The year of a stored date ("YYYY-MM-DD..."), none when it holds no date.
std::optional<int> yearOf(const QVariant& v) {
    if (v.typeId() == QMetaType::QDate) {
        const QDate d = v.toDate();
        return d.isValid() ? std::optional<int>(d.year()) : std::nullopt;
    }
    const QString s = text(v).trimmed();
    if (s.size() < 10) return std::nullopt;
    const QDate d = QDate::fromString(s.left(10), Qt::ISODate);
    return d.isValid() ? std::optional<int>(d.year()) : std::nullopt;
}

QDate dateOf(const QVariant& v) {
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    return QDate::fromString(text(v).trimmed().left(10), Qt::ISODate);
}

QTime timeOf(const QVariant& v) {
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().time();
    if (v.typeId() == QMetaType::QTime) return v.toTime();
    QString s = text(v).trimmed();
    const int gap = std::max(s.lastIndexOf(u' '), s.lastIndexOf(u'T'));
    if (gap >= 0) s = s.mid(gap + 1);
    QTime t = QTime::fromString(s, QStringLiteral("HH:mm:ss"));
    if (!t.isValid()) t = QTime::fromString(s, QStringLiteral("H:mm:ss"));
    if (!t.isValid()) t = QTime::fromString(s, QStringLiteral("HH:mm"));
    return t;
}

QString columnList(const db::Database& d, const QString& table, std::initializer_list<int> fields) {
    const db::TableLayout l = d.layout(table);
    QStringList names;
    for (int f : fields) names << db::quotedName(l.at(f).name);
    return names.join(QLatin1Char(','));
}

// One register of the event list.
struct Pass {
    const char* table;
    int dateField, timeField;
    QChar digit;
    const char* letter;
    int manFlag, womanFlag;
    int cut;   // key length kept; 0 all
};

const Pass kPasses[] = {
    {Kelahiran::Table, Kelahiran::TglRekam, Kelahiran::JamRekam, u'1', "L", MutasiEvent::LahirL,
     MutasiEvent::LahirP, 0},
    {Meninggal::Table, Meninggal::TglRekam, Meninggal::JamRekam, u'2', "M", MutasiEvent::MatiL,
     MutasiEvent::MatiP, 0},
    {Pendatang::Table, Pendatang::TglRekam, Pendatang::JamRekam, u'3', "D", MutasiEvent::DatangL,
     MutasiEvent::DatangP, 0},
    {Pindah::Table, Pindah::TglRekam, Pindah::JamRekam, u'4', "P", MutasiEvent::PindahL,
     MutasiEvent::PindahP, 50},
};

// Where a birth row keeps what the event list holds at 33-54 (-1: nothing).
int birthSource(int target) {
    switch (target) {
    case Penduduk::KelainanKhusus: return Kelahiran::Kelainan;
    case Penduduk::NamaBapak: return Kelahiran::NamaBapak;
    case Penduduk::NoIndukBapak: return Kelahiran::NoIndukBapak;
    case Penduduk::NoKTPBapak: return Kelahiran::NIKBapak;
    case Penduduk::AlamatBapak: return Kelahiran::AlamatBapak;
    case Penduduk::NamaIbu: return Kelahiran::NamaIbu;
    case Penduduk::NIKIbu: return Kelahiran::NIKIbu;
    case Penduduk::NoIndukIbu: return Kelahiran::NoIndukIbu;
    case Penduduk::AlamatIbu: return Kelahiran::AlamatIbu;
    case Penduduk::PosisiDalamKK: return Kelahiran::PosisiDalamKK;
    case Penduduk::FolderPhotoDanTTD: return Kelahiran::FolderPhoto;
    case Penduduk::FilePhoto: return Kelahiran::FilePhoto;
    case Penduduk::TglMasukDs: return Kelahiran::TglRekam;
    case Penduduk::JamMasuk: return Kelahiran::JamRekam;
    case Penduduk::Pencatat: return Kelahiran::Pencatat;
    case Penduduk::FileTTD: return Kelahiran::FileTTD;
    default: return target <= Kelahiran::TempatBersalin ? target : -1;
    }
}

}  // namespace

const QStringList& periodNames() {
    static const QStringList names = {
        QStringLiteral("Setahun"), QStringLiteral("Januari"),   QStringLiteral("Februari"),
        QStringLiteral("Maret"),   QStringLiteral("April"),     QStringLiteral("Mei"),
        QStringLiteral("Juni"),    QStringLiteral("Juli"),      QStringLiteral("Agustus"),
        QStringLiteral("September"), QStringLiteral("Oktober"), QStringLiteral("Nopember"),
        QStringLiteral("Desember")};
    return names;
}

QDate Period::first() const { return QDate(year, index == 0 ? 1 : index, 1); }
QDate Period::last() const {
    return index == 0 ? QDate(year, 12, 31) : first().addMonths(1).addDays(-1);
}

std::optional<Period> periodOf(int index, const QString& yearText, QString* refusal) {
    const QString y = yearText.trimmed();
    bool digits = y.size() == 4;
    for (QChar c : y) digits = digits && c.isDigit() && c.unicode() < 128;
    if (index < 0 || index > 12) {
        if (refusal) *refusal = QStringLiteral("Pilih dulu bulan laporan (atau Setahun)");
        return std::nullopt;
    }
    if (!digits || y.toInt() < 1) {
        if (refusal) *refusal = QStringLiteral("Tahun laporan harus empat angka, misalnya 2010");
        return std::nullopt;
    }
    return Period{index, y.toInt()};
}

QString rowKey(const QVariant& date, const QVariant& time, QChar digit, const QString& induk, int cut) {
    QString key;
    const QDate d = dateOf(date);
    if (d.isValid()) key += d.toString(QStringLiteral("yyyyMMdd"));
    const QTime t = timeOf(time);
    if (t.isValid()) key += t.toString(QStringLiteral("HHmmss"));
    key += digit;
    key += induk;
    return cut > 0 ? key.left(cut) : key;
}

std::vector<EventRow> eventList(const db::Database& penduduk, const Period& p, const Progress& progress,
                                const std::function<void(int)>& passEnded) {
    std::vector<EventRow> out;
    const QDate end = p.last().addDays(1);
    int passes = 0;
    for (const Pass& pass : kPasses) {
        const QString table = QString::fromUtf8(pass.table);
        const db::Rows rows = penduduk.select(
            table, {{pass.dateField, db::Op::Ge, p.first()}, {pass.dateField, db::Op::Lt, end}});
        const bool birth = pass.digit == u'1';
        long long done = 0;
        for (const db::Row& r : rows) {
            if (progress) progress(int(++done * 100 / qMax<long long>(1, (long long)rows.size())));
            // A stamp that holds no date belongs to no period.
            if (!dateOf(r[pass.dateField]).isValid()) continue;
            EventRow e(MutasiEvent::FieldCount);
            e[MutasiEvent::Kunci] = rowKey(r[pass.dateField], r[pass.timeField], pass.digit,
                                           text(r[Penduduk::NoInduk]), pass.cut);
            for (int f = Penduduk::NoInduk; f <= Penduduk::FileTTD; ++f) {
                const int from = birth ? birthSource(f) : f;
                if (from >= 0) e[f] = r[from];
            }
            e[MutasiEvent::Kejadian] = QString::fromUtf8(pass.letter);
            e[text(r[Penduduk::JenisKelamin]) == kL ? pass.manFlag : pass.womanFlag] = 1;
            out.push_back(std::move(e));
        }
        if (passEnded) passEnded(++passes);
    }
    return out;
}

Lists listsOf(const db::Database& setting) {
    Lists l;
    for (const auto& r : setting.select(QString::fromUtf8(lookup::Pekerjaan::Table)))
        l.pekerjaan << text(r[lookup::Pekerjaan::Nama]);
    for (const auto& r : setting.select(QString::fromUtf8(lookup::Agama::Table)))
        l.agama << text(r[lookup::Agama::Nama]);
    for (const auto& r : setting.select(QString::fromUtf8(lookup::Sekolah::Table)))
        l.sekolah << text(r[lookup::Sekolah::Nama]);
    const auto s = setting.select(QString::fromUtf8(Setingan::Table), {}, {}, 1);
    if (!s.empty()) l.headPosition = text(s.front()[Setingan::PosisiKepalaKeluarga]);
    return l;
}

int ageBand(std::optional<int> age) {
    if (!age) return 7;
    const int a = *age;
    return a < 5 ? 1 : a < 7 ? 2 : a < 14 ? 3 : a < 18 ? 4 : a < 22 ? 5 : a < 46 ? 6 : 7;
}

int ageGroup(std::optional<int> age) {
    if (!age || *age >= 70) return 15;
    return *age <= 4 ? 1 : *age / 5 + 1;
}

namespace {

// Text as stored, as a key of the caches below.
struct Bytes {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <class T>
using ByText = std::unordered_map<std::string, T, Bytes, std::equal_to<>>;

// What a stored text means to a count, worked out the first time the text is met: a register
// repeats a few hundred occupations, religions and sexes in every row, and each is turned to
// upper case and looked up once, not once a row.
template <class T, class Make>
const T& meaning(ByText<T>& known, std::string_view stored, Make make) {
    auto it = known.find(stored);
    if (it == known.end()) it = known.emplace(std::string(stored), make(QString::fromUtf8(stored.data(), qsizetype(stored.size())))).first;
    return it->second;
}

bool digit(char c) { return c >= '0' && c <= '9'; }

// yearOf of a stored text: "YYYY-MM-DD" at its start read by hand, any other shape the slow way.
std::optional<int> storedYear(std::string_view s) {
    if (s.size() >= 10 && digit(s[0]) && digit(s[1]) && digit(s[2]) && digit(s[3]) && s[4] == '-' &&
        digit(s[5]) && digit(s[6]) && s[7] == '-' && digit(s[8]) && digit(s[9])) {
        const int y = (s[0] - '0') * 1000 + (s[1] - '0') * 100 + (s[2] - '0') * 10 + (s[3] - '0');
        const int m = (s[5] - '0') * 10 + (s[6] - '0'), d = (s[8] - '0') * 10 + (s[9] - '0');
        return QDate::isValid(y, m, d) ? std::optional<int>(y) : std::nullopt;
    }
    return yearOf(QString::fromUtf8(s.data(), qsizetype(s.size())));
}

}  // namespace

RegisterCounts countRegister(const db::Database& penduduk, const Lists& lists, int reportYear,
                             int thisYear, const Progress& progress) {
    RegisterCounts c;
    // Each value's category rows (a value the list holds twice counts in both).
    QHash<QString, QList<int>> kerja, agama, didik;
    for (int i = 0; i < lists.pekerjaan.size(); ++i) {
        c.pekerjaan.push_back({lists.pekerjaan[i], {}});
        kerja[lists.pekerjaan[i].toUpper()] << i;
    }
    for (int i = 0; i < lists.agama.size(); ++i) {
        c.agama.push_back({lists.agama[i], {}});
        agama[lists.agama[i].trimmed().toUpper()] << i;
    }
    for (int i = 0; i < lists.sekolah.size(); ++i) {
        c.sekolah.push_back({lists.sekolah[i], 0, 0});
        didik[lists.sekolah[i].toUpper()] << i;
    }
    const QString firstSekolah = lists.sekolah.isEmpty() ? QString() : lists.sekolah.front().toUpper();

    // The meanings of the stored texts, each text worked out once.
    struct Sex {
        bool tallyMan;   // first letter "L" in any case
        bool upperL;     // the whole field "L" in any case
        bool exactL;     // exactly "L"
    };
    struct Warga {
        bool second;     // not beginning "WNI" in any case
        bool wni;        // "WNI" in any case
    };
    struct Value {
        bool empty;
        QList<int> rows;        // the list's category rows
        bool firstSekolah;      // an education: the first of the list
    };
    ByText<Sex> sexes;
    ByText<Warga> wargas;
    ByText<Value> kerjas, agamas, didiks;
    ByText<bool> heads;   // the place of a head of family
    const auto sexOf = [](const QString& s) { return Sex{firstIsL(s), s.toUpper() == kL, s == kL}; };
    const auto wargaOf = [](const QString& w) { return Warga{w.left(3).toUpper() != kWni, w.toUpper() == kWni}; };
    const auto kerjaOf = [&](const QString& v) { return Value{v.isEmpty(), kerja.value(v.toUpper()), false}; };
    const auto agamaOf = [&](const QString& v) {
        const QString key = v.trimmed().toUpper();
        return Value{key.isEmpty(), agama.value(key), false};
    };
    const auto didikOf = [&](const QString& v) {
        return Value{v.isEmpty(), didik.value(v.toUpper()), v.toUpper() == firstSekolah};
    };
    const auto headOf = [&](const QString& p) { return !lists.headPosition.isEmpty() && p == lists.headPosition; };

    const QString table = QString::fromUtf8(Penduduk::Table);
    enum { KK, Nama, Lahir, Sx, Agm, Didik, Kerja, Warga_, Posisi };
    // Counted first, for the progress: the pass reads the rows one by one and keeps none.
    const long long total = progress ? penduduk.count(table) : 0;
    db::StatementReader rows(penduduk,
                        QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                            .arg(columnList(penduduk, table,
                                            {Penduduk::NoKK, Penduduk::Nama, Penduduk::TanggalLahir,
                                             Penduduk::JenisKelamin, Penduduk::Agama, Penduduk::Pendidikan,
                                             Penduduk::Pekerjaan, Penduduk::Kewargaan, Penduduk::PosisiDalamKK}),
                                 db::quotedName(table)));
    int shown = -1;
    while (rows.next()) {
        ++c.residents;
        if (progress) {
            const int pc = int(std::min<long long>(100, c.residents * 100 / std::max<long long>(1, total)));
            if (pc != shown) progress(shown = pc);
        }
        const Sex& sex = meaning(sexes, rows.text(Sx), sexOf);
        const Warga& warga = meaning(wargas, rows.text(Warga_), wargaOf);
        const std::optional<int> born = storedYear(rows.text(Lahir));
        const std::optional<int> age = born ? std::optional<int>(reportYear - *born) : std::nullopt;
        const int band = ageBand(age);

        const Value& kerjaValue = meaning(kerjas, rows.text(Kerja), kerjaOf);
        if (!kerjaValue.empty)
            for (int i : kerjaValue.rows)
                ++c.pekerjaan[size_t(i)].n[size_t(MutasiTally::field(band, !sex.tallyMan, warga.second))];
        const Value& didikValue = meaning(didiks, rows.text(Didik), didikOf);
        const Value& agamaValue = meaning(agamas, rows.text(Agm), agamaOf);
        if (!agamaValue.empty) {
            const bool second = didikValue.empty || didikValue.firstSekolah;
            for (int i : agamaValue.rows)
                ++c.agama[size_t(i)].n[size_t(MutasiTally::field(band, !sex.tallyMan, second))];
        }
        if (!didikValue.empty)
            for (int i : didikValue.rows)
                ++(sex.upperL ? c.sekolah[size_t(i)].men : c.sekolah[size_t(i)].women);
        const int g = ageGroup(born ? std::optional<int>(thisYear - *born) : std::nullopt);
        ++c.lain[size_t(sex.exactL ? 2 * g - 1 : 2 * g)];

        ++c.groups[size_t(warga.wni ? (sex.tallyMan ? WniL : WniP) : (sex.tallyMan ? LainL : LainP))];

        const std::string_view kk = rows.text(KK);
        if (!kk.empty() && meaning(heads, rows.text(Posisi), headOf)) {
            const QString card = QString::fromUtf8(kk.data(), qsizetype(kk.size()));
            if (!c.heads.contains(card)) {
                const std::string_view name = rows.text(Nama);
                c.heads.insert(card, QString::fromUtf8(name.data(), qsizetype(name.size())));
            }
        }
    }
    return c;
}

Moves moves(const db::Database& penduduk, const Period& p) {
    Moves m;
    const std::pair<const char*, std::array<long long, 24>*> tables[] = {
        {Pindah::Table, &m.pindah}, {Pendatang::Table, &m.datang}};
    for (const auto& [name, counts] : tables) {
        const QString table = QString::fromUtf8(name);
        const db::TableLayout l = penduduk.layout(table);
        const auto rows = penduduk.query(
            QStringLiteral("SELECT %1 FROM %2 WHERE %3 >= ? AND %3 < ?")
                .arg(columnList(penduduk, table,
                                {Penduduk::JenisKelamin, Penduduk::Kewargaan, Pindah::TingkatPindah}),
                     db::quotedName(table), db::quotedName(l.at(Pindah::TglRekam).name)),
            {p.first().toString(Qt::ISODate), p.last().addDays(1).toString(Qt::ISODate)});
        for (const auto& r : rows) {
            const QString level = text(r[2]).left(1);
            if (level.isEmpty() || level[0] < u'0' || level[0] > u'5') continue;
            const int j = (text(r[1]) == kWni ? 0 : 2) + (text(r[0]) == kL ? 0 : 1);
            ++(*counts)[size_t(4 * (level[0].unicode() - u'0') + j)];
        }
    }
    return m;
}

Group eventGroup(const EventRow& row) {
    const QString sex = text(row[MutasiEvent::JenisKelamin]);
    if (text(row[MutasiEvent::Kewargaan]).toUpper() == kWni) return sex == kL ? WniL : WniP;
    return firstIsL(sex) ? LainL : LainP;
}

void EventSums::add(const EventRow& row) {
    const Group g = eventGroup(row);
    const bool man = g == WniL || g == LainL;
    for (int k = 0; k < 4; ++k) {
        const long long m = db::asInteger(row[size_t(MutasiEvent::LahirL + k)]);
        const long long f = db::asInteger(row[size_t(MutasiEvent::LahirP + k)]);
        group[size_t(k)][size_t(g)] += man ? m : f;
        male[size_t(k)] += m;
        female[size_t(k)] += f;
    }
}

}  // namespace mutasi
