// The voter entry form: the automatic take-over from the register and the older list file.

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <map>
#include <set>

#include "common/Layouts.h"
#include "common/Numbering.h"
#include "common/PictureTarget.h"
#include "common/Voters.h"
#include "platform/db/StatementReader.h"
#include "platform/sys/Clock.h"
#include "platform/text/Dates.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FileLists.h"
#include "platform/ui/Timer.h"
#include "shell/Menu_Utama.h"
#include "voters/VoterStep.h"
#include "voters/frm_isiDPT.h"

using voters::step;

namespace {

namespace P = Penduduk;

QDate dateOf(const QVariant& v) {
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    return text::readDate(db::asText(v));
}

// The duplicate key of the name test: name and birth place in capitals and the birth date.
QString nameKey(const QString& nama, const QString& tempat, const QDate& lahir) {
    return nama.toUpper() + QChar(0x1f) + tempat.toUpper() + QChar(0x1f) + lahir.toString(Qt::ISODate);
}

}  // namespace

bool frm_isiDPT::automatic() const { return Frame3->title() == QLatin1String("oto"); }

// Every resident of the register, in register order, through the voter rules and then the
// duplicate question into memory; then all voters in one transaction that finds the list still
// empty.
// A second run (or a run of another program meanwhile) adds nothing.
void frm_isiDPT::C_hapus_Click() {
    if (!admitted_) return;
    Frame3->setTitle(QStringLiteral("oto"));
    db::Database* d = dpt();
    db::Database* reg = penduduk();
    db::Database* st = setting();
    long long existing = -1;
    step([&] {
        if (d) existing = d->count(QString::fromUtf8(Dpt::Table));
    });
    if (existing != 0 || !reg || !st) {
        if (existing > 0) ui::msgBox(QStringLiteral("Hapus dulu data Daftar Pemilih"), ui::OKOnly);
        else ui::msgBox(QStringLiteral("File daftar pemilih tidak dapat dibaca"), ui::Critical);
        return;
    }
    // Nobody passes the entry limit rule without a limit date: say so instead of a run that
    // takes nobody.
    if (!text::readDate(txt_btgl->text().trimmed()).isValid()) {
        ui::msgBox(QStringLiteral("Tidak ada pemilih yang diambil: Batas Tgl Adm masuk desa belum diisi "
                                  "dengan tanggal, jadi tidak ada penduduk yang memenuhi batas pendaftaran.") +
                       QStringLiteral("\r\nIsikan tanggalnya, lalu ulangi."),
                   ui::Exclamation, QStringLiteral("Pemberitahuan"));
        txt_btgl->setFocus();
        return;
    }
    Timer1->setEnabled(false);
    progressTop = 3720;
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    TPS->setText(QStringLiteral("1"));

    const auto s = setingRow();
    const auto set = [&](int f) { return f < int(s.size()) ? s[f] : QVariant(); };
    const bool hasPrefix = !set(Setingan::AwalanNIK).isNull();
    const QString prefix = db::asText(set(Setingan::AwalanNIK));
    const std::optional<long long> width = numbering::registerWidth(*st);
    const int referenceAge = int(numbering::leadingValue(txt_uspat->text()));
    const QDate reference = text::readDate(TXT_TGLSET->text().trimmed());
    const QString limit = txt_btgl->text();
    const QString pencatat = menu() ? menu()->panel(3) : QString();
    QString term = menu() ? menu()->panel(13) : QString();

    // The lists behind the boxes, read once.
    std::map<QString, QString> sexCodes;   // stored code -> code the save writes
    QStringList excluded;
    step([&] {
        if (db::Database* dll = settingDll())
            for (const auto& r : dll->select(QString::fromUtf8(Pengecualian::Table)))
                if (!r[0].isNull()) excluded << db::asText(r[0]).toUpper();
    });

    std::vector<std::vector<QVariant>> accepted;
    QHash<QString, std::vector<size_t>> byNik, byName;
    const QDateTime now = sys::now();
    const auto& fields = layouts::penduduk().fields;
    const long long total = reg->count(QString::fromUtf8(P::Table));
    long long counter = 0;
    bool failed = false;
    // The settings the run changed (its station, the dates typed) go with the voters: the
    // numbering afterwards reads the station the voters were stored under.
    const auto changes = boundChanges();
    const db::ShownRow shownBefore = bound_.shown();
    const common::BoundRow::Typing typed = bound_.typing();
    bool collided = false;
    // Why residents were not taken, for the closing message.
    long long noBirthDate = 0, underAge = 0, pastLimit = 0, excludedJob = 0, incomplete = 0, declinedSame = 0;
    try {
        // The register in one statement and one pass, row by row, with only the fields a voter
        // takes or a rule reads (the file's own names, a field it lacks read as empty). Each
        // resident who passes the rules becomes a voter row at once; the duplicate questions come
        // after the pass, so that no question waits with the register held.
        struct Drawn {
            std::vector<QVariant> v;
            QString nik, key;
            long long place = 0;   // the resident's place in the register, counted from 1
        };
        std::vector<Drawn> drawn;
        {
            const db::TableLayout file = reg->layout(QString::fromUtf8(P::Table));
            std::vector<int> read;
            for (int f = P::KTP; f <= P::TinggalSekarang; ++f)
                if (f != Dpt::Umur && f != Dpt::TPS && f != P::NoPaspor) read.push_back(f);
            for (int f : {int(P::PosisiDalamKK), int(P::FolderPhotoDanTTD), int(P::FilePhoto), int(P::TglMasukDs),
                          int(P::FileTTD), int(P::Keterangan)})
                read.push_back(f);
            QStringList columns;
            std::vector<int> at(P::FieldCount, -1);
            for (int f : read) {
                at[size_t(f)] = int(columns.size());
                columns << (f < int(file.fields.size()) ? db::quotedName(file.fields[size_t(f)].name) : QStringLiteral("NULL"));
            }
            // A text as the stored form gives it; a date or a number converted by its type.
            const auto textOf = [&](const db::StatementReader& r, int f) {
                return QString::fromUtf8(r.text(at[size_t(f)]));
            };
            const auto valueOf = [&](const db::StatementReader& r, int f) {
                return db::fromStored(r.value(at[size_t(f)]), fields[size_t(f)].type);
            };
            db::StatementReader rows(*reg, QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                                               .arg(columns.join(QStringLiteral(", ")), db::quotedName(QString::fromUtf8(P::Table))));
            while (rows.next()) {
                ProgressBar1->setValue(total > 0 ? int(counter * 100 / total) : 0);
                ++counter;

                // The rules: age, entry limit, exclusion.
                const QDate born = dateOf(valueOf(rows, P::TanggalLahir));
                if (!born.isValid()) {
                    ++noBirthDate;
                    continue;
                }
                const voters::Age age = voters::ageAt(born, reference, referenceAge);
                if (age.underAge) {
                    ++underAge;
                    continue;
                }
                if (voters::pastEntryLimit(valueOf(rows, P::TglMasukDs), limit)) {
                    ++pastLimit;
                    continue;
                }
                if (excluded.contains(textOf(rows, P::Pekerjaan).toUpper())) {
                    ++excludedJob;
                    continue;
                }

                // The sex as the box shows it and the save writes it back.
                const QString code = textOf(rows, P::JenisKelamin);
                auto it = sexCodes.find(code);
                if (it == sexCodes.end()) {
                    const int pos = voters::sexPosition(*st, code);
                    it = sexCodes.emplace(code, pos >= 0 ? voters::sexCode(*st, pos) : QString()).first;
                }
                const QString sex = it->second;

                // Completeness, as the save asks it.
                const QString nik = textOf(rows, P::KTP);
                bool complete = hasPrefix && nik.size() > prefix.size() && !sex.isEmpty();
                for (int f : {P::Nama, P::TempatLahir, P::Status, P::RT, P::RW, P::Dukuh})
                    if (rows.text(at[size_t(f)]).empty()) complete = false;
                if (!complete) {
                    ++incomplete;
                    continue;
                }

                QString number = QString::number(counter);
                if (width) number = numbering::rubahNomor(number, *width);
                std::vector<QVariant> v(P::FieldCount);
                for (int f = P::KTP; f <= P::TinggalSekarang; ++f)
                    if (at[size_t(f)] >= 0) {
                        const QVariant value = fields[size_t(f)].type == db::FieldType::Text ||
                                                       fields[size_t(f)].type == db::FieldType::Memo
                                                   ? QVariant(textOf(rows, f))
                                                   : valueOf(rows, f);
                        v[size_t(f)] = value.isNull() ? QVariant(QString()) : value;
                    }
                v[Dpt::Kunci] = voters::autoOrderKey(textOf(rows, P::Dukuh), textOf(rows, P::RW), textOf(rows, P::RT), number);
                v[Dpt::NoDaftar] = number;
                v[P::TanggalLahir] = born;
                v[P::JenisKelamin] = sex;
                v[Dpt::Umur] = age.years ? QString::number(*age.years) : QString();
                v[Dpt::TPS] = QStringLiteral("1");
                const QVariant place = valueOf(rows, P::PosisiDalamKK);
                v[P::PosisiDalamKK] = place.isNull() ? QVariant(-1) : place;
                v[P::FolderPhotoDanTTD] = textOf(rows, P::FolderPhotoDanTTD);
                const voters::FileName photo = voters::splitFile(textOf(rows, P::FilePhoto));
                v[P::FilePhoto] = residentphoto::storedName(photo.name, photo.kind);
                const voters::FileName sign = voters::splitFile(textOf(rows, P::FileTTD));
                v[P::FileTTD] = residentphoto::storedName(sign.name, sign.kind);
                v[P::Keterangan] = textOf(rows, P::Keterangan);
                v[P::TglMasukDs] = now.date();
                v[P::JamMasuk] = now;
                v[P::Pencatat] = pencatat;
                const QString key = nameKey(textOf(rows, P::Nama), textOf(rows, P::TempatLahir), born);
                drawn.push_back({std::move(v), nik, key, counter});
            }
        }

        // The duplicate question, for each voter of the run that looks the same, in register
        // order; the bar stands where the resident lies in the register.
        accepted.reserve(drawn.size());
        for (Drawn& d : drawn) {
            std::vector<QVariant>& row = d.v;
            std::set<size_t> same;
            for (size_t i : byNik.value(d.nik)) same.insert(i);
            for (size_t i : byName.value(d.key)) same.insert(i);
            bool declined = false;
            if (!same.empty()) ProgressBar1->setValue(total > 0 ? int((d.place - 1) * 100 / total) : 0);
            for (size_t i : same) {
                const auto& o = accepted[i];
                const QString crlf = QStringLiteral("\r\n");
                const ui::Answer a = ui::msgBox(
                    QStringLiteral("Maaf, data anda kok sama ya ...  ") + crlf + QStringLiteral("TPS ") +
                        db::textAt(o, Dpt::TPS) + QStringLiteral(", ") + db::textAt(o, Dpt::NoDaftar) + QStringLiteral(" yakni ") +
                        db::textAt(o, P::KTP) + QStringLiteral(" , ") + db::textAt(o, P::Nama) + QStringLiteral(" , ") +
                        db::textAt(o, P::TempatLahir) + QStringLiteral(", ") + text::shortDate(dateOf(o[P::TanggalLahir])) +
                        QStringLiteral(" Alamat ") + term + QLatin1Char(' ') + db::textAt(o, P::Dukuh) + QStringLiteral(" RT") +
                        db::textAt(o, P::RT) + QStringLiteral(" RW") + db::textAt(o, P::RW) + crlf + crlf + QStringLiteral("Sama dengan ") +
                        crlf + crlf + QStringLiteral("TPS 1, ") + db::textAt(row, Dpt::NoDaftar) + QStringLiteral(" yakni ") + d.nik +
                        QStringLiteral(", ") + db::textAt(row, P::Nama) + QStringLiteral(", ") + db::textAt(row, P::TempatLahir) +
                        QStringLiteral(", ") + text::shortDate(dateOf(row[P::TanggalLahir])) + QStringLiteral(" Alamat ") + term +
                        QLatin1Char(' ') + db::textAt(row, P::Dukuh) + QStringLiteral(" RT") + db::textAt(row, P::RT) +
                        QStringLiteral(" RW") + db::textAt(row, P::RW) + crlf + crlf + crlf +
                        QStringLiteral("Apa pingin mengulangi?") + crlf +
                        ui::explainButtons({{ui::Answer::Yes, QStringLiteral("tidak kerekam dan mengulang isi data lagi")},
                                            {ui::Answer::No, QStringLiteral("Memaksa untuk di rekam")}}),
                    ui::YesNo | ui::Critical | ui::NoGoesOn, QStringLiteral("PERINGATAN"));
                if (a == ui::Answer::Yes) declined = true;
            }
            if (declined) {
                ++declinedSame;
                continue;
            }
            byNik[d.nik].push_back(accepted.size());
            byName[d.key].push_back(accepted.size());
            accepted.push_back(std::move(row));
        }
        drawn.clear();
        drawn.shrink_to_fit();

        // One transaction: the list must still be empty.
        const db::DatabasePtr own = changes.empty() ? nullptr : withSettings();
        db::Database* c = own ? own.get() : d;
        db::Transaction tx(*c);
        if (c->count(QString::fromUtf8(Dpt::Table)) != 0)
            throw db::Error(QStringLiteral("Hapus dulu data Daftar Pemilih"));
        for (const auto& v : accepted) c->insert(QString::fromUtf8(Dpt::Table), v);
        collided = !writeBound(*c, changes);
        tx.commit();
    } catch (const db::Error& e) {
        failed = true;
        bound_.setShown(shownBefore);   // what the files hold of the settings is what they held
        ui::msgBox(db::failureText({QStringLiteral("Pengambilan otomatis gagal, tidak ada data pemilih yang disimpan\r\n")},
                                   e),
                   ui::Critical, QStringLiteral("PERINGATAN !"));
    }
    ProgressBar1->setValue(100);
    if (collided) boundCollided(typed);
    bersih();
    if (!failed) step([&] { indukAkir(); });
    Timer1->setEnabled(true);
    progressTop = 4090;
    ProgressBar1->hide();
    if (failed) return;
    // How many were taken, and why the others were not.
    const QString crlf = QStringLiteral("\r\n");
    QString text = QStringLiteral("Pengambilan otomatis selesai: ") + QString::number(accepted.size()) +
                   QStringLiteral(" dari ") + QString::number(counter) +
                   QStringLiteral(" penduduk diambil sebagai pemilih.");
    const std::pair<long long, QString> reasons[] = {
        {underAge, QStringLiteral("belum cukup umur pada tanggal ") + TXT_TGLSET->text().trimmed()},
        {pastLimit, QStringLiteral("tercatat masuk desa pada atau sesudah Batas Tgl Adm ") + limit.trimmed()},
        {excludedJob, QStringLiteral("pekerjaannya dikecualikan")},
        {noBirthDate, QStringLiteral("tanggal lahirnya belum diisi")},
        {incomplete, QStringLiteral("datanya belum lengkap (NIK, nama, tempat lahir, jenis kelamin, status, RT, RW atau ") +
                         (term.isEmpty() ? QStringLiteral("Dukuh") : term) + QStringLiteral(")")},
        {declinedSame, QStringLiteral("tidak direkam karena sama dengan pemilih lain")},
    };
    bool any = false;
    for (const auto& [n, why] : reasons) {
        if (n == 0) continue;
        if (!any) text += crlf + crlf + QStringLiteral("Tidak diambil:");
        any = true;
        text += crlf + QStringLiteral("- ") + QString::number(n) + QLatin1Char(' ') + why;
    }
    ui::msgBox(text, accepted.empty() ? ui::Exclamation : ui::Information, QStringLiteral("Pemberitahuan"));
}

// ---------------------------------------------------------------------------------------------
// Older list file

// A change of drive or folder forgets the chosen file (the lists follow by themselves).
void frm_isiDPT::Drive1_Change() { l_file->clear(); }

void frm_isiDPT::Dir1_Change() { l_file->clear(); }

void frm_isiDPT::File1_Click() {
    const QString name = File1->fileName();
    if (name.isEmpty()) return;
    l_file->setText(ui::joinPath(Dir1->path(), name));   // a root already ends in its separator
    step([&] {
        auto f = db::Database::open(l_file->text());
        const long long n = f->count(QStringLiteral("Data"));
        if (n > 0) Label25->setText(QStringLiteral("Terdapat data sebanyak ") + QString::number(n));
    });
    Timer1_Timer();   // the tip names the file just chosen
    ui::msgBox(txt_KTP->toolTip(), ui::Information, QStringLiteral("Pemberitahuan"));
}

// The older list feed: the NIK of the file's first row goes into the NIK box and the row is
// deleted in the same transaction; then the resident is taken.
void frm_isiDPT::feed(bool byKey) {
    const QString prefix = seting(Setingan::AwalanNIK);
    const int limit = int(prefix.size()) + (byKey ? 1 : 0);
    if (txt_KTP->text().size() > limit) {
        Proses();
        return;
    }
    if (byKey) txt_Induk->clear();
    if (l_file->text().isEmpty()) {
        txt_KTP->clear();
        return;
    }
    if (!byKey) txt_Induk->clear();
    const auto failed = [] {
        ui::msgBox(QStringLiteral("Maaf, file bantuan tidak terpilih"), ui::Critical,
                   QStringLiteral("ERROR FILE"));
    };
    long long left = 0;
    bool taking = false;
    try {
        const QString path = l_file->text();
        if (!QFileInfo::exists(path)) return failed();
        auto f = db::Database::open(path);
        const QString table = QStringLiteral("Data");
        db::Transaction tx(*f);
        const auto rows = f->query(QStringLiteral("SELECT rowid, * FROM \"Data\" ORDER BY rowid LIMIT 1"));
        if (rows.empty() || rows.front().size() < 3 || rows.front()[2].isNull() ||
            db::asText(rows.front()[2]).isEmpty()) {
            return failed();
        }
        const QString nik = db::asText(rows.front()[2]);
        taking = true;
        f->exec(QStringLiteral("DELETE FROM \"Data\" WHERE rowid = ?"), {rows.front()[0]});
        tx.commit();
        taking = false;
        left = f->count(table);
        txt_KTP->setText(nik);
    } catch (const db::Error& e) {
        // A file that cannot be read is no file chosen; one that refuses to give up its row keeps
        // it, and the clerk is told why the NIK was not taken.
        if (!taking) return failed();
        ui::msgBox(db::failureText(
                       QStringLiteral("Maaf, NIK dari file bantuan tidak diambil, file itu tidak diubah:\r\n"), e),
                   ui::Critical, QStringLiteral("ERROR FILE"));
        return;
    }
    Label25->setText((byKey ? QStringLiteral("Terdapat data sebanyak ") : QStringLiteral("Jumlah data sebanyak ")) +
                     QString::number(left));
    Proses();
}
