/*
 * Declares the function that enters the framework's components in a registry.
 */
#pragma once

namespace tilewyrm {

class ComponentRegistry;

void RegisterFrameworkComponents(ComponentRegistry& registry);

}  // namespace tilewyrm
