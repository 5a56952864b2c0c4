/*
 * Turns a zip, encrypted or plain, into a bundle held in memory. LoadFromFile finds the file,
 * reads it within the size limit, tries the shared key, unpacks the result and indexes it by
 * lowered path. SetDecryptionKey must come before the loading of an encrypted bundle.
 */
#include "engine/assets/AssetBundle.h"

#include <boost/algorithm/string/case_conv.hpp>

#include "engine/codec/Aes.h"
#include "engine/codec/Zip.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Resources.h"

namespace tilewyrm {
namespace {

struct Decryption {
    std::string key;
};

/// On the desktop the package is the resource folder, already unpacked.
std::filesystem::path FileAt(const std::string& location) {
    const std::string package = AssetBundle::PackageUrl();
    return location.starts_with(package) ? Resources::Path("assets/" + location.substr(package.size()))
                                         : std::filesystem::path(location);
}

}  // namespace

void AssetBundle::SetDecryptionKey(std::string key) {
    Engine::Service<Decryption>().key = std::move(key);
}

std::string AssetBundle::PackageUrl() {
    return "jar:file://" + Engine::Config().resourceFolder + "!/assets/";
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& location) {
    const std::filesystem::path file = FileAt(location);
    std::error_code missing;
    // On an error file_size returns the largest value of its type, so a missing file fails the
    // size test as well.
    const auto bytes = std::filesystem::file_size(file, missing) <= kMaxSize ? ReadFile(file) : std::nullopt;
    if (!bytes) return nullptr;
    const auto decrypted = Aes::Decrypt(Engine::Service<Decryption>().key, *bytes);
    // Bytes that do not decrypt are unpacked as they are, which is how a plain zip loads.
    auto entries = Zip::Unpack(decrypted ? *decrypted : *bytes, kMaxSize);
    if (!entries) return nullptr;

    auto bundle = std::make_shared<AssetBundle>();
    for (Zip::Entry& entry : *entries) {
        // Of entries whose paths differ only in case the first is kept, and `paths` lists it once.
        const auto [added, isNew] = bundle->files.emplace(Lowered(entry.path), std::move(entry.bytes));
        if (isNew) bundle->paths.push_back(added->first);
    }
    return bundle;
}

std::string AssetBundle::Lowered(const std::string& path) {
    return boost::to_lower_copy(path, std::locale::classic());
}

}  // namespace tilewyrm
