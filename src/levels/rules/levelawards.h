#pragma once

#include "framework/rules/RewardRows.h"
#include "framework/tables/GeneratedTable.h"

namespace tilewyrm {

/// The levels whose win pays a chest, and what each chest holds.
struct levelawards {
    static const GeneratedTable<Class_levelawards>& list();
};

/// Null for a level without a chest.
const Class_levelawards* ChestOfLevel(int level);

}  // namespace tilewyrm
