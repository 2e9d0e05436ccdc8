/*
 * Shows a dialog that edits two fields of the settings row and previews the letterhead made from
 * them. The constructor builds the boxes and ties Text1 and Text2 to their fields through row_;
 * Form_Load then fills the preview from the main menu's names and the boxes from the database.
 * Typing in Text1 redraws the third preview line at once, while the settings file is used only at
 * loading and at closing, where Form_Unload calls saveBound and cancels the close if that fails.
 * loaded_ links the two ends: without a successful read nothing is written.
 */
#include "numbering/frm_atursurat.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "common/Layouts.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "shell/Menu_Utama.h"

namespace {

// Each read or write opens its own connection and drops it at the end of its block, so the
// settings file is not held open while the user types.
db::DatabasePtr openSetting() {
    return db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Setting)));
}

QLabel* previewLine(QWidget* parent, const char* name, double points) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromUtf8(name));
    QFont f(QStringLiteral("Times New Roman"));
    f.setBold(true);
    // The size is fractional (15.75 points), which the whole-number setPointSize cannot take.
    f.setPointSizeF(points);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

}  // namespace

frm_atursurat::frm_atursurat() {
    setObjectName(QStringLiteral("frm_atursurat"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    Image2 = new ui::PictureBox(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setFixedSize(90, 100);
    Label4 = previewLine(this, "Label4", 15.75);
    Label5 = previewLine(this, "Label5", 15.75);
    Label3 = previewLine(this, "Label3", 24);
    Label6 = new QLabel(QStringLiteral("     NOMOR : 470 / 1 / 512.71.64/08/2011"), this);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label7 = new QLabel(this);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setWordWrap(true);
    Label1 = new QLabel(QStringLiteral("Penunjuk Kantor dlm Kop Surat"), this);
    Label2 = new QLabel(QStringLiteral("Masa berlakunya surat"), this);
    Text1 = new QLineEdit(QStringLiteral(" "), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2 = new QLineEdit(QStringLiteral(" "), this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setFixedWidth(60);
    auto* g = new QGridLayout(this);
    g->addWidget(Image2, 0, 0, 3, 1);
    g->addWidget(Label4, 0, 1, 1, 2);
    g->addWidget(Label5, 1, 1, 1, 2);
    g->addWidget(Label3, 2, 1, 1, 2);
    g->addWidget(Label6, 3, 0, 1, 3);
    g->addWidget(Label7, 4, 0, 1, 3);
    g->addWidget(Label1, 5, 0, 1, 2);
    g->addWidget(Text1, 5, 2);
    g->addWidget(Label2, 6, 0, 1, 2);
    g->addWidget(Text2, 6, 2, Qt::AlignLeft);
    // Connected after the boxes have their starting text, so Text1_Change does not run before
    // Form_Load has set desa_.
    connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    row_ = common::BoundRow(layouts::setingan(),
                            {{Text1, Setingan::PenunjukKantor}, {Text2, Setingan::MasaBerlakuSurat}});
}

void frm_atursurat::Form_Load() {
    const Menu_Utama* m = forms::find<Menu_Utama>();
    desa_ = m ? m->sys_desa : QString();
    const QString kab = m ? m->sys_kab : QString();
    const QString kec = m ? m->sys_kec : QString();
    Label4->setText((QStringLiteral("PEMERINTAH ") + (m ? m->toolbar4(5) : QString()) +
                     QLatin1Char(' ') + kab).toUpper());
    Label5->setText(((m ? m->toolbar4(2) : QString()) + QLatin1Char(' ') + kec).toUpper());
    // A missing or unreadable emblem leaves the place empty.
    if (!Image2->load(sys::mapPath(QStringLiteral("logopemkab.set")))) Image2->clearPicture();
    Label7->setText(QStringLiteral("470[Indek Surat] / 1 [Nomor Surat Keluar berdasar indek/registrasi] / "
                                   "512.71.64/08 [Kode area wilayah] / 2011 [Tahun Out Put Surat]"));
    // Called by hand because textChanged fires only when the text really changes: if the read
    // below fails, Label3 would otherwise stay blank. desa_ must be set before this call.
    Text1_Change();
    try {
        auto d = openSetting();
        d->require(layouts::setingan());
        loaded_ = row_.show(*d, QString::fromUtf8(Setingan::Table));
    } catch (const db::Error& e) {
        if (!ui::reportIfDamaged(e))
            ui::msgBox(QStringLiteral("Seting tidak dapat dibaca:\n") + e.message(), ui::OKOnly | ui::Critical,
                       QStringLiteral("Kesalahan"));
    }
}

void frm_atursurat::Text1_Change() {
    // With "Kepala Desa" typed and desa_ "Sukamaju" the line reads "Kepala Desa SUKAMAJU": the
    // pointer keeps its case as typed, the name does not.
    Label3->setText(Text1->text() + QLatin1Char(' ') + desa_.toUpper());
}

bool frm_atursurat::saveBound() {
    // Boxes never filled from the file hold no settings, so the window may close with nothing
    // written.
    if (!loaded_) return true;
    try {
        auto d = openSetting();
        // A false from save is the collision with another program's change and gets its own text;
        // a database failure arrives as db::Error. Both end in the false that keeps the window
        // open.
        if (row_.save(*d, QString::fromUtf8(Setingan::Table),
                      {{Setingan::PenunjukKantor, Text1->text()}, {Setingan::MasaBerlakuSurat, Text2->text()}}))
            return true;
        ui::msgBox(QStringLiteral("Maaf, seting tidak tersimpan:\n") + common::BoundRow::collisionText(),
                   ui::OKOnly | ui::Critical, QStringLiteral("Kesalahan"));
    } catch (const db::Error& e) {
        if (!ui::reportIfDamaged(e))
            ui::msgBox(db::failureText(QStringLiteral("Maaf, seting tidak tersimpan:\n"), e),
                       ui::OKOnly | ui::Critical, QStringLiteral("Kesalahan"));
    }
    return false;
}

void frm_atursurat::Form_Unload(int& cancel) {
    if (!saveBound()) cancel = 1;
}
