#pragma once
// Another program in the middle of writing a data file: a connection of its own holding it under
// BEGIN EXCLUSIVE, which no reader or writer of this program gets past. While it is held, every
// connection of the program waits only a moment for it (the busy timeout is set short and put
// back afterwards).
#include <QString>

struct sqlite3;

class HeldLock {
public:
    explicit HeldLock(const QString& path, int waitMs = 50);
    ~HeldLock();
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    bool held() const { return other_ != nullptr; }
    void release();

private:
    sqlite3* other_ = nullptr;
    int previousWait_ = 0;
};
