#include "tools/wilset/frm_UbahIstilah.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "common/Layouts.h"
#include "common/LayoutsSmall.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/Forms.h"
#include "tools/wilset/Menu_Seting.h"

namespace wilset {
namespace {

const QString kTitle = QStringLiteral("Seting Penyesuaian Istilah");

// VeziZode.dll with the three tables of the terms; an Error naming the file when it is missing.
db::DatabasePtr openTerms() {
    const QString file = sys::mapPath(QString::fromUtf8(dbfile::VeziZode));
    if (!sys::fileExists(file))
        throw db::Error(QStringLiteral("File ") + QString::fromUtf8(dbfile::VeziZode) +
                        QStringLiteral(" tidak ditemukan"));
    auto d = db::Database::open(file);
    d->require(layouts::isdlmDesa());
    d->require(layouts::isdes());
    d->require(layouts::isdus());
    return d;
}

void tell(const std::exception& e) {
    if (!ui::reportIfDamaged(e))
        ui::msgBox(QString::fromStdString(e.what()), ui::Critical, kTitle);
}

QLabel* heading(QWidget* parent, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(255, 255, 0));
    p.setColor(QPalette::WindowText, QColor(255, 0, 0));
    l->setPalette(p);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QLabel* whiteLabel(QWidget* parent, const QString& text) {
    auto* l = new QLabel(text, parent);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(255, 255, 255));
    l->setPalette(p);
    return l;
}

}  // namespace

frm_UbahIstilah::frm_UbahIstilah() {
    setObjectName(QStringLiteral("frm_UbahIstilah"));
    setCaption(kTitle);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 64, 128));
    setPalette(pal);

    // Each box shows the term of its field and holds as much of it as the field.
    auto line = [this](const char* name, bool wide, int field) {
        auto* b = ui::bindField(new QLineEdit(this), layouts::isdlmDesa(), field);
        b->setObjectName(QString::fromLatin1(name));
        if (wide) b->setMinimumWidth(220); else b->setMaximumWidth(90);
        return b;
    };
    auto combo = [this](const char* name, int field) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setMinimumWidth(220);
        return ui::bindField(c, layouts::isdlmDesa(), field);
    };
    using namespace IsdlmDesa;
    tiprop = line("tiprop", true, Propinsi); tsprop = line("tsprop", false, PropinsiSingkat);
    tpprop = line("tpprop", true, Gubernur);
    tikab = line("tikab", true, Kabupaten); tskab = line("tskab", false, KabupatenSingkat);
    tpkab = line("tpkab", true, Bupati);
    tikec = line("tikec", true, Kecamatan); tskec = line("tskec", false, KecamatanSingkat);
    tpkec = line("tpkec", true, Camat);
    tides = combo("tides", Desa); tsdes = line("tsdes", false, DesaSingkat);
    tpdes = line("tpdes", true, KepalaDesa);
    tidus = combo("tidus", Dusun); tsdus = line("tsdus", false, DusunSingkat);
    tpdus = line("tpdus", true, KepalaDusun);

    auto* grid = new QGridLayout;
    int row = 0;
    auto section = [&](const QString& title, QWidget* term, const QString& termLabel,
                       QLineEdit* shortForm, QLineEdit* head) {
        grid->addWidget(heading(this, title), row++, 0, 1, 2);
        grid->addWidget(whiteLabel(this, termLabel), row, 0);
        grid->addWidget(term, row++, 1);
        grid->addWidget(whiteLabel(this, QStringLiteral("disingkat")), row, 0);
        grid->addWidget(shortForm, row++, 1, Qt::AlignLeft);
        grid->addWidget(whiteLabel(this, QStringLiteral("dipimpin oleh")), row, 0);
        grid->addWidget(head, row++, 1);
    };
    section(QStringLiteral("Propinsi"), tiprop, QStringLiteral("Istilah"), tsprop, tpprop);
    section(QStringLiteral("Kabupaten"), tikab, QStringLiteral("Istilah"), tskab, tpkab);
    section(QStringLiteral("Kecamatan"), tikec, QStringLiteral("Istilah"), tskec, tpkec);
    section(QStringLiteral("Wilayah yang di huni oleh sekumpulan penduduk"), tides,
            QStringLiteral("Istilah"), tsdes, tpdes);
    section(QStringLiteral("Wilayah bagian"), tidus, QStringLiteral("Wilayah bagian"), tsdus, tpdus);

    Command2 = new QPushButton(QStringLiteral("Abaikan"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command1 = new QPushButton(QStringLiteral("Simpan"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command2);
    buttons->addStretch();
    buttons->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    setFixedSize(sizeHint());
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

frm_UbahIstilah::~frm_UbahIstilah() = default;

void frm_UbahIstilah::Form_Activate() {
    // The stored terms when the form opens; what the clerk typed since stays when he comes back.
    if (opened_) return;
    opened_ = true;
    try {
        auto d = openTerms();
        // The offered terms afresh, so a second activation does not list them twice.
        tides->clear();
        tidus->clear();
        for (const db::Row& r : d->select(QString::fromUtf8(Isdes::Table)))
            tides->addItem(db::asText(r[Isdes::Istilah]));
        for (const db::Row& r : d->select(QString::fromUtf8(Isdus::Table)))
            tidus->addItem(db::asText(r[Isdus::Istilah]));
        shown_ = d->shownFirst(QString::fromUtf8(IsdlmDesa::Table));
        if (shown_.empty()) return;
        auto t = [&](int pos) { return db::textAt(shown_.values, pos); };
        tpdus->setText(t(IsdlmDesa::KepalaDusun));
        tidus->setEditText(t(IsdlmDesa::Dusun));
        tides->setEditText(t(IsdlmDesa::Desa));
        tpdes->setText(t(IsdlmDesa::KepalaDesa));
        tikec->setText(t(IsdlmDesa::Kecamatan));
        tskec->setText(t(IsdlmDesa::KecamatanSingkat));
        tpkec->setText(t(IsdlmDesa::Camat));
        tikab->setText(t(IsdlmDesa::Kabupaten));
        tskab->setText(t(IsdlmDesa::KabupatenSingkat));
        tpkab->setText(t(IsdlmDesa::Bupati));
        tiprop->setText(t(IsdlmDesa::Propinsi));
        tsprop->setText(t(IsdlmDesa::PropinsiSingkat));
        tpprop->setText(t(IsdlmDesa::Gubernur));
        tsdes->setText(t(IsdlmDesa::DesaSingkat));
        tsdus->setText(t(IsdlmDesa::DusunSingkat));
    } catch (const std::exception& e) {
        tell(e);
    }
}

void frm_UbahIstilah::Command1_Click() {
    try {
        auto d = openTerms();
        shown_ = d->saveShown(QString::fromUtf8(IsdlmDesa::Table), shown_,
                              {{IsdlmDesa::Dusun, tidus->currentText()},
                               {IsdlmDesa::DusunSingkat, tsdus->text()},
                               {IsdlmDesa::KepalaDusun, tpdus->text()},
                               {IsdlmDesa::Desa, tides->currentText()},
                               {IsdlmDesa::DesaSingkat, tsdes->text()},
                               {IsdlmDesa::KepalaDesa, tpdes->text()},
                               {IsdlmDesa::Kecamatan, tikec->text()},
                               {IsdlmDesa::KecamatanSingkat, tskec->text()},
                               {IsdlmDesa::Camat, tpkec->text()},
                               {IsdlmDesa::Kabupaten, tikab->text()},
                               {IsdlmDesa::KabupatenSingkat, tskab->text()},
                               {IsdlmDesa::Bupati, tpkab->text()},
                               {IsdlmDesa::Propinsi, tiprop->text()},
                               {IsdlmDesa::PropinsiSingkat, tsprop->text()},
                               {IsdlmDesa::Gubernur, tpprop->text()}});
    } catch (const std::exception& e) {
        // Nothing stored: the form keeps what was typed; "Abaikan" still goes on.
        if (!ui::reportIfDamaged(e))
            ui::msgBox(db::failureText(QStringLiteral("Istilah tidak tersimpan:\n"), e), ui::Critical, kTitle);
        return;
    }
    tuTup();
}

void frm_UbahIstilah::Command2_Click() { tuTup(); }

void frm_UbahIstilah::tuTup() {
    handedOver_ = true;
    unload();
    forms::get<Menu_Seting>()->show();
}

void frm_UbahIstilah::Form_Unload(int&) {
    // The close box ends the tool: no list is replaced, nothing is started.
    if (!handedOver_) ui::endProgram();
}

}  // namespace wilset
