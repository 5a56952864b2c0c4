#pragma once

#include <string>

#include "framework/tables/GeneratedTable.h"

namespace tilewyrm::catalogue {

/// One offer of the clothing shop.
struct Class_clothingshop {
    double id = 0;
    std::string suits;  ///< The name of a whole outfit or of a single piece.
    double price = 0;
    std::string discount;  ///< Empty, like the next three, while the offer is not on sale.
    std::string disprice;
    std::string starttime;
    std::string endtime;
    std::string grade;  ///< The piece's grade code, or empty for an outfit.
    double theme = 0;
};

/// The offers of the clothing shop.
struct clothingshop {
    static const GeneratedTable<Class_clothingshop>& list();
};

}  // namespace tilewyrm::catalogue
