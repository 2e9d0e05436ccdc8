/*
 * Builds and drives one import preview window that serves two targets, the resident register and
 * the voter register, with target_ picking the file, the columns and the options. Loading opens
 * the work file and the target file and binds the work rows to the upper grid; the first
 * activation may renumber those rows, and a timer keeps the photo in step with the current row.
 * Typing in the search box moves the grid's current row, which the timer then picks up. The
 * transfer releases the grid, hands the work to importwork::transfer, then binds again and fills
 * the lower grid from the result kept in last_. A database that cannot be opened stays a null
 * pointer, so code that uses work_ or target_db_ has to allow for null.
 */
#include "exchange/ImportWindow.h"

#include <QHeaderView>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "common/FormFiles.h"
#include "common/Layouts.h"
#include "common/Numbering.h"
#include "common/PhotoFolder.h"
#include "common/Voters.h"
#include "exchange/frm_importpnddk.h"
#include "platform/sys/Links.h"
#include "platform/sys/Paths.h"
#include "platform/text/Dates.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Timer.h"

namespace {

// The work rows lie under this table name for both targets, so the voter window reads its rows
// through the Penduduk field numbers too.
const QString kTable = QString::fromLatin1(Penduduk::Table);
const QString kCrLf = QStringLiteral("\r\n");

// Columns of the grids: caption and, where it differs, the name of the field it shows. The
// field is found by its name among the register's grid names and bound by position.
struct Column {
    const char* caption;
    // Null means that the caption is itself the field name, as with "RT"; otherwise this name is
    // looked up, as "TEMPAT" is for "Tempat Lahir".
    const char* field;
};

// The order here is the order on the screen. bindWork widens the grid columns 1 and 2 by position,
// here NO KTP and NO KK, so a column put in before them has to be matched there.
const std::vector<Column>& residentColumns() {
    static const std::vector<Column> c = {
        {"INDUK", nullptr}, {"NO KTP", nullptr}, {"NO KK", nullptr}, {"No Urut KK", "NO URUT KK"},
        {"Gelar Depan", "gelar depan"}, {"NAMA", nullptr}, {"Gelar belakang", "GELAR belakang"},
        {"Tempat Lahir", "TEMPAT"}, {"Tanggal Lahir", "tgl lahir"}, {"No. Akte Kelahiran", "AKTE LAHIR"},
        {"Kelamin", "kelamin"}, {"Gol.Darah", "GOL DARAH"}, {"Agama", "AGAMA"}, {"Status", "STATUS"},
        {"No.Surat Status", "NO SURAT STATUS"}, {"Alamat", "ALAMAT"}, {"RT", nullptr}, {"RW", nullptr},
        {"Dukuh", "DUKUH"}, {"Desa", "DESA"}, {"Kecamatan", "KECAMATAN"}, {"Propinsi", "PROPINSI"},
        {"Kode POS", "KODE POS"}, {"Pendidikan", "PENDIDIKAN"}, {"Tempat Didik", "LOKASI DIDIK"},
        {"Pekerjaan", "PEKERJAAN"}, {"Tempat Kerja", "TEMPAT KERJA"}, {"Suku", "SUKU"},
        {"Kewarganegaraan", "WARGA NEGARA"}, {"No. SBKRI", "NO SBKRI"}, {"SK Ganti Nama", "SK GANTI NAMA"},
        {"NAMA LAMA", nullptr}, {"NO SKPPT", nullptr}, {"No.Induk Org.Asing", "NO INDUK ASING"},
        {"Kelainan Khusus", "KELAINAN KHUSUS"}, {"Keberadaan", "KEBERADAAN"}, {"Tempat Tinggal", "TINGGAL"},
        {"Nama Ayah", "NAMA AYAH"}, {"NIK AYAH", nullptr}, {"KTP Ayah", nullptr}, {"Alamat Ayah", nullptr},
        {"Nama Ibu", "NAMA IBU"}, {"NIK IBU", nullptr}, {"KTP Ibu", nullptr}, {"Alamat Ibu", nullptr},
        {"Posisi di KK", "POSISI_DLM_KK"}, {"Folder Photo", nullptr}, {"File Photo", nullptr},
        {"user", nullptr}, {"Tgl Rekam", nullptr}, {"jam rekam", "jam"},
    };
    return c;
}

// The voter window: the polling station first, without the family card and document columns,
// with the age after the birth place.
std::vector<Column> voterColumns() {
    // The voter rows carry the station in the field that a resident row uses for the birth
    // certificate, so the certificate column is left out below. Being first, this column moves
    // INDUK to position 1 and NO KTP to position 2.
    std::vector<Column> out = {{"Tempat tPS", "AKTE LAHIR"}};
    for (const Column& c : residentColumns()) {
        const QString cap = QString::fromLatin1(c.caption);
        // Columns are dropped by their exact caption. Rewording one of these captions in
        // residentColumns without changing it here brings the column back into the voter window.
        if (cap == QLatin1String("NO KK") || cap == QLatin1String("No Urut KK") ||
            cap == QLatin1String("No. Akte Kelahiran") || cap == QLatin1String("No.Surat Status"))
            continue;
        out.push_back(c);
        // Runs after the birth place itself has been added, which puts the age directly to its
        // right.
        if (cap == QLatin1String("Tempat Lahir")) out.push_back({"Usia (dlm Tahun)", "GOL DARAH"});
    }
    return out;
}

// Turns captions into bound positions for bindWork. voterColumns() returns a new vector, but the
// loop's range keeps that temporary alive until the last pass, so the references to its columns
// stay valid.
std::vector<ui::GridColumn> gridColumns(importwork::Target t) {
    std::vector<ui::GridColumn> out;
    for (const Column& c : t == importwork::Target::Voter ? voterColumns() : residentColumns()) {
        const int pos = layouts::gridFieldPosition(QString::fromLatin1(c.field ? c.field : c.caption));
        // A name that the lookup does not know gives a negative position and the column is left
        // out without a message. The columns after it then move one place to the left.
        if (pos >= 0) out.push_back({pos, QString::fromLatin1(c.caption)});
    }
    return out;
}

// The search columns: shown name and field.
const std::pair<const char*, int> kSearch[] = {
    {"Nama", Penduduk::Nama}, {"Nomor Induk", Penduduk::NoInduk},
    {"Nomor KTP", Penduduk::KTP}, {"Nomor KK", Penduduk::NoKK},
};

// Null becomes an empty text, and a date with a time loses its time, so both kinds of date read
// alike in the question to the clerk.
QString shown(const QVariant& v) {
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::QDate) return text::shortDate(v.toDate());
    if (v.typeId() == QMetaType::QDateTime) return text::shortDate(v.toDateTime().date());
    return db::asText(v);
}

// One line of the duplicate question: station, NIK, name, birth place and date.
QString voterLine(const std::vector<QVariant>& r) {
    // Used for the work row and for the stored row alike, so both must hold the full field list in
    // register order; a shorter row would be indexed past its end.
    return QStringLiteral("TPS ") + shown(r[Dpt::TPS]) + QStringLiteral(" yakni ") + shown(r[Penduduk::KTP]) +
           QStringLiteral(" , ") + shown(r[Penduduk::Nama]) + QStringLiteral(" , ") +
           shown(r[Penduduk::TempatLahir]) + QStringLiteral(", ") + shown(r[Penduduk::TanggalLahir]);
}

// Where a photo that cannot be shown was looked for: the parts that are there, one separator
// between them; nothing when the row names no photo.
QString shownPath(const QString& chosen, const QString& folder, const QString& name) {
    // No file name means no text at all, even when the folder is filled in.
    if (name.trimmed().isEmpty()) return {};
    QStringList parts;
    // Splitting at both kinds of slash and skipping empty parts evens out doubled or trailing
    // separators: "/mnt/usb/", "C:\foto\" and "a.jpg" give mnt, usb, C:, foto, a.jpg.
    for (const QString& part : {chosen, folder, name})
        parts += QString(part).replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts);
    // The split also swallowed the leading slash of an absolute folder, so it is put back: the
    // example above ends as "/mnt/usb/C:/foto/a.jpg".
    return (chosen.startsWith(u'/') ? QStringLiteral("/") : QString()) + parts.join(u'/');
}

}  // namespace

// Creates the widgets of both windows; apart from the button caption and Check1 they are the same.
// No file is opened here, that waits for Form_Load. The widgets are children of the window, which
// deletes them with itself.
ImportWindow::ImportWindow(importwork::Target target) : target_(target) {
    const bool voter = target == importwork::Target::Voter;
    DBGrid1 = new ui::BoundGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->hide();
    // Both boxes are filled in the same pass, so one index means the same search column in each.
    // Combo1_Click and searchField depend on that pairing.
    for (const auto& [name, field] : kSearch) {
        Combo1->addItem(QString::fromLatin1(name));
        Combo2->addItem(QString::number(field));
    }
    const QString comboTip = QStringLiteral("Pilih golongan yang dicari dengan klik anak panah disampingnya");
    Combo1->setToolTip(comboTip);
    Combo2->setToolTip(comboTip);
    Txt_cari = ui::notStored(new QLineEdit(this));   // the text sought
    Txt_cari->setObjectName(QStringLiteral("Txt_cari"));
    Txt_cari->setToolTip(QStringLiteral("Isikan yang akan dicari dan Tekan Enter untuk melihat data berikutnya"));
    // The handler runs on the release of a key, when the box already holds the character just
    // typed, so the search sees the whole text.
    ui::KeyHandlers::of(Txt_cari)->onKeyUp([this](int& key, int) { Txt_cari_KeyUp(key); });
    const auto label = [this](const char* name, const QString& text = {}) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    auto* Lbl_ocari = label("Lbl_ocari", QStringLiteral("Obyek yang dicari"));
    auto* lbl_cari = label("lbl_cari", QStringLiteral("Karacter yang dicari"));
    auto* Label1 = label("Label1", QStringLiteral("Induk awal "));
    auto* Label3 = label("Label3", QStringLiteral("Induk akir"));
    auto* Label5 = label("Label5", QStringLiteral("Jml data"));
    txt_induk = label("txt_induk");
    l_ina = label("l_ina");
    l_jmldata = label("l_jmldata");
    for (QLabel* l : {txt_induk, l_ina, l_jmldata}) {
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setMinimumWidth(90);
    }
    L_NOMOR = label("L_NOMOR");
    L_NOMOR->hide();
    l_folder = label("l_folder");
    l_folder->hide();
    l_chek = label("l_chek", QStringLiteral("1"));
    l_chek->setWordWrap(true);
    Image1 = new ui::PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setStretch(true);
    Image1->setFixedSize(150, 180);
    Image1->setFrameShape(QFrame::Box);
    Progres1 = new QProgressBar(this);
    Progres1->setObjectName(QStringLiteral("Progres1"));
    Progres1->setRange(0, 100);
    Progres1->setValue(0);
    Command1 = new QPushButton(voter ? QStringLiteral("Memasukkan") : QStringLiteral("Transfer "), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command4 = new QPushButton(QStringLiteral("Keluar"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    // In the resident window Check1 stays null; the layout below and Command1_Click test the
    // pointer before they use it.
    if (voter) {
        Check1 = new QCheckBox(QStringLiteral("Informasi data Double"), this);
        Check1->setObjectName(QStringLiteral("Check1"));
    }
    DBGrid2 = new ui::BoundGrid(this);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->hide();
    l_hasil = label("l_hasil");
    l_hasil->hide();

    auto* g = new QGridLayout(this);
    auto* search = new QHBoxLayout;
    search->addWidget(Lbl_ocari);
    search->addWidget(Combo1);
    search->addWidget(lbl_cari);
    search->addWidget(Txt_cari, 1);
    g->addLayout(search, 0, 0, 1, 2);
    g->addWidget(DBGrid1, 1, 0, 3, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(Image1, 0, Qt::AlignHCenter);
    side->addWidget(l_chek);
    auto* numbers = new QGridLayout;
    numbers->addWidget(Label1, 0, 0);
    numbers->addWidget(txt_induk, 0, 1);
    numbers->addWidget(Label3, 1, 0);
    numbers->addWidget(l_ina, 1, 1);
    numbers->addWidget(Label5, 2, 0);
    numbers->addWidget(l_jmldata, 2, 1);
    side->addLayout(numbers);
    if (Check1) side->addWidget(Check1);
    side->addStretch(1);
    side->addWidget(Command1);
    side->addWidget(Command4);
    g->addLayout(side, 1, 1, 3, 1);
    g->addWidget(Progres1, 4, 0, 1, 2);
    g->addWidget(l_hasil, 5, 0, 1, 2);
    g->addWidget(DBGrid2, 6, 0, 1, 2);
    g->setColumnStretch(0, 1);
    g->setRowStretch(1, 3);
    // The list of verdicts takes room only once a run has shown it; its outcomes read whole.
    grid_ = g;
    DBGrid2->horizontalHeader()->setStretchLastSection(true);
    resize(1000, 620);

    // The photo follows the grid by polling, not by a signal of the selection. Timer1_Timer
    // therefore has to be cheap when nothing has changed, which shownPhoto_ takes care of.
    Timer1 = new ui::Timer(this, [this] { Timer1_Timer(); }, 150);
    // activated comes only from a choice by the user, not from setCurrentIndex in code. Both boxes
    // start at index 0 because the first item added becomes the current one, so they agree before
    // any click.
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
}

ImportWindow::~ImportWindow() = default;

frm_importshow::frm_importshow() : ImportWindow(importwork::Target::Resident) {
    setObjectName(QStringLiteral("frm_importshow"));
    setCaption(QStringLiteral("Tampilan data sebelum di masukan ke data penduduk"));
}

Frm_importdpt::Frm_importdpt() : ImportWindow(importwork::Target::Voter) {
    setObjectName(QStringLiteral("Frm_importdpt"));
    setCaption(QStringLiteral("Import Data DPT Pemilu"));
}

void ImportWindow::Form_Load() { openSources(); }

// The two files are opened in separate try blocks, so a missing target still leaves the work rows
// to look at, and a missing work file does not keep the target's next number from being found.
void ImportWindow::openSources() {
    try {
        work_ = db::Database::open(importwork::workPath());
        // A file that opens but lacks the table counts as no work file; later code needs to test
        // only the pointer.
        if (!work_->hasTable(kTable)) work_.reset();
    } catch (const db::Error&) {
        work_.reset();   // no work file: the grid stays empty
    }
    try {
        const char* file = target_ == importwork::Target::Voter ? dbfile::Dpt : dbfile::Penduduk;
        target_db_ = db::Database::open(sys::mapPath(QString::fromLatin1(file)));
    } catch (const db::Error&) {
        target_db_.reset();
    }
    bindWork();
}

// Called at loading and again after each transfer, which unbinds the grid first. Without a work
// file, or when reading fails, the grid is left without a model and the width rules are skipped.
void ImportWindow::bindWork() {
    // After a transfer the disk may refuse the work file (a journal it cannot play back, a read it
    // fails): the grid shows no rows and the clerk is told, nothing escapes the button's handler.
    if (!work_ || !ui::readAgain([&] { DBGrid1->bindTable(work_, kTable, gridColumns(target_)); }))
        DBGrid1->unbind();
    // Every heading readable, a NIK and a card number shown whole.
    if (!DBGrid1->model()) return;
    // Sixteen digits in the grid's own font, plus 12 pixels of room at the sides.
    const int digits = DBGrid1->fontMetrics().horizontalAdvance(QStringLiteral("0000000000000000")) + 12;
    for (int i = 0; i < DBGrid1->model()->columnCount(); ++i) {
        // Widths only grow here: the larger of the present width and the heading's need is taken,
        // then columns 1 and 2 get at least the sixteen digits.
        int w = std::max(DBGrid1->columnWidth(i), DBGrid1->horizontalHeader()->sectionSizeHint(i));
        if (i == 1 || i == 2) w = std::max(w, digits);
        DBGrid1->setColumnWidth(i, w);
    }
}

// The register's number width from the settings file, opened anew on each call so that a changed
// setting counts at once. An unreadable file gives no value, which differs from a width of zero.
std::optional<long long> ImportWindow::width() const {
    try {
        auto setting = db::Database::open(sys::mapPath(QString::fromLatin1(dbfile::Setting)));
        return numbering::registerWidth(*setting);
    } catch (const db::Error&) {
        return std::nullopt;
    }
}

// Leaves txt_induk empty when no number can be found. refreshLabels and Form_Activate read the
// empty text as "no number known", so the clearing has to come before the attempt.
void ImportWindow::indukAkir() {
    // A target that could not be read proposes no number, and no work row is numbered after one.
    txt_induk->clear();
    const char* file = target_ == importwork::Target::Voter ? dbfile::Dpt : dbfile::Penduduk;
    numbering::propose(numbering::Proposal::Induk, [&] {
        txt_induk->setText(QString::number(numbering::nextInduk(formfiles::opened(target_db_, file))));
    });
}

// When the width cannot be read, L_NOMOR keeps its text unpadded.
void ImportWindow::RubahNomor() {
    const auto w = width();
    if (w) L_NOMOR->setText(numbering::rubahNomor(L_NOMOR->text(), *w, 10));
}

// The next number is fetched first because l_ina is worked out from it. A failing count shows 0
// rows and stops nothing.
void ImportWindow::refreshLabels() {
    indukAkir();
    long long rows = 0;
    try {
        if (work_) rows = work_->count(kTable);
    } catch (const db::Error&) {
    }
    l_jmldata->setText(QString::number(rows));
    // The last number in use is the next free one less one: 1201 in txt_induk gives 1200 here. An
    // empty txt_induk gives an empty label, not -1.
    l_ina->setText(txt_induk->text().isEmpty() ? QString()
                                               : QString::number(numbering::leadingValue(txt_induk->text()) - 1));
}

void ImportWindow::Form_Activate() {
    refreshLabels();
    if (opened_) return;
    // Set before the work starts, because a message box below can take the focus and activate this
    // window again on closing; that second call then ends after the labels.
    opened_ = true;
    // The chooser is looked up among the open forms. When it is not there, nobody asked for a
    // renumbering and the rows stay as they are.
    frm_importpnddk* chooser = forms::find<frm_importpnddk>();
    if (!chooser) return;
    // Without the target's next number the rows keep theirs (why is told already).
    if (chooser->L_NOMOR->text() == QLatin1String("1") && work_ && !txt_induk->text().isEmpty()) {
        const long long next = numbering::leadingValue(txt_induk->text());
        try {
            importwork::renumber(*work_, next, width(), [this](int p) { Progres1->setValue(p); });
            // Reads the first row back after the renumbering, so L_NOMOR shows the number as it
            // was really stored, padding included.
            const auto rows = work_->select(kTable, {}, {}, 1);
            if (!rows.empty()) L_NOMOR->setText(db::asText(rows[0][Penduduk::NoInduk]));
        } catch (const db::Error& e) {
            // The rows keep their numbers; the window shows them as they are.
            ui::msgBox(db::failureText(QStringLiteral("Nomor data import tidak dapat diganti:\n"), e),
                       ui::Critical, QStringLiteral("PERINGATAN"));
        }
        Progres1->setValue(0);
        // Reached after a failure too, so the flag reads "2" in either case and the same request
        // is not taken up twice.
        chooser->L_NOMOR->setText(QStringLiteral("2"));
        // The numbers changed beneath the bound grid, so it has to read its rows again before the
        // labels are renewed.
        DBGrid1->refresh();
        refreshLabels();
    }
    // The chooser is closed whether or not the rows were renumbered.
    chooser->unload();
}

// The folder and its layout must both be set before Timer1_Timer builds a path from them. Emptying
// shownPhoto_ forces a fresh load, and the direct call shows the photo without waiting for the
// next tick.
void ImportWindow::setFolder(const QString& folder) {
    l_folder->setText(folder);
    driveLevels_ = photofolder::hasDriveLevels(folder);
    shownPhoto_.clear();
    Timer1_Timer();
}

void ImportWindow::Timer1_Timer() {
    // No current row: an empty grid, or a search that ran past its last match. Forgetting the path
    // makes the same photo load again when its row comes back.
    if (DBGrid1->currentRowIndex() < 0) {
        Image1->clearPicture();
        shownPhoto_.clear();
        return;
    }
    const QString folder = db::asText(DBGrid1->currentValue(Penduduk::FolderPhotoDanTTD));
    const QString name = db::asText(DBGrid1->currentValue(Penduduk::FilePhoto));
    // Where the transfer looks for it: under its drive's level, or (an export made before) by the
    // text alone.
    const QString dir = driveLevels_ ? photofolder::exported(l_folder->text(), photofolder::judge(folder))
                                     : photofolder::inside(l_folder->text(), folder);
    // Path stays empty when the folder gives no place inside the chosen one, or when the name is
    // not a single file name, so a name with folder parts in it is not followed.
    QString path = dir.isEmpty() || !photofolder::isSingleName(name) ? QString() : dir + u'/' + name;
    // A picture behind a link is no file of the other office's: named, never shown.
    const QString link = path.isEmpty() ? QString() : sys::linkOnWay(path, l_folder->text());
    // Three cases for the label: no usable path shows the place put together from the row's own
    // texts, a normal path shows itself, and a path through a link names the link.
    l_chek->setText(path.isEmpty() ? shownPath(l_folder->text(), folder, name)
                    : link.isEmpty() ? path
                                     : QDir::toNativeSeparators(link) + QStringLiteral(" adalah tautan"));
    // Done after the label is written, since the label still needs to know that there was a path;
    // from here on the link counts as no picture.
    if (!link.isEmpty()) path.clear();
    // Only a path that is not empty ends here. An empty one goes on, so that the picture of the
    // row before is cleared.
    if (path == shownPhoto_ && !path.isEmpty()) return;   // loaded already
    // Remembered before loading, so a file that fails to load is not tried again at each tick,
    // only once the row or the folder changes.
    shownPhoto_ = path;
    if (path.isEmpty() || !Image1->load(path)) Image1->clearPicture();
}

void ImportWindow::Combo1_Click() {
    Combo2->setCurrentIndex(Combo1->currentIndex());
    Txt_cari->setFocus();
}

// The field number is kept as the text of the hidden box and is read back from there; with nothing
// selected the result is 0.
long long ImportWindow::searchField() const {
    const int i = Combo2->currentIndex();
    return i < 0 ? 0 : numbering::leadingValue(Combo2->itemText(i));
}

// Every key release starts again from the first match. An ordinary key stops at that row; Enter
// offers the further matches one by one until the clerk says no or none is left.
void ImportWindow::Txt_cari_KeyUp(int key) {
    if (key == Qt::Key_Escape) {
        unload();
        return;
    }
    // The sought text is trimmed and put in capitals before it becomes the prefix, and an empty
    // one leaves the current row alone.
    const QString t = Txt_cari->text().trimmed().toUpper();
    if (t.isEmpty() || !work_) return;
    const int field = int(searchField());
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    try {
        work_->createIndex(kTable, field);   // the search reads the index, not every row
        db::Recordset rs(work_, kTable);
        const db::Criteria c = db::Criteria::prefix(field, t);
        bool found = rs.findFirst(c);
        while (found) {
            // The recordset's position is used directly as the grid's row, which holds only while
            // the grid lists the table in the recordset's order. Sorting or filtering one of them
            // alone would select the wrong person.
            DBGrid1->setCurrentRowIndex(rs.position());
            if (!enter) return;
            // Quotes the beginning of the record found, cut to the length typed: "sit" finding
            // "Siti" shows "SIT".
            const QString p = rs.text(field).left(int(t.size())).toUpper();
            const ui::Answer a = ui::msgBox(QStringLiteral("Ingin lihat yang ") + Combo1->currentText() +
                                                QStringLiteral(" dgn huruf depan ") + p + kCrLf +
                                                QStringLiteral(" pada data berikutnya"),
                                            ui::YesNo | ui::Information, QStringLiteral("Pertanyaan"));
            if (a != ui::Answer::Yes) return;
            found = rs.findNext(c);
        }
        // Reached when nothing matches, or when the clerk answered yes at the last match. The
        // timer then clears the photo as well.
        DBGrid1->setCurrentRowIndex(-1);   // past the last row: no current row
    } catch (const db::Error&) {
    }
}

// Collects the options, runs the transfer and shows its outcome. Both databases must be open;
// otherwise the clerk is told and nothing has been touched.
void ImportWindow::Command1_Click() {
    if (!work_ || !target_db_) {
        ui::msgBox(QStringLiteral("Tidak ada data yang dapat ditransfer"), ui::Critical, QStringLiteral("PERINGATAN"));
        return;
    }
    importwork::Options o;
    o.target = target_;
    o.chosenFolder = l_folder->text();
    // The pointer is tested first, so the resident window, which has no such box, passes false.
    o.checkDouble = Check1 && Check1->isChecked();
    if (target_ == importwork::Target::Voter) o.width = width();
    o.progress = [this](int p) { Progres1->setValue(p); };
    // Called with the work row first and the row already in the target second. Only an explicit
    // yes lets the work row in; any other answer refuses it.
    o.ask = [](const std::vector<QVariant>& w, const std::vector<QVariant>& v) {
        const QString text = QStringLiteral("Looh, datanya anda kok sama ya ...  ") + kCrLf + voterLine(w) + kCrLf +
                             QStringLiteral("Sama dengan dimaster yakni") + kCrLf + voterLine(v) + kCrLf + kCrLf +
                             QStringLiteral("Apa pingin Tetap dimasukkan?");
        return ui::msgBox(text, ui::YesNo | ui::Critical, QStringLiteral("PERINGATAN")) == ui::Answer::Yes;
    };
    // Settings that cannot be read do not stop the transfer: the NIK prefix and the photo folder
    // then keep the defaults of Options. The prefix is set for residents only.
    try {
        auto setting = db::Database::open(sys::mapPath(QString::fromLatin1(dbfile::Setting)));
        const auto rows = setting->select(QString::fromLatin1(Setingan::Table), {}, {}, 1);
        if (!rows.empty()) {
            if (target_ == importwork::Target::Resident) o.nikPrefix = db::asText(rows[0][Setingan::AwalanNIK]);
            o.photoFolder = db::asText(rows[0][Setingan::FolderPhoto]);
        }
    } catch (const db::Error&) {
    }
    DBGrid1->unbind();   // the work rows change under the grid
    // The transfer is given the path of the work file, not work_. The result stays in last_
    // because the lines below and lastResult() read it after the call.
    last_ = importwork::transfer(*target_db_, importwork::workPath(), o);
    Progres1->setValue(0);
    // The grid is bound again before the labels and the photo are renewed, since Timer1_Timer asks
    // the grid for its current row.
    bindWork();
    refreshLabels();
    std::vector<std::vector<QVariant>> rows;
    rows.reserve(last_.rows.size());
    for (const importwork::Verdict& v : last_.rows) rows.push_back({v.number, v.name, v.outcome});
    DBGrid2->bindRows(std::move(rows), {{0, QStringLiteral("Nomor")}, {1, QStringLiteral("Nama")},
                                        {2, QStringLiteral("Hasil")}});
    // The failure text serves as the sign that nothing was entered; the words shown are made from
    // the error. Without a failure the counts appear instead.
    l_hasil->setText(last_.failure.isEmpty()
                         ? last_.counts()
                         : db::failureText({QStringLiteral("Tidak ada data yang dimasukkan: ")}, last_.error));
    DBGrid2->setVisible(!last_.rows.empty());
    // The verdict grid is in layout row 6. With verdicts it shares the spare height 2 to 3 with
    // the upper grid; with none it gives its share back.
    grid_->setRowStretch(6, last_.rows.empty() ? 0 : 2);
    l_hasil->setVisible(true);
    Timer1_Timer();   // the photo of the row now current, none when the work file is empty
    if (!last_.failure.isEmpty())
        ui::msgBox(db::failureText({QStringLiteral("Data tidak dimasukkan:\n")}, last_.error), ui::Critical,
                   QStringLiteral("PERINGATAN"));
    else if (last_.recordedMeanwhile > 0 || last_.renumbered > 0) {
        // Both notes can apply to one transfer, so they are gathered and shown in a single box
        // with an empty line between them.
        QStringList told;
        if (last_.recordedMeanwhile > 0)
            told << QString::number(last_.recordedMeanwhile) +
                        QStringLiteral(" data tidak dimasukkan: pemilih yang sama baru saja direkam dari komputer "
                                       "lain.\r\nDatanya tetap di berkas kerja; ulangi pemindahan untuk memeriksanya.");
        if (last_.renumbered > 0)
            told << QString::number(last_.renumbered) +
                        QStringLiteral(" data dimasukkan dengan No. Daftar lain dari yang ditampilkan: nomornya sudah "
                                       "dipakai pemilih lain di TPS-nya.\r\nNomor barunya ada di kolom Hasil.");
        // Rows left out weigh more than rows renumbered: if there is even one, the whole box
        // appears as a warning, otherwise as plain information.
        ui::msgBox(told.join(kCrLf + kCrLf), last_.recordedMeanwhile > 0 ? ui::Exclamation : ui::Information,
                   last_.recordedMeanwhile > 0 ? QStringLiteral("PERINGATAN") : QStringLiteral("Pemberitahuan"));
    }
}

void ImportWindow::Command4_Click() { unload(); }
