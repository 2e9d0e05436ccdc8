// Deleting a resident into "Data yang dihapus", and clearing the form.

#include <QCheckBox>

#include "resa_fixture.h"
#include "shell/Frm_Pasword.h"
#include "support/PerhapsWritten.h"

namespace {

using resa::ResidentForm;

TEST_F(ResidentForm, DeletionThroughTheGateMovesOnlyTheShownRow) {
    addResident("000020", "3202101508850020", "HAPUS",
                {{Penduduk::Keterangan, "catatan"},
                 {Penduduk::TglMasukDs, QDate(2020, 1, 2)},
                 {Penduduk::TandaCek, "V"},
                 {Penduduk::AnakYangKe, "3"}});
    addResident("000020", "3202101508850099", "KEMBAR");
    addResident("000021", "3202101508850020", "NIK SAMA");
    auto* f = form();
    lookUp(f, "20");
    f->da6_Click();
    auto* gate = forms::find<Frm_Pasword>();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->l_index->text(), "PaswordPenduduk");
    boxes->push(ui::Answer::Yes);
    gate->txt_pasword->setText(resa::kPopulationPassword + "000020");
    gate->keRja();

    const auto ask = boxes->boxes.back();
    EXPECT_EQ(ask.text, "Apakah yakin data HAPUS akan dihapus");
    EXPECT_EQ(ask.title, "Konfirmasi");
    const auto left = rows();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(db::asText(left[0][Penduduk::Nama]), "KEMBAR");
    EXPECT_EQ(db::asText(left[1][Penduduk::Nama]), "NIK SAMA");
    const auto gone = rows(DataYangDihapus::Table);
    ASSERT_EQ(gone.size(), 1u);
    EXPECT_TRUE(gone[0][0].isNull());
    EXPECT_EQ(db::asText(gone[0][Penduduk::NoInduk]), "000020");
    EXPECT_EQ(db::asText(gone[0][Penduduk::Nama]), "HAPUS");
    EXPECT_EQ(db::asText(gone[0][Penduduk::Keterangan]), "catatan");
    EXPECT_EQ(gone[0][Penduduk::TglMasukDs].toDate(), QDate(2020, 1, 2));
    EXPECT_TRUE(gone[0][Penduduk::TandaCek].isNull());
    EXPECT_TRUE(gone[0][Penduduk::AnakYangKe].isNull());
    EXPECT_TRUE(dataLog().empty());
    EXPECT_EQ(f->TXT_NAMA->text(), "HAPUS");   // the form still shows the deleted resident

    // Deleting again changes nothing and reports nothing.
    const size_t shown = boxes->boxes.size();
    boxes->push(ui::Answer::Yes);
    f->hAPUSDATA();
    EXPECT_EQ(boxes->boxes.size(), shown + 1);   // only the confirmation
    EXPECT_EQ(rows(DataYangDihapus::Table).size(), 1u);
    EXPECT_EQ(rows().size(), 2u);
}

// Corrected on another computer since the form showed it: the deletion is refused with the
// guard's word, and nothing moves.
TEST_F(ResidentForm, DeletionOfAResidentChangedElsewhereSinceItWasShownIsRefused) {
    addResident("000020", "3202101508850020", "HAPUS");
    auto* f = form();
    lookUp(f, "20");
    ASSERT_EQ(f->TXT_NAMA->text(), "HAPUS");
    pdd->update(QString::fromUtf8(Penduduk::Table), db::Criteria::eq(Penduduk::NoInduk, "000020"),
                {{Penduduk::Pekerjaan, QStringLiteral("PETANI")}});
    boxes->push(ui::Answer::Yes);
    f->hAPUSDATA();
    EXPECT_EQ(boxes->last().text, "Maaf, data tidak terhapus:\r\n" + db::RowChanged().message());
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(db::asText(rows()[0][Penduduk::Pekerjaan]), "PETANI");
    EXPECT_TRUE(rows(DataYangDihapus::Table).empty());
}

TEST_F(ResidentForm, DeletionAnsweredNoOrWithoutKeysChangesNothing) {
    addResident("000020", "3202101508850020", "TETAP");
    auto* f = form();
    lookUp(f, "20");
    boxes->push(ui::Answer::No);
    f->hAPUSDATA();
    EXPECT_EQ(rows().size(), 1u);

    f->txt_KTP->setText("320210");
    f->hAPUSDATA();
    EXPECT_EQ(boxes->last().text, "Dasar Pencarian data belum ditemukan");
    EXPECT_EQ(rows().size(), 1u);
    EXPECT_TRUE(rows(DataYangDihapus::Table).empty());
}

// Numbers typed without a look-up, or a look-up that found nobody, name no resident the form
// could delete: the clerk is told, no question is asked and nothing moves, even when the
// register holds those numbers.
TEST_F(ResidentForm, ADeletionWithNobodyLookedUpIsToldAndDeletesNothing) {
    addResident("000020", "3202101508850020", "TETAP");
    auto* f = form();
    for (const bool lookedUp : {false, true}) {
        SCOPED_TRACE(lookedUp ? "a look-up that found nobody" : "numbers typed");
        if (lookedUp) {
            lookUp(f, "77");
            ASSERT_TRUE(boxes->last().text.contains("tidak ditemukan")) << boxes->describe().toStdString();
        }
        f->txt_Induk->setText("000020");
        f->txt_KTP->setText("3202101508850020");
        f->TXT_NAMA->setText("TETAP");
        boxes->clear();
        f->hAPUSDATA();
        ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
        EXPECT_EQ(boxes->last().text, "Dasar Pencarian data belum ditemukan");
        EXPECT_EQ(boxes->last().title, "PERINGATAN !");
        EXPECT_EQ(boxes->last().icon, ui::Critical);
        EXPECT_EQ(rows().size(), 1u);
        EXPECT_TRUE(rows(DataYangDihapus::Table).empty());
    }
}

TEST_F(ResidentForm, FamilyCardModeDeletesItsMemberAfterTheWarning) {
    addResident("000030", "3202101508850030", "ANGGOTA");
    auto* f = form("gantikk");
    lookUp(f, "30");
    boxes->push(ui::Answer::Ok);
    boxes->push(ui::Answer::Yes);
    f->C_hapus_Click();
    EXPECT_EQ(forms::find<Frm_Pasword>(), nullptr);
    ASSERT_GE(boxes->boxes.size(), 2u);
    EXPECT_EQ(boxes->boxes[0].title, "Info Gawat");
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(rows(DataYangDihapus::Table).size(), 1u);
}

TEST_F(ResidentForm, ClearingEndsCorrectionAndKeepsWhatItShould) {
    addResident("000020", "3202101508850020", "LAMA",
                {{Penduduk::NoStatus, "05-03-2001 123"}, {Penduduk::NoKK, "3202100007"}});
    auto* f = form();
    lookUp(f, "20");
    ASSERT_TRUE(f->c_edit->isEnabled());
    ASSERT_EQ(f->txt_tglnikah->text(), "05-03-2001");
    f->Check1->setChecked(true);   // keep the family card
    f->txt_namabpk->setText("AYAH");
    f->Check3->setChecked(true);   // keep the parents once
    f->bersih();
    EXPECT_FALSE(f->c_edit->isEnabled());
    EXPECT_FALSE(f->shownRowId.has_value());
    EXPECT_EQ(f->txt_tglnikah->text(), "");
    EXPECT_EQ(f->txt_Induk->text(), "000020");   // bersih keeps the number boxes
    EXPECT_TRUE(f->txt_Induk->isEnabled());
    EXPECT_EQ(f->txt_nokk->text(), "3202100007");
    EXPECT_EQ(f->txt_namabpk->text(), "AYAH");
    EXPECT_FALSE(f->Check3->isChecked());
    EXPECT_EQ(f->TXT_NAMA->text(), "");
    EXPECT_EQ(f->txt_tgllhr->value(), QDate(2026, 3, 2));
    EXPECT_EQ(f->txt_agama->currentText(), "ISLAM");   // defaults of a new person
    EXPECT_EQ(f->dt_catatanTag, "1");
    f->bersih();
    EXPECT_EQ(f->txt_namabpk->text(), "");
    EXPECT_EQ(f->txt_ktpbpk->text(), "320210");
    f->RESIK();
    EXPECT_EQ(f->txt_Induk->text(), "");
}

// A deletion and a letter's merge record whose files cannot be read back after a failed write:
// perhaps written, told in the data layer's words, never under "data tidak terhapus" or "tidak
// dapat ditulis"; the resident moved whole or not at all.
TEST_F(ResidentForm, ADeletionOrALetterRecordPerhapsWrittenIsToldInTheDataLayersWords) {
    FailingWrites disk;   // before the form opens its files
    auto* f = form();
    const QString deleted = support::toldWhenPerhapsWritten(disk, *boxes, [&] {
        if (rows().empty()) addResident("000020", "3202101508850020", "HAPUS");
        lookUp(f, "20");
        boxes->push(ui::Answer::Yes);
        f->hAPUSDATA();
    });
    EXPECT_TRUE(deleted.startsWith("Data mungkin sudah tersimpan")) << deleted.toStdString();
    EXPECT_FALSE(deleted.contains("tidak terhapus")) << deleted.toStdString();
    EXPECT_EQ(rows().size() + rows(DataYangDihapus::Table).size(), 1u) << "moved whole or not at all";

    if (rows().empty()) addResident("000021", "3202101508850021", "SURAT");
    lookUp(f, rows().front()[Penduduk::NoInduk].toString());
    const QString record = support::toldWhenPerhapsWritten(disk, *boxes, [&] { f->isiword(); });
    EXPECT_TRUE(record.startsWith("Data mungkin sudah tersimpan")) << record.toStdString();
    EXPECT_FALSE(record.contains("tidak dapat ditulis")) << record.toStdString();
}

}  // namespace
