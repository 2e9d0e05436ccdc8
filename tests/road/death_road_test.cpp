// The road of a death: from the login through "Me&ninggal" and its password, the head of a
// family found by number, the death typed and picked, reporter and witnesses through the picker,
// the save with its letter and the family card to choose the new head; then the death form
// again for the death certificate ("Keterangan kematian") and its letter.

#include "road_fixture.h"

#include "events/Frm_Meninggal.h"
#include "letters/Frm_meninggalket.h"
#include "platform/ui/Controls.h"

namespace {

using road::at;
using road::Road;

using DeathRoad = Road;

TEST_F(DeathRoad, TheDeathOfAHeadOfFamilyItsLetterTheFamilyCardAndTheCertificate) {
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    shortcut(m, Qt::Key_F5);   // "Me&ninggal"
    auto* f = forms::find<Frm_Meninggal>();
    ASSERT_NE(f, nullptr) << "F5 opened no death form";
    passGate("Mati");
    ASSERT_TRUE(f->isEnabled());
    EXPECT_EQ(focused(), "txt_KTP");

    // The deceased, the head of the family, by register number.
    click(f->txt_Induk);
    enter(QStringLiteral("1"));
    EXPECT_EQ(f->TXT_NAMA->text(), "AHMAD");
    EXPECT_EQ(f->txt_Induk->text(), "000001");
    EXPECT_EQ(f->txt_nokk->text(), "3202000000000009");
    EXPECT_TRUE(f->c_edit->isEnabled());

    // The death.
    retype(f->txt_tglmati, QStringLiteral("28022026"));
    EXPECT_EQ(f->txt_tglmati->value(), QDate(2026, 2, 28));
    // Enter moves on to the time, which proposes the present time; typing replaces it.
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), "txt_jammati");
    type(QStringLiteral("04:15"));
    EXPECT_EQ(f->txt_jammati->text(), "04:15");
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), "txt_ninggal");
    pick(f->txt_ninggal, QStringLiteral("RUMAH"));
    pick(f->txt_sebab, QStringLiteral("SAKIT BIASA / TUA"));
    pick(f->txt_penentu, QStringLiteral("DOKTER"));
    pick(f->txt_kubur, QStringLiteral("DIMAKAMKAN"));

    // Reporter and witnesses from the register, through the picker.
    pickResident(f->Command1, QStringLiteral("PELAPOR MATI"), QStringLiteral("SITI"));
    EXPECT_EQ(f->txt_pelapor->text(), "SITI");
    EXPECT_EQ(f->txt_nikpelapor->text(), "3202105508900004");
    EXPECT_TRUE(f->isEnabled()) << "the picker's closing gives the form back";
    pick(f->txt_hubungan, QStringLiteral("ISTRI"));
    pickResident(f->Command6, QStringLiteral("SAKSI1 MATI"), QStringLiteral("KARTA"));
    EXPECT_EQ(f->txt_namasaksi1->text(), "KARTA");
    pickResident(f->Command7, QStringLiteral("SAKSI2 MATI"), QStringLiteral("SITI"));
    EXPECT_EQ(f->txt_namasaksi2->text(), "SITI");
    road::settle(300);   // the form's timer turns the save on
    shot(f, QStringLiteral("road_Frm_Meninggal"));

    // The save: the head died, so the family card opens to choose the new head.
    click(f->Simpan);
    ui::flushDeletedForms();
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().title, "Penentuan Kepala Keluarga Baru");
    EXPECT_EQ(forms::find<Frm_Meninggal>(), nullptr);
    ui::Form* kk = forms::findNamed("Frm_RincianKK");
    ASSERT_NE(kk, nullptr) << "no family card view";
    EXPECT_TRUE(kk->isVisible());
    EXPECT_EQ(kk->property("dt_keyTag").toString(), "Noadm");
    EXPECT_EQ(kk->findChild<QLabel*>("l_inde")->text(), "3202000000000009");
    shot(kk, QStringLiteral("road_Frm_RincianKK_Noadm"));

    const auto living = rows();
    ASSERT_EQ(living.size(), 2u);
    EXPECT_EQ(at(living[0], Penduduk::Nama), "SITI");
    const auto dead = rows(Meninggal::Table);
    ASSERT_EQ(dead.size(), 1u);
    EXPECT_EQ(at(dead[0], Penduduk::Nama), "AHMAD");
    EXPECT_EQ(dead[0][Meninggal::TanggalMeninggal].toDate(), QDate(2026, 2, 28));
    EXPECT_EQ(at(dead[0], Meninggal::SebabMeninggal), "SAKIT BIASA / TUA");
    EXPECT_EQ(at(dead[0], Meninggal::JamMeninggal), "04:15");
    EXPECT_EQ(at(dead[0], Meninggal::Pelapor), "SITI");
    EXPECT_EQ(counter(JenisSurat::Kematian), 18);
    QStringList docs = documentsOpened();
    ASSERT_EQ(docs.size(), 1);
    QString text = letterText(docs[0]);
    for (const char* part : {"/18/", "AHMAD", "SITI", "KARTA", "3202101508850003", "28 Februari 2026"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;

    // The family card closed; the death form again, for the certificate of that death.
    QWidget* keluar = kk->findChild<QWidget*>("Command4");
    ASSERT_NE(keluar, nullptr);
    click(keluar);
    ui::flushDeletedForms();
    m->setFormState(ui::WindowState::Maximized);
    shortcut(m, Qt::Key_F5);
    f = forms::find<Frm_Meninggal>();
    ASSERT_NE(f, nullptr);
    passGate("Mati");
    click(f->Command5);   // "Keterangan kematian"
    auto* c = forms::find<Frm_meninggalket>();
    ASSERT_NE(c, nullptr) << "no death certificate form";
    EXPECT_TRUE(c->isVisible());
    EXPECT_EQ(c->dt_agamaTag, "mati");
    EXPECT_TRUE(f->isEnabled()) << "the death form stays usable";

    click(c->TXT_NAMA);
    type(QStringLiteral("AHMAD"));
    retype(c->txt_tglmati, QStringLiteral("28022026"));
    click(c->txt_Sebabmati);
    type(QStringLiteral("SAKIT"));
    // A witness: the death form steps aside while the picker is up.
    pickResident(c->Command1, QStringLiteral("SAKSIMATI1"), QStringLiteral("KARTA"));
    EXPECT_EQ(f->formState(), ui::WindowState::Minimized);
    EXPECT_EQ(c->txt_nama1->text(), "KARTA");
    click(c->TXT_KEPERLUAN);
    type(QStringLiteral("Mengurus akta kematian"));
    shot(c, QStringLiteral("road_Frm_meninggalket"));
    click(c->Command3);   // "Mencetak"
    ui::flushDeletedForms();
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
    EXPECT_EQ(forms::find<Frm_meninggalket>(), nullptr);
    EXPECT_EQ(f->formState(), ui::WindowState::Normal) << "the certificate gives the death form back";
    EXPECT_EQ(counter(JenisSurat::Kematian), 19) << "the certificate counts on with the death letters (474.3)";
    docs = documentsOpened();
    ASSERT_EQ(docs.size(), 2);
    text = letterText(docs[1]);
    for (const char* part : {"AHMAD", "KARTA", "Mengurus akta kematian", "28 Februari 2026"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
}

// The date of death as a clerk types it: a click on a part and the digits replace it, a click
// just right of the day is still the day, Ctrl+A and a whole date replace the date, and Tab
// leaves the box at once, so the time typed next lands in its own box.
TEST_F(DeathRoad, TheDateOfDeathTakesWhatTheClerkTypesAndTabLeavesIt) {
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    shortcut(m, Qt::Key_F5);
    auto* f = forms::find<Frm_Meninggal>();
    ASSERT_NE(f, nullptr) << "F5 opened no death form";
    passGate("Mati");
    ASSERT_EQ(f->txt_tglmati->value(), QDate(2026, 3, 2));
    QLineEdit* line = f->txt_tglmati->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    // Where character n of "dd-MM-yyyy" stands in the box.
    const auto charAt = [line](int n) {
        const int y = line->height() / 2;
        for (int x = 0; x < line->width(); ++x)
            if (line->cursorPositionAt(QPoint(x, y)) == n) return QPoint(x + 1, y);
        return QPoint(-1, -1);
    };
    struct Step { const char* what; int click; bool all; const char* typed; QDate expected; };
    const Step steps[] = {
        {"a click on the day", 0, false, "15", QDate(2026, 3, 15)},
        {"a click on the year", 8, false, "2025", QDate(2025, 3, 15)},
        {"a click on the month", 4, false, "11", QDate(2025, 11, 15)},
        {"a click just right of the day", 2, false, "07", QDate(2025, 11, 7)},
        {"Ctrl+A and a whole date", 1, true, "03122025", QDate(2025, 12, 3)},
        {"Ctrl+A and a date with dashes", 6, true, "15-12-2024", QDate(2024, 12, 15)},
    };
    for (const Step& s : steps) {
        const QPoint p = charAt(s.click);
        ASSERT_GE(p.x(), 0) << s.what;
        road::click(line, p);
        if (s.all) key(Qt::Key_A, Qt::ControlModifier);
        type(QString::fromLatin1(s.typed));
        EXPECT_EQ(f->txt_tglmati->value(), s.expected) << s.what << ": the box shows " << f->txt_tglmati->text().toStdString();
    }
    // Tab from the middle of the date goes on to the time at once.
    road::click(line, charAt(4));
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), "txt_jammati");
    type(QStringLiteral("04:15"));
    EXPECT_EQ(f->txt_jammati->text(), "04:15");
    EXPECT_EQ(f->txt_tglmati->value(), QDate(2024, 12, 15));
    // Shift+Tab comes back to it, day first.
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), "txt_tglmati");
    type(QStringLiteral("2"));
    key(Qt::Key_Tab);
    EXPECT_EQ(f->txt_tglmati->value(), QDate(2024, 12, 2));
    EXPECT_EQ(focused(), "txt_jammati");
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

}  // namespace
