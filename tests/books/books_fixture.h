#pragma once
// Fixture of the books tests: a fresh office folder with a fixed clock, and small builders for
// accounts, posted lines and open-entry lines of pembukuan.mdb.

#include <QVariant>

#include <memory>

#include <gtest/gtest.h>

#include "books/Books.h"
#include "books/OpenEntry.h"
#include "common/LayoutsBooks.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TempOffice.h"

namespace bookstest {

inline constexpr books::Money Rp = books::kRupiah;

class Office : public OfficeTest {
protected:
    void SetUp() override {
        OfficeTest::SetUp();
        boxes = &office->dialogs();
        office->clock().set(QDateTime(QDate(2024, 3, 5), QTime(14, 5, 9)));
        bk = office->open(QString::fromUtf8(dbfile::Pembukuan));
    }
    void TearDown() override {
        forms::unloadAll();
        entry_.reset();
        bk.reset();
        OfficeTest::TearDown();
    }

    // An account with every amount field 0 but the opening balance and budget given.
    void account(const QString& nomor, const QString& nama, books::Money saldo = 0,
                 books::Money rencana = 0, int kategori = 0) const {
        std::vector<QVariant> v(Perkiraan::FieldCount, QVariant(0));
        v[Perkiraan::KategoriLaporan] = kategori;
        v[Perkiraan::Nomor] = nomor;
        v[Perkiraan::Nama] = nama;
        v[Perkiraan::SaldoAwal] = saldo;
        v[29] = QVariant();
        v[30] = QVariant();
        v[Perkiraan::Rencana] = rencana;
        bk->insert(QString::fromUtf8(Perkiraan::Table), v);
    }
    // A posted line.
    void posted(const QString& bukti, qint64 no, const QDate& date, const QString& nomor = "1.1",
                books::Money debit = 0, books::Money credit = 0) const {
        std::vector<QVariant> v(JurnalLine::FieldCount);
        v[JurnalLine::KodeJurnal] = QStringLiteral("x");
        v[JurnalLine::Nomor] = nomor;
        v[JurnalLine::Uraian] = QStringLiteral("uraian");
        v[JurnalLine::Bukti] = bukti;
        v[JurnalLine::NoBukti] = no;
        v[JurnalLine::Tanggal] = date;
        v[JurnalLine::Debet] = debit;
        v[JurnalLine::Kredit] = credit;
        bk->insert(QString::fromUtf8(Jurnal::Table), v);
    }
    db::Rows rows(const char* table) const { return bk->select(QString::fromUtf8(table)); }
    // The open entry of a journal of this program, made at its first use (after the office
    // folder is in place).
    books::OpenEntry& entry() {
        if (!entry_) entry_ = std::make_unique<books::OpenEntry>();
        return *entry_;
    }
    // Its journal closes with its lines open: they are the program's next journal's.
    void leaveEntry() { entry_.reset(); }
    db::Row accountRow(const QString& nomor) const {
        return bk->select(QString::fromUtf8(Perkiraan::Table), db::Criteria::eq(Perkiraan::Nomor, nomor)).at(0);
    }

    ui::ScriptedDialogs* boxes = nullptr;
    db::DatabasePtr bk;
    std::unique_ptr<books::OpenEntry> entry_;
};

}  // namespace bookstest
