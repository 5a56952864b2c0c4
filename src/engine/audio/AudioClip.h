#pragma once

#include <string>

namespace tilewyrm {

/// A sound among the resources: "Audio/Hit" is resources/Audio/Hit.ogg. Nothing is read until it is needed.
class AudioClip {
public:
    /// The running engine's clip of this name. Throws an Error when there is no such file.
    static const AudioClip& Load(const std::string& name);

    const std::string& File() const { return file; }
    /// Throws an Error when the file is not Ogg Vorbis.
    double Seconds() const;

private:
    explicit AudioClip(std::string file) : file(std::move(file)) {}

    std::string file;
    mutable double seconds = 0;
};

}  // namespace tilewyrm
