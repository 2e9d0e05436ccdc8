// The checker of the table of saves (failing_saves.h): every row run with each write failing in
// turn, with the commit point of several files failing, and with its file's folder refusing.

#include "failing_saves.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <algorithm>
#include <map>
#include <set>

#include "platform/sys/Launcher.h"
#include "shell/UserStore.h"
#include "support/DiskRefusal.h"

namespace failingsaves {

namespace {

QString fieldText(const QVariant& v, const QStringList& passwords) {
    if (v.isNull()) return QStringLiteral("<null>");
    const QString text = db::asText(v);
    if (!UserStore::isVerifier(text)) return text;
    for (const QString& p : passwords)
        if (UserStore::MatchPassword(text, p)) return QStringLiteral("<verifier of %1>").arg(p);
    return QStringLiteral("<verifier>");
}

}  // namespace

QString dump(db::Database& d, const QString& table, const QStringList& passwords) {
    if (!d.hasTable(table)) return table + QStringLiteral(": (none)\n");
    QString out = table + QStringLiteral(":\n");
    for (const auto& r : d.query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(db::quotedName(table)))) {
        QStringList fields;
        for (const QVariant& v : r) fields << fieldText(v, passwords);
        out += fields.join(QLatin1Char('|')) + QLatin1Char('\n');
    }
    return out;
}

QString dump(db::Database& d, std::initializer_list<const char*> tables, const QStringList& passwords) {
    QString out;
    for (const char* t : tables) out += dump(d, QString::fromUtf8(t), passwords);
    return out;
}

QString dumpFile(const QString& path, std::initializer_list<const char*> tables, const QStringList& passwords) {
    if (!QFileInfo::exists(path)) return QFileInfo(path).fileName() + QStringLiteral(": (no file)\n");
    return dump(*db::Database::open(path), tables, passwords);
}

QString filesOf(const QString& dir) {
    const QFileInfo root(dir);
    if (!root.isDir()) return {};
    QStringList lines;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo fi = it.nextFileInfo();
        const QString name = QDir(dir).relativeFilePath(fi.filePath());
        lines << (fi.isDir() ? name + QLatin1Char('/') : QStringLiteral("%1 %2").arg(name).arg(fi.size()));
    }
    lines.sort();
    QString out = root.fileName() + QStringLiteral("/\n");
    for (const QString& l : lines) out += QStringLiteral("  ") + l + QLatin1Char('\n');
    return out;
}

bool listedAgain(const ui::BoundGrid& grid, long long rows, const ui::ScriptedDialogs& told) {
    if (grid.rowCount() == rows) return true;
    if (grid.rowCount() != 0) return false;
    if (!grid.readFailure().isEmpty()) return true;
    for (const auto& b : told.boxes)
        if (b.text.startsWith(QStringLiteral("Daftar tidak dapat dibaca lagi"))) return true;
    return false;
}

}  // namespace failingsaves

namespace {

using namespace failingsaves;
using Box = ui::ScriptedDialogs::Box;

// What the clerk reads, by its meaning rather than its words.

// The data layer's message of a commit that may have written its rows, whatever its reason.
const QRegularExpression& unsureMessage() {
    static const QRegularExpression re = [] {
        const QString marked = db::CommitUnknown(QStringLiteral("\x01")).message();
        const qsizetype at = marked.indexOf(QChar(1));
        return QRegularExpression(QRegularExpression::escape(marked.left(at)) + QStringLiteral(".*?") +
                                      QRegularExpression::escape(marked.mid(at + 1)),
                                  QRegularExpression::DotMatchesEverythingOption);
    }();
    return re;
}

// "It may be saved": the data layer's words, or a form's own.
bool saysUnsure(const QString& text) {
    return unsureMessage().match(text).hasMatch() || text.contains(QStringLiteral("mungkin sudah"), Qt::CaseInsensitive);
}

// "It was not saved": a lead or a tail of the form's own, besides the data layer's unsure words
// ("gagal di akhir" there speaks of the commit, not of the data).
bool saysNotSaved(const QString& text) {
    QString rest = text;
    rest.remove(unsureMessage());
    // A form's own words of the same kind ("Data mungkin sudah dieksport, tetapi penyimpanannya
    // gagal di akhir (...)").
    static const QRegularExpression ownUnsure(QStringLiteral("mungkin sudah \\w+, tetapi penyimpanannya gagal di akhir( \\([^)]*\\))?"),
                                              QRegularExpression::CaseInsensitiveOption);
    rest.remove(ownUnsure);
    static const QRegularExpression notSaved(
        QStringLiteral("tidak\\s+(dapat\\s+|bisa\\s+)?(tersimpan|disimpan|ditulis|dibuat|diubah|dirubah|dihapus|terhapus|"
                       "ditambahkan|dimasukkan|didaftar|disalin|tercatat|dicatat|direkam|terekam|diganti|dipindah|"
                       "terpindah|berhasil)|gagal|tidak ada (data |apa-apa )?yang"),
        QRegularExpression::CaseInsensitiveOption);
    return notSaved.match(rest).hasMatch();
}

QString describe(const std::vector<Box>& boxes) {
    QString out;
    for (const Box& b : boxes) out += QStringLiteral("  ") + ui::ScriptedDialogs::describe(b) + QLatin1Char('\n');
    return out.isEmpty() ? QStringLiteral("  (no box)\n") : out;
}

// The lines of `now` that `then` lacks, for a failure's message.
QString newLines(const QString& then, const QString& now) {
    const QStringList old = then.split(QLatin1Char('\n'));
    const std::set<QString> had(old.begin(), old.end());
    QString out;
    for (const QString& l : now.split(QLatin1Char('\n')))
        if (!had.count(l)) out += QStringLiteral("  + ") + l + QLatin1Char('\n');
    return out;
}

struct Outcome {
    QString before;           // what the databases held as the clerk pressed
    QString after;            // and after the save
    QString filesBefore, filesAfter;   // the files moved or copied with the rows
    std::vector<Box> boxes;   // what he was told meanwhile
    bool kept = false;        // his typing still on the form
    bool reached = false;     // the failure asked for happened
    int handedOut = 0;        // documents handed to the word processor, spreadsheet or printer
    QStringList handedOutMissing;   // those of them no file stands for when the press is over
    QString escaped;          // what escaped the form's handler
    QString fileFolder;       // where the save writes a file besides its databases
    QStringList hints;      // what the form tells before it writes (never its success)
    QStringList further;    // what it tells of a further step (never of the save)
    bool furtherMayBeUnsure = false;
    // The kept files' calls of the press (DiskCalls.h), from the arming on.
    int fileWrites = 0, fileSyncs = 0, namings = 0;
    // The entries of the file's folder (its folders' too) with their sizes, before and after.
    std::map<QString, qint64> folderBefore, folderAfter;
};

// Every entry below `dir`, hidden ones too, with its size (-1 for a folder).
std::map<QString, qint64> entriesOf(const QString& dir) {
    std::map<QString, qint64> out;
    if (dir.isEmpty()) return out;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo fi = it.nextFileInfo();
        out[QDir(dir).relativeFilePath(fi.filePath())] = fi.isDir() ? -1 : fi.size();
    }
    return out;
}

// One try of a row on a fresh office folder: `arm` just before the press, the failure disarmed
// as soon as the press returns, so that the read-back reads what the files hold.
Outcome attempt(const Save& s, FailingWrites& disk, const std::function<void()>& arm,
                bool refuseFolder = false) {
    Outcome o;
    const std::unique_ptr<SaveTry> t = s.make();
    t->start();
    if (::testing::Test::HasFatalFailure()) {
        t->finish();
        return o;
    }
    ui::ScriptedDialogs& boxes = t->tryOffice().dialogs();
    boxes.clear();
    // A failure's box (OK only) may come where the save would have asked its questions, whose
    // answers stay queued: it asks nothing, and is no unexpected box.
    const auto report = boxes.onUnexpected;
    boxes.onUnexpected = [report](const Box& b) {
        if (b.kind != ui::BoxKind::Message || b.buttons != ui::OK) report(b);
    };
    // Paths stored of the try's own folder read alike in every try.
    const auto storedNow = [&] { return t->stored().replace(t->tryOffice().dir(), QStringLiteral("<office>")); };
    const auto filesNow = [&] { return t->filesStored().replace(t->tryOffice().dir(), QStringLiteral("<office>")); };
    o.before = storedNow();
    o.filesBefore = filesNow();
    o.furtherMayBeUnsure = t->furtherStepMayBeUnsure();
    o.fileFolder = t->fileFolder();
    o.hints = t->toldBeforeWriting();
    o.further = t->toldOfAFurtherStep();
    const size_t startsBefore = t->tryOffice().launcher().starts.size();
    o.folderBefore = entriesOf(o.fileFolder);
    {
        std::unique_ptr<ReadOnlyFolder> ro;
        if (refuseFolder) {
            ro = std::make_unique<ReadOnlyFolder>(o.fileFolder);
            EXPECT_TRUE(ro->refuses()) << "the folder takes new files: " << o.fileFolder.toStdString();
        }
        arm();
        try {
            t->press();
        } catch (const std::exception& e) {
            o.escaped = QString::fromUtf8(e.what());
        } catch (...) {
            o.escaped = QStringLiteral("(not a std::exception)");
        }
        o.reached = disk.failed() || ro;
        o.fileWrites = disk.fileWrites();
        o.fileSyncs = disk.fileSyncs();
        o.namings = disk.namings();
        disk.failWrite(0, 0);
    }
    ui::flushDeletedForms();
    o.folderAfter = entriesOf(o.fileFolder);
    o.boxes = boxes.boxes;
    o.kept = t->kept();
    o.after = storedNow();
    o.filesAfter = filesNow();
    const auto& starts = t->tryOffice().launcher().starts;
    for (size_t i = startsBefore; i < starts.size(); ++i)
        if (starts[i].kind == sys::RecordingLauncher::Start::Document || starts[i].kind == sys::RecordingLauncher::Start::Print) {
            ++o.handedOut;
            if (!QFileInfo(starts[i].target).isFile() || QFileInfo(starts[i].target).size() == 0)
                o.handedOutMissing << starts[i].target;
        }
    boxes.onUnexpected = report;
    t->finish();
    return o;
}

// The save without a failure: what it stores and what it tells when it goes through.
struct Clean {
    Outcome o;
    QStringList success;   // the boxes it shows then, which no failed save may show
};

Clean cleanRun(const Save& s, FailingWrites& disk) {
    Clean c;
    // Counted from the press on.
    c.o = attempt(s, disk, [&] { disk.failWrite(0, 0); });
    EXPECT_TRUE(c.o.escaped.isEmpty()) << "escaped the handler: " << c.o.escaped.toStdString();
    EXPECT_NE(c.o.before, c.o.after) << "the save stores nothing:\n" << c.o.after.toStdString();
    if (!c.o.filesBefore.isEmpty() || !c.o.filesAfter.isEmpty()) {
        EXPECT_NE(c.o.filesBefore, c.o.filesAfter) << "the save moves no file:\n" << c.o.filesAfter.toStdString();
    }
    for (const Box& b : c.o.boxes) {
        EXPECT_FALSE(saysNotSaved(b.text) || saysUnsure(b.text))
            << "the save without a failure tells a failure:\n" << describe(c.o.boxes).toStdString();
        const bool hint = std::any_of(c.o.hints.begin(), c.o.hints.end(), [&](const QString& h) { return b.text.contains(h); });
        if (b.kind == ui::BoxKind::Message && b.buttons == ui::OK && !hint) c.success << b.text;
    }
    return c;
}

// The engine's own words, which never reach the clerk: the office's words say what failed.
bool enginesWords(const QString& text) {
    static const QStringList words = {QStringLiteral("database or disk is full"), QStringLiteral("disk I/O error"),
                                      QStringLiteral("database disk image is malformed"),
                                      QStringLiteral("attempt to write a readonly database")};
    return std::any_of(words.begin(), words.end(), [&](const QString& w) { return text.contains(w); });
}

// The rule, for one try whose failure happened. With the file's folder refused, what the databases
// hold is all or nothing as with any failure, and a "not saved" of the file is its truth. On a disk
// that cannot be read once it failed, a commit that failed cannot be told by what its files hold:
// "it may be saved" is then the truth of a try that stored nothing too. A save told as not stored
// names the disk's fault in `fault`'s words when given ("penuh" for a full disk).
void check(const Outcome& o, const Clean& clean, bool fileRefused = false, bool unreadable = false,
           const char* fault = nullptr) {
    const std::string told = describe(o.boxes).toStdString();
    EXPECT_TRUE(o.escaped.isEmpty()) << "escaped the handler: " << o.escaped.toStdString();
    EXPECT_EQ(o.before, clean.o.before) << "the try did not start where the clean save started";
    EXPECT_EQ(o.filesBefore, clean.o.filesBefore) << "the try did not start where the clean save started";
    bool notSaved = false, unsure = false, success = false, toldUnreadable = false;
    for (const Box& b : o.boxes) {
        // A box's words from a further step on speak of that step.
        QString own = b.text;
        for (const QString& f : o.further)
            if (const qsizetype at = own.indexOf(f); at >= 0) own.truncate(at);
        notSaved = notSaved || saysNotSaved(own);
        toldUnreadable = toldUnreadable || own.contains(QStringLiteral("tidak dapat dibaca"));
        unsure = unsure || saysUnsure(b.text);
        success = success || (b.kind == ui::BoxKind::Message && b.buttons == ui::OK && clean.success.contains(b.text));
    }
    for (const Box& b : o.boxes) {
        EXPECT_FALSE(b.text.contains(QStringLiteral("rusak atau versi lama"))) << "a whole file told as damaged:\n" << told;
        EXPECT_FALSE(enginesWords(b.text)) << "told in the engine's words:\n" << told;
    }
    if (fault && (notSaved || (unreadable && toldUnreadable))) {
        const bool named = std::any_of(o.boxes.begin(), o.boxes.end(),
                                       [&](const Box& b) { return b.text.contains(QString::fromUtf8(fault)); });
        EXPECT_TRUE(named) << "told not saved, the disk's fault (" << fault << ") not named:\n" << told;
    }
    if (unsure && !o.furtherMayBeUnsure) {
        EXPECT_EQ(o.handedOut, 0) << "told it may be saved, a document handed out:\n" << told;
    }
    // The files go with the rows; told that the rows may be stored, nothing is undone. A file the
    // disk refused after the rows were stored is missing from them, and nothing else is.
    const auto among = [](const QString& some, const QString& all) {
        const QStringList lines = all.split(QLatin1Char('\n'));
        for (const QString& l : some.split(QLatin1Char('\n')))
            if (!lines.contains(l)) return false;
        return true;
    };
    const bool filesWithRows = o.after == clean.o.before
                                   ? o.filesAfter == clean.o.filesBefore || unsure
                                   : o.filesAfter == clean.o.filesAfter || (fileRefused && among(o.filesAfter, clean.o.filesAfter));
    if (!filesWithRows)
        ADD_FAILURE() << "the files do not go with the rows:\n" << o.filesAfter.toStdString() << "told:\n" << told;
    if (o.after == clean.o.before) {
        // On a disk that cannot be read, files that cannot be read are the truth of a save that
        // could not be made.
        EXPECT_TRUE(notSaved || (unreadable && (unsure || toldUnreadable))) << "nothing stored, not told so:\n" << told;
        EXPECT_FALSE(success) << "nothing stored, told a success:\n" << told;
        EXPECT_EQ(o.handedOut, 0) << "nothing stored, a document handed out:\n" << told;
        EXPECT_TRUE(o.kept) << "nothing stored, the typing lost:\n" << told;
    } else if (o.after == clean.o.after) {
        if (!fileRefused) {
            EXPECT_FALSE(notSaved) << "everything stored, told it was not:\n" << told;
        }
        EXPECT_FALSE(success && unsure) << "told it may be saved and that it was:\n" << told;
    } else {
        ADD_FAILURE() << "partly stored; beside what was there before:\n"
                      << newLines(clean.o.before, o.after).toStdString() << "beside what the save stores:\n"
                      << newLines(clean.o.after, o.after).toStdString() << "told:\n" << told;
    }
}

// The kept files' calls failing as one disk fails them (DiskCalls.h): a call of a kind (its writes,
// its syncs, its namings) and how the disk fails the n-th of them, with the words that name its
// fault to the clerk.
struct KeptFault {
    const char* what;
    int Outcome::*count;
    std::function<void(FailingWrites&, int)> arm;
};

// The points of `count` calls tried: each of a few, else the first, a middle one and the last.
std::vector<int> chosenPoints(int count) {
    if (count <= 3) {
        std::vector<int> all;
        for (int n = 1; n <= count; ++n) all.push_back(n);
        return all;
    }
    return {1, (count + 1) / 2, count};
}

// The rule for a try whose kept file failed, besides the rule of every try (check): an outcome
// other than the clean save's (a file missing, nothing stored, nothing handed out) is told with the
// disk's fault in its words; what the save stored stands, and its file is not told saved. No
// file of the folder is left that the clean save does not leave whole: no hidden file, no half
// file under its name.
void checkKept(const Outcome& o, const Clean& clean, bool unreadable, const QStringList& faultWords) {
    check(o, clean, true, unreadable);
    const std::string told = describe(o.boxes).toStdString();
    std::map<QString, qint64> cleanNew;
    for (const auto& [name, size] : clean.o.folderAfter)
        if (!clean.o.folderBefore.count(name)) cleanNew[name] = size;
    bool filesAsClean = true;
    for (const auto& [name, size] : o.folderAfter) {
        if (o.folderBefore.count(name)) continue;
        // A database's journal is the engine's, held to the rules of every try.
        if (name.endsWith(QStringLiteral("-journal")) || name.contains(QStringLiteral("-mj"))) continue;
        const auto it = cleanNew.find(name);
        if (it == cleanNew.end() || it->second != size)
            ADD_FAILURE() << "a file left that the save does not leave whole: " << name.toStdString() << " (" << size
                          << " bytes)\ntold:\n" << told;
        if (it == cleanNew.end() || it->second != size) filesAsClean = false;
    }
    for (const auto& [name, size] : cleanNew)
        if (!o.folderAfter.count(name)) filesAsClean = false;
    const bool asClean = o.after == clean.o.after && filesAsClean && o.handedOut == clean.o.handedOut;
    EXPECT_TRUE(o.handedOutMissing.isEmpty()) << "a document handed out that no whole file stands for: "
                                              << o.handedOutMissing.join(QStringLiteral(", ")).toStdString() << "\ntold:\n"
                                              << told;
    if (asClean) return;
    bool told_ = false, named = false;
    for (const Box& b : o.boxes) {
        const bool hint = std::any_of(o.hints.begin(), o.hints.end(), [&](const QString& h) { return b.text.contains(h); });
        if (hint || clean.success.contains(b.text)) continue;
        told_ = true;
        named = named || std::any_of(faultWords.begin(), faultWords.end(), [&](const QString& w) { return b.text.contains(w); });
    }
    EXPECT_TRUE(told_) << "a kept file failed and the save ended otherwise than the clean one, nothing told:\n" << told;
    EXPECT_TRUE(named) << "a kept file failed, the disk's fault (" << faultWords.join(QStringLiteral(" / ")).toStdString()
                       << ") not named:\n" << told;
}

// The kept files' calls of the save failing at the chosen points of each kind, as the clean save
// counted them.
bool tried(const Save& s, Disk disk);

void keptInTurn(const Save& s, FailingWrites& disk, const Clean& clean, const std::vector<KeptFault>& faults,
                bool unreadable, const QStringList& faultWords) {
    const bool any = std::any_of(faults.begin(), faults.end(), [&](const KeptFault& f) { return clean.o.*f.count > 0; });
    if (!any || !tried(s, Disk::KeptFiles)) return;
    for (const KeptFault& f : faults) {
        for (const int n : chosenPoints(clean.o.*f.count)) {
            SCOPED_TRACE(::testing::Message() << s.name << ", kept file: " << f.what << " " << n);
            const Outcome o = attempt(s, disk, [&] { f.arm(disk, n); });
            EXPECT_TRUE(o.reached) << "the call counted in the clean save was not reached";
            if (!o.reached) return;
            checkKept(o, clean, unreadable, faultWords);
            if (::testing::Test::HasFailure()) return;
        }
        std::printf("[ saves    ] %s: kept files, %s, %zu tried\n", s.name, f.what, chosenPoints(clean.o.*f.count).size());
    }
}

// The n-th failure of the save's writes (or syncs) armed on the disk, for each n in turn until the
// save goes through without reaching it; then the kept files' calls at their chosen points.
void eachInTurn(const Save& s, const char* what, const std::function<void(FailingWrites&, int)>& arm,
                bool unreadable = false, const char* fault = nullptr, const std::vector<KeptFault>& kept = {},
                const QStringList& keptWords = {}) {
    FailingWrites disk;
    disk.skipSyncs();
    const Clean clean = cleanRun(s, disk);
    if (::testing::Test::HasFailure()) return;
    const auto keptFiles = [&] {
        if (!kept.empty() && !::testing::Test::HasFailure()) keptInTurn(s, disk, clean, kept, unreadable, keptWords);
    };
    for (int n = 1; n < 1000; ++n) {
        SCOPED_TRACE(::testing::Message() << s.name << ", " << what << ": " << n);
        const Outcome o = attempt(s, disk, [&] { arm(disk, n); });
        if (!o.reached) {
            EXPECT_EQ(o.after, clean.o.after) << "the save through without a failure stored other rows";
            std::printf("[ saves    ] %s: %s, %d in turn\n", s.name, what, n - 1);
            keptFiles();
            return;
        }
        check(o, clean, false, unreadable, fault);
        if (::testing::Test::HasFailure()) return;
    }
    ADD_FAILURE() << "the save never went through";
}

// Whether the row is tried on the disk; the reason it is not, printed, otherwise.
bool tried(const Save& s, Disk disk) {
    for (const auto& [d, why] : s.untried) {
        if (d != disk) continue;
        std::printf("[ saves    ] %s: not tried, %s\n", s.name, why);
        return false;
    }
    return true;
}

// The words of the platform for a write a disk refused (sys::WriteFailure::reason()).
const QStringList kFull = {QStringLiteral("penuh")};
const QStringList kFailing = {QStringLiteral("disk gagal menulisnya")};

TEST_P(FailingSave, EachWriteOnAFullDisk) {
    eachInTurn(
        GetParam(), "one write failing on a full disk", [](FailingWrites& d, int n) { d.failWrite(n, ENOSPC); }, false,
        "penuh",
        {{"one write failing on a full disk", &Outcome::fileWrites, [](FailingWrites& d, int n) { d.failFileWrite(n, ENOSPC); }},
         {"the naming failing on a full disk", &Outcome::namings, [](FailingWrites& d, int n) { d.failNaming(n, ENOSPC); }}},
        kFull);
}

TEST_P(FailingSave, EachWriteOnAFailingDisk) {
    eachInTurn(GetParam(), "one write failing", [](FailingWrites& d, int n) { d.failWrite(n, EIO); }, false, nullptr,
               {{"one write failing", &Outcome::fileWrites, [](FailingWrites& d, int n) { d.failFileWrite(n, EIO); }},
                {"the naming failing", &Outcome::namings, [](FailingWrites& d, int n) { d.failNaming(n, EIO); }}},
               kFailing);
}

// A full disk stays full: the writes after the first refused one (the rollback's among them) are
// refused too.
TEST_P(FailingSave, FromEachWriteOnADiskThatStaysFull) {
    if (!tried(GetParam(), Disk::StaysFull)) return;
    eachInTurn(
        GetParam(), "every write failing from", [](FailingWrites& d, int n) { d.failWritesFrom(n, ENOSPC); }, false,
        "penuh",
        {{"every write failing from", &Outcome::fileWrites, [](FailingWrites& d, int n) { d.failFileWritesFrom(n, ENOSPC); }}},
        kFull);
}

// A disk that gives nothing back from the press on: no write fails first, every read does. The
// save stores nothing and says that its files cannot be read.
TEST_P(FailingSave, OnADiskWhoseReadsFail) {
    const Save& s = GetParam();
    if (!tried(s, Disk::ReadsFail)) return;
    FailingWrites disk;
    disk.skipSyncs();
    const Clean clean = cleanRun(s, disk);
    if (HasFailure()) return;
    const Outcome o = attempt(s, disk, [&] { disk.failReads(); });
    if (!o.reached) {
        EXPECT_EQ(o.after, clean.o.after);
        std::printf("[ saves    ] %s: reads nothing of its files\n", s.name);
        return;
    }
    check(o, clean, false, true, "tidak dapat dibaca");
}

// A disk gone bad: from a failed write on nothing is written or read, so that what the save
// reads back after its failure (its commit's files, a list shown again) cannot be read either.
TEST_P(FailingSave, FromEachWriteOnADiskGoneBad) {
    if (!tried(GetParam(), Disk::GoesBad)) return;
    eachInTurn(
        GetParam(), "every write and read failing from",
        [](FailingWrites& d, int n) {
            d.failWritesFrom(n, EIO);
            d.failReadsOnceFailed();
        },
        true, nullptr,
        {{"every write and read failing from", &Outcome::fileWrites,
          [](FailingWrites& d, int n) {
              d.failFileWritesFrom(n, EIO);
              d.failReadsOnceFailed();
          }}},
        kFailing + QStringList{QStringLiteral("tidak dapat dibaca")});
}

TEST_P(FailingSave, EachSyncFailing) {
    if (!tried(GetParam(), Disk::FailsASync)) return;
    eachInTurn(GetParam(), "one sync failing", [](FailingWrites& d, int n) { d.failSync(n); }, false, nullptr,
               {{"one sync failing", &Outcome::fileSyncs, [](FailingWrites& d, int n) { d.failFileSync(n); }}}, kFailing);
}

// The commit over several files failing past its point (a save of one file has no such point:
// it goes through), and the folder of a file the save writes besides its databases refusing it.
TEST_P(FailingSave, TheCommitPointAndTheFilesFolder) {
    const Save& s = GetParam();
    FailingWrites disk;
    disk.skipSyncs();
    const Clean clean = cleanRun(s, disk);
    if (HasFailure()) return;
    {
        SCOPED_TRACE("the commit point failing");
        const Outcome o = attempt(s, disk, [&] { disk.failFolderSyncAfterCommit(); });
        if (o.reached) check(o, clean);
        else EXPECT_EQ(o.after, clean.o.after);
        std::printf("[ saves    ] %s: %s\n", s.name, o.reached ? "the commit point failed" : "no commit over several files");
    }
    if (clean.o.fileFolder.isEmpty()) return;
    SCOPED_TRACE("the file's folder refusing it");
    const Outcome o = attempt(s, disk, [] {}, true);
    check(o, clean, true);
    if (o.after == clean.o.after) {
        bool toldAny = false;
        for (const Box& b : o.boxes) toldAny = toldAny || !clean.success.contains(b.text);
        EXPECT_TRUE(toldAny) << "the file refused, nothing told:\n" << describe(o.boxes).toStdString();
    }
}

}  // namespace
