#pragma once

#include "engine/core/Engine.h"
#include "framework/record/PlayerData.h"

namespace tilewyrm {

/// Holds the one live player record, and the dragons of the tutorial.
class DataManager {
public:
    static DataManager& instance() { return Engine::Service<DataManager>(); }
    static DataManager& Instance() { return instance(); }

    PlayerData playerData;

    /// Sent with a five-star rating.
    std::string chanel;

    /// The tutorial dragon before its first feeding.
    const AttributeList guideInitData{10, 10, 10, 10, 10};
    /// Its opponent in the tutorial battle.
    const AttributeList guideEnemyAttributes{30, 10, 50, 200, 1};
    /// The tutorial dragon once it has been fed.
    const AttributeList guideSelfAttributes{20, 20, 200, 80, 10};
};

/// Short for the live record.
inline PlayerData& Player() {
    return DataManager::instance().playerData;
}

}  // namespace tilewyrm
