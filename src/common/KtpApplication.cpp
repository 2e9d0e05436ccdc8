#include "common/KtpApplication.h"

#include "common/Layouts.h"
#include "common/WordMerge.h"
#include "platform/db/Database.h"
#include "platform/db/InsertUnless.h"
#include "platform/office/MergeRecord.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Launcher.h"
#include "platform/sys/Paths.h"
#include "platform/text/Dates.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"

namespace ktp {

namespace {

const char kRegTable[] = "PENDUDUK";
// The numbering columns the block copies: Nomorsurat counter 3 and Seting index code 33.
constexpr int kNomorField = NomorSurat::counter(3);
constexpr int kIndexField = SetingSurat::indexCode(3);

QString registerPath() { return sys::mapPath(QString::fromUtf8(RegisterFile)); }

QString stillValidText(const QDate& applied) {
    return QStringLiteral("Maaf, Identitas ini telah mengajukan KTP pada ") +
           text::format(applied, QStringLiteral("dddd, dd mmmm yyyy")) +
           QStringLiteral("\r\nSaat ini seharusnya KTP masih berlaku");
}

void registerFailed(const std::exception& e) {
    ui::msgBox(db::failureText({QStringLiteral("Register permohonan KTP tidak dapat dipakai:\r\n")}, e),
               ui::Critical | ui::OKOnly, QString::fromUtf8(RegisterFile));
}

std::vector<QVariant> firstRow(db::Database& d, const char* table) {
    auto rows = d.select(QString::fromUtf8(table), {}, {}, 1);
    return rows.empty() ? std::vector<QVariant>{} : rows.front();
}

}  // namespace

bool stillValid(const QDate& applied, const QDate& today, int years) {
    if (!applied.isValid() || !today.isValid()) return false;
    const int y = today.year() - applied.year();
    const int m = today.month() - applied.month();
    const int d = today.day() - applied.day();
    const bool lapsed = y > years || (y == years && m > 0) || (y == years && m == 0 && d > 0);
    return !lapsed;
}

bool record(const Applicant& a) {
    // 1.
    if (a.induk.isEmpty()) {
        ui::msgBox(QStringLiteral("Maaf, nasabah belum terpanggil"), ui::Critical | ui::OKOnly,
                   QStringLiteral("Err.Data"));
        return false;
    }
    // 2. The register is made from the empty resident database when it is missing or empty.
    const QString path = registerPath();
    if (sys::length(path) <= 0) {
        try {
            db::Database::copyFile(sys::mapPath(QString::fromUtf8(dbfile::PendudukKosong)), path, true);
        } catch (const db::Error& e) {
            registerFailed(e);
            return false;
        }
    }
    // 3, 4.
    const QString reg = ui::inputBox(QStringLiteral("Isikan nomor Registrasi permohonan KTP"),
                                     QStringLiteral("REG.KTP"));
    if (reg.isEmpty()) {
        ui::msgBox(QStringLiteral("Mohon diulangi\r\nNomor registri kosong"),
                   ui::Critical | ui::OKOnly, QStringLiteral("Err.Data"));
        return false;
    }
    const QDate today = sys::today();
    try {
        // 5, 6. The first row of the register number decides.
        const auto d = db::Database::open(path);
        db::Recordset rs(d, QString::fromUtf8(kRegTable), db::Criteria::eq(Penduduk::NoInduk, a.induk));
        if (rs.hasCurrent()) {
            // 7. A still-valid application is renewed only when the user says so.
            const QDate applied = rs.date(Penduduk::TglMasukDs);
            if (stillValid(applied, today) &&
                ui::msgBox(stillValidText(applied) +
                               QStringLiteral("\r\n\r\nYakin data telah benar ?\r\nY=Keluar, "
                                              "N=Pengajuan Kembali"),
                           ui::YesNo | ui::Critical | ui::NoGoesOn, QStringLiteral("Permohonan KTP")) !=
                    ui::Answer::No)
                return false;
            // 8. Renewal: the date and the number of the latest application only.
            rs.edit();
            rs.setField(Penduduk::TglMasukDs, today);
            rs.setField(Penduduk::Keterangan, reg);
            rs.update();
            return true;
        }
        // 9. A new row with the resident as the form shows it.
        std::vector<QVariant> row(size_t(d->fieldCount(QString::fromUtf8(kRegTable))));
        auto set = [&](int pos, const QVariant& v) {
            if (pos < int(row.size())) row[size_t(pos)] = v;
        };
        using namespace Penduduk;
        set(KodeRekam, a.induk + a.nik);
        set(NoInduk, a.induk);
        set(KTP, a.nik);
        set(Nama, a.nama);
        set(TempatLahir, a.tempatLahir);
        set(TanggalLahir, a.tanggalLahir.isValid() ? QVariant(a.tanggalLahir) : QVariant());
        set(JenisKelamin, a.kelamin.left(1));
        set(GolDarah, a.darah);
        set(Agama, a.agama);
        set(Status, a.status);
        set(Alamat, a.alamat);
        set(RT, a.rt);
        set(RW, a.rw);
        set(Dukuh, a.dukuh);
        set(Pendidikan, a.pendidikan);
        set(Pekerjaan, a.pekerjaan);
        set(TglMasukDs, today);
        set(Keterangan, reg);
        // Looked up again with the insert, in one transaction: another program may have recorded
        // the resident's application since the look above.
        const bool recordedElsewhere = db::insertUnless(*d, QString::fromUtf8(kRegTable), row, [&] {
            return d->count(QString::fromUtf8(kRegTable), db::Criteria::eq(NoInduk, a.induk)) > 0;
        });
        if (recordedElsewhere) {
            ui::msgBox(QStringLiteral("Permohonan KTP ") + a.nama +
                           QStringLiteral(" baru saja dicatat dari komputer lain: tidak ada yang ditambahkan."),
                       ui::Critical | ui::OKOnly, QStringLiteral("Permohonan KTP"));
            return false;
        }
        return true;
    } catch (const db::Error& e) {
        registerFailed(e);
        return false;
    }
}

void check(const QString& induk) {
    const QString path = registerPath();
    const auto notFound = [] {
        ui::msgBox(QStringLiteral("Data pengajuan KTP belum kami temukan\r\nSilahkan cek data manual"),
                   ui::Information | ui::OKOnly);
    };
    if (!sys::fileExists(path)) {
        notFound();
        return;
    }
    try {
        const auto d = db::Database::open(path);
        const QDate today = sys::today();
        for (const auto& row : d->select(QString::fromUtf8(kRegTable),
                                         db::Criteria::eq(Penduduk::NoInduk, induk))) {
            const QDate applied = row[Penduduk::TglMasukDs].toDate();
            if (stillValid(applied, today)) {
                ui::msgBox(stillValidText(applied), ui::Critical | ui::OKOnly,
                           QStringLiteral("Info Permohonan KTP"));
                return;
            }
        }
    } catch (const db::Error& e) {
        registerFailed(e);
        return;
    }
    notFound();
}

std::map<int, QString> marks(const QString& kelamin, const QString& darah, const QString& status,
                             const QString& agama) {
    std::map<int, QString> m;
    const QString x = QStringLiteral("X");
    // Sex: exactly one, letter case as typed.
    m[kelamin.startsWith(QLatin1Char('L')) ? 20 : 21] = x;
    // Blood group: at most one, as typed.
    const char* groups[] = {"A", "B", "AB", "O"};
    for (int i = 0; i < 4; ++i)
        if (darah == QLatin1String(groups[i])) m[22 + i] = x;
    // Marital status: at most one, in upper case.
    const QString st = status.toUpper();
    if (st.left(5) == QLatin1String("BELUM")) m[34] = x;
    if (st == QLatin1String("KAWIN")) m[35] = x;
    if (st == QLatin1String("CERAI HIDUP")) m[36] = x;
    if (st == QLatin1String("CERAI MATI")) m[37] = x;
    // Religion: exactly one; the first test that holds decides.
    const QString ag = agama.toUpper();
    int rel = 45;
    if (ag == QLatin1String("ISLAM")) rel = 40;
    else if (ag == QLatin1String("KRISTEN")) rel = 41;
    else if (ag == QLatin1String("KATOLIK") || ag == QLatin1String("KATHOLIK")) rel = 42;
    else if (ag == QLatin1String("HINDU")) rel = 43;
    else if (ag == QLatin1String("BUDA") || ag == QLatin1String("BUDHA")) rel = 44;
    m[rel] = x;
    return m;
}

bool writeBlock(const Applicant& a, const Region& region, office::MergeRecord* written) {
    const QString lead = QStringLiteral("Data blanko KTP tidak dapat ditulis:\r\n");
    const auto failed = [&](const QString& why) {
        ui::msgBox(lead + why, ui::Critical | ui::OKOnly, QString::fromUtf8(dbfile::Keterangan));
        return false;
    };
    // Settings and numbering are read outside the write. Without them the block would go out
    // with no number and no village: it is not written then.
    std::vector<QVariant> setingan, nomor, seting;
    try {
        setingan = firstRow(*db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Setting))),
                            Setingan::Table);
        const auto log = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Desalog)));
        nomor = firstRow(*log, NomorSurat::Table);
        seting = firstRow(*log, SetingSurat::Table);
    } catch (const db::Error& e) {
        if (!ui::reportIfDamaged(e)) failed(e.message());
        return false;
    }
    // The final value of every field the application touches: the emptied ones first, then
    // the written ones over them.
    std::map<int, QString> v;
    for (int f = 20; f <= 25; ++f) v[f] = QString();
    for (int f = 28; f <= 30; ++f) v[f] = QString();
    for (int f = 34; f <= 63; ++f) v[f] = QString();
    for (int f = 65; f <= 80; ++f) v[f] = QString();
    const QDate today = sys::today();
    v[0] = region.kab;
    v[1] = region.kec;
    v[2] = region.desa;
    v[3] = db::textAt(setingan, Setingan::DesaKop4);
    v[4] = db::textAt(setingan, Setingan::AlamatDesa);
    v[5] = db::textAt(setingan, Setingan::KepalaDesa);
    v[6] = db::textAt(nomor, kNomorField);
    v[70] = db::textAt(seting, kIndexField);
    v[71] = db::textAt(setingan, Setingan::NIPKepalaDesa);
    v[7] = text::format(today, QStringLiteral(" dd mmmm yyyy"));
    v[8] = a.nama.toUpper();
    v[9] = a.tempatLahir.toUpper();
    v[10] = text::format(a.tanggalLahir, QStringLiteral("dd"));
    v[11] = text::format(a.tanggalLahir, QStringLiteral("mm"));
    v[12] = a.pendidikan.toUpper();
    v[13] = a.pekerjaan.toUpper();
    v[14] = a.status.toUpper();
    v[15] = a.dukuh.toUpper();
    v[16] = a.rt;
    v[17] = a.rw;
    v[19] = text::format(a.tanggalLahir, QStringLiteral("yyyy"));
    for (const auto& [f, mark] : marks(a.kelamin, a.darah, a.status, a.agama)) v[f] = mark;
    v[31] = a.nik;
    v[32] = a.pendidikan.toUpper();
    v[33] = db::textAt(setingan, Setingan::KodeSurat);
    v[47] = a.noKK;
    try {
        const auto d = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Keterangan)));
        db::Transaction tx(*d);
        db::Recordset rs(d, QString::fromUtf8(OfficeAddressList::Table));
        if (!rs.hasCurrent())
            return failed(QString::fromUtf8(OfficeAddressList::Table) +
                          QStringLiteral(" tidak mempunyai baris"));
        rs.edit();
        for (const auto& [f, value] : v) rs.setField(f, value);
        rs.update();
        *written = office::MergeRecord::fromTable(*d, QString::fromUtf8(OfficeAddressList::Table));
        tx.commit();
        return true;
    } catch (const db::Error& e) {
        ui::msgBox(db::failureText({lead}, e), ui::Critical | ui::OKOnly, QString::fromUtf8(dbfile::Keterangan));
        return false;
    }
}

HandOver handOver(const office::MergeRecord& block) {
    // 4. The form tool, when it is there.
    if (sys::length(QString::fromUtf8(ToolFile)) > 0) {
        sys::Launcher::instance().startProgram(sys::mapPath(QString::fromUtf8(ToolFile)), {},
                                               sys::WindowStyle::Normal);
        return HandOver::Tool;
    }
    // 5. Otherwise the blank form; a missing font is told but does not stop it.
    if (sys::length(QString::fromUtf8(BlankFont)) <= 0)
        ui::msgBox(QStringLiteral("Silahkan Install huruf KEYSTROK.TTF"), ui::Critical | ui::OKOnly,
                   QStringLiteral("Err.Sys"));
    if (!common::wordMerge(QString::fromUtf8(BlankTemplate), block, QStringLiteral("Blanko belum ketemu")))
        return HandOver::NoTemplate;
    return HandOver::BlankForm;
}

}  // namespace ktp
