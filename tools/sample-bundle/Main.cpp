/*
 * Writes the encrypted sample bundle to server/files/ under the resources folder, with the key
 * text taken from the settings there. A failure that throws is printed to stderr and gives exit
 * code 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "sample-bundle/SampleBundle.h"

int main(int argc, char** argv) try {
    using namespace tilewyrm;
    std::filesystem::path resources;
    CLI::App app("Makes the local server's sample bundle.");
    app.add_option("resources", resources, "The resources folder; the bundle goes to its server/files/")->required();
    // The macro returns from main itself on a help request or bad arguments, so the code below can
    // count on a resources path.
    CLI11_PARSE(app, argc, argv);

    const Settings keys(resources, resources, "keys");
    const std::filesystem::path folder = resources / "server" / "files";
    EnsureWritableFolder(folder);
    WriteFileAtomically(folder / "treasures.bundle", MakeSampleBundle(keys.Text("bundleKey")));
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "tilewyrm-sample-bundle: {}\n", error.what());
    return 1;
}
