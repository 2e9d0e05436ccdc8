// The resident picker's hand-overs to forms of other subsystems than the picker's own, apart
// from the letter forms.
#include "app/Wiring.h"

#include <QLabel>

#include "common/Layouts.h"
#include "family/Frm_RincianKK.h"
#include "platform/ui/Forms.h"
#include "register/Agi.h"

namespace appwiring {

void wirePickerForms() {
    // The family card of the chosen resident; without a card number the view asks for one.
    agi::wire(QStringLiteral("Lihat PerKK"), [](const agi::Resident& r) {
        auto* v = forms::get<Frm_RincianKK>();
        const QString noKK = r.text(Penduduk::NoKK);
        v->l_inde->setText(noKK);
        v->show();
        if (!noKK.isEmpty()) v->RinciKK();
    });
}

}  // namespace appwiring
