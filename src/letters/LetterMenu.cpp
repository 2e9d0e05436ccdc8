/*
 * Turns a click on a letter item of the resident form into a letter-data dialog set up for that
 * letter. What differs between the letters sits in one table, built at its first use; open() looks
 * the item up there, copies the entry's texts and switches into the dialog, then handles the few
 * letters that need more than the table holds. The order inside open() matters: an unknown item or
 * an empty resident form ends it before a form is changed. The village names come from the
 * settings database, read at each call.
 */
#include "letters/LetterMenu.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/Layouts.h"
#include "common/LetterProducers.h"
#include "letters/Frm_data.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "shell/Menu_Utama.h"

namespace lettermenu {

namespace {

// Opens the settings database for each call and takes one field of the first row. A database
// error, an empty table or an index past the row's end gives a null string, so the caller's
// sentence is still built, just without that name.
QString seting(int field) {
    try {
        auto d = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Setting)));
        const auto rows = d->select(QString::fromUtf8(Setingan::Table), {}, {}, 1);
        if (!rows.empty() && field < int(rows.front().size())) return db::asText(rows.front()[field]);
    } catch (const db::Error&) {
    }
    return {};
}

// nullptr becomes a null string, "" an empty one that is not null. open() tests isNull(), so the
// first keeps the label's design text and the second blanks the label.
QStringList prompts(std::initializer_list<const char*> p) {
    QStringList out;
    for (const char* s : p) out << (s ? QString::fromUtf8(s) : QString());
    return out;
}

}  // namespace

const std::vector<DialogEntry>& dialogEntries() {
    static const std::vector<DialogEntry> t = [] {
        std::vector<DialogEntry> e;
        // The returned pointer is good until the next add(), since push_back may move the entries.
        // So d is assigned again for each letter that has settings, and an entry must be completed
        // before the next one is added.
        const auto add = [&e](const char* item, const char* key, int type, const char* caption) {
            DialogEntry d;
            d.item = QString::fromUtf8(item);
            d.key = QString::fromUtf8(key);
            d.type = type;
            d.caption = QString::fromUtf8(caption);
            e.push_back(d);
            return &e.back();
        };
        DialogEntry* d = add("sur2", "Keterangan", 5, "Surat Keterangan Umum");
        d->label1 = QStringLiteral("Keterangan");
        d->label2 = QStringLiteral("Keperluan");
        d = add("sur4", "Ketlair", 6, "Surat Keterangan Kelahiran");
        d->label2 = QStringLiteral("Anak Nomor");
        d->rows = 4;
        d->rowPrompts = prompts({"TTL Ayah", "Kerjaan Ayah", "TTL Ibu", "Kerjaan Ibu", nullptr, nullptr});
        d->heading = QStringLiteral("Data Ortu");
        d->search1 = d->search3 = true;
        add("skp_st", "Penduduk", 9, "Surat Keterangan Penduduk");
        d = add("sur1013", "usaha", 12, "Surat Keterangan Usaha");
        d->label1 = QStringLiteral("Jenis dan tempat Usaha");
        d->label2 = QStringLiteral("Keperluan");
        d = add("sur1036", "Ketsekolah", 14, "Surat Keterangan Keringanan Sekolah");
        d->purpose = QStringLiteral("Persyaratan untuk mendapatkan keringanan biaya di");
        d->rows = 6;
        d->rowPrompts = prompts({"Nama", "TTL", "Agama", "Alamat", "Sekolah", "Kelas"});
        d->heading = QStringLiteral("Data Siswa");
        d->search1 = true;
        // The empty caption makes open() build one from the key: "Keterangan Tidak Mampu".
        add("sktm_st", "Tidak Mampu", 11, "");
        d = add("skj_st", "JPS", 10, "Surat Keterangan JPS");
        d->label2 = QStringLiteral("No JPS");
        d = add("sur1014", "DuplikatNikah", 17, "Surat Pengantar permohonan Duplikat Nikah");
        d->label1 = QStringLiteral("Tanggal Menikah");
        d->label2 = QStringLiteral("Menikah dengan");
        d = add("SKPK_st", "PergiKwn", 8, "Surat Keterangan Pergi Nikah");
        d->label2 = QStringLiteral("Tujuan");
        d->purpose = QStringLiteral("Persyaratan melaksanakan nikah");
        d = add("sur1035b", "Ketwali", 15, "Surat Keterangan Wali");
        d->label1 = QStringLiteral("Sebab diwaleni");
        d->label2 = QStringLiteral("Hubungan wali");
        d->rows = 5;
        // Five rows but six prompts: the closing "" blanks the label of the disabled sixth row,
        // where nullptr would leave its design text.
        d->rowPrompts = prompts({"Nama wali", "TTL wali", "Agama", "Pekerjaan wali", "Alamat wali", ""});
        d->heading = QStringLiteral("Data Wali");
        d->search1 = true;
        d = add("si_st", "Imunisasi", 19, "Surat Pengantar Imunisasi");
        d->purpose = QStringLiteral("Persyaratan melaksanakan nikah");
        d->rows = 6;
        d->search1 = true;   // heading by the resident's sex (open)
        add("sur3", "SKCK", 18, "Surat Pengantar pencarian SKCK");
        d = add("sur1011", "Ramai", 20, "Surat Pengantar permohonan ijin keramaian");
        d->label2 = QStringLiteral("Macam keramaian");
        d->label3 = QStringLiteral("Selama");
        d->rows = 1;
        d->rowPrompts = prompts({"Waktu pelaksanaan", nullptr, nullptr, nullptr, nullptr, nullptr});
        // Empty but not null, so open() clears the heading; left unset, the design's heading would
        // stay.
        d->heading = QStringLiteral("");
        d = add("sur1012", "hilang", 21, "Surat Pengantar Laporan kehilangan");
        d->label1 = QStringLiteral("Brg yg hilang");
        d->label2 = QStringLiteral("Keperluan");
        // Type 20 again, as for sur1011: both letters get their proposal and index code through
        // the same type, while item and key keep them apart.
        d = add("sur1039", "tauRamai", 20, "Surat Pemberiathuan pengadaan keramaian");
        d->label1 = QStringLiteral("Macam hajat");
        d->purpose = QStringLiteral("Mantu/Sunatan/dll");
        d->label2 = QStringLiteral("Macam keramaian");
        d->label3 = QStringLiteral("Selama");
        d->rows = 6;
        d->rowPrompts = prompts({"Nama Group", "Pimpinan group", "Alamat Group", "Tempat pelaksanaan",
                                 "Alamat pelaksanaan", "Jam pelaksanaan"});
        d->heading = QStringLiteral("");
        return e;
    }();
    return t;
}

// Compares the whole item name, case included. The pointer leads into the static table, so callers
// may keep it and must not delete it.
const DialogEntry* findEntry(const QString& item) {
    for (const DialogEntry& e : dialogEntries())
        if (e.item == item) return &e;
    return nullptr;
}

QString boxText(const ui::Form& form, const char* name) {
    const QString n = QString::fromLatin1(name);
    if (auto* e = form.findChild<QLineEdit*>(n)) return e->text();
    if (auto* c = form.findChild<QComboBox*>(n)) return c->currentText();
    if (auto* l = form.findChild<QLabel*>(n)) return l->text();
    return {};
}

// Nothing is trimmed, so a box holding just a blank counts as filled.
bool residentShown(const ui::Form& resident) {
    return !boxText(resident, "txt_Induk").isEmpty() && !boxText(resident, "TXT_NAMA").isEmpty();
}

// Without a main menu both terms are empty, but the blanks around them stay in the sentence.
QString residenceStatement() {
    Menu_Utama* m = forms::find<Menu_Utama>();
    const QString desaTerm = m ? m->toolbar4(1) : QString();
    const QString kecTerm = m ? m->toolbar4(2) : QString();
    return QStringLiteral("Orang tersebut benar-benar penduduk ") + desaTerm + QLatin1Char(' ') +
           seting(Setingan::Desa) + QLatin1Char(' ') + kecTerm + QLatin1Char(' ') +
           seting(Setingan::Kecamatan) + QStringLiteral(" Kabupaten ") + seting(Setingan::Kabupaten);
}

Frm_data* open(ui::Form& resident, const QString& item) {
    const DialogEntry* e = findEntry(item);
    if (!e) return nullptr;
    if (!residentShown(resident)) {
        ui::msgBox(QStringLiteral("Data belum diisikan"), ui::OK | ui::Critical,
                   QStringLiteral("Kesalahan"));
        return nullptr;
    }
    // A null code leaves l_surset with the text it had; an empty one that is not null is written.
    const QString code = letterproducers::indexCode(e->type);
    if (auto* l = resident.findChild<QLabel*>(QStringLiteral("l_surset")); l && !code.isNull())
        l->setText(code);
    Frm_data* f = forms::get<Frm_data>();
    f->show();
    f->l_index->setText(e->key);
    // The fallback reads l_index, so the key has to be written before the caption.
    f->setCaption(e->caption.isEmpty() ? QStringLiteral("Keterangan ") + f->l_index->text() : e->caption);
    if (!e->label1.isEmpty()) f->Label1->setText(e->label1);
    if (e->key == QLatin1String("usaha")) {
        QFont small = f->Label1->font();
        small.setPointSize(8);
        f->Label1->setFont(small);
    }
    if (!e->label2.isEmpty()) f->Label2->setText(e->label2);
    if (!e->label3.isEmpty()) f->Label3->setText(e->label3);
    // With rows at 0 the person section is left alone, the enabled state of both search buttons
    // included.
    if (e->rows > 0) {
        f->setPersonRows(e->rows);
        // Both arrays run in row order, which for the labels is not the order of their numbers:
        // row 3 is tpas3 with Label4. With rows = 4, tpas1 to tpas4 are enabled and tpas5 and
        // tpas6 disabled.
        QLineEdit* rows[] = {f->tpas1, f->tpas2, f->tpas3, f->tpas4, f->tpas5, f->tpas6};
        QLabel* labels[] = {f->Label5, f->Label11, f->Label4, f->Label8, f->Label7, f->Label9};
        for (int i = 0; i < 6; ++i) {
            rows[i]->setEnabled(i < e->rows);
            if (i < e->rowPrompts.size() && !e->rowPrompts[i].isNull()) labels[i]->setText(e->rowPrompts[i]);
        }
        if (!e->heading.isNull()) f->Label10->setText(e->heading);
        f->CAri->setEnabled(e->search1);
        f->Command3->setEnabled(e->search3);
    }
    // The heading names the other partner: a sex starting with "L" gives "Data Calon Istri";
    // another text, or none, gives "Data Calon Suami".
    if (e->key == QLatin1String("Imunisasi"))
        f->Label10->setText(boxText(resident, "txt_kelamin").startsWith(QLatin1Char('L'))
                                ? QStringLiteral("Data Calon Istri")
                                : QStringLiteral("Data Calon Suami"));
    // No number shown that was not read for this letter (an earlier letter's would stand there).
    const QString proposal = letterproducers::proposal(e->type);
    // Box and proposedNumber take the same string, an empty proposal included, so they agree when
    // the dialog is handed back.
    f->txt_nosurat->setText(proposal);
    f->proposedNumber = proposal;
    if (e->key == QLatin1String("Keterangan"))
        f->txt_keperluan->setPlainText(residenceStatement());
    else if (!e->purpose.isEmpty())
        f->txt_keperluan->setPlainText(e->purpose);
    return f;
}

}  // namespace lettermenu
