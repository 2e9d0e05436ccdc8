#include "settings/Set_defaultlair.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Layouts.h"
#include "common/Lists.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Timer.h"
#include "settings/EntryDefaults.h"

using entrydefaults::addRow;
using entrydefaults::combo;

Set_defaultlair::Set_defaultlair() {
    setObjectName(QStringLiteral("Set_defaultlair"));
    setCaption(QStringLiteral("Seting Default Blanko Kelahiran"));

    txt_agama = combo(this, "txt_agama");
    txt_suku = combo(this, "txt_suku");
    txt_tempatlhr = combo(this, "txt_tempatlhr");
    txt_warga = combo(this, "txt_warga");
    txt_dukuh = combo(this, "txt_dukuh");
    txt_status = combo(this, "txt_status");
    txt_pendidikan = combo(this, "txt_pendidikan");
    txt_kelamin = combo(this, "txt_kelamin");
    txt_pekerjaan = combo(this, "txt_pekerjaan");
    txt_darah = combo(this, "txt_darah");
    txt_posisi = combo(this, "txt_posisi");
    c_kelahiran = combo(this, "c_kelahiran");
    txt_anak = combo(this, "txt_anak");
    c_bersalin = combo(this, "c_bersalin");
    c_penolong = combo(this, "c_penolong");
    txt_urutkk = combo(this, "txt_urutkk");
    c_anakke = combo(this, "c_anakke");
    txt_hubpelapor = combo(this, "txt_hubpelapor");

    l_kode = new QLabel(QStringLiteral("New"), this);
    l_kode->setObjectName(QStringLiteral("l_kode"));
    l_kode->hide();
    Simpan = new QPushButton(QStringLiteral("Simpan"), this);
    Simpan->setObjectName(QStringLiteral("Simpan"));

    auto* root = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    const std::pair<const char*, QComboBox*> left[] = {
        {"A g a m a", txt_agama}, {"Suku", txt_suku}, {"Tempat lahir", txt_tempatlhr},
        {"warganegara", txt_warga}, {"Dukuh", txt_dukuh}, {"S t a t u s", txt_status},
        {"Pendidikan", txt_pendidikan}, {"Jenis Kelamin", txt_kelamin},
        {"Pekerjaan", txt_pekerjaan}};
    const std::pair<const char*, QComboBox*> right[] = {
        {"Gol Darah", txt_darah}, {"Posisi dlm Kluarga", txt_posisi},
        {"No Urut dalam KK", txt_urutkk}, {"Kelahiran", c_kelahiran},
        {"lahiran yang ke", c_anakke}, {"Anak  yang ke", txt_anak},
        {"Tempat Bersalin", c_bersalin}, {"Penolong Kelahiran", c_penolong},
        {"Hubungan pelapor", txt_hubpelapor}};
    int row = 0;
    for (const auto& [label, box] : left) addRow(grid, row++, 0, QString::fromUtf8(label), box);
    row = 0;
    for (const auto& [label, box] : right) addRow(grid, row++, 2, QString::fromUtf8(label), box);
    root->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Simpan);
    root->addLayout(buttons);

    connect(Simpan, &QPushButton::clicked, this, [this] { Simpan_Click(); });
    Timer1 = new ui::Timer(this, [this] { Timer1_Timer(); }, 150);
}

Set_defaultlair::~Set_defaultlair() = default;

std::vector<entrydefaults::Box> Set_defaultlair::defaultBoxes() const {
    using namespace SetKelahiran;
    return {{txt_agama, Agama}, {txt_suku, Suku}, {txt_tempatlhr, TempatLahir},
            {txt_warga, Warga}, {txt_dukuh, Dukuh}, {txt_status, Status},
            {txt_pendidikan, Pendidikan}, {txt_kelamin, Kelamin}, {txt_pekerjaan, Pekerjaan},
            {txt_darah, Darah}, {txt_posisi, Posisi}, {c_kelahiran, SetKelahiran::Kelahiran},
            {txt_anak, AnakKe}, {c_bersalin, Bersalin}, {c_penolong, Penolong}};
}

void Set_defaultlair::fillLists() {
    auto setting = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Setting)));
    const db::Database& d = *setting;
    ui::fillCombo(c_penolong, d, lists::lahirPenolong());
    ui::fillCombo(c_bersalin, d, lists::lahirTempat());
    ui::fillCombo(c_kelahiran, d, lists::lahiran());
    ui::fillCombo(txt_tempatlhr, d, lists::kabupaten());
    ui::fillCombo(txt_kelamin, d, lists::jenisKelamin());
    ui::fillCombo(txt_dukuh, d, lists::dukuhOf(entrydefaults::ownVillage()));
    ui::fillCombo(txt_darah, d, lists::golonganDarah());
    ui::fillCombo(txt_pekerjaan, d, lists::pekerjaan());
    ui::fillCombo(txt_status, d, lists::status());
    for (QComboBox* b : {txt_urutkk, c_anakke, txt_anak}) ui::fillCombo(b, d, lists::posisiNomor());
    ui::fillCombo(txt_posisi, d, lists::posisiBayi());   // only the positions of a newborn
    ui::fillCombo(txt_hubpelapor, d, lists::posisi());
    ui::fillCombo(txt_pendidikan, d, lists::sekolah());
    ui::fillCombo(txt_agama, d, lists::agama());
    ui::fillCombo(txt_warga, d, lists::warganegara());
    ui::fillCombo(txt_suku, d, lists::suku());
}

void Set_defaultlair::Form_Activate() {
    entrydefaults::setMainMenuEnabled(false);
    try {
        if (l_kode->text() == QLatin1String("New")) {
            l_kode->setText(QStringLiteral("OK"));
            fillLists();
        }
        auto setting = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Setting)));
        const auto defaults = setting->select(QString::fromUtf8(SetKelahiran::Table), {}, {}, 1);
        if (!defaults.empty()) entrydefaults::apply(defaults.front(), defaultBoxes());
    } catch (const std::exception&) {
    }
}

void Set_defaultlair::Simpan_Click() {
    try {
        auto setting = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Setting)));
        db::Recordset defaults(setting, QString::fromUtf8(SetKelahiran::Table));
        if (defaults.empty()) defaults.addNew();
        else defaults.edit();
        for (const auto& [field, value] : entrydefaults::values(defaultBoxes()))
            defaults.setField(field, value);
        defaults.update();
    } catch (const std::exception& e) {
        ui::msgBox(QString::fromUtf8(e.what()), ui::Critical, QStringLiteral("Kesalahan"));
    }
}

void Set_defaultlair::Timer1_Timer() {
    setFormState(ui::WindowState::Normal);
    if (!isVisible()) show();
    raise();
    c_anakke->setEnabled(true);
    // A kind of birth whose order is fixed leaves no choice of the child's order.
    try {
        auto setting = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Setting)));
        const QString kind = c_kelahiran->currentText();
        for (const auto& row : setting->select(QString::fromUtf8(lookup::Lahiran::Table))) {
            const QVariant& aktif = row[lookup::Lahiran::Aktif];
            if (db::asText(row[lookup::Lahiran::Nama]) == kind && !aktif.isNull() &&
                !aktif.toBool()) {
                c_anakke->setEnabled(false);
                c_anakke->setCurrentIndex(-1);
                c_anakke->setEditText(QString());
            }
        }
    } catch (const std::exception&) {
    }
}

void Set_defaultlair::Form_Unload(int&) { entrydefaults::setMainMenuEnabled(true); }
