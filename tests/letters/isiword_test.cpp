// The resident block of the merge record: titles, address line, dates, validity, the head of
// the resident's hamlet (a damaged officials file named before the letter), the region terms,
// and a letter started without a dialog.

#include "letters_fixture.h"

#include "platform/text/Dates.h"
#include "platform/ui/DamagedFiles.h"

#include <functional>

namespace letters_test {
namespace {

class IsiwordTest : public LetterTest {
protected:
    // Replaces the whole officials table. Each row gives name, post code and hamlet in that order;
    // an empty list leaves the table in place with no rows, which is a different case from a
    // missing table.
    void officials(std::initializer_list<std::array<const char*, 3>> rows) {
        auto d = office->open(QString::fromUtf8(dbfile::Perangkat));
        d->remove(QString::fromUtf8(Perangkat::Table), {});
        for (const auto& r : rows) {
            // Full width, because the Perangkat constants index into it; the fields not named here
            // are stored as null.
            std::vector<QVariant> row(Perangkat::FieldCount);
            row[Perangkat::Nama] = r[0];
            row[Perangkat::KodeJabatan] = r[1];
            row[Perangkat::Dukuh] = r[2];
            d->insert(QString::fromUtf8(Perangkat::Table), row);
        }
    }
};

TEST_F(IsiwordTest, NameCarriesTheTitlesThatAreThere) {
    residentmerge::Resident r;
    r.nama = QStringLiteral("Budi");
    struct Case { const char* front; const char* back; const char* full; };
    // A title adds itself and one blank, and an empty one adds neither. A title of a single blank
    // counts as there, so " " + " " + "Budi" gives two blanks before the name.
    for (const Case& c : {Case{"", "", "Budi"}, Case{"Drs.", "", "Drs. Budi"},
                          Case{"", "S.Pd", "Budi S.Pd"}, Case{"H.", "M.Si", "H. Budi M.Si"},
                          Case{" ", "", "  Budi"}}) {
        r.gelarDepan = QString::fromUtf8(c.front);
        r.gelarBelakang = QString::fromUtf8(c.back);
        EXPECT_EQ(residentmerge::fullName(r), QString::fromUtf8(c.full)) << c.front << "|" << c.back;
    }
}

TEST_F(IsiwordTest, ResidentBlockFromTheFormTheMenuAndTheSettings) {
    Menu_Utama* m = mainMenu();
    Frm_IsiPenduduk* f = shown();
    // Clears the record; isiword() then fills it from the form, the main menu and the settings.
    // The tags and l_surset are set in between because isiword() reads them.
    f->beginLetter();
    f->dt_darahTag = QStringLiteral("Keperluan X");
    // Validity in days: 2 March 2026 plus 7 gives the 9 March expected in field 21.
    f->dt_fileTag = QStringLiteral("7");
    f->l_surset->setText(QStringLiteral("474.1"));
    f->isiword();
    EXPECT_EQ(merge(8), "Budi Santoso");
    EXPECT_EQ(merge(9), "SUKABUMI, 15 Agustus 1985");
    EXPECT_EQ(merge(15), "JL. MAWAR 5 " + m->panel(13) + " KRAJAN RT001 RW002");
    // The leading blank is part of the expected value.
    EXPECT_EQ(merge(7), " 02 Maret 2026");
    EXPECT_EQ(merge(18), "03");
    EXPECT_EQ(merge(19), "2026");
    EXPECT_EQ(merge(20), "Senin, 02 Maret 2026");
    EXPECT_EQ(merge(21), "Senin, 09 Maret 2026");
    EXPECT_EQ(merge(16), "Keperluan X");
    EXPECT_EQ(merge(31), "3202100101850001");
    EXPECT_EQ(merge(33), "2002");
    EXPECT_EQ(merge(70), "474.1");
    EXPECT_EQ(merge(168), m->toolbar4(10));
    EXPECT_EQ(merge(173), m->panel(13));
    EXPECT_EQ(m->formState(), ui::WindowState::Minimized);
}

TEST_F(IsiwordTest, HeadOfTheResidentsHamlet) {
    // Only WARSITO fits on both counts: SUPARMAN has post code 2 but another hamlet, and TARNO has
    // the right hamlet but code 3.
    officials({{"SUPARMAN", "2", "CIBODAS"}, {"WARSITO", "2", "KRAJAN"}, {"TARNO", "3", "KRAJAN"}});
    EXPECT_EQ(residentmerge::hamletHead(QStringLiteral("KRAJAN")), QString("WARSITO"));
    // No match in a filled table gives the fixed placeholder, while an empty table further down
    // gives no value at all. Callers have to tell the two apart.
    EXPECT_EQ(residentmerge::hamletHead(QStringLiteral("krajan")), residentmerge::kNoHamletHead)
        << "the hamlet matches exactly";
    EXPECT_EQ(residentmerge::kNoHamletHead.size(), 28);
    officials({});
    EXPECT_FALSE(residentmerge::hamletHead(QStringLiteral("KRAJAN")).has_value());
    // Through the form: an empty table leaves field 172 empty in the letter's record.
    Frm_IsiPenduduk* f = shown();
    f->beginLetter();
    f->isiword();
    EXPECT_EQ(merge(172), "");
    // The second isiword() runs without a new beginLetter(), so field 172 is looked up afresh on
    // each call and not kept from the first.
    officials({{"WARSITO", "2", "KRAJAN"}});
    f->isiword();
    EXPECT_EQ(merge(172), "WARSITO");
}

TEST_F(IsiwordTest, ALetterWithoutADialogGetsNoPurposeOfAnEarlierOne) {
    Frm_IsiPenduduk* f = shown();
    f->dt_darahTag = QStringLiteral("dari surat lain");
    f->dt_dukuhTag = QStringLiteral("catatan lain");
    f->dt_fileTag = QStringLiteral("9");
    // Written straight into the record, so the check on field 22 covers leftovers that do not come
    // from a form tag.
    residentmerge::inHand().fields[22] = QStringLiteral("sisa");
    f->IsiDoc();   // document archive: starts its own letter
    EXPECT_EQ(merge(5), "H. ENDANG");
    EXPECT_EQ(merge(16), "");
    EXPECT_EQ(merge(17), "");
    // The leftover tag of 9 days would have given 11 March; without it the validity ends on the
    // day of the letter.
    EXPECT_EQ(merge(21), "Senin, 02 Maret 2026");
    EXPECT_EQ(merge(22), "");
    f->beginLetter();
    f->isiword();
    // Field 5 was filled by the archive letter above. isiword() does not write it, so it is blank
    // only because beginLetter() emptied the record.
    EXPECT_EQ(merge(5), "") << "the record is cleared for each letter";
}

// The officials file that gives the hamlet head: a damaged one is named before the letter is
// made from the record (once, though the letter goes on without the name); a missing one is
// no fault and the field stays empty, as it did.
TEST_F(IsiwordTest, ADamagedOfficialsFileIsNamedOnceBeforeTheLetter) {
    const QString path = office->path(QString::fromUtf8(dbfile::Perangkat));
    // One good copy is kept aside, since each case below ruins or deletes the real file.
    ASSERT_TRUE(QFile::copy(path, path + ".baik"));
    const struct {
        const char* what;
        // Returns void, which ASSERT_TRUE needs in order to be used inside these lambdas.
        std::function<void()> spoil;
        QString told;   // empty: no box
    } cases[] = {
        {"no database",
         [&] {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write(QByteArray("bukan database\n").repeated(100));
         },
         QStringLiteral("Berkas Perangkat.mdb rusak atau versi lama: bukan berkas database")},
        {"no table",
         [&] { office->open(QString::fromUtf8(dbfile::Perangkat))->dropTable(QString::fromUtf8(Perangkat::Table)); },
         QStringLiteral("Berkas Perangkat.mdb rusak atau versi lama: tabel \"Perangkat\" tidak ada")},
        {"a table of an older version",
         [&] {
             auto d = office->open(QString::fromUtf8(dbfile::Perangkat));
             d->dropTable(QString::fromUtf8(Perangkat::Table));
             // The table has the right name and even a WARSITO row, but just two fields. The code
             // asks for a fifth, so the file is reported and no name is taken from it.
             d->exec(QStringLiteral("CREATE TABLE \"Perangkat\" (\"Kode\" TEXT(10), \"Nama\" TEXT(50))"));
             d->exec(QStringLiteral("INSERT INTO \"Perangkat\" VALUES ('1', 'WARSITO')"));
         },
         QStringLiteral("Berkas Perangkat.mdb rusak atau versi lama: tabel \"Perangkat\" tidak punya field ke-5 (hanya 2 field)")},
        {"missing", [&] { ASSERT_TRUE(QFile::remove(path)); }, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // QFile::copy does not overwrite, so the ruined file of the previous case has to go first.
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(path + ".baik", path));
        officials({{"WARSITO", "2", "KRAJAN"}});
        c.spoil();
        // A damaged file is reported once and then remembered. Without this, the second and third
        // cases would find no box.
        ui::forgetReportedDamage();
        boxes->clear();
        office->launcher().starts.clear();
        // 99 is neither 0 nor 1, so the final check passes only if a box really opened and no
        // letter existed at that moment.
        size_t lettersAtTheBox = 99;
        boxes->whileOpen = [&](const ui::ScriptedDialogs::Box&) { lettersAtTheBox = opened().size(); };
        Frm_IsiPenduduk* f = shown();
        f->beginLetter();
        f->isiword();
        ASSERT_TRUE(f->produce(QStringLiteral("S_Penduduk"))) << boxes->describe().toStdString();
        // The callback refers to a variable of this loop turn, so it is dropped once the letter is
        // made.
        boxes->whileOpen = {};
        EXPECT_EQ(opened().size(), 1u) << "the letter is made all the same";
        EXPECT_EQ(merge(172), "") << "no hamlet head, and none left from before";
        if (c.told.isEmpty()) {
            EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
        } else {
            ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
            EXPECT_EQ(boxes->boxes[0].text, c.told);
            EXPECT_EQ(boxes->boxes[0].title, "Berkas data");
            EXPECT_EQ(lettersAtTheBox, 0u) << "named before the letter was shown";
        }
        // Closes the forms of this case so that the next one begins with a newly shown resident
        // form.
        forms::unloadAll();
    }
}

}  // namespace
}  // namespace letters_test
