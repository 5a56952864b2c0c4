/*
 * Command-line tool that generates the dragon's pictures and rigs and writes them below the given
 * resources folder, reporting an exception on stderr with exit code 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "dragon-art/DragonArt.h"
#include "engine/core/Files.h"

int main(int argc, char** argv) try {
    using namespace tilewyrm;
    std::filesystem::path resources;
    CLI::App app("Draws every level of the dragon's parts, and writes their rigs.");
    app.add_option("resources", resources, "The resources folder; the pictures go to its Image/Dragon/")->required();
    CLI11_PARSE(app, argc, argv);

    // The whole map is built before the first write, so an exception while drawing leaves the
    // folder untouched.
    for (const auto& [path, content] : art::GenerateDragonArt()) {
        EnsureWritableFolder((resources / path).parent_path());
        WriteFileAtomically(resources / path, content);
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "tilewyrm-dragon-art: {}\n", error.what());
    return 1;
}
