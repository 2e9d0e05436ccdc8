/*
 * Makes the population report of a period: counts the registers, passes figures through scratch
 * tables into the sheets of a workbook template, stores the month's counts, then saves and opens
 * the workbook and writes a covering letter. The button and runMonth() both end in PROSESa(),
 * which checks the period, runs report() and, when that returns true, letter(), and then unloads
 * the form. While running_ is set, a second start, a close and the activation work are turned
 * away. report() changes its tables in one transaction and saves the workbook after the commit.
 */
#include "reports/frm_mutasi.h"

#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>

#include "common/ExcelTemplate.h"
#include "common/Layouts.h"
#include "common/LayoutsMonthly.h"
#include "common/ResidentMerge.h"
#include "common/WordMerge.h"
#include "platform/db/Database.h"
#include "platform/office/Letter.h"
#include "platform/office/MergeRecord.h"
#include "platform/office/Workbook.h"
#include "platform/office/WorkingCopy.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Launcher.h"
#include "platform/sys/Paths.h"
#include "platform/sys/TakenFile.h"
#include "platform/sys/WriteFault.h"
#include "platform/ui/Combo.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/Forms.h"
#include "reports/MutasiCount.h"
#include "reports/MutasiSheets.h"
#include "shell/MergeTerms.h"
#include "shell/Menu_Utama.h"
#include "common/Tunggu_Sebentar.h"

namespace {

// The workbook template, despite its extension: report() opens it as a workbook.
const char kTemplate[] = "Desa0904001.dll";
const char kWorking[] = "Laporan";
const char kLetterTemplate[] = "LapBlnPenduduk.doc";
const char kFolder[] = "DataLaporan";
// Holds no period, unlike the workbook's file name, so the letters of different months aim at one
// and the same file.
const char kLetter[] = "Pengantar Lapor bulan.doc";
// report() checks for each of these before it counts, so a template lacking one is refused before
// any table is changed.
const char* const kSheets[] = {"Mutasi", "Lapor", "LapBln", "Pekerjaan", "Umur"};
// The aliases under which report() attaches two further database files to the scratch database.
// Table names with such a prefix reach the attached file.
const QString kPid = QStringLiteral("pid");
const QString kVz = QStringLiteral("vz");

QString in(const QString& alias, const char* table) { return alias + u'.' + QString::fromUtf8(table); }

// A copy of the layout under the prefixed name, so that require() looks at the table in the
// attached file. The shared layout itself is not altered.
db::TableLayout attached(const QString& alias, const db::TableLayout& l) {
    db::TableLayout copy = l;
    copy.name = alias + u'.' + l.name;
    return copy;
}

// A run that cannot go on: what the user is told.
struct Refused {
    // Shown as it stands by report(). The type does not derive from std::exception, so it needs
    // the handler of its own there.
    QString text;
};

QString windowsPath(const QString& name) { return sys::shownPath(sys::mapPath(name)); }

}  // namespace

frm_mutasi::frm_mutasi() {
    setObjectName(QStringLiteral("frm_mutasi"));
    setCaption(QStringLiteral("Form1"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    ui::prepareCombo(Combo1, ui::ComboStyle::DropdownList);
    // The order matters: Form_Activate() and runMonth() choose by position, with the month number
    // as the index, so March has to stand at position 3 counted from 0.
    Combo1->addItems(mutasi::periodNames());
    txt_tahun = ui::notStored(new QLineEdit(this));   // the year reported
    txt_tahun->setObjectName(QStringLiteral("txt_tahun"));
    const auto progress = [this](const char* name) {
        auto* b = new QProgressBar(this);
        b->setObjectName(QString::fromLatin1(name));
        // Percentages, as bar() passes them.
        b->setRange(0, 100);
        b->setValue(0);
        b->setTextVisible(false);
        return b;
    };
    ProgressBar1 = progress("ProgressBar1");
    ProgressBar2 = progress("ProgressBar2");
    Command1 = new QPushButton(QStringLiteral("Laporan Mutasi"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Batal"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Bulan"), this), 0, 0);
    g->addWidget(Combo1, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Tahun"), this), 1, 0);
    g->addWidget(txt_tahun, 1, 1);
    g->addWidget(ProgressBar1, 2, 0, 1, 2);
    g->addWidget(ProgressBar2, 3, 0, 1, 2);
    // The two buttons side by side, equally wide, each with its picture.
    Command1->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    Command2->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command1, Command2}) {
        b->setMinimumHeight(30);
        buttons->addWidget(b, 1);
    }
    g->addLayout(buttons, 4, 0, 1, 2);
    resize(330, 190);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

frm_mutasi::~frm_mutasi() = default;

// --- Events -----------------------------------------------------------------------------

void frm_mutasi::Form_Activate() {
    // The waiting form handing back at the end of a run is no new opening: the period and the
    // month's counts just stored stay.
    if (running_) return;
    const QDate today = sys::today();
    // Today's period and year are proposed when the form opens; coming back to it keeps the
    // period and year the clerk set.
    if (!opened_) {
        // Set before the fields are filled, and not reset here, so the proposal is made once in
        // the life of the form.
        opened_ = true;
        txt_tahun->setText(QString::number(today.year()));
        ui::setListIndex(Combo1, today.month());
    }
    // Outside the opened_ test: in January each activation that is not part of a run goes on to
    // the clearing, not just the first one.
    if (today.month() != 1) return;
    // January starts the year's table of monthly counts afresh.
    try {
        auto vz = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::VeziZode)));
        vz->require(layouts::lapmutasi());
        std::vector<std::pair<int, QVariant>> zero;
        // Starts at 1, so field 0 of each row keeps its value; the month rows that report() looks
        // for must survive the clearing.
        for (int f = 1; f < Lapmutasi::FieldCount; ++f) zero.push_back({f, 0});
        db::Transaction tx(*vz);
        vz->update(QString::fromUtf8(Lapmutasi::Table), {}, zero);
        tx.commit();
    } catch (const std::exception& e) {
        // The form works on; the run itself names what is missing.
        qWarning() << "monthly report: Lapmutasi not cleared:" << e.what();
    }
}

void frm_mutasi::Form_Unload(int& cancel) {
    if (running_) {
        // Closing waits for the run, which closes the form at its end.
        cancel = 1;
        return;
    }
    // The report's own scratch, should a run have been cut off.
    try {
        // With no scratch file there is nothing to empty, and the form closes without opening a
        // database.
        if (!sys::fileExists(QString::fromUtf8(dbfile::LaporBulan))) return;
        auto lb = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::LaporBulan)));
        db::Transaction tx(*lb);
        // Each table is tested by itself, so one that is missing does not keep the others from
        // being emptied. A failure is logged and does not stop the form from closing.
        for (const char* t : {MutasiEvent::Table, MutasiTally::Pekerjaan, MutasiTally::Agama, MutasiLain::Table})
            if (lb->hasTable(QString::fromUtf8(t))) lb->remove(QString::fromUtf8(t), {});
        tx.commit();
    } catch (const std::exception& e) {
        qWarning() << "monthly report: scratch not emptied:" << e.what();
    }
}

void frm_mutasi::Command1_Click() { PROSESa(); }

void frm_mutasi::Command2_Click() {
    if (running_) return;   // the run closes the form when it ends
    unload();
}

// --- The run ----------------------------------------------------------------------------

void frm_mutasi::runMonth(int month, int year) {
    ui::setListIndex(Combo1, month);
    txt_tahun->setText(QString::number(year));
    // Must be set before PROSESa(), which reads it to leave out the notice that waits for a click.
    // Messages about a refused period or a failed file still appear in an unattended run.
    dt_setingFlag = QStringLiteral("Oto");
    PROSESa();
}

void frm_mutasi::bar(QProgressBar* b, int percent) {
    // The counting reports progress far more often than the percentage changes; equal values
    // return here without the cost of a repaint.
    if (b->value() == percent) return;
    // Painted at once: the run hands nothing back to the event loop midway.
    b->setValue(percent);
    b->repaint();
}

// Runs from start to end on the calling thread. A refused period returns before running_ is set
// and before anything is unloaded, so the form stays open for the clerk to correct the entry.
void frm_mutasi::PROSESa() {
    if (running_) return;
    QString refusal;
    const std::optional<mutasi::Period> period = mutasi::periodOf(ui::listIndex(Combo1), txt_tahun->text(), &refusal);
    if (!period) {
        ui::msgBox(refusal, ui::OK | ui::Critical, QStringLiteral("PERINGATAN !"));
        return;
    }
    // Set before the first message or window of the run: those can let events through, and a press
    // of a button or a close arriving then must find the flag up.
    running_ = true;
    saved_.clear();
    shown_.clear();
    letter_.clear();
    forms::get<Tunggu_Sebentar>()->show();
    // The notice is left out for the whole year and for an unattended run. It has just an OK
    // button, so the run goes on after it.
    if (Combo1->currentText().toUpper() != QLatin1String("SETAHUN") &&
        dt_setingFlag != QLatin1String("Oto"))
        ui::msgBox(QStringLiteral("Maaf, penghitungan data sampai dengan transaksi terakir [hari ini]\r\n"
                                  "Jadi data [Rekap,Pekerjaan, umur]tidak berdasarkan fasilitas bulan yang tersedia"),
                   ui::OK | ui::Critical, QStringLiteral("ASAL TAU"));
    // report() returns false when the counting or storing failed, and then no letter is made. A
    // workbook that could not be saved or opened still gives true, so the letter follows.
    if (report(*period)) letter();
    forms::unload<Tunggu_Sebentar>();
    // Cleared before unload(), because Form_Unload() cancels the closing while it is set.
    running_ = false;
    unload();
}

// False means that one of the two handlers below has told the user why. Past the commit the result
// is true: trouble with the files is reported there, but the counts are already stored.
bool frm_mutasi::report(const mutasi::Period& p) {
    bar(ProgressBar1, 0);
    bar(ProgressBar2, 0);
    const auto bar1 = [this](int v) { bar(ProgressBar1, v); };
    // Looked up without being created: when the main menu is not open, the terms in h keep their
    // defaults and the report is made without them.
    Menu_Utama* m = forms::find<Menu_Utama>();
    mutasi::Head h;
    h.today = sys::today();
    if (m) {
        h.judulKepalaDesa = m->panel(15);
        h.istilahDesa = m->panel(14);
        h.istilahKecamatan = m->toolbar4(2);
        h.istilahKabupaten = m->toolbar4(5);
        h.sysDesa = m->sys_desa;
        h.sysKec = m->sys_kec;
    }
    office::Workbook book;
    // Declared outside the try block because "LapBln" is filled from them after the commit. They
    // start at zero and stay so if a summary row is not found.
    std::array<long long, 24> pindah{}, datang{};
    try {
        // The template and its sheets before anything is counted.
        if (!common::templateReady(QString::fromUtf8(kTemplate)))
            throw Refused{QStringLiteral("File ") + windowsPath(QString::fromUtf8(kTemplate)) +
                          QStringLiteral(" tidak ditemukan")};
        // Read from the template itself once copied: other reports, of other programs too,
        // copy their templates under the same working name.
        // A copy the disk refused names the copy and why, not the template: that one is whole.
        sys::WriteFailure why;
        if (!sys::copyFile(QString::fromUtf8(kTemplate), QString::fromUtf8(kWorking), true, &why))
            throw Refused{QStringLiteral("Salinan kerja ") + windowsPath(QString::fromUtf8(kWorking)) +
                          QStringLiteral(" tidak dapat dibuat dari ") + QString::fromUtf8(kTemplate) +
                          (why ? QStringLiteral(": ") + why.reason() : QString())};
        if (!book.open(sys::mapPath(QString::fromUtf8(kTemplate))))
            throw Refused{QStringLiteral("File ") + QString::fromUtf8(kTemplate) +
                          QStringLiteral(" tidak dapat dibuka sebagai lembar kerja")};
        for (const char* s : kSheets)
            if (!book.sheet(QString::fromUtf8(s)))
                throw Refused{QStringLiteral("Lembar \"%1\" tidak ada di file %2")
                                  .arg(QString::fromUtf8(s), QString::fromUtf8(kTemplate))};

        // The databases are opened and their tables required before counting starts, so trouble
        // with one of them shows up before the writing transaction begins.
        auto pdd = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Penduduk)));
        for (const db::TableLayout* l : {&layouts::penduduk(), &layouts::kelahiran(), &layouts::meninggal(),
                                         &layouts::pendatang(), &layouts::pindah()})
            pdd->require(*l);
        auto set = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Setting)));
        set->require(layouts::setingan());
        auto lb = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::LaporBulan)));
        for (const db::TableLayout* l : {&layouts::mutasiEvent(), &layouts::mutasiTally(MutasiTally::Pekerjaan),
                                         &layouts::mutasiTally(MutasiTally::Agama), &layouts::mutasiLain()})
            lb->require(*l);
        // Attached to the scratch connection so that the one transaction below covers the tables
        // of these files together with the scratch.
        lb->attach(sys::mapPath(QString::fromUtf8(dbfile::Pendpid)), kPid);
        lb->attach(sys::mapPath(QString::fromUtf8(dbfile::VeziZode)), kVz);
        lb->require(attached(kPid, layouts::templatePindah()));
        lb->require(attached(kPid, layouts::templatePendatang()));
        lb->require(attached(kVz, layouts::lapmutasi()));

        // The village and the lists.
        const mutasi::Lists lists = mutasi::listsOf(*set);
        {
            // One row is read. Without a row the village names stay empty and the run goes on; the
            // head's position comes from the lists and is set either way.
            const auto s = set->select(QString::fromUtf8(Setingan::Table), {}, {}, 1);
            if (!s.empty()) {
                const auto t = [&](int f) { return db::asText(s.front()[f]); };
                h.desa = t(Setingan::Desa);
                h.kecamatan = t(Setingan::Kecamatan);
                h.kabupaten = t(Setingan::Kabupaten);
                h.propinsi = t(Setingan::Propinsi);
                h.kepalaDesa = t(Setingan::KepalaDesa);
            }
            h.headPosition = lists.headPosition;
        }

        // Counting: the registers read in one read transaction, so the balance is of one moment.
        std::vector<mutasi::EventRow> events;
        mutasi::RegisterCounts reg;
        mutasi::Moves mv;
        {
            pdd->exec(QStringLiteral("BEGIN"));
            // Ends the read transaction when the block is left, also by an exception. The
            // destructor swallows errors of the COMMIT, because an exception leaving a destructor
            // would end the program.
            struct EndRead {
                db::Database& d;
                ~EndRead() { try { d.exec(QStringLiteral("COMMIT")); } catch (...) {} }
            } endRead{*pdd};
            events = mutasi::eventList(*pdd, p, bar1, [&](int pass) {
                // Overall progress at the start of each pass of the event list, while the first
                // bar shows progress within it. The pass number must lie between 0 and 4; pass 2
                // sets the bar to 20.
                const int stage[] = {0, 5, 20, 30, 40};
                bar(ProgressBar2, stage[pass]);
            });
            reg = mutasi::countRegister(*pdd, lists, p.year, h.today.year(), bar1);
            mv = mutasi::moves(*pdd, p);
        }

        // Storing: the scratch emptied, filled and read back by the sheets, the month's counts
        // stored, the scratch emptied again; one transaction.
        const QString tEvent = QString::fromUtf8(MutasiEvent::Table);
        const QString tKerja = QString::fromUtf8(MutasiTally::Pekerjaan);
        const QString tAgama = QString::fromUtf8(MutasiTally::Agama);
        const QString tLain = QString::fromUtf8(MutasiLain::Table);
        const QString tPindah = in(kPid, TemplatePindah::Table);
        const QString tDatang = in(kPid, TemplatePendatang::Table);
        const auto empty = [&] {
            for (const QString& t : {tEvent, tKerja, tAgama, tLain, tPindah, tDatang}) lb->remove(t, {});
        };
        // Covers everything from the first emptying to the second. As the six scratch tables are
        // empty again at the commit, the lasting change is the month's counts in Lapmutasi. An
        // earlier run's leftovers are removed by the first emptying, so they cannot get into the
        // figures.
        db::Transaction tx(*lb);
        empty();
        for (const auto& e : events) lb->insert(tEvent, e);
        const auto storeTally = [&](const QString& t, const std::vector<mutasi::Tally>& rows) {
            for (const auto& r : rows) {
                std::vector<QVariant> v(MutasiTally::FieldCount);
                v[MutasiTally::Nama] = r.name;
                // The figures are indexed by field number, so they start at 1; field 0 is the
                // name, and entry 0 of the array is not used. readTally() below reverses this with
                // the same numbering.
                for (int f = 1; f < MutasiTally::FieldCount; ++f) v[size_t(f)] = r.n[size_t(f)];
                lb->insert(t, v);
            }
        };
        storeTally(tKerja, reg.pekerjaan);
        storeTally(tAgama, reg.agama);
        {
            std::vector<QVariant> v(MutasiLain::FieldCount);
            for (int f = 1; f < MutasiLain::FieldCount; ++f) v[size_t(f)] = reg.lain[size_t(f)];
            lb->insert(tLain, v);
        }
        // One row per direction: field 0 takes the kind, and the 24 figures go as text into fields
        // 11 to 34, so n[4] lands in field 15. Fields in between stay null. The table must have at
        // least 35 fields, and takeSummary() reads with the same offset of 11.
        const auto summary = [&](const QString& t, const char* kind, const std::array<long long, 24>& n) {
            std::vector<QVariant> v(size_t(lb->fieldCount(t)));
            v[0] = QString::fromLatin1(kind);
            for (int i = 0; i < 24; ++i) v[size_t(11 + i)] = QString::number(n[size_t(i)]);
            lb->insert(t, v);
        };
        summary(tPindah, "1", mv.pindah);
        summary(tDatang, "2", mv.datang);

        // The sheets, from what the scratch holds.
        std::vector<mutasi::EventRow> listed;
        // The sheets are filled from the rows read back, not from the list counted above, so they
        // show what the tables really took.
        for (const auto& r : lb->select(tEvent)) listed.push_back(r.values());
        const QString title = mutasi::periodTitle(p.index, Combo1->currentText(), txt_tahun->text().trimmed());
        // The sums returned here are kept for the first 16 values of the stored month row further
        // down.
        const mutasi::EventSums sums =
            mutasi::fillMutasiLapor(book.sheet(QStringLiteral("Mutasi")), book.sheet(QStringLiteral("Lapor")),
                                    h, title, listed, reg, bar1);
        bar(ProgressBar2, 80);
        const auto readTally = [&](const QString& t) {
            std::vector<mutasi::Tally> rows;
            for (const auto& r : lb->select(t)) {
                mutasi::Tally x;
                x.name = db::asText(r[MutasiTally::Nama]);
                for (int f = 1; f < MutasiTally::FieldCount; ++f) x.n[size_t(f)] = db::asInteger(r[f]);
                rows.push_back(std::move(x));
            }
            return rows;
        };
        mutasi::fillTally(book.sheet(QStringLiteral("Pekerjaan")), h, readTally(tKerja), false, bar1);
        mutasi::fillTally(book.sheet(QStringLiteral("Umur")), h, readTally(tAgama), true, bar1);
        // Takes its figures straight from the register counts; they have no scratch table to pass
        // through.
        mutasi::fillPendidikan(book, h, reg.sekolah, reg.residents);
        // Indexed by field number like the tallies: entry 0 stays zero, and a field count above 31
        // would run past the end. If the table has no row, zeros go to the sheet.
        std::array<long long, 31> lain{};
        if (const auto rows = lb->select(tLain, {}, {}, 1); !rows.empty())
            for (int f = 1; f < MutasiLain::FieldCount; ++f) lain[size_t(f)] = db::asInteger(rows.front()[f]);
        mutasi::fillKelompokUmur(book, h, lain);
        // Reads the first row of a summary table and then deletes that row by its rowid. With an
        // empty table the array passed in is left as it is.
        const auto takeSummary = [&](const QString& t, std::array<long long, 24>& n) {
            if (const auto first = lb->first(t, {})) {
                for (int i = 0; i < 24; ++i) n[size_t(i)] = db::asInteger(first->second[11 + i]);
                // The part after the dot is quoted by itself: "pid.X" gives "X", and the alias
                // goes in front separately. Quoting the whole would name a single table with a dot
                // in its name.
                lb->exec(QStringLiteral("DELETE FROM %1.%2 WHERE rowid = ?")
                             .arg(kPid, db::quotedName(t.section(u'.', 1))),
                         {first->first});
            }
        };
        takeSummary(tPindah, pindah);
        takeSummary(tDatang, datang);

        // The month's counts, in the row of this calendar month whatever period was chosen.
        const QString tLap = in(kVz, Lapmutasi::Table);
        const db::TableLayout lap = lb->layout(tLap);
        QStringList sets;
        std::vector<QVariant> values;
        // The order must follow the fields of Lapmutasi from field 1 on, because names and values
        // are paired by position alone: 4 x 4 = 16 sums, then 20 arrivals, then 20 departures, 56
        // in all. The list of assignments below must come to the same number.
        for (int k = 1; k <= 4; ++k)
            for (int j = 0; j < 4; ++j) values.push_back(sums.group[size_t(k - 1)][size_t(j)]);
        // k starts at 1, so entries 0 to 3 are left out and 4 to 23 are stored: k = 2 with j = 1
        // takes entry 9. The departures below use the same numbering.
        for (int k = 1; k <= 5; ++k)
            for (int j = 0; j < 4; ++j) values.push_back(datang[size_t(4 * k + j)]);
        for (int k = 1; k <= 5; ++k)
            for (int j = 0; j < 4; ++j) values.push_back(pindah[size_t(4 * k + j)]);
        for (int f = 1; f < Lapmutasi::FieldCount; ++f) sets << db::quotedName(lap.at(f).name) + QStringLiteral(" = ?");
        // Each row whose month matches is updated, not just the first. Since the values are set
        // and not added, running the report again in the same month replaces the figures.
        for (const auto& r : lb->query(QStringLiteral("SELECT rowid, %1 FROM %2.%3")
                                           .arg(db::quotedName(lap.at(Lapmutasi::Bulan).name), kVz,
                                                db::quotedName(QString::fromUtf8(Lapmutasi::Table))))) {
            // The number the month field begins with ("03" is March).
            const QString t = db::asText(r[1]).trimmed();
            int len = 0;
            while (len < t.size() && t[len].isDigit()) ++len;
            // The comparison is by number, so "3" and "03" both match March, while a row that does
            // not begin with a digit is passed over. "10" is read whole and is not taken for month
            // 1.
            if (len == 0 || t.left(len).toInt() != h.today.month()) continue;
            std::vector<QVariant> params = values;
            // The rowid goes last, as its placeholder stands after those of the assignments.
            params.push_back(r[0]);
            lb->exec(QStringLiteral("UPDATE %1.%2 SET %3 WHERE rowid = ?")
                         .arg(kVz, db::quotedName(QString::fromUtf8(Lapmutasi::Table)), sets.join(QStringLiteral(", "))),
                     params);
        }
        empty();
        tx.commit();
    } catch (const Refused& r) {
        // Both bars go back to zero, so that a broken-off run does not look half done behind the
        // message.
        bar(ProgressBar1, 0);
        bar(ProgressBar2, 0);
        ui::msgBox(r.text, ui::OK | ui::Critical, QStringLiteral("ERROR FILE..."));
        return false;
    } catch (const std::exception& e) {
        bar(ProgressBar1, 0);
        bar(ProgressBar2, 0);
        // Returns true when it has told the user about a damaged file itself; the general message
        // is left for other failures, so there is one message and not two.
        if (!ui::reportIfDamaged(e))
            ui::msgBox(db::failureText({QStringLiteral("Laporan tidak dapat dibuat: "), {},
                                        QStringLiteral("\nLaporannya belum dibuat. Membuatnya sekali lagi menulis "
                                                       "angka bulan ini lagi, tidak menambahkannya.")},
                                       e),
                       ui::OK | ui::Critical, QStringLiteral("ERROR FILE..."));
        return false;
    }

    // After the commit: the head and protection of "LapBln", then the workbook saved and shown.
    mutasi::fillLapBln(book.sheet(QStringLiteral("LapBln")), h, pindah, datang, common::sheetPassword());
    sys::makeDir(QString::fromUtf8(kFolder));
    // Made from the period's name and the trimmed year, so repeated runs of a period arrive at the
    // same file name, whichever day they are made.
    const QString name = QStringLiteral("Laporan ") + Combo1->currentText() + u' ' + txt_tahun->text().trimmed() +
                         QStringLiteral(".xlsx");
    const QString target = sys::mapPath(QString::fromUtf8(kFolder) + u'/' + name);
    // A period's report is saved once, by the run that names its file (of two programs at once,
    // one); a later run of the period is shown unsaved.
    bool refused = false;   // the workbook could not be written
    // There are three outcomes. A path means this run saved the report. An error text, or refused
    // set by the callback, means the saving failed. Neither of them means the name was already
    // taken, which is no fault: nothing is said, and the working copy is shown instead.
    const sys::TakenFile kept = sys::writeFreshFile(target, [&](const QString& path) {
        refused = !book.saveAs(path);
        return !refused;
    });
    // What the disk refused of the workbook is told once: the saved report and, in its place, the
    // working copy, each with its cause.
    QStringList refusedFiles;
    if (!kept.path.isEmpty()) {
        saved_ = target;
    } else if (!kept.error.isEmpty() || refused) {
        refusedFiles << QStringLiteral("Laporan tidak dapat disimpan di ") + sys::shownPath(target) + QStringLiteral(": ") +
                            (kept.error.isEmpty() ? kept.named(book.errorString()) : kept.error);
    }
    // Empty when this run did not save the report, for whatever reason; the working copy then
    // takes its place.
    QString show = saved_;
    if (show.isEmpty()) {
        // The reports' one working copy, overwritten (numbered while it is still open, or
        // another program's report has it).
        const sys::TakenFile copy =
            office::takeWorkingCopy(sys::programDir(), QString::fromUtf8(kWorking), QStringLiteral("xlsx"));
        const QString named = QDir(sys::programDir()).filePath(QString::fromUtf8(kWorking) + QStringLiteral(".xlsx"));
        QString why;
        bool written = false;
        // The cause is taken from the most exact source there is: the write failure, then the
        // error text, and failing both, that the file is held, under its plain name.
        if (copy.path.isEmpty()) {
            why = copy.failure ? copy.failure.reason()
                               : !copy.error.isEmpty() ? copy.error
                                                       : sys::WriteFailure{sys::WriteFault::Held, named}.reason();
        } else if (!book.saveAs(copy.path)) {
            why = book.writeFailure() ? book.writeFailure().reason() : book.errorString();
            // The name was reserved by takeWorkingCopy(); as nothing usable was written under it,
            // it is handed back.
            sys::giveBack(copy.path);
        } else {
            show = copy.path;
            written = true;
        }
        // Names the path that was tried or, when no path could be taken, the one the copy would
        // normally have.
        if (!written)
            refusedFiles << QStringLiteral("Laporan tidak dapat ditampilkan, salinannya tidak dapat ditulis di ") +
                                sys::shownPath(copy.path.isEmpty() ? named : copy.path) + QStringLiteral(": ") + why;
    }
    // Holds up to two lines, one for the saved report and one for the working copy, told in a
    // single box.
    if (!refusedFiles.isEmpty())
        ui::msgBox(refusedFiles.join(QStringLiteral("\n")), ui::OK | ui::Critical, QStringLiteral("ERROR FILE..."));
    if (!show.isEmpty()) {
        // Records the file handed over for opening, even if opening it fails; in that case the
        // user is told about the file instead.
        shown_ = show;
        if (!common::openMade(show, QStringLiteral("Laporan Mutasi")))
            common::tellNotOpened(show, QStringLiteral("Laporan Mutasi"));
    }
    return true;
}

// Works apart from the report: the workbook and the month's counts are already stored, so each
// early return here costs just the letter. The caller closes the form in any case.
void frm_mutasi::letter() {
    const QString templateName = QString::fromUtf8(kLetterTemplate);
    if (!common::templateReady(templateName)) {
        ui::msgBox(QStringLiteral("File ") + windowsPath(templateName) + QStringLiteral(" tidak ditemukan"),
                   ui::OK | ui::Critical, QStringLiteral("ERROR FILE..."));
        return;
    }
    // The merge record as the resident letters write it, without a resident; the letter is
    // merged from it as written.
    office::MergeRecord record;
    try {
        const residentmerge::Terms t = shellterms::mergeTerms(forms::find<Menu_Utama>());
        auto set = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Setting)));
        std::vector<QVariant> setingan;
        // Without a settings row the list stays empty and the merge record is still made.
        if (auto rows = set->select(QString::fromUtf8(Setingan::Table), {}, {}, 1); !rows.empty())
            setingan = rows.front().values();
        const residentmerge::Fields fields =
            residentmerge::isiword({}, t, {}, {}, setingan, sys::today(), std::nullopt);
        auto k = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Keterangan)));
        db::Transaction tx(*k);
        // The record is kept for the merge below, so the table is not read again and a later
        // change by another letter cannot get into this one.
        record = residentmerge::write(*k, {}, fields);
        tx.commit();
    } catch (const std::exception& e) {
        if (!ui::reportIfDamaged(e))
            ui::msgBox(db::failureText({QStringLiteral("Surat pengantar tidak dapat dibuat: ")}, e),
                       ui::OK | ui::Critical, QStringLiteral("ERROR FILE..."));
        return;
    }
    office::Letter doc;
    // A template that exists but cannot be used is reported as a damaged file, unlike the missing
    // one above.
    if (!doc.addFromTemplate(sys::mapPath(templateName))) {
        ui::reportDamaged(db::DamagedFile(templateName, doc.errorString()));
        return;
    }
    // Has to come before saving and showing, which both work on the merged letter.
    doc.merge(record);
    // The first covering letter is kept; later ones are shown unsaved.
    const QString target = sys::mapPath(QString::fromUtf8(kFolder) + u'/' + QString::fromUtf8(kLetter));
    bool told = false;   // a disk that refused the kept letter is told once
    // Kept by the run that names its file, of two programs at once one; one that cannot be
    // written says why.
    if (!doc.saveFresh(target).isEmpty()) {
        // Set just when this run saved the letter. It stays empty when the name was already taken
        // or the writing failed.
        letter_ = target;
    } else if (!doc.errorString().isEmpty()) {
        ui::msgBox(QStringLiteral("Surat pengantar tidak dapat disimpan di ") + sys::shownPath(target) + QStringLiteral(": ") +
                       doc.errorString(),
                   ui::OK | ui::Critical, QStringLiteral("ERROR FILE..."));
        // True for a failure to write, not for other errors, so that the same refusal met again
        // while showing is not told twice.
        told = bool(doc.writeFailure());
    }
    // When the letter cannot be shown there are two cases. If its file exists, the user is told
    // where it is and can open it by hand. If it does not, the cause of the failed writing is
    // told, unless the save above has already done so.
    if (!doc.show()) {
        qWarning() << "monthly report: the letter cannot be shown:" << doc.errorString();
        if (!doc.path().isEmpty() && QFileInfo::exists(doc.path()))
            common::tellNotOpened(doc.path(), QStringLiteral("Laporan Mutasi"));
        else if (const sys::WriteFailure why = doc.writeFailure(); why && !told)
            common::tellLetterNotWritten(why.path, why.reason());
    }
}
