#pragma once

#include <string>

namespace tilewyrm {

/// Sends all of the running engine's requests to the game server at "HOST:PORT". Given no address, it starts the
/// local server on a free loopback port, sharing the engine's clock, and uses that.
/// When the engine stops, uploads under way get a moment to arrive.
void ConnectGameServer(const std::string& address = "");

}  // namespace tilewyrm
