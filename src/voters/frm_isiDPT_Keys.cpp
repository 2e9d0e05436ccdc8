// The voter entry form: the field entry keys, the NIK box, the date boxes and the remark limit.

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/Layouts.h"
#include "platform/sys/Clock.h"
#include "platform/text/Dates.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Keys.h"
#include "voters/VoterStep.h"
#include "voters/frm_isiDPT.h"

using voters::step;

namespace {
// Ties the keys of the voter form to actions, so that the form can be worked through with Enter.
// wireKeys registers the handlers per box; Enter reaches them as a carriage return and moves the
// focus on, takes a resident or checks a date. The number box and the NIK box share keepNumber,
// which tells whether txt_Induk holds a proposed number that typing a NIK must leave alone.
// eventFilter handles the mouse on l_ktplen and the numeric keypad, then passes the event on to
// the base form.
bool isEnter(QChar ch) { return ch == QLatin1Char('\r'); }
}  // namespace

// The short way through the form is birth date, txt_status, txt_kelamin, txt_dukuh, txt_rt, txt_rw
// and then Simpan. The other chains are side branches, most of which lead back into it, so a
// changed link can cut off the boxes behind it.
void frm_isiDPT::wireKeys() {
    const auto onEnter = [](QWidget* box, std::function<void()> action) {
        ui::KeyHandlers::of(box)->onKeyPress([action](QChar& ch) {
            if (isEnter(ch)) action();
        });
    };
    const auto chain = [&](QWidget* box, std::initializer_list<QWidget*> next) {
        // The list is copied because the handler runs long after wireKeys has returned, when the
        // caller's initializer list is gone. The order is a preference: from TXT_ALAMAT the focus
        // goes to txt_dukuh, to txt_darah if that is disabled or hidden, and else to Simpan. With
        // no usable target it stays where it is.
        std::vector<QWidget*> targets(next);
        onEnter(box, [this, targets] {
            for (QWidget* w : targets)
                if (w && w->isEnabled() && !w->isHidden()) {
                    w->setFocus();
                    return;
                }
        });
    };

    // The number box: Enter takes the resident of the number, or proposes the next voter
    // number and keeps it while a NIK is typed. Every key release puts the NIK prefix back.
    ui::KeyHandlers::of(txt_Induk)
        ->onKeyPress([this](QChar& ch) {
            if (!isEnter(ch)) return;
            if (!txt_Induk->text().isEmpty()) {
                Proses();
            } else {
                indukAkir();
                // While this mark stands, key presses in the NIK box keep the proposed number, and
                // Proses clears it before searching.
                keepNumber = QStringLiteral("Akhir");
            }
        })
        ->onKeyUp([this](int&, int) { txt_KTP->setText(seting(Setingan::AwalanNIK)); });
    onEnter(TPS, [this] { indukAkir(); });

    // The NIK box: typing forgets a number not proposed; Enter takes or proposes; the keypad
    // "+" feeds the older list.
    ui::KeyHandlers::of(txt_KTP)
        ->onKeyPress([this](QChar& ch) {
            // This runs before the Enter test, so Enter also drops a number that was not proposed,
            // and Proses then searches by the NIK alone.
            if (keepNumber != QLatin1String("Akhir")) txt_Induk->clear();
            if (!isEnter(ch)) return;
            // With a prefix of 6 characters, a box holding 6 or fewer has no NIK to search and
            // gets a number proposed; from the seventh on the resident is taken.
            if (txt_KTP->text().size() <= seting(Setingan::AwalanNIK).size()) indukAkir();
            else Proses();
        });
    txt_KTP->installEventFilter(this);
    onEnter(txt_ktpbpk, [this] { moveFocus(txt_namabpk); });
    onEnter(txt_ktpibu, [this] { moveFocus(txt_namaibu); });

    ui::KeyHandlers::of(TXT_NAMA)
        ->onKeyPress([this](QChar& ch) {
            if (!isEnter(ch)) return;
            moveFocus(txt_tempatlhr);
            TXT_NAMA->setText(TXT_NAMA->text().toUpper());
        })
        ->onKeyUp([this](int& key, int) {
            if (key == Qt::Key_F5) moveFocus(txt_tgllhr);
        });
    chain(txt_gelardpn, {txt_gelarblk});
    chain(txt_gelarblk, {txt_tempatlhr});
    chain(txt_tempatlhr, {txt_tgllhr});
    chain(txt_noakte, {TXT_ALAMAT});
    chain(TXT_ALAMAT, {txt_dukuh, txt_darah, Simpan});
    chain(txt_dukuh, {txt_rt});
    chain(txt_rt, {txt_rw});
    onEnter(txt_rw, [this] {
        if (Simpan->isEnabled()) {
            Simpan->setFocus();
            return;
        }
        ui::msgBox(QStringLiteral("Pengisian data belum komplit, mohon jangan ada yang dikosongi!"),
                   ui::Critical, QStringLiteral("Peringatan"));
    });
    chain(txt_darah, {txt_pekerjaan});
    chain(txt_pekerjaan, {txt_tempatkerja});
    chain(txt_tempatkerja, {txt_status});
    chain(txt_status, {txt_kelamin});
    chain(txt_kelamin, {txt_dukuh, Simpan});
    chain(txt_nostatus, {txt_pendidikan});
    chain(txt_pendidikan, {txt_tempatdidik});
    chain(txt_tempatdidik, {txt_agama});
    chain(txt_agama, {txt_suku});
    chain(txt_suku, {txt_kelamin});
    chain(txt_warga, {txt_nosbkri});
    chain(txt_nosbkri, {txt_skgantinama});
    chain(txt_skgantinama, {txt_namalama});
    chain(txt_namalama, {txt_skppt});
    chain(txt_skppt, {txt_NIOasing});
    chain(txt_NIOasing, {txt_tmptinggal});
    chain(txt_tmptinggal, {txt_tempatskrg});
    chain(txt_tempatskrg, {txt_indukbpk, txt_indukibu, txt_nokk, txt_urutkk});
    chain(txt_indukbpk, {txt_ktpbpk});
    onEnter(txt_namabpk, [this] {
        moveFocus(txt_alamatbpk);
        txt_namabpk->setText(txt_namabpk->text().toUpper());
    });
    chain(txt_alamatbpk, {txt_indukibu, txt_nokk, txt_urutkk});
    chain(txt_indukibu, {txt_ktpibu});
    onEnter(txt_namaibu, [this] {
        moveFocus(txt_alamatibu);
        txt_namaibu->setText(txt_namaibu->text().toUpper());
    });
    chain(txt_alamatibu, {txt_nokk, txt_urutkk});
    chain(txt_nokk, {txt_urutkk});
    onEnter(txt_urutkk, [this] {
        // The number in the family is filled in only when the box is empty; a value already there
        // stays.
        if (txt_urutkk->currentText().isEmpty()) AUTOURUTKK();
        moveFocus(txt_posisi);
    });
    chain(txt_posisi, {txt_kelainan});
    chain(txt_kelainan, {txt_ket1});

    // The remark: at most 50 characters.
    ui::KeyHandlers::of(txt_ket1)->onKeyPress([this](QChar& ch) {
        const QString text = txt_ket1->text();
        if (text.size() > 49) {
            ui::msgBox(QStringLiteral("Maaf, pengisian telah ") + QString::number(text.size()) +
                           QStringLiteral(" karakter") + QStringLiteral("\r\n") +
                           QStringLiteral("Pengisian terpotong 50 caracter dari kiri"),
                       ui::Critical, QStringLiteral("PEMBERITAHUAN"));
            txt_ket1->setText(text.left(50));
            // The text is read before the pressed key is added, so the 50th character still goes
            // in and the next one meets this branch. Enter and Backspace are let through, or a
            // full box could be neither left nor shortened.
            if (!isEnter(ch) && ch != QLatin1Char('\b')) ch = QChar();
        }
        if (!isEnter(ch)) return;
        if (Simpan->isEnabled()) {
            Simpan->setFocus();
        } else {
            ui::msgBox(QStringLiteral("Pengisian data belum lengkap"), ui::Critical,
                       QStringLiteral("PERINGATAN"));
        }
    });

    // The birth date: Enter checks it and runs the age rule; F5 goes towards the save.
    ui::KeyHandlers::of(txt_tgllhr)
        ->onKeyPress([this](QChar& ch) {
            if (!isEnter(ch)) return;
            const QDate d = txt_tgllhr->value();
            if (!d.isValid()) {
                ui::msgBox(QStringLiteral("Maaf, Pengisian Tanggal belum benar"), ui::Critical,
                           QStringLiteral("PERINGATAN !"));
                return;
            }
            txt_tgllhr->setValue(d);
            // The focus moves before the age rule runs: LAIR clears the form for someone under age
            // and puts the focus on txt_KTP, which a later move to txt_status would undo.
            moveFocus(txt_status);
            try {
                LAIR();
            } catch (...) {
                ui::msgBox(QStringLiteral("Maaf, Pengisian Tanggal belum benar"), ui::Critical,
                           QStringLiteral("PERINGATAN !"));
            }
        })
        ->onKeyUp([this](int& key, int) {
            if (key != Qt::Key_F5) return;
            try {
                // Thrown into the catch below, so that a missing date and a failing age rule end
                // in the same message.
                if (!txt_tgllhr->value().isValid()) throw std::runtime_error("no date");
                LAIR();
            } catch (...) {
                ui::msgBox(QStringLiteral("Pengisian tanggal masih salah"), ui::Critical,
                           QStringLiteral("PERINGATAN !"));
                return;
            }
            for (QWidget* w : std::initializer_list<QWidget*>{Simpan, txt_darah, txt_dukuh})
                if (w->isEnabled() && !w->isHidden()) w->setFocus();
        });

    // The reference date: Enter writes it in long form, or today after a message.
    onEnter(TXT_TGLSET, [this] {
        const QDate d = text::readDate(TXT_TGLSET->text().trimmed());
        if (d.isValid()) {
            // LAIR reads this box again through text::readDate, so the form written here must stay
            // one that readDate understands.
            TXT_TGLSET->setText(text::format(d, QStringLiteral("dd mmmm yyyy")));
            return;
        }
        ui::msgBox(QStringLiteral("Pengisian Tanggal salah, silahkan ulangi kembali"), ui::Critical,
                   QStringLiteral("PERINGATAN BOOK...."));
        TXT_TGLSET->setText(text::shortDate(sys::now().date()));
    });
}

bool frm_isiDPT::eventFilter(QObject* watched, QEvent* event) {
    if (watched == l_ktplen && event->type() == QEvent::MouseButtonRelease) feed(false);
    // The "+" of the numeric keypad feeds the older list; the main keyboard's does not.
    if (watched == txt_KTP && event->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(event);
        // A held key sends repeated releases; without the repeat test each could take, and delete,
        // another row of the list. The release is used because the "+" is in the box by then, and
        // feed(true) allows for that one extra character.
        if (k->key() == Qt::Key_Plus && (k->modifiers() & Qt::KeypadModifier) && !k->isAutoRepeat() &&
            ui::pressedIn(txt_KTP, k->key()))
            feed(true);
    }
    return ui::Form::eventFilter(watched, event);
}
