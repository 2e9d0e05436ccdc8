#pragma once
// The phone book's entry form (objectName "Telpon_isi"): a borderless window over a blue key
// colour with four boxes; Enter moves from box to box and in the last one saves. While it is
// active the phone book is disabled; it is enabled again when the form closes.

#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;

class Telpon_isi : public ui::Form {
    Q_OBJECT
public:
    Telpon_isi();
    ~Telpon_isi() override;

    QLineEdit* TXT_NOHP = nullptr;
    QLineEdit* TXT_NAMA = nullptr;
    QLineEdit* TXT_ALAMAT = nullptr;
    QLineEdit* TXT_KET = nullptr;
    QLabel* Image3 = nullptr;   // save
    QLabel* Image2 = nullptr;   // close without saving

    // Adds the boxes as a new row of the phone book and closes; a save that fails is told and
    // the form stays with what was typed.
    Q_INVOKABLE void Simpan();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
