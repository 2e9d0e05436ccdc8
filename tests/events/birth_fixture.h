/*
 * Builds a known office state for each birth-form test and hands out the form ready for use. SetUp
 * starts the base fixture, then writes lists, settings and counters through the opened databases;
 * only after that can a test add residents and call form(), which runs opened() and then admit().
 * fill() types an entry into the boxes without saving it. After a save, rows() and mergeRecord()
 * read the stored data back from the database rather than from the form.
 */
#pragma once
// Fixture of the birth-form tests: a fresh office folder with known lookup lists, settings,
// entry defaults and letter counter; the birth form opened past its password gate; helpers to
// fill a complete entry and to read back rows and the launched letter.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "common/Layouts.h"
#include "common/LayoutsLookup.h"
#include "events/Frm_Kelahiran.h"
#include "platform/db/Database.h"
#include "platform/office/Letter.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Launcher.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/Timer.h"
#include "shell/Frm_Pasword.h"
#include "shell/Menu_Utama.h"
#include "shell/UserStore.h"
#include "support/FormTest.h"

namespace birth {

using Row = std::vector<QVariant>;

// A derived fixture that overrides SetUp must call this one first, because addResident and rows
// work through pdd, which is opened there.
class BirthForm : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        // The clock is fixed so that dates and expected texts stay the same on every run. The
        // birth date in fill(), 27-02-2026, lies three days before it.
        office->clock().set(QDateTime(QDate(2026, 3, 2), QTime(9, 30, 15)));
        pdd = office->open(QString::fromUtf8(dbfile::Penduduk));
        log = office->open(QString::fromUtf8(dbfile::Desalog));
        saksi = office->open(QString::fromUtf8(dbfile::Saksi));
        // Empty criteria remove every row. The register then holds just what a test adds, so
        // proposed numbers can be foretold: with residents 000012 and 000013 the next one is
        // 000014.
        for (const char* t : {Penduduk::Table, Meninggal::Table, Pindah::Table,
                              DataYangDihapus::Table, Kelahiran::Table})
            pdd->remove(QString::fromUtf8(t), {});
        for (const char* t : {LogData::Table, LogSurat::Table})
            log->remove(QString::fromUtf8(t), {});

        list(lookup::JenisKelamin::Table, {{0, "LAKI-LAKI", "L"}, {1, "PEREMPUAN", "P"}});
        // Positions: the newborn's box offers those marked active (field 2).
        list(lookup::PosisiDalamKeluarga::Table, {{1, "KEPALA KELUARGA", true},
                                                   {2, "ISTRI", false},
                                                   {3, "ANAK", true},
                                                   {4, "CUCU", true}});
        // Two rows belong to SUKAMAJU, the village of the settings below; PASIR belongs to another
        // one.
        list(lookup::Dukuh::Table, {{"SUKAMAJUKRAJAN", "KRAJAN", "SUKAMAJU"},
                                    {"SUKAMAJUCIBODAS", "CIBODAS", "SUKAMAJU"},
                                    {"LAINPASIR", "PASIR", "LAIN"}});
        list(lookup::Agama::Table, {{"ISLAM"}, {"KRISTEN"}});
        list(lookup::Status::Table, {{1, "BELUM KAWIN"}, {2, "KAWIN"}});
        list(lookup::Sekolah::Table, {{1, "BELUM SEKOLAH"}, {2, "SLTA"}});
        list(lookup::Pekerjaan::Table, {{"BELUM BEKERJA"}, {"PETANI"}});
        list(lookup::Warganegara::Table, {{1, "WNI"}, {2, "WNA"}});
        list(lookup::Suku::Table, {{1, "SUNDA"}, {2, "JAWA"}, {3, "BATAK"}, {4, "BUGIS"}});
        list(lookup::GolonganDarah::Table, {{1, "A"}, {2, "O"}});
        list(lookup::ExistensiFile::Table, {{"jpg"}, {"png"}});
        list(lookup::Kabupaten::Table, {{"3202", "32", "SUKABUMI"}, {"3203", "32", "CIANJUR"}});
        list(lookup::Lahiran::Table, {{1, "TUNGGAL", false, "1"}, {2, "KEMBAR", true, ""}});
        list(lookup::LahirPenolong::Table, {{1, "BIDAN"}, {2, "DOKTER"}});
        list(lookup::LahirTempat::Table, {{1, "RUMAH"}, {2, "PUSKESMAS"}});
        list(lookup::Kelainan::Table, {{1, "TIDAK ADA"}, {2, "TUNA NETRA"}});

        // Entry defaults of a birth: religion ISLAM, ethnic group JAWA, kind TUNGGAL.
        std::vector<QVariant> d(layouts::setKelahiran().fields.size());
        // The defaults are list positions counted from 0, not the codes stored in the lists: "1"
        // means the second ethnic group, JAWA, whose own code is 2. Reordering a list above
        // changes what these select.
        d[SetKelahiran::Agama] = "0";
        d[SetKelahiran::Suku] = "1";
        d[SetKelahiran::Kelahiran] = "0";
        // Cleared first so that exactly one row of defaults stands.
        set->remove(QString::fromUtf8(SetKelahiran::Table), {});
        set->insert(QString::fromUtf8(SetKelahiran::Table), d);

        setSeting(Setingan::Desa, "SUKAMAJU");
        setSeting(Setingan::Kecamatan, "CIREUNGHAS");
        setSeting(Setingan::Kabupaten, "SUKABUMI");
        setSeting(Setingan::Propinsi, "JAWA BARAT");
        setSeting(Setingan::KodePos, "43193");
        setSeting(Setingan::PanjangNIK, 16);
        // Short resident numbers are padded to this width: "12" looked up in the form becomes
        // 000012.
        setSeting(Setingan::DigitInduk, 6);
        setSeting(Setingan::AwalanNIK, "320210");
        // A new form's family-card box starts with this prefix. While it holds nothing more, a
        // parent's card is taken without a question.
        setSeting(Setingan::AwalanKK, "3202");
        setSeting(Setingan::TandaCek, "V");
        setSeting(Setingan::FolderPhoto, "C:\\FOTO");
        setSeting(Setingan::FileOtomatis, 0);
        setSeting(Setingan::ExistensiPhoto, 0);
        setSeting(Setingan::ExistensiTTD, 1);
        setSeting(Setingan::WargaAwal, 0);
        setSeting(Setingan::PosisiKepalaKeluarga, 0);
        setSeting(Setingan::KepalaDesa, "H. SLAMET");
        setSeting(Setingan::KodeSurat, "512.71");
        log->update(QString::fromUtf8(NomorSurat::Table), {}, {{NomorSurat::counter(1), 41}});
        log->update(QString::fromUtf8(SetingSurat::Table), {}, {{SetingSurat::indexCode(1), "474.1"}});
        // Must stay equal to the password admit() gives, or form() no longer gets past the gate.
        UserStore::open().SetSectionPassword(UserStore::Population, QStringLiteral("pend123"));
    }

public:
    TempOffice& folder() { return *office; }

    // The row is as wide as the table, and fields not named stay null. Entries in "more" are field
    // positions and are applied last, so they can also replace the three basic values. Another
    // table fits only if it keeps number, NIK and name at the same positions.
    long long addResident(const QString& induk, const QString& nik, const QString& nama,
                          std::initializer_list<std::pair<int, QVariant>> more = {},
                          const char* table = Penduduk::Table) {
        Row r(pdd->fieldCount(QString::fromUtf8(table)));
        r[Penduduk::NoInduk] = induk;
        r[Penduduk::KTP] = nik;
        r[Penduduk::Nama] = nama;
        for (const auto& [pos, v] : more) r[pos] = v;
        return pdd->insert(QString::fromUtf8(table), r);
    }

    // Returns a snapshot; call it again after a save to see the new rows.
    std::vector<Row> rows(const char* table = Penduduk::Table) const {
        return pdd->select(QString::fromUtf8(table));
    }

    // These words recur in the addresses tests compare, such as "Dukuh KRAJAN RT001 RW002 Ds.
    // SUKAMAJU, Kec. CIREUNGHAS, Kab. SUKABUMI", so a change here must be carried over there.
    Menu_Utama* mainMenu() {
        auto* m = forms::get<Menu_Utama>();
        m->setPanel(3, QStringLiteral("OPERATOR UJI"));
        m->setPanel(13, QStringLiteral("Dukuh"));
        m->setToolbar4(1, QStringLiteral("Ds."));
        m->setToolbar4(3, QStringLiteral("Kec."));
        m->setToolbar4(6, QStringLiteral("Kab."));
        m->sys_desa = QStringLiteral("SUKAMAJU");
        m->sys_kec = QStringLiteral("CIREUNGHAS");
        m->sys_kab = QStringLiteral("SUKABUMI");
        return m;
    }

    // The form shown: its first activation puts the gate up.
    Frm_Kelahiran* opened() {
        // The menu gets its texts before the birth form is activated.
        mainMenu();
        auto* f = forms::get<Frm_Kelahiran>();
        f->show();
        f->activate();
        return f;
    }

    // The population password given at the gate.
    void admit(Frm_Kelahiran*) { passGate(QStringLiteral("pend123")); }

    Frm_Kelahiran* form() {
        Frm_Kelahiran* f = opened();
        admit(f);
        return f;
    }

    // A complete entry (no register look-up).
    void fill(Frm_Kelahiran* f) {
        f->txt_nama->setText(QStringLiteral("Ayu Lestari"));
        f->txt_tgllhr->setValue(QDate(2026, 2, 27));
        f->tgl_nikah->setValue(QDate(2020, 6, 1));
        ui::setListIndex(f->txt_kelamin, 1);
        // Agrees with the boxes above: prefix 320210, then 670226 for a girl born on 27-02-26 (day
        // 27 + 40), then serial 0001.
        f->txt_KTP->setText(QStringLiteral("3202106702260001"));
        // Longer than the prefix, so looking up a parent with another card brings up the question;
        // such a test must queue an answer.
        f->txt_nokk->setText(QStringLiteral("3202000000000009"));
        f->txt_urutkk->setEditText(QStringLiteral("3"));
        f->txt_rt->setEditText(QStringLiteral("003"));
        f->txt_rw->setEditText(QStringLiteral("001"));
        // Not in the lookup list, so this is free text in the combo box.
        f->txt_dukuh->setEditText(QStringLiteral("Kulon"));
        f->txt_namabpk->setText(QStringLiteral("Budi"));
        f->txt_namaibu->setText(QStringLiteral("Siti"));
        f->txt_tempatibu->setEditText(QStringLiteral("CIANJUR"));
        // setText sends no key, so the tidying done at Enter (5-3-1980 to 05-03-1980) does not
        // happen; the date is given in its final form.
        f->txt_tanggalibu->setText(QStringLiteral("15-11-1995"));
        f->txt_pelapor->setText(QStringLiteral("Budi"));
        // With place, date, work and address of the reporter all filled, a key in a witness box
        // has nothing to ask for.
        f->txt_tmplap->setText(QStringLiteral("SUKABUMI"));
        f->txt_tgllap->setText(QStringLiteral("01-01-1990"));
        f->txt_kerjalap->setText(QStringLiteral("PETANI"));
        f->txt_almlap->setText(QStringLiteral("Dukuh KRAJAN"));
        // Runs the timer step directly instead of waiting for it to fire.
        f->Timer1_Timer();
    }

    // The merge record the letter was made from.
    Row mergeRecord() const {
        // Opens the merge database at each call and gives its first row, or an empty Row when
        // there is none; check for that before indexing a field.
        auto lair = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Lair)));
        const auto r = lair->select(QString::fromUtf8(OfficeAddressList::Table));
        return r.empty() ? Row{} : r.front();
    }


    db::DatabasePtr pdd, log, saksi;
};

}  // namespace birth
