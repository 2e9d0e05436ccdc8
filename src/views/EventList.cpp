#include "views/EventList.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QComboBox>
#include <QDateEdit>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>


#include "common/Layouts.h"
#include "common/PersonRules.h"
#include "common/RegisterExport.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/text/Dates.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Timer.h"
#include "shell/ExportTerms.h"
#include "shell/Frm_Pasword.h"
#include "shell/MenuTargets.h"
#include "shell/Menu_Utama.h"
#include "views/FindNextQuestion.h"

namespace views {

namespace P = Penduduk;

namespace {

// A column shows its heading whole, an identity number (NIK, family card) all its digits and a
// name or an address a good part of it; the kind is read from the heading and the field's name.
int columnWidth(const QString& field, const QString& caption) {
    QFont bold = QApplication::font();
    bold.setBold(true);
    int chars = 12;
    const QString both = (field + QLatin1Char(' ') + caption).toUpper();
    if (both.contains(QLatin1String("KTP")) || both.contains(QLatin1String("NIK")) ||
        both.contains(QLatin1String("NO KK")) || both.contains(QLatin1String("NO.KK")))
        chars = 17;
    if (both.contains(QLatin1String("NAMA")) || both.contains(QLatin1String("ALAMAT"))) chars = 24;
    return std::max(ui::widthForChars(chars), QFontMetrics(bold).horizontalAdvance(caption) + 16);
}

}  // namespace

std::vector<ui::GridColumn> resolveColumns(const db::TableLayout& layout,
                                           const std::vector<NamedColumn>& columns) {
    std::vector<ui::GridColumn> out;
    for (const NamedColumn& c : columns) {
        const QString name = QString::fromUtf8(c.field ? c.field : c.caption);
        // Names are compared exactly: "NAMA IBU" and "NAMA_IBU" are different fields. A name
        // the table lacks gives an empty column.
        int pos = -1;
        for (int i = 0; i < int(layout.fields.size()) && pos < 0; ++i)
            if (layout.fields[i].name == name) pos = i;
        out.push_back({pos, QString::fromUtf8(c.caption), columnWidth(name, QString::fromUtf8(c.caption))});
    }
    return out;
}

std::vector<NamedColumn> identityColumns() {
    return {
        {"INDUK", nullptr}, {"NO KTP", nullptr}, {"NO KK", nullptr},
        {"No Urut KK", "NO URUT KK"}, {"Gelar Depan", "gelar depan"}, {"NAMA", nullptr},
        {"Gelar belakang", "GELAR belakang"}, {"Tempat Lahir", "TEMPAT"},
        {"Tanggal Lahir", "tgl lahir"}, {"No. Akte Kelahiran", "AKTE LAHIR"},
    };
}

std::vector<NamedColumn> particularsColumns() {
    return {
        {"Kelamin", "kelamin"}, {"Gol.Darah", "GOL DARAH"}, {"Agama", "AGAMA"},
        {"Status", "STATUS"}, {"No.Surat Status", "NO SURAT STATUS"}, {"Alamat", "ALAMAT"},
        {"RT", nullptr}, {"RW", nullptr}, {"Dukuh", "DUKUH"}, {"Desa", "DESA"},
        {"Kecamatan", "KECAMATAN"}, {"Propinsi", "PROPINSI"}, {"Kode POS", "KODE POS"},
        {"Pendidikan", "PENDIDIKAN"}, {"Tempat Didik", "LOKASI DIDIK"},
        {"Pekerjaan", "PEKERJAAN"}, {"Tempat Kerja", "TEMPAT KERJA"}, {"Suku", "SUKU"},
        {"Kewarganegaraan", "WARGA NEGARA"}, {"No. SBKRI", "NO SBKRI"},
    };
}

std::vector<NamedColumn> residentColumns() {
    return joinColumns({identityColumns(), particularsColumns(), {
        {"SK Ganti Nama", "SK GANTI NAMA"}, {"NAMA LAMA", nullptr}, {"NO SKPPT", nullptr},
        {"No.Induk Org.Asing", "NO INDUK ASING"}, {"Kelainan Khusus", "KELAINAN KHUSUS"},
        {"Keberadaan", "KEBERADAAN"}, {"Tempat Tinggal", "TINGGAL"}, {"Nama Ayah", "NAMA AYAH"},
        {"NIK AYAH", nullptr}, {"KTP Ayah", nullptr}, {"Alamat Ayah", nullptr},
        {"Nama Ibu", "NAMA IBU"}, {"NIK IBU", nullptr}, {"KTP Ibu", nullptr},
        {"Alamat Ibu", nullptr}, {"Posisi di KK", "POSISI_DLM_KK"},
    }});
}

std::vector<NamedColumn> birthParentColumns() {
    return {
        {"NIK_AYAH", nullptr}, {"KTP_AYAH", nullptr},
        {"NAMA AYAH", "NAMA_AYAH"}, {"Kewarganegaraan Ayah", "KEWARGAAN_AYAH"},
        {"Tempat Lahir Ayah", "TEMPAT_LAHIR_AYAH"}, {"Tanggal Lahir Ayah", "TANGGAL_LAHIR_AYAH"},
        {"Alamat Ayah", "ALAMAT_AYAH"}, {"NIK_IBU", nullptr}, {"KTP_IBU", nullptr},
        {"NAMA IBU", nullptr}, {"Kewarganegaraan Ibu", "KEWARGAAN_IBU"},
        {"Tempat Lahir Ibu", "TEMPAT_LAHIR_IBU"}, {"Tgl Lahir Ibu", "TANGGAL_LAHIR_IBU"},
        {"Alamat Ibu", "ALAMAT_IBU"},
    };
}

std::vector<NamedColumn> recordColumns() {
    return {
        {"Folder Photo", nullptr}, {"File Photo", nullptr}, {"user", nullptr},
        {"Tgl Rekam", nullptr}, {"jam rekam", "jam"},
    };
}

std::vector<NamedColumn> joinColumns(std::initializer_list<std::vector<NamedColumn>> runs) {
    std::vector<NamedColumn> out;
    for (const std::vector<NamedColumn>& run : runs) out.insert(out.end(), run.begin(), run.end());
    return out;
}

namespace {

common::ListParams listParams(const EventParams& e) {
    common::ListParams p;
    p.caption = e.caption;
    p.databaseFile = e.databaseFile;
    p.table = e.layout->name;
    p.columns = resolveColumns(*e.layout, e.columns);
    p.fieldCount = int(e.layout->fields.size());
    if (e.sortField >= 0) p.order = {{e.sortField}};
    return p;
}

Menu_Utama* mainMenu() { return forms::find<Menu_Utama>(); }

}  // namespace

EventList::EventList(EventParams params) : common::SearchableList(listParams(params)), e_(std::move(params)) {
    setObjectName(e_.formName);
    dt_cari = new QLabel(this);
    dt_cari->setObjectName(QStringLiteral("dt_cari"));
    dt_cari->hide();
    dt_posisi = new QLabel(this);
    dt_posisi->setObjectName(QStringLiteral("dt_posisi"));
    dt_posisi->hide();
    navCaption->setText(e_.navCaption);
    if (e_.fixedBorder)
        setWindowFlags((e_.taskbar ? Qt::Window : Qt::Tool) | Qt::CustomizeWindowHint |
                       Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    DBGrid1->setStyleSheet(QStringLiteral("QTableView { background: rgb(255, 255, 192); }"));
    if (e_.background.isValid()) {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, e_.background);
        setPalette(pal);
        setAutoFillBackground(true);
    }
    if (!e_.notice.isEmpty()) {
        l_info = new QLabel(this);
        l_info->setObjectName(QStringLiteral("l_info"));
        l_info->setWordWrap(true);
        buttonRow()->insertWidget(2, l_info, 1);
    }
    if (!e_.gateCode.isEmpty()) {
        Command3 = new QPushButton(QStringLiteral("Pembetulan"), this);
        Command3->setObjectName(QStringLiteral("Command3"));
        Command3->setToolTip(QStringLiteral("Pilih Record/Data yang akan dibetuli dulu"));
        buttonRow()->insertWidget(buttonRow()->indexOf(Command1), Command3);
        connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    }
    if (!e_.detailPanel) {
        Timer1->setEnabled(false);
        Image1->hide();
        navigationBar()->hide();
        arrangePanel({});
    }
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    // Leaving the row in the grid ends the correction at once (the grid wrote the row).
    connect(DBGrid1, &ui::BoundGrid::rowEditEnded, this, [this] {
        if (correcting()) endCorrection();
    });
    connect(DBGrid1, &ui::BoundGrid::editRefused, this, [this] {
        ui::msgBox(DBGrid1->failureText({QStringLiteral("Pembetulan tidak dapat disimpan:\n")}), ui::Critical,
                   QStringLiteral("Pembetulan"));
    });
}

EventList::~EventList() = default;

void EventList::Form_Load() {
    common::SearchableList::Form_Load();
    if (e_.maximised) setFormState(ui::WindowState::Maximized);
}

// ---- activation and closing

void EventList::Form_Activate() {
    try {
        activationMenu();
    } catch (const std::exception&) {
    }
    fillChooser();
    selectDefaultColumn();
    Txt_cari->setFocus();
}

void EventList::activationMenu() {
    if (Menu_Utama* m = mainMenu()) m->setFormState(ui::WindowState::Minimized);
}

void EventList::closingSteps() {
    // A row still open for editing is written before the view goes.
    if (DBGrid1->rowEditing()) DBGrid1->endRowEdit();
    editRowId_ = -1;
    closingMenu();
}

void EventList::closingMenu() {
    const QString flag = dt_cari->text();
    if (flag != QLatin1String("pdk"))
        if (Menu_Utama* m = mainMenu()) m->setFormState(ui::WindowState::Maximized);
    if (flag == QLatin1String("lapshow")) showLauncher();
}

void EventList::showLauncher() {
    if (ui::Form* f = menutargets::get(QStringLiteral("frm_lapshow"))) f->show();
}

// ---- find-next question

common::SearchableList::NextAnswer EventList::askNext(const QString& prefix) {
    return views::askFindNext(Combo1->currentText(), prefix) ? NextAnswer::Next : NextAnswer::Stop;
}

// ---- polling timer

void EventList::guard() {
    db::Recordset* rs = dt_penduduk();
    const bool onRow = rs && rs->hasCurrent() && rs->currentId() == editRowId_;
    if (!onRow) endCorrection();
}

void EventList::endCorrection() {
    editRowId_ = -1;
    dt_posisi->clear();
    if (DBGrid1->rowEditing()) DBGrid1->endRowEdit();
    if (l_info) l_info->clear();
}

void EventList::detailRule() {
    guard();
    if (!e_.detailPanel) return;
    Image1->clearPicture();
    db::Recordset* rs = dt_penduduk();
    navCaption->setText(rs->text(P::NoInduk));
    detail(*rs);
}

void EventList::noCurrentRow() {
    guard();
    if (e_.detailPanel) Image1->clearPicture();
}

void EventList::showEventPhoto(const QString& folder, const QString& file) {
    Image1->clearPicture();
    const QString path = common::photoPath(folder, file, setingText(Setingan::FolderPhoto));
    if (!path.isEmpty()) Image1->load(path);
}

QString EventList::ageText(const db::Recordset& rs, int field) {
    QDate born;
    try {
        const QVariant v = rs.field(field);
        born = v.typeId() == QMetaType::QDate ? v.toDate() : text::readDate(db::asText(v));
    } catch (const db::Error&) {
    }
    return (born.isValid() ? QString::number(sys::today().year() - born.year()) : QString()) +
           QStringLiteral(" Tahun");
}

QString EventList::dateText(const db::Recordset& rs, int field) {
    const QVariant v = rs.field(field);
    if (v.typeId() == QMetaType::QDate) return text::shortDate(v.toDate());
    return db::asText(v);
}

bool EventList::put(QWidget* form, const QString& control, const QVariant& value) {
    QWidget* w = form ? form->findChild<QWidget*>(control) : nullptr;
    if (auto* d = qobject_cast<ui::DatePicker*>(w)) {
        QDate date;
        if (value.typeId() == QMetaType::QDate) date = value.toDate();
        else if (value.typeId() == QMetaType::QDateTime) date = value.toDateTime().date();
        else date = text::readDate(db::asText(value));
        d->setValue(date);
    } else if (auto* de = qobject_cast<QDateEdit*>(w)) {
        if (value.typeId() == QMetaType::QDate) de->setDate(value.toDate());
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(db::asText(value));
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        const QString t = db::asText(value);
        if (c->isEditable()) {
            c->setEditText(t);
        } else {
            c->setCurrentIndex(c->findText(t));
        }
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(db::asText(value));
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->setText(db::asText(value));
    } else {
        return false;
    }
    return true;
}

void EventList::notAvailable(const QString& form) {
    ui::msgBox(QStringLiteral("Maaf, ") + form + QStringLiteral(" belum tersedia"),
               ui::Information, QStringLiteral("Pemberitahuan"));
}

bool EventList::requireRow() {
    if (hasCurrent()) return true;
    ui::msgBox(QStringLiteral("Belum ada data yang dipilih"), ui::Information,
               QStringLiteral("Pemberitahuan"));
    return false;
}

// ---- correction

void EventList::Command3_Click() {
    if (Menu_Utama* m = mainMenu(); m && m->residentOnly()) {
        ui::msgBox(QStringLiteral("Maaf, perubahan data tidak kami izinkan"),
                   ui::OKOnly | ui::Exclamation, QStringLiteral("PERINGATAN"));
        return;
    }
    if (!hasCurrent()) {
        // Nothing to correct: the gate is not asked and the panel keeps following the rows.
        ui::msgBox(QStringLiteral("Pilih Record/Data yang akan dibetuli dulu"),
                   ui::OKOnly | ui::Information, QStringLiteral("Pembetulan"));
        return;
    }
    Timer1->setEnabled(false);
    auto* gate = forms::get<Frm_Pasword>();
    gate->show();
    gate->l_index->setText(e_.gateCode);
}

void EventList::koreksi() {
    db::Recordset* rs = dt_penduduk();
    if (rs && rs->hasCurrent()) {
        endCorrection();
        editRowId_ = rs->currentId();
        const QString induk = rs->text(P::NoInduk);
        dt_posisi->setText(induk);
        if (l_info)
            l_info->setText(QStringLiteral("Silahkan betuli No Induk") + induk +
                            QStringLiteral("\r\n") + e_.notice);
        DBGrid1->setFocus();
        if (!DBGrid1->beginRowEdit()) endCorrection();
    }
    Timer1->setEnabled(true);
}

// ---- export

void EventList::Command1_Click() {
    const common::ExportPlan plan =
        common::registerExportPlan(menuterms::exportTerms(), e_.layout->name);
    lastExport = exportTable(plan, [this](int percent) {
        Progres1->setValue(percent);
        Progres1->repaint();
    });
    // The export walks the whole register: afterwards no row is current.
    moveAfterLast();
    Progres1->setValue(0);
}

// ---- display order

QComboBox* EventList::addOrderChooser(const OrderChooser& c) {
    order_ = c;
    auto* label8 = new QLabel(QStringLiteral("Urutan tampilan"), this);
    label8->setObjectName(QStringLiteral("Label8"));
    orderBox_ = ui::notStored(new QComboBox(this));   // the order shown
    orderBox_->setObjectName(QStringLiteral("Combo3"));
    orderBox_->setEditable(true);
    orderBox_->addItems({QStringLiteral("Induk"), QStringLiteral("Nama"), QStringLiteral("Rekaman"),
                         c.fourthKey, QStringLiteral("Dukuh, RW dan RT"), QStringLiteral("KTP")});
    orderBox_->setCurrentIndex(-1);
    orderBox_->setEditText(QString());
    const int at = buttonRow()->indexOf(Command1);
    int next = at;
    if (c.ownButton) buttonRow()->insertWidget(next++, c.ownButton);
    buttonRow()->insertWidget(next++, label8);
    buttonRow()->insertWidget(next, orderBox_);
    ui::onComboClick(orderBox_, [this] { rebuildOrder(); });
    if (c.typedRebuilds)
        connect(orderBox_->lineEdit(), &QLineEdit::textEdited, this, [this] { rebuildOrder(); });
    return orderBox_;
}

void EventList::rebuildOrder() {
    if (!orderBox_) return;
    // Typed text counts as the entry it names; a click leaves the entry's text in the box.
    const int choice = order_.typedRebuilds ? orderBox_->findText(orderBox_->currentText())
                                            : orderBox_->currentIndex();
    db::DatabasePtr d = database();
    if (!d) return;
    if (correcting() || DBGrid1->rowEditing()) DBGrid1->endRowEdit();
    try {
        displayorder::rebuild(*d, e_.layout->name, choice, order_.fields);
    } catch (const db::Error& e) {
        ui::msgBox(db::failureText(QStringLiteral("Urutan tampilan tidak dapat diubah:\n"), e),
                   ui::Critical, QStringLiteral("Urutan tampilan"));
    }
    requeryList();
}

}  // namespace views
