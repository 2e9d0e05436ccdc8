#include "shell/Wellcom.h"

#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "common/Layouts.h"
#include "platform/db/Database.h"
#include "platform/sys/Launcher.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Timer.h"
#include "common/DrawnPicture.h"
#include "shell/LeftClick.h"
#include "shell/MenuTargets.h"
#include "shell/Menu_Utama.h"
#include "common/ModTransparant.h"
#include "shell/ProgramLog.h"
#include "shell/UserStore.h"
#include "shell/prolog.h"

namespace {

// The login's yellow is made see-through at every activation.
const QColor kKeyColour(255, 255, 0);
constexpr long kKeyColourValue = 0xFFFF;   // the same yellow as the system writes colours

constexpr int kWidth = 470;
constexpr int kHeight = 300;

const char kLogoFile[] = "Logo.ai";
const char kOpeningSound[] = "Pembuka.wma";

// Main windows wider than this get the wide-screen toolbar buttons.
constexpr int kWideTwips = 13360;

// The picture of a click-to-act image (the check and the cancel pictures).
QImage roundButton(const QColor& fill, const QString& glyph) {
    return shellpaint::drawn(34, 34, [&](QPainter& p) {
        p.setBrush(fill);
        p.setPen(QPen(fill.darker(160), 2));
        p.drawEllipse(QRectF(2, 2, 30, 30));
        p.setPen(Qt::white);
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 13, QFont::Bold));
        p.drawText(QRect(0, 0, 34, 34), Qt::AlignCenter, glyph);
    });
}

// The design logo, kept when "Logo.ai" is missing or not a picture.
QImage designLogo() {
    return shellpaint::drawn(72, 72, [&](QPainter& p) {
        QRadialGradient g(36, 30, 40);
        g.setColorAt(0, QColor(250, 220, 110));
        g.setColorAt(1, QColor(190, 140, 20));
        p.setBrush(g);
        p.setPen(QPen(QColor(110, 80, 10), 2));
        p.drawEllipse(QRectF(3, 3, 66, 66));
        p.setPen(QColor(30, 50, 100));
        p.setFont(QFont(QStringLiteral("DejaVu Serif"), 26, QFont::Bold));
        p.drawText(QRect(0, 0, 72, 72), Qt::AlignCenter, QStringLiteral("R"));
    });
}

// A Windows colour value (red + 256 x green + 65536 x blue) as a colour.
std::optional<QColor> windowsColour(const QVariant& v) {
    if (v.isNull()) return std::nullopt;
    bool ok = false;
    const long long value = v.toString().trimmed().toLongLong(&ok);
    if (!ok || value < 0) return std::nullopt;
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

bool isNull(const std::vector<QVariant>& row, int pos) {
    return pos >= int(row.size()) || row[pos].isNull();
}

}  // namespace

// ---- controls ---------------------------------------------------------------------------------

Wellcom::Wellcom() {
    setObjectName(QStringLiteral("Wellcom"));
    setCaption(QStringLiteral("Rukama"));
    setWindowFlag(Qt::FramelessWindowHint, true);
    setFixedSize(kWidth, kHeight);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kKeyColour);
    setPalette(pal);

    // The visible body; everything yellow around it is see-through.
    auto* body = new QLabel(this);
    body->setGeometry(0, 0, kWidth, kHeight);
    body->setStyleSheet(QStringLiteral(
        "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1f4e8c, stop:1 #0d2547);"
        "border: 3px solid #d2aa28; border-radius: 22px;"));

    Image1 = new ui::PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(26, 22, 72, 72);
    Image1->setStretch(true);
    Image1->setPicture(designLogo());

    auto* heading = new QLabel(QStringLiteral("SELAMAT DATANG"), this);
    heading->setGeometry(112, 26, 330, 32);
    heading->setFont(QFont(QStringLiteral("DejaVu Sans"), 17, QFont::Bold));
    heading->setStyleSheet(QStringLiteral("color: #fae696; background: transparent;"));
    auto* product = new QLabel(QString::fromUtf8(programlog::kProductName) +
                                   programlog::versionText(), this);
    product->setGeometry(112, 60, 330, 22);
    product->setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    product->setStyleSheet(QStringLiteral("color: #dde6f5; background: transparent;"));

    const QString captionStyle = QStringLiteral("color: white; background: transparent;");
    Label1 = new QLabel(QStringLiteral("User"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(40, 112, 110, 28);
    Label1->setFont(QFont(QStringLiteral("DejaVu Sans"), 11, QFont::Bold));
    Label1->setStyleSheet(captionStyle);

    txt_user = ui::notStored(new QLineEdit(this));   // compared with the users
    txt_user->setObjectName(QStringLiteral("txt_user"));
    txt_user->setGeometry(160, 110, 260, 30);
    txt_user->setFont(QFont(QStringLiteral("Liberation Sans"), 12));   // the Arial of the design
    txt_user->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));   // "*"

    Label2 = new QLabel(QStringLiteral("Kata Kunci"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(40, 152, 110, 28);
    Label2->setFont(QFont(QStringLiteral("DejaVu Sans"), 11, QFont::Bold));
    Label2->setStyleSheet(captionStyle);

    // The password is masked from the first character (the design masked it only from the
    // first key release, which let that character be seen).
    txt_kunci = ui::notStored(new QLineEdit(this));   // compared with a verifier
    txt_kunci->setObjectName(QStringLiteral("txt_kunci"));
    txt_kunci->setGeometry(160, 150, 260, 30);
    txt_kunci->setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    txt_kunci->setEchoMode(QLineEdit::Password);
    txt_kunci->setStyleSheet(QStringLiteral("lineedit-password-character: 9679;"));   // a dot

    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(40, 190, 390, 24);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setFont(QFont(QStringLiteral("DejaVu Sans"), 10, QFont::Bold));
    Label3->setStyleSheet(QStringLiteral("color: #ffd75a; background: transparent;"));

    Image2 = new ui::PictureBox(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(160, 232, 34, 34);
    Image2->setPicture(roundButton(QColor(40, 150, 70), QStringLiteral("\u2713")));
    Image2->setCursor(Qt::PointingHandCursor);
    Image2->setToolTip(QStringLiteral("Lanjut"));
    Image2->installEventFilter(this);

    Command1 = new QPushButton(QStringLiteral("Lanjut"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(200, 234, 90, 30);

    Image3 = new ui::PictureBox(this);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setGeometry(296, 232, 34, 34);
    Image3->setPicture(roundButton(QColor(170, 40, 40), QStringLiteral("\u2715")));
    Image3->setCursor(Qt::PointingHandCursor);
    Image3->setToolTip(QStringLiteral("Batal"));
    Image3->installEventFilter(this);

    Command2 = new QPushButton(QStringLiteral("Batal"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(336, 234, 90, 30);

    setEntryOrder({txt_user, txt_kunci, Command1, Command2});

    connect(Command1, &QPushButton::clicked, this, [this] { benar(); });
    connect(Command2, &QPushButton::clicked, this, [this] { batal(); });

    ui::KeyHandlers::of(txt_user)
        ->onKeyDown([this](int& key, int) {
            if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
            key = 0;
            // Enter with no password yet only moves on; nothing is counted.
            if (txt_kunci->text().isEmpty())
                txt_kunci->setFocus();
            else
                benar();
        })
        ->onKeyUp([this](int& key, int) {
            // The release of the Enter that ran a refused check lands here (the focus came
            // back to this box); it must not wipe the message the check just wrote.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) return;
            txt_user->setEchoMode(QLineEdit::Password);
            Label3->clear();
        });
    ui::KeyHandlers::of(txt_kunci)
        ->onKeyDown([this](int& key, int) {
            if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
            key = 0;
            benar();
        })
        ->onKeyUp([this](int& key, int) {
            if (key == Qt::Key_Return || key == Qt::Key_Enter) return;
            Label3->clear();
        });

    Timer1 = new ui::Timer(this, [this] { Timer1_Timer(); }, 150, false);
    Timer1->setObjectName(QStringLiteral("Timer1"));
}

Wellcom::~Wellcom() = default;

std::function<void()>& Wellcom::residentFormOpener() {
    static std::function<void()> opener;
    return opener;
}

bool Wellcom::eventFilter(QObject* watched, QEvent* event) {
    if (shellclick::run(watched, event,
                        {{Image2, [this] { benar(); }}, {Image3, [this] { batal(); }}}))
        return true;
    return ui::Form::eventFilter(watched, event);
}

// ---- loading and activation -------------------------------------------------------------------

void Wellcom::Form_Load() {
    attempts_ = 0;
    ui::centreOnScreen(this);
}

void Wellcom::Form_Activate() {
    // The opening sound, when the office installed one, plays from the start in the background.
    const QString sound = sys::mapPath(QString::fromUtf8(kOpeningSound));
    if (sys::fileExists(sound))
        sys::Launcher::instance().startTool(sys::Tool::SoundPlayer, {sound}, sys::WindowStyle::Hidden);

    // The logo file is looked up in the program folder; anything unreadable keeps the design
    // picture.
    const QImage logo = ui::PictureBox::readImage(sys::mapPath(QString::fromUtf8(kLogoFile)));
    if (!logo.isNull()) Image1->setPicture(logo);

    // Loads the main menu, hidden, the first time; a change of user only disables it again.
    Menu_Utama* menu = forms::get<Menu_Utama>();
    menu->setEnabled(false);

    Timer1->setEnabled(true);
    txt_user->setFocus();

    // Ends the program itself when the installation is incomplete.
    if (!menu->CARIFILE()) return;

    // Only the body and the controls are seen: the yellow around them lets the desktop through.
    Transparan(this, kKeyColourValue, 0, ModTransparant::UseKeyColour);
}

void Wellcom::Form_Unload(int&) {
    Timer1->setEnabled(false);
}

void Wellcom::Timer1_Timer() {
    // Keeps the login in front of the program's other windows while it waits; a message of
    // the start-up or of the check stays in front of it until answered.
    if (isUnloading() || ui::boxOpen()) return;
    show();
    raise();
    activate();
}

// ---- the check --------------------------------------------------------------------------------

void Wellcom::benar() {
    if (isUnloading()) return;
    std::optional<UserStore::User> user;
    try {
        UserStore store = UserStore::open();
        user = store.FindLoginUser(txt_user->text(), txt_kunci->text());
    } catch (const db::DamagedFile& e) {
        // The users cannot be read (damaged, or held by another program that is writing them):
        // nobody's password was wrong. The office is told which file and what is wrong with it;
        // no attempt counts and the boxes keep what was typed.
        ui::reportDamaged(e);
        return;
    } catch (const std::exception& e) {
        // Nor when the check could not be carried out at all: it admits nobody, but it is no
        // wrong password either.
        tellPasswordNotChecked(QString::fromUtf8(e.what()), QStringLiteral("Kata Kunci"));
        return;
    } catch (...) {
        tellPasswordNotChecked(QString(), QStringLiteral("Kata Kunci"));
        return;
    }
    ++attempts_;
    if (user) {
        // The row itself, not its name: two users may differ only in letter case.
        forms::get<Menu_Utama>()->l_userId = user->id;
        accepted(user->fields);
    }
    else
        refused();
}

void Wellcom::accepted(const std::vector<QVariant>& u) {
    Timer1->setEnabled(false);
    Label3->setText(QStringLiteral("Selamat, Kunci telah berhasil"));

    Menu_Utama* menu = forms::get<Menu_Utama>();
    menu->show();
    if (menu->Image1) menu->Image1->resize(menu->width(), menu->height());

    // The village identity. A damaged setting.mdb is named; the program opens without it.
    try {
        auto setting = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Setting)));
        setting->field(QString::fromUtf8(Setingan::Table), Setingan::Propinsi);   // all four there
        db::Recordset dt(setting, QString::fromUtf8(Setingan::Table));
        if (dt.hasCurrent()) {
            menu->sys_desa = dt.text(Setingan::Desa);
            menu->sys_kec = dt.text(Setingan::Kecamatan);
            menu->sys_kab = dt.text(Setingan::Kabupaten);
            menu->sys_prop = dt.text(Setingan::Propinsi);
        }
    } catch (...) {
        ui::reportIfDamaged();
    }
    menu->sys_negara = QStringLiteral("Indonesia");

    // The width as it is before maximising decides the wide-screen toolbar buttons.
    if (menu->widthTwips() > kWideTwips) {
        try {
            menu->showWideToolbars();
        } catch (...) {
        }
    }

    menu->setEnabled(true);
    menu->setFormState(ui::WindowState::Maximized);

    menu->l_user = txt_user->text().toUpper();
    menu->l_kunci = txt_kunci->text();

    // The user's desktop picture; a file that cannot be read leaves the picture as it was.
    const QString picture = db::textAt(u, DesaSystem::Gambar);
    if (!picture.isEmpty() && menu->Image1) {
        const QString path = sys::mapPath(picture);
        if (!ui::PictureBox::readImage(path).isNull()) menu->Image1->load(path);
    }

    // Title colour; an empty field keeps the present colour.
    if (auto colour = windowsColour(isNull(u, DesaSystem::WarnaJudul)
                                        ? QVariant()
                                        : u[DesaSystem::WarnaJudul]))
        menu->setTitleColor(*colour);

    // Identity: "Ya" in any letter case, or no value at all, shows the village title.
    QString title;
    const bool identity = isNull(u, DesaSystem::Identitas) ||
                          db::textAt(u, DesaSystem::Identitas).compare(QLatin1String("Ya"),
                                                                 Qt::CaseInsensitive) == 0;
    if (identity) {
        const QString vezi = sys::mapPath(QString::fromUtf8(dbfile::VeziZode));
        if (sys::fileExists(vezi)) {
            // A damaged VeziZode.dll is named; the design's words stay.
            try {
                auto words = db::Database::open(vezi);
                // Every field read below is there, or the file is told as damaged.
                words->field(QString::fromUtf8(IsdlmDesa::Table), IsdlmDesa::DesaSingkat);
                db::Recordset rs(words, QString::fromUtf8(IsdlmDesa::Table));
                if (rs.hasCurrent()) {
                    menu->setPanel(13, rs.text(IsdlmDesa::Dusun));
                    menu->setPanel(14, rs.text(IsdlmDesa::Desa));
                    menu->setPanel(15, rs.text(IsdlmDesa::KepalaDesa));
                    const int toolbar4Fields[] = {
                        IsdlmDesa::DesaSingkat,      IsdlmDesa::Kecamatan,
                        IsdlmDesa::KecamatanSingkat, IsdlmDesa::Camat,
                        IsdlmDesa::Kabupaten,        IsdlmDesa::KabupatenSingkat,
                        IsdlmDesa::Propinsi,         IsdlmDesa::PropinsiSingkat,
                        IsdlmDesa::KepalaDusun};
                    for (int i = 0; i < 9; ++i) menu->setToolbar4(i + 1, rs.text(toolbar4Fields[i]));
                }
            } catch (...) {
                ui::reportIfDamaged();
            }
        }
        title = menu->panel(14) + QLatin1Char(' ') + menu->sys_desa + QStringLiteral("\r\n") +
                menu->toolbar4(2) + QLatin1Char(' ') + menu->sys_kec + QStringLiteral("\r\n") +
                menu->toolbar4(5) + QLatin1Char(' ') + menu->sys_kab + QStringLiteral("\r\n") +
                menu->toolbar4(7) + QLatin1Char(' ') + menu->sys_prop;
    }
    menu->setTitleText(title);

    // Operator name; a null field leaves the panel as it was.
    if (!isNull(u, DesaSystem::Operator)) menu->setPanel(3, db::textAt(u, DesaSystem::Operator).toUpper());

    // Role, from this login alone: a resident-only user before does not confine this one.
    if (db::textAt(u, DesaSystem::Peran).toUpper() == QLatin1String("PENDUDUK")) {
        if (auto& open = residentFormOpener()) {
            try {
                open();
            } catch (...) {
            }
        }
        menu->L_SETAKTIVE = QStringLiteral("PENDUDUK");
        menu->setEnabled(false);
        menu->setFormState(ui::WindowState::Minimized);
    } else {
        menu->L_SETAKTIVE = QStringLiteral("SEMUA");
    }

    try {
        prolog(Label3);
    } catch (...) {
    }

    writeLog(programlog::suksesMembuka(menu->l_user, menu->panel(3)));

    // The about box loaded minimised and unloaded at once: nothing of it comes on screen, and
    // its unloading leaves the main window enabled. It is not shown, so that the login stays
    // the active form until it closes.
    try {
        if (ui::Form* about = menutargets::get(QStringLiteral("frmAbout"))) {
            about->setFormState(ui::WindowState::Minimized);
            about->unload();
        }
    } catch (...) {
    }

    menu->show();
    unload();
}

void Wellcom::refused() {
    if (attempts_ > 3) {
        writeLog(QString::fromUtf8(programlog::kPasswordSalah));
        ui::endProgram();
        return;
    }
    Label3->setText(QStringLiteral("Maaf, anda mengisikan Kata Kunci salah"));
    Timer1->setEnabled(true);
    txt_user->clear();
    txt_kunci->clear();
    txt_user->setFocus();
}

void Wellcom::batal() {
    writeLog(programlog::membatalkan());
    ui::endProgram();
}

void Wellcom::writeLog(const QString& line) {
    // A row that cannot be written is skipped; the login goes on.
    programlog::append(line);
}
