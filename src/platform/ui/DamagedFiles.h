#pragma once
// A data file that lacks a table or a field the program expects (damaged, or made by an older
// version) is reported the same way by every form: one message box with the file and what it
// lacks ("Berkas penduduk.mdb rusak atau versi lama: ..."). The form goes on without that
// data, ends nothing and writes nothing to the file.
//
//   try { ... } catch (const db::DamagedFile& e) { ui::reportDamaged(e); return; }
//   try { ... } catch (const std::exception& e) { if (!ui::reportIfDamaged(e)) fallback(); }
//   try { ... } catch (...) { ui::reportIfDamaged(); }     // the exception being handled
//
// One action may pass several places that read the same file: the same message is shown once
// until the program is back in its event loop.

#include <exception>

namespace db { class DamagedFile; }

namespace ui {

void reportDamaged(const db::DamagedFile& e);
// Reports e when it is a db::DamagedFile; true when it was one.
bool reportIfDamaged(const std::exception& e);
// The same for the exception being handled (inside a catch block).
bool reportIfDamaged();
// Forgets the messages shown in this turn (a test's fresh start).
void forgetReportedDamage();

}  // namespace ui
