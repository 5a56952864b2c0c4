#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/JsonFwd.h"

namespace tilewyrm::backend {

/// What the operator publishes: plain files that are read at each request, so an edit needs no restart.
class Content {
public:
    explicit Content(std::filesystem::path contentFolder) : folder(std::move(contentFolder)) {}

    /// Starts the folder as a copy of `defaults`, unless it exists.
    void Install(const std::filesystem::path& defaults) const;

    /// `<name>.json`; null when there is none.
    Json Document(const std::string& name) const;
    /// `configs/<code>.json`; null when there is none.
    Json Configuration(const std::string& code) const;
    /// `files/<name>`
    std::optional<std::string> File(const std::string& name) const;

private:
    std::filesystem::path folder;
};

}  // namespace tilewyrm::backend
