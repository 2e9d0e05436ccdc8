#pragma once
// A step cut off as a killed program cuts it: `write` runs in a child process of the test, killed
// (SIGKILL) at its n-th file step (sys::setStepHook). A child that hangs (1200 looks, one every
// pollMs) is killed and fails the test ("<what> hung at step n"); one that ends must end well.

#include <functional>

namespace support {

enum class CutOff { Killed, Finished, Hung };

CutOff runKilledAtStep(int n, const std::function<void()>& write, const char* what, int pollMs = 50);

}  // namespace support
