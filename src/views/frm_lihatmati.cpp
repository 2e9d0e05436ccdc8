/*
 * Lists the recorded deaths and passes a chosen one to the certificate form. The base class drives
 * the window: it is configured by memberParams, and detail fills the panel from a row's recordset.
 * c_masuk links the rest, because its enabled state both permits the hand-over and tells
 * closingMenu whether the main window is its business.
 */
#include "views/frm_lihatmati.h"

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

namespace M = Meninggal;
namespace P = Penduduk;

namespace {

views::EventParams memberParams() {
    views::EventParams e;
    e.formName = QStringLiteral("frm_lihatmati");
    e.caption = QStringLiteral("Menampilkan Data warga yang telah meninggal");
    e.databaseFile = QString::fromLatin1(dbfile::Penduduk);
    e.layout = &layouts::meninggal();
    // Date, place and cause of death stand before the resident columns and again after them, so a
    // changed caption or field name belongs in both groups.
    e.columns = views::joinColumns({
        {{"Tanggal Meninggal", "TGL Meninggal"}, {"Tempat Meninggal", nullptr},
         {"Sebab Meninggal", nullptr}},
        views::residentColumns(),
        {
            {"Tanggal Meninggal", "TGL Meninggal"}, {"Tempat Meninggal", nullptr},
            {"Sebab Meninggal", nullptr}, {"Penentu Kematian", nullptr}, {"Penguburan", nullptr},
            {"tanggal lapor", nullptr}, {"yang melapor", nullptr}, {"Folder Photo", nullptr},
            {"File Photo", nullptr},
        },
    });
    e.navCaption = QStringLiteral("warga yang meninggal");
    e.gateCode = QStringLiteral("Edmati");
    e.maximised = false;
    e.fixedBorder = true;
    e.background = QColor(255, 255, 0);
    e.sortField = M::Kunci;
    return e;
}

}  // namespace

frm_lihatmati::frm_lihatmati() : views::EventList(memberParams()) {
    c_masuk = new QPushButton(QStringLiteral("Masukkan ke Surat keterangan"), this);
    c_masuk->setObjectName(QStringLiteral("c_masuk"));
    // Enabling this button also changes what closingMenu does, so it must not be enabled for any
    // purpose but the hand-over.
    c_masuk->setEnabled(false);
    Combo3 = addOrderChooser({c_masuk, QStringLiteral("Sebab Meninggal"),
                              {M::TglRekam, M::SebabMeninggal}, /*typedRebuilds=*/true});
    T_NIK = ui::bindField(new QLineEdit(this), layouts::meninggal(), P::KTP);
    T_NIK->setObjectName(QStringLiteral("T_NIK"));
    T_NIK->setReadOnly(true);
    idboxes::nik({T_NIK});
    // Labels inherited from the base are reused under new captions: l_kerja holds the date of
    // death, l_alamat the place and l_agama the cause. These pairs and the assignments in detail
    // must change together.
    arrangePanel({{QStringLiteral("Nama"), l_nama},
                  {QStringLiteral("NIK"), T_NIK},
                  {QStringLiteral("Kelamin"), l_kelamin},
                  {QStringLiteral("Usia"), l_usia},
                  {QStringLiteral("Orang tua"), l_ortu},
                  {QStringLiteral("Tgl mati"), l_kerja},
                  {QStringLiteral("Tempat"), l_alamat},
                  {QStringLiteral("Penyebab"), l_agama}});
    connect(c_masuk, &QPushButton::clicked, this, [this] { c_masuk_Click(); });
}

void frm_lihatmati::detail(const db::Recordset& rs) {
    l_nama->setText(rs.text(P::Nama));
    T_NIK->setText(rs.text(P::KTP));
    l_kelamin->setText(rs.text(P::JenisKelamin));
    l_usia->setText(ageText(rs, P::TanggalLahir));
    // The separator is added even when a name is empty: "Budi" and "Siti" give "Budi + Siti",
    // while a missing mother gives "Budi + ".
    l_ortu->setText(rs.text(P::NamaBapak) + QStringLiteral(" + ") + rs.text(P::NamaIbu));
    l_kerja->setText(dateText(rs, M::TanggalMeninggal));
    l_alamat->setText(rs.text(M::TempatMeninggal));
    l_agama->setText(rs.text(M::SebabMeninggal));
    showEventPhoto(rs.text(P::FolderPhotoDanTTD), rs.text(P::FilePhoto));
}

void frm_lihatmati::activationMenu() {
    if (Menu_Utama* m = forms::find<Menu_Utama>()) {
        // closingMenu undoes both calls in ordinary use; after a hand-over opening it does not,
        // and the opener has to restore the main window.
        m->setEnabled(false);
        m->setFormState(ui::WindowState::Minimized);
    }
}

// Opened for a hand-over, the view leaves the main window to the form that opened it.
void frm_lihatmati::closingMenu() {
    if (c_masuk->isEnabled()) return;
    if (Menu_Utama* m = forms::find<Menu_Utama>()) {
        m->setEnabled(true);
        m->setFormState(ui::WindowState::Maximized);
    }
}

void frm_lihatmati::rbhindeX() { rebuildOrder(); }

void frm_lihatmati::c_masuk_Click() {
    if (!requireRow()) return;
    ui::Form* f = menutargets::get(QStringLiteral("Frm_meninggalket"));
    if (!f) {
        notAvailable(QStringLiteral("Frm_meninggalket"));
        return;
    }
    // One row holds both resident and death fields, which is why P and M positions are read from
    // the same recordset. requireRow has to succeed before this dereference.
    const db::Recordset& rs = *dt_penduduk();
    // Boxes are named by string, so the compiler does not notice when one is renamed in the
    // certificate form.
    const std::pair<const char*, int> boxes[] = {
        {"txt_Induk", P::NoInduk},          {"txt_KTP", P::KTP},
        {"TXT_NAMA", P::Nama},              {"txt_tempatlhr", P::TempatLahir},
        {"txt_tgllhr", P::TanggalLahir},    {"txt_dukuh", P::Dukuh},
        {"txt_rt", P::RT},                  {"txt_rw", P::RW},
        {"txt_tglmati", M::TanggalMeninggal}, {"txt_tempatmati", M::TempatMeninggal},
        {"txt_Sebabmati", M::SebabMeninggal}, {"txt_kelamin", P::JenisKelamin},
        {"txt_agama", P::Agama},            {"txt_pekerjaan", P::Pekerjaan},
        {"txt_pendidikan", P::Pendidikan},
    };
    for (const auto& [box, field] : boxes) put(f, QString::fromLatin1(box), rs.field(field));
    // Closing comes last because rs belongs to this view. On the paths that return earlier the
    // view stays open for another try.
    unload();
}
