#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/JsonFwd.h"

namespace tilewyrm::OrbenoFW {

/// The whole number under `key`, which servers write as a number or as a text; nothing when there is none.
std::optional<int64_t> WholeNumberAt(const Json& object, const char* key);

}  // namespace tilewyrm::OrbenoFW
