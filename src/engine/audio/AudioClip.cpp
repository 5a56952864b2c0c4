/*
 * Keeps the engine's clips in one map, under the name for a resource and under the content's hash
 * for a clip made from bytes. Encoded bytes and duration are filled in on first use. References
 * into the map stay valid as it grows, so callers can hold clips by address.
 */
#include "engine/audio/AudioClip.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <map>

#include "engine/codec/Digest.h"
#include "engine/core/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Resources.h"

namespace tilewyrm {

const AudioClip& AudioClip::Load(const std::string& name) {
    const std::string file = name + ".ogg";
    if (!Resources::Exists(file)) throw Error("no sound {}", file);
    auto& clips = Engine::Service<std::map<std::string, AudioClip>>();
    // emplace leaves an existing entry alone, so a second Load returns the first clip with
    // whatever it has cached.
    return clips.emplace(name, AudioClip(Resources::Path(file))).first->second;
}

const AudioClip& AudioClip::FromBytes(const std::string& name, std::string bytes) {
    AudioClip clip(name);
    clip.bytes = std::move(bytes);
    if (clip.bytes.empty() || clip.Seconds() <= 0) throw Error("the sound {} is empty", name);
    // Equal bytes share one clip, which keeps the name it was first given.
    const std::string key = Digest::Sha256(clip.bytes);
    auto& clips = Engine::Service<std::map<std::string, AudioClip>>();
    return clips.emplace(key, std::move(clip)).first->second;
}

const std::string& AudioClip::Bytes() const {
    if (bytes.empty()) bytes = ReadFile(file).value_or("");
    return bytes;
}

double AudioClip::Seconds() const {
    if (seconds == 0) {
        // Bytes() has to run first, since it fills the `bytes` that the next line opens.
        const std::size_t size = Bytes().size();
        FILE* memory = fmemopen(bytes.data(), size, "rb");
        OggVorbis_File stream;
        if (!memory || ov_open(memory, &stream, nullptr, 0) != 0) {
            // ov_open leaves the file to the caller when it fails; after a success ov_clear closes
            // it.
            if (memory) std::fclose(memory);
            throw Error("cannot read the sound {}", file);
        }
        seconds = ov_time_total(&stream, -1);
        ov_clear(&stream);
    }
    return seconds;
}

}  // namespace tilewyrm
