#include "exchange/ImportWork.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <type_traits>

#include "common/Layouts.h"
#include "common/Numbering.h"
#include "common/PhotoFolder.h"
#include "common/PictureTarget.h"
#include "common/RegisterIds.h"
#include "common/RegisterIndexes.h"
#include "common/Voters.h"
#include "platform/db/Database.h"
#include "platform/sys/Links.h"
#include "platform/sys/NewFiles.h"
#include "platform/sys/Paths.h"
#include "platform/sys/WholeFile.h"

namespace importwork {

namespace {

const QString kTable = QString::fromLatin1(Penduduk::Table);
const QString kAlias = QStringLiteral("kerja");

QString workTable() { return kAlias + u'.' + kTable; }

// The name of the file as the user knows it.
QString shortName(const QString& path) { return QFileInfo(path).fileName(); }

// Detaches the work file whatever happens.
struct Attached {
    db::Database& d;
    Attached(db::Database& db, const QString& path) : d(db) { d.attach(path, kAlias); }
    ~Attached() {
        try {
            d.detach(kAlias);
        } catch (...) {
        }
    }
};

// Why a value cannot go into a field of the target, empty when it can.
QString refusedValue(const db::FieldDef& field, const QVariant& v) {
    try {
        const QVariant stored = db::toStored(v, field.type);
        if (field.type == db::FieldType::Text && !stored.isNull() &&
            db::asText(stored).size() > field.width)
            return QStringLiteral("%1 lebih dari %2 karakter").arg(field.name).arg(field.width);
    } catch (const db::Error&) {
        return QStringLiteral("isi %1 tidak sesuai (%2)").arg(field.name, db::asText(v));
    }
    return {};
}

QString upper(const QVariant& v) { return v.isNull() ? QString() : db::asText(v).toUpper(); }

// The voter match of the list, for rows of this run not yet written: the same NIK, or the same
// name and birth place (letter case ignored) and birth date; a field without value is unequal.
bool sameVoter(const std::vector<QVariant>& a, const std::vector<QVariant>& b) {
    const QString nikA = db::asText(a[Penduduk::KTP]), nikB = db::asText(b[Penduduk::KTP]);
    if (!nikA.isEmpty() && nikA == nikB) return true;
    const QString namaA = db::asText(a[Penduduk::Nama]), tempatA = db::asText(a[Penduduk::TempatLahir]);
    const QDate lahirA = a[Penduduk::TanggalLahir].toDate(), lahirB = b[Penduduk::TanggalLahir].toDate();
    return !namaA.isEmpty() && !tempatA.isEmpty() && lahirA.isValid() && lahirA == lahirB &&
           namaA.compare(db::asText(b[Penduduk::Nama]), Qt::CaseInsensitive) == 0 &&
           tempatA.compare(db::asText(b[Penduduk::TempatLahir]), Qt::CaseInsensitive) == 0;
}

QString lastFour(const QString& s) { return s.size() <= 4 ? s : s.right(4); }

}  // namespace

QString workPath() { return sys::mapPath(QString::fromLatin1(WorkFile)); }

void replaceWorkFile(const QString& chosen) {
    const QString work = workPath();
    const QString beside = work + QStringLiteral(".baru");
    const QString name = shortName(chosen);
    QDir().mkpath(QFileInfo(work).absolutePath());
    QFile::remove(beside);
    try {
        db::Database::copyFile(chosen, beside, true);
        auto copy = db::Database::open(beside);
        if (!copy->hasTable(kTable))
            throw db::Error(QStringLiteral("Berkas %1 tidak punya tabel %2").arg(name, kTable));
        const int fields = copy->fieldCount(kTable);
        if (fields < WorkFields)
            throw db::Error(QStringLiteral("Berkas %1: tabel %2 tidak punya field ke-%3 (hanya %4 field)")
                                .arg(name, kTable)
                                .arg(WorkFields - 1)
                                .arg(fields));
    } catch (const db::Error& e) {
        QFile::remove(beside);
        const QString why = e.message();
        if (why.contains(name)) throw;
        throw db::Error(QStringLiteral("Berkas %1 tidak dapat dibaca: %2").arg(name, why));
    }
    std::error_code ec;
    std::filesystem::rename(beside.toStdString(), work.toStdString(), ec);
    if (ec) {
        QFile::remove(beside);
        throw db::Error(QStringLiteral("Berkas kerja tidak dapat diganti: %1")
                            .arg(QString::fromStdString(ec.message())));
    }
}

QString padded(long long value, std::optional<long long> width) {
    const QString plain = QString::number(value);
    return width ? numbering::rubahNomor(plain, *width, 10) : plain;
}

long long renumber(db::Database& work, long long next, std::optional<long long> width,
                   const std::function<void(int)>& progress) {
    const QString table = db::quotedName(kTable);
    const QString f0 = db::quotedName(work.field(kTable, Penduduk::KodeRekam).name);
    const QString f1 = db::quotedName(work.field(kTable, Penduduk::NoInduk).name);
    const auto rows = work.query(QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid").arg(f1, table));
    if (progress) progress(0);
    // The numbers of the rows that have one, and the highest of them, first.
    std::vector<long long> numbers(rows.size(), 0);
    long long highest = next - 1;
    for (size_t i = 0; i < rows.size(); ++i) {
        const long long v = numbering::leadingValue(db::asText(rows[i][1]));
        if (v >= 1) {
            numbers[i] = v + next - 1;
            highest = std::max(highest, numbers[i]);
        }
    }
    db::Transaction tx(work);
    const QString sql = QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE rowid = ?").arg(table, f0, f1);
    int shown = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (numbers[i] == 0) numbers[i] = ++highest;
        const QString text = padded(numbers[i], width);
        work.exec(sql, {text, text, rows[i][0]});
        const int percent = int(100 * (i + 1) / rows.size());
        if (progress && percent != shown) progress(shown = percent);
    }
    tx.commit();
    if (progress) progress(0);
    return (long long)rows.size();
}

QString newPhotoName(const QString& number, const QString& stored) {
    return stored.isEmpty() ? QString() : number + lastFour(stored);
}

QString newSignatureName(const QString& number, const QString& stored) {
    return stored.isEmpty() ? QString() : number + u'T' + lastFour(stored);
}

namespace {

// The picture a work row names, or empty when it names no file.
QString storedPicture(const db::Row& w, int field) {
    const QString stored = db::asText(w[size_t(field)]);
    return residentphoto::namesNoFile(stored) ? QString() : stored;
}

}  // namespace

// A folder's entries as a walk finds them, by name and by name with letter case ignored: its
// files, and its links apart (never taken). Read once a run.
struct PictureCopier::Listing {
    QString link;   // a link on the way to the folder: nothing in it is taken
    QSet<QString> files, links;
    QHash<QString, QString> fileByCase, linkByCase;   // the first file, the last link, of a spelling
    bool ready = false;   // a target folder: there, or made by this run
    void add(const QString& name) {
        files.insert(name);
        const QString folded = name.toCaseFolded();
        if (!fileByCase.contains(folded)) fileByCase.insert(folded, name);
    }
    // A file of that name, letter case ignored, the exact one first; empty when there is none.
    QString file(const QString& name) const {
        return files.contains(name) ? name : fileByCase.value(name.toCaseFolded());
    }
};

struct PictureCopier::State {
    QString root;
    QStringList* made = nullptr;
    QHash<QString, Listing> sources, targets;
    sys::NewFiles files;
};

PictureCopier::PictureCopier(QString sourceRoot, QStringList* made) : s_(std::make_unique<State>()) {
    s_->root = std::move(sourceRoot);
    s_->made = made;
}

PictureCopier::~PictureCopier() = default;

PictureCopier::Listing& PictureCopier::listing(const QString& dir, bool source) {
    QHash<QString, Listing>& listed = source ? s_->sources : s_->targets;
    if (const auto it = listed.find(dir); it != listed.end()) return *it;
    Listing l;
    // Never from behind a link (below the other office's folder), nor into a folder of the office
    // that lies behind one.
    l.link = source ? sys::linkOnWay(dir, s_->root) : sys::linkOnWay(dir);
    if (l.link.isEmpty()) {
        QStringList links;
        for (const QFileInfo& f : sys::walk(dir, QDir::Files | QDir::Hidden, false, {}, &links)) l.add(f.fileName());
        for (const QString& path : links) {
            const QString name = QFileInfo(path).fileName();
            l.links.insert(name);
            l.linkByCase.insert(name.toCaseFolded(), name);
        }
    }
    return *listed.insert(dir, l);
}

PictureCopy PictureCopier::copy(const QString& sourceDir, const QString& stored, const QString& targetDir,
                                const QString& newName) {
    PictureCopy r;
    if (stored.isEmpty()) return r;
    if (r.why = photofolder::nameRefusal(stored); !r.why.isEmpty()) return r;
    if (sourceDir.isEmpty()) {
        r.why = QStringLiteral("folder asal %1 tidak aman").arg(stored);
        return r;
    }
    // A picture of another office is a file of its folder, not one of this machine that a link
    // names. Told as the other office's folder names it.
    const Listing& from = listing(sourceDir, true);
    QString link = from.link, found;
    if (link.isEmpty()) {
        QString named = from.links.contains(stored) ? stored : QString();
        if (named.isEmpty() && (found = from.file(stored)).isEmpty()) named = from.linkByCase.value(stored.toCaseFolded());
        if (!named.isEmpty()) link = sourceDir + u'/' + named;
    }
    if (!link.isEmpty()) {
        r.why = QStringLiteral("%1 adalah tautan").arg(QDir(s_->root).relativeFilePath(link).replace(u'/', u'\\'));
        return r;
    }
    if (found.isEmpty()) {
        r.why = QStringLiteral("%1 tidak ada").arg(stored);
        return r;
    }
    const QString source = sourceDir + u'/' + found;
    if (targetDir.isEmpty()) {
        r.why = QStringLiteral("folder tujuan di luar folder kantor");
        return r;
    }
    if (!sys::isSafeFileName(newName)) {
        r.why = QStringLiteral("nama baru %1 tidak aman").arg(newName);
        return r;
    }
    const QString target = targetDir + u'/' + newName;
    Listing& to = listing(targetDir, false);
    if (!to.link.isEmpty() || to.links.contains(newName)) {
        r.why = sys::linkLeft(to.link.isEmpty() ? target : to.link, {});
        return r;
    }
    if (const QString there = to.file(newName); !there.isEmpty() || QFileInfo::exists(target)) {
        // The very file, copied by a run cut off before its rows were written: taken (and not
        // this run's to remove).
        if (there == newName && sys::sameBytes(source, target)) {
            s_->files.keep(target);
            r.copied = true;
            return r;
        }
        r.why = QStringLiteral("%1 sudah ada, tidak ditimpa").arg(newName);
        return r;
    }
    if (!to.ready) {
        // The folders that are not there yet, the deepest first.
        QStringList missing;
        for (QString d = QDir::cleanPath(targetDir); !QFileInfo::exists(d); d = QFileInfo(d).absolutePath()) {
            if (d == QFileInfo(d).absolutePath()) break;
            missing << d;
        }
        to.ready = sys::makeDir(targetDir);
        if (to.ready && s_->made) *s_->made << missing;
    }
    // Through a file of the program's own making: every desk reads the photo, whatever
    // permissions its source had.
    sys::WriteFailure fault;
    if (!to.ready || !s_->files.copy(source, target, nullptr, &fault)) {
        // This office's disk full or failing its writes stops the run (nothing of it is kept):
        // the next picture would meet it too, and its row would be stored without it. A picture
        // of the other office that cannot be read is its row's.
        if (fault && fault.fault != sys::WriteFault::Unread)
            throw db::Error(QStringLiteral("foto %1 tidak dapat disalin: %2").arg(stored, fault.reason()));
        r.why = fault ? QStringLiteral("%1 tidak dapat disalin: %2").arg(stored, fault.reason())
                      : QStringLiteral("%1 tidak dapat disalin").arg(stored);
        return r;
    }
    to.add(newName);
    if (s_->made) *s_->made << target;
    r.copied = true;
    return r;
}

void PictureCopier::sync() {
    QString why;
    if (!s_->files.sync(&why)) throw db::Error(QStringLiteral("foto yang disalin tidak dapat disimpan: ") + why);
}

RowCheck::RowCheck(db::Database& target, bool numbers, QString nikPrefix)
    : target_(target), numbers_(numbers), nikPrefix_(std::move(nikPrefix)) {
    const db::TableLayout l = target.layout(kTable);
    l.at(WorkFields - 1);   // a register without the fields names what it lacks
    fields_ = l.fields;
}

namespace {

// The values of the JSON array `values` (text) that a row of `table` holds in field `field`:
// numbers by the register number's index expression, text case-blind (a superset of the exact
// match, which the look-up of the row decides).
template <typename T>
void held(db::Database& d, const char* table, int field, bool number, const QJsonArray& values, QSet<T>& out) {
    const QString t = QString::fromUtf8(table);
    if (values.isEmpty() || !d.hasTable(t)) return;
    const QString col = db::quotedName(d.field(t, field).name);
    const QString match = number ? registerindexes::noIndukValue(col) + QStringLiteral(" = CAST(j.value AS INTEGER)")
                                 : col + QStringLiteral(" = j.value COLLATE NOCASE");
    const auto rows = d.query(QStringLiteral("SELECT j.value FROM json_each(?) j WHERE EXISTS "
                                             "(SELECT 1 FROM %1 WHERE %2)")
                                  .arg(db::quotedName(t), match),
                              {QString::fromUtf8(QJsonDocument(values).toJson(QJsonDocument::Compact))});
    for (const auto& r : rows) {
        if constexpr (std::is_same_v<T, long long>) out.insert(db::asText(r[0]).toLongLong());
        else out.insert(db::asText(r[0]));
    }
}

}  // namespace

void RowCheck::expect(const std::vector<std::vector<QVariant>>& rows) {
    if (!numbers_) return;
    QJsonArray numbers, niks;
    for (const auto& row : rows) {
        const long long number = numbering::leadingValue(db::asText(row[Penduduk::NoInduk]));
        const QString nik = db::asText(row[Penduduk::KTP]);
        // Numbers go as text, exact whatever their size; a very long one is looked up alone.
        if (number >= 1 && number < 100000000000000000LL && !numbersNamed_.contains(number)) {
            numbersNamed_.insert(number);
            numbers.append(QString::number(number));
        }
        if (nik.size() > nikPrefix_.size() && !niksNamed_.contains(nik)) {
            niksNamed_.insert(nik);
            niks.append(nik);
        }
    }
    for (const char* table : {Penduduk::Table, Meninggal::Table, Pindah::Table, DataYangDihapus::Table}) {
        held(target_, table, Penduduk::NoInduk, true, numbers, numbersHeld_);
        held(target_, table, Penduduk::KTP, false, niks, niksHeld_);
    }
}

QString RowCheck::why(const std::vector<QVariant>& row) {
    for (int f = 0; f < int(fields_.size()); ++f) {
        if (f >= WorkFields && f >= int(row.size())) break;   // fields the row leaves to the table
        const QString why = refusedValue(fields_[size_t(f)], f < int(row.size()) ? row[size_t(f)] : QVariant());
        if (!why.isEmpty()) return why;
    }
    if (!numbers_) return {};
    const QString text = db::asText(row[Penduduk::NoInduk]);
    const long long number = numbering::leadingValue(text);
    QString nik = db::asText(row[Penduduk::KTP]);
    if (nik.size() <= nikPrefix_.size()) nik.clear();
    if (number >= 1 && numbersTaken_.contains(number))
        return QStringLiteral("No. Induk %1 sudah dipakai baris sebelumnya").arg(text);
    if (!nik.isEmpty() && niksTaken_.contains(nik))
        return QStringLiteral("NIK %1 sudah dipakai baris sebelumnya").arg(nik);
    const bool mayHoldNumber = number >= 1 && (!numbersNamed_.contains(number) || numbersHeld_.contains(number));
    const bool mayHoldNik = !nik.isEmpty() && (!niksNamed_.contains(nik) || niksHeld_.contains(nik));
    if (mayHoldNumber || mayHoldNik) {
        const QString taken = registerids::whyTaken(target_, number >= 1 ? text : QString(), nik);
        if (!taken.isEmpty()) return taken;
    }
    if (number >= 1) numbersTaken_.insert(number);
    if (!nik.isEmpty()) niksTaken_.insert(nik);
    return {};
}

QString Result::counts() const {
    return QStringLiteral("Dimasukkan %1, ditolak %2, tidak dimasukkan %3")
        .arg(added)
        .arg(refused)
        .arg(declined);
}

namespace {

// The rows of this run accepted so far, found again by NIK and by name, birth place and birth
// date: the keys narrow, sameVoter decides, and matches come back in the order accepted.
class AcceptedVoters {
public:
    void add(const std::vector<QVariant>& row) {
        const size_t at = rows_.size();
        rows_.push_back(&row);
        const QString nik = db::asText(row[Penduduk::KTP]);
        if (!nik.isEmpty()) byNik_[nik].push_back(at);
        if (const QString k = key(row); !k.isEmpty()) byPerson_[k].push_back(at);
    }
    void matches(const std::vector<QVariant>& row, std::vector<std::vector<QVariant>>& out) const {
        std::vector<size_t> found;
        const QString nik = db::asText(row[Penduduk::KTP]);
        if (!nik.isEmpty())
            if (const auto it = byNik_.constFind(nik); it != byNik_.cend()) found = *it;
        if (const QString k = key(row); !k.isEmpty())
            if (const auto it = byPerson_.constFind(k); it != byPerson_.cend())
                found.insert(found.end(), it->begin(), it->end());
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
        for (size_t at : found)
            if (sameVoter(row, *rows_[at])) out.push_back(*rows_[at]);
    }

private:
    static QString key(const std::vector<QVariant>& r) {
        const QString nama = db::asText(r[Penduduk::Nama]), tempat = db::asText(r[Penduduk::TempatLahir]);
        const QDate lahir = r[Penduduk::TanggalLahir].toDate();
        if (nama.isEmpty() || tempat.isEmpty() || !lahir.isValid()) return {};
        return nama.toCaseFolded() + u'\n' + tempat.toCaseFolded() + u'\n' + lahir.toString(Qt::ISODate);
    }
    std::vector<const std::vector<QVariant>*> rows_;
    QHash<QString, std::vector<size_t>> byNik_, byPerson_;
};

}  // namespace

namespace {

// The voters of the list that match the rows of a run, found at once before the rows are
// looked at one by one, with the list's match: the same NIK (its case-blind index narrows, the
// exact comparison decides), or a voter born on the same date with the same name and birth
// place (letter case ignored; a voter without name or place matches no one). A row's matches
// come in list order, read as voters::duplicates reads them.
class ListedVoters {
public:
    ListedVoters(db::Database& list, const std::vector<std::vector<QVariant>>& rows) : list_(list) {
        const db::TableLayout& l = layouts::dpt();
        const QString nik = db::quotedName(l.fields.at(Penduduk::KTP).name);
        const QString date = db::quotedName(l.fields.at(Penduduk::TanggalLahir).name);
        const QString nama = db::quotedName(l.fields.at(Penduduk::Nama).name);
        const QString tempat = db::quotedName(l.fields.at(Penduduk::TempatLahir).name);
        QJsonArray niks, dates;
        QSet<QString> seenNik, seenDate;
        for (const auto& r : rows) {
            const QString n = db::asText(r[Penduduk::KTP]);
            if (!seenNik.contains(n)) {
                seenNik.insert(n);
                niks.append(n);
            }
            const QDate d = r[Penduduk::TanggalLahir].toDate();
            if (d.isValid() && !seenDate.contains(d.toString(Qt::ISODate))) {
                seenDate.insert(d.toString(Qt::ISODate));
                dates.append(d.toString(Qt::ISODate));
            }
        }
        const QString table = db::quotedName(kTable);
        const auto json = [](const QJsonArray& a) { return QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact)); };
        for (const auto& r : list.query(QStringLiteral("SELECT j.value, t.rowid FROM json_each(?) j JOIN %1 t "
                                                       "ON t.%2 = j.value COLLATE NOCASE AND t.%2 = j.value")
                                            .arg(table, nik),
                                        {json(niks)}))
            byNik_[db::asText(r[0])].push_back(r[1].toLongLong());
        for (const auto& r : list.query(QStringLiteral("SELECT rowid, %2, %3, %4 FROM %1 WHERE %2 IN (SELECT value FROM json_each(?))")
                                            .arg(table, date, nama, tempat),
                                        {json(dates)})) {
            if (r[2].isNull() || r[3].isNull()) continue;
            byPerson_[key(db::asText(r[1]), db::asText(r[2]), db::asText(r[3]))].push_back(r[0].toLongLong());
        }
    }

    std::vector<std::vector<QVariant>> matches(const std::vector<QVariant>& row) const {
        std::vector<std::vector<QVariant>> out;
        const QString one = QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(db::quotedName(kTable));
        const auto& fields = layouts::dpt().fields;
        for (long long id : ids(row)) {
            const auto found = list_.query(one, {id});
            if (found.empty()) continue;
            std::vector<QVariant> v = found.front();
            for (size_t i = 0; i < v.size() && i < fields.size(); ++i) v[i] = db::fromStored(v[i], fields[i].type);
            out.push_back(std::move(v));
        }
        return out;
    }

    // The rowids of the voters the row matches, ascending.
    std::vector<long long> ids(const std::vector<QVariant>& row) const {
        std::vector<long long> ids;
        if (const auto it = byNik_.constFind(db::asText(row[Penduduk::KTP])); it != byNik_.cend()) ids = *it;
        if (const QDate d = row[Penduduk::TanggalLahir].toDate(); d.isValid()) {
            const auto it = byPerson_.constFind(key(d.toString(Qt::ISODate), db::asText(row[Penduduk::Nama]),
                                                    db::asText(row[Penduduk::TempatLahir])));
            if (it != byPerson_.cend()) ids.insert(ids.end(), it->begin(), it->end());
        }
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        return ids;
    }

private:
    static QString key(const QString& date, const QString& nama, const QString& tempat) {
        return date + u'\n' + nama.toUpper() + u'\n' + tempat.toUpper();
    }
    db::Database& list_;
    QHash<QString, std::vector<long long>> byNik_, byPerson_;
};

// A work row on its way into the target.
struct Planned {
    long long rowid = 0;
    std::vector<QVariant> values;   // the new row, fields 0-55
    size_t verdict = 0;
    size_t workIndex = 0;
    std::vector<long long> known;   // the voters of the list it was matched with when looked at
};

// The list numbers of the voters about to be added, inside the transaction that adds them. The
// preview numbered the rows after the list's highest as it stood then; a voter recorded since by
// another program (or an earlier row of the same file) may hold a row's number in its station.
// Such a row takes the number after the highest of its station, on the list and among the rows of
// this run, with its key and picture names, and its verdict names both numbers. A row without a
// station or without a number is taken as it is, as the entry form takes it.
void takeListNumbers(db::Database& target, const db::Rows& work, std::vector<Planned>& accepted,
                     std::optional<long long> width, Result& result) {
    struct Station {
        QSet<long long> held;
        long long highest = 0;
    };
    QHash<QString, Station> stations;
    const auto& f = layouts::dpt().fields;
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                            .arg(db::quotedName(f.at(Dpt::NoDaftar).name), db::quotedName(kTable),
                                 db::quotedName(f.at(Dpt::TPS).name));
    const auto station = [&](const QString& tps) -> Station& {
        if (auto it = stations.find(tps); it != stations.end()) return *it;
        Station s;
        for (const auto& r : target.query(sql, {tps})) {
            const long long n = numbering::leadingValue(db::asText(r[0]));
            if (n >= 1) s.held.insert(n);
            s.highest = std::max(s.highest, n);
        }
        return *stations.insert(tps, std::move(s));
    };
    const auto number = [](const Planned& p) { return db::asText(p.values[Dpt::NoDaftar]); };
    // A number taken again passes every number of the run, so that no later row is moved by it.
    for (const Planned& p : accepted)
        if (const QString tps = db::asText(p.values[Dpt::TPS]); !tps.isEmpty()) {
            Station& s = station(tps);
            s.highest = std::max(s.highest, numbering::leadingValue(number(p)));
        }
    for (Planned& p : accepted) {
        const QString tps = db::asText(p.values[Dpt::TPS]), was = number(p);
        const long long n = numbering::leadingValue(was);
        if (tps.isEmpty() || n == 0) continue;
        Station& s = station(tps);
        if (!s.held.contains(n)) {
            s.held.insert(n);
            continue;
        }
        const QString now = padded(++s.highest, width);
        s.held.insert(s.highest);
        p.values[Dpt::NoDaftar] = now;
        if (db::asText(p.values[Dpt::Kunci]) == was) p.values[Dpt::Kunci] = now;
        // The pictures are named by the number the voter is stored under.
        const db::Row& w = work[p.workIndex];
        if (const QString photo = storedPicture(w, Penduduk::FilePhoto); !photo.isEmpty())
            p.values[Penduduk::FilePhoto] = newPhotoName(now, photo);
        if (const QString signature = storedPicture(w, Penduduk::FileTTD); !signature.isEmpty())
            p.values[Penduduk::FileTTD] = newSignatureName(now, signature);
        Verdict& v = result.rows[p.verdict];
        v.storedAs = now;
        v.outcome = QStringLiteral("Dimasukkan dengan No. Daftar %1: No. %2 sudah dipakai pemilih lain di TPS %3")
                        .arg(now, was, tps);
        ++result.renumbered;
    }
}

}  // namespace

Result transfer(db::Database& target, const QString& path, const Options& o) {
    Result result;
    const bool voter = o.target == Target::Voter;
    const bool questions = voter && o.checkDouble;
    const auto progress = [&](long long done, long long all, int from, int span) {
        if (o.progress && all > 0) o.progress(from + int(span * done / all));
    };
    std::vector<Planned> accepted;
    std::vector<long long> declined;
    QStringList made;
    try {
        Attached attached(target, path);
        const db::TableLayout workLayout = target.layout(workTable());
        if (int(workLayout.fields.size()) < WorkFields) workLayout.at(WorkFields - 1);
        const auto ids = target.query(QStringLiteral("SELECT rowid FROM %1.%2 ORDER BY rowid")
                                          .arg(kAlias, db::quotedName(kTable)));
        const db::Rows work = target.select(workTable());
        if (ids.size() != work.size()) throw db::Error(QStringLiteral("berkas kerja berubah selama dibaca"));
        const long long all = (long long)work.size();
        RowCheck check(target, !voter, o.nikPrefix);
        // A resident also takes the fields after 55 (the validation mark, "Anak yang ke") that
        // both the work file and the register have: an export of this system carries them.
        const size_t fieldsTaken =
            voter ? size_t(WorkFields)
                  : std::max<size_t>(WorkFields, std::min(workLayout.fields.size(), target.layout(kTable).fields.size()));

        // The register is held from the first look-up to the commit: a number found free stays
        // free. The voter list is held only while it is read, not while a question waits.
        std::optional<db::Transaction> tx;
        tx.emplace(target);
        const bool listHasRows = questions && target.count(kTable) > 0;

        // Every row checked first: its values and numbers, and for voters the matches on the list.
        struct Checked {
            std::vector<QVariant> row;
            QString why;
            std::vector<std::vector<QVariant>> listed;   // voters on the list it matches
            std::vector<long long> listedIds;             // their rowids
        };
        std::vector<Checked> checked(work.size());
        std::vector<std::vector<QVariant>> rows(work.size());
        for (long long i = 0; i < all; ++i) {
            const db::Row& w = work[size_t(i)];
            std::vector<QVariant>& row = rows[size_t(i)];
            row.assign(w.begin(), w.begin() + std::min(fieldsTaken, w.size()));
            if (!voter) row[Penduduk::KodeRekam] = w[Penduduk::NoInduk];
            row[Penduduk::NamaBapak] = w[Penduduk::NamaBapak].isNull() ? QVariant() : QVariant(upper(w[Penduduk::NamaBapak]));
            row[Penduduk::NamaIbu] = w[Penduduk::NamaIbu].isNull() ? QVariant() : QVariant(upper(w[Penduduk::NamaIbu]));
            // A resident without a photo or signature keeps the field as it was (empty); a
            // name that names no file ("3202...T.") is no picture either.
            const QString number = db::asText(w[Penduduk::NoInduk]);
            const QString photo = storedPicture(w, Penduduk::FilePhoto), signature = storedPicture(w, Penduduk::FileTTD);
            if (!photo.isEmpty()) row[Penduduk::FilePhoto] = newPhotoName(number, photo);
            else if (!db::asText(w[Penduduk::FilePhoto]).isEmpty()) row[Penduduk::FilePhoto] = QVariant();
            if (!signature.isEmpty()) row[Penduduk::FileTTD] = newSignatureName(number, signature);
            else if (!db::asText(w[Penduduk::FileTTD]).isEmpty()) row[Penduduk::FileTTD] = QVariant();
        }
        check.expect(rows);
        std::optional<ListedVoters> listed;
        if (listHasRows) listed.emplace(target, rows);
        for (long long i = 0; i < all; ++i) {
            progress(i, all, 0, 50);
            Checked& c = checked[size_t(i)];
            c.row = std::move(rows[size_t(i)]);
            c.why = check.why(c.row);
            if (c.why.isEmpty() && listed) {
                c.listedIds = listed->ids(c.row);
                c.listed = listed->matches(c.row);
            }
        }
        if (voter) {
            tx->commit();
            tx.reset();
        }

        // The verdicts in row order, the voter question asked for each match.
        AcceptedVoters earlier;
        accepted.reserve(work.size());
        for (long long i = 0; i < all; ++i) {
            const db::Row& w = work[size_t(i)];
            Checked& c = checked[size_t(i)];
            Verdict v;
            v.number = db::asText(w[Penduduk::NoInduk]);
            v.name = db::asText(w[Penduduk::Nama]);
            if (!c.why.isEmpty()) {
                v.kind = Verdict::Refused;
                v.outcome = QStringLiteral("Ditolak: ") + c.why;
                ++result.refused;
                result.rows.push_back(v);
                continue;
            }
            bool keep = true;
            if (questions) {
                std::vector<std::vector<QVariant>>& matches = c.listed;
                earlier.matches(w.values(), matches);
                for (const auto& m : matches) keep = o.ask ? o.ask(w.values(), m) : true;
            }
            if (!keep) {
                v.kind = Verdict::Declined;
                v.outcome = QStringLiteral("Tidak dimasukkan: data double");
                ++result.declined;
                declined.push_back(ids[size_t(i)][0].toLongLong());
                result.rows.push_back(v);
                continue;
            }
            v.outcome = QStringLiteral("Dimasukkan");
            result.rows.push_back(v);
            accepted.push_back({ids[size_t(i)][0].toLongLong(), std::move(c.row), result.rows.size() - 1, size_t(i),
                                std::move(c.listedIds)});
            if (questions) earlier.add(accepted.back().values);
        }
        checked.clear();

        if (accepted.empty() && declined.empty()) {
            if (tx) tx->commit();
            if (o.progress) o.progress(0);
            return result;
        }

        // From here to the commit the list is held again. A voter recorded by another program
        // while the questions were open, that an accepted row matches, is found now: that row is
        // refused and stays in the work file, for the next run to ask about.
        if (!tx) tx.emplace(target);
        if (questions) {
            std::vector<std::vector<QVariant>> values;
            values.reserve(accepted.size());
            for (const Planned& p : accepted) values.push_back(p.values);
            const ListedVoters now(target, values);
            std::vector<Planned> kept;
            kept.reserve(accepted.size());
            for (Planned& p : accepted) {
                std::vector<long long> recorded;
                for (long long id : now.ids(p.values))
                    if (!std::binary_search(p.known.begin(), p.known.end(), id)) recorded.push_back(id);
                if (recorded.empty()) {
                    kept.push_back(std::move(p));
                    continue;
                }
                const auto voter = target.query(
                    QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(db::quotedName(kTable)), {recorded.front()});
                const auto& f = layouts::dpt().fields;
                const auto at = [&](int field) {
                    if (voter.empty() || size_t(field) >= voter.front().size()) return QString();
                    return db::asText(db::fromStored(voter.front()[size_t(field)], f[size_t(field)].type));
                };
                Verdict& v = result.rows[p.verdict];
                v.kind = Verdict::Refused;
                v.outcome = QStringLiteral("Ditolak: sama dengan pemilih TPS %1 No. %2 %3 yang baru saja direkam dari "
                                           "komputer lain; ulangi untuk memeriksanya")
                                .arg(at(Dpt::TPS), at(Dpt::NoDaftar), at(Penduduk::Nama));
                ++result.refused;
                ++result.recordedMeanwhile;
            }
            accepted = std::move(kept);
        }
        if (voter) takeListNumbers(target, work, accepted, o.width, result);

        // The pictures, before the rows: a failed write removes them again. An export lays them
        // out under a level for each drive, one made before by the folder text alone. A row
        // without a folder of its own keeps them in the photo folder of the settings, where every
        // reader looks for them.
        const bool driveLevels = photofolder::hasDriveLevels(o.chosenFolder);
        const photofolder::Folder settings = photofolder::judge(o.photoFolder);
        QHash<QString, photofolder::Folder> judged;   // rows mostly share a few folders
        PictureCopier copier(o.chosenFolder, &made);
        for (size_t k = 0; k < accepted.size(); ++k) {
            progress((long long)k, (long long)accepted.size(), 50, 25);
            Planned& p = accepted[k];
            const db::Row& w = work[p.workIndex];
            const std::pair<int, QString> pictures[] = {{Penduduk::FilePhoto, QStringLiteral("foto")},
                                                        {Penduduk::FileTTD, QStringLiteral("tanda tangan")}};
            const QString text = db::asText(w[Penduduk::FolderPhotoDanTTD]);
            auto at = judged.find(text);
            if (at == judged.end()) at = judged.insert(text, photofolder::judge(text));
            const photofolder::Folder& folder = *at;
            QString& outcome = result.rows[p.verdict].outcome;
            if (!folder.why.isEmpty()) {
                // A folder that names none of this office's is not stored, nor the pictures in
                // it: no form would find them there, and a name without its folder would point
                // into the photo folder of the settings.
                p.values[Penduduk::FolderPhotoDanTTD] = QVariant();
                QStringList gone;
                for (const auto& [field, what] : pictures) {
                    if (const QString stored = storedPicture(w, field); !stored.isEmpty()) gone << what + u' ' + stored;
                    p.values[size_t(field)] = QVariant();
                }
                outcome += QStringLiteral("; ") + photofolder::folderRefusal(text) + QStringLiteral(", dikosongkan") +
                           (gone.isEmpty() ? QString() : QStringLiteral(" bersama ") + gone.join(QStringLiteral(" dan ")));
                continue;
            }
            // A row without pictures (the commonest) has no folders to look for.
            if (storedPicture(w, Penduduk::FilePhoto).isEmpty() && storedPicture(w, Penduduk::FileTTD).isEmpty()) continue;
            const QString sourceDir = driveLevels ? photofolder::exported(o.chosenFolder, folder)
                                                  : photofolder::inside(o.chosenFolder, text);
            const QString targetDir = (folder.isEmpty() ? settings : folder).path;
            QStringList notes;
            for (const auto& [field, what] : pictures) {
                const PictureCopy c = copier.copy(sourceDir, storedPicture(w, field), targetDir, db::asText(p.values[field]));
                if (c.copied) sys::reachedStep("photo copied");
                if (c.why.isEmpty()) continue;
                notes << what + u' ' + c.why;
                // The row names only a picture that came: a new name without its file would
                // show no photo, or another resident's file of that name.
                p.values[size_t(field)] = QVariant();
            }
            if (!notes.isEmpty()) outcome += QStringLiteral("; tidak disalin: ") + notes.join(QStringLiteral("; "));
        }
        copier.sync();

        // The rows, through one prepared insert, and their work rows (and those of declined
        // voters) in one delete: one transaction over the target and the work file.
        for (size_t k = 0; k < accepted.size(); ++k) {
            progress((long long)k, (long long)accepted.size(), 75, 25);
            target.insert(kTable, accepted[k].values);
        }
        QStringList gone;
        gone.reserve(qsizetype(accepted.size() + declined.size()));
        for (const Planned& p : accepted) gone << QString::number(p.rowid);
        for (long long id : declined) gone << QString::number(id);
        target.exec(QStringLiteral("DELETE FROM %1.%2 WHERE rowid IN (SELECT value FROM json_each(?))")
                        .arg(kAlias, db::quotedName(kTable)),
                    {QStringLiteral("[%1]").arg(gone.join(u','))});
        if (target.changes() != (long long)gone.size())
            throw db::Error(QStringLiteral("berkas kerja berubah selama pemindahan"));
        tx->commit();
        sys::reachedStep("import committed");
        result.added = (long long)accepted.size();
        if (o.progress) o.progress(0);
    } catch (const std::exception& e) {
        result.writeFailed(e, made);
        if (o.progress) o.progress(0);
    }
    return result;
}

void Result::writeFailed(const std::exception& e, const QStringList& made) {
    unsure = dynamic_cast<const db::CommitUnknown*>(&e) != nullptr;
    // Nothing was written: the pictures go again. Rows perhaps written keep the pictures they
    // name.
    if (!unsure) {
        QStringList folders;
        for (const QString& f : made) {
            if (QFileInfo(f).isDir()) folders << f;
            else QFile::remove(f);
        }
        // Folders made for them, when empty now; one inside another first.
        std::sort(folders.begin(), folders.end(), std::greater<QString>());
        for (const QString& d : folders) QDir().rmdir(d);
    }
    failure = QString::fromUtf8(e.what());
    error = std::current_exception();   // called while the failure is handled: itself, not a copy
    added = 0;
    for (Verdict& v : rows) {
        if (v.kind != Verdict::Added) continue;
        if (!unsure) v.outcome = QStringLiteral("Tidak dimasukkan: penyimpanan gagal");
        else if (v.storedAs.isEmpty()) v.outcome = QStringLiteral("Mungkin sudah dimasukkan: periksa dulu sebelum mengulang");
        else   // looked for under the number it was given here, not the one shown
            v.outcome = QStringLiteral("Mungkin sudah dimasukkan dengan No. Daftar %1: periksa dulu sebelum mengulang")
                            .arg(v.storedAs);
    }
}

}  // namespace importwork
