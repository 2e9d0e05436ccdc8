/*
 * Turns a form's name, given as text, into the running instance of that form. A map from name to
 * opener picks the class, and the forms registry supplies the instance. A name in the map must
 * also be a class declared in LookupListForms.h and a row of the member table, because the class's
 * constructor looks up its member by its own name.
 */
#include "settings/LookupListForms.h"

#include <functional>
#include <map>

#include "platform/ui/Forms.h"

namespace settings {

// The result belongs to the forms registry, so the caller must not delete it. An unknown name
// gives nullptr, unlike lookupMember(), which throws.
LookupListForm* getLookupListForm(const QString& form) {
    // Built on the first call and kept. The lambdas run only when chosen, so building the map
    // creates no form; the casts to the base class give every opener the same return type.
    static const std::map<QString, std::function<LookupListForm*()>> openers = {
        {QStringLiteral("Set_Kabupaten"), [] { return static_cast<LookupListForm*>(forms::get<Set_Kabupaten>()); }},
        {QStringLiteral("set_Kecamatan"), [] { return static_cast<LookupListForm*>(forms::get<set_Kecamatan>()); }},
        {QStringLiteral("Set_deSa"), [] { return static_cast<LookupListForm*>(forms::get<Set_deSa>()); }},
        {QStringLiteral("set_dukuh"), [] { return static_cast<LookupListForm*>(forms::get<set_dukuh>()); }},
        {QStringLiteral("Set_Gelardpn"), [] { return static_cast<LookupListForm*>(forms::get<Set_Gelardpn>()); }},
        {QStringLiteral("set_gelarblk"), [] { return static_cast<LookupListForm*>(forms::get<set_gelarblk>()); }},
        {QStringLiteral("set_keberadaan"), [] { return static_cast<LookupListForm*>(forms::get<set_keberadaan>()); }},
        {QStringLiteral("set_Melahirkan"), [] { return static_cast<LookupListForm*>(forms::get<set_Melahirkan>()); }},
        {QStringLiteral("set_Penolong"), [] { return static_cast<LookupListForm*>(forms::get<set_Penolong>()); }},
        {QStringLiteral("set_lahiran"), [] { return static_cast<LookupListForm*>(forms::get<set_lahiran>()); }},
        {QStringLiteral("Set_Status"), [] { return static_cast<LookupListForm*>(forms::get<Set_Status>()); }},
        {QStringLiteral("set_agama"), [] { return static_cast<LookupListForm*>(forms::get<set_agama>()); }},
        {QStringLiteral("set_darah"), [] { return static_cast<LookupListForm*>(forms::get<set_darah>()); }},
        {QStringLiteral("set_kerjaan"), [] { return static_cast<LookupListForm*>(forms::get<set_kerjaan>()); }},
        {QStringLiteral("Set_sekolah"), [] { return static_cast<LookupListForm*>(forms::get<Set_sekolah>()); }},
        {QStringLiteral("set_kewargaan"), [] { return static_cast<LookupListForm*>(forms::get<set_kewargaan>()); }},
        {QStringLiteral("set_kelainan"), [] { return static_cast<LookupListForm*>(forms::get<set_kelainan>()); }},
        {QStringLiteral("Set_Suku"), [] { return static_cast<LookupListForm*>(forms::get<Set_Suku>()); }},
        {QStringLiteral("set_posisiku"), [] { return static_cast<LookupListForm*>(forms::get<set_posisiku>()); }},
        {QStringLiteral("Set_Existensi"), [] { return static_cast<LookupListForm*>(forms::get<Set_Existensi>()); }},
        {QStringLiteral("set_tempatmati"), [] { return static_cast<LookupListForm*>(forms::get<set_tempatmati>()); }},
        {QStringLiteral("Set_sebabmati"), [] { return static_cast<LookupListForm*>(forms::get<Set_sebabmati>()); }},
        {QStringLiteral("Set_Carakubur"), [] { return static_cast<LookupListForm*>(forms::get<Set_Carakubur>()); }},
        {QStringLiteral("set_penentumati"), [] { return static_cast<LookupListForm*>(forms::get<set_penentumati>()); }},
        {QStringLiteral("set_alasanpindah"), [] { return static_cast<LookupListForm*>(forms::get<set_alasanpindah>()); }},
    };
    // The match is exact, including case: "set_agama" is found, "Set_Agama" is not. The names mix
    // both styles, so copy them from the class declarations.
    const auto it = openers.find(form);
    return it == openers.end() ? nullptr : it->second();
}

}  // namespace settings
