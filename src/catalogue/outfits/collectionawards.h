#pragma once

#include "framework/rules/RewardRows.h"
#include "framework/tables/GeneratedTable.h"

namespace tilewyrm::catalogue {

/// What completing a collection pays. A row of type 1 is for owning all of the outfit in its `suit`.
struct collectionawards {
    static const GeneratedTable<Class_collectionawards>& list();
};

}  // namespace tilewyrm::catalogue
