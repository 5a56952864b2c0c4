/*
 * Reads commands from standard input, one a line, and answers each with a line of JSON until the
 * input ends.
 */
#include <fmt/format.h>

#include <iostream>

#include "drive/Driver.h"
#include "engine/core/Json.h"

int main(int argc, char** argv) try {
    using namespace tilewyrm;
    int exitStatus = 0;
    const auto options = ReadCommandLine(argc, argv, PlayedBy::Script, exitStatus);
    if (!options) return exitStatus;

    Driver driver(*options);
    // std::endl flushes, so a caller can wait for each answer.
    for (std::string line; std::getline(std::cin, line);) std::cout << JsonText(driver.Run(line)) << std::endl;
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "tilewyrm-drive: {}\n", error.what());
    return 1;
}
