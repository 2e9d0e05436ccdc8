// The letterhead settings window: the preview lines, the emblem and what closing stores.

#include "numbering_fixture.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

#include "common/BoundRow.h"
#include "numbering/frm_atursurat.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Controls.h"
#include "settings/frm_setsystem.h"

namespace {

using numberingtest::Office;

// Every test gets its own handle on the settings database, separate from the window, so it can
// seed values before the window opens and check what was stored after it closes.
class AturSurat : public Office {
protected:
    void SetUp() override {
        Office::SetUp();
        setting = office->open(QString::fromUtf8(dbfile::Setting));
        // The preview tests expect these two words in capitals: KECAMATAN in Label5 and KABUPATEN
        // in Label4.
        menu->setToolbar4(2, QStringLiteral("Kecamatan"));
        menu->setToolbar4(5, QStringLiteral("Kabupaten"));
    }
    frm_atursurat* openWindow() {
        // A window closed earlier in the same test is deleted first, so reopening gives a window
        // that loads its values and emblem afresh.
        ui::flushDeletedForms();
        auto* f = forms::get<frm_atursurat>();
        f->show();
        return f;
    }
    // Reads the stored value from the first settings row, never from the window's controls; the
    // table must hold at least one row.
    QString setingan(int field) const {
        return db::asText(setting->select(QString::fromUtf8(Setingan::Table)).at(0)[field]);
    }
    db::DatabasePtr setting;
};

TEST_F(AturSurat, PreviewFollowsThePointerAndClosingStoresOnlyTheEdits) {
    // Seeded before the window opens, so these are the values it loads and later compares with.
    // The empty condition limits the update to no particular row.
    setting->update(QString::fromUtf8(Setingan::Table), {},
                    {{Setingan::PenunjukKantor, "KANTOR KEPALA DESA"}, {Setingan::MasaBerlakuSurat, "30"}});
    auto* f = openWindow();
    EXPECT_EQ(f->Label4->text(), "PEMERINTAH KABUPATEN SUKABUMI");
    EXPECT_EQ(f->Label5->text(), "KECAMATAN CIKEMBAR");
    EXPECT_EQ(f->Label3->text(), "KANTOR KEPALA DESA SUKAMAJU");
    EXPECT_EQ(f->Label6->text(), "     NOMOR : 470 / 1 / 512.71.64/08/2011");
    EXPECT_TRUE(f->Label7->text().startsWith("470[Indek Surat]"));
    EXPECT_EQ(f->Text2->text(), "30");
    EXPECT_FALSE(f->Image2->hasPicture()) << "no emblem file: the place stays empty";
    f->Text1->setText(QStringLiteral("kantor desa"));
    EXPECT_EQ(f->Label3->text(), "kantor desa SUKAMAJU");
    // An empty pointer still leaves the blank that separates it from the village name, hence the
    // leading space.
    f->Text1->setText(QString());
    EXPECT_EQ(f->Label3->text(), " SUKAMAJU");
    // Region names changed meanwhile do not touch lines 1 and 2.
    menu->sys_kab = QStringLiteral("Bogor");
    // Typing again makes the preview refresh; Label4 must still say SUKABUMI although the menu now
    // holds Bogor.
    f->Text1->setText(QStringLiteral("kantor desa"));
    EXPECT_EQ(f->Label4->text(), "PEMERINTAH KABUPATEN SUKABUMI");
    // Another form changes the validity meanwhile: closing keeps it, as it was not edited here.
    setting->update(QString::fromUtf8(Setingan::Table), {}, {{Setingan::MasaBerlakuSurat, "14"}});
    // The window loaded 30 and the table now holds 14. Storing every field would put 30 back; only
    // the edited pointer may be written.
    f->unload(ui::UnloadMode::ControlMenu);
    EXPECT_EQ(setingan(Setingan::PenunjukKantor), "kantor desa");
    EXPECT_EQ(setingan(Setingan::MasaBerlakuSurat), "14");
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

// Two clerks on one office folder: the other program (a connection of its own) changes the
// pointer and the validity while this clerk changes the pointer. Closing writes nothing, tells
// him, and shows the other's validity beside his own pointer; closing again writes his pointer,
// knowingly, and keeps the other's validity.
TEST_F(AturSurat, APointerChangedElsewhereTooIsToldAndTheTypingKept) {
    setting->update(QString::fromUtf8(Setingan::Table), {},
                    {{Setingan::PenunjukKantor, "KANTOR KEPALA DESA"}, {Setingan::MasaBerlakuSurat, "30"}});
    auto* f = openWindow();
    auto other = db::Database::open(office->path(QString::fromUtf8(dbfile::Setting)));
    other->update(QString::fromUtf8(Setingan::Table), {},
                  {{Setingan::PenunjukKantor, "KANTOR LAIN"}, {Setingan::MasaBerlakuSurat, "14"}});
    f->Text1->setText(QStringLiteral("kantor desa"));
    // A false result means the closing was refused, so the window stays open and its controls can
    // still be read below.
    EXPECT_FALSE(f->unload(ui::UnloadMode::ControlMenu));
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().text, QStringLiteral("Maaf, seting tidak tersimpan:\n") + common::BoundRow::collisionText());
    EXPECT_EQ(setingan(Setingan::PenunjukKantor), "KANTOR LAIN");
    EXPECT_EQ(setingan(Setingan::MasaBerlakuSurat), "14");
    EXPECT_EQ(f->Text1->text(), "kantor desa");
    // This field was loaded as 30 and not edited here, so it takes over the stored 14, while the
    // edited pointer above keeps its typing.
    EXPECT_EQ(f->Text2->text(), "14");

    // Drops the collision message, so the emptiness check below covers the second closing alone.
    boxes->clear();
    EXPECT_TRUE(f->unload(ui::UnloadMode::ControlMenu));
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(setingan(Setingan::PenunjukKantor), "kantor desa");
    EXPECT_EQ(setingan(Setingan::MasaBerlakuSurat), "14");
}

TEST_F(AturSurat, EmblemIsShownWhenItIsAPictureAndEmptyWhenItIsBroken) {
    QImage logo(40, 40, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    // The format is named because the suffix .set tells QImage nothing about how to encode the
    // file.
    ASSERT_TRUE(logo.save(sys::mapPath(QStringLiteral("logopemkab.set")), "PNG"));
    auto* f = openWindow();
    EXPECT_TRUE(f->Image2->hasPicture());
    f->unload();
    QFile broken(sys::mapPath(QStringLiteral("logopemkab.set")));
    // Truncating removes the PNG bytes, which leaves a file that exists but holds only twelve
    // characters of plain text.
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("bukan gambar");
    // Closing flushes the buffered text to disk before the window reads the file.
    broken.close();
    f = openWindow();
    EXPECT_FALSE(f->Image2->hasPicture());
    // A broken emblem must not hinder editing or storing the other settings.
    f->Text2->setText(QStringLiteral("7"));
    f->unload();
    EXPECT_EQ(setingan(Setingan::MasaBerlakuSurat), "7");
}

TEST_F(AturSurat, OpenedFromTheMenuAndFromTheSystemSettings) {
    QAction* item = menu->menuItem(QStringLiteral("set627st"));
    ASSERT_NE(item, nullptr);
    // A disabled QAction ignores trigger(), so this check tells a disabled item apart from one
    // that opens nothing.
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    auto* f = forms::find<frm_atursurat>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    f->unload();
    // The window opened from the menu must be gone; otherwise the last lookup could find it and
    // pass without the button having done anything.
    ui::flushDeletedForms();
    auto* s = forms::get<frm_setsystem>();
    s->show();
    s->Command5_Click();
    ASSERT_NE(forms::find<frm_atursurat>(), nullptr);
}

}  // namespace
