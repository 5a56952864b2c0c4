#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Surface.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace tilewyrm {

class Renderer;

/// The desktop window: it shows the running engine's scene and feeds it input.
class Window {
public:
    /// Throws when there is no display. A size that the display cannot hold is shrunk to fit, in the same shape.
    Window(const std::string& title, Pixels size);
    ~Window();

    /// What a window manager takes for the title bar and the frame, which SDL cannot tell before the window is shown.
    static constexpr Pixels kDecoration{16, 48};

    /// The largest size of the asked shape that fits into the room, and never more than asked.
    static Pixels Fitted(Pixels asked, Pixels room);

    /// The icon is put up once the first frame is shown, as the player waits for that and not for the icon.
    void SetIcon(const Sprite& icon);

    /// Runs frames in real time until the window is closed or the process is told to end.
    void Run();

private:
    /// Keeps SDL's video side running for as long as the window lives.
    struct Video {
        Video();
        ~Video();
    };

    /// Delivers waiting input; returns false once the player has asked to quit.
    bool PollEvents();
    /// Tells whether it showed a new picture.
    bool Draw();
    void Open(const std::string& title, Pixels size);
    void OpenAccelerated(const std::string& title, Pixels size);
    void Fit();
    void HandleWindowEvent(const SDL_Event& event);

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<Renderer> renderer;
    /// The renderer's way to the graphics card; null when it draws in software.
    SDL_Renderer* accelerated = nullptr;
    std::optional<Sprite> waitingIcon;
};

}  // namespace tilewyrm
