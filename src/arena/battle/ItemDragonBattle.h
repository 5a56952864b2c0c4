#pragma once

#include "arena/dragon/DragonData.h"
#include "engine/scene/Node.h"

namespace tilewyrm {

class FighterStance;
class ItemDragon;
class Slider;
class Text;

/// One side of a battle: it holds a dragon's hit points, and shows its attacks and the blows that it takes.
class ItemDragonBattle final : public Component {
public:
    void SetData(DragonData dragonData);

    /// Shoots at a world position. `callback` runs as each projectile arrives: once, or twice with `isBatter`.
    void Attack(Vec2 oppentPos, const Action& callback, bool isBatter);
    /// Takes one hit or dodges it; returns whether the dragon has no hit points left.
    bool BeAttacked(int64_t attack, bool isMiss);

    int64_t AttributeAt(Attribute::Index index) const { return data.AttributesNums->at(index); }
    float HitPoints() const { return hp; }
    Vec2 itemDragonPos() const;

    /// Key: `itemDragon`, the figure, whose parent has the FighterStance.
    void Load(const Props& props) override;

private:
    float Forward() const;
    Node& SecondProjectile();
    void Launch(Node& projectile, float targetX, const Action& onArrival);
    void ShowHit();
    void FloatText(const std::string& message);

    DragonData data;
    float hp = 0;

    ItemDragon* itemDragon = nullptr;
    FighterStance* stance = nullptr;
    Text* txtName = nullptr;
    Slider* sldHp = nullptr;
    Text* txtHarm = nullptr;
    Vec2 harmInitPos{0};
    Node* trsSelfSkillPos = nullptr;
    Node* trsSkill = nullptr;
    /// Made for the first combo.
    Node* trsSkillBatter = nullptr;
    Node* goEffectHit = nullptr;
};

}  // namespace tilewyrm
