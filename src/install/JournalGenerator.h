#pragma once
// A synthetic year of village books for benchmarks and demonstration folders: a chart of
// accounts and balanced journal entries, the same for the same seed. Amounts are whole
// ten-thousandths of a rupiah; entries are dated through the year in order.

#include <QDate>
#include <QString>

#include <memory>
#include <vector>

class QRandomGenerator;
namespace db { class Database; }

namespace install {

struct JournalOptions {
    quint32 seed = 20240101;
    int accounts = 500;
    int lines = 20000;        // lines of all entries together (about)
    int year = 2024;
};

struct GeneratedLine {
    QString nomor;
    QString uraian;
    bool debit = true;
    qint64 amount = 0;
};

struct GeneratedEntry {
    QString type;             // voucher type ("KK", "KM", "BK", "BM", "MM")
    qint64 number = 0;        // voucher number within its type
    QDate date;
    std::vector<GeneratedLine> lines;   // debits equal credits
};

class JournalGenerator {
public:
    explicit JournalGenerator(const JournalOptions& options = {});
    ~JournalGenerator();
    JournalGenerator(const JournalGenerator&) = delete;
    JournalGenerator& operator=(const JournalGenerator&) = delete;

    // The account numbers of the chart, in table order ("1.1.001" ...).
    const std::vector<QString>& accounts() const { return accounts_; }
    // Appends the chart of accounts to `Perkiraan` of the books in one transaction.
    void fillAccounts(db::Database& books) const;
    // Every entry of the year, in date order, about options.lines lines in all.
    std::vector<GeneratedEntry> entries();

private:
    JournalOptions o_;
    std::unique_ptr<QRandomGenerator> rnd_;
    std::vector<QString> accounts_;
    std::vector<QString> names_;
};

}  // namespace install
