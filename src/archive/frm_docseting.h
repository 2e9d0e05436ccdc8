#pragma once
// "Setingan Identifikasi Daftar Data": the office names its archive groups (Text1..Text15, the
// name fields 1-15 of doc.dll `Seting`) and chooses which groups the resident form offers
// (Check1..Check10, Check12, Check15: the flags 31-40, 42, 43). A click on a tick box writes
// its flag at once; a name is written when its box is left (and any name still being typed
// when the window closes). A write that fails is told and the row keeps what it held.
// Reached from the main menu through the password gate ("setdoc"); it disables no window.
// The main menu, the resident form and the register forms read the row at their next
// activation.

#include <QString>

#include <array>

#include "platform/ui/Form.h"

class QCheckBox;
class QLabel;
class QLineEdit;

class frm_docseting : public ui::Form {
    Q_OBJECT
public:
    frm_docseting();
    ~frm_docseting() override;

    // --- Controls (system names); index = group number, unused places stay null ---
    std::array<QLineEdit*, 16> Text{};    // Text1 .. Text15
    std::array<QCheckBox*, 16> Check{};   // Check1 .. Check10, Check12, Check15

    // --- Events ---
    void Check_Click(int group);   // writes the box's flag
    void Text_LostFocus(int group);   // writes the box's name when it changed

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

private:
    void build();
    void loadNames();
    bool write(int field, const QVariant& value);   // false (after telling) when refused
    std::array<QString, 16> stored_{};   // the names as last read or written
};
