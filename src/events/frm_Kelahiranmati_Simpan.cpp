// The stillbirth form: the save and its letter. The change-log row, the stillbirth register
// row, the letter number (the births' counter) with its log row and the merge record are one
// transaction: all are written or none.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/Layouts.h"
#include "common/LetterNumber.h"
#include "common/WordMerge.h"
#include "events/EventStep.h"
#include "events/OrangTua.h"
#include "events/frm_Kelahiranmati.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/text/Dates.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "shell/Menu_Utama.h"


namespace {

namespace L = Lahirmati;

const char kTemplate[] = "2009071001.des";
const char kMissing[] = "Pendukung belum ketemu";
// Both aliases prefix table names once saveRows has attached the databases: log rows and the
// letter counter are reached through kLog, the merge record through kMerge. An attach under
// another name would leave those calls without their tables.
const char kLog[] = "desalog";
const char kMerge[] = "merge";

// "L" for a man, "P" for a woman ("P" or "W"), "-" for anything else.
QString sexCode(const QString& shown) {
    // Only the first character counts, in either letter case: "wanita" gives "W" and is stored as
    // "P", "Laki-laki" gives "L". An empty box yields an empty string here and so ends as "-".
    const QString first = shown.left(1).toUpper();
    if (first == QLatin1String("L")) return first;
    if (first == QLatin1String("P") || first == QLatin1String("W")) return QStringLiteral("P");
    return QStringLiteral("-");
}

}  // namespace

void frm_Kelahiranmati::Simpan_Click() {
    saveAndPrint(kTemplate, kMissing, QStringLiteral("Maaf, data lahir mati tidak tersimpan:\r\n"));
}

// Returns true only after the commit. An ordinary error fills *failure and returns false, while an
// unknown commit outcome leaves as an exception, so a caller must handle all three endings.
bool frm_Kelahiranmati::saveRows(QString* failure) {
    Menu_Utama* m = menu();
    // The clock is read once: the key, the stamp and the letter's dates are of one moment.
    const QDateTime now = sys::now();
    // Seconds come before minutes and hours: 5 March 2024, 14:07:09 becomes 20240305090714. Keys
    // therefore do not sort by time within a day. The same key goes into the log row and the
    // register row and ties the two together.
    const QString key = now.toString(QStringLiteral("yyyyMMddssmmHH"));
    const QString dukuhTerm = m ? m->panel(13) : QString();
    const std::vector<QVariant> s = setingRow();
    try {
        // Stays -1 when no settings database is available; writeSharedFields receives that value
        // as it is.
        int posisi = -1;
        if (db::Database* st = setting()) posisi = orangtua::posisiPlace(txt_posisi, *st);
        auto d = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Lahirmati)));
        // Attaching both databases to the register's connection is what lets the single
        // transaction below cover all three.
        d->attach(sys::mapPath(QString::fromUtf8(dbfile::Desalog)), QString::fromUtf8(kLog));
        d->attach(sys::mapPath(QString::fromUtf8(dbfile::Keterangan)), QString::fromUtf8(kMerge));
        db::Transaction tx(*d);

        d->insert(QString::fromUtf8(kLog) + QLatin1Char('.') + QString::fromUtf8(LogData::Table),
                  {now.date(), key,
                   QStringLiteral("Laporan Lahir Mati ") + TXT_NAMA->text() + QStringLiteral(" RT") +
                       txt_rt->currentText() + QLatin1Char('/') + txt_rw->currentText() +
                       QLatin1Char(' ') + dukuhTerm + QLatin1Char(' ') + txt_dukuh->currentText(),
                   QVariant(), now.time()});

        // The row is filled by column index, so a column that nothing assigns stays an empty
        // QVariant.
        std::vector<QVariant> r(L::FieldCount);
        r[L::KodeRekam] = key;
        r[L::LamaKandungan] = txt_lamamati->currentText();
        r[L::Penguburan] = txt_kubur->currentText();
        // Runs before the direct assignments that follow, so for a column set by both, the value
        // assigned below wins.
        writeSharedFields(r, posisi, now);
        r[L::Nama] = TXT_NAMA->text().toUpper();
        r[L::JenisKelamin] = sexCode(txt_kelamin->currentText());
        r[L::Alamat] = TXT_ALAMAT->text();
        r[L::SebabMati] = txt_sebab->currentText();
        r[L::PenentuMati] = txt_penentu->currentText();
        // Cut to 50 characters after upper-casing, because upper-casing can lengthen a text. The
        // letter's field 43 gets the reporter's name as typed, uncut.
        r[L::Pelapor] = txt_pelapor->text().toUpper().left(50);
        d->insert(QString::fromUtf8(L::Table), r);

        // The letter: the births' counter and index code, letter group 1.
        const QString logAlias = QString::fromUtf8(kLog);
        const int counter = JenisSurat::Kelahiran;
        // The number is taken on the same connection, inside the open transaction, so a save that
        // fails later does not use it up.
        const long long nomor = letternumber::take(
            *d, logAlias, counter,
            QStringLiteral("Surat Lair Mati dari ") + txt_namaibu->text() + QStringLiteral(" + ") +
                txt_namabpk->text(),
            QString::number(counter), now);
        // Members are not rolled back with the transaction: takenNumber_ and letter_ are already
        // set when a later step or the commit fails, so their being filled does not prove a
        // finished save.
        takenNumber_ = nomor;
        // In text::format patterns lower-case "mm" and "mmmm" stand for the month, unlike the Qt
        // pattern used for the key, where "MM" is the month and "mm" the minutes.
        const QString full = QStringLiteral("dddd, dd mmmm yyyy");
        const QDate born = txt_tgllhr->value();
        // Each value carries its own field number, so gaps and the 70 between 6 and 7 are
        // deliberate positions, not a running count. Names go in as typed here, whereas the
        // register row holds the child's and the reporter's in capitals.
        letter_ = letternumber::writeMergeRecord(*d, QString::fromUtf8(kMerge), {
            {0, m ? m->sys_kab : QString()},
            {1, m ? m->sys_kec : QString()},
            {2, m ? m->sys_desa : QString()},
            {3, db::textAt(s, Setingan::DesaKop4)},
            {4, db::textAt(s, Setingan::AlamatDesa)},
            {5, db::textAt(s, Setingan::KepalaDesa)},
            {6, QString::number(nomor)},
            {70, letternumber::indexCode(*d, logAlias, JenisSurat::Kelahiran)},
            {7, text::format(now.date(), QStringLiteral(" dd mmmm yyyy"))},
            {8, txt_lamamati->currentText()},
            {9, text::format(born, QStringLiteral("dd mmmm yyyy"))},
            {10, txt_kelamin->currentText()},
            {11, c_kelahiran->currentText()},
            {12, c_anakke->currentText()},
            {13, c_bersalin->currentText()},
            {14, c_penolong->currentText()},
            {15, TXT_ALAMAT->text() + QStringLiteral("RT") + txt_rt->currentText() + QStringLiteral(" RW") +
                     txt_rw->currentText() + QLatin1Char(' ') + dukuhTerm + QLatin1Char(' ') +
                     txt_dukuh->currentText()},
            {17, QStringLiteral("desa")},
            {18, text::format(now.date(), QStringLiteral("mm"))},
            {19, text::format(now.date(), QStringLiteral("yyyy"))},
            {20, text::format(now.date(), full)},
            {21, text::format(now.date(), full)},
            {22, text::format(born, QStringLiteral("dddd")) + QLatin1Char(' ') + l_pasaran->text()},
            {23, c_bersalin->currentText()},
            {33, db::textAt(s, Setingan::KodeSurat)},
            {34, txt_namaibu->text()},
            {35, txt_alamatibu->text()},
            {36, txt_tanggalibu->text()},
            {37, txt_wargaibu->currentText()},
            {38, txt_namabpk->text()},
            {39, txt_alamatbpk->text()},
            {40, txt_tanggalbpk->text()},
            {41, txt_wargabpk->currentText()},
            {42, txt_nokk->text()},
            {43, txt_pelapor->text()},
            {44, txt_hubpelapor->currentText()},
            {45, txt_sebab->currentText()},
            {46, txt_penentu->currentText()},
            {47, txt_kubur->currentText()},
        });
        tx.commit();
        return true;
    } catch (const db::CommitUnknown&) {
        // This handler has to stay first: the first matching one wins, and a wider one above it
        // could report a plain failure and invite a second save of rows already stored.
        throw;   // told by saveAndPrint: the rows may be in
    } catch (const db::Error& e) {
        *failure = e.message();
    } catch (const std::exception& e) {
        *failure = QString::fromUtf8(e.what());
    }
    return false;
}

// Opens the database that saveRows attached as kMerge, so the record must have been committed
// before this runs.
void frm_Kelahiranmati::ctk_Word() { openLetter(kTemplate, dbfile::Keterangan, kMissing); }
