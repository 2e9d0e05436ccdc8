// Two clerks on one office folder, each with a form of their own over its own connection: the
// first shows a row, the second corrects or deletes it, then the first writes back what it
// showed. The first is refused (the record was changed or deleted elsewhere since it was
// shown), nothing of it is written, and the second clerk's work stays.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "accessories/Frm_catatanedit.h"
#include "accessories/Telpon.h"
#include "archive/DocRegisterForms.h"
#include "common/Layouts.h"
#include "common/LayoutsAccessories.h"
#include "common/LayoutsLookup.h"
#include "common/LayoutsSmall.h"
#include "common/LayoutsSppt.h"
#include "platform/db/Database.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "settings/LookupListForms.h"
#include "shell/MenuTargets.h"
#include "support/FormTest.h"
#include "tax/Isi_NJOP.h"

namespace {

// Plays each conflict as a closure in a table, and one loop runs them all and checks what they
// share: a refusal message, no queued answer left over and no box without an answer. The closures
// check only what is stored and what the first form shows. The first clerk's form comes from the
// program's own getters, the second from other(), which the fixture owns. Both clerks draw their
// answers from one queue, so answers are queued in the order the boxes open. The last test repeats
// three of the write-backs without a second form, so that a guard refusing everything would fail.
const QString kRefused = QStringLiteral("sudah diubah atau dihapus dari komputer lain sejak ditampilkan");

QString u(const char* s) { return QString::fromUtf8(s); }

class TwoClerks : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        menutargets::reset();
    }
    void TearDown() override {
        // As a member of this class the second form would otherwise live until the fixture is
        // destroyed, after FormTest::TearDown has run.
        second.reset();
        boxes->whileOpen = nullptr;
        menutargets::reset();
        FormTest::TearDown();
    }
    // The second clerk's form: an instance of its own, shown, outside the first one's registry.
    template <class F>
    F* other() {
        // Only one second form exists at a time: another call destroys the one before, and its
        // pointer dangles. The raw pointer is taken before the move, which leaves f empty. The
        // caller never deletes it.
        auto f = std::make_unique<F>();
        F* raw = f.get();
        second = std::move(f);
        raw->show();
        return raw;
    }
    // Runs `write` once, while the first box of the first clerk is open (the second clerk
    // saves while the first one thinks about the answer).
    void whileFirstBoxIsOpen(std::function<void()> write) {
        // The flag is shared because std::function may copy the closure, and every copy must see
        // that the write has run. It is set before write() is called: the second clerk's write
        // opens a box of its own, which calls this hook again and would otherwise start the write
        // over without end.
        auto once = std::make_shared<bool>(false);
        boxes->whileOpen = [this, once, write](const ui::ScriptedDialogs::Box&) {
            if (*once) return;
            *once = true;
            write();
        };
    }
    // Looks through every box recorded since the last clear, whichever clerk's form opened it, and
    // matches only a fragment of the message, so the words around it may differ.
    bool toldRefused() const {
        for (const auto& b : boxes->boxes)
            if (b.kind == ui::BoxKind::Message && b.text.contains(kRefused)) return true;
        return false;
    }
    std::unique_ptr<ui::Form> second;
};

struct Case {
    // Given to SCOPED_TRACE, so that a failure inside the closure names its case.
    const char* what;
    // Rows of the case, the first clerk's form showing one of them, the second clerk's write,
    // the first clerk's write-back, and what must be stored afterwards.
    std::function<void()> run;
};

TEST_F(TwoClerks, AWriteBackOfARowChangedOrDeletedElsewhereIsRefused) {
    const auto telepon = [&] {
        auto d = office->open(u(dbfile::Telepon));
        // Empty criteria match every row. The cases share one office folder, so what an earlier
        // case left in the phone book must go first.
        d->remove(u(Telepon::Table), {});
        return d;
    };
    const auto phone = [](db::Database& d, const char* nomor, const char* nama) {
        // The first column joins name and number, as in "BUDI0812345". The returned id lets a case
        // check which place a row was given.
        return d.insert(u(Telepon::Table), {u(nama) + u(nomor), u(nomor), u(nama), u("Krajan"), u("kantor")});
    };
    const auto phoneNames = [](db::Database& d) {
        QStringList out;
        // One string for each row, such as "0811 ADI", so a single comparison covers the number of
        // rows, their order and both fields.
        for (const auto& r : d.select(u(Telepon::Table))) out << db::asText(r[Telepon::Nomor]) + u(" ") + db::asText(r[Telepon::Nama]);
        return out;
    };
    // The first clerk shows BUDI; the second deletes it and saves a new entry, which the file
    // gives BUDI's place. Returns the first clerk's phone book, still showing BUDI.
    const auto placeGivenToANewEntry = [&](db::DatabasePtr& d) {
        // The connection is handed back through the parameter, so that the caller can read the
        // table after both forms have written.
        d = telepon();
        phone(*d, "0811", "ADI");
        // BUDI is added last and so has the highest rowid. Once that row is deleted, SQLite gives
        // the next insert the highest remaining rowid plus one, which is BUDI's again. ADI stays
        // as the neighbour that no write may touch.
        const long long id = phone(*d, "0812345", "BUDI");
        auto* a = forms::get<Telpon>();
        a->show();
        a->DBGrid1->setCurrentRowIndex(1);
        EXPECT_EQ(a->DBGrid1->cellText(1, 1), "BUDI");
        auto* b = other<Telpon>();
        b->DBGrid1->setCurrentRowIndex(1);
        boxes->push(ui::Answer::Yes);
        b->Command1_Click();
        // The case rests on this: CICI must really stand under BUDI's old id, or a write-back by
        // rowid alone would find no row and the test would prove nothing.
        EXPECT_EQ(phone(*b->database(), "0856", "CICI"), id);
        return a;
    };
    const Case cases[] = {
        {"phone book: a correction of an entry corrected elsewhere",
         [&] {
             auto d = telepon();
             phone(*d, "0812345", "BUDI");
             auto* a = forms::get<Telpon>();
             a->show();
             a->DBGrid1->setCurrentRowIndex(0);
             EXPECT_EQ(a->DBGrid1->cellText(0, 1), "BUDI");
             auto* b = other<Telpon>();
             b->DBGrid1->setCurrentRowIndex(0);
             // The four answers are number, name, address and place. An empty one keeps the stored
             // value, which is why the address is still "Krajan" below, and the name is stored in
             // capitals.
             for (const char* answer : {"0812000", "budi santoso", "", ""}) boxes->pushText(u(answer));
             b->Command2_Click();
             // All four fields are given new values, so a write that slipped through would show in
             // number, name and address alike. The refusal comes after the last question, since
             // the loop demands that no answer is left.
             for (const char* answer : {"0899", "ANI", "Pasir", "rumah"}) boxes->pushText(u(answer));
             a->Command2_Click();
             EXPECT_EQ(phoneNames(*d), QStringList{"0812000 BUDI SANTOSO"});
             EXPECT_EQ(db::asText(d->select(u(Telepon::Table)).front()[Telepon::Alamat]), "Krajan");
             EXPECT_EQ(a->DBGrid1->cellText(0, 1), "BUDI SANTOSO");   // shown again
         }},
        {"phone book: a correction of an entry deleted elsewhere, its place given to a new one",
         [&] {
             db::DatabasePtr d;
             auto* a = placeGivenToANewEntry(d);
             // A correction that went by the rowid alone would turn CICI into ANI here.
             for (const char* answer : {"0899", "ANI", "", ""}) boxes->pushText(u(answer));
             a->Command2_Click();
             EXPECT_EQ(phoneNames(*d), (QStringList{"0811 ADI", "0856 CICI"}));
         }},
        {"phone book: a deletion of an entry whose place went to a new one",
         [&] {
             db::DatabasePtr d;
             auto* a = placeGivenToANewEntry(d);
             // The question still names BUDI while the rowid now belongs to CICI, so a deletion by
             // rowid alone would leave only ADI.
             boxes->push(ui::Answer::Yes);   // "Yakin data 0812345 ... Benar akan dihapus"
             a->Command1_Click();
             EXPECT_EQ(phoneNames(*d), (QStringList{"0811 ADI", "0856 CICI"}));
         }},
        {"notes: a grid edit of a note corrected elsewhere",
         [&] {
             auto d = office->open(u(dbfile::Catatan));
             // Sized to the whole layout, so the fields not set below go in as null.
             std::vector<QVariant> note(Catatan::FieldCount);
             note[Catatan::Kunci] = u("20260302093015000001");
             note[Catatan::NoInduk] = u("000001");
             note[Catatan::Teks] = u("pinjam cangkul");
             d->insert(u(Catatan::Table), note);
             auto* a = forms::get<Frm_catatanedit>();
             a->show();
             EXPECT_EQ(a->DBGrid1->cellText(0, 3), "pinjam cangkul");
             auto* b = other<Frm_catatanedit>();
             ASSERT_TRUE(b->DBGrid1->setCellText(0, 3, u("pinjam cangkul, sudah kembali")));
             // A grid edit asks no question, so nothing is queued. The refusal shows both as the
             // false returned here and as the message the loop looks for.
             EXPECT_FALSE(a->DBGrid1->setCellText(0, 3, u("pinjam cangkul dua")));
             EXPECT_EQ(db::asText(d->select(u(Catatan::Table)).front()[Catatan::Teks]), "pinjam cangkul, sudah kembali");
             EXPECT_EQ(a->DBGrid1->cellText(0, 3), "pinjam cangkul, sudah kembali");   // shown again
         }},
        {"lookup list: a correction answered after the row was corrected elsewhere",
         [&] {
             list(lookup::Agama::Table, {{"ISLAM"}, {"KRISTEN"}});
             auto* a = settings::getLookupListForm(u("set_agama"));
             ASSERT_NE(a, nullptr);
             a->show();
             a->DBGrid1->setCurrentRowIndex(1);
             auto* b = other<set_agama>();
             b->DBGrid1->setCurrentRowIndex(1);
             // Both forms have chosen the row KRISTEN before this is set. The first click then
             // opens a box that takes KATOLIK, the hook runs the second clerk's click, whose box
             // takes KRISTEN PROTESTAN and saves, and only then does the first clerk's correction
             // go on to its write.
             whileFirstBoxIsOpen([&] { b->cmd_betul_Click(); });
             // A box takes its answer as it opens: the first clerk's first.
             boxes->pushText(u("KATOLIK"));
             boxes->pushText(u("KRISTEN PROTESTAN"));   // the second clerk's, while that box is open
             a->cmd_betul_Click();
             QStringList names;
             for (const auto& r : set->select(u(lookup::Agama::Table))) names << db::asText(r[lookup::Agama::Nama]);
             EXPECT_EQ(names, (QStringList{"ISLAM", "KRISTEN PROTESTAN"}));
             EXPECT_EQ(a->DBGrid1->cellText(1, 0), "KRISTEN PROTESTAN");   // shown again
         }},
        {"archive: a correction answered after the entry was corrected elsewhere",
         [&] {
             auto d = office->open(u(dbfile::Doc));
             std::vector<QVariant> entry(DocGroup::FieldCount);
             entry[DocGroup::Uraian] = u("Kwitansi Januari");
             entry[DocGroup::Lokasi] = u("C:\\arsip\\kw1.doc");
             d->insert(u("Kwitansi"), entry);
             auto* a = archive::getDocRegisterForm(u("Frm_DocKwitansi"));
             ASSERT_NE(a, nullptr);
             a->show();
             a->DBGrid1->setCurrentRowIndex(0);
             auto* b = other<Frm_DocKwitansi>();
             b->DBGrid1->setCurrentRowIndex(0);
             // The second clerk's correction, as the gate calls it back, while the question waits.
             whileFirstBoxIsOpen([&] { b->benerKe(); });
             boxes->pushText(u("Kwitansi Jan"));            // the first clerk's
             boxes->pushText(u("Kwitansi Januari 2026"));   // the second clerk's, while that box is open
             a->benerKe();
             const auto rows = d->select(u("Kwitansi"));
             // Stops the closure before rows[0] is read from an empty result.
             ASSERT_EQ(rows.size(), 1u);
             EXPECT_EQ(db::asText(rows[0][DocGroup::Uraian]), "Kwitansi Januari 2026");
             EXPECT_EQ(a->DBGrid1->cellText(0, 0), "Kwitansi Januari 2026");
         }},
        {"tax rates: a save of a bill deleted elsewhere adds it no more",
         [&] {
             auto d = office->open(u(dbfile::Sppt));
             d->remove(SpptMaster::Table, {});
             std::vector<QVariant> bill(SpptMaster::FieldCount);
             bill[SpptMaster::No_SPPT] = u("N1");
             bill[SpptMaster::Nama] = u("PERTAMA");
             bill[SpptMaster::AlamatWP] = u("RT 01");
             bill[SpptMaster::TarifPajak] = 150000;
             bill[SpptMaster::Kelompok] = u("KELOMPOK I");
             d->insert(SpptMaster::Table, bill);
             auto* a = forms::get<Isi_NJOP>();
             a->show();
             a->t_njop->setText(u("N1"));
             a->pCari();
             // The bill must be loaded as an existing one before it is deleted elsewhere,
             // otherwise the save below would not be a write-back of a shown row.
             ASSERT_EQ(a->mode(), "ada");
             auto* b = other<Isi_NJOP>();
             b->t_njop->setText(u("N1"));
             b->pCari();   // a bill is deleted only as its form shows it
             b->cmd_hps_Click();
             // Checks that the second clerk's deletion went through, so that a count of 0 after
             // the save means that the save added nothing.
             ASSERT_EQ(d->count(SpptMaster::Table), 0);
             a->t_nwp->setText(u("200000"));
             a->cmd_simpan_Click();
             EXPECT_EQ(d->count(SpptMaster::Table), 0);
             EXPECT_EQ(a->t_nwp->text(), "200000");   // the form keeps what was typed
         }},
        {"tax rates: a save of a bill corrected elsewhere",
         [&] {
             auto d = office->open(u(dbfile::Sppt));
             d->remove(SpptMaster::Table, {});
             std::vector<QVariant> bill(SpptMaster::FieldCount);
             bill[SpptMaster::No_SPPT] = u("N1");
             bill[SpptMaster::Nama] = u("PERTAMA");
             bill[SpptMaster::AlamatWP] = u("RT 01");
             bill[SpptMaster::TarifPajak] = 150000;
             bill[SpptMaster::Kelompok] = u("KELOMPOK I");
             d->insert(SpptMaster::Table, bill);
             auto* a = forms::get<Isi_NJOP>();
             a->show();
             a->t_njop->setText(u("N1"));
             a->pCari();
             auto* b = other<Isi_NJOP>();
             b->t_njop->setText(u("N1"));
             b->pCari();
             // The two clerks change different fields, the name here and the rate below. The save
             // is still refused whole: the row keeps KEDUA and 150000, and the two changes are not
             // merged.
             b->t_nama->setText(u("KEDUA"));
             b->cmd_simpan_Click();
             a->t_nwp->setText(u("200000"));
             a->cmd_simpan_Click();
             const auto rows = d->select(SpptMaster::Table);
             ASSERT_EQ(rows.size(), 1u);
             EXPECT_EQ(db::asText(rows[0][SpptMaster::Nama]), "KEDUA");
             EXPECT_EQ(rows[0][SpptMaster::TarifPajak].toLongLong(), 150000);
         }},
    };
    // An ASSERT that fails inside a closure leaves only that closure, so the checks and the
    // clearing below still run and the next case starts afresh.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the refusal told in an earlier case would satisfy toldRefused() for this
        // one.
        boxes->clear();
        boxes->clearQueue();
        c.run();
        EXPECT_TRUE(toldRefused()) << boxes->describe().toStdString();
        // A leftover answer means that a form asked fewer questions than the case expects, for
        // instance by refusing before it asked.
        EXPECT_EQ(boxes->pending(), 0u) << boxes->describe().toStdString();
        EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
        // The hook may hold references to locals of the closure that has just ended, so it goes
        // before any other box can open.
        boxes->whileOpen = nullptr;
        second.reset();
        // Several cases ask for the same form, and each needs one that loads the rows of its own
        // case.
        forms::unloadAll();
    }
}

// The same forms with nobody else at work: the write-back goes through as before.
TEST_F(TwoClerks, AWriteBackOfARowNobodyChangedIsWritten) {
    auto tel = office->open(u(dbfile::Telepon));
    tel->insert(u(Telepon::Table), {u("BUDI0812"), u("0812"), u("BUDI"), u("Krajan"), u("")});
    auto* phone = forms::get<Telpon>();
    phone->show();
    phone->DBGrid1->setCurrentRowIndex(0);
    for (const char* answer : {"0813", "budi", "", ""}) boxes->pushText(u(answer));
    phone->Command2_Click();
    EXPECT_EQ(db::asText(tel->select(u(Telepon::Table)).front()[Telepon::Nomor]), "0813");

    list(lookup::Agama::Table, {{"ISLAM"}, {"KRISTEN"}});
    auto* agama = settings::getLookupListForm(u("set_agama"));
    agama->show();
    agama->DBGrid1->setCurrentRowIndex(1);
    boxes->pushText(u("KATOLIK"));
    agama->cmd_betul_Click();
    EXPECT_EQ(db::asText(set->select(u(lookup::Agama::Table))[1][lookup::Agama::Nama]), "KATOLIK");

    auto sppt = office->open(u(dbfile::Sppt));
    std::vector<QVariant> bill(SpptMaster::FieldCount);
    bill[SpptMaster::No_SPPT] = u("N1");
    bill[SpptMaster::Nama] = u("PERTAMA");
    bill[SpptMaster::AlamatWP] = u("RT 01");
    bill[SpptMaster::TarifPajak] = 150000;
    bill[SpptMaster::Kelompok] = u("KELOMPOK I");
    sppt->insert(SpptMaster::Table, bill);
    // The same bill is stored twice on purpose: a save writes to every row under the number, so
    // both must come out at 200000.
    sppt->insert(SpptMaster::Table, bill);
    auto* njop = forms::get<Isi_NJOP>();
    njop->show();
    njop->t_njop->setText(u("N1"));
    njop->pCari();
    njop->t_nwp->setText(u("200000"));
    njop->cmd_simpan_Click();
    for (const auto& r : sppt->select(SpptMaster::Table)) EXPECT_EQ(r[SpptMaster::TarifPajak].toLongLong(), 200000);
    // Shows that the save neither added nor dropped a row, and that the loop above did not pass
    // over an empty table.
    EXPECT_EQ(sppt->count(SpptMaster::Table), 2);
    // Four questions for the phone entry and one for the lookup list make five. The tax save opens
    // no box, and a refusal anywhere would make a sixth.
    EXPECT_EQ(boxes->boxes.size(), 5u) << boxes->describe().toStdString();   // the questions only
}

}  // namespace
