// The land and building tax over a register of 100,000 bills, each beside the bare SQLite
// statements that do the same work (compare "_Rukama" with "_Sqlite"), checked equal before
// either is timed: a bill looked up by its NOP, a payment saved (checked unpaid, running total,
// payment date, journal and batch rows, one transaction; every run pays the same bills again,
// made unpaid first), a name search in the record list that matches nothing, and the receipt
// of a batch of 1,000 payments with its recap (the desk's own batch, taken over as it opens).
// Then the tax reports over 20,000 bills: the
// recap of the groups (and its workbook, beside "_Xlsxwriter": the same cells written by
// libxlsxwriter from the bare recap), the unpaid list of a group and the dated report.
#include "BareSqlite.h"
#include "CheckRun.h"
#include "Peers.h"
#include "RegisterFixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include <sqlite3.h>
#include <xlsxwriter.h>
#include <pugixml.hpp>
#include <zip.h>

#include "common/LayoutsSppt.h"
#include "platform/db/Database.h"
#include "platform/office/Letter.h"
#include "common/AmountInWords.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Launcher.h"
#include "platform/sys/Paths.h"
#include "platform/text/Dates.h"
#include "platform/text/Money.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Forms.h"
#include "tax/Isi_BayarNJOP.h"
#include "tax/SpptData.h"
#include "tax/TaxReports.h"
#include "tax/frm_carisppt.h"
#include "tax/frm_lapnjop.h"

#include <benchmark/benchmark.h>

namespace {

using bench::rowsCounter;
using bench::Statement;

const int kBills = bench::sized(100000);
const int kBatch = bench::sized(1000);

QString nopOf(int i) { return QStringLiteral("33.01.%1.0").arg(i, 6, 10, QLatin1Char('0')); }

QString field(const db::TableLayout& l, int pos) { return db::quotedName(l.fields[size_t(pos)].name); }

struct Office {
    QString program;    // the program folder (current folder of the forms)
    QString sppt;       // its sppt.mdb
};

// Made once per process: an office folder whose sppt.mdb holds 100,000 unpaid bills in 40
// groups; the bills from 90,000 on are left for the payment benchmarks.
const Office& taxOffice() {
    static const Office o = [] {
        bench::ensureApplication();
        Office out;
        out.program = bench::officeFolder(bench::sized(10000));
        out.sppt = QDir(out.program).filePath(QStringLiteral("sppt.mdb"));
        sqlite3* h = bench::openBare(out.sppt);
        const auto& m = layouts::spptMaster();
        const QByteArray sql =
            QStringLiteral("INSERT INTO \"Master\" (%1, %2, %3, %4, %5, %6) VALUES (?1, ?2, ?3, ?4, '', ?5)")
                .arg(field(m, SpptMaster::No_SPPT), field(m, SpptMaster::Nama), field(m, SpptMaster::AlamatWP),
                     field(m, SpptMaster::TarifPajak), field(m, SpptMaster::TglBayar), field(m, SpptMaster::Kelompok))
                .toUtf8();
        sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
        {
            Statement add(h, sql.constData());
            Statement group(h, "INSERT INTO \"Kelompok\" VALUES (?1, ?2, 'PENGELOLA', '')");
            for (int g = 1; g <= 40; ++g) {
                sqlite3_bind_int(group.st(), 1, g);
                group.bindText(2, QStringLiteral("KELOMPOK %1").arg(g));
                group.exec();
            }
            const char* names[] = {"AMIN", "BUDI", "CICI", "DEDI", "EKO", "FATIMAH", "GITA", "HADI"};
            for (int i = 0; i < kBills; ++i) {
                add.bindText(1, nopOf(i));
                add.bindText(2, QStringLiteral("%1 %2").arg(QString::fromUtf8(names[i % 8])).arg(i));
                add.bindText(3, QStringLiteral("RT %1 RW %2").arg(i % 20).arg(i % 7));
                sqlite3_bind_int64(add.st(), 4, 5000 + (i % 400) * 2500);
                add.bindText(5, QStringLiteral("KELOMPOK %1").arg(1 + i % 40));
                add.exec();
            }
        }
        if (sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error("the generated bills were not written");
        sqlite3_close(h);
        return out;
    }();
    QDir::setCurrent(o.program);
    return o;
}

// ---- a bill by its NOP: every row of the NOP, the last one read whole

// The bare look-up: the last row of the NOP, read whole; its name.
struct BareLookUp {
    BareLookUp()
        : s(taxOffice().sppt, "SELECT * FROM \"Master\" WHERE \"No_SPPT\" = ?1 COLLATE NOCASE AND \"No_SPPT\" = ?1 "
                              "ORDER BY rowid DESC LIMIT 1") {}
    QString run(const QString& nop) {
        s.bindText(1, nop);
        QString name;
        if (s.next()) {
            bytes += s.textBytes(0, 37);
            name = bench::columnText(s.st(), SpptMaster::Nama);
        }
        s.reset();
        return name;
    }
    Statement s;
    long long bytes = 0;
};

QString oursLookUp(db::Database& d, const QString& nop) {
    const auto ids = sppt::rowsOfNop(d, nop);
    return ids.empty() ? QString() : db::textAt(sppt::masterRow(d, ids.back()), SpptMaster::Nama);
}

QString compareLookUp() {
    auto d = sppt::open();
    BareLookUp bare;
    for (int i = 7919; i < 7919 * 50; i += 7919) {
        const QString ours = oursLookUp(*d, nopOf(i % kBills)), theirs = bare.run(nopOf(i % kBills));
        if (ours != theirs || ours.isEmpty()) return nopOf(i % kBills) + QStringLiteral(": ") + ours + QStringLiteral(" against ") + theirs;
    }
    return {};
}

void BM_TaxLookUp_Rukama(benchmark::State& state) {
    taxOffice();
    if (bench::differs(state, QStringLiteral("the bill and the bare row"), compareLookUp())) return;
    auto d = sppt::open();
    int i = 0;
    for (auto _ : state) {
        const auto ids = sppt::rowsOfNop(*d, nopOf((i += 7919) % kBills));
        if (ids.empty()) {
            state.SkipWithError("not found");
            break;
        }
        benchmark::DoNotOptimize(sppt::masterRow(*d, ids.back()));
    }
}

void BM_TaxLookUp_Sqlite(benchmark::State& state) {
    taxOffice();
    if (bench::differs(state, QStringLiteral("the bill and the bare row"), compareLookUp())) return;
    BareLookUp bare;
    int i = 0;
    for (auto _ : state)
        if (bare.run(nopOf((i += 7919) % kBills)).isEmpty()) state.SkipWithError("not found");
}

// ---- a payment saved: each iteration pays the next unpaid bill

// Each side pays bills of its own range; every run starts from them unpaid again (the payment
// rows of a run taken away, not timed), so that any number of repetitions finds them unpaid.
const int kPaymentsPerRun = bench::sized(2000);
const int kOursFirst = bench::sized(90000), kBareFirst = bench::sized(95000), kCheckBill = kOursFirst - 1;

void unpay(int first, int count) {
    sqlite3* h = bench::openBare(taxOffice().sppt);
    const auto& m = layouts::spptMaster();
    const auto& b = layouts::spptBayar();
    const QByteArray undate = QStringLiteral("UPDATE \"Master\" SET %1 = '' WHERE \"No_SPPT\" >= ?1 AND \"No_SPPT\" <= ?2")
                                  .arg(field(m, SpptMaster::TglBayar)).toUtf8();
    const QByteArray unjournal = QStringLiteral("DELETE FROM \"Bayar\" WHERE %1 >= ?1 AND %1 <= ?2")
                                     .arg(field(b, SpptBayar::NOP)).toUtf8();
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    for (const QByteArray& sql : {undate, unjournal}) {
        Statement st(h, sql.constData());
        st.bindText(1, nopOf(first));
        st.bindText(2, nopOf(first + count - 1));
        st.exec();
    }
    sqlite3_exec(h, "DELETE FROM \"Show\"", nullptr, nullptr, nullptr);
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(h);
}

bool payOurs(db::Database& d, const QString& nop) {
    sppt::Payment p;
    p.nop = nop;
    p.date = QStringLiteral("09-03-2026");
    p.time = QStringLiteral("10:15:00");
    p.amount = *text::Money::fromRupiah(5000);
    p.payer = QStringLiteral("PAK RT");
    p.group = QStringLiteral("KELOMPOK 1");
    p.addToBatch = true;
    p.name = QStringLiteral("AMIN");
    p.address = QStringLiteral("RT 1");
    return sppt::pay(d, p).outcome == sppt::PayOutcome::Paid;
}

struct BarePayment {
    BarePayment() : h(bench::openBare(taxOffice().sppt)) {
        const auto& m = layouts::spptMaster();
        const auto& b = layouts::spptBayar();
        const auto& w = layouts::spptShow();
        const QByteArray check = QStringLiteral("SELECT rowid, %1 FROM \"Master\" WHERE \"No_SPPT\" = ?1 COLLATE NOCASE AND "
                                                "\"No_SPPT\" = ?1 ORDER BY rowid")
                                     .arg(field(m, SpptMaster::TglBayar)).toUtf8();
        const QByteArray total = QStringLiteral("UPDATE \"Seting\" SET %1 = %1 + ?1")
                                     .arg(field(layouts::spptSeting(), SpptSeting::JumlahJalan)).toUtf8();
        const QByteArray date = QStringLiteral("UPDATE \"Master\" SET %1 = ?2 WHERE \"No_SPPT\" = ?1 COLLATE NOCASE AND \"No_SPPT\" = ?1")
                                    .arg(field(m, SpptMaster::TglBayar)).toUtf8();
        const QByteArray journal =
            QStringLiteral("INSERT INTO \"Bayar\" (%1, %2, %3, %4, %5, %6) VALUES (?1, ?2, '10:15:00', ?3, 'PAK RT', 'KELOMPOK 1')")
                .arg(field(b, SpptBayar::NOP), field(b, SpptBayar::TglBayar), field(b, SpptBayar::JamBayar),
                     field(b, SpptBayar::BesarBayar), field(b, SpptBayar::Penyetor), field(b, SpptBayar::NamaKelompok))
                .toUtf8();
        const QByteArray batch =
            QStringLiteral("INSERT INTO \"Show\" (%1, %2, %3, %4, %5) VALUES (?1, 'AMIN', 'RT 1', ?2, 'PAK RT')")
                .arg(field(w, SpptShow::NOP), field(w, SpptShow::Nama), field(w, SpptShow::Alamat),
                     field(w, SpptShow::Jumlah), field(w, SpptShow::Penyetor))
                .toUtf8();
        const auto make = [&](const char* sql) { return std::make_unique<Statement>(h, sql); };
        begin = make("BEGIN IMMEDIATE");
        commit = make("COMMIT");
        find = make(check.constData());
        grow = make(total.constData());
        paid = make(date.constData());
        add = make(journal.constData());
        show = make(batch.constData());
    }
    ~BarePayment() {
        for (auto* s : {&begin, &commit, &find, &grow, &paid, &add, &show}) s->reset();
        sqlite3_close(h);
    }
    bool run(const QString& nop) {
        begin->exec();
        find->bindText(1, nop);
        bool unpaid = false;
        while (find->next()) unpaid = find->textBytes(1, 1) == 0;
        find->reset();
        if (!unpaid) {
            sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
        sqlite3_bind_int64(grow->st(), 1, 5000);
        grow->exec();
        paid->bindText(1, nop);
        paid->bindText(2, QStringLiteral("09-03-2026"));
        paid->exec();
        add->bindText(1, nop);
        add->bindText(2, QStringLiteral("09-03-2026"));
        sqlite3_bind_int64(add->st(), 3, 5000);
        add->exec();
        show->bindText(1, nop);
        sqlite3_bind_int64(show->st(), 2, 5000);
        show->exec();
        return commit->exec();
    }
    sqlite3* h;
    std::unique_ptr<Statement> begin, commit, find, grow, paid, add, show;
};

// What the payments left: the check bill's date and journal rows (count/sum), the batch rows,
// the running total.
struct PayState {
    QString date, journal;
    long long show = 0, total = 0;
};

PayState paymentState() {
    sqlite3* h = bench::openBare(taxOffice().sppt);
    const auto& m = layouts::spptMaster();
    const auto& b = layouts::spptBayar();
    QStringList out;
    for (const QString& sql :
         {QStringLiteral("SELECT %1 FROM \"Master\" WHERE \"No_SPPT\" = '%2'").arg(field(m, SpptMaster::TglBayar), nopOf(kCheckBill)),
          QStringLiteral("SELECT count(*) || '/' || total(%1) FROM \"Bayar\" WHERE %2 = '%3'")
              .arg(field(b, SpptBayar::BesarBayar), field(b, SpptBayar::NOP), nopOf(kCheckBill)),
          QStringLiteral("SELECT count(*) FROM \"Show\""),
          QStringLiteral("SELECT total(%1) FROM \"Seting\"").arg(field(layouts::spptSeting(), SpptSeting::JumlahJalan))}) {
        Statement st(h, sql.toUtf8().constData());
        out << (st.next() ? bench::columnText(st.st(), 0) : QString());
    }
    sqlite3_close(h);
    return {out[0], out[1], out[2].toLongLong(), (long long)out[3].toDouble()};
}

QString paid(const PayState& before, const PayState& after) {
    return QStringLiteral("date %1, journal %2, batch +%3, total +%4")
        .arg(after.date, after.journal)
        .arg(after.show - before.show)
        .arg(after.total - before.total);
}

// The check bill paid by each side from the same state: the same rows written.
QString comparePayment() {
    unpay(kCheckBill, 1);
    const PayState b0 = paymentState();
    {
        auto d = sppt::open();
        if (!payOurs(*d, nopOf(kCheckBill))) return QStringLiteral("ours not paid");
    }
    const QString ours = paid(b0, paymentState());
    unpay(kCheckBill, 1);
    const PayState b1 = paymentState();
    {
        BarePayment bare;
        if (!bare.run(nopOf(kCheckBill))) return QStringLiteral("bare not paid");
    }
    const QString theirs = paid(b1, paymentState());
    unpay(kCheckBill, 1);
    return ours == theirs ? QString() : ours + QStringLiteral(" against ") + theirs;
}

void BM_TaxPayment_Rukama(benchmark::State& state) {
    taxOffice();
    if (bench::differs(state, QStringLiteral("the payment and the bare one"), comparePayment())) return;
    unpay(kOursFirst, kPaymentsPerRun);
    auto d = sppt::open();
    int next = kOursFirst;
    for (auto _ : state) {
        if (next >= kOursFirst + kPaymentsPerRun) {
            state.SkipWithError("no unpaid bill left");
            break;
        }
        if (!payOurs(*d, nopOf(next++))) state.SkipWithError("not paid");
    }
    d->remove(SpptShow::Table, {});
}

void BM_TaxPayment_Sqlite(benchmark::State& state) {
    taxOffice();
    if (bench::differs(state, QStringLiteral("the payment and the bare one"), comparePayment())) return;
    unpay(kBareFirst, kPaymentsPerRun);
    BarePayment bare;
    int next = kBareFirst;
    for (auto _ : state) {
        if (next >= kBareFirst + kPaymentsPerRun) {
            state.SkipWithError("no unpaid bill left");
            break;
        }
        if (!bare.run(nopOf(next++))) state.SkipWithError("paid already");
    }
    sqlite3_exec(bare.h, "DELETE FROM \"Show\"", nullptr, nullptr, nullptr);
}

// ---- the record list searched by a name that no bill has

// The bare search: the first bill of the name's range in stored order; its NOP.
struct BareNameSearch {
    BareNameSearch()
        : s(taxOffice().sppt, "SELECT \"No_SPPT\" FROM \"Master\" WHERE \"Nama\" >= ?1 COLLATE NOCASE AND \"Nama\" < ?2 "
                              "COLLATE NOCASE ORDER BY rowid LIMIT 1") {}
    QString run(const QString& prefix) {
        s.bindPrefix(prefix);
        const QString nop = s.next() ? bench::columnText(s.st(), 0) : QString();
        s.reset();
        return nop;
    }
    Statement s;
};

// A name some bills have and the name none has: the same bill found (none for the second).
QString compareNameSearch() {
    auto* f = forms::get<frm_carisppt>();
    f->show();
    f->Combo1->setCurrentIndex(1);
    BareNameSearch bare;
    QString diff;
    for (const QString& name : {QStringLiteral("BUDI 12"), QStringLiteral("ZULKARNAEN")}) {
        f->Txt_cari->setText(name);
        f->Txt_cari_KeyUp(Qt::Key_N);
        const QString ours = f->currentNop().value_or(QString()), theirs = bare.run(name);
        if (ours != theirs) diff = name + QStringLiteral(": ") + ours + QStringLiteral(" against ") + theirs;
    }
    forms::unload<frm_carisppt>();
    return diff;
}

void BM_TaxNameSearchNone_Rukama(benchmark::State& state) {
    taxOffice();
    if (bench::differs(state, QStringLiteral("the search and the bare range"), compareNameSearch())) return;
    auto* f = forms::get<frm_carisppt>();
    f->show();
    f->Combo1->setCurrentIndex(1);
    f->Txt_cari->setText(QStringLiteral("ZULKARNAEN"));
    for (auto _ : state) {
        f->Txt_cari_KeyUp(Qt::Key_N);
        if (f->currentNop()) state.SkipWithError("a row matched");
    }
    forms::unload<frm_carisppt>();
    rowsCounter(state, kBills * (long long)state.iterations());
}

void BM_TaxNameSearchNone_Sqlite(benchmark::State& state) {
    taxOffice();
    if (bench::differs(state, QStringLiteral("the search and the bare range"), compareNameSearch())) return;
    BareNameSearch bare;
    for (auto _ : state)
        if (!bare.run(QStringLiteral("ZULKARNAEN")).isEmpty()) state.SkipWithError("a row matched");
    rowsCounter(state, kBills * (long long)state.iterations());
}

// ---- the receipt of a batch of 1,000 payments: number, record, zeroing, letter and recap

// A batch of 1,000 payments in `Show` and its running total, as a desk that closed before its
// receipt leaves them: the next desk opened takes the batch over. The batch's rowids, first and
// last.
std::pair<long long, long long> fillBatch(sqlite3* h) {
    const auto& w = layouts::spptShow();
    const QByteArray sql =
        QStringLiteral("INSERT INTO \"Show\" (%1, %2, %3, %4, %5) SELECT %1, %2, %3, %4, 'PAK RT' FROM \"Master\" "
                       "WHERE rowid <= %6")
            .arg(field(w, SpptShow::NOP), field(w, SpptShow::Nama), field(w, SpptShow::Alamat),
                 field(w, SpptShow::Jumlah), field(w, SpptShow::Penyetor))
            .arg(kBatch)
            .toUtf8();
    sqlite3_exec(h, "DELETE FROM \"Show\"", nullptr, nullptr, nullptr);
    sqlite3_exec(h, sql.constData(), nullptr, nullptr, nullptr);
    const QByteArray total = QStringLiteral("UPDATE \"Seting\" SET %1 = (SELECT sum(%2) FROM \"Show\")")
                                 .arg(field(layouts::spptSeting(), SpptSeting::JumlahJalan),
                                      field(w, SpptShow::Jumlah))
                                 .toUtf8();
    sqlite3_exec(h, total.constData(), nullptr, nullptr, nullptr);
    Statement ids(h, "SELECT min(rowid), max(rowid) FROM \"Show\"");
    ids.next();
    return {ids.integer(0), ids.integer(1)};
}

// ---- the receipt's letter and the batch's recap, written bare

// The template's parts copied by libzip with its document replaced: each merge field (the runs
// from its begin to its end mark) becomes one run of its shown text's look holding the record's
// value (an unknown field: nothing).
bool bareMergedLetter(const QString& templatePath, const std::map<std::string, std::string>& record, const QString& out) {
    int err = 0;
    zip_t* in = zip_open(QFile::encodeName(templatePath).constData(), ZIP_RDONLY, &err);
    if (!in) return false;
    std::string xml;
    {
        zip_stat_t st;
        zip_file_t* f = zip_stat(in, "word/document.xml", 0, &st) == 0 ? zip_fopen(in, "word/document.xml", 0) : nullptr;
        if (f) {
            xml.resize(size_t(st.size));
            xml.resize(size_t(std::max<zip_int64_t>(0, zip_fread(f, xml.data(), st.size))));
            zip_fclose(f);
        }
    }
    pugi::xml_document doc;
    if (xml.empty() || !doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata)) {
        zip_close(in);
        return false;
    }
    std::vector<pugi::xml_node> paragraphs;
    for (pugi::xpath_node p : doc.select_nodes("//w:p")) paragraphs.push_back(p.node());
    for (pugi::xml_node p : paragraphs) {
        pugi::xml_node r = p.child("w:r");
        while (r) {
            pugi::xml_node next = r.next_sibling("w:r");
            if (std::strcmp(r.child("w:fldChar").attribute("w:fldCharType").value(), "begin") != 0) {
                r = next;
                continue;
            }
            std::string instr;
            pugi::xml_node shown;
            std::vector<pugi::xml_node> marks{r};
            bool separated = false;
            pugi::xml_node q = next;
            for (; q; q = q.next_sibling("w:r")) {
                const char* kind = q.child("w:fldChar").attribute("w:fldCharType").value();
                if (std::strcmp(kind, "end") == 0) break;
                if (std::strcmp(kind, "separate") == 0) separated = true;
                else if (!separated) instr += q.child("w:instrText").text().get();
                else if (!shown && q.child("w:t")) {
                    shown = q;
                    continue;
                }
                marks.push_back(q);
            }
            if (!q || !shown) break;
            marks.push_back(q);
            next = q.next_sibling("w:r");
            std::string name = instr.substr(instr.find("MERGEFIELD") + 10);
            name.erase(0, name.find_first_not_of(' '));
            name.erase(name.find_last_not_of(' ') + 1);
            const auto v = record.find(name);
            pugi::xml_node t = shown.child("w:t");
            t.text().set(v == record.end() ? "" : v->second.c_str());
            if (!t.attribute("xml:space")) t.append_attribute("xml:space") = "preserve";
            for (pugi::xml_node m : marks) p.remove_child(m);
            r = next;
        }
    }
    struct Writer : pugi::xml_writer {
        std::string out;
        void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
    } w;
    doc.save(w, "", pugi::format_raw);
    zip_t* z = zip_open(QFile::encodeName(out).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    bool ok = z != nullptr;
    for (zip_int64_t i = 0; ok && i < zip_get_num_entries(in, 0); ++i) {
        const char* name = zip_get_name(in, zip_uint64_t(i), 0);
        zip_source_t* src = std::strcmp(name, "word/document.xml") == 0
                                ? zip_source_buffer(z, w.out.data(), w.out.size(), 0)
                                : zip_source_zip(z, in, zip_uint64_t(i), 0, 0, -1);
        ok = src && zip_file_add(z, name, src, ZIP_FL_OVERWRITE) >= 0;
        if (!ok && src) zip_source_free(src);
    }
    ok = z && zip_close(z) == 0 && ok;
    zip_close(in);
    return ok;
}

// One line of the batch as the recap lists it.
struct BatchLine {
    std::string nop, name, address;
    long long amount = 0;
};

// The recap of the batch by libxlsxwriter: the three title lines merged over A:E and centred,
// the column widths, the bordered bold head, a bordered line per payment (its number, NOP, name,
// address and amount as texts, the amount to the right) and the bold "JUMLAH" line.
bool bareRecapBook(const QString& path, const QString& tmpdir, const std::vector<BatchLine>& lines, long long number,
                   const QString& payer, const QDate& today) {
    const QByteArray tmp = QFile::encodeName(tmpdir), file = QFile::encodeName(path);
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = const_cast<char*>(tmp.constData());
    lxw_workbook* book = workbook_new_opt(file.constData(), &options);
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Rekap");
    lxw_format* title = workbook_add_format(book);
    format_set_align(title, LXW_ALIGN_CENTER);
    lxw_format* boldTitle = workbook_add_format(book);
    format_set_align(boldTitle, LXW_ALIGN_CENTER);
    format_set_bold(boldTitle);
    lxw_format* head = workbook_add_format(book);
    format_set_align(head, LXW_ALIGN_CENTER);
    format_set_bold(head);
    format_set_border(head, LXW_BORDER_THIN);
    lxw_format* cell = workbook_add_format(book);
    format_set_border(cell, LXW_BORDER_THIN);
    lxw_format* amount = workbook_add_format(book);
    format_set_border(amount, LXW_BORDER_THIN);
    format_set_align(amount, LXW_ALIGN_RIGHT);
    lxw_format* total = workbook_add_format(book);
    format_set_border(total, LXW_BORDER_THIN);
    format_set_bold(total);
    format_set_align(total, LXW_ALIGN_CENTER);
    lxw_format* totalAmount = workbook_add_format(book);
    format_set_border(totalAmount, LXW_BORDER_THIN);
    format_set_bold(totalAmount);
    format_set_align(totalAmount, LXW_ALIGN_RIGHT);
    const double widths[] = {4, 15, 20, 20, 16};
    for (lxw_col_t c = 0; c < 5; ++c) worksheet_set_column(sheet, c, c, widths[c], nullptr);
    worksheet_fit_to_pages(sheet, 1, 0);
    const QByteArray day = (QStringLiteral("Pada hari ") + text::format(today, QStringLiteral("dddd, d mmmm yyyy")) +
                            QStringLiteral(" No. Bukti ") + QString::number(number)).toUtf8();
    const QByteArray by = (QStringLiteral("yang dibayar oleh Sdr. ") + payer).toUtf8();
    worksheet_merge_range(sheet, 0, 0, 0, 4, "REKAPITULASI PEMBAYARAN PBB", boldTitle);
    worksheet_merge_range(sheet, 1, 0, 1, 4, day.constData(), title);
    worksheet_merge_range(sheet, 2, 0, 2, 4, by.constData(), title);
    const char* heads[] = {"No", "NJOP", "NAMA", "ALAMAT", "TAGIHAN"};
    for (lxw_col_t c = 0; c < 5; ++c) worksheet_write_string(sheet, 4, c, heads[c], head);
    lxw_row_t r = 5;
    long long sum = 0;
    const auto text = [&](lxw_row_t row, lxw_col_t c, const std::string& t, lxw_format* f) {
        if (t.empty()) worksheet_write_blank(sheet, row, c, f);
        else worksheet_write_string(sheet, row, c, t.c_str(), f);
    };
    for (const BatchLine& l : lines) {
        sum += l.amount;
        text(r, 0, std::to_string(r - 4), cell);
        text(r, 1, l.nop, cell);
        text(r, 2, l.name, cell);
        text(r, 3, l.address, cell);
        text(r, 4, text::groupedRupiah(*text::Money::fromRupiah(l.amount)).toStdString(), amount);
        ++r;
    }
    worksheet_merge_range(sheet, r, 0, r, 3, "JUMLAH", total);
    text(r, 4, text::groupedRupiah(*text::Money::fromRupiah(sum)).toStdString(), totalAmount);
    return workbook_close(book) == LXW_NO_ERROR;
}

// The bare receipt: the desk's own batch (its rowids) read and summed, then in one transaction
// the receipt's record written as the desk writes it (the number of the day: the last one's plus
// one when it was given today, else 0; the date, the payer, the amount and its words, what it is
// for), the batch taken off the running total (which keeps what other desks' payments still wait
// with, and is never below them) and the batch's rows deleted; then, as the desk prints them, the
// receipt's letter merged with the record and the batch's recap, each a new file.
struct BareReceipt {
    explicit BareReceipt(sqlite3* h) {
        const Office& o = taxOffice();
        bench::attach(h, QDir(o.program).filePath(QString::fromUtf8(dbfile::KwitansiKasir)), "kw");
        const auto& w = layouts::spptShow();
        const QByteArray rows = QStringLiteral("SELECT %1, %2, %3, %4 FROM \"Show\" WHERE rowid BETWEEN ?1 AND ?2 "
                                               "ORDER BY rowid")
                                    .arg(field(w, SpptShow::NOP), field(w, SpptShow::Nama), field(w, SpptShow::Alamat),
                                         field(w, SpptShow::Jumlah))
                                    .toUtf8();
        const QString running = field(layouts::spptSeting(), SpptSeting::JumlahJalan);
        const QByteArray less = QStringLiteral("UPDATE \"Seting\" SET %1 = max(0, max(coalesce(%1, 0), "
                                               "(SELECT coalesce(sum(%2), 0) FROM \"Show\")) - ?1) "
                                               "WHERE rowid = (SELECT min(rowid) FROM \"Seting\")")
                                    .arg(running, field(w, SpptShow::Jumlah))
                                    .toUtf8();
        const auto make = [&](const char* sql) { return std::make_unique<Statement>(h, sql); };
        read = make(rows.constData());
        begin = make("BEGIN IMMEDIATE");
        commit = make("COMMIT");
        last = make("SELECT \"Tanggal\", \"NoBukti\" FROM kw.\"Office Address List\" ORDER BY rowid LIMIT 1");
        record = make("UPDATE kw.\"Office Address List\" SET \"Tanggal\" = ?1, \"NoBukti\" = ?2, \"Penyetor\" = ?3, "
                      "\"Jumlah\" = ?4, \"Terbilang\" = ?5, \"Keperluan\" = ?6, \"Pembayar\" = ?3 "
                      "WHERE rowid = (SELECT min(rowid) FROM kw.\"Office Address List\")");
        merged = make("SELECT * FROM kw.\"Office Address List\" ORDER BY rowid LIMIT 1");
        total = make(less.constData());
        clear = make("DELETE FROM \"Show\" WHERE rowid BETWEEN ?1 AND ?2");
    }
    // batch: the rowids of the desk's payments, first and last; out: the folder of the letter
    // and the recap; their paths are kept in letter and recap.
    bool run(std::pair<long long, long long> batch, const QDate& today, const QString& out) {
        for (Statement* s : {read.get(), clear.get()}) {
            sqlite3_bind_int64(s->st(), 1, batch.first);
            sqlite3_bind_int64(s->st(), 2, batch.second);
        }
        std::vector<BatchLine> lines;
        long long sum = 0;
        while (read->next()) {
            const auto t = [&](int c) {
                const char* v = reinterpret_cast<const char*>(sqlite3_column_text(read->st(), c));
                return std::string(v ? v : "");
            };
            lines.push_back({t(0), t(1), t(2), read->integer(3)});
            sum += read->integer(3);
        }
        read->reset();
        const text::Money amount = *text::Money::fromRupiah(sum);
        const QString day = text::format(today, QStringLiteral("d mmmm yyyy"));
        begin->exec();
        long long number = 0;
        if (last->next() && text::readDate(bench::columnText(last->st(), 0)) == today) number = last->integer(1) + 1;
        last->reset();
        record->bindText(1, day);
        sqlite3_bind_int64(record->st(), 2, number);
        record->bindText(3, QStringLiteral("PAK RT"));
        record->bindText(4, QStringLiteral("Rp ") + text::groupedRupiah(amount) + QStringLiteral(",-"));
        record->bindText(5, common::etungText(text::plainAmount(amount)));
        record->bindText(6, QStringLiteral("Pembayaran PBB Data sebagaimana terlampir"));
        record->exec();
        sqlite3_bind_int64(total->st(), 1, sum);
        total->exec();
        clear->exec();
        if (!commit->exec()) return false;
        std::map<std::string, std::string> fields;
        if (merged->next())
            for (int c = 0; c < sqlite3_column_count(merged->st()); ++c) {
                const char* v = reinterpret_cast<const char*>(sqlite3_column_text(merged->st(), c));
                fields[sqlite3_column_name(merged->st(), c)] = v ? v : "";
            }
        merged->reset();
        ++made;
        letter = QDir(out).filePath(QStringLiteral("Kwitansi-%1.docx").arg(made));
        recap = QDir(out).filePath(QStringLiteral("Rekap PBB %1.xlsx").arg(made));
        return bareMergedLetter(sys::mapPath(QString::fromUtf8(kKwitansiDoc)), fields, letter) &&
               (lines.size() < 2 || bareRecapBook(recap, out, lines, number, QStringLiteral("PAK RT"), today));
    }
    std::unique_ptr<Statement> read, begin, commit, last, record, merged, total, clear;
    int made = 0;
    QString letter, recap;
};

// The receipt's record, the batch rows and the running total.
QString receiptState() {
    sqlite3* h = bench::openBare(taxOffice().sppt);
    bench::attach(h, QDir(taxOffice().program).filePath(QString::fromUtf8(dbfile::KwitansiKasir)), "kw");
    QStringList out;
    for (const QString& sql :
         {QStringLiteral("SELECT \"Tanggal\" || '|' || \"NoBukti\" || '|' || \"Penyetor\" || '|' || \"Jumlah\" || '|' || "
                         "\"Terbilang\" || '|' || \"Keperluan\" || '|' || \"Pembayar\" FROM kw.\"Office Address List\" "
                         "ORDER BY rowid LIMIT 1"),
          QStringLiteral("SELECT count(*) FROM \"Show\""),
          QStringLiteral("SELECT CAST(total(%1) AS INTEGER) FROM \"Seting\"")
              .arg(field(layouts::spptSeting(), SpptSeting::JumlahJalan))}) {
        Statement st(h, sql.toUtf8().constData());
        out << (st.next() ? bench::columnText(st.st(), 0) : QString());
    }
    sqlite3_close(h);
    return out.join(u'|');
}

Isi_BayarNJOP* receiptDesk() {
    {
        // The receipt's letterhead, set up once.
        auto kw = db::Database::open(QDir(taxOffice().program).filePath(QString::fromUtf8(dbfile::KwitansiKasir)));
        kw->exec(QStringLiteral("UPDATE \"Office Address List\" SET \"Kabupaten\" = 'KABUPATEN SUKABUMI'"));
    }
    auto* f = forms::get<Isi_BayarNJOP>();
    f->show();
    f->t_stor->setEditText(QStringLiteral("PAK RT"));
    return f;
}

// The desk opened over a batch just filled, which it takes over as its own (a desk gives a
// receipt only for its own payments); the desk open before is closed first.
Isi_BayarNJOP* deskOverBatch(sqlite3* h) {
    forms::unload<Isi_BayarNJOP>();
    ui::flushDeletedForms();
    fillBatch(h);
    return receiptDesk();
}

// The receipts of the day begin anew: the last receipt dated another day.
void newReceiptDay() {
    sqlite3* k = bench::openBare(QDir(taxOffice().program).filePath(QString::fromUtf8(dbfile::KwitansiKasir)));
    sqlite3_exec(k, "UPDATE \"Office Address List\" SET \"Tanggal\" = '1 Januari 2000'", nullptr, nullptr, nullptr);
    sqlite3_close(k);
}

// The last file our desk printed whose name ends so.
QString lastPrinted(const QString& suffix) {
    auto* l = dynamic_cast<sys::RecordingLauncher*>(&sys::Launcher::instance());
    if (!l) return {};
    for (auto it = l->starts.rbegin(); it != l->starts.rend(); ++it)
        if (it->kind == sys::RecordingLauncher::Start::Print && it->target.endsWith(suffix)) return it->target;
    return {};
}

// A letter's text, or why it cannot be read; every merge field filled.
QString letterText(const QString& path) {
    office::Letter l;
    if (!l.open(path)) return QStringLiteral("(no letter ") + path + u')';
    if (l.mergeFieldCount() != 0) return QStringLiteral("(merge fields left in ") + path + u')';
    return l.text();
}

// One receipt of the same batch on each side, the first of the day and the next: the same
// record written, the batch emptied, the running total back to zero.
QString compareReceipt(sqlite3* h) {
    newReceiptDay();
    QStringList ours, theirs;
    QStringList ourLetters, theirLetters;
    std::vector<bench::Cells> ourRecaps, theirRecaps;
    for (int k = 0; k < 2; ++k) {
        if (!deskOverBatch(h)->kWitansi()) return QStringLiteral("no receipt");
        ours << receiptState();
        ourLetters << letterText(lastPrinted(QStringLiteral(".docx")));
        ourRecaps.push_back(bench::sheetCells(lastPrinted(QStringLiteral(".xlsx")), QStringLiteral("Rekap")));
    }
    forms::unload<Isi_BayarNJOP>();
    ui::flushDeletedForms();
    newReceiptDay();
    {
        QTemporaryDir out;
        BareReceipt bare(h);
        for (int k = 0; k < 2; ++k) {
            if (!bare.run(fillBatch(h), sys::today(), out.path())) return QStringLiteral("bare receipt not made");
            theirs << receiptState();
            theirLetters << letterText(bare.letter);
            theirRecaps.push_back(bench::sheetCells(bare.recap, QStringLiteral("Rekap")));
        }
    }
    sqlite3_exec(h, "DETACH kw", nullptr, nullptr, nullptr);
    if (ours != theirs)
        return ours.join(QStringLiteral(" / ")) + QStringLiteral(" against ") + theirs.join(QStringLiteral(" / "));
    for (int k = 0; k < 2; ++k) {
        if (ourLetters[k] != theirLetters[k] || !ourLetters[k].contains(QStringLiteral("PAK RT")))
            return QStringLiteral("letter %1: \"%2\" against \"%3\"").arg(k + 1).arg(ourLetters[k], theirLetters[k]);
        if (ourRecaps[k].size() < size_t(kBatch)) return QStringLiteral("our recap has %1 rows").arg(ourRecaps[k].size());
        if (const QString d = bench::compareCells(ourRecaps[k], theirRecaps[k]); !d.isEmpty())
            return QStringLiteral("recap %1: ").arg(k + 1) + d;
    }
    return {};
}

void BM_TaxReceiptOfABatch_Rukama(benchmark::State& state) {
    sqlite3* h = bench::openBare(taxOffice().sppt);
    if (!bench::differs(state, QStringLiteral("the receipt and the bare one"), compareReceipt(h))) {
        for (auto _ : state) {
            state.PauseTiming();
            Isi_BayarNJOP* f = deskOverBatch(h);
            state.ResumeTiming();
            if (!f->kWitansi()) state.SkipWithError("no receipt");
        }
        forms::unload<Isi_BayarNJOP>();
        ui::flushDeletedForms();
    }
    sqlite3_close(h);
    rowsCounter(state, kBatch * (long long)state.iterations());
}

void BM_TaxReceiptOfABatch_Sqlite(benchmark::State& state) {
    sqlite3* h = bench::openBare(taxOffice().sppt);
    if (!bench::differs(state, QStringLiteral("the receipt and the bare one"), compareReceipt(h))) {
        BareReceipt bare(h);
        const QDate today = sys::today();
        QTemporaryDir out;
        for (auto _ : state) {
            state.PauseTiming();
            const auto batch = fillBatch(h);
            state.ResumeTiming();
            if (!bare.run(batch, today, out.path())) state.SkipWithError("not made");
        }
    }
    sqlite3_close(h);
    rowsCounter(state, kBatch * (long long)state.iterations());
}

// ---- the tax reports over 20,000 objects in 40 groups with 30,000 payments

struct ReportFile {
    QString program;
    QString sppt;
};

// Its own office folder: 20,000 bills (half of them paid, on 30 days), 40 groups, 30,000
// payment rows (a third of the paid bills paid twice).
const ReportFile& reportOffice() {
    static const ReportFile f = [] {
        bench::ensureApplication();
        ReportFile out;
        out.program = bench::officeFolder(bench::sized(10000));
        out.sppt = QDir(out.program).filePath(QStringLiteral("sppt.mdb"));
        sqlite3* h = bench::openBare(out.sppt);
        const auto& m = layouts::spptMaster();
        const auto& b = layouts::spptBayar();
        const QByteArray addBill =
            QStringLiteral("INSERT INTO \"Master\" (%1, %2, %3, %4, %5, %6) VALUES (?1, ?2, 'RT 1', ?3, ?4, ?5)")
                .arg(field(m, SpptMaster::No_SPPT), field(m, SpptMaster::Nama), field(m, SpptMaster::AlamatWP),
                     field(m, SpptMaster::TarifPajak), field(m, SpptMaster::TglBayar), field(m, SpptMaster::Kelompok))
                .toUtf8();
        const QByteArray addPay =
            QStringLiteral("INSERT INTO \"Bayar\" (%1, %2, %3, %4) VALUES (?1, ?2, ?3, ?4)")
                .arg(field(b, SpptBayar::NOP), field(b, SpptBayar::TglBayar), field(b, SpptBayar::Penyetor),
                     field(b, SpptBayar::NamaKelompok))
                .toUtf8();
        sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
        {
            Statement group(h, "INSERT INTO \"Kelompok\" VALUES (?1, ?2, 'PENGELOLA', '')");
            for (int g = 1; g <= 40; ++g) {
                sqlite3_bind_int(group.st(), 1, g);
                group.bindText(2, QStringLiteral("KELOMPOK %1").arg(g));
                group.exec();
            }
            Statement bill(h, addBill.constData()), pay(h, addPay.constData());
            const char* payers[] = {"PAK RT 1", "PAK RT 2", "BU RW", "PAK KADUS"};
            int payments = 0;
            for (int i = 0; i < 20000; ++i) {
                const QString group = QStringLiteral("KELOMPOK %1").arg(1 + i % 40);
                const bool paid = i % 2 == 0;
                const QString date = QStringLiteral("%1-03-2026").arg(1 + (i / 2) % 30, 2, 10, QLatin1Char('0'));
                bill.bindText(1, nopOf(i));
                bill.bindText(2, QStringLiteral("WAJIB PAJAK %1").arg(i));
                sqlite3_bind_int64(bill.st(), 3, 5000 + (i % 300) * 1500);
                bill.bindText(4, paid ? date : QString());
                bill.bindText(5, group);
                bill.exec();
                for (int k = 0; paid && k < (i % 6 == 0 ? 2 : 1); ++k) {
                    pay.bindText(1, nopOf(i));
                    pay.bindText(2, date);
                    pay.bindText(3, QString::fromUtf8(payers[(i + k) % 4]));
                    pay.bindText(4, group);
                    pay.exec();
                    ++payments;
                }
            }
            // Up to 30,000 payment rows: more payments of paid bills.
            for (int i = 0; payments < 30000; i += 2, ++payments) {
                pay.bindText(1, nopOf(i % 20000));
                pay.bindText(2, QStringLiteral("%1-03-2026").arg(1 + ((i % 20000) / 2) % 30, 2, 10, QLatin1Char('0')));
                pay.bindText(3, QString::fromUtf8(payers[i % 4]));
                pay.bindText(4, QStringLiteral("KELOMPOK %1").arg(1 + (i % 20000) % 40));
                pay.exec();
            }
        }
        if (sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error("the generated tax file was not written");
        sqlite3_close(h);
        return out;
    }();
    QDir::setCurrent(f.program);
    return f;
}

QStringList reportGroups() {
    QStringList g;
    for (int i = 1; i <= 40; ++i) g << QStringLiteral("KELOMPOK %1").arg(i);
    return g;
}

// The recap's figures read bare: one pass over the group, amount and payment date of every bill,
// summed by the group's name in capitals (ASCII, into a kept buffer) in a hash map: Baku and
// Dibayar per group name in capitals. (One GROUP BY statement costs the engine more: it sorts.)
std::map<QString, std::pair<long long, long long>> bareRecap(sqlite3* h) {
    const auto& m = layouts::spptMaster();
    const QByteArray sql = QStringLiteral("SELECT %1, %2, %3 FROM \"Master\"")
                               .arg(field(m, SpptMaster::Kelompok), field(m, SpptMaster::TarifPajak), field(m, SpptMaster::TglBayar))
                               .toUtf8();
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::pair<long long, long long>, Hash, std::equal_to<>> sums;
    std::string key;
    Statement s(h, sql.constData());
    while (s.next()) {
        const char* g = reinterpret_cast<const char*>(sqlite3_column_text(s.st(), 0));
        if (!g) continue;
        key.assign(g, size_t(sqlite3_column_bytes(s.st(), 0)));
        for (char& c : key)
            if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        auto it = sums.find(std::string_view(key));
        if (it == sums.end()) it = sums.emplace(key, std::pair<long long, long long>{}).first;
        const long long amount = s.integer(1);
        it->second.first += amount;
        if (s.textBytes(2, 2) > 0) it->second.second += amount;
    }
    std::map<QString, std::pair<long long, long long>> out;
    for (const auto& [name, figures] : sums) out[QString::fromStdString(name)] = figures;
    return out;
}

// Our figures and the bare ones, every group's Baku and Dibayar.
QString compareRecap() {
    auto d = sppt::open();
    sqlite3* h = bench::openBare(reportOffice().sppt);
    const auto bare = bareRecap(h);
    sqlite3_close(h);
    const auto ours = taxreports::recap(*d, reportGroups());
    if (ours.size() != 40) return QStringLiteral("%1 groups").arg(ours.size());
    for (const auto& f : ours) {
        const auto it = bare.find(f.name.toUpper());
        const QString a = QStringLiteral("%1 %2/%3").arg(f.name).arg(f.baku.wholeRupiah()).arg(f.dibayar.wholeRupiah());
        const QString b = it == bare.end() ? QStringLiteral("none")
                                           : QStringLiteral("%1 %2/%3").arg(f.name).arg(it->second.first).arg(it->second.second);
        if (a != b || f.baku.isZero()) return a + QStringLiteral(" against ") + b;
    }
    return {};
}

void BM_TaxRecap_Rukama(benchmark::State& state) {
    reportOffice();
    if (bench::differs(state, QStringLiteral("the recap and the bare one"), compareRecap())) return;
    auto d = sppt::open();
    for (auto _ : state) {
        const auto figures = taxreports::recap(*d, reportGroups());
        benchmark::DoNotOptimize(figures.data());
    }
    rowsCounter(state, 20000 * (long long)state.iterations());
}

void BM_TaxRecap_Sqlite(benchmark::State& state) {
    reportOffice();
    if (bench::differs(state, QStringLiteral("the recap and the bare one"), compareRecap())) return;
    sqlite3* h = bench::openBare(reportOffice().sppt);
    for (auto _ : state) benchmark::DoNotOptimize(bareRecap(h).size());
    sqlite3_close(h);
    rowsCounter(state, 20000 * (long long)state.iterations());
}

// ---- the recap workbook: the whole "Laporan Global" of the form

// The workbook our side handed to the spreadsheet program last.
QString lastOpened() {
    auto* l = dynamic_cast<sys::RecordingLauncher*>(&sys::Launcher::instance());
    if (!l) return {};
    for (auto it = l->starts.rbegin(); it != l->starts.rend(); ++it)
        if (it->kind == sys::RecordingLauncher::Start::Document) return it->target;
    return {};
}

// The bare recap workbook: the groups of `Kelompok` in stored order and their sums by one
// grouped statement over `Master`, written by libxlsxwriter in its constant-memory mode under the
// template's rows (handed over): the title, the headings, a row per group (number, name, the
// amounts grouped by dots, the shares) and the village's row. The amounts and shares are
// formatted as the program formats them (a few dozen cells; the writing is what costs).
struct BareRecapBook {
    BareRecapBook()
        : h(bench::openBare(reportOffice().sppt)),
          groups(h, ("SELECT " + field(layouts::spptKelompok(), SpptKelompok::NamaKelompok).toStdString() +
                     " FROM \"Kelompok\" ORDER BY rowid").c_str()) {}
    ~BareRecapBook() {
        groups.reset();
        sqlite3_close(h);
    }
    bool run(const bench::Cells& head, const QString& path, const QString& tmpdir) {
        const auto sums = bareRecap(h);
        const QByteArray tmp = QFile::encodeName(tmpdir), file = QFile::encodeName(path);
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        options.tmpdir = const_cast<char*>(tmp.constData());
        lxw_workbook* book = workbook_new_opt(file.constData(), &options);
        lxw_worksheet* sheet = workbook_add_worksheet(book, "Laporan");
        lxw_format* ruled = workbook_add_format(book);
        format_set_border(ruled, LXW_BORDER_THIN);
        lxw_format* right = workbook_add_format(book);
        format_set_border(right, LXW_BORDER_THIN);
        format_set_align(right, LXW_ALIGN_RIGHT);
        const auto text = [&](lxw_row_t r, lxw_col_t c, const QString& t, lxw_format* f) {
            if (!t.isEmpty()) worksheet_write_string(sheet, r, c, t.toUtf8().constData(), f);
            else worksheet_write_blank(sheet, r, c, f);
        };
        for (size_t r = 1; r < head.size(); ++r)
            for (size_t c = 0; c < head[r].size(); ++c)
                if (head[r][c].isValid()) text(lxw_row_t(r), lxw_col_t(c), head[r][c].toString(), nullptr);
        worksheet_write_string(sheet, 0, 0, "Laporan Rekapitulasi NJOP", nullptr);
        const char* heads[] = {"Nomor", "Kelompok", "Baku", "Dibayar", "Sisa tagihan", "%pembayaran", "%Tagihan"};
        for (lxw_col_t c = 0; c < 7; ++c) worksheet_write_string(sheet, 3, c, heads[c], ruled);
        const QString pct = QStringLiteral("#,###.##%");
        const auto figures = [&](lxw_row_t r, long long baku, long long dibayar) {
            const text::Money b = *text::Money::fromRupiah(baku), d = *text::Money::fromRupiah(dibayar),
                              sisa = *text::Money::fromRupiah(baku - dibayar);
            text(r, 2, text::groupedRupiah(b), right);
            text(r, 3, text::groupedRupiah(d), right);
            text(r, 4, text::groupedRupiah(sisa), right);
            text(r, 5, b.isZero() ? QString() : text::formatNumber(double(d.units()) / double(b.units()), pct), right);
            text(r, 6, b.isZero() ? QString() : text::formatNumber(double(sisa.units()) / double(b.units()), pct), right);
        };
        lxw_row_t r = 3;
        long long baku = 0, dibayar = 0, n = 0;
        while (groups.next()) {
            if (sqlite3_column_type(groups.st(), 0) == SQLITE_NULL) continue;
            const QString name = bench::columnText(groups.st(), 0);
            ++r;
            text(r, 0, QString::number(++n), ruled);
            text(r, 1, name, ruled);
            const auto it = sums.find(name.toUpper());
            const long long b = it == sums.end() ? 0 : it->second.first, d = it == sums.end() ? 0 : it->second.second;
            figures(r, b, d);
            baku += b;
            dibayar += d;
        }
        groups.reset();
        r += 2;
        text(r, 0, QString(), ruled);
        text(r, 1, QStringLiteral("Jumlah se-Desa"), ruled);
        figures(r, baku, dibayar);
        return workbook_close(book) == LXW_NO_ERROR;
    }
    sqlite3* h;
    Statement groups;
};

frm_lapnjop* recapForm() {
    reportOffice();
    auto* f = forms::get<frm_lapnjop>();
    f->show();
    return f;
}

// Our workbook and the bare one, each written once and read back: every cell the same. `head`
// gets our rows above the headings.
QString compareRecapBook(frm_lapnjop* f, const QString& barePath, const QString& tmp, bench::Cells* head) {
    f->Command3_Click();
    const bench::Cells ours = bench::sheetCells(lastOpened(), QStringLiteral("Laporan"));
    if (ours.size() < 5) return QStringLiteral("our workbook has %1 rows").arg(ours.size());
    head->assign(ours.begin(), ours.begin() + 3);
    BareRecapBook bare;
    if (!bare.run(*head, barePath, tmp)) return QStringLiteral("bare workbook not written");
    return bench::compareCells(ours, bench::sheetCells(barePath, QStringLiteral("Laporan")));
}

void BM_TaxRecapWorkbook_Rukama(benchmark::State& state) {
    frm_lapnjop* f = recapForm();
    {
        QTemporaryDir dir;
        bench::Cells head;
        if (bench::differs(state, QStringLiteral("the recap workbook and the bare one"),
                           compareRecapBook(f, dir.filePath(QStringLiteral("bare.xlsx")), dir.path(), &head)))
            return;
    }
    for (auto _ : state) f->Command3_Click();
    forms::unload<frm_lapnjop>();
    rowsCounter(state, 20000 * (long long)state.iterations());
}

void BM_TaxRecapWorkbook_Xlsxwriter(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bare.xlsx"));
    bench::Cells head;
    {
        const QString diff = compareRecapBook(recapForm(), path, dir.path(), &head);
        forms::unload<frm_lapnjop>();
        if (bench::differs(state, QStringLiteral("the recap workbook and the bare one"), diff)) return;
    }
    BareRecapBook bare;
    for (auto _ : state)
        if (!bare.run(head, path, dir.path())) state.SkipWithError("not written");
    rowsCounter(state, 20000 * (long long)state.iterations());
}

// ---- the unpaid list of a group

const QString kListGroup = QStringLiteral("kelompok 8");   // its bills are unpaid

// The list with the bills it points into.
struct OurList {
    std::vector<taxreports::Bill> bills;
    taxreports::ListReport report;
};

OurList unpaidOurs(db::Database& d) {
    OurList l;
    l.bills = taxreports::readBills(d, {taxreports::BillScope::Kind::Group, kListGroup});
    l.report = taxreports::listReport(l.bills, kListGroup, taxreports::ListKind::Unpaid);
    return l;
}

// A listed bill as both sides hand it to the workbook: NOP, name, address, amount.
struct Listed {
    QString nop, name, address;
    long long amount = 0;
    bool operator==(const Listed&) const = default;
};

// What a list report shows: the listed bills in order and the totals under them.
struct ListFigures {
    std::vector<Listed> listed;
    long long listedTotal = 0, due = 0, paid = 0;
};

template <class Report>
ListFigures figuresOf(const Report& r) {
    ListFigures f;
    for (const taxreports::Bill* b : r.listed)
        f.listed.push_back({b->nop, b->name, b->address, taxreports::amountOf(b->tarif).wholeRupiah()});
    f.listedTotal = r.listedTotal.wholeRupiah();
    f.due = r.due.wholeRupiah();
    f.paid = r.paid.wholeRupiah();
    return f;
}

// The first difference of two reports ("" when alike, and a report that lists nothing differs).
QString compareFigures(const ListFigures& ours, const ListFigures& theirs) {
    const auto totals = [](const ListFigures& f) {
        return QStringLiteral("%1 listed, %2 listed, due %3, paid %4")
            .arg(f.listed.size()).arg(f.listedTotal).arg(f.due).arg(f.paid);
    };
    if (ours.listed.empty()) return QStringLiteral("our report lists nothing");
    if (totals(ours) != totals(theirs)) return totals(ours) + QStringLiteral(" against ") + totals(theirs);
    for (size_t i = 0; i < ours.listed.size(); ++i)
        if (!(ours.listed[i] == theirs.listed[i]))
            return QStringLiteral("row %1: %2 %3 %4 %5 against %6 %7 %8 %9")
                .arg(i + 1)
                .arg(ours.listed[i].nop, ours.listed[i].name, ours.listed[i].address)
                .arg(ours.listed[i].amount)
                .arg(theirs.listed[i].nop, theirs.listed[i].name, theirs.listed[i].address)
                .arg(theirs.listed[i].amount);
    return {};
}

// The bare list: one pass over the group's bills (the group compared without regard to letter
// case, as the engine's NOCASE does), their amounts summed as due and paid, the unpaid ones
// listed with their fields.
struct BareUnpaid {
    BareUnpaid()
        : s(reportOffice().sppt,
            QStringLiteral("SELECT %1, %2, %3, %4, %5 FROM \"Master\" WHERE %6 = ?1 COLLATE NOCASE ORDER BY rowid")
                .arg(field(layouts::spptMaster(), SpptMaster::No_SPPT), field(layouts::spptMaster(), SpptMaster::Nama),
                     field(layouts::spptMaster(), SpptMaster::AlamatWP), field(layouts::spptMaster(), SpptMaster::TarifPajak),
                     field(layouts::spptMaster(), SpptMaster::TglBayar), field(layouts::spptMaster(), SpptMaster::Kelompok))
                .toUtf8()
                .constData()) {}
    ListFigures run() {
        ListFigures r;
        s.bindText(1, kListGroup);
        while (s.next()) {
            const long long amount = s.integer(3);
            r.due += amount;
            if (s.textBytes(4, 4) > 0) {
                r.paid += amount;
                continue;
            }
            r.listed.push_back({bench::columnText(s.st(), 0), bench::columnText(s.st(), 1), bench::columnText(s.st(), 2),
                                amount});
            r.listedTotal += amount;
        }
        s.reset();
        return r;
    }
    Statement s;
};

QString compareUnpaid() {
    auto d = sppt::open();
    BareUnpaid bare;
    return compareFigures(figuresOf(unpaidOurs(*d).report), bare.run());
}

void BM_TaxUnpaidList_Rukama(benchmark::State& state) {
    reportOffice();
    if (bench::differs(state, QStringLiteral("the list and the bare pass"), compareUnpaid())) return;
    auto d = sppt::open();
    for (auto _ : state) benchmark::DoNotOptimize(unpaidOurs(*d).report.listed.data());
    rowsCounter(state, 20000 * (long long)state.iterations());
}

void BM_TaxUnpaidList_Sqlite(benchmark::State& state) {
    reportOffice();
    if (bench::differs(state, QStringLiteral("the list and the bare pass"), compareUnpaid())) return;
    BareUnpaid bare;
    for (auto _ : state) benchmark::DoNotOptimize(bare.run().listed.data());
    rowsCounter(state, 20000 * (long long)state.iterations());
}

// ---- the dated report: a group's payments of one day by a payer prefix

const taxreports::DatedQuery kDated{QStringLiteral("KELOMPOK 1"), QStringLiteral("PAK"), QDate(2026, 3, 1)};

struct OurDated {
    taxreports::DatedReport report;
};

OurDated datedOurs(db::Database& d) { return {taxreports::datedReport(d, kDated)}; }

// The bare report: one pass over the bills of the group (its whole name, letter case aside),
// summing the due and the paid and keeping the bills paid on the day by NOP; then
// the payments of those NOPs through the NOP's index (the NOPs bound as one list) in payment
// order, each of the day by the payer listing the bills of its NOP.
struct BareDated {
    BareDated() : bills(reportOffice().sppt, billsSql().constData()), pays(reportOffice().sppt, paysSql().constData()) {
        if (bench::queryPlan(pays).find("USING INDEX") == std::string::npos)
            throw std::runtime_error("the bare payments are not read through the NOP's index: " + bench::queryPlan(pays));
    }
    static QByteArray billsSql() {
        const auto& m = layouts::spptMaster();
        return QStringLiteral("SELECT %1, %2, %3, %4, %5 FROM \"Master\" WHERE %6 = 'KELOMPOK 1' COLLATE NOCASE "
                              "ORDER BY rowid")
            .arg(field(m, SpptMaster::No_SPPT), field(m, SpptMaster::Nama), field(m, SpptMaster::AlamatWP),
                 field(m, SpptMaster::TarifPajak), field(m, SpptMaster::TglBayar), field(m, SpptMaster::Kelompok))
            .toUtf8();
    }
    static QByteArray paysSql() {
        const auto& b = layouts::spptBayar();
        return QStringLiteral("SELECT %1, %2, %3 FROM \"Bayar\" WHERE %1 COLLATE NOCASE IN (SELECT value FROM json_each(?1)) "
                              "ORDER BY rowid")
            .arg(field(b, SpptBayar::NOP), field(b, SpptBayar::TglBayar), field(b, SpptBayar::Penyetor))
            .toUtf8();
    }
    ListFigures run() {
        ListFigures r;
        std::unordered_map<std::string, std::vector<Listed>> day;
        while (bills.next()) {
            const long long amount = bills.integer(3);
            r.due += amount;
            const char* paid = reinterpret_cast<const char*>(sqlite3_column_text(bills.st(), 4));
            if (!paid || !*paid) continue;
            r.paid += amount;
            if (std::strcmp(paid, "01-03-2026") != 0) continue;
            day[reinterpret_cast<const char*>(sqlite3_column_text(bills.st(), 0))].push_back(
                {bench::columnText(bills.st(), 0), bench::columnText(bills.st(), 1), bench::columnText(bills.st(), 2), amount});
        }
        bills.reset();
        std::string nops = "[";
        for (const auto& [nop, rows] : day) nops += (nops.size() > 1 ? ",\"" : "\"") + nop + '"';
        nops += ']';
        sqlite3_bind_text(pays.st(), 1, nops.c_str(), int(nops.size()), SQLITE_TRANSIENT);
        while (pays.next()) {
            const char* date = reinterpret_cast<const char*>(sqlite3_column_text(pays.st(), 1));
            const char* payer = reinterpret_cast<const char*>(sqlite3_column_text(pays.st(), 2));
            if (!date || std::strcmp(date, "01-03-2026") != 0 || !payer || sqlite3_strnicmp(payer, "PAK", 3) != 0) continue;
            const auto it = day.find(reinterpret_cast<const char*>(sqlite3_column_text(pays.st(), 0)));
            if (it == day.end()) continue;
            for (const Listed& l : it->second) {
                r.listed.push_back(l);
                r.listedTotal += l.amount;
            }
        }
        pays.reset();
        return r;
    }
    Statement bills, pays;
};

QString compareDated() {
    auto d = sppt::open();
    BareDated bare;
    return compareFigures(figuresOf(datedOurs(*d).report), bare.run());
}

void BM_TaxDatedReport_Rukama(benchmark::State& state) {
    reportOffice();
    if (bench::differs(state, QStringLiteral("the dated report and the bare one"), compareDated())) return;
    auto d = sppt::open();
    for (auto _ : state) benchmark::DoNotOptimize(datedOurs(*d).report.listed.data());
}

void BM_TaxDatedReport_Sqlite(benchmark::State& state) {
    reportOffice();
    if (bench::differs(state, QStringLiteral("the dated report and the bare one"), compareDated())) return;
    BareDated bare;
    for (auto _ : state) benchmark::DoNotOptimize(bare.run().listed.data());
}

}  // namespace

BENCHMARK(BM_TaxLookUp_Rukama);
BENCHMARK(BM_TaxLookUp_Sqlite);
BENCHMARK(BM_TaxPayment_Rukama)->Iterations(kPaymentsPerRun);
BENCHMARK(BM_TaxPayment_Sqlite)->Iterations(kPaymentsPerRun);
BENCHMARK(BM_TaxNameSearchNone_Rukama);
BENCHMARK(BM_TaxNameSearchNone_Sqlite);
BENCHMARK(BM_TaxReceiptOfABatch_Rukama)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TaxReceiptOfABatch_Sqlite)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TaxRecap_Rukama)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TaxRecap_Sqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TaxRecapWorkbook_Rukama)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TaxRecapWorkbook_Xlsxwriter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TaxUnpaidList_Rukama)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TaxUnpaidList_Sqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TaxDatedReport_Rukama)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TaxDatedReport_Sqlite)->Unit(benchmark::kMillisecond);
