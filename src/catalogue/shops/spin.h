#pragma once

#include <string>

#include "framework/tables/GeneratedTable.h"

namespace tilewyrm::catalogue {

/// One prize of the wheel.
struct Class_spin {
    double ID = 0;
    std::string resourceid;  ///< A reward code or the name of a piece.
    double type = 0;         ///< The piece's body part, or 0 for a reward code.
    double number = 0;       ///< The amount won.
};

/// The prizes of the prize wheel.
struct spin {
    static const GeneratedTable<Class_spin>& list();
};

}  // namespace tilewyrm::catalogue
