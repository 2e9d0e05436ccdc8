/*
 * Puts the voter tests in a known state and drives the entry form for them. SetUp runs before each
 * test and opens the databases, then writes lookup lists, settings and the section password. The
 * add helpers write rows straight into those databases, past the form's own checks, and voters()
 * reads the result back from the table. form() builds on opened(), which builds on mainMenu(), so
 * a test normally calls form() first and then take().
 */
#pragma once
// Fixture of the voter-entry tests: a fresh office folder with known lookup lists and settings,
// an empty register and voter list; the form opened past its password gate; helpers to add
// residents and read voters back.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "common/Layouts.h"
#include "common/LayoutsLookup.h"
#include "common/Voters.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/Timer.h"
#include "shell/Frm_Pasword.h"
#include "shell/Menu_Utama.h"
#include "shell/UserStore.h"
#include "support/FormTest.h"
#include "voters/frm_isiDPT.h"

namespace voterform {

using Row = std::vector<QVariant>;

class VoterForm : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        // The fixed clock lies between the two list dates set below, 1 June and 15 July 2024;
        // tests that depend on age or date move it themselves.
        office->clock().set(QDateTime(QDate(2024, 7, 1), QTime(10, 0, 0)));
        pdd = office->open(QString::fromUtf8(dbfile::Penduduk));
        dpt = office->open(QString::fromUtf8(dbfile::Dpt));
        dll = office->open(QString::fromUtf8(dbfile::SettingDll));
        for (const char* t : {Penduduk::Table, Meninggal::Table, Pindah::Table})
            pdd->remove(QString::fromUtf8(t), {});
        list(lookup::JenisKelamin::Table, {{0, "LAKI-LAKI", "L"}, {1, "PEREMPUAN", "P"}});
        // The first field joins village and hamlet: "SUKAMAJU" + "KRAJAN". The village must match
        // the Desa setting, and the hamlet the one addResident fills in.
        list(lookup::Dukuh::Table, {{"SUKAMAJUKRAJAN", "KRAJAN", "SUKAMAJU"}});
        list(lookup::Status::Table, {{1, "BELUM KAWIN"}, {2, "KAWIN"}});
        list(lookup::Pekerjaan::Table, {{"PETANI"}, {"TNI"}});
        list(lookup::Kabupaten::Table, {{"3202", "32", "SUKABUMI"}});
        set->remove(QString::fromUtf8(SetPenduduk::Table), {});
        setSeting(Setingan::Desa, "SUKAMAJU");
        setSeting(Setingan::Kecamatan, "CIREUNGHAS");
        setSeting(Setingan::PanjangNIK, 16);
        // Register and voter numbers in the tests follow this width: after "0004" the form
        // proposes "0005".
        setSeting(Setingan::DigitInduk, 4);
        setSeting(Setingan::AwalanNIK, "320210");
        setSeting(Setingan::AwalanKK, "3202");
        setSeting(Setingan::KaurUmum, "SITI (kaur umum)");
        setSeting(Setingan::TPS, "3");
        setSeting(Setingan::UsiaPemilih, "17");
        setSeting(Setingan::TanggalSampai, QDate(2024, 7, 15));
        setSeting(Setingan::TanggalDPT, QDate(2024, 6, 1));
        // form() types this same password at the gate, so the two literals must change together.
        UserStore::open().SetSectionPassword(UserStore::Population, QStringLiteral("pend123"));
    }

    QVariant seting(int field) const {
        // Reads the table anew on each call, so a value the form has just saved is seen. The table
        // must hold at least one row.
        return set->select(QString::fromUtf8(Setingan::Table)).front()[field];
    }

    // A complete resident, registered on 1 January 2020.
    long long addResident(const QString& induk, const QString& nik, const QString& nama,
                          const QDate& born, std::initializer_list<std::pair<int, QVariant>> more = {},
                          const char* table = Penduduk::Table) {
        namespace P = Penduduk;
        // Sized by the target table, yet filled by the register's positions, so another table
        // passed here must keep the same field order.
        Row r(pdd->fieldCount(QString::fromUtf8(table)));
        r[P::NoInduk] = induk;
        r[P::KTP] = nik;
        r[P::Nama] = nama;
        r[P::TempatLahir] = QStringLiteral("SUKABUMI");
        r[P::TanggalLahir] = born;
        r[P::JenisKelamin] = QStringLiteral("P");
        r[P::Status] = QStringLiteral("KAWIN");
        r[P::RT] = QStringLiteral("001");
        r[P::RW] = QStringLiteral("002");
        r[P::Dukuh] = QStringLiteral("KRAJAN");
        r[P::Pekerjaan] = QStringLiteral("PETANI");
        r[P::NoAkteKelahiran] = QStringLiteral("AKTE-1");
        r[P::GolDarah] = QStringLiteral("O");
        r[P::NamaBapak] = QStringLiteral("BAPAK");
        r[P::FilePhoto] = QStringLiteral("foto.jpeg");
        r[P::TglMasukDs] = QDate(2020, 1, 1);
        // Applied last, so a pair replaces a default above it, and the later of two pairs for one
        // position wins. Positions are not range-checked.
        for (const auto& [pos, v] : more) r[pos] = v;
        return pdd->insert(QString::fromUtf8(table), r);
    }

    void addVoter(const QString& tps, const QString& no, const QString& nik = QString(),
                  const QString& nama = QString()) {
        // Voter rows share the resident layout, so Dpt and Penduduk positions index the same row.
        // The list key stays unset.
        Row r(Penduduk::FieldCount);
        r[Dpt::TPS] = tps;
        r[Dpt::NoDaftar] = no;
        r[Penduduk::KTP] = nik;
        r[Penduduk::Nama] = nama;
        dpt->insert(QString::fromUtf8(Dpt::Table), r);
    }

    std::vector<Row> voters() const {
        std::vector<Row> out;
        for (const auto& r : dpt->select(QString::fromUtf8(Dpt::Table))) out.push_back(r.values());
        return out;
    }

    Menu_Utama* mainMenu() {
        auto* m = forms::get<Menu_Utama>();
        m->setPanel(3, QStringLiteral("OPERATOR UJI"));
        m->setPanel(13, QStringLiteral("Dukuh"));
        m->setPanel(14, QStringLiteral("Desa"));
        m->setToolbar4(3, QStringLiteral("Kec."));
        // Same village and district as the Desa and Kecamatan settings in SetUp.
        m->sys_desa = QStringLiteral("SUKAMAJU");
        m->sys_kec = QStringLiteral("CIREUNGHAS");
        return m;
    }

    // The form shown: its first activation puts the gate up.
    frm_isiDPT* opened() {
        // The main menu's panels and fields are filled before the entry form is fetched and
        // activated.
        mainMenu();
        auto* f = forms::get<frm_isiDPT>();
        f->show();
        f->activate();
        return f;
    }

    frm_isiDPT* form() {
        frm_isiDPT* f = opened();
        passGate(QStringLiteral("pend123"));
        return f;
    }

    // Takes a resident by NIK as Enter in the NIK box does.
    void take(frm_isiDPT* f, const QString& nik) {
        // Emptied first so that a number left from an earlier resident is not in the box when
        // Proses runs.
        f->txt_Induk->clear();
        f->txt_KTP->setText(nik);
        f->Proses();
    }

    db::DatabasePtr pdd, dpt, dll;
};

}  // namespace voterform
