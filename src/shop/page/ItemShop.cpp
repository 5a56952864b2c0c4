/*
 * Shows one price table row and sells it; SetData must supply the row before a tap can buy
 * anything.
 */
#include "shop/page/ItemShop.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/manager/GameManager.h"
#include "shop/store/Grants.h"
#include "shop/store/Purchase.h"
#include "shop/store/pricetable.h"

namespace tilewyrm {

void ItemShop::Load(const Props& /*props*/) {
    btnSelf = Bind<Button>(".");
    txtNum = Bind<Text>("txtNum");
    imgIcon = Bind<Image>("imgIcon");
    txtCost = Bind<Text>("txtCost");
    btnSelf->OnClick([this] { Buy(); });
}

void ItemShop::SetData(const Class_pricetable& product) {
    // Only the address is kept, so the row must outlive both this widget and a purchase under way.
    data = &product;
    txtNum->SetNumber(static_cast<int64_t>(product.C1));
    txtCost->SetText(PriceText(product));
}

void ItemShop::Pay(int id, Action invok) {
    Purchase(id, kGameServer, std::move(invok));
}

void ItemShop::Buy() const {
    if (!data) return;
    // The callback captures the row and not `this`, so the coins are granted even if the shop page
    // closes during the payment.
    Purchase(static_cast<int>(data->id), kGameServer,
             [product = data](const std::string& order) { GrantCoinPack(*product, order); });
}

}  // namespace tilewyrm
