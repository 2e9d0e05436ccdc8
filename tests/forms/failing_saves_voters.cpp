// The voter list's saves in the table of saves on a failing disk (failing_saves.h).

#include "failing_saves.h"
#include "platform/sys/Paths.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/FileLists.h"
#include "shell/MenuTargets.h"
#include "voters/FRM_CARITPS.h"
#include "voters/frm_hapusdpt.h"
#include "voters/voter_fixture.h"

namespace {

using namespace failingsaves;

// The voter list and the form's bound settings (station, age, dates), which its saves store with
// their voters.
struct Voters : On<voterform::VoterForm> {
    frm_isiDPT* f = nullptr;
    QString stored() override { return dump(*dpt, {Dpt::Table}) + dump(*set, {Setingan::Table}); }
};

// The take-over of every resident of age as a voter, with the station it gives them and the
// limit date typed, in one transaction.
struct TakeOver : Voters {
    void prepare() override {
        addResident("0001", "3202104506900001", "SATU", QDate(1990, 6, 5));
        addResident("0002", "3202104506900002", "DUA", QDate(1991, 6, 5));
        addResident("0003", "3202104506900003", "TIGA", QDate(2015, 1, 1));   // under age
        f = form();
        f->txt_btgl->setText(QStringLiteral("15-07-2024"));
    }
    void press() override { f->C_hapus_Click(); }
    bool kept() override { return forms::find<frm_isiDPT>() == f && f->txt_btgl->text() == "15-07-2024"; }
};

// One voter taken from the register and saved under a station typed for it, which is stored
// with the voter.
struct VoterEntry : Voters {
    void prepare() override {
        addResident("0005", "3202104506900001", "ANI", QDate(1990, 6, 5));
        addVoter("3", "0011");
        addVoter("5", "0002");
        f = form();
        take(f, QStringLiteral("3202104506900001"));
        f->TPS->setText(QStringLiteral("5"));
        f->Timer1_Timer();
    }
    void press() override { f->Simpan_Click(); }
    bool kept() override { return forms::find<frm_isiDPT>() == f && f->TXT_NAMA->text() == "ANI"; }
};

// The next NIK of an older list file taken into the entry (its row leaves that file).
struct OlderListFeed : Voters {
    QString file;
    void prepare() override {
        addResident("0001", "3202104506900001", "ANI", QDate(1990, 6, 5));
        file = office->path(QStringLiteral("calonDPT.mdb"));
        {
            auto c = db::Database::open(file, true);
            c->createTable({QStringLiteral("Data"), {{QStringLiteral("No")}, {QStringLiteral("NIK")}}});
            for (const char* nik : {"3202104506900001", "3202104506900077"})
                c->insert(QStringLiteral("Data"), {QStringLiteral("1"), QString::fromUtf8(nik)});
        }
        f = form();
        f->Dir1->setPath(office->programDir());
        f->File1->setFileName(QStringLiteral("calonDPT.mdb"));
        f->File1_Click();
        f->txt_KTP->setText(QStringLiteral("320210"));
    }
    void press() override { f->feed(false); }
    QString stored() override { return dumpFile(file, {"Data"}); }
    bool kept() override { return forms::find<frm_isiDPT>() == f && f->l_file->text().endsWith("calonDPT.mdb"); }
};

// The whole list deleted, after a dated copy of it in Backup.
struct ListDeletion : Voters {
    frm_hapusdpt* h = nullptr;
    void prepare() override {
        for (int i = 1; i <= 3; ++i) addVoter("1", QString::number(i));
        mainMenu();
        h = forms::get<frm_hapusdpt>();
        h->show();
    }
    void press() override { h->hapusdpt(); }
    bool kept() override { return forms::find<frm_hapusdpt>() == h; }
    QString fileFolder() override { return sys::mapPath(QStringLiteral("Backup")); }
};

// An excluded occupation corrected in its grid cell.
struct ExcludedOccupation : Voters {
    void prepare() override {
        dll->insert(QString::fromUtf8(Pengecualian::Table), {QStringLiteral("TNI")});
        f = form();
    }
    void press() override { f->DBGrid1->setCellText(0, 0, QStringLiteral("POLRI")); }
    QString stored() override { return dump(*dll, {Pengecualian::Table}); }
    bool kept() override { return f->DBGrid1->cellText(0, 0) == "TNI"; }   // what the file holds again
};

// A voter's name corrected in the voter list's grid.
struct VoterListCell : Voters {
    FRM_CARITPS* w = nullptr;
    void prepare() override {
        for (const char* name : {"BUDI", "SRI"}) {
            std::vector<QVariant> r(Penduduk::FieldCount);
            r[Dpt::Kunci] = QStringLiteral("3") + QString::fromUtf8(name);
            r[Dpt::TPS] = QStringLiteral("3");
            r[Penduduk::Nama] = QString::fromUtf8(name);
            dpt->insert(QString::fromUtf8(Dpt::Table), r);
        }
        mainMenu();
        w = static_cast<FRM_CARITPS*>(menutargets::get(QStringLiteral("FRM_CARITPS")));
        w->show();
        w->moveTo(0);
    }
    void press() override { w->DBGrid1->setCellText(0, 3, QStringLiteral("BUDIMAN")); }
    bool kept() override { return w->DBGrid1->cellText(0, 3) == "BUDI"; }   // what the file holds again
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Voters, FailingSave,
                         ::testing::Values(row<TakeOver>("TakeOver"), row<VoterEntry>("VoterEntry"),
                                           row<OlderListFeed>("OlderListFeed"), row<ListDeletion>("ListDeletion"),
                                           row<ExcludedOccupation>("ExcludedOccupation"), row<VoterListCell>("VoterListCell")),
                         nameOf);
