#pragma once
// The find-next question of the views' lists: whether to go on to the next row whose value in
// the chosen search column begins as the current one's does.

#include <QString>

#include "platform/ui/Dialogs.h"

namespace views {

// True when the user answers Yes to see the next match; column is the chosen search column's
// name, prefix the current row's first characters in upper case.
inline bool askFindNext(const QString& column, const QString& prefix) {
    return ui::msgBox(QStringLiteral("Ingin lihat yang ") + column +
                          QStringLiteral(" dgn huruf depan") + prefix +
                          QStringLiteral("\r\n pada data berikutnya"),
                      ui::YesNo | ui::Information | ui::DefaultButton1,
                      QStringLiteral("Pertanyaan")) == ui::Answer::Yes;
}

}  // namespace views
