// The file list of the archive's chooser over a folder of 10,000 files (a quarter of them
// matching "*.do*"), beside bare QDir reading the same folder with the same filter:
//   FileListFirst       a fresh list given the folder and the pattern (what a folder change costs)
//   FileListSameTick    the timer's tick setting the folder and pattern it already shows
//   QDirListing         QDir::entryList with a case-blind name filter
#include "RegisterFixture.h"

#include "archive/Chooser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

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

void BM_FileListFirst(benchmark::State& state) {
    bench::ensureApplication();
    const QString dir = folder();
    for (auto _ : state) {
        archive::FileList list;
        list.setPattern(QStringLiteral("*.do*"));
        list.setPath(dir);
        benchmark::DoNotOptimize(list.count());
    }
}
BENCHMARK(BM_FileListFirst)->Unit(benchmark::kMillisecond);

void BM_FileListSameTick(benchmark::State& state) {
    bench::ensureApplication();
    const QString dir = folder();
    archive::FileList list;
    list.setPattern(QStringLiteral("*.do*"));
    list.setPath(dir);
    for (auto _ : state) {
        list.setPattern(QStringLiteral("*.do*"));
        list.setPath(dir);
        benchmark::DoNotOptimize(list.count());
    }
}
BENCHMARK(BM_FileListSameTick)->Unit(benchmark::kMicrosecond);

void BM_QDirListing(benchmark::State& state) {
    bench::ensureApplication();
    const QString dir = folder();
    for (auto _ : state) {
        QDir d(dir);
        d.setNameFilters({QStringLiteral("*.do*")});
        d.setFilter(QDir::Files);
        d.setSorting(QDir::Name | QDir::IgnoreCase);
        benchmark::DoNotOptimize(d.entryList().size());
    }
}
BENCHMARK(BM_QDirListing)->Unit(benchmark::kMillisecond);

}  // namespace
