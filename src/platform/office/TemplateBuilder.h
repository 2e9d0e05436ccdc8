#pragma once
// Letter and workbook templates made from readable sources (data/templates/*.xml), so that a
// change to a template is a diff a person can review.
//
// A letter source (<letter>) holds paragraphs (<p>), tables (<table>/<row>/<cell>) and inline
// marks (<b>, <i>, <u>, <span size="..">, <tab/>, <br/>); a merge field is written «Name» in
// the text, with the word processor's switches after the name where a text stands only beside
// a value that is not empty («F36 \b " / "»: " / " before F36's value, nothing when it is
// empty). A workbook source (<workbook>) holds sheets with their print settings
// (<page>), column widths (<column>), row heights (<row>), cells (<cell>), formats of ranges
// (<style>), merges (<merge>; each-row="1" merges a range row by row), lines (<border>) and
// pictures (<picture>). The sources in data/templates say the rest in their comments.

#include <QString>

namespace office {

// Builds the file a source describes. False, with the reason, when the source is not valid.
bool buildTemplate(const QString& sourcePath, const QString& outputPath, QString* error = nullptr);

}  // namespace office
