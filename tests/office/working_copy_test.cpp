// The working copy of a report with another program running on the same folder, a process of
// its own: the file that program has taken and written is its own while it runs (this program
// gets a numbered one and is told that), and once it has ended its file is written over again.
#include "office_fixture.h"

#include "platform/office/SpreadsheetReader.h"
#include "platform/office/Workbook.h"
#include "platform/office/WorkingCopy.h"

#include <QFileInfo>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace {

// A workbook whose first cell says whose report it is.
bool writeReport(const QString& path, const QString& whose) {
    office::Workbook book;
    office::Sheet* s = book.addSheet(QStringLiteral("Laporan"));
    if (!s) return false;
    s->setText(1, 1, whose);
    return book.saveAs(path);
}

QString whoseReport(const QString& path) {
    office::SpreadsheetReader r;
    if (!r.open(path)) return QStringLiteral("<unreadable>");
    const auto rows = r.readAll(QStringLiteral("Laporan"));
    return rows.empty() || rows[0].empty() ? QStringLiteral("<empty>") : rows[0][0].toString();
}

// The other program: it asks for the working copy, writes its report there and says where;
// then it keeps running until the test ends it, or ends at once.
class OtherProgram {
public:
    OtherProgram(const QString& folder, const QString& whose, bool keepsRunning) {
        int said[2], end[2];
        if (::pipe(said) != 0 || ::pipe(end) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(said[0]);
            ::close(end[1]);
            const QString path = office::workingCopy(folder, QStringLiteral("Laporan"), QStringLiteral("xlsx"));
            const QByteArray told = (!path.isEmpty() && writeReport(path, whose) ? path : QString()).toUtf8() + '\n';
            if (::write(said[1], told.constData(), size_t(told.size())) < 0) ::_exit(1);
            char c;
            if (keepsRunning) while (::read(end[0], &c, 1) < 0) {}
            ::_exit(0);
        }
        ::close(said[1]);
        ::close(end[0]);
        end_ = end[1];
        QByteArray line;
        char c;
        while (::read(said[0], &c, 1) == 1 && c != '\n') line += c;
        ::close(said[0]);
        path_ = QString::fromUtf8(line);
        if (!keepsRunning) stop();
    }
    ~OtherProgram() { stop(); }
    const QString& path() const { return path_; }
    void stop() {
        if (end_ >= 0) ::close(end_);
        end_ = -1;
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int end_ = -1;
    QString path_;
};

class WorkingCopyTwoPrograms : public OfficeFolderTest {};

TEST_F(WorkingCopyTwoPrograms, EachProgramIsToldItsOwnFile) {
    struct Case {
        const char* what;
        bool otherRunning;          // the other program still runs when this one asks
        const char* mine;           // the file this program is told
    };
    const Case cases[] = {
        {"the other program runs on", true, "Laporan1.xlsx"},
        {"the other program has ended", false, "Laporan.xlsx"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = inProgram(QStringLiteral("kantor%1").arg(++n));
        QDir().mkpath(folder);
        OtherProgram other(folder, QStringLiteral("JOKO"), c.otherRunning);
        ASSERT_EQ(QFileInfo(other.path()).fileName(), "Laporan.xlsx") << "the first keeps the plain name";
        const QString mine = office::workingCopy(folder, QStringLiteral("Laporan"), QStringLiteral("xlsx"));
        ASSERT_TRUE(writeReport(mine, QStringLiteral("SITI")));
        EXPECT_EQ(QFileInfo(mine).fileName(), c.mine);
        EXPECT_EQ(whoseReport(mine), "SITI");
        if (c.otherRunning) {
            EXPECT_EQ(whoseReport(other.path()), "JOKO") << "the other program's report is its own";
        }
        other.stop();
        // Asked once more with the other program gone: the plain name, numbered copies gone.
        const QString again = office::workingCopy(folder, QStringLiteral("Laporan"), QStringLiteral("xlsx"));
        EXPECT_EQ(QFileInfo(again).fileName(), "Laporan.xlsx");
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"Laporan.xlsx"});
    }
}

}  // namespace
