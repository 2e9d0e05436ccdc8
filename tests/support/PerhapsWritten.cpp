/*
 * Moves the failing write forward one at a time, starting each run with emptied boxes so that only
 * its own messages are searched.
 */
#include "support/PerhapsWritten.h"

#include "platform/ui/ScriptedDialogs.h"

#include <cerrno>

namespace support {

QString toldWhenPerhapsWritten(FailingWrites& disk, ui::ScriptedDialogs& boxes, const std::function<void()>& run,
                               const std::function<bool(const QString&)>& about, int most) {
    for (int n = 1; n <= most; ++n) {
        boxes.clear();
        disk.failWrite(n, EIO);
        disk.failReadsOnceFailed();
        run();
        const bool failed = disk.failed();
        disk.failWrite(0, 0);
        for (const auto& box : boxes.boxes)
            if (box.text.contains(QStringLiteral("Data mungkin sudah tersimpan")) && (!about || about(box.text)))
                return box.text;
        // No failure means the save made fewer than n writes, so a higher n would not fail it
        // either.
        if (!failed) return {};
    }
    return {};
}

}  // namespace support
