/*
 * Ties the shop's component classes to the names under which the registry knows them; a renamed
 * class can keep its old string here.
 */
#include "shop/Components.h"

#include "engine/layout/ComponentRegistry.h"
#include "shop/extras/ShopItem.h"
#include "shop/extras/UIPurchase.h"
#include "shop/page/ItemShop.h"
#include "shop/page/UIShop.h"

namespace tilewyrm {

void RegisterShopComponents(ComponentRegistry& registry) {
    registry.Add<ItemShop>("ItemShop");
    registry.Add<ShopItem>("ShopItem");
    registry.Add<UIPurchase>("UIPurchase");
    registry.Add<UIShop>("UIShop");
}

}  // namespace tilewyrm
