#pragma once
// Another program's save landing between this program's commit and its letter: `other` runs
// once, at the first letter made from its template (sys step "letter from template") once
// `committed` holds, which is how a test tells that this program's rows are in the file. The
// other program's own letters, made inside `other`, pass the step without running it again.

#include <functional>
#include <string_view>

#include "platform/sys/WholeFile.h"

namespace support {

class AtLetter {
public:
    AtLetter(std::function<bool()> committed, std::function<void()> other)
        : committed_(std::move(committed)), other_(std::move(other)) {
        sys::setStepHook([this](const char* step) {
            if (ran_ || std::string_view(step) != "letter from template" || !committed_()) return;
            ran_ = true;
            other_();
        });
    }
    ~AtLetter() { sys::setStepHook({}); }
    AtLetter(const AtLetter&) = delete;
    AtLetter& operator=(const AtLetter&) = delete;

    bool ran() const { return ran_; }

private:
    std::function<bool()> committed_;
    std::function<void()> other_;
    bool ran_ = false;
};

}  // namespace support
