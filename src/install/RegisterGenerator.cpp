// Synthetic resident register: families, identity numbers and names that look like a real
// village's, for demonstrations and for measuring the register forms on large tables.
#include "install/RegisterGenerator.h"

#include "common/LayoutsPenduduk.h"
#include "platform/db/Database.h"

#include <QRandomGenerator>

namespace install {

namespace {

const char* const kMen[] = {
    "AHMAD", "BUDI", "SLAMET", "SUPRIYANTO", "AGUS", "BAMBANG", "HERU", "JOKO", "WAHYU", "EKO",
    "DWI", "HADI", "SUGENG", "SUTRISNO", "RUDI", "ARIF", "MUHAMMAD", "TRI", "YUDI", "DARSONO",
    "KARSO", "WARSITO", "SUNARTO", "PURNOMO", "RAHMAT", "IMAM", "FAJAR", "RIZKI", "DIMAS", "ANDI",
    "TEGUH", "SURYADI", "MULYONO", "SAPTO", "ASEP", "DEDI", "YUSUF", "HARYANTO", "SARIMAN", "TARNO"};
const char* const kWomen[] = {
    "SITI", "SRI", "DEWI", "ENDANG", "WATI", "SUMIATI", "RATNA", "NUR", "TITIK", "SUPARMI",
    "LESTARI", "YULIANA", "ANI", "RINA", "DIAH", "TUTI", "WARSINI", "KASMINAH", "SUMARNI", "INDAH",
    "FITRI", "AYU", "PUTRI", "NINGSIH", "RATIH", "ISTIQOMAH", "AMINAH", "KHOTIMAH", "SUKINI", "YANTI",
    "MARYATI", "SUWARTI", "EVI", "NOVI", "LILIS", "ROHMAH", "WULAN", "ASIH", "PARTINI", "DARMI"};
const char* const kSecond[] = {
    "SANTOSO", "WIBOWO", "SETIAWAN", "PRASETYO", "HIDAYAT", "KURNIAWAN", "SAPUTRA", "NUGROHO",
    "RAHAYU", "LESTARI", "PURWANTI", "WIJAYA", "SUSANTO", "HARTONO", "SUBAGYO", "MARYANI",
    "HANDAYANI", "FEBRIANTI", "RAMADHAN", "FIRMANSYAH", "UTOMO", "SULISTYO", "ASTUTI", "WULANDARI"};
const char* const kDukuh[] = {"KRAJAN", "KARANGANYAR", "SIDAMULYA", "PAGERAJI", "CIBANGKONG",
                              "KALIWUNGU", "SAWANGAN", "GUNUNGSARI"};
const char* const kTowns[] = {"BANYUMAS", "PURWOKERTO", "CILACAP", "PURBALINGGA", "BANJARNEGARA",
                              "KEBUMEN", "JAKARTA", "SEMARANG", "TEGAL", "BREBES"};
const char* const kWork[] = {"PETANI/PEKEBUN", "WIRASWASTA", "BURUH HARIAN LEPAS", "PEDAGANG",
                             "KARYAWAN SWASTA", "PEGAWAI NEGERI SIPIL", "SOPIR", "BURUH TANI/PERKEBUNAN",
                             "TUKANG BATU", "GURU"};
const char* const kBlood[] = {"A", "B", "AB", "O", "TIDAK TAHU"};

struct Weighted { const char* value; int weight; };
const Weighted kReligions[] = {{"ISLAM", 87}, {"KRISTEN", 7}, {"KATHOLIK", 3}, {"HINDU", 2}, {"BUDHA", 1}};
const Weighted kFamilySizes[] = {{"1", 10}, {"2", 15}, {"3", 20}, {"4", 25}, {"5", 18}, {"6", 12}};

// Positions in "Posisi Dalam Keluarga" as delivered: head, husband, wife, child.
constexpr int kHead = 0, kHusband = 1, kWife = 2, kChild = 3;

template <size_t N>
QString pick(QRandomGenerator& r, const char* const (&list)[N]) {
    return QString::fromLatin1(list[r.bounded(int(N))]);
}

template <size_t N>
QString pickWeighted(QRandomGenerator& r, const Weighted (&list)[N]) {
    int total = 0;
    for (const Weighted& w : list) total += w.weight;
    int x = r.bounded(total);
    for (const Weighted& w : list) {
        if (x < w.weight) return QString::fromLatin1(w.value);
        x -= w.weight;
    }
    return QString::fromLatin1(list[0].value);
}

QString pad(int n, int width) { return QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0')); }

QString education(QRandomGenerator& r, int age) {
    if (age < 7) return QStringLiteral("TIDAK/BELUM SEKOLAH");
    if (age < 13) return QStringLiteral("BELUM TAMAT SD/SEDERAJAT");
    if (age < 16) return QStringLiteral("TAMAT SD/SEDERAJAT");
    static const char* const adult[] = {"TAMAT SD/SEDERAJAT", "SLTP/SEDERAJAT", "SLTA/SEDERAJAT",
                                        "SLTA/SEDERAJAT", "AKADEMI/DIPLOMA III/S. MUDA", "DIPLOMA IV/STRATA I"};
    return pick(r, adult);
}

}  // namespace

struct RegisterGenerator::Member {
    QString name;
    bool female = false;
    QDate birth;
    QString nik;
    int posisi = kHead;
    int urut = 1;
    int anakKe = 0;
    bool married = false;
    // Shared by the family.
    QString kk, religion, dukuh, rt, rw, alamat;
    QString father, fatherNik, fatherInduk, mother, motherNik, motherInduk;
    QString work;
};

RegisterGenerator::RegisterGenerator(const RegisterOptions& options)
    : o_(options), rnd_(std::make_unique<QRandomGenerator>(options.seed)) {}

RegisterGenerator::~RegisterGenerator() = default;

QString RegisterGenerator::serialFor(std::map<QString, int>& used, const QString& prefix) {
    int& n = used[prefix];
    n = n % 9999 + 1;  // four digits; a huge register wraps rather than grows a digit
    return pad(n, 4);
}

QString RegisterGenerator::nik(const QDate& birth, bool female) {
    const QString part = pad(birth.day() + (female ? 40 : 0), 2) + pad(birth.month(), 2)
                         + pad(birth.year() % 100, 2);
    const QString prefix = o_.regionCode + part;
    return prefix + serialFor(nikSerials_, prefix);
}

QDate RegisterGenerator::birthDate(int minAge, int maxAge) {
    const QDate latest = o_.today.addYears(-minAge);
    const QDate earliest = o_.today.addYears(-maxAge - 1).addDays(1);
    const qint64 span = earliest.daysTo(latest);
    return earliest.addDays(span > 0 ? rnd_->bounded(span + 1) : 0);
}

QString RegisterGenerator::name(bool female) {
    QString n = female ? pick(*rnd_, kWomen) : pick(*rnd_, kMen);
    if (rnd_->bounded(100) < 60) n += u' ' + pick(*rnd_, kSecond);
    return n;
}

void RegisterGenerator::newFamily() {
    QRandomGenerator& r = *rnd_;
    const int size = pickWeighted(r, kFamilySizes).toInt();
    Member base;
    const int dukuh = r.bounded(int(std::size(kDukuh)));
    base.dukuh = QString::fromLatin1(kDukuh[dukuh]);
    base.rw = pad(dukuh + 1, 3);
    base.rt = pad(r.bounded(1, 7), 3);
    base.alamat = QStringLiteral("DUSUN %1 RT %2 RW %3").arg(base.dukuh, base.rt, base.rw);
    base.religion = pickWeighted(r, kReligions);
    const QDate issued = o_.today.addDays(-r.bounded(1, 20 * 365));
    const QString kkPrefix = o_.regionCode + pad(issued.day(), 2) + pad(issued.month(), 2)
                             + pad(issued.year() % 100, 2);
    base.kk = kkPrefix + serialFor(kkSerials_, kkPrefix);

    // A head alone, a couple, or a couple or a single parent with children.
    const bool couple = size >= 2 && r.bounded(100) < 88;
    Member head = base;
    head.female = size == 1 ? r.bounded(100) < 35 : !couple && r.bounded(100) < 60;
    head.birth = birthDate(size == 1 ? 20 : 25, size == 1 ? 85 : 65);
    head.name = name(head.female);
    head.nik = nik(head.birth, head.female);
    head.posisi = kHead;
    head.married = couple;
    head.work = pick(r, kWork);
    std::vector<Member> family{head};
    Member father = head.female ? Member{} : head;
    Member mother = head.female ? head : Member{};
    if (couple) {
        Member spouse = base;
        spouse.female = !head.female;
        const int headAge = head.birth.daysTo(o_.today) / 365;
        spouse.birth = birthDate(std::max(19, headAge - 8), std::max(20, headAge + 2));
        spouse.name = name(spouse.female);
        spouse.nik = nik(spouse.birth, spouse.female);
        spouse.posisi = spouse.female ? kWife : kHusband;
        spouse.married = true;
        spouse.work = spouse.female ? QStringLiteral("MENGURUS RUMAH TANGGA") : pick(r, kWork);
        (spouse.female ? mother : father) = spouse;
        family.push_back(spouse);
    }
    // Children: the youngest parent was at least 19 at the first birth.
    const QDate youngestParent = std::max(head.birth, couple ? family[1].birth : head.birth);
    const int maxChildAge = std::max(0, int(youngestParent.daysTo(o_.today) / 365) - 19);
    const int children = size - int(family.size());
    for (int i = 0; i < children; ++i) {
        Member c = base;
        c.female = r.bounded(2) == 1;
        c.birth = birthDate(0, std::min(maxChildAge, 30));
        c.name = name(c.female);
        c.nik = nik(c.birth, c.female);
        c.posisi = kChild;
        family.push_back(c);
    }
    // Children in order of birth, eldest first, numbered as the family card lists them.
    std::sort(family.begin() + (couple ? 2 : 1), family.end(),
              [](const Member& a, const Member& b) { return a.birth < b.birth; });
    int order = 0;
    for (Member& m : family) {
        m.urut = ++order;
        if (m.posisi == kChild) {
            m.anakKe = m.urut - (couple ? 2 : 1);
            m.father = father.name;
            m.fatherNik = father.nik;
            m.mother = mother.name;
            m.motherNik = mother.nik;
            const int age = int(m.birth.daysTo(o_.today) / 365);
            m.work = age < 5 ? QStringLiteral("BELUM/TIDAK BEKERJA")
                   : age < 23 ? QStringLiteral("PELAJAR/MAHASISWA") : pick(r, kWork);
        }
        pending_.push_back(m);
    }
}

std::vector<QVariant> RegisterGenerator::rowFor(const Member& m) {
    QRandomGenerator& r = *rnd_;
    std::vector<QVariant> v(Penduduk::FieldCount);
    const QString induk = pad(count_, 6);
    const int age = int(m.birth.daysTo(o_.today) / 365);
    v[Penduduk::KodeRekam] = induk;
    v[Penduduk::NoInduk] = induk;
    v[Penduduk::KTP] = m.nik;
    v[Penduduk::NoKK] = m.kk;
    v[Penduduk::UrutKK] = QString::number(m.urut);
    v[Penduduk::Nama] = m.name;
    v[Penduduk::TempatLahir] = r.bounded(100) < 70 ? o_.kabupaten : pick(r, kTowns);
    v[Penduduk::TanggalLahir] = m.birth;
    v[Penduduk::JenisKelamin] = m.female ? QStringLiteral("P") : QStringLiteral("L");
    v[Penduduk::GolDarah] = pick(r, kBlood);
    if (m.posisi == kChild && m.birth.year() >= 1995)
        v[Penduduk::NoAkteKelahiran] = QStringLiteral("3302-LT-%1-%2")
                                           .arg(m.birth.toString(QStringLiteral("ddMMyyyy")), pad(count_ % 10000, 4));
    v[Penduduk::Agama] = m.religion;
    v[Penduduk::Status] = m.married ? QStringLiteral("KAWIN")
                        : m.posisi == kHead && age > 40 ? QStringLiteral("CERAI MATI")
                                                       : QStringLiteral("BELUM KAWIN");
    v[Penduduk::Alamat] = m.alamat;
    v[Penduduk::RT] = m.rt;
    v[Penduduk::RW] = m.rw;
    v[Penduduk::Dukuh] = m.dukuh;
    v[Penduduk::Desa] = o_.desa;
    v[Penduduk::Kecamatan] = o_.kecamatan;
    v[Penduduk::Kabupaten] = o_.kabupaten;
    v[Penduduk::Propinsi] = o_.propinsi;
    v[Penduduk::KodePOS] = o_.kodePos;
    v[Penduduk::Pendidikan] = education(r, age);
    v[Penduduk::Pekerjaan] = m.work;
    v[Penduduk::Kewargaan] = QStringLiteral("WNI");
    v[Penduduk::Suku] = QStringLiteral("JAWA");
    v[Penduduk::StatusTinggal] = QStringLiteral("TETAP");
    v[Penduduk::TinggalSekarang] = m.alamat;
    if (m.posisi == kChild) {
        v[Penduduk::NamaBapak] = m.father;
        v[Penduduk::NoKTPBapak] = m.fatherNik;
        v[Penduduk::AlamatBapak] = m.father.isEmpty() ? QString() : m.alamat;
        v[Penduduk::NamaIbu] = m.mother;
        v[Penduduk::NIKIbu] = m.motherNik;
        v[Penduduk::AlamatIbu] = m.mother.isEmpty() ? QString() : m.alamat;
        v[Penduduk::AnakYangKe] = QString::number(m.anakKe);
    }
    v[Penduduk::PosisiDalamKK] = m.posisi;
    const QDate masuk = std::max(m.birth, o_.today.addDays(-r.bounded(0, 15 * 365)));
    v[Penduduk::TglMasukDs] = masuk;
    v[Penduduk::JamMasuk] = QDateTime(masuk, QTime(7 + r.bounded(9), r.bounded(60), r.bounded(60)));
    v[Penduduk::Pencatat] = o_.pencatat;
    return v;
}

std::vector<QVariant> RegisterGenerator::next() {
    if (pending_.empty()) newFamily();
    const Member m = pending_.front();
    pending_.pop_front();
    ++count_;
    return rowFor(m);
}

long long RegisterGenerator::fill(db::Database& database, int count, const RegisterOptions& options) {
    if (!database.hasTable(QString::fromLatin1(Penduduk::Table))) database.createTable(layouts::penduduk());
    RegisterGenerator gen(options);
    db::Transaction t(database);
    for (int i = 0; i < count; ++i) database.insert(QString::fromLatin1(Penduduk::Table), gen.next());
    t.commit();
    return count;
}

}  // namespace install
