#include "tools/tampilset/Frm_setmenu1.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Layouts.h"
#include "common/LayoutsSetting.h"
#include "common/LayoutsSmall.h"
#include "common/TitleLook.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/Forms.h"

namespace tampilset {
namespace {

using titlelook::TwipsPerPixel;
using titlelook::ShadowOffsetTwips;

QLineEdit* box(QWidget* parent, const char* name) {
    auto* b = new QLineEdit(parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QLabel* previewLabel(QWidget* parent, const char* name, const QColor& colour) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont f(QStringLiteral("Bookman Old Style"));
    f.setPointSizeF(36);
    f.setBold(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    return l;
}

QString truth(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

// The top box as a whole number of twips; nothing when it holds no number.
std::optional<int> topOf(const QLineEdit* b) {
    bool ok = false;
    const int v = b->text().trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return v;
}

db::DatabasePtr openLook() {
    const QString file = sys::mapPath(QString::fromUtf8(dbfile::DesaST));
    if (!sys::fileExists(file)) throw db::Error(QStringLiteral("File ") +
                                                QString::fromUtf8(dbfile::DesaST) +
                                                QStringLiteral(" tidak ditemukan"));
    auto d = db::Database::open(file);
    d->require(layouts::desaTampil());
    return d;
}

}  // namespace

Frm_setmenu1::Frm_setmenu1() {
    setObjectName(QStringLiteral("Frm_setmenu1"));
    setCaption(QStringLiteral("Seting Menu Utama"));
    // A tool window: fixed, the close box only, and no entry on the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    label1 = previewLabel(this, "label1", QColor(255, 0, 0));
    layar1 = previewLabel(this, "layar1", QColor(255, 255, 0));
    layar1->lower();   // the shadow under the title, both under the controls

    Command1 = new QPushButton(QStringLiteral("Melihat dan memilih huruf"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Warna Bayangan"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Label4 = new QLabel(QStringLiteral("Batas Atas Letak Tampilan"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    const db::TableLayout& look = layouts::desaTampil();
    t_letak = ui::bindField(box(this, "t_letak"), look, DesaTampil::BatasAtas);
    t_letak->setValidator(new QIntValidator(t_letak));   // field 4 holds a whole number
    t_jenishuruf = ui::bindField(box(this, "t_jenishuruf"), look, DesaTampil::JenisHuruf);
    t_ukuranhuruf = ui::bindField(box(this, "t_ukuranhuruf"), look, DesaTampil::UkuranHuruf);
    t_huruftebal = ui::bindField(box(this, "t_huruftebal"), look, DesaTampil::HurufTebal);
    t_hurufmiring = ui::bindField(box(this, "t_hurufmiring"), look, DesaTampil::HurufMiring);
    t_bayangan = ui::bindField(box(this, "t_bayangan"), look, DesaTampil::WarnaBayangan);
    for (QLineEdit* b : {t_jenishuruf, t_ukuranhuruf, t_huruftebal, t_hurufmiring})
        b->setEnabled(false);
    t_bayangan->setReadOnly(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addStretch();
    auto* values = new QHBoxLayout;
    for (QLineEdit* b : {t_jenishuruf, t_ukuranhuruf, t_huruftebal, t_hurufmiring, t_bayangan}) {
        b->setMaximumWidth(140);
        values->addWidget(b);
    }
    values->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(Label4);
    t_letak->setMaximumWidth(100);
    top->addWidget(t_letak);
    top->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addLayout(top);
    layout->addLayout(values);
    layout->addStretch();
    label1->raise();
    Command1->raise();
    Command2->raise();

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(t_letak, &QLineEdit::textEdited, this, [this] {
        changed_ = true;
        t_letak_KeyUp();
    });
    resize(1024, 700);
}

Frm_setmenu1::~Frm_setmenu1() = default;

void Frm_setmenu1::Form_Load() {
    setFormState(ui::WindowState::Maximized);
    // The bound boxes show the first row.
    try {
        auto d = openLook();
        db::Recordset rs(d, QString::fromUtf8(DesaTampil::Table));
        if (!rs.hasCurrent())
            throw db::Error(QString::fromUtf8(dbfile::DesaST) + QStringLiteral(": tabel Desa kosong"));
        shown_ = d->shownRow(QString::fromUtf8(DesaTampil::Table), rs.currentId());
        t_jenishuruf->setText(rs.text(DesaTampil::JenisHuruf));
        t_ukuranhuruf->setText(rs.text(DesaTampil::UkuranHuruf));
        try {
            t_huruftebal->setText(truth(titlelook::toBool(rs.field(DesaTampil::HurufTebal))));
        } catch (const std::exception&) {
        }
        try {
            t_hurufmiring->setText(truth(titlelook::toBool(rs.field(DesaTampil::HurufMiring))));
        } catch (const std::exception&) {
        }
        t_letak->setText(rs.text(DesaTampil::BatasAtas));
        t_bayangan->setText(rs.text(DesaTampil::WarnaBayangan));
        loaded_ = true;
    } catch (const db::DamagedFile& e) {
        ui::reportIfDamaged(e);
    } catch (const std::exception& e) {
        ui::msgBox(QString::fromStdString(e.what()), ui::Critical, QStringLiteral("Seting Menu Utama"));
    }
}

void Frm_setmenu1::Form_Activate() {
    // 1. The four lines of the village's identity.
    QString title;
    try {
        const QString file = sys::mapPath(QString::fromUtf8(dbfile::Setting));
        if (!sys::fileExists(file)) throw db::Error(QStringLiteral("no settings"));
        db::Recordset rs(db::Database::open(file), QString::fromUtf8(Setingan::Table));
        if (rs.hasCurrent()) {
            title = QStringLiteral("Desa ") + rs.text(Setingan::Desa) + u'\n' +
                    QStringLiteral("Kecamatan ") + rs.text(Setingan::Kecamatan) + u'\n' +
                    QStringLiteral("Kabupaten ") + rs.text(Setingan::Kabupaten) + u'\n' +
                    QStringLiteral("Propinsi ") + rs.text(Setingan::Propinsi);
        }
    } catch (const std::exception& e) {
        ui::reportIfDamaged(e);   // a settings file that cannot be read is told, not shown blank
    }
    label1->setText(title);
    layar1->setText(title);
    // 2.-4. Width, places, font and shadow colour.
    placePreview();
    applyFont();
    bool ok = false;
    const long long colour = t_bayangan->text().trimmed().toLongLong(&ok);
    if (ok) {
        QPalette p = layar1->palette();
        p.setColor(QPalette::WindowText, titlelook::fromWindowsColor(colour));
        layar1->setPalette(p);
    }
}

void Frm_setmenu1::Form_Unload(int& cancel) {
    if (loaded_ && changed_) {
        try {
            std::vector<std::pair<int, QVariant>> boxes = {
                {DesaTampil::JenisHuruf, t_jenishuruf->text()},
                {DesaTampil::UkuranHuruf, t_ukuranhuruf->text()},
                {DesaTampil::HurufTebal, t_huruftebal->text().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0},
                {DesaTampil::HurufMiring, t_hurufmiring->text().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0}};
            // A top box left without a number keeps the stored top.
            if (const auto top = topOf(t_letak)) boxes.emplace_back(DesaTampil::BatasAtas, *top);
            bool ok = false;
            const long long colour = t_bayangan->text().trimmed().toLongLong(&ok);
            if (ok) boxes.emplace_back(DesaTampil::WarnaBayangan, colour);
            shown_ = openLook()->saveShown(QString::fromUtf8(DesaTampil::Table), shown_, boxes);
        } catch (const std::exception& e) {
            if (!ui::reportIfDamaged(e)) {
                // Not stored: the tool stays open with the chosen look, to be closed again.
                ui::msgBox(db::failureText(QStringLiteral("Tampilan menu utama tidak dapat disimpan: "), e),
                           ui::Critical, QStringLiteral("Seting Menu Utama"));
                cancel = 1;
                return;
            }
        }
    }
    ui::endProgram();
}

void Frm_setmenu1::Command1_Click() {
    QFont initial = label1->font();
    const std::optional<QFont> f = ui::chooseFont(initial);
    if (!f || f->family().isEmpty()) return;
    t_ukuranhuruf->setText(QString::number(f->pointSizeF()));
    t_jenishuruf->setText(f->family());
    t_huruftebal->setText(truth(f->bold()));
    t_hurufmiring->setText(truth(f->italic()));
    changed_ = true;
    applyFont();
}

void Frm_setmenu1::Command2_Click() {
    const std::optional<QColor> c = ui::chooseColor(layar1->palette().color(QPalette::WindowText));
    if (!c || !c->isValid()) return;
    const long long number = titlelook::toWindowsColor(*c);
    if (number == 0) return;   // black counts as no choice
    t_bayangan->setText(QString::number(number));
    changed_ = true;
    QPalette p = layar1->palette();
    p.setColor(QPalette::WindowText, *c);
    layar1->setPalette(p);
}

void Frm_setmenu1::t_letak_KeyUp() { placePreview(); }

void Frm_setmenu1::resizeEvent(QResizeEvent* event) {
    ui::Form::resizeEvent(event);
    placePreview();
}

void Frm_setmenu1::placePreview() {
    const int w = width();
    const int h = std::max(label1->sizeHint().height(), 1);
    // A box without a number leaves the preview where it stands.
    const auto top = topOf(t_letak);
    const int titleTop = top ? *top : label1->y() * TwipsPerPixel;
    label1->setGeometry(0, titleTop / TwipsPerPixel, w, h);
    layar1->setGeometry(ShadowOffsetTwips / TwipsPerPixel, (titleTop + ShadowOffsetTwips) / TwipsPerPixel,
                        w, h);
}

void Frm_setmenu1::applyFont() {
    for (QLabel* l : {label1, layar1}) {
        QFont f = l->font();
        if (!t_jenishuruf->text().isEmpty()) f.setFamily(t_jenishuruf->text());
        bool ok = false;
        const double size = t_ukuranhuruf->text().toDouble(&ok);
        if (ok && size > 0) f.setPointSizeF(size);
        f.setBold(t_huruftebal->text().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0);
        f.setItalic(t_hurufmiring->text().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0);
        l->setFont(f);
    }
    placePreview();
}

}  // namespace tampilset
