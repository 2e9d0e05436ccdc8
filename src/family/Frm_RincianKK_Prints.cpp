// The family card view's workbooks: the family card ("Cetak KK"), the family card application
// blank ("Blanko Permohonan KK") and a member's biodata sheet ("Profil Warga").
// The walks over the members read the view's own rows: the grid keeps its current row.

#include "family/Frm_RincianKK.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLabel>

#include <functional>
#include <optional>

#include "common/ExcelTemplate.h"
#include "common/Layouts.h"
#include "common/PersonRules.h"
#include "common/WordMerge.h"
#include "platform/db/Database.h"
#include "platform/office/Workbook.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "shell/Menu_Utama.h"

namespace {

enum Col { A = 1, B, C, D, E, F, G, H, I, J, K, L, M, N };

const char kPenuh[] = "Maaf, data maksimal 9 selebihnya isikan manual/dgn blanko lain.";

// The height of a passport photo (6 cm), in points.
constexpr double kPhotoHeight = 6 / 2.54 * 72;

QVariant at(const std::vector<QVariant>& row, int field) {
    return field >= 0 && field < int(row.size()) ? row[size_t(field)] : QVariant();
}
QString fieldText(const std::vector<QVariant>& row, int field) { return db::asText(at(row, field)); }

// Empty means a text of length zero; a field without a value is not empty.
bool isEmptyText(const QVariant& v) { return !v.isNull() && db::asText(v).isEmpty(); }

QString longDate(const QVariant& v) {
    return text::format(v.toDate(), QStringLiteral("dd mmmm yyyy"));
}

void workbookFailed(const QString& title, const QString& why) {
    ui::msgBox(QStringLiteral("Lembar kerja tidak dapat dibuat:\r\n") + why,
               ui::Critical | ui::OKOnly, title);
}

// A print into a copy of a template: the working copy and its sheets, the first one shown.
struct PrintBook {
    common::LapExcel lap;
    std::vector<office::Sheet*> sheets;
};

// Opens the working copy `name` of template `tpl` with the given sheets. When the template or
// one of the sheets is missing, that is said under the print's title and nothing is made.
std::optional<PrintBook> openPrint(const QString& title, const QString& tpl, const QString& name,
                                   std::initializer_list<const char*> sheets) {
    if (!common::templateReady(tpl)) {
        workbookFailed(title, QStringLiteral("blanko ") + tpl + QStringLiteral(" tidak ada"));
        return std::nullopt;
    }
    PrintBook p{common::lap_template(tpl, name, common::OpenMode::NewFromCopy,
                                     QString::fromUtf8(*sheets.begin())),
                {}};
    QStringList names;
    bool all = true;
    for (const char* sheet : sheets) {
        names << QLatin1Char('"') + QString::fromUtf8(sheet) + QLatin1Char('"');
        office::Sheet* s = p.sheets.empty() ? p.lap.sheet()
                           : p.lap.workbook() ? p.lap.workbook()->sheet(QString::fromUtf8(sheet))
                                              : nullptr;
        all = all && s;
        p.sheets.push_back(s);
    }
    if (!all) {
        // A template the disk could not read was told so already.
        if (!p.lap.failureTold())
            workbookFailed(title, QStringLiteral("lembar ") + names.join(QStringLiteral(" atau ")) +
                                  QStringLiteral(" tidak ada di ") + tpl);
        return std::nullopt;
    }
    return p;
}

// Writes and shows a print's workbook. One that cannot be written is said ("<notWritten>") and
// counts as not printed; a written one is printed, opened or not, once `logged` has written its
// log row: a print whose row cannot be written is not shown (no card goes out unlogged). A
// workbook no program opened is told where it lies.
void finishPrint(common::LapExcel& lap, const QString& title, const QString& notWritten,
                 const std::function<bool()>& logged = {}) {
    const common::Tampil shown = common::lap_tampil(lap, logged);
    if (shown == common::Tampil::NotWritten) {
        if (!lap.failureTold()) workbookFailed(title, notWritten);
        return;
    }
    if (shown == common::Tampil::NotOpened) common::tellNotOpened(lap.writtenPath(), title);
}

// One line of a print's header: a caption and, when there is one, its value after ": ".
struct HeaderLine {
    int row;
    int captionCol;
    QString caption;
    int valueCol;
    std::optional<QString> value;
};

void writeHeader(office::Sheet* s, std::initializer_list<HeaderLine> lines) {
    for (const HeaderLine& l : lines) {
        s->setText(l.row, l.captionCol, l.caption);
        if (l.value) s->setText(l.row, l.valueCol, QStringLiteral(": ") + *l.value);
    }
}

// The name of a member's position: row (number value of field 48) of the position list; empty
// optional when the field holds no value or the number is no row of the list.
std::optional<QString> positionName(const std::vector<QVariant>& row, const QStringList& names) {
    const QVariant pos = at(row, Penduduk::PosisiDalamKK);
    if (pos.isNull()) return std::nullopt;
    const double k = text::val(db::asText(pos));
    if (k < 0 || k != double(qint64(k)) || k >= names.size()) return std::nullopt;
    return names.at(int(k));
}

// RT and RW of the application blank: left-padded with "0" to three characters.
QString padded(const QVariant& v) {
    if (v.isNull()) return {};
    const QString t = db::asText(v);
    return t.size() <= 3 ? QStringLiteral("0000000000").left(3 - t.size()) + t : t;
}

}  // namespace

QStringList Frm_RincianKK::positionNames() const {
    QStringList names;
    try {
        const auto db = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Setting)));
        for (const auto& r : db->select(QString::fromUtf8(lookup::PosisiDalamKeluarga::Table)))
            names << fieldText(r, lookup::PosisiDalamKeluarga::Nama);
    } catch (const db::Error& e) {
        qWarning() << "family card: position list not readable:" << e.message();
    }
    return names;
}

bool Frm_RincianKK::writeLog(const QString& kind, const QString& uraian, int members) {
    const QDateTime now = sys::now();
    try {
        const auto db = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Desalog)));
        db->insert(QString::fromUtf8(LogSurat::Table),
                   {now.date(), kind, uraian.left(255), QString::number(members), now.time()});
        return true;
    } catch (const db::Error& e) {
        ui::msgBox(db::failureText({QStringLiteral("Catatan surat tidak dapat ditulis:\r\n"),
                                    QStringLiteral("\r\nHasil cetak tidak ditampilkan.")},
                                   e),
                   ui::Critical | ui::OKOnly, QString::fromUtf8(dbfile::Desalog));
        return false;
    }
}

// ---------------------------------------------------------------------------------------------
// "Cetak KK": sheet "KK" of 2000080201.dll

void Frm_RincianKK::c_kk_Click() {
    const QString title = QStringLiteral("Cetak KK");
    auto print = openPrint(title, QStringLiteral("2000080201.dll"), QStringLiteral("Kartu_KK"), {"KK"});
    if (!print) return;
    office::Sheet* s = print->sheets[0];
    Menu_Utama* m = menu();
    const QString kec = m ? m->toolbar4(2) : QString();
    const QString kab = m ? m->toolbar4(5) : QString();
    const QString prop = m ? m->toolbar4(7) : QString();
    const QString dukuhTerm = m ? m->panel(13) : QString();
    const QString desaTerm = m ? m->panel(14) : QString();
    const std::vector<QVariant>* first = rows_.empty() ? nullptr : &rows_.front();
    // The address lines come from the first member; none without members.
    auto fromFirst = [&](const std::function<QString(const std::vector<QVariant>&)>& value) {
        return first ? std::optional<QString>(value(*first)) : std::nullopt;
    };
    auto field = [&](int f) {
        return fromFirst([f](const std::vector<QVariant>& r) { return fieldText(r, f); });
    };
    using namespace Penduduk;
    // Header.
    s->setText(1, A, l_judul1->text());
    s->setText(2, A, QStringLiteral("Nomor KK ") + L_NOKK->text());
    s->setText(4, D, QStringLiteral(":") + l_namakk->text());   // the name follows the colon
    writeHeader(s, {
        {4, A, QStringLiteral("Nama Kepala Keluarga"), D, std::nullopt},
        {4, K, kec, M, field(Kecamatan)},
        {5, A, QStringLiteral("Alamat"), D, fromFirst([&](const std::vector<QVariant>& r) {
             return dukuhTerm + QLatin1Char(' ') + fieldText(r, Dukuh) + QLatin1Char(' ') +
                    fieldText(r, Alamat);
         })},
        {5, K, kab, M, field(Kabupaten)},
        {6, A, QStringLiteral("RT / RW"), D, fromFirst([](const std::vector<QVariant>& r) {
             return fieldText(r, RT) + QStringLiteral(" / ") + fieldText(r, RW);
         })},
        {6, K, prop, M, field(Propinsi)},
        {7, A, desaTerm, D, field(Desa)},
        {7, K, QStringLiteral("Kode Pos"), M, field(KodePOS)},
    });

    // The two member tables: at most nine members.
    const QStringList positions = positionNames();
    int row = 11, n = 0;
    for (const auto& r : rows_) {
        ++row;
        ++n;
        if (n > 9) {
            ui::msgBox(QString::fromUtf8(kPenuh), ui::Critical | ui::OKOnly, QStringLiteral("PENUH"));
            continue;
        }
        s->setNumber(row, A, n);
        s->setValue(row, B, at(r, Nama));
        s->setText(row, D, fieldText(r, KTP));   // a NIK keeps all its digits
        s->setValue(row, F, at(r, JenisKelamin));
        s->setValue(row, G, at(r, TempatLahir));
        s->setText(row, I, longDate(at(r, TanggalLahir)));
        s->setValue(row, K, at(r, Agama));
        s->setValue(row, L, at(r, Pendidikan));
        s->setValue(row, N, at(r, Pekerjaan));
        const int row2 = row + 14;
        s->setNumber(row2, A, n);
        s->setValue(row2, B, at(r, Status));
        if (const auto name = positionName(r, positions)) s->setText(row2, C, *name);
        s->setValue(row2, D, at(r, Kewargaan));
        s->setText(row2, E, fieldText(r, NoPaspor));
        s->setText(row2, H, fieldText(r, NoIndukAsing));
        s->setValue(row2, J, at(r, NamaBapak));
        s->setValue(row2, M, at(r, NamaIbu));
    }
    // Footer.
    const QDateTime now = sys::now();
    s->setText(37, A, QStringLiteral("Cetak pada hari ") +
                          text::format(now.date(), QStringLiteral("dddd, ")) +
                          QStringLiteral(" tanggal ") +
                          text::format(now.date(), QStringLiteral("dd mmmm yyyy")) +
                          QStringLiteral(" jam ") + text::timeText(now.time()));
    s->setText(38, A, QStringLiteral("Ini merupakan database Desa, bukan pengganti/Duplikat Kartu Keluarga"));
    if (Combo4->isEnabled()) {
        s->setText(37, L, QStringLiteral("Penanggung Jawab Output data"));
        s->setText(41, L, Combo4->currentText());
    }
    // The card is printed once its workbook is written, opened or not.
    finishPrint(print->lap, title, QStringLiteral("Kartu_KK tidak dapat ditulis"), [&] {
        return writeLog(QStringLiteral("CKK"),
                 QStringLiteral("Cetak KK ") + L_NOKK->text() + QStringLiteral(" an. ") + l_namakk->text(),
                 n);
    });
}

// ---------------------------------------------------------------------------------------------
// "Blanko Permohonan KK": sheets "DEPAN", "BELAKANG" and "Baru" of 2000080202.dll

void Frm_RincianKK::Command1_Click() {
    const QString title = QStringLiteral("Blanko Permohonan KK");
    auto print = openPrint(title, QStringLiteral("2000080202.dll"), QStringLiteral("KK_Baru"),
                           {"DEPAN", "BELAKANG"});
    if (!print) return;
    office::Sheet* d = print->sheets[0];
    office::Sheet* b = print->sheets[1];
    Menu_Utama* m = menu();
    const std::vector<QVariant> set = setingan();
    const std::vector<QVariant>* first = rows_.empty() ? nullptr : &rows_.front();
    using namespace Penduduk;
    // Header, rows 1 to 5.
    writeHeader(d, {
        {1, A, QStringLiteral("PEMERINTAH ") + (m ? m->toolbar4(5) : QString()).toUpper(), C,
         l_kabkk->text().toUpper()},
        {2, A, (m ? m->toolbar4(2) : QString()).toUpper(), C, l_keckk->text().toUpper()},
        {3, A, (m ? m->panel(14) : QString()).toUpper(), C, l_desakk->text().toUpper()},
        {4, A, QStringLiteral("KODE POS"), C, l_kodekk->text()},
        {5, A, QStringLiteral("ALAMAT"), C, l_alamatkk->text().toUpper()},
    });
    // Card number and codes.
    d->setText(3, N, fieldText(set, Setingan::KodeSurat).right(2));
    QString noKK = L_NOKK->text();
    if (noKK.size() >= 4 && noKK.right(4).toUpper() == QLatin1String("BARU")) noKK.chop(4);
    d->setText(2, N, noKK);
    if (first) d->setText(4, N, fieldText(*first, Dukuh));
    if (first) d->setValue(1, N, at(*first, Propinsi));
    // New card or joining one.
    const ui::Answer a = ui::msgBox(QStringLiteral("Apakah Membuat KK Baru?\r\n") +
                                        ui::explainButtons({{ui::Answer::Yes, QStringLiteral("Membuat KK Baru ")},
                                                            {ui::Answer::No, QStringLiteral("Numpang KK")}}),
                                    ui::YesNo | ui::Information);
    d->setText(a == ui::Answer::No ? 22 : 21, N, QStringLiteral("X"));
    d->setValue(20, N, at(set, Setingan::KodeWilayah));
    d->setText(5, N, first ? padded(at(*first, RW)) : QStringLiteral("000"));
    d->setText(6, N, first ? padded(at(*first, RT)) : QStringLiteral("000"));

    // Members: at most nine.
    const QStringList positions = positionNames();
    int row = 9, n = 0;
    for (const auto& r : rows_) {
        ++row;
        ++n;
        if (n > 9) {
            ui::msgBox(QString::fromUtf8(kPenuh), ui::Critical | ui::OKOnly, QStringLiteral("PENUH"));
            continue;
        }
        d->setText(row, N, fieldText(r, KTP));
        d->setNumber(row, A, n);
        d->setValue(row, B, at(r, Nama));
        d->setValue(row, E, at(r, JenisKelamin));
        d->setValue(row, F, at(r, AnakYangKe));
        d->setText(row, G, longDate(at(r, TanggalLahir)));
        d->setValue(row, I, at(r, TempatLahir));
        if (const auto name = positionName(r, positions)) d->setText(row, K, *name);
        const int r2 = row + 13;
        d->setNumber(r2, A, n);
        d->setValue(r2, B, at(r, NoAkteKelahiran));
        d->setValue(r2, D, at(r, Status));
        d->setValue(r2, F, at(r, NoStatus));
        d->setValue(r2, J, at(r, Agama));
        d->setValue(r2, K, at(r, GolDarah));
        d->setValue(r2, L, at(r, Kewargaan));
        const int r3 = row - 6;
        b->setNumber(r3, A, n);
        b->setValue(r3, B, at(r, NoSBKRI));
        b->setValue(r3, D, at(r, SKGantiNama));
        b->setValue(r3, F, at(r, NamaLama));
        b->setValue(r3, H, at(r, Pendidikan));
        b->setValue(r3, K, at(r, Pekerjaan));
        const int r4 = row + 6;
        b->setNumber(r4, A, n);
        b->setValue(r4, B, at(r, KelainanKhusus));
        b->setValue(r4, E, at(r, NamaIbu));
        b->setValue(r4, G, at(r, AlamatIbu));
        b->setValue(r4, I, at(r, NamaBapak));
        b->setValue(r4, K, at(r, AlamatBapak));
    }
    // Closing lines.
    b->setText(30, G, QStringLiteral("Camat ") + fieldText(set, Setingan::Kecamatan));
    b->setValue(30, I, at(set, Setingan::Desa));
    b->setText(34, A, text::format(sys::today(), QStringLiteral("dd mmmm yyyy")));
    b->setValue(35, I, at(set, Setingan::KepalaDesa));
    b->setText(35, K, l_namakk->text());
    if (office::Sheet* baru = print->lap.workbook()->sheet(QStringLiteral("Baru")))
        baru->protect(common::sheetPassword());

    finishPrint(print->lap, title, QStringLiteral("KK_Baru tidak dapat ditulis"), [&] {
        return writeLog(QStringLiteral("MKK"),
                 QStringLiteral("Permohonan KK ") + L_NOKK->text() + QStringLiteral(" an. ") +
                     l_namakk->text(),
                 n);
    });
}

// ---------------------------------------------------------------------------------------------
// "Profil Warga": the biodata sheet of the current member, in a new workbook

void Frm_RincianKK::PROFILe() {
    if (!requireCurrent()) return;
    const std::vector<QVariant> r = *currentRowData();
    using namespace Penduduk;
    // 1. The member's photo (or the placeholder) on the clipboard, as the view shows it.
    QString photo = common::photoPath(fieldText(r, FolderPhotoDanTTD), fieldText(r, FilePhoto), photoFolder_);
    if (photo.isEmpty()) photo = common::placeholderPhoto();
    const QImage picture = ui::PictureBox::readImage(photo);
    if (QClipboard* c = QApplication::clipboard()) c->setImage(picture);

    common::LapExcel lap = common::lap_template();
    office::Sheet* s = lap.sheet();
    if (!s) {
        workbookFailed(QStringLiteral("Profil Warga"), QStringLiteral("buku kerja baru"));
        return;
    }
    Menu_Utama* m = menu();
    const QDate today = sys::today();
    // 3. Title block.
    s->setFontSize(office::Range("A1:C1"), 20);
    s->setBold(office::Range("A1:C2"));
    s->setText(1, A, (QStringLiteral("BIO DATA ") + fieldText(r, Nama)).toUpper());
    s->merge(office::Range("A1:C1"));
    s->setHorizontalAlignment(office::Range("A1:C1"), office::HAlign::Center);
    s->setText(2, A, (QStringLiteral("OUTPUT DATA PADA HARI ") +
                      text::format(today, QStringLiteral("dddd, dd mmmm yyyy"))).toUpper());
    s->merge(office::Range("A2:C2"));
    s->setHorizontalAlignment(office::Range("A2:C2"), office::HAlign::Center);
    // 4.
    s->setColumnWidth(A, 30);
    s->setColumnWidth(B, 3);
    s->setColumnWidth(C, 50);
    // 5. Titles.
    const char* titles[] = {"NAMA LENGKAP", "N I K", "NOMOR INDUK DESA", "NOMOR KARTU KELUARGA",
                            "TEMPAT LAHIR", "HARI, TANGGAL LAHIR", "JENIS KELAMIN", "AGAMA",
                            "STATUS", "PENDIDIKAN TERAKHIR", "TEMPAT PENDIDIKAN TERAKIR",
                            "PEKERJAAN", "TEMPAT BEKERJA", "KETURUNAN", "KEWARGANEGARAAN",
                            "GOLONGAN DARAH", "ALAMAT", "KELAINAN KHUSUS", "NOMOR PASPOR",
                            "KEBERADAAN SEKARANG", "NAMA BAPAK", "NIK. BAPAK", "ALAMAT BAPAK",
                            "NAMA IBU", "NIK. IBU", "ALAMAT IBU"};
    for (int i = 0; i < 26; ++i) s->setText(5 + i, A, QString::fromUtf8(titles[i]));
    for (int i = 0; i < 26; ++i) s->setText(5 + i, B, QStringLiteral(":"));
    // 6. Values.
    const QString dash = QStringLiteral(" -");
    auto up = [&](int field) { return fieldText(r, field).toUpper(); };
    QString nama;
    // A title that holds no value is left out like an empty one.
    if (!fieldText(r, GelarDepan).isEmpty()) nama = fieldText(r, GelarDepan) + QLatin1Char(' ');
    nama += fieldText(r, Nama);
    if (!isEmptyText(at(r, GelarBelakang)) && !at(r, GelarBelakang).isNull())
        nama += QStringLiteral(", ") + fieldText(r, GelarBelakang);
    s->setText(5, C, nama);
    s->setText(6, C, up(KTP));
    s->setText(7, C, fieldText(r, NoInduk));
    s->setText(8, C, fieldText(r, NoKK));
    s->setText(9, C, up(TempatLahir));
    s->setText(10, C, text::format(at(r, TanggalLahir).toDate(),
                                   QStringLiteral("dddd, dd mmmm yyyy")).toUpper());
    if (fieldText(r, JenisKelamin) == QLatin1String("L") && !at(r, JenisKelamin).isNull())
        s->setText(11, C, QStringLiteral("LAKI - LAKI"));
    else if (fieldText(r, JenisKelamin) == QLatin1String("P"))
        s->setText(11, C, QStringLiteral("PEREMPUAN"));
    s->setText(12, C, up(Agama));
    s->setText(13, C, up(Status) + QStringLiteral("   ") + fieldText(r, NoStatus));
    s->setText(14, C, up(Pendidikan));
    // A school or workplace that only repeats the level or the occupation shows a dash.
    auto sameOrDash = [&](int row, int place, int kind) {
        const QVariant p = at(r, place), k = at(r, kind);
        if (!p.isNull() && !k.isNull() && db::asText(p).toUpper() == db::asText(k).toUpper())
            s->setText(row, C, dash);
        else
            s->setValue(row, C, p);
    };
    sameOrDash(15, SekolahTerakhir, Pendidikan);
    s->setText(16, C, up(Pekerjaan));
    sameOrDash(17, TempatKerja, Pekerjaan);
    s->setText(18, C, up(Suku));
    s->setText(19, C, up(Kewargaan));
    if (isEmptyText(at(r, GolDarah)))
        s->setText(20, C, QStringLiteral("TIDAK TAHU"));
    else
        s->setValue(20, C, at(r, GolDarah));
    const QString line1 = (fieldText(r, Alamat).isEmpty() ? QString() : fieldText(r, Alamat) + QLatin1Char(' ')) +
                          QStringLiteral("RT") + fieldText(r, RT) + QStringLiteral(" RW") + fieldText(r, RW) +
                          QLatin1Char(' ') + (m ? m->panel(13) : QString()) + QLatin1Char(' ') +
                          fieldText(r, Dukuh);
    const QString line2 = (m ? m->panel(14) : QString()) + QLatin1Char(' ') + fieldText(r, Desa) +
                          QLatin1Char(' ') + (m ? m->toolbar4(3) : QString()) + QLatin1Char(' ') +
                          fieldText(r, Kecamatan) + QLatin1Char(' ') +
                          (m ? m->toolbar4(6) : QString()) + QLatin1Char(' ') + fieldText(r, Kabupaten);
    const QString line3 = (m ? m->toolbar4(8) : QString()) + QLatin1Char(' ') + fieldText(r, Propinsi) +
                          QStringLiteral(" KODE POS ") + fieldText(r, KodePOS);
    s->setText(21, C, (line1 + QLatin1Char('\n') + line2 + QLatin1Char('\n') + line3).toUpper());
    // Rows 22 to 30: as stored, a dash when empty; the parents' NIKs as text.
    const std::pair<int, int> rest[] = {{22, KelainanKhusus}, {23, NoPaspor}, {24, StatusTinggal},
                                        {25, NamaBapak},      {26, NoKTPBapak}, {27, AlamatBapak},
                                        {28, NamaIbu},        {29, NIKIbu},    {30, AlamatIbu}};
    for (const auto& [row, field] : rest) {
        const QVariant v = at(r, field);
        if (isEmptyText(v))
            s->setText(row, C, dash);
        else if (field == NoKTPBapak || field == NIKIbu || field == NoPaspor)
            s->setText(row, C, db::asText(v));
        else
            s->setValue(row, C, v);
    }
    // 7, 8. The family list, for a head of family.
    int counter = 32;
    const QVariant pos = at(r, PosisiDalamKK);
    const QVariant headCode = at(setingan(), Setingan::PosisiKepalaKeluarga);
    if (!pos.isNull() && !headCode.isNull() && db::asText(pos) == db::asText(headCode)) {
        int count = 0;
        for (const auto& member : rows_) {
            const QVariant name = at(member, Nama);
            if (name.isNull() || db::asText(name).isEmpty()) continue;
            ++count;
            s->setNumber(counter, B, count);
            s->setValue(counter, C, name);
            ++counter;
        }
        s->setText(31, A, QStringLiteral("JUMLAH ANGGOTA KELUARGA"));
        s->setText(31, B, QStringLiteral(":"));
        s->setText(31, C, QString::number(count));
        s->setText(32, A, QStringLiteral("YAITU"));
    }
    // 9, 10. The photo two rows below the last row; the titles aligned to the top. A photo
    // larger than a passport photo (a camera's) comes at that size, so that fitting the sheet to
    // its page leaves the text readable.
    const double ownHeight = picture.height() * 0.75;   // points, at the screen's 96 dots an inch
    s->pastePicture(counter + 2, C, photo, ownHeight > kPhotoHeight ? kPhotoHeight : 0);
    s->setVerticalAlignment(office::Range(5, A, counter, B), office::VAlign::Top);
    // A value longer than its column (a name with its titles, an address) goes on in its own
    // cell, its row made as tall, so that the printed sheet holds it whole; it starts beside
    // its title.
    s->setWrapText(office::Range(5, C, counter, C));
    s->setVerticalAlignment(office::Range(5, C, counter, C), office::VAlign::Top);
    // One A4 page, the photo on it: rows grown to long values and the photo below a family list
    // would run onto further pages.
    office::PageSetup page;
    page.fitToWidth = 1;
    page.fitToHeight = 1;
    s->setPageSetup(page);
    finishPrint(lap, QStringLiteral("Profil Warga"), QStringLiteral("buku kerja tidak dapat ditulis"));
}
