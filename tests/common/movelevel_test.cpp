/*
 * Checks that two regions are ranked by the highest level at which they differ: 5 for the country,
 * then 4, 3, 2 and 1 down to the village, and 0 when nothing differs. A table of regions goes
 * through tingkatPindah with and without the country, and dalamSatuDesa must agree with the result
 * without it. A second test changes the own region's country and expects no effect.
 */
#include "common/MoveLevel.h"

#include <gtest/gtest.h>

namespace {

using movelevel::Level;
using movelevel::Negara;
using movelevel::Region;

// The country is empty, yet a region in Indonesia still gives 0, as it is not compared with this
// field.
const Region kOwn{"", "Jawa Tengah", "Sleman", "Depok", "Caturtunggal"};

struct Case {
    const char* what;
    Region other;
    int withCountry;
    int withoutCountry;
};

// Letter case is ignored but blanks count: a trailing one on the village gives 1, a leading one on
// the country 5. Selangor in Malaysia gives 5, or 4 with the country ignored.
TEST(MoveLevel, FirstDifferingLevelDecides) {
    const Case cases[] = {
        {"all equal", {"Indonesia", "Jawa Tengah", "Sleman", "Depok", "Caturtunggal"}, 0, 0},
        {"case only", {"iNDONESIA", "JAWA TENGAH", "sleman", "DEPOK", "caturtunggal"}, 0, 0},
        {"village", {"Indonesia", "Jawa Tengah", "Sleman", "Depok", "Maguwoharjo"}, 1, 1},
        {"district, same village name",
         {"Indonesia", "Jawa Tengah", "Sleman", "Mlati", "Caturtunggal"}, 2, 2},
        {"regency", {"Indonesia", "Jawa Tengah", "Bantul", "Depok", "Caturtunggal"}, 3, 3},
        {"province wins over lower levels", {"Indonesia", "DIY", "Bantul", "Sewon", "Panggungharjo"},
         4, 4},
        {"abroad", {"Malaysia", "Jawa Tengah", "Sleman", "Depok", "Caturtunggal"}, 5, 0},
        {"abroad with another province", {"Malaysia", "Selangor", "Klang", "", ""}, 5, 4},
        {"empty country", {"", "Jawa Tengah", "Sleman", "Depok", "Caturtunggal"}, 5, 0},
        {"country with a leading blank", {" Indonesia", "Jawa Tengah", "Sleman", "Depok", "Caturtunggal"},
         5, 0},
        {"trailing blank on the village", {"Indonesia", "Jawa Tengah", "Sleman", "Depok", "Caturtunggal "},
         1, 1},
        {"double blank in the province", {"Indonesia", "Jawa  Tengah", "Sleman", "Depok", "Caturtunggal"},
         4, 4},
        {"empty village", {"Indonesia", "Jawa Tengah", "Sleman", "Depok", ""}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(movelevel::tingkatPindah(c.other, kOwn), c.withCountry);
        EXPECT_EQ(movelevel::tingkatPindah(c.other, kOwn, Negara::Diabaikan), c.withoutCountry);
        // The same four names in Malaysia give 5 above, yet count as one village here.
        EXPECT_EQ(movelevel::dalamSatuDesa(c.other, kOwn), c.withoutCountry == 0);
    }
}

TEST(MoveLevel, OwnCountryIsNeverRead) {
    Region own = kOwn;
    own.negara = "Malaysia";
    const Region other{"Indonesia", "Jawa Tengah", "Sleman", "Depok", "Caturtunggal"};
    EXPECT_EQ(movelevel::tingkatPindah(other, own), Level::SatuDesa);
}

}  // namespace
