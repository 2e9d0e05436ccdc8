/*
 * Builds made-up bookkeeping data from a seed: the constructor lays out the chart of accounts,
 * fillAccounts writes that chart to a database, and entries() draws journal entries that post to
 * the same account numbers. The two draw from separate random generators, so filling the chart or
 * not makes no difference to the entries. entries() advances the generator held by the object, so
 * a second call on the same object continues the sequence instead of repeating it.
 */
#include "install/JournalGenerator.h"

#include <QRandomGenerator>

#include <map>

#include "common/LayoutsBooks.h"
#include "platform/db/Database.h"

namespace install {

namespace {
const char* const kGroups[] = {"Kas", "Bank", "Pendapatan", "Belanja Pegawai", "Belanja Barang",
                               "Belanja Modal", "Bantuan", "Piutang", "Hutang"};
const char* const kTypes[] = {"KK", "KM", "BK", "BM", "MM"};
const char* const kWhat[] = {"Beli ATK", "Honor perangkat", "Setoran PAD", "Perbaikan jalan",
                             "Listrik balai desa", "Bantuan RT", "Rapat desa", "Retribusi pasar"};
}  // namespace

JournalGenerator::JournalGenerator(const JournalOptions& options)
    : o_(options), rnd_(std::make_unique<QRandomGenerator>(options.seed)) {
    // Accounts are dealt to the groups in turn. The last part counts up within a group, which
    // keeps numbers unique when the middle digit wraps: index 0 gives 1.1.001, index 9 gives
    // 1.2.002, index 81 gives 1.1.010.
    const int groups = int(std::size(kGroups));
    for (int i = 0; i < o_.accounts; ++i) {
        const int g = i % groups;
        accounts_.push_back(QStringLiteral("%1.%2.%3").arg(g + 1).arg(1 + (i / groups) % 9)
                                .arg(i / groups + 1, 3, 10, QLatin1Char('0')));
        names_.push_back(QStringLiteral("%1 %2").arg(QString::fromUtf8(kGroups[g])).arg(i + 1));
    }
}

JournalGenerator::~JournalGenerator() = default;

void JournalGenerator::fillAccounts(db::Database& books) const {
    QRandomGenerator r(o_.seed ^ 0x5a5a5a5a);
    db::Transaction tx(books);
    for (size_t i = 0; i < accounts_.size(); ++i) {
        std::vector<QVariant> v(Perkiraan::FieldCount, QVariant(0));
        // These two columns stay null; the others not set below keep 0.
        v[29] = QVariant();
        v[30] = QVariant();
        v[Perkiraan::KategoriLaporan] = int(i % 6);
        v[Perkiraan::Nomor] = accounts_[i];
        v[Perkiraan::Nama] = names_[i];
        // Widened before multiplying, since 5,000,000 * 10,000 does not fit in an int.
        v[Perkiraan::SaldoAwal] = qint64(r.bounded(-5000000, 5000000)) * 10000;
        v[Perkiraan::Rencana] = qint64(r.bounded(0, 100000000)) * 10000;
        books.insert(QString::fromUtf8(Perkiraan::Table), v);
    }
    tx.commit();
}

std::vector<GeneratedEntry> JournalGenerator::entries() {
    std::vector<GeneratedEntry> out;
    std::map<QString, qint64> numbers;
    int lines = 0;
    const QDate first(o_.year, 1, 1);
    const int days = first.daysInYear();
    while (lines < o_.lines) {
        GeneratedEntry e;
        e.type = QString::fromUtf8(kTypes[rnd_->bounded(int(std::size(kTypes)))]);
        e.number = ++numbers[e.type];
        e.date = first.addDays(qint64(lines) * days / o_.lines);
        const QString what = QString::fromUtf8(kWhat[rnd_->bounded(int(std::size(kWhat)))]);
        const int debits = 1 + rnd_->bounded(2);
        qint64 total = 0;
        for (int d = 0; d < debits; ++d) {
            // Whole rupiah plus a four-digit fraction; at least one rupiah, so no line is zero.
            const qint64 amount = qint64(rnd_->bounded(1, 5000000)) * 10000 + rnd_->bounded(10000);
            e.lines.push_back({accounts_[rnd_->bounded(int(accounts_.size()))], what, true, amount});
            total += amount;
        }
        // One credit carries the sum of the debits, which balances the entry. With two or three
        // lines per entry, the total can pass o_.lines by at most two.
        e.lines.push_back({accounts_[rnd_->bounded(int(accounts_.size()))], what, false, total});
        lines += int(e.lines.size());
        out.push_back(std::move(e));
    }
    return out;
}

}  // namespace install
