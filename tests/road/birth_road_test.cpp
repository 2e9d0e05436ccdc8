// The roads of a birth and of a stillbirth: from the login through the main menu, the password
// gate, the entry typed and clicked, the parents taken from the register through the picker, to
// the saved rows, the newborn found in the resident form and the numbered letter.

#include "road_fixture.h"

#include <QTemporaryDir>

#include "events/Frm_Kelahiran.h"
#include "events/frm_Kelahiranmati.h"
#include "platform/ui/Controls.h"
#include "register/Frm_IsiPenduduk.h"

namespace {

using road::at;
using road::Road;
using road::Row;

using BirthRoad = Road;

TEST_F(BirthRoad, ABirthFromTheMainMenuToTheRegisterAndItsLetter) {
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    // "Ke&lahiran" is F4.
    shortcut(m, Qt::Key_F4);
    auto* f = forms::find<Frm_Kelahiran>();
    ASSERT_NE(f, nullptr) << "F4 opened no birth form";
    passGate("Lahir");
    ASSERT_TRUE(f->isEnabled());
    // The next register number is proposed in the box that holds the focus; Enter takes it and
    // the name is typed next.
    EXPECT_EQ(f->txt_Induk->text(), "000004");
    EXPECT_EQ(focused(), "txt_Induk");
    enter();
    EXPECT_EQ(f->txt_Induk->text(), "000004");
    EXPECT_EQ(focused(), "txt_nama");
    enter(QStringLiteral("Ayu Lestari"));
    EXPECT_EQ(f->txt_nama->text(), "AYU LESTARI");
    EXPECT_EQ(focused(), "txt_tempatlhr");
    enter(QStringLiteral("SUKABUMI"));
    EXPECT_EQ(focused(), "txt_tgllhr");
    retype(f->txt_tgllhr, QStringLiteral("27022026"));
    EXPECT_EQ(f->txt_tgllhr->value(), QDate(2026, 2, 27));
    pick(f->txt_kelamin, QStringLiteral("PEREMPUAN"));
    click(f->Command5);   // "cari IndekKTP": the NIK from region, birth date and sex
    EXPECT_EQ(f->txt_KTP->text(), "3202106702260001");
    // The hamlet typed: its RW list, then the RT list of that RW, from the register.
    click(f->txt_dukuh);
    enter(QStringLiteral("KRAJAN"));
    EXPECT_EQ(f->txt_rw->currentText(), "001");
    EXPECT_EQ(focused(), "txt_rw");
    enter();
    EXPECT_EQ(f->txt_rt->currentText(), "003");
    EXPECT_EQ(f->txt_rt->count(), 2);

    // The parents from the register, through the picker.
    pickResident(f->Command1, QStringLiteral("Data Lahir Bapak"), QStringLiteral("AHMAD"));
    EXPECT_EQ(f->txt_namabpk->text(), "AHMAD");
    EXPECT_EQ(f->txt_nokk->text(), "3202000000000009");
    pickResident(f->Command2, QStringLiteral("Data Lahir Ibu"), QStringLiteral("SITI"));
    EXPECT_EQ(f->txt_namaibu->text(), "SITI");
    EXPECT_EQ(f->txt_tanggalibu->text(), "15-08-1990");
    EXPECT_EQ(f->txt_urutkk->currentText(), "3");
    pick(f->txt_posisi, QStringLiteral("ANAK"));
    retype(f->tgl_nikah, QStringLiteral("01062015"));
    EXPECT_EQ(f->tgl_nikah->value(), QDate(2015, 6, 1));

    // The reporter by NIK.
    click(f->txt_nikpelapor);
    enter(QStringLiteral("3202100101550001"));
    EXPECT_EQ(f->txt_pelapor->text(), "KARTA");
    EXPECT_EQ(f->txt_tgllap->text(), "01-01-1955");
    pick(f->txt_hubpelapor, QStringLiteral("KEPALA KELUARGA"));
    road::settle(300);   // the form's timer turns the save on
    shot(f, QStringLiteral("road_Frm_Kelahiran"));

    click(f->Simpan);
    ui::flushDeletedForms();
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
    EXPECT_EQ(forms::find<Frm_Kelahiran>(), nullptr) << "the form closes after the save";

    // The rows: the newborn in the register, the birth register, the letter's number.
    const auto pend = rows();
    ASSERT_EQ(pend.size(), 4u);
    EXPECT_EQ(at(pend[3], Penduduk::NoInduk), "000004");
    EXPECT_EQ(at(pend[3], Penduduk::KTP), "3202106702260001");
    EXPECT_EQ(at(pend[3], Penduduk::NoKK), "3202000000000009");
    EXPECT_EQ(at(pend[3], Penduduk::NamaBapak), "AHMAD");
    EXPECT_EQ(at(pend[3], Penduduk::NamaIbu), "SITI");
    EXPECT_EQ(at(pend[3], Penduduk::Dukuh), "KRAJAN");
    EXPECT_EQ(at(pend[3], Penduduk::RT), "003");
    const auto kel = rows(Kelahiran::Table);
    ASSERT_EQ(kel.size(), 1u);
    EXPECT_EQ(at(kel[0], Kelahiran::Pelapor), "KARTA");
    EXPECT_EQ(counter(JenisSurat::Kelahiran), 42);

    // The numbered letter the word processor was given.
    const QStringList docs = documentsOpened();
    ASSERT_EQ(docs.size(), 1);
    const QString text = letterText(docs[0]);
    for (const char* part : {"/42/", "AYU LESTARI", "AHMAD", "SITI", "KARTA", "3202106702260001",
                             "27 Februari 2026"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;

    // The newborn is found by number in the resident form (F3).
    m = forms::find<Menu_Utama>();
    m->setFormState(ui::WindowState::Maximized);
    shortcut(m, Qt::Key_F3);
    auto* p = forms::find<Frm_IsiPenduduk>();
    ASSERT_NE(p, nullptr) << "F3 opened no resident form";
    click(p->txt_Induk);
    enter(QStringLiteral("4"));
    EXPECT_EQ(p->TXT_NAMA->text(), "AYU LESTARI");
    EXPECT_EQ(p->txt_KTP->text(), "3202106702260001");
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
}

}  // namespace

namespace {

// The birth date as a clerk types it when the day is one its month does not have: the box
// shows what was typed and says so once, when the year is finished or the box is left (Tab or a
// click elsewhere), and the clerk stays with the day selected to type it again; no NIK is built
// from another date. While the clerk is still typing, the day waits for its month: the 31st and
// then December is the 31st of December.
TEST_F(BirthRoad, ADayTheMonthDoesNotHaveIsSaidAndTheClerkTypesTheDayAgain) {
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    shortcut(m, Qt::Key_F4);
    auto* f = forms::find<Frm_Kelahiran>();
    ASSERT_NE(f, nullptr) << "F4 opened no birth form";
    passGate("Lahir");
    QLineEdit* line = f->txt_tgllhr->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    const auto shown = [f] { return f->txt_tgllhr->text().toStdString(); };
    const auto selected = [line] { return line->selectedText().toStdString(); };
    const QString wrong = QStringLiteral("Format tanggal salah\r\nIsikan dengan format TANGGAL-BULAN-TAHUN");
    const auto saidOnce = [&](size_t before) {
        EXPECT_TRUE(road::waitFor([&] { return boxes->boxes.size() > before; })) << "nothing was said";
        road::settle(100);
        ASSERT_EQ(boxes->boxes.size(), before + 1) << boxes->describe().toStdString();
        EXPECT_EQ(boxes->last().text, wrong);
        EXPECT_EQ(boxes->last().title, "Kesalahan Tanggal");
        EXPECT_TRUE(road::waitFor([&] { return focused() == "txt_tgllhr"; })) << focused().toStdString();
    };
    const QString nikBefore = f->txt_KTP->text();

    // The 31st of February: said when the year is finished; the day is typed again.
    click(f->txt_tgllhr);
    key(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("31022026"));
    saidOnce(0);
    EXPECT_EQ(shown(), "31-02-2026");
    EXPECT_EQ(selected(), "31");
    EXPECT_FALSE(f->txt_tgllhr->value().isValid());
    EXPECT_EQ(f->txt_KTP->text(), nikBefore) << "a NIK from another date";
    type(QStringLiteral("28"));
    EXPECT_EQ(f->txt_tgllhr->value(), QDate(2026, 2, 28));

    // The 31st and then April: said at Tab, which stays; the 30th then leaves.
    key(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("3104"));
    EXPECT_EQ(shown(), "31-04-2026");
    key(Qt::Key_Tab);
    saidOnce(1);
    EXPECT_EQ(selected(), "31");
    type(QStringLiteral("30"));
    key(Qt::Key_Tab);
    EXPECT_NE(focused(), "txt_tgllhr");
    EXPECT_EQ(f->txt_tgllhr->value(), QDate(2026, 4, 30));
    const QString nik = f->txt_KTP->text();
    EXPECT_TRUE(nik.mid(6, 6) == "300426" || nik.mid(6, 6) == "700426") << nik.toStdString();

    // Still typing: the 31st waits for December, and nothing is said.
    click(f->txt_tgllhr);
    key(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("3112"));
    key(Qt::Key_Tab);
    EXPECT_NE(focused(), "txt_tgllhr");
    EXPECT_EQ(f->txt_tgllhr->value(), QDate(2026, 12, 31));
    EXPECT_EQ(boxes->boxes.size(), 2u) << boxes->describe().toStdString();

    // The 29th of February of a year without it; a click on another box brings the clerk back.
    click(f->txt_tgllhr);
    key(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("29022025"));
    saidOnce(2);
    EXPECT_EQ(shown(), "29-02-2025");
    const QString name = f->txt_nama->text();
    click(f->txt_nama);
    saidOnce(3);
    EXPECT_EQ(selected(), "29");
    EXPECT_EQ(f->txt_nama->text(), name);
    EXPECT_FALSE(f->txt_tgllhr->value().isValid());
    EXPECT_EQ(f->txt_KTP->text().mid(6, 6), nik.mid(6, 4) == "3004" ? QString("311226") : QString("711226"))
        << f->txt_KTP->text().toStdString();
    type(QStringLiteral("28"));
    key(Qt::Key_Tab);
    EXPECT_NE(focused(), "txt_tgllhr");
    EXPECT_EQ(f->txt_tgllhr->value(), QDate(2025, 2, 28));
    EXPECT_EQ(boxes->boxes.size(), 4u) << boxes->describe().toStdString();
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
}

TEST_F(BirthRoad, AStillbirthFromTheMainMenuToItsRowAndLetter) {
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    // "Kependudukan" > "Masukan Data" > "Lahir Mati", with the mouse.
    chooseWithMouse(m, {"pndk1", "mskdt_st", "pndk11a"});
    auto* f = forms::find<frm_Kelahiranmati>();
    ASSERT_NE(f, nullptr) << "the menu opened no stillbirth form";
    passGate("Lahirmati");
    ASSERT_TRUE(f->isEnabled());

    // The entry starts in the name box.
    EXPECT_EQ(focused(), "TXT_NAMA");
    enter(QStringLiteral("Bayi Ny. Siti"));
    EXPECT_EQ(f->TXT_NAMA->text(), "BAYI NY. SITI");
    retype(f->txt_tgllhr, QStringLiteral("27022026"));
    EXPECT_EQ(f->txt_tgllhr->value(), QDate(2026, 2, 27));
    pick(f->txt_kelamin, f->txt_kelamin->itemText(0));
    pick(f->txt_lamamati, QStringLiteral("07"));
    // The mother by her register number, typed; her family card comes with her.
    click(f->txt_indukibu);
    enter(QStringLiteral("2"));
    EXPECT_EQ(f->txt_namaibu->text(), "SITI");
    EXPECT_EQ(f->txt_nokk->text(), "3202000000000009");
    // The father through the picker.
    pickResident(f->Command1, QStringLiteral("Data Lahir Mati Bapak"), QStringLiteral("AHMAD"));
    EXPECT_EQ(f->txt_namabpk->text(), "AHMAD");
    click(f->txt_pelapor);
    type(QStringLiteral("AHMAD"));
    road::settle(300);   // the form's timer turns the save on
    shot(f, QStringLiteral("road_frm_Kelahiranmati"));

    click(f->Simpan);
    ui::flushDeletedForms();
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
    EXPECT_EQ(forms::find<frm_Kelahiranmati>(), nullptr) << "the form closes after the save";

    auto mati = office->open(QString::fromUtf8(dbfile::Lahirmati));
    const auto still = rows(Lahirmati::Table, mati);
    ASSERT_EQ(still.size(), 1u);
    EXPECT_EQ(at(still[0], Lahirmati::Nama), "BAYI NY. SITI");
    EXPECT_EQ(at(still[0], Lahirmati::LamaKandungan), "07");
    EXPECT_EQ(at(still[0], Lahirmati::Pelapor), "AHMAD");
    EXPECT_EQ(rows().size(), 3u) << "a stillbirth does not join the register";
    EXPECT_EQ(counter(JenisSurat::Kelahiran), 42);

    const QStringList docs = documentsOpened();
    ASSERT_EQ(docs.size(), 1);
    const QString text = letterText(docs[0]);
    // The stillbirth letter names the parents, not the child.
    for (const char* part : {"/42/", "AHMAD", "SITI", "27 Februari 2026"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
}

// A desktop where nothing opens the letter: the opener on the search path answers at once that
// it has no program for the kind (as xdg-open does, exit 3). The letter is told as made, and
// the main window, which the letter took away for the word processor, comes back to the keys.
TEST_F(BirthRoad, AStillbirthLetterThatNothingOpensGivesTheMainWindowBack) {
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    {
        QFile opener(bin.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
        opener.write("#!/bin/sh\necho 'xdg-open: no method available for opening' >&2\nexit 3\n");
        opener.close();
        opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    struct SearchPath {
        QByteArray before = qgetenv("PATH");
        ~SearchPath() { qputenv("PATH", before); }
    } searchPath;
    qputenv("PATH", QFile::encodeName(bin.path()));
    sys::Launcher::install(std::make_unique<sys::Launcher>());

    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    chooseWithMouse(m, {"pndk1", "mskdt_st", "pndk11a"});
    auto* f = forms::find<frm_Kelahiranmati>();
    ASSERT_NE(f, nullptr) << "the menu opened no stillbirth form";
    passGate("Lahirmati");
    EXPECT_EQ(focused(), "TXT_NAMA");
    enter(QStringLiteral("Bayi Ny. Siti"));
    retype(f->txt_tgllhr, QStringLiteral("27022026"));
    pick(f->txt_kelamin, f->txt_kelamin->itemText(0));
    pick(f->txt_lamamati, QStringLiteral("07"));
    click(f->txt_indukibu);
    enter(QStringLiteral("2"));
    EXPECT_EQ(f->txt_namaibu->text(), "SITI");
    pickResident(f->Command1, QStringLiteral("Data Lahir Mati Bapak"), QStringLiteral("AHMAD"));
    click(f->txt_pelapor);
    type(QStringLiteral("AHMAD"));
    road::settle(300);   // the form's timer turns the save on

    click(f->Simpan);
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<frm_Kelahiranmati>(), nullptr) << "the form closes after the save";
    EXPECT_EQ(counter(JenisSurat::Kelahiran), 42) << "the letter took its number";
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_TRUE(boxes->boxes[0].text.startsWith("Dokumen sudah dibuat di ")) << boxes->boxes[0].text.toStdString();
    EXPECT_TRUE(boxes->boxes[0].text.endsWith(", tetapi tidak ada program di komputer ini yang dapat membukanya."));

    // The main window is back in front of the clerk, and the keys reach it where they land.
    EXPECT_TRUE(road::waitFor([m] {
        return m->formState() != ui::WindowState::Minimized && m->isEnabled() && QApplication::activeWindow() == m;
    })) << "the main window stays away: state " << int(m->formState()) << ", enabled " << m->isEnabled();
    EXPECT_EQ(m->formState(), ui::WindowState::Maximized);
    road::key(Qt::Key_F3);
    EXPECT_TRUE(road::waitFor([] { return forms::find<Frm_IsiPenduduk>() != nullptr; }))
        << "F3 did not reach the main window";
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
}

}  // namespace
