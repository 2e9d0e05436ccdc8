// The voter list window: activation and its choosers, the searches and the panel, the family
// card, the grid's edits, the sort order with its marker and its one transaction, the word
// search into the result browser, the return to the entry form, and the browser's hand-over.
#include <QClipboard>
#include <QGuiApplication>
#include <QProgressBar>

#include <cerrno>

#include "common/Layouts.h"
#include "common/Voters.h"
#include "common/WordSearch.h"
#include "support/DiskRefusal.h"
#include "support/PerhapsWritten.h"
#include "support/SharedRows.h"
#include "common/SearchableList.h"
#include "common/WorkRows.h"
#include "common/LayoutsPenduduk.h"
#include "platform/sys/Paths.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Keys.h"
#include "shell/MenuTargets.h"
#include "voter_fixture.h"
#include "voters/FRM_CARITPS.h"

namespace {

namespace P = Penduduk;
using voterform::Row;

class VoterList : public voterform::VoterForm {
protected:
    void SetUp() override {
        VoterForm::SetUp();
        show = office->open(QString::fromUtf8(dbfile::Show));
        show->remove(QString::fromUtf8(TemplatePenduduk::Table), {});
        mainMenu();
    }
    void TearDown() override {
        show.reset();
        VoterForm::TearDown();
    }

    long long voter(const QString& key, std::initializer_list<std::pair<int, QVariant>> fields) {
        Row r(P::FieldCount);
        r[Dpt::Kunci] = key;
        for (const auto& [f, v] : fields) r[f] = v;
        return dpt->insert(QString::fromUtf8(Dpt::Table), r);
    }
    // Three voters whose table order differs from their key order.
    void three() {
        voter("3B", {{Dpt::TPS, "3"}, {Dpt::NoDaftar, "0002"}, {P::Nama, "BUDI"}, {P::KTP, "3202100000000002"}});
        voter("3A", {{Dpt::TPS, "3"}, {Dpt::NoDaftar, "0001"}, {P::Nama, "SRI WAHYUNI"},
                     {P::GelarDepan, "Dra."}, {P::GelarBelakang, "M.Pd"}, {P::KTP, "3202104506900001"},
                     {P::NoKK, "3202100000009999"}, {P::TanggalLahir, QDate(2000, 12, 31)},
                     {P::Agama, "ISLAM"}, {P::Pekerjaan, "GURU"}, {P::TempatKerja, "SD 1"},
                     {P::RT, "001"}, {P::RW, "002"}, {P::Dukuh, "KRAJAN"}, {P::NamaBapak, "AYAH"},
                     {P::NamaIbu, "IBU"}});
        voter("3C", {{Dpt::TPS, "3"}, {Dpt::NoDaftar, "0003"}, {P::Nama, "SRIYANTI"}, {P::KTP, "3202100000000003"}});
    }
    FRM_CARITPS* openList(const QString& mode = QString()) {
        auto* w = static_cast<FRM_CARITPS*>(menutargets::get(QStringLiteral("FRM_CARITPS")));
        if (!mode.isEmpty()) w->l_index->setText(mode);
        w->show();
        w->activate();
        return w;
    }
    QStringList names(FRM_CARITPS* w) {
        QStringList out;
        for (long long i = 0; i < w->DBGrid1->rowCount(); ++i)
            out << db::asText(w->DBGrid1->row(i)[P::Nama]);
        return out;
    }
    QStringList keys() {
        QStringList out;
        for (const auto& r : dpt->select(QString::fromUtf8(Dpt::Table))) out << db::asText(r[Dpt::Kunci]);
        return out;
    }

    db::DatabasePtr show;
};

TEST_F(VoterList, OpensInKeyOrderAtTheLastVoterWithTheDefaultColumnAndNoQuestion) {
    three();
    sys::removeFile(FRM_CARITPS::markerFile());
    setSeting(Setingan::KolomCari, 1);   // "Nomor Induk", offered as "Nomor Daftar"
    FRM_CARITPS* w = openList();
    EXPECT_EQ(w->caption(), "DAFTAR DPT");
    EXPECT_EQ(w->Masuk->text(), "Melihat Rincian KK");
    EXPECT_EQ(w->Combo1->currentText(), "Nomor Daftar");
    EXPECT_EQ(w->Combo2->currentText(), "1");
    EXPECT_EQ(w->Combo3->currentText(), "Urut TPS+NIK");
    EXPECT_EQ(w->Txt_cari->text(), "Urut TPS+NIK");
    EXPECT_TRUE(sys::fileExists(FRM_CARITPS::markerFile()));   // the activation's pick, absorbed
    EXPECT_EQ(names(w), (QStringList{"SRI WAHYUNI", "BUDI", "SRIYANTI"}));
    EXPECT_EQ(w->dt_penduduk()->position(), 2);
    EXPECT_EQ(w->Timer1->interval(), 200);
    EXPECT_EQ(keys(), (QStringList{"3B", "3A", "3C"}));   // nothing re-ordered
    // Closing takes the marker away; the next opening absorbs its first pick again.
    w->Command4->click();
    ui::flushDeletedForms();
    EXPECT_FALSE(sys::fileExists(FRM_CARITPS::markerFile()));
    openList();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

TEST_F(VoterList, SearchFindNextPanelAndClipboard) {
    three();
    FRM_CARITPS* w = openList();   // default column 0: "Nama"
    w->Txt_cari->setText(QStringLiteral("  sri "));
    w->cariAwal();
    EXPECT_EQ(w->dt_penduduk()->text(P::Nama), "SRI WAHYUNI");
    // Find-next from the current voter: asks at each match, Yes moves on, No stays.
    boxes->push(ui::Answer::Yes);
    boxes->push(ui::Answer::No);
    w->LanJut();
    ASSERT_EQ(boxes->boxes.size(), 2u);
    EXPECT_EQ(boxes->boxes[0].text, "Ingin lihat yang Nama dgn huruf depanSRI\r\n pada data berikutnya");
    EXPECT_EQ(boxes->boxes[0].title, "Pertanyaan");
    EXPECT_EQ(w->dt_penduduk()->text(P::Nama), "SRIYANTI");
    // Past the last match: no message, the list after its last voter, the focus in the box.
    boxes->push(ui::Answer::Yes);
    w->LanJut();
    EXPECT_FALSE(w->hasCurrent());
    EXPECT_EQ(boxes->boxes.size(), 3u);
    // The panel of a voter with both titles; the age is the difference of the years.
    office->clock().set(QDateTime(QDate(2018, 1, 1), QTime(9, 0)));
    w->moveTo(0);
    w->Timer1->tick();
    EXPECT_EQ(w->l_nama->text(), "Dra. SRI WAHYUNI, M.Pd");
    EXPECT_EQ(w->l_kelamin->text(), "3202104506900001");
    EXPECT_EQ(w->l_usia->text(), "31-12-2000 / 18 Tahun");
    EXPECT_EQ(w->l_kerja->text(), "GURU SD 1");
    EXPECT_EQ(w->l_alamat->text(), "001/002 KRAJAN");
    EXPECT_EQ(w->l_ortu->text(), "AYAH + IBU");
    EXPECT_EQ(w->Command2->text(), "Nama depan \n  sri \nselanjutnya");
    w->l_usia_Click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "31-12-2000");
    w->l_nama_Click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Dra. SRI WAHYUNI, M.Pd");
    // The family card of the current voter, looked up by its card number.
    w->Agi();
    ui::Form* kk = forms::findNamed("Frm_RincianKK");
    ASSERT_NE(kk, nullptr);
    EXPECT_EQ(kk->findChild<QLabel*>(QStringLiteral("l_inde"))->text(), "3202100000009999");
    EXPECT_NE(forms::findNamed("FRM_CARITPS"), nullptr);
}

TEST_F(VoterList, GridEditsAddsAndDeletesVoters) {
    three();
    FRM_CARITPS* w = openList();
    w->moveTo(1);
    // Column 4 is "NAMA".
    EXPECT_TRUE(w->DBGrid1->setCellText(1, 3, QStringLiteral("BUDIMAN")));
    EXPECT_EQ(db::asText(dpt->select(QString::fromUtf8(Dpt::Table))[0][P::Nama]), "BUDIMAN");
    // Insert: a new empty voter, current, first in the list (it has no key yet).
    w->DBGrid1->setFocus();
    ui::sendKey(Qt::Key_Insert);
    EXPECT_EQ(dpt->count(QString::fromUtf8(Dpt::Table)), 4);
    EXPECT_EQ(w->dt_penduduk()->position(), 0);
    EXPECT_EQ(w->DBGrid1->currentRowIndex(), 0);
    EXPECT_TRUE(w->DBGrid1->setCellText(0, 3, QStringLiteral("BARU")));
    // Delete: the current voter goes.
    w->moveTo(2);
    w->DBGrid1->setFocus();
    ui::sendKey(Qt::Key_Delete);
    EXPECT_EQ(dpt->count(QString::fromUtf8(Dpt::Table)), 3);
    EXPECT_EQ(names(w), (QStringList{"BARU", "SRI WAHYUNI", "SRIYANTI"}));
    EXPECT_TRUE(w->hasCurrent());
    // A value the table refuses is said and nothing changes.
    boxes->push(ui::Answer::Ok);
    EXPECT_FALSE(w->DBGrid1->setCellText(1, 3, QString(101, QLatin1Char('X'))));
    EXPECT_TRUE(boxes->last().text.startsWith("Data pemilih tidak dapat disimpan:"));
    EXPECT_EQ(names(w), (QStringList{"BARU", "SRI WAHYUNI", "SRIYANTI"}));
}

// A deletion the disk fails, the list's file unreadable from then on: the failed deletion is
// told, then once that the list cannot be read again because the disk cannot read the file now,
// never that the file is damaged (the engine calls the unread pages malformed); the grid shows no
// rows it cannot read and says why, and nothing escapes the key's handler. Once the disk reads
// again, the list comes back whole.
TEST_F(VoterList, ADeletionOnADiskGoneBadLeavesAListThatSaysItCannotBeRead) {
    three();
    FailingWrites disk;   // before the window opens the list
    FRM_CARITPS* w = openList();
    w->moveTo(1);
    boxes->clear();
    disk.failWritesFrom(1, EIO);
    disk.failReadsOnceFailed();
    w->DBGrid1->setFocus();
    ui::sendKey(Qt::Key_Delete);
    ASSERT_TRUE(disk.failed());
    disk.failWrite(0, 0);
    ASSERT_EQ(boxes->boxes.size(), 2u) << boxes->describe().toStdString();
    EXPECT_FALSE(boxes->boxes[0].text.contains("dibaca")) << "the deletion first, in its own words";
    EXPECT_TRUE(boxes->boxes[1].text.startsWith("Daftar tidak dapat dibaca lagi")) << boxes->describe().toStdString();
    const QString unreadable = db::Unreadable(QStringLiteral("dpt.mdb")).message();
    EXPECT_TRUE(boxes->boxes[1].text.endsWith(unreadable)) << boxes->describe().toStdString();
    EXPECT_FALSE(boxes->describe().contains("rusak")) << boxes->describe().toStdString();
    EXPECT_EQ(w->DBGrid1->rowCount(), 0) << "no rows shown that could not be read";
    EXPECT_EQ(w->DBGrid1->property("readFailure").toString(), unreadable);
    EXPECT_EQ(dpt->count(QString::fromUtf8(Dpt::Table)), 3) << "nothing deleted";

    boxes->clear();
    w->DBGrid1->refresh();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(names(w), (QStringList{"SRI WAHYUNI", "BUDI", "SRIYANTI"}));
    EXPECT_TRUE(w->DBGrid1->property("readFailure").toString().isEmpty());
}

// A disk that cannot read the list's file any more: one failure, told once however many steps of
// the action meet it. The deletion the unreadable file refuses tells it by that cause (not as a
// voter changed on another computer); the list read again after it tells nothing more (its grid
// shows no rows it cannot read, and why). Once the disk reads again, the list comes back whole.
TEST_F(VoterList, AListTheDiskCannotReadIsToldOnce) {
    three();
    FailingWrites disk;   // before the window opens the list
    FRM_CARITPS* w = openList();
    w->moveTo(1);
    boxes->clear();
    const QString unreadable = db::Unreadable(QStringLiteral("dpt.mdb")).message();
    disk.failReadsOf({QStringLiteral("dpt.mdb")});
    w->DBGrid1->setFocus();
    boxes->push(ui::Answer::Ok);
    ui::sendKey(Qt::Key_Delete);
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_TRUE(boxes->boxes[0].text.startsWith("Data pemilih tidak dapat disimpan")) << boxes->describe().toStdString();
    EXPECT_TRUE(boxes->boxes[0].text.contains(unreadable)) << boxes->describe().toStdString();
    EXPECT_FALSE(boxes->describe().contains("rusak")) << boxes->describe().toStdString();
    EXPECT_EQ(w->DBGrid1->rowCount(), 0) << "no rows shown that could not be read";
    EXPECT_EQ(w->DBGrid1->property("readFailure").toString(), unreadable);
    boxes->clear();
    ui::forgetReportedDamage();

    disk.failReadsOf({});
    w->DBGrid1->refresh();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(names(w), (QStringList{"SRI WAHYUNI", "BUDI", "SRIYANTI"}));
    EXPECT_EQ(dpt->count(QString::fromUtf8(Dpt::Table)), 3) << "nothing deleted";
}

// The keys of the seven orders, from the row's own fields.
TEST_F(VoterList, ListKeysOfTheSevenOrders) {
    Row r(P::FieldCount);
    r[Dpt::NoDaftar] = QStringLiteral("0012");
    r[Dpt::TPS] = QStringLiteral("10");
    r[P::KTP] = QStringLiteral("3202104506900001");
    r[P::Nama] = QStringLiteral("ANI");
    r[P::RT] = QStringLiteral("001");
    r[P::RW] = QStringLiteral("002");
    r[P::Dukuh] = QStringLiteral("KRAJAN");
    r[P::TglMasukDs] = QDate(2024, 7, 1);
    r[P::JamMasuk] = QDateTime(QDate(2024, 7, 1), QTime(10, 5, 9));
    const struct { int order; const char* key; } cases[] = {
        {0, "001201-07-202410:05:09"},
        {1, "1032021045069000010012"},
        {2, "10ANI32021045069000010012"},
        {3, "10KRAJAN0020013202104506900001"},
        {4, "10KRAJAN002001ANI0012"},
        {5, "10KRAJANANI0012"},
        {6, "10001201-07-202410:05:09"},
    };
    for (const auto& c : cases) EXPECT_EQ(voters::listKey(c.order, r), c.key) << c.order;
    // Long parts are cut; the last part stays whole.
    r[P::Dukuh] = QString(40, QLatin1Char('D'));
    EXPECT_EQ(voters::listKey(3, r), QStringLiteral("10") + QString(32, QLatin1Char('D')) + "3202104506900001");
    r[P::Nama] = QString(60, QLatin1Char('N'));
    EXPECT_EQ(voters::listKey(5, r).size(), 50);
    EXPECT_TRUE(voters::listKey(5, r).endsWith(QStringLiteral("D") + QString(4, QLatin1Char('N')) + "0012"));
    EXPECT_EQ(voters::listKey(2, r).size(), 50);
    EXPECT_TRUE(voters::listKey(7, r).isEmpty());
}

// Every order written over the list is the key listKey gives each voter as stored, as a text is
// written: dates and times, empty fields and characters beyond the first plane included (one cut
// in half by a key's length is written as the replacement character).
TEST_F(VoterList, EveryOrderWritesTheKeyOfEachVoterAsStored) {
    const QString face = QString::fromUcs4(U"\U0001F600", 1);
    voter("a", {{Dpt::TPS, "10"}, {Dpt::NoDaftar, "0012"}, {P::KTP, "3202104506900001"}, {P::Nama, "ANI"},
                {P::RT, "001"}, {P::RW, "002"}, {P::Dukuh, "KRAJAN"}, {P::TglMasukDs, QDate(2024, 7, 1)},
                {P::JamMasuk, QDateTime(QDate(2024, 7, 1), QTime(10, 5, 9))}});
    voter("b", {{Dpt::TPS, "2"}, {Dpt::NoDaftar, "0001"}, {P::Nama, face.repeated(30)}, {P::Dukuh, QString(40, u'D')}});
    voter("c", {});
    const QString table = QString::fromUtf8(Dpt::Table);
    for (int order = 0; order < 7; ++order) {
        SCOPED_TRACE(order);
        EXPECT_EQ(voters::rewriteListKeys(*dpt, order), 3);
        for (const db::Row& row : dpt->select(table)) {
            std::vector<QVariant> r = row.values();
            EXPECT_EQ(db::asText(r[Dpt::Kunci]), QString::fromUtf8(voters::listKey(order, r).toUtf8()));
        }
    }
    EXPECT_EQ(db::asText(dpt->select(table).front()[Dpt::Kunci]), "10001201-07-202410:05:09");
    EXPECT_EQ(voters::rewriteListKeys(*dpt, 7), 0);
}

TEST_F(VoterList, SortOrderAsksRewritesInOneTransactionAndRollsBack) {
    voter("x1", {{Dpt::TPS, "2"}, {P::KTP, "3202100000000001"}, {Dpt::NoDaftar, "0001"}, {P::Nama, "DUA"}});
    voter("x2", {{Dpt::TPS, "10"}, {P::KTP, "3202100000000002"}, {Dpt::NoDaftar, "0001"}, {P::Nama, "SEPULUH"}});
    voter("x3", {{Dpt::TPS, "1"}, {P::KTP, "3202100000000003"}, {Dpt::NoDaftar, "0001"}, {P::Nama, "SATU"}});
    sys::removeFile(FRM_CARITPS::markerFile());
    FRM_CARITPS* w = openList();
    ASSERT_EQ(w->Combo3->currentIndex(), 0);
    // No: the chooser shows the order, the list stays.
    boxes->push(ui::Answer::No);
    ui::setListIndex(w->Combo3, 1);
    EXPECT_EQ(boxes->last().text, "Yakinkah anda ingin merubah urutan berdasarkan Urut TPS+NIK ?");
    EXPECT_EQ(boxes->last().buttons, ui::YesNo);
    EXPECT_EQ(boxes->last().icon, 0);
    EXPECT_EQ(w->Combo3->currentText(), "Urut TPS+NIK");
    EXPECT_EQ(keys(), (QStringList{"x1", "x2", "x3"}));
    // Yes: the joined keys order as text ("10SEPULUH", "1SATU", "2DUA"), the first voter current.
    boxes->push(ui::Answer::Yes);
    ui::setListIndex(w->Combo3, 2);
    EXPECT_EQ(keys(), (QStringList{"2DUA32021000000000010001", "10SEPULUH32021000000000020001",
                                   "1SATU32021000000000030001"}));
    EXPECT_EQ(names(w), (QStringList{"SEPULUH", "SATU", "DUA"}));
    EXPECT_EQ(w->dt_penduduk()->position(), 0);
    // A row that cannot take its key: nothing is written, the user is told.
    const QStringList before = keys();
    dpt->exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON \"PENDUDUK\" WHEN NEW.\"Kode Rekam\" LIKE '10%' "
                             "BEGIN SELECT RAISE(ABORT, 'terkunci'); END"));
    boxes->push(ui::Answer::Yes);
    boxes->push(ui::Answer::Ok);
    ui::setListIndex(w->Combo3, 1);
    EXPECT_TRUE(boxes->last().text.startsWith("Urutan daftar pemilih tidak dapat diubah"));
    EXPECT_EQ(keys(), before);
    // A search column below the seventh moves the order too and writes it into the search box.
    dpt->exec(QStringLiteral("DROP TRIGGER refuse"));
    boxes->push(ui::Answer::No);
    ui::setListIndex(w->Combo1, 5);
    EXPECT_EQ(w->Combo3->currentText(), "Urut TPS+Dukuh+Abjat Nama");
    EXPECT_EQ(w->Txt_cari->text(), "Urut TPS+Dukuh+Abjat Nama");
    // Beyond the seventh: the order keeps its entry, no question.
    const size_t asked = boxes->boxes.size();
    ui::setListIndex(w->Combo1, 9);
    EXPECT_EQ(w->Combo3->currentText(), "Urut TPS+Dukuh+Abjat Nama");
    EXPECT_EQ(boxes->boxes.size(), asked);
}

// A new order and a grid edit whose file cannot be read back after a failed write: perhaps
// written, told in the data layer's words, never under "urutan lama tetap" or "tidak dapat
// disimpan".
TEST_F(VoterList, AnOrderOrAnEditPerhapsWrittenIsToldInTheDataLayersWords) {
    three();
    FailingWrites disk;   // before the window opens the list
    FRM_CARITPS* w = openList();
    int order = 0;
    const QString reordered = support::toldWhenPerhapsWritten(disk, *boxes, [&] {
        order = order == 1 ? 2 : 1;
        boxes->push(ui::Answer::Yes);
        ui::setListIndex(w->Combo3, order);
    });
    EXPECT_TRUE(reordered.startsWith("Data mungkin sudah tersimpan")) << reordered.toStdString();
    EXPECT_FALSE(reordered.contains("urutan lama tetap")) << reordered.toStdString();

    int n = 0;
    const QString edited = support::toldWhenPerhapsWritten(disk, *boxes, [&] {
        w->DBGrid1->setCellText(1, 3, QStringLiteral("NAMA %1").arg(++n));
    });
    EXPECT_TRUE(edited.startsWith("Data mungkin sudah tersimpan")) << edited.toStdString();
    EXPECT_FALSE(edited.contains("tidak dapat disimpan")) << edited.toStdString();

    w->Txt_cari->setText(QStringLiteral("SRI"));
    const QString searched = support::toldWhenPerhapsWritten(disk, *boxes, [&] {
        w->Command3_Click();
        if (ui::Form* b = forms::findNamed("Frm_Carikata")) b->unload();
        ui::flushDeletedForms();
    });
    EXPECT_TRUE(searched.startsWith("Data mungkin sudah tersimpan")) << searched.toStdString();
    EXPECT_FALSE(searched.contains("hasil tidak dapat disimpan")) << searched.toStdString();
}

TEST_F(VoterList, WordSearchFindsAWholeNikAndHandsTheModeToTheBrowser) {
    three();
    FRM_CARITPS* w = openList(QStringLiteral("DPT"));
    boxes->push(ui::Answer::No);      // the order that follows the column is not taken
    ui::setListIndex(w->Combo1, 2);   // "NIK"
    w->Txt_cari->setText(QStringLiteral("3202104506900001"));
    w->Command3_Click();
    EXPECT_EQ(w->lastWordHits, 1);
    ui::Form* b = forms::findNamed("Frm_Carikata");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->findChild<QLabel*>(QStringLiteral("l_index"))->text(), "DPT");
    EXPECT_EQ(w->ProgressBar2->value(), 6);   // one pass of sixteen positions
    // Back in the list, the column the clerk chose stays, and nothing is asked.
    const size_t asked = boxes->boxes.size();
    b->unload();
    ui::flushDeletedForms();
    EXPECT_EQ(boxes->boxes.size(), asked) << boxes->describe().toStdString();
    EXPECT_EQ(w->Combo1->currentIndex(), 2);
    EXPECT_EQ(w->Txt_cari->text(), "3202104506900001");
    // A word inside the names, in list order pass by pass; the browser opened again.
    boxes->push(ui::Answer::No);      // the order that follows the column is not taken
    ui::setListIndex(w->Combo1, 0);   // "Nama"
    w->Txt_cari->setText(QStringLiteral("sri"));
    w->Command3_Click();
    const auto hits = show->select(QString::fromUtf8(TemplatePenduduk::Table));
    QStringList found;
    for (const auto& r : hits) found << db::asText(r[P::Nama]);
    EXPECT_EQ(found, (QStringList{"SRI WAHYUNI", "SRIYANTI"}));
    EXPECT_EQ(db::asText(hits[0][Dpt::NoDaftar]), "0001");
}

TEST_F(VoterList, ClosingInModeDptGivesTheEntryFormBack) {
    frm_isiDPT* f = form();
    f->Command3_Click();
    EXPECT_EQ(f->formState(), ui::WindowState::Minimized);
    auto* w = static_cast<FRM_CARITPS*>(forms::findNamed("FRM_CARITPS"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->l_index->text(), "DPT");
    w->unload();
    EXPECT_EQ(f->formState(), ui::WindowState::Normal);
    // Opened from the menu, closing touches no other form.
    f->setFormState(ui::WindowState::Minimized);
    ui::flushDeletedForms();
    FRM_CARITPS* again = openList();
    EXPECT_TRUE(again->l_index->text().isEmpty());
    again->unload();
    EXPECT_EQ(f->formState(), ui::WindowState::Minimized);
}

// The result browser in mode "DPT" hands a voter row to the entry form by its NIK.
TEST_F(VoterList, BrowserHandsAVoterOverByNikYesAndNo) {
    addResident("0005", "3202104506900001", "ANI", QDate(1990, 6, 5));
    frm_isiDPT* f = form();
    Row hit(P::FieldCount);
    hit[P::NoInduk] = QStringLiteral("0077");   // a voter number, no register number
    hit[P::KTP] = QStringLiteral("3202104506900001");
    hit[P::Nama] = QStringLiteral("ANI");
    hit.resize(show->fieldCount(QString::fromUtf8(TemplatePenduduk::Table)));
    for (ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
        // The hit as the voter word search appends it for this program's browser.
        support::appendOwned(*common::wordHits(), *show, QString::fromUtf8(TemplatePenduduk::Table), hit);
        ui::Form* b = menutargets::get(QStringLiteral("Frm_Carikata"));
        b->show();
        b->activate();
        b->findChild<QLabel*>(QStringLiteral("l_index"))->setText(QStringLiteral("DPT"));
        boxes->push(answer);
        QMetaObject::invokeMethod(b, "Agi");
        EXPECT_EQ(boxes->last().text, "Data Induk 3202104506900001 dimasukkan");
        EXPECT_EQ(boxes->last().title, "Pemberitahuan");
        EXPECT_EQ(boxes->last().icon, ui::Exclamation);
        ui::flushDeletedForms();
        EXPECT_EQ(forms::findNamed("Frm_Carikata"), nullptr);
        EXPECT_EQ(show->count(QString::fromUtf8(TemplatePenduduk::Table)), 0);
        EXPECT_EQ(f->TXT_NAMA->text(), answer == ui::Answer::Yes ? "ANI" : "");
    }
    EXPECT_EQ(f->txt_Induk->text(), "0001");
}

}  // namespace

namespace {

// The voter word search hands its hits to this program's browser: the hits another program's
// search keeps in the same result table, written before it or while the browser is open, are
// never listed there, and the browser's closing leaves them.
TEST_F(VoterList, TheWordSearchHandsItsOwnHitsToTheBrowser) {
    three();
    addResident("0009", "3202100000000099", "SRI LAIN", QDate(1990, 1, 1));
    auto otherHits = std::make_shared<common::WorkRows>(QString::fromUtf8(TemplatePenduduk::Table));
    const auto otherSearch = [&] {
        const common::WordSearch w(office->open(QString::fromUtf8(dbfile::Penduduk)), layouts::penduduk(),
                                   P::Nama, QStringLiteral("SRI"), common::WordSearch::ByRowid);
        return common::appendHits(*otherHits, true, [&](db::Database& r) { return w.pass(r, 1); });
    };
    for (bool before : {true, false}) {
        SCOPED_TRACE(before ? "the other search first" : "the other search while the browser is open");
        if (before) {
            EXPECT_EQ(otherSearch(), 1);
        }
        FRM_CARITPS* w = openList(QStringLiteral("DPT"));
        w->Txt_cari->setText(QStringLiteral("sri"));
        w->Command3_Click();
        EXPECT_EQ(w->lastWordHits, 2);
        auto* b = static_cast<common::SearchableList*>(forms::findNamed("Frm_Carikata"));
        ASSERT_NE(b, nullptr);
        if (!before) {
            EXPECT_EQ(otherSearch(), 1);
        }
        b->Timer1_Timer();
        QStringList listed;
        for (long long i = 0; i < b->DBGrid1->rowCount(); ++i) listed << db::asText(b->DBGrid1->row(i)[P::Nama]);
        EXPECT_EQ(listed, (QStringList{"SRI WAHYUNI", "SRIYANTI"}));
        b->unload();
        ui::flushDeletedForms();
        QStringList left;
        for (const auto& r : show->select(QString::fromUtf8(TemplatePenduduk::Table))) left << db::asText(r[P::Nama]);
        EXPECT_EQ(left, QStringList{"SRI LAIN"});
        otherHits->release(show.get());
        w->unload();
        ui::flushDeletedForms();
    }
}

}  // namespace
