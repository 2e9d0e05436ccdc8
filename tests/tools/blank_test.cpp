// The identity-card application blank: the form's start (family-card status, photo state,
// signer lists, the RT/RW option stored), the blank read back cell by cell for each kind, the
// runs of boxes, the RT and RW heads, the signer, the photo, the head of the family, the
// protection, and the block read once.

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <pugixml.hpp>

#include <tuple>

#include "common/ExcelTemplate.h"
#include "common/Layouts.h"
#include "common/LayoutsPenduduk.h"
#include "common/LayoutsSetting.h"
#include "common/LayoutsSmall.h"
#include "platform/db/Database.h"
#include "platform/office/Cells.h"
#include "platform/office/Package.h"
#include "platform/office/Workbook.h"
#include "platform/sys/Launcher.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/ResidentRow.h"
#include "support/TempOffice.h"
#include "tools/blangkoktp/frm_formatktp.h"

namespace {

using blangkoktp::frm_formatktp;

// Both numbers are 16 characters long, so a printed number fills the 16 boxes from column D (4) to
// column S (19); the border checks on S and T rest on that length.
const QString kNik = QStringLiteral("3202100101900001");
const QString kKK = QStringLiteral("3202100000000009");

// SetUp writes a complete starting state, and a test then overrides parts of it with block(),
// residents() or a direct update. These changes must come before open(), because the form takes
// the block when it is shown and not when a button is clicked.
class Blank : public OfficeTest {
protected:
    // The base SetUp must run first, as it supplies the office used below. The ended mark is
    // cleared here because closing a form or printing a blank ends the program, and the next test
    // must not start in that state.
    void SetUp() override {
        OfficeTest::SetUp();
        ui::clearProgramEnded();
        pdd = office->open(QString::fromUtf8(dbfile::Penduduk));
        // The register starts empty, so residents() and the rows a test adds itself decide who can
        // be found.
        pdd->remove(QString::fromUtf8(Penduduk::Table), {});
        auto set = office->open(QString::fromUtf8(dbfile::Setting));
        // These values are chosen so that the printed form differs from the stored one: the code
        // "5" has to come out as 0005, and the prefix "123456" gives 12 in I9 and 345 in I10. The
        // RT/RW option starts at 0, so the heads are left out unless a test turns it on.
        std::vector<std::pair<int, QVariant>> s = {
            {Setingan::Desa, "Sukamaju"}, {Setingan::Kecamatan, "Cikembar"}, {Setingan::Kabupaten, "Sukabumi"},
            {Setingan::Propinsi, "Jawa Barat"}, {Setingan::KodeSurat, "5"}, {Setingan::KodeWilayah, "10"},
            {Setingan::AwalanNIK, "123456"}, {Setingan::PosisiKepalaKeluarga, "0"}, {Setingan::RTRWdiBlanko, 0}};
        // The two arrays run in parallel and follow the order of positions in Combo2, not the
        // order of fields: index 2 is field 8 and index 3 is field 7. A new position must be added
        // to both arrays and to the loop's bound.
        const char* names[] = {"KADES", "SEKDES", "KAUR PEM", "KAUR KEU", "KAUR KESRA", "KAUR PEMB", "KAUR UMUM"};
        const int officials[] = {5, 6, 8, 7, 9, 10, 31};
        for (int i = 0; i < 7; ++i) {
            s.push_back({officials[i], QString::fromLatin1(names[i])});
            // The number carries its own field index, so a value read from the wrong field shows
            // at once: the official in field 5 has the number in field 35, stored as "NIP35".
            s.push_back({Setingan::nipOf(officials[i]), QStringLiteral("NIP%1").arg(Setingan::nipOf(officials[i]))});
        }
        set->update(QString::fromUtf8(Setingan::Table), {}, s);
        // The date starts with a blank on purpose, which yields two blanks after the comma in
        // AD28. RT "1" and RW "3" are stored without zeros, while the blank prints them as 001 and
        // 003.
        block({{2, "SUKAMAJU"}, {7, " 02 Maret 2026"}, {8, "BUDI SANTOSO"}, {9, "SUKABUMI"}, {10, "01"},
               {11, "01"}, {19, "1990"}, {12, "SLTA"}, {13, "PETANI"}, {15, "Krajan"}, {16, "1"}, {17, "3"},
               {20, "X"}, {24, "X"}, {35, "X"}, {40, "X"}, {31, kNik}, {47, kKK}});
        // The officials: the RW head, the RT head, and a head of another hamlet's RW 3.
        auto per = office->open(QString::fromUtf8(dbfile::Perangkat));
        per->remove(QString::fromUtf8(Perangkat::Table), {});
        // Hamlets and numbers are spelled unlike the block's "Krajan", "1" and "3", so a head is
        // found only if case is ignored and "03" or "001" is compared as a number. An empty RT
        // makes the row a head of the whole RW. The third row shares RW 3 and must be passed over
        // for its hamlet alone.
        official(per, "PAK RW", "KRAJAN", "", "03");
        official(per, "PAK RT", "krajan", "001", "3");
        official(per, "RW LAIN", "Sukasari", "", "3");
    }

    // Changes only the given fields of the block and leaves the others as they were, so a test can
    // alter one value and keep the rest of SetUp's. It updates and does not insert, so the row
    // must already exist.
    void block(const std::vector<std::pair<int, QString>>& values) {
        auto k = office->open(QString::fromUtf8(dbfile::Keterangan));
        std::vector<std::pair<int, QVariant>> set;
        for (const auto& [f, v] : values) set.push_back({f, v});
        k->update(QString::fromUtf8(OfficeAddressList::Table), {}, set);
    }
    // Opens the database again at each call, so it gives the stored state after a print and not a
    // copy held by the form.
    std::vector<QVariant> blockRow() const {
        return office->open(QString::fromUtf8(dbfile::Keterangan))
            ->select(QString::fromUtf8(OfficeAddressList::Table), {}, {}, 1).at(0);
    }
    // The row is made at full width first and then filled by index; fields not named here stay
    // null.
    static void official(db::DatabasePtr& d, const char* name, const char* hamlet, const char* rt, const char* rw) {
        std::vector<QVariant> r(Perangkat::FieldCount);
        r[Perangkat::Nama] = QString::fromLatin1(name);
        r[Perangkat::Dukuh] = QString::fromLatin1(hamlet);
        r[Perangkat::RT] = QString::fromLatin1(rt);
        r[Perangkat::RW] = QString::fromLatin1(rw);
        d->insert(QString::fromUtf8(Perangkat::Table), r);
    }
    // The applicant with a photo in drive C:\FOTO, and the head of the family.
    void residents(bool photo = true) {
        // The folder is made even without a photo, so that case tests a missing file and not a
        // missing folder. A picture left by an earlier call is not deleted here; the caller has to
        // do that.
        QDir().mkpath(office->driveC() + "/FOTO");
        if (photo) {
            QImage img(30, 40, QImage::Format_RGB32);
            img.fill(Qt::blue);
            // A failed assertion leaves only this helper, and the calling test goes on.
            ASSERT_TRUE(img.save(office->driveC() + "/FOTO/budi.png", "PNG"));
        }
        // The leading blank before the NIK is deliberate: the block holds it without one, so the
        // applicant is found only when blanks are trimmed. Position 2 keeps the applicant from
        // being taken for the head of the family.
        ResidentRow("000001").set(Penduduk::KTP, " " + kNik).set(Penduduk::NoKK, kKK)
            .set(Penduduk::Nama, "BUDI SANTOSO").set(Penduduk::PosisiDalamKK, 2)
            .set(Penduduk::FolderPhotoDanTTD, "C:\\FOTO").set(Penduduk::FilePhoto, "budi.png").insertInto(*pdd);
        // Position 0 equals the setting for the head of the family. The card number ends in a
        // blank to show that this comparison trims as well.
        ResidentRow("000002").set(Penduduk::KTP, "3202100101600001").set(Penduduk::NoKK, kKK + " ")
            .set(Penduduk::Nama, "SLAMET").set(Penduduk::PosisiDalamKK, 0).insertInto(*pdd);
        // This resident shares the card but has no position. A null turned into a number would be
        // 0, the head's position, so this row would expose such a reading.
        ResidentRow("000003").set(Penduduk::NoKK, kKK).set(Penduduk::Nama, "TANPA POSISI").insertInto(*pdd);
    }
    // Showing the form makes it read its data. A test that opens it twice calls forms::unloadAll()
    // in between and takes the new pointer, since the old form is gone.
    frm_formatktp* open() {
        auto* f = forms::get<frm_formatktp>();
        f->show();
        return f;
    }
    // Searches from the newest start backwards, because tests that print in a loop collect
    // several. Gives an empty string when no document was started.
    QString lastDocument() const {
        for (auto it = office->launcher().starts.rbegin(); it != office->launcher().starts.rend(); ++it)
            if (it->kind == sys::RecordingLauncher::Start::Document) return it->target;
        return {};
    }
    // Rows and columns count from 1, so "A21" is row 21, column 1. The value is turned into text,
    // which hides its type; a test that cares about the type reads the sheet directly.
    static QString v(office::Sheet* s, const char* cell) {
        int r = 0, c = 0;
        office::parseCell(QString::fromLatin1(cell), &r, &c);
        return s->value(r, c).toString();
    }
    // Whether a cell of a sheet part carries a style with lines (the runs of boxes).
    static bool bordered(const QString& xlsx, const QString& sheetName, const QString& cell) {
        // The lines are looked up in the raw parts of the package: sheet name to relationship id,
        // id to sheet part, cell to style index, style to border.
        QByteArray wb, rels, styles, sheet;
        office::detail::zipRead(xlsx, "xl/workbook.xml", &wb);
        office::detail::zipRead(xlsx, "xl/_rels/workbook.xml.rels", &rels);
        office::detail::zipRead(xlsx, "xl/styles.xml", &styles);
        pugi::xml_document w, r, st, sh;
        w.load_buffer(wb.data(), wb.size());
        r.load_buffer(rels.data(), rels.size());
        st.load_buffer(styles.data(), styles.size());
        QString rid;
        for (auto s : w.child("workbook").child("sheets").children("sheet"))
            if (sheetName == s.attribute("name").value()) rid = s.attribute("r:id").value();
        QString target;
        for (auto rel : r.child("Relationships").children("Relationship"))
            if (rid == rel.attribute("Id").value()) target = rel.attribute("Target").value();
        // A target may be absolute or relative to the workbook's folder:
        // "/xl/worksheets/sheet1.xml" loses its slash, and "worksheets/sheet1.xml" gets "xl/" in
        // front.
        if (target.startsWith('/')) target = target.mid(1); else target = "xl/" + target;
        office::detail::zipRead(xlsx, target, &sheet);
        sh.load_buffer(sheet.data(), sheet.size());
        // -1 means the cell is not in the sheet and so has no lines. A cell that is there without
        // a style attribute uses style 0, the format's default.
        int style = -1;
        for (auto row : sh.child("worksheet").child("sheetData").children("row"))
            for (auto c : row.children("c"))
                if (cell == c.attribute("r").value()) style = c.attribute("s").as_int(0);
        if (style < 0) return false;
        // A cell's style is a position in cellXfs counted from 0, so the entries are counted in
        // file order. Border 0 is taken as the one without lines.
        int i = 0;
        for (auto xf : st.child("styleSheet").child("cellXfs").children("xf"))
            if (i++ == style) return xf.attribute("borderId").as_int(0) != 0;
        return false;
    }
    static bool protectedSheet(const QString& xlsx, const QString& sheetName) {
        // The sheets are written in workbook order: KTP first, Lama second.
        const QString part = sheetName == "KTP" ? "xl/worksheets/sheet1.xml" : "xl/worksheets/sheet2.xml";
        QByteArray xml;
        office::detail::zipRead(xlsx, part, &xml);
        return xml.contains("sheetProtection");
    }
    // The first picture of the "Lama" sheet (the second sheet): its top-left cell as
    // (column, row) counted from 0, and its height in EMU.
    static std::tuple<int, int, long long> photoAnchor(const QString& xlsx) {
        QByteArray rels, drawing;
        // The sheet's relationships lead to its drawing part, and the drawing holds the anchors.
        // The type is matched by its ending, so the namespace in front of it does not matter.
        office::detail::zipRead(xlsx, "xl/worksheets/_rels/sheet2.xml.rels", &rels);
        pugi::xml_document r, d;
        r.load_buffer(rels.data(), rels.size());
        QString target;
        for (auto rel : r.child("Relationships").children("Relationship"))
            if (QString::fromUtf8(rel.attribute("Type").value()).endsWith("/drawing"))
                target = QString::fromUtf8(rel.attribute("Target").value());
        // A sheet without a drawing gives -1 for column and row, which no real cell can have.
        if (target.isEmpty()) return {-1, -1, 0};
        // A relative target starts from the sheet's own folder: "../drawings/drawing1.xml" becomes
        // "xl/drawings/drawing1.xml" once the path is cleaned, which is the form the package needs
        // to find the part.
        target = target.startsWith('/') ? target.mid(1) : QDir::cleanPath("xl/worksheets/" + target);
        office::detail::zipRead(xlsx, target, &drawing);
        d.load_buffer(drawing.data(), drawing.size());
        for (auto a : d.document_element().children()) {
            const QString name = QString::fromUtf8(a.name());
            // Names are compared by their ending, so the drawing's namespace prefix may differ.
            // One-cell and two-cell anchors both pass.
            if (!name.endsWith("CellAnchor")) continue;
            pugi::xml_node from, ext;
            for (auto c : a.children()) {
                const QString n = QString::fromUtf8(c.name());
                if (n.endsWith("from")) from = c;
                // The size is a direct child of a one-cell anchor. A two-cell anchor has an end
                // cell in its place, so the height would then be read as 0.
                if (n.endsWith("ext")) ext = c;
            }
            int col = -1, row = -1;
            for (auto c : from.children()) {
                const QString n = QString::fromUtf8(c.name());
                // The colon keeps the match to the column itself; "colOff", the offset inside the
                // cell, does not end this way.
                if (n.endsWith(":col") || n == "col") col = QString::fromUtf8(c.text().get()).toInt();
                if (n.endsWith(":row") || n == "row") row = QString::fromUtf8(c.text().get()).toInt();
            }
            return {col, row, ext.attribute("cy").as_llong()};
        }
        return {-1, -1, 0};
    }
    // The register, opened once in SetUp; residents() and the tests write through it.
    db::DatabasePtr pdd;
};

TEST_F(Blank, TheFormStartsFromTheBlockAndTheSettings) {
    residents();
    frm_formatktp* f = open();
    EXPECT_EQ(f->caption(), "Format Blanko Pengajuan KTP");
    EXPECT_EQ(f->L_KK, kKK);
    EXPECT_EQ(f->L_KTP, kNik);
    EXPECT_EQ(f->Label1->text(), "NoMOR KK " + kKK);
    EXPECT_EQ(f->Combo4->currentText(), "Lama / Sudah ada");
    EXPECT_EQ(f->l_gambar, "ADA");
    EXPECT_EQ(f->Combo1->currentText(), "KADES");
    EXPECT_EQ(f->Combo3->currentText(), "NIP35");
    // "Kaur Keuangan" is the fourth position: fields 7 and 37.
    f->Combo2->setCurrentIndex(3);
    EXPECT_EQ(f->Combo1->currentText(), "KAUR KEU");
    EXPECT_EQ(f->Combo3->currentText(), "NIP37");
    // A typed text matches no position in the list, so the name and number chosen before must be
    // cleared and not carried over to the new signer.
    f->Combo2->setEditText("Ketua Panitia");
    EXPECT_EQ(f->Combo1->currentText(), "");
    EXPECT_EQ(f->Combo3->currentText(), "");
    // The RT/RW option is stored at once, printed or not.
    EXPECT_FALSE(f->Check1->isChecked());
    // click() acts as the user does and emits the clicked signal, which setChecked() would not.
    // SetUp stored 0, so the 1 read next comes from this click, with nothing printed.
    f->Check1->click();
    EXPECT_EQ(db::asInteger(office->open(QString::fromUtf8(dbfile::Setting))
                                ->select(QString::fromUtf8(Setingan::Table), {}, {}, 1).at(0)[Setingan::RTRWdiBlanko]), 1);
    // Closing without printing ends the program and starts no document.
    f->close();
    EXPECT_TRUE(office->launcher().ended());
    EXPECT_TRUE(lastDocument().isEmpty());

    // The moving caption.
    forms::unloadAll();
    ui::clearProgramEnded();
    f = open();
    // The timer's method is called directly, so the test does not wait. The first call appends two
    // blanks; the second moves the first letter to the end, so "Format ..." becomes "ormat ...
    // F".
    f->Timer5_Timer();
    EXPECT_EQ(f->caption(), "Format Blanko Pengajuan KTP  ");
    f->Timer5_Timer();
    EXPECT_EQ(f->caption(), "ormat Blanko Pengajuan KTP  F");
}

TEST_F(Blank, FamilyCardStatusAndPhotoStateAsTheBlockAndTheRegisterGive) {
    // The status follows the ending of the card number, in either case. The photo state has three
    // outcomes: ADA when the file is there, RUSAK1 when the resident is found but the file is not,
    // and empty when no resident is found.
    const struct {
        QString kk, nik;
        bool photoFile;
        QString status, photo;
    } cases[] = {
        {kKK + "baru", kNik, true, "Baru / Dalam proses", "ADA"},
        {kKK + "BARU", kNik, false, "Baru / Dalam proses", "RUSAK1"},    // photo file missing
        {kKK, "3202109999999999", true, "Lama / Sudah ada", ""},         // nobody has the NIK
        {kKK, "", true, "Lama / Sudah ada", ""},                         // an empty NIK is nobody's
    };
    for (const auto& c : cases) {
        // The rows and the picture are cleared first, because residents() inserts the same numbers
        // again and would leave the picture of the case before.
        pdd->remove(QString::fromUtf8(Penduduk::Table), {});
        QFile::remove(office->driveC() + "/FOTO/budi.png");
        residents(c.photoFile);
        // In the last case the block's NIK is empty too. Comparing two empty values would find
        // this resident, and the expected empty state shows that it must not.
        ResidentRow("000009").set(Penduduk::Nama, "TANPA NIK").insertInto(*pdd);   // no NIK, no photo file
        block({{47, c.kk}, {31, c.nik}});
        frm_formatktp* f = open();
        EXPECT_EQ(f->Combo4->currentText(), c.status) << c.kk.toStdString();
        EXPECT_EQ(f->l_gambar, c.photo) << c.nik.toStdString();
        forms::unloadAll();
        ui::clearProgramEnded();
    }
    // A stored file name that leads out of its folder is no photo.
    pdd->remove(QString::fromUtf8(Penduduk::Table), {});
    // The last case left the block's NIK empty, so it is set again before the applicant can be
    // found.
    block({{31, kNik}});
    residents(true);
    // From C:\FOTO this name leads back to the very picture residents() has just saved. The file
    // therefore exists, and RUSAK1 comes from the form of the name and not from a missing file.
    pdd->update(QString::fromUtf8(Penduduk::Table), {}, {{Penduduk::FilePhoto, "../FOTO/budi.png"}});
    EXPECT_EQ(open()->l_gambar, "RUSAK1");
}

// The applicant's photo is read only from a folder of the office: a folder elsewhere on the
// machine holding a picture of that name gives no photo.
TEST_F(Blank, APhotoFolderOutsideTheOfficeGivesNoPhoto) {
    // The picture is really there and readable, so a lookup that ignored the folder's place would
    // find it.
    const QString outside = office->dir() + "/luar";
    QDir().mkpath(outside);
    QImage img(30, 40, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(outside + "/budi.png", "PNG"));
    block({{31, kNik}});
    residents(true);
    // The folder is named once by its full path and once by a relative step upwards; both must be
    // refused.
    for (const QString& folder : {outside, QStringLiteral("..\\luar")}) {
        SCOPED_TRACE(folder.toStdString());
        pdd->update(QString::fromUtf8(Penduduk::Table), db::Criteria::eq(Penduduk::NoInduk, "000001"),
                    {{Penduduk::FolderPhotoDanTTD, folder}});
        frm_formatktp* f = open();
        EXPECT_EQ(f->l_gambar, "RUSAK1");
        // Beyond the state, no path may be kept and no picture shown.
        EXPECT_EQ(f->l_photo, "");
        EXPECT_FALSE(f->Image1->hasPicture());
        forms::unloadAll();
        ui::clearProgramEnded();
    }
}

TEST_F(Blank, KindAWithTheVillageHeadReadBack) {
    residents();
    frm_formatktp* f = open();
    // A letter printed meanwhile rewrites the block: the blank stays with its resident.
    block({{8, "ORANG LAIN"}, {31, "9999"}, {47, "8888"}});
    f->Command2->click();
    // Printing ends the program just as closing does.
    EXPECT_TRUE(office->launcher().ended());
    const QString doc = lastDocument();
    ASSERT_FALSE(doc.isEmpty()) << office->dialogs().describe().toStdString();
    office::Workbook book;
    ASSERT_TRUE(book.open(doc));
    office::Sheet* k = book.sheet("KTP");
    office::Sheet* l = book.sheet("Lama");
    ASSERT_TRUE(k && l);
    // The three buttons mark one cell each: Command2 marks H14, Command3 O14 and Command4 Y14. The
    // other two must stay empty.
    EXPECT_EQ(v(k, "H14"), "X");
    EXPECT_EQ(v(k, "O14"), "");
    EXPECT_EQ(v(k, "Y14"), "");
    EXPECT_EQ(v(k, "I9"), "12");
    EXPECT_EQ(v(k, "I10"), "345");
    EXPECT_EQ(v(k, "I11"), "10");
    EXPECT_EQ(v(k, "I12"), "0005");
    // The settings hold "Jawa Barat" and the sheet shows it in capitals.
    EXPECT_EQ(v(k, "O9"), "JAWA BARAT");
    EXPECT_EQ(v(k, "O12"), "SUKAMAJU");
    EXPECT_EQ(v(k, "A17"), "BUDI SANTOSO");
    EXPECT_EQ(v(k, "A19"), kKK);
    EXPECT_EQ(v(k, "A21"), kNik);
    // The NIK must be stored as text: a spreadsheet number keeps 15 significant digits, so the
    // last of 16 would be lost.
    EXPECT_EQ(k->value(21, 1).typeId(), QMetaType::QString);
    EXPECT_EQ(v(k, "D24"), "DUKUH KRAJAN");
    EXPECT_EQ(v(k, "F26"), "001");
    EXPECT_EQ(v(k, "P26"), "003");
    EXPECT_EQ(v(k, "E26"), "X");
    EXPECT_EQ(v(k, "AD28"), "SUKAMAJU,  02 Maret 2026");
    EXPECT_EQ(v(k, "AD33"), "BUDI SANTOSO");
    // The village head signs for himself, so there is no "an." and the line for the position below
    // stays empty.
    EXPECT_EQ(v(k, "Y35"), "Mengetahui Kepala Desa Sukamaju");
    EXPECT_EQ(v(k, "Y36"), "");
    EXPECT_EQ(v(k, "Y39"), "KADES");
    EXPECT_EQ(v(k, "Y40"), "NIP35");
    // A 16-character NIK boxes D20:S20 and D9:S9.
    EXPECT_TRUE(bordered(doc, "KTP", "D20"));
    EXPECT_TRUE(bordered(doc, "KTP", "S20"));
    EXPECT_FALSE(bordered(doc, "KTP", "T20"));
    EXPECT_TRUE(bordered(doc, "Lama", "S9"));
    EXPECT_FALSE(bordered(doc, "Lama", "T9"));
    // These are the boxes of the family card number: row 18 on "KTP" and row 13 on "Lama".
    EXPECT_TRUE(bordered(doc, "KTP", "S18"));
    EXPECT_TRUE(bordered(doc, "Lama", "S13"));
    // "Lama" as the block holds it.
    EXPECT_EQ(v(l, "D4"), "Krajan");
    EXPECT_EQ(v(l, "D15"), "X");
    EXPECT_EQ(v(l, "L15"), "");
    EXPECT_EQ(v(l, "A18"), "SUKABUMI");
    EXPECT_EQ(v(l, "E20"), "01");
    EXPECT_EQ(v(l, "S20"), "1990");
    EXPECT_EQ(v(l, "A22"), "PETANI");
    EXPECT_EQ(v(l, "A24"), "SLTA");
    EXPECT_EQ(v(l, "S25"), "X");
    EXPECT_EQ(v(l, "AA25"), "");
    EXPECT_EQ(v(l, "L27"), "X");
    EXPECT_EQ(v(l, "D29"), "X");
    EXPECT_EQ(v(l, "A41"), "Kepala Desa Sukamaju");
    EXPECT_EQ(v(l, "A42"), "");
    EXPECT_EQ(v(l, "A45"), "KADES");
    EXPECT_EQ(v(l, "A46"), "NIP35");
    EXPECT_EQ(v(l, "D35"), "") << "RT/RW heads not asked for";
    EXPECT_EQ(v(l, "D14"), "SLAMET") << "the head of the family, its number compared without blanks";
    EXPECT_EQ(l->pictureCount(), 1);
    const auto [photoCol, photoRow, photoHeight] = photoAnchor(doc);
    // The anchor counts from 0: A is 0, Z is 25 and AF is 31, and row 34 is 33.
    EXPECT_EQ(photoCol, 31) << "the photo at AF34";
    EXPECT_EQ(photoRow, 33);
    // A point is 12700 EMU, so the height is 952500.
    EXPECT_EQ(photoHeight, 75 * 12700) << "75 points high";
    EXPECT_TRUE(protectedSheet(doc, "KTP"));
    EXPECT_TRUE(protectedSheet(doc, "Lama"));
    // The signer in the merge record: the village head leaves 29 and 30 empty.
    const auto b = blockRow();
    EXPECT_EQ(db::asText(b[5]), "KADES");
    EXPECT_EQ(db::asText(b[71]), "NIP35");
    EXPECT_EQ(db::asText(b[29]), "");
    EXPECT_EQ(db::asText(b[30]), "");
}

TEST_F(Blank, KindsBAndCAnotherSignerHeadsNewRegistrationAndNoPhoto) {
    residents(false);
    // The code "2005" must give the same 0005 as "5" did. The option stored as 1 makes Check1
    // start checked.
    office->open(QString::fromUtf8(dbfile::Setting))->update(QString::fromUtf8(Setingan::Table), {},
        {{Setingan::KodeSurat, "2005"}, {Setingan::RTRWdiBlanko, 1}});
    // An RT of four digits is longer than the usual padding to three and must be printed whole.
    block({{47, kKK + "BARU"}, {16, "1234"}});
    const struct {
        const char* button;
        const char* cell;
    } kinds[] = {{"Command3", "O14"}, {"Command4", "Y14"}};
    for (const auto& c : kinds) {
        frm_formatktp* f = open();
        EXPECT_TRUE(f->Check1->isChecked());
        EXPECT_EQ(f->l_gambar, "RUSAK1");
        // Index 1 is the second position, which brings SEKDES and its number into the other two
        // lists.
        f->Combo2->setCurrentIndex(1);
        f->Check2->setChecked(true);
        f->findChild<QPushButton*>(c.button)->click();
        const QString doc = lastDocument();
        office::Workbook book;
        ASSERT_TRUE(book.open(doc));
        office::Sheet* k = book.sheet("KTP");
        office::Sheet* l = book.sheet("Lama");
        EXPECT_EQ(v(k, c.cell), "X");
        EXPECT_EQ(v(k, "H14"), "");
        EXPECT_EQ(v(k, "I12"), "0005");
        EXPECT_EQ(v(k, "F26"), "1234");
        // The number is left out but its boxes are still drawn, unlike the case of an empty number
        // in the block, where there are none.
        EXPECT_EQ(v(k, "A19"), "") << "a new family card";
        EXPECT_TRUE(bordered(doc, "KTP", "D18"));
        EXPECT_EQ(v(k, "A21"), "") << "a new registration";
        EXPECT_TRUE(bordered(doc, "KTP", "S20"));
        EXPECT_EQ(v(k, "Y35"), "Mengetahui an. Kepala Desa Sukamaju");
        EXPECT_EQ(v(k, "Y36"), "Sekretaris Desa");
        EXPECT_EQ(v(k, "Y39"), "SEKDES");
        EXPECT_EQ(v(l, "A41"), "an. Kepala Desa Sukamaju");
        EXPECT_EQ(v(l, "A42"), "Sekretaris Desa");
        // RT "1234" is 1234, the RT head's is 1: only the RW head of Krajan (RW "03" is 3).
        EXPECT_EQ(v(l, "B37"), ":");
        EXPECT_EQ(v(l, "D37"), "PAK RW");
        EXPECT_EQ(v(l, "A37"), "Ketua RW");
        EXPECT_EQ(v(l, "A35"), "Ketua RT");
        EXPECT_EQ(v(l, "D35"), "");
        EXPECT_EQ(l->pictureCount(), 0);
        EXPECT_EQ(v(l, "D14"), "") << "the block's number ends in BARU: no head has it";
        const auto b = blockRow();
        EXPECT_EQ(db::asText(b[29]), "an");
        EXPECT_EQ(db::asText(b[30]), "Sekretaris Desa");
        forms::unloadAll();
        ui::clearProgramEnded();
    }
    // The RT head of the resident's RT, hamlet compared ignoring case.
    block({{16, "01"}});
    // The form is new, so its signer and Check2 are back at their start, while the stored option
    // still asks for the heads. RT "01" and the head's "001" are both 1.
    open()->Command2->click();
    office::Workbook book;
    ASSERT_TRUE(book.open(lastDocument()));
    EXPECT_EQ(v(book.sheet("Lama"), "D35"), "PAK RT");
    EXPECT_EQ(v(book.sheet("Lama"), "B35"), ":");
}

// The officials' database of an earlier version (seven fields, no positions table) is only
// read: the blank says what the file lacks and leaves the RT and RW heads' cells as the
// template has them; the file is not written.
TEST_F(Blank, AnOlderOfficialsFileIsReadNotWrittenAndWhatItLacksIsSaid) {
    const QString file = office->path(QString::fromUtf8(dbfile::Perangkat));
    ASSERT_TRUE(QFile::remove(file));
    {
        auto old = db::Database::open(file, true);
        // Cutting the layout leaves its first seven fields, with the hamlet as the last; the
        // positions table is not created at all.
        db::TableLayout seven = layouts::perangkat();
        seven.fields.resize(7);
        old->createTable(seven);
        old->insert(QString::fromUtf8(Perangkat::Table), {"1", "PAK KADUS", "", "Kepala Dusun", "2", "", "KRAJAN"});
        // This row would be the RW head of the resident's hamlet, but the fields needed to tell
        // that are not in the file, so the name must not appear on the blank.
        old->insert(QString::fromUtf8(Perangkat::Table), {"2", "PAK RW", "", "Ketua RW", "12", "", "Krajan"});
    }
    // Compares the file byte for byte, so even a change that leaves the rows alike is noticed. The
    // first digest is taken after the block above has released the database.
    const auto digest = [&file] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                          : QByteArray();
    };
    const QByteArray before = digest();
    residents();
    // The heads must be asked for, or their cells would be empty for another reason.
    office->open(QString::fromUtf8(dbfile::Setting))->update(QString::fromUtf8(Setingan::Table), {},
        {{Setingan::RTRWdiBlanko, 1}});
    open()->Command2->click();
    const QString doc = lastDocument();
    ASSERT_FALSE(doc.isEmpty()) << office->dialogs().describe().toStdString();
    const auto& shown = office->dialogs().boxes;
    // Both lacks, the table and the fields, are told in a single message.
    EXPECT_EQ(shown.size(), 1u) << office->dialogs().describe().toStdString();
    // The check above does not stop the test, so the list may still be empty here and must not be
    // indexed.
    const QString said = shown.empty() ? QString() : shown[0].text;
    EXPECT_TRUE(said.contains(QStringLiteral("Perangkat.mdb"), Qt::CaseInsensitive)) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("\"JABATAN\" tidak ada"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("\"Perangkat\" tidak punya field"))) << said.toStdString();
    office::Workbook book;
    ASSERT_TRUE(book.open(doc));
    office::Sheet* l = book.sheet("Lama");
    // The heads' cells stay empty and the captions as the template has them.
    for (const char* cell : {"B35", "D35", "B37", "D37"}) EXPECT_EQ(v(l, cell), "") << cell;
    EXPECT_EQ(v(l, "A35"), "Ketua RT");
    EXPECT_EQ(v(l, "A37"), "Ketua RW");
    EXPECT_EQ(digest(), before) << "the officials' file is not written";
    // The database is opened again only after the digests have been compared.
    auto per = office->open(QString::fromUtf8(dbfile::Perangkat));
    EXPECT_EQ(per->fieldCount(QString::fromUtf8(Perangkat::Table)), 7);
    EXPECT_FALSE(per->hasTable(QString::fromUtf8(Jabatan::Table)));
}

TEST_F(Blank, AnEmptyNikAndFamilyCardNumberDrawNoBoxesFindNoPhotoAndNoHead) {
    residents();
    // Residents without a NIK, one of them with a photo and heading a card without a number.
    ResidentRow("000010").set(Penduduk::Nama, "TANPA NOMOR").set(Penduduk::PosisiDalamKK, 0)
        .set(Penduduk::FolderPhotoDanTTD, "C:\\FOTO").set(Penduduk::FilePhoto, "budi.png").insertInto(*pdd);
    block({{31, ""}, {47, ""}});
    frm_formatktp* f = open();
    EXPECT_EQ(f->l_gambar, "");
    f->Command2->click();
    const QString doc = lastDocument();
    ASSERT_FALSE(doc.isEmpty()) << office->dialogs().describe().toStdString();
    office::Workbook book;
    ASSERT_TRUE(book.open(doc));
    // D is the first box of each run, so no line there means the run was not started.
    for (const char* c : {"D18", "D20"}) EXPECT_FALSE(bordered(doc, "KTP", c)) << c;
    for (const char* c : {"D9", "D13"}) EXPECT_FALSE(bordered(doc, "Lama", c)) << c;
    EXPECT_EQ(v(book.sheet("KTP"), "A19"), "");
    EXPECT_EQ(v(book.sheet("KTP"), "A21"), "");
    EXPECT_EQ(book.sheet("Lama")->pictureCount(), 0);
    EXPECT_EQ(v(book.sheet("Lama"), "D14"), "");
}

TEST_F(Blank, ATypedPositionSignsWithoutNameAndNumber) {
    residents();
    office->open(QString::fromUtf8(dbfile::Setting))->update(QString::fromUtf8(Setingan::Table), {},
        {{Setingan::KodeSurat, "12"}});
    frm_formatktp* f = open();
    // The form still signs on behalf of the village head: the typed text is printed as the
    // position, while name and number stay empty on the sheets and in the block.
    f->Combo2->setEditText("Ketua Panitia");
    f->Command4->click();
    office::Workbook book;
    ASSERT_TRUE(book.open(lastDocument())) << office->dialogs().describe().toStdString();
    office::Sheet* k = book.sheet("KTP");
    office::Sheet* l = book.sheet("Lama");
    EXPECT_EQ(v(k, "Y14"), "X");
    EXPECT_EQ(v(k, "I12"), "0012");
    EXPECT_EQ(v(k, "Y35"), "Mengetahui an. Kepala Desa Sukamaju");
    EXPECT_EQ(v(k, "Y36"), "Ketua Panitia");
    EXPECT_EQ(v(k, "Y39"), "");
    EXPECT_EQ(v(k, "Y40"), "");
    EXPECT_EQ(v(l, "A41"), "an. Kepala Desa Sukamaju");
    EXPECT_EQ(v(l, "A42"), "Ketua Panitia");
    EXPECT_EQ(v(l, "A45"), "");
    const auto b = blockRow();
    EXPECT_EQ(db::asText(b[5]), "");
    EXPECT_EQ(db::asText(b[71]), "");
    EXPECT_EQ(db::asText(b[29]), "an");
    EXPECT_EQ(db::asText(b[30]), "Ketua Panitia");
}

TEST_F(Blank, AMissingTemplateIsSaid) {
    residents();
    QFile::remove(office->path("Lembra201005.DLL"));
    QFile::remove(office->path("Lembra"));
    open()->Command2->click();
    // Only the start of the message is compared.
    EXPECT_TRUE(office->dialogs().last().text.startsWith("Blanko pengajuan KTP tidak dapat dibuat"))
        << office->dialogs().describe().toStdString();
    // The program ends even though no blank could be made.
    EXPECT_TRUE(office->launcher().ended());
}

}  // namespace
