#pragma once

#include <string_view>

namespace tilewyrm {

/// Asks for the art of the screens that may open next from this one to be made while it is shown, so that none of
/// them makes its player wait on its first frame. A screen that opens calls it with its own name.
void PrepareFollowers(std::string_view screen);

}  // namespace tilewyrm
