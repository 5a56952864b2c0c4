#pragma once

#include <functional>
#include <string>

#include "engine/core/Signal.h"

namespace tilewyrm {

/// Delivers a paid product; it is handed the order's number, which names the payment for good.
using PaidGrant = std::function<void(const std::string& orderNumber)>;

/// Buys the `pricetable` product `id`: registers an order with the game server `serverCode`, then has the SDK take the
/// payment under the same order number. `grant` runs at most once, on the main thread, after that very product has been
/// paid for. Every other outcome is only logged.
void Purchase(int id, const std::string& serverCode, PaidGrant grant);
void Purchase(int id, const std::string& serverCode, Action grant);

}  // namespace tilewyrm
