#pragma once
// Fixture of the departure-form tests: a fresh office folder with a family card of four
// members and one resident of another card, known lists, settings and letter counters; the
// departure form opened past its password gate; helpers to look a resident up, list followers,
// fill a destination and read back rows, the merge record and the launched letter.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "common/Layouts.h"
#include "common/LayoutsLookup.h"
#include "events/Frm_pindah.h"
#include "platform/db/Database.h"
#include "platform/office/Letter.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Launcher.h"
#include "platform/sys/Paths.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/Timer.h"
#include "shell/Frm_Pasword.h"
#include "shell/Menu_Utama.h"
#include "shell/UserStore.h"
#include "support/FormTest.h"

namespace depart {

using Row = std::vector<QVariant>;
namespace P = Penduduk;

inline QString at(const Row& r, int f) { return f < int(r.size()) ? db::asText(r[f]) : QString("<none>"); }

inline const QString KK = QStringLiteral("3202000000000009");
inline const QString KKLain = QStringLiteral("3202000000000010");

class DepartForm : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        office->clock().set(QDateTime(QDate(2026, 3, 2), QTime(9, 30, 15)));
        pdd = office->open(QString::fromUtf8(dbfile::Penduduk));
        log = office->open(QString::fromUtf8(dbfile::Desalog));
        for (const char* t : {P::Table, Meninggal::Table, Pindah::Table, DataYangDihapus::Table,
                              TemplatePindah::Table, TemplateMeninggal::Table})
            pdd->remove(QString::fromUtf8(t), {});
        for (const char* t : {LogData::Table, LogSurat::Table}) log->remove(QString::fromUtf8(t), {});

        list(lookup::JenisKelamin::Table, {{0, "LAKI-LAKI", "L"}, {1, "PEREMPUAN", "P"}});
        list(lookup::PosisiDalamKeluarga::Table,
             {{1, "KEPALA KELUARGA"}, {2, "ISTRI"}, {3, "ANAK"}, {4, "CUCU"}});
        list(lookup::PindahAlasan::Table, {{1, "PEKERJAAN"}, {2, "KELUARGA"}});
        list(lookup::Agama::Table, {{"ISLAM"}, {"KRISTEN"}});
        list(lookup::Kabupaten::Table, {{"3202", "32", "SUKABUMI"}, {"3203", "32", "CIANJUR"},
                                        {"3301", "33", "CILACAP"}, {"3204", "32", "SUKABUMI KOTA"}});
        list(lookup::Kecamatan::Table, {{"SUKABUMICIREUNGHAS", "CIREUNGHAS", "SUKABUMI"},
                                        {"SUKABUMICISAAT", "CISAAT", "SUKABUMI"},
                                        {"CIANJURCUGENANG", "CUGENANG", "CIANJUR"},
                                        {"SUKABUMI KOTACIKOLE", "CIKOLE", "SUKABUMI KOTA"}});
        list(lookup::Desa::Table, {{"SUKABUMICISAATSUKAMANAH", "SUKAMANAH", "SUKABUMICISAAT"},
                                   {"SUKABUMICISAATNANGGELENG", "NANGGELENG", "SUKABUMICISAAT"},
                                   {"CIANJURCUGENANGBENJOT", "BENJOT", "CIANJURCUGENANG"}});
        list(lookup::Dukuh::Table, {{"SUKAMANAHPASIR", "PASIR", "SUKAMANAH"},
                                    {"SUKAMAJUKRAJAN", "KRAJAN", "SUKAMAJU"}});

        setSeting(Setingan::Desa, "SUKAMAJU");
        setSeting(Setingan::Kecamatan, "CIREUNGHAS");
        setSeting(Setingan::Kabupaten, "SUKABUMI");
        setSeting(Setingan::Propinsi, "JAWA BARAT");
        setSeting(Setingan::KodePos, "43193");
        setSeting(Setingan::PanjangNIK, 16);
        setSeting(Setingan::DigitInduk, 6);
        setSeting(Setingan::AwalanNIK, "320210");
        setSeting(Setingan::AwalanKK, "3202");
        setSeting(Setingan::FolderPhoto, "C:\\FOTO");
        setSeting(Setingan::PosisiKepalaKeluarga, 0);
        setSeting(Setingan::KepalaDesa, "H. SLAMET");
        setSeting(Setingan::KodeSurat, "512.71");
        log->update(QString::fromUtf8(NomorSurat::Table), {},
                    {{NomorSurat::counter(JenisSurat::Pindah), 41}, {NomorSurat::counter(JenisSurat::SKCK), 7}});
        log->update(QString::fromUtf8(SetingSurat::Table), {},
                    {{SetingSurat::indexCode(JenisSurat::Pindah), "474.2"},
                     {SetingSurat::indexCode(JenisSurat::SKCK), "331"},
                     {SetingSurat::counterChoice(JenisSurat::SKCK), 18}});
        UserStore::open().SetSectionPassword(UserStore::Population, QStringLiteral("pend123"));

        family();
    }

public:
    TempOffice& folder() { return *office; }

    long long addResident(const QString& induk, const QString& nik, const QString& nama, const QString& kk,
                          const QString& urut, int posisi, const QDate& born = QDate(1980, 1, 1),
                          const QString& sex = "L") {
        Row r(pdd->fieldCount(QString::fromUtf8(P::Table)));
        r[P::KodeRekam] = induk;
        r[P::NoInduk] = induk;
        r[P::KTP] = nik;
        r[P::NoKK] = kk;
        r[P::UrutKK] = urut;
        r[P::Nama] = nama;
        r[P::TanggalLahir] = born;
        r[P::JenisKelamin] = sex;
        r[P::Alamat] = "JL. MELATI 1";
        r[P::RT] = "003";
        r[P::RW] = "001";
        r[P::Dukuh] = "KRAJAN";
        r[P::Desa] = "SUKAMAJU";
        r[P::Kecamatan] = "CIREUNGHAS";
        r[P::Kabupaten] = "SUKABUMI";
        r[P::Propinsi] = "JAWA BARAT";
        r[P::PosisiDalamKK] = posisi;
        r[P::Keterangan] = "catatan";
        r[P::FileTTD] = nik + "T.jpg";
        return pdd->insert(QString::fromUtf8(P::Table), r);
    }

    // The card 3202000000000009: head, wife, two children; one resident of another card.
    void family() {
        addResident("000010", "3202100101800001", "BUDI KEPALA", KK, "1", 0);
        addResident("000011", "3202104505850002", "SITI ISTRI", KK, "2", 1, QDate(1985, 5, 5), "P");
        addResident("000012", "3202100101100003", "ANAK SATU", KK, "3", 2, QDate(2010, 1, 1));
        addResident("000013", "3202104101120004", "ANAK DUA", KK, "4", 2, QDate(2012, 12, 31), "P");
        addResident("000020", "3202100202700005", "TETANGGA", KKLain, "1", 0);
    }

    std::vector<Row> rows(const char* table = P::Table) const { return pdd->select(QString::fromUtf8(table)); }

    Menu_Utama* mainMenu() {
        auto* m = forms::get<Menu_Utama>();
        m->setPanel(3, QStringLiteral("OPERATOR UJI"));
        m->setPanel(4, QStringLiteral("Senin"));
        m->setPanel(5, QStringLiteral("Pon"));
        m->setPanel(13, QStringLiteral("Dukuh"));
        m->setPanel(14, QStringLiteral("Desa"));
        m->setToolbar4(1, QStringLiteral("Ds."));
        m->setToolbar4(2, QStringLiteral("Kecamatan"));
        m->setToolbar4(3, QStringLiteral("Kec."));
        m->setToolbar4(5, QStringLiteral("Kabupaten"));
        m->setToolbar4(6, QStringLiteral("Kab."));
        m->setToolbar4(7, QStringLiteral("Propinsi"));
        m->setToolbar4(8, QStringLiteral("Prop."));
        m->sys_desa = QStringLiteral("SUKAMAJU");
        m->sys_kec = QStringLiteral("CIREUNGHAS");
        m->sys_kab = QStringLiteral("SUKABUMI");
        return m;
    }

    // The form shown from the main menu: its first activation puts the gate up.
    Frm_pindah* opened() {
        mainMenu();
        auto* f = forms::get<Frm_pindah>();
        f->show();
        return f;
    }

    void admit() { passGate(QStringLiteral("pend123")); }

    Frm_pindah* form() {
        Frm_pindah* f = opened();
        admit();
        return f;
    }

    // The head of the card looked up by register number, with date, reason and a destination
    // in another district of the same regency.
    Frm_pindah* leaving(const QString& induk = "000010") {
        Frm_pindah* f = form();
        f->txt_Induk->setText(induk);
        f->Proses();
        f->txt_sebab->setEditText("PEKERJAAN");
        destination(f, "JAWA BARAT", "SUKABUMI", "CISAAT", "SUKAMANAH");
        f->t_dukuh7->setEditText("PASIR");
        f->t_rt7->setText("002");
        f->t_rw7->setText("004");
        f->t_al7->setText("Jl. Mawar 5");
        f->t_pos7an->setText("43152");
        f->Timer1_Timer();   // the destination line
        f->Timer1_Timer();   // the buttons that follow it
        return f;
    }

    static void destination(Frm_pindah* f, const QString& prop, const QString& kab, const QString& kec,
                            const QString& desa) {
        f->t_prop7->setEditText(prop);
        f->t_kab7->setEditText(kab);
        f->t_kec7->setEditText(kec);
        f->t_desa7->setEditText(desa);
    }

    void follow(Frm_pindah* f, const QString& induk) {
        f->l_idikut->setText(induk);
        f->prosesIkut();
    }

    Row mergeRecord() const {
        auto m = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::PindahMerge)));
        const auto r = m->select(QString::fromUtf8(OfficeAddressList::Table));
        return r.empty() ? Row{} : r.front().values();
    }

    long long counter(int type) const {
        return db::asInteger(log->select(QString::fromUtf8(NomorSurat::Table))[0][NomorSurat::counter(type)]);
    }

    std::vector<Row> letterLog() const {
        std::vector<Row> out;
        for (const auto& r : log->select(QString::fromUtf8(LogSurat::Table))) out.push_back(r.values());
        return out;
    }


    QString letterText() const {
        const QStringList docs = documentsOpened();
        if (docs.isEmpty()) return {};
        office::Letter letter;
        if (!letter.open(docs.last())) return {};
        return letter.text();
    }

    db::DatabasePtr pdd, log;
};

}  // namespace depart
