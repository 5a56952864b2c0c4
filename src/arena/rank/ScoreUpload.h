#pragma once

#include <cstdint>
#include <functional>

namespace tilewyrm {

/// A score counts for the server's current week. This asks when that ends, puts the player's avatar into the login
/// state, and then lets `upload` post the score. After a failure nothing is posted; the next score makes up for it.
void PrepareScoreUpload(std::function<void(int64_t weekEnd)> upload);

}  // namespace tilewyrm
