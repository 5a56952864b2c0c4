#pragma once

#include <array>

#include "engine/camera/Camera.h"
#include "engine/camera/TextureMaterial.h"
#include "engine/ui/LineRenderer.h"

namespace tilewyrm {

/// A scratch card. A camera films the brush's strokes into a texture, which the cover's material takes as its holes.
/// The key R makes the cover whole again.
class GuaCaiPiao final : public Component {
public:
    void MouseDown();
    /// Scratches from the last point to this one, if a collider lies there.
    void MouseDrag(Vec2 pos);
    void MouseUp() { prePos = kNowhere; }

    /// Keys: `rtCamera`, `currentRT`, `previrousRT`, `blitMaterial`, `renderMaterial`, `lineBrush`, `brushWidth`.
    /// With an EventTrigger on the node, the pointer scratches.
    void Load(const Props& props) override;

private:
    static constexpr Vec2 kNowhere{10000, 10000};

    void Awake() override;
    void Start() override;
    void Update() override;

    void PlaceBrush(Vec2 from, Vec2 to);
    void Paint();

    Camera* rtCamera = nullptr;
    /// All that has been scratched off.
    Ref<RenderTexture> renderTexture;
    /// The present stroke, and its copy.
    RenderTexture* currentRT = nullptr;
    RenderTexture* previrousRT = nullptr;
    TextureMaterial* blitMaterial = nullptr;
    TextureMaterial* renderMaterial = nullptr;
    LineRenderer* lineBrush = nullptr;
    float brushWidth = 1;
    Vec2 prePos = kNowhere;
    std::array<Vec2, 2> linePosArr{};
};

}  // namespace tilewyrm
