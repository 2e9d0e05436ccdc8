#include "tools/blangkoktp/BlankLookups.h"

#include <QStringList>

#include "common/Layouts.h"
#include "common/LayoutsPenduduk.h"
#include "common/LayoutsSmall.h"
#include "common/Numbering.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"

namespace blangkoktp {
namespace {

// A number held as text or as a number; nothing when it holds no value at all.
std::optional<long long> numberOf(const QVariant& v) {
    if (v.isNull()) return std::nullopt;
    const QString t = db::asText(v).trimmed();
    if (t.isEmpty()) return std::nullopt;
    return numbering::leadingValue(t);
}

db::DatabasePtr openIfThere(const char* file) {
    const QString path = sys::mapPath(QString::fromUtf8(file));
    if (!sys::fileExists(path)) return nullptr;
    return db::Database::open(path);
}

QString column(int field) { return db::quotedName(layouts::penduduk().fields[field].name); }

}  // namespace

QString trimmedEquals(int field) {
    // A stored value equal to the searched one without its outer blanks either begins with it
    // (trailing blanks sort before "!") or begins with a blank.
    return QStringLiteral("((%1 >= ?2 COLLATE NOCASE AND %1 < ?3 COLLATE NOCASE) OR "
                          "(%1 >= ' ' COLLATE NOCASE AND %1 < '!' COLLATE NOCASE)) AND trim(%1) = ?1")
        .arg(column(field));
}

std::vector<QVariant> trimmedEqualsParams(const QString& value) {
    return {value, value, value + QLatin1Char('!')};
}

RtRwHeads rtRwHeads(const QString& hamlet, const QString& rtText, const QString& rwText) {
    RtRwHeads heads;
    try {
        auto d = openIfThere(dbfile::Perangkat);
        if (!d) return heads;
        // The file is the office's, kept outside the system: it is read as it is. One of an
        // earlier version lacks the RT and RW of the heads or the positions; what it lacks is
        // told, and what it cannot give stays as the template has it.
        QStringList lacking;
        QString file;
        const auto whole = [&](const db::TableLayout& l) {
            try {
                d->require(l);
                return true;
            } catch (const db::DamagedFile& e) {
                file = e.file();
                lacking << e.missing();
                return false;
            }
        };
        const bool officials = whole(layouts::perangkat());
        const bool positions = whole(layouts::jabatan());
        if (!lacking.isEmpty()) heads.lacking.emplace(file, lacking.join(QStringLiteral("; ")));
        const auto rw = numberOf(rwText);
        const auto rt = numberOf(rtText);
        if (officials) {
            for (const db::Row& r : d->select(QString::fromUtf8(Perangkat::Table))) {
                const auto itsRw = numberOf(r[Perangkat::RW]);
                const auto itsRt = numberOf(r[Perangkat::RT]);
                const bool sameHamlet = db::asText(r[Perangkat::Dukuh]).compare(hamlet, Qt::CaseInsensitive) == 0;
                const bool sameRw = rw && itsRw && *rw == *itsRw;
                if (sameRw && sameHamlet && (!itsRt || *itsRt == 0)) heads.rw = db::asText(r[Perangkat::Nama]);
                if (sameRw && sameHamlet && rt && itsRt && *rt == *itsRt) heads.rt = db::asText(r[Perangkat::Nama]);
            }
        }
        if (positions) {
            for (const db::Row& r : d->select(QString::fromUtf8(Jabatan::Table))) {
                const long long code = numbering::leadingValue(db::asText(r[Jabatan::Kode]));
                if (code == Jabatan::KetuaRW) heads.rwCaption = QStringLiteral("Ketua ") + db::asText(r[Jabatan::Nama]);
                if (code == Jabatan::KetuaRT) heads.rtCaption = QStringLiteral("Ketua ") + db::asText(r[Jabatan::Nama]);
            }
        }
    } catch (const std::exception&) {
    }
    return heads;
}

std::optional<QString> headOfFamily(const QString& kkText, const QString& headCodeText) {
    const QString kk = kkText.trimmed();
    if (kk.isEmpty()) return std::nullopt;
    std::optional<QString> head;
    try {
        auto d = openIfThere(dbfile::Penduduk);
        if (!d) return std::nullopt;
        const auto headCode = numberOf(headCodeText);
        if (!headCode) return std::nullopt;
        const auto rows = d->query(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 ORDER BY rowid")
                                       .arg(column(Penduduk::Nama), column(Penduduk::PosisiDalamKK),
                                            db::quotedName(QString::fromUtf8(Penduduk::Table)),
                                            trimmedEquals(Penduduk::NoKK)),
                                   trimmedEqualsParams(kk));
        for (const auto& r : rows) {
            const auto position = numberOf(r[1]);
            // -1 is the register's "no position".
            if (!position || db::asText(r[1]).trimmed().startsWith(u'-')) continue;
            if (*position == *headCode) head = db::asText(r[0]);
        }
    } catch (const std::exception&) {
    }
    return head;
}

}  // namespace blangkoktp
