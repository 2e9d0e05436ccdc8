#pragma once
// A synthetic resident register for demonstration folders and benchmarks: plausible PENDUDUK
// rows, the same for the same seed. Families of one to six members share a family-card
// number; register numbers run from 000001; NIKs are the region code, the birth date as
// ddmmyy (women: day + 40) and a four-digit serial. Every resident carries what a real
// register holds for everyone, the parents' names and addresses included (a head's or a
// wife's parents live elsewhere), and the married their marriage document.

#include <QDate>
#include <QString>
#include <QVariant>

#include <deque>
#include <map>
#include <memory>
#include <vector>

class QRandomGenerator;
namespace db { class Database; }

namespace install {

struct RegisterOptions {
    quint32 seed = 20240630;
    QString regionCode = QStringLiteral("330215");  // province, regency, district
    QString desa = QStringLiteral("SUKAMAJU");
    QString kecamatan = QStringLiteral("CILONGOK");
    QString kabupaten = QStringLiteral("BANYUMAS");
    QString propinsi = QStringLiteral("JAWA TENGAH");
    QString kodePos = QStringLiteral("53162");
    QDate today = QDate(2024, 6, 30);
    QString pencatat = QStringLiteral("ADMIN");
    // Families of foreign citizens ("WNA"), and residents whose sex is written oddly ("l",
    // "p", "Laki", empty), each in percent; 0 draws nothing, so registers of the same seed
    // stay the same.
    int wnaPercent = 0;
    int oddSexPercent = 0;
};

// The events of one month, as the registration saves leave them: births and arrivals become
// residents, deaths and departures leave the register, each with its row in its register and
// the registration stamp of a day of the month.
struct MonthEvents {
    int births = 0, deaths = 0;
    int arrivals = 0, departures = 0;   // moves; each brings 0 to 2 followers of its family
};
// What a month's events were: people per event kind (0 births, 1 deaths, 2 arrivals,
// 3 departures) and group (0 WNI men, 1 WNI women, 2 other men, 3 other women; a man is sex
// "L", WNI is citizenship "WNI", both exactly).
struct MonthResult {
    long long people[4][4] = {};
    long long total(int kind) const {
        return people[kind][0] + people[kind][1] + people[kind][2] + people[kind][3];
    }
};

class RegisterGenerator {
public:
    explicit RegisterGenerator(const RegisterOptions& options = {});
    ~RegisterGenerator();
    RegisterGenerator(const RegisterGenerator&) = delete;
    RegisterGenerator& operator=(const RegisterGenerator&) = delete;

    // The next resident as a PENDUDUK row, by position (Penduduk::FieldCount values).
    std::vector<QVariant> next();
    int generated() const { return count_; }

    // Appends count residents to PENDUDUK of the database, creating the table when it is
    // missing, in one transaction. Returns the number of rows written.
    static long long fill(db::Database& database, int count, const RegisterOptions& options = {});

    // Registers the events of one month of a year in penduduk.mdb (PENDUDUK and the four event
    // registers), in one transaction; the same seed gives the same events.
    static MonthResult month(db::Database& penduduk, int year, int month, const MonthEvents& events,
                             const RegisterOptions& options = {});

private:
    struct Member;
    void newFamily();
    QString nik(const QDate& birth, bool female);
    QString serialFor(std::map<QString, int>& used, const QString& prefix);
    QDate birthDate(int minAge, int maxAge);
    QString name(bool female);
    std::vector<QVariant> rowFor(const Member& m);

    RegisterOptions o_;
    std::unique_ptr<QRandomGenerator> rnd_;
    // The draws for the parents' names and the marriage documents, apart from rnd_, so that
    // every other value of a seed's register stays what it was.
    std::unique_ptr<QRandomGenerator> more_;
    std::deque<Member> pending_;
    std::map<QString, int> nikSerials_;
    std::map<QString, int> kkSerials_;
    int count_ = 0;
};

}  // namespace install
