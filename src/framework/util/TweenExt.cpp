/*
 * Small helpers for screens: delays and curved moves on the tween engine, clock texts, random
 * points and the removal of children. The moves all end in Besizer, and the three clock texts
 * share ToSecond for their last two digits. Random choices draw on the cosmetic generator.
 */
#include "framework/util/TweenExt.h"

#include <cstdlib>

#include "engine/core/Random.h"
#include "engine/scene/Scheduler.h"
#include "framework/util/Durations.h"
#include "server/helpers/Besizer.h"

namespace tilewyrm::TweenExt {

Tween DoDelay(Node& tf, float duration) {
    return Tweens::Delay(tf, duration);
}

Tween DoBezierMove(Node& tf, Vec2 endPos, float duration) {
    // The upper bound is excluded, so this draws 0 or 1 and each side is as likely as the other.
    return DoBezierMove(tf, endPos, duration, Random::Cosmetic().Range(0, 2) == 1);
}

Tween DoBezierMove(Node& tf, Vec2 endPos, float duration, bool dir) {
    return OrbenoFW::Besizer::DoBezierMov(tf, endPos, duration, dir);
}

Tween DoBezierMove(Node& tf, Vec2 endPos, float duration, bool dir, float ang) {
    return OrbenoFW::Besizer::DoBezierMov(tf, endPos, duration, dir, ang);
}

std::string ToSecond(int64_t self) {
    // A remainder takes the sign of the dividend: -125 leaves -5, which abs turns into "05".
    return fmt::format("{:02}", std::abs(self % kMinute));
}

std::string ToMinute(int64_t self) {
    // Minutes do not wrap at the hour, so 3725 gives "62:05".
    return fmt::format("{}:{}", std::abs(self / kMinute), ToSecond(self));
}

std::string ToHour(int64_t self) {
    // 3725 gives 1 hour, 125 / 60 = 2 minutes and 5 seconds: "01:02:05". Hours do not wrap at a
    // day, so 90000 gives "25:00:00".
    return fmt::format("{:02}:{:02}:{}", std::abs(self / kHour), std::abs(self % kHour / kMinute), ToSecond(self));
}

Vec2 RandomCircle(Vec2 center, float radius, int startRange, int endRange) {
    return center + radius * Direction(static_cast<float>(Random::Cosmetic().Range(startRange, endRange)));
}

void RemoveAllChild(Node& parent, float delay) {
    for (Node* child : parent.Children()) {
        // An exact match is meant: any other negative delay would go to the scheduler below.
        if (delay == kAtOnce) {
            child->DestroyImmediate();
        } else if (delay == 0) {
            child->Destroy();
        } else {
            // The timers belong to the children present now, so one added during the wait is not
            // removed.
            Scheduler::Instance().After(*child, delay, [child] { child->Destroy(); });
        }
    }
}

}  // namespace tilewyrm::TweenExt
