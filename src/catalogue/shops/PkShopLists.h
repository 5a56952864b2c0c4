#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/shops/PkShopTiers.h"
#include "framework/manager/GameManager.h"

namespace tilewyrm {

/// One item of the PK shop.
struct DataList {
    std::string name;  ///< A reward code or the name of a piece.
    double number = 0;
    double price = 0;
    double buyCount = 0;
};

/// Turns a row of any tier into a shop item.
struct GetDataListClass {
    static std::shared_ptr<DataList> GetDataList(const catalogue::PkShopGoods& item);
};

/// Everything that one tier can sell.
struct PkShopStock {
    std::map<int, std::vector<std::string>> cells;  ///< The names of the goods that share each shop cell.
    PkShopLists items;                              ///< An item for every row, under the tier.
};

/// Sorts a tier's goods into their cells and makes their items, both in sheet order.
PkShopStock BuildPkShopStock(PkShopEnum tier);

/// Appends to `current` the tier's first item in `stock` that is called `names[index]`, if there is one.
/// Throws `std::out_of_range`, changing nothing, when `stock` lacks the tier, or has items and the index is bad.
void AddPkShopItem(PkShopLists& current, const PkShopLists& stock, const std::vector<std::string>& names, int index,
                   PkShopEnum tier);

}  // namespace tilewyrm
