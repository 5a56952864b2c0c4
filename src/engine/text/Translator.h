#pragma once

#include <functional>
#include <string>

#include "engine/core/Engine.h"

namespace tilewyrm {

/// How the words of layouts reach the player's language. The game fills it in.
struct Translator {
    static Translator& Instance() { return Engine::Service<Translator>(); }

    /// The player's language, as its key in a layout's "words".
    std::function<std::string_view()> language = [] { return std::string_view("en"); };
    /// The text behind a layout's "id".
    std::function<std::string(int id)> lookup = [](int id) { return std::to_string(id); };
};

}  // namespace tilewyrm
