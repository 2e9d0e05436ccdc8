// The deaths, arrivals and departures views: their grids bound by name, opening and closing by
// opener, the searches, the detail panels, the correction, the export, the display-order key,
// the hand-over to the death certificate form and the reprint of a departure letter.
#include <QAbstractItemModel>
#include <QComboBox>
#include <QFileInfo>
#include <QImage>

#include "app/Wiring.h"
#include "letters/Frm_meninggalket.h"
#include "platform/office/SpreadsheetReader.h"
#include "views/Frm_lihatkelahiran.h"
#include "views/frm_lihatPendatang.h"
#include "views/frm_lihatlahirmati.h"
#include "views/frm_lihatmati.h"
#include "views/frm_lihatpindah.h"
#include "views_fixture.h"
#include "support/DiskRefusal.h"

#include <cerrno>

namespace viewstest {
namespace {

namespace P = Penduduk;
namespace M = Meninggal;
namespace D = Pindah;
namespace A = Pendatang;

// What differs between the three views as far as the shared tests need it: the form name, its
// register, the text the password gate shows for it, and the number of grid columns.
struct Member {
    const char* view;
    const char* table;
    const char* gate;
    int columns;
};
// Tests that loop over this table leave their rows in the register. Each view has a table of its
// own, so the rows added for one do not change the counts or row numbers expected for the next.
const Member kMembers[] = {
    {"frm_lihatmati", M::Table, "Edmati", 58},
    {"frm_lihatPendatang", A::Table, "Eddatang", 56},
    {"frm_lihatpindah", D::Table, "Edpindah", 57},
};

// The helpers read the register directly through penduduk, while the grid is asked through its
// model. That lets a test tell what is stored from what is shown, which matters while a row is
// open for correction.
class Members : public ViewsTest {
protected:
    void TearDown() override {
        appwiring::wireViews();   // a test may have put a stand-in reprint in place
        ViewsTest::TearDown();
    }
    long long add(const char* table, Fields f) {
        return addRow(*penduduk, QString::fromLatin1(table), f);
    }
    // Takes a snapshot of all fields of all rows, for comparing before and after. The tests rely
    // on the rows coming in the order they were added, not in the order of the key that the deaths
    // and departures grids follow.
    std::vector<std::vector<QVariant>> rows(const char* table) {
        std::vector<std::vector<QVariant>> out;
        for (const auto& r : penduduk->select(QString::fromLatin1(table))) out.push_back(r.values());
        return out;
    }
    // Field 0 of each row, in the order of rows(). Index 1 is therefore still the second row
    // added, even when its new key sorts it to the top of the grid.
    QStringList keys(const char* table) {
        QStringList out;
        for (const auto& r : rows(table)) out << db::asText(r[0]);
        return out;
    }
    // Looks a column up by its caption, because the same field can stand at a different position
    // in each grid. The first match counts; an unknown caption gives -1.
    static int columnOf(views::EventList* v, const char* caption) {
        auto* m = v->DBGrid1->model();
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == QLatin1String(caption)) return c;
        return -1;
    }
    // Types into a cell of the current row, as the floating editor commits it.
    static bool type(views::EventList* v, const char* caption, const QString& text) {
        // The row must be current and open for editing. The result only says whether the grid took
        // the text; the register is written later, by the timer tick after the row has been left.
        auto* m = v->DBGrid1->model();
        return m->setData(m->index(int(v->DBGrid1->currentRowIndex()), columnOf(v, caption)), text,
                          Qt::EditRole);
    }
    // The flush finishes the deletion of the closed form, so that a later search or opening does
    // not meet the old one. The pointer must not be used after this call.
    void close(views::EventList* v) {
        v->Command4->click();
        ui::flushDeletedForms();
    }
};

// Two passes: first all five views with empty registers, to see that each column finds its field,
// then the three members with one row, to see that the value of a field appears under the right
// caption.
TEST_F(Members, EveryGridBindsItsColumnsByName) {
    for (const char* name : {"Frm_lihatkelahiran", "frm_lihatlahirmati", "frm_lihatmati",
                             "frm_lihatPendatang", "frm_lihatpindah"}) {
        SCOPED_TRACE(name);
        auto* v = openView<views::EventList>(name);
        ASSERT_NE(v, nullptr);
        // Resolves the columns with the layout and list the view itself uses. A negative field
        // marks a column name the layout does not have, and the message gives its caption.
        for (const auto& c : views::resolveColumns(*v->params().layout, v->params().columns))
            EXPECT_GE(c.field, 0) << c.caption.toStdString();
        close(v);
    }
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.view);
        add(m.table, {{0, "1"}, {P::NoInduk, "000001"}, {P::Nama, "ANDI"},
                      {P::TanggalLahir, QDate(1980, 2, 3)}});
        auto* v = openView<views::EventList>(m.view);
        EXPECT_EQ(v->DBGrid1->model()->columnCount(), m.columns);
        EXPECT_EQ(v->DBGrid1->cellText(0, columnOf(v, "NAMA")), "ANDI");
        EXPECT_EQ(v->DBGrid1->cellText(0, columnOf(v, "INDUK")), "000001");
        // Shown with the day first. 3 February 1980 tells day and month apart: swapped, it would
        // read 02-03-1980.
        EXPECT_EQ(v->DBGrid1->cellText(0, columnOf(v, "Tanggal Lahir")), "03-02-1980");
        close(v);
    }
}

// The births, deaths and stillbirths views have a fixed border and no minimise or maximise
// button; the births view has no taskbar entry of its own and opens maximised.
TEST_F(Members, FixedBorderWindows) {
    const struct { const char* name; bool taskbar; bool maximised; } cases[] = {
        {"Frm_lihatkelahiran", false, true}, {"frm_lihatmati", true, false},
        {"frm_lihatlahirmati", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* v = openView<views::EventList>(c.name);
        ASSERT_NE(v, nullptr);
        // The window type has to be masked out before it is compared. Qt::Tool (0xb) contains the
        // bit of Qt::Window (0x1), so a plain test with & would take an ordinary window for a tool
        // window.
        const Qt::WindowFlags f = v->windowFlags();
        EXPECT_TRUE(f & Qt::MSWindowsFixedSizeDialogHint);
        EXPECT_TRUE(f & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
        // A tool window is kept out of the taskbar.
        EXPECT_EQ((f & Qt::WindowType_Mask) == Qt::Tool, !c.taskbar);
        EXPECT_EQ(v->formState() == ui::WindowState::Maximized, c.maximised);
        close(v);
    }
}

// Who opened the view decides what closing gives back to the main window.
TEST_F(Members, OpeningAndClosingByOpener) {
    // Each case is one way of being opened, then the state of the main window while the view is
    // open and after it is closed. The deaths view disables the main window while open. A
    // hand-over leaves it minimised and disabled, the flag pdk leaves it minimised, and lapshow
    // brings the launcher back for arrivals and departures.
    struct Case {
        const char* view;
        const char* flag;
        bool handOver;      // c_masuk enabled (certificate form, resident form)
        bool reprint;       // Command5 in reprint mode (departure form)
        ui::WindowState viewState;
        bool menuEnabledOpen;
        ui::WindowState menuAfter;
        bool menuEnabledAfter;
        bool launcher;
    } cases[] = {
        {"frm_lihatmati", "", false, false, ui::WindowState::Normal, false, ui::WindowState::Maximized, true, false},
        {"frm_lihatmati", "", true, false, ui::WindowState::Normal, false, ui::WindowState::Minimized, false, false},
        // The deaths view never reads the flag: the launcher does not come back.
        {"frm_lihatmati", "lapshow", false, false, ui::WindowState::Normal, false, ui::WindowState::Maximized, true, false},
        {"frm_lihatPendatang", "", false, false, ui::WindowState::Maximized, true, ui::WindowState::Maximized, true, false},
        {"frm_lihatPendatang", "pdk", false, false, ui::WindowState::Maximized, true, ui::WindowState::Minimized, true, false},
        {"frm_lihatPendatang", "lapshow", false, false, ui::WindowState::Maximized, true, ui::WindowState::Maximized, true, true},
        {"frm_lihatpindah", "", false, false, ui::WindowState::Maximized, true, ui::WindowState::Maximized, true, false},
        {"frm_lihatpindah", "pdk", false, false, ui::WindowState::Maximized, true, ui::WindowState::Minimized, true, false},
        {"frm_lihatpindah", "lapshow", false, false, ui::WindowState::Maximized, true, ui::WindowState::Maximized, true, true},
        // The departure form keeps the main window disabled; the reprint's closing enables it.
        {"frm_lihatpindah", "", false, true, ui::WindowState::Maximized, false, ui::WindowState::Maximized, true, false},
    };
    menutargets::wire(QStringLiteral("frm_lapshow"), [] {
        return static_cast<ui::Form*>(forms::get<StandIn>());
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.view) + " / " + c.flag + (c.handOver ? " / c_masuk" : "") +
                     (c.reprint ? " / reprint" : ""));
        // The main window starts disabled only where the opening form would hold it so. In the
        // other cases it starts enabled, so a disabled one after opening is the view's own doing.
        // In the same way, starting from Normal shows that the opening minimises it.
        menu()->setEnabled(!c.reprint && !c.handOver);
        menu()->setFormState(ui::WindowState::Normal);
        auto* v = openView<views::EventList>(c.view, QString::fromUtf8(c.flag));
        ASSERT_NE(v, nullptr);
        // This is set after opening, as the calling form does it. Closing then goes by the state
        // of this button, not by the return flag, which is empty here.
        if (c.handOver) static_cast<frm_lihatmati*>(v)->c_masuk->setEnabled(true);
        // The caption of Command5 is itself the mark of reprint mode, so setting the text is all
        // it takes to switch the view over.
        if (c.reprint)
            static_cast<frm_lihatpindah*>(v)->Command5->setText(frm_lihatpindah::kCetakUlang);
        EXPECT_EQ(v->formState(), c.viewState);
        EXPECT_EQ(menu()->formState(), ui::WindowState::Minimized);
        EXPECT_EQ(menu()->isEnabled(), c.menuEnabledOpen);
        close(v);
        EXPECT_EQ(menu()->formState(), c.menuAfter);
        EXPECT_EQ(menu()->isEnabled(), c.menuEnabledAfter);
        StandIn* launcher = forms::find<StandIn>();
        EXPECT_EQ(launcher && launcher->isVisible(), c.launcher);
        forms::unload<StandIn>();
        ui::flushDeletedForms();
    }
    // A new opening starts in its design state.
    auto* d = openView<frm_lihatmati>("frm_lihatmati");
    // The button was enabled on an earlier instance during the loop, and a new form must not
    // inherit that. The same goes for the caption of Command5 below.
    EXPECT_FALSE(d->c_masuk->isEnabled());
    auto* p = openView<frm_lihatpindah>("frm_lihatpindah");
    EXPECT_EQ(p->Command5->text(), "Cetak Surat Pindah");
    EXPECT_FALSE(p->Command5->isEnabled());
}

// The search is trimmed and ignores case, so " bu" finds both BUDI and bunga. CITRA lies between
// them and must be skipped by the find-next step.
TEST_F(Members, SearchAndFindNextInEveryMember) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.view);
        int i = 0;
        for (const char* name : {"ANDI", "BUDI", "CITRA", "bunga"}) {
            // Gives 000001 to 000004 in the order of the names. The single digit is put behind
            // five fixed zeros, so this holds for up to nine names.
            const QString induk = QStringLiteral("00000%1").arg(++i);
            add(m.table, {{0, induk}, {P::NoInduk, induk}, {P::Nama, QString::fromLatin1(name)}});
        }
        auto* v = openView<views::EventList>(m.view);
        EXPECT_EQ(v->Combo1->currentText(), "Nama");
        typeSearch(v, QStringLiteral(" bu"));
        EXPECT_EQ(currentField(v, P::Nama), "BUDI");
        // The boxes gather over the whole test. Without clearing them, index 0 would be a question
        // from the previous view and the count of two would not hold.
        boxes->boxes.clear();
        // The answers are queued before the call because LanJut asks while it runs. Yes moves from
        // BUDI to bunga and brings the second question; No stays there. That makes two boxes for
        // one call.
        boxes->push(ui::Answer::Yes);
        boxes->push(ui::Answer::No);
        v->LanJut();
        ASSERT_EQ(boxes->boxes.size(), 2u);
        EXPECT_EQ(boxes->boxes[0].text,
                  "Ingin lihat yang Nama dgn huruf depanBU\r\n pada data berikutnya");
        EXPECT_EQ(boxes->boxes[0].title, "Pertanyaan");
        EXPECT_EQ(currentField(v, P::Nama), "bunga");
        // bunga is the last match, so Yes runs past the end and leaves no row current.
        boxes->push(ui::Answer::Yes);
        v->LanJut();
        EXPECT_FALSE(v->hasCurrent());
        // A widget has the keyboard focus only in an active window, which a test run may not get.
        // The focus is therefore checked only when the view is active.
        EXPECT_TRUE(v->Txt_cari->hasFocus() || !v->isActiveWindow());
        // By register number.
        ui::setListIndex(v->Combo1, ColInduk);
        v->Combo1_Click();
        typeSearch(v, QStringLiteral("000003"));
        EXPECT_EQ(currentField(v, P::Nama), "CITRA");
        close(v);
    }
}

TEST_F(Members, DeathsPanel) {
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(office->path(QStringLiteral("mati1.jpg")), "JPG"));
    // This row is added first but has the higher key, 000002. ANI can be current on opening only
    // if the view sorts by the key and not by the order of adding.
    add(M::Table, {{0, "000002"}, {P::NoInduk, "000002"}, {P::Nama, "BUDI"}, {P::KTP, "3302"},
                   {P::JenisKelamin, "L"}, {P::TanggalLahir, QDate(1950, 5, 1)},
                   {P::NamaBapak, "ADI"}, {P::NamaIbu, "SRI"},
                   {M::TanggalMeninggal, QDate(2026, 2, 1)}, {M::TempatMeninggal, "RUMAH"},
                   {M::SebabMeninggal, "SAKIT"}, {P::FilePhoto, "mati1.jpg"}});
    add(M::Table, {{0, "000001"}, {P::NoInduk, "000001"}, {P::Nama, "ANI"}});
    auto* v = openView<frm_lihatmati>("frm_lihatmati");
    // Rows in the order of the key.
    EXPECT_EQ(currentField(v, P::Nama), "ANI");
    v->moveTo(1);
    v->Timer1->tick();
    EXPECT_EQ(v->l_nama->text(), "BUDI");
    EXPECT_EQ(v->T_NIK->text(), "3302");
    EXPECT_EQ(v->l_kelamin->text(), "L");
    // The age is the difference of the years alone: 2026 - 1950 = 76. Counted in full years it
    // would be 75, because the birthday on 1 May comes after the date of death as well as the day
    // of the test.
    EXPECT_EQ(v->l_usia->text(), "76 Tahun");
    EXPECT_EQ(v->l_ortu->text(), "ADI + SRI");
    // The names of the labels do not tell their contents in this view. l_kerja shows the date of
    // death, l_alamat the place and l_agama the cause.
    EXPECT_EQ(v->l_kerja->text(), "01-02-2026");
    EXPECT_EQ(v->l_alamat->text(), "RUMAH");
    EXPECT_EQ(v->l_agama->text(), "SAKIT");
    EXPECT_EQ(v->navCaption->text(), "000002");
    EXPECT_TRUE(v->Image1->hasPicture());   // the photo folder of the settings
    v->moveTo(0);
    v->Timer1->tick();
    EXPECT_EQ(v->l_nama->text(), "ANI");
    // The labels were filled by the row before, so this also shows that the tick clears them.
    // QWidget has no text() of its own, so the text is read as a Qt property.
    for (QWidget* w : {static_cast<QWidget*>(v->T_NIK), static_cast<QWidget*>(v->l_kerja),
                       static_cast<QWidget*>(v->l_alamat), static_cast<QWidget*>(v->l_agama)})
        EXPECT_EQ(w->property("text").toString(), "") << w->objectName().toStdString();
    // Without a birth date no number is shown, but the fixed parts stay: " Tahun" here and " + "
    // between the missing parents.
    EXPECT_EQ(v->l_usia->text(), " Tahun");
    EXPECT_EQ(v->l_ortu->text(), " + ");
    EXPECT_FALSE(v->Image1->hasPicture());
}

// Both views fill their panel on a timer tick. Each is checked with a full row first and a nearly
// empty one second, so that values left over from the first row would show.
TEST_F(Members, ArrivalsAndDeparturesPanels) {
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::blue);
    ASSERT_TRUE(img.save(office->path(QStringLiteral("pergi.png")), "PNG"));
    // Born on 31 December of last year: 1 on the day of the test (2 March 2026).
    add(A::Table, {{P::NoInduk, "000010"}, {P::Nama, "DATANG"}, {P::JenisKelamin, "P"},
                   {P::TanggalLahir, QDate(2025, 12, 31)}, {A::TglSuratPindah, QDate(2026, 1, 5)},
                   {A::NoSuratPindah, "474/5"}, {A::AlasanDatang, "KERJA"},
                   {P::NamaBapak, "AYAH"}, {P::NamaIbu, "IBU"},
                   {P::FolderPhotoDanTTD, office->programDir()}, {P::FilePhoto, "pergi.png"}});
    // The photo named here is not on the disk. The panel must then show no picture, rather than
    // keep the one of the row before.
    add(A::Table, {{P::NoInduk, "000011"}, {P::Nama, "KOSONG"}, {P::FilePhoto, "hilang.png"}});
    auto* a = openView<frm_lihatPendatang>("frm_lihatPendatang");
    a->Timer1->tick();
    EXPECT_EQ(a->l_nama->text(), "DATANG");
    EXPECT_EQ(a->l_kelamin->text(), "P");
    EXPECT_EQ(a->l_usia->text(), "1 Tahun");
    // As in the deaths view, the labels carry other contents than their names say: l_agama the
    // date of the transfer letter, l_kerja its number and l_alamat the reason for coming.
    EXPECT_EQ(a->l_agama->text(), "05-01-2026");
    EXPECT_EQ(a->l_kerja->text(), "474/5");
    EXPECT_EQ(a->l_alamat->text(), "KERJA");
    EXPECT_EQ(a->l_ortu->text(), "AYAH + IBU");
    EXPECT_TRUE(a->Image1->hasPicture());
    EXPECT_EQ(a->Command3->toolTip(), "");
    // The arrivals view has no information label, so code shared by the views must check l_info
    // before using it.
    EXPECT_EQ(a->l_info, nullptr);
    a->moveTo(1);
    a->Timer1->tick();
    EXPECT_EQ(a->l_alamat->text(), "");
    EXPECT_EQ(a->l_agama->text(), "");
    EXPECT_EQ(a->l_usia->text(), " Tahun");
    EXPECT_FALSE(a->Image1->hasPicture());
    close(a);

    add(D::Table, {{0, "1"}, {P::NoInduk, "000020"}, {P::KTP, "3302151003800001"},
                   {P::Nama, "PERGI"}, {P::JenisKelamin, "L"}, {P::NamaBapak, "AYAH"},
                   {D::TglPindah, QDate(2026, 2, 10)}, {D::AlasanPindah, "KERJA"},
                   {D::Tujuan, "JAKARTA"}, {P::FilePhoto, "pergi.png"}});
    add(D::Table, {{0, "2"}, {P::NoInduk, "000021"}, {P::Nama, "KOSONG"}});
    auto* d = openView<frm_lihatpindah>("frm_lihatpindah");
    d->Timer1->tick();
    EXPECT_EQ(d->T_NIK->text(), "3302151003800001");
    EXPECT_EQ(d->l_nama->text(), "PERGI");
    EXPECT_EQ(d->l_kelamin->text(), "L");
    // Only the father is given: the separator stays and nothing follows it.
    EXPECT_EQ(d->l_ortu->text(), "AYAH + ");
    EXPECT_EQ(d->l_agama->text(), "10-02-2026");
    EXPECT_EQ(d->l_alamat->text(), "KERJA");
    EXPECT_EQ(d->l_kerja->text(), "JAKARTA");
    EXPECT_TRUE(d->Image1->hasPicture());   // empty folder: the settings' photo folder
    d->moveTo(1);
    d->Timer1->tick();
    EXPECT_EQ(d->T_NIK->text(), "");
    EXPECT_EQ(d->l_kerja->text(), "");
    EXPECT_FALSE(d->Image1->hasPicture());
}

// One correction from start to end in each view: gate refused, gate cancelled, gate passed, text
// typed, row left, and the write on the next tick.
TEST_F(Members, CorrectionInEveryMember) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.view);
        add(m.table, {{0, "1"}, {P::NoInduk, "000001"}, {P::Nama, "ANDI"}});
        add(m.table, {{0, "2"}, {P::NoInduk, "000002"}, {P::Nama, "BUDI"}});
        const auto before = rows(m.table);
        auto* v = openView<views::EventList>(m.view);
        v->moveTo(1);
        v->Command3->click();
        // The timer stands still while the gate is open. It has to run again whether the gate is
        // cancelled or passed, because its tick is what notices that the row was left and ends the
        // correction.
        EXPECT_FALSE(v->Timer1->isEnabled());
        auto* gate = forms::find<Frm_Pasword>();
        ASSERT_NE(gate, nullptr);
        EXPECT_EQ(gate->l_index->text(), m.gate);
        // A wrong password leaves the gate open, so the next answer goes to the same gate. The
        // empty answer after it stands for cancel.
        answerGate(QStringLiteral("salah"));
        EXPECT_EQ(boxes->last().text, "Pengisian kata kunci salah tuh");
        answerGate(QString());
        EXPECT_TRUE(v->Timer1->isEnabled());
        EXPECT_FALSE(v->correcting());

        v->Command3->click();
        answerGate(kPopulationPassword);
        ASSERT_TRUE(v->correcting());
        EXPECT_TRUE(v->DBGrid1->rowEditing());
        EXPECT_TRUE(v->Timer1->isEnabled());
        EXPECT_EQ(v->dt_posisi->text(), "000002");
        // Null in the arrivals view, which gives no written hint during a correction.
        if (v->l_info) {
            EXPECT_EQ(v->l_info->text(), "Silahkan betuli No Induk000002\r\nJika cursor dipindah ke "
                                         "data lain fasilitas pembetulan akan mati");
        }
        EXPECT_TRUE(type(v, "NAMA", QStringLiteral("BUDIMAN")));
        EXPECT_EQ(rows(m.table), before);   // nothing written while the row is open
        // Moving alone is not yet the end of the correction; the tick that follows closes it and
        // writes the row.
        v->moveTo(0);
        v->Timer1->tick();
        EXPECT_FALSE(v->correcting());
        EXPECT_FALSE(v->DBGrid1->rowEditing());
        auto after = rows(m.table);
        EXPECT_EQ(db::asText(after[1][P::Nama]), "BUDIMAN");
        // Puts the old name back into the new snapshot. If the two are then equal, the correction
        // has changed this one field and nothing else, in this row or the other.
        after[1][P::Nama] = before[1][P::Nama];
        EXPECT_EQ(after, before);
        // Back on that row: the correction does not start again.
        v->moveTo(1);
        v->Timer1->tick();
        EXPECT_FALSE(v->DBGrid1->rowEditing());
        close(v);
    }
}

// The rows here are plain vectors counted from 0: sheet[4] is sheet row 5, and r[10] is column 11.
TEST_F(Members, ExportOfEveryMember) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.view);
        // Position 1 in the family card comes out as ISTRI in column 49. The text beginning with =
        // must stay text.
        add(m.table, {{0, "1"}, {P::NoInduk, "000001"}, {P::KTP, "3302151003800001"},
                      {P::Nama, "ANDI"}, {P::TanggalLahir, QDate(1980, 3, 10)},
                      {P::Alamat, "=1+1"}, {P::PosisiDalamKK, 1}});
        auto* v = openView<views::EventList>(m.view);
        v->Command1->click();
        ASSERT_TRUE(QFileInfo::exists(v->lastExport)) << v->lastExport.toStdString();
        EXPECT_FALSE(v->hasCurrent());
        office::SpreadsheetReader reader;
        ASSERT_TRUE(reader.open(v->lastExport));
        const auto sheet = reader.readAll(QString::fromLatin1(m.table));
        // Four heading rows and one person.
        ASSERT_EQ(sheet.size(), 5u);
        const auto& r = sheet[4];
        // The last cell read by a fixed index is r[48], so 49 cells are needed. The sheet is
        // wider, but empty cells at the end of a row need not be returned.
        ASSERT_GE(r.size(), 49u);
        EXPECT_EQ(sheet[3][0].toString(), "Nomor");
        EXPECT_EQ(r[0].toString(), "1");
        EXPECT_EQ(r[1].toString(), "000001");
        EXPECT_EQ(r[2].toString(), "3302151003800001");
        EXPECT_EQ(r[10].toString(), "10 Maret 1980");
        EXPECT_EQ(r[17].toString(), "=1+1");
        EXPECT_EQ(r[48].toString(), "ISTRI");
        // Covers the cells the reader returned; an empty one is accepted, a number or a date is
        // not.
        for (size_t c = 0; c < r.size(); ++c)
            EXPECT_TRUE(!r[c].isValid() || r[c].typeId() == QMetaType::QString) << c;
        close(v);
    }
}

// The display-order key of the deaths and departures registers, choice by choice.
TEST_F(Members, DisplayOrderKeys) {
    // Both texts are longer than the 43 characters a key keeps of them. With the seven characters
    // of the register number behind, the longest key expected here has 43 + 7 = 50.
    const QString name60(60, QLatin1Char('N'));
    const QString hamlet(45, QLatin1Char('H'));
    // The two registers build their keys alike but take the date and the reason from different
    // fields, so the table names those fields for each.
    struct View {
        const char* view;
        const char* table;
        int date;
        int text;
        bool typedRebuilds;   // the deaths view also rebuilds for the name of an entry typed in
    } views[] = {{"frm_lihatmati", M::Table, M::TglRekam, M::SebabMeninggal, true},
                 {"frm_lihatpindah", D::Table, D::TglPindah, D::AlasanPindah, false}};
    for (const View& w : views) {
        SCOPED_TRACE(w.view);
        // The x at the end makes the starting key unlike any rebuilt one. Choice 0 must give
        // 0000123, so a rebuild that wrote nothing would be noticed.
        add(w.table, {{0, "0000123x"}, {P::NoInduk, "0000123"}, {P::KTP, "3302151003800001"},
                      {P::Nama, name60}, {w.date, QDate(2024, 3, 5)},
                      {P::JamMasuk, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))},
                      {w.text, "SAKIT"}, {P::Dukuh, "KRAJAN"}, {P::RW, "02"}, {P::RT, "05"}});
        // Has only a number and a hamlet. Wherever the chosen field is empty, the key is the
        // number alone, without padding or a placeholder.
        add(w.table, {{0, "0000124y"}, {P::NoInduk, "0000124"}, {P::Dukuh, hamlet}});
        auto* v = openView<views::EventList>(w.view);
        // Found by its object name, so that one loop can serve two different view classes.
        auto* combo = v->findChild<QComboBox*>(QStringLiteral("Combo3"));
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->currentText(), "");
        EXPECT_EQ(combo->itemText(3), QString::fromLatin1(w.table == QLatin1String(M::Table)
                                                               ? "Sebab Meninggal"
                                                               : "Alasan"));
        // The register number always comes last. Choice 2 joins date, time and number: 20240305,
        // 140709 and 0000123 give 202403051407090000123. Choice 4 joins hamlet, RW and RT in that
        // order: KRAJAN, 02, 05.
        const struct {
            int choice;
            QStringList keys;
        } cases[] = {
            {0, {"0000123", "0000124"}},
            {1, {name60.left(43) + "0000123", "0000124"}},
            {2, {"202403051407090000123", "0000124"}},
            {3, {"SAKIT0000123", "0000124"}},
            {4, {"KRAJAN02050000123", hamlet.left(43) + "0000124"}},
            {5, {"33021510038000010000123", "0000124"}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.choice);
            // Leaves the first row before choosing, so that position 0 afterwards is a result of
            // the rebuild and not a leftover.
            v->moveTo(1);
            ui::setListIndex(combo, c.choice);
            EXPECT_EQ(keys(w.table), c.keys);
            // The first row is current after the rebuild.
            EXPECT_EQ(v->dt_penduduk()->position(), 0);
        }
        // "Nama" puts the nameless row first.
        ui::setListIndex(combo, 1);
        // Its key is 0000124, the other begins with N, and digits sort before letters.
        EXPECT_EQ(currentField(v, P::NoInduk), "0000124");
        // Text typed into the box rebuilds nothing.
        combo->lineEdit()->setText(QStringLiteral("Induk x"));
        // QLineEdit sends textEdited only for input by the user, not for setText, so the test
        // sends it by hand to stand for typing.
        emit combo->lineEdit()->textEdited(QStringLiteral("Induk x"));
        EXPECT_EQ(keys(w.table)[1], "0000124");
        EXPECT_EQ(keys(w.table)[0], name60.left(43) + "0000123");
        // The name of an entry typed in: "Induk".
        combo->lineEdit()->setText(QStringLiteral("Induk"));
        emit combo->lineEdit()->textEdited(QStringLiteral("Induk"));
        // The deaths view takes the typed name for a choice and goes back to the plain number. The
        // departures view keeps the keys built for "Nama".
        EXPECT_EQ(keys(w.table)[0], w.typedRebuilds ? QString("0000123") : name60.left(43) + "0000123");
        // Going through 0 makes the choice of 1 a change of index, whatever the typing left
        // selected.
        ui::setListIndex(combo, 0);
        ui::setListIndex(combo, 1);   // "Nama" again
        close(v);
        // The order chosen last stays for the next opening.
        v = openView<views::EventList>(w.view);
        // The order lasts because it is held in the stored keys themselves, not in the view. The
        // chooser does not show it: it opens empty again.
        EXPECT_EQ(currentField(v, P::NoInduk), "0000124");
        EXPECT_EQ(v->findChild<QComboBox*>(QStringLiteral("Combo3"))->currentText(), "");
        close(v);
    }
}

// A key the register refuses (too long for the deaths key) changes no key and is reported.
TEST_F(Members, RefusedRebuildChangesNoKey) {
    // Choice 5 joins the two numbers, so this key would have 30 + 30 = 60 characters.
    add(M::Table, {{0, "a"}, {P::NoInduk, QString(30, QLatin1Char('1'))},
                   {P::KTP, QString(30, QLatin1Char('2'))}});
    // This row alone would get the valid key 0000124. That it keeps b shows that one refused key
    // holds back the whole rebuild.
    add(M::Table, {{0, "b"}, {P::NoInduk, "0000124"}});
    auto* v = openView<frm_lihatmati>("frm_lihatmati");
    ui::setListIndex(v->Combo3, 5);
    EXPECT_EQ(keys(M::Table), (QStringList{"a", "b"}));
    ASSERT_FALSE(boxes->boxes.empty());
    EXPECT_EQ(boxes->last().title, "Urutan tampilan");
    // An empty register: nothing to rewrite, the grid is read again.
    penduduk->remove(QString::fromLatin1(M::Table), {});
    ui::setListIndex(v->Combo3, 0);
    EXPECT_FALSE(v->hasCurrent());
}

// A rebuild the disk fails, the register unreadable from then on: the failed rebuild is told,
// then, once, that the list cannot be read again; nothing escapes the chooser's handler, and
// the list shows its rows again once the disk reads.
TEST_F(Members, ARebuildOnADiskGoneBadLeavesAListThatSaysItCannotBeRead) {
    add(M::Table, {{0, "a"}, {P::NoInduk, "0000123"}, {P::Nama, "BUDI"}});
    add(M::Table, {{0, "b"}, {P::NoInduk, "0000124"}, {P::Nama, "ANI"}});
    FailingWrites disk;   // before the view opens the register
    auto* v = openView<frm_lihatmati>("frm_lihatmati");
    // Drops anything told during opening, so that exactly two boxes can be expected from the
    // rebuild.
    boxes->clear();
    // Arms a write error for the rebuild. The reads are to fail only after that error has struck,
    // so the rebuild itself can still read its rows.
    disk.failWrite(1, EIO);
    disk.failReadsOnceFailed();
    ui::setListIndex(v->Combo3, 1);
    // Makes sure the error was really met; without it the checks below would say nothing about a
    // failed rebuild.
    ASSERT_TRUE(disk.failed());
    // Lifts the error so that keys() can read the register further down. The grid still shows no
    // rows, since nothing has made it read again yet.
    disk.failWrite(0, 0);
    ASSERT_EQ(boxes->boxes.size(), 2u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->boxes[0].title, "Urutan tampilan");
    EXPECT_TRUE(boxes->boxes[1].text.startsWith("Daftar tidak dapat dibaca lagi")) << boxes->describe().toStdString();
    EXPECT_EQ(v->DBGrid1->rowCount(), 0);
    EXPECT_FALSE(v->DBGrid1->property("readFailure").toString().isEmpty());
    // No row carries a new key: the failed rebuild left nothing half done.
    EXPECT_EQ(keys(M::Table), (QStringList{"a", "b"}));

    boxes->clear();
    // A new choice rebuilds the keys and reads the list again, which now works without a message.
    ui::setListIndex(v->Combo3, 0);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(v->DBGrid1->rowCount(), 2);
    EXPECT_TRUE(v->hasCurrent());
}

// Opened by the death certificate form's "Mencari", the view hands the chosen death over.
TEST_F(Members, DeathsHandOverIntoTheCertificateForm) {
    add(M::Table, {{0, "1"}, {P::NoInduk, "000001"}, {P::KTP, "3302"}, {P::Nama, "BUDI"},
                   {P::TempatLahir, "BANYUMAS"}, {P::TanggalLahir, QDate(1950, 5, 1)},
                   {P::JenisKelamin, "L"}, {P::RT, "01"}, {P::RW, "02"}, {P::Dukuh, "KRAJAN"},
                   {P::Agama, "ISLAM"}, {P::Pekerjaan, "TANI"}, {P::Pendidikan, "SD"},
                   {M::TanggalMeninggal, QDate(2026, 2, 1)}, {M::TempatMeninggal, "RUMAH"},
                   {M::SebabMeninggal, "SAKIT"}});
    add(M::Table, {{0, "2"}, {P::NoInduk, "000002"}, {P::Nama, "ANI"}});
    // The certificate form works with the main window disabled, and the hand-over must leave it
    // so.
    menu()->setEnabled(false);
    auto* cert = static_cast<Frm_meninggalket*>(menutargets::get(QStringLiteral("Frm_meninggalket")));
    ASSERT_NE(cert, nullptr);
    cert->show();
    boxes->boxes.clear();
    ASSERT_TRUE(cert->CAri->isEnabled());
    cert->CAri->click();
    auto* v = forms::find<frm_lihatmati>();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->isVisible());
    v->activate();
    EXPECT_TRUE(v->c_masuk->isEnabled());
    // Fills the certificate form and closes the view, so v must not be used after this line.
    v->c_masuk->click();
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<frm_lihatmati>(), nullptr);
    EXPECT_EQ(cert->txt_Induk->text(), "000001");
    EXPECT_EQ(cert->txt_KTP->text(), "3302");
    EXPECT_EQ(cert->TXT_NAMA->text(), "BUDI");
    EXPECT_EQ(cert->txt_tempatlhr->currentText(), "BANYUMAS");
    EXPECT_EQ(cert->txt_tgllhr->value(), QDate(1950, 5, 1));
    EXPECT_EQ(cert->txt_dukuh->currentText(), "KRAJAN");
    EXPECT_EQ(cert->txt_rt->text(), "01");
    EXPECT_EQ(cert->txt_rw->text(), "02");
    EXPECT_EQ(cert->txt_tglmati->value(), QDate(2026, 2, 1));
    EXPECT_EQ(cert->txt_tempatmati->currentText(), "RUMAH");
    EXPECT_EQ(cert->txt_Sebabmati->text(), "SAKIT");
    EXPECT_EQ(cert->txt_kelamin->currentText(), "L");   // the code as stored
    EXPECT_EQ(cert->txt_agama->currentText(), "ISLAM");
    EXPECT_EQ(cert->txt_pekerjaan->currentText(), "TANI");
    EXPECT_EQ(cert->txt_pendidikan->currentText(), "SD");
    // The certificate form is still in use, so closing the view gives nothing back to the main
    // window. This is the c_masuk case of the closing table.
    EXPECT_FALSE(menu()->isEnabled());
    EXPECT_EQ(menu()->formState(), ui::WindowState::Minimized);

    // The second death has no dates: none of the first one's stays behind.
    cert->CAri->click();
    v = forms::find<frm_lihatmati>();
    // A new instance, not the one that was closed by the first hand-over.
    ASSERT_NE(v, nullptr);
    v->moveTo(1);
    v->c_masuk_Click();
    EXPECT_EQ(cert->TXT_NAMA->text(), "ANI");
    // A missing date must make the field empty; skipping it would leave 1 May 1950 beside the name
    // ANI.
    EXPECT_FALSE(cert->txt_tgllhr->value().isValid());
    EXPECT_FALSE(cert->txt_tglmati->value().isValid());
    EXPECT_EQ(cert->txt_Sebabmati->text(), "");
    EXPECT_EQ(cert->txt_kelamin->currentText(), "");

    // No row chosen: nothing is handed over and the view stays.
    cert->CAri->click();
    v = forms::find<frm_lihatmati>();
    v->moveAfterLast();
    // A mark in the form: if it is still there afterwards, the refused hand-over has not touched
    // this field.
    cert->TXT_NAMA->setText(QStringLiteral("TETAP"));
    v->c_masuk_Click();
    EXPECT_EQ(boxes->last().text, "Belum ada data yang dipilih");
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(cert->TXT_NAMA->text(), "TETAP");
}

// The reprint is offered only when the departure form opened the view, after a click on a row.
TEST_F(Members, DepartureReprintHandsTheRowOver) {
    std::vector<std::vector<QVariant>> handed;
    // The callback stands in for the departure form's reprint. It copies the row, so the values
    // remain usable after the view has closed.
    frm_lihatpindah::setReprint([&handed](const std::vector<QVariant>& row) { handed.push_back(row); });
    add(D::Table, {{0, "1"}, {P::NoInduk, "000001"}, {P::Nama, "BUDI"}});
    add(D::Table, {{0, "2"}, {P::NoInduk, "000002"}, {P::Nama, "ANI"}, {D::Tujuan, "JAKARTA"}});
    auto* v = openView<frm_lihatpindah>("frm_lihatpindah");
    // Outside reprint mode a click on a row does not enable the button.
    v->DBGrid1_Click();
    EXPECT_FALSE(v->Command5->isEnabled());
    v->Command5->setText(QString::fromLatin1(frm_lihatpindah::kCetakUlang));
    v->moveAfterLast();
    v->DBGrid1_Click();
    // The click enables the button even though no row is current. The check for a chosen row is
    // therefore made when the button is pressed, as the next step shows.
    EXPECT_TRUE(v->Command5->isEnabled());
    v->Command5_Click();   // no row
    EXPECT_EQ(boxes->last().text, "Belum ada data yang dipilih");
    EXPECT_TRUE(handed.empty());
    v->moveTo(1);
    // The departure form keeps the main window disabled. The reprint ends that errand, so closing
    // has to enable and maximise it.
    menu()->setEnabled(false);
    v->Command5_Click();
    ui::flushDeletedForms();
    // One call only: the press without a row did not reach the callback. The whole row is handed
    // over, so its values are found by their field numbers.
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(db::asText(handed[0][P::Nama]), "ANI");
    EXPECT_EQ(db::asText(handed[0][D::Tujuan]), "JAKARTA");
    EXPECT_EQ(forms::find<frm_lihatpindah>(), nullptr);
    EXPECT_TRUE(menu()->isEnabled());
    EXPECT_EQ(menu()->formState(), ui::WindowState::Maximized);
}

}  // namespace
}  // namespace viewstest
