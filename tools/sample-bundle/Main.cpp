// Makes the local server's sample bundle: tilewyrm-sample-bundle resources/server/files/treasures.bundle

#include <exception>
#include <iostream>

#include "SampleBundle.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"

int main(int argc, char** argv) try {
    using namespace tilewyrm;
    if (argc != 2 || argv[1][0] == '-') {
        std::cerr << "usage: tilewyrm-sample-bundle OUTPUT_FILE\n";
        return 2;
    }
    const std::filesystem::path resources = FindResourceFolder();
    const Settings keys(resources, resources, "keys");
    WriteFileAtomically(argv[1], MakeSampleBundle(keys.Text("bundleKey")));
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
