#include "register/Frm_cari.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "common/Layouts.h"
#include "common/WordSearch.h"
#include "common/WorkRows.h"
#include "platform/ui/BoundGrid.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keys.h"
#include "register/Agi.h"
#include "register/Frm_IsiPenduduk.h"
#include "register/frm_Caricepat.h"
#include "shell/ExportTerms.h"
#include "shell/Menu_Utama.h"
#include "shell/ProgramLog.h"
#include "common/Tunggu_Sebentar.h"

namespace P = Penduduk;

namespace {

const char kLihatPerKK[] = "Lihat PerKK";

Frm_cari::BrowserOpener& browserOpener() {
    static Frm_cari::BrowserOpener opener;
    return opener;
}

std::function<bool()>& browserIsOpen() {
    static std::function<bool()> isOpen;
    return isOpen;
}

std::vector<ui::GridColumn> gridColumns() {
    const struct { const char* caption; int field; } cols[] = {
        {"INDUK", 1}, {"NO KTP", 2}, {"NO KK", 3}, {"No Urut KK", 4}, {"Gelar Depan", 6},
        {"NAMA", 5}, {"Gelar belakang", 7}, {"Tempat Lahir", 8}, {"Tanggal Lahir", 9},
        {"No. Akte Kelahiran", 12}, {"Kelamin", 10}, {"Gol.Darah", 11}, {"Agama", 13},
        {"Status", 14}, {"No.Surat Status", 15}, {"Alamat", 16}, {"RT", 17}, {"RW", 18},
        {"Dukuh", 19}, {"Desa", 20}, {"Kecamatan", 21}, {"Propinsi", 23}, {"Kode POS", 24},
        {"Pendidikan", 25}, {"Tempat Didik", 26}, {"Pekerjaan", 27}, {"Tempat Kerja", 28},
        {"Suku", 30}, {"Kewarganegaraan", 29}, {"No. SBKRI", 31}, {"SK Ganti Nama", 32},
        {"NAMA LAMA", 33}, {"NO SKPPT", 34}, {"No.Induk Org.Asing", 35},
        {"Kelainan Khusus", 37}, {"Keberadaan", 38}, {"Tempat Tinggal", 39},
        {"Nama Ayah", 40}, {"NIK AYAH", 41}, {"KTP Ayah", 42}, {"Alamat Ayah", 43},
        {"Nama Ibu", 44}, {"NIK IBU", 45}, {"KTP Ibu", 46}, {"Alamat Ibu", 47},
        {"Posisi di KK", 48}, {"Folder Photo", 49}, {"File Photo", 50}, {"user", 53},
        {"Tgl Rekam", 51}, {"jam rekam", 52},
    };
    // The columns that hold numbers of 16 digits, names and addresses get room for them; the
    // others keep the grid's default width.
    const std::pair<int, int> wide[] = {
        {P::NoInduk, 8},  {P::KTP, 18},        {P::NoKK, 18},        {P::GelarBelakang, 13},
        {P::Nama, 28},    {P::TempatLahir, 14}, {P::Alamat, 22},     {P::NamaLama, 20},
        {P::NamaBapak, 24}, {P::NoIndukBapak, 18}, {P::NoKTPBapak, 18}, {P::AlamatBapak, 26},
        {P::NamaIbu, 24}, {P::NoIndukIbu, 18},  {P::NIKIbu, 18},     {P::AlamatIbu, 26},
    };
    std::vector<ui::GridColumn> out;
    for (const auto& c : cols) {
        ui::GridColumn col{c.field, QString::fromUtf8(c.caption)};
        for (const auto& [field, chars] : wide)
            if (field == c.field) col.width = ui::widthForChars(chars);
        out.push_back(col);
    }
    return out;
}

common::ListParams params() {
    common::ListParams p;
    p.databaseFile = QString::fromLatin1(dbfile::Penduduk);
    p.table = QString::fromLatin1(P::Table);
    p.columns = gridColumns();
    p.fieldCount = P::FieldCount;
    return p;
}

}  // namespace

Frm_cari::Frm_cari() : common::SearchableList(params()) {
    setObjectName(QStringLiteral("Frm_cari"));
    l_index = new QLabel(this);
    l_index->setObjectName(QStringLiteral("l_index"));
    l_index->hide();
    Masuk = new QPushButton(this);
    Masuk->setObjectName(QStringLiteral("Masuk"));
    Masuk->setMinimumSize(170, 54);
    Command3 = new QPushButton(QStringLiteral("Cari Kata"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    ProgressBar2 = new QProgressBar(this);
    ProgressBar2->setObjectName(QStringLiteral("ProgressBar2"));
    ProgressBar2->setRange(0, 100);
    ProgressBar2->setValue(0);
    // From the left: "Cari Kata", find-next, hand-over, ..., "Transfer Excel", "Keluar".
    buttonRow()->insertWidget(0, Command3);
    buttonRow()->insertWidget(2, Masuk);
    buttonRow()->insertWidget(4, ProgressBar2);

    connect(Masuk, &QPushButton::clicked, this, [this] { Masuk_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { DBGrid1_DblClick(); });
    ui::KeyHandlers::of(DBGrid1)->onKeyPress([this](QChar& ch) {
        if (ch == QLatin1Char('\t')) return;   // Tab moves on, it types nothing
        ch = QChar(0);
        DBGrid1_KeyPress();
    });
}

Frm_cari::~Frm_cari() = default;

void Frm_cari::setBrowserOpener(BrowserOpener opener, std::function<bool()> isOpen) {
    browserOpener() = std::move(opener);
    browserIsOpen() = std::move(isOpen);
}

void Frm_cari::Form_Load() {
    common::SearchableList::Form_Load();
}

// ---- activation

void Frm_cari::Form_Activate() {
    // The two search windows are never open together.
    if (auto* quick = forms::find<frm_Caricepat>()) quick->unload();
    setCaption(QStringLiteral("Mencari data Penduduk pada Program Kependudukan oleh PAMULO Versi ") +
               QStringLiteral("%1.%2.%3")
                   .arg(programlog::kVersionMajor)
                   .arg(programlog::kVersionMinor)
                   .arg(programlog::kVersionRevision));
    // The plain search keeps its caption at every activation, not only at the first.
    if (l_index->text().isEmpty() || l_index->text() == QLatin1String(kLihatPerKK)) {
        l_index->setText(QString::fromLatin1(kLihatPerKK));
        Masuk->setText(QStringLiteral("Melihat Rincian KK"));
    } else {
        Masuk->setText(QStringLiteral("Memasukkan ke \n") + l_index->text());
    }
    fillChooser();
    selectDefaultColumn();
}

// ---- grid events

void Frm_cari::DBGrid1_DblClick() {
    if (!hasCurrent()) return;
    const QString induk = dt_penduduk()->text(P::NoInduk);
    if (l_index->text() == QLatin1String(kLihatPerKK)) {
        Frm_IsiPenduduk* f = forms::get<Frm_IsiPenduduk>();
        f->show();
        f->txt_Induk->setText(induk);
        f->txt_KTP->setText(setingText(Setingan::AwalanNIK));
        f->Proses();
        unload();
        return;
    }
    // In a picker mode a double-click only marks the row.
    dt_posisiTag = induk;
    setMarquee(6);
}

// Style 6 shows the marked row as a cell being edited: white, framed, not highlighted, so
// the user sees that the double-click took the row without handing it over.
void Frm_cari::setMarquee(int style) {
    if (style == marqueeStyle) return;
    marqueeStyle = style;
    DBGrid1->setStyleSheet(
        style == 6 ? QStringLiteral("QTableView::item:selected { background: white; color: black;"
                                    " border-top: 2px solid black; border-bottom: 2px solid black; }")
                   : QString());
}

void Frm_cari::DBGrid1_KeyPress() { Agi(); }

// ---- find-next question

common::SearchableList::NextAnswer Frm_cari::askNext(const QString& prefix) {
    const QString crlf = QStringLiteral("\r\n");
    const ui::Answer a = ui::msgBox(
        QStringLiteral("Ingin lihat ") + Combo1->currentText() +
            QStringLiteral(" berikutnya dgn huruf depan ") + prefix + crlf +
            ui::explainButtons({{ui::Answer::Yes, QStringLiteral("Cari lagi")},
                                {ui::Answer::No, QStringLiteral("Masukkan ke Rincian Penduduk")},
                                {ui::Answer::Cancel, QStringLiteral("Batal lanjut")}}),
        ui::YesNoCancel | ui::Information, QStringLiteral("Pertanyaan"));
    if (a == ui::Answer::Yes) return NextAnswer::Next;
    if (a == ui::Answer::No) return NextAnswer::HandOver;
    return NextAnswer::Stop;
}

// ---- detail panel (timer)

void Frm_cari::detailRule() {
    db::Recordset* rs = dt_penduduk();
    Image1->clearPicture();
    dt_pendudukTag = QString::number(rs->position());
    navCaption->setText(rs->text(P::NoInduk));
    const QString induk = rs->text(P::NoInduk);
    if (dt_posisiTag != induk) dt_posisiTag.clear();
    if (induk != dt_posisiTag) setMarquee(4);

    showResidentLines(*rs);
    const QDate born = birthDate(*rs);
    l_usia->setText(born.isValid()
                        ? text::format(born, QStringLiteral("dd-mm-yyyy")) + QStringLiteral(" / ") +
                              QString::number(sys::today().year() - born.year()) +
                              QStringLiteral(" Tahun")
                        : QString());
    l_agama->setText(rs->text(P::NoKK));
}

void Frm_cari::noCurrentRow() {
    dt_pendudukTag = QStringLiteral("-1");
    setMarquee(4);
    showPhoto({}, {});
}

// ---- hand-over

void Frm_cari::Agi() {
    if (!hasCurrent()) {
        // Nothing is handed over: the caller's boxes keep what they hold.
        ui::msgBox(QStringLiteral("Belum ada data penduduk yang dipilih"), ui::Information,
                   QStringLiteral("Pemberitahuan"));
        return;
    }
    agi::Resident r;
    try {
        r = agi::residentOf(dt_penduduk()->row(), setingan());
    } catch (const db::Error& e) {
        ui::msgBox(e.message(), ui::Critical, QStringLiteral("Pemberitahuan"));
        return;
    }
    if (const agi::Mode* m = agi::find(l_index->text()); m && m->branch) {
        try {
            m->branch(r);
        } catch (const std::exception& e) {
            ui::msgBox(QString::fromUtf8(e.what()), ui::Critical, QStringLiteral("Pemberitahuan"));
        }
    } else if (m) {
        // The form this mode fills is not part of the program yet.
        ui::msgBox(QStringLiteral("Maaf, ") + m->target + QStringLiteral(" belum tersedia"),
                   ui::Information, QStringLiteral("Pemberitahuan"));
    }
    unload();
}

void Frm_cari::closingSteps() {
    if (Command4->text() == QLatin1String("Ke Menu")) {
        if (Menu_Utama* m = forms::find<Menu_Utama>()) m->setFormState(ui::WindowState::Maximized);
    }
    if (const agi::Mode* m = agi::find(l_index->text()); m && m->restore) {
        try {
            m->restore();
        } catch (const std::exception&) {
        }
    }
}

// ---- export of the whole register

void Frm_cari::Command1_Click() {
    forms::get<Tunggu_Sebentar>()->show();
    common::ExportTerms terms = menuterms::exportTerms();
    // The search window titles the province column with the main window's term.
    Menu_Utama* menu = forms::find<Menu_Utama>();
    terms.judulPropinsi = menu ? menu->toolbar4(7) : QString();
    const common::ExportPlan plan = common::registerExportPlan(terms, QStringLiteral("Penduduk"));
    lastExport = exportTable(plan, [this](int percent) {
        Progres1->setValue(percent);
        // Painted at once: the run handles no other event until it ends.
        Progres1->repaint();
    });
    Progres1->setValue(0);
    forms::unload<Tunggu_Sebentar>();
}

// ---- word search into show.mdb

void Frm_cari::Command3_Click() {
    if (!sys::fileExists(QString::fromLatin1(dbfile::Show))) {
        ui::msgBox(QStringLiteral("File ") + QString::fromLatin1(dbfile::Show) +
                       QStringLiteral(" tidak ditemukan: hasil pencarian tidak dapat disimpan"),
                   ui::Critical, QStringLiteral("Cari Kata"));
        return;
    }
    Progres1->setValue(0);
    ProgressBar2->setValue(0);
    const ui::Answer a = ui::msgBox(QStringLiteral("Apakah ingin melihat kata depannya saja?"),
                                    ui::YesNoCancel | ui::Information | ui::DefaultButton1, {});
    if (a == ui::Answer::Yes)
        wordSearch(true);
    else if (a == ui::Answer::No)
        wordSearch(false);
}

void Frm_cari::wordSearch(bool prefixOnly) {
    db::DatabasePtr db = database();
    if (!db) return;
    const QString typed = Txt_cari->text();
    const int n = int(typed.size());
    const int f = searchField();
    const QString mode = l_index->text();
    const QString showPath = sys::mapPath(QString::fromLatin1(dbfile::Show));

    // One pass: every row whose text holds w at position p, in the order of the register.
    // Only show.mdb is written, on a connection of its own, in one transaction; the hits are
    // this program's browser's, beside those another program's search keeps there.
    const common::WordSearch search(db, layouts::penduduk(), f, typed, common::WordSearch::ByRowid);
    int hits = 0;
    try {
        // Hits of a browser that is no longer open are no hits of this search.
        const bool browserOpen = !(browserOpener() && browserIsOpen() && !browserIsOpen()());
        hits = common::appendHits(*common::wordHits(), browserOpen, [&](db::Database& results) {
            int found = 0;
            if (search.searchable() && prefixOnly) {
                found += search.pass(results, 1);
            } else if (search.searchable() && n > 0) {
                const int L = std::max<int>(n, search.longest(f));
                for (int p = 1; p <= L - n + 1; ++p) {
                    found += search.pass(results, p);
                    Progres1->setValue(100);
                    ProgressBar2->setValue(int(100.0f * float(p) / float(L)));
                    ProgressBar2->repaint();
                }
            }
            return found;
        });
    } catch (const db::Error& e) {
        ui::msgBox(db::failureText(QStringLiteral("Pencarian kata gagal, hasil tidak dapat disimpan:\n"), e),
                   ui::Critical, QStringLiteral("Cari Kata"));
        return;
    }
    lastWordHits = hits;

    const bool writeMode = prefixOnly || n > 0;
    if (prefixOnly) unload();
    if (BrowserOpener& open = browserOpener()) {
        open(writeMode ? &mode : nullptr);
    } else {
        ui::msgBox(QStringLiteral("Ditemukan ") + QString::number(hits) + QStringLiteral(" data"),
                   ui::Information, QStringLiteral("Cari Kata"));
        // With no browser to read and then let go of the hits, the count is all the user gets
        // of this run: they go as the browser's closing would, so that runs do not pile up.
        try {
            common::wordHits()->release(db::Database::open(showPath).get());
        } catch (const db::Error&) {
        }
    }
}
