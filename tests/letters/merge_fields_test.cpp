// Every merge field a letter template asks for is written by the letter's producer: each «Fn»
// of the template sources in data/templates must be a field of the merge record that the
// producer sets (an empty value counts as written). A field nobody writes would print empty,
// or whatever the record held before, in every letter of that template.

#include "letters_fixture.h"

#include <QPlainTextEdit>
#include <functional>

#include "letters/Frm_data.h"
#include "letters/frm_datacerai.h"
#include "letters/LetterMenu.h"
#include "support/TemplateFields.h"

namespace letters_test {
namespace {

class MergeFields : public LetterTest {};

TEST_F(MergeFields, EachResidentLetterOfTheDialogWritesEveryFieldItsTemplateAsks) {
    struct Row { const char* item; const char* templ; };
    const Row table[] = {
        {"sur2", "2007022101.des"},     {"sur4", "2007022104.des"},     {"skp_st", "2007022107.des"},
        {"sur1013", "2007022113.des"},  {"sur1036", "2007022138.des"},  {"sktm_st", "2007022109.des"},
        {"skj_st", "2007022108.des"},   {"sur1014", "2007022114.des"},  {"SKPK_st", "2007022106.des"},
        {"sur1035b", "2007022136.des"}, {"si_st", "2007022110.des"},    {"sur3", "2007022100.des"},
        {"sur1011", "2007022111.des"},  {"sur1012", "2007022112.des"},  {"sur1039", "2007022139.des"},
    };
    EXPECT_EQ(std::size(table), lettermenu::dialogEntries().size()) << "every dialog letter in the table";
    for (const Row& r : table) {
        SCOPED_TRACE(r.item);
        // A record full of what an earlier letter left: nothing of it may be printed.
        ket->remove(QString::fromUtf8(OfficeAddressList::Table), {});
        Frm_IsiPenduduk* f = shown();
        f->txt_alamatbpk->setText(QStringLiteral("KRAJAN"));   // the birth letter asks otherwise
        f->txt_alamatibu->setText(QStringLiteral("KRAJAN"));
        Frm_data* d = lettermenu::open(*f, QString::fromLatin1(r.item));
        ASSERT_NE(d, nullptr);
        d->activate();
        d->txt_keperluan->setPlainText(QStringLiteral("Keperluan"));
        d->txt_catatan->setPlainText(QStringLiteral("Catatan"));
        int i = 0;
        for (QLineEdit* row : {d->tpas1, d->tpas2, d->tpas3, d->tpas4, d->tpas5, d->tpas6})
            row->setText(QStringLiteral("isian %1").arg(++i));
        boxes->clear();
        if (QString::fromLatin1(r.item) == "sur1039") boxes->pushText(QStringLiteral("Sabtu, 14 Maret 2026"));
        d->Command1_Click();
        ASSERT_FALSE(opened().empty()) << boxes->describe().toStdString();
        const std::set<int> asked = templatefields::asked(QString::fromLatin1(r.templ));
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(templatefields::missing(asked, templatefields::written(*ket)), QString()) << r.templ;
        forms::unloadAll();
        ui::flushDeletedForms();
    }
}

TEST_F(MergeFields, TheLettersWithoutTheDialogWriteEveryFieldTheirTemplateAsks) {
    struct Row { const char* what; const char* templ; std::function<void(Frm_IsiPenduduk*)> make; };
    const Row table[] = {
        {"wali hakim", "2007022137.des", [](Frm_IsiPenduduk* f) { f->sur1035a_Click(); }},
        {"cerai", "20090515001.des", [](Frm_IsiPenduduk* f) {
             frm_datacerai::sur5001_Click(*f);
             auto* c = forms::find<frm_datacerai>();
             ASSERT_NE(c, nullptr);
             c->txt_nama2->setText(QStringLiteral("SITI AMINAH"));
             c->TXT_NIK2->setText(QStringLiteral("3202104101870002"));
             c->Text1->setText(QStringLiteral("Sering bertengkar"));
             c->Command1_Click();
         }},
    };
    for (const Row& r : table) {
        SCOPED_TRACE(r.what);
        ket->remove(QString::fromUtf8(OfficeAddressList::Table), {});
        office->launcher().starts.clear();
        r.make(shown());
        ASSERT_FALSE(opened().empty()) << boxes->describe().toStdString();
        EXPECT_EQ(templatefields::missing(templatefields::asked(QString::fromLatin1(r.templ)), templatefields::written(*ket)), QString()) << r.templ;
        forms::unloadAll();
        ui::flushDeletedForms();
    }
}

// Where each letter template's fields are checked against what its producer writes; a new
// template with merge fields needs its check too.
TEST(TemplateFieldChecks, EveryTemplateWithMergeFieldsIsChecked) {
    const QStringList checked = {
        // the dialog letters and the two without it (this file)
        "2007022100.des", "2007022101.des", "2007022104.des", "2007022106.des", "2007022107.des",
        "2007022108.des", "2007022109.des", "2007022110.des", "2007022111.des", "2007022112.des",
        "2007022113.des", "2007022114.des", "2007022136.des", "2007022137.des", "2007022138.des",
        "2007022139.des", "20090515001.des",
        "2007022103.des", "2007022135.des",   // model N, death certificate: death_marriage_test
        "2007022105.des",                     // travel: travel_test
        "2007022120.des", "2007022121.des",   // departures: events depart_save_test
        "2007022131.des", "2007022133.des", "2009071001.des",   // birth, death, stillbirth: events
        "20091020001.des",                    // identity-card blank: family ktp_test
        "Kwitansi Kasdesa.doc",               // cash receipt: books receipt_test
        "LapBlnPenduduk.doc",                 // monthly covering letter: reports monthly_form_test
    };
    QStringList unchecked;
    for (const QString& t : templatefields::withFields())
        if (!checked.contains(t)) unchecked << t;
    EXPECT_EQ(unchecked.join(u' '), QString());
    EXPECT_GE(templatefields::withFields().size(), checked.size());
}

}  // namespace
}  // namespace letters_test
