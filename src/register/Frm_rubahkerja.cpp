/*
 * Replaces one value of a chosen resident column with another in every matching row of the
 * register, as a bulk correction. Picking a field in Combo3 sets picked_ and l_index, and keRja
 * then fills Combo1 with the values found in the register and Combo2 with the candidates for the
 * new one. Command1_Click acts on those two texts, so a field must be picked first. It rewrites
 * the rows in one transaction, tells the count or the failure, and runs keRja again so the lists
 * show the register as it now stands. The main window is disabled while the dialog is loaded.
 */
#include "register/Frm_rubahkerja.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <set>

#include "common/Layouts.h"
#include "common/LayoutsLookup.h"
#include "common/Lists.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Combo.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/Forms.h"
#include "shell/Menu_Utama.h"

namespace {

// The value of an entry is also its row in Combo3 and its subscript in choices() and in the table
// of fieldOf, so all three must keep the same order. CDesa, for instance, is 6, and "Desa" is the
// seventh text of choices(). ChoiceCount must stay last because it sizes the table and bounds the
// check.
enum Choice {
    CAgama, CStatus, CPendidikan, CPekerjaan, CTempatLahir, CDukuh, CDesa, CKecamatan,
    CKabupaten, CRT, CRW, CPosisi, ChoiceCount
};

// Both callers open inside their try block, so a failure to open ends in their own handlers.
db::DatabasePtr open(const char* file) {
    return db::Database::open(sys::mapPath(QString::fromLatin1(file)));
}

// "n    name": a stored position and the name of the "Posisi Dalam Keluarga" row it selects.
QString posisiItem(long long place, const QString& name) {
    // The number must come first and be followed by a blank, since Command1_Click cuts the item at
    // its first blank to get the stored position back.
    return QString::number(place) + QStringLiteral("    ") + name;
}

// Text of a stored value as the comparison and the lists see it.
QString shown(const QVariant& v) { return db::asText(v); }

// Three palette roles are set because Qt widgets draw their text with different ones: labels use
// WindowText, edit fields Text, and buttons or non-editable combos ButtonText. Working on a copy
// of the palette leaves the other colours alone.
void setColor(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

}  // namespace

Frm_rubahkerja::Frm_rubahkerja() {
    setObjectName(QStringLiteral("Frm_rubahkerja"));
    setCaption(QStringLiteral("Rubah Rekaman Pekerjaan"));
    Combo3 = ui::notStored(new QComboBox(this));   // the field to change
    Combo3->setObjectName(QStringLiteral("Combo3"));
    ui::prepareCombo(Combo3, ui::ComboStyle::Dropdown);
    ui::setComboItems(Combo3, choices());
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    ui::prepareCombo(Combo1, ui::ComboStyle::Dropdown);
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    ui::prepareCombo(Combo2, ui::ComboStyle::Dropdown);
    // The old and the new value hold as much as the field chosen (the first one until then).
    for (QComboBox* c : {Combo1, Combo2}) ui::bindField(c, layouts::penduduk(), fieldOf(CAgama));
    Label3 = new QLabel(QStringLiteral("Data yang dirubah"), this);
    Label1 = new QLabel(QStringLiteral("Pilihan yang dirubah"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("Perubahan yang baru"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    l_index = new QLabel(this);
    l_index->setObjectName(QStringLiteral("l_index"));
    l_index->hide();
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    Command1 = new QPushButton(QStringLiteral("Proses"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command4 = new QPushButton(QStringLiteral("Keluar"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    for (QWidget* w : std::initializer_list<QWidget*>{Combo3, Combo1, Label3, Label1})
        setColor(w, Qt::red);
    for (QWidget* w : std::initializer_list<QWidget*>{Combo2, Label2}) setColor(w, Qt::blue);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label3, 0, 0);
    grid->addWidget(Combo3, 0, 1);
    grid->addWidget(Label1, 1, 0);
    grid->addWidget(Combo1, 1, 1);
    grid->addWidget(Label2, 2, 0);
    grid->addWidget(Combo2, 2, 1);
    grid->addWidget(ProgressBar1, 3, 0, 1, 2);
    grid->addWidget(Command1, 4, 0);
    grid->addWidget(Command4, 4, 1);
    resize(460, 200);

    // Connected after the items are in place, so filling Combo3 during construction cannot run
    // Combo3_Click.
    ui::onComboClick(Combo3, [this] { Combo3_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
}

Frm_rubahkerja::~Frm_rubahkerja() = default;

QStringList Frm_rubahkerja::choices() {
    return {QStringLiteral("Agama"), QStringLiteral("Status Pernikahan"),
            QStringLiteral("Pendidikan"), QStringLiteral("Pekerjaan"),
            QStringLiteral("Tempat Lair"), QStringLiteral("Dukuh"), QStringLiteral("Desa"),
            QStringLiteral("Kecamatan"), QStringLiteral("Kabupaten"), QStringLiteral("RT"),
            QStringLiteral("RW"), QStringLiteral("Hubungan dlm Keluarga")};
}

// Translates a choice to its column in the Penduduk layout, or -1 outside the range. An entry left
// out of the table would still compile and read as column 0, so a new choice needs its column here
// at the same place.
int Frm_rubahkerja::fieldOf(int c) {
    static const int fields[ChoiceCount] = {
        Penduduk::Agama, Penduduk::Status, Penduduk::Pendidikan, Penduduk::Pekerjaan,
        Penduduk::TempatLahir, Penduduk::Dukuh, Penduduk::Desa, Penduduk::Kecamatan,
        Penduduk::Kabupaten, Penduduk::RT, Penduduk::RW, Penduduk::PosisiDalamKK};
    return c >= 0 && c < ChoiceCount ? fields[c] : -1;
}

// The menu is only looked up, never created; without one the dialog opens all the same.
// Form_Unload undoes both settings, and the two must stay paired or the menu would remain
// disabled.
void Frm_rubahkerja::Form_Load() {
    if (Menu_Utama* menu = forms::find<Menu_Utama>()) {
        menu->setEnabled(false);
        menu->setFormState(ui::WindowState::Minimized);
    }
}

void Frm_rubahkerja::Form_Unload(int&) {
    if (Menu_Utama* menu = forms::find<Menu_Utama>()) {
        menu->setEnabled(true);
        menu->setFormState(ui::WindowState::Maximized);
    }
}

void Frm_rubahkerja::Combo3_Click() {
    const int c = ui::listIndex(Combo3);
    // With no list row selected, the earlier choice, l_index and both value lists stay as they
    // were.
    if (c < 0) return;
    picked_ = c;
    // l_index holds the column number, not the choice. It has to be written before keRja, which
    // reads the column from it.
    l_index->setText(QString::number(fieldOf(c)));
    for (QComboBox* box : {Combo1, Combo2}) ui::bindField(box, layouts::penduduk(), fieldOf(c));
    keRja();
}

// Rebuilds both value lists for the current choice. It runs after a pick and after each run of
// Command1_Click, whether that succeeded or failed.
void Frm_rubahkerja::keRja() {
    const int c = choice();
    const int field = l_index->text().toInt();
    if (c < 0 || l_index->text().isEmpty()) return;
    Label1->setText(choices().at(c) + QStringLiteral(" yang dirubah"));
    Label2->setText(choices().at(c) + QStringLiteral(" yang baru"));
    ProgressBar1->setValue(0);
    const bool rtrw = c == CRT || c == CRW;
    // RT and RW have no lookup list, so Combo2 gets the same register values as Combo1. It is
    // emptied here because the later block that clears and fills it is skipped for them.
    if (rtrw) Combo2->clear();
    Combo1->clear();
    try {
        auto penduduk = open(dbfile::Penduduk);
        auto setting = open(dbfile::Setting);
        // Positions in the family and their names, for the items "n    name".
        std::vector<std::pair<long long, QString>> posisi;
        // The table numbers positions one higher than the register stores them: a row with Nomor 1
        // becomes place 0 and is shown as "0    name".
        if (c == CPosisi)
            for (const auto& row : setting->select(
                     QString::fromLatin1(lookup::PosisiDalamKeluarga::Table)))
                posisi.push_back({db::asInteger(row[lookup::PosisiDalamKeluarga::Nomor]) - 1,
                                  db::asText(row[lookup::PosisiDalamKeluarga::Nama])});

        // The distinct values of the field, in the order of their first row; kept in memory,
        // so no working table of another feature is touched.
        const QString table = QString::fromLatin1(Penduduk::Table);
        // A column name cannot be a bound parameter, so it is taken from the table definition and
        // quoted into the statement.
        const QString column = db::quotedName(penduduk->field(table, field).name);
        const auto rows = penduduk->query(
            QStringLiteral("SELECT %1 FROM %2 WHERE %1 IS NOT NULL ORDER BY rowid")
                .arg(column, db::quotedName(table)));
        std::set<QString> seen;
        QStringList values;
        for (const auto& row : rows) {
            const QString v = shown(row[0]);
            // The set only tells whether a value was met before; the list keeps the order. The
            // comparison is case-sensitive, so "Islam" and "ISLAM" appear as two items.
            if (seen.insert(v).second) values << v;
        }
        ProgressBar1->setValue(50);
        for (const QString& v : values) {
            if (c == CPosisi) {
                bool ok = false;
                const long long n = v.toLongLong(&ok);
                // A stored position that is not a number, or that has no row in the positions
                // table, gets no item in Combo1.
                for (const auto& [place, name] : posisi)
                    if (ok && place == n) Combo1->addItem(posisiItem(place, name));
            } else {
                Combo1->addItem(v);
                if (rtrw) Combo2->addItem(v);
            }
        }

        if (!rtrw) {
            Combo2->clear();
            const auto first = setting->select(QString::fromLatin1(Setingan::Table), {}, {}, 1);
            // Without a settings row both names are empty, and the lists that depend on them are
            // asked for with an empty name.
            const QString desa = first.empty() ? QString() : db::asText(first[0][Setingan::Desa]);
            const QString kec = first.empty() ? QString() : db::asText(first[0][Setingan::Kecamatan]);
            ui::ListSource source;
            switch (c) {
            case CAgama: source = lists::agama(); break;
            case CStatus: source = lists::status(); break;
            case CPendidikan: source = lists::sekolah(); break;
            case CPekerjaan: source = lists::pekerjaan(); break;
            case CTempatLahir: case CKabupaten: source = lists::kabupaten(); break;
            case CDukuh: source = lists::dukuhOf(desa); break;
            case CDesa:
                // Only villages whose KabupatenKecamatan equals the kecamatan of the settings are
                // offered.
                source = {QString::fromLatin1(lookup::Desa::Table), lookup::Desa::Nama,
                          db::Criteria::eq(lookup::Desa::KabupatenKecamatan, kec)};
                break;
            case CKecamatan:
                source = {QString::fromLatin1(lookup::Kecamatan::Table), lookup::Kecamatan::Nama};
                break;
            // Only CPosisi comes here, as RT and RW never enter this block. Its source stays empty
            // and unused, since its items come from posisi below.
            default: break;
            }
            if (c == CPosisi) {
                for (const auto& [place, name] : posisi) Combo2->addItem(posisiItem(place, name));
            } else {
                Combo2->addItems(ui::listEntries(*setting, source));
            }
        }
    } catch (const std::exception& e) {
        // A file or table that cannot be read leaves the lists as far as they were built; a
        // damaged or older one is told.
        ui::reportIfDamaged(e);
    }
    ProgressBar1->setValue(0);
}

void Frm_rubahkerja::Command1_Click() {
    const int c = choice();
    if (c < 0 || l_index->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Pilih dulu data yang dirubah"), ui::Exclamation,
                   QStringLiteral("PERINGATAN"));
        return;
    }
    const int field = l_index->text().toInt();
    QString oldValue = Combo1->currentText();
    QString newValue = Combo2->currentText();
    if (c == CPosisi) {
        // An item reads "number    name": the stored position is the part before the blank.
        oldValue = oldValue.section(u' ', 0, 0);
        // "3    Anak" becomes "3", the form in which the register holds the position. A text
        // without a blank passes whole.
        newValue = newValue.section(u' ', 0, 0);
    }
    ProgressBar1->setValue(0);
    long long count = 0;
    try {
        auto penduduk = open(dbfile::Penduduk);
        const QString table = QString::fromLatin1(Penduduk::Table);
        const db::FieldDef def = penduduk->field(table, field);
        const QString column = db::quotedName(def.name);
        // Every matching row or none: a row that cannot take the new value leaves the register
        // as it was, and the count is only of rows written. The rows are read under the write
        // lock: a value another program corrects meanwhile is never written over from an older
        // reading.
        db::Transaction tx(*penduduk);
        const auto rows = penduduk->query(
            QStringLiteral("SELECT rowid, %1 FROM %2 WHERE %1 IS NOT NULL ORDER BY rowid")
                .arg(column, db::quotedName(table)));
        const QString wanted = oldValue.toUpper();
        const db::FieldType type = def.type;
        for (const auto& row : rows) {
            // Case is ignored here, unlike in the list: choosing "Islam" also changes rows holding
            // "ISLAM". An empty old value matches rows with empty text, but not NULL ones, which
            // the query leaves out.
            if (shown(row[1]).toUpper() != wanted) continue;
            // The row is addressed by its rowid, so equal values elsewhere are untouched, and the
            // new text is converted to the column's type before it is bound.
            penduduk->exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?")
                               .arg(db::quotedName(table), column),
                           {db::toStored(newValue, type),
                            row[0]});
            count += penduduk->changes();
        }
        tx.commit();
    } catch (const std::exception& e) {
        // The transaction object went out of scope uncommitted before this handler began, so keRja
        // below reads the register after that attempt has ended.
        lastCount_ = 0;
        ProgressBar1->setValue(0);
        ui::msgBox(db::failureText({QStringLiteral("Data ") + choices().at(c) +
                                    QStringLiteral(" tidak dirubah, penulisan gagal:\n")},
                                   e),
                   ui::Critical, QStringLiteral("PROSES GAGAL"));
        keRja();
        return;
    }
    lastCount_ = int(count);
    // The message must come before keRja, which clears both boxes and with them the old and new
    // texts quoted here.
    ui::msgBox(QStringLiteral("Data ") + choices().at(c) + QStringLiteral(" dari ") +
                   Combo1->currentText() + QStringLiteral(" dirubah menjadi ") +
                   Combo2->currentText() + QStringLiteral(" sebanyak ") +
                   text::formatNumber(double(count), QStringLiteral("#,#")),
               ui::Information, QStringLiteral("PROSES TELAH SELESAI"));
    keRja();
}

void Frm_rubahkerja::Command4_Click() { unload(); }
