// The scripted boxes record every box and answer from their queue; unexpected boxes are loud.
#include "uitest_fixture.h"

#include <gtest/gtest-spi.h>

#include "platform/db/Database.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Timer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace uitest;
using ui::Answer;
using ui::BoxKind;

namespace {

class DialogsUiTest : public UiTest {};

TEST_F(DialogsUiTest, RecordsEveryBoxWithItsStyle) {
    boxes->push(Answer::No);
    EXPECT_EQ(ui::msgBox("Hapus?", ui::YesNoCancel | ui::Critical | ui::DefaultButton2, "Hapus Data"),
              Answer::No);
    const auto& b = boxes->last();
    EXPECT_EQ(b.kind, BoxKind::Message);
    EXPECT_EQ(b.text, "Hapus?");
    EXPECT_EQ(b.title, "Hapus Data");
    EXPECT_EQ(b.buttons, ui::YesNoCancel);
    EXPECT_EQ(b.icon, ui::Critical);
    EXPECT_EQ(b.defaultButton, 1);
    EXPECT_FALSE(b.unexpected);
    EXPECT_EQ(boxes->pending(), 0u);
}

TEST_F(DialogsUiTest, AnswersEachKindFromTheQueueInOrder) {
    boxes->push(Answer::Retry);
    boxes->pushText("017");
    boxes->pushCancel();
    boxes->pushFile("/data/foto.jpg");
    boxes->pushFile("/data/hasil.xlsx");
    boxes->pushColor(QColor(Qt::red));
    boxes->pushFont(QFont("DejaVu Sans", 12));
    boxes->pushCancel();

    EXPECT_EQ(ui::msgBox("Gagal", ui::RetryCancel), Answer::Retry);
    EXPECT_EQ(ui::inputBox("Nomor", "Surat", "001"), "017");
    EXPECT_EQ(ui::inputBoxOrCancel("Nomor"), std::nullopt);
    EXPECT_EQ(ui::openFileName("Buka", "/data", "Gambar (*.jpg)"), "/data/foto.jpg");
    EXPECT_EQ(ui::saveFileName("Simpan"), "/data/hasil.xlsx");
    EXPECT_EQ(ui::chooseColor(Qt::white), QColor(Qt::red));
    ASSERT_TRUE(ui::chooseFont().has_value());
    EXPECT_EQ(boxes->last().fontAnswer->pointSize(), 12);
    EXPECT_EQ(ui::folderName("Folder"), "");   // cancelled

    EXPECT_EQ(boxes->boxes.size(), 8u);
    EXPECT_EQ(boxes->boxes[1].defaultText, "001");
    EXPECT_EQ(boxes->boxes[3].filter, "Gambar (*.jpg)");
    EXPECT_EQ(boxes->ofKind(BoxKind::Input).size(), 2u);
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->pending(), 0u);
}

TEST_F(DialogsUiTest, AnOkOnlyBoxNeedsNoScriptedAnswer) {
    EXPECT_EQ(ui::msgBox("Data sudah disimpan"), Answer::Ok);
    EXPECT_EQ(ui::msgBox("Selesai", ui::Information), Answer::Ok);
    EXPECT_TRUE(boxes->unanswered().empty());
    EXPECT_EQ(boxes->texts(), QStringList({"Data sudah disimpan", "Selesai"}));
}

// A question nobody scripted is recorded as unexpected and answered as cancelled.
TEST_F(DialogsUiTest, UnscriptedQuestionsFailLoudlyAndCancel) {
    struct Case { int style; Answer expected; };
    const Case cases[] = {{ui::YesNo, Answer::No},
                          {ui::YesNo | ui::NoGoesOn, Answer::Yes},
                          {ui::YesNoCancel, Answer::Cancel},
                          {ui::YesNoCancel | ui::NoGoesOn, Answer::Cancel},
                          {ui::OKCancel, Answer::Cancel},
                          {ui::RetryCancel, Answer::Cancel},
                          {ui::AbortRetryIgnore, Answer::Abort}};
    int reported = 0;
    boxes->onUnexpected = [&](const ui::ScriptedDialogs::Box&) { ++reported; };
    for (const Case& c : cases) EXPECT_EQ(ui::msgBox("?", c.style), c.expected) << c.style;
    EXPECT_EQ(ui::inputBoxOrCancel("Nama"), std::nullopt);
    EXPECT_EQ(ui::openFileName("Buka"), "");
    EXPECT_EQ(ui::chooseColor(), std::nullopt);
    EXPECT_EQ(boxes->unanswered().size(), 10u);
    EXPECT_EQ(reported, 10);
    EXPECT_TRUE(boxes->describe().contains("UNEXPECTED"));
}

// Escape gives a question's cancelling answer, whichever button that is: the real box's escape
// button (the close box gives the same), and the scripted box closed with Escape.
TEST_F(DialogsUiTest, EscapeGivesTheCancellingAnswer) {
    struct Case {
        int style;
        Answer escape;
    };
    const Case cases[] = {{ui::OK | ui::Information, Answer::Ok},
                          {ui::YesNo | ui::Question, Answer::No},
                          {ui::YesNo | ui::Exclamation | ui::NoGoesOn, Answer::Yes},
                          {ui::YesNo | ui::NoGoesOn | ui::DefaultButton2, Answer::Yes},
                          {ui::YesNoCancel | ui::NoGoesOn, Answer::Cancel},
                          {ui::OKCancel, Answer::Cancel},
                          {ui::RetryCancel | ui::Critical, Answer::Cancel},
                          {ui::AbortRetryIgnore, Answer::Abort}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        EXPECT_EQ(ui::escapeAnswer(c.style), c.escape);
        boxes->pushEscape();
        EXPECT_EQ(ui::msgBox("?", c.style), c.escape);
        EXPECT_EQ(boxes->last().escape, c.escape);
        EXPECT_FALSE(boxes->last().unexpected);

        QString escapeButton;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            if (box->escapeButton()) escapeButton = box->escapeButton()->text();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        ui::QtDialogs real;
        EXPECT_EQ(real.message("?", c.style, "Pertanyaan"), c.escape);
        EXPECT_EQ(escapeButton, ui::answerText(c.escape));
    }
    EXPECT_EQ(boxes->pending(), 0u);
}

TEST_F(DialogsUiTest, AnAnswerThatDoesNotFitTheBoxStaysQueued) {
    int reported = 0;
    boxes->onUnexpected = [&](const ui::ScriptedDialogs::Box&) { ++reported; };
    boxes->push(Answer::Yes);
    EXPECT_EQ(ui::msgBox("Lanjut?", ui::OKCancel), Answer::Cancel);   // Yes is no button here
    EXPECT_EQ(boxes->pending(), 1u);
    EXPECT_EQ(ui::inputBoxOrCancel("Nama"), std::nullopt);            // a button is no text
    EXPECT_EQ(boxes->unanswered().size(), 2u);
    EXPECT_EQ(ui::msgBox("Hapus?", ui::YesNo), Answer::Yes);
    EXPECT_EQ(boxes->pending(), 0u);
    EXPECT_EQ(reported, 2);
}

// In every test program an unexpected box fails the running test, in any fixture or none.
TEST_F(DialogsUiTest, AnUnexpectedBoxFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(ui::msgBox("Hapus?", ui::YesNo, "Konfirmasi"),
                            "unexpected box: message [YesNo, no icon] \"Konfirmasi\": Hapus?");
    EXPECT_NONFATAL_FAILURE(ui::inputBox("Nomor"), "unexpected box: input");
    auto& fresh = ui::ScriptedDialogs::install();
    EXPECT_NONFATAL_FAILURE(ui::openFileName("Buka"), "unexpected box: open file");
    EXPECT_EQ(fresh.unanswered().size(), 1u);
    boxes = &fresh;
}

// A test that leaves a box unanswered on purpose says so first; only that many are quiet.
TEST_F(DialogsUiTest, ABoxExpectedUnansweredIsCancelledQuietly) {
    boxes->expectUnanswered(2);
    EXPECT_EQ(ui::msgBox("Simpan?", ui::YesNoCancel), Answer::Cancel);
    EXPECT_EQ(ui::inputBoxOrCancel("Nama"), std::nullopt);
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
    EXPECT_TRUE(boxes->boxes[0].unscripted);
    EXPECT_TRUE(boxes->describe().contains("expected unanswered"));
    EXPECT_EQ(boxes->expectedUnanswered(), 0);
    EXPECT_NONFATAL_FAILURE(ui::msgBox("Lagi?", ui::YesNo), "unexpected box");
}

TEST(DialogsEveryTest, ScriptedBoxesAnswerEvenWithoutAFixture) {
    // No fixture installed anything: the test program did, so no real box can block.
    EXPECT_NE(dynamic_cast<ui::ScriptedDialogs*>(&ui::Dialogs::instance()), nullptr);
    EXPECT_EQ(ui::msgBox("Selesai"), Answer::Ok);
}

TEST_F(DialogsUiTest, WhileOpenRunsBeforeTheBoxAnswers) {
    int ticks = 0;
    boxes->whileOpen = [&](const ui::ScriptedDialogs::Box& b) {
        ++ticks;
        EXPECT_EQ(b.text, "Tunggu");
    };
    ui::msgBox("Tunggu");
    EXPECT_EQ(ticks, 1);
}

TEST(DialogsButtons, ButtonSetsAndIndonesianTexts) {
    EXPECT_EQ(ui::answersOf(ui::YesNoCancel),
              (std::vector<Answer>{Answer::Yes, Answer::No, Answer::Cancel}));
    EXPECT_EQ(ui::answersOf(ui::OK | ui::Critical), std::vector<Answer>{Answer::Ok});
    EXPECT_EQ(ui::answerText(Answer::Yes), "Ya");
    EXPECT_EQ(ui::answerText(Answer::No), "Tidak");
    EXPECT_EQ(ui::answerText(Answer::Cancel), "Batal");
    EXPECT_EQ(ui::answerText(Answer::Retry), "Coba lagi");
    EXPECT_EQ(ui::buttonsOf(ui::YesNo | ui::Question | ui::DefaultButton2), ui::YesNo);
    EXPECT_EQ(ui::iconOf(ui::YesNo | ui::Question | ui::DefaultButton2), ui::Question);
    EXPECT_EQ(ui::defaultButtonOf(ui::YesNo | ui::Question | ui::DefaultButton2), 1);
}

// In every test program a question that explains a button under a word none of its buttons
// shows fails the running test; one that names them as they read passes, and so does text that
// only looks alike.
TEST_F(DialogsUiTest, AQuestionExplainingButtonsItDoesNotShowFailsTheTest) {
    struct Case {
        const char* text;
        int buttons;
        const char* missing;   // empty: passes
    };
    const Case cases[] = {
        {"Cari lagi?\r\nYes = Cari lagi\r\nNo=Masuk", ui::YesNo, "\"Yes\""},
        {"Cetak?\r\n     Cancel artinya membatalkan", ui::YesNoCancel, "\"Cancel\""},
        {"Cari?\r\nYa = coba cari, No=Berlanjut", ui::YesNo, "\"No\""},
        {"Ulang?\r\nBatal = tidak jadi", ui::YesNo, "\"Batal\""},
        {"Cari lagi?\r\nYa = Cari lagi\r\nTidak = Masuk\r\nBatal = Batal lanjut", ui::YesNoCancel, ""},
        {"Bukti?\r\nAbaikan = terus\r\nCoba lagi = tiap bulan\r\nHentikan = tetap", ui::AbortRetryIgnore, ""},
        {"No. KTP = 3202, No KK 3202", ui::YesNo, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        boxes->push(ui::answersOf(c.buttons).front());
        if (*c.missing)
            EXPECT_NONFATAL_FAILURE(ui::msgBox(QString::fromUtf8(c.text), c.buttons), c.missing);
        else
            ui::msgBox(QString::fromUtf8(c.text), c.buttons);
        boxes->clearQueue();
    }
    // The shared wording names each button as it reads.
    boxes->push(Answer::Yes);
    ui::msgBox(QStringLiteral("Cari lagi?\r\n") + ui::explainButtons({{Answer::Yes, QStringLiteral("Cari lagi")},
                                                                      {Answer::No, QStringLiteral("Masuk")}}),
               ui::YesNo);
    EXPECT_EQ(boxes->last().text, "Cari lagi?\r\nYa = Cari lagi\r\nTidak = Masuk");
}

TEST(DialogsInstall, LastInstalledServiceAnswers) {
    auto& first = ui::ScriptedDialogs::install();
    auto& second = ui::ScriptedDialogs::install();
    EXPECT_EQ(&ui::Dialogs::instance(), &second);
    ui::msgBox("x");
    EXPECT_EQ(second.boxes.size(), 1u);
    (void)first;   // replaced and gone
    ui::Dialogs::install(nullptr);
    EXPECT_NE(dynamic_cast<ui::QtDialogs*>(&ui::Dialogs::instance()), nullptr);
}

}  // namespace

namespace {

// A damaged file told by an action, but neither by a timer's tick nor while a box is open.
TEST_F(DialogsUiTest, DamageIsToldByActionsNotByTicksNorOverAnOpenBox) {
    const db::DamagedFile damage(QStringLiteral("setting.mdb"), QStringLiteral("bukan berkas database"));
    ui::forgetReportedDamage();
    int handled = 0;
    ui::Timer timer(nullptr, [&] { ++handled; ui::reportDamaged(damage); }, 150, false);
    timer.tick();
    EXPECT_EQ(handled, 1);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    // The same reading as the user's action: told once.
    ui::reportDamaged(damage);
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Berkas setting.mdb rusak atau versi lama: bukan berkas database");
    EXPECT_EQ(boxes->last().title, "Berkas data");
    // While a box is open, the timers ticking behind it stack nothing on it.
    ui::forgetReportedDamage();
    boxes->whileOpen = [&](const ui::ScriptedDialogs::Box&) {
        EXPECT_TRUE(ui::boxOpen());
        ui::reportDamaged(damage);
    };
    ui::msgBox(QStringLiteral("Data tersimpan"));
    boxes->whileOpen = {};
    EXPECT_FALSE(ui::boxOpen());
    EXPECT_EQ(boxes->texts(), (QStringList{"Berkas setting.mdb rusak atau versi lama: bukan berkas database",
                                           "Data tersimpan"}));
}

// A one-shot timer's tick is the step it stands for: the damage it meets is told, and the timer
// is done until it is enabled again.
TEST_F(DialogsUiTest, DamageMetByAOneShotTickIsTold) {
    const db::DamagedFile damage(QStringLiteral("desa.msg"), QStringLiteral("bukan berkas database"));
    ui::forgetReportedDamage();
    ui::Timer timer(nullptr, [&] { ui::reportDamaged(damage); }, 1000, true, ui::Timer::OneShot);
    EXPECT_TRUE(timer.isOneShot());
    EXPECT_TRUE(timer.isRunning());
    timer.tick();
    ASSERT_EQ(boxes->boxes.size(), 1u) << "expected: the damage message";
    EXPECT_EQ(boxes->last().text, "Berkas desa.msg rusak atau versi lama: bukan berkas database");
    EXPECT_FALSE(timer.isEnabled());
    EXPECT_FALSE(timer.isRunning());
}

}  // namespace

namespace {

// A real message box runs an event loop of its own while it is shown: the rest of the action that
// opened it still tells the same damage once, and the next action tells it again.
TEST_F(DialogsUiTest, DamageIsToldOnceInAnActionWhoseBoxRunsAnEventLoop) {
    const db::DamagedFile damage(QStringLiteral("desalog.dll"), QStringLiteral("bukan berkas database"));
    ui::forgetReportedDamage();
    boxes->whileOpen = [](const ui::ScriptedDialogs::Box&) {
        QEventLoop loop;
        QTimer::singleShot(60, &loop, &QEventLoop::quit);
        loop.exec();
    };
    // One look-up: four places read the file.
    for (int i = 0; i < 4; ++i) ui::reportDamaged(damage);
    EXPECT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    // Back in the program's loop: the next action tells it again.
    QTest::qWait(80);
    ui::reportDamaged(damage);
    EXPECT_EQ(boxes->boxes.size(), 2u) << boxes->describe().toStdString();
    boxes->whileOpen = {};
    ui::forgetReportedDamage();
}

}  // namespace
