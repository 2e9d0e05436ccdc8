/*
 * Builds the phone book's entry form in code and turns what is typed into one new database row.
 * The constructor creates the boxes and the two picture labels and makes the form their event
 * filter, so Enter and clicks arrive in eventFilter, which moves the focus, saves or unloads. The
 * form holds no database of its own: Simpan looks up the open Telpon form and inserts through that
 * form's database.
 */
#include "accessories/Telpon_isi.h"

#include "accessories/Telpon.h"
#include "common/LayoutsSmall.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/Forms.h"
#include "common/DrawnPicture.h"
#include "common/ModTransparant.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>

namespace {

// Blue stands in the high byte, so this is the same colour as the QColor(0, 0, 255) of the window
// background; change both together, or the key colour no longer matches it.
constexpr long kBlue = 0xFF0000;

// The frame is inset by one pixel because the 1.5 pixel pen is centred on its edge: it reaches
// from 0.25 to 109.75 across the 110 pixels and is not cut off.
QImage button(const QColor& colour, const QString& caption) {
    return shellpaint::drawn(110, 36, [&](QPainter& p) {
        p.setPen(QPen(colour.darker(160), 1.5));
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(1, 1, 108, 34), 10, 10);
        p.setPen(Qt::white);
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 11, QFont::Bold));
        p.drawText(QRectF(1, 1, 108, 34), Qt::AlignCenter, caption);
    });
}

}  // namespace

Telpon_isi::Telpon_isi() {
    setObjectName(QStringLiteral("Telpon_isi"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 255));
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);

    auto* heading = new QLabel(QStringLiteral("MENAMBAH DATA BARU"), this);
    heading->setObjectName(QStringLiteral("Label5"));
    QFont big = heading->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    heading->setFont(big);
    heading->setStyleSheet(QStringLiteral("color: yellow"));
    // The filter on each box is what brings its key presses to eventFilter; without it Enter would
    // neither move on nor save.
    auto box = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromUtf8(name));
        e->setMinimumWidth(320);
        e->installEventFilter(this);
        return e;
    };
    const db::TableLayout& book = layouts::telepon();
    TXT_NOHP = ui::bindField(box("TXT_NOHP"), book, Telepon::Nomor);
    TXT_NAMA = ui::bindField(box("TXT_NAMA"), book, Telepon::Nama);
    TXT_ALAMAT = ui::bindField(box("TXT_ALAMAT"), book, Telepon::Alamat);
    TXT_KET = ui::bindField(box("TXT_KET"), book, Telepon::Keterangan);
    Image3 = new QLabel(this);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setPixmap(QPixmap::fromImage(button(QColor(0, 150, 60), QStringLiteral("Simpan"))));
    Image3->setCursor(Qt::PointingHandCursor);
    Image3->installEventFilter(this);
    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(QPixmap::fromImage(button(QColor(200, 40, 40), QStringLiteral("Batal"))));
    Image2->setCursor(Qt::PointingHandCursor);
    Image2->installEventFilter(this);

    auto* g = new QGridLayout(this);
    g->addWidget(heading, 0, 0, 1, 2, Qt::AlignCenter);
    const std::pair<const char*, QLineEdit*> rows[] = {{"NOMOR TELPON/HP", TXT_NOHP},
                                                       {"N A M A", TXT_NAMA},
                                                       {"ALAMAT", TXT_ALAMAT},
                                                       {"KETERANGAN", TXT_KET}};
    // Row 0 holds the heading, so the boxes take rows 1 to 4 and their captions become Label1 to
    // Label4, beside the heading's Label5. After the loop r is 5, the row of the buttons.
    int r = 1;
    for (const auto& [caption, edit] : rows) {
        auto* l = new QLabel(QString::fromUtf8(caption), this);
        l->setObjectName(QStringLiteral("Label%1").arg(r));
        l->setStyleSheet(QStringLiteral("color: white; font-weight: bold"));
        g->addWidget(l, r, 0);
        g->addWidget(edit, r, 1);
        ++r;
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Image3);
    buttons->addWidget(Image2);
    g->addLayout(buttons, r, 0, 1, 2);
    setEntryOrder({TXT_NOHP, TXT_NAMA, TXT_ALAMAT, TXT_KET});
    // The size has to be settled first, since the centring below subtracts half of it.
    adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

Telpon_isi::~Telpon_isi() = default;

void Telpon_isi::Form_Load() {
    Transparan(this, kBlue, 0, ModTransparant::UseKeyColour);
}

void Telpon_isi::Form_Activate() {
    if (Telpon* book = forms::find<Telpon>()) book->setEnabled(false);
}

// Undoes the lock of Form_Activate. If no phone book is found there is nothing to enable, and the
// cancel argument is left untouched.
void Telpon_isi::Form_Unload(int&) {
    if (Telpon* book = forms::find<Telpon>()) book->setEnabled(true);
}

bool Telpon_isi::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == TXT_NOHP) TXT_NAMA->setFocus();
            else if (watched == TXT_NAMA) TXT_ALAMAT->setFocus();
            else if (watched == TXT_ALAMAT) TXT_KET->setFocus();
            else if (watched == TXT_KET) Simpan();
            else return ui::Form::eventFilter(watched, event);
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == Image3) {
            Simpan();
            return true;
        }
        if (watched == Image2) {
            unload();
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

void Telpon_isi::Simpan() {
    Telpon* book = forms::find<Telpon>();
    const QString lead = QStringLiteral("Data telepon tidak dapat disimpan:\n");
    // Empty means success: both failure paths fill it, and the code after the try block decides by
    // it alone.
    QString why;   // the whole message
    if (!book || !book->database()) {
        why = lead + QStringLiteral("Buku telepon tidak terbuka");
    } else {
        // One slot per field, filled by field index; a field without an assignment below would go
        // in as a null QVariant.
        std::vector<QVariant> row(Telepon::FieldCount);
        // The key joins name and number without a separator: "Budi" and "0812" give "Budi0812".
        row[Telepon::Kunci] = TXT_NAMA->text() + TXT_NOHP->text();
        row[Telepon::Nomor] = TXT_NOHP->text();
        row[Telepon::Nama] = TXT_NAMA->text();
        row[Telepon::Alamat] = TXT_ALAMAT->text();
        row[Telepon::Keterangan] = TXT_KET->text();
        try {
            book->database()->insert(QString::fromUtf8(Telepon::Table), row);
        } catch (const std::exception& e) {
            why = db::failureText({lead}, e);
        }
    }
    if (!why.isEmpty()) {
        // Nothing was added: the user sees why and keeps what was typed.
        ui::msgBox(why, ui::OK | ui::Critical);
        return;
    }
    // Reached only after an insert that did not fail, so book is not null here: a missing phone
    // book has set why above.
    book->refreshAfterAdd();
    unload();
}
