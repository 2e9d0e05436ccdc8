#pragma once
// The five period report forms, each a member of the one design (PeriodReportForm.h) under
// the name the system gives it, so that each has its own instance in the forms registry.

#include "reports/PeriodReportForm.h"

#define RUKAMA_PERIOD_FORM(Name)                                                            \
    class Name : public reports::PeriodReportForm {                                         \
    public:                                                                                 \
        Name() : reports::PeriodReportForm(reports::periodMember(QStringLiteral(#Name))) {} \
    };

RUKAMA_PERIOD_FORM(frm_lappindah)
RUKAMA_PERIOD_FORM(frm_lapmati)
RUKAMA_PERIOD_FORM(frm_lapdatang)
RUKAMA_PERIOD_FORM(frm_LapLair)
RUKAMA_PERIOD_FORM(frm_laplairmati)

#undef RUKAMA_PERIOD_FORM
