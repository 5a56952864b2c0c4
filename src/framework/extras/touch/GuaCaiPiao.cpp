/*
 * Lets the pointer scratch a cover by drawing short brush lines with a camera and gathering them
 * in one texture. MouseDown starts a fresh stroke, MouseDrag lays the brush between two hit
 * points, and Paint renders it and merges the result into renderTexture, which the cover's
 * material reads. MouseUp forgets the last point, so that separate strokes are not joined.
 */
#include "framework/extras/touch/GuaCaiPiao.h"

#include "engine/input/Input.h"
#include "engine/layout/Props.h"
#include "engine/physics/Physics.h"
#include "engine/ui/EventTrigger.h"
#include "framework/extras/touch/ScratchMaterials.h"

namespace tilewyrm {
namespace {

// Black takes nothing from the foil's alpha in ScratchCover, so a texture cleared to it means a
// whole cover.
constexpr Color kUnscratched = Color::Rgb(0);
constexpr Vec2 kFirstStroke{0, 4};

}  // namespace

void GuaCaiPiao::Load(const Props& props) {
    rtCamera = props.RequiredLink<Camera>("rtCamera");
    currentRT = props.RequiredLink<RenderTexture>("currentRT");
    previrousRT = props.RequiredLink<RenderTexture>("previrousRT");
    blitMaterial = props.RequiredLink<TextureMaterial>("blitMaterial");
    renderMaterial = props.RequiredLink<TextureMaterial>("renderMaterial");
    lineBrush = props.RequiredLink<LineRenderer>("lineBrush");
    brushWidth = props.Number("brushWidth", brushWidth);
}

void GuaCaiPiao::Awake() {
    // Must be read before the first MouseDown, which points the camera at currentRT. Later the
    // camera's target is no longer the texture that gathers the strokes.
    renderTexture = rtCamera->target;
    auto* trigger = GetNode().Get<EventTrigger>();
    if (!trigger) return;
    trigger->pointerDown.Connect([this](const PointerEvent&) { MouseDown(); });
    trigger->Dragged().Connect([this](const PointerEvent& event) { MouseDrag(event.position); });
    trigger->pointerUp.Connect([this](const PointerEvent&) { MouseUp(); });
}

void GuaCaiPiao::Start() {
    renderMaterial->SetTexture(ScratchCover::kHoles, *renderTexture);
    renderMaterial->SetMatrix(ScratchCover::kWorldToHoles, rtCamera->WorldToView());
    blitMaterial->SetTexture(StrokeBlend::kCurrent, *currentRT);
    blitMaterial->SetTexture(StrokeBlend::kPrevious, *previrousRT);
    PlaceBrush(Vec2(0), kFirstStroke);
    // No press has redirected the camera yet, so this first stroke is rendered into the camera's
    // original target.
    Paint();
}

void GuaCaiPiao::Update() {
    if (!Input::KeyWentDown("r")) return;
    PlaceBrush(kNowhere, kNowhere);
    renderTexture->Clear(kUnscratched);
    // The stroke textures have to be emptied too: Blit merges both of them into renderTexture, so
    // the next Paint would bring the old stroke back.
    MouseDown();
}

void GuaCaiPiao::MouseDown() {
    previrousRT->Clear(kUnscratched);
    currentRT->Clear(kUnscratched);
    rtCamera->target = currentRT;
    rtCamera->background.reset();
}

void GuaCaiPiao::MouseDrag(Vec2 pos) {
    const RayHit hit = Physics::Raycast({pos});
    // A miss leaves prePos alone, so the next hit in the same drag is joined to the last one by a
    // straight line.
    if (!hit.node) return;
    // The first hit of a stroke has no point before it, so the brush starts and ends there. Hits
    // at (1,1) and then (3,1) lay the brush from (1,1) to (1,1), then from (1,1) to (3,1).
    PlaceBrush(SamePoint(prePos, kNowhere) ? hit.point : prePos, hit.point);
    Paint();
    prePos = hit.point;
}

void GuaCaiPiao::PlaceBrush(Vec2 from, Vec2 to) {
    linePosArr = {from, to};
    lineBrush->SetPoints({linePosArr.begin(), linePosArr.end()});
    lineBrush->SetWidths(brushWidth, brushWidth);
}

void GuaCaiPiao::Paint() {
    rtCamera->Render();
    blitMaterial->Blit(*currentRT, *renderTexture);
    // The copy comes last because the blend also reads previrousRT: during a Blit it still holds
    // the stroke as it was one Paint earlier.
    previrousRT->CopyFrom(*currentRT);
}

}  // namespace tilewyrm
