#pragma once

#include <string>

#include "engine/core/Engine.h"

namespace tilewyrm {

/// What the SDK reported about this install at start-up; empty until it has answered.
struct GetSDKinfo {
    static GetSDKinfo& instance() { return Engine::Service<GetSDKinfo>(); }

    std::string adid;      ///< The attribution id.
    std::string useName;   ///< The user of pay orders: the attribution id again.
    std::string passWord;  ///< The attribution id again.
    std::string chanel;    ///< The attribution network, in lower case without blanks.
    bool isZrl = false;    ///< The install is organic.
};

}  // namespace tilewyrm
