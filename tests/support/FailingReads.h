#pragma once
// A disk that cannot read some data files any more, made without privileges a test run may lack.
//
//   { FailingReads bad({"dpt.mdb"}); ...open the form...; press...; }
//   { FailingReads disk; ...open the form...; disk.fail({"dpt.mdb"}); press...; }
//
// Every read of the named files (and of their journals) fails as a disk gone bad fails it (EIO),
// on the connections opened while one lives, and for whatever else reads a file through the
// engine's layer meanwhile (the data layer's look at whether a file is damaged). A connection
// that read the file before reads it again at its next statement (the engine looks whether the
// file changed), and fails then. Files are named without folders and matched without regard to
// letter case, as the program names them. Writes go through. Connections opened before it keep
// reading; those opened while it lived read again once it is gone. One at a time, and not around
// a FailingWrites made after it.
#include <QString>
#include <QStringList>

class FailingReads {
public:
    explicit FailingReads(const QStringList& files = {});
    // From now the reads of these files fail (none: every read goes through again).
    void fail(const QStringList& files);
    ~FailingReads();
    FailingReads(const FailingReads&) = delete;
    FailingReads& operator=(const FailingReads&) = delete;

    // The reads refused so far.
    int refused() const;
};
