#include "shell/Frm_Pasword.h"

#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "platform/db/Database.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Timer.h"
#include "common/DrawnPicture.h"
#include "shell/GateActions.h"
#include "shell/LeftClick.h"
#include "common/ModTransparant.h"
#include "shell/UserStore.h"

namespace {

// The gate's yellow is made see-through at every activation: only its body and controls show.
const QColor kKeyColour(255, 255, 0);
constexpr long kKeyColourValue = 0xFFFF;   // the same yellow as the system writes colours

// The body is 6000 x 2640 twips (15 twips a pixel). The window is the body alone, so that a
// desktop without see-through windows shows no dark frame around it.
constexpr int kWidth = 400;
constexpr int kHeight = 176;
constexpr int kBodyWidth = 400;
constexpr int kBodyHeight = 176;

// The gate's pictures are drawn here, so the program needs no picture files for them.
QImage bodyPicture() {
    return shellpaint::drawn(kBodyWidth, kBodyHeight, [&](QPainter& p) {
        QLinearGradient g(0, 0, 0, kBodyHeight);
        g.setColorAt(0, QColor(28, 64, 128));
        g.setColorAt(1, QColor(12, 32, 72));
        p.setBrush(g);
        p.setPen(QPen(QColor(210, 170, 40), 3));
        p.drawRoundedRect(QRectF(2, 2, kBodyWidth - 4, kBodyHeight - 4), 18, 18);
    });
}

QImage okPicture() {
    return shellpaint::drawn(72, 32, [&](QPainter& p) {
        p.setBrush(QColor(210, 170, 40));
        p.setPen(QPen(QColor(120, 90, 10), 2));
        p.drawRoundedRect(QRectF(1, 1, 70, 30), 10, 10);
        QFont f(QStringLiteral("DejaVu Sans"), 11, QFont::Bold);
        p.setFont(f);
        p.setPen(QColor(20, 20, 60));
        p.drawText(QRect(0, 0, 72, 32), Qt::AlignCenter, QStringLiteral("OK"));
    });
}

}  // namespace

// ---- the code label ---------------------------------------------------------------------------

Frm_Pasword::CodeLabel::CodeLabel(Frm_Pasword* gate) : QLabel(gate), gate_(gate) {}

void Frm_Pasword::CodeLabel::setText(const QString& code) {
    const QString previous = text();
    QLabel::setText(code);
    if (gate_) gate_->codeWritten(previous, code);
}

// ---- controls ---------------------------------------------------------------------------------

Frm_Pasword::Frm_Pasword() {
    setObjectName(QStringLiteral("Frm_Pasword"));
    setCaption(QString());
    setWindowFlag(Qt::FramelessWindowHint, true);
    setFixedSize(kWidth, kHeight);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kKeyColour);
    setPalette(pal);

    Image1 = new ui::PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, kBodyWidth, kBodyHeight);
    Image1->setPicture(bodyPicture());

    // Beneath the body: the code is never seen.
    l_index = new CodeLabel(this);
    l_index->setObjectName(QStringLiteral("l_index"));
    l_index->setGeometry(20, 20, 100, 16);
    l_index->lower();

    Label1 = new QLabel(QStringLiteral("ISIKAN  KATA KUNCI"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(24, 22, 340, 36);
    Label1->setFont(QFont(QStringLiteral("DejaVu Sans"), 18, QFont::Bold));
    Label1->setStyleSheet(QStringLiteral("color: rgb(250, 230, 150); background: transparent;"));

    txt_pasword = ui::notStored(new QLineEdit(this));   // compared with a verifier
    txt_pasword->setObjectName(QStringLiteral("txt_pasword"));
    txt_pasword->setGeometry(40, 76, 320, 30);
    txt_pasword->setEchoMode(QLineEdit::Password);
    txt_pasword->setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    txt_pasword->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));

    Image2 = new ui::PictureBox(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(288, 124, 72, 32);
    Image2->setPicture(okPicture());
    Image2->setCursor(Qt::PointingHandCursor);
    Image2->setToolTip(QStringLiteral("OK"));
    Image2->installEventFilter(this);

    LblClose = new QLabel(QStringLiteral("X"), this);
    LblClose->setObjectName(QStringLiteral("LblClose"));
    LblClose->setGeometry(kBodyWidth - 34, 8, 24, 24);
    LblClose->setAlignment(Qt::AlignCenter);
    LblClose->setFont(QFont(QStringLiteral("DejaVu Sans"), 10, QFont::Bold));
    LblClose->setStyleSheet(QStringLiteral(
        "color: white; background: rgb(170, 40, 40); border-radius: 12px;"));
    LblClose->setCursor(Qt::PointingHandCursor);
    LblClose->setToolTip(QStringLiteral("Batal"));
    LblClose->installEventFilter(this);

    // Below the visible area: they serve the Enter key and the tests, not the eye.
    C_OK = new QPushButton(QStringLiteral("OK"), this);
    C_OK->setObjectName(QStringLiteral("C_OK"));
    C_OK->setGeometry(40, kHeight + 10, 80, 26);
    Command1 = new QPushButton(QStringLiteral("Batal"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(130, kHeight + 10, 80, 26);
    connect(C_OK, &QPushButton::clicked, this, [this] { keRja(); });
    connect(Command1, &QPushButton::clicked, this, [this] { tutup(); });

    ui::KeyHandlers::of(txt_pasword)->onKeyDown([this](int& key, int) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            key = 0;
            C_OK->setFocus();
            C_OK->click();
        } else if (key == Qt::Key_Escape) {
            key = 0;
            tutup();
        }
    });

    Timer1 = new ui::Timer(this, [this] { Timer1_Timer(); }, 150, true);
    Timer1->setObjectName(QStringLiteral("Timer1"));
}

Frm_Pasword::~Frm_Pasword() = default;

QString Frm_Pasword::designPrompt() {
    return QStringLiteral("ISIKAN  KATA KUNCI");
}

// ---- loading and activation -------------------------------------------------------------------

void Frm_Pasword::Form_Load() {
    // Centred on the screen.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(kWidth / 2, kHeight / 2));
    }
}

void Frm_Pasword::Form_Activate() {
    Timer1->setEnabled(true);
    txt_pasword->setEchoMode(QLineEdit::Password);
    txt_pasword->setFocus();
    // Only the body and the controls are seen: the yellow around them lets the desktop through.
    Transparan(this, kKeyColourValue, 0, ModTransparant::UseKeyColour);
}

void Frm_Pasword::Form_Unload(int&) {
    Timer1->setEnabled(false);
    // Closed another way than OK or cancel (the window manager's close, Alt+F4): the request
    // is cancelled as on "Batal", so its caller is never left disabled behind a gone gate.
    if (!closing_) cancelRequest();
}

bool Frm_Pasword::eventFilter(QObject* watched, QEvent* event) {
    if (shellclick::run(watched, event,
                        {{Image2, [this] { keRja(); }}, {LblClose, [this] { tutup(); }}}))
        return true;
    return ui::Form::eventFilter(watched, event);
}

// ---- events -----------------------------------------------------------------------------------

void Frm_Pasword::Timer1_Timer() {
    // Back in front of the program's other windows; the user can still click elsewhere between
    // two ticks.
    if (closing_ || isUnloading()) return;
    show();
    raise();
    activate();
}

void Frm_Pasword::codeWritten(const QString& previous, const QString& code) {
    if (previous.isEmpty() || previous == code || closing_) return;
    // A new request replaces the pending one: its caller is restored as on "Batal", and the
    // text typed for it does not carry over.
    if (const gate::Action* pending = gate::find(previous); pending && pending->cancel) {
        try {
            pending->cancel();
        } catch (...) {
        }
    }
    txt_pasword->clear();
}

// ---- public procedures ------------------------------------------------------------------------

void Frm_Pasword::keRja() {
    if (closing_) return;
    Timer1->setEnabled(false);
    const QString typed = txt_pasword->text();
    if (typed.isEmpty()) {
        ui::msgBox(QStringLiteral("Ulangi, masak kata kunci kok kosong"), ui::Critical,
                   QStringLiteral("Info"));
        backToTheBox();
        return;
    }

    const gate::Action* action = gate::find(l_index->text());
    if (!action) {
        refuse();
        return;
    }
    if (action->beforeCheck) {
        try {
            action->beforeCheck();
        } catch (...) {
        }
    }

    bool admitted = false;
    try {
        std::optional<QString> registerNumber;
        if (action->withRegisterNumber && action->registerNumber)
            registerNumber = action->registerNumber();
        UserStore store = UserStore::open();
        admitted = gate::admits(*action, store, typed, registerNumber);
    } catch (const db::DamagedFile& e) {
        // The passwords cannot be read (damaged, or held by another program that is writing
        // them): nobody typed a wrong one. The file is told; the gate stays with its code and
        // the typed text.
        ui::reportDamaged(e);
        backToTheBox();
        return;
    } catch (const std::exception& e) {
        // Nor when the check could not be carried out at all: it admits nothing.
        tellPasswordNotChecked(QString::fromUtf8(e.what()), QStringLiteral("Salah isi"));
        backToTheBox();
        return;
    } catch (...) {
        admitted = false;   // a check that cannot be carried out refuses
    }

    auto step = [](const std::function<void()>& f) {
        if (!f) return;
        try {
            f();
        } catch (...) {
        }
    };
    auto close = [this] {
        closing_ = true;
        Timer1->setEnabled(false);
        unload();
    };

    if (!admitted) {
        if (action->refusal == gate::Refusal::Own) {
            ui::msgBox(QStringLiteral("Kode Kunci anda salah"), ui::Critical,
                       QStringLiteral("KESALAHAN !"));
            step(action->refused);
            close();
        } else {
            refuse();
        }
        return;
    }

    if (action->order == gate::Order::CloseThenAction) {
        close();
        step(action->run);
    } else {
        step(action->run);
        close();
    }
}

void Frm_Pasword::tutup() {
    if (closing_) return;
    cancelRequest();
    Timer1->setEnabled(false);
    unload();
}

void Frm_Pasword::cancelRequest() {
    closing_ = true;
    if (const gate::Action* action = gate::find(l_index->text()); action && action->cancel) {
        try {
            action->cancel();
        } catch (...) {
        }
    }
}

void Frm_Pasword::refuse() {
    // The gate stays with its code and the typed text, so the user can type it again or cancel.
    ui::msgBox(QStringLiteral("Pengisian kata kunci salah tuh"), ui::Critical,
               QStringLiteral("Salah isi"));
    backToTheBox();
}

void Frm_Pasword::backToTheBox() {
    // The keyboard comes back to the gate when the message box closes, also on a desktop that
    // does not hand it back by itself. The gate is still the program's active form, so its
    // activation (and its timer) does not start again.
    activate();
    txt_pasword->setFocus();
    // The typed text stays, selected: nobody can read a masked text to correct it, so the next
    // try replaces it rather than being added to it.
    txt_pasword->selectAll();
}
