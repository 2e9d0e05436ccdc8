// The fill procedure of the identity-card application form tool: a new workbook from the blank
// "Lembra201005.DLL", its sheets "KTP" and "Lama" filled for the resident of the block with the
// village settings, the RT and RW heads, the signer, the photo and the head of the family,
// protected, shown in the spreadsheet program; then the tool ends.

#include "tools/blangkoktp/frm_formatktp.h"

#include <QCheckBox>
#include <QComboBox>

#include "common/ExcelTemplate.h"
#include "common/Layouts.h"
#include "common/LayoutsPenduduk.h"
#include "common/LayoutsSetting.h"
#include "common/LayoutsSmall.h"
#include "platform/db/Database.h"
#include "platform/office/Workbook.h"
#include "platform/sys/Paths.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "tools/blangkoktp/BlankLookups.h"

namespace blangkoktp {
namespace {

constexpr char kTemplate[] = "Lembra201005.DLL";
constexpr char kWorking[] = "Lembra";
constexpr int kPhotoRow = 34, kPhotoCol = 32;   // AF34
constexpr double kPhotoHeight = 75;

// A value left-padded with "0" to a width; a longer value stays.
QString padded(const QString& v, int width) { return v.size() >= width ? v : QString(width - v.size(), u'0') + v; }

// A run of boxes: one bordered cell per character of the value, from column D.
void boxes(office::Sheet* s, int row, const QString& value) {
    if (!s || value.isEmpty()) return;
    s->allBorders(office::Range(row, 4, row, int(value.size()) + 3));
}

// The first row of Setingan; empty fields when it cannot be read.
std::vector<QString> settings() {
    std::vector<QString> s(Setingan::FieldCount);
    try {
        const QString path = sys::mapPath(QString::fromUtf8(dbfile::Setting));
        if (!sys::fileExists(path)) return s;
        const db::Rows rows = db::Database::open(path)->select(QString::fromUtf8(Setingan::Table), {}, {}, 1);
        if (rows.empty()) return s;
        for (size_t i = 0; i < s.size() && i < rows.front().size(); ++i) s[i] = db::asText(rows.front()[int(i)]);
    } catch (const std::exception&) {
    }
    return s;
}

}  // namespace

void frm_formatktp::Proses() {
    // 1. The signer into the merge record.
    keRja();
    const std::vector<QString>& b = block_;
    auto blk = [&](int i) { return i < int(b.size()) ? b[size_t(i)] : QString(); };
    const std::vector<QString> set = settings();
    const bool headSigns = Combo2->currentText() == Combo2->itemText(0);

    // 3.-4. The working copy and a new workbook from it.
    common::LapExcel lap = common::lap_template(QString::fromUtf8(kTemplate), QString::fromUtf8(kWorking),
                                                common::OpenMode::NewFromCopy, QStringLiteral("KTP"));
    office::Sheet* ktp = lap.sheet();
    office::Sheet* lama = lap.workbook() ? lap.workbook()->sheet(QStringLiteral("Lama")) : nullptr;
    auto put = [](office::Sheet* s, int row, int col, const QString& v) {
        if (s) s->setText(row, col, v);
    };

    // 5. Sheet "KTP".
    const QString region = set[Setingan::AwalanNIK];
    put(ktp, 9, 9, region.left(2));
    put(ktp, 10, 9, region.mid(2, 3));
    put(ktp, 11, 9, set[Setingan::KodeWilayah]);
    put(ktp, 12, 9, padded(set[Setingan::KodeSurat].right(2), 4));
    put(ktp, 9, 15, set[Setingan::Propinsi].toUpper());
    put(ktp, 10, 15, set[Setingan::Kabupaten].toUpper());
    put(ktp, 11, 15, set[Setingan::Kecamatan].toUpper());
    put(ktp, 12, 15, set[Setingan::Desa].toUpper());
    if (kind == QLatin1String("A")) put(ktp, 14, 8, QStringLiteral("X"));
    if (kind == QLatin1String("B")) put(ktp, 14, 15, QStringLiteral("X"));
    if (kind == QLatin1String("C")) put(ktp, 14, 25, QStringLiteral("X"));
    put(ktp, 17, 1, blk(8));
    if (Combo4->currentIndex() == 1) put(ktp, 19, 1, blk(47));
    boxes(ktp, 18, blk(47));
    put(ktp, 21, 1, blk(31));
    if (Check2->isChecked() && ktp) ktp->clear(21, 1);
    boxes(ktp, 20, blk(31));
    put(ktp, 24, 4, QStringLiteral("DUKUH ") + blk(15).toUpper());
    put(ktp, 26, 6, padded(blk(16), 3));
    put(ktp, 26, 16, padded(blk(17), 3));
    put(ktp, 26, 5, QStringLiteral("X"));
    put(ktp, 26, 15, QStringLiteral("X"));
    put(ktp, 28, 30, blk(2) + QStringLiteral(", ") + blk(7));
    put(ktp, 33, 30, blk(8));
    if (headSigns) {
        put(ktp, 35, 25, QStringLiteral("Mengetahui Kepala Desa ") + set[Setingan::Desa]);
    } else {
        put(ktp, 35, 25, QStringLiteral("Mengetahui an. Kepala Desa ") + set[Setingan::Desa]);
        put(ktp, 36, 25, Combo2->currentText());
    }
    put(ktp, 39, 25, Combo1->currentText());
    put(ktp, 40, 25, Combo3->currentText());

    // 6. Sheet "Lama", as the block holds the values.
    boxes(lama, 13, blk(47));
    boxes(lama, 9, blk(31));
    const struct {
        int row, col, field;
    } lamaCells[] = {
        {4, 4, 15},   {15, 4, 20},  {15, 12, 21}, {18, 1, 9},   {20, 5, 10},  {20, 11, 11},
        {20, 19, 19}, {22, 1, 13},  {24, 1, 12},  {25, 4, 22},  {25, 12, 23}, {25, 19, 24},
        {25, 27, 25}, {27, 4, 34},  {27, 12, 35}, {27, 19, 36}, {27, 27, 37}, {29, 4, 40},
        {29, 12, 41}, {29, 19, 42}, {29, 27, 43}, {31, 4, 44},  {31, 12, 45},
    };
    for (const auto& c : lamaCells) put(lama, c.row, c.col, blk(c.field));

    // 7. The heads of the resident's RT and RW.
    if (Check1->isChecked()) {
        const RtRwHeads heads = rtRwHeads(blk(15), blk(16), blk(17));
        if (heads.lacking) ui::reportDamaged(*heads.lacking);
        if (heads.rw) {
            put(lama, 37, 2, QStringLiteral(":"));
            put(lama, 37, 4, *heads.rw);
        }
        if (heads.rt) {
            put(lama, 35, 2, QStringLiteral(":"));
            put(lama, 35, 4, *heads.rt);
        }
        if (heads.rwCaption) put(lama, 37, 1, *heads.rwCaption);
        if (heads.rtCaption) put(lama, 35, 1, *heads.rtCaption);
    }

    // 8. The signer.
    put(lama, 41, 1, (headSigns ? QStringLiteral("Kepala Desa ") : QStringLiteral("an. Kepala Desa ")) +
                         set[Setingan::Desa]);
    if (!headSigns) put(lama, 42, 1, Combo2->currentText());
    put(lama, 45, 1, Combo1->currentText());
    put(lama, 46, 1, Combo3->currentText());

    // 9. The photo.
    if (lama && l_gambar == QLatin1String("ADA") && !l_photo.isEmpty())
        lama->pastePicture(kPhotoRow, kPhotoCol, l_photo, kPhotoHeight);

    // 10. The head of the family; an empty family card number has no head.
    if (lama)
        if (const auto head = headOfFamily(L_KK, set[Setingan::PosisiKepalaKeluarga])) put(lama, 14, 4, *head);

    // 11. Protection with the sheets' password.
    const QString password = common::sheetPassword();
    if (ktp) ktp->protect(password);
    if (lama) lama->protect(password);

    // 12. Shown; the tool ends.
    const common::Tampil shown = common::lap_tampil(lap);
    if (shown == common::Tampil::NotWritten || !ktp) {
        // A file the disk refused has been told with its reason.
        if (!lap.failureTold())
            ui::msgBox(QStringLiteral("Blanko pengajuan KTP tidak dapat dibuat: ") + QString::fromUtf8(kTemplate) +
                           QStringLiteral(" tidak ada atau rusak."),
                       ui::Critical, QStringLiteral("Format Blanko Pengajuan KTP"));
    } else if (shown == common::Tampil::NotOpened) {
        common::tellNotOpened(lap.writtenPath(), QStringLiteral("Format Blanko Pengajuan KTP"));
    }
    ui::endProgram();
}

}  // namespace blangkoktp
