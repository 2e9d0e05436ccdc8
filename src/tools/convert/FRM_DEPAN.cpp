#include "tools/convert/FRM_DEPAN.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "common/ExcelTemplate.h"
#include "common/Layouts.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/FileLists.h"
#include "platform/ui/Forms.h"
#include "tools/convert/Konversi.h"
#include "tools/convert/frm_pilihan1.h"

namespace convert {

FRM_DEPAN::FRM_DEPAN() {
    setObjectName(QStringLiteral("FRM_DEPAN"));
    setCaption(QStringLiteral("Konventer Rukama"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    Label1 = new QLabel(QStringLiteral("PILIH FILE EXCEL YANG AKAN DIAMBIL DATANYA"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont bold = Label1->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    Label1->setFont(bold);
    Label1->setAlignment(Qt::AlignCenter);
    QPalette red = Label1->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label1->setPalette(red);

    Drive1 = new ui::DriveList(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Dir1 = new ui::FolderList(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    File1 = new ui::FileList(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setPattern(QString::fromLatin1(Pattern));

    auto* sheetLabel = new QLabel(QStringLiteral("Nama Sheets"), this);
    Text1 = ui::notStored(new QLineEdit(QStringLiteral("Penduduk"), this));   // the sheet read
    Text1->setObjectName(QStringLiteral("Text1"));
    Command2 = new QPushButton(QStringLiteral("Blanko Excel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setToolTip(QStringLiteral("Susunan File Excel yang dijadikan patokan"));
    Command1 = new QPushButton(QStringLiteral("Proses"), this);
    Command1->setObjectName(QStringLiteral("Command1"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0, 1, 2);
    grid->addWidget(Drive1, 1, 0);
    grid->addWidget(Dir1, 2, 0, 4, 1);
    grid->addWidget(File1, 1, 1, 2, 1);
    grid->addWidget(sheetLabel, 3, 1, Qt::AlignBottom);
    grid->addWidget(Text1, 4, 1);
    grid->setRowStretch(2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    grid->addLayout(buttons, 5, 1);
    setFixedSize(560, 360);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    ui::linkLists(Drive1, Dir1, File1, sys::programDir());
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

FRM_DEPAN::~FRM_DEPAN() = default;

QString FRM_DEPAN::chosenFile() const {
    const QString name = File1->fileName();
    return name.isEmpty() ? QString() : ui::joinPath(Dir1->path(), name);
}

void FRM_DEPAN::Form_Activate() {
    File1->setPattern(QString::fromLatin1(Pattern));
    File1->setPath(Dir1->path());
    File1->refresh();
}

void FRM_DEPAN::Form_Unload(int&) { ui::endProgram(); }

void FRM_DEPAN::Command1_Click() {
    if (File1->fileName().isEmpty()) {
        ui::msgBox(QStringLiteral("Pilih File Excel"), ui::Critical);
        return;
    }
    if (Text1->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Isikan Dulu nama Sheet / lembar kerja dari file '") +
                       File1->fileName().toUpper() + QLatin1Char('\''),
                   ui::OK);
        Text1->setFocus();
        return;
    }
    proses();
}

void FRM_DEPAN::Command2_Click() {
    const QString templ = QStringLiteral("Convertxls.dll");
    if (!sys::fileExists(templ)) {
        ui::msgBox(QStringLiteral("Blanko Excel ") + templ +
                       QStringLiteral(" tidak ada pada folder program"),
                   ui::Critical);
        return;
    }
    common::LapExcel lap = common::lap_template(templ, QStringLiteral("ConExcel"),
                                                common::OpenMode::NewFromCopy,
                                                QStringLiteral("Penduduk"));
    switch (common::lap_tampil(lap)) {
    case common::Tampil::Opened:
        break;
    case common::Tampil::NotOpened:
        common::tellNotOpened(lap.writtenPath(), caption());
        break;
    case common::Tampil::NotWritten:
        if (lap.failureTold()) break;
        ui::msgBox(QStringLiteral("Blanko Excel tidak dapat dibuat"), ui::Critical);
        break;
    }
}

void FRM_DEPAN::proses() {
    // The work database, a copy of the empty resident database; a failed copy is passed over.
    if (!sys::fileExists(QStringLiteral("excel.cde"))) {
        try {
            db::Database::copyFile(sys::mapPath(QString::fromUtf8(dbfile::PendudukKosong)),
                                   sys::mapPath(QStringLiteral("ConExcel.mdb")));
        } catch (const std::exception&) {
        }
    }

    const QString file = chosenFile();
    const QString sheet = Text1->text().trimmed();
    const SheetData header = readSheet(file, sheet, true);
    if (!header.error.isEmpty()) {
        ui::msgBox(header.error, ui::Critical);
        return;
    }
    // The header list; nothing reads it back, so a failure to write it stops nothing.
    try {
        db::DatabasePtr penduduk = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Penduduk)));
        writeHeaderList(*penduduk, headerTexts(header), sys::now().toString(QStringLiteral("HHmmss")));
    } catch (const std::exception&) {
    }

    frm_pilihan1* f = forms::get<frm_pilihan1>();
    f->setSource(file, sheet);
    f->show();
}

}  // namespace convert
