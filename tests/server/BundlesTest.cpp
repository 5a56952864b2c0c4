/*
 * Exercises asset bundles from packed bytes to loaded resources. A test writes a zip, plain or
 * encrypted, into the data folder, has ABManager load it by name and then asks for assets by short
 * name or by full path and bundle. Loaded bundles stay registered in ABManager, so the order of
 * loading and unloading decides what a later lookup finds. Tiny SVG images of different widths
 * stand for the assets.
 */
#include "engine/audio/AudioClip.h"
#include "engine/codec/Aes.h"
#include "engine/codec/Zip.h"
#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Scene.h"
#include "sample-bundle/SampleBundle.h"
#include "server/bundles/ABManager.h"
#include "support/EngineTest.h"

namespace tilewyrm::OrbenoFW {
namespace {

class BundlesTest : public EngineTest {
protected:
    static std::string Key() { return Settings::Get("keys").Text("bundleKey"); }
    static std::string Svg(int width) { return fmt::format(R"(<svg width="{}" height="1"></svg>)", width); }

    /// Tells the test's sprites apart; 0 for none.
    static float WidthOf(const std::string& name) {
        const auto sprite = ABManager::LoadResource<Sprite>(name);
        return sprite ? sprite->NativeSize().x : 0;
    }

    // The assertion ends only this helper, not the test that called it, so a failed load shows up
    // again in the checks that follow.
    void Load(const std::string& name, const std::vector<Zip::Entry>& entries) {
        data.Write(name, Zip::Pack(entries));
        ASSERT_TRUE(ABManager::LoadAssetBundle(name));
    }
};

TEST_F(BundlesTest, FindsAssetsByShortNamesAndFallsBackOnTheBuiltInOnes) {
    // The three entries cover upper case in a path, a file below the resources folder, and bytes
    // that are no image.
    Load("first", {{"Assets/UI/Icon.png", Svg(1)}, {"assets/resources/deep.png", Svg(2)}, {"assets/bad.png", "?"}});
    EXPECT_EQ(WidthOf("UI/Icon"), 1);
    EXPECT_EQ(WidthOf("assets/ui/icon.png"), 1);
    // The leading slash is part of the short name here: without it, as in the next line, nothing
    // is found.
    EXPECT_EQ(WidthOf("/deep"), 2);
    EXPECT_EQ(WidthOf("deep"), 0);
    EXPECT_EQ(WidthOf("bad"), 0);
    EXPECT_EQ(WidthOf("Image/Icon/coin"), 128);
    // The asset exists but is a sprite, and a request for another type gets nothing.
    EXPECT_FALSE(ABManager::LoadResource<Prefab>("ui/icon.png"));
    // With a bundle named, the short name no longer works; the full path does, as the lookup in
    // "first" below shows.
    EXPECT_FALSE(ABManager::LoadResource<Sprite>("ui/icon", "first"));
    EXPECT_FALSE(ABManager::LoadResource<Sprite>("assets/ui/icon.png", ""));

    Load("second", {{"assets/ui/icon.png", Svg(3)}});
    // Both bundles hold this name, and the one loaded later answers.
    EXPECT_EQ(WidthOf("UI/Icon"), 3);
    const auto taken = ABManager::LoadResource<Sprite>("assets/ui/icon.png", "first");
    ABManager::UnLoadResource("first");
    // The short name is gone with "first", even though "second" has an asset of that name, while
    // the sprite taken earlier stays usable.
    EXPECT_EQ(WidthOf("UI/Icon"), 0);
    EXPECT_EQ(taken->NativeSize().x, 1);

    std::filesystem::remove(data.Path() / "second");
    // The file no longer exists, so this succeeds only because a loaded bundle is remembered.
    EXPECT_TRUE(ABManager::LoadAssetBundle("second"));
}

TEST_F(BundlesTest, HoldsTemplatesSoundsAndAnimations) {
    const AudioClip& hit = AudioClip::Load("Audio/Hit");
    Load("mixed",
         {{"assets/egg.json", R"({"name": "Egg"})"}, {"assets/egg.mp3", hit.Bytes()}, {"assets/egg.anim", "[]"}});
    // Three assets share one short name, and the requested type picks among them.
    EXPECT_EQ(ABManager::LoadResource<Prefab>("Egg")->Instantiate(Scene::Instance().Root()).Name(), "Egg");
    EXPECT_EQ(ABManager::LoadResource<AudioClip>("Egg")->Seconds(), hit.Seconds());
    EXPECT_EQ(ABManager::LoadResource<AnimationClip>("Egg")->text, "[]");
    EXPECT_FALSE(ABManager::LoadResource<TextAsset>("Egg"));
}

TEST_F(BundlesTest, ADamagedBundleGivesNoneAndIsNotRemembered) {
    const std::string plain = Zip::Pack({{"assets/a.png", Svg(1)}});
    const std::string encrypted = Aes::Encrypt(Key(), plain);
    std::string changed = plain;
    // Changes one letter inside an entry and keeps every length, so only a check of the content
    // can tell.
    changed[changed.find("width")] = 'W';
    for (const std::string& bytes : {std::string(), changed, plain.substr(0, plain.size() - 1),
                                     encrypted.substr(0, encrypted.size() - 1), Aes::Encrypt("other", plain)}) {
        data.Write("b", bytes);
        EXPECT_FALSE(ABManager::LoadAssetBundle("b"));
    }
    // The limit lies one byte below the size of the entry, so unpacking gives nothing.
    EXPECT_FALSE(Zip::Unpack(plain, Svg(1).size() - 1));

    for (const char* name : {"b", "server/b"}) data.Write(name, encrypted);
    // The same name failed five times above; a remembered failure would make this fail too.
    EXPECT_TRUE(ABManager::LoadAssetBundle("b"));
    EXPECT_FALSE(ABManager::LoadAssetBundle("server/b"));
}

TEST_F(BundlesTest, ABundleMayBearAnyNameButThoseOfTheGamesOwnFiles) {
    const std::string bundle = Zip::Pack({{"assets/a.png", Svg(1)}});
    // Reserved names count in any case, as with "PICTURES/b", but only as whole names: "Server.ab"
    // is allowed.
    const std::pair<const char*, bool> cases[] = {
        {"Server.ab", true},    {"data.bundle", true}, {"settings.txt", true}, {"art/pictures", true},
        {"Databak.txt", false}, {"server/b", false},   {"PICTURES/b", false},  {"../b", false},
    };
    for (const auto& [name, allowed] : cases) {
        // Skipped for "../b", which would be written outside the test's folder.
        if (!std::string_view(name).starts_with("..")) data.Write(name, bundle);
        EXPECT_EQ(ABManager::LoadAssetBundle(name) != nullptr, allowed) << name;
        EXPECT_EQ(log.Contains(fmt::format("a bundle may not be read from \"{}\"", name)), !allowed) << name;
    }
}

TEST_F(BundlesTest, ADownloadedBundleGoesBeforeThePackagedOne) {
    const TempFolder package;
    package.Write("settings/keys.json", R"({"bundleKey": "k"})");
    package.Write("assets/art", Zip::Pack({{"a.png", Svg(1)}}));
    // Replaces the resource folder as a whole, which is why the package brings a keys file of its
    // own.
    config.resourceFolder = package.Path();
    Restart();
    ASSERT_TRUE(ABManager::LoadAssetBundle("art"));
    EXPECT_EQ(WidthOf("a"), 1);

    // Without this the remembered bundle would answer and the downloaded file would not be read.
    ABManager::UnLoadResource("art");
    Load("art", {{"a.png", Svg(2)}});
    EXPECT_EQ(WidthOf("a"), 2);
}

TEST_F(BundlesTest, TheSampleIsWhatItsGeneratorMakes) {
    // Compares whole files, so a change to the generator or the key calls for a newly made sample.
    EXPECT_TRUE(Resources::Read("server/files/treasures.bundle") == MakeSampleBundle(Key()));
}

}  // namespace
}  // namespace tilewyrm::OrbenoFW
