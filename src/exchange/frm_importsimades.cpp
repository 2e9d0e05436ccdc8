/*
 * Transfers the residents of a Simades file into the register, provided the register is empty, and
 * shows how it went. Command1_Click counts the residents first: a filled register sends control to
 * refuse(), which leads to the export, while an empty one goes to simades::run with the path in
 * l_file and the folder in l_folder. The result stays in last_ and decides between closing with a
 * message and listing the verdicts in DBGrid1. l_file must hold the path before the button is
 * pressed.
 */
#include "exchange/frm_importsimades.h"

#include <QHeaderView>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ExportFile.h"
#include "common/Layouts.h"
#include "exchange/SimadesImport.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Dialogs.h"
#include "shell/MenuTargets.h"

frm_importsimades::frm_importsimades() {
    setObjectName(QStringLiteral("frm_importsimades"));
    setCaption(QStringLiteral("Data Simades"));
    Command1 = new QPushButton(QStringLiteral("Masukkan Data"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    l_file = new QLabel(this);
    l_file->setObjectName(QStringLiteral("l_file"));
    l_folder = new QLabel(this);
    l_folder->setObjectName(QStringLiteral("l_folder"));
    l_folder->hide();
    Progres1 = new QProgressBar(this);
    Progres1->setObjectName(QStringLiteral("Progres1"));
    Progres1->setRange(0, 100);
    Progres1->setValue(0);
    DBGrid1 = new ui::BoundGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->horizontalHeader()->setStretchLastSection(true);   // the outcomes read whole
    l_hasil = new QLabel(this);
    l_hasil->setObjectName(QStringLiteral("l_hasil"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(l_file);
    v->addWidget(Command1, 0, Qt::AlignLeft);
    v->addWidget(Progres1);   // as wide as the window less the margins
    v->addWidget(DBGrid1, 1);
    v->addWidget(l_hasil);
    resize(760, 440);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

frm_importsimades::~frm_importsimades() = default;

void frm_importsimades::Form_Activate() { l_folder->setText(sys::programDir()); }

void frm_importsimades::refuse() {
    ui::msgBox(QStringLiteral("Data silahkan dikosongkan terlebih dahulu dengan EKSPORT DATA PENDUDUK"),
               ui::Critical);
    // Nothing after this call touches a member of the form, since the form has been unloaded; the
    // rest works with locals and free functions.
    unload();
    // As the export item of the main menu: an empty export file, then the export window.
    QString why;
    // The export window opens only once the file is prepared. On failure the reason in `why` leads
    // the message and the method ends.
    if (!exportfile::prepare(&why)) {
        ui::msgBox(why + QStringLiteral(": data tidak dieksport"), ui::Critical, QStringLiteral("PENENTUAN"));
        return;
    }
    if (ui::Form* f = menutargets::get(QStringLiteral("frm_exportshow"))) f->show();
}

void frm_importsimades::Command1_Click() {
    db::DatabasePtr penduduk;
    simades::Settings settings;
    try {
        // The pointer is declared outside the try block because the same open register is handed
        // to simades::run further down.
        penduduk = db::Database::open(sys::mapPath(QString::fromLatin1(dbfile::Penduduk)));
        if (penduduk->count(QString::fromLatin1(Penduduk::Table)) > 0) {
            refuse();
            return;
        }
        auto setting = db::Database::open(sys::mapPath(QString::fromLatin1(dbfile::Setting)));
        settings = simades::readSettings(*setting);
    } catch (const db::Error& e) {
        ui::msgBox(db::failureText(QStringLiteral("Data Simades tidak dapat dimasukkan:\n"), e), ui::Critical,
                   QStringLiteral("PERINGATAN"));
        return;
    }
    // Form_Activate fills l_folder. A click that comes before it finds the text empty and falls
    // back to the same program folder.
    const QString base = l_folder->text().isEmpty() ? sys::programDir() : l_folder->text();
    last_ = simades::run(*penduduk, l_file->text(), base, settings, [this](int p) { Progres1->setValue(p); });
    Progres1->setValue(0);
    // Every row in with its pictures: the closing message; otherwise the list stays to be read.
    bool clean = last_.failure.isEmpty() && last_.refused == 0;
    // One other outcome is enough to keep the list open: two rows "Dimasukkan" and a third with
    // another text give false. No rows, no failure and no refusal leave it true.
    for (const importwork::Verdict& v : last_.rows) clean = clean && v.outcome == QLatin1String("Dimasukkan");
    if (clean) {
        unload();
        ui::msgBox(QStringLiteral("Semua data Simades telah selesai ditransfer"), ui::Exclamation,
                   QStringLiteral("PEMBERITAHUAN"));
        return;
    }
    std::vector<std::vector<QVariant>> rows;
    for (const importwork::Verdict& v : last_.rows) rows.push_back({v.number, v.name, v.outcome});
    DBGrid1->bindRows(std::move(rows), {{0, QStringLiteral("Nomor")}, {1, QStringLiteral("Nama")},
                                        {2, QStringLiteral("Hasil")}});
    // A failure replaces the counts in l_hasil, so the label never shows both.
    if (!last_.failure.isEmpty()) {
        l_hasil->setText(db::failureText({QStringLiteral("Tidak ada data yang dimasukkan: ")}, last_.error));
        ui::msgBox(db::failureText({QStringLiteral("Data Simades tidak dimasukkan:\n")}, last_.error), ui::Critical,
                   QStringLiteral("PERINGATAN"));
    } else {
        l_hasil->setText(last_.counts());
    }
}
