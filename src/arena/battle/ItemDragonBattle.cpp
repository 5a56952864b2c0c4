/*
 * Plays one fighter's side of a battle and keeps its hit points. SetData fills the bar and sizes
 * the effects, after Load has bound the widgets. Attack then runs on a timeline of delays and
 * tweens: wind up for 0.25 seconds, fly for 0.25, and run the caller's callback on arrival. That
 * callback is where the other side's BeAttacked is called, so damage falls when the projectile
 * lands and not when the attack starts.
 */
#include "arena/battle/ItemDragonBattle.h"

#include <fmt/format.h>

#include "arena/ShownName.h"
#include "arena/battle/BattleRules.h"
#include "arena/battle/FighterStance.h"
#include "arena/dragon/ItemDragon.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Props.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTweens.h"
#include "framework/audio/MusicManager.h"
#include "framework/util/TweenExt.h"

namespace tilewyrm {
namespace {

constexpr float kWindUpTime = 0.25f;
constexpr float kFlightTime = 0.25f;
constexpr float kComboGap = 0.25f;
/// How far a projectile flies past the middle of its target.
constexpr float kOvershoot = 50;

constexpr float kBarTime = 0.5f;
constexpr float kFallTime = 0.5f;

constexpr Color kHarmColor = Color::Rgb(0xff0000);
constexpr float kHarmTime = 1;
constexpr float kHarmRise = 100;
/// Keeps the two numbers of a combo apart, however many digits they have.
constexpr Vec2 kHarmSidestep{130, 160};

// A bigger body throws bigger fire, and makes a bigger splash when it is hit.
float ProjectileScale(int bodyLevel) {
    // Dividing by 5.0 keeps the fraction: level 7 gives 5.4, where whole-number division would
    // give 5. The range is 4.2 at level 1 to 10 at level 30.
    return static_cast<float>(bodyLevel / 5.0 + 4);
}

float HitEffectScale(int bodyLevel) {
    return static_cast<float>(bodyLevel * 4 + 50);
}

}  // namespace

void ItemDragonBattle::Load(const Props& props) {
    itemDragon = props.RequiredLink<ItemDragon>("itemDragon");
    stance = itemDragon->Bind<FighterStance>("..");
    txtName = Bind<Text>("sldHp/txtName");
    sldHp = Bind<Slider>("sldHp");
    txtHarm = Bind<Text>("txtHarm");
    // Taken before any number has floated up, since FloatText moves the label and needs the
    // starting place again.
    harmInitPos = txtHarm->GetNode().LocalPosition();
    trsSelfSkillPos = Bind<Node>("trsSelfSkillPos");
    trsSkill = Bind<Node>("trsSelfSkillPos/trsSkill");
    goEffectHit = Bind<Node>("goEffectHit");
    // Set before SetData touches the slider, so the printed figure follows the bar, including the
    // steps of its tween.
    sldHp->OnValueChanged(
        [txtHp = Bind<Text>("sldHp/txtHp")](float value) { txtHp->SetText(fmt::format("{:.0f}", value)); });
}

void ItemDragonBattle::SetData(DragonData dragonData) {
    data = std::move(dragonData);
    txtName->SetText(ShownName(data.name));
    hp = static_cast<float>(AttributeAt(Attribute::HitPoints));
    sldHp->SetMaxValue(hp);
    sldHp->SetValue(hp);
    itemDragon->SetData(data.AttributesNums);

    const int bodyLevel = PartLevel(AttributeAt(Attribute::HitPoints));
    goEffectHit->SetScale(HitEffectScale(bodyLevel));
    trsSkill->SetScale(ProjectileScale(bodyLevel));
    // Both positions are read after itemDragon->SetData, which moves and scales the figure's
    // joints for the new levels.
    trsSelfSkillPos->SetPosition(itemDragon->getSkillPos());
    goEffectHit->SetPosition(itemDragon->getEffectHitPos());
}

Vec2 ItemDragonBattle::itemDragonPos() const {
    return itemDragon->GetNode().Position();
}

float ItemDragonBattle::Forward() const {
    // A figure mirrored by a negative horizontal scale faces left.
    return itemDragon->GetNode().Scale().x < 0 ? -1 : 1;
}

void ItemDragonBattle::Attack(Vec2 oppentPos, const Action& callback, bool isBatter) {
    GetNode().SetAsLastSibling();  // so that the projectiles pass in front of their target
    itemDragon->Attack(isBatter);
    stance->Lunge(Forward(), kWindUpTime);

    // The overshoot follows the direction of flight: for a target at 400, a shot to the right ends
    // at 450 and a shot to the left at 350.
    const float targetX = oppentPos.x + Forward() * kOvershoot;
    TweenExt::DoDelay(GetNode(), kWindUpTime).OnComplete([this, targetX, callback] {
        PlaySound(MusicAudio::Attack);
        Launch(*trsSkill, targetX, callback);
    });
    if (!isBatter) return;
    // The second shot leaves at 0.5 seconds and lands at 0.75, running the same callback again.
    TweenExt::DoDelay(GetNode(), kWindUpTime + kComboGap).OnComplete([this, targetX, callback] {
        PlaySound(MusicAudio::Critical);
        Launch(SecondProjectile(), targetX, callback);
    });
}

// The second shot starts just as the first one lands, so it needs a node of its own, or the first
// arrival would hide it. The copy is made once and takes its scale at that moment, so SetData must
// have sized trsSkill before the first combo.
Node& ItemDragonBattle::SecondProjectile() {
    if (!trsSkillBatter) {
        trsSkillBatter = &Layout::Copy(*trsSkill, *trsSelfSkillPos);
        trsSkillBatter->SetScale(trsSkill->Scale());
    }
    return *trsSkillBatter;
}

void ItemDragonBattle::Launch(Node& projectile, float targetX, const Action& onArrival) {
    projectile.SetLocalPosition(Vec2(0));
    projectile.SetActive(true);
    // Only the horizontal position is aimed; the projectile keeps the height it was launched from.
    Tweens::Move(projectile, {targetX, projectile.Position().y}, kFlightTime)
        .SetEase(Ease::Linear)
        .OnComplete([&projectile, onArrival] {
            onArrival();
            projectile.SetActive(false);
        });
}

// With attack 50, defence 5 and 23 hit points left, the damage is 23 and not 45, so the bar ends
// exactly at 0. The second blow of a combo may reach a dragon that has already fallen: it takes 0,
// starts no second fall and returns true again, so the caller must cope with hearing of the defeat
// twice.
bool ItemDragonBattle::BeAttacked(int64_t attack, bool isMiss) {
    const bool wasStanding = hp > 0;
    if (isMiss) {
        FloatText("Miss");
    } else {
        const int64_t damage = BattleRules::Damage(attack, AttributeAt(Attribute::Defence), hp);
        hp -= static_cast<float>(damage);
        ShowHit();
        FloatText(fmt::format("-{}", damage));
    }
    hp = std::max(hp, 0.f);
    // The bar takes 0.5 seconds but a combo's second blow comes after 0.25, so the earlier tween
    // has to go before a new one starts.
    Tweens::Kill(sldHp->GetNode());
    Tweens::Value(*sldHp, hp, kBarTime);

    if (hp > 0) {
        if (isMiss) {
            stance->Dodge(Forward());
        } else {
            stance->Flinch(Forward());
        }
        return false;
    }
    if (wasStanding) stance->Fall(Forward(), kFallTime);
    // Waits as long as the fall lasts, so the side is hidden only once the dragon has faded out.
    TweenExt::DoDelay(GetNode(), kFallTime).OnComplete([this] { SetActive(false); });
    return true;
}

void ItemDragonBattle::ShowHit() {
    PlaySound(MusicAudio::Hit);
    // The effect plays whenever it is activated.
    goEffectHit->SetActive(false);
    goEffectHit->SetActive(true);
}

void ItemDragonBattle::FloatText(const std::string& message) {
    // The widget's own text may still be rising from the first blow of a combo.
    const bool busy = txtHarm->GetNode().IsActiveSelf();
    Text& text = busy ? Layout::Copy(*txtHarm, GetNode()) : *txtHarm;
    Node& label = text.GetNode();
    text.SetText(message);
    // Also undoes the fade of the previous use, which left the text transparent.
    text.SetColor(kHarmColor);
    // The second number starts ahead of the dragon and higher: 130 to the right when it faces
    // right, 130 to the left when it faces left, and 160 up in both cases.
    const Vec2 start = busy ? harmInitPos + Vec2(Forward(), 1) * kHarmSidestep : harmInitPos;
    label.SetLocalPosition(start);
    label.SetActive(true);
    // InQuart keeps the number readable: after half a second only a sixteenth of the fade is done.
    Tweens::Fade(text, 0, kHarmTime).SetEase(Ease::InQuart);
    Tweens::LocalMoveY(label, start.y + kHarmRise, kHarmTime).OnComplete([&label] { label.SetActive(false); });
}

}  // namespace tilewyrm
