#pragma once
// The buttons a question's text explains ("Ya = Cari lagi", "Batal artinya ..."), each under a
// word: a word that no button of the box shows ("Yes = ..." over buttons reading "Ya", "Tidak")
// leaves the clerk guessing which button does what. The test programs look at every box so.
//
//   EXPECT_TRUE(support::buttonWordsNotShown(box).isEmpty());

#include <QStringList>

#include "platform/ui/ScriptedDialogs.h"

namespace support {

// The words of buttons the box's text explains that none of its buttons shows; empty when every
// explained button is named as it reads.
QStringList buttonWordsNotShown(const ui::ScriptedDialogs::Box& box);

}  // namespace support
