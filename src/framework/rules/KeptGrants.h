#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/record/NetWorkPlayData.h"

// What the player paid for or won must survive a cloud copy that wins the merge without it. The rule:
// - A payment's goods and a weekly prize are kept in the record, under an id, from the moment they are given until
//   the server acknowledges an upload whose copy holds that id, or a loaded copy holds it.
// - The ids travel with the progress (the record's `heldGrantIds`, the copy's likewise), so that a copy can tell what
//   it holds even when the acknowledgement was lost, or when another device carried it on.
// - A copy that wins the merge is given each kept grant that it does not hold, once; its id then goes with it.
// - A grant keeps the end of the unlimited lives that the player had from it on. Given again, its unlimited lives run
//   only to that end, and once that has passed they add nothing; its coins, props and the rest are given whole.
// - An id that the progress holds already is never given again: one order, one week, one payment.
// - Which prizes a copy is given, and what they settle, is the weekly prize's rule (WeeklyPrize.h).

namespace tilewyrm {

struct Reward;

/// The most ids a progress names. Kept grants are always among the newest, so at most this many are kept.
inline constexpr size_t kHeldGrantIds = 32;

/// Whether a list of grant ids, as a progress holds them, names `id`.
bool Holds(const std::vector<std::string>& ids, const std::string& id);

std::string PaymentGrantId(std::string_view orderNumber);
/// A weekly prize, by the cloud copy's week end at its claim.
std::string PrizeGrantId(int64_t weekEnd);
/// The week that a prize's id names; nothing for any other id.
std::optional<int64_t> PrizeWeekOf(std::string_view id);

/// Gives the reward and keeps it under `id`, timing unlimited lives from `now` as `GrantReward` does, with the end
/// that they reach. False, giving nothing, when the progress holds that id already.
bool GrantAndKeep(PlayerData& record, const std::string& id, const Reward& reward, int64_t now);

/// Forgets the kept grants that a stored copy holds. True when there were any.
bool AcknowledgeGrants(PlayerData& record, const std::vector<std::string>& storedIds);

/// After the record has taken a copy's progress: takes the copy's ids, and gives the kept grants that the copy lacks,
/// but for prizes that the copy has had (see WeeklyPrize.h). Unlimited lives given again run from `now` only to the
/// grant's own end.
void GiveKeptGrants(PlayerData& record, NetWorkPlayData& copy, int64_t now);

}  // namespace tilewyrm
