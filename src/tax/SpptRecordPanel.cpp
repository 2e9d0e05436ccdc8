/*
 * Builds the panel of boxes for one tax bill and moves values between those boxes and a `Master`
 * row held by position. The constructor makes the boxes first and then places them in one grid,
 * whose row numbers putExtraBeside() uses later. showRecord() fills the boxes from a row, record()
 * reads them back into a new row, and clearRecord() empties them. These three do not cover the
 * same boxes, so a new field has to be considered in each. fillLists() supplies the choices of the
 * combo boxes and, at opening, the region.
 */
#include "tax/SpptRecordPanel.h"

#include "common/IdBoxes.h"
#include "common/Layouts.h"
#include "common/LayoutsLookup.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/FormBuilder.h"
#include "tax/SpptData.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Gives a numbered object name, "t_obj" and 1 becoming "t_obj1". The result is a temporary, so its
// constData() may be used only within the same full expression, as the calls below do.
QByteArray nameOf(const char* base, int k) { return QByteArray(base) + QByteArray::number(k); }

}  // namespace

SpptRecordPanel::SpptRecordPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SpptRecordPanel"));
    ui::FormBuilder make(this);
    const db::TableLayout& master = layouts::spptMaster();
    txt_nosppt = make.line("txt_nosppt", master, SpptMaster::No_SPPT);
    idboxes::nop({txt_nosppt});
    t_namawp = make.line("t_namawp", master, SpptMaster::Nama);
    t_alamat = make.line("t_alamat", master, SpptMaster::AlamatWP);
    t_dukuhwp = make.combo("t_dukuhwp", master, SpptMaster::DukuhWP);
    t_rtwp = make.line("t_rtwp", master, SpptMaster::RTWP);
    t_rwwp = make.line("t_rwwp", master, SpptMaster::RWWP);
    // Village, district and regency are three boxes over one field. record() joins them into a
    // single text through regionText(), and showRecord() does not split a stored text back into
    // them.
    txt_desa = make.line("txt_desa", master, SpptMaster::WilayahWP, QStringLiteral("Desa"));
    txt_kec = make.line("txt_kec", master, SpptMaster::WilayahWP, QStringLiteral("Kecamatan"));
    txt_kab = make.combo("txt_kab", master, SpptMaster::WilayahWP);
    t_tahunsppt = ui::notStored(make.line("t_tahunsppt", 10));   // shown, kept nowhere
    t_npwp = make.line("t_npwp", master, SpptMaster::NPWP);
    t_persil = make.line("t_persil", master, SpptMaster::Persil);
    t_dukuhobj = make.combo("t_dukuhobj", master, SpptMaster::DukuhObyek);
    t_rtobj = make.line("t_rtobj", master, SpptMaster::RTObyek);
    t_rwobj = make.line("t_rwobj", master, SpptMaster::RWObyek);
    for (int k = 0; k < 4; ++k) {
        // An object's four values sit in consecutive fields starting at obyek(): the object, then
        // area, class and price per m². The constructor, showRecord() and record() all rely on
        // these offsets, so a change of the field order must reach all three.
        const int f = SpptMaster::obyek(k + 1);
        t_obj[k] = make.line(nameOf("t_obj", k + 1).constData(), master, f);
        t_luas[k] = make.line(nameOf("t_luas", k + 1).constData(), master, f + 1);
        t_kelas[k] = make.line(nameOf("t_kelas", k + 1).constData(), master, f + 2);
        t_njop[k] = make.line(nameOf("t_njop", k + 1).constData(), master, f + 3);
        t_jnjop[k] = ui::notStored(make.line(nameOf("t_jnjop", k + 1).constData(), 30));   // a product shown
    }
    t_dasarpbb = ui::notStored(make.line("t_dasarpbb", 30));   // a sum shown, kept nowhere
    // The array index and the object name differ by 12: Text[0] is named "Text12" and Text[4]
    // "Text16".
    for (int k = 0; k < 5; ++k) Text[k] = ui::notStored(make.line(nameOf("Text", 12 + k).constData(), 30));
    t_njoptkp = make.line("t_njoptkp", master, SpptMaster::NJOPTKP);
    t_njoppbb = make.line("t_njoppbb", master, SpptMaster::NJOPPBB);
    t_njkp = make.line("t_njkp", master, SpptMaster::NJKP);
    t_pajakterhutang = make.line("t_pajakterhutang", master, SpptMaster::PajakTerhutang);
    t_pajak = make.line("t_pajak", master, SpptMaster::TarifPajak, 30);   // an amount
    t_pajak->setText(QStringLiteral("0"));
    Text22 = ui::notStored(make.line("Text22", 100));   // shown, kept nowhere
    t_tempo = make.line("t_tempo", master, SpptMaster::JatuhTempo);
    t_tbayar = make.line("t_tbayar", master, SpptMaster::TempatBayar);
    c_kelompok = make.combo("c_kelompok", master, SpptMaster::Kelompok);

    auto* g = new QGridLayout(this);
    g->setVerticalSpacing(3);
    // r is the grid row being filled. It moves on with the r++ in the last widget placed on a row,
    // so a widget added to a row must go before that one.
    int r = 0;
    g->addWidget(make.caption(QStringLiteral("No.SPPT(NOP)")), r, 0);
    g->addWidget(txt_nosppt, r, 1, 1, 2);
    g->addWidget(make.caption(QStringLiteral("Tahun SPPT")), r, 3);
    g->addWidget(t_tahunsppt, r++, 4);
    g->addWidget(make.caption(QStringLiteral("Nama WP")), r, 0);
    g->addWidget(t_namawp, r, 1, 1, 2);
    g->addWidget(make.caption(QStringLiteral("NPWP")), r, 3);
    g->addWidget(t_npwp, r++, 4);
    g->addWidget(make.caption(QStringLiteral("Alamat WP")), r, 0);
    g->addWidget(t_alamat, r++, 1, 1, 2);
    // r stays put here because the RT and RW boxes share this row, in column 2.
    g->addWidget(t_dukuhwp, r, 1);
    {
        auto* rtrw = new QGridLayout;
        rtrw->addWidget(make.caption(QStringLiteral("RT")), 0, 0);
        rtrw->addWidget(t_rtwp, 0, 1);
        rtrw->addWidget(make.caption(QStringLiteral("RW")), 0, 2);
        rtrw->addWidget(t_rwwp, 0, 3);
        g->addLayout(rtrw, r++, 2);
    }
    g->addWidget(txt_desa, r, 1);
    g->addWidget(txt_kec, r, 2);
    g->addWidget(txt_kab, r++, 3, 1, 2);

    Frame1 = new QGroupBox(QStringLiteral("Letak Obyek pajak"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    {
        auto* f = new QGridLayout(Frame1);
        f->addWidget(make.caption(QStringLiteral("Persil")), 0, 0);
        f->addWidget(t_persil, 0, 1);
        f->addWidget(make.caption(QStringLiteral("Alamat")), 1, 0);
        f->addWidget(t_dukuhobj, 1, 1);
        f->addWidget(make.caption(QStringLiteral("RT")), 2, 0);
        f->addWidget(t_rtobj, 2, 1);
        f->addWidget(make.caption(QStringLiteral("RW")), 3, 0);
        f->addWidget(t_rwobj, 3, 1);
    }
    // r is 5 at this point, so the frame spans rows 0 to 4 in column 5, beside the taxpayer's
    // boxes. A row added above makes the span grow with it.
    g->addWidget(Frame1, 0, 5, r, 1);

    // The five headings go to columns 1 to 5, over the boxes of the loop below; column 0 stays
    // empty in these rows. The texts go through fromUtf8 because of the "²".
    const char* heads[] = {"Obyek Pajak", "Luas (m²)", "Kelas", "NJOP Per M²", "Jumlah NJOP"};
    for (int c = 0; c < 5; ++c) g->addWidget(make.caption(QString::fromUtf8(heads[c])), r, c + 1);
    ++r;
    for (int k = 0; k < 4; ++k, ++r) {
        g->addWidget(t_obj[k], r, 1);
        g->addWidget(t_luas[k], r, 2);
        g->addWidget(t_kelas[k], r, 3);
        g->addWidget(t_njop[k], r, 4);
        g->addWidget(t_jnjop[k], r, 5);
    }
    auto* assess = new QGroupBox(this);
    {
        auto* a = new QGridLayout(assess);
        // Each line reads as caption, a Text box, an equals sign and the result box. The order of
        // this list decides which Text box stands beside which result: Text[0] beside t_dasarpbb,
        // Text[4] beside t_pajakterhutang.
        const std::pair<const char*, QLineEdit*> lines[] = {
            {"NJOP sebagai dasar pengenaan BPP ", t_dasarpbb},
            {"NJOPTKP (NJOP Tidak Kena Pajak)", t_njoptkp},
            {"NJOP untuk penghitungan PBB", t_njoppbb},
            {"NJKP (nilai Jual Kena Pajak)", t_njkp},
            {"Pajak Bumi dan Bangunan yang tertuang", t_pajakterhutang}};
        for (int k = 0; k < 5; ++k) {
            a->addWidget(make.caption(QString::fromUtf8(lines[k].first)), k, 0);
            a->addWidget(Text[k], k, 1);
            a->addWidget(make.caption(QStringLiteral("=")), k, 2);
            a->addWidget(lines[k].second, k, 3);
        }
    }
    // Kept for putExtraBeside(), which needs to know where the lower part of the panel begins.
    assessRow_ = r;
    g->addWidget(assess, r++, 0, 1, 6);
    g->addWidget(make.caption(QStringLiteral("Pajak Bumi dan Bangunan yang harus dibayar (Rp)")), r, 0, 1, 3);
    g->addWidget(t_pajak, r++, 3, 1, 2);
    g->addWidget(Text22, r++, 0, 1, 6);
    g->addWidget(make.caption(QStringLiteral("Tanggal Jatuh Tempo")), r, 0);
    g->addWidget(t_tempo, r, 1);
    g->addWidget(make.caption(QStringLiteral("Tempat pembayaran")), r, 2);
    g->addWidget(t_tbayar, r++, 3, 1, 3);
    g->addWidget(make.caption(QStringLiteral("Kelompok pengelola")), r, 0);
    g->addWidget(c_kelompok, r++, 1, 1, 2);
    // An empty widget in the last row; the panel itself puts nothing inside it.
    extra = new QWidget(this);
    extraRow_ = r;
    g->addWidget(extra, r++, 0, 1, 6);
    grid_ = g;
}

// Moves the extra widget from its row at the bottom to column 6, beside the lower part. With the
// rows as built, assessRow_ is 10 and extraRow_ 15, so it spans rows 10 to 14, from the assessment
// box down to the group line. Taking it out of the grid first does not delete it, and without that
// step the grid would hold it twice.
void SpptRecordPanel::putExtraBeside() {
    grid_->removeWidget(extra);
    grid_->addWidget(extra, assessRow_, 6, extraRow_ - assessRow_, 1, Qt::AlignTop);
}

// Leaves the NOP box, the year, the region boxes and the boxes for calculated figures as they are,
// so the caller has to bring those up to date itself.
void SpptRecordPanel::showRecord(const std::vector<QVariant>& row) {
    // A field beyond the end of the row reads as empty text. The empty vector masterRow() returns
    // for a row that is gone therefore blanks the boxes instead of reading out of range.
    const auto at = [&](int f) { return f < int(row.size()) ? db::asText(row[f]) : QString(); };
    t_namawp->setText(at(SpptMaster::Nama));
    t_alamat->setText(at(SpptMaster::AlamatWP));
    // Setting the edit text shows a stored hamlet even when the list does not offer it.
    t_dukuhwp->setEditText(at(SpptMaster::DukuhWP));
    t_rtwp->setText(at(SpptMaster::RTWP));
    t_rwwp->setText(at(SpptMaster::RWWP));
    t_npwp->setText(at(SpptMaster::NPWP));
    t_persil->setText(at(SpptMaster::Persil));
    t_dukuhobj->setEditText(at(SpptMaster::DukuhObyek));
    t_rtobj->setText(at(SpptMaster::RTObyek));
    t_rwobj->setText(at(SpptMaster::RWObyek));
    for (int k = 0; k < 4; ++k) {
        const int f = SpptMaster::obyek(k + 1);
        t_obj[k]->setText(at(f));
        t_luas[k]->setText(at(f + 1));
        t_kelas[k]->setText(at(f + 2));
        t_njop[k]->setText(at(f + 3));
    }
    t_njoptkp->setText(at(SpptMaster::NJOPTKP));
    t_njoppbb->setText(at(SpptMaster::NJOPPBB));
    t_njkp->setText(at(SpptMaster::NJKP));
    t_pajakterhutang->setText(at(SpptMaster::PajakTerhutang));
    // A null amount leaves the box empty rather than showing a zero, which keeps a bill without an
    // amount apart from one of Rp 0. moneyOf() alone would turn both into the same figure, hence
    // the null test before it.
    t_pajak->setText(row.size() > size_t(SpptMaster::TarifPajak) && !row[SpptMaster::TarifPajak].isNull()
                         ? text::plainAmount(sppt::moneyOf(row[SpptMaster::TarifPajak]))
                         : QString());
    t_tempo->setText(at(SpptMaster::JatuhTempo));
    t_tbayar->setText(at(SpptMaster::TempatBayar));
    c_kelompok->setEditText(at(SpptMaster::Kelompok));
}

// The labels are always part of the text, even around empty boxes. Boxes holding A, B and C give
// "Desa A Kec. B Kab. C".
QString SpptRecordPanel::regionText() const {
    return QStringLiteral("Desa ") + txt_desa->text() + QStringLiteral(" Kec. ") + txt_kec->text() +
           QStringLiteral(" Kab. ") + txt_kab->currentText();
}

// The values are the boxes' texts just as typed, without any check. TarifPajak is not filled from
// t_pajak and stays null, so a caller that needs the amount in the row must set it. The boxes
// marked as not stored are not read either.
std::vector<QVariant> SpptRecordPanel::record() const {
    std::vector<QVariant> r(SpptMaster::FieldCount);
    r[SpptMaster::No_SPPT] = txt_nosppt->text();
    r[SpptMaster::Nama] = t_namawp->text();
    r[SpptMaster::AlamatWP] = t_alamat->text();
    r[SpptMaster::DukuhWP] = t_dukuhwp->currentText();
    r[SpptMaster::RTWP] = t_rtwp->text();
    r[SpptMaster::RWWP] = t_rwwp->text();
    r[SpptMaster::WilayahWP] = regionText();
    r[SpptMaster::NPWP] = t_npwp->text();
    r[SpptMaster::Persil] = t_persil->text();
    r[SpptMaster::DukuhObyek] = t_dukuhobj->currentText();
    r[SpptMaster::RTObyek] = t_rtobj->text();
    r[SpptMaster::RWObyek] = t_rwobj->text();
    // The object's region is the same text as the taxpayer's, since the panel has only one set of
    // region boxes.
    r[SpptMaster::WilayahObyek] = regionText();
    for (int k = 0; k < 4; ++k) {
        const int f = SpptMaster::obyek(k + 1);
        r[f] = t_obj[k]->text();
        r[f + 1] = t_luas[k]->text();
        r[f + 2] = t_kelas[k]->text();
        r[f + 3] = t_njop[k]->text();
    }
    r[SpptMaster::NJOPTKP] = t_njoptkp->text();
    r[SpptMaster::NJOPPBB] = t_njoppbb->text();
    r[SpptMaster::NJKP] = t_njkp->text();
    r[SpptMaster::PajakTerhutang] = t_pajakterhutang->text();
    r[SpptMaster::JatuhTempo] = t_tempo->text();
    r[SpptMaster::TempatBayar] = t_tbayar->text();
    r[SpptMaster::Kelompok] = c_kelompok->currentText();
    return r;
}

// The two sources are read in separate try blocks, so trouble with the group names does not keep
// the settings from being read. A failure is not reported: lists filled before it stay filled, the
// rest keep what they had. A null sppt skips the groups.
void SpptRecordPanel::fillLists(db::Database* sppt, bool opening) {
    // Lists are renewed keeping what their boxes show: the bill's group and hamlets, a regency
    // typed, stay as they are.
    if (sppt) {
        try {
            ui::refillCombo(c_kelompok, sppt::groupNames(*sppt));
        } catch (const std::exception&) {
        }
    }
    try {
        auto s = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Setting)));
        const auto set = s->select(Setingan::Table, {}, {}, 1);
        // The region of the settings and the village's hamlets, when the form opens; what the
        // boxes hold afterwards is the clerk's.
        if (opening) {
            // The village has to be in its box before the hamlets are read, because the box's text
            // is what they are filtered by. Without a settings row the filter uses whatever the
            // box already holds.
            if (!set.empty()) {
                txt_desa->setText(db::asText(set.front()[Setingan::Desa]));
                txt_kec->setText(db::asText(set.front()[Setingan::Kecamatan]));
            }
            const QString village = txt_desa->text().toUpper();
            QStringList hamlets;
            for (const auto& row : s->select(lookup::Dukuh::Table)) {
                if (row[lookup::Dukuh::Nama].isNull()) continue;
                // Both sides are put in upper case, so a different letter case in the two tables
                // still matches.
                if (db::asText(row[lookup::Dukuh::NamaDesa]).toUpper() != village) continue;
                hamlets << db::asText(row[lookup::Dukuh::Nama]);
            }
            ui::refillCombo(t_dukuhwp, hamlets);
            ui::refillCombo(t_dukuhobj, hamlets);
        }
        QStringList regencies;
        for (const auto& row : s->select(lookup::Kabupaten::Table))
            if (!row[lookup::Kabupaten::Nama].isNull()) regencies << db::asText(row[lookup::Kabupaten::Nama]);
        ui::refillCombo(txt_kab, regencies);
        // This comes after the refill, which keeps the box's text, so the regency from the
        // settings is what remains. It is limited to opening so that a later renewal does not
        // overwrite a regency the clerk typed.
        if (opening && !set.empty()) ui::showComboText(txt_kab, db::asText(set.front()[Setingan::Kabupaten]));
    } catch (const std::exception&) {
    }
}

// The NOP, the year, the region and the calculated boxes are left alone. The tax amount becomes
// empty here, not the "0" the constructor puts in it.
void SpptRecordPanel::clearRecord() {
    for (QLineEdit* e : {t_namawp, t_alamat, t_rtwp, t_rwwp, t_npwp, t_persil, t_rtobj, t_rwobj,
                         t_njoptkp, t_njoppbb, t_njkp, t_pajakterhutang, t_pajak, t_tempo, t_tbayar})
        ui::setText(e, {});
    for (int k = 0; k < 4; ++k)
        for (QLineEdit* e : {t_obj[k], t_luas[k], t_kelas[k], t_njop[k]}) ui::setText(e, {});
    for (QComboBox* c : {t_dukuhwp, t_dukuhobj, c_kelompok}) ui::clearCombo(c);
}
