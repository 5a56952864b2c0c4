/*
 * Joins the fuzzing library's two entry points to a target's Seeds and Try: initialisation writes
 * the seeds out as files, and each later call hands one input to Try as a string.
 */
#include "Harness.h"

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "support/TempFolder.h"

namespace tilewyrm::fuzz {

void Require(bool holds, std::string_view promise) {
    if (!holds) throw Error("broken promise: {}", promise);
}

EngineConfig EngineSetup() {
    // Made at the first call and kept, so that each later engine and the server's setup get the
    // same folder.
    static const TempFolder data;
    return {.resourceFolder = FindResourceFolder(), .dataFolder = data.Path(), .seed = 1, .lockstep = true};
}

backend::BackendOptions ServerSetup() {
    auto options = backend::BackendOptions::For(FindResourceFolder(), EngineSetup().dataFolder);
    options.clock = [] { return int64_t{1}; };
    return options;
}

std::string Resource(const std::string& file) {
    return ReadFile(FindResourceFolder() / file).value();
}

}  // namespace tilewyrm::fuzz

/// Writes the seeds into the corpus folder, when the last argument is one.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::filesystem::path corpus = (*argv)[*argc - 1];
    if (!is_directory(corpus)) return 0;
    int number = 0;
    for (const std::string& seed : tilewyrm::fuzz::Seeds()) {
        // The names count from seed-1, so a second run replaces its files instead of adding more.
        tilewyrm::WriteFileAtomically(corpus / fmt::format("seed-{}", ++number), seed);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
    tilewyrm::fuzz::Try(std::string(bytes, size));
    return 0;
}
