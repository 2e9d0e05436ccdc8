#include "shell/prolog.h"

#include <QLabel>

#include "common/Layouts.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "shell/Menu_Utama.h"
#include "shell/MenuTargets.h"

namespace yearlyreset {

std::function<void()>& frmSetSuratOpener() {
    static std::function<void()> opener = [] {
        if (ui::Form* f = menutargets::get(QStringLiteral("frm_setSurat"))) f->show();
    };
    return opener;
}

std::function<void()>& frmSetsystemOpener() {
    static std::function<void()> opener = [] {
        if (ui::Form* f = menutargets::get(QStringLiteral("frm_setsystem"))) f->show();
    };
    return opener;
}

}  // namespace yearlyreset

namespace {

const QString kTitle = QStringLiteral("PENENTUAN NOMOR SURAT");

void ensureTable(db::Database& database, const db::TableLayout& layout) {
    if (!database.hasTable(layout.name)) database.createTable(layout);
}

// Moves every row of `from` into `archive` (same layout) and empties `from`.
void archiveRows(db::Database& database, const QString& from, const db::TableLayout& archive) {
    ensureTable(database, archive);
    for (const auto& row : database.select(from)) database.insert(archive.name, row);
    database.remove(from, {});
}

// The reset itself, as one transaction: counters to zero for the new year, the letter and
// program logs moved to their archives, the change log emptied once it has grown too long.
// Either all of it is written or nothing.
void resetNumbering(db::Database& database, int year) {
    db::Transaction tx(database);
    const QString nomor = QString::fromUtf8(NomorSurat::Table);
    std::vector<std::pair<int, QVariant>> set{{NomorSurat::Tahun, year}};
    for (int t = 1; t <= JenisSurat::Count; ++t) set.push_back({NomorSurat::counter(t), 0});
    if (database.count(nomor) == 0) {
        std::vector<QVariant> row(NomorSurat::FieldCount, 0);
        row[NomorSurat::Tahun] = year;
        database.insert(nomor, row);
    } else {
        // The table holds one row; every reader takes the first.
        database.update(nomor, {}, set);
    }
    archiveRows(database, QString::fromUtf8(LogSurat::Table), layouts::arsipLogSurat());
    archiveRows(database, QString::fromUtf8(LogProgram::Table), layouts::arsipLogProgram());
    const QString data = QString::fromUtf8(LogData::Table);
    if (database.count(data) > yearlyreset::kDataLimit) database.remove(data, {});
    tx.commit();
}

// The settings forms that the office's first login did not open, because its user's role is
// confined to the resident form: one row in desalog.dll, made only then, holding the year of
// that login. The next login by a role that may use the forms opens them and removes the row.
const db::TableLayout& waitingSettings() {
    static const db::TableLayout layout{QStringLiteral("Seting Tertunda"),
                                        {{QStringLiteral("Tahun"), db::FieldType::Integer}}};
    return layout;
}

// The year of the first login; the settings forms wait when that login may not use them. One
// transaction: the year is never recorded without the forms waiting.
void recordFirstYear(db::Database& database, int year, bool formsWait) {
    db::Transaction tx(database);
    const QString nomor = QString::fromUtf8(NomorSurat::Table);
    if (database.count(nomor) == 0) {
        std::vector<QVariant> row(NomorSurat::FieldCount, 0);
        row[NomorSurat::Tahun] = year;
        database.insert(nomor, row);
    } else {
        database.update(nomor, {}, {{NomorSurat::Tahun, year}});
    }
    if (formsWait) {
        ensureTable(database, waitingSettings());
        database.remove(waitingSettings().name, {});
        database.insert(waitingSettings().name, {year});
    }
    tx.commit();
}

// True when the settings forms were waiting; they wait no longer. A row that cannot be removed
// leaves them waiting for the next login, which opens them again.
bool takeWaitingSettings(db::Database& database) {
    try {
        if (!database.hasTable(waitingSettings().name) || database.count(waitingSettings().name) == 0)
            return false;
    } catch (const std::exception&) {
        return false;
    }
    try {
        database.remove(waitingSettings().name, {});
    } catch (const std::exception&) {
    }
    return true;
}

void openSettings() {
    if (auto& open = yearlyreset::frmSetSuratOpener()) open();
    if (auto& open = yearlyreset::frmSetsystemOpener()) open();
}

void showPhotoFolder() {
    const QString path = sys::mapPath(QString::fromUtf8(dbfile::DesaSet));
    if (!QFileInfo(path).isFile()) return;
    try {
        auto set = db::Database::open(path);
        const auto rows = set->select(QString::fromUtf8(Setingan::Table), {}, {}, 1);
        if (rows.empty()) return;
        const auto& row = rows.front();
        if (row.size() <= size_t(Setingan::FolderPhoto)) return;
        if (db::asNumber(row[Setingan::FolderPhotoPilihan]) != 1) return;
        if (Menu_Utama* menu = forms::find<Menu_Utama>())
            menu->setPanel(11, db::asText(row[Setingan::FolderPhoto]));
    } catch (const std::exception&) {
        // An unreadable copy leaves the panel as it was.
    }
}

// The yearly reset past the first login: false when the login stops before the photo folder.
bool keepInStep(db::Database* database, int stored, int year, QLabel* Label3) {
    if (!database || stored == year) return true;
    if (stored > year) {
        // The machine's clock is behind the numbering year: restarting the numbers now
        // would hand out numbers already used, so nothing is reset.
        ui::msgBox(QStringLiteral("Maaf, tahun penomoran surat %1 lebih besar dari tahun "
                                  "sekarang %2.\nNomor surat tidak dimulai dari 0 lagi, "
                                  "silahkan periksa tanggal komputer.")
                       .arg(stored)
                       .arg(year),
                   ui::OK | ui::Exclamation, kTitle);
        return false;
    }
    if (ui::msgBox(QStringLiteral("Yakinkah semua registrasi nomor surat dimulai dari 0 lagi?"),
                   ui::YesNo | ui::Information, kTitle) != ui::Answer::Yes)
        return false;
    if (Label3) Label3->setText(QStringLiteral("MOHON TUNGGU\nKami sedang memproses....."));
    try {
        resetNumbering(*database, year);
    } catch (const std::exception& e) {
        ui::msgBox(db::failureText({QStringLiteral("Maaf, nomor surat gagal dimulai dari 0: ")}, e),
                   ui::OK | ui::Critical, kTitle);
    }
    if (Label3) Label3->clear();
    return true;
}

}  // namespace

void prolog(QLabel* Label3) {
    const int year = sys::today().year();
    db::DatabasePtr database;
    int stored = 0;
    try {
        database = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Desalog)));
        const auto rows = database->select(QString::fromUtf8(NomorSurat::Table), {}, {}, 1);
        if (!rows.empty()) stored = int(db::asNumber(rows.front().at(NomorSurat::Tahun)));
    } catch (const std::exception&) {
        // Without the numbering table there is nothing to keep in step.
        database.reset();
    }

    // The settings forms are the system's own: a user confined to the resident form (the login
    // has set the role flag of the main window) never reaches them, not even at the first login.
    const Menu_Utama* menu = forms::find<Menu_Utama>();
    const bool confined = menu && menu->residentOnly();

    if (database && stored == 0) {
        try {
            recordFirstYear(*database, year, confined);
        } catch (const std::exception&) {
        }
        if (!confined) openSettings();
        return;
    }
    const bool waiting = database && !confined && takeWaitingSettings(*database);
    if (keepInStep(database.get(), stored, year, Label3)) showPhotoFolder();
    if (waiting) openSettings();
}
