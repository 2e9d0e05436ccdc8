// Two companion tools over an office with the 100,000-resident register, beside the bare SQLite
// statements that do the same reading and writing (compare "_Rukama" with "_Sqlite"):
//   BlankStart    the identity-card blank tool's form coming up: the RT/RW option and the
//                 officials from the settings, the block read once, the applicant's photo
//                 looked for by NIK (compared without outer blanks, through the NIK's index);
//                 the bare side builds the same window of plain widgets, shows it and fills it
//                 by the widgets' setters
//   BlankLookups  the look-ups of the fill: the RT and RW heads of the applicant's hamlet among
//                 the officials (and the captions of their positions), and the head of the
//                 applicant's family by family-card number (compared without outer blanks,
//                 through the number's index)
//   RegionLists   the region-terms tool's replacement of the province, regency, district and
//                 village lists by the delivered ones, in one transaction (the progress form's
//                 run; bare: delete and insert ... select over the attached files)
// Both sides open each file at every call, as the tools do (the form, the look-ups and the run
// open their files every time), the bare side preparing its statements there too. Both are run
// once before timing and what they show or write compared in full (the form's boxes and state,
// the heads and captions found, every row of the four lists); a difference stops the pair.
#include "BareSqlite.h"
#include "CheckRun.h"
#include "Peers.h"
#include "RegisterFixture.h"

#include "common/Layouts.h"
#include "common/LayoutsLookup.h"
#include "common/LayoutsPenduduk.h"
#include "common/LayoutsRegion.h"
#include "common/LayoutsSetting.h"
#include "common/LayoutsSmall.h"
#include "common/Numbering.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tools/blangkoktp/BlankLookups.h"
#include "tools/blangkoktp/frm_formatktp.h"
#include "tools/wilset/Menu_Seting.h"

#include <QComboBox>
#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <stdexcept>
#include <cstdio>
#include <optional>
#include <string>

namespace {

using bench::Statement;

const int kRegister = bench::sized(100000);

struct Applicant {
    QString nik, kk, hamlet, rt, rw, headCode;
};

// The office of the whole run (each call of officeFolder makes a fresh one).
const QString& folder() {
    static const QString f = bench::officeFolder(kRegister);
    return f;
}

QString pendCol(int f) { return db::quotedName(layouts::penduduk().fields[f].name); }
std::string q(const QString& s) { return s.toStdString(); }

// The office, with the block written for a resident from the middle of the register (his NIK
// stored with a trailing blank, as old rows have it) and an RT and RW head of his hamlet.
const Applicant& applicant() {
    static Applicant a;
    if (!a.nik.isEmpty()) return a;
    auto reg = db::Database::open(QDir(folder()).filePath(QString::fromUtf8(dbfile::Penduduk)));
    const auto rows = reg->query(QStringLiteral("SELECT rowid, %1, %2, %3, %4, %5 FROM \"PENDUDUK\" WHERE rowid >= %6 "
                                                "AND %2 <> '' ORDER BY rowid LIMIT 1")
                                     .arg(pendCol(Penduduk::KTP), pendCol(Penduduk::NoKK), pendCol(Penduduk::Dukuh),
                                          pendCol(Penduduk::RT), pendCol(Penduduk::RW))
                                     .arg(kRegister / 2));
    if (rows.empty()) throw std::runtime_error("no resident for the blank");
    const auto& r = rows.front();
    a = {db::asText(r[1]).trimmed(), db::asText(r[2]).trimmed(), db::asText(r[3]), db::asText(r[4]),
         db::asText(r[5]), QString()};
    reg->update(QString::fromUtf8(Penduduk::Table), db::Criteria::eq(Penduduk::KTP, a.nik),
                {{Penduduk::KTP, a.nik + QLatin1Char(' ')}});
    auto set = db::Database::open(QDir(folder()).filePath(QString::fromUtf8(dbfile::Setting)));
    a.headCode = db::asText(set->select(QString::fromUtf8(Setingan::Table), {}, {}, 1).at(0)[Setingan::PosisiKepalaKeluarga]);
    auto ket = db::Database::open(QDir(folder()).filePath(QString::fromUtf8(dbfile::Keterangan)));
    ket->update(QString::fromUtf8(OfficeAddressList::Table), {},
                {{31, a.nik}, {47, a.kk}, {15, a.hamlet}, {16, a.rt}, {17, a.rw}});
    auto per = db::Database::open(QDir(folder()).filePath(QString::fromUtf8(dbfile::Perangkat)));
    for (const bool rtHead : {false, true}) {
        std::vector<QVariant> o(Perangkat::FieldCount);
        o[Perangkat::Nama] = rtHead ? QStringLiteral("KETUA RT BENCH") : QStringLiteral("KETUA RW BENCH");
        o[Perangkat::Dukuh] = a.hamlet;
        o[Perangkat::RW] = a.rw;
        o[Perangkat::RT] = rtHead ? a.rt : QString();
        per->insert(QString::fromUtf8(Perangkat::Table), o);
    }
    return a;
}

QString programFile(const char* name) { return QDir(folder()).filePath(QString::fromUtf8(name)); }

// The parameters of the look-up by a value without outer blanks (the field's index used).
void bindTrimmed(Statement& s, const QString& value) {
    const std::vector<QVariant> p = blangkoktp::trimmedEqualsParams(value);
    for (size_t i = 0; i < p.size(); ++i) s.bindText(int(i) + 1, p[i].toString());
}

// The names of a table's fields, in order (read once, before timing).
QStringList fieldNames(const char* file, const char* table) {
    QStringList names;
    for (const auto& f : db::Database::open(programFile(file))->layout(QString::fromUtf8(table)).fields)
        names << db::quotedName(f.name);
    return names;
}

// A field's number as the register reads numbers held as texts (numbering::leadingValue): the
// digits at the start after blanks, 0 when it does not begin with one.
QString valueSql(const QString& column) {
    return QStringLiteral("CASE WHEN ltrim(%1, ' ') GLOB '[0-9]*' THEN CAST(ltrim(%1, ' ') AS INTEGER) ELSE 0 END")
        .arg(column);
}

// Officials in the order of the blank's positions (as the form lists them).
const int kOfficials[] = {Setingan::KepalaDesa, Setingan::Sekdes, Setingan::KabagKependudukan,
                          Setingan::KabagKeuangan, Setingan::KabagKesejahteraan,
                          Setingan::KabagPembangunan, Setingan::KaurUmum};

// ---- the blank's start ----------------------------------------------------------------------

QString comboItems(const QComboBox* c) {
    QStringList items;
    for (int i = 0; i < c->count(); ++i) items << c->itemText(i);
    return items.join(u',');
}

// The choices the lists show and the family card's caption.
QString shownBoxes(const QComboBox* c1, const QComboBox* c2, const QComboBox* c3, const QComboBox* c4, const QLabel* l1) {
    return QStringLiteral("%1/%2/%3/%4/%5").arg(c1->currentText(), c2->currentText(), c3->currentText(),
                                                c4->currentText(), l1->text());
}

// What the form shows: the option, the officials and their staff numbers, the block's numbers,
// the photo's state and the choices and caption shown.
QString oursStart() {
    auto* f = forms::get<blangkoktp::frm_formatktp>();
    f->show();
    const QString found = QStringList{f->Check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
                                      comboItems(f->Combo1), comboItems(f->Combo3), f->L_KK, f->L_KTP, f->l_gambar,
                                      shownBoxes(f->Combo1, f->Combo2, f->Combo3, f->Combo4, f->Label1)}
                              .join(u'|');
    f->unload();
    ui::flushDeletedForms();
    ui::clearProgramEnded();
    return found;
}

// The form's window as a careful programmer builds it with plain widgets: the three kind
// buttons in their colours, the signer's position, name and staff number lists, the family
// card's caption and list, the registration and RT/RW boxes and the hidden picture, in the same
// layouts, size and place; shown, then filled by the widgets' own setters from the bare reads.
struct BlankWindow {
    BlankWindow() {
        window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        window.setWindowTitle(QStringLiteral("Format Blanko Pengajuan KTP"));
        const auto kindButton = [&](const QString& text, const QColor& colour) {
            auto* b = new QPushButton(text, &window);
            b->setMinimumSize(120, 110);
            QPalette p = b->palette();
            p.setColor(QPalette::Button, colour);
            b->setPalette(p);
            b->setAutoFillBackground(true);
            QFont f = b->font();
            f.setBold(true);
            b->setFont(f);
            return b;
        };
        const auto blue = [](QWidget* w) {
            QPalette p = w->palette();
            for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) p.setColor(role, QColor(0, 0, 255));
            w->setPalette(p);
        };
        auto* kinds = new QHBoxLayout;
        kinds->addWidget(kindButton(QStringLiteral("PENGAJUAN\nKTP BARU"), QColor(255, 255, 0)));
        kinds->addWidget(kindButton(QStringLiteral("PENGAJUAN\nKTP\nPERPANJANGAN"), QColor(192, 255, 192)));
        kinds->addWidget(kindButton(QStringLiteral("PENGAJUAN\nKTP\nPENGGANTI"), QColor(255, 192, 203)));
        position = new QComboBox(&window);
        position->setEditable(true);
        position->setInsertPolicy(QComboBox::NoInsert);
        for (const char* p : {"Kepala Desa", "Sekretaris Desa", "Kaur Pemerintahan", "Kaur Keuangan", "Kaur Kesra",
                              "Kaur Pembangunan", "Kaur Umum"})
            position->addItem(QString::fromUtf8(p));
        names = new QComboBox(&window);
        names->setEnabled(false);
        blue(names);
        staff = new QComboBox(&window);
        staff->setEnabled(false);
        blue(staff);
        family = new QLabel(QStringLiteral("Nomor KK"), &window);
        family->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        blue(family);
        card = new QComboBox(&window);
        card->setEditable(true);
        card->setInsertPolicy(QComboBox::NoInsert);
        card->addItems({QStringLiteral("Baru / Dalam proses"), QStringLiteral("Lama / Sudah ada")});
        blue(card);
        auto* registration = new QCheckBox(QStringLiteral("Baru"), &window);
        heads = new QCheckBox(QStringLiteral("Ketua RT, RW di tampilkan pada blanko Pengajuan KTP"), &window);
        heads->setAutoFillBackground(true);
        QPalette yellow = heads->palette();
        yellow.setColor(QPalette::Window, QColor(255, 255, 0));
        heads->setPalette(yellow);
        picture = new QLabel(&window);
        picture->hide();
        auto* signer = new QVBoxLayout;
        signer->addWidget(new QLabel(QStringLiteral("Penanggung jawab"), &window));
        signer->addWidget(position);
        signer->addWidget(names);
        signer->addWidget(staff);
        auto* top = new QHBoxLayout;
        top->addLayout(kinds);
        top->addLayout(signer);
        auto* kk = new QHBoxLayout;
        kk->addWidget(family, 1);
        kk->addWidget(card);
        auto* reg = new QHBoxLayout;
        reg->addWidget(new QLabel(QStringLiteral("Status Pencatatan Kependudukan"), &window), 1);
        reg->addWidget(registration);
        auto* layout = new QVBoxLayout(&window);
        layout->addLayout(top);
        layout->addLayout(kk);
        layout->addLayout(reg);
        layout->addWidget(heads);
        window.resize(8640 / 15, 2775 / 15);
        if (QScreen* screen = QGuiApplication::primaryScreen())
            window.move(screen->availableGeometry().center() - window.rect().center());
    }
    QWidget window;
    QComboBox *position = nullptr, *names = nullptr, *staff = nullptr, *card = nullptr;
    QLabel *family = nullptr, *picture = nullptr;
    QCheckBox* heads = nullptr;
};

// The same reading with the files opened at each call, as the form opens them, into the window
// built and shown at each call.
struct BareStart {
    const std::string settingsSql = "SELECT * FROM \"Setingan\" LIMIT 1";
    const std::string blockSql = "SELECT * FROM \"Office_Address_List\" LIMIT 1";
    const std::string photoSql = "SELECT " + q(pendCol(Penduduk::FolderPhotoDanTTD)) + ", " +
                                 q(pendCol(Penduduk::FilePhoto)) + " FROM \"PENDUDUK\" WHERE " +
                                 q(blangkoktp::trimmedEquals(Penduduk::KTP)) + " ORDER BY rowid";
    QString once() const {
        BlankWindow w;
        w.window.show();
        QStringList out;
        {
            bench::Connection set(programFile(dbfile::Setting));
            Statement settings{set.h, settingsSql.c_str()};
            if (settings.next()) {
                w.heads->setChecked(sqlite3_column_int64(settings.st(), Setingan::RTRWdiBlanko) != 0);
                w.names->clear();
                w.staff->clear();
                for (const int o : kOfficials) {
                    w.names->addItem(bench::columnText(settings.st(), o));
                    w.staff->addItem(bench::columnText(settings.st(), Setingan::nipOf(o)));
                }
            }
        }
        w.position->setCurrentIndex(0);
        w.names->setCurrentIndex(0);
        w.staff->setCurrentIndex(0);
        QString kk, nik;
        {
            bench::Connection ket(programFile(dbfile::Keterangan));
            Statement block{ket.h, blockSql.c_str()};
            if (block.next()) {
                kk = bench::columnText(block.st(), 47);
                nik = bench::columnText(block.st(), 31);
            }
        }
        w.card->setCurrentIndex(kk.toUpper().endsWith(QLatin1String("BARU")) ? 0 : 1);
        w.family->setText(QStringLiteral("NoMOR KK ") + kk);
        QString state;
        if (!nik.trimmed().isEmpty()) {
            bench::Connection reg(programFile(dbfile::Penduduk));
            Statement photo{reg.h, photoSql.c_str()};
            bindTrimmed(photo, nik.trimmed());
            while (photo.next()) {
                const QString path = sys::safeJoin(sys::mapPath(bench::columnText(photo.st(), 0)),
                                                   bench::columnText(photo.st(), 1));
                QImage image;
                if (path.isEmpty() || !image.load(path)) {
                    state = QStringLiteral("RUSAK1");
                    break;
                }
                w.picture->setPixmap(QPixmap::fromImage(image));
                state = QStringLiteral("ADA");
            }
        }
        out << (w.heads->isChecked() ? QStringLiteral("1") : QStringLiteral("0")) << comboItems(w.names)
            << comboItems(w.staff) << kk << nik << state << shownBoxes(w.names, w.position, w.staff, w.card, w.family);
        return out.join(u'|');
    }
};

// ---- the fill's look-ups ---------------------------------------------------------------------

QString oursLookups() {
    const Applicant& a = applicant();
    const blangkoktp::RtRwHeads h = blangkoktp::rtRwHeads(a.hamlet, a.rt, a.rw);
    const auto head = blangkoktp::headOfFamily(a.kk, a.headCode);
    const auto text = [](const std::optional<QString>& v) { return v ? *v : QStringLiteral("(none)"); };
    return QStringList{text(h.rt), text(h.rw), text(h.rtCaption), text(h.rwCaption), text(head)}.join(u'|');
}

// The heads chosen by the engine (the last qualifying row, numbers compared by their leading
// value), the files opened at each call.
struct BareLookups {
    std::string headSql, positionsSql, familySql;
    BareLookups() {
        const QStringList per = fieldNames(dbfile::Perangkat, Perangkat::Table);
        const QString rt = per[Perangkat::RT], rw = per[Perangkat::RW];
        // ?1 hamlet, ?2 RW, ?3 RT (0 for the RW head): rows from the last.
        headSql = q(QStringLiteral("SELECT %1 FROM \"Perangkat\" WHERE %2 = ?1 COLLATE NOCASE AND trim(%3) <> '' "
                                   "AND %4 = ?2 AND (?3 = 0 AND (%5 IS NULL OR trim(%5) = '' OR %6 = 0) "
                                   "OR ?3 <> 0 AND trim(%5) <> '' AND %6 = ?3) ORDER BY rowid DESC LIMIT 1")
                        .arg(per[Perangkat::Nama], per[Perangkat::Dukuh], rw, valueSql(rw), rt,
                             valueSql(rt)));
        const QStringList jab = fieldNames(dbfile::Perangkat, Jabatan::Table);
        positionsSql = q(QStringLiteral("SELECT %1, %2 FROM \"JABATAN\" WHERE %1 IN (%3, %4) ORDER BY rowid")
                             .arg(valueSql(jab[Jabatan::Kode]), jab[Jabatan::Nama])
                             .arg(Jabatan::KetuaRW)
                             .arg(Jabatan::KetuaRT));
        const QString pos = pendCol(Penduduk::PosisiDalamKK);
        familySql = q(QStringLiteral("SELECT %1 FROM \"PENDUDUK\" WHERE %2 AND trim(%3) <> '' AND ltrim(%3) NOT LIKE '-%' "
                                     "AND %4 = ?4 ORDER BY rowid DESC LIMIT 1")
                          .arg(pendCol(Penduduk::Nama), blangkoktp::trimmedEquals(Penduduk::NoKK), pos,
                               valueSql(QStringLiteral("trim(%1)").arg(pos))));
    }
    QString once() const {
        const Applicant& a = applicant();
        const auto text = [](const std::optional<QString>& v) { return v ? *v : QStringLiteral("(none)"); };
        std::optional<QString> rtHead, rwHead, rtCaption, rwCaption, family;
        {
            bench::Connection per(programFile(dbfile::Perangkat));
            Statement heads{per.h, headSql.c_str()};
            const long long rw = numbering::leadingValue(a.rw.trimmed()), rt = numbering::leadingValue(a.rt.trimmed());
            for (const bool rtHeadWanted : {false, true}) {
                heads.bindText(1, a.hamlet);
                sqlite3_bind_int64(heads.st(), 2, rw);
                sqlite3_bind_int64(heads.st(), 3, rtHeadWanted ? rt : 0);
                if (heads.next()) (rtHeadWanted ? rtHead : rwHead) = bench::columnText(heads.st(), 0);
                heads.reset();
            }
            Statement positions{per.h, positionsSql.c_str()};
            while (positions.next())
                (positions.integer(0) == Jabatan::KetuaRW ? rwCaption : rtCaption) =
                    QStringLiteral("Ketua ") + bench::columnText(positions.st(), 1);
        }
        if (!a.kk.trimmed().isEmpty()) {
            bench::Connection reg(programFile(dbfile::Penduduk));
            Statement head{reg.h, familySql.c_str()};
            bindTrimmed(head, a.kk.trimmed());
            sqlite3_bind_int64(head.st(), 4, numbering::leadingValue(a.headCode.trimmed()));
            if (head.next()) family = bench::columnText(head.st(), 0);
        }
        return QStringList{text(rtHead), text(rwHead), text(rtCaption), text(rwCaption), text(family)}.join(u'|');
    }
};

// ---- the region lists ------------------------------------------------------------------------

struct ListTarget {
    const char* table;
    bool inSettatik;
    int fields;
};
const ListTarget kLists[] = {{wilayah::Propinsi::Table, true, 2},
                             {lookup::Kabupaten::Table, false, 5},
                             {lookup::Kecamatan::Table, false, 3},
                             {lookup::Desa::Table, false, 3}};

long long oursRegions() {
    auto* m = forms::get<wilset::Menu_Seting>();
    m->Proses();
    ui::flushDeletedForms();
    ui::clearProgramEnded();
    auto set = db::Database::open(programFile(dbfile::Setting));
    return set->count(QString::fromUtf8(lookup::Desa::Table));
}

// The four lists as they stand, every field of every row in table order.
QString regionLists() {
    QStringList out;
    for (const ListTarget& l : kLists) {
        auto d = db::Database::open(programFile(l.inSettatik ? dbfile::Settatik : dbfile::Setting));
        out << QString::fromUtf8(l.table);
        for (const auto& r : d->query(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(QString::fromUtf8(l.table)))) {
            QStringList cells;
            for (int i = 0; i < int(r.size()); ++i) cells << db::asText(r[i]);
            out << cells.join(u'\t');
        }
    }
    return out.join(u'\n');
}

// Delete and insert ... select over the attached files in one transaction; the files opened and
// the statements prepared at each call, as the tool's run opens them.
struct BareRegions {
    std::vector<std::string> steps;
    BareRegions() {
        auto src = db::Database::open(programFile(dbfile::DesaDbsSet));
        for (const ListTarget& l : kLists) {
            const db::TableLayout from = src->layout(QString::fromUtf8(l.table));
            const db::TableLayout to = db::Database::open(programFile(l.inSettatik ? dbfile::Settatik : dbfile::Setting))
                                           ->layout(QString::fromUtf8(l.table));
            QStringList toCols, fromCols;
            for (int i = 0; i < l.fields; ++i) {
                toCols << db::quotedName(to.fields[size_t(i)].name);
                fromCols << db::quotedName(from.fields[size_t(i)].name);
            }
            const std::string target = std::string(l.inSettatik ? "tatik." : "main.") + "\"" + l.table + "\"";
            steps.push_back("DELETE FROM " + target);
            steps.push_back("INSERT INTO " + target + " (" + q(toCols.join(u',')) + ") SELECT " + q(fromCols.join(u',')) +
                            " FROM src.\"" + l.table + "\" ORDER BY rowid");
        }
    }
    // The villages after the run; -1 when it failed (rolled back).
    long long once() const {
        bench::Connection c(programFile(dbfile::Setting));
        bench::attach(c.h, programFile(dbfile::Settatik), "tatik");
        bench::attach(c.h, programFile(dbfile::DesaDbsSet), "src");
        sqlite3_exec(c.h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        bool ok = true;
        for (const std::string& sql : steps) ok = ok && Statement(c.h, sql.c_str()).exec();
        sqlite3_exec(c.h, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
        if (!ok) return -1;
        Statement count(c.h, "SELECT count(*) FROM main.\"Desa\"");
        count.next();
        // The run's end told, as the tool tells it.
        ui::msgBox(QStringLiteral("Update adminduk terbaru telah selesai.\nTerima kasih anda menggunakan adminduk desa"),
                   ui::Information, QStringLiteral("Pemberitahuan"));
        return count.integer(0);
    }
};

// ---- both sides once, compared before timing ---------------------------------------------------

QString compareTexts(const QString& ours, const QString& peer) {
    if (ours == peer) return {};
    return QStringLiteral("ours \"%1\", the peer \"%2\"").arg(ours.left(300), peer.left(300));
}

const QString& startDiffers() {
    static const QString why = [] {
        bench::ensureApplication();
        applicant();
        const QString ours = oursStart();
        const QString peer = BareStart().once();
        std::fprintf(stderr, "blank start: ours %s\n", qPrintable(ours));
        if (!ours.contains(applicant().nik)) return QStringLiteral("the block's NIK not read: ") + ours;
        return compareTexts(ours, peer);
    }();
    return why;
}

const QString& lookupsDiffers() {
    static const QString why = [] {
        bench::ensureApplication();
        const QString ours = oursLookups();
        const QString peer = BareLookups().once();
        std::fprintf(stderr, "blank look-ups: ours %s\n", qPrintable(ours));
        if (!ours.startsWith(QStringLiteral("KETUA RT BENCH|KETUA RW BENCH|")) || ours.endsWith(QStringLiteral("(none)")))
            return QStringLiteral("the heads not found: ") + ours;
        return compareTexts(ours, peer);
    }();
    return why;
}

const QString& regionsDiffers() {
    static const QString why = [] {
        bench::ensureApplication();
        const long long delivered =
            db::Database::open(programFile(dbfile::DesaDbsSet))->count(QString::fromUtf8(lookup::Desa::Table));
        auto& boxes = static_cast<ui::ScriptedDialogs&>(ui::Dialogs::instance());
        boxes.clear();
        const long long ourVillages = oursRegions();
        const QString ours = regionLists();
        const QStringList ourBoxes = bench::boxesShown();
        boxes.clear();
        const long long peerVillages = BareRegions().once();
        const QString peer = regionLists();
        const QStringList peerBoxes = bench::boxesShown();
        boxes.clear();
        if (const QString why = bench::compareBoxes(ourBoxes, peerBoxes); !why.isEmpty()) return why;
        std::fprintf(stderr, "region lists: %lld villages delivered, %lld lines written\n", delivered,
                     (long long)ours.count(u'\n'));
        if (ourVillages != delivered || peerVillages != delivered)
            return QStringLiteral("villages: delivered %1, ours %2, the peer %3").arg(delivered).arg(ourVillages).arg(peerVillages);
        return compareTexts(ours, peer);
    }();
    return why;
}

void BM_BlankStart_Rukama(benchmark::State& state) {
    if (bench::differs(state, QStringLiteral("the blank's start and the bare one"), startDiffers())) return;
    for (auto _ : state) benchmark::DoNotOptimize(oursStart());
}
void BM_BlankStart_Widgets(benchmark::State& state) {
    if (bench::differs(state, QStringLiteral("the blank's start and the bare one"), startDiffers())) return;
    const BareStart b;
    for (auto _ : state) benchmark::DoNotOptimize(b.once());
}
void BM_BlankLookups_Rukama(benchmark::State& state) {
    if (bench::differs(state, QStringLiteral("the blank's look-ups and the bare ones"), lookupsDiffers())) return;
    for (auto _ : state) benchmark::DoNotOptimize(oursLookups());
}
void BM_BlankLookups_Sqlite(benchmark::State& state) {
    if (bench::differs(state, QStringLiteral("the blank's look-ups and the bare ones"), lookupsDiffers())) return;
    const BareLookups b;
    for (auto _ : state) benchmark::DoNotOptimize(b.once());
}
void BM_RegionLists_Rukama(benchmark::State& state) {
    if (bench::differs(state, QStringLiteral("the region lists and the bare run"), regionsDiffers())) return;
    for (auto _ : state) benchmark::DoNotOptimize(oursRegions());
}
void BM_RegionLists_Sqlite(benchmark::State& state) {
    if (bench::differs(state, QStringLiteral("the region lists and the bare run"), regionsDiffers())) return;
    const BareRegions b;
    for (auto _ : state) benchmark::DoNotOptimize(b.once());
}

}  // namespace

BENCHMARK(BM_BlankStart_Rukama)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlankStart_Widgets)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlankLookups_Rukama)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlankLookups_Sqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegionLists_Rukama)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegionLists_Sqlite)->Iterations(5)->Unit(benchmark::kMillisecond);
