// The register export cut off: the program killed at each file step of the export (the earlier
// export file replaced, the photos moved, the commit, the dated copy written and renamed) and
// started again. Every resident is then in the register, in the export file or in a whole
// dated copy; the start leaves no hidden copy behind. A copy that cannot be made keeps the
// export file and tells the office.
#include "reports_fixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>

#include <stdexcept>

#include "platform/sys/Paths.h"
#include "platform/sys/WholeFile.h"
#include "reports/frm_exportshow.h"
#include "support/KilledAt.h"

using namespace rpt;

namespace {

class ExportCutOff : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        set->update(QString::fromUtf8(Setingan::Table), {}, {{Setingan::FolderPhoto, "C:\\FOTO"}});
        QDir().mkpath(sys::mapPath("C:\\FOTO"));
        QFile photo(sys::mapPath("C:\\FOTO\\a.jpg"));
        ASSERT_TRUE(photo.open(QIODevice::WriteOnly));
        photo.write("foto a");
        photo.close();
        person({{Penduduk::Nama, "ADI"}, {Penduduk::FolderPhotoDanTTD, "C:\\FOTO"}, {Penduduk::FilePhoto, "a.jpg"}});
        person({{Penduduk::Nama, "BUDI"}});
        person({{Penduduk::Nama, "CICI"}});
        // An earlier export whose dated copy was never written (cut off before it).
        ASSERT_TRUE(sys::copyFile(QString::fromUtf8(dbfile::PendudukKosong), "Penduduk.des", true));
        auto des = db::Database::open(office->path("Penduduk.des"));
        for (const char* name : {"LAMA1", "LAMA2"}) {
            std::vector<QVariant> row(Penduduk::FieldCount);
            row[Penduduk::Nama] = QString::fromUtf8(name);
            des->insert(QString::fromUtf8(Penduduk::Table), row);
        }
    }
    void TearDown() override {
        sys::setStepHook({});
        ReportTest::TearDown();
    }

    // The export from the main menu ("Ya", "Transfer ", "Keluar") in a child process killed at
    // the n-th file step. Returns the steps the child passed; -1 when it ran to its end.
    int runKilledAt(int n) {
        const auto exportFromTheMenu = [this] {
            boxes->push(ui::Answer::Yes);
            menu()->chooseItem(QStringLiteral("pend171"));
            if (auto* f = forms::find<frm_exportshow>()) {
                f->Command1->click();
                boxes->push(ui::Answer::Ok);
                f->Command4->click();
            }
        };
        switch (support::runKilledAtStep(n, exportFromTheMenu, "the export", 100)) {
        case support::CutOff::Killed: return n;
        case support::CutOff::Finished: return -1;
        case support::CutOff::Hung: return 0;
        }
        return 0;
    }

    // A new start: the main window loaded again and activated.
    void startAgain() {
        forms::unloadAll();
        menutargets::reset();
        ui::clearProgramEnded();
        forms::get<Menu_Utama>()->show();
        activate();
    }
    void activate() {
        ui::ActiveForm::activate(nullptr);
        menu()->activate();
    }

    static QStringList names(const QString& path) {
        QStringList out;
        for (const auto& row : db::Database::open(path)->select(QString::fromUtf8(Penduduk::Table)))
            out << db::asText(row[Penduduk::Nama]);
        return out;
    }

    // Where each resident is now: the register, the export file, the dated copies (in the
    // program folder, and a transfer's in its month folder).
    QStringList everywhere() {
        QStringList found = names(office->path(QString::fromUtf8(dbfile::Penduduk)));
        if (QFile::exists(office->path("Penduduk.des"))) found << names(office->path("Penduduk.des"));
        QStringList copies = QDir(office->path(".")).entryList({"*.dsa"}, QDir::Files);
        for (const QString& copy : QDir(office->path("Juni 2010")).entryList({"*.dsa"}, QDir::Files))
            copies << "Juni 2010/" + copy;
        for (const QString& copy : copies) {
            try {
                found << names(office->path(copy));
            } catch (const std::exception& e) {
                ADD_FAILURE() << copy.toStdString() << " is no whole copy: " << e.what();
            }
        }
        return found;
    }

    QStringList hiddenCopies() {
        QStringList left;
        QDirIterator it(office->path("."), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo f = it.nextFileInfo();
            if (sys::isLeftCopy(f.fileName())) left << f.filePath();
        }
        return left;
    }
};

}  // namespace

TEST_F(ExportCutOff, EveryResidentSurvivesAKillAtEachFileStep) {
    const QStringList residents{"ADI", "BUDI", "CICI", "LAMA1", "LAMA2"};
    int steps = 0;
    for (int n = 1; n < 40; ++n) {
        SCOPED_TRACE(n);
        const int passed = runKilledAt(n);
        startAgain();
        const QStringList found = everywhere();
        for (const QString& r : residents) EXPECT_TRUE(found.contains(r)) << r.toStdString() << " is nowhere";
        EXPECT_EQ(hiddenCopies(), QStringList());
        EXPECT_FALSE(QFile::exists(office->path("Penduduk.des")));
        EXPECT_TRUE(QFile::exists(sys::mapPath("C:\\FOTO\\a.jpg")) ||
                    QFile::exists(office->path("Juni 2010/drive_c/FOTO/a.jpg")));
        EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
        if (passed < 0) break;
        steps = n;
        // The next cut starts from a fresh office as it was before this one.
        TearDown();
        SetUp();
    }
    // The earlier export's copy, the new export file's copy over it, the photo, the commit, the
    // photo removed, the dated copy: each of them a step that was cut.
    EXPECT_GE(steps, 9);
    // The export ran to its end: the register is empty, both exports are in their dated copies.
    EXPECT_EQ(names(office->path(QString::fromUtf8(dbfile::Penduduk))), QStringList());
}

// A dated copy that cannot be made keeps the export file, tells the office once, and keeps an
// earlier export from being replaced by a new one.
TEST_F(ExportCutOff, ExportFileWithoutItsCopyIsKept) {
    sys::setStepHook([](const char* step) {
        if (QByteArray(step) == "copy written") throw std::runtime_error("disk penuh");
    });
    startAgain();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_TRUE(boxes->boxes[0].text.contains("disk penuh")) << boxes->boxes[0].text.toStdString();
    EXPECT_TRUE(boxes->boxes[0].text.endsWith("file Penduduk.des tidak dihapus")) << boxes->boxes[0].text.toStdString();
    EXPECT_EQ(boxes->boxes[0].title, "PEMBERITAHUAN");
    EXPECT_EQ(names(office->path("Penduduk.des")), (QStringList{"LAMA1", "LAMA2"}));
    EXPECT_EQ(QDir(office->path(".")).entryList({"*.dsa"}, QDir::Files), QStringList());
    EXPECT_EQ(hiddenCopies(), QStringList());
    activate();
    EXPECT_EQ(boxes->boxes.size(), 1u) << "told once a run";

    boxes->push(ui::Answer::Yes);
    menu()->chooseItem(QStringLiteral("pend171"));
    ASSERT_EQ(boxes->boxes.size(), 3u) << boxes->describe().toStdString();
    EXPECT_TRUE(boxes->boxes[2].text.endsWith(": data tidak dieksport")) << boxes->boxes[2].text.toStdString();
    EXPECT_EQ(forms::find<frm_exportshow>(), nullptr);
    EXPECT_EQ(names(office->path("Penduduk.des")), (QStringList{"LAMA1", "LAMA2"}));

    // Once the copy can be made, the export file goes and its copy stays.
    sys::setStepHook({});
    boxes->boxes.clear();
    activate();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_FALSE(QFile::exists(office->path("Penduduk.des")));
    const QStringList copies = QDir(office->path(".")).entryList({"*.dsa"}, QDir::Files);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(names(office->path(copies[0])), (QStringList{"LAMA1", "LAMA2"}));
}
