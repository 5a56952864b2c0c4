#pragma once

#include <string>

#include "engine/core/Signal.h"

namespace tilewyrm {

/// Buys the `pricetable` product `id`: registers an order with the game server `serverCode`, then has the SDK take the
/// payment under the same order number. `grant` runs at most once, on the main thread, after that very product has been
/// paid for. Every other outcome is only logged.
void Purchase(int id, const std::string& serverCode, Action grant);

}  // namespace tilewyrm
