#include "register/ResidentMenus.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/ui/DamagedFiles.h"
#include "platform/ui/FormTestScope.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "register/Frm_IsiPenduduk.h"
#include "register/ResidentNik.h"
#include "shell/MenuTargets.h"
#include "register/frm_isipendudukktp.h"
#include "platform/ui/BoundGrid.h"
#include "resb_fixture.h"
#include "shell/Frm_Pasword.h"
#include "shell/Wellcom.h"
#include "support/DiskRefusal.h"
#include "support/TempOffice.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

#include "voter_stand_in.h"

namespace {

class ResidentMenusTest : public OfficeTest {
protected:
    void SetUp() override {
        OfficeTest::SetUp();
        desalog = office->open(dbfile::Desalog);
        setting = office->open(dbfile::Setting);
        resb::emptyTable(*desalog, LogSurat::Table);
        resb::emptyTable(*desalog, LogData::Table);
        f = forms::get<Frm_IsiPenduduk>();
    }
    void log(const char* table, const QVariant& text) {
        std::vector<QVariant> row(5);
        row[LogSurat::Uraian] = text;
        desalog->insert(QString::fromLatin1(table), row);
    }
    QStringList captions(std::initializer_list<QAction*> items) {
        QStringList out;
        for (QAction* a : items) out << a->text();
        return out;
    }

    // A register of two residents born 15 August 1985 and of the women given, NIKs of 16
    // characters with the region prefix 320210.
    db::DatabasePtr nikRegister(std::initializer_list<std::pair<const char*, const char*>> more = {}) {
        auto penduduk = office->open(dbfile::Penduduk);
        resb::emptyTable(*penduduk, Penduduk::Table);
        resb::setSeting(*setting, Setingan::AwalanNIK, "320210");
        resb::setSeting(*setting, Setingan::PanjangNIK, 16);
        resb::addResident(*penduduk, "00002", "3202105508850003", "SITI");
        resb::addResident(*penduduk, "00003", "3202105508850012", "ANI");
        int n = 3;
        for (const auto& [nik, name] : more)
            resb::addResident(*penduduk, QStringLiteral("%1").arg(++n, 5, 10, QLatin1Char('0')), nik, name);
        return penduduk;
    }

    ui::FormTestScope scope;
    db::DatabasePtr desalog, setting;
    Frm_IsiPenduduk* f = nullptr;
};

TEST_F(ResidentMenusTest, RecentLettersNewestFirst) {
    // A new form: the items have no caption until a log fills them.
    log(LogSurat::Table, "surat 1");
    log(LogSurat::Table, "surat 2");
    log(LogSurat::Table, "surat 3");
    residentmenu::RecSurat(*f);
    EXPECT_EQ(captions({f->mnp_rec1a, f->mnp_rec1b, f->mnp_rec1c, f->mnp_rec1d, f->mnp_rec1e}),
              (QStringList{"surat 3", "surat 2", "surat 1", "", ""}));
}

TEST_F(ResidentMenusTest, ChangeLogStopsAtTheFirstRowWithoutText) {
    for (QAction* a : {f->mnp_rec2a, f->mnp_rec2b, f->mnp_rec2c, f->mnp_rec2d, f->mnp_rec2e})
        a->setText("lama");
    log(LogData::Table, "ubah 1");
    log(LogData::Table, QVariant());
    log(LogData::Table, "ubah 3");
    residentmenu::RecData(*f);
    EXPECT_EQ(captions({f->mnp_rec2a, f->mnp_rec2b, f->mnp_rec2c, f->mnp_rec2d, f->mnp_rec2e}),
              (QStringList{"ubah 3", "lama", "lama", "lama", "lama"}));
    // The letter log passes over such a row instead.
    log(LogSurat::Table, "surat 1");
    log(LogSurat::Table, QVariant());
    log(LogSurat::Table, "surat 3");
    f->mnp_rec1b->setText("lama");
    residentmenu::RecSurat(*f);
    EXPECT_EQ(captions({f->mnp_rec1a, f->mnp_rec1b, f->mnp_rec1c}),
              (QStringList{"surat 3", "lama", "surat 1"}));
}

TEST_F(ResidentMenusTest, FamilyCardNumberCorrection) {
    f->txt_nokk->setText("3202-01");
    office->dialogs().pushText("000");
    residentmenu::pnd202_Click(*f);
    EXPECT_EQ(f->txt_nokk->text(), "3202-01");
    EXPECT_EQ(office->dialogs().last().title, "Pembetulan Nomor KK");
    EXPECT_EQ(office->dialogs().last().defaultText, "3202-01");
    office->dialogs().pushText("3202-99");
    residentmenu::pnd202_Click(*f);
    EXPECT_EQ(f->txt_nokk->text(), "3202-99");
    office->dialogs().pushCancel();
    residentmenu::pnd202_Click(*f);
    EXPECT_EQ(f->txt_nokk->text(), "");
}

TEST_F(ResidentMenusTest, NotesNeedAShownResident) {
    f->txt_Induk->setText("000");
    residentmenu::Mpdk700_Click(*f);
    EXPECT_EQ(office->dialogs().last().title, "Kesalahan data kosong");
    EXPECT_EQ(forms::find<Frm_Pasword>(), nullptr);
    f->txt_Induk->setText("00012");
    residentmenu::Mpdk700_Click(*f);
    ASSERT_NE(forms::find<Frm_Pasword>(), nullptr);
    EXPECT_EQ(forms::find<Frm_Pasword>()->l_index->text(), "iCatatan");
}

TEST_F(ResidentMenusTest, NotesDisplaySwitch) {
    resb::setSeting(*setting, Setingan::TampilCatatan, 1);
    residentmenu::Mpdk701_Click(*f);
    EXPECT_EQ(resb::seting(*setting, Setingan::TampilCatatan), "0");
    EXPECT_FALSE(f->Check2->isChecked());
    residentmenu::Mpdk701_Click(*f);
    EXPECT_EQ(resb::seting(*setting, Setingan::TampilCatatan), "1");
    EXPECT_TRUE(f->Check2->isChecked());
}

TEST_F(ResidentMenusTest, ChangeOfUserShowsTheLogin) {
    residentmenu::Mpdk51_Click(*f);
    auto* login = forms::find<Wellcom>();
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(login->isVisible());
}

TEST_F(ResidentMenusTest, OtherCorrectionsAreMadeInTheBoxes) {
    residentmenu::pnd203_Click(*f);
    EXPECT_EQ(office->dialogs().last().text, "Langsung rubah aja pada bagian yang dibetuli");
    EXPECT_EQ(office->dialogs().last().icon, ui::Information);
}

TEST_F(ResidentMenusTest, ItemsOfLaterWindowsStayDisabled) {
    residentmenu::applyAvailability(*f);
    // The archive groups follow their register forms' wiring.
    EXPECT_EQ(f->Mpdk5011->isEnabled(), menutargets::isWired("frm_docpribadi1"));
    EXPECT_EQ(f->Mpdk508->isEnabled(), menutargets::isWired("frm_doclain"));
    menutargets::unwire("frm_doclain");
    residentmenu::applyAvailability(*f);
    EXPECT_FALSE(f->Mpdk508->isEnabled());
    menutargets::reset();
    // The event lists follow their views' wiring.
    EXPECT_EQ(f->Mpdk23->isEnabled(), menutargets::isWired("Frm_lihatkelahiran"));
    EXPECT_EQ(f->Mpdk26->isEnabled(), menutargets::isWired("frm_lihatmati"));
    // The family card view is part of the program.
    EXPECT_TRUE(f->Mpdk202->isEnabled());
    EXPECT_TRUE(f->surkp1->isEnabled());
}

TEST_F(ResidentMenusTest, NikSearchWithSeveralMatchesOpensTheList) {
    auto penduduk = nikRegister();
    f->txt_KTP->setText("550885320210");   // birth part typed first
    residentnik::indekKTP(*f);
    EXPECT_EQ(f->txt_KTP->text(), "320210550885");
    EXPECT_FALSE(f->isEnabled());
    auto* list = forms::find<frm_isipendudukktp>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->l_inde->text(), "penduduk");
    EXPECT_EQ(list->DBGrid1->rowCount(), 2);
    list->Command4_Click();
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(penduduk->count(QString::fromLatin1(TemplateMeninggal::Table)), 0);
}

// Two forms look NIKs up through the one list: each sees only its own candidates, a look-up of
// the second hands the first its form back (its look-up ends), and closing the list enables
// the form that opened it. What another feature does to the scratch table meanwhile changes
// nothing in the list.
TEST_F(ResidentMenusTest, TheNikListServesTheFormThatOpenedItWithItsOwnCandidates) {
    auto penduduk = nikRegister({{"3202100101900001", "BUDI"}, {"3202100101900002", "BAYU"}});
    f->show();
    f->txt_KTP->setText("320210550885");
    residentnik::indekKTP(*f);
    auto* list = forms::find<frm_isipendudukktp>();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(f->isEnabled());
    // Another feature empties the scratch table: the list keeps the resident form's candidates.
    resb::emptyTable(*penduduk, TemplateMeninggal::Table);
    ASSERT_EQ(list->DBGrid1->rowCount(), 2);
    EXPECT_EQ(list->DBGrid1->cellText(1, 2), "ANI");

    // The other form's look-up takes the list over: the resident form is its own again.
    auto* other = forms::get<VoterStandIn>();
    other->show();
    other->lookUp(*penduduk, "320210010190");
    EXPECT_EQ(forms::find<frm_isipendudukktp>(), list);
    EXPECT_TRUE(f->isEnabled());
    EXPECT_FALSE(other->isEnabled());
    ASSERT_EQ(list->DBGrid1->rowCount(), 2);
    EXPECT_EQ(list->DBGrid1->cellText(0, 2), "BUDI");
    list->DBGrid1->setCurrentRowIndex(1);
    list->DBGrid1_Click();
    list->Command5_Click();
    ui::flushDeletedForms();
    EXPECT_EQ(other->seen, QStringList{"3202100101900002"});
    EXPECT_TRUE(other->isEnabled());
    EXPECT_EQ(f->txt_KTP->text(), "320210550885") << "nothing handed to the resident form";

    // The other way round: the resident form's look-up after the other's.
    other->lookUp(*penduduk, "320210010190");
    f->txt_KTP->setText("320210550885");
    residentnik::indekKTP(*f);
    list = forms::find<frm_isipendudukktp>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(other->isEnabled());
    EXPECT_FALSE(f->isEnabled());
    EXPECT_EQ(list->DBGrid1->cellText(0, 2), "SITI");
    list->Command4_Click();
    ui::flushDeletedForms();
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(other->seen, QStringList{"3202100101900002"});
}

// A view-only opening (the death and departure forms) leaves no mark on the next opening.
TEST_F(ResidentMenusTest, AViewOnlyOpeningOfTheNikListDoesNotLastIntoTheNext) {
    auto penduduk = nikRegister();
    nik::writeCandidates(*penduduk, nik::search(*penduduk, "320210550885", 16).candidates);
    auto* list = forms::get<frm_isipendudukktp>();
    QMetaObject::invokeMethod(list, "showFor", Qt::DirectConnection, Q_ARG(QWidget*, nullptr),
                              Q_ARG(QString, QStringLiteral("mati")));
    list->DBGrid1_Click();
    EXPECT_FALSE(list->Command5->isEnabled());
    f->show();
    f->txt_KTP->setText("320210550885");
    residentnik::indekKTP(*f);
    EXPECT_EQ(forms::find<frm_isipendudukktp>(), list);
    list->DBGrid1_Click();
    EXPECT_TRUE(list->Command5->isEnabled());
    list->Command5_Click();
    ui::flushDeletedForms();
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(f->txt_KTP->text(), "3202105508850003");
}

// A register the disk cannot read finds nobody, which is no "nobody": the box is not completed
// with a serial, nothing is looked up, and the clerk is told once why. A list of candidates that
// cannot be written is not shown (it would show another search's): the clerk is told, the form
// stays his.
TEST_F(ResidentMenusTest, ANikSearchThatCannotReadOrWriteCompletesAndListsNothing) {
    auto penduduk = nikRegister();
    struct Case {
        const char* what;
        std::function<void(FailingWrites&)> arm;
        QString why;
    };
    const Case cases[] = {
        {"the register unreadable", [](FailingWrites& d) { d.failReadsOf({QStringLiteral("penduduk.mdb")}); },
         db::Unreadable(QStringLiteral("penduduk.mdb")).message()},
        {"the list refused by a full disk", [](FailingWrites& d) { d.failWrite(1, ENOSPC); }, QStringLiteral("disk penuh")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        office->dialogs().clear();
        ui::forgetReportedDamage();
        f->txt_KTP->setText("320210550885");
        {
            FailingWrites disk;
            c.arm(disk);
            office->dialogs().push(ui::Answer::Ok);
            residentnik::indekKTP(*f);
        }
        const auto& told = office->dialogs().boxes;
        ASSERT_EQ(told.size(), 1u) << office->dialogs().describe().toStdString();
        EXPECT_TRUE(told[0].text.startsWith("Pencarian NIK tidak dapat dilakukan")) << told[0].text.toStdString();
        EXPECT_TRUE(told[0].text.contains(c.why)) << told[0].text.toStdString();
        EXPECT_EQ(f->txt_KTP->text(), "320210550885");
        EXPECT_EQ(forms::find<frm_isipendudukktp>(), nullptr);
        EXPECT_TRUE(f->isEnabled());
        EXPECT_EQ(penduduk->count(QString::fromLatin1(TemplateMeninggal::Table)), 0);
    }
}

TEST_F(ResidentMenusTest, NikSearchWithOneMatchShowsTheResident) {
    auto penduduk = office->open(dbfile::Penduduk);
    resb::emptyTable(*penduduk, Penduduk::Table);
    resb::setSeting(*setting, Setingan::AwalanNIK, "320210");
    resb::setSeting(*setting, Setingan::PanjangNIK, 16);
    resb::addResident(*penduduk, "00002", "3202105508850003", "SITI");
    f->txt_Induk->clear();
    f->txt_KTP->setText("320210550885");
    residentnik::indekKTP(*f);
    EXPECT_EQ(f->txt_KTP->text(), "3202105508850003");
    EXPECT_EQ(f->TXT_NAMA->text(), "SITI");
    EXPECT_EQ(forms::find<frm_isipendudukktp>(), nullptr);
    EXPECT_EQ(penduduk->count(QString::fromLatin1(TemplateMeninggal::Table)), 0);
}

TEST_F(ResidentMenusTest, NikSearchWithoutAPrefixAsksForTheFormat) {
    resb::setSeting(*setting, Setingan::AwalanNIK, QVariant());
    f->txt_KTP->setText("150885");
    residentnik::indekKTP(*f);
    const auto& box = office->dialogs().last();
    EXPECT_EQ(box.title, "PERINGATAN");
    EXPECT_EQ(box.text, "Nomor KTP kode wilayah + tgl + bln + thn \nContoh : 990101150885 lalu Enter");
    EXPECT_EQ(forms::find<frm_isipendudukktp>(), nullptr);
}

}  // namespace
