#pragma once

#include <boost/describe/enum_from_string.hpp>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Node.h"

namespace tilewyrm {

/// What a layout says about one component. An absent key gives the fallback, a value of the wrong kind throws, and a
/// key that nobody asks for is reported as a mistake in the layout.
class Props {
public:
    Props(const Json& values, const Node& node);

    bool Has(const char* key) const { return Raw(key) != nullptr; }
    /// The value as it stands, or null.
    const Json* Raw(const char* key) const;
    /// Of keys that exclude each other, the one written last; "" when there is none.
    std::string LastOf(std::initializer_list<const char*> keys) const;

    bool Flag(const char* key, bool fallback = false) const;
    int Integer(const char* key, int fallback = 0) const;
    float Number(const char* key, float fallback = 0) const;
    std::string String(const char* key, std::string fallback = "") const;
    /// [x, y], or one number for both.
    Vec2 Vector(const char* key, Vec2 fallback = Vec2(0)) const;
    Color Colour(const char* key, Color fallback = {}) const;
    /// An anchor's name or [minX, minY, maxX, maxY].
    Rect Anchors(const char* key, Rect fallback = {Vec2(0.5f), Vec2(0.5f)}) const;
    /// A list of texts, or a single one.
    std::vector<std::string> Strings(const char* key) const;
    /// A list of [x, y].
    std::vector<Vec2> Vectors(const char* key) const;
    /// A list of whole numbers.
    std::vector<int> Integers(const char* key) const;

    /// A value of an enumeration that has a BOOST_DESCRIBE_ENUM list, by name; the first letter may be small.
    template <class Enum>
    Enum Choice(const char* key, Enum fallback) const {
        if (Has(key) && !boost::describe::enum_from_string(Capitalised(key).c_str(), fallback)) {
            throw Error("\"{}\" cannot be \"{}\"", key, String(key));
        }
        return fallback;
    }

    /// The component (or node) at the path under `key`; null when the key is absent.
    template <class T>
    T* Link(const char* key) const {
        return Has(key) ? node.Bind<T>(String(key)) : nullptr;
    }

    template <class T>
    T* RequiredLink(const char* key) const {
        if (!Has(key)) throw Error("\"{}\" is missing", key);
        return Link<T>(key);
    }

    template <class T>
    std::vector<T*> Links(const char* key) const {
        std::vector<T*> linked;
        for (const auto& path : Strings(key)) linked.push_back(node.Bind<T>(path));
        return linked;
    }

    /// Throws for the first key that was never asked for.
    void RejectUnknownKeys() const;

private:
    template <class T>
    T Read(const char* key, T fallback) const;
    std::string Capitalised(const char* key) const;
    bool WasAsked(const Json& value) const;

    const Json& values;
    const Node& node;
    mutable std::vector<const Json*> asked;
};

}  // namespace tilewyrm
