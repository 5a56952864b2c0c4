/*
 * Loads named settings by laying the data folder's file over the resource folder's, and caches
 * them in the running engine. The typed getters all go through Read, which converts a value and
 * adds the file and key to any error.
 */
#include "engine/core/Settings.h"

#include "engine/core/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/Record.h"

namespace tilewyrm {
namespace {

struct LoadedSettings {
    std::map<std::string, Settings> byName;
};

}  // namespace

Settings::Settings(const std::filesystem::path& resourceFolder, const std::filesystem::path& dataFolder,
                   std::string fileName)
    : name(std::move(fileName)), values(std::make_shared<Json>(Json::object())) {
    // The order matters, since the later layer wins.
    for (const auto& folder : {resourceFolder, dataFolder}) {
        const auto file = folder / "settings" / (name + ".json");
        if (!std::filesystem::exists(file)) continue;
        const Json layer = ReadJsonFile(file);
        if (!layer.is_object()) throw Error("{}: settings must be a JSON object", file.string());
        // Replaces whole top-level values; an object within is not merged with the earlier one.
        values->update(layer);
    }
}

const Settings& Settings::Get(const std::string& name) {
    const auto& config = Engine::Config();
    auto& byName = Engine::Service<LoadedSettings>().byName;
    // Files are read only if the name is new, and map references stay valid as others are added.
    return byName.try_emplace(name, config.resourceFolder, config.dataFolder, name).first->second;
}

template <class T>
T Settings::Read(const std::string& key) const {
    try {
        // A missing key reads as null, which the getters' types refuse.
        return FromJson<T>(values->value(key, Json()));
    } catch (const Error& error) {
        throw Error("settings/{}.json: \"{}\": {}", name, key, error.what());
    }
}

std::string Settings::Text(const std::string& key) const {
    return Read<std::string>(key);
}

int64_t Settings::Integer(const std::string& key) const {
    return Read<int64_t>(key);
}

bool Settings::Flag(const std::string& key) const {
    return Read<bool>(key);
}

}  // namespace tilewyrm
