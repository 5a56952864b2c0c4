#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/Node.h"

namespace tilewyrm {

/// What is typed, whether on keys or through an input method.
struct Keyboard {
    static Keyboard& Instance() { return Engine::Service<Keyboard>(); }

    /// A key has gone down; its name is in lower case: "z", "left", "space", "backspace", "return", "escape".
    Signal<const std::string&> keyPressed;
    /// Finished text, typed or pasted.
    Signal<const std::string&> textTyped;
    /// The text that an input method is still working on.
    Signal<const std::string&> composing;

    /// The node that is being typed into. While there is one, the window asks the system for text beside it.
    Ref<Node> focus;
};

}  // namespace tilewyrm
