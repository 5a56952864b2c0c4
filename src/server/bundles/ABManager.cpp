#include "server/bundles/ABManager.h"

#include <fmt/core.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "server/client/SafePath.h"

namespace tilewyrm::OrbenoFW {

ABManager::ABManager() {
    AssetBundle::SetDecryptionKey(Settings::Get("keys").Text("bundleKey"));
}

ABManager& ABManager::Instance() {
    return Engine::Service<ABManager>();
}

std::shared_ptr<AssetBundle> ABManager::LoadAssetBundle(const std::string& assetBundleName) {
    ABManager& manager = Instance();
    if (manager.DicAssetBundle.contains(assetBundleName)) return manager.DicAssetBundle.at(assetBundleName);

    const auto downloaded = SafePath(assetBundleName);
    if (!downloaded) {
        Log::Warning(fmt::format("a bundle may not be read from \"{}\"", assetBundleName));
        return nullptr;
    }
    auto bundle = AssetBundle::LoadFromFile(exists(*downloaded) ? downloaded->string()
                                                                : GetStreamingAssetsPath() + assetBundleName);
    if (!bundle) return nullptr;

    manager.DicAssetBundle[assetBundleName] = bundle;
    for (const std::string& path : bundle->AssetPaths()) manager.listAssets[path] = assetBundleName;
    return bundle;
}

void ABManager::UnLoadResource(const std::string& assetBundleName) {
    const auto loaded = Instance().DicAssetBundle.extract(assetBundleName);
    if (!loaded) return;
    for (const std::string& path : loaded.mapped()->AssetPaths()) Instance().listAssets.erase(path);
}

std::optional<std::string> ABManager::FindAsset(const std::string& assetName, const char* defaultExtension) {
    std::string key = AssetBundle::Lowered(assetName);
    if (!std::filesystem::path(key).has_extension()) key += defaultExtension;
    // The last prefix has no slash: names for it begin with their own.
    for (const char* prefix : {"", "assets/", "assets/resources"}) {
        if (Instance().listAssets.contains(prefix + key)) return prefix + key;
    }
    return std::nullopt;
}

}  // namespace tilewyrm::OrbenoFW
