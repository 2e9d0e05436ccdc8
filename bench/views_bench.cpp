// The event list views over registers of 100,000 rows (the generated residents copied into
// `Meninggal`, `Pendatang` and `Pindah`), each beside a peer that does the same work, checked
// equal before either is timed (compare "_Rukama" with the peer of the same name):
//   Open        the view shown and activated (rows in key order, first screen, chooser),
//               beside "_QTable": the rows counted and the rows the view shows read bare, a
//               plain Qt table of the grid's size and columns filled with them and shown
//   SearchName  a name prefix typed into the search box (the first match in the grid's order
//               made current), beside the bare search: the rowids of the prefix's range read
//               from the name's index alone, the one first in the grid's order (each row's
//               place read once when the grid opens, as the view's cursor holds it)
//   SearchInduk a register-number prefix typed into the search box (deaths)
//   FindNext    one press of the find-next (deaths): the current match shown and answered
//               "next", the next one shown and answered "stop"; beside "_QTable": the prefix's
//               matches taken once in the grid's order (as the view keeps them), each shown by
//               moving the current row of a plain table of the grid's size and row count, the
//               panel's fields read by one statement into labels and the question asked
//   Rebuild     the display-order key rewritten (one statement, one transaction)
//   Correction  one row corrected in the grid after the password, written on leaving the row
//   Export      the whole register into a workbook (one run), beside "_Xlsxwriter": the same
//               rows read bare and the same text cells written by libxlsxwriter
// The deaths are ordered by their key, the departures by theirs, the arrivals are in stored
// order. The word-search browser over 100,000 hits in show.mdb "Template Penduduk": its unload
// (the result table emptied in one delete).
#include "BareExport.h"
#include "BareSqlite.h"
#include "CheckRun.h"
#include "Peers.h"
#include "RegisterFixture.h"

#include "common/Layouts.h"
#include "common/PersonRules.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/Timer.h"
#include "shell/MenuTargets.h"
#include "views/DisplayOrder.h"
#include "views/EventList.h"
#include "views/Frm_Carikata.h"
#include "common/WordSearch.h"
#include "common/WorkRows.h"
#include "views/frm_lihatPendatang.h"
#include "views/frm_lihatmati.h"
#include "views/frm_lihatpindah.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <unordered_map>
#include <sqlite3.h>

#include <map>
#include <string>

namespace {

using bench::Statement;

std::string col(int field) {
    return "\"" + layouts::meninggal().fields[field].name.toStdString() + "\"";
}
std::string colIn(const db::TableLayout& l, int field) {
    return "\"" + l.fields[size_t(field)].name.toStdString() + "\"";
}

// An office folder whose death, arrival and departure registers hold the generated residents
// (the deaths and departures keyed by register number and NIK as their registrations key them,
// the arrivals with the register's own field 0); made once per size.
QString deathsFolder(int rows) {
    static std::map<int, QString> made;
    auto it = made.find(rows);
    if (it != made.end()) {
        QDir::setCurrent(it->second);
        return it->second;
    }
    const QString folder = bench::officeFolder(rows);
    auto d = db::Database::open(folder + QStringLiteral("/penduduk.mdb"));
    const db::TableLayout pen = d->layout(QString::fromLatin1(Penduduk::Table));
    db::Transaction tx(*d);
    for (const char* table : {Meninggal::Table, Pindah::Table, Pendatang::Table}) {
        const db::TableLayout ev = d->layout(QString::fromLatin1(table));
        const bool keyed = QLatin1String(table) != QLatin1String(Pendatang::Table);
        QStringList to{db::quotedName(ev.at(0).name)}, from;
        if (keyed)
            from << QStringLiteral("substr(coalesce(%1, '') || coalesce(%2, ''), 1, 50)")
                        .arg(db::quotedName(pen.at(Penduduk::NoInduk).name), db::quotedName(pen.at(Penduduk::KTP).name));
        else
            from << db::quotedName(pen.at(0).name);
        for (int i = Penduduk::NoInduk; i <= Penduduk::FilePhoto; ++i) {
            to << db::quotedName(ev.at(i).name);
            from << db::quotedName(pen.at(i).name);
        }
        if (QLatin1String(table) == QLatin1String(Pindah::Table)) {   // a reason to order by
            to << db::quotedName(ev.at(Pindah::AlasanPindah).name);
            from << db::quotedName(pen.at(Penduduk::Pekerjaan).name);
        }
        d->exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                    .arg(db::quotedName(ev.name), to.join(QLatin1Char(',')), from.join(QLatin1Char(',')),
                         db::quotedName(pen.name)));
    }
    tx.commit();
    made[rows] = folder;
    return folder;
}

struct Session {
    explicit Session(benchmark::State& state) : rows(int(state.range(0))) {
        bench::ensureApplication();
        forms::unloadAll();
        ui::flushDeletedForms();
        deathsFolder(rows);
        reg = &bench::generatedRegister(rows);
    }
    ~Session() {
        forms::unloadAll();
        ui::flushDeletedForms();
    }
    int rows;
    const bench::Register* reg = nullptr;
};

QString registerFile() { return QDir::current().filePath(QStringLiteral("penduduk.mdb")); }

// A view's table, its grid's order (stored order for the arrivals, else its key) and the
// layout its columns are named in.
template <class View>
struct Kind;
template <>
struct Kind<frm_lihatmati> {
    static constexpr const char* table = Meninggal::Table;
    static const db::TableLayout& layout() { return layouts::meninggal(); }
    static bool keyed() { return true; }
};
template <>
struct Kind<frm_lihatPendatang> {
    static constexpr const char* table = Pendatang::Table;
    static const db::TableLayout& layout() { return layouts::pendatang(); }
    static bool keyed() { return false; }
};
template <>
struct Kind<frm_lihatpindah> {
    static constexpr const char* table = Pindah::Table;
    static const db::TableLayout& layout() { return layouts::pindah(); }
    static bool keyed() { return true; }
};

std::string tableSql(const char* table) { return std::string("\"") + table + "\""; }

// The grid's order; `plus` keeps the engine from walking the key's index to serve it.
template <class View>
std::string orderOf(bool plus = false) {
    const std::string p = plus ? "+" : "";
    if (!Kind<View>::keyed()) return p + "rowid";
    return p + colIn(Kind<View>::layout(), 0) + " COLLATE NOCASE, " + p + "rowid";
}

template <class View>
View* openView() {
    auto* v = forms::get<View>();
    v->show();
    v->activate();
    return v;
}

template <class View>
QString currentInduk(View* v) {
    return v->hasCurrent() ? v->dt_penduduk()->text(Penduduk::NoInduk) : QString();
}

template <class View>
void chooseColumn(View* v, int field) {
    for (int i = 0; i < v->Combo2->count(); ++i)
        if (v->Combo2->itemText(i) == QString::number(field)) {
            ui::setListIndex(v->Combo1, i);
            v->Combo1_Click();
            return;
        }
}

// ---- opening, beside a plain table filled with the rows the view shows

// The bare reading of an opened view: the file opened (as the view opens it), the rows counted,
// and the first `shown` rows in the grid's order with the grid's columns, as the grid shows
// their values.
template <class View>
struct BareOpen {
    BareOpen(const std::vector<ui::GridColumn>& columns, long long shown)
        : file(registerFile()),
          count(file.h, ("SELECT count(*) FROM " + tableSql(Kind<View>::table)).c_str()),
          first(file.h, sql(columns, shown).c_str()) {
        for (const ui::GridColumn& c : columns)
            types.push_back(c.field >= 0 ? int(Kind<View>::layout().fields[size_t(c.field)].type) : -1);
    }
    static std::string sql(const std::vector<ui::GridColumn>& columns, long long shown) {
        std::string cols;
        for (const ui::GridColumn& c : columns)
            cols += (cols.empty() ? "" : ", ") + (c.field >= 0 ? colIn(Kind<View>::layout(), c.field) : "NULL");
        return "SELECT " + cols + " FROM " + tableSql(Kind<View>::table) + " ORDER BY " + orderOf<View>() +
               " LIMIT " + std::to_string(shown);
    }
    std::vector<QStringList> read(long long* rows) {
        count.next();
        *rows = count.integer(0);
        count.reset();
        std::vector<QStringList> out;
        while (first.next()) {
            QStringList r;
            for (size_t c = 0; c < types.size(); ++c)
                r << (types[c] < 0 ? QString() : bench::gridText(first.st(), int(c), types[c]));
            out.push_back(r);
        }
        first.reset();
        return out;
    }
    bench::Connection file;
    Statement count, first;
    std::vector<int> types;
};

// What the opened view shows: its grid's visible rows, captions, widths and size; its row count.
template <class View>
struct Shown {
    bench::ShownRows rows;
    long long count = 0;
    std::vector<ui::GridColumn> columns;
};

template <class View>
Shown<View> shownByView() {
    View* v = openView<View>();
    Shown<View> s;
    s.rows = bench::shownRows(v->DBGrid1);
    s.count = v->DBGrid1->rowCount();
    s.columns = views::resolveColumns(*v->params().layout, v->params().columns);
    v->unload();
    ui::flushDeletedForms();
    return s;
}

// The view and the plain table compared: the same rows counted, the same texts in the rows shown.
template <class View>
QString compareOpen(const Shown<View>& ours) {
    BareOpen<View> bare(ours.columns, (long long)ours.rows.rows.size());
    long long n = 0;
    bench::PlainTable table(ours.rows.captions, ours.rows.widths, ours.rows.size);
    table.open(bare.read(&n), QString::number(n));
    if (n != ours.count) return QStringLiteral("%1 rows counted against %2").arg(ours.count).arg(n);
    return bench::compareRows(ours.rows.rows, table.cells());
}

template <class View>
void openOurs(benchmark::State& state) {
    Session s(state);
    if (bench::differs(state, QStringLiteral("the view and the plain table"), compareOpen(shownByView<View>())))
        return;
    for (auto _ : state) {
        View* v = openView<View>();
        benchmark::DoNotOptimize(v->DBGrid1->model()->rowCount());
        state.PauseTiming();
        v->unload();
        ui::flushDeletedForms();
        state.ResumeTiming();
    }
}

template <class View>
void openPlainTable(benchmark::State& state) {
    Session s(state);
    const Shown<View> ours = shownByView<View>();
    if (bench::differs(state, QStringLiteral("the view and the plain table"), compareOpen(ours))) return;
    for (auto _ : state) {
        bench::PlainTable table(ours.rows.captions, ours.rows.widths, ours.rows.size);
        auto bare = std::make_unique<BareOpen<View>>(ours.columns, (long long)ours.rows.rows.size());
        long long n = 0;
        const auto rows = bare->read(&n);
        table.open(rows, QString::number(n));
        state.PauseTiming();
        table.close();
        bare.reset();   // closed with the window, as the view closes its file
        state.ResumeTiming();
    }
}

// ---- prefix searches

// The grid's order as a careful programmer keeps it for a table shown in a grid: each row's
// place, read once when the grid opens (the view's cursor holds the same), and the rows whose
// field begins with a prefix read from the field's index alone (their rowids, made first as the
// view makes it when the column is chosen), placed in that order.
template <class View>
struct GridMatches {
    explicit GridMatches(int field)
        : c(registerFile()),
          hits(c.h, ("SELECT rowid FROM " + tableSql(Kind<View>::table) + " WHERE " + colIn(Kind<View>::layout(), field) +
                     " >= ?1 COLLATE NOCASE AND " + colIn(Kind<View>::layout(), field) + " < ?2 COLLATE NOCASE")
                        .c_str()),
          row(c.h, ("SELECT " + colIn(Kind<View>::layout(), Penduduk::NoInduk) + " FROM " +
                    tableSql(Kind<View>::table) + " WHERE rowid = ?1")
                       .c_str()) {
        Statement order(c.h, ("SELECT rowid FROM " + tableSql(Kind<View>::table) + " ORDER BY " + orderOf<View>()).c_str());
        long long place = 0;
        while (order.next()) {
            const long long rowid = order.integer(0);
            if (rowid < 0) continue;
            if (size_t(rowid) >= placeOf.size()) placeOf.resize(size_t(rowid) + 1, -1);
            placeOf[size_t(rowid)] = place++;
        }
    }
    static void makeIndex(int field) {
        db::Database::open(registerFile())->createIndex(QString::fromLatin1(Kind<View>::table), field);
    }
    long long placeAt(long long rowid) const {
        return rowid >= 0 && size_t(rowid) < placeOf.size() ? placeOf[size_t(rowid)] : -1;
    }
    // The matches of a prefix as (place, rowid), in the grid's order.
    std::vector<std::pair<long long, long long>> all(const QString& prefix) {
        std::vector<std::pair<long long, long long>> out;
        hits.bindPrefix(prefix);
        while (hits.next()) {
            const long long rowid = hits.integer(0), place = placeAt(rowid);
            if (place >= 0) out.emplace_back(place, rowid);
        }
        hits.reset();
        std::sort(out.begin(), out.end());
        return out;
    }
    // The first match in the grid's order: (place, rowid), place -1 when none.
    std::pair<long long, long long> first(const QString& prefix) {
        std::pair<long long, long long> best{-1, 0};
        hits.bindPrefix(prefix);
        while (hits.next()) {
            const long long rowid = hits.integer(0), place = placeAt(rowid);
            if (place >= 0 && (best.first < 0 || place < best.first)) best = {place, rowid};
        }
        hits.reset();
        return best;
    }
    // The register number of a row.
    QString induk(long long rowid) {
        sqlite3_bind_int64(row.st(), 1, rowid);
        const QString out = row.next() ? bench::columnText(row.st(), 0) : QString();
        row.reset();
        return out;
    }
    bench::Connection c;
    Statement hits, row;
    std::vector<long long> placeOf;   // by rowid; -1 for none
};

// The bare search: the first row of the grid's order whose field begins with the prefix.
template <class View>
struct BareSearch {
    explicit BareSearch(int field) : m(field) {}
    static void makeIndex(int field) { GridMatches<View>::makeIndex(field); }
    QString run(const QString& prefix) {
        const auto [place, rowid] = m.first(prefix);
        return place < 0 ? QString() : m.induk(rowid);
    }
    GridMatches<View> m;
};

template <class View, int Field>
const QStringList& searchKeys(const Session& s) {
    return Field == Penduduk::Nama ? s.reg->namePrefix : s.reg->induk;
}
template <int Field>
QString typedKey(const QString& key) {
    return key.left(Field == Penduduk::Nama ? 4 : 5);
}

// The first twenty keys: the same row found on both sides.
template <class View, int Field>
QString compareSearch(View* v, const Session& s) {
    BareSearch<View> bare(Field);
    const QStringList& keys = searchKeys<View, Field>(s);
    for (int i = 0; i < 20 && i < keys.size(); ++i) {
        v->Txt_cari->setText(typedKey<Field>(keys[i]));
        v->cariAwal();
        const QString theirs = bare.run(typedKey<Field>(keys[i]));
        if (currentInduk(v) != theirs || theirs.isEmpty())
            return QStringLiteral("\"%1\" finds %2 against %3").arg(typedKey<Field>(keys[i]), currentInduk(v), theirs);
    }
    return {};
}

template <class View, int Field>
void searchOurs(benchmark::State& state) {
    Session s(state);
    View* v = openView<View>();
    chooseColumn(v, Field);
    if (bench::differs(state, QStringLiteral("the search and the bare range"), compareSearch<View, Field>(v, s)))
        return;
    const QStringList& keys = searchKeys<View, Field>(s);
    int i = 0;
    for (auto _ : state) {
        v->Txt_cari->setText(typedKey<Field>(keys[i++ % keys.size()]));
        v->cariAwal();
        if (!v->hasCurrent()) state.SkipWithError("no match");
    }
}

template <class View, int Field>
void searchBare(benchmark::State& state) {
    Session s(state);
    BareSearch<View>::makeIndex(Field);
    {
        View* v = openView<View>();
        chooseColumn(v, Field);
        const QString diff = compareSearch<View, Field>(v, s);
        v->unload();
        ui::flushDeletedForms();
        if (bench::differs(state, QStringLiteral("the search and the bare range"), diff)) return;
    }
    BareSearch<View> bare(Field);
    const QStringList& keys = searchKeys<View, Field>(s);
    int i = 0;
    for (auto _ : state)
        if (bare.run(typedKey<Field>(keys[i++ % keys.size()])).isEmpty()) state.SkipWithError("no match");
}

// ---- the find-next of the deaths

// What the deaths view shows of its current row after a step of the find-next: the detail
// panel, the navigation caption, the find-next caption, the photo shown and every box the step
// showed.
QStringList panelOf(frm_lihatmati* v) {
    return QStringList{v->l_nama->text(),   v->T_NIK->text(),      v->l_kelamin->text(), v->l_usia->text(),
                       v->l_ortu->text(),   v->l_kerja->text(),    v->l_alamat->text(),  v->l_agama->text(),
                       v->navCaption->text(), v->Command2->text(), v->Image1->path()} +
           bench::boxesShown();
}

// The find-next as a careful programmer writes it beside a grid: the prefix's matches taken
// once in the grid's order (as the view keeps them while nothing is written). A step shows the
// current match and asks whether to go on, moves to the next match, shows it and asks again
// (answered "next", then "stop", as the bench answers ours). Showing a match: the current row
// of a plain table of the grid's size, columns and row count moved to its place, the panel's
// fields of the row read by one statement and written into labels and the NIK box (a text that
// is already there left alone), the navigation and find-next captions, the photo looked for, and
// the question asked through the dialogs.
struct BareNext {
    BareNext(const bench::ShownRows& grid, long long rows, const QString& column)
        : m(Penduduk::Nama), column(column),
          panel(m.c.h, ("SELECT " + col(Penduduk::Nama) + ", " + col(Penduduk::KTP) + ", " + col(Penduduk::JenisKelamin) +
                        ", " + col(Penduduk::TanggalLahir) + ", " + col(Penduduk::NamaBapak) + ", " + col(Penduduk::NamaIbu) +
                        ", " + col(Meninggal::TanggalMeninggal) + ", " + col(Meninggal::TempatMeninggal) + ", " +
                        col(Meninggal::SebabMeninggal) + ", " + col(Penduduk::NoInduk) + ", " + col(Penduduk::FolderPhotoDanTTD) +
                        ", " + col(Penduduk::FilePhoto) + " FROM Meninggal WHERE rowid = ?1")
                           .c_str()),
          window(std::make_unique<QWidget>()) {
        auto* layout = new QHBoxLayout(window.get());
        auto* side = new QVBoxLayout;
        layout->addLayout(side);
        caption = new QPushButton(window.get());
        side->addWidget(caption);
        navigation = new QLabel(window.get());
        side->addWidget(navigation);
        for (int i = 0; i < 7; ++i) {
            labels.push_back(new QLabel(window.get()));
            labels.back()->setWordWrap(true);
            side->addWidget(labels.back());
        }
        nik = new QLineEdit(window.get());
        nik->setReadOnly(true);
        side->insertWidget(3, nik);
        photo = new QLabel(window.get());
        side->addWidget(photo);
        table = new QTableWidget(int(rows), int(grid.captions.size()), window.get());
        table->setHorizontalHeaderLabels(grid.captions);
        for (size_t c = 0; c < grid.widths.size(); ++c) table->setColumnWidth(int(c), grid.widths[c]);
        table->setMinimumSize(grid.size);
        layout->addWidget(table, 1);
        window->show();
        Statement first(QDir::current().filePath(QString::fromLatin1(dbfile::Setting)),
                        ("SELECT * FROM " + tableSql(Setingan::Table) + " LIMIT 1").c_str());
        if (first.next()) setting = bench::columnText(first.st(), Setingan::FolderPhoto);
    }
    static void set(QLabel* l, const QString& t) {
        if (l->text() != t) l->setText(t);
    }
    // Shows match k and asks whether to go on; the register number shown.
    QString show(size_t k) {
        const auto [place, rowid] = matches[k];
        table->setCurrentCell(int(place), 0);
        sqlite3_bind_int64(panel.st(), 1, rowid);
        QString induk;
        if (panel.next()) {
            const auto t = [&](int c) { return bench::columnText(panel.st(), c); };
            const QString born = t(3), died = t(6);
            set(labels[0], t(0));
            if (nik->text() != t(1)) nik->setText(t(1));
            set(labels[1], t(2));
            const int year = born.size() >= 10 && born[4] == u'-' ? born.left(4).toInt() : 0;
            set(labels[2], (year > 0 ? QString::number(sys::today().year() - year) : QString()) + QStringLiteral(" Tahun"));
            set(labels[3], t(4) + QStringLiteral(" + ") + t(5));
            set(labels[4], bench::gridText(panel.st(), 6, int(db::FieldType::Date)));
            set(labels[5], t(7));
            set(labels[6], t(8));
            induk = t(9);
            set(navigation, induk);
            caption->setText(column + QStringLiteral(" depan \n") + typed + QStringLiteral("\nselanjutnya"));
            // The photo, read by its content into a label, or none.
            shownPhoto = common::photoPath(t(10), t(11), setting);
            if (shownPhoto.isEmpty()) {
                photo->clear();
            } else {
                QImageReader reader(shownPhoto);
                reader.setDecideFormatFromContent(true);
                const QImage image = reader.read();
                if (image.isNull()) shownPhoto.clear();
                photo->setPixmap(QPixmap::fromImage(image));
            }
            ui::msgBox(QStringLiteral("Ingin lihat yang ") + column + QStringLiteral(" dgn huruf depan") +
                           t(0).left(typed.trimmed().size()).toUpper() + QStringLiteral("\r\n pada data berikutnya"),
                       ui::YesNo | ui::Information | ui::DefaultButton1, QStringLiteral("Pertanyaan"));
        }
        panel.reset();
        return induk;
    }
    // The first match made current (nothing shown yet); false when none.
    bool start(const QString& prefix) {
        typed = prefix;
        matches = m.all(prefix);
        at = 0;
        if (!matches.empty()) table->setCurrentCell(int(matches.front().first), 0);
        return !matches.empty();
    }
    QString current() { return at < matches.size() ? m.induk(matches[at].second) : QString(); }
    // One press of the find-next: the current match shown and answered "next", the next one
    // shown and answered "stop"; false when no match is left.
    bool step() {
        if (at >= matches.size()) return false;
        show(at);
        if (++at >= matches.size()) return false;
        show(at);
        return true;
    }
    GridMatches<frm_lihatmati> m;
    QString column, typed, setting;
    Statement panel;
    std::vector<std::pair<long long, long long>> matches;
    size_t at = 0;
    std::unique_ptr<QWidget> window;
    QTableWidget* table = nullptr;
    QPushButton* caption = nullptr;
    QLabel* navigation = nullptr;
    std::vector<QLabel*> labels;
    QLineEdit* nik = nullptr;
    QLabel* photo = nullptr;
    QString shownPhoto;   // the file of the photo shown; empty when none
};

// One step of ours: the next match, the question answered "next" and then left open.
void stepOurs(frm_lihatmati* v) {
    auto& boxes = static_cast<ui::ScriptedDialogs&>(ui::Dialogs::instance());
    boxes.clear();
    boxes.push(ui::Answer::Yes);
    boxes.push(ui::Answer::No);
    v->LanJut();
}

// The peer's panel as ours lays it out: name, NIK, sex, age, parents, death date, place, cause,
// the navigation caption, the find-next caption, the photo shown and every box of the step.
QStringList panelOf(const BareNext& b) {
    return QStringList{b.labels[0]->text(), b.nik->text(),       b.labels[1]->text(),  b.labels[2]->text(),
                       b.labels[3]->text(), b.labels[4]->text(), b.labels[5]->text(),  b.labels[6]->text(),
                       b.navigation->text(), b.caption->text(),  b.shownPhoto} +
           bench::boxesShown();
}

// The grid's columns, size and rows of the deaths view.
struct FindGrid {
    bench::ShownRows rows;
    long long count = 0;
    QString column;
};

// The first thirty presses visit the same rows on both sides and leave the same panel, captions
// and question.
QString compareFindNext(frm_lihatmati* v, const QString& prefix, const FindGrid& grid) {
    auto& boxes = static_cast<ui::ScriptedDialogs&>(ui::Dialogs::instance());
    BareNext bare(grid.rows, grid.count, grid.column);
    v->Txt_cari->setText(prefix);
    v->cariAwal();
    if (!bare.start(prefix)) return QStringLiteral("no match of %1").arg(prefix);
    int photos = 0;
    for (int i = 0; i < 30; ++i) {
        if (currentInduk(v) != bare.current() || bare.current().isEmpty())
            return QStringLiteral("step %1: %2 against %3").arg(i).arg(currentInduk(v), bare.current());
        stepOurs(v);
        const QStringList ours = panelOf(v);
        boxes.clear();
        boxes.push(ui::Answer::Yes);   // answered as ours: the next match, then stop
        boxes.push(ui::Answer::No);
        bare.step();
        const QStringList theirs = panelOf(bare);
        if (ours != theirs)
            return QStringLiteral("step %1 shows %2 against %3").arg(i).arg(ours.join(u'|'), theirs.join(u'|'));
        if (!v->Image1->path().isEmpty()) ++photos;
    }
    boxes.clear();
    // The steps meet residents with a photo and without.
    if (photos == 0 || photos == 30) return QStringLiteral("%1 of 30 steps show a photo").arg(photos);
    return {};
}

FindGrid findGrid(frm_lihatmati* v) {
    return {bench::shownRows(v->DBGrid1), v->DBGrid1->rowCount(), v->Combo1->currentText()};
}

void BM_DeathsFindNext_Rukama(benchmark::State& state) {
    Session s(state);
    frm_lihatmati* v = openView<frm_lihatmati>();
    chooseColumn(v, Penduduk::Nama);
    const QString prefix = s.reg->namePrefix[0].left(2);
    if (bench::differs(state, QStringLiteral("the find-next and the bare walk"), compareFindNext(v, prefix, findGrid(v))))
        return;
    v->Txt_cari->setText(prefix);
    v->cariAwal();
    for (auto _ : state) {
        state.PauseTiming();
        if (!v->hasCurrent()) v->cariAwal();
        auto& boxes = static_cast<ui::ScriptedDialogs&>(ui::Dialogs::instance());
        boxes.clear();
        boxes.push(ui::Answer::Yes);   // the next match, then the question is left open
        boxes.push(ui::Answer::No);
        state.ResumeTiming();
        v->LanJut();
    }
    static_cast<ui::ScriptedDialogs&>(ui::Dialogs::instance()).clearQueue();   // answers left over
}

void BM_DeathsFindNext_QTable(benchmark::State& state) {
    Session s(state);
    const QString prefix = s.reg->namePrefix[0].left(2);
    GridMatches<frm_lihatmati>::makeIndex(Penduduk::Nama);
    FindGrid grid;
    {
        frm_lihatmati* v = openView<frm_lihatmati>();
        chooseColumn(v, Penduduk::Nama);
        grid = findGrid(v);
        const QString diff = compareFindNext(v, prefix, grid);
        v->unload();
        ui::flushDeletedForms();
        if (bench::differs(state, QStringLiteral("the find-next and the bare walk"), diff)) return;
    }
    BareNext bare(grid.rows, grid.count, grid.column);
    bare.start(prefix);
    auto& boxes = static_cast<ui::ScriptedDialogs&>(ui::Dialogs::instance());
    for (auto _ : state) {
        state.PauseTiming();
        boxes.clear();
        boxes.push(ui::Answer::Yes);
        boxes.push(ui::Answer::No);
        state.ResumeTiming();
        if (!bare.step()) {
            state.PauseTiming();
            bare.start(prefix);
            state.ResumeTiming();
        }
    }
    boxes.clearQueue();   // answers left over
}

// ---- the display-order key of the deaths

// The keys of the first thousand rows in stored order.
QStringList keysOf(const char* table, const db::TableLayout& layout) {
    Statement keys(registerFile(), ("SELECT " + colIn(layout, 0) + " FROM " + tableSql(table) +
                                    " ORDER BY rowid LIMIT 1000").c_str());
    QStringList out;
    while (keys.next()) out << bench::columnText(keys.st(), 0);
    return out;
}

struct BareDeathRebuild {
    explicit BareDeathRebuild(sqlite3* h)
        : byInduk(h, ("UPDATE Meninggal SET " + col(0) + " = " + induk()).c_str()),
          byName(h, ("UPDATE Meninggal SET " + col(0) + " = substr(coalesce(" + col(Penduduk::Nama) +
                     ", ''), 1, 50 - length(" + induk() + ")) || " + induk()).c_str()),
          begin(h, "BEGIN IMMEDIATE"), commit(h, "COMMIT") {}
    static std::string induk() { return "coalesce(" + col(Penduduk::NoInduk) + ", '')"; }
    void run(int choice) {
        begin.exec();
        (choice == 1 ? byName : byInduk).exec();
        commit.exec();
    }
    Statement byInduk, byName, begin, commit;
};

// Both sides write the same keys for "Nama" and for "Induk".
QString compareDeathRebuild(db::Database& d, BareDeathRebuild& bare) {
    const displayorder::Fields fields{Meninggal::TglRekam, Meninggal::SebabMeninggal};
    const QString table = QString::fromLatin1(Meninggal::Table);
    for (int choice : {1, 0}) {
        bare.run(choice);
        const QStringList theirs = keysOf(Meninggal::Table, layouts::meninggal());
        displayorder::rebuild(d, table, choice, fields);
        if (keysOf(Meninggal::Table, layouts::meninggal()) != theirs)
            return QStringLiteral("the keys of order %1 differ").arg(choice);
    }
    return {};
}

void BM_DeathsRebuild_Rukama(benchmark::State& state) {
    Session s(state);
    auto d = db::Database::open(registerFile());
    sqlite3* h = bench::openBare(registerFile());
    {
        BareDeathRebuild bare(h);
        if (!bench::differs(state, QStringLiteral("the rebuilt keys and the bare keys"), compareDeathRebuild(*d, bare))) {
            int choice = 0;
            for (auto _ : state)
                benchmark::DoNotOptimize(displayorder::rebuild(*d, QString::fromLatin1(Meninggal::Table),
                                                               (choice++ % 2) ? 1 : 0,
                                                               {Meninggal::TglRekam, Meninggal::SebabMeninggal}));
        }
    }
    sqlite3_close(h);
}

void BM_DeathsRebuild_Sqlite(benchmark::State& state) {
    Session s(state);
    auto d = db::Database::open(registerFile());
    sqlite3* h = bench::openBare(registerFile());
    {
        BareDeathRebuild bare(h);
        if (!bench::differs(state, QStringLiteral("the rebuilt keys and the bare keys"), compareDeathRebuild(*d, bare))) {
            int choice = 0;
            for (auto _ : state) bare.run((choice++ % 2) ? 1 : 0);
        }
    }
    sqlite3_close(h);
}

// ---- a correction of the deaths

const long long kCorrected = bench::sized(1000);   // the row corrected: its place in the key's order

// The row the correction writes, by its place in the grid's order.
long long correctedRow(sqlite3* h) {
    Statement id(h, ("SELECT rowid FROM Meninggal ORDER BY " + orderOf<frm_lihatmati>() + " LIMIT 1 OFFSET " +
                     std::to_string(kCorrected)).c_str());
    return id.next() ? id.integer(0) : -1;
}

QString storedName(sqlite3* h, long long rowid) {
    Statement name(h, ("SELECT " + col(Penduduk::Nama) + " FROM Meninggal WHERE rowid = ?1").c_str());
    sqlite3_bind_int64(name.st(), 1, rowid);
    return name.next() ? bench::columnText(name.st(), 0) : QString();
}

struct BareCorrection {
    explicit BareCorrection(sqlite3* h)
        : update(h, ("UPDATE Meninggal SET " + col(Penduduk::Nama) + " = ?1 WHERE rowid = ?2").c_str()),
          begin(h, "BEGIN IMMEDIATE"), commit(h, "COMMIT") {}
    void run(long long rowid, const QString& name) {
        begin.exec();
        update.bindText(1, name);
        sqlite3_bind_int64(update.st(), 2, rowid);
        update.exec();
        commit.exec();
    }
    Statement update, begin, commit;
};

// One correction of ours: the row opened after the password, its name typed, the row left.
void correctOnce(frm_lihatmati* v, int nameColumn, const QString& name) {
    auto* m = v->DBGrid1->model();
    v->editMati();
    m->setData(m->index(int(v->DBGrid1->currentRowIndex()), nameColumn), name, Qt::EditRole);
    v->moveTo(0);
    v->Timer1->tick();   // leaving the row writes it
}

int nameColumnOf(frm_lihatmati* v) {
    auto* m = v->DBGrid1->model();
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal).toString() == QLatin1String("NAMA")) return c;
    return -1;
}

// Ours writes the typed name into the row the bare update writes.
QString compareCorrection(sqlite3* h) {
    frm_lihatmati* v = openView<frm_lihatmati>();
    v->moveTo(kCorrected);
    const long long ourRow = v->DBGrid1->currentRowId(), theirRow = correctedRow(h);
    correctOnce(v, nameColumnOf(v), QStringLiteral("NAMA OURS"));
    const QString ours = storedName(h, ourRow);
    v->unload();
    ui::flushDeletedForms();
    BareCorrection bare(h);
    bare.run(theirRow, QStringLiteral("NAMA BARE"));
    if (ourRow != theirRow) return QStringLiteral("row %1 against %2").arg(ourRow).arg(theirRow);
    if (ours != QLatin1String("NAMA OURS") || storedName(h, theirRow) != QLatin1String("NAMA BARE"))
        return QStringLiteral("the name was not written");
    return {};
}

void BM_DeathsCorrection_Rukama(benchmark::State& state) {
    Session s(state);
    sqlite3* h = bench::openBare(registerFile());
    const QString diff = compareCorrection(h);
    sqlite3_close(h);
    if (bench::differs(state, QStringLiteral("the correction and the bare update"), diff)) return;
    frm_lihatmati* v = openView<frm_lihatmati>();
    const int nameColumn = nameColumnOf(v);
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        v->moveTo(kCorrected + (i % 2));
        state.ResumeTiming();
        correctOnce(v, nameColumn, QStringLiteral("NAMA %1").arg(i++));
        if (v->correcting()) state.SkipWithError("still correcting");
    }
}

void BM_DeathsCorrection_Sqlite(benchmark::State& state) {
    Session s(state);
    sqlite3* h = bench::openBare(registerFile());
    {
        const QString diff = compareCorrection(h);
        if (!bench::differs(state, QStringLiteral("the correction and the bare update"), diff)) {
            const long long rowid = correctedRow(h);
            BareCorrection bare(h);
            int i = 0;
            for (auto _ : state) bare.run(rowid, QStringLiteral("NAMA %1").arg(i++));
        }
    }
    sqlite3_close(h);
}

// ---- exports

template <class View>
QString exportOnce(View* v) {
    v->Command1_Click();
    return v->lastExport;
}

// Our workbook and the bare one, each written once and read back: every cell the same.
template <class View>
QString compareExport(View* v, const QString& barePath, const QString& tmp, bench::Cells* head) {
    const QString ours = exportOnce(v);
    if (ours.isEmpty()) return QStringLiteral("no workbook");
    const bench::Cells ourCells = bench::sheetCells(ours);
    QFile::remove(ours);
    if (ourCells.size() < 4) return QStringLiteral("our workbook has %1 rows").arg(ourCells.size());
    head->assign(ourCells.begin(), ourCells.begin() + 4);
    sqlite3* h = bench::openBare(registerFile());
    {
        bench::BareRegisterExport bare(h, QString::fromLatin1(Kind<View>::table),
                                       bench::positionNames(QDir::current().filePath(QString::fromLatin1(dbfile::Setting))));
        bare.run(*head, QString::fromLatin1(Kind<View>::table), barePath, tmp);
    }
    sqlite3_close(h);
    return bench::compareCells(ourCells, bench::sheetCells(barePath));
}

template <class View>
void exportOurs(benchmark::State& state) {
    Session s(state);
    View* v = openView<View>();
    {
        QTemporaryDir dir;
        bench::Cells head;
        if (bench::differs(state, QStringLiteral("the workbook and the bare one"),
                           compareExport(v, dir.filePath(QStringLiteral("bare.xlsx")), dir.path(), &head)))
            return;
    }
    for (auto _ : state) {
        v->Command1_Click();
        if (v->lastExport.isEmpty()) state.SkipWithError("no workbook");
        state.PauseTiming();
        QFile::remove(v->lastExport);
        state.ResumeTiming();
    }
}

template <class View>
void exportBare(benchmark::State& state) {
    Session s(state);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bare.xlsx"));
    bench::Cells head;
    {
        View* v = openView<View>();
        const QString diff = compareExport(v, path, dir.path(), &head);
        v->unload();
        ui::flushDeletedForms();
        if (bench::differs(state, QStringLiteral("the workbook and the bare one"), diff)) return;
    }
    sqlite3* h = bench::openBare(registerFile());
    {
        bench::BareRegisterExport bare(h, QString::fromLatin1(Kind<View>::table),
                                       bench::positionNames(QDir::current().filePath(QString::fromLatin1(dbfile::Setting))));
        for (auto _ : state)
            if (bare.run(head, QString::fromLatin1(Kind<View>::table), path, dir.path()) != s.rows)
                state.SkipWithError("rows differ");
    }
    sqlite3_close(h);
}

void BM_DeathsOpen_Rukama(benchmark::State& state) { openOurs<frm_lihatmati>(state); }
void BM_DeathsOpen_QTable(benchmark::State& state) { openPlainTable<frm_lihatmati>(state); }
void BM_ArrivalsOpen_Rukama(benchmark::State& state) { openOurs<frm_lihatPendatang>(state); }
void BM_ArrivalsOpen_QTable(benchmark::State& state) { openPlainTable<frm_lihatPendatang>(state); }
void BM_DeparturesOpen_Rukama(benchmark::State& state) { openOurs<frm_lihatpindah>(state); }
void BM_DeparturesOpen_QTable(benchmark::State& state) { openPlainTable<frm_lihatpindah>(state); }
void BM_DeathsSearchName_Rukama(benchmark::State& state) { searchOurs<frm_lihatmati, Penduduk::Nama>(state); }
void BM_DeathsSearchName_Sqlite(benchmark::State& state) { searchBare<frm_lihatmati, Penduduk::Nama>(state); }
void BM_DeathsSearchInduk_Rukama(benchmark::State& state) { searchOurs<frm_lihatmati, Penduduk::NoInduk>(state); }
void BM_DeathsSearchInduk_Sqlite(benchmark::State& state) { searchBare<frm_lihatmati, Penduduk::NoInduk>(state); }
void BM_ArrivalsSearchName_Rukama(benchmark::State& state) { searchOurs<frm_lihatPendatang, Penduduk::Nama>(state); }
void BM_ArrivalsSearchName_Sqlite(benchmark::State& state) { searchBare<frm_lihatPendatang, Penduduk::Nama>(state); }
void BM_DeparturesSearchName_Rukama(benchmark::State& state) { searchOurs<frm_lihatpindah, Penduduk::Nama>(state); }
void BM_DeparturesSearchName_Sqlite(benchmark::State& state) { searchBare<frm_lihatpindah, Penduduk::Nama>(state); }
void BM_DeathsExport_Rukama(benchmark::State& state) { exportOurs<frm_lihatmati>(state); }
void BM_DeathsExport_Xlsxwriter(benchmark::State& state) { exportBare<frm_lihatmati>(state); }
void BM_ArrivalsExport_Rukama(benchmark::State& state) { exportOurs<frm_lihatPendatang>(state); }
void BM_ArrivalsExport_Xlsxwriter(benchmark::State& state) { exportBare<frm_lihatPendatang>(state); }
void BM_DeparturesExport_Rukama(benchmark::State& state) { exportOurs<frm_lihatpindah>(state); }
void BM_DeparturesExport_Xlsxwriter(benchmark::State& state) { exportBare<frm_lihatpindah>(state); }

// ---- the departures' display-order key

// The departures' key for "Alasan" (choice 3) and back to "Induk", through the view's chooser;
// the bare side writes the same keys, compared first.
struct BareDepartureRebuild {
    explicit BareDepartureRebuild(sqlite3* h)
        : byInduk(h, ("UPDATE Pindah SET " + colIn(layouts::pindah(), 0) + " = " + induk()).c_str()),
          byReason(h, ("UPDATE Pindah SET " + colIn(layouts::pindah(), 0) + " = substr(coalesce(" +
                       colIn(layouts::pindah(), Pindah::AlasanPindah) + ", ''), 1, 50 - length(" + induk() +
                       ")) || " + induk())
                          .c_str()),
          begin(h, "BEGIN IMMEDIATE"), commit(h, "COMMIT") {}
    static std::string induk() { return "coalesce(" + colIn(layouts::pindah(), Penduduk::NoInduk) + ", '')"; }
    void run(int choice) {
        begin.exec();
        (choice == 3 ? byReason : byInduk).exec();
        commit.exec();
    }
    Statement byInduk, byReason, begin, commit;
};

QString compareDepartureRebuild(frm_lihatpindah* v, BareDepartureRebuild& bare) {
    for (int choice : {3, 0}) {
        bare.run(choice);
        const QStringList expected = keysOf(Pindah::Table, layouts::pindah());
        ui::setListIndex(v->Combo3, choice);
        if (keysOf(Pindah::Table, layouts::pindah()) != expected)
            return QStringLiteral("the keys of order %1 differ").arg(choice);
    }
    return {};
}

void BM_DeparturesRebuild_Rukama(benchmark::State& state) {
    Session s(state);
    auto* v = openView<frm_lihatpindah>();
    sqlite3* h = bench::openBare(registerFile());
    {
        BareDepartureRebuild bare(h);
        if (!bench::differs(state, QStringLiteral("the rebuilt keys and the bare keys"),
                            compareDepartureRebuild(v, bare))) {
            int choice = 0;
            for (auto _ : state) ui::setListIndex(v->Combo3, (choice++ % 2) ? 3 : 0);
        }
    }
    sqlite3_close(h);
}

void BM_DeparturesRebuild_Sqlite(benchmark::State& state) {
    Session s(state);
    auto* v = openView<frm_lihatpindah>();
    sqlite3* h = bench::openBare(registerFile());
    {
        BareDepartureRebuild bare(h);
        if (!bench::differs(state, QStringLiteral("the rebuilt keys and the bare keys"),
                            compareDepartureRebuild(v, bare))) {
            v->unload();
            ui::flushDeletedForms();
            int choice = 0;
            for (auto _ : state) bare.run((choice++ % 2) ? 3 : 0);
        }
    }
    sqlite3_close(h);
}

// ---- the word-search browser

// show.mdb "Template Penduduk" filled with the register's rows, as a word search over every
// resident leaves it.
void fillHits(sqlite3* h) {
    auto d = db::Database::open(QDir::current().filePath(QString::fromLatin1(dbfile::Show)));
    const db::TableLayout tp = d->layout(QString::fromLatin1(TemplatePenduduk::Table));
    const db::TableLayout pen = layouts::penduduk();
    QStringList to, from;
    for (int i = 0; i <= Penduduk::FilePhoto; ++i) {
        to << db::quotedName(tp.at(i).name);
        from << db::quotedName(pen.at(i).name);
    }
    const std::string sql = QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM p.%4")
                                .arg(db::quotedName(tp.name), to.join(QLatin1Char(',')),
                                     from.join(QLatin1Char(',')), db::quotedName(pen.name))
                                .toStdString();
    Statement begin(h, "BEGIN IMMEDIATE"), commit(h, "COMMIT");
    Statement fill(h, sql.c_str());
    begin.exec();
    if (!fill.exec()) throw std::runtime_error(fill.error());
    commit.exec();
}

long long hits(sqlite3* h) {
    Statement n(h, "SELECT count(*) FROM \"Template Penduduk\"");
    n.next();
    return n.integer(0);
}

// The hits filled are this program's browser's, as a word search hands them over: the result
// table taken for them first, then the rows appended (they follow one another from the first).
void fillOwnHits(sqlite3* h) {
    auto show = db::Database::open(QDir::current().filePath(QString::fromLatin1(dbfile::Show)));
    const std::shared_ptr<common::WorkRows> mine = common::wordHits();
    mine->take(*show);
    fillHits(h);
    const auto first = show->query(QStringLiteral("SELECT min(rowid) FROM \"Template Penduduk\""));
    const auto last = show->query(QStringLiteral("SELECT max(rowid) FROM \"Template Penduduk\""));
    db::RowIds ids;
    if (!first.empty() && !first[0][0].isNull()) ids.add(first[0][0].toLongLong(), last[0][0].toLongLong());
    mine->own(ids);
}

sqlite3* openShow() {
    sqlite3* h = bench::openBare(QDir::current().filePath(QString::fromLatin1(dbfile::Show)));
    const std::string attach =
        "ATTACH '" + QDir::current().filePath(QStringLiteral("penduduk.mdb")).toStdString() + "' AS p";
    sqlite3_exec(h, attach.c_str(), nullptr, nullptr, nullptr);
    return h;
}

// One unload of the browser over the hits: true when it listed them all and left none.
bool unloadOnce(sqlite3* h, long long expected) {
    fillOwnHits(h);
    const long long before = hits(h);
    auto* b = forms::get<Frm_Carikata>();
    b->show();
    b->activate();
    b->l_index->setText(QStringLiteral("Lihat PerKK"));
    const bool listed = b->DBGrid1->model()->rowCount() == before && before == expected;
    b->unload();
    ui::flushDeletedForms();
    return listed && hits(h) == 0;
}

struct BareUnload {
    explicit BareUnload(sqlite3* h)
        : begin(h, "BEGIN IMMEDIATE"), empty(h, "DELETE FROM \"Template Penduduk\""), commit(h, "COMMIT") {}
    void run() {
        begin.exec();
        empty.exec();
        commit.exec();
    }
    Statement begin, empty, commit;
};

// Both sides leave the result table empty after the same hits.
bool sameUnload(sqlite3* h, long long expected) {
    if (!unloadOnce(h, expected)) return false;
    fillHits(h);
    BareUnload bare(h);
    bare.run();
    return hits(h) == 0;
}

void BM_BrowserUnload_Rukama(benchmark::State& state) {
    Session s(state);
    sqlite3* h = openShow();
    if (!bench::differs(state, QStringLiteral("the browser's unload and the bare delete"), sameUnload(h, s.rows))) {
        for (auto _ : state) {
            state.PauseTiming();
            fillOwnHits(h);
            const long long before = hits(h);
            auto* b = forms::get<Frm_Carikata>();
            b->show();
            b->activate();
            b->l_index->setText(QStringLiteral("Lihat PerKK"));
            if (b->DBGrid1->model()->rowCount() != before || before != s.rows)
                state.SkipWithError("the browser does not list the hits");
            state.ResumeTiming();
            b->unload();
            ui::flushDeletedForms();
            state.PauseTiming();
            if (hits(h) != 0) state.SkipWithError("hits left after the unload");
            state.ResumeTiming();
        }
    }
    sqlite3_close(h);
}

void BM_BrowserUnload_Sqlite(benchmark::State& state) {
    Session s(state);
    sqlite3* h = openShow();
    if (!bench::differs(state, QStringLiteral("the browser's unload and the bare delete"), sameUnload(h, s.rows))) {
        BareUnload bare(h);
        for (auto _ : state) {
            state.PauseTiming();
            fillHits(h);
            state.ResumeTiming();
            bare.run();
            state.PauseTiming();
            if (hits(h) != 0) state.SkipWithError("hits left after the delete");
            state.ResumeTiming();
        }
    }
    sqlite3_close(h);
}

}  // namespace

#define VIEW_SIZES(fn) BENCHMARK(fn)->Arg(bench::sized(100000))->Unit(benchmark::kMicrosecond)
#define VIEW_ONCE(fn) BENCHMARK(fn)->Arg(bench::sized(100000))->Iterations(1)->Unit(benchmark::kMillisecond)
VIEW_SIZES(BM_DeathsOpen_Rukama);
VIEW_SIZES(BM_DeathsOpen_QTable);
VIEW_SIZES(BM_DeathsSearchName_Rukama);
VIEW_SIZES(BM_DeathsSearchName_Sqlite);
VIEW_SIZES(BM_DeathsSearchInduk_Rukama);
VIEW_SIZES(BM_DeathsSearchInduk_Sqlite);
VIEW_SIZES(BM_DeathsFindNext_Rukama);
VIEW_SIZES(BM_DeathsFindNext_QTable);
VIEW_SIZES(BM_DeathsRebuild_Rukama);
VIEW_SIZES(BM_DeathsRebuild_Sqlite);
VIEW_SIZES(BM_DeathsCorrection_Rukama);
VIEW_SIZES(BM_DeathsCorrection_Sqlite);
VIEW_ONCE(BM_DeathsExport_Rukama);
VIEW_ONCE(BM_DeathsExport_Xlsxwriter);
VIEW_SIZES(BM_ArrivalsOpen_Rukama);
VIEW_SIZES(BM_ArrivalsOpen_QTable);
VIEW_SIZES(BM_DeparturesOpen_Rukama);
VIEW_SIZES(BM_DeparturesOpen_QTable);
VIEW_SIZES(BM_ArrivalsSearchName_Rukama);
VIEW_SIZES(BM_ArrivalsSearchName_Sqlite);
VIEW_SIZES(BM_DeparturesSearchName_Rukama);
VIEW_SIZES(BM_DeparturesSearchName_Sqlite);
BENCHMARK(BM_DeparturesRebuild_Rukama)->Arg(bench::sized(100000))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeparturesRebuild_Sqlite)->Arg(bench::sized(100000))->Unit(benchmark::kMillisecond);
VIEW_ONCE(BM_ArrivalsExport_Rukama);
VIEW_ONCE(BM_ArrivalsExport_Xlsxwriter);
VIEW_ONCE(BM_DeparturesExport_Rukama);
VIEW_ONCE(BM_DeparturesExport_Xlsxwriter);
BENCHMARK(BM_BrowserUnload_Rukama)->Arg(bench::sized(100000))->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrowserUnload_Sqlite)->Arg(bench::sized(100000))->Iterations(5)->Unit(benchmark::kMillisecond);
