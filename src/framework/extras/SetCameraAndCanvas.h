#pragma once

#include "engine/layout/Props.h"
#include "engine/ui/Canvas.h"

namespace tilewyrm {

/// Fits three canvases to the width of a slim screen, or to the height of a broad one, once.
class SetCameraAndCanvas final : public Component {
public:
    void Load(const Props& props) override {
        canvas = props.RequiredLink<Canvas>("canvas");
        popCanvas = props.RequiredLink<Canvas>("popCanvas");
        LoadCanvas = props.RequiredLink<Canvas>("LoadCanvas");
    }

private:
    static constexpr double kBroadAspect = 0.59;

    void Start() override {
        const Vec2 pixels = Screen::Instance().WindowSize();
        const float aspect = pixels.x / pixels.y;
        for (const auto& each : {canvas, popCanvas, LoadCanvas}) each->SetMatch(aspect >= kBroadAspect ? 1 : 0);
    }

    Ref<Canvas> canvas;
    Ref<Canvas> popCanvas;
    Ref<Canvas> LoadCanvas;
};

}  // namespace tilewyrm
