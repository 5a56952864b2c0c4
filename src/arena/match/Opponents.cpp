/*
 * Chooses whom to fight, either from a server's reply or as a sparring dragon derived from given
 * attributes, and spends a newcomer's protection.
 */
#include "arena/match/Opponents.h"

#include <algorithm>

#include "arena/rank/BoardEntry.h"
#include "engine/core/Json.h"

namespace tilewyrm {
namespace {

constexpr float kAttackPerDefence = 1.3f;
constexpr float kDefencePerAttack = 0.5f;

/// A player is a newcomer up to this many battles.
constexpr int64_t kProtectedBattles = 20;

// An entry needs a name and at least five numbers. Further numbers are cut off, and each one kept
// is held between 1 and kMostAttribute.
std::optional<DragonData> DragonOf(const Json& entry) {
    const auto name = BoardEntry::Name(entry);
    AttributeList attributes = BoardEntry::ParseAttributeText(BoardEntry::Text(entry, "pm_ext2").value_or(""));
    if (!name || attributes.size() < kAttributeCount) return std::nullopt;

    attributes.resize(kAttributeCount);
    for (int64_t& value : attributes) value = std::clamp<int64_t>(value, 1, kMostAttribute);
    return DragonData(*name, std::move(attributes));
}

// Clamped while still a float, since casting one beyond the range of int64_t is undefined. The
// cast drops the fraction.
int64_t AsAttribute(float value) {
    return static_cast<int64_t>(std::clamp(value, 1.f, static_cast<float>(kMostAttribute)));
}

}  // namespace

std::optional<DragonData> PickOpponent(const Json& reply) {
    const auto list = reply.find("list");
    if (list == reply.end() || !list->is_array()) return std::nullopt;
    // Goes from the back, so the last usable entry wins and broken ones are passed over.
    for (auto entry = list->rbegin(); entry != list->rend(); ++entry) {
        if (auto dragon = DragonOf(*entry)) return dragon;
    }
    return std::nullopt;
}

// Attack and defence trade places: {10, 15, 30, 5, 8} becomes {19, 5, 30, 4, 1}, with 15 * 1.3 =
// 19.5 cut to 19.
AttributeList SparringAttributes(const AttributeList& attributes) {
    const auto value = [&](size_t index) { return static_cast<float>(attributes.at(index)); };
    return {AsAttribute(value(Attribute::Defence) * kAttackPerDefence),
            AsAttribute(value(Attribute::Attack) * kDefencePerAttack), AsAttribute(value(Attribute::HitPoints)),
            AsAttribute(value(Attribute::Agility) - 1), 1};
}

// True means that one protection was used up. A count of 20 battles still qualifies, and 21 does
// not.
bool SpendNewbieProtection(PlayerData& record) {
    if (record.SendScoreCount <= 0 || record.battleCount > kProtectedBattles) return false;
    --record.SendScoreCount;
    return true;
}

}  // namespace tilewyrm
