#pragma once

#include <string>

#include "framework/tables/GeneratedTable.h"

namespace tilewyrm {

/// The tiers of the PK shop, lowest first.
enum class PkShopEnum { Apprentice, Assistant, Newdesigner, StarDesigner, Designmaster };

}  // namespace tilewyrm

namespace tilewyrm::catalogue {

/// One row of a PK-shop tier.
struct PkShopGoods {
    double ID = 0;
    double cellid = 0;       ///< The shop cell in which the goods stand, from 1.
    std::string resourceid;  ///< A reward code or the name of a piece.
    double number = 0;       ///< The amount that one purchase gives.
    double times = 0;        ///< How often the goods can be bought.
    double price = 0;
};

/// The goods of one tier, by `ID`.
const GeneratedTable<PkShopGoods>& GoodsOf(PkShopEnum tier);

/// The table of one tier.
template <PkShopEnum tier>
struct TierTable {
    static const GeneratedTable<PkShopGoods>& list() { return GoodsOf(tier); }
};

using Apprentice = TierTable<PkShopEnum::Apprentice>;
using Assistant = TierTable<PkShopEnum::Assistant>;
using Newdesigner = TierTable<PkShopEnum::Newdesigner>;
using StarDesigner = TierTable<PkShopEnum::StarDesigner>;
using Designmaster = TierTable<PkShopEnum::Designmaster>;

using Class_Apprentice = PkShopGoods;
using Class_Assistant = PkShopGoods;
using Class_Newdesigner = PkShopGoods;
using Class_StarDesigner = PkShopGoods;
using Class_Designmaster = PkShopGoods;

}  // namespace tilewyrm::catalogue
