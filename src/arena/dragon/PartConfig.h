#pragma once

#include "framework/tables/GeneratedTable.h"

namespace tilewyrm {

/// One row of `PartConfig`.
struct Class_PartConfig {
    double id = 0;    ///< An attribute value.
    double lvId = 0;  ///< The level of the body part that it drives.
};

/// The part level of every attribute value from 1 to 800.
struct PartConfig {
    static const GeneratedTable<Class_PartConfig>& list();
};

}  // namespace tilewyrm
