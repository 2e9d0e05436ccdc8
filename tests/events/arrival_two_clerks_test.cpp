// Two clerks on one office folder: the arrival form open in two programs at once (a second form
// instance with connections of its own stands for the other program), and follower rows that a
// program killed with its arrival open left behind. Clerk A's arrival registers the followers
// parked for it, whatever the other program does meanwhile, and each arrival takes its own
// letter number when it is saved.

#include "arrival_fixture.h"

#include <QPointer>

#include <functional>

namespace {

using arrival::ArrivalForm;
using arrival::Row;
namespace P = Penduduk;
namespace D = Pendatang;

class ArrivalTwoClerks : public ArrivalForm {
protected:
    void TearDown() override {
        if (other_) other_->unload();
        ui::flushDeletedForms();
        ArrivalForm::TearDown();
    }

public:
    // The arrival form of the other program, past its gate.
    Frm_Pendatang* other() {
        if (!other_) {
            other_ = new Frm_Pendatang();
            other_->l_kode->setText(QStringLiteral("OK"));
            other_->show();
        }
        return other_;
    }
    // The other program's own newcomer, with numbers of its own.
    void fillOther(Frm_Pendatang* b) {
        fillArrival(b, QStringLiteral("Dedi Lain"));
        b->txt_Induk->setText(QStringLiteral("000150"));
        b->txt_KTP->setText(QStringLiteral("3202100503900099"));
        b->txt_nokk->setText(QStringLiteral("3202000000000088"));
    }
    // A follower row as the resident form parks one, left by a program that was killed with its
    // arrival open: no form holds it.
    void leftByAKilledProgram(const QString& induk, const QString& nama) {
        Row r(pdd->fieldCount(QString::fromUtf8(TemplatePendatang::Table)));
        r[P::KodeRekam] = induk;
        r[P::NoInduk] = induk;
        r[P::KTP] = QStringLiteral("3203100101900077");
        r[P::Nama] = nama;
        pdd->insert(QString::fromUtf8(TemplatePendatang::Table), r);
    }
    QStringList names(const char* table) const {
        QStringList out;
        for (const Row& r : rows(table)) out << db::asText(r[P::Nama]);
        return out;
    }

    QPointer<Frm_Pendatang> other_;
};

struct Case {
    const char* what;
    // What happens in the other program (or to it) while clerk A's followers wait.
    std::function<void(ArrivalTwoClerks&)> meanwhile;
    QStringList otherArrival;   // who the other program's own arrival registered
    int waitingAfter;           // follower rows standing once A's arrival is saved
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class ArriveWhileAnotherProgram : public ArrivalTwoClerks, public ::testing::WithParamInterface<Case> {};

TEST_P(ArriveWhileAnotherProgram, RegistersTheFollowersParkedForIt) {
    const Case& c = GetParam();
    Frm_Pendatang* a = arrivalForm();
    fillArrival(a);
    addFollower("000127", "3203100101900001", "ANI", "2");
    addFollower("000128", "3203100101900002", "ADI", "3");
    ASSERT_EQ(a->DBGrid1->rowCount(), 2);

    c.meanwhile(*this);
    boxes->clear();
    a->Simpan_Click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();

    QStringList arrived = names(D::Table);
    for (const QString& n : c.otherArrival) EXPECT_TRUE(arrived.removeOne(n)) << n.toStdString();
    EXPECT_EQ(arrived, QStringList({"BUDI SANTOSO", "ANI", "ADI"}));
    for (const Row& r : rows(D::Table)) {
        if (c.otherArrival.contains(db::asText(r[P::Nama]))) continue;
        EXPECT_EQ(db::asText(r[P::NoKK]), "3202000000000077") << db::asText(r[P::Nama]).toStdString();
    }
    EXPECT_EQ(rows(TemplatePendatang::Table).size(), size_t(c.waitingAfter));
    EXPECT_EQ(a->DBGrid1->rowCount(), 0);
}

const Case kCases[] = {
    {"the other program opens its arrival form",
     [](ArrivalTwoClerks& t) { t.other(); }, {}, 0},
    {"the other program opens its arrival form and leaves it with Keluar",
     [](ArrivalTwoClerks& t) { t.other()->Command4_Click(); }, {}, 0},
    {"the other program saves an arrival without followers first",
     [](ArrivalTwoClerks& t) {
         Frm_Pendatang* b = t.other();
         t.fillOther(b);
         b->Simpan_Click();
     },
     {"DEDI LAIN"}, 0},
    {"the other program parks a follower of its own and keeps its form open",
     [](ArrivalTwoClerks& t) {
         Frm_Pendatang* b = t.other();
         t.addFollower("000151", "3203100101900051", "IKUT LAIN", "2", b);
         EXPECT_EQ(b->DBGrid1->rowCount(), 1);
     },
     {}, 1},
    {"the other program saves an arrival with a follower of its own first",
     [](ArrivalTwoClerks& t) {
         Frm_Pendatang* b = t.other();
         t.fillOther(b);
         t.addFollower("000151", "3203100101900051", "IKUT LAIN", "2", b);
         b->Simpan_Click();
     },
     {"DEDI LAIN", "IKUT LAIN"}, 0},
    // The killed program's row stays while A's form is open (see below when it goes).
    {"a program killed with its arrival open left a follower",
     [](ArrivalTwoClerks& t) { t.leftByAKilledProgram("000160", "SISA"); }, {}, 1},
};

INSTANTIATE_TEST_SUITE_P(Cases, ArriveWhileAnotherProgram, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return "Case" + std::to_string(info.index);
                         });

// A killed program's follower is neither shown nor registered while an arrival form is open
// anywhere, and goes once the last one closes.
TEST_F(ArrivalTwoClerks, RowsOfAKilledProgramGoOnceNoArrivalFormIsOpen) {
    Frm_Pendatang* a = arrivalForm();
    leftByAKilledProgram("000160", "SISA");
    Frm_Pendatang* b = other();
    EXPECT_EQ(a->DBGrid1->rowCount(), 0);
    EXPECT_EQ(b->DBGrid1->rowCount(), 0);
    a->Command4_Click();
    EXPECT_EQ(names(TemplatePendatang::Table), QStringList({"SISA"})) << "the other program is still open";
    b->Command4_Click();
    EXPECT_TRUE(rows(TemplatePendatang::Table).empty());
}

// Both forms proposed the counter's 7 at their opening. Each save takes the counter as it
// stands then, unless the clerk typed a number of their own, and the form shows the number
// taken on the certificate and the next one for the next arrival.
TEST_F(ArrivalTwoClerks, EachArrivalTakesItsOwnLetterNumber) {
    struct NumberCase {
        const char* typed;         // what clerk A typed over the proposal (nullptr: nothing)
        const char* number;        // A's letter number
        long long counterAfter;
        const char* shownAfter;    // A's running number for the next arrival
    };
    const NumberCase cases[] = {
        {nullptr, "DT/8/05/2026", 9, "9"},
        {"12", "DT/12/05/2026", 13, "13"},
    };
    for (const NumberCase& n : cases) {
        SCOPED_TRACE(n.typed ? n.typed : "proposal");
        Frm_Pendatang* a = arrivalForm();
        EXPECT_EQ(a->l_ud->text(), "7");
        Frm_Pendatang* b = other();
        EXPECT_EQ(b->l_ud->text(), "7");
        fillOther(b);
        b->Simpan_Click();
        fillArrival(a);
        if (n.typed) a->l_ud->setText(QString::fromUtf8(n.typed));
        a->Simpan_Click();
        EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();

        QStringList numbers;
        for (const Row& r : rows(D::Table)) numbers << db::asText(r[P::Nama]) + " " + db::asText(r[D::NoSuratDatang]);
        EXPECT_EQ(numbers, QStringList({"DEDI LAIN DT/7/05/2026", QStringLiteral("BUDI SANTOSO ") + n.number}));
        EXPECT_EQ(db::asInteger(log->select(QString::fromUtf8(NomorSurat::Table))
                                    .front()[NomorSurat::counter(JenisSurat::Pendatang)]),
                  n.counterAfter);
        EXPECT_EQ(a->l_ud->text(), n.shownAfter);
        EXPECT_EQ(b->l_ud->text(), "8");

        // The next round starts from 7 again.
        other_->unload();
        a->unload();
        ui::flushDeletedForms();
        for (const char* t : {P::Table, D::Table}) pdd->remove(QString::fromUtf8(t), {});
        log->update(QString::fromUtf8(NomorSurat::Table), {}, {{NomorSurat::counter(JenisSurat::Pendatang), 7}});
    }
}

}  // namespace
