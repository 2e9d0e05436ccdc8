#include "tools/blangkoktp/frm_formatktp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "common/Layouts.h"
#include "common/LayoutsPenduduk.h"
#include "common/LayoutsSetting.h"
#include "common/LayoutsSmall.h"
#include "common/PhotoFolder.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Timer.h"
#include "tools/blangkoktp/BlankLookups.h"

namespace blangkoktp {
namespace {

// Officials in the order of the positions of Combo2, and their staff numbers.
const int kOfficials[] = {Setingan::KepalaDesa, Setingan::Sekdes, Setingan::KabagKependudukan,
                          Setingan::KabagKeuangan, Setingan::KabagKesejahteraan,
                          Setingan::KabagPembangunan, Setingan::KaurUmum};
const char* const kPositions[] = {"Kepala Desa", "Sekretaris Desa", "Kaur Pemerintahan",
                                  "Kaur Keuangan", "Kaur Kesra", "Kaur Pembangunan", "Kaur Umum"};

QPushButton* kindButton(QWidget* parent, const char* name, const QString& text, const QColor& colour) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setMinimumSize(120, 110);
    QPalette p = b->palette();
    p.setColor(QPalette::Button, colour);
    b->setPalette(p);
    b->setAutoFillBackground(true);
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    return b;
}

void blueText(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Text, QColor(0, 0, 255));
    p.setColor(QPalette::WindowText, QColor(0, 0, 255));
    p.setColor(QPalette::ButtonText, QColor(0, 0, 255));
    w->setPalette(p);
}

db::DatabasePtr openIfThere(const char* file) {
    const QString path = sys::mapPath(QString::fromUtf8(file));
    if (!sys::fileExists(path)) throw db::Error(QStringLiteral("Berkas %1 tidak ditemukan").arg(QString::fromUtf8(file)));
    return db::Database::open(path);
}

QString column(int field) { return db::quotedName(layouts::penduduk().fields[field].name); }

}  // namespace

frm_formatktp::frm_formatktp() {
    setObjectName(QStringLiteral("frm_formatktp"));
    setCaption(QStringLiteral("Format Blanko Pengajuan KTP"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    Command2 = kindButton(this, "Command2", QStringLiteral("PENGAJUAN\nKTP BARU"), QColor(255, 255, 0));
    Command3 = kindButton(this, "Command3", QStringLiteral("PENGAJUAN\nKTP\nPERPANJANGAN"), QColor(192, 255, 192));
    Command4 = kindButton(this, "Command4", QStringLiteral("PENGAJUAN\nKTP\nPENGGANTI"), QColor(255, 192, 203));
    Label12 = new QLabel(QStringLiteral("Penanggung jawab"), this);
    Label12->setObjectName(QStringLiteral("Label12"));
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setEditable(true);
    Combo2->setInsertPolicy(QComboBox::NoInsert);
    ui::bindField(Combo2, layouts::officeAddressList(), 30);   // the signer's position, merged whole
    for (const char* p : kPositions) Combo2->addItem(QString::fromUtf8(p));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEnabled(false);
    blueText(Combo1);
    Combo3 = new QComboBox(this);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    Combo3->setEnabled(false);
    blueText(Combo3);
    Label1 = new QLabel(QStringLiteral("Nomor KK"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    blueText(Label1);
    Combo4 = new QComboBox(this);
    Combo4->setObjectName(QStringLiteral("Combo4"));
    Combo4->setEditable(true);
    Combo4->setInsertPolicy(QComboBox::NoInsert);
    ui::notStored(Combo4);   // whether the card is new: a mark on the form
    Combo4->addItems({QStringLiteral("Baru / Dalam proses"), QStringLiteral("Lama / Sudah ada")});
    blueText(Combo4);
    Label2 = new QLabel(QStringLiteral("Status Pencatatan Kependudukan"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Check2 = new QCheckBox(QStringLiteral("Baru"), this);
    Check2->setObjectName(QStringLiteral("Check2"));
    Check1 = new QCheckBox(QStringLiteral("Ketua RT, RW di tampilkan pada blanko Pengajuan KTP"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setAutoFillBackground(true);
    QPalette yellow = Check1->palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 0));
    Check1->setPalette(yellow);
    Image1 = new ui::PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->hide();

    auto* kinds = new QHBoxLayout;
    kinds->addWidget(Command2);
    kinds->addWidget(Command3);
    kinds->addWidget(Command4);
    auto* signer = new QVBoxLayout;
    signer->addWidget(Label12);
    signer->addWidget(Combo2);
    signer->addWidget(Combo1);
    signer->addWidget(Combo3);
    auto* top = new QHBoxLayout;
    top->addLayout(kinds);
    top->addLayout(signer);
    auto* kk = new QHBoxLayout;
    kk->addWidget(Label1, 1);
    kk->addWidget(Combo4);
    auto* reg = new QHBoxLayout;
    reg->addWidget(Label2, 1);
    reg->addWidget(Check2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(kk);
    layout->addLayout(reg);
    layout->addWidget(Check1);
    // A fixed dialog: its size as designed, or what its controls need when that is more; the
    // window manager then offers neither maximising nor resizing.
    setFixedSize(QSize(8640 / 15, 2775 / 15).expandedTo(minimumSizeHint()));
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    Timer1 = new ui::Timer(this, [this] { Timer1_Timer(); }, 150);
    Timer5 = new ui::Timer(this, [this] { Timer5_Timer(); }, 200);
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this] { Combo2_Change(); });
    connect(Combo2, &QComboBox::editTextChanged, this, [this] { Combo2_Change(); });
}

frm_formatktp::~frm_formatktp() = default;

void frm_formatktp::Form_Activate() {
    // 1. The moving caption.
    captionText = QLatin1Char(' ') + caption() + QLatin1Char(' ');
    // Everything below is read when the blank opens: coming back to it keeps the RT/RW option
    // and the signer the clerk chose.
    if (blockRead_) return;
    // 2.-3. The RT/RW option and the officials.
    try {
        db::Recordset rs(openIfThere(dbfile::Setting), QString::fromUtf8(Setingan::Table));
        if (rs.hasCurrent()) {
            Check1->setChecked(rs.integer(Setingan::RTRWdiBlanko) != 0);
            Combo1->clear();
            Combo3->clear();
            for (const int official : kOfficials) {
                Combo1->addItem(rs.text(official));
                Combo3->addItem(rs.text(Setingan::nipOf(official)));
            }
            Combo1->setCurrentIndex(0);
            Combo3->setCurrentIndex(0);
        }
    } catch (const std::exception&) {
    }
    Combo2->setCurrentIndex(0);
    Combo2_Change();
    // 4.-7. The resident of the block, once: a letter printed meanwhile rewrites the merge
    // record, and the blank must not mix two residents.
    if (!blockRead_) {
        blockRead_ = true;
        readBlock();
        Combo4->setCurrentIndex(L_KK.toUpper().endsWith(QLatin1String("BARU")) ? 0 : 1);
        Label1->setText(QStringLiteral("NoMOR KK ") + L_KK);
        findPhoto();
    }
}

void frm_formatktp::readBlock() {
    block_.assign(OfficeAddressList::FieldCount, QString());
    try {
        auto d = openIfThere(dbfile::Keterangan);
        const db::Rows rows = d->select(QString::fromUtf8(OfficeAddressList::Table), {}, {}, 1);
        if (rows.empty()) return;
        const db::Row& r = rows.front();
        for (size_t i = 0; i < r.size() && i < block_.size(); ++i) block_[i] = db::asText(r[int(i)]);
        L_KK = block_[47];
        L_KTP = block_[31];
    } catch (const std::exception&) {
    }
}

void frm_formatktp::findPhoto() {
    l_gambar.clear();
    l_photo.clear();
    Image1->clearPicture();
    // An empty NIK is nobody's: residents without a NIK are not this applicant.
    const QString nik = L_KTP.trimmed();
    if (nik.isEmpty()) return;
    try {
        auto d = openIfThere(dbfile::Penduduk);
        const auto rows = d->query(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 ORDER BY rowid")
                                       .arg(column(Penduduk::FolderPhotoDanTTD), column(Penduduk::FilePhoto),
                                            db::quotedName(QString::fromUtf8(Penduduk::Table)),
                                            trimmedEquals(Penduduk::KTP)),
                                   trimmedEqualsParams(nik));
        for (const auto& r : rows) {
            // The stored file name stays inside the stored folder, or it is no photo.
            const QString path = photofolder::storedFile(db::asText(r[0]), db::asText(r[1]));
            if (path.isEmpty() || !Image1->load(path)) {
                l_gambar = QStringLiteral("RUSAK1");
                l_photo.clear();
                return;
            }
            l_gambar = QStringLiteral("ADA");
            l_photo = path;
        }
    } catch (const std::exception&) {
        l_gambar = QStringLiteral("RUSAK1");
        l_photo.clear();
    }
}

// A choice that cannot be stored is told; the box keeps it for the blank printed now.
void frm_formatktp::Check1_Click() {
    try {
        auto d = openIfThere(dbfile::Setting);
        d->update(QString::fromUtf8(Setingan::Table), {},
                  {{Setingan::RTRWdiBlanko, Check1->isChecked() ? 1 : 0}});
    } catch (const std::exception& e) {
        if (!ui::reportIfDamaged(e))
            ui::msgBox(db::failureText(QStringLiteral("Pilihan Ketua RT, RW tidak tersimpan untuk pemakaian berikutnya:\n"), e),
                       ui::Critical | ui::OKOnly, QStringLiteral("PERINGATAN"));
    }
}

void frm_formatktp::Combo2_Change() {
    // The index of the typed or chosen position; a text that is no entry selects nothing.
    int index = Combo2->findText(Combo2->currentText(), Qt::MatchExactly);
    if (index < 0) {
        Combo1->setCurrentIndex(-1);
        Combo3->setCurrentIndex(-1);
        return;
    }
    if (index < Combo1->count()) Combo1->setCurrentIndex(index);
    if (index < Combo3->count()) Combo3->setCurrentIndex(index);
}

void frm_formatktp::Command2_Click() {
    kind = QStringLiteral("A");
    Proses();
}
void frm_formatktp::Command3_Click() {
    kind = QStringLiteral("B");
    Proses();
}
void frm_formatktp::Command4_Click() {
    kind = QStringLiteral("C");
    Proses();
}

// The signer's four fields in one write; one that cannot be made is told (the blank itself takes
// the signer from the boxes, and is made all the same).
void frm_formatktp::keRja() {
    const bool head = Combo2->currentText() == QString::fromUtf8(kPositions[0]);
    try {
        auto d = openIfThere(dbfile::Keterangan);
        d->update(QString::fromUtf8(OfficeAddressList::Table), {},
                  {{5, Combo1->currentText()},
                   {71, Combo3->currentText()},
                   {29, head ? QString() : QStringLiteral("an")},
                   {30, head ? QString() : Combo2->currentText()}});
    } catch (const std::exception& e) {
        if (!ui::reportIfDamaged(e))
            ui::msgBox(db::failureText(QStringLiteral("Penanggung jawab tidak tersimpan di data surat:\n"), e),
                       ui::Critical | ui::OKOnly, QStringLiteral("PERINGATAN"));
    }
}

void frm_formatktp::Timer1_Timer() {
    if (!isVisible()) show();
}

void frm_formatktp::Timer5_Timer() {
    if (captionText.isEmpty()) return;
    captionText = captionText.mid(1) + captionText.left(1);
    setCaption(captionText);
}

void frm_formatktp::Form_Unload(int&) { ui::endProgram(); }

void frm_formatktp::keyPressEvent(QKeyEvent* event) {
    // Escape closes the dialog as its close box does (an open list takes it first).
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        close();
        return;
    }
    ui::Form::keyPressEvent(event);
}

}  // namespace blangkoktp
