/*
 * Shows which workbook header lands in which register field and, on the button, runs the import
 * and ends the program. setSource has to name the workbook and sheet before the form is activated,
 * because activation reads the header row and the click reads the whole sheet from them. The boxes
 * are for display: the import follows columns(), not their text.
 */
#include "tools/convert/frm_pilihan1.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "common/Layouts.h"
#include "common/Numbering.h"
#include "common/Tunggu_Sebentar.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/Forms.h"
#include "tools/convert/FRM_DEPAN.h"
#include "tools/convert/Konversi.h"

namespace convert {
namespace {

// Rows of the left column: "No.Induk Desa" to "Kode Pos"; the rest on the right.
constexpr int kLeftRows = 22;

// Opens the register anew on each call. Errors are thrown to the caller, which has to catch them.
db::DatabasePtr openPenduduk() {
    return db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Penduduk)));
}

// The register number's width; nullopt when the settings cannot be read.
std::optional<long long> registerWidth() {
    try {
        db::DatabasePtr setting = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Setting)));
        return numbering::registerWidth(*setting);
    } catch (const std::exception&) {
        // Without a width importRows leaves the register numbers as the sheet has them, so
        // unreadable settings do not stop the import.
        return std::nullopt;
    }
}

}  // namespace

frm_pilihan1::frm_pilihan1() {
    setObjectName(QStringLiteral("frm_pilihan1"));
    setCaption(QStringLiteral("Minimal Data yang harus ada"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto* grid = new QGridLayout(this);
    grid->setVerticalSpacing(2);
    const std::vector<Column>& map = columns();
    for (int i = 0; i < int(map.size()); ++i) {
        auto* label = new QLabel(QString::fromUtf8(map[i].label), this);
        auto* box = new QComboBox(this);
        box->setObjectName(QStringLiteral("Combo%1").arg(i + 1));
        box->setEditable(true);
        ui::notStored(box);   // the workbook column that fills the field
        // Disabled, since the mapping is fixed and nothing reads an edited text back.
        box->setEnabled(false);
        box->setMinimumWidth(180);
        label->setBuddy(box);
        const bool left = i < kLeftRows;
        // Entry 21 is the last on the left, at row 21, and entry 22 starts the right side at row
        // 0.
        const int row = left ? i : i - kLeftRows;
        grid->addWidget(label, row, left ? 0 : 2);
        grid->addWidget(box, row, left ? 1 : 3);
        Labels.push_back(label);
        Combo.push_back(box);
    }
    Command1 = new QPushButton(QStringLiteral("Mulai Memasukan ke data Rukama"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setMinimumHeight(48);
    // The right side holds 37 - 22 = 15 entries in rows 0 to 14, which leaves rows 19 to 21 free
    // for the button.
    grid->addWidget(Command1, kLeftRows - 3, 2, 3, 2);
    grid->setColumnMinimumWidth(1, 200);
    adjustSize();
    // Fixed before the centring below, which needs the final size.
    setFixedSize(sizeHint());
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

frm_pilihan1::~frm_pilihan1() = default;

void frm_pilihan1::setSource(const QString& file, const QString& sheet) {
    file_ = file;
    sheet_ = sheet.trimmed();
}

void frm_pilihan1::Form_Activate() {
    for (QComboBox* box : Combo) box->setEditText(QString());
    const SheetData header = readSheet(file_, sheet_, true);
    if (!header.error.isEmpty()) {
        // The workbook went away or changed since it was chosen: nothing to map.
        ui::msgBox(header.error, ui::Critical);
        unload();
        return;
    }
    const std::vector<QVariant> row1 = header.rows.empty() ? std::vector<QVariant>() : header.rows.front();
    const std::vector<Column>& map = columns();
    for (size_t i = 0; i < map.size(); ++i) {
        // Layout columns count from 1 and the row from 0. A header row that ends early leaves the
        // remaining boxes blank.
        const int at = map[i].column - 1;
        Combo[i]->setEditText(at < int(row1.size()) ? cellText(row1[size_t(at)]) : QString());
    }
}

void frm_pilihan1::Form_Unload(int&) {
    try {
        // An error in clearing the list is swallowed, so it cannot keep the form from closing, and
        // FRM_DEPAN is still brought forward.
        clearHeaderList(*openPenduduk());
    } catch (const std::exception&) {
    }
    if (FRM_DEPAN* front = forms::find<FRM_DEPAN>()) front->activate();
}

void frm_pilihan1::Command1_Click() {
    // The sheet is read and judged whole before the register is locked for the writing.
    const SheetData data = readSheet(file_, sheet_);
    // Values go in by column position: headers that name other data than the layout's are
    // said before anything is written, and the clerk chooses.
    if (data.error.isEmpty()) {
        // A sheet that could not be read skips this question: importRows passes its error on as
        // the failure, and the report shows it. Any answer but Yes returns with the form still
        // open and the register untouched.
        const QStringList differ = headerMismatches(data);
        if (!differ.isEmpty() &&
            ui::msgBox(QStringLiteral("Judul kolom berikut tidak sesuai dengan susunan data yang "
                                      "diharapkan:\n") +
                           differ.join(u'\n') +
                           QStringLiteral("\n\nData dimasukkan menurut letak kolomnya. Tetap "
                                          "dilanjutkan?"),
                       ui::YesNo | ui::Exclamation, caption()) != ui::Answer::Yes)
            return;
    }
    Tunggu_Sebentar* wait = forms::get<Tunggu_Sebentar>();
    wait->show();
    // Painted at once, because the import runs in this same handler and the event loop gets no
    // turn until it is done.
    wait->repaint();

    Outcome outcome;
    try {
        db::DatabasePtr penduduk = openPenduduk();
        outcome = importRows(*penduduk, data, registerWidth());
    } catch (const db::Error& e) {
        // Reached when the register cannot be opened. mayBeAdded stays false, so the report adds
        // that nothing was stored.
        outcome.failure = e.message();
    }
    forms::unload<Tunggu_Sebentar>();

    int icon = ui::Information;
    // A failure outranks refused or noted rows, and the plain information icon is left for an
    // import without either.
    if (!outcome.failure.isEmpty()) icon = ui::Critical;
    else if (!outcome.refused.empty() || !outcome.notes.empty()) icon = ui::Exclamation;
    ui::msgBox(report(outcome), ui::OK | icon, caption());
    // The program ends after a failure too, so another attempt means starting the converter again.
    ui::endProgram();
}

}  // namespace convert
