#pragma once
// The 25 lookup list forms, each a member of the one design (LookupListForm.h) under the name
// the system gives it, so that each has its own instance in the forms registry.

#include "settings/LookupListForm.h"

#define RUKAMA_LOOKUP_FORM(Name)                                                              \
    class Name : public settings::LookupListForm {                                            \
    public:                                                                                   \
        Name() : settings::LookupListForm(settings::lookupMember(QStringLiteral(#Name))) {}  \
    };

RUKAMA_LOOKUP_FORM(Set_Kabupaten)
RUKAMA_LOOKUP_FORM(set_Kecamatan)
RUKAMA_LOOKUP_FORM(Set_deSa)
RUKAMA_LOOKUP_FORM(set_dukuh)
RUKAMA_LOOKUP_FORM(Set_Gelardpn)
RUKAMA_LOOKUP_FORM(set_gelarblk)
RUKAMA_LOOKUP_FORM(set_keberadaan)
RUKAMA_LOOKUP_FORM(set_Melahirkan)
RUKAMA_LOOKUP_FORM(set_Penolong)
RUKAMA_LOOKUP_FORM(set_lahiran)
RUKAMA_LOOKUP_FORM(Set_Status)
RUKAMA_LOOKUP_FORM(set_agama)
RUKAMA_LOOKUP_FORM(set_darah)
RUKAMA_LOOKUP_FORM(set_kerjaan)
RUKAMA_LOOKUP_FORM(Set_sekolah)
RUKAMA_LOOKUP_FORM(set_kewargaan)
RUKAMA_LOOKUP_FORM(set_kelainan)
RUKAMA_LOOKUP_FORM(Set_Suku)
RUKAMA_LOOKUP_FORM(set_posisiku)
RUKAMA_LOOKUP_FORM(Set_Existensi)
RUKAMA_LOOKUP_FORM(set_tempatmati)
RUKAMA_LOOKUP_FORM(Set_sebabmati)
RUKAMA_LOOKUP_FORM(Set_Carakubur)
RUKAMA_LOOKUP_FORM(set_penentumati)
RUKAMA_LOOKUP_FORM(set_alasanpindah)

#undef RUKAMA_LOOKUP_FORM

namespace settings {
class LookupListForm;
// The instance of a lookup list form by its name (created and loaded when needed); nullptr
// for a name that is none of them.
LookupListForm* getLookupListForm(const QString& form);
}  // namespace settings
