// The arrival form: the arrival certificate. A workbook from the template of the level of the
// move (the base template when that level's is missing), filled from the boxes, the settings and
// the register, its first sheet protected, the persons moving in listed on "F1-24" from row 68.
// Each run opens a new workbook; a run that cannot make one says so.

#include <QComboBox>
#include <QLineEdit>

#include "common/ExcelTemplate.h"
#include "common/Layouts.h"
#include "common/LetterNumber.h"
#include "common/MoveLevel.h"
#include "common/Numbering.h"
#include "events/EventStep.h"
#include "events/Frm_Pendatang.h"
#include "platform/db/Database.h"
#include "platform/office/Cells.h"
#include "platform/office/Workbook.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/text/Dates.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "shell/Menu_Utama.h"
#include "common/Tunggu_Sebentar.h"

using events::step;

namespace {

namespace P = Penduduk;

// The fallback when the template for the level is missing; if this one is missing too, the run
// stops and the message names it.
const QString kBase = QStringLiteral("Lembra201005D.DLL");
const QString kWorking = QStringLiteral("KetDatang");

// Closes the waiting form however the run ends.
struct Waiting {
    Waiting() { forms::get<Tunggu_Sebentar>()->show(); }
    ~Waiting() { forms::unload<Tunggu_Sebentar>(); }
};

}  // namespace

QString Frm_Pendatang::certificateTemplate() const {
    // Indexed directly with the number from tingkatPindah, so the order of the names has to follow
    // its levels, 0 to 4. Adding or moving a level there means changing this table in step.
    static const QString byLevel[] = {
        QStringLiteral("Lembra201005D1des.DLL"), QStringLiteral("Lembra201005Dades.DLL"),
        QStringLiteral("Lembra201005Dakec.DLL"), QStringLiteral("Lembra201005Dakab.DLL"),
        QStringLiteral("Lembra201005Dapro.DLL")};
    // The certificate compares the region itself, without the country.
    const int level = movelevel::tingkatPindah(
        {t_neg7->text(), t_prop7->currentText(), t_kab7->currentText(), t_kec7->currentText(),
         t_desa7->currentText()},
        {QString(), txt_propinsi->text(), txt_kabupaten->text(), txt_kecamatan->text(), txt_desa->text()},
        movelevel::Negara::Diabaikan);
    return byLevel[level];
}

// Prints for the followers waiting at this moment. fillCertificate takes the list as a parameter,
// so it never reads the followers' table itself and also works for a caller whose followers have
// already left that table.
void Frm_Pendatang::ketDatang() {
    fillCertificate(followers());
}

bool Frm_Pendatang::originGiven() {
    // One filled box of the four is enough. The country, the hamlet and the RT/RW do not count, so
    // an origin with only those filled is still refused.
    if (!t_prop7->currentText().isEmpty() || !t_kab7->currentText().isEmpty() ||
        !t_kec7->currentText().isEmpty() || !t_desa7->currentText().isEmpty())
        return true;
    // The region terms in the message come from the main menu's labels, so they follow the terms
    // in use there; without a menu the message still appears, with the terms left empty.
    Menu_Utama* m = menu();
    const QString sep = QStringLiteral(", ");
    ui::msgBox(QStringLiteral("Maaf isikan dulu ") + (m ? m->toolbar4(7) : QString()) + sep +
                   (m ? m->toolbar4(5) : QString()) + sep + (m ? m->toolbar4(2) : QString()) + sep +
                   (m ? m->panel(14) : QString()) + sep + (m ? m->panel(13) : QString()) +
                   QStringLiteral(" asal"),
               ui::OKOnly);
    return false;
}

void Frm_Pendatang::fillCertificate(const std::vector<std::vector<QVariant>>& followers) {
    Menu_Utama* m = menu();
    // Built before the first check, so each early return below also takes the waiting form down
    // through the destructor.
    Waiting waiting;
    // 2. Some origin is needed.
    if (!originGiven()) return;
    // 3-5. The level's template, else the base one; never an earlier run's working copy.
    QString templ = certificateTemplate();
    if (!sys::fileExists(templ)) templ = kBase;
    if (!sys::fileExists(templ)) {
        ui::msgBox(QStringLiteral("Pendukung ") + kBase + QStringLiteral(" belum ketemu"),
                   ui::Critical | ui::OKOnly, QStringLiteral("ERROR SYSTEM"));
        return;
    }
    sys::removeFile(kWorking);
    common::LapExcel lap =
        common::lap_template(templ, kWorking, common::OpenMode::NewFromCopy, QStringLiteral("Keterangan Datang"));
    office::Sheet* sh = lap.sheet();
    // Both are needed: the steps below write through sh without testing it again, and the list of
    // persons asks the workbook for a second sheet.
    if (!lap.workbook() || !sh) {
        ui::msgBox(QStringLiteral("Maaf, Keterangan Datang tidak dapat dibuat dari ") + templ,
                   ui::Critical | ui::OKOnly, QStringLiteral("PERINGATAN"));
        return;
    }

    const std::vector<QVariant> s = setingRow();
    const auto set = [&](int f) { return db::textAt(s, f); };
    // Taken once, so the day name, the date boxes, the year in the letter number and the date
    // above the signature agree even when the run passes midnight.
    const QDate today = sys::now().date();
    // Each cell is a step of its own: a cell that cannot be written stays as the template has it
    // and the rest of the certificate is still filled.
    const auto put = [&](const char* cell, const QString& text) {
        step([&] { sh->setText(QString::fromUtf8(cell), text); });
    };
    // Characters spread over one-character cells from a start cell; an empty value writes one
    // empty cell.
    const auto boxes = [&](const char* start, const QString& text, bool bordered) {
        // The whole run of cells is one step, so a failure ends the remaining characters of this
        // value only. The characters go into consecutive columns: sixteen characters from I19 fill
        // I19 to X19. The bordered form draws a frame around each cell, so the frame is as long as
        // the value and an empty value still shows one box.
        step([&] {
            const office::Range at{QString::fromUtf8(start)};
            const int n = std::max<int>(1, text.size());
            for (int k = 0; k < n; ++k) {
                sh->setText(at.row1, at.col1 + k, k < text.size() ? QString(text.at(k)) : QString());
                if (bordered) sh->allBorders(office::Range(at.row1, at.col1 + k));
            }
        });
    };
    // Spreads a date over single cells, with leading zeros: 5 March 2024 gives "05", "03" and
    // "2024", so the two day cells receive 0 and 5. An invalid date gives empty texts; mid() past
    // their end returns an empty string, so the cells are blanked rather than left with the
    // template's content.
    const auto digits = [&](const QDate& d, std::initializer_list<const char*> day,
                            std::initializer_list<const char*> month,
                            std::initializer_list<const char*> year) {
        const QString dd = d.isValid() ? text::format(d, QStringLiteral("dd")) : QString();
        const QString mm = d.isValid() ? text::format(d, QStringLiteral("mm")) : QString();
        const QString yy = d.isValid() ? text::format(d, QStringLiteral("yyyy")) : QString();
        int i = 0;
        for (const char* c : day) put(c, dd.mid(i++, 1));
        i = 0;
        for (const char* c : month) put(c, mm.mid(i++, 1));
        i = 0;
        for (const char* c : year) put(c, yy.mid(i++, 1));
    };

    const QString ktp = txt_KTP->text();
    put("T8", ktp.left(2));
    put("U8", ktp.mid(2, 3));
    put("V8", set(Setingan::KodeWilayah));
    {
        // The last two characters of the code, filled with zeros on the left to four: "7" becomes
        // "0007" and a code ending in "12" becomes "0012". Since right(2) leaves at most two
        // characters, the count given to left() is never negative; an empty code gives "0000".
        const QString code = set(Setingan::KodeSurat).right(2);
        put("W8", QStringLiteral("0000").left(4 - code.size()) + code);
    }
    put("Y8", set(Setingan::DesaKop4));
    put("Z8", set(Setingan::AlamatDesa));
    put("AA8", set(Setingan::Telepon));
    put("AB8", set(Setingan::BarisBawahTelepon));
    put("E8", txt_propinsi->text().toUpper());
    put("X6", txt_kabupaten->text().toUpper());
    put("E6", txt_kecamatan->text().toUpper());
    put("Q4", txt_desa->text().toUpper());
    put("E11", text::format(today, QStringLiteral("dddd")));
    digits(today, {"Q11", "S11"}, {"W11", "Y11"}, {"AC11", "AE11", "AG11", "AI11"});
    {
        // Declared outside the step so that J13 is written even when the log database cannot be
        // read; the number is then composed with an empty index code.
        QString indexCode;
        step([&] {
            auto log = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Desalog)));
            const auto k = log->select(QString::fromUtf8(SetingSurat::Table), {}, {}, 1);
            if (!k.empty()) indexCode = db::textAt(k.front(), SetingSurat::indexCode(JenisSurat::Pendatang));
        });
        put("J13", letternumber::numberText(indexCode, l_ud->text(), set(Setingan::KodeSurat), today.year()));
    }
    put("I17", TXT_NAMA->text());
    boxes("I19", ktp, true);
    boxes("I21", txt_tempatlhr->currentText(), false);
    digits(txt_tgllhr->value(), {"K23", "L23"}, {"Q23", "R23"}, {"Y23", "Z23", "AA23", "AB23"});
    // Exactly one of the two cells is marked. Only a text that starts with a capital L marks I25;
    // anything else, an empty box included, marks Q25.
    put(txt_kelamin->currentText().startsWith(QLatin1Char('L')) ? "I25" : "Q25", QStringLiteral("X"));
    put("I27", txt_agama->currentText());
    put("I29", txt_pendidikan->currentText());
    put("I31", txt_pekerjaan->currentText());
    put("I33", txt_status->currentText());
    put("I35", txt_warga->currentText());
    put("I37", txt_suku->currentText());
    put("I40", txt_namabpk->text());
    put("I42", txt_namaibu->text());
    // The head of the family: the newcomer, or the card's member at order 1.
    {
        QString headNik;
        // Either sign makes the newcomer the head: the position in the family, compared without
        // regard to case, or an order that reads as 1. The register is searched only when neither
        // holds.
        if (txt_posisi->currentText().toUpper() == QLatin1String("KEPALA KELUARGA") ||
            numbering::leadingValue(txt_urutkk->currentText()) == 1) {
            put("I45", TXT_NAMA->text() + txt_gelarblk->currentText());
            headNik = ktp;
        } else {
            step([&] {
                db::Database* d = penduduk();
                if (!d) return;
                // Members of the card are compared by the number their order begins with, not by
                // its text. The loop does not stop at a match, so the last member read with order
                // 1 stands. With no match I45 is not written and headNik stays empty, which leaves
                // a single empty framed cell at I47.
                for (const auto& r : d->select(QString::fromUtf8(P::Table), db::Criteria::eq(P::NoKK, txt_nokk->text()))) {
                    if (numbering::leadingValue(db::textAt(r, P::UrutKK)) != 1) continue;
                    put("I45", db::textAt(r, P::Nama) + db::textAt(r, P::GelarBelakang));
                    headNik = db::textAt(r, P::KTP);
                }
            });
        }
        boxes("I47", headNik, true);
    }
    boxes("I52", txt_nokk->text(), true);
    put("I54", TXT_ALAMAT->text());
    put("AB54", txt_rt->currentText());
    put("AH54", txt_rw->currentText());
    put("O56", txt_dukuh->currentText());
    put("I58", txt_desa->text());
    put("Y58", txt_kabupaten->text());
    put("I60", txt_kecamatan->text());
    put("Y60", txt_propinsi->text());
    boxes("O62", txt_kodepos->text(), false);
    boxes("I66", t_kkasal->text(), true);
    put("F69", nik_kkASAL->text());
    put("I70", t_nkkasal->text());
    put("I72", t_al7->text());
    put("AB72", t_rt7->text());
    put("AH72", t_rw7->text());
    put("O74", t_dukuh7->currentText());
    put("I76", t_desa7->currentText());
    put("Y76", t_kab7->currentText());
    put("I78", t_kec7->currentText());
    put("Y78", t_prop7->currentText());
    put("I82", txt_nosurat->text());
    digits(txt_tglSurat->value(), {"K84", "L84"}, {"Q84", "R84"}, {"Y84", "Z84", "AA84", "AB84"});
    put("I86", txt_alasan->currentText());
    put("Y91", txt_desa->text() + QStringLiteral(", ") + text::format(today, QStringLiteral("dd mmmm yyyy")));
    put("Y92", (m ? m->panel(15) : QString()) + QLatin1Char(' ') + txt_desa->text());
    put("Y97", set(Setingan::KepalaDesa));
    // 8. The certificate is protected against slips.
    step([&] { sh->protect(common::sheetPassword()); });
    // 9. The persons moving in.
    step([&] {
        // A template without this sheet is accepted: only the list is skipped and the certificate
        // is still shown.
        office::Sheet* list = lap.workbook()->sheet(QStringLiteral("F1-24"));
        if (!list) return;
        list->setText(QStringLiteral("B68"), ktp);
        list->setText(QStringLiteral("S68"), TXT_NAMA->text());
        // The newcomer has row 68, so the first follower goes to row 69 and the third to row 71.
        // Columns 2 and 19 are B and S, the same columns as the newcomer's NIK and name above.
        int row = 69;
        for (const auto& f : followers) {
            list->setText(row, 2, db::textAt(f, P::KTP));
            list->setText(row, 19, db::textAt(f, P::Nama));
            ++row;
        }
    });
    // 10. Shown in the spreadsheet program.
    const common::Tampil shown = common::lap_tampil(lap);
    // Read after lap_tampil and kept for lastCertificate(); the message below names the same path.
    lastCertificate_ = lap.writtenPath();
    // NotOpened still has a path to tell the clerk. NotWritten is reported here only when the
    // template helper has not already told the failure, so the clerk does not get two messages for
    // one fault.
    if (shown == common::Tampil::NotOpened)
        common::tellNotOpened(lastCertificate_, QStringLiteral("Keterangan Datang"));
    else if (shown == common::Tampil::NotWritten && !lap.failureTold())
        ui::msgBox(QStringLiteral("Maaf, Keterangan Datang tidak dapat dibuat"),
                   ui::Critical | ui::OKOnly, QStringLiteral("PERINGATAN"));
}
