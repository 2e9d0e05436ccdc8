// Two reviews of the row writes in src/. The first: every write that changes or deletes rows by a
// key, a rowid or a whole table without the shown-row guard (Database::saveShown, removeShown,
// requireShown; Recordset::edit(shown), deleteCurrent(shown)) has been looked at, and says here
// why it needs none: its rows are read and written in one transaction of its own, are the form's
// own, are a whole table, or are one field the clerk sets. The second: every row added (a
// Database::insert on a table, a record set's or a grid's added row, an INSERT the program
// writes) has been looked at, and says why it needs no db::insertUnless: it is added under no key
// that must stay one row's, or its key is looked for in the transaction that adds it. A write of
// either kind added anywhere else fails its test, so that the next form that writes back a row its
// clerk was shown goes through the guard, and the next one that adds a row under a key goes
// through db::insertUnless or says where it looks for the key.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <gtest/gtest.h>

#include <iterator>
#include <map>

#include "support/SourceTree.h"

namespace {

// The unguarded row writes: SQL written by the program, the by-criteria writes of the database
// layer, and the cursor's edit and delete without a shown row.
const QRegularExpression kWrite(QStringLiteral(R"("DELETE FROM|"UPDATE |(->|\.)(remove|update)\([^;]*?,\s*(\{|db::Criteria|Criteria)|(->|\.)edit\(\)|deleteCurrent\(\))"));

// A row added: Database::insert with a table as its first argument (or on a connection under
// the names this code gives its connections), Recordset::addNew, a grid's addRow, and the
// program's own INSERT. An insert into a container of the program (a set, a map, a list, a
// string) is no row.
const QRegularExpression kInsert(QStringLiteral(
    R"((->|\.)insert\(\s*[^,;]*[Tt]able|\b(d|db|db_|lb|database)(->|\.)insert\((?!\s*0\s*,)|addNew\(\)|DBGrid\w*->addRow\(|INSERT INTO)"));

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
    {"common/FormFiles.cpp", 1, "settings fields the clerk sets on a form (storeSetting)"},
    {"common/KtpApplication.cpp", 2, "the renewal's two fields, edit() guards them; the merge record, read back in its transaction"},
    {"common/LetterNumber.cpp", 2, "the counter taken only while it holds what was read; the one-row merge record"},
    {"common/NikSearch.cpp", 1, "the NIK candidates' scratch table: each program shows the list it keeps itself"},
    {"common/Voters.cpp", 1, "the voter list's sort keys, every row from its own fields in one statement"},
    {"common/WorkRows.cpp", 2, "a form's own rows of a working table, by their rowids"},
    {"events/Frm_Meninggal_Simpan.cpp", 1, "the move of the row found again by rowid and numbers in the same transaction"},
    {"events/Frm_Pendatang_Simpan.cpp", 1, "the letter counter in the save's transaction"},
    {"events/Frm_pindah_Proses.cpp", 1, "the candidate rows this search wrote, by their rowids"},
    {"events/Frm_pindah_Simpan.cpp", 2, "the movers found again by rowid and numbers in the same transaction"},
    {"exchange/ImportWork.cpp", 2, "the import's own work file, in the import's transaction"},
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
// Rows added, by file: why none needs db::insertUnless.
const Reviewed kReviewedInserts[] = {
    {"accessories/Telpon_isi.cpp", 1, "a phone book entry: the book keeps no key one row's (a name and number may stand twice)"},
    {"accessories/frm_catatan.cpp", 1, "a resident's note: keyed by the moment it is saved, a resident has many"},
    {"archive/DocRegisterForm.cpp", 1, "a file registered in a group: the register keeps no key (a file may be registered twice)"},
    {"archive/DocStore.cpp", 1, "the archive settings' one row, added in the transaction that found none"},
    {"books/Books.cpp", 1, "the ledger display's own rows, filled anew"},
    {"books/Ledgers.cpp", 2, "the ledger displays' own tables, filled anew"},
    {"books/OpenEntry.cpp", 2, "journal lines: no key of their own (a voucher has several); the open entry's under its mark, the posted ones moved in the posting's transaction"},
    {"books/Receipt.cpp", 1, "the receipt's one-row merge record, added in the transaction that found none"},
    {"common/LetterNumber.cpp", 2, "a letter's log row (no key); the one-row merge record, added in the transaction that found none"},
    {"common/NikSearch.cpp", 1, "the NIK candidates' scratch rows, each program's own"},
    {"common/ResultGrid.cpp", 2, "a report's result rows, the program's own scratch"},
    {"common/WordSearch.cpp", 1, "a word search's hits, the program's own scratch"},
    {"common/WorkRows.cpp", 1, "a form's own rows of a working table"},
    {"events/Frm_Kelahiran_Simpan.cpp", 4, "the change log and the witnesses (no key); the birth and the newborn under numbers found free in the same transaction"},
    {"events/Frm_Meninggal_Simpan.cpp", 3, "the change log and the witnesses (no key); the death register's copy of the row moved in the same transaction"},
    {"events/Frm_Pendatang_Simpan.cpp", 6, "the change log, the arrivals and the move file's copy (no key); the newcomers under numbers and NIKs found free in the same transaction"},
    {"events/Frm_pindah_Simpan.cpp", 3, "the change log (no key); the departures' copies of the rows moved in the same transaction"},
    {"events/frm_Kelahiranmati_Simpan.cpp", 2, "the change log and the stillbirth register: no key (a stillbirth takes no register number)"},
    {"exchange/ImportWork.cpp", 1, "the imported rows, their numbers and NIKs looked at again while the transaction holds the target"},
    {"exchange/SimadesImport.cpp", 1, "the imported residents, their numbers and NIKs looked at while the transaction holds the register"},
    {"family/Frm_RincianKK_Prints.cpp", 1, "a print's log row: no key"},
    {"letters/frm_datapergi.cpp", 1, "a companion of the travel letter in the form's own list, which it is looked for in first"},
    {"numbering/LogViews.cpp", 1, "the log view's own copy of the rows it shows"},
    {"platform/ui/BoundGrid.cpp", 1, "a grid's added row, for the form whose grid it is (reviewed where a form calls addRow)"},
    {"register/DtPenDatang.cpp", 1, "a follower waiting for its arrival, the arrival's own scratch row; its numbers are looked at as the arrival is saved"},
    {"register/Frm_IsiPenduduk.cpp", 1, "the program log: no key"},
    {"register/Frm_IsiPenduduk_Simpan.cpp", 3, "the change log (no key); a new resident under numbers found free in the same transaction; the deleted resident's copy moved in the same transaction"},
    {"reports/FRM_LaporanShow.cpp", 1, "the report's scratch copy of the rows it shows"},
    {"reports/RegisterTransfer.cpp", 1, "the register export's copy of every row, into the export file"},
    {"reports/frm_mutasi.cpp", 4, "the monthly report's own tables, in the run's transaction"},
    {"settings/LookupListForm.cpp", 1, "a lookup list's entry: the list keeps no key one row's; its running number follows the list's last row (or its place), as the office numbers it"},
    {"shell/Frm_aturkunci1.cpp", 1, "the tax program's one user row, added in the transaction that found none"},
    {"shell/ProgramLog.cpp", 1, "the program log: no key"},
    {"shell/prolog.cpp", 4, "the yearly archive's rows (no key); the counters' one row and the waiting settings' row, added in the transaction that found none"},
    {"tax/SpptData.cpp", 2, "a payment and its batch row, in the payment's transaction after the paid test"},
    {"tax/frm_klmSPPT.cpp", 1, "a new group under the next number, taken in the transaction that adds it"},
    {"tools/convert/Konversi.cpp", 2, "the converter's own header list; the residents under numbers and NIKs looked at in the same transaction"},
    {"tools/wilset/Menu_Seting.cpp", 2, "the region tables replaced whole"},
    {"voters/FRM_CARITPS.cpp", 1, "an empty voter added in the grid: it has no key until its fields are typed"},
    {"voters/frm_isiDPT_Otomatis.cpp", 1, "the take-over's voters, into a list found empty in the same transaction"},
    {"voters/frm_isiDPT_Proses.cpp", 1, "a voter under a number taken in the same transaction, the duplicate look made again there"},
};
// clang-format on

// The lines of a source file that `pattern` finds, comment lines left out.
int matchesIn(const QString& path, const QRegularExpression& pattern) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return -1;
    QTextStream in(&f);
    int n = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.trimmed().startsWith(QLatin1String("//"))) continue;
        if (pattern.match(line).hasMatch()) ++n;
    }
    return n;
}

// Every source file but the database layer's (where the guards live) and the installer's (which
// writes a folder nobody uses yet), with the writes of `pattern` it holds against those reviewed.
void review(const QRegularExpression& pattern, const Reviewed* first, const Reviewed* last, const char* what,
            const char* instead) {
    const QDir src(support::sourceRoot() + QStringLiteral("/src"));
    ASSERT_TRUE(src.exists()) << src.path().toStdString();
    std::map<QString, const Reviewed*> reviewed;
    for (const Reviewed* r = first; r != last; ++r) reviewed[QString::fromUtf8(r->file)] = r;
    int files = 0;
    QDirIterator it(src.path(), {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString file = src.relativeFilePath(path);
        if (file.startsWith(QLatin1String("platform/db/")) || file.startsWith(QLatin1String("install/"))) continue;
        ++files;
        const int n = matchesIn(path, pattern);
        ASSERT_GE(n, 0) << file.toStdString();
        const auto r = reviewed.find(file);
        const int allowed = r == reviewed.end() ? 0 : r->second->writes;
        EXPECT_LE(n, allowed) << file.toStdString() << ": " << n << " " << what << ", " << allowed << " looked at. "
                              << instead;
    }
    EXPECT_GT(files, 100) << "the source tree was not found whole";
}

TEST(RowWrites, EveryUnguardedWriteOfRowsIsReviewed) {
    review(kWrite, std::begin(kReviewed), std::end(kReviewed), "writes of rows by key, rowid or a whole table",
           "A row the clerk was shown is written back through Database::saveShown / removeShown / requireShown or "
           "Recordset::edit(shown) / deleteCurrent(shown); a write that needs none is added to the list above, with why.");
}

TEST(RowWrites, EveryRowAddedIsReviewed) {
    review(kInsert, std::begin(kReviewedInserts), std::end(kReviewedInserts), "rows added",
           "A row under a key that must stay one row's is added through db::insertUnless (or its key looked for in "
           "the transaction that adds it); a row added under no such key is added to the list above, with why.");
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

// The pattern of rows added finds them on a table, a record set and a grid, and in the program's
// SQL, and none of the program's own containers.
TEST(RowWrites, ThePatternTellsRowsAddedFromContainers) {
    const struct {
        const char* line;
        bool row;
    } cases[] = {
        {R"(d->insert(QString::fromUtf8(Dpt::Table), r);)", true},
        {R"(books.insert(table(), v);)", true},
        {R"(d->insert(attachedTable(kLog, LogData::Table), {now.date()});)", true},
        {R"(db.insert(qualified(alias, LogSurat::Table), row);)", true},
        {R"(lb->insert(tEvent, e);)", true},
        {R"(database.insert(nomor, row);)", true},
        {R"(d.insert(SpptBayar::Table, bayar);)", true},
        {R"(target->insert(table, values);)", true},
        {R"(if (adding) dt_->addNew();)", true},
        {R"(if (!d || !DBGrid1->addRow({})) return false;)", true},
        {R"x(books.exec(QStringLiteral("INSERT INTO %1 VALUES (?)").arg(t), row);)x", true},
        {R"(if (auto found = db::insertUnless(d, table, row, [&] { return billOf(d, nop); })))", false},
        {R"(for (size_t i : byNik.value(nik)) same.insert(i);)", false},
        {R"(if (int(d.size()) <= a.scale) d.insert(0, size_t(a.scale + 1 - int(d.size())), '0');)", false},
        {R"(seen_.insert(t, m);)", false},
        {R"(m.insert(QString::fromLatin1(id[i]), i + 1);)", false},
        {R"(params.insert(params.end(), {v, v});)", false},
        {R"(form->addRow(QStringLiteral("Nama"), nama);)", false},
        {R"(out->appendRow({QStringLiteral("Jenis Kelamin")}, {boldStyle});)", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kInsert.match(QString::fromUtf8(c.line)).hasMatch(), c.row) << c.line;
}

}  // namespace
