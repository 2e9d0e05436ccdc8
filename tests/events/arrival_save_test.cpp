// The arrival form's save: the head with followers read back from every table it writes, the
// refusals, a failing write that leaves everything as it was, the pictures, and two arrivals in
// one opening.

#include "arrival_fixture.h"
#include "monthly_balance.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>

#include "accessories/frm_picture.h"
#include "platform/ui/FileLists.h"

#include <QFileInfo>

#include "common/Numbering.h"
#include "platform/office/Workbook.h"
#include "common/LetterNumber.h"
#include "support/DiskRefusal.h"

namespace {

using arrival::ArrivalForm;
using arrival::Row;
namespace P = Penduduk;
namespace D = Pendatang;

class ArrivalSave : public ArrivalForm {
protected:
    long long counter() {
        return db::asInteger(log->select(QString::fromUtf8(NomorSurat::Table)).front()[NomorSurat::counter(JenisSurat::Pendatang)]);
    }
    std::vector<Row> copies() {
        auto pid = office->open(QString::fromUtf8(dbfile::Pendpid));
        return pid->select(QString::fromUtf8(D::Table));
    }
    QString text(const Row& r, int f) { return db::asText(r[f]); }
    // A complete entry with a photo pasted from the clipboard.
    Frm_Pendatang* withPastedPhoto() {
        Frm_Pendatang* f = arrivalForm();
        fillArrival(f);
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::green);
        clipboard->put(img);
        f->popi2_Click();
        return f;
    }
    // Everything a save writes, to compare before and after a refused one.
    std::vector<size_t> counts() {
        return {rows().size(), rows(D::Table).size(), rows(TemplatePendatang::Table).size(),
                log->select(QString::fromUtf8(LogData::Table)).size(), copies().size(),
                size_t(counter())};
    }
};

TEST_F(ArrivalSave, HeadWithThreeFollowersReadBackFromEveryTable) {
    addResident("000125", "3202100101700001", "LAMA");
    Frm_Pendatang* f = arrivalForm();
    fillArrival(f);
    f->txt_tglnikah->setText(QStringLiteral("5-3-2001"));
    f->txt_nostatus->setText(QStringLiteral("12/KUA/2001"));
    addFollower("000127", "3203100101900001", "ANI", "2");
    addFollower("000128", "3203100101900002", "ADI", "3");
    addFollower("000129", "3203100101900003", "ANA", "4");
    ASSERT_TRUE(f->Simpan->isEnabled());
    f->Simpan->click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();

    // The register: the head and three followers, in that order.
    const auto reg = rows();
    ASSERT_EQ(reg.size(), 5u);
    const Row& head = reg[1];
    EXPECT_EQ(text(head, P::NoInduk), "000126");
    EXPECT_EQ(text(head, P::KodeRekam), "000126");
    EXPECT_EQ(text(head, P::Nama), "BUDI SANTOSO");
    EXPECT_EQ(text(head, P::JenisKelamin), "L");
    EXPECT_EQ(text(head, P::NoStatus), "05-03-2001 12/KUA/2001");
    EXPECT_EQ(text(head, P::StatusTinggal), "Asal");
    EXPECT_EQ(db::asInteger(head[P::PosisiDalamKK]), 0);
    EXPECT_EQ(text(head, P::TandaCek), "V");
    EXPECT_EQ(text(head, P::Pencatat), "OPERATOR UJI");
    EXPECT_TRUE(text(head, P::TinggalSekarang).startsWith("Ds.CIPANAS Kec. PACET Kab. CIANJUR JAWA BARAT"));
    for (int i = 2; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const Row& r = reg[i];
        EXPECT_EQ(text(r, P::NoKK), "3202000000000077");   // the head's card, not the one parked
        EXPECT_EQ(text(r, P::Keterangan), "474/12/RT");
        EXPECT_EQ(text(r, P::Pencatat), "PETUGAS LAIN");
        EXPECT_EQ(text(r, P::Dukuh), "KRAJAN");
        EXPECT_EQ(text(r, P::StatusTinggal), "Asal");
        EXPECT_EQ(text(r, P::TandaCek), "V");
    }
    EXPECT_EQ(text(reg[3], P::Nama), "ADI");

    // The arrival register: four rows with the same letter number and the level of the move.
    const auto arr = rows(D::Table);
    ASSERT_EQ(arr.size(), 4u);
    for (const Row& r : arr) {
        EXPECT_EQ(text(r, D::NoSuratDatang), "DT/7/05/2026");
        EXPECT_EQ(db::asInteger(r[D::TingkatPindah]), TingkatPindah::AntarKabupaten);
        EXPECT_EQ(text(r, D::KKAsal), "No.KK 3203000000000001 an.KK Karta");
        EXPECT_EQ(text(r, D::NoSuratPindah), "470/88/2026");
        EXPECT_EQ(r[D::TglSuratPindah].toDate(), QDate(2026, 2, 20));
        EXPECT_EQ(text(r, D::TinggalDiRumah), "Sendiri");
        EXPECT_EQ(text(r, D::AlasanDatang), "PEKERJAAN");
    }
    EXPECT_EQ(text(arr[0], P::Nama), "BUDI SANTOSO");
    EXPECT_EQ(text(arr[3], P::Nama), "ANA");
    EXPECT_EQ(text(arr[0], D::AlamatAsal), text(arr[0], P::TinggalSekarang));

    // Change log, counter, move file, followers' table.
    const auto logRows = log->select(QString::fromUtf8(LogData::Table));
    ASSERT_EQ(logRows.size(), 1u);
    EXPECT_EQ(text(logRows[0], LogData::Pengenal), "0001263202100503900001");
    EXPECT_TRUE(text(logRows[0], LogData::Uraian).startsWith("Pendatang Budi Santoso RT002/001 Dukuh KRAJAN dari "));
    EXPECT_EQ(counter(), 8);
    const auto pid = copies();
    ASSERT_EQ(pid.size(), 1u);
    EXPECT_EQ(text(pid[0], P::Nama), "Budi Santoso");
    EXPECT_EQ(text(pid[0], P::Kabupaten), "CIANJUR");
    EXPECT_EQ(text(pid[0], P::Desa), "CIPANAS");
    EXPECT_EQ(text(pid[0], P::NoIndukAsing), "Indonesia");
    EXPECT_EQ(db::asInteger(pid[0][D::TingkatPindah]), TingkatPindah::AntarKabupaten);
    EXPECT_TRUE(rows(TemplatePendatang::Table).empty());

    // The certificate opened; the form is ready for the next arrival with the next number.
    EXPECT_FALSE(f->lastCertificate().isEmpty());
    EXPECT_EQ(f->l_ud->text(), "8");
    EXPECT_TRUE(f->TXT_NAMA->text().isEmpty());
    EXPECT_EQ(f->txt_Induk->text(), "000130");
    EXPECT_EQ(f->txt_nosurat->text(), "470/88/2026");
}

TEST_F(ArrivalSave, TwoArrivalsInOneOpeningTakeConsecutiveNumbers) {
    Frm_Pendatang* f = arrivalForm();
    fillArrival(f);
    f->Simpan_Click();
    fillArrival(f, QStringLiteral("Kedua"));
    f->txt_KTP->setText(QStringLiteral("3202100503900002"));
    f->Timer1_Timer();
    f->Simpan_Click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    const auto arr = rows(D::Table);
    ASSERT_EQ(arr.size(), 2u);
    EXPECT_EQ(text(arr[0], D::NoSuratDatang), "DT/7/05/2026");
    EXPECT_EQ(text(arr[1], D::NoSuratDatang), "DT/8/05/2026");
    EXPECT_EQ(text(arr[1], P::NoInduk), "000002");
    EXPECT_EQ(counter(), 9);
}

TEST_F(ArrivalSave, TheSexCodeIsThatOfTheChosenPlaceAndNoneChosenLeavesItEmpty) {
    Frm_Pendatang* f = arrivalForm();
    const struct { int place; const char* code; } cases[] = {{1, "P"}, {-1, nullptr}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        fillArrival(f, QStringLiteral("Orang %1").arg(++n));
        f->txt_KTP->setText(QStringLiteral("320210050390000%1").arg(n));
        ui::setListIndex(f->txt_kelamin, c.place);
        f->Timer1_Timer();
        f->Simpan_Click();
        EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
        const auto arr = rows(D::Table);
        ASSERT_EQ(arr.size(), size_t(n));
        for (const Row& r : {arr.back(), rows().back()}) {
            if (c.code) EXPECT_EQ(text(r, P::JenisKelamin), c.code);
            else EXPECT_TRUE(r[P::JenisKelamin].isNull()) << text(r, P::JenisKelamin).toStdString();
        }
    }
}

TEST_F(ArrivalSave, RefusalsWriteNothingAndKeepTheEntry) {
    addResident("000125", "3202100101700001", "LAMA");
    Frm_Pendatang* f = arrivalForm();
    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* message;
    };
    const Case cases[] = {
        {"restricted role", [&] { forms::find<Menu_Utama>()->L_SETAKTIVE = QStringLiteral("PENDUDUK"); },
         "Maaf, perubahan data tidak kami izinkan"},
        {"no hamlet", [&] { f->txt_dukuh->setEditText(QString()); }, "Maaf, Dukuh harus diisi"},
        {"no search basis", [&] { f->txt_Induk->clear(); f->txt_KTP->setText(QStringLiteral("320210")); },
         "Dasar Pencarian data belum ditemukan"},
        {"register number of a resident, by value",
         [&] { f->txt_Induk->setText(QStringLiteral("125")); },
         "Maaf, data tidak tersimpan:\r\nBUDI SANTOSO: No. Induk 125 sudah dipakai oleh LAMA"},
        {"NIK of a resident", [&] { f->txt_KTP->setText(QStringLiteral("3202100101700001")); },
         "Maaf, data tidak tersimpan:\r\nNIK 3202100101700001 (BUDI SANTOSO) sudah dipakai oleh LAMA"},
        {"a follower with the head's number",
         [&] { addFollower(f->txt_Induk->text(), QStringLiteral("3203100101900009"), QStringLiteral("KEMBAR")); },
         "dipakai dua kali dalam rombongan"},
        {"a value too long for its field",
         [&] { f->txt_rumah->setText(QString(120, QLatin1Char('r'))); }, "Maaf, data tidak tersimpan:"},
        // The certificate names the origin: without one it could not be made once the arrival
        // is stored, so nothing is stored.
        {"no origin",
         [&] {
             for (QComboBox* c : {f->t_prop7, f->t_kab7, f->t_kec7, f->t_desa7}) c->setEditText(QString());
         },
         "Maaf isikan dulu Propinsi, Kabupaten, Kecamatan, Desa, Dukuh asal"},
        {"an unsafe picture name",
         [&] {
             f->tempelPhoto = QStringLiteral("tempel");
             f->txt_file->setText(QStringLiteral("..\\..\\evil"));
         },
         "Maaf, photo tidak dapat disimpan:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pdd->remove(QString::fromUtf8(TemplatePendatang::Table), {});
        addFollower("000140", "3203100101900001", "ANI");
        forms::find<Menu_Utama>()->L_SETAKTIVE = QStringLiteral("SEMUA");
        fillArrival(f);
        f->tempelPhoto.clear();
        f->txt_Induk->setText(QStringLiteral("000126"));
        f->txt_tglnikah->setText(QStringLiteral("05-03-2001"));
        f->txt_nostatus->setText(QStringLiteral("12/KUA/2001"));
        c.arrange();
        const auto before = counts();
        const size_t shown = office->launcher().starts.size();
        boxes->boxes.clear();
        boxes->push(ui::Answer::Ok);
        f->Simpan_Click();
        ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
        EXPECT_TRUE(boxes->boxes[0].text.contains(QString::fromUtf8(c.message))) << boxes->boxes[0].text.toStdString();
        EXPECT_EQ(counts(), before);
        EXPECT_EQ(office->launcher().starts.size(), shown);
        EXPECT_EQ(f->TXT_NAMA->text(), "Budi Santoso");
        EXPECT_EQ(f->txt_nostatus->text(), "12/KUA/2001");   // a retry does not prefix the date twice
    }
    // Put right, the same entry is saved once, with its follower.
    f->tempelPhoto.clear();
    f->txt_rumah->setText(QStringLiteral("Sendiri"));
    pdd->remove(QString::fromUtf8(TemplatePendatang::Table), {});
    addFollower("000140", "3203100101900001", "ANI");
    fillArrival(f);
    f->txt_Induk->setText(QStringLiteral("000126"));
    f->txt_tglnikah->setText(QStringLiteral("05-03-2001"));
    f->txt_nostatus->setText(QStringLiteral("12/KUA/2001"));
    boxes->boxes.clear();
    const size_t shown = office->launcher().starts.size();
    f->Simpan_Click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(rows(D::Table).size(), 2u);
    EXPECT_EQ(text(rows(D::Table)[0], P::NoStatus), "05-03-2001 12/KUA/2001");
    // And its certificate made, naming where the newcomer came from.
    ASSERT_EQ(office->launcher().starts.size(), shown + 1);
    EXPECT_EQ(office->launcher().starts.back().target, f->lastCertificate());
    office::Workbook book;
    ASSERT_TRUE(book.open(f->lastCertificate()));
    EXPECT_NE(book.sheet(QStringLiteral("Keterangan Datang")), nullptr);
}

TEST_F(ArrivalSave, APastedPhotoIsWrittenAfterTheRowsAndAMarkWithoutPictureWritesNoFile) {
    Frm_Pendatang* f = withPastedPhoto();
    clipboard->empty();
    f->popa2_Click();   // marked, but nothing was on the clipboard
    f->Timer1_Timer();
    const QString name = f->txt_file->text();
    f->Simpan_Click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    const QString photo = sys::mapPath(QStringLiteral("C:\\FOTO\\") + name + QStringLiteral(".jpg"));
    ASSERT_TRUE(QFileInfo::exists(photo)) << photo.toStdString();
    EXPECT_FALSE(ui::PictureBox::readImage(photo).isNull());
    EXPECT_FALSE(QFileInfo::exists(sys::mapPath(QStringLiteral("C:\\FOTO\\") + name + QStringLiteral("T.png"))));
    EXPECT_EQ(text(rows().front(), P::FilePhoto), name + ".jpg");
}

// The commit fails past its point (the folder sync after the super-journal went): the rows
// are saved, so the pasted photo they name is written; the clerk is told the data may be saved
// and to look, the entry stays, and saved again it is refused by its NIK, nothing doubled.
TEST_F(ArrivalSave, ACommitPastItsPointWritesThePhotoAndSaysToLook) {
    FailingWrites disk;
    Frm_Pendatang* f = withPastedPhoto();
    f->Timer1_Timer();
    const QString name = f->txt_file->text();
    const std::vector<size_t> before = counts();
    disk.failFolderSyncAfterCommit();
    f->Simpan_Click();
    ASSERT_TRUE(disk.failed());
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    const QString number = f->l_ud->text();
    EXPECT_EQ(boxes->last().text, db::CommitUnknown(QStringLiteral("disk gagal menulisnya")).message() +
                                      letternumber::mayBeTaken(number.toLongLong()));
    const std::vector<size_t> after = counts();
    EXPECT_EQ(after[0], before[0] + 1);
    EXPECT_EQ(text(rows().back(), P::FilePhoto), name + ".jpg");
    EXPECT_TRUE(QFileInfo::exists(sys::mapPath(QStringLiteral("C:\\FOTO\\") + name + QStringLiteral(".jpg"))));
    EXPECT_EQ(f->TXT_NAMA->text(), "Budi Santoso");

    boxes->clear();
    f->Simpan_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_TRUE(boxes->last().text.startsWith("Maaf, data tidak tersimpan:")) << boxes->last().text.toStdString();
    EXPECT_EQ(counts(), after);
}

TEST_F(ArrivalSave, WithoutTheMoveFileTheArrivalIsSavedWithoutItsCopy) {
    QFile::remove(office->path(QString::fromUtf8(dbfile::Pendpid)));
    Frm_Pendatang* f = arrivalForm();
    fillArrival(f);
    f->t_neg7->setText(QStringLiteral("Malaysia"));
    f->Timer1_Timer();
    f->Simpan_Click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    ASSERT_EQ(rows(D::Table).size(), 1u);
    EXPECT_EQ(db::asInteger(rows(D::Table)[0][D::TingkatPindah]), TingkatPindah::LuarNegeri);
    EXPECT_FALSE(QFileInfo::exists(office->path(QString::fromUtf8(dbfile::Pendpid))));
}

TEST_F(ArrivalSave, TheMonthlyReportCountsTheHeadAndFollowersAsMovesOfTheirLevel) {
    Frm_Pendatang* f = arrivalForm();
    fillArrival(f);
    addFollower("000127", "3203100101900001", "ANI", "2");
    addFollower("000128", "3203100101900002", "ADI", "3");
    // Counted as the entry stands, just before the save.
    events_test::MonthlyBalance month(*pdd, QDate(2026, 3, 2));
    f->Simpan->click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    month.expectSaved(2, 3, TingkatPindah::AntarKabupaten);
}

TEST_F(ArrivalSave, APictureTakenInTheBrowserIsWrittenByTheSave) {
    Frm_Pendatang* f = arrivalForm();
    fillArrival(f);
    f->Timer1_Timer();
    QImage chosen(30, 40, QImage::Format_RGB32);
    chosen.fill(Qt::darkRed);
    const QString file = office->dir() + QStringLiteral("/datang.png");
    ASSERT_TRUE(chosen.save(file, "PNG"));

    ASSERT_TRUE(f->popi1->isEnabled());
    f->popi1->trigger();
    auto* b = forms::find<frm_picture>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->l_index->text(), "ftdatang");
    EXPECT_FALSE(b->aset_a1->isEnabled());
    b->Dir1->setPath(office->dir());
    b->setKind(QStringLiteral("*.png"));
    ASSERT_TRUE(b->File1->setFileName(QStringLiteral("datang.png")));
    b->File1_Click();
    b->aset_a3->trigger();
    EXPECT_EQ(forms::find<frm_picture>(), nullptr);
    EXPECT_EQ(clipboard->read().size(), QSize(30, 40));   // the clipboard keeps the picture
    EXPECT_EQ(f->tempelPhoto, "tempel");
    EXPECT_EQ(f->Image1->picture().size(), QSize(30, 40));
    EXPECT_TRUE(QFileInfo::exists(file));                 // nothing is copied or moved

    const QString name = f->txt_file->text();
    f->Simpan_Click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    const QString photo = sys::mapPath(QStringLiteral("C:\\FOTO\\") + name + QStringLiteral(".jpg"));
    ASSERT_TRUE(QFileInfo::exists(photo)) << photo.toStdString();
    EXPECT_EQ(ui::PictureBox::readImage(photo).size(), QSize(30, 40));
}

TEST_F(ArrivalSave, TheSignatureTakenInTheBrowserGoesToTheSignatureBox) {
    Frm_Pendatang* f = arrivalForm();
    QImage chosen(60, 20, QImage::Format_RGB32);
    chosen.fill(Qt::black);
    ASSERT_TRUE(chosen.save(office->dir() + QStringLiteral("/ttd.png"), "PNG"));
    f->popa1->trigger();
    auto* b = forms::find<frm_picture>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->l_index->text(), "ttadatang");
    b->Dir1->setPath(office->dir());
    b->setKind(QStringLiteral("*.png"));
    ASSERT_TRUE(b->File1->setFileName(QStringLiteral("ttd.png")));
    b->File1_Click();
    ASSERT_FALSE(b->aset_a3->isEnabled());
    b->aset_a4->trigger();
    EXPECT_EQ(f->tempelTTD, "tempel");
    EXPECT_TRUE(f->tempelPhoto.isEmpty());
    EXPECT_EQ(f->Image2->picture().size(), QSize(60, 20));
}

}  // namespace
