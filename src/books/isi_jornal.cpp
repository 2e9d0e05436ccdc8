#include "books/isi_jornal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "books/Books.h"
#include "books/Frm_IsiPerk.h"
#include "books/Frm_cariperk.h"
#include "books/OpenEntry.h"
#include "books/Receipt.h"
#include "common/LayoutsBooks.h"
#include "common/LayoutsRegion.h"
#include "common/Numbering.h"
#include "common/WorkRows.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/text/Dates.h"
#include "platform/text/Money.h"
#include "platform/text/Numbers.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"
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

namespace L = JurnalLine;

const QString kTaken = QStringLiteral("Maaf, data telah ada transaksi tidak bisa");
const QString kDateWrong = QStringLiteral("Pengisian format Tanggal salah");
const QString kLineTooLarge = QStringLiteral("Jumlah terlalu besar, baris tidak bisa ditambahkan");
const QString kTotalTooLarge = QStringLiteral("Jumlah terlalu besar, periksa nilai baris transaksi");

Menu_Utama* mainMenu() { return forms::find<Menu_Utama>(); }
void menuState(ui::WindowState s) {
    if (Menu_Utama* m = mainMenu()) m->setFormState(s);
}

// The leading-number rule, for voucher numbers.
qint64 leadingNumber(const QString& t) { return qint64(text::val(t)); }

// An amount cell of the grids: read by the amount reader, refused with its message.
QVariant amountCell(const QString& typed, bool allowSign) {
    if (typed.trimmed().isEmpty()) return 0;
    const auto m = text::readAmount(typed, allowSign);
    if (!m) throw db::Error(text::amountRefusedMessage(typed));
    return m->units();
}

// The columns of both grids; an amount typed into a cell is read by the amount reader.
std::vector<ui::GridColumn> lineColumns() {
    // Amounts as the money type holds them: cents are shown, never rounded away.
    auto money = [](const QVariant& v) { return books::formatAmountKept(v.toLongLong()); };
    std::vector<ui::GridColumn> c = {
        {L::Tanggal, QStringLiteral("Tanggal"), ui::widthForChars(11)},
        {L::Bukti, QStringLiteral("Bukti"), ui::widthForChars(10)},
        {L::Nomor, QStringLiteral("Nomor Perkiraan"), ui::widthForChars(14)},
        {L::Uraian, QStringLiteral("Uraian"), ui::widthForChars(26)},
        {L::Debet, QStringLiteral("Debet"), ui::widthForChars(13), money},
        {L::Kredit, QStringLiteral("Kredit"), ui::widthForChars(13), money},
        {L::Catatan, QStringLiteral("Catatan"), ui::widthForChars(10)},
        {L::Nilai, QStringLiteral("Nilai"), ui::widthForChars(10),
         [](const QVariant& v) { return v.isNull() ? QString() : books::plainAmount(v.toLongLong()); }},
    };
    c[4].parse = [](const QString& t) { return amountCell(t, false); };
    c[5].parse = [](const QString& t) { return amountCell(t, false); };
    c[7].parse = [](const QString& t) { return t.trimmed().isEmpty() ? QVariant() : amountCell(t, true); };
    return c;
}

}  // namespace

isi_jornal::isi_jornal() : view_(std::make_unique<common::WorkRows>(QString::fromUtf8(Transaksi::Table))) {
    setObjectName(QStringLiteral("isi_jornal"));
    setCaption(QStringLiteral("Transaksi memasukkan journal"));
    buildControls();
    wireKeys();
    // The entry fields one after the other; the buttons beside the account box follow them.
    setEntryOrder({Txt_tgl, Txt_bukti, txt_nombuk, txt_perk, txt_uraian, txt_alokasi, txt_nilai});
}

isi_jornal::~isi_jornal() = default;

void isi_jornal::buildControls() {
    ui::FormBuilder make(this);
    lbl_kop1 = make.label("lbl_kop1");
    Lbl_Kop2 = make.label("Lbl_Kop2");
    QFont big = lbl_kop1->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 4);
    lbl_kop1->setFont(big);
    QFont mid = Lbl_Kop2->font();
    mid.setBold(true);
    mid.setPointSize(mid.pointSize() + 2);
    Lbl_Kop2->setFont(mid);

    // The office's date box: a day its month lacks is told when the year is typed or the box is
    // left, as on every form.
    Txt_tgl = make.date("Txt_tgl");
    Txt_tgl->setToolTip(QStringLiteral("Tanggal Transaksi"));
    const db::TableLayout& journal = layouts::transaksi();   // the open entry's lines
    Txt_bukti = make.combo("Txt_bukti", journal, JurnalLine::Bukti);
    Txt_bukti->setToolTip(QStringLiteral("Jenis Bukti"));
    Combo1 = ui::notStored(make.combo("Combo1"));   // the voucher types' sides
    Combo1->setEnabled(false);
    Combo1->hide();
    txt_nombuk = make.line("txt_nombuk", journal, JurnalLine::NoBukti, QStringLiteral("No Bukti"));
    txt_perk = make.line("txt_perk", journal, JurnalLine::Nomor, QStringLiteral("Nomor Perkiraan"));
    txt_uraian = make.line("txt_uraian", journal, JurnalLine::Uraian, QStringLiteral("Keterangan transaksi"));
    txt_alokasi = ui::notStored(make.combo("txt_alokasi"));   // the side, kept as the column
    txt_alokasi->setToolTip(QStringLiteral("Alokasi Perkiraan D/K"));
    ui::setComboItems(txt_alokasi, {QStringLiteral("Debet"), QStringLiteral("Kredit")});
    txt_nilai = make.line("txt_nilai", journal, JurnalLine::Debet, QStringLiteral("Nilai Transaksi"));
    txt_nilai->setText(QStringLiteral("0"));
    txt_nilai->setAlignment(Qt::AlignRight);

    Label10 = make.label("Label10");
    Lbl_nmperk = make.label("Lbl_nmperk");
    lbl_saldoD = make.label("lbl_saldoD");
    lbl_saldoD->hide();
    Lbl_dispDebet = make.label("Lbl_dispDebet");
    lbl_saldoK = make.label("lbl_saldoK");
    lbl_saldoK->hide();
    lbl_dispkredit = make.label("lbl_dispkredit");
    for (QLabel* l : {Lbl_nmperk, Lbl_dispDebet, lbl_dispkredit, Label10}) {
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(ui::widthForChars(16));
    }
    Lbl_dispDebet->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbl_dispkredit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label10->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Jdebet = make.label("Jdebet");
    JKredit = make.label("JKredit");
    l_cbuk = make.label("l_cbuk");
    l_cbuk->hide();
    l_ckun = make.label("l_ckun");
    l_ckun->hide();
    dsr_etung = make.label("dsr_etung");
    dsr_etung->hide();
    e_tung = make.label("e_tung");
    e_tung->hide();
    Check1 = make.check("Check1", QStringLiteral("Tampil perBulan"));

    DBGrid1 = new ui::BoundGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid2 = new ui::BoundGrid(this);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));

    baru = make.button("baru", QStringLiteral("Perk. Baru"), QStringLiteral("Anda bisa menggunakan tombol F2"));
    CAri = make.button("CAri", QStringLiteral("Cari Perk."), QStringLiteral("Anda bisa menggunakan tombol Space atau F3"));
    cmd_benar = make.button("cmd_benar", QStringLiteral("Data Sudah Benar"), QStringLiteral("Pemastian pengisian data telah selesai"));
    cmd_benar->setEnabled(false);
    Simpan = make.button("Simpan", QStringLiteral("Simpan"));
    Com_cetak = make.button("Com_cetak", QStringLiteral("Cetak Kwitansi"));
    Batal = make.button("Batal", QStringLiteral("Batal"));
    keluar = make.button("keluar", QStringLiteral("Keluar"), QStringLiteral("Anda bisa menggunakan tombol Esc"));

    Timer1 = new ui::Timer(this, [this] { Timer1_Timer(); }, 150, false);

    // Layout: letterhead, entry fields with the look-up beside them, the entry grid with its
    // totals, the buttons, the voucher view.
    auto* top = new QVBoxLayout(this);
    lbl_kop1->setAlignment(Qt::AlignCenter);
    Lbl_Kop2->setAlignment(Qt::AlignCenter);
    top->addWidget(lbl_kop1);
    top->addWidget(Lbl_Kop2);

    auto* entry = new QGridLayout;
    int r = 0;
    entry->addWidget(make.caption(QStringLiteral("Tanggal")), r, 0);
    entry->addWidget(Txt_tgl, r, 1);
    entry->addWidget(make.caption(QStringLiteral("Nama Perkiraan")), r, 3);
    entry->addWidget(Lbl_nmperk, r, 4, 1, 3);
    ++r;
    entry->addWidget(make.caption(QStringLiteral("Bukti")), r, 0);
    auto* bukti = new QHBoxLayout;
    bukti->addWidget(Txt_bukti);
    bukti->addWidget(txt_nombuk);
    entry->addLayout(bukti, r, 1);
    entry->addWidget(make.caption(QStringLiteral("Saldo Debet")), r, 3);
    entry->addWidget(Lbl_dispDebet, r, 4);
    entry->addWidget(make.caption(QStringLiteral("Kredit")), r, 5);
    entry->addWidget(lbl_dispkredit, r, 6);
    ++r;
    entry->addWidget(make.caption(QStringLiteral("Nomor Perkiraan")), r, 0);
    entry->addWidget(txt_perk, r, 1);
    auto* perkButtons = new QHBoxLayout;
    perkButtons->addWidget(baru);
    perkButtons->addWidget(CAri);
    entry->addLayout(perkButtons, r, 3, 1, 2);
    ++r;
    entry->addWidget(make.caption(QStringLiteral("Uraian")), r, 0);
    entry->addWidget(txt_uraian, r, 1, 1, 6);
    ++r;
    entry->addWidget(make.caption(QStringLiteral("Alokasi  ( D / K )")), r, 0);
    entry->addWidget(txt_alokasi, r, 1);
    ++r;
    entry->addWidget(make.caption(QStringLiteral("Nilai Transaksi")), r, 0);
    entry->addWidget(txt_nilai, r, 1);
    entry->addWidget(Label10, r, 3, 1, 2);
    entry->addWidget(cmd_benar, r, 5, 1, 2);
    entry->setColumnStretch(1, 2);
    entry->setColumnStretch(4, 1);
    entry->setColumnStretch(6, 1);
    top->addLayout(entry);

    top->addWidget(DBGrid1, 2);
    auto* sums = new QHBoxLayout;
    auto* jumlah = make.caption(QStringLiteral("Jumlah"));
    sums->addStretch(1);
    sums->addWidget(jumlah);
    for (QLabel* l : {Jdebet, JKredit}) {
        l->setMinimumWidth(ui::widthForChars(16));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFrameShape(QFrame::StyledPanel);
        sums->addWidget(l);
    }
    auto* yellow = new QWidget(this);
    yellow->setLayout(sums);
    yellow->setAutoFillBackground(true);
    QPalette pal = yellow->palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 128));
    yellow->setPalette(pal);
    top->addWidget(yellow);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Simpan, Com_cetak, Batal, keluar}) buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(Check1);
    top->addLayout(buttons);
    top->addWidget(DBGrid2, 2);
    resize(980, 680);

    ui::onComboClick(Txt_bukti, [this] { Txt_bukti_Click(); });
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    connect(cmd_benar, &QPushButton::clicked, this, [this] { is_Benar(); });
    connect(Simpan, &QPushButton::clicked, this, [this] { Save(); });
    connect(Com_cetak, &QPushButton::clicked, this, [this] { kWitansi(); });
    connect(Batal, &QPushButton::clicked, this, [this] { Batal_Click(); });
    connect(keluar, &QPushButton::clicked, this, [this] { keluar_Click(); });
    connect(baru, &QPushButton::clicked, this, [this] { baru_Click(); });
    connect(CAri, &QPushButton::clicked, this, [this] { CAri_Click(); });
    for (ui::BoundGrid* grid : {DBGrid1, DBGrid2})
        connect(grid, &ui::BoundGrid::writeFailed, this, [](const QString& why) {
            ui::msgBox(why, ui::OKOnly | ui::Critical, QStringLiteral("PERINGATAN"));
        });
    Txt_tgl->installEventFilter(this);
}

void isi_jornal::wireKeys() {
    // Date: Enter reads it and moves on; Esc leaves.
    // An Enter whose press went down elsewhere (the gate's, or another window's) is not
    // taken as this box's Enter.
    ui::KeyHandlers::of(Txt_tgl)->onKeyUp([this](int& key, int) {
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && ui::pressedIn(Txt_tgl, key)) dateEnter();
        else if (key == Qt::Key_Escape) leaveWithEsc();
    });
    ui::KeyHandlers::of(Txt_bukti)->onKeyUp([this](int& key, int) {
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && ui::pressedIn(Txt_bukti, key)) typedVoucherType();
    });
    ui::KeyHandlers::of(txt_nombuk)->onKeyUp([this](int& key, int) {
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && ui::pressedIn(txt_nombuk, key)) nombukEnter();
    });
    // Account: Enter looks it up; every key press checks the voucher.
    ui::KeyHandlers::of(txt_perk)
        ->onKeyPress([this](QChar& ch) {
            if (ch == QLatin1Char('\r')) Proses();
            voucherTaken(true);
        })
        ->onKeyUp([this](int& key, int) {
            if (txt_nombuk->text().isEmpty() || Txt_bukti->currentText().isEmpty()) Txt_tgl->setFocus();
            if (leadingNumber(txt_nombuk->text()) < 6) Runom();
            if (key == Qt::Key_F2) {
                forms::get<Frm_IsiPerk>()->show();
            } else if (key == Qt::Key_F3 || key == Qt::Key_Space) {
                openPicker();
            } else if (key == Qt::Key_Escape) {
                leaveWithEsc();
            }
        });
    // The description stays from the line before and the side from the voucher type: entered,
    // their text is selected, so the clerk's typing replaces it and Enter keeps it.
    ui::selectOnEntry(txt_uraian);
    ui::selectOnEntry(txt_alokasi);
    ui::KeyHandlers::of(txt_uraian)->onKeyPress([this](QChar& ch) {
        if (ch != QLatin1Char('\r')) return;
        txt_alokasi->setFocus();
        txt_nilai->clear();
    });
    ui::KeyHandlers::of(txt_alokasi)->onKeyUp([this](int& key, int) {
        // Enter, D, K and the keypad's plus start the check.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_D || key == Qt::Key_K ||
            key == Qt::Key_Plus)
            sideCheck();
    });
    ui::KeyHandlers::of(txt_nilai)
        ->onKeyUp([this](int&, int) {
            const QString t = txt_nilai->text();
            const auto m = text::readAmount(t);
            Label10->setText(m ? books::formatAmountDecimals(m->units()) : t);
        })
        ->onKeyPress([this](QChar& ch) {
            Batal->setEnabled(true);
            if (ch == QLatin1Char('\r')) is_Benar();
        });
    // Neither grid adds or deletes rows.
    for (ui::BoundGrid* grid : {DBGrid1, DBGrid2})
        ui::KeyHandlers::of(grid)->onKeyDown([](int& key, int) {
            if (key == Qt::Key_Delete || key == Qt::Key_Insert) key = 0;
        });
}

db::DatabasePtr isi_jornal::books() {
    if (!books_) books_ = books::openBooks();
    return books_;
}

db::DatabasePtr isi_jornal::showDb() {
    if (!show_) show_ = books::openShow();
    return show_;
}

// The mark of its own lines, which a proposed voucher number may share; none before the first
// opening past the gate.
QString isi_jornal::ownMark() const { return entry_ ? entry_->mark() : QString(); }

books::OpenEntry& isi_jornal::entry() {
    if (entry_) return *entry_;
    // The form's own lines, from its first opening past the gate (a journal of this program
    // closed with lines open hands them on to it); the entry grid shows them alone.
    entry_ = std::make_unique<books::OpenEntry>();
    try {
        entry_->forgetGone(*books());   // handed-on lines deleted while no journal showed them
    } catch (const std::exception&) {
    }
    try {
        DBGrid1->bindTable(books(), QString::fromUtf8(Transaksi::Table), lineColumns(), entry_->lines());
        DBGrid1->setEditable(true);
        connect(DBGrid1->model(), &QAbstractItemModel::dataChanged, this, [this] { DBGrid1_AfterUpdate(); });
    } catch (const std::exception& e) {
        if (!ui::reportIfDamaged(e))
            ui::msgBox(QString::fromUtf8(e.what()), ui::OKOnly | ui::Critical, QStringLiteral("PERINGATAN"));
    }
    return *entry_;
}

void isi_jornal::Form_Load() {
    // Loading does nothing of its own: all set-up happens at activation. The entry grid is
    // bound with the form's own lines (entry()); the view grid here, so that it shows what the
    // display copy holds of this journal's own rows (the journals of other programs keep theirs
    // beside them). It takes changes of its cells through the same checked write; they reach
    // only the display copy, which the next rebuild replaces.
    try {
        DBGrid2->bindTable(showDb(), QString::fromUtf8(Transaksi::Table), lineColumns(), view_->criteria());
        DBGrid2->setEditable(true);
    } catch (const std::exception& e) {
        ui::reportIfDamaged(e);
    }
}

void isi_jornal::Form_Activate() {
    // 1. The show-by-month flag.
    try {
        if (const auto flag = books::showByMonth(*showDb())) {
            const QSignalBlocker block(Check1);
            Check1->setChecked(*flag == 1);
        }
    } catch (const std::exception&) {
    }
    // 2, 3. The gate before the main menu steps aside: closing for the gate gives the main menu
    // back at once, and a window manager may carry out a minimising sent just before after that
    // maximising, which would leave the desktop empty behind the gate and after it.
    if (l_ckun->text().isEmpty()) {
        unload();
        auto* gate = forms::get<Frm_Pasword>();
        gate->show();
        gate->l_index->setText(QStringLiteral("isijornal"));
        return;
    }
    menuState(ui::WindowState::Minimized);
    Timer1->setEnabled(true);
    entry();
    // 4. Today's date for a new entry.
    if (Txt_tgl->isEmpty()) Txt_tgl->setValue(sys::today());
    // 5, 6. The voucher types; an open entry keeps its type.
    {
        const QSignalBlocker block(Txt_bukti);
        Txt_bukti->clear();
        Combo1->clear();
        try {
            auto settatik = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Settatik)));
            for (const db::Row& r : settatik->select(QString::fromUtf8(BuktiPembukuan::Table))) {
                Txt_bukti->addItem(db::asText(r[BuktiPembukuan::Jenis]));
                const QString side = db::asText(r[BuktiPembukuan::Sisi]);
                Combo1->addItem(side.isEmpty() ? QStringLiteral("A") : side);
            }
        } catch (const std::exception&) {
        }
        Txt_bukti->setCurrentIndex(-1);
        Txt_bukti->setEditText(txt_nombuk->text().isEmpty() ? QString() : l_cbuk->text());
    }
    // 7. Letterhead.
    const Menu_Utama* m = mainMenu();
    lbl_kop1->setText(QStringLiteral("Administrasi Keuangan Pemerintah Desa ") + (m ? m->sys_desa : QString()));
    Lbl_Kop2->setText(QStringLiteral(" Kec. ") + (m ? m->sys_kec : QString()) + QStringLiteral(" Kab. ") +
                      (m ? m->sys_kab : QString()));
    // The lines of other journals, once per opening; then the form's own lines (those left by
    // an earlier close of this program's journal among them) show with their totals.
    if (!othersTold_) {
        othersTold_ = true;
        otherLines();
    }
    refreshTotals();
    DBGrid1->refresh();
    // 8. No entry open: the first voucher type proposes its next number.
    if (txt_nombuk->text().isEmpty()) {
        Simpan->setEnabled(false);
        viewHeld_ = true;
        if (Txt_bukti->count() > 0) ui::setListIndex(Txt_bukti, 0);
        else Txt_tgl->setFocus();
        viewHeld_ = false;
    } else {
        txt_perk->setFocus();
    }
    // 9. The voucher view.
    ProsesBukti();
    justPosted_ = false;
}

void isi_jornal::Form_Unload(int&) {
    Timer1->setEnabled(false);
    entry_.reset();   // lines still open stay this program's, for its next journal
    // Its rows of the voucher view go (rows that cannot be deleted now go at a later opening
    // that finds the view free).
    view_->release(show_.get());
    menuState(ui::WindowState::Maximized);
}

bool isi_jornal::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Txt_tgl && event->type() == QEvent::FocusOut && isLoaded() && !isUnloading())
        ProsesBukti();
    return ui::Form::eventFilter(watched, event);
}

// --- Entry fields ---

void isi_jornal::dateEnter() {
    const QDate d = Txt_tgl->value();
    if (!d.isValid()) {
        if (!Txt_tgl->isEmpty()) {
            ui::msgBox(kDateWrong, ui::OKOnly | ui::Critical, QStringLiteral("Date Error"));
            ui::backTo(Txt_tgl);
        } else {
            Txt_tgl->setFocus();
        }
        return;
    }
    Txt_tgl->setToolTip(QStringLiteral("Pengisian menunjuk hari ") +
                        text::format(d, QStringLiteral("dddd, dd mmmm yyyy")));
    Txt_bukti->setFocus();
}

void isi_jornal::Txt_bukti_Click() {
    ProsesBukti();
    const int pos = ui::listIndex(Txt_bukti);
    const QString type = Txt_bukti->currentText().left(2).toUpper();
    Txt_bukti->setEditText(type);
    txt_nombuk->setFocus();
    // A number that could not be worked out is no number: the box stays empty (never 0, which
    // would become the voucher 000000).
    txt_nombuk->clear();
    numbering::propose(numbering::Proposal::NoBukti, [&] {
        txt_nombuk->setText(QString::number(books::nextVoucherNumber(*books(), type, ownMark())));
    });
    if (Txt_tgl->isEmpty()) Txt_tgl->setFocus();
    l_cbuk->setText(type);
    const QString side = pos >= 0 && pos < Combo1->count() ? Combo1->itemText(pos) : QString();
    ui::setListIndex(txt_alokasi, side == QLatin1String("K") ? 0 : 1);
}

void isi_jornal::typedVoucherType() {
    const QString type = Txt_bukti->currentText().left(2).toUpper();
    Txt_bukti->setEditText(type);
    txt_nombuk->setFocus();
    txt_nombuk->clear();
    numbering::propose(numbering::Proposal::NoBukti, [&] {
        txt_nombuk->setText(QString::number(books::nextVoucherNumberByLast(*books(), type, ownMark())));
    });
}

void isi_jornal::Runom() { txt_nombuk->setText(books::runom(leadingNumber(txt_nombuk->text()))); }

bool isi_jornal::voucherTaken(bool fromAccountBox) {
    bool taken = false;
    try {
        taken = books::voucherUsed(*books(), books::voucherCode(Txt_bukti->currentText(), txt_nombuk->text()));
    } catch (const std::exception&) {
        return false;
    }
    if (!taken) return false;
    if (fromAccountBox) {
        ui::msgBox(kTaken, ui::OKOnly | ui::Critical, QStringLiteral("PERHATIAN"));
        txt_nombuk->setFocus();
    } else {
        ui::msgBox(kTaken, ui::OKOnly | ui::Critical);
    }
    return true;
}

void isi_jornal::nombukEnter() {
    Runom();
    if (!voucherTaken(false)) txt_perk->setFocus();
    else txt_nombuk->setFocus();
}

void isi_jornal::Proses() {
    std::optional<books::Account> a;
    try {
        a = books::findAccount(*books(), txt_perk->text());
    } catch (const std::exception& e) {
        ui::msgBox(QString::fromUtf8(e.what()), ui::OKOnly | ui::Critical, QStringLiteral("PERINGATAN"));
        return;
    }
    if (!a) {
        ui::msgBox(QStringLiteral("Maaf, perkiraan belum ada"), ui::OKOnly | ui::Critical,
                   QStringLiteral("PERINGATAN"));
        txt_perk->clear();
        txt_perk->setFocus();
        return;
    }
    Lbl_nmperk->setText(a->nama);
    lbl_saldoD->setText(books::plainAmount(a->debit));
    lbl_saldoK->setText(books::plainAmount(a->credit));
    Lbl_dispDebet->setText(books::formatAmountKept(a->debit));
    lbl_dispkredit->setText(books::formatAmountKept(a->credit));
    txt_uraian->setFocus();
}

void isi_jornal::sideCheck() {
    const QString first = txt_alokasi->currentText().left(1).toUpper();
    if (first != QLatin1String("D") && first != QLatin1String("K")) {
        txt_alokasi->setEditText(first);
        ui::msgBox(QStringLiteral("Maaf, alokasi hanya bisa di isi dengan huruf D atau K"), ui::OKOnly);
        txt_alokasi->setFocus();
        return;
    }
    ui::setComboText(txt_alokasi, first == QLatin1String("D") ? QStringLiteral("Debet") : QStringLiteral("Kredit"));
    txt_nilai->setFocus();
}

void isi_jornal::is_Benar() {
    // A line needs a date, and its amount must read as an amount (an empty box is 0).
    const QDate date = Txt_tgl->value();
    if (!date.isValid()) {
        ui::msgBox(kDateWrong, ui::OKOnly | ui::Critical, QStringLiteral("Date Error"));
        ui::backTo(Txt_tgl);
        return;
    }
    books::Money amount = 0;
    const QString typed = txt_nilai->text();
    if (!typed.trimmed().isEmpty()) {
        const auto m = text::readAmount(typed);
        if (!m) {
            ui::msgBox(text::amountRefusedMessage(typed), ui::OKOnly | ui::Critical, QStringLiteral("PERINGATAN"));
            txt_nilai->setFocus();
            return;
        }
        amount = m->units();
    }
    const bool debitSide = txt_alokasi->currentText().startsWith(QLatin1Char('D'));
    // The entry's total on the line's side must still be countable with the line in it.
    try {
        const books::Totals t = entry().totals(*books());
        if (t.tooLarge || !books::added(debitSide ? t.debit : t.credit, amount)) {
            ui::msgBox(kLineTooLarge, ui::OKOnly | ui::Critical, QStringLiteral("PERINGATAN"));
            txt_nilai->setFocus();
            return;
        }
    } catch (const std::exception& e) {
        ui::msgBox(db::failureText(QStringLiteral("Baris transaksi tidak tersimpan:\n"), e),
                   ui::OKOnly | ui::Critical, QStringLiteral("PERINGATAN"));
        return;
    }
    books::Line line;
    line.nomor = txt_perk->text();
    line.uraian = txt_uraian->text();
    line.bukti = books::voucherCode(Txt_bukti->currentText(), txt_nombuk->text());
    line.noBukti = leadingNumber(txt_nombuk->text());
    line.tanggal = date;
    line.debit = debitSide;
    line.amount = amount;
    try {
        entry().add(*books(), line);
    } catch (const std::exception& e) {
        ui::msgBox(db::failureText(QStringLiteral("Baris transaksi tidak tersimpan:\n"), e),
                   ui::OKOnly | ui::Critical, QStringLiteral("PERINGATAN"));
        return;
    }
    refreshTotals();
    DBGrid1->refresh();
    if (totalsKnown_ && debit_ == credit_ && amount > 0) {
        Simpan->setEnabled(true);
        Simpan->setFocus();
    } else {
        txt_perk->setFocus();
    }
    // The amount proposed for the counter line, as it was entered (cents included).
    txt_nilai->setText(books::formatAmountKept(amount));
    txt_perk->clear();
}

void isi_jornal::Timer1_Timer() {
    const auto m = text::readAmount(txt_nilai->text());
    cmd_benar->setEnabled(m && m->units() > 0 && !txt_nombuk->text().isEmpty() && !txt_perk->text().isEmpty());
    Simpan->setEnabled(totalsKnown_ && (debit_ > 0 || credit_ > 0));
    Com_cetak->setEnabled(Txt_bukti->currentText() == QLatin1String("KK"));
}

void isi_jornal::leaveWithEsc() {
    if (totalsTooLarge_ || debit_ != 0 || credit_ != 0) {
        ui::msgBox(QStringLiteral("Maaf, data anda belum balance, silahkan batalkan lewat menu batal"), ui::OKOnly);
        return;
    }
    unload();
}

void isi_jornal::openPicker() {
    auto* picker = forms::get<Frm_cariperk>();
    picker->show();
    picker->l_index->setText(QStringLiteral("JORNAL"));
    setEnabled(false);
}

// --- Totals of the open entry ---

void isi_jornal::refreshTotals() {
    // Totals that cannot be counted are shown as none, never as a number they are not.
    const bool toldBefore = totalsTooLarge_;
    totalsTooLarge_ = false;
    try {
        const books::Totals t = entry().totals(*books());
        totalsTooLarge_ = t.tooLarge;
        totalsKnown_ = !t.tooLarge;
        debit_ = t.debit;
        credit_ = t.credit;
    } catch (const std::exception&) {
        totalsKnown_ = false;
        debit_ = credit_ = 0;
    }
    showTotals();
    // Told when the lines come to it (an amount changed in the grid, lines left so), once.
    if (totalsTooLarge_ && !toldBefore)
        ui::msgBox(kTotalTooLarge, ui::OKOnly | ui::Critical, QStringLiteral("PERINGATAN"));
}

void isi_jornal::showTotals() {
    Jdebet->setText(totalsKnown_ ? books::plainAmount(debit_) : QString());
    JKredit->setText(totalsKnown_ ? books::plainAmount(credit_) : QString());
}

void isi_jornal::DBGrid1_AfterUpdate() { refreshTotals(); }

// --- Voucher view ---

void isi_jornal::ProsesBukti() {
    try {
        books::rebuildView(*books(), *showDb(), *view_, Txt_bukti->currentText(), Check1->isChecked(),
                           Txt_tgl->value());
        viewRefused_ = false;
    } catch (const std::exception& e) {
        // The view is a display copy of the journal in Pembkshow.mdb: a rebuild the disk refuses
        // leaves the posted lines as they are and the view as it was (not read again: the file
        // may keep the failed rebuild's journal, which a full disk cannot play back). Told once
        // until a rebuild comes through again, and, right after a posting, with the posting
        // standing: the clerk must not post it again. The activation's rebuild for the voucher
        // type is followed by its own last one, which tells.
        if (viewHeld_) return;
        if (!ui::reportIfDamaged(e) && !viewRefused_) {
            const QString posted =
                justPosted_ ? QStringLiteral("\nTransaksi yang baru disimpan sudah tercatat di jurnal.") : QString();
            ui::msgBox(db::failureText({QStringLiteral("Daftar bukti tidak dapat disusun; daftar yang tampil belum "
                                                       "sesuai dengan jurnal:\n"),
                                        posted,
                                        QStringLiteral("\nYang mungkin tersimpan hanya salinan daftar bukti untuk "
                                                       "tampilan, bukan transaksi jurnal.") +
                                            posted},
                                       e),
                       ui::OKOnly | ui::Exclamation, QStringLiteral("PERINGATAN"));
        }
        viewRefused_ = true;
        return;
    }
    DBGrid2->refresh();
}

void isi_jornal::Check1_Click() {
    ProsesBukti();
    try {
        books::setShowByMonth(*showDb(), Check1->isChecked());
    } catch (const std::exception& e) {
        ui::msgBox(db::failureText(QStringLiteral("Pilihan tampil per bulan tidak tersimpan:\n"), e),
                   ui::OKOnly | ui::Exclamation, QStringLiteral("PERINGATAN"));
    }
}

// --- Buttons ---

bool isi_jornal::checkedBeforePosting() {
    const QDate date = Txt_tgl->value();
    if (!date.isValid()) {
        ui::msgBox(kDateWrong, ui::OKOnly | ui::Critical, QStringLiteral("Date Error"));
        ui::backTo(Txt_tgl);
        return false;
    }
    try {
        auto& d = *books();
        // Refused before the receipt is offered: what the receipt and the posting would read is
        // not the entry on the screen, or there is nothing to post.
        if (const long long gone = entry().missing(d)) {
            tellLinesGone(gone);
            return false;
        }
        const books::Totals t = entry().totals(d);
        if (!t.tooLarge && t.debit == 0 && t.credit == 0) {
            tellNothingToPost();
            return false;
        }
        // An entry without countable totals is not posted: every sum over its month's lines (the
        // cash report's receipts or payments, the ledgers') would pass what an amount holds.
        if (t.tooLarge) {
            ui::msgBox(kTotalTooLarge, ui::OKOnly | ui::Critical, QStringLiteral("PERINGATAN"));
            return false;
        }
        for (const QString& code : entry().voucherCodes(d))
            if (books::voucherUsed(d, code)) {
                ui::msgBox(kTaken, ui::OKOnly | ui::Critical);
                txt_nombuk->setFocus();
                return false;
            }
    } catch (const std::exception& e) {
        if (!ui::reportIfDamaged(e))
            ui::msgBox(QString::fromUtf8(e.what()), ui::OKOnly | ui::Critical, QStringLiteral("PERINGATAN"));
        return false;
    }
    return true;
}

// No line with an amount: nothing is posted, and the form does not start afresh as after a save.
void isi_jornal::tellNothingToPost() {
    ui::msgBox(QStringLiteral("Transaksi tidak tersimpan: jurnal ini belum punya baris transaksi yang bernilai"),
               ui::OKOnly | ui::Exclamation, QStringLiteral("PERINGATAN"));
    refreshTotals();
    DBGrid1->refresh();
    ui::backTo(txt_perk);   // for the next line (Simpan may have been disabled under the focus)
}

// Lines deleted outside this journal: what is left is shown, to be checked before a new save.
void isi_jornal::tellLinesGone(long long gone) {
    try {
        entry().forgetGone(*books());
    } catch (const std::exception&) {
    }
    ui::msgBox(QStringLiteral("Transaksi tidak tersimpan: %1 baris transaksi jurnal ini telah dihapus di luar "
                              "jurnal ini. Periksa baris yang tersisa, lalu simpan lagi.")
                   .arg(gone),
               ui::OKOnly | ui::Exclamation, QStringLiteral("PERINGATAN"));
    refreshTotals();
    DBGrid1->refresh();
    ui::backTo(txt_perk);   // for the next line (Simpan may have been disabled under the focus)
}

void isi_jornal::Save() {
    if (!checkedBeforePosting()) return;
    if (Txt_bukti->currentText() == QLatin1String("KK") &&
        ui::msgBox(QStringLiteral("APAKAH BUKTI KWITANSI DI CETAK"), ui::YesNo | ui::Exclamation,
                   QStringLiteral("CETAK BUKTI")) == ui::Answer::Yes)
        kWitansi();
    Simpan->setEnabled(false);
    const books::PostOutcome out = entry().post(*books(), Txt_tgl->value(), sys::now());
    switch (out.result) {
    case books::PostResult::Posted: break;
    case books::PostResult::NothingToPost:
        tellNothingToPost();
        return;
    case books::PostResult::LinesGone:
        tellLinesGone(out.gone);
        return;
    case books::PostResult::TotalTooLarge:
        ui::msgBox(kTotalTooLarge, ui::OKOnly | ui::Critical, QStringLiteral("PERINGATAN"));
        ui::backTo(txt_perk);
        return;
    // Simpan, which held the focus, is disabled meanwhile: a refusal gives the keyboard back to
    // the box at fault, a failure to Simpan again.
    case books::PostResult::NoDate:
        ui::msgBox(kDateWrong, ui::OKOnly | ui::Critical, QStringLiteral("Date Error"));
        Simpan->setEnabled(true);
        ui::backTo(Txt_tgl);
        return;
    case books::PostResult::VoucherTaken:
        ui::msgBox(kTaken, ui::OKOnly | ui::Critical);
        Simpan->setEnabled(true);
        ui::backTo(txt_nombuk);
        return;
    case books::PostResult::Failed:
        ui::msgBox(db::failureText({QStringLiteral("Transaksi tidak tersimpan, tidak ada yang ditulis:\n")}, out.failure),
                   ui::OKOnly | ui::Critical, QStringLiteral("PERINGATAN"));
        Simpan->setEnabled(true);
        ui::backTo(Simpan);
        return;
    }
    // Opened again past the gate, for the next entry.
    unload();
    auto* fresh = forms::get<isi_jornal>();
    fresh->knownOpen_ = knownOpen_;
    fresh->leftAlone_ = leftAlone_;
    fresh->l_ckun->setText(QStringLiteral("ISIJORNAL"));
    fresh->justPosted_ = true;
    fresh->show();
}

void isi_jornal::kWitansi() {
    const receipt::Outcome out = receipt::print(Txt_bukti->currentText(), entry());
    dsr_etung->setText(out.amountText);
    e_tung->setText(out.words);
    if (!out.message.isEmpty())
        ui::msgBox(out.message, ui::OKOnly | ui::Exclamation, QStringLiteral("CETAK BUKTI"));
}

void isi_jornal::Batal_Click() {
    try {
        entry().clear(*books());
    } catch (const std::exception& e) {
        ui::msgBox(QString::fromUtf8(e.what()), ui::OKOnly | ui::Critical, QStringLiteral("PERINGATAN"));
        return;
    }
    unload();
    forms::get<isi_jornal>()->show();   // its gate mark is empty: the password again
}

void isi_jornal::keluar_Click() {
    if (Simpan->isEnabled() &&
        ui::msgBox(QStringLiteral("Yakinkah data tidak disimpan?"), ui::YesNo | ui::Information,
                   QStringLiteral("Meyakinkan")) != ui::Answer::Yes)
        return;
    try {
        entry().clear(*books());
    } catch (const std::exception& e) {
        ui::msgBox(QString::fromUtf8(e.what()), ui::OKOnly | ui::Critical, QStringLiteral("PERINGATAN"));
        return;
    }
    unload();
}

void isi_jornal::baru_Click() {
    auto* f = forms::get<Frm_IsiPerk>();
    f->show();
    f->setJournalMode();
}

void isi_jornal::CAri_Click() { openPicker(); }

// --- Lines of other journals ---

namespace {

// Vouchers taken over under a number that posting would refuse, or that another entry holds,
// carry a free number now: the clerk is told which, before he sees them in the grid.
void tellRenumbered(const std::vector<books::OpenEntry::Renumbered>& renumbered) {
    if (renumbered.empty()) return;
    QStringList lines;
    for (const auto& r : renumbered)
        lines << QStringLiteral("%1 menjadi %2").arg(r.from, r.to);
    ui::msgBox(QStringLiteral("Nomor bukti baris transaksi yang diambil alih sudah dipakai transaksi lain, "
                              "maka diberi nomor bukti baru:\n") +
                   lines.join(QLatin1Char('\n')),
               ui::OKOnly | ui::Information, QStringLiteral("PERHATIAN"));
}

}  // namespace

void isi_jornal::otherLines() {
    books::OpenEntry::Others o;
    try {
        o = entry().others(*books());
    } catch (const std::exception& e) {
        ui::reportIfDamaged(e);
        return;
    }
    // Left lines the clerk chose to leave in this journal are not asked about again when it
    // opens afresh after a posting; lines left since are.
    const bool newlyLeft = std::any_of(o.leftLines.begin(), o.leftLines.end(),
                                       [this](const auto& line) { return !leftAlone_.count(line); });
    if (o.left > 0 && newlyLeft) {
        // Lines nobody will post or cancel: the clerk takes them on, removes them or leaves them.
        const QString q =
            QStringLiteral("Ada %1 baris transaksi yang belum disimpan, ditinggalkan jurnal yang programnya sudah "
                           "berhenti sebelum transaksinya selesai.\n\n"
                           "%2 = ambil alih baris itu ke jurnal ini\n%3 = hapus baris itu\n%4 = biarkan baris itu")
                .arg(o.left)
                .arg(ui::answerText(ui::Answer::Yes), ui::answerText(ui::Answer::No),
                     ui::answerText(ui::Answer::Cancel));
        const ui::Answer a = ui::msgBox(q, ui::YesNoCancel | ui::Question, QStringLiteral("Baris Transaksi Tertinggal"));
        try {
            if (a == ui::Answer::Yes) {
                const books::OpenEntry::TakenOver taken = entry().takeOverLeft(*books());
                if (taken.lines > 0) continueVoucher();
                tellRenumbered(taken.renumbered);
            } else if (a == ui::Answer::No) {
                entry().removeLeft(*books());
            } else {
                leftAlone_.insert(o.leftLines.begin(), o.leftLines.end());
            }
        } catch (const std::exception& e) {
            if (!ui::reportIfDamaged(e))
                ui::msgBox(db::failureText(QStringLiteral("Baris transaksi yang tertinggal tidak dapat diubah:\n"), e),
                           ui::OKOnly | ui::Critical, QStringLiteral("PERINGATAN"));
        }
    }
    // Told when there are such lines, unless the journal reopened after a save knows of them.
    const long long known = knownOpen_;
    knownOpen_ = o.open;
    if (o.open > 0 && o.open != known)
        ui::msgBox(QStringLiteral("Ada %1 baris transaksi yang sedang diisi di jurnal program lain yang masih berjalan. "
                                  "Baris itu tidak tampil di sini, dan tidak ikut disimpan, dibatalkan atau dicetak "
                                  "dari jurnal ini.")
                       .arg(o.open),
                   ui::OKOnly | ui::Information, QStringLiteral("PERHATIAN"));
}

// Lines taken over carry on their voucher when no entry is open here: its type and number are
// those of the new lines, and the receipt question follows its type.
void isi_jornal::continueVoucher() {
    if (!txt_nombuk->text().isEmpty()) return;
    const QStringList codes = entry().voucherCodes(*books());
    if (codes.isEmpty() || !codes.front().contains(QLatin1Char('-'))) return;
    const QString type = codes.front().section(QLatin1Char('-'), 0, 0);
    l_cbuk->setText(type);
    const QSignalBlocker block(Txt_bukti);
    Txt_bukti->setEditText(type);
    txt_nombuk->setText(codes.front().section(QLatin1Char('-'), 1));
}
