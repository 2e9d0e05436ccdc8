// The voter entry form from the keyboard: Enter walks the boxes in the entry order, names turn
// to capitals, the Enter messages when "Simpan" cannot take the focus, the remark's 50
// characters, and the number and order boxes' Enter.

#include "voter_fixture.h"

#include <QComboBox>
#include <QLineEdit>

#include "platform/ui/Keys.h"

namespace {

using voterform::VoterForm;

// The boxes the form keeps hidden behind its frames carry their key handlers all the same; they
// are shown here so that the keys reach them.
void showHiddenBoxes(frm_isiDPT* f) {
    for (QWidget* w : f->findChildren<QWidget*>())
        if (w->isHidden() && !w->isWindow() && (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) &&
            w->objectName().startsWith(QLatin1String("txt_"), Qt::CaseInsensitive) &&
            w->objectName() != QLatin1String("txt_folder"))
            w->show();
}

QString focusName() {
    QWidget* w = ui::keyTarget();
    return w ? w->objectName() : QStringLiteral("<nothing>");
}

// Enter in each box of the chain reaches the next box of the entry order (the first of its
// targets that can take the focus).
TEST_F(VoterForm, EnterWalksTheBoxesInTheEntryOrder) {
    frm_isiDPT* f = form();
    showHiddenBoxes(f);
    f->Simpan->setEnabled(true);
    const std::pair<const char*, const char*> chain[] = {
        {"txt_gelardpn", "txt_gelarblk"},       {"txt_gelarblk", "txt_tempatlhr"},
        {"txt_tempatlhr", "txt_tgllhr"},        {"txt_noakte", "TXT_ALAMAT"},
        {"TXT_ALAMAT", "txt_dukuh"},            {"txt_dukuh", "txt_rt"},
        {"txt_rt", "txt_rw"},                   {"txt_rw", "Simpan"},
        {"txt_pekerjaan", "txt_tempatkerja"},
        {"txt_tempatkerja", "txt_status"},      {"txt_status", "txt_kelamin"},
        {"txt_kelamin", "txt_dukuh"},           {"txt_nostatus", "txt_pendidikan"},
        {"txt_pendidikan", "txt_tempatdidik"},  {"txt_tempatdidik", "txt_agama"},
        {"txt_agama", "txt_suku"},              {"txt_suku", "txt_kelamin"},
        {"txt_warga", "txt_nosbkri"},           {"txt_nosbkri", "txt_skgantinama"},
        {"txt_skgantinama", "txt_namalama"},    {"txt_namalama", "txt_skppt"},
        {"txt_skppt", "txt_NIOasing"},          {"txt_NIOasing", "txt_tmptinggal"},
        {"txt_tmptinggal", "txt_tempatskrg"},   {"txt_tempatskrg", "txt_indukbpk"},
        {"txt_indukbpk", "txt_ktpbpk"},         {"txt_alamatbpk", "txt_indukibu"},
        {"txt_indukibu", "txt_ktpibu"},         {"txt_alamatibu", "txt_nokk"},
        {"txt_nokk", "txt_urutkk"},             {"txt_posisi", "txt_kelainan"},
        {"txt_kelainan", "txt_ket1"},           {"txt_ket1", "Simpan"},
    };
    for (const auto& [from, to] : chain) {
        SCOPED_TRACE(from);
        auto* box = f->findChild<QWidget*>(QString::fromUtf8(from));
        ASSERT_NE(box, nullptr);
        box->setFocus();
        ASSERT_EQ(focusName(), from);
        ui::sendKey(Qt::Key_Return);
        EXPECT_EQ(focusName(), to);
    }
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_TRUE(voters().empty()) << "an Enter that put the focus on Simpan saved nothing";

    // A target that cannot take the focus is passed over (the age box never takes it).
    ASSERT_FALSE(f->txt_darah->isEnabled());
    f->txt_dukuh->setEnabled(false);
    f->TXT_ALAMAT->setFocus();
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(focusName(), "Simpan");
    f->txt_kelamin->setFocus();
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(focusName(), "Simpan");
}

// The names are turned into capitals as Enter moves on.
TEST_F(VoterForm, EnterInTheNameBoxesMovesOnAndCapitalises) {
    frm_isiDPT* f = form();
    showHiddenBoxes(f);
    const struct { QLineEdit* box; const char* next; } cases[] = {
        {f->TXT_NAMA, "txt_tempatlhr"}, {f->txt_namabpk, "txt_alamatbpk"}, {f->txt_namaibu, "txt_alamatibu"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        c.box->clear();
        c.box->setFocus();
        ui::typeText(QStringLiteral("budi santoso"));
        ui::sendKey(Qt::Key_Return);
        EXPECT_EQ(focusName(), c.next);
        EXPECT_EQ(c.box->text(), "BUDI SANTOSO");
    }
    // F5 released in the name box goes to the birth date.
    f->TXT_NAMA->setFocus();
    ui::sendKey(Qt::Key_F5);
    EXPECT_EQ(focusName(), "txt_tgllhr");
}

// With "Simpan" disabled, Enter in the RW box and in the remark says so and keeps the focus.
TEST_F(VoterForm, EnterWhereSimpanCannotTakeTheFocusSaysWhy) {
    frm_isiDPT* f = form();
    showHiddenBoxes(f);
    f->Simpan->setEnabled(false);
    const struct { QWidget* box; const char* text; const char* title; } cases[] = {
        {f->txt_rw, "Pengisian data belum komplit, mohon jangan ada yang dikosongi!", "Peringatan"},
        {f->txt_ket1, "Pengisian data belum lengkap", "PERINGATAN"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        boxes->clear();
        c.box->setFocus();
        ui::sendKey(Qt::Key_Return);
        ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
        EXPECT_EQ(boxes->last().text, c.text);
        EXPECT_EQ(boxes->last().title, c.title);
        EXPECT_EQ(boxes->last().icon, int(ui::Critical));
        EXPECT_EQ(focusName(), c.box->objectName());
    }
}

// The remark takes 50 characters: the 50th without a word, the next key says so and adds nothing.
TEST_F(VoterForm, TheRemarkStopsAtFiftyCharacters) {
    frm_isiDPT* f = form();
    showHiddenBoxes(f);
    f->txt_ket1->clear();
    f->txt_ket1->setFocus();
    ui::typeText(QString(49, QLatin1Char('a')));
    ui::typeText(QStringLiteral("b"));
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(f->txt_ket1->text().size(), 50);
    ui::typeText(QStringLiteral("c"));
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Maaf, pengisian telah 50 karakter\r\nPengisian terpotong 50 caracter dari kiri");
    EXPECT_EQ(boxes->last().title, "PEMBERITAHUAN");
    EXPECT_EQ(f->txt_ket1->text(), QString(49, QLatin1Char('a')) + QLatin1Char('b'));
    // A longer remark put in from elsewhere is cut to its first 50 at the next key.
    boxes->clear();
    f->txt_ket1->setText(QString(50, QLatin1Char('x')) + QStringLiteral("yz"));
    f->txt_ket1->end(false);
    ui::typeText(QStringLiteral("q"));
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Maaf, pengisian telah 52 karakter\r\nPengisian terpotong 50 caracter dari kiri");
    EXPECT_EQ(f->txt_ket1->text(), QString(50, QLatin1Char('x')));
}

// Enter in an empty number box proposes the next number of the station and keeps it while a NIK
// is typed; Enter in an empty order box fills the order before moving on, a typed one stays.
TEST_F(VoterForm, EnterInTheNumberAndOrderBoxes) {
    addVoter(QStringLiteral("3"), QStringLiteral("0004"));
    addResident("0001", "3202100101800001", "KEPALA", QDate(1980, 1, 1),
                {{Penduduk::NoKK, "3202000000000009"}, {Penduduk::UrutKK, "1"}});
    frm_isiDPT* f = form();
    showHiddenBoxes(f);
    f->txt_Induk->clear();
    f->txt_Induk->setFocus();
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(f->txt_Induk->text(), "0005");
    f->txt_KTP->setFocus();
    ui::typeText(QStringLiteral("3"));
    EXPECT_EQ(f->txt_Induk->text(), "0005") << "the proposed number stays while a NIK is typed";

    f->txt_nokk->setText(QStringLiteral("3202000000000009"));
    f->txt_urutkk->setEditText(QString());
    f->txt_urutkk->setFocus();
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(f->txt_urutkk->currentText(), "2");
    EXPECT_EQ(focusName(), "txt_posisi");
    f->txt_urutkk->setEditText(QStringLiteral("7"));
    f->txt_urutkk->setFocus();
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(f->txt_urutkk->currentText(), "7");
    EXPECT_EQ(focusName(), "txt_posisi");
}

}  // namespace
