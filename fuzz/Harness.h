#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "standin/backend/Backend.h"

namespace tilewyrm::fuzz {

// Each target defines these two.

/// Sound inputs to start from. Those that are JSON texts are also mutated as JSON.
std::vector<std::string> Seeds();
/// Feeds one input to the reader. A crash, a sanitizer's report, a hang or an exception that leaves it is a find.
void Try(const std::string& input);

/// Throws unless a promise of the reader holds.
void Require(bool holds, std::string_view promise);

/// For an engine in lockstep with the real resources and the process's temporary data folder.
EngineConfig EngineSetup();
/// For a local server in that folder, whose clock stands still.
backend::BackendOptions ServerSetup();

/// The bytes of a resource that must exist.
std::string Resource(const std::string& file);

}  // namespace tilewyrm::fuzz
