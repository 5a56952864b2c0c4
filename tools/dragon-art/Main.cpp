#include <CLI/CLI.hpp>
#include <iostream>

#include "dragon-art/DragonArt.h"
#include "engine/core/Files.h"

int main(int argc, char** argv) {
    using namespace tilewyrm;
    CLI::App app("Draws every level of the dragon's parts, and writes their rigs.");
    std::filesystem::path folder;
    app.add_option("folder", folder, "The resource folder to write into")->required();
    CLI11_PARSE(app, argc, argv);
    try {
        for (const auto& [path, content] : art::GenerateDragonArt()) {
            EnsureWritableFolder((folder / path).parent_path());
            WriteFileAtomically(folder / path, content);
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
