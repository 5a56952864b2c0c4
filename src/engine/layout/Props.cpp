#include "engine/layout/Props.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Record.h"
#include "engine/layout/Theme.h"

namespace tilewyrm {
namespace {

struct NamedAnchors {
    std::string_view name;
    Rect anchors;
};

constexpr NamedAnchors kNamedAnchors[] = {
    {"center", {{.5, .5}, {.5, .5}}}, {"top", {{.5, 1}, {.5, 1}}},       {"bottom", {{.5, 0}, {.5, 0}}},
    {"left", {{0, .5}, {0, .5}}},     {"right", {{1, .5}, {1, .5}}},     {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},  {"bottom-left", {{0, 0}, {0, 0}}}, {"bottom-right", {{1, 0}, {1, 0}}},
    {"fill", {{0, 0}, {1, 1}}},       {"fill-x", {{0, .5}, {1, .5}}},    {"fill-y", {{.5, 0}, {.5, 1}}},
    {"fill-top", {{0, 1}, {1, 1}}},   {"fill-bottom", {{0, 0}, {1, 0}}}, {"fill-left", {{0, 0}, {0, 1}}},
    {"fill-right", {{1, 0}, {1, 1}}},
};

Vec2 ToVector(const std::vector<float>& numbers, const char* key) {
    if (numbers.size() != 2) throw Error("\"{}\": expected [x, y]", key);
    return {numbers[0], numbers[1]};
}

}  // namespace

Props::Props(const Json& values, const Node& node) : values(values), node(node) {
    if (!values.is_object()) throw Error("expected an object");
}

const Json* Props::Raw(const char* key) const {
    const std::string_view wanted = key;
    for (const auto& [name, value] : values.get_ref<const Json::object_t&>()) {
        if (name != wanted) continue;
        asked.reserve(values.size());
        if (!WasAsked(value)) asked.push_back(&value);
        return &value;
    }
    return nullptr;
}

bool Props::WasAsked(const Json& value) const {
    return std::ranges::find(asked, &value) != asked.end();
}

template <class T>
T Props::Read(const char* key, T fallback) const {
    const Json* value = Raw(key);
    try {
        return value ? FromJson<T>(*value) : fallback;
    } catch (const Error& error) {
        throw Error("\"{}\": {}", key, error.what());
    }
}

std::string Props::LastOf(std::initializer_list<const char*> keys) const {
    std::string last;
    for (const auto& item : values.items()) {
        if (std::ranges::any_of(keys, [&](const char* key) { return item.key() == key && Has(key); })) {
            last = item.key();
        }
    }
    return last;
}

bool Props::Flag(const char* key, bool fallback) const {
    return Read(key, fallback);
}

int Props::Integer(const char* key, int fallback) const {
    return Read(key, fallback);
}

float Props::Number(const char* key, float fallback) const {
    return Read(key, fallback);
}

std::string Props::String(const char* key, std::string fallback) const {
    return Read(key, std::move(fallback));
}

Vec2 Props::Vector(const char* key, Vec2 fallback) const {
    const Json* value = Raw(key);
    if (!value) return fallback;
    return value->is_number() ? Vec2(Number(key)) : ToVector(Read<std::vector<float>>(key, {}), key);
}

Color Props::Colour(const char* key, Color fallback) const {
    return Has(key) ? Theme::Instance().GetColor(String(key)) : fallback;
}

Rect Props::Anchors(const char* key, Rect fallback) const {
    const Json* value = Raw(key);
    if (!value) return fallback;
    if (const auto* name = value->get_ptr<const std::string*>()) {
        const auto* named = std::ranges::find(kNamedAnchors, *name, &NamedAnchors::name);
        if (named != std::end(kNamedAnchors)) return named->anchors;
    } else if (const auto edges = Read<std::vector<float>>(key, {}); edges.size() == 4) {
        return {{edges[0], edges[1]}, {edges[2], edges[3]}};
    }
    throw Error("\"{}\" cannot be {}", key, JsonText(*value));
}

std::vector<std::string> Props::Strings(const char* key) const {
    if (Has(key) && Raw(key)->is_string()) return {String(key)};
    return Read<std::vector<std::string>>(key, {});
}

std::vector<int> Props::Integers(const char* key) const {
    return Read<std::vector<int>>(key, {});
}

std::vector<Vec2> Props::Vectors(const char* key) const {
    std::vector<Vec2> vectors;
    for (const auto& numbers : Read<std::vector<std::vector<float>>>(key, {})) {
        vectors.push_back(ToVector(numbers, key));
    }
    return vectors;
}

std::string Props::Capitalised(const char* key) const {
    std::string name = String(key);
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

void Props::RejectUnknownKeys() const {
    for (const auto& [key, value] : values.get_ref<const Json::object_t&>()) {
        if (!WasAsked(value)) throw Error("unknown key \"{}\"", key);
    }
}

}  // namespace tilewyrm
