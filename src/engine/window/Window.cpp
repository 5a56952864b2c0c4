/*
 * Opens the desktop window, chooses between the graphics card and software drawing, and runs the
 * frame loop. The constructor tries OpenAccelerated, falls back on Open, and lets Fit match the
 * renderer and the Screen to the window's pixels. Run then repeats one round: deliver events, step
 * the engine, draw, and sleep out the rest of the frame. Whether `accelerated` is null tells Fit
 * and Draw which of the two ways is in use.
 */
#include "engine/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/core/Device.h"
#include "engine/core/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/Heap.h"
#include "engine/core/Log.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/SdlTarget.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Screen.h"
#include "engine/window/WindowInput.h"

namespace tilewyrm {
namespace {

constexpr char kFrameLogVariable[] = "TILEWYRM_FRAME_LOG";

// Serves twice: as the floor for the room on a display and as the smallest size the player can
// drag the window to.
constexpr Pixels kLeastSize{180, 320};
constexpr Pixels kIconSize{128, 128};
constexpr int kFastestFrameRate = 240;

/// The room for a window on the display where it will open, less the panels and docks of the desktop.
std::optional<Pixels> RoomOnDisplay() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return std::nullopt;
    // A usable area of 1920x1080 leaves 1904x1032. On a tiny display the result stops at
    // kLeastSize, so it never reaches zero or below.
    return glm::max(Pixels(usable.w, usable.h) - Window::kDecoration, kLeastSize);
}

/// Emulated OpenGL is ten times slower than drawing in software.
bool IsEmulatedOpenGl() {
    constexpr unsigned kGlRenderer = 0x1f01;
    // The question goes to the current OpenGL context, so a renderer has to exist before this is
    // called. Getting no name counts as emulated.
    const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = getString ? getString(kGlRenderer) : nullptr;
    return !name || SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe") || SDL_strstr(name, "Software");
}

}  // namespace

Window::Video::Video() {
    // The hints come before the video side starts. This one keeps SDL from putting a 3D renderer
    // behind the window surface that Fit draws on in software.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SDL holds the screensaver off unless told otherwise.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Lets the click that brings the window to the front reach the game as well; SDL swallows it
    // by default.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("there is no display to play on: {}", SDL_GetError());

    // Left to itself, SDL falls back on a driver that shows nothing. An empty choice leaves it to itself too.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // SDL names no driver until the video side has started, and a string_view must not be made
    // from null, so this follows the check above.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((!asked || !*asked) && (driver == "offscreen" || driver == "dummy")) {
        // A constructor that throws gets no destructor call, so the video side is shut down by
        // hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Error("there is no display to play on (tilewyrm-drive plays without one)");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The video member is built before this body runs, so the display can already be asked for its
// room. If it cannot tell, the asked size stands.
Window::Window(const std::string& title, Pixels size) : window(nullptr, SDL_DestroyWindow) {
    const Pixels asked = size;
    if (const auto room = RoomOnDisplay()) size = Fitted(size, *room);
    if (size != asked) Log::Info(fmt::format("the window is {}x{} so that the display holds it", size.x, size.y));
    OpenAccelerated(title, size);
    // OpenAccelerated reports failure by leaving `accelerated` null, and then it leaves no window
    // behind either.
    if (!accelerated) Open(title, size);
    SDL_SetWindowMinimumSize(window.get(), kLeastSize.x, kLeastSize.y);
    Fit();
    SDL_RendererInfo info{.name = "software"};
    if (accelerated) SDL_GetRendererInfo(accelerated, &info);
    Device::GraphicsName() = info.name;
}

// Defined here, where Renderer is complete. Members go in reverse order of declaration, so the
// renderer goes before the window and the window before SDL's video side; keep them declared that
// way.
Window::~Window() = default;

Pixels Window::Fitted(Pixels asked, Pixels room) {
    // The tighter side decides: 1000x2000 in a room of 1900x1000 gives min(1, 1.9, 0.5) = 0.5, so
    // 500x1000.
    const float scale = std::min({1.f, static_cast<float>(room.x) / asked.x, static_cast<float>(room.y) / asked.y});
    if (scale >= 1) return asked;
    // Rounding down keeps both sides inside the room, and the floor of 1 keeps a very thin shape
    // from losing a side.
    return glm::max(Pixels(glm::floor(Vec2(asked) * scale)), Pixels(1));
}

void Window::Open(const std::string& title, Pixels size) {
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) throw Error("cannot open a window: {}", SDL_GetError());
}

void Window::OpenAccelerated(const std::string& title, Pixels size) {
    const char* asked = SDL_getenv("SDL_RENDER_DRIVER");
    const bool hasGpu = std::filesystem::exists("/dev/dri") || std::filesystem::exists("/dev/nvidiactl");
    // SDL_RENDER_DRIVER has the first word: "software" declines, and another name goes on even
    // without a graphics device. When it is unset, one of the device paths has to exist.
    if (asked ? SDL_strcasecmp(asked, "software") == 0 : !hasGpu) return;

    Open(title, size);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Renderer* made = SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED);
    // A driver that was asked for by name is kept even if it is emulated.
    if (made && (asked || !IsEmulatedOpenGl())) {
        renderer = std::make_unique<Renderer>(std::make_unique<SdlTarget>(made));
        accelerated = made;
        return;
    }
    // The renderer goes before its window. The window goes too, because SDL does not let a
    // window's surface be mixed with its rendering API; the constructor opens a new one for
    // software.
    if (made) SDL_DestroyRenderer(made);
    window.reset();
}

void Window::Fit() {
    Pixels pixels;
    if (accelerated) {
        SDL_GetRendererOutputSize(accelerated, &pixels.x, &pixels.y);
        renderer->Forget();
    } else {
        // Drawing straight on the window's pixels lets Draw hand over only the areas that changed.
        renderer.reset();
        // A resize invalidates the surface SDL gave out before, so each Fit fetches it anew, after
        // the renderer that drew on the old one is gone.
        SDL_Surface* surface = SDL_GetWindowSurface(window.get());
        if (!surface) throw Error("cannot draw: {}", SDL_GetError());
        renderer = std::make_unique<Renderer>(*surface);
        pixels = SizeOf(*surface);
    }
    // The default stays when SDL cannot tell the density.
    float dpi = Screen::kDefaultDpi;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window.get()), &dpi, nullptr, nullptr);
    Screen::Instance().Resize(pixels, dpi);
}

void Window::SetIcon(const Sprite& icon) {
    waitingIcon = icon;
}

void Window::Run() {
    using Clock = std::chrono::steady_clock;
    // For a developer who measures how smoothly the pictures come: each frame's start and end in seconds, and
    // whether it showed a new picture.
    std::ofstream frameLog;
    if (const char* path = SDL_getenv(kFrameLogVariable)) frameLog.open(path);
    const auto seconds = [](Clock::time_point at) {
        return std::chrono::duration<double>(at.time_since_epoch()).count();
    };
    auto lastFrame = Clock::now();
    while (PollEvents()) {
        const auto now = Clock::now();
        Engine::Current().Step(std::chrono::duration<float>(now - lastFrame).count());
        lastFrame = now;
        const bool shown = Draw();
        // A still frame has time to spare.
        if (!shown) Heap::ReleaseAfterSpreadWork();
        if (frameLog.is_open())
            frameLog << fmt::format("{:.4f} {:.4f} {:d}\n", seconds(now), seconds(Clock::now()), shown);
        if (waitingIcon) {
            SDL_SetWindowIcon(window.get(), waitingIcon->Rasterise(kIconSize).get());
            waitingIcon.reset();
        }

        const int wanted = Screen::Instance().targetFrameRate;
        // Zero or less means the fastest rate, and a wish for 500 is held to 240.
        const int frameRate = wanted > 0 ? std::min(wanted, kFastestFrameRate) : kFastestFrameRate;
        // Counted from the frame's start, so the work is part of it: at 60 frames a second, 10 ms
        // of work leaves about 6.7 ms of sleep, and a frame that overran does not sleep.
        std::this_thread::sleep_until(now + std::chrono::duration<double>(1.0 / frameRate));
    }
}

bool Window::PollEvents() {
    bool goOn = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Once false it stays false, yet the queue is still emptied to its end.
        goOn &= event.type != SDL_QUIT;
        HandleWindowEvent(event);
        DeliverInput(event, *window);
    }
    // Comes after the events, so that a click that moves the focus takes effect in the same round.
    FollowKeyboardFocus(*window);
    return goOn;
}

void Window::HandleWindowEvent(const SDL_Event& event) {
    // The event is a union, so its window part is read only when the type says that it is one.
    const int change = event.type == SDL_WINDOWEVENT ? static_cast<int>(event.window.event) : SDL_WINDOWEVENT_NONE;
    if (change == SDL_WINDOWEVENT_SIZE_CHANGED) Fit();
    if (change == SDL_WINDOWEVENT_EXPOSED) renderer->Forget();
    if (change == SDL_WINDOWEVENT_MINIMIZED || event.type == SDL_APP_WILLENTERBACKGROUND) {
        Guarded([] { Engine::Current().backgrounded.Emit(); });
    }
}

bool Window::Draw() {
    // Nothing is drawn while minimized, and Run treats the frame as a still one.
    if (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) return false;
    const auto areas = renderer->Draw();
    if (areas.empty()) return false;
    if (accelerated) {
        // Set before each present, so a change of the setting takes hold with the next picture.
        SDL_RenderSetVSync(accelerated, Screen::Instance().verticalSync);
        SDL_RenderPresent(accelerated);
    } else {
        SDL_UpdateWindowSurfaceRects(window.get(), areas.data(), static_cast<int>(areas.size()));
    }
    return true;
}

}  // namespace tilewyrm
