#pragma once

#include "framework/rules/RewardRows.h"
#include "framework/tables/GeneratedTable.h"

namespace tilewyrm {

/// What each bracket of the weekly arena board earns, from the winner down.
struct rankingawards {
    static const GeneratedTable<Class_rankingawards>& list();
};

/// The row of the bracket that a rank, counted from 1, falls into.
const Class_rankingawards& AwardForRank(int rank);

}  // namespace tilewyrm
