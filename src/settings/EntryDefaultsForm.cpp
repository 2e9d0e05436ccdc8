#include "settings/EntryDefaultsForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Layouts.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Timer.h"
#include "settings/EntryDefaults.h"

using entrydefaults::combo;

EntryDefaultsForm::EntryDefaultsForm(const char* name, const QString& caption,
                                     const char* defaultsTable)
    : defaultsTable_(defaultsTable) {
    setObjectName(QString::fromUtf8(name));
    setCaption(caption);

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
}

EntryDefaultsForm::~EntryDefaultsForm() = default;

void EntryDefaultsForm::finishForm(const Column& left, const Column& right) {
    l_kode = new QLabel(QStringLiteral("New"), this);
    l_kode->setObjectName(QStringLiteral("l_kode"));
    l_kode->hide();
    Simpan = new QPushButton(QStringLiteral("Simpan"), this);
    Simpan->setObjectName(QStringLiteral("Simpan"));

    auto* root = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    int row = 0;
    for (const auto& [label, box] : left) {
        entrydefaults::addRow(grid, row++, 0, QString::fromUtf8(label), box);
        labels_.emplace_back(box, QString::fromUtf8(label));
    }
    row = 0;
    for (const auto& [label, box] : right) {
        entrydefaults::addRow(grid, row++, 2, QString::fromUtf8(label), box);
        labels_.emplace_back(box, QString::fromUtf8(label));
    }
    root->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Simpan);
    root->addLayout(buttons);

    connect(Simpan, &QPushButton::clicked, this, [this] { Simpan_Click(); });
    Timer1 = new ui::Timer(this, [this] { Timer1_Timer(); }, 150);
}

void EntryDefaultsForm::Form_Activate() {
    entrydefaults::setMainMenuEnabled(false);
    // A settings file that cannot be read leaves the boxes as they are: the form stays usable.
    try {
        const bool first = l_kode->text() == QLatin1String("New");
        // The stored defaults when the form opens; what the clerk chose since stays when he
        // comes back to it.
        if (!first) return;
        l_kode->setText(QStringLiteral("OK"));
        auto setting = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Setting)));
        fillLists(*setting);
        shown_ = setting->shownFirst(QString::fromUtf8(defaultsTable_));
        if (!shown_.empty()) entrydefaults::apply(shown_.values, defaultBoxes());
        readMore(*setting);
    } catch (const std::exception&) {
    }
}

// A default is a place in its list: a typed text that is no entry of the list would be stored
// as no place at all, and the entry forms would start with an empty box.
bool EntryDefaultsForm::takeEntries() {
    std::vector<QComboBox*> saved;
    for (const entrydefaults::Box& b : defaultBoxes()) saved.push_back(b.box);
    for (QComboBox* b : moreSavedBoxes()) saved.push_back(b);
    for (QComboBox* box : saved) {
        const QString shown = box->currentText();
        if (shown.isEmpty() || ui::listIndex(box) >= 0) continue;
        // The very text of an entry, typed rather than picked, is that entry.
        const int entry = box->findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (entry >= 0) {
            ui::setListIndex(box, entry);
            continue;
        }
        QString label = box->objectName();
        for (const auto& [b, l] : labels_)
            if (b == box) label = l;
        ui::msgBox(QStringLiteral("\"%1\" tidak ada dalam daftar %2.").arg(shown, label) + QStringLiteral("\r\n") +
                       QStringLiteral("Pilih dari daftarnya atau kosongkan isinya; tidak ada yang disimpan."),
                   ui::Exclamation, QStringLiteral("Kesalahan"));
        if (box->isEnabled()) box->setFocus();
        return false;
    }
    return true;
}

void EntryDefaultsForm::Simpan_Click() {
    if (!takeEntries()) return;
    // The defaults row and what the form keeps beside it are written together: the boxes the
    // clerk changed, while their fields hold still what the form showed.
    try {
        auto setting = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Setting)));
        db::Transaction tx(*setting);
        db::ShownRow saved =
            setting->saveShown(QString::fromUtf8(defaultsTable_), shown_, entrydefaults::values(defaultBoxes()));
        saveMore(setting);
        tx.commit();
        shown_ = std::move(saved);
        savedMore();
    } catch (const db::RowChanged& e) {
        ui::msgBox(e.message(), ui::Critical, QStringLiteral("Kesalahan"));   // says itself that nothing was saved
    } catch (const std::exception& e) {
        ui::msgBox(db::failureText(QStringLiteral("Maaf, seting tidak tersimpan:\n"), e), ui::Critical,
                   QStringLiteral("Kesalahan"));
    }
}

void EntryDefaultsForm::Timer1_Timer() {
    setFormState(ui::WindowState::Normal);
    if (!isVisible()) show();
    raise();
}

void EntryDefaultsForm::Form_Unload(int&) { entrydefaults::setMainMenuEnabled(true); }
