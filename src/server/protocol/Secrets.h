#pragma once

#include <string>
#include <string_view>

#include "engine/core/JsonFwd.h"

namespace tilewyrm::OrbenoFW {

/// The text with the values of the protocol's credentials masked, whether they stand as JSON members or in a URL.
std::string MaskSecrets(std::string_view text);

/// The JSON text of a reply, fit for the log.
std::string MaskedText(const Json& reply);

}  // namespace tilewyrm::OrbenoFW
