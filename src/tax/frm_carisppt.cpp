/*
 * Builds the bill list and keeps two views of the same table in step: the recordset `Data1`, which
 * does the searching, and the grid, which shows the rows. Each key released in the search box runs
 * a fresh search in `Data1`, and `goTo` turns the rowid it found into a grid row. The two buttons
 * start from the grid's current row, whether a search or the clerk put it there, pass its NOP to
 * another form and close this one. Nothing can be searched until `Form_Load` has opened the
 * database.
 */
#include "tax/frm_carisppt.h"

#include "common/LayoutsSppt.h"
#include "platform/text/Numbers.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keys.h"
#include "shell/TaxHost.h"
#include "tax/Isi_BayarNJOP.h"
#include "tax/Isi_NJOP.h"
#include "tax/SpptData.h"
#include "tax/TaxForms.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frm_carisppt::frm_carisppt() {
    setObjectName(QStringLiteral("frm_carisppt"));
    setCaption(QStringLiteral("Melihat data"));
    ui::FormBuilder make(this);
    Combo1 = make.combo("Combo1", ui::ComboStyle::DropdownList);
    Combo1->addItems({QStringLiteral("No_SPPT"), QStringLiteral("Nama"), QStringLiteral("Tarif")});
    Combo1->setToolTip(QStringLiteral("Pilih golongan yang dicari dengan klik anak panah disampingnya"));
    Txt_cari = ui::notStored(make.line("Txt_cari", QStringLiteral(
        "Isikan yang akan dicari dan Tekan Enter untuk melihat data berikutnya")));   // the text sought
    DBGrid1 = new ui::BoundGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    Command1 = make.button("Command1", QStringLiteral("Mengaktifkan pembetulan"));
    Command2 = make.button("Command2", QStringLiteral("Memasukan ke Pembayaran"));
    Command2->setEnabled(false);

    auto* top = new QGridLayout;
    top->addWidget(make.label("Lbl_ocari", QStringLiteral("Obyek yang dicari")), 0, 0);
    top->addWidget(Combo1, 0, 1);
    top->addWidget(make.label("lbl_cari", QStringLiteral("Yang dicari")), 1, 0);
    top->addWidget(Txt_cari, 1, 1);
    top->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(DBGrid1, 1);
    all->addLayout(buttons);
    resize(760, 460);

    // On release, not on press, the box already holds the typed character, so the search sees the
    // whole text.
    ui::KeyHandlers::of(Txt_cari)->onKeyUp([this](int& key, int) { Txt_cari_KeyUp(key); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

frm_carisppt::~frm_carisppt() = default;

// When the database cannot be opened, the failure is told and `Data1` stays null; the search tests
// for that and does nothing.
void frm_carisppt::Form_Load() {
    try {
        db_ = sppt::open();
        Data1 = std::make_unique<db::Recordset>(db_, QString::fromUtf8(SpptMaster::Table));
        DBGrid1->bindTable(db_, QString::fromUtf8(SpptMaster::Table),
                           {{SpptMaster::No_SPPT, QStringLiteral("No_SPPT"), ui::widthForChars(24)},
                            {SpptMaster::Nama, QStringLiteral("Nama"), ui::widthForChars(28)},
                            {SpptMaster::TarifPajak, QStringLiteral("Tarif Pajak"), ui::widthForChars(12)},
                            {SpptMaster::TglBayar, QStringLiteral("Tanggal bayar"), ui::widthForChars(12)},
                            {SpptMaster::Kelompok, QStringLiteral("Kelompok"), ui::widthForChars(16)}});
        if (DBGrid1->rowCount() > 0) DBGrid1->setCurrentRowIndex(0);
    } catch (const std::exception& e) {
        taxforms::reportFailure(e, false);
    }
}

void frm_carisppt::Form_Activate() {
    // "Nama" when the list comes up; a search field chosen since stays when the clerk comes back.
    if (!opened_ || Combo1->currentIndex() < 0) Combo1->setCurrentIndex(1);
    opened_ = true;
}

// A current row whose NOP is null counts as no choice, just like no current row, so the callers
// have one case to test.
std::optional<QString> frm_carisppt::currentNop() const {
    if (DBGrid1->currentRowIndex() < 0) return std::nullopt;
    const QVariant v = DBGrid1->currentValue(SpptMaster::No_SPPT);
    if (v.isNull()) return std::nullopt;
    return db::asText(v);
}

// Makes the row with this rowid current in the grid; a negative rowid leaves no row current. Gaps
// in the numbering do no harm: with rowids 1, 2 and 5, going to 5 counts two rows before it and
// picks index 2, the third row.
void frm_carisppt::goTo(long long rowid) {
    if (rowid < 0) {
        DBGrid1->setCurrentRowIndex(-1);
        return;
    }
    // Table order is rowid order: the grid row is the number of rows before it.
    const auto n = db_->query(QStringLiteral("SELECT count(*) FROM %1 WHERE rowid < ?")
                                  .arg(db::quotedName(QString::fromUtf8(SpptMaster::Table))),
                              {rowid});
    DBGrid1->setCurrentRowIndex(n.front().front().toLongLong());
}

void frm_carisppt::Txt_cari_KeyUp(int key) {
    if (key == Qt::Key_Escape) {
        unload();
        return;
    }
    if (!Data1) return;
    const QString wanted = Txt_cari->text().trimmed().toUpper();
    // The index follows the order of the items added in the constructor: 0 NOP, 1 name, 2 tax.
    // Reordering them there changes what is searched here.
    const int column = Combo1->currentIndex();
    // The criterion of the chosen column and the question at a match.
    db::Criteria c;
    QString question;
    bool none = false;
    if (column == 2) {
        question = QStringLiteral("Ingin lihat yang besar Nilai Wajib Pajak Rp ") +
                   text::formatNumber(wanted.toDouble(), QStringLiteral("#,###,###,###"));
        // An empty box in this column looks for bills whose tax is null, while in the two text
        // columns it sets no condition.
        if (wanted.isEmpty()) {
            c = {{SpptMaster::TarifPajak, db::Op::IsNull, {}}};
        } else {
            // Only the whole amount in plain digits, as the stored number writes itself.
            bool ok = false;
            const qlonglong v = wanted.toLongLong(&ok);
            // "150000" reads as 150000 and writes back alike, so it is searched; "0150000" writes
            // back as "150000" and "12a" does not parse, so neither finds anything.
            none = !ok || QString::number(v) != wanted;
            // After a failed parse `v` is 0; `none` keeps this criterion from being used, or
            // letters would find the bills with a tax of 0.
            c = db::Criteria::eq(SpptMaster::TarifPajak, v);
        }
    } else {
        const int field = column == 0 ? SpptMaster::No_SPPT : SpptMaster::Nama;
        question = (column == 0 ? QStringLiteral("Ingin lihat yang No SPPT depannya ")
                                : QStringLiteral("Ingin lihat yang nama depannya ")) + wanted;
        c = wanted.isEmpty() ? db::Criteria{} : db::Criteria::prefix(field, wanted);
    }
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    try {
        Data1->requery();
        bool found = !none && Data1->findFirst(c);
        while (found) {
            // Keys other than Enter stop at the first match without a question, so typing is not
            // interrupted.
            if (!enter) break;
            // The grid moves before the question, so the clerk sees the match he is asked about.
            goTo(Data1->currentId());
            if (ui::msgBox(question + QStringLiteral("\r\n pada data berikutnya"),
                           ui::YesNo | ui::Information, QStringLiteral("Pertanyaan")) != ui::Answer::Yes)
                break;
            found = Data1->findNext(c);
        }
        // Shows where the walk ended. Without a match, or after a yes at the last one, no row
        // stays current, so the buttons cannot act on a row left from an earlier search.
        goTo(found ? Data1->currentId() : -1);
    } catch (const std::exception& e) {
        taxforms::reportFailure(e, false);
    }
}

// A wrong key word ends this silently and the list stays open. The NOP is taken before the other
// form comes up and this one unloads; afterwards only the local `entry` is used. With no current
// bill the entry form still opens, its NOP box left as it is.
void frm_carisppt::Command1_Click() {
    const QString answer = ui::inputBox(QStringLiteral("Isikan Kata kunci"));
    if (!taxhost::current().keyWordMatches(answer)) return;
    const std::optional<QString> nop = currentNop();
    Isi_NJOP* entry = forms::get<Isi_NJOP>();
    entry->show();
    if (nop) entry->t_njop->setText(*nop);
    unload();
    entry->pCari();
}

// Unlike the correction button, this needs a chosen bill: without one the clerk is told and the
// list stays open.
void frm_carisppt::Command2_Click() {
    const std::optional<QString> nop = currentNop();
    if (!nop) {
        ui::msgBox(QStringLiteral("Belum ada data wajib pajak yang dipilih"), ui::OKOnly | ui::Information);
        return;
    }
    Isi_BayarNJOP* pay = forms::get<Isi_BayarNJOP>();
    pay->t_njop->setText(*nop);
    pay->Proses();
    unload();
}
