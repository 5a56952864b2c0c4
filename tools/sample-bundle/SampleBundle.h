#pragma once

#include <string>

namespace tilewyrm {

/// The bundle that the local server offers as a hot update: eight cut gems, encrypted under `key`.
std::string MakeSampleBundle(const std::string& key);

}  // namespace tilewyrm
