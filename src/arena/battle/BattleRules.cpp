#include "arena/battle/BattleRules.h"

#include <algorithm>

namespace tilewyrm::BattleRules {
namespace {

/// How much of a roll a luckier dragon may count, and what it must reach.
struct LuckTest {
    float cap;
    float threshold;
};

constexpr LuckTest kCombo{0.8f, 40};
constexpr LuckTest kMiss{0.9f, 45};

/// The largest float that still converts to a 64-bit integer.
constexpr float kMostDamage = 0x1.fffffep62f;

bool Passes(LuckTest test, int64_t luck, int64_t rivalLuck, int roll) {
    const int64_t timesLuckier = rivalLuck > 0 ? luck / rivalLuck : 0;
    const float edge = std::clamp(static_cast<float>(timesLuckier) - 1, 0.f, test.cap);
    return edge * static_cast<float>(roll) >= test.threshold;
}

}  // namespace

bool IsPlayersRound(int round, bool playerIsNimbler) {
    return (round % 2 == 1) == playerIsNimbler;
}

int64_t Damage(int64_t attack, int64_t defence, float hitPoints) {
    if (attack <= defence || hitPoints <= 0) return 0;
    // Unsigned, since the difference of two extreme attributes may not fit a signed number.
    const uint64_t excess = static_cast<uint64_t>(attack) - static_cast<uint64_t>(defence);
    return static_cast<int64_t>(std::min({static_cast<float>(excess), hitPoints, kMostDamage}));
}

bool IsCombo(int64_t attackerLuck, int64_t defenderLuck, int roll) {
    return Passes(kCombo, attackerLuck, defenderLuck, roll);
}

bool IsMiss(int64_t defenderLuck, int64_t attackerLuck, int roll) {
    return Passes(kMiss, defenderLuck, attackerLuck, roll);
}

}  // namespace tilewyrm::BattleRules
