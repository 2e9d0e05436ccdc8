#pragma once
// The residents who carry an entry of a lookup list: the register fields that hold the list's
// values and how they are compared, so that the question before an entry is deleted can say
// how many residents would be left with a value the list no longer offers. Their rows keep the
// text; the counts then find no entry for it (the recap shows them as "Data Kosong / salah").
//
//   if (auto c = listcarriers::ofEntry(*penduduk, *setting, "Pekerjaan", entryRow))
//       if (c->residents > 0 && !c->keptByAnother) ... "tercatat pada 12 penduduk" ...
//
// The count goes through an index of the register field (made on first use, like the search
// columns' indexes), not through the rows.

#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace db { class Database; }

namespace listcarriers {

struct Carriers {
    long long residents = 0;     // register rows whose fields hold the entry's value
    bool recap = false;          // a block of the recap counts the list's entries
    bool keptByAnother = false;  // another entry of the list holds the same value
};

// For an entry (a row of `listTable` of setting.mdb, by position) of a list whose values the
// register carries; nullopt for a list it does not carry (the vocabularies of births, deaths
// and moves, the photo kinds). An entry without a value is carried by no one. Throws db::Error
// when the register or the list cannot be read.
std::optional<Carriers> ofEntry(db::Database& penduduk, const db::Database& setting, const QString& listTable,
                                const std::vector<QVariant>& entry);

}  // namespace listcarriers
