#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/core/JsonFwd.h"

namespace tilewyrm {

/// One settings file: resources/settings/NAME.json, overridden key by key by the data folder's settings/NAME.json.
class Settings {
public:
    /// A missing file counts as empty; a malformed one throws an Error that names it.
    Settings(const std::filesystem::path& resourceFolder, const std::filesystem::path& dataFolder, std::string name);

    /// The running engine's settings of this name, read on first use. Main thread only.
    static const Settings& Get(const std::string& name);

    const Json& Values() const { return *values; }

    // Each throws an Error that names the file and the key when the value is missing or of another type.
    std::string Text(const std::string& key) const;
    int64_t Integer(const std::string& key) const;
    bool Flag(const std::string& key) const;

private:
    template <class T>
    T Read(const std::string& key) const;

    std::string name;
    std::shared_ptr<Json> values;
};

}  // namespace tilewyrm
