/*
 * Loads the record of one NOP into a shared panel and writes it back, either over the rows that
 * carry the NOP or as a new bill. Proses looks the number up and leaves two pieces of state
 * behind: the text of L_DATA and the row snapshots in shown_. Command1_Click reads both, so a
 * lookup has to come before an overwrite. The connection is opened in Form_Load; if that fails db_
 * stays null, the form still opens, and lookup and saving skip their database work.
 */
#include "tax/Frm_SPPT_master.h"

#include "common/LayoutsSppt.h"
#include "platform/text/Dates.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Keys.h"
#include "tax/SpptData.h"
#include "tax/SpptRecordPanel.h"
#include "tax/TaxForms.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Qt reports the main key as Key_Return and the one on the number pad as Key_Enter, so both are
// tested.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// The step is copied into the handler and so outlives the caller's lambda. The key is taken by
// reference because the handler type asks for it, but it is left unchanged.
void onEnter(QWidget* box, std::function<void()> step) {
    ui::KeyHandlers::of(box)->onKeyDown([step](int& key, int) {
        if (isEnter(key)) step();
    });
}

}  // namespace

Frm_SPPT_master::Frm_SPPT_master() {
    setObjectName(QStringLiteral("Frm_SPPT_master"));
    setCaption(QStringLiteral("Master Wajib Pajak"));
    ui::FormBuilder make(this);
    rec = new SpptRecordPanel(this);
    l_layar = make.label("l_layar");
    QFont big = l_layar->font();
    big.setPointSize(26);
    l_layar->setFont(big);
    L_DATA = make.label("L_DATA", QStringLiteral("BARU"));
    Command1 = make.button("Command1", QStringLiteral("Simpan"));
    // The layout is installed on the panel's own extra widget, so the status, the large figure and
    // the button sit inside the panel and not below it.
    auto* bottom = new QHBoxLayout(rec->extra);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addWidget(L_DATA);
    bottom->addStretch();
    bottom->addWidget(l_layar);
    bottom->addStretch();
    bottom->addWidget(Command1);
    (new QVBoxLayout(this))->addWidget(rec);

    // The Enter chain.
    onEnter(rec->txt_nosppt, [this] { Proses(); });
    // Each pair reads "Enter in the first box moves to the second": Enter in t_rwwp goes to
    // t_tahunsppt. The chain stops at the first t_obj box and resumes at t_tbayar. t_tempo is left
    // out because its date must be checked before the focus moves on.
    const std::pair<QWidget*, QWidget*> chain[] = {
        {rec->t_namawp, rec->t_dukuhwp}, {rec->t_dukuhwp, rec->t_rtwp}, {rec->t_rtwp, rec->t_rwwp},
        {rec->t_rwwp, rec->t_tahunsppt}, {rec->t_tahunsppt, rec->t_npwp}, {rec->t_npwp, rec->t_persil},
        {rec->t_persil, rec->t_dukuhobj}, {rec->t_dukuhobj, rec->t_rtobj}, {rec->t_rtobj, rec->t_rwobj},
        {rec->t_rwobj, rec->t_obj[0]}, {rec->t_tbayar, Command1}};
    for (const auto& [from, to] : chain) onEnter(from, [to] { taxforms::focus(to); });
    onEnter(rec->t_tempo, [this] { t_tempo_Enter(); });

    // Tab follows the entry of a record; the region boxes, filled from the settings, and the
    // street address come last.
    QList<QWidget*> order{rec->txt_nosppt, rec->t_namawp, rec->t_dukuhwp, rec->t_rtwp, rec->t_rwwp,
                          rec->t_tahunsppt, rec->t_npwp, rec->t_persil, rec->t_dukuhobj, rec->t_rtobj,
                          rec->t_rwobj};
    // The five columns are walked together, one object line at a time, so the other four must have
    // at least as many boxes as t_obj.
    for (size_t k = 0; k < rec->t_obj.size(); ++k)
        order << rec->t_obj[k] << rec->t_luas[k] << rec->t_kelas[k] << rec->t_njop[k] << rec->t_jnjop[k];
    // Partners of rec->Text by position: Text[0] is followed by t_dasarpbb, Text[4] by
    // t_pajakterhutang. Text may not have more than these five entries, or the loop below reads
    // past the array.
    QWidget* const amounts[] = {rec->t_dasarpbb, rec->t_njoptkp, rec->t_njoppbb, rec->t_njkp,
                                rec->t_pajakterhutang};
    for (size_t k = 0; k < rec->Text.size(); ++k) order << rec->Text[k] << amounts[k];
    order << rec->t_pajak << rec->Text22 << rec->t_tempo << rec->t_tbayar << rec->c_kelompok << Command1
          << rec->txt_desa << rec->txt_kec << rec->t_alamat << rec->txt_kab;
    setEntryOrder(order);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void Frm_SPPT_master::Form_Load() {
    try {
        db_ = sppt::open();
    } catch (const std::exception& e) {
        taxforms::reportFailure(e, false);
    }
}

// Runs on every activation, so it must not undo the clerk's work. The second argument of fillLists
// is true on the first activation and false afterwards.
void Frm_SPPT_master::Form_Activate() {
    rec->fillLists(db_.get(), !hamletsFilled_);
    hamletsFilled_ = true;
    if (!db_) return;
    // The NOP prefix for an empty box: a NOP typed, or the record's shown, stays when the clerk
    // comes back.
    if (!rec->txt_nosppt->text().isEmpty()) return;
    // The prefix merely saves typing, so a failed read is dropped silently and the box stays
    // empty.
    try {
        const auto seting = db_->select(SpptSeting::Table, {}, {}, 1);
        if (!seting.empty()) rec->txt_nosppt->setText(db::asText(seting.front()[SpptSeting::KodeWilayah]));
    } catch (const std::exception&) {
    }
}

// A valid date is rewritten in the short form before the focus moves on; an invalid one keeps its
// text and the focus stays where it was.
void Frm_SPPT_master::t_tempo_Enter() {
    const QDate d = text::readDate(rec->t_tempo->text());
    if (!d.isValid()) {
        ui::msgBox(QStringLiteral("Pengisian tanggal salah"), ui::OKOnly | ui::Critical,
                   QStringLiteral("Pengisian tanggal salah"));
        return;
    }
    rec->t_tempo->setText(text::shortDate(d));
    taxforms::focus(rec->t_tbayar);
}

// Falls back to the new-record state before looking anything up, so a NOP without rows ends as
// "BARU" with no snapshots. The other boxes are not cleared in that case: what they held stays as
// the start of the new record.
void Frm_SPPT_master::Proses() {
    Command1->setEnabled(true);
    L_DATA->setText(QStringLiteral("BARU"));
    shown_.clear();
    if (db_) {
        try {
            // The last row of the NOP in table order is the one shown.
            const auto ids = sppt::rowsOfNop(*db_, rec->txt_nosppt->text());
            if (!ids.empty()) {
                const auto row = sppt::masterRow(*db_, ids.back());
                if (!row.empty()) {
                    // Snapshots are taken of all rows although one is displayed. With rows 4 and
                    // 9, the boxes show row 9, and shown_ holds both, because saving later writes
                    // both.
                    for (long long id : ids) shown_.push_back(db_->shownRow(SpptMaster::Table, id));
                    taxforms::focus(rec->t_pajak);
                    L_DATA->setText(QStringLiteral("EDIT"));
                    rec->showRecord(row);
                    l_layar->setText(text::groupedRupiah(sppt::moneyOf(row[SpptMaster::TarifPajak])));
                }
            }
        } catch (const std::exception& e) {
            taxforms::reportFailure(e, false);
        }
    }
    if (L_DATA->text() == QLatin1String("BARU")) taxforms::focus(rec->t_namawp);
}

// The checks that need no database come first, so a refusal there opens no transaction. Inside it,
// an early return or an exception skips the commit, and the boxes stay filled for another try.
void Frm_SPPT_master::Command1_Click() {
    if (rec->t_tempo->text().isEmpty() || rec->c_kelompok->currentText().isEmpty()) {
        ui::msgBox(QStringLiteral("Pengisian data tanggal jatuh tempo salah"), ui::OKOnly | ui::Critical,
                   QStringLiteral("Error Data"));
        return;
    }
    const sppt::TaxAmount amount = sppt::readTaxAmount(rec->t_pajak->text());
    if (!amount.value) {
        ui::msgBox(amount.refusal, ui::OKOnly | ui::Critical);
        taxforms::focus(rec->t_pajak);
        return;
    }
    if (!db_) return;
    std::vector<QVariant> values = rec->record();
    // The parsed amount replaces whatever the panel gave for this field, so the column receives
    // the stored form and not the typed text.
    values[SpptMaster::TarifPajak] = sppt::storedOf(*amount.value);
    const QString nop = rec->txt_nosppt->text();
    try {
        db::Transaction tx(*db_);
        if (L_DATA->text() == QLatin1String("EDIT")) {
            // The rows are looked up again inside the transaction, because the NOP box or the
            // table may have changed since Proses ran.
            const auto ids = sppt::rowsOfNop(*db_, nop);
            if (ids.empty()) {
                // The NOP was changed after loading: nothing carries it.
                ui::msgBox(QStringLiteral("Data NOP ") + nop +
                               QStringLiteral(" tidak ditemukan: tidak ada yang disimpan.\r\n"
                                              "Tekan Enter pada kotak NOP dulu."),
                           ui::OKOnly | ui::Critical);
                return;
            }
            // Overwritten are the rows loaded, as they were loaded: a record changed, deleted
            // or given another row elsewhere meanwhile is refused.
            if (ids != sppt::rowidsOf(shown_)) throw db::RowChanged();
            for (const db::ShownRow& row : shown_) db_->requireShown(SpptMaster::Table, row);
            // An overwritten record is unpaid again.
            values[SpptMaster::TglBayar] = QStringLiteral("");
            std::vector<std::pair<int, QVariant>> set;
            // Takes in the full set of fields, so values needs FieldCount entries and every row of
            // the NOP ends up with the same contents.
            for (int f = 0; f < SpptMaster::FieldCount; ++f) set.push_back({f, values[f]});
            for (long long id : ids) {
                QStringList cols;
                std::vector<QVariant> params;
                for (const auto& [f, v] : set) {
                    cols << db::quotedName(layouts::spptMaster().fields[f].name) + QStringLiteral(" = ?");
                    params.push_back(v);
                }
                // The id goes last because its placeholder stands in the WHERE clause, after those
                // of the SET list. Three columns would give four parameters.
                params.push_back(id);
                db_->exec(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                              .arg(db::quotedName(QString::fromUtf8(SpptMaster::Table)),
                                   cols.join(QStringLiteral(", "))),
                          params);
            }
        } else {
            // A new bill starts without a payment date, whatever the panel's box holds. It is an
            // empty variant here but empty text in the branch above.
            values[SpptMaster::TglBayar] = QVariant();
            // A NOP another program entered since the clerk's Enter found it free is told, and
            // the record he typed stays for him.
            if (const auto holder = sppt::addBill(*db_, values)) {
                ui::msgBox(sppt::nopTakenText(*holder), ui::OKOnly | ui::Critical);
                taxforms::focus(rec->txt_nosppt);
                return;
            }
        }
        tx.commit();
    } catch (const std::exception& e) {
        taxforms::reportFailure(e, true);
        return;
    }
    // Stops a second click from saving the same record again; Proses enables the button for the
    // next one.
    Command1->setEnabled(false);
    taxforms::focus(rec->txt_nosppt);
}
