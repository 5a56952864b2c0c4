#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/scene/Component.h"

namespace tilewyrm {

/// The kinds of component that layouts may name. The engine's own are there from the start.
class ComponentRegistry {
public:
    ComponentRegistry();
    static ComponentRegistry& Instance();

    template <class T>
    void Add(std::string name) {
        factories[std::move(name)] = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }

    /// Throws for a name that was never added.
    std::unique_ptr<Component> Make(const std::string& name) const;

private:
    std::unordered_map<std::string, std::unique_ptr<Component> (*)()> factories;
};

}  // namespace tilewyrm
