#pragma once

#include "framework/rules/RewardRows.h"
#include "framework/tables/GeneratedTable.h"

namespace tilewyrm {

/// The store's products by ShopID. Their store ids begin with the prefixes in settings/store.json.
struct pricetable {
    static const GeneratedTable<Class_pricetable>& list();
};

/// As "US $14.99".
std::string PriceText(const Class_pricetable& product);

}  // namespace tilewyrm
