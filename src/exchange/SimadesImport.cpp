/*
 * Maps each source row to a resident row, checks it, copies its pictures and inserts it, all under
 * one transaction, so a run either commits or leaves nothing behind. readSettings gathers the
 * prefixes, width and position names that run passes to mapRow for each row. One RowCheck judges
 * the mapped rows in file order; an accepted row keeps the index of its verdict, so the picture
 * stage can still add notes to it. Pictures are copied and synced before the inserts, because a
 * row may name only a picture that came.
 */
#include "exchange/SimadesImport.h"

#include <QDir>
#include <QFileInfo>

#include "common/Layouts.h"
#include "common/LayoutsLookup.h"
#include "common/Numbering.h"
#include "common/PhotoFolder.h"
#include "platform/db/AccessFile.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"

namespace simades {

namespace {

namespace P = Penduduk;

QString text(const QVariant& v) { return db::asText(v); }

// A prefix joined to a source text; a missing source value leaves the prefix alone.
QVariant joined(const QString& prefix, const QVariant& v) { return prefix + text(v); }

// A missing name stays null here, where text() alone would turn it into an empty text.
QVariant upper(const QVariant& v) { return v.isNull() ? QVariant() : QVariant(text(v).toUpper()); }

}  // namespace

Settings readSettings(db::Database& setting) {
    Settings s;
    // At most one row is read. Without one the prefixes and the photo folder stay empty, and
    // registerWidth decides the width from the empty result.
    const auto rows = setting.select(QString::fromLatin1(Setingan::Table), {}, {}, 1);
    s.width = numbering::registerWidth(rows);
    if (!rows.empty()) {
        s.nikPrefix = text(rows[0][Setingan::AwalanNIK]);
        s.kkPrefix = text(rows[0][Setingan::AwalanKK]);
        s.photoFolder = text(rows[0][Setingan::FolderPhoto]);
    }
    const QString table = QString::fromLatin1(lookup::PosisiDalamKeluarga::Table);
    // The table may be absent; the list then stays empty and position() gives -1 for every row.
    if (setting.hasTable(table))
        for (const auto& r : setting.select(table))
            s.positions.push_back({numbering::leadingValue(text(r[lookup::PosisiDalamKeluarga::Nomor])),
                                   text(r[lookup::PosisiDalamKeluarga::Nama])});
    return s;
}

QVariant registerNumber(const QVariant& source, std::optional<long long> width) {
    // Tested before text(), which would turn null into an empty text, and that would come back as
    // zeros.
    if (source.isNull()) return {};
    return numbering::rubahNomor(text(source), width.value_or(0), 20);
}

// The loop runs to the end, so a later entry of the same name wins: with (2, "Istri") and (5,
// "istri"), the source "ISTRI" gives 4. An entry numbered 0 gives -1, the same as no match.
long long position(const QString& source, const std::vector<std::pair<long long, QString>>& positions) {
    long long found = -1;
    for (const auto& [number, name] : positions)
        if (name.toUpper() == source.toUpper()) found = number - 1;
    return found;
}

// Indexes the source directly up to s[54], so the caller must have made sure of 55 columns, as run
// does. Fields not assigned here stay null.
std::vector<QVariant> mapRow(const std::vector<QVariant>& s, const Settings& set) {
    std::vector<QVariant> r(importwork::WorkFields);
    const QVariant number = registerNumber(s[0], set.width);
    r[P::KodeRekam] = number;
    r[P::NoInduk] = number;
    // Never null: a missing NIK leaves the prefix alone. With prefix "330" that is "330", no
    // longer than the prefix, so RowCheck does not look for it and several residents without a NIK
    // can be accepted.
    r[P::KTP] = joined(set.nikPrefix, s[3]);
    r[P::NoKK] = joined(set.kkPrefix, s[43]);
    r[P::UrutKK] = s[44];
    r[P::Nama] = s[4];
    r[P::GelarBelakang] = s[5];
    r[P::TempatLahir] = s[7];
    r[P::TanggalLahir] = s[8];
    r[P::JenisKelamin] = s[9];
    r[P::GolDarah] = s[19];
    r[P::NoAkteKelahiran] = s[11];
    r[P::Agama] = s[18];
    r[P::Status] = s[12];
    r[P::NoStatus] = s[13];
    r[P::Alamat] = s[20];
    r[P::RT] = s[21];
    r[P::RW] = s[22];
    r[P::Dukuh] = s[24];
    r[P::Desa] = s[23];
    r[P::Kecamatan] = s[25];
    r[P::Kabupaten] = s[26];
    r[P::Propinsi] = s[27];
    r[P::KodePOS] = s[28];
    r[P::Pendidikan] = s[15];
    r[P::SekolahTerakhir] = s[14];
    r[P::Pekerjaan] = s[16];
    r[P::TempatKerja] = s[17];
    r[P::Kewargaan] = s[29];
    r[P::Suku] = s[30];
    r[P::NoPaspor] = s[39];
    r[P::KelainanKhusus] = s[32];
    r[P::TinggalSekarang] = s[31];
    r[P::NamaBapak] = upper(s[36]);
    r[P::NoIndukBapak] = s[37];
    r[P::NoKTPBapak] = s[38];
    r[P::NamaIbu] = upper(s[33]);
    r[P::NIKIbu] = s[35];
    r[P::NoIndukIbu] = s[34];
    r[P::PosisiDalamKK] = position(text(s[6]), set.positions);
    // The copies lie in the photo folder under the register number's names.
    const QString n = text(number);
    r[P::FolderPhotoDanTTD] = set.photoFolder;
    // Number "00012" and stored name "budi.jpg" give "00012.jpg" here and, for a signature,
    // "00012T.jpg" below.
    r[P::FilePhoto] = importwork::newPhotoName(n, text(s[50]));
    r[P::TglMasukDs] = s[1];
    r[P::FileTTD] = importwork::newSignatureName(n, text(s[54]));
    return r;
}

// Progress has four quarters: mapping, checking, pictures, inserts. With 200 source rows the 50th
// one mapped reports 25 * 50 / 200 = 6.
importwork::Result run(db::Database& penduduk, const QString& sourceFile, const QString& programFolder,
                       const Settings& set, const std::function<void(int)>& progress) {
    importwork::Result result;
    // Declared outside the try, so the handler can still read which copies the copier recorded.
    QStringList made;
    const QString table = QString::fromLatin1(P::Table);
    try {
        const db::AccessFile source(sourceFile);
        const QString name = QFileInfo(sourceFile).fileName();
        if (!source.hasTable(QString::fromLatin1(SourceTable)))
            throw db::Error(QStringLiteral("Berkas %1 tidak punya tabel Pend").arg(name));
        const int columns = int(source.columns(QString::fromLatin1(SourceTable)).size());
        // Must come before any mapping, since mapRow reads position 54 without a bounds check.
        if (columns < SourceFields)
            throw db::Error(QStringLiteral("Berkas %1: tabel Pend hanya punya %2 kolom, perlu %3")
                                .arg(name)
                                .arg(columns)
                                .arg(SourceFields));
        // At least 1, because it is a divisor in the callback below.
        const long long all = std::max(1LL, source.rowCount(QString::fromLatin1(SourceTable)));
        importwork::RowCheck check(penduduk, true, set.nikPrefix);
        struct Planned {
            std::vector<QVariant> row;
            QString folder, photo, sign;   // source folder (field 49) and names (50, 54)
            // An index into result.rows rather than a pointer, as that vector still grows while
            // rows are checked.
            size_t verdict;
        };
        // The register is held from the first look-up to the commit.
        db::Transaction tx(penduduk);
        // Every row mapped first, its numbers and NIK then looked up at once, then checked.
        std::vector<Planned> mapped;
        long long at = 0;
        source.forEachRow(QString::fromLatin1(SourceTable), [&](const std::vector<QVariant>& s) {
            if (progress) progress(int(25 * ++at / all));
            // The source picture names are kept beside the row because mapRow puts only the new
            // names in it. The 0 is replaced once the row is accepted.
            mapped.push_back({mapRow(s, set), text(s[49]), text(s[50]), text(s[54]), 0});
            return true;
        });
        {
            std::vector<std::vector<QVariant>> rows;
            rows.reserve(mapped.size());
            for (const Planned& p : mapped) rows.push_back(p.row);
            check.expect(rows);
        }
        std::vector<Planned> accepted;
        accepted.reserve(mapped.size());
        for (size_t k = 0; k < mapped.size(); ++k) {
            if (progress) progress(25 + int(25 * k / mapped.size()));
            Planned& p = mapped[k];
            importwork::Verdict v;
            v.number = text(p.row[P::NoInduk]);
            v.name = text(p.row[P::Nama]);
            // why() remembers what it accepts, so it is called once per row and in file order: of
            // two rows with the same number the first goes in and the second is refused.
            const QString why = check.why(p.row);
            if (!why.isEmpty()) {
                v.kind = importwork::Verdict::Refused;
                v.outcome = QStringLiteral("Ditolak: ") + why;
                ++result.refused;
                result.rows.push_back(v);
                continue;
            }
            v.outcome = QStringLiteral("Dimasukkan");
            result.rows.push_back(v);
            // Every row gets a verdict but only accepted ones move on, so the two lists drift
            // apart: if the second of three rows is refused, accepted[1] belongs to verdict 2.
            p.verdict = result.rows.size() - 1;
            accepted.push_back(std::move(p));
        }
        mapped.clear();

        // The pictures first; a failed write removes them again. The photo folder is the
        // office's own setting, and only a folder in the office.
        const QString photoDir = QDir::cleanPath(photofolder::storedFolder(set.photoFolder));
        importwork::PictureCopier copier(programFolder, &made);
        for (size_t k = 0; k < accepted.size(); ++k) {
            if (progress) progress(50 + int(25 * k / accepted.size()));
            Planned& p = accepted[k];
            // The source folder is taken as lying below the program folder; an empty result makes
            // copy() refuse the picture, not the row.
            const QString sourceDir = photofolder::inside(programFolder, p.folder);
            QStringList notes;
            // The row names only a picture that came, as the import of an export does.
            const importwork::PictureCopy photo = copier.copy(sourceDir, p.photo, photoDir, text(p.row[P::FilePhoto]));
            // An empty reason also covers a row that had no picture; its new name is empty already
            // and needs no clearing.
            if (!photo.why.isEmpty()) {
                notes << QStringLiteral("foto ") + photo.why;
                p.row[P::FilePhoto] = QVariant();
            }
            const importwork::PictureCopy sign = copier.copy(sourceDir, p.sign, photoDir, text(p.row[P::FileTTD]));
            if (!sign.why.isEmpty()) {
                notes << QStringLiteral("tanda tangan ") + sign.why;
                p.row[P::FileTTD] = QVariant();
            }
            if (!notes.isEmpty())
                result.rows[p.verdict].outcome += QStringLiteral("; tidak disalin: ") + notes.join(QStringLiteral("; "));
        }
        // Throws when the disk fails, and the handler is then reached before any row is inserted.
        copier.sync();
        for (size_t k = 0; k < accepted.size(); ++k) {
            if (progress) progress(75 + int(25 * k / accepted.size()));
            penduduk.insert(table, accepted[k].row);
        }
        tx.commit();
        // Counted only after commit() has returned; an exception before that leaves the counting
        // to writeFailed.
        result.added = (long long)accepted.size();
    } catch (const std::exception& e) {
        // Called inside the handler, as writeFailed requires. The transaction and the copier are
        // already destroyed by then, and a failure before the picture stage finds `made` empty.
        result.writeFailed(e, made);
    }
    if (progress) progress(0);
    return result;
}

}  // namespace simades
