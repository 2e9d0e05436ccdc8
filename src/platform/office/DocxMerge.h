#pragma once
// Merge fields of WordprocessingML parts: reading their instructions, replacing them by
// values, and the plain text of a part.

#include "platform/office/Xml.h"

#include <QString>
#include <QVariant>

#include <functional>

namespace office::detail {

// A field instruction such as MERGEFIELD "Nama Lengkap" \* Upper \b "Nama: " \* MERGEFORMAT.
struct FieldInstruction {
    QString kind;          // upper case: "MERGEFIELD", "PAGE", ...
    QString name;          // the merge field's name
    QString textCase;      // \* Upper, Lower, FirstCap, Caps (upper case); empty otherwise
    QString before, after; // \b and \f: text around a value that is not empty
    QString datePicture;   // \@
    bool isMerge() const { return kind == QLatin1String("MERGEFIELD") && !name.isEmpty(); }
};

FieldInstruction parseInstruction(const QString& instruction);

// The text a merge field shows for a value (already in its letter form; `raw` is the stored
// value, used by a date picture).
QString fieldText(const FieldInstruction& f, const QString& value, const QVariant& raw);

using ValueOf = std::function<QString(const FieldInstruction&)>;

// Fills a part of a template: every merge field, and every «Name» written as plain text in a
// paragraph (a merge field that a word processor saved as its shown text), by valueOf(MERGEFIELD
// Name); returns how many. Only the template's own fields and markers are filled: a value is
// written as it stands, even one that reads like a field.
int mergeTemplate(pugi::xml_document& doc, const ValueOf& valueOf);
// Merge fields in a part.
int countMergeFields(const pugi::xml_document& doc);
// Text of a part: paragraphs end with "\n", tabs and breaks as "\t" and "\n"; field codes
// are not text.
QString plainText(const pugi::xml_document& doc);

}  // namespace office::detail
