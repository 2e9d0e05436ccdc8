// The password gate: its table of codes (password, refusal, cancel), admission and refusal of
// every code, the frame around an action (empty entry, unknown code, Enter, Escape, "X"),
// replaced requests, and the codes wired to the forms of the program.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <map>
#include <set>

#include "common/Layouts.h"
#include "install/MasterPasswords.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Timer.h"
#include "shell/Frm_Pasword.h"
#include "shell/Frm_aturkunci1.h"
#include "shell/GateActions.h"
#include "shell/Menu_Utama.h"
#include "shell/UserStore.h"
#include "shell/frm_User.h"
#include "shellb_office.h"
#include "support/HeldLock.h"
#include "platform/sys/Paths.h"
#include "platform/ui/DamagedFiles.h"

#include <QFile>
#include <functional>
#include <memory>

namespace shellb {
namespace {

// The section passwords of these tests, one different text each.
const QString kSistem = QStringLiteral("Sistem#1");
const QString kPenduduk = QStringLiteral("Warga#2");
const QString kKeuangan = QStringLiteral("Uang#3");
const QString kPajak = QStringLiteral("Pajak#4");
// The master passwords as the installer delivers them.
const QString kUmum = QStringLiteral("%71");
const QString kUser1 = QStringLiteral("pINTU mASUKAN");
// Begins with the text of kUmum, so a comparison by prefix would be caught: "%71" must not admit
// the user list, nor "%71&" the letter editor.
const QString kUser2 = QStringLiteral("%71&");

using K = gate::CancelKind;

// What the system says of each code, written out here independently of the gate's table:
// the section ('S' system, 'P' population, 'F' finance, 'T' tax, 'R' population followed by
// the register number), the master passwords, whether a refusal closes the gate, how "Batal"
// restores the caller, and whether the gate closes before the action.
struct Expect {
    char section;
    // Master passwords that admit in addition to the section password; an empty list means the
    // section password alone.
    QStringList masters;
    // The defaults from here on describe the common case, so {'S', {}} reads as: system password,
    // gate stays after a refusal, "Batal" affects the gate alone, action before closing.
    bool ownRefusal = false;
    K cancel = K::GateOnly;
    bool closesFirst = false;
};

// Builds the list by assignment, so a code written twice would silently replace its first entry;
// the fixed total in the table test would then no longer match.
std::map<QString, Expect> expectedCodes() {
    std::map<QString, Expect> m;
    for (const char* form : {"Bacaprogram", "doccam", "dockwitansi", "doclain", "docperdes",
                             "docperijinan", "docpribadi1", "docpribadi2", "docpribadi3",
                             "docpribadi4", "docpribadi5", "docund", "docusulan", "excelhadir",
                             "excellain"}) {
        const QString f = QString::fromUtf8(form);
        // "doccam" gives "doccamedit" and "doccamhapus", while "Bacaprogram" keeps its bare name
        // for editing and gives "Bacaprogramhapus" for deleting. The 15 names make 30 codes.
        m[f == "Bacaprogram" ? f : f + "edit"] = {'S', {}};
        m[f + "hapus"] = {'S', {}};
    }
    m["foto1"] = {'P', {}};
    m["ttd1"] = {'P', {}};
    m["Suntingsurat"] = {'S', {kUmum}};
    for (const char* c : {"setsys", "setsrt", "setdoc", "Aturkunci1"}) m[c] = {'S', {kUmum}};
    // The one population code that the general master password opens as well.
    m["rubahkrj"] = {'P', {kUmum}};
    m["DataAwal"] = {'P', {}};
    m["iCatatan"] = {'P', {}};
    for (const char* c : {"Edlair", "Edmati", "Eddatang", "Edpindah"})
        m[c] = {'P', {}, false, K::TimerThenShowView};
    m["HapusDPT"] = {'P', {}, false, K::ShowThenEnable};
    m["isiDPT"] = {'P', {}, false, K::UnloadCaller};
    // The last value is closesFirst: these three close the gate before their action runs, unlike
    // "Lahirmati" and "Lahir" below, which share the same cancel kind.
    for (const char* c : {"Pindah", "datang", "Mati"}) m[c] = {'P', {}, false, K::UnloadCaller, true};
    for (const char* c : {"Lahirmati", "Lahir"}) m[c] = {'P', {}, false, K::UnloadCaller};
    m["Gantikk"] = {'P', {}, false, K::ShowViewThenTimer, true};
    for (const char* c : {"mastersppt", "resetsppt", "Isinjop", "qvkzpaq"}) m[c] = {'T', {}};
    m["byrsppt"] = {'T', {}, false, K::UnloadCaller};
    for (const char* c : {"saldokas", "Anggarnol", "isiperk", "renbk", "editperk"})
        m[c] = {'F', {}};
    m["isijornal"] = {'F', {}, false, K::UnloadCaller};
    // Has its own master passwords and not kUmum. Its refusal closes the gate, and the caller, the
    // user list, is unloaded on "Batal".
    m["USER"] = {'S', {kUser1, kUser2}, true, K::UnloadCaller};
    // 'R' expects the population password and the register number typed as one text, such as
    // "Warga#20012" for number "0012".
    m["savePenduduk"] = {'R', {}, true, K::EnableCaller};
    m["PaswordPenduduk"] = {'R', {}, true, K::EnableCaller};
    // Corrections of an arrival and of a voter: codes of their own.
    m["savePendatang"] = {'P', {}, true, K::EnableCaller};
    m["saveDPT"] = {'P', {}, true, K::EnableCaller};
    return m;
}

QString sectionPassword(char section) {
    switch (section) {
    case 'S': return kSistem;
    // For 'R' this is just the password half; a caller that wants to be admitted must append the
    // register number.
    case 'P': case 'R': return kPenduduk;
    case 'F': return kKeuangan;
    case 'T': return kPajak;
    }
    // A letter outside the five yields an empty text, which the gate refuses, so a typing error in
    // the list fails a test instead of passing.
    return {};
}

// Codes whose action reaches a form or program of the program today.
const std::set<QString> kWired = {"Suntingsurat", "Aturkunci1", "USER", "foto1", "ttd1", "rubahkrj",
                                   "DataAwal", "savePenduduk", "PaswordPenduduk", "setsys", "setsrt", "Lahir",
                                   "Gantikk", "Lahirmati", "datang", "Pindah", "Edlair", "Mati",
                                   "isijornal", "isiperk", "editperk", "renbk", "saldokas",
                                   "Anggarnol", "Edmati", "Eddatang", "Edpindah",
                                   // the land and building tax
                                   "mastersppt", "resetsppt", "Isinjop", "qvkzpaq", "byrsppt", "isiDPT", "HapusDPT",
                                   // the resident notes
                                   "iCatatan",
                                   // the document archive
                                   "setdoc", "Bacaprogram", "Bacaprogramhapus", "doccamedit",
                                   "doccamhapus", "dockwitansiedit", "dockwitansihapus",
                                   "doclainedit", "doclainhapus", "docperdesedit", "docperdeshapus",
                                   "docperijinanedit", "docperijinanhapus", "docpribadi1edit",
                                   "docpribadi1hapus", "docpribadi2edit", "docpribadi2hapus",
                                   "docpribadi3edit", "docpribadi3hapus", "docpribadi4edit",
                                   "docpribadi4hapus", "docpribadi5edit", "docpribadi5hapus",
                                   "docundedit", "docundhapus", "docusulanedit", "docusulanhapus",
                                   "excelhadiredit", "excelhadirhapus", "excellainedit",
                                   "excellainhapus"};

// Fixture for the gate tests: it gives the four sections different passwords, then offers ask() to
// make a request as a caller would and enter() to answer it. Tests read the outcome from the
// message boxes, the started programs and the forms that are open.
class Gate : public Office {
protected:
    void SetUp() override {
        Office::SetUp();
        // Comes after the base setup, because the store works on the office's files.
        UserStore store = UserStore::open();
        store.SetSectionPassword(UserStore::System, kSistem);
        store.SetSectionPassword(UserStore::Population, kPenduduk);
        store.SetSectionPassword(UserStore::Finance, kKeuangan);
        store.SetSectionPassword(UserStore::Tax, kPajak);
        // The tax payment program keeps the same tax password (the section passwords form
        // keeps the two in step).
        const QString pajak = db::asText(
            store.database().select(QString::fromUtf8(DesaKey::Table))[0][DesaKey::Pajak]);
        // The stored text itself is copied, not a second verifier of kPajak, so both files hold
        // the same value and there is no difference left to sync.
        office->open(QString::fromUtf8(dbfile::NjopSystem))
            ->update(QString::fromUtf8(NjopSystem::Table), {}, {{NjopSystem::Code, pajak}});
    }

    // A caller's request: show the gate, then write the code.
    Frm_Pasword* ask(const QString& code) {
        Frm_Pasword* g = forms::get<Frm_Pasword>();
        g->show();
        // Writing the code is what starts the request. A different code written while one is
        // pending cancels the pending one, so the order of show and code matters.
        g->l_index->setText(code);
        return g;
    }

    // Types the text into the box and presses OK; true when the gate closed.
    bool enter(Frm_Pasword* g, const QString& typed) {
        g->txt_pasword->setText(typed);
        g->C_OK->click();
        // Closed does not mean admitted: a code with its own refusal closes the gate on a wrong
        // password too, so tests of such codes also look at the boxes. After true, g must be
        // treated as gone.
        return forms::find<Frm_Pasword>() == nullptr;
    }
};

TEST_F(Gate, TableHoldsEveryCodeWithItsPasswordRefusalAndCancel) {
    const auto expected = expectedCodes();
    std::set<QString> seen;
    for (const gate::Action& a : gate::table()) {
        SCOPED_TRACE(a.code.toStdString());
        // insert() reports false for a code already present, which is how a duplicate in the table
        // is found.
        EXPECT_TRUE(seen.insert(a.code).second) << "code twice in the table";
        auto it = expected.find(a.code);
        // Has to stop the test on failure, since the iterator is dereferenced next.
        ASSERT_NE(it, expected.end()) << "code the system does not know";
        const Expect& e = it->second;
        // The register-number flag is tested first because those codes also carry the population
        // section and would otherwise come out as 'P'. Whatever is none of the first three
        // sections counts as 'T'.
        const char section = a.withRegisterNumber ? 'R'
                             : a.section == UserStore::System     ? 'S'
                             : a.section == UserStore::Population ? 'P'
                             : a.section == UserStore::Finance    ? 'F'
                                                                  : 'T';
        EXPECT_EQ(section, e.section);
        if (a.withRegisterNumber) {
            EXPECT_EQ(a.section, UserStore::Population);
        }
        EXPECT_EQ(a.refusal == gate::Refusal::Own, e.ownRefusal);
        EXPECT_EQ(int(a.cancelKind), int(e.cancel));
        EXPECT_EQ(a.order == gate::Order::CloseThenAction, e.closesFirst);
        EXPECT_FALSE(a.caller.isEmpty());
        EXPECT_FALSE(a.target.isEmpty());
        // Both directions are checked: a code in kWired must be wired, and the two absent ones,
        // "savePendatang" and "saveDPT", must report that they are not.
        EXPECT_EQ(gate::isWired(a.code), kWired.count(a.code) == 1);
        // A wired code whose caller waits disabled must also restore it on "Batal".
        if (a.run && a.cancelKind != K::GateOnly) {
            EXPECT_TRUE(bool(a.cancel));
        }
        // Compares addresses, so find() must return the table's own entry and not a copy.
        EXPECT_EQ(gate::find(a.code), &a);
    }
    // The codes seen are unique and each is expected, so equal sizes prove that none is missing
    // from the table.
    EXPECT_EQ(seen.size(), expected.size());
    EXPECT_EQ(seen.size(), 68u);   // 33 + 33 codes of the system and the 2 correction codes
}

TEST_F(Gate, EveryCodeIsAdmittedByItsPasswordsAndNothingElse) {
    // The passwords of the other sections and the other master passwords serve as wrong answers
    // for a code, next to a plain wrong word and an empty text.
    const QStringList candidates = {kSistem, kPenduduk, kKeuangan, kPajak, kUmum, kUser1,
                                    kUser2, QStringLiteral("salah"), QString()};
    UserStore store = UserStore::open();
    for (const auto& [code, e] : expectedCodes()) {
        const gate::Action* a = gate::find(code);
        ASSERT_NE(a, nullptr) << code.toStdString();
        for (const QString& typed : candidates) {
            SCOPED_TRACE(code.toStdString() + " with " + typed.toStdString());
            if (e.section == 'R') {
                const QString reg = QStringLiteral("0012");
                const bool want = typed == kPenduduk;
                // The candidate is joined with the number: "Warga#2" + "0012" passes, while the
                // empty candidate leaves "0012" alone, which must not.
                EXPECT_EQ(gate::admits(*a, store, typed + reg, reg), want);
                // Even the right population password is refused without the number behind it.
                EXPECT_FALSE(gate::admits(*a, store, typed, reg));
            } else {
                // The empty text is excluded explicitly. For example "%71" is wanted for "setsys",
                // whose list holds kUmum, but not for "DataAwal", whose list is empty.
                const bool want = !typed.isEmpty() &&
                                  (typed == sectionPassword(e.section) || e.masters.contains(typed));
                EXPECT_EQ(gate::admits(*a, store, typed), want);
            }
        }
    }
}

TEST_F(Gate, PopulationPasswordWithRegisterNumber) {
    UserStore store = UserStore::open();
    for (const char* code : {"savePenduduk", "PaswordPenduduk"}) {
        const gate::Action& a = *gate::find(QString::fromUtf8(code));
        SCOPED_TRACE(code);
        // The plain case: password, then exactly the number of the resident at hand.
        EXPECT_TRUE(gate::admits(a, store, kPenduduk + "0012", QStringLiteral("0012")));
        EXPECT_TRUE(gate::admits(a, store, kPenduduk + "a12b", QStringLiteral("A12B")))
            << "the register number is compared without regard to letter case";
        // The number of another resident does not pass, so an entry made for one record cannot be
        // reused for the next.
        EXPECT_FALSE(gate::admits(a, store, kPenduduk + "0013", QStringLiteral("0012")));
        EXPECT_FALSE(gate::admits(a, store, kPenduduk, QStringLiteral("0012")));
        // The start of the password without its "#2", and with no number, to rule out a partial
        // match.
        EXPECT_FALSE(gate::admits(a, store, QStringLiteral("Warga"), QStringLiteral("0012")));
        EXPECT_FALSE(gate::admits(a, store, kPenduduk + "0012", std::nullopt))
            << "a register number that cannot be read refuses";
        // A master password does not take the place of the population half of the pair.
        EXPECT_FALSE(gate::admits(a, store, kUmum + "0012", QStringLiteral("0012")));
        EXPECT_FALSE(gate::admits(a, store, kPenduduk, QString()))
            << "an empty register-number box: the pair cannot be checked, so it refuses";
    }
}

TEST_F(Gate, EveryCodeThroughTheGateRightAndWrong) {
    for (const auto& [code, e] : expectedCodes()) {
        SCOPED_TRACE(code.toStdString());
        // Wrong password: the common refusal keeps the gate; an own refusal closes it.
        boxes->clear();
        Frm_Pasword* g = ask(code);
        // "salah" is not among the section or master passwords of this test, so it is wrong for
        // each code.
        const bool closed = enter(g, QStringLiteral("salah"));
        // back() on an empty list is undefined, so the test must stop here when no box came.
        ASSERT_FALSE(boxes->boxes.empty());
        const auto& box = boxes->boxes.back();
        if (e.ownRefusal) {
            EXPECT_TRUE(closed);
            EXPECT_EQ(box.text, "Kode Kunci anda salah");
            EXPECT_EQ(box.title, "KESALAHAN !");
        } else {
            EXPECT_FALSE(closed);
            EXPECT_EQ(box.text, "Pengisian kata kunci salah tuh");
            EXPECT_EQ(box.title, "Salah isi");
            EXPECT_EQ(g->txt_pasword->text(), "salah") << "the typed text stays for a retry";
            EXPECT_EQ(g->l_index->text(), code);
        }
        EXPECT_EQ(box.icon, int(ui::Critical));
        // Closes the gate and whatever its action opened, so the next code starts without a
        // pending request or a leftover caller.
        forms::unloadAll();

        // Right password. The register-number codes cannot read a register number until the
        // resident form is part of the program, so they are refused.
        boxes->clear();
        g = ask(code);
        // For 'R' codes the text has no register number, so the gate closes through their own
        // refusal and the box checked below tells the difference. For the others closing means
        // that the action was reached.
        const bool admitted = enter(g, sectionPassword(e.section));
        EXPECT_TRUE(admitted);
        if (e.section == 'R') {
            ASSERT_EQ(boxes->boxes.size(), 1u);
            EXPECT_EQ(boxes->boxes[0].text, "Kode Kunci anda salah");
        } else if (code.endsWith(QLatin1String("hapus"))) {
            // An archive deletion on a register form nobody chose a row in.
            ASSERT_EQ(boxes->boxes.size(), 1u);
            // Still an admission: the message comes from the deletion, not from the gate.
            // "HapusDPT" does not belong here, as it begins with the word and does not end with
            // it.
            EXPECT_EQ(boxes->boxes[0].text, "Maaf, pilih dulu data yang dihapus");
        } else {
            // A passed gate is silent, and so is the action behind it in this setup.
            EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
        }
        forms::unloadAll();
    }
}

TEST_F(Gate, EmptyEntryIsRefusedAndTheGateWaits) {
    Frm_Pasword* g = ask(QStringLiteral("Suntingsurat"));
    // While a request waits, the timer keeps bringing the gate to the front; the refusal below
    // must end that.
    EXPECT_TRUE(g->Timer1->isEnabled());
    EXPECT_FALSE(enter(g, QString()));
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].text, "Ulangi, masak kata kunci kok kosong");
    EXPECT_EQ(boxes->boxes[0].title, "Info");
    EXPECT_EQ(boxes->boxes[0].icon, int(ui::Critical));
    EXPECT_EQ(g->l_index->text(), "Suntingsurat");
    EXPECT_FALSE(g->Timer1->isEnabled()) << "no longer pulls itself in front";
    // The request has survived the empty entry, so the same gate accepts the password without a
    // new ask().
    EXPECT_TRUE(enter(g, kSistem));
    ASSERT_EQ(launcher->starts.size(), 1u);
    // The action starts a separate program, so its effect is visible in the recorded starts and
    // not in an open form.
    EXPECT_EQ(launcher->starts[0].target, gate::kSuntingSuratProgram);
}

TEST_F(Gate, BlanksAreNotEmptyAndLetterCaseAndBlanksCount) {
    // Each text misses "Sistem#1" in one way: blanks alone, lower case, a blank in front, a blank
    // behind. Trimming or folding the entry would admit some of them.
    for (const QString& typed : {QStringLiteral("   "), QStringLiteral("sistem#1"),
                                 QStringLiteral(" Sistem#1"), QStringLiteral("Sistem#1 ")}) {
        SCOPED_TRACE(typed.toStdString());
        boxes->clear();
        Frm_Pasword* g = ask(QStringLiteral("setsys"));
        EXPECT_FALSE(enter(g, typed));
        // The text of the wrong password and not of the empty entry, so three blanks do reach the
        // password check.
        EXPECT_EQ(boxes->last().text, "Pengisian kata kunci salah tuh");
        forms::unloadAll();
    }
}

TEST_F(Gate, UnknownOrEmptyCodeRefusesEveryText) {
    // Near misses of real codes: other letter case, a trailing blank, one character too many. A
    // code is matched exactly, like a password.
    for (const QString& code : {QStringLiteral(""), QStringLiteral("SETSYS"),
                                QStringLiteral("setsys "), QStringLiteral("Suntingsurat1")}) {
        SCOPED_TRACE(code.toStdString());
        boxes->clear();
        Frm_Pasword* g = ask(code);
        // The first two would admit "setsys" itself, so the refusals below are due to the code.
        for (const QString& typed : {kSistem, kUmum, kPenduduk}) {
            // The gate stays open after each refusal, which is why the same g can be used for all
            // three texts.
            EXPECT_FALSE(enter(g, typed));
            EXPECT_EQ(boxes->last().text, "Pengisian kata kunci salah tuh");
        }
        forms::unloadAll();
    }
    EXPECT_TRUE(launcher->starts.empty());
}

TEST_F(Gate, EnterAfterARefusalWithTheTextCorrectedAdmits) {
    Frm_Pasword* g = ask(QStringLiteral("Suntingsurat"));
    g->txt_pasword->setFocus();
    // One character short of "Sistem#1", so a single key corrects it later.
    ui::typeText(QStringLiteral("Sistem#"));
    ui::sendKey(Qt::Key_Return);
    ASSERT_NE(forms::find<Frm_Pasword>(), nullptr);
    EXPECT_EQ(g->txt_pasword->text(), "Sistem#");
    // The text stays, selected: typed over, it is replaced; after End, it is corrected.
    EXPECT_EQ(g->txt_pasword->selectionLength(), 7);
    g->txt_pasword->setFocus();
    // End drops the selection, so the "1" is appended and gives "Sistem#1"; without it the "1"
    // would replace the whole text.
    ui::sendKey(Qt::Key_End);
    ui::typeText(QStringLiteral("1"));
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(forms::find<Frm_Pasword>(), nullptr);
    EXPECT_EQ(launcher->starts.size(), 1u);
}

TEST_F(Gate, OkPictureEscapeCloseLabelAndBatal) {
    // The OK picture acts as OK.
    Frm_Pasword* g = ask(QStringLiteral("Suntingsurat"));
    g->txt_pasword->setText(kUmum);
    // A real mouse event on the picture, so its click handling is tested and not just the OK
    // button's.
    QTest::mouseClick(g->Image2, Qt::LeftButton);
    EXPECT_EQ(forms::find<Frm_Pasword>(), nullptr);
    EXPECT_EQ(launcher->starts.size(), 1u) << "\"%71\" admits the editor";

    // Escape, "X" and "Batal" cancel: nothing is started.
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        g = ask(QStringLiteral("Suntingsurat"));
        // The right password is in the box each time, so a way out that acted as OK by mistake
        // would start the program and be noticed.
        g->txt_pasword->setText(kSistem);
        if (way == 0) {
            g->txt_pasword->setFocus();
            ui::sendKey(Qt::Key_Escape);
        } else if (way == 1) {
            QTest::mouseClick(g->LblClose, Qt::LeftButton);
        } else {
            g->Command1->click();
        }
        EXPECT_EQ(forms::find<Frm_Pasword>(), nullptr);
    }
    // Still the single start from the OK picture above.
    EXPECT_EQ(launcher->starts.size(), 1u);
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_F(Gate, ANewUseStartsEmptyWithTheDesignPrompt) {
    Frm_Pasword* g = ask(QStringLiteral("Suntingsurat"));
    // Stands for a caller that changes the prompt for its own request; the change must not outlive
    // that request.
    g->Label1->setText(QStringLiteral("ISI KUNCI SYSTEM"));
    g->txt_pasword->setText(QStringLiteral("abc"));
    g->tutup();
    // Deletes the closed gate, so the next request gets a new one with the values of its design.
    ui::flushDeletedForms();
    g = ask(QStringLiteral("setsys"));
    EXPECT_EQ(g->Label1->text(), "ISIKAN  KATA KUNCI");
    EXPECT_TRUE(g->txt_pasword->text().isEmpty());
    EXPECT_EQ(g->txt_pasword->echoMode(), QLineEdit::Password);
}

TEST_F(Gate, TimerBringsTheGateBackAfterAClickElsewhere) {
    Frm_Pasword* g = ask(QStringLiteral("setsys"));
    auto* other = new ui::Form();
    other->show();
    // The gate must really have lost the front first, or the check after the tick would prove
    // nothing.
    ASSERT_TRUE(other->isActiveForm());
    // Calls the tick directly, so the test does not depend on time passing.
    g->Timer1->tick();
    EXPECT_TRUE(g->isActiveForm());
    // One return to the front does not end the watch; it goes on until the request is answered.
    EXPECT_TRUE(g->Timer1->isEnabled());
    other->unload();
}

TEST_F(Gate, UserListAdmittedEnablesItsButtons) {
    for (const QString& typed : {kSistem, kUser1, kUser2}) {
        SCOPED_TRACE(typed.toStdString());
        frm_User* list = forms::get<frm_User>();
        list->show();
        // The list may have opened the gate while it was shown; using that gate avoids a second
        // request for the same code.
        Frm_Pasword* g = forms::find<Frm_Pasword>();
        if (!g) g = ask(QStringLiteral("USER"));   // the list asks by itself when it can
        EXPECT_EQ(g->l_index->text(), "USER");
        EXPECT_TRUE(enter(g, typed));
        // The same object as before: admission must enable the waiting list, not close it and open
        // another.
        ASSERT_EQ(forms::find<frm_User>(), list);
        EXPECT_TRUE(list->isVisible());
        for (QPushButton* b : {list->Command2, list->Command1, list->Command3, list->Command4})
            EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_TRUE(list->admitted());
        forms::unloadAll();
    }
}

TEST_F(Gate, UserListRefusedOrCancelledClosesTheList) {
    // Cancelled: "Batal", or the gate's window closed by the window manager (Alt+F4).
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way == 0 ? "refused" : way == 1 ? "cancelled" : "window closed");
        boxes->clear();
        frm_User* list = forms::get<frm_User>();
        list->show();
        Frm_Pasword* g = forms::find<Frm_Pasword>();
        if (!g) g = ask(QStringLiteral("USER"));
        if (way == 0) {
            // True because this code's own refusal closes the gate, not because "%71" was
            // accepted.
            EXPECT_TRUE(enter(g, kUmum)) << "\"%71\" alone does not admit the user list";
            EXPECT_EQ(boxes->last().text, "Kode Kunci anda salah");
        } else if (way == 1) {
            // Calls the gate's closing routine directly, with nothing typed.
            g->tutup();
        } else {
            g->txt_pasword->setText(kSistem);   // typed, but never admitted
            // A close from outside must count as a cancel: no password check, no message, although
            // the right password is in the box.
            EXPECT_TRUE(g->close());
            EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
        }
        EXPECT_EQ(forms::find<Frm_Pasword>(), nullptr);
        // All three ways end alike: a list that was not admitted may not stay open behind the
        // gate.
        EXPECT_EQ(forms::find<frm_User>(), nullptr);
        forms::unloadAll();
    }
}

TEST_F(Gate, SectionPasswordsFormOpensAfterAturkunci1) {
    Frm_Pasword* g = ask(QStringLiteral("Aturkunci1"));
    // The right password of the wrong section. The refusal is the common one, so the same gate can
    // be answered again below.
    EXPECT_FALSE(enter(g, kPenduduk));
    EXPECT_EQ(forms::find<Frm_aturkunci1>(), nullptr);
    EXPECT_TRUE(enter(g, kUmum));
    Frm_aturkunci1* f = forms::find<Frm_aturkunci1>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
}

TEST_F(Gate, CancelAfterAMainMenuCodeClosesOnlyTheGate) {
    Menu_Utama* menu = forms::get<Menu_Utama>();
    menu->show();
    Frm_Pasword* g = ask(QStringLiteral("Aturkunci1"));
    g->tutup();
    EXPECT_EQ(forms::find<Frm_Pasword>(), nullptr);
    EXPECT_EQ(forms::find<Frm_aturkunci1>(), nullptr);
    EXPECT_EQ(forms::find<Menu_Utama>(), menu);
    // A GateOnly code leaves its caller alone, so the menu must be the same object and usable at
    // once.
    EXPECT_TRUE(menu->isEnabled());
}

TEST_F(Gate, ANewRequestCancelsThePendingOneAndRestoresItsCaller) {
    frm_User* list = forms::get<frm_User>();
    list->show();
    Frm_Pasword* g = forms::find<Frm_Pasword>();
    if (!g) g = ask(QStringLiteral("USER"));
    ASSERT_EQ(g->l_index->text(), "USER");
    g->txt_pasword->setText(kSistem);
    // Another caller asks before OK: the user list is closed as on "Batal", and the text typed
    // for it does not carry over to the new request.
    g->show();
    // The new code is what triggers the cancel. The list is unloaded at this point, before
    // anything is entered for the new request.
    g->l_index->setText(QStringLiteral("Aturkunci1"));
    EXPECT_EQ(forms::find<frm_User>(), nullptr);
    EXPECT_TRUE(g->txt_pasword->text().isEmpty());
    // kSistem is right for both codes, so the form that opens shows which request was carried out.
    EXPECT_TRUE(enter(g, kSistem));
    EXPECT_NE(forms::find<Frm_aturkunci1>(), nullptr) << "the code written last is performed";
}

TEST_F(Gate, RewritingTheSameCodeKeepsTheRequest) {
    frm_User* list = forms::get<frm_User>();
    list->show();
    Frm_Pasword* g = forms::find<Frm_Pasword>();
    if (!g) g = ask(QStringLiteral("USER"));
    g->txt_pasword->setText(kSistem);
    // The code is already there, so this is no new request: the caller is not cancelled and the
    // typed text is not cleared.
    g->l_index->setText(QStringLiteral("USER"));
    EXPECT_EQ(forms::find<frm_User>(), list);
    EXPECT_EQ(g->txt_pasword->text(), kSistem);
}

TEST_F(Gate, MasterPasswordSwitchedOffAdmitsNothing) {
    // The system password goes along with the change, and the empty new password asks for
    // switching off. Cleared confirms that no verifier of an empty text was stored instead.
    ASSERT_EQ(install::setMasterPassword(office->programDir(), QString::fromUtf8(DesaMaster::Umum),
                                        kSistem, QString(), TempOffice::Iterations),
              install::MasterChange::Cleared);
    Frm_Pasword* g = ask(QStringLiteral("Suntingsurat"));
    EXPECT_FALSE(enter(g, kUmum));
    // Switching off the master password leaves the section password of the same code working.
    EXPECT_TRUE(enter(g, kSistem));
}

TEST_F(Gate, UnreadableSectionPasswordLeavesOnlyTheMasterPassword) {
    // The empty condition removes all rows of the table, so there is no section password left to
    // compare with.
    open(dbfile::DesaMsg)->remove(QString::fromUtf8(DesaKey::Table), {});
    Frm_Pasword* g = ask(QStringLiteral("Suntingsurat"));
    EXPECT_FALSE(enter(g, kSistem));
    // The master password does not depend on the removed row, so the codes that list it stay
    // reachable.
    EXPECT_TRUE(enter(g, kUmum));
    g = ask(QStringLiteral("Aturkunci1"));
    EXPECT_FALSE(enter(g, kSistem));
    forms::unloadAll();
    UserStore store = UserStore::open();
    // "Lahir" lists no master password, so without the section row even its right password is
    // refused.
    EXPECT_FALSE(gate::admits(*gate::find(QStringLiteral("Lahir")), store, kPenduduk));
}

TEST_F(Gate, ANullOrEmptySectionPasswordAdmitsNothing) {
    // A section password an old file left NULL or empty guards its codes shut: the register
    // number alone (an empty password before it) passes no correction, an empty tax password
    // no tax code, and the master passwords still work.
    const QString reg = QStringLiteral("0012");
    // NULL and an empty text are tried separately, because a file can hold either and both must
    // mean that nothing matches.
    for (const QVariant& stored : {QVariant(), QVariant(QStringLiteral(""))}) {
        SCOPED_TRACE(stored.isNull() ? "NULL" : "empty");
        open(dbfile::DesaMsg)->update(QString::fromUtf8(DesaKey::Table), {},
                                      {{DesaKey::Sistem, stored}, {DesaKey::Kependudukan, stored},
                                       {DesaKey::Keuangan, stored}, {DesaKey::Pajak, stored}});
        // Opened after the update, so the checks work on the emptied fields.
        UserStore store = UserStore::open();
        for (const auto& [code, e] : expectedCodes()) {
            SCOPED_TRACE(code.toStdString());
            const gate::Action& a = *gate::find(code);
            if (e.section == 'R') {
                // "0012" for number "0012" is what an empty password followed by the number looks
                // like; comparing the halves naively would accept it.
                EXPECT_FALSE(gate::admits(a, store, reg, reg));
                EXPECT_FALSE(gate::admits(a, store, reg.toLower(), reg));
            } else {
                EXPECT_FALSE(gate::admits(a, store, QString()));
                EXPECT_FALSE(gate::admits(a, store, QStringLiteral(" ")));
                // The master password is the one way left, and just for the codes that list it,
                // such as "setdoc".
                EXPECT_EQ(gate::admits(a, store, kUmum), e.masters.contains(kUmum));
            }
        }
        for (UserStore::Section s : {UserStore::System, UserStore::Population, UserStore::Finance,
                                     UserStore::Tax})
            EXPECT_FALSE(store.CheckSectionPassword(s, QString()));
        // The same question asked of the store directly, so the refusal does not rest on the gate
        // alone.
        EXPECT_FALSE(store.CheckPopulationPasswordWithRegisterNumber(reg, reg));
        // Nothing was "upgraded" into a verifier of an empty password.
        const auto key = open(dbfile::DesaMsg)->select(QString::fromUtf8(DesaKey::Table));
        for (int f : {DesaKey::Sistem, DesaKey::Kependudukan, DesaKey::Keuangan, DesaKey::Pajak})
            EXPECT_TRUE(db::asText(key[0][f]).isEmpty()) << f;
    }
}

// The passwords' file held by another program that is writing it, or damaged: the right password
// is no wrong one. The gate tells the file, stays with its code and the typed text, and admits
// once the file can be read again.
TEST_F(Gate, ALockedOrDamagedPasswordFileIsToldNeverAWrongPassword) {
    const QString desaMsg = sys::mapPath(QString::fromUtf8(dbfile::DesaMsg));
    // Declared outside the cases because the lambdas capture it by reference: the lock has to
    // outlive spoil() and last until mend().
    std::unique_ptr<HeldLock> lock;
    QByteArray kept;
    struct Case {
        const char* name;
        QString told;                      // the box
        // Run as a pair around one entry. An ASSERT inside such a lambda leaves the lambda and not
        // the test, so the checks after it still run.
        std::function<void()> spoil, mend;
    };
    const std::vector<Case> cases = {
        {"held by another program",
         QStringLiteral("Berkas desa.msg sedang dipakai program lain: tunggu sampai program itu selesai, lalu ulangi"),
         [&] { lock = std::make_unique<HeldLock>(desaMsg); ASSERT_TRUE(lock->held()); },
         [&] { lock.reset(); }},
        {"no database",
         QStringLiteral("Berkas desa.msg rusak atau versi lama: bukan berkas database"),
         [&] {
             QFile f(desaMsg);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             // The good content is saved before it is overwritten, since mend() has no other
             // source for it.
             kept = f.readAll();
             f.resize(0);
             f.write(QByteArray("Bukan database.\r\n").repeated(64));
         },
         [&] {
             QFile f(desaMsg);
             // Truncating matters: the junk may be longer than the original, and its tail would
             // otherwise remain.
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write(kept);
         }},
    };
    for (const Case& c : cases) {
        // A common refusal and an own one (which would close the gate).
        for (const auto& [code, password] : {std::pair{QStringLiteral("Suntingsurat"), kSistem},
                                             std::pair{QStringLiteral("USER"), kSistem}}) {
            SCOPED_TRACE(std::string(c.name) + ", " + code.toStdString());
            boxes->clear();
            // Damage already told is remembered, so it is forgotten before each round to let every
            // combination show its own box.
            ui::forgetReportedDamage();
            Frm_Pasword* g = ask(code);
            // Spoiled after the gate is up, so the failure falls on checking the password and not
            // on opening the request.
            c.spoil();
            EXPECT_FALSE(enter(g, password)) << "admitted";
            // Mended before the ASSERTs below, so a failure there does not leave the file locked
            // or damaged.
            c.mend();
            ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
            EXPECT_EQ(boxes->boxes[0].text, c.told);
            // Tells most for "USER": had the failure been treated as a wrong password, its own
            // refusal would have closed the gate.
            ASSERT_EQ(forms::find<Frm_Pasword>(), g) << "the gate stays";
            EXPECT_EQ(g->txt_pasword->text(), password) << "what was typed stays";
            EXPECT_EQ(g->l_index->text(), code);
            // The file readable again: the same entry admits.
            boxes->clear();
            ui::forgetReportedDamage();
            // Nothing is typed again: the kept text and code are enough, as the password was right
            // from the start.
            g->C_OK->click();
            EXPECT_EQ(forms::find<Frm_Pasword>(), nullptr) << boxes->describe().toStdString();
            forms::unloadAll();
        }
    }
}

TEST_F(Gate, PlainSectionPasswordOfAnOldFileAdmitsOnceThenIsAVerifier) {
    // Puts plain text where SetUp stored a verifier; the other sections keep theirs.
    open(dbfile::DesaMsg)->update(QString::fromUtf8(DesaKey::Table), {},
                                  {{DesaKey::Sistem, QStringLiteral("lama")}});
    Frm_Pasword* g = ask(QStringLiteral("Suntingsurat"));
    EXPECT_TRUE(enter(g, QStringLiteral("lama")));
    const auto key = open(dbfile::DesaMsg)->select(QString::fromUtf8(DesaKey::Table));
    ASSERT_EQ(key.size(), 1u);
    // The successful entry itself replaced the plain text, which is possible because the right
    // password is known at that moment.
    EXPECT_TRUE(password::isVerifier(db::asText(key[0][DesaKey::Sistem])));
    g = ask(QStringLiteral("Suntingsurat"));
    // Now checked against the verifier, so the replacement must have been made from the same
    // password.
    EXPECT_TRUE(enter(g, QStringLiteral("lama")));
}

}  // namespace
}  // namespace shellb
