/*
 * Counts the residents that carry a chosen validation mark, or that carry none, and either tells
 * the number in a message or hands it to the result grid. The first activation fills the mark list
 * from the register and the two report kinds; later activations keep what the boxes hold. A click
 * picks keRja or keRja0 by whether the mark box is empty, and both end in run, which reads the
 * boxes, lets markcount::run do the work and shows the outcome. The main window is minimized while
 * this form is active and maximized again when it unloads.
 */
#include "reports/frm_LAPCHEK.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "common/Layouts.h"
#include "common/MarkCount.h"
#include "common/ResultGrid.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Combo.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/Forms.h"
#include "shell/Menu_Utama.h"

frm_LAPCHEK::frm_LAPCHEK() {
    setObjectName(QStringLiteral("frm_LAPCHEK"));
    setCaption(QStringLiteral("Laporan Validasi"));
    Label6 = new QLabel(QStringLiteral("Kreteria Penandaan Data"), this);
    Label6->setObjectName(QStringLiteral("Label6"));
    tchek = ui::notStored(new QComboBox(this));   // the mark counted
    tchek->setObjectName(QStringLiteral("tchek"));
    ui::prepareCombo(tchek, ui::ComboStyle::Dropdown);
    // The marks are drawn as glyphs of a symbol font, but the box still holds the stored
    // characters, and those are what run passes on as the mark.
    tchek->setFont(QFont(QStringLiteral("Wingdings 2"), 14));
    Label15 = new QLabel(QStringLiteral("Laporan"), this);
    Label15->setObjectName(QStringLiteral("Label15"));
    txt_laporan = ui::notStored(new QComboBox(this));   // the report's title
    txt_laporan->setObjectName(QStringLiteral("txt_laporan"));
    ui::prepareCombo(txt_laporan, ui::ComboStyle::Dropdown);
    Command1 = new QPushButton(QStringLiteral("Hitung"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(QStringLiteral("Menghitung Kreteria yang ditentukan di atas"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    auto* g = new QGridLayout(this);
    g->addWidget(Label6, 0, 0);
    g->addWidget(tchek, 0, 1);
    g->addWidget(Label15, 1, 0);
    g->addWidget(txt_laporan, 1, 1);
    g->addWidget(ProgressBar1, 2, 0, 1, 2);
    g->addWidget(Command1, 3, 1);
    resize(420, 170);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

frm_LAPCHEK::~frm_LAPCHEK() = default;

// Looked up on each call and null when the main window is not there, so callers test the result.
Menu_Utama* frm_LAPCHEK::menu() const { return forms::find<Menu_Utama>(); }

void frm_LAPCHEK::Form_Activate() {
    if (Menu_Utama* m = menu()) m->setFormState(ui::WindowState::Minimized);
    // The marks and the report kind when the form opens; a mark typed and a kind chosen since
    // stay when the clerk comes back.
    if (opened_) return;
    // Set before the register is read: a failed read is reported once and not tried again at the
    // next activation.
    opened_ = true;
    // The marks of the register, each once, in the order first met; kept in memory.
    QStringList marks;
    try {
        auto pdd = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Penduduk)));
        // The column name comes from the opened table and is quoted, because it goes into the
        // statement as text and not as a bound value.
        const QString f = db::quotedName(pdd->field(QString::fromUtf8(Penduduk::Table),
                                                    Penduduk::TandaCek).name);
        // Grouping yields one row per mark and MIN(rowid) sorts by its first resident: marks B, A,
        // B in rows 1, 2, 3 give B, then A.
        for (const auto& r : pdd->query(
                 QStringLiteral("SELECT %1 FROM %2 WHERE %1 IS NOT NULL AND %1 <> '' GROUP BY %1 "
                                "ORDER BY MIN(rowid)")
                     .arg(f, db::quotedName(QString::fromUtf8(Penduduk::Table)))))
            marks << db::asText(r[0]);
    } catch (const std::exception& e) {
        ui::reportIfDamaged(e);
    }
    ui::setComboItems(tchek, marks);
    tchek->setEditText(QString());
    ui::setComboItems(txt_laporan, {QStringLiteral("Global"), QStringLiteral("Rinci")});
    ui::setListIndex(txt_laporan, 1);
}

void frm_LAPCHEK::Form_Unload(int&) {
    if (Menu_Utama* m = menu()) m->setFormState(ui::WindowState::Maximized);
}

void frm_LAPCHEK::Command1_Click() {
    // Only a truly empty text counts as no mark; a blank typed into the box is a mark and goes to
    // keRja.
    if (tchek->currentText().isEmpty()) keRja0();
    else keRja();
}

void frm_LAPCHEK::keRja() { run(false); }
void frm_LAPCHEK::keRja0() { run(true); }

void frm_LAPCHEK::run(bool withoutMark) {
    // The comparison is exact, so any text other than "Rinci" gives the plain total.
    const bool rinci = txt_laporan->currentText() == QLatin1String("Rinci");
    markcount::Selection sel;
    sel.withoutMark = withoutMark;
    sel.mark = tchek->currentText();
    ProgressBar1->setValue(0);
    // Declared outside the try block because it is used after both databases have been let go at
    // the block's end.
    markcount::Result result;
    try {
        auto pdd = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Penduduk)));
        auto set = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Setting)));
        ProgressBar1->setValue(50);
        result = markcount::run(*pdd, *set, sys::mapPath(QString::fromUtf8(dbfile::PendudukPrn)),
                                sel, rinci);
        ProgressBar1->setValue(100);
    } catch (const std::exception& e) {
        // Nothing was written: no number is told and no list is shown.
        ProgressBar1->setValue(0);
        // reportIfDamaged answers whether it has told the clerk itself; the general message
        // follows only when it has not, so one failure gives one message.
        if (!ui::reportIfDamaged(e))
            ui::msgBox(db::failureText({QStringLiteral("Laporan tidak dapat dibuat: ")}, e), ui::Critical,
                       QStringLiteral("Pemberitahuan"));
        return;
    }
    if (!rinci) {
        QString text = QStringLiteral("Data diketemu sebanyak ") +
                       text::formatNumber(double(result.count), QStringLiteral("#,#")) +
                       QStringLiteral(" orang");
        if (withoutMark) text += QStringLiteral("\r\nApa pingin menampilkan laporan?");
        ui::msgBox(text, ui::Exclamation, QStringLiteral("Pemberitahuan"));
        ProgressBar1->setValue(0);
        // The form stays open after a total, ready for another mark.
        return;
    }
    ProgressBar1->setValue(0);
    // All that the grid needs is put into locals before unload, and no member is touched after it.
    // Unloading first also lets Form_Unload restore the main window before the grid appears.
    resultgrid::HandOver h;
    h.count = result.count;
    h.criteria = QStringLiteral("Data berdasarkan chek validasi ") + (withoutMark ? QString() : sel.mark);
    unload();
    resultgrid::show(h);
}
