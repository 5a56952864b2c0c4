#pragma once

#include <cstdlib>

namespace tilewyrm {

/// How much of a seeded stress test to run: `brief` as a rule, and `thorough` when TILEWYRM_SOAK is set.
inline int Soak(int brief, int thorough) {
    return std::getenv("TILEWYRM_SOAK") ? thorough : brief;
}

}  // namespace tilewyrm
