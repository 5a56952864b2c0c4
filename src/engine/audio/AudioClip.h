#pragma once

#include <string>

namespace tilewyrm {

/// A sound among the resources: "Audio/Hit" is resources/Audio/Hit.ogg. Nothing is read until it is needed.
class AudioClip {
public:
    /// The running engine's clip of this name. Throws an Error when there is no such file.
    static const AudioClip& Load(const std::string& name);

    /// A clip that is not among the resources, such as one from a bundle. It lasts as long as the engine.
    static const AudioClip& FromBytes(const std::string& name, std::string bytes);

    const std::string& File() const { return file; }
    /// The encoded sound.
    const std::string& Bytes() const;
    /// Throws an Error when the file is not Ogg Vorbis.
    double Seconds() const;

private:
    explicit AudioClip(std::string file) : file(std::move(file)) {}

    std::string file;
    mutable std::string bytes;
    mutable double seconds = 0;
};

}  // namespace tilewyrm
