// The members of the document register form: one row per form, in the order of the main menu's
// "&Dokumentasi", the program launcher last.
#include "archive/DocRegisterForm.h"

#include <QStringList>

#include <stdexcept>

#include "common/LayoutsSmall.h"

namespace archive {

namespace {

using F = Family;
namespace S = DocSeting;

// The rows are filled by position, so swapping two of the neighbouring numbers, or the two codes
// at the end, still compiles and quietly changes the form. Rows that leave out the last number get
// the default of that field in DocMember.
std::vector<DocMember> make() {
    return {
        {"frm_docpribadi1", F::Mixed, "Pribadi1", S::Pribadi1, 6900, 9900, 6810, 9435,
         "docpribadi1edit", "docpribadi1hapus"},
        {"frm_docpribadi2", F::Mixed, "Pribadi2", S::Pribadi2, 6900, 9900, 6810, 9255,
         "docpribadi2edit", "docpribadi2hapus"},
        // The third personal group's table is spelled with an o.
        {"frm_docpribadi3", F::Mixed, "Probadi3", S::Pribadi3, 6900, 9900, 6810, 8760,
         "docpribadi3edit", "docpribadi3hapus"},
        {"frm_docpribadi4", F::Mixed, "Pribadi4", S::Pribadi4, 6900, 9900, 6810, 9255,
         "docpribadi4edit", "docpribadi4hapus"},
        {"frm_docpribadi5", F::Mixed, "Pribadi5", S::Pribadi5, 6900, 9900, 6810, 9300,
         "docpribadi5edit", "docpribadi5hapus"},
        // Its wide window leaves the chooser's right edge outside.
        {"Frm_doccam", F::Mixed, "Daftar data", S::DataLain, 6900, 9600, 6810, 9555,
         "doccamedit", "doccamhapus", 6840},
        {"frm_docund", F::Word, "Undangan", S::Undangan, 6900, 9900, 6810, 8820,
         "docundedit", "docundhapus"},
        {"Frm_DocKwitansi", F::Word, "Kwitansi", S::Kwitansi, 6950, 9900, 6855, 9030,
         "dockwitansiedit", "dockwitansihapus"},
        {"frm_docusulan", F::Word, "Usulan", S::Usulan, 6900, 9900, 6810, 8790,
         "docusulanedit", "docusulanhapus"},
        {"Frm_docperdes", F::Word, "Perdes", S::Perdes, 6900, 9900, 6810, 9045,
         "docperdesedit", "docperdeshapus"},
        {"frm_docPerijinan", F::Word, "Perijinan", S::Perijinan, 6900, 9900, 6810, 8880,
         "docperijinanedit", "docperijinanhapus", 6840},
        {"frm_doclain", F::Word, "DocLain", S::DocLain, 6800, 9900, 6705, 9075,
         "doclainedit", "doclainhapus", 6840},
        {"frm_excelhadir", F::Spreadsheet, "Daftar Hadir", S::DaftarHadir, 6900, 9900, 6810, 8520,
         "excelhadiredit", "excelhadirhapus"},
        {"frm_excellain", F::Spreadsheet, "File_ex", S::DataExcel, 6900, 9900, 6810, 8370,
         "excellainedit", "excellainhapus"},
        {"Frm_bacaProgram", F::Program, "File_load", -1, 6950, 9900, 6855, 8865,
         "Bacaprogram", "Bacaprogramhapus"},
    };
}

}  // namespace

// Built at the first call and never changed afterwards, so references handed out here and by
// docMember stay valid while the program runs.
const std::vector<DocMember>& docMembers() {
    static const std::vector<DocMember> m = make();
    return m;
}

// The name must match exactly, including case: "Frm_doccam" is found, "frm_doccam" is not. The
// result is a reference, so an unknown name has nothing to return and throws instead.
const DocMember& docMember(const QString& form) {
    for (const DocMember& m : docMembers())
        if (form == QLatin1String(m.form)) return m;
    throw std::out_of_range("no document register form " + form.toStdString());
}

QStringList familyPatterns(Family family) {
    switch (family) {
    // "*.do*" covers .doc and .docx alike, just as "*.xl*" in the mixed family covers .xls and
    // .xlsx.
    case Family::Word: return {QStringLiteral("*.rtf"), QStringLiteral("*.do*"), QStringLiteral("*.txt")};
    case Family::Mixed: return {QStringLiteral("*.xl*"), QStringLiteral("*.do*"), QStringLiteral("*.rtf")};
    // The last entry, "*.*", lets matchesPattern accept any file, even one without an extension.
    case Family::Program:
        return {QStringLiteral("*.exe"), QStringLiteral("*.com"), QStringLiteral("*.bat"),
                QStringLiteral("*.msi"), QStringLiteral("*.*")};
    // Spreadsheet forms have no patterns to choose from: the list is empty here and
    // familyDefaultPattern answers -1, and the two must stay in step.
    case Family::Spreadsheet: break;
    }
    return {};
}

// A zero-based position in the list of familyPatterns: 1 is "*.do*" for both Word and Mixed, 0 is
// "*.exe" for Program. Reordering those lists means changing these numbers too.
int familyDefaultPattern(Family family) {
    switch (family) {
    case Family::Word:
    case Family::Mixed: return 1;
    case Family::Program: return 0;
    case Family::Spreadsheet: break;
    }
    return -1;
}

}  // namespace archive
