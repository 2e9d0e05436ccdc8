// The forms of the program that the main menu, its toolbars and the other forms reach by name.
// A subsystem's form joins with one line here when it is built; until then the menu items and
// buttons that lead to it stay disabled.
#include "app/Wiring.h"

#include "shell/MenuTargets.h"
#include "platform/ui/Forms.h"
#include "settings/SET_DefaPddk.h"
#include "settings/Set_defaultlair.h"
#include "settings/frm_Setbackupfile.h"
#include "settings/frm_setsystem.h"
#include "settings/LookupListForms.h"
#include "register/Frm_IsiPenduduk.h"
#include "register/Frm_Rubahfoto.h"
#include "register/Frm_SetingKK.h"
#include "register/Frm_cari.h"
#include "register/frm_Caricepat.h"
#include "shell/Frm_Pasword.h"
#include "shell/Frm_aturkunci1.h"
#include "shell/Wellcom.h"
#include "shell/frm_User.h"
#include "shell/frm_setcomapl.h"

namespace appwiring {

namespace {

template <class T>
ui::Form* open() {
    return forms::get<T>();
}

}  // namespace

menutargets::Table menuTable() {
    return {
        {QStringLiteral("Wellcom"), open<Wellcom>},
        {QStringLiteral("Frm_Pasword"), open<Frm_Pasword>},
        {QStringLiteral("frm_setcomapl"), open<frm_setcomapl>},
        {QStringLiteral("frm_User"), open<frm_User>},
        {QStringLiteral("Frm_aturkunci1"), open<Frm_aturkunci1>},
        // Entry defaults and system settings.
        {QStringLiteral("SET_DefaPddk"), open<SET_DefaPddk>},
        {QStringLiteral("Set_defaultlair"), open<Set_defaultlair>},
        {QStringLiteral("frm_setsystem"), open<frm_setsystem>},
        {QStringLiteral("frm_Setbackupfile"), open<frm_Setbackupfile>},
        {QStringLiteral("Frm_IsiPenduduk"), open<Frm_IsiPenduduk>},
        {QStringLiteral("Frm_SetingKK"), open<Frm_SetingKK>},
        {QStringLiteral("Frm_Rubahfoto"), open<Frm_Rubahfoto>},
        {QStringLiteral("Frm_cari"), open<Frm_cari>},
        {QStringLiteral("frm_Caricepat"), open<frm_Caricepat>},
        // The lookup list forms.
        {QStringLiteral("Set_Kabupaten"), open<Set_Kabupaten>},
        {QStringLiteral("set_Kecamatan"), open<set_Kecamatan>},
        {QStringLiteral("Set_deSa"), open<Set_deSa>},
        {QStringLiteral("set_dukuh"), open<set_dukuh>},
        {QStringLiteral("Set_Gelardpn"), open<Set_Gelardpn>},
        {QStringLiteral("set_gelarblk"), open<set_gelarblk>},
        {QStringLiteral("set_keberadaan"), open<set_keberadaan>},
        {QStringLiteral("set_Melahirkan"), open<set_Melahirkan>},
        {QStringLiteral("set_Penolong"), open<set_Penolong>},
        {QStringLiteral("set_lahiran"), open<set_lahiran>},
        {QStringLiteral("Set_Status"), open<Set_Status>},
        {QStringLiteral("set_agama"), open<set_agama>},
        {QStringLiteral("set_darah"), open<set_darah>},
        {QStringLiteral("set_kerjaan"), open<set_kerjaan>},
        {QStringLiteral("Set_sekolah"), open<Set_sekolah>},
        {QStringLiteral("set_kewargaan"), open<set_kewargaan>},
        {QStringLiteral("set_kelainan"), open<set_kelainan>},
        {QStringLiteral("Set_Suku"), open<Set_Suku>},
        {QStringLiteral("set_posisiku"), open<set_posisiku>},
        {QStringLiteral("Set_Existensi"), open<Set_Existensi>},
        {QStringLiteral("set_tempatmati"), open<set_tempatmati>},
        {QStringLiteral("Set_sebabmati"), open<Set_sebabmati>},
        {QStringLiteral("Set_Carakubur"), open<Set_Carakubur>},
        {QStringLiteral("set_penentumati"), open<set_penentumati>},
        {QStringLiteral("set_alasanpindah"), open<set_alasanpindah>},
    };

}

}  // namespace appwiring
