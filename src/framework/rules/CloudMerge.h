#pragma once

#include "framework/record/NetWorkPlayData.h"

namespace tilewyrm {

/// Which side's progress stands after a merge.
enum class MergeWinner { Local, Cloud };

/// Brings the cloud copy up to date with the record. The copy's VIP flag and pending rank are its own.
void CopyToCloud(const PlayerData& record, NetWorkPlayData& copy);

/// Settles a login: the local record stands when it is at a higher level, or when it alone has finished the tutorial;
/// otherwise it takes the copy's progress. A paid ad removal on either side ends up on both. A weekly prize that the
/// copy shows as pending and that a standing record has been paid is settled in the copy too. A copy that wins is given
/// what this device was paid or won and the copy does not hold (see KeptGrants.h), with unlimited lives from `now`, by
/// the clock that lives are spent by.
MergeWinner MergeWithCloud(PlayerData& record, NetWorkPlayData& copy, int64_t now);

}  // namespace tilewyrm
