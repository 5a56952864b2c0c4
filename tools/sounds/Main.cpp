/*
 * Composes all music and effects and writes each clip as an Ogg file into Audio/ under the
 * resources folder. Exceptions are printed to stderr and give exit code 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "engine/core/Files.h"
#include "sounds/Clips.h"
#include "sounds/OggFile.h"

int main(int argc, char** argv) try {
    using namespace tilewyrm;
    std::filesystem::path resources;
    CLI::App app("Synthesises the game's music and sound effects.");
    app.add_option("resources", resources, "The resources folder; the files go to its Audio/")->required();
    CLI11_PARSE(app, argc, argv);

    const std::filesystem::path folder = resources / "Audio";
    EnsureWritableFolder(folder);
    // Goes through function pointers so that the music is composed, written and released before
    // the effects are begun.
    for (const auto compose : {sounds::ComposeMusic, sounds::ComposeEffects}) {
        for (const sounds::Clip& clip : compose()) sounds::WriteOggFile(folder / (clip.name + ".ogg"), clip.sound);
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "tilewyrm-sounds: {}\n", error.what());
    return 1;
}
