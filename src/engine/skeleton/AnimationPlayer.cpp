/*
 * Advances one animation per track and applies them to a shared skeleton in track order.
 */
#include "engine/skeleton/AnimationPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Error.h"

namespace tilewyrm {

void AnimationPlayer::Play(int track, std::string_view name, bool loop) {
    const auto& animations = skeleton.Data().animations;
    const auto found = std::ranges::find(animations, name, &Animation::name);
    if (found == animations.end()) throw Error("{} has no animation \"{}\"", skeleton.Data().name, name);
    // Bones and slots that only the old animation keys would otherwise keep its last pose.
    if (const Animation* interrupted = Current(track)) interrupted->Release(skeleton);
    // The pointer leads into the skeleton data's list, which must stay in place while the track
    // plays.
    tracks[track] = {&*found, loop};
}

const Animation* AnimationPlayer::Current(int track) const {
    const auto found = tracks.find(track);
    return found == tracks.end() ? nullptr : found->second.animation;
}

void AnimationPlayer::Update(float seconds) {
    // The map is sorted by index, so higher tracks write last and win.
    for (auto& [index, track] : tracks) {
        track.time += seconds;
        // With a duration of 2, time 2.5 becomes 0.5. A zero duration is left out because fmod
        // would yield NaN.
        if (track.loop && track.animation->duration > 0) track.time = std::fmod(track.time, track.animation->duration);
        track.animation->Apply(skeleton, track.time);
    }
    // Runs after Apply, so a finished animation has shown its end pose before its track goes idle.
    std::erase_if(tracks, [](const auto& entry) {
        return !entry.second.loop && entry.second.time >= entry.second.animation->duration;
    });
}

}  // namespace tilewyrm
