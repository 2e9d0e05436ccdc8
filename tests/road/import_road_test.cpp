// The road of the data import: "Data Pendudu&k" under "&Import" opens the chooser, the person
// walks to the folder of an export, clicks the file and "Berlanjut"; the preview shows the rows
// renumbered after the register's last number, the transfer puts them into the register and
// lists each row.

#include "road_fixture.h"

#include "exchange/ImportWindow.h"
#include "exchange/frm_importpnddk.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/FileLists.h"
#include "support/ResidentRow.h"

namespace {

using road::at;
using road::Road;

TEST_F(Road, AnExportChosenPreviewedAndTransferredIntoTheRegister) {
    // Another office's export in a folder of its own.
    const QString folder = office->path(QStringLiteral("kiriman"));
    QDir().mkpath(folder);
    {
        auto d = db::Database::open(folder + QStringLiteral("/kiriman.dsa"), true);
        d->createTable(layouts::penduduk());
        ResidentRow("000001").set(Penduduk::Nama, "BUDI").set(Penduduk::KTP, "3202111111110001").insertInto(*d);
        ResidentRow("000002").set(Penduduk::Nama, "WATI").set(Penduduk::KTP, "3202111111110002").insertInto(*d);
    }
    const long long before = pdd->count(QString::fromUtf8(Penduduk::Table));

    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    chooseWithMouse(m, {"pndk1", "pend16", "pend161"});   // "&Kependudukan" > "&Import" > "Data Pendudu&k"
    auto* c = forms::find<frm_importpnddk>();
    ASSERT_NE(c, nullptr) << "the menu opened no chooser";
    ASSERT_TRUE(c->Dir1->setPath(folder));
    ASSERT_TRUE(c->File1->setFileName(QStringLiteral("kiriman.dsa")));
    c->File1_Click();
    shot(c, QStringLiteral("road_frm_importpnddk"));
    click(c->Command1);

    auto* w = forms::find<frm_importshow>();
    ASSERT_NE(w, nullptr) << boxes->describe().toStdString();
    EXPECT_EQ(w->l_jmldata->text(), "2");
    shot(w, QStringLiteral("road_frm_importshow"));
    click(w->Command1);
    EXPECT_EQ(w->lastResult().added, 2) << w->lastResult().counts().toStdString();

    const auto rows = pdd->select(QString::fromUtf8(Penduduk::Table));
    ASSERT_EQ((long long)rows.size(), before + 2);
    EXPECT_EQ(at(rows[rows.size() - 2], Penduduk::Nama), "BUDI");
    EXPECT_EQ(at(rows.back(), Penduduk::Nama), "WATI");
    EXPECT_EQ(at(rows.back(), Penduduk::KTP), "3202111111110002");
}

}  // namespace
