/*
 * Takes one note about a resident and inserts it as a new row in the notes database. Loading the
 * form disables the resident form and presets the date and time; unloading enables it again, so
 * the two handlers must stay a pair. Simpan_Click() gathers the fields into a row, stores it and,
 * if Check1 is ticked, unloads the form. The resident's boxes cannot be edited here and must be
 * filled by whoever opens the form.
 */
#include "accessories/frm_catatan.h"

#include "accessories/Frm_catatanedit.h"
#include "common/LayoutsAccessories.h"
#include "common/LayoutsPenduduk.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/text/Dates.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/Forms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Looked up at each use instead of kept, so no pointer outlives that form. Callers must test for
// null.
ui::Form* residentForm() { return forms::findNamed("Frm_IsiPenduduk"); }

}  // namespace

// A note stores only the position, for example 4 for "Berurusan dgn Sara". Reordering or inserting
// entries would change the meaning of notes already stored; a new one belongs at the end.
const QStringList& frm_catatan::kreteria() {
    static const QStringList k = {
        QStringLiteral("Berurusan dgn Hukum"),        QStringLiteral("Berurusan dgn Adat Istiadat"),
        QStringLiteral("Berurusan dgn Kepribadian"),  QStringLiteral("Berurusan dgn Tingkah Laku"),
        QStringLiteral("Berurusan dgn Sara"),         QStringLiteral("Berurusan dgn Lainnya"),
    };
    return k;
}

frm_catatan::frm_catatan() {
    setObjectName(QStringLiteral("frm_catatan"));
    setCaption(QStringLiteral("Catatan Khusus"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);

    auto box = [this](const char* name, bool yellow) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromUtf8(name));
        e->setEnabled(false);
        if (yellow) e->setStyleSheet(QStringLiteral("background: rgb(255,255,192)"));
        return e;
    };
    // The resident's number (kept with the note), NIK and name, as the register holds them.
    txt_Induk = ui::bindField(box("txt_Induk", true), layouts::catatan(), Catatan::NoInduk);
    // NIK and name belong to the resident's layout, not the note's. On saving, the NIK goes only
    // into the note's key and the name is not stored.
    txt_KTP = ui::bindField(box("txt_KTP", true), layouts::penduduk(), Penduduk::KTP);
    txt_KTP->setToolTip(QStringLiteral("NIK jangan ada yang sama  (Laki = tgl+bln+thn+index)"
                                       "(perempuan=[tgl+40] +bln+thn+index)"));
    TXT_NAMA = ui::bindField(box("TXT_NAMA", false), layouts::penduduk(), Penduduk::Nama);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems(kreteria());
    // Nothing is chosen at first; a note saved that way stores -1 as its criterion.
    Combo1->setCurrentIndex(-1);
    t_tgl = new ui::DatePicker(this);
    t_tgl->setObjectName(QStringLiteral("t_tgl"));
    t_jam = new QLineEdit(this);
    t_jam->setObjectName(QStringLiteral("t_jam"));
    t_jam->setInputMask(QStringLiteral("99:99:99"));
    ui::bindField(t_jam, layouts::catatan(), Catatan::Jam, 8);   // a time, as its mask takes it
    Txt_catatan = new ui::RichTextBox(this);
    Txt_catatan->setObjectName(QStringLiteral("Txt_catatan"));
    Check1 = new QCheckBox(QStringLiteral("setelah disimpan langsung ditutup"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setChecked(true);
    Simpan = new QPushButton(QStringLiteral("Simpan"), this);
    Simpan->setObjectName(QStringLiteral("Simpan"));
    CAri = new QPushButton(QStringLiteral("Edit Daftar"), this);
    CAri->setObjectName(QStringLiteral("CAri"));

    auto* g = new QGridLayout(this);
    const std::pair<const char*, QWidget*> rows[] = {
        {"No. Induk", txt_Induk},      {"No. KTP   ", txt_KTP},        {"Nama", TXT_NAMA},
        {"Kreteria Catatan", Combo1},  {"Tanggal kejadian", t_tgl},    {"Jam Kejadian", t_jam},
        {"Catatan Khusus", Txt_catatan},
    };
    // After the seven rows r is 7, so Check1 takes row 7 and the buttons row 8, across both
    // columns.
    int r = 0;
    for (const auto& [caption, w] : rows) {
        g->addWidget(new QLabel(QString::fromUtf8(caption), this), r, 0, Qt::AlignTop);
        g->addWidget(w, r, 1);
        ++r;
    }
    g->addWidget(Check1, r++, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Simpan);
    buttons->addWidget(CAri);
    g->addLayout(buttons, r, 0, 1, 2);
    resize(520, 460);

    connect(Simpan, &QPushButton::clicked, this, [this] { Simpan_Click(); });
    connect(CAri, &QPushButton::clicked, this, [this] { CAri_Click(); });
}

frm_catatan::~frm_catatan() = default;

void frm_catatan::Form_Load() {
    if (ui::Form* resident = residentForm()) resident->setEnabled(false);
    // Date and time come from one reading, so they cannot fall on different sides of midnight.
    // Both are only a proposal for when the event happened and can be changed.
    const QDateTime now = sys::now();
    t_jam->setText(text::timeText(now.time()));
    t_tgl->setValue(now.date());
}

// The cancel argument is not used, so this handler never refuses the closing.
void frm_catatan::Form_Unload(int&) {
    if (ui::Form* resident = residentForm()) resident->setEnabled(true);
}

bool frm_catatan::Simpan_Click() {
    // One reading serves the key and the saving date and time, so the three agree. The event's own
    // date and time come from the fields instead.
    const QDateTime now = sys::now();
    // Filled by the layout's field numbers, so the order of the assignments does not matter; a
    // field left out stays an empty QVariant.
    std::vector<QVariant> row(Catatan::FieldCount);
    // The key is date, time to the second, resident's number and NIK joined without separators:
    // number "12" and NIK "345" end it in "12345". Notes for one resident get different keys when
    // saved in different seconds.
    row[Catatan::Kunci] = text::format(now, QStringLiteral("yyyymmdd")) + text::format(now, QStringLiteral("hhnnss")) +
                          txt_Induk->text() + txt_KTP->text();
    row[Catatan::NoInduk] = txt_Induk->text();
    // A date box without a valid date is stored as an empty value.
    row[Catatan::Tanggal] = t_tgl->value().isValid() ? QVariant(t_tgl->value()) : QVariant();
    row[Catatan::Jam] = t_jam->text();
    row[Catatan::Kreteria] = Combo1->currentIndex();
    row[Catatan::Teks] = Txt_catatan->text();
    row[Catatan::TanggalSimpan] = now.date();
    row[Catatan::JamSimpan] = text::timeText(now.time());
    try {
        // Opening, the layout check and the insert share one try block, so a failure in any of
        // them is reported the same way. The check comes first, before anything is written.
        auto d = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Catatan)));
        d->require(layouts::catatan());
        d->insert(QString::fromUtf8(Catatan::Table), row);
    } catch (const std::exception& e) {
        // Nothing was stored: the user sees why and keeps the note.
        ui::msgBox(db::failureText(QStringLiteral("Catatan tidak dapat disimpan:\n"), e),
                   ui::OK | ui::Critical);
        // Leaves before unload(), so the form stays open and Simpan can be pressed again.
        return false;
    }
    // Reached only once the note is stored. Without the tick the form keeps its contents, and
    // another press adds a further note. Nothing of the form is used after unload().
    if (Check1->isChecked()) unload();
    return true;
}

// This form stays loaded, so a note not yet saved is kept. Raising and activating bring the list
// forward if it was already open behind other windows.
void frm_catatan::CAri_Click() {
    auto* list = forms::get<Frm_catatanedit>();
    list->show();
    list->raise();
    list->activate();
}
