#pragma once
// Small helpers for writing table layouts as data (used by the Layouts*.cpp files only).

#include "platform/db/Database.h"

#include <QString>
#include <vector>

namespace layouts::build {

inline db::FieldDef text(const char* name, int width) {
    return {QString::fromUtf8(name), db::FieldType::Text, width};
}
inline db::FieldDef memo(const char* name) { return {QString::fromUtf8(name), db::FieldType::Memo, 0}; }
inline db::FieldDef integer(const char* name) { return {QString::fromUtf8(name), db::FieldType::Integer, 0}; }
inline db::FieldDef boolean(const char* name) { return {QString::fromUtf8(name), db::FieldType::Bool, 0}; }
inline db::FieldDef date(const char* name) { return {QString::fromUtf8(name), db::FieldType::Date, 0}; }
inline db::FieldDef dateTime(const char* name) { return {QString::fromUtf8(name), db::FieldType::DateTime, 0}; }
inline db::FieldDef withName(db::FieldDef f, const QString& name) { f.name = name; return f; }

// Fields nobody addresses, kept so that the positions after them stay where readers expect.
inline void spare(std::vector<db::FieldDef>& fields, int from, int to, const char* prefix = "Cadangan") {
    for (int i = from; i <= to; ++i)
        fields.push_back({QString::fromUtf8(prefix) + QString::number(i), db::FieldType::Text, 50});
}

inline db::TableLayout table(const char* name, std::vector<db::FieldDef> fields) {
    return {QString::fromUtf8(name), std::move(fields)};
}

}  // namespace layouts::build
