#include "framework/extras/effects/GoldEffectSub.h"

#include "engine/core/Random.h"
#include "engine/layout/Props.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Shadow.h"
#include "framework/audio/MusicManager.h"
#include "framework/util/TweenExt.h"

namespace tilewyrm {
namespace {

constexpr Vec2 kRestingShadow{5, -5};
constexpr Vec2 kLongestShadow{22, -42};
constexpr float kShadowLingers = 1;
constexpr float kFlyingScale = 0.8f;
constexpr float kShortestPause = 0.1f;
constexpr float kLongestPause = 0.3f;
constexpr float kPulseScale = 1.6f;
constexpr float kPulseSeconds = 0.1f;
/// A burst that ends nearer than this to the ground's height has no rise to measure the shadow by.
constexpr float kLeastRise = 1e-3f;

void PlaySoundOf(const Node& effect) {
    if (effect.Name() == "EffectGold(Clone)") PlaySound(MusicAudio::GetCoin);
    if (effect.Name() == "EffectClothCoin(Clone)") PlaySound(MusicAudio::GetClothCoin);
}

}  // namespace

Vec2 GoldEffectSub::RandomCircle(Vec2 center, float radius) const {
    return TweenExt::RandomCircle(center, radius, startRange, endRange);
}

void GoldEffectSub::Load(const Props& props) {
    startPos = props.Vector("startPos");
    img = Bind<Image>(props.String("img", "."));
    shadow = GetNode().GetInChildren<Shadow>();
    ps = GetNode().GetInChildren<ParticleSystem>();
    if (!shadow || !ps) throw Error("a coin needs a Shadow and a ParticleSystem");
}

void GoldEffectSub::Start() {
    shadow->SetOffset(kRestingShadow);
    const Vec2 burst = RandomCircle(GetNode().Position(), 生成半径);
    const float rise = std::abs(burst.y - startPos.y);
    ps->PlayWithChildren();
    PlaySoundOf(*GetNode().Parent());

    Tweens::Move(GetNode(), burst, duration / 2)
        .SetEase(Ease::OutQuad)
        .OnUpdate([this, rise] {
            const float risen = rise < kLeastRise ? 1 : std::abs(GetNode().Position().y - startPos.y) / rise;
            shadow->SetOffset(kLongestShadow * risen);
        })
        .OnComplete([this] { FlyToTarget(); });
}

void GoldEffectSub::FlyToTarget() {
    if (!endGO) {  // The target's screen has gone.
        Arrive();
        return;
    }
    Node& coin = GetNode();
    const Vec2 target = TweenExt::Copy(endGO->Position());
    Tweens::Scale(coin, kFlyingScale, duration / 2);
    Tweens::Value(coin, 1, 0, duration / 2 + kShadowLingers,
                  [this, from = shadow->Offset()](float left) { shadow->SetOffset(from * left); });
    Tweens::Move(coin, target, duration / 2)
        .SetDelay(Random::Cosmetic().Range(kShortestPause, kLongestPause))
        .SetEase(Ease::InOutQuad)
        .OnComplete([this] { Arrive(); });
}

void GoldEffectSub::Arrive() {
    if (Node* target = endGO.Get()) {
        Tweens::Scale(*target, kPulseScale, kPulseSeconds).OnComplete([target] { target->SetScale(1); });
    }
    img->SetEnabled(false);
    shadow->SetEnabled(false);
}

}  // namespace tilewyrm
