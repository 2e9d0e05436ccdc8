#include "events/BirthFormBase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "common/HariPasaran.h"
#include "common/Layouts.h"
#include "common/RwRtLists.h"
#include "events/EventStep.h"
#include "events/OrangTua.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/text/Dates.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "shell/Menu_Utama.h"
#include "shell/MenuTargets.h"

namespace events {

BirthFormBase::~BirthFormBase() = default;

Menu_Utama* BirthFormBase::menu() { return forms::find<Menu_Utama>(); }

void BirthFormBase::Command4_Click() { unload(); }

void BirthFormBase::Form_Unload(int&) {
    if (Menu_Utama* m = menu()) {
        m->setEnabled(true);
        m->setFormState(ui::WindowState::Maximized);
    }
}

// ---------------------------------------------------------------------------------------------
// Data files

namespace {

db::Database* openOnce(db::DatabasePtr& held, const char* file) {
    if (!held) {
        try {
            held = db::Database::open(sys::mapPath(QString::fromUtf8(file)));
        } catch (const db::Error&) {
            return nullptr;
        }
    }
    return held.get();
}

}  // namespace

db::Database* BirthFormBase::penduduk() { return openOnce(penduduk_, dbfile::Penduduk); }

db::Database* BirthFormBase::setting() { return openOnce(setting_, dbfile::Setting); }

std::vector<QVariant> BirthFormBase::setingRow() {
    db::Database* s = setting();
    if (!s) return {};
    try {
        const auto rows = s->select(QString::fromUtf8(Setingan::Table), {}, {}, 1);
        return rows.empty() ? std::vector<QVariant>{} : rows.front();
    } catch (const db::Error&) {
        return {};
    }
}

QString BirthFormBase::seting(int f) { return orangtua::field(setingRow(), f); }

// ---------------------------------------------------------------------------------------------
// Steps alike on both forms

void BirthFormBase::ruDukuh() {
    for (QComboBox* c : {txt_rt, txt_rw}) {
        c->clear();
        c->setEditText(QString());
    }
    step([&] {
        if (db::Database* d = penduduk()) txt_rw->addItems(rwrt::rwOf(*d, txt_dukuh->currentText()));
    });
    if (txt_rw->count() > 0) ui::setListIndex(txt_rw, 0);
    moveFocus(txt_rw);
}

void BirthFormBase::ruRw() {
    txt_rt->clear();
    txt_rt->setEditText(QString());
    step([&] {
        if (db::Database* d = penduduk())
            txt_rt->addItems(rwrt::rtOf(*d, txt_dukuh->currentText(), txt_rw->currentText()));
    });
    if (txt_rt->count() > 0) ui::setListIndex(txt_rt, 0);
    moveFocus(txt_rt);
}

void BirthFormBase::moveFocus(QWidget* target) {
    if (target && target->isEnabled() && target->isVisible()) target->setFocus();
}

void BirthFormBase::openPicker(const QString& mode, QWidget* focusAfter) {
    step([&] {
        ui::Form* picker = menutargets::get(QStringLiteral("Frm_cari"));
        if (!picker) return;
        if (auto* l = picker->findChild<QLabel*>(QStringLiteral("l_index"))) l->setText(mode);
        picker->show();
    });
    moveFocus(focusAfter);
}

void BirthFormBase::parentDateEnter(QLineEdit* box, QWidget* next) {
    const QDate d = text::readDate(box->text());
    if (!d.isValid()) {
        ui::msgBox(QStringLiteral("Maaf, Pengisian Tanggal belum benar"), ui::Critical | ui::OKOnly,
                   QStringLiteral("PERINGATAN !"));
        return;
    }
    box->setText(text::shortDate(d));
    moveFocus(next);
}

void BirthFormBase::showRegionTerms(Menu_Utama* m) {
    if (!m) return;
    Label35->setText(m->panel(13));
    Label31->setText(m->toolbar4(8));
    Label9->setText(m->toolbar4(6));
    Label5->setText(m->toolbar4(3));
    Label37->setText(m->toolbar4(1));
}

void BirthFormBase::showBirthDay() {
    const QDate born = txt_tgllhr->value();
    const QString pasaran = hariPasaran(born);
    l_pasaran->setText(Check1->isChecked() ? pasaran : QString());
    Label50->setText(QStringLiteral("Lahir pada hari\r\n") +
                     text::format(born, QStringLiteral("dddd")) + QLatin1Char(' ') + pasaran +
                     QStringLiteral("\r\n") + text::format(born, QStringLiteral("dd mmmm yyyy")));
}

}  // namespace events
