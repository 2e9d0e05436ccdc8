// The road through the accessories from the main menu: a phone number added with Enter from box
// to box and found again, the calendar at 17 August 1945 with its fortunes, and a resident's
// photo attached through the picture browser into his folder on drive D:. Screens are kept in the build folder's screens/.

#include "road_fixture.h"

#include <QAction>
#include <QCalendarWidget>
#include <QListWidget>
#include <QTableWidget>
#include <QToolBar>

#include "accessories/Frm_ramalan.h"
#include "accessories/Telpon.h"
#include "accessories/Telpon_isi.h"
#include "accessories/frm_Kalkulator.h"
#include "accessories/frm_picture.h"
#include "accessories/tanggalan.h"
#include "common/LayoutsSmall.h"
#include "platform/sys/Paths.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FileLists.h"
#include "register/Frm_IsiPenduduk.h"
#include "register/ResidentPhoto.h"
#include "support/XInput.h"

namespace {

using road::Road;

class AccessoriesRoad : public Road {
protected:
    // What the person sees, kept for a look by eye.
    static void keep(QWidget* w, const QString& name) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        shot(w, name);
    }
};

}  // namespace

TEST_F(AccessoriesRoad, PhoneCalendarAndAResidentsPhoto) {
    // A photo folder for the resident on the office's drive D: (its folder beside drive C:, as
    // the drive lists show it), and a picture the person took with a camera, its card drive E:.
    const QString photos = QDir::cleanPath(sys::driveC() + QStringLiteral("/../drive_d/FOTO"));
    QDir().mkpath(photos);
    const QString kind = residentphoto::fileKinds().value(0);
    pdd->update(QString::fromUtf8(Penduduk::Table), db::Criteria::eq(Penduduk::NoInduk, "000001"),
                {{Penduduk::FolderPhotoDanTTD, QStringLiteral("D:\\FOTO")}, {Penduduk::FilePhoto, "000001." + kind}});
    const QString camera = office->dir() + QStringLiteral("/drive_e/kamera");
    QDir().mkpath(camera);
    {
        QImage shotOfAhmad(240, 320, QImage::Format_RGB32);
        shotOfAhmad.fill(QColor(200, 170, 140));
        QPainter p(&shotOfAhmad);
        p.setBrush(QColor(90, 60, 40));
        p.drawEllipse(QRect(70, 60, 100, 130));
        p.end();
        ASSERT_TRUE(shotOfAhmad.save(camera + QStringLiteral("/ahmad.jpg"), "JPG"));
    }

    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);

    // ---- The phone book: F11, "Tambah Data", four boxes with Enter, then the search.
    shortcut(m, Qt::Key_F11);
    auto* t = forms::find<Telpon>();
    ASSERT_NE(t, nullptr) << "F11 opened no phone book";
    ASSERT_TRUE(road::waitFor([&] { return t->isVisible(); }));
    click(t->Command3);
    auto* e = forms::find<Telpon_isi>();
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(road::waitFor([&] { return e->isVisible(); }));
    click(e->TXT_NOHP);
    enter(QStringLiteral("081234567"));
    EXPECT_EQ(focused(), "TXT_NAMA");
    enter(QStringLiteral("Pak Lurah"));
    enter(QStringLiteral("Kantor Desa"));
    keep(e, QStringLiteral("phone-entry"));
    enter(QStringLiteral("dinas"));
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<Telpon_isi>(), nullptr) << boxes->describe().toStdString();
    const auto phones = office->open(QString::fromUtf8(dbfile::Telepon))->select(QString::fromUtf8(Telepon::Table));
    ASSERT_EQ(phones.size(), 1u);
    EXPECT_EQ(db::asText(phones[0][Telepon::Nomor]), "081234567");
    EXPECT_EQ(db::asText(phones[0][Telepon::Nama]), "Pak Lurah");
    EXPECT_EQ(db::asText(phones[0][Telepon::Alamat]), "Kantor Desa");
    EXPECT_EQ(db::asText(phones[0][Telepon::Keterangan]), "dinas");
    pick(t->Combo1, QStringLiteral("Nama"));
    click(t->Txt_cari);
    type(QStringLiteral("pak l"));
    ASSERT_GE(t->DBGrid1->currentRowIndex(), 0);
    EXPECT_EQ(t->DBGrid1->currentRow().at(2).toString(), "Pak Lurah");
    keep(t, QStringLiteral("phone-found"));
    click(t->Command4);   // "Keluar"
    ui::flushDeletedForms();

    // ---- The calendar: 17 August 1945 and its fortunes.
    shortcut(m, Qt::Key_F12);
    auto* c = forms::find<tanggalan>();
    ASSERT_NE(c, nullptr) << "F12 opened no calendar";
    ASSERT_TRUE(road::waitFor([&] { return c->isVisible(); }));
    retype(c->Text1, QStringLiteral("17-08-1945"));
    EXPECT_EQ(c->Calendar1->selectedDate(), QDate(1945, 8, 17));
    // The labels follow the date box at the clock's next tick.
    EXPECT_TRUE(road::waitFor([&] { return c->l_wuku->text().contains("Manahil"); }));
    EXPECT_TRUE(c->Label3->text().contains("Jum'at Legi")) << c->Label3->text().toStdString();
    EXPECT_TRUE(c->l_wuku->text().contains("Manahil")) << c->l_wuku->text().toStdString();
    EXPECT_TRUE(c->l_bintang->text().contains("Leo")) << c->l_bintang->text().toStdString();
    keep(c, QStringLiteral("calendar-1945"));
    click(c->Command1);   // "Ramalan"
    auto* r = forms::find<Frm_ramalan>();
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(road::waitFor([&] { return r->isVisible(); }));
    EXPECT_FALSE(r->fortunes().isEmpty());
    keep(r, QStringLiteral("calendar-fortunes"));
    // The fortunes closed with the window's close box, the calendar with "Keluar".
    road::closeWindow(r);
    click(c->keluar);
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<tanggalan>(), nullptr);

    // ---- The resident's photo: F3, his number, a click on the photo, the gate, the browser.
    shortcut(m, Qt::Key_F3);
    auto* p = forms::find<Frm_IsiPenduduk>();
    ASSERT_NE(p, nullptr);
    click(p->txt_Induk);
    enter(QStringLiteral("1"));
    ASSERT_EQ(p->TXT_NAMA->text(), "AHMAD");
    EXPECT_FALSE(p->Image1->hasPicture());
    // "Automatis" is not ticked: the form names his photo after his NIK at its next moment, in
    // place of the stored name it showed first. The person sees it in "File foto" before he
    // clicks the photo (a click sooner than the form's moment took the stored name).
    ASSERT_TRUE(road::waitFor([&] { return p->txt_file->text() == "3202101508850003"; }))
        << "the photo's file name stayed " << p->txt_file->text().toStdString();
    click(p->Image1);
    passGate("foto1");
    auto* b = forms::find<frm_picture>();
    ASSERT_NE(b, nullptr) << "the photo opened no picture browser";
    ASSERT_TRUE(road::waitFor([&] { return b->isVisible(); }));
    EXPECT_EQ(b->l_index->text(), "foto");
    // The camera's folder typed into the path box, the kind chosen, the picture clicked.
    retype(b->Text1, camera);
    key(Qt::Key_Return);
    EXPECT_EQ(b->Dir1->path(), camera);
    pick(b->Combo1, QStringLiteral("*.jpg"));
    road::clickEntry(b->File1, QStringLiteral("ahmad.jpg"));
    EXPECT_EQ(b->Text1->text(), camera + QStringLiteral("/ahmad.jpg"));
    EXPECT_TRUE(b->Image1->hasPicture());
    keep(b, QStringLiteral("browser-preview"));
    boxes->push(ui::Answer::No);   // the original stays on the camera's card
    ASSERT_TRUE(b->aset_a3->isEnabled());
    click(b->Toolbar1->widgetForAction(b->aset_a3));
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<frm_picture>(), nullptr);
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().title, "Tawaran Hapus File");
    // "Automatis" is not ticked: the form names the photo after his NIK.
    EXPECT_TRUE(QFileInfo::exists(photos + "/3202101508850003." + kind)) << QDir(photos).entryList().join(' ').toStdString();
    EXPECT_TRUE(QFileInfo::exists(camera + QStringLiteral("/ahmad.jpg")));
    EXPECT_TRUE(p->Image1->hasPicture());
    keep(p, QStringLiteral("resident-with-photo"));
}

TEST_F(AccessoriesRoad, TheCalculatorFromItsToolbarButtonTakesTheDecimalKey) {
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    QAction* button = nullptr;
    QToolBar* bar = nullptr;
    for (int n = 1; n <= 3 && !button; ++n)
        if ((button = m->toolbarButton(n, QStringLiteral("barkalkulator")))) bar = m->toolbar(n);
    ASSERT_NE(button, nullptr) << "no calculator button";
    click(bar->widgetForAction(button));
    auto* k = forms::find<frm_Kalkulator>();
    ASSERT_NE(k, nullptr) << "no calculator";
    ASSERT_TRUE(road::waitFor([k] { return QApplication::activeWindow() == k; }));
    road::settle();
    // Sizable, the close box only.
    EXPECT_FALSE(xinput::asksForMinimiseOrMaximise(k));

    // "1.5" from the keyboard, then the keypad's "X", "2", "=".
    road::keys(QStringLiteral("1.5"));
    EXPECT_TRUE(road::waitFor([k] { return k->txt_play->text() == QStringLiteral("1.5"); }))
        << k->txt_play->text().toStdString();
    click(k->Command[14]);
    click(k->Command[7]);
    click(k->Command[20]);
    EXPECT_EQ(k->txt_play->text(), "3");
    keep(k, QStringLiteral("road_frm_Kalkulator"));
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
}
