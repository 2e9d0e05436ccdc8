#pragma once
// Stand-in for the voter entry of a later subsystem, the second form that looks NIKs up through
// the NIK match list: the list reaches it by its name (or as the opener it was given), fills
// its txt_KTP box and runs its public procedure Proses.

#include <QLineEdit>
#include <QMetaObject>
#include <QStringList>

#include "common/NikSearch.h"
#include "platform/ui/Form.h"
#include "platform/ui/Forms.h"
#include "register/frm_isipendudukktp.h"

class VoterStandIn : public ui::Form {
    Q_OBJECT
public:
    VoterStandIn() {
        setObjectName(QStringLiteral("frm_isiDPT"));
        txt_KTP = new QLineEdit(this);
        txt_KTP->setObjectName(QStringLiteral("txt_KTP"));
    }
    QLineEdit* txt_KTP;
    QStringList seen;   // txt_KTP at each Proses
    Q_INVOKABLE void Proses() { seen << txt_KTP->text(); }
    // A look-up that found several residents, as the voter entry makes it: its candidates into
    // the scratch table, the list opened for it, the form waiting disabled.
    void lookUp(db::Database& penduduk, const QString& typed) {
        nik::clearCandidates(penduduk);
        nik::writeCandidates(penduduk, nik::search(penduduk, typed, 16).candidates);
        setEnabled(false);
        QMetaObject::invokeMethod(forms::get<frm_isipendudukktp>(), "showFor", Qt::DirectConnection,
                                  Q_ARG(QWidget*, this), Q_ARG(QString, QStringLiteral("KTP")));
    }
};
