// The companion tools' saves in the table of saves on a failing disk (failing_saves.h): the
// region terms with the region lists, and the title look of the main window.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "common/Layouts.h"
#include "common/LayoutsLookup.h"
#include "common/LayoutsRegion.h"
#include "common/LayoutsSmall.h"
#include "failing_saves.h"
#include "platform/sys/Launcher.h"
#include "tools/blangkoktp/frm_formatktp.h"
#include "tools/tampilset/Frm_setmenu1.h"
#include "tools/wilset/Menu_Seting.h"
#include "tools/wilset/frm_UbahIstilah.h"

namespace {

using namespace failingsaves;

// Tables of a file made anew, empty, as the file declares them (with their indexes): quicker
// than deleting the delivered regions row by row at every try.
void emptied(db::Database& d, std::initializer_list<const char*> tables) {
    for (const char* t : tables) {
        const auto sql = d.query(QStringLiteral("SELECT sql FROM sqlite_master WHERE tbl_name = ? AND sql IS NOT NULL "
                                                "ORDER BY type = 'index'"),
                                 {QString::fromUtf8(t)});
        d.exec(QStringLiteral("DROP TABLE %1").arg(db::quotedName(QString::fromUtf8(t))));
        for (const auto& s : sql) d.exec(s[0].toString());
    }
}

// The region terms' tool over small delivered lists and small lists in use.
struct Regions : On<OfficeTest> {
    wilset::frm_UbahIstilah* f = nullptr;
    void lists() {
        auto src = office->open(dbfile::DesaDbsSet);
        emptied(*src, {wilayah::Propinsi::Table, lookup::Kabupaten::Table, lookup::Kecamatan::Table, lookup::Desa::Table});
        emptied(*office->open(dbfile::Setting), {lookup::Kabupaten::Table, lookup::Kecamatan::Table, lookup::Desa::Table});
        src->insert(wilayah::Propinsi::Table, {QStringLiteral("32"), QStringLiteral("JAWA BARAT")});
        src->insert(lookup::Kabupaten::Table, {QStringLiteral("03"), QStringLiteral("32"), QStringLiteral("CIANJUR"),
                                               QStringLiteral("Kabupaten"), QStringLiteral("1"), QStringLiteral("1")});
        for (const char* k : {"CIBEBER", "CUGENANG"})
            src->insert(lookup::Kecamatan::Table, {QStringLiteral("CIANJUR") + k, QString::fromLatin1(k),
                                                   QStringLiteral("CIANJUR")});
        f = forms::get<wilset::frm_UbahIstilah>();
        f->show();
    }
    QString stored() override {
        return dump(*office->open(dbfile::VeziZode), {IsdlmDesa::Table}) +
               dump(*office->open(dbfile::Setting), {lookup::Kabupaten::Table, lookup::Kecamatan::Table, lookup::Desa::Table}) +
               dump(*office->open(dbfile::Settatik), {wilayah::Propinsi::Table});
    }
};

// The terms stored; the region lists replaced after them are a step of their own (the next row).
struct RegionTerms : Regions {
    void prepare() override {
        lists();
        f->tikec->setText(QStringLiteral("Distrik"));
    }
    void press() override { f->Command1->click(); }
    QString stored() override { return dump(*office->open(dbfile::VeziZode), {IsdlmDesa::Table}); }
    bool kept() override { return forms::find<wilset::frm_UbahIstilah>() == f && f->tikec->text() == "Distrik"; }
    QStringList toldOfAFurtherStep() override { return {QStringLiteral("Daftar wilayah tidak dapat diganti")}; }
};

// "Abaikan": the region lists replaced, the terms kept.
struct RegionLists : Regions {
    size_t startsBefore = 0;
    void prepare() override {
        lists();
        startsBefore = office->launcher().starts.size();
    }
    void press() override { f->Command2->click(); }
    // Nothing typed (the terms' form has handed over): the tool ends without starting the main
    // program over lists it did not replace, for the update to be run again.
    bool kept() override {
        const auto& starts = office->launcher().starts;
        for (size_t i = startsBefore; i < starts.size(); ++i)
            if (starts[i].kind == sys::RecordingLauncher::Start::Program) return false;
        return true;
    }
};

// The main window's title look, written as the tool closes.
struct TitleLook : On<OfficeTest> {
    tampilset::Frm_setmenu1* f = nullptr;
    void prepare() override {
        f = forms::get<tampilset::Frm_setmenu1>();
        f->show();
        office->dialogs().pushColor(QColor(255, 0, 0));
        f->Command2->click();
    }
    void press() override { f->close(); }
    QString stored() override { return dump(*office->open(dbfile::DesaST), {DesaTampil::Table}); }
    bool kept() override {
        ui::flushDeletedForms();
        return forms::find<tampilset::Frm_setmenu1>() == f && f->t_bayangan->text() == "255" && !ui::programEnded();
    }
};

// The identity-card blank's form, over the village's officials.
struct KtpBlank : On<OfficeTest> {
    blangkoktp::frm_formatktp* f = nullptr;
    void open() {
        ui::clearProgramEnded();
        office->open(dbfile::Setting)
            ->update(QString::fromUtf8(Setingan::Table), {},
                     {{Setingan::KepalaDesa, QStringLiteral("KADES")}, {Setingan::RTRWdiBlanko, 0},
                      {Setingan::Sekdes, QStringLiteral("SEKDES")}, {Setingan::nipOf(Setingan::Sekdes), QStringLiteral("NIP SEKDES")}});
        f = forms::get<blangkoktp::frm_formatktp>();
        f->show();
        f->activate();
    }
};

// The RT/RW option, stored as it is ticked for the blanks after this one.
struct KtpBlankOption : KtpBlank {
    void prepare() override { open(); }
    void press() override { f->Check1->click(); }
    QString stored() override { return dump(*office->open(dbfile::Setting), {Setingan::Table}); }
    // The blank printed now shows the heads, stored or not.
    bool kept() override { return forms::find<blangkoktp::frm_formatktp>() == f && f->Check1->isChecked(); }
};

// The signer chosen, written into the letters' merge record before the blank is filled.
struct KtpBlankSigner : KtpBlank {
    void prepare() override {
        open();
        f->Combo2->setCurrentIndex(1);
    }
    void press() override { f->keRja(); }
    QString stored() override { return dump(*office->open(dbfile::Keterangan), {OfficeAddressList::Table}); }
    bool kept() override { return forms::find<blangkoktp::frm_formatktp>() == f && f->Combo1->currentText() == "SEKDES"; }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Tools, FailingSave,
                         ::testing::Values(row<RegionTerms>("RegionTerms"), row<RegionLists>("RegionLists"), row<TitleLook>("TitleLook"),
                                           row<KtpBlankOption>("KtpBlankOption"), row<KtpBlankSigner>("KtpBlankSigner")),
                         nameOf);
