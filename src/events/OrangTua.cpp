/*
 * Turns rows of the resident register into what a form shows about a parent. The rows of find and
 * residentByInduk are the input of fullName, dateText, addressLine and loadPhoto; these accept a
 * short or empty row and then give empty parts instead of reading past its end. offerKK and
 * posisiPlace work on the form's boxes instead. Nothing is remembered between calls.
 */
#include "events/OrangTua.h"

#include <QComboBox>
#include <QLineEdit>

#include "common/LayoutsPenduduk.h"
#include "common/Lists.h"
#include "common/Numbering.h"
#include "common/PhotoFolder.h"
#include "common/RegisterIndexes.h"
#include "platform/db/Database.h"
#include "platform/text/Dates.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "shell/Menu_Utama.h"

namespace orangtua {

namespace P = Penduduk;

QString field(const Row& row, int f) { return db::textAt(row, f); }

QString kepalaKeluarga(db::Database& penduduk, const QString& noKK, long long headPlace) {
    // The card's members in stored order (the card compared exactly), their name and place alone.
    const QString table = QString::fromUtf8(P::Table);
    const QString kk = db::quotedName(penduduk.field(table, P::NoKK).name);
    // Both placeholders take the same card number. The NOCASE comparison can be served by an index
    // of that collation; the second one, without the clause, follows the column's own collation.
    const auto members = penduduk.query(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ? COLLATE NOCASE AND %4 = ? "
                                                       "ORDER BY rowid")
                                            .arg(db::quotedName(penduduk.field(table, P::Nama).name),
                                                 db::quotedName(penduduk.field(table, P::PosisiDalamKK).name),
                                                 db::quotedName(table), kk),
                                        {noKK, noKK});
    for (const auto& r : members) {
        // A member without a position is never the head, whatever value headPlace has.
        if (r[1].isNull() || db::asInteger(r[1]) != headPlace) continue;
        return db::asText(r[0]);
    }
    return {};
}

Row residentByInduk(db::Database& penduduk, const QString& induk) {
    const auto rows = penduduk.select(QString::fromUtf8(P::Table), db::Criteria::eq(P::NoInduk, induk), {}, 1);
    return rows.empty() ? Row{} : rows.front();
}

std::vector<Row> find(db::Database& penduduk, bool byInduk, const QString& text) {
    const QString table = QString::fromUtf8(P::Table);
    // By NIK the text goes into the criterion unchanged, so leading zeros and blanks count.
    if (!byInduk) return penduduk.select(table, db::Criteria::eq(P::KTP, text));
    // The query narrows the rows by the number; the rule itself compares numeric values.
    const long long wanted = numbering::leadingValue(text);
    const db::TableLayout layout = penduduk.layout(table);
    const QString col = db::quotedName(layout.fields[P::NoInduk].name);
    std::vector<Row> found;
    // Null and empty numbers are excluded here, so a resident without a number cannot match
    // whatever value the search text gives.
    const auto rows = penduduk.query(QStringLiteral("SELECT * FROM %2 WHERE %1 IS NOT NULL AND %1 <> '' "
                                                    "AND %3 = ? ORDER BY rowid")
                                         .arg(col, db::quotedName(table), registerindexes::noIndukValue(col)),
                                     {wanted});
    for (const auto& raw : rows) {
        Row r;
        // The query delivers stored values, so each is converted with the type of its column. This
        // pairs by index: the columns of SELECT * must come in layout order, and the shorter of
        // the two lists ends the loop.
        for (int i = 0; i < int(raw.size()) && i < int(layout.fields.size()); ++i)
            r.push_back(db::fromStored(raw[i], layout.fields[i].type));
        // With "12" searched, a stored "000012" passes and "000120" does not. The row is moved
        // away only after its number was read.
        if (numbering::leadingValue(field(r, P::NoInduk)) == wanted) found.push_back(std::move(r));
    }
    return found;
}

QString fullName(const Row& row, const QString& beforeBackTitle) {
    // The back title is appended first and the front title then put before the whole: name A, back
    // title B and front title C give "C A, B" with the default separator.
    QString name = field(row, P::Nama);
    if (!field(row, P::GelarBelakang).isEmpty()) name += beforeBackTitle + field(row, P::GelarBelakang);
    if (!field(row, P::GelarDepan).isEmpty()) name = field(row, P::GelarDepan) + QLatin1Char(' ') + name;
    return name;
}

QString dateText(const Row& row) {
    if (P::TanggalLahir >= int(row.size()) || row[P::TanggalLahir].isNull()) return {};
    const QVariant v = row[P::TanggalLahir];
    // The field may hold a date or a text. A text that cannot be read as a date is returned as
    // stored rather than dropped.
    const QDate d = v.typeId() == QMetaType::QDate ? v.toDate() : text::readDate(db::asText(v));
    return d.isValid() ? text::shortDate(d) : db::asText(v);
}

QString addressLine(const Row& row, VillageAfter join) {
    Menu_Utama* m = forms::find<Menu_Utama>();
    const QChar b = QLatin1Char(' ');
    const QString beforeVillage = join == VillageAfter::Comma ? QStringLiteral(", ") : QString(b);
    // When no main window is found the terms are empty, but the blanks, commas and the RT and RW
    // marks stay in the line.
    const QString line = (m ? m->panel(13) : QString()) + b + field(row, P::Dukuh) +
                         QStringLiteral(" RT") + field(row, P::RT) + QStringLiteral(" RW") +
                         field(row, P::RW) + beforeVillage + (m ? m->toolbar4(1) : QString()) + b +
                         field(row, P::Desa) + QStringLiteral(", ") + (m ? m->toolbar4(3) : QString()) +
                         b + field(row, P::Kecamatan) + QStringLiteral(", ") +
                         (m ? m->toolbar4(6) : QString()) + b + field(row, P::Kabupaten);
    // The cut applies to the finished line, so a long address loses its end, the regency, first.
    return line.left(100);
}

void loadPhoto(ui::PictureBox* photo, const Row& row, const QString& photoFolder) {
    const QString file = field(row, P::FilePhoto);
    // The loop does not stop at a hit: a readable picture in the resident's own folder replaces
    // the one just set from photoFolder.
    for (const QString& folder : {photoFolder, field(row, P::FolderPhotoDanTTD)}) {
        if (folder.isEmpty() || file.isEmpty()) continue;
        const QString path = photofolder::storedFile(folder, file);
        if (path.isEmpty()) continue;
        const QImage image = ui::PictureBox::readImage(path);
        if (!image.isNull()) photo->setPicture(image);
    }
}

void offerKK(bool bapak, QLineEdit* nokk, const QString& parent, const QString& prefix, KKOffer from) {
    const QString child = nokk->text();
    // A box equal to the prefix counts as not yet filled. This also holds when both are empty.
    if (child == prefix) {
        nokk->setText(parent);
        return;
    }
    if (parent == child) return;
    const QString crlf = QStringLiteral("\r\n");
    const QString text =
        (bapak ? QStringLiteral("Maaf, NoKK Bapaknya ") : QStringLiteral("Maaf, NoKK Ibunya ")) + parent +
        crlf + QStringLiteral("NoKK yang telah diisikan ") + child + crlf + crlf +
        (bapak ? QStringLiteral("Yakin anda pingin memasukkan anak tersebut ke No KK Bapaknya?")
               : QStringLiteral("Yakin anda pingin memasukkan anak tersebut ke No KK Ibunya?")) +
        crlf +
        ui::explainButtons(
            {{ui::Answer::Yes, (bapak ? QStringLiteral("Masuk KK Bapaknya ") : QStringLiteral("Masuk KK ibunya ")) + parent},
             {ui::Answer::No, (from == KKOffer::HandOver ? QStringLiteral("Tetap pada posisi KK ")
                               : bapak                   ? QStringLiteral("Tetap pada posisi KK yang diisikan")
                                                         : QStringLiteral("Tetap pada posisi KK yang telah diisikan")) +
                                  child}});
    // Only Yes changes the box; another answer leaves the child's number as it was.
    if (ui::msgBox(text, ui::YesNo | ui::Information, QStringLiteral("Penawaran")) == ui::Answer::Yes)
        nokk->setText(parent);
}

int posisiPlace(const QComboBox* box, db::Database& setting) {
    const int index = ui::listIndex(box);
    if (index < 0) return -1;
    const QStringList whole = ui::listEntries(setting, lists::posisi());
    // Among equal names, the n-th of the box is the n-th of the whole list.
    const QString chosen = box->currentText();
    // If the box offers A, B, A and index 2 is chosen, nth becomes 1, and the search below passes
    // the first A of the whole list and returns the place of the second.
    int nth = 0;
    for (int i = 0; i < index; ++i)
        if (box->itemText(i) == chosen) ++nth;
    // The name is compared before nth is lowered, so other names do not use up the count. If the
    // whole list has fewer equal names than needed, the result is -1.
    for (int i = 0; i < whole.size(); ++i)
        if (whole[i] == chosen && nth-- == 0) return i;
    return -1;
}

}  // namespace orangtua
