// The system settings form: the village identity from the settings row, the region cascade
// over the shipped region tables, typed codes, and the write-back of the bound boxes.

#include "settings_office.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include "common/BoundRow.h"
#include "platform/sys/Launcher.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Keys.h"
#include "settings/frm_Setbackupfile.h"
#include "settings/frm_setsystem.h"
#include "shell/GateActions.h"
#include "shell/MenuTargets.h"
#include "shell/Menu_Utama.h"
#include "shell/prolog.h"

namespace {

using settingstest::Office;

class SystemSettings : public Office {
protected:
    frm_setsystem* openForm() {
        ui::flushDeletedForms();
        auto* f = forms::get<frm_setsystem>();
        f->show();
        return f;
    }
    static QStringList items(const QComboBox* box) {
        QStringList out;
        for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
        return out;
    }
    static void pick(QComboBox* box, const QString& entry) {
        const int at = box->findText(entry);
        ASSERT_GE(at, 0) << entry.toStdString();
        if (box->currentIndex() == at) emit box->activated(at);   // the entry shown, picked again
        else ui::setListIndex(box, at);
    }
    static void enter(QLineEdit* box, const QString& code) {
        box->setText(code);
        box->setFocus();
        ui::sendKey(Qt::Key_Return);
    }
};

TEST_F(SystemSettings, OpeningShowsTheVillageWithItsCodes) {
    auto* f = openForm();
    EXPECT_EQ(f->caption(), "Seting");
    EXPECT_EQ(f->Text1->text(), "JAWA BARAT");
    EXPECT_EQ(f->Text2->text(), "SUKABUMI");
    EXPECT_EQ(f->Text3->text(), "CIKEMBAR");
    EXPECT_EQ(f->Text4->text(), "SUKAMAJU");
    EXPECT_EQ(f->l_kprop->text(), "32");
    EXPECT_EQ(f->l_kkab->text(), "02");
    EXPECT_EQ(f->l_kkec->text(), "10");
    EXPECT_EQ(f->l_kdes->text(), "2006");
    EXPECT_EQ(f->Combo4->count(), 38);
    EXPECT_EQ(f->Combo4->currentText(), "JAWA BARAT");
    EXPECT_EQ(f->Combo5->count(), 27) << "the regencies and cities of Jawa Barat";
    EXPECT_TRUE(items(f->Combo5).contains("KOTA SUKABUMI"));
    EXPECT_EQ(f->Label17->text(), "/2024");
    EXPECT_EQ(f->Text8->text(), "H. ASEP SUPRIATNA");
    EXPECT_EQ(f->Text12->text(), "RINA MARLINA");
    EXPECT_EQ(items(f->Combo1), (QStringList{"Desa", "Kelurahan", "Nagari", "Gampong", "Kampung"}));
}

TEST_F(SystemSettings, TheCascadeFillsNamesAndCodesFromTheRegionTables) {
    auto* f = openForm();
    pick(f->Combo5, QStringLiteral("KOTA SUKABUMI"));
    EXPECT_EQ(f->Text2->text(), "KOTA SUKABUMI");
    EXPECT_EQ(f->l_kkab->text(), "72");
    EXPECT_EQ(items(f->Combo6), (QStringList{"GUNUNG PUYUH", "CIKOLE", "CITAMIANG", "WARUDOYONG",
                                             "BAROS", "LEMBURSITU", "CIBEUREUM"}));
    pick(f->Combo6, QStringLiteral("CIKOLE"));
    EXPECT_EQ(f->Text3->text(), "CIKOLE");
    EXPECT_EQ(f->l_kkec->text(), "02");
    ASSERT_GE(f->Combo7->count(), 1);
    const QString village = f->Combo7->itemText(0);
    pick(f->Combo7, village);
    EXPECT_EQ(f->Text4->text(), village);
    EXPECT_FALSE(f->l_kdes->text().isEmpty());

    // Closing writes the bound boxes back into the settings row.
    f->Text8->setText(QStringLiteral("BUDI"));
    f->unload();
    EXPECT_EQ(setingan(Setingan::Kabupaten), "KOTA SUKABUMI");
    EXPECT_EQ(setingan(Setingan::Kecamatan), "CIKOLE");
    EXPECT_EQ(setingan(Setingan::Desa), village);
    EXPECT_EQ(setingan(Setingan::Propinsi), "JAWA BARAT");
    EXPECT_EQ(setingan(Setingan::KepalaDesa), "BUDI");
    EXPECT_EQ(setingan(Setingan::AwalanNIK), "320210") << "fields not bound stay as they were";
}

TEST_F(SystemSettings, LeavingTheFormForAnotherWindowWritesTheBoxes) {
    auto* menu = forms::get<Menu_Utama>();
    menu->show();
    auto* f = openForm();
    f->Text8->setText(QStringLiteral("KADES BARU"));
    f->Text24->setText(QStringLiteral("(0266) 999"));
    EXPECT_EQ(setingan(Setingan::KepalaDesa), "H. ASEP SUPRIATNA") << "nothing written while typing";
    menu->activate();   // the user works in the main window, the form stays open
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(setingan(Setingan::KepalaDesa), "KADES BARU");
    EXPECT_EQ(setingan(Setingan::Telepon), "(0266) 999");
    EXPECT_EQ(setingan(Setingan::Desa), "SUKAMAJU");

    // A field changed elsewhere meanwhile is not overwritten by an unchanged box.
    open(dbfile::Setting)->update(QString::fromUtf8(Setingan::Table), {},
                                  {{Setingan::Sekdes, QStringLiteral("DARI LUAR")}});
    f->activate();
    f->Text10->setText(QStringLiteral("KAUR BARU"));
    f->unload();
    EXPECT_EQ(setingan(Setingan::Sekdes), "DARI LUAR");
    EXPECT_EQ(setingan(Setingan::KabagKependudukan), "KAUR BARU");
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

// Two clerks on one office folder: the other program (a connection of its own) changes the head
// of the village and the secretary while this clerk changes the head too. Leaving the form writes
// nothing and tells him; the secretary's box shows the other's name, the head's box keeps his
// typing; closing then writes his head of the village, knowingly, and keeps the other's secretary.
TEST_F(SystemSettings, AFieldChangedElsewhereTooIsToldAndTheTypingKept) {
    auto* menu = forms::get<Menu_Utama>();
    menu->show();
    auto* f = openForm();
    auto other = db::Database::open(office->path(QString::fromUtf8(dbfile::Setting)));
    other->update(QString::fromUtf8(Setingan::Table), {},
                  {{Setingan::KepalaDesa, QStringLiteral("KADES LAIN")}, {Setingan::Sekdes, QStringLiteral("SEKDES LAIN")}});
    f->Text8->setText(QStringLiteral("KADES BARU"));
    menu->activate();
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().text, QStringLiteral("Maaf, seting tidak tersimpan:\n") + common::BoundRow::collisionText());
    EXPECT_EQ(boxes->last().title, "Kesalahan");
    EXPECT_EQ(setingan(Setingan::KepalaDesa), "KADES LAIN");
    EXPECT_EQ(setingan(Setingan::Sekdes), "SEKDES LAIN");
    EXPECT_EQ(f->Text8->text(), "KADES BARU");
    EXPECT_EQ(f->Text9->text(), "SEKDES LAIN");
    EXPECT_EQ(f->Text4->text(), "SUKAMAJU");

    boxes->clear();
    f->activate();
    EXPECT_TRUE(f->unload());
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(setingan(Setingan::KepalaDesa), "KADES BARU");
    EXPECT_EQ(setingan(Setingan::Sekdes), "SEKDES LAIN");
}

TEST_F(SystemSettings, ARegencyWhoseNameStartsAnotherListsOnlyItsOwnDistricts) {
    auto* f = openForm();
    enter(f->l_kprop, QStringLiteral("12"));   // Sumatera Utara: NIAS, NIAS SELATAN, NIAS UTARA ...
    EXPECT_EQ(f->Text1->text(), "SUMATERA UTARA");
    pick(f->Combo4, QStringLiteral("SUMATERA UTARA"));
    EXPECT_EQ(f->l_kprop->text(), "12");
    EXPECT_EQ(f->Combo5->count(), 33) << items(f->Combo5).join(u',').toStdString();
    pick(f->Combo5, QStringLiteral("NIAS"));
    const QStringList nias = items(f->Combo6);
    ASSERT_FALSE(nias.isEmpty());
    auto kec = open(dbfile::Setting);
    for (const QString& d : nias)
        EXPECT_EQ(kec->count(QStringLiteral("Kecamatan"), {{0, db::Op::Eq, QStringLiteral("NIAS") + d}}), 1)
            << d.toStdString();
    pick(f->Combo5, QStringLiteral("NIAS SELATAN"));
    for (const QString& d : items(f->Combo6)) EXPECT_FALSE(nias.contains(d)) << d.toStdString();
}

TEST_F(SystemSettings, TypedCodesFillTheNames) {
    auto* f = openForm();
    enter(f->l_kprop, QStringLiteral("032"));   // compared as a number
    EXPECT_EQ(f->Text1->text(), "JAWA BARAT");
    enter(f->l_kkab, QStringLiteral("73"));
    EXPECT_EQ(f->Text2->text(), "KOTA BANDUNG");
    EXPECT_EQ(f->Combo5->currentText(), "KOTA BANDUNG");
    enter(f->l_kkec, QStringLiteral("01"));
    EXPECT_EQ(f->Text3->text(), "SUKASARI");
    EXPECT_EQ(f->Combo6->currentText(), "SUKASARI");
    ASSERT_GE(f->Combo7->count(), 1);
    enter(f->l_kdes, QStringLiteral("1001"));
    EXPECT_EQ(f->Text4->text(), f->Combo7->currentText());
    EXPECT_FALSE(f->Text4->text().isEmpty());
    enter(f->l_kprop, QStringLiteral("99"));   // no such province: nothing changes
    EXPECT_EQ(f->Text1->text(), "JAWA BARAT");
}

TEST_F(SystemSettings, TermBoxesAreProtected) {
    auto* f = openForm();
    ui::setListIndex(f->Combo1, 2);
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Maaf, Perubahan seting ini terproteksi programer");
    EXPECT_EQ(f->Combo1->currentText(), "Nagari");
    f->unload();
    EXPECT_EQ(open(dbfile::VeziZode)->count(QString::fromUtf8(Isdes::Table)), 5);
}

TEST_F(SystemSettings, ButtonsOpenTheBackupSettingsAndStartTheMenuTool) {
    auto* f = openForm();
    f->Command1_Click();
    ASSERT_NE(forms::find<frm_Setbackupfile>(), nullptr);
    EXPECT_TRUE(forms::find<frm_Setbackupfile>()->isVisible());
    f->Command2_Click();
    ASSERT_FALSE(office->launcher().starts.empty());
    EXPECT_TRUE(office->launcher().starts.back().target.contains(QStringLiteral("Tampilset.dll"),
                                                                Qt::CaseInsensitive));
    EXPECT_EQ(office->launcher().starts.back().style, sys::WindowStyle::Maximized);
}

TEST_F(SystemSettings, MenuItemsGateCodeAndFirstLoginReachTheForms) {
    for (const char* form : {"SET_DefaPddk", "Set_defaultlair", "frm_setsystem", "frm_Setbackupfile"})
        EXPECT_TRUE(menutargets::isWired(QString::fromUtf8(form))) << form;
    EXPECT_TRUE(gate::isWired(QStringLiteral("setsys")));
    gate::find(QStringLiteral("setsys"))->run();
    ASSERT_NE(forms::find<frm_setsystem>(), nullptr);
    forms::unloadAll();
    ASSERT_TRUE(bool(yearlyreset::frmSetsystemOpener()));
    yearlyreset::frmSetsystemOpener()();
    EXPECT_NE(forms::find<frm_setsystem>(), nullptr);
}

// A picture of the form from a fresh office folder, for a person to look at.
TEST_F(SystemSettings, Screenshot) {
    forms::get<Menu_Utama>();   // the region terms come from the main window, as in the program
    auto* f = openForm();
    EXPECT_EQ(f->Combo1->currentText(), forms::find<Menu_Utama>()->panel(14));
    f->resize(f->sizeHint().expandedTo(QSize(680, 600)));
    const QImage shot = f->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    const QString dir = TempOffice::buildDir() + QStringLiteral("/screens");
    QDir().mkpath(dir);
    EXPECT_TRUE(shot.save(dir + QStringLiteral("/frm_setsystem.png")));
}

// No settings row to write into: closing says so and keeps the form open with what was typed.
TEST_F(SystemSettings, WithoutASettingsRowClosingKeepsWhatWasTyped) {
    open(dbfile::Setting)->remove(QString::fromUtf8(Setingan::Table), {});
    auto* f = openForm();
    f->Text8->setText(QStringLiteral("KADES BARU"));
    EXPECT_FALSE(f->unload());
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().text, QStringLiteral("Maaf, seting tidak tersimpan:\nsetting.mdb: tabel Setingan kosong"));
    EXPECT_EQ(forms::find<frm_setsystem>(), f);
    EXPECT_EQ(f->Text8->text(), "KADES BARU");
    EXPECT_EQ(open(dbfile::Setting)->count(QString::fromUtf8(Setingan::Table)), 0);
    // Emptied again, the box holds nothing to keep and the form closes.
    f->Text8->clear();
    EXPECT_TRUE(f->unload());
}

}  // namespace
