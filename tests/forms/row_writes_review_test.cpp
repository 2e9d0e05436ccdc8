// Every write in src/ that changes or deletes rows by a key, a rowid or a whole table without the
// shown-row guard (Database::saveShown, removeShown, requireShown; Recordset::edit(shown),
// deleteCurrent(shown)) has been looked at, and says here why it needs none: its rows are read
// and written in one transaction of its own, are the form's own, are a whole table, or are one
// field the clerk sets. A write of that kind added anywhere else fails this test, so that the next
// form that writes back a row its clerk was shown goes through the guard, and the next one that
// adds a row under a key goes through db::insertUnless.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <gtest/gtest.h>

#include <map>

#include "support/SourceTree.h"

namespace {

// The unguarded row writes: SQL written by the program, the by-criteria writes of the database
// layer, and the cursor's edit and delete without a shown row.
const QRegularExpression kWrite(QStringLiteral(R"("DELETE FROM|"UPDATE |(->|\.)(remove|update)\([^;]*?,\s*(\{|db::Criteria|Criteria)|(->|\.)edit\(\)|deleteCurrent\(\))"));

struct Reviewed {
    const char* file;
    int writes;
    const char* why;
};

// clang-format off
const Reviewed kReviewed[] = {
    {"accessories/Telpon.cpp", 1, "the phone book's save: requireShown in the same transaction first"},
    {"archive/DocStore.cpp", 1, "one field of the archive settings row, set by the clerk's choice"},
    {"books/BookSettings.cpp", 1, "the book settings forms (their own issue item)"},
    {"books/Books.cpp", 5, "the year end and the resets: whole tables; the ledger's one display setting"},
    {"books/Frm_IsiPerk.cpp", 1, "deletes the typed account number after a question naming it; nothing is shown to guard"},
    {"books/OpenEntry.cpp", 6, "the journal's own lines, each write checked against its mark in the same statement"},
    {"books/Receipt.cpp", 1, "the receipt's one-row merge record, read back in the same transaction"},
    {"common/CountEngine.cpp", 1, "a report's counts into the list rows it has just read"},
    {"common/KtpApplication.cpp", 2, "the renewal's two fields, edit() guards them; the merge record, read back in its transaction"},
    {"common/LetterNumber.cpp", 2, "the counter taken only while it holds what was read; the one-row merge record"},
    {"common/NikSearch.cpp", 1, "the NIK candidates' scratch table: each program shows the list it keeps itself"},
    {"common/Voters.cpp", 1, "the voter list's sort keys, every row from its own fields in one statement"},
    {"common/WorkRows.cpp", 2, "a form's own rows of a working table, by their rowids"},
    {"events/Frm_Meninggal_Simpan.cpp", 1, "the move of the row found again by rowid and numbers in the same transaction"},
    {"events/Frm_Pendatang_Simpan.cpp", 1, "the letter counter in the save's transaction"},
    {"events/Frm_pindah_Proses.cpp", 1, "the candidate rows this search wrote, by their rowids"},
    {"events/Frm_pindah_Simpan.cpp", 2, "the movers found again by rowid and numbers in the same transaction"},
    {"events/PhotoFileMode.cpp", 1, "one settings field, set by the clerk's choice"},
    {"exchange/ImportWork.cpp", 2, "the import's own work file, in the import's transaction"},
    {"register/Frm_IsiPenduduk.cpp", 3, "one settings field each, set by the clerk's choice"},
    {"register/Frm_Rubahfoto.cpp", 5, "every resident at once, read in the same transaction; settings fields the clerk ticked"},
    {"register/Frm_rubahkerja.cpp", 1, "every matching resident, read under the same write lock"},
    {"register/ResidentMenus.cpp", 1, "one settings field, set by the clerk's choice"},
    {"reports/RegisterTransfer.cpp", 1, "the register export's whole copy"},
    {"reports/frm_mutasi.cpp", 5, "the monthly report's own tables, in the run's transaction"},
    {"shell/Frm_aturkunci1.cpp", 3, "a password the clerk sets, on the row read for it"},
    {"shell/Menu_Utama.cpp", 4, "a password or a setting the clerk types into an input box, on the row read for it"},
    {"shell/UserStore.cpp", 4, "a password or picture set on the row read for it; a plain password replaced by its verifier"},
    {"shell/frm_User.cpp", 2, "a colour the clerk picks; the user's rows after requireShown in the same transaction"},
    {"shell/prolog.cpp", 6, "the start-up's yearly archive and counters: whole tables; the one-row note of settings waiting for a login that may use them"},
    {"tax/Frm_SPPT_master.cpp", 1, "the loaded bill's rows after requireShown in the same transaction"},
    {"tax/Isi_BayarNJOP.cpp", 1, "the receipt flag the clerk ticks"},
    {"tax/Isi_NJOP.cpp", 1, "the loaded bill's rows after requireShown in the same transaction"},
    {"tax/Kwitansi.cpp", 1, "the receipt record, numbered and read back in its transaction"},
    {"tax/SpptData.cpp", 2, "the running total and the payment date, in the payment's transaction after the paid test"},
    {"tax/frm_resetSPPT.cpp", 4, "the new tax year's resets: whole tables"},
    {"taxprogram/Kunci.cpp", 1, "a plain password replaced by its verifier on the row it matched"},
    {"tools/blangkoktp/frm_formatktp.cpp", 2, "a setting the clerk ticks; the one-row merge record"},
    {"tools/convert/Konversi.cpp", 1, "the converter's own target table"},
    {"tools/wilset/Menu_Seting.cpp", 1, "the region tables replaced whole"},
    {"views/DisplayOrder.cpp", 1, "the display order column, every row from its own fields in one statement"},
    {"voters/frm_hapusdpt.cpp", 1, "the voter list emptied whole, after its question"},
    {"voters/frm_isiDPT_Otomatis.cpp", 1, "the helper file's first row, read and taken in one transaction"},
};
// clang-format on

// The row writes of a source file, comment lines left out.
int writesIn(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return -1;
    QTextStream in(&f);
    int n = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.trimmed().startsWith(QLatin1String("//"))) continue;
        if (kWrite.match(line).hasMatch()) ++n;
    }
    return n;
}

TEST(RowWrites, EveryUnguardedWriteOfRowsIsReviewed) {
    const QDir src(support::sourceRoot() + QStringLiteral("/src"));
    ASSERT_TRUE(src.exists()) << src.path().toStdString();
    std::map<QString, const Reviewed*> reviewed;
    for (const Reviewed& r : kReviewed) reviewed[QString::fromUtf8(r.file)] = &r;
    int files = 0;
    QDirIterator it(src.path(), {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString file = src.relativeFilePath(path);
        // The database layer is where the guard lives; the installer writes a folder nobody uses yet.
        if (file.startsWith(QLatin1String("platform/db/")) || file.startsWith(QLatin1String("install/"))) continue;
        ++files;
        const int n = writesIn(path);
        ASSERT_GE(n, 0) << file.toStdString();
        const auto r = reviewed.find(file);
        const int allowed = r == reviewed.end() ? 0 : r->second->writes;
        EXPECT_LE(n, allowed)
            << file.toStdString() << ": " << n << " writes of rows by key, rowid or a whole table, "
            << allowed << " looked at. A row the clerk was shown is written back through "
            << "Database::saveShown / removeShown / requireShown or Recordset::edit(shown) / "
            << "deleteCurrent(shown); a row under a key is added through db::insertUnless; a write "
            << "that needs neither is added to the list above, with why.";
    }
    EXPECT_GT(files, 100) << "the source tree was not found whole";
}

// The pattern finds what it is meant to find, and nothing of the guarded roads.
TEST(RowWrites, ThePatternTellsUnguardedWritesFromGuardedOnes) {
    const struct {
        const char* line;
        bool write;
    } cases[] = {
        {R"(d->remove(SpptMaster::Table, db::Criteria::eq(SpptMaster::No_SPPT, nop));)", true},
        {R"(books()->remove(QString::fromUtf8(Perkiraan::Table), db::Criteria::eq(Perkiraan::Nomor, n));)", true},
        {R"(s->update(QString::fromUtf8(Setingan::Table), {},)", true},
        {R"(d->exec(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?"), params);)", true},
        {R"(f->exec(QStringLiteral("DELETE FROM \"Data\" WHERE rowid = ?"), {id});)", true},
        {R"(rs.edit();)", true},
        {R"(rs.deleteCurrent();)", true},
        {R"(d->removeShown(SpptMaster::Table, whole);)", false},
        {R"(shown_ = d->saveShown(table, shown_, set);)", false},
        {R"(rs.edit(db::ShownRow{*shownRowId, shownValues_, {}});)", false},
        {R"(dt_->deleteCurrent(shown);)", false},
        {R"(QFile::remove(path);)", false},
        {R"(text.remove(0, 3);)", false},
        {R"(followers_.remove(*d, id);)", false},
        {R"(db::insertUnless(d, table, row, [&] { return billOf(d, nop); });)", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kWrite.match(QString::fromUtf8(c.line)).hasMatch(), c.write) << c.line;
}

}  // namespace
