#pragma once
// Settings of a test's office folder written straight into its settings database:
//
//   officeSettings::set(*setting, {{Setingan::KolomCari, 0}, {Setingan::AwalanNIK, "330215"}});
//   officeSettings::searchColumns(*setting, {{"Nama", Penduduk::Nama}, {"NIK", Penduduk::KTP}});

#include <QVariant>

#include <initializer_list>
#include <utility>

namespace db { class Database; }

namespace officeSettings {

// These values of the settings row (field, value); the row is made first when there is none.
void set(db::Database& setting, std::initializer_list<std::pair<int, QVariant>> fields);

// The columns the search windows offer: exactly these captions over these resident fields, in
// this order.
void searchColumns(db::Database& setting, std::initializer_list<std::pair<const char*, int>> columns);

}  // namespace officeSettings
