// A register the resident form cannot read as it should: a number or a date field holding a text
// that is no number or date (another program's write), and a register another program holds
// locked. The form says which file, shows nothing of the resident as if read, and proposes no
// register number it could not count.
#include <QEventLoop>
#include <QLineEdit>
#include <QTimer>

#include <tuple>

#include "platform/ui/DamagedFiles.h"
#include "platform/sys/Paths.h"
#include "resa_fixture.h"
#include "support/HeldLock.h"

namespace {

using resa::ResidentForm;

TEST_F(ResidentForm, ANumberOrDateFieldHoldingOtherTextIsToldAndNothingOfTheResidentShown) {
    const std::vector<std::tuple<int, const char*, const char*>> cases = {
        {Penduduk::PosisiDalamKK, "abc", "angka"},
        {Penduduk::TanggalLahir, "xyz", "tanggal"},
    };
    for (const auto& [field, stored, kind] : cases) {
        const QString name = layouts::penduduk().fields[size_t(field)].name;
        SCOPED_TRACE(name.toStdString());
        pdd->remove(QString::fromUtf8(Penduduk::Table), {});
        addResident("000012", "3202101508850007", "BUDI", {{Penduduk::PosisiDalamKK, 2}});
        // As another program wrote it, past the program's own checks.
        pdd->exec(QStringLiteral("UPDATE %1 SET %2 = ?")
                      .arg(db::quotedName(QString::fromUtf8(Penduduk::Table)), db::quotedName(name)),
                  {QString::fromLatin1(stored)});
        boxes->clear();
        ui::forgetReportedDamage();
        auto* f = form();
        lookUp(f, "12");
        ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
        EXPECT_EQ(boxes->boxes[0].text,
                  QStringLiteral("Berkas penduduk.mdb rusak atau versi lama: tabel \"PENDUDUK\": isi field \"%1\" bukan %2")
                      .arg(name, QString::fromLatin1(kind)));
        EXPECT_TRUE(f->TXT_NAMA->text().isEmpty()) << "the resident is not shown as read";
        EXPECT_FALSE(f->c_edit->isEnabled()) << "no correction of a row that could not be read";
        forms::unloadAll();
    }
}

TEST_F(ResidentForm, ARegisterThatCannotBeReadProposesNoNumber) {
    addResident("000012", "3202101508850007", "BUDI");
    auto* f = form();
    boxes->clear();
    ui::forgetReportedDamage();
    {
        HeldLock lock(sys::mapPath(QString::fromUtf8(dbfile::Penduduk)));
        ASSERT_TRUE(lock.held());
        f->txt_Induk->clear();
        f->indukAkir();
    }
    EXPECT_TRUE(f->txt_Induk->text().isEmpty()) << f->txt_Induk->text().toStdString();
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->boxes[0].text,
              "Berkas penduduk.mdb sedang dipakai program lain: tunggu sampai program itu selesai, lalu ulangi");
    // Readable again: the next number.
    boxes->clear();
    ui::forgetReportedDamage();
    f->indukAkir();
    EXPECT_EQ(f->txt_Induk->text(), "000013");
}

}  // namespace

namespace {

// The log of a look-up damaged: several places of one look-up read it (the recent items, the
// program log), each box runs an event loop of its own as a real one does, and the file is told
// once.
TEST_F(ResidentForm, ADamagedLogIsToldOnceInALookUp) {
    addResident("000012", "3202101508850007", "BUDI");
    auto* f = form();
    for (const char* t : {LogSurat::Table, LogData::Table, LogProgram::Table}) log->dropTable(QString::fromUtf8(t));
    boxes->clear();
    ui::forgetReportedDamage();
    boxes->whileOpen = [](const ui::ScriptedDialogs::Box&) {
        QEventLoop loop;
        QTimer::singleShot(30, &loop, &QEventLoop::quit);
        loop.exec();
    };
    lookUp(f, "12");
    boxes->whileOpen = {};
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_TRUE(boxes->boxes[0].text.startsWith("Berkas desalog.dll rusak atau versi lama: "))
        << boxes->boxes[0].text.toStdString();
    EXPECT_EQ(f->TXT_NAMA->text(), "BUDI") << "the register is sound";
}

}  // namespace
