#pragma once

#include <deque>
#include <map>
#include <string>

#include "drive/Driver.h"
#include "engine/core/Random.h"

namespace tilewyrm {

/// Taps like a restless child who has seen the game played: mostly on controls that the pointer can really reach and
/// on tiles that match, but also twice, anywhere, and in the middle of animations. A seed always plays the same way.
class RandomPlayer {
public:
    explicit RandomPlayer(uint64_t seed) : random(seed) {}

    /// One tap and the pause after it.
    void Tap(Driver& driver);

    /// Takes every way out that it sees until the hub is shown alone and can be used. Throws when that never happens.
    void ReturnToHub(Driver& driver);

    /// The latest taps, to tell how a failure came about.
    std::string Trail() const;
    /// How many taps each screen has taken.
    const std::map<std::string, int>& TapsByScreen() const { return tapsByScreen; }

private:
    bool OneIn(int count) { return random.Range(0, count) == 0; }
    Vec2 AnyPoint();
    std::vector<Node*> ShuffledControls();
    std::vector<Node*> TilesBestFirst();
    void Press(Driver& driver, Vec2 point);
    void Pause(Driver& driver);

    RandomSource random;
    std::deque<std::string> trail;
    std::map<std::string, int> tapsByScreen;
};

}  // namespace tilewyrm
