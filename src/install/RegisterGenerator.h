#pragma once
// A synthetic resident register for demonstration folders and benchmarks: plausible PENDUDUK
// rows, the same for the same seed. Families of one to six members share a family-card
// number; register numbers run from 000001; NIKs are the region code, the birth date as
// ddmmyy (women: day + 40) and a four-digit serial.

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
    std::deque<Member> pending_;
    std::map<QString, int> nikSerials_;
    std::map<QString, int> kkSerials_;
    int count_ = 0;
};

}  // namespace install
