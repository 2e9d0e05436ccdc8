#include "books/OpenEntry.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "common/LayoutsBooks.h"
#include "platform/sys/Holders.h"
#include "platform/sys/Paths.h"

namespace books {

namespace L = JurnalLine;

struct OpenEntry::Session {
    QString folder;     // the program folder whose books hold the lines
    QString mark;
    std::unique_ptr<sys::Holder> lock;   // held while it has lines
    std::vector<qint64> rows;   // the lines it added, in their order
};

namespace {

// The folder of the program folder that holds one lock file per journal with open lines.
const QString kMarks = QStringLiteral("JurnalTerbuka");

QString table() { return QString::fromUtf8(Transaksi::Table); }
QString from() { return db::quotedName(table()); }
QString col(int field) { return db::quotedName(layouts::transaksi().at(field).name); }

// Every field of a line, by position, after its rowid.
QString lineColumns() {
    QStringList c;
    for (int f = 0; f < L::FieldCount; ++f) c << col(f);
    return c.join(QStringLiteral(", "));
}

// A mark is sixteen hex digits; anything else in field 0 (nothing, a text typed into an older
// program's grid) is the mark of no journal. Checked before a mark read from the file names a
// path.
bool isMark(const QString& m) {
    static const QRegularExpression re(QStringLiteral("^[0-9a-f]{16}$"));
    return re.match(m).hasMatch();
}

QString newMark() {
    return QStringLiteral("%1").arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
}

// Whether the journal of a mark is still open: its holder lives (Holders.h). A holder found free
// belongs to a program that ended: it is removed, its mark never comes back.
bool stillOpen(const QString& mark) {
    return isMark(mark) && sys::holderLives(sys::mapPath(kMarks), mark);
}

// Journals of this program that closed with lines open, for its next journal.
std::vector<std::unique_ptr<OpenEntry::Session>>& leftHere() {
    static std::vector<std::unique_ptr<OpenEntry::Session>> left;
    return left;
}

struct OwnLine {
    qint64 rowid = 0;
    std::vector<QVariant> v;   // by field position
};

std::vector<OwnLine> ownLines(const db::Database& books, const OpenEntry::Session& s) {
    std::vector<OwnLine> out;
    if (s.rows.empty()) return out;
    const std::set<qint64> mine(s.rows.begin(), s.rows.end());
    const auto rows = books.query(QStringLiteral("SELECT rowid, %1 FROM %2 WHERE %3 = ? ORDER BY rowid")
                                      .arg(lineColumns(), from(), col(L::KodeJurnal)),
                                  {s.mark});
    for (const auto& r : rows) {
        if (!mine.count(r[0].toLongLong())) continue;
        out.push_back({r[0].toLongLong(), std::vector<QVariant>(r.begin() + 1, r.end())});
    }
    return out;
}

qint64 amountOf(const OwnLine& l, int f) { return l.v[size_t(f)].toLongLong(); }
bool hasAmount(const OwnLine& l) { return amountOf(l, L::Debet) != 0 || amountOf(l, L::Kredit) != 0; }

}  // namespace

OpenEntry::OpenEntry() {
    const QString folder = QDir(sys::programDir()).absolutePath();
    auto& left = leftHere();
    for (auto it = left.begin(); it != left.end(); ++it)
        if ((*it)->folder == folder) {
            s_ = std::move(*it);
            left.erase(it);
            return;
        }
    s_ = std::make_unique<Session>();
    s_->folder = folder;
    s_->mark = newMark();
}

OpenEntry::~OpenEntry() {
    if (!s_) return;
    if (!s_->rows.empty()) {
        leftHere().push_back(std::move(s_));   // the lock stays held with it
        return;
    }
    if (s_->lock) s_->lock->drop();
}

const QString& OpenEntry::mark() const { return s_->mark; }

db::Criteria OpenEntry::lines() const { return db::Criteria::eq(L::KodeJurnal, s_->mark); }

void OpenEntry::holdLock() {
    if (s_->lock) return;
    s_->lock = sys::Holder::hold(sys::mapPath(kMarks), s_->mark);
    if (!s_->lock)
        throw db::Error(QStringLiteral("tanda jurnal tidak dapat dibuat di folder %1").arg(kMarks));
}

qint64 OpenEntry::add(db::Database& books, const Line& line) {
    holdLock();
    std::vector<QVariant> v(L::FieldCount);
    v[L::KodeJurnal] = s_->mark;
    v[L::Nomor] = line.nomor;
    v[L::Uraian] = line.uraian;
    v[L::Bukti] = line.bukti;
    v[L::NoBukti] = line.noBukti;
    v[L::Tanggal] = line.tanggal.isValid() ? QVariant(line.tanggal) : QVariant();
    v[L::Debet] = line.debit ? line.amount : 0;
    v[L::Kredit] = line.debit ? 0 : line.amount;
    const qint64 id = books.insert(table(), v);
    s_->rows.push_back(id);
    return id;
}

Totals OpenEntry::totals(const db::Database& books) const {
    // Summed here, not by the database: a sum past what an amount holds is told, never wrapped
    // or turned into an error that reads like a damaged file.
    Totals t;
    for (const OwnLine& l : ownLines(books, *s_)) {
        const auto debit = added(t.debit, amountOf(l, L::Debet));
        const auto credit = added(t.credit, amountOf(l, L::Kredit));
        if (!debit || !credit) {
            t = Totals{};
            t.tooLarge = true;
            return t;
        }
        t.debit = *debit;
        t.credit = *credit;
    }
    return t;
}

long long OpenEntry::count(const db::Database& books) const {
    return static_cast<long long>(ownLines(books, *s_).size());
}

QStringList OpenEntry::voucherCodes(const db::Database& books) const {
    QStringList codes;
    for (const OwnLine& l : ownLines(books, *s_)) {
        const QString code = db::asText(l.v[L::Bukti]);
        if (!codes.contains(code)) codes << code;
    }
    return codes;
}

std::optional<std::vector<QVariant>> OpenEntry::firstLine(const db::Database& books) const {
    const auto lines = ownLines(books, *s_);
    if (lines.empty()) return std::nullopt;
    return lines.front().v;
}

void OpenEntry::clear(db::Database& books) {
    const QString drop = QStringLiteral("DELETE FROM %1 WHERE rowid = ? AND %2 = ?").arg(from(), col(L::KodeJurnal));
    db::Transaction tx(books);
    for (qint64 id : s_->rows) books.exec(drop, {id, s_->mark});
    tx.commit();
    s_->rows.clear();
}

long long OpenEntry::missing(const db::Database& books) const {
    return static_cast<long long>(s_->rows.size() - ownLines(books, *s_).size());
}

long long OpenEntry::forgetGone(const db::Database& books) {
    std::vector<qint64> there;
    for (const OwnLine& l : ownLines(books, *s_)) there.push_back(l.rowid);
    const long long gone = static_cast<long long>(s_->rows.size() - there.size());
    s_->rows = std::move(there);
    return gone;
}

PostOutcome OpenEntry::post(db::Database& books, const QDate& boxDate, const QDateTime& now) {
    PostOutcome out;
    if (!boxDate.isValid()) {
        out.result = PostResult::NoDate;
        return out;
    }
    const db::TableLayout& p = layouts::perkiraan();
    const auto pcol = [&p](int f) { return db::quotedName(p.at(f).name); };
    const QString perkiraan = db::quotedName(QString::fromUtf8(Perkiraan::Table));
    const QString exact = QStringLiteral("%1 = ? COLLATE NOCASE AND %1 = ?").arg(pcol(Perkiraan::Nomor));
    const QString grow = QStringLiteral("UPDATE %1 SET %2 = coalesce(%2, 0) + ?, %3 = coalesce(%3, 0) + ? WHERE ")
                             .arg(perkiraan, pcol(Perkiraan::debitOf(boxDate.month())),
                                  pcol(Perkiraan::creditOf(boxDate.month()))) +
                         exact;
    // The account's month sums as they stand, read before each line adds to them: a sum that
    // would pass what an amount holds refuses the whole posting rather than be stored wrong.
    const QString sums = QStringLiteral("SELECT coalesce(%2, 0), coalesce(%3, 0) FROM %1 WHERE ")
                             .arg(perkiraan, pcol(Perkiraan::debitOf(boxDate.month())),
                                  pcol(Perkiraan::creditOf(boxDate.month()))) +
                         exact;
    try {
        db::Transaction tx(books);
        const std::vector<OwnLine> lines = ownLines(books, *s_);
        // A line of this journal deleted meanwhile (by a program that knows no journal's lines
        // but its own) would leave an entry other than the one on the screen: nothing is posted.
        if (lines.size() < s_->rows.size()) {
            out.result = PostResult::LinesGone;
            out.gone = int(s_->rows.size() - lines.size());
            return out;   // rolled back: nothing written
        }
        // A line with nothing on either side (an Enter in an empty amount box adds one) is no
        // posting: it leaves the open entry with the others but reaches neither the journal nor
        // the month columns. An entry of such lines alone is no posting at all.
        if (std::none_of(lines.begin(), lines.end(), hasAmount)) {
            out.result = PostResult::NothingToPost;
            return out;
        }
        std::set<QString> codes;
        for (const OwnLine& l : lines)
            if (hasAmount(l)) codes.insert(db::asText(l.v[L::Bukti]));
        for (const QString& code : codes)
            if (voucherUsed(books, code)) {
                out.result = PostResult::VoucherTaken;
                return out;
            }
        // The entry is posted as typed, its sides equal or not (a treasurer's voucher may carry
        // one line only). But a side that sums past what an amount holds would carry every sum
        // of its month's lines past it too: the cash report's receipts or payments, the ledgers.
        if (totals(books).tooLarge) {
            out.result = PostResult::TotalTooLarge;
            return out;
        }
        const QString drop = QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(from());
        for (const OwnLine& l : lines) {
            if (!hasAmount(l)) {
                books.exec(drop, {l.rowid});
                continue;
            }
            const QString nomor = db::asText(l.v[L::Nomor]);
            std::vector<QVariant> j(L::FieldCount);
            j[L::KodeJurnal] = postingStamp(now, nomor);
            for (int f : {int(L::Nomor), int(L::Uraian), int(L::Bukti), int(L::NoBukti), int(L::Tanggal)})
                j[f] = l.v[size_t(f)];
            const qint64 debit = amountOf(l, L::Debet);
            const qint64 credit = amountOf(l, L::Kredit);
            j[L::Debet] = debit;
            j[L::Kredit] = credit;
            for (const auto& sum : books.query(sums, {nomor, nomor}))
                if (!added(sum[0].toLongLong(), debit) || !added(sum[1].toLongLong(), credit))
                    throw std::runtime_error(
                        QStringLiteral("Jumlah perkiraan %1 bulan ini terlalu besar").arg(nomor).toStdString());
            books.insert(QString::fromUtf8(Jurnal::Table), j);
            books.exec(grow, {debit, credit, nomor, nomor});
            books.exec(drop, {l.rowid});
            ++out.lines;
        }
        tx.commit();
        s_->rows.clear();
        out.result = PostResult::Posted;
    } catch (const std::exception& e) {
        out.result = PostResult::Failed;
        out.message = QString::fromUtf8(e.what());
        out.failure = std::current_exception();
        out.lines = 0;
    }
    return out;
}

// --- The lines of the others ---

std::vector<qint64> OpenEntry::leftRows(const db::Database& books, std::vector<QString>* marks) const {
    std::vector<qint64> rows;
    std::map<QString, bool> open;   // each mark's journal looked up once
    for (const auto& r : books.query(QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid")
                                         .arg(col(L::KodeJurnal), from()))) {
        const QString m = db::asText(r[1]);
        if (m == s_->mark) continue;
        auto it = open.find(m);
        if (it == open.end()) it = open.emplace(m, stillOpen(m)).first;
        if (it->second) continue;
        rows.push_back(r[0].toLongLong());
        if (marks) marks->push_back(m);
    }
    return rows;
}

OpenEntry::Others OpenEntry::others(const db::Database& books) const {
    Others o;
    const long long all = books.count(table());
    std::vector<QString> marks;
    const std::vector<qint64> left = leftRows(books, &marks);
    for (size_t i = 0; i < left.size(); ++i) o.leftLines.emplace_back(left[i], marks[i]);
    o.left = static_cast<long long>(left.size());
    o.open = all - o.left - static_cast<long long>(books.count(table(), lines()));
    return o;
}

OpenEntry::TakenOver OpenEntry::takeOverLeft(db::Database& books) {
    holdLock();
    const QString take = QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ? AND coalesce(%2, '') = ?")
                             .arg(from(), col(L::KodeJurnal));
    const QString codeOf = QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(col(L::Bukti), from());
    const QString holders = QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ? COLLATE NOCASE AND %2 = ?")
                                .arg(from(), col(L::Bukti));
    const QString renumber = QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE rowid = ?")
                                 .arg(from(), col(L::Bukti), col(L::NoBukti));
    TakenOver out;
    db::Transaction tx(books);
    std::vector<QString> marks;
    const std::vector<qint64> rows = leftRows(books, &marks);
    // The vouchers taken, each of one left journal: its code and its lines.
    std::map<std::pair<QString, QString>, std::vector<qint64>> vouchers;
    std::vector<std::pair<QString, QString>> order;
    std::vector<qint64> taken;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto code = books.query(codeOf, {rows[i]});
        books.exec(take, {s_->mark, rows[i], marks[i]});
        if (books.changes() != 1) continue;
        taken.push_back(rows[i]);
        const std::pair<QString, QString> key{marks[i], code.empty() ? QString() : db::asText(code.front().front())};
        auto& lines = vouchers[key];
        if (lines.empty()) order.push_back(key);
        lines.push_back(rows[i]);
    }
    for (const auto& key : order) {
        const QString& code = key.second;
        const std::vector<qint64>& lines = vouchers[key];
        const qsizetype dash = code.indexOf(QLatin1Char('-'));
        if (dash <= 0) continue;   // no type to number it under: left as it came
        const auto held = books.query(holders, {code, code});
        const long long holding = held.empty() ? 0 : held.front().front().toLongLong();
        if (!voucherUsed(books, code) && holding <= static_cast<long long>(lines.size())) continue;
        const QString type = code.left(dash);
        const qint64 number = nextVoucherNumber(books, type);
        const QString fresh = voucherCode(type, runom(number));
        for (qint64 id : lines) books.exec(renumber, {fresh, number, id});
        out.renumbered.push_back({code, fresh});
    }
    tx.commit();
    s_->rows.insert(s_->rows.end(), taken.begin(), taken.end());
    std::sort(s_->rows.begin(), s_->rows.end());
    out.lines = static_cast<long long>(taken.size());
    return out;
}

long long OpenEntry::removeLeft(db::Database& books) {
    const QString drop = QStringLiteral("DELETE FROM %1 WHERE rowid = ? AND coalesce(%2, '') = ?")
                             .arg(from(), col(L::KodeJurnal));
    db::Transaction tx(books);
    std::vector<QString> marks;
    const std::vector<qint64> rows = leftRows(books, &marks);
    long long removed = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        books.exec(drop, {rows[i], marks[i]});
        removed += books.changes();
    }
    tx.commit();
    return removed;
}

}  // namespace books
