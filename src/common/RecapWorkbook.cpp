#include "common/RecapWorkbook.h"

#include "common/CountedLists.h"
#include "common/Layouts.h"
#include "common/LayoutsLookup.h"
#include "common/WordMerge.h"
#include "platform/db/Database.h"
#include "platform/office/Workbook.h"
#include "platform/sys/Paths.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"

#include <QDebug>
#include <QImage>

#include <cmath>
#include <map>

namespace common {

namespace {

// A counter as stored: a whole number, or none (null, empty or no number).
std::optional<long long> counter(const QVariant& v) {
    if (v.isNull()) return std::nullopt;
    bool ok = false;
    const long long n = v.toLongLong(&ok);
    if (ok) return n;
    const double d = v.toDouble(&ok);
    if (ok && std::isfinite(d)) return std::llround(d);
    return std::nullopt;
}

struct Line {
    QString name;
    long long l = 0, p = 0, o = 0;
};

struct Letterhead {
    QString desa, kecamatan, kabupaten, kodePos, kop1, kop2;
};

// Everything the recap prints, read before the workbook is made: a file that cannot be read
// makes no workbook rather than one with blocks missing.
struct Source {
    Letterhead head;
    std::vector<std::vector<Line>> blocks;   // the value lines of each block, in list order
};

Source readSource(const std::vector<counting::ListCount>* counts) {
    Source s;
    const auto set = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Setting)));
    set->require(layouts::setingan());
    const db::Rows first = set->select(QString::fromUtf8(Setingan::Table), {}, {}, 1);
    if (!first.empty()) {
        const db::Row& r = first.front();
        s.head = {db::asText(r[Setingan::Desa]),     db::asText(r[Setingan::Kecamatan]),
                  db::asText(r[Setingan::Kabupaten]), db::asText(r[Setingan::KodePos]),
                  db::asText(r[Setingan::DesaKop4]),  db::asText(r[Setingan::AlamatDesa])};
    }
    const auto& lists = counting::countedLists();
    for (int b = 0; b < counting::kRecapBlocks; ++b) {
        const counting::CountedList& cl = lists[size_t(b)];
        set->require(layouts::lookupList(cl.table));
        std::vector<Line> lines;
        // The run's own counters by the rowid of their list row: what another program's run
        // wrote into the lists since is not this recap's.
        std::map<long long, const counting::ListCount*> run;
        if (counts)
            for (const counting::ListCount& c : *counts)
                if (c.list == QString::fromUtf8(cl.table)) run[c.rowid] = &c;
        db::Recordset rs(set, QString::fromUtf8(cl.table));
        for (; !rs.eof(); rs.moveNext()) {
            const db::Row r = rs.row();
            std::optional<long long> l, p, o;
            if (counts) {
                const auto it = run.find(rs.currentId());
                if (it == run.end()) continue;   // a row added after the run
                l = it->second->laki;
                p = it->second->perempuan;
                o = it->second->lain;
            } else {
                l = counter(r[size_t(cl.laki)]);
                p = counter(r[size_t(cl.perempuan)]);
                o = counter(r[size_t(cl.lain)]);
            }
            // A row with an empty counter, or whose counters add up to nothing, gets no line.
            if (!l || !p || !o || *l + *p + *o <= 0) continue;
            lines.push_back({db::asText(r[size_t(cl.nameField)]), *l, *p, *o});
        }
        s.blocks.push_back(std::move(lines));
    }
    return s;
}

}  // namespace

std::optional<long long> recapCount(const QString& caption) {
    const QString t = caption.trimmed();
    int i = 0;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) ++i;
    if (i >= t.size() || !t[i].isDigit()) return std::nullopt;
    int j = i;
    while (j < t.size() && t[j].isDigit()) ++j;
    bool ok = false;
    const long long n = t.left(j).toLongLong(&ok);
    return ok ? std::optional<long long>(n) : std::nullopt;
}

RecapResult lap_excel(const RecapMember& member, const RecapInput& in) {
    RecapResult result;
    const QString tpl = QString::fromUtf8(kRecapTemplate);
    if (!templateReady(tpl)) {
        ui::msgBox(QStringLiteral("Maaf, pendukung ") + tpl + QStringLiteral(" tidak kami temukan "),
                   ui::Critical, QStringLiteral("PERINGATAN....!!!"));
        return result;
    }
    Source src;
    try {
        src = readSource(in.counts);
    } catch (const std::exception& e) {
        if (!ui::reportIfDamaged(e))
            ui::msgBox(QStringLiteral("Rekapitulasi tidak dapat dibuat: ") + QString::fromUtf8(e.what()),
                       ui::Critical, in.title);
        return result;
    }

    LapExcel lap = lap_template(tpl, member.workingCopy, OpenMode::CopyItself, QStringLiteral("Penduduk"));
    office::Sheet* sheet = lap.sheet();
    if (!sheet) {
        ui::msgBox(QStringLiteral("Lembar kerja tidak dapat ditulis"), ui::Critical, in.title);
        return result;
    }
    // Counts are number cells; 0 leaves its cell empty.
    const auto number = [&lap](int row, int col, long long n) {
        if (n != 0) lap.write(row, col, qlonglong(n));
    };

    const QString logo = QString::fromUtf8(kRecapLogo);
    if (member.logo && sys::fileExists(logo)) {
        // The logo from its file takes the place of the template's place-holder; a file that
        // is no picture leaves the place-holder.
        const QString path = sys::mapPath(logo);
        if (!QImage(path).isNull()) {
            if (sheet->pictureCount() > 0) sheet->deletePicture(0);
            const int at = sheet->pastePicture(1, 1, path);
            if (at >= 0) sheet->setPictureHeight(at, 100);
        }
    }

    const Letterhead& h = src.head;
    lap.write(1, 2, QStringLiteral("PEMERINTAH ") + in.regencyTerm.toUpper() + u' ' + h.kabupaten.toUpper());
    lap.write(2, 2, in.districtTerm.toUpper() + u' ' + h.kecamatan.toUpper());
    lap.write(3, 2, QStringLiteral("KANTOR ") + in.villageTerm.toUpper() + u' ' + h.desa.toUpper());
    lap.write(4, 2, h.kop1);
    lap.write(5, 2, h.kop2);
    lap.write(5, 3, h.kodePos);
    lap.write(7, 1, QStringLiteral("REKAPITULASI LAPORAN  "));
    lap.write(8, 1, in.criteria);
    lap.write(9, 1, member.dateCell);

    const std::optional<long long> found = recapCount(in.count);
    int r = 12;
    lap.write(r, 1, QStringLiteral("Pencarian data diketemukan sejumlah "));
    if (found) number(r, 6, *found);
    r += 2;

    const auto& lists = counting::countedLists();
    for (int b = 0; b < counting::kRecapBlocks; ++b) {
        long long sl = 0, sp = 0, so = 0;
        lap.write(r, 1, QString::fromUtf8(lists[size_t(b)].title));
        for (const Line& line : src.blocks[size_t(b)]) {
            lap.write(r, 2, line.name);
            number(r, 3, line.l);
            number(r, 4, line.p);
            number(r, 5, line.o);
            number(r, 6, line.l + line.p + line.o);
            sl += line.l;
            sp += line.p;
            so += line.o;
            ++r;
        }
        // The found records that no listed value accounts for (negative when a record was
        // counted in two rows).
        const long long diff = found ? *found - (sl + sp + so) : 0;
        if (diff != 0) {
            lap.write(r, 2, QStringLiteral("Data Kosong / salah"));
            number(r, 6, diff);
            ++r;
        }
        lap.write(r, 2, QStringLiteral("JUMLAH"));
        number(r, 3, sl);
        number(r, 4, sp);
        number(r, 5, so);
        number(r, 6, sl + sp + so + diff);
        if (b + 1 < counting::kRecapBlocks) r += 3;
    }

    result.shown = lap_tampil(lap);
    result.path = lap.writtenPath();
    if (result.shown == Tampil::NotOpened)
        tellNotOpened(result.path, in.title);
    else if (result.shown == Tampil::NotWritten && !lap.failureTold())
        ui::msgBox(QStringLiteral("Lembar kerja tidak dapat ditulis"), ui::Critical, in.title);
    return result;
}

}  // namespace common
