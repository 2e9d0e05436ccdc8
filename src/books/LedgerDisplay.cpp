#include "books/LedgerDisplay.h"

#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "books/Books.h"
#include "books/Frm_cariperk.h"
#include "common/LayoutsBooks.h"
#include "platform/sys/Paths.h"
#include "platform/text/Dates.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keys.h"
#include "platform/ui/LabelFit.h"
#include "shell/Menu_Utama.h"

using books::Money;
namespace L = books::ledger;

namespace {

const LedgerMember kMembers[] = {
    {LedgerKind::DayBook, "Frm_Dispbkharian", "Display Buku Harian", Tranharian::Table, 0xC0FFC0,
     true, false, "LAPEM18h.sys", "Lapbkhr.xls", "bukuharian.pdf", true, 11895, 8280},
    {LedgerKind::General, "Frm_Dispbkbesar", "Display Buku Besar", Tranbesar::Table, 0xFFE0C0,
     false, true, "LAPEM18b.sys", "Lapbkbsr.xls", "bukubesar.pdf", true, 11910, 8130},
    {LedgerKind::Subsidiary, "Frm_Dispbkbantu", "Display Buku Bantu", Tranperk::Table, 0xFFE0C0,
     true, true, "LAPEM18c.sys", "lapbkbantu.xls", "bukupembantu.pdf", false, 11895, 8025},
};

int twipsToPixels(int twips, int dpi) { return (twips * dpi + 720) / 1440; }

QString plain(Money v) { return books::plainAmount(v); }

// The system's currency display of the grid: "Rp1.500", decimals only when there are any.
QString currency(const QVariant& v) {
    if (v.isNull()) return {};
    const Money m = v.toLongLong();
    const QString g = books::formatAmountDecimals(m < 0 ? -m : m);
    return (m < 0 ? QStringLiteral("-Rp") : QStringLiteral("Rp")) + g;
}

QString generalNumber(const QVariant& v) {
    if (v.isNull()) return {};
    return books::plainAmount(v.toLongLong());
}

QColor colourOf(unsigned rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

void paint(QWidget* w, unsigned rgb) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colourOf(rgb));
    p.setColor(QPalette::Button, colourOf(rgb));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QFont fontOf(const char* family, double size, bool bold = false) {
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(size);
    f.setBold(bold);
    return f;
}

QFont headingFace() { return fontOf("Bookman Old Style", 12); }

}  // namespace

const LedgerMember& ledgerMember(LedgerKind kind) {
    for (const LedgerMember& m : kMembers)
        if (m.kind == kind) return m;
    return kMembers[0];
}

LedgerDisplay::LedgerDisplay(LedgerKind kind)
    : member_(ledgerMember(kind)), shown_(QString::fromUtf8(member_.table)) {
    setObjectName(QString::fromLatin1(member_.systemName));
    setCaption(QString::fromUtf8(member_.caption));
    ui::FormBuilder make(this);
    lbl_kop1 = make.label("lbl_kop1", QStringLiteral("Kop 1"));
    Lbl_Kop2 = make.label("Lbl_Kop2", QStringLiteral("Kop 2"));
    // The heading lines hold region names of some thirty letters each: a long line wraps at word
    // breaks and, when the window has no room for the lines, steps down its face (writeHeader).
    for (QLabel* l : {lbl_kop1, Lbl_Kop2}) {
        l->setAlignment(Qt::AlignCenter);
        l->setFont(headingFace());
        l->setWordWrap(true);
    }
    keluar = make.button("keluar", QStringLiteral("Keluar"), QStringLiteral("Anda bisa menggunakan tombol Esc"));
    keluar->setFont(fontOf("Arial", 12, true));
    paint(keluar, 0xFFC0FF);
    Label3 = make.label("Label3", QStringLiteral("Nomor Perkiraan"));
    Label3->setFont(fontOf("Arial", 12));
    txt_perk = ui::notStored(make.line("txt_perk"));   // the account (or prefix) shown, no limit
    txt_perk->setFont(fontOf("Arial", 15.75));
    CAri = make.button("CAri", QStringLiteral("Cari Perk."), QStringLiteral("Anda bisa menggunakan tombol Space atau F3"));
    CAri->setFont(fontOf("MS Sans Serif", 9.75));
    paint(CAri, 0xFFFF00);
    lbl_disin = make.label("lbl_disin");
    lbl_disin->setFont(fontOf("Arial", 12));
    lbl_disin->setFrameShape(QFrame::Box);
    paint(lbl_disin, member_.disinColour);
    Command1 = make.button("Command1", QString());
    Command1->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    Command1->setToolTip(QStringLiteral("Lembar kerja"));
    C_ctk = make.button("C_ctk", QStringLiteral("Cetak"));
    C_ctk->setFont(fontOf("Arial", 12, true));
    paint(C_ctk, 0xC0C0FF);
    DBGrid1 = new ui::BoundGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));

    // Working labels, under the grid.
    auto* working = new QWidget(this);
    auto* wl = new QHBoxLayout(working);
    wl->setContentsMargins(0, 0, 0, 0);
    auto work = [&](const char* name, const char* caption) {
        QLabel* l = make.label(name, QString::fromLatin1(caption));
        wl->addWidget(l);
        return l;
    };
    lbl_nilai = work("lbl_nilai", "0");
    if (member_.kind != LedgerKind::DayBook) {
        lbl_dawal = work("lbl_dawal", "0");
        lbl_kawal = work("lbl_kawal", "0");
        for (int m = 1; m <= 12; ++m) {
            lbl_d[m - 1] = make.label(QStringLiteral("lbl_d%1").arg(m).toLatin1().constData(), QStringLiteral("0"));
            lbl_k[m - 1] = make.label(QStringLiteral("lbl_k%1").arg(m).toLatin1().constData(), QStringLiteral("0"));
            lbl_d[m - 1]->hide();
            lbl_k[m - 1]->hide();
        }
        tj_sd = work("tj_sd", "0");
        tj_sk = work("tj_sk", "0");
    }
    if (member_.kind == LedgerKind::Subsidiary) {
        lbl_djum = work("lbl_djum", "Label1");
        lbl_kjum = work("lbl_kjum", "Label1");
        l_ld = work("l_ld", "l_ld");
        L_lk = work("L_lk", "l_lk");
    }
    wl->addStretch(1);
    working->hide();   // the figures a build keeps; the grid and the sums row show them

    auto* top = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    auto* kop = new QVBoxLayout;
    kop->addWidget(lbl_kop1);
    kop->addWidget(Lbl_Kop2);
    head->addLayout(kop, 1);
    head->addWidget(keluar, 0, Qt::AlignTop);
    top->addLayout(head);
    auto* row = new QHBoxLayout;
    row->addWidget(Label3);
    row->addWidget(txt_perk, 1);
    row->addWidget(CAri);
    row->addWidget(lbl_disin, 2);
    row->addWidget(Command1);
    row->addWidget(C_ctk);
    top->addLayout(row);
    top->addWidget(DBGrid1, 1);
    if (member_.kind == LedgerKind::General) {
        Frame1 = new QFrame(this);
        Frame1->setObjectName(QStringLiteral("Frame1"));
        auto* sums = new QHBoxLayout(Frame1);
        lbl_ket1 = make.label("lbl_ket1", QStringLiteral("           J u m l a h"));
        lbl_ket1->setFont(fontOf("Arial", 12, true));
        sums->addWidget(lbl_ket1, 1);
        for (auto [slot, name] : {std::pair{&lbl_jd, "lbl_jd"}, {&lbl_jk, "lbl_jk"}, {&lbl_jt, "lbl_jt"}}) {
            *slot = make.label(name, QStringLiteral("0"));
            (*slot)->setFont(fontOf("Arial", 12, true));
            (*slot)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            (*slot)->setMinimumWidth(160);
            paint(*slot, 0xFF00FF);
            sums->addWidget(*slot);
        }
        top->addWidget(Frame1);
    }
    top->addWidget(working);
    // A fixed dialog-style window: no resizing, no buttons on its title bar (Keluar is its way
    // out), kept out of the taskbar; still modeless.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(twipsToPixels(member_.widthTwips, logicalDpiX()),
                 twipsToPixels(member_.heightTwips, logicalDpiY()));
    // Every window starts at its own place, the reopened one too: wherever the user moved the
    // window before, the next build shows it there again.
    if (member_.centred)
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());

    connect(keluar, &QPushButton::clicked, this, [this] { keluar_Click(); });
    connect(CAri, &QPushButton::clicked, this, [this] { CAri_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(C_ctk, &QPushButton::clicked, this, [this] { C_ctk_Click(); });
    ui::KeyHandlers::of(txt_perk)->onKeyPress([this](QChar& ch) {
        if (ch != u'\r') return;
        ch = QChar();
        txt_perk_Enter();
    });
}

LedgerDisplay::~LedgerDisplay() = default;

// --- Loading and activation ---

void LedgerDisplay::Form_Load() { bindGrid(); }

void LedgerDisplay::bindGrid() {
    db::DatabasePtr bk = books();
    if (!bk) return;
    using C = ui::GridColumn;
    std::vector<C> cols;
    const int w = ui::widthForChars(14);
    // Amounts stand right-aligned, so that their digits line up down the column.
    auto amount = [](int field, const QString& caption, int width, std::function<QString(const QVariant&)> format) {
        C c{field, caption, width, std::move(format)};
        c.align = Qt::AlignRight | Qt::AlignVCenter;
        return c;
    };
    switch (member_.kind) {
    case LedgerKind::DayBook:
        // The number column is as wide as its bold heading, which would be cut otherwise.
        cols = {C{JurnalLine::Nomor, QStringLiteral("Nomor Perkiraan"), ui::widthForChars(19)},
                C{JurnalLine::Uraian, QStringLiteral("Uraian"), ui::widthForChars(25)},
                amount(JurnalLine::Debet, QStringLiteral("Debet"), w, currency),
                amount(JurnalLine::Kredit, QStringLiteral("Kredit"), w, currency),
                amount(JurnalLine::Nilai, QStringLiteral("Nilai"), w, currency),
                C{JurnalLine::Tanggal, QStringLiteral("Tanggal"), ui::widthForChars(11)},
                C{JurnalLine::Bukti, QStringLiteral("Bukti"), ui::widthForChars(11)},
                amount(JurnalLine::Catatan, QStringLiteral("Catatan"), w, generalNumber)};
        DBGrid1->setFont(fontOf("Arial Narrow", 12));
        break;
    case LedgerKind::General:
        cols = {C{JurnalLine::Uraian, QStringLiteral("Uraian"), ui::widthForChars(20)},
                amount(JurnalLine::Debet, QStringLiteral("Debet"), ui::widthForChars(18), currency),
                amount(JurnalLine::Kredit, QStringLiteral("Kredit"), ui::widthForChars(18), currency),
                amount(JurnalLine::Nilai, QStringLiteral("Nilai"), ui::widthForChars(18), currency)};
        DBGrid1->setFont(fontOf("Arial", 12));
        break;
    case LedgerKind::Subsidiary: {
        cols = {C{Tranperk::Nomor, QStringLiteral("Nomor Perkiraan"), w},
                C{Tranperk::Nama, QStringLiteral("Nama Perkiraan"), ui::widthForChars(24)},
                amount(Tranperk::SaldoAwal, QStringLiteral("Debet Saldo Awal"), w, currency),
                amount(Tranperk::sawal, QStringLiteral("Kredit Saldo Awal "), w, currency)};
        for (int m = 1; m <= 12; ++m) {
            cols.push_back(amount(Perkiraan::debitOf(m), QStringLiteral("Debet ") + text::monthName(m), w, currency));
            cols.push_back(amount(Perkiraan::creditOf(m), QStringLiteral("Kredit ") + text::monthName(m), w, currency));
        }
        cols.push_back(amount(Tranperk::saldodebet, QStringLiteral("Jumlah Debet"), w, currency));
        cols.push_back(amount(Tranperk::saldokredit, QStringLiteral("Jumlah Kredit"), w, currency));
        cols.push_back(amount(Tranperk::SALDO, QStringLiteral("Saldo"), w, currency));
        cols.push_back(amount(Tranperk::jumlah, QStringLiteral("Saldo buku besar"), w, currency));
        DBGrid1->setFont(fontOf("Arial", 8.25));
        break;
    }
    }
    try {
        DBGrid1->bindTable(bk, QString::fromUtf8(member_.table), std::move(cols), shown_.criteria());
    } catch (const std::exception& e) {
        ui::reportIfDamaged(e);
    }
}

db::DatabasePtr LedgerDisplay::books() {
    if (books_) return books_;
    try {
        if (!sys::fileExists(QString::fromUtf8(dbfile::Pembukuan)))
            throw db::DamagedFile(QString::fromUtf8(dbfile::Pembukuan), QStringLiteral("berkas tidak ada"));
        db::DatabasePtr bk = books::openBooks();
        L::prepare(*bk);
        books_ = bk;
    } catch (const db::DamagedFile& e) {
        ui::reportDamaged(e);
    } catch (const std::exception& e) {
        ui::msgBox(QString::fromUtf8(e.what()), ui::OK | ui::Critical, QStringLiteral("PERINGATAN"));
    }
    return books_;
}

void LedgerDisplay::Form_Activate() {
    txt_perk->setFocus();
    writeHeader();
    if (member_.printOffOnActivate) C_ctk->setEnabled(false);
}

void LedgerDisplay::writeHeader() {
    Menu_Utama* m = forms::find<Menu_Utama>();
    if (!m) return;   // no main window to read: the header keeps its captions
    lbl_kop1->setText(QStringLiteral("Administrasi Keuangan Pemerintah ") + m->panel(14) + u' ' + m->sys_desa);
    Lbl_Kop2->setText(m->toolbar4(2) + u' ' + m->sys_kec + u' ' + m->toolbar4(5) + u' ' + m->sys_kab);
    // Laid out in the full face first, then each line in the largest face that stands whole.
    for (QLabel* l : {lbl_kop1, Lbl_Kop2}) l->setFont(headingFace());
    if (layout()) layout()->activate();
    for (QLabel* l : {lbl_kop1, Lbl_Kop2}) ui::fitWhole(l, headingFace());
}

// --- Events ---

void LedgerDisplay::txt_perk_Enter() {
    if (!member_.reopensOnEnter) {
        buildDayBook();
        return;
    }
    const QString entry = txt_perk->text();
    Menu_Utama* m = forms::find<Menu_Utama>();
    if (m) m->setPanel(8, entry);
    LedgerDisplay* fresh = reopen();
    if (!fresh) return;
    fresh->txt_perk->setText(m ? m->panel(8) : entry);
    fresh->Proses();
}

void LedgerDisplay::CAri_Click() {
    auto* f = forms::get<Frm_cariperk>();
    f->l_index->setText(QString());   // the look-up mode: nothing is handed back
    f->show();
}

void LedgerDisplay::keluar_Click() {
    // The closing empties this window's rows of the display table.
    unload();
}

void LedgerDisplay::Form_Unload(int&) {
    // Only this window's rows go: the same display of another program keeps its own.
    QString failure;
    shown_.release(books_.get(), &failure);
    if (!failure.isEmpty())
        ui::msgBox(failure, ui::OK | ui::Critical, QStringLiteral("PERINGATAN"));
}

void LedgerDisplay::C_ctk_Click() {
    switch (member_.kind) {
    case LedgerKind::DayBook: printDayBook(); break;
    case LedgerKind::General: printGeneral(); break;
    case LedgerKind::Subsidiary: printSubsidiary(); break;
    }
}

void LedgerDisplay::Command1_Click() {
    switch (member_.kind) {
    case LedgerKind::DayBook: exportDayBook(); break;
    case LedgerKind::General: exportGeneral(); break;
    case LedgerKind::Subsidiary: exportSubsidiary(); break;
    }
}

// --- Builds ---

namespace {
void tellNothingFound() {
    ui::msgBox(QStringLiteral("Maaf, data belum ada transaksi tidak bisa"), ui::OK | ui::Critical);
}
}  // namespace

void LedgerDisplay::buildDayBook() {
    C_ctk->setEnabled(true);
    db::DatabasePtr bk = books();
    if (!bk) return;
    try {
        day_ = L::buildDayBook(*bk, txt_perk->text(), shown_);
    } catch (const std::exception& e) {
        if (!ui::reportIfDamaged(e))
            ui::msgBox(QString::fromUtf8(e.what()), ui::OK | ui::Critical, QStringLiteral("PERINGATAN"));
        return;
    }
    built_ = true;
    // A number outside the chart shows no account and starts from nothing.
    lbl_disin->setText(day_.account.found ? day_.account.nama + QStringLiteral(" dengan saldo awal ") +
                                                L::openingSideText(day_.account.saldoAwal)
                                          : QString());
    lbl_nilai->setText(plain(day_.closing));
    DBGrid1->refresh();
    if (day_.lines == 0) tellNothingFound();
}

void LedgerDisplay::Proses() {
    if (member_.kind == LedgerKind::DayBook) {
        buildDayBook();
        return;
    }
    if (member_.kind == LedgerKind::Subsidiary) C_ctk->setEnabled(true);
    db::DatabasePtr bk = books();
    if (!bk) return;
    const QString entry = txt_perk->text();
    try {
        if (member_.kind == LedgerKind::General) general_ = L::buildGeneralLedger(*bk, entry, shown_);
        else sub_ = L::buildSubsidiaryLedger(*bk, entry, shown_);
    } catch (const std::exception& e) {
        if (!ui::reportIfDamaged(e))
            ui::msgBox(QString::fromUtf8(e.what()), ui::OK | ui::Critical, QStringLiteral("PERINGATAN"));
        return;
    }
    const int found = member_.kind == LedgerKind::General ? general_.matched : sub_.listed;
    built_ = found > 0;
    showAmounts();
    DBGrid1->refresh();
    if (found == 0) {
        tellNothingFound();
        if (member_.kind == LedgerKind::Subsidiary) C_ctk->setEnabled(false);
    }
}

void LedgerDisplay::showAmounts() {
    if (member_.kind == LedgerKind::General) {
        const auto& g = general_;
        if (g.account.found) lbl_disin->setText(g.account.nama);
        if (g.matched == 0) return;
        lbl_dawal->setText(plain(g.dawal));
        lbl_kawal->setText(plain(g.kawal));
        for (int m = 0; m < 12; ++m) {
            lbl_d[m]->setText(plain(g.debit[m]));
            lbl_k[m]->setText(plain(g.credit[m]));
        }
        lbl_nilai->setText(plain(g.nilai));
        tj_sd->setText(plain(g.tj_sd));
        tj_sk->setText(plain(g.tj_sk));
        lbl_jd->setText(L::rpTight(g.tj_sd));
        lbl_jk->setText(L::rpTight(g.tj_sk));
        lbl_jt->setText(L::rpTight(g.tj_sd - g.tj_sk));
        return;
    }
    const auto& s = sub_;
    if (s.account.found) lbl_disin->setText(s.account.nama);
    lbl_dawal->setText(plain(s.dawal));
    lbl_kawal->setText(plain(s.kawal));
    for (int m = 0; m < 12; ++m) {
        lbl_d[m]->setText(plain(s.debit[m]));
        lbl_k[m]->setText(plain(s.credit[m]));
    }
    tj_sd->setText(plain(s.tj_sd));
    tj_sk->setText(plain(s.tj_sk));
    if (s.listed > 0) lbl_djum->setText(plain(s.djum));
}

// --- The three windows ---

Frm_Dispbkharian::Frm_Dispbkharian() : LedgerDisplay(LedgerKind::DayBook) {}
LedgerDisplay* Frm_Dispbkharian::reopen() { return this; }

namespace {
template <class T>
LedgerDisplay* reopenAs(T* self) {
    self->unload();   // its rows go with it; the fresh window builds its own
    T* fresh = forms::get<T>();
    fresh->show();
    return fresh;
}
}  // namespace

Frm_Dispbkbesar::Frm_Dispbkbesar() : LedgerDisplay(LedgerKind::General) {}
LedgerDisplay* Frm_Dispbkbesar::reopen() { return reopenAs(this); }

Frm_Dispbkbantu::Frm_Dispbkbantu() : LedgerDisplay(LedgerKind::Subsidiary) {}
LedgerDisplay* Frm_Dispbkbantu::reopen() { return reopenAs(this); }
