// The voter list workbook of one polling station (four layouts, "SEMUA", the notes block, the
// missing template) and the recap per polling station (runs of one station, totals, the empty
// list, the missing template), each read back from the file written.
#include <QProgressBar>

#include "common/Layouts.h"
#include "common/Voters.h"
#include "platform/office/SpreadsheetReader.h"
#include "platform/sys/Paths.h"
#include "shell/MenuTargets.h"
#include "voter_fixture.h"
#include "voters/FRM_CARITPS.h"
#include "voters/FRM_ISIPENBAR.h"
#include "voters/VoterWorkbooks.h"

namespace {

namespace P = Penduduk;
using voterform::Row;
using Sheet = std::vector<std::vector<QVariant>>;

// Fixture for the exports: rows go straight into the voter list, the window is driven with answers
// queued beforehand, and the checks read the workbook file back instead of looking into the
// export. The main menu is opened in SetUp, before a test opens any other window.
class VoterWorkbook : public voterform::VoterForm {
protected:
    void SetUp() override {
        VoterForm::SetUp();
        mainMenu();
    }
    // Builds a full-width row in which every field not given stays an invalid QVariant, so the
    // export also meets missing values. The Dpt and P indexes address the same row. The extra
    // fields are written last and would replace the key, station or sex if they named those
    // indexes.
    void voter(const QString& key, const QString& tps, const QString& sex,
               std::initializer_list<std::pair<int, QVariant>> fields = {}) {
        Row r(P::FieldCount);
        r[Dpt::Kunci] = key;
        r[Dpt::TPS] = tps;
        r[P::JenisKelamin] = sex;
        for (const auto& [f, v] : fields) r[f] = v;
        dpt->insert(QString::fromUtf8(Dpt::Table), r);
    }
    // Three voters of station 3 (key order B, A, C... by their keys) and one of station 4.
    void voters3() {
        // The rows are inserted as 3-2, 3-1, 4-1, 3-3, so sheet rows in the order 3-1, 3-2, 3-3
        // can't come from the order of insertion. Keep the keys out of order when adding voters.
        voter("3-2", "3", "P", {{Dpt::NoDaftar, "0002"}, {P::KTP, "3202100000000002"}, {P::Nama, "budi"},
                                {P::Status, "kawin"}, {P::TempatLahir, "Bogor"}, {Dpt::Umur, "40"},
                                {P::Dukuh, "Tengah"}, {P::RT, "003"}, {P::RW, "001"}});
        voter("3-1", "3", "L", {{Dpt::NoDaftar, "0001"}, {P::KTP, "3202104506900001"}, {P::Nama, "Sri"},
                                {P::GelarDepan, "Dra."}, {P::GelarBelakang, "M.Pd"}, {P::Status, "BELUM KAWIN"},
                                {P::TempatLahir, "Sukabumi"}, {P::TanggalLahir, QDate(1990, 6, 5)},
                                {Dpt::Umur, "34"}, {P::Dukuh, "Krajan"}, {P::RT, "001"}, {P::RW, "002"}});
        voter("4-1", "4", "L", {{Dpt::NoDaftar, "0001"}, {P::Nama, "EMPAT"}, {P::Status, "CERAI MATI"}});
        // The odd voter: a sex in lower case and a marital status that belongs to no counted
        // group. The totals of the notes depend on both.
        voter("3-3", "3", "l", {{Dpt::NoDaftar, "0003"}, {P::Nama, "CICI"}, {P::Status, "TIDAK TAHU"}});
    }
    FRM_CARITPS* openList() {
        // The window is created by its name, and the cast is unchecked: it holds only as long as
        // this name yields an FRM_CARITPS.
        auto* w = static_cast<FRM_CARITPS*>(menutargets::get(QStringLiteral("FRM_CARITPS")));
        w->show();
        w->activate();
        return w;
    }
    // One export with its station and the two answers; the sheet "TPS" read back.
    Sheet exportStation(FRM_CARITPS* w, const QString& typed, bool oneBirth, bool splitAddress) {
        // The answers must be queued before the click and in the order of the questions: station,
        // birth in one column, address split. Swapping the last two would select another template
        // without any error here.
        boxes->pushText(typed);
        boxes->push(oneBirth ? ui::Answer::Yes : ui::Answer::No);
        boxes->push(splitAddress ? ui::Answer::Yes : ui::Answer::No);
        w->Command1_Click();
        return read(w->lastExport, "TPS");
    }
    static Sheet read(const QString& path, const char* sheet) {
        office::SpreadsheetReader r;
        // The ASSERT macros need a function returning void, so a failed open is only recorded here
        // and the reading goes on.
        EXPECT_TRUE(r.open(path)) << path.toStdString();
        return r.readAll(QString::fromLatin1(sheet));
    }
    // Rows and columns count from 1 as in the spreadsheet, so cell(s, 16, 3) reads s[15][2]. A
    // position outside the sheet gives the same empty text as a blank cell, so short rows need no
    // special care, but an empty result doesn't prove that the row exists.
    static QString cell(const Sheet& s, int row, int col) {
        if (row < 1 || row > int(s.size()) || col < 1 || col > int(s[row - 1].size())) return {};
        const QVariant& v = s[row - 1][col - 1];
        return v.isValid() ? v.toString() : QString();
    }
    static QStringList rowText(const Sheet& s, int row, int cols) {
        // The result has exactly cols entries, padded with empty texts, so it can be compared with
        // a list of fixed length.
        QStringList out;
        for (int c = 1; c <= cols; ++c) out << cell(s, row, c);
        return out;
    }
};

TEST_F(VoterWorkbook, FourLayoutsOfOneStation) {
    voters3();
    FRM_CARITPS* w = openList();
    // The two answers decide the width of a voter row: 9 columns with birth and address joined, 11
    // with only the address split, 10 with only the birth split and 12 with both split. The first
    // voter has a value for each part, so a shifted column shows up.
    const struct {
        bool oneBirth, split;
        const char* file;
        QStringList first;   // the first voter row (station 3, key "3-1")
    } cases[] = {
        {true, false, "TPS20070221001.dll",
         {"1", "3202104506900001", "Dra. SRI, M.Pd", "SUKABUMI,05-06-1990", "34", "B", "L", "",
          "DUKUH KRAJAN, RT001 RW002"}},
        {true, true, "TPS20070221001a.dll",
         {"1", "3202104506900001", "Dra. SRI, M.Pd", "SUKABUMI,05-06-1990", "34", "B", "L", "",
          "KRAJAN", "001", "002"}},
        {false, true, "TPS20070221001b.dll",
         {"1", "3202104506900001", "Dra. SRI, M.Pd", "SUKABUMI", "05-06-1990", "34", "B", "L", "",
          "KRAJAN", "001", "002"}},
        {false, false, "TPS20070221001c.dll",
         {"1", "3202104506900001", "Dra. SRI, M.Pd", "SUKABUMI", "05-06-1990", "34", "B", "L", "",
          "DUKUH KRAJAN, RT001 RW002"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Emptied in each round, so that indexes 0 to 2 below are the three questions of this
        // layout.
        boxes->boxes.clear();
        const Sheet s = exportStation(w, QStringLiteral("3"), c.oneBirth, c.split);
        EXPECT_EQ(voters::stationTemplate(c.oneBirth, c.split), c.file);
        ASSERT_GE(boxes->boxes.size(), 3u);
        EXPECT_EQ(boxes->boxes[0].text, "ISIKAN NOMOR TPS YANG AKAN DI TRANSFER");
        EXPECT_EQ(boxes->boxes[0].title, "NO TPS");
        EXPECT_EQ(boxes->boxes[1].title, "Penawaran1");
        EXPECT_EQ(boxes->boxes[2].text, "Apakah Dukuh, RT dan RW dipisahkan ?");
        EXPECT_EQ(boxes->boxes.size(), 3u) << boxes->describe().toStdString();
        EXPECT_EQ(cell(s, 7, 3), ": 3");
        EXPECT_EQ(cell(s, 8, 3), ": SUKAMAJU");
        EXPECT_EQ(cell(s, 9, 3), ": CIREUNGHAS");
        EXPECT_EQ(rowText(s, 16, c.first.size()), c.first);
        // The woman's column holds the code; "kawin" is S; a lower-case "l" is a woman.
        const int sexCol = c.oneBirth ? 7 : 8;
        // sexCol is the men's column; the marital letter stands to its left and the women's column
        // to its right. Splitting the birth moves all three by one, from 6, 7, 8 to 7, 8, 9.
        EXPECT_EQ(cell(s, 17, 3), "BUDI");
        EXPECT_EQ(cell(s, 17, sexCol - 1), "S");
        EXPECT_EQ(cell(s, 17, sexCol + 1), "P");
        EXPECT_EQ(cell(s, 18, sexCol - 1), "T");
        EXPECT_EQ(cell(s, 18, sexCol + 1), "L");
        if (c.oneBirth) {
            // This voter has no birth date, yet the comma after the place stays.
            EXPECT_EQ(cell(s, 17, 4), "BOGOR,");
        }
        EXPECT_TRUE(cell(s, 19, 1).isEmpty());
        // Three voters: the notes start at row 23.
        const QStringList notes[] = {
            {"Catatan :", "", ""},       {"Status Perkawinan", "", ""},
            {"", "B = Belum Nikah ", "1 orang"}, {"", "S = Sudah Nikah ", "1 orang"},
            {"", "P = Pernah Nikah ", " orang"}, {"", "JUMLAH", "2 orang"},
            {"Jenis Kelamin", "", ""},   {"", "L = Laki - laki", "1 orang"},
            {"", "P = Perempuan", "2 orang"}, {"", "JUMLAH", "3 orang"},
        };
        // The block starts at row 20 plus the number of voters, here 23. The marital total is 2
        // although there are three voters, since "TIDAK TAHU" joins no group; the sexes still add
        // up to 3, with the lower-case "l" among the women. A count of zero leaves only " orang".
        for (int i = 0; i < 10; ++i) EXPECT_EQ(rowText(s, 23 + i, 3), notes[i]) << 23 + i;
        EXPECT_EQ(w->Progres1->value(), 0);
    }
    EXPECT_TRUE(sys::fileExists(QStringLiteral("CTPS")));
}

TEST_F(VoterWorkbook, AllStationsAnUnknownStationAndAMissingTemplate) {
    voters3();
    FRM_CARITPS* w = openList();
    // The word for all stations is accepted in lower case, and the header repeats it as typed.
    // Station 4 follows station 3, which puts its voter in row 19 and moves the notes down to row
    // 24.
    Sheet s = exportStation(w, QStringLiteral("semua"), true, false);
    EXPECT_EQ(cell(s, 7, 3), ": semua");
    EXPECT_EQ(cell(s, 16, 3), "Dra. SRI, M.Pd");
    EXPECT_EQ(cell(s, 18, 3), "CICI");
    EXPECT_EQ(cell(s, 19, 3), "EMPAT");
    EXPECT_EQ(cell(s, 19, 6), "P");
    EXPECT_EQ(cell(s, 24, 1), "Catatan :");
    EXPECT_EQ(cell(s, 33, 3), "4 orang");
    // " 3" selects nobody: header, then the notes from row 20, every count empty.
    s = exportStation(w, QStringLiteral(" 3"), true, false);
    EXPECT_TRUE(cell(s, 16, 1).isEmpty());
    EXPECT_EQ(cell(s, 20, 1), "Catatan :");
    // With no voters the block spans rows 20 to 29, and its last line is the total of the sexes.
    EXPECT_EQ(cell(s, 29, 3), " orang");
    // An empty answer ends the export before anything else.
    boxes->boxes.clear();
    boxes->pushText(QString());
    w->Command1_Click();
    EXPECT_EQ(boxes->boxes.size(), 1u);
    // The template missing: said, nothing written.
    sys::removeFile(QStringLiteral("TPS20070221001b.dll"));
    // Exports earlier in this test have filled this path; it is emptied so that the last check
    // can't be answered by an old one.
    w->lastExport.clear();
    boxes->pushText(QStringLiteral("3"));
    // No, then Yes selects the layout whose template was just removed; the Ok answers the message
    // about it.
    boxes->push(ui::Answer::No);
    boxes->push(ui::Answer::Yes);
    boxes->push(ui::Answer::Ok);
    w->Command1_Click();
    EXPECT_EQ(boxes->last().text, "Maaf, File TPS20070221001b.dll tidak kami temukan ");
    EXPECT_EQ(boxes->last().title, "PERINGATAN....!!!");
    EXPECT_TRUE(w->lastExport.isEmpty());
}

TEST_F(VoterWorkbook, CountsGroupTheirThousands) {
    EXPECT_EQ(voters::countCell(1234), "1.234 orang");
    EXPECT_EQ(voters::countCell(0), " orang");
    const struct { const char* status; const char* letter; int group; } cases[] = {
        {"KAWIN", "S", 1}, {"CERAI HIDUP", "P", 2}, {"CERAI MATI", "P", 2}, {"belum kawin", "B", 0},
        {"TIDAK", "T", -1}, {"", "", -1}, {"Janda", "P", 2}, {"Duda", "P", 2}, {"Sudah", "S", 1},
    };
    // The group is the line of the notes that counts the voter: 0 for B, 1 for S, 2 for P, and -1
    // for none. "belum kawin" contains "kawin" but must give B, so a plain search for "kawin"
    // can't be tried first. "TIDAK" still gets a letter for its cell while staying out of the
    // counts.
    for (const auto& c : cases) {
        const voters::MaritalLetter m = voters::maritalLetter(QString::fromUtf8(c.status));
        EXPECT_EQ(m.letter, c.letter) << c.status;
        EXPECT_EQ(m.group, c.group) << c.status;
    }
}

class VoterRecap : public VoterWorkbook {
protected:
    // Showing the form is enough to produce the recap, and the form then closes itself. Flushing
    // the deferred deletions destroys it, so f must not be used afterwards and the path is read
    // from a static method. Without a workbook the sheet is empty, and cell() then gives empty
    // texts.
    Sheet recap() {
        mainMenu()->setToolbar4(2, QStringLiteral("Kecamatan"));
        ui::Form* f = menutargets::get(QStringLiteral("FRM_ISIPENBAR"));
        f->show();
        ui::flushDeletedForms();
        EXPECT_EQ(forms::findNamed("FRM_ISIPENBAR"), nullptr);
        if (FRM_ISIPENBAR::lastWorkbook().isEmpty()) return {};
        return read(FRM_ISIPENBAR::lastWorkbook(), "REKAP");
    }
};

TEST_F(VoterRecap, RunsOfOneStationWithTheirTotals) {
    const char* sexes[] = {"L", "P", "L", "L", "P", "L"};
    const char* stations[] = {"1", "1", "2", "2", "2", "3"};
    // The keys 0 to 5 keep the stations together: 1 has L, P; 2 has L, L, P; 3 has L. That makes 2
    // + 3 + 1 = 6 voters, 4 men and 2 women.
    for (int i = 0; i < 6; ++i) voter(QString::number(i), stations[i], sexes[i]);
    const Sheet s = recap();
    EXPECT_EQ(cell(s, 1, 1), "REKAPITULASI DAFTAR PEMILIH");
    EXPECT_EQ(cell(s, 2, 1), "DESA SUKAMAJU");
    EXPECT_EQ(cell(s, 3, 1), "KECAMATAN CIREUNGHAS");
    EXPECT_EQ(rowText(s, 6, 5), (QStringList{"NO", "TPS", "LAKI-LAKI", "PEREMPUAN", "JUMLAH"}));
    EXPECT_EQ(rowText(s, 7, 5), (QStringList{"1", "1", "1 orang", "1 orang", "2 orang"}));
    EXPECT_EQ(rowText(s, 8, 5), (QStringList{"2", "2", "2 orang", "1 orang", "3 orang"}));
    EXPECT_EQ(rowText(s, 9, 5), (QStringList{"3", "3", "1 orang", " orang", "1 orang"}));
    EXPECT_EQ(rowText(s, 10, 5), (QStringList{"", "JUMLAH", "4 orang", "2 orang", "6 orang"}));
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

TEST_F(VoterRecap, AStationComingBackGetsARowOfItsOwnAndTheEmptyList) {
    // A run ends where the station changes between neighbouring rows, so 1, 2, 1 gives three rows
    // and the first column numbers the runs. The lower-case "p" counts as a woman.
    voter("a", "1", "L");
    voter("b", "2", "P");
    voter("c", "1", "p");
    Sheet s = recap();
    EXPECT_EQ(rowText(s, 7, 2), (QStringList{"1", "1"}));
    EXPECT_EQ(rowText(s, 8, 2), (QStringList{"2", "2"}));
    EXPECT_EQ(rowText(s, 9, 5), (QStringList{"3", "1", " orang", "1 orang", "1 orang"}));
    EXPECT_EQ(rowText(s, 10, 5), (QStringList{"", "JUMLAH", "1 orang", "2 orang", "3 orang"}));
    dpt->remove(QString::fromUtf8(Dpt::Table), {});
    s = recap();
    // An empty list still yields one numbered row without a station, so the total stands in row 8.
    EXPECT_EQ(rowText(s, 7, 5), (QStringList{"1", "", " orang", " orang", " orang"}));
    EXPECT_EQ(rowText(s, 8, 5), (QStringList{"", "JUMLAH", " orang", " orang", " orang"}));
    // Without its template: said, no workbook, the window gone.
    sys::removeFile(QString::fromLatin1(voters::kRecapTemplate));
    boxes->push(ui::Answer::Ok);
    s = recap();
    EXPECT_EQ(boxes->last().text, "Maaf, File TPS20070221002.dll tidak kami temukan ");
    // The recaps before this one did write a workbook, so the path has to be reset by each run;
    // otherwise recap() would read the old file.
    EXPECT_TRUE(FRM_ISIPENBAR::lastWorkbook().isEmpty());
}

// The runs read a station and a sex without value as the empty text (one run for no station and
// the empty one, a woman for no sex), compare stations as texts, and a list that lacks its table
// is told as a damaged file.
TEST_F(VoterRecap, RunsReadMissingValuesAsEmptyAndADamagedListIsTold) {
    const QString table = QString::fromUtf8(Dpt::Table);
    const struct {
        QVariant tps, sex;
    } rows[] = {{{}, {}}, {{}, QStringLiteral("L")}, {QStringLiteral(""), QStringLiteral("P")},
                {QStringLiteral("\u00C9"), QStringLiteral("L")}, {QStringLiteral("\u00C9"), {}}, {QStringLiteral("1"), QStringLiteral("l")}};
    for (const auto& r : rows) {
        // No key is set here, and the expected runs follow the order of insertion.
        std::vector<QVariant> v(P::FieldCount);
        v[Dpt::TPS] = r.tps;
        v[P::JenisKelamin] = r.sex;
        dpt->insert(table, v);
    }
    const std::vector<voters::RecapRun> runs = voters::recapRuns(*dpt);
    // The first three rows merge, as null and "" are the same station: no sex and "P" make two
    // women, "L" one man. The accented station has one "L" and one missing sex, and the last row's
    // "l" is a woman.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].station, "");
    EXPECT_EQ(runs[0].men, 1);
    EXPECT_EQ(runs[0].women, 2);
    EXPECT_EQ(runs[1].station, QStringLiteral("\u00C9"));
    EXPECT_EQ(runs[1].men, 1);
    EXPECT_EQ(runs[1].women, 1);
    EXPECT_EQ(runs[2].station, "1");
    EXPECT_EQ(runs[2].men, 0);
    EXPECT_EQ(runs[2].women, 1);
    dpt->exec(QStringLiteral("DROP TABLE \"PENDUDUK\""));
    // A missing table must raise an error and not pass for an empty list. This comes last because
    // the list can't be used after the drop.
    EXPECT_THROW(voters::recapRuns(*dpt), db::DamagedFile);
}

}  // namespace
