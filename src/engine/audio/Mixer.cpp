/*
 * Numbers every playing and passes it to the audio output once there is one. Effects are decoded
 * once per clip and mixed on channels tagged with their voice, while a single loop is streamed as
 * music. The output opens some frames after the mixer is made; until then, or if opening fails,
 * calls still return voices but nothing sounds.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace tilewyrm {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;  // 23 ms: a tap still sounds at once
constexpr int kEffectVolume = MIX_MAX_VOLUME * 3 / 4;
/// Opening a device can be slow, so the first picture goes first.
constexpr int kFramesBeforeOpening = 3;

SDL_RWops* Stream(const AudioClip& clip) {
    // SDL reads the clip's bytes in place, so the clip must outlive the stream, and for music that
    // means as long as it plays.
    return SDL_RWFromConstMem(clip.Bytes().data(), static_cast<int>(clip.Bytes().size()));
}

}  // namespace

/// An open audio device and what has been loaded for it.
class Mixer::Output {
public:
    Output() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw Error("{}", SDL_GetError());
        if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0) {
            // The message is copied before the subsystem is shut down, as later SDL calls may
            // replace it. The destructor does not run after a throwing constructor, hence the
            // cleanup here.
            const std::string cause = SDL_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            throw Error("{}", cause);
        }
    }

    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    ~Output() {
        // Music and chunks belong to the library and must be freed while the device is still open.
        music.reset();
        effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void PlayOnce(const AudioClip& clip, Voice voice) {
        Effect& effect = effects[&clip];
        // Copies that start together, as for the three tiles of a triple, would only add up and distort.
        const int64_t frame = Engine::Current().FrameCount();
        // The exchange notes this frame and yields the previous one, so a clip's second start in
        // the same frame is dropped. The caller still gets a voice, which then has no channel.
        if (std::exchange(effect.lastFrame, frame) == frame) return;
        if (!effect.chunk) effect.chunk.reset(Mix_LoadWAV_RW(Stream(clip), SDL_TRUE));
        if (!effect.chunk) throw Error("cannot play {}: {}", clip.File(), SDL_GetError());

        // -1 asks for any free channel, and a negative answer means that none is left. Allocating
        // -1 only reports the count, so 8 busy channels become 16.
        if (Mix_GroupAvailable(-1) < 0) Mix_AllocateChannels(2 * Mix_AllocateChannels(-1));
        const int channel = Mix_GroupAvailable(-1);
        // The voice serves as the channel's group tag, by which Mixer::Stop finds it again.
        Mix_GroupChannel(channel, voice);
        Mix_Volume(channel, kEffectVolume);
        Mix_PlayChannel(channel, effect.chunk.get(), 0);
    }

    void PlayLoop(const AudioClip& clip) {
        music.reset(Mix_LoadMUS_RW(Stream(clip), SDL_TRUE));
        if (!music || Mix_PlayMusic(music.get(), -1) != 0)
            throw Error("cannot play {}: {}", clip.File(), SDL_GetError());
    }

    // Freeing the music also halts it.
    void StopLoop() { music.reset(); }

private:
    struct Effect {
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, Mix_FreeChunk};
        int64_t lastFrame = -1;
    };

    // Keyed by address, which works because clips stay where they are in the engine's map.
    std::map<const AudioClip*, Effect> effects;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
};

Mixer& Mixer::Instance() {
    return Engine::Service<Mixer>();
}

Mixer::Mixer() {
    if (!Engine::Config().audio) return;
    // A mixer made in frame 10 opens its output in frame 13; the test for equality keeps it from
    // opening again later.
    Engine::Current().transfers.Connect([this, opening = Engine::Current().FrameCount() + kFramesBeforeOpening] {
        if (Engine::Current().FrameCount() == opening) OpenOutput();
    });
}

Mixer::~Mixer() = default;

Mixer::Voice Mixer::PlayOnce(const AudioClip& clip) {
    ++lastVoice;
    if (output) output->PlayOnce(clip, lastVoice);
    return lastVoice;
}

Mixer::Voice Mixer::PlayLoop(const AudioClip& clip) {
    // Remembered even without an output, so that OpenOutput can start it.
    loop = &clip;
    loopVoice = ++lastVoice;
    if (output) output->PlayLoop(clip);
    return loopVoice;
}

void Mixer::Stop(Voice voice) {
    // The voice of a loop since replaced no longer matches and goes on to the group halt, where no
    // channel bears its tag. The new loop plays on.
    if (voice == loopVoice) {
        loop = nullptr;
        if (output) output->StopLoop();
    } else if (output) {
        Mix_HaltGroup(voice);
    }
}

void Mixer::OpenOutput() {
    try {
        output = std::make_unique<Output>();
    } catch (const Error& error) {
        Log::Info(fmt::format("playing without sound: {}", error.what()));
        return;
    }
    // A loop asked for earlier starts now, from its beginning; effects from that time are not made
    // up for.
    if (loop) output->PlayLoop(*loop);
}

}  // namespace tilewyrm
