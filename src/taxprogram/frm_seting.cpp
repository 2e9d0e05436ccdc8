/*
 * Edits the receipt header through five boxes tied to columns of one record. Form_Load() fills
 * them through row_, and both leaving and closing the form go through saveBound(), which opens the
 * file anew and writes only if a box was changed. loaded_ remembers whether there was a record to
 * show, because without one there is nothing to write into.
 */
#include "taxprogram/frm_seting.h"

#include "common/LayoutsSppt.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBuilder.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace taxprogram {

namespace {

// Position ties three things together: box Text[i] shows column kFields[i] under caption
// kCaptions[i]. Reorder both arrays together, or a caption will stand beside the wrong column.
const int kFields[5] = {KwitansiKasir::Kabupaten, KwitansiKasir::Kecamatan, KwitansiKasir::Desa,
                       KwitansiKasir::AlamatInstansi, KwitansiKasir::Petugas};
const char* const kCaptions[5] = {"Kop Baris 1", "Kop Baris 2", "Kop Baris 3", "Alamat", "Petugas"};

// A file that cannot be opened or lacks the expected layout throws, so callers keep this inside
// their try.
db::DatabasePtr receiptFile() {
    auto d = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::KwitansiKasir)));
    d->require(layouts::kwitansiKasir());
    return d;
}

QString table() { return QString::fromUtf8(KwitansiKasir::Table); }

}  // namespace

frm_seting::frm_seting() {
    setObjectName(QStringLiteral("frm_seting"));
    setCaption(QStringLiteral("Seting"));
    ui::FormBuilder make(this);
    Label6 = make.label("Label6", QStringLiteral("SETING BUAT KWITANSI"));
    QFont f = Label6->font();
    f.setBold(true);
    f.setPointSize(12);
    Label6->setFont(f);
    Label6->setAlignment(Qt::AlignCenter);
    auto* g = new QGridLayout;
    for (int i = 0; i < 5; ++i) {
        // Object names count from 1 and the array from 0: Text[0] is "Text1".
        const QByteArray name = "Text" + QByteArray::number(i + 1);
        Text[size_t(i)] = make.line(name.constData());
        g->addWidget(make.caption(QString::fromUtf8(kCaptions[i])), i, 0);
        g->addWidget(Text[size_t(i)], i, 1);
    }
    g->setColumnStretch(1, 1);
    auto* all = new QVBoxLayout(this);
    all->addWidget(Label6);
    all->addLayout(g);
    all->addStretch();
    resize(460, 230);
    // Built after the loop above because each entry holds the pointer to its finished box.
    std::vector<common::BoundRow::Box> boxes;
    for (size_t i = 0; i < 5; ++i) boxes.push_back({Text[i], kFields[i]});
    row_ = common::BoundRow(layouts::kwitansiKasir(), std::move(boxes));
}

// When reading fails, loaded_ stays false and the form remains open with the error told.
void frm_seting::Form_Load() {
    try {
        auto d = receiptFile();
        loaded_ = row_.show(*d, table());
    } catch (const std::exception& e) {
        ui::msgBox(QString::fromUtf8(e.what()), ui::OKOnly | ui::Critical);
    }
}

bool frm_seting::saveBound() {
    std::vector<std::pair<int, QVariant>> boxes;
    bool changed = false;
    for (size_t i = 0; i < 5; ++i) {
        boxes.emplace_back(kFields[i], Text[i]->text());
        changed = changed || row_.changed({Text[i], kFields[i]});
    }
    // Nothing typed counts as success and the file is not opened, so a form whose record could not
    // be read can still be closed.
    if (!changed) return true;
    try {
        // A record that was empty when the form opened has no row to write into.
        if (!loaded_) throw db::Error(QString::fromUtf8(dbfile::KwitansiKasir) + QStringLiteral(": tabel kosong"));
        auto d = receiptFile();
        // False means another program changed one of the fields meanwhile; errors arrive as
        // exceptions instead, and both end in the false below.
        if (row_.save(*d, table(), boxes)) return true;
        ui::msgBox(QStringLiteral("Maaf, seting tidak tersimpan:\n") + common::BoundRow::collisionText(),
                   ui::OKOnly | ui::Critical, QStringLiteral("Kesalahan"));
    } catch (const std::exception& e) {
        ui::msgBox(db::failureText(QStringLiteral("Maaf, seting tidak tersimpan:\n"), e),
                   ui::OKOnly | ui::Critical, QStringLiteral("Kesalahan"));
    }
    return false;
}

// The result is not used: saveBound() has already told the user of a failure, and the typed text
// stays in the boxes.
void frm_seting::Form_Deactivate() { saveBound(); }

void frm_seting::Form_Unload(int& cancel) {
    // What was typed is not lost: a failed write keeps the form open.
    if (!saveBound()) cancel = 1;
}

}  // namespace taxprogram
