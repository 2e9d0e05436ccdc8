// The resident form from the keyboard: Enter moves along the entry order, the number boxes look
// a resident up or propose a number, the parent boxes look a parent up, and the hamlet and RW
// boxes build the RW and RT lists from the register.
//
// A key acts only in the box it went down in (platform/ui/Keys.h): the release of an Enter
// whose press moved the focus on runs no key-up handler of the box it reaches. So one Enter
// moves one step, whether the box before moved on at the press or at the release, and a box
// that looks up at a key's release (the NIK box, the parents' number boxes) does so only for a
// key pressed in it: Enter in an empty register-number box proposes a number and moves to the
// NIK box, which waits for an Enter of its own.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "common/Layouts.h"
#include "common/RwRtLists.h"
#include "common/Numbering.h"
#include "platform/db/Database.h"
#include "platform/text/Dates.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Keys.h"
#include "register/Frm_IsiPenduduk.h"
#include "register/ResidentStep.h"
#include "shell/MenuTargets.h"
#include "shell/Menu_Utama.h"

namespace {

using resident::step;

bool isEnter(QChar c) { return c == QLatin1Char('\r'); }

// Enter, the arrows up and down and the page keys.
bool isMoveKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Up ||
           key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

}  // namespace

// The first of the targets that can take the focus gets it; none: the focus stays.
void Frm_IsiPenduduk::moveFocus(std::initializer_list<QWidget*> targets) {
    for (QWidget* w : targets) {
        if (w && w->isEnabled() && w->isVisibleTo(this)) {
            w->setFocus();
            return;
        }
    }
}

QString Frm_IsiPenduduk::registerColumns(std::initializer_list<int> fields) const {
    const db::TableLayout& l = layouts::penduduk();
    QStringList cols;
    for (int f : fields) cols << db::quotedName(l.fields[f].name);
    return cols.join(QStringLiteral(", "));
}

void Frm_IsiPenduduk::wireKeys() {
    using ui::KeyHandlers;

    // --- Register number ---
    KeyHandlers::of(txt_Induk)
        ->onKeyPress([this](QChar& ch) {
            if (isEnter(ch)) {
                if (txt_Induk->text().isEmpty()) {
                    indukAkir();
                    dt_agamaTag = QStringLiteral("akhir");
                } else {
                    Proses();
                }
                return;
            }
            // Another person: the shown one is cleared, the number is edited as typed.
            if (!TXT_NAMA->text().isEmpty()) {
                bersih();
                txt_Induk->setFocus();
            }
        })
        ->onKeyUp([this](int&, int) { txt_KTP->setText(awalanNIK()); });

    // --- NIK ---
    KeyHandlers::of(txt_KTP)->onKeyUp([this](int& key, int) {
        if (dt_agamaTag != QLatin1String("akhir")) txt_Induk->clear();
        if (isMoveKey(key)) {
            if (txt_KTP->text().size() - awalanNIK().size() <= 0)
                indukAkir();
            else
                Proses();
        } else if (!TXT_NAMA->text().isEmpty()) {
            bersih();
        }
    });

    // --- Parents ---
    for (QLineEdit* box : {txt_indukbpk, txt_ktpbpk, txt_indukibu, txt_ktpibu})
        KeyHandlers::of(box)->onKeyUp([this, box](int& key, int) {
            parentLookup(box, key);
        });

    // --- Name ---
    KeyHandlers::of(TXT_NAMA)
        ->onKeyPress([this](QChar& ch) {
            if (isEnter(ch)) namaEnter();
        })
        ->onKeyUp([this](int& key, int) {
            if (key == Qt::Key_F5) moveFocus({txt_tgllhr});
        });

    // --- Plain entry order: Enter moves on ---
    auto enterTo = [this](QWidget* box, std::initializer_list<QWidget*> targets,
                          std::function<void()> before = {}) {
        std::vector<QWidget*> t(targets);
        KeyHandlers::of(box)->onKeyPress([this, t, before](QChar& ch) {
            if (!isEnter(ch)) return;
            if (before) before();
            for (QWidget* w : t) {
                if (w && w->isEnabled() && w->isVisibleTo(this)) {
                    w->setFocus();
                    return;
                }
            }
        });
    };
    enterTo(txt_gelardpn, {txt_gelarblk});
    enterTo(txt_gelarblk, {txt_tempatlhr});
    // The birth place moves on at the release of Enter or the right arrow.
    KeyHandlers::of(txt_tempatlhr)->onKeyUp([this](int& key, int) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Right) moveFocus({txt_tgllhr});
    });
    enterTo(txt_noakte, {txt_dukuh, TXT_ALAMAT});
    enterTo(TXT_ALAMAT, {txt_darah});
    enterTo(txt_darah, {txt_pekerjaan});
    enterTo(txt_pekerjaan, {txt_tempatkerja});
    enterTo(txt_tempatkerja, {txt_status});
    enterTo(txt_status, {txt_nostatus});
    enterTo(txt_nostatus, {txt_pendidikan});
    enterTo(txt_pendidikan, {txt_tempatdidik});
    enterTo(txt_tempatdidik, {txt_agama});
    enterTo(txt_agama, {txt_suku});
    enterTo(txt_suku, {txt_kelamin});
    enterTo(txt_kelamin, {txt_warga});
    enterTo(txt_warga, {txt_nosbkri});
    enterTo(txt_nosbkri, {txt_skgantinama});
    enterTo(txt_skgantinama, {txt_namalama});
    enterTo(txt_namalama, {txt_skppt});
    enterTo(txt_skppt, {txt_NIOasing});
    enterTo(txt_NIOasing, {txt_tmptinggal});
    enterTo(txt_tmptinggal, {txt_tempatskrg});
    enterTo(txt_tempatskrg, {txt_indukbpk, txt_indukibu, txt_nokk, txt_urutkk});
    enterTo(txt_namabpk, {txt_alamatbpk}, [this] { txt_namabpk->setText(txt_namabpk->text().toUpper()); });
    enterTo(txt_alamatbpk, {txt_indukibu, txt_nokk, txt_urutkk});
    enterTo(txt_namaibu, {txt_alamatibu}, [this] { txt_namaibu->setText(txt_namaibu->text().toUpper()); });
    enterTo(txt_alamatibu, {txt_nokk, txt_urutkk});
    enterTo(txt_nokk, {txt_urutkk}, [this] { AUTOURUTKK(); });
    enterTo(txt_urutkk, {txt_posisi}, [this] {
        if (txt_urutkk->currentText().isEmpty()) AUTOURUTKK();
    });
    enterTo(txt_posisi, {txt_kelainan});
    enterTo(txt_kelainan, {txt_ket1});

    // A choice from the list moves on as Enter does.
    ui::onComboClick(txt_pekerjaan, [this] { moveFocus({txt_tempatkerja}); });
    ui::onComboClick(txt_status, [this] { moveFocus({txt_nostatus}); });
    ui::onComboClick(txt_pendidikan, [this] { moveFocus({txt_tempatdidik}); });

    // --- Hamlet, RW, RT ---
    KeyHandlers::of(txt_dukuh)->onKeyPress([this](QChar& ch) {
        if (isEnter(ch)) ruDukuh();
    });
    ui::onComboClick(txt_dukuh, [this] { ruDukuh(); });
    KeyHandlers::of(txt_rw)->onKeyPress([this](QChar& ch) {
        if (isEnter(ch)) ruRw();
    });
    ui::onComboClick(txt_rw, [this] { ruRw(); });
    KeyHandlers::of(txt_rt)->onKeyPress([this](QChar& ch) {
        if (isEnter(ch)) moveFocus({TXT_ALAMAT});
    });
    ui::onComboClick(txt_rt, [this] { moveFocus({TXT_ALAMAT}); });

    // --- Birth date: settle the date, refresh the line, move on ---
    KeyHandlers::of(txt_tgllhr)->onKeyUp([this](int& key, int) {
        if (!(key == Qt::Key_F5 || key == Qt::Key_Down || key == Qt::Key_Return ||
              key == Qt::Key_Enter || key == Qt::Key_Up || key == Qt::Key_PageUp ||
              key == Qt::Key_PageDown))
            return;
        const QDate d = txt_tgllhr->value();
        if (!d.isValid()) {
            ui::msgBox(QStringLiteral("Pengisian tanggal masih salah"), ui::Critical | ui::OKOnly,
                       QStringLiteral("PERINGATAN !"));
            return;
        }
        txt_tgllhr->setValue(d);
        LAIR();
        moveFocus({txt_dukuh, txt_darah});
    });

    // --- Marriage-letter date: rewritten in the stored form ---
    KeyHandlers::of(txt_tglnikah)->onKeyPress([this](QChar& ch) {
        if (!isEnter(ch)) return;
        QDate d = text::parseDate(txt_tglnikah->text());
        if (!d.isValid()) d = text::readDate(txt_tglnikah->text());
        if (d.isValid()) txt_tglnikah->setText(text::shortDate(d));
    });

    // --- Sex: F5 jumps to the parents ---
    KeyHandlers::of(txt_kelamin)->onKeyUp([this](int& key, int) {
        if (key == Qt::Key_F5)
            moveFocus({txt_indukbpk, txt_indukibu, txt_nokk, txt_urutkk});
    });

    // --- Remark: at most 50 characters, then on to the save button ---
    KeyHandlers::of(txt_ket1)->onKeyPress([this](QChar& ch) {
        const int n = int(txt_ket1->text().size());
        if (n >= 50)
            ui::msgBox(QStringLiteral("Maaf, pengisian telah ") + QString::number(n) +
                           QStringLiteral(" karakter\r\nPengisian terpotong 50 caracter dari kiri"),
                       ui::Critical | ui::OKOnly, QStringLiteral("PEMBERITAHUAN"));
        if (isEnter(ch)) {
            if (Simpan->isEnabled())
                Simpan->setFocus();
            else
                ui::msgBox(QStringLiteral("Pengisian data belum lengkap"),
                           ui::Critical | ui::OKOnly, QStringLiteral("PERINGATAN"));
        }
    });
}

// Enter in the name box: on a blank form the quick name search; otherwise the question.
void Frm_IsiPenduduk::namaEnter() {
    auto quickSearch = [this] {
        ui::Form* f = menutargets::get(QStringLiteral("frm_Caricepat"));
        if (!f) return;
        step([&] {
            f->show();
            if (auto* t = f->findChild<QLineEdit*>(QStringLiteral("Text1")))
                t->setText(TXT_NAMA->text());
            QMetaObject::invokeMethod(f, "prosesCari", Qt::DirectConnection);
        });
    };
    if (txt_Induk->text().isEmpty() && txt_KTP->text() == awalanNIK()) {
        if (!TXT_NAMA->text().isEmpty()) quickSearch();
        return;
    }
    const ui::Answer a =
        ui::msgBox(QStringLiteral("Apakah pingin mencari yang nama depannya ") + TXT_NAMA->text() +
                       QStringLiteral("?"),
                   ui::YesNo | ui::Information, QStringLiteral("Informasi"));
    if (a == ui::Answer::Yes) {
        quickSearch();
        return;
    }
    moveFocus({txt_gelardpn});
    TXT_NAMA->setText(TXT_NAMA->text().toUpper());
}

// A parent by register number (compared by value) or NIK (exactly): name, address, family card
// and the next order in it; the focus moves on from the box at once, and on past the parent's
// boxes when he is found.
void Frm_IsiPenduduk::parentLookup(QLineEdit* box, int key) {
    if (!isMoveKey(key)) return;
    const bool bapak = box == txt_indukbpk || box == txt_ktpbpk;
    const bool byInduk = box == txt_indukbpk || box == txt_indukibu;
    QLineEdit* induk = bapak ? txt_indukbpk : txt_indukibu;
    QLineEdit* nik = bapak ? txt_ktpbpk : txt_ktpibu;
    QLineEdit* nama = bapak ? txt_namabpk : txt_namaibu;
    QLineEdit* alamat = bapak ? txt_alamatbpk : txt_alamatibu;
    QWidget* focusFirst = box == txt_indukbpk   ? static_cast<QWidget*>(txt_ktpbpk)
                          : box == txt_ktpbpk   ? txt_namabpk
                          : box == txt_indukibu ? txt_ktpibu
                                                : txt_namaibu;
    QWidget* focusAfter = bapak ? static_cast<QWidget*>(txt_ktpibu) : txt_nokk;
    moveFocus({focusFirst});

    std::vector<QVariant> row;
    step([&] {
        db::Database* d = penduduk();
        if (!d) return;
        long long id = -1;
        if (byInduk) {
            // A register number of value 0 (an empty box included) is nobody's number.
            const long long wanted = numbering::leadingValue(box->text());
            if (wanted == 0) return;
            const auto ids = d->query(QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid")
                                          .arg(registerColumns({Penduduk::NoInduk}),
                                               db::quotedName(QString::fromUtf8(Penduduk::Table))));
            for (const auto& r : ids) {
                if (r[1].isNull()) continue;
                if (numbering::leadingValue(db::asText(r[1])) == wanted) {
                    id = r[0].toLongLong();
                    break;
                }
            }
            if (id < 0) return;
            const auto rows = d->query(QStringLiteral("SELECT * FROM %1 WHERE rowid = ?")
                                           .arg(db::quotedName(QString::fromUtf8(Penduduk::Table))),
                                       {id});
            if (!rows.empty()) row = rows.front();
        } else {
            const auto rows = d->select(QString::fromUtf8(Penduduk::Table),
                                        db::Criteria::eq(Penduduk::KTP, box->text()), {}, 1);
            if (!rows.empty()) row = rows.front();
        }
    });
    if (row.size() < Penduduk::FieldCount) return;   // not found: everything stays

    auto f = [&](int pos) { return db::asText(row[pos]); };
    if (byInduk) {
        induk->setText(f(Penduduk::NoInduk));
        nik->setText(f(Penduduk::KTP));
    } else {
        induk->setText(f(Penduduk::NoInduk));
    }
    txt_nokk->setText(f(Penduduk::NoKK));
    QString name = f(Penduduk::Nama);
    if (!f(Penduduk::GelarBelakang).isEmpty()) name += QStringLiteral(", ") + f(Penduduk::GelarBelakang);
    if (!f(Penduduk::GelarDepan).isEmpty()) name = f(Penduduk::GelarDepan) + QLatin1Char(' ') + name;
    nama->setText(name);
    Menu_Utama* m = menu();
    const QString dukuhTerm = m ? m->panel(13) : QString();
    const QString desaTerm = m ? m->toolbar4(1) : QString();
    const QString kecTerm = m ? m->toolbar4(3) : QString();
    const QString kabTerm = m ? m->toolbar4(6) : QString();
    const QString line = dukuhTerm + QLatin1Char(' ') + f(Penduduk::Dukuh) + QStringLiteral(" RT") +
                         f(Penduduk::RT) + QStringLiteral(" RW") + f(Penduduk::RW) +
                         QStringLiteral(", ") + desaTerm + QLatin1Char(' ') + f(Penduduk::Desa) +
                         QStringLiteral(", ") + kecTerm + QLatin1Char(' ') + f(Penduduk::Kecamatan) +
                         QStringLiteral(", ") + kabTerm + QLatin1Char(' ') + f(Penduduk::Kabupaten);
    alamat->setText(line.left(100));
    AUTOURUTKK();
    moveFocus({focusAfter});
}

// An address list is read again only when its hamlet (and RW) or the register changed since it
// was filled: every look-up chooses the default hamlet anew, which would read the same list.
void Frm_IsiPenduduk::fillAddressList(QComboBox* box, AddressList& list, const QString& key,
                                      const std::function<QStringList(db::Database&)>& read) {
    db::Database* d = nullptr;
    long long stamp = -1;
    step([&] {
        d = penduduk();
        if (d) stamp = d->changeStamp();
    });
    QStringList shown;
    for (int i = 0; i < box->count(); ++i) shown << box->itemText(i);
    if (d && list.filled && list.key == key && list.stamp == stamp && shown == list.entries) {
        box->setCurrentIndex(-1);
        box->setEditText(QString());
        return;
    }
    box->clear();
    box->setEditText(QString());
    list = AddressList{};
    QStringList entries;
    step([&] {
        if (!d) return;
        entries = read(*d);
        list = AddressList{true, key, stamp, entries};
    });
    const QSignalBlocker quiet(box);   // filling is no choice
    box->addItems(entries);
    box->setCurrentIndex(-1);
}

// RW list of the hamlet: each RW its residents hold, in the order of first appearance.
void Frm_IsiPenduduk::ruDukuh() {
    const QString hamlet = txt_dukuh->currentText();
    fillAddressList(txt_rw, rwList_, hamlet,
                    [&](db::Database& d) { return rwrt::rwOf(d, hamlet); });
    if (txt_rw->count() > 0) {
        ui::setListIndex(txt_rw, 0);   // fills the RT list
    } else {
        txt_rt->clear();
        txt_rt->setEditText(QString());
    }
    moveFocus({txt_rw});
}

// RT list of the hamlet and RW, by the same rule.
void Frm_IsiPenduduk::ruRw() {
    const QString hamlet = txt_dukuh->currentText(), rw = txt_rw->currentText();
    fillAddressList(txt_rt, rtList_, hamlet + QChar(0x1f) + rw,
                    [&](db::Database& d) { return rwrt::rtOf(d, hamlet, rw); });
    if (txt_rt->count() > 0) ui::setListIndex(txt_rt, 0);
    moveFocus({txt_rt});
}
