/*
 * Plays one tween on the node's position, scale, rotation or alpha, as kind decides. Restart ties
 * the parts together: it stops the running tween, remembers the resting value through Read, puts
 * down the starting value with Write and lets TweenTo run to the other end. Load only fills in the
 * settings; OnEnable starts the play if autoPlay is set.
 */
#include "engine/ui/TweenAnimation.h"

#include "engine/layout/Props.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/WidgetTweens.h"

namespace tilewyrm {

void TweenAnimation::Restart() {
    Stop();
    // The resting value is read once and kept until kind changes. Read afresh, a scale from 1 to 2
    // that is restarted at 1.5 would take 1.5 for its rest.
    if (!rest || rest->first != kind) rest = {kind, Read()};
    const Vec2 home = rest->second;
    // Only a move is relative: from (10, 20) with `to` at (5, 0) it goes to (15, 20), while a
    // scale goes to `to` itself.
    const Vec2 away = kind == TweenKind::Move ? home + to : to;
    // Written before the tween is made, so that a replay begins at its proper start and not where
    // the last one stopped.
    Write(from ? away : home);
    tween = TweenTo(from ? home : away).SetDelay(delay).SetEase(ease).SetLoops(loops, yoyo);
    tween.OnComplete([this] { completed.Emit(); });
}

void TweenAnimation::Load(const Props& props) {
    kind = props.Choice("kind", kind);
    to = props.Vector("to", to);
    duration = props.Number("duration", duration);
    delay = props.Number("delay");
    ease = props.Choice("ease", ease);
    loops = props.Integer("loops", loops);
    yoyo = props.Flag("yoyo");
    from = props.Flag("from");
    autoPlay = props.Flag("autoPlay", autoPlay);
}

void TweenAnimation::OnEnable() {
    if (autoPlay) Restart();
}

// A fade works on the node's canvas group if it has one, and otherwise on its graphic.

Vec2 TweenAnimation::Read() const {
    const Node& owner = GetNode();
    switch (kind) {
        case TweenKind::Move: return owner.AnchoredPosition();
        case TweenKind::Scale: return owner.Scale();
        // A rotation or an alpha is one number; it travels in a Vec2, and Write and TweenTo take
        // it back out of x.
        case TweenKind::Rotate: return Vec2(owner.Rotation());
        case TweenKind::Fade: break;
    }
    const auto* group = owner.Get<CanvasGroup>();
    return Vec2(group ? group->Alpha() : Bind<Graphic>(".")->GetColor().a);
}

void TweenAnimation::Write(Vec2 value) const {
    Node& owner = GetNode();
    switch (kind) {
        case TweenKind::Move: return owner.SetAnchoredPosition(value);
        case TweenKind::Scale: return owner.SetScale(value);
        case TweenKind::Rotate: return owner.SetRotation(value.x);
        case TweenKind::Fade: break;
    }
    if (auto* group = owner.Get<CanvasGroup>()) {
        group->SetAlpha(value.x);
    } else {
        Bind<Graphic>(".")->SetAlpha(value.x);
    }
}

Tween TweenAnimation::TweenTo(Vec2 value) const {
    Node& owner = GetNode();
    switch (kind) {
        case TweenKind::Move: return Tweens::AnchoredMove(owner, value, duration);
        case TweenKind::Scale: return Tweens::Scale(owner, value, duration);
        case TweenKind::Rotate: return Tweens::Rotate(owner, value.x, duration);
        case TweenKind::Fade: break;
    }
    auto* group = owner.Get<CanvasGroup>();
    return group ? Tweens::Fade(*group, value.x, duration) : Tweens::Fade(*Bind<Graphic>("."), value.x, duration);
}

}  // namespace tilewyrm
