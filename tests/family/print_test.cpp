// The family card view's workbooks, read back: the family card, the application blank and the
// biodata sheet.

#include "family/family_fixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "common/ExcelTemplate.h"
#include "office/xlsx_view.h"
#include "platform/office/Package.h"
#include "support/DiskRefusal.h"

namespace fam {
namespace {

// Lets the view write its workbooks and opens them again, so the checks apply to the file on disk
// and not to values on their way to it. A test builds a card of n members, queues the answers a
// print will ask for, calls the print handler and takes the path from lastDocument(). That path
// changes with the next print, so it is read in between. Cell contents are read through a
// workbook, while row heights, page set-up and drawings are read from the parts of the package.
// letterLog() then shows whether the print was recorded.
class Print : public FamilyTest {
protected:
    // A card of n members; the first is the head. NIKs of 16 digits.
    Frm_RincianKK* card(int n, const QString& noKK = QStringLiteral("3202100000000001")) {
        // The counter goes into the register number, the name, the identity number, the birth day
        // and the child number, so a value that lands in the wrong row shows. It is also a day of
        // March, so n must not exceed 31.
        for (int i = 1; i <= n; ++i) {
            const QString induk = QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
            // Eleven fixed digits and the counter padded to five make sixteen: member 3 gets
            // 3202100101800003.
            addMember(induk, noKK, QString::number(i), QStringLiteral("ANGGOTA %1").arg(i),
                      i == 1 ? 0 : 2,
                      {{Penduduk::KTP, QStringLiteral("32021001018%1").arg(i, 5, 10, QLatin1Char('0'))},
                       {Penduduk::TanggalLahir, QDate(1980, 3, i)},
                       {Penduduk::TempatLahir, "SUKABUMI"}, {Penduduk::JenisKelamin, "L"},
                       {Penduduk::Agama, "ISLAM"}, {Penduduk::Status, "KAWIN"},
                       {Penduduk::Dukuh, "KRAJAN"}, {Penduduk::RT, "5"}, {Penduduk::RW, "12"},
                       {Penduduk::Alamat, "JL. MAWAR"}, {Penduduk::Desa, "SUKAMAJU"},
                       {Penduduk::Kecamatan, "CIKEMBAR"}, {Penduduk::Kabupaten, "SUKABUMI"},
                       {Penduduk::Propinsi, "JAWA BARAT"}, {Penduduk::KodePOS, "43157"},
                       {Penduduk::NamaBapak, "AYAH"}, {Penduduk::NamaIbu, "IBU"},
                       {Penduduk::AnakYangKe, QString::number(i)}, {Penduduk::NoSBKRI, "SB"},
                       {Penduduk::KelainanKhusus, "TIDAK ADA"}, {Penduduk::GolDarah, ""},
                       {Penduduk::NoPaspor, ""}});
        }
        return openCard(noKK);
    }
    // Opens the latest document into the caller's workbook, which must outlive the sheet returned.
    // A missing sheet is not reported here, so callers check for null.
    office::Sheet* open(office::Workbook& book, const char* sheet) {
        const QString doc = lastDocument();
        EXPECT_FALSE(doc.isEmpty());
        EXPECT_TRUE(book.open(doc)) << doc.toStdString();
        return book.sheet(QString::fromUtf8(sheet));
    }
    // Number and text cells both come back as text, so a test that cares about the cell type asks
    // for typeId itself. Tests that call their view v have to write Print::v, because the local
    // name hides this one.
    static QString v(office::Sheet* s, int row, int col) { return db::asText(s->value(row, col)); }
    // Collects the texts of the boxes titled PENUH in the order shown, leaving out others such as
    // the question about a new card.
    QStringList penuh() const {
        QStringList out;
        for (const auto& b : boxes->boxes)
            if (b.title == "PENUH") out << b.text;
        return out;
    }
    // The workbook as LibreOffice prints it, when it is on the machine (CI has none): a PDF of its
    // pages; empty when there is no LibreOffice or it could not convert the file.
    QByteArray printed(const QString& workbook) {
        const QString soffice = QStandardPaths::findExecutable("soffice");
        if (soffice.isEmpty()) return {};
        QTemporaryDir out;
        QProcess p;
        // A home and a profile inside the temporary folder keep the conversion away from the
        // user's own LibreOffice, whose running instance could otherwise hold the profile.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", out.filePath("home"));
        p.setProcessEnvironment(env);
        p.start(soffice, {"-env:UserInstallation=file://" + out.filePath("profile"), "--headless",
                          "--convert-to", "pdf", "--outdir", out.path(), workbook});
        // The limit is in milliseconds, so three minutes. After a timeout or a failed start the
        // run continues to the missing PDF, which is reported below.
        if (!p.waitForFinished(180000)) p.kill();
        // The PDF takes the workbook's name without its last extension, so completeBaseName is
        // needed: "a.b.xlsx" becomes "a.b.pdf".
        QFile pdf(out.filePath(QFileInfo(workbook).completeBaseName() + ".pdf"));
        if (!pdf.open(QIODevice::ReadOnly)) {
            // Without LibreOffice the result is empty and the test still passes; a conversion that
            // was tried and gave no file is a failure.
            ADD_FAILURE() << "LibreOffice made no PDF of " << workbook.toStdString();
            return {};
        }
        return pdf.readAll();
    }
    static int pages(const QByteArray& pdf) {
        // The look-ahead leaves out "/Type /Pages", the node of the page tree, which would
        // otherwise be counted as a page. Latin-1 turns each byte into one character, so binary
        // parts of the file do no harm.
        return int(QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
    }
    // The page set-up of a sheet part as the program wrote it: paper, orientation and fitting.
    static QString pageSetup(const XlsxView& x) {
        // pugixml gives empty nodes and attributes for what is absent, so a sheet without a page
        // set-up reads "paper 0 , fit off 1x1" and fails the comparison without a crash.
        const pugi::xml_node ps = x.sheet.child("worksheet").child("pageSetup");
        // The switch for fitting sits in sheetPr, apart from the page counts in pageSetup, and the
        // counts take effect only when it is on. Both are therefore part of the text.
        const bool fit = x.sheet.child("worksheet").child("sheetPr").child("pageSetUpPr").attribute("fitToPage").as_bool();
        return QStringLiteral("paper %1 %2, fit %3 %4x%5")
            .arg(ps.attribute("paperSize").as_int())
            .arg(QString::fromUtf8(ps.attribute("orientation").value()))
            .arg(fit ? "on" : "off")
            .arg(ps.attribute("fitToWidth").as_int(1))
            .arg(ps.attribute("fitToHeight").as_int(1));
    }
};

TEST_F(Print, FamilyCardOfNineMembers) {
    auto* v9 = card(9);
    // A cursor away from the first and the last row shows whether the print puts it back after
    // walking through the members.
    v9->setCurrentIndex(4);
    v9->Check1->setValue(1);
    // The refresh enables the list of responsible persons once the box is ticked, so it comes
    // between the tick and the choice.
    v9->Timer1_Timer();
    v9->Combo4->setCurrentIndex(1);
    v9->c_kk_Click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(v9->currentIndex(), 4);   // the walk leaves the cursor where it stood
    office::Workbook book;
    office::Sheet* s = open(book, "KK");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(v(s, 1, 1), "DATABASE KARTU KELUARGA");
    EXPECT_EQ(v(s, 2, 1), "Nomor KK 3202100000000001");
    EXPECT_EQ(v(s, 4, 4), ":ANGGOTA 1 ");
    EXPECT_EQ(v(s, 4, 11), "Kecamatan");
    EXPECT_EQ(v(s, 4, 13), ": CIKEMBAR");
    EXPECT_EQ(v(s, 5, 4), ": Dusun KRAJAN JL. MAWAR");
    EXPECT_EQ(v(s, 6, 4), ": 5 / 12");
    EXPECT_EQ(v(s, 7, 1), "Desa");
    EXPECT_EQ(v(s, 7, 13), ": 43157");
    // The card has two tables with one row per member: member n stands in row 11 + n of the first
    // and 25 + n of the second, so nine members fill rows 12 to 20 and 26 to 34.
    for (int n = 1; n <= 9; ++n) {
        EXPECT_EQ(s->value(11 + n, 1).toInt(), n);
        EXPECT_EQ(v(s, 11 + n, 2), QStringLiteral("ANGGOTA %1").arg(n));
        // Spreadsheet programs keep about 15 significant digits in a number, so a sixteen-digit
        // number stored as one would lose its last digit.
        EXPECT_EQ(s->value(11 + n, 4).typeId(), QMetaType::QString) << "a NIK is a text cell";
        EXPECT_EQ(v(s, 11 + n, 4), QStringLiteral("32021001018%1").arg(n, 5, 10, QLatin1Char('0')));
        EXPECT_EQ(v(s, 11 + n, 9), QStringLiteral("%1 Maret 1980").arg(n, 2, 10, QLatin1Char('0')));
        EXPECT_EQ(v(s, 25 + n, 3), n == 1 ? "KEPALA KELUARGA" : "ANAK");
        EXPECT_EQ(v(s, 25 + n, 13), "IBU");
    }
    EXPECT_EQ(v(s, 37, 1), "Cetak pada hari Senin,  tanggal 02 Maret 2026 jam 09:30:15");
    EXPECT_EQ(v(s, 37, 12), "Penanggung Jawab Output data");
    EXPECT_EQ(v(s, 41, 12), "DEDI KURNIAWAN");   // the secretary, chosen in the list
    const auto log = letterLog();
    // The fatal check protects the access to log[0] below.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(db::asText(log[0][LogSurat::Nomor]), "CKK");
    EXPECT_EQ(db::asText(log[0][LogSurat::Uraian]), "Cetak KK 3202100000000001 an. ANGGOTA 1 ");
    EXPECT_EQ(db::asText(log[0][LogSurat::Kelompok]), "9");
}

TEST_F(Print, FamilyCardOfTwelveMembersSaysFullThreeTimes) {
    auto* v = card(12);
    v->c_kk_Click();
    // Twelve members against nine lines leave three over, which is the number of boxes expected.
    EXPECT_EQ(penuh().size(), 3);
    EXPECT_EQ(penuh().value(0), "Maaf, data maksimal 9 selebihnya isikan manual/dgn blanko lain.");
    office::Workbook book;
    office::Sheet* s = open(book, "KK");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Print::v(s, 20, 2), "ANGGOTA 9");
    // Row 21 is the first below the table; the tenth member must not spill into it.
    EXPECT_EQ(Print::v(s, 21, 2), "");
    EXPECT_EQ(Print::v(s, 37, 12), "");   // no responsible person unless ticked
    ASSERT_EQ(letterLog().size(), 1u);
    // The log records the size of the family, 12, and not the nine members that found a place.
    EXPECT_EQ(db::asText(letterLog()[0][LogSurat::Kelompok]), "12");
}

TEST_F(Print, WorkbookThatCannotBeMadeIsReportedAndNotLogged) {
    auto* v = card(2);
    // With these two templates gone neither the card nor the application blank can be built.
    QFile::remove(office->path("2000080201.dll"));
    QFile::remove(office->path("2000080202.dll"));
    boxes->onUnexpected = nullptr;
    v->c_kk_Click();
    EXPECT_TRUE(boxes->last().text.startsWith("Lembar kerja tidak dapat dibuat"));
    EXPECT_EQ(boxes->last().title, "Cetak KK");
    v->Command1_Click();
    EXPECT_EQ(boxes->last().title, "Blanko Permohonan KK");
    EXPECT_TRUE(letterLog().empty());
    EXPECT_TRUE(lastDocument().isEmpty());
}

TEST_F(Print, ATemplateWithoutASheetOfThePrintIsSaidAndNothingLogged) {
    auto* v = card(2);
    // The first template lacks its only sheet. The second has DEPAN but not BELAKANG, which shows
    // that one of the two sheets is not enough.
    const struct { const char* tpl; const char* sheet; const char* title; const char* said; } cases[] = {
        {"2000080201.dll", "Lain", "Cetak KK", "lembar \"KK\" tidak ada di 2000080201.dll"},
        {"2000080202.dll", "DEPAN", "Blanko Permohonan KK",
         "lembar \"DEPAN\" atau \"BELAKANG\" tidak ada di 2000080202.dll"}};
    boxes->onUnexpected = nullptr;
    for (const auto& c : cases) {
        // The replacement is a valid workbook that opens normally, so the error must come from the
        // missing sheet and not from an unreadable file.
        office::Workbook only;
        only.addSheet(QString::fromUtf8(c.sheet));
        ASSERT_TRUE(only.saveAs(office->path(c.tpl)));
        boxes->clear();
        if (QString::fromUtf8(c.tpl) == "2000080201.dll") v->c_kk_Click(); else v->Command1_Click();
        // One box in total also means that the application blank reports the missing sheet without
        // first asking about a new card.
        ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
        EXPECT_EQ(boxes->last().title, c.title);
        EXPECT_EQ(boxes->last().text, QStringLiteral("Lembar kerja tidak dapat dibuat:\r\n") + c.said);
    }
    EXPECT_TRUE(letterLog().empty());
    EXPECT_TRUE(lastDocument().isEmpty());
}

TEST_F(Print, WithoutASpreadsheetProgramTheWrittenCardIsLoggedAndTheUserTold) {
    auto* v = card(2);
    office->launcher().succeed = false;   // the desktop has no spreadsheet program
    const struct { const char* title; const char* kind; } prints[] = {
        {"Cetak KK", "CKK"}, {"Blanko Permohonan KK", "MKK"}};
    for (const auto& p : prints) {
        // Answers are taken in the order they were queued, so the one for the question goes in
        // before the one for the closing note.
        boxes->clear();
        const bool blank = QString::fromUtf8(p.kind) == "MKK";
        if (blank) boxes->push(ui::Answer::Yes);   // the application blank asks first
        boxes->push(ui::Answer::Ok);                // the note that nothing opened the workbook
        if (blank) v->Command1_Click(); else v->c_kk_Click();
        EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
        const auto& told = boxes->last();
        EXPECT_EQ(told.title, p.title);
        EXPECT_EQ(told.icon, ui::Information);
        const QString written = lastDocument();   // the launcher was asked, and said no
        ASSERT_FALSE(written.isEmpty());
        EXPECT_TRUE(QFile::exists(written));
        // The note gives the file name without its folder; the comma in the expected text marks
        // where the name ends.
        EXPECT_TRUE(told.text.contains("dibuat di " + QFileInfo(written).fileName() + ",")) << told.text.toStdString();
        EXPECT_TRUE(told.text.contains("tidak ada program lembar kerja")) << told.text.toStdString();
        // The workbook was written, so the message for a failed print must not appear.
        EXPECT_FALSE(told.text.contains("tidak dapat dibuat"));
        office::Workbook book;
        EXPECT_TRUE(book.open(written));
    }
    const auto log = letterLog();
    // Both prints are in the log although nothing opened them: what counts is the written file,
    // not the launcher's success.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(db::asText(log[0][LogSurat::Nomor]), "CKK");
    EXPECT_EQ(db::asText(log[1][LogSurat::Nomor]), "MKK");
}

TEST_F(Print, ApplicationBlank) {
    // The number carries the suffix "Baru" after its sixteen digits. The sheet shows the digits
    // alone, while the log keeps the whole text.
    auto* v = card(12, QStringLiteral("3202100000000009Baru"));
    // Yes puts the cross in row 21 and No in row 22. The other row is checked as well, so a cross
    // in both places fails.
    const struct { ui::Answer answer; int crossed, other; } cases[] = {
        {ui::Answer::Yes, 21, 22}, {ui::Answer::No, 22, 21}};
    for (const auto& c : cases) {
        boxes->clear();
        boxes->push(c.answer);
        v->Command1_Click();
        // The question is the first box; the three about a full table come after it.
        EXPECT_EQ(boxes->boxes[0].text,
                  "Apakah Membuat KK Baru?\r\nYa = Membuat KK Baru \r\nTidak = Numpang KK");
        EXPECT_EQ(penuh().size(), 3);
        office::Workbook book;
        office::Sheet* d = open(book, "DEPAN");
        office::Sheet* b = book.sheet("BELAKANG");
        ASSERT_TRUE(d && b);
        EXPECT_EQ(Print::v(d, c.crossed, 14), "X");
        EXPECT_EQ(Print::v(d, c.other, 14), "");
        EXPECT_EQ(Print::v(d, 1, 1), "PEMERINTAH KABUPATEN");
        EXPECT_EQ(Print::v(d, 1, 3), ": SUKABUMI");
        EXPECT_EQ(Print::v(d, 5, 3), ": DUSUN KRAJAN RT5 RW12");
        EXPECT_EQ(Print::v(d, 1, 14), "JAWA BARAT");
        EXPECT_EQ(Print::v(d, 2, 14), "3202100000000009");
        EXPECT_EQ(Print::v(d, 3, 14), "01");   // last two characters of the village code
        // RW 12 and RT 5 are padded to three digits in these boxes, while the address line above
        // shows them as they were entered.
        EXPECT_EQ(Print::v(d, 5, 14), "012");
        EXPECT_EQ(Print::v(d, 6, 14), "005");
        // Members start in row 10 of the front sheet, so member n stands in row 9 + n: the ninth
        // in row 18, and row 19 stays empty. The checks on rows 10 to 12 below follow the same
        // count.
        EXPECT_EQ(Print::v(d, 18, 2), "ANGGOTA 9");
        EXPECT_EQ(Print::v(d, 19, 2), "");
        EXPECT_EQ(Print::v(d, 10, 6), "1");   // the child number
        EXPECT_EQ(Print::v(d, 11, 11), "ANAK");
        EXPECT_EQ(Print::v(d, 12, 14), "3202100101800003");
        EXPECT_EQ(d->value(12, 14).typeId(), QMetaType::QString);
        EXPECT_EQ(Print::v(d, 23, 4), "KAWIN");
        EXPECT_EQ(Print::v(b, 4, 2), "SB");
        EXPECT_EQ(Print::v(b, 16, 2), "TIDAK ADA");
        EXPECT_EQ(Print::v(b, 24, 5), "IBU");
        EXPECT_EQ(Print::v(b, 30, 7), "Camat CIKEMBAR");
        EXPECT_EQ(Print::v(b, 34, 1), "02 Maret 2026");
        // "Baru" is protected.
        QString sheetPart;
        // Protection shows in the worksheet's own XML as a sheetProtection element, so the parts
        // of the package are searched directly.
        for (const QString& e : office::detail::zipEntries(lastDocument()))
            if (e.startsWith("xl/worksheets/sheet")) {
                QByteArray xml;
                office::detail::zipRead(lastDocument(), e, &xml);
                if (xml.contains("sheetProtection")) sheetPart = e;
            }
        EXPECT_EQ(sheetPart, "xl/worksheets/sheet3.xml");
    }
    const auto log = letterLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(db::asText(log[0][LogSurat::Nomor]), "MKK");
    EXPECT_EQ(db::asText(log[0][LogSurat::Uraian]),
              "Permohonan KK 3202100000000009Baru an. ANGGOTA 1 ");
    EXPECT_EQ(db::asText(log[0][LogSurat::Kelompok]), "12");
    EXPECT_EQ(common::sheetPassword(), "q7");
}

// The office's sheet password the disk cannot read: the sheet is locked with the delivered one,
// and the clerk is told so once, by the cause; once read again, the office's own is taken.
TEST_F(Print, ASheetPasswordTheDiskCannotReadIsToldAndTheDeliveredOneLocks) {
    // The office's own password is stored while the disk still works, so what follows is a failed
    // read and not a missing value.
    set->update(QString::fromUtf8(Setingan::Table), {}, {{Setingan::SandiLembar, QStringLiteral("rahasia")}});
    {
        // The failure lasts as long as this object; the end of the block makes the settings
        // readable again.
        FailingWrites disk;
        disk.failReadsOf({QString::fromUtf8(dbfile::Setting)});
        EXPECT_EQ(common::sheetPassword(), QString::fromUtf8(Setingan::SandiLembarAwal));
        // The second call fails in the same way but must stay silent, which is why a single box is
        // expected after the block.
        EXPECT_EQ(common::sheetPassword(), QString::fromUtf8(Setingan::SandiLembarAwal));
    }
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_TRUE(boxes->last().text.startsWith("Sandi lembar kerja tidak dapat dibaca; lembar dikunci dengan sandi bawaan"))
        << boxes->last().text.toStdString();
    EXPECT_TRUE(boxes->last().text.contains(db::Unreadable(QString::fromUtf8(dbfile::Setting)).message()))
        << boxes->last().text.toStdString();
    // Clearing first makes the last check cover just the read that succeeds.
    boxes->clear();
    EXPECT_EQ(common::sheetPassword(), "rahasia");
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

TEST_F(Print, BiodataOfAMemberAndOfAHead) {
    picture(office->driveC() + "/FOTO/p.png");
    auto* v = card(4);
    // Empty criteria match the whole table, so the member and the head both have the photo.
    pdd->update(Penduduk::Table, {}, {{Penduduk::FilePhoto, "p.png"}});
    // A head's sheet also lists the family: the count in row 31 and four members in rows 32 to 35.
    // That moves the photo down by four, from row 34 to row 38.
    const struct { long long row; bool head; int photoRow; } cases[] = {{2, false, 34}, {0, true, 38}};
    for (const auto& c : cases) {
        v->setCurrentIndex(c.row);
        v->PROFILe();
        EXPECT_EQ(v->currentIndex(), c.row);
        office::Workbook book;
        office::Sheet* s = open(book, "Sheet1");
        ASSERT_NE(s, nullptr);
        // The cursor counts from 0 and the names from 1, so row 2 is ANGGOTA 3.
        const QString name = QStringLiteral("ANGGOTA %1").arg(c.row + 1);
        EXPECT_EQ(Print::v(s, 1, 1), "BIO DATA " + name);
        EXPECT_EQ(Print::v(s, 2, 1), "OUTPUT DATA PADA HARI SENIN, 02 MARET 2026");
        EXPECT_TRUE(s->merges().contains(office::Range("A1:C1")));
        EXPECT_TRUE(s->merges().contains(office::Range("A2:C2")));
        EXPECT_DOUBLE_EQ(s->columnWidth(1), 30);
        EXPECT_DOUBLE_EQ(s->columnWidth(3), 50);
        EXPECT_EQ(Print::v(s, 5, 3), name);
        EXPECT_EQ(Print::v(s, 11, 3), "LAKI - LAKI");
        // The blood group was stored as an empty text, and the sheet puts these words in its
        // place.
        EXPECT_EQ(Print::v(s, 20, 3), "TIDAK TAHU");
        // The address is a single cell with line breaks inside; the later tests split C21 at the
        // same breaks.
        EXPECT_EQ(Print::v(s, 21, 3), "JL. MAWAR RT5 RW12 DUSUN KRAJAN\nDESA SUKAMAJU KEC. CIKEMBAR KAB. "
                                      "SUKABUMI\nPROP. JAWA BARAT KODE POS 43157");
        EXPECT_EQ(Print::v(s, 23, 3), " -");
        EXPECT_EQ(Print::v(s, 31, 1), c.head ? "JUMLAH ANGGOTA KELUARGA" : "");
        EXPECT_EQ(Print::v(s, 31, 3), c.head ? "4" : "");
        if (c.head) {
            for (int k = 1; k <= 4; ++k) {
                EXPECT_EQ(s->value(31 + k, 2).toInt(), k);
                EXPECT_EQ(Print::v(s, 31 + k, 3), QStringLiteral("ANGGOTA %1").arg(k));
            }
        }
        EXPECT_EQ(s->pictureCount(), 1);
        QString drawing;
        for (const QString& e : office::detail::zipEntries(lastDocument()))
            if (e.startsWith("xl/drawings/drawing")) drawing = e;
        QByteArray xml;
        ASSERT_TRUE(office::detail::zipRead(lastDocument(), drawing, &xml));
        EXPECT_TRUE(QString::fromUtf8(xml).contains(
            QRegularExpression(QStringLiteral("row>%1<").arg(c.photoRow - 1))))
            << c.photoRow;
    }
    // The biodata sheet leaves no entry in the letter log, unlike the card and the application
    // blank.
    EXPECT_TRUE(letterLog().empty());
    // Without a current row.
    boxes->onUnexpected = nullptr;
    // Without a chosen member there is nothing to print, and the user is asked to pick one first.
    v->setCurrentIndex(-1);
    v->PROFILe();
    EXPECT_EQ(boxes->last().text, "Pilih Data Dulu");
}

// The biodata sheet prints whole: the address of three lines (street, RT, RW and hamlet first)
// in a row as tall as its lines, above the blood group's row, and a long name in the title.
TEST_F(Print, BiodataPrintsTheWholeAddressAndName) {
    auto* v = card(1);
    pdd->update(Penduduk::Table, {},
                {{Penduduk::Nama, "RADEN MAS KUSUMANEGARA WIJAYAKUSUMA SASTRAWINATA"},
                 {Penduduk::Alamat, "JALAN RAYA PASAR BARU GANG MAWAR NOMOR 17"},
                 {Penduduk::Dukuh, "KRAJAN KIDUL SUKAMAJU ABADI JAYA SENT"},
                 {Penduduk::Desa, "SUKAMAJU ABADI JAYA SENTOSA MAKMURA"},
                 {Penduduk::Kecamatan, "CIKEMBAR TENGAH SEJAHTERA BERSATUAN"},
                 {Penduduk::Kabupaten, "OGAN KOMERING ULU SELATAN RAYA BARU"},
                 {Penduduk::GolDarah, "AB"}});
    // The values were changed after the first opening, so the card is opened again and v is
    // pointed at the new view.
    v = openCard("3202100000000001");
    v->setCurrentIndex(0);
    v->PROFILe();
    ASSERT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    XlsxView x(lastDocument());
    ASSERT_TRUE(x.ok);
    const QStringList lines = x.text("C21").split(u'\n');
    // The address must split into exactly three lines before the first of them is read.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("JALAN RAYA PASAR BARU GANG MAWAR NOMOR 17 RT5 RW12")) << lines[0];
    EXPECT_EQ(x.text("C20"), "AB");
    for (const char* ref : {"A1", "A2", "C5", "C20", "C21"})
        EXPECT_EQ(x.notWhole(ref), QString()) << ref << " \"" << x.text(ref) << "\"";
    // The rows around the address keep one line.
    EXPECT_DOUBLE_EQ(x.rowHeight(20), 15);
    EXPECT_DOUBLE_EQ(x.rowHeight(22), 15);
}


// Values of the longest kind the register holds, on the family card and the biodata sheet.
const QString kLongName = QStringLiteral("RADEN AYU SITI NURHALIZAH KUSUMAWARDHANI PUSPITASARI WIJAYAKUSUMA NINGRUM");
// Must stay longer than 100 characters: the parents' addresses are its first 100, and left(100)
// would return a shorter text unchanged.
const QString kLongStreet = QStringLiteral(
    "JALAN RAYA CIBADAK SUKABUMI KILOMETER 17 GANG MANGGA DUA BELAS NOMOR 145 BELAKANG PASAR INDUK "
    "KOMPLEK PERUMAHAN GRIYA ASRI BLOK C2 NOMOR 7 DEKAT MASJID AGUNG AL IKHLAS");

// A member named with 73 letters, long parents' names and a long address: on the card each
// stands whole in its table's cells, in a row as tall as its lines, the short rows keep one line,
// and the card stays on its one landscape page.
TEST_F(Print, FamilyCardPrintsLongNamesAndTheAddressWhole) {
    ASSERT_EQ(kLongName.size(), 73);
    // The returned view is not kept, because it is closed and opened again after the values have
    // changed.
    card(3);
    const std::vector<std::pair<int, QVariant>> longer = {
        {Penduduk::Nama, kLongName}, {Penduduk::GelarDepan, "DR."}, {Penduduk::GelarBelakang, "S.H., M.HUM."},
        {Penduduk::Alamat, kLongStreet}, {Penduduk::Dukuh, "KRAJAN KIDUL SUKAMAJU ABADI JAYA SENTOSA"},
        {Penduduk::Kecamatan, "CIKEMBAR TENGAH SEJAHTERA BERSATUAN"},
        {Penduduk::NamaBapak, "MUHAMMAD ABDURRAHMAN SOSRODININGRAT KUSUMAHADINATA"},
        {Penduduk::NamaIbu, "SITI AISYAH PURBANINGRUM CAKRADININGRAT WIRYOKUSUMO"}};
    // The third member keeps the short values and serves as the comparison: rows 14 and 28, that
    // is 11 + 3 and 25 + 3, must still be one line high.
    for (const char* induk : {"000001", "000002"})
        pdd->update(Penduduk::Table, db::Criteria::eq(Penduduk::NoInduk, QString::fromLatin1(induk)), longer);
    // Closing the first view makes openCard start from the changed members.
    forms::unloadAll();
    auto* v = openCard(QStringLiteral("3202100000000001"));
    v->c_kk_Click();
    ASSERT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    XlsxView x(lastDocument());
    ASSERT_TRUE(x.ok);
    EXPECT_EQ(x.text("B12"), kLongName);
    // The heading joins both titles to the name with blanks, while the table cell B12 holds the
    // bare name.
    EXPECT_EQ(x.text("D4"), ":DR. " + kLongName + " S.H., M.HUM.");
    EXPECT_TRUE(x.text("D5").endsWith(kLongStreet));
    // Covers the heading cells and the rows of both long members in the two tables: 12 and 13,
    // then 26 and 27.
    for (const char* ref : {"D4", "D5", "M4", "B12", "B13", "D12", "J26", "M26", "J27", "M27"})
        EXPECT_EQ(x.notWhole(ref), QString()) << ref << " \"" << x.text(ref).toStdString() << "\"";
    EXPECT_GT(x.rowHeight(12), 15);
    EXPECT_DOUBLE_EQ(x.rowHeight(14), 15) << "a member of a short name keeps one line";
    EXPECT_DOUBLE_EQ(x.rowHeight(28), 15);
    // Paper 9 is A4 in the spreadsheet format; fitting to 1x1 holds the sheet to one page in width
    // and in height.
    EXPECT_EQ(pageSetup(x), "paper 9 landscape, fit on 1x1");
    // An empty result means there is nothing to count; if a conversion failed, printed() has
    // already recorded it.
    if (const QByteArray pdf = printed(lastDocument()); !pdf.isEmpty()) {
        EXPECT_EQ(pages(pdf), 1);
    }
}

// The biodata sheet of a head of family with a long name, a long address of three lines and long
// parents' addresses: every value stands whole, and the sheet prints on one A4 page with the
// member's photo below the family list.
TEST_F(Print, BiodataOfALongAddressStaysOnOnePageWithThePhoto) {
    // The photo is upright with sides of 3 to 4, so a stretched picture would show in the size
    // checked at the end.
    QImage photo(300, 400, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    QDir().mkpath(office->driveC() + "/FOTO");
    ASSERT_TRUE(photo.save(office->driveC() + "/FOTO/p.png"));
    card(4);
    // The head alone gets the long values, since this is the member whose sheet also carries the
    // family list.
    pdd->update(Penduduk::Table, db::Criteria::eq(Penduduk::NoInduk, QStringLiteral("000001")),
                {{Penduduk::Nama, kLongName}, {Penduduk::GelarDepan, "DR."}, {Penduduk::GelarBelakang, "S.H."},
                 {Penduduk::FilePhoto, "p.png"}, {Penduduk::Alamat, kLongStreet},
                 {Penduduk::Dukuh, "KRAJAN KIDUL SUKAMAJU ABADI JAYA SENTOSA"},
                 {Penduduk::Desa, "SUKAMAJU ABADI JAYA SENTOSA MAKMURA"},
                 {Penduduk::Kecamatan, "CIKEMBAR TENGAH SEJAHTERA BERSATUAN"},
                 {Penduduk::Kabupaten, "OGAN KOMERING ULU SELATAN RAYA BARU"},
                 {Penduduk::Propinsi, "KEPULAUAN BANGKA BELITUNG"},
                 {Penduduk::AlamatBapak, kLongStreet.left(100)}, {Penduduk::AlamatIbu, kLongStreet.left(100)}});
    forms::unloadAll();
    auto* v = openCard(QStringLiteral("3202100000000001"));
    v->setCurrentIndex(0);
    v->PROFILe();
    ASSERT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    XlsxView x(lastDocument());
    ASSERT_TRUE(x.ok);
    // On this sheet a comma separates the name from the title after it, unlike on the family card.
    EXPECT_EQ(x.text("C5"), "DR. " + kLongName + ", S.H.");
    EXPECT_EQ(x.text("C21").split(u'\n').size(), 3);
    for (const char* ref : {"A1", "C5", "C21", "C27", "C30"})
        EXPECT_EQ(x.notWhole(ref), QString()) << ref << " \"" << x.text(ref).toStdString() << "\"";
    EXPECT_EQ(pageSetup(x), "paper 9 portrait, fit on 1x1");
    // The photo two rows below the list of four (C38), a camera's 300 x 400 pixels brought to the
    // 6 cm of a passport photo (English Metric Units: 360,000 a centimetre), its shape kept.
    QByteArray drawing;
    ASSERT_TRUE(office::detail::zipRead(lastDocument(), "xl/drawings/drawing1.xml", &drawing));
    // Columns and rows of the anchor count from 0: column 2 is C and row 37 is row 38 of the
    // sheet.
    EXPECT_TRUE(drawing.contains("<xdr:col>2</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>37</xdr:row>"))
        << drawing.toStdString();
    // The height is 6 x 360,000 = 2,160,000 and the width 2,160,000 x 300 / 400 = 1,620,000, which
    // is 4.5 cm.
    EXPECT_TRUE(drawing.contains("<xdr:ext cx=\"1620000\" cy=\"2160000\"/>")) << drawing.toStdString();
    if (const QByteArray pdf = printed(lastDocument()); !pdf.isEmpty()) {
        EXPECT_EQ(pages(pdf), 1);
        // One page alone would not show that the photo was printed, so the PDF must also contain
        // an image object.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("/Subtype\\s*/Image")).match(QString::fromLatin1(pdf)).hasMatch())
            << "the photo is on the page";
    }
}

}  // namespace
}  // namespace fam
