// The resident form: finding and showing a resident, the entry defaults of a new one, the
// birth line and the numbering procedures.

#include <QComboBox>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QAction>

#include "common/EntryDefaults.h"
#include "common/HariPasaran.h"
#include "common/IdNumbers.h"
#include "common/Layouts.h"
#include "common/Numbering.h"
#include "common/PhotoFolder.h"
#include "platform/db/Database.h"
#include "platform/db/RowCache.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "register/Frm_IsiPenduduk.h"

#include "common/LayoutsAccessories.h"
#include "register/Frm_IsiPenduduk_Lists.h"
#include "register/ResidentPhoto.h"
#include "register/ResidentStep.h"
#include "shell/Menu_Utama.h"

namespace {

using resident::step;

// A note's date as the office writes dates (dd-mm-yyyy), not as it is stored.
QString noteDate(const QVariant& v) {
    return v.typeId() == QMetaType::QDate ? text::shortDate(v.toDate()) : db::asText(v);
}

bool isNullAt(const std::vector<QVariant>& row, int pos) {
    return pos >= int(row.size()) || row[pos].isNull();
}

// First row (in stored order) of `table` whose field equals value; its rowid and fields.
// The row is read whole, so the table must have every field of its layout: a damaged or older
// file is a DamagedFile, never a row shorter than the form reads.
std::optional<std::pair<long long, db::Row>> firstWhere(
    const db::DatabasePtr& d, const db::TableLayout& layout, int field, const QString& value) {
    if (!d || value.isEmpty()) return std::nullopt;
    d->require(layout);
    return d->first(layout.name, db::Criteria::eq(field, value));
}

// First row of an event register matching the register number (of a value other than 0) or
// the NIK, whichever comes first in stored order.
std::optional<std::vector<QVariant>> firstEvent(const db::DatabasePtr& d, const db::TableLayout& table,
                                                const QString& induk, const QString& nik) {
    std::optional<std::pair<long long, db::Row>> a, b;
    try {
        if (numbering::leadingValue(induk) != 0) a = firstWhere(d, table, 1, induk);
        b = firstWhere(d, table, 2, nik);
    } catch (...) {
        ui::reportIfDamaged();
        return std::nullopt;
    }
    if (a && (!b || a->first < b->first)) return a->second;
    if (b) return b->second;
    return std::nullopt;
}

QString kategoriCatatan(long long k) {
    switch (k) {
    case 0: return QStringLiteral("Berurusan dengan Hukum");
    case 1: return QStringLiteral("Berurusan dengan Adat Istiadat");
    case 2: return QStringLiteral("Berurusan dengan Kepribadian");
    case 3: return QStringLiteral("Berurusan dengan Tingkah laku");
    case 4: return QStringLiteral("Berurusan dengan Sara");
    case 5: return QStringLiteral("Berurusan dengan lainnya");
    default: return {};
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Proses: look up the resident of the number boxes and show the whole record.

void Frm_IsiPenduduk::Proses() {
    // A NIK that cannot be one (letters, too long) is neither looked up nor given a number.
    if (txt_Induk->text().isEmpty() && txt_KTP->text().size() > awalanNIK().size() &&
        !common::isIdNumber(txt_KTP->text())) {
        ui::msgBox(common::idNumberRefusal(QStringLiteral("NIK")), ui::Critical | ui::OKOnly,
                   QStringLiteral("PERINGATAN !"));
        txt_KTP->setFocus();
        return;
    }
    // The settings and lists read while one resident is shown are one state of setting.mdb:
    // its change stamp is asked once, not at every read.
    std::optional<db::RowCache::Hold> oneState;
    if (setting()) {
        if (!settingRows_) settingRows_ = std::make_unique<db::RowCache>(setting_);
        oneState.emplace(*settingRows_);
    }
    // 1. The recent items come from the log: read again only when it changed.
    step([&] {
        db::Database* log = desalog();
        const long long stamp = log ? log->changeStamp() : -1;
        if (log && stamp == recentStamp_) return;
        recentStamp_ = stamp;
        step([&] { RecData(); });
        step([&] { RecSurat(); });
    });

    const QString prefix = awalanNIK();
    // Whether the checks of 2 and 3 pass without a word: then the resident is looked up before
    // the form is cleared, so that clearing can leave the boxes of a resident found to showRow.
    // Neither the checks nor the look-up read what clearing changes.
    const bool checksPass =
        !txt_Induk->text().isEmpty() ||
        (txt_KTP->text().size() == (long long)text::val(seting(Setingan::PanjangNIK)) &&
         txt_KTP->text().size() > prefix.size());
    std::optional<std::pair<long long, db::Row>> hit;
    bool lookedUp = false;
    bool byInduk = false;
    QString induk, nik;
    std::optional<db::DamagedFile> damaged;
    // 6. A register number of value 0 (all zeros after a search by NIK) never matches one
    // stored that way: the NIK is the key then.
    const auto lookUp = [&]() -> bool {
        lookedUp = true;
        induk = txt_Induk->text();
        nik = txt_KTP->text();
        byInduk = numbering::leadingValue(induk) != 0;
        try {
            // Opened here, not through penduduk(): a register that is no database is no
            // "not found" either.
            if (!penduduk_) penduduk_ = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Penduduk)));
            hit = firstWhere(penduduk_, layouts::penduduk(),
                             byInduk ? Penduduk::NoInduk : Penduduk::KTP, byInduk ? induk : nik);
        } catch (const db::DamagedFile& e) {
            damaged = e;   // a register that cannot be read is no "not found"
            return false;
        } catch (...) {
        }
        return true;
    };
    if (checksPass) {
        step([&] { RubahNomor(); });   // 4 (clearing leaves the number boxes as they are)
        lookUp();
    }
    step([&] { bersihFor(hit.has_value()); });
    if (damaged) {
        ui::reportDamaged(*damaged);
        return;
    }

    if (!checksPass) {
        // 2. NIK length check.
        if (txt_Induk->text().isEmpty()) {
            const long long configured = (long long)text::val(seting(Setingan::PanjangNIK));
            const long long typed = txt_KTP->text().size();
            if (typed != configured) {
                const ui::Answer a = ui::msgBox(
                    QStringLiteral("Maaf, pengisian No. KTP belum standar \r\n") +
                        QString::number(configured - typed) +
                        QStringLiteral(" Carakter mengalami perbedaan\r\n\r\nApa ingin coba mencari ?\r\n") +
                        ui::explainButtons({{ui::Answer::Yes, QStringLiteral("coba cari")},
                                            {ui::Answer::No, QStringLiteral("Berlanjut apa adanya")},
                                            {ui::Answer::Cancel, QStringLiteral("Batal")}},
                                           QStringLiteral(", ")),
                    ui::YesNoCancel | ui::Critical, QStringLiteral("PERINGATAN"));
                if (a == ui::Answer::Cancel) {
                    txt_KTP->setFocus();
                    return;
                }
                if (a == ui::Answer::Yes) {
                    indekKTP();
                    return;
                }
            }
        }
        // 3. Nothing to look for.
        if (txt_Induk->text().isEmpty() && txt_KTP->text().size() <= prefix.size()) {
            ui::msgBox(QStringLiteral("Maaf, Pokok pencarian data belum diisikan"),
                       ui::Critical | ui::OKOnly, QStringLiteral("PERINGATAN !"));
            return;
        }
        // 4.
        step([&] { RubahNomor(); });
    }
    // 5.
    dt_agamaTag = QStringLiteral("Agama");
    dt_catatanTag = QStringLiteral("1");
    shownRowId.reset();
    shownField_ = -1;

    db::Database* d = penduduk();
    if (!lookedUp && !lookUp()) {
        ui::reportDamaged(*damaged);
        return;
    }

    if (!hit) {
        // 7. Died, moved away, or nowhere.
        const QString desaTerm = menu() ? menu()->toolbar4(1) : QString();
        if (d) {
            if (auto m = firstEvent(penduduk_, layouts::meninggal(), induk, nik)) {
                ui::msgBox(QStringLiteral("Maaf, NIK ") + db::textAt(*m, 2) + QStringLiteral(" nama ") +
                               db::textAt(*m, 5) + QStringLiteral("\r\nCatatan induk ") + desaTerm +
                               QLatin1Char(' ') + db::textAt(*m, 1) + QStringLiteral(" TELAH MENINGGAL ") +
                               text::format((*m)[Meninggal::TanggalMeninggal].toDate(),
                                            QStringLiteral("dddd, dd mmmm yyyy")) +
                               QStringLiteral("\r\nDi ") + db::textAt(*m, Meninggal::TempatMeninggal) +
                               QStringLiteral("\r\nKarena ") + db::textAt(*m, Meninggal::SebabMeninggal),
                           ui::Critical | ui::OKOnly);
                return;
            }
            if (auto p = firstEvent(penduduk_, layouts::pindah(), induk, nik)) {
                ui::msgBox(QStringLiteral("Maaf, NIK ") + db::textAt(*p, 2) + QStringLiteral(" nama ") +
                               db::textAt(*p, 5) + QStringLiteral("\r\nCatatan induk ") + desaTerm +
                               QLatin1Char(' ') + db::textAt(*p, 1) + QStringLiteral(" TELAH PINDAH ") +
                               text::format((*p)[Pindah::TglPindah].toDate(),
                                            QStringLiteral("dddd, dd mmmm yyyy")) +
                               QStringLiteral("\r\nAlasan ") + db::textAt(*p, Pindah::AlasanPindah) +
                               QStringLiteral("\r\nTujuan ") + db::textAt(*p, Pindah::Tujuan),
                           ui::Critical | ui::OKOnly);
                return;
            }
        }
        if (l_kode->text() == QLatin1String("DataAwal")) {
            indukAkir();
            return;
        }
        ui::msgBox(QStringLiteral("Sorry deh data Induk ") + desaTerm + QLatin1Char(' ') + induk +
                       QStringLiteral(" atau NIK ") + nik + QStringLiteral(" tidak ditemukan"),
                   ui::Critical | ui::OKOnly, QStringLiteral("INFORMASI"));
        return;
    }

    // 8. Lock the keys.
    dt_catatanTag = QStringLiteral("0");
    Mpdk60->menuAction()->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{txt_Induk, txt_KTP, Command3, cmd_akir})
        w->setEnabled(false);
    shownRowId = hit->first;
    shownField_ = byInduk ? Penduduk::NoInduk : Penduduk::KTP;
    shownValue_ = byInduk ? induk : nik;
    shownValues_ = hit->second.values();
    if (l_kode->text() == QLatin1String("gantikk") && gantikkInduk.isEmpty())
        gantikkInduk = db::textAt(hit->second, Penduduk::NoInduk);

    // 9-12.
    showRow(hit->second);

    // 13. Notes about the resident.
    if (!txt_Induk->text().isEmpty() && Check2->isChecked()) {
        step([&] {
            // A notes file that cannot be read, or lacks a field shown here, is told: no note is
            // shown without its text, date or category.
            if (!catatan_) catatan_ = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Catatan)));
            catatan_->field(QString::fromUtf8(Catatan::Table), Catatan::Teks);   // the last one read
            const auto rows = catatan_->select(QString::fromUtf8(Catatan::Table),
                                            db::Criteria::eq(Catatan::NoInduk, txt_Induk->text()));
            for (const auto& n : rows)
                ui::msgBox(QStringLiteral("Pada Tanggal ") + noteDate(n[Catatan::Tanggal]) + QStringLiteral(" jam ") +
                               db::textAt(n, Catatan::Jam) + QStringLiteral("\r\n") +
                               kategoriCatatan(db::asInteger(n[Catatan::Kreteria])) +
                               QStringLiteral("\r\nmemiliki catatan sbb \r\n") + db::textAt(n, Catatan::Teks),
                           ui::OKOnly);
        });
    }
    // 14. A person recorded without a register number gets the next one; then the name.
    if (!txt_KTP->text().isEmpty()) {
        if (numbering::leadingValue(db::textAt(hit->second, Penduduk::NoInduk)) == 0) {
            step([&] { indukAkir(); });
            step([&] { RubahNomor(); });
        }
        TXT_NAMA->setFocus();
    }
}

std::pair<QString, QString> Frm_IsiPenduduk::pictureBoxes(const QString& stored) {
    const int dot = stored.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) return {stored, QString()};
    return {stored.left(dot), stored.mid(dot + 1)};
}

void Frm_IsiPenduduk::showRow(const std::vector<QVariant>& row) {
    using namespace Penduduk;
    // A shown resident shows his own values: a field without a value leaves its box empty,
    // not holding the entry default of a new person.
    // Boxes are written only where they change (see bersih).
    auto text = [&](QLineEdit* e, int pos) { ui::setText(e, db::textAt(row, pos)); };
    auto combo = [&](QComboBox* c, int pos) { ui::showComboText(c, db::textAt(row, pos)); };
    text(txt_Induk, NoInduk);
    text(txt_KTP, KTP);
    text(txt_nokk, NoKK);
    shownKtp_ = txt_KTP->text();
    shownNoKK_ = txt_nokk->text();
    combo(txt_urutkk, UrutKK);
    text(TXT_NAMA, Nama);
    combo(txt_gelardpn, GelarDepan);
    combo(txt_gelarblk, GelarBelakang);
    combo(txt_tempatlhr, TempatLahir);
    txt_tgllhr->setValue(isNullAt(row, TanggalLahir) ? QDate() : row[TanggalLahir].toDate());
    // Sex: the row of "Jenis Kelamin" whose code is the resident's.
    {
        int index = -1;
        QString shown;
        step([&] {
            if (isNullAt(row, JenisKelamin)) return;
            const QString code = db::textAt(row, JenisKelamin).toUpper();
            if (!setting()) return;
            const auto& sexes = settingRows(layouts::lookupList(lookup::JenisKelamin::Table));
            for (const auto& k : sexes) {
                using lookup::JenisKelamin::Kode; using lookup::JenisKelamin::Nomor;
                if (db::asText(k[Kode]).toUpper() != code) continue;
                const long long pos = db::asInteger(k[Nomor]);
                if (pos >= 0 && pos < txt_kelamin->count()) {
                    index = int(pos);
                    shown = txt_kelamin->itemText(index);
                }
                if (shown.isEmpty()) shown = db::asText(k[lookup::JenisKelamin::Nama]);
            }
        });
        if (index >= 0) {
            if (txt_kelamin->currentIndex() != index) txt_kelamin->setCurrentIndex(index);
        } else if (txt_kelamin->currentIndex() != -1) {
            txt_kelamin->setCurrentIndex(-1);
        }
        if (txt_kelamin->currentText() != shown) txt_kelamin->setEditText(shown);
    }
    combo(txt_darah, GolDarah);
    text(txt_noakte, NoAkteKelahiran);
    combo(txt_agama, Agama);
    combo(txt_status, Status);
    // Marriage letter: "dd-mm-yyyy number", split into date and number.
    {
        const QString whole = db::textAt(row, NoStatus);
        QString number = whole, married;
        QDate date = text::parseDate(whole.left(10));
        if (!date.isValid()) date = text::readDate(whole.left(10));
        if (date.isValid()) {
            married = text::shortDate(date);
            // The blank between date and number goes with the date, so a save that joins them
            // again gives the field back as it was.
            number = whole.size() > 10 && whole.at(10) == QLatin1Char(' ') ? whole.mid(11)
                                                                            : whole.mid(10);
        }
        ui::setText(txt_nostatus, number);
        ui::setText(txt_tglnikah, married);
    }
    text(TXT_ALAMAT, Alamat);
    combo(txt_rt, RT);
    combo(txt_rw, RW);
    combo(txt_dukuh, Dukuh);
    text(txt_desa, Desa);
    text(txt_kecamatan, Kecamatan);
    text(txt_kabupaten, Kabupaten);
    text(txt_propinsi, Propinsi);
    text(txt_kodepos, KodePOS);
    combo(txt_pendidikan, Pendidikan);
    text(txt_tempatdidik, SekolahTerakhir);
    combo(txt_pekerjaan, Pekerjaan);
    text(txt_tempatkerja, TempatKerja);
    combo(txt_warga, Kewargaan);
    combo(txt_suku, Suku);
    text(txt_nosbkri, NoSBKRI);
    text(txt_skgantinama, SKGantiNama);
    text(txt_namalama, NamaLama);
    text(txt_skppt, NoSKPPT);
    text(txt_NIOasing, NoIndukAsing);
    combo(txt_kelainan, KelainanKhusus);
    combo(txt_tmptinggal, StatusTinggal);
    text(txt_tempatskrg, TinggalSekarang);
    text(txt_namabpk, NamaBapak);
    text(txt_indukbpk, NoIndukBapak);
    text(txt_ktpbpk, NoKTPBapak);
    text(txt_alamatbpk, AlamatBapak);
    text(txt_namaibu, NamaIbu);
    text(txt_ktpibu, NIKIbu);
    text(txt_indukibu, NoIndukIbu);
    text(txt_alamatibu, AlamatIbu);
    {
        const long long pos = isNullAt(row, PosisiDalamKK) ? -1 : db::asInteger(row[PosisiDalamKK]);
        ui::setListIndex(txt_posisi, pos >= 0 && pos < txt_posisi->count() ? int(pos) : -1);
    }
    // An empty folder shows the default photo folder (step 12), written once.
    {
        const QString folder = db::textAt(row, FolderPhotoDanTTD);
        ui::setText(txt_folder, folder.isEmpty() ? seting(Setingan::FolderPhoto) : folder);
    }
    auto file = [&](QLineEdit* name, QComboBox* kind, int pos) {
        const auto [n, k] = pictureBoxes(db::textAt(row, pos));
        ui::setText(name, n);
        ui::setComboText(kind, k);
    };
    file(txt_file, txt_exe, FilePhoto);
    file(txt_ttd, txt_ettd, FileTTD);
    text(txt_ket1, Keterangan);

    // 11. Buttons by mode, then the birth line.
    c_edit->setEnabled(true);
    const QString mode = l_kode->text();
    if (mode == QLatin1String("gantikk") || mode == QLatin1String("DataAwal") ||
        mode == QLatin1String("DATANG")) {
        C_hapus->setEnabled(true);
        Simpan->setEnabled(true);
    }
    step([&] { LAIR(); });

    // 12. Photo and signature; a missing or unreadable file leaves the picture empty.
    Image1->clearPicture();
    Image2->clearPicture();
    // Stored names reach the disk only inside the photo folder (found on the disk once for both).
    const QString folder = txt_folder->text().trimmed().isEmpty() ? QString() : photoFolder(txt_folder->text());
    const auto show = [&](ui::PictureBox* box, const QString& name, const QString& kind) {
        if (folder.isEmpty() || name.isEmpty()) return;   // no file named: nothing to read
        const QString path = photofolder::fileIn(folder, name + u'.' + kind);
        if (!path.isEmpty()) box->load(path);
    };
    step([&] { show(Image1, txt_file->text(), txt_exe->currentText()); });
    step([&] { show(Image2, txt_ttd->text(), txt_ettd->currentText()); });
}

// The photo folder of the disk, as photofolder::storedFolder finds it (none outside the office).
// Residents shown one after another mostly share one folder: it is found again only when the
// name, the program folder or drive C differ, or the folder found is gone (looked at on the disk
// at most once a second: residents paged through quickly share one look).
QString Frm_IsiPenduduk::photoFolder(const QString& name) {
    char cwd[4096];
    const char* driveC = std::getenv("RUKAMA_DRIVE_C");
    const QByteArray key = name.toUtf8() + '\0' + (::getcwd(cwd, sizeof cwd) ? cwd : "") + '\0' +
                           (driveC ? driveC : "");
    const auto isDir = [](const QByteArray& path) {
        struct stat st;
        return !path.isEmpty() && ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode);
    };
    const qint64 now =
        std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch()).count();
    if (key == photoFolderKey_ &&
        ((now >= photoFolderSeen_ && now - photoFolderSeen_ < 1000) || isDir(photoFolderFound_))) {
        if (now - photoFolderSeen_ >= 1000) photoFolderSeen_ = now;
        return photoFolderPath_;
    }
    photoFolderPath_ = photofolder::storedFolder(name);
    photoFolderFound_ = QFile::encodeName(photoFolderPath_);
    photoFolderKey_ = isDir(photoFolderFound_) ? key : QByteArray();
    photoFolderSeen_ = now;
    return photoFolderPath_;
}

// ---------------------------------------------------------------------------------------------
// Entry defaults of a new resident.

void Frm_IsiPenduduk::DEFASET() { entryDefaults(false); }

void Frm_IsiPenduduk::entryDefaults(bool residentFollows) {
    step([&] {
        if (!setting()) return;
        const auto& rows = settingRows(layouts::setPenduduk(), 1);
        if (rows.empty()) return;
        // A hamlet already chosen (kept from the previous person) stays.
        std::vector<entrydefaults::Box> boxes;
        if (residentFollows) {
            // The resident's own values follow in every box. What remains of the defaults is
            // what choosing them sets off: the hamlet fills the RW and RT lists, the status,
            // education and occupation move the focus on.
            if (txt_dukuh->currentText().isEmpty()) boxes.push_back({txt_dukuh, SetPenduduk::Dukuh});
            boxes.insert(boxes.end(), {{txt_status, SetPenduduk::Status},
                                       {txt_pendidikan, SetPenduduk::Pendidikan},
                                       {txt_pekerjaan, SetPenduduk::Pekerjaan}});
        } else {
            boxes = {{txt_agama, SetPenduduk::Agama},         {txt_suku, SetPenduduk::Suku},
                     {txt_tempatlhr, SetPenduduk::TempatLahir}, {txt_warga, SetPenduduk::Warga},
                     {txt_status, SetPenduduk::Status},       {txt_pendidikan, SetPenduduk::Pendidikan},
                     {txt_kelamin, SetPenduduk::Kelamin},     {txt_pekerjaan, SetPenduduk::Pekerjaan},
                     {txt_darah, SetPenduduk::Darah},         {txt_posisi, SetPenduduk::Posisi},
                     {txt_tmptinggal, SetPenduduk::TempatTinggal}};
            if (txt_dukuh->currentText().isEmpty())
                boxes.insert(boxes.begin() + 4, {txt_dukuh, SetPenduduk::Dukuh});
        }
        entrydefaults::apply(rows.front(), boxes, entrydefaults::Outside::Keeps);
    });
    txt_KTP->setFocus();
}

bool Frm_IsiPenduduk::hamletDefaultSelects() {
    bool selects = false;
    step([&] {
        if (!setting()) return;
        const auto& rows = settingRows(layouts::setPenduduk(), 1);
        selects = !rows.empty() &&
                  entrydefaults::selects(rows.front(), {txt_dukuh, SetPenduduk::Dukuh});
    });
    return selects;
}

// ---------------------------------------------------------------------------------------------
// Birth line.

void Frm_IsiPenduduk::LAIR() {
    const QDate d = txt_tgllhr->value();
    if (!d.isValid()) return;
    const int age = sys::today().year() - d.year();
    l_info->setText(QStringLiteral("lahir pada ") + text::dayName(d) + QLatin1Char(' ') +
                    hariPasaran(d) + QStringLiteral(", ") +
                    text::format(d, QStringLiteral("dd mmmm yyyy")) +
                    QStringLiteral(" sekarang berumur ") + QString::number(age) +
                    QStringLiteral(" Thn"));
}

// ---------------------------------------------------------------------------------------------
// Numbering (the rules are shared with the other entry forms in common/Numbering.h).

void Frm_IsiPenduduk::indukAkir() {
    dt_catatanTag = QStringLiteral("1");
    long long offset = 0;
    if (l_kode->text() == QLatin1String("DATANG"))
        offset = numbering::leadingValue(Command3->text());
    // A register that could not be read proposes no number: the first one may long be given.
    const std::optional<long long> next = numbering::proposedInduk(penduduk_, offset);
    if (!next) {
        txt_Induk->clear();
        return;
    }
    txt_Induk->setText(QString::number(*next));
    Label43->setText(txt_Induk->text());
    step([&] { RubahNomor(); });
    txt_KTP->setFocus();
}

void Frm_IsiPenduduk::RubahNomor() {
    if (!setting()) return;
    const std::optional<long long> width =
        numbering::registerWidth(settingRows(layouts::setingan(), 1));
    if (!width) return;
    txt_Induk->setText(numbering::rubahNomor(txt_Induk->text(), *width));
}

void Frm_IsiPenduduk::AUTOURUTKK() {
    const std::optional<long long> next = numbering::proposedUrutKK(penduduk_, txt_nokk->text());
    txt_urutkk->setEditText(next ? QString::number(*next) : QString());
    txt_posisi->setFocus();
    if (!next) return;
    if (numbering::leadingValue(txt_urutkk->currentText()) == 1 && txt_posisi->count() > 1)
        ui::setListIndex(txt_posisi, 1);
}
