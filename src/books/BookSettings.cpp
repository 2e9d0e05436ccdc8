/*
 * Lets the clerk change settings, accounts and balances of the books through small forms that
 * write in three different ways. Frm_Setdigitbuku and Frm_Saldokas edit the same settings row:
 * shownSetting takes a snapshot when the form opens, saveSetting writes against that snapshot, and
 * the row it returns is the snapshot for the next save. The two grid forms bind a table directly,
 * so each cell is parsed by its column and refusals arrive through writeFailed. frm_perkreset runs
 * a reset from Books only after a confirmed question and a finished backup copy.
 */
#include "books/BookSettings.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "books/Books.h"
#include "common/LayoutsBooks.h"
#include "platform/sys/Clock.h"
#include "platform/text/Money.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Timer.h"
#include "shell/Menu_Utama.h"

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

void tellFailure(const QString& what, const std::exception& e) {
    ui::msgBox(db::failureText({what + QLatin1Char('\n')}, e), ui::OKOnly | ui::Critical,
               QStringLiteral("PERINGATAN"));
}

// The settings row as a form shows it: read when the form opens, kept for its save.
db::ShownRow shownSetting() { return books::openBooks()->shownFirst(u(BukuSetting::Table)); }

// A row that was never read, or is shorter than the field number, gives an invalid QVariant
// instead of an index past the end, so callers need not test the size first.
QVariant shownField(const db::ShownRow& shown, int f) {
    return f < int(shown.values.size()) ? shown.values[size_t(f)] : QVariant();
}

// Another program may save the same settings row while the form is open (another clerk, another
// of the forms on it): only the boxes the clerk changed since they were shown are written, and
// only while their fields still hold what was shown; a change of his that collides with
// another's is a RowChanged, nothing written. A field he left alone keeps what the other wrote.
// A row gone since it was shown is told as well, even when nothing was changed. Returns the row
// as now shown, for the next save.
db::ShownRow saveSetting(const db::ShownRow& shown, const std::vector<std::pair<int, QVariant>>& boxes) {
    // The check for a vanished row and the save share one transaction. An exception from either
    // leaves before commit, and the caller's assignment does not happen, so it keeps its old
    // snapshot and can try again.
    auto d = books::openBooks();
    const QString table = u(BukuSetting::Table);
    db::Transaction tx(*d);
    // The test is skipped for an empty snapshot, because there is no rowid to look up when no row
    // was shown.
    if (!shown.empty() && d->shownRow(table, shown.rowid).empty()) throw db::RowChanged();
    db::ShownRow saved = d->saveShown(table, shown, boxes);
    tx.commit();
    return saved;
}

// Turns a typed cell into the stored number. Blank text, spaces included, becomes 0 and not Null;
// text that readAmount cannot read is thrown as db::Error with the refusal wording, so no
// half-read amount is returned.
QVariant amountCell(const QString& typed) {
    if (typed.trimmed().isEmpty()) return 0;
    const auto m = text::readAmount(typed);
    if (!m) throw db::Error(text::amountRefusedMessage(typed));
    return m->units();
}

// The handler receives the key by reference and sets it to 0 for Delete and Insert, which keeps
// the grid from acting on them. Other keys pass unchanged, so cells can still be edited.
void noRowsAddedOrDeleted(ui::BoundGrid* grid) {
    ui::KeyHandlers::of(grid)->onKeyDown([](int& key, int) {
        if (key == Qt::Key_Delete || key == Qt::Key_Insert) key = 0;
    });
}

}  // namespace

// --- Frm_Setdigitbuku ---

Frm_Setdigitbuku::Frm_Setdigitbuku() {
    setObjectName(QStringLiteral("Frm_Setdigitbuku"));
    setCaption(QStringLiteral("Seting Digit Pembukuan"));
    ui::FormBuilder make(this);
    Text1 = make.line("Text1", layouts::bukuSetting(), BukuSetting::DigitGlobal);
    Text2 = make.line("Text2", layouts::bukuSetting(), BukuSetting::DigitBagian);
    Command1 = make.button("Command1", QStringLiteral("Simpan"));
    auto* g = new QGridLayout(this);
    g->addWidget(make.caption(QStringLiteral("Digit Laporan Global")), 0, 0);
    g->addWidget(Text1, 0, 1);
    g->addWidget(make.caption(QStringLiteral("Digit Laporan Bagian")), 1, 0);
    g->addWidget(Text2, 1, 1);
    g->addWidget(Command1, 2, 1, Qt::AlignRight);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void Frm_Setdigitbuku::Form_Activate() {
    // The stored digits when the form opens; what the clerk typed since stays when he comes back.
    if (opened_) return;
    // Set before the read, so the boxes are filled at the first activation only. Filling them
    // again later would overwrite typing and replace the snapshot that the save compares with.
    opened_ = true;
    try {
        shown_ = shownSetting();
        if (shown_.empty()) return;
        Text1->setText(db::asText(shownField(shown_, BukuSetting::DigitGlobal)));
        Text2->setText(db::asText(shownField(shown_, BukuSetting::DigitBagian)));
    } catch (const std::exception&) {
    }
}

void Frm_Setdigitbuku::Command1_Click() {
    try {
        // The returned row replaces the snapshot, so a second click compares with what the first
        // one stored. Keeping the row from opening would make the clerk's own earlier save look
        // like a collision.
        shown_ = saveSetting(shown_, {{BukuSetting::DigitGlobal, Text1->text()}, {BukuSetting::DigitBagian, Text2->text()}});
    } catch (const std::exception& e) {
        tellFailure(QStringLiteral("Seting digit tidak tersimpan:"), e);
    }
}

// --- frm_setaperk ---

frm_setaperk::frm_setaperk() {
    setObjectName(QStringLiteral("frm_setaperk"));
    setCaption(QStringLiteral("Seting Perkiraan"));
    auto* heading = new QLabel(QStringLiteral("Setingan Alokasi Perkiraan"), this);
    QFont f = heading->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 3);
    heading->setFont(f);
    DBGrid1 = new ui::BoundGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    auto* top = new QVBoxLayout(this);
    top->addWidget(heading, 0, Qt::AlignHCenter);
    top->addWidget(DBGrid1, 1);
    resize(560, 360);
    // The grid writes cells by itself, so there is no call here whose exception could be caught;
    // this signal is the way a refused write reaches the clerk.
    connect(DBGrid1, &ui::BoundGrid::writeFailed, this, [](const QString& why) {
        ui::msgBox(why, ui::OKOnly | ui::Critical, QStringLiteral("PERINGATAN"));
    });
}

void frm_setaperk::Form_Load() {
    try {
        // Held as a member so that the connection lives as long as the form whose grid is bound to
        // it.
        books_ = books::openBooks();
        DBGrid1->bindTable(books_, u(SetAlokasi::Table),
                           {{SetAlokasi::ID_lap, QStringLiteral("ID_lap"), ui::widthForChars(8)},
                            {SetAlokasi::SetLap, QStringLiteral("set Lap"), ui::widthForChars(34)},
                            {SetAlokasi::Kode, QStringLiteral("kode"), ui::widthForChars(6)},
                            {SetAlokasi::Aktive, QStringLiteral("Aktive"), ui::widthForChars(8),
                             [](const QVariant& v) { return v.toBool() ? QStringLiteral("Ya") : QStringLiteral("Tidak"); },
                             [](const QString& t) -> QVariant {
                                 // Case and outer spaces do not matter: " YA " becomes "ya" and
                                 // gives true. A cleared cell counts as Tidak, while a word
                                 // outside the two lists is refused below instead of being taken
                                 // as false.
                                 const QString x = t.trimmed().toLower();
                                 if (x == QLatin1String("ya") || x == QLatin1String("1") || x == QLatin1String("true")) return true;
                                 if (x == QLatin1String("tidak") || x == QLatin1String("0") || x == QLatin1String("false") || x.isEmpty()) return false;
                                 throw db::Error(QStringLiteral("Aktive diisi Ya atau Tidak"));
                             }}});
        // Reached only when opening and binding both succeeded; after an exception the call is
        // skipped and the clerk sees the message.
        DBGrid1->setEditable(true);
    } catch (const std::exception& e) {
        tellFailure(QStringLiteral("Kategori laporan tidak dapat dibuka:"), e);
    }
}

// --- frm_rencbk ---

frm_rencbk::frm_rencbk() {
    setObjectName(QStringLiteral("frm_rencbk"));
    setCaption(QStringLiteral("Perencanaan Anggaran"));
    DBGrid1 = new ui::BoundGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    Timer1 = new ui::Timer(this, [this] { Timer1_Timer(); }, 150);
    auto* top = new QVBoxLayout(this);
    top->addWidget(DBGrid1);
    resize(640, 480);
    noRowsAddedOrDeleted(DBGrid1);
    connect(DBGrid1, &ui::BoundGrid::writeFailed, this, [](const QString& why) {
        ui::msgBox(why, ui::OKOnly | ui::Critical, QStringLiteral("PERINGATAN"));
    });
}

void frm_rencbk::Form_Load() {
    std::vector<ui::GridColumn> c = {
        {Perkiraan::Nomor, QStringLiteral("Nomor"), ui::widthForChars(14)},
        {Perkiraan::Nama, QStringLiteral("Nama"), ui::widthForChars(36)},
        {Perkiraan::Rencana, QStringLiteral("Rencana"), ui::widthForChars(16),
         [](const QVariant& v) { return books::formatAmountDecimals(v.toLongLong()); }},
    };
    // Index 2 is the Rencana column in the list above, so it must follow if columns are inserted
    // or reordered. Nomor and Nama are given neither a formatter nor a parser here.
    c[2].parse = amountCell;
    try {
        books_ = books::openBooks();
        DBGrid1->bindTable(books_, u(Perkiraan::Table), std::move(c));
        DBGrid1->setEditable(true);
    } catch (const std::exception& e) {
        tellFailure(QStringLiteral("Daftar perkiraan tidak dapat dibuka:"), e);
    }
}

void frm_rencbk::Timer1_Timer() {
    // Kept in front while it is open.
    if (isVisible()) raise();
}

// Stops the timer so that it does not go on raising a window that is being closed.
void frm_rencbk::Form_Unload(int&) { Timer1->setEnabled(false); }

// --- Frm_Saldokas ---

Frm_Saldokas::Frm_Saldokas() {
    setObjectName(QStringLiteral("Frm_Saldokas"));
    setCaption(QStringLiteral("Seting Saldo Tahun Lalu"));
    ui::FormBuilder make(this);
    Label1 = make.label("Label1", QStringLiteral("Tahun Buku"));
    Text1 = make.line("Text1", layouts::bukuSetting(), BukuSetting::TahunBuku);
    l_utext2 = make.label("l_utext2", QStringLiteral("Tahun Buku"));
    Text2 = make.line("Text2", layouts::bukuSetting(), BukuSetting::User);   // last year's balance
    Text2->setAlignment(Qt::AlignRight);
    l_text2 = make.label("l_text2");
    l_text2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l_utext2->setMinimumWidth(ui::widthForChars(24));
    Timer1 = new ui::Timer(this, [this] { Timer1_Timer(); }, 150);
    auto* g = new QGridLayout(this);
    g->addWidget(Label1, 0, 0);
    g->addWidget(Text1, 0, 1);
    g->addWidget(l_utext2, 1, 0);
    g->addWidget(Text2, 1, 1);
    g->addWidget(l_text2, 2, 1);
    resize(420, 140);
    // An edit is written back when its box is left.
    connect(Text1, &QLineEdit::editingFinished, this, [this] { writeBack(); });
    connect(Text2, &QLineEdit::editingFinished, this, [this] { writeBack(); });
}

void Frm_Saldokas::Form_Load() {
    // The main menu stays disabled while this window is open. Form_Unload enables it again on the
    // path that really closes, so a new way out of that method must do the same.
    if (Menu_Utama* m = forms::find<Menu_Utama>()) m->setEnabled(false);
    try {
        shown_ = shownSetting();
        if (!shown_.empty()) {
            storedYear_ = db::asText(shownField(shown_, BukuSetting::TahunBuku));
            // Changes are detected by comparing text, so the stored amount is kept in exactly the
            // spelling that is put into Text2. Comparing with a grouped spelling would report a
            // change nobody made.
            storedUser_ = books::plainAmount(shownField(shown_, BukuSetting::User).toLongLong());
        }
    } catch (const std::exception& e) {
        tellFailure(QStringLiteral("Seting saldo tidak dapat dibaca:"), e);
    }
    // Done after a failed or empty read too. Boxes and stored texts are then both empty, so
    // writeBack sees no change and the window can close without a question.
    Text1->setText(storedYear_);
    Text2->setText(storedUser_);
    // Sets the caption and the grouped amount at once instead of leaving the constructor's texts
    // until the first tick.
    Timer1_Timer();
}

bool Frm_Saldokas::writeBack() {
    // Leaving a box without an edit ends here, before the checks. An odd year already in the row
    // therefore raises no message until one of the boxes is changed.
    if (Text1->text() == storedYear_ && Text2->text() == storedUser_) return true;
    // The book year is a year of four digits: the cash report takes the year before it and the
    // dates of its signatures from it. An amount typed there ("1.500.000") is refused.
    static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
    // The year is checked even when only the amount was edited, so a new remainder is not saved
    // beside an invalid year. Outer spaces are dropped first: " 2030 " passes as 2030, while "203"
    // and an empty box are refused.
    const QString year = Text1->text().trimmed();
    if (!fourDigits.match(year).hasMatch()) {
        ui::msgBox(QStringLiteral("Tahun Buku harus diisi tahun empat angka, misalnya %1").arg(sys::today().year()),
                   ui::OKOnly | ui::Critical, QStringLiteral("PERINGATAN"));
        Text1->setFocus();
        return false;
    }
    // An emptied amount box means a remainder of 0, which is written as such.
    books::Money user = 0;
    if (!Text2->text().trimmed().isEmpty()) {
        const auto m = text::readAmount(Text2->text(), true);
        if (!m) {
            ui::msgBox(text::amountRefusedMessage(Text2->text()), ui::OKOnly | ui::Critical,
                       QStringLiteral("PERINGATAN"));
            Text2->setFocus();
            return false;
        }
        user = m->units();
    }
    // A box left as shown stands for the field as it was read: never written, never compared.
    const QVariant yearBox = Text1->text() == storedYear_ ? shownField(shown_, BukuSetting::TahunBuku) : QVariant(year);
    // With "500" shown and only the year edited, this passes on the field as it was read, not a
    // freshly parsed 500, so a remainder that another clerk saved meanwhile is kept.
    const QVariant userBox = Text2->text() == storedUser_ ? shownField(shown_, BukuSetting::User) : QVariant(user);
    try {
        shown_ = saveSetting(shown_, {{BukuSetting::TahunBuku, yearBox}, {BukuSetting::User, userBox}});
    } catch (const std::exception& e) {
        tellFailure(QStringLiteral("Seting saldo tidak tersimpan:"), e);
        return false;
    }
    // The box takes the trimmed year before it is remembered. If " 2030 " stayed in the box while
    // 2030 was stored, the next comparison would find a change again.
    if (Text1->text() != year) Text1->setText(year);
    storedYear_ = year;
    // Keeps the text as typed, not a reformatted one, so the untouched box equals it at the next
    // call.
    storedUser_ = Text2->text();
    return true;
}

// Runs at load and then from Timer1, so both labels follow the typing without a signal from Text2.
// A positive amount is captioned as surplus, a negative one as shortfall; zero or unreadable text
// keeps the neutral caption set first.
void Frm_Saldokas::Timer1_Timer() {
    l_utext2->setText(QStringLiteral("Sisa Tahun Lalu"));
    const auto m = text::readAmount(Text2->text(), true);
    if (m && m->units() > 0) l_utext2->setText(QStringLiteral("Sisa Lebih Tahun Lalu"));
    else if (m && m->units() < 0) l_utext2->setText(QStringLiteral("Saldo kurang Tahun Lalu"));
    // While the text cannot be read as an amount it is shown just as typed, without a message;
    // refusing it is left to writeBack.
    l_text2->setText(m ? text::groupedAmount(*m) : Text2->text());
}

void Frm_Saldokas::Form_Unload(int& cancel) {
    // What was typed is kept until it can be written or the user gives it up.
    if (!writeBack() &&
        ui::msgBox(QStringLiteral("Seting saldo belum tersimpan. Tutup tanpa menyimpan?"),
                   ui::YesNo | ui::Exclamation, QStringLiteral("PERINGATAN")) != ui::Answer::Yes) {
        cancel = 1;
        return;
    }
    // Only the closing path gets here. After a cancel the window stays open, so its timer must
    // keep running and the main menu must stay disabled.
    Timer1->setEnabled(false);
    if (Menu_Utama* m = forms::find<Menu_Utama>()) m->setEnabled(true);
}

// --- frm_perkreset ---

frm_perkreset::frm_perkreset() {
    setObjectName(QStringLiteral("frm_perkreset"));
    setCaption(QStringLiteral("Reset Perkiraan"));
    ui::FormBuilder make(this);
    Command1 = make.button("Command1", QStringLiteral("Menghapus semua Perkiraan"));
    Command2 = make.button("Command2", QStringLiteral("Mengosongkan semua nilai Anggaran Perkiraan"));
    Command3 = make.button("Command3", QStringLiteral("Mengosongkan semua Saldo dan transaksi Perkiraan harian"));
    auto* row = new QHBoxLayout(this);
    for (QPushButton* b : {Command1, Command2, Command3}) {
        b->setMinimumHeight(60);
        row->addWidget(b);
    }
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
}

void frm_perkreset::Command1_Click() { run(Command1, books::resetAccounts); }
void frm_perkreset::Command2_Click() { run(Command2, books::resetBudgets); }
void frm_perkreset::Command3_Click() { run(Command3, books::resetBalances); }

// Common path of the three buttons: question, copy, reset, report. The button's caption names the
// process in each message, so changing a caption changes the wording of the warnings as well.
void frm_perkreset::run(QPushButton* button, void (*reset)(db::Database&)) {
    const QString caption = button->text();
    if (ui::msgBox(QStringLiteral("Yakinkah proses ") + caption + QStringLiteral(" dijalankan?"),
                   ui::YesNo | ui::Critical, QStringLiteral("AWAS BAHAYA")) != ui::Answer::Yes)
        return;
    QString copy;
    try {
        // The copy comes before the reset and its failure ends the run, so the books are not
        // changed without a fresh copy to go back to.
        copy = books::backupBooks(sys::now());
    } catch (const std::exception& e) {
        tellFailure(QStringLiteral("Salinan PEMBUKUAN.MDB tidak dapat dibuat, proses ") + caption +
                        QStringLiteral(" tidak dijalankan:"),
                    e);
        return;
    }
    try {
        auto d = books::openBooks();
        // The reset opens and commits its own transaction. The failure text below says that
        // nothing was changed, so a new reset function must also do all its writing inside one
        // transaction.
        reset(*d);
    } catch (const std::exception& e) {
        tellFailure(QStringLiteral("Proses ") + caption +
                        QStringLiteral(" GAGAL, tidak ada yang diubah:"),
                    e);
        return;
    }
    ui::msgBox(QStringLiteral("Proses ") + caption + QStringLiteral(" TELAH SELESAI") + QLatin1Char('\n') +
                   QStringLiteral("Salinan sebelumnya: ") + copy,
               ui::OKOnly);
}
