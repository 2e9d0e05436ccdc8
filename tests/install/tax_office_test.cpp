// The tax files of an office folder: the register with its one settings row and its NOP
// indexes, the receipt record with its header, the receipt document, the tax payment
// program's first user with the receipt flag, and the demo groups and bills.
#include "common/Layouts.h"
#include "common/Password.h"
#include "install/Installer.h"
#include "platform/db/Database.h"
#include "platform/office/Letter.h"
#include "support/TempOffice.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Asks SQLite how it would run a look-up by this column and returns the plan as text. The column
// is compared twice, once without regard to case and once with its own collation, so an index of
// either kind can serve.
QString planOf(const db::DatabasePtr& d, const char* table, const char* column) {
    // SQL cannot bind table or column names, so they go into the text quoted. The call of arg with
    // two values fills %1 and both places of %2 in one pass.
    const auto rows = d->query(QStringLiteral("EXPLAIN QUERY PLAN SELECT rowid FROM %1 WHERE %2 = ? "
                                              "COLLATE NOCASE AND %2 = ?")
                                   .arg(db::quotedName(QString::fromUtf8(table)),
                                        db::quotedName(QString::fromUtf8(column))),
                               {QStringLiteral("x"), QStringLiteral("x")});
    QString plan;
    // The last column of a plan row is its description. It contains the word INDEX when an index
    // is used, while a plain walk through the table reads SCAN.
    for (const auto& r : rows) plan += db::asText(r.back()) + u'\n';
    return plan;
}

TEST_F(OfficeTest, TaxRegisterIsDeliveredEmptyWithItsSettingsRowAndNopIndexes) {
    db::DatabasePtr d = office->open(dbfile::Sppt);
    for (const char* t : {SpptMaster::Table, SpptBayar::Table, SpptKelompok::Table,
                          SpptShow::Table, SpptTampilBayar::Table})
        EXPECT_EQ(d->count(QString::fromUtf8(t)), 0) << t;
    const auto seting = d->select(SpptSeting::Table);
    // The settings row must exist even in an empty register, with a blank area code and a count of
    // zero.
    ASSERT_EQ(seting.size(), 1u);
    EXPECT_EQ(db::asText(seting[0][SpptSeting::KodeWilayah]), QString());
    EXPECT_EQ(seting[0][SpptSeting::JumlahJalan].toLongLong(), 0);
    EXPECT_TRUE(planOf(d, SpptMaster::Table, "No_SPPT").contains(QStringLiteral("INDEX")))
        << planOf(d, SpptMaster::Table, "No_SPPT").toStdString();
    EXPECT_TRUE(planOf(d, SpptBayar::Table, "NOP").contains(QStringLiteral("INDEX")))
        << planOf(d, SpptBayar::Table, "NOP").toStdString();
    // The grids bind these names.
    const db::TableLayout master = d->layout(SpptMaster::Table);
    // Reading the name through the position constant checks order and spelling together: a column
    // inserted in the middle of the layout would shift the later names and fail here.
    EXPECT_EQ(master.fields[SpptMaster::No_SPPT].name, "No_SPPT");
    EXPECT_EQ(master.fields[SpptMaster::Nama].name, "Nama");
    EXPECT_EQ(master.fields[SpptMaster::TarifPajak].name, "Tarif Pajak");
    EXPECT_EQ(master.fields[SpptMaster::TglBayar].name, "Tgl terakir Bayar");
    EXPECT_EQ(master.fields[SpptMaster::Kelompok].name, "Kelompok");
    EXPECT_EQ(master.fields[SpptMaster::TarifPajak].type, db::FieldType::Integer);
}

TEST_F(OfficeTest, ReceiptRecordHasItsHeaderFromTheSettingsAndTheDocumentItsFields) {
    db::DatabasePtr k = office->open(dbfile::KwitansiKasir);
    const auto rows = k->select(KwitansiKasir::Table);
    ASSERT_EQ(rows.size(), 1u);
    // The header lines carry the kind of area before its name and are in capitals. The operator's
    // name is turned to capitals for the comparison, as the record stores it that way.
    EXPECT_EQ(db::asText(rows[0][KwitansiKasir::Kabupaten]), "PEMERINTAH KABUPATEN SUKABUMI");
    EXPECT_EQ(db::asText(rows[0][KwitansiKasir::Kecamatan]), "KECAMATAN CIKEMBAR");
    EXPECT_EQ(db::asText(rows[0][KwitansiKasir::Desa]), "DESA SUKAMAJU");
    EXPECT_EQ(db::asText(rows[0][KwitansiKasir::Petugas]),
              QString::fromUtf8(TempOffice::Operator).toUpper());
    EXPECT_GE(int(layouts::kwitansiKasir().fields.size()), 23);

    // Every merge field of the receipt document is a column of the receipt record.
    ASSERT_TRUE(QFileInfo::exists(office->path(QString::fromUtf8(kKwitansiDoc))));
    office::Letter doc;
    ASSERT_TRUE(doc.open(office->path(QString::fromUtf8(kKwitansiDoc))));
    // The class [^»]+ ends at the first closing mark, so two fields on one line are found as two
    // names and not as one long one.
    const QRegularExpression field(QStringLiteral("«([^»]+)»"));
    auto it = field.globalMatch(doc.text());
    int fields = 0;
    while (it.hasNext()) {
        const QString name = it.next().captured(1);
        // indexOf gives a negative result for a name that is not a column, so the failing field is
        // named in the output.
        EXPECT_GE(layouts::kwitansiKasir().indexOf(name), 0) << name.toStdString();
        ++fields;
    }
    // Fields may stand in the document as marked text or as real merge fields, so both kinds are
    // added up. The lower limit keeps the loop above from passing on a document where it found
    // nothing.
    EXPECT_GE(fields + doc.mergeFieldCount(), 10);
}

TEST_F(OfficeTest, TaxPaymentProgramHasTheFirstUserWithTheReceiptFlagOn) {
    const auto rows = office->open(dbfile::NjopSystem)->select(NjopSystem::Table);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(db::asText(rows[0][NjopSystem::User]), TempOffice::User);
    const QString code = db::asText(rows[0][NjopSystem::Code]);
    // Two separate properties are checked: the stored code has the form of a verifier, and it
    // belongs to the password the test office was made with.
    EXPECT_TRUE(password::isVerifier(code));
    EXPECT_TRUE(password::matchPassword(code, QString::fromUtf8(TempOffice::Password)));
    EXPECT_EQ(rows[0][NjopSystem::CetakKwitansi].toInt(), 1);
}

// Builds its own office in a temporary folder instead of using the shared fixture, because the
// demo data has to be asked for when the office is created.
TEST(TaxDemo, DemoOfficeHasGroupsAndUnpaidBills) {
    QTemporaryDir tmp;
    install::Options o;
    o.dir = tmp.path() + QStringLiteral("/kantor");
    o.first = {QStringLiteral("admin"), QStringLiteral("Operator"), QStringLiteral("x-1"), 1000};
    o.demo = true;
    o.demoResidents = 40;
    ASSERT_TRUE(install::createOffice(o).created);
    auto d = db::Database::open(install::programDirOf(o.dir) + QStringLiteral("/sppt.mdb"));
    EXPECT_EQ(d->count(SpptKelompok::Table), 3);
    const auto bills = d->select(SpptMaster::Table);
    // One bill for each of the 40 residents asked for.
    EXPECT_EQ(bills.size(), 40u);
    // A set drops repeats, so its size of 40 after the loop proves that no two bills share a
    // number.
    QSet<QString> nops;
    for (const auto& b : bills) {
        nops.insert(db::asText(b[SpptMaster::No_SPPT]));
        EXPECT_GT(b[SpptMaster::TarifPajak].toLongLong(), 0);
        // An empty date of the last payment is what marks a bill as unpaid.
        EXPECT_EQ(db::asText(b[SpptMaster::TglBayar]), QString());
        // The group named on a bill must exist exactly once: 0 would be a bill without a group, 2
        // an ambiguous one.
        EXPECT_EQ(d->count(SpptKelompok::Table,
                           db::Criteria::eq(SpptKelompok::NamaKelompok, b[SpptMaster::Kelompok])), 1);
    }
    EXPECT_EQ(nops.size(), 40);
    EXPECT_TRUE(db::asText(d->select(SpptSeting::Table)[0][SpptSeting::KodeWilayah]).startsWith("32."));
}

}  // namespace
