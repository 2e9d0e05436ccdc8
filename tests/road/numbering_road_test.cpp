// The letter numbering on the road: a new office's first login, which shows the letter-number
// settings and the village settings, a letter type moved onto another counter with the counters'
// colours following it, both written when the forms close; then the letter log from the main
// menu: a group picked by a click on its row, copied, and the log exported.

#include "road_fixture.h"

#include <QColor>
#include <QPalette>

#include <set>

#include "numbering/LogViews.h"
#include "platform/office/SpreadsheetReader.h"
#include "numbering/frm_setSurat.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Timer.h"
#include "settings/frm_setsystem.h"
#include "support/XInput.h"

namespace {

using road::Road;

class NumberingRoad : public Road {
protected:
    static bool yellow(QLineEdit* box) { return box->palette().color(QPalette::Base) == QColor(255, 255, 0); }
    static bool editable(QLineEdit* box) { return box->isEnabled() && !yellow(box); }
    static bool off(QLineEdit* box) { return !box->isEnabled() && yellow(box); }
    QVariant seting(int field) const {
        return log->select(QString::fromUtf8(SetingSurat::Table))[0][size_t(field)];
    }
};

TEST_F(NumberingRoad, AFreshOfficeFirstLoginShowsBothSettingsAndTheCountersFollowTheChoices) {
    // A new office: no numbering year yet.
    log->update(QString::fromUtf8(NomorSurat::Table), {}, {{NomorSurat::Tahun, 0}});
    auto* w = forms::get<Wellcom>();
    w->show();
    ASSERT_TRUE(road::waitFor([w] { return QApplication::activeWindow() == w; })) << "the login window is not in front";
    click(reinterpret_cast<QWidget*>(w->txt_user));
    type(QString::fromUtf8(TempOffice::User));
    key(Qt::Key_Tab);
    type(QString::fromUtf8(TempOffice::Password));
    key(Qt::Key_Return);
    ui::flushDeletedForms();
    ASSERT_EQ(forms::find<Wellcom>(), nullptr) << "the login was not accepted";
    Menu_Utama* m = forms::find<Menu_Utama>();
    ASSERT_NE(m, nullptr);

    // Both settings forms are up.
    auto* s = forms::find<frm_setSurat>();
    auto* sys = forms::find<frm_setsystem>();
    ASSERT_NE(s, nullptr) << "the first login showed no letter-number settings";
    ASSERT_NE(sys, nullptr) << "the first login showed no village settings";
    EXPECT_TRUE(s->isVisible());
    EXPECT_TRUE(sys->isVisible());
    // The letter-number settings disabled the main window as they opened; the about box the
    // login loads and unloads just before showing the main window enables it again.
    EXPECT_TRUE(m->isEnabled());
    // They minimised it too: once the window manager has the settings in front, the main window
    // waits on the task bar, and the login's showing it last did not bring it back over them.
    ASSERT_TRUE(road::waitFor([&] {
        QWidget* front = QApplication::activeWindow();
        return front == s || front == sys;
    })) << "neither settings form took the keyboard";
    EXPECT_TRUE(road::waitFor([m] { return xinput::atomsOf(m, "_NET_WM_STATE").contains("_NET_WM_STATE_HIDDEN"); }))
        << "the main window stands on the screen in front of the settings";
    EXPECT_TRUE(m->isMinimized());
    EXPECT_EQ(db::asInteger(log->select(QString::fromUtf8(NomorSurat::Table))[0][NomorSurat::Tahun]), 2026);
    shot(sys, QStringLiteral("road_frm_setsystem_first"));
    shot(s, QStringLiteral("road_frm_setSurat_first"));

    // The village settings closed as they are, with the window's close box.
    road::closeWindow(sys);
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<frm_setsystem>(), nullptr);

    // The types of one index code count on the counter of its first type: a counter no type
    // chooses is yellow and off, the others editable.
    // The person clicks into the letter-number settings: the main window is enabled behind them.
    road::toFront(s);
    ASSERT_TRUE(road::waitFor([&] { return s->Timer1->ticks() > 0; })) << "the timer does not run";
    const std::set<int> chosen = {4, 5, 8, 10, 12, 14, 18, 19, 20};
    for (int n = 4; n <= 23; ++n) EXPECT_EQ(editable(s->noKeluar(n)), chosen.count(n) == 1) << n;
    EXPECT_EQ(s->kode(11)->text(), "10") << "Tidak Mampu with JPS (400)";
    // The office's own choice holds: Tidak Mampu (type 11) back on its own counter opens it.
    retype(s->kode(11), QStringLiteral("11"));
    ASSERT_TRUE(road::waitFor([&] { return editable(s->noKeluar(11)); })) << "counter 11 stays off";
    // The business certificate (type 12) moved onto counter 5: its own counter turns yellow and
    // off at the next tick, counter 5 stays open and is set to 40.
    retype(s->kode(12), QStringLiteral("5"));
    ASSERT_TRUE(road::waitFor([&] { return off(s->noKeluar(12)); })) << "counter 12 stays open";
    EXPECT_TRUE(editable(s->noKeluar(5)));
    retype(s->noKeluar(5), QStringLiteral("40"));
    retype(s->indexSurat(12), QStringLiteral("474.4"));
    // A type left without a counter: counter 20 goes off too.
    retype(s->kode(20), QString());
    ASSERT_TRUE(road::waitFor([&] { return off(s->noKeluar(20)); }));
    // Given back, it opens again.
    retype(s->kode(20), QStringLiteral("20"));
    ASSERT_TRUE(road::waitFor([&] { return editable(s->noKeluar(20)); }));
    shot(s, QStringLiteral("road_frm_setSurat_colours"));

    // Closing writes the edits and gives the main window back.
    road::closeWindow(s);
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<frm_setSurat>(), nullptr);
    EXPECT_EQ(db::asInteger(seting(SetingSurat::counterChoice(11))), 11);
    EXPECT_EQ(db::asInteger(seting(SetingSurat::counterChoice(12))), 5);
    EXPECT_EQ(db::asText(seting(SetingSurat::indexCode(12))), "474.4");
    EXPECT_EQ(db::asInteger(seting(SetingSurat::counterChoice(20))), 20);
    EXPECT_EQ(counter(5), 40);
    EXPECT_TRUE(m->isEnabled());
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
}

TEST_F(NumberingRoad, TheLetterLogAGroupPickedOnItsRowAndTheLogExported) {
    const std::tuple<QDate, const char*, const char*, int, QTime> rows[] = {
        {QDate(2026, 1, 5), "1", "Surat Keterangan Penduduk AHMAD NIK.3202101508850003", 9, QTime(8, 5)},
        {QDate(2026, 1, 6), "1", "Surat kelahiran BAYI", 1, QTime(9, 0)},
        {QDate(2026, 2, 7), "2", "Surat Keterangan Penduduk SITI NIK.3202105508900004", 9, QTime(10, 30)},
        {QDate(2026, 3, 1), "3", "Surat Keterangan Penduduk KARTA NIK.3202100101550001", 9, QTime(11, 0)},
    };
    log->remove(QString::fromUtf8(LogSurat::Table), {});
    for (const auto& [date, no, text, group, time] : rows)
        log->insert(QString::fromUtf8(LogSurat::Table),
                    {date, QString::fromUtf8(no), QString::fromUtf8(text), group, time});
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    chooseWithMouse(m, {"aptam_st", "mp11000", "mp11001"});   // Tambahan > Log > Surat - menyurat
    auto* v = forms::find<frm_log>();
    ASSERT_NE(v, nullptr) << "the log menu opened no letter log";
    ASSERT_TRUE(road::waitFor([&] { return v->isVisible(); }));
    EXPECT_EQ(v->DBGrid1->currentRowIndex(), 3) << "the log opens on its last row";
    EXPECT_FALSE(v->Command5->isEnabled());

    // A click on the third row (a resident certificate, group 9): the group label follows at
    // the next tick, the button is on.
    road::clickCell(v->DBGrid1, 2, 0);
    ASSERT_TRUE(road::waitFor([&] { return v->l_index->text() == "9"; })) << v->l_index->text().toStdString();
    EXPECT_TRUE(v->Command5->isEnabled());
    shot(v, QStringLiteral("road_frm_log"));

    // "Khusus Kelompok Surat Terpilih": the group's three letters in the group view.
    click(v->Command5);
    auto* g = forms::find<frm_logkusus>();
    ASSERT_NE(g, nullptr) << "no group view";
    ASSERT_TRUE(road::waitFor([&] { return g->isVisible(); }));
    EXPECT_EQ(g->DBGrid1->rowCount(), 3);
    EXPECT_EQ(log->select(QString::fromUtf8(LogSurat::ShowTable)).size(), 3u);
    shot(g, QStringLiteral("road_frm_logkusus"));
    road::closeWindow(g);
    ui::flushDeletedForms();

    // "Transfer Excel" after the click on the top row: the whole log.
    road::clickCell(v->DBGrid1, 0, 0);
    office->launcher().starts.clear();
    click(v->Command1);
    const QStringList opened = documentsOpened();
    ASSERT_EQ(opened.size(), 1) << boxes->describe().toStdString();
    office::SpreadsheetReader r;
    ASSERT_TRUE(r.open(opened.front())) << opened.front().toStdString();
    const auto sheet = r.readAll(QStringLiteral("Log"));
    ASSERT_EQ(sheet.size(), 8u);   // title, region, blank, headings, four letters
    EXPECT_EQ(sheet[4][1].toString(), "1");
    EXPECT_EQ(sheet[7][2].toString(), "Surat Keterangan Penduduk KARTA NIK.3202100101550001");
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
}

}  // namespace
