/*
 * Plays one rise of a banner, which keeps its colour for the first half and fades during the
 * second while it still climbs.
 */
#include "arena/dragon/UpgradeBanner.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetTweens.h"

namespace tilewyrm {
namespace {

constexpr float kTop = 500;
constexpr float kSeconds = 1;

}  // namespace

void RaiseUpgradeBanner(Image& banner, Vec2 start, Action onGone) {
    Node& node = banner.GetNode();
    // Tweens left from an earlier rise would go on moving this banner, so they end before it is
    // put back.
    Tweens::Kill(node);
    node.SetLocalPosition(start);
    node.SetActive(true);
    banner.SetColor({});
    Tweens::Fade(banner, 0, kSeconds / 2).SetDelay(kSeconds / 2);
    Tweens::LocalMoveY(node, kTop, kSeconds).OnComplete([&node, onGone = std::move(onGone)] {
        node.SetActive(false);
        if (onGone) onGone();
    });
}

}  // namespace tilewyrm
