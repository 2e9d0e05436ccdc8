#include "books/Frm_IsiPerk.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "books/Books.h"
#include "books/Frm_cariperk.h"
#include "common/LayoutsBooks.h"
#include "platform/text/Money.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Timer.h"

namespace {
const QString kTaken = QStringLiteral("Maaf, perkiraan telah ada.") + QLatin1Char('\n') +
                       QStringLiteral("Silahkan ulangi lagi ");

// An amount box: empty is 0; a text the amount reader refuses gives no value.
std::optional<books::Money> amountOf(const QString& typed, bool allowSign) {
    if (typed.trimmed().isEmpty()) return books::Money(0);
    const auto m = text::readAmount(typed, allowSign);
    if (!m) return std::nullopt;
    return m->units();
}
}  // namespace

Frm_IsiPerk::Frm_IsiPerk() {
    setObjectName(QStringLiteral("Frm_IsiPerk"));
    setCaption(QStringLiteral("Isi Perkiraan baru"));
    ui::FormBuilder make(this);
    Label1 = make.label("Label1", QStringLiteral("Isi Perkiraan Baru"));
    QFont f = Label1->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    Label1->setFont(f);
    const db::TableLayout& accounts = layouts::perkiraan();
    txt_nomor = make.line("txt_nomor", accounts, Perkiraan::Nomor, QStringLiteral("Isikan Nomor Perkiraan"));
    Command1 = make.button("Command1", QStringLiteral("Lihat Perk"));
    TXT_NAMA = make.line("TXT_NAMA", accounts, Perkiraan::Nama,
                         QStringLiteral("Isikan Nama Perkiraan / Uraian"));
    txt_saldo = make.line("txt_saldo", accounts, Perkiraan::SaldoAwal,
                          QStringLiteral("Isikan besarnya saldo realisasi"));
    txt_saldo->setText(QStringLiteral("0"));
    txt_alokasi = ui::notStored(make.combo("txt_alokasi"));   // the balance's side, kept as its sign
    txt_alokasi->setToolTip(QStringLiteral("Tentukan alokasi Debet/Kredit Saldo "));
    ui::setComboItems(txt_alokasi, {QStringLiteral("Debet"), QStringLiteral("Kredit")});
    txt_laporan = ui::notStored(make.combo("txt_laporan"));   // the category, kept as its place
    txt_laporan->setToolTip(QStringLiteral("Pilih jenis Kategori Anggaran"));
    txt_rencana = make.line("txt_rencana", accounts, Perkiraan::Rencana,
                            QStringLiteral("Isikan nilai perencanaan tapi jangan dikasih tanda baca"));
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Command3 = make.button("Command3", QStringLiteral("Kembali"));
    Batal = make.button("Batal", QStringLiteral("Hapus Perk"));
    Simpan = make.button("Simpan", QStringLiteral("Simpan Perk"));
    Timer1 = new ui::Timer(this, [this] { Timer1_Timer(); }, 150);

    auto* top = new QVBoxLayout(this);
    top->addWidget(Label1, 0, Qt::AlignHCenter);
    auto* g = new QGridLayout;
    int r = 0;
    g->addWidget(make.caption(QStringLiteral("Nomor Perkiraan")), r, 0);
    g->addWidget(txt_nomor, r, 1);
    g->addWidget(Command1, r++, 2);
    g->addWidget(make.caption(QStringLiteral("Nama Perkiraan")), r, 0);
    g->addWidget(TXT_NAMA, r++, 1, 1, 2);
    g->addWidget(make.caption(QStringLiteral("Saldo Perkiraan")), r, 0);
    g->addWidget(txt_saldo, r++, 1);
    g->addWidget(make.caption(QStringLiteral("Alokasi Debet/Kredit")), r, 0);
    g->addWidget(txt_alokasi, r++, 1);
    g->addWidget(make.caption(QStringLiteral("Alokasi Laporan Perk")), r, 0);
    g->addWidget(txt_laporan, r++, 1, 1, 2);
    g->addWidget(make.caption(QStringLiteral("Rencana Anggaran")), r, 0);
    g->addWidget(txt_rencana, r++, 1);
    g->setColumnStretch(1, 1);
    top->addLayout(g);
    auto* buttons = new QHBoxLayout(Frame1);
    buttons->addWidget(Command3);
    buttons->addWidget(Batal);
    buttons->addWidget(Simpan);
    top->addWidget(Frame1);
    resize(520, 300);
    // Tab walks the boxes the clerk fills, top to bottom, then the buttons under them. "Lihat
    // Perk" beside the number comes last: a name typed after Tab from the number reaches the
    // name box (it would be lost on the button, and its space would press it).
    setEntryOrder({txt_nomor, TXT_NAMA, txt_saldo, txt_alokasi, txt_laporan, txt_rencana, Command3, Batal, Simpan,
                   Command1});

    connect(Command1, &QPushButton::clicked, this, [] { forms::get<Frm_cariperk>()->show(); });
    connect(Command3, &QPushButton::clicked, this, [this] { unload(); });
    connect(Simpan, &QPushButton::clicked, this, [this] { Simpan_Click(); });
    connect(Batal, &QPushButton::clicked, this, [this] { Batal_Click(); });

    ui::KeyHandlers::of(txt_nomor)
        ->onKeyPress([this](QChar& ch) {
            Simpan->setEnabled(false);
            if (ch != QLatin1Char('\r')) return;
            if (numberTaken()) ui::msgBox(kTaken, ui::OKOnly);
            else TXT_NAMA->setFocus();
        })
        ->onKeyUp([this](int& key, int) {
            if (key == Qt::Key_Escape) unload();
            else if (key == Qt::Key_Space) forms::get<Frm_cariperk>()->show();
        });
    ui::KeyHandlers::of(TXT_NAMA)->onKeyPress([this](QChar& ch) {
        if (ch == QLatin1Char('\r')) txt_saldo->setFocus();
    });
    ui::KeyHandlers::of(txt_saldo)->onKeyPress([this](QChar& ch) {
        if (ch != QLatin1Char('\r')) return;
        Simpan->setEnabled(true);
        const auto m = amountOf(txt_saldo->text(), true);
        if (m && *m == 0) {
            Batal->setEnabled(true);
            Simpan->setFocus();
        } else {
            txt_alokasi->setFocus();
            sideAsked();
        }
    });
    // Reached by Tab as well, the side is asked afresh (watched in eventFilter).
    txt_alokasi->installEventFilter(this);
    // Only D and K can be typed into the side; any other key empties it.
    ui::KeyHandlers::of(txt_alokasi)->onKeyUp([this](int& key, int) {
        if (key == Qt::Key_D || key == Qt::Key_K) {
            ui::setComboText(txt_alokasi, key == Qt::Key_D ? QStringLiteral("Debet") : QStringLiteral("Kredit"));
            Simpan->setEnabled(true);
            Batal->setEnabled(true);
            txt_laporan->setFocus();
        } else if (key != Qt::Key_Up && key != Qt::Key_Down) {
            ui::setListIndex(txt_alokasi, -1);
            txt_alokasi->setEditText(QString());
        }
    });
    ui::onComboClick(txt_alokasi, [this] {
        Simpan->setEnabled(true);
        Batal->setEnabled(true);
        txt_laporan->setFocus();
    });
}

Frm_IsiPerk::~Frm_IsiPerk() = default;

// The side of every account is the clerk's: reached from the keyboard (Enter in the balance box,
// Tab, Shift+Tab), the side box is emptied of what it showed, the "Debet" a save leaves there
// included, so it is typed (D or K) or chosen each time. A click into it keeps its text.
void Frm_IsiPerk::sideAsked() { ui::clearCombo(txt_alokasi); }

bool Frm_IsiPerk::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txt_alokasi && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
        if (why == Qt::TabFocusReason || why == Qt::BacktabFocusReason) sideAsked();
    }
    return ui::Form::eventFilter(watched, event);
}

db::DatabasePtr Frm_IsiPerk::books() {
    if (!books_) books_ = books::openBooks();
    return books_;
}

void Frm_IsiPerk::setJournalMode() {
    Frame1->setTitle(QStringLiteral("JOURNAL"));
    Batal->setEnabled(false);
    Command1->setEnabled(false);
}

bool Frm_IsiPerk::journalMode() const { return Frame1->title() == QLatin1String("JOURNAL"); }

void Frm_IsiPerk::Form_Activate() {
    Simpan->setEnabled(false);
    Batal->setEnabled(false);
    // The categories afresh; the one chosen for the account being entered stays (the clerk comes
    // back from the account search, for one).
    try {
        ui::refillCombo(txt_laporan, ui::listEntries(*books(), {QString::fromUtf8(SetAlokasi::Table), SetAlokasi::SetLap}));
    } catch (const std::exception& e) {
        ui::msgBox(QStringLiteral("Kategori laporan tidak dapat dibaca:\n") + QString::fromUtf8(e.what()),
                   ui::OKOnly | ui::Exclamation, QStringLiteral("PERINGATAN"));
    }
}

void Frm_IsiPerk::Timer1_Timer() {
    Simpan->setEnabled(!txt_nomor->text().isEmpty() && !TXT_NAMA->text().isEmpty() &&
                       !txt_saldo->text().isEmpty() && !txt_alokasi->currentText().isEmpty() &&
                       !txt_laporan->currentText().isEmpty());
    Batal->setEnabled(!txt_nomor->text().isEmpty());
}

bool Frm_IsiPerk::numberTaken() {
    try {
        return books::accountExists(*books(), txt_nomor->text());
    } catch (const std::exception& e) {
        ui::msgBox(QString::fromUtf8(e.what()), ui::OKOnly | ui::Critical, QStringLiteral("PERINGATAN"));
        return true;
    }
}

void Frm_IsiPerk::Simpan_Click() {
    // The amounts must read as amounts; a refused one keeps everything typed.
    const auto saldo = amountOf(txt_saldo->text(), true);
    const auto rencana = amountOf(txt_rencana->text(), false);
    if (!saldo || !rencana) {
        const QString typed = !saldo ? txt_saldo->text() : txt_rencana->text();
        ui::msgBox(text::amountRefusedMessage(typed), ui::OKOnly | ui::Critical, QStringLiteral("PERINGATAN"));
        (!saldo ? txt_saldo : txt_rencana)->setFocus();
        return;
    }
    const bool debit = txt_alokasi->currentText().startsWith(QLatin1Char('D'), Qt::CaseInsensitive);
    std::vector<QVariant> v(Perkiraan::FieldCount, QVariant(0));
    v[29] = QVariant();
    v[30] = QVariant();
    v[Perkiraan::KategoriLaporan] = ui::listIndex(txt_laporan);
    v[Perkiraan::Nomor] = txt_nomor->text();
    v[Perkiraan::Nama] = TXT_NAMA->text();
    v[Perkiraan::SaldoAwal] = debit ? *saldo : -*saldo;
    v[Perkiraan::Rencana] = *rencana;
    // The number is looked up in the transaction that adds the account: another program may
    // have saved it since the clerk's Enter found it free.
    std::optional<books::Account> holder;
    try {
        holder = books::addAccount(*books(), v);
    } catch (const std::exception& e) {
        ui::msgBox(db::failureText(QStringLiteral("Perkiraan tidak tersimpan:\n"), e),
                   ui::OKOnly | ui::Critical, QStringLiteral("PERINGATAN"));
        return;
    }
    if (holder) {
        // Nothing written: what was typed stays (the journal mode too), the number selected
        // for another one.
        ui::msgBox(kTaken + QLatin1Char('\n') +
                       QStringLiteral("Nomor perkiraan %1 sudah dipakai oleh perkiraan %2.").arg(holder->nomor, holder->nama),
                   ui::OKOnly);
        txt_nomor->setFocus();
        txt_nomor->selectAll();
        return;
    }
    txt_nomor->setFocus();
    txt_nomor->clear();
    TXT_NAMA->clear();
    txt_saldo->clear();
    {
        const QSignalBlocker block(txt_alokasi);   // not the user's choice: no click
        txt_alokasi->setCurrentIndex(0);
    }
    if (journalMode()) unload();
}

void Frm_IsiPerk::Batal_Click() {
    const QString n = txt_nomor->text();
    if (ui::msgBox(QStringLiteral("Yakinkah Perkiraan ") + n + QLatin1Char(' ') + TXT_NAMA->text() +
                       QStringLiteral(" dihapus?"),
                   ui::YesNo | ui::Exclamation, QStringLiteral("Pesan Hapus ") + n) != ui::Answer::Yes)
        return;
    try {
        books()->remove(QString::fromUtf8(Perkiraan::Table), db::Criteria::eq(Perkiraan::Nomor, n));
    } catch (const std::exception& e) {
        ui::msgBox(db::failureText(QStringLiteral("Perkiraan tidak terhapus:\n"), e),
                   ui::OKOnly | ui::Critical, QStringLiteral("PERINGATAN"));
    }
}
