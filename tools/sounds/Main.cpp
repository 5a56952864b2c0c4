// Synthesises the game's music and sound effects: tilewyrm-sounds resources/Audio

#include <exception>
#include <filesystem>
#include <iostream>

#include "Clips.h"
#include "OggFile.h"

int main(int argc, char** argv) {
    using namespace tilewyrm::sounds;
    if (argc != 2 || argv[1][0] == '-') {
        std::cerr << "usage: tilewyrm-sounds OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        for (const auto compose : {ComposeMusic, ComposeEffects}) {
            for (const Clip& clip : compose()) WriteOggFile(folder / (clip.name + ".ogg"), clip.sound);
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
