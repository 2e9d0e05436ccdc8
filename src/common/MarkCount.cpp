#include "common/MarkCount.h"

#include "common/CountEngine.h"
#include "common/LayoutsLookup.h"
#include "common/LayoutsPenduduk.h"
#include "common/ResultGrid.h"
#include "platform/db/Database.h"
#include "platform/text/Numbers.h"

#include <map>
#include <optional>

namespace markcount {

namespace {

QString col(int pos) { return db::quotedName(layouts::penduduk().at(pos).name); }
QString table() { return db::quotedName(QString::fromUtf8(Penduduk::Table)); }

// The selection as the count engine's condition: the exact mark, or none.
QString where(const Selection& s, std::vector<QVariant>& params) {
    counting::Criteria c;
    c.mark = s.withoutMark ? QString() : s.mark;
    counting::Filter f = counting::filterOf(c);
    params.insert(params.end(), f.params.begin(), f.params.end());
    return f.where;
}

enum class Match { NoCase, Exact, FirstLetter, PlacePlusOne };

struct Block {
    const char* list;
    int listField;
    int residentField;
    Match match;
    int laki, perempuan, lain;
};

// The nine counting lists, in the order they are counted.
const Block kBlocks[] = {
    {lookup::JenisKelamin::Table, lookup::JenisKelamin::Kode, Penduduk::JenisKelamin,
     Match::FirstLetter, 5, 6, 7},
    {lookup::Agama::Table, lookup::Agama::Nama, Penduduk::Agama, Match::NoCase, 2, 3, 4},
    {lookup::Sekolah::Table, lookup::Sekolah::Nama, Penduduk::Pendidikan, Match::NoCase, 5, 6, 7},
    {lookup::Pekerjaan::Table, lookup::Pekerjaan::Nama, Penduduk::Pekerjaan, Match::NoCase, 4, 5, 6},
    {lookup::Status::Table, lookup::Status::Nama, Penduduk::Status, Match::NoCase, 5, 6, 7},
    {lookup::GolonganDarah::Table, lookup::GolonganDarah::Nama, Penduduk::GolDarah, Match::NoCase,
     5, 6, 7},
    {lookup::GelarDepan::Table, lookup::GelarDepan::Nama, Penduduk::GelarDepan, Match::Exact, 5, 6, 7},
    {lookup::GelarBelakang::Table, lookup::GelarBelakang::Nama, Penduduk::GelarBelakang,
     Match::Exact, 5, 6, 7},
    {lookup::PosisiDalamKeluarga::Table, lookup::PosisiDalamKeluarga::Nomor, Penduduk::PosisiDalamKK,
     Match::PlacePlusOne, 5, 6, 7},
};

struct Split {
    long long l = 0, p = 0, other = 0;
};

QString keyOf(Match m, const QString& v) {
    switch (m) {
    case Match::NoCase: return v.toUpper();
    case Match::Exact: return v;
    case Match::FirstLetter: return v.left(1).toUpper();
    case Match::PlacePlusOne: return QString::number(text::wholeNumber(v));
    }
    return v;
}

// The selected residents by the block's field (null left out), split by the exact sex.
std::map<QString, Split> grouped(const db::Database& pdd, const Block& b, const Selection& s) {
    std::vector<QVariant> params;
    const QString w = where(s, params);
    const QString f = col(b.residentField);
    const QString sex = col(Penduduk::JenisKelamin);
    const auto rows = pdd.query(
        QStringLiteral("SELECT %1, COUNT(*), SUM(%2 = 'L'), SUM(%2 = 'P') FROM %3 "
                       "WHERE %1 IS NOT NULL AND %4 GROUP BY %1")
            .arg(f, sex, table(), w),
        params);
    std::map<QString, Split> out;
    for (const auto& r : rows) {
        QString v = db::asText(r[0]);
        if (b.match == Match::FirstLetter && v.isEmpty()) continue;   // no first letter to match
        if (b.match == Match::PlacePlusOne) v = QString::number(r[0].toLongLong() + 1);
        Split& sp = out[keyOf(b.match, v)];
        const long long total = r[1].toLongLong(), l = r[2].toLongLong(), p = r[3].toLongLong();
        sp.l += l;
        sp.p += p;
        sp.other += total - l - p;
    }
    return out;
}

}  // namespace

Result select(const db::Database& pdd, const Selection& s) {
    Result r;
    std::vector<QVariant> params;
    const QString w = where(s, params);
    const auto n = pdd.query(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table(), w), params);
    r.count = n.empty() ? 0 : n[0][0].toLongLong();
    return r;
}

Result run(const db::Database& pdd, db::Database& setting, const QString& prnPath,
           const Selection& s, bool detail) {
    // Everything is read before the transaction: the register is only read.
    std::optional<resultgrid::DetailStage> stage;
    Result r;
    if (detail) {
        std::vector<QVariant> params;
        const QString w = where(s, params);
        stage.emplace(setting, pdd.path(), w, params);
        r.count = stage->rows();
    } else {
        r = select(pdd, s);
    }
    std::vector<std::map<QString, Split>> counts;
    for (const Block& b : kBlocks) counts.push_back(grouped(pdd, b, s));
    struct Write {
        QString list;
        long long rowid;
        Split split;
        const Block* block;
    };
    std::vector<Write> writes;
    for (size_t i = 0; i < std::size(kBlocks); ++i) {
        const Block& b = kBlocks[i];
        const QString list = QString::fromUtf8(b.list);
        const auto rows = setting.query(QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid")
                                            .arg(db::quotedName(setting.field(list, b.listField).name),
                                                 db::quotedName(list)));
        for (const auto& row : rows) {
            Split sp;
            if (!row[1].isNull()) {
                auto it = counts[i].find(keyOf(b.match, db::asText(row[1])));
                if (it != counts[i].end() && !(b.match == Match::FirstLetter && db::asText(row[1]).isEmpty()))
                    sp = it->second;
            }
            writes.push_back({list, row[0].toLongLong(), sp, &b});
        }
    }
    if (detail && !setting.isAttached(QStringLiteral("prn"))) setting.attach(prnPath, QStringLiteral("prn"));
    db::Transaction tx(setting);
    for (const Write& w : writes) {
        const QString sql = QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ?, %4 = ? WHERE rowid = ?")
                                .arg(db::quotedName(w.list),
                                     db::quotedName(setting.field(w.list, w.block->laki).name),
                                     db::quotedName(setting.field(w.list, w.block->perempuan).name),
                                     db::quotedName(setting.field(w.list, w.block->lain).name));
        setting.exec(sql, {w.split.l, w.split.p, w.split.other, w.rowid});
    }
    if (stage) stage->replace(QStringLiteral("prn.") + QString::fromUtf8(TemplatePenduduk::Table));
    tx.commit();
    return r;
}

}  // namespace markcount
