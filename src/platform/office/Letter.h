#pragma once
// Letters (.docx) in place of the word processor: a new document from a template merged
// with its merge record, written under a new name and opened on the desktop; an existing
// document opened, printed, saved under another name, closed.
//
//   office::Letter letter;
//   letter.addFromTemplate(programDir + "/2007022131.des");     // a .docx under any name
//   letter.openDataSource(sys::mapPath("C:\\intel\\lair.mdb"));  // its first record
//   letter.show();     // written as a new file in the program folder, then opened
//
// Merging replaces every merge field, in the simple and the complex form (codes split over
// several runs included), by the record's value; a field the record lacks becomes empty.
// No field code of a merge field is left in the written letter. A merge field that a word
// processor saved as its plain shown text, «Name», is filled the same way. Only the template's
// own fields are filled: a value is written as it stands, «F5» or MERGEFIELD in it included.

#include <QString>

#include "platform/sys/Launcher.h"
#include "platform/sys/WriteFault.h"

#include <memory>

namespace office {

class MergeRecord;

class Letter {
public:
    Letter();
    ~Letter();
    Letter(const Letter&) = delete;
    Letter& operator=(const Letter&) = delete;

    // A new, unsaved document from a template. False when the file is no readable .docx.
    bool addFromTemplate(const QString& templatePath);
    // An existing document, kept under its own file.
    bool open(const QString& path);

    // Merges the first record of `table` (empty: the usual merge table) of a database file.
    // A database or table that cannot be read merges an empty record: the fields go empty.
    bool openDataSource(const QString& databasePath, const QString& table = {});
    // Replaces every merge field by the record's value; returns the number replaced.
    int merge(const MergeRecord& record);

    // Writes the document as a new file in `folder` (empty: the program folder) under
    // "<base>-<n>.docx" with the first n that no earlier letter took; returns its path. The
    // letter bears its number only once it is whole.
    QString saveNew(const QString& folder = {}, const QString& baseName = {});
    // Writes the document as `path` when no file has that name (a letter kept once: the first
    // run's stays); returns the path, empty when one had it already (nothing failed) or when it
    // could not be written (errorString, writeFailure).
    QString saveFresh(const QString& path);
    bool saveAs(const QString& path);
    bool save();       // over its file (an opened or saved document)
    // Written (as a new file when it has none yet, over its file when merged since), then opened
    // in the desktop's word processor.
    bool show(const QString& folder = {});
    // Written when needed, as for show, then printed through the desktop's print command.
    bool print();
    void close();

    bool isOpen() const;
    QString path() const;          // its file; empty while unsaved
    QString text() const;          // the text of the body, paragraphs joined by "\n"
    int mergeFieldCount() const;   // merge fields left in the document
    QString errorString() const;
    // Whether the last template or document asked for could not be read because the disk failed
    // its reads (not a damaged file).
    bool unreadable() const;
    // Why the last write failed, when the disk refused it (full, read-only, held, failing);
    // none else.
    sys::WriteFailure writeFailure() const;
    // What the word processor's opener answered at the last show (Unsure: still at work).
    sys::Opening opening() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace office
