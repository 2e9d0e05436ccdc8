// The road of the tax payment program: started as "PBB" does, the login typed, a payment group
// added, the receipt header set, the recap, a list and the dated report made; then in the main
// program the tax file copied out and in again.

#include "road_fixture.h"

#include <QFileSystemModel>
#include <QTableView>
#include <QTreeView>

#include "app/Wiring.h"
#include "common/LayoutsSppt.h"
#include "platform/office/Workbook.h"
#include "platform/sys/Paths.h"
#include "platform/ui/BoundGrid.h"
#include "support/XInput.h"
#include "tax/frm_dialogcopi.h"
#include "platform/ui/FileLists.h"
#include "tax/frm_klmSPPT.h"
#include "tax/frm_lapnjop.h"
#include "tax/frm_lapnjop2.h"
#include "taxprogram/Kunci.h"
#include "taxprogram/Menu_Utama.h"
#include "taxprogram/frm_seting.h"

#include <QTemporaryDir>

namespace {

using road::Road;
using road::Row;

class PbbRoad : public Road {
protected:
    // The tax file is copied through a folder tree walked down to the office, which stands where
    // an office's folder stands: in a quiet folder of its own (one in the build folder), not
    // among the temporary folder's entries that other programs make and remove as it is walked.
    QString officeHome() const override { return TempOffice::buildDir() + QStringLiteral("/road-offices"); }
    void SetUp() override {
        Road::SetUp();
        sp = office->open(QString::fromUtf8(dbfile::Sppt));
        const auto bill = [&](const char* nop, const char* name, qint64 rupiah, const char* paid) {
            Row r(SpptMaster::FieldCount);
            r[SpptMaster::No_SPPT] = QString::fromUtf8(nop);
            r[SpptMaster::Nama] = QString::fromUtf8(name);
            r[SpptMaster::AlamatWP] = QStringLiteral("RT 001");
            r[SpptMaster::TarifPajak] = rupiah;
            r[SpptMaster::TglBayar] = QString::fromUtf8(paid);
            r[SpptMaster::Kelompok] = QStringLiteral("DUKUH KRAJAN");
            sp->insert(SpptMaster::Table, r);
        };
        bill("33.01.0001", "AMIN", 150000, "02-03-2026");
        bill("33.01.0002", "BUDI", 50000, "");
        Row pay(SpptBayar::FieldCount);
        pay[SpptBayar::NOP] = QStringLiteral("33.01.0001");
        pay[SpptBayar::TglBayar] = QStringLiteral("02-03-2026");
        pay[SpptBayar::Penyetor] = QStringLiteral("PAK RT");
        pay[SpptBayar::NamaKelompok] = QStringLiteral("DUKUH KRAJAN");
        sp->insert(SpptBayar::Table, pay);
    }
    void TearDown() override {
        sp.reset();
        forms::unloadAll();
        appwiring::wireProgram();
        Road::TearDown();
    }
    QStringList books() const {
        QStringList out;
        for (const auto& st : office->launcher().starts)
            if (st.kind == sys::RecordingLauncher::Start::Document) out << st.target;
        return out;
    }
    QString cell(const QString& book, int r, int c) const {
        office::Workbook wb;
        if (!wb.open(book)) return QStringLiteral("<no book>");
        office::Sheet* s = wb.sheet(QStringLiteral("Laporan"));
        return s ? db::asText(s->value(r, c)) : QStringLiteral("<no sheet>");
    }
    // An item of the tax program's menu bar, chosen with the mouse.
    static void chooseIn(taxprogram::Menu_Utama* m, const char* menuName, const char* itemName) {
        road::choose(m->MenuBar, {m->item(QString::fromUtf8(menuName)), m->item(QString::fromUtf8(itemName))});
    }
    // The folder tree walked from its current folder to `folder`: Left up to the folder above (a
    // first Left closes an open folder), then Right to open a folder and a click on the
    // sub-folder to take. The folders are read and sorted in the background, and in a busy
    // folder (the temporary one) others come and go above the one wanted: each click waits
    // until its entry is listed and stands still, and is looked at again when the entry moved
    // under the pointer (support/Road.h, clickIndex).
    static void walkTree(QTreeView* tree, const QString& folder) {
        auto* model = qobject_cast<QFileSystemModel*>(tree->model());
        ASSERT_NE(model, nullptr);
        const QString target = QFileInfo(folder).canonicalFilePath();
        const auto here = [&] { return QFileInfo(model->filePath(tree->currentIndex())).canonicalFilePath(); };
        const auto below = [](const QString& path, const QString& top) {
            return path == top || path.startsWith(top == "/" ? top : top + QLatin1Char('/'));
        };
        // The folder shown as the tree's current one, clicked: the keys go to the tree. At the
        // drive's root, which the tree shows as its top, its folders are listed already.
        const auto atTop = [tree] {
            return !tree->currentIndex().isValid() || tree->currentIndex() == tree->rootIndex();
        };
        if (!atTop()) {
            ASSERT_TRUE(road::clickIndex(tree, tree->currentIndex())) << here().toStdString();
            for (int guard = 0; !below(target, here()) && guard < 40; ++guard) key(Qt::Key_Left);
        }
        ASSERT_TRUE(below(target, here())) << here().toStdString();
        while (here() != target) {
            const QString name = QDir(here()).relativeFilePath(target).section(QLatin1Char('/'), 0, 0);
            const QPersistentModelIndex at(atTop() ? tree->rootIndex() : tree->currentIndex());
            const auto listed = [&] {
                for (int r = 0; r < model->rowCount(at); ++r)
                    if (model->index(r, 0, at).data().toString() == name) return true;
                return false;
            };
            if (at != QPersistentModelIndex(tree->rootIndex()))
                key(Qt::Key_Right);   // opens the folder; its sub-folders are read in a moment
            ASSERT_TRUE(road::waitFor([&] { return (at == tree->rootIndex() || tree->isExpanded(at)) && listed(); }))
                << here().toStdString() << " does not open, or does not list " << name.toStdString();
            // The sub-folder clicked: a name typed into the tree is looked for only while its
            // keys come quickly, which a loaded machine does not promise.
            ASSERT_TRUE(road::clickEntry(tree, at, name)) << here().toStdString();
            ASSERT_TRUE(road::waitFor([&] { return tree->currentIndex().data().toString() == name; }))
                << name.toStdString() << " is not taken: " << here().toStdString();
        }
    }
    db::DatabasePtr sp;
};

TEST_F(PbbRoad, TheCollectorsProgramFromLoginToItsReportsAndTheTaxFileCopied) {
    // ---- "PBB" of the main program starts the tax program --------------------------------------
    Menu_Utama* main = logIn();
    ASSERT_NE(main, nullptr);
    QAction* pbb = main->Toolbar1->findChild<QAction*>(QStringLiteral("pbb_bar"));
    ASSERT_NE(pbb, nullptr);
    click(main->Toolbar1->widgetForAction(pbb));
    ASSERT_FALSE(office->launcher().starts.empty());
    EXPECT_TRUE(office->launcher().starts.back().target.endsWith(QStringLiteral("/pbb.exe")));
    // What the launcher starts, in this process: the tax program's own window and login.
    forms::unloadAll();
    appwiring::startPbb();
    auto* m = forms::find<taxprogram::Menu_Utama>();
    auto* k = forms::find<taxprogram::Kunci>();
    ASSERT_TRUE(m && k && k->isVisible());
    shot(k, QStringLiteral("road_pbb_Kunci"));
    click(k->t_njop);
    enter(QString::fromUtf8(TempOffice::User));
    EXPECT_EQ(focused(), "Text1");
    enter(QString::fromUtf8(TempOffice::Password));
    EXPECT_EQ(focused(), "Command1");
    key(Qt::Key_Space);
    ui::flushDeletedForms();
    ASSERT_TRUE(m->loggedIn()) << boxes->describe().toStdString();
    EXPECT_TRUE(m->isEnabled());

    // ---- a payment group: "Menambah", its name typed into the new row ----------------------
    chooseIn(m, "a9001", "a9003");
    auto* groups = forms::find<frm_klmSPPT>();
    ASSERT_TRUE(groups && groups->isVisible());
    click(groups->cmd_tambah);
    EXPECT_EQ(boxes->last().text, "Langsung isikan pada kolom kosong paling bawah pada tabel");
    const long long last = groups->DBGrid1->rowCount() - 1;
    ASSERT_EQ(last, 0);
    // The name typed into the new row's cell.
    road::clickCell(groups->DBGrid1, int(last), 1);
    key(Qt::Key_F2);
    type(QStringLiteral("DUKUH KRAJAN"));
    key(Qt::Key_Return);
    shot(groups, QStringLiteral("road_pbb_frm_klmSPPT"));
    click(groups->cmd_keluar);
    ui::flushDeletedForms();
    const auto kelompok = sp->select(SpptKelompok::Table);
    ASSERT_EQ(kelompok.size(), 1u);
    EXPECT_EQ(kelompok[0][SpptKelompok::Kode].toInt(), 1);
    EXPECT_EQ(db::asText(kelompok[0][SpptKelompok::NamaKelompok]), "DUKUH KRAJAN");

    // ---- the receipt header ------------------------------------------------------------------
    chooseIn(m, "a9001", "a9004");
    auto* set = forms::find<taxprogram::frm_seting>();
    ASSERT_TRUE(set && set->isVisible());
    road::Road::retype(set->Text[0], QStringLiteral("PEMERINTAH KABUPATEN SUKABUMI"));
    road::Road::retype(set->Text[4], QStringLiteral("SITI AMINAH"));
    shot(set, QStringLiteral("road_pbb_frm_seting"));
    road::closeWindow(set);
    ui::flushDeletedForms();
    const auto header = office->open(QString::fromUtf8(dbfile::KwitansiKasir))->select(KwitansiKasir::Table);
    EXPECT_EQ(db::asText(header[0][KwitansiKasir::Kabupaten]), "PEMERINTAH KABUPATEN SUKABUMI");
    EXPECT_EQ(db::asText(header[0][KwitansiKasir::Petugas]), "SITI AMINAH");

    // ---- the reports: recap, the unpaid list of the group, the dated report -------------------
    chooseIn(m, "a3000", "a3002");
    auto* rep = forms::find<frm_lapnjop>();
    ASSERT_TRUE(rep && rep->isVisible());
    EXPECT_FALSE(m->isEnabled());
    click(rep->Command3);
    ASSERT_EQ(books().size(), 1) << boxes->describe().toStdString();
    EXPECT_EQ(cell(books().back(), 5, 2), "DUKUH KRAJAN");
    EXPECT_EQ(cell(books().back(), 5, 3), "200.000");
    EXPECT_EQ(cell(books().back(), 5, 6), "75,%");
    pick(rep->t_kelompok, QStringLiteral("DUKUH KRAJAN"));
    click(rep->Command2);
    ASSERT_EQ(books().size(), 2);
    EXPECT_EQ(cell(books().back(), 5, 3), "BUDI");
    shot(rep, QStringLiteral("road_pbb_frm_lapnjop"));
    click(rep->Command4);
    auto* dated = forms::find<frm_lapnjop2>();
    ASSERT_TRUE(dated && dated->isVisible());
    EXPECT_EQ(dated->t_kelompok->currentText(), "DUKUH KRAJAN");
    EXPECT_EQ(dated->t_pembayar->count(), 1);
    pick(dated->t_pembayar, QStringLiteral("PAK RT"));
    retype(dated->txt_tgl, QStringLiteral("02-03-2026"));
    shot(dated, QStringLiteral("road_pbb_frm_lapnjop2"));
    click(dated->Command4);
    ASSERT_EQ(books().size(), 3) << boxes->describe().toStdString();
    EXPECT_EQ(cell(books().back(), 5, 3), "AMIN");
    EXPECT_EQ(cell(books().back(), 6, 1), "Jumlah kelompok DUKUH KRAJAN dibayar oleh PAK RT tanggal 02-03-2026");
    road::closeWindow(dated);
    road::closeWindow(rep);
    ui::flushDeletedForms();
    EXPECT_TRUE(m->isEnabled());
    EXPECT_TRUE(boxes->unanswered().empty());

    // ---- back in the main program: the tax file copied out, then in ---------------------------
    forms::unloadAll();
    appwiring::wireProgram();
    main = logIn();
    ASSERT_NE(main, nullptr);
    // The flash disk: drive D: of the office, a folder beside drive C:.
    const QString flash = office->dir() + QStringLiteral("/drive_d/PBB");
    ASSERT_TRUE(QDir().mkpath(flash));
    chooseWithMouse(main, {"pbb00", "apl8_st", "apl8_st2"});
    auto* copy = forms::find<frm_dialogcopi>();
    ASSERT_TRUE(copy && copy->isVisible());
    EXPECT_EQ(copy->C_simpan->text(), "Mengkopi File");
    ASSERT_TRUE(road::pick(copy->Drive1, QStringLiteral("D:")));
    walkTree(copy->Dir1, flash);
    shot(copy, QStringLiteral("road_frm_dialogcopi"));
    EXPECT_EQ(copy->Text3->text(), "D:\\PBB\\20260302093015");
    click(copy->C_simpan);
    const QString folder = flash + QStringLiteral("/20260302093015");
    EXPECT_EQ(boxes->last().text, QStringLiteral("Mengkopi File PBB ke D:\\PBB\\20260302093015 telah berhasil"));
    click(copy->Command7);
    ui::flushDeletedForms();
    // The copy changed elsewhere, then taken in.
    db::Database::open(folder + QStringLiteral("/SPPT.mdb"))
        ->update(SpptMaster::Table, {}, {{SpptMaster::Nama, QStringLiteral("DARI FLASHDISK")}});
    chooseWithMouse(main, {"pbb00", "apl7_st", "apl7_st_2"});
    copy = forms::find<frm_dialogcopi>();
    ASSERT_TRUE(copy && copy->isVisible());
    EXPECT_EQ(copy->C_simpan->text(), "Masukan File");
    ASSERT_TRUE(road::pick(copy->Drive1, QStringLiteral("D:")));
    walkTree(copy->Dir1, folder);
    EXPECT_EQ(copy->Text3->text(), "D:\\PBB\\20260302093015");
    click(copy->C_simpan);
    EXPECT_EQ(boxes->last().text, "File PBB telah berhasil diganti") << boxes->describe().toStdString();
    EXPECT_EQ(db::asText(sp->select(SpptMaster::Table)[0][SpptMaster::Nama]), "DARI FLASHDISK");
}

// The login at the keyboard: Enter moves from the user to the password and on to "LANJUT", where
// Enter checks. A refused password stays, selected, so the one typed next replaces it; Ctrl+A
// selects it too.
TEST_F(PbbRoad, TheLoginByKeysAPasswordTypedAfterARefusalReplacesTheWrongOne) {
    appwiring::startPbb();
    auto* m = forms::find<taxprogram::Menu_Utama>();
    auto* k = forms::find<taxprogram::Kunci>();
    ASSERT_TRUE(m && k && k->isVisible());
    ASSERT_TRUE(road::waitFor([k] { return QApplication::activeWindow() == k; }));
    click(k->t_njop);
    enter(QString::fromUtf8(TempOffice::User));
    EXPECT_EQ(focused(), "Text1");
    enter(QStringLiteral("salah"));
    EXPECT_EQ(focused(), "Command1");
    EXPECT_TRUE(boxes->boxes.empty()) << "Enter in a box checks nothing";
    boxes->push(ui::Answer::Ok);
    key(Qt::Key_Return);
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Maaf om.... salah tu pasworde, ulangi lagi dong...!");
    ASSERT_TRUE(road::waitFor([k] { return QApplication::activeWindow() == k; }));
    EXPECT_EQ(focused(), "Text1");
    EXPECT_EQ(k->Text1->text(), "salah") << "the boxes keep what was typed";
    EXPECT_EQ(k->t_njop->text(), QString::fromUtf8(TempOffice::User));
    key(Qt::Key_End);
    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(k->Text1->selectionLength(), 5) << "Ctrl+A selects the masked text";
    enter(QString::fromUtf8(TempOffice::Password));
    EXPECT_EQ(focused(), "Command1");
    const QPointer<taxprogram::Kunci> login = k;
    key(Qt::Key_Return);
    ui::flushDeletedForms();
    EXPECT_TRUE(m->loggedIn()) << "the password typed after the refusal did not replace the wrong one";
    EXPECT_TRUE(login.isNull());
    EXPECT_FALSE(ui::programEnded());
}

// Both programs' logins open in the middle of the screen's work area, where the eye looks first.
TEST_F(PbbRoad, TheLoginsOfBothProgramsStandInTheMiddleOfTheScreen) {
    const std::vector<std::pair<const char*, std::function<ui::Form*()>>> logins = {
        {"Wellcom", [] { return forms::get<Wellcom>(); }},
        {"pbb_Kunci", [] { return forms::get<taxprogram::Kunci>(); }},
    };
    for (const auto& [name, make] : logins) {
        ui::Form* login = make();
        login->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(login)) << name;
        road::settle(100);   // the window manager places it
        const QPoint at = xinput::screenPosition(login);
        const xinput::Frame f = xinput::frameOf(login);
        const QRect frame(at.x() - f.left, at.y() - f.top, login->width() + f.left + f.right,
                          login->height() + f.top + f.bottom);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QPoint off = frame.center() - area.center();
        EXPECT_TRUE(std::abs(off.x()) <= 1 + f.left + f.right && std::abs(off.y()) <= 1 + f.top + f.bottom)
            << name << " stands at " << frame.x() << "," << frame.y() << " (" << frame.width() << "x"
            << frame.height() << "), its middle " << off.x() << "," << off.y() << " off the work area's";
        forms::unloadAll();
        road::settle();
    }
}

}  // namespace
