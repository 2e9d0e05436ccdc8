/*
 * Draws and runs the about box in two layouts, chosen once in the constructor from the running
 * program. The build functions create the widgets, and whatever belongs to the other layout stays
 * null, which later code relies on or checks. Form_Load then disables the main window and fills in
 * the texts, and Form_Unload enables that window again. Clicks on the labels come through
 * eventFilter to small handlers, and menu items come through mtentang_Click; both end in the same
 * action functions, which start an outside program or document and mostly close the box
 * afterwards.
 */
#include "accessories/frmAbout.h"

#include "platform/sys/Launcher.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/LabelFit.h"
#include "platform/ui/Timer.h"
#include "common/DrawnPicture.h"
#include "shell/Menu_Utama.h"
#include "common/ModTransparant.h"
#include "common/NotOpened.h"
#include "shell/ProgramLog.h"
#include "shell/Programs.h"
#include "shell/TaxHost.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>


namespace {

constexpr int kTwips = 15;   // twips per pixel
// Has to stay the same colour as the window background set in the constructor, because
// Form_Activate passes it as the key colour.
constexpr long kBlue = 0xFF0000;   // red 0, green 0, blue 255 as the system writes colours

// The maker's identity, fixed when the program is built (RUKAMA_MAKER_* in the build settings).
#ifndef RUKAMA_MAKER_NAME
#define RUKAMA_MAKER_NAME "PAMULO"
#endif
#ifndef RUKAMA_MAKER_ADDRESS
#define RUKAMA_MAKER_ADDRESS ""
#endif
#ifndef RUKAMA_MAKER_PHONE
#define RUKAMA_MAKER_PHONE ""
#endif
#ifndef RUKAMA_MAKER_EMAIL
#define RUKAMA_MAKER_EMAIL ""
#endif
const char kAuthor[] = RUKAMA_MAKER_NAME;
const char kAddress[] = RUKAMA_MAKER_ADDRESS;
const char kEmail[] = RUKAMA_MAKER_EMAIL;
const char kPhone[] = RUKAMA_MAKER_PHONE;

const char kRepresentative[] = "Perwakilan.exe";

// Integer division drops the remainder: px(6270) is exactly 418, while px(3800) is 253 and not
// 253.33. Sums of converted values can therefore differ by a pixel from the converted sum.
constexpr int px(int twips) { return twips / kTwips; }

QString crlf() { return QStringLiteral("\r\n"); }

// "P A M U L O": the author's name in capitals, one blank between its letters.
QString spaced(const QString& name) {
    // Works character by character, so a blank inside the name is spaced out too: "ab c" becomes
    // "A B   C", with three blanks before the C.
    QStringList letters;
    for (QChar c : name.toUpper()) letters << QString(c);
    return letters.join(QLatin1Char(' '));
}

// The size is set as a fraction because the labels ask for 9.75 points, which the whole-number
// setter could not hold.
QFont sansSerif(double points, bool bold) {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// The text colour goes in through the palette, and the background is not filled, so the picture
// lying under the label shows between the letters.
QLabel* label(QWidget* parent, const char* name, const QColor& colour, double points, bool bold,
              Qt::Alignment align) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromUtf8(name));
    l->setFont(sansSerif(points, bold));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    l->setAutoFillBackground(false);
    l->setAlignment(align);
    return l;
}

// --- The pictures stored with the form ---

QImage landscape(int w, int h) {
    // Everything is placed as a fraction of w and h, so one drawing serves both layouts: 385 x 209
    // pixels in the main program and 385 x 289 in the tax program.
    return shellpaint::drawn(w, h, [w, h](QPainter& p) {
        QLinearGradient sky(0, 0, 0, h * 0.6);
        sky.setColorAt(0, QColor(70, 130, 200));
        sky.setColorAt(1, QColor(190, 220, 245));
        p.fillRect(QRectF(0, 0, w, h * 0.6), sky);
        // With the pen off, the hills, fields and sun get no outline; the pen stays off for the
        // rest of the drawing.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(95, 120, 90));
        QPainterPath hills;
        hills.moveTo(0, h * 0.6);
        hills.cubicTo(w * 0.25, h * 0.3, w * 0.45, h * 0.45, w * 0.6, h * 0.5);
        hills.cubicTo(w * 0.75, h * 0.35, w * 0.9, h * 0.4, w, h * 0.55);
        hills.lineTo(w, h);
        hills.lineTo(0, h);
        p.drawPath(hills);
        QLinearGradient fields(0, h * 0.55, 0, h);
        fields.setColorAt(0, QColor(110, 170, 60));
        fields.setColorAt(1, QColor(50, 120, 40));
        // Painted after the hills and over their lower part: the rectangle starts at 0.62 of the
        // height, so only the hill tops remain above it.
        p.setBrush(fields);
        p.drawRect(QRectF(0, h * 0.62, w, h * 0.38));
        // The sun scales with the height alone and so stays round: at 385 x 209 its centre is at
        // about (308, 31) with a radius of nearly 15 pixels.
        p.setBrush(QColor(255, 235, 150));
        p.drawEllipse(QPointF(w * 0.8, h * 0.15), h * 0.07, h * 0.07);
    });
}

QImage monitorIcon() {
    return shellpaint::drawn(32, 32, [](QPainter& p) {
        p.setPen(QPen(QColor(40, 40, 40), 1.5));
        p.setBrush(QColor(200, 200, 200));
        p.drawRoundedRect(QRectF(3, 3, 26, 19), 2, 2);
        p.setBrush(QColor(40, 90, 170));
        p.drawRect(QRectF(6, 6, 20, 13));
        p.setBrush(QColor(160, 160, 160));
        p.drawRect(QRectF(12, 22, 8, 4));
        p.drawRect(QRectF(8, 26, 16, 3));
    });
}

QImage questionIcon() {
    return shellpaint::drawn(32, 32, [](QPainter& p) {
        p.setPen(QPen(QColor(20, 60, 140), 1.5));
        p.setBrush(QColor(60, 120, 220));
        p.drawEllipse(QRectF(2, 2, 28, 28));
        p.setPen(Qt::white);
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 16, QFont::Bold));
        p.drawText(QRectF(2, 2, 28, 28), Qt::AlignCenter, QStringLiteral("?"));
    });
}

// Drawn at 42 x 18 pixels, which is exactly px(630) by px(270), the size Image1 gets in both
// layouts, so the cross is shown without scaling.
QImage closeMark() {
    return shellpaint::drawn(42, 18, [](QPainter& p) {
        p.setPen(QPen(QColor(120, 0, 0), 1));
        p.setBrush(QColor(210, 30, 30));
        p.drawRoundedRect(QRectF(1, 1, 40, 16), 4, 4);
        p.setPen(QPen(Qt::white, 2.5));
        p.drawLine(QPointF(16, 4), QPointF(26, 14));
        p.drawLine(QPointF(26, 4), QPointF(16, 14));
    });
}

// Draws a page with its top right corner cut off and a coloured band bearing the file kind. The
// band starts at 6, left of the page edge at 10, so it sticks out on that side.
QImage documentIcon(const QColor& band, const QString& kind) {
    return shellpaint::drawn(52, 52, [band, kind](QPainter& p) {
        p.setPen(QPen(QColor(80, 80, 80), 1.2));
        p.setBrush(Qt::white);
        QPainterPath page;
        page.moveTo(10, 3);
        page.lineTo(34, 3);
        page.lineTo(44, 13);
        page.lineTo(44, 49);
        page.lineTo(10, 49);
        page.closeSubpath();
        p.drawPath(page);
        p.setPen(Qt::NoPen);
        p.setBrush(band);
        p.drawRect(QRectF(6, 28, 36, 14));
        p.setPen(Qt::white);
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 8, QFont::Bold));
        p.drawText(QRectF(6, 28, 36, 14), Qt::AlignCenter, kind);
    });
}

// A plain label with a picture: it reports no clicks itself, so a new one also needs the
// constructor's event filter and a branch in eventFilter. The picture stretches to whatever
// geometry the caller sets, as with the 52 pixel document icons in their 57 pixel boxes.
QLabel* pictureButton(QWidget* parent, const char* name, const QImage& image, Qt::CursorShape cursor) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromUtf8(name));
    l->setPixmap(QPixmap::fromImage(image));
    l->setScaledContents(true);
    l->setCursor(cursor);
    return l;
}

sys::Launcher& launcher() { return sys::Launcher::instance(); }

}  // namespace

QString frmAbout::representativeFile() { return QString::fromUtf8(kRepresentative); }

frmAbout::frmAbout() {
    setObjectName(QStringLiteral("frmAbout"));
    // Has to be known before the widgets are built; Form_Load and Form_MouseUp go by this stored
    // value later on.
    tax_ = taxhost::current().isTaxProgram();
    setCaption(QString());
    // No title bar, not in the task bar.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 255));
    setPalette(pal);

    if (tax_)
        buildTax();
    else
        buildMain();
    // The null check is needed because each layout leaves some of these unset: the main program
    // has no lblDisclaimer, the tax program no Label2 and no Picture1 to Picture4.
    for (QLabel* l : {lblTitle, lblDescription, Label2, lblDisclaimer, Image1, Image3, Image4,
                      Picture1, Picture2, Picture3, Picture4})
        if (l) l->installEventFilter(this);

    // Its ticks run Timer1_Timer, which shows the box again and raises it.
    Timer1 = new ui::Timer(this, [this] { Timer1_Timer(); }, 150);
    // Centring uses the form's own rectangle, so it comes after the build functions, which fix the
    // size. Without a primary screen the position is left alone.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

frmAbout::~frmAbout() = default;

// Qt stacks later children above earlier ones, so the order of creation matters here: the
// background picture comes first, and the texts and buttons made after it lie on top.
void frmAbout::buildMain() {
    setFixedSize(px(6270), px(6330));
    Image2 = new ui::PictureBox(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setStretch(true);
    Image2->setGeometry(px(240), px(360), px(5775), px(3135));
    // This drawing is the fallback: Form_Load replaces it when it can read a picture from the
    // representative file.
    Image2->setPicture(landscape(px(5775), px(3135)));

    const QString tip = QStringLiteral("Klik sini untuk baca informasi");
    // Lies two pixels higher than lblDescription and is created before it, so its yellow letters
    // look out from behind the black ones. This works only while both labels share font, width,
    // alignment and text.
    Label2 = label(this, "Label2", QColor(255, 255, 0), 9.75, true, Qt::AlignHCenter | Qt::AlignTop);
    Label2->setGeometry(px(600), px(1800) - 2, px(5070), px(1700));
    Label2->setToolTip(tip);
    lblDescription =
        label(this, "lblDescription", Qt::black, 9.75, true, Qt::AlignHCenter | Qt::AlignTop);
    lblDescription->setGeometry(px(600), px(1800), px(5070), px(1700));
    lblDescription->setToolTip(tip);
    // Top 32 plus height 86 puts its lower edge at pixel 118, just where Label2 begins.
    lblTitle = label(this, "lblTitle", QColor(255, 0, 255), 12, true, Qt::AlignLeft | Qt::AlignTop);
    // Down to just above the description.
    lblTitle->setGeometry(px(360), px(480), px(4200), px(1300));
    lblTitle->setWordWrap(true);
    lblTitle->setToolTip(tip);
    lblVersion = label(this, "lblVersion", QColor(0, 192, 0), 9.75, true, Qt::AlignLeft | Qt::AlignTop);
    lblVersion->setGeometry(px(4560), px(480), px(1400), px(300));

    // The icons are 32 pixels in size, given directly in pixels, while the positions around them
    // are converted from twips.
    Image4 = pictureButton(this, "Image4", monitorIcon(), Qt::PointingHandCursor);
    Image4->setGeometry(px(0), px(3000), 32, 32);
    Image3 = pictureButton(this, "Image3", questionIcon(), Qt::WhatsThisCursor);
    Image3->setGeometry(px(6270) - 32, px(3000), 32, 32);
    Image1 = pictureButton(this, "Image1", closeMark(), Qt::ArrowCursor);
    Image1->setGeometry(px(6270) - px(630), 0, px(630), px(270));

    auto* line1 = new QLabel(this);
    line1->setObjectName(QStringLiteral("Line1"));
    // A white line two pixels high at 248 and a grey one of one pixel at 250 together look like
    // one raised rule.
    line1->setGeometry(px(120), px(3720), px(6030), 2);
    line1->setStyleSheet(QStringLiteral("background: white"));
    auto* line2 = new QLabel(this);
    line2->setObjectName(QStringLiteral("Line1_1"));
    line2->setGeometry(px(120), px(3720) + 2, px(6030), 1);
    line2->setStyleSheet(QStringLiteral("background: grey"));

    const int top = px(4200);
    // Five equal gaps around four boxes: (418 - 4 * 57) / 5 = 38. The boxes start at 38, 133, 228
    // and 323, and the last ends at 380, which leaves 38 again.
    const int step = (px(6270) - 4 * px(855)) / 5;
    // The struct holds the address of the member pointer, so the loop can store each label it
    // creates in the right member.
    struct Doc { QLabel** box; const char* name; QColor band; const char* kind; };
    const Doc docs[] = {{&Picture1, "Picture1", QColor(200, 30, 30), "PDF"},
                        {&Picture2, "Picture2", QColor(40, 110, 40), "CHM"},
                        {&Picture3, "Picture3", QColor(200, 140, 0), "HLP"},
                        {&Picture4, "Picture4", QColor(60, 60, 160), "TXT"}};
    int left = step;
    for (const Doc& d : docs) {
        *d.box = pictureButton(this, d.name, documentIcon(d.band, QString::fromUtf8(d.kind)),
                               Qt::PointingHandCursor);
        (*d.box)->setGeometry(left, top, px(855), px(855));
        left += px(855) + step;
    }
    // Takes back the hand cursor from the loop, since a click on this picture starts no action.
    Picture2->setCursor(Qt::ArrowCursor);

    mtentang_10 = new QMenu(QStringLiteral("Petunjuk"), this);
    mtentang_10->setObjectName(QStringLiteral("mtentang_10"));
    // Object name and caption of each entry, in menu order. The name decides what a click does, in
    // mtentang_Click, and menuItem finds the entry by it; the caption "-" stands for a separator.
    const std::pair<const char*, const char*> items[] = {
        {"mtentang_13", "Rukama.txt"},
        {"mtentang_11", "Rukama.hlp"},
        {"mtentang_12", "Rukama.pdf"},
        {"mtentang_1s1", "-"},
        {"mtentang_14", "Perwakilan yang di tunjuk"},
        {"mtentang_1s2", "-"},
        {"mtentang_15", "Melihat informasi System"},
        {"mtentang_16", "Melihat Informasi Komputer"},
        {"mtentang_2s2", "-"},
        {"mtentang_2m5", "Keluar"},
    };
    for (const auto& [name, caption] : items) {
        QAction* a = QString::fromUtf8(caption) == QLatin1String("-")
                         ? mtentang_10->addSeparator()
                         : mtentang_10->addAction(QString::fromUtf8(caption));
        const QString n = QString::fromUtf8(name);
        a->setObjectName(n);
        // The name is captured by value, because the loop's variables are gone by the time an item
        // is clicked.
        connect(a, &QAction::triggered, this, [this, n] { mtentang_Click(n); });
    }
}

// Creates neither the menu nor Label2 nor the document pictures, so code that runs in both
// programs must not use them unchecked.
void frmAbout::buildTax() {
    setFixedSize(px(6510), px(5235));
    Image2 = new ui::PictureBox(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setStretch(true);
    Image2->setGeometry(px(240), px(360), px(5775), px(4335));
    Image2->setPicture(landscape(px(5775), px(4335)));

    lblTitle = label(this, "lblTitle", QColor(255, 255, 0), 12, true, Qt::AlignLeft | Qt::AlignTop);
    lblTitle->setGeometry(px(480), px(480), px(5400), px(360));
    lblVersion = label(this, "lblVersion", QColor(0, 255, 255), 9.75, true, Qt::AlignLeft | Qt::AlignTop);
    lblVersion->setGeometry(px(480), px(900), px(5400), px(300));
    lblDescription =
        label(this, "lblDescription", QColor(0, 255, 0), 9.75, false, Qt::AlignHCenter | Qt::AlignTop);
    lblDescription->setGeometry(px(480), px(1400), px(5400), px(1900));
    // Carries a hand cursor because a left click on it starts the representative program, which
    // the tax program offers nowhere else.
    lblDisclaimer =
        label(this, "lblDisclaimer", Qt::white, 9.75, false, Qt::AlignHCenter | Qt::AlignTop);
    lblDisclaimer->setGeometry(px(900), px(4000), px(4700), px(900));
    lblDisclaimer->setCursor(Qt::PointingHandCursor);

    Image4 = pictureButton(this, "Image4", monitorIcon(), Qt::PointingHandCursor);
    // 40 pixels up from the lower edge with a 32 pixel icon leaves a margin of 8 below it; Image3
    // keeps the same margin at the right and below.
    Image4->setGeometry(px(120), px(5235) - 40, 32, 32);
    Image4->setToolTip(QStringLiteral("Melihat Informasi Komputer"));
    Image3 = pictureButton(this, "Image3", questionIcon(), Qt::WhatsThisCursor);
    Image3->setGeometry(px(6510) - 40, px(5235) - 40, 32, 32);
    Image3->setToolTip(QStringLiteral("Informasi DirectX"));
    Image1 = pictureButton(this, "Image1", closeMark(), Qt::ArrowCursor);
    Image1->setGeometry(px(6510) - px(630), 0, px(630), px(270));
    Image1->setToolTip(QStringLiteral("Keluar dari dialog tentang"));

    auto* line1 = new QLabel(this);
    line1->setObjectName(QStringLiteral("Line1"));
    line1->setGeometry(px(120), px(3800), px(6270), 2);
    line1->setStyleSheet(QStringLiteral("background: white"));
    auto* line2 = new QLabel(this);
    line2->setObjectName(QStringLiteral("Line1_1"));
    line2->setGeometry(px(120), px(3800) + 2, px(6270), 1);
    line2->setStyleSheet(QStringLiteral("background: grey"));
}

// Gives null in the tax program, which has no menu, and for a name that is not in it. Separators
// are found too, as they are named actions as well.
QAction* frmAbout::menuItem(const QString& name) const {
    return mtentang_10 ? mtentang_10->findChild<QAction*>(name) : nullptr;
}

// ---- loading, activation, unloading ------------------------------------------------------------

void frmAbout::Form_Load() {
    // Every step on its own: one that fails is passed over without a word.
    auto step = [](auto&& f) {
        try {
            f();
        } catch (...) {
        }
    };
    // The counterpart is in Form_Unload; between the two the main window takes no input.
    step([] {
        if (ui::Form* main = taxhost::current().mainWindow()) main->setEnabled(false);
    });
    step([this] {
        const QImage image = ui::PictureBox::readImage(sys::mapPath(representativeFile()));
        // An unreadable file gives a null image, and then the picture set by the build function
        // stays.
        if (!image.isNull()) Image2->setPicture(image);
    });
    // Three numbers joined by dots: 2, 0 and 5 would read "2.0.5".
    const QString version = QStringLiteral("%1.%2.%3")
                                .arg(programlog::kVersionMajor)
                                .arg(programlog::kVersionMinor)
                                .arg(programlog::kVersionRevision);
    const QString author = QString::fromUtf8(kAuthor);
    const QString address = QString::fromUtf8(kAddress);
    const QString email = QString::fromUtf8(kEmail);
    if (tax_) {
        setCaption(QStringLiteral("Tentang ") + taxhost::current().programTitle());
        lblVersion->setText(QStringLiteral("Version ") + version);
        lblTitle->setText(QStringLiteral("Aplikasi Pembayaran PBB manual"));
        // The empty QString in the list becomes a blank line between the maker's lines and the
        // pointer to further reading.
        lblDescription->setText(QStringList{QStringLiteral("Program ini dibuat Oleh"), author.toUpper(),
                                            address, QString(),
                                            QStringLiteral("Informasi lanjut silahkan baca"),
                                            QStringLiteral("PBB.pdf")}
                                    .join(crlf()));
        lblDisclaimer->setText(QStringList{QStringLiteral("Kritik dan saran :"),
                                           QString::fromUtf8(kPhone),
                                           QStringLiteral("email : ") + email}
                                   .join(crlf()));
        // Has to leave here: the lines below write to Label2, which is null in the tax program.
        return;
    }
    lblVersion->setText(QStringLiteral("Versi ") + version);
    step([this] {
        // The region terms and names as the main window holds them; a missing one stays empty.
        const Menu_Utama* m = forms::find<Menu_Utama>();
        const QChar b = QLatin1Char(' ');
        // Without the main menu form, this line shrinks to "teruntuk" and its blanks and the next
        // one to four blanks; the title keeps its three lines either way.
        const QString second = QStringLiteral("teruntuk ") + (m ? m->panel(14) : QString()) + b +
                               (m ? m->sys_desa : QString());
        const QString third = QString(b) + (m ? m->toolbar4(3) : QString()) + b +
                              (m ? m->sys_kec : QString()) + b + (m ? m->toolbar4(6) : QString()) +
                              b + (m ? m->sys_kab : QString());
        lblTitle->setText(QStringLiteral("Program Rukama") + crlf() + second + crlf() + third);
        // Comes after setText because the fitting concerns the text just set. If it throws, the
        // step ends quietly and the title keeps that text.
        ui::fitWhole(lblTitle, lblTitle->font());
    });
    lblDescription->setText(QStringList{QStringLiteral("Program ini dibuat Oleh"), spaced(author),
                                        address, QStringLiteral("email:") + email, QString(),
                                        QStringLiteral("Informasi lanjut silahkan baca"),
                                        QStringLiteral("Rukama.hlp atau Rukama.pdf")}
                                .join(crlf()));
    // Copied rather than built a second time, so the yellow edge cannot differ from the black text
    // in front of it.
    Label2->setText(lblDescription->text());
}

void frmAbout::Form_Activate() {
    // Only the pictures, buttons and texts show; the blue parts take no clicks.
    Transparan(this, kBlue, 0, ModTransparant::UseKeyColour);
}

void frmAbout::Form_Unload(int&) {
    // The main window is enabled again, neither shown nor restored.
    if (ui::Form* main = taxhost::current().mainWindow()) main->setEnabled(true);
}

// ---- events ----------------------------------------------------------------------------------

void frmAbout::Form_MouseUp(Qt::MouseButton button, const QPoint& globalPos) {
    // The second test also covers a call made while no menu exists, so popup is not reached
    // through a null pointer.
    if (tax_ || !mtentang_10) return;   // the tax program's box opens no menu
    if (button == Qt::LeftButton || button == Qt::RightButton) mtentang_10->popup(globalPos);
}

// Serves releases on the form's own surface; those on the three text labels are taken by
// eventFilter before they get here.
void frmAbout::mouseReleaseEvent(QMouseEvent* event) {
    Form_MouseUp(event->button(), event->globalPosition().toPoint());
    ui::Form::mouseReleaseEvent(event);
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease) return ui::Form::eventFilter(watched, event);
    auto* me = static_cast<QMouseEvent*>(event);
    const QPoint at = me->globalPosition().toPoint();
    // These labels open the menu with either button, so they are handled before the left-button
    // test. Returning true ends the event here; otherwise it could travel on to the form and open
    // the menu a second time.
    if (watched == lblTitle || watched == lblDescription || watched == Label2) {
        Form_MouseUp(me->button(), at);
        return true;
    }
    // From here on only the left button counts; false leaves the event to the label itself.
    if (me->button() != Qt::LeftButton) return false;
    // Members that are null in the current layout cannot match, because watched is a real object.
    if (watched == Image1) Image1_Click();
    else if (watched == Image3) Image3_Click();
    else if (watched == Image4) Image4_Click();
    else if (watched == Picture1) Picture1_Click();
    else if (watched == Picture3) Picture3_Click();
    else if (watched == Picture4) Picture4_Click();
    else if (watched == lblDisclaimer) lblDisclaimer_Click();
    else return false;
    return true;
}

void frmAbout::Image1_Click() { unload(); }
void frmAbout::Image3_Click() { diagnostics(); }
void frmAbout::Image4_Click() { systemInfo(); }
void frmAbout::Picture1_Click() { manual(); }
void frmAbout::Picture3_Click() { helpFile(); }
void frmAbout::Picture4_Click() { readme(); }
void frmAbout::lblDisclaimer_Click() { representative(); }

// Goes by object name, not caption, so captions can change freely while the names must agree with
// the table in buildMain. A separator or an unknown name matches no branch and does nothing.
void frmAbout::mtentang_Click(const QString& name) {
    if (name == QLatin1String("mtentang_13")) readme();
    else if (name == QLatin1String("mtentang_11")) helpFile();
    else if (name == QLatin1String("mtentang_12")) manual();
    else if (name == QLatin1String("mtentang_14")) representative();
    else if (name == QLatin1String("mtentang_15")) systemInfo();
    else if (name == QLatin1String("mtentang_16")) diagnostics();
    else if (name == QLatin1String("mtentang_2m5")) unload();
}

void frmAbout::Timer1_Timer() {
    // A minimised box is left as it is, so the timer does not bring it up against that state. If
    // showing fails, the user is told and the box closes, which also enables the main window
    // again.
    try {
        // Shown again as a modeless window while it is loaded (the window stays in front).
        if (formState() != ui::WindowState::Minimized) {
            show();
            raise();
        }
    } catch (...) {
        ui::msgBox(QStringLiteral("Maaf, terjadi trouble"), ui::OK | ui::Critical);
        unload();
    }
}

// ---- actions ---------------------------------------------------------------------------------

void frmAbout::helpFile() {
    // The box stays open whatever happens.
    try {
        // A failed start is passed over silently.
        programs::startHelp();
    } catch (...) {
    }
}

void frmAbout::manual() {
    bool ok = false;
    try {
        const QString pdf = sys::mapPath(QStringLiteral("Rukama.pdf"));
        // The file is checked first, so openMade is not called for a missing one. Its result goes
        // into ok, and the box closes only on success; after a failure the other entries remain
        // within reach.
        ok = sys::fileExists(pdf) && common::openMade(pdf, caption());
    } catch (...) {
        ok = false;
    }
    if (ok) unload();
}

void frmAbout::readme() {
    bool ok = false;
    try {
        ok = launcher().startTool(sys::Tool::Notepad, {sys::mapPath(QStringLiteral("baca rukama.txt"))},
                                  sys::WindowStyle::Maximized);
    } catch (...) {
        ok = false;
    }
    // Kept outside the try block, so an exception from closing is not taken for a failed start.
    if (ok) unload();
}

void frmAbout::representative() {
    bool ok = false;
    try {
        const QString program = sys::mapPath(representativeFile());
        // The && stops at a missing file and nothing is started; ok is then false and the box
        // stays open, with no message from here.
        ok = sys::fileExists(program) &&
             launcher().startProgram(program, {}, sys::WindowStyle::Maximized);
    } catch (...) {
        ok = false;
    }
    if (ok) unload();
}

// Closes the box whether or not the tool started; StartSysInfo has by then told the user of a
// failure.
void frmAbout::systemInfo() {
    StartSysInfo();
    unload();
}

void frmAbout::diagnostics() {
    try {
        // The result is not looked at: the box closes in either case, and a failure brings no
        // message from here.
        launcher().startTool(sys::Tool::Diagnostics, {}, sys::WindowStyle::Normal);
    } catch (...) {
    }
    unload();
}

void frmAbout::StartSysInfo() {
    bool started = false;
    try {
        // An empty program path means the tool was not found, and startTool is then skipped. That
        // case, a refused start and an exception all leave started false and lead to the one
        // message below.
        started = !launcher().toolProgram(sys::Tool::SystemInfo).isEmpty() &&
                  launcher().startTool(sys::Tool::SystemInfo, {}, sys::WindowStyle::Normal);
    } catch (...) {
        started = false;
    }
    if (!started) ui::msgBox(QStringLiteral("Saat ini System Information tidak ada"), ui::OK);
}
