// Coming back to an event form (from a picker, the photo dialog, another window) changes nothing
// the clerk typed or chose: the settings' proposals (number prefixes, the village's region,
// postcode, photo folder, citizenship) went into the empty boxes when the form came up and do
// not come again over what stands there.

#include "birth_fixture.h"

#include <QComboBox>
#include <QLineEdit>

#include <functional>

#include "events/Frm_Kelahiran.h"
#include "events/Frm_Meninggal.h"
#include "events/Frm_Pendatang.h"
#include "events/Frm_pindah.h"
#include "events/frm_Kelahiranmati.h"
#include "platform/ui/Combo.h"

namespace {

using birth::BirthForm;

class ComeBack : public BirthForm {
public:
    template <class F>
    ui::Form* admitted() {
        mainMenu();
        auto* f = forms::get<F>();
        f->show();
        f->activate();
        passGate(QStringLiteral("pend123"));
        return f;
    }
};

TEST_F(ComeBack, WhatTheClerkTypedOnAnEventFormStays) {
    struct Case {
        const char* form;
        std::function<ui::Form*(ComeBack&)> open;
    };
    const Case cases[] = {
        {"Frm_Kelahiran", [](ComeBack& t) { return t.admitted<Frm_Kelahiran>(); }},
        {"frm_Kelahiranmati", [](ComeBack& t) { return t.admitted<frm_Kelahiranmati>(); }},
        {"Frm_Meninggal", [](ComeBack& t) { return t.admitted<Frm_Meninggal>(); }},
        {"Frm_Pendatang", [](ComeBack& t) { return t.admitted<Frm_Pendatang>(); }},
        {"Frm_pindah", [](ComeBack& t) { return t.admitted<Frm_pindah>(); }},
    };
    // The boxes, what the clerk puts there (a region typed by hand), and what the settings
    // would propose.
    struct Box {
        const char* name;
        const char* typed;
        bool byHand;
    };
    const Box lines[] = {{"txt_kodepos", "99999", false},       {"txt_folder", "D:\\FOTOLAMA", false},
                         {"txt_ktpbpk", "3202101212800001", false}, {"txt_ktpibu", "3202104512850002", false},
                         {"txt_desa", "MEKARSARI", true},        {"txt_kecamatan", "CIBADAK", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        ui::Form* f = c.open(*this);
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->isEnabled()) << "the gate admitted the form";
        boxes->clear();
        std::vector<std::pair<QLineEdit*, QString>> typed;
        for (const Box& b : lines) {
            auto* e = f->findChild<QLineEdit*>(QString::fromUtf8(b.name));
            if (!e) continue;
            e->setText(QString::fromUtf8(b.typed));
            if (b.byHand) e->setModified(true);   // as typing leaves it
            typed.push_back({e, e->text()});
        }
        EXPECT_GE(typed.size(), 4u);
        auto* warga = f->findChild<QComboBox*>(QStringLiteral("txt_warga"));   // not on a stillbirth
        if (warga) ui::setComboText(warga, QStringLiteral("WNA"));
        awayAndBack(f);
        for (const auto& [e, text] : typed) EXPECT_EQ(e->text(), text) << e->objectName().toStdString();
        if (warga) {
            EXPECT_EQ(warga->currentText(), "WNA");
        }
        EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
        f->unload();
        ui::flushDeletedForms();
    }
}

// A NIK box holding the region prefix alone, as the form proposed it, is no NIK: the birth stores
// the parents without one.
TEST_F(ComeBack, ABareNikPrefixIsStoredAsNoNik) {
    Frm_Kelahiran* f = form();
    fill(f);
    f->txt_ktpbpk->setText(QStringLiteral("320210"));
    f->txt_ktpibu->setText(QStringLiteral("320210"));
    f->Timer1_Timer();
    ASSERT_TRUE(f->Simpan->isEnabled());
    f->Simpan_Click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    const auto all = rows();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(db::asText(all[0][Penduduk::NoKTPBapak]), "");
    EXPECT_EQ(db::asText(all[0][Penduduk::NIKIbu]), "");
    EXPECT_EQ(db::asText(all[0][Penduduk::KTP]), "3202106702260001");
}

}  // namespace
