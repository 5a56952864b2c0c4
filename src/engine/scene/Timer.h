#pragma once

#include <memory>

#include "engine/core/Signal.h"

namespace tilewyrm {

/// A handle to a delayed call, a repeating call or a running routine. Dropping the handle cancels nothing.
class Timer {
public:
    Timer() = default;
    explicit Timer(std::weak_ptr<bool> over) : over(std::move(over)) {}

    void Cancel() const {
        if (const auto flag = over.lock()) *flag = true;
    }

private:
    std::weak_ptr<bool> over;
};

}  // namespace tilewyrm
