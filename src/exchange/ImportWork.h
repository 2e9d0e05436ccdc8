#pragma once
// The work file of the data import and what is done with its rows: the checked copy of the
// chosen file, the renumbering after the target table's highest number, and the transfer of
// the rows into the register or the voter list.
//
// A transfer checks every row first (and asks the voter question), then writes the accepted
// rows and deletes their work rows, and those of declined voters, in one transaction with the
// work file attached. The voter list is not held while a question waits: a voter another program
// records meanwhile, that an accepted row matches, is found again in that transaction, and the
// row is refused (it stays in the work file for the next run to ask about). The list numbers the
// preview gave are looked at in that transaction too: a number that a voter of the row's station
// holds by then (another program's entry, or an earlier row of the file) is taken again after the
// station's highest, and the row's verdict says so. A row that is refused stays in the work file.
// Pictures are copied before the commit (and put on disk together before it) and removed again
// when it fails, so a failed run leaves tables and folders as they were; a commit that failed
// with its rows perhaps written (db::CommitUnknown) keeps them, and says so. A run cut off after
// its pictures were copied leaves them: the next run takes a picture that is there already as the
// same file.

#include <QString>
#include <QStringList>
#include <QSet>
#include <QVariant>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/db/Database.h"

namespace importwork {

// The work file as the system names it, and where it lies on this machine.
inline constexpr const char WorkFile[] = "C:\\WINDOWS\\TEMP\\desa210207.tmp";
QString workPath();

// The fields a work table must have: the register's 0 to 55.
inline constexpr int WorkFields = 56;

// Replaces the work file by a copy of `chosen`: copied beside it through the engine, checked
// (table PENDUDUK with fields 0-55), then put in place. A file that fails leaves the work file
// as it was and throws db::Error naming the file and what it lacks.
void replaceWorkFile(const QString& chosen);

// A number as the import pads it: rubahNomor with at most ten zeros.
QString padded(long long value, std::optional<long long> width);

// Gives every work row its new number in fields 0 and 1: the numeric value of its field 1
// plus next - 1, padded; a row without a number of value 1 or more gets the next number after
// the highest given, in row order. One transaction; returns the rows renumbered. progress
// receives 0..100.
long long renumber(db::Database& work, long long next, std::optional<long long> width,
                   const std::function<void(int)>& progress = {});

enum class Target { Resident, Voter };

// What became of one work row.
struct Verdict {
    enum Kind { Added, Refused, Declined };
    QString number, name;
    Kind kind = Added;
    QString outcome;   // "Dimasukkan", the refusal, or the decline; pictures left out follow
    QString storedAs;  // voters: the list number it is added under, when not the one shown
};

struct Result {
    std::vector<Verdict> rows;
    long long added = 0, refused = 0, declined = 0;
    // Set when the write failed: nothing was written, no picture copied stays; or, when
    // unsure, the commit failed with the rows perhaps written, and the pictures stay.
    QString failure;
    bool unsure = false;
    std::exception_ptr error;   // the failure itself, told by db::failureText
    // Voters refused as recorded by another program while the questions were open (counted
    // among the refused).
    long long recordedMeanwhile = 0;
    // Voters added under another list number than the preview gave them (counted among the
    // added).
    long long renumbered = 0;
    QString counts() const;   // "Dimasukkan 3, ditolak 1, tidak dimasukkan 0"
    // A run whose write failed with `e` (called while it is handled): the pictures it copied
    // (`made`) removed unless its rows may be in, every row it was adding told so, nothing
    // counted as added.
    void writeFailed(const std::exception& e, const QStringList& made);
};

// One work row beside a voter already on the list (or added earlier in the run); true keeps
// the row (answer Yes).
using VoterQuestion =
    std::function<bool(const std::vector<QVariant>& work, const std::vector<QVariant>& voter)>;

struct Options {
    Target target = Target::Resident;
    QString chosenFolder;         // where the chosen file lies; pictures are found below it
    QString photoFolder;          // the photo folder of the settings: a row without a folder of
                                  // its own gets its pictures there
    bool checkDouble = false;     // voters: the duplicate question
    VoterQuestion ask;            // voters: asked for each match when checkDouble
    QString nikPrefix;            // residents: a NIK no longer than this is not looked for
    std::optional<long long> width;   // voters: the width a list number taken again is padded to
    std::function<void(int)> progress;
};

// The checks of a row before it enters the register or the voter list: every value fits its
// field of the target (the field is named), and, for the register, the register number (value
// 1 or more) and the NIK (longer than the region prefix) are free in the register and among the
// rows accepted earlier in the same run.
class RowCheck {
public:
    RowCheck(db::Database& target, bool numbers, QString nikPrefix = {});
    // Empty when the row (fields 0-55 of the target, and those after them that the row holds)
    // is accepted; it is then remembered.
    QString why(const std::vector<QVariant>& row);

    // Reads at once, by index, which register numbers and NIKs of the rows to come the register
    // may hold; why() then looks in the register only for a row that may be taken (or one not
    // named here). The verdicts stay the same, a run of many rows reads far less.
    void expect(const std::vector<std::vector<QVariant>>& rows);

private:
    db::Database& target_;
    std::vector<db::FieldDef> fields_;
    bool numbers_;
    QString nikPrefix_;
    QSet<long long> numbersTaken_;
    QSet<QString> niksTaken_;
    // From expect(): the values named, and those of them the register may hold.
    QSet<long long> numbersNamed_, numbersHeld_;
    QSet<QString> niksNamed_, niksHeld_;
};

// Moves the rows of the work file at workPath into `target` (penduduk.mdb or dpt.mdb, table
// PENDUDUK). Never throws: a failure is in Result::failure.
Result transfer(db::Database& target, const QString& workPath, const Options& options);

// The new picture names: number + the last four characters of the stored name (the whole
// name when shorter); a signature has "T" after the number. An empty stored name stays empty:
// a resident without a photo gets none. A picture that is not copied leaves its field empty.
QString newPhotoName(const QString& number, const QString& stored);
QString newSignatureName(const QString& number, const QString& stored);

// The pictures of one run copied into the office. A picture is the stored name found in
// `sourceDir` (letter case ignored, as on the office's machines), a folder below the run's
// `sourceRoot` (where the other office's file lies), copied to the folder `targetDir` (made when
// missing) under `newName`. Refused, with the reason, when a name is no single name, a folder is
// empty (it would have left the folders it belongs in), the picture or a folder on its way below
// sourceRoot is a link, or the target lies behind one (sys/Links.h), the new name is not a plain
// file name, or another file of the new name is there already (nothing is replaced; one with the
// same bytes, left by a run cut off before its rows were written, is taken as it is). The copies
// made, and the folders made for them, are recorded in *made so that a failed run removes them.
//
// Each folder is looked at once a run (its links, its names by letter case ignored, a list kept
// up to date as pictures are copied into it) and each picture read once. A copy is named only
// once it is whole (sys::NewFiles); sync() puts them all on disk, and is called before the rows
// that name them are committed.
struct PictureCopy {
    bool copied = false;
    QString why;   // empty when copied or when there was nothing to copy
};
class PictureCopier {
public:
    PictureCopier(QString sourceRoot, QStringList* made);
    ~PictureCopier();
    PictureCopier(const PictureCopier&) = delete;
    PictureCopier& operator=(const PictureCopier&) = delete;

    PictureCopy copy(const QString& sourceDir, const QString& stored, const QString& targetDir, const QString& newName);
    // Every copy on disk; db::Error when the disk fails it.
    void sync();

private:
    struct Listing;
    Listing& listing(const QString& dir, bool source);
    struct State;
    std::unique_ptr<State> s_;
};

}  // namespace importwork
