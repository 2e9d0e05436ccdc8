// A person's road to a travel certificate: F3 from the main window opens the resident form, the
// register number typed and Enter, "Surat Keterangan Bepergian", purpose and days typed, two
// companions picked through "Masukkan data pengikut", "Berlanjut": the letter takes its number
// with its log row and opens. Driven by key and mouse events on the real forms; screens are
// written when RUKAMA_SHOTS names a folder.
#include "letters/letters_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "letters/frm_datapergi.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Keys.h"
#include "register/Frm_cari.h"

namespace letters_test {
namespace {

class TravelRoad : public LetterTest {
protected:
    void SetUp() override {
        LetterTest::SetUp();
        shots = qEnvironmentVariable("RUKAMA_SHOTS");
        setCounter(7, 11);
        log->update(QString::fromUtf8(SetingSurat::Table), {}, {{SetingSurat::indexCode(7), "474.1"}});
        addResident("000102", "3202104505900002", "SITI AMINAH",
                    {{Penduduk::NoKK, "3202100001"}, {Penduduk::JenisKelamin, "P"},
                     {Penduduk::TanggalLahir, QDate(1990, 5, 5)}, {Penduduk::PosisiDalamKK, 1}});
        // Their son travels with them too.
        addResident("000103", "3202101010100003", "ANDI WIJAYA",
                    {{Penduduk::NoKK, "3202100001"}, {Penduduk::JenisKelamin, "L"},
                     {Penduduk::TanggalLahir, QDate(2010, 10, 10)}, {Penduduk::PosisiDalamKK, 3}});
    }
    void shot(QWidget* w, const char* name) {
        if (shots.isEmpty() || !w) return;
        QApplication::processEvents();
        EXPECT_TRUE(w->grab().save(shots + QLatin1Char('/') + QString::fromLatin1(name) +
                                   QStringLiteral(".png")));
    }
    static void focusOn(QWidget* w) {
        w->activateWindow();
        QApplication::setActiveWindow(w);
        QApplication::processEvents();
    }
    QString shots;
};

TEST_F(TravelRoad, FromTheMainMenuThroughTheNumberAndItsLogRow) {
    Menu_Utama* m = mainMenu();
    m->show();
    ui::ActiveForm::activate(nullptr);
    m->activate();
    focusOn(m);
    QTest::keyClick(m, Qt::Key_F3);   // "Pendudu&k"
    auto* f = forms::find<Frm_IsiPenduduk>();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->isVisible());
    focusOn(f);
    f->txt_Induk->setFocus();
    ui::typeText(QStringLiteral("101"));
    ui::sendKey(Qt::Key_Return);
    ASSERT_EQ(f->TXT_NAMA->text(), "Budi Santoso") << boxes->describe().toStdString();
    shot(f, "travel_1_resident");

    ASSERT_TRUE(f->skb_st->isEnabled());
    f->skb_st->trigger();
    auto* d = forms::find<frm_datapergi>();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->isVisible());
    focusOn(d);
    QTest::keyClicks(d->txt_keperluan, QStringLiteral("Menjenguk saudara"));
    QTest::keyClicks(d->txt_catatan, QStringLiteral("Bandung"));

    // Two companions through the picker, each by the name typed, then "Masuk".
    const auto pickCompanion = [&](const QString& typed, const char* screen) {
        QTest::mouseClick(d->Command8, Qt::LeftButton);
        auto* c = forms::find<Frm_cari>();
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(c->isVisible());
        EXPECT_EQ(c->l_index->text(), "Pergi");
        EXPECT_EQ(c->Masuk->text(), "Memasukkan ke \nPergi");
        focusOn(c);
        for (int i = 0; i < c->Combo2->count(); ++i)
            if (c->Combo2->itemText(i) == QString::number(Penduduk::Nama)) ui::setListIndex(c->Combo1, i);
        c->Combo1_Click();
        c->Txt_cari->clear();
        QTest::keyClicks(c->Txt_cari, typed);
        ASSERT_TRUE(c->hasCurrent());
        QTest::qWait(200);   // the detail panel follows the current row at the next tick
        EXPECT_EQ(c->l_nama->text(), c->dt_penduduk()->text(Penduduk::Nama));
        if (screen) shot(c, screen);
        QTest::mouseClick(c->Masuk, Qt::LeftButton);
        ui::flushDeletedForms();
    };
    pickCompanion(QStringLiteral("siti"), "travel_2_picker");
    EXPECT_EQ(d->companionCount(), 1);
    EXPECT_EQ(d->Label4->text(), "1 Orang");
    pickCompanion(QStringLiteral("andi"), nullptr);
    EXPECT_EQ(d->companionCount(), 2) << boxes->describe().toStdString();
    EXPECT_EQ(d->Label4->text(), "2 Orang");
    focusOn(d);
    // Each return from the picker sets the day count back to its default: the days last.
    d->txt_hari->selectAll();
    QTest::keyClicks(d->txt_hari, QStringLiteral("3"));
    EXPECT_EQ(d->txt_hari->text(), "3");
    EXPECT_EQ(d->l_akir->text(), "Kamis, 05 Maret 2026");
    shot(d, "travel_3_dialog");

    // "Berlanjut": number, log row and merge record, then the letter.
    office->launcher().starts.clear();
    QTest::mouseClick(d->Command1, Qt::LeftButton);
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<frm_datapergi>(), nullptr);
    EXPECT_EQ(counter(7), 12);
    const auto logRows = letterLog();
    ASSERT_EQ(logRows.size(), 1u);
    EXPECT_EQ(db::asText(logRows[0][LogSurat::Nomor]), "12");
    EXPECT_EQ(merge(6), "12");
    EXPECT_EQ(merge(28), "3");
    EXPECT_EQ(merge(21), "Kamis, 05 Maret 2026");
    // The companions in the letter's first two slots, the others empty.
    EXPECT_EQ(merge(34), "1");
    EXPECT_EQ(merge(36), "SITI AMINAH");
    EXPECT_EQ(merge(40), "2");
    EXPECT_EQ(merge(42), "ANDI WIJAYA");
    EXPECT_EQ(merge(46), "");
    EXPECT_EQ(merge(48), "");
    EXPECT_EQ(merge(65), "2");
    ASSERT_EQ(opened().size(), 1u);
    const QString letter = lastLetter();
    EXPECT_TRUE(letter.contains("SITI AMINAH")) << letter.toStdString();
    EXPECT_TRUE(letter.contains("ANDI WIJAYA")) << letter.toStdString();
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
}

}  // namespace
}  // namespace letters_test
