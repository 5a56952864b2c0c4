/*
 * Draws a dragon from its attributes and animates its hands and eyes. Data flows one way: SetData
 * stores the shared list, RefreshData turns it into levels, and SetPartLvs picks sprites and rigs,
 * places the joints and sets the scale. Load must come first, since it binds every node the others
 * use. Because the list is shared, a change to it shows only after another RefreshData.
 */
#include "arena/dragon/ItemDragon.h"

#include <boost/describe/enum_to_string.hpp>

#include "arena/dragon/DragonAnatomy.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/layout/Props.h"
#include "engine/skeleton/Figure.h"
#include "engine/ui/Image.h"
#include "framework/record/DataPath.h"
#include "framework/util/TweenExt.h"

namespace tilewyrm {
namespace {

// Equals the gap between the two projectiles in ItemDragonBattle, so the right hand trails the
// left by as much as the second shot trails the first.
constexpr float kSecondBlowDelay = 0.25f;
constexpr int kShortestBlinkGap = 2;
constexpr int kLongestBlinkGap = 4;
/// How much more a small dragon may be magnified than the largest, so that it never towers over one.
constexpr float kHatchlingZoom = 1.42f;

void PlayOnce(AnimatedFigure& rig) {
    rig.Animations().Play(0, "animation", false);
}

void ShowSprite(std::initializer_list<Image*> images, DragonPart part, int level, Vec2 pivot) {
    for (Image* image : images) {
        // The path ends in the part's name and level, such as Body/12. The native size has to be
        // taken after the sprite is set, as it depends on the picture; the pivot is a fraction, so
        // the joint stays put whatever that size is.
        image->SetSprite(
            fmt::format("{}{}/{}", DataPath::DragonPartPath, boost::describe::enum_to_string(part, ""), level));
        image->SetNativeSize();
        image->GetNode().SetPivot(pivot);
    }
}

void ShowRig(AnimatedFigure& rig, bool shown, int level) {
    rig.SetActive(shown);
    if (shown) rig.SetSkin(std::to_string(level));
}

float TrueScale(int bodyLevel) {
    // Runs from 0.25 at level 1 through 0.5 at level 11 to 0.975 at level 30.
    return static_cast<float>(((bodyLevel - 1) * 0.1 + 1) * 0.25);
}

float ScaleToFit(const PartLevels& levels, Vec2 room) {
    // The tighter side decides: room of 300 by 200 for a dragon of 600 by 500 gives 0.5 and 0.4,
    // so 0.4 is used.
    const Vec2 fit = room / DragonAnatomy::Extent(levels);
    return std::min(fit.x, fit.y);
}

}  // namespace

void ItemDragon::SetData(SharedAttributes attributes) {
    AttributesNums = std::move(attributes);
    RefreshData();
}

void ItemDragon::RefreshData() {
    // Needs a list from SetData, as the pointer is dereferenced. Passing the current levels lets
    // parts that a short list leaves out keep theirs.
    partLvs = PartLevelsOf(*AttributesNums, partLvs);
    SetPartLvs(partLvs);
}

void ItemDragon::SetPartLvs(const PartLevels& levels) {
    PartLevels drawn = levels;
    // Works on a copy, so that a level of 0 or 35 is drawn as 1 or 30 and still has a sprite and a
    // rig, while the caller's levels stay as they are.
    for (int& level : drawn) level = std::clamp(level, 1, kMaxPartLevel);
    ShowSprite({imgBodyPart, imgBody}, DragonPart::Body, drawn[BodyPart::Body], DragonAnatomy::kBodyPivot);
    ShowSprite({imgHeadPart, imgHead}, DragonPart::Head, drawn[BodyPart::Head], DragonAnatomy::kHeadPivot);
    ShowSprite({imgRightHorn, imgLeftHorn}, DragonPart::Horn, drawn[BodyPart::Horns], DragonAnatomy::kHornPivot);
    ShowRigs(drawn);
    PlaceJoints(drawn[BodyPart::Body]);
    Resize(drawn);
}

void ItemDragon::Attack(bool batter) {
    const HandRigs& pair = HandsFor(partLvs[BodyPart::Hands]);
    PlayOnce(*pair.left);
    // Captures the rig itself, not the pair, so the second blow uses the hand chosen at the start.
    if (batter) TweenExt::DoDelay(GetNode(), kSecondBlowDelay).OnComplete([right = pair.right] { PlayOnce(*right); });
}

void ItemDragon::Load(const Props& props) {
    fillsBox = props.Flag("fillsBox", fillsBox);
    aniWings = props.Links<AnimatedFigure>("aniWings");
    ground = Bind<Node>("Ground");
    imgShadow = ground->Bind<Image>("imgShadow");
    figure = ground->Bind<Node>("Figure");
    imgBodyPart = figure->Bind<Image>("imgBodyPart");
    imgBody = figure->Bind<Image>("imgBody");
    trsWings = figure->Bind<Node>("trsWings");
    trsEffctHitPos = figure->Bind<Node>("trsEffctHitPos");
    trsLeftHand = figure->Bind<Node>("trsLeftHand");
    trsRightHand = figure->Bind<Node>("trsRightHand");
    // A child of the left hand, so it moves along when PlaceJoints shifts or scales the arm.
    trsSkillPos = trsLeftHand->Bind<Node>("trsSkillPos");
    // The order matters: HandsFor takes the first pair up to level 15 and the second from 16.
    hands = {{{trsLeftHand->Bind<AnimatedFigure>("aniLeft1"), trsRightHand->Bind<AnimatedFigure>("aniRight1")},
              {trsLeftHand->Bind<AnimatedFigure>("aniLeft2"), trsRightHand->Bind<AnimatedFigure>("aniRight2")}}};
    head = figure->Bind<Node>("Head");
    imgHeadPart = head->Bind<Image>("imgHeadPart");
    imgHead = head->Bind<Image>("imgHead");
    imgLeftHorn = head->Bind<Image>("imgLeftHorn");
    imgRightHorn = head->Bind<Image>("imgRightHorn");
    aniEyes = head->Bind<AnimatedFigure>("aniEyes");
    // Until it is given data, the figure is a hatchling.
    SetPartLvs(partLvs);
}

void ItemDragon::Update() {
    if (eyesCd > 0) eyesCd -= Time::Delta();
    if (eyesCd > 0) return;
    // The upper bound is exclusive, so the gap is 2, 3 or 4 whole seconds.
    eyesCd += static_cast<float>(Random::Cosmetic().Range(kShortestBlinkGap, kLongestBlinkGap + 1));
    PlayOnce(*aniEyes);
}

void ItemDragon::ShowRigs(const PartLevels& levels) {
    const int handLevel = levels[BodyPart::Hands];
    for (const HandRigs& pair : hands) {
        // Compares addresses, which works only because the loop walks the pairs by reference; a
        // copy would never match.
        for (AnimatedFigure* rig : {pair.left, pair.right}) ShowRig(*rig, &pair == &HandsFor(handLevel), handLevel);
    }
    aniEyes->SetSkin(std::to_string(levels[BodyPart::Head]));
    const int wingsLevel = levels[BodyPart::Wings];
    for (int rig = 0; rig < std::ssize(aniWings); ++rig) {
        // Levels 1 to 5 give rig 0, 12 gives 2 and 30 gives 5, so aniWings has to be listed from
        // the lowest levels up.
        ShowRig(*aniWings[rig], rig == (wingsLevel - 1) / DragonAnatomy::kLevelsPerWingRig, wingsLevel);
    }
}

void ItemDragon::PlaceJoints(int bodyLevel) {
    const auto joints = DragonAnatomy::JointsOf(bodyLevel);
    head->SetLocalPosition(joints.head);
    head->SetScale(joints.headScale);
    // The right hand is the near one and the left the far one.
    trsRightHand->SetLocalPosition(joints.nearShoulder);
    trsRightHand->SetScale(joints.armScale);
    trsLeftHand->SetLocalPosition(joints.farShoulder);
    trsLeftHand->SetScale(joints.armScale);
    trsWings->SetLocalPosition(joints.wings);
    trsEffctHitPos->SetLocalPosition(joints.wings);
}

void ItemDragon::Resize(const PartLevels& levels) {
    const float trueScale = TrueScale(levels[BodyPart::Body]);
    figure->SetScale(trueScale);
    imgShadow->GetNode().SetScale(trueScale);
    // Without fillsBox the dragon keeps its true scale, so a grown one looks bigger than a
    // hatchling.
    if (!fillsBox) return;

    PartLevels fullyGrown;
    fullyGrown.fill(kMaxPartLevel);
    const Vec2 room = GetNode().Size() - ground->AnchoredPosition();
    // The figure already carries trueScale inside the ground node, so dividing by it leaves the
    // wanted size. If a full-grown dragon fits at 0.2, the limit is 0.284: a hatchling that would
    // fit at 0.5 is drawn at 0.284, and with its true scale of 0.25 the ground gets 1.136.
    ground->SetScale(std::min(ScaleToFit(levels, room), ScaleToFit(fullyGrown, room) * kHatchlingZoom) / trueScale);
}

const ItemDragon::HandRigs& ItemDragon::HandsFor(int level) const {
    return hands[level > DragonAnatomy::kLevelsPerHandRig ? 1 : 0];
}

}  // namespace tilewyrm
