#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"

namespace tilewyrm {

/// Assets that come after the game was installed: a zip of data files, which may be encrypted as a whole (see Aes.h).
/// It is checked whole when it is loaded, and nothing in it is ever run or written to disk.
class AssetBundle {
public:
    static constexpr size_t kMaxSize = size_t{256} << 20;

    static void SetDecryptionKey(std::string key);
    /// Where the files that ship inside the application's package are found.
    static std::string PackageUrl();

    /// From a file's path, or from a name that follows `PackageUrl()`. Null for a bundle that is missing, damaged or
    /// encrypted under another key.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& location);

    /// In lower case and in the bundle's order.
    const std::vector<std::string>& AssetPaths() const { return paths; }

    /// Null unless the path, in any case, holds a T. The asset does not depend on the bundle afterwards.
    template <class T>
    std::shared_ptr<const T> LoadAsset(const std::string& path) const {
        const auto file = files.find(Lowered(path));
        return file == files.end() ? nullptr : Assets<T>::FromFile(file->first, file->second);
    }

    static std::string Lowered(const std::string& path);

private:
    std::vector<std::string> paths;
    std::map<std::string, std::string> files;
};

}  // namespace tilewyrm
