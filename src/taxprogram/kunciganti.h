#pragma once
// The users of the tax payment program ("Ganti Kunci"): a grid of njop20091.dll `system` with
// the columns `user` and `code`. A user name is changed in place; a password typed into the
// `code` column is stored as its verifier. The column shows a fixed mask, never the stored
// text or its length. No row is added or deleted here.

#include "platform/ui/Form.h"

class QTableWidget;
class QTableWidgetItem;

namespace taxprogram {

class kunciganti : public ui::Form {
    Q_OBJECT
public:
    kunciganti();

    QTableWidget* DBGrid1 = nullptr;

    // What the `code` column shows for every row.
    static QString mask();

protected:
    void Form_Load() override;

private:
    void changed(QTableWidgetItem* item);
    bool filling_ = false;
};

}  // namespace taxprogram
