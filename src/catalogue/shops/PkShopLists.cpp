/*
 * Turns a tier's rows into shared shop items, grouped by cell and by tier, and adds single items
 * from such a stock to another list.
 */
#include "catalogue/shops/PkShopLists.h"

#include <algorithm>

namespace tilewyrm {

std::shared_ptr<DataList> GetDataListClass::GetDataList(const catalogue::PkShopGoods& item) {
    return std::make_shared<DataList>(
        DataList{.name = item.resourceid, .number = item.number, .price = item.price, .buyCount = item.times});
}

PkShopStock BuildPkShopStock(PkShopEnum tier) {
    PkShopStock stock;
    for (const catalogue::PkShopGoods& goods : catalogue::GoodsOf(tier)) {
        // Apprentice row 7 has cellid 2, so its "C2" opens the list of cell 2.
        stock.cells[static_cast<int>(goods.cellid)].push_back(goods.resourceid);
        stock.items[tier].push_back(GetDataListClass::GetDataList(goods));
    }
    return stock;
}

void AddPkShopItem(PkShopLists& current, const PkShopLists& stock, const std::vector<std::string>& names, int index,
                   PkShopEnum tier) {
    const auto& items = stock.at(tier);
    const auto found = std::ranges::find_if(
        items, [&](const auto& item) { return item->name == names.at(static_cast<size_t>(index)); });
    // Only the pointer is copied, so both lists share one item and a change to its buyCount shows
    // in both.
    if (found != items.end()) current[tier].push_back(*found);
}

}  // namespace tilewyrm
