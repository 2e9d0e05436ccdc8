#pragma once
// The stillbirth form ("Data Lair Mati"): records a child born dead behind the population
// password: the child's particulars, the cause of death, the parents, the family card and the
// reporter. The save writes the change-log row and the stillbirth register row (Lahirmati.mdb)
// together with the numbered stillbirth letter, which shares the birth letters' numbers; the
// child joins no register.
//
// Opening: a caller shows the form and passes nothing. The first activation shows the gate
// (action code "Lahirmati") over the disabled form; once the gate admits it, the gate shows and
// enables the form, and the activation that follows fills the lists and applies the defaults
// (once per opening). Cancelling the gate unloads it.
//
// State (caption of l_kode): "New", "OK" (gate up), "UNLOAD" (lists and defaults applied),
// "NoSave" (saved).
//
// Hand-overs of the resident picker (modes "Data Lahir Mati Bapak", "Data Lahir Mati Ibu") call
// serahOrangTua with the chosen register row and the picker's address line.

#include <QString>
#include <QVariant>

#include <vector>

#include "events/BirthFormBase.h"

class frm_Kelahiranmati : public events::BirthFormBase {
    Q_OBJECT
public:
    frm_Kelahiranmati();
    ~frm_Kelahiranmati() override;


    // --- The child ---
    QLineEdit* TXT_NAMA = nullptr;
    QLineEdit* TXT_ALAMAT = nullptr;
    QComboBox* txt_sebab = nullptr;
    QComboBox* txt_penentu = nullptr;
    QComboBox* txt_kubur = nullptr;
    QComboBox* txt_lamamati = nullptr;

    // --- Parents ---

    // --- Family card and reporter ---


    Q_INVOKABLE void proSesawal() override;
    Q_INVOKABLE void AnaKe();
    Q_INVOKABLE void AUTOURUTKK();
    void ctk_Word() override;   // after the save: the letter from the record just written

    void Simpan_Click();
    void Timer1_Timer();


protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void wireKeys();
    void fillLists();
    bool saveRows(QString* failure) override;
    // The parents' address sets the village apart from the RW with a comma on this form.
    QString parentAddress(const std::vector<QVariant>& row) const override {
        return orangtua::addressLine(row, orangtua::VillageAfter::Comma);
    }
    // Handed over by the picker, the father's back title follows his name after a blank, the
    // mother's after a comma (the look-up by number or NIK gives both the comma).
    QString handedOverName(bool bapak, const std::vector<QVariant>& row) const override {
        return orangtua::fullName(row, bapak ? QStringLiteral(" ") : QStringLiteral(", "));
    }

};
