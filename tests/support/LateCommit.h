#pragma once
// Another program in the middle of a write it is about to commit: a connection of its own, on a
// thread of its own, that has begun its transaction (BEGIN IMMEDIATE), made its changes and commits
// a moment later. A step of this program that reads the file before its own transaction begins
// reads it as it was, then waits at its begin until the other one commits; a step that reads
// inside its transaction reads what the other one wrote.
//
//   support::LateCommit other(path, "UPDATE \"PENDUDUK\" SET \"RT\" = '05' WHERE rowid = 1");
//   form->Command1_Click();   // its begin waits for the other's commit
#include <QString>

#include <future>
#include <thread>

namespace support {

class LateCommit {
public:
    // Returns once `sql` (statements written by the test) has run inside the other's transaction.
    LateCommit(const QString& path, const QString& sql, int commitAfterMs = 300);
    ~LateCommit();   // waits for the commit
    LateCommit(const LateCommit&) = delete;
    LateCommit& operator=(const LateCommit&) = delete;
    bool written() const { return written_; }

private:
    std::thread other_;
    bool written_ = false;
};

}  // namespace support
