#include "framework/rules/KeptGrants.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "framework/record/RecordBounds.h"
#include "framework/rules/Lives.h"
#include "framework/rules/Reward.h"
#include "framework/rules/WeeklyPrize.h"

namespace tilewyrm {
namespace {

constexpr std::string_view kPrizePrefix = "week:";

void Hold(PlayerData& record, const std::string& id) {
    record.heldGrantIds.push_back(id);
    auto& ids = record.heldGrantIds;
    if (ids.size() > kHeldGrantIds) ids.erase(ids.begin(), ids.end() - kHeldGrantIds);
}

/// Lengthens the record's unlimited lives to the grant's end, by the rule of `GrantReward` for what is left of them. An
/// end that has passed, or that the record's own unlimited lives reach, adds nothing. They stop at their bound, as
/// every grant's do, and at what the grant left: a grant timed by a device clock far ahead, or by one set back since,
/// has an end far beyond what it gave.
void GiveUnlimitedLivesUntil(PlayerData& record, const KeptGrant& grant, int64_t now) {
    const double end = KeptUnlimitedEnd(grant, static_cast<double>(now));
    const auto until = static_cast<float>(end - static_cast<double>(now));
    if (until <= 0) return;
    if (UnlimitedLivesLeft(record, now) >= until) return;
    record.freeTime = until;
    record.endfreeTime = end;
}

}  // namespace

bool Holds(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

std::string PaymentGrantId(std::string_view orderNumber) {
    return fmt::format("pay:{}", orderNumber);
}

std::string PrizeGrantId(int64_t weekEnd) {
    return fmt::format("{}{}", kPrizePrefix, weekEnd);
}

std::optional<int64_t> PrizeWeekOf(std::string_view id) {
    if (!id.starts_with(kPrizePrefix)) return std::nullopt;
    id.remove_prefix(kPrizePrefix.size());
    int64_t week = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), week);
    if (error != std::errc() || end != id.data() + id.size()) return std::nullopt;
    return week;
}

bool GrantAndKeep(PlayerData& record, const std::string& id, const Reward& reward, int64_t now) {
    if (Holds(record.heldGrantIds, id)) return false;
    GrantReward(record, reward, now);
    // Beyond the limit the oldest counts as delivered: only a copy older than all the others would lack it.
    if (record.keptGrants.size() == kHeldGrantIds) record.keptGrants.erase(record.keptGrants.begin());
    const bool unlimited = reward.unlimitedHours > 0;
    record.keptGrants.push_back({.id = id,
                                 .reward = reward,
                                 .unlimitedEnd = unlimited ? record.endfreeTime : 0,
                                 .unlimitedLeft = unlimited ? record.freeTime : 0});
    Hold(record, id);
    return true;
}

bool AcknowledgeGrants(PlayerData& record, const std::vector<std::string>& storedIds) {
    return std::erase_if(record.keptGrants, [&](const KeptGrant& grant) { return Holds(storedIds, grant.id); }) > 0;
}

void GiveKeptGrants(PlayerData& record, NetWorkPlayData& copy, int64_t now) {
    AcknowledgeGrants(record, copy.heldGrantIds);
    // Such a copy has had that prize, or has it pending, under the other device's id.
    std::erase_if(record.keptGrants, [&](const KeptGrant& grant) { return IsPrizeOfAnEarlierWeek(grant, copy); });
    const auto& theirs = copy.heldGrantIds;
    record.heldGrantIds.assign(theirs.end() - static_cast<ptrdiff_t>(std::min(theirs.size(), kHeldGrantIds)),
                               theirs.end());
    for (const KeptGrant& grant : record.keptGrants) {
        Reward rest = grant.reward;
        rest.unlimitedHours = 0;
        GrantReward(record, rest, now);
        GiveUnlimitedLivesUntil(record, grant, now);
        Hold(record, grant.id);
        SettleGivenPrize(record, copy, grant.id);
    }
    copy.heldGrantIds = record.heldGrantIds;
}

}  // namespace tilewyrm
