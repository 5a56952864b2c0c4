#include "engine/input/Input.h"

#include <map>

#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"

namespace tilewyrm {
namespace {

/// The frames that the latest presses belong to. Input arrives between frames, so it counts for the next.
struct Presses {
    Presses() {
        Pointer::Instance().pressing.Connect([this](const Node*) { pointer = Engine::Current().FrameCount() + 1; });
        Keyboard::Instance().keyPressed.Connect(
            [this](const std::string& key) { keys[key] = Engine::Current().FrameCount() + 1; });
    }

    int64_t pointer = -1;
    std::map<std::string, int64_t, std::less<>> keys;
};

}  // namespace

bool Input::PointerWentDown() {
    return Engine::Service<Presses>().pointer == Engine::Current().FrameCount();
}

bool Input::KeyWentDown(std::string_view key) {
    const auto& keys = Engine::Service<Presses>().keys;
    const auto press = keys.find(key);
    return press != keys.end() && press->second == Engine::Current().FrameCount();
}

}  // namespace tilewyrm
