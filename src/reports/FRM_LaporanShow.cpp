#include "reports/FRM_LaporanShow.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>

#include "common/ExcelTemplate.h"
#include "reports/ShowWorkbook.h"
#include "common/Layouts.h"
#include "common/LayoutsLookup.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/text/Numbers.h"
#include "platform/office/Workbook.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Timer.h"
#include "shell/MenuTargets.h"
#include "shell/Menu_Utama.h"

namespace {

const char kTemplate[] = "2000080200.dll";
const char kLogo[] = "logopemkab.set";

// "#,#": whole digits grouped, nothing for 0 or an empty count.
QString grouped(const QVariant& v) {
    if (v.isNull()) return QString();
    return text::formatNumber(v.toDouble(), QStringLiteral("#,#"));
}

// "##": the whole number, empty for 0; a text that is no number stays as it is.
QVariant plain(const QVariant& v) {
    if (v.isNull()) return QString();
    const QString t = db::asText(v);
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok) return t;
    if (d == 0) return QString();
    return qlonglong(d);
}

}  // namespace

FRM_LaporanShow::FRM_LaporanShow() {
    setObjectName(QStringLiteral("FRM_LaporanShow"));
    setCaption(QStringLiteral("Laporan Hasil  Penghitungan"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                   Qt::WindowTitleHint);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont bold(QStringLiteral("Arial"));
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->setWordWrap(true);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    DBGrid1 = new ui::BoundGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setToolTip(QStringLiteral("Klik 2X untuk melihat rincian"));
    QPalette pal = DBGrid1->palette();
    pal.setColor(QPalette::Base, QColor(255, 192, 128));
    DBGrid1->setPalette(pal);
    QFont cells(QStringLiteral("Arial"));
    cells.setPointSize(12);
    DBGrid1->setFont(cells);
    // The headings keep the small type of the window's own, above the large cells.
    QFont headings(QStringLiteral("Arial"));
    headings.setPointSizeF(8.25);
    DBGrid1->horizontalHeader()->setFont(headings);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    Command1 = new QPushButton(QStringLiteral("Transfer Excel"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command4 = new QPushButton(QStringLiteral("Keluar"), this);
    Command4->setObjectName(QStringLiteral("Command4"));

    auto* g = new QGridLayout(this);
    g->addWidget(Image1, 0, 0);
    g->addWidget(Label1, 0, 1, 1, 3);
    g->addWidget(DBGrid1, 1, 0, 1, 4);
    g->addWidget(ProgressBar1, 2, 0, 1, 2);
    g->addWidget(Command1, 2, 2);
    g->addWidget(Command4, 2, 3);
    g->setRowStretch(1, 1);
    resize(11880 / 15, 8415 / 15);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(DBGrid1, &ui::BoundGrid::doubleClicked, this, [this] { DBGrid1_DblClick(); });
    Timer1 = new ui::Timer(this, [this] { Timer1_Timer(); }, 150);
}

FRM_LaporanShow::~FRM_LaporanShow() = default;

Menu_Utama* FRM_LaporanShow::menu() const { return forms::find<Menu_Utama>(); }

void FRM_LaporanShow::tampilkan(const QString& title, counting::CountRows rows) {
    Label1->setText(title);
    counting::sortForReading(rows);
    rows_ = std::move(rows);
    std::vector<std::vector<QVariant>> shown;
    shown.reserve(rows_.size());
    for (const counting::CountRow& r : rows_) shown.push_back(r.fields());
    DBGrid1->bindRows(std::move(shown),
                      {{1, QStringLiteral("Pencarian")},
                       {2, QStringLiteral("Hasil Kreteria")},
                       {6, QStringLiteral("Laki - laki"), -1, grouped},
                       {7, QStringLiteral("Perempuan"), -1, grouped},
                       {8, QStringLiteral("Waria"), -1, grouped},
                       {3, QStringLiteral("Jumlah Kreteria"), -1, grouped}});
}

// --- Loading ----------------------------------------------------------------------------

void FRM_LaporanShow::Form_Load() {
    if (Menu_Utama* m = menu()) {
        m->setFormState(ui::WindowState::Minimized);
        m->setEnabled(false);
    }
}

void FRM_LaporanShow::Form_Activate() {
    if (!sys::fileExists(QString::fromUtf8(kLogo))) return;
    // A logo file that is no picture leaves the window without one.
    const QImage logo(sys::mapPath(QString::fromUtf8(kLogo)));
    if (!logo.isNull()) Image1->setPixmap(QPixmap::fromImage(logo));
}

void FRM_LaporanShow::Form_Unload(int&) {
    Timer1->setEnabled(false);
    if (Menu_Utama* m = menu()) {
        m->setFormState(ui::WindowState::Maximized);
        m->setEnabled(true);
    }
}

// --- Events -----------------------------------------------------------------------------

void FRM_LaporanShow::Timer1_Timer() {
    // Kept in front of the main window only: a window opened from here, or any other form
    // the user turned to, is never covered.
    ui::Form* active = ui::ActiveForm::current();
    if (active && active != this && active != menu()) return;
    show();
}

void FRM_LaporanShow::Command4_Click() { unload(); }

void FRM_LaporanShow::DBGrid1_DblClick() {
    if (ui::Form* f = menutargets::get(QStringLiteral("FRM_KRETING"))) f->show();
}

void FRM_LaporanShow::Command1_Click() {
    const QString tpl = QString::fromUtf8(kTemplate);
    if (sys::length(tpl) <= 0) {
        ui::msgBox(QStringLiteral("Maaf, pendukung ") + tpl + QStringLiteral(" tidak kami temukan "),
                   ui::Critical, QStringLiteral("PERINGATAN....!!!"));
        return;
    }
    Menu_Utama* m = menu();
    QString desa, kec, kab, pos, kop1, kop2;
    try {
        auto setting = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Setting)));
        const db::Rows first = setting->select(QString::fromUtf8(Setingan::Table), {}, {}, 1);
        if (!first.empty()) {
            desa = db::asText(first[0][Setingan::Desa]);
            kec = db::asText(first[0][Setingan::Kecamatan]);
            kab = db::asText(first[0][Setingan::Kabupaten]);
            pos = db::asText(first[0][Setingan::KodePos]);
            kop1 = db::asText(first[0][Setingan::DesaKop4]);
            kop2 = db::asText(first[0][Setingan::AlamatDesa]);
        }
    } catch (const std::exception& e) {
        ui::reportIfDamaged(e);
    }
    common::LapExcel lap = common::lap_template(tpl, QStringLiteral("Laporan"),
                                                common::OpenMode::NewFromCopy,
                                                QStringLiteral("Penduduk"));
    lap.write(1, 2, QStringLiteral("PEMERINTAH ") + (m ? m->toolbar4(5) : QString()).toUpper() +
                        QStringLiteral(" ") + kab.toUpper());
    lap.write(2, 2, (m ? m->toolbar4(2) : QString()).toUpper() + QStringLiteral(" ") + kec.toUpper());
    lap.write(3, 2, QStringLiteral("KANTOR ") + (m ? m->panel(14) : QString()).toUpper() +
                        QStringLiteral(" ") + desa.toUpper());
    lap.write(4, 2, kop1);
    lap.write(5, 2, kop2);
    lap.write(5, 3, pos);
    lap.write(7, 1, QStringLiteral("REKAPITULASI LAPORAN  "));
    lap.write(8, 1, Label1->text());
    if (office::Sheet* sheet = lap.sheet(); sheet && sys::fileExists(QString::fromUtf8(kLogo))) {
        // The logo takes the place of the template's place-holder picture.
        if (sheet->pictureCount() > 0) sheet->deletePicture(0);
        const int at = sheet->pastePicture(1, 1, sys::mapPath(QString::fromUtf8(kLogo)));
        if (at >= 0) sheet->setPictureHeight(at, 100);
    }
    for (size_t i = 0; i < rows_.size(); ++i) {
        ProgressBar1->setValue(int(100 * i / rows_.size()));
        const counting::CountRow& r = rows_[i];
        const int row = 11 + int(i);
        lap.write(row, 1, r.heading);
        lap.write(row, 2, r.value);
        lap.write(row, 3, plain(r.laki));
        lap.write(row, 4, plain(r.perempuan));
        lap.write(row, 5, plain(r.lain));
        lap.write(row, 6, plain(r.total));
    }
    ProgressBar1->setValue(0);
    reports::showWorkbook(lap, lastWorkbook_, QStringLiteral("Laporan Hasil  Penghitungan"));
}

// --- Residents of a counted value --------------------------------------------------------

void FRM_LaporanShow::L_Rinci() {
    const long long at = DBGrid1->currentRowIndex();
    if (at < 0 || at >= (long long)rows_.size()) return;
    const counting::CountRow& r = rows_[size_t(at)];
    const QString word = r.criterion;
    const QString value = r.value;
    const QString village = QStringLiteral("Desa ") + (menu() ? menu()->sys_desa : QString());
    const QString scope = r.scope == village ? QString() : r.scope;
    const db::TableLayout& pl = layouts::penduduk();
    const auto col = [&pl](int pos) { return db::quotedName(pl.at(pos).name); };

    static const std::vector<std::pair<const char*, int>> textWords = {
        {"Jenis Kelamin", Penduduk::JenisKelamin}, {"Pekerjaan", Penduduk::Pekerjaan},
        {"Pendidikan", Penduduk::Pendidikan},      {"Status", Penduduk::Status},
        {"Agama", Penduduk::Agama},                {"Golongan Darah", Penduduk::GolDarah},
        {"Gelar Depan", Penduduk::GelarDepan},     {"Gelar Belakang", Penduduk::GelarBelakang}};
    try {
        auto penduduk = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Penduduk)));
        std::vector<QVariant> params;
        QString criterion;
        for (const auto& [w, field] : textWords)
            if (word == QLatin1String(w)) {
                criterion = QStringLiteral("ucase(%1) = ucase(?)").arg(col(field));
                params.push_back(value);
            }
        if (word == QLatin1String("Umur")) {
            criterion = QStringLiteral("length(%1) >= 10 AND ? - CAST(substr(%1, 1, 4) AS INTEGER) = ?")
                            .arg(col(Penduduk::TanggalLahir));
            params.push_back(sys::today().year());
            params.push_back(text::wholeNumber(value));
        } else if (word == QLatin1String("Posisi")) {
            auto setting = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Setting)));
            const db::Rows list =
                setting->select(QString::fromUtf8(lookup::PosisiDalamKeluarga::Table));
            long long wanted = -1;
            for (size_t i = 0; i < list.size() && wanted < 0; ++i)
                if (db::asText(list[i][lookup::PosisiDalamKeluarga::Nama]).toUpper() == value.toUpper())
                    wanted = (long long)i;
            if (wanted < 0) wanted = text::wholeNumber(value);
            criterion = QStringLiteral("%1 IS NOT NULL AND %1 = ?").arg(col(Penduduk::PosisiDalamKK));
            params.push_back(wanted);
        }
        if (criterion.isEmpty()) return;   // a row of no criterion selects nobody
        QString where = col(Penduduk::Dukuh) + QStringLiteral(" IS NOT NULL");
        if (!scope.isEmpty()) {
            where = QStringLiteral("ucase(substr(%1, 1, ?)) = ucase(?)").arg(col(Penduduk::Dukuh));
            params.insert(params.begin(), {QVariant(int(scope.toUcs4().size())), QVariant(scope)});
        }
        QStringList fields;
        fields << QStringLiteral("coalesce(%1, '') || coalesce(%2, '')")
                      .arg(col(Penduduk::NoKK), col(Penduduk::Nama));
        QStringList targets;
        const db::TableLayout& sl = layouts::showPenduduk();
        targets << db::quotedName(sl.at(0).name);
        for (int f = 1; f <= Penduduk::Keterangan; ++f) {
            fields << col(f);
            targets << db::quotedName(sl.at(f).name);
        }
        penduduk->attach(sys::mapPath(QString::fromUtf8(dbfile::Show)), QStringLiteral("tampil"));
        db::Transaction tx(*penduduk);
        penduduk->exec(QStringLiteral("INSERT INTO tampil.%1 (%2) SELECT %3 FROM %4 WHERE %5 AND %6 "
                                      "ORDER BY rowid")
                           .arg(db::quotedName(QString::fromUtf8(ShowPenduduk::Table)),
                                targets.join(QStringLiteral(", ")), fields.join(QStringLiteral(", ")),
                                db::quotedName(QString::fromUtf8(Penduduk::Table)), where, criterion),
                       params);
        tx.commit();
    } catch (const std::exception& e) {
        if (!ui::reportIfDamaged(e))
            ui::msgBox(db::failureText(QStringLiteral("Rincian tidak dapat disimpan: "), e),
                       ui::Critical, QStringLiteral("PERINGATAN"));
    }
}
