#pragma once
// Another program in the middle of writing a data file: a connection of its own holding it under
// BEGIN EXCLUSIVE, which no reader or writer of this program gets past. While it is held, every
// connection of the program waits only a moment for it (the busy timeout is set short and put
// back afterwards). Reading: the other program is in the middle of reading the file instead;
// writes of this program go in, but their commit cannot make the file whole and fails.
#include <QString>

struct sqlite3;

class HeldLock {
public:
    enum class Hold { Writing, Reading };
    explicit HeldLock(const QString& path, int waitMs = 50, Hold hold = Hold::Writing);
    ~HeldLock();
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    bool held() const { return other_ != nullptr; }
    void release();

private:
    sqlite3* other_ = nullptr;
    int previousWait_ = 0;
};
