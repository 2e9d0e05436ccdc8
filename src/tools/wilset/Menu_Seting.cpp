#include "tools/wilset/Menu_Seting.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

#include "common/Layouts.h"
#include "common/LayoutsLookup.h"
#include "common/LayoutsRegion.h"
#include "platform/db/Database.h"
#include "platform/db/StatementReader.h"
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

constexpr char kSourceAlias[] = "delivered";

// The statement that copies a delivered list into its target as the engine holds it, when that
// gives what adding its rows one by one gives: the fields copied are texts or whole numbers in
// both files, and no row holds anything else in them, nor a text longer in bytes than its
// target's width (so never longer in characters), nor one that reading it into the program
// would change. Empty otherwise.
QString engineCopy(const db::Database& src, const db::DatabasePtr& targets, const List& l) {
    const QString table = QString::fromUtf8(l.table);
    const QString target = l.inSettatik ? QString::fromUtf8(kSettatikAlias) + u'.' + table : table;
    if (!targets) return {};
    db::TableLayout to;
    try {
        to = targets->layout(target);
    } catch (const std::exception&) {
        return {};   // the rows' own writes say what is wrong with the target
    }
    const db::TableLayout from = src.layout(table);
    if (int(to.fields.size()) < l.fields) return {};
    QStringList fromCols, toCols, refused;
    for (int i = 0; i < l.fields; ++i) {
        const db::FieldDef& f = from.fields[size_t(i)];
        const db::FieldDef& t = to.fields[size_t(i)];
        const bool text = t.type == db::FieldType::Text;
        if (f.type != t.type || (!text && t.type != db::FieldType::Integer)) return {};
        const QString c = db::quotedName(f.name);
        fromCols << c;
        toCols << db::quotedName(t.name);
        refused << (text ? QStringLiteral("typeof(%1) NOT IN ('text', 'null') OR length(CAST(%1 AS BLOB)) > %2")
                               .arg(c)
                               .arg(t.width)
                         : QStringLiteral("typeof(%1) NOT IN ('integer', 'null')").arg(c));
    }
    const QString from_ = db::quotedName(table);
    if (!src.query(QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1").arg(from_, refused.join(QStringLiteral(" OR "))))
             .empty())
        return {};
    // A row's write stores a text as the program reads it back into UTF-8: a text beyond ASCII
    // that this would change (bytes that are no UTF-8, a leading byte order mark) goes that way.
    db::StatementReader texts(src, QStringLiteral("SELECT %1 FROM %2").arg(fromCols.join(u','), from_));
    while (texts.next())
        for (int i = 0; i < l.fields; ++i) {
            const QByteArrayView b = texts.bytes(i);
            bool ascii = true;
            for (const char c : b) ascii = ascii && uchar(c) < 0x80;
            if (!ascii && QString::fromUtf8(b).toUtf8() != b) return {};
        }
    const QString into = (l.inSettatik ? db::quotedName(QString::fromUtf8(kSettatikAlias))
                                       : QStringLiteral("main")) +
                         u'.' + db::quotedName(table);
    return QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4.%5 ORDER BY rowid")
        .arg(into, toCols.join(u','), fromCols.join(u','), db::quotedName(QString::fromUtf8(kSourceAlias)), from_);
}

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

    // The delivered lists are checked first. A list whose fields hold what its target's take as
    // they are (texts within their widths, whole numbers) is copied by the engine in one
    // statement inside the transaction that writes the targets; any other is read first, outside
    // it, and added row by row, its values converted and checked as every write checks them.
    const QString source = sys::mapPath(QString::fromUtf8(dbfile::DesaDbsSet));
    std::vector<db::Rows> sources(std::size(kLists));
    std::vector<QString> copies(std::size(kLists));
    try {
        if (!sys::fileExists(source))
            throw db::Error(QStringLiteral("file ") + QString::fromUtf8(dbfile::DesaDbsSet) +
                            QStringLiteral(" tidak ditemukan"));
        auto src = db::Database::open(source);
        db::DatabasePtr targets;
        try {
            targets = db::Database::open(setting);
            targets->attach(settatik, QString::fromUtf8(kSettatikAlias));
        } catch (const std::exception&) {
            targets.reset();   // said by the writing below
        }
        for (size_t i = 0; i < std::size(kLists); ++i) {
            const List& l = kLists[i];
            const QString table = QString::fromUtf8(l.table);
            if (!src->hasTable(table))
                throw db::Error(QStringLiteral("daftar ") + table + QStringLiteral(" tidak ada dalam ") +
                                QString::fromUtf8(dbfile::DesaDbsSet));
            if (src->fieldCount(table) < l.fields)
                throw db::Error(QStringLiteral("daftar ") + table + QStringLiteral(" dalam ") +
                                QString::fromUtf8(dbfile::DesaDbsSet) +
                                QStringLiteral(" kurang kolomnya"));
            copies[i] = engineCopy(*src, targets, l);
            if (copies[i].isEmpty()) sources[i] = src->select(table);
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
        const bool anyCopy = std::any_of(copies.begin(), copies.end(), [](const QString& c) { return !c.isEmpty(); });
        if (anyCopy) target->attach(source, QString::fromUtf8(kSourceAlias));
        db::Transaction tx(*target);
        pbar2->setValue(0);
        Pbar1->setValue(0);
        for (size_t i = 0; i < std::size(kLists); ++i) {
            const List& l = kLists[i];
            QString table = QString::fromUtf8(l.table);
            if (l.inSettatik) table = QString::fromUtf8(kSettatikAlias) + u'.' + table;
            target->remove(table, {});
            if (!copies[i].isEmpty()) {
                target->exec(copies[i]);
            } else {
                const db::Rows& rows = sources[i];
                long long n = 0;
                for (const db::Row& r : rows) {
                    Pbar1->setValue(int(100 * n++ / std::max<long long>(1, (long long)rows.size())));
                    std::vector<QVariant> values(r.values().begin(), r.values().begin() + l.fields);
                    target->insert(table, values);
                }
            }
            Pbar1->setValue(0);
            if (l.overallAfter >= 0) pbar2->setValue(l.overallAfter);
        }
        tx.commit();
    } catch (const std::exception& e) {
        unload();
        ui::msgBox(db::failureText({QStringLiteral("Daftar wilayah tidak dapat diganti: "),
                                    QStringLiteral("\nDaftar wilayah yang lama tetap dipakai."),
                                    QStringLiteral("\nBila daftar wilayah di Rukama masih yang lama, jalankan "
                                                   "pembaruan ini sekali lagi.")},
                                   e),
                   ui::Critical, QStringLiteral("Kerusakan System"));
        ui::endProgram();
        return;
    }

    unload();
    ui::msgBox(QStringLiteral("Update adminduk terbaru telah selesai.\n"
                              "Terima kasih anda menggunakan adminduk desa"),
               ui::Information, QStringLiteral("Pemberitahuan"));
    // The earlier region-list tool is not run again over the lists just delivered; a file that
    // cannot be deleted is passed over.
    const QString earlier = sys::mapPath(QString::fromUtf8(EarlierListTool));
    if (QFileInfo(earlier).isFile()) QFile::remove(earlier);
    const QString main = QStringLiteral("Rukama.exe");
    if (sys::fileExists(sys::mapPath(main)))
        sys::Launcher::instance().startProgram(sys::mapPath(main), {}, sys::WindowStyle::Normal);
    ui::endProgram();
}

}  // namespace wilset
