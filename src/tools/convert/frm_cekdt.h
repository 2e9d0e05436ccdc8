#pragma once
// The converter's start form: a small window without controls whose activation checks that
// the converter was started in the program folder (penduduk.mdb there). Without it the form
// tells how the converter is used and the converter ends; otherwise it hands over to the
// workbook choice FRM_DEPAN and closes.

#include "platform/ui/Form.h"

namespace convert {

class frm_cekdt : public ui::Form {
    Q_OBJECT
public:
    frm_cekdt();
    ~frm_cekdt() override;

    // The warning shown when the program folder holds no resident database.
    static QString warningText();

protected:
    void Form_Activate() override;
};

}  // namespace convert
