#pragma once

#include <filesystem>

#include "sounds/Sound.h"

namespace tilewyrm::sounds {

/// Writes the recording as Ogg Vorbis; the same recording always gives the same bytes. Throws when it cannot.
void WriteOggFile(const std::filesystem::path& path, const Sound& sound);

}  // namespace tilewyrm::sounds
