// The arrival form: opening behind the gate, lists and defaults, the duplicate check, numbering,
// the NIK mark, keys, RW/RT lists, the origin cascade, the parents, the followers' entry and the
// clearing.

#include "arrival_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTest>
#include <QDir>
#include <QMenu>

#include "common/Numbering.h"
#include "platform/ui/Keys.h"
#include "register/Agi.h"
#include "shell/MenuTargets.h"

namespace {

using arrival::ArrivalForm;
using arrival::Row;

QStringList items(const QComboBox* c) {
    QStringList out;
    for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
    return out;
}

TEST_F(ArrivalForm, GateComesUpOverTheSetUpFormAndItsCancelClosesIt) {
    addResident("000041", "3202100101800001", "A");
    Frm_Pendatang* f = openedArrival();
    auto* gate = forms::find<Frm_Pasword>();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->l_index->text(), "datang");
    EXPECT_FALSE(f->isEnabled());
    EXPECT_FALSE(f->Timer1->isEnabled());
    // Lists, defaults and the proposed number are in place while the gate waits.
    EXPECT_EQ(f->l_kode->text(), "UNLOAD");
    EXPECT_EQ(items(f->txt_kelamin), QStringList({"LAKI-LAKI", "PEREMPUAN"}));
    EXPECT_EQ(items(f->t_prop7), QStringList({"JAWA BARAT", "JAWA TENGAH"}));
    EXPECT_EQ(f->txt_Induk->text(), "000042");
    EXPECT_EQ(f->txt_KTP->text(), "320210");
    EXPECT_EQ(f->txt_nokk->text(), "3202");
    EXPECT_EQ(f->l_ud->text(), "7");
    EXPECT_EQ(f->Label23->text(), "Nomor surat datang DT/");
    EXPECT_EQ(f->Label26->text(), "/05/2026");
    EXPECT_EQ(f->txt_desa->text(), "SUKAMAJU");
    Menu_Utama* m = forms::find<Menu_Utama>();
    EXPECT_FALSE(m->isEnabled());
    // A follower typed before the cancel is gone with the form.
    addFollower("000050", "3203000000000002", "X");

    gate->tutup();
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<Frm_Pendatang>(), nullptr);
    EXPECT_TRUE(m->isEnabled());
    EXPECT_EQ(m->formState(), ui::WindowState::Maximized);
    EXPECT_TRUE(rows(TemplatePendatang::Table).empty());
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

TEST_F(ArrivalForm, AdmittedFormRunsItsTimerAndLaterActivationsKeepTheUsersChoices) {
    Frm_Pendatang* f = arrivalForm();
    EXPECT_TRUE(f->isEnabled());
    EXPECT_TRUE(f->Timer1->isEnabled());
    // Citizenship and file kinds: defaults while empty, the user's choice afterwards.
    EXPECT_EQ(f->txt_exe->currentText(), "jpg");
    EXPECT_EQ(f->txt_ettd->currentText(), "png");
    ui::setListIndex(f->txt_exe, 1);
    ui::setListIndex(f->txt_warga, 1);
    f->txt_tglSurat->setValue(QDate(2009, 5, 31));
    ui::setComboText(f->t_prop7, QStringLiteral("JAWA TENGAH"));
    f->l_ud->setText(QStringLiteral("15"));
    const int birthplaces = f->txt_tempatlhr->count();
    f->activate();
    EXPECT_EQ(f->txt_exe->currentText(), "png");
    EXPECT_EQ(f->txt_warga->currentText(), "WNA");
    EXPECT_EQ(f->txt_tglSurat->value(), QDate(2009, 5, 31));
    EXPECT_EQ(f->t_prop7->currentText(), "JAWA TENGAH");
    EXPECT_EQ(f->l_ud->text(), "15");
    EXPECT_EQ(f->txt_tempatlhr->count(), birthplaces);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

TEST_F(ArrivalForm, ProsesOutcomes) {
    addResident("000012", "3202100101800001", "ADA");
    addResident("000020", "3202100101800002", "JUGA");
    Frm_Pendatang* f = arrivalForm();
    struct Case {
        const char* what;
        const char* induk;
        const char* ktp;
        bool duplicate;
        const char* after;
        QWidget* focus;
    };
    const Case cases[] = {
        {"a new register number, padded", "33", "320210", false, "000033", f->txt_tglSurat},
        {"a number held by a resident", "12", "320210", true, "000021", f->txt_tglSurat},
        {"a NIK held by a resident", "", "3202100101800002", true, "000021", f->txt_tglSurat},
        {"a new NIK", "", "3202100101809999", false, "000021", f->TXT_NAMA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes->boxes.clear();
        f->txt_Induk->setText(QString::fromUtf8(c.induk));
        f->txt_KTP->setText(QString::fromUtf8(c.ktp));
        if (c.duplicate) boxes->push(ui::Answer::Ok);
        f->Proses();
        EXPECT_EQ(f->txt_Induk->text(), c.after);
        ASSERT_EQ(boxes->boxes.size(), c.duplicate ? 1u : 0u) << boxes->describe().toStdString();
        if (c.duplicate) {
            EXPECT_EQ(boxes->boxes[0].text, "Data telah ada\r\nChek No Induk atau No KTPnya\r\nSilahkan ulangi kembali");
            EXPECT_EQ(boxes->boxes[0].title, "Peringatan ... !");
        }
        EXPECT_EQ(ui::keyTarget(), c.focus);
    }
    // Nothing to look for.
    boxes->boxes.clear();
    f->txt_Induk->clear();
    f->txt_KTP->setText(QStringLiteral("320210"));
    boxes->push(ui::Answer::Ok);
    f->Proses();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].text, "Maaf, Pokok pencarian data belum diisikan");
    EXPECT_TRUE(f->txt_Induk->text().isEmpty());
}

TEST_F(ArrivalForm, NumberingPadsWithAtMostTenZerosAndTheNikMarkStopsTheProposal) {
    addResident("000007", "3202100503900001", "A");
    addResident("12", "3202104503900004", "B");
    Frm_Pendatang* f = arrivalForm();
    EXPECT_EQ(f->txt_Induk->text(), "000013");
    setSeting(Setingan::DigitInduk, 12);
    f->indukAkir();
    EXPECT_EQ(f->txt_Induk->text(), "000000000013");
    f->txt_Induk->setText(QStringLiteral("1"));
    f->RubahNomor();
    EXPECT_EQ(f->txt_Induk->text(), "00000000001");   // ten zeros, eleven characters
    EXPECT_EQ(numbering::rubahNomor("1", 12), "000000000001");

    // The NIK follows sex and birth date while the mark is "1".
    f->txt_tgllhr->setValue(QDate(1990, 3, 5));
    ui::setListIndex(f->txt_kelamin, 0);
    EXPECT_EQ(f->txt_KTP->text(), "3202100503900002");
    ui::setListIndex(f->txt_kelamin, 1);
    EXPECT_EQ(f->txt_KTP->text(), "3202104503900005");
    // A key released in the NIK box sets the mark; the proposal stops until the form is cleared.
    f->txt_KTP->setFocus();
    ui::sendKey(Qt::Key_5);
    EXPECT_EQ(f->Label1->text(), "No. KTP        2");
    const QString typed = f->txt_KTP->text();
    ui::setListIndex(f->txt_kelamin, 0);
    EXPECT_EQ(f->txt_KTP->text(), typed);
    f->bersih();
    EXPECT_EQ(f->Label1->text(), "No. KTP        1");
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

// A click on the birth date builds the NIK from it, as a changed date does.
TEST_F(ArrivalForm, AClickOnTheBirthDateBuildsTheNik) {
    addResident("000007", "3202100503900001", "A");
    Frm_Pendatang* f = arrivalForm();
    ui::setListIndex(f->txt_kelamin, 0);
    {
        const QSignalBlocker quiet(f->txt_tgllhr);
        f->txt_tgllhr->setValue(QDate(1990, 3, 5));
    }
    f->txt_KTP->setText(QStringLiteral("320210"));
    auto* text = f->txt_tgllhr->findChild<QLineEdit*>();
    ASSERT_NE(text, nullptr);
    QTest::mouseClick(text, Qt::LeftButton);
    EXPECT_EQ(f->txt_KTP->text(), "3202100503900002");
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

// Of two provinces of the same name, the one picked gives its own regencies.
TEST_F(ArrivalForm, ThePickedProvinceIsTheEntryChosenNotTheFirstOfItsName) {
    auto st = office->open(QString::fromUtf8(dbfile::Settatik));
    st->insert(QString::fromUtf8(wilayah::Propinsi::Table), {"33", "JAWA BARAT"});
    Frm_Pendatang* f = arrivalForm();
    ASSERT_EQ(f->t_prop7->count(), 3);
    ui::setListIndex(f->t_prop7, 2);
    EXPECT_EQ(f->t_propin7->currentText(), "33");
    EXPECT_EQ(items(f->t_kab7), QStringList({"CILACAP", "LAINNYA"}));
    ui::setListIndex(f->t_prop7, 0);
    EXPECT_EQ(f->t_propin7->currentText(), "32");
    EXPECT_EQ(items(f->t_kab7), QStringList({"SUKABUMI", "CIANJUR", "LAINNYA"}));
}

TEST_F(ArrivalForm, EnterChainsAndReleaseCases) {
    Frm_Pendatang* f = arrivalForm();
    // Enter in the empty register box proposes a number; its release does not mark the NIK.
    f->txt_Induk->clear();
    f->txt_Induk->setFocus();
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(f->txt_Induk->text(), "000001");
    EXPECT_EQ(ui::keyTarget(), f->txt_KTP);
    EXPECT_EQ(f->Label1->text(), "No. KTP        1");
    // Name: upper case on Enter, then the titles.
    f->TXT_NAMA->setFocus();
    f->TXT_NAMA->setText(QStringLiteral("budi"));
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(f->TXT_NAMA->text(), "BUDI");
    EXPECT_TRUE(ui::keyTarget() == f->txt_gelardpn || f->txt_gelardpn->isAncestorOf(ui::keyTarget()));
    // The reason leads into the origin, the origin chain back to the own hamlet.
    f->nik_kkASAL->setFocus();
    ui::sendKey(Qt::Key_Return);
    EXPECT_TRUE(ui::keyTarget() == f->txt_dukuh || f->txt_dukuh->isAncestorOf(ui::keyTarget()));
    // An order already there is kept.
    f->txt_urutkk->setEditText(QStringLiteral("4"));
    f->txt_urutkk->setFocus();
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(f->txt_urutkk->currentText(), "4");
    // The remark stops at 50 characters, with a message.
    f->txt_ket1->setText(QString(50, QLatin1Char('a')));
    f->txt_ket1->setFocus();
    boxes->push(ui::Answer::Ok);
    ui::sendKey(Qt::Key_B);
    EXPECT_EQ(f->txt_ket1->text(), QString(50, QLatin1Char('a')));
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].text, "Maaf, pengisian telah 50 karakter\r\nPengisian terpotong 50 caracter dari kiri");
    // Enter in the host box of an incomplete entry refuses to go on.
    boxes->boxes.clear();
    f->Timer1_Timer();
    f->txt_rumah->setFocus();
    boxes->push(ui::Answer::Ok);
    ui::sendKey(Qt::Key_Return);
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].text, "Pengisian data belum lengkap");
    EXPECT_EQ(ui::keyTarget(), f->txt_rumah);
    // The marriage date is rewritten and keeps the focus.
    f->txt_tglnikah->setText(QStringLiteral("5-3-2001"));
    f->txt_tglnikah->setFocus();
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(f->txt_tglnikah->text(), "05-03-2001");
    EXPECT_EQ(ui::keyTarget(), f->txt_tglnikah);
}

TEST_F(ArrivalForm, RwAndRtListsComeFromTheRegisterInMemory) {
    addResident("1", "a", "A", {{Penduduk::Dukuh, "KRAJAN"}, {Penduduk::RW, "01"}, {Penduduk::RT, "003"}});
    addResident("2", "b", "B", {{Penduduk::Dukuh, "krajan"}, {Penduduk::RW, "02"}, {Penduduk::RT, "001"}});
    addResident("3", "c", "C", {{Penduduk::Dukuh, "CIBODAS"}, {Penduduk::RW, "05"}, {Penduduk::RT, "009"}});
    Frm_Pendatang* f = arrivalForm();
    ui::setComboText(f->txt_dukuh, QStringLiteral("KRAJAN"));
    f->ruDukuh();
    EXPECT_EQ(items(f->txt_rw), QStringList({"01", "02"}));
    EXPECT_EQ(items(f->txt_rt), QStringList({"003"}));
    EXPECT_TRUE(rows(TemplatePenduduk::Table).empty());
    EXPECT_EQ(f->txt_rw->currentText(), "01");
    EXPECT_EQ(ui::keyTarget(), f->txt_rw);
    f->txt_rw->setEditText(QStringLiteral("1"));
    f->ruRw();
    EXPECT_TRUE(items(f->txt_rt).isEmpty());
    EXPECT_EQ(ui::keyTarget(), f->txt_rt);
    // Another hamlet: its own lists, nothing of the last one left.
    ui::setComboText(f->txt_dukuh, QStringLiteral("CIBODAS"));
    f->ruDukuh();
    EXPECT_EQ(items(f->txt_rw), QStringList({"05"}));
    EXPECT_EQ(items(f->txt_rt), QStringList({"009"}));
}

TEST_F(ArrivalForm, OriginCascade) {
    Frm_Pendatang* f = arrivalForm();
    // A typed province offers every regency; a picked one its own, codes compared as numbers,
    // with a regency without a code offered always.
    f->t_prop7->setEditText(QStringLiteral("JAWA"));
    EXPECT_EQ(items(f->t_kab7), QStringList({"SUKABUMI", "CIANJUR", "CILACAP", "LAINNYA"}));
    ui::setListIndex(f->t_prop7, 1);
    EXPECT_EQ(f->t_propin7->currentText(), "33");
    EXPECT_EQ(items(f->t_kab7), QStringList({"CILACAP", "LAINNYA"}));
    ui::setListIndex(f->t_prop7, 0);
    EXPECT_EQ(items(f->t_kab7), QStringList({"SUKABUMI", "CIANJUR", "LAINNYA"}));
    // Districts by the whole regency name; villages and hamlets without regard to case.
    ui::setListIndex(f->t_kab7, 1);
    EXPECT_EQ(items(f->t_kec7), QStringList({"KADUDAMPIT", "PACET"}));
    ui::setListIndex(f->t_kec7, 1);
    EXPECT_EQ(items(f->t_desa7), QStringList({"CIPANAS", "SINDANG"}));
    list(lookup::Dukuh::Table, {{"x", "KULON", "cipanas"}, {"y", "WETAN", "LAIN"}});
    ui::setListIndex(f->t_desa7, 0);
    EXPECT_EQ(items(f->t_dukuh7), QStringList({"KULON"}));
    // The origin line of the timer.
    f->t_rt7->setText(QStringLiteral("05"));
    f->t_rw7->setText(QStringLiteral("02"));
    f->t_dukuh7->setEditText(QStringLiteral("KULON"));
    f->Timer1_Timer();
    EXPECT_EQ(f->txt_tempatasal->text(),
              "Dukuh KULON 05/02 Ds.CIPANAS Kec. PACET Kab. CIANJUR JAWA BARAT Indonesia");
    f->t_rw7->clear();
    f->Timer1_Timer();
    EXPECT_TRUE(f->txt_tempatasal->text().startsWith("Dukuh KULON RT05 Ds.CIPANAS"));
}

TEST_F(ArrivalForm, ParentLookUpByNumberAndNik) {
    addResident("000012", "3202100101700001", "KARTA",
                {{Penduduk::NoKK, "3202000000000055"}, {Penduduk::UrutKK, "1"},
                 {Penduduk::GelarDepan, "H."}, {Penduduk::Dukuh, "KRAJAN"}});
    addResident("000013", "3202104101700002", "SUMI",
                {{Penduduk::NoKK, "3202000000000055"}, {Penduduk::UrutKK, "2"}});
    Frm_Pendatang* f = arrivalForm();
    f->txt_indukbpk->setText(QStringLiteral("12"));
    f->txt_indukbpk->setFocus();
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(f->txt_indukbpk->text(), "000012");
    EXPECT_EQ(f->txt_ktpbpk->text(), "3202100101700001");
    EXPECT_EQ(f->txt_namabpk->text(), "H. KARTA");
    EXPECT_TRUE(f->txt_alamatbpk->text().startsWith("Dukuh KRAJAN RT RW"));
    EXPECT_EQ(f->txt_nokk->text(), "3202000000000055");
    EXPECT_EQ(f->txt_urutkk->currentText(), "3");
    EXPECT_EQ(ui::keyTarget(), f->txt_ktpibu);
    f->txt_ktpibu->setText(QStringLiteral("3202104101700002"));
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(f->txt_indukibu->text(), "000013");
    EXPECT_EQ(f->txt_namaibu->text(), "SUMI");
    EXPECT_EQ(ui::keyTarget(), f->txt_nokk);
    // A part of a NIK finds nothing; only the focus moves.
    f->txt_ktpbpk->setText(QStringLiteral("32021001"));
    f->txt_namabpk->clear();
    f->txt_ktpbpk->setFocus();
    ui::sendKey(Qt::Key_Return);
    EXPECT_TRUE(f->txt_namabpk->text().isEmpty());
    EXPECT_EQ(ui::keyTarget(), f->txt_namabpk);
}

TEST_F(ArrivalForm, PickerHandOversFillTheFormAndItsClosingGivesItBack) {
    addResident("000012", "3202100101700001", "KARTA", {{Penduduk::NoKK, "3202000000000055"}, {Penduduk::UrutKK, "1"}});
    Frm_Pendatang* f = arrivalForm();
    f->Command1->click();
    auto* picker = menutargets::get(QStringLiteral("Frm_cari"));
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->findChild<QLabel*>(QStringLiteral("l_index"))->text(), "Bapak Pendatang");
    EXPECT_FALSE(f->isEnabled());
    const agi::Mode* mode = agi::find(QStringLiteral("Bapak Pendatang"));
    ASSERT_TRUE(mode && mode->branch);
    const Row row = rows().front();
    mode->branch(agi::residentOf(row, set->select(QString::fromUtf8(Setingan::Table)).front()));
    EXPECT_EQ(f->txt_namabpk->text(), "KARTA");
    EXPECT_EQ(f->txt_nokk->text(), "3202000000000055");
    EXPECT_EQ(f->txt_urutkk->currentText(), "2");
    // The mother's card does not replace the father's.
    f->txt_nokk->setText(QStringLiteral("typed"));
    agi::find(QStringLiteral("Ibu Pendatang"))->branch(agi::residentOf(row, set->select(QString::fromUtf8(Setingan::Table)).front()));
    EXPECT_EQ(f->txt_nokk->text(), "typed");
    picker->unload();
    ui::flushDeletedForms();
    EXPECT_TRUE(f->isEnabled());
    // "Pendatang": the picked resident is in the register, so a fresh number is proposed.
    boxes->push(ui::Answer::Ok);
    agi::find(QStringLiteral("Pendatang"))->branch(agi::residentOf(row, set->select(QString::fromUtf8(Setingan::Table)).front()));
    EXPECT_EQ(f->txt_Induk->text(), "000013");
    EXPECT_EQ(f->txt_KTP->text(), "320210");
    ASSERT_EQ(boxes->boxes.size(), 1u);
}

// "Panggil no.KK": the picked resident's family card joins the arrival, which takes the card's
// next order; nothing else of the form changes, and the picker's closing gives the form back.
// A resident without a card empties the card box (a hand-over writes every value, empty ones too).
TEST_F(ArrivalForm, FamilyCardCallTakesThePickedResidentsCardAndItsNextOrder) {
    addResident("000012", "3202100101700001", "KARTA", {{Penduduk::NoKK, "3202000000000055"}, {Penduduk::UrutKK, "1"}});
    addResident("000013", "3202104101700002", "SUMI", {{Penduduk::NoKK, "3202000000000055"}, {Penduduk::UrutKK, "2"}});
    addResident("000014", "3202100101800003", "TANPA KK", {{Penduduk::NoKK, QVariant()}});
    addResident("000015", "3202100101800004", "LAMA", {{Penduduk::NoKK, "3202000000000077"}, {Penduduk::UrutKK, "4"}});
    Frm_Pendatang* f = arrivalForm();
    f->txt_namabpk->setText(QStringLiteral("AYAH"));
    const QString induk = f->txt_Induk->text();
    f->Command7->click();
    auto* picker = menutargets::get(QStringLiteral("Frm_cari"));
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->findChild<QLabel*>(QStringLiteral("l_index"))->text(), "Pendatangnokk");
    EXPECT_FALSE(f->isEnabled());
    const agi::Mode* mode = agi::find(QStringLiteral("Pendatangnokk"));
    ASSERT_TRUE(mode && mode->branch);
    const auto setingan = set->select(QString::fromUtf8(Setingan::Table)).front();
    const auto resident = [&](const char* no) {
        return agi::residentOf(
            pdd->select(QString::fromUtf8(Penduduk::Table), db::Criteria::eq(Penduduk::NoInduk, QString::fromUtf8(no)))
                .front(),
            setingan);
    };
    mode->branch(resident("000013"));
    EXPECT_EQ(f->txt_nokk->text(), "3202000000000055");
    EXPECT_EQ(f->txt_urutkk->currentText(), "3");
    EXPECT_EQ(f->txt_namabpk->text(), "AYAH");
    EXPECT_EQ(f->txt_Induk->text(), induk);
    EXPECT_FALSE(f->isEnabled()) << "the hand-over does not show the form itself";
    picker->unload();
    ui::flushDeletedForms();
    EXPECT_TRUE(f->isEnabled());

    // Another card: its next order. A resident without a card leaves no earlier card behind: the
    // card box is emptied and the order starts at 1.
    mode->branch(resident("000015"));
    EXPECT_EQ(f->txt_nokk->text(), "3202000000000077");
    EXPECT_EQ(f->txt_urutkk->currentText(), "5");
    mode->branch(resident("000014"));
    EXPECT_EQ(f->txt_nokk->text(), "");
    EXPECT_EQ(f->txt_urutkk->currentText(), "1");
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

TEST_F(ArrivalForm, FollowerProposalsCountTheHeadTheWaitingFollowersAndTheCard) {
    addResident("000125", "3202100101700001", "LAMA", {{Penduduk::NoKK, "3202000000000099"}, {Penduduk::UrutKK, "4"}});
    Frm_Pendatang* f = arrivalForm();
    EXPECT_EQ(f->txt_Induk->text(), "000126");
    f->txt_nokk->setText(QStringLiteral("3202000000000077"));
    f->txt_urutkk->setEditText(QStringLiteral("1"));
    f->TXT_ALAMAT->setText(QStringLiteral("Jl. Mawar 5"));
    struct Case {
        int waiting;
        const char* card;
        const char* induk;
        const char* urut;
    };
    const Case cases[] = {
        {0, "3202000000000077", "000127", "2"},
        {2, "3202000000000077", "000129", "4"},
        {0, "3202000000000099", "000127", "5"},   // a card with members up to 4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.waiting);
        pdd->remove(QString::fromUtf8(TemplatePendatang::Table), {});
        for (int i = 0; i < c.waiting; ++i)
            addFollower(QStringLiteral("%1").arg(127 + i, 6, 10, QLatin1Char('0')),
                        QStringLiteral("320310000000000%1").arg(i), QStringLiteral("F%1").arg(i),
                        QString::number(2 + i));
        f->txt_nokk->setText(QString::fromUtf8(c.card));
        boxes->pushText(QStringLiteral("3203100101900001"));
        f->Command9_Click();
        ui::Form* r = forms::findNamed("Frm_IsiPenduduk");
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->findChild<QLabel*>(QStringLiteral("l_kode"))->text(), "DATANG");
        EXPECT_EQ(r->findChild<QLineEdit*>(QStringLiteral("txt_Induk"))->text(), c.induk);
        EXPECT_EQ(r->findChild<QComboBox*>(QStringLiteral("txt_urutkk"))->currentText(), c.urut);
        EXPECT_EQ(r->findChild<QLineEdit*>(QStringLiteral("txt_KTP"))->text(), "3203100101900001");
        EXPECT_FALSE(r->findChild<QLineEdit*>(QStringLiteral("txt_KTP"))->isEnabled());
        EXPECT_EQ(r->findChild<QLineEdit*>(QStringLiteral("txt_nokk"))->text(), c.card);
        EXPECT_EQ(r->findChild<QPushButton*>(QStringLiteral("Simpan"))->text(), "Masukan Data");
        EXPECT_EQ(r->findChild<QPushButton*>(QStringLiteral("Command3"))->text(), QString::number(1 + c.waiting));
        r->unload();
        ui::flushDeletedForms();
    }
}

TEST_F(ArrivalForm, ClearingEmptiesTheNewcomerAndBothPasteMarksAndKeepsTheOrigin) {
    Frm_Pendatang* f = arrivalForm();
    fillArrival(f);
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::red);
    clipboard->put(img);
    f->popi2_Click();
    f->popa2_Click();
    EXPECT_EQ(f->tempelPhoto, "tempel");
    f->bersih();
    EXPECT_TRUE(f->tempelPhoto.isEmpty());
    EXPECT_TRUE(f->tempelTTD.isEmpty());
    EXPECT_FALSE(f->Image1->hasPicture());
    EXPECT_TRUE(f->TXT_NAMA->text().isEmpty());
    EXPECT_EQ(f->txt_KTP->text(), "320210");
    EXPECT_EQ(f->txt_ktpbpk->text(), "320210");
    EXPECT_EQ(f->txt_nokk->text(), "3202");
    EXPECT_EQ(f->txt_Induk->text(), "000001");
    EXPECT_EQ(f->txt_posisi->currentText(), "KEPALA KELUARGA");
    EXPECT_FALSE(f->Simpan->isEnabled());
    EXPECT_EQ(f->txt_nosurat->text(), "470/88/2026");
    EXPECT_EQ(f->t_kab7->currentText(), "CIANJUR");
    EXPECT_EQ(f->txt_rumah->text(), "Sendiri");
    // A default sex does not ask for the birth date the clearing has just emptied.
    std::vector<QVariant> d(layouts::setPenduduk().fields.size());
    d[SetPenduduk::Kelamin] = "1";
    set->remove(QString::fromUtf8(SetPenduduk::Table), {});
    set->insert(QString::fromUtf8(SetPenduduk::Table), d);
    boxes->boxes.clear();
    f->bersih();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(f->txt_kelamin->currentText(), "PEREMPUAN");
    // A paste with nothing on the clipboard still marks the picture.
    clipboard->empty();
    f->popi2_Click();
    EXPECT_EQ(f->tempelPhoto, "tempel");
    EXPECT_FALSE(f->Image1->hasPicture());
}

}  // namespace

namespace {

using arrival::ArrivalForm;

TEST_F(ArrivalForm, TimerRulesDateKeysAndTheNamingQuestion) {
    Frm_Pendatang* f = arrivalForm();
    // Save follows the required entries; the certificate button one tick later.
    f->Timer1_Timer();
    EXPECT_FALSE(f->Simpan->isEnabled());
    EXPECT_TRUE(f->Command8->isEnabled());
    fillArrival(f);
    EXPECT_TRUE(f->Simpan->isEnabled());
    EXPECT_TRUE(f->Command5->isEnabled());
    EXPECT_FALSE(f->Command8->isEnabled());
    // Empty number boxes get their defaults back; the naming is off (not ticked): the names
    // the clerk typed stay through the ticks.
    EXPECT_EQ(f->c_utofile->value(), 0);
    f->txt_KTP->clear();
    f->txt_nokk->clear();
    f->txt_file->setText("FOTOBARU");
    f->txt_ttd->setText("TTDBARU");
    f->Timer1_Timer();
    f->Timer1_Timer();
    EXPECT_EQ(f->txt_KTP->text(), "320210");
    EXPECT_EQ(f->txt_nokk->text(), "3202");
    EXPECT_EQ(f->txt_file->text(), "FOTOBARU");
    EXPECT_EQ(f->txt_ttd->text(), "TTDBARU");
    f->txt_file->setText("320210");
    // A photo file in the folder shows, and is read again only when its name changes.
    QImage img(6, 6, QImage::Format_RGB32);
    img.fill(Qt::blue);
    const QString folder = sys::mapPath(QStringLiteral("C:\\FOTO"));
    QDir().mkpath(folder);
    ASSERT_TRUE(img.save(folder + QStringLiteral("/320210.jpg"), "JPG"));
    f->Timer1_Timer();
    EXPECT_TRUE(f->Image1->hasPicture());
    // A pasted photo stays on show whatever the name.
    QImage red(6, 6, QImage::Format_RGB32);
    red.fill(Qt::red);
    clipboard->put(red);
    f->popi2_Click();
    f->txt_file->setText(QStringLiteral("3202109999"));
    f->Timer1_Timer();
    EXPECT_EQ(f->Image1->picture().pixelColor(1, 1), QColor(Qt::red));
    f->popi3_Click();
    f->Timer1_Timer();
    EXPECT_FALSE(f->Image1->hasPicture());

    // Enter in an empty birth date: the message, the NIK as it was, the focus stays.
    f->txt_tgllhr->setValue(QDate());
    const QString nik = f->txt_KTP->text();
    f->txt_tgllhr->setFocus();
    boxes->boxes.clear();
    boxes->push(ui::Answer::Ok);
    ui::sendKey(Qt::Key_Return);
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->boxes[0].text, "Maaf, Pengisian Tanggal belum benar");
    EXPECT_EQ(boxes->boxes[0].title, "PERINGATAN !");
    EXPECT_EQ(f->txt_KTP->text(), nik);
    EXPECT_EQ(ui::keyTarget(), f->txt_tgllhr);

    // The naming mode: the first tick asks nothing; later ones ask, and the answer is stored.
    boxes->boxes.clear();
    f->c_utofile->setValue(1);
    EXPECT_TRUE(boxes->boxes.empty());
    EXPECT_EQ(db::asInteger(set->select(QString::fromUtf8(Setingan::Table)).front()[Setingan::FileOtomatis]), 1);
    EXPECT_FALSE(f->txt_file->isEnabled());
    f->c_utofile->setValue(0);
    EXPECT_TRUE(f->txt_file->isEnabled());
    EXPECT_TRUE(f->txt_ettd->isEnabled());
    ui::setListIndex(f->txt_exe, 1);
    ui::setListIndex(f->txt_ettd, 0);
    boxes->push(ui::Answer::Yes);
    f->c_utofile->setValue(1);
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(f->c_utofile->value(), 2);
    EXPECT_EQ(f->txt_exe->currentText(), "jpg");   // the stored kinds again
    EXPECT_EQ(f->txt_ettd->currentText(), "png");
    EXPECT_FALSE(f->txt_ttd->isEnabled());
    EXPECT_EQ(db::asInteger(set->select(QString::fromUtf8(Setingan::Table)).front()[Setingan::FileOtomatis]), 2);
}

}  // namespace

namespace {

TEST_F(ArrivalForm, AFollowerEnteredOnTheResidentFormWaitsInTheArrivalGrid) {
    Frm_Pendatang* f = arrivalForm();
    fillArrival(f);
    boxes->pushText(QStringLiteral("3203100101900001"));
    f->Command9_Click();
    ui::Form* r = forms::findNamed("Frm_IsiPenduduk");
    ASSERT_NE(r, nullptr);
    r->findChild<QLineEdit*>(QStringLiteral("TXT_NAMA"))->setText(QStringLiteral("ANI"));
    QMetaObject::invokeMethod(r, "MENUSIMPAN", Qt::DirectConnection);
    ui::flushDeletedForms();
    EXPECT_EQ(forms::findNamed("Frm_IsiPenduduk"), nullptr);
    const auto waiting = rows(TemplatePendatang::Table);
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_EQ(db::asText(waiting[0][Penduduk::Nama]), "ANI");
    EXPECT_EQ(db::asText(waiting[0][Penduduk::KTP]), "3203100101900001");
    EXPECT_EQ(db::asText(waiting[0][Penduduk::NoInduk]), "000002");
    EXPECT_EQ(f->DBGrid1->model()->rowCount(), 1);
    EXPECT_TRUE(f->isEnabled());
    // "Keluar" empties the waiting followers.
    f->Command4_Click();
    EXPECT_TRUE(rows(TemplatePendatang::Table).empty());
}

}  // namespace
