#pragma once
// The whole tax record on a form: payer, region, object location, the four object lines, the
// assessment, the tax to pay, due date, place of payment and group. The tax master form and the
// main program's payment form show it alike; the boxes carry their system names.

#include "platform/db/Database.h"

#include <QWidget>

#include <array>
#include <vector>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;

class SpptRecordPanel : public QWidget {
    Q_OBJECT
public:
    explicit SpptRecordPanel(QWidget* parent = nullptr);

    QLineEdit* txt_nosppt = nullptr;
    QLineEdit* t_namawp = nullptr;
    QLineEdit* t_alamat = nullptr;
    QComboBox* t_dukuhwp = nullptr;
    QLineEdit* t_rtwp = nullptr;
    QLineEdit* t_rwwp = nullptr;
    QLineEdit* txt_desa = nullptr;
    QLineEdit* txt_kec = nullptr;
    QComboBox* txt_kab = nullptr;
    QLineEdit* t_tahunsppt = nullptr;
    QLineEdit* t_npwp = nullptr;
    QLineEdit* t_persil = nullptr;
    QComboBox* t_dukuhobj = nullptr;
    QLineEdit* t_rtobj = nullptr;
    QLineEdit* t_rwobj = nullptr;
    std::array<QLineEdit*, 4> t_obj{}, t_luas{}, t_kelas{}, t_njop{}, t_jnjop{};
    QLineEdit* t_dasarpbb = nullptr;
    std::array<QLineEdit*, 5> Text{};   // Text12 .. Text16
    QLineEdit* t_njoptkp = nullptr;
    QLineEdit* t_njoppbb = nullptr;
    QLineEdit* t_njkp = nullptr;
    QLineEdit* t_pajakterhutang = nullptr;
    QLineEdit* t_pajak = nullptr;
    QLineEdit* Text22 = nullptr;
    QLineEdit* t_tempo = nullptr;
    QLineEdit* t_tbayar = nullptr;
    QComboBox* c_kelompok = nullptr;
    QGroupBox* Frame1 = nullptr;         // "Letak Obyek pajak"
    QWidget* extra = nullptr;            // a place for the form's own controls under the record

    // Moves `extra` beside the lower half of the record (the assessment down), for a form whose
    // own controls would make the record too tall for the screen.
    void putExtraBeside();

    // Fills the boxes from a `Master` row (fields 1-5, 7-11, 13-35, 37; 6, 12 and 36 are not
    // shown). A field without a value leaves its box empty.
    void showRecord(const std::vector<QVariant>& row);
    // The record as the boxes hold it, fields 0-37 (36 left null for the caller).
    std::vector<QVariant> record() const;
    // Empties the boxes showRecord fills (the bill shown, its group included).
    void clearRecord();
    // The activation's lists: the regencies and the payment groups, renewed keeping what their
    // boxes show; at the form's opening also the village and district of the settings, the
    // hamlets of the village and the regency of the settings. Failing reads are passed over.
    void fillLists(db::Database* sppt, bool opening);
    // "Desa " + village + " Kec. " + district + " Kab. " + regency.
    QString regionText() const;

private:
    QGridLayout* grid_ = nullptr;
    int assessRow_ = 0;
    int extraRow_ = 0;
};
