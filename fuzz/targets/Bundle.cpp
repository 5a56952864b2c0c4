// A downloaded bundle. An input is tried as the whole file, and as a picture and a sound in a sound, encrypted bundle.

#include <fstream>

#include "Harness.h"
#include "engine/assets/AssetBundle.h"
#include "engine/audio/AudioClip.h"
#include "engine/codec/Aes.h"
#include "engine/codec/Base64.h"
#include "engine/codec/Zip.h"
#include "engine/core/Error.h"
#include "engine/graphics/Sprite.h"

namespace tilewyrm::fuzz {
namespace {

constexpr char kKey[] = "fuzz";
constexpr char kOnePixelPng[] =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==";

void Load(const std::string& bytes) {
    const std::string file = Engine::Config().dataFolder + "/fuzz.bundle";
    std::ofstream(file, std::ios::binary) << bytes;
    const auto bundle = AssetBundle::LoadFromFile(file);
    // Refusing the file is a sound outcome, and the usual one for a mutated input.
    if (!bundle) return;
    for (const std::string& path : bundle->AssetPaths()) {
        Require(bundle->LoadAsset<TextAsset>(path) != nullptr, "every path that is listed can be loaded");
        // The result is ignored: a path need not hold a sound, but trying must not crash.
        bundle->LoadAsset<AudioClip>(path);
        // A picture may be refused with an Error. Any other exception leaves Try and counts as a
        // find.
        try {
            if (const auto sprite = bundle->LoadAsset<Sprite>(path)) sprite->Rasterise({16, 16});
        } catch (const Error&) {
        }
    }
}

}  // namespace

std::vector<std::string> Seeds() {
    const std::string svg = Resource("Image/Icon/coin.svg");
    const std::string png = Base64::Decode(kOnePixelPng).value();
    // The archive holds a folder entry, two names that differ only in case, and an empty file.
    return {svg, png, Resource("Audio/BtnCommon.ogg"),
            Zip::Pack({{"assets/", ""}, {"assets/A.png", png}, {"assets/a.png", ""}, {"b.json", "{}"}})};
}

void Try(const std::string& input) {
    const Engine engine(EngineSetup());
    AssetBundle::SetDecryptionKey(kKey);
    Load(input);
    // Packing and encrypting here lets mutated bytes reach the picture and sound readers, which
    // they would seldom do if the archive itself were mutated. Both entries get the same bytes, so
    // each reader also meets the other's format.
    Load(Aes::Encrypt(kKey, Zip::Pack({{"picture.png", input}, {"sound.ogg", input}})));
}

}  // namespace tilewyrm::fuzz
