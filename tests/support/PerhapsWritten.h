#pragma once
// A save over one file has no point past which its commit can fail with its rows in: its commit
// may be told as perhaps written only when the file cannot be read back after the failure. This
// tries a save with the n-th write failing and nothing readable from then on (FailingWrites),
// for n = 1, 2, ... until a run is told so, the words the clerk then reads being the test's to
// check.
//
//   const QString told = support::toldWhenPerhapsWritten(disk, *boxes, [&] { ...one try... });
//   EXPECT_TRUE(told.startsWith("Data mungkin sudah tersimpan")) << told.toStdString();

#include <QString>

#include <functional>

#include "support/DiskRefusal.h"

namespace ui { class ScriptedDialogs; }

namespace support {

// `run` makes one whole try of the save (the form made ready again each time). The text of the
// first box of the first run that speaks of rows perhaps written ("Data mungkin sudah
// tersimpan"), among the boxes `about` takes (all when empty: a run that saves in two steps
// tells each); empty when a run came through before any did, or none did within `most` writes.
QString toldWhenPerhapsWritten(FailingWrites& disk, ui::ScriptedDialogs& boxes, const std::function<void()>& run,
                               const std::function<bool(const QString&)>& about = {}, int most = 300);

}  // namespace support
