#pragma once
// The users of the tax payment program ("Ganti Kunci"): a grid of njop20091.dll `system` with
// the columns `user` and `code`. A user name is changed in place; a password typed into the
// `code` column is stored as its verifier. The column shows a fixed mask, never the stored
// text or its length. No row is added or deleted here. A cell is written only while its row
// holds what the grid read of it (user and password): a row another program changed or deleted
// meanwhile is told, nothing written, and shown again as it stands.

#include "platform/db/ShownRow.h"
#include "platform/ui/Form.h"

#include <vector>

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
    void showRow(int r, const db::ShownRow& row);
    bool filling_ = false;
    std::vector<db::ShownRow> shown_;   // each grid row as read, by grid row
};

}  // namespace taxprogram
