// Every next number a form proposes, tried on a disk that cannot read the file it is read from:
// the number is proposed when the file reads, and when it cannot be read nothing is proposed (no
// "1", no number an earlier proposal left) and the clerk is told once, by the data layer's words
// for a file the disk cannot read now.
//
// A row is a form on a fresh office folder as the clerk has it before asking for the number, the
// action that proposes it, the box it goes into, and the files it is read from.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <memory>

#include "books/books_fixture.h"
#include "failing_saves.h"
#include "books/isi_jornal.h"
#include "events/Frm_Kelahiran.h"
#include "events/Frm_Pendatang.h"
#include "events/arrival_fixture.h"
#include "events/birth_fixture.h"
#include "events/frm_Kelahiranmati.h"
#include "exchange/ImportWindow.h"
#include "exchange/exchange_fixture.h"
#include "letters/Frm_data.h"
#include "letters/LetterMenu.h"
#include "letters/frm_datacerai.h"
#include "letters/frm_datan.h"
#include "letters/letters_fixture.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "register/resa_fixture.h"
#include "shell/Frm_Pasword.h"
#include "shell/MenuTargets.h"
#include "shell/UserStore.h"
#include "support/DiskRefusal.h"
#include "voters/voter_fixture.h"

namespace {

class ProposalTry {
public:
    virtual ~ProposalTry() = default;
    virtual void start() = 0;
    virtual void finish() = 0;
    virtual void press() = 0;            // what the clerk does for the number
    virtual QString proposed() = 0;      // the box the number goes into
    virtual TempOffice& tryOffice() = 0;
    ui::ScriptedDialogs& told() { return tryOffice().dialogs(); }
};

template <class Fixture>
using On = failingsaves::On<Fixture, ProposalTry>;

struct Proposal {
    const char* name;
    std::function<std::unique_ptr<ProposalTry>()> make;
    QString file;         // the file the number is read from
    QString number;       // what is proposed when it reads
    QString unproposed;   // what the box holds when nothing is proposed
};

template <class Row>
Proposal row(const char* name, const char* file, const char* number, const char* unproposed = "") {
    return {name, [] { return std::unique_ptr<ProposalTry>(new Row); }, QString::fromUtf8(file),
            QString::fromUtf8(number), QString::fromUtf8(unproposed)};
}

std::ostream& operator<<(std::ostream& os, const Proposal& p) { return os << p.name; }

// --- The voter list entry

struct Voters : On<voterform::VoterForm> {
    frm_isiDPT* f = nullptr;
};

// "Lihat No.Daftar Terakhir" for station 3, whose highest number is 0007.
struct VoterNumber : Voters {
    void prepare() override {
        addVoter("3", "0007");
        f = form();
        f->TPS->setText(QStringLiteral("3"));
        f->txt_Induk->setText(QStringLiteral("0001"));   // an earlier proposal
    }
    void press() override { f->cmd_akir->click(); }
    QString proposed() override { return f->txt_Induk->text(); }
};

struct VoterFamilyOrder : Voters {
    void prepare() override {
        addResident("0001", "3202104506900001", "SATU", QDate(1990, 6, 5), {{Penduduk::NoKK, "3202000000000009"}, {Penduduk::UrutKK, "2"}});
        f = form();
        f->txt_nokk->setText(QStringLiteral("3202000000000009"));
    }
    void press() override { f->AUTOURUTKK(); }
    QString proposed() override { return f->txt_urutkk->currentText(); }
};

// --- The resident form

struct Resident : On<resa::ResidentForm> {
    Frm_IsiPenduduk* f = nullptr;
    void prepare() override {
        addResident(QStringLiteral("000041"), QStringLiteral("3202101508850041"), QStringLiteral("ADA"),
                    {{Penduduk::NoKK, "3202100001"}, {Penduduk::UrutKK, "4"}});
        f = form(QStringLiteral("DataAwal"));
        f->txt_Induk->setText(QStringLiteral("000001"));
        f->txt_nokk->setText(QStringLiteral("3202100001"));
    }
};

struct ResidentNumber : Resident {
    void press() override { f->cmd_akir->click(); }
    QString proposed() override { return f->txt_Induk->text(); }
};

struct ResidentFamilyOrder : Resident {
    void press() override { f->Command6->click(); }
    QString proposed() override { return f->txt_urutkk->currentText(); }
};

// --- The birth, stillbirth and arrival forms

struct Births : On<birth::BirthForm> {
    void residents() {
        addResident("000041", "3202100101800041", "KEPALA", {{Penduduk::NoKK, "3202000000000009"}, {Penduduk::UrutKK, "2"}});
        addResident("000050", "3202100101260001", "KAKAK");
    }
};

struct Birth : Births {
    Frm_Kelahiran* f = nullptr;
    void prepare() override {
        residents();
        f = form();
        f->txt_nokk->setText(QStringLiteral("3202000000000009"));
        f->txt_tgllhr->setValue(QDate(2026, 1, 1));
        ui::setListIndex(f->txt_kelamin, 0);
    }
};

struct BirthNumber : Birth {
    void press() override { f->autoInduk(); }
    QString proposed() override { return f->txt_Induk->text(); }
};

struct BirthFamilyOrder : Birth {
    void press() override { f->AUTOURUTKK(); }
    QString proposed() override { return f->txt_urutkk->currentText(); }
};

// The newborn's NIK: the front part from the settings and the birth date, the serial from the
// register.
struct BirthNik : Birth {
    void press() override { f->indekKTP(); }
    QString proposed() override { return f->txt_KTP->text(); }
};

struct StillbirthFamilyOrder : Births {
    frm_Kelahiranmati* f = nullptr;
    void prepare() override {
        residents();
        mainMenu();
        f = forms::get<frm_Kelahiranmati>();
        f->show();
        f->activate();
        passGate(QStringLiteral("pend123"));
        f->txt_nokk->setText(QStringLiteral("3202000000000009"));
    }
    void press() override { f->AUTOURUTKK(); }
    QString proposed() override { return f->txt_urutkk->currentText(); }
};

struct Arrival : On<arrival::ArrivalForm> {
    Frm_Pendatang* f = nullptr;
    void prepare() override {
        addResident("000041", "3202100101800041", "KEPALA", {{Penduduk::NoKK, "3202000000000009"}, {Penduduk::UrutKK, "2"}});
        f = arrivalForm();
        f->txt_nokk->setText(QStringLiteral("3202000000000009"));
    }
};

struct ArrivalNumber : Arrival {
    void press() override { f->indukAkir(); }
    QString proposed() override { return f->txt_Induk->text(); }
};

struct ArrivalFamilyOrder : Arrival {
    void press() override { f->AUTOURUTKK(); }
    QString proposed() override { return f->txt_urutkk->currentText(); }
};

// --- The import of residents from another installation's export, numbered after the register.

struct ImportNumbers : On<exch::ExchangeTest> {
    frm_importshow* w = nullptr;
    void prepare() override {
        seting(Setingan::DigitInduk, 10);
        ResidentRow("0000000120").insertInto(*pdd);
        exportFile(folder + "/x.dsa", {ResidentRow("1").set(Penduduk::Nama, "Budi")});
    }
    void press() override { w = handOver<frm_importshow>(QStringLiteral("x.dsa")); }
    QString proposed() override { return w ? w->txt_induk->text() : QStringLiteral("(no window)"); }
};

// --- Letters

struct Letters : On<letters_test::LetterTest> {};

// A letter of the letter menu: its dialog proposes the counter's next number.
struct LetterNumber : Letters {
    Frm_data* d = nullptr;
    Frm_IsiPenduduk* r = nullptr;
    void prepare() override {
        setCounter(counterOfType(11), 41);
        r = shown();
    }
    void press() override {
        d = lettermenu::open(*r, QStringLiteral("sktm_st"));
        if (d) d->activate();
    }
    QString proposed() override { return d ? d->txt_nosurat->text() : QStringLiteral("(no dialog)"); }
};

struct DivorceLetterNumber : Letters {
    frm_datacerai* d = nullptr;
    void prepare() override { setCounter(counterOfType(23), 9); }
    void press() override {
        d = static_cast<frm_datacerai*>(menutargets::get(QStringLiteral("frm_datacerai")));
        d->show();
        d->activate();
    }
    QString proposed() override { return d->txt_nosurat->text(); }
};

struct ModelNLetterNumber : Letters {
    frm_datan* d = nullptr;
    void prepare() override { setCounter(counterOfType(JenisSurat::Lain1), 16); }
    void press() override {
        d = static_cast<frm_datan*>(menutargets::get(QStringLiteral("frm_datan")));
        d->show();
        d->activate();
    }
    QString proposed() override { return d->txt_nosurat->text(); }
};

// --- The village books: the journal's next voucher number of a type.

struct VoucherNumber : On<bookstest::Office> {
    isi_jornal* j = nullptr;
    void prepare() override {
        account("1.1.01", "Kas Desa");
        posted(QStringLiteral("KK-000012"), 12, QDate(2024, 3, 1), QStringLiteral("1.1.01"));
        j = journalPast(QStringLiteral("Uang#3"));
        ASSERT_NE(j, nullptr);
        j->Txt_tgl->setValue(QDate(2024, 3, 20));
    }
    void press() override {
        const QSignalBlocker quiet(j->Txt_bukti);
        ui::setListIndex(j->Txt_bukti, 0);
        j->Txt_bukti_Click();
    }
    QString proposed() override { return j->txt_nombuk->text(); }
};

class UnreadProposal : public ::testing::TestWithParam<Proposal> {};

// One try: the form made ready, the file's reads failing (or not) just as the clerk asks.
struct Outcome {
    QString proposed;
    std::vector<ui::ScriptedDialogs::Box> boxes;
};

Outcome attempt(const Proposal& p, bool unreadable) {
    Outcome o;
    FailingWrites disk;   // before the form opens its files: its connections go through it
    const std::unique_ptr<ProposalTry> t = p.make();
    t->start();
    if (!::testing::Test::HasFatalFailure()) {
        t->told().clear();
        ui::forgetReportedDamage();
        // The failure's box may come where the clean run asks nothing.
        const auto report = t->told().onUnexpected;
        t->told().onUnexpected = [report](const ui::ScriptedDialogs::Box& b) {
            if (b.kind != ui::BoxKind::Message || b.buttons != ui::OK) report(b);
        };
        if (unreadable) disk.failReadsOf({p.file});
        t->press();
        disk.failReadsOf({});
        o.proposed = t->proposed();
        o.boxes = t->told().boxes;
        t->told().onUnexpected = report;
    }
    t->finish();
    return o;
}

QString describe(const std::vector<ui::ScriptedDialogs::Box>& boxes) {
    QString out;
    for (const auto& b : boxes) out += QStringLiteral("  ") + ui::ScriptedDialogs::describe(b) + QLatin1Char('\n');
    return out.isEmpty() ? QStringLiteral("  (no box)\n") : out;
}

TEST_P(UnreadProposal, NothingIsProposedFromAFileThatCannotBeReadAndTheClerkIsToldOnce) {
    const Proposal& p = GetParam();
    {
        SCOPED_TRACE("the file reads");
        const Outcome o = attempt(p, false);
        EXPECT_EQ(o.proposed, p.number);
        EXPECT_TRUE(o.boxes.empty()) << describe(o.boxes).toStdString();
    }
    if (HasFailure()) return;
    SCOPED_TRACE("the disk cannot read " + p.file.toStdString());
    const Outcome o = attempt(p, true);
    EXPECT_EQ(o.proposed, p.unproposed) << "a number proposed that was not read";
    const QString why = db::Unreadable(p.file).message();
    ASSERT_EQ(o.boxes.size(), 1u) << describe(o.boxes).toStdString();
    EXPECT_TRUE(o.boxes[0].text.contains(why)) << describe(o.boxes).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Proposals, UnreadProposal,
    ::testing::Values(row<VoterNumber>("VoterNumber", dbfile::Dpt, "0008"),
                      row<VoterFamilyOrder>("VoterFamilyOrder", dbfile::Penduduk, "3"),
                      row<ResidentNumber>("ResidentNumber", dbfile::Penduduk, "000042"),
                      row<ResidentFamilyOrder>("ResidentFamilyOrder", dbfile::Penduduk, "5"),
                      row<BirthNumber>("BirthNumber", dbfile::Penduduk, "000051"),
                      row<BirthFamilyOrder>("BirthFamilyOrder", dbfile::Penduduk, "3"),
                      row<BirthNik>("BirthNik", dbfile::Penduduk, "3202100101260002", "320210010126"),
                      row<StillbirthFamilyOrder>("StillbirthFamilyOrder", dbfile::Penduduk, "3"),
                      row<ArrivalNumber>("ArrivalNumber", dbfile::Penduduk, "000042"),
                      row<ArrivalFamilyOrder>("ArrivalFamilyOrder", dbfile::Penduduk, "3"),
                      row<ImportNumbers>("ImportNumbers", dbfile::Penduduk, "121"),
                      row<LetterNumber>("LetterNumber", dbfile::Desalog, "42"),
                      row<DivorceLetterNumber>("DivorceLetterNumber", dbfile::Desalog, "10"),
                      row<ModelNLetterNumber>("ModelNLetterNumber", dbfile::Desalog, "17"),
                      row<VoucherNumber>("VoucherNumber", dbfile::Pembukuan, "13")),
    [](const ::testing::TestParamInfo<Proposal>& info) { return std::string(info.param.name); });

}  // namespace
