#include "shell/Menu_Utama.h"

#include <QLabel>
#include <QStatusBar>
#include <QVBoxLayout>

#include "platform/db/Database.h"

namespace {

// Design texts of the status-bar panels; panels 13 to 15 are the default region terms.
QString designPanel(int n) {
    switch (n) {
    case 1: return QStringLiteral("Loading  .....");
    case 13: return QStringLiteral("Dukuh");
    case 14: return QStringLiteral("Desa");
    case 15: return QStringLiteral("Kepala Desa");
    default: return {};
    }
}

// Design captions of the hidden region-terms toolbar: the default region terms.
QString designToolbar4(int n) {
    static const char* const captions[] = {"",          "Ds.",  "Kecamatan", "Kec.",
                                           "Camat",     "Kabupaten", "Kab.", "Propinsi",
                                           "Prop.",     "Kamituwo",  "Bupati"};
    return (n >= 1 && n <= 10) ? QString::fromUtf8(captions[n]) : QString();
}

}  // namespace

struct Menu_Utama::Ui {};

Menu_Utama::Menu_Utama() : ui_(std::make_unique<Ui>()) {
    setObjectName(QStringLiteral("Menu_Utama"));
    setCaption(QStringLiteral("Program Kependudukan"));
    for (int i = 1; i <= 15; ++i) panels_[i] = designPanel(i);
    for (int i = 1; i <= 10; ++i) toolbar4_[i] = designToolbar4(i);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    l_tdes = new QLabel(this);
    l_tdes->setObjectName(QStringLiteral("l_tdes"));
    l_layar1 = new QLabel(this);
    l_layar1->setObjectName(QStringLiteral("l_layar1"));
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    layout->addStretch(1);
    layout->addWidget(StatusBar1);
}

Menu_Utama::~Menu_Utama() = default;

QString Menu_Utama::panel(int n) const {
    return (n >= 1 && n <= 15) ? panels_[n] : QString();
}

void Menu_Utama::setPanel(int n, const QString& text) {
    if (n >= 1 && n <= 15) panels_[n] = text;
}

QString Menu_Utama::toolbar4(int n) const {
    return (n >= 1 && n <= 10) ? toolbar4_[n] : QString();
}

void Menu_Utama::setToolbar4(int n, const QString& caption) {
    if (n >= 1 && n <= 10) toolbar4_[n] = caption;
}

bool Menu_Utama::CARIFILE() { return true; }

void Menu_Utama::Form_Load() {}

void Menu_Utama::Form_Activate() {}

void Menu_Utama::Form_QueryUnload(int& cancel, ui::UnloadMode mode) {}
