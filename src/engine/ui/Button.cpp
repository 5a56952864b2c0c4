/*
 * Keeps two flags, pressed and interactable, and shows them in two ways: ShowState swaps the
 * image's sprite when a flag changes, while Style shifts and tints the drawing. Pointer events
 * change only the pressed flag, and a click reaches Activate only while the button is
 * interactable.
 */
#include "engine/ui/Button.h"

#include "engine/graphics/DrawState.h"
#include "engine/layout/Props.h"
#include "engine/ui/Image.h"

namespace tilewyrm {
namespace {

constexpr Color kSunkenTint{0.92f, 0.92f, 0.92f};

}  // namespace

void Button::SetInteractable(bool value) {
    if (Change(interactable, value)) ShowState();
}

void Button::Load(const Props& props) {
    interactable = props.Flag("interactable", interactable);
    sink = props.Number("sink");
    disabledTint = props.Colour("disabledTint");
    if (props.Has("pressedSprite")) pressedSprite = Sprite::Load(props.String("pressedSprite"));
    if (props.Has("disabledSprite")) disabledSprite = Sprite::Load(props.String("disabledSprite"));
}

// Only the drawing moves, so that a press neither fights a tween nor slips out from under the pointer.
void Button::Style(DrawState& state) const {
    if (!interactable) state.tint = state.tint * disabledTint;
    if (!pressed || !interactable || sink == 0) return;
    // A pressed sprite shows the sinking itself, so only the children follow it down. Otherwise
    // the whole drawing moves along the node's own y axis, which keeps the direction right on a
    // rotated button.
    if (pressedSprite) {
        state.childOffset.y -= sink;
    } else {
        state.transform.origin -= state.transform.y * sink;
        state.tint = state.tint * kSunkenTint;
    }
}

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable) Activate();
}

void Button::SetPressed(bool value) {
    if (Change(pressed, value)) ShowState();
}

void Button::ShowState() {
    auto* image = GetNode().Get<Image>();
    // Disabled wins over pressed; in the normal state an empty sprite is set.
    if (image) image->SetOverrideSprite(!interactable ? disabledSprite : pressed ? pressedSprite : Sprite());
}

}  // namespace tilewyrm
