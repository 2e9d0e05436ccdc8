// The roads of the resident letters: F3 from the main window opens the resident form, the register
// number typed and Enter, then a letter from its menu "Surat Menyurat": the general certificate
// ("Surat Keterangan") with its purpose typed, and the travel certificate ("Surat Keterangan
// Bepergian") with two companions taken through the picker. Each letter takes its number with its
// log row and opens in the word processor.

#include "road_fixture.h"

#include <QPlainTextEdit>

#include <map>

#include "common/LayoutsDesalog.h"
#include "common/LayoutsSmall.h"
#include "letters/Frm_data.h"
#include "letters/frm_datapergi.h"
#include "register/Frm_IsiPenduduk.h"

namespace {

using road::Road;

class LetterRoad : public Road {
protected:
    void SetUp() override {
        Road::SetUp();
        log->remove(QString::fromUtf8(LogSurat::Table), {});
        ket = office->open(QString::fromUtf8(dbfile::Keterangan));
    }
    void TearDown() override {
        ket.reset();
        Road::TearDown();
    }

    // The resident form from the main window (F3), the resident called up by number and Enter.
    Frm_IsiPenduduk* residentShown(Menu_Utama* m, const char* number, const char* name) {
        shortcut(m, Qt::Key_F3);
        auto* f = forms::find<Frm_IsiPenduduk>();
        EXPECT_NE(f, nullptr) << "F3 opened no resident form";
        if (!f) return nullptr;
        click(f->txt_Induk);
        enter(QString::fromUtf8(number));
        EXPECT_EQ(f->TXT_NAMA->text(), QString::fromUtf8(name));
        return f;
    }
    // Logged in, Ahmad on the resident form, "Surat Menyurat" > "Surat Keterangan": the letter's
    // dialog holding the keys. f is the resident form behind it.
    Frm_data* generalLetterDialog(Frm_IsiPenduduk*& f) {
        Menu_Utama* m = logIn();
        EXPECT_NE(m, nullptr);
        f = m ? residentShown(m, "1", "AHMAD") : nullptr;
        if (!f) return nullptr;
        EXPECT_TRUE(road::choose(f->MenuBar, {f->sur1->menuAction(), f->sur2}));
        auto* d = forms::find<Frm_data>();
        EXPECT_NE(d, nullptr) << "the letter menu opened no letter dialog";
        if (!d) return nullptr;
        EXPECT_TRUE(road::waitFor([d] { return QApplication::activeWindow() == d; })) << "the dialog does not take the keys";
        return d;
    }
    std::vector<road::Row> letterLog() const { return rows(LogSurat::Table, log); }
    QString merge(int field) const {
        return db::asText(ket->select(QString::fromUtf8(OfficeAddressList::Table))[0][field]);
    }

    db::DatabasePtr ket;
};

TEST_F(LetterRoad, AGeneralCertificateFromTheLetterMenu) {
    // The letter's dialog, its number proposed.
    Frm_IsiPenduduk* f = nullptr;
    Frm_data* d = generalLetterDialog(f);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(f->isEnabled()) << "the resident form waits for the dialog";
    EXPECT_EQ(d->caption(), "Surat Keterangan Umum");
    EXPECT_EQ(d->txt_nosurat->text(), "1");
    // The residence statement is proposed; the purpose typed after it.
    EXPECT_TRUE(d->txt_keperluan->toPlainText().startsWith("Orang tersebut benar-benar penduduk "));
    click(d->txt_catatan);
    type(QStringLiteral("Melamar pekerjaan"));
    shot(d, QStringLiteral("road_Frm_data_sur2"));

    // "Berlanjut": the number with its log row, the merge record, the letter.
    click(d->Command1);
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<Frm_data>(), nullptr) << boxes->describe().toStdString();
    EXPECT_TRUE(road::waitFor([f] { return f->isEnabled(); })) << "the resident form is given back";
    EXPECT_EQ(counter(5), 1);
    const auto logged = letterLog();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(db::asText(logged[0][LogSurat::Nomor]), "1");
    EXPECT_EQ(db::asInteger(logged[0][LogSurat::Kelompok]), 5);
    EXPECT_TRUE(db::asText(logged[0][LogSurat::Uraian]).contains("AHMAD")) << db::asText(logged[0][LogSurat::Uraian]).toStdString();
    const QStringList docs = documentsOpened();
    ASSERT_EQ(docs.size(), 1) << boxes->describe().toStdString();
    const QString text = letterText(docs[0]);
    for (const char* part : {"AHMAD", "3202101508850003", "Melamar pekerjaan", "benar-benar penduduk"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
}

TEST_F(LetterRoad, EveryBoxOfTheLetterDialogTakesAClickAndTheKeysTypedAfterIt) {
    Frm_IsiPenduduk* f = nullptr;
    Frm_data* d = generalLetterDialog(f);
    ASSERT_NE(d, nullptr);

    // Each box clicked in turn, the keyboard elsewhere before each click, and a word typed: it
    // lands in the box clicked, and only there.
    const auto textOf = [](QWidget* w) {
        if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->toPlainText();
        return static_cast<QLineEdit*>(w)->text();
    };
    const std::vector<std::pair<QWidget*, QString>> order = {
        {d->txt_nosurat, QStringLiteral("7")},     {d->txt_catatan, QStringLiteral("NOTE")},
        {d->txt_hari, QStringLiteral("9")},        {d->txt_keperluan, QStringLiteral("UNTUK")},
        {d->txt_catatan, QStringLiteral("LAGI")},  {d->txt_nosurat, QStringLiteral("8")}};
    for (const auto& [box, word] : order) {
        std::map<QWidget*, QString> before;
        for (const auto& [other, unused] : order) before[other] = textOf(other);
        click(box);
        EXPECT_EQ(focused(), box->objectName()) << "the click on " << box->objectName().toStdString();
        type(word);
        // The caret stands where the click put it: the word is somewhere in the box's text.
        const QString now = textOf(box);
        EXPECT_TRUE(now.size() == before[box].size() + word.size() && now.contains(word))
            << box->objectName().toStdString() << " holds \"" << textOf(box).toStdString() << "\"";
        for (const auto& [other, text] : before)
            if (other != box) {
                EXPECT_EQ(textOf(other), text) << word.toStdString() << " went into " << other->objectName().toStdString();
            }
    }
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
}

// The box the clerk works in grows over the rows below it. A click on a box it covers (the
// day count under the purpose) reaches that box, and the keys typed after it go there; a click
// on its grown part where no box lies beneath puts the caret into the grown box.
TEST_F(LetterRoad, AClickOnABoxUnderTheGrownBoxReachesThatBox) {
    Frm_IsiPenduduk* f = nullptr;
    Frm_data* d = generalLetterDialog(f);
    ASSERT_NE(d, nullptr);
    const auto grownOver = [d](QPlainTextEdit* box) {
        // The rectangles of the dialog's boxes that the grown box stands over, in the dialog.
        std::vector<std::pair<QWidget*, QRect>> under;
        const QRect grown(box->mapTo(d, QPoint(0, 0)), box->size());
        for (QWidget* w : d->findChildren<QWidget*>()) {
            if (w == box || box->isAncestorOf(w) || !w->isVisible() || !w->isEnabled() ||
                !(w->focusPolicy() & Qt::ClickFocus))
                continue;
            bool part = false;   // a list box's own line is the list box
            for (QWidget* up = w->parentWidget(); up && up != d && !part; up = up->parentWidget())
                part = qobject_cast<QComboBox*>(up) != nullptr;
            if (part) continue;
            const QRect r = QRect(w->mapTo(d, QPoint(0, 0)), w->size()) & grown;
            if (!r.isEmpty()) under.push_back({w, r});
        }
        return under;
    };
    int covered = 0;
    for (QPlainTextEdit* box : {d->txt_keperluan, d->txt_catatan}) {
        SCOPED_TRACE(box->objectName().toStdString());
        const int small = box->height();
        click(box);
        type(QStringLiteral(" CATATAN"));
        const QString written = box->toPlainText();
        ASSERT_TRUE(written.contains(" CATATAN"));
        ASSERT_TRUE(road::waitFor([box, small] { return box->height() > small; })) << "the box does not grow";
        for (const auto& [under, overlap] : grownOver(box)) {
            ++covered;
            SCOPED_TRACE(under->objectName().toStdString());
            // Clicked where the grown box stands over it, its text selected and typed over.
            ASSERT_TRUE(road::waitFor([box, small] { return box->height() > small; }));
            road::click(d, overlap.center());
            if (auto* list = qobject_cast<QComboBox*>(under)) {
                // A list box takes the click in its own line, and the keys typed after it.
                QWidget* now = road::focus();
                EXPECT_TRUE(now && (now == list || list->isAncestorOf(now))) << "the click went to " << focused().toStdString();
                const int was = list->currentIndex();
                key(Qt::Key_A, Qt::ControlModifier);
                type(QStringLiteral("14"));
                EXPECT_EQ(box->toPlainText(), written) << "the keys went into the grown box";
                EXPECT_EQ(list->currentText(), "14");
                EXPECT_EQ(box->height(), small) << "the grown box does not give way";
                list->setCurrentIndex(was);
                click(box);
                continue;
            }
            EXPECT_EQ(focused(), under->objectName()) << "the click went to " << focused().toStdString();
            key(Qt::Key_A, Qt::ControlModifier);
            type(QStringLiteral("14"));
            EXPECT_EQ(box->toPlainText(), written) << "the keys went into the grown box";
            if (auto* line = qobject_cast<QLineEdit*>(under)) {
                EXPECT_EQ(line->text(), "14");
            }
            EXPECT_EQ(box->height(), small) << "the grown box does not give way";
            click(box);
            type(QStringLiteral("."));
            ASSERT_EQ(box->toPlainText().size(), written.size() + 1);
            box->setPlainText(written);
        }
        // Its grown part where no box lies beneath: the caret goes into the grown box.
        ASSERT_TRUE(road::waitFor([box, small] { return box->height() > small; }));
        const QRect grown(box->mapTo(d, QPoint(0, 0)), box->size());
        QPoint free;
        for (int y = grown.bottom() - 2; y > grown.top() + small && free.isNull(); y -= 3)
            for (int x = grown.left() + 4; x < grown.right() - 20 && free.isNull(); x += 5) {
                bool clear = true;
                for (const auto& [under, overlap] : grownOver(box)) clear = clear && !overlap.contains(x, y);
                if (clear) free = QPoint(x, y);
            }
        ASSERT_FALSE(free.isNull());
        road::click(d, free);
        EXPECT_EQ(focused(), box->objectName());
        type(QStringLiteral("!"));
        EXPECT_EQ(box->toPlainText().size(), written.size() + 1);
        EXPECT_TRUE(box->toPlainText().contains("!"));
    }
    // The purpose box stands over the day count: there is something to click through.
    EXPECT_GT(covered, 0);
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
}

TEST_F(LetterRoad, ATravelCertificateWithTwoCompanionsPickedThroughThePicker) {
    // Their son travels with them; companions come from the traveller's family card.
    addResident("000004", "3202101010100004", "ANDI",
                {{Penduduk::NoKK, "3202000000000009"}, {Penduduk::UrutKK, "3"}, {Penduduk::PosisiDalamKK, 3},
                 {Penduduk::JenisKelamin, "L"}, {Penduduk::TanggalLahir, QDate(2010, 10, 10)}});
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    Frm_IsiPenduduk* f = residentShown(m, "1", "AHMAD");
    ASSERT_NE(f, nullptr);

    // "Surat Menyurat" > "Surat Keterangan Bepergian": purpose and note typed.
    ASSERT_TRUE(road::choose(f->MenuBar, {f->sur1->menuAction(), f->skb_st}));
    auto* d = forms::find<frm_datapergi>();
    ASSERT_NE(d, nullptr) << "the letter menu opened no travel dialog";
    click(d->txt_keperluan);
    type(QStringLiteral("Menjenguk saudara"));
    click(d->txt_catatan);
    type(QStringLiteral("Bandung"));

    // Two companions through the picker, each by the name typed, then "Memasukkan ke".
    pickResident(d->Command8, QStringLiteral("Pergi"), QStringLiteral("SITI"));
    EXPECT_EQ(d->companionCount(), 1);
    EXPECT_EQ(d->Label4->text(), "1 Orang");
    pickResident(d->Command8, QStringLiteral("Pergi"), QStringLiteral("ANDI"));
    EXPECT_EQ(d->companionCount(), 2) << boxes->describe().toStdString();
    EXPECT_EQ(d->Label4->text(), "2 Orang");
    // Each return from the picker sets the day count back to its default: the days last.
    retype(d->txt_hari, QStringLiteral("3"));
    EXPECT_EQ(d->txt_hari->text(), "3");
    EXPECT_EQ(d->l_akir->text(), "Kamis, 05 Maret 2026");
    shot(d, QStringLiteral("road_frm_datapergi"));

    // "Berlanjut": number, log row and merge record, then the letter.
    click(d->Command1);
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<frm_datapergi>(), nullptr);
    EXPECT_EQ(counter(5), 1) << "a new office numbers the travel letter with the other letters of 470";
    const auto logged = letterLog();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(db::asText(logged[0][LogSurat::Nomor]), "1");
    EXPECT_EQ(merge(6), "1");
    EXPECT_EQ(merge(28), "3");
    EXPECT_EQ(merge(21), "Kamis, 05 Maret 2026");
    // The companions in the letter's first two slots, the others empty.
    EXPECT_EQ(merge(36), "SITI");
    EXPECT_EQ(merge(42), "ANDI");
    EXPECT_EQ(merge(48), "");
    EXPECT_EQ(merge(65), "2");
    const QStringList docs = documentsOpened();
    ASSERT_EQ(docs.size(), 1);
    const QString letter = letterText(docs[0]);
    for (const char* part : {"AHMAD", "SITI", "ANDI", "Menjenguk saudara"})
        EXPECT_TRUE(letter.contains(QString::fromUtf8(part))) << part << "\n" << letter.toStdString();
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
}

}  // namespace
