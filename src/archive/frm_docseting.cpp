#include "archive/frm_docseting.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>

#include "archive/DocStore.h"
#include "common/LayoutsSmall.h"
#include "platform/db/Database.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/Forms.h"
#include "shell/Menu_Utama.h"

namespace {

int px(int twips) { return (twips + 7) / 15; }

// Row tops of the groups, in twips: the personal groups and "Data lain" in the first band, the
// Word groups in the second, the spreadsheet groups in the third.
int rowTop(int group) {
    if (group <= 5) return 600 + (group - 1) * 360;
    if (group == 15) return 2640;
    if (group <= 12) return 3240 + (group - 6) * 360;
    return 5880 + (group - 13) * 360;
}

bool hasTick(int group) { return group <= 10 || group == 12 || group == 15; }

QLabel* label(QWidget* parent, const QString& text, int left, int top, int width, int height,
              const char* colour = nullptr) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(px(left), px(top), px(width), px(height));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(true);
    if (colour) {
        l->setAutoFillBackground(true);
        l->setStyleSheet(QStringLiteral("QLabel { background-color: rgb(%1); }").arg(QLatin1String(colour)));
    }
    return l;
}

}  // namespace

frm_docseting::frm_docseting() {
    setObjectName(QStringLiteral("frm_docseting"));
    build();
}

frm_docseting::~frm_docseting() = default;

void frm_docseting::build() {
    setCaption(QStringLiteral("Setingan Identifikasi Daftar Data"));
    setFixedSize(px(7125), px(6690));
    // Opens centred on the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    for (QLabel* heading : {label(this, QStringLiteral("Uraian"), 0, 120, 2295, 495),
                            label(this, QStringLiteral("Set masuk Kependudukan"), 2280, 120, 1215, 495),
                            label(this, QStringLiteral("Nama Kelompok Penyimpanan Dokumen"), 3480,
                                  120, 3495, 495)}) {
        QFont f = heading->font();
        f.setPointSize(8);
        heading->setFont(f);
    }
    label(this, QStringLiteral("Untuk File Excel dan Word"), 0, 600, 6975, 2415, "200, 230, 255");
    label(this, QStringLiteral("Untuk File Microsoft Word"), 0, 3240, 6975, 2535, "255, 255, 160");
    label(this, QStringLiteral("Untuk File Microsoft Excel"), 0, 5880, 6975, 735, "180, 240, 180");

    QWidget* previous = nullptr;
    const auto chain = [&](QWidget* w) {
        if (previous) setTabOrder(previous, w);
        previous = w;
    };
    // The focus goes down the group numbers, each tick box before its name box.
    for (int g = 1; g <= 15; ++g) {
        if (hasTick(g)) {
            auto* c = new QCheckBox(this);
            c->setObjectName(QStringLiteral("Check%1").arg(g));
            c->setGeometry(px(2760), px(rowTop(g) + 60), px(255), px(255));
            connect(c, &QCheckBox::clicked, this, [this, g] { Check_Click(g); });
            Check[size_t(g)] = c;
            chain(c);
        }
        auto* t = ui::bindField(new QLineEdit(this), layouts::docSeting(), g);   // the group's name
        t->setObjectName(QStringLiteral("Text%1").arg(g));
        // One row's height, so that a box does not stand over the edge of the box below.
        t->setGeometry(px(3480), px(rowTop(g)), px(3495), px(360));
        connect(t, &QLineEdit::editingFinished, this, [this, g] { Text_LostFocus(g); });
        Text[size_t(g)] = t;
        chain(t);
    }
}

void frm_docseting::Form_Load() { loadNames(); }

void frm_docseting::loadNames() {
    std::vector<QVariant> row;
    try {
        row = archive::setingRow();
    } catch (const db::Error& e) {
        if (!ui::reportIfDamaged(e))
            ui::msgBox(e.message(), ui::OK | ui::Critical, QStringLiteral("KESALAHAN"));
    }
    for (int g = 1; g <= 15; ++g) {
        stored_[size_t(g)] = g < int(row.size()) ? db::asText(row[size_t(g)]) : QString();
        Text[size_t(g)]->setText(stored_[size_t(g)]);
    }
}

void frm_docseting::Form_Activate() {
    // The tick boxes show the flags as stored now: ticked only for a stored 1.
    std::vector<QVariant> row;
    try {
        row = archive::setingRow();
    } catch (const db::Error& e) {
        ui::reportIfDamaged(e);
    }
    for (int g = 1; g <= 15; ++g) {
        if (!Check[size_t(g)]) continue;
        const int flag = DocSeting::flagOf(g);
        const bool on = flag < int(row.size()) && db::asText(row[size_t(flag)]) == QLatin1String("1");
        Check[size_t(g)]->setChecked(on);
    }
}

bool frm_docseting::write(int field, const QVariant& value) {
    try {
        archive::writeSeting(field, value);
        return true;
    } catch (const db::Error& e) {
        if (!ui::reportIfDamaged(e))
            ui::msgBox(db::failureText(QStringLiteral("Data tidak dapat disimpan: "), e),
                       ui::OK | ui::Critical, QStringLiteral("KESALAHAN"));
        return false;
    }
}

void frm_docseting::Check_Click(int group) {
    QCheckBox* box = Check[size_t(group)];
    if (!box) return;
    const bool on = box->isChecked();
    // A refused write leaves the box as the row still holds it.
    if (!write(DocSeting::flagOf(group), on ? 1 : 0)) box->setChecked(!on);
}

void frm_docseting::Text_LostFocus(int group) {
    const QString name = Text[size_t(group)]->text();
    if (name == stored_[size_t(group)]) return;
    // Any text is a name, the empty text too (it hides the group's menu items).
    if (write(group, name)) stored_[size_t(group)] = name;
}

void frm_docseting::Form_Unload(int&) {
    // A name still being typed is written as the window closes.
    for (int g = 1; g <= 15; ++g) Text_LostFocus(g);
    if (Menu_Utama* m = forms::find<Menu_Utama>()) m->update();
}
