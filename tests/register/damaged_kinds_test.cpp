// Every kind of damaged data file (a file that is no database, a table missing, a table cut
// short of the fields a form reads, a file another program holds locked while it writes) met by
// the forms that read it: the logins of the main
// program and of the tax payment program, the resident look-up and its notes, the account grid,
// the journal's voucher number and its posting, and the search's column list. Each says which
// file is damaged in the office's words (never the engine's), shows no blank or zero as data,
// writes nothing, and a login counts no failed attempt for it (the right password typed again
// and again is never a wrong one).
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

#include <functional>

#include "app/Wiring.h"
#include "books/Books.h"
#include "books/Frm_cariperk.h"
#include "books/OpenEntry.h"
#include "books/isi_jornal.h"
#include "common/Layouts.h"
#include "common/LayoutsAccessories.h"
#include "common/LayoutsBooks.h"
#include "common/LayoutsDesaMsg.h"
#include "common/LayoutsNjop.h"
#include "folder_snapshot.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "register/Frm_IsiPenduduk.h"
#include "register/Frm_cari.h"
#include "shell/Menu_Utama.h"
#include "shell/ProgramLog.h"
#include "common/LayoutsDesalog.h"
#include "shell/TaxHost.h"
#include "shell/Wellcom.h"
#include "support/HeldLock.h"
#include "support/TempOffice.h"
#include "taxprogram/Kunci.h"

namespace {

enum class Damage { NotADatabase, NoTable, ShortTable, Locked };

const char* nameOf(Damage d) {
    switch (d) {
    case Damage::NotADatabase: return "not a database";
    case Damage::NoTable: return "table missing";
    case Damage::ShortTable: return "table cut short";
    case Damage::Locked: return "held by another program";
    }
    return "";
}

using foldersnapshot::Snapshot;
using foldersnapshot::expectUnchanged;

// One form's first reading of a damaged file.
struct Case {
    const char* name;
    const char* file;     // the damaged file, as the program names it
    const char* table;    // the table dropped or cut short
    int keep;             // fields left to the table cut short: fewer than the form reads
    std::function<void()> arrange;   // rows and forms before the damage
    std::function<void()> act;       // what the user does
    std::function<void()> check;     // nothing wrong is shown, no attempt counted
};

class DamagedKinds : public OfficeTest {
protected:
    void SetUp() override {
        OfficeTest::SetUp();
        ui::clearProgramEnded();
    }
    void TearDown() override {
        closeAll();
        OfficeTest::TearDown();
    }
    void closeAll() {
        forms::unloadAll();
        ui::flushDeletedForms();
        ui::clearProgramEnded();
        if (pbbStarted) {
            appwiring::wireProgram();   // the test runner's program again
            pbbStarted = false;
        }
    }
    // A fresh office folder for each case: one case's damage never meets another's form.
    void freshOffice() {
        closeAll();
        office.reset();
        office = std::make_unique<TempOffice>();
        office->clock().set(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
        boxes = &office->dialogs();
        boxes->onUnexpected = [](const ui::ScriptedDialogs::Box& b) {
            ADD_FAILURE() << "unexpected box: " << b.text.toStdString();
        };
    }
    db::DatabasePtr open(const char* file) const { return office->open(QString::fromUtf8(file)); }
    static QString onDisk(const char* file) { return QFileInfo(sys::mapPath(QString::fromUtf8(file))).fileName(); }

    void damage(const Case& c, Damage kind) {
        const QString path = sys::mapPath(QString::fromUtf8(c.file));
        const QString table = QString::fromUtf8(c.table);
        switch (kind) {
        case Damage::NotADatabase: {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
            f.write(QByteArray("Ini catatan biasa, bukan database.\r\n").repeated(64));
            break;
        }
        case Damage::NoTable:
            db::Database::open(path)->dropTable(table);
            break;
        case Damage::Locked:
            lock = std::make_unique<HeldLock>(path);
            ASSERT_TRUE(lock->held());
            break;
        case Damage::ShortTable: {
            auto d = db::Database::open(path);
            db::TableLayout l = d->layout(table);
            ASSERT_LT(c.keep, int(l.fields.size()));
            const db::Rows rows = d->select(table);
            d->dropTable(table);
            l.fields.resize(size_t(c.keep));
            l.file.clear();
            d->createTable(l);
            for (const db::Row& r : rows)
                d->insert(table, std::vector<QVariant>(r.begin(), r.begin() + c.keep));
            break;
        }
        }
    }

    Snapshot snapshot() const { return foldersnapshot::of(office->dir()); }

    // Runs every case on every kind of damage, each in a fresh office folder.
    void run(const std::vector<Case>& cases) {
        for (Damage kind : {Damage::NotADatabase, Damage::NoTable, Damage::ShortTable, Damage::Locked}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.name) + ", " + c.file + " " + nameOf(kind));
                freshOffice();
                if (c.arrange) c.arrange();
                damage(c, kind);
                boxes->clear();
                ui::forgetReportedDamage();
                const Snapshot before = snapshot();
                c.act();
                // Which file, in the office's words.
                const QString told =
                    kind == Damage::Locked
                        ? QStringLiteral("Berkas %1 sedang dipakai program lain: ").arg(onDisk(c.file))
                        : QStringLiteral("Berkas %1 rusak atau versi lama: ").arg(onDisk(c.file));
                EXPECT_FALSE(boxes->boxes.empty()) << "nothing said";
                for (const auto& b : boxes->boxes) {
                    EXPECT_TRUE(b.text.startsWith(told)) << b.text.toStdString();
                    for (const char* engine : {"no such", "not a database", "malformed", "SQL", "locked"})
                        EXPECT_FALSE(b.text.contains(QLatin1String(engine))) << b.text.toStdString();
                    if (kind == Damage::NotADatabase)
                        EXPECT_EQ(b.text, told + QStringLiteral("bukan berkas database"));
                    else if (kind == Damage::Locked)
                        EXPECT_EQ(b.text, told + QStringLiteral("tunggu sampai program itu selesai, lalu ulangi"));
                    else
                        EXPECT_TRUE(b.text.contains(QStringLiteral("\"%1\"").arg(QString::fromUtf8(c.table))) ||
                                    b.text.contains(QLatin1String("field")))
                            << b.text.toStdString();
                }
                EXPECT_FALSE(ui::programEnded());
                c.check();
                lock.reset();
                closeAll();
                expectUnchanged(before, snapshot());
            }
        }
    }

    // The register's one resident, with a note about him.
    void resident() const {
        std::vector<QVariant> r(Penduduk::FieldCount);
        r[Penduduk::KodeRekam] = r[Penduduk::NoInduk] = QStringLiteral("000001");
        r[Penduduk::KTP] = QStringLiteral("3202101508850007");
        r[Penduduk::NoKK] = QStringLiteral("3202100001");
        r[Penduduk::Nama] = QStringLiteral("BUDI");
        open(dbfile::Penduduk)->insert(QString::fromUtf8(Penduduk::Table), r);
        std::vector<QVariant> n(Catatan::FieldCount);
        n[Catatan::Kunci] = QStringLiteral("20260301100000000001");
        n[Catatan::NoInduk] = QStringLiteral("000001");
        n[Catatan::Tanggal] = QDate(2026, 3, 1);
        n[Catatan::Jam] = QStringLiteral("10:00:00");
        n[Catatan::Kreteria] = 0;
        n[Catatan::Teks] = QStringLiteral("Meminjam sepeda desa");
        open(dbfile::Catatan)->insert(QString::fromUtf8(Catatan::Table), n);
    }
    // The notes shown with a resident, as the office set it.
    void showNotes() const {
        open(dbfile::Setting)->update(QString::fromUtf8(Setingan::Table), {}, {{Setingan::TampilCatatan, 1}});
    }
    Frm_IsiPenduduk* lookUp() {
        auto* f = forms::get<Frm_IsiPenduduk>();
        f->show();
        f->activate();
        f->Timer1_Timer();   // its first tick: the notes box as the office set it
        f->txt_Induk->setText(QStringLiteral("000001"));
        f->Proses();
        return f;
    }
    // Nothing the look-up says is a resident missing or a note without its text.
    void noFalseWords() const {
        for (const auto& b : boxes->boxes) {
            EXPECT_FALSE(b.text.contains(QLatin1String("tidak ditemukan"))) << b.text.toStdString();
            EXPECT_FALSE(b.text.startsWith(QLatin1String("Pada Tanggal"))) << b.text.toStdString();
        }
    }

    // The books: an account and a posted voucher, so that a reading past the damage would show
    // values (a balance, a next number).
    void books() const {
        auto bk = open(dbfile::Pembukuan);
        std::vector<QVariant> a(Perkiraan::FieldCount, QVariant(0));
        a[Perkiraan::Nomor] = QStringLiteral("1.1.01");
        a[Perkiraan::Nama] = QStringLiteral("Kas Desa");
        a[Perkiraan::SaldoAwal] = 500000 * books::kRupiah;
        bk->insert(QString::fromUtf8(Perkiraan::Table), a);
        std::vector<QVariant> j(JurnalLine::FieldCount);
        j[JurnalLine::KodeJurnal] = QStringLiteral("x");
        j[JurnalLine::Nomor] = QStringLiteral("1.1.01");
        j[JurnalLine::Bukti] = QStringLiteral("KK-000007");
        j[JurnalLine::NoBukti] = 7;
        j[JurnalLine::Tanggal] = QDate(2026, 2, 1);
        bk->insert(QString::fromUtf8(Jurnal::Table), j);
    }
    isi_jornal* journal() {
        auto* j = forms::get<isi_jornal>();
        j->l_ckun->setText(QStringLiteral("ISIJORNAL"));   // past the gate
        j->show();
        return j;
    }

    Wellcom* login = nullptr;
    std::unique_ptr<HeldLock> lock;   // Damage::Locked
    ui::ScriptedDialogs* boxes = nullptr;
    bool pbbStarted = false;
    std::unique_ptr<taxhost::Host> previousHost;
};

TEST_F(DamagedKinds, EachFormSaysWhichFileWritesNothingAndShowsNoBlankAsData) {
    const QString user = QString::fromUtf8(TempOffice::User);
    const QString password = QString::fromUtf8(TempOffice::Password);
    const std::vector<Case> cases = {
        {"main program login", dbfile::DesaMsg, DesaSystem::Table, DesaSystem::KataKunci + 1,
         [&] {
             login = forms::get<Wellcom>();
             login->show();   // the start-up check reads Key, before the users are damaged
         },
         [&] {
             // The right password, again and again: never "wrong", never locked out.
             for (int i = 0; i < 5; ++i) {
                 ui::forgetReportedDamage();
                 login->txt_user->setText(user);
                 login->txt_kunci->setText(password);
                 login->Command1->click();
             }
         },
         [&] {
             EXPECT_EQ(boxes->boxes.size(), 5u) << boxes->describe().toStdString();
             ASSERT_EQ(forms::find<Wellcom>(), login);
             EXPECT_EQ(login->attempts(), 0);
             EXPECT_NE(login->Label3->text(), QStringLiteral("Maaf, anda mengisikan Kata Kunci salah"));
             EXPECT_EQ(login->txt_kunci->text(), password) << "what was typed stays";
             EXPECT_FALSE(forms::find<Menu_Utama>()->isEnabled());
             for (const db::Row& r : open(dbfile::Desalog)->select(QString::fromUtf8(LogProgram::Table)))
                 EXPECT_NE(db::asText(r[LogProgram::Uraian]), QString::fromUtf8(programlog::kPasswordSalah));
         }},
        {"tax payment program login", dbfile::NjopSystem, NjopSystem::Table, NjopSystem::Code,
         [&] {
             previousHost = taxhost::install(nullptr);
             pbbStarted = true;
             appwiring::startPbb();
         },
         [&] {
             for (int i = 0; i < 3; ++i) {
                 ui::forgetReportedDamage();
                 auto* k = forms::find<taxprogram::Kunci>();
                 ASSERT_NE(k, nullptr);
                 k->t_njop->setText(user);
                 k->Text1->setText(password);
                 k->Lanjutno();
             }
         },
         [&] {
             EXPECT_EQ(boxes->boxes.size(), 3u) << boxes->describe().toStdString();
             auto* k = forms::find<taxprogram::Kunci>();
             ASSERT_NE(k, nullptr) << "the login stays";
             EXPECT_EQ(k->attempts(), 1) << "its count starts at 1 and counted nothing";
         }},
        {"resident look-up", dbfile::Penduduk, Penduduk::Table, 2, [&] { resident(); },
         [&] { lookUp(); },
         [&] {
             noFalseWords();
             EXPECT_TRUE(forms::find<Frm_IsiPenduduk>()->TXT_NAMA->text().isEmpty());
         }},
        {"resident look-up, settings", dbfile::Setting, Setingan::Table, 2, [&] { resident(); },
         [&] { lookUp(); }, [&] { noFalseWords(); }},
        {"resident notes", dbfile::Catatan, Catatan::Table, Catatan::Kreteria,
         [&] {
             resident();
             showNotes();
         },
         [&] { lookUp(); },
         [&] {
             EXPECT_TRUE(forms::find<Frm_IsiPenduduk>()->Check2->isChecked());
             noFalseWords();
             // The register is sound: its resident is shown, only the notes are not.
             EXPECT_EQ(forms::find<Frm_IsiPenduduk>()->TXT_NAMA->text(), "BUDI");
         }},
        {"account grid", dbfile::Pembukuan, Perkiraan::Table, Perkiraan::SaldoAwal, [&] { books(); },
         [&] { forms::get<Frm_cariperk>()->show(); },
         [&] { EXPECT_EQ(forms::find<Frm_cariperk>()->DBGrid1->rowCount(), 0) << "no balance 0, no blank name"; }},
        {"journal voucher number", dbfile::Pembukuan, Jurnal::Table, JurnalLine::Bukti, [&] { books(); },
         [&] { journal(); },
         [&] {
             auto* j = forms::find<isi_jornal>();
             ASSERT_NE(j, nullptr);
             EXPECT_TRUE(j->txt_nombuk->text().isEmpty()) << j->txt_nombuk->text().toStdString();
         }},
        {"journal posting", dbfile::Pembukuan, Jurnal::Table, JurnalLine::Bukti,
         [&] {
             books();
             // A line of this program's journal, left open by its earlier close.
             books::OpenEntry left;
             left.add(*open(dbfile::Pembukuan),
                      {"1.1.01", "kas", "KK-000008", 8, QDate(2026, 3, 2), true, books::kRupiah});
         },
         [&] {
             isi_jornal* j = journal();
             ui::forgetReportedDamage();
             j->Save();
         },
         [&] { EXPECT_NE(forms::find<isi_jornal>(), nullptr) << "the entry stays open"; }},
        {"search column list", dbfile::Setting, Pencarian::Table, Pencarian::Kolom,
         [&] { resident(); },
         [&] {
             auto* f = forms::get<Frm_cari>();
             f->show();
             f->activate();
         },
         [&] {
             auto* f = forms::find<Frm_cari>();
             EXPECT_EQ(f->Combo1->count(), 0) << "no list of blank names";
             EXPECT_EQ(f->Combo2->count(), 0);
         }},
    };
    run(cases);
}

}  // namespace
