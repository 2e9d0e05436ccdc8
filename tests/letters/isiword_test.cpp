// The resident block of the merge record: titles, address line, dates, validity, the head of
// the resident's hamlet, the region terms, and a letter started without a dialog.

#include "letters_fixture.h"

#include "platform/text/Dates.h"

namespace letters_test {
namespace {

class IsiwordTest : public LetterTest {
protected:
    void officials(std::initializer_list<std::array<const char*, 3>> rows) {
        auto d = office->open(QString::fromUtf8(dbfile::Perangkat));
        d->remove(QString::fromUtf8(Perangkat::Table), {});
        for (const auto& r : rows) {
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
    f->beginLetter();
    f->dt_darahTag = QStringLiteral("Keperluan X");
    f->dt_fileTag = QStringLiteral("7");
    f->l_surset->setText(QStringLiteral("474.1"));
    f->isiword();
    EXPECT_EQ(merge(8), "Budi Santoso");
    EXPECT_EQ(merge(9), "SUKABUMI, 15 Agustus 1985");
    EXPECT_EQ(merge(15), "JL. MAWAR 5 " + m->panel(13) + " KRAJAN RT001 RW002");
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
    officials({{"SUPARMAN", "2", "CIBODAS"}, {"WARSITO", "2", "KRAJAN"}, {"TARNO", "3", "KRAJAN"}});
    EXPECT_EQ(residentmerge::hamletHead(QStringLiteral("KRAJAN")), QString("WARSITO"));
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
    officials({{"WARSITO", "2", "KRAJAN"}});
    f->isiword();
    EXPECT_EQ(merge(172), "WARSITO");
}

TEST_F(IsiwordTest, ALetterWithoutADialogGetsNoPurposeOfAnEarlierOne) {
    Frm_IsiPenduduk* f = shown();
    f->dt_darahTag = QStringLiteral("dari surat lain");
    f->dt_dukuhTag = QStringLiteral("catatan lain");
    f->dt_fileTag = QStringLiteral("9");
    residentmerge::inHand().fields[22] = QStringLiteral("sisa");
    f->IsiDoc();   // document archive: starts its own letter
    EXPECT_EQ(merge(5), "H. ENDANG");
    EXPECT_EQ(merge(16), "");
    EXPECT_EQ(merge(17), "");
    EXPECT_EQ(merge(21), "Senin, 02 Maret 2026");
    EXPECT_EQ(merge(22), "");
    f->beginLetter();
    f->isiword();
    EXPECT_EQ(merge(5), "") << "the record is cleared for each letter";
}

}  // namespace
}  // namespace letters_test
