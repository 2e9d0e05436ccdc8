/*
 * Lists the rows of the hit set it is given, or of the program's own word searches, and hands the
 * current one to callbacks installed from outside. The picker mode in l_index ties the steps
 * together: activation fills in a default and captions the button from it, Agi passes it on with
 * the row, and closing passes it to the restore callback. Activation and the detail rules all go
 * through readNewHits, which queries again only when the database's change stamp has moved.
 * Closing releases the hits, so a row has to be copied out before the window unloads.
 */
#include "views/Frm_Carikata.h"

#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>

#include "common/Layouts.h"
#include "common/RegisterExport.h"
#include "common/WordSearch.h"
#include "common/WorkRows.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/text/Dates.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Timer.h"
#include "shell/ExportTerms.h"
#include "shell/MenuTargets.h"
#include "shell/ProgramLog.h"
#include "views/FindNextQuestion.h"

namespace P = Penduduk;

namespace {

const char kLihatPerKK[] = "Lihat PerKK";

// One set of callbacks serves every browser. As a function-local static it is built at first use,
// so it can be installed at any point of start-up; a callback never installed stays empty, which
// is why each is tested before it is called.
Frm_Carikata::HandOver& programHandOver() {
    static Frm_Carikata::HandOver h;
    return h;
}

std::vector<ui::GridColumn> gridColumns() {
    // The numbers are field positions in the resident row, while the order of the entries is the
    // order in the grid: field 6, the front title, stands before field 5, the name. A change of
    // the table layout has to be followed here by hand.
    const struct { const char* caption; int field; } cols[] = {
        {"INDUK", 1}, {"NO KTP", 2}, {"NO KK", 3}, {"No Urut KK", 4}, {"Gelar Depan", 6},
        {"NAMA", 5}, {"Gelar belakang", 7}, {"Tempat Lahir", 8}, {"Tanggal Lahir", 9},
        {"Kelamin", 10}, {"Agama", 13}, {"Status", 14}, {"Alamat", 16}, {"RT", 17}, {"RW", 18},
        {"Dukuh", 19}, {"Desa", 20}, {"Pendidikan", 25}, {"Pekerjaan", 27},
        {"Nama Ayah", 40}, {"Nama Ibu", 44}, {"Posisi di KK", 48},
    };
    std::vector<ui::GridColumn> out;
    for (const auto& c : cols) {
        ui::GridColumn col{c.field, QString::fromUtf8(c.caption)};
        if (c.field == P::KTP || c.field == P::NoKK) col.width = ui::widthForChars(18);
        if (c.field == P::Nama) col.width = ui::widthForChars(28);
        out.push_back(col);
    }
    return out;
}

common::ListParams params(const common::WorkRows& hits) {
    common::ListParams p;
    // Restricts the list to the rows of this hit set; other rows of the same table stay out of the
    // grid and so out of the export.
    p.filter = hits.criteria();
    p.caption = QStringLiteral("Hasil Pencarian kata");
    p.databaseFile = QString::fromLatin1(dbfile::Show);
    p.table = QString::fromLatin1(TemplatePenduduk::Table);
    p.columns = gridColumns();
    // A field position used as a count: the list takes the fields before this one and leaves the
    // field itself out.
    p.fieldCount = P::AnakYangKe;   // fields 0-56
    return p;
}

}  // namespace

// The base class is initialised before hits_, so the parameters are read from the pointer while it
// still holds the set; only afterwards is it moved into the member. Without an argument both
// initialisers fall back on the same call, wordHits.
Frm_Carikata::Frm_Carikata(std::shared_ptr<common::WorkRows> hits)
    : common::SearchableList(params(hits ? *hits : *common::wordHits())),
      hits_(hits ? std::move(hits) : common::wordHits()) {
    setObjectName(QStringLiteral("Frm_Carikata"));
    l_index = new QLabel(this);
    l_index->setObjectName(QStringLiteral("l_index"));
    l_index->hide();
    Masuk = new QPushButton(this);
    Masuk->setObjectName(QStringLiteral("Masuk"));
    Masuk->setMinimumSize(170, 54);
    Command3 = new QPushButton(QStringLiteral("Reset / kembali"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    buttonRow()->insertWidget(1, Masuk);
    // The position is looked up after Masuk went in, because that insertion shifts the buttons
    // behind it.
    buttonRow()->insertWidget(buttonRow()->indexOf(Command1), Command3);
    // The labels come from the base class and keep its names, so a name need not match its
    // caption: l_kelamin stands beside "NIK" here, and its click copies what is shown there.
    arrangePanel({{QStringLiteral("Nama"), l_nama},
                  {QStringLiteral("NIK"), l_kelamin},
                  {QStringLiteral("Usia"), l_usia},
                  {QStringLiteral("Agama"), l_agama},
                  {QStringLiteral("Pekerjaan"), l_kerja},
                  {QStringLiteral("Alamat"), l_alamat},
                  {QStringLiteral("Orang tua"), l_ortu}});
    for (QLabel* l : {l_nama, l_kelamin, l_usia}) {
        l->setCursor(Qt::PointingHandCursor);
        l->setToolTip(QStringLiteral("Klik untuk menyalin"));
        // A QLabel has no clicked signal, so the clicks are picked up in eventFilter.
        l->installEventFilter(this);
    }
    connect(Masuk, &QPushButton::clicked, this, [this] { Masuk_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
}

Frm_Carikata::~Frm_Carikata() = default;

void Frm_Carikata::setHandOver(HandOver h) { programHandOver() = std::move(h); }

// ---- activation

void Frm_Carikata::Form_Activate() {
    setCaption(QStringLiteral("Mencari data Penduduk pada Program Kependudukan oleh PAMULO Versi ") +
               QStringLiteral("%1.%2.%3")
                   .arg(programlog::kVersionMajor)
                   .arg(programlog::kVersionMinor)
                   .arg(programlog::kVersionRevision));
    // From here on the mode is never empty, so the caption below, the hand-over and the restore
    // step all see a usable text. The caption is worked out again at each activation and so
    // follows a mode written since the last one.
    if (l_index->text().isEmpty()) l_index->setText(QString::fromLatin1(kLihatPerKK));
    if (l_index->text() == QLatin1String(kLihatPerKK))
        Masuk->setText(QStringLiteral("Melihat Rincian KK"));
    else
        Masuk->setText(QStringLiteral("Memasukkan ke \n") + l_index->text());
    readNewHits();
    fillChooser();
    selectDefaultColumn();
    Txt_cari->setFocus();
}

// Rows appended since the list was read (a word search run while the browser is open) join it.
void Frm_Carikata::readNewHits() {
    db::Recordset* rs = dt_penduduk();
    if (!rs) return;
    try {
        const long long now = database()->changeStamp();
        // The timer comes through here at each tick; an unchanged stamp ends the call before any
        // query. stamp_ starts at -1, below any stamp expected, so the first call reads the rows.
        if (now == stamp_) return;
        stamp_ = now;
        // The position is noted before the requery, which loses it. With row 4 current among 5
        // rows and 3 more appended, the list has 8 and returns to row 4. When no row was current,
        // the grid's own row is taken instead, if it has one.
        const long long pos = rs->hasCurrent() ? rs->position() : -1;
        rs->requery();
        DBGrid1->refresh();
        if (pos >= 0 && pos < rs->recordCount())
            moveTo(pos);
        else if (rs->recordCount() > 0 && pos < 0 && DBGrid1->currentRowIndex() >= 0)
            moveTo(DBGrid1->currentRowIndex());
    } catch (const db::Error&) {
    }
}

// ---- find-next question

common::SearchableList::NextAnswer Frm_Carikata::askNext(const QString& prefix) {
    return views::askFindNext(Combo1->currentText(), prefix) ? NextAnswer::Next : NextAnswer::Stop;
}

// ---- detail panel (timer)

void Frm_Carikata::detailRule() {
    readNewHits();
    db::Recordset* rs = dt_penduduk();
    if (!rs || !rs->hasCurrent()) {
        noCurrentRow();
        return;
    }
    Image1->clearPicture();
    dt_pendudukTag = QString::number(rs->position());
    navCaption->setText(dt_pendudukTag);
    showResidentLines(*rs);
    QDate born;
    const QVariant v = rs->field(P::TanggalLahir);
    // The birth date may arrive as a date or as text, and text is parsed first. The age is the
    // difference of the years alone: born in December 2000 gives 24 throughout 2024. Without a
    // readable date only " Tahun" is shown.
    born = v.typeId() == QMetaType::QDate ? v.toDate() : text::readDate(db::asText(v));
    l_usia->setText((born.isValid() ? QString::number(sys::today().year() - born.year()) : QString()) +
                    QStringLiteral(" Tahun"));
    l_agama->setText(rs->text(P::Agama));
}

void Frm_Carikata::noCurrentRow() {
    // An empty list has to notice new hits too. Coming from detailRule, the stamp is normally
    // stored already and this call returns at once.
    readNewHits();
    dt_pendudukTag = QStringLiteral("-1");
    navCaption->setText(dt_pendudukTag);
    showPhoto({}, {});
}

// ---- clipboard

bool Frm_Carikata::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == l_nama) l_nama_Click();
        else if (watched == l_kelamin) l_kelamin_Click();
        else if (watched == l_usia) l_usia_Click();
    }
    // The event is passed on after the copy, so the base class still handles it and the labels
    // behave as usual.
    return common::SearchableList::eventFilter(watched, event);
}

void Frm_Carikata::l_nama_Click() { QGuiApplication::clipboard()->setText(l_nama->text()); }
void Frm_Carikata::l_kelamin_Click() { QGuiApplication::clipboard()->setText(l_kelamin->text()); }
void Frm_Carikata::l_usia_Click() { QGuiApplication::clipboard()->setText(l_usia->text().left(10)); }

// ---- buttons

void Frm_Carikata::Command3_Click() {
    // Back to the resident search: a new one starts with an empty mode.
    if (ui::Form* f = menutargets::get(QStringLiteral("Frm_cari"))) f->show();
    unload();
}

void Frm_Carikata::Command1_Click() {
    const common::ExportPlan plan =
        common::registerExportPlan(menuterms::exportTerms(), QStringLiteral("Hasil Pencarian"));
    // The callback repaints the bar directly because the export runs inside this click handler,
    // where a queued paint would wait until it ends.
    lastExport = exportTable(plan, [this](int percent) {
        Progres1->setValue(percent);
        Progres1->repaint();
    });
    moveAfterLast();
    Progres1->setValue(0);
}

// ---- hand-over

void Frm_Carikata::Agi() {
    if (!hasCurrent()) {
        // Nothing is handed over: the caller's boxes keep what they hold.
        ui::msgBox(QStringLiteral("Belum ada data penduduk yang dipilih"), ui::Information,
                   QStringLiteral("Pemberitahuan"));
        return;
    }
    const QString mode = l_index->text();
    if (programHandOver().take) {
        std::vector<QVariant> row;
        try {
            // The whole row is copied out first, so the callback does not depend on the recordset.
            // If reading fails, the browser stays open with its mode and hits untouched.
            row = dt_penduduk()->row();
        } catch (const db::Error& e) {
            ui::msgBox(e.message(), ui::Critical, QStringLiteral("Pemberitahuan"));
            return;
        }
        programHandOver().take(mode, row, setingan());
    }
    // The picker is closed only after the row has been taken, and this window goes last, since
    // unloading it runs the closing steps.
    if (programHandOver().closePicker) programHandOver().closePicker();
    unload();
}

// ---- closing

void Frm_Carikata::closingSteps() {
    // The hits shown here go; those of another program's browser stay for it.
    QString failure;
    // A failed deletion is reported but does not stop the closing; the asking form is still
    // restored below.
    hits_->release(database().get(), &failure);
    if (!failure.isEmpty())
        ui::msgBox(QStringLiteral("Hasil pencarian tidak dapat dihapus:\n") + failure, ui::Critical,
                   QStringLiteral("Cari Kata"));
    if (programHandOver().restore) {
        // An exception from the callback is swallowed here so that it cannot break off the
        // closing.
        try {
            programHandOver().restore(l_index->text());
        } catch (const std::exception&) {
        }
    }
}
