#pragma once
// An application-wide event filter of its own class, made and installed once for the program's
// life (the first call does it; later calls do nothing):
//
//   ui::installAppFilterOnce<EnterOnButtons>();

#include <QCoreApplication>

namespace ui {

template <class Filter>
void installAppFilterOnce() {
    static Filter* filter = [] {
        auto* f = new Filter;
        f->setParent(qApp);
        qApp->installEventFilter(f);
        return f;
    }();
    (void)filter;
}

}  // namespace ui
