#pragma once
// What the two entry-defaults forms share as forms: the boxes both offer, the save button, the
// hidden fill marker and the timer; the first activation fills the lists and selects the stored
// defaults, a save writes the one defaults row. Each form adds its own boxes, lists and any
// settings it keeps beside the defaults row.
//
// Another computer may save the same defaults while this form is open: a save writes only the
// boxes the clerk changed since they were filled, and only while the row holds still, in those
// fields, what the form showed (db::Database::saveShown); otherwise it is told and nothing is
// written.

#include "platform/db/ShownRow.h"
#include "platform/ui/Form.h"

#include <memory>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace db { class Database; }
namespace ui { class Timer; }
namespace entrydefaults { struct Box; }

class EntryDefaultsForm : public ui::Form {
    Q_OBJECT
public:
    ~EntryDefaultsForm() override;

    // --- Controls both forms have (system names) ---
    QComboBox *txt_agama, *txt_suku, *txt_tempatlhr, *txt_warga, *txt_dukuh, *txt_status,
        *txt_pendidikan, *txt_kelamin, *txt_pekerjaan, *txt_darah, *txt_posisi;
    QLabel* l_kode = nullptr;        // "New" until the lists are filled, then "OK"
    QPushButton* Simpan = nullptr;
    ui::Timer* Timer1 = nullptr;     // 150 ms: keeps the window restored and in front

    void Simpan_Click();
    virtual void Timer1_Timer();

    // The boxes of the defaults row, in field order.
    virtual std::vector<entrydefaults::Box> defaultBoxes() const = 0;
    // The boxes saved beside the defaults row (positions in their lists too).
    virtual std::vector<QComboBox*> moreSavedBoxes() const { return {}; }

protected:
    using Column = std::vector<std::pair<const char*, QComboBox*>>;

    // Names the form and makes the shared boxes first, so they come first in the tab order.
    EntryDefaultsForm(const char* name, const QString& caption, const char* defaultsTable);
    // Made after the form's own boxes: the marker, the save button (last in the tab order),
    // the two columns of labelled boxes and the timer.
    void finishForm(const Column& left, const Column& right);

    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

    virtual void fillLists(const db::Database& setting) = 0;
    // What a form reads and saves beside its defaults row (in the save's transaction, guarded as
    // the defaults row is); savedMore runs once that transaction has committed, for the form to
    // keep what it wrote as shown.
    virtual void readMore(const db::Database&) {}
    virtual void saveMore(const std::shared_ptr<db::Database>&) {}
    virtual void savedMore() {}

private:
    // A saved box that shows a text: its entry of that text, else the refusal told (false).
    bool takeEntries();

    const char* defaultsTable_;
    db::ShownRow shown_;   // the defaults row as the boxes were filled from it (or as last saved)
    std::vector<std::pair<QComboBox*, QString>> labels_;   // each box and the label beside it
};
