// Two clerks at one office folder, each with the program open: this test program is clerk A, the
// program itself, started as a process of its own on the same display and folder, is clerk B.
// A lists a mother's two children as followers of her departure; meanwhile B logs in, opens the
// departure form with F7, passes its gate and leaves it again (Alt+F4), and ends the program.
// A's save then moves the mother with both children. Every key reaches B through the X server.

#include "events/depart_fixture.h"

#include <QProcess>

#include "register/Frm_cari.h"
#include "support/Road.h"
#include "support/XInput.h"

namespace {

using depart::Row;
using depart::at;
namespace P = Penduduk;

const QString kDeparture = QStringLiteral("Warga Pindah Tempat");

class TwoProgramsRoad : public depart::DepartForm {
protected:
    void SetUp() override {
        DepartForm::SetUp();
        auto st = office->open(QString::fromUtf8(dbfile::Settatik));
        st->remove(QString::fromUtf8(wilayah::Propinsi::Table), {});
        st->insert(QString::fromUtf8(wilayah::Propinsi::Table), {"32", "JAWA BARAT"});
        st->insert(QString::fromUtf8(wilayah::Propinsi::Table), {"33", "JAWA TENGAH"});
        // The other program runs on the machine's clock: its numbering year has begun, so its
        // login opens no settings.
        log->update(QString::fromUtf8(NomorSurat::Table), {}, {{NomorSurat::Tahun, QDate::currentDate().year()}});
    }
    void TearDown() override {
        if (other.state() != QProcess::NotRunning) {
            other.kill();
            other.waitForFinished(5000);
        }
        DepartForm::TearDown();
    }

    void passGate() {
        auto* gate = forms::find<Frm_Pasword>();
        ASSERT_NE(gate, nullptr);
        road::type(gate->txt_pasword, QStringLiteral("pend123"));
        road::enter();
        ui::flushDeletedForms();
        EXPECT_EQ(forms::find<Frm_Pasword>(), nullptr);
    }
    void pickResident(const QString& name) {
        auto* c = forms::find<Frm_cari>();
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(road::pick(c->Combo1, QStringLiteral("Nama")));
        road::type(c->Txt_cari, name);
        ASSERT_TRUE(c->hasCurrent());
        road::click(c->Masuk);
        ui::flushDeletedForms();
    }

    // Whether the other program shows a window whose title holds `part`.
    bool otherShows(const QString& part) const {
        for (const auto& w : xinput::windowsOf(other.processId()))
            if (w.title.contains(part)) return true;
        return false;
    }
    // The title of the other program's window that has the keyboard ("" when none has).
    QString otherFocused() const { return xinput::focusedWindowOf(other.processId()).title; }
    QString otherWindows() const {
        QStringList titles;
        for (const auto& w : xinput::windowsOf(other.processId())) titles << w.title;
        return titles.join(" | ");
    }

    QProcess other;
};

TEST_F(TwoProgramsRoad, AnotherProgramOpeningItsDepartureLeavesTheFollowersListedHere) {
    ASSERT_TRUE(xinput::available());
    // Clerk A: the mother leaves for another province with her two children.
    Menu_Utama* m = mainMenu();
    m->resize(1280, 700);
    m->show();
    road::settle();
    ASSERT_TRUE(road::choose(m, {"pndk1", "mskdt_st", "pndk13"}));
    Frm_pindah* f = forms::find<Frm_pindah>();
    ASSERT_NE(f, nullptr);
    passGate();
    road::click(f->CAri);
    pickResident(QStringLiteral("SITI ISTRI"));
    ASSERT_EQ(f->TXT_NAMA->text(), "SITI ISTRI");
    ASSERT_TRUE(road::pick(f->txt_sebab, QStringLiteral("KELUARGA")));
    ASSERT_TRUE(road::pick(f->t_prop7, QStringLiteral("JAWA TENGAH")));
    road::type(f->t_al7, QStringLiteral("Jl. Kenanga 9"));
    for (const char* child : {"ANAK SATU", "ANAK DUA"}) {
        road::click(f->Command1);
        pickResident(QString::fromUtf8(child));
    }
    ASSERT_EQ(f->DBGrid1->model()->rowCount(), 2);

    // Clerk B: the program on the same folder, logged in at its own window.
    other.setWorkingDirectory(office->programDir());
    other.setProcessChannelMode(QProcess::ForwardedChannels);
    other.start(TempOffice::buildDir() + QStringLiteral("/rukama"), {});
    ASSERT_TRUE(other.waitForStarted(10000));
    const qint64 pid = other.processId();
    // The splash comes first (titled as the login is) and gives way to the login at a key.
    ASSERT_TRUE(road::waitFor([&] { return otherFocused().contains(QStringLiteral("Rukama")); }, 30000))
        << "no window of the other program has the keyboard: " << otherWindows().toStdString();
    const unsigned long first = xinput::focusedWindowOf(pid).id;
    ASSERT_TRUE(xinput::keyTo(pid, Qt::Key_Shift));
    road::waitFor([&] {
        for (const auto& w : xinput::windowsOf(pid))
            if (w.id == first) return false;
        return true;
    }, 5000);   // when the first window was the login already, it stays
    ASSERT_TRUE(road::waitFor([&] { return otherFocused().contains(QStringLiteral("Rukama")); }, 30000))
        << "the login of the other program does not have the keyboard: " << otherWindows().toStdString();
    ASSERT_TRUE(xinput::typeTo(pid, QString::fromUtf8(TempOffice::User)));
    ASSERT_TRUE(xinput::keyTo(pid, Qt::Key_Tab));
    ASSERT_TRUE(xinput::typeTo(pid, QString::fromUtf8(TempOffice::Password)));
    ASSERT_TRUE(xinput::keyTo(pid, Qt::Key_Return));
    ASSERT_TRUE(road::waitFor([&] { return otherFocused().contains(QStringLiteral("Versi")); }, 30000))
        << "the other program's main menu did not take the keyboard: " << otherWindows().toStdString();

    // F7: the departure form, behind its gate; the gate takes the password.
    ASSERT_TRUE(xinput::keyTo(pid, Qt::Key_F7));
    ASSERT_TRUE(road::waitFor([&] { return otherShows(kDeparture); }, 15000)) << otherWindows().toStdString();
    ASSERT_TRUE(road::waitFor([&] { return otherFocused() == QStringLiteral("Rukama"); }, 15000))
        << "the gate did not take the keyboard: " << otherWindows().toStdString();
    ASSERT_TRUE(xinput::typeTo(pid, QStringLiteral("pend123")));
    ASSERT_TRUE(xinput::keyTo(pid, Qt::Key_Return));
    ASSERT_TRUE(road::waitFor([&] { return otherFocused().contains(kDeparture); }, 15000))
        << "the gate did not admit the other clerk: " << otherWindows().toStdString();
    EXPECT_EQ(rows(TemplatePindah::Table).size(), 2u) << "the other program's opening took A's followers";

    // B leaves the departure form with the window's close keys, and then the program ends.
    ASSERT_TRUE(xinput::keyTo(pid, Qt::Key_F4, Qt::AltModifier));
    ASSERT_TRUE(road::waitFor([&] { return !otherShows(kDeparture); }, 15000)) << otherWindows().toStdString();
    EXPECT_EQ(rows(TemplatePindah::Table).size(), 2u) << "the other program's closing took A's followers";
    other.terminate();
    ASSERT_TRUE(other.waitForFinished(10000));

    // A's list is as A left it, and A's save moves the mother with both children.
    road::settle(200);
    EXPECT_EQ(f->DBGrid1->model()->rowCount(), 2);
    ASSERT_TRUE(f->Simpan->isEnabled());
    road::click(f->Simpan);
    ui::flushDeletedForms();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(forms::find<Frm_pindah>(), nullptr);
    QStringList who;
    for (const Row& r : rows(Pindah::Table)) who << at(r, P::Nama);
    EXPECT_EQ(who, QStringList({"SITI ISTRI", "ANAK SATU", "ANAK DUA"}));
    QStringList staying;
    for (const Row& r : rows()) staying << at(r, P::Nama);
    EXPECT_EQ(staying, QStringList({"BUDI KEPALA", "TETANGGA"}));
    EXPECT_TRUE(rows(TemplatePindah::Table).empty());
}

}  // namespace
