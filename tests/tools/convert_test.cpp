// The spreadsheet converter: the start check, the workbook choice and its "Proses" messages, the
// header list (ending at an empty header cell), "excel.cde", the mapping boxes, and the import
// of a workbook (.xlsx, and .xls where the office suite can write one) read back field by field:
// the verdicts, the count, the columns never stored, a locked register adding nothing, and the
// workbook left unchanged.

#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include <cerrno>

#include "common/Layouts.h"
#include "common/Tunggu_Sebentar.h"
#include "platform/db/Database.h"
#include "platform/office/Workbook.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Launcher.h"
#include "platform/ui/FileLists.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/DiskRefusal.h"
#include "support/TempOffice.h"
#include "tools/convert/FRM_DEPAN.h"
#include "tools/convert/Konversi.h"
#include "tools/convert/frm_cekdt.h"
#include "tools/convert/frm_pilihan1.h"

namespace {

using convert::FRM_DEPAN;
using convert::frm_cekdt;
using convert::frm_pilihan1;
namespace P = Penduduk;

// Sixteen digits, given to rows 2 and 5 of the fixture's first sheet: row 2 is stored with it, and
// row 5 must be refused as its double although the register did not hold the number before the
// import.
const QString kNik2 = QStringLiteral("3302155708800001");
// One letter over the 100 that the import allows in a name, so the refusal in row 4 sits exactly
// on the limit and its message must say 101.
const QString kLong = QString(101, u'N');

class Convert : public OfficeTest {
protected:
    // The base SetUp must run first, since the temporary office it prepares is what the rest
    // opens. The tests then count from exactly one resident, 000050: two rows added make 3, one
    // makes 2, a failed import leaves 1.
    void SetUp() override {
        OfficeTest::SetUp();
        auto st = office->open(dbfile::Setting);
        // Register numbers are six digits wide here. The padding tests rest on this: the number
        // cell 1 is stored as 000001, and both the text "60" and the number 60 become 000060.
        st->update(QString::fromLatin1(Setingan::Table), {}, {{Setingan::DigitInduk, 6}});
        auto pd = office->open(dbfile::Penduduk);
        pd->remove(QString::fromLatin1(P::Table), {});
        // A resident the register holds already.
        std::vector<QVariant> r(P::FieldCount);
        // One number fills both the record code and the register number, as the import does for
        // new residents. The fields not set here stay null.
        r[P::KodeRekam] = r[P::NoInduk] = QStringLiteral("000050");
        r[P::KTP] = QStringLiteral("3302000000000050");
        r[P::Nama] = QStringLiteral("WARGA LAMA");
        pd->insert(QString::fromLatin1(P::Table), r);
        // The header list's keys begin with the time of day, so the clock is pinned: 14:05:09
        // gives keys that start with 140509.
        office->clock().set(QDateTime(QDate(2012, 5, 17), QTime(14, 5, 9)));
    }

    QString data() const { return office->dir() + QStringLiteral("/data"); }

    // The fixture: sheet "Penduduk" (rows 2-5 read, an empty column A in row 6, rows 7-8
    // beyond it) and sheet "Lain" (the refusals).
    QString writeFixture(const QString& name) const {
        // Builds both sheets, saves them under data() and returns the full path. The expected
        // messages quote row numbers, register numbers and cell texts from here, so moving a row
        // or changing a value means changing expectPendudukSheet, expectFirstResident and the list
        // in the refused rows test as well.
        QDir().mkpath(data());
        office::Workbook book;
        office::Sheet* s = book.addSheet(QStringLiteral("Penduduk"));
        const auto& map = convert::columns();
        // All 42 header cells get a "KOP" text first, and the loop after it overwrites those that
        // the mapping knows. Columns outside the mapping keep the "KOP" text, so row 1 has no gap
        // and the header list runs to 42 instead of ending early.
        for (int c = 1; c <= 42; ++c) s->setText(1, c, QStringLiteral("KOP ") + convert::columnLetter(c));
        for (const convert::Column& c : map) s->setText(1, c.column, QString::fromUtf8(c.label));
        // Row 2: every column filled; column A the number 1.
        s->setNumber(2, 1, 1);
        s->setText(2, 2, kNik2);
        // Twelve digits in a number cell: short enough to keep every digit, so it is accepted and
        // stored as the text 330215010101. The second sheet holds the 16-digit case that is
        // refused.
        s->setNumber(2, 3, 330215010101);
        s->setNumber(2, 4, 1);
        s->setText(2, 5, QStringLiteral("SITI AMINAH"));
        s->setText(2, 6, QStringLiteral("DR"));
        s->setText(2, 7, QStringLiteral("SH"));
        s->setText(2, 8, QStringLiteral("CILACAP"));
        // A true date cell. Column 40 of this row gives its date as text instead, "01-02-2010",
        // which must be read day first, as 1 February 2010. Between them they cover both ways a
        // date can arrive.
        s->setDate(2, 9, QDate(1980, 8, 17));
        s->setText(2, 10, QStringLiteral("P"));
        s->setText(2, 11, QStringLiteral("O"));
        s->setText(2, 12, QStringLiteral("AKTE-L"));
        s->setText(2, 13, QStringLiteral("ISLAM"));
        s->setText(2, 14, QStringLiteral("KAWIN"));
        s->setText(2, 15, QStringLiteral("STATUS-O"));
        const char* const address[] = {"JL. MELATI 4", "001", "002", "KRAJAN", "SUKAMAJU", "CIBEBER",
                                       "CIANJUR", "JAWA BARAT", "43262", "SMA"};
        // Columns 16 to 25 take address[0] to address[9], so column 16 gets the street and column
        // 25 gets "SMA". expectFirstResident walks the same ten values from Alamat to Pendidikan,
        // which ties column order to field order.
        for (int c = 16; c <= 25; ++c) s->setText(2, c, QString::fromLatin1(address[c - 16]));
        s->setText(2, 26, QStringLiteral("SEKOLAH-Z"));
        s->setText(2, 27, QStringLiteral("PETANI"));
        s->setText(2, 28, QStringLiteral("KERJA-AB"));
        s->setText(2, 29, QStringLiteral("WNI"));
        s->setText(2, 30, QStringLiteral("SUNDA"));
        s->setText(2, 31, QStringLiteral("-"));
        s->setText(2, 32, QStringLiteral("AHMAD"));
        s->setText(2, 33, QStringLiteral("3302150101500001"));
        s->setText(2, 34, QStringLiteral("FATIMAH"));
        s->setText(2, 35, QStringLiteral("3302154101550001"));
        s->setNumber(2, 36, 2);
        s->setText(2, 37, QStringLiteral("foto"));
        s->setText(2, 38, QStringLiteral("000001"));
        s->setText(2, 39, QStringLiteral("ttd000001"));
        s->setText(2, 40, QStringLiteral("01-02-2010"));
        // A number cell for a field stored as text: it must come back as "3", without decimals.
        s->setNumber(2, 41, 3);
        s->setText(2, 42, QStringLiteral("LEWAT-AP"));
        // Row 3: a NIK as a number cell of 12 digits, a date that is no date.
        s->setText(3, 1, QStringLiteral("000002"));
        s->setNumber(3, 2, 330215570880);
        s->setText(3, 5, QStringLiteral("BUDI"));
        // 31 February has the shape of a date but is none. The row is still imported, with the
        // field left null and a note in the report.
        s->setText(3, 9, QStringLiteral("31-02-1990"));
        // Row 4: a name too long for its field. Row 5: the NIK of row 2 again.
        s->setText(4, 1, QStringLiteral("000003"));
        s->setText(4, 5, kLong);
        s->setText(5, 1, QStringLiteral("000004"));
        s->setText(5, 2, kNik2);
        s->setText(5, 5, QStringLiteral("KEMBAR NIK"));
        // Row 6: column A empty; rows 7 and 8 are never read.
        s->setText(6, 5, QStringLiteral("BARIS KOSONG"));
        // These rows would be importable on their own. The empty column A in row 6 ends the
        // reading, which is why the report speaks of 4 rows (2 to 5) and neither 000007 nor 000008
        // may turn up in the register.
        s->setText(7, 1, QStringLiteral("000007"));
        s->setText(7, 5, QStringLiteral("TIDAK DIBACA"));
        s->setText(8, 1, QStringLiteral("000008"));

        // Only A1 has a header on this sheet. importThrough allows a single message box, so the
        // test that imports this sheet also shows that empty header cells do not raise the
        // question about wrong headers.
        office::Sheet* l = book.addSheet(QStringLiteral("Lain"));
        l->setText(1, 1, QStringLiteral("No.Induk Desa"));
        l->setText(2, 1, QStringLiteral("000050"));   // in the register already
        // Takes number 000060 but is refused for its NIK. Row 4 then claims the same number and is
        // accepted, so a refused row must not reserve its register number.
        l->setText(3, 1, QStringLiteral("000060"));
        // A double still holds this value exactly, being below 2^53, but spreadsheets keep 15
        // significant digits in a number cell. The import therefore refuses by length instead of
        // storing a NIK whose last digit may have been lost.
        l->setNumber(3, 2, 3302155708800001.0);        // 16 digits as a number
        l->setText(4, 1, QStringLiteral("60"));        // padded to 000060
        l->setText(4, 5, QStringLiteral("ENAM PULUH"));
        l->setText(5, 1, QStringLiteral("000061"));
        l->setNumber(5, 3, 3302150101010001.0);        // a card number of 16 digits
        // Padded to 000060 before the comparison, so it collides with row 4 and not with the
        // refused row 3. The report still quotes the cell as written: "Baris 6 (60)".
        l->setNumber(6, 1, 60);                        // the number of row 4 again
        l->setText(7, 1, QStringLiteral("000070"));
        l->setText(7, 2, QStringLiteral("3302000000000050"));   // the NIK of the resident held
        const QString path = data() + u'/' + name;
        // EXPECT and not ASSERT: a fatal assertion returns without a value, so it cannot stand in
        // a function that returns a path.
        EXPECT_TRUE(book.saveAs(path));
        return path;
    }

    // The fixture as an old .xls, written by the office suite; empty when there is none.
    QString writeXlsFixture() const {
        // Writes the .xlsx fixture, has the office suite convert it, and returns the path of the
        // result. The path is empty when no suite is found or it left no file, and the caller then
        // skips its test.
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (soffice.isEmpty()) return {};
        const QString xlsx = writeFixture(QStringLiteral("sumber.xlsx"));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Home and profile both lie inside the temporary office. Without a profile of its own, the
        // suite could hand the job to an instance already running for the user, or touch that
        // user's settings.
        env.insert(QStringLiteral("HOME"), office->dir() + QStringLiteral("/home"));
        p.setProcessEnvironment(env);
        p.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + office->dir() + QStringLiteral("/lo"),
                          QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                          QStringLiteral("xls:MS Excel 97"), QStringLiteral("--outdir"), data(), xlsx});
        // Three minutes at most, as a first start has to build the profile. The exit code is not
        // looked at: whether sumber.xls exists decides the outcome.
        if (!p.waitForFinished(180000)) p.kill();
        // The source goes away so that the folder offers just the old format to the forms.
        QFile::remove(xlsx);
        const QString xls = data() + QStringLiteral("/sumber.xls");
        if (!QFile::exists(xls)) return {};
        // The capital extension makes the file list and the reader prove that they take .XLS as
        // well as .xls.
        QFile::rename(xls, data() + QStringLiteral("/Warga.XLS"));
        return data() + QStringLiteral("/Warga.XLS");
    }

    // Hashes the contents, so "unchanged" in these tests means the same bytes, whatever the file's
    // times say.
    static QByteArray hashOf(const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }

    // Shows the start check, which opens the workbook choice by itself when the resident database
    // is there, and returns that choice form. When the check refuses, the failure is recorded and
    // the result is null.
    FRM_DEPAN* start() {
        forms::get<frm_cekdt>()->show();
        auto* f = forms::find<FRM_DEPAN>();
        EXPECT_TRUE(f);
        return f;
    }

    // Chooses the file in the workbook choice and presses "Proses".
    void proses(FRM_DEPAN* f, const QString& file, const QString& sheet) {
        // The folder comes first, because the name is then picked from that folder's list. The
        // refresh reads the folder again: in the choice test, warga.xlsx is written after Dir1
        // already stands on data(), so the old list would not have it.
        f->Dir1->setPath(QFileInfo(file).absolutePath());
        f->File1->refresh();
        EXPECT_TRUE(f->File1->setFileName(QFileInfo(file).fileName())) << file.toStdString();
        f->Text1->setText(sheet);
        f->Command1_Click();
    }

    // Asks the register anew on each call, sorted by register number, so a count taken after an
    // import shows what is stored and not what a form remembers.
    db::Rows residents() const {
        return office->open(dbfile::Penduduk)
            ->select(QString::fromLatin1(P::Table), {}, {{P::NoInduk}});
    }
    // Looks through the whole register, which holds few rows here. The row is copied into the
    // result, so it stays valid after the list it came from is gone.
    std::optional<db::Row> resident(const QString& induk) const {
        for (const db::Row& r : residents())
            if (r[P::NoInduk].toString() == induk) return r;
        return std::nullopt;
    }
    // The headers that "Proses" stored. They live in the same database file as the residents,
    // which matters for the tests that lock that file or make its writes fail.
    db::Rows headerList() const {
        return office->open(dbfile::Penduduk)->select(QString::fromLatin1(TemplateKelahiran::Table));
    }

    // Imports `file`'s sheet through the forms and returns the end message.
    QString importThrough(const QString& file, const QString& sheet) {
        // Goes from the start check to the end of the import. It also requires what a normal run
        // must show: the mapping form came up, the program ended, the wait window is gone, and
        // exactly one message box appeared.
        FRM_DEPAN* f = start();
        proses(f, file, sheet);
        auto* m = forms::find<frm_pilihan1>();
        EXPECT_TRUE(m && m->isVisible());
        if (!m) return {};
        // Counted just before the import, so boxes shown earlier do not matter. A header question
        // ahead of the report would make two new boxes and fail the check.
        const size_t before = office->dialogs().boxes.size();
        m->Command1_Click();
        EXPECT_TRUE(ui::programEnded());
        EXPECT_FALSE(forms::find<Tunggu_Sebentar>());
        EXPECT_EQ(office->dialogs().boxes.size(), before + 1);
        return office->dialogs().boxes.empty() ? QString() : office->dialogs().last().text;
    }

    // Row 2 of the fixture, read back field by field.
    void expectFirstResident() {
        // A fatal check leaves this helper but not the test that called it; the failure is
        // recorded all the same.
        const std::optional<db::Row> r = resident(QStringLiteral("000001"));
        ASSERT_TRUE(r);
        // Starts with every field null, and the lines below fill in what the row should give. A
        // field left null here is expected to be empty in the register, so a value landing in the
        // wrong field is caught too.
        std::vector<QVariant> want(P::FieldCount);
        want[P::KodeRekam] = want[P::NoInduk] = QStringLiteral("000001");
        want[P::KTP] = kNik2;
        want[P::NoKK] = QStringLiteral("330215010101");
        want[P::UrutKK] = QStringLiteral("1");
        want[P::Nama] = QStringLiteral("SITI AMINAH");
        want[P::GelarDepan] = QStringLiteral("DR");
        want[P::GelarBelakang] = QStringLiteral("SH");
        want[P::TempatLahir] = QStringLiteral("CILACAP");
        want[P::TanggalLahir] = QDate(1980, 8, 17);
        want[P::JenisKelamin] = QStringLiteral("P");
        want[P::GolDarah] = QStringLiteral("O");
        want[P::Agama] = QStringLiteral("ISLAM");
        want[P::Status] = QStringLiteral("KAWIN");
        const char* const address[] = {"JL. MELATI 4", "001", "002", "KRAJAN", "SUKAMAJU", "CIBEBER",
                                       "CIANJUR", "JAWA BARAT", "43262", "SMA"};
        // P::Alamat to P::Pendidikan must stay ten consecutive fields in this order, matching
        // columns 16 to 25. Inserting a field between them would shift the index and compare the
        // wrong texts.
        for (int f = P::Alamat; f <= P::Pendidikan; ++f) want[f] = QString::fromLatin1(address[f - P::Alamat]);
        want[P::Pekerjaan] = QStringLiteral("PETANI");
        want[P::Kewargaan] = QStringLiteral("WNI");
        want[P::Suku] = QStringLiteral("SUNDA");
        want[P::KelainanKhusus] = QStringLiteral("-");
        want[P::NamaBapak] = QStringLiteral("AHMAD");
        want[P::NoKTPBapak] = QStringLiteral("3302150101500001");
        want[P::NamaIbu] = QStringLiteral("FATIMAH");
        want[P::NIKIbu] = QStringLiteral("3302154101550001");
        want[P::PosisiDalamKK] = 2LL;
        want[P::FolderPhotoDanTTD] = QStringLiteral("foto");
        want[P::FilePhoto] = QStringLiteral("000001");
        want[P::TglMasukDs] = QDate(2010, 2, 1);
        want[P::FileTTD] = QStringLiteral("ttd000001");
        want[P::AnakYangKe] = QStringLiteral("3");
        // Runs over the whole record. Filled fields are compared as text, so the type a column is
        // stored in does not decide the result; unfilled ones may be null or an empty text.
        for (int f = 0; f < P::FieldCount; ++f) {
            const QVariant got = (*r)[f];
            if (want[f].isNull()) {
                EXPECT_TRUE(got.isNull() || got.toString().isEmpty()) << "field " << f << ": " << got.toString().toStdString();
            } else {
                EXPECT_EQ(db::asText(got), db::asText(want[f])) << "field " << f;
            }
        }
        // Never stored: L, O, Z, AB and the column after AO, whatever field they might reach.
        for (const QVariant& v : r->values())
            for (const char* s : {"AKTE-L", "STATUS-O", "SEKOLAH-Z", "KERJA-AB", "LEWAT-AP"})
                EXPECT_NE(v.toString(), QString::fromLatin1(s));
    }

    // The outcome of the "Penduduk" sheet, the same for both file formats. Rows 2 and 3 are added,
    // row 3 with a note on its date, and rows 4 and 5 are refused, which makes "2 ... dari 4". The
    // messages are searched for one by one, so the text around them may change.
    void expectPendudukSheet(const QString& message) {
        EXPECT_TRUE(message.startsWith(QStringLiteral("2 data penduduk ditambahkan ke data Rukama dari 4 baris."))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("Baris 4 (000003): Nama terlalu panjang (101 huruf, paling banyak 100)"))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("Baris 5 (000004): NIK ") + kNik2 + QStringLiteral(" sama dengan baris 2"))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("Baris 3 (000002): Tanggal Lahir \"31-02-1990\" tidak terbaca sebagai tanggal, dikosongkan"))) << message.toStdString();
        EXPECT_EQ(residents().size(), 3u);   // the resident held and two new ones
        expectFirstResident();
        const std::optional<db::Row> budi = resident(QStringLiteral("000002"));
        ASSERT_TRUE(budi);
        EXPECT_EQ(db::asText((*budi)[P::KTP]), "330215570880");
        EXPECT_TRUE((*budi)[P::TanggalLahir].isNull());
        EXPECT_EQ(db::asText((*budi)[P::Nama]), "BUDI");
        EXPECT_FALSE(resident(QStringLiteral("000003")));
        EXPECT_FALSE(resident(QStringLiteral("000004")));
        EXPECT_FALSE(resident(QStringLiteral("000007")));
        EXPECT_FALSE(resident(QStringLiteral("000008")));
    }
};

TEST_F(Convert, WithoutTheResidentDatabaseTheStartCheckWarnsAndEnds) {
    // The file must be gone before the form is shown, since showing it runs the check. The check
    // then has to end the program without opening the workbook choice.
    ASSERT_TRUE(QFile::remove(office->path(QString::fromUtf8(dbfile::Penduduk))));
    forms::get<frm_cekdt>()->show();
    ASSERT_EQ(office->dialogs().boxes.size(), 1u);
    const auto& box = office->dialogs().last();
    EXPECT_EQ(box.title, "PEMBERI TAHUAAAAN......!!!!");
    EXPECT_EQ(box.icon, ui::Exclamation);
    const QStringList lines = box.text.split(u'\n');
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[0], "Letakan file ini ke folder Program Rukama berada");
    EXPECT_TRUE(lines[2].isEmpty());
    EXPECT_EQ(lines[6], "pada kolom 1 [A] adalah nomor induk desa [usahakan 6 digit contoh 000001] ");
    EXPECT_EQ(lines[9], "Info lebih lengkap baca Konventer excel.pdf atau hubungi programer");
    EXPECT_TRUE(ui::programEnded());
    EXPECT_FALSE(forms::find<FRM_DEPAN>());
}

TEST_F(Convert, TheWorkbookChoiceListsWorkbooksAndProsesAsksForFileAndSheet) {
    QDir().mkpath(data());
    // None of these files is a real workbook, so the listing is shown to go by the extension
    // alone, in whatever case. Their false content serves again below, where a.xls is chosen and
    // cannot be read.
    for (const char* n : {"a.xls", "B.XLSX", "c.Xls", "catatan.doc", "d.csv"}) {
        QFile f(data() + u'/' + QString::fromLatin1(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("bukan excel");
    }
    FRM_DEPAN* f = start();
    ASSERT_TRUE(f);
    EXPECT_FALSE(forms::find<frm_cekdt>());
    EXPECT_EQ(f->caption(), "Konventer Rukama");
    EXPECT_EQ(f->Text1->text(), "Penduduk");
    // Both paths are resolved first, so a temporary folder reached through a symbolic link still
    // compares equal.
    EXPECT_EQ(QFileInfo(f->Dir1->path()).canonicalFilePath(), QFileInfo(office->programDir()).canonicalFilePath());
    EXPECT_EQ(f->Command2->toolTip(), "Susunan File Excel yang dijadikan patokan");
    f->Dir1->setPath(data());
    EXPECT_EQ(f->File1->fileNames(), (QStringList{"a.xls", "B.XLSX", "c.Xls"}));

    // No file chosen; a file without a sheet name; a sheet name of blanks; a file that is no
    // workbook; a sheet the workbook lacks.
    f->Command1_Click();
    ASSERT_EQ(office->dialogs().boxes.size(), 1u);
    EXPECT_EQ(office->dialogs().last().text, "Pilih File Excel");
    EXPECT_EQ(office->dialogs().last().icon, ui::Critical);
    EXPECT_TRUE(office->dialogs().last().title.isEmpty());

    ASSERT_TRUE(f->File1->setFileName("a.xls"));
    f->Text1->clear();
    f->Command1_Click();
    // The message quotes the file name in capitals, although the file is a.xls.
    EXPECT_EQ(office->dialogs().last().text, "Isikan Dulu nama Sheet / lembar kerja dari file 'A.XLS'");
    EXPECT_EQ(office->dialogs().last().buttons, ui::OK);

    f->Text1->setText("Penduduk");
    f->Command1_Click();
    EXPECT_TRUE(office->dialogs().last().text.startsWith("File " + data() + "/a.xls tidak dapat dibaca sebagai file Excel"))
        << office->dialogs().last().text.toStdString();
    EXPECT_FALSE(forms::find<frm_pilihan1>()) << "no mapping without a workbook";

    const QString book = writeFixture("warga.xlsx");
    // Blanks are not the same as no name: they pass the check for an empty field, are trimmed, and
    // fail only when the sheet is looked up, so the message quotes an empty name.
    proses(f, book, "   ");
    EXPECT_EQ(office->dialogs().last().text, "Sheet '' tidak ada pada file " + book);
    proses(f, book, "Rekap");
    EXPECT_EQ(office->dialogs().last().text, "Sheet 'Rekap' tidak ada pada file " + book);
    EXPECT_FALSE(forms::find<frm_pilihan1>());
    // One box for each of the five refused presses. The header list is still empty afterwards, so
    // "Proses" writes nothing until both the workbook and the sheet have been found.
    EXPECT_EQ(office->dialogs().boxes.size(), 5u);
    EXPECT_TRUE(headerList().empty());
    EXPECT_FALSE(ui::programEnded());
}

TEST_F(Convert, ProsesKeepsTheHeadersUpToAnEmptyCellAndTheMappingShowsTheSheetsHeaders) {
    QDir().mkpath(data());
    office::Workbook wb;
    office::Sheet* s = wb.addSheet("Penduduk");
    s->setText(1, 1, "Nomor Induk");
    // A number as a header, which must be kept as the text "2012". Column 3 is left out on
    // purpose: the header list ends there with 2 entries, while the mapping boxes still show
    // columns 4 and 5.
    s->setNumber(1, 2, 2012);
    s->setText(1, 4, "Urut");
    s->setText(1, 5, "Nama Lengkap");
    const QString book = data() + "/kop.xlsx";
    ASSERT_TRUE(wb.saveAs(book));
    const QByteArray before = hashOf(book);
    const QString conExcel = office->path("ConExcel.mdb");

    // The file excel.cde decides whether "Proses" makes ConExcel.mdb: with the marker there is no
    // work copy, without it there is one.
    struct Case {
        bool marker;
        bool workCopy;
    } cases[] = {{true, false}, {false, true}};
    for (const Case& c : cases) {
        // Removed before each pass, so its presence after "Proses" speaks for that pass alone.
        QFile::remove(conExcel);
        if (c.marker) {
            // Created and left empty; its being there is what counts. The file closes at the end
            // of this block, before the forms start.
            QFile m(office->path("excel.cde"));
            ASSERT_TRUE(m.open(QIODevice::WriteOnly));
        } else {
            QFile::remove(office->path("excel.cde"));
        }
        FRM_DEPAN* f = start();
        // The blanks around the sheet name must be trimmed, both to find the sheet and for the
        // name that the mapping form carries on.
        proses(f, book, "  Penduduk ");
        EXPECT_EQ(QFile::exists(conExcel), c.workCopy) << "excel.cde " << c.marker;

        const db::Rows headers = headerList();
        ASSERT_EQ(headers.size(), 2u);
        // The key is the time, 140509, followed by a counter of seven digits that starts at 1. The
        // second pass expects the same keys, so closing the mapping form has to empty the list and
        // the count has to begin again.
        EXPECT_EQ(headers[0][TemplateKelahiran::Kunci].toString(), "1405090000001");
        EXPECT_EQ(headers[0][TemplateKelahiran::Kop].toString(), "Nomor Induk");
        EXPECT_EQ(headers[1][TemplateKelahiran::Kunci].toString(), "1405090000002");
        EXPECT_EQ(headers[1][TemplateKelahiran::Kop].toString(), "2012");

        auto* m = forms::find<frm_pilihan1>();
        ASSERT_TRUE(m);
        EXPECT_EQ(m->caption(), "Minimal Data yang harus ada");
        EXPECT_EQ(m->sheet(), "Penduduk");
        ASSERT_EQ(m->Combo.size(), 37u);
        EXPECT_EQ(m->Combo[0]->objectName(), "Combo1");
        EXPECT_EQ(m->Combo[0]->currentText(), "Nomor Induk");
        EXPECT_EQ(m->Combo[1]->currentText(), "2012");
        // The boxes follow the columns of the sheet, not the stored list: column C is empty, so
        // its box is empty, and the next box shows "Urut" from column D.
        EXPECT_EQ(m->Combo[2]->currentText(), "");
        EXPECT_EQ(m->Combo[3]->currentText(), "Urut");
        EXPECT_EQ(m->Combo[4]->currentText(), "Nama Lengkap");
        EXPECT_FALSE(m->Combo[4]->isEnabled());
        EXPECT_EQ(m->Labels[19]->text(), "Kabupaten ");
        EXPECT_EQ(m->Labels[36]->text(), "Anak yang ke");

        // Closed with its close box: the header list is emptied, the choice is in front.
        EXPECT_TRUE(m->unload(ui::UnloadMode::ControlMenu));
        EXPECT_TRUE(headerList().empty());
        EXPECT_EQ(ui::ActiveForm::current(), f);
        EXPECT_FALSE(ui::programEnded());
        // Clears the workbook choice too, so that the second pass starts from the start check with
        // fresh forms.
        forms::unloadAll();
    }
    EXPECT_EQ(hashOf(book), before);
    EXPECT_TRUE(office->dialogs().boxes.empty()) << office->dialogs().describe().toStdString();
}

TEST_F(Convert, AnXlsxImportsRowByRowWithAVerdictForEachAndTheWorkbookUnchanged) {
    const QString book = writeFixture("warga.xlsx");
    const QByteArray before = hashOf(book);
    QFile marker(office->path("excel.cde"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.write("1");
    // Closed before it is hashed; otherwise the byte just written could still be in the buffer and
    // the two hashes would differ.
    marker.close();
    const QByteArray markerBefore = hashOf(office->path("excel.cde"));

    const QString message = importThrough(book, "Penduduk");
    expectPendudukSheet(message);
    EXPECT_EQ(office->dialogs().last().icon, ui::Exclamation);
    EXPECT_EQ(office->dialogs().last().title, "Minimal Data yang harus ada");
    // The import leaves the header list in place (42 headers up to the first empty one).
    EXPECT_EQ(headerList().size(), 42u);
    EXPECT_EQ(hashOf(book), before);
    EXPECT_EQ(hashOf(office->path("excel.cde")), markerBefore);
    EXPECT_FALSE(QFile::exists(office->path("ConExcel.mdb")));
}

TEST_F(Convert, RefusedRowsOfASheetAndTheRegisterNumbersPadded) {
    const QString book = writeFixture("warga.xlsx");
    // The sheet is called "Lain" in the workbook; the lower case shows that its name is found
    // regardless of case.
    const QString message = importThrough(book, "lain");
    EXPECT_TRUE(message.startsWith("1 data penduduk ditambahkan ke data Rukama dari 6 baris.")) << message.toStdString();
    // Five refusals, one for each row but row 4. They cover a number already in the register, a
    // NIK and a card number too long for a number cell, a number repeated within the sheet, and a
    // NIK held by another resident.
    const QStringList expected = {
        "Baris 2 (000050): No. Induk 000050 sudah dipakai oleh WARGA LAMA",
        "Baris 3 (000060): NIK/No.KTP ditulis sebagai angka lebih dari 15 digit (digit terakhir hilang); tulis sebagai teks",
        "Baris 5 (000061): No. KK ditulis sebagai angka lebih dari 15 digit (digit terakhir hilang); tulis sebagai teks",
        "Baris 6 (60): No. Induk 000060 sama dengan baris 4",
        "Baris 7 (000070): NIK 3302000000000050 sudah dipakai oleh WARGA LAMA",
    };
    for (const QString& line : expected) EXPECT_TRUE(message.contains(line)) << line.toStdString() << "\n" << message.toStdString();
    ASSERT_EQ(residents().size(), 2u);
    const std::optional<db::Row> r = resident("000060");
    ASSERT_TRUE(r);
    EXPECT_EQ((*r)[P::KodeRekam].toString(), "000060");
    EXPECT_EQ((*r)[P::Nama].toString(), "ENAM PULUH");
}

// Values go in by position: a sheet whose headers name other columns is said first, and the
// clerk may stop; going on, a name where the NIK belongs is refused, not stored as the NIK.
TEST_F(Convert, HeadersOutOfTheLayoutAreSaidFirstAndNonDigitNumbersRefused) {
    QDir().mkpath(data());
    office::Workbook wb;
    office::Sheet* s = wb.addSheet(QStringLiteral("Tukar"));
    // Starts from the right layout, so that the cells changed below are the only differences the
    // question can name.
    for (const convert::Column& c : convert::columns()) s->setText(1, c.column, QString::fromUtf8(c.label));
    s->setText(1, 2, QStringLiteral("Nama"));         // B and E swapped
    s->setText(1, 5, QStringLiteral(" nik/no.ktp "));
    s->setText(1, 3, QStringLiteral("NO.  kk"));      // case and blanks aside, the same: not said
    // The name stands in column B, where the NIK is expected, and the NIK in column E. The import
    // goes by position and must refuse "SITI AMINAH" as a NIK. Rows 3 and 4 have B and E in their
    // proper places, so row 3 fails on the dash alone and row 4 is stored.
    s->setText(2, 1, QStringLiteral("000080"));
    s->setText(2, 2, QStringLiteral("SITI AMINAH"));
    s->setText(2, 5, QStringLiteral("3302155708800009"));
    s->setText(3, 1, QStringLiteral("000081"));
    s->setText(3, 2, QStringLiteral("3302155708800010"));
    s->setText(3, 3, QStringLiteral("3302-15"));
    s->setText(3, 5, QStringLiteral("BUDI"));
    s->setText(4, 1, QStringLiteral("000082"));
    s->setText(4, 2, QStringLiteral("3302155708800011"));
    s->setText(4, 5, QStringLiteral("ANI"));
    const QString book = data() + QStringLiteral("/tukar.xlsx");
    ASSERT_TRUE(wb.saveAs(book));
    const QString question =
        "Judul kolom berikut tidak sesuai dengan susunan data yang diharapkan:\n"
        "Kolom B: \"Nama\", seharusnya \"NIK/No.KTP\"\n"
        "Kolom E: \"nik/no.ktp\", seharusnya \"Nama\"\n\n"
        "Data dimasukkan menurut letak kolomnya. Tetap dilanjutkan?";

    // Stopped: nothing written, the mapping form stays.
    FRM_DEPAN* f = start();
    proses(f, book, "Tukar");
    auto* m = forms::find<frm_pilihan1>();
    ASSERT_TRUE(m && m->isVisible());
    office->dialogs().clear();
    // The answer is queued before the press, because the scripted dialog takes it the moment the
    // question is asked.
    office->dialogs().push(ui::Answer::No);
    m->Command1_Click();
    ASSERT_EQ(office->dialogs().boxes.size(), 1u) << office->dialogs().describe().toStdString();
    EXPECT_EQ(office->dialogs().last().text, question);
    // The low three bits name the set of buttons; masking leaves out the icon and any other flags
    // combined with it.
    EXPECT_EQ(office->dialogs().last().buttons & 7, int(ui::YesNo));
    EXPECT_FALSE(ui::programEnded());
    EXPECT_EQ(residents().size(), 1u);

    // Gone on: the rows with a name as NIK or a card number with a dash are refused by row.
    office->dialogs().clear();
    office->dialogs().push(ui::Answer::Yes);
    // The same form is pressed a second time, which works because "No" left it open and the
    // program running. Two boxes follow: the question again, then the report.
    m->Command1_Click();
    ASSERT_EQ(office->dialogs().boxes.size(), 2u) << office->dialogs().describe().toStdString();
    const QString report = office->dialogs().last().text;
    EXPECT_TRUE(report.startsWith("1 data penduduk ditambahkan ke data Rukama dari 3 baris.")) << report.toStdString();
    EXPECT_TRUE(report.contains("Baris 2 (000080): NIK/No.KTP hanya boleh berisi angka, paling banyak 16 angka "
                                "(tertulis \"SITI AMINAH\")")) << report.toStdString();
    EXPECT_TRUE(report.contains("Baris 3 (000081): No. KK hanya boleh berisi angka, paling banyak 16 angka "
                                "(tertulis \"3302-15\")")) << report.toStdString();
    EXPECT_FALSE(resident("000080"));
    EXPECT_FALSE(resident("000081"));
    ASSERT_TRUE(resident("000082"));
    EXPECT_EQ(db::asText((*resident("000082"))[P::KTP]), "3302155708800011");
}

// Picture folders and names lead nowhere outside the office: a folder elsewhere on the machine or
// above the program folder (also one that climbs within drive D:), on a drive the office does not
// have (named so), and a name that is a path, are not stored, and the report says so by row; the
// pictures go with a folder not stored, for a name alone would point into the photo folder of the
// settings; the row itself comes, with what it may keep. Drive D: beside drive C: is the office's
// own: D:\FOTO is stored as C:\FOTO is.
TEST_F(Convert, PictureFoldersOutsideTheOfficeAndPathNamesAreNotStored) {
    const QString outside = office->dir() + QStringLiteral("/luar");
    // This folder stands for drive D: of the office. No folder is made for E:, so a path on E: is
    // reported as a missing drive and not as lying outside.
    ASSERT_TRUE(QDir().mkpath(office->dir() + QStringLiteral("/drive_d")));
    // One row of the sheet and what must become of it. A case's place in the list fixes the row
    // number in its note: the first case is row 2, so 000095, the sixth, is "Baris 7".
    struct Case {
        const char* induk;
        QString folder, photo, sign;
        QString storedFolder, storedPhoto, storedSign;   // what the register keeps
        QString note;                                    // the report's line; empty: none
    };
    // A name that is refused for itself gets its own note; a good name lost along with its folder
    // is listed after "bersama". In 000093 the photo c:x3.jpg has its own note, so the folder's
    // note takes along just "foto budi.jpg".
    const Case cases[] = {
        {"000090", "C:\\FOTO", "x3.jpg", "x3T.jpg", "C:\\FOTO", "x3.jpg", "x3T.jpg", ""},
        {"000091", outside, "x3.jpg", "", "", "", "",
         "Baris 3 (000091): Folder Foto: folder " + outside + " di luar folder kantor, dikosongkan bersama File Photo x3.jpg"},
        {"000092", "..\\..\\..", "..\\..\\..\\x", "a/b.jpg", "", "", "",
         "Baris 4 (000092): Folder Foto: folder ..\\..\\.. di luar folder kantor, dikosongkan; "
         "File Photo: nama ..\\..\\..\\x bukan nama berkas, dikosongkan; "
         "File TTd: nama a/b.jpg bukan nama berkas, dikosongkan"},
        {"000093", "E:\\FOTO", "c:x3.jpg", "foto budi.jpg", "", "", "",
         "Baris 5 (000093): Folder Foto: folder E:\\FOTO: drive E: tidak ada, dikosongkan bersama File TTd foto budi.jpg; "
         "File Photo: nama c:x3.jpg bukan nama berkas, dikosongkan"},
        {"000094", "D:\\FOTO", "x4.jpg", "x4T.jpg", "D:\\FOTO", "x4.jpg", "x4T.jpg", ""},
        // Read inside drive D: by the forms once, yet a climb out all the same: as the import does.
        {"000095", "D:\\..\\..\\etc", "x5.jpg", "", "", "", "",
         "Baris 7 (000095): Folder Foto: folder D:\\..\\..\\etc di luar folder kantor, dikosongkan bersama File Photo x5.jpg"},
        // A blank in a folder's name is a name, as on Windows.
        {"000096", "D:\\Foto Warga", "x6.jpg", "", "D:\\Foto Warga", "x6.jpg", "", ""},
    };
    QDir().mkpath(data());
    office::Workbook wb;
    office::Sheet* s = wb.addSheet(QStringLiteral("Foto"));
    for (const convert::Column& c : convert::columns()) s->setText(1, c.column, QString::fromUtf8(c.label));
    int row = 2;
    for (const Case& c : cases) {
        s->setText(row, 1, QString::fromUtf8(c.induk));
        // Fourteen fixed digits plus the last two of the register number: 000090 gives
        // 3302155708800090. That makes 16 digits, different for each row, so no row is refused
        // over its NIK.
        s->setText(row, 2, QStringLiteral("33021557088000") + QString::fromUtf8(c.induk + 4));
        s->setText(row, 5, QStringLiteral("WARGA ") + QString::fromUtf8(c.induk));
        // Cells without a value are left unset, as a clerk would leave them, and must give no
        // note.
        if (!c.folder.isEmpty()) s->setText(row, 37, c.folder);
        if (!c.photo.isEmpty()) s->setText(row, 38, c.photo);
        if (!c.sign.isEmpty()) s->setText(row, 39, c.sign);
        ++row;
    }
    const QString book = data() + QStringLiteral("/foto.xlsx");
    ASSERT_TRUE(wb.saveAs(book));
    const QString report = importThrough(book, "Foto");
    // No row is lost over its pictures. The four notes belong to 000091, 000092, 000093 and
    // 000095.
    EXPECT_TRUE(report.startsWith("7 data penduduk ditambahkan ke data Rukama dari 7 baris.")) << report.toStdString();
    EXPECT_TRUE(report.contains("Dimasukkan dengan catatan (4 baris):")) << report.toStdString();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.induk);
        const std::optional<db::Row> r = resident(QString::fromUtf8(c.induk));
        ASSERT_TRUE(r);
        EXPECT_EQ(db::asText((*r)[P::FolderPhotoDanTTD]), c.storedFolder);
        EXPECT_EQ(db::asText((*r)[P::FilePhoto]), c.storedPhoto);
        EXPECT_EQ(db::asText((*r)[P::FileTTD]), c.storedSign);
        if (!c.note.isEmpty()) {
            EXPECT_TRUE(report.contains(c.note)) << c.note.toStdString() << "\n" << report.toStdString();
        } else {
            // Notes quote the register number in brackets, so a search for "(000090)" shows
            // whether the report mentions the row at all.
            EXPECT_FALSE(report.contains(QStringLiteral("(%1)").arg(QString::fromUtf8(c.induk)))) << report.toStdString();
        }
    }
}

TEST_F(Convert, AnOldXlsImportsAsTheXlsxDoes) {
    const QString xls = writeXlsFixture();
    if (xls.isEmpty()) GTEST_SKIP() << "no office suite to write an .xls";
    const QByteArray before = hashOf(xls);
    FRM_DEPAN* f = start();
    f->Dir1->setPath(data());
    EXPECT_TRUE(f->File1->fileNames().contains("Warga.XLS"));
    // The forms were opened just to look at the file list. importThrough starts again from the
    // start check, and the cleared flag makes its check of the program's end speak for the import
    // itself.
    forms::unloadAll();
    ui::clearProgramEnded();
    expectPendudukSheet(importThrough(xls, "Penduduk"));
    EXPECT_EQ(hashOf(xls), before);
}

TEST_F(Convert, ALockedRegisterAddsNothingAndSaysSo) {
    const QString book = writeFixture("warga.xlsx");
    FRM_DEPAN* f = start();
    proses(f, book, "Penduduk");
    auto* m = forms::find<frm_pilihan1>();
    ASSERT_TRUE(m);
    // Another program is writing the register.
    db::DatabasePtr other = office->open(dbfile::Penduduk);
    // The transaction opens after "Proses", which itself stores headers in this database file and
    // would otherwise run into the lock. It is rolled back before the residents are counted.
    other->begin();
    m->Command1_Click();
    other->rollback();
    ASSERT_FALSE(office->dialogs().boxes.empty());
    const auto& box = office->dialogs().last();
    EXPECT_TRUE(box.text.startsWith("Data penduduk tidak dapat ditulis: ")) << box.text.toStdString();
    EXPECT_TRUE(box.text.endsWith("Tidak ada data yang ditambahkan ke data Rukama.")) << box.text.toStdString();
    EXPECT_EQ(box.icon, ui::Critical);
    EXPECT_TRUE(ui::programEnded());
    EXPECT_EQ(residents().size(), 1u);
}

TEST_F(Convert, AWorkbookThatWentAwayBeforeTheImportAddsNothingAndSaysSo) {
    const QString book = writeFixture("warga.xlsx");
    FRM_DEPAN* f = start();
    proses(f, book, "Penduduk");
    auto* m = forms::find<frm_pilihan1>();
    ASSERT_TRUE(m);
    // Removed once the mapping form is already showing its headers. The import must read the
    // workbook again and report that it is gone, not rely on what "Proses" read.
    ASSERT_TRUE(QFile::remove(book));
    m->Command1_Click();
    EXPECT_TRUE(office->dialogs().last().text.startsWith("File " + book + " tidak dapat dibaca"));
    EXPECT_TRUE(ui::programEnded());
    EXPECT_EQ(residents().size(), 1u);
}

// A full or failing disk at any write of the import: all forty residents, or none and the
// office told why. Before, the rows after the failure were each written on their own (39 of 40
// stored) while the report said nothing was added. A disk that stays full leaves the commit's
// journal unplayed: nothing added, and said so alone (before, "Data mungkin sudah tersimpan"
// stood between "tidak dapat ditulis" and "Tidak ada data yang ditambahkan"). A commit whose
// register cannot be read back may have added them: said in the data layer's words and where
// to look, with no word of nothing added.
TEST_F(Convert, AFullOrFailingDiskMidwayAddsAllOrNothing) {
    QDir().mkpath(data());
    office::Workbook wb;
    office::Sheet* s = wb.addSheet(QStringLiteral("Warga"));
    for (const convert::Column& c : convert::columns()) s->setText(1, c.column, QString::fromUtf8(c.label));
    for (int i = 0; i < 40; ++i) {
        // Numbers 000100 to 000139, clear of the resident held, so 40 rows can be added and a
        // complete import gives 41 residents.
        s->setText(2 + i, 1, QString::number(100 + i).rightJustified(6, u'0'));
        s->setText(2 + i, 5, QStringLiteral("WARGA %1").arg(i));
    }
    const QString book = data() + QStringLiteral("/empat puluh.xlsx");
    ASSERT_TRUE(wb.saveAs(book));
    FailingWrites disk;
    // How the disk behaves: one write fails, or that write and those after it fail, or one fails
    // and reading fails from then on.
    enum Disk { Once, StaysFull, OnceThenUnreadable };
    const struct {
        int error;
        Disk disk;
        const char* reason;
    } cases[] = {{ENOSPC, Once, "Berkas penduduk.mdb tidak dapat ditulis: disk penuh"},
                 {EIO, Once, "Berkas penduduk.mdb tidak dapat ditulis: disk gagal menulisnya"},
                 {ENOSPC, StaysFull, "Berkas penduduk.mdb tidak dapat ditulis: disk penuh"},
                 {EIO, OnceThenUnreadable, nullptr}};
    for (const auto& c : cases) {
        bool failed = true;
        int unsure = 0;
        // Lets the first write fail, then the second, and so on, so that the failure falls on
        // every step of the import in turn. The loop ends with the first round in which the chosen
        // write was never reached, which is a complete import; 200 is there to stop a run that
        // never gets so far.
        for (int n = 1; failed && n < 200; ++n) {
            SCOPED_TRACE(testing::Message() << "errno " << c.error << ", disk " << c.disk << ", write " << n);
            forms::unloadAll();
            ui::clearProgramEnded();
            office->dialogs().clear();
            FRM_DEPAN* f = start();
            proses(f, book, "Warga");
            auto* m = forms::find<frm_pilihan1>();
            ASSERT_TRUE(m);
            // Set up after "Proses", which writes the header list to the same file; the count of
            // writes thus begins with the import.
            if (c.disk == StaysFull) disk.failWritesFrom(n, c.error);
            else disk.failWrite(n, c.error);
            if (c.disk == OnceThenUnreadable) disk.failReadsOnceFailed();
            m->Command1_Click();
            // Asked before the disk is put right again, and the disk is put right before the
            // residents are counted, because that count has to read the register.
            failed = disk.failed();
            disk.failWrite(0, 0);
            ASSERT_FALSE(office->dialogs().boxes.empty());
            const QString told = office->dialogs().last().text;
            const size_t rows = residents().size();
            // The commit's outcome could not be read back. Both outcomes are allowed, 1 resident
            // or 41, but nothing in between, and the message must not claim that nothing was
            // added.
            if (told.startsWith("Data mungkin sudah tersimpan")) {
                ++unsure;
                EXPECT_NE(c.disk, StaysFull) << "a commit that left its journal told as perhaps saved";
                EXPECT_TRUE(told.endsWith("\n40 data penduduk mungkin sudah ditambahkan ke data Rukama; bila diimpor "
                                          "lagi, yang sudah ada ditolak karena nomornya sudah dipakai."))
                    << told.toStdString();
                EXPECT_FALSE(told.contains("tidak dapat ditulis: Data mungkin")) << told.toStdString();
                EXPECT_FALSE(told.contains("Tidak ada data yang ditambahkan")) << told.toStdString();
                EXPECT_TRUE(rows == 1 || rows == 41) << rows;
            } else if (rows == 41) {
                EXPECT_TRUE(told.startsWith("40 data penduduk ditambahkan ke data Rukama dari 40 baris.")) << told.toStdString();
            } else {
                EXPECT_EQ(rows, 1u) << told.toStdString();
                // Without a fixed reason, in the case where reading fails too, the cause may be
                // worded differently from round to round, so only the beginning and the end of the
                // message are checked.
                if (c.reason) {
                    EXPECT_EQ(told, QStringLiteral("Data penduduk tidak dapat ditulis: ") + QString::fromUtf8(c.reason) +
                                        QStringLiteral("\nTidak ada data yang ditambahkan ke data Rukama."));
                } else {
                    EXPECT_TRUE(told.startsWith("Data penduduk tidak dapat ditulis: ") &&
                                told.endsWith("\nTidak ada data yang ditambahkan ke data Rukama."))
                        << told.toStdString();
                }
                EXPECT_EQ(office->dialogs().last().icon, ui::Critical);
            }
            // Leaves just 000050 for the next round. Otherwise the forty numbers would already be
            // taken and the rows refused for that reason.
            office->open(dbfile::Penduduk)->remove(QString::fromLatin1(P::Table), {{P::NoInduk, db::Op::Ne, "000050"}});
            // Stops at the first bad round; the trace names its error, disk and write, and later
            // rounds would mostly repeat the failure.
            if (HasFailure()) return;
        }
        EXPECT_FALSE(failed) << "the import never came through";
        if (c.disk == OnceThenUnreadable) {
            // Makes sure that the uncertain outcome really occurred at least once; otherwise the
            // branch above could go untested unnoticed.
            EXPECT_GT(unsure, 0) << "no commit left its register unreadable";
        }
    }
}

TEST_F(Convert, BlankoExcelOpensACopyOfTheReferenceWorkbook) {
    FRM_DEPAN* f = start();
    f->Command2_Click();
    ASSERT_EQ(office->launcher().starts.size(), 1u) << office->dialogs().describe().toStdString();
    const QString shown = office->launcher().starts[0].target;
    EXPECT_TRUE(QFileInfo(shown).fileName().startsWith("ConExcel")) << shown.toStdString();
    EXPECT_TRUE(QFile::exists(office->path("ConExcel")));
    const convert::SheetData d = convert::readSheet(shown, "Penduduk", true);
    ASSERT_TRUE(d.error.isEmpty()) << d.error.toStdString();
    const QStringList headers = convert::headerTexts(d);
    // Columns A to AO: the 37 that the mapping uses and the four it passes over, L, O, Z and AB.
    // Index 40 is therefore column AO.
    ASSERT_EQ(headers.size(), 41);
    EXPECT_EQ(headers[0], "No.Induk Desa");
    EXPECT_EQ(headers[40], "Anak yang ke");

    // Without the reference workbook it is said.
    ASSERT_TRUE(QFile::remove(office->path("Convertxls.dll")));
    f->Command2_Click();
    EXPECT_EQ(office->dialogs().last().text, "Blanko Excel Convertxls.dll tidak ada pada folder program");
    // Still the one start from the first press: the message must come in place of opening
    // anything.
    EXPECT_EQ(office->launcher().starts.size(), 1u);
}

TEST_F(Convert, TheFilledReferenceWorkbookImports) {
    // The delivered layout filled in: its headers map, its row imports.
    office::Workbook book;
    QDir().mkpath(data());
    const convert::SheetData ref = convert::readSheet(office->path("Convertxls.dll"), "Penduduk", true);
    ASSERT_TRUE(ref.error.isEmpty()) << ref.error.toStdString();
    office::Sheet* s = book.addSheet("Penduduk");
    const QStringList headers = convert::headerTexts(ref);
    // The list counts from 0 and the sheet's columns from 1, so headers[0] goes to column A.
    for (int c = 0; c < headers.size(); ++c) s->setText(1, c + 1, headers[c]);
    s->setText(2, 1, "000123");
    s->setText(2, 5, "RARA AYU");
    ASSERT_TRUE(book.saveAs(data() + "/isi.xlsx"));
    FRM_DEPAN* f = start();
    proses(f, data() + "/isi.xlsx", "Penduduk");
    auto* m = forms::find<frm_pilihan1>();
    ASSERT_TRUE(m);
    for (size_t i = 0; i < m->Combo.size(); ++i)
        EXPECT_EQ(m->Combo[i]->currentText(), m->Labels[i]->text().trimmed()) << i;
    m->Command1_Click();
    // Compared whole, so there may be no refusals and no notes: a register number and a name are
    // enough for a row, and the headers of the reference workbook fit the layout.
    EXPECT_EQ(office->dialogs().last().text, "1 data penduduk ditambahkan ke data Rukama dari 1 baris.");
    ASSERT_TRUE(resident("000123"));
    EXPECT_EQ((*resident("000123"))[P::Nama].toString(), "RARA AYU");
}

}  // namespace
