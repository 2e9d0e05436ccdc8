// The title look tool: the four preview lines, a font and a shadow colour chosen and stored at
// closing, black and a cancelled font changing nothing, the top box moving the preview at once,
// a closing without change leaving the row as it was, a top box without a number.

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "common/Layouts.h"
#include "common/LayoutsSetting.h"
#include "common/LayoutsSmall.h"
#include "platform/db/Database.h"
#include "platform/sys/Launcher.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TempOffice.h"
#include "tools/tampilset/Frm_setmenu1.h"

namespace {

using tampilset::Frm_setmenu1;

class Tampilset : public OfficeTest {
protected:
    std::vector<QVariant> row() const {
        return office->open(dbfile::DesaST)->select(QString::fromUtf8(DesaTampil::Table), {}, {}, 1).at(0);
    }
    Frm_setmenu1* open() {
        auto* f = forms::get<Frm_setmenu1>();
        f->show();
        return f;
    }
};

TEST_F(Tampilset, PreviewShowsTheFourLinesAndTheStoredLook) {
    office->open(dbfile::Setting)->update(QString::fromUtf8(Setingan::Table), {},
        {{Setingan::Desa, QStringLiteral("Sukamaju")}, {Setingan::Kecamatan, QStringLiteral("Cibeber")},
         {Setingan::Kabupaten, QStringLiteral("Cianjur")}, {Setingan::Propinsi, QStringLiteral("Jawa Barat")}});
    office->open(dbfile::DesaST)->update(QString::fromUtf8(DesaTampil::Table), {},
        {{DesaTampil::JenisHuruf, QStringLiteral("DejaVu Serif")}, {DesaTampil::UkuranHuruf, QStringLiteral("30")},
         {DesaTampil::HurufTebal, false}, {DesaTampil::HurufMiring, true}, {DesaTampil::BatasAtas, 1500},
         {DesaTampil::WarnaBayangan, 65280}});
    Frm_setmenu1* f = open();
    EXPECT_EQ(f->caption(), "Seting Menu Utama");
    EXPECT_EQ(f->label1->text(), "Desa Sukamaju\nKecamatan Cibeber\nKabupaten Cianjur\nPropinsi Jawa Barat");
    EXPECT_EQ(f->layar1->text(), f->label1->text());
    EXPECT_EQ(f->t_letak->text(), "1500");
    EXPECT_EQ(f->label1->y(), 1500 / 15);
    EXPECT_EQ(f->layar1->y(), 1540 / 15);
    EXPECT_EQ(f->layar1->x(), 40 / 15);
    EXPECT_EQ(f->label1->x(), 0);
    EXPECT_EQ(f->label1->width(), f->width());
    EXPECT_EQ(f->label1->font().family(), "DejaVu Serif");
    EXPECT_DOUBLE_EQ(f->label1->font().pointSizeF(), 30);
    EXPECT_FALSE(f->label1->font().bold());
    EXPECT_TRUE(f->layar1->font().italic());
    EXPECT_EQ(f->layar1->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    EXPECT_EQ(f->label1->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_FALSE(f->t_jenishuruf->isEnabled());

    // Closing without a change leaves the row as it was and ends the tool.
    const auto before = row();
    f->close();
    EXPECT_EQ(row(), before);
    EXPECT_TRUE(office->launcher().ended());
}

TEST_F(Tampilset, AChosenFontColourAndTopAreStoredWhenTheFormCloses) {
    Frm_setmenu1* f = open();
    auto& boxes = office->dialogs();
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(24);
    arial.setBold(false);
    arial.setItalic(true);
    boxes.pushFont(arial);
    f->Command1->click();
    EXPECT_EQ(f->t_jenishuruf->text(), "Arial");
    EXPECT_EQ(f->t_ukuranhuruf->text(), "24");
    EXPECT_TRUE(f->layar1->font().italic());

    boxes.pushColor(QColor(255, 0, 0));
    f->Command2->click();
    EXPECT_EQ(f->t_bayangan->text(), "255");
    EXPECT_EQ(f->layar1->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // Black counts as no choice; a cancelled font dialog changes nothing.
    boxes.pushColor(QColor(0, 0, 0));
    f->Command2->click();
    EXPECT_EQ(f->t_bayangan->text(), "255");
    boxes.pushCancel();
    f->Command1->click();
    EXPECT_EQ(f->t_jenishuruf->text(), "Arial");

    // The preview follows the top box at every key.
    f->t_letak->clear();
    QTest::keyClicks(f->t_letak, QStringLiteral("1200"));
    EXPECT_EQ(f->label1->y(), 1200 / 15);
    EXPECT_EQ(f->layar1->y(), 1240 / 15);
    QTest::keyClicks(f->t_letak, QStringLiteral("x"));
    EXPECT_EQ(f->t_letak->text(), "1200") << "whole numbers only";

    f->close();
    const auto r = row();
    EXPECT_EQ(db::asText(r[DesaTampil::JenisHuruf]), "Arial");
    EXPECT_EQ(db::asText(r[DesaTampil::UkuranHuruf]), "24");
    EXPECT_EQ(db::asNumber(r[DesaTampil::HurufTebal]), 0);
    EXPECT_NE(db::asNumber(r[DesaTampil::HurufMiring]), 0);
    EXPECT_EQ(db::asInteger(r[DesaTampil::BatasAtas]), 1200);
    EXPECT_EQ(db::asInteger(r[DesaTampil::WarnaBayangan]), 255);
    EXPECT_TRUE(boxes.unanswered().empty()) << boxes.describe().toStdString();
}

// Two computers with the tool open on one office folder (a second instance stands for the other
// one): closing writes only what its clerk changed, never the other's saved look back over.
TEST_F(Tampilset, ClosingWritesOnlyWhatItsClerkChanged) {
    Frm_setmenu1* a = open();
    auto& boxes = office->dialogs();
    QPointer<Frm_setmenu1> b = new Frm_setmenu1();
    b->show();
    boxes.pushColor(QColor(255, 0, 0));
    b->Command2->click();
    b->close();
    ASSERT_EQ(db::asInteger(row()[DesaTampil::WarnaBayangan]), 255);
    ui::clearProgramEnded();   // that was the other program; this one goes on

    QFont serif(QStringLiteral("DejaVu Serif"));
    serif.setPointSizeF(20);
    boxes.pushFont(serif);
    a->Command1->click();
    a->close();
    const auto r = row();
    EXPECT_EQ(db::asText(r[DesaTampil::JenisHuruf]), "DejaVu Serif");
    EXPECT_EQ(db::asInteger(r[DesaTampil::WarnaBayangan]), 255);
    EXPECT_TRUE(boxes.unanswered().empty()) << boxes.describe().toStdString();
}

TEST_F(Tampilset, AnEmptiedTopBoxKeepsThePreviewAndTheStoredTop) {
    const auto before = row();
    Frm_setmenu1* f = open();
    const int y = f->label1->y();
    f->t_letak->selectAll();
    QTest::keyClick(f->t_letak, Qt::Key_Backspace);
    EXPECT_EQ(f->t_letak->text(), "");
    EXPECT_EQ(f->label1->y(), y);
    f->close();
    EXPECT_EQ(db::asInteger(row()[DesaTampil::BatasAtas]), db::asInteger(before[DesaTampil::BatasAtas]));
}

TEST_F(Tampilset, AMissingLookFileIsSaidByNameAndClosingWritesNothing) {
    const QString file = office->path(QString::fromUtf8(dbfile::DesaST));
    ASSERT_TRUE(QFile::remove(file));
    Frm_setmenu1* f = open();
    auto& boxes = office->dialogs();
    ASSERT_EQ(boxes.boxes.size(), 1u) << "expected: the missing file is said";
    EXPECT_TRUE(boxes.last().text.contains(QString::fromUtf8(dbfile::DesaST), Qt::CaseInsensitive))
        << boxes.last().text.toStdString();
    EXPECT_EQ(f->label1->text().count(u'\n'), 3) << "the preview still shows the village";
    // A font chosen and a top typed: nothing to store them in, and nothing is made.
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(20);
    boxes.pushFont(arial);
    f->Command1->click();
    QTest::keyClicks(f->t_letak, QStringLiteral("5"));
    f->close();
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(boxes.boxes.size(), 2u) << "the message and the font dialog, nothing at closing: "
                                      << boxes.describe().toStdString();
    EXPECT_TRUE(office->launcher().ended());
}

TEST_F(Tampilset, ASettingsFileThatIsNoDatabaseIsSaidNotShownBlank) {
    const QString file = office->path(QString::fromUtf8(dbfile::Setting));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("bukan database\n").repeated(100));
    }
    Frm_setmenu1* f = open();
    auto& boxes = office->dialogs();
    ASSERT_EQ(boxes.boxes.size(), 1u) << boxes.describe().toStdString();
    EXPECT_EQ(boxes.last().text, "Berkas setting.mdb rusak atau versi lama: bukan berkas database");
    EXPECT_TRUE(f->label1->text().isEmpty()) << "no title of empty names";
    f->close();
    EXPECT_TRUE(office->launcher().ended());
}

}  // namespace
