#pragma once
// The table of saves tried on a failing disk. Each row is one save of the program as a clerk
// starts it: a form on a fresh office folder with his typing in it, the button he presses, and
// what the files hold of that save, read back as text. One checker (failing_saves_test.cpp) runs
// every row with each write of the databases failing in turn (a full disk, then a failing one),
// on a disk that stays full from each write on, on one that goes bad from each write on (no write
// and no read goes through any more), on one whose reads fail from the press on, with each sync
// failing in turn, with the commit of several
// files failing past its point, and, for a save that writes a file besides its databases, with
// that file's folder refusing it. A save that writes kept files through the program's own writers
// (a letter, a workbook, a receipt, a printout, a dated copy) meets the same disks there: its
// first, a middle and its last write of them failing (full, failing, staying full, gone bad), each
// of their syncs and each naming of one into its name; then the clerk is told by the disk's
// fault whatever the save could not finish, no document is handed out that no whole file stands
// for, and no hidden or half file is left in its folder. Each time it reads back what is stored
// and what the clerk was told:
//   - nothing stored: he was told it was not saved, no success was shown, no document handed
//     out, and the form still holds his typing;
//   - everything stored: he was not told it was not saved (he may be told it may be saved);
//   - told it may be saved: no document handed out, whatever is stored;
//   - never anything in between, never a file told as damaged (the files are whole), never the
//     engine's words; a save told as not stored on a full disk says "penuh", on a disk whose
//     reads fail "tidak dapat dibaca"; and nothing escapes the form's handler.
// The files a save moves or copies are read with their folders: an empty folder left behind is
// told from none.
// A row that cannot be tried on one of the disks says so in the table, with why.
//
// A row is a class over the fixture of its folder's tests:
//
//   struct AccountEntry : On<bookstest::Office> {
//       Frm_IsiPerk* f = nullptr;
//       void prepare() override { f = forms::get<Frm_IsiPerk>(); ...typing... }
//       void press() override { f->Simpan->click(); }
//       QString stored() override { return dump(*bk, Perkiraan::Table); }
//       bool kept() override { return f->txt_nomor->text() == "6.1"; }
//   };
//   INSTANTIATE_TEST_SUITE_P(Books, FailingSave, ::testing::Values(row<AccountEntry>("AccountEntry")), nameOf);

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/db/Database.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TempOffice.h"

namespace failingsaves {

// One try of a save on an office folder of its own.
class SaveTry {
public:
    virtual ~SaveTry() = default;
    virtual void start() = 0;      // the fixture set up, the form open with the clerk's typing
    virtual void finish() = 0;     // the fixture torn down
    virtual void press() = 0;      // the save, as the clerk starts it
    virtual QString stored() = 0;  // what the databases hold of the save, as text
    // The files the save moves or copies with its rows (pictures, a dated copy), as text: as the
    // save leaves them when it tells that its rows may be stored (nothing is undone on the
    // strength of such a failure), and with the rows otherwise.
    virtual QString filesStored() { return {}; }
    virtual bool kept() = 0;       // the form still shows what the clerk typed
    // A folder the save writes a file into besides its databases (a letter, a workbook, a copy):
    // tried once more with the folder refusing new files. Empty: none.
    virtual QString fileFolder() { return {}; }
    // What the form tells at every press before it writes (a hint, by a part of its text): never
    // taken for its success.
    virtual QStringList toldBeforeWriting() { return {}; }
    // What the form tells of a further step after the save (a covering letter that could not be
    // made), by a part of its text: from there on a box's words are never taken for a word on
    // the save itself.
    virtual QStringList toldOfAFurtherStep() { return {}; }
    // Whether that further step commits rows of its own after the save's document is handed out,
    // so that "it may be saved" may be its word rather than the save's: the rule that no document
    // goes out once the clerk is told the save may be stored is then not the save's to keep.
    virtual bool furtherStepMayBeUnsure() { return false; }
    virtual TempOffice& tryOffice() = 0;   // the office folder of the try
};

// A row over the fixture of its folder's tests (its SetUp and TearDown, its helpers); another
// table's try (start, finish, tryOffice) as well.
template <class Fixture, class Try = SaveTry>
class On : public Fixture, public Try {
public:
    void TestBody() override {}
    void start() override {
        Fixture::SetUp();
        prepare();
    }
    void finish() override { Fixture::TearDown(); }
    TempOffice& tryOffice() override { return *this->office; }

protected:
    virtual void prepare() = 0;   // the form opened, the clerk's typing in it
};

// The disks a row is tried on besides its one failing write and its commit point.
enum class Disk {
    StaysFull,   // full from the n-th write on, for each n in turn: the rollback cannot write either
    GoesBad,     // failing from the n-th write on, for each n, and from then nothing can be read
    FailsASync,  // the n-th sync of a database or a journal failing, for each n in turn
    ReadsFail,   // no read of a database or a journal going through from the press on
    KeptFiles,   // the kept files the program's own writers write (a letter, a workbook, a copy)
                 // failing at their chosen points on each disk
};

struct Save {
    const char* name;
    std::function<std::unique_ptr<SaveTry>()> make;
    // The disks the row is not tried on, each with why it cannot be.
    std::vector<std::pair<Disk, const char*>> untried = {};
};

template <class Row>
Save row(const char* name, std::vector<std::pair<Disk, const char*>> untried = {}) {
    return {name, [] { return std::unique_ptr<SaveTry>(new Row); }, std::move(untried)};
}

inline std::ostream& operator<<(std::ostream& os, const Save& s) { return os << s.name; }
// The test's name: the row's.
inline std::string nameOf(const ::testing::TestParamInfo<Save>& info) { return info.param.name; }

// Every row of a table of the file, one line each (its fields as text, parted by "|"), in the
// order of addition; "table: (none)" when the file has no such table. A password verifier
// (salted anew at each write) reads as the one of `passwords` it admits.
QString dump(db::Database& d, const QString& table, const QStringList& passwords = {});
QString dump(db::Database& d, std::initializer_list<const char*> tables, const QStringList& passwords = {});
// The same, read through a connection of its own of a file of the program folder or drive C:.
QString dumpFile(const QString& path, std::initializer_list<const char*> tables, const QStringList& passwords = {});
// The folder and everything in it, its folders too (files with their sizes), one line each; none
// when the folder is not there, so that an empty folder left behind is told from none.
QString filesOf(const QString& dir);
// A list shown again after a failed write: its rows, or none when it cannot be read now, the grid
// saying why or the clerk told that the list cannot be read.
bool listedAgain(const ui::BoundGrid& grid, long long rows, const ui::ScriptedDialogs& told);

}  // namespace failingsaves

class FailingSave : public ::testing::TestWithParam<failingsaves::Save> {};
