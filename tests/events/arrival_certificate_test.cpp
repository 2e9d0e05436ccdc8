// The arrival certificate: the template of the level of the move (the base one when it is
// missing), the cells of "Keterangan Datang", the protection and the list on "F1-24".

#include "arrival_fixture.h"

#include <QFile>

#include "platform/office/Package.h"
#include "platform/office/Workbook.h"

namespace {

using arrival::ArrivalForm;

// Drives the arrival form through its certificate button or its save, then reopens the workbook
// file it wrote and compares cells, so what is tested is the saved file and not the form's memory.
// The message boxes are scripted: answers are queued before the click that uses them, and the
// boxes shown are counted afterwards. The first test changes the origin and removes templates, the
// second reads the cells of both sheets, and the third goes through the save.
class ArrivalCertificate : public ArrivalForm {
protected:
    QString v(office::Sheet* s, const char* cell) {
        // The cell name, such as "T8", is parsed by Range; its first row and column then address
        // the sheet.
        const office::Range r{QString::fromUtf8(cell)};
        return db::asText(s->value(r.row1, r.col1));
    }
    // Runs "Ke Ecxel" (answering No) and opens the workbook it showed.
    std::unique_ptr<office::Workbook> certificate(Frm_Pendatang* f) {
        // No is the answer that lets the certificate be made, and it must be queued before the
        // click, which asks at once.
        boxes->push(ui::Answer::No);
        f->Command8_Click();
        auto book = std::make_unique<office::Workbook>();
        EXPECT_FALSE(f->lastCertificate().isEmpty());
        EXPECT_TRUE(book->open(f->lastCertificate()));
        return book;
    }
};

TEST_F(ArrivalCertificate, TemplateByLevelWithTheBaseOneInItsPlace) {
    Frm_Pendatang* f = arrivalForm();
    fillArrival(f);
    struct Case {
        const char* prop;
        const char* kab;
        const char* kec;
        const char* desa;
        const char* expected;
    };
    // The widest name that changes decides the template. The third row keeps the village SUKAMAJU
    // but changes the district, and gets the Dakec file and not the Dades one. The first row, in
    // lower case, shows that case does not count.
    const Case cases[] = {
        {"jawa barat", "sukabumi", "cireunghas", "sukamaju", "Lembra201005D1des.DLL"},
        {"JAWA BARAT", "SUKABUMI", "CIREUNGHAS", "LAIN", "Lembra201005Dades.DLL"},
        {"JAWA BARAT", "SUKABUMI", "LAIN", "SUKAMAJU", "Lembra201005Dakec.DLL"},
        {"JAWA BARAT", "CIANJUR", "PACET", "CIPANAS", "Lembra201005Dakab.DLL"},
        {"", "", "", "CIPANAS", "Lembra201005Dapro.DLL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        f->t_prop7->setEditText(QString::fromUtf8(c.prop));
        f->t_kab7->setEditText(QString::fromUtf8(c.kab));
        f->t_kec7->setEditText(QString::fromUtf8(c.kec));
        f->t_desa7->setEditText(QString::fromUtf8(c.desa));
        EXPECT_EQ(f->certificateTemplate(), c.expected);
        auto book = certificate(f);
        ASSERT_NE(book->sheet(QStringLiteral("Keterangan Datang")), nullptr);
        // Each template names its level in its heading.
        const QString heading = v(book->sheet(QStringLiteral("Keterangan Datang")), "B1");
        EXPECT_TRUE(heading.startsWith("SURAT KETERANGAN DATANG")) << heading.toStdString();
    }
    // A level template missing: the base one. Both missing: said, nothing opened.
    f->t_prop7->setEditText(QStringLiteral("JAWA TENGAH"));
    // Only the province is set anew; the other boxes keep the last row's values, so the province
    // template is still the one wanted, and its absence forces the base one.
    QFile::remove(office->path(QStringLiteral("Lembra201005Dapro.DLL")));
    auto book = certificate(f);
    // Compared in full, unlike the prefix test in the loop: a heading that also named a level
    // would fail here.
    EXPECT_EQ(v(book->sheet(QStringLiteral("Keterangan Datang")), "B1"), "SURAT KETERANGAN DATANG");
    QFile::remove(office->path(QStringLiteral("Lembra201005D.DLL")));
    // Counted before the click, so that an unchanged number afterwards shows that no file was
    // opened.
    const size_t shown = office->launcher().starts.size();
    boxes->boxes.clear();
    boxes->push(ui::Answer::No);
    boxes->push(ui::Answer::Ok);
    f->Command8_Click();
    // The first box is the question and the second the message, so two must exist before the
    // second is read.
    ASSERT_EQ(boxes->boxes.size(), 2u);
    EXPECT_EQ(boxes->boxes[1].text, "Pendukung Lembra201005D.DLL belum ketemu");
    EXPECT_EQ(office->launcher().starts.size(), shown);
    // Without any origin the user is asked for it.
    for (QComboBox* c : {f->t_prop7, f->t_kab7, f->t_kec7, f->t_desa7}) c->setEditText(QString());
    // The base template is still gone, yet the message expected is the one about the origin: the
    // origin is checked before the template is looked for.
    boxes->boxes.clear();
    boxes->push(ui::Answer::No);
    boxes->push(ui::Answer::Ok);
    f->Command8_Click();
    ASSERT_EQ(boxes->boxes.size(), 2u);
    EXPECT_EQ(boxes->boxes[1].text, "Maaf isikan dulu Propinsi, Kabupaten, Kecamatan, Desa, Dukuh asal");
    // Yes to the question makes nothing.
    boxes->boxes.clear();
    // A single answer is enough. Origin and templates are both still missing, but Yes ends the
    // click before either is reported.
    boxes->push(ui::Answer::Yes);
    f->Command8_Click();
    EXPECT_EQ(boxes->boxes.size(), 1u);
}

TEST_F(ArrivalCertificate, CellsOfTheCertificateAndTheListOfPersons) {
    setSeting(Setingan::KodeWilayah, "3202");
    setSeting(Setingan::KodeSurat, "5");
    Frm_Pendatang* f = arrivalForm();
    fillArrival(f);
    f->txt_urutkk->setEditText(QStringLiteral("3"));
    ui::setListIndex(f->txt_posisi, 2);
    f->txt_kodepos->setText(QStringLiteral("43193"));
    f->t_rt7->setText(QStringLiteral("007"));
    // Order 1 on the card makes this resident the head of the family. The title carries its own
    // comma, so it is joined to the name without a separator.
    addResident("000090", "3202100101700090", "KEPALA", {{Penduduk::NoKK, "3202000000000077"},
                                                         {Penduduk::UrutKK, "1"},
                                                         {Penduduk::GelarBelakang, ", S.H."}});
    // The names are not in alphabetical order, so the list below shows the order of entry: ANI in
    // row 69, ADI in 70, ANA in 71.
    addFollower("000127", "3203100101900001", "ANI");
    addFollower("000128", "3203100101900002", "ADI");
    addFollower("000129", "3203100101900003", "ANA");
    auto book = certificate(f);
    office::Sheet* s = book->sheet(QStringLiteral("Keterangan Datang"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(v(s, "T8"), "32");
    EXPECT_EQ(v(s, "U8"), "021");
    EXPECT_EQ(v(s, "V8"), "3202");
    EXPECT_EQ(v(s, "W8"), "0005");
    EXPECT_EQ(v(s, "Q4"), "SUKAMAJU");
    // The weekday belongs to the date in the same row, 2 March 2026, a Monday; day, month and year
    // are written one digit a cell.
    EXPECT_EQ(v(s, "E11"), "Senin");
    EXPECT_EQ(v(s, "Q11") + v(s, "S11") + v(s, "W11") + v(s, "Y11"), "0203");
    EXPECT_EQ(v(s, "AC11") + v(s, "AE11") + v(s, "AG11") + v(s, "AI11"), "2026");
    EXPECT_EQ(v(s, "J13"), "DT/7/5/2026");
    EXPECT_EQ(v(s, "I17"), "Budi Santoso");
    // The NIK one character a cell, kept as text.
    QString nik;
    for (int c = 9; c < 9 + 16; ++c) nik += db::asText(s->value(19, c));
    EXPECT_EQ(nik, "3202100503900001");
    // asText gives the same digits for a number as for text, so the joined string cannot tell them
    // apart; the type of the cell has to be checked on its own.
    EXPECT_EQ(s->value(19, 9).typeId(), QMetaType::QString);
    EXPECT_EQ(v(s, "I21") + v(s, "O21"), "CR");   // CIANJUR, seven letters from I21 to O21
    // Day 05 and month 03 of the birth date, the same digits that stand in the NIK after its first
    // six.
    EXPECT_EQ(v(s, "K23") + v(s, "L23") + v(s, "Q23") + v(s, "R23"), "0503");
    EXPECT_EQ(v(s, "I25"), "X");
    EXPECT_EQ(v(s, "Q25"), "");
    // The head of the family from the register: order 1 of the card.
    EXPECT_EQ(v(s, "I45"), "KEPALA, S.H.");
    QString head;
    for (int c = 9; c < 9 + 16; ++c) head += db::asText(s->value(47, c));
    EXPECT_EQ(head, "3202100101700090");
    // First and last digit of the postcode 43193, whose five digits take O to S.
    EXPECT_EQ(v(s, "O62") + v(s, "S62"), "43");
    EXPECT_EQ(v(s, "AB72"), "007");
    EXPECT_EQ(v(s, "I76"), "CIPANAS");
    EXPECT_EQ(v(s, "Y97"), "H. SLAMET");
    // The persons moving in.
    office::Sheet* list = book->sheet(QStringLiteral("F1-24"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(v(list, "B68"), "3202100503900001");
    // A spreadsheet keeps 15 significant digits of a number, so a NIK of 16 stored as one would
    // lose its last digit.
    EXPECT_EQ(list->value(68, 2).typeId(), QMetaType::QString);
    EXPECT_EQ(v(list, "S68"), "Budi Santoso");
    EXPECT_EQ(v(list, "S69"), "ANI");
    EXPECT_EQ(v(list, "B71"), "3203100101900003");
    // The newcomer and three followers fill rows 68 to 71; the row after them must stay empty.
    EXPECT_EQ(v(list, "S72"), "");
    // Only the certificate sheet is protected.
    int protectedSheets = 0;
    // Reads the raw XML of every worksheet in the package and counts those with a protection
    // element.
    for (const QString& e : office::detail::zipEntries(f->lastCertificate()))
        if (e.startsWith("xl/worksheets/sheet")) {
            QByteArray xml;
            office::detail::zipRead(f->lastCertificate(), e, &xml);
            if (xml.contains("sheetProtection")) ++protectedSheets;
        }
    EXPECT_EQ(protectedSheets, 1);
}

TEST_F(ArrivalCertificate, TheSaveListsTheFollowersItWrote) {
    Frm_Pendatang* f = arrivalForm();
    fillArrival(f);
    addFollower("000127", "3203100101900001", "ANI");
    // The save puts no question, so no answer is queued and the certificate() helper, which would
    // click the button, is not used.
    f->Simpan_Click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    office::Workbook book;
    ASSERT_TRUE(book.open(f->lastCertificate()));
    EXPECT_EQ(v(book.sheet(QStringLiteral("F1-24")), "S69"), "ANI");
    // No other resident is registered as head here, so the newcomer's own name stands in the cell
    // that held KEPALA in the test above.
    EXPECT_EQ(v(book.sheet(QStringLiteral("Keterangan Datang")), "I45"), "Budi Santoso");
}

}  // namespace
