/*
 * Takes a report test through one cycle: SetUp pins the clock, empties the resident table, refills
 * the lookup tables and names the village; the test then adds residents and reads the results back
 * from count rows or from the launcher's record of opened documents. All of it hangs on the base
 * class's `office`, so the base SetUp runs first and the base TearDown last. Residents go through
 * `pdd` and lookup lists through `set`, and one counter, `serial`, gives the residents their
 * distinct numbers.
 */
#pragma once
// Fixture of the report tests: a fresh office folder with an empty register, small lookup
// lists, the main window (hidden) with its village name and region terms, and helpers to add
// residents and to read back what the reports wrote.

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include "support/TempOffice.h"
#include "common/CountEngine.h"
#include "common/Layouts.h"
#include "common/LayoutsLookup.h"
#include "platform/db/Database.h"
#include "platform/office/Workbook.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Launcher.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "shell/MenuTargets.h"
#include "shell/Menu_Utama.h"

namespace rpt {

using Fields = std::initializer_list<std::pair<int, QVariant>>;

class ReportTest : public OfficeTest {
protected:
    void SetUp() override {
        OfficeTest::SetUp();
        // The office clock stands still at this moment, so results that take the date from it
        // don't depend on the day the tests run.
        office->clock().set(QDateTime(QDate(2010, 6, 15), QTime(9, 30, 15)));
        ui::clearProgramEnded();
        boxes = &office->dialogs();
        boxes->onUnexpected = [](const ui::ScriptedDialogs::Box& b) {
            ADD_FAILURE() << "unexpected box: " << b.text.toStdString();
        };
        pdd = office->open(QString::fromUtf8(dbfile::Penduduk));
        set = office->open(QString::fromUtf8(dbfile::Setting));
        pdd->remove(QString::fromUtf8(Penduduk::Table), {});
        list(lookup::Status::Table, {{"1", "KAWIN"}, {"2", "BELUM KAWIN"}, {"3", "JANDA"}});
        list(lookup::Agama::Table, {{"ISLAM"}, {"KRISTEN"}, {"HINDU"}});
        list(lookup::JenisKelamin::Table, {{0, "LAKI-LAKI", "L"}, {1, "PEREMPUAN", "P"}});
        // These codes start at 1, but a resident stores the position counted from 0: PosisiDalamKK
        // 0 reads as "KEPALA KELUARGA", and -1 means none.
        list(lookup::PosisiDalamKeluarga::Table,
             {{1, "KEPALA KELUARGA"}, {2, "ISTRI"}, {3, "ANAK"}});
        list(lookup::Pekerjaan::Table, {{"PETANI"}, {"GURU"}});
        list(lookup::Sekolah::Table, {{1, "SD"}, {2, "SMP"}, {10, "S1"}});
        list(lookup::GolonganDarah::Table, {{1, "A"}, {2, "O"}});
        list(lookup::GelarDepan::Table, {{"1", "DR"}, {"2", "dr"}});
        list(lookup::GelarBelakang::Table, {{"", "SH"}, {"2", "SE"}});
        Menu_Utama* m = forms::get<Menu_Utama>();
        m->sys_desa = QStringLiteral("SUKAMAJU");
        m->setPanel(13, QStringLiteral("Dusun"));
        m->setPanel(14, QStringLiteral("Desa"));
        const char* terms[] = {"Ds", "Kecamatan", "Kec.", "Camat", "Kabupaten", "Kab.",
                               "Propinsi", "Prop.", "Kadus"};
        // The toolbar entries count from 1: "Ds" goes to 1 and "Kadus" to 9. The bound must match
        // the length of `terms`.
        for (int i = 0; i < 9; ++i) m->setToolbar4(i + 1, QString::fromUtf8(terms[i]));
    }

    void TearDown() override {
        forms::unloadAll();
        menutargets::reset();
        ui::clearProgramEnded();
        OfficeTest::TearDown();
    }

    Menu_Utama* menu() { return forms::get<Menu_Utama>(); }

    // Each inner list is a whole row in column order. The old rows go first, so a test may call
    // this again to replace a list.
    void list(const char* table, std::initializer_list<std::initializer_list<QVariant>> rows) {
        const QString name = QString::fromUtf8(table);
        set->remove(name, {});
        for (const auto& r : rows) set->insert(name, std::vector<QVariant>(r));
    }

    // A resident of hamlet KRAJAN, born 1 January 1980, sex "L", unless the fields say else.
    void person(Fields fields) {
        // Fields not named stay null. The overrides come last and win over the generated values;
        // the first resident is otherwise "00001", "KK1", "ORANG 1".
        std::vector<QVariant> row(Penduduk::FieldCount);
        row[Penduduk::NoInduk] = QString::number(++serial).rightJustified(5, QLatin1Char('0'));
        row[Penduduk::NoKK] = QStringLiteral("KK") + QString::number(serial);
        row[Penduduk::Nama] = QStringLiteral("ORANG ") + QString::number(serial);
        row[Penduduk::Dukuh] = QStringLiteral("KRAJAN");
        row[Penduduk::JenisKelamin] = QStringLiteral("L");
        row[Penduduk::TanggalLahir] = QDate(1980, 1, 1);
        row[Penduduk::PosisiDalamKK] = -1;
        for (const auto& [f, v] : fields) row[f] = v;
        pdd->insert(QString::fromUtf8(Penduduk::Table), row);
    }
    void people(int n, Fields fields) {
        db::Transaction tx(*pdd);
        for (int i = 0; i < n; ++i) person(fields);
        tx.commit();
    }

    // Searches from the newest start backwards and skips other kinds; the result is empty if no
    // document was opened.
    QString lastDocument() const {
        for (auto it = office->launcher().starts.rbegin(); it != office->launcher().starts.rend(); ++it)
            if (it->kind == sys::RecordingLauncher::Start::Document) return it->target;
        return {};
    }

    // Key, value, total, men, women, others of every row, one text per row.
    static QStringList describe(const counting::CountRows& rows) {
        QStringList out;
        // A null count becomes "-", which keeps "not counted" apart from a count of 0.
        const auto n = [](const QVariant& v) { return v.isNull() ? QStringLiteral("-") : v.toString(); };
        for (const auto& r : rows)
            out << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                       .arg(r.key, r.heading, r.value, n(r.total), n(r.laki), n(r.perempuan),
                            n(r.lain));
        return out;
    }

    db::DatabasePtr pdd, set;
    ui::ScriptedDialogs* boxes = nullptr;
    int serial = 0;
};

}  // namespace rpt
