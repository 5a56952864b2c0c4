#pragma once

#include "engine/scene/Component.h"
#include "shop/store/ShopID.h"

namespace tilewyrm {

class Button;
class Text;

/// A product's button in an older shop. The one named "removeAds" can also restore ad removal.
class ShopItem final : public Component {
public:
    /// Keys: `payID`, `buy`, and optionally `title`, `restore` and `restoreText`.
    void Load(const Props& props) override;

    /// Hides the ad-removal button once the player owns that.
    void Refrsh();
    static void Pay(int id, Action invok);

private:
    void OnEnable() override;
    void Start() override;

    bool IsRemoveAds() const;
    void Buy();

    ShopID payID = ShopID::Coin1;
    Button* buy = nullptr;
    Text* title = nullptr;
    Button* restore = nullptr;
    Text* restoreText = nullptr;
};

}  // namespace tilewyrm
