#pragma once

#include <memory>

#include "engine/core/JsonFwd.h"

namespace tilewyrm {

class DesktopSdk;

/// Notes what the game asks of the SDK, for the driver and for tests.
class SdkCallLog {
public:
    explicit SdkCallLog(DesktopSdk& sdk);

    /// `[method, arguments...]` for each call since the last time; listeners are left out.
    Json Take();

private:
    std::shared_ptr<Json> calls;
};

}  // namespace tilewyrm
