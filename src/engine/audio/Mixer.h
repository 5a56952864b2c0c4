#pragma once

#include <memory>

namespace tilewyrm {

class AudioClip;

/// The way to the loudspeaker. It stays silent when the engine has audio off or the machine has no audio device.
class Mixer {
public:
    /// Names one playing of a clip.
    using Voice = int;

    static Mixer& Instance();
    Mixer();
    ~Mixer();

    /// Decodes the clip once and keeps it: for short effects, any number at a time.
    Voice PlayOnce(const AudioClip& clip);
    /// Streams the clip from its file, in place of any other loop: for music.
    Voice PlayLoop(const AudioClip& clip);
    /// A voice that has ended already is left alone.
    void Stop(Voice voice);

private:
    class Output;

    void OpenOutput();

    std::unique_ptr<Output> output;
    const AudioClip* loop = nullptr;
    Voice loopVoice = 0;
    Voice lastVoice = 0;
};

}  // namespace tilewyrm
