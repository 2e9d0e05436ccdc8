// Activation of the main window: captions from the region terms, the letters item and the
// archive groups, the toolbars and picture by width, the title look, the window caption, the
// register export's working file, the date panels and the resident-only role.
#include <QCoreApplication>
#include <QFile>
#include <QLayout>
#include <QMenu>
#include <QRegularExpression>
#include <QLabel>
#include <QFontMetrics>
#include <QToolBar>

#include "menu_office.h"
#include "platform/ui/Controls.h"
#include "shell/frm_setcomapl.h"

namespace menutest {
namespace {

class MenuActivation : public Office {
protected:
    void settle() {
        Menu_Utama* m = menu();
        if (m->layout()) m->layout()->activate();
        QCoreApplication::sendPostedEvents();
    }
};

TEST_F(MenuActivation, ListCaptionsUseTheDefaultTermsUntilTheLoginWritesOthers) {
    Menu_Utama* m = menu();
    // Before the first activation the stored captions show.
    EXPECT_EQ(m->menuItem(QStringLiteral("desa_st"))->text(), "Daftar &Desa");
    activate();
    EXPECT_EQ(m->menuItem(QStringLiteral("desa_st"))->text(), "Daftar Desa");
    EXPECT_EQ(m->menuItem(QStringLiteral("dukuh_st"))->text(), "Daftar Dukuh");
    EXPECT_EQ(m->menuItem(QStringLiteral("kec_st"))->text(), "Daftar Kecamatan");
    EXPECT_EQ(m->menuItem(QStringLiteral("kab_st"))->text(), "Daftar Kabupaten");
    EXPECT_EQ(m->toolbar4(10), "Bupati");
    EXPECT_EQ(m->panel(15), "Kepala Desa");

    m->setPanel(14, QStringLiteral("Kelurahan"));
    m->setPanel(13, QStringLiteral("Lingkungan"));
    m->setToolbar4(2, QStringLiteral("Distrik"));
    m->setToolbar4(5, QStringLiteral("Kota"));
    activate();
    EXPECT_EQ(m->menuItem(QStringLiteral("desa_st"))->text(), "Daftar Kelurahan");
    EXPECT_EQ(m->menuItem(QStringLiteral("dukuh_st"))->text(), "Daftar Lingkungan");
    EXPECT_EQ(m->menuItem(QStringLiteral("kec_st"))->text(), "Daftar Distrik");
    EXPECT_EQ(m->menuItem(QStringLiteral("kab_st"))->text(), "Daftar Kota");
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_F(MenuActivation, LettersItemTakesItsCaptionFromTheCommandSettings) {
    setFirstRow(dbfile::Comapl, ComaplMenu::Table,
                {{ComaplMenu::Istilah, QStringLiteral("Administrasi &Umum")}});
    Menu_Utama* m = menu();
    activate();
    EXPECT_EQ(m->menuItem(QStringLiteral("au1000_st"))->text(), "Administrasi &Umum");
    // Loading the settings form to read it does not show it.
    ASSERT_NE(forms::find<frm_setcomapl>(), nullptr);
    EXPECT_FALSE(forms::find<frm_setcomapl>()->isVisible());

    // A later change is seen at the next activation; a null term keeps the caption.
    setFirstRow(dbfile::Comapl, ComaplMenu::Table, {{ComaplMenu::Istilah, QStringLiteral("Surat")}});
    activate();
    EXPECT_EQ(m->menuItem(QStringLiteral("au1000_st"))->text(), "Surat");
    setFirstRow(dbfile::Comapl, ComaplMenu::Table, {{ComaplMenu::Istilah, QVariant()}});
    activate();
    EXPECT_EQ(m->menuItem(QStringLiteral("au1000_st"))->text(), "Surat");
}

TEST_F(MenuActivation, LettersItemKeepsItsCaptionWithoutTheFile) {
    ASSERT_TRUE(QFile::remove(office->path(QString::fromUtf8(dbfile::Comapl))));
    Menu_Utama* m = menu();
    activate();
    EXPECT_EQ(m->menuItem(QStringLiteral("au1000_st"))->text(), "&Surat Menyurat");
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_F(MenuActivation, ArchiveItemsTakeTheGroupNamesAndAnEmptyOneStaysHiddenForTheRun) {
    setFirstRow(dbfile::Doc, DocSeting::Table,
                {{DocSeting::Pribadi2, QString()},
                 {DocSeting::Perijinan, QStringLiteral("Per&ijinan")},
                 {DocSeting::SuratKeterangan, QVariant()},
                 {DocSeting::DataLain, QVariant()},
                 {DocSeting::Undangan, QVariant()}});
    Menu_Utama* m = menu();
    activate();
    EXPECT_EQ(m->menuItem(QStringLiteral("Md00111"))->text(), "Dokumen Pribadi 1");
    EXPECT_TRUE(m->menuItem(QStringLiteral("Md00111"))->isVisible());
    EXPECT_FALSE(m->menuItem(QStringLiteral("Md00112"))->isVisible());
    EXPECT_EQ(m->menuItem(QStringLiteral("Md00105"))->text(), "Per&ijinan");
    // A null name leaves the stored caption: "Ket" and "l" stay visible, an empty one hides.
    EXPECT_EQ(m->menuItem(QStringLiteral("Md00106"))->text(), "Ket");
    EXPECT_TRUE(m->menuItem(QStringLiteral("Md00106"))->isVisible());
    EXPECT_EQ(m->menuItem(QStringLiteral("Md00120"))->text(), "l");
    EXPECT_TRUE(m->menuItem(QStringLiteral("Md00120"))->isVisible());
    EXPECT_FALSE(m->menuItem(QStringLiteral("Md00101"))->isVisible());

    // Named again: the caption changes, the item stays hidden until the program restarts.
    setFirstRow(dbfile::Doc, DocSeting::Table, {{DocSeting::Pribadi2, QStringLiteral("Arsip")},
                                                 {DocSeting::Pribadi1, QString()}});
    activate();
    EXPECT_EQ(m->menuItem(QStringLiteral("Md00112"))->text(), "Arsip");
    EXPECT_FALSE(m->menuItem(QStringLiteral("Md00112"))->isVisible());
    EXPECT_FALSE(m->menuItem(QStringLiteral("Md00111"))->isVisible());
}

TEST_F(MenuActivation, DatePanelsWithWeekdayMarketDayAndLongDate) {
    struct Case {
        QDate date;
        const char* weekday;
        const char* pasaran;
        const char* longDate;
    };
    const Case cases[] = {
        {QDate(1945, 8, 17), "Jum'at", "Legi", "17 Agustus 1945"},
        {QDate(2000, 1, 1), "Sabtu", "Legi", "01 Januari 2000"},
        {QDate(2012, 1, 1), "Minggu", "Wage", "01 Januari 2012"},
        {QDate(2026, 3, 2), "Senin", "Pon", "02 Maret 2026"},
    };
    Menu_Utama* m = menu();
    for (const Case& c : cases) {
        clock->set(QDateTime(c.date, QTime(23, 59, 59)));
        activate();
        EXPECT_EQ(m->panel(4), QString::fromUtf8(c.weekday)) << c.longDate;
        EXPECT_EQ(m->panel(5), QString::fromUtf8(c.pasaran)) << c.longDate;
        EXPECT_EQ(m->panel(6), QString::fromUtf8(c.longDate));
    }
    // The panels show what they hold.
    EXPECT_EQ(m->StatusBar1->findChild<QLabel*>(QStringLiteral("Panel5"))->text(), "Pon");
    EXPECT_EQ(m->panel(1), "Loading  .....");
}

TEST_F(MenuActivation, WindowCaptionWithVersionAndIdentity) {
    Menu_Utama* m = menu();
    m->sys_desa = QStringLiteral("Sukamaju");
    m->sys_kec = QStringLiteral("Cibadak");
    m->sys_kab = QStringLiteral("Sukabumi");
    m->sys_prop = QStringLiteral("Jawa Barat");
    activate();
    EXPECT_EQ(m->caption(),
              "Program Zirovoze Rukama Versi 1.1.4 untuk Desa Sukamaju Kecamatan Cibadak "
              "Kabupaten Sukabumi Propinsi Jawa Barat");
}

TEST_F(MenuActivation, TitleLookFromTheMenuDisplaySettings) {
    setFirstRow(dbfile::DesaST, DesaTampil::Table,
                {{DesaTampil::JenisHuruf, QStringLiteral("DejaVu Sans")},
                 {DesaTampil::UkuranHuruf, QStringLiteral("20")},
                 {DesaTampil::HurufTebal, false},
                 {DesaTampil::HurufMiring, true},
                 {DesaTampil::BatasAtas, 1500},
                 {DesaTampil::WarnaBayangan, 255}});
    Menu_Utama* m = menu();
    const QColor titleColour = m->titleColor();
    activate();
    for (QLabel* l : {m->l_tdes, m->l_layar1}) {
        EXPECT_EQ(l->font().family(), "DejaVu Sans");
        EXPECT_EQ(l->font().pointSize(), 20);
        EXPECT_FALSE(l->font().bold());
        EXPECT_TRUE(l->font().italic());
    }
    EXPECT_EQ(m->l_tdes->y(), 1500 / Menu_Utama::kTwipsPerPixel);
    EXPECT_EQ(m->l_tdes->x(), 0);
    EXPECT_EQ(m->l_layar1->y(), 1560 / Menu_Utama::kTwipsPerPixel);
    EXPECT_EQ(m->l_layar1->x(), 60 / Menu_Utama::kTwipsPerPixel);
    EXPECT_EQ(m->l_layar1->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // The title's own colour is the login's, not the display settings'.
    EXPECT_EQ(m->titleColor(), titleColour);
}

TEST_F(MenuActivation, TitleKeepsItsDesignLookWithoutTheSettingsFile) {
    ASSERT_TRUE(QFile::remove(office->path(QString::fromUtf8(dbfile::DesaST))));
    Menu_Utama* m = menu();
    activate();
    EXPECT_EQ(m->l_tdes->font().family(), "Bookman Old Style");
    EXPECT_EQ(m->l_tdes->font().pointSize(), 36);
    EXPECT_TRUE(m->l_tdes->font().bold());
    EXPECT_EQ(m->titleColor(), QColor(255, 0, 0));
    EXPECT_EQ(m->l_layar1->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    EXPECT_EQ(m->l_tdes->y(), 2340 / Menu_Utama::kTwipsPerPixel);
    EXPECT_EQ(m->l_layar1->y(), 2400 / Menu_Utama::kTwipsPerPixel);
    // The shadow moves to its place in any case.
    EXPECT_EQ(m->l_layar1->x(), 60 / Menu_Utama::kTwipsPerPixel);
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_F(MenuActivation, RegisterExportWorkingFileIsRemovedWhenNotEmpty) {
    writeFile(QStringLiteral("Penduduk.des"), "data");
    activate();
    EXPECT_FALSE(QFile::exists(office->path(QStringLiteral("Penduduk.des"))));
    writeFile(QStringLiteral("Penduduk.des"), "");
    activate();
    EXPECT_TRUE(QFile::exists(office->path(QStringLiteral("Penduduk.des"))));
}

TEST_F(MenuActivation, ResidentOnlyRoleGetsTheResidentFormBackAtEveryActivation) {
    FakeForm* resident = fake(QStringLiteral("Frm_IsiPenduduk"));
    Menu_Utama* m = menu();
    activate();
    EXPECT_FALSE(resident->isVisible());
    for (const char* other : {"penduduk", "Penduduk ", "SEMUA"}) {
        m->L_SETAKTIVE = QString::fromLatin1(other);
        activate();
        EXPECT_FALSE(resident->isVisible()) << other;
    }
    m->L_SETAKTIVE = QStringLiteral("PENDUDUK");
    activate();
    EXPECT_TRUE(resident->isVisible());
    EXPECT_EQ(ui::ActiveForm::current(), resident);
    // Leaving it brings the main window back, which shows it again.
    resident->hide();
    EXPECT_TRUE(resident->isVisible());
    const int before = resident->activations;
    activate();
    EXPECT_TRUE(resident->isVisible());
    EXPECT_EQ(resident->activations, before + 1);
    // The activation itself never changes the window's enabled state or window state.
    EXPECT_TRUE(m->isEnabled());
    EXPECT_EQ(m->formState(), ui::WindowState::Normal);
}

TEST_F(MenuActivation, ToolbarsFollowTheWindowWidth) {
    Menu_Utama* m = menu();
    // 890 pixels are 13350 twips: narrow.
    m->resize(890, 600);
    m->show();
    settle();
    activate();
    for (int i : {12, 13, 14}) EXPECT_FALSE(m->toolbarButton(1, i)->isVisible()) << i;
    EXPECT_FALSE(m->toolbarButton(1, 15)->isVisible());   // as loaded
    EXPECT_TRUE(m->toolbarButton(1, 17)->isVisible());    // as loaded
    EXPECT_EQ(m->toolbarButton(2, 4)->text(), "Mines");
    for (int i = 16; i <= 20; ++i) EXPECT_FALSE(m->toolbarButton(2, i)->isVisible()) << i;
    for (int i : {13, 14, 15, 17, 18}) EXPECT_FALSE(m->toolbarButton(3, i)->isVisible()) << i;

    // 891 pixels are 13365 twips: wide.
    m->resize(891, 600);
    settle();
    activate();
    for (int i : {12, 13, 14, 15, 17}) EXPECT_TRUE(m->toolbarButton(1, i)->isVisible()) << i;
    EXPECT_EQ(m->toolbarButton(2, 4)->text(), "Minesweeper");
    for (int i = 16; i <= 20; ++i) EXPECT_TRUE(m->toolbarButton(2, i)->isVisible()) << i;
    for (int i : {13, 14, 15, 17, 18}) EXPECT_TRUE(m->toolbarButton(3, i)->isVisible()) << i;
    // Buttons 7, 8 and 16 of the applications toolbar stay hidden.
    for (int i : {7, 8, 16}) EXPECT_FALSE(m->toolbarButton(3, i)->isVisible()) << i;

    // Narrow again: the main toolbar's buttons 15 and 17 stay as they are.
    m->resize(700, 600);
    settle();
    activate();
    EXPECT_TRUE(m->toolbarButton(1, 15)->isVisible());
    EXPECT_FALSE(m->toolbarButton(1, 12)->isVisible());
}

TEST_F(MenuActivation, DesktopPictureCoversTheWindowOnlyWhenWiderThan12200Twips) {
    Menu_Utama* m = menu();
    m->show();
    m->resize(813, 600);   // 12195 twips
    settle();
    m->Image1->setGeometry(0, 0, 100, 80);
    activate();
    EXPECT_EQ(m->Image1->size(), QSize(100, 80));
    m->resize(900, 600);   // 13500 twips
    settle();
    activate();
    EXPECT_EQ(m->Image1->size(), m->Image1->parentWidget()->size());
    EXPECT_EQ(m->l_tdes->width(), m->Image1->parentWidget()->width());
}

// The title stands whole on the window: a long region name wraps at its word breaks and the
// face steps down from the 36 points of the design, as far as it must and no further; a short
// title keeps the design's face; the shadow follows the title.
TEST_F(MenuActivation, ALongTitleWrapsAndStepsDownToStandWhole) {
    Menu_Utama* m = menu();
    m->show();
    m->resize(1366, 728);
    settle();
    const auto stands = [&](const QFont& f) {
        const QLabel* l = m->l_tdes;
        const QFontMetrics fm(f);
        const QRect room = l->contentsRect();
        for (const QString& w : l->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            if (fm.horizontalAdvance(w) > room.width()) return false;
        return fm.boundingRect(room, int(l->alignment()) | Qt::TextWordWrap, l->text()).height() <= room.height();
    };
    // Whole in its face, and half a point more would not be (unless it is the design's 36).
    const auto fitsJust = [&] {
        QFont f = m->l_tdes->font();
        if (!stands(f)) return false;
        if (f.pointSizeF() >= 36) return true;
        f.setPointSizeF(f.pointSizeF() + 0.5);
        return !stands(f);
    };
    const QString shortTitle = QStringLiteral("Desa SUKAMAJU\r\nKecamatan CIBADAK\r\nKabupaten SUKABUMI\r\nPropinsi JAWA BARAT");
    m->setTitleText(shortTitle);
    activate();
    const qreal shortFace = m->l_tdes->font().pointSizeF();
    const QString family = m->l_tdes->font().family();
    EXPECT_TRUE(fitsJust()) << shortFace;
    const QString longTitle = QStringLiteral(
        "Desa AMAJU KIDUL WETAN SEBERANG\r\nKecamatan JHANRATU SELATAN BARAT DAYA LAUT\r\n"
        "Kabupaten KEPULAUAN SERIBU UTARA TENGAH\r\nPropinsi NUSA TENGGARA TIMUR");
    m->setTitleText(longTitle);
    EXPECT_LT(m->l_tdes->font().pointSizeF(), shortFace);
    EXPECT_GT(m->l_tdes->font().pointSizeF(), 6);
    EXPECT_TRUE(fitsJust()) << m->l_tdes->font().pointSizeF();
    EXPECT_EQ(m->l_layar1->font(), m->l_tdes->font());
    EXPECT_EQ(m->l_layar1->text(), longTitle);
    EXPECT_EQ(m->l_tdes->font().family(), family) << "the same face, smaller";
    // Coming back to the short title brings its face back.
    m->setTitleText(shortTitle);
    EXPECT_EQ(m->l_tdes->font().pointSizeF(), shortFace);
}

TEST_F(MenuActivation, PictureAndTitleClicks) {
    FakeForm* pictures = fake(QStringLiteral("frm_picture"));
    Menu_Utama* m = menu();
    activate();
    m->Image1_MouseUp(Qt::LeftButton, QPoint(10, 10));
    EXPECT_FALSE(m->Pop->isVisible());
    m->Image1_MouseUp(Qt::RightButton, QPoint(10, 10));
    EXPECT_TRUE(m->Pop->isVisible());
    m->Pop->close();
    m->Image1_DblClick();
    EXPECT_TRUE(pictures->isVisible());
}

}  // namespace
}  // namespace menutest
