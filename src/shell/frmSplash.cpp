#include "shell/frmSplash.h"

#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "common/Layouts.h"
#include "common/RegisterIndexes.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/text/Dates.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Timer.h"
#include "common/DrawnPicture.h"
#include "common/BackupSet.h"
#include "shell/ProgramLog.h"
#include "shell/Wellcom.h"

namespace {

constexpr char kTempCopy[] = "temp.tmp";
constexpr char kAuthor[] = "Pamulo";
constexpr char kCompany[] = "Tavoni Korvel";


bool missingOrEmpty(const QString& systemPath) { return sys::length(systemPath) <= 0; }

// Whether a file is a database: it begins with the engine's header. An empty file holds no
// data to tear.
bool isDatabase(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    static const QByteArray header("SQLite format 3\0", 16);
    return f.read(header.size()) == header;
}

// A data file copied whole. A database only through the engine, so that a file another program
// is writing is copied as a consistent snapshot or not at all: when it is locked (or cannot be
// read) it is passed over and the target stays as it was, so the next start copies it. Only a
// file that is not a database is copied as bytes. Returns whether the target was written.
bool copyData(const QString& from, const QString& to) {
    const QString src = sys::mapPath(from);
    const QString dst = sys::mapPath(to);
    if (src.isEmpty() || dst.isEmpty() || !QFileInfo(src).isFile()) return false;
    if (!isDatabase(src)) return sys::copyFile(from, to, true);
    try {
        db::Database::copyFile(src, dst, true);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

QString parentOf(const QString& systemPath) {
    QString p = systemPath;
    p.replace(u'\\', u'/');
    const qsizetype slash = p.lastIndexOf(u'/');
    return slash > 0 ? systemPath.left(slash) : QString();
}

// A working file at a machine path: its folder is made first, so a fresh drive C: folder
// receives it as an installed machine would.
void copyWorking(const QString& from, const QString& to) {
    const QString dir = parentOf(to);
    if (!dir.isEmpty()) sys::makeDir(dir);
    copyData(from, to);
}

QImage logoPicture() {
    return shellpaint::drawn(96, 96, [&](QPainter& p) {
        p.setBrush(QColor(0, 128, 64));
        p.setPen(QPen(QColor(255, 215, 0), 4));
        p.drawRoundedRect(QRectF(4, 4, 88, 88), 16, 16);
        QFont f(QStringLiteral("DejaVu Sans"), 44, QFont::Bold);
        p.setFont(f);
        p.setPen(QColor(255, 215, 0));
        p.drawText(QRectF(4, 4, 88, 88), Qt::AlignCenter, QStringLiteral("R"));
    });
}

}  // namespace

const frmSplash::BackupFile* frmSplash::backupFiles(int& count) {
    count = int(backupset::files().size());
    return backupset::files().data();
}

std::function<void()>& frmSplash::loginOpener() {
    static std::function<void()> opener = [] { forms::get<Wellcom>()->show(); };
    return opener;
}

QString frmSplash::backupFolderName(int mode, const QDateTime& at) {
    switch (mode) {
    case 0: return {};
    case 1: return text::format(at, QStringLiteral("yyyy-mm-dd")) + u'-' + text::format(at, QStringLiteral("hhnnss"));
    case 2: return text::format(at, QStringLiteral("yyyy-mm-dd")) + u'-' + text::format(at, QStringLiteral("hhnn"));
    case 3: return text::format(at, QStringLiteral("yyyy-mm-dd")) + u'-' + text::format(at, QStringLiteral("hh"));
    case 5: return text::format(at, QStringLiteral("yyyy-mm"));
    case 6: return text::format(at, QStringLiteral("yyyy"));
    default: return text::format(at, QStringLiteral("yyyy-mm-dd"));
    }
}

frmSplash::frmSplash() {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
    setFixedSize(520, 300);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setStyleSheet(QStringLiteral("QFrame#Frame1 { border: 1px solid #c0c0c0; } QLabel { color: white; }"));
    Frame1->installEventFilter(this);

    auto label = [this](const char* name, const QString& caption) {
        auto* l = new QLabel(caption, Frame1);
        l->setObjectName(QString::fromUtf8(name));
        return l;
    };

    imgLogo = new ui::PictureBox(Frame1);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPicture(logoPicture());
    imgLogo->setFixedSize(96, 96);

    lblPlatform = label("lblPlatform", QStringLiteral("Platform"));
    lblVersion = label("lblVersion", QStringLiteral("Version"));
    lblCopyright = label("lblCopyright", QStringLiteral("Diprogram oleh"));
    lblCompany = label("lblCompany", QStringLiteral("Company"));
    lblWarning = label("lblWarning", QStringLiteral("Loading....."));
    lblCompanyProduct = label("lblCompanyProduct", QStringLiteral("Transaksi Terakir"));
    lblProductName = label("lblProductName", QStringLiteral("Product"));
    for (QLabel* l : {lblPlatform, lblVersion, lblCopyright, lblCompany, lblWarning,
                      lblCompanyProduct, lblProductName}) {
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    QFont big = lblPlatform->font();
    big.setPointSize(28);
    big.setBold(true);
    lblPlatform->setFont(big);
    lblPlatform->setStyleSheet(QStringLiteral("color: #ffd700;"));
    imgLogo->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Hidden helpers of the design, kept outside the visible area.
    Label1 = new QLabel(QStringLiteral("0"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->hide();
    Text1 = ui::notStored(new QLineEdit(QStringLiteral("Text1"), this));
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->hide();

    auto* grid = new QGridLayout(Frame1);
    grid->addWidget(imgLogo, 0, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(lblPlatform, 0, 1);
    grid->addWidget(lblVersion, 1, 1);
    grid->addWidget(lblWarning, 2, 1, Qt::AlignTop);
    grid->addWidget(lblCompanyProduct, 3, 0);
    grid->addWidget(lblProductName, 3, 1);
    grid->addWidget(lblCopyright, 4, 0);
    grid->addWidget(lblCompany, 4, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(0, 130);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    outer->addWidget(Frame1);

    // Its one tick closes the splash and opens the login: a step of the start-up, so what the
    // login's checks meet there is told as after a key.
    Timer1 = new ui::Timer(this, [this] { Timer1_Timer(); }, 1000, false, ui::Timer::OneShot);

    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

frmSplash::~frmSplash() = default;

void frmSplash::Form_Load() {
    lblVersion->setText(QStringLiteral("Version %1.%2.%3")
                            .arg(programlog::kVersionMajor)
                            .arg(programlog::kVersionMinor)
                            .arg(programlog::kVersionRevision));
    lblPlatform->setText(QStringLiteral("Rukama"));
    lblCompany->setText(QString::fromUtf8(kAuthor));
}

void frmSplash::Form_Activate() {
    if (activated_) return;
    activated_ = true;

    if (!clockCheck()) return;
    // A data file another program holds at this moment is passed over at once, not after the
    // busy timeout (its copy is made at the next start): the splash does not stand black.
    const db::BriefWait brief;
    lblCompanyProduct->setText(QStringLiteral("CompanyProduct"));
    lblProductName->setText(QString::fromUtf8(kCompany));

    // The letter merge database of the program folder comes back from its machine copy.
    if (!sys::fileExists(QString::fromUtf8(dbfile::Keterangan)))
        copyData(QString::fromUtf8(dbfile::KeteranganWindows), QString::fromUtf8(dbfile::Keterangan));

    // A register of an older version gets the indexes its look-ups need, once. A file that
    // cannot be written now (damaged, or locked by another program) gets them at a later start;
    // every look-up works without them, only slower.
    try {
        auto pdd = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Penduduk)));
        registerindexes::ensure(*pdd);
    } catch (const std::exception&) {
    }

    const int mode = readBackupMode();
    Timer1->setEnabled(true);
    sys::makeDir(QString::fromUtf8(backupset::Folder));
    const QDateTime now = sys::now();
    Text1->setText(text::format(now, QStringLiteral("yyyy-mm-dd")));
    if (mode == 0) return;
    Text1->setText(backupFolderName(mode, now));
    makeBackup();
    prepareWorkingFiles();
}

bool frmSplash::clockCheck() {
    const QDateTime last = sys::lastWrite(QString::fromUtf8(dbfile::Desalog));
    // Without a readable last write there is nothing to compare: a normal start.
    if (!last.isValid()) return true;
    lblProductName->setText(text::generalDate(last));
    const QDate today = sys::today();
    if (last.date() <= today) return true;
    const QString pattern = QStringLiteral("dddd, dd mmmm yyyy");
    const QString message = QStringLiteral("Maaf, terakir transaksi ") + text::format(last.date(), pattern) +
                            QStringLiteral(" masak sekarang ") + text::format(today, pattern) +
                            QStringLiteral("\nSebaiknya seting tanggal dulu\n\nApakah pingin mengeset tanggal dulu?");
    if (ui::msgBox(message, ui::YesNo | ui::Critical | ui::NoGoesOn) == ui::Answer::Yes) {
        ui::endProgram();
        return false;
    }
    return true;
}

int frmSplash::readBackupMode() {
    // Read from a copy, so that the start never holds desa.msg itself.
    const QString temp = QString::fromUtf8(kTempCopy);
    // A copy that could not be made now is not read from an older one.
    if (!copyData(QString::fromUtf8(dbfile::DesaMsg), temp)) return -1;
    try {
        auto copy = db::Database::open(sys::mapPath(temp));
        const auto rows = copy->select(QString::fromUtf8(DesaKey::Table), {}, {}, 1);
        if (rows.empty() || rows.front().size() <= size_t(DesaKey::Backup)) return -1;
        const QVariant v = rows.front().at(DesaKey::Backup);
        bool ok = false;
        const int mode = db::asText(v).trimmed().toInt(&ok);
        return ok ? mode : -1;
    } catch (const std::exception&) {
        // Unreadable: the daily backup, as for any value outside the list.
        return -1;
    }
}

void frmSplash::makeBackup() {
    const QString folder = QString::fromUtf8(backupset::Folder) + u'\\' + Text1->text();
    sys::makeDir(folder);
    for (const BackupFile& f : backupset::files()) {
        const QString target = folder + u'\\' + QString::fromUtf8(f.backup);
        const bool copy = f.alsoWhenEmpty ? missingOrEmpty(target) : !sys::exists(target);
        if (copy) copyData(QString::fromUtf8(f.source), target);
    }
}

void frmSplash::prepareWorkingFiles() {
    const QString keterangan = QString::fromUtf8(dbfile::Keterangan);
    const QString windows = QString::fromUtf8(dbfile::KeteranganWindows);
    const QString rootCopy = QString::fromUtf8(dbfile::KeteranganC);
    const QString intel = QString::fromUtf8(dbfile::Intel);
    const QString kosong = QString::fromUtf8(dbfile::PendudukKosong);

    if (missingOrEmpty(windows)) {
        sys::makeDir(intel);
        copyWorking(keterangan, windows);
        copyWorking(keterangan, rootCopy);
    }
    if (missingOrEmpty(rootCopy)) copyWorking(windows, rootCopy);
    for (const char* merge : {dbfile::Lair, dbfile::Mati, dbfile::PindahMerge}) {
        const QString target = QString::fromUtf8(merge);
        if (missingOrEmpty(target)) copyWorking(windows, target);
    }
    if (missingOrEmpty(QString::fromUtf8(dbfile::PendudukPrn)))
        copyWorking(kosong, QString::fromUtf8(dbfile::PendudukPrn));
    if (missingOrEmpty(QString::fromUtf8(dbfile::DesaSet)))
        copyWorking(QString::fromUtf8(dbfile::Setting), QString::fromUtf8(dbfile::DesaSet));
    if (!sys::exists(QStringLiteral("Pembkshow.mdb")))
        copyData(QStringLiteral("Pembukuan.mdb"), QStringLiteral("Pembkshow.mdb"));
    if (!sys::exists(QString::fromUtf8(dbfile::Pendpid)))
        copyData(kosong, QString::fromUtf8(dbfile::Pendpid));
}

void frmSplash::Timer1_Timer() {
    const int ticks = Label1->text().toInt() + 1;
    Label1->setText(QString::number(ticks));
    if (ticks > 0) unload();
}

void frmSplash::Frame1_Click() { unload(); }

void frmSplash::keyPressEvent(QKeyEvent* event) {
    event->accept();
    unload();
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Frame1 && event->type() == QEvent::MouseButtonRelease) {
        Frame1_Click();
        return true;
    }
    return ui::Form::eventFilter(watched, event);
}

void frmSplash::Form_Unload(int& cancel) {
    if (auto& open = loginOpener()) open();
}
