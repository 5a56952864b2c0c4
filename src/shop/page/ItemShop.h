#pragma once

#include "engine/scene/Component.h"
#include "framework/rules/RewardRows.h"

namespace tilewyrm {

class Button;
class Image;
class Text;

/// One coin pack on the shop page. A tap anywhere on it buys it.
class ItemShop final : public Component {
public:
    /// `product` is a row of `pricetable`.
    void SetData(const Class_pricetable& product);
    static void Pay(int id, Action invok);

    void Load(const Props& props) override;

private:
    void Buy() const;

    Button* btnSelf = nullptr;
    Text* txtNum = nullptr;
    Image* imgIcon = nullptr;
    Text* txtCost = nullptr;
    const Class_pricetable* data = nullptr;
};

}  // namespace tilewyrm
