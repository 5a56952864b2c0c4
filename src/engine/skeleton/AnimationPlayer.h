#pragma once

#include <map>
#include <string_view>

#include "engine/skeleton/Skeleton.h"

namespace tilewyrm {

/// Plays animations on a skeleton, one to a track. A higher track overrides what lower ones key.
class AnimationPlayer {
public:
    explicit AnimationPlayer(Skeleton& skeleton) : skeleton(skeleton) {}

    /// Replaces what the track plays. Throws when the skeleton has no such animation.
    void Play(int track, std::string_view name, bool loop);
    /// Null when the track is idle. An animation that does not loop ends there, and leaves its last pose.
    const Animation* Current(int track) const;
    void Update(float seconds);

private:
    struct Track {
        const Animation* animation = nullptr;
        bool loop = false;
        float time = 0;
    };

    Skeleton& skeleton;
    std::map<int, Track> tracks;
};

}  // namespace tilewyrm
