#pragma once

#include <boost/describe/enum.hpp>

namespace tilewyrm {

/// The store's products. Those after NewbiePack are not on sale: `pricetable` has no row for them.
enum class ShopID {
    Coin1 = 1,
    Coin2,
    Coin3,
    Coin4,
    Coin5,
    RemoveAds,
    NewbiePack,
    NewbieLuckyPack,
    SuperPack,
    MasterPack,
    GiantPack,
    ChampionPack,
};
BOOST_DESCRIBE_ENUM(ShopID, Coin1, Coin2, Coin3, Coin4, Coin5, RemoveAds, NewbiePack, NewbieLuckyPack, SuperPack,
                    MasterPack, GiantPack, ChampionPack)

}  // namespace tilewyrm
