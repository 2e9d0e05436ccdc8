// The receipt of the payment transaction form: the numbered receipt record, the merged
// receipt document, and for several payments the recap workbook.
#include "tax/Isi_BayarNJOP.h"

#include "common/LayoutsSppt.h"
#include "common/PrintJob.h"
#include "platform/db/Database.h"
#include "platform/office/Letter.h"
#include "platform/office/MergeRecord.h"
#include "platform/office/Workbook.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Launcher.h"
#include "platform/sys/Paths.h"
#include "common/TimedWorkbook.h"
#include "platform/text/Dates.h"
#include "platform/text/Money.h"
#include "platform/ui/Dialogs.h"
#include "shell/TaxHost.h"
#include "tax/SpptData.h"
#include "tax/TaxForms.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

const QString kAlias = QStringLiteral("kwitansi");

QString receiptTable() { return kAlias + u'.' + QString::fromUtf8(KwitansiKasir::Table); }

// The recap of a receipt that covers several payments; returns its file, empty on failure.
QString writeRecap(const std::vector<db::Row>& show, int number, const QString& payer,
                   sys::WriteFailure* failure = nullptr) {
    office::Workbook book;
    office::Sheet* s = book.addSheet(QStringLiteral("Rekap"));
    if (!s) return {};
    s->setText(1, 1, QStringLiteral("REKAPITULASI PEMBAYARAN PBB"));
    s->merge(QStringLiteral("A1:E1"));
    s->setBold(QStringLiteral("A1:E1"));
    s->setText(2, 1, QStringLiteral("Pada hari ") +
                         text::format(sys::today(), QStringLiteral("dddd, d mmmm yyyy")) +
                         QStringLiteral(" No. Bukti ") + QString::number(number));
    s->merge(QStringLiteral("A2:E2"));
    s->setText(3, 1, QStringLiteral("yang dibayar oleh Sdr. ") + payer);
    s->merge(QStringLiteral("A3:E3"));
    s->setHorizontalAlignment(QStringLiteral("A1:E3"), office::HAlign::Center);
    // The paper names the objects paid: the NOP column is as wide as the longest NOP, so that
    // each stands whole on one line, and a name or an address longer than its column wraps.
    double nopWidth = 15;
    for (const db::Row& r : show) nopWidth = std::max(nopWidth, double(db::asText(r[SpptShow::NOP]).size()) + 1);
    const double widths[] = {4, nopWidth, 20, 20, 16};
    for (int c = 1; c <= 5; ++c) s->setColumnWidth(c, widths[c - 1]);
    const char* heads[] = {"No", "NJOP", "NAMA", "ALAMAT", "TAGIHAN"};
    for (int c = 1; c <= 5; ++c) s->setText(5, c, QString::fromUtf8(heads[c - 1]));
    s->setHorizontalAlignment(QStringLiteral("A5:E5"), office::HAlign::Center);
    s->allBorders(QStringLiteral("A5:E5"));
    s->setBold(QStringLiteral("A5:E5"));
    int row = 6;
    text::Money sum;
    for (const db::Row& r : show) {
        const text::Money amount = sppt::moneyOf(r[SpptShow::Jumlah]);
        sum = text::checkedAdd(sum, amount).value_or(sum);
        s->setText(row, 1, QString::number(row - 5));
        s->setText(row, 2, db::asText(r[SpptShow::NOP]));
        s->setText(row, 3, db::asText(r[SpptShow::Nama]));
        s->setText(row, 4, db::asText(r[SpptShow::Alamat]));
        s->setText(row, 5, text::groupedRupiah(amount));
        const QString line = QStringLiteral("A%1:E%1").arg(row);
        s->allBorders(line);
        s->setWrapText(QStringLiteral("C%1:D%1").arg(row));
        s->setVerticalAlignment(line, office::VAlign::Top);
        s->setHorizontalAlignment(QStringLiteral("E%1").arg(row), office::HAlign::Right);
        ++row;
    }
    const QString total = QStringLiteral("A%1:E%1").arg(row);
    s->setText(row, 1, QStringLiteral("JUMLAH"));
    s->setText(row, 5, text::groupedRupiah(sum));
    s->setBold(total);
    s->allBorders(total);
    s->merge(QStringLiteral("A%1:D%1").arg(row));
    s->setHorizontalAlignment(QStringLiteral("A%1").arg(row), office::HAlign::Center);
    s->setHorizontalAlignment(QStringLiteral("E%1").arg(row), office::HAlign::Right);
    office::PageSetup page;
    page.fitToWidth = 1;
    s->setPageSetup(page);

    // A name of its own: two programs' recaps of one second are two files.
    return common::saveTimedWorkbook(book, QStringLiteral("Rekap PBB"), failure);
}

// The receipt of a zeroing whose commit may have failed, written without printing (and the
// recap of several payments): where the clerk finds them, as said after the data layer's words.
QString keptUnprinted(const QString& docPath, const office::MergeRecord& record, const std::vector<db::Row>& show,
                      int number, const QString& payer) {
    office::Letter letter;
    QString saved;
    if (letter.addFromTemplate(docPath)) {
        letter.merge(record);
        saved = letter.saveNew({}, QStringLiteral("Kwitansi"));
    }
    QString text = saved.isEmpty()
                       ? QStringLiteral("\r\nKwitansi belum dicetak dan tidak dapat disimpan: %1.").arg(letter.errorString())
                       : QStringLiteral("\r\nKwitansi belum dicetak; kwitansinya tersimpan di %1.")
                             .arg(sys::shownPath(saved));
    letter.close();
    if (show.size() > 1) {
        const QString recap = writeRecap(show, number, payer);
        if (!recap.isEmpty())
            text += QStringLiteral("\r\nRekapitulasinya tersimpan di %1.").arg(sys::shownPath(recap));
    }
    if (!saved.isEmpty())
        text += QStringLiteral("\r\nBila Mengenolkan memory sesudah ini menjawab \"Beres\", pembayaran ini sudah "
                               "tercatat: cetaklah kwitansinya dari berkas itu.");
    return text;
}

}  // namespace

bool Isi_BayarNJOP::kWitansi() {
    // The hand-over to the amount in words goes with the receipt: no words stay beside a total
    // zeroed, nor beside one a refused receipt kept.
    struct ClearFrame {
        QGroupBox* f;
        QLabel* words;
        ~ClearFrame() {
            f->setTitle(QString());
            words->clear();
        }
    } clearFrame{Frame2, e_tung};
    if (!db_) return false;

    // The header must be set up.
    const QString kwPath = sys::mapPath(QString::fromUtf8(dbfile::KwitansiKasir));
    bool headerSet = false;
    try {
        auto kw = db::Database::open(kwPath);
        kw->require(layouts::kwitansiKasir());
        const auto rows = kw->select(KwitansiKasir::Table, {}, {}, 1);
        headerSet = !rows.empty() && !db::asText(rows.front()[KwitansiKasir::Kabupaten]).isEmpty();
    } catch (const std::exception& e) {
        // A header that cannot be read now is no header to set up again: told by its cause. A
        // missing file is one still to be set up.
        if (QFileInfo::exists(kwPath)) {
            taxforms::reportFailure(e, false);
            return false;
        }
    }
    if (!headerSet) {
        ui::msgBox(QStringLiteral("Seting dulu baru cetak ulang"), ui::OKOnly | ui::Critical);
        taxhost::current().showReceiptSettings();
        return false;
    }
    // And the receipt document.
    const QString docPath = sys::mapPath(QString::fromUtf8(kKwitansiDoc));
    {
        office::Letter probe;
        if (!probe.addFromTemplate(docPath)) {
            ui::msgBox(QStringLiteral("Dokumen ") + QString::fromUtf8(kKwitansiDoc) +
                           QStringLiteral(" tidak ditemukan atau rusak: kwitansi tidak dibuat"),
                       ui::OKOnly | ui::Critical);
            return false;
        }
    }

    // The payments of this desk; another desk's batch is its own receipt.
    const std::vector<db::Row> show = batchRows();
    if (show.empty()) {
        ui::msgBox(QStringLiteral("Tidak ada pembayaran di memori yang bisa dibuatkan kwitansi.\r\n"
                                  "Hilangkan centang Cetak Kwitansi untuk mengenolkan memory."),
                   ui::OKOnly | ui::Information);
        return false;
    }
    // The amount is the sum of the payments the receipt lists.
    const auto amount = sppt::batchAmount(show);
    if (!amount) return false;
    const text::Money sum = *amount;
    Frame2->setTitle(text::plainAmount(sum));
    etung();
    const QString words = e_tung->text();
    const QString payer = t_stor->currentText();
    const QDate paid = text::readDate(t_tgl->text());
    QString what;
    if (show.size() > 1) {
        what = QStringLiteral("Pembayaran PBB Data sebagaimana terlampir");
    } else {
        const db::Row& r = show.front();
        what = QStringLiteral("Pembayaran PBB NJOP") + db::asText(r[SpptShow::NOP]) +
               QStringLiteral("an. ") + db::asText(r[SpptShow::Nama]) + QStringLiteral("\r\n") +
               db::asText(r[SpptShow::Alamat]);
    }

    // One transaction: the number of the day, the record, the running total less the batch, the
    // batch gone. The receipt is merged from the record as this transaction wrote it: another
    // desk may write the one record again as soon as this one commits.
    int number = 0;
    office::MergeRecord record;
    try {
        db_->attach(kwPath, kAlias);
        struct Detach {
            db::Database& d;
            ~Detach() { try { d.detach(kAlias); } catch (...) {} }
        } detach{*db_};
        db::Transaction tx(*db_);
        const auto rec = db_->select(receiptTable(), {}, {}, 1);
        if (rec.empty()) throw db::Error(QStringLiteral("catatan kwitansi tidak ada di ") + QString::fromUtf8(dbfile::KwitansiKasir));
        const QDate last = text::readDate(db::asText(rec.front()[KwitansiKasir::Tanggal]));
        if (paid.isValid() && last.isValid() && last == paid)
            number = int(rec.front()[KwitansiKasir::NoBukti].toLongLong()) + 1;
        db_->exec(QStringLiteral("UPDATE %1 SET \"Tanggal\" = ?, \"NoBukti\" = ?, \"Penyetor\" = ?, "
                                 "\"Jumlah\" = ?, \"Terbilang\" = ?, \"Keperluan\" = ?, "
                                 "\"Pembayar\" = ? WHERE rowid = (SELECT min(rowid) FROM %1)")
                      .arg(db::quotedName(kAlias) + u'.' +
                           db::quotedName(QString::fromUtf8(KwitansiKasir::Table))),
                  {paid.isValid() ? text::format(paid, QStringLiteral("d mmmm yyyy")) : t_tgl->text(),
                   number, payer.toUpper(),
                   QStringLiteral("Rp ") + text::groupedRupiah(sum) + QStringLiteral(",-"), words,
                   what, payer.toUpper()});
        record = office::MergeRecord::fromTable(*db_, receiptTable());
        sppt::closeBatch(*db_, sum);
        batch_.removeAll(*db_);
        tx.commit();
        batch_.forgetAll();
    } catch (const std::exception& e) {
        // Perhaps numbered and zeroed all the same: nothing is printed for a payment that may not
        // stand, but the receipt is kept for the clerk to print once the batch shows zeroed (the
        // batch is kept: a batch still there is zeroed again with a receipt of its own).
        taxforms::reportFailure(e, true, db::mayHaveWritten(e) ? keptUnprinted(docPath, record, show, number, payer)
                                                               : QString());
        return false;
    }

    // Printed after the commit; a print that fails names the file that holds the receipt.
    office::Letter letter;
    if (letter.addFromTemplate(docPath)) {
        letter.merge(record);
        const QString saved = letter.saveNew({}, QStringLiteral("Kwitansi"));
        if (saved.isEmpty())
            ui::msgBox(QStringLiteral("Kwitansi tidak dapat dicetak: ") +
                           (letter.writeFailure() ? letter.writeFailure().reason() : letter.errorString()),
                       ui::OKOnly | ui::Critical);
        else if (!letter.print())
            ui::msgBox(common::notPrintedText(QStringLiteral("Kwitansi"), saved), ui::OKOnly | ui::Critical);
        letter.close();
    } else if (letter.unreadable()) {
        // The payment stands zeroed; its receipt waits for a disk that reads its template.
        ui::msgBox(QStringLiteral("Kwitansi tidak dapat dicetak: ") + db::Unreadable(QFileInfo(docPath).fileName()).message(),
                   ui::OKOnly | ui::Critical);
    }
    if (show.size() > 1) {
        sys::WriteFailure why;
        const QString recap = writeRecap(show, number, payer, &why);
        if (recap.isEmpty())
            ui::msgBox(QStringLiteral("Rekapitulasi tidak dapat dicetak") + (why ? QStringLiteral(": ") + why.reason() : QString()) +
                           QStringLiteral("."),
                       ui::OKOnly | ui::Critical);
        else if (!sys::Launcher::instance().printDocument(recap))
            ui::msgBox(common::notPrintedText(QStringLiteral("Rekapitulasi"), recap), ui::OKOnly | ui::Critical);
    }
    return true;
}
