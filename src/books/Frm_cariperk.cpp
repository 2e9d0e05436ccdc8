#include "books/Frm_cariperk.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "books/Books.h"
#include "books/isi_jornal.h"
#include "common/ExcelTemplate.h"
#include "common/LayoutsBooks.h"
#include "platform/db/StatementReader.h"
#include "platform/office/Workbook.h"
#include "platform/text/Money.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Combo.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Timer.h"
#include "shell/Frm_Pasword.h"
#include "shell/Menu_Utama.h"

namespace {

QVariant amountCell(const QString& typed, bool allowSign) {
    if (typed.trimmed().isEmpty()) return 0;
    const auto m = text::readAmount(typed, allowSign);
    if (!m) throw db::Error(text::amountRefusedMessage(typed));
    return m->units();
}

}  // namespace

Frm_cariperk::Frm_cariperk() {
    setObjectName(QStringLiteral("Frm_cariperk"));
    setCaption(QStringLiteral("Cari Perkiraan"));
    ui::FormBuilder make(this);
    Combo1 = make.combo("Combo1", ui::ComboStyle::DropdownList);
    Combo1->setMinimumContentsLength(16);
    Txt_cari = ui::notStored(make.line("Txt_cari"));   // the text sought
    DBGrid1 = new ui::BoundGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    QPalette pal = DBGrid1->palette();
    pal.setColor(QPalette::Base, QColor(255, 255, 192));
    DBGrid1->setPalette(pal);
    Command1 = make.button("Command1", QStringLiteral("Pembetulan"));
    Command3 = make.button("Command3", QStringLiteral("Cetak"));
    keluar = make.button("keluar", QStringLiteral("Keluar"));
    l_index = make.label("l_index");
    l_index->hide();
    l_isho = make.label("l_isho");
    l_isho->hide();
    Timer1 = new ui::Timer(this, [this] { Timer1_Timer(); }, 150);

    auto* top = new QVBoxLayout(this);
    auto* search = new QHBoxLayout;
    search->addWidget(make.caption(QStringLiteral("Obyek Pemilihan")));
    search->addWidget(Combo1);
    search->addWidget(make.caption(QStringLiteral("Kata Yang dicari")));
    search->addWidget(Txt_cari, 1);
    top->addLayout(search);
    top->addWidget(DBGrid1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command3);
    buttons->addStretch(1);
    buttons->addWidget(keluar);
    top->addLayout(buttons);
    resize(720, 480);

    ui::onComboClick(Combo1, [this] { Txt_cari->setFocus(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(keluar, &QPushButton::clicked, this, [this] { unload(); });
    connect(DBGrid1, &ui::BoundGrid::writeFailed, this, [](const QString& why) {
        ui::msgBox(why, ui::OKOnly | ui::Critical, QStringLiteral("PERINGATAN"));
    });
    ui::KeyHandlers::of(Txt_cari)->onKeyUp([this](int& key, int) { Txt_cari_KeyUp(key); });
    // A key that types a character hands the account over in the journal mode.
    ui::KeyHandlers::of(DBGrid1)->onKeyPress([this](QChar& ch) {
        if (!journalMode()) return;
        ch = QChar();
        ISIperK();
    });
}

Frm_cariperk::~Frm_cariperk() = default;

db::DatabasePtr Frm_cariperk::books() {
    if (!books_) books_ = books::openBooks();
    return books_;
}

void Frm_cariperk::Form_Load() {
    const auto money = [](const QVariant& v) { return books::plainAmount(v.toLongLong()); };
    std::vector<ui::GridColumn> c = {
        {Perkiraan::Nomor, QStringLiteral("Nomor Perkiraan"), ui::widthForChars(14)},
        {Perkiraan::Nama, QStringLiteral("Nama Perkiraan"), ui::widthForChars(34)},
        {Perkiraan::Rencana, QStringLiteral("Rencana"), ui::widthForChars(14), money},
        {Perkiraan::SaldoAwal, QStringLiteral("Saldo Awal"), ui::widthForChars(14), money},
    };
    c[0].locked = c[1].locked = true;
    c[2].parse = [](const QString& t) { return amountCell(t, false); };
    c[3].parse = [](const QString& t) { return amountCell(t, true); };
    try {
        DBGrid1->bindTable(books(), QString::fromUtf8(Perkiraan::Table), std::move(c));
    } catch (const std::exception& e) {
        if (!ui::reportIfDamaged(e))
            ui::msgBox(QString::fromUtf8(e.what()), ui::OKOnly | ui::Critical, QStringLiteral("PERINGATAN"));
    }
}

void Frm_cariperk::Form_Activate() {
    Combo1->setFocus();
    // "Nama Perkiraan" when the search comes up; a field chosen since stays when the clerk
    // comes back, and the keys go to the search box as after a choice.
    if (Combo1->count() > 0 && Combo1->currentIndex() >= 0) {
        Txt_cari->setFocus();
        return;
    }
    ui::setComboItems(Combo1, {QStringLiteral("Nama Perkiraan"), QStringLiteral("Nomor Perkiraan")});
    ui::setListIndex(Combo1, 0);
}

void Frm_cariperk::Form_Unload(int&) {
    Timer1->setEnabled(false);
    if (!journalMode()) return;
    if (Menu_Utama* m = forms::find<Menu_Utama>()) m->setFormState(ui::WindowState::Minimized);
    if (isi_jornal* j = forms::find<isi_jornal>()) {
        j->setEnabled(true);
        j->show();
        j->activate();
    }
}

bool Frm_cariperk::journalMode() const { return l_index->text() == QLatin1String("JORNAL"); }
bool Frm_cariperk::correcting() const { return DBGrid1->isEditable(); }

QString Frm_cariperk::currentNomor() const {
    return DBGrid1->currentRowIndex() < 0 ? QString() : db::asText(DBGrid1->currentValue(Perkiraan::Nomor));
}

void Frm_cariperk::Txt_cari_KeyUp(int key) {
    if (key == Qt::Key_Escape) {
        unload();
        return;
    }
    const QString typed = Txt_cari->text().trimmed();
    const QString wanted = typed.toUpper();
    const int n = int(typed.size());
    const bool byNumber = ui::listIndex(Combo1) == 1;
    const int field = byNumber ? Perkiraan::Nomor : Perkiraan::Nama;
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // The rows whose key begins with the typed text (in capitals), in table order, found in one
    // pass before any question is asked (no statement stays open behind a message box); without
    // Enter the first is enough. A key in plain ASCII is compared where the engine holds it.
    struct Match {
        qint64 row;
        QString key;
    };
    std::vector<Match> matches;
    bool ascii = true;
    for (const QChar c : typed) ascii = ascii && c.unicode() < 0x80;
    try {
        db::StatementReader keys(*books(), QStringLiteral("SELECT %1 FROM \"Perkiraan\" ORDER BY rowid")
                                               .arg(db::quotedName(layouts::perkiraan().at(field).name)));
        for (qint64 i = 0; keys.next(); ++i) {
            const QByteArrayView b = keys.bytes(0);
            bool plain = ascii && keys.hasBytes(0);
            for (qsizetype j = 0; plain && j < std::min<qsizetype>(n, b.size()); ++j) plain = uchar(b[j]) < 0x80;
            if (plain) {
                if (b.size() < n) continue;
                bool same = true;
                for (qsizetype j = 0; same && j < n; ++j) {
                    const char c = b[j] >= 'a' && b[j] <= 'z' ? char(b[j] - 'a' + 'A') : b[j];
                    same = c == wanted[j].unicode();
                }
                if (!same) continue;
                matches.push_back({i, wanted});
            } else {
                const QString k = db::asText(keys.value(0)).left(n).toUpper();
                if (k != wanted) continue;
                matches.push_back({i, k});
            }
            if (!enter) break;
        }
    } catch (const std::exception& e) {
        // A search that could not read the accounts found nothing: it is told (a damaged file,
        // or one another program holds, in the office's words), never shown as no match, and
        // the list stays where it was.
        if (!ui::reportIfDamaged(e))
            ui::msgBox(QStringLiteral("Perkiraan tidak dapat dicari:\n") + QString::fromUtf8(e.what()),
                       ui::OKOnly | ui::Critical, QStringLiteral("PERINGATAN"));
        return;
    }
    for (const Match& m : matches) {
        DBGrid1->setCurrentRowIndex(m.row);
        if (!enter) return;
        const QString q = (byNumber ? QStringLiteral("Ingin lihat yang nomor Perkiraan depannya ")
                                    : QStringLiteral("Ingin lihat yang nama Perkiraan depannya ")) +
                          m.key + QLatin1Char('\n') + QStringLiteral(" pada data berikutnya");
        if (ui::msgBox(q, ui::YesNo | ui::Information, QStringLiteral("Pertanyaan")) != ui::Answer::Yes) return;
    }
    DBGrid1->setCurrentRowIndex(-1);
}

void Frm_cariperk::Command1_Click() {
    auto* gate = forms::get<Frm_Pasword>();
    gate->show();
    gate->l_index->setText(QStringLiteral("editperk"));
}

void Frm_cariperk::edok() {
    if (DBGrid1->currentRowIndex() < 0) return;
    l_isho->setText(currentNomor());
    DBGrid1->setEditable(true);
}

void Frm_cariperk::Timer1_Timer() {
    const bool none = DBGrid1->currentRowIndex() < 0;
    if (none || currentNomor() != l_isho->text()) {
        if (DBGrid1->isEditable()) DBGrid1->setEditable(false);
    }
    if (!none) l_isho->setText(currentNomor());
}

void Frm_cariperk::ISIperK() {
    if (!journalMode() || DBGrid1->currentRowIndex() < 0) return;
    Timer1->setEnabled(false);
    const QString nomor = currentNomor();
    isi_jornal* j = forms::find<isi_jornal>();
    if (j) {
        j->setEnabled(true);
        j->txt_perk->setText(nomor);
        j->Proses();
    }
    unload();
    if (j) j->txt_uraian->setFocus();
}

void Frm_cariperk::Command3_Click() {
    common::LapExcel lap = common::lap_template();
    office::Sheet* s = lap.sheet();
    lap.write(1, 1, QStringLiteral("DAFTAR KODE PERKIRAAN"));
    lap.fontSize(1, 1, 20);
    lap.merge(1, 1, 1, 4);
    lap.bold(1, 1);
    lap.centre(1, 1, 1, 4);
    const QStringList heads = {QStringLiteral("NO. PERK"), QStringLiteral("NAMA PERKIRAAN"),
                               QStringLiteral("SALDO AWAL"), QStringLiteral("RENCANA ANGGARAN")};
    for (int c = 0; c < 4; ++c) {
        lap.write(3, c + 1, heads[c]);
        lap.bold(3, c + 1);
    }
    lap.centre(3, 1, 3, 4);
    lap.allBorders(3, 1, 3, 4);
    if (s) {
        s->setWrapText(office::Range(3, 1, 3, 4));
        s->setVerticalAlignment(office::Range(3, 1, 3, 4), office::VAlign::Center);
        s->setColumnWidth(1, 12);
        s->setColumnWidth(2, 45);
        s->setColumnWidth(3, 15);
        s->setColumnWidth(4, 15);
    }
    int row = 4;
    try {
        for (const db::Row& r : books()->select(QString::fromUtf8(Perkiraan::Table))) {
            lap.allBorders(row, 1, row, 4);
            lap.write(row, 1, db::asText(r[Perkiraan::Nomor]));
            lap.write(row, 2, db::asText(r[Perkiraan::Nama]));
            // The amounts in rupiah, as numbers.
            lap.write(row, 3, double(r[Perkiraan::SaldoAwal].toLongLong()) / books::kRupiah);
            lap.write(row, 4, double(r[Perkiraan::Rencana].toLongLong()) / books::kRupiah);
            ++row;
        }
    } catch (const std::exception& e) {
        // A list cut short at an unreadable row would print as the whole chart: none is made.
        if (!ui::reportIfDamaged(e))
            ui::msgBox(QStringLiteral("Daftar kode perkiraan tidak dapat dibuat:\n") + QString::fromUtf8(e.what()),
                       ui::OKOnly | ui::Critical, QStringLiteral("Cetak"));
        return;
    }
    DBGrid1->setCurrentRowIndex(-1);
    const common::Tampil t = common::lap_tampil(lap);
    if (t == common::Tampil::NotOpened) common::tellNotOpened(lap.writtenPath(), QStringLiteral("Cetak"));
}
