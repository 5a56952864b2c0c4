// Finds the sprite behind a resource path: an entry of its folder's manifest, or a file.

#include <boost/describe/class.hpp>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Record.h"
#include "engine/core/Resources.h"
#include "engine/graphics/Sprite.h"

namespace tilewyrm {
namespace {

// Ends a circle of aliases: the eighth step is still followed, a ninth gives no art.
constexpr int kMaxAliases = 8;
// In order of preference: the SVG wins where both files exist.
constexpr const char* kExtensions[] = {".svg", ".png"};

struct ManifestEntry {
    std::string alias;
    std::string emoji;
    // Left, top, right, bottom.
    std::vector<float> border{0, 0, 0, 0};
};
// Reflection sees only the members listed here, so a new field must be added to the list too.
BOOST_DESCRIBE_STRUCT(ManifestEntry, (), (alias, emoji, border))

class SpriteLibrary {
public:
    /// No art when there is no such sprite.
    Sprite Find(const std::string& path, int aliases = 0) {
        // Misses are remembered as well, so a file that turns up later isn't noticed.
        if (const auto known = sprites.find(path); known != sprites.end()) return known->second;
        // The right side runs first, so when Read throws, nothing is stored and the next call
        // tries again.
        return sprites[path] = Read(path, aliases);
    }

private:
    // An alias wins over an emoji, and an emoji over a file. The aliased sprite is returned as it
    // is, with its own name and border.
    Sprite Read(const std::string& path, int aliases) {
        const ManifestEntry entry = EntryOf(path);
        if (!entry.alias.empty()) return aliases < kMaxAliases ? Find(entry.alias, aliases + 1) : Sprite();
        if (!entry.emoji.empty()) return Sprite::FromEmoji(path, entry.emoji);
        const Border border{{entry.border[0], entry.border[1]}, {entry.border[2], entry.border[3]}};
        for (const char* extension : kExtensions) {
            if (auto bytes = Resources::Read(path + extension))
                return Sprite::FromFile(path, std::move(*bytes), border);
        }
        return {};
    }

    ManifestEntry EntryOf(const std::string& path) {
        // "Image/UI/panel" splits into "Image/UI/sprites.json" and "panel". Without a slash, npos
        // + 1 wraps to 0 and the whole path is the name.
        const size_t nameStart = path.rfind('/') + 1;
        const std::string file = path.substr(0, nameStart) + "sprites.json";
        const std::string name = path.substr(nameStart);
        // A folder without a manifest is stored as an empty object, so it is looked for once.
        if (!manifests.contains(file)) {
            manifests[file] = Resources::Exists(file) ? ReadJsonFile(Resources::Path(file)) : Json::object();
        }
        try {
            const auto entry = FromJson<ManifestEntry>(manifests[file].value(name, Json::object()));
            if (entry.border.size() != 4) throw Error("a border is [left, top, right, bottom]");
            return entry;
        } catch (const std::exception& error) {
            throw Error("{}: \"{}\": {}", file, name, error.what());
        }
    }

    std::map<std::string, Sprite> sprites;
    std::map<std::string, Json> manifests;
};

}  // namespace

Sprite Sprite::Load(const std::string& path) {
    Sprite sprite = Engine::Service<SpriteLibrary>().Find(path);
    if (!sprite) throw Error("there is no sprite \"{}\"", path);
    return sprite;
}

// Makes the sprite in order to answer, so it can throw on a malformed one; a Load that follows is
// only a lookup.
bool Sprite::Exists(const std::string& path) {
    return static_cast<bool>(Engine::Service<SpriteLibrary>().Find(path));
}

}  // namespace tilewyrm
