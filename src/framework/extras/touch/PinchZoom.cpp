/*
 * Reads the touches once per frame and, while exactly two fingers are down, scales the node by how
 * far they have spread since the pinch began. The scale and distance noted at that moment are the
 * base for every later frame, so rounding does not pile up from frame to frame.
 */
#include "framework/extras/touch/PinchZoom.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/input/Touches.h"
#include "engine/layout/Props.h"
#include "engine/scene/Screen.h"

namespace tilewyrm {
namespace {

constexpr int kFrameRate = 60;

}  // namespace

void PinchZoom::Load(const Props& props) {
    MaxScale = props.Number("MaxScale", MaxScale);
    MinScale = props.Number("MinScale", MinScale);
    // std::clamp is undefined when its lower bound is above its upper one, so such limits are
    // refused at loading.
    if (MinScale > MaxScale) throw Error("\"MinScale\" is above \"MaxScale\"");
}

void PinchZoom::Start() {
    _t = &GetNode();
    // Set on the shared Screen, so it holds beyond this node and beyond the pinch.
    Screen::Instance().targetFrameRate = kFrameRate;
    const auto* camera = _t->GetInParents<Camera>();
    Log::Info(camera ? camera->GetNode().Name() : "PinchZoom: no camera, drawn straight to the screen");
}

void PinchZoom::CheckMovingForMobile() {
    const auto& fingers = Touches::Instance().fingers;
    // The count is stored before the early return, so frames with one or three fingers are noted
    // too. Going back to two then starts a new pinch from the present scale instead of jumping to
    // the old base.
    const bool wasPinching = std::exchange(_priorInputCount, static_cast<int>(fingers.size())) == 2;
    if (fingers.size() != 2 || !_t) return;

    const Vec2 first = fingers.begin()->second, second = fingers.rbegin()->second;
    const float length = Length(first - second);
    _start1 = ScreenToAnchorPosition(first, *_t);
    _start2 = ScreenToAnchorPosition(second, *_t);
    // Fingers that come down on one point give nothing to measure by: the pinch begins when they part.
    if (!wasPinching || _touchLength == 0) {
        _touchScale = _t->Scale();
        _touchPos = _t->AnchoredPosition();
        _touchLength = length;
    }
    // With a base distance of 200 at scale 1.5, fingers 300 apart give 300 * 1.5 / 200 = 2.25. The
    // x scale alone is the base, and the limits apply to the result, not to the base.
    if (_touchLength > 0) _t->SetScale(std::clamp(length * _touchScale.x / _touchLength, MinScale, MaxScale));
    pp3 = ScreenToAnchorPosition(first, *_t->Parent());
    pp4 = ScreenToAnchorPosition(second, *_t->Parent());
}

}  // namespace tilewyrm
