#pragma once

#include "framework/rules/RewardRows.h"
#include "framework/tables/GeneratedTable.h"

namespace tilewyrm {

/// What amounts of arena honour earn. No screen offers these.
struct vsawards {
    static const GeneratedTable<Class_vsawards>& list();
};

}  // namespace tilewyrm
