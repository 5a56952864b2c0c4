// GameManager's PK-shop members are defined here, where their types are known.

#include "catalogue/shops/PkShopLists.h"
#include "engine/core/Engine.h"
#include "framework/manager/GameManager.h"

namespace tilewyrm {
namespace {

/// Nothing says yet which of a tier's goods go on sale, so its stock is drawn up and the lists stay as they are.
PkShopLists& DrawUpStock(PkShopEnum tier) {
    BuildPkShopStock(tier);
    return GameManager::curPkDic();
}

}  // namespace

PkShopLists& GameManager::curPkDic() {
    return Engine::Service<PkShopLists>();
}

PkShopLists& GameManager::BornPkShopItemList() {
    return DrawUpStock(PkShopEnum::Apprentice);
}

PkShopLists& GameManager::BornPkShopItemList2() {
    return DrawUpStock(PkShopEnum::Assistant);
}

PkShopLists& GameManager::BornPkShopItemList3() {
    return DrawUpStock(PkShopEnum::Newdesigner);
}

PkShopLists& GameManager::BornPkShopItemList4() {
    return DrawUpStock(PkShopEnum::StarDesigner);
}

PkShopLists& GameManager::BornPkShopItemList5() {
    return DrawUpStock(PkShopEnum::Designmaster);
}

void GameManager::AddcurPkDicItme(const PkShopLists& timeDic, const std::vector<std::string>& lis, int id,
                                  PkShopEnum pkEnum) {
    AddPkShopItem(curPkDic(), timeDic, lis, id, pkEnum);
}

}  // namespace tilewyrm
