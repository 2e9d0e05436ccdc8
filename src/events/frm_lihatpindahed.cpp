#include "events/frm_lihatpindahed.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "common/Layouts.h"
#include "common/LayoutsLookup.h"
#include "common/Numbering.h"
#include "events/EventStep.h"
#include "events/Frm_pindah.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keys.h"
#include "shell/Menu_Utama.h"

using events::step;

namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

// Empties a box (list and text) without running its own cascade.
void empty(QComboBox* box) {
    const QSignalBlocker quiet(box);
    box->clear();
    box->setEditText(QString());
}

}  // namespace

frm_lihatpindahed::frm_lihatpindahed() {
    setObjectName(QStringLiteral("frm_lihatpindahed"));
    setCaption(QStringLiteral("System tidak bisa mengeja"));
    auto label = [this](const char* name, const QString& caption) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(q(name));
        return l;
    };
    auto line = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(q(name));
        return e;
    };
    auto combo = [this](const char* name) {
        auto* c = new QComboBox(this);
        c->setObjectName(q(name));
        ui::prepareCombo(c, ui::ComboStyle::Dropdown);
        return c;
    };
    // The destination goes back into the departure form's boxes, which write the departure row.
    const db::TableLayout& departure = layouts::pindah();
    Label1 = label("Label1", {});
    Label1->setWordWrap(true);
    Label26 = label("Label26", QStringLiteral("Alamat yang dituju"));
    Label22 = label("Label22", QStringLiteral("Dukuh"));
    l_inde = label("l_inde", {});
    l_inde->hide();
    t_neg7 = ui::bindField(line("t_neg7"), departure, Penduduk::NoIndukAsing);
    t_neg7->setText(QStringLiteral("Indonesia"));
    t_prop7 = ui::bindField(combo("t_prop7"), departure, Penduduk::Propinsi);
    t_kab7 = ui::bindField(combo("t_kab7"), departure, Penduduk::Kabupaten);
    t_kec7 = ui::bindField(combo("t_kec7"), departure, Penduduk::Kecamatan);
    ket_desa7 = ui::notStored(combo("ket_desa7"));   // a word of the destination line
    ui::setComboItems(ket_desa7, {QStringLiteral("Ds."), QStringLiteral("Kel.")});
    ket_desa7->setEditText(QStringLiteral("Ds."));
    t_desa7 = ui::bindField(combo("t_desa7"), departure, Penduduk::Desa);
    t_dukuh7 = ui::bindField(combo("t_dukuh7"), departure, Penduduk::Dukuh);
    t_rt7 = ui::bindField(line("t_rt7"), departure, Penduduk::RT);
    t_rw7 = ui::bindField(line("t_rw7"), departure, Penduduk::RW);
    t_al7 = new ui::RichTextBox(this);
    t_al7->setObjectName(QStringLiteral("t_al7"));
    t_al7->setFixedHeight(50);
    t_al7->setTabChangesFocus(true);
    t_pos7an = ui::bindField(line("t_pos7an"), departure, Penduduk::KodePOS);
    Command3 = new QPushButton(QStringLiteral("OK"), this);
    Command3->setObjectName(QStringLiteral("Command3"));

    auto* g = new QGridLayout(this);
    int r = 0;
    g->addWidget(Label1, r++, 0, 1, 4);
    g->addWidget(Label26, r++, 0, 1, 4);
    const auto row = [&](const QString& caption, QWidget* a, QWidget* b = nullptr) {
        g->addWidget(new QLabel(caption, this), r, 0);
        if (b) {
            g->addWidget(a, r, 1);
            g->addWidget(b, r, 2, 1, 2);
        } else {
            g->addWidget(a, r, 1, 1, 3);
        }
        ++r;
    };
    row(QStringLiteral("Negara"), t_neg7);
    row(QStringLiteral("Prop."), t_prop7);
    row(QStringLiteral("Kab."), t_kab7);
    row(QStringLiteral("Kec."), t_kec7);
    row(QString(), ket_desa7, t_desa7);
    g->addWidget(Label22, r, 0);
    g->addWidget(t_dukuh7, r++, 1, 1, 3);
    row(QStringLiteral("RT          RW"), t_rt7, t_rw7);
    row(QStringLiteral("Jalan"), t_al7);
    row(QStringLiteral("Kode pos"), t_pos7an);
    g->addWidget(Command3, r++, 3);
    resize(420, 380);

    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(t_prop7, &QComboBox::editTextChanged, this, [this] { adKab(); });
    ui::onComboClick(t_prop7, [this] { adKab(); });
    connect(t_kab7, &QComboBox::editTextChanged, this, [this] { t_kab7_Change(); });
    ui::onComboClick(t_kab7, [this] { t_kab7_Click(); });
    connect(t_kec7, &QComboBox::editTextChanged, this, [this] { t_kec7_Change(); });
    ui::onComboClick(t_kec7, [this] { t_kec7_Change(); });
    connect(t_desa7, &QComboBox::editTextChanged, this, [this] { t_desa7_Change(); });
    ui::onComboClick(t_desa7, [this] { t_desa7_Change(); });

    // Enter walks the boxes in their order, then to OK.
    QWidget* order[] = {t_neg7, t_prop7, t_kab7, t_kec7, t_desa7, t_dukuh7, t_rt7, t_rw7, t_al7, t_pos7an, Command3};
    for (size_t i = 0; i + 1 < std::size(order); ++i) {
        QWidget* next = order[i + 1];
        const bool street = order[i] == t_al7;
        ui::KeyHandlers::of(order[i])->onKeyPress([next, street](QChar& ch) {
            if (ch != QLatin1Char('\r')) return;
            if (street) ch = QChar();   // one line: Enter moves on
            next->setFocus();
        });
    }
    setEntryOrder(QList<QWidget*>(std::begin(order), std::end(order)));
}

frm_lihatpindahed::~frm_lihatpindahed() = default;

void frm_lihatpindahed::Form_Activate() {
    if (Menu_Utama* m = forms::find<Menu_Utama>()) Label22->setText(m->panel(13));
    // The provinces afresh; a province typed or chosen stays when the clerk comes back, with the
    // regencies it offered.
    step([&] {
        auto st = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Settatik)));
        QStringList names;
        for (const auto& row : st->select(QString::fromUtf8(wilayah::Propinsi::Table)))
            names << db::asText(row[wilayah::Propinsi::Nama]);
        ui::refillCombo(t_prop7, names);
    });
}

void frm_lihatpindahed::fillFrom(QComboBox* box, const char* table, int field,
                                 const std::function<bool(const std::vector<QVariant>&)>& take) {
    empty(box);
    step([&] {
        auto st = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Setting)));
        const QSignalBlocker quiet(box);
        for (const auto& row : st->select(QString::fromUtf8(table)))
            if (take(row.values())) box->addItem(db::asText(row[field]));
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    });
}

// The regencies whose province index code is the place of the chosen province (counted from
// 1; 0 while none is chosen).
void frm_lihatpindahed::adKab() {
    const int place = ui::listIndex(t_prop7) + 1;
    fillFrom(t_kab7, lookup::Kabupaten::Table, lookup::Kabupaten::Nama, [place](const std::vector<QVariant>& r) {
        return numbering::leadingValue(db::asText(r[lookup::Kabupaten::KodePropinsi])) == place;
    });
}

// Typed regency: every district.
void frm_lihatpindahed::t_kab7_Change() {
    fillFrom(t_kec7, lookup::Kecamatan::Table, lookup::Kecamatan::Nama,
             [](const std::vector<QVariant>&) { return true; });
}

// Picked regency: its districts, by the whole regency name (a regency whose name merely begins
// with the picked one is another regency).
void frm_lihatpindahed::t_kab7_Click() {
    const QString kab = t_kab7->currentText();
    fillFrom(t_kec7, lookup::Kecamatan::Table, lookup::Kecamatan::Nama, [kab](const std::vector<QVariant>& r) {
        return db::asText(r[lookup::Kecamatan::NamaKabupaten]) == kab;
    });
}

// The villages of the district, letter case ignored; the village list ties a village to its
// regency and district together, so the district is also found after the regency in the box.
void frm_lihatpindahed::t_kec7_Change() {
    const QString kec = t_kec7->currentText().toUpper();
    const QString kabKec = t_kab7->currentText().toUpper() + kec;
    fillFrom(t_desa7, lookup::Desa::Table, lookup::Desa::Nama, [kec, kabKec](const std::vector<QVariant>& r) {
        const QString tie = db::asText(r[lookup::Desa::KabupatenKecamatan]).toUpper();
        return tie == kec || tie == kabKec;
    });
}

void frm_lihatpindahed::t_desa7_Change() {
    const QString desa = t_desa7->currentText().toUpper();
    fillFrom(t_dukuh7, lookup::Dukuh::Table, lookup::Dukuh::Nama, [desa](const std::vector<QVariant>& r) {
        return db::asText(r[lookup::Dukuh::NamaDesa]).toUpper() == desa;
    });
}

void frm_lihatpindahed::Command3_Click() {
    if (l_inde->text() != QLatin1String("pindah")) return;
    // The stored departure is printed again only from the departure form's reprint mode: a form
    // made anew would hold no departure and the letter would take a number of its own.
    Frm_pindah* f = forms::find<Frm_pindah>();
    if (!f || !f->reprintMode()) {
        ui::msgBox(QStringLiteral("Data pindah yang akan dicetak ulang sudah tidak ada.\r\n"
                                  "Silahkan panggil lagi dari daftar warga pindah."),
                   ui::Critical | ui::OKOnly, QStringLiteral("PERINGATAN"));
        return;
    }
    f->t_neg7->setText(t_neg7->text());
    for (auto [from, to] : {std::pair{t_prop7, f->t_prop7}, {t_kab7, f->t_kab7}, {t_kec7, f->t_kec7},
                            {t_desa7, f->t_desa7}, {t_dukuh7, f->t_dukuh7}}) {
        const QSignalBlocker quiet(to);
        to->setEditText(from->currentText());
    }
    f->t_rt7->setText(t_rt7->text());
    f->t_rw7->setText(t_rw7->text());
    f->t_al7->setText(t_al7->text());
    f->t_pos7an->setText(t_pos7an->text());
    f->isiword();
    unload();
}
