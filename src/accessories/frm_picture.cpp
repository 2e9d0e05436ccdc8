#include "accessories/frm_picture.h"

#include <QAction>
#include <QComboBox>
#include <QCryptographicHash>
#include <QEvent>

#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMetaObject>
#include <QPainter>
#include <QPushButton>
#include <QToolBar>

#include "common/Layouts.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Links.h"
#include "platform/sys/Paths.h"
#include "platform/sys/TakenFile.h"
#include "platform/sys/WholeFile.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/FileLists.h"
#include "platform/ui/Forms.h"
#include "platform/ui/PictureClipboard.h"
#include "shell/Menu_Utama.h"
#include "shell/UserStore.h"

namespace {

constexpr int kTwips = 15;   // twips per pixel
constexpr int px(int twips) { return twips / kTwips; }

constexpr int kClientWidth = 12750;
constexpr int kClientHeight = 9600;
constexpr int kMaxDesktopPath = 50;   // desa.msg `system` field 3

const QStringList& kinds() {
    static const QStringList k = {
        QStringLiteral("*.bmp"), QStringLiteral("*.gif"), QStringLiteral("*.gbr"),
        QStringLiteral("*.jpg"), QStringLiteral("*.pcx"), QStringLiteral("*.pho"),
        QStringLiteral("*.pic"), QStringLiteral("*.png"), QStringLiteral("*.tga"),
        QStringLiteral("*.tif"), QStringLiteral("*.wmf"), QStringLiteral("*.ico"),
        QStringLiteral("*.*")};
    return k;
}

// The built-in preview: a quiet landscape, so that an empty browser does not look broken.
QImage builtInPicture() {
    QImage img(640, 480, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 300);
    sky.setColorAt(0, QColor(70, 130, 200));
    sky.setColorAt(1, QColor(190, 220, 245));
    p.fillRect(img.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 120));
    p.drawEllipse(QPointF(480, 110), 45, 45);
    p.setBrush(QColor(60, 120, 70));
    QPolygonF hills;
    hills << QPointF(0, 330) << QPointF(150, 240) << QPointF(300, 320) << QPointF(450, 230)
          << QPointF(640, 310) << QPointF(640, 480) << QPointF(0, 480);
    p.drawPolygon(hills);
    p.setBrush(QColor(110, 170, 80));
    p.drawRect(0, 380, 640, 100);
    return img;
}

// Last "\" or "/" of a path; -1 when there is none.
int lastSeparator(const QString& path) {
    return std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
}

bool sameContent(const QString& a, const QString& b) {
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly)) return false;
    if (fa.size() != fb.size()) return false;
    return QCryptographicHash::hash(fa.readAll(), QCryptographicHash::Sha256) ==
           QCryptographicHash::hash(fb.readAll(), QCryptographicHash::Sha256);
}

bool sameFile(const QString& a, const QString& b) {
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// The name a chosen original takes in its backup folder: its own name, unless an earlier
// backup of that name holds another picture (its original is gone, so it must stay): then the
// first free "name_N.kind".
QString backupName(const QString& folder, const QString& name, const QString& original) {
    const QString wanted = ui::joinPath(folder, name);
    if (!QFileInfo::exists(wanted) || sameContent(wanted, original)) return wanted;
    const QFileInfo fi(name);
    const QString stem = fi.completeBaseName();
    const QString kind = fi.suffix().isEmpty() ? QString() : QStringLiteral(".") + fi.suffix();
    for (int n = 1;; ++n) {
        const QString candidate =
            ui::joinPath(folder, stem + QLatin1Char('_') + QString::number(n) + kind);
        if (!QFileInfo::exists(candidate)) return candidate;
        if (sameContent(candidate, original)) return candidate;
    }
}

ui::PictureBox* pictureOf(ui::Form* form, bool photo) {
    if (!form) return nullptr;
    return form->findChild<ui::PictureBox*>(photo ? QStringLiteral("Image1")
                                                  : QStringLiteral("Image2"));
}

}  // namespace

frm_picture::frm_picture() {
    setObjectName(QStringLiteral("frm_picture"));
    setCaption(QStringLiteral("Beground Desktop"));
    resize(px(kClientWidth), px(kClientHeight));

    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto add = [this](const char* key, const QString& caption, bool enabled) {
        QAction* a = Toolbar1->addAction(caption);
        a->setObjectName(QString::fromLatin1(key));
        a->setData(QString::fromLatin1(key));
        a->setEnabled(enabled);
        return a;
    };
    aset_a1 = add("aset_a1", QStringLiteral("Set Awal"), true);
    aset_a2 = add("aset_a2", QStringLiteral("Sebagai Walpaper Desa"), false);
    aset_a3 = add("aset_a3", QStringLiteral("Poto Penduduk"), false);
    aset_a4 = add("aset_a4", QStringLiteral("Tanda tangan penduduk"), false);
    Toolbar1->addSeparator();
    aset_a6 = add("aset_a6", QStringLiteral("Ambil dari Clipboard"), true);
    aset_a7 = add("aset_a7", QStringLiteral("Simpan"), false);
    aset_a7->setToolTip(QStringLiteral("Simpan Tepelan sebagai Gambar "));
    connect(Toolbar1, &QToolBar::actionTriggered, this,
            [this](QAction* a) { Toolbar1_ButtonClick(a); });

    Drive1 = new ui::DriveList(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setToolTip(QStringLiteral("Rubah  Drive penyimpanan gambar"));
    Dir1 = new ui::FolderList(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setToolTip(QStringLiteral("Cari Direktory tempat file gambar yang akan dilihat"));
    File1 = new ui::FileList(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setToolTip(QStringLiteral("Cari file gambar yang dilihat"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    ui::notStored(Combo1);   // the kind of the files listed
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setToolTip(QStringLiteral("Pilih exsistensi gambar"));

    Frame1 = new QGroupBox(QStringLiteral("gambar"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Cmd_Hidup = new QPushButton(QStringLiteral("Tampil"), Frame1);
    Cmd_Hidup->setObjectName(QStringLiteral("Cmd_Hidup"));
    Cmd_Hidup->setToolTip(QStringLiteral("Menampilkan gambar file terpilih"));
    Cmd_tutup = new QPushButton(QStringLiteral("Sembunyi"), Frame1);
    Cmd_tutup->setObjectName(QStringLiteral("Cmd_tutup"));
    Cmd_tutup->setToolTip(QStringLiteral("Menyembunyikan tampilan gambar"));

    l_index = new QLabel(this);
    l_index->setObjectName(QStringLiteral("l_index"));
    l_file = new QLabel(this);
    l_file->setObjectName(QStringLiteral("l_file"));
    for (QLabel* l : {l_index, l_file}) {
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setTextInteractionFlags(Qt::NoTextInteraction);
    }

    // A path on the disk, whole: as the desktop picture it is kept only when it is short enough.
    Text1 = ui::notStored(new QLineEdit(this));
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->installEventFilter(this);

    Image1 = new ui::PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFrameShape(QFrame::NoFrame);

    connect(Drive1, &ui::DriveList::changed, this, [this](const QString& root) {
        Dir1->setPath(root);   // the folder list shows the chosen drive
    });
    connect(Dir1, &ui::FolderList::changed, this, [this] { Dir1_Change(); });
    connect(File1, &ui::FileList::clicked, this, [this] { File1_Click(); });
    connect(Combo1->lineEdit(), &QLineEdit::textEdited, this, [this] { Combo1_Change(); });
    connect(Combo1, &QComboBox::textActivated, this, [this] { Combo1_Click(); });
    connect(Cmd_Hidup, &QPushButton::clicked, this, [this] { Cmd_Hidup_Click(); });
    connect(Cmd_tutup, &QPushButton::clicked, this, [this] { Cmd_tutup_Click(); });

    placeControls();
}

frm_picture::~frm_picture() = default;

QAction* frm_picture::button(int position) const {
    switch (position) {
    case 1: return aset_a1;
    case 2: return aset_a2;
    case 3: return aset_a3;
    case 4: return aset_a4;
    case 6: return aset_a6;
    case 7: return aset_a7;
    default: return nullptr;
    }
}

frm_picture::Mode frm_picture::mode() const {
    const QString m = l_index->text();
    if (m.isEmpty()) return Mode::Desktop;
    if (m.left(4) == QLatin1String("foto")) return Mode::ResidentPhoto;
    if (m.left(3) == QLatin1String("ttd")) return Mode::ResidentSignature;
    if (m == QLatin1String("ftdatang")) return Mode::ArrivalPhoto;
    if (m == QLatin1String("ttadatang")) return Mode::ArrivalSignature;
    return Mode::Other;
}

int frm_picture::windowWidthTwips() const { return width() * kTwips; }
int frm_picture::windowHeightTwips() const { return height() * kTwips; }

QString frm_picture::savedPictureName() {
    // Taken when made: two programs saving within one second write two pictures (this
    // program's own of that second is written over).
    return sys::takeOwnedFile(sys::programDir(), sys::now().toString(QStringLiteral("yyyyMMddHHmmss")),
                              QStringLiteral("jpg"))
        .path;
}

// ---------------------------------------------------------------------------------------------
// Loading and activation

void frm_picture::Form_Load() {
    Image1->setStretch(true);
    Image1->setPicture(builtInPicture());
    setPreviewTwips(windowWidthTwips() - 2500, windowHeightTwips() - 1000);
    ui::linkLists(Drive1, Dir1, File1, sys::programDir());
    {
        const QSignalBlocker quiet(Combo1);
        Combo1->addItems(kinds());
    }
    setKind(QStringLiteral("*.jpg"));
    Cmd_Hidup->setEnabled(false);
}

void frm_picture::Form_Activate() {
    // The folder shown, when the browser opens (and in an empty path box); a path typed or a
    // picture chosen stays when the clerk comes back to the browser.
    if (!opened_ || Text1->text().isEmpty()) Text1->setText(Dir1->path());
    opened_ = true;
    l_file->setToolTip(l_file->text());   // a long target path shows in full
    setPreviewTwips(windowWidthTwips() - 2500, windowHeightTwips() - 1000);
    placeControls();
}

void frm_picture::resizeEvent(QResizeEvent* event) {
    ui::Form::resizeEvent(event);
    placeControls();
}

// A list that widened to its longest entry asks for room: the controls are placed again.
bool frm_picture::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest && Drive1) placeControls();
    return ui::Form::event(event);
}

void frm_picture::placeControls() {
    const int w = std::max(width(), px(kClientWidth) / 2);
    const int h = height();
    // The lists' column, widened where the drive list needs more than the system gives it; the
    // path box and the preview stand to its right.
    const int left = std::max({px(2175), Drive1->minimumSizeHint().width(), Drive1->minimumWidth()});
    const int right = left + px(105);
    Toolbar1->setGeometry(0, 0, w, px(840));
    Drive1->setGeometry(0, px(960), left, px(315));
    Dir1->setGeometry(0, px(1320), left, px(2115));
    Frame1->setGeometry(0, px(3480), left, px(615));
    Cmd_Hidup->setGeometry(px(60), px(240), px(990), px(345));
    Cmd_tutup->setGeometry(px(1080), px(240), px(1050), px(345));
    Combo1->setGeometry(0, px(4080), left, px(315));
    File1->setGeometry(0, px(4440), left, std::max(px(600), px(h * kTwips - 4800)));
    // The two labels sit below the file list as the system places them; when the window is
    // small they keep to its lower edge.
    l_index->setGeometry(0, std::min(px(8280), h - px(840)), left, px(375));
    l_file->setGeometry(0, std::min(px(8760), h - px(420)), left, px(375));
    Text1->setGeometry(right, px(840), std::min(px(9135), w - right), px(360));
    Image1->move(right, px(1200));
}

void frm_picture::setPreviewTwips(int width, int height) {
    Image1->resize(std::max(1, px(width)), std::max(1, px(height)));
}

bool frm_picture::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Text1_Enter();
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Drives, folders, kinds and files

void frm_picture::Dir1_Change() {
    File1->setPattern(Combo1->currentText());
    File1->setPath(Dir1->path());
    Text1->setText(ui::joinPath(Dir1->path(), QString()));
}

void frm_picture::setKind(const QString& pattern) {
    Combo1->setEditText(pattern);
    Combo1_Change();
}

// The folder list stays on its folder while that is on the chosen drive, else goes to the
// drive; the file list takes that folder and the kind as its pattern. False when the folder
// cannot be read or the kind is no file pattern.
bool frm_picture::applyKind() {
    const QString root = Drive1->drive();
    bool ok = true;
    if (!root.isEmpty() && Drive1->driveOf(Dir1->path()) != root) ok = Dir1->setPath(root);
    if (!QFileInfo(Dir1->path()).isDir()) ok = false;
    File1->setPath(Dir1->path());
    const QString pattern = Combo1->currentText();
    if (pattern.contains(QLatin1Char('/')) || pattern.contains(QLatin1Char('\\'))) return false;
    File1->setPattern(pattern);
    return ok;
}

void frm_picture::Combo1_Change() {
    if (applyKind()) return;
    ui::msgBox(QStringLiteral("File atau directory tidak ada...Silahkan ulangi mengisikan lagi"),
               ui::Critical, QStringLiteral("Kesalahan pengisian"));
    Cmd_tutup->setEnabled(false);
    Cmd_Hidup->setEnabled(false);
    aset_a2->setEnabled(false);
}

void frm_picture::Combo1_Click() {
    if (!applyKind()) ui::msgBox(QStringLiteral("File tidak ada..."), ui::Critical);
}

void frm_picture::File1_Click() {
    const QString name = File1->fileName();
    if (name.isEmpty()) return;
    Text1->setText(ui::joinPath(Dir1->path(), name));
    aset_a7->setEnabled(false);
    Cmd_tutup->setEnabled(true);
    Cmd_Hidup->setEnabled(false);
    Image1->setStretch(false);
    if (!Image1->load(Text1->text())) {
        for (QWidget* w : {static_cast<QWidget*>(Cmd_tutup), static_cast<QWidget*>(Cmd_Hidup)})
            w->setEnabled(false);
        for (QAction* a : {aset_a2, aset_a3, aset_a4}) a->setEnabled(false);
        return;
    }
    // The box takes the picture's own size; one that reaches the room there is scaled to it,
    // each side on its own.
    Image1->resize(Image1->picture().size());
    const int maxW = px(windowWidthTwips() - 2500), maxH = px(windowHeightTwips() - 1000);
    if (Image1->width() >= maxW) {
        Image1->resize(maxW, Image1->height());
        Image1->setStretch(true);
    }
    if (Image1->height() >= maxH) {
        Image1->resize(Image1->width(), maxH);
        Image1->setStretch(true);
    }
    Cmd_tutup->setEnabled(true);
    switch (mode()) {
    case Mode::Desktop: aset_a2->setEnabled(true); break;
    case Mode::ResidentPhoto:
    case Mode::ArrivalPhoto: aset_a3->setEnabled(true); break;
    case Mode::ResidentSignature:
    case Mode::ArrivalSignature: aset_a4->setEnabled(true); break;
    case Mode::Other: break;
    }
}

void frm_picture::Cmd_Hidup_Click() {
    Cmd_tutup->setEnabled(true);
    Cmd_Hidup->setEnabled(false);
    Image1->load(ui::joinPath(Dir1->path(), File1->fileName()));
}

void frm_picture::Cmd_tutup_Click() {
    Image1->clearPicture();
    Cmd_tutup->setEnabled(false);
    Cmd_Hidup->setEnabled(true);
}

void frm_picture::Text1_Enter() {
    Cmd_tutup->setEnabled(true);
    Cmd_Hidup->setEnabled(true);
    if (mode() == Mode::Desktop) aset_a2->setEnabled(true);
    // The typed path is mapped as every path of the system is ("C:\FOTO" on the folder that
    // stands for drive C:); a drive that is not there is told and nothing moves.
    const QString typed = ui::typedPath(Text1->text());
    if (typed.isEmpty() && !Text1->text().isEmpty()) return;
    bool ok = Drive1->setDrive(typed);
    if (ok) {
        if (typed.endsWith(QLatin1String("*.*"))) {
            setKind(QStringLiteral("*.*"));
            File1->setPattern(QStringLiteral("*.*"));
            ok = Dir1->setPath(typed.left(typed.size() - 4));
        } else {
            ok = Dir1->setPath(typed);
        }
    }
    if (ok) {
        File1->setPath(Dir1->path());
        return;
    }
    aku();
}

void frm_picture::aku() {
    const QString path = Text1->text();
    const int at = lastSeparator(path);
    // Without a separator the whole text is taken as the pattern of the folder shown.
    const QString pattern = path.mid(at + 1);
    Combo1->setEditText(pattern);
    if (!pattern.isEmpty()) File1->setPattern(pattern);
    if (at >= 0) {
        const QString folder = at == 0 ? path.left(1) : path.left(at);
        if (Dir1->setPath(sys::mapTypedPath(folder).path)) File1->setPath(Dir1->path());
    }
}

// ---------------------------------------------------------------------------------------------
// The toolbar

void frm_picture::Toolbar1_ButtonClick(QAction* button) {
    if (!button || !button->isEnabled()) return;
    const QString key = button->data().toString();
    if (key == QLatin1String("aset_a1")) {
        setawal();
    } else if (key == QLatin1String("aset_a2")) {
        setbegP();
    } else if (key == QLatin1String("aset_a3") || key == QLatin1String("aset_a4")) {
        const bool photo = key == QLatin1String("aset_a3");
        switch (mode()) {
        case Mode::ResidentPhoto:
        case Mode::ResidentSignature: residentPicture(photo); break;
        case Mode::ArrivalPhoto:
        case Mode::ArrivalSignature: arrivalPicture(photo); break;
        default: break;
        }
    } else if (key == QLatin1String("aset_a6")) {
        Image1->setPicture(ui::PictureClipboard::current().read());
        aset_a7->setEnabled(true);
        if (mode() == Mode::ResidentPhoto) setPreviewTwips(1695, 2175);
        else if (mode() == Mode::ResidentSignature) setPreviewTwips(2895, 1455);
    } else if (key == QLatin1String("aset_a7")) {
        simpan();
    }
}

// The desktop picture is the logged-in user's own: the row the login accepted, never a row
// found by comparing passwords.
void frm_picture::storeDesktopPicture(const QString& value) {
    Menu_Utama* menu = forms::find<Menu_Utama>();
    if (!menu || menu->l_userId < 0) return;
    try {
        UserStore::open().SetUserPicture(menu->l_userId, value);
    } catch (const std::exception& e) {
        // The picture stays as it was, and the clerk is told why; the browser goes on.
        if (!ui::reportIfDamaged(e))
            ui::msgBox(db::failureText(QStringLiteral("Gambar desktop tidak tersimpan:\n"), e), ui::Critical,
                       QStringLiteral("Gambar Desktop"));
    }
}

void frm_picture::setawal() { storeDesktopPicture(QStringLiteral(" ")); }

void frm_picture::setbegP() {
    const QString path = Text1->text();
    if (path.size() > kMaxDesktopPath) {
        ui::msgBox(QStringLiteral("Maaf, max 50 caracter. Copy saja ke ") + Drive1->drive() +
                       QStringLiteral("\r\n\r\n") + path + QStringLiteral("\r\n") +
                       QStringLiteral("Sebanyak ") + QString::number(path.size()) +
                       QStringLiteral(" caracter"),
                   ui::Critical, QStringLiteral("ERROR"));
        return;
    }
    if (!aset_a2->isEnabled()) return;
    // A picture on a drive that is not there is told, not stored.
    if (!path.isEmpty() && ui::typedPath(path).isEmpty()) return;
    storeDesktopPicture(path);
}

void frm_picture::residentPicture(bool photo) {
    // The path box as typed, for the question; the file it names on this machine (a drive that
    // is not there is told).
    const QString typed = Text1->text();
    const QString chosen = ui::typedPath(typed);
    if (chosen.isEmpty() && !typed.isEmpty()) return;
    const QString target = l_file->text();
    ui::Form* resident = forms::findNamed("Frm_IsiPenduduk");
    const bool same = sameFile(chosen, target);
    // A link is never copied from nor written through: the clerk hears which one it is.
    if (const sys::WriteFailure link = same ? sys::WriteFailure{} : sys::linkInCopy(chosen, target)) {
        ui::msgBox(link.reason(), ui::Critical, QStringLiteral("Seting Photo"));
        return;
    }
    // The copy is in the kind the target's name says (a JPEG chosen for a ".PNG" name is
    // written as a PNG). A copy that fails is said; the resident's box and the chosen file stay
    // as they were.
    if (!same && (!QFileInfo(chosen).isFile() || target.isEmpty() ||
                  !ui::PictureBox::copyPicture(chosen, target))) {
        ui::msgBox(QStringLiteral("File tidak dapat disalin ke ") + sys::shownPath(target), ui::Critical,
                   QStringLiteral("Seting Photo"));
        return;
    }
    const QString folderName = photo ? QStringLiteral("Backupfoto") : QStringLiteral("Backupttd");
    const QString backupFolder = ui::joinPath(sys::programDir(), folderName);
    sys::makeDir(backupFolder);
    if (ui::PictureBox* box = pictureOf(resident, photo)) box->load(target);
    // The chosen file is the resident's own file: nothing to move.
    if (!same) {
        const QString question =
            (photo ? QStringLiteral("Apakah File foto asli (")
                   : QStringLiteral("Apakah File tanda tangan asli (")) +
            typed + QStringLiteral(")dipindah ke folder ") + backupFolder + QStringLiteral("?");
        if (ui::msgBox(question, ui::YesNo | ui::Information,
                       QStringLiteral("Tawaran Hapus File")) == ui::Answer::Yes) {
            // The original itself goes to the backup: the resident's copy may be of another
            // kind than the file chosen.
            QString name = File1->fileName();
            if (name.isEmpty()) name = QFileInfo(chosen).fileName();
            const QString backup = backupName(backupFolder, name, chosen);
            const bool kept = (QFileInfo::exists(backup) && sameContent(backup, chosen)) ||
                              sys::copyIn(chosen, backup, true);
            if (kept && sameContent(backup, chosen)) sys::removeFile(chosen);
            File1->refresh();
        }
    }
    unload();
}

void frm_picture::arrivalPicture(bool photo) {
    auto& clipboard = ui::PictureClipboard::current();
    clipboard.empty();
    clipboard.put(Image1->picture());
    // The arrival form pastes it as its own paste item does, and writes it when it saves.
    if (ui::Form* arrival = forms::findNamed("Frm_Pendatang"))
        QMetaObject::invokeMethod(arrival, photo ? "popi2_Click" : "popa2_Click");
    unload();
}

void frm_picture::simpan() {
    const Mode m = mode();
    const bool resident = m == Mode::ResidentPhoto || m == Mode::ResidentSignature;
    const QString path = resident ? l_file->text() : savedPictureName();
    const QImage picture = Image1->picture();
    // Saved in the kind its name says.
    if (path.isEmpty() || picture.isNull() || !ui::PictureBox::writeImage(picture, path)) {
        if (!resident) sys::giveBack(path);
        ui::msgBox(QStringLiteral("Gambar tidak dapat disimpan ke ") + sys::shownPath(path), ui::Critical,
                   QStringLiteral("Simpan"));
        return;
    }
    if (resident) {
        if (ui::Form* form = forms::findNamed("Frm_IsiPenduduk"))
            QMetaObject::invokeMethod(form, "Proses");
        unload();
        return;
    }
    File1->refresh();
    aset_a7->setEnabled(false);
}
