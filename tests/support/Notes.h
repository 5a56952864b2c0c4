#pragma once

#include <fmt/core.h>

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace tilewyrm {

/// Hands out callbacks that note, on any thread, that they were called and with what.
class Notes {
public:
    /// A callback that notes `name`, followed by each of its arguments after a blank.
    auto As(const std::string& name) {
        return [this, name](const auto&... arguments) {
            const std::scoped_lock lock(mutex);
            notes.push_back((name + ... + fmt::format(" {}", arguments)));
        };
    }

    /// The notes since the last time.
    std::vector<std::string> Take() {
        const std::scoped_lock lock(mutex);
        return std::exchange(notes, {});
    }

private:
    std::mutex mutex;
    std::vector<std::string> notes;
};

}  // namespace tilewyrm
