#pragma once
// The office folder every test works in: a fresh copy of an office folder made by the
// installer, with the program folder as the current folder, RUKAMA_DRIVE_C on its drive_c,
// a test clock, a recording launcher and the scripted dialogs installed. Everything is put
// back when it goes away.
//
//   TEST_F(OfficeTest, SavesAResident) {
//       office->clock().set(QDateTime(QDate(2012, 5, 17), QTime(9, 30)));
//       office->dialogs().push(ui::Answer::Yes);
//       auto penduduk = office->open(dbfile::Penduduk);
//       ...
//   }
//
// The installer runs once per test process (user "admin", password TempOffice::Password,
// a small verifier cost); each TempOffice copies that folder, which takes milliseconds.

#include <QString>

#include <gtest/gtest.h>

#include "support/Printing.h"

#include <memory>

namespace db {
class Database;
using DatabasePtr = std::shared_ptr<Database>;
}  // namespace db
namespace sys {
class TestClock;
class RecordingLauncher;
}  // namespace sys
namespace ui { class ScriptedDialogs; }

class QTemporaryDir;

class TempOffice {
public:
    static constexpr const char User[] = "admin";
    static constexpr const char Password[] = "Rahasia-123";
    static constexpr const char Operator[] = "Operator Uji";
    static constexpr int Iterations = 1000;   // cost of the verifiers made in tests

    // home: the folder the office folder is made in (empty: the temporary folder).
    explicit TempOffice(const QString& home = {});
    ~TempOffice();
    TempOffice(const TempOffice&) = delete;
    TempOffice& operator=(const TempOffice&) = delete;

    QString dir() const;          // the office folder
    QString programDir() const;   // DIR/program, the current folder
    QString driveC() const;       // DIR/drive_c, RUKAMA_DRIVE_C
    QString path(const QString& name) const;   // a file of the program folder

    // Opens a database of the program folder by its file name (e.g. dbfile::Penduduk).
    db::DatabasePtr open(const QString& file) const;

    sys::TestClock& clock() const;
    sys::RecordingLauncher& launcher() const;
    ui::ScriptedDialogs& dialogs() const;

    // The office folder the installer made for this process (never change it).
    static QString templateOffice();
    // The build folder (RUKAMA_BUILD_DIR, else the folder above the test executable).
    static QString buildDir();

private:
    std::unique_ptr<QTemporaryDir> tmp_;
    QString previousDir_;
    QByteArray previousDriveC_;
    bool hadDriveC_ = false;
    int previousIterations_ = 0;
    sys::TestClock* clock_ = nullptr;
    sys::RecordingLauncher* launcher_ = nullptr;
    ui::ScriptedDialogs* dialogs_ = nullptr;
};

// A test with a fresh office folder in `office`.
class OfficeTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Where the office folder is made: the temporary folder, unless a test keeps it elsewhere.
    virtual QString officeHome() const { return {}; }
    std::unique_ptr<TempOffice> office;
};

