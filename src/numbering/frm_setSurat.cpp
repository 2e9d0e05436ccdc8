/*
 * Edits two rows of the log database in one grid: which counter and index code each letter type
 * uses, and the counters themselves. The constructor builds the 23 lines and binds their boxes to
 * two BoundRow objects; loadRows fills both from the file and sets loaded_ only when both could be
 * shown. While the form is open, the timer reads the counter choices as typed and enables or locks
 * the counter boxes to match. Form_Unload calls saveBound, which checks the changed boxes first
 * and then writes both rows in one transaction, and gives the main menu back only after that
 * succeeds.
 */
#include "numbering/frm_setSurat.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include "common/Layouts.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Timer.h"
#include "shell/Menu_Utama.h"

namespace {

// The position is the letter type's number less one, the same number that picks its fields and
// boxes, so the order must not change. A new entry needs Rows raised with it.
const char* const kLeft[frm_setSurat::Rows] = {
    "Kelahiran", "Kematian", "Pindah Tempat", "Pendatang", "Keterangan", "Keterangan Kelahiran",
    "Keterangan Bepergian", "Pergi Kawin", "Penduduk", "JPS", "Tidak Mampu", "SKU",
    "Keterangan Kematian", "Keringanan Sekolah", "Wali", "Wali Hakim",
    "Permohonan Duplikat Nikah", "SKCK", "Imunisasi", "Ijin Keramaian", "Laporan Kehilangan",
    "Permohonan Nikah (Model N)", "Pengajuan Perceraian",
};

const QColor kYellow(255, 255, 0);
constexpr int kBoxHeight = 375 / 15;   // twips to pixels
const QColor kHeader(255, 192, 192);

// Line edits paint with Base and labels with Window, so both are set and one helper serves either.
// A label paints no background of its own without autoFillBackground.
void setBack(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QLabel* headerLabel(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    setBack(l, kHeader);
    return l;
}

db::DatabasePtr openLog() {
    return db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Desalog)));
}

// A whole number as typed (blanks around it allowed).
bool wholeNumber(const QString& s, long long* value) {
    // Digits only, so a sign, a decimal point or an empty box is refused: " 12 " gives 12, while
    // "-3", "3.5" and "" give false.
    static const QRegularExpression re(QStringLiteral("^\\s*\\d+\\s*$"));
    if (!re.match(s).hasMatch()) return false;
    bool ok = false;
    *value = s.trimmed().toLongLong(&ok);
    // Digits too many for a long long pass the pattern but fail the conversion, and are refused
    // here.
    return ok;
}

}  // namespace

QString frm_setSurat::leftCaption(int t) { return QString::fromUtf8(kLeft[t - 1]); }

// The right column names the counter, not the letter type; the two captions differ only for number
// 22.
QString frm_setSurat::rightCaption(int t) {
    return t == 22 ? QStringLiteral("Model N [Permohonan Nikah]") : leftCaption(t);
}

frm_setSurat::frm_setSurat() {
    setObjectName(QStringLiteral("frm_setSurat"));
    setCaption(QStringLiteral("Seting Surat Menyurat"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QFont f = font();
    f.setPointSize(12);
    setFont(f);
    // The rows stand as close as the form lays them out, a box 375 twips high on a pitch of 360:
    // the 24 lines then fit a laptop's screen above its task bar with the title bar, whatever
    // the height of the font's own boxes.
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(0);
    grid->setContentsMargins(8, 4, 8, 4);
    grid->addWidget(headerLabel(QStringLiteral("Jenis Surat"), this), 0, 0);
    grid->addWidget(headerLabel(QStringLiteral("Kode"), this), 0, 1);
    grid->addWidget(headerLabel(QStringLiteral("Index Surat"), this), 0, 2);
    grid->addWidget(headerLabel(QStringLiteral("Daftar Kode Surat"), this), 0, 3, 1, 2);
    grid->addWidget(headerLabel(QStringLiteral("No.Keluar"), this), 0, 5);
    for (int t = 1; t <= Rows; ++t) {
        const QString n = QString::number(t);
        grid->addWidget(new QLabel(leftCaption(t), this), t, 0);
        auto* k = new QLineEdit(this);
        k->setObjectName(QStringLiteral("txt_kode") + n);
        k->setFixedSize(60, kBoxHeight);
        // Births, deaths and departures always count on their own counters.
        k->setEnabled(t > 3);
        grid->addWidget(k, t, 1);
        auto* i = new QLineEdit(this);
        i->setObjectName(QStringLiteral("txt_index") + n);
        i->setFixedSize(100, kBoxHeight);
        grid->addWidget(i, t, 2);
        auto* num = new QLabel(n, this);
        setBack(num, kYellow);
        grid->addWidget(num, t, 3);
        auto* name = new QLabel(rightCaption(t), this);
        setBack(name, kYellow);
        grid->addWidget(name, t, 4);
        auto* v = new QLineEdit(this);
        v->setObjectName(QStringLiteral("txt_nomor") + n);
        v->setFixedSize(85, kBoxHeight);
        grid->addWidget(v, t, 5);
        kode_[size_t(t - 1)] = k;
        index_[size_t(t - 1)] = i;
        nomor_[size_t(t - 1)] = v;
    }
    Timer1 = new ui::Timer(this, [this] { Timer1_Timer(); }, 150);
    // Bound once the boxes exist, because each BoundRow keeps pointers to them. Box and field are
    // paired here as saveBound pairs them again when it asks changed().
    std::vector<common::BoundRow::Box> seting, nomor;
    for (int t = 1; t <= Rows; ++t) {
        seting.push_back({kode(t), SetingSurat::counterChoice(t)});
        seting.push_back({indexSurat(t), SetingSurat::indexCode(t)});
        nomor.push_back({noKeluar(t), NomorSurat::counter(t)});
    }
    setingRow_ = common::BoundRow(layouts::setingSurat(), std::move(seting));
    nomorRow_ = common::BoundRow(layouts::nomorSurat(), std::move(nomor));
}

frm_setSurat::~frm_setSurat() = default;

void frm_setSurat::Form_Load() {
    if (Menu_Utama* m = forms::find<Menu_Utama>()) {
        m->setFormState(ui::WindowState::Minimized);
        m->setEnabled(false);
    }
    loadRows();
    // Run once directly, so that the counter boxes already match the loaded choices before the
    // first tick.
    Timer1_Timer();
}

void frm_setSurat::loadRows() {
    // Cleared first, so a read that fails halfway, with one row shown and the other not, leaves
    // saveBound nothing to write.
    loaded_ = false;
    try {
        auto d = openLog();
        d->require(layouts::setingSurat());
        d->require(layouts::nomorSurat());
        const bool seting = setingRow_.show(*d, QString::fromUtf8(SetingSurat::Table));
        const bool nomor = nomorRow_.show(*d, QString::fromUtf8(NomorSurat::Table));
        // Either row missing is raised as an error, so that it is reported by the handler below
        // like a failed read. If both are missing, the first table is the one named.
        if (!seting || !nomor)
            throw db::Error(QString::fromUtf8(dbfile::Desalog) + QStringLiteral(": tabel ") +
                            QString::fromUtf8(!seting ? SetingSurat::Table : NomorSurat::Table) +
                            QStringLiteral(" kosong"));
        loaded_ = true;
    } catch (const db::Error& e) {
        // Nothing shown is nothing written back.
        if (!ui::reportIfDamaged(e))
            ui::msgBox(QStringLiteral("Pengaturan nomor surat tidak dapat dibaca:\n") + e.message(),
                       ui::OKOnly | ui::Critical, QStringLiteral("Kesalahan"));
    }
}

void frm_setSurat::Timer1_Timer() {
    // One place more than Rows, so that counter n sits at index n; index 0 stays unused.
    std::array<bool, Rows + 1> used{};
    for (int t = 1; t <= Rows; ++t) {
        long long c = 0;
        // Reads the text as it stands in the box, saved or not. If types 5 and 7 both say 4,
        // counter 4 is unlocked once; a blank or an out-of-range choice such as 24 unlocks
        // nothing.
        if (wholeNumber(kode(t)->text(), &c) && c >= 1 && c <= Rows) used[size_t(c)] = true;
    }
    // Counters 1 to 3 are left out and so stay editable, whatever the choices say.
    for (int n = 4; n <= Rows; ++n) {
        QLineEdit* box = noKeluar(n);
        if (used[size_t(n)]) {
            box->setEnabled(true);
            // Taken from the application's palette, as the box's own Base may be the yellow set on
            // an earlier tick.
            setBack(box, QApplication::palette().color(QPalette::Base));
        } else {
            setBack(box, kYellow);
            box->setEnabled(false);
        }
    }
}

bool frm_setSurat::saveBound() {
    if (!loaded_) return true;
    // What changed, checked first: a refused value names its row and nothing is written.
    std::vector<std::pair<int, QVariant>> seting, nomor;
    for (int t = 1; t <= Rows; ++t) {
        const QString k = kode(t)->text();
        // Only a changed choice is checked, so an odd value already in the file does not block
        // closing until someone edits it.
        if (setingRow_.changed({kode(t), SetingSurat::counterChoice(t)})) {
            long long c = 0;
            // The range is tested after the conversion has succeeded, since c holds no typed value
            // before that. "0" and "24" are refused, "23" passes.
            if (!wholeNumber(k, &c) || c < 1 || c > Rows) {
                ui::msgBox(QStringLiteral("Kode surat \"") + leftCaption(t) +
                               QStringLiteral("\" harus angka 1 sampai 23."),
                           ui::OKOnly | ui::Critical, QStringLiteral("Kesalahan"));
                kode(t)->setFocus();
                return false;
            }
            seting.emplace_back(SetingSurat::counterChoice(t), c);
        }
        if (setingRow_.changed({indexSurat(t), SetingSurat::indexCode(t)}))
            seting.emplace_back(SetingSurat::indexCode(t), indexSurat(t)->text());
        const QString v = noKeluar(t)->text();
        // Locked boxes are compared too: a counter typed in while unlocked is still written if its
        // type was then moved to another counter. Zero is accepted here, unlike in a choice.
        if (nomorRow_.changed({noKeluar(t), NomorSurat::counter(t)})) {
            long long n = 0;
            if (!wholeNumber(v, &n)) {
                ui::msgBox(QStringLiteral("Nomor keluar \"") + rightCaption(t) +
                               QStringLiteral("\" harus angka bulat."),
                           ui::OKOnly | ui::Critical, QStringLiteral("Kesalahan"));
                noKeluar(t)->setFocus();
                return false;
            }
            nomor.emplace_back(NomorSurat::counter(t), n);
        }
    }
    // Nothing changed, so the form closes without opening the database.
    if (seting.empty() && nomor.empty()) return true;
    const QString lead = QStringLiteral("Pengaturan nomor surat tidak tersimpan:\n");
    // Copied before the attempt: a failure undoes both rows together, and the handlers below need
    // the state from before it. The typing must be taken before showAgain refills the boxes.
    const db::ShownRow setingBefore = setingRow_.shown(), nomorBefore = nomorRow_.shown();
    const common::BoundRow::Typing setingTyped = setingRow_.typing(), nomorTyped = nomorRow_.typing();
    try {
        auto d = openLog();
        // The inner try keeps d open for its handler, which reads both rows again. tx is destroyed
        // before that handler runs, and a db::Error raised while reading again still reaches the
        // outer one.
        try {
            db::Transaction tx(*d);
            setingRow_.write(*d, QString::fromUtf8(SetingSurat::Table), seting);
            nomorRow_.write(*d, QString::fromUtf8(NomorSurat::Table), nomor);
            tx.commit();
            return true;
        } catch (const db::RowChanged&) {
            // Both rows as they stand, the boxes the clerk changed holding what he typed.
            setingRow_.showAgain(*d, QString::fromUtf8(SetingSurat::Table), setingTyped);
            nomorRow_.showAgain(*d, QString::fromUtf8(NomorSurat::Table), nomorTyped);
            ui::msgBox(lead + common::BoundRow::collisionText(), ui::OKOnly | ui::Critical,
                       QStringLiteral("Kesalahan"));
            return false;
        }
    } catch (const db::Error& e) {
        // Puts back what the rows were known to show, so that the next attempt finds the same
        // boxes changed. When the commit's outcome is unknown, db::failureText replaces the lead
        // with its own warning.
        setingRow_.setShown(setingBefore);
        nomorRow_.setShown(nomorBefore);
        if (!ui::reportIfDamaged(e))
            ui::msgBox(db::failureText(lead, e), ui::OKOnly | ui::Critical, QStringLiteral("Kesalahan"));
        return false;
    }
}

void frm_setSurat::Form_Unload(int& cancel) {
    // Returns before the menu is touched: while the close is refused, the menu stays minimised and
    // disabled behind this form.
    if (!saveBound()) {
        cancel = 1;
        return;
    }
    if (Menu_Utama* m = forms::find<Menu_Utama>()) {
        m->setFormState(ui::WindowState::Maximized);
        m->setEnabled(true);
    }
}
