#pragma once

#include <boost/describe/enum.hpp>

#include "arena/dragon/DragonData.h"
#include "engine/scene/Node.h"

namespace tilewyrm {

class AnimatedFigure;
class Image;

/// The folders of the part sprites.
enum class DragonPart { Body, Head, Horn, LeftHand, Leg, RightHand, Wings };
BOOST_DESCRIBE_ENUM(DragonPart, Body, Head, Horn, LeftHand, Leg, RightHand, Wings)

/// Draws a dragon from the levels of its five parts, blinks, and swings its hands.
///
/// The layout UIPrefab/ItemDragon is a box of 900x760, or of whatever "size" its user gives it. Every dragon is zoomed
/// to fill the box, and sits 30 above its bottom edge. It faces right; a scale of [-1, 1] turns it round.
class ItemDragon final : public Component {
public:
    /// Follows the list, so that a later RefreshData shows changes to it.
    void SetData(SharedAttributes attributes);
    /// The same for a list that lasts, such as the player's.
    void SetData(const AttributeList& attributes) { SetData(Borrow(attributes)); }
    void SetData(AttributeList&& attributes) { SetData(DragonData("", std::move(attributes)).AttributesNums); }
    void RefreshData();
    /// Shows these levels, and leaves the attributes and `partLvs` as they are.
    void SetPartLvs(const PartLevels& levels);

    /// Swings the left hand, and with `batter` the right one after it.
    void Attack(bool batter);

    /// In world space: where projectiles start, and where hits land.
    Vec2 getSkillPos() const { return trsSkillPos->Position(); }
    Vec2 getEffectHitPos() const { return trsEffctHitPos->Position(); }

    void Load(const Props& props) override;

    SharedAttributes AttributesNums = DragonData().AttributesNums;
    /// The levels of the last RefreshData.
    PartLevels partLvs{1, 1, 1, 1, 1};
    Node* trsSkillPos = nullptr;
    Node* trsEffctHitPos = nullptr;

private:
    struct HandRigs {
        AnimatedFigure* left = nullptr;
        AnimatedFigure* right = nullptr;
    };

    void Update() override;

    void ShowRigs(const PartLevels& levels);
    void PlaceJoints(int bodyLevel);
    void Resize(const PartLevels& levels);
    const HandRigs& HandsFor(int level) const;

    /// Off, a dragon keeps its true size: a quarter of the art's at body level 1, nearly all of it at 30.
    bool fillsBox = true;
    float eyesCd = 0;

    Node* ground = nullptr;
    Node* figure = nullptr;
    Node* head = nullptr;
    Node* trsLeftHand = nullptr;
    Node* trsRightHand = nullptr;
    Node* trsWings = nullptr;
    Image* imgShadow = nullptr;
    Image* imgBody = nullptr;
    Image* imgHead = nullptr;
    Image* imgLeftHorn = nullptr;
    Image* imgRightHorn = nullptr;
    /// Dark copies just beneath the body and the head: the shadows that they cast.
    Image* imgBodyPart = nullptr;
    Image* imgHeadPart = nullptr;
    std::array<HandRigs, 2> hands;
    AnimatedFigure* aniEyes = nullptr;
    std::vector<AnimatedFigure*> aniWings;
};

}  // namespace tilewyrm
