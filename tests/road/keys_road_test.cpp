// The keyboard of the event forms as a clerk meets it: a message or input box answered with a key
// leaves that key behind in the box, never in the form (the birth form's hint "Pilih dengan Klik
// aza" closed with Enter or Escape does not come back; the witness's NIK typed after a reporter
// typed by hand keeps the focus and every digit once the four reporter prompts are answered with
// Enter), and Tab walks a form in its entry order.

#include "road_fixture.h"

#include "events/Frm_Kelahiran.h"
#include "events/Frm_Meninggal.h"
#include "platform/ui/Controls.h"
#include "register/Frm_IsiPenduduk.h"
#include "support/RoadDialogs.h"
#include "support/XInput.h"

#include <QTimer>

#include <memory>

namespace {

using road::Road;

// Real boxes answered as a person's hand answers them: the key that closes a box goes down in
// the box and comes up a moment later, once the box has gone and the window manager has handed
// the keyboard back to the form. A box nobody scripted (one that comes back) is recorded and
// not shown.
class HandOnTheKey : public ui::ScriptedDialogs {
public:
    int closer = Qt::Key_Return;

    ui::Answer message(const QString& text, int style, const QString& title) override {
        const ui::Answer wanted = ScriptedDialogs::message(text, style, title);
        if (boxes.back().unexpected) return wanted;
        answerWhenInFront([] {});
        return ui::QtDialogs().message(text, style, title);
    }
    std::optional<QString> input(const QString& prompt, const QString& title, const QString& defaultText) override {
        const std::optional<QString> wanted = ScriptedDialogs::input(prompt, title, defaultText);
        if (boxes.back().unexpected) return wanted;
        answerWhenInFront([wanted] {
            xinput::key(Qt::Key_A, Qt::ControlModifier);
            xinput::type(wanted.value_or(QString()));
        });
        return ui::QtDialogs().input(prompt, title, defaultText);
    }

private:
    // The box is answered once it is in front and the hand is off the key that closed the box
    // before (the next box may come up while that key is still down: a hand cannot press a key
    // it holds).
    void answerWhenInFront(std::function<void()> typing) {
        auto* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [this, poll, typing, held = held_] {
            QWidget* box = QApplication::activeModalWidget();
            if (*held || !box || !road::hasTheKeyboard(box)) return;
            poll->stop();
            poll->deleteLater();
            typing();
            const int k = closer;
            *held = true;
            xinput::press(k);
            // The hand comes off the key a moment after the box closed.
            QTimer::singleShot(120, [k, held] {
                xinput::release(k);
                *held = false;
            });
        });
        poll->start(10);
    }
    std::shared_ptr<bool> held_ = std::make_shared<bool>(false);
};

class KeysRoad : public Road {
protected:
    Frm_Kelahiran* birthForm() {
        Menu_Utama* m = logIn();
        if (!m) return nullptr;
        shortcut(m, Qt::Key_F4);
        auto* f = forms::find<Frm_Kelahiran>();
        EXPECT_NE(f, nullptr) << "F4 opened no birth form";
        if (!f) return nullptr;
        passGate("Lahir");
        EXPECT_TRUE(road::waitFor([f] { return QApplication::activeWindow() == f; }));
        return f;
    }
    Frm_Meninggal* deathForm() {
        Menu_Utama* m = logIn();
        if (!m) return nullptr;
        shortcut(m, Qt::Key_F5);
        auto* f = forms::find<Frm_Meninggal>();
        EXPECT_NE(f, nullptr) << "F5 opened no death form";
        if (!f) return nullptr;
        passGate("Mati");
        EXPECT_TRUE(road::waitFor([f] { return QApplication::activeWindow() == f; }));
        return f;
    }

    // From here on the boxes are answered by a person's hand (HandOnTheKey).
    HandOnTheKey* hand() {
        auto owned = std::make_unique<HandOnTheKey>();
        HandOnTheKey* h = owned.get();
        ui::Dialogs::install(std::move(owned));
        boxes = h;
        return h;
    }

    // The reporter's four details asked when a witness's NIK is typed and the reporter was typed
    // by hand; each answered with its text and Enter. The rest of the NIK follows.
    void witnessAfterAReporterByHand(QLineEdit* pelapor, QLineEdit* nik, QWidget* name,
                                     const QStringList& prompts) {
        click(pelapor);
        type(QStringLiteral("PAK DULLAH"));
        hand();
        for (const char* answer : {"SUKABUMI", "01-01-1960", "PETANI", "KRAJAN RT 001 RW 001"})
            boxes->pushText(QString::fromUtf8(answer));
        click(nik);
        // The first digit brings the four questions; once the last is answered, the person goes
        // on typing when the form is back in front.
        type(QStringLiteral("3"));
        EXPECT_TRUE(road::waitFor([nik] { return QApplication::activeWindow() == nik->window(); }))
            << "the form did not come back in front after the questions";
        type(QStringLiteral("202100101550001"));
        road::settle(300);
        QStringList asked;
        for (const auto& b : boxes->boxes) asked << b.text;
        EXPECT_EQ(asked, prompts) << boxes->describe().toStdString();
        EXPECT_EQ(nik->text(), "3202100101550001") << "every digit reaches the NIK box";
        EXPECT_EQ(focused(), nik->objectName()) << "the Enter of the last prompt moves nothing in the form";
        EXPECT_TRUE(qobject_cast<QLineEdit*>(name)->text().isEmpty()) << "nothing typed lands in the name box";
        // Enter in the NIK box itself moves on to the name.
        key(Qt::Key_Return);
        EXPECT_EQ(focused(), name->objectName());
        EXPECT_EQ(boxes->boxes.size(), size_t(prompts.size())) << "the details are asked once";
    }

    // Tab pressed from the box that has the focus, along `order`: each Tab reaches the next box of
    // the list (a date box takes a Tab per part of the date before it lets go).
    void tabThrough(const QStringList& order) {
        ASSERT_FALSE(order.isEmpty());
        EXPECT_EQ(focused(), order.front());
        QStringList walked{focused()};
        for (int i = 1; i < order.size(); ++i) {
            const QString from = focused();
            key(Qt::Key_Tab);
            for (int part = 0; part < 3 && focused() == from && qobject_cast<QDateTimeEdit*>(road::focus()); ++part)
                key(Qt::Key_Tab);
            walked << focused();
        }
        EXPECT_EQ(walked, order);
    }
};

// Down in the sex box shows the hint; Enter or Escape closes it, and the key that closed it does
// not show it again.
TEST_F(KeysRoad, TheBirthFormsSexHintClosedWithEnterOrEscapeDoesNotComeBack) {
    Frm_Kelahiran* f = birthForm();
    ASSERT_NE(f, nullptr);
    click(f->txt_suku);
    key(Qt::Key_Return);
    ASSERT_EQ(focused(), "txt_kelamin");
    EXPECT_TRUE(boxes->boxes.empty()) << "the Enter that came from the box before shows nothing: "
                                      << boxes->describe().toStdString();
    HandOnTheKey* h = hand();
    for (const int closer : {Qt::Key_Return, Qt::Key_Escape}) {
        boxes->clear();
        h->closer = closer;
        boxes->push(ui::Answer::Ok);
        key(Qt::Key_Down);
        road::settle(400);
        ASSERT_EQ(boxes->boxes.size(), 1u) << QKeySequence(closer).toString().toStdString() << ": "
                                           << boxes->describe().toStdString();
        EXPECT_EQ(boxes->last().text, "Pilih dengan Klik aza");
        EXPECT_EQ(focused(), "txt_kelamin");
    }
}

TEST_F(KeysRoad, TheBirthWitnessesNikTypedAfterAReporterTypedByHand) {
    Frm_Kelahiran* f = birthForm();
    ASSERT_NE(f, nullptr);
    witnessAfterAReporterByHand(f->txt_pelapor, f->txt_niksaksi1, f->txt_namasaksi1,
                                {"Isikan Tempat Lahir Pelapor", "Isikan Tanggal Lahir Pelapor",
                                 "Isikan Pekerjaan Pelapor", "Isikan Alamat Pelapor"});
    EXPECT_EQ(f->txt_tmplap->text(), "SUKABUMI");
    EXPECT_EQ(f->txt_almlap->text(), "KRAJAN RT 001 RW 001");
}

TEST_F(KeysRoad, TheDeathWitnessesNikTypedAfterAReporterTypedByHand) {
    Frm_Meninggal* f = deathForm();
    ASSERT_NE(f, nullptr);
    witnessAfterAReporterByHand(f->txt_pelapor, f->txt_niksaksi1, f->txt_namasaksi1,
                                {"Isikan TEMPAT LAHIR Pelapor", "Isikan TANGGAL LAHIR Pelapor",
                                 "Isikan PEKERJAAN Pelapor", "Isikan ALAMAT LENGKAP Pelapor"});
    EXPECT_EQ(f->txt_kerjalap->text(), "PETANI");
}

// Tab from the birth date goes on to the time and the birth details, from the status to the
// letter number beside it and on to the schooling, and from the schooling to the last school.
TEST_F(KeysRoad, TabWalksTheBirthFormInItsEntryOrder) {
    Frm_Kelahiran* f = birthForm();
    ASSERT_NE(f, nullptr);
    click(f->txt_tgllhr);
    tabThrough({"txt_tgllhr", "txt_jamlair", "c_kelahiran", "c_anakke", "c_bersalin", "c_penolong",
                "txt_noakte", "txt_anak", "txt_dukuh"});
    click(f->txt_status);
    tabThrough({"txt_status", "txt_nostatus", "txt_pendidikan", "txt_tempatdidik", "txt_agama", "txt_suku",
                "txt_kelamin", "txt_warga"});
}

}  // namespace
