// A data file the disk refuses to write (full, or a folder that takes no writing): the write
// fails with the file and the reason in the office's words, never the engine's ("database or
// disk is full", "disk I/O error"), and nothing of it is written.
#include "db_fixture.h"

#include "support/DiskRefusal.h"

#include <QDir>

#include <functional>
#include <memory>

using namespace db;

namespace {

class RefusedTest : public dbtest::DbTest {};

TEST_F(RefusedTest, AWriteTheDiskRefusesSaysWhichFileAndWhy) {
    add({{"000001", "ANI"}});
    const QString folder = QDir::toNativeSeparators(QFileInfo(path("desalog.dll")).absolutePath());
    const QString longNote(200000, QLatin1Char('x'));   // more than the limit lets the file grow
    const struct {
        const char* what;
        bool full;
        QString message;
    } cases[] = {
        {"disk full", true, QStringLiteral("Berkas desalog.dll tidak dapat ditulis: disk penuh")},
        {"read-only folder", false,
         QStringLiteral("Berkas desalog.dll tidak dapat ditulis: folder %1 tidak dapat ditulisi").arg(folder)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QString told;
        {
            const DiskRefusal refusal(c.full, QFileInfo(path("desalog.dll")).size(), dir.path());
            ASSERT_TRUE(refusal.refuses());
            try {
                Transaction tx(*db);
                std::vector<QVariant> row(dbtest::F::Count);
                row[dbtest::F::NoInduk] = QStringLiteral("000002");
                row[dbtest::F::Catatan] = longNote;
                db->insert(table, row);
                tx.commit();
                ADD_FAILURE() << "the write went through";
            } catch (const DamagedFile& e) {
                ADD_FAILURE() << "told as a damaged file: " << e.what();
            } catch (const Error& e) {
                told = e.message();
            }
        }
        EXPECT_EQ(told, c.message);
        EXPECT_FALSE(told.contains(QLatin1String("full")) || told.contains(QLatin1String("I/O")) ||
                     told.contains(QLatin1String("readonly")));
        EXPECT_EQ(db->count(table), 1) << "nothing of the refused write is there";
    }
}

}  // namespace
