#pragma once
// A data file that is no database, or lacks a table or a field the program expects (damaged, or
// made by an older version), is reported the same way by every form: one message box with the
// file and what is wrong with it ("Berkas penduduk.mdb rusak atau versi lama: ..."), never the
// engine's own words. A file another program holds locked (db::FileInUse) is told the same way,
// in its own words ("Berkas desa.msg sedang dipakai program lain: ..."). The form goes on without
// that data, shows no blank or zero in its place, ends nothing and writes nothing to the file; a
// login counts no failed attempt for it.
//
//   try { ... } catch (const db::DamagedFile& e) { ui::reportDamaged(e); return; }
//   try { ... } catch (const std::exception& e) { if (!ui::reportIfDamaged(e)) fallback(); }
//   try { ... } catch (...) { ui::reportIfDamaged(); }     // the exception being handled
//
// One action may pass several places that read the same file: the file is told once (its first
// message) until the program is back in the event loop the action ran from, a message box's own
// loop not counted. A repeating timer's tick is no action of the user: damage its handler meets
// is not told (a form's periodic reading would tell it every few moments; the action that needs
// the file tells it), nor is any while a message box is open (no box is stacked on another by the
// timers that tick behind it).

#include <QString>

#include <exception>
#include <functional>

namespace db { class DamagedFile; }

namespace ui {

void reportDamaged(const db::DamagedFile& e);
// Reports e when it is a db::DamagedFile; true when it was one.
bool reportIfDamaged(const std::exception& e);
// The same for the exception being handled (inside a catch block).
bool reportIfDamaged();
// Rows a list showed that cannot be read again (a grid or record set read anew after a write,
// the disk gone bad): a damaged file as above; any other reason as "Daftar tidak dapat dibaca
// lagi ..." with it. Told once in one action, whichever of the list's readers meets it first
// (a grid and the record set beside it read the same file), and not at all for a file the disk
// cannot read that a box of the action told already (a write the unreadable file refused, a
// number not proposed from it); under the same quiet as damage.
void reportUnreadable(const std::exception& e);
// What kept a step from reading what it cannot go on without (a number proposed from the
// register, a setting a write needs): a damaged file as reportDamaged tells it; anything else
// after `lead`, in the data layer's words ("Berkas dpt.mdb tidak dapat dibaca saat ini: ..."),
// once per file in one action and under the same quiet as damage. The step then does nothing:
// it proposes no number in place of the one it could not read.
void reportNotRead(const QString& lead, const std::exception& e, const QString& title);
// Runs `read`; what it throws is told as reportNotRead tells it. False when it threw.
bool readOrTell(const QString& lead, const QString& title, const std::function<void()>& read);
// Runs `read` (a record set read again, moved in); what it throws is told as reportUnreadable
// tells it, never thrown on into the handler that asked. False when it threw.
bool readAgain(const std::function<void()>& read);
// Forgets the messages shown in this turn (a test's fresh start).
void forgetReportedDamage();

// While one lives, damage is not told (the forms still go on without the data). ui::Timer
// runs every tick of a repeating timer inside one; a one-shot timer's tick is told.
class QuietDamage {
public:
    QuietDamage();
    ~QuietDamage();
    QuietDamage(const QuietDamage&) = delete;
    QuietDamage& operator=(const QuietDamage&) = delete;
};

}  // namespace ui
