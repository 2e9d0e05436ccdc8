#pragma once
// The fifteen document register forms, each a member of the one design (DocRegisterForm.h)
// under the name the system gives it, so that each has its own instance in the forms registry.

#include "archive/DocRegisterForm.h"

#define RUKAMA_DOC_FORM(Name)                                                                \
    class Name : public archive::DocRegisterForm {                                           \
    public:                                                                                  \
        Name() : archive::DocRegisterForm(archive::docMember(QStringLiteral(#Name))) {}     \
    };

RUKAMA_DOC_FORM(frm_docpribadi1)
RUKAMA_DOC_FORM(frm_docpribadi2)
RUKAMA_DOC_FORM(frm_docpribadi3)
RUKAMA_DOC_FORM(frm_docpribadi4)
RUKAMA_DOC_FORM(frm_docpribadi5)
RUKAMA_DOC_FORM(Frm_doccam)
RUKAMA_DOC_FORM(frm_docund)
RUKAMA_DOC_FORM(Frm_DocKwitansi)
RUKAMA_DOC_FORM(frm_docusulan)
RUKAMA_DOC_FORM(Frm_docperdes)
RUKAMA_DOC_FORM(frm_docPerijinan)
RUKAMA_DOC_FORM(frm_doclain)
RUKAMA_DOC_FORM(frm_excelhadir)
RUKAMA_DOC_FORM(frm_excellain)
RUKAMA_DOC_FORM(Frm_bacaProgram)

#undef RUKAMA_DOC_FORM

namespace archive {
// The instance of a register form by its name (created and loaded when needed); nullptr for a
// name that is none of them.
DocRegisterForm* getDocRegisterForm(const QString& form);
// The instance when it is loaded, else nullptr; never creates.
DocRegisterForm* findDocRegisterForm(const QString& form);
}  // namespace archive
