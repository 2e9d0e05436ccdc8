// The road of an arrival as a person walks it, with mouse and keys only: the main menu's
// "Kependudukan > Masukan Data > Pendatang", the password gate, the letter and the origin, the
// newcomer typed along the Enter chain, a pasted photo, a follower entered on the resident form
// ("Masukan Data"), the save, and the certificate that opens. Screens are kept when
// RUKAMA_SHOTS names a folder; under a display: QT_QPA_PLATFORM=xcb xvfb-run -a test-events.

#include "events/arrival_fixture.h"

#include <QMenu>
#include <QTest>

#include "platform/office/Workbook.h"
#include "register/Frm_IsiPenduduk.h"
#include "support/Road.h"
#include "support/XInput.h"

#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

using arrival::ArrivalForm;
using arrival::Row;
namespace P = Penduduk;
namespace D = Pendatang;

class ArrivalRoad : public ArrivalForm {
protected:
    void SetUp() override {
        ArrivalForm::SetUp();
        list(lookup::Dukuh::Table, {{"SUKAMAJUKRAJAN", "KRAJAN", "SUKAMAJU"},
                                    {"SUKAMAJUCIBODAS", "CIBODAS", "SUKAMAJU"}});
        // A resident already in the village: the newcomer's number follows his.
        addResident("000041", "3202100101700041", "WARGA LAMA",
                    {{P::Dukuh, "KRAJAN"}, {P::RW, "001"}, {P::RT, "002"}});
    }

    Menu_Utama* shownMenu() {
        Menu_Utama* m = mainMenu();
        m->setPanel(14, QStringLiteral("Desa"));
        m->setToolbar4(2, QStringLiteral("Kecamatan"));
        m->setToolbar4(5, QStringLiteral("Kabupaten"));
        m->setToolbar4(7, QStringLiteral("Propinsi"));
        m->setToolbar4(8, QStringLiteral("Prop."));
        m->resize(1280, 800);
        m->show();
        road::settle();
        return m;
    }

    // Kependudukan > Masukan Data > Pendatang with the mouse, and its password at the gate.
    Frm_Pendatang* openedPastTheGate() {
        Menu_Utama* m = shownMenu();
        EXPECT_TRUE(road::choose(m, {"pndk1", "mskdt_st", "pndk12"}));
        Frm_Pendatang* f = forms::find<Frm_Pendatang>();
        auto* gate = forms::find<Frm_Pasword>();
        if (!f || !gate) {
            ADD_FAILURE() << "the arrival form or its gate did not open";
            return nullptr;
        }
        road::type(gate->txt_pasword, QStringLiteral("pend123"));
        road::enter();
        ui::flushDeletedForms();
        EXPECT_TRUE(f->isEnabled());
        return f->isEnabled() ? f : nullptr;
    }

    // Waits for the form's timer to tick (it follows the boxes every 150 ms).
    static void tick() { road::settle(350); }

    static QString t(const Row& r, int f) { return db::asText(r[f]); }
};

TEST_F(ArrivalRoad, AFamilyArrivesFromTheMainMenu) {
    Menu_Utama* m = shownMenu();
    road::shot(m, "road-arrival-1-menu");

    // The main menu: Kependudukan > Masukan Data > Pendatang, with the mouse.
    ASSERT_TRUE(road::choose(m, {"pndk1", "mskdt_st", "pndk12"}));
    Frm_Pendatang* f = forms::find<Frm_Pendatang>();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->isVisible());
    EXPECT_FALSE(f->isEnabled());
    EXPECT_FALSE(m->isEnabled());
    auto* gate = forms::find<Frm_Pasword>();
    ASSERT_NE(gate, nullptr);
    road::shot(gate, "road-arrival-2-gate");

    // The password and Enter.
    road::type(gate->txt_pasword, QStringLiteral("pend123"));
    road::enter();
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<Frm_Pasword>(), nullptr);
    ASSERT_TRUE(f->isEnabled());
    EXPECT_EQ(f->focusWidget(), f->txt_tglSurat);
    EXPECT_EQ(f->txt_Induk->text(), "000042");   // the next free number, proposed

    // The moving letter: its date stays today's, its number and the reason.
    road::click(f->txt_tglSurat);
    EXPECT_EQ(road::focus(), f->txt_tglSurat);
    road::enter();
    EXPECT_EQ(road::focus(), f->txt_nosurat);
    road::keys(QStringLiteral("470/88/2026"));
    road::enter();
    EXPECT_EQ(road::focus(), f->txt_alasan);
    ASSERT_TRUE(road::pick(f->txt_alasan, QStringLiteral("PEKERJAAN")));

    // The origin, each level picked from the list the level above offers.
    ASSERT_TRUE(road::pick(f->t_prop7, QStringLiteral("JAWA BARAT")));
    road::enter();
    EXPECT_EQ(road::focus(), f->t_kab7);
    ASSERT_TRUE(road::pick(f->t_kab7, QStringLiteral("CIANJUR")));
    road::enter();
    ASSERT_TRUE(road::pick(f->t_kec7, QStringLiteral("PACET")));
    road::enter();
    ASSERT_TRUE(road::pick(f->t_desa7, QStringLiteral("CIPANAS")));
    road::type(f->t_kkasal, QStringLiteral("3203000000000001"));
    road::enter();
    EXPECT_EQ(road::focus(), f->t_nkkasal);
    road::keys(QStringLiteral("Karta"));

    // The newcomer along the Enter chain.
    road::type(f->TXT_NAMA, QStringLiteral("Budi Santoso"));
    road::enter();
    EXPECT_EQ(f->TXT_NAMA->text(), "BUDI SANTOSO");
    EXPECT_EQ(road::focus(), f->txt_gelardpn);
    road::enter();
    road::enter();
    EXPECT_EQ(road::focus(), f->txt_tempatlhr);
    road::keys(QStringLiteral("CIANJUR"));
    road::enter();
    EXPECT_EQ(road::focus(), f->txt_tgllhr);
    road::date(QStringLiteral("05031990"));
    road::enter();
    EXPECT_EQ(f->txt_tgllhr->value(), QDate(1990, 3, 5));
    EXPECT_EQ(road::focus(), f->txt_noakte);
    road::enter();
    road::enter();
    EXPECT_EQ(road::focus(), f->txt_kelamin);
    ASSERT_TRUE(road::pick(f->txt_kelamin, QStringLiteral("LAKI-LAKI")));
    road::enter();
    EXPECT_EQ(road::focus(), f->txt_pekerjaan);
    ASSERT_TRUE(road::pick(f->txt_pekerjaan, QStringLiteral("PETANI")));
    ASSERT_TRUE(road::pick(f->txt_status, QStringLiteral("KAWIN")));
    ASSERT_TRUE(road::pick(f->txt_pendidikan, QStringLiteral("SLTA")));
    ASSERT_TRUE(road::pick(f->txt_agama, QStringLiteral("ISLAM")));
    ASSERT_TRUE(road::pick(f->txt_suku, QStringLiteral("SUNDA")));
    ASSERT_TRUE(road::pick(f->txt_warga, QStringLiteral("WNI")));
    road::type(f->txt_KTP, QStringLiteral("3202100503900001"));
    road::type(f->txt_namabpk, QStringLiteral("Karta"));
    road::enter();
    road::type(f->txt_namaibu, QStringLiteral("Sumi"));
    road::enter();

    // The new address in the village.
    ASSERT_TRUE(road::pick(f->txt_dukuh, QStringLiteral("KRAJAN")));
    road::enter();   // the RW of the hamlet are offered
    ASSERT_TRUE(road::pick(f->txt_rw, QStringLiteral("001")));
    road::enter();   // the RT of the RW
    ASSERT_TRUE(road::pick(f->txt_rt, QStringLiteral("002")));
    road::type(f->TXT_ALAMAT, QStringLiteral("Jl. Mawar 5"));
    road::type(f->txt_nokk, QStringLiteral("3202000000000077"));
    road::enter();
    EXPECT_EQ(road::focus(), f->txt_urutkk);
    road::enter();   // the next order in the card
    EXPECT_EQ(f->txt_urutkk->currentText(), "1");
    ASSERT_TRUE(road::pick(f->txt_posisi, QStringLiteral("KEPALA KELUARGA")));
    road::type(f->txt_ket1, QStringLiteral("474/12/RT"));
    road::enter();
    EXPECT_EQ(road::focus(), f->txt_rumah);
    road::keys(QStringLiteral("Sendiri"));

    // A photo pasted from the clipboard through the picture's menu.
    QImage photo(60, 80, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    clipboard->put(photo);
    road::click(f->Image1);
    ASSERT_TRUE(road::waitFor([&] { return f->pop1->isVisible(); }));
    EXPECT_TRUE(f->popi1->isEnabled());   // the picture browser takes a file
    ASSERT_TRUE(road::clickItem(f->pop1, f->popi2));
    road::settle();
    EXPECT_EQ(f->tempelPhoto, "tempel");
    EXPECT_FALSE(f->Image1->picture().isNull());
    tick();
    road::shot(f, "road-arrival-3-filled");

    // A follower: "Pengikut" opens the resident form and asks for her NIK of origin; "Masukan
    // Data" parks her.
    boxes->pushText(QStringLiteral("3202104101920002"));
    road::click(f->Command9);
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().title, "Pembetulan Nomor KTP");
    boxes->clear();
    auto* r = forms::find<Frm_IsiPenduduk>();
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(r->isVisible());
    EXPECT_EQ(r->Simpan->text(), "Masukan Data");
    EXPECT_EQ(r->txt_Induk->text(), "000043");
    road::type(r->TXT_NAMA, QStringLiteral("Ani"));
    EXPECT_EQ(r->txt_KTP->text(), "3202104101920002");
    ASSERT_TRUE(road::pick(r->txt_tempatlhr, QStringLiteral("CIANJUR")));
    road::click(r->txt_tgllhr);
    road::date(QStringLiteral("01011992"));
    ASSERT_TRUE(road::pick(r->txt_kelamin, QStringLiteral("PEREMPUAN")));
    ASSERT_TRUE(road::pick(r->txt_status, QStringLiteral("BELUM KAWIN")));
    ASSERT_TRUE(road::pick(r->txt_pendidikan, QStringLiteral("SLTA")));
    ASSERT_TRUE(road::pick(r->txt_pekerjaan, QStringLiteral("BELUM BEKERJA")));
    ASSERT_TRUE(road::pick(r->txt_suku, QStringLiteral("SUNDA")));
    ASSERT_TRUE(road::pick(r->txt_posisi, QStringLiteral("ANAK")));
    road::type(r->txt_namabpk, QStringLiteral("Karta"));
    road::type(r->txt_namaibu, QStringLiteral("Sumi"));
    tick();
    ASSERT_TRUE(r->Simpan->isEnabled());
    road::shot(r, "road-arrival-4-follower");
    road::click(r->Simpan);
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<Frm_IsiPenduduk>(), nullptr);
    ASSERT_EQ(rows(TemplatePendatang::Table).size(), 1u);
    EXPECT_EQ(f->DBGrid1->model()->rowCount(), 1);
    tick();
    road::shot(f, "road-arrival-5-with-follower");

    // The save.
    ASSERT_TRUE(f->Simpan->isEnabled());
    road::click(f->Simpan);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();

    // The register: the newcomer and the follower on his card.
    const auto reg = rows();
    ASSERT_EQ(reg.size(), 3u);
    EXPECT_EQ(t(reg[1], P::NoInduk), "000042");
    EXPECT_EQ(t(reg[1], P::Nama), "BUDI SANTOSO");
    EXPECT_EQ(t(reg[1], P::KTP), "3202100503900001");
    EXPECT_EQ(t(reg[1], P::Dukuh), "KRAJAN");
    EXPECT_EQ(t(reg[1], P::RW), "001");
    EXPECT_EQ(t(reg[1], P::RT), "002");
    EXPECT_EQ(reg[1][P::TanggalLahir].toDate(), QDate(1990, 3, 5));
    EXPECT_EQ(t(reg[2], P::NoInduk), "000043");
    EXPECT_EQ(t(reg[2], P::Nama), "ANI");
    EXPECT_EQ(t(reg[2], P::NoKK), "3202000000000077");
    // The arrival register: both, with the letter number and the level of the move.
    const auto arr = rows(D::Table);
    ASSERT_EQ(arr.size(), 2u);
    for (const Row& a : arr) {
        EXPECT_EQ(t(a, D::NoSuratDatang), "DT/7/05/2026");
        EXPECT_EQ(t(a, D::NoSuratPindah), "470/88/2026");
        // Enter moved on from the card box of the origin and left no line break in it.
        EXPECT_EQ(t(a, D::KKAsal), "No.KK 3203000000000001 an.KK Karta");
        EXPECT_EQ(db::asInteger(a[D::TingkatPindah]), TingkatPindah::AntarKabupaten);
    }
    EXPECT_TRUE(rows(TemplatePendatang::Table).empty());
    // The photo, written after the rows.
    EXPECT_TRUE(QFile::exists(sys::mapPath(QStringLiteral("C:\\FOTO\\") + t(reg[1], P::FilePhoto))))
        << t(reg[1], P::FilePhoto).toStdString();

    // The certificate opened, listing both.
    ASSERT_FALSE(f->lastCertificate().isEmpty());
    bool opened = false;
    for (const auto& s : office->launcher().starts) opened = opened || s.target == f->lastCertificate();
    EXPECT_TRUE(opened);
    office::Workbook book;
    ASSERT_TRUE(book.open(f->lastCertificate()));
    const auto cell = [&](const char* sheet, int row, int col) {
        return db::asText(book.sheet(QString::fromUtf8(sheet))->value(row, col));
    };
    EXPECT_EQ(cell("Keterangan Datang", 45, 9), "BUDI SANTOSO");   // I45
    EXPECT_EQ(cell("F1-24", 68, 19), "BUDI SANTOSO");              // S68
    EXPECT_EQ(cell("F1-24", 69, 19), "ANI");                       // S69

    // Ready for the next arrival: cleared, the next letter number.
    EXPECT_TRUE(f->TXT_NAMA->text().isEmpty());
    EXPECT_EQ(f->l_ud->text(), "8");
    road::shot(f, "road-arrival-6-saved");
}

// A key in "No. Induk" puts the NIK box back to the region prefix alone, the newcomer's NIK
// typed before gone. Saved so, the newcomer is recorded by his register number without a NIK,
// never with the prefix as one; the parents' boxes at the prefix are no NIK either.
TEST_F(ArrivalRoad, ANikBoxLeftAtThePrefixByAKeyInTheRegisterNumberStoresNoNik) {
    Frm_Pendatang* f = nullptr;
    ASSERT_NO_FATAL_FAILURE(f = openedPastTheGate());
    ASSERT_NE(f, nullptr);
    fillArrival(f);
    ASSERT_EQ(f->txt_KTP->text(), "3202100503900001");

    road::type(f->txt_Induk, QStringLiteral("000050"));
    EXPECT_EQ(f->txt_KTP->text(), "320210") << "the key put the prefix back";
    EXPECT_EQ(f->txt_ktpbpk->text(), "320210");
    tick();
    ASSERT_TRUE(f->Simpan->isEnabled());
    road::click(f->Simpan);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();

    const auto newcomer = [&](const char* table) {
        for (const Row& r : rows(table))
            if (t(r, P::NoInduk) == "000050") return r;
        return Row();
    };
    for (const char* table : {P::Table, D::Table}) {
        SCOPED_TRACE(table);
        const Row r = newcomer(table);
        ASSERT_FALSE(r.empty()) << "the newcomer is not saved";
        EXPECT_EQ(t(r, P::KTP), "");
        EXPECT_EQ(t(r, P::NoKTPBapak), "");
        EXPECT_EQ(t(r, P::Nama), "BUDI SANTOSO");
    }
}

// A list's entries open (F4 after typing, or its arrow), and a click elsewhere: the click closes
// the list and reaches what was clicked, so the next keys go there; a click on another list's
// arrow opens that list; a click on the list box itself only closes its list.
TEST_F(ArrivalRoad, AClickWhileAListIsOpenReachesWhatWasClicked) {
    Frm_Pendatang* f = nullptr;
    ASSERT_NO_FATAL_FAILURE(f = openedPastTheGate());
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(road::pick(f->t_prop7, QStringLiteral("JAWA BARAT")));
    QAbstractItemView* list = f->t_kab7->view();

    // Typed into the list box, its entries opened with F4, then a click into another box.
    road::type(f->t_kab7, QStringLiteral("CI"));
    road::key(Qt::Key_F4);
    ASSERT_TRUE(road::waitFor([list] { return list->isVisible(); })) << "F4 opens the entries";
    road::shot(f, "road-arrival-list-open");
    road::click(f->TXT_ALAMAT);
    ASSERT_TRUE(road::waitFor([list] { return !list->isVisible(); }));
    EXPECT_TRUE(road::waitFor([f] { return road::focus() == f->TXT_ALAMAT; }))
        << "the keys reach " << (road::focus() ? road::focus()->objectName().toStdString() : std::string("nothing"));
    road::keys(QStringLiteral("Jl. Mawar"));
    EXPECT_EQ(f->TXT_ALAMAT->text(), "Jl. Mawar");
    EXPECT_EQ(f->t_kab7->currentText(), "CI") << "the list box keeps what was typed";

    // The entries open, and a click on the arrow of another list: that list opens.
    road::click(f->t_kab7);
    road::key(Qt::Key_F4);
    ASSERT_TRUE(road::waitFor([list] { return list->isVisible(); }));
    QStyleOptionComboBox opt;
    opt.initFrom(f->txt_alasan);
    opt.editable = f->txt_alasan->isEditable();
    const QRect arrow =
        f->txt_alasan->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, f->txt_alasan);
    xinput::click(f->txt_alasan, arrow.center());
    QAbstractItemView* reasons = f->txt_alasan->view();
    EXPECT_TRUE(road::waitFor([reasons] { return reasons->isVisible(); })) << "the other list opens";
    EXPECT_FALSE(list->isVisible());
    road::key(Qt::Key_Escape);
    ASSERT_TRUE(road::waitFor([reasons] { return !reasons->isVisible(); }));

    // A click on the list box itself only closes its list.
    road::click(f->t_kab7);
    road::key(Qt::Key_F4);
    ASSERT_TRUE(road::waitFor([list] { return list->isVisible(); }));
    road::click(f->t_kab7);
    EXPECT_TRUE(road::waitFor([list] { return !list->isVisible(); }));
    road::settle(300);
    EXPECT_FALSE(list->isVisible()) << "the list stays closed";
    EXPECT_EQ(road::focus(), f->t_kab7);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

}  // namespace
