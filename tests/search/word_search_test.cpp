// The word search "Cari Kata": prefix and anywhere searches into show.mdb, the rows they append,
// the windows after a run, and a missing result database.
#include "search_office.h"

#include <QElapsedTimer>
#include <QProgressBar>

#include <algorithm>

namespace searchtest {
namespace {

class WordSearch : public SearchOffice {
protected:
    void SetUp() override {
        SearchOffice::SetUp();
        show = office->open(QString::fromLatin1(dbfile::Show));
        addResident({{P::NoInduk, "000001"}, {P::Nama, "SRI WAHYUNI"}, {P::KTP, "3302150000000001"},
                     {P::TanggalLahir, QDate(1980, 3, 10)}, {P::TandaCek, "V"},
                     {P::AnakYangKe, 3}});
        addResident({{P::NoInduk, "000002"}, {P::Nama, "Sriyani"}});
        addResident({{P::NoInduk, "000003"}, {P::Nama, "ASRI"}});
        addResident({{P::NoInduk, "000004"}, {P::Nama, "SRI"}});
        addResident({{P::NoInduk, "000005"}, {P::Nama, "ANA"}});
        addResident({{P::NoInduk, "000006"}});   // no name
        addResident({{P::NoInduk, "000007"}, {P::Nama, ""}});
        Frm_cari::setBrowserOpener([this](const QString* mode) {
            ++browserShown;
            browserMode = mode ? *mode : QStringLiteral("<unchanged>");
        });
    }
    void TearDown() override {
        show.reset();
        SearchOffice::TearDown();
    }

    // Runs the word search for a text with an answer to its question.
    Frm_cari* run(const QString& typed, ui::Answer answer, const QString& mode = {}) {
        Frm_cari* f = openCari(mode);
        f->Txt_cari->setText(typed);
        boxes->push(answer);
        f->Command3->click();
        return f;
    }

    QStringList hits() const {
        QStringList out;
        for (const auto& row : show->select(QString::fromLatin1(TemplatePenduduk::Table)))
            out << db::asText(row[P::NoInduk]);
        return out;
    }

    db::DatabasePtr show;
    int browserShown = 0;
    QString browserMode;
};

TEST_F(WordSearch, QuestionOfTheRun) {
    run(QStringLiteral("sri"), ui::Answer::Cancel);
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Apakah ingin melihat kata depannya saja?");
    EXPECT_EQ(boxes->last().buttons, ui::YesNoCancel);
    EXPECT_EQ(boxes->last().icon, ui::Information);
    EXPECT_EQ(boxes->last().title, "");
    // Cancel: nothing appended, the window stays, no browser.
    EXPECT_TRUE(hits().isEmpty());
    EXPECT_EQ(browserShown, 0);
    EXPECT_NE(forms::find<Frm_cari>(), nullptr);
}

TEST_F(WordSearch, PrefixSearch) {
    const struct { const char* typed; QStringList induk; } cases[] = {
        {"sri", {"000001", "000002", "000004"}},
        {"SRI ", {"000004"}},   // a trailing blank: only the three letters themselves
        {"asr", {"000003"}},
        {"", {"000001", "000002", "000003", "000004", "000005", "000007"}},  // empty texts too
    };
    for (const auto& c : cases) {
        show->remove(QString::fromLatin1(TemplatePenduduk::Table), {});
        browserShown = 0;
        run(QString::fromUtf8(c.typed), ui::Answer::Yes, QStringLiteral("DPT"));
        EXPECT_EQ(hits(), c.induk) << c.typed;
        // The search window closes; the browser gets the picker mode.
        ui::flushDeletedForms();
        EXPECT_EQ(forms::find<Frm_cari>(), nullptr) << c.typed;
        EXPECT_EQ(browserShown, 1) << c.typed;
        EXPECT_EQ(browserMode, "DPT") << c.typed;
    }
}

// Letters beyond ASCII compare in either case, as the plain ones do.
TEST_F(WordSearch, AccentedLettersMatchInEitherCase) {
    addResident({{P::NoInduk, "000008"}, {P::Nama, QString::fromUtf8("ÉMILE")}});
    addResident({{P::NoInduk, "000009"}, {P::Nama, QString::fromUtf8("émile")}});
    run(QString::fromUtf8("Émi"), ui::Answer::Yes);
    EXPECT_EQ(hits(), QStringList({"000008", "000009"}));
}

TEST_F(WordSearch, TheResultRowCopiesEveryFieldUnchanged) {
    run(QStringLiteral("sri w"), ui::Answer::Yes);
    const auto rows = show->select(QString::fromLatin1(TemplatePenduduk::Table));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(db::asText(rows[0][P::KodeRekam]), "000001");
    EXPECT_EQ(db::asText(rows[0][P::KTP]), "3302150000000001");
    EXPECT_EQ(rows[0][P::TanggalLahir].toDate(), QDate(1980, 3, 10));
    EXPECT_EQ(db::asText(rows[0][P::TandaCek]), "V");
    EXPECT_TRUE(rows[0][P::Alamat].isNull());
    EXPECT_EQ(int(rows[0].size()), 57);
}

TEST_F(WordSearch, AnywhereSearchTriesEveryStartPosition) {
    Frm_cari* f = run(QStringLiteral("A"), ui::Answer::No, QStringLiteral("Pindah"));
    // Longest name "SRI WAHYUNI" (11): eleven passes; ANA hits in passes 1 and 3, Sriyani in
    // pass 5 and SRI WAHYUNI in pass 6.
    EXPECT_EQ(hits(), (QStringList{"000003", "000005", "000005", "000002", "000001"}));
    EXPECT_EQ(f->ProgressBar2->value(), 100);
    // The search window stays open behind the browser.
    EXPECT_EQ(forms::find<Frm_cari>(), f);
    EXPECT_EQ(browserShown, 1);
    EXPECT_EQ(browserMode, "Pindah");
}

// The register is only read by the search: another program writing it while the passes run
// (on a connection of its own, with the usual busy timeout) succeeds at once, and its row is
// in the register afterwards.
TEST_F(WordSearch, AnotherProgramWritesTheRegisterWhileTheSearchRuns) {
    Frm_cari* f = openCari(QStringLiteral("Pindah"));
    QStringList failures;
    int writes = 0;
    QObject::connect(f->ProgressBar2, &QProgressBar::valueChanged, f, [&](int) {
        if (writes > 0) return;
        ++writes;
        try {
            auto other = db::Database::open(office->path(QString::fromLatin1(dbfile::Penduduk)));
            QElapsedTimer took;
            took.start();
            std::vector<QVariant> row(P::FieldCount);
            row[P::KodeRekam] = row[P::NoInduk] = QStringLiteral("000099");
            row[P::Nama] = QStringLiteral("LAIN");
            other->insert(QString::fromLatin1(P::Table), row);
            if (took.elapsed() > 1000) failures << QStringLiteral("waited %1 ms").arg(took.elapsed());
        } catch (const db::Error& e) {
            failures << e.message();
        }
    });
    f->Txt_cari->setText(QStringLiteral("A"));
    boxes->push(ui::Answer::No);
    f->Command3->click();
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(penduduk->count(QString::fromLatin1(P::Table), db::Criteria::eq(P::NoInduk, "000099")), 1);
    // The passes after the write see the new row ("LAIN" holds an A at position 2).
    EXPECT_EQ(hits(), (QStringList{"000003", "000005", "000099", "000005", "000002", "000001"}));
    EXPECT_EQ(browserShown, 1);
}

// Many hits are read in blocks: every one of them reaches the result table, in register order.
TEST_F(WordSearch, AllHitsOfALargeRegisterAreCopied) {
    {
        db::Transaction tx(*penduduk);
        for (int i = 0; i < 2500; ++i) {
            std::vector<QVariant> row(P::FieldCount);
            row[P::KodeRekam] = row[P::NoInduk] = QStringLiteral("%1").arg(100000 + i);
            row[P::Nama] = QStringLiteral("BUDI %1").arg(i);
            penduduk->insert(QString::fromLatin1(P::Table), row);
        }
        tx.commit();
    }
    run(QStringLiteral("budi"), ui::Answer::Yes);
    const QStringList found = hits();
    ASSERT_EQ(found.size(), 2500);
    EXPECT_EQ(found.front(), "100000");
    EXPECT_EQ(found.back(), "102499");
    EXPECT_TRUE(std::is_sorted(found.begin(), found.end()));
}

TEST_F(WordSearch, AnywhereSearchWithAnEmptyBoxAppendsNothing) {
    run(QString(), ui::Answer::No, QStringLiteral("Pindah"));
    EXPECT_TRUE(hits().isEmpty());
    EXPECT_EQ(browserShown, 1);
    EXPECT_EQ(browserMode, "<unchanged>");
}

TEST_F(WordSearch, RunsAccumulateUntilTheBrowserEmptiesTheTable) {
    run(QStringLiteral("ana"), ui::Answer::No);
    run(QStringLiteral("ana"), ui::Answer::No);
    EXPECT_EQ(hits(), (QStringList{"000005", "000005"}));
}

TEST_F(WordSearch, AMissingResultDatabaseIsReported) {
    show.reset();
    ASSERT_TRUE(QFile::remove(office->path(QString::fromLatin1(dbfile::Show))));
    Frm_cari* f = openCari();
    f->Txt_cari->setText(QStringLiteral("sri"));
    f->Command3->click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_TRUE(boxes->last().text.contains("show.mdb")) << boxes->last().text.toStdString();
    EXPECT_EQ(boxes->last().icon, ui::Critical);
    EXPECT_EQ(browserShown, 0);
    EXPECT_EQ(forms::find<Frm_cari>(), f);
}

// A result database without its table: the run is reported as failed, not as "no hits".
TEST_F(WordSearch, AResultTableThatCannotBeWrittenIsReported) {
    show->dropTable(QString::fromLatin1(TemplatePenduduk::Table));
    Frm_cari* f = run(QStringLiteral("sri"), ui::Answer::Yes, QStringLiteral("DPT"));
    ASSERT_EQ(boxes->boxes.size(), 2u) << boxes->describe().toStdString();
    EXPECT_TRUE(boxes->last().text.startsWith("Pencarian kata gagal"))
        << boxes->last().text.toStdString();
    EXPECT_EQ(boxes->last().icon, ui::Critical);
    EXPECT_EQ(browserShown, 0);
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<Frm_cari>(), f);   // the window stays for another try
}

TEST_F(WordSearch, WithoutABrowserTheRunTellsTheNumberFound) {
    Frm_cari::setBrowserOpener({});
    run(QStringLiteral("sri"), ui::Answer::Yes);
    EXPECT_EQ(boxes->last().text, "Ditemukan 3 data");
    // Nobody reads the rows after the count: the table is left empty for the next run.
    EXPECT_TRUE(hits().isEmpty());
    run(QStringLiteral("ana"), ui::Answer::No);
    EXPECT_EQ(boxes->last().text, "Ditemukan 1 data");
    EXPECT_TRUE(hits().isEmpty());
}

}  // namespace
}  // namespace searchtest
