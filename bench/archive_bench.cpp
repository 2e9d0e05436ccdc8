// The file list of the archive's chooser over a folder of 10,000 files (half of them, .doc and .DOCX,
// matching "*.do*"), each beside a plain QListWidget filled from QDir's own listing of the same
// folder with the same filter (names matched without regard to letter case, hidden files
// included, sorted case-blind) ("_QListWidget"), both lists compared name by name before
// either is timed:
//   FileListFirst       a fresh list given the folder and the pattern (what a folder change costs)
//   FileListSameTick    the timer's tick setting the folder and pattern it already shows (the
//                       plain list compares them with what it shows and does nothing)
#include "Peers.h"
#include "RegisterFixture.h"

#include "archive/Chooser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QString kPattern = QStringLiteral("*.do*");

const QString& folder() {
    static QTemporaryDir dir;
    static bool made = false;
    if (!made) {
        const char* kinds[] = {".doc", ".DOCX", ".xls", ".txt"};
        for (int i = 0; i < 10000; ++i) {
            QFile f(dir.filePath(QStringLiteral("berkas%1%2").arg(i, 5, 10, QLatin1Char('0'))
                                     .arg(QLatin1String(kinds[i % 4]))));
            f.open(QIODevice::WriteOnly);
        }
        made = true;
    }
    static const QString path = dir.path();
    return path;
}

// A careful programmer's list: QDir lists the folder with the pattern into a plain list widget,
// unless the folder and the pattern are those it shows.
struct PlainFileList {
    void set(const QString& dir, const QString& pattern) {
        const QString p = QDir::cleanPath(QFileInfo(dir).absoluteFilePath());
        if (p == path && pattern == shownPattern) return;
        path = p;
        shownPattern = pattern;
        QDir d(p);
        d.setNameFilters({pattern});
        d.setFilter(QDir::Files | QDir::Hidden);
        d.setSorting(QDir::Name | QDir::IgnoreCase);
        list.clear();
        list.addItems(d.entryList());
    }
    QStringList names() const {
        QStringList out;
        for (int i = 0; i < list.count(); ++i) out << list.item(i)->text();
        return out;
    }
    QListWidget list;
    QString path, shownPattern;
};

// Both lists of the folder, name by name ("" when alike).
const QString& listsDiffer() {
    static const QString why = [] {
        bench::ensureApplication();
        archive::FileList ours;
        ours.setPattern(kPattern);
        ours.setPath(folder());
        PlainFileList plain;
        plain.set(folder(), kPattern);
        const QStringList a = ours.fileNames(), b = plain.names();
        if (a.size() != 5000) return QStringLiteral("our list holds %1 names").arg(a.size());
        if (a.size() != b.size()) return QStringLiteral("%1 names against %2").arg(a.size()).arg(b.size());
        for (qsizetype i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) return QStringLiteral("name %1: %2 against %3").arg(i + 1).arg(a[i], b[i]);
        return QString();
    }();
    return why;
}

void BM_FileListFirst_Rukama(benchmark::State& state) {
    if (bench::differs(state, QStringLiteral("the file list and the plain one"), listsDiffer())) return;
    const QString dir = folder();
    for (auto _ : state) {
        archive::FileList list;
        list.setPattern(kPattern);
        list.setPath(dir);
        benchmark::DoNotOptimize(list.count());
    }
}

void BM_FileListFirst_QListWidget(benchmark::State& state) {
    if (bench::differs(state, QStringLiteral("the file list and the plain one"), listsDiffer())) return;
    const QString dir = folder();
    for (auto _ : state) {
        PlainFileList list;
        list.set(dir, kPattern);
        benchmark::DoNotOptimize(list.list.count());
    }
}

void BM_FileListSameTick_Rukama(benchmark::State& state) {
    if (bench::differs(state, QStringLiteral("the file list and the plain one"), listsDiffer())) return;
    const QString dir = folder();
    archive::FileList list;
    list.setPattern(kPattern);
    list.setPath(dir);
    for (auto _ : state) {
        list.setPattern(kPattern);
        list.setPath(dir);
        benchmark::DoNotOptimize(list.count());
    }
}

void BM_FileListSameTick_QListWidget(benchmark::State& state) {
    if (bench::differs(state, QStringLiteral("the file list and the plain one"), listsDiffer())) return;
    const QString dir = folder();
    PlainFileList list;
    list.set(dir, kPattern);
    for (auto _ : state) {
        list.set(dir, kPattern);
        benchmark::DoNotOptimize(list.list.count());
    }
}

BENCHMARK(BM_FileListFirst_Rukama)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FileListFirst_QListWidget)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FileListSameTick_Rukama)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FileListSameTick_QListWidget)->Unit(benchmark::kMicrosecond);

}  // namespace
