#include "tools/wilset/Menu_Seting.h"

#include <QGuiApplication>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

#include "common/Layouts.h"
#include "common/LayoutsLookup.h"
#include "common/LayoutsRegion.h"
#include "platform/db/Database.h"
#include "platform/sys/Launcher.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"

namespace wilset {
namespace {

constexpr char kSettatikAlias[] = "settatik";

// One list to replace: the source table of DesaDbsSet.dll, its target and the fields copied.
struct List {
    const char* table;
    bool inSettatik;
    int fields;
    int overallAfter;   // pbar2 afterwards; -1 leaves it
};
const List kLists[] = {
    {wilayah::Propinsi::Table, true, 2, 25},
    {lookup::Kabupaten::Table, false, 5, 50},
    // The regency name of field 2 ties a district to its regency: without it no district of a
    // regency is found.
    {lookup::Kecamatan::Table, false, 3, 75},
    {lookup::Desa::Table, false, 3, -1},
};

QString missingText(const QString& what) {
    return QStringLiteral("Pembaruan daftar wilayah dibatalkan: ") + what +
           QStringLiteral(". Daftar wilayah yang lama tetap dipakai.");
}

}  // namespace

Menu_Seting::Menu_Seting() {
    setObjectName(QStringLiteral("Menu_Seting"));
    setCaption(QStringLiteral("Sedang memproses....."));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    pbar2 = new QProgressBar(this);
    pbar2->setObjectName(QStringLiteral("pbar2"));
    Pbar1 = new QProgressBar(this);
    Pbar1->setObjectName(QStringLiteral("Pbar1"));
    for (QProgressBar* b : {pbar2, Pbar1}) {
        b->setRange(0, 100);
        b->setValue(0);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pbar2);
    layout->addWidget(Pbar1);
    setFixedSize(480, 90);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

Menu_Seting::~Menu_Seting() = default;

void Menu_Seting::Form_Activate() {
    if (done_) return;
    done_ = true;
    Proses();
}

void Menu_Seting::Proses() {
    const QString setting = sys::mapPath(QString::fromUtf8(dbfile::Setting));
    const QString settatik = sys::mapPath(QString::fromUtf8(dbfile::Settatik));
    if (!sys::fileExists(setting) || !sys::fileExists(settatik)) {
        ui::msgBox(QStringLiteral("Maaf, Instalasi Zirovoze tidak ditemukan.\n"
                                  "Silahkan Chek ulang\n"
                                  "- Pastikan yang anda pilih folder adminduk\n"
                                  "- Jika belum terprogram silahkan install dulu adminduk"),
                   ui::Critical, QStringLiteral("Kerusakan System"));
        ui::endProgram();
        return;
    }

    // The delivered lists are read first, outside the transaction that writes the targets.
    std::vector<db::Rows> sources;
    try {
        const QString source = sys::mapPath(QString::fromUtf8(dbfile::DesaDbsSet));
        if (!sys::fileExists(source))
            throw db::Error(QStringLiteral("file ") + QString::fromUtf8(dbfile::DesaDbsSet) +
                            QStringLiteral(" tidak ditemukan"));
        auto src = db::Database::open(source);
        for (const List& l : kLists) {
            const QString table = QString::fromUtf8(l.table);
            if (!src->hasTable(table))
                throw db::Error(QStringLiteral("daftar ") + table + QStringLiteral(" tidak ada dalam ") +
                                QString::fromUtf8(dbfile::DesaDbsSet));
            if (src->fieldCount(table) < l.fields)
                throw db::Error(QStringLiteral("daftar ") + table + QStringLiteral(" dalam ") +
                                QString::fromUtf8(dbfile::DesaDbsSet) +
                                QStringLiteral(" kurang kolomnya"));
            sources.push_back(src->select(table));
        }
    } catch (const std::exception& e) {
        unload();
        ui::msgBox(missingText(QString::fromStdString(e.what())), ui::Critical,
                   QStringLiteral("Kerusakan System"));
        ui::endProgram();
        return;
    }

    try {
        auto target = db::Database::open(setting);
        target->attach(settatik, QString::fromUtf8(kSettatikAlias));
        db::Transaction tx(*target);
        pbar2->setValue(0);
        Pbar1->setValue(0);
        for (size_t i = 0; i < std::size(kLists); ++i) {
            const List& l = kLists[i];
            QString table = QString::fromUtf8(l.table);
            if (l.inSettatik) table = QString::fromUtf8(kSettatikAlias) + u'.' + table;
            target->remove(table, {});
            const db::Rows& rows = sources[i];
            long long n = 0;
            for (const db::Row& r : rows) {
                Pbar1->setValue(int(100 * n++ / std::max<long long>(1, (long long)rows.size())));
                std::vector<QVariant> values(r.values().begin(), r.values().begin() + l.fields);
                target->insert(table, values);
            }
            Pbar1->setValue(0);
            if (l.overallAfter >= 0) pbar2->setValue(l.overallAfter);
        }
        tx.commit();
    } catch (const std::exception& e) {
        unload();
        ui::msgBox(QStringLiteral("Daftar wilayah tidak dapat diganti: ") +
                       QString::fromStdString(e.what()) +
                       QStringLiteral("\nDaftar wilayah yang lama tetap dipakai."),
                   ui::Critical, QStringLiteral("Kerusakan System"));
        ui::endProgram();
        return;
    }

    unload();
    ui::msgBox(QStringLiteral("Update adminduk terbaru telah selesai.\n"
                              "Terima kasih anda menggunakan adminduk desa"),
               ui::Information, QStringLiteral("Pemberitahuan"));
    const QString main = QStringLiteral("Rukama.exe");
    if (sys::fileExists(sys::mapPath(main)))
        sys::Launcher::instance().startProgram(sys::mapPath(main), {}, sys::WindowStyle::Normal);
    ui::endProgram();
}

}  // namespace wilset
