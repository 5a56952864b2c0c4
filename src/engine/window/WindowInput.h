#pragma once

struct SDL_Window;
union SDL_Event;

namespace tilewyrm {

/// Hands a mouse, touch or keyboard event to the engine's Pointer or Keyboard. Other events are passed over.
void DeliverInput(const SDL_Event& event, SDL_Window& window);

/// Turns the system's text input on while a field has the keyboard, and off otherwise.
void FollowKeyboardFocus(SDL_Window& window);

}  // namespace tilewyrm
