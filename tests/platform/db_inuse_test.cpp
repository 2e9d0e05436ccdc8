// A data file another program holds locked while it writes: every read and write of the program
// that cannot wait for it says which file is in use, in the office's words, never the engine's,
// and is told as a damaged file is (once per action); the file works again once it is free.
#include "db_fixture.h"

#include "platform/ui/DamagedFiles.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/HeldLock.h"

#include <functional>
#include <tuple>

using namespace db;

namespace {

const QString kInUse = QStringLiteral(
    "Berkas desalog.dll sedang dipakai program lain: tunggu sampai program itu selesai, lalu ulangi");

// Runs f and returns the message of the FileInUse it throws, failing otherwise.
QString inUse(const std::function<void()>& f) {
    try {
        f();
    } catch (const FileInUse& e) {
        EXPECT_EQ(e.file(), QStringLiteral("desalog.dll"));
        return e.message();
    } catch (const std::exception& e) {
        ADD_FAILURE() << "not a FileInUse: " << e.what();
        return {};
    }
    ADD_FAILURE() << "nothing thrown";
    return {};
}

class InUseTest : public dbtest::DbTest {};

TEST_F(InUseTest, EveryReadAndWriteOfALockedFileNamesItAsInUse) {
    add({{"000001", "ANI"}});
    auto other = Database::open(path("penduduk.mdb"), true);
    HeldLock lock(path("desalog.dll"));
    ASSERT_TRUE(lock.held());
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"open", [&] { Database::open(path("desalog.dll")); }},
        {"count", [&] { db->count(table); }},
        {"select", [&] { db->select(table); }},
        {"cursor", [&] { Recordset rs(db, table); rs.text(dbtest::F::Nama); }},
        {"query", [&] { db->query("SELECT count(*) FROM sqlite_master"); }},
        {"insert", [&] { db->insert(table, {"000002", "BUDI"}); }},
        {"update", [&] { db->update(table, {}, {{dbtest::F::Nama, "X"}}); }},
        {"begin", [&] { Transaction t(*db); }},
        {"exec", [&] { db->exec("DELETE FROM \"Data yang dihapus\""); }},
        {"attach", [&] { other->attach(path("desalog.dll"), "log"); }},
        {"copy", [&] { Database::copyFile(path("desalog.dll"), path("salinan.dll")); }},
    };
    for (const auto& [name, f] : cases) {
        const QString message = inUse(f);
        EXPECT_EQ(message, kInUse) << name;
        EXPECT_FALSE(message.contains(QLatin1String("locked"))) << name;
    }
    EXPECT_FALSE(other->isAttached("log"));

    // Told as damage is: one box naming the file, once in one action.
    ui::ScriptedDialogs& boxes = ui::ScriptedDialogs::install();
    ui::forgetReportedDamage();
    for (int i = 0; i < 3; ++i) {
        try {
            db->count(table);
        } catch (...) {
            EXPECT_TRUE(ui::reportIfDamaged());
        }
    }
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, kInUse);
    ui::forgetReportedDamage();

    // Free again: nothing was written, and everything works.
    lock.release();
    EXPECT_EQ(db->count(table), 1);
    EXPECT_EQ(db->select(table).at(0).at(dbtest::F::Nama).toString(), "ANI");
    db->insert(table, {"000002", "BUDI"});
    EXPECT_EQ(db->count(table), 2);
}

}  // namespace
