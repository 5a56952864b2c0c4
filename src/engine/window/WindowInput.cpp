/*
 * Turns SDL events into calls on the engine's Pointer, Touches and Keyboard, bringing positions
 * from the window into world space on the way. DeliverInput picks the helper by event type.
 * FollowKeyboardFocus works the other way round: it looks at the focused node and switches SDL's
 * text input to match, so it is called after the events have been delivered.
 */
#include "engine/window/WindowInput.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/input/Touches.h"
#include "engine/scene/Screen.h"

namespace tilewyrm {
namespace {

/// From world space to the window's own coordinates, which on a dense display are coarser than its pixels.
Transform WorldToWindowPoints(SDL_Window& window) {
    glm::ivec2 points;
    SDL_GetWindowSize(&window, &points.x, &points.y);
    const Screen& screen = Screen::Instance();
    // WorldToWindow gives pixels, and the scale brings them to points. A window of 400x800 points
    // with 800x1600 pixels scales by 0.5, so pixel (200, 400) becomes point (100, 200).
    return Transform::From(Vec2(0), 0, Vec2(points) / screen.WindowSize()) * screen.WorldToWindow();
}

void MovePointer(SDL_Window& window, int x, int y) {
    // The half aims at the middle of the point and not at its corner: 10 becomes 10.5.
    Pointer::Instance().MoveTo(WorldToWindowPoints(window).Inverse().Apply(Vec2(x, y) + 0.5f));
}

// SDL reports the first finger as a mouse.
void DeliverButton(const SDL_MouseButtonEvent& event, SDL_Window& window) {
    if (event.button != SDL_BUTTON_LEFT) return;
    auto& pointer = Pointer::Instance();
    // The pointer is moved first, so that the press or release lands where the event happened.
    MovePointer(window, event.x, event.y);
    if (event.state == SDL_PRESSED) return pointer.Press();
    pointer.Release();
    // A lifted finger hovers over nothing, while a mouse stays where it is after its release.
    if (event.which == SDL_TOUCH_MOUSEID) pointer.Leave();
}

void DeliverFinger(const SDL_TouchFingerEvent& event) {
    const Screen& screen = Screen::Instance();
    auto& fingers = Touches::Instance().fingers;
    // SDL gives finger positions as fractions of the window, so (0.5, 0.5) on 800x1600 pixels is
    // pixel (400, 800). That is already in pixels and needs no step through points.
    fingers[event.fingerId] = screen.WorldToWindow().Inverse().Apply(Vec2(event.x, event.y) * screen.WindowSize());
    // The map keeps only fingers that are down; a lifted one leaves no last position behind.
    if (event.type == SDL_FINGERUP) fingers.erase(event.fingerId);
}

void DeliverKey(const SDL_Keysym& key) {
    auto& keyboard = Keyboard::Instance();
    // A paste arrives as typed text, and the return keeps the same stroke from also being emitted
    // as a pressed key.
    if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) {
        // SDL hands over the clipboard text as memory that the caller has to release with
        // SDL_free.
        const std::unique_ptr<char, void (*)(void*)> pasted(SDL_GetClipboardText(), SDL_free);
        return keyboard.textTyped.Emit(pasted.get());
    }
    // Both Enter keys arrive as "return". The name is copied because SDL_strlwr changes it in
    // place.
    std::string name = SDL_GetKeyName(key.sym == SDLK_KP_ENTER ? SDL_Keycode{SDLK_RETURN} : key.sym);
    keyboard.keyPressed.Emit(SDL_strlwr(name.data()));
}

}  // namespace

void DeliverInput(const SDL_Event& event, SDL_Window& window) {
    Guarded([&] {
        switch (event.type) {
            case SDL_MOUSEMOTION: return MovePointer(window, event.motion.x, event.motion.y);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return DeliverButton(event.button, window);
            case SDL_MOUSEWHEEL: return Pointer::Instance().Scroll({event.wheel.preciseX, event.wheel.preciseY});
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: return DeliverFinger(event.tfinger);
            case SDL_KEYDOWN: return DeliverKey(event.key.keysym);
            case SDL_TEXTINPUT: return Keyboard::Instance().textTyped.Emit(event.text.text);
            case SDL_TEXTEDITING: return Keyboard::Instance().composing.Emit(event.edit.text);
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_LEAVE) Pointer::Instance().Leave();
        }
    });
}

void FollowKeyboardFocus(SDL_Window& window) {
    const Node* focus = Keyboard::Instance().focus.Get();
    // Acts only when SDL's state and the focus disagree, so calling it every round starts or stops
    // nothing twice.
    if (static_cast<bool>(SDL_IsTextInputActive()) == (focus != nullptr)) return;
    if (!focus) return SDL_StopTextInput();

    const Rect field = WorldToWindowPoints(window).Apply(focus->WorldRect());
    const glm::ivec2 corner = field.min, size = field.Size();
    const SDL_Rect area{corner.x, corner.y, size.x, size.y};
    // Given before text input starts, so that an input method knows where the field is when it
    // opens its own window.
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

}  // namespace tilewyrm
