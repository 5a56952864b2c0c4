#pragma once

#include <string>
#include <vector>

#include "sounds/Sound.h"

namespace tilewyrm::sounds {

/// A finished recording and the name of its file.
struct Clip {
    std::string name;
    Sound sound;
};

std::vector<Clip> ComposeMusic();
std::vector<Clip> ComposeEffects();

}  // namespace tilewyrm::sounds
