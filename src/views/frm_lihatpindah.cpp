/*
 * Lists the recorded departures and, in reprint mode, passes a chosen one to a callback set from
 * outside. The mode has no variable of its own: the caption of Command5 is the state, and both
 * DBGrid1_Click and closingMenu compare it with kCetakUlang. Text in dt_cari is a second signal,
 * read at closing, that tells which window opened the view.
 */
#include "views/frm_lihatpindah.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "common/IdBoxes.h"
#include "common/Layouts.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/Forms.h"
#include "shell/MenuTargets.h"
#include "shell/Menu_Utama.h"

namespace D = Pindah;
namespace P = Penduduk;

namespace {

// A static inside a function is created on first use, so setReprint can be called before any
// window exists. All instances share this one callback.
frm_lihatpindah::Reprint& reprint() {
    static frm_lihatpindah::Reprint r;
    return r;
}

views::EventParams memberParams() {
    views::EventParams e;
    e.formName = QStringLiteral("frm_lihatpindah");
    e.caption = QStringLiteral("Tampilan data warga yang pindah tempat");
    e.databaseFile = QString::fromLatin1(dbfile::Penduduk);
    e.layout = &layouts::pindah();
    e.columns = views::joinColumns({
        views::residentColumns(),
        {
            {"Tanggal Pindah", "TGL_PINDAH"}, {"No_Surat Pindah", "NO SURAt  PINDAH"},
            {"Tujuan", "TUJUAN"}, {"Alamat yang dituju", "ALAMAT_TUJUAN"},
            {"Alasan Pindah", "ALASAN"}, {"pengikut pindah", nullptr},
        },
        views::recordColumns(),
    });
    e.navCaption = QStringLiteral("Data warga yang Pindah");
    e.gateCode = QStringLiteral("Edpindah");
    e.notice = QStringLiteral("Jika cursor dipindah ke data lain fasilitas pembetulan akan mati");
    e.background = QColor(192, 192, 255);
    e.sortField = 0;
    return e;
}

}  // namespace

frm_lihatpindah::frm_lihatpindah() : views::EventList(memberParams()) {
    Command5 = new QPushButton(QStringLiteral("Cetak Surat Pindah"), this);
    Command5->setObjectName(QStringLiteral("Command5"));
    Command5->setEnabled(false);
    Combo3 = addOrderChooser({Command5, QStringLiteral("Alasan"), {D::TglPindah, D::AlasanPindah},
                              /*typedRebuilds=*/false});
    T_NIK = ui::bindField(new QLineEdit(this), layouts::pindah(), Penduduk::KTP);
    T_NIK->setObjectName(QStringLiteral("T_NIK"));
    T_NIK->setReadOnly(true);
    idboxes::nik({T_NIK});
    // Inherited labels carry other facts here: l_agama the departure date, l_alamat the reason,
    // l_kerja the destination. detail must fill them to match these captions.
    arrangePanel({{QStringLiteral("NIK"), T_NIK},
                  {QStringLiteral("Nama"), l_nama},
                  {QStringLiteral("Kelamin"), l_kelamin},
                  {QStringLiteral("Orang tua"), l_ortu},
                  {QStringLiteral("Tgl_pindah"), l_agama},
                  {QStringLiteral("Alasan"), l_alamat},
                  {QStringLiteral("Alamat 7an"), l_kerja}});
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    // This signal comes from a mouse click on a cell; moving through the rows with the keyboard
    // does not emit it.
    connect(DBGrid1, &QAbstractItemView::clicked, this, [this] { DBGrid1_Click(); });
}

void frm_lihatpindah::detail(const db::Recordset& rs) {
    T_NIK->setText(rs.text(P::KTP));
    l_nama->setText(rs.text(P::Nama));
    l_kelamin->setText(rs.text(P::JenisKelamin));
    l_ortu->setText(rs.text(P::NamaBapak) + QStringLiteral(" + ") + rs.text(P::NamaIbu));
    l_agama->setText(dateText(rs, D::TglPindah));
    l_alamat->setText(rs.text(D::AlasanPindah));
    l_kerja->setText(rs.text(D::Tujuan));
    showEventPhoto(rs.text(P::FolderPhotoDanTTD), rs.text(P::FilePhoto));
}

void frm_lihatpindah::closingMenu() {
    // Three cases follow from the flag: "pdk" leaves the main window's size alone, "lapshow"
    // maximises it and then shows the launcher, and other text only maximises it. Enabling it
    // again depends on the reprint caption, not on the flag.
    const QString flag = dt_cari->text();
    Menu_Utama* m = forms::find<Menu_Utama>();
    if (m && flag != QLatin1String("pdk")) m->setFormState(ui::WindowState::Maximized);
    if (m && Command5->text() == QLatin1String(kCetakUlang)) m->setEnabled(true);
    if (flag == QLatin1String("lapshow")) showLauncher();
}

void frm_lihatpindah::DBGrid1_Click() {
    if (Command5->text() == QLatin1String(kCetakUlang)) Command5->setEnabled(true);
}

void frm_lihatpindah::rbhindeX() { rebuildOrder(); }

void frm_lihatpindah::setReprint(Reprint r) { reprint() = std::move(r); }

void frm_lihatpindah::Command5_Click() {
    if (!requireRow()) return;
    // Calling an empty std::function throws, so an unset callback is caught here and the view
    // stays open.
    if (!reprint()) {
        notAvailable(QStringLiteral("Frm_pindah"));
        return;
    }
    // The row is copied first, so the values handed over no longer depend on the recordset's
    // position. The callback then runs while this view still exists, and the view closes
    // afterwards.
    const std::vector<QVariant> row = dt_penduduk()->row();
    reprint()(row);
    unload();
}
