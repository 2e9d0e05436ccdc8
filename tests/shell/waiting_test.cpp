// The waiting form and the window-transparency routine: the picture of the program folder or the
// stored one, the see-through yellow, a second call replacing the key colour, an alpha out of
// range reported and applied nowhere.

#include <QColor>
#include <QImage>

#include "platform/ui/Controls.h"
#include "common/ModTransparant.h"
#include "common/Tunggu_Sebentar.h"
#include "shella_office.h"

namespace shella {
namespace {

using Waiting = Office;

TEST_F(Waiting, StoredPictureUnlessTheFolderHasItsOwnAndTheYellowIsSeeThrough) {
    auto* w = forms::get<Tunggu_Sebentar>();
    w->show();
    EXPECT_EQ(w->Image1->picture(), Tunggu_Sebentar::storedPicture()) << "no Tunggu.gif";
    EXPECT_EQ(w->seeThroughColor(), QColor(255, 255, 0));
    EXPECT_EQ(w->caption(), "Form1");
    forms::unload<Tunggu_Sebentar>();

    // The office's own picture (read by its content, whatever the extension says).
    QImage own(40, 20, QImage::Format_RGB32);
    own.fill(QColor(10, 120, 200));
    ASSERT_TRUE(own.save(real(QStringLiteral("Tunggu.gif")), "PNG"));
    w = forms::get<Tunggu_Sebentar>();
    w->show();
    EXPECT_EQ(w->Image1->picture().size(), own.size());
    EXPECT_EQ(w->Image1->picture().pixelColor(5, 5), QColor(10, 120, 200));
    forms::unload<Tunggu_Sebentar>();

    // A file that is no picture keeps the stored one, without a message.
    QFile bad(real(QStringLiteral("Tunggu.gif")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
    bad.write("bukan gambar");
    bad.close();
    w = forms::get<Tunggu_Sebentar>();
    w->show();
    EXPECT_EQ(w->Image1->picture(), Tunggu_Sebentar::storedPicture());
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

TEST_F(Waiting, TransparanKeyColourAlphaAndItsOverflow) {
    auto* w = forms::get<Tunggu_Sebentar>();
    w->show();
    // A second call's key colour replaces the first (blue is &HFF0000: red in the low byte).
    Transparan(w, 0xFF0000, 0, ModTransparant::UseKeyColour);
    EXPECT_EQ(w->seeThroughColor(), QColor(0, 0, 255));
    // Flags 2: the opacity of the whole window.
    Transparan(w, 0xFFFF, 128, ModTransparant::UseAlpha);
    EXPECT_EQ(w->seeThroughColor(), QColor(0, 0, 255)) << "the key colour is left alone";
    EXPECT_NEAR(w->opacity(), 128 / 255.0, 0.01);
    // An alpha outside 0..255 is reported and changes nothing.
    Transparan(w, 0xFFFF, 256, ModTransparant::UseKeyColour | ModTransparant::UseAlpha);
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Overflow Source : Rukama");
    EXPECT_EQ(w->seeThroughColor(), QColor(0, 0, 255));
    EXPECT_NEAR(w->opacity(), 128 / 255.0, 0.01);
}

}  // namespace
}  // namespace shella
