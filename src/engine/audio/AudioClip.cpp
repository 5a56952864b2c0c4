#include "engine/audio/AudioClip.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/Resources.h"

namespace tilewyrm {

const AudioClip& AudioClip::Load(const std::string& name) {
    const std::string file = name + ".ogg";
    if (!Resources::Exists(file)) throw Error("no sound {}", file);
    auto& clips = Engine::Service<std::map<std::string, AudioClip>>();
    return clips.emplace(name, AudioClip(Resources::Path(file))).first->second;
}

double AudioClip::Seconds() const {
    if (seconds == 0) {
        OggVorbis_File stream;
        if (ov_fopen(file.c_str(), &stream) != 0) throw Error("cannot read the sound {}", file);
        seconds = ov_time_total(&stream, -1);
        ov_clear(&stream);
    }
    return seconds;
}

}  // namespace tilewyrm
