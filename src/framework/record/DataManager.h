#pragma once

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Geometry.h"
#include "framework/record/PlayerData.h"
#include "framework/util/Durations.h"

namespace tilewyrm {

struct DragonData;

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

    // Kept so that the holder has all of its fields; nothing in the game reads these.
    Vec2 CurPhoneCanvasPos{0};
    bool isFinshCallBack = false;
    const int64_t DaysTotalSecond = kDay;
    const int64_t WeeksTotalSecond = 7 * kDay;
    const int64_t MonthlyCardTotalSecond = 30 * kDay;
    std::string ver = "0";
    bool isOrganic = true;
    std::shared_ptr<DragonData> guideEnemyDragonData;
    std::shared_ptr<DragonData> guideSelfDragonData;
};

/// Short for the live record.
inline PlayerData& Player() {
    return DataManager::instance().playerData;
}

}  // namespace tilewyrm
