#include "archive/DocRegisterForms.h"

#include <functional>
#include <map>

#include "platform/ui/Forms.h"

namespace archive {

namespace {

struct Opener {
    std::function<DocRegisterForm*()> get;
    std::function<DocRegisterForm*()> find;
};

template <class T>
Opener opener() {
    return {[] { return static_cast<DocRegisterForm*>(forms::get<T>()); },
            [] { return static_cast<DocRegisterForm*>(forms::find<T>()); }};
}

const std::map<QString, Opener>& openers() {
    static const std::map<QString, Opener> m = {
        {QStringLiteral("frm_docpribadi1"), opener<frm_docpribadi1>()},
        {QStringLiteral("frm_docpribadi2"), opener<frm_docpribadi2>()},
        {QStringLiteral("frm_docpribadi3"), opener<frm_docpribadi3>()},
        {QStringLiteral("frm_docpribadi4"), opener<frm_docpribadi4>()},
        {QStringLiteral("frm_docpribadi5"), opener<frm_docpribadi5>()},
        {QStringLiteral("Frm_doccam"), opener<Frm_doccam>()},
        {QStringLiteral("frm_docund"), opener<frm_docund>()},
        {QStringLiteral("Frm_DocKwitansi"), opener<Frm_DocKwitansi>()},
        {QStringLiteral("frm_docusulan"), opener<frm_docusulan>()},
        {QStringLiteral("Frm_docperdes"), opener<Frm_docperdes>()},
        {QStringLiteral("frm_docPerijinan"), opener<frm_docPerijinan>()},
        {QStringLiteral("frm_doclain"), opener<frm_doclain>()},
        {QStringLiteral("frm_excelhadir"), opener<frm_excelhadir>()},
        {QStringLiteral("frm_excellain"), opener<frm_excellain>()},
        {QStringLiteral("Frm_bacaProgram"), opener<Frm_bacaProgram>()},
    };
    return m;
}

}  // namespace

DocRegisterForm* getDocRegisterForm(const QString& form) {
    const auto it = openers().find(form);
    return it == openers().end() ? nullptr : it->second.get();
}

DocRegisterForm* findDocRegisterForm(const QString& form) {
    const auto it = openers().find(form);
    return it == openers().end() ? nullptr : it->second.find();
}

}  // namespace archive
