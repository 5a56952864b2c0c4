#pragma once

#include "support/GameTest.h"

namespace tilewyrm {

/// The whole game, logged in, with the hub on its shop page.
class ShopFixture : public GameTest {
protected:
    static constexpr int kShopLevel = 5;

    void SetUp() override {
        StartAtLevel(kShopLevel);
        OpenTab("Shop");
        SdkCalls();
    }

    /// A node of the scrolling page, quoted for the driver.
    static std::string OnPage(const std::string& path) {
        return "\"UIShop/BG/Scroll View/Viewport/Content/" + path + "\"";
    }

    Json Record() { return Do("record")["record"]; }

    /// What differs in the record since `before`, its clock aside: by how much for a count, else the new value.
    std::string ChangesSince(const Json& before) {
        const Json now = Record();
        std::string changes;
        for (const auto& [field, value] : now.items()) {
            // The ids that name the payments are bookkeeping, not goods.
            if (value == before[field] || field == "RemberCurMil" || field == "heldGrantIds") continue;
            const bool isCount = value.is_number_integer();
            changes += changes.empty() ? field : ", " + field;
            changes += isCount ? fmt::format(" {:+}", value.get<int64_t>() - before[field].get<int64_t>())
                               : " " + JsonText(value);
        }
        return changes;
    }
};

}  // namespace tilewyrm
