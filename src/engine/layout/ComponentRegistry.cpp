/*
 * Makes components by name from a table of factories, which the constructor fills with the
 * engine's own kinds. Adding a name again replaces its factory for later calls to Make.
 */
#include "engine/layout/ComponentRegistry.h"

#include "engine/Components.h"
#include "engine/core/Engine.h"

namespace tilewyrm {

ComponentRegistry::ComponentRegistry() {
    RegisterEngineComponents(*this);
}

ComponentRegistry& ComponentRegistry::Instance() {
    return Engine::Service<ComponentRegistry>();
}

std::unique_ptr<Component> ComponentRegistry::Make(const std::string& name) const {
    const auto factory = factories.find(name);
    if (factory == factories.end()) throw Error("there is no component \"{}\"", name);
    return factory->second();
}

}  // namespace tilewyrm
