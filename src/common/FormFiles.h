#pragma once
// The data files an entry form keeps open, each opened the first time it is needed, and the
// first row of Setingan read from its settings file. A file that cannot be opened gives nullptr
// (the form passes over the step that needs it); an unreadable Setingan gives an empty row. A
// damaged file (no database, a table or field missing) is told as such.
//
//   db::Database* Frm_pindah::setting() { return formfiles::openOnce(setting_, dbfile::Setting); }
//   QString Frm_pindah::seting(int f) { return formfiles::setinganText(setting(), f); }

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/db/Database.h"
#include "platform/db/RowCache.h"

namespace formfiles {

// The file of the program folder (a bare name, or a machine path the system gives), opened
// into `held` when it is not open yet.
db::Database* openOnce(db::DatabasePtr& held, const char* file);
// The same for a step that cannot go on without the file (a number proposed from it): what
// keeps the file from being opened is thrown (db::Error) for the step to tell, never passed over.
db::Database& opened(db::DatabasePtr& held, const char* file);
// A setting the clerk changed on a form (a check box, a mode), stored in the first row of
// Setingan of the settings file (opened into `held` when not yet), in one write: what keeps it
// from being stored is told ("<what> tidak tersimpan:" and the data layer's words), nothing of it
// is written then, and false is returned.
bool storeSetting(db::DatabasePtr& held, const std::vector<std::pair<int, QVariant>>& changes, const QString& what);
// Every field of the settings' layout, or none (a table cut short is a damaged file). A file
// that is damaged or that the disk cannot read is told (once in the action); *notRead is set
// on any failure to read it: the caller then stops without a word of its own.
std::vector<QVariant> setinganRow(db::Database* setting, bool* notRead = nullptr);
// One field of that row as text; empty when the row is shorter or unreadable (told as above).
QString setinganText(db::Database* setting, int field);

// The small tables of a form's settings file (Setingan, the entry defaults, the lookup lists)
// as a look-up reads them: kept, and read again only when the file changed. While a look-up
// holds them (hold), the file's change stamp is asked once, so one look-up sees one state of
// the file however often it reads it.
//
//   formfiles::SettingRows rows_;                        // a member of the form
//   std::optional<db::RowCache::Hold> one;
//   rows_.hold(setting_, one);                           // for the look-up's duration
//   const auto s = rows_.setingan(setting_);
class SettingRows {
public:
    // The rows of the table (the first `limit`, all when negative), in the order of addition;
    // a table short of its layout's fields is read as it is; empty when the file (null: not
    // open) cannot be read.
    std::vector<std::vector<QVariant>> rows(const db::DatabasePtr& setting, const db::TableLayout& table,
                                            long long limit = -1);
    // The first row of Setingan; empty as setinganRow.
    std::vector<QVariant> setingan(const db::DatabasePtr& setting);
    // Makes `hold` hold the rows of this file for as long as it lives (nothing when not open).
    void hold(const db::DatabasePtr& setting, std::optional<db::RowCache::Hold>& hold);

private:
    db::RowCache* cacheOf(const db::DatabasePtr& setting);
    std::unique_ptr<db::RowCache> cache_;
    const db::Database* file_ = nullptr;   // the connection the cache reads
};

}  // namespace formfiles
