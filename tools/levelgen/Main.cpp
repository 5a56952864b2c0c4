// Writes the game's level files. The same seed gives the same files; the default one gives those in resources/.
#include <fmt/format.h>
#include <fmt/os.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "engine/core/Files.h"
#include "levelgen/LevelGenerator.h"
#include "levels/rules/LevelFile.h"

namespace {

using namespace tilewyrm;

/// One slot a line. A tile's depth is always 0, which is what a missing "z" means.
void WriteLevel(const std::filesystem::path& path, const LevelData& level) {
    std::vector<std::string> slots;
    for (const CubeData& slot : level.lstCD) {
        slots.push_back(fmt::format(R"({{"id":{},"vc":{{"x":{},"y":{}}},"layer":{},"ids":[{}]}})", slot.id, slot.vc.x,
                                    slot.vc.y, slot.layer, fmt::join(slot.ids, ",")));
    }
    fmt::output_file(path.string())
        .print("{{\"id\":{},\"typeCount\":{},\"lstCD\":[\n{}\n]}}\n", level.id, level.typeCount,
               fmt::join(slots, ",\n"));
}

}  // namespace

int main(int argc, char** argv) try {
    std::filesystem::path resources;
    unsigned seed = levelgen::kShippedSeed;
    CLI::App app("Generates Tilewyrm's level files.");
    app.add_option("resources", resources, "The resources folder; the files go to its DataFile/")->required();
    app.add_option("--seed", seed, "Seed of the shapes and of the simulated deals")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    levelgen::LevelGenerator generator(seed);
    for (int number = 1; number <= kLastLevelFile; ++number) {
        const LevelData level = generator.Make(number);
        const std::filesystem::path path = resources / LevelFileName(number);
        EnsureWritableFolder(path.parent_path());
        WriteLevel(path, level);
        fmt::print("level {}: {} tiles, {} types\n", number, level.lstCD.size(), level.typeCount);
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "tilewyrm-levelgen: {}\n", error.what());
    return 1;
}
