// The word-search result browser: activation, panel and clipboard, the hand-over by picker mode
// as the picker does it, "Reset / kembali", closing, the export, and "Cari Kata" opening it.
#include <QClipboard>
#include <QGuiApplication>

#include "common/Layouts.h"
#include "common/WordSearch.h"
#include "letters/frm_datacerai.h"
#include "platform/office/SpreadsheetReader.h"
#include "platform/sys/TakenFile.h"
#include "register/Agi.h"
#include "register/Frm_cari.h"
#include "support/SharedRows.h"
#include "views/Frm_Carikata.h"
#include "views_fixture.h"

namespace viewstest {
namespace {

namespace P = Penduduk;

class Browser : public ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        agi::reset();
        show = office->open(QString::fromLatin1(dbfile::Show));
        show->remove(table(), {});
        addHit({{P::NoInduk, "000001"}, {P::Nama, "SRI"}, {P::KTP, "3302150000000001"}});
        addHit({{P::NoInduk, "000002"}, {P::Nama, "SRIYANI"}, {P::GelarDepan, "Dra."},
                {P::GelarBelakang, "M.Pd"}, {P::KTP, "3302150000000002"}, {P::NoKK, "222"},
                {P::TanggalLahir, QDate(2025, 12, 31)}, {P::Agama, "ISLAM"},
                {P::Pekerjaan, "GURU"}, {P::TempatKerja, "SD 1"}, {P::RT, "01"}, {P::RW, "02"},
                {P::Dukuh, "KRAJAN"}, {P::NamaBapak, "A"}, {P::NamaIbu, "B"},
                {P::PosisiDalamKK, 1}, {P::Alamat, "=1+1"}});
    }
    void TearDown() override {
        agi::reset();
        show.reset();
        ViewsTest::TearDown();
    }
    static QString table() { return QString::fromLatin1(TemplatePenduduk::Table); }
    // A hit as a word search of this program appends it for its browser.
    void addHit(Fields fields) {
        std::vector<QVariant> row(size_t(show->fieldCount(table())));
        for (const auto& [f, v] : fields) row[size_t(f)] = v;
        support::appendOwned(*common::wordHits(), *show, table(), row);
    }

    // The browser as a word search opens it: shown, then the mode written.
    Frm_Carikata* openBrowser(const QString& mode) {
        auto* b = forms::get<Frm_Carikata>();
        b->show();
        b->activate();
        b->l_index->setText(mode);
        return b;
    }

    db::DatabasePtr show;
};

TEST_F(Browser, ActivationNamesTheModeOnTheButton) {
    // Nothing wrote a mode: the plain look at the family card.
    auto* b = forms::get<Frm_Carikata>();
    b->show();
    EXPECT_EQ(b->l_index->text(), "Lihat PerKK");
    EXPECT_EQ(b->Masuk->text(), "Melihat Rincian KK");
    EXPECT_TRUE(b->caption().startsWith("Mencari data Penduduk pada Program Kependudukan oleh PAMULO Versi "));
    EXPECT_EQ(b->Combo1->currentText(), "Nama");
    // The mode written after the first activation shows at the next one.
    b->l_index->setText(QStringLiteral("DPT"));
    EXPECT_EQ(b->Masuk->text(), "Melihat Rincian KK");
    ui::setListIndex(b->Combo1, ColInduk);
    forms::get<StandIn>()->show();
    b->activate();
    EXPECT_EQ(b->Masuk->text(), "Memasukkan ke \nDPT");
    EXPECT_EQ(b->Combo1->currentIndex(), ColInduk) << "the column the clerk chose stays";
    EXPECT_EQ(b->DBGrid1->rowCount(), 2);
}

TEST_F(Browser, PanelAndClipboard) {
    auto* b = openBrowser(QStringLiteral("Lihat PerKK"));
    b->moveTo(1);
    b->Timer1->tick();
    EXPECT_EQ(b->l_nama->text(), "Dra. SRIYANI, M.Pd");
    EXPECT_EQ(b->l_kelamin->text(), "3302150000000002");
    EXPECT_EQ(b->l_usia->text(), "1 Tahun");
    EXPECT_EQ(b->l_agama->text(), "ISLAM");
    EXPECT_EQ(b->l_kerja->text(), "GURU SD 1");
    EXPECT_EQ(b->l_alamat->text(), "01/02 KRAJAN");
    EXPECT_EQ(b->l_ortu->text(), "A + B");
    EXPECT_EQ(b->dt_pendudukTag, "1");
    b->l_nama_Click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Dra. SRIYANI, M.Pd");
    b->l_kelamin_Click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "3302150000000002");
    b->l_usia_Click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1 Tahun");
    b->moveAfterLast();
    b->Timer1->tick();
    EXPECT_EQ(b->dt_pendudukTag, "-1");
    EXPECT_EQ(b->l_nama->text(), "Dra. SRIYANI, M.Pd");
}

// The modes the browser serves, in the picker's order: every one reaches its own branch with
// the current hit, and the browser closes with the result table emptied.
TEST_F(Browser, HandOverByModeAsThePicker) {
    QStringList ran;
    for (const auto& m : agi::modes()) {
        const QString text = m.text;
        agi::wire(text, [&ran, text](const agi::Resident& r) {
            ran << text + QLatin1Char('=') + r.text(P::NoInduk) +
                       (r.fromWordSearch ? QString() : QStringLiteral("?"));
        });
    }
    int served = 0;
    for (const auto& m : agi::modes()) {
        SCOPED_TRACE(m.text.toStdString());
        ran.clear();
        if (show->count(table()) == 0) {
            addHit({{P::NoInduk, "000001"}});
            addHit({{P::NoInduk, "000002"}});
        }
        auto* b = openBrowser(m.text);
        b->moveTo(1);
        b->Agi();
        ui::flushDeletedForms();
        EXPECT_EQ(forms::find<Frm_Carikata>(), nullptr);
        EXPECT_EQ(show->count(table()), 0);
        if (m.text == QLatin1String("Pendatangnokk")) {
            EXPECT_TRUE(ran.isEmpty());
        } else {
            EXPECT_EQ(ran, QStringList{m.text + "=000002"});
            ++served;
        }
    }
    EXPECT_EQ(served, 34);
}

TEST_F(Browser, NoRowNoModeAndFormNotBuilt) {
    QStringList ran;
    agi::wire(QStringLiteral("Data Bapak"), [&ran](const agi::Resident&) { ran << "bapak"; });
    auto* b = openBrowser(QStringLiteral("Data Bapak"));
    b->moveAfterLast();
    b->Agi();
    EXPECT_EQ(boxes->last().text, "Belum ada data penduduk yang dipilih");
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(show->count(table()), 2);

    // A text that is no mode hands nothing over and closes.
    b->l_index->setText(QStringLiteral("bukan mode"));
    b->moveTo(0);
    b->Agi();
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<Frm_Carikata>(), nullptr);
    EXPECT_EQ(boxes->boxes.size(), 1u);

    // A mode whose form is not built says so and hands nothing over. The program wires every
    // mode, so one is unwired here (the tear-down wires it again).
    ASSERT_TRUE(agi::wire(QStringLiteral("Data Bapak"), {}));
    const agi::Mode* unbuilt = agi::find(QStringLiteral("Data Bapak"));
    ASSERT_TRUE(unbuilt && !unbuilt->branch);
    addHit({{P::NoInduk, "000001"}});
    b = openBrowser(unbuilt->text);
    b->moveTo(0);
    b->Agi();
    ASSERT_EQ(boxes->boxes.size(), 2u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().text, "Maaf, " + unbuilt->target + " belum tersedia");
    EXPECT_TRUE(ran.isEmpty());
}

TEST_F(Browser, DivorceHitLeavesTheFamilyCardBoxes) {
    auto* f = forms::get<frm_datacerai>();
    f->show();
    f->txt_nokk1->setText(QStringLiteral("111"));
    auto* b = openBrowser(QStringLiteral("CERAI2"));
    b->moveTo(1);
    b->Agi();
    EXPECT_EQ(f->txt_nama2->text(), "Dra. SRIYANI, M.Pd");
    EXPECT_EQ(f->TXT_NIK2->text(), "3302150000000002");
    EXPECT_EQ(f->txt_nokk2->text(), "");
    EXPECT_EQ(f->txt_nokk1->text(), "111");
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

TEST_F(Browser, ClosingRestoresTheAskingFormInItsModes) {
    QStringList restored;
    for (const char* mode : {"Data Bapak", "Pergi"})
        agi::wire(QString::fromUtf8(mode), [](const agi::Resident&) {},
                  [&restored, mode] { restored << QString::fromUtf8(mode); });
    openBrowser(QStringLiteral("Pergi"))->Command4->click();
    ui::flushDeletedForms();
    EXPECT_TRUE(restored.isEmpty());
    addHit({{P::NoInduk, "000009"}});
    openBrowser(QStringLiteral("Data Bapak"))->Command4->click();
    ui::flushDeletedForms();
    EXPECT_EQ(restored, QStringList{"Data Bapak"});
    EXPECT_EQ(show->count(table()), 0);
}

TEST_F(Browser, ResetGoesBackToANewSearch) {
    auto* b = openBrowser(QStringLiteral("Data Ibu"));
    b->Command3_Click();
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<Frm_Carikata>(), nullptr);
    auto* c = forms::find<Frm_cari>();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isVisible());
    EXPECT_EQ(c->l_index->text(), "Lihat PerKK");
    EXPECT_EQ(show->count(table()), 0);
}

TEST_F(Browser, CariKataOpensItOverExactlyItsHits) {
    // Rows left by a browser that is not open are no hits.
    penduduk->insert(QString::fromLatin1(P::Table),
                     {QStringLiteral("000005"), QStringLiteral("000005"), {}, {}, {},
                      QStringLiteral("SRI WAHYUNI")});
    penduduk->insert(QString::fromLatin1(P::Table),
                     {QStringLiteral("000006"), QStringLiteral("000006"), {}, {}, {},
                      QStringLiteral("ANA")});
    auto* c = forms::get<Frm_cari>();
    c->show();
    c->activate();
    c->l_index->setText(QStringLiteral("Data Bapak"));
    c->Txt_cari->setText(QStringLiteral("sri"));
    boxes->push(ui::Answer::Yes);
    c->Command3_Click();
    ui::flushDeletedForms();
    auto* b = forms::find<Frm_Carikata>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->l_index->text(), "Data Bapak");
    EXPECT_EQ(show->count(table()), 1);
    EXPECT_EQ(b->DBGrid1->rowCount(), 1);
    // A hit appended while it is open joins the list at the next tick.
    addHit({{P::NoInduk, "000007"}, {P::Nama, "SRI LAGI"}});
    b->Timer1->tick();
    EXPECT_EQ(b->DBGrid1->rowCount(), 2);
}

TEST_F(Browser, ExportOfTheHits) {
    auto* b = openBrowser(QStringLiteral("Lihat PerKK"));
    b->Command1->click();
    ASSERT_FALSE(b->lastExport.isEmpty());
    office::SpreadsheetReader reader;
    ASSERT_TRUE(reader.open(b->lastExport));
    const auto rows = reader.readAll(QStringLiteral("Hasil Pencarian"));
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[3][24].toString(), "Propinsi");
    EXPECT_EQ(rows[5][2].toString(), "3302150000000002");
    EXPECT_EQ(rows[5][17].toString(), "=1+1");
    EXPECT_EQ(rows[5][17].typeId(), QMetaType::QString);
    EXPECT_EQ(rows[5][48].toString(), "ISTRI");
    EXPECT_FALSE(b->hasCurrent());
    EXPECT_EQ(b->Progres1->value(), 0);
}

}  // namespace
}  // namespace viewstest

namespace viewstest {
namespace {

// A word search and a browser of another program on the same office folder: a connection of
// its own, its own hits in the result table.
struct OtherProgram {
    explicit OtherProgram(const QString& showPath)
        : show(db::Database::open(showPath)),
          hits(std::make_shared<common::WorkRows>(QString::fromLatin1(TemplatePenduduk::Table))) {}
    // Its word search for a name's beginning in the register (its browser open or not).
    int search(const db::DatabasePtr& registerDb, const QString& typed, bool browserOpen = true) {
        const common::WordSearch w(registerDb, layouts::penduduk(), Penduduk::Nama, typed,
                                   common::WordSearch::ByRowid);
        return common::appendHits(*hits, browserOpen, [&](db::Database& r) { return w.pass(r, 1); });
    }
    Frm_Carikata* openBrowser() {
        browser = new Frm_Carikata(hits);
        browser->show();
        browser->activate();
        return browser;
    }
    db::DatabasePtr show;
    std::shared_ptr<common::WorkRows> hits;
    Frm_Carikata* browser = nullptr;
};

// Whatever another program's search or browser does meanwhile, this browser lists, exports and
// hands over its own two hits, and its closing takes only those; rows a killed program left
// belong to nobody and go once no browser is open.
TEST_F(Browser, AnotherProgramsSearchAndBrowserLeaveThisBrowsersHits) {
    for (const char* name : {"SRI OTHER", "ANA OTHER"})
        addRow(*penduduk, QString::fromLatin1(P::Table),
               {{P::NoInduk, QString::fromUtf8(name).left(3) + "9"}, {P::Nama, QString::fromUtf8(name)}});
    struct Case {
        const char* what;
        std::function<void(OtherProgram&)> meanwhile;
        QStringList othersLeft;   // the other program's rows once this browser is closed
    };
    const Case cases[] = {
        {"its search, its browser open", [&](OtherProgram& o) { o.search(penduduk, "SRI"); }, {"SRI OTHER"}},
        {"its search, no browser open",
         [&](OtherProgram& o) {
             o.search(penduduk, "ANA", false);
             o.search(penduduk, "SRI", false);   // its first hits go, not this browser's
         },
         {"SRI OTHER"}},
        {"its browser opens over its hits and closes",
         [&](OtherProgram& o) {
             o.search(penduduk, "SRI");
             Frm_Carikata* b = o.openBrowser();
             EXPECT_EQ(b->DBGrid1->rowCount(), 1);
             EXPECT_EQ(b->DBGrid1->cellText(0, 5), "SRI OTHER");
             b->Command4->click();
         },
         {}},
        {"a killed program's rows",
         [&](OtherProgram& o) {
             std::vector<QVariant> row(size_t(show->fieldCount(table())));
             row[P::Nama] = QStringLiteral("TERTINGGAL");
             o.show->insert(table(), row);
         },
         {}},
    };
    QStringList ran;
    agi::wire(QStringLiteral("Data Bapak"), [&ran](const agi::Resident& r) { ran << r.text(P::Nama); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        common::wordHits()->release(show.get());
        show->remove(table(), {});
        addHit({{P::NoInduk, "000001"}, {P::Nama, "SRI"}});
        addHit({{P::NoInduk, "000002"}, {P::Nama, "SRIYANI"}});
        auto* b = openBrowser(QStringLiteral("Data Bapak"));
        OtherProgram other(show->path());
        c.meanwhile(other);
        ui::flushDeletedForms();
        b->Timer1->tick();   // rows written meanwhile are read in
        EXPECT_EQ(b->DBGrid1->rowCount(), 2);
        EXPECT_EQ(b->DBGrid1->cellText(1, 5), "SRIYANI");
        // The search and the find-next keep to its rows.
        b->Txt_cari->setText(QStringLiteral("SRI"));
        b->cariAwal();
        EXPECT_TRUE(b->hasCurrent());
        if (b->hasCurrent()) {
            EXPECT_EQ(b->dt_penduduk()->text(P::Nama), "SRI");
        }
        b->Command1->click();
        office::SpreadsheetReader reader;
        EXPECT_TRUE(reader.open(b->lastExport));
        const auto rows = reader.readAll(QStringLiteral("Hasil Pencarian"));
        EXPECT_EQ(rows.size(), 6u) << "the titles and its two hits";
        if (rows.size() >= 6) {
            EXPECT_EQ(rows[4][6].toString(), "SRI");
            EXPECT_EQ(rows[5][6].toString(), "SRIYANI");
        }
        // Its last hit handed over, then its closing.
        ran.clear();
        b->moveTo(1);
        b->Agi();
        ui::flushDeletedForms();
        EXPECT_EQ(ran, QStringList{"SRIYANI"});
        QStringList left;
        for (const auto& r : show->select(table())) left << db::textAt(r, P::Nama);
        EXPECT_EQ(left, c.othersLeft);
        other.hits->release(other.show.get());
    }
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

}  // namespace
}  // namespace viewstest

namespace viewstest {
namespace {

// The names of the residents an exported workbook of hits lists, in its order.
QStringList exportedNames(const QString& path) {
    office::SpreadsheetReader reader;
    if (!reader.open(path)) return {QStringLiteral("<unreadable>")};
    QStringList out;
    const auto rows = reader.readAll(QStringLiteral("Hasil Pencarian"));
    for (size_t r = 4; r < rows.size(); ++r) out << rows[r][6].toString();
    return out;
}

// Two programs export their word search's hits at once: each clerk gets the workbook of his own
// hits and is told its own file, the first under the plain name. Once the other program has
// ended, its file is this program's to write over again.
TEST_F(Browser, TwoProgramsExportingAtOnceAreEachToldTheirOwnWorkbook) {
    addRow(*penduduk, QString::fromLatin1(P::Table), {{P::NoInduk, "000009"}, {P::Nama, "JOKO"}});
    OtherProgram other(show->path());
    ASSERT_EQ(other.search(penduduk, "JOKO"), 1);
    auto otherNames = std::make_unique<sys::NameHolder>();
    QString theirs;
    {
        const sys::NameHolder::ActingFor as(*otherNames);
        Frm_Carikata* ob = other.openBrowser();
        ob->Command1->click();
        theirs = ob->lastExport;
    }
    auto* b = openBrowser(QStringLiteral("Lihat PerKK"));
    b->Command1->click();
    const QString mine = b->lastExport;
    EXPECT_EQ(QFileInfo(theirs).fileName(), "Hasil Pencarian.xlsx");
    EXPECT_NE(mine, theirs);
    EXPECT_EQ(exportedNames(theirs), QStringList{"JOKO"});
    EXPECT_EQ(exportedNames(mine), (QStringList{"SRI", "SRIYANI"}));
    // What each was told is what was handed to the spreadsheet program for it.
    const auto& starts = office->launcher().starts;
    ASSERT_GE(starts.size(), 2u);
    EXPECT_EQ(starts[starts.size() - 2].target, theirs);
    EXPECT_EQ(starts.back().target, mine);

    // The other program closes its browser and ends.
    other.browser->Command4->click();
    ui::flushDeletedForms();
    otherNames.reset();
    b->Command1->click();
    EXPECT_EQ(b->lastExport, theirs) << "the plain name once nobody else holds it";
    EXPECT_EQ(exportedNames(b->lastExport), (QStringList{"SRI", "SRIYANI"}));
    EXPECT_FALSE(QFileInfo::exists(mine)) << "the numbered copy nobody needs goes";
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

}  // namespace
}  // namespace viewstest
