#pragma once
// Fixture of the resident-form tests: a fresh office folder with known lookup lists, settings
// and entry defaults, the form shown offscreen, and helpers to read back what it wrote.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "support/ResidentRow.h"
#include "support/FormTest.h"
#include "common/LayoutsLookup.h"
#include "common/Layouts.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "register/Frm_IsiPenduduk.h"
#include "shell/Menu_Utama.h"
#include "shell/UserStore.h"

namespace resa {

inline const QString kNow = QStringLiteral("2026-03-02 09:30:15");
inline const QString kPopulationPassword = QStringLiteral("pend123");

class ResidentForm : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        office->clock().set(QDateTime(QDate(2026, 3, 2), QTime(9, 30, 15)));
        pdd = office->open(QString::fromUtf8(dbfile::Penduduk));
        log = office->open(QString::fromUtf8(dbfile::Desalog));
        for (const char* t : {Penduduk::Table, Meninggal::Table, Pindah::Table,
                              DataYangDihapus::Table})
            pdd->remove(QString::fromUtf8(t), {});
        log->remove(QString::fromUtf8(LogData::Table), {});

        list(lookup::JenisKelamin::Table, {{0, "LAKI-LAKI", "L"}, {1, "PEREMPUAN", "P"}});
        list(lookup::PosisiDalamKeluarga::Table, {{1, "KEPALA KELUARGA"}, {2, "ISTRI"}, {3, "ANAK"}});
        list(lookup::Dukuh::Table, {{"SUKAMAJUKRAJAN", "KRAJAN", "SUKAMAJU"},
                                    {"SUKAMAJUCIBODAS", "CIBODAS", "SUKAMAJU"},
                                    {"LAINPASIR", "PASIR", "LAIN"}});
        list(lookup::Agama::Table, {{"ISLAM"}, {"KRISTEN"}});
        list(lookup::Status::Table, {{1, "BELUM KAWIN"}, {2, "KAWIN"}});
        list(lookup::Sekolah::Table, {{1, "SD"}, {2, "SLTA"}});
        list(lookup::Pekerjaan::Table, {{"PETANI"}, {"PEDAGANG"}});
        list(lookup::Warganegara::Table, {{1, "WNI"}, {2, "WNA"}});
        list(lookup::Suku::Table, {{1, "SUNDA"}, {2, "JAWA"}});
        list(lookup::GolonganDarah::Table, {{1, "A"}, {2, "O"}});
        list(lookup::ExistensiFile::Table, {{"jpg"}, {"png"}});
        list(lookup::Kabupaten::Table, {{"3202", "32", "SUKABUMI"}, {"3203", "32", "CIANJUR"}});

        // Entry defaults: religion ISLAM, occupation PETANI, citizenship WNI, ethnic group
        // SUNDA, marital status BELUM KAWIN; the rest empty.
        if (!set->hasTable(QString::fromUtf8(SetPenduduk::Table)))
            set->createTable(layouts::setPenduduk());
        set->remove(QString::fromUtf8(SetPenduduk::Table), {});
        std::vector<QVariant> d(layouts::setPenduduk().fields.size());
        d[SetPenduduk::Agama] = "0";
        d[SetPenduduk::Pekerjaan] = "0";
        d[SetPenduduk::Warga] = "0";
        d[SetPenduduk::Suku] = "0";
        d[SetPenduduk::Status] = "0";
        set->insert(QString::fromUtf8(SetPenduduk::Table), d);

        setSeting(Setingan::Desa, "SUKAMAJU");
        setSeting(Setingan::PanjangNIK, 16);
        setSeting(Setingan::DigitInduk, 6);
        setSeting(Setingan::AwalanNIK, "320210");
        setSeting(Setingan::AwalanKK, "320210");
        setSeting(Setingan::TandaCek, "V");
        setSeting(Setingan::FolderPhoto, "C:\\FOTO");

        UserStore::open().SetSectionPassword(UserStore::Population, kPopulationPassword);
    }

    // A resident row: register number, NIK, name, then any further fields by position.
    long long addResident(const QString& induk, const QString& nik, const QString& nama,
                          std::initializer_list<std::pair<int, QVariant>> more = {},
                          const char* table = Penduduk::Table) {
        std::vector<QVariant> r = ResidentRow(induk)
                                      .set(Penduduk::KTP, nik)
                                      .set(Penduduk::Nama, nama)
                                      .valuesFor(*pdd, QString::fromUtf8(table));
        for (const auto& [pos, v] : more) r[pos] = v;   // an event register has more fields
        return pdd->insert(QString::fromUtf8(table), r);
    }

    std::vector<db::Row> rows(const char* table = Penduduk::Table) const {
        return pdd->select(QString::fromUtf8(table));
    }
    std::vector<db::Row> dataLog() const {
        return log->select(QString::fromUtf8(LogData::Table));
    }
    QStringList programLog() const {
        QStringList out;
        for (const auto& r : log->select(QString::fromUtf8(LogProgram::Table)))
            out << db::asText(r[LogProgram::Uraian]);
        return out;
    }

    // The main window (hidden), with the operator in panel 3.
    Menu_Utama* mainMenu() {
        auto* m = forms::get<Menu_Utama>();
        m->setPanel(3, QStringLiteral("OPERATOR UJI"));
        return m;
    }

    // The resident form, shown and active.
    Frm_IsiPenduduk* form(const QString& mode = QStringLiteral("New")) {
        mainMenu();
        auto* f = forms::get<Frm_IsiPenduduk>();
        f->l_kode->setText(mode);
        f->show();
        f->activate();
        return f;
    }

    // Looks a resident up by register number as the number box does.
    void lookUp(Frm_IsiPenduduk* f, const QString& induk) {
        f->txt_Induk->setText(induk);
        f->txt_KTP->setText(QStringLiteral("320210"));
        f->Proses();
    }

    // The resident form as the family card view opens it for a member: mode "gantikk", the card
    // it came from, the operator put aside while panel 3 reads "KK", the member looked up.
    Frm_IsiPenduduk* fromFamilyCard(const QString& card, const QString& induk) {
        auto* f = form(QStringLiteral("gantikk"));
        f->dt_logTag = card;
        auto* m = mainMenu();
        m->l_umum = m->panel(3);
        m->setPanel(3, QStringLiteral("KK"));
        lookUp(f, induk);
        return f;
    }

    // Every box a save requires, for a new person.
    void fillNew(Frm_IsiPenduduk* f, const QString& induk, const QString& nik) {
        f->txt_Induk->setText(induk);
        f->txt_KTP->setText(nik);
        f->txt_nokk->setText(QStringLiteral("3202100001"));
        f->txt_urutkk->setEditText(QStringLiteral("1"));
        f->TXT_NAMA->setText(QStringLiteral("Budi Santoso"));
        f->txt_tempatlhr->setEditText(QStringLiteral("SUKABUMI"));
        f->txt_tgllhr->setValue(QDate(1985, 8, 15));
        ui::setListIndex(f->txt_kelamin, 0);
        f->txt_rt->setEditText(QStringLiteral("001"));
        f->txt_rw->setEditText(QStringLiteral("002"));
        f->txt_dukuh->setEditText(QStringLiteral("KRAJAN"));
        f->txt_pendidikan->setEditText(QStringLiteral("SLTA"));
        f->txt_status->setEditText(QStringLiteral("BELUM KAWIN"));
        f->txt_warga->setEditText(QStringLiteral("WNI"));
        f->txt_suku->setEditText(QStringLiteral("SUNDA"));
        if (f->txt_pekerjaan->currentText().isEmpty())
            f->txt_pekerjaan->setEditText(QStringLiteral("PEDAGANG"));
        f->txt_namabpk->setText(QStringLiteral("Ahmad"));
        f->txt_namaibu->setText(QStringLiteral("Aminah"));
        ui::setListIndex(f->txt_posisi, 0);
    }

    db::DatabasePtr pdd, log;
};

}  // namespace resa
