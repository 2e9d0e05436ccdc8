#pragma once
// The record a letter is merged with: the fields of one row, by name, with their types, so
// that each value is written as a letter shows it (dates in Indonesian words, whole numbers
// without ".0").

#include <QString>
#include <QVariant>

#include <vector>

namespace db { class Database; enum class FieldType; }

namespace office {

class MergeRecord {
public:
    struct Field {
        QString name;
        QVariant value;
        db::FieldType type;
    };

    void add(const QString& name, const QVariant& value, db::FieldType type);
    void add(const QString& name, const QString& text);

    // The first row of `table` in a database file; an empty table gives fields without values.
    // When `table` is empty, "Office_Address_List" and then "Office Address List" are tried.
    static MergeRecord fromDatabase(const QString& databasePath, const QString& table = {},
                                    QString* error = nullptr);
    // The first row of `table` ("alias.table" for an attached file) through a connection that
    // is open already. Read inside the transaction that wrote it, it is the writer's own record,
    // whatever another program writes there after the commit. Throws db::Error.
    static MergeRecord fromTable(db::Database& db, const QString& table);

    // The field of that name: compared without regard to case, blanks and "_" alike (the
    // word processor writes a blank of a field name as "_"). nullptr when there is none.
    const Field* find(const QString& name) const;
    // The value as a letter shows it; empty for a missing field or an empty value.
    QString text(const QString& name) const;
    static QString display(const QVariant& value, db::FieldType type);

    const std::vector<Field>& fields() const { return fields_; }
    bool empty() const { return fields_.empty(); }

private:
    std::vector<Field> fields_;
};

}  // namespace office
