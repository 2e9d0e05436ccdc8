#pragma once
// The resident picker's hand-over: the 35 picker modes a calling form writes into the search
// window's l_index, each with the form it fills, the procedure it calls there and whether it
// shows that form; a branch copies the chosen resident into the caller's controls.
//
// A mode whose target form is not part of the program yet has no branch: its entry names the
// target, and the issue that builds the form wires it with wire(). A branch writes every value
// it names, an empty field as an empty text, so that nothing of an earlier person stays in the
// caller's boxes.
//
//   agi::wire("Pindah", [](const agi::Resident& r) { ... }, [] { ... restore ... });

#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

namespace agi {

// The chosen resident at the moment of the hand-over, and what the branches read beside it.
struct Resident {
    std::vector<QVariant> row;        // PENDUDUK fields by position
    std::vector<QVariant> setingan;   // the first row of Setingan
    // The row comes from the word-search result browser (not from the register): the divorce
    // modes then leave the family-card boxes alone.
    bool fromWordSearch = false;
    // Region terms of the main window at the moment of the hand-over.
    QString istilahDukuh, istilahDesa, singkatKecamatan, singkatKabupaten;

    QString text(int field) const;        // "" when missing
    QString seting(int field) const;      // "" when missing
    // Front title, blank, name, comma and blank, back title; missing titles leave their part out.
    QString nameWithTitles() const;
    // Birthplace, ", ", birth date as "dd mmmm yyyy".
    QString birthLine() const;
    // Hamlet term, hamlet, RT, RW, village term and village, district and regency with their
    // short terms, province.
    QString addressLine() const;
};

using Branch = std::function<void(const Resident&)>;
// What the search window's closing gives back to the caller of the mode.
using Restore = std::function<void()>;

struct Mode {
    QString text;         // compared exactly, case-sensitively
    QString target;       // the form it fills
    QString procedure;    // the target's procedure it calls ("" for none)
    bool shows = false;   // whether the branch shows the target
    Branch branch;        // empty: the target form is not part of the program yet
    Restore restore;      // empty: closing gives nothing back
};

// All 35 modes in the order the hand-over tests them.
const std::vector<Mode>& modes();
const Mode* find(const QString& text);
bool isWired(const QString& text);
// Sets the branch (and the closing step) of a mode; false when the text is no picker mode.
bool wire(const QString& text, Branch branch, Restore restore = {});
// Back to the branches of the program (tests), with the modes the program wires above the
// register (setProgramWiring).
void reset();
// The program's own wiring of modes whose targets live in other subsystems; run now and after
// every reset().
void setProgramWiring(std::function<void()> wiring);

// Fills a Resident from a register row with the settings row and the main window's terms.
Resident residentOf(std::vector<QVariant> row, std::vector<QVariant> setingan);

}  // namespace agi
