#pragma once
// Fixture of the arrival-form tests: the birth tests' office (lookup lists, settings, entry
// defaults), plus the arrival's own letter counter and index code, the region lists of the
// origin, and the arrival form opened past its password gate with a complete entry at hand.

#include <QImage>

#include "birth_fixture.h"
#include "common/LayoutsRegion.h"
#include "events/Frm_Pendatang.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/PictureClipboard.h"

namespace arrival {

using birth::Row;

class ArrivalForm : public birth::BirthForm {
protected:
    void SetUp() override {
        BirthForm::SetUp();
        clipboard = &ui::MemoryPictureClipboard::install();
        pdd->remove(QString::fromUtf8(Pendatang::Table), {});
        pdd->remove(QString::fromUtf8(TemplatePendatang::Table), {});
        list(lookup::PindahAlasan::Table, {{1, "PEKERJAAN"}, {2, "KELUARGA"}});
        list(lookup::GelarDepan::Table, {{1, "DR."}, {2, "IR."}});
        list(lookup::GelarBelakang::Table, {{1, "S.H."}, {2, "S.E."}});
        list(lookup::Kabupaten::Table, {{"3202", "32", "SUKABUMI"}, {"3203", "32", "CIANJUR"},
                                        {"3301", "033", "CILACAP"}, {"9999", QVariant(), "LAINNYA"}});
        list(lookup::Kecamatan::Table, {{"1", "KADUDAMPIT", "CIANJUR"}, {"2", "PACET", "CIANJUR"},
                                        {"3", "SUKARAJA", "CIANJURKIDUL"}});
        list(lookup::Desa::Table, {{"1", "CIPANAS", "CIANJURPACET"}, {"2", "SINDANG", "cianjurpacet"}});
        setSeting(Setingan::KodeSurat, "05");
        setSeting(Setingan::PosisiKepalaKeluarga, 0);
        log->update(QString::fromUtf8(NomorSurat::Table), {}, {{NomorSurat::counter(JenisSurat::Pendatang), 7}});
        log->update(QString::fromUtf8(SetingSurat::Table), {},
                    {{SetingSurat::indexCode(JenisSurat::Pendatang), "DT"}});
        auto st = office->open(QString::fromUtf8(dbfile::Settatik));
        st->remove(QString::fromUtf8(wilayah::Propinsi::Table), {});
        st->insert(QString::fromUtf8(wilayah::Propinsi::Table), {"32", "JAWA BARAT"});
        st->insert(QString::fromUtf8(wilayah::Propinsi::Table), {"33", "JAWA TENGAH"});
    }

    void TearDown() override {
        ui::PictureClipboard::install(nullptr);
        BirthForm::TearDown();
    }

public:
    Frm_Pendatang* openedArrival() {
        Menu_Utama* m = mainMenu();
        m->setPanel(14, QStringLiteral("Desa"));
        m->setPanel(15, QStringLiteral("Kepala Desa"));
        m->setToolbar4(2, QStringLiteral("Kecamatan"));
        m->setToolbar4(5, QStringLiteral("Kabupaten"));
        m->setToolbar4(7, QStringLiteral("Propinsi"));
        m->setToolbar4(8, QStringLiteral("Prop."));
        auto* f = forms::get<Frm_Pendatang>();
        f->show();
        f->activate();
        return f;
    }

    Frm_Pendatang* arrivalForm() {
        Frm_Pendatang* f = openedArrival();
        passGate(QStringLiteral("pend123"));
        if (HasFatalFailure()) return f;
        f->activate();
        return f;
    }

    // A complete newcomer from another regency of the same province.
    void fillArrival(Frm_Pendatang* f, const QString& name = QStringLiteral("Budi Santoso")) {
        f->TXT_NAMA->setText(name);
        f->txt_tgllhr->setValue(QDate(1990, 3, 5));
        ui::setListIndex(f->txt_kelamin, 0);
        f->txt_KTP->setText(QStringLiteral("3202100503900001"));
        f->txt_tempatlhr->setEditText(QStringLiteral("CIANJUR"));
        f->txt_status->setEditText(QStringLiteral("KAWIN"));
        f->txt_pendidikan->setEditText(QStringLiteral("SLTA"));
        f->txt_pekerjaan->setEditText(QStringLiteral("PETANI"));
        f->txt_warga->setEditText(QStringLiteral("WNI"));
        f->txt_suku->setEditText(QStringLiteral("SUNDA"));
        f->txt_urutkk->setEditText(QStringLiteral("1"));
        ui::setListIndex(f->txt_posisi, 0);
        f->txt_dukuh->setEditText(QStringLiteral("KRAJAN"));
        f->txt_rw->setEditText(QStringLiteral("001"));
        f->txt_rt->setEditText(QStringLiteral("002"));
        f->TXT_ALAMAT->setText(QStringLiteral("Jl. Mawar 5"));
        f->txt_nokk->setText(QStringLiteral("3202000000000077"));
        f->txt_namabpk->setText(QStringLiteral("Karta"));
        f->txt_namaibu->setText(QStringLiteral("Sumi"));
        f->txt_rumah->setText(QStringLiteral("Sendiri"));
        f->txt_ket1->setText(QStringLiteral("474/12/RT"));
        f->txt_nosurat->setText(QStringLiteral("470/88/2026"));
        f->txt_tglSurat->setValue(QDate(2026, 2, 20));
        f->txt_alasan->setEditText(QStringLiteral("PEKERJAAN"));
        f->t_neg7->setText(QStringLiteral("Indonesia"));
        ui::setComboText(f->t_prop7, QStringLiteral("JAWA BARAT"));
        f->t_kab7->setEditText(QStringLiteral("CIANJUR"));
        f->t_kec7->setEditText(QStringLiteral("PACET"));
        f->t_desa7->setEditText(QStringLiteral("CIPANAS"));
        f->t_kkasal->setText(QStringLiteral("3203000000000001"));
        f->t_nkkasal->setText(QStringLiteral("Karta"));
        f->Timer1_Timer();
        f->Timer1_Timer();
    }

    // A follower waiting in "Template Pendatang", as the resident form parks one: the row
    // appended and handed to the arrival form (the open one unless another is named).
    void addFollower(const QString& induk, const QString& nik, const QString& nama,
                     const QString& urut = QStringLiteral("2"), Frm_Pendatang* to = nullptr) {
        Row r(pdd->fieldCount(QString::fromUtf8(TemplatePendatang::Table)));
        r[Penduduk::KodeRekam] = induk;
        r[Penduduk::NoInduk] = induk;
        r[Penduduk::KTP] = nik;
        r[Penduduk::Nama] = nama;
        r[Penduduk::UrutKK] = urut;
        r[Penduduk::NoKK] = QStringLiteral("old card");
        r[Penduduk::Keterangan] = QStringLiteral("own remark");
        r[Penduduk::Pencatat] = QStringLiteral("PETUGAS LAIN");
        const long long id = pdd->insert(QString::fromUtf8(TemplatePendatang::Table), r);
        if (!to) to = forms::find<Frm_Pendatang>();
        if (to) to->takeFollower(id);
    }

    ui::MemoryPictureClipboard* clipboard = nullptr;
};

}  // namespace arrival
