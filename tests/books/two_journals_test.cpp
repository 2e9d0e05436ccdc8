// Two clerks on one office folder, each with the journal of his own program open (two journal
// forms, each on a database connection of its own): each journal shows, totals, prints, posts and
// cancels only the lines it added, and says so when another journal's lines are there. Lines
// left by a journal whose program ended are told, and are taken over, removed or left as the
// clerk answers. A posting that posts no line is never told as a save.

#include "books_fixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <functional>

#include "books/isi_jornal.h"
#include "platform/text/Dates.h"
#include "platform/ui/Controls.h"
#include "common/LayoutsBooks.h"
#include "platform/sys/Paths.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Keys.h"

namespace {

using namespace bookstest;
namespace L = JurnalLine;

const QString kOtherOpen = QStringLiteral("baris transaksi yang sedang diisi di jurnal program lain");

class TwoJournals : public Office {
protected:
    void SetUp() override {
        Office::SetUp();
        account("1.1.01", "Kas Desa");
        account("5.2.01", "Belanja ATK");
    }
    void TearDown() override {
        closeAll();
        Office::TearDown();
    }
    void closeAll() {
        for (const QPointer<isi_jornal>& j : opened)
            if (j && !j->isUnloading()) j->unload();
        opened.clear();
        forms::unloadAll();
        ui::flushDeletedForms();
    }
    // The journal of one more program on the office folder, past its gate, on its date.
    isi_jornal* journal(const QString& date) {
        auto* j = new isi_jornal;
        j->l_ckun->setText(QStringLiteral("isijornal"));
        j->Txt_tgl->setValue(text::readDate(date));
        opened.push_back(j);
        j->show();
        return j;
    }
    // One line typed into a journal and added with "Data Sudah Benar".
    void line(isi_jornal* j, const QString& type, const QString& number, const QString& perk, bool debit,
              const QString& amount) {
        j->activate();
        j->Txt_bukti->setEditText(type);
        j->txt_nombuk->setText(number);
        j->txt_perk->setText(perk);
        j->txt_uraian->setText(QStringLiteral("uraian ") + type);
        j->txt_alokasi->setEditText(debit ? QStringLiteral("Debet") : QStringLiteral("Kredit"));
        j->txt_nilai->setText(amount);
        j->is_Benar();
    }
    // The lines of the open entry with this voucher code.
    db::Rows open(const QString& bukti) const {
        return bk->select(QString::fromUtf8(Transaksi::Table), db::Criteria::eq(L::Bukti, bukti));
    }
    db::Rows journalOf(const QString& bukti) const {
        return bk->select(QString::fromUtf8(Jurnal::Table), db::Criteria::eq(L::Bukti, bukti));
    }
    int toldTimes(const QString& words) const {
        int n = 0;
        for (const auto& b : boxes->boxes) n += b.text.contains(words) ? 1 : 0;
        return n;
    }
    bool told(const QString& words) const { return toldTimes(words) > 0; }
    // Two lines of a voucher (MM-000009 unless told) that a journal left behind, with `mark` in
    // their field 0.
    void leftLines(const QVariant& mark, const QString& bukti = QStringLiteral("MM-000009"), qint64 no = 9) const {
        for (bool debit : {true, false}) {
            std::vector<QVariant> v(L::FieldCount);
            v[L::KodeJurnal] = mark;
            v[L::Nomor] = debit ? QStringLiteral("5.2.01") : QStringLiteral("1.1.01");
            v[L::Uraian] = QStringLiteral("tertinggal");
            v[L::Bukti] = bukti;
            v[L::NoBukti] = no;
            v[L::Tanggal] = QDate(2024, 3, 1);
            v[L::Debet] = debit ? 300 * Rp : 0;
            v[L::Kredit] = debit ? 0 : 300 * Rp;
            bk->insert(QString::fromUtf8(Transaksi::Table), v);
        }
    }

    // The lock file a killed program's journal left with its lines, no longer held.
    void killedJournal(const QString& mark) const {
        ASSERT_TRUE(QDir().mkpath(office->path("JurnalTerbuka")));
        QFile f(office->path("JurnalTerbuka/" + mark + ".lck"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    int asked() const {
        int n = 0;
        for (const auto& b : boxes->boxes) n += b.title == "Baris Transaksi Tertinggal" ? 1 : 0;
        return n;
    }

    std::vector<QPointer<isi_jornal>> opened;
};

// A has begun voucher MM-000001 (a debit line of 750); B, the other clerk, opens his journal and
// does one thing. A's line stays as it was, in A's grid and totals only, and A posts its voucher
// under its own date afterwards.
TEST_F(TwoJournals, EachJournalTouchesOnlyTheLinesItAdded) {
    struct Case {
        const char* name;
        std::function<void(isi_jornal* b)> act;
        std::function<void()> check;   // what B's act did, beside leaving A's line alone
    };
    const Case cases[] = {
        {"Keluar, then Ya",
         [&](isi_jornal* b) {
             b->Timer1_Timer();
             if (b->Simpan->isEnabled()) boxes->push(ui::Answer::Yes);
             b->keluar_Click();
         },
         [] {}},
        {"Batal",
         [&](isi_jornal* b) {
             line(b, "MM", "000002", "5.2.01", true, "500");
             b->Batal_Click();
         },
         [&] { EXPECT_TRUE(open("MM-000002").empty()) << "its own line is cancelled"; }},
        {"Simpan of its own voucher",
         [&](isi_jornal* b) {
             line(b, "MM", "000002", "5.2.01", true, "500");
             line(b, "MM", "000002", "1.1.01", false, "500");
             b->Save();
         },
         [&] {
             EXPECT_EQ(journalOf("MM-000002").size(), 2u);
             EXPECT_EQ(accountRow("5.2.01")[Perkiraan::debitOf(4)].toLongLong(), 500 * Rp) << "under B's date";
             // B's journal, opened again for the next entry, does not tell A's line once more.
             ASSERT_NE(forms::find<isi_jornal>(), nullptr);
             EXPECT_TRUE(forms::find<isi_jornal>()->isVisible());
             EXPECT_EQ(toldTimes(kOtherOpen), 1) << boxes->describe().toStdString();
         }},
        {"Simpan without a line of its own",
         [&](isi_jornal* b) { b->Save(); },
         [&] { EXPECT_TRUE(told("Transaksi tidak tersimpan")) << boxes->describe().toStdString(); }},
        {"Cetak Kwitansi of its own voucher",
         [&](isi_jornal* b) {
             line(b, "KK", "000003", "1.1.01", true, "200");
             b->Txt_bukti->setEditText("KK");
             b->kWitansi();
         },
         [&] {
             auto r = db::Database::open(sys::mapPath("C:\\Intel\\Kwitansi.mdb"));
             const auto record = r->select(QStringLiteral("Office_Address_List")).at(0);
             EXPECT_EQ(db::asText(record[10]), "KK-000003") << "B's own first line";
             EXPECT_EQ(db::asText(record[11]), "1.1.01");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        closeAll();
        bk->remove(QString::fromUtf8(Transaksi::Table), {});
        bk->remove(QString::fromUtf8(Jurnal::Table), {});
        bk->update(QString::fromUtf8(Perkiraan::Table), {},
                   {{Perkiraan::debitOf(3), 0}, {Perkiraan::creditOf(3), 0}, {Perkiraan::debitOf(4), 0},
                    {Perkiraan::creditOf(4), 0}});
        boxes->clear();

        isi_jornal* a = journal("20-03-2024");
        line(a, "MM", "000001", "5.2.01", true, "750");
        ASSERT_EQ(open("MM-000001").size(), 1u);
        const db::Row before = open("MM-000001").front();

        isi_jornal* b = journal("25-04-2024");
        EXPECT_TRUE(told(QStringLiteral("Ada 1 ") + kOtherOpen)) << boxes->describe().toStdString();
        EXPECT_EQ(b->DBGrid1->rowCount(), 0);
        EXPECT_EQ(b->Jdebet->text(), "0");
        c.act(b);
        c.check();

        // A's line as A left it, in A's journal alone.
        const db::Rows after = open("MM-000001");
        ASSERT_EQ(after.size(), 1u);
        EXPECT_EQ(after.front(), before);
        EXPECT_TRUE(journalOf("MM-000001").empty()) << "A's unfinished voucher is not posted";
        ASSERT_TRUE(a);
        a->activate();
        EXPECT_EQ(a->DBGrid1->rowCount(), 1);
        EXPECT_EQ(a->Jdebet->text(), "750");

        // A finishes its voucher and posts it under its own date.
        line(a, "MM", "000001", "1.1.01", false, "750");
        a->Save();
        const db::Rows posted = journalOf("MM-000001");
        ASSERT_EQ(posted.size(), 2u);
        EXPECT_EQ(accountRow("5.2.01")[Perkiraan::debitOf(3)].toLongLong(), 750 * Rp);
        EXPECT_EQ(accountRow("1.1.01")[Perkiraan::creditOf(3)].toLongLong(), 750 * Rp);
        EXPECT_TRUE(open("MM-000001").empty());
        EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
    }
}

// A posting that finds nothing to post (its lines deleted by a program that knew no journal's
// lines but its own, or none with an amount) is refused with a message: the form stays as it
// was, nothing reaches the journal, and what is left is shown.
TEST_F(TwoJournals, APostingOfNoLineIsNeverToldAsASave) {
    struct Case {
        const char* name;
        std::function<void(isi_jornal* a)> arrange;
        const char* told;
        int left;   // lines of A shown afterwards
    };
    const Case cases[] = {
        {"every line deleted outside",
         [&](isi_jornal* a) {
             line(a, "MM", "000001", "5.2.01", true, "750");
             line(a, "MM", "000001", "1.1.01", false, "750");
             bk->remove(QString::fromUtf8(Transaksi::Table), {});
         },
         "Transaksi tidak tersimpan: 2 baris transaksi jurnal ini telah dihapus", 0},
        {"one line deleted outside",
         [&](isi_jornal* a) {
             line(a, "MM", "000001", "5.2.01", true, "750");
             line(a, "MM", "000001", "1.1.01", false, "750");
             bk->remove(QString::fromUtf8(Transaksi::Table), db::Criteria::eq(L::Nomor, "1.1.01"));
         },
         "Transaksi tidak tersimpan: 1 baris transaksi jurnal ini telah dihapus", 1},
        {"no line with an amount",
         [&](isi_jornal* a) { line(a, "MM", "000001", "5.2.01", true, "0"); },
         "Transaksi tidak tersimpan: jurnal ini belum punya baris transaksi yang bernilai", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        closeAll();
        bk->remove(QString::fromUtf8(Transaksi::Table), {});
        boxes->clear();
        isi_jornal* a = journal("20-03-2024");
        c.arrange(a);
        a->Save();
        ui::flushDeletedForms();
        ASSERT_TRUE(a) << "the form is not started afresh as after a save";
        EXPECT_FALSE(a->isUnloading());
        ASSERT_FALSE(boxes->boxes.empty());
        EXPECT_TRUE(boxes->last().text.startsWith(QString::fromUtf8(c.told))) << boxes->describe().toStdString();
        EXPECT_TRUE(rows(Jurnal::Table).empty());
        EXPECT_EQ(a->DBGrid1->rowCount(), c.left);
        EXPECT_EQ(books::entryLineCount(*bk), c.left);
    }
}

// Lines whose journal is gone (its program was killed, or an older program left them, or their
// field 0 holds a text that is no journal's mark) are told at the opening beside a journal that
// is still open: Ya takes them into this journal, Tidak removes them, Batal leaves them. The open
// journal's line is never among them.
TEST_F(TwoJournals, LinesLeftByAJournalWhoseProgramEndedAreToldAndTakenOverOrRemoved) {
    const QString dead = QStringLiteral("0123456789abcdef");
    struct Kind {
        const char* name;
        QVariant mark;
        bool lockFile;   // the lock file the killed program's journal left, no longer held
    };
    const Kind kinds[] = {
        {"a killed program's journal", dead, true},
        {"an older program", QVariant(), false},
        {"a text that is no mark", QStringLiteral("../../pembukuan"), false},
    };
    for (const Kind& k : kinds) {
        for (ui::Answer answer : {ui::Answer::Yes, ui::Answer::No, ui::Answer::Cancel}) {
            SCOPED_TRACE(std::string(k.name) + ", " + ui::answerName(answer).toStdString());
            closeAll();
            bk->remove(QString::fromUtf8(Transaksi::Table), {});
            bk->remove(QString::fromUtf8(Jurnal::Table), {});
            boxes->clear();
            isi_jornal* a = journal("20-03-2024");
            line(a, "MM", "000001", "5.2.01", true, "750");
            leftLines(k.mark);
            if (k.lockFile) {
                ASSERT_TRUE(QDir().mkpath(office->path("JurnalTerbuka")));
                QFile f(office->path("JurnalTerbuka/" + dead + ".lck"));
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            }

            boxes->push(answer);
            isi_jornal* b = journal("25-04-2024");
            // The question names each of its buttons by the word the button shows.
            const ui::ScriptedDialogs::Box* question = nullptr;
            for (const auto& box : boxes->boxes)
                if (box.title == "Baris Transaksi Tertinggal") question = &box;
            ASSERT_NE(question, nullptr) << boxes->describe().toStdString();
            EXPECT_TRUE(question->text.startsWith("Ada 2 baris transaksi yang belum disimpan")) << question->text.toStdString();
            EXPECT_EQ(question->buttons, ui::YesNoCancel);
            for (ui::Answer button : ui::answersOf(question->buttons))
                EXPECT_TRUE(question->text.contains("\n" + ui::answerText(button) + " = ")) << ui::answerText(button).toStdString();
            EXPECT_TRUE(told(QStringLiteral("Ada 1 ") + kOtherOpen)) << boxes->describe().toStdString();

            if (answer == ui::Answer::Yes) {
                EXPECT_EQ(b->DBGrid1->rowCount(), 2);
                // The voucher taken over goes on in the boxes (no receipt question for MM).
                EXPECT_EQ(b->Txt_bukti->currentText(), "MM");
                EXPECT_EQ(b->txt_nombuk->text(), "000009");
                EXPECT_EQ(b->Jdebet->text(), "300");
                EXPECT_EQ(b->JKredit->text(), "300");
                b->Save();
                EXPECT_EQ(journalOf("MM-000009").size(), 2u) << "posted by the journal that took them";
                EXPECT_TRUE(open("MM-000009").empty());
            } else if (answer == ui::Answer::No) {
                EXPECT_EQ(b->DBGrid1->rowCount(), 0);
                EXPECT_TRUE(open("MM-000009").empty());
                EXPECT_TRUE(journalOf("MM-000009").empty());
            } else {
                EXPECT_EQ(b->DBGrid1->rowCount(), 0);
                const db::Rows left = open("MM-000009");
                ASSERT_EQ(left.size(), 2u);
                for (const db::Row& r : left)
                    EXPECT_EQ(db::asText(r[L::KodeJurnal]), k.mark.toString()) << "left as they were";
            }
            ASSERT_EQ(open("MM-000001").size(), 1u) << "the open journal's line stays";
            EXPECT_TRUE(journalOf("MM-000001").empty());
            ASSERT_TRUE(a);
            a->activate();
            EXPECT_EQ(a->DBGrid1->rowCount(), 1);
            EXPECT_EQ(a->Jdebet->text(), "750");
            EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
            EXPECT_EQ(boxes->pending(), 0u);
        }
    }
}

// Vouchers MM-000001 to 4 are posted; a killed program's journal left lines of MM-000005, which
// the clerk leaves (Batal), and another program's journal still open has begun MM-000006. The
// number proposed for MM, chosen from the list or typed with Enter, is 7; the journal opened
// afresh after posting it does not ask about the lines left alone again, and proposes 8. Lines
// left since are asked about.
TEST_F(TwoJournals, AProposedNumberPassesOverTheNumbersOfOpenAndLeftLines) {
    for (int n = 1; n <= 4; ++n) posted(books::voucherCode("MM", books::runom(n)), n, QDate(2024, 2, 1));
    isi_jornal* a = journal("20-03-2024");
    line(a, "MM", "000006", "5.2.01", true, "750");
    const QString dead = QStringLiteral("0123456789abcdef");
    leftLines(dead, "MM-000005", 5);
    killedJournal(dead);

    boxes->push(ui::Answer::Cancel);
    isi_jornal* b = journal("25-04-2024");
    ASSERT_EQ(asked(), 1) << boxes->describe().toStdString();
    ui::setListIndex(b->Txt_bukti, 4);
    EXPECT_EQ(b->Txt_bukti->currentText(), "MM");
    EXPECT_EQ(b->txt_nombuk->text(), "7");
    b->Txt_bukti->setEditText("mm");
    b->Txt_bukti->setFocus();
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(b->txt_nombuk->text(), "7");
    // Its own lines' number is proposed again for its own entry.
    line(b, "MM", "000007", "5.2.01", true, "100");
    ui::setListIndex(b->Txt_bukti, 0);
    ui::setListIndex(b->Txt_bukti, 4);
    EXPECT_EQ(b->txt_nombuk->text(), "7");
    line(b, "MM", "000007", "1.1.01", false, "100");
    b->Save();
    ASSERT_EQ(journalOf("MM-000007").size(), 2u);

    isi_jornal* fresh = forms::find<isi_jornal>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(asked(), 1) << "the lines left alone are not asked about after the posting";
    ui::setListIndex(fresh->Txt_bukti, 4);
    EXPECT_EQ(fresh->txt_nombuk->text(), "8");
    EXPECT_EQ(open("MM-000005").size(), 2u);

    // Another killed program leaves lines: the next opening asks about all of them.
    const QString other = QStringLiteral("fedcba9876543210");
    leftLines(other, "MM-000008", 8);
    killedJournal(other);
    line(fresh, "MM", "000009", "5.2.01", true, "100");
    line(fresh, "MM", "000009", "1.1.01", false, "100");
    boxes->push(ui::Answer::Cancel);
    fresh->Save();
    ASSERT_EQ(journalOf("MM-000009").size(), 2u);
    ASSERT_EQ(asked(), 2) << boxes->describe().toStdString();
    const auto question = std::find_if(boxes->boxes.rbegin(), boxes->boxes.rend(),
                                       [](const auto& box) { return box.title == "Baris Transaksi Tertinggal"; });
    EXPECT_TRUE(question->text.startsWith("Ada 4 baris transaksi yang belum disimpan")) << question->text.toStdString();
    EXPECT_EQ(open("MM-000006").size(), 1u) << "the open journal's line stays";
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->pending(), 0u);
}

// Left lines of MM-000005 taken over while that number is posted already (a program that knew
// nothing of them took it) or while an open journal's entry holds it too: they come under the
// next free number, the clerk is told, and they are posted under it; nothing else changes.
TEST_F(TwoJournals, LeftLinesTakenOverUnderANumberInUseGetAFreeOne) {
    struct Case {
        const char* name;
        bool posted;   // otherwise held by an open journal
    };
    for (const Case& c : {Case{"posted since", true}, Case{"held by an open journal", false}}) {
        SCOPED_TRACE(c.name);
        closeAll();
        bk->remove(QString::fromUtf8(Transaksi::Table), {});
        bk->remove(QString::fromUtf8(Jurnal::Table), {});
        boxes->clear();
        for (int n = 1; n <= 4; ++n) posted(books::voucherCode("MM", books::runom(n)), n, QDate(2024, 2, 1));
        if (c.posted) posted("MM-000005", 5, QDate(2024, 2, 2));
        isi_jornal* a = journal("20-03-2024");
        if (!c.posted) line(a, "MM", "000005", "5.2.01", true, "750");
        const QString dead = QStringLiteral("0123456789abcdef");
        leftLines(dead, "MM-000005", 5);
        killedJournal(dead);

        boxes->push(ui::Answer::Yes);
        isi_jornal* b = journal("25-04-2024");
        const auto told = std::find_if(boxes->boxes.begin(), boxes->boxes.end(),
                                       [](const auto& box) { return box.text.contains("diberi nomor bukti baru"); });
        ASSERT_NE(told, boxes->boxes.end()) << boxes->describe().toStdString();
        EXPECT_TRUE(told->text.endsWith("\nMM-000005 menjadi MM-000006")) << told->text.toStdString();
        EXPECT_EQ(b->Txt_bukti->currentText(), "MM");
        EXPECT_EQ(b->txt_nombuk->text(), "000006");
        EXPECT_EQ(b->DBGrid1->rowCount(), 2);
        const db::Rows renumbered = open("MM-000006");
        ASSERT_EQ(renumbered.size(), 2u);
        for (const db::Row& r : renumbered) EXPECT_EQ(r[L::NoBukti].toLongLong(), 6);
        b->Save();
        EXPECT_EQ(journalOf("MM-000006").size(), 2u) << boxes->describe().toStdString();
        EXPECT_TRUE(open("MM-000006").empty());
        EXPECT_EQ(journalOf("MM-000005").size(), c.posted ? 1u : 0u);
        EXPECT_EQ(open("MM-000005").size(), c.posted ? 0u : 1u) << "the open journal's line as it was";
        EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
    }
}

// Each journal's voucher view shows its own rows of the display copy: another journal's view of
// another type, built and closed meanwhile, leaves them, and each closing takes only its own.
TEST_F(TwoJournals, EachJournalsVoucherViewKeepsItsOwnRows) {
    for (int n = 1; n <= 3; ++n) posted(books::voucherCode("KK", books::runom(n)), n, QDate(2024, 3, 1));
    posted("MM-000001", 1, QDate(2024, 3, 1));
    auto show = office->open(QString::fromUtf8(dbfile::Pembkshow));
    const QString view = QString::fromUtf8(Transaksi::Table);
    isi_jornal* a = journal("20-03-2024");
    ASSERT_EQ(a->Txt_bukti->currentText(), "KK");
    ASSERT_EQ(a->DBGrid2->rowCount(), 3);
    isi_jornal* b = journal("25-04-2024");
    ui::setListIndex(b->Txt_bukti, 4);
    EXPECT_EQ(b->DBGrid2->rowCount(), 1);
    EXPECT_EQ(show->count(view), 4);
    const auto kkOnly = [&] {
        a->DBGrid2->refresh();
        ASSERT_EQ(a->DBGrid2->rowCount(), 3);
        for (int r = 0; r < 3; ++r) EXPECT_EQ(a->DBGrid2->cellText(r, 1), books::voucherCode("KK", books::runom(r + 1)));
    };
    kkOnly();
    b->keluar_Click();
    ui::flushDeletedForms();
    EXPECT_EQ(show->count(view), 3);
    kkOnly();
    a->keluar_Click();
    ui::flushDeletedForms();
    EXPECT_EQ(show->count(view), 0);
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
}

}  // namespace
