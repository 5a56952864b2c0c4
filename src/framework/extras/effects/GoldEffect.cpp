#include "framework/extras/effects/GoldEffect.h"

#include "engine/core/Random.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Props.h"
#include "engine/ui/Image.h"

namespace tilewyrm {
namespace {

constexpr int kDegreesApart = 40;
constexpr int kJitterDegrees = 20;
constexpr float kSecondsApart = 0.1f;

}  // namespace

void GoldEffect::Load(const Props& props) {
    endGO = props.Link<Node>("endGO");
    duration = props.Number("duration", duration);
    生成半径 = props.Number("生成半径", 生成半径);
    startRange = props.Integer("startRange", startRange);
    endRange = props.Integer("endRange", endRange);
    startPos = props.Vector("startPos");
    goldCount = props.Integer("goldCount", goldCount);
    sub = GetNode().GetInChildren<GoldEffectSub>();
    if (!sub) throw Error("there is no coin to copy");
}

Routine GoldEffect::AniBox() {
    const int baseAngle = Random::Cosmetic().Range(startRange, endRange);
    for (int i = 0; i < goldCount; ++i) {
        GoldEffectSub& coin = Layout::Copy(*sub, GetNode());
        coin.GetNode().SetPosition(sub->GetNode().Position());
        coin.endGO = endGO;
        coin.duration = duration;
        coin.生成半径 = 生成半径;
        coin.img->SetEnabled(true);
        coin.startRange = baseAngle + kDegreesApart * i;
        coin.endRange = coin.startRange + kJitterDegrees;
        coin.SetActive(true);
        co_await Wait(kSecondsApart);
    }
}

}  // namespace tilewyrm
