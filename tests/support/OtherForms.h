/*
 * Builds a table of form names, each paired with a function that fetches the form from the forms
 * registry. The names are labels for a test to report or tell forms apart by, while the function
 * decides which class is fetched.
 */
#pragma once
// The forms that no menu item of the main program reaches: the tax program's and the companion
// tools'. Tests that walk every form take these after menutargets::wired().

#include <functional>
#include <utility>
#include <vector>

#include "platform/ui/Forms.h"
#include "taxprogram/Kunci.h"
#include "taxprogram/Menu_Utama.h"
#include "taxprogram/frm_seting.h"
#include "taxprogram/kunciganti.h"
#include "tools/blangkoktp/frm_formatktp.h"
#include "tools/convert/FRM_DEPAN.h"
#include "tools/convert/frm_cekdt.h"
#include "tools/convert/frm_pilihan1.h"
#include "tools/hapus/Form1.h"
#include "tools/tampilset/Frm_setmenu1.h"
#include "tools/wilset/Menu_Seting.h"
#include "tools/wilset/frm_UbahIstilah.h"

namespace support {

// Building the list fetches no form; forms::get runs only when an entry's function is called, so a
// walk can take the forms one at a time. The tax program's forms carry the prefix pbb_ and Form1
// carries hapus_, while the rest go by their bare class names. A form added here needs its header
// included above as well.
inline std::vector<std::pair<const char*, std::function<ui::Form*()>>> formsOutsideTheMenus() {
    return {
        {"pbb_Menu_Utama", [] { return forms::get<taxprogram::Menu_Utama>(); }},
        {"pbb_Kunci", [] { return forms::get<taxprogram::Kunci>(); }},
        {"pbb_frm_seting", [] { return forms::get<taxprogram::frm_seting>(); }},
        {"pbb_kunciganti", [] { return forms::get<taxprogram::kunciganti>(); }},
        {"frm_formatktp", [] { return forms::get<blangkoktp::frm_formatktp>(); }},
        {"FRM_DEPAN", [] { return forms::get<convert::FRM_DEPAN>(); }},
        {"frm_cekdt", [] { return forms::get<convert::frm_cekdt>(); }},
        {"frm_pilihan1", [] { return forms::get<convert::frm_pilihan1>(); }},
        {"hapus_Form1", [] { return forms::get<hapus::Form1>(); }},
        {"Frm_setmenu1", [] { return forms::get<tampilset::Frm_setmenu1>(); }},
        {"Menu_Seting", [] { return forms::get<wilset::Menu_Seting>(); }},
        {"frm_UbahIstilah", [] { return forms::get<wilset::frm_UbahIstilah>(); }},
    };
}

}  // namespace support
