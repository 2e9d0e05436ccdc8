/*
 * Builds the voter list window on top of common::SearchableList, which owns the recordset, the
 * search box and the timer. The list stands in the order of a stored key, so sorting means
 * rewriting keys and reading the rows again, and adding or deleting a voter ends in the same kind
 * of re-read followed by a move to a sensible row. Selecting a search column can also select a
 * sort order, and the marker file keeps the selection made by activation from starting a rewrite.
 * l_index carries the opener's mode to the result browser and to the closing steps.
 */
#include "voters/FRM_CARITPS.h"

#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>

#include "common/Layouts.h"
#include "common/Voters.h"
#include "common/WordSearch.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/text/Dates.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Timer.h"
#include "shell/MenuTargets.h"
#include "shell/Menu_Utama.h"
#include "voters/VoterWorkbooks.h"
#include "voters/VoterStep.h"

namespace P = Penduduk;
using voters::step;

namespace {

const char kTitle[] = "DAFTAR DPT";

// The marker, a copy of amd.bat (nothing when that is missing): only its presence is read, so
// it is written without the flush to disk of the safe copy that database copies need.
void writeMarker(const QString& marker) {
    QFile from(sys::mapPath(QStringLiteral("amd.bat")));
    // Combo3_Click depends on this copy: while no marker can be written, it keeps treating each
    // selection as the first one.
    if (!QFileInfo(from).isFile() || !from.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = from.readAll();
    QFile to(sys::mapPath(marker));
    if (to.open(QIODevice::WriteOnly)) to.write(bytes);
}

// The grid's 46 columns, in the order of the window (caption, field).
std::vector<ui::GridColumn> gridColumns() {
    // A chars value of 0 sets no width: NAMA is sized for 28 characters, while Agama keeps the
    // grid's default. Dpt and Penduduk positions are mixed because a voter row contains the
    // resident fields too.
    const struct { const char* caption; int field; int chars; } cols[] = {
        {"TPS", Dpt::TPS, 5},            {"No.Daftar", Dpt::NoDaftar, 8},
        {"NO KTP", P::KTP, 18},          {"NAMA", P::Nama, 28},
        {"Tempat Lahir", P::TempatLahir, 14}, {"Tanggal Lahir", P::TanggalLahir, 0},
        {"USIA", Dpt::Umur, 5},          {"Kelamin", P::JenisKelamin, 0},
        {"Agama", P::Agama, 0},          {"Status", P::Status, 0},
        {"Alamat", P::Alamat, 22},       {"RT", P::RT, 0},
        {"RW", P::RW, 0},                {"Dukuh", P::Dukuh, 0},
        {"Desa", P::Desa, 0},            {"Kecamatan", P::Kecamatan, 0},
        {"Propinsi", P::Propinsi, 0},    {"Kode POS", P::KodePOS, 0},
        {"Pendidikan", P::Pendidikan, 0}, {"Tempat Didik", P::SekolahTerakhir, 0},
        {"Pekerjaan", P::Pekerjaan, 0},  {"Tempat Kerja", P::TempatKerja, 0},
        {"Suku", P::Suku, 0},            {"Kewarganegaraan", P::Kewargaan, 0},
        {"No. SBKRI", P::NoSBKRI, 0},    {"SK Ganti Nama", P::SKGantiNama, 0},
        {"NAMA LAMA", P::NamaLama, 20},  {"NO SKPPT", P::NoSKPPT, 0},
        {"No.Induk Org.Asing", P::NoIndukAsing, 0}, {"Kelainan Khusus", P::KelainanKhusus, 0},
        {"Keberadaan", P::StatusTinggal, 0}, {"Tempat Tinggal", P::TinggalSekarang, 0},
        {"Nama Ayah", P::NamaBapak, 24}, {"NIK AYAH", P::NoIndukBapak, 18},
        {"KTP Ayah", P::NoKTPBapak, 18}, {"Alamat Ayah", P::AlamatBapak, 26},
        {"Nama Ibu", P::NamaIbu, 24},    {"NIK IBU", P::NIKIbu, 18},
        {"KTP Ibu", P::NoIndukIbu, 18},  {"Alamat Ibu", P::AlamatIbu, 26},
        {"Posisi di KK", P::PosisiDalamKK, 0}, {"Folder Photo", P::FolderPhotoDanTTD, 0},
        {"File Photo", P::FilePhoto, 0}, {"user", P::Pencatat, 0},
        {"Tgl Rekam", P::TglMasukDs, 0}, {"jam rekam", P::JamMasuk, 0},
    };
    std::vector<ui::GridColumn> out;
    for (const auto& c : cols) {
        ui::GridColumn col{c.field, QString::fromUtf8(c.caption)};
        if (c.chars > 0) col.width = ui::widthForChars(c.chars);
        // The time column alone gets a formatter. A value that converts to a date and time shows
        // just its time, and one that does not is shown as its plain text instead of an empty
        // cell.
        if (c.field == P::JamMasuk)
            col.format = [](const QVariant& v) {
                const QDateTime t = v.toDateTime();
                return t.isValid() ? text::timeText(t.time()) : db::asText(v);
            };
        out.push_back(col);
    }
    return out;
}

common::ListParams params() {
    common::ListParams p;
    p.caption = QString::fromUtf8(kTitle);
    p.databaseFile = QString::fromLatin1(dbfile::Dpt);
    p.table = QString::fromLatin1(Dpt::Table);
    p.columns = gridColumns();
    // A count is the highest position plus one: the last field is 56, so 57 fields are read.
    p.fieldCount = P::TandaCek + 1;   // fields 0-56
    p.order = {{Dpt::Kunci}};
    return p;
}

}  // namespace

FRM_CARITPS::FRM_CARITPS() : common::SearchableList(params()) {
    setObjectName(QStringLiteral("FRM_CARITPS"));
    l_index = new QLabel(this);
    l_index->setObjectName(QStringLiteral("l_index"));
    // The label is never shown; other windows find it by its object name and use its text as a
    // mode flag.
    l_index->hide();
    Masuk = new QPushButton(QStringLiteral("Lihat data dalam KK"), this);
    Masuk->setObjectName(QStringLiteral("Masuk"));
    Masuk->setMinimumSize(170, 54);
    Command3 = new QPushButton(QStringLiteral("Cari Kata"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    ProgressBar2 = new QProgressBar(this);
    ProgressBar2->setObjectName(QStringLiteral("ProgressBar2"));
    ProgressBar2->setRange(0, 100);
    ProgressBar2->setValue(0);
    ProgressBar2->setMaximumWidth(80);
    Label8 = new QLabel(QStringLiteral("Merubah urutan indek"), this);
    Label8->setObjectName(QStringLiteral("Label8"));
    Combo3 = new QComboBox(this);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    ui::prepareCombo(Combo3, ui::ComboStyle::DropdownList);
    // The index in this chooser is later passed to voters::rewriteListKeys as the order, so the
    // sequence of listOrders must agree with the numbering used there.
    Combo3->addItems(voters::listOrders());
    // Starting without a selection keeps the window from claiming an order nobody chose. The
    // handler is connected further down, so filling and clearing the chooser does not run it.
    Combo3->setCurrentIndex(-1);
    Combo3->setMinimumContentsLength(20);
    // From the left: "Cari Kata", find-next, family card, navigation, progress, ..., order,
    // "Transfer Excel", "Keluar".
    buttonRow()->insertWidget(0, Command3);
    // Each index counts the widgets already inserted: with Command3 at 0, the inherited find-next
    // button has moved to 1, Masuk takes 2, navigation stands at 3 and the progress bar takes 4.
    // Changing the order of these calls changes the layout.
    buttonRow()->insertWidget(2, Masuk);
    buttonRow()->insertWidget(4, ProgressBar2);
    auto* order = new QHBoxLayout;
    order->addWidget(Label8);
    order->addWidget(Combo3);
    // The position of Command1 is looked up now because the insertions above have shifted it.
    buttonRow()->insertLayout(buttonRow()->indexOf(Command1), order);
    // l_kelamin stands under the caption for the NIK here, so l_kelamin_Click copies what is shown
    // there and not a sex.
    arrangePanel({{QStringLiteral("Nama"), l_nama},
                  {QStringLiteral("N I K"), l_kelamin},
                  {QStringLiteral("Usia"), l_usia},
                  {QStringLiteral("Agama"), l_agama},
                  {QStringLiteral("Pekerjaan"), l_kerja},
                  {QStringLiteral("Alamat"), l_alamat},
                  {QStringLiteral("Orang tua"), l_ortu}});
    // A QLabel has no clicked signal, so the window filters the labels' mouse events and handles
    // the click in eventFilter.
    for (QLabel* l : {l_nama, l_kelamin, l_usia}) {
        l->setCursor(Qt::PointingHandCursor);
        l->setToolTip(QStringLiteral("Klik untuk menyalin"));
        l->installEventFilter(this);
    }
    // The timer drives the detail panel, so the panel may trail a move in the grid by about 200
    // ms.
    Timer1->setInterval(200);
    DBGrid1->installEventFilter(this);

    connect(Masuk, &QPushButton::clicked, this, [this] { Masuk_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    ui::onComboClick(Combo3, [this] { Combo3_Click(); });
    connect(DBGrid1, &ui::BoundGrid::writeFailed, this, [this] {
        ui::msgBox(DBGrid1->failureText({QStringLiteral("Data pemilih tidak dapat disimpan:\n")}), ui::Critical,
                   QString::fromUtf8(kTitle));
    });
}

FRM_CARITPS::~FRM_CARITPS() = default;

QString FRM_CARITPS::markerFile() { return QStringLiteral("dirlistdpt"); }

void FRM_CARITPS::Form_Load() {
    common::SearchableList::Form_Load();
    DBGrid1->setEditable(true);
    resize(1100, 680);
}

// ---- activation

void FRM_CARITPS::Form_Activate() {
    Masuk->setText(QStringLiteral("Melihat Rincian KK"));
    // The order matters: filling the chooser brings back the original captions, the loop then
    // renames one, and the default is selected last. Comparing in upper case lets "Nomor Induk"
    // match.
    fillChooser();
    for (int i = 0; i < Combo1->count(); ++i)
        if (Combo1->itemText(i).toUpper() == QLatin1String("NOMOR INDUK"))
            Combo1->setItemText(i, QStringLiteral("Nomor Daftar"));
    selectDefaultColumn();
    step([&] {
        // There may be no recordset yet, and then nothing is moved. Otherwise the recordset moves
        // first and syncGrid brings the grid to the same row.
        if (db::Recordset* rs = dt_penduduk()) {
            rs->moveLast();
            syncGrid();
        }
    });
}

// ---- the choosers

void FRM_CARITPS::Combo1_Click() {
    common::SearchableList::Combo1_Click();
    // The sort order follows the column's position where it has one; its own selection
    // handling runs when that changes its position.
    const int pos = Combo1->currentIndex();
    // With seven orders, column position 2 selects order 2, while position 9 has no counterpart
    // and leaves the present order selected. The search box is then preset with the name of
    // whichever order is selected, or emptied if there is none.
    if (pos >= 0 && pos < Combo3->count()) ui::setListIndex(Combo3, pos);
    Txt_cari->setText(Combo3->currentIndex() >= 0 ? Combo3->currentText() : QString());
}

void FRM_CARITPS::Combo3_Click() {
    // The first selection after the window opened is the activation's: it only leaves the
    // marker behind.
    if (!sys::fileExists(markerFile())) {
        writeMarker(markerFile());
        return;
    }
    // An index of -1 means that nothing is selected, and it must not reach the key rewrite.
    const int order = Combo3->currentIndex();
    if (order < 0) return;
    if (ui::msgBox(QStringLiteral("Yakinkah anda ingin merubah urutan berdasarkan ") +
                       Combo3->currentText() + QStringLiteral(" ?"),
                   ui::YesNo) != ui::Answer::Yes)
        return;
    db::DatabasePtr d = database();
    if (!d) return;
    try {
        // The keys in the table change here, but the open recordset still has its old sequence;
        // only the requery below makes the new order visible. A failure skips that requery.
        voters::rewriteListKeys(*d, order);
    } catch (const db::Error& e) {
        ui::msgBox(db::failureText({QStringLiteral("Urutan daftar pemilih tidak dapat diubah; urutan lama tetap:\n")}, e),
                   ui::Critical, QString::fromUtf8(kTitle));
        return;
    }
    step([&] { requeryList(); });
}

// ---- find-next question

common::SearchableList::NextAnswer FRM_CARITPS::askNext(const QString& prefix) {
    const ui::Answer a = ui::msgBox(QStringLiteral("Ingin lihat yang ") + Combo1->currentText() +
                                        QStringLiteral(" dgn huruf depan") + prefix +
                                        QStringLiteral("\r\n pada data berikutnya"),
                                    ui::YesNo | ui::Information, QStringLiteral("Pertanyaan"));
    // Stepping goes on only after an explicit Yes; any other result ends it.
    return a == ui::Answer::Yes ? NextAnswer::Next : NextAnswer::Stop;
}

// ---- detail panel (timer)

void FRM_CARITPS::detailRule() {
    // Needs a recordset with a current row, since the pointer is used unchecked; noCurrentRow
    // handles the opposite case.
    db::Recordset* rs = dt_penduduk();
    // Clearing first keeps the previous voter's picture from staying beside the new voter's
    // details.
    Image1->clearPicture();
    dt_pendudukTag = QString::number(rs->position());
    navCaption->setText(dt_pendudukTag);
    // This has to run before the age and religion are set, because those assignments replace what
    // it may have written to the same labels.
    showResidentLines(*rs);
    // The age is the difference of the calendar years, without regard to the birthday: someone
    // born in December 2000 shows 24 throughout 2024. Without a valid birth date the label keeps
    // what it had.
    const QDate born = birthDate(*rs);
    if (born.isValid())
        l_usia->setText(text::shortDate(born) + QStringLiteral(" / ") +
                        QString::number(sys::today().year() - born.year()) +
                        QStringLiteral(" Tahun"));
    l_agama->setText(rs->text(P::Agama));
}

void FRM_CARITPS::noCurrentRow() {
    dt_pendudukTag = QStringLiteral("-1");
    navCaption->setText(dt_pendudukTag);
    showPhoto({}, {});
}

// ---- clipboard

bool FRM_CARITPS::eventFilter(QObject* watched, QEvent* event) {
    // A click counts on release of the left button. The event is not consumed, so it still reaches
    // the base class filter at the end.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == l_nama) l_nama_Click();
        else if (watched == l_kelamin) l_kelamin_Click();
        else if (watched == l_usia) l_usia_Click();
    }
    // The grid's own keys (a cell being typed into has its editor, which takes them).
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Insert) {
            addVoter();
            // Returning true consumes the key, so neither the grid nor the base class acts on it a
            // second time.
            return true;
        }
        if (key == Qt::Key_Delete) {
            deleteVoter();
            return true;
        }
    }
    return common::SearchableList::eventFilter(watched, event);
}

void FRM_CARITPS::l_nama_Click() { QGuiApplication::clipboard()->setText(l_nama->text()); }
void FRM_CARITPS::l_kelamin_Click() { QGuiApplication::clipboard()->setText(l_kelamin->text()); }
// The label reads like "01-01-2000 / 24 Tahun"; the first ten characters are the date alone when
// it is written in that length.
void FRM_CARITPS::l_usia_Click() { QGuiApplication::clipboard()->setText(l_usia->text().left(10)); }

// ---- the grid adds and deletes voters

bool FRM_CARITPS::addVoter() {
    db::DatabasePtr d = database();
    // An empty row is added first; if that is refused, nothing in the list has changed and no
    // re-read is needed.
    if (!d || !DBGrid1->addRow({})) return false;
    // A new voter has no list key yet: it stands last among the voters without one, which
    // come first in the list.
    long long position = 0;
    try {
        // The count already includes the new row, and positions start at 0: three voters without a
        // key put the new one at position 2. If counting fails, position stays 0 and the list goes
        // to its first row.
        position = d->count(QString::fromLatin1(Dpt::Table),
                            db::Criteria{}.and_(Dpt::Kunci, db::Op::IsNull)) - 1;
    } catch (const db::Error&) {
    }
    afterGridChange(std::max(0LL, position));
    return true;
}

bool FRM_CARITPS::deleteVoter() {
    // The position is taken before the deletion, because afterwards the current row is no longer
    // the deleted one.
    const long long position = DBGrid1->currentRowIndex();
    if (!DBGrid1->deleteCurrentRow()) return false;
    afterGridChange(position);
    return true;
}

void FRM_CARITPS::afterGridChange(long long position) {
    db::Recordset* rs = dt_penduduk();
    if (!rs) return;
    step([&] {
        // The grid has changed the table, so the recordset must read it again before its count and
        // positions can be used.
        rs->requery();
        if (rs->recordCount() == 0) {
            moveAfterLast();
            return;
        }
        // After a deletion the next voter has moved up into the same position. Deleting the last
        // of ten asks for position 9, and the limit turns that into 8, the new last row.
        moveTo(std::min(position, rs->recordCount() - 1));
    });
}

// ---- family card

void FRM_CARITPS::Agi() {
    ui::Form* kk = menutargets::get(QStringLiteral("Frm_RincianKK"));
    if (!kk) return;
    // Without a current voter the view shows the card its label already names.
    step([&] {
        // The card's key travels through a label in the other form, so it must be written before
        // RinciKK is called below.
        if (hasCurrent())
            if (auto* l = kk->findChild<QLabel*>(QStringLiteral("l_inde")))
                l->setText(dt_penduduk()->text(P::NoKK));
    });
    kk->show();
    // The method is called by name at run time, so it must stay known to Qt's meta-object system
    // under exactly this name; a rename would compile and the call would simply fail.
    step([&] { QMetaObject::invokeMethod(kk, "RinciKK"); });
}

// ---- closing

void FRM_CARITPS::closingSteps() {
    // Removing the marker stands before the mode check, so it happens whichever way the window was
    // opened.
    step([] { sys::removeFile(markerFile()); });
    if (l_index->text() != QLatin1String("DPT")) return;
    step([] {
        ui::Form* entry = forms::findNamed("frm_isiDPT");
        // The entry form may have been closed in the meantime, and then there is nothing to give
        // focus to.
        if (!entry) return;
        entry->setFormState(ui::WindowState::Normal);
        if (auto* ktp = entry->findChild<QLineEdit*>(QStringLiteral("txt_KTP"))) ktp->setFocus();
    });
}

// ---- word search into show.mdb

void FRM_CARITPS::Command3_Click() {
    db::DatabasePtr d = database();
    if (!d) return;
    const QString typed = Txt_cari->text();
    const int L = int(typed.size());
    Progres1->setValue(0);
    ProgressBar2->setValue(0);
    bool found = false;
    // With an empty search box the search is skipped and the browser opens with whatever hits it
    // has; its mode label is left alone as well.
    if (L > 0) {
        const common::WordSearch search(d, layouts::dpt(), searchField(), typed,
                                        common::WordSearch::ByKeyThenRowid);
        int hits = 0;
        try {
            // Hits left by a browser that is no longer open belong to no search; the hits go to
            // this program's browser, beside another program's.
            hits = common::appendHits(*common::wordHits(), forms::findNamed("Frm_Carikata") != nullptr,
                                      [&](db::Database& results) {
                // The passes run over the start positions up to the longest NIK less the
                // word's length; at least one, so that a whole NIK searched in the NIK column
                // is found.
                const int W = std::max(L, search.longest(P::KTP));
                const int last = std::max(1, W - L);
                // This counter hides the outer found: here it adds up the hits of the passes,
                // while the outer one only records that a search was completed.
                int found = 0;
                for (int p = 1; p <= last; ++p) {
                    found += search.pass(results, p);
                    Progres1->setValue(100);
                    // Progress is measured against W, not against the number of passes: with W 16
                    // and a word of 6 characters the tenth and last pass leaves the bar at 62.
                    ProgressBar2->setValue(int(100.0 * p / W));
                    // The loop holds up the event loop, so the bar is drawn at once instead of
                    // waiting for the next paint event.
                    ProgressBar2->repaint();
                }
                return found;
            });
        } catch (const db::Error& e) {
            ui::msgBox(db::failureText({QStringLiteral("Pencarian kata gagal, hasil tidak dapat disimpan:\n")}, e),
                       ui::Critical, QStringLiteral("Cari Kata"));
            // After a failed search the browser is not opened, and lastWordHits keeps its former
            // value.
            return;
        }
        lastWordHits = hits;
        // Set even when there were no hits, so the browser still receives this window's mode.
        found = true;
    }
    ui::Form* browser = menutargets::get(QStringLiteral("Frm_Carikata"));
    if (!browser) return;
    // The browser takes the mode of this window before it shows: "DPT" hands voters back to the
    // entry form.
    if (found)
        if (auto* l = browser->findChild<QLabel*>(QStringLiteral("l_index")))
            l->setText(l_index->text());
    browser->show();
}

// ---- workbook of one polling station

void FRM_CARITPS::Command1_Click() {
    db::DatabasePtr d = database();
    if (!d) return;
    const QString typed =
        ui::inputBox(QStringLiteral("ISIKAN NOMOR TPS YANG AKAN DI TRANSFER"), QStringLiteral("NO TPS"));
    // An empty answer ends the export before any further question is asked.
    if (typed.isEmpty()) return;
    voters::StationList list;
    list.typed = typed;
    const QString crlf = QStringLiteral("\r\n");
    list.birthOneColumn =
        ui::msgBox(QStringLiteral("Apakah format TEMPAT KELAHIRAN dijadikan satu dengan TANGGAL "
                                  "KELAHIRAN contoh 'Pradanta, 01-01-2000'") +
                       crlf +
                       ui::explainButtons({{ui::Answer::Yes, QStringLiteral("jadi satu kolom")},
                                           {ui::Answer::No, QStringLiteral("tempat dan tanggal lahir pada kolom terpisah")}}),
                   ui::YesNo | ui::Information, QStringLiteral("Penawaran1")) == ui::Answer::Yes;
    Menu_Utama* m = forms::find<Menu_Utama>();
    // Without the main window this word is empty, the question below is asked without it, and desa
    // and kecamatan keep their defaults.
    list.istilahDukuh = m ? m->panel(13) : QString();
    list.addressSplit =
        ui::msgBox(QStringLiteral("Apakah ") + list.istilahDukuh + QStringLiteral(", RT dan RW dipisahkan ?"),
                   ui::YesNo | ui::Information, QStringLiteral("Penawaran2")) == ui::Answer::Yes;
    if (m) {
        list.desa = m->sys_desa;
        list.kecamatan = m->sys_kec;
    }
    // The export reports its progress through this callback, and repaint shows each step while the
    // click handler is still running.
    const voters::Result r = voters::writeStationList(*d, list, [this](int percent) {
        Progres1->setValue(percent);
        Progres1->repaint();
    });
    Progres1->setValue(0);
    // The path is stored before the message is examined, so lastExport reflects a failed export as
    // well.
    lastExport = r.path;
    // A non-empty message means that the export has something to report; it is shown, and the
    // check for an unopened workbook is skipped.
    if (!r.message.isEmpty()) {
        ui::msgBox(r.message, ui::Critical, r.title);
        return;
    }
    if (r.tampil == common::Tampil::NotOpened) common::tellNotOpened(r.path, QStringLiteral("Transfer Excel"));
}
