// Rows of the program log: date, time and text, appended through a data source or alone.

#include "shell/ProgramLog.h"
#include "shella_office.h"

namespace shella {
namespace {

using ProgramLogTest = Office;

// User id and name are given in lower and mixed case and expected in capitals, joined by " ; ".
// The blank at the end of both close texts is part of the stored wording.
TEST_F(ProgramLogTest, TheLoginAndCancelTextsCarryProductAndVersion) {
    EXPECT_EQ(programlog::suksesMembuka(QStringLiteral("admin"), QStringLiteral("Operator Uji")),
              QStringLiteral("Sukses membuka Rukama tercinta versi 1.1.4 dengan user ADMIN ; OPERATOR UJI"));
    EXPECT_EQ(programlog::membatalkan(), QStringLiteral("Membatalkan membuka Program Rukama tercinta versi 1.1.4"));
    EXPECT_EQ(QString::fromUtf8(programlog::kControlClose), QStringLiteral("Program Menutup dengan control close "));
    EXPECT_EQ(QString::fromUtf8(programlog::kClosePenduduk),
              QStringLiteral("Program Menutup dengan control close dialog penduduk "));
}

// Covers both forms of append(): by text alone, and through a recordset the caller already holds
// open. Each must add its row after the existing ones.
TEST_F(ProgramLogTest, AppendWritesDateTimeAndTextAtTheEnd) {
    clock->set(QDateTime(QDate(2026, 5, 17), QTime(9, 30, 15)));
    ASSERT_TRUE(programlog::append(QStringLiteral("pertama")));
    clock->set(QDateTime(QDate(2026, 5, 18), QTime(7, 5, 0)));
    auto desalog = open(dbfile::Desalog);
    db::Recordset dt_log(desalog, QString::fromUtf8(LogProgram::Table));
    ASSERT_TRUE(programlog::append(dt_log, QString::fromUtf8(programlog::kMenuSelesai)));

    const auto rows = desalog->select(QString::fromUtf8(LogProgram::Table));
    // Stops here when a row is missing, because the checks below index rows 0 and 1.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(db::asText(rows[0][LogProgram::Uraian]), QStringLiteral("pertama"));
    EXPECT_EQ(rows[0][LogProgram::Tanggal].toDate(), QDate(2026, 5, 17));
    // The time field is read as a date-time and only its time part compared; the day is checked
    // through Tanggal.
    EXPECT_EQ(rows[0][LogProgram::Jam].toDateTime().time(), QTime(9, 30, 15));
    EXPECT_EQ(db::asText(rows[1][LogProgram::Uraian]), QStringLiteral("Program sukses ditutup dengan menu"));
    EXPECT_EQ(rows[1][LogProgram::Tanggal].toDate(), QDate(2026, 5, 18));
    EXPECT_EQ(rows[1][LogProgram::Jam].toDateTime().time(), QTime(7, 5, 0));
}

TEST_F(ProgramLogTest, AFailedAppendLeavesNoRowAndSaysSo) {
    auto desalog = open(dbfile::Desalog);
    db::Recordset dt_log(desalog, QString::fromUtf8(LogProgram::Table));
    EXPECT_FALSE(programlog::append(dt_log, QString(300, u'x')));   // wider than the field
    // The recordset must have left edit mode, or the half-filled row would still be pending for
    // its next use.
    EXPECT_FALSE(dt_log.editing());
    EXPECT_TRUE(programLog().isEmpty());
    // Removed last, since programLog() above still has to read the file. The missing file must be
    // reported as false.
    QFile::remove(office->path(QString::fromUtf8(dbfile::Desalog)));
    EXPECT_FALSE(programlog::append(QStringLiteral("tanpa berkas")));
}

}  // namespace
}  // namespace shella
