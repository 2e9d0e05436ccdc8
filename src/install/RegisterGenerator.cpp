// Synthetic resident register: families, identity numbers and names that look like a real
// village's, for demonstrations and for measuring the register forms on large tables.
#include "install/RegisterGenerator.h"

#include "common/LayoutsPenduduk.h"
#include "common/LayoutsEvents.h"
#include "platform/db/Database.h"

#include <QRandomGenerator>

namespace install {

namespace {

// The name lists and the other tables below are drawn from by position. Adding, removing or
// reordering an entry therefore changes the register that a given seed produces.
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
// The position here also fixes the hamlet's RW: newFamily writes index + 1, so KRAJAN is RW 001
// and GUNUNGSARI RW 008.
const char* const kDukuh[] = {"KRAJAN", "KARANGANYAR", "SIDAMULYA", "PAGERAJI", "CIBANGKONG",
                              "KALIWUNGU", "SAWANGAN", "GUNUNGSARI"};
// The village's streets and lanes: a house's street address is one of them with its number.
const char* const kStreets[] = {"JL. MAWAR", "JL. MELATI", "JL. KENANGA", "JL. ANGGREK", "JL. RAYA",
                                "JL. KAMBOJA", "GG. MANGGA", "GG. RAMBUTAN"};
const char* const kTowns[] = {"BANYUMAS", "PURWOKERTO", "CILACAP", "PURBALINGGA", "BANJARNEGARA",
                              "KEBUMEN", "JAKARTA", "SEMARANG", "TEGAL", "BREBES"};
const char* const kWork[] = {"PETANI/PEKEBUN", "WIRASWASTA", "BURUH HARIAN LEPAS", "PEDAGANG",
                             "KARYAWAN SWASTA", "PEGAWAI NEGERI SIPIL", "SOPIR", "BURUH TANI/PERKEBUNAN",
                             "TUKANG BATU", "GURU"};
const char* const kBlood[] = {"A", "B", "AB", "O", "TIDAK TAHU"};

// A value with its share of the draws. Shares count relative to the sum of their table, so they
// need not add up to 100, though both tables below do.
struct Weighted { const char* value; int weight; };
const Weighted kReligions[] = {{"ISLAM", 87}, {"KRISTEN", 7}, {"KATHOLIK", 3}, {"HINDU", 2}, {"BUDHA", 1}};
// The sizes are text because they share the Weighted type; newFamily turns the drawn one back into
// a number. The mean is about 3.6 people a family.
const Weighted kFamilySizes[] = {{"1", 10}, {"2", 15}, {"3", 20}, {"4", 25}, {"5", 18}, {"6", 12}};

// Positions in "Posisi Dalam Keluarga" as delivered: head, husband, wife, child.
constexpr int kHead = 0, kHusband = 1, kWife = 2, kChild = 3;

// N comes from the array itself, and bounded(N) yields 0 to N - 1, so a list can grow or shrink
// without a change here. Takes one draw.
template <size_t N>
QString pick(QRandomGenerator& r, const char* const (&list)[N]) {
    return QString::fromLatin1(list[r.bounded(int(N))]);
}

template <size_t N>
QString pickWeighted(QRandomGenerator& r, const Weighted (&list)[N]) {
    int total = 0;
    for (const Weighted& w : list) total += w.weight;
    // x is walked down through the shares. With kReligions, a draw of 90 is not below 87, becomes
    // 3, and 3 is below 7, so the result is KRISTEN.
    int x = r.bounded(total);
    for (const Weighted& w : list) {
        if (x < w.weight) return QString::fromLatin1(w.value);
        x -= w.weight;
    }
    return QString::fromLatin1(list[0].value);
}

// Fills with zeros on the left but never cuts: pad(7, 3) is "007", while pad(12345, 4) stays five
// digits. Callers that need a fixed width must limit n first.
QString pad(int n, int width) { return QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0')); }

// Children under 16 get a fixed level without a draw; from 16 on, one of six entries is drawn.
// SLTA stands twice in that list and so comes up in two of six draws.
QString education(QRandomGenerator& r, int age) {
    if (age < 7) return QStringLiteral("TIDAK/BELUM SEKOLAH");
    if (age < 13) return QStringLiteral("BELUM TAMAT SD/SEDERAJAT");
    if (age < 16) return QStringLiteral("TAMAT SD/SEDERAJAT");
    static const char* const adult[] = {"TAMAT SD/SEDERAJAT", "SLTP/SEDERAJAT", "SLTA/SEDERAJAT",
                                        "SLTA/SEDERAJAT", "AKADEMI/DIPLOMA III/S. MUDA", "DIPLOMA IV/STRATA I"};
    return pick(r, adult);
}

}  // namespace

// A resident as planned by newFamily, before rowFor turns it into a table row. The fields common
// to a household are set once in a base member, which is then copied for each person.
struct RegisterGenerator::Member {
    QString name;
    bool female = false;
    QDate birth;
    QString nik;
    // Written to the row as this number, not as text.
    int posisi = kHead;
    int urut = 1;
    int anakKe = 0;
    bool married = false;
    // Shared by the family.
    QString kk, religion, dukuh, rt, rw, alamat;
    QString home;             // hamlet, RT and RW in one text: where the family lives
    QString warga = QStringLiteral("WNI");
    QString sex;   // as written; empty: "L" or "P" by `female`
    QString father, fatherNik, fatherInduk, mother, motherNik, motherInduk;
    QString parentsAddress;   // where the parents of a head or spouse live; empty: the family's
    QString work;
    QString nikah;            // the marriage document, "dd-mm-yyyy number"; empty: none
};

// The second generator gets a seed derived from the first, so both streams repeat with the seed,
// yet draws from one never shift the other.
RegisterGenerator::RegisterGenerator(const RegisterOptions& options)
    : o_(options), rnd_(std::make_unique<QRandomGenerator>(options.seed)),
      more_(std::make_unique<QRandomGenerator>(options.seed ^ 0x5A17D00Du)) {}

RegisterGenerator::~RegisterGenerator() = default;

// Hands out the next serial for a prefix. A prefix seen for the first time starts from the map's
// zero and gets 0001; after 9999 the count returns to 0001, so numbers under one prefix are unique
// for the first 9999 uses.
QString RegisterGenerator::serialFor(std::map<QString, int>& used, const QString& prefix) {
    int& n = used[prefix];
    n = n % 9999 + 1;  // four digits; a huge register wraps rather than grows a digit
    return pad(n, 4);
}

// With region 330215, a woman born on 5 March 1990 gets day 45, so the prefix is 330215450390 and
// the first such NIK ends in 0001. Births a century apart share a prefix, and the shared serial
// keeps them distinct.
QString RegisterGenerator::nik(const QDate& birth, bool female) {
    const QString part = pad(birth.day() + (female ? 40 : 0), 2) + pad(birth.month(), 2)
                         + pad(birth.year() % 100, 2);
    const QString prefix = o_.regionCode + part;
    return prefix + serialFor(nikSerials_, prefix);
}

// Draws a birth date for an age in full years, both limits included. For ages 20 to 20 on 30 June
// 2024 the range is 1 July 2003 to 30 June 2004: a day earlier would already make the person 21.
// If the range is empty or a single day, the earliest date is returned without a draw.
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

// Plans one household and queues its members in family-card order. Draws from rnd_ happen in a
// fixed sequence, so a new draw placed among them changes everything that follows for the same
// seed; details added later belong on more_.
void RegisterGenerator::newFamily() {
    QRandomGenerator& r = *rnd_;
    const int size = pickWeighted(r, kFamilySizes).toInt();
    Member base;
    const int dukuh = r.bounded(int(std::size(kDukuh)));
    base.dukuh = QString::fromLatin1(kDukuh[dukuh]);
    base.rw = pad(dukuh + 1, 3);
    // The upper limit is exclusive, so the RT is 001 to 006.
    base.rt = pad(r.bounded(1, 7), 3);
    base.home = QStringLiteral("DUSUN %1 RT %2 RW %3").arg(base.dukuh, base.rt, base.rw);
    base.religion = pickWeighted(r, kReligions);
    if (o_.wnaPercent > 0 && r.bounded(100) < o_.wnaPercent) base.warga = QStringLiteral("WNA");
    // The card was issued 1 to 7299 days before today. Its number has the shape of a NIK, with the
    // issue date in place of the birth date and without the 40 added for women, and its serials
    // are counted in a map of their own.
    const QDate issued = o_.today.addDays(-r.bounded(1, 20 * 365));
    const QString kkPrefix = o_.regionCode + pad(issued.day(), 2) + pad(issued.month(), 2)
                             + pad(issued.year() % 100, 2);
    base.kk = kkPrefix + serialFor(kkSerials_, kkPrefix);
    // The street address alone, as the address box holds it: the hamlet, RT and RW have boxes
    // of their own, and a letter's address line joins them. Made from what is drawn already,
    // so that every other value of a seed's register stays what it was.
    const int house = count_ + 1;   // the register number of the family's first member
    // For the first family count_ is 0, so house is 1; in hamlet 0 that gives street 1 and number
    // 2, "JL. MELATI NO. 2". House numbers run from 1 to 97.
    base.alamat = QStringLiteral("%1 NO. %2")
                      .arg(QString::fromLatin1(kStreets[(dukuh + house) % int(std::size(kStreets))]))
                      .arg(house % 97 + 1);

    // A head alone, a couple, or a couple or a single parent with children.
    const bool couple = size >= 2 && r.bounded(100) < 88;
    Member head = base;
    // A person living alone is a woman in 35 of 100 cases, a single parent in 60 of 100. The head
    // of a couple is a man, decided without a draw.
    head.female = size == 1 ? r.bounded(100) < 35 : !couple && r.bounded(100) < 60;
    head.birth = birthDate(size == 1 ? 20 : 25, size == 1 ? 85 : 65);
    head.name = name(head.female);
    head.nik = nik(head.birth, head.female);
    head.posisi = kHead;
    head.married = couple;
    head.work = pick(r, kWork);
    std::vector<Member> family{head};
    // The copies are for the children's parent columns. A parent who is not in the card stays an
    // empty Member, recognised further down by its empty name.
    Member father = head.female ? Member{} : head;
    Member mother = head.female ? head : Member{};
    if (couple) {
        Member spouse = base;
        spouse.female = !head.female;
        const int headAge = head.birth.daysTo(o_.today) / 365;
        // The wife of a head aged 40 is 32 to 42 years old. For a head of 25 the lower limit would
        // be 17, so it is raised to 19.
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
    // The later of the two birth dates belongs to the younger parent. If that parent is 30,
    // children are at most 11; at 19 or below the limit is 0. The draw below also caps children at
    // 30.
    const int maxChildAge = std::max(0, int(youngestParent.daysTo(o_.today) / 365) - 19);
    // What remains of the drawn size after the adults: size 3 gives a couple one child and a
    // single parent two.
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
    // The parents of the head and the spouse live elsewhere; a child whose father or mother is
    // not in the family card still has a name for them; a couple has its marriage document.
    QRandomGenerator& more = *more_;
    // Does what name() does, but draws from more_, so that inventing a parent leaves the main
    // stream untouched.
    const auto someone = [&more](bool female) {
        QString n = female ? pick(more, kWomen) : pick(more, kMen);
        if (more.bounded(100) < 60) n += u' ' + pick(more, kSecond);
        return n;
    };
    QString nikah;
    if (couple) {
        // The wedding falls between the day the younger partner turned 19 and today, both
        // included. The clamp to zero keeps the range valid if that day lies ahead.
        const QDate grown = std::max(family[0].birth, family[1].birth).addYears(19);
        const qint64 span = std::max<qint64>(0, grown.daysTo(o_.today));
        const QDate wed = grown.addDays(span > 0 ? more.bounded(span + 1) : 0);
        // Gives, for example, "14-08-2003 042/KUA/2003"; the year at the end is that of the
        // wedding. Both partners get the same text.
        nikah = wed.toString(QStringLiteral("dd-MM-yyyy")) +
                QStringLiteral(" %1/%2/%3").arg(pad(more.bounded(1, 999), 3), QStringLiteral("KUA"),
                                               QString::number(wed.year()));
    }
    for (Member& adult : family) {
        adult.nikah = adult.married ? nikah : QString();
        // Children skip the invented parents and get theirs from father and mother below. Their
        // parentsAddress stays empty, which makes rowFor write the family's own home.
        if (adult.posisi == kChild) continue;
        adult.father = someone(false);
        adult.mother = someone(true);
        adult.parentsAddress = QStringLiteral("DESA ") + pick(more, kTowns);
    }
    // Only the name is made up; the NIK stays empty, so a child's row shows no number for a parent
    // outside the card.
    if (father.name.isEmpty()) father.name = someone(false);
    if (mother.name.isEmpty()) mother.name = someone(true);

    // Children in order of birth, eldest first, numbered as the family card lists them.
    std::sort(family.begin() + (couple ? 2 : 1), family.end(),
              [](const Member& a, const Member& b) { return a.birth < b.birth; });
    int order = 0;
    for (Member& m : family) {
        m.urut = ++order;
        if (m.posisi == kChild) {
            // Subtracts the adults listed before the children: the first child of a couple is
            // number 3 in the card and the first of a single parent number 2, and both become
            // child 1.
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

// Builds the PENDUDUK row. count_ must already include this resident, because it becomes the
// register number; next() raises it first. Columns not set here stay null.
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
    // The percentage is tested before the draw, so a value of 0 takes nothing from the stream.
    // When it applies, "l" comes up in two of five cases and may replace the sex of a woman too.
    if (o_.oddSexPercent > 0 && r.bounded(100) < o_.oddSexPercent) {
        static const char* const odd[] = {"l", "p", "Laki", "", "l"};
        v[Penduduk::JenisKelamin] = QString::fromLatin1(odd[r.bounded(5)]);
    }
    v[Penduduk::GolDarah] = pick(r, kBlood);
    if (m.posisi == kChild && m.birth.year() >= 1995)
        v[Penduduk::NoAkteKelahiran] = QStringLiteral("3302-LT-%1-%2")
                                           .arg(m.birth.toString(QStringLiteral("ddMMyyyy")), pad(count_ % 10000, 4));
    v[Penduduk::Agama] = m.religion;
    // An unmarried head is written as widowed from 41 on, and as never married up to 40. Children
    // are never marked married.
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
    v[Penduduk::Kewargaan] = m.warga;
    v[Penduduk::Suku] = QStringLiteral("JAWA");
    v[Penduduk::StatusTinggal] = QStringLiteral("TETAP");
    v[Penduduk::TinggalSekarang] = m.home;
    v[Penduduk::NoStatus] = m.nikah;
    // Every resident's parents: a child's are of the family (their NIKs when they are in the
    // card), a head's or a spouse's live elsewhere.
    v[Penduduk::NamaBapak] = m.father;
    v[Penduduk::NamaIbu] = m.mother;
    v[Penduduk::AlamatBapak] = m.parentsAddress.isEmpty() ? m.home : m.parentsAddress;
    v[Penduduk::AlamatIbu] = m.parentsAddress.isEmpty() ? m.home : m.parentsAddress;
    if (m.posisi == kChild) {
        v[Penduduk::NoKTPBapak] = m.fatherNik;
        v[Penduduk::NIKIbu] = m.motherNik;
        v[Penduduk::AnakYangKe] = QString::number(m.anakKe);
    }
    v[Penduduk::PosisiDalamKK] = m.posisi;
    // At most 5474 days back, and never before the birth: a child of two whose draw lies ten years
    // back entered on the day of birth.
    const QDate masuk = std::max(m.birth, o_.today.addDays(-r.bounded(0, 15 * 365)));
    v[Penduduk::TglMasukDs] = masuk;
    // Office hours, from 07:00:00 to 15:59:59.
    v[Penduduk::JamMasuk] = QDateTime(masuk, QTime(7 + r.bounded(9), r.bounded(60), r.bounded(60)));
    v[Penduduk::Pencatat] = o_.pencatat;
    return v;
}

// The member is copied before pop_front destroys it. newFamily must run before count_ goes up,
// since it derives the house number from the residents handed out so far.
std::vector<QVariant> RegisterGenerator::next() {
    if (pending_.empty()) newFamily();
    const Member m = pending_.front();
    pending_.pop_front();
    ++count_;
    return rowFor(m);
}

// The table is created before the transaction starts. Numbering begins at 000001 on each call,
// whatever the table holds, and the last family may be cut short when count is reached in the
// middle of it.
long long RegisterGenerator::fill(db::Database& database, int count, const RegisterOptions& options) {
    if (!database.hasTable(QString::fromLatin1(Penduduk::Table))) database.createTable(layouts::penduduk());
    RegisterGenerator gen(options);
    db::Transaction t(database);
    for (int i = 0; i < count; ++i) database.insert(QString::fromLatin1(Penduduk::Table), gen.next());
    t.commit();
    return count;
}

namespace {

QString text(const QVariant& v) { return db::asText(v); }

// A WNA woman is 2 + 1 = 3. A WNI resident whose sex is written "l" falls into group 1, because
// only "L" counts as a man.
int groupOf(const std::vector<QVariant>& row) {
    return (text(row[Penduduk::Kewargaan]) == QLatin1String("WNI") ? 0 : 2) +
           (text(row[Penduduk::JenisKelamin]) == QLatin1String("L") ? 0 : 1);
}

}  // namespace

// Works in the order births, deaths, arrivals, departures, each step seeing the register as the
// one before left it. Someone born or arrived in this call can therefore be picked to die or leave
// in it.
MonthResult RegisterGenerator::month(db::Database& d, int year, int month, const MonthEvents& events,
                                     const RegisterOptions& options) {
    MonthResult result;
    RegisterOptions o = options;
    const QDate first(year, month, 1);
    // Ages are reckoned at the last day of the month, whatever today the caller passed.
    o.today = first.addMonths(1).addDays(-1);
    // June 2024 mixes 202406 into the seed, so months differ from one another while the same month
    // repeats its draws.
    o.seed = options.seed ^ quint32(year * 100 + month);
    RegisterGenerator gen(o);
    // The events draw from the same stream as the generated residents, so the order of calls below
    // is part of what a seed yields.
    QRandomGenerator& r = *gen.rnd_;
    const QString pdd = QString::fromLatin1(Penduduk::Table);
    // New register numbers follow the greatest one of the register and of its events.
    long long next = 0;
    // The event registers count too, because the dead and departed are gone from PENDUDUK and
    // their numbers must not be given out again. The cast compares numbers, where text would place
    // "9" above "10".
    for (const char* t : {Penduduk::Table, Kelahiran::Table, Meninggal::Table, Pendatang::Table, Pindah::Table}) {
        const QString table = QString::fromLatin1(t);
        const auto m = d.query(QStringLiteral("SELECT MAX(CAST(%1 AS INTEGER)) FROM %2")
                                   .arg(db::quotedName(d.layout(table).at(Penduduk::NoInduk).name),
                                        db::quotedName(table)));
        if (!m.empty()) next = std::max(next, db::asInteger(m.front()[0]));
    }
    const auto stamp = [&] {
        const QDate day = first.addDays(r.bounded(first.daysInMonth()));
        return QDateTime(day, QTime(7 + r.bounded(10), r.bounded(60), r.bounded(60)));
    };
    // The generator numbers its residents from 000001, so both number columns are replaced by the
    // next free number of the register.
    const auto newcomer = [&] {
        std::vector<QVariant> v = gen.next();
        const QString induk = pad(int(++next), 6);
        v[Penduduk::KodeRekam] = induk;
        v[Penduduk::NoInduk] = induk;
        return v;
    };
    const auto stampRow = [&](std::vector<QVariant>& v, const QDateTime& at) {
        v[Penduduk::TglMasukDs] = at.date();
        v[Penduduk::JamMasuk] = at;
        v[Penduduk::Pencatat] = o.pencatat;
    };
    // Rows of the register picked at random, with their family's other members.
    const auto family = [&](bool withFollowers) {
        std::vector<std::pair<long long, std::vector<QVariant>>> out;
        const long long residents =
            db::asInteger(d.query(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::quotedName(pdd))).front()[0]);
        if (residents == 0) return out;
        // Picks by offset rather than by a random rowid, since deletions leave gaps in the rowids.
        const long long id = db::asInteger(
            d.query(QStringLiteral("SELECT rowid FROM %1 ORDER BY rowid LIMIT 1 OFFSET ?").arg(db::quotedName(pdd)),
                    {qlonglong(r.bounded(int(residents)))})
                .front()[0]);
        const auto row = d.query(QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(db::quotedName(pdd)), {id});
        out.push_back({id, row.front()});
        if (!withFollowers) return out;
        const int followers = r.bounded(3);
        const QString kk = text(row.front()[Penduduk::NoKK]);
        for (const auto& m : d.query(QStringLiteral("SELECT rowid, * FROM %1 WHERE %2 = ? AND rowid <> ? ORDER BY rowid")
                                         .arg(db::quotedName(pdd), db::quotedName(d.layout(pdd).at(Penduduk::NoKK).name)),
                                     {kk, id})) {
            // out already holds the picked resident: with 2 followers the loop stops at three
            // people, with 0 at once. A smaller family simply yields fewer.
            if (int(out.size()) > followers) break;
            // The first column is the rowid; dropping it puts the values back at their Penduduk
            // positions.
            out.push_back({db::asInteger(m[0]), std::vector<QVariant>(m.begin() + 1, m.end())});
        }
        return out;
    };
    // Moves residents from PENDUDUK into an event register and counts them under kind. People
    // leaving together share one stamp.
    const auto leave = [&](const char* table, int kind, bool withFollowers) {
        const QString t = QString::fromLatin1(table);
        const auto people = family(withFollowers);
        const QDateTime at = stamp();
        for (const auto& [id, p] : people) {
            std::vector<QVariant> e(size_t(d.fieldCount(t)));
            // Relies on the event tables having these columns at the same positions as PENDUDUK.
            // Positions 51 to 53 take the date, the full time stamp and the recorder, and must
            // agree in both registers that use this.
            for (int f = Penduduk::NoInduk; f <= Penduduk::FilePhoto; ++f) e[size_t(f)] = p[size_t(f)];
            e[Penduduk::FileTTD] = p[Penduduk::FileTTD];
            e[51] = at.date();
            e[52] = at;
            e[53] = o.pencatat;
            // Only departures have this column; its level is 1 to 5.
            if (kind == 3) e[Pindah::TingkatPindah] = 1 + r.bounded(5);
            d.insert(t, e);
            d.exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(db::quotedName(pdd)), {id});
            ++result.people[kind][groupOf(p)];
        }
    };

    // The helpers above touch the tables only when called from here on, so their inserts and
    // deletes belong to this one transaction, committed after the last event.
    db::Transaction tx(d);
    for (int i = 0; i < events.births; ++i) {
        std::vector<QVariant> v = newcomer();
        const QDateTime at = stamp();
        // The birth lies 0 to 19 days before its registration and may fall in the month before:
        // registered on 2 June, it can be 28 May.
        v[Penduduk::TanggalLahir] = at.date().addDays(-r.bounded(20));
        v[Penduduk::PosisiDalamKK] = 3;
        stampRow(v, at);
        std::vector<QVariant> b(size_t(d.fieldCount(QString::fromLatin1(Kelahiran::Table))));
        // Copies the columns the two tables share by position. The two excluded positions are the
        // birth register's own and stay null.
        for (int f = Penduduk::KodeRekam; f <= Penduduk::Suku; ++f)
            if (f != Kelahiran::JenisLahir && f != Kelahiran::AnakKeDalamLahir) b[size_t(f)] = v[size_t(f)];
        b[Kelahiran::PosisiDalamKK] = v[Penduduk::PosisiDalamKK];
        b[Kelahiran::TglRekam] = at.date();
        b[Kelahiran::JamRekam] = at;
        b[Kelahiran::Pencatat] = o.pencatat;
        d.insert(QString::fromLatin1(Kelahiran::Table), b);
        d.insert(pdd, v);
        ++result.people[0][groupOf(v)];
    }
    for (int i = 0; i < events.deaths; ++i) leave(Meninggal::Table, 1, false);
    for (int i = 0; i < events.arrivals; ++i) {
        const QDateTime at = stamp();
        const int level = r.bounded(6);
        const int followers = r.bounded(3);
        QString kk;
        // Consecutive generated residents can come from different families, so everyone in the
        // move takes the family-card number of the first, along with the same stamp and level.
        for (int f = 0; f <= followers; ++f) {
            std::vector<QVariant> v = newcomer();
            if (f == 0) kk = text(v[Penduduk::NoKK]);
            v[Penduduk::NoKK] = kk;
            stampRow(v, at);
            std::vector<QVariant> a(size_t(d.fieldCount(QString::fromLatin1(Pendatang::Table))));
            for (int k = Penduduk::KodeRekam; k <= Penduduk::Keterangan; ++k) a[size_t(k)] = v[size_t(k)];
            a[Pendatang::TingkatPindah] = level;
            d.insert(QString::fromLatin1(Pendatang::Table), a);
            d.insert(pdd, v);
            ++result.people[2][groupOf(v)];
        }
    }
    // Departures take 0 to 2 relatives along, whereas a death above concerns one person.
    for (int i = 0; i < events.departures; ++i) leave(Pindah::Table, 3, true);
    tx.commit();
    return result;
}

}  // namespace install
