#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/AssetBundle.h"

namespace tilewyrm::OrbenoFW {

/// Loads bundles once, indexes their assets, and finds an asset by name: in a bundle if one holds it, otherwise among
/// the built-in resources. Everything gives null for what cannot be loaded.
class ABManager {
public:
    ABManager();

    /// From the data folder if the bundle is there, otherwise from the application's package.
    static std::shared_ptr<AssetBundle> LoadAssetBundle(const std::string& assetBundleName);
    /// Assets already taken from the bundle stay usable.
    static void UnLoadResource(const std::string& assetBundleName);
    static std::string GetStreamingAssetsPath() { return AssetBundle::PackageUrl(); }

    template <class T>
    static std::shared_ptr<const T> LoadResource(const std::string& assetName) {
        const auto path = FindAsset(assetName, Assets<T>::Extension());
        return path ? LoadResource<T>(*path, Instance().listAssets.at(*path)) : Assets<T>::BuiltIn(assetName);
    }

    template <class T>
    static std::shared_ptr<const T> LoadResource(const std::string& assetName, const std::string& assetBundleName) {
        const auto bundle = LoadAssetBundle(assetBundleName);
        return bundle ? bundle->LoadAsset<T>(assetName) : nullptr;
    }

private:
    static ABManager& Instance();
    /// The indexed path that a name stands for.
    static std::optional<std::string> FindAsset(const std::string& assetName, const char* defaultExtension);

    std::map<std::string, std::shared_ptr<AssetBundle>> DicAssetBundle;
    /// For each asset path, the name of the bundle that listed it last.
    std::map<std::string, std::string> listAssets;
};

}  // namespace tilewyrm::OrbenoFW
