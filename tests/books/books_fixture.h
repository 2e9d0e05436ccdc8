#pragma once
// Fixture of the books tests: a fresh office folder with a fixed clock, and small builders for
// accounts, posted lines and open-entry lines of pembukuan.mdb.

#include <QVariant>

#include <memory>

#include <gtest/gtest.h>

#include "books/Books.h"
#include "books/OpenEntry.h"
#include "books/isi_jornal.h"
#include "common/LayoutsBooks.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "shell/Frm_Pasword.h"
#include "shell/MenuTargets.h"
#include "shell/UserStore.h"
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

    // The journal as the menu opens it, past its gate under the finance password given.
    isi_jornal* journalPast(const QString& password) {
        UserStore::open().SetSectionPassword(UserStore::Finance, password);
        menutargets::get(QStringLiteral("isi_jornal"))->show();
        ui::flushDeletedForms();
        Frm_Pasword* gate = forms::find<Frm_Pasword>();
        EXPECT_NE(gate, nullptr);
        if (!gate) return nullptr;
        gate->txt_pasword->setText(password);
        gate->C_OK->click();
        ui::flushDeletedForms();
        return forms::find<isi_jornal>();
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
    // A voucher posted as the journal posts it, its lines as typed (equal sides or not), dated
    // and booked in the month of `date`.
    struct Typed {
        QString nomor;
        bool debit;
        books::Money amount;
        QString uraian = QStringLiteral("x");
    };
    books::PostResult postVoucher(const QString& code, const QDate& date, const std::vector<Typed>& lines) {
        const qint64 number = code.mid(code.indexOf(QLatin1Char('-')) + 1).toLongLong();
        for (const Typed& l : lines) entry().add(*bk, {l.nomor, l.uraian, code, number, date, l.debit, l.amount});
        return entry().post(*bk, date, QDateTime(date, QTime(10, 0))).result;
    }
    // A treasurer's cash book of three months, each voucher of one line: a receipt on the credit
    // side of a revenue account, a payment on the debit side of an expense account, no line on
    // the cash account 1.1.01. The accounts are made and every voucher posted; false when one
    // is not.
    struct Voucher {
        const char* code;
        QDate date;
        Typed line;
    };
    static std::vector<Voucher> treasurersVouchers() {
        return {
            {"KM-000001", QDate(2024, 1, 6), {"4.1.01", false, 10000000 * Rp, "Dana desa tahap I"}},
            {"KK-000001", QDate(2024, 1, 10), {"5.2.01", true, 1500000 * Rp, "Beli kertas dan tinta"}},
            {"KM-000002", QDate(2024, 1, 15), {"4.1.02", false, 75500 * Rp, "Retribusi pasar"}},
            {"KK-000002", QDate(2024, 2, 3), {"5.1.01", true, 2375500 * Rp, "Honor perangkat"}},
            {"KK-000003", QDate(2024, 2, 20), {"5.2.02", true, 575000 * Rp, "Listrik balai desa"}},
            {"KM-000003", QDate(2024, 3, 1), {"4.1.02", false, 500000 * Rp, "Retribusi pasar"}},
        };
    }
    // The accounts with their report categories: 0 receipts, 1 expenditure, 2 the cash account.
    bool postTreasurersVouchers() {
        account("1.1.01", "Kas Desa", 0, 0, 2);
        account("4.1.01", "Dana Desa", 0, 10000000 * Rp, 0);
        account("4.1.02", "Retribusi", 0, 1000000 * Rp, 0);
        account("5.1.01", "Honor", 0, 3000000 * Rp, 1);
        account("5.2.01", "Alat tulis", 0, 1000000 * Rp, 1);
        account("5.2.02", "Listrik", 0, 600000 * Rp, 1);
        for (const Voucher& v : treasurersVouchers()) {
            const books::PostResult r = postVoucher(QString::fromUtf8(v.code), v.date, {v.line});
            EXPECT_EQ(r, books::PostResult::Posted) << v.code;
            if (r != books::PostResult::Posted) return false;
        }
        return true;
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
