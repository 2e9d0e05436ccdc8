#pragma once
// Fixture of the road tests: a person's way through the program from the login to a saved event
// and its letter, with the keyboard and mouse of a display of the test's own (support/Road.h:
// keys and clicks through the X server), the way an office clerk works.
//
// The office is a fresh installed folder (the delivered lookup lists) with a small family in
// the register, the numbering year already started (no first-login settings) and every section
// password the login password.

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "common/Layouts.h"
#include "platform/db/Database.h"
#include "platform/office/Letter.h"
#include "platform/office/Workbook.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Launcher.h"
#include "platform/ui/FileLists.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keys.h"
#include "platform/ui/ScriptedDialogs.h"
#include "register/Frm_cari.h"
#include "shell/Frm_Pasword.h"
#include "shell/Menu_Utama.h"
#include "shell/Wellcom.h"
#include "support/Road.h"
#include "support/TempOffice.h"

namespace road {

using Row = std::vector<QVariant>;

inline QString at(const Row& r, int f) { return f < int(r.size()) ? db::asText(r[f]) : QString("<none>"); }

class Road : public OfficeTest {
protected:
    void SetUp() override {
        OfficeTest::SetUp();
        office->clock().set(QDateTime(QDate(2026, 3, 2), QTime(9, 30, 15)));
        ui::clearProgramEnded();
        boxes = &office->dialogs();
        pdd = office->open(QString::fromUtf8(dbfile::Penduduk));
        log = office->open(QString::fromUtf8(dbfile::Desalog));
        set = office->open(QString::fromUtf8(dbfile::Setting));
        // The numbering year has begun: the login opens no settings.
        log->update(QString::fromUtf8(NomorSurat::Table), {},
                    {{NomorSurat::Tahun, 2026}, {NomorSurat::counter(JenisSurat::Kelahiran), 41},
                     {NomorSurat::counter(JenisSurat::Kematian), 17}});
        set->update(QString::fromUtf8(Setingan::Table), {},
                    {{Setingan::Desa, "SUKAMAJU"}, {Setingan::Kecamatan, "CIREUNGHAS"},
                     {Setingan::Kabupaten, "SUKABUMI"}, {Setingan::Propinsi, "JAWA BARAT"},
                     {Setingan::AwalanNIK, "320210"}, {Setingan::AwalanKK, "3202"},
                     {Setingan::PanjangNIK, 16}, {Setingan::DigitInduk, 6},
                     {Setingan::PosisiKepalaKeluarga, 0}, {Setingan::KepalaDesa, "H. SLAMET"}});
        // A family: the father heads card ...0009, the mother is his wife; the grandfather
        // lives on another card and reports the birth.
        using namespace Penduduk;
        addResident("000001", "3202101508850003", "AHMAD",
                    {{NoKK, "3202000000000009"}, {UrutKK, "1"}, {PosisiDalamKK, 0},
                     {JenisKelamin, "L"}, {TempatLahir, "SUKABUMI"}, {TanggalLahir, QDate(1985, 8, 15)},
                     {Kewargaan, "WNI"}, {Pekerjaan, "PETANI"}, {RT, "003"}, {RW, "001"},
                     {Dukuh, "KRAJAN"}, {Desa, "SUKAMAJU"}, {Kecamatan, "CIREUNGHAS"},
                     {Kabupaten, "SUKABUMI"}, {Propinsi, "JAWA BARAT"}, {Suku, "SUNDA"}});
        addResident("000002", "3202105508900004", "SITI",
                    {{NoKK, "3202000000000009"}, {UrutKK, "2"}, {PosisiDalamKK, 2},
                     {JenisKelamin, "P"}, {TempatLahir, "CIANJUR"}, {TanggalLahir, QDate(1990, 8, 15)},
                     {Kewargaan, "WNI"}, {Pekerjaan, "PEDAGANG"}, {RT, "003"}, {RW, "001"},
                     {Dukuh, "KRAJAN"}, {Desa, "SUKAMAJU"}, {Kecamatan, "CIREUNGHAS"},
                     {Kabupaten, "SUKABUMI"}, {Propinsi, "JAWA BARAT"}, {Suku, "JAWA"}});
        addResident("000003", "3202100101550001", "KARTA",
                    {{NoKK, "3202000000000003"}, {UrutKK, "1"}, {PosisiDalamKK, 0},
                     {JenisKelamin, "L"}, {TempatLahir, "SUKABUMI"}, {TanggalLahir, QDate(1955, 1, 1)},
                     {Pekerjaan, "PENSIUNAN"}, {RT, "002"}, {RW, "001"}, {Dukuh, "KRAJAN"},
                     {Desa, "SUKAMAJU"}, {Kecamatan, "CIREUNGHAS"}, {Kabupaten, "SUKABUMI"},
                     {Propinsi, "JAWA BARAT"}});
    }

    void TearDown() override {
        forms::unloadAll();
        ui::clearProgramEnded();
        Wellcom::residentFormOpener() = {};
        OfficeTest::TearDown();
    }

    long long addResident(const QString& induk, const QString& nik, const QString& nama,
                          std::initializer_list<std::pair<int, QVariant>> more = {}) {
        Row r(Penduduk::FieldCount);
        r[Penduduk::KodeRekam] = induk;
        r[Penduduk::NoInduk] = induk;
        r[Penduduk::KTP] = nik;
        r[Penduduk::Nama] = nama;
        for (const auto& [pos, v] : more) r[pos] = v;
        return pdd->insert(QString::fromUtf8(Penduduk::Table), r);
    }

    std::vector<Row> rows(const char* table = Penduduk::Table, db::DatabasePtr d = {}) const {
        return (d ? d : pdd)->select(QString::fromUtf8(table));
    }

    long long counter(int type) const {
        return db::asInteger(log->select(QString::fromUtf8(NomorSurat::Table))[0][NomorSurat::counter(type)]);
    }

    // ---- what a person does (support/Road.h: keys and clicks through the X server) ----------

    // One key, pressed where the focus is and released where the focus is then.
    static void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        int shift = 0;
        if (mods & Qt::ShiftModifier) shift |= ui::ShiftKey;
        if (mods & Qt::ControlModifier) shift |= ui::CtrlKey;
        if (mods & Qt::AltModifier) shift |= ui::AltKey;
        road::key(k, shift);
    }
    // Text typed where the focus is, one key after the other.
    static void type(const QString& text) { road::keys(text); }
    // Text typed, then Enter.
    static void enter(const QString& text = {}) {
        type(text);
        key(Qt::Key_Return);
    }
    // A click into a box (which gives it the focus) or on a button.
    static void click(QWidget* w) { road::click(w); }
    // A click into a box, its text selected and typed over (an empty text deletes it). The box is
    // never empty in between: a form's timer puts its default back into an emptied box at its
    // next tick (the NIK boxes their prefix), as it would during a person's pause after a Delete.
    static void retype(QWidget* box, const QString& text) { road::type(box, text); }
    static QString focused() {
        QWidget* w = road::focus();
        return w ? w->objectName() : QStringLiteral("<nothing>");
    }

    // The login: user, Tab, password, Enter; returns the main window.
    Menu_Utama* logIn() {
        auto* w = forms::get<Wellcom>();
        w->show();
        EXPECT_TRUE(road::waitFor([w] { return QApplication::activeWindow() == w; }))
            << "the login window is not in front";
        click(reinterpret_cast<QWidget*>(w->txt_user));
        type(QString::fromUtf8(TempOffice::User));
        key(Qt::Key_Tab);
        type(QString::fromUtf8(TempOffice::Password));
        key(Qt::Key_Return);
        ui::flushDeletedForms();
        Menu_Utama* m = forms::find<Menu_Utama>();
        EXPECT_EQ(forms::find<Wellcom>(), nullptr) << "the login was not accepted";
        EXPECT_TRUE(m && road::waitFor([m] { return m->isVisible() && m->isEnabled(); }));
        return m;
    }

    // A menu item chosen with the mouse: its top-level menu opened on the menu bar, each
    // sub-menu on the way opened with a click, then the item clicked. path: item names.
    static void chooseWithMouse(Menu_Utama* m, std::initializer_list<const char*> path) {
        QStringList names;
        for (const char* name : path) names << QString::fromUtf8(name);
        road::choose(m, names);
    }

    // A shortcut key pressed over the main window.
    static void shortcut(Menu_Utama* m, int k) { road::shortcut(m, k); }

    // An entry of a list chosen with the mouse: the list dropped down, the entry clicked.
    static void pick(QComboBox* box, const QString& entry) { road::pick(box, entry); }

    // A resident taken in the picker: the name typed into its search box, the row it found
    // (once the picker's timer has searched) handed over with "Memasukkan ke".
    void pickResident(QPushButton* opener, const QString& mode, const QString& name) {
        click(opener);
        auto* cari = forms::find<Frm_cari>();
        ASSERT_NE(cari, nullptr) << "no picker";
        EXPECT_EQ(cari->l_index->text(), mode);
        const int column = cari->Combo1->findText(QStringLiteral("Nama"));
        if (column >= 0 && cari->Combo1->currentIndex() != column) pick(cari->Combo1, QStringLiteral("Nama"));
        click(cari->Txt_cari);
        type(name);
        ASSERT_TRUE(road::waitFor([cari] { return cari->hasCurrent(); })) << "the picker found nobody";
        click(cari->Masuk);
        ui::flushDeletedForms();
        EXPECT_EQ(forms::find<Frm_cari>(), nullptr);
    }

    // A folder list walked to the folder with double-clicks, from where it stands: ".." up, then
    // down into each sub-folder.
    static void walkTo(ui::FolderList* dir, const QString& folder) {
        const QString way = QDir(dir->path()).relativeFilePath(folder);
        for (const QString& step : way.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            if (step == QLatin1String(".")) continue;
            if (!road::clickEntry(dir, step, true)) return;
            road::waitFor([dir, step] { return step == ".." || dir->path().endsWith(QLatin1Char('/') + step); });
        }
        EXPECT_EQ(QFileInfo(dir->path()).canonicalFilePath(), QFileInfo(folder).canonicalFilePath());
    }

    // The section password typed at the gate, then Enter.
    static void passGate(const char* code) {
        auto* gate = forms::find<Frm_Pasword>();
        ASSERT_NE(gate, nullptr) << "no password gate";
        EXPECT_EQ(gate->l_index->text(), QString::fromUtf8(code));
        // The gate comes to the front by itself; a person waits for it.
        EXPECT_TRUE(road::waitFor([gate] { return QApplication::activeWindow() == gate; }))
            << "the gate is not the window the keyboard reaches";
        click(gate->txt_pasword);
        const QPointer<Frm_Pasword> still = gate;   // admitted, it goes away
        enter(QString::fromUtf8(TempOffice::Password));
        const QString typed = still ? still->txt_pasword->text() : QString();
        ui::flushDeletedForms();
        const QString wanted = QString::fromUtf8(TempOffice::Password);
        int from = 0;   // where the box first differs from what was typed
        while (from < typed.size() && from < wanted.size() && typed[from] == wanted[from]) ++from;
        EXPECT_EQ(forms::find<Frm_Pasword>(), nullptr)
            << "the gate did not admit; its box holds " << typed.size() << " characters of "
            << wanted.size() << ", differing from character " << from + 1 << ", the keys went to "
            << focused().toStdString();
    }

    // The documents handed to the word processor, oldest first.
    QStringList documentsOpened() const {
        QStringList out;
        for (const auto& s : office->launcher().starts)
            if (s.kind == sys::RecordingLauncher::Start::Document) out << s.target;
        return out;
    }
    // The workbook handed to the spreadsheet program last (empty: none).
    QString lastWorkbook() const {
        const QStringList docs = documentsOpened();
        return docs.isEmpty() ? QString() : docs.last();
    }
    static QString cell(office::Sheet* s, int row, int col) { return db::asText(s->value(row, col)); }
    QString letterText(const QString& path) const {
        office::Letter letter;
        EXPECT_TRUE(letter.open(path)) << path.toStdString();
        return letter.text();
    }

    // A picture of a window as the person sees it, kept in the build folder's screens/.
    static void shot(QWidget* w, const QString& name) {
        QCoreApplication::sendPostedEvents();
        const QString dir = TempOffice::buildDir() + QStringLiteral("/screens");
        QDir().mkpath(dir);
        EXPECT_TRUE(w->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
    }

    ui::ScriptedDialogs* boxes = nullptr;
    db::DatabasePtr pdd, log, set;
};

}  // namespace road
