// The death form: opening behind the gate, the one-time set-up, the timer, clearing, finding the
// deceased (register number, NIK, partial NIK), the reporter and witnesses with the picker
// hand-overs, and the recording with its letter, read back from the files.

#include "birth_fixture.h"
#include "common/LetterNumber.h"
#include "support/TemplateFields.h"
#include "monthly_balance.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointer>

#include <string_view>

#include "events/Frm_Meninggal.h"
#include "letters/Frm_meninggalket.h"
#include "platform/ui/Keys.h"
#include "register/Agi.h"
#include "register/Frm_IsiPenduduk.h"
#include "register/Frm_cari.h"
#include "shell/MenuTargets.h"
#include "register/frm_isipendudukktp.h"
#include "support/AtLetter.h"
#include "support/DiskRefusal.h"
#include "platform/sys/WholeFile.h"

namespace {

using birth::Row;
namespace P = Penduduk;

QString at(const Row& r, int f) { return f < int(r.size()) ? db::asText(r[f]) : QString("<none>"); }

// A form a test puts in place of the family-card view: it records what the death form did.
class KKStandIn : public ui::Form {
    Q_OBJECT
    Q_PROPERTY(QString dt_keyTag MEMBER dt_keyTag)
public:
    KKStandIn() {
        setObjectName(QStringLiteral("Frm_RincianKK"));
        l_inde = new QLabel(this);
        l_inde->setObjectName(QStringLiteral("l_inde"));
    }
    Q_INVOKABLE void RinciKK() { calls << l_inde->text() + "|" + dt_keyTag + "|" + (isVisible() ? "shown" : "hidden"); }
    QLabel* l_inde;
    QString dt_keyTag;
    QStringList calls;
};

class Death : public birth::BirthForm {
protected:
    void SetUp() override {
        BirthForm::SetUp();
        list(lookup::MeninggalTempat::Table, {{1, "RUMAH"}, {2, "RUMAH SAKIT"}});
        list(lookup::MeninggalAlasan::Table, {{1, "SAKIT"}, {2, "TUA"}});
        list(lookup::MeninggalPenentu::Table, {{1, "DOKTER"}, {2, "KELUARGA"}});
        list(lookup::Penguburan::Table, {{1, "DIKUBUR"}});
        log->update(QString::fromUtf8(NomorSurat::Table), {}, {{NomorSurat::counter(2), 7}});
        log->update(QString::fromUtf8(SetingSurat::Table), {}, {{SetingSurat::indexCode(2), "474.3"}});
        mainMenu()->setPanel(14, QStringLiteral("Desa"));
        using namespace Penduduk;
        addResident("000010", "3202100101700001", "BAPAK TUA",
                    {{NoKK, "3202000000000009"}, {PosisiDalamKK, 0}, {TempatLahir, "SUKABUMI"},
                     {TanggalLahir, QDate(1966, 3, 3)}, {JenisKelamin, "L"}, {Agama, "ISLAM"},
                     {RT, "003"}, {RW, "001"}, {Dukuh, "KRAJAN"}, {Desa, "SUKAMAJU"},
                     {Kecamatan, "CIREUNGHAS"}, {Kabupaten, "SUKABUMI"}, {Propinsi, "JAWA BARAT"},
                     {Pekerjaan, "PETANI"}, {Alamat, "JL. MAWAR"}, {FilePhoto, "foto.jpeg"},
                     {AnakYangKe, "2"}, {NamaBapak, "KAKEK"}, {NoPaspor, "P-1"}});
        addResident("000011", "3202104505750002", "SITI ISTRI",
                    {{NoKK, "3202000000000009"}, {PosisiDalamKK, 1}, {TanggalLahir, QDate(1975, 5, 5)},
                     {JenisKelamin, "P"}, {RT, "003"}, {RW, "001"}, {Dukuh, "KRAJAN"},
                     {Desa, "SUKAMAJU"}, {Kecamatan, "CIREUNGHAS"}, {Kabupaten, "SUKABUMI"},
                     {Propinsi, "JAWA BARAT"}, {TempatLahir, "CIANJUR"}, {Pekerjaan, "DAGANG"}});
    }
    void TearDown() override {
        menutargets::reset();
        BirthForm::TearDown();
    }

    Frm_Meninggal* opened() {
        mainMenu();
        auto* f = forms::get<Frm_Meninggal>();
        f->show();
        f->activate();
        return f;
    }
    void admit() {
        auto* gate = forms::find<Frm_Pasword>();
        ASSERT_NE(gate, nullptr);
        gate->txt_pasword->setText(QStringLiteral("pend123"));
        gate->keRja();
        ui::flushDeletedForms();
    }
    Frm_Meninggal* form() {
        Frm_Meninggal* f = opened();
        admit();
        return f;
    }
    void press(QWidget* box, int key) {
        box->setFocus();
        ui::sendKey(key);
    }
    // The death details and the reporter, ready to save once someone is found.
    void fillDeath(Frm_Meninggal* f) {
        f->txt_tglmati->setValue(QDate(2026, 2, 28));
        f->txt_jammati->setText("04:15");
        ui::setListIndex(f->txt_ninggal, 0);
        ui::setListIndex(f->txt_sebab, 1);
        ui::setListIndex(f->txt_penentu, 0);
        ui::setListIndex(f->txt_kubur, 0);
        f->txt_nikpelapor->setText("3202104505750002");
        f->txt_pelapor->setText("Siti Istri");
        ui::setComboText(f->txt_hubungan, "ISTRI");
        f->txt_tmplap->setText("CIANJUR");
        f->txt_tgllap->setText("05-05-1975");
        f->txt_kerjalap->setText("DAGANG");
        f->txt_almlap->setText("Dukuh KRAJAN RT003 RW001");
        f->txt_niksaksi1->setText("N1");
        f->txt_namasaksi1->setText("Saksi Satu");
        f->Timer1_Timer();
    }
    Frm_Meninggal* found(const char* induk = "10") {
        Frm_Meninggal* f = form();
        f->txt_Induk->setText(induk);
        f->Proses();
        return f;
    }
    long long counter() const {
        return db::asInteger(log->select(QString::fromUtf8(NomorSurat::Table))[0][2]);
    }
    std::vector<Row> letterLog() const { return log->select(QString::fromUtf8(LogSurat::Table)); }
    Row matiRecord() const {
        auto mati = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Mati)));
        const auto r = mati->select(QString::fromUtf8(OfficeAddressList::Table));
        return r.empty() ? Row{} : Row(r.front().values());
    }
    KKStandIn* standInKK() {
        auto holder = std::make_shared<QPointer<KKStandIn>>();
        kk_ = holder;
        menutargets::wire(QStringLiteral("Frm_RincianKK"), [holder]() -> ui::Form* {
            if (!*holder) *holder = new KKStandIn;
            return holder->data();
        });
        return nullptr;
    }
    KKStandIn* kk() const { return kk_ ? kk_->data() : nullptr; }
    std::shared_ptr<QPointer<KKStandIn>> kk_;
};

// ---------------------------------------------------------------------------------------------
// Opening

TEST_F(Death, OpeningAsksThePasswordOnceAndSetsUpOnce) {
    Frm_Meninggal* f = opened();
    auto* gate = forms::find<Frm_Pasword>();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->l_index->text(), "Mati");
    EXPECT_FALSE(f->isEnabled());
    EXPECT_EQ(f->l_kode->text(), "OK");
    // An opener that writes "New" after showing is not asked again.
    f->l_kode->setText("New");
    admit();
    EXPECT_TRUE(f->isEnabled());
    f->activate();
    EXPECT_EQ(forms::find<Frm_Pasword>(), nullptr);
    // First activation: today, now, the lists; the relation box offers its rows.
    EXPECT_EQ(f->txt_tglmati->value(), QDate(2026, 3, 2));
    EXPECT_EQ(f->txt_jammati->text(), "09:30:15");
    EXPECT_EQ(f->txt_ninggal->count(), 2);
    EXPECT_EQ(f->txt_hubungan->count(), 4);
    EXPECT_EQ(f->txt_KTP->text(), "320210");
    EXPECT_EQ(f->txt_nokk->text(), "3202");
    EXPECT_EQ(f->txt_desa->text(), "SUKAMAJU");
    EXPECT_FALSE(f->TXT_NAMA->isEnabled());
    EXPECT_FALSE(forms::find<Menu_Utama>()->isEnabled());
    // A later activation keeps the date (even the design date), the time and the lists.
    f->txt_tglmati->setValue(QDate(2009, 5, 31));
    f->txt_jammati->setText("01:00");
    office->clock().set(QDateTime(QDate(2026, 3, 3), QTime(10, 0)));
    f->activate();
    EXPECT_EQ(f->txt_tglmati->value(), QDate(2009, 5, 31));
    EXPECT_EQ(f->txt_jammati->text(), "01:00");
    EXPECT_EQ(f->txt_ninggal->count(), 2);
    EXPECT_EQ(f->txt_hubungan->count(), 4);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    // Closing gives the main menu back.
    f->Command4->click();
    EXPECT_TRUE(forms::find<Menu_Utama>()->isEnabled());
    EXPECT_EQ(forms::find<Menu_Utama>()->formState(), ui::WindowState::Maximized);
}

// The resident form's "Ke&matian" writes the mode and both numbers before it shows the form:
// one password, and the resident is on the form once the gate admits it.
TEST_F(Death, OpenedFromTheResidentFormWithItsResident) {
    mainMenu();
    auto* r = forms::get<Frm_IsiPenduduk>();
    r->l_kode->setText("New");
    r->show();
    r->activate();
    r->txt_Induk->setText("000011");
    r->txt_KTP->setText("3202104505750002");
    ASSERT_TRUE(r->sur1ap3->isEnabled());
    r->sur1ap3->trigger();
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<Frm_IsiPenduduk>(), nullptr);
    auto* f = forms::find<Frm_Meninggal>();
    ASSERT_NE(f, nullptr);
    auto* gate = forms::find<Frm_Pasword>();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->l_index->text(), "Mati");
    admit();
    EXPECT_EQ(forms::find<Frm_Pasword>(), nullptr);
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(f->TXT_NAMA->text(), "SITI ISTRI");
    EXPECT_EQ(f->txt_Induk->text(), "000011");
    EXPECT_TRUE(f->c_edit->isEnabled());
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

TEST_F(Death, CancelledGateClosesTheForm) {
    opened();
    auto* gate = forms::find<Frm_Pasword>();
    ASSERT_NE(gate, nullptr);
    gate->tutup();
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<Frm_Meninggal>(), nullptr);
}

TEST_F(Death, TimerRuleAndClearing) {
    Frm_Meninggal* f = found();
    fillDeath(f);
    EXPECT_TRUE(f->Simpan->isEnabled());
    EXPECT_FALSE(f->Command9->isEnabled());
    for (auto empty : std::vector<std::function<void()>>{
             [&] { f->txt_pelapor->clear(); }, [&] { ui::setComboText(f->txt_hubungan, ""); },
             [&] { f->txt_tglmati->setValue(QDate()); }, [&] { ui::setComboText(f->txt_kubur, ""); }}) {
        fillDeath(f);
        empty();
        f->Timer1_Timer();
        EXPECT_FALSE(f->Simpan->isEnabled());
        EXPECT_TRUE(f->Command9->isEnabled());
    }
    // An emptied NIK or family-card box takes its prefix at the next tick.
    f->txt_KTP->clear();
    f->txt_nokk->clear();
    f->Timer1_Timer();
    EXPECT_EQ(f->txt_KTP->text(), "320210");
    EXPECT_EQ(f->txt_nokk->text(), "3202");

    fillDeath(f);
    f->txt_Induk->setText("10");
    f->Proses();
    f->bersih();
    EXPECT_EQ(f->txt_Induk->text(), "");
    EXPECT_EQ(f->txt_KTP->text(), "320210");
    EXPECT_EQ(f->TXT_NAMA->text(), "");
    EXPECT_EQ(f->txt_ktpbpk->text(), "320210");
    EXPECT_FALSE(f->txt_tglmati->value().isValid());
    EXPECT_EQ(f->txt_pelapor->text(), "");
    EXPECT_EQ(f->txt_hubungan->currentText(), "");
    EXPECT_FALSE(f->c_edit->isEnabled());
    // Left as they were: the reporter's NIK, the witnesses, the time of death, the lists.
    EXPECT_EQ(f->txt_nikpelapor->text(), "3202104505750002");
    EXPECT_EQ(f->txt_namasaksi1->text(), "Saksi Satu");
    EXPECT_EQ(f->txt_jammati->text(), "04:15");
    EXPECT_EQ(f->txt_ninggal->count(), 2);

    // Command2 switches by the state of the boxes.
    EXPECT_FALSE(f->TXT_NAMA->isEnabled());
    f->Command2_Click();
    EXPECT_TRUE(f->TXT_NAMA->isEnabled());
    EXPECT_EQ(f->Command2->text(), "Matikan Kolom");
    f->Command2_Click();
    EXPECT_FALSE(f->TXT_NAMA->isEnabled());
    EXPECT_TRUE(f->txt_Induk->isEnabled());
}

// ---------------------------------------------------------------------------------------------
// Finding the deceased

TEST_F(Death, LookUpByNumberAndByNik) {
    Frm_Meninggal* f = found("10");
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(f->txt_Induk->text(), "000010");
    EXPECT_EQ(f->txt_KTP->text(), "3202100101700001");
    EXPECT_EQ(f->TXT_NAMA->text(), "BAPAK TUA");
    EXPECT_EQ(f->txt_tgllhr->text(), "03-03-1966");
    EXPECT_EQ(f->txt_kelamin->currentText(), "LAKI-LAKI");
    EXPECT_EQ(f->txt_posisi->currentText(), "KEPALA KELUARGA");
    EXPECT_EQ(f->txt_file->text(), "foto");          // split at the last dot
    EXPECT_EQ(f->txt_exe->currentText(), "jpeg");
    EXPECT_EQ(f->txt_folder->text(), "C:\\FOTO");    // the resident has none
    EXPECT_EQ(f->dt_saksiTag, "2");
    EXPECT_TRUE(f->c_edit->isEnabled());
    EXPECT_EQ(ui::keyTarget(), f->txt_tglmati);

    // By NIK: every box is written anew, empty fields too.
    f->txt_Induk->clear();
    f->txt_KTP->setText("3202104505750002");
    f->Proses();
    EXPECT_EQ(f->txt_Induk->text(), "000011");
    EXPECT_EQ(f->TXT_NAMA->text(), "SITI ISTRI");
    EXPECT_EQ(f->TXT_ALAMAT->text(), "");
    EXPECT_EQ(f->txt_namabpk->text(), "");
    EXPECT_EQ(f->txt_file->text(), "");
    EXPECT_EQ(f->dt_saksiTag, "");
    EXPECT_EQ(f->txt_kelamin->currentText(), "PEREMPUAN");
    EXPECT_EQ(f->txt_folder->text(), "C:\\FOTO");
    // A resident with a folder of his own shows it; the next without one the office's again.
    pdd->update(QString::fromUtf8(Penduduk::Table), db::Criteria::eq(Penduduk::NoInduk, "000010"),
                {{Penduduk::FolderPhotoDanTTD, "D:\\WARGA"}});
    f->txt_KTP->clear();
    f->txt_Induk->setText("10");
    f->Proses();
    EXPECT_EQ(f->txt_folder->text(), "D:\\WARGA");
    f->txt_Induk->setText("11");
    f->Proses();
    EXPECT_EQ(f->txt_folder->text(), "C:\\FOTO");
    EXPECT_EQ(f->txt_Induk->text(), "000011");

    // A NIK nobody has: no message, the found state ends, the number box empty and in focus.
    f->txt_Induk->clear();
    f->txt_KTP->setText("3202109999999999");
    f->Proses();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_FALSE(f->c_edit->isEnabled());
    EXPECT_EQ(f->txt_Induk->text(), "");
    EXPECT_EQ(ui::keyTarget(), f->txt_Induk);

    // Nothing to search.
    f->txt_KTP->setText("320210");
    f->Proses();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Maaf, Pokok pencarian data belum diisikan");
    EXPECT_EQ(boxes->last().title, "PERINGATAN !");
}

// The photo of the deceased comes from the photo folder only while that lies in the office.
TEST_F(Death, APhotoInAFolderOutsideTheOfficeIsNotShown) {
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString outside = office->dir() + QStringLiteral("/luar");
    for (const QString& dir : {sys::mapPath(QStringLiteral("C:\\FOTO")), outside}) {
        ASSERT_TRUE(QDir().mkpath(dir));
        ASSERT_TRUE(picture.save(dir + QStringLiteral("/foto.jpeg"), "JPG"));
    }
    struct Case { QString folder; bool shown; };
    const Case cases[] = {{QStringLiteral("C:\\FOTO"), true}, {outside, false}, {QStringLiteral("..\\luar"), false}};
    Frm_Meninggal* f = form();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        pdd->update(QString::fromUtf8(Penduduk::Table), db::Criteria::eq(Penduduk::NoInduk, "000010"),
                    {{Penduduk::FolderPhotoDanTTD, c.folder}});
        f->txt_KTP->clear();
        f->txt_Induk->setText("10");
        f->Proses();
        EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
        ASSERT_EQ(f->txt_folder->text(), c.folder);
        EXPECT_EQ(f->Image1->hasPicture(), c.shown);
    }
}

TEST_F(Death, ZeroFillPutsAtMostTenZerosInFront) {
    Frm_Meninggal* f = form();
    for (auto [width, typed, expected] : {std::tuple{6, "12", "000012"}, std::tuple{12, "5", "00000000005"},
                                          std::tuple{14, "5", "00000000005"}, std::tuple{6, "1234567", "1234567"}}) {
        setSeting(Setingan::DigitInduk, width);
        f->txt_Induk->setText(typed);
        f->RubahNomor();
        EXPECT_EQ(f->txt_Induk->text(), expected) << width << typed;
    }
    // A number cut short of the width by the ten-zero limit matches nobody.
    setSeting(Setingan::DigitInduk, 16);
    f->txt_Induk->setText("10");
    f->Proses();
    EXPECT_EQ(f->txt_Induk->text(), "000000000010");
    EXPECT_FALSE(f->c_edit->isEnabled());
    EXPECT_EQ(ui::keyTarget(), f->txt_tglmati);
}

TEST_F(Death, PartialNikCompletesOrListsItsCandidates) {
    Frm_Meninggal* f = form();
    // One candidate: completed and loaded.
    f->txt_KTP->setText("320210450575");
    f->LisKTP();
    EXPECT_EQ(f->txt_KTP->text(), "3202104505750002");
    EXPECT_EQ(f->TXT_NAMA->text(), "SITI ISTRI");
    // None: four zeros, nobody (the NIK box's keys empty the number box first).
    f->txt_Induk->clear();
    f->txt_KTP->setText("320210010101");
    f->LisKTP();
    EXPECT_EQ(f->txt_KTP->text(), "3202100101010000");
    EXPECT_FALSE(f->c_edit->isEnabled());
    // The birth part typed before the prefix.
    f->txt_Induk->clear();
    f->txt_KTP->setText("450575320210");
    f->LisKTP();
    EXPECT_EQ(f->txt_KTP->text(), "3202104505750002");
    // Two: the read-only list, nothing loaded.
    f->txt_KTP->setText("320210");
    f->LisKTP();
    auto* list = forms::find<frm_isipendudukktp>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->dt_tempKTPTag, "mati");
    EXPECT_FALSE(list->Command5->isEnabled());
    EXPECT_EQ(pdd->count(QString::fromUtf8(TemplateMeninggal::Table)), 2);
    EXPECT_EQ(f->txt_KTP->text(), "320210");
    list->Command4_Click();
    ui::flushDeletedForms();
    EXPECT_EQ(pdd->count(QString::fromUtf8(TemplateMeninggal::Table)), 0);
    // Too short to hold the prefix: the hint.
    f->txt_KTP->setText("1234");
    f->LisKTP();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Nomor KTP kode wilayah + tgl + bln + thn \r\nContoh : 990101150885 lalu Enter");
    EXPECT_EQ(f->txt_KTP->text(), "1234");
}

TEST_F(Death, KeysOfTheNumberBoxes) {
    Frm_Meninggal* f = form();
    f->txt_Induk->setText("10");
    press(f->txt_Induk, Qt::Key_Return);
    EXPECT_EQ(f->TXT_NAMA->text(), "BAPAK TUA");
    EXPECT_TRUE(f->c_edit->isEnabled());
    // Typing in the number box puts the prefix back into the NIK box and ends the found state.
    press(f->txt_Induk, Qt::Key_1);
    EXPECT_EQ(f->txt_KTP->text(), "320210");
    EXPECT_FALSE(f->c_edit->isEnabled());
    // Typing in the NIK box empties the number box; only the search keys search.
    f->txt_KTP->setText("3202104505750002");
    press(f->txt_KTP, Qt::Key_Left);
    EXPECT_EQ(f->txt_Induk->text(), "");
    EXPECT_EQ(f->TXT_NAMA->text(), "BAPAK TUA");
    press(f->txt_KTP, Qt::Key_Return);
    EXPECT_EQ(f->TXT_NAMA->text(), "SITI ISTRI");
    EXPECT_TRUE(f->c_edit->isEnabled());
    // The date of death: Enter moves on; an empty date is refused.
    press(f->txt_tglmati, Qt::Key_Return);
    EXPECT_EQ(ui::keyTarget(), f->txt_jammati);
    f->txt_tglmati->setValue(QDate());
    press(f->txt_tglmati, Qt::Key_Return);
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Maaf, Pengisian Tanggal belum benar");
    press(f->txt_kubur, Qt::Key_Return);
    EXPECT_EQ(ui::keyTarget(), f->txt_nikpelapor);
}

// ---------------------------------------------------------------------------------------------
// Reporter, witnesses, picker

TEST_F(Death, ReporterLookUpAndMissingDetails) {
    Frm_Meninggal* f = form();
    f->txt_nikpelapor->setText("3202104505750002");
    press(f->txt_nikpelapor, Qt::Key_Return);
    EXPECT_EQ(f->txt_pelapor->text(), "SITI ISTRI");
    EXPECT_EQ(f->txt_tmplap->text(), "CIANJUR");
    EXPECT_EQ(f->txt_tgllap->text(), "05-05-1975");
    EXPECT_EQ(f->txt_kerjalap->text(), "DAGANG");
    EXPECT_EQ(f->txt_almlap->text(),
              "Dukuh KRAJAN RT003 RW001 Desa SUKAMAJU Kec. CIREUNGHAS Kab. SUKABUMI JAWA BARAT");
    EXPECT_EQ(ui::keyTarget(), f->txt_pelapor);
    // A NIK nobody has keeps the details.
    f->txt_nikpelapor->setText("3202104505750002 ");
    press(f->txt_nikpelapor, Qt::Key_Down);
    EXPECT_EQ(f->txt_tmplap->text(), "CIANJUR");

    // The witness boxes ask for what is missing, in order.
    f->txt_tmplap->clear();
    f->txt_kerjalap->clear();
    boxes->pushText("BOGOR");
    boxes->pushText("GURU");
    press(f->txt_niksaksi1, Qt::Key_A);
    ASSERT_EQ(boxes->boxes.size(), 2u);
    EXPECT_EQ(boxes->boxes[0].text, "Isikan TEMPAT LAHIR Pelapor");
    EXPECT_EQ(boxes->boxes[1].text, "Isikan PEKERJAAN Pelapor");
    EXPECT_EQ(f->txt_tmplap->text(), "BOGOR");
    EXPECT_EQ(f->txt_kerjalap->text(), "GURU");
    press(f->txt_niksaksi1, Qt::Key_B);
    EXPECT_EQ(boxes->boxes.size(), 2u);

    // The relation box checks the entry at Enter.
    f->txt_pelapor->clear();
    press(f->txt_hubungan, Qt::Key_Return);
    ASSERT_EQ(boxes->boxes.size(), 3u);
    EXPECT_EQ(boxes->last().text, "Pengisian data belum lengkap");
}

TEST_F(Death, PickerHandOversAndItsClosing) {
    Frm_Meninggal* f = form();
    const auto chosen = [&](int i) {
        return agi::residentOf(rows()[i], set->select(QString::fromUtf8(Setingan::Table))[0].values());
    };
    f->Command1->click();
    EXPECT_FALSE(f->isEnabled());
    EXPECT_FALSE(f->Timer1->isEnabled());
    auto* picker = forms::find<Frm_cari>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->l_index->text(), "PELAPOR MATI");
    ui::setComboText(f->txt_hubungan, "ANAK");
    agi::find("PELAPOR MATI")->branch(chosen(1));
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(f->txt_pelapor->text(), "SITI ISTRI");
    EXPECT_EQ(f->txt_almlap->text(),
              "Dukuh KRAJAN RT003 RW001 Desa SUKAMAJU Kec. CIREUNGHAS Kab. SUKABUMI JAWA BARAT");
    EXPECT_EQ(f->txt_hubungan->currentText(), "ANAK");
    picker->unload();
    EXPECT_TRUE(f->Timer1->isEnabled());

    f->txt_namasaksi2->setText("KEEP");
    f->Command6->click();
    agi::find("SAKSI1 MATI")->branch(chosen(0));
    EXPECT_EQ(f->txt_niksaksi1->text(), "3202100101700001");
    EXPECT_EQ(f->txt_namasaksi1->text(), "BAPAK TUA");
    EXPECT_EQ(f->txt_namasaksi2->text(), "KEEP");
    EXPECT_EQ(f->txt_pelapor->text(), "SITI ISTRI");
    forms::find<Frm_cari>()->unload();

    // The deceased: the typed NIK is replaced by the prefix, then looked up by number.
    f->txt_KTP->setText("3202104505750002");
    f->CAri_Click();
    EXPECT_TRUE(f->isEnabled());
    EXPECT_FALSE(f->Timer1->isEnabled());
    agi::find("Kematian")->branch(chosen(0));
    EXPECT_EQ(f->TXT_NAMA->text(), "BAPAK TUA");
    EXPECT_TRUE(f->c_edit->isEnabled());
    forms::find<Frm_cari>()->unload();
    EXPECT_TRUE(f->Timer1->isEnabled());
    EXPECT_EQ(f->formState(), ui::WindowState::Normal);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

// "Keterangan kematian": the certificate is shown first and told its caller after; the death
// form stays usable, steps aside for the certificate's picker and is given back by its letter.
TEST_F(Death, KeteranganKematianOpensTheCertificateForTheDeathForm) {
    Frm_Meninggal* f = found("10");
    f->Command5->click();
    auto* c = forms::find<Frm_meninggalket>();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isVisible());
    EXPECT_EQ(c->dt_agamaTag, "mati");
    EXPECT_TRUE(f->isEnabled());
    EXPECT_TRUE(f->Timer1->isEnabled());
    EXPECT_EQ(f->TXT_NAMA->text(), "BAPAK TUA") << "the certificate reads no box of the death form";
    EXPECT_TRUE(c->TXT_NAMA->text().isEmpty());

    c->Command2->click();   // the second witness: the death form is minimised meanwhile
    EXPECT_EQ(f->formState(), ui::WindowState::Minimized);
    ASSERT_NE(forms::find<Frm_cari>(), nullptr);
    EXPECT_EQ(forms::find<Frm_cari>()->l_index->text(), "SAKSIMATI2");
    forms::find<Frm_cari>()->unload();
    c->TXT_NAMA->setText("BAPAK TUA");
    c->Command3->click();   // "Mencetak"
    ui::flushDeletedForms();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(forms::find<Frm_meninggalket>(), nullptr);
    EXPECT_EQ(f->formState(), ui::WindowState::Normal);
    EXPECT_EQ(forms::find<Frm_Meninggal>(), f);
    ASSERT_EQ(documentsOpened().size(), 1);
    EXPECT_EQ(letterLog().size(), 1u);
}

// ---------------------------------------------------------------------------------------------
// Recording and the letter

TEST_F(Death, RecordingMovesTheRowAndMakesTheLetter) {
    setSeting(Setingan::PosisiKepalaKeluarga, 5);   // nobody heads a family here
    addResident("000010", "3202100101700009", "SAME NUMBER");   // another row, number kept
    Frm_Meninggal* f = found("10");
    fillDeath(f);
    f->txt_jammati->setText("04:15");
    ASSERT_TRUE(f->Simpan->isEnabled());
    f->Simpan->click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();

    // The register: exactly the row shown left it.
    const auto pend = rows();
    ASSERT_EQ(pend.size(), 2u);
    EXPECT_EQ(at(pend[0], P::Nama), "SITI ISTRI");
    EXPECT_EQ(at(pend[1], P::Nama), "SAME NUMBER");
    const auto dead = rows(Meninggal::Table);
    ASSERT_EQ(dead.size(), 1u);
    const Row& d = dead[0];
    EXPECT_EQ(at(d, Meninggal::Kunci), "0000103202100101700001");
    EXPECT_EQ(at(d, P::NoInduk), "000010");
    EXPECT_EQ(at(d, P::Nama), "BAPAK TUA");
    EXPECT_EQ(d[P::TanggalLahir].toDate(), QDate(1966, 3, 3));
    EXPECT_EQ(at(d, P::NoPaspor), "P-1");
    EXPECT_EQ(at(d, P::FilePhoto), "foto.jpeg");
    EXPECT_EQ(d[Meninggal::TglRekam].toDate(), QDate(2026, 3, 2));
    EXPECT_EQ(at(d, Meninggal::Pencatat), "OPERATOR UJI");
    EXPECT_EQ(d[Meninggal::TanggalMeninggal].toDate(), QDate(2026, 2, 28));
    EXPECT_EQ(at(d, Meninggal::TempatMeninggal), "RUMAH");
    EXPECT_EQ(at(d, Meninggal::SebabMeninggal), "TUA");
    EXPECT_EQ(at(d, Meninggal::JamMeninggal), "04:15");
    EXPECT_EQ(at(d, Meninggal::Pelapor), "SITI ISTRI");
    EXPECT_EQ(at(d, Meninggal::HubunganPelapor), "ISTRI");
    EXPECT_EQ(at(d, Meninggal::Penentu), "DOKTER");
    EXPECT_EQ(at(d, Meninggal::Penguburan), "DIKUBUR");

    const auto wit = saksi->select(QString::fromUtf8(SaksiMati::Table));
    ASSERT_EQ(wit.size(), 1u);
    EXPECT_EQ(at(wit[0], SaksiMati::NoInduk), "000010");
    EXPECT_EQ(at(wit[0], SaksiMati::NamaPelapor), "Siti Istri");
    EXPECT_EQ(at(wit[0], SaksiMati::HubunganPelapor), "ISTRI");
    EXPECT_EQ(at(wit[0], SaksiMati::NamaSaksi1), "Saksi Satu");
    EXPECT_EQ(at(wit[0], SaksiMati::NamaSaksi2), "");

    const auto data = log->select(QString::fromUtf8(LogData::Table));
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(at(data[0], LogData::Pengenal), "0000103202100101700001");
    EXPECT_EQ(at(data[0], LogData::Uraian), "Pengurangan data, meninggalnya BAPAK TUA RT003/001 Dukuh KRAJAN");
    EXPECT_EQ(counter(), 8);
    const auto ll = letterLog();
    ASSERT_EQ(ll.size(), 1u);
    EXPECT_EQ(at(ll[0], LogSurat::Nomor), "8");
    EXPECT_EQ(at(ll[0], LogSurat::Uraian), "Surat Kematian BAPAK TUA");
    EXPECT_EQ(at(ll[0], LogSurat::Kelompok), "2");

    const Row mr = matiRecord();
    EXPECT_EQ(at(mr, 6), "8");
    EXPECT_EQ(at(mr, 7), " 02 Maret 2026");
    EXPECT_EQ(at(mr, 9), "03 Maret 1966");
    EXPECT_EQ(at(mr, 15), "JL. MAWAR Dukuh KRAJAN RT003 RW001");
    EXPECT_EQ(at(mr, 18), "03");
    EXPECT_EQ(at(mr, 19), "2026");
    EXPECT_EQ(at(mr, 24), "60");     // the day before the 60th birthday counts as 60
    EXPECT_EQ(at(mr, 44), "60");
    EXPECT_EQ(at(mr, 26), "2");
    EXPECT_EQ(at(mr, 32), "");       // nobody holds the head's position 5
    EXPECT_EQ(at(mr, 34), "Sabtu");
    EXPECT_EQ(at(mr, 35), "28 Februari 2026");
    EXPECT_EQ(at(mr, 49), "05-05-1975 Umur 51th");
    EXPECT_EQ(at(mr, 41), at(mr, 47));
    EXPECT_EQ(at(mr, 70), "474.3");

    // The letter opened; the form cleared for the next death.
    const QStringList docs = documentsOpened();
    ASSERT_EQ(docs.size(), 1);
    office::Letter letter;
    ASSERT_TRUE(letter.open(docs[0]));
    const QString text = letter.text();
    for (const char* part : {"474.3/8/512.71/03/2026", "BAPAK TUA", "Sabtu, 28 Februari 2026", "Saksi Satu"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
    EXPECT_NE(forms::find<Frm_Meninggal>(), nullptr);
    EXPECT_EQ(f->TXT_NAMA->text(), "");
    EXPECT_FALSE(f->c_edit->isEnabled());
    EXPECT_EQ(ui::keyTarget(), f->txt_KTP);
    EXPECT_EQ(forms::find<Menu_Utama>()->formState(), ui::WindowState::Minimized);

    // "Cetak Ulang": a blank-letter row, nothing else written.
    f->Timer1_Timer();
    ASSERT_TRUE(f->Command9->isEnabled());
    f->Command9->click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    ASSERT_EQ(letterLog().size(), 2u);
    EXPECT_EQ(at(letterLog()[1], LogSurat::Nomor), QString::fromUtf8("\u00ee\u00ee\u00ee"));
    EXPECT_EQ(at(letterLog()[1], LogSurat::Uraian), "Cetak Blanko Surat Kematian ");
    EXPECT_EQ(at(letterLog()[1], LogSurat::Kelompok), "2a");
    EXPECT_EQ(counter(), 8);
    EXPECT_EQ(at(matiRecord(), 6), "8");
    EXPECT_EQ(documentsOpened().size(), 2);
}

// Two deaths recorded at once: the death form of another program commits between this one's
// commit and its letter. Each letter prints the deceased and the number its own save wrote.
TEST_F(Death, EachLetterPrintsWhatItsOwnSaveWrote) {
    setSeting(Setingan::PosisiKepalaKeluarga, 5);   // nobody heads a family here
    Frm_Meninggal* a = found("10");
    fillDeath(a);
    QPointer<Frm_Meninggal> b = new Frm_Meninggal();
    b->l_kode->setText(QStringLiteral("OK"));   // past its own gate
    b->show();
    b->activate();
    b->txt_Induk->setText("11");
    b->Proses();
    fillDeath(b);
    ASSERT_EQ(b->TXT_NAMA->text(), "SITI ISTRI");
    support::AtLetter between([&] { return counter() == 8; }, [&] { b->Simpan_Click(); });
    a->Simpan_Click();
    ASSERT_TRUE(between.ran());
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();

    const QStringList letters = lettersOpened();   // the other program's came first
    ASSERT_EQ(letters.size(), 2);
    EXPECT_TRUE(letterHas(letters[1], {"BAPAK TUA", "474.3/8/512.71/03/2026"}, {"SITI ISTRI"}));
    EXPECT_TRUE(letterHas(letters[0], {"SITI ISTRI", "474.3/9/512.71/03/2026"}));
    if (b) b->unload();
}

TEST_F(Death, TheLetterWritesEveryFieldItsTemplateAsks) {
    setSeting(Setingan::PosisiKepalaKeluarga, 5);   // nobody heads a family here
    Frm_Meninggal* f = found("10");
    fillDeath(f);
    f->txt_jammati->setText("04:15");
    f->Simpan->click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    auto mati = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Mati)));
    EXPECT_EQ(templatefields::missing(templatefields::asked("2007022133.des"), templatefields::written(*mati)), "");
}

// A commit that failed past its point (the rows are in the files): told as perhaps recorded, in
// its own words, with no letter and the form as it was for the clerk to look.
TEST_F(Death, ACommitPastItsPointIsToldAsPerhapsRecorded) {
    setSeting(Setingan::PosisiKepalaKeluarga, 5);   // nobody heads a family here
    Frm_Meninggal* f = found("10");
    fillDeath(f);
    f->txt_jammati->setText("04:15");
    FailingWrites disk;
    disk.failFolderSyncAfterCommit();
    f->Simpan->click();
    ASSERT_TRUE(disk.failed());
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().text,
              db::CommitUnknown(QStringLiteral("disk gagal menulisnya")).message() + letternumber::mayBeTaken(counter()));
    EXPECT_EQ(rows(Meninggal::Table).size(), 1u) << "the death is in the register";
    EXPECT_TRUE(lettersOpened().isEmpty());
    EXPECT_EQ(f->txt_Induk->text(), "000010") << "the form as it was";
}

// A death recorded whose letter the disk refuses (full once the save has committed): the clerk
// reads that the death is recorded and how its letter is made; the form keeps the deceased with
// "Cetak Ulang" usable and Simpan off (no second recording), and "Cetak Ulang" makes the letter of
// this death from what its save wrote, whatever the merge file holds since, then clears the form
// as a save does. Before, the letter's refusal was told alone and the form cleared.
TEST_F(Death, ALetterTheDiskRefusesLeavesTheDeathRecordedAndCetakUlangToMakeIt) {
    setSeting(Setingan::PosisiKepalaKeluarga, 5);   // nobody heads a family here
    Frm_Meninggal* f = found("10");
    fillDeath(f);
    {
        std::unique_ptr<FileSizeLimit> full;
        support::AtLetter atLetter([&] { return counter() == 8; },
                                   [&] { full = std::make_unique<FileSizeLimit>(512); });
        f->Simpan->click();
        ASSERT_TRUE(atLetter.ran());
    }
    EXPECT_EQ(rows(Meninggal::Table).size(), 1u) << "the death is recorded";
    EXPECT_EQ(counter(), 8);
    EXPECT_TRUE(lettersOpened().isEmpty());
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    const QString told = boxes->last().text;
    EXPECT_TRUE(told.startsWith("Surat tidak dapat ditulis ke ")) << told.toStdString();
    EXPECT_TRUE(told.endsWith(": disk penuh.\r\nKematian BAPAK TUA sudah tercatat; suratnya dapat dibuat lagi dengan "
                              "Cetak Ulang pada form kematian."))
        << told.toStdString();

    EXPECT_EQ(f->TXT_NAMA->text(), "BAPAK TUA") << "the form keeps the deceased";
    f->Timer1_Timer();
    EXPECT_TRUE(f->Command9->isEnabled());
    EXPECT_FALSE(f->Simpan->isEnabled());

    // Another program's death letter writes the merge file meanwhile.
    db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Mati)))
        ->update(QString::fromUtf8(OfficeAddressList::Table), {}, {{8, QStringLiteral("ORANG LAIN")}});
    boxes->clear();
    f->Command9->click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    const QStringList letters = lettersOpened();
    ASSERT_EQ(letters.size(), 1);
    EXPECT_TRUE(letterHas(letters[0], {"BAPAK TUA", "474.3/8/512.71/03/2026"}, {"ORANG LAIN"}));
    EXPECT_EQ(counter(), 8) << "no number taken again";
    EXPECT_EQ(rows(Meninggal::Table).size(), 1u);
    EXPECT_EQ(f->TXT_NAMA->text(), "") << "cleared for the next death";
    f->Timer1_Timer();
    EXPECT_TRUE(f->Command9->isEnabled());
}

// A template damaged after the save checked it (another program replacing it while the save
// ran): the death is recorded with its number; the clerk reads the damaged file, that the death
// is recorded and how its letter is made, as for a letter the disk refuses; "Cetak Ulang" makes
// it from what the save wrote once the template is whole again. Before, the damaged file was told
// alone.
TEST_F(Death, ATemplateDamagedAfterItsCheckLeavesTheDeathRecordedAndCetakUlangToMakeIt) {
    setSeting(Setingan::PosisiKepalaKeluarga, 5);   // nobody heads a family here
    Frm_Meninggal* f = found("10");
    fillDeath(f);
    const QString templ = office->path("2007022133.des");
    // The save makes its merge file afresh: its copy in place is a step between the check and
    // the letter.
    QFile::remove(sys::mapPath(QString::fromUtf8(dbfile::Mati)));
    bool damaged = false;
    sys::setStepHook([&](const char* step) {
        if (damaged || std::string_view(step) != "copy in place") return;
        damaged = true;
        QFile t(templ);
        if (t.open(QIODevice::WriteOnly | QIODevice::Truncate)) t.write("bukan dokumen");
    });
    boxes->clear();
    f->Simpan->click();
    sys::setStepHook({});
    ASSERT_TRUE(damaged);
    EXPECT_EQ(rows(Meninggal::Table).size(), 1u) << "the death is recorded";
    EXPECT_EQ(counter(), 8);
    EXPECT_TRUE(lettersOpened().isEmpty());
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    const QString told = boxes->last().text;
    EXPECT_EQ(boxes->last().title, "Berkas data");
    EXPECT_TRUE(told.startsWith("Berkas 2007022133.des rusak atau versi lama: ")) << told.toStdString();
    EXPECT_TRUE(told.endsWith("\r\nKematian BAPAK TUA sudah tercatat; suratnya dapat dibuat lagi dengan Cetak Ulang "
                              "pada form kematian."))
        << told.toStdString();
    EXPECT_EQ(f->TXT_NAMA->text(), "BAPAK TUA") << "the form keeps the deceased";
    f->Timer1_Timer();
    EXPECT_TRUE(f->Command9->isEnabled());
    EXPECT_FALSE(f->Simpan->isEnabled());

    ASSERT_TRUE(QFile::remove(templ));
    ASSERT_TRUE(QFile::copy(TempOffice::templateOffice() + "/program/2007022133.des", templ));
    boxes->clear();
    f->Command9->click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    const QStringList letters = lettersOpened();
    ASSERT_EQ(letters.size(), 1);
    EXPECT_TRUE(letterHas(letters[0], {"BAPAK TUA", "474.3/8/512.71/03/2026"}));
    EXPECT_EQ(counter(), 8) << "no number taken again";
    EXPECT_EQ(f->TXT_NAMA->text(), "") << "cleared for the next death";
}

TEST_F(Death, AgesCountCalendarYears) {
    setSeting(Setingan::PosisiKepalaKeluarga, 5);
    addResident("000020", "3202103112990001", "BAYI", {{P::TanggalLahir, QDate(2025, 12, 31)}});
    Frm_Meninggal* f = found("20");
    fillDeath(f);
    f->txt_tglmati->setValue(QDate(2026, 1, 1));
    f->txt_tgllap->setText("tidak tahu");
    f->Timer1_Timer();
    f->Simpan->click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    const Row mr = matiRecord();
    EXPECT_EQ(at(mr, 24), "1");
    EXPECT_EQ(at(mr, 49), "");      // no readable birth date: no age
    EXPECT_EQ(at(mr, 16), "");
}

TEST_F(Death, HeadOfFamilyOpensTheFamilyCard) {
    standInKK();
    Frm_Meninggal* f = found("10");   // position 0, the head's code
    fillDeath(f);
    f->Simpan->click();
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().title, "Penentuan Kepala Keluarga Baru");
    EXPECT_TRUE(boxes->last().text.startsWith("Pilihlah siapa yang mewakili sebagai Kepala Keluarga?\r\n"));
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<Frm_Meninggal>(), nullptr);
    ASSERT_NE(kk(), nullptr);
    EXPECT_EQ(kk()->calls, QStringList{"3202000000000009|Noadm|shown"});
    // The deceased head names himself in the letter.
    EXPECT_EQ(at(matiRecord(), 32), "BAPAK TUA");
    EXPECT_EQ(rows(Meninggal::Table).size(), 1u);
}

TEST_F(Death, AnEmptyPositionIsNoHead) {
    standInKK();
    addResident("000030", "3202100101800003", "TANPA POSISI", {{P::NoKK, "KK30"}});
    Frm_Meninggal* f = found("30");
    fillDeath(f);
    f->Simpan->click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_NE(forms::find<Frm_Meninggal>(), nullptr);
    EXPECT_EQ(kk(), nullptr);
    EXPECT_EQ(at(matiRecord(), 32), "");
}

// The time of death is free text: typing replaces the proposed time, and what the clerk typed
// is stored and printed as it stands, a time of day or not.
TEST_F(Death, TimeOfDeathIsKeptAsTyped) {
    setSeting(Setingan::PosisiKepalaKeluarga, 5);   // nobody heads a family here
    Frm_Meninggal* f = found("10");
    fillDeath(f);
    f->txt_jammati->setText("09:30:15");   // as the form proposes it
    press(f->txt_tglmati, Qt::Key_Return);
    ASSERT_EQ(ui::keyTarget(), f->txt_jammati);
    ui::typeText("kira-kira 4.15 WIB");
    EXPECT_EQ(f->txt_jammati->text(), "kira-kira 4.15 WIB");
    f->txt_jammati->setText(" 25:00 sore");   // nothing checks the form of the time
    boxes->clear();
    f->Simpan_Click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    const auto dead = rows(Meninggal::Table);
    ASSERT_EQ(dead.size(), 1u);
    EXPECT_EQ(at(dead[0], Meninggal::JamMeninggal), " 25:00 sore");
    EXPECT_EQ(at(matiRecord(), 36), " 25:00 sore");
}

TEST_F(Death, RefusalsAndFailuresWriteNothing) {
    struct Case {
        const char* what;
        std::function<void(Death&, Frm_Meninggal*)> prepare;
        const char* message;
        bool whole = true;   // the message as a whole, else its beginning
    };
    const Case cases[] = {
        {"restricted role", [](Death&, Frm_Meninggal*) { forms::get<Menu_Utama>()->L_SETAKTIVE = "PENDUDUK"; },
         "Maaf, perubahan data tidak kami izinkan"},
        {"no search basis", [](Death&, Frm_Meninggal* f) { f->txt_Induk->clear(); f->txt_KTP->setText("320210"); },
         "Dasar Pencarian data belum ditemukan"},
        {"nobody loaded", [](Death&, Frm_Meninggal* f) { f->txt_Induk->setText("77"); f->Proses(); },
         "Dasar Pencarian data belum ditemukan"},
        {"no template", [](Death& t, Frm_Meninggal*) { QFile::remove(t.folder().path("2007022133.des")); },
         "Pendukung Lampiran A-3 belum ketemu"},
        // Checked as the letter reads it: no number for a letter that cannot be made.
        {"damaged template",
         [](Death& t, Frm_Meninggal*) {
             QFile f(t.folder().path("2007022133.des"));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write("bukan dokumen");
         },
         "Berkas 2007022133.des rusak atau versi lama: ", false},
        {"row gone", [](Death& t, Frm_Meninggal*) {
             t.pdd->remove(QString::fromUtf8(Penduduk::Table), db::Criteria::eq(Penduduk::NoInduk, "000010"));
         }, nullptr},
        {"time too long", [](Death&, Frm_Meninggal* f) { f->txt_jammati->setText(QString(30, '9')); },
         "Maaf, data kematian tidak tersimpan:\r\nIsian \"Jam Meninggal\" terlalu panjang: 30 karakter, paling banyak 20."},
        {"witness table lost", [](Death& t, Frm_Meninggal*) { t.saksi->dropTable(QString::fromUtf8(SaksiMati::Table)); },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Frm_Meninggal* f = found("10");
        fillDeath(f);
        c.prepare(*this, f);
        boxes->clear();
        f->Simpan_Click();
        ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
        if (c.message && c.whole) EXPECT_EQ(boxes->last().text, c.message);
        else if (c.message) EXPECT_TRUE(boxes->last().text.startsWith(c.message)) << boxes->last().text.toStdString();
        else EXPECT_TRUE(boxes->last().text.startsWith("Maaf, data kematian tidak tersimpan:\r\n")) << boxes->last().text.toStdString();
        EXPECT_TRUE(rows(Meninggal::Table).empty());
        EXPECT_TRUE(log->select(QString::fromUtf8(LogData::Table)).empty());
        EXPECT_TRUE(letterLog().empty());
        EXPECT_EQ(counter(), 7);
        EXPECT_TRUE(documentsOpened().isEmpty());
        EXPECT_FALSE(f->txt_pelapor->text().isEmpty());
        if (saksi->hasTable(QString::fromUtf8(SaksiMati::Table)))
            EXPECT_TRUE(saksi->select(QString::fromUtf8(SaksiMati::Table)).empty());
        else
            saksi->createTable(layouts::saksiMati());
        if (QString(c.what) != "row gone") {
            EXPECT_EQ(rows().size(), 2u);
        }
        forms::unloadAll();
        ui::flushDeletedForms();
        forms::get<Menu_Utama>()->L_SETAKTIVE = "SEMUA";
        QFile::remove(office->path("2007022133.des"));
        QFile::copy(TempOffice::templateOffice() + "/program/2007022133.des", office->path("2007022133.des"));
        if (rows().size() < 2)
            addResident("000010", "3202100101700001", "BAPAK TUA", {{P::NoKK, "3202000000000009"}, {P::PosisiDalamKK, 0}});
    }
}

TEST_F(Death, TheMonthlyReportCountsTheDeathAndStaysBalanced) {
    setSeting(Setingan::PosisiKepalaKeluarga, 5);   // nobody heads a family here
    Frm_Meninggal* f = found("10");
    fillDeath(f);
    // Counted as the entry stands, just before the save.
    events_test::MonthlyBalance month(*pdd, QDate(2026, 3, 2));
    f->Simpan->click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    month.expectSaved(1, 1);
}

}  // namespace

#include "death_test.moc"
