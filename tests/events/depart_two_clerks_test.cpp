// Two clerks on one office folder: the departure form open in two programs at once (a second
// form instance with connections of its own stands for the other program), and follower rows
// that a program killed with its departure open left behind. Clerk A's departure saves the
// followers A listed, whatever the other program does meanwhile, and its rows carry the letter
// number its letter prints.

#include "depart_fixture.h"

#include <QPointer>

#include "support/AtLetter.h"
#include "support/HeldLock.h"

#include <functional>

namespace {

using depart::DepartForm;
using depart::Row;
using depart::at;
namespace P = Penduduk;

// A departure made ready on a form: the resident looked up, the reason and a destination in
// another district of the same regency.
void ready(Frm_pindah* f, const QString& induk) {
    f->txt_Induk->setText(induk);
    f->Proses();
    f->txt_sebab->setEditText("PEKERJAAN");
    DepartForm::destination(f, "JAWA BARAT", "SUKABUMI", "CISAAT", "SUKAMANAH");
    f->t_dukuh7->setEditText("PASIR");
    f->t_al7->setText("Jl. Mawar 5");
    f->Timer1_Timer();
    f->Timer1_Timer();
}

class DepartTwoClerks : public DepartForm {
protected:
    void SetUp() override {
        DepartForm::SetUp();
        // The neighbour's son, on the neighbour's card.
        addResident("000021", "3202100101050006", "ANAK TETANGGA", depart::KKLain, "2", 2);
    }
    void TearDown() override {
        if (other_) other_->unload();
        ui::flushDeletedForms();
        DepartForm::TearDown();
    }

public:
    // The departure form of the other program, past its gate.
    Frm_pindah* other() {
        if (!other_) {
            other_ = new Frm_pindah();
            other_->l_kode->setText(QStringLiteral("OK"));
            other_->show();
        }
        return other_;
    }
    // A follower row as a program's departure form writes it, left by a program that was
    // killed with its form open: no form holds it.
    void leftByAKilledProgram(const QString& induk) {
        Row r = pdd->select(QString::fromUtf8(P::Table), db::Criteria::eq(P::NoInduk, induk)).front().values();
        r.resize(pdd->fieldCount(QString::fromUtf8(TemplatePindah::Table)));
        pdd->insert(QString::fromUtf8(TemplatePindah::Table), r);
    }
    QStringList names(const char* table) const {
        QStringList out;
        for (const Row& r : rows(table)) out << at(r, P::Nama);
        return out;
    }

    QPointer<Frm_pindah> other_;
};

struct Case {
    const char* what;
    // What happens in the other program (or to it) while clerk A's list stands.
    std::function<void(DepartTwoClerks&)> meanwhile;
    QStringList otherDeparture;   // who the other program's own departure moved
    int listedAfter;              // follower rows standing once A's departure is saved
    const char* number = "474.2/42/512.71/2026";   // the letter number of A's departure
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class DepartWhileAnotherProgram : public DepartTwoClerks, public ::testing::WithParamInterface<Case> {};

TEST_P(DepartWhileAnotherProgram, SavesTheFollowersItsClerkListed) {
    const Case& c = GetParam();
    // Clerk A: the wife leaves with the two children of her card.
    Frm_pindah* a = form();
    ready(a, "000011");
    follow(a, "000012");
    follow(a, "000013");
    ASSERT_EQ(a->DBGrid1->rowCount(), 2);

    c.meanwhile(*this);
    EXPECT_EQ(a->DBGrid1->rowCount(), 2) << "A's list as A left it";

    a->Simpan_Click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    QStringList moved = names(Pindah::Table);
    for (const QString& n : c.otherDeparture) moved.removeOne(n);
    EXPECT_EQ(moved, QStringList({"SITI ISTRI", "ANAK SATU", "ANAK DUA"}));
    for (const Row& r : rows(Pindah::Table)) {
        if (c.otherDeparture.contains(at(r, P::Nama))) continue;
        EXPECT_EQ(at(r, Pindah::NoSuratPindah), c.number);
    }
    QStringList staying = names(P::Table);
    for (const QString& n : c.otherDeparture) EXPECT_FALSE(staying.contains(n)) << n.toStdString();
    EXPECT_TRUE(staying.contains("BUDI KEPALA"));
    EXPECT_FALSE(staying.contains("ANAK SATU"));
    EXPECT_FALSE(staying.contains("ANAK DUA"));
    EXPECT_EQ(rows(TemplatePindah::Table).size(), size_t(c.listedAfter));
}

const Case kCases[] = {
    {"the other program opens its departure form",
     [](DepartTwoClerks& t) { t.other(); }, {}, 0},
    {"the other program opens its departure form and leaves it",
     [](DepartTwoClerks& t) { t.other()->Command4_Click(); }, {}, 0},
    {"the other program lists a follower of its own and keeps its form open",
     [](DepartTwoClerks& t) {
         Frm_pindah* b = t.other();
         ready(b, "000020");
         t.follow(b, "000021");
         EXPECT_EQ(b->DBGrid1->rowCount(), 1);
     },
     {}, 1},
    {"the other program saves a departure with a follower of its own first",
     [](DepartTwoClerks& t) {
         Frm_pindah* b = t.other();
         ready(b, "000020");
         t.follow(b, "000021");
         b->Simpan_Click();
     },
     {"TETANGGA", "ANAK TETANGGA"}, 0, "474.2/43/512.71/2026"},
    // The husband listed by a program that was killed: no follower of A's departure, and once
    // no departure form is open anywhere the row goes.
    {"a program killed with its departure open left a follower of the same card",
     [](DepartTwoClerks& t) { t.leftByAKilledProgram("000010"); }, {}, 0},
    {"the other program opens and leaves while a killed program's follower stands",
     [](DepartTwoClerks& t) {
         t.leftByAKilledProgram("000010");
         t.other()->Command4_Click();
     },
     {}, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, DepartWhileAnotherProgram, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return "Case" + std::to_string(info.index);
                         });

// Rows of a killed program stay while a departure form is open anywhere (they might be that
// form's for all another program knows) and are never shown; the last form to close takes them
// away, as does the next opening when no form is open.
TEST_F(DepartTwoClerks, RowsOfAKilledProgramGoOnceNoDepartureFormIsOpen) {
    Frm_pindah* a = form();
    leftByAKilledProgram("000010");
    Frm_pindah* b = other();
    EXPECT_EQ(b->DBGrid1->rowCount(), 0);
    EXPECT_EQ(a->DBGrid1->rowCount(), 0);
    EXPECT_EQ(rows(TemplatePindah::Table).size(), 1u) << "nobody may take it away while A is open";
    a->Command4_Click();
    EXPECT_EQ(rows(TemplatePindah::Table).size(), 1u) << "the other program is still open";
    b->Command4_Click();
    EXPECT_TRUE(rows(TemplatePindah::Table).empty());

    leftByAKilledProgram("000012");
    form();
    EXPECT_TRUE(rows(TemplatePindah::Table).empty()) << "an opening with no other form open";
}

// The letter number is taken when the departure is saved: the rows store the number the letter
// prints, though the form proposed another at its opening.
TEST_F(DepartTwoClerks, TheRowsCarryTheNumberTakenAtTheSave) {
    Frm_pindah* a = form();
    ready(a, "000011");
    follow(a, "000012");
    EXPECT_EQ(a->L_Nosur->text(), "474.2/42/512.71/2026");
    Frm_pindah* b = other();
    EXPECT_EQ(b->L_Nosur->text(), "474.2/42/512.71/2026");
    ready(b, "000020");
    follow(b, "000021");
    b->Simpan_Click();
    a->Simpan_Click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();

    QStringList numbers;
    for (const Row& r : rows(Pindah::Table)) numbers << at(r, P::Nama) + " " + at(r, Pindah::NoSuratPindah);
    EXPECT_EQ(numbers, QStringList({"TETANGGA 474.2/42/512.71/2026", "ANAK TETANGGA 474.2/42/512.71/2026",
                                    "SITI ISTRI 474.2/43/512.71/2026", "ANAK SATU 474.2/43/512.71/2026"}));
    EXPECT_EQ(counter(JenisSurat::Pindah), 43);
    EXPECT_EQ(at(mergeRecord(), 6), "43");   // A's letter
}

// Two departures at once: the other program's departure commits between this one's commit and
// its letter. Each letter prints the resident and the number its own save wrote; the merge file
// keeps the record where it always was, as the last of the two left it.
TEST_F(DepartTwoClerks, EachLetterPrintsWhatItsOwnSaveWrote) {
    Frm_pindah* a = form();
    ready(a, "000011");
    Frm_pindah* b = other();
    ready(b, "000021");
    support::AtLetter between([&] { return names(Pindah::Table).contains("SITI ISTRI"); },
                              [&] { b->Simpan_Click(); });
    a->Simpan_Click();
    ASSERT_TRUE(between.ran());
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();

    const QStringList letters = lettersOpened();   // the other program's came first
    ASSERT_EQ(letters.size(), 2);
    EXPECT_TRUE(letterHas(letters[1], {"SITI ISTRI", "474.2/42/512.71/2026"}, {"ANAK TETANGGA"}));
    EXPECT_TRUE(letterHas(letters[0], {"ANAK TETANGGA", "474.2/43/512.71/2026"}));

    QStringList numbers;
    for (const Row& r : rows(Pindah::Table)) numbers << at(r, P::Nama) + " " + at(r, Pindah::NoSuratPindah);
    EXPECT_EQ(numbers, QStringList({"SITI ISTRI 474.2/42/512.71/2026", "ANAK TETANGGA 474.2/43/512.71/2026"}));
    EXPECT_EQ(at(mergeRecord(), 8), "ANAK TETANGGA");
}

// A move inside the village whose commit fails shows no number taken by it: the letter number
// label keeps what it showed, though another program's letters moved the counter meanwhile.
TEST_F(DepartTwoClerks, AMoveInsideTheVillageThatFailsShowsNoNumberOfItsOwn) {
    Frm_pindah* f = form();
    ready(f, "000012");
    DepartForm::destination(f, "JAWA BARAT", "SUKABUMI", "CIREUNGHAS", "SUKAMAJU");
    f->t_dukuh7->setEditText("KRAJAN");
    f->Timer1_Timer();
    const QString shown = f->L_Nosur->text();
    ASSERT_EQ(shown, "474.2/42/512.71/2026");
    log->update(QString::fromUtf8(NomorSurat::Table), {}, {{NomorSurat::counter(JenisSurat::Pindah), 44}});

    HeldLock reading(sys::mapPath(QString::fromUtf8(dbfile::Penduduk)), 50, HeldLock::Hold::Reading);
    ASSERT_TRUE(reading.held());
    boxes->pushText(depart::KK);
    f->Simpan_Click();
    ASSERT_EQ(boxes->boxes.size(), 2u) << boxes->describe().toStdString();
    EXPECT_TRUE(boxes->boxes[1].text.startsWith("Maaf, data pindah tidak tersimpan")) << boxes->describe().toStdString();
    EXPECT_EQ(f->L_Nosur->text(), shown);
    EXPECT_EQ(counter(JenisSurat::Pindah), 44);
    EXPECT_TRUE(documentsOpened().isEmpty());
}

// A partial NIK that finds one resident completes the box and looks the resident up, whatever
// candidates a look-up of another program left in the shared candidates table; those stay.
TEST_F(DepartTwoClerks, CandidatesOfAnotherProgramsLookUpAreNoCandidatesHere) {
    for (const char* induk : {"000020", "000021"}) {
        const Row r = pdd->select(QString::fromUtf8(P::Table), db::Criteria::eq(P::NoInduk, induk)).front().values();
        Row c(pdd->fieldCount(QString::fromUtf8(TemplateMeninggal::Table)));
        c[0] = at(r, P::KTP) + at(r, P::Nama);
        c[P::NoInduk] = r[P::NoInduk];
        c[P::KTP] = r[P::KTP];
        c[P::Nama] = r[P::Nama];
        pdd->insert(QString::fromUtf8(TemplateMeninggal::Table), c);
    }
    Frm_pindah* f = form();
    f->txt_KTP->setText("320210010110");
    f->LisKTP();
    EXPECT_EQ(forms::findNamed("frm_isipendudukktp"), nullptr) << "no list for one candidate";
    EXPECT_EQ(f->txt_KTP->text(), "3202100101100003");
    EXPECT_EQ(f->TXT_NAMA->text(), "ANAK SATU");
    EXPECT_EQ(rows(TemplateMeninggal::Table).size(), 2u) << "the other program's candidates stay";
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

}  // namespace
