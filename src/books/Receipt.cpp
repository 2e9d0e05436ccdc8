/*
 * Fills a one-record merge table with the receipt's values, then merges that record into a letter
 * and prints it. The values are gathered and written inside one try block, so a failure there
 * returns before any document is made. The record is read back into memory before the commit, and
 * the letter is merged from that copy. The caller, isi_jornal::kWitansi, copies the amount texts
 * to its labels and shows the message when there is one.
 */
#include "books/Receipt.h"

#include "books/Books.h"
#include "books/OpenEntry.h"
#include "common/AmountInWords.h"
#include "common/Layouts.h"
#include "common/LayoutsBooks.h"
#include "common/PrintJob.h"
#include "common/WordMerge.h"
#include "platform/db/Database.h"
#include "platform/office/Letter.h"
#include "platform/office/MergeRecord.h"
#include "platform/sys/Paths.h"
#include "platform/text/Dates.h"

namespace receipt {

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

}  // namespace

// Reads the entry without changing it and takes the amount of its first line, not the entry's
// total. isi_jornal::Save may call this before posting and goes on to post whatever the outcome
// is.
Outcome print(const QString& type, const books::OpenEntry& entry) {
    Outcome out;
    // The working folder and the merge record, for every voucher type.
    const QString merge = sys::mapPath(u(dbfile::KwitansiIntel));
    if (!sys::fileExists(u(dbfile::KwitansiIntel))) {
        try {
            // A folder that cannot be made is thrown with its own name as the text, so the message
            // below ends with that name in brackets.
            if (!sys::makeDir(u(dbfile::Intel))) throw db::Error(u(dbfile::Intel));
            db::Database::copyFile(sys::mapPath(u(dbfile::Kwitansi)), merge, false);
        } catch (const std::exception& e) {
            // For other voucher types the failure stays silent: they have no receipt, so the clerk
            // is not told about one.
            if (type == QLatin1String("KK"))
                out.message = QStringLiteral("Kwitansi tidak dapat dicetak: berkas %1 tidak dapat dibuat (%2)")
                                  .arg(u(dbfile::KwitansiIntel), QString::fromUtf8(e.what()));
            return out;
        }
    }
    if (type != QLatin1String("KK")) return out;

    // Kept for later: the same flag decides whether the working copy is refreshed. Printing is
    // refused only when both the template and the working copy are missing.
    const bool templateThere = common::templateReady(u(Template));
    if (!templateThere && !common::templateReady(u(WorkingCopy))) {
        out.message = QStringLiteral("Kwitansi tidak dapat dicetak: templat %1 tidak ada").arg(u(Template));
        return out;
    }
    office::MergeRecord written;
    try {
        // The first line of the journal's entry.
        auto bk = books::openBooks();
        const auto firstLine = entry.firstLine(*bk);
        if (!firstLine) {
            out.message = QStringLiteral("Kwitansi tidak dapat dicetak: belum ada baris transaksi");
            return out;
        }
        const auto& line = *firstLine;
        // The sum finds the amount whichever side holds it: debit 0 and credit 5000 give 5000
        // units.
        const books::Money amount = line[JurnalLine::Debet].toLongLong() + line[JurnalLine::Kredit].toLongLong();
        const text::Money money = text::Money::fromUnits(amount);
        out.amountText = (amount < 0 ? QString() : QStringLiteral(" ")) + books::plainAmount(amount);
        out.words = common::etung(money);

        auto setting = db::Database::open(sys::mapPath(u(dbfile::Setting)));
        const db::Rows s = setting->select(u(Setingan::Table), {}, {}, 1);
        // Without a settings row each of these fields is empty and the receipt is still printed; a
        // settings file that fails to open ends in the catch below.
        auto set = [&s](int f) { return s.empty() ? QString() : db::asText(s.front()[f]); };
        const QDate date = line[JurnalLine::Tanggal].isNull()
                               ? QDate()
                               : QDate::fromString(db::asText(line[JurnalLine::Tanggal]), Qt::ISODate);

        // Each pair is a column position and its value. Positions 0 to 16 cover all 17 columns, so
        // nothing of the previous receipt stays in the record.
        std::vector<std::pair<int, QVariant>> fields = {
            {0, set(Setingan::Kabupaten).toUpper()},
            {1, set(Setingan::Kecamatan).toUpper()},
            {2, set(Setingan::Desa).toUpper()},
            {3, set(Setingan::DesaKop4)},
            {4, set(Setingan::AlamatDesa).toUpper()},
            {5, set(Setingan::KodePos)},
            {6, set(Setingan::KepalaDesa)},
            {7, set(Setingan::KabagKeuangan)},
            {8, QStringLiteral("Kepala Desa ") + set(Setingan::Desa)},
            {9, text::shortDate(date)},
            {10, db::asText(line[JurnalLine::Bukti])},
            {11, db::asText(line[JurnalLine::Nomor])},
            {12, books::formatAmount(amount)},
            {13, out.words},
            {14, db::asText(line[JurnalLine::Uraian])},
            {15, text::shortDate(date)},
            {16, QStringLiteral("_________________")},
        };
        auto record = db::Database::open(merge);
        db::Transaction tx(*record);
        // On an empty table min() still returns one row, holding null, so the null test is what
        // detects it. A blank row is then inserted, because an update alone would find no row to
        // write to.
        const auto first = record->query(QStringLiteral("SELECT min(rowid) FROM \"Office_Address_List\""));
        if (first.empty() || first.front().front().isNull())
            record->insert(u(OfficeAddressList::Table), std::vector<QVariant>(17));
        record->update(u(OfficeAddressList::Table), {}, fields);
        // The receipt carries this record, whatever another program writes there after the commit.
        written = office::MergeRecord::fromTable(*record, u(OfficeAddressList::Table));
        tx.commit();
    } catch (const std::exception& e) {
        out.message = db::failureText(
            {QStringLiteral("Kwitansi tidak dapat dicetak:\n"), {}, QStringLiteral("\nKwitansi tidak dicetak.")}, e);
        return out;
    }

    // A missing template leaves the working copy of the last receipt in use.
    if (templateThere)
        sys::copyFile(u(Template), u(WorkingCopy), true);
    office::Letter letter;
    const bool made = letter.addFromTemplate(sys::mapPath(u(WorkingCopy)));
    if (made) letter.merge(written);
    // Nothing is sent to the printer when the document could not be made. Inside this block the
    // name written is a bool that hides the merge record.
    if (!made || !letter.print()) {
        // Written but not printed: the clerk is told where the receipt lies.
        const bool written = made && !letter.path().isEmpty() && sys::fileExists(letter.path());
        out.message = written ? common::notPrintedText(QStringLiteral("Kwitansi"), letter.path())
                              : QStringLiteral("Kwitansi tidak dapat dicetak: %1").arg(letter.errorString());
        if (written) out.document = letter.path();
        return out;
    }
    out.printed = true;
    out.document = letter.path();
    return out;
}

}  // namespace receipt
