#include "register/ResidentMenus.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include "common/Layouts.h"
#include "common/Numbering.h"
#include "platform/db/Database.h"
#include "platform/sys/Launcher.h"
#include "platform/sys/Paths.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "register/Frm_IsiPenduduk.h"
#include "shell/Frm_Pasword.h"
#include "shell/GateActions.h"
#include "shell/MenuTargets.h"
#include "shell/Wellcom.h"

namespace residentmenu {
namespace {

// Field 2 of the newest rows of a log, newest first (null where the row holds no text).
std::vector<QVariant> newest(db::Database* kept, const char* table, int count) {
    std::vector<QVariant> out;
    db::DatabasePtr opened;
    if (!kept) opened = db::Database::open(sys::mapPath(QString::fromLatin1(dbfile::Desalog)));
    db::Database* d = kept ? kept : opened.get();
    const QString t = QString::fromLatin1(table);
    const QString field = d->field(t, LogSurat::Uraian).name;
    for (const auto& row : d->query(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid DESC LIMIT ?")
                                        .arg(db::quotedName(field), db::quotedName(t)),
                                    {count}))
        out.push_back(row[0]);
    return out;
}

void fill(db::Database* desalog, const char* table, std::initializer_list<QAction*> items,
          bool stopAtFirstGap) {
    std::vector<QVariant> texts;
    try {
        texts = newest(desalog, table, int(items.size()));
    } catch (const std::exception& e) {
        ui::reportIfDamaged(e);
        return;   // an unreadable log changes nothing
    }
    size_t i = 0;
    for (QAction* item : items) {
        if (i >= texts.size()) break;
        const QVariant& v = texts[i++];
        if (v.isNull()) {
            if (stopAtFirstGap) break;
            continue;
        }
        if (item) item->setText(db::asText(v));
    }
}

void connect(QAction* item, Frm_IsiPenduduk& f, void (*handler)(Frm_IsiPenduduk&)) {
    if (!item) return;
    QObject::connect(item, &QAction::triggered, &f, [&f, handler] { handler(f); });
}

// "Melihat data ...": the event list views the resident form opens.
std::vector<std::pair<QAction*, const char*>> eventViews(Frm_IsiPenduduk& f) {
    return {{f.Mpdk23, "Frm_lihatkelahiran"},
            {f.Mpdk24, "frm_lihatPendatang"},
            {f.Mpdk25, "frm_lihatpindah"},
            {f.Mpdk26, "frm_lihatmati"}};
}

// "Pengelompokan Pen&yimpanan Surat": the document register forms of the archive groups.
std::vector<std::pair<QAction*, const char*>> archiveGroups(Frm_IsiPenduduk& f) {
    return {{f.Mpdk5011, "frm_docpribadi1"}, {f.Mpdk5012, "frm_docpribadi2"},
            {f.Mpdk5013, "frm_docpribadi3"}, {f.Mpdk5014, "frm_docpribadi4"},
            {f.Mpdk5015, "frm_docpribadi5"}, {f.Mpdk502, "frm_docund"},
            {f.Mpdk503, "Frm_DocKwitansi"},  {f.Mpdk504, "frm_docusulan"},
            {f.Mpdk505, "Frm_docperdes"},    {f.Mpdk506, "frm_docPerijinan"},
            {f.Mpdk508, "frm_doclain"},      {f.Mpdk50b, "Frm_doccam"}};
}

}  // namespace

void applyAvailability(Frm_IsiPenduduk& f) {
    // The archive groups, once their register forms are part of the program.
    for (const auto& [item, form] : archiveGroups(f))
        if (item) item->setEnabled(menutargets::isWired(QString::fromLatin1(form)));
    if (f.Mpdk52) f.Mpdk52->setEnabled(menutargets::isWired(QStringLiteral("Telpon")));
    // The event lists, once their views are part of the program.
    for (const auto& [item, view] : eventViews(f))
        if (item) item->setEnabled(menutargets::isWired(QString::fromLatin1(view)));
    if (f.Mpdk202) f.Mpdk202->setEnabled(menutargets::isWired(QStringLiteral("Frm_RincianKK")));
    // The identity-card application needs no other window.
    if (f.surkp1) f.surkp1->setEnabled(true);
    if (f.Mpdk700) f.Mpdk700->setEnabled(gate::isWired(QStringLiteral("iCatatan")));
    // The recent items are for reading only.
    for (QAction* a : {f.mnp_rec1a, f.mnp_rec1b, f.mnp_rec1c, f.mnp_rec1d, f.mnp_rec1e,
                       f.mnp_rec2a, f.mnp_rec2b, f.mnp_rec2c, f.mnp_rec2d, f.mnp_rec2e})
        if (a) a->setEnabled(true);
}

namespace {
std::function<void(Frm_IsiPenduduk&)>& letterWiring() {
    static std::function<void(Frm_IsiPenduduk&)> w;
    return w;
}
}  // namespace

void setLetterWiring(std::function<void(Frm_IsiPenduduk&)> wiring) {
    letterWiring() = std::move(wiring);
}

void wire(Frm_IsiPenduduk& f) {
    if (letterWiring()) letterWiring()(f);
    connect(f.Mpdk509, f, Mpdk509_Click);
    if (f.Mpdk509) f.Mpdk509->setEnabled(true);
    connect(f.pnd202, f, pnd202_Click);
    connect(f.pnd203, f, pnd203_Click);
    connect(f.Mpdk700, f, Mpdk700_Click);
    connect(f.Mpdk701, f, Mpdk701_Click);
    connect(f.Mpdk51, f, Mpdk51_Click);
    connect(f.Mpdk52, f, Mpdk52_Click);
    connect(f.Mpdk202, f, lihatKk);
    for (const auto& [item, view] : eventViews(f)) {
        if (!item) continue;
        const QString name = QString::fromLatin1(view);
        QObject::connect(item, &QAction::triggered, &f, [name] { openEventView(name); });
    }
    connect(f.surkp1, f, surkp1_Click);
    for (const auto& [item, form] : archiveGroups(f)) {
        if (!item) continue;
        const QString name = QString::fromLatin1(form);
        QObject::connect(item, &QAction::triggered, &f, [&f, name] { openArchiveGroup(f, name); });
    }
    applyAvailability(f);
}

void openEventView(const QString& view) {
    ui::Form* v = menutargets::get(view);
    if (!v) return;
    v->show();
    if (view == QLatin1String("frm_lihatmati")) {
        // The deaths view hands a deceased over to the death certificate form.
        if (auto* b = v->findChild<QPushButton*>(QStringLiteral("c_masuk"))) b->setEnabled(true);
    } else if (auto* flag = v->findChild<QLabel*>(QStringLiteral("dt_cari"))) {
        flag->setText(QStringLiteral("pdk"));
    }
}

void openArchiveGroup(Frm_IsiPenduduk& f, const QString& form) {
    if (!menutargets::isWired(form)) return;
    // The resident on screen into the merge record first, so that a document opened from the
    // group shows this resident.
    f.IsiDoc();
    if (ui::Form* g = menutargets::get(form)) g->show();
}

void RecSurat(Frm_IsiPenduduk& f, db::Database* desalog) {
    fill(desalog, LogSurat::Table,
         {f.mnp_rec1a, f.mnp_rec1b, f.mnp_rec1c, f.mnp_rec1d, f.mnp_rec1e}, false);
}

void RecData(Frm_IsiPenduduk& f, db::Database* desalog) {
    fill(desalog, LogData::Table,
         {f.mnp_rec2a, f.mnp_rec2b, f.mnp_rec2c, f.mnp_rec2d, f.mnp_rec2e}, true);
}

void pnd202_Click(Frm_IsiPenduduk& f) {
    const QString answer = ui::inputBoxOrCancel(QStringLiteral("Isikan Nomor KK yang baru"),
                                                QStringLiteral("Pembetulan Nomor KK"),
                                                f.txt_nokk->text())
                               .value_or(QString());
    // A number that reads as 0 changes nothing; anything else (a cancel too) is written.
    static const QRegularExpression zero(QStringLiteral("^\\s*0+\\s*$"));
    if (zero.match(answer).hasMatch()) return;
    f.txt_nokk->setText(answer);
}

void Mpdk509_Click(Frm_IsiPenduduk& f) {
    const QString program = QString::fromLatin1(kSuratLainProgram);
    if (!sys::fileExists(program)) {
        ui::msgBox(QStringLiteral("Maaf, File %1 tidak ditemukan").arg(program.toUpper()), ui::OK | ui::Critical);
        return;
    }
    f.IsiDoc();
    sys::Launcher::instance().startProgram(program, {}, sys::WindowStyle::Normal);
}

void pnd203_Click(Frm_IsiPenduduk&) {
    ui::msgBox(QStringLiteral("Langsung rubah aja pada bagian yang dibetuli"), ui::Information);
}

void Mpdk700_Click(Frm_IsiPenduduk& f) {
    if (numbering::leadingValue(f.txt_Induk->text()) == 0) {
        ui::msgBox(QStringLiteral("Mau nulis catatan untuk siapa?\nSilahkan tampilkan data dulu"),
                   ui::Critical, QStringLiteral("Kesalahan data kosong"));
        return;
    }
    auto* gate = forms::get<Frm_Pasword>();
    gate->show();
    gate->l_index->setText(QStringLiteral("iCatatan"));
}

void Mpdk701_Click(Frm_IsiPenduduk& f) {
    // The check mark follows the stored setting (the screen-state tick keeps them equal), so the
    // setting decides: a checkable item has already toggled itself when this runs.
    bool show = true;
    try {
        auto setting = db::Database::open(sys::mapPath(QString::fromLatin1(dbfile::Setting)));
        const QString t = QString::fromLatin1(Setingan::Table);
        const auto rows = setting->select(t, {}, {}, 1);
        if (!rows.empty()) show = db::asInteger(rows[0][Setingan::TampilCatatan]) == 0;
        setting->update(t, {}, {{Setingan::TampilCatatan, show ? 1 : 0}});
    } catch (const std::exception& e) {
        if (!ui::reportIfDamaged(e))
            ui::msgBox(db::failureText(QStringLiteral("Pilihan penampilan catatan tidak tersimpan:\n"), e),
                       ui::Critical, QStringLiteral("PERINGATAN"));
        show = !(f.Mpdk701 && f.Mpdk701->isChecked());
    }
    // The box shows what was stored (or left as it was): it stores nothing again of its own.
    if (f.Check2) {
        const QSignalBlocker quiet(f.Check2);
        f.Check2->setChecked(show);
    }
    if (f.Mpdk701) f.Mpdk701->setChecked(show);
}

void Mpdk51_Click(Frm_IsiPenduduk&) { forms::get<Wellcom>()->show(); }

void Mpdk52_Click(Frm_IsiPenduduk&) {
    if (ui::Form* telpon = menutargets::get(QStringLiteral("Telpon"))) telpon->show();
}

}  // namespace residentmenu
